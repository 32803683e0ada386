#include "OknoListy.h"
#include "editing/Malowanie.h"
#include "mainwindow/DelegatKafelka.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// Ten coins named M1..M10.
class Lista : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        // Countable, without prices: the sums are the count and the copies.
        dodajZbior(QStringLiteral("MON"), false)->UstawGrupeAtrybutow(true, 1);
        for (int i = 1; i <= 10; ++i)
            dodajObiekt(QStringLiteral("MON"), {{1, QStringLiteral("M%1").arg(i)}});
        gListViewAsKafelki = 0;
        pokaz(QStringLiteral("MON"));
    }
    // Only the coins of these numbers stay visible, as after a search.
    void zostaw(std::initializer_list<int> numery) {
        for (TObiektPX* o : gBaza->Obiekty->Lista)
            o->UstawWidoczny(std::find(numery.begin(), numery.end(), o->ID) != numery.end());
    }
    int wybranyWiersz() const { return WybranyWiersz(zaznaczenie()); }
};

QColor piksel(const QImage& obraz, int x, int y) {
    return obraz.pixelColor(x, y);
}

} // namespace

TEST_F(Lista, TheRefillSelectsTheEntryAskedForOrTheRowTheRulesGive) {
    EXPECT_EQ(okno->ModelListy->rowCount(), 10);
    EXPECT_EQ(zaznaczoneWiersze(), QList<int>{0}); // -1: the first row
    EXPECT_EQ(okno->NumerWybranego, 100001);

    okno->OdswiezListeObiektow(100007, true);
    EXPECT_EQ(zaznaczoneWiersze(), QList<int>{6});
    EXPECT_EQ(zaznaczenie()->currentIndex().row(), 6);
    EXPECT_EQ(okno->NumerWybranego, 100007);

    zostaw({100002, 100004, 100009});
    okno->ZaznaczObiekt(100004);
    EXPECT_EQ(zaznaczoneWiersze(), QList<int>{1});
    EXPECT_EQ(okno->NumerWybranego, 100004);
    okno->ZaznaczObiekt(100007); // hidden by the search: the last visible row
    EXPECT_EQ(zaznaczoneWiersze(), QList<int>{2});
    EXPECT_EQ(okno->NumerWybranego, 100009);
    okno->OdswiezListeObiektow(424242, false); // no such entry at all
    EXPECT_EQ(zaznaczoneWiersze(), QList<int>{2});

    zostaw({});
    okno->LabelSumator->setText(QStringLiteral("stary tekst"));
    okno->OdswiezListeObiektow(100004, true);
    EXPECT_EQ(okno->ModelListy->rowCount(), 0);
    EXPECT_TRUE(zaznaczoneWiersze().isEmpty());
    EXPECT_EQ(okno->NumerWybranego, -1);
    EXPECT_EQ(okno->LabelSumator->text(), QStringLiteral(" Zaznaczonych: 0 (  egz.: 0 )"));
}

TEST_F(Lista, TheRowsChangeUnderTheFlagAndTheSumsFollowOnceAfter) {
    // The change of the row count itself says nothing: the flag is up meanwhile.
    int zmianyPodczasOdswiezania = 0;
    QObject::connect(okno->ModelListy, &QAbstractItemModel::modelReset, okno.get(), [&] {
        if (okno->ZmianaListy)
            ++zmianyPodczasOdswiezania;
    });
    okno->LabelSumator->setText(QStringLiteral("stary tekst"));
    okno->OdswiezListeObiektow(100003, true);
    EXPECT_EQ(zmianyPodczasOdswiezania, 1);
    EXPECT_FALSE(okno->ZmianaListy);
    EXPECT_EQ(okno->LabelSumator->text(), QStringLiteral(" Zaznaczonych: 1 (  egz.: 0 )"));
}

TEST_F(Lista, PominOdswiezenieSwallowsExactlyOneRefill) {
    zostaw({100001, 100002});
    okno->PominOdswiezenie = true;
    okno->OdswiezListeObiektow(-1, false);
    EXPECT_FALSE(okno->PominOdswiezenie);
    EXPECT_EQ(okno->ModelListy->rowCount(), 10);
    okno->OdswiezListeObiektow(-1, false);
    EXPECT_EQ(okno->ModelListy->rowCount(), 2);
}

