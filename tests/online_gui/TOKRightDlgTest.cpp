/*
 * Drives the account dialog and the backup form that opens it, with fakes in place of the user,
 * the message boxes and the service. Some tests call the handlers of dialogKonta directly; others
 * queue a handler in dialogi and then press Button1, which opens the dialog and runs that handler.
 * Messages collect in interakcja and requests in serwis until a test clears or counts them.
 * Whether an account was stored is checked by giving the same configuration path to a second form,
 * which shares no account fields with the first.
 */
#include "SrodowiskoKopii.h"
#include "platform/PlikIni.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The text exactly as typed, outer blanks included. The four fields have one type and are filled
// by position, so a swapped pair would still compile.
struct WartosciKonta {
    QString email, pin, token, haslo;
};

// The user fills the account dialog and presses "Zapisz"; the dialog's answer is what it was
// closed with (the fake rejects a dialog left open).
WykonawcaDialogowTestowy::Obsluga Wypelnij(const WartosciKonta& w, bool* zapiszWlaczony = nullptr) {
    // The values are captured by copy because the handler runs later, inside Button1Click, when a
    // temporary passed as w is gone. The bool is captured as a pointer and must outlive that call.
    return [=](QDialog& d) {
        auto& dlg = static_cast<TOKRightDlg&>(d);
        // A click toggles the box, so one already checked is left alone; clicking it would disable
        // the fields.
        if (!dlg.CheckBoxMamKonto->isChecked())
            dlg.CheckBoxMamKonto->click();
        dlg.AdvEditEmail->setText(w.email);
        dlg.AdvEditPin->setText(w.pin);
        dlg.MemoToken->setPlainText(w.token);
        dlg.AdvEditHaslo->setText(w.haslo);
        // Read before the click, as a disabled button ignores click() and the dialog would stay
        // open.
        if (zapiszWlaczony)
            *zapiszWlaczony = dlg.OKBtn->isEnabled();
        dlg.OKBtn->click();
        return dlg.result();
    };
}

} // namespace

TEST_F(OknoKopiiTest, DialogKontaSprawdzaPinHasloIToken) {
    struct Przypadek {
        WartosciKonta wartosci;
        QString komunikat; // "" when accepted
        QString pole;
    };
    // Each refused row breaks one rule only. Five and seven characters stand on both sides of the
    // six a PIN needs. "  ab  " is six characters as typed but two once trimmed, while "  abcd  "
    // leaves four and passes.
    const Przypadek przypadki[]{
        {{"a@b.pl", "12345", "T", "abcd"}, TOKRightDlg::BladPin, "AdvEditPin"},
        {{"a@b.pl", "1234567", "T", "abcd"}, TOKRightDlg::BladPin, "AdvEditPin"},
        {{"a@b.pl", "abcdef", "T", "  ab  "}, TOKRightDlg::BladHaslo, "AdvEditHaslo"},
        {{"a@b.pl", "abcdef", "  \n ", "abcd"}, TOKRightDlg::BladToken, "MemoToken"},
        // Any six characters: only the length is the rule.
        {{"a@b.pl", "abcdef", "T", "  abcd  "}, QString(), QString()},
    };
    // The rows below check which field gets the focus, so the dialog is shown and made the active
    // window first.
    dialogKonta.show();
    QApplication::setActiveWindow(&dialogKonta);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wartosci.pin.toStdString() + "|" + p.wartosci.haslo.toStdString());
        interakcja->komunikaty.clear();
        interakcja->ostrzezenia.clear();
        // A dialog keeps its last result, so without this a row placed after an accepted one would
        // still find Accepted.
        dialogKonta.setResult(0);
        // setChecked() does not emit clicked(), so the click handler is called by hand after it.
        dialogKonta.CheckBoxMamKonto->setChecked(true);
        dialogKonta.CheckBoxMamKontoClick();
        dialogKonta.AdvEditPin->setText(p.wartosci.pin);
        dialogKonta.MemoToken->setPlainText(p.wartosci.token);
        dialogKonta.AdvEditHaslo->setText(p.wartosci.haslo);
        dialogKonta.OKBtnClick();
        if (p.komunikat.isEmpty()) {
            EXPECT_TRUE(interakcja->komunikaty.isEmpty());
            EXPECT_EQ(dialogKonta.result(), QDialog::Accepted);
        } else {
            // Comparing the whole list also proves that one warning was shown, not one for each
            // field.
            EXPECT_EQ(interakcja->ostrzezenia, QStringList{p.komunikat});
            EXPECT_NE(dialogKonta.result(), QDialog::Accepted);
            EXPECT_EQ(dialogKonta.focusWidget()->objectName(), p.pole);
        }
    }
}

