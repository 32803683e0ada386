/*
 * Pictures are scaled down into JPEG files, put into a report document or turned into a one-page
 * PDF, and the results are read back. The sources are drawn on the spot in plain colours, so a
 * size or a single pixel tells whether the right picture came out. Scaling and scans take their
 * cases from tables; a failed conversion is expected to give an empty path or false.
 */
#include "reports/ObrazyRaportu.h"

#include "PomocnicyRaportow.h"
#include "fakes/PlikiTestowe.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/TfrmPreview.h"

#include <QImageReader>
#include <QImageWriter>

namespace {

// The suffix of the path picks the file format. A failed save is only recorded: the path is
// returned all the same and the test runs on.
QString ZapiszObraz(const QString& sciezka, QSize rozmiar, QColor kolor) {
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(kolor);
    EXPECT_TRUE(obraz.save(sciezka));
    return sciezka;
}

QSize RozmiarPliku(const QString& sciezka) {
    return QImageReader(sciezka).size();
}

} // namespace

// The height also picks the function: a negative one means scaling by width alone, zero gives
// ZmniejszZdjecie no height limit, and a positive one makes a box the picture must fit.
struct PrzypadekSkalowania {
    QSize zrodlo;
    int szerokosc;
    int wysokosc; // -1: ZmniejszDoSzerokosci
    QSize wynik;
};

class SkalowanieZdjec : public TestRaportow,
                        public ::testing::WithParamInterface<PrzypadekSkalowania> {};

TEST_P(SkalowanieZdjec, RozmiarJpeg) {
    const PrzypadekSkalowania& p = GetParam();
    const QString zrodlo = ZapiszObraz(Sciezka(QStringLiteral("zrodlo.png")), p.zrodlo, Qt::red);
    const QString cel = Sciezka(QStringLiteral("cel.jpg"));
    const QString wynik = p.wysokosc < 0 ? ZmniejszDoSzerokosci(zrodlo, p.szerokosc, cel)
                                         : ZmniejszZdjecie(zrodlo, p.szerokosc, p.wysokosc);
    // Only ZmniejszDoSzerokosci lets the caller name the target. ZmniejszZdjecie returns one fixed
    // path in the reports folder, so a caller has to use the file before the next call replaces
    // it.
    EXPECT_EQ(wynik, p.wysokosc < 0 ? cel : gFolderRaporty + QStringLiteral("tempfile.jpg"));
    EXPECT_EQ(QImageReader(wynik).format(), QByteArray("jpeg"));
    EXPECT_EQ(RozmiarPliku(wynik), p.wynik);
}

// The smaller of the two factors wins. In a 150 × 350 box, 3000 × 4000 shrinks by 0.05 to 150 ×
// 200; in a 150 × 100 box the height asks for 0.025, hence 75 × 100. The 100 × 3000 picture is
// narrow enough already, yet its height forces 0.1.
INSTANTIATE_TEST_SUITE_P(Tabela, SkalowanieZdjec,
                         ::testing::Values(
                             // never enlarged
                             PrzypadekSkalowania{{4000, 3000}, 200, -1, {200, 150}},
                             PrzypadekSkalowania{{150, 100}, 200, -1, {150, 100}},
                             // 1000 / 3 = 333.33: the height is truncated
                             PrzypadekSkalowania{{1000, 1001}, 3, -1, {3, 3}},
                             PrzypadekSkalowania{{3000, 4000}, 150, 350, {150, 200}},
                             PrzypadekSkalowania{{3000, 4000}, 150, 100, {75, 100}},
                             PrzypadekSkalowania{{3000, 4000}, 150, 0, {150, 200}},
                             PrzypadekSkalowania{{100, 3000}, 150, 300, {10, 300}}));

