// Reading and writing "baza.xml" at the size the program is designed for (100 000 entries).
// The baselines, measured in the same run on the same file: a bare pugixml parse of the file's
// bytes for reading, and pugixml writing the same parsed document for writing. The peak memory
// of a load and of the bare parse is reported as a counter (MB above what was resident before).
#include "GeneratorKatalogu.h"
#include "Para.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <pugixml.hpp>
#include <string>

namespace {

QTemporaryDir& katalog() {
    static QTemporaryDir k;
    return k;
}

QString plikBazy() {
    return katalog().filePath(QStringLiteral("baza.xml"));
}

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

// The peak of one step alone. The process's own peak would hold the generator's catalogue and
// whatever ran before, so before each timed step the memory freed before is given back to the
// system and the peak is reset to the present resident set (Linux: "5" into clear_refs); the
// step's figure is how far the peak rose above what was resident when it began. Both the load
// and the bare parse then start as a program's first load does, faulting in every page they
// use, rather than one of them reusing what the step before left in the allocator.
class SzczytPamieci {
public:
    void Start() {
        malloc_trim(0);
        std::ofstream zerowanie("/proc/self/clear_refs");
        zerowanie << "5";
        zerowanie.close();
        m_dziala = static_cast<bool>(zerowanie);
        m_przed = pamiecKB("VmRSS");
    }
    // kB; -1 when the peak could not be reset here.
    long Koniec() const { return m_dziala ? pamiecKB("VmHWM") - m_przed : -1; }

private:
    long m_przed = 0;
    bool m_dziala = false;
};

void ustawSzczyt(benchmark::State& stan, long szczytKB) {
    stan.counters["szczyt_MB"] = szczytKB < 0 ? -1.0 : static_cast<double>(szczytKB) / 1024.0;
}

void nasz_wczytywanie(benchmark::State& stan) {
    long szczyt = 0;
    SzczytPamieci pamiec;
    for (auto _ : stan) {
        stan.PauseTiming();
        ResetujZmienneGlobalne();
        gFolderMultimedia = katalog().filePath(QStringLiteral("Multimedia/"));
        pamiec.Start();
        stan.ResumeTiming();
        if (!gBaza->Wczytaj(plikBazy(), false) || gBaza->WczytanaNiekompletnie())
            stan.SkipWithError("wczytanie nie powiodło się");
        stan.PauseTiming();
        szczyt = std::max(szczyt, pamiec.Koniec());
        stan.ResumeTiming();
    }
    ustawSzczyt(stan, szczyt);
    stan.counters["obiekty"] = gBaza->Obiekty->Liczba(false);
}

void bazowy_wczytywanie(benchmark::State& stan) {
    // The catalogue loaded before is not what this measures: it is let go first.
    ResetujZmienneGlobalne();
    long szczyt = 0;
    SzczytPamieci pamiec;
    for (auto _ : stan) {
        stan.PauseTiming();
        pamiec.Start();
        stan.ResumeTiming();
        {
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
            stan.PauseTiming();
            szczyt = std::max(szczyt, pamiec.Koniec());
            stan.ResumeTiming();
        }
    }
    ustawSzczyt(stan, szczyt);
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
    QCoreApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    przygotuj();
    Para("wczytywanie_bazy", nasz_wczytywanie, bazowy_wczytywanie, 3);
    Para("zapis_bazy", nasz_zapis, bazowy_zapis, 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
