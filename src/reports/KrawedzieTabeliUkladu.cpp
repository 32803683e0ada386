/*
 * Works out where the border lines of a laid-out table run and paints them as filled rectangles.
 * Two neighbouring cells share one line: KrawedzOsi picks the stronger of their facing sides, and
 * padding, cell extent and drawing all ask it, so they agree on the width. Linie cuts a cell's box
 * by page and passes the sides visible there to DodajBok, whose line ends PrzesuniecieKotwicy
 * shifts so that lines meeting at a corner join. The rectangles gather in the caller's list, which
 * Rysuj then paints.
 */
#include "reports/KrawedzieTabeliUkladu.h"

#include "reports/DokumentRaportu.h"
#include "reports/UkladPrzeplywu.h"

#include <QPainter>
#include <cmath>

namespace {

// The pages a cell's box spans, and its box cut to one of them.
struct PodzialNaStrony {
    // A page height of zero or less means no paging: the box then lies wholly on page 0.
    PodzialNaStrony(const QRectF& r, double wysokosc, double goraPoPodziale, double dolnyMargines)
        : wysokoscStrony(wysokosc), pierwsza(wysokosc > 0 ? int(r.top() / wysokosc) : 0),
          ostatnia(wysokosc > 0 ? int(r.bottom() / wysokosc) : 0), prostokat(r),
          gora(goraPoPodziale), dol(dolnyMargines) {}

    QRectF Strona(int strona) const {
        // The box is rounded to whole pixels first. A box within one page is returned uncut, even
        // if it reaches into the page margins.
        QRectF wynik = QRectF(prostokat.toRect());
        if (pierwsza != ostatnia) {
            // With pages 1000 high and 13 kept free at both ends, a box from 950 to 1100 becomes
            // 950–987 on page 0 and 1013–1100 on page 1.
            wynik.setTop(std::max(wynik.top(), strona * wysokoscStrony + gora));
            wynik.setBottom(std::min(wynik.bottom(), (strona + 1) * wysokoscStrony - dol));
            // Nothing of the box is left between the margins; the null rectangle is not valid, and
            // Linie skips it.
            if (wynik.bottom() <= wynik.top())
                return QRectF();
        }
        return wynik;
    }

    double wysokoscStrony;
    int pierwsza;
    int ostatnia;
    QRectF prostokat;
    double gora;
    double dol;
};

} // namespace

struct KrawedzieTabeliUkladu::Krawedz {
    // The numbers are ranks used when widths are equal. Brak stands for a side outside the table,
    // Zadna for a cell's side without a line, so even a hidden side outranks a missing cell.
    enum Klasa { Brak = 0, Zadna = 1, Siatka = 2, Obrzeze = 3 };
    double szerokosc = 0;
    Klasa klasa = Brak;
    Bok bok = BezBoku;

    // Which of two lines meeting at a corner wins it.
    bool operator<(const Krawedz& o) const {
        // Width decides first, then class, then side: bottom beats top and right beats left. A
        // horizontal and a vertical line of equal width and class compare as equal in both
        // directions, and Konkurent settles that case.
        if (szerokosc != o.szerokosc)
            return szerokosc < o.szerokosc;
        if (klasa != o.klasa)
            return klasa < o.klasa;
        if (bok == Gorny && o.bok == Dolny)
            return true;
        if (bok == Dolny && o.bok == Gorny)
            return false;
        if (bok == Lewy && o.bok == Prawy)
            return true;
        return false;
    }
    bool operator>(const Krawedz& o) const { return o < *this; }
};

namespace {

bool Pionowa(int bok) {
    // Relies on sides being numbered clockwise from the top, 0 to 3, which makes right and left
    // the odd ones.
    return bok % 2 > 0;
}

int Naprzeciw(int bok) {
    return (bok + 2) % 4;
}

} // namespace

KrawedzieTabeliUkladu::KrawedzieTabeliUkladu(const TabelaUkladu& tabela)
    : m_tabela(tabela), m_krawedz(tabela.zrodlo->krawedz), m_siatka(tabela.zrodlo->krawedz >= 1) {}

double KrawedzieTabeliUkladu::SzerokoscZewnetrzna(const TabelaRaportu& tabela) {
    if (tabela.krawedz < 1)
        return 0;
    return tabela.krawedz > 1 ? tabela.krawedz : 1;
}

