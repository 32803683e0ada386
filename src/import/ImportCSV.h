#pragma once

#include "import/CzytnikCSV.h"

#include <QList>
#include <QString>
#include <QStringList>

class KWBaza;
class TObiektPX;

// Targets of a column besides the attributes of the collection type.
constexpr int kCelZdjecie = -200;
constexpr int kCelDokument = -300;
constexpr int kCelStronaWWW = -400;
// A column that is not imported.
constexpr int kCelBrak = 0;

// One run of the CSV import: the records of the file's body become new entries of one
// collection type. `Cele` holds, per column of the header, the attribute number (or one of the
// targets above, or kCelBrak).
struct ZadanieImportuCSV {
    QString Plik;
    QChar Separator = u';';
    QString KodZbioru;
    QList<int> Cele;
};

struct WynikImportuCSV {
    bool Ok = false;
    QString Blad; // when not Ok: why nothing was imported
    int Dodane = 0;
    int Pominiete = 0;
    int LiniaOtwartegoCudzyslowu = 0;
    bool BrakNumeru = false; // the entry numbers ran out; what was added stays
    // The message shown after the run.
    QString Komunikat() const;
};

// Creates one entry from one record (`pola` has a field per column) and appends it to the entry
// list. nullptr when the list has no number left to give; nothing is added then.
TObiektPX* DodajWierszCSV(KWBaza& baza, const ZadanieImportuCSV& zadanie,
                          const QString& folderPliku, const QStringList& pola);

// The whole run: reads the file, parses its body and adds the entries. The caller holds the
// hourglass; progress goes to the load progress.
WynikImportuCSV ImportujCSV(KWBaza& baza, const ZadanieImportuCSV& zadanie);
