// The list of 20 000 filters and the file that holds them, in the same folder for ours and the
// baseline:
// - "zapis_20000_filtrow": what a user waits for on the first save after start-up: the list
//   loaded from its file and one filter changed in place as the filter window changes it
//   (neither timed), then the list saved. The baseline replaces its file with the same bytes in
//   one atomic write, after the same untimed load.
// - "zapis_20000_filtrow_bez_zmian": saving again a list unchanged since its last save, against
//   the same atomic write, both in a tight loop.
// A save is meant to cost about one such write, whatever the number of filters.
// - "wczytanie_20000_filtrow": the start-up's load of that file into the list, against reading
//   the file and decoding it to text (no goal: it shows what the load costs, which the save's
//   figures leave out).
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
constexpr int kPowtorzen = 20;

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

// The file a first save replaces: a copy of the list's file, under its own name for each side.
bool KopiaPliku(benchmark::State& stan, const QString& plik) {
    QFile::remove(plik);
    if (QFile::copy(gLista.Plik, plik))
        return true;
    stan.SkipWithError("the filters file was not copied");
    return false;
}

// The start-up's load of `plik`, untimed, as both sides of the first save have it before each
// save or write: both then replace a file written as long before and just read, after the same
// work (a file replaced within a millisecond of its own write is cheaper to replace than any
// file a user saves over).
bool WczytajBezPomiaru(benchmark::State& stan, std::unique_ptr<KWFiltry>& lista,
                       const QString& plik) {
    stan.PauseTiming(); // freeing the previous run's list goes outside the timing too
    lista = std::make_unique<KWFiltry>();
    lista->Plik = plik;
    lista->Wczytaj();
    if (lista->Liczba() == kFiltrow)
        return true;
    stan.SkipWithError("the filters were not loaded");
    return false;
}

void PierwszyZapisNasz(benchmark::State& stan) {
    const QString plik = gKatalog->filePath(QStringLiteral("pierwszy.filters"));
    if (!KopiaPliku(stan, plik))
        return;
    std::unique_ptr<KWFiltry> lista;
    int zmiana = 0;
    for (auto _ : stan) {
        if (!WczytajBezPomiaru(stan, lista, plik))
            break;
        // Changed as the filter window changes a filter, also untimed.
        lista->FiltrNaPozycji(kFiltrow / 2)->War1 = QStringLiteral("zmiana %1").arg(++zmiana);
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

void PierwszyZapisBazowy(benchmark::State& stan) {
    const QString plik = gKatalog->filePath(QStringLiteral("bazowy_pierwszy.filters"));
    if (!KopiaPliku(stan, plik))
        return;
    std::unique_ptr<KWFiltry> lista;
    for (auto _ : stan) {
        if (!WczytajBezPomiaru(stan, lista, plik))
            break;
        stan.ResumeTiming();
        if (!ZapiszPlikAtomowo(plik, gBajty))
            stan.SkipWithError("the bytes were not written");
    }
    lista.reset();
    QFile::remove(plik);
}

void ZapisBazowy(benchmark::State& stan) {
    const QString plik = gKatalog->filePath(QStringLiteral("bazowy.filters"));
    for (auto _ : stan)
        if (!ZapiszPlikAtomowo(plik, gBajty))
            stan.SkipWithError("the bytes were not written");
    QFile::remove(plik);
}

void WczytanieNasze(benchmark::State& stan) {
    std::unique_ptr<KWFiltry> lista;
    for (auto _ : stan) {
        stan.PauseTiming(); // freeing the previous run's list is not part of the load
        lista.reset();
        stan.ResumeTiming();
        lista = std::make_unique<KWFiltry>();
        lista->Plik = gLista.Plik;
        lista->Wczytaj();
        if (lista->Liczba() != kFiltrow)
            stan.SkipWithError("the filters were not loaded");
    }
}

void WczytanieBazowe(benchmark::State& stan) {
    QString tekst;
    for (auto _ : stan) {
        stan.PauseTiming();
        tekst.clear();
        stan.ResumeTiming();
        QFile plik(gLista.Plik);
        if (!plik.open(QIODevice::ReadOnly)) {
            stan.SkipWithError("the filters file was not read");
            break;
        }
        tekst = QString::fromUtf8(plik.readAll());
        benchmark::DoNotOptimize(tekst.size());
    }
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

    Para("zapis_20000_filtrow", PierwszyZapisNasz, PierwszyZapisBazowy, kPowtorzen);
    Para("zapis_20000_filtrow_bez_zmian", ZapisNasz, ZapisBazowy, kPowtorzen);
    Para("wczytanie_20000_filtrow", WczytanieNasze, WczytanieBazowe, kPowtorzen);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
