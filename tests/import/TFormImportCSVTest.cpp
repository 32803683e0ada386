#include "import/TFormImportCSV.h"

#include "TestImportu.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/PowlokaTestowa.h"
#include "fakes/SrodowiskoTestowe.h"
#include "fakes_gui/WykonawcaDialogowTestowy.h"
#include "import/ImportCSV.h"
#include "import/PoleNazwyPliku.h"
#include "model/Baza.h"
#include "model/Obiekt.h"
#include "model/Pomoc.h"
#include "model/Zmienneglobalne.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

class DialogImportu : public TestImportu {
protected:
    void SetUp() override {
        TestImportu::SetUp();
        // The host lies in a top-level domain reserved for names that never resolve, so a test
        // cannot reach a real server through it.
        gAdresWWW = QStringLiteral("https://pomoc.invalid/");
        m_modul = DodajZbior(QStringLiteral("c_ksiazki"), QStringLiteral("Książki"));
        auto* opis = new TOpisAtr(-1, QStringLiteral("Cena"), 100);
        opis->Group = QStringLiteral("Grupa");
        m_modul->DodajAtrybut(std::unique_ptr<TOpisAtr>(opis));
        // The attribute is created with -1, so its number has to be read after it was added to the
        // collection. The raw pointer is still usable then, although the collection has taken over
        // the ownership.
        m_cena = opis->ID;
        m_dialog = std::make_unique<TFormImportCSV>();
    }
    void TearDown() override {
        // Members are destroyed only after TearDown has finished, so without this the dialog would
        // outlive whatever the base class clears.
        m_dialog.reset();
        TestImportu::TearDown();
    }

    // Ownership passes to the global database. The returned pointer only borrows the collection
    // and must not be used once that collection is removed.
    KWModulItem* DodajZbior(const QString& kod, const QString& nazwa) {
        auto modul = std::make_unique<KWModulItem>(nazwa, QString(), kod);
        modul->DodajAtrybutySystemowe(true);
        return gBaza->DodajModul(std::move(modul));
    }

    // May be called again in the same test, which is how a test gets a freshly filled dialog.
    // Collections added after the dialog was created but before this call do appear in its list.
    void Otworz(int tryb, bool jednaStrona) {
        m_dialog->UstawTrybOkna(tryb, jednaStrona);
        m_dialog->show();
    }

    // Pages that are not offered stay in the tab widget and are only hidden, so its own count
    // would include them. Each tab has to be asked whether it is visible.
    QStringList WidoczneStrony() const {
        QStringList wynik;
        for (int i = 0; i < m_dialog->PageControl1->count(); ++i)
            if (m_dialog->PageControl1->isTabVisible(i))
                wynik << m_dialog->PageControl1->tabText(i);
        return wynik;
    }

    // Takes bytes and not text, so a test decides the encoding and the line ends itself and can
    // write sequences that are not valid UTF-8.
    QString Plik(const QString& nazwa, const QByteArray& bajty) {
        const QString sciezka = m_root.filePath(nazwa);
        ZapiszBajty(sciezka, bajty);
        return sciezka;
    }

    void WczytajNaglowek(const QString& sciezka) {
        m_dialog->CSVFileName->UstawTekst(sciezka);
        m_dialog->Button2->click();
    }

    // Row i stands for column i of the file's header. Past the last row the tree gives null, so a
    // test should check the number of rows first.
    QTreeWidgetItem* Wiersz(int i) const { return m_dialog->ListViewPola->topLevelItem(i); }

    ZainstalowaneSrodowiskoTestowe m_srodowisko;
    ZainstalowanaInterakcjaTestowa m_interakcja;
    ZainstalowanaPowlokaTestowa m_powloka;
    KWModulItem* m_modul = nullptr;
    int m_cena = 0;
    std::unique_ptr<TFormImportCSV> m_dialog;
};

// What the dialog should look like for one mode: pasek is whether the title bar is shown, importuj
// whether the import button is.
struct PrzypadekTrybu {
    int tryb;
    bool jednaStrona;
    int liczbaStron;
    QString strona;
    QString tytul;
    bool pasek;
    bool importuj;
};