TEST_F(OknoKopiiTest, BezMamJuzKontaZapiszJestWylaczoneAZalozenieKontaWidoczne) {
    okno.WczytajDaneKonta(Konfiguracja());
    dialogi->Dodaj("TOKRightDlg", [](QDialog& d) {
        auto& dlg = static_cast<TOKRightDlg&>(d);
        EXPECT_FALSE(dlg.CheckBoxMamKonto->isChecked());
        EXPECT_FALSE(dlg.OKBtn->isEnabled());
        EXPECT_FALSE(dlg.AdvEditPin->isEnabled());
        EXPECT_FALSE(dlg.MemoToken->isEnabled());
        EXPECT_FALSE(dlg.AdvEditHaslo->isEnabled());
        // isVisible() is true only when the parents are shown too, so this relies on the handler
        // running while the dialog is on the screen.
        EXPECT_TRUE(dlg.ButtonTworzKonto->isVisible());
        Zrzut(dlg, "konto_bez_konta");
        dlg.CheckBoxMamKonto->click();
        Zrzut(dlg, "konto_mam_konto");
        EXPECT_TRUE(dlg.OKBtn->isEnabled());
        EXPECT_FALSE(dlg.ButtonTworzKonto->isVisible());
        // Six characters would pass the PIN check, so the empty Pin afterwards is due to Cancel
        // and not to a refusal.
        dlg.AdvEditPin->setText("123456");
        dlg.CancelBtn->click();
        return dlg.result();
    });
    okno.Button1Click();
    // Cancel: nothing taken, nothing written.
    EXPECT_TRUE(okno.Pin.isEmpty());
    EXPECT_FALSE(QFile::exists(Konfiguracja()));
    EXPECT_EQ(okno.LabelAdresEmail->text(), QStringLiteral("[brak]"));
}

TEST_F(OknoKopiiTest, DaneKontaWracajaZConfigIniBezZmian) {
    // Semicolons, equals signs, quotes, line breaks and Polish letters are what an INI file could
    // cut or alter. The PIN is six characters with its quotes counted, so the dialog accepts it.
    const WartosciKonta w{" jan;x=1@przykład.pl ", "\"ąę;=\"", " Tk=;\nźż \n", "\"abcd\""};
    okno.WczytajDaneKonta(Konfiguracja());
    bool zapiszWlaczony = false;
    dialogi->Dodaj("TOKRightDlg", Wypelnij(w, &zapiszWlaczony));
    okno.Button1Click();
    EXPECT_TRUE(zapiszWlaczony);
    // The account is not the fake's: the refresh says so and stops there.
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty.first().endsWith(
        QStringLiteral("Sprawdź ustawienia na formularzu: [Dane konta]")));
    interakcja->komunikaty.clear();

    // The e-mail loses its outer blanks, the token every blank and line break, also the one in its
    // middle: " Tk=;\nźż \n" becomes "Tk=;źż".
    EXPECT_EQ(okno.Email, QStringLiteral("jan;x=1@przykład.pl"));
    EXPECT_EQ(okno.Token, QStringLiteral("Tk=;źż"));
    EXPECT_EQ(okno.Pin, w.pin);
    EXPECT_EQ(okno.Haslo, w.haslo);
    // The file holds the PIN, token and password, so only its owner may read or write it.
    const QFile::Permissions prawa = QFile::permissions(Konfiguracja());
    EXPECT_TRUE(prawa.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(prawa &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));

    // The main window's closing save writes the same file after the window did.
    {
        PlikIni ini(Konfiguracja());
        ASSERT_TRUE(ini.ZapiszTekst("Ustawienia", "Szerokosc", "300"));
    }
    // A new form knows only what the file says, so this also shows that the write above kept the
    // account's entries.
    TBackupOnlineForm inne(&dialogKonta);
    inne.WczytajDaneKonta(Konfiguracja());
    EXPECT_EQ(inne.Email, okno.Email);
    EXPECT_EQ(inne.Pin, okno.Pin);
    // Some INI readers strip a pair of quotes around a value; here they belong to the password.
    EXPECT_EQ(inne.Haslo, QStringLiteral("\"abcd\""));
    EXPECT_EQ(inne.Token, okno.Token);
}

