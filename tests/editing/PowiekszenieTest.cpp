// The picture viewer: the zooming view's geometry, dragging and painting, and the window with
// its strip, keys and callers.
#include "TestEdytora.h"
#include "editing/GFView.h"
#include "editing/TFormPwiekszenie.h"
#include "model/Multimedia.h"

#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

using namespace UkladPowiekszenia;

#define EXPECT_PUNKT(a, b)                                                                         \
    do {                                                                                           \
        EXPECT_NEAR((a).x(), (b).x(), 1e-6);                                                       \
        EXPECT_NEAR((a).y(), (b).y(), 1e-6);                                                       \
    } while (0)

namespace {

// A picture of that size in a view of that size (the drawing area is the view plus margins).
GFView Widok(QSize obraz, QSize widok) {
    GFView v;
    QImage i(obraz, QImage::Format_RGB32);
    i.fill(Qt::gray);
    v.UstawObraz(i, false);
    v.UstawWidok(true, widok.width() + 2 * kMargines, widok.height() + 2 * kMargines);
    return v;
}

TEST(UkladPowiekszenia, SkaleIOdstepy) {
    struct Przypadek {
        QSize obraz;
        QSize widok;
        double dopasowanie, najwieksza, pierwszyKrok, odstepX, odstepY;
    };
    const Przypadek przypadki[] = {
        // 1 % of 9.8 is below the smallest step.
        {{4000, 3000}, {800, 600}, 0.2, 10, 0.3, 0, 0},
        // The width limits; the height gives the largest scale; centred vertically.
        {{200, 100}, {800, 600}, 4, 12, 4.1, 0, 100},
        // A square: the horizontal ratio on a tie.
        {{100, 100}, {800, 800}, 8, 16, 8.1, 0, 0},
        // A step of 1 % of the range; the height limits, centred horizontally.
        {{6000, 4000},
         {1180, 780},
         0.195,
         8000 / 780.0,
         0.195 + (8000 / 780.0 - 0.195) / 100,
         5,
         0},
    };
    for (const auto& p : przypadki) {
        GFView v = Widok(p.obraz, p.widok);
        const Uklad& u = v.Uklad();
        EXPECT_DOUBLE_EQ(u.skalaDopasowania, p.dopasowanie) << p.obraz.width();
        EXPECT_DOUBLE_EQ(u.skalaNajwieksza, p.najwieksza) << p.obraz.width();
        EXPECT_DOUBLE_EQ(u.skala, p.dopasowanie);
        EXPECT_DOUBLE_EQ(u.odstepX, p.odstepX) << p.obraz.width();
        EXPECT_DOUBLE_EQ(u.odstepY, p.odstepY) << p.obraz.width();
        EXPECT_FALSE(v.MoznaPomniejszyc());
        EXPECT_TRUE(v.MoznaPowiekszyc());
        EXPECT_TRUE(v.Powieksz(true, -2, -2));
        EXPECT_NEAR(v.Skala(), p.pierwszyKrok, 1e-9) << p.obraz.width();
        EXPECT_TRUE(v.MoznaPomniejszyc());
    }
}

TEST(UkladPowiekszenia, GraniceSkali) {
    GFView v = Widok({4000, 3000}, {800, 600});
    EXPECT_FALSE(v.Powieksz(false, -2, -2));
    int kroki = 0;
    while (v.Powieksz(true, -2, -2))
        ++kroki;
    // 98 steps of 0.1; the sum of the steps may fall a hair short of the last one.
    EXPECT_NEAR(kroki, 98, 1);
    EXPECT_DOUBLE_EQ(v.Skala(), 10);
    EXPECT_FALSE(v.MoznaPowiekszyc());
    // A resize goes back to the fit scale.
    v.UstawWidok(true, 620, 470);
    EXPECT_DOUBLE_EQ(v.Skala(), 0.15);
    EXPECT_FALSE(v.MoznaPomniejszyc());
    v.Powieksz(true, -2, -2);
    v.Dopasuj();
    EXPECT_DOUBLE_EQ(v.Skala(), 0.15);
    EXPECT_PUNKT(v.Przesuniecie(), QPointF(0, 0));
    // An area no larger than its margins shows nothing.
    v.UstawWidok(true, 20, 15);
    EXPECT_EQ(v.Skala(), 0);
    v.Rysuj();
    EXPECT_FALSE(v.Powieksz(true, -2, -2));
}

TEST(UkladPowiekszenia, PunktPodMyszaISrodekZostaja) {
    GFView v = Widok({4000, 3000}, {800, 600});
    for (int i = 0; i < 5; ++i)
        v.Powieksz(true, -2, -2);
    const QPointF srodek(400, 300);
    const QPointF wSrodku = v.PunktObrazu(srodek);
    EXPECT_NEAR(wSrodku.x(), 2000, 1e-6);
    EXPECT_NEAR(wSrodku.y(), 1500, 1e-6);
    v.Powieksz(true, -2, -2);
    EXPECT_NEAR(v.PunktObrazu(srodek).x(), 2000, 1e-6);
    EXPECT_NEAR(v.PunktObrazu(srodek).y(), 1500, 1e-6);

    // The wheel at a point off the centre: that picture point stays under the mouse, in and out.
    const QPointF mysz(600, 150);
    const QPointF podMysza = v.PunktObrazu(mysz);
    ASSERT_TRUE(v.Powieksz(true, mysz.x(), mysz.y()));
    EXPECT_NEAR(v.PunktObrazu(mysz).x(), podMysza.x(), 1e-6);
    EXPECT_NEAR(v.PunktObrazu(mysz).y(), podMysza.y(), 1e-6);
    ASSERT_TRUE(v.Powieksz(false, mysz.x(), mysz.y()));
    EXPECT_NEAR(v.PunktObrazu(mysz).x(), podMysza.x(), 1e-6);

    // A picture smaller than the view: the point stays at its place of the window while the
    // centring offsets change.
    GFView maly = Widok({200, 100}, {800, 600});
    const QPointF okno(500, 350); // drawing-area point over the picture
    QPointF p;
    ASSERT_TRUE(PunktWidocznego(okno, maly.Uklad(), p));
    const QPointF przed = maly.PunktObrazu(p);
    ASSERT_TRUE(maly.Powieksz(true, p.x(), p.y()));
    ASSERT_TRUE(PunktWidocznego(okno, maly.Uklad(), p));
    EXPECT_NEAR(maly.PunktObrazu(p).x(), przed.x(), 0.5);
    EXPECT_NEAR(maly.PunktObrazu(p).y(), przed.y(), 0.5);
}

TEST(UkladPowiekszenia, PrzesuniecieOgraniczone) {
    const QSizeF obraz(4000, 3000);
    const QSizeF widoczny(800, 600);
    const struct {
        QPointF przesuniecie;
        double skala;
        bool dopasowanie;
        QPointF wynik;
    } przypadki[] = {
        {{-50, -1}, 1, false, {0, 0}},
        {{3500, 2700}, 1, false, {3200, 2400}},
        {{3200, 2400}, 1, false, {3200, 2400}},
        {{1000, 500}, 1, false, {1000, 500}},
        {{1000, 500}, 0.2, true, {0, 0}},
        // The view wider than the scaled picture: held at the start.
        {{10, 10}, 0.1, false, {0, 0}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(OgraniczPrzesuniecie(p.przesuniecie, obraz, widoczny, p.skala, p.dopasowanie),
                  p.wynik)
            << p.przesuniecie.x();
}

TEST(UkladPowiekszenia, PrzeciaganieIMysz) {
    GFView v = Widok({4000, 3000}, {800, 600});
    // At the fit scale a drag moves nothing.
    ASSERT_TRUE(v.MyszWcisnieta({400, 300}));
    ASSERT_TRUE(v.MyszRuch({300, 200}));
    EXPECT_PUNKT(v.Przesuniecie(), QPointF(0, 0));
    v.MyszPuszczona();

    v.UstawWidok(true, 820, 620);
    for (int i = 0; i < 8; ++i)
        v.Powieksz(true, -2, -2);
    ASSERT_NEAR(v.Skala(), 1.0, 1e-9);
    EXPECT_PUNKT(v.Przesuniecie(), QPointF(1600, 1200));
    ASSERT_TRUE(v.MyszWcisnieta({410, 310}));
    ASSERT_TRUE(v.MyszRuch({310, 260}));
    EXPECT_PUNKT(v.Przesuniecie(), QPointF(1700, 1250));
    // Outside the visible area the mouse is ignored.
    EXPECT_FALSE(v.MyszRuch({5, 5}));
    EXPECT_FALSE(v.NadObrazem({815, 300}));
    EXPECT_TRUE(v.NadObrazem({810, 300}));
    v.MyszPuszczona();
    // The picture stays where it was dragged to.
    EXPECT_PUNKT(v.Przesuniecie(), QPointF(1700, 1250));
    v.Rysuj();
    EXPECT_PUNKT(v.Przesuniecie(), QPointF(1700, 1250));

    // Past the picture's end the drag stops there, and before its start.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(v.MyszWcisnieta({810, 610}));
        v.MyszRuch({10, 10});
        v.MyszPuszczona();
    }
    EXPECT_PUNKT(v.Przesuniecie(), QPointF(3200, 2400));
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(v.MyszWcisnieta({10, 10}));
        v.MyszRuch({810, 610});
        v.MyszPuszczona();
    }
    EXPECT_PUNKT(v.Przesuniecie(), QPointF(0, 0));
}

TEST(UkladPowiekszenia, RysujeWidocznaCzescWRamce) {
    // Left half red, right half blue; the view shows the right half's corner at scale 1.
    QImage obraz(400, 300, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    for (int y = 0; y < 300; ++y)
        for (int x = 200; x < 400; ++x)
            obraz.setPixel(x, y, qRgb(0, 0, 255));
    GFView v;
    v.UstawObraz(obraz, false);
    v.UstawWidok(true, 220, 170); // view 200 × 150, fit 0.5
    v.Rysuj();
    const QImage& dopasowany = v.Obraz();
    ASSERT_EQ(dopasowany.size(), QSize(220, 170));
    EXPECT_EQ(dopasowany.pixelColor(60, 80), QColor(Qt::red));
    EXPECT_EQ(dopasowany.pixelColor(160, 80), QColor(Qt::blue));
    EXPECT_EQ(dopasowany.pixelColor(5, 5), QColor(Qt::white));
    // The silver frame along the picture's edge.
    EXPECT_EQ(dopasowany.pixelColor(11, 80), QColor(0xC0, 0xC0, 0xC0));

    while (v.Powieksz(true, 190, 140)) {
    }
    v.Rysuj();
    // At the largest scale the bottom right corner: all blue.
    EXPECT_EQ(v.Obraz().pixelColor(60, 60), QColor(Qt::blue));
    EXPECT_EQ(v.Obraz().pixelColor(180, 130), QColor(Qt::blue));
}

TEST(UkladPowiekszenia, ZastepczyBezPowiekszania) {
    GFView v;
    v.WczytajObraz(QStringLiteral("/nie/ma/takiego.jpg"),
                   QStringLiteral(TESSARO_FIXTURES "/../../resources/IMG/emptyfile.png"));
    ASSERT_TRUE(v.MaObraz());
    EXPECT_TRUE(v.Zastepczy());
    v.UstawWidok(true, 820, 620);
    EXPECT_FALSE(v.Powieksz(true, -2, -2));
    EXPECT_FALSE(v.Powieksz(true, 100, 100));
    EXPECT_FALSE(v.MoznaPowiekszyc());
}

// A picture over Qt's default limit of decoded memory (a page scanned at 600 dpi is) is shown,
// not the placeholder: the limit is lowered here so that a small picture stands for the scan.
TEST(UkladPowiekszenia, DuzySkanPokazanyZamiastZastepczego) {
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("skan.png"));
    QImage skan(1200, 900, QImage::Format_RGB32);
    skan.fill(Qt::darkGreen);
    ASSERT_TRUE(skan.save(sciezka));
    GFView v;
    v.WczytajObraz(sciezka, QStringLiteral(TESSARO_FIXTURES "/../../resources/IMG/emptyfile.png"));
    QImageReader::setAllocationLimit(limit);
    EXPECT_FALSE(v.Zastepczy());
    EXPECT_EQ(v.RozmiarObrazu(), QSize(1200, 900));
}

TEST(UkladPowiekszenia, PasekMiniatur) {
    EXPECT_EQ(RozmiarPaska(3, 260), QSize(210, 520));
    const struct {
        QPoint punkt;
        int indeks;
    } przypadki[] = {
        {{10, 5}, 0},   {{209, 154}, 0}, {{210, 100}, -1}, {{100, 155}, -1}, {{9, 100}, -1},
        {{100, 4}, -1}, {{10, 175}, 1},  {{100, 174}, -1}, {{100, 345}, 2},  {{100, 524}, -1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(MiniaturaPod(p.punkt, 3, 260), p.indeks) << p.punkt.x() << "," << p.punkt.y();
}

class Powiekszenie : public TestEdytora {
protected:
    void SetUp() override {
        TestEdytora::SetUp();
        przegladarka = std::make_unique<TFormPwiekszenie>();
        forma->UstawPrzegladarke(przegladarka.get());
    }
    void TearDown() override {
        // It may have become the editor's child.
        przegladarka.reset();
        TestEdytora::TearDown();
    }
    QString ObrazWielkosci(const QString& nazwa, QSize rozmiar) const {
        QImage obraz(rozmiar, QImage::Format_RGB32);
        obraz.fill(QColor(200, 120, 40));
        const QString sciezka = katalog.filePath(nazwa);
        EXPECT_TRUE(obraz.save(sciezka));
        return sciezka;
    }
    void Klawisz(Qt::Key klawisz) { QTest::keyClick(przegladarka->Button2, klawisz); }
    std::unique_ptr<TFormPwiekszenie> przegladarka;
};

TEST_F(Powiekszenie, ListaPasekIKlawisze) {
    EXPECT_FALSE(przegladarka->PokazZdjecia(QStringLiteral("Tytuł"), QString()));
    const QString a = ObrazWielkosci(QStringLiteral("a.png"), {400, 300});
    const QString b = ObrazWielkosci(QStringLiteral("b.png"), {100, 300});
    const QString c = katalog.filePath(QStringLiteral("brak.jpg"));
    przegladarka->DodajZdjecie(false, QStringLiteral("stare.jpg"), true);
    przegladarka->DodajZdjecie(true, QStringLiteral("pominiete.jpg"), true);
    EXPECT_TRUE(przegladarka->Zdjecia().isEmpty());
    przegladarka->DodajZdjecie(false, a, false);
    przegladarka->DodajZdjecie(false, b, true);
    przegladarka->DodajZdjecie(false, c, false);
    ASSERT_TRUE(przegladarka->PokazZdjecia(QStringLiteral("Denar"), QString()));
    przegladarka->PokazNad(nullptr);
    EXPECT_EQ(przegladarka->Biezace(), 1);
    EXPECT_EQ(przegladarka->PanelTytul->text(), u"Denar");
    EXPECT_FALSE(przegladarka->PanelTytul->isHidden());
    EXPECT_FALSE(przegladarka->PanelInneZdjecia->isHidden());
    EXPECT_EQ(przegladarka->PaintBoxMiniatury->size(), QSize(210, 520));
    EXPECT_EQ(przegladarka->Widok().RozmiarObrazu(), QSize(100, 300));

    Klawisz(Qt::Key_Down);
    EXPECT_EQ(przegladarka->Biezace(), 2);
    // The missing picture: the placeholder without the zoom buttons.
    EXPECT_TRUE(przegladarka->Widok().Zastepczy());
    EXPECT_TRUE(przegladarka->ButtonUp->isHidden());
    EXPECT_TRUE(przegladarka->Button4->isHidden());
    Klawisz(Qt::Key_Down);
    EXPECT_EQ(przegladarka->Biezace(), 2);
    Klawisz(Qt::Key_Up);
    Klawisz(Qt::Key_Up);
    Klawisz(Qt::Key_Up);
    EXPECT_EQ(przegladarka->Biezace(), 0);
    EXPECT_FALSE(przegladarka->ButtonUp->isHidden());
    EXPECT_TRUE(przegladarka->ButtonUp->isEnabled());
    EXPECT_FALSE(przegladarka->ButtonDown->isEnabled());

    // A click on the strip's third item.
    QTest::mouseClick(przegladarka->PaintBoxMiniatury, Qt::LeftButton, {}, QPoint(50, 400));
    EXPECT_EQ(przegladarka->Biezace(), 2);

    // The default program opens the current file.
    przegladarka->ButtonZdjecie_1->click();
    EXPECT_EQ(powloka->otwarte, QStringList({c}));

    // One picture hides the strip, and the title may be empty.
    przegladarka->DodajZdjecie(true, QString(), false);
    przegladarka->DodajZdjecie(false, a, false);
    ASSERT_TRUE(przegladarka->PokazZdjecia(QString(), QString()));
    EXPECT_TRUE(przegladarka->PanelInneZdjecia->isHidden());
    EXPECT_TRUE(przegladarka->PanelTytul->isHidden());
    Klawisz(Qt::Key_Down);
    EXPECT_EQ(przegladarka->Biezace(), 0);
}

TEST_F(Powiekszenie, PrzyciskiKolkoIZmianaRozmiaru) {
    przegladarka->DodajZdjecie(false, ObrazWielkosci(QStringLiteral("d.png"), {3000, 2000}), true);
    ASSERT_TRUE(przegladarka->PokazZdjecia(QString(), QString()));
    przegladarka->PokazNad(nullptr);
    GFView& v = przegladarka->Widok();
    const double dopasowanie = v.Uklad().skalaDopasowania;
    ASSERT_GT(dopasowanie, 0);
    przegladarka->ButtonUp->click();
    przegladarka->ButtonUp->click();
    EXPECT_GT(v.Skala(), dopasowanie);
    EXPECT_TRUE(przegladarka->ButtonDown->isEnabled());
    przegladarka->ButtonDown->click();
    przegladarka->Button4->click();
    EXPECT_DOUBLE_EQ(v.Skala(), dopasowanie);
    EXPECT_FALSE(przegladarka->ButtonDown->isEnabled());

    // The wheel over the picture zooms at the mouse.
    const QPoint srodek = przegladarka->PaintBoxPowieksz->rect().center();
    QWheelEvent kolko(srodek, przegladarka->PaintBoxPowieksz->mapToGlobal(srodek), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(przegladarka->PaintBoxPowieksz, &kolko);
    EXPECT_GT(v.Skala(), dopasowanie);

    // A resize returns to the fit scale of the new size.
    przegladarka->resize(przegladarka->width() + 100, przegladarka->height() + 50);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(v.Skala(), v.Uklad().skalaDopasowania);
    EXPECT_EQ(v.Obraz().size(), przegladarka->PaintBoxPowieksz->size());
}

TEST_F(Powiekszenie, EdytorPokazujeWybraneLubPierwsze) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code, QStringLiteral("Denar"));
    Otworz(o);
    // Without photos there is nothing to enlarge: the button is off and does nothing.
    EXPECT_FALSE(forma->BitBtnPowieksz->isEnabled());
    forma->Powieksz();
    EXPECT_FALSE(przegladarka->isVisible());

    const QString a = ObrazWielkosci(QStringLiteral("a.png"), {40, 30});
    const QString b = ObrazWielkosci(QStringLiteral("b.png"), {30, 40});
    for (const QString& plik : {a, b}) {
        TPlikM z;
        z.Sciezka = plik;
        z.Nazwa = QFileInfo(plik).baseName();
        forma->KopiaZdjec.push_back(z);
    }
    forma->OdswiezPliki(-1, false, true);
    forma->Tytul = QStringLiteral("Denar");
    forma->ListView1->clearSelection();
    // The button follows the photo count, not the selection.
    EXPECT_TRUE(forma->BitBtnPowieksz->isEnabled());
    forma->BitBtnPowieksz->click();
    EXPECT_TRUE(przegladarka->isVisible());
    EXPECT_EQ(przegladarka->parentWidget(), forma.get());
    EXPECT_EQ(przegladarka->Zdjecia(), QStringList({a, b}));
    EXPECT_EQ(przegladarka->Biezace(), 0);
    EXPECT_EQ(przegladarka->PanelTytul->text(), u"Denar");

    forma->ListView1->setCurrentRow(1);
    emit forma->ListView1->itemDoubleClicked(forma->ListView1->item(1));
    EXPECT_EQ(przegladarka->Biezace(), 1);
}

} // namespace
