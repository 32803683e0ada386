/*
 * Checks the number helpers that read typed or stored text, write numbers for display, and compare
 * or rank them. Expected results are either fixed rows of a table or come from a second,
 * independent way of getting them: std::from_chars, QString::number, std::stable_sort, or the
 * plain formatter followed by grouping. The random inputs come from generators with fixed seeds,
 * so a failing run can be repeated. Output variables start at a value that would be wrong for the
 * case, which shows up a function that returns without writing its result. The tests share no
 * state and can run in any order.
 */
#include "model/Liczby.h"

#include "model/Baza.h"

#include <QRegularExpression>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

// The third argument of TekstNaLiczbe switches fractions on: "1/2" is 0.5 with it and refused
// without it. A minus covers the whole mixed number, so "-1 1/2" is -(1 + 0.5) = -1.5, and "2/3/4"
// reads as 2 + 3/4 = 2.75. Too large an exponent is a failure, while too small a one is a
// successful zero, even when the exponent itself would not fit in 64 bits.
TEST(TekstNaLiczbe, ReadsTheProgramsFormatsAndFractions) {
    struct {
        const char* tekst;
        bool ulamki;
        bool ok;
        // Refused texts expect 0 here: a failed reading must overwrite the output with zero
        // instead of leaving the caller's old number.
        double wartosc;
    } const przypadki[] = {
        {"1234,5", false, true, 1234.5},
        {"1.5", false, true, 1.5},
        {"1 000,5", false, true, 1000.5},
        {" -2,25 ", false, true, -2.25},
        {"+3", false, true, 3},
        {"1,5E3", false, true, 1500},
        {",5", false, true, 0.5},
        {"1/2", true, true, 0.5},
        {"1 1/2", true, true, 1.5},
        {"12 1/2", true, true, 12.5},
        {"2/3/4", true, true, 2.75},
        {"-1 1/2", true, true, -1.5},
        {"-1/2", true, true, -0.5},
        {"1  /  4", true, true, 0.25},
        {"3/0", true, false, 0},
        {"1/", true, false, 0},
        {"1/2/3/4", true, false, 0},
        {"1/2", false, false, 0},
        {"", false, false, 0},
        {"abc", true, false, 0},
        {"1.234,5", false, false, 0},
        {"1,2,3", false, false, 0},
        {"12a", false, false, 0},
        {"inf", false, false, 0},
        {"-INF", false, false, 0},
        {"nan", false, false, 0},
        {"1e999", false, false, 0},
        {"1e99999999999999999999", false, false, 0},
        {"1e9223372036854775807", false, false, 0},
        {"-0,5e9223372036854775807", false, false, 0},
        {"1e-99999999999999999999", false, true, 0},
        {"123e-9223372036854775808", false, true, 0},
        {"1e-999", false, true, 0},
        {"-0,000e-5000", false, true, 0},
        {"0x10", false, false, 0},
        {"1e", false, false, 0},
        {"-", false, false, 0},
    };
    for (const auto& p : przypadki) {
        // No row expects 99, so an output left untouched fails the comparison below, for refused
        // texts as well.
        double wartosc = 99.0;
        EXPECT_EQ(TekstNaLiczbe(QString::fromUtf8(p.tekst), wartosc, p.ulamki), p.ok) << p.tekst;
        // This comparison allows a few units in the last place and takes -0.0 for 0.0, so the row
        // "-0,000e-5000" says nothing about the sign of its zero. Exact bits are the business of
        // the next test.
        EXPECT_DOUBLE_EQ(wartosc, p.wartosc) << p.tekst;
    }
}

