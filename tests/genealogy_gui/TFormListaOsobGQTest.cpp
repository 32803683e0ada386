/*
 * Drives the person picker window without a user: each test queues a handler with the dialog fake,
 * shows the window, and the handler selects rows, types or presses keys while the dialog is open.
 * Results are read from the window's public fields, its widgets and the recorded messages.
 * Pictures go to a painter that only notes the path it was given. The genealogy database and the
 * date settings are global, so the fixture resets them around every test.
 */
#include "genealogy/gui/TFormListaOsobGQ.h"

#include "fakes/PlikiTestowe.h"
#include "fakes_gui/WykonawcaDialogowTestowy.h"
#include "genealogy/ListaOsob.h"
#include "genealogy/PomocGedcom.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

class TFormListaOsobGQTest : public GenealogiaTest {
protected:
    // The base reset comes first so that the window is built on a clean database. The painter
    // captures this fixture, which is why TearDown has to take it away again.
    void SetUp() override {
        GenealogiaTest::SetUp();
        UstawMalarzaZdjec([this](QImage& obraz, const QString& plik) {
            m_malowane << plik;
            obraz.fill(Qt::gray);
        });
        m_okno = std::make_unique<TFormListaOsobGQ>();
    }
    // Takes things down in reverse: the window goes while the painter and the database it may use
    // are still in place, then the painter, which points into this fixture, and last the global
    // genealogy state.
    void TearDown() override {
        m_okno.reset();
        UstawMalarzaZdjec({});
        GenealogiaTest::TearDown();
    }
    // Files for the picker lie in the "genealogia" folder, while the inherited Fixture reads from
    // "gedcom".
    static QString Plik(const char* nazwa) {
        return QStringLiteral(TESSARO_FIXTURES "/genealogia/") + QString::fromUtf8(nazwa);
    }
    // Shows the window modally with a file to load; `akcja` plays the user.
    void Pokaz(const QString& plik, std::function<void(QDialog&)> akcja) {
        // All three fields are set on each call, so a second Pokaz in one test asks for a load
        // again. A test that calls WykonajDialog directly keeps the persons already loaded.
        m_okno->PlikDoWczytania = plik;
        m_okno->WczytajPrzyAktywacji = true;
        m_okno->AktywacjaOczekuje = true;
        // The handler must be queued before WykonajDialog, which runs it. Capturing by reference
        // works because the dialog ends before Pokaz returns. Pending events are handled first, so
        // that the load started by activation is done when the action looks at the list.
        m_wykonawca->Dodaj("TFormListaOsobGQ", [&](QDialog& d) {
            QApplication::processEvents();
            akcja(d);
            return QDialog::Rejected;
        });
        WykonajDialog(*m_okno);
    }
    // Widgets are looked up by object name, so the names given in the window are part of what
    // these tests depend on.
    QTreeView* Lista() { return m_okno->findChild<QTreeView*>("ListViewOsoby"); }
    QString Komorka(int wiersz, int kolumna) {
        return Lista()->model()->index(wiersz, kolumna).data().toString();
    }
    QStringList Kolumna(int kolumna) {
        QStringList teksty;
        for (int i = 0; i < Lista()->model()->rowCount(); ++i)
            teksty << Komorka(i, kolumna);
        return teksty;
    }
    QString Ilosc() { return m_okno->findChild<QLabel*>("LabelIlosc")->text(); }
    // Takes row positions in the current sorted and filtered view, not person numbers. The old
    // selection is cleared first, then each row is added to it, so several rows can be selected at
    // once.
    void Zaznacz(std::initializer_list<int> wiersze) {
        Lista()->clearSelection();
        for (int w : wiersze)
            Lista()->selectionModel()->select(Lista()->model()->index(w, 0),
                                              QItemSelectionModel::Select |
                                                  QItemSelectionModel::Rows);
    }
    QString Opis() { return m_okno->findChild<QLabel*>("HTMLStaticText1")->text(); }
    // Runs the timer's handler at once, so a test need not wait for the selection to rest.
    void Pokazywanie() { m_okno->TimerPokazZdjecieTimer(); }

    ZainstalowanyWykonawcaDialogowTestowy m_wykonawca;
    std::unique_ptr<TFormListaOsobGQ> m_okno;
    // Paths handed to the painter, in order. An empty entry means that a painting was asked for
    // without a picture file.
    QStringList m_malowane;
};

