// What the drawing tools share: the folder they write into, a transparent canvas, a colour at
// another opacity, and writing a picture alone or as the 1× and 2× pair.
#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <cstdio>
#include <functional>

// The folder named on the command line, made when missing, with the closing slash.
inline QString FolderWyjsciowy(const char* argument) {
    const QString folder = QDir(QString::fromLocal8Bit(argument)).absolutePath();
    QDir().mkpath(folder);
    return folder + u'/';
}

inline QImage NowyObraz(QSize rozmiar) {
    QImage obraz(rozmiar, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    return obraz;
}

inline QColor ZAlfa(QColor c, qreal alfa) {
    c.setAlphaF(alfa);
    return c;
}

// The format follows the name's extension; `jakosc` -1 is the writer's default.
inline bool Zapisz(const QImage& obraz, const QString& sciezka, int jakosc = -1) {
    QImageWriter pisarz(sciezka);
    pisarz.setQuality(jakosc);
    if (sciezka.endsWith(QLatin1String(".jpg")))
        pisarz.setOptimizedWrite(true);
    if (!pisarz.write(obraz)) {
        std::fprintf(stderr, "Nie zapisano %s: %s\n", qPrintable(sciezka),
                     qPrintable(pisarz.errorString()));
        return false;
    }
    return true;
}

// "<nazwa>.png" and its "@2x" twin, each drawn anew at its scale rather than enlarged; Qt picks
// the twin by itself on a 200 % screen.
inline bool ZapiszDwieSkale(const QString& nazwa, const std::function<QImage(int skala)>& rysuj) {
    const bool ok = Zapisz(rysuj(1), nazwa + QStringLiteral(".png"));
    return Zapisz(rysuj(2), nazwa + QStringLiteral("@2x.png")) && ok;
}
