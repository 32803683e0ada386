#include "reports/UkladRaportu.h"

#include "PomocnicyRaportow.h"

#include <QPainter>

namespace {
const QSize kObszarA4(641, 971); // A4 with 20 mm margins
}

TEST(UkladRaportu, DokumentBezBlokowNieMaStron) {
    DokumentRaportu d;
    EXPECT_EQ(UkladRaportu(d, kObszarA4).LiczbaStron(), 0);
    d.DodajAkapit(QString(), 0, 0);
    EXPECT_EQ(UkladRaportu(d, kObszarA4).LiczbaStron(), 1);
}

TEST(UkladRaportu, TrescDzieliSieNaStrony) {
    DokumentRaportu d;
    DodajWpisy(d, 1, 12);
    const int jednaPozycja = UkladRaportu(d, kObszarA4).LiczbaStron();
    EXPECT_EQ(jednaPozycja, 1);
    DokumentRaportu duzy;
    DodajWpisy(duzy, 40, 12);
    const int stron = UkladRaportu(duzy, kObszarA4).LiczbaStron();
    // Forty tables of twelve rows take many pages; a lower print area takes more.
    EXPECT_GT(stron, 5);
    EXPECT_GT(UkladRaportu(duzy, QSize(641, 400)).LiczbaStron(), stron);
}

TEST(UkladRaportu, NowaStronaZaczynaStrone) {
    DokumentRaportu d;
    for (int i = 0; i < 4; ++i)
        d.DodajAkapit(QStringLiteral("Pozycja %1").arg(i), 0, 0, i > 0);
    EXPECT_EQ(UkladRaportu(d, kObszarA4).LiczbaStron(), 4);
}

TEST(UkladRaportu, StronaRysujeSieTylkoWObszarze) {
    DokumentRaportu d;
    for (int i = 0; i < 3; ++i)
        d.DodajAkapit(QStringLiteral("MMMMMMMMMM"), 2, 0, i > 0);
    const UkladRaportu uklad(d, QSize(200, 100));
    ASSERT_EQ(uklad.LiczbaStron(), 3);
    QImage obraz(300, 200, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        QPainter p(&obraz);
        uklad.RysujStrone(p, 1);
    }
    const auto ciemne = [&](QRect r) {
        int ile = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ile += qGray(obraz.pixel(x, y)) < 128;
        return ile;
    };
    EXPECT_GT(ciemne(QRect(0, 0, 200, 100)), 0);
    EXPECT_EQ(ciemne(QRect(0, 100, 300, 100)), 0);
    EXPECT_EQ(ciemne(QRect(200, 0, 100, 100)), 0);
}
