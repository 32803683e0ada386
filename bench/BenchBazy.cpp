// Reading and writing "baza.xml" at the size the program is designed for (100 000 entries).
// The baselines, measured in the same run on the same file: a bare pugixml parse of the file's
// bytes for reading, and pugixml writing the same parsed document for writing. The peak memory
// of a load and of the bare parse is reported as a counter (MB above what was resident before).
#include "GeneratorKatalogu.h"
#include "KatalogTymczasowy.h"
#include "Para.h"
#include "StartBenchmarku.h"
#include "SzczytPamieci.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <pugixml.hpp>
#include <string>

namespace {

QString plikBazy() {
    return katalog().filePath(QStringLiteral("baza.xml"));
}

QByteArray& bajtyBazy() {
    static QByteArray b;
    return b;
}

void przygotuj() {
    GenerujKatalog();
    gFolderMultimedia = katalog().filePath(QStringLiteral("Multimedia/"));
    gBaza->UstawPlik(plikBazy());
    if (!gBaza->Zapisz()) {
        std::fprintf(stderr, "nie można zapisać %s\n", qPrintable(plikBazy()));
        std::exit(1);
    }
    QFile f(plikBazy());
    f.open(QIODevice::ReadOnly);
    bajtyBazy() = f.readAll();
    std::fprintf(stderr, "baza.xml: %lld bajtów, %d obiektów\n",
                 static_cast<long long>(bajtyBazy().size()), gBaza->Obiekty->Liczba(false));
}

void nasz_wczytywanie(benchmark::State& stan) {
    MierzZeSzczytem(
        stan,
        [] {
            ResetujZmienneGlobalne();
            gFolderMultimedia = katalog().filePath(QStringLiteral("Multimedia/"));
        },
        [&stan] {
            if (!gBaza->Wczytaj(plikBazy(), false) || gBaza->WczytanaNiekompletnie())
                stan.SkipWithError("wczytanie nie powiodło się");
        });
    stan.counters["obiekty"] = gBaza->Obiekty->Liczba(false);
}

void bazowy_wczytywanie(benchmark::State& stan) {
    // The catalogue loaded before is not what this measures: it is let go first.
    ResetujZmienneGlobalne();
    MierzZeSzczytem(stan, [&stan] {
        pugi::xml_document dokument;
        // The same way the program reads: the whole file, then a parse in place.
        QFile f(plikBazy());
        f.open(QIODevice::ReadOnly);
        QByteArray bajty = f.readAll();
        const auto wynik =
            dokument.load_buffer_inplace(bajty.data(), static_cast<size_t>(bajty.size()));
        if (!wynik)
            stan.SkipWithError("pugixml nie wczytał pliku");
        benchmark::DoNotOptimize(dokument.first_child());
    });
}

void nasz_zapis(benchmark::State& stan) {
    ResetujZmienneGlobalne();
    gFolderMultimedia = katalog().filePath(QStringLiteral("Multimedia/"));
    gBaza->Wczytaj(plikBazy(), false);
    gBaza->UstawPlik(katalog().filePath(QStringLiteral("zapis.xml")));
    for (auto _ : stan)
        if (!gBaza->Zapisz())
            stan.SkipWithError("zapis nie powiódł się");
}

void bazowy_zapis(benchmark::State& stan) {
    pugi::xml_document dokument;
    dokument.load_buffer(bajtyBazy().constData(), static_cast<size_t>(bajtyBazy().size()));
    const std::string cel = katalog().filePath(QStringLiteral("pugixml.xml")).toStdString();
    for (auto _ : stan)
        if (!dokument.save_file(cel.c_str(), "", pugi::format_raw))
            stan.SkipWithError("pugixml nie zapisał pliku");
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarku(argc, argv);
    if (!aplikacja)
        return 1;
    przygotuj();
    Para("wczytywanie_bazy", nasz_wczytywanie, bazowy_wczytywanie, 3);
    Para("zapis_bazy", nasz_zapis, bazowy_zapis, 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
