/*
 * Tests a table that gives each distinct key the next free number, starting from 0, and reports
 * whether the key was new. The caller passes the hash along with the key, so the tests can force
 * collisions without changing the key type. The table-driven test checks each answer against a
 * plain map; the other two cover an equality supplied by the caller and reuse after the keys are
 * taken out.
 */
#include "model/NumeracjaKluczy.h"

#include <QHash>
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// The numbers the plain way: a map from each key to the count of distinct keys before it.
std::vector<size_t> wzorzec(const std::vector<std::string>& klucze) {
    std::map<std::string, size_t> numery;
    std::vector<size_t> wynik;
    // The size is read before the insertion, and a key already present keeps its value: b, a, b
    // gives 0, 1, 0.
    for (const std::string& k : klucze)
        wynik.push_back(numery.try_emplace(k, numery.size()).first->second);
    return wynik;
}

struct Przypadek {
    const char* nazwa;
    std::vector<std::string> klucze;
    size_t (*skrot)(const std::string&);
};

size_t skrotStd(const std::string& k) {
    return std::hash<std::string>{}(k);
}
// Every key in one chain: only the comparison tells them apart.
size_t skrotStaly(const std::string&) {
    return 42;
}
// Hashes that differ in their high bits only.
size_t skrotWysoki(const std::string& k) {
    // Moves the low 16 bits of the standard hash to the top and leaves the low 48 zero, which
    // needs a 64-bit size_t.
    return std::hash<std::string>{}(k) << 48;
}

std::vector<std::string> powtarzane(int roznych, int razy) {
    std::vector<std::string> wynik;
    // Each round visits every key once, in a scattered order, as long as roznych is not a multiple
    // of 7. With 100 keys, round 0 goes k0, k7, k14, and round 1 starts at k1.
    for (int r = 0; r < razy; ++r)
        for (int i = 0; i < roznych; ++i)
            wynik.push_back("k" + std::to_string((i * 7 + r) % roznych));
    return wynik;
}

} // namespace

TEST(NumeracjaKluczy, NumbersInOrderOfFirstComing) {
    const std::vector<Przypadek> przypadki = {
        {"pusta", {}, skrotStd},
        {"jeden", {"a"}, skrotStd},
        {"powtorzenia", {"b", "a", "b", "c", "a", "c", "d"}, skrotStd},
        {"kolizje", {"x", "y", "x", "z", "y", "w", "z"}, skrotStaly},
        {"kolizje_wzrost", powtarzane(100, 3), skrotStaly},
        {"wzrost", powtarzane(5000, 2), skrotStd},
        {"wysokie_bity", powtarzane(3000, 2), skrotWysoki},
        {"pusty_klucz", {"", "a", "", "a"}, skrotStd},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        NumeracjaKluczy<std::string> numeracja;
        const std::vector<size_t> oczekiwane = wzorzec(p.klucze);
        size_t roznych = 0;
        for (size_t i = 0; i < p.klucze.size(); ++i) {
            const auto wynik = numeracja.Numer(p.skrot(p.klucze[i]), p.klucze[i]);
            ASSERT_EQ(wynik.numer, oczekiwane[i]) << "klucz " << i;
            // A new key must get the count of keys seen so far; a repeated one gets a smaller
            // number.
            ASSERT_EQ(wynik.nowy, wynik.numer == roznych) << "klucz " << i;
            if (wynik.nowy)
                ++roznych;
        }
        ASSERT_EQ(numeracja.Rozmiar(), roznych);
        // Checked after the last insertion, so growth must have left each key at its number.
        for (size_t i = 0; i < p.klucze.size(); ++i)
            EXPECT_EQ(numeracja.Klucze()[oczekiwane[i]], p.klucze[i]);
    }
}

// Keys equal by the caller's comparison, not by their own: one number for each class.
TEST(NumeracjaKluczy, ComparesWithTheCallersEquality) {
    const std::vector<QString> teksty = {"Srebro", "srebro", "Złoto", "SREBRO", "złoto", "Miedź"};
    const auto rowne = [&](size_t a, size_t b) {
        return QString::compare(teksty[a], teksty[b], Qt::CaseInsensitive) == 0;
    };
    NumeracjaKluczy<size_t, decltype(rowne)> numeracja(rowne);
    std::vector<size_t> numery;
    // Case folding before hashing gives texts that rowne treats as equal the same hash.
    for (size_t i = 0; i < teksty.size(); ++i)
        numery.push_back(numeracja.Numer(qHash(teksty[i].toCaseFolded()), i).numer);
    EXPECT_EQ(numery, (std::vector<size_t>{0, 0, 1, 0, 1, 2}));
    // The first index of each class is the one kept.
    EXPECT_EQ(numeracja.Klucze(), (std::vector<size_t>{0, 2, 5}));
}

// Reserved room, keys taken away, and the table used again from the start.
TEST(NumeracjaKluczy, ReservedAndTakenAway) {
    NumeracjaKluczy<int> numeracja;
    numeracja.Zarezerwuj(1000);
    // The first 1500 calls insert, going past the reserved 1000; the rest must find the same
    // numbers.
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(numeracja.Numer(size_t(i % 1500), i % 1500).numer, size_t(i % 1500));
    const std::vector<int> klucze = numeracja.ZabierzKlucze();
    ASSERT_EQ(klucze.size(), 1500u);
    EXPECT_EQ(klucze.front(), 0);
    EXPECT_EQ(klucze.back(), 1499);
    EXPECT_EQ(numeracja.Rozmiar(), 0u);
    // Key 7 had number 7 before; getting 0 as a new key shows that no old entry remains.
    const auto wynik = numeracja.Numer(7, 7);
    EXPECT_TRUE(wynik.nowy);
    EXPECT_EQ(wynik.numer, 0u);
    EXPECT_FALSE(numeracja.Numer(7, 7).nowy);
}
