// The pages of a few representative documents against what they were once seen to look like:
// page count, and per page every text, picture and line where it stands. A change to how reports
// are laid out that moves anything by more than a pixel shows here.
// TESSARO_ZAPISZ_WZORCE=1 writes the files anew (after checking the pages by eye).
#include "PomocnicyRaportow.h"
#include "ZapisStrony.h"
#include "reports/RaportStatystyka.h"
#include "reports/RaportZestawienie.h"
#include "reports/StyleRaportu.h"
#include "reports/UkladRaportu.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace {

// Both documents with an A4 layout count on this width: DokumentZestawienia passes it to its
// builder, and the photo table in DokumentSzczegolowy has columns of 200 and 441, which add up to
// 641.
const QSize kObszarA4(641, 971); // A4 with 20 mm margins

// One mark as the pattern files hold it. A text has its baseline start in x and y and zeros in w
// and h; pictures and lines have their rectangle and an empty tekst, so one comparison of all
// fields serves the three kinds.
struct Znak {
    char rodzaj; // T text, O picture, K line or fill
    QString tekst;
    double x, y, w, h;
};

using Strony = std::vector<std::vector<Znak>>;

// Turns each page of the layout into a sorted list of marks, with the page number as the outer
// index. The recording device does not clip, so the limits of the print area are applied here. A
// page with nothing on it still gets an empty list, which keeps the indexes equal to the page
// numbers.
Strony Zapisz(const UkladRaportu& uklad) {
    const QSize obszar = uklad.ObszarDruku();
    // Borders at the edge reach out of the print area by half their width: one of 3 drawn at x = 0
    // starts at -1.5. The 2 pixels on either side and 1 below keep them whole, while the top is
    // cut exactly at 0.
    const QRectF strona(-2, 0, obszar.width() + 4, obszar.height() + 1);
    Strony wynik;
    for (int s = 0; s < uklad.LiczbaStron(); ++s) {
        std::vector<Znak> znaki;
        for (const ZapisStrony::Znak& z : ZnakiStrony(uklad, s)) {
            QRectF r = z.miejsce;
            // The baseline alone decides whether a text belongs to the page. One at exactly the
            // print area's height stays and one at 0 is dropped, so a baseline on the boundary
            // counts for the upper page only.
            if (z.rodzaj == ZapisStrony::Rodzaj::Tekst) {
                // What a page clips away of a line it does not own is not on it.
                if (r.y() <= 0 || r.y() > obszar.height())
                    continue;
                znaki.push_back({'T', z.tekst, r.x(), r.y(), 0, 0});
                continue;
            }
            // A shape that crosses the page's edge is kept with just the part inside, so its saved
            // height depends on where the page breaks.
            r = r.intersected(strona);
            if (r.isEmpty())
                continue;
            znaki.push_back({z.rodzaj == ZapisStrony::Rodzaj::Obraz ? 'O' : 'K',
                             {},
                             r.x(),
                             r.y(),
                             r.width(),
                             r.height()});
        }
        // Sorting makes the file independent of the order of painter calls and brings equal shapes
        // next to each other, which std::unique needs because it compares neighbours only.
        std::sort(znaki.begin(), znaki.end(), [](const Znak& a, const Znak& b) {
            return std::tie(a.rodzaj, a.tekst, a.y, a.x, a.w, a.h) <
                   std::tie(b.rodzaj, b.tekst, b.y, b.x, b.w, b.h);
        });
        // Shapes drawn twice over the same place look once.
        znaki.erase(std::unique(znaki.begin(), znaki.end(),
                                [](const Znak& a, const Znak& b) {
                                    // Only lines and fills are merged. A text or picture drawn
                                    // twice stays as two marks, and PorownajZWzorcem then reports
                                    // the second one unless the pattern has it too.
                                    return a.rodzaj == 'K' && b.rodzaj == 'K' &&
                                           std::abs(a.x - b.x) < 0.01 &&
                                           std::abs(a.y - b.y) < 0.01 &&
                                           std::abs(a.w - b.w) < 0.01 && std::abs(a.h - b.h) < 0.01;
                                }),
                    znaki.end());
        wynik.push_back(std::move(znaki));
    }
    return wynik;
}

QString Tekst(const Strony& strony) {
    QString wynik;
    QTextStream out(&wynik);
    // Fixed notation keeps exponents out of the file, and two decimals round by at most 0.005, far
    // below the tolerance of the comparison.
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(2);
    for (size_t s = 0; s < strony.size(); ++s) {
        out << "S " << s << '\n';
        for (const Znak& z : strony[s]) {
            out << z.rodzaj << ' ' << z.x << ' ' << z.y << ' ' << z.w << ' ' << z.h;
            if (z.rodzaj == 'T')
                out << ' ' << z.tekst;
            out << '\n';
        }
    }
    return wynik;
}

