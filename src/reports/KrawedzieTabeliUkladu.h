#pragma once

#include <QList>
#include <QRectF>

class QPainter;
struct TabelaRaportu;
struct TabelaUkladu;

struct Dopelnienia {
    double lewe = 0, gorne = 0, prawe = 0, dolne = 0;
};

// The border lines of a laid out table with joined borders, as Qt's document layout draws them:
// one line on each cell edge that either of its two cells shows (its width that of the table's
// border on the outer edges when it is wider than a pixel, a pixel inside), half of it inside each
// neighbouring cell, the corners given to the wider or the vertical line, and at a page break the
// row's lines cut at the page's margins. A table of border 0 has no lines.
class KrawedzieTabeliUkladu {
public:
    explicit KrawedzieTabeliUkladu(const TabelaUkladu& tabela);

    // The widest outer edge of such a table.
    static double SzerokoscZewnetrzna(const TabelaRaportu& tabela);

    // The padding of a cell and the halves of its edges' lines.
    Dopelnienia DopelnieniaKomorki(int wiersz, int kolumna, double dopelnienie,
                                   double dopelnienieGora) const;
    // The cell's box with the halves of its lines outside it.
    QRectF ZasiegKomorki(int wiersz, int kolumna, const QRectF& komorka) const;
    // Adds the lines of a cell whose box, in document coordinates, is `komorka`; they are
    // drawn together, a table's at a time (a painter's state changes cost much in a PDF).
    void Linie(QList<QRectF>& linie, int wiersz, int kolumna, const QRectF& komorka,
               double wysokoscStrony) const;
    void Rysuj(QPainter& painter, const QList<QRectF>& linie) const;

private:
    enum Bok { Gorny = 0, Prawy = 1, Dolny = 2, Lewy = 3, BezBoku = 4 };
    struct Krawedz;
    struct Kotwice;

    Krawedz KrawedzKomorki(int w, int k, Bok bok) const;
    Krawedz KrawedzOsi(int w, int k, Bok bok) const;
    void Konkurent(int w, int k, Bok bok, const Krawedz& krawedz, bool ciaglosc,
                   Krawedz* najwiekszy, Krawedz* prostopadly) const;
    double PrzesuniecieKotwicy(int w, int k, const Krawedz& krawedz, Bok prostopadly, bool ciaglosc,
                               bool pomijajPowyzej) const;
    void DodajBok(QList<QRectF>& linie, int w, int k, const QRectF& obszar, Bok bok,
                  bool dopasujGore, bool dopasujDol, bool pomijajPowyzej) const;
    double Szerokosc(int w, int k, Bok bok) const;

    const TabelaUkladu& m_tabela;
    double m_krawedz;
    bool m_siatka;
};
