/*
 * Checks the detail report from its column widths up to the finished document and its RTF form.
 * The first tests compare plain width arithmetic; the others put entries into the test database,
 * build through Buduj or RaportSzczegolowy, and read the result back as text with Zarys, Akapity
 * and Komorki. A build replaces the document of the previous one, so a test that builds twice
 * reads it again after each build. The fixture's A4 portrait page with 15 mm side margins gives a
 * print width of 680, from which the table widths expected below follow.
 */
#include "reports/RaportSzczegolowy.h"

#include "RaportSzczegolowyPomoc.h"
#include "reports/GeometriaStrony.h"
#include "reports/PisarzRTF.h"
#include "reports/StyleRaportu.h"

#include <QProgressBar>

namespace {

using Lista = std::vector<int>;

} // namespace

// Pure arithmetic on a print width and an orientation, with no printer or document, so a changed
// proportion shows up here before it disturbs the table tests.
TEST(SzerokosciSzczegolow, WynikajaZSzerokosciDrukowania) {
    struct Przypadek {
        int drukowania;
        bool poziomo;
        Lista oczekiwane; // W, P, two-column label/value, 0.4/0.6 W, beside photos, photos
    };
    // A print width of 680 gives a report of 95 percent, 646. Fractions are cut, not rounded: 0.4
    // and 0.6 of 646 are 258.4 and 387.6, giving 258 and 387. The value beside photos gets what
    // the label and the photo column leave: 646 - 150 - 150 = 346, or 95 - 150 - 150 = -205 on the
    // narrow page. Photos stay 5 pixels inside their space: 150 - 5 = 145, and 646 / 2 - 5 = 318.
    const Przypadek przypadki[] = {
        {680, false, {646, 150, 113, 209, 258, 387, 346, 613, 318, 145}},
        {1009, true, {958, 300, 167, 311, 383, 574, 508, 910, 474, 295}},
        // A page too narrow for the photo column leaves the value beside it negative.
        {100, false, {95, 150, 16, 30, 38, 57, -205, 90, 42, 145}},
    };
    for (const Przypadek& p : przypadki) {
        const SzerokosciSzczegolow s(p.drukowania, p.poziomo);
        EXPECT_EQ((Lista{s.raport, s.kolumnaZdjec, s.etykietaDwie, s.wartoscDwie,
                         s.etykietaBezZdjec, s.wartoscBezZdjec, s.wartoscObokZdjec,
                         s.zdjecieNaGorze, s.dwaZdjeciaNaGorze, s.zdjecieZLewej}),
                  p.oczekiwane)
            << p.drukowania;
        // The label beside photos keeps its 150 pixels at any of these widths, so only the value
        // column gives way on a narrow page.
        EXPECT_EQ(s.etykieta, 150);
    }
}

TEST(SzerokosciSzczegolow, SzerokoscDrukowaniaWPikselachDrukarki) {
    struct Przypadek {
        QPageLayout::Orientation orientacja;
        MarginesyMm marginesy;
        int oczekiwana;
    };
    // The results are pixels at 96 per inch. Two margins of 15 mm take about 113 of them, so 793 -
    // 113 = 680; two of 20 mm take about 151, leaving 642. Landscape starts from the long side of
    // the sheet, about 1122, and 1122 - 113 = 1009.
    const Przypadek przypadki[] = {
        {QPageLayout::Portrait, {15, 20, 15, 20}, 680},
        {QPageLayout::Landscape, {15, 20, 15, 20}, 1009},
        {QPageLayout::Portrait, {20, 20, 20, 20}, 642},
        {QPageLayout::Portrait, {0, 0, 0, 0}, 793}, // the sheet is 595 points, 9917 dots
    };
    for (const Przypadek& p : przypadki) {
        QPrinter drukarka(QPrinter::HighResolution);
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setPageSize(QPageSize(QPageSize::A4));
        drukarka.setPageOrientation(p.orientacja);
        drukarka.setFullPage(true);
        // The expected values rest on this resolution: 595 points are 595 * 1200 / 72 = 9917 dots,
        // and 9917 * 96 / 1200 = 793 pixels. Another resolution could round differently, so the
        // test stops here instead of reporting wrong widths.
        ASSERT_EQ(drukarka.resolution(), 1200);
        EXPECT_EQ(SzerokoscDrukowaniaDrukarki(drukarka, p.marginesy), p.oczekiwana)
            << p.marginesy.lewy << " " << p.orientacja;
    }
}

