#pragma once

#include "reports/UkladListyPdf.h"

#include <QFont>
#include <QString>

class KWBaza;
class ListaGrupRaportu;
class QPaintDevice;
class RaportStatystyka;

// The installed font for a font of the list report, sized in points of a 72-dpi device.
QFont CzcionkaListyQt(const CzcionkaListyPdf& czcionka);
// Measures of the resolved fonts on the device (a 72-dpi PDF writer: units are points). The
// device must outlive the measure.
MiaraTekstuPdf MiaraTekstuQt(QPaintDevice& urzadzenie);

// The cells of an entry's row from the database: the display value of each column's attribute,
// aligned as the attribute's definition for the entry's type says (left without one).
KomorkiWierszaPdf KomorkiZBazy(const KWBaza& baza, const RaportStatystyka& opis);

// The list report of the groups as a PDF: laid out, painted and put in place whole, or false
// with the reason in `blad` and the previous file kept. The document's title is the report's,
// its creator the program's title.
bool ZapiszListePdf(const KWBaza& baza, const RaportStatystyka& opis, const ListaGrupRaportu& grupy,
                    bool grupowanie, bool pionowo, const QString& plik, QString* blad);
// The painting alone, for a layout made already.
bool ZapiszUkladListyPdf(const UkladListyPdf& uklad, const QString& tytul, const QString& plik,
                         QString* blad);

// "Wydruk z programu <title> | <maker's address>" at the foot of every page.
QString StopkaListyPdf(const QString& tytulBazy);
