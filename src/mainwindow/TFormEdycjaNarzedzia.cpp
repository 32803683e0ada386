/*
 * Runs a small dialog that edits a name and a target held in public members. Showing it copies the
 * members into the two fields; saving checks the fields and copies them back, while closing leaves
 * the members as they were. A flag, cleared when the dialog is shown, tells the caller which of
 * the two happened, so one instance can serve many edits.
 */
#include "mainwindow/TFormEdycjaNarzedzia.h"

#include "platform/Interakcja.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormEdycjaNarzedzia::TFormEdycjaNarzedzia(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormEdycjaNarzedzia"));
    setWindowTitle(QStringLiteral("Edycja"));
    EditNazwa = new QLineEdit(this);
    EditNazwa->setObjectName(QStringLiteral("EditNazwa"));
    EditSciezka = new QLineEdit(this);
    EditSciezka->setObjectName(QStringLiteral("EditSciezka"));
    ButtonPrzegladaj = new QPushButton(QStringLiteral("..."), this);
    ButtonPrzegladaj->setObjectName(QStringLiteral("ButtonPrzegladaj"));
    ButtonPrzegladaj->setFixedWidth(32);
    BitBtn1 = new QPushButton(QStringLiteral("Zapisz"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Enter in either field presses the default button, so it saves.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    connect(BitBtn1, &QPushButton::clicked, this, &TFormEdycjaNarzedzia::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormEdycjaNarzedzia::BitBtn2Click);
    connect(ButtonPrzegladaj, &QPushButton::clicked, this, &TFormEdycjaNarzedzia::przegladaj);

    auto* sciezka = new QHBoxLayout;
    sciezka->addWidget(EditSciezka);
    sciezka->addWidget(ButtonPrzegladaj);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(QStringLiteral("Nazwa programu lub strony WWW"), this));
    uklad->addWidget(EditNazwa);
    uklad->addWidget(new QLabel(QStringLiteral("Program lub link do strony internetowej"), this));
    uklad->addLayout(sciezka);
    uklad->addStretch();
    uklad->addLayout(przyciski);
    resize(440, 170);
}

void TFormEdycjaNarzedzia::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    FormShow();
}

// Without this refill a reused dialog would still show what was typed before a cancelled edit.
void TFormEdycjaNarzedzia::FormShow() {
    Zatwierdzono = false;
    EditNazwa->setText(Nazwa);
    EditSciezka->setText(Sciezka);
    EditNazwa->setFocus(Qt::OtherFocusReason);
}

void TFormEdycjaNarzedzia::BitBtn1Click() {
    if (EditNazwa->text().isEmpty()) {
        interakcja().PokazKomunikat(QStringLiteral("Podaj nazwę!"));
        EditNazwa->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (EditSciezka->text().isEmpty()) {
        interakcja().PokazKomunikat(QStringLiteral("Podaj nazwę progrmu lub strony WWW!"));
        EditSciezka->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The members change only here, after both checks, so a refused save leaves the caller's
    // values alone.
    Zatwierdzono = true;
    Nazwa = EditNazwa->text();
    Sciezka = EditSciezka->text();
    accept();
}

void TFormEdycjaNarzedzia::BitBtn2Click() {
    reject();
}

// The file dialog starts in the target's folder only when the target is an absolute path; for a
// web link or a bare program name the start folder is empty.
void TFormEdycjaNarzedzia::przegladaj() {
    const QFileInfo obecny(EditSciezka->text());
    const QString plik =
        interakcja().WybierzPlik(QStringLiteral("Program lub link do strony internetowej"),
                                 obecny.isAbsolute() ? obecny.absolutePath() : QString(),
                                 QStringLiteral("Wszystkie pliki (*)"));
    // An empty result keeps the target already typed.
    if (!plik.isEmpty())
        EditSciezka->setText(plik);
}
