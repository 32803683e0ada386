/*
 * Builds the form for a backup account's access data, lets the user ask the service for an account
 * or new access data, and checks the entries before closing with success. The "Mam już konto" box
 * decides which half of the form is usable, and its state is applied on show and after a click.
 * Both service requests run through one routine that differs only in the function it is given.
 * Saving stores nothing here: it accepts the dialog, and the values stay in the fields for the
 * caller to read.
 */
#include "online/TOKRightDlg.h"

#include "online/Backuonlineapi.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "platform/Powloka.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString TOKRightDlg::BladPin =
    QStringLiteral("Niepoprawna wartość w polu PIN. Pin składa się z 6 cyfr.");
const QString TOKRightDlg::BladHaslo = QStringLiteral("Hasło musi mieć co najmniej 4 znaki.");
const QString TOKRightDlg::BladToken = QStringLiteral("Pole Token musi być wypełnione.");

namespace {
const QString kAdresAes =
    QStringLiteral("https://pl.wikipedia.org/wiki/Advanced_Encryption_Standard");

// Returns the pointer in its own type, so a widget can be created, named and assigned to its
// member in one expression.
template <typename T> T* Nazwany(T* w, const char* nazwa) {
    w->setObjectName(QLatin1StringView(nazwa));
    return w;
}
} // namespace

