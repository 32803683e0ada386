/*
 * Builds detailed reports for catalogue entries with photos and checks the resulting document: its
 * outline, picture widths, column widths and cell contents. Each test makes entries with Wpis,
 * adds photos, sets options on a RaportStatystyka, calls Buduj and reads the result through D().
 * FormaZdjecGlownych 0 leaves the main photos out, 1 puts them left of the attributes and 2 puts
 * them above. Options have to be set before Buduj, which does the layout. The last test also
 * exports a PDF and reads it back with command-line tools.
 */
#include "PomocnicyRaportow.h"
#include "RaportSzczegolowyPomoc.h"
#include "reports/StyleRaportu.h"

#include <QFile>

namespace {

using Szerokosci = QList<int>;

// One option set and the document it must give. forma, dwa and drukuj go to FormaZdjecGlownych,
// DwaZdjecia and DrukujZdjecia; zdjec is the number of 1000 by 500 photos added to the entry. In
// zarys an item starting with T is a table, given by its name.
struct PrzypadekZdjec {
    const char* opis;
    int forma;
    bool dwa;
    bool drukuj;
    int zdjec;
    QStringList zarys;             // after the heading and its empty paragraph
    QList<Szerokosci> obrazyTabel; // the picture widths of each top-level table, in order
};

} // namespace

// Main photos are taken first and the list gets the rest: five photos with two on top leave three
// for the list, while one photo with one on top leaves no list. A list table holds three pictures,
// so four photos without main ones give a table of three and a table of one. With forma 0 the dwa
// flag changes nothing.
TEST_F(TestSzczegolow, ZdjeciaGlowneILista) {
    const PrzypadekZdjec przypadki[] = {
        {"bez głównych, lista trzech",
         0,
         false,
         true,
         3,
         {"Tss", "A3/3:", "A2/6:Zdjęcia:", "Tss"},
         {{}, {150, 150, 150}}},
        {"dwa na górze i pełna lista",
         2,
         true,
         true,
         5,
         {"TtabZdj", "TtabAtr", "A3/3:", "A2/6:Zdjęcia:", "Tss"},
         {{318, 318}, {}, {150, 150, 150}}},
        {"z lewej jedno, bez listy", 1, false, false, 2, {"Tss", "A3/3:"}, {{145}}},
        {"z lewej dwa, jedno pod drugim", 1, true, false, 2, {"Tss", "A3/3:"}, {{145, 145}}},
        {"jedno na górze i lista",
         2,
         false,
         true,
         4,
         {"TtabZdj", "TtabAtr", "A3/3:", "A2/6:Zdjęcia:", "Tss"},
         {{613}, {}, {150, 150, 150}}},
        {"dwie tabele listy",
         0,
         false,
         true,
         4,
         {"Tss", "A3/3:", "A2/6:Zdjęcia:", "Tss", "Tss"},
         {{}, {150, 150, 150}, {150}}},
        {"nic bez głównych i listy", 0, true, false, 3, {"Tss", "A3/3:"}, {{}}},
        {"dwa zdjęcia zamówione, jedno jest",
         2,
         true,
         false,
         1,
         {"TtabZdj", "TtabAtr", "A3/3:"},
         {{613}, {}}},
        {"lista bez reszty", 2, false, true, 1, {"TtabZdj", "TtabAtr", "A3/3:"}, {{613}, {}}},
    };
    for (const PrzypadekZdjec& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TObiektPX* w = Wpis(QStringLiteral("M"), {{101, "a"}});
        for (int i = 0; i < p.zdjec; ++i)
            DodajZdjecie(w, QSize(1000, 500), QColor::fromHsv(i * 60, 200, 200));
        RaportStatystyka opis = Opis();
        opis.FormaZdjecGlownych = p.forma;
        opis.DwaZdjecia = p.dwa;
        opis.DrukujZdjecia = p.drukuj;
        // The whole outline is compared below, so each Buduj has to replace the document left by
        // the previous pass.
        Buduj(opis, {w});
        EXPECT_EQ(Zarys(D()), QStringList({"A1/2:M", "A2/2:"}) + p.zarys);
        QList<Szerokosci> obrazy;
        // Only paragraphs lying directly in the cells are searched; a picture inside a nested
        // table would not be counted. A table without pictures still adds an empty list, which is
        // what the {} entries for the attribute tables match.
        for (const TabelaRaportu* t : Tabele(D())) {
            Szerokosci s;
            for (const auto& wiersz : t->wiersze)
                for (const KomorkaRaportu& k : wiersz)
                    for (const ElementRaportu& e : k.tresc.Elementy())
                        if (const auto* a = std::get_if<AkapitRaportu>(&e.wartosc))
                            for (const auto& c : a->tresc)
                                if (const auto* o = std::get_if<ObrazRaportu>(&c))
                                    s << o->rozmiar.width();
            obrazy << s;
        }
        EXPECT_EQ(obrazy, p.obrazyTabel);
    }
}

