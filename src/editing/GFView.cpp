/*
 * Scales one picture inside a view with margins and turns zooming, dragging and resizing into a
 * new scale and offset. The free functions do the arithmetic, and GFView holds the state they work
 * on. A picture is set first, then UstawWidok gives the area's size and computes the layout; zoom
 * and mouse calls are refused until the scale is above zero. Outside a drag the offset is not
 * stored but derived from an anchor: a point of the view and the picture point lying under it.
 * Rysuj paints into m_obszar from a scaled copy kept between paints.
 */
#include "editing/GFView.h"

#include "editing/NarzedziaObrazu.h"

#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace UkladPowiekszenia {

// The smaller ratio fits the whole picture, and both ratios decide the largest scale. A 2000x1000
// picture in a 1000x800 view has ratios 0.5 and 0.8, so its scale runs from 0.5 to max(2 / 0.5, 2
// / 0.8) = 4. The upper limit starts at the fitting scale, so the clamp's bounds are never
// reversed. A picture of exactly the view's size gets 1 for both limits and cannot be zoomed.
Uklad ObliczUklad(QSizeF obraz, QSizeF widok, double skala) {
    Uklad u;
    const double w = obraz.width();
    const double h = obraz.height();
    const double vw = widok.width();
    const double vh = widok.height();
    // The window's minimum size keeps the view larger than its margins; a smaller one (a window
    // being made) shows nothing rather than a message in the middle of a resize.
    if (w <= 0 || h <= 0 || vw <= 0 || vh <= 0)
        return u;
    const double rx = vw / w;
    const double ry = vh / h;
    u.skalaDopasowania = ry < rx ? ry : rx;
    double najwieksza = u.skalaDopasowania;
    if (vw > w)
        najwieksza = std::max(najwieksza, 2 * rx);
    if (vh > h)
        najwieksza = std::max(najwieksza, 2 * ry);
    if (vw < w)
        najwieksza = std::max(najwieksza, 2 / rx);
    if (vh < h)
        najwieksza = std::max(najwieksza, 2 / ry);
    u.skalaNajwieksza = najwieksza;
    u.skala = std::clamp(skala, u.skalaDopasowania, u.skalaNajwieksza);
    // An axis the picture does not fill is centred: at scale 0.5 a height of 1000 takes 500 of a
    // view of 800, leaving 150 above and below.
    u.odstepX = vw > w * u.skala ? (vw - w * u.skala) / 2 : 0;
    u.odstepY = vh > h * u.skala ? (vh - h * u.skala) / 2 : 0;
    u.widocznaSzerokosc = vw - 2 * u.odstepX;
    u.widocznaWysokosc = vh - 2 * u.odstepY;
    return u;
}

double KrokSkali(double skalaDopasowania, double skalaNajwieksza) {
    // The floor of 0.1 matters for short ranges: 3 to 8 would otherwise give steps of 0.05.
    return std::max((skalaNajwieksza - skalaDopasowania) / 100, 0.1);
}

QPointF OgraniczPrzesuniecie(QPointF przesuniecie, QSizeF obraz, QSizeF widoczny, double skala,
                             bool wDopasowaniu) {
    if (wDopasowaniu || skala <= 0)
        return {0, 0};
    // Offsets are in picture pixels, so the visible length is divided by the scale: with 1000
    // visible of 2000 at scale 1, an offset of 1300 becomes 1000. The last max covers an axis that
    // fits whole, where the limit would be negative.
    auto os = [skala](double p, double rozmiar, double widocznie) {
        p = std::max(p, 0.0);
        if (p + widocznie / skala > rozmiar)
            p = rozmiar - widocznie / skala;
        return std::max(p, 0.0);
    };
    return {os(przesuniecie.x(), obraz.width(), widoczny.width()),
            os(przesuniecie.y(), obraz.height(), widoczny.height())};
}