TEST_F(OknoKopiiTest, TokenJednoliniowyWracaTakSamo) {
    okno.WczytajDaneKonta(Konfiguracja());
    // These are the fake service's own account data with blanks around them, so the refresh
    // succeeds only if the blanks are gone before the request.
    dialogi->Dodaj("TOKRightDlg", Wypelnij({serwis.email, serwis.pin, "\n " + serwis.token + " \n",
                                            "  " + serwis.haslo + " "}));
    okno.Button1Click();
    EXPECT_EQ(okno.Token, serwis.token);
    EXPECT_EQ(okno.Haslo, serwis.haslo);
    EXPECT_TRUE(okno.KontoOdczytane);
    EXPECT_TRUE(okno.ButtonTworzKopie->isEnabled());
    EXPECT_EQ(okno.LabelAdresEmail->text(), serwis.email);
    TBackupOnlineForm inne(&dialogKonta);
    inne.WczytajDaneKonta(Konfiguracja());
    EXPECT_EQ(inne.Token, serwis.token);
    EXPECT_EQ(inne.Haslo, serwis.haslo);
    EXPECT_TRUE(inne.CzyDaneKontaKompletne());

    // With all four stored, the dialog opens with "Mam już konto" checked.
    dialogi->Dodaj("TOKRightDlg", [](QDialog& d) {
        auto& dlg = static_cast<TOKRightDlg&>(d);
        EXPECT_TRUE(dlg.CheckBoxMamKonto->isChecked());
        EXPECT_TRUE(dlg.AdvEditPin->isEnabled());
        return int(QDialog::Rejected);
    });
    inne.Button1Click();
}

TEST_F(OknoKopiiTest, ZalozenieKontaINoweDaneMowiaCoOdpowiedzialSerwis) {
    struct Przypadek {
        const char* nazwa;
        QString email;
        std::function<void(OdpowiedzSerweraTestowego&)> awaria;
        QString komunikat;
        bool ostrzezenie; // a failure, shown with the warning icon
    };
    // A null awaria leaves the fake's normal answer. The empty address is refused with a plain
    // message, the unknown one by the service with a warning.
    const Przypadek przypadki[]{
        {"pusty adres", "", nullptr, "Wpisz prawidłowy adres e-mail!", false},
        {"odpowiedź", serwis.email, nullptr, "Wysłano wiadomość.", false},
        {"nieznany adres", "inny@example.com", nullptr, "Nieznany adres e-mail.", true},
        {"400", serwis.email,
         [](OdpowiedzSerweraTestowego& o) {
             o.status = 400;
             o.tresc = R"({"status":"ERROR","msg":"Zły adres."})";
         },
         "Zły adres.", true},
        {"brak odpowiedzi", serwis.email,
         [](OdpowiedzSerweraTestowego& o) { o.zamknijBezOdpowiedzi = true; },
         "Błąd połączenia z serwerem!", true},
    };
    for (const Przypadek& p : przypadki) {
        for (QPushButton* przycisk :
             {dialogKonta.ButtonTworzKonto, dialogKonta.ButtonNowyTkoenPin}) {
            SCOPED_TRACE(std::string(p.nazwa) + " " + przycisk->objectName().toStdString());
            serwis.awarie.clear();
            if (p.awaria) {
                // The fault is set on both actions, so a row holds whichever of them the pressed
                // button asks for.
                serwis.awarie["register_request"] = p.awaria;
                serwis.awarie["send_token_pin"] = p.awaria;
            }
            interakcja->komunikaty.clear();
            interakcja->ostrzezenia.clear();
            // The list of actions grows through the whole test, so a request is recognised by
            // growth from this point.
            const qsizetype wyslane = serwis.akcje.size();
            dialogKonta.AdvEditEmail->setText(p.email);
            przycisk == dialogKonta.ButtonTworzKonto ? dialogKonta.ButtonTworzKontoClick()
                                                     : dialogKonta.ButtonNowyTkoenPinClick();
            EXPECT_EQ(interakcja->komunikaty, QStringList{p.komunikat});
            EXPECT_EQ(interakcja->ostrzezenia,
                      p.ostrzezenie ? QStringList{p.komunikat} : QStringList());
            // Only the empty address stops before the network; a request that gets no answer still
            // counts as sent.
            EXPECT_EQ(serwis.akcje.size() > wyslane, !p.email.isEmpty());
        }
    }
}
