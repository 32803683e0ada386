#include "editing/Malowanie.h"

#include "editing/Miniaturyunit.h"
#include "model/Zmienneglobalne.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <cmath>

namespace {

// Settings written on Windows may hold a system colour (high byte 0xFF, the low byte its
// index): it takes the matching colour of the desktop's palette here.
QColor KolorSystemowy(int indeks) {
    const QPalette paleta = QGuiApplication::palette();
    switch (indeks) {
    case 1:  // desktop
    case 4:  // menu
    case 10: // active border
    case 11: // inactive border
    case 12: // application workspace
    case 15: // button face
    case 30: // menu bar
        return paleta.color(QPalette::Window);
    case 5: // window background
        return paleta.color(QPalette::Base);
    case 6:  // window frame
    case 7:  // menu text
    case 8:  // window text
    case 18: // button text
        return paleta.color(QPalette::WindowText);
    case 2:  // active caption
    case 13: // highlight
    case 27: // active caption gradient
    case 29: // menu highlight
        return paleta.color(QPalette::Highlight);
    case 9:  // caption text
    case 14: // highlighted text
        return paleta.color(QPalette::HighlightedText);
    case 3:  // inactive caption
    case 28: // inactive caption gradient
        return paleta.color(QPalette::Inactive, QPalette::Highlight);
    case 16: // button shadow
        return paleta.color(QPalette::Mid);
    case 17: // grey text
    case 19: // inactive caption text
        return paleta.color(QPalette::Disabled, QPalette::WindowText);
    case 20: // button highlight
    case 22: // 3D light
        return paleta.color(QPalette::Light);
    case 21: // 3D dark shadow
        return paleta.color(QPalette::Shadow);
    case 23: // tooltip text
        return paleta.color(QPalette::ToolTipText);
    case 24: // tooltip background
        return paleta.color(QPalette::ToolTipBase);
    case 26: // hot-tracked item
        return paleta.color(QPalette::Link);
    default:
        return Qt::black;
    }
}

const QColor kSzary178(178, 178, 178);

// GDI+ puts pixel centres on whole coordinates, Qt between them: a one-pixel line along a whole
// coordinate stays sharp in Qt only half a pixel further right and down.
constexpr QPointF kSrodekPiksela(0.5, 0.5);

QPen PioroRamki(const QColor& kolor, double szerokosc) {
    QPen pioro(kolor, szerokosc);
    pioro.setJoinStyle(Qt::MiterJoin);
    pioro.setCapStyle(Qt::SquareCap);
    return pioro;
}

// Qt draws thin pens with a line tracer that leaves the corners of a frame three quarters
// covered; filling the outline's shape gives full, square corners.
void Obrysuj(QPainter& p, const QPainterPath& sciezka, const QPen& pioro) {
    QPainterPathStroker obrys(pioro);
    p.fillPath(obrys.createStroke(sciezka), pioro.color());
}

void ObrysujProstokat(QPainter& p, const QRect& r, const QPen& pioro) {
    QPainterPath sciezka;
    sciezka.addRect(QRectF(r).translated(kSrodekPiksela));
    Obrysuj(p, sciezka, pioro);
}

// The rounded frame as one closed figure: edges and quarter circles of radius r, laid out the
// way the frames always were (an edge runs to 2r before the corner and the figure joins it to
// the arc), so a radius too large for the rectangle bends it the same way.
QPainterPath SciezkaRamki(double x, double y, double w, double h, int r) {
    QPainterPath sciezka;
    if (r <= 0) {
        sciezka.addRect(QRectF(x, y, w, h));
        return sciezka;
    }
    const double d = 2.0 * r;
    // Qt measures angles counter-clockwise with y upwards; GDI+ clockwise with y downwards.
    sciezka.moveTo(x + r, y);
    sciezka.lineTo(x + w - d, y);
    sciezka.arcTo(QRectF(x + w - d, y, d, d), 90, -90);
    sciezka.lineTo(x + w, y + h - d);
    sciezka.arcTo(QRectF(x + w - d, y + h - d, d, d), 0, -90);
    sciezka.lineTo(x + w - d, y + h);
    sciezka.lineTo(x + r, y + h);
    sciezka.arcTo(QRectF(x, y + h - d, d, d), 270, -90);
    sciezka.lineTo(x, y + h - d);
    sciezka.lineTo(x, y + r);
    sciezka.arcTo(QRectF(x, y, d, d), 180, -90);
    sciezka.closeSubpath();
    return sciezka;
}

// The differences between the tile picture and the preview picture.
struct OpcjeObrazu {
    int margines = 0;
    bool cien = false;
    int przesuniecieCienia = 4;
    int kolorTla = -1;
    bool tloZeObrzezem = false; // the preview fills one pixel more to the left and top
    bool welon = false;
    WyrownaniePionowe wyrownanie = WyrownaniePionowe::Gora;
    bool obrys = false;
    bool passe = false;
    bool zastepczy = false;
    bool rozciagnij = false;
};

bool RysujWczytany(QPainter& p, const QRect& r, const QImage& obraz, const OpcjeObrazu& o) {
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPen pioro = PioroRamki(kSzary178, 1);

    if (o.kolorTla != -1) {
        const QRect tlo =
            o.tloZeObrzezem ? QRect(r.x() - 1, r.y() - 1, r.width() + 1, r.height() + 1) : r;
        p.fillRect(tlo, KolorARGB(o.kolorTla, 255));
    }

    bool narysowany = false;
    if (obraz.isNull()) {
        const QRect pudlo = ProstokatMiniatury(r, o.margines, QSize(), o.wyrownanie);
        p.fillRect(pudlo.adjusted(-4, -4, 4, 4), QColor(178, 178, 178, 128));
        p.fillRect(pudlo.adjusted(-3, -3, 3, 3), Qt::white);
        ObrysujProstokat(p, pudlo.adjusted(-3, -3, 3, 3), pioro);
    } else {
        const QRect pudlo = ProstokatMiniatury(r, o.margines, obraz.size(), o.wyrownanie);
        if (o.cien)
            p.fillRect(pudlo.translated(o.przesuniecieCienia, o.przesuniecieCienia),
                       QColor(178, 178, 178, 128));
        if (o.passe) {
            p.fillRect(pudlo.adjusted(-3, -3, 3, 3), Qt::white);
            ObrysujProstokat(p, pudlo.adjusted(-3, -3, 3, 3), pioro);
        }
        p.drawImage(o.rozciagnij ? QRectF(r) : QRectF(pudlo), obraz, QRectF(obraz.rect()));
        if (o.welon)
            p.fillRect(pudlo, QColor(255, 255, 255, 178));
        if (o.obrys)
            ObrysujProstokat(p, pudlo, pioro);
        narysowany = true;
    }
    p.restore();
    return narysowany;
}

bool RysujObraz(QPainter& p, const QRect& r, const QString& sciezka, OpcjeObrazu o) {
    QImage obraz = gMiniatury.Obraz(sciezka);
    if (obraz.isNull() && o.zastepczy) {
        obraz = gMiniatury.Obraz(gFolderProgramu + QStringLiteral("IMG/emptyfile.png"));
        // The placeholder stands on whatever is under it.
        o.kolorTla = -1;
    }
    return RysujWczytany(p, r, obraz, o);
}

OpcjeObrazu OpcjePodgladu(int margines, bool cien, int kolorTla, bool welon, bool doGory,
                          bool passe) {
    OpcjeObrazu o;
    o.margines = margines;
    o.cien = cien;
    o.przesuniecieCienia = 8;
    o.kolorTla = kolorTla;
    o.tloZeObrzezem = true;
    o.welon = welon;
    o.wyrownanie = doGory ? WyrownaniePionowe::Gora : WyrownaniePionowe::Srodek;
    o.passe = passe;
    return o;
}

} // namespace