bool PunktWidocznego(QPointF punktObszaru, const Uklad& uklad, QPointF& punkt) {
    // Truncation goes towards zero, so a point less than a pixel before the edge still counts as
    // 0. When the point is refused, punkt keeps its old value.
    const double x = std::trunc(punktObszaru.x() - uklad.odstepX - kMargines);
    const double y = std::trunc(punktObszaru.y() - uklad.odstepY - kMargines);
    if (x < 0 || y < 0 || x > uklad.widocznaSzerokosc || y > uklad.widocznaWysokosc)
        return false;
    punkt = {x, y};
    return true;
}

// QRect includes its second corner, hence the final -1: tile 0 in a panel 250 wide covers x 10 to
// 199 and y 5 to 154. Tiles repeat every 170 pixels, and a point in the gap between them belongs
// to none.
QRect ProstokatMiniatury(int indeks, int szerokoscPanelu) {
    return QRect(QPoint(10, 5 + 170 * indeks), QPoint(szerokoscPanelu - 50, 155 + 170 * indeks))
        .adjusted(0, 0, -1, -1);
}

QSize RozmiarPaska(int liczba, int szerokoscPanelu) {
    return {szerokoscPanelu - 50, liczba * 160 + (liczba + 1) * 10};
}

int MiniaturaPod(QPoint punkt, int liczba, int szerokoscPanelu) {
    for (int i = 0; i < liczba; ++i)
        if (ProstokatMiniatury(i, szerokoscPanelu).contains(punkt))
            return i;
    return -1;
}

} // namespace UkladPowiekszenia

using namespace UkladPowiekszenia;

namespace {

// While the whole scaled picture is no more than this many views, it is kept whole.
constexpr double kCalyDoWidokow = 4;

} // namespace

void GFView::WczytajObraz(const QString& sciezka, const QString& zastepczy) {
    const QImage obraz = CzytajObraz(sciezka);
    if (!obraz.isNull() && obraz.width() > 0) {
        UstawObraz(obraz, false);
        return;
    }
    QImageReader czytnikZastepczego(zastepczy);
    UstawObraz(czytnikZastepczego.read(), true);
}

void GFView::UstawObraz(const QImage& obraz, bool zastepczy) {
    m_obraz = obraz.convertToFormat(obraz.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB32);
    m_zastepczy = zastepczy;
    m_uklad = {};
    // An x of -1 tells Przesuniecie that there is no anchor yet.
    m_kotwicaWidoku = {-1, -1};
    m_kotwicaObrazu = QPointF(m_obraz.width() / 2.0, m_obraz.height() / 2.0);
    m_przeciaganie = false;
    m_przesuniecie = m_przesuniecieStartu = {};
    // PrzygotujSkalowany compares only scale and rectangle, so a copy left here could show the
    // previous picture.
    m_skalowany = QImage();
    m_skalowanyProstokat = {};
    m_skalaSkalowanego = 0;
}

void GFView::Przelicz(double skala) {
    m_uklad = ObliczUklad(
        m_obraz.size(),
        QSizeF(m_obszarRozmiar.width() - 2 * kMargines, m_obszarRozmiar.height() - 2 * kMargines),
        skala);
}

QPointF GFView::SrodekWidocznego() const {
    return {m_uklad.widocznaSzerokosc / 2, m_uklad.widocznaWysokosc / 2};
}

void GFView::UstawKotwiceNaSrodek() {
    m_kotwicaWidoku = SrodekWidocznego();
    m_kotwicaObrazu = {m_obraz.width() / 2.0, m_obraz.height() / 2.0};
}

void GFView::UstawWidok(bool reset, double szerokoscObszaru, double wysokoscObszaru) {
    if (m_obraz.isNull())
        return;
    m_obszarRozmiar = QSizeF(szerokoscObszaru, wysokoscObszaru);
    // A reset asks for a tiny scale, which the clamp raises to the fitting one; otherwise the
    // current scale is kept within the new limits.
    Przelicz(reset ? 0.0001 : m_uklad.skala);
    m_obszar = QImage(std::max(0, int(szerokoscObszaru)), std::max(0, int(wysokoscObszaru)),
                      QImage::Format_RGB32);
    if (reset) {
        m_przeciaganie = false;
        UstawKotwiceNaSrodek();
    }
}

