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

// The column widths: those of the codes, a number column widened to its widest text
// (`najszersze`, per column), the name taking what the others leave of 600 (at least 100); a
// table wider than `szerokoscStrony` (screen pixels, 0: no limit) shrinks to it.
std::vector<int> SzerokosciZestawienia(const RaportStatystyka& opis,
                                       const std::vector<QString>& najszersze, int szerokoscStrony);

// The statistics into the document: the title, an empty line and one table of the groups in
// their order, a header row and a "Razem" row (TFormCreateWydruk::RaportZestawienie is this with
// the printer turned to portrait and its margins set, for the printer's printable width).
void ZbudujZestawienie(DokumentRaportu& dokument, const RaportStatystyka& opis,
                       const ListaZestawienia& grupy, int szerokoscStrony = 0);
