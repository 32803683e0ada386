/*
 * Runs the dialog that edits a report column's name and width, with a test performer standing in
 * for the user. A callback queued under the dialog's name fills the fields and clicks a button
 * while WykonajDialog runs; the test then checks Wynik, the stored fields and the messages.
 * WczytajDanePola has to be called after the fields are set and before the dialog is shown, as it
 * fills the edits and resets Wynik. Wynik ends as 1 when the values are accepted and -1 otherwise.
 */
#include "reports/TFormFormularzEdycjaPolaRaportu.h"

#include "fakes/InterakcjaTestowa.h"
#include "fakes_gui/WykonawcaDialogowTestowy.h"
#include "platform/gui/Dialogi.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
struct PrzypadekPola {
    const char* opis;
    QString nazwa;
    QString szerokosc;
    QString komunikat; // empty: accepted
    // Read only when a message is expected; accepted cases leave it empty.
    const char* kontrolkaZFokusem;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// PrzypadekPola. Failures then show the case name instead of raw bytes.
void PrintTo(const PrzypadekPola& p, std::ostream* os) {
    *os << p.opis;
}
} // namespace

class PoleRaportuZastosuj : public ::testing::TestWithParam<PrzypadekPola> {};

TEST_P(PoleRaportuZastosuj, RefusesWhatCannotBeAColumnAndKeepsTheDialogOpen) {
    const PrzypadekPola& p = GetParam();
    ZainstalowanaInterakcjaTestowa rozmowa;
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    bool otwartePoZastosuj = false;
    // Queued before the dialog opens; d is the same object as the forma declared further down. The
    // captured flag carries the visibility out of the callback.
    wykonawca->Dodaj(QStringLiteral("TFormFormularzEdycjaPolaRaportu"), [&](QDialog& d) {
        auto& forma = static_cast<TFormFormularzEdycjaPolaRaportu&>(d);
        EXPECT_TRUE(forma.LabeledEditOpis->isReadOnly());
        EXPECT_EQ(forma.LabeledEditSzerokosc->text(), QStringLiteral("100"));
        // Read-only stops typing, not setText, so the test can still put in an empty or changed
        // name.
        forma.LabeledEditOpis->setText(p.nazwa);
        forma.LabeledEditSzerokosc->setText(p.szerokosc);
        Kliknij(d, QStringLiteral("ButtonZastosuj"));
        // Taken right after the click, because the dialog is gone by the time WykonajDialog
        // returns.
        otwartePoZastosuj = d.isVisible();
        if (!p.komunikat.isEmpty()) {
            EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(),
                      std::string(p.kontrolkaZFokusem));
        }
        return int(QDialog::Rejected);
    });
    TFormFormularzEdycjaPolaRaportu forma;
    forma.NazwaPola = QStringLiteral("Średnica");
    forma.SzerokoscPola = 100;
    forma.WczytajDanePola();
    WykonajDialog(forma);
    if (p.komunikat.isEmpty()) {
        EXPECT_TRUE(rozmowa->komunikaty.isEmpty());
        EXPECT_FALSE(otwartePoZastosuj);
        EXPECT_EQ(forma.Wynik, 1);
        EXPECT_EQ(forma.NazwaPola, p.nazwa);
        // The stored width is the number without the surrounding spaces: " 250 " gives 250.
        EXPECT_EQ(forma.SzerokoscPola, p.szerokosc.trimmed().toInt());
    } else {
        // Exactly one message is expected, and a refused value must not reach NazwaPola or
        // SzerokoscPola.
        EXPECT_EQ(rozmowa->komunikaty, QStringList{p.komunikat});
        EXPECT_TRUE(otwartePoZastosuj);
        EXPECT_EQ(forma.Wynik, -1);
        EXPECT_EQ(forma.NazwaPola, QStringLiteral("Średnica"));
        EXPECT_EQ(forma.SzerokoscPola, 100);
    }
}

// Each refused case breaks one rule and keeps the other field valid, so the message shows which
// check fired. Width 10 is refused and 11 is the smallest accepted. An empty width counts as not a
// number, whereas -40 is a number and fails the lower limit. opis also becomes the test name, so
// it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Pola, PoleRaportuZastosuj,
    ::testing::Values(
        PrzypadekPola{"PustaNazwa", QString(), QStringLiteral("50"),
                      QStringLiteral("Wartość pola nie może być pusta!"), "LabeledEditOpis"},
        PrzypadekPola{"SzerokoscNieLiczba", QStringLiteral("Średnica"), QStringLiteral("abc"),
                      QStringLiteral("Popraw wartość w tym polu!"), "LabeledEditSzerokosc"},
        PrzypadekPola{"SzerokoscPusta", QStringLiteral("Średnica"), QString(),
                      QStringLiteral("Popraw wartość w tym polu!"), "LabeledEditSzerokosc"},
        PrzypadekPola{"Szerokosc10", QStringLiteral("Średnica"), QStringLiteral("10"),
                      QStringLiteral("Szerokość pola musi być większa od 10!"),
                      "LabeledEditSzerokosc"},
        PrzypadekPola{"SzerokoscUjemna", QStringLiteral("Średnica"), QStringLiteral("-40"),
                      QStringLiteral("Szerokość pola musi być większa od 10!"),
                      "LabeledEditSzerokosc"},
        PrzypadekPola{"Szerokosc11", QStringLiteral("Średnica"), QStringLiteral("11"), QString(),
                      ""},
        PrzypadekPola{"PolskaNazwa", QStringLiteral("Łączna wartość"), QStringLiteral(" 250 "),
                      QString(), ""}),
    [](const auto& info) { return std::string(info.param.opis); });

// Closing drops what was typed: 300 is entered but SzerokoscPola stays 60.
TEST(PoleRaportu, CloseGivesMinusOneAndKeepsTheFields) {
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("TFormFormularzEdycjaPolaRaportu"), [](QDialog& d) {
        Kontrolka<QLineEdit>(d, QStringLiteral("LabeledEditSzerokosc"))->setText("300");
        Kliknij(d, QStringLiteral("ButtonZamknij"));
        return int(QDialog::Rejected);
    });
    TFormFormularzEdycjaPolaRaportu forma;
    forma.Wynik = 1; // left from an earlier run: WczytajDanePola starts afresh
    forma.NazwaPola = QStringLiteral("Rok");
    forma.SzerokoscPola = 60;
    forma.WczytajDanePola();
    // Checked before the dialog runs, so the reset is seen to come from WczytajDanePola and not
    // from the close button.
    EXPECT_EQ(forma.Wynik, -1);
    EXPECT_EQ(WykonajDialog(forma), int(QDialog::Rejected));
    EXPECT_EQ(forma.Wynik, -1);
    EXPECT_EQ(forma.SzerokoscPola, 60);
}