KrawedzieTabeliUkladu::Krawedz KrawedzieTabeliUkladu::KrawedzKomorki(int w, int k, Bok bok) const {
    // Callers step to neighbours without checking bounds, so positions outside the table must be
    // answered here, before the cell is looked up.
    if (w < 0 || k < 0 || w >= m_tabela.wiersze || k >= m_tabela.kolumny)
        return {};
    if (!m_siatka || !m_tabela.zrodlo->wiersze[size_t(w)][size_t(k)].krawedzie.Ma(bok))
        return {0, Krawedz::Zadna, bok};
    // The table's outer sides take the full border width and inner ones take 1: with a border of
    // 3, a 2 × 2 table has a frame of 3 and inner lines of 1.
    const bool zewnetrzna = (bok == Lewy && k == 0) || (bok == Gorny && w == 0) ||
                            (bok == Prawy && k == m_tabela.kolumny - 1) ||
                            (bok == Dolny && w == m_tabela.wiersze - 1);
    if (zewnetrzna && m_krawedz > 1)
        return {m_krawedz, Krawedz::Obrzeze, bok};
    return {1, Krawedz::Siatka, bok};
}

namespace {
// Steps the position in place across the given side; the result may lie outside the table.
void Sasiad(int& w, int& k, int bok) {
    switch (bok) {
    case 0:
        --w;
        break;
    case 1:
        ++k;
        break;
    case 2:
        ++w;
        break;
    default:
        --k;
        break;
    }
}
} // namespace

// Both cells at a shared side get the same answer. For equal lines the right or bottom one wins
// whichever cell asks, and a side hidden in one cell still shows if its neighbour draws it.
KrawedzieTabeliUkladu::Krawedz KrawedzieTabeliUkladu::KrawedzOsi(int w, int k, Bok bok) const {
    const Krawedz wlasna = KrawedzKomorki(w, k, bok);
    int sw = w, sk = k;
    Sasiad(sw, sk, bok);
    const Krawedz sasiada = KrawedzKomorki(sw, sk, Bok(Naprzeciw(bok)));
    return wlasna < sasiada ? sasiada : wlasna;
}

double KrawedzieTabeliUkladu::Szerokosc(int w, int k, Bok bok) const {
    return KrawedzOsi(w, k, bok).szerokosc;
}

Dopelnienia KrawedzieTabeliUkladu::DopelnieniaKomorki(int w, int k, double dopelnienie,
                                                      double dopelnienieGora) const {
    if (!m_siatka)
        return {dopelnienie, dopelnienieGora, dopelnienie, dopelnienieGora};
    // Lines are centred on the cell's sides, so half of each falls inside and pushes the content
    // in: padding 2 beside a line of 3 gives 3.5.
    return {dopelnienie + Szerokosc(w, k, Lewy) / 2, dopelnienieGora + Szerokosc(w, k, Gorny) / 2,
            dopelnienie + Szerokosc(w, k, Prawy) / 2, dopelnienieGora + Szerokosc(w, k, Dolny) / 2};
}

QRectF KrawedzieTabeliUkladu::ZasiegKomorki(int w, int k, const QRectF& komorka) const {
    if (!m_siatka)
        return komorka;
    return komorka.adjusted(-Szerokosc(w, k, Lewy) / 2, -Szerokosc(w, k, Gorny) / 2,
                            Szerokosc(w, k, Prawy) / 2, Szerokosc(w, k, Dolny) / 2);
}

// Weighs one more line at a corner against krawedz. A stronger one replaces *najwiekszy, and the
// comparison is with krawedz, not with the previous challenger. prostopadly gathers the widest
// crossing line and is null when the challenger runs along the same axis.
void KrawedzieTabeliUkladu::Konkurent(int w, int k, Bok bok, const Krawedz& krawedz, bool ciaglosc,
                                      Krawedz* najwiekszy, Krawedz* prostopadly) const {
    const Krawedz konkurent = KrawedzOsi(w, k, bok);
    if (konkurent > krawedz) {
        *najwiekszy = konkurent;
    } else if (konkurent.szerokosc == krawedz.szerokosc) {
        // At equal width a line continuing along the axis takes the corner when ciaglosc is set,
        // and a vertical one takes it from a horizontal one, so the corner is given to one of
        // them.
        const bool tejSamejOsi = krawedz.bok == bok || krawedz.bok == Naprzeciw(bok);
        if ((tejSamejOsi && ciaglosc) || (!Pionowa(krawedz.bok) && Pionowa(bok)))
            *najwiekszy = konkurent;
    }
    if (prostopadly && konkurent.szerokosc > prostopadly->szerokosc)
        *prostopadly = konkurent;
}

