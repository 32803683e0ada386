#include "import/PoleNazwyPliku.h"

#include "platform/Interakcja.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

PoleNazwyPliku::PoleNazwyPliku(const QString& tytulDialogu, const QString& filtr, QWidget* rodzic)
    : QWidget(rodzic), m_tytul(tytulDialogu), m_filtr(filtr), m_edycja(new QLineEdit(this)),
      m_przycisk(new QToolButton(this)) {
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);
    uklad->addWidget(m_edycja, 1);
    uklad->addWidget(m_przycisk);
    m_przycisk->setText(QStringLiteral("..."));
    connect(m_edycja, &QLineEdit::textChanged, this, &PoleNazwyPliku::Zmieniono);
    connect(m_przycisk, &QToolButton::clicked, this, &PoleNazwyPliku::wybierz);
}

QString PoleNazwyPliku::Tekst() const {
    return m_edycja->text();
}

void PoleNazwyPliku::UstawTekst(const QString& tekst) {
    m_edycja->setText(tekst);
}

void PoleNazwyPliku::wybierz() {
    const QString folder = Tekst().isEmpty() ? QString() : QFileInfo(Tekst()).absolutePath();
    const QString plik = interakcja().WybierzPlik(m_tytul, folder, m_filtr);
    if (plik.isEmpty())
        return;
    UstawTekst(plik);
    emit Wybrano();
}
