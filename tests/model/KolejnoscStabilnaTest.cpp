#include "model/KolejnoscStabilna.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <random>

namespace {

template <class K, class Mniejszy>
std::vector<int> wzorzec(const std::vector<K>& klucze, Mniejszy mniejszy) {
    std::vector<int> wynik(klucze.size());
    std::iota(wynik.begin(), wynik.end(), 0);
    std::stable_sort(wynik.begin(), wynik.end(), [&](int a, int b) {
        return mniejszy(klucze[static_cast<size_t>(a)], klucze[static_cast<size_t>(b)]);
    });
    return wynik;
}

std::vector<int> wzorzecCalkowitych(const std::vector<qint64>& klucze, bool malejaco) {
    return wzorzec(klucze, [malejaco](qint64 a, qint64 b) { return malejaco ? a > b : a < b; });
}

constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

} // namespace

// Many equal keys among few distinct ones are where a sort that is not stable shows itself;
// keys of either sign and the ends of the range are where a digit-by-digit reading goes wrong.
TEST(KolejnoscStabilna, WholeNumbersInTheOrderOfAStableSortBothWays) {
    std::mt19937 los(7);
    std::vector<qint64> powtarzane(3000);
    for (qint64& k : powtarzane)
        k = static_cast<qint64>(los() % 5) - 2;
    std::vector<qint64> rozrzucone(3000);
    for (qint64& k : rozrzucone)
        k = static_cast<qint64>((static_cast<quint64>(los()) << 32) | los());
    std::vector<qint64> dni(3000); // days, and the two marks of a missing or unreadable value
    for (qint64& k : dni)
        k = los() % 10 == 0 ? (los() % 2 ? -99999999 : -999999999) : 700000 + los() % 40000;
    // Keys of 52 bits beside the 12 bits of 4096 positions fill a word just; of 53, one too many.
    const auto szerokie = [&](int bity) {
        std::vector<qint64> klucze(4096);
        for (qint64& k : klucze)
            k = static_cast<qint64>(((static_cast<quint64>(los()) << 32) | los()) >> (64 - bity));
        klucze[0] = 0;
        klucze[1] = (qint64{1} << bity) - 1;
        return klucze;
    };
    std::vector<qint64> rosnace = powtarzane; // in order already, with long runs of ties
    std::sort(rosnace.begin(), rosnace.end());
    const std::vector<qint64> malejace(rosnace.rbegin(), rosnace.rend());
    const std::vector<std::vector<qint64>> przypadki = {
        {},
        {42},
        {3, 1, 2, 1, 3},
        {kMax, kMin, 0, -1, 1, kMin, kMax, 0},
        {5, 5, 5, 5},
        {1, 2, 2, 3, 3, 3},
        {3, 3, 2, 1, 1},
        {1, 2, 2, 1},
        powtarzane,
        rozrzucone,
        dni,
        szerokie(52),
        szerokie(53),
        rosnace,
        malejace,
    };
    for (const std::vector<qint64>& klucze : przypadki)
        for (const bool malejaco : {false, true})
            EXPECT_EQ(KolejnoscStabilna(klucze, malejaco), wzorzecCalkowitych(klucze, malejaco))
                << "keys " << klucze.size() << (malejaco ? " descending" : " ascending");
}

// The descending order made from the ascending one, as a sort that got its ascending order
// elsewhere does, is the stable descending order of the same keys.
TEST(KolejnoscStabilna, DescendingFromAscendingIsTheStableDescendingOrder) {
    std::mt19937 los(9);
    std::vector<qint64> powtarzane(2000);
    for (qint64& k : powtarzane)
        k = static_cast<qint64>(los() % 7) - 3;
    const std::vector<std::vector<qint64>> przypadki = {
        {}, {42}, {3, 1, 2, 1, 3}, {5, 5, 5}, {kMax, kMin, 0, kMin, kMax}, powtarzane};
    for (const std::vector<qint64>& klucze : przypadki)
        EXPECT_EQ(OdwroconaStabilnie(wzorzecCalkowitych(klucze, false), klucze),
                  wzorzecCalkowitych(klucze, true))
            << "keys " << klucze.size();
}

TEST(KolejnoscStabilna, NumbersInTheOrderOfAStableSort) {
    const double inf = std::numeric_limits<double>::infinity();
    const double najmniejsza = std::numeric_limits<double>::denorm_min();
    std::mt19937 los(11);
    std::vector<double> ceny(2000);
    for (double& c : ceny)
        c = (static_cast<double>(los() % 2000) - 500.0) / 4.0;
    // Numbers a few millionths apart, of either sign, beside a mark far below them: many share
    // all but their lowest bits.
    std::vector<double> bliskie(2000);
    for (double& b : bliskie)
        b = (los() % 2 ? 1.0 : -1.0) * (524288.0 + static_cast<double>(los() % 64) / 128.0);
    bliskie.push_back(-999999999.0);
    const std::vector<std::vector<double>> przypadki = {
        {},
        {2.5, -2.5, 0.0, inf, -inf, 1e300, -1e-300, najmniejsza, -najmniejsza, 2.5},
        {1.0, 1.0 + 1e-13, 1.0, 0.5},
        ceny,
        bliskie,
    };
    for (const std::vector<double>& klucze : przypadki)
        EXPECT_EQ(KolejnoscStabilna(klucze), wzorzec(klucze, std::less<double>()))
            << "keys " << klucze.size();
}

// Equal as numbers, so std::stable_sort keeps their order; here -0.0 goes first, which is
// all that ranks made from the order need (they are one rank either way).
TEST(KolejnoscStabilna, NegativeZeroJustBeforeZero) {
    EXPECT_EQ(KolejnoscStabilna(std::vector<double>{0.0, 1.0, -0.0, -1.0}),
              (std::vector<int>{3, 2, 0, 1}));
}
