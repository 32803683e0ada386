/*
 * Checks the way from the raw bytes of a GEDCOM file to its split lines. LinieZBajtow decodes the
 * bytes and cuts them into text lines, and RozbierzLinie splits a line into level, tag and value.
 * StanRozbioru carries what a line without a level needs to know about the line before, so a
 * file's lines have to be split in order with one state, and another file needs a fresh one. The
 * later tests load whole files through gBazaKW and compare gGedcom->Linie with what the two
 * functions give.
 */
#include "PomocGedcom.h"

namespace {

using GedcomWczytywanieTest = GenealogiaTest;

// The length is passed on because some test files hold zero bytes, at which a plain C string would
// end.
QByteArray B(const char* bajty, qsizetype n) {
    return QByteArray(bajty, n);
}
// The size of the literal less its closing zero. It works for string literals only: for a pointer,
// sizeof would give the size of the pointer.
#define BAJTY(s) B(s, sizeof(s) - 1)

struct PrzypadekBajtow {
    const char* nazwa;
    QByteArray plik;
    QStringList linie;
};

TEST_F(GedcomWczytywanieTest, BajtyStajaSieLiniami) {
    const QString l = QString::fromUtf8("ł");
    // The first three bytes are skipped whether or not they are the UTF-8 mark, so "0 HEAD"
    // without one comes out as "EAD" and most cases begin with "xxx". An LF ends a line before "1
    // NAME" but not before "10 b" or "c", which are joined on without a blank. Some literals are
    // broken after an escape because a hex escape would swallow a following letter such as B or C.
    const PrzypadekBajtow przypadki[] = {
        {"znacznik UTF-8",
         BAJTY("\xEF\xBB\xBF"
               "0 HEAD\r\n1 SOUR X\r\n"),
         {"0 HEAD", "1 SOUR X"}},
        {"bez znacznika", BAJTY("0 HEAD\r\n1 SOUR X"), {"EAD", "1 SOUR X"}},
        {"LF przed poziomem",
         BAJTY("xxx0 HEAD\n1 NAME Anna /Lis/\n"),
         {"0 HEAD", "1 NAME Anna /Lis/"}},
        {"LF przed 10 i tekstem", BAJTY("xxx1 NOTE a\n10 b\nc\n"), {"1 NOTE a10 bc"}},
        {"CR", BAJTY("xxx0 HEAD\r1 SOUR X\r"), {"0 HEAD", "1 SOUR X"}},
        {"TAB i sterujące",
         BAJTY("xxx1 NAME\tA\x01"
               "B\x7F"
               "C"),
         {"1 NAME A?BC"}},
        {"dwubajtowe", BAJTY("xxx1 NAME \xC5\x82"), {"1 NAME " + l}},
        {"rozdzielone", BAJTY("xxx1 NAME \xC5 \x82 x"), {"1 NAME " + l + "  x"}},
        {"wiodący na końcu", BAJTY("xxx1 NAME a\xC5"), {"1 NAME a"}},
        {"puste linie", BAJTY("xxx\r\n\r\n  \r\n0 TRLR\r\n\r\n"), {"0 TRLR"}},
        {"trzy- i czterobajtowe",
         BAJTY("xxx1 NOTE \xE2\x82\xAC \xE2\x80\x9E \xF0\x9F\x98\x80"),
         {QString::fromUtf8("1 NOTE € „ \xF0\x9F\x98\x80")}},
        {"złe długie",
         BAJTY("xxx1 NOTE a\xE2\x82"
               "b\xED\xA0\x80"
               "c\xFF"
               "d"),
         {"1 NOTE abcd"}},
        {"pusty", QByteArray(), {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(Gedcom::LinieZBajtow(p.plik), p.linie);
    }
}

// The byte rules take plain ASCII by whole groups of bytes: each byte they change, put at every
// place of such a group within a line and at its edges, is changed as when it stands alone.
TEST_F(GedcomWczytywanieTest, BajtyZmienianeWKazdymMiejscuLinii) {
    // A lead byte waits for its second byte across a blank, and the blank moves behind the letter:
    // C5, blank, 82 gives "ł" and a blank. Bytes that fit no sequence vanish, while the overlong
    // pairs C0 80 and C1 BF leave two replacement characters.
    const std::pair<QByteArray, QString> przypadki[] = {
        {"\t", " "},
        {"\x01", "?"},
        {"\x1F", "?"},
        {"\x7F", ""},
        {"\x80", ""},
        {"\xFF", ""},
        {"~", "~"},
        {"\xC2\xA0", QString(QChar(0xA0))},
        {"\xC5\x82", QString::fromUtf8("ł")},
        {"\xC5 \x82", QString::fromUtf8("ł ")},
        {"\xE2\x82\xAC", QString::fromUtf8("€")},
        {"\xF0\x9F\x98\x80", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"\xE2\x82", ""},
        {"\xC0\x80", QString(2, QChar(0xFFFD))},
        {"\xC1\xBF", QString(2, QChar(0xFFFD))},
        {"\xEF\xBB\xBF", QString(QChar(0xFEFF))},
        {"\xF4\x8F\xBF\xBF", QString::fromUcs4(U"\U0010FFFF", 1)},
    };
    for (const auto& [bajty, tekst] : przypadki) {
        // "xxx1 NOTE " takes ten bytes, so the tested bytes start at offsets 10 to 27 of the file.
        // These 18 neighbouring offsets meet every position within a group of 8 or 16 bytes. The
        // letters before and after add up to 20 each time.
        for (int przed = 0; przed <= 17; ++przed) {
            SCOPED_TRACE(bajty.toHex().toStdString() + " po " + std::to_string(przed));
            const QByteArray plik = "xxx1 NOTE " + QByteArray(przed, 'a') + bajty +
                                    QByteArray(20 - przed, 'b') + "\r\n0 TRLR";
            // The second line shows that the line end is still found after the changed bytes.
            const QStringList oczekiwane{QStringLiteral("1 NOTE ") + QString(przed, u'a') + tekst +
                                             QString(20 - przed, u'b'),
                                         QStringLiteral("0 TRLR")};
            EXPECT_EQ(Gedcom::LinieZBajtow(plik), oczekiwane);
        }
    }
    // A mark that begins the text after the three bytes skipped is left out, once.
    EXPECT_EQ(Gedcom::LinieZBajtow(BAJTY("xxx\xEF\xBB\xBF"
                                         "1 NOTE a")),
              QStringList{"1 NOTE a"});
    EXPECT_EQ(Gedcom::LinieZBajtow(BAJTY("xxx\xEF\xBB\xBF\xEF\xBB\xBF"
                                         "1 NOTE a")),
              QStringList{QString(QChar(0xFEFF)) + "1 NOTE a"});
}

TEST_F(GedcomWczytywanieTest, KodowaniaInneNizUtf8SaPrzekodowane) {
    const QString lodz = QString::fromUtf8("Łódź");
    QByteArray le("\xFF\xFE", 2), be;
    // Each character is written low byte first for one file and high byte first for the other;
    // only the first file starts with a mark.
    for (const QChar z : QStringLiteral("0 HEAD\r\n1 NAME ") + lodz) {
        le += char(z.unicode() & 0xFF);
        le += char(z.unicode() >> 8);
        be += char(z.unicode() >> 8);
        be += char(z.unicode() & 0xFF);
    }
    // The same word in several encodings: "ź" is 9F in Windows-1250 but BC in ISO-8859-2. ANSEL
    // puts the accent before its letter, so E2 6F has to become the single character "ó" to equal
    // the expected text.
    const std::pair<const char*, QByteArray> przypadki[] = {
        {"UTF-16 LE ze znacznikiem", le},
        {"UTF-16 BE bez znacznika", be},
        {"ANSI", BAJTY("0 HEAD\r\n1 CHAR ANSI\r\n1 NAME \xA3\xF3\x64\x9F")},
        {"CP1250", BAJTY("0 HEAD\r\n1 CHAR WINDOWS-1250\r\n1 NAME \xA3\xF3\x64\x9F")},
        {"ISO-8859-2", BAJTY("0 HEAD\r\n1 CHAR ISO-8859-2\r\n1 NAME \xA3\xF3\x64\xBC")},
        {"ANSEL", BAJTY("0 HEAD\r\n1 CHAR ANSEL\r\n1 NAME \xA1\xE2\x6F\x64\xE2\x7A")},
    };
    for (const auto& [nazwa, plik] : przypadki) {
        SCOPED_TRACE(nazwa);
        const QStringList linie = Gedcom::LinieZBajtow(plik);
        ASSERT_FALSE(linie.isEmpty());
        // Comparing the last line keeps the result independent of what becomes of the header's
        // first bytes.
        EXPECT_EQ(linie.last(), QStringLiteral("1 NAME ") + lodz);
    }
    // Without a declaration the 8-bit letters take the general rules: nothing is guessed.
    EXPECT_EQ(Gedcom::LinieZBajtow(BAJTY("xxx1 NAME \xA3\xF3\x64\x9F")), QStringList{"1 NAME d"});
    EXPECT_EQ(Gedcom::LinieZBajtow(BAJTY("0 HEAD\r\n1 CHAR ANSEL\r\n1 NAME \xC8")).last(),
              QString::fromUtf8("1 NAME €"));
}

TEST_F(GedcomWczytywanieTest, DlugaLiniaZachowujeTysiacZnakow) {
    // More than a million letters have to stay one line; the limit on length shows in the value
    // after splitting.
    const QByteArray plik = "xxx1 NOTE " + QByteArray(1 << 20, 'a');
    const QStringList linie = Gedcom::LinieZBajtow(plik);
    ASSERT_EQ(linie.size(), 1);
    StanRozbioru stan;
    bool agelong = false;
    const LiniaGedcom l = Gedcom::RozbierzLinie(linie.first(), stan, agelong);
    EXPECT_EQ(l.Znacznik, QStringLiteral("NOTE"));
    // 1024 characters from the first blank on: " NOTE " and 1018 of the value.
    EXPECT_EQ(l.Wartosc, QString(1018, u'a'));
}

struct PrzypadekRozbioru {
    // The line split before the tested one, or null when the tested line is the first of its file.
    const char* poprzednia;
    const char* linia;
    int poziom;
    // False when the level has a value but is not written plainly, as in "01" or "+1".
    bool kanoniczny;
    const char* znacznik;
    const char* wartosc;
};

TEST_F(GedcomWczytywanieTest, RozbiorLinii) {
    // A text without a level becomes a CONC one level below a NOTE, but after a NAME it repeats
    // that level and tag. With no line before it, it gets level -1 and an empty tag and is kept
    // whole as the value. Level 2147483647 is the greatest int, so its continuation keeps that
    // level where adding one would overflow. A number too large for an int is not taken as a level
    // at all.
    const PrzypadekRozbioru przypadki[] = {
        {nullptr, "1 NAME Anna /Lis/", 1, true, "NAME", "Anna /Lis/"},
        {nullptr, "0 @I1@ INDI", 0, true, "@I1@", "INDI"},
        {nullptr, "2 DATE", 2, true, "DATE", ""},
        {nullptr, "1  NAME  Anna", 1, true, "NAME", "Anna"},
        {"1 NOTE", "ciąg dalszy", 2, true, "CONC", "ciąg dalszy"},
        {"1 NAME Anna /Lis/", "ciąg dalszy", 1, true, "NAME", "ciąg dalszy"},
        {nullptr, "EAD", -1, true, "", "EAD"},
        {nullptr, "01 SEX F", 1, false, "SEX", "F"},
        {nullptr, "+1 SEX F", 1, false, "SEX", "F"},
        {"2147483647 NOTE a", "dalej", 2147483647, true, "CONC", "dalej"},
        {nullptr, "99999999999 NAME b", -1, true, "", "99999999999 NAME b"},
        {nullptr, "3", 3, true, "", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.linia);
        StanRozbioru stan;
        bool agelong = false;
        // This call matters for what it leaves in stan; its result is not needed.
        if (p.poprzednia)
            Gedcom::RozbierzLinie(QString::fromUtf8(p.poprzednia), stan, agelong);
        const LiniaGedcom l = Gedcom::RozbierzLinie(QString::fromUtf8(p.linia), stan, agelong);
        EXPECT_EQ(l.Poziom, p.poziom);
        EXPECT_EQ(l.PoziomKanoniczny, p.kanoniczny);
        EXPECT_EQ(l.Znacznik, QString::fromUtf8(p.znacznik));
        EXPECT_EQ(l.Wartosc, QString::fromUtf8(p.wartosc));
    }
}

TEST_F(GedcomWczytywanieTest, KolejneKontynuacjePoNotatceSaNaJednymPoziomie) {
    StanRozbioru stan;
    bool agelong = false;
    Gedcom::RozbierzLinie(QStringLiteral("1 NOTE a"), stan, agelong);
    // The state has to keep the level of the NOTE itself. If a continuation counted as the new
    // line before, b, c and d would sink to levels 2, 3 and 4.
    for (const char* linia : {"b", "c", "d"}) {
        const LiniaGedcom l = Gedcom::RozbierzLinie(QString::fromUtf8(linia), stan, agelong);
        EXPECT_EQ(l.Poziom, 2);
        EXPECT_EQ(l.Znacznik, QStringLiteral("CONC"));
    }
}

// The lines the reader keeps of a file are those the splitter gives line by line, continuations
// and all, and they stay readable after the file is loaded and parsed (the text they are seen in
// is the reader's), also once a second file was read and failed.
TEST_F(GedcomWczytywanieTest, LiniePlikuToLinieRozbioru) {
    // The UTF-16 case ends with the bytes 42 01, which are "ł" with the low byte first. Both parts
    // of the long case exceed the 1024 characters that the splitter keeps, so the limit is also
    // met on a continuation.
    const std::pair<const char*, QByteArray> przypadki[] = {
        {"CONC i CONT", BAJTY("\xEF\xBB\xBF"
                              "0 @N1@ NOTE a\r\n1 CONC  b \r\n1 CONT\r\n1 CONT c\r\n0 TRLR\r\n")},
        {"zawinięte po NOTE, TEXT i NAME",
         BAJTY("xxx0 @I1@ INDI\r\n1 NAME Jan /Kos/\r\ndalej\r\n1 NOTE a\r\nb\r\nc\r\n"
               "2 TEXT t\r\nu\r\n0 TRLR")},
        {"końce CR, LF i mieszane", BAJTY("xxx0 HEAD\r1 SOUR X\n1 CHAR UTF-8\r\n\n\r0 TRLR\n")},
        {"puste wartości i blanki",
         BAJTY("xxx0 HEAD  \r\n  1 DATE \r\n1   \r\n2\r\n 3 X  y  \r\n")},
        {"UTF-16", BAJTY("\xFF\xFE"
                         "0\0 \0H\0E\0A\0D\0\r\0\n\0"
                         "1\0 \0N\0O\0T\0E\0 \0\x42\x01")},
        {"ANSEL", BAJTY("0 HEAD\r\n1 CHAR ANSEL\r\n1 NAME \xA1\xE2\x6F\x64\xE2\x7A\r\n")},
        {"długa linia", "xxx1 NOTE " + QByteArray(5000, 'a') + "\r\n" + QByteArray(3000, 'b')},
    };
    for (const auto& [nazwa, plik] : przypadki) {
        SCOPED_TRACE(nazwa);
        QList<LiniaGedcom> oczekiwane;
        StanRozbioru stan;
        bool agelong = false;
        // The expected lines share one state from the first to the last, as a continuation depends
        // on the line before it.
        for (const QString& linia : Gedcom::LinieZBajtow(plik))
            oczekiwane.append(Gedcom::RozbierzLinie(linia, stan, agelong));
        ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Zapisz(plik)));
        // The failing load comes between reading and comparing on purpose: it must leave the lines
        // of the first file in place.
        EXPECT_FALSE(gBazaKW->WczytajBazeZGedcom(m_katalog.filePath("brak.ged")));
        // The sizes have to agree before the loop uses the same index on both lists.
        ASSERT_EQ(gGedcom->Linie.size(), oczekiwane.size());
        for (qsizetype i = 0; i < oczekiwane.size(); ++i) {
            const LiniaPliku& l = gGedcom->Linie.at(i);
            EXPECT_EQ(l.Poziom, oczekiwane.at(i).Poziom) << i;
            EXPECT_EQ(l.PoziomKanoniczny, oczekiwane.at(i).PoziomKanoniczny) << i;
            EXPECT_EQ(l.Znacznik.toString(), oczekiwane.at(i).Znacznik) << i;
            EXPECT_EQ(l.Wartosc.toString(), oczekiwane.at(i).Wartosc) << i;
        }
    }
}

TEST_F(GedcomWczytywanieTest, ZnacznikAgelongTree) {
    // The name counts only in this exact spelling, while the level does not matter: 1 and 3 both
    // set the flag.
    for (const auto& [linia, oczekiwany] :
         {std::pair{"1 SOUR AgelongTree", true}, std::pair{"1 SOUR AGELONGTREE", false},
          std::pair{"3 SOUR AgelongTree", true}}) {
        StanRozbioru stan;
        bool agelong = false;
        Gedcom::RozbierzLinie(QString::fromUtf8(linia), stan, agelong);
        EXPECT_EQ(agelong, oczekiwany) << linia;
    }
}

// The splitter's state belongs to the file: a look-ahead inside one record cannot change how a
// later line is read, and the next file starts afresh.
TEST_F(GedcomWczytywanieTest, KontynuacjaPrzedObjeNieRobiFantomowegoZdjecia) {
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture("mark_wrzucony.ged")));
    ASSERT_EQ(gBazaKW->Osoby.size(), 1);
    EXPECT_EQ(gBazaKW->Zdjecia.size(), 1);
    EXPECT_EQ(gBazaKW->Osoby.first().Zdjecia, QList<int>{2});
    // The one picture has number 2 and the counter stands there too; a phantom picture would add a
    // record and push the counter further.
    EXPECT_EQ(gBazaKW->LicznikId, 2);
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture("bez_naglowka.ged")));
    ASSERT_GE(gGedcom->Linie.size(), 1);
    // The first three bytes of "0 HEAD" are skipped. Had the state of the file before survived,
    // "EAD" would be a continuation with a tag and a level, not -1.
    EXPECT_EQ(gGedcom->Linie.first().Wartosc, QStringLiteral("EAD"));
    EXPECT_EQ(gGedcom->Linie.first().Poziom, -1);
}

TEST_F(GedcomWczytywanieTest, PlikKtoregoNieMoznaOdczytacNieJestWczytany) {
    ASSERT_TRUE(Wczytaj("0 @I1@ INDI\n1 NAME Jan /Stary/\n0 TRLR\n"));
    // Remembered because a failed read empties the persons in both globals but keeps the lines of
    // the last file read.
    const auto linie = gGedcom->Linie.size();
    EXPECT_FALSE(gBazaKW->WczytajBazeZGedcom(m_katalog.filePath("brak.ged")));
    EXPECT_TRUE(gBazaKW->Blad.contains(QStringLiteral("brak.ged")));
    EXPECT_TRUE(gBazaKW->Osoby.isEmpty());
    EXPECT_TRUE(gGedcom->Osoby.isEmpty());
    EXPECT_EQ(gGedcom->Linie.size(), linie);
    EXPECT_FALSE(gBazaKW->WczytajBazeZGedcom(m_katalog.path())); // a folder
    // A file that cannot be read is reported through Blad and the return value, not through a
    // message to the user.
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
}

} // namespace
