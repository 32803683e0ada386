// Saving the list of 20 000 filters over the file that holds them, as the filter window saves
// it. The baseline writes the very bytes of that file with one atomic write, into the same folder
// in the same run: the save is meant to cost about one such write, whatever the number of filters.
#include "Para.h"
#include "StartBenchmarku.h"
#include "model/Filtry.h"
#include "platform/PlikAtomowy.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFiltrow = 20000;
constexpr int kPowtorzen = 10;

QTemporaryDir* gKatalog = nullptr;
KWFiltry gLista;
QByteArray gBajty; // the file the list is saved as

// Filters as users make them: a type, a condition or two with a typed value, names of varying
// length; every name different.
void UtworzFiltry() {
    static const char* const kTypy[] = {"ALL", "MON", "KS", "ZNA", "PLY"};
    for (int i = 0; i < kFiltrow; ++i) {
        KWFiltr f;
        f.Nazwa = QStringLiteral("Filtr %1 – %2").arg(i).arg(QString(i % 17, u'ż'));
        f.Modul = QLatin1String(kTypy[i % 5]);
        f.Kol1 = 1000 + i % 40;
        f.Oper1 = i % 9;
        f.War1 = QStringLiteral("wartość %1").arg(i * 7 % 1000);
        if (i % 3 == 0) {
            f.Kol2 = 5;
            f.Oper2 = 5;
            f.War2 = QStringLiteral("*srebro*");
        }
        f.Zdjecia = i % 3;
        f.Dokumenty = i % 2;
        gLista.Dodaj(f);
    }
    gLista.Plik = gKatalog->filePath(QStringLiteral("all.filters"));
}

void ZapisNasz(benchmark::State& stan) {
    for (auto _ : stan)
        if (!gLista.Zapisz())
            stan.SkipWithError("the filters were not saved");
}

void ZapisBazowy(benchmark::State& stan) {
    const QString plik = gKatalog->filePath(QStringLiteral("bazowy.filters"));
    for (auto _ : stan)
        if (!ZapiszPlikAtomowo(plik, gBajty))
            stan.SkipWithError("the bytes were not written");
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarku(argc, argv);
    if (!aplikacja)
        return 1;

    QTemporaryDir katalog;
    gKatalog = &katalog;
    UtworzFiltry();
    // The file the first measured save replaces, and the bytes of the baseline.
    if (!gLista.Zapisz())
        return 1;
    QFile plik(gLista.Plik);
    if (!plik.open(QIODevice::ReadOnly))
        return 1;
    gBajty = plik.readAll();
    benchmark::AddCustomContext("filtry", std::to_string(gLista.Liczba()));
    benchmark::AddCustomContext("filtry_bajty", std::to_string(gBajty.size()));

    Para("zapis_20000_filtrow", ZapisNasz, ZapisBazowy, kPowtorzen);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
