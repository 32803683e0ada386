#include "platform/Kodowanie.h"

#include "platform/Rownolegle.h"

#include <QList>
#include <gtest/gtest.h>

TEST(Kodowanie, PolishLettersRoundTripThroughCodePage1250) {
    const QString polskie = QStringLiteral("Zażółć gęślą jaźń ŻÓŁĆ ĘŚĄŹŃ");
    const QByteArray bajty = TekstNaCp1250(polskie);
    EXPECT_EQ(bajty.size(), polskie.size());
    EXPECT_EQ(bajty.at(2), '\xBF'); // ż
    EXPECT_EQ(bajty.at(3), '\xF3'); // ó
    EXPECT_EQ(Cp1250NaTekst(bajty), polskie);
}

TEST(Kodowanie, EveryByteDecodesAndEncodesBack) {
    QByteArray wszystkie;
    for (int b = 0; b < 256; ++b)
        wszystkie.append(static_cast<char>(b));
    EXPECT_EQ(TekstNaCp1250(Cp1250NaTekst(wszystkie)), wszystkie);
    EXPECT_EQ(Cp1250NaTekst(QByteArray("\x80\x8C\x9F\xA5\xFF")), QString::fromUtf8("€ŚźĄ˙"));
}

TEST(Kodowanie, EachSingleByteCodePageHasItsOwnTable) {
    struct Przypadek {
        StronaKodowa strona;
        QByteArray bajty;
        const char* tekst; // UTF-8
    };
    const Przypadek przypadki[] = {
        {StronaKodowa::Cp1250, "\xA5\xB9\xB1\x8C\x9C", "Ąą±Śś"},
        {StronaKodowa::Iso8859_2, "\xA1\xB1\xA6\xB6\xA3\xB3\xAC\xBC\xAF\xBF", "ĄąŚśŁłŹźŻż"},
        // Below 0xA0 ISO 8859 has the C1 controls, where code page 1250 has letters.
        {StronaKodowa::Iso8859_2, "a\x80\x8C\x9F", "a\xC2\x80\xC2\x8C\xC2\x9F"},
        {StronaKodowa::Iso8859_1, "\xE9\xB3\xA1", "é³¡"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(JednobajtoweNaTekst(p.bajty, p.strona), QString::fromUtf8(p.tekst))
            << p.bajty.toHex().constData();
}

TEST(Kodowanie, CharactersOutsideTheCodePageAreReplaced) {
    EXPECT_EQ(TekstNaCp1250(QStringLiteral("a日b")), QByteArray("a?b"));
    // A character outside the BMP is one character: one replacement, not two.
    EXPECT_EQ(TekstNaCp1250(QString::fromUtf8("x\xF0\x9F\x98\x80y"), '_'), QByteArray("x_y"));
    EXPECT_TRUE(CzyMoznaWCp1250(QStringLiteral("Łódź")));
    EXPECT_FALSE(CzyMoznaWCp1250(QStringLiteral("日本")));
}

TEST(Kodowanie, WellFormedUtf8) {
    struct Przypadek {
        QByteArray bajty;
        bool poprawne;
    };
    const Przypadek przypadki[] = {
        {"", true},
        {"plain ascii", true},
        {"\xC5\xBC\xC3\xB3\xC5\x82w", true}, // żółw
        {"\xF0\x9F\x98\x80", true},          // U+1F600
        {"\xBF", false},                     // lone continuation byte (cp1250 ż)
        {"abc\xB3", false},                  // cp1250 ł at the end
        {"\xC0\xAF", false},                 // overlong "/"
        {"\xE0\x80\xAF", false},             // overlong, three bytes
        {"\xED\xA0\x80", false},             // surrogate
        {"\xF4\x90\x80\x80", false},         // above U+10FFFF
        {"\xE2\x82", false},                 // cut short
        // Long ASCII runs are checked eight bytes at a time: a fault at any place of a run.
        {"0123456789abcdef\xB3", false},
        {"0123456\xB3"
         "89abcdef",
         false},
        {"01234567\xC5\xBC"
         "abcdefgh",
         true},
        {"0123456\xC5\xBC"
         "9abcdefgh",
         true},
        {"0123456789abcde\xC5", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(CzyPoprawneUtf8(p.bajty), p.poprawne) << p.bajty.toHex().constData();
}

// Every high byte followed by bytes of each kind (ASCII, continuation bytes at both ends of their
// ranges, lead bytes), at places of an ASCII run (its start, its end and across the eight bytes
// looked at at a time), is judged as a walk character by character judges it: the check skips
// ASCII in words and takes characters of two bytes inline.
TEST(Kodowanie, EveryBytePairInAsciiIsJudgedAsCharacterByCharacter) {
    const auto znakPoZnaku = [](const QByteArray& t) {
        const auto* p = reinterpret_cast<const unsigned char*>(t.constData());
        const auto* const koniec = p + t.size();
        for (int d = 0; p < koniec; p += d)
            if ((d = DlugoscZnakuUtf8(p, koniec)) == 0)
                return false;
        return true;
    };
    const QByteArray ascii = "0123456789abcdefghij";
    for (int pierwszy = 0x80; pierwszy <= 0xFF; ++pierwszy)
        for (const int drugi : {0x00, 0x41, 0x7F, 0x80, 0x9F, 0xA0, 0xBF, 0xC0, 0xC5, 0xE2, 0xF0,
                                0xFF})
            for (const qsizetype miejsce : {0, 1, 6, 7, 8, 9, 15, 17, 18}) {
                QByteArray t = ascii;
                t[miejsce] = static_cast<char>(pierwszy);
                t[miejsce + 1] = static_cast<char>(drugi);
                for (const QByteArray& tekst : {t, t.left(miejsce + 1), t.left(miejsce + 2)})
                    ASSERT_EQ(CzyPoprawneUtf8(tekst, tekst.size() + 1), znakPoZnaku(tekst))
                        << tekst.toHex().constData();
            }
}

namespace {
// Texts with every length of character side by side, valid and faulty in the ways a check in
// pieces could get wrong: the first is well-formed, the others not always.
QList<QByteArray> TekstyDoSprawdzenia() {
    // ASCII, "ż", "€", U+1F600 and again: every length of character side by side.
    const QByteArray poprawny = "ab\xC5\xBC"
                                "c\xE2\x82\xAC"
                                "d\xF0\x9F\x98\x80"
                                "e\xC5\xBC";
    QList<QByteArray> teksty{poprawny,
                             "\xBF" + poprawny,         // starts with a continuation byte
                             poprawny + "\xF0\x9F\x98", // cut short at the end
                             "ab\x80\x80\x80\x80\x80"
                             "cd", // continuation bytes with no lead
                             "a\xF0\x9F\x98\x80\x80"
                             "b"}; // one continuation byte too many
    // Each byte of the valid text in turn replaced by a lone continuation byte, a lead byte
    // and an ASCII letter.
    for (qsizetype i = 0; i < poprawny.size(); ++i)
        for (const char zamiana : {'\xBF', '\xC5', '\xF0', 'x'}) {
            QByteArray zmieniony = poprawny;
            zmieniony[i] = zamiana;
            teksty << zmieniony;
        }
    return teksty;
}
} // namespace

// A large text is checked in runs on several threads. Runs of a few bytes (two to eight runs of
// the short text) put a run's edge at many places of the text in turn, inside characters of two,
// three and four bytes and inside faulty sequences: the answer must be that of one pass every time.
TEST(Kodowanie, Utf8CheckedInRunsGivesTheAnswerOfOnePass) {
    const QList<QByteArray> teksty = TekstyDoSprawdzenia();
    for (qsizetype i = 0; i < 5; ++i)
        EXPECT_EQ(CzyPoprawneUtf8(teksty[i], teksty[i].size() + 1), i == 0) << i;
    struct Watki {
        ~Watki() { UstawLiczbeWatkow(0); }
    } przywroc;
    for (const QByteArray& tekst : std::as_const(teksty)) {
        const bool jednymPrzebiegiem = CzyPoprawneUtf8(tekst, tekst.size() + 1);
        for (int watki = 2; watki <= 8; ++watki) {
            UstawLiczbeWatkow(watki);
            EXPECT_EQ(CzyPoprawneUtf8(tekst, 1), jednymPrzebiegiem)
                << tekst.toHex().constData() << " watki " << watki;
        }
    }
}

// A file is checked piece by piece as it is read. Pieces of every size, so that a piece ends
// inside every character and faulty sequence in turn, and the texts also after some ASCII (a
// piece is looked at only once it has a few bytes): the answer must be that of one pass.
TEST(Kodowanie, Utf8CheckedPieceByPieceGivesTheAnswerOfOnePass) {
    for (const QByteArray& rdzen : TekstyDoSprawdzenia())
        for (const QByteArray& tekst : {rdzen, "0123456789" + rdzen, rdzen + "0123456789"}) {
            const bool jednymPrzebiegiem = CzyPoprawneUtf8(tekst, tekst.size() + 1);
            for (qsizetype kawalek = 1; kawalek <= tekst.size(); ++kawalek) {
                SprawdzanieUtf8 sprawdzanie;
                for (qsizetype dostepne = kawalek; dostepne < tekst.size(); dostepne += kawalek)
                    sprawdzanie.Dalej(tekst.constData(), dostepne);
                EXPECT_EQ(sprawdzanie.Koniec(tekst.constData(), tekst.size()), jednymPrzebiegiem)
                    << tekst.toHex().constData() << " kawalek " << kawalek;
            }
        }
}

using namespace Qt::StringLiterals;

TEST(Kodowanie, ByteOrderMarks) {
    EXPECT_EQ(WykryjBOM("\xEF\xBB\xBFx"), RodzajBOM::Utf8);
    EXPECT_EQ(WykryjBOM("\xFF\xFEx\0"), RodzajBOM::Utf16LE);
    EXPECT_EQ(WykryjBOM("\xFE\xFF\0x"), RodzajBOM::Utf16BE);
    EXPECT_EQ(WykryjBOM("x"), RodzajBOM::Brak);
    EXPECT_EQ(WykryjBOM(""), RodzajBOM::Brak);
}

TEST(Kodowanie, DecodingPicksTheEncoding) {
    const QString zolw = QString::fromUtf8("żółw");
    EXPECT_EQ(DekodujTekst("\xEF\xBB\xBF\xC5\xBC\xC3\xB3\xC5\x82w"), zolw);
    EXPECT_EQ(DekodujTekst(QByteArray("\xFF\xFE\x7C\x01\xF3\x00\x42\x01w\0", 10)), zolw);
    EXPECT_EQ(DekodujTekst(QByteArray("\xFE\xFF\x01\x7C\x00\xF3\x01\x42\0w", 10)), zolw);
    EXPECT_EQ(DekodujTekst("\xC5\xBC\xC3\xB3\xC5\x82w"), zolw);
    EXPECT_EQ(DekodujTekst("\xBF\xF3\xB3w"), zolw); // not UTF-8: code page 1250
}

// One line that is not UTF-8 is code page 1250 on its own; every other line stays UTF-8.
TEST(Kodowanie, DecodingDecidesLineByLine) {
    struct Przypadek {
        const char* opis;
        QByteArray bajty;
        QString tekst;
    };
    const QString zolw = QString::fromUtf8("żółw");
    const Przypadek przypadki[] = {
        {"UTF-8 then code page 1250",
         QByteArray("Root=/k/\xC5\xBC\xC3\xB3\xC5\x82w\nA=\xBF\xF3\xB3w\n"),
         u"Root=/k/"_s + zolw + u"\nA="_s + zolw + u"\n"_s},
        {"code page 1250 then UTF-8", QByteArray("A=\xBF\xF3\xB3w\r\nB=\xC5\xBC\xC3\xB3\xC5\x82w"),
         u"A="_s + zolw + u"\r\nB="_s + zolw},
        {"a stray byte",
         QByteArray("\xEF\xBB\xBF"
                    "A=\xC5\xBC\xC3\xB3\xC5\x82w\nB=\xC3\n"),
         u"A="_s + zolw + u"\nB=\u0102\n"_s},
        {"a cut sequence at the end", QByteArray("A=\xC5\xBC\nB=\xC5"), u"A=\u017C\nB=\u0139"_s},
        {"pure code page 1250", QByteArray("\xBF\xF3\xB3w\n\xBF\xF3\xB3w"), zolw + u'\n' + zolw},
        {"NUL bytes: the whole file", QByteArray("\xC5\xBC\0\n\xBF", 5),
         u"\u0139\u013D"_s + QChar(0) + u"\n\u017C"_s},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(DekodujTekst(p.bajty), p.tekst) << p.opis;
}
