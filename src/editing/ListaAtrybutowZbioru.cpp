#include "editing/ListaAtrybutowZbioru.h"

#include "model/RegulyEdytoraZbiorow.h"

#include <QDragMoveEvent>
#include <QDropEvent>

namespace {
constexpr int kRolaAtrybutu = Qt::UserRole + 1;
}

ListaAtrybutowZbioru::ListaAtrybutowZbioru(QWidget* rodzic) : QTreeWidget(rodzic) {
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
}

TOpisAtr* ListaAtrybutowZbioru::Atrybut(const QTreeWidgetItem* wiersz) {
    return wiersz ? static_cast<TOpisAtr*>(wiersz->data(0, kRolaAtrybutu).value<void*>()) : nullptr;
}

void ListaAtrybutowZbioru::UstawAtrybut(QTreeWidgetItem* wiersz, TOpisAtr* opis) {
    wiersz->setData(0, kRolaAtrybutu, QVariant::fromValue(static_cast<void*>(opis)));
}

QList<QTreeWidgetItem*> ListaAtrybutowZbioru::Wiersze() const {
    QList<QTreeWidgetItem*> wynik;
    for (int i = 0; i < topLevelItemCount(); ++i)
        wynik << topLevelItem(i);
    return wynik;
}

QList<int> ListaAtrybutowZbioru::ZaznaczoneWiersze() const {
    QList<int> wynik;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isSelected())
            wynik << i;
    return wynik;
}

bool ListaAtrybutowZbioru::UpuscZaznaczone(int cel) {
    const QList<int> zaznaczone = ZaznaczoneWiersze();
    const int liczba = topLevelItemCount();
    if (zaznaczone.isEmpty() || (cel >= 0 && cel < liczba && topLevelItem(cel)->isSelected()))
        return false;
    const std::vector<int> kolejnosc = KolejnoscPoUpuszczeniu(liczba, zaznaczone, cel);
    QList<QTreeWidgetItem*> wiersze;
    while (topLevelItemCount() > 0)
        wiersze << takeTopLevelItem(0);
    for (int stary : kolejnosc)
        addTopLevelItem(wiersze.at(stary));
    for (int i : zaznaczone) {
        wiersze.at(i)->setText(0, QStringLiteral("+"));
        wiersze.at(i)->setSelected(true);
    }
    emit Przesunieto();
    return true;
}

int ListaAtrybutowZbioru::wierszPod(const QPoint& punkt) const {
    const QTreeWidgetItem* wiersz = itemAt(punkt);
    return wiersz ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(wiersz)) : -1;
}

void ListaAtrybutowZbioru::dragMoveEvent(QDragMoveEvent* zdarzenie) {
    if (zdarzenie->source() != this) {
        zdarzenie->ignore();
        return;
    }
    const int cel = wierszPod(zdarzenie->position().toPoint());
    if (cel >= 0 && topLevelItem(cel)->isSelected()) {
        zdarzenie->ignore();
        return;
    }
    if (cel >= 0)
        scrollToItem(topLevelItem(cel));
    zdarzenie->acceptProposedAction();
}

void ListaAtrybutowZbioru::dropEvent(QDropEvent* zdarzenie) {
    // Qt's own move would nest a row under the one it is dropped on; the rows are placed here.
    if (zdarzenie->source() != this) {
        zdarzenie->ignore();
        return;
    }
    UpuscZaznaczone(wierszPod(zdarzenie->position().toPoint()));
    zdarzenie->setDropAction(Qt::CopyAction); // keeps the view from removing the dragged rows
    zdarzenie->accept();
}
