#include "reports/EksportPdf.h"

#include "PomocnicyRaportow.h"
#include "fakes/LimitRozmiaruPliku.h"
#include "fakes/PlikiTestowe.h"
#include "reports/GeometriaStrony.h"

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

} // namespace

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
