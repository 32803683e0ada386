#include "mainwindow/ModelListyObiektow.h"

#include "mainwindow/DelegatKafelka.h"
#include "model/Baza.h"
#include "model/Filtr.h"
#include "model/ObStat.h"
#include "model/OpisAtr.h"
#include "model/Zmienneglobalne.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QIcon>
#include <QItemSelectionModel>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A type of coins with a text, a whole number and a yes/no attribute, three entries of it and
// one book, shown as the type "MON" in columns hidden, LP, name, country, year, proof.
class ModelListy : public ::testing::Test {
protected:
    void SetUp() override {
        ResetujZmienneGlobalne();
        auto m = std::make_unique<KWModulItem>(QStringLiteral("Monety"), QStringLiteral("Moneta"),
                                               QStringLiteral("MON"));
        m->DodajAtrybutySystemowe(true);
        monety = gBaza->DodajModul(std::move(m));
        kraj = dodajAtrybut(QStringLiteral("Kraj"), QStringLiteral("TEXT"));
        rok = dodajAtrybut(QStringLiteral("Rok"), QStringLiteral("LN"));
        proba = dodajAtrybut(QStringLiteral("Lustrzanka"), QStringLiteral("TN"));
        auto k = std::make_unique<KWModulItem>(QStringLiteral("Książki"), QStringLiteral("Książka"),
                                               QStringLiteral("KS"));
        k->DodajAtrybutySystemowe(false);
        gBaza->DodajModul(std::move(k));

        dodaj(QStringLiteral("MON"), QStringLiteral("Dukat"), QStringLiteral("Polska"),
              QStringLiteral("1600"), QStringLiteral("Y"));
        dodaj(QStringLiteral("KS"), QStringLiteral("Lalka"), {}, {}, {});
        dodaj(QStringLiteral("MON"), QStringLiteral("Talar"), QStringLiteral("Prusy"),
              QStringLiteral("1750"), {});
        dodaj(QStringLiteral("MON"), QStringLiteral("Grosz"), {}, QStringLiteral("1923"),
              QStringLiteral("N"));
        gBaza->Obiekty->ZnajdzObiekt(100001)->UstawWartosc(12, QStringLiteral("Y"), true);
        gBaza->KodZbioru = QStringLiteral("MON");

        model = std::make_unique<ModelListyObiektow>();
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        model->UstawKolumny(QStringLiteral("MON"),
                            {{-1, {}, 0, Qt::AlignLeft | Qt::AlignVCenter},
                             {-1, QStringLiteral("LP"), 50, Qt::AlignRight | Qt::AlignVCenter},
                             {1, QStringLiteral("Nazwa"), 200, WyrownanieKodu(1)},
                             {kraj, QStringLiteral("Kraj"), 100, WyrownanieKodu(1)},
                             {rok, QStringLiteral("Rok"), 80, WyrownanieKodu(3)},
                             {proba, QStringLiteral("Lustrzanka"), 80, WyrownanieKodu(2)}});
        model->Odswiez();
    }
    void TearDown() override {
        tester.reset();
        model.reset();
        ResetujZmienneGlobalne();
    }

    int dodajAtrybut(const QString& nazwa, const QString& typ) {
        auto opis = std::make_unique<TOpisAtr>(-1, nazwa, 100);
        opis->Type = typ;
        opis->DomyslneWyrownanie();
        const TOpisAtr* o = opis.get();
        monety->DodajAtrybut(std::move(opis));
        return o->ID;
    }
    void dodaj(const QString& kod, const QString& nazwa, const QString& k, const QString& r,
               const QString& p) {
        auto o = std::make_unique<TObiektPX>(gBaza->Obiekty.get());
        o->UstawNumer(gBaza->Obiekty->NastepnyNumer(), true);
        o->KOD = kod;
        o->UstawWartosc(1, nazwa, true);
        for (const auto& [numer, tekst] : {std::pair{kraj, k}, {rok, r}, {proba, p}})
            if (!tekst.isEmpty())
                o->UstawWartosc(numer, tekst, true);
        gBaza->Obiekty->Dodaj(std::move(o));
    }
    QVariant dane(int wiersz, int kolumna, int rola = Qt::DisplayRole) const {
        return model->index(wiersz, kolumna).data(rola);
    }