// Reads back what Tekst wrote. Pages are counted by their "S" lines and the number after the
// letter is not used, so the order in the file is what matters. Lines with fewer than five fields,
// or standing before the first page, are passed over.
Strony Czytaj(const QString& tekst) {
    Strony wynik;
    for (const QString& wiersz : tekst.split('\n', Qt::SkipEmptyParts)) {
        if (wiersz.startsWith("S ")) {
            wynik.emplace_back();
            continue;
        }
        // Empty parts are kept on purpose: joining the fields from the sixth on then restores
        // leading and double spaces, as in "1) Faktura  [/dom/faktura.pdf]". Dropping them would
        // change the text and the exact comparison would fail. A picture or line has just five
        // fields and gets an empty text.
        const QStringList p = wiersz.split(' ');
        if (p.size() < 5 || wynik.empty())
            continue;
        Znak z{p[0].at(0).toLatin1(), p.mid(5).join(' '), p[1].toDouble(),
               p[2].toDouble(),       p[3].toDouble(),    p[4].toDouble()};
        wynik.back().push_back(z);
    }
    return wynik;
}

// Compares with the file of that name, or writes it when asked to.
void PorownajZWzorcem(const UkladRaportu& uklad, const QString& nazwa) {
    const QString plik = QStringLiteral(TESSARO_FIXTURES "/uklad/") + nazwa + ".txt";
    const Strony strony = Zapisz(uklad);
    // Being set is enough, whatever the value, so "0" writes the files as well. In this mode
    // nothing is compared.
    if (qEnvironmentVariableIsSet("TESSARO_ZAPISZ_WZORCE")) {
        QFile f(plik);
        // A failed ASSERT leaves this function only, and the calling test goes on; the folder has
        // to exist, since QFile does not create it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Tekst(strony).toUtf8());
        return;
    }
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << plik.toStdString();
    const Strony wzorzec = Czytaj(QString::fromUtf8(f.readAll()));
    // The loop below uses one index for both lists, so a different number of pages has to stop the
    // comparison here.
    ASSERT_EQ(strony.size(), wzorzec.size()) << "liczba stron";
    // Applies to x, y, w and h separately, with the limit included: a mark saved at x = 10.00
    // still fits at 11.00 but not at 11.01.
    constexpr double kTolerancja = 1.0;
    for (size_t s = 0; s < strony.size(); ++s) {
        SCOPED_TRACE("strona " + std::to_string(s));
        const std::vector<Znak>& jest = strony[s];
        const std::vector<Znak>& ma = wzorzec[s];
        // Each mark of the pattern has its twin on the page, and nothing else is there.
        std::vector<bool> uzyty(jest.size());
        // Kind and text must be equal, position and size only close. The first free mark that fits
        // is taken and marked as used, so two equal marks in the pattern need two on the page.
        for (const Znak& w : ma) {
            bool znaleziony = false;
            for (size_t i = 0; i < jest.size() && !znaleziony; ++i) {
                const Znak& j = jest[i];
                if (uzyty[i] || j.rodzaj != w.rodzaj || j.tekst != w.tekst)
                    continue;
                if (std::abs(j.x - w.x) <= kTolerancja && std::abs(j.y - w.y) <= kTolerancja &&
                    std::abs(j.w - w.w) <= kTolerancja && std::abs(j.h - w.h) <= kTolerancja)
                    uzyty[i] = znaleziony = true;
            }
            EXPECT_TRUE(znaleziony) << "brak: " << w.rodzaj << ' ' << w.x << ' ' << w.y << ' '
                                    << w.w << ' ' << w.h << ' ' << w.tekst.toStdString();
        }
        // Whatever no pattern mark claimed is extra. Without this pass, new or doubled drawings
        // would go unnoticed.
        for (size_t i = 0; i < jest.size(); ++i)
            EXPECT_TRUE(uzyty[i]) << "nadmiarowy: " << jest[i].rodzaj << ' ' << jest[i].x << ' '
                                  << jest[i].y << ' ' << jest[i].w << ' ' << jest[i].h << ' '
                                  << jest[i].tekst.toStdString();
    }
}

