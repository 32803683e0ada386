// Report generation: the scope, the groups, the detail report in the preview and as a PDF, and
// the one-entry preview.
#include "TestDialoguRaportu.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>

namespace {

// Which of the five entries the scope keeps, as a string of their marks.
struct PrzypadekZakresu {
    const char* kod;
    const char* radio; // "W" Wszystkie, "Z" Zaznaczone, "F" filtr
    const char* wynik;
};

TEST_F(TestDialoguRaportu, ZakresTypuIPrzyciskowWyboru) {
    // a: MON visible chosen, b: MON visible, c: MON hidden chosen, d: KS visible chosen,
    // e: KS hidden.
    const struct {
        const char* nazwa;
        const char* kod;
        bool widoczny, wybrany;
    } wpisy[] = {{"a", "MON", true, true},
                 {"b", "MON", true, false},
                 {"c", "MON", false, true},
                 {"d", "KS", true, true},
                 {"e", "KS", false, false}};
    std::vector<qint32> wybrane;
    for (const auto& w : wpisy) {
        TObiektPX* o = DodajObiekt(QLatin1String(w.kod), QLatin1String(w.nazwa));
        o->UstawWidoczny(w.widoczny);
        if (w.wybrany)
            wybrane.push_back(o->ID);
    }
    const PrzypadekZakresu przypadki[] = {
        {"ALL", "W", "abcde"}, {"ALL", "Z", "acd"}, {"ALL", "F", "abd"},
        {"MON", "W", "abc"},   {"MON", "Z", "ac"},  {"MON", "F", "ab"},
        {"KS", "W", "de"},     {"KS", "Z", "d"},    {"KS", "F", "d"},
    };
    for (const PrzypadekZakresu& p : przypadki) {
        SCOPED_TRACE(std::string(p.kod) + " " + p.radio);
        RaportStatystyka opis;
        opis.UstawWybrane(wybrane);
        opis.ZakresWszystkie = *p.radio == 'W';
        opis.ZakresZaznaczone = *p.radio == 'Z';
        opis.ZakresFiltr = *p.radio == 'F';
        QString znalezione;
        DlaObiektowWZakresie(*gBaza->Obiekty, *gBaza->ZnajdzModul(QLatin1String(p.kod)), opis,
                             [&](const TObiektPX& o) { znalezione += o.WartoscWyswietlana(1); });
        EXPECT_EQ(znalezione, QLatin1String(p.wynik));
        for (const auto& w : wpisy)
            EXPECT_EQ(opis.CzyWybrany(gBaza->Obiekty->Obiekt(int(&w - wpisy), false)->ID),
                      w.wybrany);
    }
}

TEST_F(TestDialoguRaportu, GrupyWPorzadkuPolskimZRozroznieniemWielkosciLiter) {
    const char* const kraje[] = {"Malbork", "Łódź", "", "Lublin", "abc", "ABC", "Łódź", ""};
    for (int i = 0; i < int(std::size(kraje)); ++i)
        DodajObiekt(QStringLiteral("MON"), QString::number(i), QString::fromUtf8(kraje[i]));
    RaportStatystyka opis;
    opis.ZakresWszystkie = true;
    opis.ZakresFiltr = false;
    const ListaGrupRaportu grupy = ZbierzGrupy(*gBaza->Obiekty, *monety, opis, 102);
    QStringList klucze;
    for (int i = 0; i < grupy.Liczba(); ++i)
        klucze << grupy.Grupa(i).Nazwa;
    ASSERT_EQ(klucze.size(), 6) << klucze.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(klucze[0], QString());
    EXPECT_TRUE(klucze.contains(QStringLiteral("abc")));
    EXPECT_TRUE(klucze.contains(QStringLiteral("ABC")));
    EXPECT_LT(klucze.indexOf(QStringLiteral("Lublin")), klucze.indexOf(QStringLiteral("Łódź")));
    EXPECT_LT(klucze.indexOf(QStringLiteral("Łódź")), klucze.indexOf(QStringLiteral("Malbork")));
    // Inside a group the entries keep the list's order.
    const TObStat& lodz = grupy.Grupa(int(klucze.indexOf(QStringLiteral("Łódź"))));
    EXPECT_EQ(lodz.Liczba, 2);
    EXPECT_EQ(lodz.NumeryObiektow, (std::vector<qint32>{gBaza->Obiekty->Obiekt(1, false)->ID,
                                                        gBaza->Obiekty->Obiekt(6, false)->ID}));
    EXPECT_EQ(grupy.Grupa(0).NumeryObiektow.size(), 2u);

    // Without grouping every entry is in one group of key "".
    const ListaGrupRaportu jedna = ZbierzGrupy(*gBaza->Obiekty, *monety, opis, -1);
    ASSERT_EQ(jedna.Liczba(), 1);
    EXPECT_EQ(jedna.Grupa(0).Liczba, 8);
}

TEST_F(TestDialoguRaportu, ZaznaczoneBezWybranychToKomunikatBezDokumentuIPliku) {
    DodajObiekt(QStringLiteral("MON"), QStringLiteral("Dukat"));
    raport.WybraneIdentyfikatory.clear();
    raport.OtworzRaport(false, QString(), QStringLiteral("MON"));
    raport.TrybZaznaczonych(true);
    for (int tag : {1, 2}) {
        raport.BitBtnRaportListaClick(tag);
        EXPECT_TRUE(m_dialogi->pokazane.isEmpty());
        EXPECT_TRUE(QDir(gFolderRaporty).entryList(QDir::Files).isEmpty());
    }
    EXPECT_EQ(m_interakcja->komunikaty,
              QStringList(2, QStringLiteral("Brak obiektów spełniających wybrane warunki!")));
}

TEST_F(TestDialoguRaportu, PodgladBudujeRaportPonownieDlaNowejDrukarki) {
    TObiektPX* pierwszy = DodajObiekt(QStringLiteral("MON"), QStringLiteral("Dukat"));
    DodajObiekt(QStringLiteral("MON"), QStringLiteral("Talar"));
    DodajObiekt(QStringLiteral("KS"), QStringLiteral("Elementarz"));
    raport.OtworzRaport(false, QString(), QStringLiteral("MON"));
    raport.RadioButtonZbiorczyWszystko->setChecked(true);
    QStringList pierwszyPodglad, drugiPodglad;
    m_dialogi->Dodaj(QStringLiteral("TfrmPreview"), [&](QDialog& okno) {
        pierwszyPodglad = TekstyDokumentu();
        EXPECT_EQ(static_cast<TfrmPreview&>(okno).SzerokoscDokumentu, 30 + 150 + 120 + 60);
        Kliknij(okno, QStringLiteral("SpeedButton1")); // "Drukarka"
        return okno.result();
    });
    m_dialogi->Dodaj(QStringLiteral("TFormUstawieniaDrukarki"), [&](QDialog&) {
        pierwszy->UstawWartosc(1, QStringLiteral("Dukat koronny"), true);
        return int(QDialog::Rejected);
    });
    ZamknijPodglad(&drugiPodglad);
    raport.BitBtnRaportListaClick(1);
    EXPECT_EQ(m_dialogi->pokazane,
              (QStringList{"TfrmPreview", "TFormUstawieniaDrukarki", "TfrmPreview"}));
    EXPECT_TRUE(pierwszyPodglad.join('|').contains(QStringLiteral("Dukat")));
    EXPECT_TRUE(pierwszyPodglad.join('|').contains(QStringLiteral("Talar")));
    EXPECT_FALSE(pierwszyPodglad.join('|').contains(QStringLiteral("Elementarz")));
    EXPECT_TRUE(drugiPodglad.join('|').contains(QStringLiteral("Dukat koronny")));
    EXPECT_EQ(raport.Raport.Tytul, QStringLiteral("Lista obiektów: Monety"));
    EXPECT_EQ(m_wydruk.TytulWydruku, raport.Raport.Tytul);
    ASSERT_EQ(raport.Raport.LiczbaKolumn(), 4);
    EXPECT_EQ(raport.Raport.Kolumna(0).Naglowek, QStringLiteral("LP"));
    EXPECT_EQ(raport.Raport.Kolumna(2).Kod, 102);
    EXPECT_EQ(raport.Raport.Kolumna(2).Szerokosc, 120);
}

TEST_F(TestDialoguRaportu, GenerujPdfZapisujeIOtwieraPlikRaportu) {
    for (const char* nazwa : {"Dukat", "Talar", "Grosz"})
        DodajObiekt(QStringLiteral("MON"), QLatin1String(nazwa));
    raport.OtworzRaport(false, QString(), QStringLiteral("MON"));
    raport.RadioButtonZbiorczyWszystko->setChecked(true);
    raport.BitBtnRaportListaClick(2);
    const QString plik = gFolderRaporty + QStringLiteral("Lista obiektów_ Monety.pdf");
    ASSERT_TRUE(QFileInfo::exists(plik));
    EXPECT_EQ(m_powloka->otwarte, QStringList{plik});
    EXPECT_TRUE(m_dialogi->pokazane.isEmpty());
    // The dialog's bar followed the export's pages and is given back.
    EXPECT_FALSE(raport.ProgressBar1->isVisible());
    EXPECT_EQ(m_podglad.PasekPostepu, nullptr);
    EXPECT_GE(raport.ProgressBar1->maximum(), 1);
    EXPECT_EQ(raport.ProgressBar1->value(), raport.ProgressBar1->maximum());
    const QString tekst = WynikNarzedzia(QStringLiteral("pdftotext"), {plik, QStringLiteral("-")});
    for (const char* nazwa : {"Dukat", "Talar", "Grosz"})
        EXPECT_TRUE(tekst.contains(QLatin1String(nazwa))) << nazwa;
}

// In list mode "Generuj PDF" writes the list report of the groups, in the layout chosen.
TEST_F(TestDialoguRaportu, GenerujPdfListyZapisujeGrupyWUkladzie) {
    DodajObiekt(QStringLiteral("MON"), QStringLiteral("Dukat"), QStringLiteral("Polska"));
    DodajObiekt(QStringLiteral("MON"), QStringLiteral("Talar"), QStringLiteral("Czechy"));
    raport.OtworzRaport(true, QString(), QStringLiteral("MON"));
    raport.RadioButtonZbiorczyWszystko->setChecked(true);
    raport.AdvComboBoxGrupowanie->setCurrentIndex(2); // "[Pochodzenie] Kraj"
    raport.AdvComboBoxUklad->setCurrentIndex(1);      // "poziomy"
    raport.BitBtnRaportListaClick(2);
    const QString plik =
        gFolderRaporty + QStringLiteral("Lista obiektów_ Monety grupowanie wg. pola [[Pochodzenie] "
                                        "Kraj].pdf");
    ASSERT_TRUE(QFileInfo::exists(plik));
    EXPECT_EQ(m_powloka->otwarte, QStringList{plik});
    const QString tekst = WynikNarzedzia(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-layout"), plik, QStringLiteral("-")});
    EXPECT_LT(tekst.indexOf(QLatin1String("Czechy")), tekst.indexOf(QLatin1String("Polska")));
    EXPECT_LT(tekst.indexOf(QLatin1String("Talar")), tekst.indexOf(QLatin1String("Dukat")));
    const QString info = WynikNarzedzia(QStringLiteral("pdfinfo"), {plik});
    EXPECT_TRUE(info.contains(QLatin1String("842 x 595 pts"))) << info.toStdString();
}

// "Zapisz jako CSV" writes the entries in scope with the field list's columns, in the encoding
// of the chosen filter, and opens the file it wrote.
TEST_F(TestDialoguRaportu, ZapiszJakoCsvZapisujeZakresIOtwieraPlik) {
    DodajObiekt(QStringLiteral("MON"), QStringLiteral("Dukat"), QStringLiteral("Polska"));
    DodajObiekt(QStringLiteral("MON"), QStringLiteral("Talar"), QStringLiteral("Czechy"));
    DodajObiekt(QStringLiteral("KS"), QStringLiteral("Elementarz"));
    gCSVEksportDokumenty = false;
    gCSVEksportZdjec = false;
    gCSVEksportSeparator = 0;
    raport.OtworzRaport(true, QString(), QStringLiteral("MON"));
    raport.RadioButtonZbiorczyWszystko->setChecked(true);
    const QString plik = Sciezka(QStringLiteral("lista.csv"));
    m_interakcja->plikiDoZapisu << plik;
    raport.BitBtnCSV->click();
    EXPECT_EQ(raport.LabeledEditRaportName->text(), QStringLiteral("Lista obiektów Monety"));
    ASSERT_TRUE(QFileInfo::exists(plik));
    EXPECT_EQ(m_powloka->otwarte, QStringList{plik});
    EXPECT_EQ(m_interakcja->komunikaty, QStringList{QStringLiteral("Plik został utworzony")});
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF\"Nazwa\";\"[Pochodzenie] Kraj\";\"Rok\"\r\n"
                                      "\"Dukat\";\"Polska\";\"\"\r\n"
                                      "\"Talar\";\"Czechy\";\"\"\r\n"));
}