// Text under a picture's suffix and a missing source must leave no output file, which a caller
// could take for a finished picture.
TEST_F(TestRaportow, PlikKtoryNieJestObrazemNieDajeNiczego) {
    const QString tekst = Sciezka(QStringLiteral("opis.jpg"));
    ZapiszBajty(tekst, "to nie jest obraz");
    const QString cel = Sciezka(QStringLiteral("cel.jpg"));
    EXPECT_EQ(ZmniejszDoSzerokosci(tekst, 200, cel), QString());
    EXPECT_FALSE(QFile::exists(cel));
    EXPECT_EQ(ZmniejszZdjecie(Sciezka(QStringLiteral("brak.png")), 200, 0), QString());
    EXPECT_FALSE(QFile::exists(PlikTymczasowyObrazu()));
    // A target folder that does not exist.
    const QString obraz = ZapiszObraz(Sciezka(QStringLiteral("a.png")), {10, 10}, Qt::red);
    EXPECT_EQ(ZmniejszDoSzerokosci(obraz, 200, Sciezka(QStringLiteral("brak/cel.jpg"))), QString());
}

TEST_F(TestRaportow, ZdjecieObroconeWExifStoi) {
    // Stored 40 × 20 with the top half red; the EXIF tag turns it a quarter clockwise.
    QImage obraz(40, 20, QImage::Format_RGB32);
    obraz.fill(Qt::blue);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x)
            obraz.setPixel(x, y, qRgb(255, 0, 0));
    const QString zrodlo = Sciezka(QStringLiteral("obrocone.jpg"));
    QImageWriter pisarz(zrodlo, "jpeg");
    pisarz.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(pisarz.write(obraz));
    const QString wynik = ZmniejszDoSzerokosci(zrodlo, 200, Sciezka(QStringLiteral("cel.jpg")));
    QImageReader czytnik(wynik);
    // Without auto-transform the reader shows the pixels as stored. A result that had merely kept
    // the tag would come out 40 × 20 and fail.
    czytnik.setAutoTransform(false);
    const QImage zapisany = czytnik.read();
    ASSERT_EQ(zapisany.size(), QSize(20, 40));
    // Turned clockwise, the red top half is now on the right.
    EXPECT_GT(qRed(zapisany.pixel(17, 20)), 200);
    // JPEG is lossy, so the colours are compared with a threshold and sampled at x 2 and 17, well
    // away from the edge at x 10.
    EXPECT_GT(qBlue(zapisany.pixel(2, 20)), 200);
}

// JPEG has no alpha channel, and Qt::transparent is black underneath: dropping the alpha without
// painting on white first would give a black square.
TEST_F(TestRaportow, PrzezroczystoscNaBialym) {
    QImage obraz(20, 20, QImage::Format_ARGB32);
    obraz.fill(Qt::transparent);
    const QString zrodlo = Sciezka(QStringLiteral("przezroczysty.png"));
    ASSERT_TRUE(obraz.save(zrodlo));
    const QImage wynik(ZmniejszDoSzerokosci(zrodlo, 200, Sciezka(QStringLiteral("cel.jpg"))));
    ASSERT_FALSE(wynik.isNull());
    EXPECT_GT(qGray(wynik.pixel(10, 10)), 245);
}

