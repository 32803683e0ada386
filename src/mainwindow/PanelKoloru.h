#pragma once

#include <QFrame>

// A small swatch of one of the program's colours (0x00BBGGRR); a click asks for another.
class PanelKoloru : public QFrame {
    Q_OBJECT
public:
    explicit PanelKoloru(QWidget* rodzic = nullptr);

    int Kolor() const { return m_kolor; }
    void UstawKolor(int kolor);

signals:
    void Klikniety();

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;

private:
    int m_kolor = 0;
};
