// Deleting and adding entries in a list of 100 000, as the main window's commands do it: the
// indexes by number and of the visible rows are built before, as a shown list has them, and are
// asked again after the change, as the list's refresh asks them. Each "nasz/<name>" has a
// "bazowy/<name>" next to it: the same entries in a plain vector, erased by a hash set of their
// numbers in one pass (or appended with a hash of numbers beside them), measured in the same run.
#include "GeneratorKatalogu.h"
#include "Para.h"
#include "StartBenchmarku.h"
#include "model/Baza.h"
#include "model/ModulItem.h"
#include "model/Zmienneglobalne.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <malloc.h>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

constexpr int kUsuwanych = 20000;
constexpr int kPojedynczo = 2000;
constexpr int kDodawanych = 10000;
constexpr int kPowtorzen = 5; // every one of them fills the list anew

using Wektor = std::vector<std::unique_ptr<TObiektPX>>;

// The generated catalogue, kept aside: every measured step starts from a fresh copy of it.
Wektor gWzorzec;

std::unique_ptr<TObiektPX> Kopia(const TObiektPX& z, TObiektyPX* lista) {
    auto k = std::make_unique<TObiektPX>(lista);
    k->ID = z.ID;
    k->KOD = z.KOD;
    k->KOD_I = z.KOD_I;
    k->Widocznosc = z.Widocznosc;
    for (const TDaneAtr* w : z.Wartosci)
        k->Wartosci.Dodaj(std::make_unique<TDaneAtr>(*w));
    k->Zdjecia = z.Zdjecia;
    k->Dokumenty = z.Dokumenty;
    k->IndeksPelnotekstowy = z.IndeksPelnotekstowy;
    return k;
}

TObiektyPX& Lista() {
    return *gBaza->Obiekty;
}

// Whatever the step before freed is handed back first: a large free inside a measured step
// would otherwise merge the allocator's lists of all the small blocks freed outside it, and the
// measured step would pay for that.
void UporzadkujPamiec() {
    malloc_trim(0);
}

// The list as the main window holds it while "ALL" is shown: full, every index built.
void NowaLista() {
    TObiektyPX& lista = Lista();
    lista.Wyczysc();
    for (const auto& z : gWzorzec)
        lista.Dodaj(Kopia(*z, &lista));
    gBaza->KodZbioru = QStringLiteral("ALL");
    benchmark::DoNotOptimize(lista.Liczba(true));
    benchmark::DoNotOptimize(lista.ZnajdzObiekt(gWzorzec.front()->ID));
    UporzadkujPamiec();
}

Wektor NowyWektor() {
    Wektor wektor;
    wektor.reserve(gWzorzec.size());
    for (const auto& z : gWzorzec)
        wektor.push_back(Kopia(*z, nullptr));
    UporzadkujPamiec();
    return wektor;
}

// Numbers of entries spread over the whole list, in no order (a step prime to the size).
QList<int> Numery(int liczba) {
    QList<int> numery;
    numery.reserve(liczba);
    const auto rozmiar = static_cast<qsizetype>(gWzorzec.size());
    for (qsizetype i = 0; i < liczba; ++i)
        numery.append(gWzorzec[static_cast<size_t>((i * 7919) % rozmiar)]->ID);
    return numery;
}

void SprawdzUsuniete(benchmark::State& stan, qsizetype zostalo, int usuwanych) {
    if (zostalo != static_cast<qsizetype>(gWzorzec.size()) - usuwanych)
        stan.SkipWithError("not every entry was deleted");
}

// --- deleting the selection ---------------------------------------------------------------

void UsuwanieNasze(benchmark::State& stan) {
    const QList<int> numery = Numery(kUsuwanych);
    for (auto _ : stan) {
        stan.PauseTiming();
        NowaLista();
        stan.ResumeTiming();
        TObiektyPX& lista = Lista();
        const int poprzedni = lista.PoprzedniWidocznyPierwszego(numery);
        lista.UsunNumery(numery);
        benchmark::DoNotOptimize(poprzedni);
        benchmark::DoNotOptimize(lista.Liczba(true));
        benchmark::DoNotOptimize(lista.ZnajdzObiekt(poprzedni));
    }
    SprawdzUsuniete(stan, Lista().Liczba(false), kUsuwanych);
}

// One entry after another, as a caller of Usun does.
void UsuwaniePojedynczoNasze(benchmark::State& stan) {
    const QList<int> numery = Numery(kPojedynczo);
    for (auto _ : stan) {
        stan.PauseTiming();
        NowaLista();
        stan.ResumeTiming();
        TObiektyPX& lista = Lista();
        for (int numer : numery)
            lista.Usun(lista.ZnajdzObiekt(numer));
        benchmark::DoNotOptimize(lista.Liczba(true));
    }
    SprawdzUsuniete(stan, Lista().Liczba(false), kPojedynczo);
}

// The baseline of a deletion: fresh entries in a plain vector, erased in one pass by the
// condition that `warunek` makes within the measured time.
template <class Warunek>
void UsuwanieZWektora(benchmark::State& stan, int usuwanych, Warunek warunek) {
    Wektor wektor;
    for (auto _ : stan) {
        stan.PauseTiming();
        wektor.clear();
        wektor = NowyWektor();
        stan.ResumeTiming();
        std::erase_if(wektor, warunek());
        benchmark::DoNotOptimize(wektor.data());
    }
    SprawdzUsuniete(stan, static_cast<qsizetype>(wektor.size()), usuwanych);
    wektor.clear();
}