// Two photos on top split the 646 pixels of the portrait report into two columns of 323, with the
// pictures centred in cells aligned to the top.
TEST_F(TestSzczegolow, ZdjeciaNaGorzeTabelaZdjec) {
    TObiektPX* w = Wpis(QStringLiteral("M"), {{101, "a"}});
    DodajZdjecie(w, QSize(1000, 500));
    DodajZdjecie(w, QSize(1000, 500));
    RaportStatystyka opis = Opis();
    opis.FormaZdjecGlownych = 2;
    opis.DwaZdjecia = true;
    opis.DwieKolumny = true;
    Buduj(opis, {w});
    const auto tabele = Tabele(D());
    const TabelaRaportu& zdjecia = *tabele[0];
    EXPECT_EQ(zdjecia.szerokosci, (std::vector<int>{323, 323}));
    EXPECT_EQ(zdjecia.dopelnienie, 1);
    EXPECT_EQ(zdjecia.krawedz, 0);
    EXPECT_EQ(zdjecia.wyrownanie, Qt::AlignHCenter);
    for (int k = 0; k < 2; ++k) {
        const KomorkaRaportu& komorka = zdjecia.Komorka(0, k);
        EXPECT_EQ(komorka.pionowo, Qt::AlignTop);
        EXPECT_EQ(std::get<AkapitRaportu>(komorka.tresc.Element(0).wartosc).styl, AkapitCentered);
    }
    // Photos on top leave the full width to the attributes, so DwieKolumny takes effect here: two
    // label and value pairs of 113 + 209 side by side.
    EXPECT_EQ(tabele[1]->szerokosci, (std::vector<int>{113, 209, 113, 209}));

    // One photo: one cell across the report.
    w->Zdjecia.pop_back();
    // DwaZdjecia is still on. The number of columns follows the photos the entry has, not the
    // number asked for.
    Buduj(opis, {w});
    EXPECT_EQ(Tabele(D())[0]->szerokosci, (std::vector<int>{646}));
}

