#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class ListaGrupRaportu;
class RaportStatystyka;

// The list report laid out for a PDF: pages of texts, lines and filled boxes in points, y growing
// downwards from the page's top edge. Made without any PDF writer, so that where everything lands
// is known (and can be checked) before a byte is written; the writer only paints it.

// One millimetre in points.
constexpr double kMilimetrPt = 72.0 / 25.4;

struct CzcionkaListyPdf {
    QString nazwa; // as the report names it ("Tahoma", "simsun"), resolved by the painter
    int rozmiar = 8;
    bool pogrubiona = false;
    bool operator==(const CzcionkaListyPdf&) const = default;
};

struct ElementListyPdf {
    enum class Rodzaj { Tekst, Linia, Prostokat };
    Rodzaj rodzaj = Rodzaj::Tekst;
    // Text: its left edge and the top of its line. Line: its first end. Box: its top left corner.
    double x = 0;
    double y = 0;
    // Line: its second end. Box: its width and height.
    double x2 = 0;
    double y2 = 0;
    double grubosc = 0; // of a line or of a box's black outline
    quint32 kolor = 0;  // a box's fill, as a QRgb
    QString tekst;
    CzcionkaListyPdf czcionka;
};

struct StronaListyPdf {
    std::vector<ElementListyPdf> elementy;
};

struct UkladListyPdf {
    double szerokosc = 0; // page width W
    double wysokosc = 0;  // page height H, not cut to a whole number
    std::vector<StronaListyPdf> strony;
};

// Text measures in points; the program asks the resolved font on the PDF writer, tests count
// characters.
struct MiaraTekstuPdf {
    std::function<double(const QString& tekst, const CzcionkaListyPdf& czcionka)> szerokosc;
    // The height of one line of text in the font.
    std::function<double(const CzcionkaListyPdf& czcionka)> wysokoscLinii;
};

// A cell of an entry's row: its text and alignment (1 left, 2 centred, 3 right).
struct KomorkaListyPdf {
    QString tekst;
    int wyrownanie = 1;
};

// The cells of the entry's row for every column of the report but the running number (whose
// cell the layout makes itself); false when the entry is gone, and its row is left out.
using KomorkiWierszaPdf = std::function<bool(qint32 numer, std::vector<KomorkaListyPdf>& komorki)>;

struct TekstyStronyListy {
    QString naglowek; // top right of every page; none when empty
    QString stopka;   // bottom left of every page
};

// The whole report: the title, per group its heading (when grouped), the column header row
// (again at the top of every page) and the rows with their grid, then the page header and
// footer with "-- Strona p z n --" on every page.
UkladListyPdf UlozListePdf(const RaportStatystyka& opis, const ListaGrupRaportu& grupy,
                           bool grupowanie, bool pionowo, const KomorkiWierszaPdf& komorki,
                           const TekstyStronyListy& teksty, const MiaraTekstuPdf& miara);

// The text broken into the lines of a cell `szerokosc` wide: each line with its left offset in
// the cell. A blank ends a word, a line feed ends a line, a carriage return is dropped.
struct LiniaKomorkiPdf {
    QString tekst;
    double przesuniecie = 0;
};
std::vector<LiniaKomorkiPdf> LinieKomorkiPdf(const QString& tekst, double szerokosc, int wyrownanie,
                                             const CzcionkaListyPdf& czcionka,
                                             const MiaraTekstuPdf& miara);
// The font that can show the text: "simsun" for a text with any character from U+3000 to
// U+FEFF, else the one asked for.
CzcionkaListyPdf CzcionkaTekstuPdf(const QString& tekst, const CzcionkaListyPdf& czcionka);