// Two pictures are inserted one after the other, and each must keep its own JPEG bytes; a shared
// file reference would show the green one twice.
TEST_F(TestRaportow, ZdjeciaRaportuNieDzielaPlikuTymczasowego) {
    TfrmPreview podglad;
    TFormCreateWydruk wydruk(podglad);
    // At width 150 the 400 × 300 picture would be about 112 high, so the limit of 50 decides:
    // 66.67 is cut to 66 × 50, and 300 × 300 becomes 50 × 50.
    wydruk.MaksWysokoscZdjecia = 50;
    const QString czerwony = ZapiszObraz(Sciezka(QStringLiteral("r.png")), {400, 300}, Qt::red);
    const QString zielony = ZapiszObraz(Sciezka(QStringLiteral("g.png")), {300, 300}, Qt::green);
    TabelaRaportu& tabela = wydruk.Dokument.DodajTabele({100, 100}, 1);
    wydruk.WstawZdjecieRaportu(czerwony, -1, 150, &tabela, 0, 1);
    wydruk.WstawZdjecieRaportu(zielony, 13, 150, nullptr, 0, 0);
    wydruk.WstawZdjecieRaportu(Sciezka(QStringLiteral("brak.png")), 13, 150, nullptr, 0, 0);
    // A cell that does not exist takes nothing.
    wydruk.WstawZdjecieRaportu(zielony, -1, 150, &tabela, 3, 0);

    const DokumentRaportu& d = wydruk.Dokument;
    // The table and the green picture are all that reached the document: the missing file left not
    // even an empty paragraph.
    ASSERT_EQ(d.Elementy().size(), 2u);
    const auto& wKomorce = std::get<TabelaRaportu>(d.Element(0).wartosc).Komorka(0, 1).tresc;
    ASSERT_EQ(wKomorce.Elementy().size(), 1u);
    const auto& a =
        std::get<ObrazRaportu>(std::get<AkapitRaportu>(wKomorce.Element(0).wartosc).tresc.at(0));
    const auto& b =
        std::get<ObrazRaportu>(std::get<AkapitRaportu>(d.Element(1).wartosc).tresc.at(0));
    EXPECT_EQ(a.rozmiar, QSize(66, 50));
    EXPECT_EQ(b.rozmiar, QSize(50, 50));
    EXPECT_NE(a.jpeg, b.jpeg);
    EXPECT_GT(qRed(QImage::fromData(a.jpeg).pixel(5, 5)), 200);
    EXPECT_GT(qGreen(QImage::fromData(b.jpeg).pixel(5, 5)), 200);
}

struct PrzypadekSkanu {
    QSize obraz;
    const char* strona;
};

class SkanDoPdf : public TestRaportow, public ::testing::WithParamInterface<PrzypadekSkanu> {};

TEST_P(SkanDoPdf, JednaStronaA4) {
    const PrzypadekSkanu& p = GetParam();
    // A scan at a tenth of its size keeps the test quick; only the proportions count.
    const QString obraz = ZapiszObraz(Sciezka(QStringLiteral("skan.jpg")), p.obraz / 10, Qt::gray);
    const QString pdf = Sciezka(QStringLiteral("skan.pdf"));
    TfrmPreview podglad;
    TFormCreateWydruk wydruk(podglad);
    ASSERT_TRUE(wydruk.ObrazyDoPDF(obraz, pdf, 0, p.obraz.width(), p.obraz.height()));
    EXPECT_EQ(PolePdfinfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(PolePdfinfo(pdf, QStringLiteral("Page size")).startsWith(QLatin1String(p.strona)))
        << PolePdfinfo(pdf, QStringLiteral("Page size")).toStdString();
    const QStringList obrazy =
        WynikNarzedzia(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
            .split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(obrazy.size(), 3) << "nagłówek, kreska i jeden obraz";
}

// Portrait needs a height above the width; the square scan goes on a landscape sheet.
INSTANTIATE_TEST_SUITE_P(Tabela, SkanDoPdf,
                         ::testing::Values(PrzypadekSkanu{{2480, 3508}, "595 x 842"},
                                           PrzypadekSkanu{{3508, 2480}, "842 x 595"},
                                           PrzypadekSkanu{{2000, 2000}, "842 x 595"}));

// First the source is good and the target cannot be written, then the target is fine and the
// source is no picture. Both must return false and leave no PDF.
TEST_F(TestRaportow, SkanDoPdfKtoregoNieDaSieZapisac) {
    const QString obraz = ZapiszObraz(Sciezka(QStringLiteral("skan.jpg")), {248, 350}, Qt::gray);
    TfrmPreview podglad;
    TFormCreateWydruk wydruk(podglad);
    const QString pdf = Sciezka(QStringLiteral("brak/skan.pdf"));
    EXPECT_FALSE(wydruk.ObrazyDoPDF(obraz, pdf, 0, 2480, 3508));
    EXPECT_FALSE(QFile::exists(pdf));
    const QString tekst = Sciezka(QStringLiteral("tekst.jpg"));
    ZapiszBajty(tekst, "nie obraz");
    EXPECT_FALSE(wydruk.ObrazyDoPDF(tekst, Sciezka(QStringLiteral("t.pdf")), 0, 10, 10));
    EXPECT_FALSE(QFile::exists(Sciezka(QStringLiteral("t.pdf"))));
}
