/*
 * Checks a string-to-string map that keeps its keys sorted and can be read by key or by position.
 * The helper reads the keys out by position, so comparing its list checks both their order and
 * their number.
 */
#include "model/UTILStrStrList.h"

#include <gtest/gtest.h>

namespace {
QStringList klucze(const UTILStrStrList& mapa) {
    QStringList wynik;
    for (int i = 0; i < mapa.Liczba(); ++i)
        wynik << mapa.Klucz(i);
    return wynik;
}
} // namespace

TEST(UTILStrStrList, KeysInOrdinalOrderEachOnce) {
    UTILStrStrList mapa;
    mapa.Dodaj(QStringLiteral("b"), QStringLiteral("1"));
    mapa.Dodaj(QStringLiteral("a"), QStringLiteral("2"));
    mapa.Dodaj(QStringLiteral("C"), QStringLiteral("3"));
    // A repeated key is ignored: "a" keeps its first value, "2", and is listed once.
    mapa.Dodaj(QStringLiteral("a"), QStringLiteral("drugi raz"));
    mapa.Dodaj(QString(), QStringLiteral("pusty"));
    mapa.Dodaj(QStringLiteral("ą"), QStringLiteral("4"));
    // Order follows character codes, not the alphabet: C (U+0043), a (U+0061), b, ą (U+0105), with
    // the empty key first.
    EXPECT_EQ(klucze(mapa), (QStringList{"", "C", "a", "b", "ą"}));
    EXPECT_EQ(mapa.Wartosc(QStringLiteral("a")), QStringLiteral("2"));
    EXPECT_EQ(mapa.Wartosc(QStringLiteral("A")), QString());
    EXPECT_EQ(mapa.Wartosc(QString()), QStringLiteral("pusty"));
    EXPECT_EQ(mapa.WartoscNaPozycji(1), QStringLiteral("3"));
}

TEST(UTILStrStrList, PositionsOutsideGiveEmptyTexts) {
    UTILStrStrList mapa;
    for (const char* k : {"x", "y", "z"})
        mapa.Dodaj(QLatin1String(k), QLatin1String(k).toString().toUpper());
    EXPECT_EQ(mapa.Klucz(3), QString());
    EXPECT_EQ(mapa.Klucz(-1), QString());
    EXPECT_EQ(mapa.WartoscNaPozycji(3), QString());
    EXPECT_EQ(mapa.UstawWartoscNaPozycji(1, QStringLiteral("x")), QString());
    // Both calls return an empty text, so only the reads below show that position 1 changed and 7
    // added nothing.
    EXPECT_EQ(mapa.UstawWartoscNaPozycji(7, QStringLiteral("nic")), QString());
    EXPECT_EQ(klucze(mapa), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(mapa.WartoscNaPozycji(0), QStringLiteral("X"));
    EXPECT_EQ(mapa.WartoscNaPozycji(1), QStringLiteral("x"));
    EXPECT_EQ(mapa.WartoscNaPozycji(2), QStringLiteral("Z"));
    mapa.Wyczysc();
    EXPECT_EQ(mapa.Liczba(), 0);
    EXPECT_EQ(mapa.Wartosc(QStringLiteral("x")), QString());
}
