#pragma once

#include <QList>
#include <vector>

class KWBaza;

// The order of the attribute rows after the selected rows were dropped before row `cel` (-1:
// below the last row): the selected rows, in list order, go just before the target and the
// others close up. Element i of the result is the old position of the row that ends at i. A drop
// onto a selected row is refused and gives the order unchanged.
std::vector<int> KolejnoscPoUpuszczeniu(int liczbaWierszy, const QList<int>& zaznaczone, int cel);

// Whether the type at `indeks` of the database may move one place up or down: only with no
// unsaved changes, with more than one type button, up past a user type (never past the built-in
// "ALL") and down while a type follows it.
struct Przesuwanie {
    bool Gora = false;
    bool Dol = false;
};
Przesuwanie DostepnoscPrzesuwania(const KWBaza& baza, int indeks, bool zmiany,
                                  int liczbaPrzyciskow);