namespace {

TEST_F(TFormListaOsobGQTest, AktywacjaWczytujeISortujePoNazwisku) {
    Pokaz(Plik("rodzina.kw8"), [&](QDialog&) {
        EXPECT_EQ(Ilosc(), u"Liczba osób spełniających kryteria: 5 z 5");
        EXPECT_EQ(Kolumna(2), QStringList({"Kowalska Anna z d. Nowak", "Kowalska Ewa",
                                           "Kowalska Maria", "Kowalski Jan", "Kowalski Piotr"}));
        // Column 1 counts the rows as shown and is not the person's number: Jan stands fourth
        // here, but choosing him in WyborWieluIJednej gives 1.
        EXPECT_EQ(Kolumna(1), QStringList({"1", "2", "3", "4", "5"}));
        EXPECT_EQ(Kolumna(4), QStringList({"K", "K", "K", "M", "M"}));
        EXPECT_EQ(Komorka(2, 8), u"+"); // dead, no date
        EXPECT_EQ(Komorka(1, 8), u"");  // living
        EXPECT_EQ(Komorka(4, 10), u"");
    });
    EXPECT_EQ(m_okno->WczytanyPlik, Plik("rodzina.kw8"));
    EXPECT_FALSE(m_okno->AktywacjaOczekuje);
    // Pokaz closes the dialog as rejected, so nothing may count as chosen.
    EXPECT_TRUE(m_okno->WybraneOsoby.isEmpty());
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
    EXPECT_EQ(KluczSortowaniaOsob, KolumnaNazwisko);
}

TEST_F(TFormListaOsobGQTest, NieudaneWczytanieNieJestZapamietane) {
    const QString brak = m_katalog.filePath("brak.kw8");
    Pokaz(brak, [&](QDialog&) { EXPECT_EQ(Lista()->model()->rowCount(), 0); });
    ASSERT_EQ(m_interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(m_interakcja->komunikaty[0].startsWith(TFormListaOsobGQ::TekstBleduWczytania));
    EXPECT_TRUE(m_okno->WczytanyPlik.isEmpty());
    // The file appears; asking again loads it.
    QFile::copy(Plik("rodzina.kw8"), brak);
    // The path is the same in both attempts, so the five rows show that the failed one left
    // nothing behind that blocks a new load.
    Pokaz(brak, [&](QDialog&) { EXPECT_EQ(Lista()->model()->rowCount(), 5); });
    EXPECT_EQ(m_okno->WczytanyPlik, brak);
}

TEST_F(TFormListaOsobGQTest, BladLiczbyPokazanyPrzezInterakcje) {
    Pokaz(Plik("blad_rod.kw8"), [&](QDialog&) {
        EXPECT_EQ(Kolumna(2), QStringList{"Pierwszy Jan"}); // what was read before stays
    });
    ASSERT_EQ(m_interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(m_interakcja->komunikaty[0].contains(u"ROD_2"));
    // A failed load can still leave rows in the list. WczytanyPlik is what tells a complete load
    // from a partial one, and it stays empty here.
    EXPECT_TRUE(m_okno->WczytanyPlik.isEmpty());
}

TEST_F(TFormListaOsobGQTest, WyborWieluIJednej) {
    Pokaz(Plik("rodzina.kw8"), [&](QDialog&) { Zaznacz({4, 0, 2}); });
    m_interakcja->komunikaty.clear();
    // The load fields are not set this time: the window is shown again with the persons it already
    // holds, and the same rows can be selected.
    m_wykonawca->Dodaj("TFormListaOsobGQ", [&](QDialog&) {
        Zaznacz({4, 0, 2});
        m_okno->wybierzOsobe();
        return QDialog::Accepted;
    });
    WykonajDialog(*m_okno);
    EXPECT_EQ(m_okno->WybraneOsoby, QList<int>({2, 4, 3}));

    // The single choice is switched on for a window that has been shown before, and the list must
    // have taken it over by the time the handler runs. Return then chooses the current row, 3,
    // which is Jan with number 1.
    m_okno->JedenWybor = true;
    m_wykonawca->Dodaj("TFormListaOsobGQ", [&](QDialog&) {
        EXPECT_EQ(Lista()->selectionMode(), QAbstractItemView::SingleSelection);
        Lista()->setCurrentIndex(Lista()->model()->index(3, 0));
        QTest::keyClick(Lista(), Qt::Key_Return);
        return QDialog::Accepted;
    });
    WykonajDialog(*m_okno);
    EXPECT_EQ(m_okno->WybraneOsoby, QList<int>{1});
}

TEST_F(TFormListaOsobGQTest, ZdjecieIOpis) {
    // The tree is copied into the test's own folder because "[#]" is resolved beside the genealogy
    // file. The picture's content does not matter, since the recording painter never opens it.
    const QString kopia = m_katalog.filePath("drzewo.kw8");
    ASSERT_TRUE(QFile::copy(Plik("rodzina.kw8"), kopia));
    ZapiszBajty(m_katalog.filePath("multimedia/osoby/jan.png"), "png");
    Pokaz(kopia, [&](QDialog&) {
        Zaznacz({3}); // Jan
        Pokazywanie();
        Zaznacz({2}); // Maria: the same picture
        Pokazywanie();
        Zaznacz({1}); // Ewa: "[#]" leaving the folder
        Pokazywanie();
    });
    // Jan and Maria share one file, and it is painted for each of them: an unchanged path does not
    // skip the painting. Ewa's path leaves the folder, so the painter gets an empty one.
    EXPECT_EQ(m_malowane, QStringList({m_katalog.filePath("multimedia/osoby/jan.png"),
                                       m_katalog.filePath("multimedia/osoby/jan.png"), ""}));
}

TEST_F(TFormListaOsobGQTest, OpisZeZnakamiHtml) {
    const QString plik = Zapisz(
        "<BazaKW8><Osoby><Osoba ID=\"1\" ImiePierwsze=\"&lt;img src=x&gt;\" Nazwisko=\"A&amp;B\" "
        "Rodowe=\"C\" Zmarla=\"1\"/></Osoby></BazaKW8>",
        "html.kw8");
    // Reading the XML turns "&lt;" back into "<", so the description has to escape it once more,
    // or the label would take the name for a tag. The closing "+?" stands for a person marked dead
    // without a date.
    Pokaz(plik, [&](QDialog&) {
        Zaznacz({0});
        Pokazywanie();
        EXPECT_EQ(Opis(),
                  u"<p align=\"center\">&lt;img src=x&gt;<br>A&amp;B<br>z d.C<br><br>+?</p>");
    });
}

TEST_F(TFormListaOsobGQTest, IdentyfikatorGedcom) {
    const QString plik = Zapisz("0 HEAD\r\n0 @I19@ INDI\r\n1 NAME Jan /Gedcom/\r\n1 SEX M\r\n"
                                "0 @I2@ INDI\r\n1 NAME Ewa /Lis/\r\n0 TRLR\r\n",
                                "a.GED");
    // The capital "GED" ending is still read as GEDCOM. Column 5 shows the identifier without its
    // @ signs, yet the search finds it when they are typed, and in lower case. F10 brings both
    // rows back.
    Pokaz(plik, [&](QDialog&) {
        EXPECT_EQ(Kolumna(5), QStringList({"I19", "I2"}));
        m_okno->findChild<QLineEdit*>("EditSzukaj")->setText("@i19@");
        EXPECT_EQ(Kolumna(2), QStringList{"Gedcom Jan"});
        QTest::keyClick(m_okno.get(), Qt::Key_F10);
        EXPECT_EQ(Lista()->model()->rowCount(), 2);
    });
}

TEST_F(TFormListaOsobGQTest, NaglowkiSortujaIFiltrWlasnegoPrzodka) {
    Pokaz(Plik("rodzina.kw8"), [&](QDialog&) {
        // Watches the model for broken rules while it is sorted and filtered. In this mode it
        // reports them as warnings and does not fail the test.
        QAbstractItemModelTester tester(Lista()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        m_okno->ListViewOsobyColumnClick(8); // "Data zg." ascending: living first
        EXPECT_EQ(Kolumna(1).size(), 5);
        EXPECT_EQ(Kolumna(8), QStringList({"", "", "+", "N.N.", Komorka(4, 8)}));
        // A second click on the same column turns the order round, so the living, whose cell is
        // empty, move to the end.
        m_okno->ListViewOsobyColumnClick(8);
        EXPECT_FALSE(m_okno->Rosnaco);
        EXPECT_EQ(Komorka(4, 8), u"");
        m_okno->ListViewOsobyColumnClick(10); // "Plik" does not sort
        EXPECT_FALSE(Lista()->model()->headerData(8, Qt::Horizontal, Qt::DecorationRole).isValid());
        // Both words have to match: Ewa and Maria are also "Kowalska" but drop out, because "19"
        // is not found for them.
        m_okno->findChild<QLineEdit*>("EditSzukaj")->setText("kow 19");
        EXPECT_EQ(Kolumna(2), QStringList({"Kowalski Jan", "Kowalska Anna z d. Nowak",
                                           "Kowalski Piotr"})); // born 1901, 1905, 1930
        // The click unticks the box and so hides the men: of Jan, Anna and Piotr only Anna is
        // left. Keeping only men would have given 2.
        m_okno->findChild<QCheckBox*>("CheckBoxMezczyzni")->click();
        EXPECT_EQ(Ilosc(), u"Liczba osób spełniających kryteria: 1 z 5");
    });
}

} // namespace

namespace {

TEST_F(TFormListaOsobGQTest, ZaznaczeniePoCzasieRysujeIPyta) {
    // Anna's picture is a web address: the question comes once the selection rests 250 ms.
    // "Nie" is answered, so nothing is fetched.
    m_okno->FolderZdjec = m_katalog.filePath("pamiec/");
    m_interakcja->wyboryPrzyciskow = {1};
    Pokaz(Plik("rodzina.kw8"), [&](QDialog&) {
        Zaznacz({0});
        // Selecting alone paints nothing. The 400 ms wait then leaves room beyond the 250 ms rest,
        // and one painting with an empty path follows, because the picture was not fetched.
        EXPECT_TRUE(m_malowane.isEmpty());
        QTest::qWait(400);
        EXPECT_EQ(m_malowane, QStringList{QString()});
        EXPECT_TRUE(Opis().contains(u"Anna"));
    });
    ASSERT_EQ(m_interakcja->pytania.size(), 1);
    EXPECT_EQ(m_interakcja->pytania[0].tytul, u"Import zdjęć");
    EXPECT_FALSE(gBazaKW->PobieranieDozwolone);
}

} // namespace