// How far the end of a line moves at the corner with the `prostopadly` side: back by half of
// the widest crossing line when this line wins the corner, on by as much when it loses it.
double KrawedzieTabeliUkladu::PrzesuniecieKotwicy(int w, int k, const Krawedz& krawedz,
                                                  Bok prostopadly, bool ciaglosc,
                                                  bool pomijajPowyzej) const {
    Krawedz najwiekszy;
    Krawedz najwiekszyProstopadly;
    Konkurent(w, k, prostopadly, krawedz, false, &najwiekszy, &najwiekszyProstopadly);
    // The cell beyond the corner holds this line's continuation. For a vertical line at the top of
    // a page that cell is on the previous page, so it has no say.
    if (!Pionowa(krawedz.bok) || !pomijajPowyzej) {
        int sw = w, sk = k;
        Sasiad(sw, sk, prostopadly);
        if (KrawedzKomorki(sw, sk, Gorny).klasa != Krawedz::Brak)
            Konkurent(sw, sk, krawedz.bok, krawedz, ciaglosc, &najwiekszy, nullptr);
    }
    // The cell across this line holds the other half of the crossing line; for a top line at the
    // page top it too is on the previous page.
    if (krawedz.bok != Gorny || !pomijajPowyzej) {
        int sw = w, sk = k;
        Sasiad(sw, sk, krawedz.bok);
        if (KrawedzKomorki(sw, sk, Gorny).klasa != Krawedz::Brak)
            Konkurent(sw, sk, prostopadly, krawedz, false, &najwiekszy, &najwiekszyProstopadly);
    }
    const double przesuniecie = najwiekszyProstopadly.szerokosc / 2.0;
    // A tie counts as a loss, which is what makes the replacements of equal width in Konkurent
    // take effect. For lines of 1, a horizontal line gets +0.5 and the vertical one -0.5, so the
    // vertical one covers the corner.
    return krawedz > najwiekszy ? -przesuniecie : przesuniecie;
}

void KrawedzieTabeliUkladu::DodajBok(QList<QRectF>& linie, int w, int k, const QRectF& obszar,
                                     Bok bok, bool dopasujGore, bool dopasujDol,
                                     bool pomijajPowyzej) const {
    const Krawedz krawedz = KrawedzOsi(w, k, bok);
    if (krawedz.szerokosc == 0)
        return;
    const double s = krawedz.szerokosc;
    QPointF p1, p2;
    double wh = 0, wv = 0;
    // Rounding down at the start and up at the far end matches how the crossing lines are placed.
    // Beside a crossing line of 3, which covers 2 pixels before the cell's side and 1 after it, a
    // start moves by -2 or +1 and an end by +1 or -2.
    const auto podloga = [](double x) {
        return std::floor(x);
    };
    const auto sufit = [](double x) {
        return std::ceil(x);
    };
    switch (bok) {
    case Gorny:
        wv = s;
        p1 = obszar.topLeft() +
             QPointF(podloga(PrzesuniecieKotwicy(w, k, krawedz, Lewy, false, pomijajPowyzej)), 0);
        // The far end asks with ciaglosc true and the near end with false, so of two equal lines
        // in a row one gives way and the other fills the corner.
        p2 = obszar.topRight() +
             QPointF(-sufit(PrzesuniecieKotwicy(w, k, krawedz, Prawy, true, pomijajPowyzej)), 0);
        // The larger half lies above the side: a line of 3 covers 2 pixels above it and 1 below.
        // The bottom side of the cell above comes to the same pixels, since bottom - 3 + 1 is
        // bottom - 2.
        p1 += QPointF(0, -sufit(s / 2));
        p2 += QPointF(0, -sufit(s / 2));
        break;
    case Dolny:
        wv = s;
        p1 = obszar.bottomLeft() +
             QPointF(podloga(PrzesuniecieKotwicy(w, k, krawedz, Lewy, false, false)), -wv);
        p2 = obszar.bottomRight() +
             QPointF(-sufit(PrzesuniecieKotwicy(w, k, krawedz, Prawy, true, false)), -wv);
        p1 += QPointF(0, podloga(s / 2));
        p2 += QPointF(0, podloga(s / 2));
        break;
    case Lewy:
        wh = s;
        // Without the fitting flag the end stays exactly at the cut of the box, as there is no
        // horizontal line to meet.
        p1 = obszar.topLeft() + QPointF(0, dopasujGore
                                               ? podloga(PrzesuniecieKotwicy(w, k, krawedz, Gorny,
                                                                             false, pomijajPowyzej))
                                               : 0);
        p2 = obszar.bottomLeft() +
             QPointF(0, dopasujDol ? -sufit(PrzesuniecieKotwicy(w, k, krawedz, Dolny, true, false))
                                   : 0);
        p1 += QPointF(-sufit(s / 2), 0);
        p2 += QPointF(-sufit(s / 2), 0);
        break;
    default:
        wh = s;
        p1 = obszar.topRight() +
             QPointF(-wh, dopasujGore ? podloga(PrzesuniecieKotwicy(w, k, krawedz, Gorny, false,
                                                                    pomijajPowyzej))
                                      : 0);
        p2 =
            obszar.bottomRight() +
            QPointF(-wh, dopasujDol ? -sufit(PrzesuniecieKotwicy(w, k, krawedz, Dolny, true, false))
                                    : 0);
        p1 += QPointF(podloga(s / 2), 0);
        p2 += QPointF(podloga(s / 2), 0);
        break;
    }
    // Thickness is added across the line: wv is set for horizontal lines, wh for vertical ones,
    // and the other stays 0.
    linie.push_back(QRectF(p1.x(), p1.y(), p2.x() + wh - p1.x(), p2.y() + wv - p1.y()));
}

