#include "editing/TFormSlownikWybor.h"

#include "editing/TFormSlownikEdycja.h"
#include "model/Baza.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/gui/Dialogi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormSlownikWybor::TFormSlownikWybor(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormSlownikWybor"));
    setWindowTitle(QStringLiteral("Wybierz ze słownika"));
    resize(374, 478);

    LabelTytul = EtykietaTytulu(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
    UstawTloWprowadzania(ListBox1);
    BitBtn2 = new QPushButton(QStringLiteral("Edytuj słownik..."), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setLayoutDirection(Qt::RightToLeft);
    BitBtn1 = new QPushButton(QStringLiteral("Wybierz"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn3 = new QPushButton(QStringLiteral("Anuluj"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    connect(BitBtn1, &QPushButton::clicked, this, &TFormSlownikWybor::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormSlownikWybor::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TFormSlownikWybor::BitBtn1Click);

    EdytorSlownika = new TFormSlownikEdycja(this);

    auto* pasek = new QHBoxLayout;
    pasek->addWidget(BitBtn2);
    pasek->addStretch();
    pasek->addWidget(BitBtn1);
    pasek->addWidget(BitBtn3);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(LabelTytul);
    uklad->addWidget(ListBox1, 1);
    uklad->addLayout(pasek);
}

bool TFormSlownikWybor::WypelnijSlownik(const QString& tytul, QStringList* slownik,
                                        const QString& wartosc, bool wieleLinii) {
    WieleLinii = wieleLinii;
    Wybrano = false;
    ListBox1->clear();
    LabelTytul->setText(tytul);
    Slownik = slownik;
    if (slownik)
        ListBox1->addItems(*slownik);
    if (wartosc.isEmpty())
        return true;
    const QStringList czesci =
        wieleLinii ? wartosc.split(QLatin1Char('\n'))
                   : wartosc.split(gSeparator.isEmpty() ? QString() : gSeparator.left(1));
    for (const QString& czesc : czesci) {
        const QString tekst = czesc.trimmed();
        // A part left empty by two separators in a row stands for no value.
        if (tekst.isEmpty())
            continue;
        QListWidgetItem* znaleziony = nullptr;
        for (int i = 0; i < ListBox1->count() && !znaleziony; ++i)
            if (ListBox1->item(i)->text().compare(tekst, Qt::CaseInsensitive) == 0)
                znaleziony = ListBox1->item(i);
        if (!znaleziony) {
            ListBox1->addItem(tekst);
            znaleziony = ListBox1->item(ListBox1->count() - 1);
        }
        znaleziony->setSelected(true);
    }
    return true;
}

QString TFormSlownikWybor::WybraneWartosci(bool wieleLinii) const {
    QString wynik;
    QStringList linie;
    for (int i = 0; i < ListBox1->count(); ++i) {
        const QListWidgetItem* pozycja = ListBox1->item(i);
        if (!pozycja->isSelected())
            continue;
        if (wieleLinii)
            linie << pozycja->text();
        else
            wynik = PolaczZSeparatorem(wynik, pozycja->text(), gSeparator + QLatin1Char(' '));
    }
    return wieleLinii ? linie.join(QLatin1Char('\n')).trimmed() : wynik;
}

void TFormSlownikWybor::BitBtn1Click() {
    Wybrano = true;
    accept();
}

void TFormSlownikWybor::BitBtn2Click() {
    const QString wybrane = WybraneWartosci(WieleLinii);
    EdytorSlownika->UstawSlownik(LabelTytul->text(), Slownik);
    WykonajDialog(*EdytorSlownika);
    if (!EdytorSlownika->ZapisanoZmiany)
        return;
    WypelnijSlownik(LabelTytul->text(), Slownik, wybrane, WieleLinii);
    gBaza->OznaczZmiany();
}
