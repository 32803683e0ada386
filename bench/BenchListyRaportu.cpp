// The list report's outputs on the generated catalogue:
// - "lista_pdf_10000": 10 000 entries in 6 columns and 100 groups measured, laid out, painted and
//   written as a PDF, against bare QPdfWriter drawing of the same cell texts at the same places;
// - "lista_csv_100000": the CSV text of 100 000 entries built, encoded and written atomically,
//   against collecting the same display texts, joining them unquoted and writing them; run last,
//   the process keeping the memory it frees from its start (PamiecProcesu.h).
#include "GeneratorKatalogu.h"
#include "PamiecProcesu.h"
#include "Para.h"
#include "StartBenchmarkuGui.h"
#include "model/Baza.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "platform/PlikAtomowy.h"
#include "reports/EksportCSV.h"
#include "reports/ListaPdf.h"
#include "reports/RaportStatystyka.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QString gFolder;
RaportStatystyka gOpis;
ListaGrupRaportu gGrupy;
const std::vector<int> kAtrybuty = {1, 4, 10, 5, 31};

void Przygotuj() {
    gOpis.Tytul = QStringLiteral("Lista obiektów");
    gOpis.DodajKolumne({QStringLiteral("LP"), -1, 40});
    const std::vector<int> szerokosci = {150, 120, 70, 40, 80};
    for (size_t i = 0; i < kAtrybuty.size(); ++i)
        gOpis.DodajKolumne({QStringLiteral("Kolumna %1").arg(i + 1), kAtrybuty[i], szerokosci[i]});
    for (int i = 0; i < 10000; ++i)
        gGrupy.Dodaj(QStringLiteral("Grupa %1").arg(i % 100, 3, 10, QLatin1Char('0')),
                     gBaza->Obiekty->Obiekt(i, false)->ID);
    gGrupy.Uporzadkuj();
}

void PdfNasz(benchmark::State& stan) {
    for (auto _ : stan)
        if (!ZapiszListePdf(*gBaza, gOpis, gGrupy, true, true, gFolder + "/lista.pdf", nullptr))
            stan.SkipWithError("no PDF written");
}

void PdfBazowy(benchmark::State& stan) {
    // The places come from a layout made beforehand: only the drawing is measured.
    QBuffer pomiar;
    pomiar.open(QIODevice::WriteOnly);
    QPdfWriter urzadzenie(&pomiar);
    urzadzenie.setResolution(72);
    const UkladListyPdf uklad = UlozListePdf(gOpis, gGrupy, true, true, KomorkiZBazy(*gBaza, gOpis),
                                             {}, MiaraTekstuQt(urzadzenie));
    for (auto _ : stan) {
        QPdfWriter pdf(gFolder + "/bazowy.pdf");
        pdf.setResolution(72);
        QPainter p(&pdf);
        QFont czcionka(QStringLiteral("DejaVu Sans"));
        czcionka.setPointSize(8);
        p.setFont(czcionka);
        for (size_t s = 0; s < uklad.strony.size(); ++s) {
            if (s > 0)
                pdf.newPage();
            for (const ElementListyPdf& e : uklad.strony[s].elementy)
                if (e.rodzaj == ElementListyPdf::Rodzaj::Tekst)
                    p.drawText(QPointF(e.x, e.y + 8), e.tekst);
        }
    }
}

void CsvNasz(benchmark::State& stan) {
    ZachowujZwolnionaPamiec();
    RaportStatystyka opis;
    opis.ZakresWszystkie = true;
    opis.ZakresFiltr = false;
    ParametryCSV parametry;
    for (const int a : kAtrybuty)
        parametry.pola.push_back({QStringLiteral("Kolumna"), a, 100});
    const KWModulItem& wszystkie = *gBaza->ZnajdzModul(QStringLiteral("ALL"));
    for (auto _ : stan) {
        const QByteArray bajty =
            KodujCSV(TekstCSV(*gBaza->Obiekty, wszystkie, opis, parametry), kFiltrCSVUtf8);
        if (!ZapiszPlikAtomowo(gFolder + "/lista.csv", bajty))
            stan.SkipWithError("no CSV written");
    }
}

void CsvBazowy(benchmark::State& stan) {
    ZachowujZwolnionaPamiec();
    for (auto _ : stan) {
        QString tekst;
        const int liczba = gBaza->Obiekty->Liczba(false);
        for (int i = 0; i < liczba; ++i) {
            const TObiektPX* o = gBaza->Obiekty->Obiekt(i, false);
            for (size_t k = 0; k < kAtrybuty.size(); ++k) {
                if (k > 0)
                    tekst += QLatin1Char(';');
                tekst += o->WartoscWyswietlana(kAtrybuty[k]);
            }
            tekst += QStringLiteral("\r\n");
        }
        QFile plik(gFolder + "/bazowy.csv");
        plik.open(QIODevice::WriteOnly);
        plik.write(tekst.toUtf8());
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarkuGui(argc, argv);
    if (!aplikacja)
        return 1;
    QTemporaryDir folder;
    gFolder = folder.path();
    GenerujKatalog();
    gBaza->Tytul = QStringLiteral("Tessaro");
    if (gBaza->Obiekty->Liczba(false) < 10000) {
        std::fprintf(stderr, "bench_listy: the catalogue is too small\n");
        return 1;
    }
    Przygotuj();

    Para("lista_pdf_10000", PdfNasz, PdfBazowy, 1);
    // Last: from its start the process keeps the memory it frees.
    Para("lista_csv_100000", CsvNasz, CsvBazowy, 3);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
