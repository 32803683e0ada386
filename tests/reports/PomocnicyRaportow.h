#pragma once

#include "fakes/DrukQt.h"
#include "model/Zmienneglobalne.h"
#include "reports/DokumentRaportu.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The output of one of the PDF and RTF tools the tests read files with (poppler-utils, unrtf).
// A missing tool fails the test: what the tool checks would otherwise go unchecked.
inline QString WynikNarzedzia(const QString& program, const QStringList& argumenty) {
    QProcess proces;
    proces.start(program, argumenty);
    if (!proces.waitForFinished(60000) || proces.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "Narzędzie " << program.toStdString()
                      << " nie działa (poppler-utils, unrtf: scripts/install-deps)";
        return {};
    }
    return QString::fromUtf8(proces.readAllStandardOutput());
}

// A field of pdfinfo ("Pages", "Page size").
inline QString PolePdfinfo(const QString& pdf, const QString& pole) {
    for (const QString& wiersz : WynikNarzedzia(QStringLiteral("pdfinfo"), {pdf}).split('\n'))
        if (wiersz.startsWith(pole + QLatin1Char(':')))
            return wiersz.mid(pole.size() + 1).trimmed();
    return {};
}

inline QByteArray Jpeg(QSize rozmiar, QColor kolor) {
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(kolor);
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "JPEG");
    return bufor.data();
}

// A report shaped like a detail report: per entry a heading, a subtitle and a two-column table.
inline void DodajWpisy(DokumentRaportu& d, int wpisy, int wierszy = 12) {
    for (int i = 1; i <= wpisy; ++i) {
        d.DodajAkapit(QStringLiteral("Pozycja %1: Żółć gęślą jaźń").arg(i), 2, 6);
        d.DodajAkapit(QStringLiteral("Podtytuł pozycji %1").arg(i), 7, 7);
        TabelaRaportu& t = d.DodajTabele({150, 400}, wierszy);
        t.krawedz = 1;
        for (int w = 0; w < wierszy; ++w) {
            t.Komorka(w, 0).tresc.DodajAkapit(QStringLiteral("Atrybut %1").arg(w + 1), 11, 13);
            t.Komorka(w, 1).tresc.DodajAkapit(QStringLiteral("Wartość %1.%2").arg(i).arg(w + 1), 12,
                                              13);
        }
    }
}

// Every test starts from the globals as before start-up, with a reports folder of its own.
class TestRaportow : public ::testing::Test {
protected:
    void SetUp() override {
        ResetujZmienneGlobalne();
        ASSERT_TRUE(m_folder.isValid());
        gFolderRaporty = m_folder.path() + QStringLiteral("/Raporty/");
        QDir().mkpath(gFolderRaporty);
        gMarginL = gMarginR = gMarginT = gMarginB = 20;
        gTytulProgramu = QStringLiteral("Tessaro Kolekcje");
    }
    QString Sciezka(const QString& nazwa) const { return m_folder.filePath(nazwa); }

    QTemporaryDir m_folder;
};
