#pragma once

#include <QDate>
#include <QString>

// A genealogical date: often partial (a year alone, a month and year) or qualified (before,
// after, about, from ... to), sometimes known to be unknown.

struct CzescDaty {
    QDate Data; // set only when day, month and year were all given and form a calendar date
    int Dzien = 0;
    int Miesiac = 0;
    int Rok = 0;

    bool CzyPusta() const { return Dzien == 0 && Miesiac == 0 && Rok == 0; }
    void Zeruj() { Dzien = Miesiac = Rok = 0; }
};

class KWData {
public:
    CzescDaty Pierwsza;
    CzescDaty Druga;
    char Rodzaj = '1';
    bool Nieznana = false;

    void Wyczysc();
    bool CzyPusta() const { return Pierwsza.CzyPusta(); }
    bool BrakDaty() const { return Pierwsza.CzyPusta() && !Nieznana; }
    bool MaKwalifikator() const { return Rodzaj != '1'; }

    // Free text such as «przed 05-05-1900» or «1900 - 1910»; always true.
    bool ZTekstu(const QString& tekst);
    // The stored form of the genealogy program's files («#200001900», «#NN#»).
    void ZZapisu(QStringView zapis);

    QString Tekst(bool tylkoRok, bool zSufiksem) const;
    double KluczSortowania() const;
};

// Display settings of the whole program.
extern QString JezykDat;
extern QString FormatDaty;
extern int RodzajFormatuDaty;
extern bool SufiksRoku;
extern bool TrybSymboli;
extern bool ZwykleSymbole;
void ResetujUstawieniaDat();

extern const QString TekstNieznanejDaty;
extern const QString ZapisNieznanejDaty;
extern const QString SlowoOkolo;

void CzytajDate(CzescDaty& czesc, const QString& tekst);
bool RodzajKwalifikatora(const QString& slowo, char& rodzaj);
QString PrefiksKwalifikatora(const KWData& data, bool polski, bool gedcom);
QString SlowoZakresu(const KWData& data);
QString SeparatorDaty();
