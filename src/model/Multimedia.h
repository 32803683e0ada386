#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

class KWBaza;
class TObiektPX;
struct TPlikM;

// The media store: the folder gFolderMultimedia, into which attached photos and documents are
// copied. A record names a file of the store by "#" and the file's name only, so the data root
// can move without touching the database file; a file outside the store is named by its absolute
// path, a web document by its address. One file of the store may serve many records: a file whose
// content is already there (known by its SHA-256) is not copied again.
//
// A stored name is never trusted as a path: "#" followed by nothing, by "." or "..", or by a name
// holding "/" or "\", resolves to nothing and counts as a missing file.

// The rule for the name after "#", which every reader of such names follows: true for a plain
// name of a file in the store's folder itself ("foto..jpg" is one), false for "", ".", ".." and
// anything holding "/" or "\".
bool NazwaWMagazynie(const QString& nazwa);

// "#", the mark of a file of the store.
QString ZnacznikMultimediow();
// The stored path names a file of the store.
bool CzyPlikWMultimediach(const QString& sciezkaZapisana);
// The stored form of a path: "#" + path for a file of the store, else the path as it is. Always
// true.
bool SciezkaZapisu(QString& sciezkaZapisana, const QString& sciezka, bool wMultimediach);

// The extension of a path as the user wrote it, with its dot; "" when the name has none. Both
// "/" and "\" end the search, so the name of a path kept on Windows is found too.
QString RozszerzeniePliku(const QString& sciezka);
// The name of a path without its folder and its extension, by the same rules ("C:\a\b.pdf"
// gives "b", "/x/b.tar.gz" gives "b.tar").
QString NazwaPlikuBezRozszerzenia(const QString& sciezka);

// The path to open for a stored path. With `rozwin`, a file of the store becomes the folder (when
// empty: gFolderMultimedia) followed by its name, or "" when the name is unsafe or there is no
// folder; anything else (an absolute path, a web address, the stored text without `rozwin`) comes
// back unchanged. "" for "".
QString PelnaSciezkaPliku(const QString& sciezkaZapisana, bool rozwin,
                          const QString& folder = QString());
QString PelnaSciezkaPliku(const TPlikM& plik, bool rozwin, const QString& folder = QString());

// Attaches the file `zrodlo` to the record. A web address and a file not to be copied are only
// named (with `wMultimediach` as "#" + zrodlo). A copy shares the file of a record that already
// holds the same content in the store, else goes into the store under a new GUID name (or, with
// `zachowajNazwe`, under its own name when that is free or holds the same content). False when
// the source cannot be read or copied; the record then names the source itself.
bool DodajPlikDoMultimediow(TPlikM& plik, const QString& zrodlo, bool wMultimediach, bool kopiuj,
                            bool zachowajNazwe);

// Downloads the address into the file, with the hourglass shown meanwhile. True only for a
// complete download; otherwise the file is not there.
bool PobierzPlikURL(const QString& adres, const QString& plik);

// The files of the folder whose names match the shell-style mask: their number in `liczba` and,
// when `lista` is given, their full paths (folder + name, letter case as on the disk) appended in
// name order. Folders are not counted; hidden files are.
void ListaPlikow(const QString& folder, QStringList* lista, const QString& maska, int& liczba);

// A new GUID text in braces, 38 characters: the name of a new file of the store.
QString NowyGuidWKlamrach();

// The files an import or a merge copied into the store stay unsaved until the catalogue naming
// them is saved: their names are kept, one a line, in this file beside the store
// ("<store>.nowe"); "" when there is no store.
QString PlikNowychMultimediow();
// Of these names of the store, the files that no record of the database names are removed; the
// number removed. A file a record names is never touched.
int UsunNieuzywaneZListy(const KWBaza& baza, const QStringList& nazwy);
// After the database was read whole: the files listed beside the store that its records do not
// name (an import not saved, a program killed midway) are removed, and the list with them.
int UsunNoweNieuzywanePliki(const KWBaza& baza);
// After the catalogue was saved: the files it names are its own, the list is done with.
void ZapomnijNowePliki();

// While many files are taken in at once (a merge, an import), the search for a file with the same
// content would walk every record of the database for each new file. For that time this index
// holds the records by content hash; the one who takes the files in adds each new entry with
// Dodaj after appending it. A record found here is checked as the plain search checks it.
class SesjaPlikow {
public:
    explicit SesjaPlikow(KWBaza& baza);
    ~SesjaPlikow();
    SesjaPlikow(const SesjaPlikow&) = delete;
    SesjaPlikow& operator=(const SesjaPlikow&) = delete;

    void Dodaj(TObiektPX* obiekt);
    // The entry's last photo (or document), attached after the entry was added.
    void DodajOstatniPlik(TObiektPX* obiekt, bool zdjecie);
    // The records with this hash, in list order (an entry's photos before its documents).
    struct Odwolanie {
        TObiektPX* obiekt;
        bool zdjecie;
        int indeks;
    };
    const QVarLengthArray<Odwolanie, 2>* Rekordy(const QString& skrot) const;

    // A file about to be copied into the store under this new name, noted on disk first
    // (PlikNowychMultimediow); false when it could not be noted, and then it must not be copied.
    // When the session ends, the noted files that no record of the database names are removed.
    bool NotujNowyPlik(const QString& nazwa);

private:
    KWBaza& m_baza;
    SesjaPlikow* m_poprzednia;
    QStringList m_nowe;
    QHash<QString, QVarLengthArray<Odwolanie, 2>> m_poSkrocie;
};