// Shaped like a detail report: headings that start pages and headings that do not, a borderless
// photo table with the attribute table nested beside the photo, values of several lines and
// wrapped ones, cells without some borders, a photo list of three columns with captions, and a
// right-aligned table.
DokumentRaportu DokumentSzczegolowy() {
    DokumentRaportu d;
    // The entries differ by their number: 4 alone forces a new page, odd ones have the photo
    // table, 3 and 7 have attributes without borders, and 3, 6 and 9 end with documents and
    // photos.
    for (int i = 1; i <= 9; ++i) {
        d.DodajAkapit(QStringLiteral("%1) Pozycja zażółć gęślą jaźń").arg(i), StylNazwa,
                      i % 3 == 1 ? AkapitLeft : AkapitLeftObnizenieTytul, i == 4);
        d.DodajAkapit(QStringLiteral("Podtytuł %1").arg(i), StylNormalny, AkapitLeft);
        d.DodajAkapit(QString(), StylNaglowek, AkapitLeft);
        // Points at the attribute table wherever it lies, in the photo table's right cell or
        // directly in the document, so that one loop fills both. Nothing else is added to the
        // document until that loop is done.
        TabelaRaportu* atrybuty = nullptr;
        if (i % 2 == 1) {
            TabelaRaportu& zdjecia = d.DodajTabele({200, 441}, 1);
            zdjecia.dopelnienie = 1;
            zdjecia.krawedz = 0;
            zdjecia.wyrownanie = Qt::AlignHCenter;
            KomorkaRaportu& lewa = zdjecia.Komorka(0, 0);
            lewa.tresc.DodajObraz({Jpeg({160, 120}, Qt::darkCyan), {160, 120}}, AkapitCentered);
            // Two pictures in one cell, with an empty paragraph between them, make the left side
            // of this entry taller than in the others.
            if (i == 5) {
                lewa.tresc.DodajAkapit(QString(), StylNormalny, AkapitCentered);
                lewa.tresc.DodajObraz({Jpeg({160, 100}, Qt::darkRed), {160, 100}});
            }
            atrybuty = &zdjecia.Komorka(0, 1).tresc.DodajTabele({140, 290}, 0);
        } else {
            atrybuty = &d.DodajTabele({180, 450}, 0);
        }
        atrybuty->dopelnienie = 2;
        atrybuty->krawedz = i % 4 == 3 ? 0 : 1;
        // Rows run from 6 in the first entry to 14 in the ninth, so the page ends meet the tables
        // at different rows.
        for (int w = 0; w < 5 + i; ++w) {
            const int r = atrybuty->DodajWiersz();
            atrybuty->Komorka(r, 0).tresc.DodajTekst(QStringLiteral("Atrybut %1:").arg(w),
                                                     StylDwieKolumnyEtykieta);
            TrescRaportu& pole = atrybuty->Komorka(r, 1).tresc;
            pole.DodajTekst(QStringLiteral("Wartość %1.%2").arg(i).arg(w), StylDwieKolumnyWartosc);
            // Rows 1, 5, 9 and 13 get a second paragraph, and rows 2, 7 and 12 a long text that
            // wraps. The first row to get both would be 17, which no entry reaches.
            if (w % 4 == 1)
                pole.DodajAkapit(QStringLiteral("druga linia"), StylDwieKolumnyWartosc,
                                 AkapitTableLeft);
            if (w % 5 == 2)
                pole.DodajTekst(
                    QStringLiteral(" i długi opis, który nie mieści się w jednej linii kolumny "
                                   "wartości i zawija się na następne linie tej samej komórki"),
                    StylNormalny);
            if (w == 3)
                atrybuty->Komorka(r, 0).pionowo = Qt::AlignVCenter;
            if (w == 4)
                atrybuty->Komorka(r, 1).pionowo = Qt::AlignBottom;
            // The first entry ends at row 5, so this case starts with the second.
            if (w == 6)
                atrybuty->Komorka(r, 0).krawedzie = {false, true, false, true};
        }
        d.DodajAkapit(QString(), StylStopka, AkapitRight);
        if (i % 3 == 0) {
            d.DodajAkapit(QStringLiteral("Dokumenty:"), StylNaglowek, AkapitLeftNaglowek);
            d.DodajAkapit(QStringLiteral("1) Faktura  [/dom/faktura.pdf]"), StylNormalny,
                          AkapitLeft);
            d.DodajAkapit(QStringLiteral("Zdjęcia:"), StylNaglowek, AkapitLeftNaglowek);
            TabelaRaportu& lista = d.DodajTabele({210, 210, 210}, 2);
            // Five photos in six cells: the last one, z = 4, goes to row 1, column 1, and the cell
            // after it stays empty.
            for (int z = 0; z < 5; ++z) {
                TrescRaportu& k = lista.Komorka(z / 3, z % 3).tresc;
                k.DodajObraz({Jpeg({120, 90}, Qt::darkGreen), {120, 90}}, AkapitCentered);
                k.DodajAkapit(QStringLiteral("zdjęcie %1").arg(z + 1), StylStopka, AkapitCentered);
            }
        }
    }
    // Narrower than the print area, 200 against 641, so that the alignment to the right shows in
    // the saved positions.
    TabelaRaportu& prawa = d.DodajTabele({100, 100}, 2);
    prawa.wyrownanie = Qt::AlignRight;
    prawa.krawedz = 2;
    prawa.kolorKrawedzi = Qt::blue;
    prawa.dopelnieniePionowe = 4;
    for (int w = 0; w < 2; ++w)
        for (int k = 0; k < 2; ++k)
            prawa.Komorka(w, k).tresc.DodajAkapit(QStringLiteral("p%1%2").arg(w).arg(k), 0,
                                                  AkapitRight);
    d.DodajAkapit(QStringLiteral("Koniec"), StylNormalny, AkapitSrodek);
    return d;
}