// The host takes its margins from the global settings when UstawMarginesy runs, so the test calls
// it again after changing them.
TEST_F(TestSzczegolow, SzerokoscDrukowaniaHostaZMarginesowUstawien) {
    m_wydruk.UstawMarginesy();
    EXPECT_EQ(m_wydruk.SzerokoscDrukowania(), 680);
    gMarginL = gMarginR = 20;
    m_wydruk.UstawMarginesy();
    EXPECT_EQ(m_wydruk.SzerokoscDrukowania(), 642);
}

TEST_F(TestSzczegolow, WpisNaglowekTabelaIAkapitKoncowy) {
    // Only two of the five columns have a value, so the table has two rows. The spaces around 1020
    // check that values are trimmed before printing.
    const TObiektPX* w = Wpis(QStringLiteral("Denar"),
                              {{101, QStringLiteral("Polska")}, {102, QStringLiteral(" 1020 ")}});
    Buduj(Opis(), {w});
    EXPECT_EQ(Zarys(D()), (QStringList{"A1/2:Denar", "A2/2:", "Tss", "A3/3:"}));
    // The vector from Tabele is a temporary, but its pointers lead into the host's document, so
    // the reference outlives it.
    const TabelaRaportu& t = *Tabele(D())[0];
    EXPECT_EQ(t.szerokosci, (Lista{258, 387}));
    EXPECT_EQ(Komorki(t), (QList<QStringList>{{"Kraj:", "Polska"}, {"Rok:", "1020"}}));
    EXPECT_EQ(t.wyrownanie, Qt::AlignHCenter);
    EXPECT_EQ(t.dopelnienie, 2);
    EXPECT_EQ(t.DopelnienieGora(), 2);
    // Without the borders option no line is drawn.
    EXPECT_EQ(t.krawedz, 0);

    const KomorkaRaportu& etykieta = t.Komorka(0, 0);
    const auto& a = std::get<AkapitRaportu>(etykieta.tresc.Element(0).wartosc);
    EXPECT_EQ(a.styl, AkapitTableRight);
    EXPECT_EQ(std::get<FragmentRaportu>(a.tresc[0]).styl, StylDwieKolumnyEtykieta);
    const auto& v = std::get<AkapitRaportu>(t.Komorka(0, 1).tresc.Element(0).wartosc);
    EXPECT_EQ(v.styl, AkapitTableLeft);
    EXPECT_EQ(std::get<FragmentRaportu>(v.tresc[0]).styl, StylDwieKolumnyWartosc);
}

// A value is left out if, once trimmed, it is empty, "0" or "0,00". The comparison is on text, not
// on the number, so "0.00", "00" and "-0" are printed although they are also zero.
TEST_F(TestSzczegolow, ZeroPomijaneTylkoWDokladnejPostaci) {
    struct Przypadek {
        const char* wartosc;
        bool drukowana;
    };
    const Przypadek przypadki[] = {
        {"", false},   {"0", false},   {"0,00", false}, {" 0 ", false}, {"  ", false},
        {"0,0", true}, {"0.00", true}, {"00", true},    {"-0", true},   {"0,000", true},
    };
    for (const Przypadek& p : przypadki) {
        // Attribute 102 always has a value, so the table keeps a real row in every case and its
        // first label tells the outcome: "Kraj:" if the tested value was printed, "Rok:" if it was
        // skipped.
        const TObiektPX* w =
            Wpis(QStringLiteral("X"), {{101, QString::fromUtf8(p.wartosc)}, {102, "1"}});
        Buduj(Opis({101, 102}), {w});
        const QList<QStringList> komorki = Komorki(*Tabele(D())[0]);
        EXPECT_EQ(komorki.size(), p.drukowana ? 2 : 1) << p.wartosc;
        EXPECT_EQ(komorki[0][0] == "Kraj:", p.drukowana) << p.wartosc;
    }
}

