// The list of 20 000 filters and the file that holds them, in the same folder for ours and the
// baseline:
// - "zapis_20000_filtrow": what a user waits for on the first save after start-up: the list
//   loaded from its file and one filter changed in place as the filter window changes it
//   (neither timed), then the list saved, every filter encoded (a loaded list has no last save
//   of its own);
// - "zapis_20000_filtrow_bez_zmian": saving again a list unchanged since its last save (the
//   bytes of that save are written again).
// The baseline of both writes the bytes of the saved file with one atomic write: a save is
// meant to cost about one such write, whatever the number of filters.
#include "Para.h"
#include "StartBenchmarku.h"
#include "model/Filtry.h"
#include "platform/PlikAtomowy.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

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

void PierwszyZapisNasz(benchmark::State& stan) {
    const QString plik = gKatalog->filePath(QStringLiteral("pierwszy.filters"));
    QFile::remove(plik);
    if (!QFile::copy(gLista.Plik, plik)) {
        stan.SkipWithError("the filters file was not copied");
        return;
    }
    std::unique_ptr<KWFiltry> lista;
    int zmiana = 0;
    for (auto _ : stan) {
        // The start-up's load and the change go outside the timing, as does freeing the
        // previous run's list.
        stan.PauseTiming();
        lista = std::make_unique<KWFiltry>();
        lista->Plik = plik;
        lista->Wczytaj();
        KWFiltr* filtr = lista->FiltrNaPozycji(lista->Liczba() / 2);
        if (filtr == nullptr || lista->Liczba() != kFiltrow) {
            stan.SkipWithError("the filters were not loaded");
            break;
        }
        filtr->War1 = QStringLiteral("zmiana %1").arg(++zmiana);
        stan.ResumeTiming();
        if (!lista->Zapisz())
            stan.SkipWithError("the filters were not saved");
    }
    lista.reset();
    QFile::remove(plik);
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
    QFile::remove(plik);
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

    Para("zapis_20000_filtrow", PierwszyZapisNasz, ZapisBazowy, kPowtorzen);
    Para("zapis_20000_filtrow_bez_zmian", ZapisNasz, ZapisBazowy, kPowtorzen);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
