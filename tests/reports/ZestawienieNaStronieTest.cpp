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
#include <QTextLayout>
#include <QTextOption>
#include <map>

namespace {

struct KolumnaPrzypadku {
    const char* naglowek;
    qint32 kod;
};

// The nine columns a type with all prices offers (with "LP" ten), as the dialog names them.
const std::vector<KolumnaPrzypadku> kDziesiecKolumn{
    {"Nazwa", KodNazwa},
    {"Liczba wpisów", KodLiczbaWpisow},
    {"Liczba egzemplarzy", KodLiczbaEgzemplarzy},
    {"[Wycena] Cena", KodWycena},
    {"[Zakup] Cena zakupu", KodZakup},
    {"[Sprzedaż] Cena sprzedaży", KodSprzedaz},
    {"[Cena] Cena katalogowa", 1000},
    {"Zysk", KodZysk},
    {"Stopa zysku", KodStopaZysku},
};

struct PrzypadekStrony {
    const char* nazwa;
    std::vector<KolumnaPrzypadku> kolumny; // after "LP"
    int dodatkowychCen = 0;                // more user prices after them
    QString nazwaGrupy;                    // of the second group
    bool mniejszyTekst = false;            // only a smaller text fits
    int marginesMm = 15;                   // on each side
};

void PrintTo(const PrzypadekStrony& p, std::ostream* os) {
    *os << p.nazwa;
}

ListaZestawienia Grupy(const QString& druga, int cen) {
    ListaZestawienia lista(3);
    const QString nazwy[] = {QStringLiteral("Polska"), druga, QStringLiteral("Wielka Brytania")};
    const double wyceny[] = {257.47, 1629.5, 98765.43};
    for (size_t i = 0; i < lista.size(); ++i) {
        GrupaZestawienia& g = lista[i];
        g.Tekst = nazwy[i];
        g.Stat.Nazwa = g.Tekst;
        g.Stat.Liczba = qint64(7 + 120 * i);
        g.Stat.Ilosc = qint64(15 + 700 * i);
        g.Stat.Wartosc = wyceny[i];
        g.Stat.Zakup = 1234.56 + double(i) * 10000;
        g.Stat.Sprzedaz = 2629.5 * double(i);
        g.Stat.Zysk = g.Stat.Sprzedaz - g.Stat.Zakup;
        for (int c = 0; c < cen + 1; ++c)
            g.Stat.DodajDoSumy(1000 + c, 44444.44 + double(i + c) * 1111.11);
    }
    return lista;
}

RaportStatystyka OpisPrzypadku(const PrzypadekStrony& p) {
    RaportStatystyka opis;
    opis.Tytul = QStringLiteral("Zestawienie ilościowe według pola: [Kraj]");
    opis.DodajKolumneZestawienia(QStringLiteral("LP"), KodLP);
    for (const KolumnaPrzypadku& k : p.kolumny)
        opis.DodajKolumneZestawienia(QString::fromUtf8(k.naglowek), k.kod);
    for (int c = 1; c <= p.dodatkowychCen; ++c)
        opis.DodajKolumneZestawienia(QStringLiteral("[Cena] Cena %1").arg(c), 1000 + c);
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

class ZestawienieNaStronie : public TestRaportow,
                             public ::testing::WithParamInterface<PrzypadekStrony> {};

TEST_P(ZestawienieNaStronie, SlowaIKwotyCaleWUkladziePdfIObrazie) {
    const PrzypadekStrony& p = GetParam();
    const RaportStatystyka opis = OpisPrzypadku(p);
    const ListaZestawienia grupy = Grupy(p.nazwaGrupy, p.dodatkowychCen);
    // Portrait A4 (at the default margins of 15 mm), as the preview's PDF export has it.
    const MarginesyMm marginesy{p.marginesMm, p.marginesMm, p.marginesMm, p.marginesMm};
    const GeometriaPdf geometria = GeometriaEksportuPdf(marginesy, 0, false);
    const int szerokoscStrony = geometria.piksele.ObszarDruku().width();
    DokumentRaportu d;
    ZbudujZestawienie(d, opis, grupy, szerokoscStrony);
    const TabelaRaportu& t = TabelaZestawienia(d);

    int razem = 0;
    for (int s : t.szerokosci)
        razem += s;
    EXPECT_LE(razem, szerokoscStrony);
    EXPECT_EQ(TekstZCzcionka(t, 1, 2).czcionka.pointSizeF() < 10, p.mniejszyTekst);

    // In the layout: a caption and a name break between words only, any other cell not at all.
    std::map<QString, int> oczekiwane; // each whole word or amount and how often it is shown
    for (int w = 0; w < int(t.wiersze.size()); ++w)
        for (int k = 0; k < t.Kolumny(); ++k) {
            const TekstIFont komorka = TekstZCzcionka(t, w, k);
            if (komorka.tekst.trimmed().isEmpty())
                continue;
            const QStringList linie =
                Linie(komorka, t.szerokosci[size_t(k)] - 2 * t.dopelnienie - 2 * t.krawedz);
            const bool slowami = w == 0 || opis.KodKolumny(k) == KodNazwa;
            const QStringList slowa = komorka.tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (slowami) {
                EXPECT_EQ(linie.join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts),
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

    // In the PDF, read back as text laid out as on the page.
    const QString pdf = Sciezka(QStringLiteral("zestawienie.pdf"));
    QString blad;
    ASSERT_TRUE(ZapiszPdfRaportu(d, geometria, gTytulProgramu, pdf, &blad)) << blad.toStdString();
    const QString tekst = WynikNarzedzia(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const auto& [slowo, ile] : oczekiwane)
        EXPECT_GE(Wystapienia(tekst, slowo), ile) << "„" << slowo.toStdString() << "” w:\n"
                                                  << tekst.toStdString();

    // On the page image: nothing of the table beyond the right margin.
    WynikNarzedzia(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                    QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                    QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                    Sciezka(QStringLiteral("strona"))});
    const QImage strona(Sciezka(QStringLiteral("strona.png")));
    ASSERT_FALSE(strona.isNull());
    const int prawyMargines = MmNaPiksele(p.marginesMm) * 60 / kPikseleNaCal;
    int najdalej = 0;
    for (int y = 0; y < strona.height() * 2 / 3; ++y)
        for (int x = 0; x < strona.width(); ++x)
            if (qGray(strona.pixel(x, y)) < 128)
                najdalej = std::max(najdalej, x);
    EXPECT_GT(najdalej, strona.width() / 2);
    EXPECT_LE(najdalej, strona.width() - prawyMargines + 1);

    // The RTF of the preview's export has the smaller sizes too.
    if (p.mniejszyTekst) {
        const int polpunkty = int(std::lround(TekstZCzcionka(t, 1, 2).czcionka.pointSizeF() * 2));
        EXPECT_TRUE(ZapiszRTF(d).contains("\\fs" + QByteArray::number(polpunkty) + ' '));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kolumny, ZestawienieNaStronie,
    ::testing::Values(
        // All ten do not fit at 10 points in DejaVu: the text gets smaller.
        PrzypadekStrony{"dziesiec", kDziesiecKolumn, 0, QStringLiteral("Czechy"), true},
        PrzypadekStrony{"dziesiecDlugaNazwa", kDziesiecKolumn, 0,
                        QStringLiteral("Rzeczpospolita Obojga Narodów i Wielkie Księstwo"), true},
        PrzypadekStrony{"siedemDlugaNazwa",
                        {kDziesiecKolumn.begin(), kDziesiecKolumn.begin() + 6},
                        0,
                        QStringLiteral("Rzeczpospolita Obojga Narodów i Wielkie Księstwo"),
                        false},
        // A narrow page: the name column gives way first, below its 100 pixels, at 10 points.
        PrzypadekStrony{"siedemWaskaStrona",
                        {kDziesiecKolumn.begin(), kDziesiecKolumn.begin() + 6},
                        0,
                        QStringLiteral("Czechy"),
                        false,
                        35},
        // More prices than the page holds at 10 points: the text gets smaller.
        PrzypadekStrony{"szesnascie", kDziesiecKolumn, 6, QStringLiteral("Czechy"), true},
        // A name of one word wider than all the room the others leave.
        PrzypadekStrony{"jednoDlugieSlowo", kDziesiecKolumn, 0,
                        QStringLiteral("Konstantynopolitańczykowianeczkówna-Wielkopolska"), true},
        PrzypadekStrony{"trzy",
                        {{"Nazwa", KodNazwa}, {"Liczba wpisów", KodLiczbaWpisow}},
                        0,
                        QStringLiteral("Czechy"),
                        false}),
    [](const ::testing::TestParamInfo<PrzypadekStrony>& info) {
        return std::string(info.param.nazwa);
    });

} // namespace
