#include "reports/EksportPdf.h"

#include "PomocnicyRaportow.h"
#include "fakes/LimitRozmiaruPliku.h"
#include "fakes/PlikiTestowe.h"
#include "reports/GeometriaStrony.h"
#include "reports/StyleRaportu.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

namespace {

DokumentRaportu TrzyStrony() {
    DokumentRaportu d;
    for (int i = 1; i <= 3; ++i)
        d.DodajAkapit(QStringLiteral("Treść strony %1").arg(i), 2, 0, i > 1);
    return d;
}

// A word of `pdftotext -bbox` (points from the page's top-left corner), the first one from that
// page (from 1) whose text is `slowo`; the last one of several.
struct Slowo {
    double xMin = -1, yMin = -1, xMax = -1, yMax = -1;
};
Slowo ZnajdzSlowo(const QString& bbox, int strona, const QString& slowo) {
    const QStringList strony = bbox.split(QStringLiteral("<page "));
    if (strona >= strony.size())
        return {};
    static const QRegularExpression wzor(QStringLiteral(
        R"x(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x"));
    Slowo wynik;
    auto it = wzor.globalMatch(strony[strona]);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(5) == slowo)
            wynik = {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()};
    }
    return wynik;
}

// Writes a paragraph of `tekst`; with `rozne` the text goes in as several runs of the same
// style, cut differently at each paragraph of that text (by the bits of a count kept per text).
// The runs make one block of the same text and format, so the page is the same, but no two
// such paragraphs count as equal.
void Akapit(TrescRaportu& tresc, const QString& tekst, int stylTekstu, int stylAkapitu,
            QHash<QString, unsigned>* rozne) {
    if (!rozne) {
        tresc.DodajAkapit(tekst, stylTekstu, stylAkapitu);
        return;
    }
    const unsigned bity = ++(*rozne)[tekst];
    qsizetype od = 0;
    bool pierwszy = true;
    for (qsizetype i = 1; i <= tekst.size(); ++i) {
        if (i < tekst.size() && !(i - 1 < 32 && (bity >> (i - 1)) & 1u))
            continue;
        if (pierwszy)
            tresc.DodajAkapit(tekst.mid(od, i - od), stylTekstu, stylAkapitu);
        else
            tresc.DodajTekst(tekst.mid(od, i - od), stylTekstu);
        pierwszy = false;
        od = i;
    }
}

// Entries whose labels, values and headings come again and again, over page breaks, in cells
// of different widths and nested tables, aligned left, right and centred. `rozne`: every
// paragraph cut into runs differently.
DokumentRaportu Powtorzenia(bool rozne) {
    QHash<QString, unsigned> liczniki;
    QHash<QString, unsigned>* podzial = rozne ? &liczniki : nullptr;
    const QString dlugi = QStringLiteral(
        "Opis powtarzany w wielu wpisach, dość długi, by łamać się na kilka linii w kolumnie "
        "wartości i czasem przechodzić na następną stronę.");
    DokumentRaportu d;
    for (int i = 0; i < 40; ++i) {
        Akapit(d, QStringLiteral("Moneta okolicznościowa"), StylNaglowek, AkapitLeftNaglowek,
               podzial);
        Akapit(d, QStringLiteral("zbiór główny"), StylKeywords,
               i % 2 ? AkapitRight : AkapitCentered, podzial);
        TabelaRaportu& t = d.DodajTabele({150, 400}, 6);
        t.krawedz = 1;
        for (int w = 0; w < 5; ++w) {
            Akapit(t.Komorka(w, 0).tresc, QStringLiteral("Atrybut %1").arg(w + 1),
                   StylDwieKolumnyEtykieta, AkapitTableLeft, podzial);
            const QString wartosc = w == 2                ? dlugi
                                    : w == 4 && i % 3 == 0 ? QStringLiteral("Tak, zgodnie")
                                                           : QStringLiteral("Wartość %1").arg(i);
            Akapit(t.Komorka(w, 1).tresc, wartosc, StylDwieKolumnyWartosc,
                   w == 4 ? AkapitTableRight : AkapitTableLeft, podzial);
        }
        Akapit(t.Komorka(5, 0).tresc, QStringLiteral("Atrybut 1"), StylDwieKolumnyEtykieta,
               AkapitTableLeft, podzial);
        TabelaRaportu& w = t.Komorka(5, 1).tresc.DodajTabele({120, 200}, 2);
        w.krawedz = 1;
        for (int r = 0; r < 2; ++r) {
            Akapit(w.Komorka(r, 0).tresc, QStringLiteral("Atrybut 1"), StylDwieKolumnyEtykieta,
                   AkapitTableLeft, podzial);
            Akapit(w.Komorka(r, 1).tresc, dlugi, StylDwieKolumnyWartosc, AkapitTableLeft,
                   podzial);
        }
    }
    return d;
}

} // namespace

