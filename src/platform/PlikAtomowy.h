#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// A file the user relies on, written whole or not at all: the bytes go to a temporary file
// beside the target, which replaces the target only when everything was written. A failure
// leaves the previous file as it was.
//
// Written without Qt's buffer on purpose: a buffered flush takes a short write (a full disk, the
// file-size limit) for success and would put a cut-off file in place. Written directly, each
// short write shows at once.
class PlikAtomowy {
public:
    explicit PlikAtomowy(const QString& sciezka);
    ~PlikAtomowy(); // not committed: the temporary file goes, the target stays

    PlikAtomowy(const PlikAtomowy&) = delete;
    PlikAtomowy& operator=(const PlikAtomowy&) = delete;

    // Readable and writable by its owner only (a file that may hold passwords); before Otworz.
    void UstawPrywatny() { m_prywatny = true; }
    bool Otworz();
    // Writes all the bytes or fails; after a failure nothing more is written.
    bool Zapisz(const char* dane, qint64 rozmiar);
    bool Zapisz(const QByteArray& bajty) { return Zapisz(bajty.constData(), bajty.size()); }
    // Puts the file in place; false when anything failed on the way.
    bool Zatwierdz();
    void Porzuc();

    bool Udany() const { return m_udany; }
    // The system's reason of the first failure.
    QString Blad() const { return m_blad; }
    // Whether the first failure was a full disk or the file-size limit, which the user can mend
    // by making room.
    bool BrakMiejsca() const { return m_brakMiejsca; }
    const QString& Sciezka() const { return m_sciezka; }

private:
    void niepowodzenie();

    QString m_sciezka;
    QSaveFile m_plik;
    bool m_udany = true;
    bool m_prywatny = false;
    bool m_brakMiejsca = false;
    QString m_blad;
};

// The whole file at once; the reason of a failure goes to `blad`.
bool ZapiszPlikAtomowo(const QString& sciezka, const QByteArray& bajty, QString* blad = nullptr,
                       bool prywatny = false);
// A file the program can make again at any time (a thumbnail of the cache): replaced whole, as
// above, but not forced to the disk before the rename. A thousand thumbnails made in a row would
// otherwise wait for the disk a thousand times; after a crash a cut-off one is made again.
bool ZapiszPlikOdtwarzalny(const QString& sciezka, const QByteArray& bajty,
                           QString* blad = nullptr);
// A copy streamed into place the same way. The target is never removed first, so copying a file
// onto itself leaves it whole. The source must be a regular file (links followed): a FIFO or a
// device is refused at once.
bool KopiujPlikAtomowo(const QString& zrodlo, const QString& cel, QString* blad = nullptr);

// Leftovers of atomic writes killed between their last two steps. Qt links a finished
// temporary file in as "<target>.XXXXXX" (six random ASCII letters) and renames it over the
// target at once; a program killed in between leaves that complete copy, which nothing else ever
// removes. Only names of that form, with upper and lower case letters mixed as random letters
// are, count as ours: "baza.xml.backup", "baza.xml.Kopiaa" or "baza.xml.KOPIAA" is someone's and
// stays, as does anything that is not a regular file. The few leftovers whose random letters
// happened to look like a word stay too; that costs only their room.
bool PozostaloscZapisu(const QString& nazwaPliku);
// Removes such leftovers from the folder (not from its subfolders); the number removed.
int UsunPozostalosciZapisow(const QString& folder);