TEST_F(Lista, TheCountAndTheFilterButtonSayHowMuchOfTheTypeIsShown) {
    EXPECT_EQ(okno->LabelLiczba->text(), QStringLiteral("Liczba wpisów: 10 z 10"));
    const auto kolor = [&] {
        return okno->ButtonUsunFiltr->palette().color(QPalette::Active, QPalette::ButtonText);
    };
    EXPECT_FALSE(okno->ButtonUsunFiltr->font().bold());
    EXPECT_EQ(kolor(), QColor(Qt::black));
    EXPECT_EQ(okno->ButtonUsunFiltr->text(), QStringLiteral("Usuń filtr (F10)"));

    zostaw({100002, 100004, 100009});
    okno->OdswiezListeObiektow(-1, true);
    EXPECT_EQ(okno->LabelLiczba->text(), QStringLiteral("Liczba wpisów: 3 z 10"));
    EXPECT_TRUE(okno->ButtonUsunFiltr->font().bold());
    EXPECT_EQ(kolor(), QColor(Qt::red));

    zostaw({100001, 100002, 100003, 100004, 100005, 100006, 100007, 100008, 100009, 100010});
    okno->OdswiezListeObiektow(-1, true);
    EXPECT_FALSE(okno->ButtonUsunFiltr->font().bold());
    EXPECT_EQ(kolor(), QColor(Qt::black));

    // "ALL" counts every entry of the database.
    dodajZbior(QStringLiteral("KS"));
    dodajObiekt(QStringLiteral("KS"));
    pokaz(QStringLiteral("ALL"));
    EXPECT_EQ(okno->LabelLiczba->text(), QStringLiteral("Liczba wpisów: 11 z 11"));
}

