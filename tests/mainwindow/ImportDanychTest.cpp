#include "OknoListy.h"
#include "fakes/PlikiTestowe.h"
#include "import/PoleNazwyPliku.h"
#include "import/TFormImportCSV.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

class ImportDanych : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        dodajZbior(QStringLiteral("KS"), QStringLiteral("Książki"));
        dodajObiekt(QStringLiteral("KS"), {{1, QStringLiteral("Lalka")}});
        pokaz(QStringLiteral("KS"));
        gBaza->Obiekty->UstawZmodyfikowany(false);
        import = std::make_unique<TFormImportCSV>();
        OknaProgramu okna;
        okna.import = import.get();
        okno->UstawOkna(okna);
    }
    void TearDown() override {
        OknoListy::TearDown();
        import.reset();
    }
    std::unique_ptr<TFormImportCSV> import;
};

// Entries imported: the list shows them and the database is marked modified.
TEST_F(ImportDanych, ZaimportowanePozycjeOdswiezajaOkno) {
    const QString plik = katalog.filePath(QStringLiteral("k.csv"));
    ZapiszBajty(plik, "Nazwa;Opis;Słowa kluczowe\nPotop;o wojnie;historia\nFaraon;;Egipt\n");
    dialogi->Dodaj(QStringLiteral("TFormImportCSV"), [&](QDialog&) {
        EXPECT_EQ(import->TrybOkna, 1);
        import->CSVFileName->UstawTekst(plik);
        import->Button2->click();
        import->Button1->click();
        import->BitBtnImportuj->click();
        return int(QDialog::Rejected);
    });
    okno->ImportDanych(1);
    EXPECT_EQ(interakcja->komunikaty.value(0), QStringLiteral("Wstawiono do bazy pozycji: 2"));
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    EXPECT_EQ(widoczneNazwy(), (QStringList{QStringLiteral("Lalka"), QStringLiteral("Potop"),
                                            QStringLiteral("Faraon")}));
    // The full-text index is built: the quick search finds an imported entry.
    gBaza->Obiekty->Szukaj(-100, QStringLiteral("*Egipt*"), true, false, 0);
    EXPECT_EQ(widoczneNazwy(), QStringList{QStringLiteral("Faraon")});
}

TEST_F(ImportDanych, BezImportuNicSieNieZmienia) {
    dialogi->Dodaj(QStringLiteral("TFormImportCSV"),
                   [](QDialog&) { return int(QDialog::Rejected); });
    okno->ImportDanych(20);
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
    EXPECT_EQ(widoczneNazwy(), QStringList{QStringLiteral("Lalka")});
}

// The general edition shows and enables every import.
TEST_F(ImportDanych, PozycjeMenu) {
    auto* menu = okno->findChild<QMenu*>(QStringLiteral("Importujdane1"));
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    for (const auto& [tag, dostepna] :
         {std::pair{1, true}, {2, true}, {3, true}, {4, true}, {20, true}}) {
        auto* akcja = okno->findChild<QAction*>(QStringLiteral("ImportDanych%1").arg(tag));
        ASSERT_NE(akcja, nullptr) << tag;
        EXPECT_TRUE(akcja->isVisible()) << tag;
        EXPECT_EQ(akcja->isEnabled(), dostepna) << tag;
    }
}

// The export sends what is saved: a modified catalogue is saved first, or nothing opens.
struct PrzypadekEksportu {
    const char* nazwa;
    bool tak;              // the answer to the save question
    bool zapisMozliwy;     // the data folder can be written
    bool otwarty;          // the dialog opened in mode 10
    int liczbaKomunikatow; // the failed save says so
};

class EksportZMenu : public ImportDanych,
                     public ::testing::WithParamInterface<PrzypadekEksportu> {};

TEST_P(EksportZMenu, AModifiedCatalogueIsSavedFirst) {
    const PrzypadekEksportu& p = GetParam();
    gFolderBazyDanych = katalog.filePath(QStringLiteral("dane/"));
    QDir().mkpath(gFolderBazyDanych);
    if (!p.zapisMozliwy)
        QDir().mkpath(gFolderBazyDanych + QStringLiteral("baza.xml"));
    gBaza->OznaczZmiany();
    QString pytanie;
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [&](QDialog& d) {
        pytanie = d.findChild<QLabel*>(QStringLiteral("LabelTekstPytania"))->text();
        Kliknij(d, p.tak ? QStringLiteral("ButtonTak") : QStringLiteral("ButtonNie"));
        return d.result();
    });
    bool otwarty = false;
    if (p.otwarty)
        dialogi->Dodaj(QStringLiteral("TFormImportCSV"), [&](QDialog&) {
            otwarty = true;
            EXPECT_EQ(import->TrybOkna, 10);
            EXPECT_EQ(import->windowTitle(), QStringLiteral("Eksport danych"));
            return int(QDialog::Rejected);
        });
    okno->ImportDanych(10);
    EXPECT_EQ(pytanie, QStringLiteral("Przed eksportem należy zapisać dane! Czy zapisać dane?"));
    EXPECT_EQ(otwarty, p.otwarty);
    EXPECT_EQ(gBaza->CzyZmodyfikowana(), !p.otwarty);
    EXPECT_EQ(interakcja->komunikaty.size(), p.liczbaKomunikatow);
}

