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

// One table of the statistics as it goes on paper: the statistics' columns it shows (by their
// position) and their widths in screen pixels.
struct CzescZestawienia {
    std::vector<int> kolumny;
    std::vector<int> szerokosci;
};

struct UkladZestawienia {
    // One part when the columns fit across the page; else each part starts a page of its own,
    // "LP" and the name repeated in every part, as a spreadsheet prints a wide sheet.
    std::vector<CzescZestawienia> czesci;
    int zmniejszenie = 0; // half points the table's text sizes are smaller by (of 10 pt)
};

// The table's own edges (its border and frame) take this many pixels beside its columns.
int SzerokoscRamkiZestawienia();

// The columns and widths for the cells' texts (`teksty`: per row one text per column, null where
// a cell stays empty, the header row not among them): those of the codes, a column widened to
// its texts, the name taking what the others leave of 600 (at least 100). A table wider than
// `szerokoscStrony` (screen pixels, 0: no limit) fits the page with no word and no amount broken
// inside: the name gives way first, then the others down to their texts, then the text gets
// smaller down to 6 points; past that the columns go on over more parts, the fewest there can
// be, in the largest text that needs no more of them.
UkladZestawienia UkladKolumnZestawienia(const RaportStatystyka& opis,
                                        const std::vector<std::vector<QString>>& teksty,
                                        int szerokoscStrony);

// The statistics into the document: the title, an empty line and the table of the groups in
// their order, a header row and a "Razem" row; a table in more parts repeats the title on a new
// page before each further part. (TFormCreateWydruk::RaportZestawienie is this with the printer's
// margins set, for the narrower of the printer's and the PDF export's printable widths.)
void ZbudujZestawienie(DokumentRaportu& dokument, const RaportStatystyka& opis,
                       const ListaZestawienia& grupy, int szerokoscStrony = 0);
