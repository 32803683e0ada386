#include "platform/gui/ObrazyPomniejszone.h"

#include <QImageReader>
#include <QPainter>

QImage CzytajPomniejszony(const QString& zrodlo, const std::function<QSize(QSize)>& rozmiar) {
    QImageReader czytnik(zrodlo);
    czytnik.setAutoTransform(true);
    QSize wymiary = czytnik.size();
    if (!wymiary.isValid()) {
        // A format that learns its size only while decoding.
        const QImage obraz = czytnik.read();
        const QSize cel = obraz.isNull() ? QSize() : rozmiar(obraz.size());
        if (cel.isEmpty())
            return {};
        return obraz.scaled(cel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The scaled size is that of the stored picture, before the EXIF rotation; the limits apply
    // to the picture as it is shown.
    const bool obrocony =
        czytnik.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (obrocony)
        wymiary.transpose();
    const QSize cel = wymiary.isEmpty() ? QSize() : rozmiar(wymiary);
    if (cel.isEmpty())
        return {};
    czytnik.setScaledSize(obrocony ? cel.transposed() : cel);
    QImage obraz = czytnik.read();
    if (!obraz.isNull() && obraz.size() != cel)
        obraz = obraz.scaled(cel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return obraz;
}

QImage BezPrzezroczystosci(const QImage& obraz) {
    if (!obraz.hasAlphaChannel())
        return obraz.convertToFormat(QImage::Format_RGB32);
    QImage wynik(obraz.size(), QImage::Format_RGB32);
    wynik.fill(Qt::white);
    QPainter p(&wynik);
    p.drawImage(0, 0, obraz);
    return wynik;
}
