// Loading a database whose one entry names a great many files, as a household export whose
// pictures all name one record makes it: the load must grow linearly with the records (each
// doubling of the files about doubles the time). The figure per size, and the complexity the
// library fits to them, are the result.
#include "KatalogTymczasowy.h"
#include "StartBenchmarku.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString plikBazy(int pliki) {
    return katalog().filePath(QStringLiteral("baza_%1.xml").arg(pliki));
}

// One type, one entry with `pliki` photo records, each with its hash, so that no file is read.
void zapiszBaze(int pliki) {
    QByteArray bajty =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Database ID=\"100001\" GUID=\"{G}\">"
        "<Types><Type Code=\"A1\" Name=\"Alfa\" NameSingle=\"alfa\" ModulID=\"M\">"
        "<Attributes Number=\"0\"/></Type></Types><Objects Number=\"1\">"
        "<Item ID=\"100001\" ObjectID=\"O\" KOD=\"A1\" ZDJ=\"" +
        QByteArray::number(pliki) + "\"";
    for (int i = 1; i <= pliki; ++i) {
        const QByteArray n = QByteArray::number(i);
        bajty += " ZDJN_" + n + "=\"z" + n + "\" ZDJP_" + n + "=\"#z" + n + ".jpg\" ZDJH_" + n +
                 "=\"h" + n + "\"";
    }
    bajty += " DOK=\"0\"/></Objects><Groups Number=\"0\"/></Database>\n";
    QFile plik(plikBazy(pliki));
    if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size()) {
        std::fprintf(stderr, "nie można zapisać %s\n", qPrintable(plikBazy(pliki)));
        std::exit(1);
    }
}

void wczytanie_obiektu_z_plikami(benchmark::State& stan) {
    const int pliki = static_cast<int>(stan.range(0));
    zapiszBaze(pliki);
    for (auto _ : stan) {
        stan.PauseTiming();
        ResetujZmienneGlobalne();
        gFolderMultimedia = katalog().filePath(QStringLiteral("Multimedia/"));
        stan.ResumeTiming();
        if (!gBaza->Wczytaj(plikBazy(pliki), false) || gBaza->WczytanaNiekompletnie() ||
            gBaza->LiczbaPlikow() != pliki)
            stan.SkipWithError("wczytanie nie powiodło się");
    }
    QFile::remove(plikBazy(pliki));
    stan.SetComplexityN(pliki);
}

} // namespace

BENCHMARK(wczytanie_obiektu_z_plikami)
    ->RangeMultiplier(2)
    ->Range(25000, 200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarku(argc, argv);
    if (!aplikacja)
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
