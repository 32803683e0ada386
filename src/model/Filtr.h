#pragma once

#include <QString>
#include <array>

class PlikIni;
class TObiektPX;

// One condition of a filter as references into it: const ones when the filter is const.
template <typename Liczba, typename Tekst> struct WarunekFiltra {
    Liczba& kolumna;
    Liczba& operacja;
    Tekst& wartosc;
};

// A saved filter: a plain value copied whole wherever it goes. It selects entries by
// collection type, by photo and document presence and by up to four conditions (attribute,
// operator, value).
struct KWFiltr {
    KWFiltr() { Resetuj(); }

    // Clears the conditions and the presence tests; the name and the type stay.
    void Resetuj() {
        Aktywny = false;
        Zdjecia = Dokumenty = Transakcje = 0;
        Kol1 = Kol2 = Kol3 = Kol4 = -1;
        Oper1 = Oper2 = Oper3 = Oper4 = 0;
        War1.clear();
        War2.clear();
        War3.clear();
        War4.clear();
    }

    // The four conditions in order, for the places that go through them in a loop.
    std::array<WarunekFiltra<qint32, QString>, 4> Warunki() {
        return {
            {{Kol1, Oper1, War1}, {Kol2, Oper2, War2}, {Kol3, Oper3, War3}, {Kol4, Oper4, War4}}};
    }
    std::array<WarunekFiltra<const qint32, const QString>, 4> Warunki() const {
        return {
            {{Kol1, Oper1, War1}, {Kol2, Oper2, War2}, {Kol3, Oper3, War3}, {Kol4, Oper4, War4}}};
    }

    QString Nazwa;
    QString Modul; // "ALL": every type
    qint32 Kol1, Oper1;
    QString War1;
    qint32 Kol2, Oper2;
    QString War2;
    qint32 Kol3, Oper3;
    QString War3;
    qint32 Kol4, Oper4;
    QString War4;
    qint32 Zdjecia;    // 0 either way, 1 has some, 2 has none
    qint32 Dokumenty;  // as Zdjecia
    qint32 Transakcje; // kept and stored, never tested
    bool Aktywny;      // filled for use; never stored
};

// The sort keys of the entry list: up to three attributes with their directions (0 ascending,
// 1 descending); -1 is no key.
struct KryteriaSortowania {
    bool Wlaczone = true;
    int Atrybut1 = -1;
    int Kierunek1 = 0;
    int Atrybut2 = -1;
    int Kierunek2 = 0;
    int Atrybut3 = -1;
    int Kierunek3 = 0;

    // A click on a column header of the list: the attribute already first turns its direction,
    // any other becomes the first key, ascending. Either way it is then the only key (the
    // directions of keys 2 and 3 stay for the sort dialog) and sorting is on.
    void SortujWedlug(int atrybut) {
        if (Atrybut1 == atrybut) {
            Kierunek1 = Kierunek1 == 0 ? 1 : 0;
        } else {
            Atrybut1 = atrybut;
            Kierunek1 = 0;
        }
        Atrybut2 = -1;
        Atrybut3 = -1;
        Wlaczone = true;
    }

    // The six integers "Kol1".."Kol3" (attributes) and "Kol1K".."Kol3K" (directions) of a
    // section of the sort-key store, written at once. `Wlaczone` is not kept. False when the
    // file was not written.
    bool ZapiszDoRejestru(PlikIni& plik, const QString& sekcja) const;
    // Reads them in that order; the first that is missing or no integer ends the reading, so
    // the keys read before it are set and the rest keep what they held.
    void WczytajZRejestru(const PlikIni& plik, const QString& sekcja);
};

// Compares two entries by the keys of gBaza's entry list in turn (-1, 0, 1), each pair on its
// own with TObiektPX::Porownaj. A key 2 of -1 ends the comparison, key 3 included. Across
// collection types this is no strict weak order; TObiektyPX::Sortuj does not use it.
int PorownajObiekty(const TObiektPX& a, const TObiektPX& b);
