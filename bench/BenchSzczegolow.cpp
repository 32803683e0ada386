// The details page of an entry with ten camera photos of 4000 × 3000: "nasz/strona_10_zdjec"
// builds the whole page (the template's markers, the attribute rows and each photo scaled to
// 200 pixels wide, written beside the page), "bazowy/strona_10_zdjec" only decodes the same
// files at that size with QImageReader, the least any page with those pictures needs. Their
// ratio is the price of the page's own work: the JPEG copies written and the text.
#include "Para.h"
#include "StartBenchmarkuGui.h"
#include "ZdjecieTestowe.h"
#include "mainwindow/StronaSzczegolow.h"
#include "model/Baza.h"
#include "model/ModulItem.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int kLiczbaZdjec = 10;
const QSize kRozmiarZdjecia(4000, 3000);
// What the page makes of 4000 × 3000 at 200 pixels wide.
const QSize kRozmiarNaStronie(200, 150);
const QString kSzablon = QStringLiteral(
    "<html><body bgcolor=\"<#BACK_COLOR>\"><h1><#TITLE></h1><p><#SUBTITLE></p><table>"
    "<#PICTURES><#ATTRIBUTES></table><#DOCUMENTS><#GRADE><a href=\"<#WEBPAGE>\">www</a>"
    "</body></html>");

QStringList gZdjecia;
DaneStronySzczegolow gDane;

void StronaNasza(benchmark::State& stan) {
    for (auto _ : stan) {
        const QString strona = StronaSzczegolow(gDane);
        benchmark::DoNotOptimize(strona.constData());
    }
    // Every photo must have its copy, or the figure measured a failure.
    for (int n = 1; n <= kLiczbaZdjec; ++n)
        if (QImageReader(gDane.folderRaporty + QStringLiteral("img_%1.jpeg").arg(n)).size() !=
            kRozmiarNaStronie)
            stan.SkipWithError("a photo of the page is missing");
}

void StronaBazowa(benchmark::State& stan) {
    for (auto _ : stan)
        if (!DekodujZmniejszone(stan, gZdjecia, kRozmiarNaStronie))
            return;
}

// The photos at camera size: the test picture drawn larger, each one its own JPEG.
bool ZapiszZdjecia(const QString& folder) {
    for (int i = 0; i < kLiczbaZdjec; ++i) {
        const QString sciezka = folder + QStringLiteral("/zdjecie_%1.jpg").arg(i);
        const QImage obraz = ZdjecieTestowe(i).scaled(kRozmiarZdjecia, Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation);
        if (!obraz.save(sciezka, "JPEG", 90))
            return false;
        gZdjecia << sciezka;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarkuGui(argc, argv);
    if (!aplikacja)
        return 1;

    QTemporaryDir folder;
    if (!folder.isValid() || !ZapiszZdjecia(folder.path())) {
        std::fprintf(stderr, "bench_szczegoly: cannot write the photos\n");
        return 1;
    }
    ResetujZmienneGlobalne();
    auto m = std::make_unique<KWModulItem>(QStringLiteral("Monety"), QStringLiteral("Moneta"),
                                           QStringLiteral("MON"));
    m->DodajAtrybutySystemowe(true);
    KWModulItem* modul = gBaza->DodajModul(std::move(m));
    auto o = std::make_unique<TObiektPX>(gBaza->Obiekty.get());
    o->UstawNumer(gBaza->Obiekty->NastepnyNumer(), true);
    o->KOD = modul->Code;
    TObiektPX* obiekt = gBaza->Obiekty->Dodaj(std::move(o));
    obiekt->UstawWartosc(1, QStringLiteral("Dukat gdański 1649"), true);
    obiekt->UstawWartosc(13, QStringLiteral("4"), true);
    for (int i = 0; i < gZdjecia.size(); ++i)
        obiekt->Zdjecia.push_back({gZdjecia[i], QStringLiteral("Zdjęcie %1").arg(i + 1), {}, {}});

    gDane.szablon = kSzablon;
    gDane.obiekt = obiekt;
    gDane.modul = modul;
    gDane.folderRaporty = folder.path() + QStringLiteral("/Raporty/");
    gDane.folderProgramu = folder.path() + QStringLiteral("/");
    gDane.adresSklepu = QStringLiteral("https://tessaro.example/");
    QDir().mkpath(gDane.folderRaporty);
    benchmark::AddCustomContext("strona_zdjecia", std::to_string(gZdjecia.size()));

    Para("strona_10_zdjec", StronaNasza, StronaBazowa);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
