#include "platform/gui/TFormPytanie.h"

#include "platform/gui/Dialogi.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TFormPytanie::TFormPytanie(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormPytanie"));
    setWindowTitle(QStringLiteral("Ostrzeżenie"));
    resize(670, 112);

    LabelTekstPytania = new QLabel(this);
    LabelTekstPytania->setObjectName(QStringLiteral("LabelTekstPytania"));
    LabelTekstPytania->setMinimumHeight(69);
    LabelTekstPytania->setAlignment(Qt::AlignCenter);
    LabelTekstPytania->setWordWrap(true);
    // Names of entries and files go into the question: never read them as markup.
    LabelTekstPytania->setTextFormat(Qt::PlainText);
    QFont czcionkaPytania(QStringLiteral("Tahoma"));
    czcionkaPytania.setPixelSize(13);
    czcionkaPytania.setBold(true);
    LabelTekstPytania->setFont(czcionkaPytania);
    QPalette paleta = LabelTekstPytania->palette();
    paleta.setColor(QPalette::WindowText, Qt::red);
    LabelTekstPytania->setPalette(paleta);

    QFont czcionkaPrzyciskow(QStringLiteral("Arial"));
    czcionkaPrzyciskow.setBold(true);
    ButtonTak = new QPushButton(QStringLiteral("TAK"), this);
    ButtonTak->setObjectName(QStringLiteral("ButtonTak"));
    ButtonNie = new QPushButton(QStringLiteral("NIE"), this);
    ButtonNie->setObjectName(QStringLiteral("ButtonNie"));
    for (QPushButton* przycisk : {ButtonTak, ButtonNie}) {
        przycisk->setFont(czcionkaPrzyciskow);
        przycisk->setMinimumSize(75, 25);
    }
    // Enter answers "NIE" even when the focus has left the buttons.
    ButtonNie->setDefault(true);
    connect(ButtonTak, &QPushButton::clicked, this, &TFormPytanie::ButtonTakClick);
    connect(ButtonNie, &QPushButton::clicked, this, &TFormPytanie::ButtonNieClick);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ButtonTak);
    przyciski->addSpacing(40);
    przyciski->addWidget(ButtonNie);
    przyciski->addStretch();
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(LabelTekstPytania, 1);
    uklad->addLayout(przyciski);
}

bool TFormPytanie::PytanieTakNie(const QString& tekst) {
    return PytanieTakNieAnuluj(tekst) == OdpowiedzTNA::Tak;
}

OdpowiedzTNA TFormPytanie::PytanieTakNieAnuluj(const QString& tekst) {
    LabelTekstPytania->setText(tekst);
    m_odpowiedz = OdpowiedzTNA::Anuluj;
    WykonajDialog(*this);
    return m_odpowiedz;
}

void TFormPytanie::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    ButtonNie->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormPytanie::ButtonTakClick() {
    m_odpowiedz = OdpowiedzTNA::Tak;
    accept();
}

void TFormPytanie::ButtonNieClick() {
    m_odpowiedz = OdpowiedzTNA::Nie;
    reject();
}

TFormPytanie& formPytanie() {
    static QPointer<TFormPytanie> forma;
    if (!forma) {
        forma = new TFormPytanie;
        // A window without a parent must go before the application object does.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, forma,
                         &QObject::deleteLater);
    }
    return *forma;
}
