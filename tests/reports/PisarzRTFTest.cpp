#include "reports/PisarzRTF.h"

#include "PomocnicyRaportow.h"
#include "fakes/PlikiTestowe.h"
#include "reports/StyleRaportu.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

namespace {

// A document with everything the RTF must carry: Polish letters, text that looks like RTF, a
// table with a table nested in a cell, and three pictures of different colours.
DokumentRaportu DokumentProbny() {
    DokumentRaportu d;
    d.DodajAkapit(QStringLiteral("Zażółć gęślą jaźń ŻÓŁĆ"), StylNaglowek, AkapitCentered);
    d.DodajAkapit(QStringLiteral("a\\b{c}\\par"), StylNormalny, AkapitLeft);
    d.DodajTekst(QStringLiteral(" i dalej"), StylKeywords);
    TabelaRaportu& t = d.DodajTabele({200, 300}, 2);
    t.krawedz = 1;
    t.Komorka(0, 0).tresc.DodajObraz({Jpeg({30, 20}, Qt::red), {30, 20}}, AkapitTableLeft);
    t.Komorka(0, 1).tresc.DodajAkapit(QStringLiteral("Komórka"), StylNazwa, AkapitTableLeft);
    TabelaRaportu& z = t.Komorka(0, 1).tresc.DodajTabele({100, 100}, 1);
    z.Komorka(0, 0).tresc.DodajAkapit(QStringLiteral("Wewnętrzna"), StylNormalny, AkapitTableLeft);
    z.Komorka(0, 1).tresc.DodajObraz({Jpeg({30, 20}, Qt::green), {30, 20}}, AkapitTableRight);
    t.Komorka(1, 1).tresc.DodajAkapit(QStringLiteral("Ostatnia"), StylNormalny, AkapitTableRight);
    d.DodajObraz({Jpeg({30, 20}, Qt::blue), {30, 20}}, AkapitDomyslny);
    d.DodajAkapit(QStringLiteral("Nowa strona"), StylNormalny, AkapitDomyslny, true);
    return d;
}

} // namespace

TEST(PisarzRTF, NaglowekIZnakiSpozaAscii) {
    const QByteArray rtf = ZapiszRTF(DokumentProbny());
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    for (const char c : rtf)
        ASSERT_GE(c, 0) << "bajt powyżej 127";
    // Unicode first, the Windows-1250 byte for older readers.
    EXPECT_TRUE(rtf.contains("Za\\u380\\'bf\\u243\\'f3\\u322\\'b3\\u263\\'e6"));
    EXPECT_TRUE(rtf.contains("a\\\\b\\{c\\}\\\\par"));
    EXPECT_TRUE(rtf.contains("\\pagebb"));
}

TEST(PisarzRTF, NawiasyKlamroweSieRownowaza) {
    const QByteArray rtf = ZapiszRTF(DokumentProbny());
    int poziom = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i; // an escaped character or the first letter of a control word
            continue;
        }
        if (rtf[i] == '{')
            ++poziom;
        else if (rtf[i] == '}')
            --poziom;
        ASSERT_GE(poziom, 0) << i;
        if (poziom == 0) {
            EXPECT_TRUE(rtf.mid(i + 1).trimmed().isEmpty())
                << "dokument zamknięty przed końcem, bajt " << i;
            return;
        }
    }
    ADD_FAILURE() << "dokument niezamknięty";
}

TEST(PisarzRTF, TabelaZagniezdzonaIObrazy) {
    const QByteArray rtf = ZapiszRTF(DokumentProbny());
    EXPECT_EQ(rtf.count("\\row"), 2);
    EXPECT_EQ(rtf.count("\\nestrow"), 1);
    EXPECT_EQ(rtf.count("\\nestcell"), 2);
    EXPECT_TRUE(rtf.contains("\\itap2"));
    EXPECT_TRUE(rtf.contains("\\cellx3000\\")) << "200 pikseli to 3000 twipów";
    static const QRegularExpression obraz(
        QStringLiteral("\\\\jpegblip\\\\picw30\\\\pich20[^\\n]*\\n([0-9a-f\\n]+)\\}"));
    QSet<QByteArray> obrazy;
    auto it = obraz.globalMatch(QString::fromLatin1(rtf));
    while (it.hasNext()) {
        QByteArray hex = it.next().captured(1).toLatin1();
        hex.replace('\n', "");
        const QImage odczytany = QImage::fromData(QByteArray::fromHex(hex), "JPEG");
        EXPECT_EQ(odczytany.size(), QSize(30, 20));
        obrazy.insert(hex);
    }
    EXPECT_EQ(obrazy.size(), 3);
}

