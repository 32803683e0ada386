#pragma once

#include <QList>
#include <QString>

class KW_Osoba;

// How persons are named and ordered in the person list.

// The order last asked for, kept for the whole run, so that a list re-sorted after a reload
// keeps the user's choice. Key -1: no sort asked for yet.
extern int KluczSortowaniaOsob;
extern bool RosnacoSortowanieOsob;

// Column keys of the person list.
enum KluczKolumnyOsob {
    KolumnaNazwisko = 2,
    KolumnaDataUr = 3,
    KolumnaDataZg = 4,
    KolumnaIdentyfikator = 5,
    KolumnaPlec = 6,
    KolumnaMiejsceUr = 10,
    KolumnaMiejsceZg = 11,
    KolumnaRodowe = 20,
};

// "Nowak Anna z d. Kowalska"; the maiden name only when it differs from the surname (letters a-z
// folded, blanks trimmed).
QString NazwaOsoby(const KW_Osoba& osoba);
QString NazwaOsobyBezRodowego(const KW_Osoba& osoba);
QString TekstNazwiskaRodowego(const KW_Osoba& osoba);

// True when a goes before b under the current order.
bool PorownajOsoby(const KW_Osoba& a, const KW_Osoba& b);

// A click on the header of the person list. `tagi` are the columns' keys, `obrazy` their arrows
// (-1 none, 12 descending, 13 ascending), both changed in place; `rosnaco` is the direction
// of the last click. Columns from the third on count. Returns the key to sort by, or -1 when the
// column does not sort (its arrows are cleared all the same).
constexpr int ObrazMalejaco = 12;
constexpr int ObrazRosnaco = 13;
int KliknijNaglowekOsob(const QList<int>& tagi, QList<int>& obrazy, bool& rosnaco, int kolumna);
