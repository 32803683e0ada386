/*
 * Drives the main window's command that adds collector coins from a text list to the open
 * database. The fixture swaps the window's embedded list for a small file, so the expected counts
 * depend on that file. A test queues handlers in `dialogi` before it runs the command, because the
 * pick dialog opens inside that call. Results are read from the recorded messages, the object list
 * and the global `gBaza`. The last test makes screenshots and is skipped unless an environment
 * variable names a folder.
 */
#include "OknoListy.h"
#include "fakes/PlikiTestowe.h"
#include "import/PoleNazwyPliku.h"
#include "import/SzablonImportu.h"
#include "import/SzablonyProgramowSiostrzanych.h"
#include "import/TFormDodawanieMonet.h"
#include "import/TFormImportCSV.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {
const QString kFolder = QStringLiteral(TESSARO_FIXTURES "/cz/");

// `split` keeps empty parts, so a newline at the end of the file yields an empty last line, which
// goes into the list with the others.
QStringList LinieFixtury() {
    return QString::fromUtf8(CzytajBajty(kFolder + QStringLiteral("lista_monet.txt"))).split(u'\n');
}
} // namespace

class MonetyZListy : public OknoListy {
protected:
    void SetUp() override {
        // The base makes `okno`, which the next line dereferences, so it has to run first.
        OknoListy::SetUp();
        okno->MemoBazaMonet = LinieFixtury();
    }
    // To be called before the command in tests that want the dialog: without this type the command
    // stops at a message.
    void DodajZbiorMonet() {
        bool dodano = false;
        ZbiorImportu(*gBaza, SzablonMonet(), dodano);
        pokaz(QStringLiteral("im_coin"));
        // Clears the mark after the type is added, so a later `CzyZmodyfikowana()` can only come
        // from the coins.
        gBaza->Obiekty->UstawZmodyfikowany(false);
    }
};

// The command stands in a submenu no menu shows, and the window carries the embedded list.
TEST_F(MonetyZListy, PolecenieUkryte) {
    auto* akcja = okno->findChild<QAction*>(QStringLiteral("Dodajmonetyzlistymonetkolek1"));
    ASSERT_NE(akcja, nullptr);
    EXPECT_EQ(akcja->text(),
              QStringLiteral("Importuj monety z listy monet kolekcjonerskich od 1995 ..."));
    auto* monety = okno->findChild<QMenu*>(QStringLiteral("Monety1"));
    ASSERT_NE(monety, nullptr);
    EXPECT_EQ(monety->title(), QStringLiteral("Monety"));
    EXPECT_TRUE(monety->actions().contains(akcja));
    // No menu and no bar holds the submenu.
    EXPECT_TRUE(monety->menuAction()->associatedObjects().isEmpty());
    // A second window is needed here: `SetUp` has already overwritten the embedded list in `okno`.
    TFormSlownikDrzew wlasne;
    EXPECT_FALSE(wlasne.MemoBazaMonet.isEmpty());
}

// Without the coin program's type the command refuses and shows no dialog.
TEST_F(MonetyZListy, OdmowaBezZbioru) {
    okno->Dodajmonetyzlistymonetkolek1Click(true);
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty.first().startsWith(
        QStringLiteral("W bazie danych brakuje zbioru monet")));
}

// Chosen coins become entries: the list shows them, the database is modified, the message
// counts them; a second run no longer offers them.
TEST_F(MonetyZListy, DodanieWybranych) {
    DodajZbiorMonet();
    dialogi->Dodaj(QStringLiteral("TFormDodawanieMonet"), [](QDialog& d) {
        auto& dialog = static_cast<TFormDodawanieMonet&>(d);
        EXPECT_EQ(dialog.ListViewOsoby->topLevelItemCount(), 6);
        // The filter acts as the text changes, with no button pressed: of the 6 coins, 2 remain
        // for 2009.
        dialog.AdvEditRok->setText(QStringLiteral("2009"));
        EXPECT_EQ(dialog.ListViewOsoby->topLevelItemCount(), 2);
        dialog.ListViewOsoby->selectAll();
        dialog.BitBtnZapisz->click();
        return dialog.result();
    });
    okno->Dodajmonetyzlistymonetkolek1Click(true);
    EXPECT_EQ(interakcja->komunikaty,
              QStringList{QStringLiteral("Dodano do bazy nowe monety : 2")});
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    EXPECT_EQ(widoczneNazwy(), (QStringList{QStringLiteral("75. rocznica bitwy"),
                                            QStringLiteral("Miasto nad rzeką")}));

    dialogi->Dodaj(QStringLiteral("TFormDodawanieMonet"), [](QDialog& d) {
        auto& dialog = static_cast<TFormDodawanieMonet&>(d);
        // The year 2009 still narrows the list when the dialog opens again, and both its coins are
        // now in the database, hence 0 rows. Clearing the year leaves 6 - 2 = 4.
        EXPECT_EQ(dialog.ListViewOsoby->topLevelItemCount(), 0);
        dialog.AdvEditRok->clear();
        EXPECT_EQ(dialog.ListViewOsoby->topLevelItemCount(), 4);
        return int(QDialog::Rejected);
    });
    okno->Dodajmonetyzlistymonetkolek1Click(true);
    // Still the one message of the first run: a rejected dialog reports nothing and adds nothing.
    EXPECT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 2);
}

// To look at under xvfb-run: TESSARO_ZRZUTY names a folder. The coin page after the fixture's
// import (general edition, and alone as the coin edition shows it), the list, the pick dialog.
TEST_F(MonetyZListy, Zrzuty) {
    const QString folder = qEnvironmentVariable("TESSARO_ZRZUTY");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_ZRZUTY nie wskazuje folderu";
    TFormImportCSV import;
    OknaProgramu okna;
    okna.import = &import;
    okno->UstawOkna(okna);
    for (const bool jedna : {false, true}) {
        gJednaEdycja = jedna;
        // The handler captures `jedna` by reference, which holds because `ImportDanych` runs it
        // within the same pass of the loop.
        dialogi->Dodaj(QStringLiteral("TFormImportCSV"), [&](QDialog& dialog) {
            import.AdvFileNameEditMonety->UstawTekst(kFolder + QStringLiteral("monety_utf8.cz"));
            import.RadioButtonImportujISetJeden->setChecked(true);
            import.BitBtnImportuj->click();
            EXPECT_TRUE(dialog.grab().save(folder + (jedna ? QStringLiteral("/strona_monet_cz.png")
                                                           : QStringLiteral("/strona_monet.png"))));
            return int(QDialog::Rejected);
        });
        okno->ImportDanych(2);
    }
    pokaz(QStringLiteral("im_coin"));
    EXPECT_TRUE(zapiszZrzutOkna(folder + QStringLiteral("/lista_monet_po_imporcie.png")));
    dialogi->Dodaj(QStringLiteral("TFormDodawanieMonet"), [&](QDialog& d) {
        auto& dialog = static_cast<TFormDodawanieMonet&>(d);
        dialog.ListViewOsoby->topLevelItem(1)->setSelected(true);
        dialog.ListViewOsoby->topLevelItem(2)->setSelected(true);
        EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/wybor_monet.png")));
        return int(QDialog::Rejected);
    });
    okno->Dodajmonetyzlistymonetkolek1Click(true);
}