// Builds the document through ZbudujZestawienie, the report's own builder, from made-up groups.
// All values come from the index, so every run gives the same pages.
DokumentRaportu DokumentZestawienia() {
    RaportStatystyka opis;
    opis.Tytul = QStringLiteral("Zestawienie ilościowe według pola: [Kraj]");
    opis.DodajKolumneZestawienia(QStringLiteral("LP"), KodLP);
    opis.DodajKolumneZestawienia(QStringLiteral("Nazwa"), KodNazwa);
    opis.DodajKolumneZestawienia(QStringLiteral("Liczba wpisów"), KodLiczbaWpisow);
    opis.DodajKolumneZestawienia(QStringLiteral("Liczba egzemplarzy"), KodLiczbaEgzemplarzy);
    opis.DodajKolumneZestawienia(QStringLiteral("[Wycena] Cena"), KodWycena);
    opis.DodajKolumneZestawienia(QStringLiteral("Stopa zysku"), KodStopaZysku);
    ListaZestawienia lista(300, GrupaZestawienia{});
    for (int i = 0; i < 300; ++i) {
        GrupaZestawienia& g = lista[size_t(i)];
        // Indexes 4, 15, 26 and so on get the long name, which makes rows of unlike height among
        // the 300.
        g.Tekst = i % 11 == 4 ? QStringLiteral("Grupa %1 o nazwie tak długiej, że zawija się w "
                                               "kolumnie nazwy na dwie linie")
                                    .arg(i + 1)
                              : QStringLiteral("Grupa %1 zażółć").arg(i + 1);
        g.Stat.Nazwa = g.Tekst;
        // The remainders repeat after 37 and 91 groups and never give zero. For i = 40 the group
        // has Liczba 4, Ilosc 42, Wartosc 1364.5 and Zakup 1100.
        g.Stat.Liczba = 1 + i % 37;
        g.Stat.Ilosc = 2 + i % 91;
        g.Stat.Wartosc = 1234.5 + i * 3.25;
        g.Stat.Zakup = 1000 + i * 2.5;
    }
    DokumentRaportu d;
    // The builder is given the width here, so the layout made from this document should use the
    // same one, as DlugieZestawienie does.
    ZbudujZestawienie(d, opis, lista, kObszarA4.width());
    return d;
}

