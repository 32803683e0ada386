/*
 * Checks the status text that sums up the selected rows: their count, copies, purchase, sale,
 * value, profit, rate and price attributes. A case makes its types and entries, shows a type and
 * compares the whole label, so the order of the parts, the separators and the rounding are fixed
 * along with the figures. Rows are chosen by their position in the list. The text follows the
 * selection by itself; a case that removes an entry or holds updates back has to ask for a refresh
 * through the label's click handler.
 */
#include "OknoListy.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>

namespace {

// The status text of the selected rows. Types are made with only the attribute groups a case
// needs, so that each text holds exactly the parts the case is about.
class Sumy : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        gListViewAsKafelki = 0;
        // The rate is text with a decimal comma, like the amounts typed into entries. A price of
        // 10 in EUR therefore counts as 45,00 in the sums.
        gWalutaEUR = QStringLiteral("4,5");
    }

    // A type with the built-in attributes and the given groups (1 quantity, 2 valuation,
    // 3 purchase, 4 sale); countable unless said otherwise.
    KWModulItem* zbior(const QString& kod, std::initializer_list<int> grupy,
                       bool policzalny = true) {
        KWModulItem* m = dodajZbior(kod, false);
        for (int g : grupy)
            m->UstawGrupeAtrybutow(true, g);
        // With 2 the text has the copies part ("egz."), with 0 it has none, even when rows are
        // selected.
        m->Countable = policzalny ? 2 : 0;
        return m;
    }
    QString tekst() const { return okno->LabelSumator->text(); }
};

} // namespace

TEST_F(Sumy, NothingSelectedShowsTheCountAndTheCopiesOfACountableType) {
    zbior(QStringLiteral("MON"), {1});
    dodajObiekt(QStringLiteral("MON"), {{5, QStringLiteral("4")}});
    pokaz(QStringLiteral("MON"));
    // Showing a type leaves one row selected, so the selection has to be cleared to reach the
    // count of 0. The copies part stays, with 0, because the type is countable.
    zaznaczenie()->clearSelection();
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 0 (  egz.: 0 )"));
}

TEST_F(Sumy, NothingSelectedOfATypeWithoutCopiesAndPricesIsTheCountAlone) {
    zbior(QStringLiteral("PRZ"), {}, false);
    dodajObiekt(QStringLiteral("PRZ"));
    pokaz(QStringLiteral("PRZ"));
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 1"));
    zaznaczenie()->clearSelection();
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 0"));
}

TEST_F(Sumy, CopiesAndPurchaseOfTwoEntriesWithTheirPriceAttribute) {
    zbior(QStringLiteral("MON"), {1, 3});
    dodajObiekt(QStringLiteral("MON"), {{5, QStringLiteral("1")}, {31, QStringLiteral("4")}});
    dodajObiekt(QStringLiteral("MON"), {{5, QStringLiteral("2")}, {31, QStringLiteral("3")}});
    // This row stays outside the selection: its 5 copies at 100 would add 500 to the purchase if
    // unselected rows were summed too.
    dodajObiekt(QStringLiteral("MON"), {{5, QStringLiteral("5")}, {31, QStringLiteral("100")}});
    pokaz(QStringLiteral("MON"));
    // The purchase multiplies each price by its quantity, 1 * 4 + 2 * 3 = 10, while the price
    // attribute at the end adds the bare prices, 4 + 3 = 7.
    zaznacz({0, 1});
    // Without a valuation the current value is the purchase.
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 2 (  egz.: 3  |  kupno: 10,00  |  "
                                      "wartość: 10,00  |  stopa zysku: 0,0%  |  "
                                      "[Zakup] Cena: 7,00 )"));
}

TEST_F(Sumy, EveryPriceAttributeIsListedAtItsExchangeRateAlsoWhenNobodyHasIt) {
    KWModulItem* m = zbior(QStringLiteral("OBR"), {}, false);
    const int katalogowa =
        dodajAtrybut(m, QStringLiteral("Cena katalogowa"), QStringLiteral("PRICE"))->ID;
    TOpisAtr* aukcyjna = dodajAtrybut(m, QStringLiteral("Cena aukcyjna"), QStringLiteral("PRICE"));
    // The group's name goes in square brackets before the attribute's name; the other attribute is
    // given no group here and is listed without brackets.
    aukcyjna->Group = QStringLiteral("Rynek");
    TObiektPX* euro = dodajObiekt(QStringLiteral("OBR"));
    euro->UstawWartosc(katalogowa, QStringLiteral("10"), true, 2); // EUR at 4,5
    dodajObiekt(QStringLiteral("OBR"), {{katalogowa, QStringLiteral("2,5")}});
    dodajObiekt(QStringLiteral("OBR"), {{katalogowa, QStringLiteral("do uzgodnienia")}});
    pokaz(QStringLiteral("OBR"));
    zaznacz({0, 1, 2});
    // The first price is 10 * 4,5 = 45, the second adds 2,5, and the third is text without a
    // number and adds nothing, which makes 47,50. The type is not countable and has no purchase
    // group, so only price attributes appear.
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 3 (  Cena katalogowa: 47,50  |  "
                                      "[Rynek] Cena aukcyjna: 0,00 )"));
}

