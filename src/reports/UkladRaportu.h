#pragma once

#include <QSize>
#include <memory>

class DokumentRaportu;
class QImage;
class QPainter;
class QTextDocument;
class UkladPrzeplywu;

// The device reports are laid out and measured on: 96 dots per inch, whatever the screen or the
// printer.
QImage& UrzadzenieUkladu();

// A report document laid out for a print area once, in one pass, and drawn page by page. The
// same layout serves the preview, the printer and the PDF, so all three show the same pages.
// Units are screen pixels (96 per inch); a painter on another device is scaled beforehand.
class UkladRaportu {
public:
    // `wDokumencie`: the blocks go into a QTextDocument even where text alone needs none, which
    // gives the same pages more slowly (for comparing the two).
    UkladRaportu(const DokumentRaportu& dokument, QSize obszarDruku, bool wDokumencie = false);
    ~UkladRaportu();
    UkladRaportu(const UkladRaportu&) = delete;
    UkladRaportu& operator=(const UkladRaportu&) = delete;

    // 0 for a document without any block.
    int LiczbaStron() const { return m_stron; }
    QSize ObszarDruku() const { return m_obszar; }
    // Page i (from 0) with its top-left corner at the painter's origin, clipped to the print
    // area. Footers are not part of it.
    void RysujStrone(QPainter& painter, int strona) const;

private:
    QSize m_obszar;
    int m_stron = 0;
    std::unique_ptr<QTextDocument> m_dokument;
    std::unique_ptr<UkladPrzeplywu> m_przeplyw;
};