    KWModulItem* monety = nullptr;
    int kraj = -1;
    int rok = -1;
    int proba = -1;
    std::unique_ptr<ModelListyObiektow> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

TEST_F(ModelListy, RowsAreTheVisibleEntriesOfTheTypeShownWithTheirTexts) {
    ASSERT_EQ(model->rowCount(), 3);
    ASSERT_EQ(model->columnCount(), 6);
    // The hidden column holds the caption; "LP" counts the rows; the rest are display texts.
    const QStringList oczekiwane[] = {
        {"Dukat", "1", "Dukat", "Polska", "1 600", "tak"},
        {"Talar", "2", "Talar", "Prusy", "1 750", ""},
        {"Grosz", "3", "Grosz", "", "1 923", "nie"},
    };
    for (int w = 0; w < 3; ++w)
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(dane(w, k).toString(), oczekiwane[w].at(k)) << w << "," << k;
    EXPECT_EQ(dane(0, 0, ModelListyObiektow::RolaNumeru).toInt(), 100001);
    EXPECT_EQ(dane(1, 3, ModelListyObiektow::RolaNumeru).toInt(), 100003);
    EXPECT_EQ(model->NumerWiersza(2), 100004);
    EXPECT_EQ(model->NumerWiersza(3), -1);
}

TEST_F(ModelListy, AlignmentBackgroundAndBoldFollowTheRowAndTheColumn) {
    const Qt::Alignment wyrownanie[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft,
                                        Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    for (int k = 0; k < 6; ++k) {
        const auto a = dane(1, k, Qt::TextAlignmentRole).value<Qt::Alignment>();
        EXPECT_EQ(a & Qt::AlignHorizontal_Mask, wyrownanie[k]) << k;
        EXPECT_TRUE(a & Qt::AlignVCenter) << k;
    }
    // 0x00E1FFFF and 0x00FDFFFF with red in the low byte.
    EXPECT_EQ(dane(0, 2, Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0xFF, 0xE1));
    EXPECT_EQ(dane(1, 2, Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0xFF, 0xFD));
    EXPECT_EQ(dane(2, 2, Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0xFF, 0xE1));

    QFont czcionka(QStringLiteral("DejaVu Sans"));
    czcionka.setPixelSize(15);
    model->UstawCzcionke(czcionka);
    const QFont wyrozniony = dane(0, 3, Qt::FontRole).value<QFont>();
    EXPECT_TRUE(wyrozniony.bold());
    EXPECT_EQ(wyrozniony.pixelSize(), 15);
    EXPECT_FALSE(dane(1, 3, Qt::FontRole).isValid());
    EXPECT_FALSE(dane(2, 3, Qt::FontRole).isValid()); // "N" is not highlighted
}

TEST_F(ModelListy, TheCountHoldsUntilTheRefillAndAVanishedEntryHasNoTexts) {
    gBaza->Obiekty->Obiekt(0, true)->UstawWidoczny(false);
    EXPECT_EQ(model->rowCount(), 3); // the views keep their rows until the refill
    EXPECT_FALSE(dane(2, 2).isValid());
    EXPECT_FALSE(dane(2, 1).isValid());
    EXPECT_FALSE(dane(2, 0, ModelListyObiektow::RolaNumeru).isValid());
    model->Odswiez();
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(dane(0, 2).toString(), QStringLiteral("Talar"));

    gBaza->KodZbioru = QStringLiteral("ALL");
    model->Odswiez();
    EXPECT_EQ(model->rowCount(), 3); // the book, the thaler and the penny
    EXPECT_EQ(dane(0, 2).toString(), QStringLiteral("Lalka"));
}

TEST_F(ModelListy, HeadersCarryTheCaptionsAndTheArrowsOfTheSortKeys) {
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Kraj"));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QString());
    KryteriaSortowania& k = gBaza->Obiekty->Sortowanie;
    k.Atrybut1 = rok;
    k.Kierunek1 = 1;
    k.Atrybut2 = -1;
    k.Atrybut3 = kraj;
    k.Kierunek3 = 0;
    const auto ikona = [&](int kolumna) {
        return model->headerData(kolumna, Qt::Horizontal, Qt::DecorationRole);
    };
    EXPECT_FALSE(ikona(0).isValid());
    EXPECT_FALSE(ikona(1).isValid()); // "LP" never has one
    EXPECT_FALSE(ikona(2).isValid());
    ASSERT_TRUE(ikona(3).canConvert<QIcon>());
    ASSERT_TRUE(ikona(4).canConvert<QIcon>());
    const QImage rosnaco = ikona(3).value<QIcon>().pixmap(12, 12).toImage();
    const QImage malejaco = ikona(4).value<QIcon>().pixmap(12, 12).toImage();
    EXPECT_FALSE(rosnaco.isNull());
    EXPECT_NE(rosnaco, malejaco);
}

TEST(IkonaSortowania, TheFirstKeyThatSortsByTheAttributeGivesItsDirection) {
    KryteriaSortowania k;
    k.Atrybut1 = 5;
    k.Kierunek1 = 0;
    k.Atrybut2 = 7;
    k.Kierunek2 = 1;
    k.Atrybut3 = 5; // a repeated attribute shows its first key
    k.Kierunek3 = 1;
    struct {
        int atrybut;
        int obraz;
    } const przypadki[] = {{5, 14}, {7, 15}, {9, -1}, {-1, -1}};
    for (const auto& p : przypadki)
        EXPECT_EQ(IkonaSortowania(k, p.atrybut), p.obraz) << p.atrybut;
    k.Atrybut1 = 1;
    k.Atrybut2 = 2;
    k.Atrybut3 = 9;
    k.Kierunek3 = 2; // any direction but 0 is descending
    EXPECT_EQ(IkonaSortowania(k, 9), 15);
}

TEST(KodWyrownania, OnlyTheExactCodesAlignRightOrCentre) {
    struct {
        const char* kod;
        int wynik;
        Qt::Alignment poziomo;
    } const przypadki[] = {{"R", 3, Qt::AlignRight}, {"C", 2, Qt::AlignHCenter},
                           {"L", 1, Qt::AlignLeft},  {"", 1, Qt::AlignLeft},
                           {"r", 1, Qt::AlignLeft},  {"RC", 1, Qt::AlignLeft}};
    for (const auto& p : przypadki) {
        TOpisAtr opis;
        opis.Align = QLatin1String(p.kod);
        EXPECT_EQ(KodWyrownania(opis), p.wynik) << p.kod;
        EXPECT_EQ(WyrownanieKodu(KodWyrownania(opis)) & Qt::AlignHorizontal_Mask, p.poziomo);
    }
}

TEST(OdstepyKafelkow, TheLeftOverWidthIsSpreadOverTheTilesOfARow) {
    struct {
        int szerokosc;
        int cx;
    } const przypadki[] = {
        {640, 203},  // u = 622: three tiles, 22 / 3 = 7 more each, less the gap
        {150, 200},  // no whole tile: the minimum
        {0, 200},    // a list not laid out yet
        {218, 196},  // u = 200: one tile and nothing left over
        {617, 295},  // u = 599: two tiles share 199
        {1280, 206}, // u = 1262: six tiles share 62
        {417, 395},  // u = 399: one tile takes the whole 199
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(OdstepyKafelkow(p.szerokosc), QSize(p.cx, 204)) << p.szerokosc;
}

TEST(SortujWedlug, TheSameHeaderTurnsTheDirectionAnotherStartsAnew) {
    KryteriaSortowania k;
    k.Wlaczone = false;
    k.Atrybut1 = 3;
    k.Kierunek1 = 1;
    k.Atrybut2 = 4;
    k.Kierunek2 = 1;
    k.Atrybut3 = 5;
    k.Kierunek3 = 1;
    k.SortujWedlug(7);
    EXPECT_EQ(std::tuple(k.Atrybut1, k.Kierunek1), std::tuple(7, 0));
    EXPECT_EQ(std::tuple(k.Atrybut2, k.Kierunek2, k.Atrybut3, k.Kierunek3),
              std::tuple(-1, 1, -1, 1)); // the directions stay for the sort dialog
    EXPECT_TRUE(k.Wlaczone);
    k.SortujWedlug(7);
    EXPECT_EQ(std::tuple(k.Atrybut1, k.Kierunek1), std::tuple(7, 1));
    k.SortujWedlug(7);
    EXPECT_EQ(std::tuple(k.Atrybut1, k.Kierunek1), std::tuple(7, 0));
    k.Kierunek1 = 2;
    k.SortujWedlug(7);
    EXPECT_EQ(k.Kierunek1, 0);
}

TEST(TObStat, StartsEmptyAndSumsEachPriceAttributeAtItsPosition) {
    TObStat s;
    EXPECT_TRUE(s.Nazwa.isEmpty());
    EXPECT_EQ(s.Ilosc + s.Liczba, 0);
    EXPECT_EQ(s.Wartosc + s.Zakup + s.Sprzedaz + s.Zysk + s.StopaZysku, 0.0);
    EXPECT_TRUE(s.AtrybutyCen.empty() && s.SumyCen.empty() && s.NumeryObiektow.empty());

    s.DodajObiekt(100007);
    s.DodajObiekt(100002);
    s.DodajObiekt(100007);
    EXPECT_EQ(s.NumeryObiektow, (std::vector<qint32>{100007, 100002, 100007}));

    s.DodajDoSumy(51, 2.5);
    s.DodajDoSumy(21, 10.0);
    s.DodajDoSumy(51, 0.25);
    s.DodajDoSumy(52, 0.0);
    EXPECT_EQ(s.AtrybutyCen, (std::vector<qint32>{51, 21, 52}));
    EXPECT_EQ(s.SumyCen, (std::vector<double>{2.75, 10.0, 0.0}));
}

TEST_F(ModelListy, SelectedRangesAreMergedAndTheFirstSelectedRowIsTheChosenOne) {
    QItemSelectionModel zaznaczenie(model.get());
    const auto wiersz = [&](int w) {
        return model->index(w, 0);
    };
    EXPECT_TRUE(ZakresyZaznaczenia(&zaznaczenie).empty());
    EXPECT_EQ(WybranyWiersz(&zaznaczenie), -1);

    const auto rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    zaznaczenie.select(wiersz(2), rows);
    zaznaczenie.select(wiersz(0), rows);
    EXPECT_EQ(ZakresyZaznaczenia(&zaznaczenie), (std::vector<std::pair<int, int>>{{0, 0}, {2, 2}}));
    EXPECT_EQ(WybranyWiersz(&zaznaczenie), 0);
    // The row clicked last does not count: the first selected row does.
    zaznaczenie.setCurrentIndex(wiersz(2), QItemSelectionModel::NoUpdate);
    EXPECT_EQ(WybranyWiersz(&zaznaczenie), 0);
    zaznaczenie.select(wiersz(1), rows);
    EXPECT_EQ(ZakresyZaznaczenia(&zaznaczenie), (std::vector<std::pair<int, int>>{{0, 2}}));
    zaznaczenie.select(wiersz(0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    EXPECT_EQ(WybranyWiersz(&zaznaczenie), 1);
}
