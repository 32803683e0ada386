#include "editing/WierszePol.h"

#include "platform/gui/Dialogi.h"
#include "reports/TFormFormularzEdycjaPolaRaportu.h"

#include <QTreeWidget>
#include <algorithm>

using namespace WierszePol;

QTreeWidgetItem* ZaznaczonyBiezacy(QTreeWidget* lista) {
    QTreeWidgetItem* wiersz = lista->currentItem();
    return wiersz && wiersz->isSelected() ? wiersz : nullptr;
}

QTreeWidgetItem* WyjmijWiersz(QTreeWidget* lista, QTreeWidgetItem* wiersz) {
    const int pozycja = lista->indexOfTopLevelItem(wiersz);
    QTreeWidgetItem* wyjety = lista->takeTopLevelItem(pozycja);
    const int zostalo = lista->topLevelItemCount();
    if (zostalo > 0)
        lista->setCurrentItem(lista->topLevelItem(std::min(pozycja, zostalo - 1)));
    return wyjety;
}

bool PrzesunBiezacyWiersz(QTreeWidget* lista, int o) {
    QTreeWidgetItem* wiersz = ZaznaczonyBiezacy(lista);
    if (!wiersz)
        return false;
    const int pozycja = lista->indexOfTopLevelItem(wiersz);
    const int cel = pozycja + o;
    if (cel < 0 || cel >= lista->topLevelItemCount())
        return false;
    lista->insertTopLevelItem(cel, lista->takeTopLevelItem(pozycja));
    lista->setCurrentItem(wiersz);
    lista->setFocus();
    return true;
}

bool EdytujWierszPola(QTreeWidget* lista, TFormFormularzEdycjaPolaRaportu& formularz) {
    QTreeWidgetItem* wiersz = ZaznaczonyBiezacy(lista);
    if (!wiersz)
        return false;
    formularz.NazwaPola = wiersz->text(kNazwa);
    formularz.SzerokoscPola = wiersz->text(kSzerokosc).toInt();
    formularz.WczytajDanePola();
    WykonajDialog(formularz);
    if (formularz.Wynik != 1)
        return false;
    wiersz->setText(kNazwa, formularz.NazwaPola);
    wiersz->setText(kSzerokosc, QString::number(formularz.SzerokoscPola));
    return true;
}
