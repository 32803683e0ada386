// Reading and writing "baza.xml" at the size the program is designed for (100 000 entries).
// The baselines, measured in the same run on the same file: a bare pugixml parse of the file's
// bytes for reading, and pugixml writing the same parsed document for writing. Peak memory of a
// load is reported as a counter (resident set growth, MB).
#include "GeneratorKatalogu.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

QTemporaryDir& katalog() {
    static QTemporaryDir k;
    return k;
}

QString plikBazy() { return katalog().filePath(QStringLiteral("baza.xml")); }

QByteArray& bajtyBazy() {
    static QByteArray b;
    return b;
}

// Resident set size of the process now and at its highest, in kB (Linux /proc).
long pamiecKB(const char* pole) {
    std::ifstream status("/proc/self/status");
    std::string linia;
    const std::string klucz = std::string(pole) + ":";
    while (std::getline(status, linia))
        if (linia.rfind(klucz, 0) == 0)
            return std::stol(linia.substr(klucz.size()));
    return 0;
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
    long szczyt = 0;
    for (auto _ : stan) {
        stan.PauseTiming();
        ResetujZmienneGlobalne();
        gFolderMultimedia = katalog().filePath(QStringLiteral("Multimedia/"));
        const long przed = pamiecKB("VmRSS");
        stan.ResumeTiming();
        if (!gBaza->Wczytaj(plikBazy(), false) || gBaza->WczytanaNiekompletnie())
            stan.SkipWithError("wczytanie nie powiodło się");
        stan.PauseTiming();
        szczyt = std::max(szczyt, pamiecKB("VmHWM") - przed);
        stan.ResumeTiming();
    }
    stan.counters["szczyt_MB"] = static_cast<double>(szczyt) / 1024.0;
    stan.counters["obiekty"] = gBaza->Obiekty->Liczba(false);
}

void bazowy_wczytywanie(benchmark::State& stan) {
    for (auto _ : stan) {
        pugi::xml_document dokument;
        // The same way the program reads: the whole file, then a parse in place.
        QFile f(plikBazy());
        f.open(QIODevice::ReadOnly);
        QByteArray bajty = f.readAll();
        const auto wynik = dokument.load_buffer_inplace(bajty.data(), static_cast<size_t>(bajty.size()));
        if (!wynik)
            stan.SkipWithError("pugixml nie wczytał pliku");
        benchmark::DoNotOptimize(dokument.first_child());
    }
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

BENCHMARK(nasz_wczytywanie)->Name("nasz/wczytywanie_bazy")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(bazowy_wczytywanie)->Name("bazowy/wczytywanie_bazy")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(nasz_zapis)->Name("nasz/zapis_bazy")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(bazowy_zapis)->Name("bazowy/zapis_bazy")->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    przygotuj();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
