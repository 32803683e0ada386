#pragma once

#include "reports/DokumentRaportu.h"
#include "reports/Zestawienie.h"

class RaportStatystyka;

// The width of a statistics column of that code in screen pixels; the name column (0 here)
// takes what the others leave of 600, at least 100.
int SzerokoscKolumnyZestawienia(qint32 kod);

// The rate of profit, (sale + value - purchase) / purchase x 100, as money; "n/d" without a
// purchase.
QString TekstStopyZysku(double sprzedaz, double wartosc, double zakup);

struct SzerokosciTabeliZestawienia {
    std::vector<int> szerokosci; // screen pixels
    int zmniejszenie = 0;        // half points the table's text sizes are smaller by (of 10 pt)
};

// The column widths for the cells' texts (`teksty`: per row one text per column, null where a
// cell stays empty, the header row not among them): those of the codes, a column widened to its
// texts, the name taking what the others leave of 600 (at least 100). A table wider than
// `szerokoscStrony` (screen pixels, 0: no limit) fits the page with no word and no amount broken
// inside: the name gives way first, then the others down to their texts, then the text gets
// smaller.
SzerokosciTabeliZestawienia SzerokosciZestawienia(const RaportStatystyka& opis,
                                                  const std::vector<std::vector<QString>>& teksty,
                                                  int szerokoscStrony);

// The statistics into the document: the title, an empty line and one table of the groups in
// their order, a header row and a "Razem" row (TFormCreateWydruk::RaportZestawienie is this with
// the printer turned to portrait and its margins set, for the printer's printable width).
void ZbudujZestawienie(DokumentRaportu& dokument, const RaportStatystyka& opis,
                       const ListaZestawienia& grupy, int szerokoscStrony = 0);