// DialogImportu is a plain fixture, so the parameter comes in through the separate interface
// class.
class TrybyDialogu : public DialogImportu, public ::testing::WithParamInterface<PrzypadekTrybu> {};

TEST_P(TrybyDialogu, StronyTytulIPrzyciski) {
    const PrzypadekTrybu& p = GetParam();
    Otworz(p.tryb, p.jednaStrona);
    EXPECT_EQ(WidoczneStrony().size(), p.liczbaStron) << WidoczneStrony().join(u'|').toStdString();
    EXPECT_EQ(m_dialog->PageControl1->tabText(m_dialog->PageControl1->currentIndex()), p.strona);
    EXPECT_EQ(m_dialog->windowTitle(), p.tytul);
    // Asks for the widget's own hidden flag, which does not depend on whether its parents are on
    // the screen.
    EXPECT_EQ(!m_dialog->PanelTopTytul->isHidden(), p.pasek);
    EXPECT_EQ(!m_dialog->BitBtnImportuj->isHidden(), p.importuj);
}

// Mode 1 appears twice to show what the second value does: false gives four pages and the title
// bar, true leaves one page without the bar. Mode 10 has one page even with false, and it is the
// case without an import button.
INSTANTIATE_TEST_SUITE_P(
    Tryby, TrybyDialogu,
    ::testing::Values(PrzypadekTrybu{1, false, 4, QStringLiteral("Import z pliku CSV"),
                                     QStringLiteral("Import danych"), true, true},
                      PrzypadekTrybu{1, true, 1, QStringLiteral("Import z pliku CSV"),
                                     QStringLiteral("Import danych"), false, true},
                      PrzypadekTrybu{2, true, 1,
                                     QStringLiteral("Import z programu ") + NazwaProgramuMonet(),
                                     QStringLiteral("Import danych"), false, true},
                      PrzypadekTrybu{10, false, 1, QStringLiteral("Ustawienia"),
                                     QStringLiteral("Eksport danych"), true, false},
                      PrzypadekTrybu{20, true, 1,
                                     QStringLiteral("Import danych z programów z serii Tessaro"),
                                     QStringLiteral("Import danych"), false, true}));

// Choosing another page changes the mode, and so the help document.
TEST_F(DialogImportu, ZmianaStronyZmieniaTryb) {
    Otworz(1, false);
    EXPECT_EQ(m_dialog->PanelPanelTytul->text(), QStringLiteral("Import z pliku CSV"));
    m_dialog->PageControl1->setCurrentWidget(m_dialog->StronaDomowa);
    EXPECT_EQ(m_dialog->TrybOkna, 4);
    EXPECT_TRUE(m_dialog->BitBtnImportuj->isEnabled());
    m_dialog->PageControl1->setCurrentWidget(m_dialog->StronaBiblioteki);
    EXPECT_EQ(m_dialog->TrybOkna, 3);
    EXPECT_TRUE(m_dialog->BitBtnImportuj->isEnabled());
    m_dialog->SpeedButtonHelp->click();
    m_dialog->PageControl1->setCurrentWidget(m_dialog->StronaCSV);
    EXPECT_TRUE(m_dialog->BitBtnImportuj->isEnabled());
    m_dialog->SpeedButtonHelp->click();
    // Help was clicked on the library page and then on the CSV page, so the two documents must
    // come in that order. The page of mode 4 was visited without a click and leaves no entry.
    EXPECT_EQ(m_powloka->otwarte, (QStringList{SciezkaPomocy(StronaPomocy::ImportBiblioteki),
                                               SciezkaPomocy(StronaPomocy::ImportCSV)}));
}

// The flag is set by hand and no export runs. Both ways out are tried, the button and the window's
// own close, and each must be refused with its own warning, hence the same text twice.
TEST_F(DialogImportu, ZamknieciePodczasEksportu) {
    Otworz(10, false);
    m_dialog->TrwaEksport = true;
    m_dialog->BitBtn2->click();
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_FALSE(m_dialog->close());
    EXPECT_EQ(m_interakcja->ostrzezenia, (QStringList{QStringLiteral("Trwa eksport danych!"),
                                                      QStringLiteral("Trwa eksport danych!")}));
    m_dialog->TrwaEksport = false;
    m_dialog->BitBtn2->click();
    EXPECT_FALSE(m_dialog->isVisible());
}

