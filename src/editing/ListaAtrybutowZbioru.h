#pragma once

#include <QTreeWidget>

class TOpisAtr;

// The attribute rows of the type editor. Rows are moved by dragging them within the list: the
// selected rows go before the row they are dropped on (never onto a selected one) or to the end
// below the last row; rows are never nested.
class ListaAtrybutowZbioru : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListaAtrybutowZbioru(QWidget* rodzic = nullptr);

    static TOpisAtr* Atrybut(const QTreeWidgetItem* wiersz);
    static void UstawAtrybut(QTreeWidgetItem* wiersz, TOpisAtr* opis);
    // Rows in list order.
    QList<QTreeWidgetItem*> Wiersze() const;
    QList<int> ZaznaczoneWiersze() const;

    // Moves the selected rows before row `cel` (-1: to the end) and marks them with "+"; false
    // when nothing moved.
    bool UpuscZaznaczone(int cel);

signals:
    void Przesunieto();

protected:
    void dragMoveEvent(QDragMoveEvent* zdarzenie) override;
    void dropEvent(QDropEvent* zdarzenie) override;

private:
    int wierszPod(const QPoint& punkt) const;
};
