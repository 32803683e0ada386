#pragma once

#include <QAbstractItemDelegate>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

// The tile views of the entry list: the size of the grid cell for a list of a given width. The
// tiles are 200 x 200 pixels; the width left over beside the whole tiles of a row is spread
// evenly over them, less the gap; a list narrower than one tile still gets a cell of 200.
// The 17 pixels are the vertical scroll bar, kept free whether it shows or not.
QSize OdstepyKafelkow(int szerokoscListy, int szerokoscKafelka = 200, int wysokoscKafelka = 200,
                      int odstep = 4);

// The picture of a band style (0 to 2) in the program folder: the ".png", else the ".jpg"; ""
// when it has neither, with the ".jpg" path (the name the user is told) in `brakujacy`.
QString ObrazPaska(const QString& folderProgramu, int styl, QString* brakujacy = nullptr);

// Where the parts of one tile go, worked out without painting.
struct UkladKafelka {
    // One picture: its box and the margin it is fitted in with. Two pictures: the left and the
    // right box, side by side over the band, with no margin.
    QRect Zdjecie1;
    QRect Zdjecie2; // empty with one picture
    int Margines = 15;
    QRect Pasek;  // the caption band
    QRect Podpis; // the name over it, two lines of the font
};

// The layout of a tile in `r` for a font of `wysokoscCzcionki` pixels: the band's top edge lies
// two lines and 5 pixels above the tile's bottom. A selected tile, or one under the mouse, gets
// the picture's margin of 10 instead of 15; `dwaZdjecia` is the two-picture view of an entry that
// has a second picture.
UkladKafelka GeometriaKafelka(const QRect& r, int wysokoscCzcionki, bool wyrozniony,
                              bool dwaZdjecia);

// Paints one tile of the entry list: the entry's first picture (or, in the two-picture view,
// its first two side by side) from the thumbnail cache, the caption band with the name, and the
// selection mark. A row without an entry gets only the background.
class DelegatKafelka : public QAbstractItemDelegate {
    Q_OBJECT
public:
    explicit DelegatKafelka(QObject* rodzic = nullptr);

    // 1: one picture per tile, 2: two pictures when the entry has a second one.
    void UstawTryb(int tryb) { m_tryb = tryb; }
    int Tryb() const { return m_tryb; }
    // The tile's size: the grid cell less the gap.
    void UstawRozmiar(const QSize& rozmiar);
    // The list's colour (0x00BBGGRR), behind the pictures.
    void UstawKolorTla(int kolor) { m_kolorTla = kolor; }

    void paint(QPainter* p, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;

private:
    // The caption band under the name: a picture of the program folder stretched over it (styles
    // 0 to 2), or a gradient frame, square (3) or rounded (4). A missing picture gives style 3.
    void rysujPasek(QPainter& p, const QRect& pasek) const;

    int m_tryb = 1;
    QSize m_rozmiar{200, 200};
    int m_kolorTla = 0xFFFFFF;
    QFont m_czcionkaPodpisu;
    // The band picture found for a style of a program folder.
    mutable int m_stylPaska = -1;
    mutable QString m_folderPaska;
    mutable QString m_obrazPaska;
};
