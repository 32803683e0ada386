/*
 * Checks how PrzeliczKwoty turns an entry's texts for quantity, purchase, valuation and sale into
 * amounts, and how currency numbers map to names and rates. Rates are global texts such as
 * gWalutaEUR, so a test sets them before the amounts are computed. The last test changes several
 * globals and checks that ResetujZmienneGlobalne puts them back.
 */
#include "TestModelu.h"

// Adds the type "MON", so that the tests can create entries of it.
class Kwoty : public TestModelu {
protected:
    void SetUp() override {
        TestModelu::SetUp();
        DodajZbior(QStringLiteral("MON"));
    }
};

TEST_F(Kwoty, TheMoneyOfAnEntry) {
    // Amounts are the whole quantity times the price times the rate: "3 szt." at "12 1/2" gives 3
    // * 12.5 = 37.5, and 100 at "17/4" gives 425. "2,5" counts as 2 pieces, and an unreadable rate
    // counts as 1.
    struct {
        const char* ilosc;
        const char* zakup;
        int walutaZakupu;
        const char* wycena;
        const char* sprzedaz;
        const char* kursEUR;
        int iloscSztuk;
        // The current value is the valuation if that is above zero, otherwise the purchase, and 0
        // once there is a sale. Profit exists only with a sale: 25 - 10 = 15.
        double kwotaZakupu, kwotaWyceny, kwotaSprzedazy, wartoscBiezaca, zysk;
    } const przypadki[] = {
        // no quantity: nothing counts
        {"", "10", 0, "15", "25", "", 0, 0, 0, 0, 0, 0},
        {"2", "10", 0, "", "", "", 2, 20, 0, 0, 20, 0},
        {"2", "10", 0, "0", "", "", 2, 20, 0, 0, 20, 0},
        {"2", "10", 0, "15", "", "", 2, 20, 30, 0, 30, 0},
        {"1", "10", 0, "", "25", "", 1, 10, 0, 25, 0, 15},
        {"1", "10", 0, "", "5", "", 1, 10, 0, 5, 0, -5},
        {"1", "100", 2, "", "", "4,25", 1, 425, 0, 0, 425, 0},
        {"1", "100", 2, "", "", "abc", 1, 100, 0, 0, 100, 0},
        {"1", "100", 2, "", "", "17/4", 1, 425, 0, 0, 425, 0},
        {"1", "10", 0, "-5", "", "", 1, 10, -5, 0, 10, 0}, // negative valuation: purchase
        {"3 szt.", "12 1/2", 0, "", "", "", 3, 37.5, 0, 0, 37.5, 0},
        {"2,5", "1", 0, "", "", "", 2, 2, 0, 0, 2, 0},
        {"szt", "10", 0, "", "", "", 0, 0, 0, 0, 0, 0},
        {"1", "nie wiem", 0, "", "", "", 1, 0, 0, 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        // Set before the amounts are computed; rows with currency 2 depend on it.
        gWalutaEUR = QString::fromUtf8(p.kursEUR);
        // A new entry for each row, so no value is left from the one before.
        TObiektPX* o = DodajObiekt(QStringLiteral("MON"));
        o->UstawWartosc(5, QString::fromUtf8(p.ilosc), true);
        o->UstawWartosc(31, QString::fromUtf8(p.zakup), true, p.walutaZakupu);
        o->UstawWartosc(21, QString::fromUtf8(p.wycena), true);
        o->UstawWartosc(41, QString::fromUtf8(p.sprzedaz), true);
        o->PrzeliczKwoty();
        const std::string opis = std::string(p.ilosc) + "|" + p.zakup + "|" + p.wycena + "|" +
                                 p.sprzedaz + "|" + p.kursEUR;
        EXPECT_EQ(o->IloscSztuk, p.iloscSztuk) << opis;
        EXPECT_DOUBLE_EQ(o->KwotaZakupu, p.kwotaZakupu) << opis;
        EXPECT_DOUBLE_EQ(o->KwotaWyceny, p.kwotaWyceny) << opis;
        EXPECT_DOUBLE_EQ(o->KwotaSprzedazy, p.kwotaSprzedazy) << opis;
        EXPECT_DOUBLE_EQ(o->WartoscBiezaca, p.wartoscBiezaca) << opis;
        EXPECT_DOUBLE_EQ(o->Zysk, p.zysk) << opis;
    }
}

TEST_F(Kwoty, PricesWithoutAValueCountZero) {
    TObiektPX* o = DodajObiekt(QStringLiteral("MON"));
    o->UstawWartosc(5, QStringLiteral("4"), true);
    o->PrzeliczKwoty();
    EXPECT_EQ(o->IloscSztuk, 4);
    // A missing price reads as 0, while the quantity of 4 is kept.
    EXPECT_EQ(o->CenaZakupu(), 0.0);
    EXPECT_EQ(o->WartoscBiezaca, 0.0);
    // A value computed earlier goes when the prices go.
    o->UstawWartosc(31, QStringLiteral("5"), true);
    o->PrzeliczKwoty();
    EXPECT_EQ(o->KwotaZakupu, 20.0);
    o->UsunWartosci();
    o->PrzeliczKwoty();
    // Was 4 * 5 = 20; with the values gone, the stored amount must be overwritten, not left as it
    // was.
    EXPECT_EQ(o->KwotaZakupu, 0.0);
}

TEST_F(Kwoty, AmountByExchangeRate) {
    gWalutaGBP = QStringLiteral("5,00");
    EXPECT_DOUBLE_EQ(KwotaWgKursu(QStringLiteral("10")), 10.0);
    EXPECT_DOUBLE_EQ(KwotaWgKursu(QStringLiteral("10"), 3), 50.0);
    EXPECT_DOUBLE_EQ(KwotaWgKursu(QStringLiteral("1 1/2"), 3), 7.5);
    EXPECT_DOUBLE_EQ(KwotaWgKursu(QStringLiteral("x"), 3), 0.0);
    // The fallback is returned as it is, not multiplied by the rate of 5.
    EXPECT_DOUBLE_EQ(KwotaWgKursu(QStringLiteral("x"), 3, -99999999), -99999999.0);
}

using Waluty = TestModelu;

TEST_F(Waluty, NamesAndRates) {
    gWaluta = QStringLiteral("PLN");
    EXPECT_EQ(NazwaWaluty(0), QStringLiteral("PLN"));
    EXPECT_EQ(NazwaWaluty(3), QStringLiteral("GBP"));
    EXPECT_EQ(NazwaWaluty(5), QStringLiteral("JPY"));
    // Numbers outside the list, on either side, give the base currency from gWaluta.
    EXPECT_EQ(NazwaWaluty(7), QStringLiteral("PLN"));
    EXPECT_EQ(NazwaWaluty(-1), QStringLiteral("PLN"));

    // An empty or unreadable rate counts as 1, so amounts stay unchanged, but a readable "0" stays
    // 0.
    struct {
        const char* kurs;
        double wartosc;
    } const kursy[] = {{"4,30", 4.3}, {"4.30", 4.3}, {"euro", 1.0}, {"", 1.0}, {"9/2", 4.5},
                       {"0", 0.0}};
    for (const auto& k : kursy) {
        gWalutaEUR = QString::fromUtf8(k.kurs);
        EXPECT_DOUBLE_EQ(KursWaluty(2), k.wartosc) << k.kurs;
    }
    gWalutaUSD = QStringLiteral("3,9");
    gWalutaCHF = QStringLiteral("4,5");
    gWalutaJPY = QStringLiteral("0,03");
    EXPECT_DOUBLE_EQ(KursWaluty(1), 3.9);
    EXPECT_DOUBLE_EQ(KursWaluty(4), 4.5);
    EXPECT_DOUBLE_EQ(KursWaluty(5), 0.03);
    // The base currency and an unknown number both have the rate 1.
    EXPECT_DOUBLE_EQ(KursWaluty(0), 1.0);
    EXPECT_DOUBLE_EQ(KursWaluty(6), 1.0);
}

TEST_F(Waluty, TheResetGivesTheStateBeforeStartUp) {
    // The values set here differ from those expected after the reset, so an untouched variable
    // fails the test.
    gWaluta = QStringLiteral("EUR");
    gProcentZysk = 3;
    gZdjeciaDwieKolumny = false;
    gMarginL = 15;
    gCSVEksportSeparator = 1;
    gFolderMultimedia = QStringLiteral("/tmp/x/");
    DodajZbior(QStringLiteral("MON"));
    DodajObiekt(QStringLiteral("MON"));
    EXPECT_EQ(SeparatorCSV(), QStringLiteral(","));
    ResetujZmienneGlobalne();
    EXPECT_EQ(gWaluta, QString());
    EXPECT_EQ(gProcentZysk, 10);
    EXPECT_TRUE(gZdjeciaDwieKolumny);
    EXPECT_EQ(gMarginL, 0);
    EXPECT_EQ(SeparatorCSV(), QStringLiteral(";"));
    EXPECT_EQ(gFolderMultimedia, QString());
    // One type is present after the reset, not none; the entries are gone and their numbering
    // starts again at 100001.
    EXPECT_EQ(gBaza->LiczbaModulow(), 1);
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 0);
    EXPECT_EQ(gBaza->Obiekty->NastepnyNumer(), 100001);
}