// Paragraphs of the same text and styles are laid out once and drawn from that one layout
// wherever it serves: the pages are those of paragraphs laid out each on its own.
TEST_F(TestRaportow, PowtarzaneTekstyDajaTeSameStrony) {
    const GeometriaPdf g = GeometriaEksportuPdf({20, 20, 20, 20}, 100, false);
    QStringList strony[2];
    for (int rozne = 0; rozne < 2; ++rozne) {
        const QString nazwa = QStringLiteral("r%1").arg(rozne);
        const QString pdf = Sciezka(nazwa + QStringLiteral(".pdf"));
        QString blad;
        ASSERT_TRUE(ZapiszPdfRaportu(Powtorzenia(rozne), g, QStringLiteral("Tessaro"), pdf, &blad))
            << blad.toStdString();
        WynikNarzedzia(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                        Sciezka(nazwa)});
        for (const QString& plik :
             QDir(Sciezka({})).entryList({nazwa + QStringLiteral("-*.png")}, QDir::Files,
                                         QDir::Name))
            strony[rozne] << Sciezka(plik);
    }
    ASSERT_GT(strony[0].size(), 5);
    ASSERT_EQ(strony[0].size(), strony[1].size());
    for (qsizetype i = 0; i < strony[0].size(); ++i)
        EXPECT_EQ(CzytajBajty(strony[0][i]), CzytajBajty(strony[1][i])) << "strona " << i + 1;
}

TEST_F(TestRaportow, PdfMaStronyZeStopkami) {
    const QString pdf = Sciezka(QStringLiteral("raport.pdf"));
    QList<QPair<int, int>> postep;
    QString blad;
    ASSERT_TRUE(ZapiszPdfRaportu(TrzyStrony(), GeometriaEksportuPdf({20, 20, 20, 20}, 100, false),
                                 QStringLiteral("Tessaro"), pdf, &blad,
                                 [&](int i, int n) { postep << qMakePair(i, n); }))
        << blad.toStdString();
    EXPECT_EQ(PolePdfinfo(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_TRUE(PolePdfinfo(pdf, QStringLiteral("Page size")).startsWith("595 x 842 pts"));
    ASSERT_FALSE(postep.isEmpty());
    EXPECT_EQ(postep.back(), qMakePair(3, 3));

    const QString tekst = WynikNarzedzia(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(tekst.contains(QStringLiteral("Treść strony 2")));
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(tekst.contains(QStringLiteral("-- Strona %1 z 3 --").arg(i))) << i;
    EXPECT_TRUE(tekst.contains(QStringLiteral("Wydruk z programu Tessaro [www.halvane.pl]")));

    // The print area is 76..717 × 76..1047 pixels, that is 57..537.75 × 57..785.25 points; the
    // footer texts start 7 pixels below it, the page text ending at its right edge.
    const QString bbox = WynikNarzedzia(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const Slowo wydruk = ZnajdzSlowo(bbox, 2, QStringLiteral("Wydruk"));
    EXPECT_NEAR(wydruk.xMin, 57.0, 1.5);
    EXPECT_NEAR(wydruk.yMin, 790.5, 2.0);
    const Slowo koniec = ZnajdzSlowo(bbox, 2, QStringLiteral("--"));
    EXPECT_NEAR(koniec.xMax, 537.75, 1.5);
    EXPECT_NEAR(koniec.yMin, 790.5, 2.0);
    const Slowo tresc = ZnajdzSlowo(bbox, 2, QStringLiteral("Treść"));
    EXPECT_NEAR(tresc.xMin, 57.0, 1.5);
    EXPECT_NEAR(tresc.yMin, 57.0, 4.0);
}

TEST_F(TestRaportow, PdfNaStronieWlasnegoRozmiaru) {
    const QString pdf = Sciezka(QStringLiteral("szeroki.pdf"));
    ASSERT_TRUE(ZapiszPdfRaportu(TrzyStrony(), GeometriaEksportuPdf({20, 20, 20, 20}, 1500, false),
                                 QString(), pdf, nullptr));
    EXPECT_TRUE(PolePdfinfo(pdf, QStringLiteral("Page size")).startsWith("1237 x 842 pts"));
}

TEST_F(TestRaportow, PdfKtoregoNieDaSieZapisacZostawiaStaryPlik) {
    const QString pdf = Sciezka(QStringLiteral("stary.pdf"));
    ZapiszBajty(pdf, "stara treść");
    QString blad;
    {
        LimitRozmiaruPliku limit(64);
        ASSERT_TRUE(limit.Ustawiony());
        EXPECT_FALSE(ZapiszPdfRaportu(TrzyStrony(), GeometriaEksportuPdf({}, 100, false), QString(),
                                      pdf, &blad));
    }
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_EQ(CzytajBajty(pdf), QByteArray("stara treść"));
    // A folder that does not exist.
    EXPECT_FALSE(ZapiszPdfRaportu(TrzyStrony(), GeometriaEksportuPdf({}, 100, false), QString(),
                                  Sciezka(QStringLiteral("brak/raport.pdf")), &blad));
    EXPECT_FALSE(QFile::exists(Sciezka(QStringLiteral("brak/raport.pdf"))));
}
