#include "mainwindow/PanelKoloru.h"

#include "editing/Malowanie.h"

#include <QMouseEvent>
#include <QPainter>

PanelKoloru::PanelKoloru(QWidget* rodzic) : QFrame(rodzic) {
    setFrameShape(QFrame::Box);
    setFixedSize(40, 21);
    setCursor(Qt::PointingHandCursor);
}

void PanelKoloru::UstawKolor(int kolor) {
    m_kolor = kolor;
    update();
}

void PanelKoloru::paintEvent(QPaintEvent* zdarzenie) {
    {
        QPainter p(this);
        p.fillRect(contentsRect(), KolorARGB(m_kolor, 255));
    }
    QFrame::paintEvent(zdarzenie);
}

void PanelKoloru::mouseReleaseEvent(QMouseEvent* zdarzenie) {
    if (zdarzenie->button() == Qt::LeftButton && rect().contains(zdarzenie->position().toPoint()))
        emit Klikniety();
    QFrame::mouseReleaseEvent(zdarzenie);
}
