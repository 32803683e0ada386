#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>

// The geometry of the zooming view, free of any window: what the viewer and its tests compute.
namespace UkladPowiekszenia {

// The margin around the view on every side of the drawing area.
inline constexpr double kMargines = 10;

struct Uklad {
    double skalaDopasowania = 0;
    double skalaNajwieksza = 0;
    double skala = 0;   // clamped to [skalaDopasowania, skalaNajwieksza]
    double odstepX = 0; // centring offsets inside the view
    double odstepY = 0;
    double widocznaSzerokosc = 0; // the part of the view the picture covers
    double widocznaWysokosc = 0;
};

// The layout of a picture in a view (the drawing area less the margins) at the scale asked for.
// An empty view or picture gives all zeros.
Uklad ObliczUklad(QSizeF obraz, QSizeF widok, double skala);

// One zoom step between the fit and the largest scale: one percent of the range, at least 0.1.
double KrokSkali(double skalaDopasowania, double skalaNajwieksza);

// The picture point shown at the visible area's top-left corner, kept inside the picture: none
// at the fit scale, never before the picture's start, never past its end.
QPointF OgraniczPrzesuniecie(QPointF przesuniecie, QSizeF obraz, QSizeF widoczny, double skala,
                             bool wDopasowaniu);

// A point of the drawing area as a point of the visible area; false when it lies outside it.
bool PunktWidocznego(QPointF punktObszaru, const Uklad& uklad, QPointF& punkt);

// The thumbnail strip: item i spans (10, 5 + 170 i) to (szerokosc panelu - 50, 155 + 170 i),
// left and top inclusive, right and bottom exclusive.
QRect ProstokatMiniatury(int indeks, int szerokoscPanelu);
QSize RozmiarPaska(int liczba, int szerokoscPanelu);
// The item under the point, -1 for none.
int MiniaturaPod(QPoint punkt, int liczba, int szerokoscPanelu);

} // namespace UkladPowiekszenia

// The viewer's zooming, draggable view of one picture. It keeps a copy of the picture scaled to
// the current scale, of the whole picture while that is small and else of the part around what
// is shown, so that a drag only copies pixels; a new scale or a drag past that part scales anew.
class GFView {
public:
    // The picture at `sciezka`, or the placeholder when that cannot be read (the placeholder flag
    // is then set and zooming does nothing). The layout is reset; UstawWidok follows.
    void WczytajObraz(const QString& sciezka, const QString& zastepczy);
    // The same with the picture already in memory.
    void UstawObraz(const QImage& obraz, bool zastepczy);

    // Lays the view out for a drawing area of that size; with `reset` back to the fit scale,
    // centred. Nothing without a picture.
    void UstawWidok(bool reset, double szerokoscObszaru, double wysokoscObszaru);
    // One zoom step. (x, y) in the visible area keeps that picture point under it; (-2, -2) keeps
    // the centre (the zoom buttons); (-1, -1) centres the picture after the step; (-3, -3) only
    // sets the centre as the anchor. True when the scale changed.
    bool Powieksz(bool powiekszaj, double x, double y);
    // Back to the fit scale, centred.
    void Dopasuj();
    // Paints the whole drawing area into Obraz().
    void Rysuj();
    const QImage& Obraz() const { return m_obszar; }

    // The mouse on the drawing area (in its coordinates). True when the view must be repainted.
    bool MyszWcisnieta(QPointF punkt);
    bool MyszRuch(QPointF punkt);
    void MyszPuszczona();
    bool Przeciaganie() const { return m_przeciaganie; }
    // Whether the point lies on the visible part of the picture.
    bool NadObrazem(QPointF punkt) const;

    bool Zastepczy() const { return m_zastepczy; }
    bool MaObraz() const { return !m_obraz.isNull(); }
    QSize RozmiarObrazu() const { return m_obraz.size(); }
    const UkladPowiekszenia::Uklad& Uklad() const { return m_uklad; }
    double Skala() const { return m_uklad.skala; }
    bool MoznaPowiekszyc() const;
    bool MoznaPomniejszyc() const;
    // The picture point at the visible area's top-left corner, as the next paint shows it.
    QPointF Przesuniecie() const;
    // The picture point shown at a point of the visible area.
    QPointF PunktObrazu(QPointF punktWidocznego) const;

private:
    void Przelicz(double skala);
    QPointF SrodekWidocznego() const;
    void UstawKotwiceNaSrodek();
    // The scaled copy covering the scaled rectangle `potrzebny`, made anew when it does not.
    void PrzygotujSkalowany(const QRect& potrzebny);

    QImage m_obraz;
    bool m_zastepczy = false;
    QSizeF m_obszarRozmiar;
    UkladPowiekszenia::Uklad m_uklad;
    QPointF m_kotwicaWidoku{-1, -1};
    QPointF m_kotwicaObrazu;
    bool m_przeciaganie = false;
    QPointF m_przesuniecieStartu;
    QPointF m_punktWcisniecia;
    QPointF m_przesuniecie;

    QImage m_obszar;
    QImage m_skalowany;
    QRect m_skalowanyProstokat; // in scaled picture pixels
    double m_skalaSkalowanego = 0;
};
