#include "reports/TFormUstawieniaDrukarki.h"

#include "reports/DrukarkiSystemu.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

TFormUstawieniaDrukarki::TFormUstawieniaDrukarki(QPrinter& drukarka, QWidget* rodzic)
    : TFormUstawieniaDrukarki(drukarka, DrukarkiTeraz().nazwy, rodzic) {}

TFormUstawieniaDrukarki::TFormUstawieniaDrukarki(QPrinter& drukarka, const QStringList& drukarki,
                                                 QWidget* rodzic)
    : QDialog(rodzic), m_drukarka(drukarka) {
    setObjectName(QStringLiteral("TFormUstawieniaDrukarki"));
    setWindowTitle(QStringLiteral("Ustawienia wydruku"));

    ComboDrukarka = new QComboBox(this);
    ComboDrukarka->setObjectName(QStringLiteral("ComboDrukarka"));
    ComboDrukarka->addItems(drukarki);
    if (drukarki.isEmpty()) {
        ComboDrukarka->addItem(QStringLiteral("(brak drukarek)"));
        ComboDrukarka->setEnabled(false);
    } else {
        ComboDrukarka->setCurrentIndex(std::max(0, int(drukarki.indexOf(drukarka.printerName()))));
    }

    ComboPapier = new QComboBox(this);
    ComboPapier->setObjectName(QStringLiteral("ComboPapier"));
    for (QPageSize::PageSizeId id :
         {QPageSize::A4, QPageSize::A5, QPageSize::A3, QPageSize::Letter, QPageSize::Legal})
        ComboPapier->addItem(QPageSize::name(id), int(id));
    ComboPapier->setCurrentIndex(
        std::max(0, ComboPapier->findData(int(drukarka.pageLayout().pageSize().id()))));

    RadioPionowo = new QRadioButton(QStringLiteral("Pionowo"), this);
    RadioPionowo->setObjectName(QStringLiteral("RadioPionowo"));
    RadioPoziomo = new QRadioButton(QStringLiteral("Poziomo"), this);
    RadioPoziomo->setObjectName(QStringLiteral("RadioPoziomo"));
    (drukarka.pageLayout().orientation() == QPageLayout::Landscape ? RadioPoziomo : RadioPionowo)
        ->setChecked(true);
    auto* orientacja = new QHBoxLayout;
    orientacja->addWidget(RadioPionowo);
    orientacja->addWidget(RadioPoziomo);

    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    przyciski->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonOK"));
    przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    przyciski->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonAnuluj"));
    connect(przyciski, &QDialogButtonBox::accepted, this, [this] {
        Zastosuj();
        accept();
    });
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* uklad = new QFormLayout(this);
    uklad->addRow(QStringLiteral("Drukarka:"), ComboDrukarka);
    uklad->addRow(QStringLiteral("Papier:"), ComboPapier);
    uklad->addRow(QStringLiteral("Orientacja:"), orientacja);
    uklad->addRow(przyciski);
}

void TFormUstawieniaDrukarki::Zastosuj() {
    if (ComboDrukarka->isEnabled()) {
        m_drukarka.setPrinterName(ComboDrukarka->currentText());
        ZapamietajWybranaDrukarke(ComboDrukarka->currentText());
    }
    m_drukarka.setPageSize(QPageSize(QPageSize::PageSizeId(ComboPapier->currentData().toInt())));
    m_drukarka.setPageOrientation(RadioPoziomo->isChecked() ? QPageLayout::Landscape
                                                            : QPageLayout::Portrait);
    m_drukarka.setFullPage(true);
}
