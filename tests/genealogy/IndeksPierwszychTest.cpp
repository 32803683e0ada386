/*
 * Tests IndeksPierwszych, a map that keeps the first value given for a key. Dodaj returns false
 * and changes nothing when the key is known, Znajdz gives a pointer to the value or null, and Albo
 * gives the value or the fallback passed to it. Both text and int keys are tried, through growth,
 * clearing and awkward patterns of numbers.
 */
#include "genealogy/IndeksPierwszych.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(IndeksPierwszych, PierwszaWartoscKluczaZostaje) {
    IndeksPierwszych<QString, qsizetype> indeks;
    EXPECT_TRUE(indeks.Dodaj(QStringLiteral("@I1@"), 0));
    EXPECT_FALSE(indeks.Dodaj(QStringLiteral("@I1@"), 5));
    EXPECT_TRUE(indeks.Dodaj(QStringLiteral("@I2@"), 1));
    EXPECT_EQ(indeks.Albo(QStringLiteral("@I1@"), -1), 0);
    EXPECT_EQ(indeks.Albo(QStringLiteral("@I2@"), -1), 1);
    // Same length, other text; a prefix; the case of a letter.
    for (const char* brak : {"@I3@", "@I1", "@i1@", ""})
        EXPECT_EQ(indeks.Znajdz(QString::fromUtf8(brak)), nullptr) << brak;
}

TEST(IndeksPierwszych, PustyINullowyTekstToJedenKlucz) {
    IndeksPierwszych<QString, QString> indeks;
    EXPECT_FALSE(indeks.Zawiera(QString()));
    EXPECT_TRUE(indeks.Dodaj(QString(), QStringLiteral("nieznane")));
    // A null and an empty QString compare equal, so they have to meet in the same entry.
    EXPECT_FALSE(indeks.Dodaj(QLatin1String(""), QStringLiteral("inne")));
    EXPECT_EQ(indeks.Albo(QLatin1String(""), QString()), u"nieznane");
}

TEST(IndeksPierwszych, WieleKluczyPoPowiekszeniuIWyczyszczeniu) {
    IndeksPierwszych<int, qsizetype> liczby;
    IndeksPierwszych<QString, qsizetype> teksty;
    liczby.Zarezerwuj(3);
    // No int may be reserved to mark a free place in the map, so the extremes, 0 and -1 have to
    // work as ordinary keys.
    const int skrajne[] = {-1, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(liczby.Dodaj(skrajne[i], i));
    // Consecutive identifiers, as files number their persons, through several enlargements.
    for (int i = 1; i <= 5000; ++i) {
        EXPECT_TRUE(liczby.Dodaj(i, 100 + i));
        EXPECT_TRUE(teksty.Dodaj(u'@' + QString::number(i) + u'@', i));
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(liczby.Albo(skrajne[i], -7), i);
    for (int i = 1; i <= 5000; ++i) {
        ASSERT_EQ(liczby.Albo(i, -7), 100 + i);
        ASSERT_EQ(teksty.Albo(u'@' + QString::number(i) + u'@', -7), i);
    }
    EXPECT_EQ(liczby.Znajdz(5001), nullptr);
    EXPECT_EQ(teksty.Znajdz(QStringLiteral("@5001@")), nullptr);
    liczby.Wyczysc();
    EXPECT_EQ(liczby.Znajdz(1), nullptr);
    // After clearing, key 1 is new again and takes 9; its former value 101 must not return.
    EXPECT_TRUE(liczby.Dodaj(1, 9));
    EXPECT_EQ(liczby.Albo(1, -7), 9);
}

TEST(IndeksPierwszych, UkladyIdentyfikatorow) {
    // Runs of consecutive numbers, a run far above another, steps of a power of two, and keys
    // below zero: every key is found with its own value and no other is.
    const std::pair<int, int> uklady[] = {{1, 1}, {1024, 1}, {-3, -1}, {65536, 1}};
    for (const auto& [krok, znak] : uklady) {
        IndeksPierwszych<int, int> indeks;
        // With step 1 the keys run from 0 to 2999 and from 1003003 to 1006002. The values are
        // captured under new names since C++17 does not let a lambda capture structured bindings
        // directly.
        const auto klucz = [krok = krok, znak = znak](int i) {
            return znak * (i < 3000 ? i * krok : 1000003 + i * krok);
        };
        for (int i = 0; i < 6000; ++i)
            ASSERT_TRUE(indeks.Dodaj(klucz(i), i)) << krok << ' ' << i;
        for (int i = 0; i < 6000; ++i)
            ASSERT_EQ(indeks.Albo(klucz(i), -1), i) << krok << ' ' << i;
        // 999999, or its negative, falls outside the keys of each pattern.
        EXPECT_EQ(indeks.Znajdz(znak * 999999), nullptr) << krok;
    }
}

} // namespace
