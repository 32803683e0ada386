#include "platform/gui/StylNaglowka.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

void UstawStylNaglowka(QAbstractItemView* widok) {
    if (!widok)
        return;
    QHeaderView* naglowek = nullptr;
    if (auto* drzewo = qobject_cast<QTreeView*>(widok))
        naglowek = drzewo->header();
    else if (auto* tabela = qobject_cast<QTableView*>(widok))
        naglowek = tabela->horizontalHeader();
    if (naglowek)
        naglowek->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    widok->resize(widok->width() + 1, widok->height());
}