// A table is built even when no value is left to print. Its single row has a cell for each column,
// four in the two-column layout, and the borders option still applies to it.
TEST_F(TestSzczegolow, WpisBezWartosciMaJedenPustyWiersz) {
    for (const bool krawedzie : {false, true}) {
        const TObiektPX* w =
            Wpis(QStringLiteral("Pusty"), {{101, "0"}, {102, "0,00"}, {103, " "}, {104, ""}});
        RaportStatystyka opis = Opis();
        opis.PokazKrawedzie = krawedzie;
        opis.DwieKolumny = true;
        Buduj(opis, {w});
        const TabelaRaportu& t = *Tabele(D())[0];
        EXPECT_EQ(Komorki(t), (QList<QStringList>{{"", "", "", ""}}));
        EXPECT_EQ(t.krawedz, krawedzie ? 1 : 0);
    }
}

// Pairs fill the table across and then down, and an odd count is completed with two empty cells.
// The widths are 0.175 and 0.325 of 646, cut to 113 and 209 and used twice. The padding above a
// row is 1 here, against 2 in the one-column layout.
TEST_F(TestSzczegolow, DwieKolumnyPieciuWartosci) {
    const TObiektPX* w =
        Wpis(QStringLiteral("M"), {{101, "a"}, {102, "b"}, {103, "c"}, {104, "d"}, {105, "e"}});
    RaportStatystyka opis = Opis();
    opis.DwieKolumny = true;
    Buduj(opis, {w});
    const TabelaRaportu& t = *Tabele(D())[0];
    EXPECT_EQ(t.szerokosci, (Lista{113, 209, 113, 209}));
    EXPECT_EQ(t.DopelnienieGora(), 1);
    EXPECT_EQ(t.dopelnienie, 2);
    EXPECT_EQ(Komorki(t), (QList<QStringList>{{"Kraj:", "a", "Rok:", "b"},
                                              {"Opis:", "c", "Metal:", "d"},
                                              {"Nominał:", "e", "", ""}}));
}

TEST_F(TestSzczegolow, WartoscWieluLiniiToAkapityKomorki) {
    // The text mixes both line endings and closes with one: "\r\n" must count as a single break,
    // and the last break must not add an empty fourth paragraph.
    const TObiektPX* w = Wpis(QStringLiteral("M"), {{103, "pierwsza\r\ndruga\ntrzecia\n"}});
    Buduj(Opis({103}), {w});
    const TabelaRaportu& t = *Tabele(D())[0];
    EXPECT_EQ(Akapity(t.Komorka(0, 1).tresc), (QStringList{"pierwsza", "druga", "trzecia"}));
    for (const ElementRaportu& e : t.Komorka(0, 1).tresc.Elementy())
        EXPECT_EQ(std::get<AkapitRaportu>(e.wartosc).styl, AkapitTableLeft);
}

TEST_F(TestSzczegolow, KrawedzieTabeliAtrybutow) {
    const TObiektPX* w = Wpis(QStringLiteral("M"), {{101, "a"}});
    RaportStatystyka opis = Opis();
    opis.PokazKrawedzie = true;
    Buduj(opis, {w});
    const TabelaRaportu& t = *Tabele(D())[0];
    EXPECT_EQ(t.krawedz, 1);
    EXPECT_EQ(t.kolorKrawedzi, QColor(Qt::black));
}

TEST_F(TestSzczegolow, TytulNigdyWierszemPodtytulTylkoBezPodtytulu) {
    m_zbior->ZnajdzAtrybut(101)->SubTitle = true;
    m_zbior->ZnajdzAtrybut(104)->SubTitle = true;
    const TObiektPX* w = Wpis(QStringLiteral("Denar"),
                              {{101, " Polska "}, {102, "1020"}, {104, ""}, {105, "1 denar"}});
    // Attribute 1 is an ordinary column here because the title comes from 102. Its value becomes a
    // row, while 102 gets none although it is in the list.
    RaportStatystyka opis = Opis({1, 101, 102, 104, 105});
    opis.NumerAtrybutuTytulu = 102;
    Buduj(opis, {w});
    EXPECT_EQ(Zarys(D())[0], "A1/2:1020");
    EXPECT_EQ(
        Komorki(*Tabele(D())[0]),
        (QList<QStringList>{{"Nazwa:", "Denar"}, {"Kraj:", "Polska"}, {"Nominał:", "1 denar"}}));

    // With the subtitle on, "Polska" moves from the table to a paragraph under the heading.
    // Attribute 104 is marked for the subtitle too, but it is empty and adds nothing.
    opis.GenerujPodtytul = true;
    Buduj(opis, {w});
    EXPECT_EQ(Zarys(D()), (QStringList{"A1/2:1020", "A0/2:Polska", "A2/2:", "Tss", "A3/3:"}));
    EXPECT_EQ(Komorki(*Tabele(D())[0]),
              (QList<QStringList>{{"Nazwa:", "Denar"}, {"Nominał:", "1 denar"}}));
}

