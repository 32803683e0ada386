// The built-in attributes every collection type carries, and the optional groups that the type
// editor switches on and off. The rest of the program addresses them by these numbers.
#include "model/ModulItem.h"

namespace {

// One row of the tables below, turned into a TOpisAtr by zbuduj. The number is the identity and
// must stay unique across the tables, while captions repeat: "Cena" is 21, 31 and 41.
struct Wzor {
    int numer;
    const char* nazwa;
    const char* typ;
    int szerokosc;
    int naLiscie;
    const char* grupa;
    const char* wyrownanie; // nullptr: by the type
    int edytowalny;
};

// In the order in which they are added to a type.
constexpr Wzor kSystemowe[] = {
    {2, "ID", "TEXT", 100, 1, "", "R", 1},
    {1, "Nazwa", "TEXT", 200, 1, "", nullptr, 1},
    {3, "Opis", "MEMO", 200, 0, "", nullptr, 1},
    {4, "Słowa kluczowe", "MEMO", 200, 1, "", nullptr, 1},
    {6, "Liczba zdjęć", "LN", 100, 1, "", nullptr, 0},
    {7, "Liczba dokumentów", "LN", 100, 1, "", nullptr, 0},
    {8, "Typ wpisu", "TEXT", 100, 1, "", nullptr, 0},
    {10, "Data wprowadzenia", "DATE", 100, 1, "", nullptr, 1},
    {11, "Data modyfikacji", "DATE", 100, 0, "", nullptr, 1},
    {12, "Wyróżniony", "TN", 100, 0, "", nullptr, 1},
    {13, "Ocena", "LN", 100, 0, "", nullptr, 1},
};

constexpr Wzor kGrupaIlosc[] = {{5, "Ilość", "LN", 100, 1, "", nullptr, 1}};
constexpr Wzor kGrupaWycena[] = {
    {20, "Sposób", "TEXT", 150, 0, "Wycena", nullptr, 1},
    {21, "Cena", "PRICE", 150, 0, "Wycena", nullptr, 1},
    {22, "Data", "DATE", 150, 0, "Wycena", nullptr, 1},
    {23, "Miejsce", "TEXT", 150, 0, "Wycena", nullptr, 1},
};
constexpr Wzor kGrupaZakup[] = {
    {30, "Sposób", "TEXT", 150, 0, "Zakup", nullptr, 1},
    {31, "Cena", "PRICE", 150, 1, "Zakup", nullptr, 1},
    {32, "Data", "DATE", 150, 0, "Zakup", nullptr, 1},
    {33, "Miejsce", "TEXT", 150, 0, "Zakup", nullptr, 1},
};
constexpr Wzor kGrupaSprzedaz[] = {
    {40, "Sposób", "TEXT", 150, 0, "Sprzedaż", nullptr, 1},
    {41, "Cena", "PRICE", 150, 0, "Sprzedaż", nullptr, 1},
    {42, "Data", "DATE", 150, 0, "Sprzedaż", nullptr, 1},
    {43, "Miejsce", "TEXT", 150, 0, "Sprzedaż", nullptr, 1},
};

std::unique_ptr<TOpisAtr> zbuduj(const Wzor& w) {
    auto opis = std::make_unique<TOpisAtr>(w.numer, QString::fromUtf8(w.nazwa), w.szerokosc);
    opis->Type = QLatin1String(w.typ);
    opis->OnList = w.naLiscie;
    opis->Group = QString::fromUtf8(w.grupa);
    opis->Edytowalny = w.edytowalny;
    opis->Common = true;
    // Comes after Type is set and before the row's own alignment, which must win: number 2 is TEXT
    // but asks for "R".
    opis->DomyslneWyrownanie();
    if (w.wyrownanie)
        opis->Align = QLatin1String(w.wyrownanie);
    return opis;
}

// Adds only rows whose number the type lacks, so repeated calls create no duplicates and an
// existing definition keeps its width and caption. A type holding 20 and 22 gets just 21 and 23
// from kGrupaWycena.
template <size_t N>
void dodajBrakujace(KWModulItem& modul, const Wzor (&wzory)[N]) {
    for (const Wzor& w : wzory)
        if (!modul.ZnajdzAtrybut(w.numer))
            modul.Atrybuty.Dodaj(zbuduj(w));
}

} // namespace

void KWModulItem::DodajAtrybutySystemowe(bool zGrupami) {
    dodajBrakujace(*this, kSystemowe);
    // The bounds match the cases of UstawGrupeAtrybutow; a fifth group would need both changed.
    if (zGrupami)
        for (int grupa = 1; grupa <= 4; ++grupa)
            UstawGrupeAtrybutow(true, grupa);
    // Raised but never lowered here: 0 becomes 1000, while 1007 stays.
    if (OstatniNumerAtrybutu < 1000)
        OstatniNumerAtrybutu = 1000;
}

void KWModulItem::UstawGrupeAtrybutow(bool wlacz, int grupa) {
    // The table is taken by reference, so the array keeps its length and dodajBrakujace can deduce
    // N, whether one row or four.
    auto przelacz = [&](const auto& wzory) {
        if (wlacz) {
            dodajBrakujace(*this, wzory);
            return;
        }
        // Definitions are found by number alone, whatever their caption; numbers the type lacks
        // are passed over, so a group may be partly present.
        for (const Wzor& w : wzory)
            if (TOpisAtr* opis = ZnajdzAtrybut(w.numer))
                opis->DoUsuniecia = true;
    };
    switch (grupa) {
    case 1:
        przelacz(kGrupaIlosc);
        break;
    case 2:
        przelacz(kGrupaWycena);
        break;
    case 3:
        przelacz(kGrupaZakup);
        break;
    case 4:
        przelacz(kGrupaSprzedaz);
        break;
    default:
        break;
    }
    // Reached for any group value and in both directions, so marks set before this call are handed
    // on as well.
    UsunOznaczoneAtrybuty();
}
