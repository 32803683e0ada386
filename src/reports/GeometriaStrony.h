#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

class QPrinter;

// Page geometry of the reports. Everything on a page is laid out in screen pixels, 96 per inch
// whatever the screen (see docs/decisions.md); printers and PDFs scale from there.

constexpr int kPikseleNaCal = 96;

// a × b / c rounded to the nearest whole number, halves away from zero, as the page formulas of
// the reports have always computed it.
int MnozDziel(int a, int b, int c);
int MmNaPunkty(int mm);
int MmNaPiksele(int mm);

struct MarginesyMm {
    int lewy = 20;
    int gorny = 20;
    int prawy = 20;
    int dolny = 20;
};

// The print margins of the settings (gMarginL, gMarginT, gMarginR, gMarginB); a negative margin
// counts as 0.
MarginesyMm MarginesyZUstawien();

struct GeometriaStrony {
    QSize strona;       // the whole sheet
    QMargins marginesy; // in pixels
    QRect ObszarDruku() const { return QRect(QPoint(0, 0), strona).marginsRemoved(marginesy); }
};

// The sheet of the printer in its current paper and orientation, with those margins.
GeometriaStrony GeometriaDrukarki(const QPrinter& drukarka, const MarginesyMm& marginesy);

// Margins that leave less than 20 mm of the sheet either way leave no room for any report: a
// page could never be filled and paging would not end.
bool ZaMaloMiejsca(const GeometriaStrony& geometria);
extern const QString kKomunikatMarginesy;

// The PDF export's page: its size in points and the same sheet in pixels. The sheet is A4,
// landscape when the printer is; when the document (its width hint in pixels between the two
// side margins) does not fit across, the sheet turns landscape, and when it does not fit across
// that either, the sheet becomes 842 points high and as wide as needed (1191 points at least).
struct GeometriaPdf {
    QSize stronaPt;
    GeometriaStrony piksele;
};
GeometriaPdf GeometriaEksportuPdf(const MarginesyMm& marginesy, int szerokoscDokumentu,
                                  bool drukarkaPozioma);
