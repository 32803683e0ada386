/*
 * Checks how KWData turns typed or stored dates into a kind code and two day-month-year parts,
 * then back into display text, a sort key and GEDCOM prefixes. Typed text enters through ZTekstu
 * and the stored form through ZZapisu, while Tekst and KluczSortowania read the fields these fill.
 * Most tests walk a table of rows and build a new KWData for each row. Display settings are shared
 * rather than held by a KWData, so they must be set before the text is read.
 */
#include "genealogy/KWData.h"

#include "PomocGedcom.h"

namespace {

using KWDataTest = GenealogiaTest;

struct PrzypadekTekstu {
    const char* tekst;
    char rodzaj;
    // Zero marks a part that is absent or was rejected, in both dates.
    int d1, m1, r1;
    int d2, m2, r2;
    const char* pelny;  // with the year suffix off
    const char* rokowy; // year-only
    double klucz;
};

// A qualifier survives even when the date after it is rejected: "do około 1900" gives '5', no year
// and the text "do". Qualifiers match by case, so "Przed 1900" is read as a plain year. The year
// needs four digits: "przed 966" loses it, "przed 0966" keeps 966. An impossible day such as 31-02
// clears the whole date.
TEST_F(KWDataTest, ZTekstuCzytaRodzajCzesciTekstyIKlucz) {
    // With a month or day known, the key is year * 440 + month * 32 + day of the first date, so
    // 05-05-1900 gives 836000 + 160 + 5 = 836165. A year alone takes an offset by kind: -2 for
    // '2', -1 for '1', 417 for '3' and 416 for the other kinds here. No year gives -2.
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
        {"odokoło 1900", '8', 0, 0, 1900, 0, 0, 0, "od około 1900", "od około 1900",
         1900 * 440 + 416},
        {"Przed 1900", '1', 0, 0, 1900, 0, 0, 0, "1900", "1900", 1900 * 440 - 1},
        {"31-02-1900", '1', 0, 0, 0, 0, 0, 0, "", "", -2},
        {"05-05-1900", '1', 5, 5, 1900, 0, 0, 0, "05-maj-1900", "1900", 1900 * 440 + 5 * 32 + 5},
        {"po 1900", '3', 0, 0, 1900, 0, 0, 0, "po 1900", "po 1900", 1900 * 440 + 417},
        {"od 1900 - do 1910", '4', 0, 0, 0, 0, 0, 0, "od", "", -2},
        {"przed 966", '2', 0, 0, 0, 0, 0, 0, "przed", "", -2},
        {"przed 0966", '2', 0, 0, 966, 0, 0, 0, "przed 966", "przed 966", 966 * 440 - 2},
        {"01-01-1900 - 31-12-1910", '4', 1, 1, 1900, 31, 12, 1910, "od 01-sty-1900 do 31-gru-1910",
         "od 1900", 1900 * 440 + 32 + 1},
        {"? 1900", 'A', 0, 0, 1900, 0, 0, 0, "? 1900", "? 1900", 1900 * 440 + 416},
        {"abc", '1', 0, 0, 0, 0, 0, 0, "", "", -2},
        {"13-1900", '1', 0, 0, 0, 0, 0, 0, "", "", -2},
        {"0000", '1', 0, 0, 0, 0, 0, 0, "", "", -2},
    };
    SufiksRoku = false;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        KWData d;
        // True is expected even for unreadable text such as "abc", so callers cannot use the
        // result to tell a parsed date from an empty one.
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

// ZTekstu fills the date but leaves Nieznana set, and that flag outranks the date in the text.
TEST_F(KWDataTest, ZTekstuNieZmieniaZnacznikaNieznanej) {
    KWData d;
    d.ZZapisu(QStringLiteral("#NN#"));
    d.ZTekstu(QStringLiteral("1900"));
    EXPECT_TRUE(d.Nieznana);
    EXPECT_EQ(d.Tekst(false, false), QStringLiteral("N.N."));
}

struct PrzypadekZapisu {
    const char* zapis;
    char rodzaj;
    bool nieznana;
    int d1, m1, r1;
    int d2, m2, r2;
    const char* pelny;
    double klucz;
};

TEST_F(KWDataTest, ZZapisuCzytaFormeZapisanaIWracaDoTekstu) {
    // A single date takes 10 characters: '#', the kind, then two digits each for day and month and
    // four for the year. A range takes 19, with a separator and a second date. Month 13 is kept
    // when the day is zero but rejected with a day, and year 9999 is read as 3000. An unknown date
    // has key -1, just above the -2 of an empty one.
    const PrzypadekZapisu przypadki[] = {
        {"#NN#", '1', true, 0, 0, 0, 0, 0, 0, "N.N.", -1},
        {"#200001900", '2', false, 0, 0, 1900, 0, 0, 0, "przed 1900", 1900 * 440 - 2},
        {"#401011900-31121910", '4', false, 1, 1, 1900, 31, 12, 1910,
         "od 01-sty-1900 do 31-gru-1910", 1900 * 440 + 33},
        {"#100009999", '1', false, 0, 0, 3000, 0, 0, 0, "3000", 3000 * 440 - 1},
        {"#101131900", '1', false, 0, 0, 0, 0, 0, 0, "", -2},
        {"#100131900", '1', false, 0, 13, 1900, 0, 0, 0, "13-1900", 1900 * 440 + 416},
        {"#1310021900", '1', false, 0, 0, 0, 0, 0, 0, "", -2}, // 11 characters: free text
        {"#X00001900", 'X', false, 0, 0, 1900, 0, 0, 0, "1900", 1900 * 440 + 416},
        {"#1xx001900", '1', false, 0, 0, 0, 0, 0, 0, "", -2},
        {"#101011900 31021910", '1', false, 1, 1, 1900, 0, 0, 0, "01-sty-1900", 1900 * 440 + 33},
        {"#800001900-00001910", '8', false, 0, 0, 1900, 0, 0, 1910, "od około 1900 do około 1910",
         1900 * 440 + 416},
        {"#000001900-00001910", '0', false, 0, 0, 1900, 0, 0, 1910, "od około 1900 do 1910",
         1900 * 440 + 416},
        {"#600051900", '6', false, 0, 5, 1900, 0, 0, 0, "około 05-1900", 1900 * 440 + 160},
        {"#115001900", '1', false, 15, 0, 1900, 0, 0, 0, "1900", 1900 * 440 + 15},
        {"przed 1900", '2', false, 0, 0, 1900, 0, 0, 0, "przed 1900", 1900 * 440 - 2},
    };
    SufiksRoku = false;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zapis);
        // A new object per row keeps fields left over from the previous row out of the result.
        KWData d;
        d.ZZapisu(QString::fromUtf8(p.zapis));
        EXPECT_EQ(d.Rodzaj, p.rodzaj);
        EXPECT_EQ(d.Nieznana, p.nieznana);
        EXPECT_EQ(d.Pierwsza.Dzien, p.d1);
        EXPECT_EQ(d.Pierwsza.Miesiac, p.m1);
        EXPECT_EQ(d.Pierwsza.Rok, p.r1);
        EXPECT_EQ(d.Druga.Dzien, p.d2);
        EXPECT_EQ(d.Druga.Miesiac, p.m2);
        EXPECT_EQ(d.Druga.Rok, p.r2);
        EXPECT_EQ(d.Tekst(false, true), QString::fromUtf8(p.pelny));
        EXPECT_EQ(d.KluczSortowania(), p.klucz);
    }
}

