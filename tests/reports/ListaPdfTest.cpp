#include "reports/ListaPdf.h"

#include "KatalogListy.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PowlokaTestowa.h"
#include "reports/EksportPdf.h"
#include "reports/StopkaRaportu.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/TfrmPreview.h"

#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

// One word of `pdftotext -bbox`: where it lies on its page, in points from the top left.
struct SlowoPdf {
    int strona;
    double xMin, yMin, xMax, yMax;
    QString tekst;
};

struct StronaPdf {
    double szerokosc, wysokosc;
};

std::vector<SlowoPdf> SlowaPdf(const QString& pdf, std::vector<StronaPdf>* strony = nullptr) {
    const QString xml = WynikNarzedzia(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression znacznik(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
                       "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<SlowoPdf> slowa;
    int strona = -1;
    for (auto it = znacznik.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            ++strona;
            if (strony)
                strony->push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
            continue;
        }
        QString tekst = m.captured(7);
        tekst.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        slowa.push_back({strona, m.captured(3).toDouble(), m.captured(4).toDouble(),
                         m.captured(5).toDouble(), m.captured(6).toDouble(), tekst});
    }
    return slowa;
}

class TestListyPdf : public TestListy {
protected:
    void SetUp() override {
        TestListy::SetUp();
        gBaza->Tytul = QStringLiteral("Tessaro Kolekcje");
        m_raport.DodajKolumne({QStringLiteral("LP"), -1, 40});
        m_raport.DodajKolumne({QStringLiteral("Nazwa"), m_nazwa->ID, 150});
        m_raport.DodajKolumne({QStringLiteral("Opis"), m_opis->ID, 200});
    }

    ListaGrupRaportu Grupy(int atrybut = -1) const {
        return ZbierzGrupy(*gBaza->Obiekty, *m_zbior, m_raport, atrybut);
    }

    ZainstalowanaInterakcjaTestowa m_interakcja;
    ZainstalowanaPowlokaTestowa m_powloka;
    TfrmPreview m_podglad;
    TFormCreateWydruk m_wydruk{m_podglad};
};

} // namespace

