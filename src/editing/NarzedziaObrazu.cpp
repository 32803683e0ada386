#include "editing/NarzedziaObrazu.h"

#include "platform/PlikAtomowy.h"
#include "platform/gui/ObrazyPomniejszone.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

namespace {

// A fixed quality: the same picture always gives the same file.
constexpr int kJakoscJpeg = 75;

// Qt refuses pictures over 128 MB decoded, which an A4 page scanned at 600 dpi (35 megapixels,
// 139 MB) already is: the scan would be lost. Two gigabytes take any page a scanner makes.
constexpr int kLimitPamieciMB = 2048;

// Encoded in memory first, so that a failed encoding never touches the target.
bool ZapiszJpeg(const QImage& obraz, const QString& cel) {
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    QImageWriter pisarz(&bufor, "jpeg");
    pisarz.setQuality(kJakoscJpeg);
    if (!pisarz.write(BezPrzezroczystosci(obraz)))
        return false;
    return ZapiszPlikAtomowo(cel, bufor.data());
}

} // namespace

QImage CzytajObraz(const QString& zrodlo) {
    if (QImageReader::allocationLimit() < kLimitPamieciMB)
        QImageReader::setAllocationLimit(kLimitPamieciMB);
    QImageReader czytnik(zrodlo);
    czytnik.setAutoTransform(true);
    return czytnik.read();
}

bool PrzeksztalcObraz(const QString& zrodlo, int kod, const QString& cel, int& szerokosc,
                      int& wysokosc) {
    szerokosc = 0;
    wysokosc = 0;
    QImage obraz = CzytajObraz(zrodlo);
    if (obraz.isNull() || obraz.width() == 0 || obraz.height() == 0)
        return false;
    switch (kod) {
    case WPrawo90:
        obraz = obraz.transformed(QTransform().rotate(90));
        break;
    case WLewo90:
        obraz = obraz.transformed(QTransform().rotate(270));
        break;
    case Obrot180:
        obraz = obraz.transformed(QTransform().rotate(180));
        break;
    case PrzerzutPoziomy:
        obraz = obraz.mirrored(true, false);
        break;
    case PrzerzutPionowy:
        obraz = obraz.mirrored(false, true);
        break;
    default:
        break;
    }
    if (!ZapiszJpeg(obraz, cel))
        return false;
    szerokosc = obraz.width();
    wysokosc = obraz.height();
    return true;
}

bool ZapiszObrazZRamka(const QString& zrodlo, const QString& cel) {
    const QImage obraz = CzytajObraz(zrodlo);
    if (obraz.isNull())
        return false;
    const int w = obraz.width();
    const int h = obraz.height();
    QImage plotno(w, h, QImage::Format_ARGB32_Premultiplied);
    plotno.fill(Qt::transparent);
    {
        QPainter p(&plotno);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, w - 1, h - 1), obraz);
        // On the centres of the outermost pixels: a crisp line one pixel wide.
        p.setPen(QPen(QColor(141, 71, 71), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    }
    return ZapiszJpeg(plotno, cel);
}
