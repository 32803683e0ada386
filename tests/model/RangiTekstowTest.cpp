#include "model/RangiTekstow.h"

#include "platform/Lokalizacja.h"
#include "platform/Rownolegle.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace {

// The ranks the plain way: a stable sort of the texts by PorownajTeksty, equal texts one rank.
std::vector<qint64> wzorzec(const std::vector<QString>& teksty) {
    std::vector<size_t> kolejnosc(teksty.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), size_t{0});
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](size_t a, size_t b) { return PorownajTeksty(teksty[a], teksty[b]) < 0; });
    std::vector<qint64> rangi(teksty.size());
    qint64 ranga = -1;
    for (size_t i = 0; i < kolejnosc.size(); ++i) {
        if (i == 0 || teksty[kolejnosc[i]] != teksty[kolejnosc[i - 1]])
            ++ranga;
        rangi[kolejnosc[i]] = ranga;
    }
    return rangi;
}

// Texts where collation and code units part ways: Polish letters, case, digits, blanks,
// punctuation, characters the collation ignores, a composed letter and its decomposed form,
// a letter beyond the BMP, and line breaks as in a memo.
const std::vector<QString>& trudne() {
    static const std::vector<QString> teksty = {QString(),
                                                QStringLiteral(" "),
                                                QStringLiteral("  "),
                                                QStringLiteral("a"),
                                                QStringLiteral("A"),
                                                QStringLiteral("ą"),
                                                QStringLiteral("Ą"),
                                                QStringLiteral("b"),
                                                QStringLiteral("B"),
                                                QStringLiteral("l"),
                                                QStringLiteral("ł"),
                                                QStringLiteral("Ł"),
                                                QStringLiteral("m"),
                                                QStringLiteral("z"),
                                                QStringLiteral("ź"),
                                                QStringLiteral("ż"),
                                                QStringLiteral("Ż"),
                                                QStringLiteral("zz"),
                                                QStringLiteral("c"),
                                                QStringLiteral("ć"),
                                                QStringLiteral("Ćma"),
                                                QStringLiteral("cma"),
                                                QStringLiteral("czas"),
                                                QStringLiteral("Czas"),
                                                QStringLiteral("10"),
                                                QStringLiteral("9"),
                                                QStringLiteral("09"),
                                                QStringLiteral("2"),
                                                QStringLiteral("1 000"),
                                                QStringLiteral("1000"),
                                                QStringLiteral("a b"),
                                                QStringLiteral("ab"),
                                                QStringLiteral("a-b"),
                                                QStringLiteral("a_b"),
                                                QStringLiteral("a.b"),
                                                QStringLiteral("a,b"),
                                                QStringLiteral("!"),
                                                QStringLiteral("?"),
                                                QStringLiteral("(a)"),
                                                QStringLiteral("\"a\""),
                                                QStringLiteral("a\u00ADb"),
                                                QStringLiteral("a\u200Bb"),
                                                QStringLiteral("\u00AD"),
                                                QStringLiteral("\u00E9"),
                                                QStringLiteral("e\u0301"),
                                                QStringLiteral("e"),
                                                QStringLiteral("\u00DF"),
                                                QStringLiteral("ss"),
                                                QStringLiteral("\U0001F600"),
                                                QStringLiteral("x\r\ny"),
                                                QStringLiteral("x y"),
                                                QStringLiteral("x\ty"),
                                                QStringLiteral("Zażółć gęślą jaźń"),
                                                QStringLiteral("zażółć gęślą jaźń"),
                                                QStringLiteral("ZAŻÓŁĆ"),
                                                QStringLiteral("o"),
                                                QStringLiteral("ó"),
                                                QStringLiteral("Ó"),
                                                QStringLiteral("\u00BD"),
                                                QStringLiteral("€"),
                                                QStringLiteral("$")};
    return teksty;
}

// Many texts made of the hard pieces with repeats, enough for every thread to get a share.
std::vector<QString> wiele(size_t liczba, unsigned ziarno) {
    const std::vector<QString>& kawalki = trudne();
    std::mt19937 los(ziarno);
    std::vector<QString> wynik(liczba);
    for (QString& tekst : wynik) {
        // Mostly distinct texts, so that the sort of the distinct ones is split between threads
        // too; now and then an empty one.
        const unsigned czesci = los() % 50 == 0 ? 0 : 1 + los() % 4;
        for (unsigned i = 0; i < czesci; ++i)
            tekst += kawalki[los() % kawalki.size()];
    }
    return wynik;
}

struct Watki {
    explicit Watki(int liczba) { UstawLiczbeWatkow(liczba); }
    ~Watki() { UstawLiczbeWatkow(0); }
};

} // namespace

TEST(RangiTekstow, OrderOfPorownajTekstyOnHardTexts) {
    std::vector<QString> teksty = trudne();
    // Each text twice and in reverse as well, so that equal texts and both orders of input occur.
    teksty.insert(teksty.end(), trudne().rbegin(), trudne().rend());
    EXPECT_EQ(RangiTekstow(teksty), wzorzec(teksty));
}

TEST(RangiTekstow, TextsTheCollationCallsEqualStillDiffer) {
    // The soft hyphen and the decomposed accent leave the collation silent; the code units decide.
    const std::vector<QString> teksty = {QStringLiteral("ab"), QStringLiteral("a\u00ADb"),
                                         QStringLiteral("ab"), QStringLiteral("e\u0301"),
                                         QStringLiteral("\u00E9")};
    const std::vector<qint64> rangi = RangiTekstow(teksty);
    EXPECT_EQ(rangi[0], rangi[2]);
    EXPECT_NE(rangi[0], rangi[1]);
    EXPECT_NE(rangi[3], rangi[4]);
    EXPECT_EQ(rangi, wzorzec(teksty));
}

TEST(RangiTekstow, EmptyAndSingle) {
    EXPECT_TRUE(RangiTekstow({}).empty());
    EXPECT_EQ(RangiTekstow({QStringLiteral("x")}), std::vector<qint64>{0});
    EXPECT_EQ(RangiTekstow({QString(), QStringLiteral("")}), (std::vector<qint64>{0, 0}));
}

// Large enough to be split between threads; one thread and many give the same ranks.
TEST(RangiTekstow, ManyTextsOnOneThreadAndOnMany) {
    for (const size_t liczba : {size_t{3000}, size_t{40000}}) {
        const std::vector<QString> teksty = wiele(liczba, static_cast<unsigned>(liczba));
        const std::vector<qint64> oczekiwane = wzorzec(teksty);
        for (const int watki : {1, 3, 5, 8}) {
            Watki ustawienie(watki);
            EXPECT_EQ(RangiTekstow(teksty), oczekiwane)
                << liczba << " texts, " << watki << " threads";
        }
    }
}
