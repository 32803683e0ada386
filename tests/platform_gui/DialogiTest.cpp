/*
 * Checks WykonajDialog, the call that runs a dialog, both with the real executor and with a
 * scripted one. While a guard object lives, a dialog goes to the next handler added under its
 * name; the handler plays the user, and the names and titles shown are recorded. A dialog without
 * a handler fails the test, and so does a handler left unused.
 */
#include "platform/gui/Dialogi.h"

#include "fakes_gui/WykonawcaDialogowTestowy.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {
// A dialog as the program builds them: named after its class, with named controls.
struct DialogProbny : QDialog {
    DialogProbny() {
        // Handlers are looked up by this name; a dialog without one goes by its class name.
        setObjectName(QStringLiteral("DialogProbny"));
        setWindowTitle(QStringLiteral("Próba"));
        pole = new QLineEdit(this);
        pole->setObjectName(QStringLiteral("Pole"));
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("ButtonOK"));
        // 7 is neither Accepted nor Rejected, so a result of 7 can only come from this button.
        connect(ok, &QPushButton::clicked, this, [this] { done(7); });
    }
    QLineEdit* pole;
};
} // namespace

TEST(WykonajDialog, WithoutAFakeTheDialogRunsModallyUntilClosed) {
    {
        ZainstalowanyWykonawcaDialogowTestowy wykonawca;
        wykonawca->Dodaj(QStringLiteral("DialogProbny"),
                         [](QDialog&) { return int(QDialog::Rejected); });
        DialogProbny dialog;
        WykonajDialog(dialog);
    }
    // The guard is gone: the real executor is back and exec() runs until the dialog closes.
    DialogProbny dialog;
    // A zero timer fires only once an event loop runs, here the one inside exec(), so the checks
    // see the dialog open. Without accept() the call below would not return.
    QTimer::singleShot(0, &dialog, [&dialog] {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.isModal());
        dialog.accept();
    });
    EXPECT_EQ(WykonajDialog(dialog), QDialog::Accepted);
}

TEST(WykonawcaDialogowTestowy, HandlersFillFieldsAndCloseTheDialogInOrder) {
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("DialogProbny"), [](QDialog& dialog) {
        EXPECT_TRUE(dialog.isVisible());
        Kontrolka<QLineEdit>(dialog, QStringLiteral("Pole"))->setText(QStringLiteral("Ala"));
        EXPECT_TRUE(Kliknij(dialog, QStringLiteral("ButtonOK")));
        return int(QDialog::Rejected); // the dialog closed itself: its own result counts
    });
    // This handler leaves the dialog open, so its own 3 becomes the result and the executor has to
    // close the dialog.
    wykonawca->Dodaj(QStringLiteral("DialogProbny"), [](QDialog&) { return 3; });

    DialogProbny pierwszy;
    EXPECT_EQ(WykonajDialog(pierwszy), 7);
    EXPECT_EQ(pierwszy.pole->text(), QStringLiteral("Ala"));
    EXPECT_FALSE(pierwszy.isVisible());
    DialogProbny drugi;
    EXPECT_EQ(WykonajDialog(drugi), 3);
    EXPECT_FALSE(drugi.isVisible());
    EXPECT_EQ(wykonawca->pokazane,
              (QStringList{QStringLiteral("DialogProbny"), QStringLiteral("DialogProbny")}));
    EXPECT_EQ(wykonawca->tytuly, (QStringList{QStringLiteral("Próba"), QStringLiteral("Próba")}));
}

TEST(WykonawcaDialogowTestowy, QtsOwnDialogsGoByClassName) {
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("QDialog"), [](QDialog&) { return int(QDialog::Accepted); });
    QDialog bezNazwy;
    EXPECT_EQ(WykonajDialog(bezNazwy), QDialog::Accepted);
    EXPECT_EQ(wykonawca->pokazane, QStringList{QStringLiteral("QDialog")});
}

TEST(WykonawcaDialogowTestowy, AnUnscriptedDialogFailsTheTestAndIsRejected) {
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    DialogProbny dialog;
    // -1 is no dialog result, so the check for Rejected proves that the call did return a value.
    int wynik = -1;
    EXPECT_NONFATAL_FAILURE(wynik = WykonajDialog(dialog), "DialogProbny");
    EXPECT_EQ(wynik, QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(WykonawcaDialogowTestowy, AHandlerNeverUsedFailsTheTest) {
    // The guard reports the unused handler as it ends, so it must live and die inside the
    // statement the macro watches.
    EXPECT_NONFATAL_FAILURE(
        {
            ZainstalowanyWykonawcaDialogowTestowy wykonawca;
            wykonawca->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog&) { return 0; });
        },
        "TFormPytanie");
}
