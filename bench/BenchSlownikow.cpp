// The definitions of the catalogue: storing and sorting 20 000 pasted dictionary lines, and
// deleting a collection type that holds half of the 100 000 generated entries. Each
// "nasz/<name>" has a "bazowy/<name>" measured in the same run: the lines split and inserted,
// trimmed and case-folded, into a hash set; a plain std::sort with the Polish collator; loading
// the same database from its file.
#include "GeneratorKatalogu.h"
#include "KatalogTymczasowy.h"
#include "Para.h"
#include "StartBenchmarku.h"
#include "model/Baza.h"
#include "model/Slowniki.h"
#include "model/Zmienneglobalne.h"
#include "platform/Lokalizacja.h"

#include <QCollator>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>

namespace {

constexpr int kLinii = 20000;

// Pasted text: words with Polish letters, every tenth line a repeat in another letter case or
// with blanks around it.
const QString& WklejonyTekst() {
    static const QString tekst = [] {
        QRandomGenerator losowy(20240601);
        const QString litery = QStringLiteral("aąbcćdeęfghijklłmnńoóprsśtuwyzźż");
        QStringList linie;
        linie.reserve(kLinii);
        for (int i = 0; i < kLinii; ++i) {
            if (i % 10 == 9 && !linie.isEmpty()) {
                const QString& wczesniejsza = linie.at(losowy.bounded(linie.size()));
                linie << (i % 20 == 9 ? QStringLiteral("  ") + wczesniejsza.toUpper()
                                      : wczesniejsza + QLatin1Char(' '));
                continue;
            }
            QString slowo;
            const int dlugosc = 4 + losowy.bounded(12);
            for (int j = 0; j < dlugosc; ++j)
                slowo += litery.at(losowy.bounded(litery.size()));
            linie << slowo;
        }
        return linie.join(QLatin1Char('\n'));
    }();
    return tekst;
}

void nasz_zapis_slownika(benchmark::State& stan) {
    QStringList slownik;
    for (auto _ : stan) {
        ZapiszLinieSlownika(LinieTekstu(WklejonyTekst()), slownik);
        benchmark::DoNotOptimize(slownik.size());
    }
}

void bazowy_zapis_slownika(benchmark::State& stan) {
    for (auto _ : stan) {
        QSet<QString> zbior;
        for (const QString& linia : WklejonyTekst().split(QLatin1Char('\n')))
            zbior.insert(linia.trimmed().toCaseFolded());
        benchmark::DoNotOptimize(zbior.size());
    }
}

void nasz_sortowanie(benchmark::State& stan) {
    const QStringList linie = LinieTekstu(WklejonyTekst());
    for (auto _ : stan)
        benchmark::DoNotOptimize(SortujLinie(linie).size());
}

void bazowy_sortowanie(benchmark::State& stan) {
    const QStringList linie = LinieTekstu(WklejonyTekst());
    QCollator kolator(PolskaLokalizacja());
    kolator.setCaseSensitivity(Qt::CaseInsensitive);
    for (auto _ : stan) {
        QStringList kopia = linie;
        std::sort(kopia.begin(), kopia.end(), kolator);
        benchmark::DoNotOptimize(kopia.size());
    }
}

QString plikBazy() {
    return katalog().filePath(QStringLiteral("baza.xml"));
}

void Wczytaj(benchmark::State& stan) {
    ResetujZmienneGlobalne();
    gFolderMultimedia = katalog().filePath(QStringLiteral("Multimedia/"));
    gFolderUstawienia = katalog().filePath(QStringLiteral("Ustawienia/"));
    if (!gBaza->Wczytaj(plikBazy(), false))
        stan.SkipWithError("wczytanie nie powiodło się");
}

// The type deleted with its entries, the counts per type made anew, as the main window does
// after the type editor deleted the type it was showing.
void nasz_usuniecie_zbioru(benchmark::State& stan) {
    for (auto _ : stan) {
        stan.PauseTiming();
        Wczytaj(stan);
        const QString kod = gBaza->Modul(1)->Code;
        int i = 0;
        for (TObiektPX* obiekt : gBaza->Obiekty->Lista)
            if (i++ % 2 == 0)
                obiekt->KOD = kod;
        benchmark::DoNotOptimize(gBaza->Obiekty->Liczba(true));
        // What the load freed is handed back before the measured step, as in the deletion
        // benchmarks: the allocator would otherwise merge it during the first large free.
        malloc_trim(0);
        stan.ResumeTiming();
        gBaza->UsunModul(1, true);
        gBaza->PrzeliczObiektyZbiorow();
        benchmark::DoNotOptimize(gBaza->Obiekty->Liczba(true));
        stan.PauseTiming();
        if (gBaza->Obiekty->Liczba(false) > 50000)
            stan.SkipWithError("nie usunięto wpisów zbioru");
        stan.ResumeTiming();
    }
}

void bazowy_usuniecie_zbioru(benchmark::State& stan) {
    for (auto _ : stan)
        Wczytaj(stan);
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarku(argc, argv);
    if (!aplikacja)
        return 1;
    GenerujKatalog();
    gBaza->UstawPlik(plikBazy());
    if (!gBaza->Zapisz()) {
        std::fprintf(stderr, "nie można zapisać %s\n", qPrintable(plikBazy()));
        return 1;
    }
    Para("zapis_slownika", nasz_zapis_slownika, bazowy_zapis_slownika);
    Para("sortowanie_slownika", nasz_sortowanie, bazowy_sortowanie);
    Para("usuniecie_zbioru", nasz_usuniecie_zbioru, bazowy_usuniecie_zbioru, 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