TEST_F(DialogImportu, ListaZbiorowBezALL) {
    DodajZbior(QStringLiteral("c_monety"), QStringLiteral("Monety"));
    Otworz(1, false);
    ASSERT_EQ(m_dialog->ComboBoxTypyObiektow->count(), 2);
    EXPECT_EQ(m_dialog->ComboBoxTypyObiektow->itemText(0), QStringLiteral("Książki"));
    EXPECT_EQ(m_dialog->KodZbioru, QStringLiteral("c_ksiazki"));
    // The special entries are counted from the end, because the number of attributes before them
    // depends on the collection.
    const int n = m_dialog->AdvComboBoxPole->count();
    EXPECT_EQ(m_dialog->AdvComboBoxPole->itemText(n - 3), QStringLiteral("[Zdjęcie]"));
    EXPECT_EQ(m_dialog->AdvComboBoxPole->itemText(n - 1), QStringLiteral("[Strona WWW]"));

    gBaza->UsunModul(gBaza->IndeksModulu(QStringLiteral("c_monety")), false);
    // The index is looked up again by code, since removing the first collection may have moved the
    // second. The pointer is cleared next because its collection is gone.
    gBaza->UsunModul(gBaza->IndeksModulu(QStringLiteral("c_ksiazki")), false);
    m_modul = nullptr;
    Otworz(1, false);
    EXPECT_EQ(m_dialog->ComboBoxTypyObiektow->count(), 0);
    EXPECT_EQ(m_dialog->ComboBoxTypyObiektow->currentIndex(), -1);
    EXPECT_TRUE(m_dialog->KodZbioru.isEmpty());
}

// Names are matched exactly, with the group in brackets; photos are never matched; ticked rows
// stay as they were.
TEST_F(DialogImportu, PolaczWedlugNazw) {
    Otworz(1, false);
    WczytajNaglowek(
        Plik(QStringLiteral("n.csv"), "nazwa;Nazwa;[Grupa] Cena;Cena;[Zdjęcie];Opis\r\n"));
    ASSERT_EQ(m_dialog->ListViewPola->topLevelItemCount(), 6);
    Wiersz(5)->setCheckState(0, Qt::Checked); // takes the attribute chosen in the list
    // Remembered before matching, so that the test can tell that a row ticked by hand kept its
    // attribute although its header, "Opis", could be matched by name.
    const QString opisPiatego = Wiersz(5)->text(1);
    m_dialog->Button1->click();
    QList<bool> zaznaczone;
    for (int i = 0; i < 6; ++i)
        zaznaczone << (Wiersz(i)->checkState(0) == Qt::Checked);
    // Row 0 fails on the case of its first letter, row 3 lacks the group and row 4 is the photo.
    // Rows 1 and 2 match, and row 5 was already ticked.
    EXPECT_EQ(zaznaczone, (QList<bool>{false, true, true, false, false, true}));
    EXPECT_EQ(Wiersz(2)->text(1), QStringLiteral("[Grupa] Cena"));
    EXPECT_EQ(Wiersz(5)->text(1), opisPiatego);
    EXPECT_EQ(Wiersz(0)->text(1), QStringLiteral("-"));
    Wiersz(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Wiersz(1)->text(1), QStringLiteral("-"));
}