bool GFView::MoznaPowiekszyc() const {
    return !m_zastepczy && m_uklad.skala < m_uklad.skalaNajwieksza;
}

bool GFView::MoznaPomniejszyc() const {
    return !m_zastepczy && m_uklad.skala > m_uklad.skalaDopasowania;
}

// A drag supplies its own offset; otherwise the anchor does. View point 500 over picture point
// 1000 at scale 2 gives 1000 - 500 / 2 = 750. The exact comparison with the fitting scale works
// because the clamp returns that very limit.
QPointF GFView::Przesuniecie() const {
    QPointF p;
    if (m_przeciaganie)
        p = m_przesuniecie;
    else if (m_kotwicaWidoku.x() != -1 && m_uklad.skala > 0)
        p = m_kotwicaObrazu - m_kotwicaWidoku / m_uklad.skala;
    return OgraniczPrzesuniecie(p, m_obraz.size(),
                                QSizeF(m_uklad.widocznaSzerokosc, m_uklad.widocznaWysokosc),
                                m_uklad.skala, m_uklad.skala == m_uklad.skalaDopasowania);
}

QPointF GFView::PunktObrazu(QPointF punktWidocznego) const {
    if (m_uklad.skala <= 0)
        return {};
    return punktWidocznego / m_uklad.skala + Przesuniecie();
}

// A point above -1 on both axes is the anchor itself; an x of -2 or -3 takes the middle of the
// visible area, and -3 only sets the anchor without zooming. Other values zoom about the picture's
// centre. The anchor is read before Przelicz, as PunktObrazu needs the old scale. False also means
// that the limit was already reached.
bool GFView::Powieksz(bool powiekszaj, double x, double y) {
    if (m_zastepczy || m_obraz.isNull() || m_uklad.skala <= 0)
        return false;
    const bool wPunkcie = x > -1 && y > -1;
    const bool wSrodku = x == -2 || x == -3;
    if (wPunkcie || wSrodku) {
        const QPointF kotwica = wPunkcie ? QPointF(x, y) : SrodekWidocznego();
        m_kotwicaObrazu = PunktObrazu(kotwica);
        m_kotwicaWidoku = kotwica;
        if (x == -3)
            return false;
    }
    const double przed = m_uklad.skala;
    const QPointF odstepPrzed(m_uklad.odstepX, m_uklad.odstepY);
    const double krok = KrokSkali(m_uklad.skalaDopasowania, m_uklad.skalaNajwieksza);
    Przelicz(powiekszaj ? przed + krok : przed - krok);
    // The anchor is a point of the visible area, which moves when the picture outgrows the view
    // or shrinks inside it: it is kept at the same place of the window.
    m_kotwicaWidoku += odstepPrzed - QPointF(m_uklad.odstepX, m_uklad.odstepY);
    if (!wPunkcie && !wSrodku)
        UstawKotwiceNaSrodek();
    m_przeciaganie = false;
    return m_uklad.skala != przed;
}

void GFView::Dopasuj() {
    if (m_obraz.isNull())
        return;
    Przelicz(0);
    m_przeciaganie = false;
    UstawKotwiceNaSrodek();
}

bool GFView::NadObrazem(QPointF punkt) const {
    QPointF p;
    return !m_obraz.isNull() && m_uklad.skala > 0 && PunktWidocznego(punkt, m_uklad, p);
}

bool GFView::MyszWcisnieta(QPointF punkt) {
    QPointF p;
    if (m_obraz.isNull() || m_uklad.skala <= 0 || !PunktWidocznego(punkt, m_uklad, p))
        return false;
    // The offset is read before the drag flag is set; afterwards Przesuniecie would return the
    // stale m_przesuniecie.
    m_przesuniecieStartu = m_przesuniecie = Przesuniecie();
    m_punktWcisniecia = p;
    m_przeciaganie = true;
    return true;
}

