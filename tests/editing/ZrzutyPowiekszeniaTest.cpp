// Pictures of the picture viewer and of "Znajdź zdjęcie", for a person to look at: written only
// when TESSARO_ZRZUTY names a folder (run under xvfb-run for real fonts and style).
#include "TestEdytora.h"
#include "editing/TFormPwiekszenie.h"
#include "editing/TFormZnajdzZdjecie.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace {

// A photo-like picture with a label in each corner, so that a zoomed corner shows which it is.
QString ZapiszZdjecie(const QString& sciezka, QSize rozmiar, QColor kolor) {
    QImage obraz(rozmiar, QImage::Format_RGB32);
    QPainter p(&obraz);
    QLinearGradient gradient(0, 0, rozmiar.width(), rozmiar.height());
    gradient.setColorAt(0, kolor.lighter(160));
    gradient.setColorAt(1, kolor.darker(140));
    p.fillRect(obraz.rect(), gradient);
    p.setRenderHint(QPainter::Antialiasing);
    // The line width follows the picture's width: 20 pixels at 6000, 2 pixels at 600.
    p.setPen(QPen(Qt::black, rozmiar.width() / 300.0));
    p.setBrush(QColor(240, 210, 90));
    // A third of the shorter side is the radius, so the circle fits either orientation: 1333 for
    // 6000 x 4000, 200 for 600 x 1400.
    const int r = std::min(rozmiar.width(), rozmiar.height()) / 3;
    p.drawEllipse(obraz.rect().center(), r, r);
    QFont czcionka = p.font();
    // Letters are a twelfth of the height, 333 pixels in the large picture, so they stay readable
    // when it is shrunk to fit the window.
    czcionka.setPixelSize(rozmiar.height() / 12);
    p.setFont(czcionka);
    p.setPen(Qt::white);
    const QRect wnetrze = obraz.rect().adjusted(20, 20, -20, -20);
    p.drawText(wnetrze, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("LG"));
    p.drawText(wnetrze, Qt::AlignRight | Qt::AlignTop, QStringLiteral("PG"));
    p.drawText(wnetrze, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("LD"));
    p.drawText(wnetrze, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("PD"));
    // The painter must let go of the image before it is saved.
    p.end();
    // A failed save is reported but does not stop the test; the path is returned either way.
    EXPECT_TRUE(obraz.save(sciezka, "JPEG", 85));
    return sciezka;
}

} // namespace

TEST_F(TestEdytora, ZrzutyPowiekszenia) {
    const QString folder = qEnvironmentVariable("TESSARO_ZRZUTY");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_ZRZUTY nie wskazuje folderu";
    // Pending events are handled first, so the grab shows the state after the last action. The
    // window must already be shown by the caller, since nothing here shows it.
    auto zapisz = [&](QWidget& okno, const QString& nazwa) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(okno.grab().save(folder + QLatin1Char('/') + nazwa + QStringLiteral(".png")));
    };
    const QString duze = ZapiszZdjecie(katalog.filePath(QStringLiteral("duze.jpg")), {6000, 4000},
                                       QColor(60, 110, 170));
    const QString wysokie = ZapiszZdjecie(katalog.filePath(QStringLiteral("wysokie.jpg")),
                                          {600, 1400}, QColor(150, 70, 60));
    // No file is ever written under this path; it stands for a missing picture and gives the fifth
    // image.
    const QString brak = katalog.filePath(QStringLiteral("brak.jpg"));

    auto przegladarka = std::make_unique<TFormPwiekszenie>();
    // The last argument is true for the large picture alone.
    for (const QString& plik : {duze, wysokie, brak})
        przegladarka->DodajZdjecie(false, plik, plik == duze);
    ASSERT_TRUE(przegladarka->PokazZdjecia(QStringLiteral("Denar Bolesława Chrobrego"), QString()));
    przegladarka->PokazNad(nullptr);
    zapisz(*przegladarka, QStringLiteral("powiekszenie_1_dopasowane"));

    // Into the bottom right corner with the wheel.
    GFView& widok = przegladarka->Widok();
    // The size of the visible area is read before zooming and fixes the pointer position for all
    // the wheel steps.
    const UkladPowiekszenia::Uklad u = widok.Uklad();
    const QPointF rog(u.widocznaSzerokosc - 20, u.widocznaWysokosc - 20);
    // The pointer stays 20 units from the right and bottom edges for all 40 steps, so the zoom
    // closes in on the corner labelled "PD".
    for (int i = 0; i < 40; ++i)
        widok.Powieksz(true, rog.x(), rog.y());
    przegladarka->ButtonUp->click();
    zapisz(*przegladarka, QStringLiteral("powiekszenie_2_rog"));

    // Press, move and release must come in this order to make one drag, here from (150, 120) to
    // (400, 270), to the right and down.
    const QPointF start(150, 120);
    przegladarka->MyszWcisnieta(start);
    przegladarka->MyszRuch(start + QPointF(250, 150));
    przegladarka->MyszPuszczona();
    zapisz(*przegladarka, QStringLiteral("powiekszenie_3_po_przeciagnieciu"));

    // The pictures follow the order in which they were added: first the tall one, then the missing
    // one.
    przegladarka->NastepneZdjecie(true);
    zapisz(*przegladarka, QStringLiteral("powiekszenie_4_wysokie"));
    przegladarka->NastepneZdjecie(true);
    zapisz(*przegladarka, QStringLiteral("powiekszenie_5_zastepczy"));

    // "Znajdź zdjęcie" over the editor.
    Otworz(DodajObiekt(ZbiorKazdegoRodzaju()->Code, QStringLiteral("Moneta 5 zł")));
    forma->resize(1000, 700);
    TFormZnajdzZdjecie znajdz;
    forma->UstawOknoZnajdzZdjecie(&znajdz);
    forma->Tytul = QStringLiteral("Moneta 5 zł");
    // The handler must be registered before the click below. It takes its picture while the dialog
    // is open, then closes it as a user would without choosing anything.
    dialogi->Dodaj(QStringLiteral("TFormZnajdzZdjecie"), [&](QDialog& d) {
        zapisz(d, QStringLiteral("znajdz_zdjecie"));
        return int(QDialog::Rejected);
    });
    forma->SpeedButton2->click();
    zapisz(*forma, QStringLiteral("znajdz_zdjecie_edytor"));
    EXPECT_EQ(powloka->otwarte.size(), 1);
    // The editor became this window's parent, but the window lives on the stack. Detaching it
    // keeps the editor from ever deleting it as a child.
    znajdz.setParent(nullptr);
}
