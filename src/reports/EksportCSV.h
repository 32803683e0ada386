#pragma once

#include "reports/RaportStatystyka.h"

#include <QByteArray>
#include <QString>
#include <vector>

class KWModulItem;
class TObiektyPX;
class TOpisAtr;

// What the list report's CSV export takes from the report dialog.
struct ParametryCSV {
    // The rows of the field list in order: the caption (`Naglowek`) and the attribute (`Kod`).
    std::vector<StatystykaItem> pola;
    QString separator = QStringLiteral(";");
    bool dokumenty = false; // the names and paths of the entries' documents follow the fields
    bool zdjecia = false;   // and those of their photos
};

// The filters of the save dialog; the second, UTF-8 with a byte order mark, is chosen at first.
extern const QString kFiltryCSV;
constexpr int kFiltrCSVUtf8 = 1;

// "Lista obiektów <type>" with " grupowanie wg. pola - <attribute>" when grouped (nullptr: not).
QString TytulListyCSV(const QString& nazwaZbioru, const TOpisAtr* atrybutGrupowania);

// The file's text: the header line, then a line per entry in scope in the list's order; every
// value quoted with its quotes doubled, every line ended by CR LF.
QString TekstCSV(const TObiektyPX& obiekty, const KWModulItem& zbior, const RaportStatystyka& opis,
                 const ParametryCSV& parametry);
// The text in the encoding of the save dialog's filter: UTF-8 with its mark for the second, code
// page 1250 ("?" for what it cannot hold) for any other.
QByteArray KodujCSV(const QString& tekst, int indeksFiltra);

// The export as the dialog's button runs it: the save dialog (starting in the reports folder with
// the title made safe as the name), the file written whole, "Plik został utworzony", and the file
// opened. False when cancelled or not written (the user told which file and why).
bool EksportujListeCSV(const TObiektyPX& obiekty, const KWModulItem& zbior,
                       const RaportStatystyka& opis, const ParametryCSV& parametry,
                       const QString& tytul);
