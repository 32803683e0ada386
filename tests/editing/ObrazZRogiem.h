#pragma once

#include <QColor>
#include <QImage>

// A 640 × 480 blue picture with a red square in its top left corner: where the corner went
// shows how a picture was turned or mirrored.
inline QImage ObrazZRogiem() {
    QImage obraz(640, 480, QImage::Format_RGB32);
    obraz.fill(QColor(60, 90, 200));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            obraz.setPixel(x, y, qRgb(230, 20, 20));
    return obraz;
}
