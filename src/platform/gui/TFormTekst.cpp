#include "platform/gui/TFormTekst.h"

#include "platform/gui/Dialogi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormTekst::TFormTekst(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormTekst"));
    resize(365, 112);

    AdvEdit1 = new QLineEdit(this);
    AdvEdit1->setObjectName(QStringLiteral("AdvEdit1"));
    LabelAdvEdit1 = new QLabel(this);
    LabelAdvEdit1->setObjectName(QStringLiteral("LabelAdvEdit1"));
    LabelAdvEdit1->setTextFormat(Qt::PlainText);
    LabelAdvEdit1->setBuddy(AdvEdit1);

    ButtonTak = new QPushButton(QStringLiteral("Akceptuj"), this);
    ButtonTak->setObjectName(QStringLiteral("ButtonTak"));
    ButtonNie = new QPushButton(QStringLiteral("Anuluj"), this);
    ButtonNie->setObjectName(QStringLiteral("ButtonNie"));
    // Enter in the field accepts.
    ButtonTak->setDefault(true);
    connect(ButtonTak, &QPushButton::clicked, this, &TFormTekst::ButtonTakClick);
    connect(ButtonNie, &QPushButton::clicked, this, &TFormTekst::ButtonNieClick);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ButtonTak);
    przyciski->addWidget(ButtonNie);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(LabelAdvEdit1);
    uklad->addWidget(AdvEdit1);
    uklad->addStretch();
    uklad->addLayout(przyciski);
}

bool TFormTekst::ZapytajOTekst(const QString& tytul, const QString& etykieta, QString& tekst) {
    setWindowTitle(tytul);
    LabelAdvEdit1->setText(etykieta);
    AdvEdit1->setText(tekst);
    m_wynik = false;
    WykonajDialog(*this);
    tekst = AdvEdit1->text();
    return m_wynik;
}

void TFormTekst::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    AdvEdit1->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormTekst::ButtonTakClick() {
    m_wynik = true;
    accept();
}

void TFormTekst::ButtonNieClick() {
    m_wynik = false;
    reject();
}
