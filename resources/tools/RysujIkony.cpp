// Draws the small pictures of the main window: the three caption bands of the tiles
// (IMG/bottom_1.png .. bottom_3.png), the placeholder of a missing picture (IMG/emptyfile.png),
// the sort arrows of the list header and the node icons of the tree. The icons are drawn anew
// at each size (a 16-unit design at 1× and 2×, lines laid on whole device pixels) instead of
// being enlarged, so they stay sharp on a 200 % screen; Qt picks the "@2x" twin by itself.
// The bands and the placeholder are never shown at their own size: the painters stretch or fit
// them into the tile. So they have one file each, drawn at twice the size they were designed
// for: a 200 % screen shows them pixel for pixel and 100 % halves them smoothly.
// Built and run by generuj-zasoby; the pictures are committed, so the program's build never
// needs this tool.
//
//   RysujIkony <folder IMG>

#include "Rysowanie.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

// --- caption bands -------------------------------------------------------------------------------

constexpr int kSzerokoscPaska = 186;
constexpr int kWysokoscPaska = 34;

// A band is stretched over captions of any width, so it has no corners and no detail across:
// everything runs lengthwise, and a 2× stretch only softens it.
void Polysk(QPainter& p, const QRectF& r, const QColor& gora, const QColor& srodekGora,
            const QColor& srodekDol, const QColor& dol) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, gora);
    g.setColorAt(0.48, srodekGora);
    g.setColorAt(0.52, srodekDol);
    g.setColorAt(1, dol);
    p.fillRect(r, g);
    // The glassy upper half.
    QLinearGradient blask(r.topLeft(), QPointF(r.left(), r.center().y()));
    blask.setColorAt(0, QColor(255, 255, 255, 70));
    blask.setColorAt(1, QColor(255, 255, 255, 10));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() / 2), blask);
}

void Krawedzie(QPainter& p, const QRectF& r, const QColor& jasna, const QColor& ciemna) {
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), jasna);
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), ciemna);
}

// The bands and the placeholder are designed in units and drawn at `skala` pixels per unit.
constexpr int kSkalaObrazkow = 2;

QImage PasekNiebieski(int skala) {
    QImage obraz = NowyObraz(QSize(kSzerokoscPaska, kWysokoscPaska) * skala);
    QPainter p(&obraz);
    p.scale(skala, skala);
    const QRectF r(0, 0, kSzerokoscPaska, kWysokoscPaska);
    Polysk(p, r, QColor(104, 160, 226), QColor(62, 122, 202), QColor(40, 98, 180),
           QColor(30, 76, 150));
    Krawedzie(p, r, QColor(190, 220, 255, 170), QColor(16, 48, 104));
    return obraz;
}

QImage PasekGrafitowy(int skala) {
    QImage obraz = NowyObraz(QSize(kSzerokoscPaska, kWysokoscPaska) * skala);
    QPainter p(&obraz);
    p.scale(skala, skala);
    const QRectF r(0, 0, kSzerokoscPaska, kWysokoscPaska);
    Polysk(p, r, QColor(104, 110, 118), QColor(72, 77, 84), QColor(52, 56, 62), QColor(36, 39, 44));
    Krawedzie(p, r, QColor(200, 206, 214, 120), QColor(18, 19, 22));
    return obraz;
}

QImage PasekDrewniany(int skala) {
    QImage obraz = NowyObraz(QSize(kSzerokoscPaska, kWysokoscPaska) * skala);
    QPainter p(&obraz);
    p.scale(skala, skala);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, kSzerokoscPaska, kWysokoscPaska);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(156, 104, 58));
    g.setColorAt(0.5, QColor(128, 80, 42));
    g.setColorAt(1, QColor(96, 58, 30));
    p.fillRect(r, g);
    // Grain: long lines along the band, dark and light, the same on every run.
    QRandomGenerator los(1207);
    for (int i = 0; i < 16; ++i) {
        const qreal y = 2 + los.bounded(kWysokoscPaska - 4.0);
        const qreal amplituda = 0.3 + los.bounded(0.9);
        const qreal faza = los.bounded(6.28);
        QPainterPath sloj;
        sloj.moveTo(-2, y);
        for (qreal x = -2; x <= kSzerokoscPaska + 4; x += 4)
            sloj.lineTo(x, y + amplituda * qSin(x / 37.0 + faza));
        const bool jasny = i % 3 == 0;
        p.setPen(QPen(jasny ? QColor(214, 168, 112, 50) : QColor(62, 34, 14, 70),
                      0.6 + los.bounded(0.8)));
        p.drawPath(sloj);
    }
    QLinearGradient blask(r.topLeft(), QPointF(r.left(), r.center().y()));
    blask.setColorAt(0, QColor(255, 236, 200, 60));
    blask.setColorAt(1, QColor(255, 236, 200, 0));
    p.fillRect(QRectF(0, 0, r.width(), r.height() / 2), blask);
    Krawedzie(p, r, QColor(230, 190, 140, 140), QColor(60, 34, 16));
    return obraz;
}

