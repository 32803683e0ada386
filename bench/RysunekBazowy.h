#pragma once

#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

// The bare work the report benchmarks are measured against: texts drawn straight onto an A4 PDF
// at 96 dpi in one font, line by line from the top margin, a new page when the page is full.
class RysunekBazowy {
public:
    explicit RysunekBazowy(const QString& plik) : m_pdf(plik) {
        m_pdf.setResolution(96);
        m_malarz.begin(&m_pdf);
        QFont czcionka(QStringLiteral("DejaVu Sans"));
        czcionka.setPixelSize(12);
        m_malarz.setFont(czcionka);
    }

    // Starts a line, on a new page when the page is full.
    void NowaLinia() {
        if (m_y > kDol) {
            m_pdf.newPage();
            m_y = kGora;
        }
    }
    void Tekst(int x, const QString& tekst) { m_malarz.drawText(x, m_y, tekst); }
    void Dalej(int wysokosc) { m_y += wysokosc; }

private:
    static constexpr int kGora = 76;
    static constexpr int kDol = 1040;

    QPdfWriter m_pdf;
    QPainter m_malarz;
    int m_y = kGora;
};
