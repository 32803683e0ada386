/*
 * Draws the page footers of the reports and puts together whole printed or previewed pages. The
 * two text functions make the strings, and both footer variants draw those strings with a black
 * rule, at offsets counted from the bottom edge of the print area. The page function draws the
 * footer first in sheet coordinates, then moves the origin to the print area and lets the layout
 * draw its content. Each drawing function saves the painter's state and restores it, so the
 * caller's pen, font and origin survive.
 */
#include "reports/StopkaRaportu.h"

#include "reports/GeometriaStrony.h"
#include "reports/StyleRaportu.h"
#include "reports/UkladRaportu.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

const QString kAdresProducenta = QStringLiteral("www.halvane.pl");

QString TekstStronyStopki(int strona, int stron) {
    return QStringLiteral("-- Strona %1 z %2 --").arg(strona).arg(stron);
}

// The title is joined on rather than put in with arg(), so a title containing "%1" is printed as
// it stands.
QString LiniaWydrukuStopki(const QString& tytulProgramu) {
    return QStringLiteral("Wydruk z programu ") + tytulProgramu + QStringLiteral(" [") +
           kAdresProducenta + QLatin1Char(']');
}

namespace {

// Sized in pixels of the page: a size in points would follow the painter's device (a 1200-dpi
// printer) and then be scaled once more with the page.
QFont CzcionkaStopki(int punkty) {
    QFont czcionka = CzcionkaStylu(StylTekstuWg(StylNormalny));
    // setPixelSize replaces the point size set by CzcionkaStylu. At 96 pixels per inch, 10 points
    // give 13.33, rounded to 13.
    czcionka.setPixelSize(int(std::lround(punkty * kPikseleNaCal / 72.0)));
    return czcionka;
}

QPen PioroLinii() {
    QPen pioro(Qt::black);
    pioro.setWidth(1);
    pioro.setStyle(Qt::SolidLine);
    return pioro;
}

} // namespace

void RysujStopkeWydruku(QPainter& painter, const QRect& obszarDruku, int strona, int stron,
                        const QString& tytulProgramu) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setFont(CzcionkaStopki(StylTekstuWg(StylNormalny).punkty));
    painter.setPen(Qt::black);
    const QFontMetrics miary(painter.font(), painter.device());
    // QRect::bottom() is the last row inside the rectangle, so the edge itself is one further: top
    // 0 and height 100 give 99, hence 100 here. The same holds for right() + 1 below.
    const int dol = obszarDruku.bottom() + 1;
    const QString tekstStrony = TekstStronyStopki(strona, stron);
    const int szerokosc = miary.horizontalAdvance(tekstStrony);
    // drawText at a point takes the baseline, so the ascent is added to make the text hang below
    // the edge instead of standing on it.
    painter.drawText(QPoint(obszarDruku.right() + 1 - szerokosc, dol + miary.ascent()),
                     tekstStrony);
    painter.drawText(QPoint(obszarDruku.left(), dol + miary.ascent()),
                     LiniaWydrukuStopki(tytulProgramu));
    painter.setPen(PioroLinii());
    painter.drawLine(QPoint(obszarDruku.left(), dol), QPoint(obszarDruku.right() + 1, dol));
    painter.restore();
}

void RysujStopkePdf(QPainter& painter, const GeometriaStrony& geometria, int strona, int stron,
                    const QString& tytulProgramu) {
    const QRect obszar = geometria.ObszarDruku();
    const int dol = obszar.bottom() + 1;
    painter.save();
    painter.setPen(PioroLinii());
    painter.drawLine(QPoint(obszar.left(), dol + 5), QPoint(obszar.right() + 1, dol + 5));
    painter.setFont(CzcionkaStopki(8));
    painter.setPen(Qt::black);
    // The rectangle spans the print area's width and ends at the sheet's last pixel row. Both
    // texts are laid out in it, told apart only by their alignment.
    const QRect prostokat(QPoint(obszar.left(), dol + 7),
                          QPoint(obszar.right(), geometria.strona.height() - 1));
    painter.drawText(prostokat, Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap,
                     TekstStronyStopki(strona, stron));
    painter.drawText(prostokat, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     LiniaWydrukuStopki(tytulProgramu));
    painter.restore();
}

void RysujStroneWydruku(QPainter& painter, const UkladRaportu& uklad,
                        const GeometriaStrony& geometria, int strona,
                        const QString& tytulProgramu) {
    const QRect obszar = geometria.ObszarDruku();
    // Pages count from 0 here but from 1 in the footer: page 0 of 3 prints "-- Strona 1 z 3 --".
    // This call must stay ahead of translate(), since obszar is already in sheet coordinates and
    // would be shifted twice.
    RysujStopkeWydruku(painter, obszar, strona + 1, uklad.LiczbaStron(), tytulProgramu);
    painter.save();
    painter.translate(obszar.topLeft());
    uklad.RysujStrone(painter, strona);
    painter.restore();
}