TEST_F(Sumy, AnEmptyQuantityCountsNoCopiesAndNoMoneyLeadingDigitsCount) {
    zbior(QStringLiteral("MON"), {1, 3});
    dodajObiekt(QStringLiteral("MON"), {{31, QStringLiteral("10")}});
    dodajObiekt(QStringLiteral("MON"), {{5, QStringLiteral("3 szt.")}, {31, QStringLiteral("2")}});
    pokaz(QStringLiteral("MON"));
    zaznacz({0, 1});
    // The empty quantity counts as 0 and "3 szt." as 3, so the purchase is 0 * 10 + 3 * 2 = 6. The
    // sum of the price attribute ignores quantities and keeps both prices, 10 + 2 = 12.
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 2 (  egz.: 3  |  kupno: 6,00  |  "
                                      "wartość: 6,00  |  stopa zysku: 0,0%  |  "
                                      "[Zakup] Cena: 12,00 )"));
}

TEST_F(Sumy, HugeQuantitiesAddUpBeyondTheRangeOfOneEntrysQuantity) {
    zbior(QStringLiteral("MON"), {1});
    // Each quantity stops at the largest whole number an entry holds; their total goes on.
    dodajObiekt(QStringLiteral("MON"), {{5, QStringLiteral("99999999999")}});
    dodajObiekt(QStringLiteral("MON"), {{5, QStringLiteral("99999999999")}});
    pokaz(QStringLiteral("MON"));
    zaznacz({0, 1});
    // Each quantity is held at 2147483647, and twice that is 4294967294. A total kept in a signed
    // 32-bit integer could not hold it.
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 2 (  egz.: 4294967294 )"));
}

TEST_F(Sumy, ALossIsNotShownButItsNegativeRateIs) {
    zbior(QStringLiteral("MON"), {1, 3, 4});
    dodajObiekt(
        QStringLiteral("MON"),
        {{5, QStringLiteral("1")}, {31, QStringLiteral("100")}, {41, QStringLiteral("40")}});
    dodajObiekt(
        QStringLiteral("MON"),
        {{5, QStringLiteral("2")}, {31, QStringLiteral("1000")}, {41, QStringLiteral("1600")}});
    pokaz(QStringLiteral("MON"));
    zaznacz({0});
    // One copy bought for 100 and sold for 40 gives (40 - 100) / 100 = -60%. The profit part is
    // left out for a loss, so the rate is the only sign of it. With a sale price the text shows
    // the sale in place of the current value.
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 1 (  egz.: 1  |  kupno: 100,00  |  "
                                      "sprzedaż: 40,00  |  stopa zysku: -60,0%  |  "
                                      "[Zakup] Cena: 100,00  |  [Sprzedaż] Cena: 40,00 )"));
    zaznacz({1});
    // Two copies give 2 * 1000 = 2000 bought and 2 * 1600 = 3200 sold. The profit is 1200, and
    // 1200 / 2000 is the 60% rate. The price attributes still show the price of a single copy.
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 1 (  egz.: 2  |  kupno: 2 000,00  |  "
                                      "sprzedaż: 3 200,00  |  zysk: 1 200,00  |  "
                                      "stopa zysku: 60,0%  |  [Zakup] Cena: 1 000,00  |  "
                                      "[Sprzedaż] Cena: 1 600,00 )"));
}

