// The thumbnail cache on a thousand camera-sized photos: "nasz/miniatury_1000" builds every
// thumbnail from an empty cache folder (decode at the reduced size, write the BMP atomically),
// "bazowy/miniatury_1000" only decodes each photo at that size with QImageReader, the least any
// thumbnail needs. Their ratio is the price of the cache's own work: the digest of the path,
// the time stamps and the written file.
#include "Para.h"
#include "StartBenchmarkuGui.h"
#include "ZdjecieTestowe.h"
#include "editing/Miniaturyunit.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

constexpr int kLiczbaZdjec = 1000;
// What the cache makes of 2000 × 1500 within 250 × 250.
const QSize kRozmiarMiniatury(250, 187);

QStringList gZdjecia;
QString gFolderMiniatur;

void MiniaturyNasze(benchmark::State& stan) {
    gMiniatury.FolderMiniatur = gFolderMiniatur;
    for (auto _ : stan) {
        stan.PauseTiming();
        QDir(gFolderMiniatur).removeRecursively();
        stan.ResumeTiming();
        for (const QString& zdjecie : gZdjecia) {
            const QString miniatura = MiniaturyUnit::PlikMiniatury(zdjecie);
            if (miniatura.isEmpty()) {
                stan.SkipWithError("no thumbnail made");
                return;
            }
            benchmark::DoNotOptimize(miniatura.constData());
        }
    }
    // The written thumbnails do not stay for the baseline's turn (their writing back to the disk).
    QDir(gFolderMiniatur).removeRecursively();
    stan.SetItemsProcessed(stan.iterations() * gZdjecia.size());
}

void MiniaturyBazowe(benchmark::State& stan) {
    for (auto _ : stan)
        if (!DekodujZmniejszone(stan, gZdjecia, kRozmiarMiniatury))
            return;
    stan.SetItemsProcessed(stan.iterations() * gZdjecia.size());
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarkuGui(argc, argv);
    if (!aplikacja)
        return 1;

    QTemporaryDir folder;
    if (folder.isValid())
        gZdjecia = ZapiszZdjeciaTestowe(folder.path(), kLiczbaZdjec);
    if (gZdjecia.isEmpty()) {
        std::fprintf(stderr, "bench_miniatury: cannot write the photos\n");
        return 1;
    }
    gFolderMiniatur = folder.path() + QStringLiteral("/Miniatury/");
    benchmark::AddCustomContext("miniatury_zdjecia", std::to_string(gZdjecia.size()));

    ParaNaprzemian("miniatury_1000", MiniaturyNasze, MiniaturyBazowe, 1);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
