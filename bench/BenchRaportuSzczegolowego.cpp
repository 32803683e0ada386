// The detail report of 10 000 generated entries without pictures (every attribute of each entry,
// its documents listed): "raport_szczegolowy_pdf_10000" builds the report document and writes it
// as a PDF, against bare QPdfWriter drawing of the same texts line by line. Both sides keep the
// memory they free, as the other figures of large outputs do (PamiecProcesu.h).
#include "GeneratorKatalogu.h"
#include "PamiecProcesu.h"
#include "Para.h"
#include "RysunekBazowy.h"
#include "model/Baza.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "reports/DokumentRaportu.h"
#include "reports/EksportPdf.h"
#include "reports/GeometriaStrony.h"
#include "reports/RaportStatystyka.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/TfrmPreview.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kWpisow = 10000;
QString gFolder;

RaportStatystyka Opis() {
    RaportStatystyka opis;
    opis.NumerAtrybutuTytulu = 1;
    opis.WszystkieAtrybuty = true;
    opis.DwieKolumny = true;
    opis.PokazKrawedzie = true;
    opis.DolaczNumer = true;
    opis.GenerujPodtytul = true;
    opis.DrukujDokumenty = true;
    return opis;
}

ListaGrupRaportu Grupy() {
    ListaGrupRaportu grupy;
    for (TObiektPX* obiekt : gBaza->Obiekty->Lista)
        grupy.Dodaj(QString(), obiekt->ID);
    return grupy;
}

void Teksty(const TrescRaportu& tresc, QStringList& wynik) {
    for (const ElementRaportu& e : tresc.Elementy()) {
        if (const auto* a = std::get_if<AkapitRaportu>(&e.wartosc)) {
            QString tekst;
            for (const auto& czesc : a->tresc)
                if (const auto* f = std::get_if<FragmentRaportu>(&czesc))
                    tekst += f->tekst;
            if (!tekst.isEmpty())
                wynik << tekst;
        } else {
            for (const auto& wiersz : std::get<TabelaRaportu>(e.wartosc).wiersze)
                for (const KomorkaRaportu& k : wiersz)
                    Teksty(k.tresc, wynik);
        }
    }
}

void Nasz(benchmark::State& stan, TFormCreateWydruk& host) {
    const RaportStatystyka opis = Opis();
    const ListaGrupRaportu grupy = Grupy();
    const GeometriaPdf g = GeometriaEksportuPdf(MarginesyZUstawien(), 100, false);
    for (auto _ : stan) {
        host.RaportSzczegolowy(nullptr, nullptr, opis, grupy, false);
        if (!ZapiszPdfRaportu(host.Dokument, g, QStringLiteral("Tessaro"),
                              gFolder + "/szczegoly.pdf", nullptr))
            stan.SkipWithError("no PDF written");
    }
}

void Bazowy(benchmark::State& stan, const QStringList& teksty) {
    for (auto _ : stan) {
        RysunekBazowy pdf(gFolder + "/bazowy.pdf");
        for (const QString& tekst : teksty) {
            pdf.NowaLinia();
            pdf.Tekst(76, tekst);
            pdf.Dalej(16);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The report host lives beside the preview window, a widget.
    QApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ZachowujZwolnionaPamiec();
    QTemporaryDir folder;
    gFolder = folder.path();

    ParametryKatalogu parametry;
    parametry.LiczbaObiektow = kWpisow;
    GenerujKatalog(parametry);
    for (TObiektPX* obiekt : gBaza->Obiekty->Lista)
        obiekt->Zdjecia.clear();
    gFolderRaporty = gFolder + u'/';
    gMarginL = gMarginR = 15;
    gMarginT = gMarginB = 20;

    TfrmPreview podglad;
    TFormCreateWydruk host(podglad);
    host.Drukarka().setOutputFormat(QPrinter::PdfFormat);
    host.Drukarka().setPageSize(QPageSize(QPageSize::A4));
    host.RaportSzczegolowy(nullptr, nullptr, Opis(), Grupy(), false);
    QStringList teksty;
    Teksty(host.Dokument, teksty);
    if (teksty.size() < kWpisow) {
        std::fprintf(stderr, "bench_raport_szczegolowy: the report is missing entries\n");
        return 1;
    }

    ParaNaprzemian(
        "raport_szczegolowy_pdf_10000", [&](benchmark::State& s) { Nasz(s, host); },
        [&](benchmark::State& s) { Bazowy(s, teksty); }, 1);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