INSTANTIATE_TEST_SUITE_P(Odpowiedzi, EksportZMenu,
                         ::testing::Values(PrzypadekEksportu{"Nie", false, true, false, 0},
                                           PrzypadekEksportu{"ZapisNieudany", true, false, false,
                                                             1},
                                           PrzypadekEksportu{"Zapisano", true, true, true, 0}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(ImportDanych, AnUnmodifiedCatalogueOpensTheExportWithoutAQuestion) {
    int otwarcia = 0;
    dialogi->Dodaj(QStringLiteral("TFormImportCSV"), [&](QDialog&) {
        ++otwarcia;
        return int(QDialog::Rejected);
    });
    okno->ImportDanych(10);
    EXPECT_EQ(otwarcia, 1);
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
}

// The main window after an import, to look at: TESSARO_ZRZUTY names a folder (run under
// xvfb-run for real fonts and style).
TEST_F(ImportDanych, ZrzutPoImporcie) {
    const QString folder = qEnvironmentVariable("TESSARO_ZRZUTY");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_ZRZUTY nie wskazuje folderu";
    const QString plik = katalog.filePath(QStringLiteral("k.csv"));
    ZapiszBajty(plik, "Nazwa;Opis;Słowa kluczowe\nPotop;o wojnie;historia\nFaraon;;Egipt\n");
    dialogi->Dodaj(QStringLiteral("TFormImportCSV"), [&](QDialog& dialog) {
        import->CSVFileName->UstawTekst(plik);
        import->Button2->click();
        import->Button1->click();
        EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/import_zmapowany.png")));
        import->BitBtnImportuj->click();
        return int(QDialog::Rejected);
    });
    okno->resize(1000, 600);
    okno->show();
    okno->ImportDanych(1);
    EXPECT_TRUE(okno->grab().save(folder + QStringLiteral("/okno_po_imporcie.png")));
}

// The household program's eight exports: the tree gains the eight types and the books list shows
// its entries with their pictures.
TEST_F(ImportDanych, ProgramDomowyDodajeZbiory) {
    const QString fixtures = QStringLiteral(TESSARO_FIXTURES "/xts/");
    gFolderProducenta = katalog.filePath(QStringLiteral("Producent")) + u'/';
    const QString eksport = FolderEksportuDomowego();
    ASSERT_TRUE(QDir().mkpath(eksport + QStringLiteral("foto")));
    ASSERT_TRUE(QDir().mkpath(eksport + QStringLiteral("dok")));
    for (const char* plik :
         {"ksiazki.xts", "kontakty.xts", "sprzet.xts", "wydatki.xts", "przepisy.xts", "muzyka.xts",
          "filmy.xts", "programy.xts", "foto/okladka.png", "foto/zgubione.png", "foto/plyta.png",
          "dok/opis.txt"})
        ASSERT_TRUE(QFile::copy(fixtures + QLatin1String(plik), eksport + QLatin1String(plik)));
    const QString zrzuty = qEnvironmentVariable("TESSARO_ZRZUTY");
    dialogi->Dodaj(QStringLiteral("TFormImportCSV"), [&](QDialog& dialog) {
        EXPECT_EQ(import->TrybOkna, 4);
        for (QCheckBox* p : import->StronaDomowa->findChildren<QCheckBox*>())
            p->setChecked(true);
        if (!zrzuty.isEmpty()) {
            EXPECT_TRUE(dialog.grab().save(zrzuty + QStringLiteral("/import_domowy.png")));
        }
        import->BitBtnImportuj->click();
        return int(QDialog::Rejected);
    });
    okno->ImportDanych(4);
    EXPECT_EQ(interakcja->komunikaty.size(), 8);
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    for (const char* kod : {"im_ksiazki", "im_kontakty", "im_sprzet", "im_wydatki", "im_przepisy",
                            "im_muzyka", "im_filmy", "im_programy"})
        EXPECT_NE(okno->WezelZbioru(QLatin1String(kod)), nullptr) << kod;
    pokaz(QStringLiteral("im_ksiazki"));
    EXPECT_EQ(widoczneNazwy().value(0), QStringLiteral("Lalka"));
    if (zrzuty.isEmpty())
        return;
    EXPECT_TRUE(zapiszZrzutOkna(zrzuty + QStringLiteral("/okno_po_imporcie_domowym.png")));
}