void KolorRGB::UstawKolor(int kolor) {
    if (kolor == -1) {
        R = G = B = 255;
        return;
    }
    if ((quint32(kolor) >> 24) == 0xFF) {
        const QColor systemowy = KolorSystemowy(kolor & 0xFF);
        R = systemowy.red();
        G = systemowy.green();
        B = systemowy.blue();
        return;
    }
    R = kolor & 0xFF;
    G = (kolor >> 8) & 0xFF;
    B = (kolor >> 16) & 0xFF;
}

QColor KolorARGB(int kolor, int alfa) {
    KolorRGB rgb;
    rgb.UstawKolor(kolor);
    return QColor(rgb.R, rgb.G, rgb.B, qBound(0, alfa, 255));
}

void RysujRamke(QPainter& p, const QRect& r, int kolor, int alfa, int kolorLinii,
                double szerokoscLinii, double promien, int kolorDrugi) {
    const bool tylkoObrys = alfa < 0;
    const QColor wypelnienie = KolorARGB(kolor, tylkoObrys ? 255 : alfa);
    // The gradient spans the whole rectangle, not the inset frame, so its ends are never
    // quite reached inside the frame.
    QLinearGradient gradient(QPointF(r.x(), r.y()), QPointF(r.x(), r.y() + r.height()));
    gradient.setColorAt(0, wypelnienie);
    gradient.setColorAt(1, KolorARGB(kolorDrugi, 255));
    gradient.setSpread(QGradient::RepeatSpread);

    const QPainterPath sciezka =
        SciezkaRamki(r.x() + 2, r.y() + 2, r.width() - 4, r.height() - 4, int(promien))
            .translated(kSrodekPiksela);

    p.save();
    if (!tylkoObrys) {
        if (kolorDrugi == -1 || kolorDrugi == kolor)
            p.fillPath(sciezka, wypelnienie);
        else
            p.fillPath(sciezka, gradient);
    }
    Obrysuj(p, sciezka,
            PioroRamki(tylkoObrys ? KolorARGB(kolor, 255) : KolorARGB(kolorLinii, 255),
                       szerokoscLinii));
    p.restore();
}

