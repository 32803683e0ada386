#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTextBlock>
#include <memory>
#include <vector>

class QPainter;
class QTextDocument;
struct TabelaRaportu;
struct TrescRaportu;

// The layout of a report document's blocks and tables, done here rather than by Qt's document
// layout: Qt looks every table cell up by a search over all the cells of its table, for each
// edge it lays out or draws, which makes a table of thousands of rows slow to page and to draw.
// The text blocks stay Qt's own (their lines are broken by QTextLayout as Qt would, with the
// same formats and the same inline pictures); their places, the table geometry, the page breaks
// and the border lines follow the rules of Qt's layout of joined ("collapsed") borders, so the
// pages look as they did when Qt laid them out.

struct TabelaUkladu;
class QTextLayout;

// One item of a flow: a text block or a table.
struct ElementUkladu {
    QTextBlock blok; // invalid for a table
    std::unique_ptr<TabelaUkladu> tabela;
    // A block whose text and formats other blocks have too (the same label in every row) is
    // laid out once for them all: it is then drawn with that shared layout at `pozycja`.
    int wzor = -1; // the text and formats, where more than one block has them
    const QTextLayout* wspolny = nullptr;
    QPointF pozycja;
};

using PrzeplywUkladu = std::vector<ElementUkladu>;

struct KomorkaUkladu {
    PrzeplywUkladu tresc;
    double wysokoscTresci = 0; // of the laid out flow, without the paddings
    QPointF poczatekTresci;    // from the cell's box: the padding and the vertical alignment
};

struct TabelaUkladu {
    const TabelaRaportu* zrodlo = nullptr;
    int wiersze = 0;
    int kolumny = 0;
    std::vector<KomorkaUkladu> komorki; // row by row
    std::vector<double> szerokosci;
    std::vector<double> kolumnyX;   // where each column's cell box starts
    std::vector<double> wierszeY;   // where each row's cell box starts
    std::vector<double> wysokosci;  // of the rows
    double gornyMarginesStrony = 0; // the margins of the enclosing frames that a page repeats
    double dolnyMarginesStrony = 0;
    double ramka = 0; // half the outer border, rounded: the same on every side
    QPointF pozycja;  // in the enclosing flow
    QSizeF rozmiar;

    KomorkaUkladu& Komorka(int w, int k) { return komorki[size_t(w * kolumny + k)]; }
    const KomorkaUkladu& Komorka(int w, int k) const { return komorki[size_t(w * kolumny + k)]; }
};

// The laid out document: the items of the root flow, each with the pages it touches.
class UkladPrzeplywu {
public:
    // `dokument` was built from `tresc` block by block (UkladRaportu's builder): the blocks are
    // taken from it in the order the builder wrote them.
    UkladPrzeplywu(QTextDocument& dokument, const TrescRaportu& tresc, QSizeF strona);
    ~UkladPrzeplywu();

    int LiczbaStron() const { return m_stron; }
    // `obszar` is the page's rectangle in document coordinates; the painter draws in them.
    void Rysuj(QPainter& painter, int strona, const QRectF& obszar) const;

    // The layouts shared by blocks of the same text and formats, one per width they are laid
    // out at.
    struct Wspolne;

private:
    PrzeplywUkladu m_korzen;
    std::unique_ptr<Wspolne> m_wspolne;
    std::vector<std::vector<int>> m_naStronie; // the root items of each page
    double m_wysokoscStrony = 0;
    QRectF m_ramkaKorzenia;
    int m_stron = 0;
};
