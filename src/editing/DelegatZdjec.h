#pragma once

#include <QStyledItemDelegate>

class TFormDMonety;

// Paints the tiles of the editor's photo list: each item's photo, found through the item's index
// in the editor's working copy, drawn from its cached thumbnail, and a rounded grey outline
// around the selected one.
class DelegatZdjec : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegatZdjec(const TFormDMonety* edytor, QObject* rodzic);

    void paint(QPainter* p, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;

private:
    const TFormDMonety* m_edytor;
};
