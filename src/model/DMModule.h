#pragma once

#include "model/Obiekty.h"
#include "platform/DokumentXML.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class KWBaza;
class KWModulItem;

// What a load could not take in. A database that loaded only in part must never be written back
// over its complete file without the user knowing: the database keeps this report and saves a
// copy of the complete file first (KWBaza::Zapisz).
struct RaportWczytania {
    // What the file's bytes did not give as they stand, one Polish line each: damaged bytes
    // replaced, a reading of the encoding that was not beyond doubt and not put to the user.
    QStringList Odczyt;
    // The reading of the file's encoding the user chose when it was put to them. A file read in
    // it without a byte replaced is read whole; still its bytes as they were are kept before the
    // first save (KWBaza::Zapisz).
    std::optional<OdczytKodowania> WybranyOdczyt;
    // One Polish line per element left out: a collection type, a group of entries, a grouping.
    QStringList Pominiete;
    // Why the reading ended before the end of the file; "" when it was read to its end.
    QString Przerwanie;

    bool Niekompletny() const {
        return !Przerwanie.isEmpty() || !Pominiete.isEmpty() || !Odczyt.isEmpty();
    }
    // The whole report as the user reads it, the reading chosen among it.
    QString Tekst() const;
};

// The largest collection template file taken: a template holds one type's definitions.
constexpr qint64 kNajwiekszySzablon = qint64{64} << 20;

// The data module: the one XML document through which every XML file of the catalogue is read
// and written, and the reader and writer of the database and template files.
class TDM {
public:
    // The greatest entry number a file may give, for an entry or as the last number: the
    // greatest the entry list hands out.
    static constexpr int NajwiekszyNumerObiektu = TObiektyPX::NajwiekszyNumer;

    // Reads the database file into gBaza (the entries into `obiekty`), or merges another
    // database into it. True when the file was read to its end; what was left out is in Raport.
    bool WczytajBazeXML(const QString& sciezka, TObiektyPX* obiekty, bool scalanie);
    // Writes gBaza and `obiekty` to the file, replacing it whole or not at all. False for an
    // empty path or a failed write (the reason in Blad).
    bool ZapiszBazeXML(const QString& sciezka, TObiektyPX* obiekty);

    // Loads an XML file into XMLDocument (in pieces by `lista` when given). When its bytes
    // declare UTF-8 and their reading is not beyond doubt, the first place that reads otherwise
    // the other way is shown (named by `opis`) and the user chooses the reading, the program's
    // own as the default. False when the file cannot be loaded. What the bytes did not give as
    // they stand is in OstrzezeniaOdczytu, the reading chosen among it (its last line) and in
    // WybranyOdczyt.
    bool WczytajXML(const QString& sciezka, const ListaXML* lista, qint64 najwiecej,
                    const OpisMiejscaXML& opis = {});
    QStringList OstrzezeniaOdczytu;
    std::optional<OdczytKodowania> WybranyOdczyt; // nullopt when the reading was not asked about

    // One collection type element ("Type" of the database, "Template" of a template file):
    // 1 when read, -10 when a required attribute is missing or does not convert.
    int CzytajDefinicjeZbioru(WezelXML element, KWModulItem& modul);
    void ZapiszDefinicjeZbioru(WezelXML element, const KWModulItem& modul);

    // Template files. Results of the import: 1 added, -1 the code is taken (no copies), 5 no free
    // copy code, -2 no "Template" element, -3 no file, -4 not well-formed XML, -10 unreadable type
    // (a blank code among them). A code that only clashes once made safe (KodZajety) is added
    // with the next free suffix, copies or not.
    int ImportujSzablonZbioru(const QString& sciezka, QString& kod, QString& nazwa, bool kopie);
    bool ZapiszSzablonZbioru(const QString& folder, const QString& kod);
    // The template file of a type in a folder: the code made safe to name a file; "" for an
    // empty code, which names no file.
    static QString PlikSzablonu(const QString& folder, const QString& kod);

    // The code is another type's, or names the same files once made safe ("a/b", "a:b" and
    // "a_b" share "a_b.columns"): either way a new type must not take it.
    static bool KodZajety(const KWBaza& baza, const QString& kod);
    // The suffix "_n" that makes a taken code free again.
    static QString NowyPrzyrostekKodu(const KWBaza& baza, const QString& kod);

    DokumentXML XMLDocument;
    bool NoweIdentyfikatory = false; // the last load made identifiers the file lacked
    int DodanePliki = 0;             // photo and document records of the last merge
    int DodaneObiekty = 0;           // entries read by the last merge
    int DodaneZbiory = 0;            // collection types added by the last load or merge
    int LiczbaDodanych = 0;          // entries added by the last import reader
    // What the last import reader's file did not give as it stands (characters replaced, an
    // encoding guessed): one Polish line each; empty when it was read faithfully.
    QStringList OstrzezeniaImportu;
    RaportWczytania Raport;          // of the last load or merge
    QString Blad;                    // why the last write or import failed

private:
    QString m_powodDefinicji; // why the last CzytajDefinicjeZbioru returned -10
};

// The data module lives for the whole run, like the database.
extern std::unique_ptr<TDM> gDM;
