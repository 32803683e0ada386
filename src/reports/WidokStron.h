#pragma once

#include "reports/GeometriaStrony.h"

#include <QAbstractScrollArea>
#include <functional>

// The page view of the print preview: one sheet at a time on a grey ground, its margins drawn
// dotted, zoomed by a percentage or to fit the page's width or the whole page. Only the sheet
// shown is painted, when it is shown.
class WidokStron : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Tryb { Procent, SzerokoscStrony, CalaStrona };
    // Paints page i (from 0) in the sheet's pixels.
    using Rysowanie = std::function<void(QPainter&, int)>;

    explicit WidokStron(QWidget* rodzic = nullptr);

    void UstawStrony(Rysowanie rysowanie, int stron, const GeometriaStrony& geometria);
    int Strona() const { return m_strona; } // from 0
    int LiczbaStron() const { return m_stron; }
    void UstawStrone(int strona);

    int Skala() const { return m_skala; } // percent
    Tryb TrybSkali() const { return m_tryb; }
    void UstawSkale(int procent);
    void UstawTryb(Tryb tryb);

signals:
    void ZmianaSkali(int procent);

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void wheelEvent(QWheelEvent* zdarzenie) override;

private:
    void przelicz();
    QRect prostokatArkusza() const;

    Rysowanie m_rysowanie;
    int m_stron = 0;
    int m_strona = 0;
    GeometriaStrony m_geometria;
    int m_skala = 100;
    Tryb m_tryb = Tryb::Procent;
};