TEST_F(TestListyPdf, TrzystaWierszyKazdyNumerRazIStronaZNaglowkiemIStopka) {
    for (int i = 1; i <= 300; ++i)
        DodajObiekt(QStringLiteral("Moneta-%1").arg(i), QStringLiteral("Żółty grosz"));
    m_raport.Tytul = QStringLiteral("Lista obiektów: Monety");

    ASSERT_TRUE(m_wydruk.ListaDoPDF(m_raport, Grupy(), false, true));
    const QString pdf =
        gFolderRaporty + QStringLiteral("Lista obiektów: Monety.pdf").replace(':', '_');
    ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    EXPECT_EQ(m_powloka->otwarte, QStringList{pdf});
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());

    EXPECT_EQ(PolePdfinfo(pdf, QStringLiteral("Title")), m_raport.Tytul);
    EXPECT_EQ(PolePdfinfo(pdf, QStringLiteral("Creator")), gTytulProgramu);
    EXPECT_TRUE(
        PolePdfinfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 842")));
    const QString xmp = WynikNarzedzia(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
    EXPECT_TRUE(xmp.contains(QStringLiteral("<dc:creator><rdf:Seq><rdf:li>Tessaro Kolekcje<")))
        << xmp.toStdString();

    std::vector<StronaPdf> strony;
    const auto slowa = SlowaPdf(pdf, &strony);
    const int stron = PolePdfinfo(pdf, QStringLiteral("Pages")).toInt();
    ASSERT_GE(stron, 3);
    ASSERT_EQ(int(strony.size()), stron);
    // The running numbers: the words of the LP column, each of 1..300 exactly once.
    std::vector<int> ile(301, 0);
    for (const SlowoPdf& s : slowa)
        if (s.xMax <= 96 && s.yMin > 50 && s.yMax < 842 - 50 && s.tekst != QStringLiteral("LP"))
            ++ile[size_t(std::clamp(s.tekst.toInt(), 0, 300))];
    EXPECT_EQ(ile[0], 0);
    for (int i = 1; i <= 300; ++i)
        EXPECT_EQ(ile[size_t(i)], 1) << i;

    for (int p = 0; p < stron; ++p) {
        std::vector<SlowoPdf> naStronie;
        for (const SlowoPdf& s : slowa)
            if (s.strona == p)
                naStronie.push_back(s);
        // The word of that text on the page with the largest right edge (nullptr: none).
        auto znajdz = [&](const QString& tekst) -> const SlowoPdf* {
            const SlowoPdf* wynik = nullptr;
            for (const SlowoPdf& s : naStronie)
                if (s.tekst == tekst && (!wynik || s.xMax > wynik->xMax))
                    wynik = &s;
            return wynik;
        };
        // The database's title at the top right.
        const SlowoPdf* naGorze = nullptr;
        for (const SlowoPdf& s : naStronie)
            if (s.tekst == QStringLiteral("Kolekcje") && s.yMax < 30)
                naGorze = &s;
        ASSERT_NE(naGorze, nullptr) << p;
        EXPECT_NEAR(naGorze->xMax, 595 - 56, 1.5) << p;
        // The footer from x 56 and the page text ending at W - 56 on the same line.
        const SlowoPdf* wydruk = znajdz(QStringLiteral("Wydruk"));
        ASSERT_NE(wydruk, nullptr) << p;
        EXPECT_NEAR(wydruk->xMin, 56, 1.5);
        EXPECT_GT(wydruk->yMin, 842 - 40);
        const SlowoPdf* koniec = znajdz(QStringLiteral("--"));
        ASSERT_NE(koniec, nullptr) << p;
        EXPECT_NEAR(koniec->xMax, 595 - 56, 1.5) << p;
        EXPECT_NEAR(koniec->yMax, wydruk->yMax, 1) << p;
        // Every page starts with the column header row.
        const SlowoPdf* lp = znajdz(QStringLiteral("LP"));
        ASSERT_NE(lp, nullptr) << p;
        if (p > 0) {
            EXPECT_NEAR(lp->yMin, 56, 2) << p;
        }
    }
    const QString tekst = WynikNarzedzia(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_EQ(
        tekst.count(QStringLiteral("Wydruk z programu Tessaro Kolekcje | ") + kAdresProducenta),
        stron);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Żółty grosz")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("-- Strona %1 z %1 --").arg(stron)));

    // The fonts are in the file.
    const QStringList fonty = WynikNarzedzia(QStringLiteral("pdffonts"), {pdf}).split('\n');
    int osadzonych = 0;
    for (const QString& w : fonty.mid(2)) {
        if (w.trimmed().isEmpty())
            continue;
        const QStringList pola = w.simplified().split(' ');
        ASSERT_GE(pola.size(), 5) << w.toStdString();
        EXPECT_EQ(pola.at(pola.size() - 5), QStringLiteral("yes")) << w.toStdString();
        ++osadzonych;
    }
    EXPECT_GE(osadzonych, 1);
}

TEST_F(TestListyPdf, GrupyWObuUkladachIChinskiTekst) {
    DodajObiekt(QStringLiteral("Grosz"), QStringLiteral("Polska"));
    DodajObiekt(QStringLiteral("Fen"), QStringLiteral("\u4E2D\u56FD"));
    DodajObiekt(QStringLiteral("Bez kraju"));
    m_raport.Tytul = QStringLiteral("Lista obiektów: Monety grupowanie wg. pola [Opis]");
    for (const bool pionowo : {true, false}) {
        ASSERT_TRUE(m_wydruk.ListaDoPDF(m_raport, Grupy(m_opis->ID), true, pionowo));
        const QString pdf = PlikRaportuPdf(m_raport.Tytul);
        EXPECT_TRUE(
            PolePdfinfo(pdf, QStringLiteral("Page size"))
                .startsWith(pionowo ? QStringLiteral("595 x 842") : QStringLiteral("842 x 595")));
        const QString tekst =
            WynikNarzedzia(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // The empty key first as "?", then the keys in order.
        const qsizetype pytajnik = tekst.indexOf(QStringLiteral("?\n"));
        const qsizetype polska = tekst.indexOf(QStringLiteral("Polska"));
        EXPECT_GE(pytajnik, 0) << tekst.toStdString();
        EXPECT_LT(pytajnik, polska);
        EXPECT_EQ(tekst.count(QStringLiteral("LP")), 3);
        EXPECT_TRUE(tekst.contains(QStringLiteral("\u4E2D\u56FD")));
    }
    EXPECT_EQ(m_powloka->otwarte.size(), 2);
    // The Chinese text has a font of its own in the file.
    EXPECT_GE(WynikNarzedzia(QStringLiteral("pdffonts"), {PlikRaportuPdf(m_raport.Tytul)})
                  .split('\n', Qt::SkipEmptyParts)
                  .size(),
              2 + 2);
}

TEST_F(TestListyPdf, SzerokaTabelaPoziomaMaStroneZKolumn) {
    DodajObiekt(QStringLiteral("Grosz"));
    m_raport.WyczyscKolumny();
    m_raport.DodajKolumne({QStringLiteral("LP"), -1, 300});
    m_raport.DodajKolumne({QStringLiteral("Nazwa"), m_nazwa->ID, 300});
    m_raport.DodajKolumne({QStringLiteral("Opis"), m_opis->ID, 300});
    m_raport.Tytul = QStringLiteral("Szeroka");
    ASSERT_TRUE(m_wydruk.ListaDoPDF(m_raport, Grupy(), false, false));
    const QString rozmiar =
        PolePdfinfo(PlikRaportuPdf(m_raport.Tytul), QStringLiteral("Page size"));
    const QStringList wymiary = rozmiar.split(' ');
    ASSERT_GE(wymiary.size(), 3) << rozmiar.toStdString();
    EXPECT_NEAR(wymiary[0].toDouble(), 1012, 1);
    EXPECT_NEAR(wymiary[2].toDouble(), 715.1, 1);
}

TEST_F(TestListyPdf, NazwaPlikuZTytulu) {
    struct Przypadek {
        QString tytul;
        QString nazwa;
    };
    const std::vector<Przypadek> przypadki = {
        {QStringLiteral("Lista: a/b"), QStringLiteral("Lista_ a_b.pdf")},
        {QString(), QStringLiteral("Raport.pdf")},
        {QStringLiteral("\"?*"), QStringLiteral("___.pdf")},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(PlikRaportuPdf(p.tytul), gFolderRaporty + p.nazwa) << p.tytul.toStdString();
    // A long title is cut to a name of 255 bytes, never inside a letter.
    const QString dlugi = PlikRaportuPdf(QStringLiteral("ż").repeated(200) +
                                         QStringLiteral("\U0001F600").repeated(10));
    const QString nazwa = QFileInfo(dlugi).fileName();
    EXPECT_LE(nazwa.toUtf8().size(), 255);
    EXPECT_GE(nazwa.toUtf8().size(), 250);
    EXPECT_TRUE(nazwa.endsWith(QStringLiteral(".pdf")));
    EXPECT_EQ(QString::fromUtf8(nazwa.toUtf8()), nazwa);
    const QString z_emoji =
        PlikRaportuPdf(QStringLiteral("a").repeated(250) + QStringLiteral("\U0001F600"));
    EXPECT_FALSE(QFileInfo(z_emoji).fileName().chopped(4).back().isHighSurrogate());
}

TEST_F(TestListyPdf, IstniejacyPlikZastapionyBezPytania) {
    DodajObiekt(QStringLiteral("Grosz"));
    m_raport.Tytul = QStringLiteral("Monety");
    const QString pdf = PlikRaportuPdf(m_raport.Tytul);
    {
        QFile stary(pdf);
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("stary plik");
    }
    ASSERT_TRUE(m_wydruk.ListaDoPDF(m_raport, Grupy(), false, true));
    QFile nowy(pdf);
    ASSERT_TRUE(nowy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(nowy.readAll().startsWith("%PDF"));
    EXPECT_TRUE(m_interakcja->pytania.isEmpty());
}

TEST_F(TestListyPdf, NiezapisywalnyFolderKomunikatBezPlikuINicNieOtwarte) {
    DodajObiekt(QStringLiteral("Grosz"));
    m_raport.Tytul = QStringLiteral("Monety");
    // The reports folder's name is taken by a file: nothing can be written into it.
    const QString zajety = Sciezka(QStringLiteral("Zajety"));
    {
        QFile plik(zajety);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    }
    gFolderRaporty = zajety + QLatin1Char('/');
    EXPECT_FALSE(m_wydruk.ListaDoPDF(m_raport, Grupy(), false, true));
    ASSERT_EQ(m_interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(m_interakcja->komunikaty[0].contains(zajety + QStringLiteral("/Monety.pdf")))
        << m_interakcja->komunikaty[0].toStdString();
    EXPECT_TRUE(m_interakcja->komunikaty[0].startsWith(QStringLiteral("Nie można zapisać pliku")));
    EXPECT_TRUE(m_powloka->otwarte.isEmpty());
    EXPECT_FALSE(QFileInfo(zajety).isDir());
}

namespace {

// Page 1 of the PDF as 8-bit gray at 400 dpi, as pdftoppm draws it.
QImage StronaSzara(const QString& pdf) {
    const QString przedrostek = pdf + QStringLiteral(".strona");
    WynikNarzedzia(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("400"), QStringLiteral("-gray"),
                    QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                    QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, przedrostek});
    return QImage(przedrostek + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// The layout with only the elements of one kind on every page.
UkladListyPdf TylkoElementy(const UkladListyPdf& uklad, ElementListyPdf::Rodzaj rodzaj) {
    UkladListyPdf wynik = uklad;
    for (StronaListyPdf& strona : wynik.strony)
        std::erase_if(strona.elementy,
                      [rodzaj](const ElementListyPdf& e) { return e.rodzaj != rodzaj; });
    return wynik;
}

bool Tusz(const QImage& obraz, int x, int y) {
    return x >= 0 && y >= 0 && x < obraz.width() && y < obraz.height() &&
           qGray(obraz.pixel(x, y)) < 250;
}

} // namespace

// Descenders (g, p, y, ł, ę, ą) and accents above capitals (Ż, Ź, Ó) in the header row, in
// one-line and in two-line cells: the page is drawn twice, once with only the texts and once with
// only the rules, and no pixel of a rule lies on or next to a pixel of a glyph.
TEST_F(TestRaportow, ListaPdfRegulyNieDotykajaLiterOgonkowIAkcentow) {
    RaportStatystyka opis;
    opis.Tytul = QStringLiteral("Żółwie");
    opis.DodajKolumne({QStringLiteral("LP"), -1, 40});
    opis.DodajKolumne({QStringLiteral("Gatunki gęsi"), 1, 150});
    opis.DodajKolumne({QStringLiteral("Pojęcie ogólne"), 2, 200});
    const std::vector<std::pair<QString, QString>> teksty{
        {QStringLiteral("gęgający ptak"), QStringLiteral("Żółty, ŹRÓDŁO pyłu")},
        {QStringLiteral("ŻĄĘ Ółgpyj"), QStringLiteral("ąęłgpyjq\nŻyłka Ńgąg")},
        {QStringLiteral("Żaby gąszczy"), QStringLiteral("Ąpygj łęp")},
        {QStringLiteral("Ó"), QStringLiteral("g")},
    };
    ListaGrupRaportu grupy;
    for (size_t i = 0; i < teksty.size(); ++i)
        grupy.Dodaj(QString(), qint32(i));
    grupy.Uporzadkuj();
    const KomorkiWierszaPdf komorki = [&](qint32 numer, std::vector<KomorkaListyPdf>& k) {
        k = {{teksty[size_t(numer)].first, 1}, {teksty[size_t(numer)].second, 1}};
        return true;
    };
    QBuffer pomiarowy;
    pomiarowy.open(QIODevice::WriteOnly);
    QPdfWriter urzadzenie(&pomiarowy);
    urzadzenie.setResolution(72);
    const UkladListyPdf uklad =
        UlozListePdf(opis, grupy, false, true, komorki,
                     {QStringLiteral("Gęsi"), StopkaListyPdf(QStringLiteral("Gęsi"))},
                     MiaraTekstuQt(urzadzenie));

    const QString plikTekstow = Sciezka(QStringLiteral("teksty.pdf"));
    const QString plikRegul = Sciezka(QStringLiteral("reguly.pdf"));
    QString blad;
    ASSERT_TRUE(ZapiszUkladListyPdf(TylkoElementy(uklad, ElementListyPdf::Rodzaj::Tekst),
                                    opis.Tytul, plikTekstow, &blad))
        << blad.toStdString();
    ASSERT_TRUE(ZapiszUkladListyPdf(TylkoElementy(uklad, ElementListyPdf::Rodzaj::Linia),
                                    opis.Tytul, plikRegul, &blad))
        << blad.toStdString();
    const QImage tekstyObraz = StronaSzara(plikTekstow);
    const QImage regulyObraz = StronaSzara(plikRegul);
    ASSERT_FALSE(tekstyObraz.isNull());
    ASSERT_EQ(tekstyObraz.size(), regulyObraz.size());

    int tuszTekstu = 0, tuszRegul = 0, styki = 0;
    QString pierwszy;
    for (int y = 0; y < regulyObraz.height(); ++y)
        for (int x = 0; x < regulyObraz.width(); ++x) {
            tuszTekstu += Tusz(tekstyObraz, x, y);
            if (!Tusz(regulyObraz, x, y))
                continue;
            ++tuszRegul;
            bool styk = false;
            for (int dy = -1; dy <= 1 && !styk; ++dy)
                for (int dx = -1; dx <= 1 && !styk; ++dx)
                    styk = Tusz(tekstyObraz, x + dx, y + dy);
            if (styk && styki++ == 0)
                pierwszy = QStringLiteral("%1,%2 (pt %3,%4)")
                               .arg(x)
                               .arg(y)
                               .arg(x * 72.0 / 400)
                               .arg(y * 72.0 / 400);
        }
    EXPECT_GT(tuszTekstu, 1000);
    EXPECT_GT(tuszRegul, 1000);
    EXPECT_EQ(styki, 0) << "pierwszy styk w " << pierwszy.toStdString();
}
