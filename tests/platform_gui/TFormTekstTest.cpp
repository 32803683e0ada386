/*
 * Tests the dialog that asks for one line of text, with queued handlers acting as the user.
 * ZapytajOTekst takes the starting text by reference, shows it in AdvEdit1 and writes the edited
 * text back into the same variable. Its bool result says separately whether the user accepted, so
 * both have to be checked.
 */
#include "platform/gui/TFormTekst.h"

#include "fakes_gui/WykonawcaDialogowTestowy.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {
struct PrzypadekTekstu {
    const char* opis;
    std::function<void(QDialog&)> zakonczenie;
    bool wynik;
};
// Test names in ctest carry the case's name, not its bytes.
void PrintTo(const PrzypadekTekstu& p, std::ostream* os) {
    *os << p.opis;
}
} // namespace

class TFormTekstOdpowiedz : public ::testing::TestWithParam<PrzypadekTekstu> {};

// Each case types the same new text and differs only in how the dialog is closed, so the text and
// the result are seen to be independent.
TEST_P(TFormTekstOdpowiedz, TheTextComesBackWhateverTheAnswer) {
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("TFormTekst"), [](QDialog& dialog) {
        auto& forma = static_cast<TFormTekst&>(dialog);
        EXPECT_EQ(forma.windowTitle(), QStringLiteral("Nowy zestaw kolumn"));
        EXPECT_EQ(forma.LabelAdvEdit1->text(), QStringLiteral("Nazwa zestawu"));
        EXPECT_EQ(forma.AdvEdit1->text(), QStringLiteral("Zestaw 1"));
        EXPECT_EQ(QApplication::focusWidget(), forma.AdvEdit1);
        // Without clearing, the typed characters would be mixed with the "Zestaw 1" already in the
        // field.
        forma.AdvEdit1->clear();
        QTest::keyClicks(forma.AdvEdit1, QStringLiteral("Monety srebrne"));
        GetParam().zakonczenie(dialog);
        return int(QDialog::Rejected);
    });
    TFormTekst forma;
    QString tekst = QStringLiteral("Zestaw 1");
    EXPECT_EQ(forma.ZapytajOTekst(QStringLiteral("Nowy zestaw kolumn"),
                                  QStringLiteral("Nazwa zestawu"), tekst),
              GetParam().wynik);
    // The new text arrives even after "Anuluj" or a closed window. A caller that wants to keep the
    // old text on refusal must look at the result first.
    EXPECT_EQ(tekst, QStringLiteral("Monety srebrne"));
}

INSTANTIATE_TEST_SUITE_P(
    Uzytkownik, TFormTekstOdpowiedz,
    ::testing::Values(
        PrzypadekTekstu{"Akceptuj", [](QDialog& d) { Kliknij(d, QStringLiteral("ButtonTak")); },
                        true},
        PrzypadekTekstu{"EnterWPolu",
                        [](QDialog& d) {
                            // Return is sent to the edit field itself, not to a button, and must
                            // still count as accepting.
                            QTest::keyClick(Kontrolka<QLineEdit>(d, QStringLiteral("AdvEdit1")),
                                            Qt::Key_Return);
                        },
                        true},
        PrzypadekTekstu{"Anuluj", [](QDialog& d) { Kliknij(d, QStringLiteral("ButtonNie")); },
                        false},
        PrzypadekTekstu{"ZamkniecieOkna", [](QDialog& d) { d.close(); }, false}),
    [](const auto& info) { return std::string(info.param.opis); });

TEST(TFormTekst, AnEarlierAcceptDoesNotCarryOver) {
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    wykonawca->Dodaj(QStringLiteral("TFormTekst"), [](QDialog& d) {
        Kliknij(d, QStringLiteral("ButtonTak"));
        return int(QDialog::Accepted);
    });
    // No button is pressed here, so the second call must return false even though the first was
    // accepted on the same form.
    wykonawca->Dodaj(QStringLiteral("TFormTekst"), [](QDialog&) { return int(QDialog::Accepted); });
    TFormTekst forma;
    QString tekst = QStringLiteral("A");
    EXPECT_TRUE(forma.ZapytajOTekst(QStringLiteral("T"), QStringLiteral("E"), tekst));
    EXPECT_FALSE(forma.ZapytajOTekst(QStringLiteral("T"), QStringLiteral("E"), tekst));
    // Neither handler types anything, so "A" passes through both calls unchanged.
    EXPECT_EQ(tekst, QStringLiteral("A"));
}