TEST_F(Lista, TheSelectedEntriesComeInListOrderWhateverTheOrderOfSelecting) {
    zaznacz({7});
    const auto dodaj = [&](int w) {
        zaznaczenie()->select(okno->ModelListy->index(w, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    dodaj(2);
    dodaj(8);
    dodaj(3);
    EXPECT_EQ(okno->ZaznaczoneNumery(), (QList<int>{100003, 100004, 100008, 100009}));
    // A row whose entry went since the last refill still counts, as -1.
    gBaza->Obiekty->Usun(gBaza->Obiekty->ZnajdzObiekt(100001));
    EXPECT_EQ(okno->ZaznaczoneNumery(), (QList<int>{100004, 100005, 100009, 100010}));
    zaznacz({9});
    EXPECT_EQ(okno->ZaznaczoneNumery(), QList<int>{-1});
}

TEST_F(Lista, TheDetailsAndTheCommandsShowTheFirstSelectedRow) {
    const auto kliknij = [&](int wiersz, QItemSelectionModel::SelectionFlags jak) {
        zaznaczenie()->setCurrentIndex(okno->ModelListy->index(wiersz, 2),
                                       jak | QItemSelectionModel::Rows);
    };
    kliknij(1, QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(okno->NumerWybranego, 100002);
    // Ctrl+click on a later row: the details and the commands stay with the first selected row,
    // whichever row was clicked last.
    kliknij(4, QItemSelectionModel::Select);
    EXPECT_EQ(okno->NumerWybranego, 100002);
    EXPECT_EQ(okno->NumerWybranegoWiersza(), 100002);
    EXPECT_EQ(okno->ZaznaczoneNumery(), (QList<int>{100002, 100005}));
    // Ctrl+click on an earlier row makes it the first.
    kliknij(0, QItemSelectionModel::Select);
    EXPECT_EQ(okno->NumerWybranego, 100001);
    EXPECT_EQ(okno->NumerWybranegoWiersza(), 100001);
    // Ctrl+click taking the first row out: the next selected row is shown.
    kliknij(0, QItemSelectionModel::Deselect);
    EXPECT_EQ(okno->NumerWybranego, 100002);
    EXPECT_EQ(okno->NumerWybranegoWiersza(), 100002);
    // A click on a row already selected among others only moves the current row.
    kliknij(4, QItemSelectionModel::NoUpdate);
    EXPECT_EQ(okno->NumerWybranego, 100002);
    zaznaczenie()->clearSelection();
    EXPECT_EQ(okno->NumerWybranego, -1);

    // While the details are locked nothing changes.
    okno->BlokadaSzczegolow = true;
    zaznacz({3});
    EXPECT_EQ(okno->NumerWybranego, -1);
}

TEST_F(Lista, TheViewButtonsSwitchBetweenTheTableAndTheTilesKeepingTheEntry) {
    pokazOkno({1100, 700});
    okno->ZaznaczObiekt(100006);
    EXPECT_EQ(okno->StosListy->currentWidget(), okno->ListViewOsoby);
    EXPECT_TRUE(okno->SBLVLista->isChecked());

    okno->SBLVKafelki->click();
    EXPECT_EQ(gListViewAsKafelki, 1);
    EXPECT_EQ(okno->StosListy->currentWidget(), okno->ListViewKafelki);
    EXPECT_TRUE(okno->SBLVKafelki->isChecked());
    EXPECT_FALSE(okno->SBLVLista->isChecked());
    EXPECT_EQ(okno->NumerWybranego, 100006);
    // Both views share one selection.
    EXPECT_EQ(okno->ListViewKafelki->selectionModel(), zaznaczenie());
    EXPECT_TRUE(okno->ListViewKafelki->selectionModel()->isSelected(okno->ModelListy->index(5, 0)));
    EXPECT_EQ(okno->ListViewKafelki->gridSize(), OdstepyKafelkow(okno->ListViewKafelki->width()));
    auto* delegat = qobject_cast<DelegatKafelka*>(okno->ListViewKafelki->itemDelegate());
    ASSERT_NE(delegat, nullptr);
    EXPECT_EQ(delegat->Tryb(), 1);

    okno->SBLVKafelki2->click();
    EXPECT_EQ(gListViewAsKafelki, 2);
    EXPECT_EQ(delegat->Tryb(), 2);

    // The tiles follow the width of the list.
    okno->ListViewKafelki->resize(640, 400);
    EXPECT_EQ(okno->ListViewKafelki->gridSize(), QSize(203, 204));
    okno->resize(1250, 700);
    EXPECT_NE(okno->ListViewKafelki->width(), 640);
    EXPECT_EQ(okno->ListViewKafelki->gridSize(), OdstepyKafelkow(okno->ListViewKafelki->width()));

    okno->SBLVLista->click();
    EXPECT_EQ(gListViewAsKafelki, 0);
    EXPECT_EQ(okno->StosListy->currentWidget(), okno->ListViewOsoby);
    EXPECT_EQ(okno->NumerWybranego, 100006);
    EXPECT_EQ(zaznaczoneWiersze(), QList<int>{5});
}

TEST_F(Lista, TheModelOfTheWindowStaysConsistentThroughRefillsAndColumnChanges) {
    QAbstractItemModelTester tester(okno->ModelListy,
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    zostaw({100003});
    okno->OdswiezListeObiektow(-1, true);
    okno->ZastosujUkladKolumn(QStringLiteral("MON"), QStringLiteral("*"), true);
    gBaza->Obiekty->Usun(gBaza->Obiekty->ZnajdzObiekt(100003));
    okno->OdswiezListeObiektow(-1, true);
    EXPECT_EQ(okno->ModelListy->rowCount(), 0);
}

TEST(GeometriaKafelka, PicturesBandAndCaptionByTheFontAndTheView) {
    // The picture boxes, the margin, the band and the caption.
    const auto uklad = [](QRect z1, QRect z2, int margines, QRect pasek, QRect podpis) {
        return UkladKafelka{z1, z2, margines, pasek, podpis};
    };
    const struct {
        QRect r;
        int h; // the font's height
        bool wyrozniony;
        bool dwa;
        UkladKafelka wynik;
    } przypadki[] = {
        // The band's top at 200 - 2 x 14 - 5 = 167; the picture stands on it.
        {QRect(0, 0, 200, 200), 14, false, false,
         uklad({0, 0, 200, 167}, {}, 15, {7, 164, 186, 33}, {10, 167, 180, 28})},
        {QRect(0, 0, 200, 200), 14, true, false,
         uklad({0, 0, 200, 167}, {}, 10, {7, 164, 186, 33}, {10, 167, 180, 28})},
        // Two pictures share the width less 10 at each side and keep 10 above the band.
        {QRect(0, 0, 200, 200), 14, true, true,
         uklad({10, 0, 90, 157}, {100, 0, 90, 157}, 0, {7, 164, 186, 33}, {10, 167, 180, 28})},
        // A cell of a wider grid, away from the origin, with a larger font.
        {QRect(410, 204, 203, 200), 16, false, false,
         uklad({410, 204, 203, 163}, {}, 15, {417, 364, 189, 37}, {420, 367, 183, 32})},
        {QRect(410, 204, 203, 200), 16, false, true,
         uklad({420, 204, 91, 153}, {511, 204, 91, 153}, 0, {417, 364, 189, 37},
               {420, 367, 183, 32})},
        // Lower than its caption: the pictures get no height rather than a negative one.
        {QRect(0, 0, 200, 30), 14, false, false,
         uklad({0, 0, 200, 0}, {}, 15, {7, -6, 186, 33}, {10, -3, 180, 28})},
        {QRect(0, 0, 200, 30), 14, false, true,
         uklad({10, 0, 90, 0}, {100, 0, 90, 0}, 0, {7, -6, 186, 33}, {10, -3, 180, 28})},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message()
                     << p.r.x() << "," << p.r.y() << " " << p.r.width() << "x" << p.r.height()
                     << " h" << p.h << " " << p.wyrozniony << p.dwa);
        const UkladKafelka u = GeometriaKafelka(p.r, p.h, p.wyrozniony, p.dwa);
        EXPECT_EQ(u.Zdjecie1, p.wynik.Zdjecie1);
        EXPECT_EQ(u.Zdjecie2, p.wynik.Zdjecie2);
        EXPECT_EQ(u.Margines, p.wynik.Margines);
        EXPECT_EQ(u.Pasek, p.wynik.Pasek);
        EXPECT_EQ(u.Podpis, p.wynik.Podpis);
    }
}

namespace {

// A tile of 200 x 200 painted into an image, as the tile view paints it.
class Kafelek : public Lista {
protected:
    void SetUp() override {
        Lista::SetUp();
        gBackColor = 0x00FF00; // green
        gRamkaStyle = 3;
        gRamkaColorBack = 0xFF0000; // blue
        gRamkaColorBackTo = 0xFF0000;
        gRamkaColorLine = 0x000000;
        gRamkaColorText = 0xFFFFFF;
        delegat.UstawKolorTla(gBackColor);
        delegat.UstawRozmiar(QSize(200, 200));
        model = okno->ModelListy;
    }
    QString obraz(const QString& nazwa, const QColor& kolor) {
        QImage obraz(100, 100, QImage::Format_RGB32);
        obraz.fill(kolor);
        const QString sciezka = gFolderMultimedia + nazwa;
        EXPECT_TRUE(obraz.save(sciezka));
        return QLatin1Char('#') + nazwa;
    }
    void dodajZdjecie(int numer, const QString& sciezka) {
        TPlikM plik;
        plik.Sciezka = sciezka;
        gBaza->Obiekty->ZnajdzObiekt(numer)->Zdjecia.push_back(plik);
    }
    QImage maluj(int wiersz, int tryb, QStyle::State stan = QStyle::State_Enabled) {
        QImage wynik(200, 200, QImage::Format_ARGB32);
        wynik.fill(Qt::magenta);
        QPainter p(&wynik);
        QStyleOptionViewItem opcje;
        opcje.rect = QRect(0, 0, 200, 200);
        opcje.font = okno->ListViewKafelki->font();
        opcje.state = stan;
        delegat.UstawTryb(tryb);
        delegat.paint(&p, opcje, model->index(wiersz, 0));
        return wynik;
    }
    // The top of the caption band: the list font's height twice, and 5 more, above the bottom.
    int gornaKrawedzPaska() const {
        return 200 - 2 * QFontMetrics(okno->ListViewKafelki->font()).height() - 5;
    }

    DelegatKafelka delegat;
    ModelListyObiektow* model = nullptr;
};

} // namespace

TEST_F(Kafelek, APictureOverTheCaptionBandOnTheListColour) {
    dodajZdjecie(100001, obraz(QStringLiteral("dukat.png"), Qt::red));
    const QImage kafelek = maluj(0, 1);
    const int B = gornaKrawedzPaska();
    EXPECT_EQ(piksel(kafelek, 1, 1), QColor(Qt::green));
    EXPECT_EQ(piksel(kafelek, 100, B / 2), QColor(Qt::red));
    // The picture sits on the band (bottom alignment) and keeps the margin of 15 at the sides.
    EXPECT_EQ(piksel(kafelek, 100, B - 16), QColor(Qt::red));
    EXPECT_EQ(piksel(kafelek, 100, 5), QColor(Qt::green));
    // The band: blue, inside 7 pixels from the sides.
    const QColor pasek = piksel(kafelek, 12, B + 2);
    EXPECT_GT(pasek.blue(), 150);
    EXPECT_LT(pasek.red(), 60);
    EXPECT_EQ(piksel(kafelek, 3, B + 2), QColor(Qt::green));
    // Nothing of the tile is left unpainted.
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 200; x += 7)
            ASSERT_NE(piksel(kafelek, x, y), QColor(Qt::magenta)) << x << "," << y;
}

TEST_F(Kafelek, ASelectedTileGetsItsFrameAndASmallerMargin) {
    dodajZdjecie(100001, obraz(QStringLiteral("dukat.png"), Qt::red));
    const QImage zwykly = maluj(0, 1);
    const QImage zaznaczony = maluj(0, 1, QStyle::State_Enabled | QStyle::State_Selected);
    EXPECT_NE(zwykly, zaznaczony);
    // The outline, grey, 2 pixels inside the tile's edge.
    const QColor obrys = piksel(zaznaczony, 100, 2);
    EXPECT_NEAR(obrys.red(), 128, 40);
    EXPECT_NEAR(obrys.green(), 128, 40);
    // The light fill over the list colour.
    const QColor wypelnienie = piksel(zaznaczony, 30, 6);
    EXPECT_NE(wypelnienie, QColor(Qt::green));
    EXPECT_GT(wypelnienie.green(), 200);
    // A margin of 10 instead of 15: the picture reaches further.
    const int B = gornaKrawedzPaska();
    EXPECT_EQ(piksel(zwykly, 100, 12), QColor(Qt::green));
    const QColor dol = piksel(zaznaczony, 100, B - 12); // red under the light fill
    EXPECT_GT(dol.red(), 200);
    EXPECT_LT(dol.green(), 60);
    EXPECT_NE(piksel(zwykly, 100, B - 12).red(), dol.red());
}

TEST_F(Kafelek, TheTwoPictureViewDrawsOnePictureWhenTheSecondIsMissing) {
    dodajZdjecie(100001, obraz(QStringLiteral("dukat.png"), Qt::red));
    EXPECT_EQ(maluj(0, 2), maluj(0, 1)); // one photo only
    dodajZdjecie(100001, QStringLiteral("#brak.png"));
    EXPECT_EQ(maluj(0, 2), maluj(0, 1)); // the second photo's file is missing

    dodajZdjecie(100002, obraz(QStringLiteral("a.png"), Qt::red));
    dodajZdjecie(100002, obraz(QStringLiteral("b.png"), Qt::yellow));
    const QImage dwa = maluj(1, 2);
    const int B = gornaKrawedzPaska();
    EXPECT_EQ(piksel(dwa, 55, B - 20), QColor(Qt::red));
    EXPECT_EQ(piksel(dwa, 145, B - 20), QColor(Qt::yellow));
    EXPECT_EQ(piksel(maluj(1, 1), 145, B - 20), QColor(Qt::red));
}

TEST_F(Kafelek, ARowWithoutAnEntryGetsOnlyTheBackground) {
    gBaza->Obiekty->Usun(gBaza->Obiekty->ZnajdzObiekt(100010));
    const QImage pusty = maluj(9, 1);
    for (int y = 0; y < 200; y += 10)
        for (int x = 0; x < 200; x += 10)
            ASSERT_EQ(piksel(pusty, x, y), QColor(Qt::green)) << x << "," << y;
}

TEST_F(Kafelek, AnEntryWithoutPicturesGetsThePlaceholderFrameAndItsCaption) {
    const QImage kafelek = maluj(2, 1);
    const int B = gornaKrawedzPaska();
    // No picture and no placeholder file in the program folder: the empty white frame.
    EXPECT_EQ(piksel(kafelek, 100, B / 2), QColor(Qt::white));
    // The caption "M3" in white somewhere in the middle of the band.
    bool bialy = false;
    for (int x = 80; x < 120 && !bialy; ++x)
        for (int y = B; y < 197 && !bialy; ++y)
            bialy = piksel(kafelek, x, y).lightness() > 200;
    EXPECT_TRUE(bialy);
}