TEST_F(Sumy, WithAllShownOneRowBringsItsTypesPricesAndTwoTypesBringNone) {
    zbior(QStringLiteral("MON"), {1, 3});
    KWModulItem* obrazy = zbior(QStringLiteral("OBR"), {}, false);
    const int wycena = dodajAtrybut(obrazy, QStringLiteral("Wycena"), QStringLiteral("PRICE"))->ID;
    dodajObiekt(QStringLiteral("MON"), {{5, QStringLiteral("1")}, {31, QStringLiteral("5")}});
    dodajObiekt(QStringLiteral("OBR"), {{wycena, QStringLiteral("7")}});
    // The list now mixes both types, and the row selected on opening is the coin. The price
    // attributes come from the type of the selected entry, not from the type being shown.
    pokaz(QStringLiteral("ALL"));
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 1 (  egz.: 1  |  kupno: 5,00  |  "
                                      "wartość: 5,00  |  stopa zysku: 0,0%  |  "
                                      "[Zakup] Cena: 5,00 )"));
    zaznacz({1});
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 1 (  Wycena: 7,00 )"));
    zaznacz({0, 1});
    // The picture has neither copies nor a purchase, so the totals stay those of the coin. Prices
    // of the two types have no attribute in common to be listed under, and that part disappears.
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 2 (  egz.: 1  |  kupno: 5,00  |  "
                                      "wartość: 5,00  |  stopa zysku: 0,0% )"));
    zaznaczenie()->clearSelection();
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 0 (  egz.: 0 )"));
}

TEST_F(Sumy, ARowWhoseEntryIsGoneCountsButAddsNothing) {
    zbior(QStringLiteral("MON"), {1, 3});
    dodajObiekt(QStringLiteral("MON"), {{5, QStringLiteral("1")}, {31, QStringLiteral("5")}});
    TObiektPX* drugi =
        dodajObiekt(QStringLiteral("MON"), {{5, QStringLiteral("2")}, {31, QStringLiteral("5")}});
    pokaz(QStringLiteral("MON"));
    zaznacz({0, 1});
    // The entry goes while its row stays in the list and selected, so the sums meet a row without
    // an entry. It still counts among the 2 selected, but its 2 copies at 5 are missing from the
    // totals.
    gBaza->Obiekty->Usun(drugi);
    okno->LabelSumatorClick();
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 2 (  egz.: 1  |  kupno: 5,00  |  "
                                      "wartość: 5,00  |  stopa zysku: 0,0%  |  "
                                      "[Zakup] Cena: 5,00 )"));
}

TEST_F(Sumy, WhileTheListChangesInBulkTheTextWaits) {
    zbior(QStringLiteral("MON"), {1});
    dodajObiekt(QStringLiteral("MON"), {{5, QStringLiteral("2")}});
    dodajObiekt(QStringLiteral("MON"), {{5, QStringLiteral("3")}});
    pokaz(QStringLiteral("MON"));
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 1 (  egz.: 2 )"));
    // While this flag is set, a change of selection leaves the label alone. Clearing the flag does
    // not bring the text up to date, so the refresh has to be asked for afterwards.
    okno->ZmianaListy = true;
    zaznacz({0, 1});
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 1 (  egz.: 2 )"));
    okno->ZmianaListy = false;
    okno->LabelSumatorClick();
    EXPECT_EQ(tekst(), QStringLiteral(" Zaznaczonych: 2 (  egz.: 5 )"));
}

// Many price attributes in a narrow window wrap the sums onto several lines: the status strip
// grows to show every line rather than cut off the last ones.
TEST_F(Sumy, LongSumsInANarrowWindowKeepEveryLineVisible) {
    KWModulItem* m = zbior(QStringLiteral("OBR"), {1, 2, 3, 4});
    // Twelve price attributes, on top of those of the four groups, make the text far longer than
    // one line of the window.
    for (int i = 1; i <= 12; ++i)
        dodajAtrybut(m, QStringLiteral("Cena numer %1").arg(i), QStringLiteral("PRICE"));
    dodajObiekt(QStringLiteral("OBR"));
    pokaz(QStringLiteral("OBR"));
    pokazOkno({1, 600});
    zaznacz({0});
    // The new size and text reach the layout through events; without handling them and activating
    // the layout, the heights read below could be those from before the change.
    QCoreApplication::processEvents();
    okno->centralWidget()->layout()->activate();
    QLabel* sumy = okno->LabelSumator;
    // The height the wrapped text needs depends on the width the label really got, so it is asked
    // for that width and not for the one requested.
    const int potrzebna = sumy->heightForWidth(sumy->width());
    ASSERT_GT(potrzebna, 3 * sumy->fontMetrics().lineSpacing()); // the case wraps for real
    EXPECT_GE(sumy->height(), potrzebna);
    // A tall enough label could still reach past the window's lower edge, so its bottom is also
    // measured in window coordinates.
    EXPECT_LE(sumy->mapTo(okno.get(), QPoint(0, sumy->height())).y(), okno->height());
}
