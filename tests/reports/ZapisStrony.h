/*
 * Records a painted page as a list of marks instead of pixels, so that tests can compare texts and
 * positions. ZnakiStrony paints a page through a QPainter on a ZapisStrony; the painter sends
 * state changes and drawing calls to the device's engine, which maps each shape by the current
 * transform and appends a mark to the device's list. Marks stand in drawing order and clipping is
 * not applied, so callers must drop what lies off the page. Nothing empties the list, so each page
 * needs a fresh device.
 */
#pragma once

#include "reports/UkladRaportu.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTextItem>
#include <QTransform>
#include <climits>
#include <vector>

// A paint device that keeps what is drawn on it as a list of marks in page coordinates: texts at
// their baseline, pictures and filled or stroked shapes as the rectangles they cover. Two
// drawings of a page that look the same give the same marks, whichever painter calls made them.
class ZapisStrony : public QPaintDevice {
public:
    enum class Rodzaj { Tekst, Obraz, Kreska };
    struct Znak {
        Rodzaj rodzaj;
        QString tekst;  // texts only
        QRectF miejsce; // a text's baseline start as its top-left, of no size
    };

    explicit ZapisStrony(QSize rozmiar) : m_rozmiar(rozmiar), m_silnik(this) {}
    QPaintEngine* paintEngine() const override { return &m_silnik; }
    const std::vector<Znak>& Znaki() const { return m_znaki; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return m_rozmiar.width();
        case PdmHeight:
            return m_rozmiar.height();
        // The fixed 96 dpi makes font sizes in points independent of the screen: 12 pt is 16 units
        // here.
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt reads this ratio as an integer multiplied by its scale factor, so the factor
            // itself means a ratio of 1.
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        default:
            return 0;
        }
    }

private:
    class Silnik : public QPaintEngine {
    public:
        // AllFeatures tells QPainter that the engine handles transforms itself. Coordinates
        // therefore arrive unmapped, and each mark has to be mapped here.
        explicit Silnik(ZapisStrony* urzadzenie)
            : QPaintEngine(AllFeatures), m_urzadzenie(urzadzenie) {}
        // QPainter does not become active on a device whose engine returns false here.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Only the parts flagged as changed are copied; the others keep their earlier value.
        void updateState(const QPaintEngineState& stan) override {
            if (stan.state() & DirtyTransform)
                m_przeksztalcenie = stan.transform();
            if (stan.state() & DirtyPen)
                m_pioro = stan.pen();
            if (stan.state() & DirtyBrush)
                m_pedzel = stan.brush();
        }
        // The picture's content is ignored, so two different pictures in one place give equal
        // marks.
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { obraz(r); }
        void drawImage(const QRectF& r, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {
            obraz(r);
        }
        void drawRects(const QRectF* r, int ile) override {
            for (int i = 0; i < ile; ++i) {
                QPainterPath p;
                p.addRect(r[i]);
                drawPath(p);
            }
        }
        void drawRects(const QRect* r, int ile) override {
            for (int i = 0; i < ile; ++i) {
                const QRectF f(r[i]);
                drawRects(&f, 1);
            }
        }
        void drawLines(const QLineF* l, int ile) override {
            for (int i = 0; i < ile; ++i) {
                QPainterPath p(l[i].p1());
                p.lineTo(l[i].p2());
                // A line encloses nothing, so without a pen it leaves no mark.
                kreska(p, false);
            }
        }
        void drawLines(const QLine* l, int ile) override {
            for (int i = 0; i < ile; ++i) {
                const QLineF f(l[i]);
                drawLines(&f, 1);
            }
        }
        void drawPolygon(const QPointF* p, int ile, PolygonDrawMode tryb) override {
            QPainterPath s;
            s.addPolygon(QPolygonF(QList<QPointF>(p, p + ile)));
            // An open polyline is not filled, even when a brush is set.
            kreska(s, tryb != PolylineMode);
        }
        void drawPath(const QPainterPath& p) override { kreska(p, true); }
        void drawTextItem(const QPointF& p, const QTextItem& element) override {
            // Qt passes the baseline start, and one call per text item, so a wrapped paragraph
            // gives several marks.
            const QPointF m = m_przeksztalcenie.map(p);
            m_urzadzenie->m_znaki.push_back({Rodzaj::Tekst, element.text(), QRectF(m, QSizeF())});
        }
        Type type() const override { return User; }

    private:
        void obraz(const QRectF& r) {
            m_urzadzenie->m_znaki.push_back({Rodzaj::Obraz, {}, m_przeksztalcenie.mapRect(r)});
        }
        // What shows of a shape: its fill, widened by the outline when there is one.
        void kreska(const QPainterPath& p, bool wypelniony) {
            const bool pioro = m_pioro.style() != Qt::NoPen;
            const bool pedzel = wypelniony && m_pedzel.style() != Qt::NoBrush;
            if (!pioro && !pedzel)
                return;
            QRectF r = m_przeksztalcenie.map(p).boundingRect();
            if (pioro) {
                // Width 0 means a one-pixel pen in Qt, hence the minimum of 1. Half goes to each
                // side: with a pen of 3, a rectangle at (10, 10) of 20 by 5 becomes one at (8.5,
                // 8.5) of 23 by 8.
                const qreal w = std::max<qreal>(m_pioro.widthF(), 1) / 2;
                r.adjust(-w, -w, w, w);
            }
            m_urzadzenie->m_znaki.push_back({Rodzaj::Kreska, {}, r});
        }

        ZapisStrony* m_urzadzenie;
        QTransform m_przeksztalcenie;
        QPen m_pioro;
        QBrush m_pedzel;
    };

    QSize m_rozmiar;
    // Mutable because paintEngine() is const but has to return a pointer through which the engine
    // can be changed.
    mutable Silnik m_silnik;
    std::vector<Znak> m_znaki;
};

// The marks one page of the layout leaves, on a device of its print area.
inline std::vector<ZapisStrony::Znak> ZnakiStrony(const UkladRaportu& uklad, int strona) {
    ZapisStrony zapis(uklad.ObszarDruku());
    {
        // The inner scope ends the painter before the marks are read and before the device is
        // destroyed.
        QPainter p(&zapis);
        uklad.RysujStrone(p, strona);
    }
    return zapis.Znaki();
}
