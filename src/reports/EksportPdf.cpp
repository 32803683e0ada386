/*
 * Renders a report document to PDF in memory and then writes the bytes to disk in one step, so a
 * failure while drawing leaves the target file alone. The page layout, footer and drawing offset
 * all come from the same pixel geometry. The remaining functions build report file paths from
 * titles and word the error message for a failed save.
 */
#include "reports/EksportPdf.h"

#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/PlikAtomowy.h"
#include "reports/GeometriaStrony.h"
#include "reports/StopkaRaportu.h"
#include "reports/UkladRaportu.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

bool ZapiszPdfRaportu(const DokumentRaportu& dokument, const GeometriaPdf& geometria,
                      const QString& tytulProgramu, const QString& plik, QString* blad,
                      const PostepEksportu& postep) {
    const GeometriaStrony& g = geometria.piksele;
    const UkladRaportu uklad(dokument, g.ObszarDruku().size());
    // An empty document still gives a readable file of one blank page.
    const int stron = std::max(uklad.LiczbaStron(), 1);

    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bufor);
        // At this resolution one painter unit equals one layout pixel, so pages are drawn without
        // scaling.
        pdf.setResolution(kPikseleNaCal);
        pdf.setCreator(QString());
        const QSize pt = geometria.stronaPt;
        const bool pozioma = pt.width() > pt.height();
        // QPageLayout expects the size in portrait form and turns it by the orientation: a sheet
        // of 842 × 595 points is passed as 595 × 842 with Landscape.
        const QSizeF pionowo(std::min(pt.width(), pt.height()), std::max(pt.width(), pt.height()));
        pdf.setPageLayout(
            QPageLayout(QPageSize(pionowo, QPageSize::Point, QString(), QPageSize::ExactMatch),
                        pozioma ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            if (blad)
                *blad = QStringLiteral("Nie można utworzyć dokumentu PDF.");
            return false;
        }
        if (postep)
            postep(0, stron);
        for (int i = 0; i < stron; ++i) {
            // The writer already stands on its first page, so a new one is started just before the
            // later pages.
            if (i > 0)
                pdf.newPage();
            if (postep)
                postep(i + 1, stron);
            RysujStopkePdf(painter, g, i + 1, stron, tytulProgramu);
            // The footer uses sheet coordinates and the content those of the print area, so the
            // shift must be undone before the next page.
            painter.save();
            painter.translate(g.ObszarDruku().topLeft());
            uklad.RysujStrone(painter, i);
            painter.restore();
        }
        // Ending the painter completes the PDF; the buffer must not be read before this.
        painter.end();
    }
    return ZapiszPlikAtomowo(plik, bufor.data(), blad);
}

QString PlikRaportuPdf(const QString& tytul) {
    QString nazwa = BezpiecznaNazwaPliku(tytul);
    if (nazwa.isEmpty())
        nazwa = QStringLiteral("Raport");
    const QString rozszerzenie = QStringLiteral(".pdf");
    const qsizetype limit = 255 - rozszerzenie.toUtf8().size();
    // The limit is 251 bytes beside ".pdf", measured in UTF-8, where a letter such as "ż" takes
    // two. If chopping removes the second half of a surrogate pair, the first half goes too.
    while (nazwa.toUtf8().size() > limit) {
        nazwa.chop(1);
        if (!nazwa.isEmpty() && nazwa.back().isHighSurrogate())
            nazwa.chop(1);
    }
    return gFolderRaporty + nazwa + rozszerzenie;
}

QString PoczatekZapisuRaportu(const QString& tytul) {
    QDir().mkpath(gFolderRaporty);
    return gFolderRaporty + BezpiecznaNazwaPliku(tytul);
}

QString KomunikatZapisuPliku(const QString& plik, const QString& powod) {
    return QStringLiteral("Nie można zapisać pliku „%1”: %2").arg(plik, powod);
}