void RysujNapis(QPainter& p, int x, int y, double skala, int poziomo, int pionowo, int styl,
                int kolor, int rozmiar, const QString& tekst, const QString& rodzinaCzcionki) {
    QFont czcionka(rodzinaCzcionki);
    // A family that is not installed gives way to the desktop's sans-serif.
    czcionka.setStyleHint(QFont::SansSerif);
    czcionka.setPixelSize(qMax(1, int(std::lround(rozmiar * skala))));
    czcionka.setBold(styl == 1 || styl == 3);
    czcionka.setItalic(styl == 2 || styl == 3);

    const auto wyrownanie = [](int w, Qt::Alignment blizej, Qt::Alignment dalej,
                               Qt::Alignment srodek) {
        return w == 0 ? blizej : w == 2 ? dalej : srodek;
    };
    const Qt::Alignment flagi =
        wyrownanie(poziomo, Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter) |
        wyrownanie(pionowo, Qt::AlignTop, Qt::AlignBottom, Qt::AlignVCenter);

    p.save();
    p.setFont(czcionka);
    p.setPen(KolorARGB(kolor, 255));
    // A rectangle of no size at the point: the alignments place the text around it.
    p.drawText(QRectF(QPointF(x * skala, y * skala), QSizeF(0, 0)),
               int(flagi) | Qt::TextDontClip | Qt::TextSingleLine, tekst);
    p.restore();
}

bool RysujMiniature(QPainter& p, const QRect& r, int margines, bool cien, const QString& sciezka,
                    int kolorTla, bool welon, WyrownaniePionowe wyrownanie, bool obrys,
                    bool zastepczy, bool rozciagnij) {
    OpcjeObrazu o;
    o.margines = margines;
    o.cien = cien;
    o.kolorTla = kolorTla;
    o.welon = welon;
    o.wyrownanie = wyrownanie;
    o.obrys = obrys;
    o.zastepczy = zastepczy;
    o.rozciagnij = rozciagnij;
    return RysujObraz(p, r, sciezka, o);
}

bool RysujPodgladZdjecia(QPainter& p, const QRect& r, int margines, bool cien,
                         const QString& sciezka, int kolorTla, bool welon, bool doGory,
                         bool passe) {
    return RysujObraz(p, r, sciezka, OpcjePodgladu(margines, cien, kolorTla, welon, doGory, passe));
}

bool RysujPodgladZdjecia(QPainter& p, const QRect& r, int margines, bool cien, const QImage& obraz,
                         int kolorTla, bool welon, bool doGory, bool passe) {
    return RysujWczytany(p, r, obraz,
                         OpcjePodgladu(margines, cien, kolorTla, welon, doGory, passe));
}

QRect ProstokatMiniatury(const QRect& r, int margines, const QSize& rozmiarObrazu,
                         WyrownaniePionowe wyrownanie) {
    const int iw = r.width() - 2 * margines;
    const int ih = r.height() - 2 * margines;
    const int ox = (r.width() - iw) / 2;
    const int oy = (r.height() - ih) / 2;
    if (rozmiarObrazu.isEmpty())
        return QRect(r.x() + ox, r.y() + oy, iw, ih);

    const double sx = double(iw) / rozmiarObrazu.width();
    const double sy = double(ih) / rozmiarObrazu.height();
    double skala = 0;
    int dx = 0;
    int dy = 0;
    if (sy >= sx) {
        // Full width: the spare height goes where the alignment says.
        skala = sx;
        const double luz = ih - rozmiarObrazu.height() * skala;
        if (wyrownanie == WyrownaniePionowe::Srodek)
            dy = int(std::trunc(luz * 0.5));
        else if (wyrownanie == WyrownaniePionowe::Dol)
            dy = int(std::trunc(luz));
    } else {
        // Full height: always centred across.
        skala = sy;
        dx = int(std::trunc((iw - rozmiarObrazu.width() * skala) * 0.5));
    }
    return QRect(r.x() + ox + dx, r.y() + oy + dy, int(std::trunc(rozmiarObrazu.width() * skala)),
                 int(std::trunc(rozmiarObrazu.height() * skala)));
}
