/*
 * Edits one document or web address entry: its name, its location and its print mark. The caller
 * passes the values to UstawDanePliku before showing the dialog, showEvent copies them into the
 * widgets, and BitBtn1Click checks the input and copies it back into the same fields. Those fields
 * change only on an accepted save, so after a cancel they still hold what was passed in, and Wynik
 * tells the two outcomes apart.
 */
#include "editing/TFormEdycjaPliku.h"

#include "model/Utilfunction.h"
#include "platform/Interakcja.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormEdycjaPliku::TFormEdycjaPliku(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormEdycjaPliku"));
    setWindowTitle(QStringLiteral("Dokumenty / Strony WWW"));
    resize(527, 134);

    LabelNazwa = new QLabel(QStringLiteral("Nazwa"), this);
    AdvEditNazwa = new QLineEdit(this);
    AdvEditNazwa->setObjectName(QStringLiteral("AdvEditNazwa"));
    LabelNazwa->setBuddy(AdvEditNazwa);
    LabelDokument = new QLabel(QStringLiteral("Plik dokumentu"), this);
    LabelDokument->setObjectName(QStringLiteral("LabelDokument"));
    AdvEditDokument = new QLineEdit(this);
    AdvEditDokument->setObjectName(QStringLiteral("AdvEditDokument"));
    LabelDokument->setBuddy(AdvEditDokument);
    CheckBoxWydruk = new QCheckBox(QStringLiteral("Do wydruku"), this);
    CheckBoxWydruk->setObjectName(QStringLiteral("CheckBoxWydruk"));

    BitBtn1 = new QPushButton(QStringLiteral("Zapisz"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    connect(BitBtn1, &QPushButton::clicked, this, &TFormEdycjaPliku::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormEdycjaPliku::BitBtn2Click);

    auto* pola = new QGridLayout;
    pola->addWidget(LabelNazwa, 0, 0);
    pola->addWidget(AdvEditNazwa, 0, 1);
    pola->addWidget(LabelDokument, 1, 0);
    pola->addWidget(AdvEditDokument, 1, 1);
    pola->addWidget(CheckBoxWydruk, 2, 1);
    pola->setColumnStretch(1, 1);
    auto* przyciski = new QVBoxLayout;
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    przyciski->addStretch();
    auto* uklad = new QHBoxLayout(this);
    uklad->addLayout(pola, 1);
    uklad->addSpacing(8);
    uklad->addLayout(przyciski);
}

void TFormEdycjaPliku::UstawDanePliku(const QString& nazwa, const QString& dokument,
                                      const QString& wydruk, const QString& typ) {
    Nazwa = nazwa;
    Dokument = dokument;
    Wydruk = wydruk;
    Typ = typ;
}

// Gives the "+" that TFormDMonety::ZapiszDane looks for in its document rows. After a save Wydruk
// is "1" or empty, so the result then matches the check box.
QString TFormEdycjaPliku::FlagaWydruku() const {
    return Wydruk == u"1" ? QStringLiteral("+") : QString();
}

// Any type other than these two, an empty one included, is handled as a file.
bool TFormEdycjaPliku::CzyAdresWWW(const QString& typ) {
    return typ == u"W" || typ == u"NW";
}

void TFormEdycjaPliku::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    // Cleared on showing, because Esc or closing the window rejects the dialog without going
    // through BitBtn2Click.
    Wynik = false;
    AdvEditNazwa->setText(Nazwa);
    AdvEditDokument->setText(Dokument);
    // Both forms of the mark are accepted: "1" as in the document record and "+" as in a document
    // row.
    CheckBoxWydruk->setChecked(Wydruk == u"1" || Wydruk == u"+");
    const bool adres = CzyAdresWWW(Typ);
    // A file's path is shown but cannot be typed over; only a web address can be edited.
    AdvEditDokument->setReadOnly(!adres);
    LabelDokument->setText(adres ? QStringLiteral("Adres strony WWW")
                                 : QStringLiteral("Plik dokumentu"));
    AdvEditNazwa->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormEdycjaPliku::BitBtn1Click() {
    if (AdvEditNazwa->text().isEmpty()) {
        interakcja().PokazKomunikat(QStringLiteral("Podaj nazwę!"));
        AdvEditNazwa->setFocus();
        return;
    }
    if (AdvEditDokument->text().isEmpty()) {
        interakcja().PokazKomunikat(QStringLiteral("Adres strony WWW nie może być pusty!"));
        AdvEditDokument->setFocus();
        return;
    }
    if (CzyAdresWWW(Typ) && !CzySciezkaURL(AdvEditDokument->text())) {
        interakcja().PokazOstrzezenie(
            QStringLiteral("Adres strony WWW musi zaczynać się od http lub ftp!"));
        AdvEditDokument->setFocus();
        return;
    }
    // Reached only when every check has passed; each refusal above returns with the dialog open
    // and the fields untouched.
    Wynik = true;
    Nazwa = AdvEditNazwa->text();
    Dokument = AdvEditDokument->text();
    // Stored as "1" or empty, so a "+" passed in comes back as "1" if the box stays checked.
    Wydruk = CheckBoxWydruk->isChecked() ? QStringLiteral("1") : QString();
    accept();
}

void TFormEdycjaPliku::BitBtn2Click() {
    Wynik = false;
    reject();
}
