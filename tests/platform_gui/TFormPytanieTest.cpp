/*
 * Drives the yes/no question dialog through scripted handlers that stand in for the user. A
 * handler is queued under the dialog's name before PytanieTakNie is called, and then clicks or
 * presses keys in the open dialog. What a handler returns disagrees with the expected answer in
 * several places, so the tests show that the answer follows the button pressed and not the
 * dialog's result code. Keyboard cases depend on the focus starting on ButtonNie.
 */
#include "platform/gui/TFormPytanie.h"

#include "fakes_gui/WykonawcaDialogowTestowy.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {
struct PrzypadekPytania {
    const char* opis;
    std::function<void(QDialog&)> uzytkownik;
    bool odpowiedz;
};
// Test names in ctest carry the case's name, not its bytes.
void PrintTo(const PrzypadekPytania& p, std::ostream* os) {
    *os << p.opis;
}
} // namespace

class TFormPytanieOdpowiedz : public ::testing::TestWithParam<PrzypadekPytania> {};

TEST_P(TFormPytanieOdpowiedz, OnlyTakAgrees) {
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& dialog) {
        GetParam().uzytkownik(dialog);
        // Rejected is returned in the "Tak" case too, where true is expected, so this value cannot
        // be the source of the answer.
        return int(QDialog::Rejected);
    });
    TFormPytanie forma;
    EXPECT_EQ(forma.PytanieTakNie(QStringLiteral("Usunąć zaznaczone pozycje?")),
              GetParam().odpowiedz);
    // The form object outlives the question, so it has to be off the screen once the answer is
    // back.
    EXPECT_FALSE(forma.isVisible());
}

// The last argument builds the test name from opis, so each opis must be unique and made of ASCII
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Uzytkownik, TFormPytanieOdpowiedz,
    ::testing::Values(
        PrzypadekPytania{"Tak", [](QDialog& d) { Kliknij(d, QStringLiteral("ButtonTak")); }, true},
        PrzypadekPytania{"Nie", [](QDialog& d) { Kliknij(d, QStringLiteral("ButtonNie")); }, false},
        // Keys go where the keyboard's focus is.
        PrzypadekPytania{"EnterOdRazu",
                         [](QDialog&) {
                             // ASSERT_NE leaves only this lambda, not the whole test, but that is
                             // enough to keep a null widget from reaching keyClick.
                             ASSERT_NE(QApplication::focusWidget(), nullptr);
                             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                         },
                         false},
        PrzypadekPytania{"SpacjaOdRazu",
                         [](QDialog&) {
                             ASSERT_NE(QApplication::focusWidget(), nullptr);
                             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                         },
                         false},
        PrzypadekPytania{"EnterPoPrzejsciuNaTak",
                         [](QDialog&) {
                             // Tab moves the focus from ButtonNie to ButtonTak, so focusWidget()
                             // has to be asked again for the Return key.
                             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                         },
                         true},
        PrzypadekPytania{"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
        PrzypadekPytania{"ZamkniecieOkna", [](QDialog& d) { d.close(); }, false}),
    [](const auto& info) { return std::string(info.param.opis); });

TEST(TFormPytanie, ShowsTheQuestionWithTheFocusOnNie) {
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& dialog) {
        auto& forma = static_cast<TFormPytanie&>(dialog);
        EXPECT_EQ(forma.windowTitle(), QStringLiteral("Ostrzeżenie"));
        // Names of entries are shown as written, never as markup.
        EXPECT_EQ(forma.LabelTekstPytania->text(), QStringLiteral("Usunąć <b>Dukat</b>?"));
        EXPECT_EQ(forma.LabelTekstPytania->textFormat(), Qt::PlainText);
        EXPECT_EQ(QApplication::focusWidget(), forma.ButtonNie);
        EXPECT_EQ(forma.ButtonTak->text(), QStringLiteral("TAK"));
        EXPECT_EQ(forma.ButtonNie->text(), QStringLiteral("NIE"));
        EXPECT_LT(forma.ButtonTak->x(), forma.ButtonNie->x());
        return int(QDialog::Rejected);
    });
    TFormPytanie forma;
    forma.PytanieTakNie(QStringLiteral("Usunąć <b>Dukat</b>?"));
}

// Handlers are used up in the order they were added: the first question gets a click on ButtonTak,
// the second gets no press and must answer false although its handler returns Accepted.
TEST(TFormPytanie, EachQuestionStartsUnanswered) {
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) {
        Kliknij(d, QStringLiteral("ButtonTak"));
        return int(QDialog::Accepted);
    });
    // Closed before any button was pressed: an earlier "TAK" must not carry over.
    wykonawca->Dodaj(QStringLiteral("TFormPytanie"),
                     [](QDialog&) { return int(QDialog::Accepted); });
    TFormPytanie& forma = formPytanie();
    EXPECT_TRUE(forma.PytanieTakNie(QStringLiteral("Pierwsze?")));
    EXPECT_FALSE(forma.PytanieTakNie(QStringLiteral("Drugie?")));
    // formPytanie() hands out the same object on each call, which is why an answer could survive
    // from one question to the next.
    EXPECT_EQ(&formPytanie(), &forma);
}