namespace {
// The reading every number text must agree with, bit for bit: the text as the C library reads
// it, the comma taken for a point and a leading plus dropped.
bool wzorcowaLiczba(std::string tekst, double& wartosc) {
    // Every comma is replaced, not just the first: "5,5,5" turns into "5.5.5", where parsing stops
    // at the second point and the end check refuses it.
    std::replace(tekst.begin(), tekst.end(), ',', '.');
    // std::from_chars takes a leading minus but not a plus, so "+5" has to become "5" first.
    if (!tekst.empty() && tekst.front() == '+')
        tekst.erase(0, 1);
    // std::from_chars ignores the locale and skips no blanks. It would take "inf" and "nan", which
    // TekstNaLiczbe refuses, and it would refuse "1 000" and "1/2", which TekstNaLiczbe can read.
    // Texts of those kinds therefore do not belong in the list compared below.
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc);
    // Success alone is not enough, because parsing stops quietly at the first character that does
    // not fit: "5-" gives 5 with no error, but the end pointer is one character short.
    return blad == std::errc() && koniec == tekst.data() + tekst.size();
}
} // namespace

// Most stored numbers are short plain texts, read by a shorter way: its value must be the very
// double of the full reading, sign of a zero included, and a text at its limits must still read.
TEST(TekstNaLiczbe, PlainNumbersReadToTheSameBitsAsTheFullReading) {
    // The fixed texts sit around the places where a short way of reading could go wrong: 15 digits
    // against 16 and more, long runs of leading zeros, a separator at either end or doubled, and a
    // digit outside ASCII. 9007199254740993 is 2^53 + 1, which no double holds, so it must round
    // exactly as the full reading does.
    std::vector<std::string> teksty = {"0",
                                       "-0",
                                       "+0",
                                       "-0,0",
                                       "5",
                                       "+5",
                                       "-5",
                                       "0,1",
                                       "-0.1",
                                       "0,3",
                                       "2,675",
                                       "1234,56",
                                       "999999999999999",
                                       "-999999999999999",
                                       "99999999999999,9",
                                       "0,000000000000001",
                                       "9999999999999999",
                                       "12345678901234567890",
                                       "0000000000000001,5",
                                       "000000000000000001",
                                       "1,7976931348623157",
                                       "4503599627370497",
                                       "9007199254740993",
                                       "5,",
                                       ",5",
                                       "-,5",
                                       "5,,5",
                                       "5,5,5",
                                       "1.5",
                                       "1e3",
                                       "--5",
                                       "5-",
                                       "٣"};
    std::mt19937 los(3);
    for (int i = 0; i < 20000; ++i) {
        std::string t = los() % 3 == 0 ? "-" : "";
        // From 1 to 17 digits, so the random texts fall on both sides of the 15 to 16 digits that
        // a double can carry exactly.
        const unsigned cyfry = 1 + los() % 17;
        // The position is drawn from 0 to cyfry inclusive. Both ends mean no separator: 0 is ruled
        // out by the c > 0 test, and the loop stops before c reaches cyfry. With three digits, 1
        // gives "d,dd", 2 gives "dd,d", and 0 or 3 give a whole number.
        const unsigned separator = los() % (cyfry + 1);
        for (unsigned c = 0; c < cyfry; ++c) {
            if (c == separator && c > 0)
                t += los() % 2 ? ',' : '.';
            t += static_cast<char>('0' + los() % 10);
        }
        teksty.push_back(t);
    }
    for (const std::string& tekst : teksty) {
        double wzor = 0.0;
        const bool czyWzor = wzorcowaLiczba(tekst, wzor);
        double wartosc = 99.0;
        // An ASSERT ends the test at the first text that differs, so one broken rule does not
        // print thousands of messages. The fraction mode is on, but no text here has a slash.
        ASSERT_EQ(TekstNaLiczbe(QString::fromStdString(tekst), wartosc, true), czyWzor) << tekst;
        if (czyWzor) {
            // Comparing the bit patterns tells -0.0 from 0.0, which == would treat as equal, and
            // allows no difference in the last place.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(wartosc), std::bit_cast<std::uint64_t>(wzor))
                << tekst;
        }
    }
}

