// The report engine on a report shaped like a detail report of many entries (a heading, a
// subtitle and a two-column table of twelve rows each):
// - "raport_pdf_10000": laid out and exported to PDF, against bare QPdfWriter drawing of the same
//   texts line by line (the least any PDF of them costs);
// - "raport_10000_na_10x1000": paging 10 000 entries at once against ten documents of 1 000
//   (near 1 means nothing grows faster than the document);
// - "raport_rtf_10000": the RTF of it against concatenating its texts and encoding them as
//   UTF-8; run last, the process keeping the memory it frees from its start (PamiecProcesu.h):
//   the RTF is many times the size of the texts, and fresh memory on these machines costs more than
//   writing it;
// - "zdjecia_raportu_200": 200 photos of 2000 × 1500 through ZmniejszZdjecie(150, 350) against a
//   bare scaled decode and JPEG encode of each.
#include "PamiecProcesu.h"
#include "Para.h"
#include "RysunekBazowy.h"
#include "StartBenchmarkuGui.h"
#include "ZdjecieTestowe.h"
#include "model/Zmienneglobalne.h"
#include "reports/DokumentRaportu.h"
#include "reports/EksportPdf.h"
#include "reports/GeometriaStrony.h"
#include "reports/ObrazyRaportu.h"
#include "reports/PisarzRTF.h"
#include "reports/StyleRaportu.h"
#include "reports/UkladRaportu.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kWierszy = 12;
QString gFolder;
QStringList gZdjecia;

QString Naglowek(int i) {
    return QStringLiteral("Pozycja %1: Moneta okolicznościowa").arg(i);
}
QString Podtytul(int i) {
    return QStringLiteral("Kategoria %1 — zbiór główny").arg(i % 17);
}
QString Etykieta(int w) {
    return QStringLiteral("Atrybut %1").arg(w + 1);
}
QString Wartosc(int i, int w) {
    return QStringLiteral("Wartość %1.%2 zażółć").arg(i).arg(w + 1);
}

DokumentRaportu Dokument(int wpisy) {
    DokumentRaportu d;
    for (int i = 1; i <= wpisy; ++i) {
        d.DodajAkapit(Naglowek(i), StylNaglowek, AkapitLeftNaglowek);
        d.DodajAkapit(Podtytul(i), StylKeywords, AkapitLeftBezObnizenia);
        TabelaRaportu& t = d.DodajTabele({150, 400}, kWierszy);
        t.krawedz = 1;
        for (int w = 0; w < kWierszy; ++w) {
            t.Komorka(w, 0).tresc.DodajAkapit(Etykieta(w), StylDwieKolumnyEtykieta,
                                              AkapitTableLeft);
            t.Komorka(w, 1).tresc.DodajAkapit(Wartosc(i, w), StylDwieKolumnyWartosc,
                                              AkapitTableLeft);
        }
    }
    return d;
}

void PdfNasz(benchmark::State& stan) {
    const DokumentRaportu d = Dokument(10000);
    const GeometriaPdf g = GeometriaEksportuPdf({20, 20, 20, 20}, 100, false);
    for (auto _ : stan) {
        if (!ZapiszPdfRaportu(d, g, QStringLiteral("Tessaro"), gFolder + "/raport.pdf", nullptr))
            stan.SkipWithError("no PDF written");
    }
}

void PdfBazowy(benchmark::State& stan) {
    for (auto _ : stan) {
        RysunekBazowy pdf(gFolder + "/bazowy.pdf");
        for (int i = 1; i <= 10000; ++i) {
            pdf.NowaLinia();
            pdf.Tekst(76, Naglowek(i));
            pdf.Dalej(18);
            pdf.NowaLinia();
            pdf.Tekst(76, Podtytul(i));
            pdf.Dalej(18);
            for (int w = 0; w < kWierszy; ++w) {
                pdf.NowaLinia();
                pdf.Tekst(76, Etykieta(w));
                pdf.Tekst(226, Wartosc(i, w));
                pdf.Dalej(16);
            }
        }
    }
}

void Stronicowanie(benchmark::State& stan, int dokumenty, int wpisy) {
    const DokumentRaportu d = Dokument(wpisy);
    for (auto _ : stan) {
        for (int i = 0; i < dokumenty; ++i) {
            const UkladRaportu uklad(d, QSize(641, 971));
            benchmark::DoNotOptimize(uklad.LiczbaStron());
        }
    }
}

void RtfNasz(benchmark::State& stan) {
    ZachowujZwolnionaPamiec();
    const DokumentRaportu d = Dokument(10000);
    for (auto _ : stan)
        benchmark::DoNotOptimize(ZapiszRTF(d).size());
}

void RtfBazowy(benchmark::State& stan) {
    ZachowujZwolnionaPamiec();
    for (auto _ : stan) {
        QString wynik;
        for (int i = 1; i <= 10000; ++i) {
            wynik += Naglowek(i);
            wynik += Podtytul(i);
            for (int w = 0; w < kWierszy; ++w) {
                wynik += Etykieta(w);
                wynik += Wartosc(i, w);
            }
        }
        benchmark::DoNotOptimize(wynik.toUtf8().size());
    }
}

void ZdjeciaNasze(benchmark::State& stan) {
    for (auto _ : stan)
        for (const QString& z : gZdjecia)
            if (ZmniejszZdjecie(z, 150, 350).isEmpty())
                stan.SkipWithError("no picture");
}

void ZdjeciaBazowe(benchmark::State& stan) {
    for (auto _ : stan) {
        for (const QString& z : gZdjecia) {
            QImageReader czytnik(z);
            czytnik.setScaledSize(QSize(150, 112));
            QBuffer bufor;
            bufor.open(QIODevice::WriteOnly);
            czytnik.read().save(&bufor, "JPEG");
            QFile plik(gFolder + "/bazowy.jpg");
            plik.open(QIODevice::WriteOnly);
            plik.write(bufor.data());
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarkuGui(argc, argv);
    if (!aplikacja)
        return 1;
    QTemporaryDir folder;
    gFolder = folder.path();
    gFolderRaporty = gFolder + u'/';
    // Forty different photos, each used five times.
    const QStringList zdjecia = ZapiszZdjeciaTestowe(gFolder, 40);
    if (zdjecia.isEmpty()) {
        std::fprintf(stderr, "bench_raporty: cannot write the photos\n");
        return 1;
    }
    for (int i = 0; i < 200; ++i)
        gZdjecia << zdjecia.at(i % zdjecia.size());

    ParaNaprzemian("raport_pdf_10000", PdfNasz, PdfBazowy, 1);
    Para(
        "raport_10000_na_10x1000", [](benchmark::State& s) { Stronicowanie(s, 1, 10000); },
        [](benchmark::State& s) { Stronicowanie(s, 10, 1000); }, 1);
    Para("zdjecia_raportu_200", ZdjeciaNasze, ZdjeciaBazowe, 1);
    // Last: from its start the process keeps the memory it frees.
    Para("raport_rtf_10000", RtfNasz, RtfBazowy);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
