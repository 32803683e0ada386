#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTextBlock>
#include <QTextFormat>
#include <QTextLayout>
#include <QTextOption>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;
class QTextDocument;
struct AkapitRaportu;
struct TabelaRaportu;
struct TrescRaportu;

// The formats a report's paragraphs and text styles get, made once per style for a build.
class FormatyRaportu {
public:
    const QTextBlockFormat& Akapit(const AkapitRaportu& akapit);
    // `polpunkty`: the size in half points, 0 for the style's own.
    const QTextCharFormat& Znaki(int styl, int polpunkty = 0);

private:
    std::unordered_map<qint64, QTextCharFormat> m_znaki;
    std::unordered_map<int, QTextBlockFormat> m_akapity;
};

// The layout of a report document's blocks and tables, done here rather than by Qt's document
// layout: Qt looks every table cell up by a search over all the cells of its table, for each
// edge it lays out or draws, which makes a table of thousands of rows slow to page and to draw.
// The text blocks stay Qt's own (their lines are broken by QTextLayout as Qt would, with the
// same formats and the same inline pictures); their places, the table geometry, the page breaks
// and the border lines follow the rules of Qt's layout of joined ("collapsed") borders, so the
// pages look as they did when Qt laid them out.

struct TabelaUkladu;
struct ZrodloBlokow;

// One item of a flow: a text block or a table. A block is either one of a QTextDocument's
// (a report with pictures) or described by the paragraph it holds, with a layout of its own
// made from that paragraph's text and formats as the document's block would have them.
struct ElementUkladu {
    QTextBlock blok;                       // in a document; invalid without one and for a table
    const AkapitRaportu* akapit = nullptr; // without a document: the text; null: an empty block
    int stylZnakow = 0;                    // without a document: the empty block's text style
    bool pusty = true;                     // a block without text
    QTextBlockFormat format;
    std::unique_ptr<QTextLayout> uklad; // without a document: the block's own layout, once made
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
    // Without a document: each block gets a QTextLayout of its own with `opcje` (those of the
    // document a block would be in). Only for a report without pictures and whose texts break
    // no paragraph (WystarczaBezDokumentu).
    UkladPrzeplywu(const TrescRaportu& tresc, QSizeF strona, const QTextOption& opcje);
    static bool WystarczaBezDokumentu(const TrescRaportu& tresc);
    ~UkladPrzeplywu();

    int LiczbaStron() const { return m_stron; }
    // `obszar` is the page's rectangle in document coordinates; the painter draws in them.
    void Rysuj(QPainter& painter, int strona, const QRectF& obszar) const;

    // The layouts shared by blocks of the same text and formats, one per width they are laid
    // out at.
    struct Wspolne;

private:
    void Uloz(const TrescRaportu& tresc, QSizeF strona, ZrodloBlokow& zrodlo,
              const QTextOption& opcje, std::optional<bool> zachowajGlify);

    PrzeplywUkladu m_korzen;
    std::unique_ptr<Wspolne> m_wspolne;
    std::vector<std::vector<int>> m_naStronie; // the root items of each page
    double m_wysokoscStrony = 0;
    QRectF m_ramkaKorzenia;
    int m_stron = 0;
};
