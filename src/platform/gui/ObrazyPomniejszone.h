#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

// A picture decoded straight at a smaller size: the JPEG decoder then skips most of the work
// instead of decoding millions of pixels that are thrown away. `rozmiar` gives the size wanted
// from the size the picture shows at (upright, after its EXIF rotation); an empty size, or a file
// that is no picture, gives a null image.
QImage CzytajPomniejszony(const QString& zrodlo, const std::function<QSize(QSize)>& rozmiar);

// Transparent parts laid on white, as they would show on a fresh white bitmap, instead of
// turning black in a format without transparency (BMP, JPEG).
QImage BezPrzezroczystosci(const QImage& obraz);