// --- placeholder of a missing picture ------------------------------------------------------------

QImage BrakObrazu(int skala) {
    QImage obraz = NowyObraz(QSize(160, 120) * skala);
    QPainter p(&obraz);
    p.scale(skala, skala);
    p.setRenderHint(QPainter::Antialiasing);

    // The frame: a light mount with a soft edge.
    const QRectF rama(4, 4, 152, 112);
    QLinearGradient tlo(rama.topLeft(), rama.bottomLeft());
    tlo.setColorAt(0, QColor(248, 248, 248));
    tlo.setColorAt(1, QColor(232, 232, 232));
    p.setPen(QPen(QColor(196, 196, 196), 2));
    p.setBrush(tlo);
    p.drawRoundedRect(rama, 6, 6);

    // The picture area inside it.
    const QRectF pole(18, 16, 124, 86);
    p.setPen(QPen(QColor(206, 206, 206), 2));
    p.setBrush(QColor(241, 241, 241));
    p.drawRoundedRect(pole, 3, 3);

    p.save();
    p.setClipRect(pole.adjusted(1, 1, -1, -1));
    p.setPen(Qt::NoPen);
    // Sun.
    p.setBrush(QColor(214, 214, 214));
    p.drawEllipse(QPointF(112, 38), 10, 10);
    // Two mountains, the far one lighter.
    p.setBrush(QColor(212, 212, 212));
    p.drawPolygon(QPolygonF({{64, 102}, {102, 54}, {146, 102}}));
    p.setBrush(QColor(190, 190, 190));
    p.drawPolygon(QPolygonF({{14, 102}, {58, 44}, {104, 102}}));
    // Snow on the near peak.
    p.setBrush(QColor(236, 236, 236));
    p.drawPolygon(
        QPolygonF({{58, 44}, {67.5, 56.5}, {62, 54}, {57, 58}, {52, 53.5}, {48.5, 56.5}}));
    p.restore();

    // The question mark, on a small badge at the lower right.
    const QPointF srodek(134, 96);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(srodek, 14, 14);
    QFont czcionka(QStringLiteral("DejaVu Sans"));
    czcionka.setStyleHint(QFont::SansSerif);
    czcionka.setPixelSize(20);
    czcionka.setBold(true);
    p.setFont(czcionka);
    p.setPen(Qt::white);
    p.drawText(QRectF(srodek.x() - 14, srodek.y() - 14, 28, 28), Qt::AlignCenter,
               QStringLiteral("?"));
    return obraz;
}

// --- icons ---------------------------------------------------------------------------------------

// An icon designed on a grid of `jednostki` units and drawn at `skala` device pixels per unit.
// A line of 1 unit laid on x.5 units falls on whole device pixels at both scales.
using Rysunek = std::function<void(QPainter&)>;

QImage Ikona(int jednostki, int skala, const Rysunek& rysunek) {
    QImage obraz = NowyObraz(QSize(jednostki * skala, jednostki * skala));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(skala, skala);
    rysunek(p);
    return obraz;
}

QPen Linia(const QColor& kolor, qreal szerokosc = 1) {
    QPen pioro(kolor, szerokosc);
    pioro.setJoinStyle(Qt::RoundJoin);
    pioro.setCapStyle(Qt::RoundCap);
    return pioro;
}

void StrzalkaSortowania(QPainter& p, bool wGore) {
    // 12 units: a solid triangle, point up or down.
    p.setPen(Linia(QColor(84, 92, 104), 0.8));
    p.setBrush(QColor(110, 118, 130));
    p.drawPolygon(wGore ? QPolygonF({{6, 3}, {10.5, 8.5}, {1.5, 8.5}})
                        : QPolygonF({{6, 9}, {10.5, 3.5}, {1.5, 3.5}}));
}

// A collection: an open cardboard box.
void Zbior(QPainter& p) {
    const QColor kontur(150, 88, 28);
    // Lid flaps open behind the box.
    QPainterPath klapy;
    klapy.moveTo(2.5, 6.5);
    klapy.lineTo(1.5, 3.5);
    klapy.lineTo(6.5, 3.5);
    klapy.lineTo(8, 6.5);
    klapy.moveTo(8, 6.5);
    klapy.lineTo(9.5, 3.5);
    klapy.lineTo(14.5, 3.5);
    klapy.lineTo(13.5, 6.5);
    p.setPen(Linia(kontur));
    p.setBrush(QColor(246, 196, 120));
    p.drawPath(klapy);
    // The box itself.
    QLinearGradient g(0, 6.5, 0, 14.5);
    g.setColorAt(0, QColor(240, 176, 84));
    g.setColorAt(1, QColor(218, 142, 52));
    p.setBrush(g);
    p.drawRect(QRectF(2.5, 6.5, 11, 8));
    // Tape and a label.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 200));
    p.drawRect(QRectF(5, 9, 6, 3));
}

