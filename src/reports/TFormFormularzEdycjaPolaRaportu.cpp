/*
 * Edits the width of one report column and hands the result back through public fields.
 * WczytajDanePola copies the caller's values into the edits and resets Wynik; ButtonZastosujClick
 * checks the edits and writes the fields back only when every check has passed. A dialog that is
 * shown again needs WczytajDanePola first, or Wynik still holds the earlier answer.
 */
#include "reports/TFormFormularzEdycjaPolaRaportu.h"

#include "platform/Interakcja.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormFormularzEdycjaPolaRaportu::TFormFormularzEdycjaPolaRaportu(QWidget* rodzic)
    : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormFormularzEdycjaPolaRaportu"));
    setWindowTitle(QStringLiteral("Edycja wpisu"));
    resize(283, 189);

    LabeledEditOpis = new QLineEdit(this);
    LabeledEditOpis->setObjectName(QStringLiteral("LabeledEditOpis"));
    // The caption is shown for orientation only; the user can change just the width.
    LabeledEditOpis->setReadOnly(true);
    LabeledEditSzerokosc = new QLineEdit(this);
    LabeledEditSzerokosc->setObjectName(QStringLiteral("LabeledEditSzerokosc"));

    ButtonZastosuj = new QPushButton(QStringLiteral("Zastosuj"), this);
    ButtonZastosuj->setObjectName(QStringLiteral("ButtonZastosuj"));
    ButtonZastosuj->setDefault(true);
    ButtonZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    ButtonZamknij->setObjectName(QStringLiteral("ButtonZamknij"));
    // Not connected to accept directly: the handler closes the dialog itself, so a refused value
    // leaves it open for correction.
    connect(ButtonZastosuj, &QPushButton::clicked, this,
            &TFormFormularzEdycjaPolaRaportu::ButtonZastosujClick);
    connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::reject);

    auto* pola = new QFormLayout;
    pola->addRow(QStringLiteral("Nazwa pola"), LabeledEditOpis);
    pola->addRow(QStringLiteral("Szerokość"), LabeledEditSzerokosc);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ButtonZastosuj);
    przyciski->addWidget(ButtonZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addStretch();
    uklad->addLayout(przyciski);
}

void TFormFormularzEdycjaPolaRaportu::WczytajDanePola() {
    Wynik = -1;
    LabeledEditOpis->setText(NazwaPola);
    LabeledEditSzerokosc->setText(QString::number(SzerokoscPola));
}

void TFormFormularzEdycjaPolaRaportu::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    LabeledEditOpis->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormFormularzEdycjaPolaRaportu::ButtonZastosujClick() {
    // The edit is read-only, so it is empty only when the caller passed an empty NazwaPola.
    if (LabeledEditOpis->text().isEmpty()) {
        LabeledEditOpis->setFocus();
        interakcja().PokazKomunikat(QStringLiteral("Wartość pola nie może być pusta!"));
        return;
    }
    bool liczba = false;
    // Spaces around the number are tolerated, so " 120 " gives 120; an empty text, "12.5" or a
    // number too large for int leaves liczba false.
    const int szerokosc = LabeledEditSzerokosc->text().trimmed().toInt(&liczba);
    if (!liczba) {
        LabeledEditSzerokosc->setFocus();
        interakcja().PokazOstrzezenie(QStringLiteral("Popraw wartość w tym polu!"));
        return;
    }
    // 11 is the smallest width accepted; there is no upper limit here.
    if (szerokosc <= 10) {
        LabeledEditSzerokosc->setFocus();
        interakcja().PokazOstrzezenie(QStringLiteral("Szerokość pola musi być większa od 10!"));
        return;
    }
    NazwaPola = LabeledEditOpis->text();
    SzerokoscPola = szerokosc;
    Wynik = 1;
    accept();
}