// With photos on the left the attributes sit in a table nested in the right-hand cell, one pair to
// a row even though DwieKolumny is on. Both orientations are run because the photo column and the
// report width change with the page.
TEST_F(TestSzczegolow, ZdjeciaZLewejZawszeJednaKolumnaAtrybutow) {
    for (const bool poziomo : {false, true}) {
        m_wydruk.Drukarka().setPageOrientation(poziomo ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
        TObiektPX* w = Wpis(QStringLiteral("M"), {{101, "a"}, {102, "b"}, {103, "c"}});
        DodajZdjecie(w, QSize(1000, 500));
        RaportStatystyka opis = Opis();
        opis.FormaZdjecGlownych = 1;
        opis.DwieKolumny = true; // no room for two pairs beside the photos
        Buduj(opis, {w});
        const TabelaRaportu& zdjecia = *Tabele(D())[0];
        EXPECT_EQ(zdjecia.nazwa, "ss");
        const int p = poziomo ? 300 : 150;
        const int raport = poziomo ? 958 : 646;
        // In portrait the columns are 150 and 646 - 150 = 496; in landscape 300 and 958 - 300 =
        // 658.
        EXPECT_EQ(zdjecia.szerokosci, (std::vector<int>{p, raport - p}));
        // The picture is 5 pixels narrower than its column: 145 in portrait, 295 in landscape.
        EXPECT_EQ(Obrazy(zdjecia.Komorka(0, 0).tresc), (QList<int>{p - 5}));
        const KomorkaRaportu& prawa = zdjecia.Komorka(0, 1);
        EXPECT_EQ(prawa.pionowo, Qt::AlignTop);
        const auto wewnatrz = Tabele(prawa.tresc);
        ASSERT_EQ(wewnatrz.size(), 1u);
        EXPECT_EQ(prawa.tresc.Elementy().size(), 1u);
        const TabelaRaportu& atrybuty = *wewnatrz[0];
        EXPECT_EQ(atrybuty.nazwa, "podtabela");
        // The label column stays 150 and the value column takes what is left: 646 - 150 - 150 =
        // 346 in portrait, 958 - 150 - 300 = 508 in landscape.
        EXPECT_EQ(atrybuty.szerokosci, (std::vector<int>{150, raport - 150 - p}));
        EXPECT_EQ(atrybuty.DopelnienieGora(), 2);
        EXPECT_EQ(Komorki(atrybuty),
                  (QList<QStringList>{{"Kraj:", "a"}, {"Rok:", "b"}, {"Opis:", "c"}}));
    }
}

// Two left-hand photos share one cell, one under the other. Each needs a paragraph of its own with
// exactly one picture, since two pictures in the same paragraph could end up side by side.
TEST_F(TestSzczegolow, DrugieZdjecieZLewejWeWlasnymAkapicie) {
    TObiektPX* w = Wpis(QStringLiteral("M"), {{101, "a"}});
    DodajZdjecie(w, QSize(400, 300));
    DodajZdjecie(w, QSize(300, 400));
    RaportStatystyka opis = Opis();
    opis.FormaZdjecGlownych = 1;
    opis.DwaZdjecia = true;
    Buduj(opis, {w});
    const TrescRaportu& komorka = Tabele(D())[0]->Komorka(0, 0).tresc;
    ASSERT_EQ(komorka.Elementy().size(), 2u);
    for (const ElementRaportu& e : komorka.Elementy()) {
        const auto& akapit = std::get<AkapitRaportu>(e.wartosc);
        EXPECT_EQ(akapit.styl, AkapitCentered);
        EXPECT_EQ(
            std::count_if(akapit.tresc.begin(), akapit.tresc.end(),
                          [](const auto& c) { return std::holds_alternative<ObrazRaportu>(c); }),
            1);
    }
}

// A photo that cannot be loaded keeps its place as an empty cell, and the report is still built
// without a message or an error. One file holds plain text instead of an image and the other does
// not exist.
TEST_F(TestSzczegolow, NieczytelneZdjecieToPustaKomorkaBezKomunikatu) {
    TObiektPX* w = Wpis(QStringLiteral("M"), {{101, "a"}});
    QFile zly(gFolderMultimedia + QStringLiteral("zly.jpg"));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    zly.write("to nie jest obraz");
    // Closing flushes the text to disk before Buduj tries to read the file.
    zly.close();
    w->Zdjecia.push_back(TPlikM{QStringLiteral("#zly.jpg"), QStringLiteral("zły"), "1", {}});
    w->Zdjecia.push_back(TPlikM{QStringLiteral("#brak.jpg"), QStringLiteral("brak"), "1", {}});
    DodajZdjecie(w, QSize(300, 200));
    RaportStatystyka opis = Opis();
    opis.FormaZdjecGlownych = 2;
    opis.DrukujZdjecia = true;
    Buduj(opis, {w});
    const auto tabele = Tabele(D());
    // The main photo, the attributes and the list, in that order. The broken file comes first and
    // so becomes the main photo; the absent one opens the list.
    ASSERT_EQ(tabele.size(), 3u);
    EXPECT_TRUE(tabele[0]->Komorka(0, 0).tresc.Pusta());
    EXPECT_TRUE(tabele[2]->Komorka(0, 0).tresc.Pusta());
    // The readable one still takes the next cell.
    EXPECT_EQ(Obrazy(tabele[2]->Komorka(0, 1).tresc), (QList<int>{150}));
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
    EXPECT_TRUE(m_interakcja->bledy.isEmpty());
}

TEST_F(TestSzczegolow, MaksymalnaWysokoscZdjeciaZOpisu) {
    TObiektPX* w = Wpis(QStringLiteral("M"));
    DodajZdjecie(w, QSize(1000, 1000));
    RaportStatystyka opis = Opis();
    opis.FormaZdjecGlownych = 2;
    opis.MaksWysokoscZdjecia = 100;
    Buduj(opis, {w});
    EXPECT_EQ(m_wydruk.MaksWysokoscZdjecia, 100);
    // The 1000 by 1000 photo keeps its proportions, so limiting the height to 100 brings the width
    // down to 100 as well.
    EXPECT_EQ(Obrazy(D()), (QList<int>{100}));
}

// Three entries through the preview's PDF export, as "Generuj PDF" writes them.
TEST_F(TestSzczegolow, PdfTrzechWpisow) {
    // The three entries differ on purpose: a has two photos and a document, b four photos and no
    // document, c a document and no photos, so each optional section is both present and absent
    // somewhere.
    TObiektPX* a = Wpis(QStringLiteral("Denar Bolesława"), {{101, "Polska"}, {102, "1000"}});
    DodajZdjecie(a, QSize(800, 600), Qt::red);
    DodajZdjecie(a, QSize(800, 600), Qt::green);
    a->Dokumenty.push_back(TPlikM{QStringLiteral("#{11111111-2222-4333-8444-555555555555}.pdf"),
                                  QStringLiteral("Faktura"), QString(), QString()});
    TObiektPX* b = Wpis(QStringLiteral("Grosz praski"), {{101, "Czechy"}, {104, "srebro"}});
    for (int i = 0; i < 4; ++i)
        DodajZdjecie(b, QSize(600, 400), QColor::fromHsv(40 + i * 70, 220, 220));
    TObiektPX* c = Wpis(QStringLiteral("Talar"), {{101, "Prusy"}});
    c->Dokumenty.push_back(TPlikM{QStringLiteral("/archiwum/talar.pdf"),
                                  QStringLiteral("Świadectwo"), QString(), QString()});
    RaportStatystyka opis = Opis();
    opis.FormaZdjecGlownych = 2;
    opis.DwaZdjecia = true;
    opis.DrukujZdjecia = true;
    opis.DrukujDokumenty = true;
    opis.DolaczNumer = true;
    opis.PokazKrawedzie = true;
    Buduj(opis, {a, b, c});

    m_podglad.UstawDokument(&m_wydruk.Dokument);
    m_podglad.SzerokoscDokumentu = 100;
    m_podglad.NazwaProgramu = QStringLiteral("Tessaro");
    const QString pdf = m_folder.filePath(QStringLiteral("szczegoly.pdf"));
    // The tools below read this file, so there is no point in going on if the export failed.
    ASSERT_TRUE(m_podglad.EksportujDoPDF(pdf, false));
    // Setting the variable to a path keeps a copy of the PDF for viewing. QFile::copy does not
    // overwrite, so an older file at that path stays as it was.
    if (qEnvironmentVariableIsSet("TESSARO_ZACHOWAJ_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("TESSARO_ZACHOWAJ_PDF"));

    // The dash makes pdftotext write to standard output instead of a file.
    const QString tekst = WynikNarzedzia(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* s : {"1) Denar Bolesława", "2) Grosz praski", "3) Talar", "Dokumenty:",
                          "1) Faktura", "Świadectwo", "Zdjęcia:", "Kraj:", "Czechy", "srebro"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << s;
    // Two main photos each and the two left for B's list.
    const QStringList obrazy =
        WynikNarzedzia(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
            .split('\n', Qt::SkipEmptyParts);
    // pdfimages -list prints two header lines before the pictures. The six are 2 for a, 2 + 2 for
    // b and 0 for c.
    EXPECT_EQ(obrazy.size() - 2, 6) << obrazy.join('\n').toStdString();
}