TEST_F(TestSzczegolow, PodtytulZOcenaTylkoDlaZbioruOcenianego) {
    KWModulItem* zbior =
        Zbior(QStringLiteral("KS"),
              {{1, "Tytuł"}, {13, "Ocena"}, {101, "Autor"}, {102, "Seria"}, {103, "Wydawca"}});
    // The title attribute is marked as well, yet "Lalka" must not be repeated in the subtitle.
    // Attribute 102 stays without a value, to show that a gap leaves no doubled separator.
    for (int numer : {1, 13, 101, 102, 103})
        zbior->ZnajdzAtrybut(numer)->SubTitle = true;
    TObiektPX* w = DodajObiekt(QStringLiteral("KS"));
    w->UstawWartosc(1, QStringLiteral("Lalka"), true);
    w->UstawWartosc(13, QStringLiteral("5"), true);
    w->UstawWartosc(101, QStringLiteral(" B. Prus "), true);
    w->UstawWartosc(103, QStringLiteral("PIW"), true);
    RaportStatystyka opis;
    opis.GenerujPodtytul = true;
    opis.WszystkieAtrybuty = true;

    zbior->Markable = 1;
    Buduj(opis, {w});
    EXPECT_EQ(Akapity(D())[1], QStringLiteral("5 | B. Prus | PIW"));
    // With Markable at 0 the rating disappears from the subtitle, and the table check below shows
    // that it does not come back as a row either.
    zbior->Markable = 0;
    Buduj(opis, {w});
    EXPECT_EQ(Akapity(D())[1], QStringLiteral("B. Prus | PIW"));
    // Every attribute is in the subtitle or the title, so the table has one empty row.
    EXPECT_EQ(Komorki(*Tabele(D())[0]), (QList<QStringList>{{"", ""}}));

    // An empty subtitle gives no paragraph.
    opis.NumerAtrybutuTytulu = 1;
    // This entry has only its title, so nothing remains for the subtitle and the heading is
    // followed directly by the empty paragraph and the table.
    TObiektPX* bez = DodajObiekt(QStringLiteral("KS"));
    bez->UstawWartosc(1, QStringLiteral("Bez"), true);
    Buduj(opis, {bez});
    EXPECT_EQ(Zarys(D()), (QStringList{"A1/2:Bez", "A2/2:", "Tss", "A3/3:"}));
}

TEST_F(TestSzczegolow, WszystkieAtrybutyZNazwamiZGrupa) {
    m_zbior->ZnajdzAtrybut(104)->Group = QStringLiteral("Fizyczne");
    // The values are given as 104 then 102, but the rows follow the order of the type's
    // attributes. Neither is in the column list, which holds only 101, so the rows come from the
    // option for all attributes.
    const TObiektPX* w = Wpis(QStringLiteral("M"), {{104, "srebro"}, {102, "1920"}});
    RaportStatystyka opis = Opis({101});
    opis.WszystkieAtrybuty = true;
    Buduj(opis, {w});
    const QList<QStringList> k = Komorki(*Tabele(D())[0]);
    ASSERT_EQ(k.size(), 2);
    EXPECT_EQ(k[0], (QStringList{"Rok:", "1920"}));
    EXPECT_EQ(k[1][0], m_zbior->ZnajdzAtrybut(104)->NazwaZGrupa() + ":");
    EXPECT_EQ(k[1][1], "srebro");
}

