/*
 * Pins the report's text and paragraph style tables row by row, together with the lookup by index
 * and the substitute fonts. Styles are found by their position, so the order of the rows is
 * checked as strictly as their values: inserting a row in the middle would shift the styles after
 * it. An index outside a table has to give style zero.
 */
#include "reports/StyleRaportu.h"

#include <gtest/gtest.h>

TEST(StyleRaportu, StyleTekstuWedlugIndeksu) {
    struct Oczekiwany {
        const char* nazwa;
        const char* czcionka;
        int punkty;
        // Compared with pogrubiony, kursywa and podkreslony. In the loop below, o.i is the italic
        // flag while the plain i is the row index.
        bool b, i, u;
        QColor kolor;
    };
    // The row number is the style index, from 0 to 12. An empty colour is a default QColor, which
    // is invalid and differs from explicit black, so a style changed to QColor(0, 0, 0) would
    // fail.
    const std::vector<Oczekiwany> oczekiwane = {
        {"Normal text", "Tahoma", 10, false, false, false, {}},
        {"Nazwa", "Tahoma", 10, true, false, false, {}},
        {"naglowek", "Tahoma", 11, true, false, true, {}},
        {"stopka", "Tahoma", 8, false, false, false, {}},
        {"naglowek_bold", "Tahoma", 11, true, false, false, {}},
        {"Heading", "Arial", 10, true, false, false, QColor(0, 0, 255)},
        {"Subheading", "Arial", 10, true, false, false, QColor(0, 0, 128)},
        {"Keywords", "Arial", 10, false, true, false, QColor(128, 0, 0)},
        {"Jump 1", "Arial", 10, false, false, true, QColor(0, 128, 0)},
        {"Jump 2", "Arial", 10, false, false, true, QColor(0, 128, 0)},
        {"NormalBold", "Tahoma", 10, true, false, false, {}},
        {"RaportTwoColLabel", "Tahoma", 9, true, false, false, {}},
        {"RaportTwoColValue", "Tahoma", 9, false, false, false, {}},
    };
    const auto& style = StyleTekstuRaportu();
    // Stops the test on a size mismatch, because the loop reads both tables with the same index.
    ASSERT_EQ(style.size(), oczekiwane.size());
    for (size_t i = 0; i < style.size(); ++i) {
        SCOPED_TRACE(i);
        const Oczekiwany& o = oczekiwane[i];
        EXPECT_EQ(style[i].nazwa, QString::fromUtf8(o.nazwa));
        EXPECT_EQ(style[i].czcionka, QString::fromUtf8(o.czcionka));
        EXPECT_EQ(style[i].punkty, o.punkty);
        EXPECT_EQ(style[i].pogrubiony, o.b);
        EXPECT_EQ(style[i].kursywa, o.i);
        EXPECT_EQ(style[i].podkreslony, o.u);
        EXPECT_EQ(style[i].kolor, o.kolor);
    }
}

TEST(StyleRaportu, StyleAkapitowWedlugIndeksu) {
    struct Oczekiwany {
        const char* nazwa;
        Qt::Alignment wyrownanie;
        // Left indent, then the spacing before and after the paragraph.
        int wciecie, przed, po;
        bool ramka, zNastepnym;
    };
    // Fifteen rows, indexes 0 to 14. Only "Stopka" has the top border and only
    // "LEFT_SHOW_ATR_NAME" has zNastepnym set, so a flag moved to a neighbouring row is noticed.
    const std::vector<Oczekiwany> oczekiwane = {
        {"Paragraph Style", Qt::AlignLeft, 0, 0, 0, false, false},
        {"Centered", Qt::AlignHCenter, 0, 0, 0, false, false},
        {"Left", Qt::AlignLeft, 0, 4, 0, false, false},
        {"Right", Qt::AlignRight, 0, 4, 0, false, false},
        {"Srodek", Qt::AlignJustify, 10, 10, 0, false, false},
        {"Stopka", Qt::AlignLeft, 0, 20, 0, true, false},
        {"LEFT_NAGLOWEK", Qt::AlignLeft, 0, 10, 3, false, false},
        {"LEFT BEZ OBNIZENIA", Qt::AlignLeft, 0, 0, 0, false, false},
        {"RIGHT_BEZOBNIZENIA", Qt::AlignRight, 0, 0, 0, false, false},
        {"LEFT_OBNIZENIE_TYTUL", Qt::AlignLeft, 0, 20, 10, false, false},
        {"LEFT_PRZESUNIECIE", Qt::AlignLeft, 50, 0, 0, false, false},
        {"LEFT_SHOW_ATR_MEMO", Qt::AlignLeft, 25, 3, 3, false, false},
        {"LEFT_SHOW_ATR_NAME", Qt::AlignLeft, 0, 7, 5, false, true},
        {"TableLeft", Qt::AlignLeft, 0, 0, 0, false, false},
        {"TableRight", Qt::AlignRight, 0, 0, 0, false, false},
    };
    const auto& style = StyleAkapitowRaportu();
    ASSERT_EQ(style.size(), oczekiwane.size());
    for (size_t i = 0; i < style.size(); ++i) {
        SCOPED_TRACE(i);
        const Oczekiwany& o = oczekiwane[i];
        EXPECT_EQ(style[i].nazwa, QString::fromUtf8(o.nazwa));
        EXPECT_EQ(style[i].wyrownanie, o.wyrownanie);
        EXPECT_EQ(style[i].wciecieLewe, o.wciecie);
        EXPECT_EQ(style[i].odstepPrzed, o.przed);
        EXPECT_EQ(style[i].odstepPo, o.po);
        EXPECT_EQ(style[i].ramkaGorna, o.ramka);
        EXPECT_EQ(style[i].zNastepnym, o.zNastepnym);
    }
    // The border offset has no column in the table above, so it is checked separately for the
    // footer style.
    EXPECT_EQ(style[AkapitStopka].odsuniecieRamki, 3);
}

TEST(StyleRaportu, IndeksPozaZakresemToStylZero) {
    // The text table has 13 rows, so 13 is the first index past its end; -1 covers the other side.
    // Both must fall back to row 0 instead of reading outside the table.
    EXPECT_EQ(StylTekstuWg(13).nazwa, QStringLiteral("Normal text"));
    EXPECT_EQ(StylTekstuWg(-1).nazwa, QStringLiteral("Normal text"));
    EXPECT_EQ(StylAkapituWg(99).nazwa, QStringLiteral("Paragraph Style"));
}

// Tahoma and Arial share one substitute, while SimSun gets a font of its own that covers Chinese
// characters.
TEST(StyleRaportu, CzcionkiZastepcze) {
    EXPECT_EQ(CzcionkaZastepcza(QStringLiteral("Tahoma")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(CzcionkaZastepcza(QStringLiteral("Arial")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(CzcionkaZastepcza(QStringLiteral("SimSun")), QStringLiteral("WenQuanYi Zen Hei"));
}