TEST_F(TestRaportow, CzytnikRTFOdczytujeTeksty) {
    const QString plik = Sciezka(QStringLiteral("raport.rtf"));
    ZapiszBajty(plik, ZapiszRTF(DokumentProbny()));
    QTextDocument html;
    html.setHtml(WynikNarzedzia(QStringLiteral("unrtf"), {QStringLiteral("--html"), plik}));
    const QString tekst = html.toPlainText();
    for (const char* oczekiwany : {"Zażółć gęślą jaźń ŻÓŁĆ", "a\\b{c}\\par i dalej", "Komórka",
                                   "Wewnętrzna", "Ostatnia", "Nowa strona"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(oczekiwany))) << oczekiwany;
}

// The bytes of a document with every kind of character (ASCII, RTF's own, control characters,
// Polish, a character outside code page 1250, one beyond the basic plane, tab, line feed, carriage
// return), empty and nested cells, cells without some borders and rows of two shapes, against
// the bytes this writer was once seen to write: a faster writer writes the very same file.
TEST(PisarzRTF, BajtyJakDawniej) {
    DokumentRaportu d;
    d.DodajAkapit(QString::fromUtf8("Zażółć {gęślą} \\jaźń\tŻÓŁĆ\r\nkoniec\x01 € 中 😀 ~"),
                  StylNaglowek, AkapitCentered);
    d.DodajTekst(QStringLiteral("plain ascii"), StylKeywords);
    TabelaRaportu& t = d.DodajTabele({120, 200, 80}, 3);
    t.krawedz = 1;
    t.dopelnieniePionowe = 0;
    t.wyrownanie = Qt::AlignHCenter;
    t.Komorka(0, 0).tresc.DodajAkapit(QStringLiteral("a}b"), StylNazwa, AkapitTableLeft);
    t.Komorka(0, 2).pionowo = Qt::AlignVCenter;
    t.Komorka(1, 1).krawedzie = KrawedzieKomorki{false, true, false, true};
    t.Komorka(1, 1).tresc.DodajAkapit(QStringLiteral("Wewnątrz"), StylNormalny, AkapitTableRight);
    TabelaRaportu& z = t.Komorka(1, 1).tresc.DodajTabele({50, 50}, 2);
    z.Komorka(0, 0).tresc.DodajAkapit(QStringLiteral("ą"), StylNormalny, AkapitTableLeft);
    z.Komorka(1, 1).tresc.DodajAkapit(QStringLiteral("ę\nę"), StylNormalBold, AkapitTableLeft);
    t.Komorka(2, 0).tresc.DodajAkapit(QStringLiteral("Razem"), StylNaglowekBold, AkapitRight);
    t.Komorka(2, 0).tresc.DodajTekst(QStringLiteral(" dalej"), StylNormalny);
    d.DodajAkapit(QStringLiteral("Nowa strona"), StylNormalny, AkapitDomyslny, true);
    DodajWpisy(d, 3, 4);
    const QByteArray rtf = ZapiszRTF(d);
    EXPECT_EQ(QCryptographicHash::hash(rtf, QCryptographicHash::Sha256).toHex(),
              QByteArray("31891b8a29d09343a8136d98b5cfb3b6f74018d2b4ff66a9e80a131506323adc"))
        << rtf.size();
}

// The sheet the report was laid out for, in twips (15 to a pixel): its size, its margins and
// for a landscape sheet the turn, both for the document and for its section; without a sheet,
// none of it.
TEST(PisarzRTF, StronaRaportu) {
    DokumentRaportu d;
    d.DodajAkapit(QStringLiteral("Tekst"), StylNormalny, AkapitLeft);
    const QByteArray pionowo =
        ZapiszRTF(d, GeometriaStrony{QSize(794, 1123), QMargins(19, 38, 113, 76)});
    EXPECT_TRUE(pionowo.contains("\\paperw11910\\paperh16845\\margl285\\margr1695\\margt570"
                                 "\\margb1140\n"));
    EXPECT_TRUE(pionowo.contains("\\sectd\\pgwsxn11910\\pghsxn16845\\marglsxn285\\margrsxn1695"
                                 "\\margtsxn570\\margbsxn1140\n"));
    EXPECT_FALSE(pionowo.contains("landscape"));
    // The page comes before the text.
    EXPECT_LT(pionowo.indexOf("\\paperw"), pionowo.indexOf("Tekst"));

    const QByteArray poziomo =
        ZapiszRTF(d, GeometriaStrony{QSize(1123, 794), QMargins(19, 19, 19, 19)});
    EXPECT_TRUE(poziomo.contains("\\paperw16845\\paperh11910\\margl285\\margr285\\margt285"
                                 "\\margb285\\landscape\n"));
    EXPECT_TRUE(poziomo.contains("\\margbsxn285\\lndscpsxn\n"));

    EXPECT_FALSE(ZapiszRTF(d).contains("\\paperw"));
}
