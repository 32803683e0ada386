// The attribute list of the type editor: its rows, and adding, editing and deleting attributes.
#include "editing/ListaAtrybutowZbioru.h"
#include "editing/TEdytorObiektowForm.h"
#include "editing/TFormAtrybutEdycja.h"
#include "model/ModulItem.h"
#include "model/TypyAtrybutow.h"
#include "platform/Interakcja.h"
#include "platform/gui/Dialogi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <numeric>

namespace {

QString TakMyslnik(bool tak) {
    return tak ? QStringLiteral("T") : QStringLiteral("-");
}

QString NazwaTypu(const QString& kod) {
    return gTypyAtrybutow.Wiersz(gTypyAtrybutow.IndeksTypu(kod)).Nazwa;
}

} // namespace

void TEdytorObiektowForm::WierszAtrybutu(QTreeWidgetItem* wiersz, const TOpisAtr& opis, bool nowy) {
    if (!nowy)
        for (int k = 0; k < wiersz->columnCount(); ++k)
            wiersz->setText(k, QString());
    wiersz->setIcon(0, opis.Common ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
    wiersz->setToolTip(0, opis.Common ? QStringLiteral("Atrybut wbudowany") : QString());
    wiersz->setText(1, opis.NazwaZGrupa());
    wiersz->setText(2, NazwaTypu(opis.Type));
    wiersz->setText(3, QString::number(opis.Width));
    wiersz->setText(4, opis.Align);
    wiersz->setText(5, TakMyslnik(opis.OnList));
    wiersz->setText(6, TakMyslnik(opis.Lookup));
    wiersz->setText(7, TakMyslnik(opis.Dictionary));
    wiersz->setText(8, TakMyslnik(opis.CzyZlozony()));
    wiersz->setTextAlignment(2, Qt::AlignCenter);
    wiersz->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    for (int k = 4; k <= 8; ++k)
        wiersz->setTextAlignment(k, Qt::AlignCenter);
    ListaAtrybutowZbioru::UstawAtrybut(wiersz, const_cast<TOpisAtr*>(&opis));
}

void TEdytorObiektowForm::PokazDefinicje() {
    if (!KopiaZbioru)
        return;
    m_wypelnianie = true;
    ListViewAtrybuty->clear();
    for (TOpisAtr* opis : KopiaZbioru->Atrybuty) {
        auto* wiersz = new QTreeWidgetItem;
        WierszAtrybutu(wiersz, *opis, true);
        ListViewAtrybuty->addTopLevelItem(wiersz);
    }
    AdvEditNazwa->setText(KopiaZbioru->Name);
    AdvEditNazwaSingle->setText(KopiaZbioru->NameSingle);
    AdvEditKod->setText(KopiaZbioru->Code);
    AdvComboBoxPoliczalnosc->setCurrentIndex(KopiaZbioru->Countable);
    AdvComboBoxOcenialnosc->setCurrentIndex(KopiaZbioru->Markable);
    AdvComboBoxWycena->setCurrentIndex(KopiaZbioru->Value);
    AdvComboBoxNabycie->setCurrentIndex(KopiaZbioru->Buy);
    AdvComboBoxSprzedaz->setCurrentIndex(KopiaZbioru->Sell);
    m_wypelnianie = false;
    AdvEditNazwa->setFocus();
}

void TEdytorObiektowForm::AdvComboBoxPoliczalnoscChange(QComboBox* lista) {
    if (!KopiaZbioru || m_wypelnianie)
        return;
    const bool wlacz = lista->currentIndex() > 0;
    if (lista == AdvComboBoxPoliczalnosc)
        KopiaZbioru->UstawGrupeAtrybutow(wlacz, 1);
    else if (lista == AdvComboBoxWycena)
        KopiaZbioru->UstawGrupeAtrybutow(wlacz, 2);
    else if (lista == AdvComboBoxNabycie)
        KopiaZbioru->UstawGrupeAtrybutow(wlacz, 3);
    else if (lista == AdvComboBoxSprzedaz)
        KopiaZbioru->UstawGrupeAtrybutow(wlacz, 4);
    PrzepiszPola();
    PokazDefinicje();
    Zmiany = true;
    UstawPrzyciski();
}

void TEdytorObiektowForm::AdvEditNazwaChange() {
    if (m_wypelnianie)
        return;
    Zmiany = true;
    UstawPrzyciski();
}

void TEdytorObiektowForm::UstawPrzyciski() {
    const QList<QTreeWidgetItem*> zaznaczone = ListViewAtrybuty->selectedItems();
    bool usuwalne = false;
    for (const QTreeWidgetItem* wiersz : zaznaczone)
        if (const TOpisAtr* opis = ListaAtrybutowZbioru::Atrybut(wiersz); opis && !opis->Common)
            usuwalne = true;
    const bool wybrany = KopiaZbioru && PanelDaneModulu->isVisibleTo(this);
    SpeedButtonUsunAtr->setEnabled(wybrany && usuwalne);
    SpeedButtonDodajAtr->setEnabled(wybrany);
    SpeedButtonEdytujAtr->setEnabled(wybrany && zaznaczone.size() == 1);
    SpeedButtonSaveAtrybuty->setEnabled(Zmiany);
    UstawPrzyciskiPrzesuwania();
}

void TEdytorObiektowForm::PrzebudujKopie() {
    if (!KopiaZbioru)
        return;
    // Every row points at a definition of the copy; the copy's definitions without a row (none
    // normally) keep their place at the end.
    std::vector<int> kolejnosc;
    std::vector<bool> uzyty(static_cast<size_t>(KopiaZbioru->LiczbaAtrybutow()), false);
    for (const QTreeWidgetItem* wiersz : ListViewAtrybuty->Wiersze()) {
        const int i = KopiaZbioru->Atrybuty.Indeks(ListaAtrybutowZbioru::Atrybut(wiersz));
        if (i >= 0 && !uzyty[static_cast<size_t>(i)]) {
            uzyty[static_cast<size_t>(i)] = true;
            kolejnosc.push_back(i);
        }
    }
    for (int i = 0; i < KopiaZbioru->LiczbaAtrybutow(); ++i)
        if (!uzyty[static_cast<size_t>(i)])
            kolejnosc.push_back(i);
    KopiaZbioru->Atrybuty.UlozWedlug(kolejnosc);
}

bool TEdytorObiektowForm::EdytujAtrybut(const TOpisAtr& opis) {
    FormAtrybut->UstawAtrybut(opis, KopiaZbioru.get());
    QStringList grupy;
    KopiaZbioru->ListaGrupAtrybutow(grupy);
    FormAtrybut->AdvComboBoxGrupa->clear();
    FormAtrybut->AdvComboBoxGrupa->addItems(grupy);
    WykonajDialog(*FormAtrybut);
    return FormAtrybut->Zaakceptowano && FormAtrybut->EdytowanyAtrybut;
}

void TEdytorObiektowForm::ZaznaczWiersz(QTreeWidgetItem* wiersz) {
    ListViewAtrybuty->clearSelection();
    if (!wiersz)
        return;
    wiersz->setSelected(true);
    ListViewAtrybuty->setCurrentItem(wiersz);
    ListViewAtrybuty->scrollToItem(wiersz);
}

void TEdytorObiektowForm::SpeedButtonDodajAtrClick() {
    if (!KopiaZbioru)
        return;
    const TOpisAtr domyslny;
    if (!EdytujAtrybut(domyslny))
        return;
    auto nowy = std::make_unique<TOpisAtr>();
    nowy->Kopiuj(*FormAtrybut->EdytowanyAtrybut);
    // A last number behind the numbers in use (a hand-edited file) must not give one twice.
    do
        nowy->ID = KopiaZbioru->NastepnyNumerAtrybutu();
    while (KopiaZbioru->ZnajdzAtrybut(nowy->ID));
    TOpisAtr* opis = KopiaZbioru->Atrybuty.Dodaj(std::move(nowy));

    const QList<QTreeWidgetItem*> zaznaczone = ListViewAtrybuty->selectedItems();
    int pozycja = ListViewAtrybuty->topLevelItemCount();
    if (!zaznaczone.isEmpty())
        pozycja = ListViewAtrybuty->indexOfTopLevelItem(zaznaczone.constLast()) + 1;
    auto* wiersz = new QTreeWidgetItem;
    WierszAtrybutu(wiersz, *opis, true);
    ListViewAtrybuty->insertTopLevelItem(pozycja, wiersz);
    ZaznaczWiersz(wiersz);
    Zmiany = true;
    UstawPrzyciski();
    PrzebudujKopie();
}

void TEdytorObiektowForm::SpeedButtonEdytujAtrClick() {
    const QList<QTreeWidgetItem*> zaznaczone = ListViewAtrybuty->selectedItems();
    if (!KopiaZbioru || zaznaczone.size() != 1)
        return;
    QTreeWidgetItem* wiersz = zaznaczone.constFirst();
    TOpisAtr* opis = ListaAtrybutowZbioru::Atrybut(wiersz);
    if (!opis || !EdytujAtrybut(*opis))
        return;
    opis->Kopiuj(*FormAtrybut->EdytowanyAtrybut);
    WierszAtrybutu(wiersz, *opis, false);
    Zmiany = true;
    UstawPrzyciski();
}

void TEdytorObiektowForm::SpeedButtonUsunAtrClick() {
    if (!KopiaZbioru)
        return;
    QList<QTreeWidgetItem*> wiersze;
    QStringList nazwy;
    for (QTreeWidgetItem* wiersz : ListViewAtrybuty->Wiersze()) {
        const TOpisAtr* opis = ListaAtrybutowZbioru::Atrybut(wiersz);
        if (wiersz->isSelected() && opis && !opis->Common) {
            wiersze << wiersz;
            nazwy << opis->NazwaZGrupa();
        }
    }
    if (wiersze.isEmpty())
        return;
    if (interakcja().PytanieTakNieAnuluj(QStringLiteral("Uwaga"),
                                         QStringLiteral("Czy chcesz usunąć atrybuty: ") +
                                             nazwy.join(QStringLiteral(", ")) + QLatin1Char('?')) !=
        OdpowiedzTNA::Tak)
        return;
    QTreeWidgetItem* sasiad = nullptr;
    for (QTreeWidgetItem* wiersz : wiersze) {
        const int i = ListViewAtrybuty->indexOfTopLevelItem(wiersz);
        QTreeWidgetItem* ponizej = ListViewAtrybuty->topLevelItem(i + 1);
        sasiad = ponizej ? ponizej : ListViewAtrybuty->topLevelItem(i - 1);
        TOpisAtr* opis = ListaAtrybutowZbioru::Atrybut(wiersz);
        opis->DoUsuniecia = true;
        KopiaZbioru->UsunOdwolaniaZlozone(opis->ID);
        if (sasiad && wiersze.contains(sasiad))
            sasiad = nullptr;
        delete wiersz;
    }
    KopiaZbioru->UsunOznaczoneAtrybuty();
    // Composite parts cleared above show in their rows.
    for (QTreeWidgetItem* wiersz : ListViewAtrybuty->Wiersze())
        if (const TOpisAtr* opis = ListaAtrybutowZbioru::Atrybut(wiersz))
            WierszAtrybutu(wiersz, *opis, false);
    Zmiany = true;
    ZaznaczWiersz(sasiad);
    UstawPrzyciski();
}
