#pragma once

#include <QString>

class QPainter;
class QRect;
struct GeometriaStrony;

// The maker's web address in the printout line of every report footer.
extern const QString kAdresProducenta;

// "-- Strona 3 z 12 --"
QString TekstStronyStopki(int strona, int stron);
// "Wydruk z programu <title> [<maker's address>]"
QString LiniaWydrukuStopki(const QString& tytulProgramu);

// The footer of previewed and printed pages (strona from 1): both texts start at the print
// area's bottom edge, the page text ending flush with its right edge, and a rule lies on that
// edge. Painter units are screen pixels.
void RysujStopkeWydruku(QPainter& painter, const QRect& obszarDruku, int strona, int stron,
                        const QString& tytulProgramu);
// The footer of exported PDF pages: the rule 5 pixels below the print area, the texts in 8 points
// from 7 pixels below it down to the sheet's bottom edge.
void RysujStopkePdf(QPainter& painter, const GeometriaStrony& geometria, int strona, int stron,
                    const QString& tytulProgramu);

class UkladRaportu;

// A whole previewed or printed page (strona from 0): the footer first, then the page's content
// in the print area. Painter units are screen pixels with the sheet's corner at the origin.
void RysujStroneWydruku(QPainter& painter, const UkladRaportu& uklad,
                        const GeometriaStrony& geometria, int strona, const QString& tytulProgramu);
