#include "reports/GeometriaStrony.h"

#include "PomocnicyRaportow.h"

#include <QPrinter>

TEST(GeometriaStrony, MnozDzielZaokraglaPolowkiOdZera) {
    EXPECT_EQ(MnozDziel(20, 360, 127), 57);    // 56.69
    EXPECT_EQ(MnozDziel(15, 360, 127), 43);    // 42.52
    EXPECT_EQ(MnozDziel(15, 480, 127), 57);    // 56.69
    EXPECT_EQ(MnozDziel(1, 1, 2), 1);          // 0.5
    EXPECT_EQ(MnozDziel(-1, 1, 2), -1);        // -0.5
    EXPECT_EQ(MnozDziel(396, 360, 127), 1123); // 1122.52
}

struct PrzypadekEksportu {
    const char* opis;
    MarginesyMm marginesy;
    int szerokosc;
    bool pozioma;
    QSize stronaPt;
    QSize stronaPx;
    QRect obszar;
};

class GeometriaEksportu : public ::testing::TestWithParam<PrzypadekEksportu> {};

TEST_P(GeometriaEksportu, StronaIObszarDruku) {
    const PrzypadekEksportu& p = GetParam();
    const GeometriaPdf g = GeometriaEksportuPdf(p.marginesy, p.szerokosc, p.pozioma);
    EXPECT_EQ(g.stronaPt, p.stronaPt);
    EXPECT_EQ(g.piksele.strona, p.stronaPx);
    EXPECT_EQ(g.piksele.ObszarDruku(), p.obszar);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, GeometriaEksportu,
    ::testing::Values(
        // 76-pixel margins, a 641 × 971 print area; the footer rule lies at 76 + 971 + 5 = 1052.
        PrzypadekEksportu{"20 mm",
                          {20, 20, 20, 20},
                          100,
                          false,
                          {595, 842},
                          {793, 1123},
                          QRect(76, 76, 641, 971)},
        PrzypadekEksportu{"15 mm",
                          {15, 15, 15, 15},
                          100,
                          false,
                          {595, 842},
                          {793, 1123},
                          QRect(57, 57, 679, 1009)},
        PrzypadekEksportu{"drukarka pozioma",
                          {20, 20, 20, 20},
                          100,
                          true,
                          {842, 595},
                          {1123, 793},
                          QRect(76, 76, 971, 641)},
        // 100 + 2 × 359 = 818 pixels do not fit across 793 but do across 1123.
        PrzypadekEksportu{"za szeroki",
                          {95, 20, 95, 20},
                          100,
                          false,
                          {842, 595},
                          {1123, 793},
                          QRect(359, 76, 405, 641)},
        // 1000 + 152 pixels fit neither way: 842 points high, 1191 wide at least.
        PrzypadekEksportu{"wlasny",
                          {20, 20, 20, 20},
                          1000,
                          false,
                          {1191, 842},
                          {1588, 1123},
                          QRect(76, 76, 1436, 971)},
        // 1500 pixels are 396 mm: 57 + 1123 + 57 points.
        PrzypadekEksportu{"wlasny szerszy",
                          {20, 20, 20, 20},
                          1500,
                          false,
                          {1237, 842},
                          {1649, 1123},
                          QRect(76, 76, 1497, 971)}),
    [](const auto& info) {
        QString nazwa = QString::fromUtf8(info.param.opis);
        nazwa.replace(QLatin1Char(' '), QLatin1Char('_'));
        return nazwa.toStdString();
    });

TEST_F(TestRaportow, UjemneMarginesyLiczaSieJakoZero) {
    gMarginL = -30;
    gMarginT = 12;
    gMarginR = 0;
    gMarginB = -1;
    const MarginesyMm m = MarginesyZUstawien();
    EXPECT_EQ(m.lewy, 0);
    EXPECT_EQ(m.gorny, 12);
    EXPECT_EQ(m.prawy, 0);
    EXPECT_EQ(m.dolny, 0);
}

TEST_F(TestRaportow, MarginesyBezMiejscaNaTresc) {
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setPageSize(QPageSize(QPageSize::A4));
    drukarka.setFullPage(true);
    const GeometriaStrony a4 = GeometriaDrukarki(drukarka, {20, 20, 20, 20});
    EXPECT_EQ(a4.strona, QSize(793, 1123)); // 595 × 842 points
    EXPECT_FALSE(ZaMaloMiejsca(a4));
    // 210 − 95 − 96 = 19 mm across: too little.
    EXPECT_TRUE(ZaMaloMiejsca(GeometriaDrukarki(drukarka, {95, 20, 96, 20})));
    EXPECT_FALSE(ZaMaloMiejsca(GeometriaDrukarki(drukarka, {95, 20, 94, 20})));
    EXPECT_TRUE(ZaMaloMiejsca(GeometriaDrukarki(drukarka, {20, 150, 20, 150})));
    EXPECT_TRUE(ZaMaloMiejsca(GeometriaDrukarki(drukarka, {300, 20, 300, 20})));
}
