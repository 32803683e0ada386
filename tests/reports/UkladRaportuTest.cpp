#include "reports/UkladRaportu.h"

#include "PomocnicyRaportow.h"
#include "ZapisStrony.h"

#include <QPainter>
#include <algorithm>
#include <map>
#include <vector>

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

// Tables built one after another, with tables nested in their cells, keep their own places:
// every entry starts a page, and each page draws something of its own and nothing of the others.
TEST(UkladRaportu, DlugiDokumentZZagniezdzonymiTabelamiRysujeKazdaStroneOsobno) {
    constexpr int kWpisow = 30;
    DokumentRaportu d;
    for (int i = 0; i < kWpisow; ++i) {
        d.DodajAkapit(QStringLiteral("Pozycja %1").arg(i), 2, 0, i > 0);
        TabelaRaportu& t = d.DodajTabele({150, 400}, 3);
        t.krawedz = 1;
        for (int w = 0; w < 3; ++w) {
            t.Komorka(w, 0).tresc.DodajAkapit(QStringLiteral("Atrybut %1").arg(w), 0, 0);
            TabelaRaportu& wewnetrzna = t.Komorka(w, 1).tresc.DodajTabele({100, 100}, 2);
            wewnetrzna.krawedz = 1;
            for (int k = 0; k < 2; ++k)
                wewnetrzna.Komorka(k, k).tresc.DodajAkapit(QStringLiteral("MMMM"), 0, 0);
        }
    }
    const UkladRaportu uklad(d, kObszarA4);
    ASSERT_GE(uklad.LiczbaStron(), kWpisow);
    // A page's drawing of another page's entry would show below or above the print area.
    for (int strona = 0; strona < uklad.LiczbaStron(); ++strona) {
        QImage obraz(kObszarA4.width(), 3 * kObszarA4.height(), QImage::Format_RGB32);
        obraz.fill(Qt::white);
        {
            QPainter p(&obraz);
            p.translate(0, kObszarA4.height());
            uklad.RysujStrone(p, strona);
        }
        int gora = obraz.height(), dol = -1;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (qGray(obraz.pixel(x, y)) < 128) {
                    gora = std::min(gora, y);
                    dol = std::max(dol, y);
                }
        SCOPED_TRACE(strona);
        ASSERT_GE(dol, 0);
        EXPECT_GE(gora, kObszarA4.height());
        EXPECT_LT(dol, 2 * kObszarA4.height());
    }
}

// One long table over many pages: each page draws whole rows of its own, every row comes exactly
// once, in order, and a row of two lines never has its lines on two pages.
TEST(UkladRaportu, DlugaTabelaDajeKazdyWierszRazIWCalosci) {
    constexpr int kWierszy = 400;
    const QSize obszar(641, 500);
    DokumentRaportu d;
    d.DodajAkapit(QStringLiteral("Nagłówek"), 2, 0);
    TabelaRaportu& t = d.DodajTabele({120, 300, 120}, kWierszy);
    t.krawedz = 1;
    for (int w = 0; w < kWierszy; ++w) {
        t.Komorka(w, 0).tresc.DodajAkapit(QStringLiteral("L%1").arg(w), 0, 0);
        KomorkaRaportu& srodek = t.Komorka(w, 1);
        srodek.tresc.DodajAkapit(QStringLiteral("A%1").arg(w), 0, 0);
        // Every seventh row is taller, so the page ends fall at unlike places.
        if (w % 7 == 3)
            srodek.tresc.DodajAkapit(QStringLiteral("B%1").arg(w), 0, 0);
        t.Komorka(w, 2).pionowo = Qt::AlignVCenter;
        t.Komorka(w, 2).tresc.DodajAkapit(QStringLiteral("P%1").arg(w), 0, 0);
    }
    d.DodajAkapit(QStringLiteral("Stopka"), 0, 0);

    const UkladRaportu uklad(d, obszar);
    ASSERT_GT(uklad.LiczbaStron(), 5);
    std::map<QString, int> strona; // each text and its page
    std::vector<QString> kolejnosc;
    for (int s = 0; s < uklad.LiczbaStron(); ++s) {
        for (const ZapisStrony::Znak& znak : ZnakiStrony(uklad, s)) {
            if (znak.rodzaj != ZapisStrony::Rodzaj::Tekst)
                continue;
            const QString& tekst = znak.tekst;
            const QPointF miejsce = znak.miejsce.topLeft();
            SCOPED_TRACE(tekst.toStdString());
            EXPECT_TRUE(strona.emplace(tekst, s).second) << "drawn twice";
            EXPECT_GE(miejsce.y(), 0);
            EXPECT_LE(miejsce.y(), obszar.height());
            if (tekst.startsWith('L'))
                kolejnosc.push_back(tekst);
        }
    }
    ASSERT_EQ(kolejnosc.size(), size_t(kWierszy));
    for (int w = 0; w < kWierszy; ++w) {
        SCOPED_TRACE(w);
        const QString n = QString::number(w);
        EXPECT_EQ(kolejnosc[size_t(w)], "L" + n);
        ASSERT_TRUE(strona.count("A" + n) && strona.count("P" + n));
        EXPECT_EQ(strona["A" + n], strona["L" + n]);
        EXPECT_EQ(strona["P" + n], strona["L" + n]);
        if (w % 7 == 3) {
            EXPECT_EQ(strona["B" + n], strona["L" + n]);
        }
    }
    EXPECT_EQ(strona["Nagłówek"], 0);
    EXPECT_EQ(strona["Stopka"], uklad.LiczbaStron() - 1);
}

// A print area of no height (margins that leave nothing) keeps the whole document on one page
// instead of dividing by it.
TEST(UkladRaportu, ObszarBezWysokosciDajeJednaStrone) {
    DokumentRaportu d;
    DodajWpisy(d, 3, 4);
    const UkladRaportu uklad(d, QSize(641, 0));
    ASSERT_EQ(uklad.LiczbaStron(), 1);
    QImage obraz(641, 100, QImage::Format_RGB32);
    QPainter p(&obraz);
    uklad.RysujStrone(p, 0);
}
