/*
 * Turns an item of the photo list into a drawn tile: the number stored in the item selects an
 * entry of the editor's KopiaZdjec, whose path leads to the thumbnail. Nothing is kept between
 * paints, so each paint follows the editor's current list.
 */
#include "editing/DelegatZdjec.h"

#include "editing/KontrolkiWartosci.h"
#include "editing/Malowanie.h"
#include "editing/Miniaturyunit.h"
#include "editing/TFormDMonety.h"
#include "model/Multimedia.h"
#include "platform/gui/InterakcjaQt.h"

#include <QPainter>

DelegatZdjec::DelegatZdjec(const TFormDMonety* edytor, QObject* rodzic)
    : QStyledItemDelegate(rodzic), m_edytor(edytor) {}

QSize DelegatZdjec::sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const {
    const QVariant rozmiar = indeks.data(Qt::SizeHintRole);
    return rozmiar.isValid() ? rozmiar.toSize() : QStyledItemDelegate::sizeHint(opcje, indeks);
}

void DelegatZdjec::paint(QPainter* p, const QStyleOptionViewItem& opcje,
                         const QModelIndex& indeks) const {
    // The stored number counts from 1. An item without one yields 0, so position -1, and is left
    // unpainted, as is one past the end of the copy.
    const int pozycja = indeks.data(Qt::UserRole).toInt() - 1;
    if (pozycja < 0 || pozycja >= static_cast<int>(m_edytor->KopiaZdjec.size()))
        return;
    const QString sciezka =
        PelnaSciezkaPliku(m_edytor->KopiaZdjec[static_cast<size_t>(pozycja)], true);
    // The view paints other items with this painter, so the hints set here must not outlast the
    // tile.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    // The tile's background is the list's, the editor's input colour.
    RysujMiniature(*p, opcje.rect, 16, true, MiniaturyUnit::PlikMiniatury(sciezka),
                   KolorProgramu(KontrolkiWartosci::KolorWprowadzania()), false,
                   WyrownaniePionowe::Gora, true, true, false);
    if (opcje.state & QStyle::State_Selected)
        RysujRamke(*p, opcje.rect, 0x808080, -2, 0xB2B2B2, 1, 5, -1);
    p->restore();
}