// The last argument is what the output receives when the text is refused, here -1. Blanks between
// digits are accepted ("1 234" is 1234), but decimals, hexadecimal, a double sign and values
// beyond int are refused as a whole, with no partial result.
TEST(TekstNaLiczbeCalkowita, WholeNumbersOnlyElseTheDefault) {
    struct {
        const char* tekst;
        bool ok;
        int wartosc;
    } const przypadki[] = {
        {"12", true, 12},
        {"1 234", true, 1234},
        {"-5", true, -5},
        {"+7", true, 7},
        {"2147483647", true, 2147483647},
        {"12a", false, -1},
        {"", false, -1},
        {"2,5", false, -1},
        {"0x10", false, -1},
        {"99999999999", false, -1},
        {"+-5", false, -1},
        {"-", false, -1},
    };
    for (const auto& p : przypadki) {
        // No row expects 0, so both a missing result and a missing default are noticed.
        int wartosc = 0;
        EXPECT_EQ(TekstNaLiczbeCalkowita(QString::fromLatin1(p.tekst), wartosc, -1), p.ok)
            << p.tekst;
        EXPECT_EQ(wartosc, p.wartosc) << p.tekst;
    }
}

// In contrast to the strict reading above, this one takes the number at the start and ignores what
// follows: "2,5" gives 2 and "-4x" gives -4. A text with no leading digits gives 0, so the result
// alone cannot tell "szt" from "0".
TEST(WiodaceCyfry, LeadingDigitsAndSaturation) {
    struct {
        const char* tekst;
        // Numbers too long for int stop at its limits. The lowest one is written as -2147483647 -
        // 1 because 2147483648 is not an int literal, so negating it would give a wider type.
        int wartosc;
    } const przypadki[] = {
        {"3 szt.", 3},
        {"2,5", 2},
        {"szt", 0},
        {"", 0},
        {"-4x", -4},
        {" 12 ", 12},
        {"99999999999999999999", 2147483647},
        {"-99999999999999999999", -2147483647 - 1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(WiodaceCyfry(QString::fromLatin1(p.tekst)), p.wartosc) << p.tekst;
}

TEST(GrupujCyfry, BlankBetweenThousandsOfTheWholePart) {
    struct {
        const char* tekst;
        // When true, just whole numbers are regrouped and "1234,5" comes back as it was; when
        // false, the part before the separator is grouped and the decimals are left alone. Blanks
        // already present are dropped first, so "1 2 3 4" becomes "1 234". A text that does not
        // fit, such as "12a" or "1E20", is returned unchanged.
        bool calkowita;
        const char* wynik;
    } const przypadki[] = {
        {"1234567", true, "1 234 567"}, {"-123456", true, "-123 456"},
        {"123", true, "123"},           {"1 2 3 4", true, "1 234"},
        {"12a", true, "12a"},           {"", true, ""},
        {"1234,5", true, "1234,5"},     {"1234,5", false, "1 234,5"},
        {"1234.56", false, "1 234.56"}, {"-1234567,125", false, "-1 234 567,125"},
        {"+1000", false, "+1 000"},     {"abc", false, "abc"},
        {"1E20", false, "1E20"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KWBaza::GrupujCyfry(QString::fromLatin1(p.tekst), p.calkowita),
                  QString::fromUtf8(p.wynik))
            << p.tekst;
}

TEST(FormatujLiczbe, DecimalCommaGroupedThousandsWhateverTheLocale) {
    EXPECT_EQ(FormatujLiczbe(1234.5, 2), QStringLiteral("1 234,50"));
    EXPECT_EQ(FormatujLiczbe(-1234567.891, 2), QStringLiteral("-1 234 567,89"));
    EXPECT_EQ(FormatujLiczbe(0.0, 2), QStringLiteral("0,00"));
    // A negative number that rounds to zero must lose its minus, or "-0,00" would be shown.
    EXPECT_EQ(FormatujLiczbe(-0.001, 2), QStringLiteral("0,00"));
    // Rounding has to come before grouping: 999.999 has three whole digits, but its rounded form
    // 1000.00 has four and needs a blank.
    EXPECT_EQ(FormatujLiczbe(999.999, 2), QStringLiteral("1 000,00"));
    EXPECT_EQ(FormatujLiczbe(12.0, 0), QStringLiteral("12"));
    // The number of places is held between 0 and 18. A negative count acts as 0, and a huge one
    // gives 18 decimals, hence the length of 20 with "0,", instead of a text of a hundred million
    // characters.
    EXPECT_EQ(FormatujLiczbe(12.0, -3), QStringLiteral("12"));
    EXPECT_EQ(FormatujLiczbe(0.5, 100000000), QStringLiteral("0,500000000000000000"));
    EXPECT_EQ(FormatujLiczbe(0.5, std::numeric_limits<int>::max()).size(), 20);
    EXPECT_EQ(FormatujOgolnie(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(FormatujOgolnie(0.1), QStringLiteral("0,1"));
    // The general form also drops the sign of a negative zero. It does not group thousands, as
    // 1234.5 above shows.
    EXPECT_EQ(FormatujOgolnie(-0.0), QStringLiteral("0"));
    EXPECT_EQ(FormatujOgolnie(1e20), QStringLiteral("1E+20"));
}

// The digits are those of Qt's fixed notation, exact halves included (0.125 to two places,
// 2.5 to none), for small and large values, negative ones and those that round to zero.
TEST(FormatujLiczbe, SameDigitsAsQtsFixedNotation) {
    // Some values are exact in binary and so are true halves (0.125, 2.5), while 1.005 is stored
    // slightly below its decimal text and rounds to 1.00 at two places. A formatter that scales by
    // a power of ten and rounds could easily get the second kind wrong.
    const double wartosci[] = {0.125,     2.5,        -2.5,       0.5,         1.005,
                               0.375,     -0.125,     1e-7,       -0.0049,     123456.785,
                               0.1 + 0.2, 1e15 - 0.5, 1e15 + 2.0, 9.87654e22,  -4503599627370495.5,
                               1.0 / 3.0, 2.0 / 3.0,  1e-300,     99999.99995, 0.045};
    for (const double wartosc : wartosci) {
        // 18 is the most places FormatujLiczbe gives; from 19 on Qt would write more digits and
        // the two texts would differ in length.
        for (int miejsca = 0; miejsca <= 18; ++miejsca) {
            QString wzor = QString::number(wartosc, 'f', miejsca);
            // Qt keeps the minus of a number rounded to zero, so the pattern drops it when no
            // digit from 1 to 9 is left: -0.0049 at two places is "-0.00" and becomes "0.00", but
            // at three it is "-0.005" and keeps its sign.
            if (wzor.startsWith(u'-') &&
                !wzor.contains(QRegularExpression(QStringLiteral("[1-9]"))))
                wzor.remove(0, 1);
            wzor.replace(u'.', u',');
            // The grouping blanks are removed from the result because Qt's text has none; the
            // grouping itself is checked in the test before.
            EXPECT_EQ(FormatujLiczbe(wartosc, miejsca).remove(u' '), wzor)
                << wartosc << " " << miejsca;
        }
    }
}

// An amount with its currency is the number, a blank and the name, whichever way the number is
// made (its own digits, Qt's for halves and large values, infinities); an empty name leaves
// the blank.
TEST(FormatujLiczbe, FollowedByAText) {
    const struct {
        double wartosc;
        QString dopisek;
        QString oczekiwany;
    } przypadki[] = {
        {1234.5, QStringLiteral("PLN"), QStringLiteral("1 234,50 PLN")},
        {-0.001, QStringLiteral("USD"), QStringLiteral("0,00 USD")},
        {0.125, QStringLiteral("EUR"), QStringLiteral("0,13 EUR")},
        {1e16, QStringLiteral("JPY"), QStringLiteral("10 000 000 000 000 000,00 JPY")},
        {std::numeric_limits<double>::infinity(), QStringLiteral("CHF"), QStringLiteral("∞ CHF")},
        {12.0, QString(), QStringLiteral("12,00 ")},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatujLiczbe(p.wartosc, 2, p.dopisek), p.oczekiwany) << p.wartosc;
}

TEST(PorownajRzeczywiste, EqualWithinTheTolerance) {
    EXPECT_EQ(PorownajRzeczywiste(1.0, 1.0 + 1e-13), 0);
    // The difference of 1e-4 looks large beside the 1e-13 of the first case, but it is the same
    // share of the numbers compared: 1e-4 / 1e9 = 1e-13.
    EXPECT_EQ(PorownajRzeczywiste(1e9, 1e9 + 1e-4), 0);
    EXPECT_EQ(PorownajRzeczywiste(1.0, 1.001), -1);
    EXPECT_EQ(PorownajRzeczywiste(2.0, 1.0), 1);
}

// Equality within the tolerance does not chain: 1, 1+0.8e-12 and 1+1.6e-12 are not one rank.
TEST(RangiLiczb, RunsWithinTheToleranceOfTheirSmallest) {
    // Ranks come back in the order of the input positions: 1.0 and 1.0 + 1e-13 share rank 0, 2.0
    // has rank 1 and 3.0 rank 2, with no gap left after the shared rank.
    EXPECT_EQ(RangiLiczb(std::vector<double>{3.0, 1.0, 2.0, 1.0 + 1e-13}),
              (std::vector<qint64>{2, 0, 1, 0}));
    // The largest value is just 0.8e-12 from its neighbour, but a run is measured from its
    // smallest number, here 1.0, and 1.6e-12 is too far from that. It therefore opens rank 1.
    EXPECT_EQ(RangiLiczb(std::vector<double>{1.0 + 1.6e-12, 1.0, 1.0 + 0.8e-12}),
              (std::vector<qint64>{1, 0, 0}));
    EXPECT_TRUE(RangiLiczb(std::vector<double>{}).empty());
}

// The order handed out with the ranks is the stable order by rank, which is not the order of the
// numbers where numbers of one rank differ: those keep the order of their positions.
TEST(RangiLiczb, TheOrderHandedOutIsTheStableOrderOfTheRanks) {
    std::mt19937 los(5);
    std::vector<double> bliskie(3000); // many runs of several numbers within the tolerance
    // At most 150 different values among 3000 numbers, so one rank holds many positions and also
    // numbers that differ slightly, such as 7, 7 + 4e-13 and 7 + 8e-13.
    for (double& l : bliskie)
        l = static_cast<double>(los() % 50) + static_cast<double>(los() % 3) * 4e-13;
    std::vector<double> rozne(3000);
    // Different values here are at least 1/7 apart, far outside the tolerance, so numbers share a
    // rank only when they are equal.
    for (double& l : rozne)
        l = (static_cast<double>(los() % 100000) - 50000.0) / 7.0;
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::vector<double>> przypadki = {
        {},
        {1.0},
        {1.0 + 1e-13, 1.0, 2.0, 1.0},
        {1.0 + 1.6e-12, 1.0, 1.0 + 0.8e-12, 1.0 + 0.8e-12, 1.0},
        {0.0, -0.0, 0.0, -1e-300, 1e-300, inf, -inf, -99999999.0, -999999999.0},
        bliskie,
        rozne,
    };
    for (const std::vector<double>& liczby : przypadki) {
        std::vector<int> rosnaco;
        const std::vector<qint64> rangi = RangiLiczb(liczby, &rosnaco);
        // Asking for the order must not change the ranks.
        EXPECT_EQ(rangi, RangiLiczb(liczby));
        std::vector<int> wzor(liczby.size());
        std::iota(wzor.begin(), wzor.end(), 0);
        // Comparing ranks alone leaves equal ones in position order. For {1 + 1e-13, 1, 2, 1} the
        // ranks are 0, 0, 1, 0 and the order is 0, 1, 3, 2, whereas sorting the numbers themselves
        // would start with position 1.
        std::stable_sort(wzor.begin(), wzor.end(), [&](int a, int b) {
            return rangi[static_cast<size_t>(a)] < rangi[static_cast<size_t>(b)];
        });
        EXPECT_EQ(rosnaco, wzor) << "numbers " << liczby.size();
    }
}

TEST(PorownajLiczbowo, DisplayTextsReadAsNumbers) {
    // The arguments after the list are positions in it, not values. As texts "10" would sort
    // before "9"; as numbers it comes after. "1/2" is read as a fraction, which puts it above the
    // 0 that "abc" counts as.
    const QStringList lista{"10", "9", "1 234", "abc", "1 234,50 PLN", "99,00 EUR", "1/2"};
    EXPECT_EQ(PorownajLiczbowo(lista, 0, 1), 1);
    EXPECT_EQ(PorownajLiczbowo(lista, 2, 0), 1);
    EXPECT_EQ(PorownajLiczbowo(lista, 3, 6), -1); // abc counts as 0
    EXPECT_EQ(PorownajLiczbowo(lista, 4, 5), 1);  // prices with their currency names
    EXPECT_EQ(PorownajLiczbowo(lista, 1, 1), 0);
}

TEST(DopiszDoOpisu, AppendsLabelledValues) {
    const QString sep = QStringLiteral(" | ");
    // An empty value adds nothing, neither the separator nor the label, so callers can pass
    // optional fields without testing them. An empty description takes no separator in front of
    // the first value.
    EXPECT_EQ(DopiszDoOpisu(QStringLiteral("a"), sep, QStringLiteral("L: "), QString()),
              QStringLiteral("a"));
    EXPECT_EQ(DopiszDoOpisu(QString(), sep, QStringLiteral("L: "), QStringLiteral("v")),
              QStringLiteral("L: v"));
    EXPECT_EQ(DopiszDoOpisu(QStringLiteral("a"), sep, QString(), QStringLiteral("b")),
              QStringLiteral("a | b"));
    // The new-line mode starts the additions on a line of their own, then goes on with the
    // separator.
    QString opis =
        DopiszDoOpisu(QStringLiteral("Tytuł"), sep, QString(), QStringLiteral("x"), true);
    EXPECT_EQ(opis, QStringLiteral("Tytuł\r\nx"));
    opis = DopiszDoOpisu(opis, sep, QString(), QStringLiteral("y"), true);
    EXPECT_EQ(opis, QStringLiteral("Tytuł\r\nx | y"));
    EXPECT_EQ(KopiaTekstu(QStringLiteral("&Plik")), QStringLiteral("&Plik"));
}

// The grouped general form is made in one pass; it must be what grouping the general form gives,
// over plain, fractional, huge, tiny and negative numbers and doubles of every exponent.
TEST(Liczby, TheGroupedGeneralFormIsTheGeneralFormGrouped) {
    std::vector<double> liczby = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  12.0,
                                  123.0,
                                  1234.0,
                                  -1234.5,
                                  1234567.891,
                                  0.1,
                                  0.001,
                                  1e-5,
                                  1e15,
                                  1e16,
                                  -1e20,
                                  1.5e20,
                                  1e300,
                                  1.7976931348623157e308,
                                  5e-324,
                                  123456789012345.0,
                                  999999999999999.9,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 los(12345);
    for (int i = 0; i < 20000; ++i) {
        // Random 64-bit patterns read as doubles spread over the whole range of exponents, which
        // random decimal values would not do. Some patterns are infinities or NaN; they are
        // skipped here because the fixed list already has them.
        const double d = std::bit_cast<double>(los());
        if (std::isfinite(d))
            liczby.push_back(d);
        // Quotients below 100 million add numbers of ordinary size, which random bit patterns
        // seldom give and where grouping has work to do.
        liczby.push_back(double(los() % 100000000) / double(1 + los() % 1000));
    }
    for (const double d : liczby)
        ASSERT_EQ(FormatujOgolniePogrupowane(d), GrupujCyfryTekstu(FormatujOgolnie(d), false))
            << std::setprecision(17) << d;
}