// The checks in their order, then the import with its message and count.
TEST_F(DialogImportu, ImportPlikuCSV) {
    Otworz(1, false);
    // Four attempts in a row, each getting one step further: no file named, a file that does not
    // exist, a file whose header was not read, and a header with too few columns joined.
    m_dialog->ImportujPlikCSV();
    m_dialog->CSVFileName->UstawTekst(m_root.filePath(QStringLiteral("brak.csv")));
    m_dialog->ImportujPlikCSV();
    const QString plik = Plik(QStringLiteral("k.csv"), "Nazwa;[Grupa] Cena;Autor;Inne\r\n"
                                                       "Lalka;12,50;Prus;x\r\n"
                                                       "Potop;9;Sienkiewicz\r\n"
                                                       "Quo vadis;7;Sienkiewicz;y\r\n");
    m_dialog->CSVFileName->UstawTekst(plik);
    m_dialog->ImportujPlikCSV();
    m_dialog->Button2->click();
    // Only "Nazwa" and "[Grupa] Cena" match by name, which is 2 of the 3 columns required.
    m_dialog->Button1->click();
    m_dialog->ImportujPlikCSV();
    EXPECT_EQ(m_interakcja->komunikaty,
              (QStringList{QStringLiteral("Wskaż plik z danymi!"),
                           QStringLiteral("Nie można otworzyć pliku: ") +
                               m_root.filePath(QStringLiteral("brak.csv")),
                           QStringLiteral("Wczytaj dane z pliku!"),
                           QStringLiteral("Połącz przynajmniej 3 kolumny z atrybutami!")}));
    m_interakcja->komunikaty.clear();
    m_dialog->ListViewPola->setCurrentItem(Wiersz(2));
    m_dialog->AdvComboBoxPole->setCurrentIndex(0);
    // Setting the index from code does not send this signal, which Qt keeps for a choice made by
    // the user. Without sending it by hand, row 2 would stay unticked and the count of joined
    // columns would remain 2.
    emit m_dialog->AdvComboBoxPole->activated(0);
    EXPECT_EQ(Wiersz(2)->checkState(0), Qt::Checked);
    m_dialog->BitBtnImportuj->click();
    // The header has 4 fields and the line of "Potop" has 3, so it is skipped and counted. The
    // other two lines go in.
    EXPECT_EQ(m_interakcja->komunikaty,
              (QStringList{QStringLiteral("Wstawiono do bazy pozycji: 2\n\nPominięto rekordów o "
                                          "innej liczbie pól niż w nagłówku: 1")}));
    EXPECT_EQ(m_dialog->LiczbaZaimportowanych, 2);
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), 2);
    const TObiektPX* lalka = gBaza->Obiekty->Obiekt(0, false);
    EXPECT_EQ(lalka->KOD, QStringLiteral("c_ksiazki"));
    // The separator is a semicolon, so the comma belongs to the value and is stored as it was
    // written.
    EXPECT_EQ(lalka->WartoscSurowa(m_cena), QStringLiteral("12,50"));

    // A new opening starts its count again.
    Otworz(1, false);
    EXPECT_EQ(m_dialog->LiczbaZaimportowanych, 0);
    EXPECT_EQ(m_dialog->ListViewPola->topLevelItemCount(), 0);
}

TEST_F(DialogImportu, NaglowekPrzezOknoPliku) {
    Otworz(1, false);
    // Puts a path in the queue as the answer to the next file window. Choosing a file this way
    // reads its header at once, without a click on Button2.
    m_interakcja->pliki << Plik(QStringLiteral("o.csv"), "a;b;c\n");
    m_dialog->CSVFileName->Przycisk()->click();
    EXPECT_EQ(m_dialog->ListViewPola->topLevelItemCount(), 3);
    ASSERT_EQ(m_interakcja->oknaPlikow.size(), 1);
    EXPECT_EQ(m_interakcja->oknaPlikow[0].tytul,
              QStringLiteral("Otwórz pliki z danymi w formacie CSV"));
}

