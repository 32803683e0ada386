// The statistics table on a real page: every word and every amount stays whole, whatever the
// columns, in the layout, in the PDF (read back with pdftotext) and on the page image.
#include "PomocnicyRaportow.h"
#include "ZestawienieDane.h"
#include "reports/EksportPdf.h"
#include "reports/GeometriaStrony.h"
#include "reports/PisarzRTF.h"
#include "reports/RaportStatystyka.h"
#include "reports/RaportZestawienie.h"
#include "reports/StyleRaportu.h"
#include "reports/UkladRaportu.h"
#include "reports/Zestawienie.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextLayout>
#include <QTextOption>
#include <QUrl>
#include <map>

namespace {

struct KolumnaPrzypadku {
    const char* naglowek;
    qint32 kod;
};

// The fifteen columns a type with all prices, profit and seven prices of its own offers, as the
// dialog names them; a case takes the first of them (with "LP" before them).
const std::vector<KolumnaPrzypadku> kWszystkieKolumny{
    {"Nazwa", KodNazwa},
    {"Liczba wpisów", KodLiczbaWpisow},
    {"Liczba egzemplarzy", KodLiczbaEgzemplarzy},
    {"[Wycena] Cena", KodWycena},
    {"[Zakup] Cena zakupu", KodZakup},
    {"[Sprzedaż] Cena sprzedaży", KodSprzedaz},
    {"Zysk", KodZysk},
    {"Stopa zysku", KodStopaZysku},
    {"[Cena] Cena katalogowa", 1000},
    {"[Ceny] Cena aukcyjna", 1001},
    {"[Ceny] Cena w sklepie", 1002},
    {"[Ceny] Cena ubezpieczenia", 1003},
    {"[Ceny] Cena z cennika Fischera", 1004},
    {"[Ceny] Cena dawna", 1005},
    {"[Ceny] Cena wywoławcza", 1006},
};

struct PrzypadekStrony {
    std::string nazwa;
    int kolumn = 0; // with "LP"
    int marginesMm = 15;
    bool poziomo = false;
};

void PrintTo(const PrzypadekStrony& p, std::ostream* os) {
    *os << p.nazwa;
}

// Groups whose cells are the widest a collection brings: amounts of eight digits, a rate of
// four, a name of one long word and a name of many words.
ListaZestawienia Grupy() {
    ListaZestawienia lista(3);
    const QString nazwy[] = {QStringLiteral("Polska"),
                             QStringLiteral("Konstantynopolitańczykowianeczka"),
                             QStringLiteral("Rzeczpospolita Obojga Narodów i Wielkie Księstwo")};
    for (size_t i = 0; i < lista.size(); ++i) {
        GrupaZestawienia& g = lista[i];
        g.Tekst = nazwy[i];
        g.Stat.Nazwa = g.Tekst;
        g.Stat.Liczba = qint64(7 + 120 * i);
        g.Stat.Ilosc = qint64(15 + 700 * i);
        g.Stat.Zakup = 3000000 / double(i + 1);
        g.Stat.Wartosc = g.Stat.Zakup * 33.3333; // a rate of 3 233,33
        g.Stat.Sprzedaz = 2629.5 * double(i);
        g.Stat.Zysk = g.Stat.Sprzedaz - g.Stat.Zakup;
        for (int c = 0; c < 7; ++c)
            g.Stat.DodajDoSumy(1000 + c, 33333333.33 + double(i + c) * 1111.11);
    }
    return lista;
}

RaportStatystyka OpisPrzypadku(const PrzypadekStrony& p) {
    RaportStatystyka opis;
    opis.Tytul = QStringLiteral("Zestawienie ilościowe według pola: [Kraj]");
    opis.DodajKolumneZestawienia(QStringLiteral("LP"), KodLP);
    for (int k = 0; k + 1 < p.kolumn; ++k)
        opis.DodajKolumneZestawienia(QString::fromUtf8(kWszystkieKolumny[size_t(k)].naglowek),
                                     kWszystkieKolumny[size_t(k)].kod);
    return opis;
}

// The cell's text and the font the layout gives it.
struct TekstIFont {
    QString tekst;
    QFont czcionka;
};
TekstIFont TekstZCzcionka(const TabelaRaportu& t, int w, int k) {
    const TrescRaportu& tresc = t.Komorka(w, k).tresc;
    if (tresc.Pusta())
        return {};
    const auto& f =
        std::get<FragmentRaportu>(std::get<AkapitRaportu>(tresc.Element(0).wartosc).tresc.front());
    return {f.tekst, CzcionkaStylu(StylTekstuWg(f.styl), f.polpunkty)};
}

// The cell's text broken into lines at the cell's width as the report's layout breaks it (a word
// that fits nowhere is broken anywhere).
QStringList Linie(const TekstIFont& komorka, double szerokosc) {
    QTextLayout uklad(komorka.tekst, komorka.czcionka, &UrzadzenieUkladu());
    QTextOption opcje;
    opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    opcje.setUseDesignMetrics(true);
    uklad.setTextOption(opcje);
    uklad.beginLayout();
    QStringList linie;
    for (QTextLine linia = uklad.createLine(); linia.isValid(); linia = uklad.createLine()) {
        linia.setLineWidth(szerokosc);
        linie << komorka.tekst.mid(linia.textStart(), linia.textLength()).trimmed();
    }
    uklad.endLayout();
    return linie;
}

// How often `tekst` stands whole in the text: not as a piece of a longer word or amount; its
// blanks may have become several.
int Wystapienia(const QString& wTekscie, const QString& tekst) {
    QStringList czesci;
    for (const QString& c : tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        czesci << QRegularExpression::escape(c);
    const QRegularExpression wzor(QStringLiteral("(?<![\\p{L}\\p{N},])") + czesci.join(" +") +
                                  QStringLiteral("(?![\\p{L}\\p{N},])"));
    int ile = 0;
    for (auto it = wzor.globalMatch(wTekscie); it.hasNext(); it.next())
        ++ile;
    return ile;
}

// The parts of the statistics table in the document, each with the statistics' columns it
// shows (by their captions, which are all different), and whether each part after the first
// starts a page with the title.
struct CzesciDokumentu {
    std::vector<const TabelaRaportu*> tabele;
    bool nowaStronaPrzedKazda = true;
};
CzesciDokumentu Czesci(const DokumentRaportu& d, const QString& tytul) {
    CzesciDokumentu wynik;
    const AkapitRaportu* poprzedni = nullptr;
    const AkapitRaportu* przedPoprzednim = nullptr;
    for (const ElementRaportu& e : d.Elementy()) {
        if (const auto* t = std::get_if<TabelaRaportu>(&e.wartosc)) {
            if (!wynik.tabele.empty()) {
                const bool zTytulem =
                    przedPoprzednim && przedPoprzednim->nowaStrona &&
                    !przedPoprzednim->tresc.empty() &&
                    std::get<FragmentRaportu>(przedPoprzednim->tresc.front()).tekst == tytul;
                wynik.nowaStronaPrzedKazda = wynik.nowaStronaPrzedKazda && zTytulem;
            }
            wynik.tabele.push_back(t);
            poprzedni = przedPoprzednim = nullptr;
            continue;
        }
        przedPoprzednim = poprzedni;
        poprzedni = &std::get<AkapitRaportu>(e.wartosc);
    }
    return wynik;
}

class ZestawienieNaStronie : public TestRaportow,
                             public ::testing::WithParamInterface<PrzypadekStrony> {};

TEST_P(ZestawienieNaStronie, SlowaIKwotyCaleCzytelneIWMarginesach) {
    const PrzypadekStrony& p = GetParam();
    const RaportStatystyka opis = OpisPrzypadku(p);
    const ListaZestawienia grupy = Grupy();
    // A4 in the case's orientation and margins, as the preview's PDF export has it.
    const MarginesyMm marginesy{p.marginesMm, p.marginesMm, p.marginesMm, p.marginesMm};
    const GeometriaPdf geometria = GeometriaEksportuPdf(marginesy, 0, p.poziomo);
    const QRect obszar = geometria.piksele.ObszarDruku();
    DokumentRaportu d;
    ZbudujZestawienie(d, opis, grupy, obszar.width());
    const CzesciDokumentu czesci = Czesci(d, opis.Tytul);
    ASSERT_FALSE(czesci.tabele.empty());
    EXPECT_TRUE(czesci.nowaStronaPrzedKazda);

    // Every column once, in its order, "LP" and the name repeated first in every part; every
    // part inside the margins, its own edges included.
    QStringList inne;
    double najmniejszyTekst = 100;
    std::map<QString, int> oczekiwane; // each whole word or amount and how often it is shown
    for (const TabelaRaportu* t : czesci.tabele) {
        ASSERT_GE(t->Kolumny(), 3);
        EXPECT_EQ(TekstKomorki(*t, 0, 0), QStringLiteral("LP"));
        EXPECT_EQ(TekstKomorki(*t, 0, 1), QStringLiteral("Nazwa"));
        EXPECT_EQ(TekstKomorki(*t, int(t->wiersze.size()) - 1, 1), QStringLiteral("Razem  "));
        int razem = SzerokoscRamkiZestawienia();
        for (int s : t->szerokosci)
            razem += s;
        EXPECT_LE(razem, obszar.width());
        for (int k = 2; k < t->Kolumny(); ++k)
            inne << TekstKomorki(*t, 0, k);

        // In the layout: a caption and a name break between words only, any other cell not at
        // all, and no text is smaller than 6 points.
        for (int w = 0; w < int(t->wiersze.size()); ++w)
            for (int k = 0; k < t->Kolumny(); ++k) {
                const TekstIFont komorka = TekstZCzcionka(*t, w, k);
                if (komorka.tekst.trimmed().isEmpty())
                    continue;
                najmniejszyTekst = std::min(najmniejszyTekst, komorka.czcionka.pointSizeF());
                const QStringList linie =
                    Linie(komorka, t->szerokosci[size_t(k)] - 2 * t->dopelnienie - 2 * t->krawedz);
                const bool slowami = w == 0 || k == 1;
                const QStringList slowa = komorka.tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (slowami) {
                    EXPECT_EQ(
                        linie.join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts),
                        slowa)
                        << komorka.tekst.toStdString() << ": " << linie.join('|').toStdString();
                    for (const QString& s : slowa)
                        ++oczekiwane[s];
                } else {
                    EXPECT_EQ(linie.size(), 1)
                        << komorka.tekst.toStdString() << ": " << linie.join('|').toStdString();
                    ++oczekiwane[komorka.tekst];
                }
            }
    }
    QStringList wszystkie;
    for (int k = 2; k < opis.LiczbaKolumnZestawienia(); ++k)
        wszystkie << opis.NaglowekKolumny(k);
    EXPECT_EQ(inne, wszystkie);
    EXPECT_GE(najmniejszyTekst, 6.0);

    // In the PDF, read back as text laid out as on the page.
    const QString pdf = Sciezka(QStringLiteral("zestawienie.pdf"));
    QString blad;
    ASSERT_TRUE(ZapiszPdfRaportu(d, geometria, gTytulProgramu, pdf, &blad)) << blad.toStdString();
    const QString tekst = WynikNarzedzia(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const auto& [slowo, ile] : oczekiwane)
        EXPECT_GE(Wystapienia(tekst, slowo), ile) << "„" << slowo.toStdString() << "” w:\n"
                                                  << tekst.toStdString();
    const int stron = PolePdfinfo(pdf, QStringLiteral("Pages")).toInt();
    EXPECT_GE(stron, int(czesci.tabele.size()));

    // On each page's image at 96 dots per inch (a pixel of the layout a pixel of the image):
    // nothing of the table beyond the right margin, its border included.
    for (int s = 1; s <= stron; ++s) {
        const QString strona = Sciezka(QStringLiteral("strona%1").arg(s));
        WynikNarzedzia(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                        QStringLiteral("-f"), QString::number(s), QStringLiteral("-l"),
                        QString::number(s), QStringLiteral("-singlefile"), pdf, strona});
        const QImage obraz(strona + QStringLiteral(".png"));
        ASSERT_FALSE(obraz.isNull());
        int najdalej = 0;
        for (int y = obszar.top(); y < std::min(obraz.height(), obszar.bottom()); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (qGray(obraz.pixel(x, y)) < 250)
                    najdalej = std::max(najdalej, x);
        EXPECT_GT(najdalej, obszar.left() + obszar.width() / 3) << "strona " << s;
        EXPECT_LE(najdalej, obszar.right()) << "strona " << s;
    }

    // The RTF of the preview's export has the smaller sizes too.
    const double rozmiar = TekstZCzcionka(*czesci.tabele[0], 1, 2).czcionka.pointSizeF();
    if (rozmiar < 10) {
        const QByteArray polpunkty = QByteArray::number(std::lround(rozmiar * 2));
        EXPECT_TRUE(ZapiszRTF(d).contains("\\fs" + polpunkty + ' '));
    }
}

std::vector<PrzypadekStrony> PrzypadkiStrony() {
    std::vector<PrzypadekStrony> wynik;
    for (int kolumn : {3, 7, 10, 13, 16})
        for (int margines : {5, 30, 60})
            for (bool poziomo : {false, true})
                wynik.push_back({std::to_string(kolumn) + "kolumn_" + std::to_string(margines) +
                                     "mm_" + (poziomo ? "poziomo" : "pionowo"),
                                 kolumn, margines, poziomo});
    return wynik;
}

INSTANTIATE_TEST_SUITE_P(Kolumny, ZestawienieNaStronie, ::testing::ValuesIn(PrzypadkiStrony()),
                         [](const ::testing::TestParamInfo<PrzypadekStrony>& info) {
                             return info.param.nazwa;
                         });

// The RTF of the preview's export as a word processor lays it out: LibreOffice turns it into a
// PDF on the page the report was laid out for, with every column's caption on it and nothing
// beyond the right margin.
struct PrzypadekRtf {
    std::string nazwa;
    int kolumn = 0;
    int marginesMm = 5;
    bool poziomo = false;
};

TEST_F(TestRaportow, RtfWEdytorzeTekstuNaStronieRaportu) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) nie jest zainstalowany, a tylko on sprawdza, jak "
                        "edytor tekstu układa plik RTF: scripts/install-deps go instaluje "
                        "(libreoffice-writer-nogui)";
    const std::vector<PrzypadekRtf> przypadki{
        {"10kolumn_5mm_pionowo", 10, 5, false},
        {"13kolumn_30mm_pionowo", 13, 30, false},
        {"16kolumn_15mm_poziomo", 16, 15, true},
    };
    QStringList pliki;
    std::vector<GeometriaStrony> strony;
    std::vector<RaportStatystyka> opisy;
    for (const PrzypadekRtf& p : przypadki) {
        const MarginesyMm marginesy{p.marginesMm, p.marginesMm, p.marginesMm, p.marginesMm};
        const GeometriaStrony g = GeometriaEksportuPdf(marginesy, 0, p.poziomo).piksele;
        PrzypadekStrony opisPrzypadku;
        opisPrzypadku.kolumn = p.kolumn;
        opisy.push_back(OpisPrzypadku(opisPrzypadku));
        DokumentRaportu d;
        ZbudujZestawienie(d, opisy.back(), Grupy(), g.ObszarDruku().width());
        const QString plik = Sciezka(QString::fromStdString(p.nazwa) + QStringLiteral(".rtf"));
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ZapiszRTF(d, g));
        f.close();
        pliki << plik;
        strony.push_back(g);
    }

    // One run for all the files: LibreOffice takes seconds to start. A profile of its own, so
    // that tests running beside it and the user's own settings stay apart.
    QProcess proces;
    proces.start(soffice,
                 QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                             QStringLiteral("-env:UserInstallation=") +
                                 QUrl::fromLocalFile(Sciezka(QStringLiteral("profil"))).toString(),
                             QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                             QStringLiteral("--outdir"), Sciezka(QStringLiteral("pdf"))} +
                     pliki);
    ASSERT_TRUE(proces.waitForFinished(10 * 60 * 1000)) << "LibreOffice nie skończył";
    ASSERT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();

    for (size_t i = 0; i < przypadki.size(); ++i) {
        SCOPED_TRACE(przypadki[i].nazwa);
        const GeometriaStrony& g = strony[i];
        const QString pdf =
            Sciezka(QStringLiteral("pdf/%1.pdf").arg(QString::fromStdString(przypadki[i].nazwa)));
        ASSERT_TRUE(QFileInfo::exists(pdf));
        // The sheet: A4 in the report's orientation.
        const QStringList wymiary = PolePdfinfo(pdf, QStringLiteral("Page size")).split(' ');
        ASSERT_GE(wymiary.size(), 3);
        const double szerokosc = wymiary[0].toDouble(), wysokosc = wymiary[2].toDouble();
        EXPECT_NEAR(std::min(szerokosc, wysokosc), 595, 2);
        EXPECT_NEAR(std::max(szerokosc, wysokosc), 842, 2);
        EXPECT_EQ(szerokosc > wysokosc, przypadki[i].poziomo);

        // Every word of every caption, each inside the margins.
        const double punkt = 72.0 / kPikseleNaCal;
        const double lewy = g.marginesy.left() * punkt;
        const double prawy = szerokosc - g.marginesy.right() * punkt;
        const QString slowa = WynikNarzedzia(QStringLiteral("pdftotext"),
                                             {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const QRegularExpression wzor(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" "
                           "yMax=\"[0-9.]+\">([^<]*)</word>"));
        std::map<QString, int> naStronie;
        for (auto it = wzor.globalMatch(slowa); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString slowo = m.captured(3);
            ++naStronie[slowo];
            EXPECT_GE(m.captured(1).toDouble(), lewy - 0.5) << slowo.toStdString();
            EXPECT_LE(m.captured(2).toDouble(), prawy + 0.5) << slowo.toStdString();
        }
        ASSERT_FALSE(naStronie.empty()) << slowa.toStdString();
        const RaportStatystyka& opis = opisy[i];
        for (int k = 0; k < opis.LiczbaKolumnZestawienia(); ++k)
            for (const QString& slowo :
                 opis.NaglowekKolumny(k).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_GT(naStronie[slowo.toHtmlEscaped()], 0)
                    << opis.NaglowekKolumny(k).toStdString();
        for (const char* kwota : {"99", "999", "900,00", "3", "233,33"})
            EXPECT_GT(naStronie[QString::fromLatin1(kwota)], 0) << kwota;

        // On the first page's image, the table's lines too stay inside the right margin.
        const QString obraz = Sciezka(QStringLiteral("lo%1").arg(i));
        WynikNarzedzia(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                        QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, obraz});
        const QImage strona(obraz + QStringLiteral(".png"));
        ASSERT_FALSE(strona.isNull());
        int najdalej = 0;
        for (int y = 0; y < strona.height(); ++y)
            for (int x = 0; x < strona.width(); ++x)
                if (qGray(strona.pixel(x, y)) < 200)
                    najdalej = std::max(najdalej, x);
        EXPECT_GT(najdalej, strona.width() / 2);
        EXPECT_LE(najdalej, int(std::ceil(prawy)));
    }
}

} // namespace
