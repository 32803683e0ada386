// Draws the pictures of the program folder: the main window's background (IMG/tlo.png and its
// double-size twin) and the photos of the two sample databases. Everything is painted from
// shapes, so the background is drawn anew at each scale instead of being enlarged, and the
// "photos" are illustrations of our own. Built and run by generuj-zasoby; the pictures are
// committed, so the program's build never needs this tool.
//
//   RysujObrazki <folder IMG> <folder of the sample photos>
//
// The sample photos are written under plain names (zupa.jpg, zegarek.jpg, ...) into
// <folder>/TessaroFU/ and <folder>/TessaroGE/; the data generator gives them their media-store
// names.

#include "Rysowanie.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The painters below place their shapes by absolute coordinates on this 640 by 480 canvas, such as
// the bowl at (300, 250) or the cake at x 320. Another size would crop the scenes or leave bare
// margins unless the coordinates were reworked as well.
constexpr int kSzerokoscZdjecia = 640;
constexpr int kWysokoscZdjecia = 480;

// Each channel, alpha included, moves linearly from a at t = 0 to b at t = 1. Keep t between 0 and
// 1, since fromRgbF takes channel values from that range. Halfway between (110, 180, 60) and (60,
// 130, 40) lies about (85, 155, 50).
QColor Mieszaj(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// A cheap blur: down and up again with smooth scaling, twice. Enough for shadows and glows.
QImage Rozmyj(const QImage& obraz, int stopien) {
    // The blur comes from the detail lost in the small copy: smooth downscaling averages blocks of
    // pixels and smooth upscaling spreads the averages out again. The second pass hides the block
    // pattern that a single pass would leave visible.
    QImage wynik = obraz;
    for (int i = 0; i < 2; ++i) {
        // A 640 by 480 image with stopien 12 shrinks to 53 by 40. The lower bound of 1 matters
        // when the image is smaller than stopien: the integer division gives 0, and scaling to an
        // empty size yields a null image.
        const QSize mala(qMax(1, obraz.width() / stopien), qMax(1, obraz.height() / stopien));
        // The way back goes to the exact original size, ignoring the aspect ratio. 53 by 40 is no
        // longer precisely 4:3, so keeping the ratio would return an image a few pixels off, and
        // Cien could not lay it over the picture at (0, 0) without a shift.
        wynik = wynik.scaled(mala, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .scaled(obraz.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return wynik;
}

// A soft shadow of any shape, painted under it.
void Cien(QPainter& p, const QPainterPath& ksztalt, QPointF przesuniecie, qreal alfa,
          int rozmycie = 12) {
    // The layer is measured in device pixels and covers the whole viewport, not just the shape, so
    // the blur has room to spread and the result can be put back at the origin. The cost of a
    // shadow therefore grows with the picture, however small the shape is.
    const QRect obszar = p.viewport();
    QImage warstwa = NowyObraz(obszar.size());
    {
        // This block ends the painter before the layer is handed to Rozmyj. An image should not be
        // copied or scaled while a painter is still active on it.
        QPainter w(&warstwa);
        w.setRenderHint(QPainter::Antialiasing);
        // Taking over the caller's transform lets the shape be given in the caller's own
        // coordinates, turned or scaled as they are. The offset is added after it and so is also
        // in local units: under a rotation of 3 degrees the shadow's direction turns by 3 degrees
        // too.
        w.setTransform(p.transform());
        w.translate(przesuniecie);
        w.fillPath(ksztalt, QColor(0, 0, 0, int(255 * alfa)));
    }
    warstwa = Rozmyj(warstwa, rozmycie);
    p.save();
    // The layer already holds device pixels, so the caller's transform has to be switched off here
    // or it would be applied twice. A clip set by the caller stays in force, and restore brings
    // the transform back.
    p.resetTransform();
    p.drawImage(0, 0, warstwa);
    p.restore();
}

// Gives an ellipse as a path, which Cien, setClipPath and united need; drawEllipse alone could not
// serve them.
QPainterPath Elipsa(QPointF srodek, qreal rx, qreal ry) {
    QPainterPath s;
    s.addEllipse(srodek, rx, ry);
    return s;
}

// Fine random specks over a surface: fabric, paper and wood look less flat.
void Ziarno(QPainter& p, const QRectF& obszar, int liczba, QRandomGenerator& los, qreal alfa) {
    // A speck takes four numbers from los: x, y, light or dark, and radius. Changing the count
    // therefore also moves whatever the caller draws at random afterwards. Light and dark specks
    // are equally likely, so the surface gains texture without becoming clearly brighter or
    // darker. An alfa of 0.05 becomes an alpha of 12 out of 255.
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < liczba; ++i) {
        const qreal x = obszar.left() + los.bounded(obszar.width());
        const qreal y = obszar.top() + los.bounded(obszar.height());
        const bool jasny = los.bounded(2) == 0;
        p.setBrush(jasny ? QColor(255, 255, 255, int(255 * alfa))
                         : QColor(0, 0, 0, int(255 * alfa)));
        // The radius runs from 0.6 to just under 1.8. The argument 1.2 picks the floating-point
        // form of bounded; a whole number such as the 2 above picks the integer form, which
        // returns 0 or 1.
        const qreal r = 0.6 + los.bounded(1.2);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    p.restore();
}

// --- surfaces ------------------------------------------------------------------------------------

void Obrus(QPainter& p, const QRectF& obszar, const QColor& kolor, qreal krok) {
    // The check pattern comes from two sets of partly transparent stripes over a cream ground.
    // Where a vertical and a horizontal stripe cross, the colour is laid twice and looks deeper:
    // two layers at 0.28 cover about 48 % together, since 1 - 0.72 × 0.72 is 0.48.
    p.fillRect(obszar, QColor(250, 247, 240));
    QColor pas = ZAlfa(kolor, 0.28);
    // A stripe and the gap after it are both krok wide, hence the step of two. The last stripe may
    // reach past the area: with krok 26 it starts at 624 and ends at 650. There is no clip here,
    // and the callers pass the whole picture, whose edge cuts it off.
    for (qreal x = obszar.left(); x < obszar.right(); x += 2 * krok)
        p.fillRect(QRectF(x, obszar.top(), krok, obszar.height()), pas);
    for (qreal y = obszar.top(); y < obszar.bottom(); y += 2 * krok)
        p.fillRect(QRectF(obszar.left(), y, obszar.width(), krok), pas);
    // Light falls from the upper left.
    QRadialGradient swiatlo(obszar.topLeft() + QPointF(obszar.width() * 0.3, obszar.height() * 0.2),
                            obszar.width() * 0.9);
    // The light is one translucent gradient over the finished cloth: a white glow near its centre
    // turns into a warm brown shade at 0.9 of the width. Beyond that radius the last colour simply
    // continues, so the far corner is evenly dark.
    swiatlo.setColorAt(0, QColor(255, 255, 255, 50));
    swiatlo.setColorAt(1, QColor(60, 30, 10, 70));
    p.fillRect(obszar, swiatlo);
}

// Fills the area with horizontal planks from the top down. Each plank gets its own shade, nine
// grain lines and a dark seam on its upper edge, and one light is laid over them together at the
// end. The number of planks follows from the height: 180 with planks of 45 gives four, while 480
// with planks of 90 gives six, the last one cut off.
void Drewno(QPainter& p, const QRectF& obszar, const QColor& kolor, QRandomGenerator& los,
            qreal szerokoscDeski) {
    p.fillRect(obszar, kolor);
    p.save();
    // The clip is intersected with the caller's instead of replacing it. Chleb calls this with the
    // outline of the cutting board as its clip; replacing that would let the planks spill over the
    // board's rounded corners and its hole.
    p.setClipRect(obszar, Qt::IntersectClip);
    for (qreal y = obszar.top(); y < obszar.bottom(); y += szerokoscDeski) {
        // The factor is a whole number from 90 to 114. Values under 100 make lighter() darken the
        // colour, so the planks vary to both sides of the base colour.
        const QColor odcien = kolor.lighter(90 + los.bounded(25));
        p.fillRect(QRectF(obszar.left(), y, obszar.width(), szerokoscDeski), odcien);
        // Grain: long, gently waving lines.
        for (int i = 0; i < 9; ++i) {
            QPainterPath sloj;
            // A grain line may start anywhere on the plank and wave up to 4 pixels past its edge.
            // What runs over the lower edge is covered by the next plank's fill; the clip holds
            // back what would leave the area.
            const qreal y0 = y + los.bounded(szerokoscDeski);
            const qreal faza = los.bounded(6.28);
            const qreal amplituda = 1.0 + los.bounded(3.0);
            sloj.moveTo(obszar.left(), y0);
            // The loop runs one step beyond the right edge so that the line still reaches it when
            // the width is not a multiple of 10. Dividing x by 70 gives a wave of about 440
            // pixels, roughly one and a half across a full picture.
            for (qreal x = obszar.left(); x <= obszar.right() + 10; x += 10)
                sloj.lineTo(x, y0 + amplituda * qSin(x / 70.0 + faza));
            p.setPen(
                QPen(ZAlfa(kolor.darker(135), 0.22 + los.bounded(0.2)), 0.8 + los.bounded(1.2)));
            p.drawPath(sloj);
        }
        p.setPen(QPen(ZAlfa(kolor.darker(220), 0.55), 1.6));
        p.drawLine(QPointF(obszar.left(), y), QPointF(obszar.right(), y));
    }
    // The restore drops the clip set above but keeps the caller's, so the light that follows is
    // still confined to the caller's shape.
    p.restore();
    QRadialGradient swiatlo(obszar.center() - QPointF(obszar.width() * 0.15, obszar.height() * 0.2),
                            obszar.width() * 0.8);
    swiatlo.setColorAt(0, QColor(255, 240, 210, 40));
    swiatlo.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(obszar, swiatlo);
}

// Velvet is a radial gradient, bright a little up and left of the centre and falling to a much
// darker shade at the edges, with 2500 very faint specks on top. The specks draw 10000 numbers
// from los before the caller uses it, so another count would change the caller's random details.
void Aksamit(QPainter& p, const QRectF& obszar, const QColor& kolor, QRandomGenerator& los) {
    QRadialGradient g(obszar.center() - QPointF(obszar.width() * 0.1, obszar.height() * 0.15),
                      obszar.width() * 0.75);
    g.setColorAt(0, kolor.lighter(135));
    g.setColorAt(0.6, kolor);
    g.setColorAt(1, kolor.darker(190));
    p.fillRect(obszar, g);
    Ziarno(p, obszar, 2500, los, 0.035);
}

// --- food
// ------------------------------------------------------------------------------------------

// A round plate or bowl rim seen from above at an angle: rim, then the well.
void Talerz(QPainter& p, QPointF c, qreal rx, qreal ry, const QColor& kolor) {
    // The order builds the plate from below: shadow, rim, well, then the blue band. The rim is lit
    // from the upper left, while the well has its brightest point at the lower right, which makes
    // it look hollow. The parts scale with rx and ry; for 250 by 160 the well is 170 by about 106
    // and the band 230 by about 146.
    Cien(p, Elipsa(c + QPointF(0, ry * 0.06), rx * 1.01, ry * 1.02), QPointF(rx * 0.04, ry * 0.1),
         0.45);
    QRadialGradient brzeg(c - QPointF(rx * 0.3, ry * 0.4), rx * 1.3);
    brzeg.setColorAt(0, kolor.lighter(108));
    brzeg.setColorAt(1, kolor.darker(118));
    p.setPen(QPen(kolor.darker(135), 1.2));
    p.setBrush(brzeg);
    p.drawEllipse(c, rx, ry);
    QRadialGradient dno(c + QPointF(rx * 0.1, ry * 0.15), rx * 0.75);
    dno.setColorAt(0, kolor);
    dno.setColorAt(1, kolor.darker(110));
    p.setPen(QPen(ZAlfa(kolor.darker(150), 0.6), 1.0));
    p.setBrush(dno);
    p.drawEllipse(c + QPointF(0, ry * 0.04), rx * 0.68, ry * 0.66);
    // A thin decorative band on the rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 110, 160, 160), 2.0));
    p.drawEllipse(c, rx * 0.92, ry * 0.91);
}

// Three leaflets grow from c, turned by -40, 0 and 40 degrees around kat, and r is the length of
// each. At kat 0 the sprig points right; angles run clockwise on the screen, so -90 makes it point
// up, as on the cake. The inner save and restore keep the turns from adding up.
void Natka(QPainter& p, QPointF c, qreal r, qreal kat, const QColor& kolor) {
    p.save();
    p.translate(c);
    p.rotate(kat);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.rotate(-40 + i * 40);
        QPainterPath lisc;
        lisc.moveTo(0, 0);
        lisc.cubicTo(r * 0.4, -r * 0.5, r * 0.9, -r * 0.4, r, 0);
        lisc.cubicTo(r * 0.9, r * 0.4, r * 0.4, r * 0.5, 0, 0);
        p.setPen(QPen(kolor.darker(140), 0.8));
        p.setBrush(kolor);
        p.drawPath(lisc);
        p.restore();
    }
    p.restore();
}

// The centre of the spoon's bowl lies on c and the handle runs dlugosc to the right before the
// turn by kat. In Zupa, with 170 and -28 degrees from (505, 395), the handle ends at about x 650,
// beyond the picture, so the frame cuts it.
void Lyzka(QPainter& p, QPointF c, qreal dlugosc, qreal kat) {
    QPainterPath lyzka;
    lyzka.addEllipse(QPointF(0, 0), dlugosc * 0.16, dlugosc * 0.1);
    QPainterPath trzonek;
    trzonek.moveTo(dlugosc * 0.14, -dlugosc * 0.02);
    trzonek.cubicTo(dlugosc * 0.4, -dlugosc * 0.02, dlugosc * 0.6, -dlugosc * 0.05, dlugosc,
                    -dlugosc * 0.05);
    trzonek.lineTo(dlugosc, dlugosc * 0.03);
    trzonek.cubicTo(dlugosc * 0.6, dlugosc * 0.03, dlugosc * 0.4, dlugosc * 0.02, dlugosc * 0.14,
                    dlugosc * 0.02);
    trzonek.closeSubpath();
    // The handle starts at 0.14 of the length, inside the bowl, which reaches 0.16. Uniting both
    // gives one outline; drawn separately, the pen would leave a line across the joint.
    const QPainterPath calosc = lyzka.united(trzonek);
    QTransform polozenie;
    polozenie.translate(c.x(), c.y());
    polozenie.rotate(kat);
    // The placement is used in two ways. For the shadow the path is mapped first, so the offset
    // (5, 7) keeps its direction on the picture whatever kat is. The spoon itself is drawn under
    // the transform, so its metal gradient runs across the handle and turns with it.
    Cien(p, polozenie.map(calosc), QPointF(5, 7), 0.4, 10);
    QLinearGradient metal(0, -dlugosc * 0.1, 0, dlugosc * 0.1);
    metal.setColorAt(0, QColor(245, 245, 250));
    metal.setColorAt(0.5, QColor(170, 172, 180));
    metal.setColorAt(1, QColor(225, 226, 232));
    p.save();
    p.setTransform(polozenie, true);
    p.setPen(QPen(QColor(120, 122, 130), 1.0));
    p.setBrush(metal);
    p.drawPath(calosc);
    p.restore();
}

// Paints the scene strictly from the table upwards: cloth, plate, bowl, soup, cream, noodles,
// parsley and finally the spoon. Nothing is sorted or hidden later, so the order of the calls
// decides what covers what. The round things are flattened to about 0.6 of their width to look
// seen at an angle.
void Zupa(QPainter& p, QRandomGenerator& los) {
    const QRectF cale(0, 0, kSzerokoscZdjecia, kWysokoscZdjecia);
    Obrus(p, cale, QColor(200, 40, 40), 32);
    const QPointF c(300, 250);
    Talerz(p, c + QPointF(0, 18), 250, 160, QColor(246, 244, 238));
    // The bowl stands on the plate.
    Cien(p, Elipsa(c + QPointF(0, 22), 175, 112), QPointF(6, 12), 0.5);
    QRadialGradient miska(c - QPointF(60, 60), 260);
    miska.setColorAt(0, QColor(255, 255, 252));
    miska.setColorAt(1, QColor(214, 210, 200));
    p.setPen(QPen(QColor(180, 175, 165), 1.2));
    p.setBrush(miska);
    p.drawEllipse(c, 180, 116);
    // The soup: tomato red, lighter where the light falls.
    QRadialGradient zupa(c - QPointF(40, 30), 170);
    zupa.setColorAt(0, QColor(236, 98, 52));
    zupa.setColorAt(0.7, QColor(206, 62, 32));
    zupa.setColorAt(1, QColor(150, 40, 22));
    p.setPen(QPen(QColor(140, 40, 20), 1.2));
    p.setBrush(zupa);
    p.drawEllipse(c + QPointF(0, 6), 146, 90);
    // A swirl of cream.
    QPainterPath smietana;
    // The cream is a spiral of 1.7 turns whose radius grows from 8 to about 125 pixels, with
    // heights multiplied by 0.6 like the bowl. It ends inside the soup's 146 by 90 ellipse; more
    // turns or a faster growth would carry it over the rim.
    for (qreal t = 0; t < 3.4 * M_PI; t += 0.05) {
        const qreal r = 8 + t * 11;
        const QPointF pkt = c + QPointF(10 + r * qCos(t), 4 + r * 0.6 * qSin(t));
        // Comparing with zero is exact here because t starts at 0 and only grows. Without moveTo
        // the path would begin at the picture's corner (0, 0) and draw a streak from there.
        if (t == 0)
            smietana.moveTo(pkt);
        else
            smietana.lineTo(pkt);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 248, 236, 235), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smietana);
    // Noodles and parsley.
    p.setPen(QPen(QColor(250, 222, 140), 3.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 14; ++i) {
        // A direction and a distance from 30 to 125 give the place, squeezed to 0.58 in height to
        // stay on the tilted surface. The greatest distance gives 125 by about 73 pixels, still
        // within the soup.
        const qreal a = los.bounded(6.28);
        const qreal r = 30 + los.bounded(95.0);
        const QPointF s = c + QPointF(r * qCos(a), 6 + r * 0.58 * qSin(a));
        QPainterPath makaron;
        makaron.moveTo(s);
        makaron.quadTo(s + QPointF(8, -10), s + QPointF(18 + los.bounded(10), -2));
        p.drawPath(makaron);
    }
    for (int i = 0; i < 7; ++i) {
        const qreal a = los.bounded(6.28);
        const qreal r = 20 + los.bounded(100.0);
        Natka(p, c + QPointF(r * qCos(a), 6 + r * 0.58 * qSin(a)), 10, los.bounded(360),
              QColor(70, 140, 50));
    }
    // Sheen on the bowl's rim.
    p.setPen(QPen(QColor(255, 255, 255, 200), 5, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. This
    // one starts at 100 degrees and spans 55, so the sheen lies on the upper left of the rim, the
    // side the light comes from.
    p.drawArc(QRectF(c.x() - 172, c.y() - 110, 344, 220), 100 * 16, 55 * 16);
    Lyzka(p, QPointF(505, 395), 170, -28);
}

// The wall ends and the table begins at y 300; the cake stand and cake are built over that line
// from the bottom up. The cake's parts share rx, ry, gora and dol, so the side, the cream layers
// and the top fit together only as long as they are drawn from the same values.
void Ciasto(QPainter& p, QRandomGenerator& los) {
    const QRectF cale(0, 0, kSzerokoscZdjecia, kWysokoscZdjecia);
    QLinearGradient sciana(0, 0, 0, 300);
    sciana.setColorAt(0, QColor(244, 232, 214));
    sciana.setColorAt(1, QColor(226, 206, 180));
    p.fillRect(cale, sciana);
    Drewno(p, QRectF(0, 300, kSzerokoscZdjecia, 180), QColor(170, 118, 72), los, 45);
    // Cake stand.
    const QPointF c(320, 270);
    Cien(p, Elipsa(QPointF(320, 420), 120, 22), QPointF(0, 4), 0.5);
    QLinearGradient noga(250, 0, 390, 0);
    noga.setColorAt(0, QColor(210, 210, 215));
    noga.setColorAt(0.4, QColor(255, 255, 255));
    noga.setColorAt(1, QColor(170, 170, 178));
    p.setPen(QPen(QColor(150, 150, 160), 1));
    p.setBrush(noga);
    QPainterPath stopka;
    stopka.moveTo(295, 355);
    stopka.cubicTo(300, 390, 250, 400, 235, 412);
    stopka.lineTo(405, 412);
    stopka.cubicTo(390, 400, 340, 390, 345, 355);
    stopka.closeSubpath();
    p.drawPath(stopka);
    p.drawEllipse(QPointF(320, 412), 85, 12);
    p.drawEllipse(QPointF(320, 350), 190, 30);
    // The cake: three sponge layers with cream between them.
    const qreal rx = 150, ry = 38, gora = 190, dol = 330;
    QPainterPath bok;
    bok.moveTo(c.x() - rx, gora);
    bok.lineTo(c.x() - rx, dol);
    // The arc starts where the line before it ended, at the left end, and its positive span of 180
    // degrees takes it through the lowest point to the right end. That gives the side its rounded
    // front edge. The straight upper edge made by closeSubpath is covered later by the cream.
    bok.arcTo(QRectF(c.x() - rx, dol - ry, 2 * rx, 2 * ry), 180, 180);
    bok.lineTo(c.x() + rx, gora);
    bok.closeSubpath();
    Cien(p, bok, QPointF(8, 6), 0.35);
    QLinearGradient biszkopt(c.x() - rx, 0, c.x() + rx, 0);
    biszkopt.setColorAt(0, QColor(214, 160, 90));
    biszkopt.setColorAt(0.35, QColor(246, 206, 140));
    biszkopt.setColorAt(1, QColor(190, 134, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(biszkopt);
    p.drawPath(bok);
    // These heights split the side between 190 and 330 into three sponge layers. The values are
    // the middle of each cream band, which reaches 7 pixels up and down from them.
    const qreal warstwy[] = {232, 276};
    for (qreal y : warstwy) {
        QPainterPath krem;
        krem.moveTo(c.x() - rx, y - 7);
        krem.arcTo(QRectF(c.x() - rx, y - 7 - ry, 2 * rx, 2 * ry), 180, 180);
        krem.lineTo(c.x() + rx, y + 7);
        // The upper edge of the band was drawn from left to right; the negative span brings the
        // lower edge back from right to left along the same curve, 14 pixels lower. A positive
        // span would go round the back of the cake and spoil the shape.
        krem.arcTo(QRectF(c.x() - rx, y + 7 - ry, 2 * rx, 2 * ry), 0, -180);
        krem.closeSubpath();
        QLinearGradient k(c.x() - rx, 0, c.x() + rx, 0);
        k.setColorAt(0, QColor(236, 226, 214));
        k.setColorAt(0.35, QColor(255, 252, 246));
        k.setColorAt(1, QColor(218, 206, 192));
        p.setBrush(k);
        p.drawPath(krem);
        // Strawberry slices peeping out of the cream.
        for (int i = 0; i < 7; ++i) {
            // Seven slices are spread from 0.12 to 0.90 of the half circle, so they stay on the
            // visible front and clear of its very ends. The sine lowers the middle ones to follow
            // the bend of the cream.
            const qreal a = M_PI * (0.12 + i * 0.13);
            const QPointF s(c.x() - rx * qCos(a), y + ry * qSin(a) + 1);
            p.setBrush(QColor(214, 40, 50));
            p.drawEllipse(s, 9, 5);
        }
    }
    // Cream on top, with a dripping edge.
    QPainterPath wierzch;
    wierzch.addEllipse(QPointF(c.x(), gora), rx, ry);
    QPainterPath ociekanie;
    ociekanie.moveTo(c.x() - rx, gora);
    for (int i = 0; i <= 24; ++i) {
        const qreal a = M_PI * i / 24.0;
        const qreal x = c.x() - rx * qCos(a);
        // Odd points hang 14 to 23 pixels below the rim and even ones 4, which makes the dripping
        // zigzag. The random number is taken for odd i only, 12 times in the 25 steps, so a change
        // in the number of points also moves the random details drawn later.
        const qreal y = gora + ry * qSin(a) + (i % 2 ? 14 + los.bounded(10) : 4);
        ociekanie.lineTo(x, y);
    }
    ociekanie.lineTo(c.x() + rx, gora);
    ociekanie.closeSubpath();
    QLinearGradient bita(c.x() - rx, 0, c.x() + rx, 0);
    bita.setColorAt(0, QColor(238, 232, 226));
    bita.setColorAt(0.35, QColor(255, 255, 252));
    bita.setColorAt(1, QColor(222, 214, 206));
    p.setBrush(bita);
    // The drips and the round top are united so that they fill as one piece of cream. The slightly
    // smaller and lighter ellipse drawn next leaves a narrow edge of this darker fill visible,
    // which gives the top some thickness.
    p.drawPath(ociekanie.united(wierzch));
    p.setBrush(QColor(255, 253, 249));
    p.drawEllipse(QPointF(c.x(), gora), rx - 3, ry - 2);
    // Strawberries on top, back row first.
    QList<QPointF> miejsca;
    for (int i = 0; i < 8; ++i) {
        // The eight berries stand at 45 degree steps on a flattened ring of 105 by 24 pixels. The
        // extra 0.2 radians turns the ring a little so that it does not look too regular.
        const qreal a = M_PI + i * (2 * M_PI / 8) + 0.2;
        miejsca.append(QPointF(c.x() + 105 * qCos(a), gora + 24 * qSin(a)));
    }
    // A smaller y is farther back on the cake. Sorting by it paints the far berries first and lets
    // the near ones overlap them; in the order of the angles some rear berries would cover front
    // ones.
    std::sort(miejsca.begin(), miejsca.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    for (const QPointF& m : miejsca) {
        QPainterPath t;
        t.moveTo(m + QPointF(0, 16));
        t.cubicTo(m + QPointF(-22, 2), m + QPointF(-16, -18), m + QPointF(0, -14));
        t.cubicTo(m + QPointF(16, -18), m + QPointF(22, 2), m + QPointF(0, 16));
        QRadialGradient g(m - QPointF(6, 6), 22);
        g.setColorAt(0, QColor(250, 90, 90));
        g.setColorAt(1, QColor(170, 20, 30));
        p.setPen(QPen(QColor(130, 10, 20), 0.8));
        p.setBrush(g);
        p.drawPath(t);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 230, 120));
        // Six seeds in two rows: k % 3 gives the columns at -8, 0 and 8, and the whole-number
        // division k / 3 gives the rows at -4 and 5.
        for (int k = 0; k < 6; ++k)
            p.drawEllipse(m + QPointF(-8 + (k % 3) * 8, -4 + (k / 3) * 9), 1.2, 1.6);
        Natka(p, m + QPointF(0, -14), 9, -90, QColor(60, 140, 60));
    }
    // A sprig of mint in the middle.
    Natka(p, QPointF(c.x(), gora - 2), 16, -90, QColor(70, 160, 80));
}

// The dumplings are drawn one by one, each with its shadow, and the onion and chives are scattered
// over them last. The plate's centre c is also the centre of the scattering.
void Pierogi(QPainter& p, QRandomGenerator& los) {
    const QRectF cale(0, 0, kSzerokoscZdjecia, kWysokoscZdjecia);
    Drewno(p, cale, QColor(150, 104, 66), los, 96);
    const QPointF c(320, 245);
    Talerz(p, c, 265, 190, QColor(248, 247, 242));
    // The place of a dumpling's centre on the picture and its tilt in degrees, clockwise. The
    // order of the list below is also the painting order, so a later dumpling lies over an earlier
    // one.
    struct Pierog {
        QPointF s;
        qreal kat;
    };
    const Pierog pierogi[] = {{{230, 185}, -15}, {{345, 165}, 10}, {{420, 235}, 40},
                              {{215, 275}, -30}, {{320, 255}, 5},  {{390, 320}, 25},
                              {{260, 345}, -5}};
    for (const Pierog& pg : pierogi) {
        QTransform t;
        t.translate(pg.s.x(), pg.s.y());
        t.rotate(pg.kat);
        QPainterPath ksiezyc;
        ksiezyc.moveTo(-62, 10);
        ksiezyc.cubicTo(-58, -52, 58, -52, 62, 10);
        ksiezyc.cubicTo(30, 22, -30, 22, -62, 10);
        ksiezyc.closeSubpath();
        // The shape is mapped onto the picture for the shadow, so that all seven shadows fall in
        // the same direction, and then drawn from the unturned path under the same transform.
        // Drawing the mapped path there would apply the placement twice.
        const QPainterPath ksztalt = t.map(ksiezyc);
        Cien(p, ksztalt, QPointF(4, 6), 0.35, 10);
        p.save();
        p.setTransform(t, true);
        QRadialGradient ciasto(QPointF(-12, -22), 70);
        ciasto.setColorAt(0, QColor(255, 248, 226));
        ciasto.setColorAt(0.7, QColor(240, 222, 180));
        ciasto.setColorAt(1, QColor(214, 184, 130));
        p.setPen(QPen(QColor(196, 166, 118), 1.2));
        p.setBrush(ciasto);
        p.drawPath(ksiezyc);
        // The pinched edge.
        p.setPen(QPen(QColor(206, 176, 126), 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k <= 14; ++k) {
            const qreal u = k / 14.0;
            const qreal x = -62 + 124 * u;
            // A parabola that roughly follows the upper edge: y is 8 at both ends and -30 in the
            // middle, where the outline itself reaches about -36. The short strokes thus start
            // just inside the dough. Changing the curve of ksiezyc calls for a change here too.
            const qreal y = -(1 - (2 * u - 1) * (2 * u - 1)) * 38 + 8;
            p.drawLine(QPointF(x, y), QPointF(x + 3, y + 6));
        }
        // Golden fried spots.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 160, 70, 110));
        p.drawEllipse(QPointF(-10 + los.bounded(20), -8), 18, 7);
        p.restore();
    }
    // Fried onion and a sprinkle of chives.
    for (int i = 0; i < 60; ++i) {
        const qreal a = los.bounded(6.28);
        // The distance is drawn evenly along the radius and not over the area, so the onion lies
        // thicker towards the middle of the plate. Chleb takes the square root to get the
        // opposite, an even spread.
        const qreal r = los.bounded(150.0);
        const QPointF s = c + QPointF(r * qCos(a), r * 0.7 * qSin(a) + 10);
        p.setPen(QPen(QColor(170 + los.bounded(50), 110 + los.bounded(40), 40), 3, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(s, s + QPointF(4 + los.bounded(6), -3 + los.bounded(6)));
    }
    for (int i = 0; i < 40; ++i) {
        const qreal a = los.bounded(6.28);
        const qreal r = los.bounded(160.0);
        const QPointF s = c + QPointF(r * qCos(a), r * 0.7 * qSin(a) + 10);
        p.setPen(QPen(QColor(60, 150, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(s, s + QPointF(3, -2));
    }
}

// The bowl is 230 by 170 and its contents are clipped to 205 by 150, which leaves a rim of about
// 20 pixels. The ingredients are scattered freely inside that clip in layers, from the leaves up
// to the olives, and the later layers cover the earlier ones.
void Salatka(QPainter& p, QRandomGenerator& los) {
    const QRectF cale(0, 0, kSzerokoscZdjecia, kWysokoscZdjecia);
    Obrus(p, cale, QColor(60, 120, 190), 26);
    const QPointF c(320, 245);
    Cien(p, Elipsa(c, 230, 170), QPointF(10, 16), 0.5, 14);
    QRadialGradient miska(c - QPointF(80, 70), 330);
    miska.setColorAt(0, QColor(250, 250, 248));
    miska.setColorAt(1, QColor(196, 206, 214));
    p.setPen(QPen(QColor(160, 170, 180), 1.2));
    p.setBrush(miska);
    p.drawEllipse(c, 230, 170);
    p.save();
    p.setClipPath(Elipsa(c, 205, 150));
    // A green ground goes under the leaves because their places are random. Without it the white
    // bowl would show through any gaps they leave.
    p.fillRect(cale, QColor(90, 140, 60));
    // Leaves, then tomato and cucumber slices, then olives and feta.
    for (int i = 0; i < 34; ++i) {
        // The places fill a rectangle of 400 by 300 around the centre, larger than the opening in
        // its corners. That needs no test, since the clip cuts off whatever falls outside.
        const QPointF s = c + QPointF(-200 + los.bounded(400.0), -150 + los.bounded(300.0));
        p.save();
        p.translate(s);
        p.rotate(los.bounded(360));
        const qreal d = 40 + los.bounded(30.0);
        QPainterPath lisc;
        lisc.moveTo(0, 0);
        lisc.cubicTo(d * 0.3, -d * 0.5, d * 0.8, -d * 0.45, d, 0);
        lisc.cubicTo(d * 0.8, d * 0.45, d * 0.3, d * 0.5, 0, 0);
        QLinearGradient g(0, -d * 0.4, 0, d * 0.4);
        // One random step between light and dark green gives the leaf its base colour, and the
        // gradient, the outline and the shading are derived from it. The leaves differ from each
        // other while each one stays consistent.
        const QColor zielen = Mieszaj(QColor(110, 180, 60), QColor(60, 130, 40), los.bounded(1.0));
        g.setColorAt(0, zielen.lighter(125));
        g.setColorAt(1, zielen.darker(115));
        p.setPen(QPen(zielen.darker(140), 1));
        p.setBrush(g);
        p.drawPath(lisc);
        p.setPen(QPen(ZAlfa(QColor(230, 250, 200), 0.7), 1.2));
        p.drawLine(QPointF(2, 0), QPointF(d * 0.9, 0));
        p.restore();
    }
    for (int i = 0; i < 9; ++i) {
        const QPointF s = c + QPointF(-160 + los.bounded(320.0), -110 + los.bounded(220.0));
        p.setPen(QPen(QColor(170, 30, 20), 1.2));
        p.setBrush(QColor(226, 54, 38));
        p.drawEllipse(s, 26, 22);
        p.setBrush(QColor(244, 110, 80));
        p.drawEllipse(s, 18, 15);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 220, 150));
        // A step of 2.1 radians is close to 120 degrees, so the three seed chambers are spread
        // evenly around the slice.
        for (int k = 0; k < 3; ++k)
            p.drawEllipse(s + QPointF(9 * qCos(k * 2.1), 7 * qSin(k * 2.1)), 3, 2);
    }
    for (int i = 0; i < 10; ++i) {
        const QPointF s = c + QPointF(-170 + los.bounded(340.0), -120 + los.bounded(240.0));
        p.setPen(QPen(QColor(40, 100, 30), 2.5));
        p.setBrush(QColor(200, 226, 150));
        p.drawEllipse(s, 20, 17);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(176, 206, 120));
        p.drawEllipse(s, 9, 7);
    }
    for (int i = 0; i < 8; ++i) {
        const QPointF s = c + QPointF(-150 + los.bounded(300.0), -100 + los.bounded(200.0));
        p.setPen(QPen(QColor(210, 205, 190), 1));
        p.setBrush(QColor(250, 248, 240));
        p.save();
        p.translate(s);
        p.rotate(los.bounded(90));
        p.drawRoundedRect(QRectF(-14, -11, 28, 22), 3, 3);
        p.restore();
    }
    for (int i = 0; i < 8; ++i) {
        const QPointF s = c + QPointF(-150 + los.bounded(300.0), -100 + los.bounded(200.0));
        QRadialGradient g(s - QPointF(4, 4), 14);
        g.setColorAt(0, QColor(110, 100, 110));
        g.setColorAt(1, QColor(30, 22, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(s, 11, 8);
    }
    // The clip has to go before the sheen is drawn: the arc lies at 218 by 160, outside the
    // clipped opening, and would not appear at all.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 210), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - 218, c.y() - 160, 436, 320), 110 * 16, 50 * 16);
}

void Nalesniki(QPainter& p, QRandomGenerator& los) {
    const QRectF cale(0, 0, kSzerokoscZdjecia, kWysokoscZdjecia);
    QLinearGradient sciana(0, 0, 0, 260);
    sciana.setColorAt(0, QColor(222, 234, 236));
    sciana.setColorAt(1, QColor(196, 214, 218));
    p.fillRect(cale, sciana);
    Drewno(p, QRectF(0, 260, kSzerokoscZdjecia, 220), QColor(196, 150, 100), los, 55);
    const QPointF c(320, 350);
    Talerz(p, c, 250, 70, QColor(250, 250, 246));
    // A stack of thick pancakes, bottom first.
    for (int i = 0; i < 7; ++i) {
        // A pancake is 26 pixels thick but sits only 24 above the one below, so neighbours overlap
        // by 2 and no gap shows. Each rounded lower edge is painted over the pancake beneath,
        // which is why the stack has to be drawn from the bottom up.
        const qreal y = 345 - i * 24;
        // Every second pancake is 4 pixels narrower on each side, so the stack does not look like
        // a smooth cylinder.
        const qreal rx = 150 - (i % 2) * 4;
        QPainterPath plaster;
        plaster.moveTo(c.x() - rx, y - 26);
        plaster.lineTo(c.x() - rx, y);
        plaster.arcTo(QRectF(c.x() - rx, y - 36, 2 * rx, 72), 180, 180);
        plaster.lineTo(c.x() + rx, y - 26);
        plaster.closeSubpath();
        QLinearGradient g(c.x() - rx, 0, c.x() + rx, 0);
        g.setColorAt(0, QColor(196, 132, 60));
        g.setColorAt(0.35, QColor(236, 186, 110));
        g.setColorAt(1, QColor(176, 112, 50));
        p.setPen(QPen(QColor(150, 96, 40), 1));
        p.setBrush(g);
        p.drawPath(plaster);
    }
    // The upper edge of the last pancake: 345 - 144 - 26 = 175. The 6 is the last index of the
    // loop above and the 24 its step, so a change to either must be repeated here, or the top with
    // its syrup and butter would float or sink.
    const qreal gora = 345 - 6 * 24 - 26;
    QRadialGradient wierzch(QPointF(c.x() - 40, gora - 10), 170);
    wierzch.setColorAt(0, QColor(236, 180, 100));
    wierzch.setColorAt(1, QColor(196, 130, 56));
    p.setBrush(wierzch);
    p.drawEllipse(QPointF(c.x(), gora), 150, 36);
    // Syrup running down, a knob of butter and berries.
    QPainterPath syrop;
    // The pool and its five runs are united into one path because the syrup is translucent. Filled
    // one after another, they would show darker patches wherever a run overlaps the pool.
    syrop.addEllipse(QPointF(c.x() + 5, gora + 2), 110, 24);
    for (int i = 0; i < 5; ++i) {
        // The runs stand 48 pixels apart from -100 on, each moved right by up to 9, and their
        // length varies from 30 to 80 pixels. They start 8 below the top's centre line, inside the
        // pool, so they seem to flow out of it.
        const qreal x = c.x() - 100 + i * 48 + los.bounded(10);
        QPainterPath kropla;
        kropla.addRoundedRect(QRectF(x - 6, gora + 8, 12, 30 + los.bounded(50.0)), 6, 6);
        syrop = syrop.united(kropla);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 60, 20, 170));
    p.drawPath(syrop);
    p.setBrush(QColor(255, 238, 150));
    p.drawRoundedRect(QRectF(c.x() - 22, gora - 22, 44, 26), 5, 5);
    p.setBrush(QColor(255, 248, 200));
    p.drawRoundedRect(QRectF(c.x() - 22, gora - 22, 44, 8), 4, 4);
    for (int i = 0; i < 9; ++i) {
        const QPointF s(c.x() - 70 + los.bounded(140.0), gora - 12 + los.bounded(24.0));
        QRadialGradient g(s - QPointF(3, 3), 11);
        g.setColorAt(0, QColor(130, 120, 210));
        g.setColorAt(1, QColor(40, 30, 90));
        p.setBrush(g);
        p.drawEllipse(s, 9, 8);
    }
    Natka(p, QPointF(c.x() + 40, gora - 14), 14, -60, QColor(70, 160, 80));
}

void Chleb(QPainter& p, QRandomGenerator& los) {
    const QRectF cale(0, 0, kSzerokoscZdjecia, kWysokoscZdjecia);
    Obrus(p, cale, QColor(110, 140, 80), 40);
    // A cutting board.
    QPainterPath deska;
    // The ellipse added inside the board becomes a real hole: a path is filled by the odd-even
    // rule by default, so an area enclosed twice stays empty. The clip below follows the same
    // rule, and the cloth with the shadow shows through.
    deska.addRoundedRect(QRectF(60, 115, 540, 310), 34, 34);
    deska.addEllipse(QPointF(568, 270), 11, 11); // the hole to hang it by
    Cien(p, deska, QPointF(10, 14), 0.5);
    p.save();
    p.setClipPath(deska);
    // The plank width equals the board's height, so the loop in Drewno runs once and the board
    // looks cut from a single piece, with no seams across it.
    Drewno(p, QRectF(60, 115, 540, 310), QColor(200, 150, 96), los, 310);
    p.restore();
    p.setPen(QPen(QColor(140, 96, 56), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(deska);
    // A round loaf with scored crust.
    const QPointF c(300, 260);
    QPainterPath bochenek = Elipsa(c, 190, 115);
    Cien(p, bochenek, QPointF(6, 12), 0.5);
    QRadialGradient skorka(c - QPointF(60, 50), 230);
    skorka.setColorAt(0, QColor(226, 160, 84));
    skorka.setColorAt(0.6, QColor(176, 104, 46));
    skorka.setColorAt(1, QColor(110, 60, 24));
    p.setPen(QPen(QColor(100, 56, 22), 1.2));
    p.setBrush(skorka);
    p.drawPath(bochenek);
    // Four slashes opened up in the oven: pale crumb inside, a dark lip on one side.
    for (int i = 0; i < 4; ++i) {
        const qreal x = c.x() - 105 + i * 70;
        // The slashes are shorter towards the ends of the loaf to follow its outline: the four
        // values are 54, 70, 70 and 54, measured from the middle up and down.
        const qreal h = 78 - qAbs(i - 1.5) * 16;
        QPainterPath naciecie;
        naciecie.moveTo(x - 14, c.y() - h);
        // The cut is the space between two curves with the same end points. The outer one bulges
        // to x + 6 at mid-height and the inner one comes back at x - 6, so the opening is 12
        // pixels wide in the middle and closes to a point at both ends. The dark lip below repeats
        // the outer curve.
        naciecie.quadTo(x + 26, c.y(), x - 14, c.y() + h);
        naciecie.quadTo(x + 2, c.y(), x - 14, c.y() - h);
        naciecie.closeSubpath();
        QLinearGradient miekisz(x - 14, 0, x + 10, 0);
        miekisz.setColorAt(0, QColor(250, 222, 170));
        miekisz.setColorAt(1, QColor(206, 146, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(miekisz);
        p.drawPath(naciecie);
        QPainterPath warga;
        warga.moveTo(x - 14, c.y() - h);
        warga.quadTo(x + 26, c.y(), x - 14, c.y() + h);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 66, 26), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(warga);
    }
    // Flour dusting.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 500; ++i) {
        const qreal a = los.bounded(6.28);
        // The square root spreads the flour evenly over the surface. With a plain random radius
        // the small inner rings would get as many grains as the large outer ones, and the middle
        // would look whiter. The dust stays within 170 by 100, inside the crust.
        const qreal r = qSqrt(los.bounded(1.0));
        p.setBrush(QColor(255, 255, 250, 60 + los.bounded(80)));
        p.drawEllipse(c + QPointF(170 * r * qCos(a), 100 * r * qSin(a)), 1.2, 1.2);
    }
    // Two ears of wheat beside it.
    for (int k = 0; k < 2; ++k) {
        p.save();
        p.translate(470 + k * 30, 380);
        p.rotate(-60 + k * 12);
        p.setPen(QPen(QColor(214, 170, 90), 2.5));
        p.drawLine(QPointF(0, 0), QPointF(170, 0));
        for (int z = 0; z < 8; ++z) {
            // The step of 2 makes s take just -1 and 1, one kernel on each side of the stalk. The
            // sign moves the kernel off the stalk and also tilts it, so the pair mirrors and opens
            // towards the tip.
            for (int s = -1; s <= 1; s += 2) {
                p.save();
                p.translate(100 + z * 10, s * 4);
                p.rotate(s * 25);
                p.setPen(QPen(QColor(180, 130, 60), 1));
                p.setBrush(QColor(230, 190, 110));
                p.drawEllipse(QPointF(0, 0), 9, 4.5);
                p.restore();
            }
        }
        p.restore();
    }
}

// --- keepsakes
// -------------------------------------------------------------------------------------

// A sepia portrait in a cabinet-card mount.
void Fotografia(QPainter& p, QRandomGenerator& los) {
    const QRectF cale(0, 0, kSzerokoscZdjecia, kWysokoscZdjecia);
    Drewno(p, cale, QColor(96, 62, 40), los, 120);
    // Two nested states are used from here on. The outer one moves the origin to the picture's
    // centre and tilts the card, so the card's parts use coordinates around (0, 0). The inner one
    // adds the clip of the photograph and ends before the frame and the captions, which still need
    // the tilt.
    p.save();
    p.translate(320, 240);
    p.rotate(-4);
    const QRectF karta(-150, -205, 300, 410);
    QPainterPath kartaSciezka;
    kartaSciezka.addRoundedRect(karta, 10, 10);
    Cien(p, kartaSciezka, QPointF(10, 14), 0.6, 12);
    QLinearGradient karton(karta.topLeft(), karta.bottomRight());
    karton.setColorAt(0, QColor(226, 210, 176));
    karton.setColorAt(1, QColor(196, 174, 134));
    p.setPen(QPen(QColor(150, 120, 80), 1.5));
    p.setBrush(karton);
    p.drawPath(kartaSciezka);
    // Gilt double line around the picture.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 130, 60), 2));
    p.drawRoundedRect(karta.adjusted(14, 14, -14, -14), 6, 6);
    p.setPen(QPen(QColor(170, 130, 60), 1));
    p.drawRoundedRect(karta.adjusted(19, 19, -19, -19), 4, 4);
    const QRectF zdjecie(-118, -176, 236, 300);
    QPainterPath owal;
    owal.addRoundedRect(zdjecie, 8, 8);
    p.save();
    p.setClipPath(owal);
    QRadialGradient tlo(zdjecie.center() - QPointF(30, 40), 230);
    tlo.setColorAt(0, QColor(214, 186, 140));
    tlo.setColorAt(1, QColor(120, 88, 56));
    p.fillRect(zdjecie, tlo);
    // A man in a dark coat: shoulders, collar, head, hair, moustache.
    QPainterPath ramiona;
    // The coat starts and ends at the lower corners of the photograph: its sides are at -118 and
    // 118, and its lower edge is -176 + 300 = 124. Resizing zdjecie without moving these points
    // would leave gaps beside the shoulders.
    ramiona.moveTo(-118, 124);
    ramiona.cubicTo(-110, 40, -70, 20, -30, 14);
    ramiona.lineTo(30, 14);
    ramiona.cubicTo(70, 20, 110, 40, 118, 124);
    ramiona.closeSubpath();
    QLinearGradient plaszcz(-100, 0, 100, 0);
    plaszcz.setColorAt(0, QColor(70, 48, 32));
    plaszcz.setColorAt(0.5, QColor(104, 76, 52));
    plaszcz.setColorAt(1, QColor(56, 38, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(plaszcz);
    p.drawPath(ramiona);
    QPainterPath kolnierz;
    kolnierz.moveTo(-26, 14);
    kolnierz.lineTo(0, 70);
    kolnierz.lineTo(26, 14);
    kolnierz.closeSubpath();
    p.setBrush(QColor(232, 214, 180));
    p.drawPath(kolnierz);
    p.setBrush(QColor(50, 34, 22));
    QPainterPath krawat;
    krawat.moveTo(-8, 22);
    krawat.lineTo(8, 22);
    krawat.lineTo(4, 64);
    krawat.lineTo(-4, 64);
    krawat.closeSubpath();
    p.drawPath(krawat);
    QRadialGradient twarz(QPointF(-12, -70), 70);
    twarz.setColorAt(0, QColor(236, 210, 168));
    twarz.setColorAt(1, QColor(176, 140, 98));
    p.setBrush(twarz);
    // The neck shares the brush of the face, so no seam shows where the two meet. It is painted
    // after the collar and covers it down to y 20; the tie begins at 22 and therefore stays
    // visible.
    p.drawRect(QRectF(-16, -10, 32, 30));
    p.drawEllipse(QPointF(0, -60), 44, 56);
    p.setBrush(QColor(70, 48, 30));
    QPainterPath wlosy;
    wlosy.moveTo(-44, -62);
    wlosy.cubicTo(-46, -118, 46, -124, 45, -62);
    wlosy.cubicTo(36, -92, -20, -100, -44, -62);
    p.drawPath(wlosy);
    // Ears, then eyes and brows, nose, a handlebar moustache and the lips.
    p.setBrush(QColor(196, 162, 118));
    p.drawEllipse(QPointF(-44, -58), 7, 12);
    p.drawEllipse(QPointF(44, -58), 7, 12);
    p.setBrush(QColor(90, 64, 44));
    p.drawEllipse(QPointF(-16, -66), 4.5, 3.5);
    p.drawEllipse(QPointF(16, -66), 4.5, 3.5);
    p.setPen(QPen(QColor(110, 78, 50), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-26, -75), QPointF(-8, -78));
    p.drawLine(QPointF(8, -78), QPointF(26, -75));
    p.setPen(QPen(QColor(150, 114, 76), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath nos;
    nos.moveTo(-2, -64);
    nos.cubicTo(-4, -54, -9, -48, -6, -44);
    nos.quadTo(0, -41, 6, -44);
    p.drawPath(nos);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(66, 44, 28));
    // Multiplying the x values by strona, -1 and then 1, mirrors one half of the moustache into
    // the other. Both halves meet at x 0, so they join without a gap.
    for (int strona = -1; strona <= 1; strona += 2) {
        QPainterPath wasy;
        wasy.moveTo(0, -39);
        wasy.cubicTo(strona * 10, -44, strona * 24, -40, strona * 30, -33);
        wasy.cubicTo(strona * 34, -29, strona * 38, -33, strona * 36, -39);
        wasy.cubicTo(strona * 39, -31, strona * 32, -25, strona * 26, -30);
        wasy.cubicTo(strona * 18, -33, strona * 8, -33, 0, -32);
        wasy.closeSubpath();
        p.drawPath(wasy);
    }
    p.setPen(QPen(QColor(150, 96, 70), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-7, -24), QPointF(7, -24));
    // Age: a faded vignette and fine scratches.
    QRadialGradient winieta(zdjecie.center(), 210);
    // The first stop lies at 0.55, and the colour before it stays the same, so the vignette is
    // fully transparent within about 115 pixels of the centre. The face keeps its tones and just
    // the edges darken.
    winieta.setColorAt(0.55, QColor(0, 0, 0, 0));
    winieta.setColorAt(1, QColor(60, 30, 10, 150));
    p.fillRect(zdjecie, winieta);
    p.setPen(QPen(QColor(250, 240, 220, 60), 0.8));
    for (int i = 0; i < 16; ++i) {
        const QPointF a(-118 + los.bounded(236.0), -176 + los.bounded(300.0));
        p.drawLine(a, a + QPointF(-20 + los.bounded(40.0), 10 + los.bounded(50.0)));
    }
    p.restore();
    p.setPen(QPen(QColor(120, 90, 50), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(zdjecie, 8, 8);
    // The studio's name stamped in gilt under the picture.
    QFont napis(QStringLiteral("DejaVu Serif"));
    napis.setPixelSize(17);
    napis.setItalic(true);
    p.setFont(napis);
    p.setPen(QColor(140, 100, 40));
    p.drawText(QRectF(-140, 136, 280, 26), Qt::AlignCenter, QStringLiteral("Atelier Lumira"));
    napis.setPixelSize(11);
    napis.setItalic(false);
    napis.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    // The painter holds its own copy of the font, so the smaller size and the wider spacing set
    // above take effect only with this second setFont.
    p.setFont(napis);
    p.drawText(QRectF(-140, 160, 280, 18), Qt::AlignCenter, QStringLiteral("KRAKÓW · 1912"));
    p.restore();
    // The specks come after the outer restore, in plain picture coordinates, and so cover the
    // table and the card alike. Before it they would be turned and shifted with the card and would
    // miss part of the picture.
    Ziarno(p, cale, 1200, los, 0.05);
}

void Zegarek(QPainter& p, QRandomGenerator& los) {
    const QRectF cale(0, 0, kSzerokoscZdjecia, kWysokoscZdjecia);
    Aksamit(p, cale, QColor(40, 70, 52), los);
    const QPointF c(300, 270);
    const qreal r = 150;
    // The chain, looping away to the right, link by link.
    QPainterPath lancuch;
    lancuch.moveTo(c + QPointF(0, -r - 42));
    lancuch.cubicTo(QPointF(380, 30), QPointF(560, 60), QPointF(560, 200));
    lancuch.cubicTo(QPointF(560, 330), QPointF(520, 420), QPointF(600, 470));
    // The chain is laid along this curve by distance, one link every 11 pixels. Equal steps of the
    // curve's own parameter would not do, since they are not equal lengths and the links would
    // bunch up in places; percentAtLength turns the distance into that parameter.
    const qreal dlugosc = lancuch.length();
    for (qreal d = 0; d < dlugosc; d += 11) {
        const qreal u = lancuch.percentAtLength(d);
        const QPointF pkt = lancuch.pointAtPercent(u);
        p.save();
        p.translate(pkt);
        // The path reports its angle counter-clockwise while the painter turns clockwise, hence
        // the minus. Without it the links would stand across the chain on the slopes.
        p.rotate(-lancuch.angleAtPercent(u));
        p.setPen(QPen(QColor(120, 90, 20), 1));
        p.setBrush(Qt::NoBrush);
        // Links alternate between one seen flat and one seen nearly from its edge, as in a real
        // chain. Both are 16 pixels long at a spacing of 11, so each reaches into the next.
        const bool plasko = int(d / 11) % 2 == 0;
        QLinearGradient zloto(0, -5, 0, 5);
        zloto.setColorAt(0, QColor(250, 226, 140));
        zloto.setColorAt(1, QColor(170, 124, 40));
        p.setPen(QPen(QBrush(zloto), plasko ? 3.2 : 2.4));
        p.drawEllipse(QPointF(0, 0), 8, plasko ? 4.5 : 1.5);
        p.restore();
    }
    QPainterPath koperta = Elipsa(c, r, r);
    Cien(p, koperta, QPointF(12, 16), 0.65, 12);
    // Bow and crown.
    p.setPen(QPen(QColor(140, 100, 30), 1.2));
    QLinearGradient zlotoPoziom(c.x() - r, 0, c.x() + r, 0);
    zlotoPoziom.setColorAt(0, QColor(170, 120, 40));
    zlotoPoziom.setColorAt(0.4, QColor(255, 232, 150));
    zlotoPoziom.setColorAt(1, QColor(150, 104, 30));
    p.setBrush(zlotoPoziom);
    // The crown ends 4 pixels below the top of the case, and the case is drawn after it, so the
    // joint is hidden. The ring of the bow, drawn next, overlaps the crown's upper edge.
    p.drawRoundedRect(QRectF(c.x() - 18, c.y() - r - 30, 36, 34), 6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(zlotoPoziom), 9));
    p.drawEllipse(c + QPointF(0, -r - 46), 30, 22);
    // Case: a thick gold ring.
    QConicalGradient kolo(c, 135);
    // A conical gradient runs once around the centre, so its first and last colours have to be
    // equal, or a hard line would show at the start angle. That angle, 135 degrees
    // counter-clockwise from three o'clock, puts the brightest gold at the upper left.
    kolo.setColorAt(0, QColor(255, 236, 160));
    kolo.setColorAt(0.25, QColor(190, 140, 50));
    kolo.setColorAt(0.5, QColor(140, 96, 26));
    kolo.setColorAt(0.75, QColor(220, 176, 80));
    kolo.setColorAt(1, QColor(255, 236, 160));
    p.setPen(QPen(QColor(120, 84, 20), 1.5));
    p.setBrush(kolo);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 240, 190, 150), 2));
    p.drawEllipse(c, r - 12, r - 12);
    // Enamel dial, slightly yellowed.
    QRadialGradient tarcza(c - QPointF(40, 50), r);
    tarcza.setColorAt(0, QColor(255, 252, 240));
    tarcza.setColorAt(1, QColor(226, 216, 190));
    p.setPen(QPen(QColor(150, 110, 40), 2));
    p.setBrush(tarcza);
    p.drawEllipse(c, r - 20, r - 20);
    // Minute track and Roman numerals.
    for (int m = 0; m < 60; ++m) {
        // A minute is 6 degrees. Angle 0 points right and y grows downwards, so taking off 90 puts
        // minute 0 at the top and makes the minutes run clockwise. The marks start 120 pixels from
        // the centre and go inwards, 10 long at the hours and 4 elsewhere.
        const qreal a = qDegreesToRadians(m * 6.0 - 90);
        const qreal r1 = r - 30, r2 = m % 5 == 0 ? r - 40 : r - 34;
        p.setPen(QPen(QColor(40, 34, 30), m % 5 == 0 ? 2.2 : 1));
        p.drawLine(c + QPointF(r1 * qCos(a), r1 * qSin(a)),
                   c + QPointF(r2 * qCos(a), r2 * qSin(a)));
    }
    QFont rzymskie(QStringLiteral("DejaVu Serif"));
    rzymskie.setPixelSize(19);
    p.setFont(rzymskie);
    p.setPen(QColor(30, 26, 24));
    // The index is the hour, with XII at 0 so that it falls at the top. IIII instead of IV is the
    // customary form on clock dials.
    const char* cyfry[] = {"XII", "I",   "II",   "III", "IIII", "V",
                           "VI",  "VII", "VIII", "IX",  "X",    "XI"};
    for (int h = 0; h < 12; ++h) {
        const qreal a = qDegreesToRadians(h * 30.0 - 90);
        const QPointF s = c + QPointF((r - 60) * qCos(a), (r - 60) * qSin(a));
        p.save();
        p.translate(s);
        // Each numeral is turned by its own hour angle, so its foot points to the centre: III lies
        // on its side and VI stands upside down.
        p.rotate(h * 30.0);
        p.drawText(QRectF(-30, -12, 60, 24), Qt::AlignCenter, QString::fromLatin1(cyfry[h]));
        p.restore();
    }
    // Small seconds dial.
    p.setPen(QPen(QColor(60, 50, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(0, 48), 20, 20);
    // Blued hands at ten past ten.
    auto wskazowka = [&](qreal stopnie, qreal dlugosc, qreal szerokosc) {
        // A hand is drawn pointing up from the dial's centre, with a short tail of 12 pixels
        // behind it, and then turned. An angle of 0 is therefore twelve o'clock and positive
        // angles go clockwise.
        p.save();
        p.translate(c);
        p.rotate(stopnie);
        QPainterPath w;
        w.moveTo(0, 12);
        w.lineTo(-szerokosc, 0);
        w.lineTo(0, -dlugosc);
        w.lineTo(szerokosc, 0);
        w.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 40, 90));
        p.drawPath(w);
        p.restore();
    };
    // The hour hand at -60 degrees points to X, two hours before the top, and the minute hand at
    // 60 points to II, ten minutes past. With r = 150 they are 70 and 105 pixels long; the cap
    // drawn after them hides their crossing.
    wskazowka(-60, r - 80, 5);
    wskazowka(60, r - 45, 3.5);
    p.setBrush(QColor(30, 40, 90));
    p.drawEllipse(c, 6, 6);
    p.setPen(QPen(QColor(30, 40, 90), 1.2));
    p.drawLine(c + QPointF(0, 48), c + QPointF(10, 38));
    // Glass: a broad soft highlight.
    QPainterPath odblask;
    odblask.addEllipse(c + QPointF(-40, -50), r * 0.62, r * 0.42);
    QRadialGradient szklo(c + QPointF(-50, -70), r * 0.7);
    szklo.setColorAt(0, QColor(255, 255, 255, 90));
    szklo.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(szklo);
    p.drawPath(odblask);
}

void Medal(QPainter& p, QRandomGenerator& los) {
    const QRectF cale(0, 0, kSzerokoscZdjecia, kWysokoscZdjecia);
    Aksamit(p, cale, QColor(90, 24, 34), los);
    const QPointF c(320, 318);
    // Ribbon folded into a pentagon, in red with white stripes.
    QPainterPath wstazka;
    wstazka.moveTo(250, 20);
    wstazka.lineTo(390, 20);
    wstazka.lineTo(390, 180);
    wstazka.lineTo(320, 212);
    wstazka.lineTo(250, 180);
    wstazka.closeSubpath();
    Cien(p, wstazka, QPointF(8, 10), 0.5);
    // The ribbon's colours, ribs and shading are plain rectangles, taller than the ribbon. The
    // clip gives them the pentagon shape, so they need no geometry of their own, and it must end
    // before the ring, which hangs below the ribbon's point.
    p.save();
    p.setClipPath(wstazka);
    p.fillRect(QRectF(250, 0, 140, 220), QColor(196, 30, 42));
    p.fillRect(QRectF(272, 0, 12, 220), QColor(245, 240, 232));
    p.fillRect(QRectF(356, 0, 12, 220), QColor(245, 240, 232));
    p.fillRect(QRectF(314, 0, 12, 220), QColor(245, 240, 232));
    // Fabric ribs and shading.
    for (int y = 0; y < 220; y += 3)
        p.fillRect(QRectF(250, y, 140, 1), QColor(0, 0, 0, 22));
    QLinearGradient cieniowanie(250, 0, 390, 0);
    cieniowanie.setColorAt(0, QColor(0, 0, 0, 70));
    cieniowanie.setColorAt(0.4, QColor(255, 255, 255, 30));
    cieniowanie.setColorAt(1, QColor(0, 0, 0, 80));
    p.fillRect(QRectF(250, 0, 140, 220), cieniowanie);
    p.restore();
    // Ring joining ribbon and medal.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(184, 130, 70), 6));
    p.drawEllipse(QPointF(320, 210), 11, 14);
    // The medal: bronze disc with a raised rim and a cross pattée.
    const qreal r = 112;
    Cien(p, Elipsa(c, r, r), QPointF(10, 14), 0.65, 12);
    QConicalGradient brakz(c, 120);
    // As on the watch case, the colours at 0 and 1 are equal so that the gradient closes without a
    // visible line. The inner disc drawn next is 14 pixels smaller and leaves this bronze showing
    // as the raised rim.
    brakz.setColorAt(0, QColor(250, 206, 150));
    brakz.setColorAt(0.3, QColor(170, 110, 56));
    brakz.setColorAt(0.55, QColor(110, 64, 30));
    brakz.setColorAt(0.8, QColor(206, 150, 90));
    brakz.setColorAt(1, QColor(250, 206, 150));
    p.setPen(QPen(QColor(90, 52, 24), 1.5));
    p.setBrush(brakz);
    p.drawEllipse(c, r, r);
    QRadialGradient pole(c - QPointF(30, 36), r);
    pole.setColorAt(0, QColor(226, 170, 110));
    pole.setColorAt(1, QColor(140, 86, 40));
    p.setBrush(pole);
    p.drawEllipse(c, r - 14, r - 14);
    QPainterPath krzyz;
    // One arm pointing up is turned by 0, 90, 180 and 270 degrees about the medal's centre and
    // united into a single shape. The arms start 10 pixels from the centre and do not meet there;
    // the disc of radius 24 added after the loop joins them and carries the year.
    for (int k = 0; k < 4; ++k) {
        QPainterPath ramie;
        ramie.moveTo(0, -10);
        ramie.lineTo(-26, -74);
        ramie.quadTo(0, -66, 26, -74);
        ramie.closeSubpath();
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(k * 90);
        krzyz = krzyz.united(t.map(ramie));
    }
    krzyz = krzyz.united(Elipsa(c, 24, 24));
    Cien(p, krzyz, QPointF(3, 4), 0.5, 6);
    QLinearGradient relief(c - QPointF(70, 70), c + QPointF(70, 70));
    relief.setColorAt(0, QColor(255, 222, 170));
    relief.setColorAt(0.5, QColor(200, 140, 80));
    relief.setColorAt(1, QColor(120, 70, 30));
    p.setPen(QPen(QColor(100, 58, 24), 1.2));
    p.setBrush(relief);
    p.drawPath(krzyz);
    QFont litery(QStringLiteral("DejaVu Serif"));
    litery.setPixelSize(15);
    litery.setBold(true);
    p.setFont(litery);
    p.setPen(QColor(96, 54, 22));
    p.drawText(QRectF(c.x() - 24, c.y() - 11, 48, 22), Qt::AlignCenter, QStringLiteral("1920"));
    // Laurel dots around the rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 72, 34));
    // Forty dots, 9 degrees apart, sit at r - 7, the middle of the 14 pixel rim. A different rim
    // width would need this distance halved anew.
    for (int k = 0; k < 40; ++k) {
        const qreal a = k * 2 * M_PI / 40;
        p.drawEllipse(c + QPointF((r - 7) * qCos(a), (r - 7) * qSin(a)), 2.2, 2.2);
    }
    QRadialGradient blask(c - QPointF(50, 60), 80);
    blask.setColorAt(0, QColor(255, 255, 240, 90));
    blask.setColorAt(1, QColor(255, 255, 240, 0));
    // The highlight fills the whole disc, but its gradient is fully transparent from 80 pixels on,
    // so just the upper left of the medal gets brighter and no edge shows.
    p.setBrush(blask);
    p.drawEllipse(c, r, r);
}

// An old letter on paper, half covering its envelope with a stamp and a postmark.
void List(QPainter& p, QRandomGenerator& los) {
    const QRectF cale(0, 0, kSzerokoscZdjecia, kWysokoscZdjecia);
    Drewno(p, cale, QColor(120, 80, 50), los, 160);
    // The envelope.
    p.save();
    p.translate(400, 300);
    p.rotate(8);
    const QRectF koperta(-200, -120, 400, 240);
    QPainterPath kopertaSciezka;
    kopertaSciezka.addRect(koperta);
    Cien(p, kopertaSciezka, QPointF(8, 12), 0.55);
    p.setPen(QPen(QColor(170, 150, 110), 1));
    p.setBrush(QColor(226, 212, 178));
    p.drawRect(koperta);
    // Stamp with perforated edge.
    const QRectF znaczek(112, -104, 70, 84);
    p.setBrush(QColor(250, 246, 232));
    p.setPen(Qt::NoPen);
    p.drawRect(znaczek);
    // The perforation is drawn as dots in the envelope's own colour, which bite into the stamp's
    // white border. The colour must stay the same as the envelope's fill above. Steps of 7 divide
    // the stamp's 70 by 84 exactly, so the dots meet at the corners.
    p.setBrush(QColor(226, 212, 178));
    for (qreal x = znaczek.left(); x <= znaczek.right(); x += 7) {
        p.drawEllipse(QPointF(x, znaczek.top()), 2.2, 2.2);
        p.drawEllipse(QPointF(x, znaczek.bottom()), 2.2, 2.2);
    }
    for (qreal y = znaczek.top(); y <= znaczek.bottom(); y += 7) {
        p.drawEllipse(QPointF(znaczek.left(), y), 2.2, 2.2);
        p.drawEllipse(QPointF(znaczek.right(), y), 2.2, 2.2);
    }
    p.setBrush(QColor(150, 50, 50));
    p.drawRect(znaczek.adjusted(8, 8, -8, -8));
    p.setBrush(QColor(240, 220, 200));
    p.drawEllipse(znaczek.center() - QPointF(0, 6), 14, 17);
    QFont maly(QStringLiteral("DejaVu Sans"));
    maly.setPixelSize(10);
    maly.setBold(true);
    p.setFont(maly);
    p.setPen(QColor(250, 240, 230));
    p.drawText(QRectF(znaczek.left(), znaczek.bottom() - 24, znaczek.width(), 14), Qt::AlignCenter,
               QStringLiteral("15 gr"));
    // Round postmark over the stamp.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 60, 170), 2));
    p.drawEllipse(QPointF(104, -48), 36, 36);
    p.drawEllipse(QPointF(104, -48), 24, 24);
    // The four waves of the cancellation are 9 pixels apart and start at x 140, the right edge of
    // the postmark's ring. They run over the stamp and end at 196, just inside the envelope's edge
    // at 200.
    for (int k = 0; k < 4; ++k) {
        QPainterPath fala;
        fala.moveTo(140, -66 + k * 9);
        for (int x = 140; x <= 196; x += 4)
            fala.lineTo(x, -66 + k * 9 + 3 * qSin(x / 5.0));
        p.drawPath(fala);
    }
    p.restore();
    // The letter itself.
    p.save();
    p.translate(250, 220);
    p.rotate(-6);
    const QRectF kartka(-190, -190, 330, 400);
    QPainterPath kartkaSciezka;
    kartkaSciezka.addRect(kartka);
    Cien(p, kartkaSciezka, QPointF(10, 14), 0.55);
    QLinearGradient papier(kartka.topLeft(), kartka.bottomRight());
    papier.setColorAt(0, QColor(246, 236, 206));
    papier.setColorAt(1, QColor(226, 206, 164));
    p.setPen(QPen(QColor(190, 168, 120), 1));
    p.setBrush(papier);
    p.drawRect(kartka);
    // The fold across the middle.
    p.setPen(QPen(QColor(180, 156, 110, 150), 1.5));
    p.drawLine(QPointF(kartka.left(), 10), QPointF(kartka.right(), 10));
    // Handwriting: a date, a greeting and lines of joined loops in iron-gall ink.
    QFont pismo(QStringLiteral("DejaVu Serif"));
    pismo.setPixelSize(16);
    pismo.setItalic(true);
    p.setFont(pismo);
    p.setPen(QColor(70, 50, 90));
    p.drawText(QRectF(kartka.left() + 20, kartka.top() + 16, kartka.width() - 40, 22),
               Qt::AlignRight, QStringLiteral("Lwów, 3 maja 1931"));
    p.drawText(QRectF(kartka.left() + 24, kartka.top() + 50, kartka.width() - 40, 22),
               Qt::AlignLeft, QStringLiteral("Kochana Mamo!"));
    p.setPen(QPen(QColor(70, 50, 90, 210), 1.3));
    p.setBrush(Qt::NoBrush);
    for (int linia = 0; linia < 13; ++linia) {
        const qreal y = kartka.top() + 96 + linia * 23;
        qreal x = kartka.left() + (linia == 0 || linia == 7 ? 44 : 24);
        const qreal koniec =
            kartka.right() - 20 - (linia == 6 || linia == 12 ? 120 : los.bounded(30.0));
        // Words are added until the line is full. A word has 3 to 8 loops, and at least one is
        // drawn each time because x is still below koniec, so x always grows and the loop ends.
        while (x < koniec) {
            // One word of joined loops.
            const int litery = 3 + los.bounded(6);
            QPainterPath slowo;
            slowo.moveTo(x, y);
            for (int l = 0; l < litery && x < koniec; ++l) {
                // About one letter in four is twice as tall as the rest, which gives the rhythm of
                // handwriting. The letter ends at x + 9 while the next one counts from x + 8, so
                // the strokes run into each other without a gap.
                const qreal wys = los.bounded(4) == 0 ? 14 : 7;
                slowo.cubicTo(QPointF(x + 2, y - wys), QPointF(x + 6, y - wys), QPointF(x + 5, y));
                slowo.quadTo(QPointF(x + 7, y + 2), QPointF(x + 9, y));
                x += 8;
            }
            p.drawPath(slowo);
            x += 9;
        }
    }
    p.restore();
    Ziarno(p, cale, 1200, los, 0.04);
}

void Obraczki(QPainter& p, QRandomGenerator& los) {
    const QRectF cale(0, 0, kSzerokoscZdjecia, kWysokoscZdjecia);
    Aksamit(p, cale, QColor(36, 44, 88), los);
    // An open ring box's cushion with two wedding rings standing in it.
    QPainterPath pudelko;
    pudelko.addRoundedRect(QRectF(140, 250, 360, 180), 24, 24);
    Cien(p, pudelko, QPointF(10, 14), 0.6);
    QLinearGradient skora(0, 250, 0, 430);
    skora.setColorAt(0, QColor(150, 30, 40));
    skora.setColorAt(1, QColor(80, 12, 20));
    p.setPen(QPen(QColor(60, 10, 16), 1.5));
    p.setBrush(skora);
    p.drawPath(pudelko);
    QLinearGradient poduszka(0, 260, 0, 330);
    poduszka.setColorAt(0, QColor(250, 244, 236));
    poduszka.setColorAt(1, QColor(206, 194, 180));
    p.setBrush(poduszka);
    p.drawRoundedRect(QRectF(160, 262, 320, 70), 30, 30);
    p.setPen(QPen(QColor(180, 168, 150), 2));
    p.drawLine(QPointF(180, 298), QPointF(460, 298));
    // Two rings, the smaller one leaning on the larger.
    auto pierscien = [&](QPointF s, qreal rx, qreal ry, qreal grubosc, qreal kat) {
        p.save();
        p.translate(s);
        p.rotate(kat);
        // The ring is one path of two ellipses, and the odd-even rule leaves the inner one open,
        // so the cushion and the velvet show through. The inner ellipse sits slightly lower, which
        // makes the band thicker at the top: about 19.5 against 14.5 pixels for a thickness of 17.
        QPainterPath obraczka;
        obraczka.addEllipse(QPointF(0, 0), rx, ry);
        obraczka.addEllipse(QPointF(0, grubosc * 0.15), rx - grubosc, ry - grubosc);
        obraczka.setFillRule(Qt::OddEvenFill);
        QLinearGradient zloto(-rx, -ry, rx, ry);
        zloto.setColorAt(0, QColor(255, 240, 170));
        zloto.setColorAt(0.3, QColor(214, 160, 60));
        zloto.setColorAt(0.55, QColor(255, 226, 130));
        zloto.setColorAt(0.8, QColor(150, 100, 30));
        zloto.setColorAt(1, QColor(230, 180, 80));
        p.setPen(QPen(QColor(130, 86, 20), 1.2));
        p.setBrush(zloto);
        p.drawPath(obraczka);
        p.setPen(QPen(QColor(255, 255, 230, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(-rx + 6, -ry + 6, 2 * rx - 12, 2 * ry - 12), 110 * 16, 50 * 16);
        p.restore();
    };
    // The second ring is drawn later and overlaps the first where they meet, between about x 312
    // and 354. Swapping the calls would put the larger ring in front.
    pierscien(QPointF(280, 240), 74, 78, 17, -8);
    pierscien(QPointF(372, 256), 60, 64, 14, 14);
    // A little sparkle.
    p.setPen(Qt::NoPen);
    QRadialGradient iskra(QPointF(236, 178), 18);
    iskra.setColorAt(0, QColor(255, 255, 255, 230));
    iskra.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(iskra);
    p.drawEllipse(QPointF(236, 178), 18, 18);
}

// A school certificate with an ornamental border and a round seal.
void Swiadectwo(QPainter& p, QRandomGenerator& los) {
    const QRectF cale(0, 0, kSzerokoscZdjecia, kWysokoscZdjecia);
    Drewno(p, cale, QColor(110, 74, 48), los, 90);
    p.save();
    p.translate(320, 240);
    p.rotate(3);
    const QRectF arkusz(-270, -200, 540, 400);
    QPainterPath arkuszSciezka;
    arkuszSciezka.addRect(arkusz);
    Cien(p, arkuszSciezka, QPointF(10, 14), 0.55);
    QRadialGradient papier(arkusz.center() - QPointF(60, 60), 420);
    papier.setColorAt(0, QColor(248, 240, 216));
    papier.setColorAt(1, QColor(222, 200, 156));
    p.setPen(Qt::NoPen);
    p.setBrush(papier);
    p.drawRect(arkusz);
    // Border: a green frame with a chain of small lozenges.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 100, 70), 3));
    p.drawRect(arkusz.adjusted(16, 16, -16, -16));
    p.setPen(QPen(QColor(60, 100, 70), 1));
    p.drawRect(arkusz.adjusted(24, 24, -24, -24));
    p.setBrush(QColor(60, 100, 70, 180));
    p.setPen(Qt::NoPen);
    auto romb = [&](QPointF s) {
        // The lozenge is filled with whatever brush the painter holds at the time of the call, so
        // the translucent green has to be set before the loops below.
        QPolygonF r;
        r << s + QPointF(0, -4) << s + QPointF(4, 0) << s + QPointF(0, 4) << s + QPointF(-4, 0);
        p.drawPolygon(r);
    };
    for (qreal x = arkusz.left() + 34; x <= arkusz.right() - 34; x += 14) {
        romb(QPointF(x, arkusz.top() + 34));
        romb(QPointF(x, arkusz.bottom() - 34));
    }
    // The side columns start 14 pixels further in than the rows above and below, because those
    // rows already fill the corners at 34. A lozenge drawn twice on the same spot would look
    // darker, as the colour is translucent.
    for (qreal y = arkusz.top() + 48; y <= arkusz.bottom() - 48; y += 14) {
        romb(QPointF(arkusz.left() + 34, y));
        romb(QPointF(arkusz.right() - 34, y));
    }
    QFont tytul(QStringLiteral("DejaVu Serif"));
    tytul.setPixelSize(34);
    tytul.setBold(true);
    tytul.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(tytul);
    p.setPen(QColor(50, 80, 60));
    p.drawText(QRectF(arkusz.left(), arkusz.top() + 50, arkusz.width(), 44), Qt::AlignCenter,
               QStringLiteral("ŚWIADECTWO"));
    QFont tekst(QStringLiteral("DejaVu Serif"));
    tekst.setPixelSize(14);
    tekst.setItalic(true);
    p.setFont(tekst);
    p.setPen(QColor(70, 60, 50));
    p.drawText(QRectF(arkusz.left(), arkusz.top() + 96, arkusz.width(), 22), Qt::AlignCenter,
               QStringLiteral("ukończenia szkoły powszechnej"));
    // Filled-in lines: printed dots with handwriting over them.
    for (int i = 0; i < 6; ++i) {
        const qreal y = arkusz.top() + 150 + i * 30;
        p.setPen(QPen(QColor(120, 110, 90), 1, Qt::DotLine));
        p.drawLine(QPointF(arkusz.left() + 70, y), QPointF(arkusz.right() - 70, y));
        p.setPen(QPen(QColor(40, 40, 100, 200), 1.3));
        // The start and the end of the writing are drawn anew for each of the six lines, so the
        // entries differ in length as on a filled-in form. The baseline is 3 pixels above the
        // dotted line.
        qreal x = arkusz.left() + 90 + los.bounded(60.0);
        const qreal koniec = arkusz.right() - 100 - los.bounded(120.0);
        QPainterPath slowa;
        slowa.moveTo(x, y - 3);
        while (x < koniec) {
            slowa.cubicTo(QPointF(x + 2, y - 12), QPointF(x + 6, y - 12), QPointF(x + 5, y - 3));
            slowa.quadTo(QPointF(x + 7, y - 1), QPointF(x + 9, y - 3));
            x += 8;
            // After one loop in seven on average the pen is lifted and set down 10 pixels further
            // on. The line stays a single path, and moveTo makes the gap between words.
            if (los.bounded(7) == 0) {
                x += 10;
                slowa.moveTo(x, y - 3);
            }
        }
        // Without this the open strokes would be filled with the green still set for the lozenges.
        // The rings of the seal below rely on it as well.
        p.setBrush(Qt::NoBrush);
        p.drawPath(slowa);
    }
    // Round ink seal and a signature.
    const QPointF pieczec(arkusz.left() + 130, arkusz.bottom() - 80);
    p.setPen(QPen(QColor(120, 40, 110, 150), 2.5));
    p.drawEllipse(pieczec, 40, 40);
    p.drawEllipse(pieczec, 30, 30);
    p.setPen(QPen(QColor(120, 40, 110, 150), 1.5));
    for (int k = 0; k < 5; ++k) {
        // Five rays fan out from the seal's centre, half a radian apart and symmetrical about
        // straight up, which is -π/2 because y grows downwards.
        const qreal a = -M_PI / 2 + (k - 2) * 0.5;
        p.drawLine(pieczec + QPointF(14 * qCos(a), 14 * qSin(a)), pieczec);
    }
    QPainterPath podpis;
    podpis.moveTo(arkusz.right() - 200, arkusz.bottom() - 70);
    podpis.cubicTo(QPointF(arkusz.right() - 180, arkusz.bottom() - 110),
                   QPointF(arkusz.right() - 150, arkusz.bottom() - 40),
                   QPointF(arkusz.right() - 130, arkusz.bottom() - 80));
    podpis.cubicTo(QPointF(arkusz.right() - 110, arkusz.bottom() - 110),
                   QPointF(arkusz.right() - 90, arkusz.bottom() - 50),
                   QPointF(arkusz.right() - 70, arkusz.bottom() - 76));
    p.setPen(QPen(QColor(40, 40, 100, 220), 1.8));
    p.drawPath(podpis);
    p.restore();
    Ziarno(p, cale, 1000, los, 0.04);
}

// --- the main window's background ----------------------------------------------------------------

// One coin in soft outline style: rim, field, a simple emblem.
void MonetaTla(QPainter& p, QPointF c, qreal r, const QColor& metal, const QString& nominal) {
    Cien(p, Elipsa(c, r, r), QPointF(r * 0.05, r * 0.08), 0.10, 10);
    // Nearly every measure of the coin is a fraction of r, so the function draws the same coin at
    // any size, for the window's background as well as for the template preview. The lighter point
    // at the upper left and the darker edge make it look slightly domed.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.4);
    g.setColorAt(0, metal.lighter(125));
    g.setColorAt(1, metal.darker(108));
    p.setPen(QPen(metal.darker(140), r * 0.035));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(ZAlfa(metal.darker(130), 0.8), r * 0.02));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.84, r * 0.84);
    // Beaded border.
    p.setPen(Qt::NoPen);
    p.setBrush(ZAlfa(metal.darker(125), 0.7));
    for (int k = 0; k < 36; ++k) {
        const qreal a = k * 2 * M_PI / 36;
        // The beads sit at 0.92 of the radius, between the inner circle at 0.84 and the edge, and
        // their size of 0.025 keeps them clear of both.
        p.drawEllipse(c + QPointF(r * 0.92 * qCos(a), r * 0.92 * qSin(a)), r * 0.025, r * 0.025);
    }
    QFont f(QStringLiteral("DejaVu Serif"));
    // The size has to be a whole number: a coin of radius 50 gets a numeral of 35, one of 36 gets
    // 25. It counts in design units, so a scaled painter enlarges the numeral together with the
    // coin.
    f.setPixelSize(qRound(r * 0.7));
    f.setBold(true);
    p.setFont(f);
    p.setPen(metal.darker(150));
    p.drawText(QRectF(c.x() - r, c.y() - r * 0.5, 2 * r, r), Qt::AlignCenter, nominal);
    // Two laurel branches under the numeral.
    p.setPen(QPen(metal.darker(140), r * 0.03, Qt::SolidLine, Qt::RoundCap));
    // The sign s mirrors the branch to the other side of the numeral. The four leaves sit at 0.2
    // to 0.8 of the branch, so its two ends stay bare.
    for (int s = -1; s <= 1; s += 2) {
        QPainterPath galaz;
        galaz.moveTo(c + QPointF(s * r * 0.08, r * 0.62));
        galaz.quadTo(c + QPointF(s * r * 0.55, r * 0.55), c + QPointF(s * r * 0.62, r * 0.12));
        p.drawPath(galaz);
        for (int k = 1; k <= 4; ++k) {
            const qreal u = k / 5.0;
            const QPointF pkt = galaz.pointAtPercent(u);
            p.drawLine(pkt, pkt + QPointF(s * r * 0.1, -r * 0.05));
        }
    }
}

// Draws in design units on a sheet of 600 by 400; TloOkna scales the painter, so this code knows
// nothing of the output size. The objects are laid from back to front: postcard, book, coins,
// lettering. The postcard and the book each get their own origin and tilt, undone before the next
// object.
void Tlo(QPainter& p) {
    const QColor atrament(88, 110, 136);
    // A postcard, lying at an angle at the back.
    p.save();
    p.translate(395, 150);
    p.rotate(9);
    const QRectF kartka(-125, -80, 250, 160);
    QPainterPath kartkaSciezka;
    kartkaSciezka.addRoundedRect(kartka, 3, 3);
    Cien(p, kartkaSciezka, QPointF(4, 6), 0.12, 10);
    p.setPen(QPen(QColor(196, 186, 168), 1.2));
    p.setBrush(QColor(252, 248, 238));
    p.drawPath(kartkaSciezka);
    // Picture side: a small town by a river, hills behind it, in a white margin.
    const QRectF widok = kartka.adjusted(10, 10, -10, -10);
    // This inner state clips to the picture side of the card. The hills, the river and the houses
    // may run past its margin, and the white border stays clean. It ends before the stamp, which
    // lies partly outside that area.
    p.save();
    p.setClipRect(widok);
    QLinearGradient niebo(0, widok.top(), 0, widok.bottom());
    niebo.setColorAt(0, QColor(206, 226, 240));
    niebo.setColorAt(0.7, QColor(238, 240, 234));
    p.fillRect(widok, niebo);
    p.setPen(Qt::NoPen);
    QPainterPath wzgorza;
    wzgorza.moveTo(widok.left(), widok.bottom() - 52);
    wzgorza.cubicTo(QPointF(-70, -40), QPointF(-20, -10), QPointF(20, -22));
    wzgorza.cubicTo(QPointF(60, -36), QPointF(90, -30), QPointF(widok.right(), -8));
    wzgorza.lineTo(widok.right(), widok.bottom());
    wzgorza.lineTo(widok.left(), widok.bottom());
    wzgorza.closeSubpath();
    p.setBrush(QColor(196, 214, 186));
    p.drawPath(wzgorza);
    // The waterline, 28 units above the lower edge of the view. The tower, the houses and the
    // river are placed from it, so moving this one value moves the town as a whole.
    const qreal brzeg = widok.bottom() - 28;
    // The church tower stands behind the houses.
    p.setBrush(QColor(226, 214, 192));
    p.drawRect(QRectF(-14, brzeg - 64, 14, 44));
    p.setBrush(QColor(140, 170, 150));
    QPolygonF helm;
    helm << QPointF(-16, brzeg - 64) << QPointF(-7, brzeg - 84) << QPointF(2, brzeg - 64);
    p.drawPolygon(helm);
    const qreal domy[][3] = {{-96, 20, 22}, {-74, 18, 28}, {-54, 22, 20},
                             {-30, 16, 26}, {-12, 20, 18}, {10, 18, 24},
                             {30, 22, 20},  {54, 16, 26},  {72, 22, 18}};
    // A row holds the left edge, the width and the height of a house. The house stands on the
    // waterline and grows upwards, so its top is at brzeg less the height; the roof overhangs by
    // 1.5 on each side.
    for (const auto& d : domy) {
        const QRectF dom(d[0], brzeg - d[2], d[1], d[2]);
        p.setBrush(QColor(238, 226, 204));
        p.drawRect(dom);
        p.setBrush(QColor(214, 150, 126));
        QPolygonF dach;
        dach << QPointF(dom.left() - 1.5, dom.top()) << QPointF(dom.center().x(), dom.top() - 9)
             << QPointF(dom.right() + 1.5, dom.top());
        p.drawPolygon(dach);
        p.setBrush(QColor(150, 160, 170));
        // Windows are set every 6 units for as long as one fits before the right wall. A house 16
        // or 20 wide gets two, one 22 wide gets three.
        for (qreal x = dom.left() + 4; x + 3 <= dom.right() - 2; x += 6)
            p.drawRect(QRectF(x, dom.top() + 5, 2.5, 3.5));
    }
    // The river with the town's reflection as a few pale strokes.
    p.setBrush(QColor(184, 206, 220));
    p.drawRect(QRectF(widok.left(), brzeg, widok.width(), widok.bottom() - brzeg));
    p.setPen(QPen(QColor(236, 244, 248), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 6; ++k)
        p.drawLine(QPointF(-90 + k * 32, brzeg + 8 + (k % 3) * 5),
                   QPointF(-74 + k * 32, brzeg + 8 + (k % 3) * 5));
    p.restore();
    // Stamp in the corner.
    p.setPen(QPen(QColor(210, 120, 110), 1));
    p.setBrush(QColor(250, 232, 226));
    p.drawRect(QRectF(kartka.right() - 46, kartka.top() + 14, 30, 36));
    p.setPen(QPen(ZAlfa(atrament, 0.5), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kartka.right() - 48, kartka.top() + 46), 16, 16);
    p.restore();

    // A closed book, lying flat, at the left.
    p.save();
    p.translate(170, 190);
    p.rotate(-8);
    QPainterPath ksiazka;
    ksiazka.addRoundedRect(QRectF(-110, -80, 220, 150), 6, 6);
    Cien(p, ksiazka, QPointF(5, 8), 0.14, 10);
    // Page edges, then the cover.
    p.setPen(QPen(QColor(206, 198, 182), 1));
    p.setBrush(QColor(250, 246, 236));
    // The block of pages lies 10 units lower than the cover drawn after it and 2 further to the
    // right. What remains visible is the strip of page edges under the cover; the four thin lines
    // fall between 71 and 78, inside that strip.
    p.drawRoundedRect(QRectF(-104, -72, 216, 152), 4, 4);
    for (int k = 1; k < 5; ++k)
        p.drawLine(QPointF(-100, 80 - k * 2.2), QPointF(108, 80 - k * 2.2));
    QLinearGradient okladka(-110, 0, 110, 0);
    // The colour step at 0.12 of the width, about 26 units in, together with the light line at x
    // -88 suggests the spine and the joint of the cover.
    okladka.setColorAt(0, QColor(150, 176, 196));
    okladka.setColorAt(0.12, QColor(178, 200, 216));
    okladka.setColorAt(1, QColor(164, 190, 208));
    p.setPen(QPen(QColor(128, 152, 174), 1.2));
    p.setBrush(okladka);
    p.drawRoundedRect(QRectF(-110, -80, 220, 150), 6, 6);
    p.setPen(QPen(QColor(236, 226, 196), 1.5));
    p.drawLine(QPointF(-88, -80), QPointF(-88, 70));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-62, -52, 146, 50), 3, 3);
    p.drawLine(QPointF(-40, 20), QPointF(62, 20));
    p.drawLine(QPointF(-24, 34), QPointF(46, 34));
    p.restore();

    // Three coins in front.
    MonetaTla(p, QPointF(300, 262), 50, QColor(222, 196, 128), QStringLiteral("5"));
    MonetaTla(p, QPointF(372, 296), 36, QColor(204, 208, 214), QStringLiteral("2"));
    MonetaTla(p, QPointF(236, 300), 30, QColor(214, 164, 124), QStringLiteral("1"));

    // The lettering.
    QFont napis(QStringLiteral("DejaVu Serif"));
    napis.setPixelSize(46);
    napis.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    p.setFont(napis);
    p.setPen(atrament);
    p.drawText(QRectF(0, 330, 600, 56), Qt::AlignCenter, QStringLiteral("Tessaro"));
    // A fine rule under it.
    p.setPen(QPen(ZAlfa(atrament, 0.45), 1.2));
    p.drawLine(QPointF(240, 384), QPointF(360, 384));
}

// --- writing
// -----------------------------------------------------------------------------------------

bool ZdjecieDemo(const QString& folder, const QString& nazwa, quint32 ziarno,
                 const std::function<void(QPainter&, QRandomGenerator&)>& rysuj) {
    // The canvas has no alpha channel, which suits the JPEG files it ends in, so it must be filled
    // first; a new QImage holds undefined pixels.
    QImage obraz(kSzerokoscZdjecia, kWysokoscZdjecia, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    // Each picture has its own generator with a fixed seed, so every run gives the same sequence,
    // and a change in one scene does not disturb another. The closing brace below ends the painter
    // before the image is saved.
    QRandomGenerator los(ziarno);
    {
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        rysuj(p, los);
    }
    return Zapisz(obraz, folder + nazwa, 85);
}

bool TloOkna(const QString& folder) {
    // The function handed over is asked for a picture at a given scale and paints it from the
    // shapes. Text and lines are therefore rendered at their final size, 1200 by 800 at scale 2,
    // and not enlarged from 600 by 400.
    return ZapiszDwieSkale(folder + QStringLiteral("tlo"), [](int skala) {
        QImage obraz = NowyObraz(QSize(600, 400) * skala);
        {
            QPainter p(&obraz);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.scale(skala, skala);
            Tlo(p);
        }
        return obraz;
    });
}

// --- the previews of the edition templates -----------------------------------------------------

constexpr int kPodgladX = 200; // the picker's tile at double size
// The preview painters below work directly in these pixels, with (100, 98) as the middle. Another
// size would put their drawings off centre.
constexpr int kPodgladY = 196;

// A sample photo made smaller onto the preview, for the collections the samples show.
void ZeZdjecia(QPainter& p, quint32 ziarno,
               const std::function<void(QPainter&, QRandomGenerator&)>& rysuj) {
    // The scene is painted at its full size and then reduced, because its painter uses fixed
    // coordinates for 640 by 480. With the same seed as the sample photo, the preview shows the
    // same random details.
    QImage zdjecie(kSzerokoscZdjecia, kWysokoscZdjecia, QImage::Format_RGB32);
    zdjecie.fill(Qt::white);
    QRandomGenerator los(ziarno);
    {
        QPainter pz(&zdjecie);
        pz.setRenderHint(QPainter::Antialiasing);
        rysuj(pz, los);
    }
    const QImage male = zdjecie.scaled(kPodgladX - 16, kPodgladY - 16, Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation);
    // The reduced photo keeps its shape inside a margin of 8 pixels: the box is 184 by 180, the
    // picture becomes 184 by 138 and starts at (8, 31). Dividing by 2.0 keeps a half pixel that a
    // whole-number division would drop.
    p.drawImage(QPointF((kPodgladX - male.width()) / 2.0, (kPodgladY - male.height()) / 2.0), male);
}

void PodgladMonet(QPainter& p) {
    MonetaTla(p, QPointF(78, 80), 52, QColor(205, 170, 90), QStringLiteral("5"));
    MonetaTla(p, QPointF(130, 124), 46, QColor(190, 190, 196), QStringLiteral("2"));
}

void PodgladBanknotow(QPainter& p) {
    // Two notes, the second shifted by (8, 10) and turned the other way, so it covers the middle
    // of the first and leaves its edges in view. k selects the tilt and the colour, and the shades
    // of a note derive from that colour.
    for (int k = 0; k < 2; ++k) {
        p.save();
        p.translate(100 + k * 8, 98 + k * 10);
        p.rotate(k == 0 ? -8 : 4);
        const QRectF b(-82, -44, 164, 88);
        const QColor kolor = k == 0 ? QColor(120, 160, 130) : QColor(176, 140, 190);
        Cien(p, [&] { QPainterPath s; s.addRect(b); return s; }(), QPointF(3, 4), 0.15, 6);
        p.setPen(QPen(kolor.darker(150), 1.5));
        p.setBrush(kolor.lighter(130));
        p.drawRect(b);
        p.setBrush(Qt::NoBrush);
        p.drawRect(b.adjusted(6, 6, -6, -6));
        p.setBrush(kolor.lighter(110));
        p.drawEllipse(QPointF(40, 0), 24, 28);
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(30);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kolor.darker(170));
        p.drawText(QRectF(-76, -30, 90, 60), Qt::AlignCenter, QStringLiteral("100"));
        p.restore();
    }
}

void PodgladKsiazek(QPainter& p) {
    const QColor okladki[] = {QColor(150, 60, 60), QColor(60, 90, 140), QColor(70, 120, 80),
                              QColor(180, 140, 60)};
    // The left edge of the next book. Each book moves it on by its own width and 4 more, so the
    // books take 34 to 62, 66 to 100, 104 to 132 and 136 to 170, and stay above the shelf drawn
    // from 20 to 180.
    qreal x = 34;
    for (int k = 0; k < 4; ++k) {
        const qreal szer = 28 + (k % 2) * 6;
        // The remainder gives uneven heights without a random generator: 120, 133, 146 and 129.
        // The books stand on y 170, so the height is taken off there to find the top.
        const qreal wys = 120 + (k * 13) % 30;
        const QRectF grzbiet(x, 170 - wys, szer, wys);
        p.setPen(QPen(okladki[k].darker(150), 1.5));
        p.setBrush(okladki[k]);
        p.drawRoundedRect(grzbiet, 3, 3);
        p.setPen(QPen(QColor(235, 215, 150), 2));
        p.drawLine(QPointF(x + 5, 170 - wys + 16), QPointF(x + szer - 5, 170 - wys + 16));
        p.drawLine(QPointF(x + 5, 160), QPointF(x + szer - 5, 160));
        x += szer + 4;
    }
    p.setPen(QPen(QColor(120, 90, 60), 4));
    p.drawLine(QPointF(20, 172), QPointF(180, 172));
}

void PodgladPocztowek(QPainter& p) {
    p.save();
    p.translate(100, 98);
    p.rotate(-6);
    const QRectF k(-84, -56, 168, 112);
    p.setPen(QPen(QColor(150, 140, 120), 1.5));
    p.setBrush(QColor(250, 246, 232));
    p.drawRect(k);
    p.setPen(QPen(QColor(170, 160, 140), 1));
    p.drawLine(QPointF(0, -44), QPointF(0, 44));
    for (int w = 0; w < 3; ++w)
        p.drawLine(QPointF(12, -4 + w * 18), QPointF(72, -4 + w * 18));
    p.setPen(QPen(QColor(190, 60, 60), 1.5, Qt::DashLine));
    p.setBrush(QColor(230, 120, 110));
    p.drawRect(QRectF(46, -46, 28, 32));
    p.setPen(QPen(QColor(88, 110, 136), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath pismo;
    pismo.moveTo(-74, -20);
    // The control points lie in turn above and below the line at -20, which gives a wave that
    // looks like writing. The path is drawn a second time 22 pixels lower as another line.
    for (int i = 0; i < 6; ++i)
        pismo.quadTo(-66 + i * 11, -30 + (i % 2) * 20, -60 + i * 11, -20);
    p.drawPath(pismo);
    p.drawPath(pismo.translated(0, 22));
    p.restore();
}

bool PodgladySzablonow(const QString& folder) {
    // A file name without its ending and the function that paints it. The last two entries go
    // through a small lambda because ZeZdjecia needs a seed and a scene besides the painter; their
    // seeds, 11 and 21, are those of the soup and the portrait in main.
    const std::pair<const char*, std::function<void(QPainter&)>> podglady[] = {
        {"pl_monety", PodgladMonet},
        {"pl_banknoty", PodgladBanknotow},
        {"pl_ksiazki", PodgladKsiazek},
        {"pl_pocztowki", PodgladPocztowek},
        {"pl_fornela", [](QPainter& p) { ZeZdjecia(p, 11, Zupa); }},
        {"pl_Lumira", [](QPainter& p) { ZeZdjecia(p, 21, Fotografia); }},
    };
    bool ok = true;
    for (const auto& [nazwa, rysuj] : podglady) {
        QImage obraz(kPodgladX, kPodgladY, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        {
            QPainter p(&obraz);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            rysuj(p);
        }
        // The call to Zapisz stands before ok, so it runs even when an earlier file failed.
        // Written the other way round, the first failure would skip the remaining previews.
        ok = Zapisz(obraz, folder + QString::fromLatin1(nazwa) + QStringLiteral(".png")) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing text with QPainter needs a QGuiApplication for its fonts, so it is created before
    // any picture. It also removes the options meant for Qt itself from argc, which is why the
    // count is checked after it.
    QGuiApplication aplikacja(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Użycie: RysujObrazki <folder IMG> <folder zdjęć przykładów>\n");
        return 2;
    }
    const QString folderImg = FolderWyjsciowy(argv[1]);
    const QString folderDemo = FolderWyjsciowy(argv[2]);
    // The names are joined to the folder as plain text, so folderDemo has to end with a slash; the
    // two subfolders carry their own because the file names are joined to them in the same way.
    const QString przepisy = folderDemo + QStringLiteral("TessaroFU/");
    const QString pamiatki = folderDemo + QStringLiteral("TessaroGE/");
    // mkpath also creates missing parent folders and succeeds when the folder already exists, so
    // the tool can be run again over its earlier output.
    QDir().mkpath(przepisy);
    QDir().mkpath(pamiatki);

    bool ok = TloOkna(folderImg);
    // The templates lie beside the pictures' folder.
    const QString folderSzablonow = QDir(folderImg + QStringLiteral("../Template")).absolutePath() +
                                    QLatin1Char('/');
    // The path was built from the parent of the picture folder, with the ".." resolved.
    // absolutePath returns it without a slash at the end, so one was added for the file names.
    QDir().mkpath(folderSzablonow);
    ok = PodgladySzablonow(folderSzablonow) && ok;
    // The last number before the painter is the seed. Another seed moves the random details, such
    // as the noodles here, and so changes the committed picture; the recipes use 11 to 16 and the
    // keepsakes 21 to 26.
    ok = ZdjecieDemo(przepisy, QStringLiteral("zupa.jpg"), 11, Zupa) && ok;
    ok = ZdjecieDemo(przepisy, QStringLiteral("ciasto.jpg"), 12, Ciasto) && ok;
    ok = ZdjecieDemo(przepisy, QStringLiteral("pierogi.jpg"), 13, Pierogi) && ok;
    ok = ZdjecieDemo(przepisy, QStringLiteral("salatka.jpg"), 14, Salatka) && ok;
    ok = ZdjecieDemo(przepisy, QStringLiteral("nalesniki.jpg"), 15, Nalesniki) && ok;
    ok = ZdjecieDemo(przepisy, QStringLiteral("chleb.jpg"), 16, Chleb) && ok;
    ok = ZdjecieDemo(pamiatki, QStringLiteral("fotografia.jpg"), 21, Fotografia) && ok;
    ok = ZdjecieDemo(pamiatki, QStringLiteral("zegarek.jpg"), 22, Zegarek) && ok;
    ok = ZdjecieDemo(pamiatki, QStringLiteral("medal.jpg"), 23, Medal) && ok;
    ok = ZdjecieDemo(pamiatki, QStringLiteral("list.jpg"), 24, List) && ok;
    ok = ZdjecieDemo(pamiatki, QStringLiteral("obraczki.jpg"), 25, Obraczki) && ok;
    ok = ZdjecieDemo(pamiatki, QStringLiteral("swiadectwo.jpg"), 26, Swiadectwo) && ok;
    // The exit code is 0 when everything was written and 1 when at least one picture failed, after
    // the others have still been tried. Wrong arguments end earlier with 2.
    return ok ? 0 : 1;
}