// Margins that leave no room: the PDF run says so once and writes nothing.
TEST_F(TestDialoguRaportu, ZaDuzeMarginesyPdfToKomunikatBezPliku) {
    DodajObiekt(QStringLiteral("MON"), QStringLiteral("Dukat"));
    gMarginL = 150; // the fixture sets them again for every test
    gMarginR = 150;
    raport.OtworzRaport(false, QString(), QStringLiteral("MON"));
    raport.RadioButtonZbiorczyWszystko->setChecked(true);
    raport.BitBtnRaportListaClick(2);
    EXPECT_EQ(m_interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(m_powloka->otwarte.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(gFolderRaporty + QStringLiteral("Lista obiektów_ Monety.pdf")));
}

TEST_F(TestDialoguRaportu, NieudanyZapisPdfNieOtwieraPliku) {
    DodajObiekt(QStringLiteral("MON"), QStringLiteral("Dukat"));
    // The reports folder is a file: nothing can be written under it.
    const QString zajety = Sciezka(QStringLiteral("plik"));
    ZapiszBajty(zajety, "x");
    gFolderRaporty = zajety + QLatin1Char('/');
    raport.OtworzRaport(false, QString(), QStringLiteral("MON"));
    raport.RadioButtonZbiorczyWszystko->setChecked(true);
    raport.BitBtnRaportListaClick(2);
    EXPECT_TRUE(m_powloka->otwarte.isEmpty());
    ASSERT_EQ(m_interakcja->komunikaty.size(), 1);
}

TEST_F(TestDialoguRaportu, PodgladJednegoObiektuZNazwanymZestawem) {
    TObiektPX nowy(gBaza->Obiekty.get());
    nowy.UstawNumer(999, true);
    nowy.KOD = QStringLiteral("MON");
    nowy.UstawWartosc(1, QStringLiteral("Nowa moneta"), true);
    EXPECT_TRUE(raport.PodgladJednegoDostepny());
    // No such set: nothing shown.
    EXPECT_FALSE(raport.PodgladJednegoObiektu(*monety, nowy, 999, QStringLiteral("Podgląd")));
    EXPECT_TRUE(m_dialogi->pokazane.isEmpty());

    ZapiszZestawy(QStringLiteral("MON"), "[Dataset]\nCount=1\nSet_1=Podgląd\n[Podgląd]\nCount=3\n"
                                         "Code_1=102\nName_1=Kraj bicia\nCode_2=x\nCode_3=-1\n");
    QStringList naglowki;
    ZamknijPodglad(&naglowki);
    EXPECT_TRUE(raport.PodgladJednegoObiektu(*monety, nowy, 999, QStringLiteral("Podgląd")));
    EXPECT_TRUE(naglowki.join('|').contains(QStringLiteral("Nowa moneta")));
    EXPECT_EQ(m_podglad.SzerokoscDokumentu, 100);
    ASSERT_EQ(raport.Raport.LiczbaKolumn(), 1);
    EXPECT_EQ(raport.Raport.Kolumna(0).Naglowek, QStringLiteral("Kraj bicia"));
    EXPECT_EQ(raport.Raport.Kolumna(0).Szerokosc, 100);
    EXPECT_TRUE(raport.Raport.ZakresZaznaczone);
    EXPECT_EQ(raport.Raport.NumerAtrybutuTytulu, 1);
}

} // namespace

