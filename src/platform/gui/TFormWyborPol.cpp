#include "platform/gui/TFormWyborPol.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kNumerPola = Qt::UserRole;

// Rows of a selection change, top to bottom: a range chosen with Shift joins in list order.
QList<int> wiersze(const QItemSelection& zakresy) {
    QList<int> wynik;
    for (const QModelIndex& indeks : zakresy.indexes())
        if (!wynik.contains(indeks.row()))
            wynik << indeks.row();
    std::sort(wynik.begin(), wynik.end());
    return wynik;
}
} // namespace

TFormWyborPol::TFormWyborPol(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormWyborPol"));
    setWindowTitle(QStringLiteral("Wybór pól"));
    resize(362, 408);

    LabelTytul = new QLabel(this);
    LabelTytul->setObjectName(QStringLiteral("LabelTytul"));
    LabelTytul->setTextFormat(Qt::PlainText);
    LabelTytul->setWordWrap(true);
    QFont czcionkaTytulu(QStringLiteral("Tahoma"));
    czcionkaTytulu.setPixelSize(16);
    LabelTytul->setFont(czcionkaTytulu);

    ListViewAtr = new QTableWidget(0, 1, this);
    ListViewAtr->setObjectName(QStringLiteral("ListViewAtr"));
    ListViewAtr->setHorizontalHeaderLabels({QStringLiteral("Nazwy atrybutów")});
    ListViewAtr->horizontalHeader()->setStretchLastSection(true);
    ListViewAtr->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListViewAtr->verticalHeader()->hide();
    ListViewAtr->setShowGrid(true);
    ListViewAtr->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewAtr->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewAtr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette paleta = ListViewAtr->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::ToolTipBase));
    paleta.setColor(QPalette::Text, paleta.color(QPalette::ToolTipText));
    ListViewAtr->setPalette(paleta);
    connect(ListViewAtr->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormWyborPol::ListViewAtrSelectItem);

    LabelKolejnosc = new QLabel(
        QStringLiteral("Atrybuty są wybierane zgodnie z kolejnością zaznaczania."), this);
    LabelKolejnosc->setObjectName(QStringLiteral("LabelKolejnosc"));
    LabelKolejnosc->setWordWrap(true);
    LabelGrupowanie =
        new QLabel(QStringLiteral("Podczas grupowania można wybrać maksymalnie 2 atrybuty."), this);
    LabelGrupowanie->setObjectName(QStringLiteral("LabelGrupowanie"));
    LabelGrupowanie->setWordWrap(true);

    BitBtn2 = new QPushButton(QStringLiteral("Wybierz pola"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    BitBtn3 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn2);
    przyciski->addWidget(BitBtn3);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(LabelTytul);
    uklad->addWidget(ListViewAtr, 1);
    uklad->addWidget(LabelKolejnosc);
    uklad->addWidget(LabelGrupowanie);
    uklad->addLayout(przyciski);
}

void TFormWyborPol::DodajPole(int numer, const QString& nazwa) {
    if (numer == -100) {
        ListViewAtr->setRowCount(0);
        WybranePola.clear();
        return;
    }
    const int wiersz = ListViewAtr->rowCount();
    ListViewAtr->insertRow(wiersz);
    auto* pozycja = new QTableWidgetItem(nazwa);
    pozycja->setData(kNumerPola, numer);
    ListViewAtr->setItem(wiersz, 0, pozycja);
}

void TFormWyborPol::UstawTytul(const QString& tytul) {
    Tytul = tytul;
    LabelGrupowanie->hide();
}

void TFormWyborPol::showEvent(QShowEvent* zdarzenie) {
    LabelTytul->setText(Tytul);
    QDialog::showEvent(zdarzenie);
}

void TFormWyborPol::ListViewAtrSelectItem(const QItemSelection& zaznaczone,
                                          const QItemSelection& odznaczone) {
    for (int wiersz : wiersze(odznaczone))
        if (const QTableWidgetItem* pozycja = ListViewAtr->item(wiersz, 0))
            WybranePola.removeAll(QString::number(pozycja->data(kNumerPola).toInt()));
    for (int wiersz : wiersze(zaznaczone))
        if (const QTableWidgetItem* pozycja = ListViewAtr->item(wiersz, 0)) {
            const QString numer = QString::number(pozycja->data(kNumerPola).toInt());
            if (!WybranePola.contains(numer))
                WybranePola << numer;
        }
}