void KrawedzieTabeliUkladu::Linie(QList<QRectF>& linie, int w, int k, const QRectF& komorka,
                                  double wysokoscStrony) const {
    if (!m_siatka)
        return;
    const TabelaUkladu& t = m_tabela;
    // Room for the border is kept inside the page margins, so pieces of a split cell end short of
    // them by the border's width.
    const double gora = t.gornyMarginesStrony + std::round(std::max(0.0, m_krawedz));
    const double dol = t.dolnyMarginesStrony + std::round(std::max(0.0, m_krawedz));
    const PodzialNaStrony podzial(komorka, wysokoscStrony, gora, dol);
    // The box may stand elsewhere than the table's own row positions say; shifting the
    // neighbouring rows by the same amount puts them on the right pages.
    const double przesuniecie = komorka.top() - t.wierszeY[size_t(w)];
    const auto wiersz = [&](int r) {
        return QRectF(t.kolumnyX[size_t(k)], t.wierszeY[size_t(r)] + przesuniecie,
                      t.szerokosci[size_t(k)], t.wysokosci[size_t(r)]);
    };
    for (int strona = podzial.pierwsza; strona <= podzial.ostatnia; ++strona) {
        const QRectF obszar = podzial.Strona(strona);
        if (!obszar.isValid())
            continue;
        // True when the row above ends on an earlier page, so this row opens the page and its
        // lines must not be fitted to that row.
        const bool poprzedniNaPoprzedniej =
            w > 0 && PodzialNaStrony(wiersz(w - 1), wysokoscStrony, gora, dol).ostatnia < strona;
        const bool nastepnyNaNastepnej =
            w + 1 < t.wiersze &&
            PodzialNaStrony(wiersz(w + 1), wysokoscStrony, gora, dol).pierwsza > strona;
        const bool zaczynaSieTu = strona == podzial.pierwsza;
        const bool konczySieTu = strona == podzial.ostatnia;
        const bool naGorzeStrony = zaczynaSieTu && poprzedniNaPoprzedniej;
        // A row cut by a page break has no line at the cut; nor has the last row of a page
        // above the next page's first row.
        const bool bezGornej = !zaczynaSieTu;
        const bool bezDolnej = !konczySieTu || nastepnyNaNastepnej;
        if (!bezGornej)
            DodajBok(linie, w, k, obszar, Gorny, true, true, naGorzeStrony);
        // The vertical sides are drawn on every page the cell reaches, fitted at an end just where
        // a horizontal line can be met: at the top on the first page, at the bottom where the
        // bottom line is drawn.
        DodajBok(linie, w, k, obszar, Lewy, zaczynaSieTu, !bezDolnej, naGorzeStrony);
        DodajBok(linie, w, k, obszar, Prawy, zaczynaSieTu, !bezDolnej, naGorzeStrony);
        if (!bezDolnej)
            DodajBok(linie, w, k, obszar, Dolny, true, true, false);
    }
}

void KrawedzieTabeliUkladu::Rysuj(QPainter& painter, const QList<QRectF>& linie) const {
    if (linie.isEmpty())
        return;
    const QColor kolor = m_tabela.zrodlo->kolorKrawedzi;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // With no pen the rectangles cover exactly their computed area; an outline would widen the
    // lines.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kolor.isValid() ? kolor : QColor(Qt::black));
    painter.drawRects(linie.constData(), int(linie.size()));
    painter.restore();
}
