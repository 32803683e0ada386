// The scope of a report over the generated catalogue of 100 000 entries:
// - "grupy_zaznaczone_100000": the groups of the scope "Zaznaczone" with 50 000 chosen numbers,
//   against the same run with the scope "Wszystkie". Near 1 means asking whether an entry is
//   chosen costs no walk of the chosen numbers.
#include "GeneratorKatalogu.h"
#include "Para.h"
#include "StartBenchmarku.h"
#include "model/Baza.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "reports/RaportStatystyka.h"

#include <QCoreApplication>

namespace {

RaportStatystyka Opis(bool zaznaczone) {
    RaportStatystyka opis;
    opis.ZakresWszystkie = !zaznaczone;
    opis.ZakresFiltr = false;
    opis.ZakresZaznaczone = zaznaczone;
    // Every second entry of the list, in the order a caller hands them over.
    std::vector<qint32> wybrane;
    const TObiektyPX& obiekty = *gBaza->Obiekty;
    for (int i = 0; i < obiekty.Liczba(false); i += 2)
        wybrane.push_back(obiekty.Obiekt(i, false)->ID);
    opis.UstawWybrane(std::move(wybrane));
    return opis;
}

void Grupy(benchmark::State& stan, bool zaznaczone) {
    const RaportStatystyka opis = Opis(zaznaczone);
    const KWModulItem& wszystkie = *gBaza->ZnajdzModul(QStringLiteral("ALL"));
    for (auto _ : stan) {
        const ListaGrupRaportu grupy = ZbierzGrupy(*gBaza->Obiekty, wszystkie, opis, -1);
        benchmark::DoNotOptimize(grupy.Liczba());
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarku(argc, argv);
    if (!aplikacja)
        return 1;
    GenerujKatalog();
    benchmark::AddCustomContext("katalog_obiekty", std::to_string(gBaza->Obiekty->Liczba(false)));
    Para(
        "grupy_zaznaczone_100000", [](auto& s) { Grupy(s, true); },
        [](auto& s) { Grupy(s, false); });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