namespace {

TEST_F(TestDialoguRaportu, DrukarkiZmieniajaDrukarkeProgramuIUkladPdf) {
    DodajObiekt(QStringLiteral("MON"), QStringLiteral("Dukat"));
    raport.OtworzRaport(false, QString(), QStringLiteral("MON"));
    raport.RadioButtonZbiorczyWszystko->setChecked(true);
    m_dialogi->Dodaj(QStringLiteral("TFormUstawieniaDrukarki"), [](QDialog& okno) {
        Kontrolka<QRadioButton>(okno, QStringLiteral("RadioPoziomo"))->setChecked(true);
        Kliknij(okno, QStringLiteral("ButtonOK"));
        return okno.result();
    });
    raport.BitBtn1->click();
    EXPECT_EQ(m_wydruk.Drukarka().pageLayout().orientation(), QPageLayout::Landscape);
    raport.BitBtnPDF->click();
    const QString plik = gFolderRaporty + QStringLiteral("Lista obiektów_ Monety.pdf");
    ASSERT_TRUE(QFileInfo::exists(plik));
    const QStringList wymiary = PolePdfinfo(plik, QStringLiteral("Page size")).split(' ');
    ASSERT_GE(wymiary.size(), 3);
    EXPECT_GT(wymiary[0].toDouble(), wymiary[2].toDouble()) << wymiary.join(' ').toStdString();
}

} // namespace