void UsuwanieBazowe(benchmark::State& stan, int usuwanych) {
    const QList<int> numery = Numery(usuwanych);
    UsuwanieZWektora(stan, usuwanych, [&] {
        return [zbior = std::unordered_set<int>(numery.cbegin(), numery.cend())](
                   const std::unique_ptr<TObiektPX>& o) { return zbior.contains(o->ID); };
    });
}

// --- deleting a collection type ------------------------------------------------------------

// The type editor's delete: the type goes with all its entries, and the tree counts the entries
// of every type again. The baseline erases the same entries from a plain vector by their code.
QString gKodUsuwanego;
int gPozycjaUsuwanego = -1;
std::unique_ptr<KWModulItem> gUsuwany; // kept aside, put back before each step

qsizetype WpisowUsuwanego() {
    return std::count_if(gWzorzec.cbegin(), gWzorzec.cend(),
                         [](const auto& o) { return o->KOD == gKodUsuwanego; });
}

void UsuwanieZbioruNasze(benchmark::State& stan) {
    for (auto _ : stan) {
        stan.PauseTiming();
        if (gBaza->IndeksModulu(gKodUsuwanego) < 0)
            gBaza->Moduly.Wstaw(gPozycjaUsuwanego, KopiujModul(*gUsuwany));
        NowaLista();
        stan.ResumeTiming();
        gBaza->UsunModul(gBaza->IndeksModulu(gKodUsuwanego), false);
        gBaza->PrzeliczObiektyZbiorow();
        benchmark::DoNotOptimize(Lista().Liczba(true));
        benchmark::DoNotOptimize(Lista().ZnajdzObiekt(gWzorzec.front()->ID));
    }
    SprawdzUsuniete(stan, Lista().Liczba(false), static_cast<int>(WpisowUsuwanego()));
    if (gBaza->IndeksModulu(gKodUsuwanego) < 0)
        gBaza->Moduly.Wstaw(gPozycjaUsuwanego, KopiujModul(*gUsuwany));
}

void UsuwanieZbioruBazowe(benchmark::State& stan) {
    UsuwanieZWektora(stan, static_cast<int>(WpisowUsuwanego()), [] {
        return [](const std::unique_ptr<TObiektPX>& o) { return o->KOD == gKodUsuwanego; };
    });
}

// --- adding entries ---------------------------------------------------------------------------

// A new entry is made for the list, numbered, added, and the list is shown again with it
// selected: each one is looked up by its number at once.
void DodawanieNasze(benchmark::State& stan) {
    for (auto _ : stan) {
        stan.PauseTiming();
        NowaLista();
        stan.ResumeTiming();
        TObiektyPX& lista = Lista();
        for (int i = 0; i < kDodawanych; ++i) {
            auto obiekt = std::make_unique<TObiektPX>(&lista);
            obiekt->KOD = gWzorzec.front()->KOD;
            obiekt->UstawNumer(lista.NastepnyNumer(), true);
            const int numer = obiekt->ID;
            lista.Dodaj(std::move(obiekt));
            benchmark::DoNotOptimize(lista.ZnajdzObiekt(numer));
            benchmark::DoNotOptimize(lista.Liczba(true));
        }
    }
    if (Lista().Liczba(false) != static_cast<int>(gWzorzec.size()) + kDodawanych)
        stan.SkipWithError("not every entry was added");
}

void DodawanieBazowe(benchmark::State& stan) {
    Wektor wektor;
    std::unordered_map<int, TObiektPX*> poNumerze;
    for (auto _ : stan) {
        stan.PauseTiming();
        wektor.clear();
        poNumerze = {};
        wektor = NowyWektor();
        poNumerze.reserve(wektor.size() + kDodawanych);
        for (const auto& o : wektor)
            poNumerze.emplace(o->ID, o.get());
        int ostatni = gWzorzec.back()->ID + 1000000;
        UporzadkujPamiec();
        stan.ResumeTiming();
        for (int i = 0; i < kDodawanych; ++i) {
            auto obiekt = std::make_unique<TObiektPX>(nullptr);
            obiekt->KOD = gWzorzec.front()->KOD;
            obiekt->UstawNumer(++ostatni, true);
            poNumerze.emplace(obiekt->ID, obiekt.get());
            wektor.push_back(std::move(obiekt));
            benchmark::DoNotOptimize(poNumerze.find(ostatni));
        }
        benchmark::DoNotOptimize(wektor.data());
    }
    wektor.clear();
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarku(argc, argv);
    if (!aplikacja)
        return 1;

    GenerujKatalog();
    benchmark::AddCustomContext("katalog_obiekty", std::to_string(Lista().Liczba(false)));
    benchmark::AddCustomContext("katalog_sha256", SkrotKatalogu().toStdString());
    for (const TObiektPX* obiekt : Lista().Lista)
        gWzorzec.push_back(Kopia(*obiekt, nullptr));
    Lista().Wyczysc();
    // The first type the user made, of the several the catalogue has.
    gPozycjaUsuwanego = 1;
    gUsuwany = KopiujModul(*gBaza->Modul(gPozycjaUsuwanego));
    gKodUsuwanego = gUsuwany->Code;

    Para(
        "usuwanie_20000_ze_100000", UsuwanieNasze, [](auto& s) { UsuwanieBazowe(s, kUsuwanych); },
        kPowtorzen);
    Para(
        "usuwanie_pojedynczo_2000_ze_100000", UsuwaniePojedynczoNasze,
        [](auto& s) { UsuwanieBazowe(s, kPojedynczo); }, kPowtorzen);
    Para("usuwanie_zbioru_ze_100000", UsuwanieZbioruNasze, UsuwanieZbioruBazowe, kPowtorzen);
    Para("dodawanie_10000_do_100000", DodawanieNasze, DodawanieBazowe, kPowtorzen);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gWzorzec.clear();
    gUsuwany.reset();
    return 0;
}
