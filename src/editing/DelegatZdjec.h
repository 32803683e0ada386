#pragma once

#include <QCache>
#include <QImage>
#include <QStyledItemDelegate>

class TFormDMonety;

// Paints the tiles of the editor's photo list: each item's photo, found through the item's index
// in the editor's working copy, fitted into the tile, and a rounded grey outline around the
// selected one.
class DelegatZdjec : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegatZdjec(const TFormDMonety* edytor, QObject* rodzic);

    void paint(QPainter* p, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;

private:
    // The photo scaled for a tile, decoded once per file, size and change time: a repaint (a
    // click, the mouse passing over) must not decode the photo again.
    QImage obrazKafelka(const QString& sciezka, const QSize& pole) const;

    const TFormDMonety* m_edytor;
    mutable QCache<QString, QImage> m_obrazy;
};