// A grouping: three stacked cards; filled when the grouping has been filled with values.
void Grupa(QPainter& p, bool pelna) {
    const QColor kontur = pelna ? QColor(40, 92, 160) : QColor(92, 118, 150);
    const QColor wypelnienie = pelna ? QColor(92, 148, 222) : QColor(255, 255, 255);
    const QColor tylne = pelna ? QColor(150, 190, 240) : QColor(244, 246, 250);
    p.setPen(Linia(kontur));
    p.setBrush(tylne);
    p.drawRoundedRect(QRectF(5.5, 1.5, 9, 7), 1, 1);
    p.drawRoundedRect(QRectF(3.5, 4.5, 9, 7), 1, 1);
    p.setBrush(wypelnienie);
    p.drawRoundedRect(QRectF(1.5, 7.5, 9, 7), 1, 1);
    if (pelna) {
        // Lines of values on the front card.
        p.setPen(Linia(QColor(255, 255, 255), 1));
        p.drawLine(QPointF(3.5, 10), QPointF(8.5, 10));
        p.drawLine(QPointF(3.5, 12.5), QPointF(7, 12.5));
    }
}

// A tag pointing left, its body from x + h/2 to x + w.
QPolygonF Metka(qreal x, qreal y, qreal w, qreal h) {
    return QPolygonF(
        {{x, y + h / 2}, {x + h / 2, y}, {x + w, y}, {x + w, y + h}, {x + h / 2, y + h}});
}

// The tag's eyelet: a plain white dot centred on a pixel, which an outline would only blur.
void Oczko(QPainter& p, QPointF srodek) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(srodek, 1.5, 1.5);
    p.restore();
}

// A value: a green tag with its eyelet.
void Wartosc(QPainter& p) {
    const QColor kontur(38, 120, 74);
    p.setPen(Linia(kontur));
    QLinearGradient g(0, 3.5, 0, 11.5);
    g.setColorAt(0, QColor(124, 210, 152));
    g.setColorAt(1, QColor(70, 172, 110));
    p.setBrush(g);
    p.drawPolygon(Metka(1.5, 3.5, 13, 8));
    Oczko(p, QPointF(5.5, 7.5));
}

// A value with values under it: a tag with two smaller ones hanging from it.
void WartoscRodzic(QPainter& p) {
    const QColor kontur(38, 120, 74);
    p.setPen(Linia(kontur));
    QLinearGradient g(0, 1.5, 0, 7.5);
    g.setColorAt(0, QColor(124, 210, 152));
    g.setColorAt(1, QColor(70, 172, 110));
    p.setBrush(g);
    p.drawPolygon(Metka(1.5, 1.5, 12, 6));
    Oczko(p, QPointF(5.5, 4.5));
    // The branch to the sub-values.
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(4.5, 7.5), QPointF(4.5, 11.5));
    p.drawLine(QPointF(4.5, 11.5), QPointF(7.5, 11.5));
    p.setBrush(QColor(178, 230, 196));
    p.drawPolygon(Metka(7.5, 9.5, 7, 4));
}

struct IkonaDoZapisu {
    const char* nazwa;
    int jednostki;
    Rysunek rysunek;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication aplikacja(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Użycie: RysujIkony <folder IMG>\n");
        return 2;
    }
    const QString folder = FolderWyjsciowy(argv[1]);

    const int s = kSkalaObrazkow;
    bool ok = Zapisz(PasekNiebieski(s), folder + QStringLiteral("bottom_1.png"));
    ok = Zapisz(PasekGrafitowy(s), folder + QStringLiteral("bottom_2.png")) && ok;
    ok = Zapisz(PasekDrewniany(s), folder + QStringLiteral("bottom_3.png")) && ok;
    ok = Zapisz(BrakObrazu(s), folder + QStringLiteral("emptyfile.png")) && ok;

    const IkonaDoZapisu ikony[] = {
        {"sort_up", 12,
         [](QPainter& p) {
             StrzalkaSortowania(p, true);
         }},
        {"sort_down", 12,
         [](QPainter& p) {
             StrzalkaSortowania(p, false);
         }},
        {"drzewo_zbior", 16, Zbior},
        {"drzewo_grupa", 16,
         [](QPainter& p) {
             Grupa(p, false);
         }},
        {"drzewo_grupa_pelna", 16,
         [](QPainter& p) {
             Grupa(p, true);
         }},
        {"drzewo_wartosc", 16, Wartosc},
        {"drzewo_wartosc_rodzic", 16, WartoscRodzic},
    };
    for (const IkonaDoZapisu& ikona : ikony)
        ok = ZapiszDwieSkale(
                 folder + QString::fromLatin1(ikona.nazwa),
                 [&](int skala) { return Ikona(ikona.jednostki, skala, ikona.rysunek); }) &&
             ok;
    return ok ? 0 : 1;
}
