#include "model/RegulyEdytoraZbiorow.h"

#include "model/Baza.h"

#include <numeric>

std::vector<int> KolejnoscPoUpuszczeniu(int liczbaWierszy, const QList<int>& zaznaczone, int cel) {
    std::vector<int> kolejnosc(static_cast<size_t>(std::max(0, liczbaWierszy)));
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    std::vector<bool> wybrany(kolejnosc.size(), false);
    for (int i : zaznaczone)
        if (i >= 0 && i < liczbaWierszy)
            wybrany[static_cast<size_t>(i)] = true;
    if (cel >= liczbaWierszy)
        cel = -1;
    if (cel >= 0 && wybrany[static_cast<size_t>(cel)])
        return kolejnosc;
    std::vector<int> wynik;
    wynik.reserve(kolejnosc.size());
    const auto wstawWybrane = [&] {
        for (int i = 0; i < liczbaWierszy; ++i)
            if (wybrany[static_cast<size_t>(i)])
                wynik.push_back(i);
    };
    for (int i = 0; i < liczbaWierszy; ++i) {
        if (i == cel)
            wstawWybrane();
        if (!wybrany[static_cast<size_t>(i)])
            wynik.push_back(i);
    }
    if (cel < 0)
        wstawWybrane();
    return wynik;
}

Przesuwanie DostepnoscPrzesuwania(const KWBaza& baza, int indeks, bool zmiany,
                                  int liczbaPrzyciskow) {
    Przesuwanie p;
    if (zmiany || liczbaPrzyciskow < 2 || indeks < 0 || indeks >= baza.LiczbaModulow())
        return p;
    p.Gora = indeks > 0 && baza.Modul(indeks - 1)->ZbiorUzytkownika;
    p.Dol = indeks + 1 < baza.LiczbaModulow();
    return p;
}
