#include "platform/Wzorzec.h"

#include <gtest/gtest.h>

TEST(Wzorzec, MatchesByTheShellRules) {
    struct Przypadek {
        const char* tekst;
        const char* wzorzec;
        bool pasuje;
    };
    const Przypadek przypadki[] = {
        // Stars at the start, the end, inside, and more than one.
        {"zdjecie.jpg", "*.jpg", true},
        {"zdjecie.jpg.bak", "*.jpg", false},
        {"zdjecie.jpg", "zdj*", true},
        {"xzdjecie.jpg", "zdj*", false},
        {"moneta_awers.png", "moneta*.png", true},
        {"moneta.png", "moneta*.png", true},
        {"monet.png", "moneta*.png", false},
        {"a-b-c-d", "*-*-*", true},
        {"abc", "a**c", true},
        {"abc", "***", true},
        {"abcabd", "*abd", true},
        {"abcab", "*ab*ab", true},
        {"abca", "*ab*ab", false},
        {"mississippi", "m*iss*ppi", true},
        {"mississippi", "m*iss*ppx", false},
        // "?" is exactly one character.
        {"IMG_0012.jpg", "IMG_????.jpg", true},
        {"IMG_012.jpg", "IMG_????.jpg", false},
        {"IMG_00123.jpg", "IMG_????.jpg", false},
        {"ab", "a?*", true},
        {"a", "a?*", false},
        {"a\xF0\x9F\x98\x80"
         "b",
         "a?b", true}, // one character outside the BMP
        // Case does not matter, Polish letters included.
        {"ŁÓDŹ.TXT", "łódź.txt", true},
        {"Zażółć.xml", "ZAŻÓŁĆ.*", true},
        {"ąę", "ĄĘ", true},
        {"ąe", "ĄĘ", false},
        // Everything else is literal.
        {"[ab].txt", "[ab].txt", true},
        {"a.txt", "[ab].txt", false},
        {"plikXtxt", "plik.txt", false},
        {"plik.txt", "plik.txt", true},
        {"C:\\dane", "C:\\*", true},
        {"C:/dane", "C:\\*", false},
        {"a+b", "a+b", true},
        {"aab", "a+b", false},
        // Alternatives: one must match; blanks before an alternative are skipped.
        {"foto.jpeg", "*.jpg;*.jpeg", true},
        {"foto.jpeg", "*.jpg;  *.jpeg", true},
        {"foto.gif", "*.jpg; *.jpeg", false},
        {" x", " x", false}, // the leading blank belongs to the separator, not the name
        {"x", ";;x", true},
        {"x", "x;", true},
        // "*.*" as the whole pattern takes even a name without a dot.
        {"README", "*.*", true},
        {"", "*.*", true},
        {"a.b", "*.*", true},
        {"README", "*.txt;*.*", false},
        // Empty texts and patterns.
        {"", "*", true},
        {"", "?", false},
        {"", "", false},
        {"x", "", false},
        {"x", " ;  ; ", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PasujeDoWzorca(QString::fromUtf8(p.tekst), QString::fromUtf8(p.wzorzec)),
                  p.pasuje)
            << p.tekst << " ~ " << p.wzorzec;
}

TEST(Wzorzec, ManyStarsOnALongTextDoNotBacktrackExponentially) {
    const QString tekst(20000, u'a');
    const QString wzorzec = QStringLiteral("*a*a*a*a*a*a*a*a*a*ab");
    EXPECT_FALSE(PasujeDoWzorca(tekst, wzorzec));
    EXPECT_TRUE(PasujeDoWzorca(tekst + u'B', wzorzec));
}
