#include "editing/DelegatZdjec.h"

#include "editing/Malowanie.h"
#include "editing/Miniaturyunit.h"
#include "editing/TFormDMonety.h"
#include "model/Multimedia.h"

#include <QPainter>

namespace {
// The list's background, as the editor's input colour (0x00BBGGRR).
constexpr int kKolorTla = 0x00E1FFFF;
} // namespace

DelegatZdjec::DelegatZdjec(const TFormDMonety* edytor, QObject* rodzic)
    : QStyledItemDelegate(rodzic), m_edytor(edytor) {}

QSize DelegatZdjec::sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const {
    const QVariant rozmiar = indeks.data(Qt::SizeHintRole);
    return rozmiar.isValid() ? rozmiar.toSize() : QStyledItemDelegate::sizeHint(opcje, indeks);
}

void DelegatZdjec::paint(QPainter* p, const QStyleOptionViewItem& opcje,
                         const QModelIndex& indeks) const {
    const int pozycja = indeks.data(Qt::UserRole).toInt() - 1;
    if (pozycja < 0 || pozycja >= static_cast<int>(m_edytor->KopiaZdjec.size()))
        return;
    const QString sciezka =
        PelnaSciezkaPliku(m_edytor->KopiaZdjec[static_cast<size_t>(pozycja)], true);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    RysujMiniature(*p, opcje.rect, 16, true, MiniaturyUnit::PlikMiniatury(sciezka), kKolorTla,
                   false, WyrownaniePionowe::Gora, true, true, false);
    if (opcje.state & QStyle::State_Selected)
        RysujRamke(*p, opcje.rect, 0x808080, -2, 0xB2B2B2, 1, 5, -1);
    p->restore();
}