// Pictures of the dialog to look at: TESSARO_ZRZUTY names a folder (run under xvfb-run for real
// fonts and style).
TEST_F(DialogImportu, Zrzuty) {
    const QString folder = qEnvironmentVariable("TESSARO_ZRZUTY");
    // Skipped when the variable is missing or empty. When it is set, the folder must already
    // exist, because saving a picture does not create it.
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_ZRZUTY nie wskazuje folderu";
    Otworz(1, false);
    WczytajNaglowek(Plik(QStringLiteral("z.csv"),
                         "Nazwa;[Grupa] Cena;Opis;Zdjęcie\r\nLalka;12;powieść;a.png\r\n"));
    m_dialog->Button1->click();
    m_dialog->ListViewPola->setCurrentItem(Wiersz(3));
    // The third entry from the end is "[Zdjęcie]". Matching by name never takes a photo, so it has
    // to be chosen by hand.
    m_dialog->AdvComboBoxPole->setCurrentIndex(m_dialog->AdvComboBoxPole->count() - 3);
    emit m_dialog->AdvComboBoxPole->activated(m_dialog->AdvComboBoxPole->count() - 3);
    EXPECT_TRUE(m_dialog->grab().save(folder + QStringLiteral("/import_csv.png")));
    m_dialog->hide();
    Otworz(2, true);
    EXPECT_TRUE(m_dialog->grab().save(folder + QStringLiteral("/import_monety.png")));
    m_dialog->hide();
    Otworz(20, true);
    EXPECT_TRUE(m_dialog->grab().save(folder + QStringLiteral("/import_serii.png")));
}

// The coin program's import tells of what its file did not give as it stands: characters
// replaced are never a clean success.
TEST_F(DialogImportu, ImportMonetMowiOZastapionychZnakach) {
    const QByteArray poczatek = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaMonety><Obiekty>";
    const QByteArray koniec = "</Obiekty></BazaMonety>\n";
    struct Przypadek {
        const char* opis;
        QByteArray rekordy;
        QString nazwa;
        bool wiernie;
    };
    // A hexadecimal escape takes in any hexadecimal digits that follow it, so the character after
    // each one must not be a digit or a letter from a to f. In the first record \xE6\xA0\x96
    // happens to be well-formed UTF-8, but a lone \xB3 is not, and the text must be read as
    // windows-1250. In the second, \xC5\x82 is a proper "ł" and only the last \x82 is damaged, so
    // one replacement character is expected.
    const Przypadek przypadki[] = {
        {"windows-1250 pod deklaracją UTF-8",
         "<Obiekt KOD=\"A\" Nazwa=\"Z\xB3oty orze\xB3\" Opis=\"nie mo\xBFna pomin\xB9\xE6\xA0\x96 "
         "rzadka\"/>",
         QStringLiteral("Złoty orzeł"), true},
        {"UTF-8 z uszkodzonym bajtem", "<Obiekt KOD=\"A\" Nazwa=\"Z\xC5\x82oty orze\x82\"/>",
         QStringLiteral("Złoty orze\uFFFD"), false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Otworz(2, true);
        m_interakcja->komunikaty.clear();
        // Objects from the earlier case stay in the database, so the result is measured from here.
        // The old count is also the index of the new object: 0 in the first case, 1 in the second.
        const qsizetype przed = gBaza->Obiekty->Liczba(false);
        m_dialog->AdvFileNameEditMonety->UstawTekst(
            Plik(QStringLiteral("monety.cz"), poczatek + p.rekordy + koniec));
        m_dialog->RadioButtonImportujISetJeden->setChecked(true);
        m_dialog->ImportMonet();
        ASSERT_EQ(m_interakcja->komunikaty.size(), 1);
        const QString komunikat = m_interakcja->komunikaty[0];
        EXPECT_TRUE(komunikat.startsWith(QStringLiteral("Wstawiono do bazy pozycji: 1")))
            << komunikat.toStdString();
        EXPECT_EQ(komunikat.contains(QStringLiteral("niepoprawne bajty UTF-8")), !p.wiernie)
            << komunikat.toStdString();
        // A faithful import must give exactly this text, so a warning of any other kind would fail
        // as well.
        if (p.wiernie) {
            EXPECT_EQ(komunikat, QStringLiteral("Wstawiono do bazy pozycji: 1"));
        }
        ASSERT_EQ(gBaza->Obiekty->Liczba(false), przed + 1);
        const TObiektPX* moneta = gBaza->Obiekty->Obiekt(static_cast<int>(przed), false);
        EXPECT_EQ(moneta->WartoscSurowa(1), p.nazwa);
    }
}
