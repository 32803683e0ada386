/*
 * Checks how typed search text is split into words, how a word becomes a wildcard pattern, and how
 * a search mode is brought into range.
 */
#include "mainwindow/SzybkieWyszukiwanie.h"

#include <gtest/gtest.h>

TEST(SlowaWyszukiwania, SplitsAtBlanksAndKeepsQuotedBlanks) {
    // Quotes group words only at the start of a word: in a"b the quote is an ordinary character.
    // Inside quotes a doubled quote stands for one, a missing closing quote runs to the end, and
    // an empty pair gives no word.
    const struct {
        const char* tekst;
        QStringList slowa;
    } przypadki[] = {
        {"", {}},
        {"   \t ", {}},
        {"srebro", {"srebro"}},
        {"  srebro   1923 ", {"srebro", "1923"}},
        {"srebro\t1923\n", {"srebro", "1923"}},
        {"\"biały metal\" 1923", {"biały metal", "1923"}},
        {"\"a \"\"b\"\" c\"", {"a \"b\" c"}},
        {"\"bez końca", {"bez końca"}},
        {"\"ab\"cd ef", {"abcd", "ef"}},
        {"\"\" x", {"x"}},
        {"a\"b", {"a\"b"}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SlowaWyszukiwania(QString::fromUtf8(p.tekst)), p.slowa) << p.tekst;
}

TEST(WzorzecWyszukiwania, EachModeAndAModeOutsideTheList) {
    EXPECT_EQ(WzorzecWyszukiwania(QStringLiteral("Ta"), ZaczynaSieOd), QStringLiteral("Ta*"));
    EXPECT_EQ(WzorzecWyszukiwania(QStringLiteral("Ta"), Zawiera), QStringLiteral("*Ta*"));
    EXPECT_EQ(WzorzecWyszukiwania(QStringLiteral(" Ta "), DokladneWartosci),
              QStringLiteral(" Ta ")); // as typed, not trimmed
    // A mode outside 0 to 2 acts as Zawiera, with a star on both sides.
    EXPECT_EQ(WzorzecWyszukiwania(QStringLiteral("Ta"), 7), QStringLiteral("*Ta*"));
    for (int tryb : {-1, 3, 100})
        EXPECT_EQ(PoprawnyTrybWyszukiwania(tryb), Zawiera);
    for (int tryb : {0, 1, 2})
        EXPECT_EQ(PoprawnyTrybWyszukiwania(tryb), tryb);
}
