#pragma once

#include <QString>
#include <vector>

// The counts and money totals of one group of entries: a value of a tree grouping, a group of a
// report. Its owner fills it entry by entry; the totals are in the home currency.
struct TObStat {
    // Appends the entry's number to the group.
    void DodajObiekt(int numer);
    // Adds the amount to the sum of the price attribute, the attribute taking the next position
    // when the group meets it for the first time.
    void DodajDoSumy(int atrybut, double kwota);
    // The group's sum of the price attribute; 0 when none of its entries had a value of it.
    double SumaAtrybutu(int atrybut) const;

    QString Nazwa;
    // Copies (attribute 5) of the group's entries: wider than one entry's quantity, which alone
    // may reach the int's range.
    qint64 Ilosc = 0;
    qint32 Liczba = 0; // entries counted into the group
    double Wartosc = 0.0;
    double Zakup = 0.0;
    double Sprzedaz = 0.0;
    double Zysk = 0.0;
    // (Sprzedaz + Wartosc - Zakup) / Zakup x 100, set by the owner when Zakup > 0.
    double StopaZysku = 0.0;
    std::vector<qint32> AtrybutyCen; // in the order first met
    std::vector<double> SumyCen;     // at the positions of AtrybutyCen
    std::vector<qint32> NumeryObiektow;
};
