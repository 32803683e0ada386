#include "model/Obiekt.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TDaneAtr wartosc(int numer, const char* tekst) {
    TDaneAtr w;
    w.NumerAtrybutu = numer;
    w.Tekst = QString::fromUtf8(tekst);
    return w;
}

// The position of what Znajdz gives within the values, -1 for none.
int pozycja(const WartosciObiektu& wartosci, const TDaneAtr* w) {
    for (int i = 0; i < wartosci.Rozmiar(); ++i)
        if (wartosci[i] == w)
            return i;
    return -1;
}

} // namespace

// A hint from another entry must never give anything but the plain search's answer: the first
// value of the number. A hint that points at a later value of a number held twice, one beyond
// the values, or at another number is where a lookup by hint goes wrong.
TEST(WartosciObiektu, AHintGivesTheSameValueAsTheSearch) {
    WartosciObiektu pojedyncze;
    for (const auto& [numer, tekst] : {std::pair{1, "a"}, {5, "b"}, {1001, "c"}, {7, "d"}})
        pojedyncze.Dodaj(wartosc(numer, tekst));
    WartosciObiektu podwojne;
    for (const auto& [numer, tekst] : {std::pair{1, "a"}, {5, "b"}, {1001, "c"}, {5, "e"}})
        podwojne.Dodaj(wartosc(numer, tekst));
    // Numbers 256 apart share a bit of the summary, and so may be taken for repeated.
    WartosciObiektu wspolnyBit;
    for (const auto& [numer, tekst] : {std::pair{3, "a"}, {259, "b"}})
        wspolnyBit.Dodaj(wartosc(numer, tekst));
    // A type's own numbers from 1001 on, one 128 further, the extremes of int and the number of
    // a value not yet set.
    WartosciObiektu skrajne;
    for (const auto& [numer, tekst] : {std::pair{1001, "a"}, {1129, "b"}, {-2, "c"},
                                       {std::numeric_limits<int>::max(), "d"},
                                       {std::numeric_limits<int>::min(), "e"}, {1025, "f"}})
        skrajne.Dodaj(wartosc(numer, tekst));

    const struct {
        const WartosciObiektu* wartosci;
        int numer;
        int wskazowka;
        int oczekiwana; // position; -1 none
        int wskazowkaPotem;
    } przypadki[] = {
        {&pojedyncze, 1001, 2, 2, 2}, {&pojedyncze, 1001, 0, 2, 2}, {&pojedyncze, 7, 99, 3, 3},
        {&pojedyncze, 8, 1, -1, 1},   {&podwojne, 5, 3, 1, 1},      {&podwojne, 5, 1, 1, 1},
        {&wspolnyBit, 259, 1, 1, 1},  {&wspolnyBit, 3, 1, 0, 0},    {&pojedyncze, -2, 0, -1, 0},
        {&skrajne, 1129, 0, 1, 1},    {&skrajne, 1001, 1, 0, 0},    {&skrajne, -2, 5, 2, 2},
        {&skrajne, std::numeric_limits<int>::max(), 0, 3, 3},
        {&skrajne, std::numeric_limits<int>::min(), 0, 4, 4},      {&skrajne, 1, 5, -1, 5},
        {&skrajne, 1025, 5, 5, 5},    {&skrajne, 2, 0, -1, 0},      {&skrajne, 1257, 1, -1, 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << "number " << p.numer << " hint " << p.wskazowka);
        int wskazowka = p.wskazowka;
        const TDaneAtr* znaleziona = p.wartosci->Znajdz(p.numer, wskazowka);
        EXPECT_EQ(znaleziona, p.wartosci->Znajdz(p.numer));
        EXPECT_EQ(pozycja(*p.wartosci, znaleziona), p.oczekiwana);
        EXPECT_EQ(wskazowka, p.wskazowkaPotem);
    }
}

// Taking values out or clearing them must leave a summary that still tells a repeated number.
TEST(WartosciObiektu, RepeatedNumbersAreToldAfterRemovalAndClearing) {
    WartosciObiektu wartosci;
    for (const auto& [numer, tekst] : {std::pair{4, "x"}, {9, "y"}, {4, "z"}})
        wartosci.Dodaj(wartosc(numer, tekst));
    wartosci.UsunGdy([](const TDaneAtr* w) { return w->Tekst == u"y"; });
    int wskazowka = 1; // the second 4
    EXPECT_EQ(wartosci.Znajdz(4, wskazowka)->Tekst, QStringLiteral("x"));

    wartosci.UsunGdy([](const TDaneAtr* w) { return w->Tekst == u"x"; });
    wartosci.Dodaj(wartosc(9, "y"));
    wskazowka = 0;
    EXPECT_EQ(wartosci.Znajdz(4, wskazowka)->Tekst, QStringLiteral("z"));

    wartosci.Wyczysc();
    wartosci.Dodaj(wartosc(9, "a"));
    wartosci.Dodaj(wartosc(9, "b"));
    wskazowka = 1;
    EXPECT_EQ(wartosci.Znajdz(9, wskazowka)->Tekst, QStringLiteral("a"));
}

// An entry's own setter adds a value under its number, so that a second value added for the
// number is seen as repeated.
TEST(WartosciObiektu, ValuesSetOnAnEntryAreSummarised) {
    TObiektPX obiekt(nullptr);
    obiekt.UstawWartosc(1001, QStringLiteral("pierwsza"), true);
    obiekt.UstawWartosc(12, QStringLiteral("inna"), true);
    obiekt.UstawWartosc(1001, QStringLiteral("druga"), false);
    int wskazowka = 2;
    EXPECT_EQ(obiekt.Wartosci.Znajdz(1001, wskazowka)->Tekst, QStringLiteral("pierwsza"));
}
