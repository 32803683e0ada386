#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

// The painters of every picture and decorated frame of the program: tiles and their caption
// bands, selection marks, the editor's photo list and rating stars, the viewer's strip, the
// previews. They draw on a QPainter the caller prepared (anti-aliasing on), keep no state, and
// never report: a picture that cannot be read gives the placeholder or the empty frame.
//
// Colours are the program's 0x00BBGGRR values (red in the low byte), as the settings keep them;
// -1 is no colour and, where a colour is needed anyway, white.

// A colour of the program as red, green and blue.
struct KolorRGB {
    int R = 255;
    int G = 255;
    int B = 255;
    void UstawKolor(int kolor);
};

// The colour with an alpha (0..255).
QColor KolorARGB(int kolor, int alfa);

enum class WyrownaniePionowe { Gora, Srodek, Dol };

// A rounded rectangle inside `r` (inset by 2 pixels), filled solid or with a vertical gradient
// from `kolor` (at `alfa`) to `kolorDrugi` (opaque), and outlined. A negative alpha: outline only,
// in `kolor`. `kolorDrugi` -1 or equal to `kolor`: a solid fill.
void RysujRamke(QPainter& p, const QRect& r, int kolor, int alfa, int kolorLinii,
                double szerokoscLinii, double promien, int kolorDrugi);

// One line of text relative to the point (x·skala, y·skala); alignments 0 near, 2 far, other
// values centre; style 0 regular, 1 bold, 2 italic, 3 bold italic.
void RysujNapis(QPainter& p, int x, int y, double skala, int poziomo, int pionowo, int styl,
                int kolor, int rozmiar, const QString& tekst, const QString& rodzinaCzcionki);

// A picture fitted into `r` less the margin. Returns false when the empty frame was drawn instead
// of a picture. Pictures are read through the decoded-picture memory of gMiniatury, so callers
// pass the thumbnail (MiniaturyUnit::PlikMiniatury), never the full photo.
bool RysujMiniature(QPainter& p, const QRect& r, int margines, bool cien, const QString& sciezka,
                    int kolorTla, bool welon, WyrownaniePionowe wyrownanie, bool obrys,
                    bool zastepczy, bool rozciagnij);

// The preview twin of RysujMiniature (no placeholder, a mat instead of the outline).
bool RysujPodgladZdjecia(QPainter& p, const QRect& r, int margines, bool cien,
                         const QString& sciezka, int kolorTla, bool welon, bool doGory, bool passe);
// The same of a picture already in memory (a reduced copy the caller keeps).
bool RysujPodgladZdjecia(QPainter& p, const QRect& r, int margines, bool cien, const QImage& obraz,
                         int kolorTla, bool welon, bool doGory, bool passe);

// Geometry of RysujMiniature, without painting: the box the picture of that size is drawn into
// (fitted into `r` less the margin, proportions kept). An empty size gives the box less the
// margin, around which the empty frame is drawn.
QRect ProstokatMiniatury(const QRect& r, int margines, const QSize& rozmiarObrazu,
                         WyrownaniePionowe wyrownanie);
