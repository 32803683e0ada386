/*
 * Drives the settings dialog through the main window and checks what reaches the lists, the tree,
 * the entry editor and the configuration file. A test queues a callback under a dialog's class
 * name before it runs the command that opens that dialog; the callback works the controls and
 * returns the dialog's result. Picks for folders and colours are queued the same way in
 * interakcja. Programs the window starts are recorded in powloka, so a restart shows up as an
 * entry in a list.
 */
#include "OknoListy.h"
#include "editing/TFormDMonety.h"
#include "fakes/PowlokaTestowa.h"
#include "mainwindow/PanelKoloru.h"
#include "mainwindow/TFormUstawieniaProgramu.h"
#include "platform/PlikIni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace {

const QString kZasoby = QStringLiteral(TESSARO_FIXTURES "/../../resources/");

// The main window with the settings dialog and the entry editor handed to it.
class OknoUstawien : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        // The base fixture's window is dropped so that its replacement is built after the folder,
        // the executable path and both dialogs are in place.
        okno.reset();
        srodowisko->folderProgramu = kZasoby;
        // The data root test expects exactly this path as the program that gets started.
        srodowisko->sciezkaExe = QStringLiteral("/opt/tessaro/bin/Tessaro");
        edytor = std::make_unique<TFormDMonety>();
        ustawienia = std::make_unique<TFormUstawieniaProgramu>();
        OknaProgramu okna;
        okna.edytor = edytor.get();
        okna.ustawienia = ustawienia.get();
        okno = std::make_unique<TFormSlownikDrzew>(okna);
        dodajZbior(QStringLiteral("MON"));
        dodajObiekt(QStringLiteral("MON"), {{1, QStringLiteral("Dukat")}});
        pokaz(QStringLiteral("MON"));
    }
    void TearDown() override {
        // The window goes first: it was handed plain pointers to the two dialogs, which are owned
        // here.
        okno.reset();
        ustawienia.reset();
        edytor.reset();
        OknoListy::TearDown();
    }
    QAction* akcja(const char* nazwa) const {
        // The name is the action's objectName, looked up at any depth below the menu bar; the
        // result is null when there is no such action.
        return okno->menuBar()->findChild<QAction*>(QLatin1String(nazwa));
    }

    ZainstalowanaPowlokaTestowa powloka;
    std::unique_ptr<TFormDMonety> edytor;
    std::unique_ptr<TFormUstawieniaProgramu> ustawienia;
};

} // namespace

TEST_F(OknoUstawien, TheFontGoesToTheListAndTheTree) {
    const QStringList rodziny = QFontDatabase::families();
    ASSERT_GE(rodziny.size(), 1);
    const QString nowa = rodziny.last();
    // The starting font must differ from the one chosen, or the last checks would pass without a
    // change. With families A and B the test goes from A to B; with A alone, first and last are
    // the same, so it starts from an empty name.
    gListyCzcionka = rodziny.first() == nowa ? QString() : rodziny.first();
    // A marker: saving clears this key when a permission changes, as the next test shows, so its
    // survival proves that a font change leaves the editor's controls alone.
    edytor->KluczUkladu = QStringLiteral("MON");
    dialogi->Dodaj(QStringLiteral("TFormUstawieniaProgramu"), [&](QDialog& d) {
        Kontrolka<QComboBox>(d, QStringLiteral("ComboBoxCzcionka"))->setCurrentText(nowa);
        Kliknij(d, QStringLiteral("BitBtnZapisz"));
        return d.result();
    });
    akcja("Opcjeprogramu1")->trigger();
    EXPECT_EQ(gListyCzcionka, nowa);
    for (QWidget* w :
         QList<QWidget*>{okno->ListViewOsoby, okno->ListViewKafelki, okno->TreeViewStruktura})
        EXPECT_EQ(w->font().family(), nowa) << w->objectName().toStdString();
    EXPECT_EQ(edytor->KluczUkladu, u"MON") << "no permission changed";
}

TEST_F(OknoUstawien, APermissionChangeMakesTheEditorBuildItsControlsAnew) {
    for (const char* pole : {"CheckBoxEdycjaID", "CheckBoxEdycjaDatWpr", "CheckBoxEdycjaDataMod"}) {
        SCOPED_TRACE(pole);
        // Set again in each pass, because the pass before has emptied it.
        edytor->KluczUkladu = QStringLiteral("MON");
        dialogi->Dodaj(QStringLiteral("TFormUstawieniaProgramu"), [pole](QDialog& d) {
            // A click flips the box whatever its state, so each pass changes one permission.
            Kontrolka<QCheckBox>(d, QLatin1String(pole))->click();
            Kliknij(d, QStringLiteral("BitBtnZapisz"));
            return d.result();
        });
        okno->Opcjeprogramu1Click();
        EXPECT_TRUE(edytor->KluczUkladu.isEmpty());
    }
}

