/*
 * Tests the field chooser, a table whose rows stand for field codes. DodajPole fills the table,
 * and selecting or unselecting rows updates WybranePola, which holds the codes as text in the
 * order they were chosen, not in row order. The tests select rows with real mouse clicks or
 * through the table's own calls, and some run inside a queued handler while the dialog is open.
 */
#include "platform/gui/TFormWyborPol.h"

#include "fakes_gui/WykonawcaDialogowTestowy.h"
#include "platform/gui/Dialogi.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Clicks a row of the list as the user does; Ctrl adds a row to the choice or takes it away.
void kliknijWiersz(TFormWyborPol& forma, int wiersz,
                   Qt::KeyboardModifiers klawisze = Qt::ControlModifier) {
    // visualRect gives viewport coordinates, so the click below has to go to the viewport and not
    // to the table itself.
    const QRect prostokat =
        forma.ListViewAtr->visualRect(forma.ListViewAtr->model()->index(wiersz, 0));
    QTest::mouseClick(forma.ListViewAtr->viewport(), Qt::LeftButton, klawisze, prostokat.center());
}

// The call with -100 empties the list, so this can be used again on a filled form. Rows 0, 1 and 2
// then get codes 5, 12 and 3, which are out of numeric order so that a row, its code and its place
// in the choice cannot be confused.
void wypelnij(TFormWyborPol& forma) {
    forma.DodajPole(-100, QString());
    forma.DodajPole(5, QStringLiteral("A: Nominał"));
    forma.DodajPole(12, QStringLiteral("B: Rok"));
    forma.DodajPole(3, QStringLiteral("C: Kraj"));
}
} // namespace

TEST(TFormWyborPol, TheChoiceKeepsTheOrderOfSelection) {
    TFormWyborPol forma;
    wypelnij(forma);
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("TFormWyborPol"), [](QDialog& dialog) {
        auto& f = static_cast<TFormWyborPol&>(dialog);
        kliknijWiersz(f, 2); // C
        kliknijWiersz(f, 0); // A
        kliknijWiersz(f, 1); // B
        // Rows were clicked as 2, 0, 1, which gives codes 3, 5, 12.
        EXPECT_EQ(f.WybranePola, (QStringList{"3", "5", "12"}));
        kliknijWiersz(f, 0); // A again: unselected
        EXPECT_EQ(f.WybranePola, (QStringList{"3", "12"}));
        // Selecting a row that is selected already changes nothing.
        f.ListViewAtr->selectionModel()->select(f.ListViewAtr->model()->index(2, 0),
                                                QItemSelectionModel::Select);
        EXPECT_EQ(f.WybranePola, (QStringList{"3", "12"}));
        // A range adds the rows not chosen yet, top to bottom.
        kliknijWiersz(f, 0, Qt::ShiftModifier | Qt::ControlModifier);
        // Codes 3 and 12 keep their places and 5 goes to the end, although its row is the topmost.
        EXPECT_EQ(f.WybranePola, (QStringList{"3", "12", "5"}));
        // A plain click chooses that row alone.
        kliknijWiersz(f, 1, Qt::NoModifier);
        EXPECT_EQ(f.WybranePola, QStringList{"12"});
        EXPECT_TRUE(Kliknij(dialog, QStringLiteral("BitBtn2")));
        return int(QDialog::Rejected);
    });
    // The click on BitBtn2 decides the result: Accepted comes back although the handler returned
    // Rejected.
    EXPECT_EQ(WykonajDialog(forma), QDialog::Accepted);
    EXPECT_EQ(forma.WybranePola, QStringList{"12"});
}

TEST(TFormWyborPol, MinusOneHundredEmptiesTheListAndTheChoice) {
    TFormWyborPol forma;
    wypelnij(forma);
    forma.ListViewAtr->selectRow(1);
    // The choice must be non-empty at this point, or the check that -100 clears it would prove
    // nothing.
    ASSERT_EQ(forma.WybranePola, QStringList{"12"});

    forma.DodajPole(-100, QStringLiteral("ignorowany podpis"));
    EXPECT_EQ(forma.ListViewAtr->rowCount(), 0);
    EXPECT_TRUE(forma.WybranePola.isEmpty());

    wypelnij(forma);
    EXPECT_EQ(forma.ListViewAtr->rowCount(), 3);
    EXPECT_EQ(forma.ListViewAtr->item(2, 0)->text(), QStringLiteral("C: Kraj"));
    EXPECT_TRUE(forma.WybranePola.isEmpty());
    forma.ListViewAtr->selectRow(2);
    // Row 2 gives code 3 again after the refill, so the codes behind the rows were replaced and
    // not added after the old ones.
    EXPECT_EQ(forma.WybranePola, QStringList{"3"});
}

TEST(TFormWyborPol, TheTitleShowsWithTheWindowAndHidesTheGroupingNote) {
    TFormWyborPol forma;
    EXPECT_EQ(forma.windowTitle(), QStringLiteral("Wybór pól"));
    EXPECT_EQ(forma.ListViewAtr->horizontalHeaderItem(0)->text(),
              QStringLiteral("Nazwy atrybutów"));
    // isHidden reads the label's own hidden state, so it works before the window is shown, while
    // isVisible in the handler below needs the window open.
    EXPECT_FALSE(forma.LabelGrupowanie->isHidden());
    forma.UstawTytul(QStringLiteral("Grupowanie: Monety"));
    EXPECT_TRUE(forma.LabelGrupowanie->isHidden());

    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("TFormWyborPol"), [](QDialog& dialog) {
        auto& f = static_cast<TFormWyborPol&>(dialog);
        EXPECT_EQ(f.LabelTytul->text(), QStringLiteral("Grupowanie: Monety"));
        EXPECT_FALSE(f.LabelGrupowanie->isVisible());
        EXPECT_TRUE(Kliknij(dialog, QStringLiteral("BitBtn3")));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(WykonajDialog(forma), QDialog::Rejected);
}
