/*
 * Takes the current row out and puts the same item back at its new index.
 */
#include "editing/PrzesuwanieWierszy.h"

#include <QTreeWidget>

bool PrzesunBiezacyWiersz(QTreeWidget* lista, int o) {
    QTreeWidgetItem* wiersz = lista->currentItem();
    if (!wiersz || !wiersz->isSelected())
        return false;
    const int pozycja = lista->indexOfTopLevelItem(wiersz);
    const int cel = pozycja + o;
    if (cel < 0 || cel >= lista->topLevelItemCount())
        return false;
    // cel holds after the removal: moving A by 1 turns A, B, C into B, A, C.
    lista->insertTopLevelItem(cel, lista->takeTopLevelItem(pozycja));
    lista->setCurrentItem(wiersz);
    lista->setFocus();
    return true;
}
