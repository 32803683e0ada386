// A table cell's own settings on the page: its vertical padding and alignment whatever the cell
// starts with, and only the border sides it (or its neighbour across an edge) shows.
#include "PomocnicyRaportow.h"
#include "ZapisStrony.h"
#include "reports/UkladRaportu.h"

#include <QImage>
#include <QPainter>
#include <map>
#include <vector>

namespace {

const QSize kObszar(641, 400);

// The baseline height of each text of the first page.
std::map<QString, double> Wysokosci(const DokumentRaportu& d) {
    std::map<QString, double> wynik;
    for (const ZapisStrony::Znak& z : ZnakiStrony(UkladRaportu(d, kObszar), 0))
        if (z.rodzaj == ZapisStrony::Rodzaj::Tekst)
            wynik[z.tekst] = z.miejsce.y();
    return wynik;
}

// A row whose first cell holds four paragraphs and whose second one paragraph, aligned so.
DokumentRaportu TabelaWysokiegoWiersza(int dopelnieniePionowe, Qt::Alignment pionowo) {
    DokumentRaportu d;
    TabelaRaportu& t = d.DodajTabele({150, 150}, 1);
    t.dopelnienie = 2;
    t.dopelnieniePionowe = dopelnieniePionowe;
    for (const char* tekst : {"a", "b", "c", "d"})
        t.Komorka(0, 0).tresc.DodajAkapit(QString::fromLatin1(tekst), 0, 0);
    t.Komorka(0, 1).pionowo = pionowo;
    t.Komorka(0, 1).tresc.DodajAkapit(QStringLiteral("x"), 0, 0);
    d.DodajAkapit(QStringLiteral("pod"), 0, 0);
    return d;
}

} // namespace

TEST(KomorkiTabeli, DopelnieniePionoweKomorkiZAkapitem) {
    const auto bez = Wysokosci(TabelaWysokiegoWiersza(0, Qt::AlignTop));
    const auto z = Wysokosci(TabelaWysokiegoWiersza(10, Qt::AlignTop));
    // The text moves down by the top padding, what follows the table by both.
    EXPECT_NEAR(z.at("a") - bez.at("a"), 10, 0.5);
    EXPECT_NEAR(z.at("x") - bez.at("x"), 10, 0.5);
    EXPECT_NEAR(z.at("pod") - bez.at("pod"), 20, 0.5);
}

TEST(KomorkiTabeli, WyrownaniePionoweKomorkiZAkapitem) {
    struct Przypadek {
        Qt::Alignment pionowo;
        double czescWysokosci; // where "x" stands between the lines "a" and "d"
    };
    for (const Przypadek& p : {Przypadek{Qt::AlignTop, 0.0}, Przypadek{Qt::AlignVCenter, 0.5},
                               Przypadek{Qt::AlignBottom, 1.0}}) {
        SCOPED_TRACE(int(p.pionowo));
        for (int dopelnienie : {-1, 1, 6}) {
            SCOPED_TRACE(dopelnienie);
            const auto y = Wysokosci(TabelaWysokiegoWiersza(dopelnienie, p.pionowo));
            ASSERT_GT(y.at("d"), y.at("a"));
            EXPECT_NEAR(y.at("x"), y.at("a") + p.czescWysokosci * (y.at("d") - y.at("a")), 1.0);
        }
    }
}

namespace {

// Where a line across the page at that height (or down it at that x) meets dark pixels: the
// middle of each run of them.
std::vector<int> Kreski(const QImage& obraz, bool poziomo, int pozycja) {
    std::vector<int> wynik;
    const int dlugosc = poziomo ? obraz.width() : obraz.height();
    int poczatek = -1;
    for (int i = 0; i <= dlugosc; ++i) {
        const bool ciemny =
            i < dlugosc && qGray(poziomo ? obraz.pixel(i, pozycja) : obraz.pixel(pozycja, i)) < 160;
        if (ciemny && poczatek < 0)
            poczatek = i;
        if (!ciemny && poczatek >= 0) {
            wynik.push_back((poczatek + i - 1) / 2);
            poczatek = -1;
        }
    }
    return wynik;
}

QImage Strona(const DokumentRaportu& d) {
    const UkladRaportu uklad(d, kObszar);
    QImage obraz(kObszar, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    uklad.RysujStrone(p, 0);
    return obraz;
}

// Three empty columns of 100 pixels, two rows, a border of 1; the first two cells of the last
// row show no side of their own, as the total row of the statistics.
DokumentRaportu TabelaZWierszemBezKrawedzi(bool bezKrawedzi) {
    DokumentRaportu d;
    TabelaRaportu& t = d.DodajTabele({100, 100, 100}, 2);
    t.krawedz = 1;
    for (int w = 0; w < 2; ++w)
        for (int k = 0; k < 3; ++k)
            t.Komorka(w, k).tresc.DodajAkapit(QString(), 0, 0);
    if (bezKrawedzi)
        for (int k = 0; k < 2; ++k)
            t.Komorka(1, k).krawedzie = KrawedzieKomorki{false, false, false, false};
    return d;
}

} // namespace

TEST(KomorkiTabeli, KrawedzieTylkoTamGdzieKomorkaJePokazuje) {
    const QImage pelna = Strona(TabelaZWierszemBezKrawedzi(false));
    const QImage obraz = Strona(TabelaZWierszemBezKrawedzi(true));
    // The rows' heights, from the full grid down the middle of the first column.
    const std::vector<int> poziome = Kreski(pelna, false, 50);
    ASSERT_EQ(poziome.size(), 3u);
    const int srodekWiersza0 = (poziome[0] + poziome[1]) / 2;
    const int srodekWiersza1 = (poziome[1] + poziome[2]) / 2;
    const std::vector<int> pionowe = Kreski(pelna, true, srodekWiersza1);
    ASSERT_EQ(pionowe.size(), 4u);

    // The first row keeps its grid; in the second only the edge shared with the third column
    // and the table's right edge are left.
    EXPECT_EQ(Kreski(obraz, true, srodekWiersza0), pionowe);
    EXPECT_EQ(Kreski(obraz, true, srodekWiersza1), (std::vector<int>{pionowe[2], pionowe[3]}));
    // Down the first two columns: the top and the first row's bottom, which the row above
    // shows; the third column keeps all three lines.
    for (int x : {50, 150})
        EXPECT_EQ(Kreski(obraz, false, x), (std::vector<int>{poziome[0], poziome[1]})) << x;
    EXPECT_EQ(Kreski(obraz, false, 250), poziome);
}
