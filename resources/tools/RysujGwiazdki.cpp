// Draws the rating stars of the entry editor: IMG/on.png (a gold star) and IMG/off.png (a grey
// outline of one), 20 × 20 pixels with their "@2x" twins, each drawn anew at its size so that
// the outline stays one device pixel wide and sharp. Built and run by generuj-zasoby; the
// pictures are committed, so the program's build never needs this tool.
//
//   RysujGwiazdki <folder IMG>

#include "Rysowanie.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>

namespace {

// A five-pointed star in a square of side `bok`, its top point up, with a little room around it.
QPainterPath Gwiazda(double bok) {
    const QPointF srodek(bok / 2.0, bok / 2.0 + bok * 0.04);
    const double zewnetrzny = bok * 0.47;
    const double wewnetrzny = zewnetrzny * 0.45;
    QPainterPath sciezka;
    for (int i = 0; i < 10; ++i) {
        const double promien = i % 2 == 0 ? zewnetrzny : wewnetrzny;
        const double kat = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF punkt = srodek + QPointF(promien * std::cos(kat), promien * std::sin(kat));
        if (i == 0)
            sciezka.moveTo(punkt);
        else
            sciezka.lineTo(punkt);
    }
    sciezka.closeSubpath();
    return sciezka;
}

QImage Rysuj(int bok, bool pelna) {
    QImage obraz = NowyObraz(QSize(bok, bok));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const double skala = bok / 20.0;
    const QPainterPath gwiazda = Gwiazda(bok);
    if (pelna) {
        QLinearGradient wypelnienie(0, 0, 0, bok);
        wypelnienie.setColorAt(0.0, QColor(255, 226, 110));
        wypelnienie.setColorAt(0.55, QColor(246, 184, 28));
        wypelnienie.setColorAt(1.0, QColor(214, 140, 10));
        p.fillPath(gwiazda, wypelnienie);
        p.setPen(QPen(QColor(170, 104, 0), skala, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(gwiazda);
        // A small gleam on the upper left arm.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(QPointF(bok * 0.42, bok * 0.38), bok * 0.07, bok * 0.05);
    } else {
        p.fillPath(gwiazda, QColor(255, 255, 255, 150));
        p.setPen(QPen(QColor(150, 150, 150), skala, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(gwiazda);
    }
    return obraz;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication aplikacja(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "użycie: %s <folder IMG>\n", argv[0]);
        return 2;
    }
    const QString folder = FolderWyjsciowy(argv[1]);
    bool ok = true;
    for (const bool pelna : {true, false})
        ok = ZapiszDwieSkale(folder + (pelna ? QStringLiteral("on") : QStringLiteral("off")),
                             [pelna](int skala) { return Rysuj(20 * skala, pelna); }) &&
             ok;
    return ok ? 0 : 1;
}
