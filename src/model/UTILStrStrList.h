#pragma once

#include <QList>
#include <QString>

#include <utility>

// A small map from text to text kept in ascending key order (ordinal, letter case included:
// "B" before "a"). A key is taken only once; pairs are read by key or by position. Used for the
// code map of a database load, the attribute order of the details page and the form fields of
// web requests, which go out in key order.
class UTILStrStrList {
public:
    // Inserts the pair at its place; a key that is there already keeps its first value.
    void Dodaj(const QString& klucz, const QString& wartosc);
    // The value of exactly this key; "" when there is none.
    QString Wartosc(const QString& klucz) const;
    int Liczba() const { return static_cast<int>(m_pary.size()); }
    // Key and value at a position in key order; "" outside 0..Liczba()-1.
    QString Klucz(int pozycja) const;
    QString WartoscNaPozycji(int pozycja) const;
    // Replaces the value at a position; nothing outside. Always returns "".
    QString UstawWartoscNaPozycji(int pozycja, const QString& wartosc);
    void Wyczysc() { m_pary.clear(); }

private:
    qsizetype miejsce(const QString& klucz) const;

    QList<std::pair<QString, QString>> m_pary;
};