// The code -1 matches no attribute, so Opis names that column "LP". The detail report must pass
// over it and not print an empty or numbered row.
TEST_F(TestSzczegolow, KolumnaLiczbyPorzadkowejNigdyNieDajeWiersza) {
    const TObiektPX* w = Wpis(QStringLiteral("M"), {{101, "a"}});
    Buduj(Opis({-1, 101}), {w});
    EXPECT_EQ(Komorki(*Tabele(D())[0]), (QList<QStringList>{{"Kraj:", "a"}}));
}

TEST_F(TestSzczegolow, NumeryWNaglowkach) {
    const TObiektPX* a = Wpis(QStringLiteral("Pierwszy"));
    const TObiektPX* b = Wpis(QStringLiteral("Drugi"));
    RaportStatystyka opis = Opis();
    opis.DolaczNumer = true;
    // A report of a single entry has no number in its heading even with the option on; numbering
    // starts with the second entry.
    Buduj(opis, {a});
    EXPECT_EQ(Akapity(D())[0], QStringLiteral("Pierwszy"));

    // A number the list lacks gets no heading and takes no number.
    ListaGrupRaportu grupy;
    grupy.Dodaj(QString(), a->ID);
    grupy.Dodaj(QString(), 999);
    grupy.Dodaj(QString(), b->ID);
    m_wydruk.RaportSzczegolowy(nullptr, nullptr, opis, grupy, false);
    const QStringList akapity = Akapity(D());
    EXPECT_TRUE(akapity.contains("1) Pierwszy"));
    EXPECT_TRUE(akapity.contains("2) Drugi"));
    EXPECT_EQ(Tabele(D()).size(), 2u);
}

TEST_F(TestSzczegolow, NowaStronaPrzedKazdymNaglowkiemPoPierwszym) {
    const TObiektPX* a = Wpis(QStringLiteral("A"));
    const TObiektPX* b = Wpis(QStringLiteral("B"));
    const TObiektPX* c = Wpis(QStringLiteral("C"));
    RaportStatystyka opis = Opis();
    opis.NowaStrona = true;
    Buduj(opis, {a, b, c});
    // The filter keeps only the headings. With the option on, later ones carry the page break mark
    // and keep paragraph style 2; with it off, they have style 9 and no break.
    EXPECT_EQ(Zarys(D()).filter(QStringLiteral("A1/")),
              (QStringList{"A1/2:A", "A1/2!:B", "A1/2!:C"}));
    opis.NowaStrona = false;
    Buduj(opis, {a, b, c});
    EXPECT_EQ(Zarys(D()).filter(QStringLiteral("A1/")),
              (QStringList{"A1/2:A", "A1/9:B", "A1/9:C"}));
}

TEST_F(TestSzczegolow, BrakujacyWpisITypPominiete) {
    const TObiektPX* a = Wpis(QStringLiteral("A"));
    TObiektPX* bezTypu = Wpis(QStringLiteral("Bez typu"));
    bezTypu->KOD = QStringLiteral("NIE_MA");
    // The entry without a type comes first on purpose: had it counted, "A" would be a later
    // heading with paragraph style 9 instead of 2.
    Buduj(Opis(), {bezTypu, a});
    // The entry of a missing type takes no heading number either: "A" is the first.
    EXPECT_EQ(Zarys(D()), (QStringList{"A1/2:A", "A2/2:", "Tss", "A3/3:"}));
}

TEST_F(TestSzczegolow, JedenWpisSpozaListyTytulowanyAtrybutemPierwszym) {
    // Building the object with the list as its argument does not add it there, which is why the
    // second call below cannot find number 5000.
    TObiektPX poza(gBaza->Obiekty.get());
    poza.UstawNumer(5000, true);
    poza.KOD = QStringLiteral("MON");
    poza.UstawWartosc(1, QStringLiteral("Nowy"), true);
    poza.UstawWartosc(101, QStringLiteral("Czechy"), true);
    RaportStatystyka opis = Opis();
    opis.NumerAtrybutuTytulu = 101;
    ListaGrupRaportu grupy;
    grupy.Dodaj(QString(), 5000);
    m_wydruk.RaportSzczegolowy(nullptr, &poza, opis, grupy, true);
    // Single-entry mode ignores the chosen title attribute 101, which would give "Czechy", and
    // takes attribute 1.
    EXPECT_EQ(Zarys(D())[0], "A1/2:Nowy");
    // Without single-entry mode the number is not found.
    m_wydruk.RaportSzczegolowy(nullptr, &poza, opis, grupy, false);
    EXPECT_TRUE(D().Pusta());
}

