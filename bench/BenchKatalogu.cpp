// The entry list at the size the program is designed for: sorting, the quick search, a filter
// and drawing the list. Each figure "nasz/<name>" has a "bazowy/<name>" next to it, the same
// work done the plainest way on values prepared beforehand, measured in the same run: their
// ratio is what to compare between runs and machines.
#include "GeneratorKatalogu.h"
#include "Para.h"
#include "StartBenchmarku.h"
#include "model/Baza.h"
#include "model/KolumnaWyswietlana.h"
#include "model/Liczby.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Lokalizacja.h"
#include "platform/Rownolegle.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <utility>
#include <vector>

namespace {

// What the sort gives an amount that is missing or no number: below every amount.
constexpr double kBrakKwoty = -99999999.0;

// The numbers are filled in by main before the benchmarks run. A value of -1 means that the chosen
// type has no attribute of that kind, the same answer PierwszyAtrybutTypu gives.
struct Atrybuty {
    QString kodZbioru; // the type shown while sorting
    int tekst = -1;
    int cena = -1;
    int data = -1;
    int liczba = -1;
    int rzeczywista = -1;
};
Atrybuty gAtrybuty;

// The generated order, restored before every sort so that no sort starts from sorted data.
QHash<const TObiektPX*, int> gPierwotnaPozycja;

TObiektyPX& Lista() {
    return *gBaza->Obiekty;
}

// The positions are looked up by the entry's address, so they hold only while no entry is added or
// replaced. An entry missing from the map would read as position 0 and compete with the real first
// one.
void PrzywrocKolejnosc() {
    Lista().Lista.Sortuj([](const TObiektPX* a, const TObiektPX* b) {
        return gPierwotnaPozycja.value(a) < gPierwotnaPozycja.value(b);
    });
}

// The flags are written straight into the entries, so the list has to be told once they are all
// set. The type code stays in gBaza afterwards; a benchmark that needs another one sets it itself.
void WszystkieWidoczne(const QString& kodZbioru) {
    gBaza->KodZbioru = kodZbioru;
    for (TObiektPX* obiekt : Lista().Lista)
        obiekt->Widocznosc = true;
    Lista().ZmienionoWidocznosc();
}

// Attributes marked Common are passed over, so the result is one of the type's own attributes, the
// first in its order with this type name, or -1.
int PierwszyAtrybutTypu(const KWModulItem& modul, const char* typ) {
    for (const TOpisAtr* opis : modul.Atrybuty)
        if (!opis->Common && opis->Type == QLatin1String(typ))
            return opis->ID;
    return -1;
}

// A missing value and an empty one both come back as an empty text, which is why the baseline
// filter can test for presence with isEmpty.
QString Surowa(const TObiektPX& obiekt, int numer) {
    const TDaneAtr* wartosc = obiekt.ZnajdzWartosc(numer);
    return wartosc ? wartosc->Tekst : QString();
}

// The currency index goes into the conversion with the text, so the key does not depend on the
// digits alone. An entry without the value gets kBrakKwoty and sorts with those whose amount
// cannot be read.
double KluczKwoty(const TObiektPX& obiekt, int numer) {
    const TDaneAtr* wartosc = obiekt.ZnajdzWartosc(numer);
    return wartosc ? KwotaWgKursu(wartosc->Tekst, wartosc->IndeksWaluty, kBrakKwoty) : kBrakKwoty;
}

// The collator is built on the first call and then shared. The baseline's keys and the check in
// Posortowana so follow the same Polish, case-sensitive order.
QCollator& Kolator() {
    static QCollator kolator = [] {
        QCollator k(PolskaLokalizacja());
        k.setCaseSensitivity(Qt::CaseSensitive);
        return k;
    }();
    return kolator;
}

// --- sorting --------------------------------------------------------------------------------

enum class Klucz { Tekst, Cena, Data };

int NumerKlucza(Klucz klucz) {
    switch (klucz) {
    case Klucz::Tekst:
        return gAtrybuty.tekst;
    case Klucz::Cena:
        return gAtrybuty.cena;
    case Klucz::Data:
        return gAtrybuty.data;
    }
    // The switch has no default, so a compiler can warn when a new key is left out; this return
    // serves only a value outside the enumeration.
    return -1;
}

// Whether the list stands in ascending order of the key, by the baseline's own reading.
bool Posortowana(Klucz klucz) {
    // Only neighbours are compared, which is enough because the order is transitive. Equal keys
    // pass, and so does a list with no entries or just one.
    const int numer = NumerKlucza(klucz);
    const TObiektPX* poprzedni = nullptr;
    for (const TObiektPX* obiekt : Lista().Lista) {
        if (poprzedni) {
            bool dobrze = true;
            switch (klucz) {
            case Klucz::Tekst:
                dobrze = Kolator().compare(poprzedni->WartoscWyswietlana(numer),
                                           obiekt->WartoscWyswietlana(numer)) <= 0;
                break;
            case Klucz::Cena:
                dobrze = PorownajRzeczywiste(KluczKwoty(*poprzedni, numer),
                                             KluczKwoty(*obiekt, numer)) <= 0;
                break;
            case Klucz::Data:
                // Dates are compared as day numbers made from the raw text, since texts with the
                // day in front would put 02-01-1950 after 01-01-1960.
                dobrze = DataCzesciowaNaDzien(Surowa(*poprzedni, numer)) <=
                         DataCzesciowaNaDzien(Surowa(*obiekt, numer));
                break;
            }
            if (!dobrze)
                return false;
        }
        poprzedni = obiekt;
    }
    return true;
}

// `ponowne`: the same sort asked again, the header clicked a second time (the other direction)
// after an edit of a value the sort does not use; else a first sort, from the generated order.
void SortowanieNasze(benchmark::State& stan, Klucz klucz, bool ponowne) {
    gBaza->KodZbioru = gAtrybuty.kodZbioru;
    // Fresh criteria clear whatever an earlier benchmark left, so that only the first key is in
    // force.
    Lista().Sortowanie = KryteriaSortowania{};
    Lista().Sortowanie.Atrybut1 = NumerKlucza(klucz);
    if (ponowne)
        Lista().Sortuj();
    // The pointer is taken once and stays with this entry while the sorts move it about the list.
    TObiektPX* edytowany = Lista().Lista[0];
    int licznik = 0;
    for (auto _ : stan) {
        stan.PauseTiming();
        if (ponowne) {
            // The counter gives a different text each time, so every edit is a real change. It
            // goes to the whole number attribute, which is none of the three sort keys, so the
            // order by the key still holds.
            edytowany->UstawWartosc(gAtrybuty.liczba, QString::number(++licznik), true);
            Lista().Sortowanie.Kierunek1 = 1 - Lista().Sortowanie.Kierunek1;
        } else {
            PrzywrocKolejnosc();
        }
        stan.ResumeTiming();
        Lista().Sortuj();
    }
    // Posortowana knows only ascending order, and the repeated sort may stop in the other
    // direction: starting from 0, three iterations leave 1. One more sort, after the timed loop,
    // brings the list to direction 0 before the check.
    if (Lista().Sortowanie.Kierunek1 != 0) {
        Lista().Sortowanie.Kierunek1 = 0;
        Lista().Sortuj();
    }
    const bool posortowana = Posortowana(klucz);
    // The generated order comes back before the verdict is reported, so the next benchmark finds
    // it whether the check passed or not.
    PrzywrocKolejnosc();
    if (!posortowana)
        stan.SkipWithError("the list is not in the order of the key");
    stan.SetItemsProcessed(stan.iterations() * Lista().Liczba(false));
}

template <class K, class Mniejszy>
void PosortujKlucze(benchmark::State& stan, const std::vector<std::pair<K, int>>& klucze,
                    Mniejszy mniejszy) {
    for (auto _ : stan) {
        stan.PauseTiming();
        // Sorting works in place, so each iteration needs its own unsorted copy; without it, the
        // second one would sort ready data. The copying is not timed.
        std::vector<std::pair<K, int>> kopia = klucze;
        stan.ResumeTiming();
        // The sort is stable and compares keys alone: entries with equal keys keep their list
        // order, and the index merely travels with its key.
        std::stable_sort(kopia.begin(), kopia.end(),
                         [&](const std::pair<K, int>& a, const std::pair<K, int>& b) {
                             return mniejszy(a.first, b.first);
                         });
        // Together these two calls make the compiler treat the sorted array as read, so it cannot
        // drop the sort whose result nobody uses.
        benchmark::DoNotOptimize(kopia.data());
        benchmark::ClobberMemory();
    }
    stan.SetItemsProcessed(stan.iterations() * static_cast<int64_t>(klucze.size()));
}

// The baseline's keys of every entry in list order, made before the clock starts, handed on
// with their "less than": only the sort itself is measured.
template <class Dalej> void ZKluczami(Klucz klucz, Dalej dalej) {
    // The key's type differs from case to case: a collation key, a double or an int. That is why
    // the vector is handed to a generic callable instead of being returned; exactly one case runs
    // and calls it once.
    const int numer = NumerKlucza(klucz);
    const auto& lista = Lista().Lista;
    switch (klucz) {
    case Klucz::Tekst: {
        std::vector<std::pair<QCollatorSortKey, int>> klucze;
        klucze.reserve(static_cast<size_t>(lista.Rozmiar()));
        for (int i = 0; i < lista.Rozmiar(); ++i)
            klucze.emplace_back(Kolator().sortKey(lista[i]->WartoscWyswietlana(numer)), i);
        dalej(std::move(klucze), [](const QCollatorSortKey& a, const QCollatorSortKey& b) {
            return a.compare(b) < 0;
        });
        break;
    }
    case Klucz::Cena: {
        std::vector<std::pair<double, int>> klucze;
        for (int i = 0; i < lista.Rozmiar(); ++i)
            klucze.emplace_back(KluczKwoty(*lista[i], numer), i);
        dalej(std::move(klucze), std::less<double>());
        break;
    }
    case Klucz::Data: {
        std::vector<std::pair<int, int>> klucze;
        for (int i = 0; i < lista.Rozmiar(); ++i)
            klucze.emplace_back(DataCzesciowaNaDzien(Surowa(*lista[i], numer)), i);
        dalej(std::move(klucze), std::less<int>());
        break;
    }
    }
}

void SortowanieBazowe(benchmark::State& stan, Klucz klucz) {
    ZKluczami(klucz, [&](auto klucze, auto mniejszy) { PosortujKlucze(stan, klucze, mniejszy); });
}

// The baseline of the sort asked again sorts its ready keys, standing in the order of the
// previous sort, the other way round.
template <class K, class Mniejszy>
void PosortujPonownie(benchmark::State& stan, std::vector<std::pair<K, int>> klucze,
                      Mniejszy mniejszy) {
    // This first sort, before the loop, gives the state after the first click on the header, so
    // the first timed sort already turns the order round.
    std::stable_sort(klucze.begin(), klucze.end(),
                     [&](const auto& a, const auto& b) { return mniejszy(a.first, b.first); });
    bool malejaco = false;
    for (auto _ : stan) {
        malejaco = !malejaco;
        // Descending order swaps the arguments instead of negating the result. With a negated
        // "less than", two equal keys would each come before the other, which std::stable_sort
        // does not allow. Nothing is restored between iterations, because each one starts from the
        // order the last one left.
        std::stable_sort(klucze.begin(), klucze.end(), [&](const auto& a, const auto& b) {
            return malejaco ? mniejszy(b.first, a.first) : mniejszy(a.first, b.first);
        });
        benchmark::DoNotOptimize(klucze.data());
        benchmark::ClobberMemory();
    }
    stan.SetItemsProcessed(stan.iterations() * static_cast<int64_t>(klucze.size()));
}

void SortowaniePonowneBazowe(benchmark::State& stan, Klucz klucz) {
    ZKluczami(klucz, [&](auto klucze, auto mniejszy) {
        // The keys are moved in, as PosortujPonownie sorts its own vector in place and needs no
        // untouched original.
        PosortujPonownie(stan, std::move(klucze), mniejszy);
    });
}

// --- quick search -----------------------------------------------------------------------------

const QString kSzukany = QStringLiteral("abc");

void SzukanieNasze(benchmark::State& stan) {
    WszystkieWidoczne(QStringLiteral("ALL"));
    for (auto _ : stan)
        Lista().Szukaj(-100, u'*' + kSzukany + u'*', true, false, 1);
    // The hits are the entries still visible, so they must be counted before the next line shows
    // everything again. The baseline reports the same counter, and a difference between the two
    // means they did not find the same entries.
    stan.counters["trafienia"] = Lista().Liczba(true);
    WszystkieWidoczne(QStringLiteral("ALL"));
    stan.SetItemsProcessed(stan.iterations() * Lista().Liczba(false));
}

void SzukanieBazowe(benchmark::State& stan) {
    const auto& lista = Lista().Lista;
    // One byte for each entry stands in for the visibility flag that a real search has to leave
    // behind. It is allocated before the loop, so only the writing is timed.
    std::vector<char> trafione(static_cast<size_t>(lista.Rozmiar()));
    int trafienia = 0;
    for (auto _ : stan) {
        // The count starts again in each iteration, so the reported figure is the result of one
        // pass and not the sum of all.
        trafienia = 0;
        for (int i = 0; i < lista.Rozmiar(); ++i) {
            const bool jest = lista[i]->IndeksPelnotekstowy.contains(kSzukany, Qt::CaseInsensitive);
            trafione[static_cast<size_t>(i)] = jest;
            trafienia += jest;
        }
        benchmark::DoNotOptimize(trafione.data());
    }
    stan.counters["trafienia"] = trafienia;
    stan.SetItemsProcessed(stan.iterations() * lista.Rozmiar());
}

// --- filter -----------------------------------------------------------------------------------

// Text holds "a", price above 100, date from 1950 on, whole number present. The attribute
// numbers mean the same type of value in every generated type, so "ALL" is filtered as one.
KWFiltr FiltrCzterechWarunkow() {
    // Each condition is a column, an operator and a value; the last tests presence alone and sets
    // no value. FiltrBazowy spells out the same four conditions in plain code, so a change here
    // has to be made there too, or the ratio would compare different work.
    KWFiltr filtr;
    filtr.Nazwa = QStringLiteral("Pomiar");
    filtr.Modul = QStringLiteral("ALL");
    filtr.Kol1 = gAtrybuty.tekst;
    filtr.Oper1 = 5;
    filtr.War1 = QStringLiteral("a");
    filtr.Kol2 = gAtrybuty.cena;
    filtr.Oper2 = 0;
    filtr.War2 = QStringLiteral("100");
    filtr.Kol3 = gAtrybuty.data;
    filtr.Oper3 = 3;
    filtr.War3 = QStringLiteral("01-01-1950");
    filtr.Kol4 = gAtrybuty.liczba;
    filtr.Oper4 = 8;
    filtr.Aktywny = true;
    return filtr;
}

void FiltrNasz(benchmark::State& stan) {
    WszystkieWidoczne(QStringLiteral("ALL"));
    Lista().Filtr = FiltrCzterechWarunkow();
    for (auto _ : stan)
        Lista().ZastosujFiltr();
    stan.counters["trafienia"] = Lista().Liczba(true);
    // The count has been taken by now. An empty filter and full visibility are put back so that
    // the next benchmark does not work on a filtered list.
    Lista().Filtr = KWFiltr();
    WszystkieWidoczne(QStringLiteral("ALL"));
    stan.SetItemsProcessed(stan.iterations() * Lista().Liczba(false));
}

void FiltrBazowy(benchmark::State& stan) {
    const auto& lista = Lista().Lista;
    // The date limit is turned into a day number once, outside the loop, and each entry then costs
    // only the conversion of its own date.
    const int odDnia = DataCzesciowaNaDzien(QStringLiteral("01-01-1950"));
    const QString litera = QStringLiteral("a");
    std::vector<char> trafione(static_cast<size_t>(lista.Rozmiar()));
    int trafienia = 0;
    for (auto _ : stan) {
        trafienia = 0;
        for (int i = 0; i < lista.Rozmiar(); ++i) {
            const TObiektPX& o = *lista[i];
            double cena = 0.0;
            // The conditions stop at the first that fails, so an entry without the letter has no
            // number or date parsed. The amount must be converted before it is compared, as the
            // conversion fills cena. An amount of exactly 100 fails, while the date 01-01-1950
            // passes.
            const bool jest = Surowa(o, gAtrybuty.tekst).contains(litera, Qt::CaseInsensitive) &&
                              TekstNaLiczbe(Surowa(o, gAtrybuty.cena), cena, true) &&
                              cena > 100.0 &&
                              DataCzesciowaNaDzien(Surowa(o, gAtrybuty.data)) >= odDnia &&
                              !Surowa(o, gAtrybuty.liczba).isEmpty();
            trafione[static_cast<size_t>(i)] = jest;
            trafienia += jest;
        }
        benchmark::DoNotOptimize(trafione.data());
    }
    stan.counters["trafienia"] = trafienia;
    stan.SetItemsProcessed(stan.iterations() * lista.Rozmiar());
}

// --- drawing the list -------------------------------------------------------------------------

std::vector<int> KolumnyListy() {
    // This is a function and not a constant because the attribute numbers are known only after
    // main has filled gAtrybuty.
    return {1, gAtrybuty.tekst, gAtrybuty.rzeczywista, gAtrybuty.cena, gAtrybuty.data};
}

void PrzegladanieNasze(benchmark::State& stan) {
    WszystkieWidoczne(QStringLiteral("ALL"));
    const std::vector<int> kolumny = KolumnyListy();
    qsizetype znaki = 0;
    for (auto _ : stan) {
        // One run over the rows, as a search, a grouping or a report makes it.
        std::vector<KolumnaWyswietlana> wyswietlane(kolumny.begin(), kolumny.end());
        // One buffer serves all the cells of the run. The length of each text is taken at once,
        // before the next call gets the same buffer.
        QString bufor;
        const int wiersze = Lista().Liczba(true);
        for (int i = 0; i < wiersze; ++i) {
            // The row number counts visible entries only, matching the limit from Liczba(true).
            const TObiektPX* obiekt = Lista().Obiekt(i, true);
            for (KolumnaWyswietlana& kolumna : wyswietlane)
                znaki += kolumna.Tekst(*obiekt, bufor).size();
        }
        benchmark::DoNotOptimize(znaki);
    }
    stan.SetItemsProcessed(stan.iterations() * Lista().Liczba(true));
}

void PrzegladanieBazowe(benchmark::State& stan) {
    WszystkieWidoczne(QStringLiteral("ALL"));
    const std::vector<int> kolumny = KolumnyListy();
    qsizetype znaki = 0;
    for (auto _ : stan) {
        for (const TObiektPX* obiekt : Lista().Lista) {
            // Everything was made visible above, so this skips nothing, but the baseline still
            // pays for the test on each entry.
            if (!obiekt->Widocznosc)
                continue;
            // Only the stored text is measured, with no column objects in between, and an entry
            // without the value adds nothing.
            for (int numer : kolumny)
                if (const TDaneAtr* wartosc = obiekt->ZnajdzWartosc(numer))
                    znaki += wartosc->Tekst.size();
        }
        benchmark::DoNotOptimize(znaki);
    }
    stan.SetItemsProcessed(stan.iterations() * Lista().Liczba(false));
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarku(argc, argv);
    if (!aplikacja)
        return 1;

    // The catalogue has to exist before anything below, since the attribute numbers, the saved
    // positions and the context entries are all read from it.
    GenerujKatalog();
    const KWModulItem* modul = gBaza->Modul(1); // the first generated type
    gAtrybuty.kodZbioru = modul->Code;
    gAtrybuty.tekst = PierwszyAtrybutTypu(*modul, "TEXT");
    gAtrybuty.cena = PierwszyAtrybutTypu(*modul, "PRICE");
    gAtrybuty.data = PierwszyAtrybutTypu(*modul, "DATE");
    gAtrybuty.liczba = PierwszyAtrybutTypu(*modul, "LN");
    gAtrybuty.rzeczywista = PierwszyAtrybutTypu(*modul, "LR");
    // The positions are recorded before any sort has run; taken later, they would keep a sorted
    // order as the one to restore.
    for (int i = 0; i < Lista().Lista.Rozmiar(); ++i)
        gPierwotnaPozycja.insert(Lista().Lista[i], i);
    // The size and hash of the catalogue and the thread count are stored with the results, so it
    // can be seen whether two runs measured the same data under the same conditions.
    benchmark::AddCustomContext("katalog_obiekty", std::to_string(Lista().Liczba(false)));
    benchmark::AddCustomContext("katalog_sha256", SkrotKatalogu().toStdString());
    benchmark::AddCustomContext("watki", std::to_string(LiczbaWatkow()));

    // The pairs share one catalogue, and each of our benchmarks puts back the order, visibility or
    // filter it changed. A new one has to do the same, or the figures would depend on which
    // benchmarks ran before.
    Para(
        "sortowanie_tekst", [](auto& s) { SortowanieNasze(s, Klucz::Tekst, false); },
        [](auto& s) { SortowanieBazowe(s, Klucz::Tekst); });
    Para(
        "sortowanie_cena", [](auto& s) { SortowanieNasze(s, Klucz::Cena, false); },
        [](auto& s) { SortowanieBazowe(s, Klucz::Cena); });
    Para(
        "sortowanie_data", [](auto& s) { SortowanieNasze(s, Klucz::Data, false); },
        [](auto& s) { SortowanieBazowe(s, Klucz::Data); });
    Para(
        "sortowanie_ponowne_tekst", [](auto& s) { SortowanieNasze(s, Klucz::Tekst, true); },
        [](auto& s) { SortowaniePonowneBazowe(s, Klucz::Tekst); });
    Para(
        "sortowanie_ponowne_cena", [](auto& s) { SortowanieNasze(s, Klucz::Cena, true); },
        [](auto& s) { SortowaniePonowneBazowe(s, Klucz::Cena); });
    Para(
        "sortowanie_ponowne_data", [](auto& s) { SortowanieNasze(s, Klucz::Data, true); },
        [](auto& s) { SortowaniePonowneBazowe(s, Klucz::Data); });
    Para("szukanie", SzukanieNasze, SzukanieBazowe);
    Para("filtr", FiltrNasz, FiltrBazowy);
    Para("przegladanie", PrzegladanieNasze, PrzegladanieBazowe);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
