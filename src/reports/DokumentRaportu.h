#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <list>
#include <variant>
#include <vector>

// The report document: what a report builder writes and what the preview, the printer, the PDF
// and the RTF writer read. It knows nothing of pages; UkladRaportu lays it out for a print area.
//
// Content is a list of blocks: paragraphs (runs of text and pictures in one paragraph style) and
// tables. A table cell holds blocks of its own, so a table can be nested in a cell.

// A JPEG picture, its bytes copied into the document at once.
struct ObrazRaportu {
    QByteArray jpeg;
    QSize rozmiar; // in screen pixels (96 per inch)
};

// A run of text in one text style (StylTekstu).
struct FragmentRaportu {
    QString tekst;
    int styl = 0;
    int polpunkty = 0; // the size in half points; 0: the text style's own
};

struct AkapitRaportu {
    int styl = 0;            // paragraph style (StylAkapitu)
    bool nowaStrona = false; // starts a new page
    std::vector<std::variant<FragmentRaportu, ObrazRaportu>> tresc;
};

struct TabelaRaportu;
struct ElementRaportu;

// A list of blocks with the builders' operations. A paragraph style of -1 continues the last
// paragraph (a new one in style 0 when there is none or the last block is a table).
class TrescRaportu {
public:
    // A new paragraph holding `tekst` (which may be empty).
    void DodajAkapit(const QString& tekst, int stylTekstu, int stylAkapitu,
                     bool nowaStrona = false);
    void DodajTekst(const QString& tekst, int stylTekstu, int stylAkapitu = -1);
    void DodajObraz(ObrazRaportu obraz, int stylAkapitu = -1);
    // A table of those column widths (screen pixels) and that many empty rows. Blocks never
    // move: the reference stays good while more blocks are added, here or in its cells.
    TabelaRaportu& DodajTabele(const std::vector<int>& szerokosci, int wiersze);

    const std::list<ElementRaportu>& Elementy() const { return m_elementy; }
    // Block i (from 0); for tests and small documents, it walks the list.
    const ElementRaportu& Element(size_t i) const {
        return *std::next(m_elementy.begin(), long(i));
    }
    bool Pusta() const { return m_elementy.empty(); }
    void Wyczysc() { m_elementy.clear(); }
    // Every paragraph of this container (not of nested tables) takes that paragraph style.
    void UstawStylAkapitow(int stylAkapitu);
    // Every run of text of this container (not of nested tables) takes that size in half
    // points (0: its text style's own).
    void UstawPolpunkty(int polpunkty);

private:
    AkapitRaportu& akapit(int stylAkapitu);

    std::list<ElementRaportu> m_elementy;
};

// Which sides of a cell show a border line.
struct KrawedzieKomorki {
    bool lewa = true;
    bool gorna = true;
    bool prawa = true;
    bool dolna = true;

    // 0 top, 1 right, 2 bottom, 3 left: the order the table layout walks a cell's sides.
    bool Ma(int bok) const {
        switch (bok) {
        case 0:
            return gorna;
        case 1:
            return prawa;
        case 2:
            return dolna;
        default:
            return lewa;
        }
    }
};

struct KomorkaRaportu {
    TrescRaportu tresc;
    Qt::Alignment pionowo = Qt::AlignTop;
    KrawedzieKomorki krawedzie;
};

struct TabelaRaportu {
    std::vector<int> szerokosci;              // fixed column widths, screen pixels
    int dopelnienie = 2;                      // padding inside the cells: left and right
    int dopelnieniePionowe = -1;              // top and bottom; -1: as dopelnienie
    Qt::Alignment wyrownanie = Qt::AlignLeft; // of the table between the margins
    QString nazwa;                            // the builder's name of the table, never shown
    int krawedz = 0;                          // border width; 0 shows no lines
    QColor kolorKrawedzi = Qt::black;
    std::vector<std::vector<KomorkaRaportu>> wiersze;

    KomorkaRaportu& Komorka(int wiersz, int kolumna) {
        return wiersze.at(size_t(wiersz)).at(size_t(kolumna));
    }
    const KomorkaRaportu& Komorka(int wiersz, int kolumna) const {
        return wiersze.at(size_t(wiersz)).at(size_t(kolumna));
    }
    // Appends an empty row and gives its number.
    int DodajWiersz();
    int Kolumny() const { return int(szerokosci.size()); }
    int DopelnienieGora() const {
        return dopelnieniePionowe < 0 ? dopelnienie : dopelnieniePionowe;
    }
};

struct ElementRaportu {
    std::variant<AkapitRaportu, TabelaRaportu> wartosc;
};

// The whole document.
class DokumentRaportu : public TrescRaportu {};
