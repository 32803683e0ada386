/*
 * Converts millimetres to points and pixels and derives the sheet and margins for the printer and
 * for PDF export. The conversions share MnozDziel, so margins round alike wherever they are used.
 * The PDF sheet is chosen in pixels, the unit of the layout, and returned in both units.
 */
#include "reports/GeometriaStrony.h"

#include "model/Zmienneglobalne.h"

#include <QPrinter>
#include <algorithm>
#include <cmath>

const QString kKomunikatMarginesy =
    QStringLiteral("Marginesy wydruku są za duże: nie zostaje miejsce na treść.");

int MnozDziel(int a, int b, int c) {
    // The product is taken in 64 bits so that it cannot overflow, and rounding works on absolute
    // values with the sign put back at the end. For 20 × 480 / 127: (9600 + 63) / 127 gives 76.
    // The divisor c must not be zero.
    const long long iloczyn = static_cast<long long>(a) * b;
    const long long polowa = std::llabs(c) / 2;
    const bool ujemny = (iloczyn < 0) != (c < 0);
    const long long wynik = (std::llabs(iloczyn) + polowa) / std::llabs(c);
    return int(ujemny ? -wynik : wynik);
}

int MmNaPunkty(int mm) {
    // 360 / 127 is 72 / 25.4 in whole numbers: 20 mm gives 57 points.
    return MnozDziel(mm, 360, 127);
}
int MmNaPiksele(int mm) {
    return MnozDziel(mm, kPikseleNaCal * 5, 127);
}

MarginesyMm MarginesyZUstawien() {
    return {std::max(gMarginL, 0), std::max(gMarginT, 0), std::max(gMarginR, 0),
            std::max(gMarginB, 0)};
}

namespace {

int PunktyNaPiksele(double punkty) {
    return int(std::lround(punkty * kPikseleNaCal / 72.0));
}

QMargins MarginesyPikseli(const MarginesyMm& m) {
    return QMargins(MmNaPiksele(m.lewy), MmNaPiksele(m.gorny), MmNaPiksele(m.prawy),
                    MmNaPiksele(m.dolny));
}

} // namespace

GeometriaStrony GeometriaDrukarki(const QPrinter& drukarka, const MarginesyMm& marginesy) {
    const QRectF arkusz = drukarka.pageLayout().fullRectPoints();
    return {QSize(PunktyNaPiksele(arkusz.width()), PunktyNaPiksele(arkusz.height())),
            MarginesyPikseli(marginesy)};
}

bool ZaMaloMiejsca(const GeometriaStrony& geometria) {
    const QRect obszar = geometria.ObszarDruku();
    const int minimum = MmNaPiksele(20);
    return obszar.width() < minimum || obszar.height() < minimum;
}

GeometriaPdf GeometriaEksportuPdf(const MarginesyMm& marginesy, int szerokoscDokumentu,
                                  bool drukarkaPozioma) {
    const int szerokoscMm = int(szerokoscDokumentu * 25.4 / kPikseleNaCal);
    const int potrzebnePt =
        MmNaPunkty(marginesy.lewy) + MmNaPunkty(szerokoscMm) + MmNaPunkty(marginesy.prawy);
    const QMargins m = MarginesyPikseli(marginesy);
    const int potrzebnePx = szerokoscDokumentu + m.left() + m.right();

    QSize pt = drukarkaPozioma ? QSize(842, 595) : QSize(595, 842);
    const auto piksele = [](QSize p) {
        return QSize(PunktyNaPiksele(p.width()), PunktyNaPiksele(p.height()));
    };
    // A4 is 793 × 1123 pixels here. With 20 mm margins (76 pixels each), a document 800 pixels
    // wide needs 952 and gets landscape; one of 1200 needs 1352, more than either side, and gets
    // the wide sheet. A sheet already landscape has a height of 793, so it goes straight to the
    // wide one.
    if (piksele(pt).width() < potrzebnePx) {
        if (piksele(pt).height() >= potrzebnePx)
            pt = QSize(842, 595);
        else
            pt = QSize(std::max(1191, potrzebnePt), 842);
    }
    return {pt, {piksele(pt), m}};
}
