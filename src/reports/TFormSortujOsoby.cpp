#include "reports/TFormSortujOsoby.h"

#include "model/Baza.h"
#include "model/Filtr.h"
#include "model/ModulItem.h"
#include "model/Zmienneglobalne.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString kBrakKlucza = QStringLiteral("- niezdefiniowane -");

int numerKlucza(const QComboBox* lista) {
    if (lista->currentIndex() <= 0)
        return -1;
    return lista->currentData().toInt();
}

} // namespace

std::array<QString, 2> TFormSortujOsoby::NazwyKierunkow() {
    return {QStringLiteral("Rosnąco"), QStringLiteral("Malejąco")};
}

TFormSortujOsoby::TFormSortujOsoby(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormSortujOsoby"));
    setWindowTitle(QStringLiteral("Sortowanie danych"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* uklad = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(QStringLiteral(" Kryteria sortowania "), this);
    auto* siatka = new QGridLayout(grupa);
    const char* const etykiety[] = {"Sortuj według ", "Następnie według", "Następnie według"};
    for (int i = 0; i < 3; ++i) {
        siatka->addWidget(new QLabel(QString::fromUtf8(etykiety[i]), grupa), i, 0);
        Klucze[i] = new QComboBox(grupa);
        Klucze[i]->setObjectName(QStringLiteral("ComboBoxS%1").arg(i + 1));
        Klucze[i]->setMinimumWidth(240);
        Kierunki[i] = new QComboBox(grupa);
        Kierunki[i]->setObjectName(QStringLiteral("ComboBoxS%1T").arg(i + 1));
        const auto nazwy = NazwyKierunkow();
        Kierunki[i]->addItems({nazwy[0], nazwy[1]});
        siatka->addWidget(Klucze[i], i, 1);
        siatka->addWidget(Kierunki[i], i, 2);
        connect(Klucze[i], &QComboBox::currentIndexChanged, this,
                &TFormSortujOsoby::ComboBoxS1Change);
    }
    siatka->setColumnStretch(1, 1);
    uklad->addWidget(grupa);

    auto* przyciski = new QHBoxLayout;
    BitBtn3 = new QPushButton(QStringLiteral("Resetuj"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn1 = new QPushButton(QStringLiteral("Zastosuj"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    przyciski->addWidget(BitBtn3);
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    uklad->addLayout(przyciski);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormSortujOsoby::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormSortujOsoby::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormSortujOsoby::ResetSort);

    ResetSort();
}

void TFormSortujOsoby::UstawKryteria(const KryteriaSortowania& kryteria) {
    ResetSort();
    ListaPozycji atrybuty;
    if (const KWModulItem* modul = gBaza->ZnajdzModul(gBaza->KodZbioru))
        modul->WypelnijListeAtrybutow(atrybuty, true, true, false, -1, -1, false);
    for (QComboBox* lista : Klucze) {
        const QSignalBlocker blokada(lista);
        lista->clear();
        lista->addItem(kBrakKlucza, -1);
        for (const PozycjaListy& p : atrybuty)
            lista->addItem(p.Tekst, p.Numer);
        lista->setCurrentIndex(0);
    }
    const std::array<std::pair<int, int>, 3> klucze = {
        std::pair{kryteria.Atrybut1, kryteria.Kierunek1},
        {kryteria.Atrybut2, kryteria.Kierunek2},
        {kryteria.Atrybut3, kryteria.Kierunek3}};
    for (int i = 0; i < 3; ++i) {
        const auto [atrybut, kierunek] = klucze[i];
        if (atrybut == -1)
            continue;
        const QSignalBlocker blokada(Klucze[i]);
        for (int p = 1; p < Klucze[i]->count(); ++p)
            if (Klucze[i]->itemData(p).toInt() == atrybut) {
                Klucze[i]->setCurrentIndex(p);
                break;
            }
        Kierunki[i]->setCurrentIndex(kierunek);
    }
    ComboBoxS1Change();
}

void TFormSortujOsoby::ComboBoxS1Change() {
    bool poprzednieMaja = true;
    for (int i = 0; i < 3; ++i) {
        const bool wlaczony = i == 0 || poprzednieMaja;
        if (i > 0) {
            Klucze[i]->setEnabled(wlaczony);
            Kierunki[i]->setEnabled(wlaczony);
            if (!wlaczony) {
                const QSignalBlocker blokada(Klucze[i]);
                Klucze[i]->setCurrentIndex(0);
                Kierunki[i]->setCurrentIndex(0);
            }
        }
        poprzednieMaja = wlaczony && Klucze[i]->currentIndex() > 0;
    }
}

void TFormSortujOsoby::ResetSort() {
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blokada(Klucze[i]);
        Klucze[i]->setCurrentIndex(Klucze[i]->count() > 0 ? 0 : -1);
        Kierunki[i]->setCurrentIndex(0);
        if (i > 0) {
            Klucze[i]->setEnabled(false);
            Kierunki[i]->setEnabled(false);
        }
    }
}

void TFormSortujOsoby::PobierzKryteria(KryteriaSortowania& kryteria) const {
    kryteria.Atrybut1 = numerKlucza(Klucze[0]);
    kryteria.Wlaczone = kryteria.Atrybut1 != -1;
    if (kryteria.Wlaczone)
        kryteria.Kierunek1 = Kierunki[0]->currentIndex();
    const std::array<std::pair<int*, int*>, 2> dalsze = {
        std::pair{&kryteria.Atrybut2, &kryteria.Kierunek2},
        {&kryteria.Atrybut3, &kryteria.Kierunek3}};
    for (int i = 1; i < 3; ++i) {
        const auto [atrybut, kierunek] = dalsze[i - 1];
        const int numer = Klucze[i]->isEnabled() ? numerKlucza(Klucze[i]) : -1;
        *atrybut = numer;
        if (numer != -1)
            *kierunek = Kierunki[i]->currentIndex();
    }
}

void TFormSortujOsoby::BitBtn1Click() {
    if (m_zastosuj)
        m_zastosuj();
}

void TFormSortujOsoby::BitBtn2Click() {
    reject();
}
