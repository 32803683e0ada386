/*
 * Shows one sheet of a paged report in a scrolling view and leaves its content to a drawing
 * callback. New pages, a new scale or mode and a resize all go through przelicz, which settles the
 * scale, sets the scroll ranges from the scaled sheet and asks for a repaint. prostokatArkusza
 * gives the sheet's size to the ranges and its place to paintEvent, so the two agree.
 */
#include "reports/WidokStron.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kOdstep = 10;    // grey ground around the sheet
constexpr int kKrokKolka = 20; // pixels per wheel notch
} // namespace

WidokStron::WidokStron(QWidget* rodzic) : QAbstractScrollArea(rodzic) {
    setObjectName(QStringLiteral("rvpp"));
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(kKrokKolka);
    horizontalScrollBar()->setSingleStep(kKrokKolka);
}

void WidokStron::UstawStrony(Rysowanie rysowanie, int stron, const GeometriaStrony& geometria) {
    m_rysowanie = std::move(rysowanie);
    m_stron = stron;
    m_geometria = geometria;
    m_strona = 0;
    przelicz();
}

void WidokStron::UstawStrone(int strona) {
    // With no pages the upper bound is still 0, so the bounds stay in order and the result is page
    // 0.
    m_strona = std::clamp(strona, 0, std::max(m_stron - 1, 0));
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void WidokStron::UstawSkale(int procent) {
    m_tryb = Tryb::Procent;
    // In percent mode przelicz leaves m_skala alone and sees no change to report, so the signal is
    // sent from here, once.
    const int stara = m_skala;
    m_skala = procent;
    przelicz();
    if (m_skala != stara)
        emit ZmianaSkali(m_skala);
}

void WidokStron::UstawTryb(Tryb tryb) {
    m_tryb = tryb;
    przelicz();
}

void WidokStron::przelicz() {
    const int stara = m_skala;
    const QSize arkusz = m_geometria.strona;
    if (m_tryb != Tryb::Procent && !arkusz.isEmpty()) {
        const double wszerz = double(viewport()->width() - 2 * kOdstep) / arkusz.width();
        const double wzwyz = double(viewport()->height() - 2 * kOdstep) / arkusz.height();
        const double skala = m_tryb == Tryb::SzerokoscStrony ? wszerz : std::min(wszerz, wzwyz);
        // Rounding down keeps the sheet and its gaps within the fitted size: a view 820 wide and a
        // sheet 794 wide give 800 / 794, so 100 percent. A view smaller than the gaps would give a
        // negative scale, hence the minimum of 1.
        m_skala = std::max(1, int(std::floor(skala * 100)));
    }
    // Only the size is used here, as the position depends on the scroll values. At 100 percent a
    // 794 x 1123 sheet in a 600 x 800 view scrolls by up to 214 and 343.
    const QSize rozmiar = prostokatArkusza().size() + QSize(2 * kOdstep, 2 * kOdstep);
    horizontalScrollBar()->setRange(0, std::max(0, rozmiar.width() - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, rozmiar.height() - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    viewport()->update();
    if (m_skala != stara)
        emit ZmianaSkali(m_skala);
}

QRect WidokStron::prostokatArkusza() const {
    const QSize rozmiar(int(std::lround(m_geometria.strona.width() * m_skala / 100.0)),
                        int(std::lround(m_geometria.strona.height() * m_skala / 100.0)));
    // A sheet narrower than the view stands in the middle.
    const int x = std::max(kOdstep, (viewport()->width() - rozmiar.width()) / 2);
    return QRect(QPoint(x - horizontalScrollBar()->value(), kOdstep - verticalScrollBar()->value()),
                 rozmiar);
}

void WidokStron::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), QColor(128, 128, 128));
    if (m_stron <= 0 || !m_rysowanie)
        return;
    const QRect arkusz = prostokatArkusza();
    p.fillRect(arkusz.translated(3, 3), QColor(64, 64, 64));
    p.fillRect(arkusz, Qt::white);
    // Clip, shift and scale hold for the callback only: the margin guide below is drawn in
    // viewport pixels, so its pen keeps its width at every zoom.
    p.save();
    p.setClipRect(arkusz);
    p.translate(arkusz.topLeft());
    p.scale(m_skala / 100.0, m_skala / 100.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    m_rysowanie(p, m_strona);
    p.restore();
    // The margins, as a guide on the screen only.
    const double s = m_skala / 100.0;
    const QRect obszar = m_geometria.ObszarDruku();
    const QRectF marginesy(arkusz.left() + obszar.left() * s, arkusz.top() + obszar.top() * s,
                           obszar.width() * s, obszar.height() * s);
    p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(marginesy);
}

void WidokStron::resizeEvent(QResizeEvent* zdarzenie) {
    QAbstractScrollArea::resizeEvent(zdarzenie);
    przelicz();
}

void WidokStron::wheelEvent(QWheelEvent* zdarzenie) {
    const int krok = zdarzenie->angleDelta().y() / 120 * kKrokKolka;
    // Turning the wheel scrolls within the sheet, where the bar's range stops it; it does not
    // change the page.
    verticalScrollBar()->setValue(verticalScrollBar()->value() - krok);
    zdarzenie->accept();
}