bool GFView::MyszRuch(QPointF punkt) {
    QPointF p;
    if (!m_przeciaganie || !PunktWidocznego(punkt, m_uklad, p))
        return false;
    // Measured from the press, not from the last move: 40 pixels to the right at scale 2 lowers
    // the starting offset by 20. The result may pass the picture's edge, since Przesuniecie limits
    // it on reading.
    m_przesuniecie = m_przesuniecieStartu - (p - m_punktWcisniecia) / m_uklad.skala;
    return true;
}

void GFView::MyszPuszczona() {
    if (!m_przeciaganie)
        return;
    // The picture stays where the drag left it: the anchors take the dragged position, which
    // the next paint would otherwise replace by the one before the drag.
    const QPointF p = Przesuniecie();
    m_przeciaganie = false;
    m_kotwicaWidoku = SrodekWidocznego();
    m_kotwicaObrazu = p + m_kotwicaWidoku / m_uklad.skala;
}

void GFView::PrzygotujSkalowany(const QRect& potrzebny) {
    const double s = m_uklad.skala;
    const QRect calosc(0, 0, std::max(1, int(std::lround(m_obraz.width() * s))),
                       std::max(1, int(std::lround(m_obraz.height() * s))));
    const QRect cel = potrzebny & calosc;
    if (m_skalaSkalowanego == s && !m_skalowany.isNull() && m_skalowanyProstokat.contains(cel))
        return;
    m_skalaSkalowanego = s;
    const double widokow = double(calosc.width()) * calosc.height() /
                           std::max(1.0, double(potrzebny.width()) * potrzebny.height());
    if (widokow <= kCalyDoWidokow) {
        m_skalowany =
            m_obraz.scaled(calosc.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_skalowanyProstokat = calosc;
        return;
    }
    // Half a view more on every side, so that a drag goes on copying for a while.
    const QRect czesc = potrzebny.adjusted(-potrzebny.width() / 2, -potrzebny.height() / 2,
                                           potrzebny.width() / 2, potrzebny.height() / 2) &
                        calosc;
    m_skalowany = QImage(czesc.size(), m_obraz.format());
    m_skalowany.fill(Qt::white);
    QPainter p(&m_skalowany);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The shift is in scaled pixels, so it must precede the scaling.
    p.translate(-czesc.left(), -czesc.top());
    p.scale(double(calosc.width()) / m_obraz.width(), double(calosc.height()) / m_obraz.height());
    p.drawImage(0, 0, m_obraz);
    m_skalowanyProstokat = czesc;
}

void GFView::Rysuj() {
    if (m_obszar.isNull())
        return;
    m_obszar.fill(Qt::white);
    const int szer = int(m_uklad.widocznaSzerokosc);
    const int wys = int(m_uklad.widocznaWysokosc);
    if (m_obraz.isNull() || szer <= 0 || wys <= 0)
        return;
    const QPointF przes = Przesuniecie();
    const QRect potrzebny(int(std::floor(przes.x() * m_uklad.skala)),
                          int(std::floor(przes.y() * m_uklad.skala)), szer, wys);
    PrzygotujSkalowany(potrzebny);
    const int x = int(kMargines + m_uklad.odstepX);
    const int y = int(kMargines + m_uklad.odstepY);
    QPainter p(&m_obszar);
    // The source rectangle is moved into the copy's own coordinates, as the copy may start away
    // from the picture's corner.
    p.drawImage(QPoint(x, y), m_skalowany, potrzebny.translated(-m_skalowanyProstokat.topLeft()));
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x + 1, y + 1, szer - 2, wys - 2));
    // The strip below the picture down to the view's end, and a light line under the picture.
    const int dolWidoku = int(m_obszarRozmiar.height() - kMargines);
    if (dolWidoku > y + wys)
        p.fillRect(QRect(int(kMargines), y + wys, int(m_obszarRozmiar.width() - 2 * kMargines),
                         dolWidoku - y - wys),
                   Qt::white);
    // Drawn after the strip, which would cover it.
    p.fillRect(QRect(x - 2, y + wys, szer + 2, 2), QColor(0xE0, 0xE0, 0xE0));
}