TOKRightDlg::TOKRightDlg(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TOKRightDlg"));
    setWindowTitle(QStringLiteral("Dane konta: chmura Halvane (Kopia Online)"));

    AdvEditEmail = Nazwany(new QLineEdit(this), "AdvEditEmail");
    ButtonTworzKonto =
        Nazwany(new QPushButton(QStringLiteral("Utwórz konto"), this), "ButtonTworzKonto");
    CheckBoxMamKonto =
        Nazwany(new QCheckBox(QStringLiteral("Mam już konto"), this), "CheckBoxMamKonto");
    AdvGroupBox1 =
        Nazwany(new QGroupBox(QStringLiteral(" Dane dostępowe dla konta"), this), "AdvGroupBox1");
    AdvEditPin = Nazwany(new QLineEdit(AdvGroupBox1), "AdvEditPin");
    LabelToken = Nazwany(new QLabel(QStringLiteral("Token"), AdvGroupBox1), "LabelToken");
    MemoToken = Nazwany(new QPlainTextEdit(AdvGroupBox1), "MemoToken");
    MemoToken->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without this, Tab would put a tab character into the token instead of moving to the next
    // field.
    MemoToken->setTabChangesFocus(true);
    MemoToken->setFixedHeight(60);
    LabelToken->setBuddy(MemoToken);
    ButtonNowyTkoenPin = Nazwany(
        new QPushButton(QStringLiteral("Utwórz nowe dane dostępowe dla konta"), AdvGroupBox1),
        "ButtonNowyTkoenPin");
    AdvEditHaslo = Nazwany(new QLineEdit(this), "AdvEditHaslo");
    AdvEditHaslo->setEchoMode(QLineEdit::Password);
    HTMLabelHasloLabel = Nazwany(new QLabel(this), "HTMLabelHasloLabel");
    HTMLabelHasloLabel->setTextFormat(Qt::RichText);
    HTMLabelHasloLabel->setWordWrap(true);
    HTMLabelHasloLabel->setText(
        QStringLiteral("Wszystkie pliki przed wysłaniem na serwer szyfrowane są <a href=\"%1\">"
                       "algorytmem AES</a> o długości klucza 256 bitów.")
            .arg(kAdresAes));
    // The label doesn't open links by itself, so the click has to be passed on here.
    connect(HTMLabelHasloLabel, &QLabel::linkActivated, this,
            [](const QString& adres) { OtworzLubPowiedz(adres); });

    OKBtn = Nazwany(new QPushButton(QStringLiteral("Zapisz"), this), "OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = Nazwany(new QPushButton(QStringLiteral("Anuluj"), this), "CancelBtn");

    // clicked comes from the user's action only, not from setChecked; a box set in code before the
    // show gets its effect through FormActivate.
    connect(CheckBoxMamKonto, &QCheckBox::clicked, this, &TOKRightDlg::CheckBoxMamKontoClick);
    connect(ButtonTworzKonto, &QPushButton::clicked, this, &TOKRightDlg::ButtonTworzKontoClick);
    connect(ButtonNowyTkoenPin, &QPushButton::clicked, this, &TOKRightDlg::ButtonNowyTkoenPinClick);
    connect(OKBtn, &QPushButton::clicked, this, &TOKRightDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* email = new QFormLayout;
    email->addRow(QStringLiteral("Adres e-mail"), AdvEditEmail);
    auto* konto = new QHBoxLayout;
    konto->addWidget(CheckBoxMamKonto);
    konto->addStretch();
    konto->addWidget(ButtonTworzKonto);

    auto* grupa = new QFormLayout(AdvGroupBox1);
    grupa->addRow(QStringLiteral("Pin"), AdvEditPin);
    grupa->addRow(LabelToken, MemoToken);
    grupa->addRow(QString(), ButtonNowyTkoenPin);

    auto* haslo = new QFormLayout;
    haslo->addRow(QStringLiteral("Hasło do szyfrowania plików"), AdvEditHaslo);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(OKBtn);
    przyciski->addWidget(CancelBtn);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(email);
    uklad->addLayout(konto);
    uklad->addWidget(AdvGroupBox1);
    uklad->addLayout(haslo);
    uklad->addWidget(HTMLabelHasloLabel);
    uklad->addStretch();
    uklad->addLayout(przyciski);
    // The fixed size keeps the window from changing when "Utwórz konto" is hidden or shown.
    setFixedSize(460, 380);
}

void TOKRightDlg::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    FormActivate();
}

void TOKRightDlg::FormActivate() {
    CheckBoxMamKontoClick();
}

// Ticked enables the access fields and "Zapisz" and hides "Utwórz konto"; unticked does the
// reverse. The e-mail field is left out because both requests read it.
void TOKRightDlg::CheckBoxMamKontoClick() {
    const bool mam = CheckBoxMamKonto->isChecked();
    // The casts give the braced list one element type; the pointers' own types differ, so the loop
    // would not compile without them.
    for (QWidget* w : {static_cast<QWidget*>(AdvEditPin), static_cast<QWidget*>(MemoToken),
                       static_cast<QWidget*>(LabelToken), static_cast<QWidget*>(ButtonNowyTkoenPin),
                       static_cast<QWidget*>(OKBtn), static_cast<QWidget*>(AdvEditHaslo)})
        w->setEnabled(mam);
    ButtonTworzKonto->setVisible(!mam);
}

void TOKRightDlg::ButtonTworzKontoClick() {
    wyslijProsbe(ZalozKonto);
}

void TOKRightDlg::ButtonNowyTkoenPinClick() {
    wyslijProsbe(WyslijTokenIPin);
}

// Takes the request as a function pointer: it gets the trimmed e-mail and returns whether it
// succeeded. An address made only of blanks counts as empty, and then nothing is sent.
void TOKRightDlg::wyslijProsbe(bool (*prosba)(const QString& email)) {
    const QString email = AdvEditEmail->text().trimmed();
    if (email.isEmpty()) {
        interakcja().PokazKomunikat(QStringLiteral("Wpisz prawidłowy adres e-mail!"));
        return;
    }
    bool ok = false;
    {
        // The block ends the hourglass's life before the answer is shown, so it covers only the
        // request.
        TWaitCursor klepsydra;
        ok = prosba(email);
    }
    // The service's answer or the connection's failure, whatever came; a failure with the
    // warning icon.
    if (ok)
        interakcja().PokazKomunikat(KomunikatKopii);
    else
        interakcja().PokazOstrzezenie(KomunikatKopii);
}

// The dialog stays open, since accept is not reached, and the focus goes to the field that was
// refused.
void TOKRightDlg::odmow(const QString& komunikat, QWidget* pole) {
    interakcja().PokazOstrzezenie(komunikat);
    pole->setFocus(Qt::OtherFocusReason);
}

// Checks run in the order PIN, password, token and stop at the first failure, so the user sees one
// message at a time. The PIN is measured as typed: "123456" with a blank after it has 7 characters
// and is refused.
void TOKRightDlg::OKBtnClick() {
    // Only the length is the service's rule; what the characters are is its business.
    if (AdvEditPin->text().size() != 6)
        return odmow(BladPin, AdvEditPin);
    // Blanks at the ends don't count: " abc " measures 3 and is refused. Trimming serves the count
    // only; the field keeps its text as typed.
    if (AdvEditHaslo->text().trimmed().size() < 4)
        return odmow(BladHaslo, AdvEditHaslo);
    if (MemoToken->toPlainText().trimmed().isEmpty())
        return odmow(BladToken, MemoToken);
    accept();
}