TEST_F(OknoUstawien, TheTileColourIsApplied) {
    gListViewAsKafelki = 1;
    // White to start with, so the colour picked below is a real change.
    gBackColor = 0xFFFFFF;
    okno->UstawWidokListy();
    // Queued before the dialog opens; the click on the colour panel takes it as the user's pick.
    interakcja->kolory << 0x00336699;
    dialogi->Dodaj(QStringLiteral("TFormUstawieniaProgramu"), [](QDialog& d) {
        QTest::mouseClick(Kontrolka<PanelKoloru>(d, QStringLiteral("PanelBackColor")),
                          Qt::LeftButton);
        Kliknij(d, QStringLiteral("BitBtnZapisz"));
        return d.result();
    });
    okno->Opcjeprogramu1Click();
    EXPECT_EQ(gBackColor, 0x00336699);
    // The number holds red in its lowest byte: 0x00336699 is red 0x99, green 0x66 and blue 0x33,
    // the reverse of the order in which the digits read.
    const QColor oczekiwany(0x99, 0x66, 0x33);
    EXPECT_EQ(okno->ListViewKafelki->palette().color(QPalette::Base), oczekiwany);
    EXPECT_EQ(okno->TreeViewStruktura->palette().color(QPalette::Base), oczekiwany);
}

TEST_F(OknoUstawien, TheSameDataRootDoesNothingAnotherAsksAndRestarts) {
    // The user picks the folder the file dialog gives and applies it.
    const auto wskazFolder = [](QDialog& d) {
        Kliknij(d, QStringLiteral("ButtonFolderDane"));
        Kliknij(d, QStringLiteral("BitBtnZapisz"));
        return d.result();
    };
    pokazOkno();
    const QString obecny = gFolderDanych;
    // The loop makes its second spelling by cutting one character, which names the same folder
    // only if that character is the slash.
    ASSERT_TRUE(obecny.endsWith(u'/'));
    for (const QString& ten : {obecny, obecny.chopped(1)}) {
        SCOPED_TRACE(ten.toStdString());
        // Both "/x/dane/" and "/x/dane" have to count as the current root.
        interakcja->foldery << ten;
        dialogi->Dodaj(QStringLiteral("TFormUstawieniaProgramu"), wskazFolder);
        akcja("Zmiekatalog1")->trigger();
        EXPECT_TRUE(powloka->uruchomione.isEmpty());
    }
    // Cancelled: the dialog's root stays the current one.
    dialogi->Dodaj(QStringLiteral("TFormUstawieniaProgramu"),
                   [](QDialog&) { return int(QDialog::Rejected); });
    okno->Zmiefolder1Click();
    EXPECT_TRUE(powloka->uruchomione.isEmpty());

    // A root differing only in case is another folder here.
    const QString nowy = katalog.filePath(QStringLiteral("DOKUMENTY/Tessaro"));
    interakcja->foldery << nowy;
    dialogi->Dodaj(QStringLiteral("TFormUstawieniaProgramu"), wskazFolder);
    // The settings dialog and this question both need a callback, since applying a different
    // folder asks before anything is restarted.
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) {
        EXPECT_EQ(Kontrolka<QLabel>(d, QStringLiteral("LabelTekstPytania"))->text(),
                  u"Wybrano nowy folder na dane.\n\nCzy na pewno chcesz zmienić folder?");
        Kliknij(d, QStringLiteral("ButtonTak"));
        return d.result();
    });
    okno->Zmiefolder1Click();
    // Opened after the command, so it reads what was saved. The new root goes under a key of its
    // own and gains the slash that the picked path lacks.
    EXPECT_EQ(PlikIni(gPlikKonfiguracji)
                  .CzytajTekst(QStringLiteral("Foldery"), QStringLiteral("ProgramDataRoot_New")),
              nowy + u'/');
    ASSERT_EQ(powloka->uruchomione.size(), 1);
    EXPECT_EQ(powloka->uruchomione.first().program, u"/opt/tessaro/bin/Tessaro");
}