TEST_F(TestSzczegolow, TylkoPierwszaGrupaIPasekPostepu) {
    const TObiektPX* a = Wpis(QStringLiteral("A"));
    const TObiektPX* b = Wpis(QStringLiteral("B"));
    const TObiektPX* c = Wpis(QStringLiteral("C"));
    ListaGrupRaportu grupy;
    grupy.Dodaj(QStringLiteral("1"), a->ID);
    grupy.Dodaj(QStringLiteral("1"), b->ID);
    grupy.Dodaj(QStringLiteral("2"), c->ID);
    grupy.Uporzadkuj();
    QProgressBar pasek;
    QList<int> pozycje;
    // Connected before the build so that the starting 0 is recorded too. The bar counts only the
    // entries of the first group, here 2, not all 3 in the list.
    QObject::connect(&pasek, &QProgressBar::valueChanged, [&](int v) { pozycje << v; });
    m_wydruk.RaportSzczegolowy(&pasek, nullptr, Opis(), grupy, false);
    EXPECT_EQ(Zarys(D()).filter(QStringLiteral("A1/")), (QStringList{"A1/2:A", "A1/9:B"}));
    EXPECT_EQ(pasek.maximum(), 2);
    EXPECT_EQ(pozycje, (QList<int>{0, 1, 2}));
    EXPECT_TRUE(pasek.isHidden());
}

TEST_F(TestSzczegolow, DokumentyZeSciezkaMultimediow) {
    TObiektPX* w = Wpis(QStringLiteral("M"));
    // A leading "#" marks a file of the media store: the mark is replaced by the store's folder in
    // print. The second document has no mark, so its path is printed unchanged.
    w->Dokumenty.push_back(TPlikM{QStringLiteral("#{0F1E2D3C-AAAA-4BBB-8CCC-0123456789AB}.pdf"),
                                  QStringLiteral("Faktura"), QStringLiteral("0"), QString()});
    w->Dokumenty.push_back(
        TPlikM{QStringLiteral("/dom/skan.pdf"), QStringLiteral("Skan"), QString(), QString()});
    RaportStatystyka opis = Opis();
    Buduj(opis, {w});
    EXPECT_FALSE(Akapity(D()).contains("Dokumenty:"));
    opis.DrukujDokumenty = true;
    Buduj(opis, {w});
    // The first four blocks belong to the entry itself, so the comparison starts with the
    // documents heading that follows them.
    EXPECT_EQ(Zarys(D()).mid(4), (QStringList{"A2/6:Dokumenty:",
                                              "A0/2:1) Faktura  [" + gFolderMultimedia +
                                                  "{0F1E2D3C-AAAA-4BBB-8CCC-0123456789AB}.pdf]",
                                              "A0/2:2) Skan  [/dom/skan.pdf]"}));
}

TEST_F(TestSzczegolow, MarginesyBezMiejscaNieDajaDokumentuIKomunikatu) {
    const TObiektPX* w = Wpis(QStringLiteral("M"));
    // Side margins of 100 mm leave 10 mm of the 210 mm sheet, about 38 pixels. The build must then
    // end quietly with an empty document.
    gMarginL = gMarginR = 100;
    Buduj(Opis(), {w});
    EXPECT_TRUE(D().Pusta());
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
}

TEST_F(TestSzczegolow, TabeleWRtfWysrodkowaneZDopelnieniem) {
    const TObiektPX* w = Wpis(QStringLiteral("M"), {{101, "a"}, {102, "b"}});
    RaportStatystyka opis = Opis();
    opis.DwieKolumny = true;
    Buduj(opis, {w});
    const QByteArray rtf = ZapiszRTF(D());
    EXPECT_TRUE(rtf.contains("\\trqc")) << rtf.constData();
    // RTF measures in twips, 15 to a pixel at 96 per inch, so the side padding of 2 becomes 30 and
    // the two-column layout's top padding of 1 becomes 15.
    EXPECT_TRUE(rtf.contains("\\trpaddl30\\trpaddr30\\trpaddt15\\trpaddb15"));
}
