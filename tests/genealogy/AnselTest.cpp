#include "genealogy/Ansel.h"

#include "PomocGedcom.h"

namespace {

struct ZnakAnsel {
    unsigned char bajt;
    char32_t znak;
};

// GEDCOM 5.5's ANSEL table, written out here from its names ("slash l - uppercase", ...) rather
// than taken from the reader's own table.
const ZnakAnsel kOdstepowe[] = {
    {0xA1, U'Ł'}, {0xA2, U'Ø'},      {0xA3, U'Đ'}, {0xA4, U'Þ'},      {0xA5, U'Æ'},
    {0xA6, U'Œ'}, {0xA7, U'\u02B9'}, {0xA8, U'·'}, {0xA9, U'♭'},      {0xAA, U'®'},
    {0xAB, U'±'}, {0xAC, U'Ơ'},      {0xAD, U'Ư'}, {0xAE, U'\u02BC'}, {0xB0, U'\u02BB'},
    {0xB1, U'ł'}, {0xB2, U'ø'},      {0xB3, U'đ'}, {0xB4, U'þ'},      {0xB5, U'æ'},
    {0xB6, U'œ'}, {0xB7, U'\u02BA'}, {0xB8, U'ı'}, {0xB9, U'£'},      {0xBA, U'ð'},
    {0xBC, U'ơ'}, {0xBD, U'ư'},      {0xBE, U'□'}, {0xBF, U'■'},      {0xC0, U'°'},
    {0xC1, U'ℓ'}, {0xC2, U'℗'},      {0xC3, U'©'}, {0xC4, U'♯'},      {0xC5, U'¿'},
    {0xC6, U'¡'}, {0xC7, U'ß'},      {0xC8, U'€'}, {0xCD, U'\u1D49'}, {0xCE, U'\u1D52'},
    {0xCF, U'ß'},
};

// The combining marks; each is tried before the letter "n", which the text then holds composed
// with it where Unicode has such a letter ("ń"), else followed by it.
const ZnakAnsel kLaczace[] = {
    {0xE0, U'\u0309'}, {0xE1, U'\u0300'}, {0xE2, U'\u0301'}, {0xE3, U'\u0302'}, {0xE4, U'\u0303'},
    {0xE5, U'\u0304'}, {0xE6, U'\u0306'}, {0xE7, U'\u0307'}, {0xE8, U'\u0308'}, {0xE9, U'\u030C'},
    {0xEA, U'\u030A'}, {0xEB, U'\uFE20'}, {0xEC, U'\uFE21'}, {0xED, U'\u0315'}, {0xEE, U'\u030B'},
    {0xEF, U'\u0310'}, {0xF0, U'\u0327'}, {0xF1, U'\u0328'}, {0xF2, U'\u0323'}, {0xF3, U'\u0324'},
    {0xF4, U'\u0325'}, {0xF5, U'\u0333'}, {0xF6, U'\u0332'}, {0xF7, U'\u0326'}, {0xF8, U'\u031C'},
    {0xF9, U'\u032E'}, {0xFA, U'\uFE22'}, {0xFB, U'\uFE23'}, {0xFE, U'\u0313'},
};

QString Tekst(std::u32string_view znaki) {
    return QString::fromUcs4(znaki.data(), static_cast<qsizetype>(znaki.size()));
}

QString Nfc(std::u32string_view znaki) {
    return Tekst(znaki).normalized(QString::NormalizationForm_C);
}

TEST(AnselTest, KazdyZnakTabeliGedcom) {
    for (const auto& [bajt, znak] : kOdstepowe) {
        SCOPED_TRACE(bajt);
        const char bajty[] = {'a', char(bajt), 'b'};
        EXPECT_EQ(AnselNaTekst(QByteArray(bajty, 3)), u'a' + Tekst({&znak, 1}) + u'b');
    }
    for (const auto& [bajt, znak] : kLaczace) {
        SCOPED_TRACE(bajt);
        // The mark stands before its letter in ANSEL and after it in the text.
        const char bajty[] = {char(bajt), 'n', 'x'};
        const char32_t oczekiwane[] = {U'n', znak, U'x'};
        EXPECT_EQ(AnselNaTekst(QByteArray(bajty, 3)), Nfc({oczekiwane, 3}));
    }

    struct Przypadek {
        const char* nazwa;
        QByteArray bajty;
        QString tekst;
    };
    const Przypadek przypadki[] = {
        {"ó złożone w jedną literę", "\xE2o", QStringLiteral("ó")},
        {"dwa znaki przed jedną literą",
         "Vi\xF2\xE3"
         "et",
         QStringLiteral("Việt")},
        {"znak przed literą spoza ASCII", "\xE2\xA2", QStringLiteral("Ǿ")},
        {"es zet GEDCOM", "Strau\xCF", QStringLiteral("Strauß")},
        // A mark whose letter never comes stands alone, on a blank.
        {"znak na końcu tekstu", "a\xE8", Tekst(U"a \u0308")},
        {"znak przed końcem linii", "a\xE8\r\nb", Tekst(U"a \u0308\r\nb")},
        {"wolne kody",
         "a\xAF\xBB\xC9\xD0\xFC\xFF"
         "b",
         QStringLiteral("ab")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(AnselNaTekst(p.bajty), p.tekst);
    }
}

using AnselPlikTest = GenealogiaTest;

TEST_F(AnselPlikTest, NazwiskoZEsZetWczytaneWCalosci) {
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Zapisz("0 HEAD\r\n1 CHAR ANSEL\r\n0 @I1@ INDI\r\n"
                                                   "1 NAME Johann /Strau\xCF/\r\n0 TRLR\r\n")));
    ASSERT_EQ(gBazaKW->Osoby.size(), 1);
    EXPECT_EQ(gBazaKW->Osoby[0].Nazwisko, QStringLiteral("Strauß"));
}

} // namespace
