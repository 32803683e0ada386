#pragma once

#include <QString>
#include <array>

class TOpisAtr;

// What the attribute dialog holds when "Zapisz" is pressed: the texts of its fields and the
// indexes of its lists, enabled or not.
struct WartosciAtrybutu {
    QString Nazwa;
    QString Grupa;
    int IndeksTypu = 0;
    QString Szerokosc;
    QString Dokladnosc;
    QString LiczbaLinii;
    int NaLiscie = 0;
    int ListaWyboru = 0;
    int Slownik = 0;
    int Unikatowe = 0;
    bool Podtytul = false;
    int IndeksWyrownania = -1; // -1: no item chosen, the alignment stays
    std::array<int, 3> Czesci{-1, -1, -1};
};

// Which controls of the attribute dialog the user may change for the type code chosen in its
// list and the attribute being edited.
struct DostepnoscAtrybutu {
    bool Typ = true;
    bool Dokladnosc = false;
    bool ListaWyboru = false;
    bool Slownik = false;
    bool Unikatowe = false;
    bool LiczbaLinii = false;
    bool Zlozone = true;
};

DostepnoscAtrybutu DostepnoscKontrolekAtrybutu(const QString& kodTypu, const TOpisAtr& atrybut);

// A built-in attribute keeps the type the program gave it: only a built-in text attribute may be
// made of others, or its values (quantities, prices, dates) would be saved as joined text.
bool MozeBycZlozony(const TOpisAtr& atrybut);

// Writes the dialog's values into the attribute by the rules of "Zapisz": numbers clamped (an
// empty or unreadable field reads 0), options the type cannot have cleared, a composite made a
// plain text without pick list and dictionary, the dictionary emptied when switched off.
void ZapiszWartosciAtrybutu(const WartosciAtrybutu& wartosci, TOpisAtr& atrybut);