// Cells of every kind of start: a paragraph, a nested table, nothing; with vertical alignment,
// a vertical padding of their own, a row taller than its neighbours, and a border of 3.
DokumentRaportu DokumentKomorek() {
    DokumentRaportu d;
    d.DodajAkapit(QStringLiteral("Komórki"), StylNazwa, AkapitLeft);
    for (int krawedz : {0, 1, 3}) {
        TabelaRaportu& t = d.DodajTabele({120, 160, 90, 140}, 3);
        t.krawedz = krawedz;
        t.dopelnieniePionowe = 5;
        t.kolorKrawedzi = Qt::darkRed;
        // Indexed by row: the first is aligned to the top, the second to the middle and the third
        // to the bottom, in each of the last three columns.
        const Qt::Alignment pionowo[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
        for (int w = 0; w < 3; ++w) {
            TrescRaportu& wysoka = t.Komorka(w, 0).tresc;
            // Four lines make this the tall cell of the row; without that spare height the
            // vertical alignment of its neighbours would hardly move anything.
            for (int i = 0; i < 4; ++i)
                wysoka.DodajAkapit(QStringLiteral("linia %1.%2").arg(w).arg(i), StylNormalny,
                                   AkapitLeft);
            KomorkaRaportu& akapit = t.Komorka(w, 1);
            akapit.pionowo = pionowo[w];
            akapit.tresc.DodajAkapit(QStringLiteral("akapit %1").arg(w), StylNormalny, AkapitRight);
            KomorkaRaportu& zagniezdzona = t.Komorka(w, 2);
            zagniezdzona.pionowo = pionowo[w];
            // The cell starts with a table and continues with a paragraph, so its alignment has to
            // place the two together.
            TabelaRaportu& wewnatrz = zagniezdzona.tresc.DodajTabele({60}, 1);
            wewnatrz.krawedz = 1;
            wewnatrz.Komorka(0, 0).tresc.DodajAkapit(QStringLiteral("t%1").arg(w), StylNormalny,
                                                     AkapitCentered);
            zagniezdzona.tresc.DodajAkapit(QStringLiteral("pod tabelą"), StylStopka, AkapitLeft);
            t.Komorka(w, 3).pionowo = pionowo[w]; // stays empty
        }
        d.DodajAkapit(QStringLiteral("Po tabeli o krawędzi %1").arg(krawedz), StylNormalny,
                      AkapitLeft);
    }
    // Two tables one right after the other below a paragraph with margins.
    d.DodajAkapit(QStringLiteral("Przed dwiema tabelami"), StylNormalny, AkapitLeftObnizenieTytul);
    // The first table fills only its left column and the second only its right one, so the other
    // cells are empty and the texts of the two stand at different x.
    for (int i = 0; i < 2; ++i) {
        TabelaRaportu& t = d.DodajTabele({150, 150}, 2);
        t.krawedz = 1;
        for (int w = 0; w < 2; ++w)
            t.Komorka(w, i).tresc.DodajAkapit(QStringLiteral("tabela %1 wiersz %2").arg(i).arg(w),
                                              StylNormalny, AkapitLeft);
    }
    // An empty table, and a table that ends the document.
    d.DodajTabele({100}, 0);
    TabelaRaportu& ostatnia = d.DodajTabele({200, 200}, 1);
    ostatnia.krawedz = 1;
    ostatnia.Komorka(0, 1).tresc.DodajAkapit(QStringLiteral("ostatnia"), StylNormalny, AkapitLeft);
    return d;
}

} // namespace

// Adds nothing to TestRaportow; it gives these tests a suite name of their own.
class WzorceUkladu : public TestRaportow {};

TEST_F(WzorceUkladu, RaportSzczegolowy) {
    const DokumentRaportu d = DokumentSzczegolowy();
    const UkladRaportu uklad(d, kObszarA4);
    // Checked before the comparison, so it also speaks up while the files are being written, when
    // no pattern is read.
    EXPECT_GT(uklad.LiczbaStron(), 3);
    PorownajZWzorcem(uklad, QStringLiteral("szczegolowy"));
}

// A lower print area breaks the same document at other places, inside the nested tables too.
TEST_F(WzorceUkladu, RaportSzczegolowyNaNiskiejStronie) {
    const DokumentRaportu d = DokumentSzczegolowy();
    // Only the height changes, from 971 to 330, so differences from the A4 pattern come from the
    // page breaks.
    const UkladRaportu uklad(d, QSize(641, 330));
    PorownajZWzorcem(uklad, QStringLiteral("szczegolowy_niski"));
}

TEST_F(WzorceUkladu, DlugieZestawienie) {
    const DokumentRaportu d = DokumentZestawienia();
    const UkladRaportu uklad(d, kObszarA4);
    EXPECT_GT(uklad.LiczbaStron(), 5);
    PorownajZWzorcem(uklad, QStringLiteral("zestawienie"));
}

// Three short tables of detail entries one after another, in the shape the other tests use.
TEST_F(WzorceUkladu, WpisyJedenPoDrugim) {
    DokumentRaportu d;
    // The counts are entries and then rows: twelve entries of nine rows each.
    DodajWpisy(d, 12, 9);
    const UkladRaportu uklad(d, kObszarA4);
    PorownajZWzorcem(uklad, QStringLiteral("wpisy"));
}

TEST_F(WzorceUkladu, KomorkiKazdegoRodzaju) {
    const DokumentRaportu d = DokumentKomorek();
    // One document is laid out twice and has a file for each height. If this comparison fails, the
    // one for low pages still runs.
    PorownajZWzorcem(UkladRaportu(d, kObszarA4), QStringLiteral("komorki"));
    // Low pages cut the tall rows and the nested tables.
    PorownajZWzorcem(UkladRaportu(d, QSize(641, 140)), QStringLiteral("komorki_niskie"));
}