TEST_F(KWDataTest, KluczUkladaDatyRokuWPorzadkuKwalifikatorow) {
    // Offsets from 1900 * 440 run -2, -1, 33, 415, 416, 417, then 473 for the first day of 1901.
    // The last day of a year reaches 12 * 32 + 31 = 415, so 416 and 417 sort after every full
    // date, and a step of 440 still leaves room before the next year.
    const char* const poKolei[] = {"#200001900", "#100001900", "#101011900", "#131121900",
                                   "#700001900", "#300001900", "#101011901"};
    double poprzedni = -10;
    for (const char* zapis : poKolei) {
        SCOPED_TRACE(zapis);
        KWData d;
        d.ZZapisu(QString::fromUtf8(zapis));
        // Strictly greater, so two kinds sharing a key would fail too.
        EXPECT_GT(d.KluczSortowania(), poprzedni);
        poprzedni = d.KluczSortowania();
    }
}

// One row per display setting: what the date of the row shows with the setting changed.
TEST_F(KWDataTest, UstawieniaWyswietlaniaSaHonorowane) {
    struct Wiersz {
        const char* nazwa;
        std::function<void()> ustaw;
        const char* zapis;
        bool tylkoRok;
        const char* tekst;
    };
    // The year suffix follows a non-breaking space and appears only in the rows where the language
    // is unchanged.
    const Wiersz wiersze[] = {
        {"początkowe z sufiksem", [] {}, "#201051900", false, "przed 01-maj-1900\u00A0r."},
        {"sufiks wyłączony", [] { SufiksRoku = false; }, "#200051900", false, "przed 05-1900"},
        {"sufiks przy roku", [] {}, "#400001900-00001910", false,
         "od 1900\u00A0r. do 1910\u00A0r."},
        {"format daty", [] { FormatDaty = QStringLiteral("yyyy.MM.dd"); }, "#101051900", false,
         "1900.05.01\u00A0r."},
        {"miesiąc słownie", [] { RodzajFormatuDaty = 3; }, "#100051900", false, "maj 1900\u00A0r."},
        {"ukośnik", [] { RodzajFormatuDaty = 2; }, "#100051900-00061910", false,
         "05/1900\u00A0r.06/1910\u00A0r."}, // no range word for an exact date
        {"kropka", [] { RodzajFormatuDaty = 9; }, "#100051900", false, "05.1900\u00A0r."},
        {"angielski", [] { JezykDat = QStringLiteral("EN"); }, "#400001900-00001910", false,
         "from 1900 to 1910"},
        {"inny język", [] { JezykDat = QStringLiteral("DE"); }, "#300001900-00001910", false,
         "after 19001910"},
        {"symbole", [] { TrybSymboli = true; }, "#200001900", true, "\u02C2 1900\u00A0r."},
        {"zwykłe symbole",
         [] {
             TrybSymboli = true;
             // Selects the plain sign; with only TrybSymboli on, the "symbole" row expects U+02C2.
             ZwykleSymbole = true;
         },
         "#300001900", true, "> 1900\u00A0r."},
        {"symbol około", [] { TrybSymboli = true; }, "#800001900-00001910", false,
         "od ~ 1900\u00A0r. do ~ 1910\u00A0r."},
        {"symbole po angielsku",
         [] {
             TrybSymboli = true;
             JezykDat = QStringLiteral("EN");
         },
         "#700001900", true, "~ 1900"},
    };
    for (const Wiersz& w : wiersze) {
        SCOPED_TRACE(w.nazwa);
        // Must run before the row's setter, otherwise settings from earlier rows would pile up. It
        // also leaves the suffix on, which the first row relies on.
        ResetujUstawieniaDat();
        w.ustaw();
        KWData d;
        d.ZZapisu(QString::fromUtf8(w.zapis));
        EXPECT_EQ(d.Tekst(w.tylkoRok, true), QString::fromUtf8(w.tekst));
    }
}

TEST_F(KWDataTest, PrefiksyGedcomNieZaleazaOdSymboli) {
    // Symbols are on so that a prefix leaking from display mode would show up instead of the
    // GEDCOM word.
    TrybSymboli = true;
    // Kinds '7' and 'A' share ABT, and '8' and '9' give only FROM and TO, without the "około" seen
    // in display text.
    const std::pair<char, const char*> wiersze[] = {{'2', "BEF"}, {'3', "AFT"},  {'7', "ABT"},
                                                    {'A', "ABT"}, {'8', "FROM"}, {'9', "TO"},
                                                    {'1', ""}};
    for (const auto& [rodzaj, slowo] : wiersze) {
        KWData d;
        // The prefix depends on the kind alone here, so no date is loaded.
        d.Rodzaj = rodzaj;
        EXPECT_EQ(PrefiksKwalifikatora(d, false, true), QString::fromUtf8(slowo)) << rodzaj;
    }
}

} // namespace
