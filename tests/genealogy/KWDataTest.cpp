#include "genealogy/KWBaza.h"
#include "genealogy/KWData.h"

#include <gtest/gtest.h>

namespace {

class KWDataTest : public ::testing::Test {
protected:
    void SetUp() override { ResetujGenealogie(); }
    void TearDown() override { ResetujGenealogie(); }
};

const QString NBSP = QStringLiteral("\u00A0");

struct PrzypadekTekstu {
    const char* tekst;
    char rodzaj;
    int d1, m1, r1;
    int d2, m2, r2;
    const char* pelny;  // with the year suffix off
    const char* rokowy; // year-only
    double klucz;
};

TEST_F(KWDataTest, ZTekstuCzytaRodzajCzesciTekstyIKlucz) {
    const PrzypadekTekstu przypadki[] = {
        {"", '1', 0, 0, 0, 0, 0, 0, "", "", -2},
        {"przed 1900", '2', 0, 0, 1900, 0, 0, 0, "przed 1900", "przed 1900", 835998},
        {"około 05-1900", '7', 0, 5, 1900, 0, 0, 0, "około 05-1900", "około 1900",
         1900 * 440 + 5 * 32},
        {"1900 - 1910", '4', 0, 0, 1900, 0, 0, 1910, "od 1900 do 1910", "od 1900",
         1900 * 440 + 416},
        {"do około 1900", '5', 0, 0, 0, 0, 0, 0, "do", "", -2},
        {"dookoło 1900", '9', 0, 0, 1900, 0, 0, 0, "do około 1900", "do około 1900",
         1900 * 440 + 416},
        {"Przed 1900", '1', 0, 0, 1900, 0, 0, 0, "1900", "1900", 1900 * 440 - 1},
        {"31-02-1900", '1', 0, 0, 0, 0, 0, 0, "", "", -2},
        {"05-05-1900", '1', 5, 5, 1900, 0, 0, 0, "05-maj-1900", "1900", 1900 * 440 + 5 * 32 + 5},
        {"po 1900", '3', 0, 0, 1900, 0, 0, 0, "po 1900", "po 1900", 1900 * 440 + 417},
        {"od 1900 - do 1910", '4', 0, 0, 0, 0, 0, 0, "od", "", -2},
        {"przed 966", '2', 0, 0, 0, 0, 0, 0, "przed", "", -2},
        {"przed 0966", '2', 0, 0, 966, 0, 0, 0, "przed 966", "przed 966", 966 * 440 - 2},
        {"01-01-1900 - 31-12-1910", '4', 1, 1, 1900, 31, 12, 1910,
         "od 01-sty-1900 do 31-gru-1910", "od 1900", 1900 * 440 + 32 + 1},
        {"? 1900", 'A', 0, 0, 1900, 0, 0, 0, "? 1900", "? 1900", 1900 * 440 + 416},
        {"abc", '1', 0, 0, 0, 0, 0, 0, "", "", -2},
    };
    SufiksRoku = false;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        KWData d;
        EXPECT_TRUE(d.ZTekstu(QString::fromUtf8(p.tekst)));
        EXPECT_EQ(d.Rodzaj, p.rodzaj);
        EXPECT_EQ(d.Pierwsza.Dzien, p.d1);
        EXPECT_EQ(d.Pierwsza.Miesiac, p.m1);
        EXPECT_EQ(d.Pierwsza.Rok, p.r1);
        EXPECT_EQ(d.Druga.Dzien, p.d2);
        EXPECT_EQ(d.Druga.Miesiac, p.m2);
        EXPECT_EQ(d.Druga.Rok, p.r2);
        EXPECT_EQ(d.Tekst(false, true), QString::fromUtf8(p.pelny));
        EXPECT_EQ(d.Tekst(true, true), QString::fromUtf8(p.rokowy));
        EXPECT_EQ(d.KluczSortowania(), p.klucz);
    }
}

} // namespace
