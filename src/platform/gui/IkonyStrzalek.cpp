/*
 * Loads an arrow picture from the program folder and falls back to a painted 12 by 12 triangle
 * when the folder is empty or the file is absent or unreadable.
 */
#include "platform/gui/IkonyStrzalek.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace {
QIcon NarysowanaStrzalka(bool wGore) {
    QPixmap obraz(12, 12);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0x50, 0x50));
    // y grows downwards, so the tip at 3.5 points up.
    const QPolygonF trojkat = wGore ? QPolygonF{{2.0, 8.5}, {10.0, 8.5}, {6.0, 3.5}}
                                    : QPolygonF{{2.0, 3.5}, {10.0, 3.5}, {6.0, 8.5}};
    p.drawPolygon(trojkat);
    return QIcon(obraz);
}
} // namespace

QIcon IkonaStrzalki(const QString& folder, const QString& plik, bool wGore) {
    const QString sciezka = folder + QStringLiteral("IMG/") + plik;
    if (!folder.isEmpty() && QFileInfo(sciezka).isFile()) {
        const QIcon ikona(sciezka);
        // An icon without sizes means the file could not be read as a picture.
        if (!ikona.availableSizes().isEmpty())
            return ikona;
    }
    return NarysowanaStrzalka(wGore);
}
