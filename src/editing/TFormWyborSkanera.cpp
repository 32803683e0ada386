#include "editing/TFormWyborSkanera.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>

namespace {
// Good for photos and documents alike, and what most scanners offer.
constexpr int kRozdzielczoscDomyslna = 300;
} // namespace

TFormWyborSkanera::TFormWyborSkanera(const QList<UrzadzenieSkanera>& urzadzenia, QWidget* rodzic)
    : QDialog(rodzic), m_urzadzenia(urzadzenia) {
    setObjectName(QStringLiteral("TFormWyborSkanera"));
    setWindowTitle(QStringLiteral("Skanowanie"));

    ComboBoxUrzadzenie = new QComboBox(this);
    ComboBoxUrzadzenie->setObjectName(QStringLiteral("ComboBoxUrzadzenie"));
    ComboBoxUrzadzenie->setMinimumWidth(320);
    for (const UrzadzenieSkanera& u : m_urzadzenia) {
        const QString opis = QStringLiteral("%1 %2").arg(u.Producent, u.Model).trimmed();
        ComboBoxUrzadzenie->addItem(
            opis.isEmpty() ? u.Nazwa : QStringLiteral("%1 (%2)").arg(opis, u.Nazwa), u.Nazwa);
    }
    ComboBoxRozdzielczosc = new QComboBox(this);
    ComboBoxRozdzielczosc->setObjectName(QStringLiteral("ComboBoxRozdzielczosc"));

    ButtonSkanuj = new QPushButton(QStringLiteral("Skanuj"), this);
    ButtonSkanuj->setObjectName(QStringLiteral("ButtonSkanuj"));
    ButtonSkanuj->setDefault(true);
    ButtonAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    ButtonAnuluj->setObjectName(QStringLiteral("ButtonAnuluj"));
    connect(ButtonSkanuj, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(ComboBoxUrzadzenie, &QComboBox::currentIndexChanged, this,
            &TFormWyborSkanera::WypelnijRozdzielczosci);

    auto* pola = new QFormLayout;
    pola->addRow(QStringLiteral("Urządzenie"), ComboBoxUrzadzenie);
    pola->addRow(QStringLiteral("Rozdzielczość"), ComboBoxRozdzielczosc);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(ButtonSkanuj);
    przyciski->addWidget(ButtonAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addLayout(przyciski);

    WypelnijRozdzielczosci();
}

void TFormWyborSkanera::WypelnijRozdzielczosci() {
    ComboBoxRozdzielczosc->clear();
    const int i = ComboBoxUrzadzenie->currentIndex();
    const QList<int> dpi = i >= 0 ? m_urzadzenia[i].Rozdzielczosci : QList<int>();
    for (int d : dpi)
        ComboBoxRozdzielczosc->addItem(QStringLiteral("%1 dpi").arg(d), d);
    // A device that names no resolution scans at its own.
    if (dpi.isEmpty())
        ComboBoxRozdzielczosc->addItem(QStringLiteral("domyślna urządzenia"), 0);
    // 300 first, else the nearest the device has.
    int najlepszy = 0;
    for (int k = 0; k < dpi.size(); ++k)
        if (std::abs(dpi[k] - kRozdzielczoscDomyslna) <
            std::abs(dpi[najlepszy] - kRozdzielczoscDomyslna))
            najlepszy = k;
    ComboBoxRozdzielczosc->setCurrentIndex(najlepszy);
    ButtonSkanuj->setEnabled(i >= 0);
}

QString TFormWyborSkanera::Urzadzenie() const {
    return ComboBoxUrzadzenie->currentData().toString();
}

int TFormWyborSkanera::Rozdzielczosc() const {
    return ComboBoxRozdzielczosc->currentData().toInt();
}
