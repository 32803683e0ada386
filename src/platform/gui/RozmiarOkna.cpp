#include "platform/gui/RozmiarOkna.h"

#include <QScreen>
#include <QWidget>

QSize DopasujDoEkranu(QWidget& okno, QSize minimum) {
    const QScreen* ekran = okno.screen();
    if (!ekran)
        return {};
    const QRect obszar = ekran->availableGeometry();
    // A window not yet mapped has no frame: a title bar and borders of this size are assumed.
    const QSize ramka = okno.isVisible() && okno.frameGeometry().size() != okno.size()
                            ? okno.frameGeometry().size() - okno.size()
                            : QSize(8, 32);
    const QSize dostepne = (obszar.size() - ramka).expandedTo(QSize(1, 1));
    okno.setMinimumSize(minimum.boundedTo(dostepne));
    return dostepne;
}
