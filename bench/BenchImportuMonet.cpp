// The reader of the coin program's files on a large seeded file (20 000 coins of three events
// each, about 30 attributes, no media), read into an empty database, against a bare pugixml parse
// of the same bytes on one thread:
// - "import_monet": ours on every core, as the user's import runs;
// - "import_monet_1_watek": ours on one thread, as many as the baseline's.
// The process keeps the memory it frees (PamiecProcesu.h).
#include "KatalogTymczasowy.h"
#include "Para.h"
#include "PamiecProcesu.h"
#include "ParsowaniePugixml.h"
#include "StartBenchmarku.h"
#include "import/CzytnikStarejBazy.h"
#include "import/SzablonImportu.h"
#include "import/SzablonyProgramowSiostrzanych.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "platform/Rownolegle.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

namespace {

constexpr int kMonety = 20000;
// Each event becomes one added entry, so nasz expects 20000 * 3 = 60000 entries, not 20000.
constexpr int kZdarzenia = 3;

QString plikMonet() {
    return katalog().filePath(QStringLiteral("kolekcja.cz"));
}

// The ampersand has to be replaced first. Done last, it would also change the "&" of the entities
// just written, and a quote would end up as "&amp;quot;". The text is escaped for attribute values
// in double quotes, so an apostrophe can stay as it is.
QString xml(const QString& t) {
    QString w = t;
    w.replace(u'&', QLatin1String("&amp;")).replace(u'"', QLatin1String("&quot;"));
    w.replace(u'<', QLatin1String("&lt;"));
    return w;
}

void przygotuj() {
    QRandomGenerator los(20240315);
    const QStringList slowa{QStringLiteral("Orzeł"),  QStringLiteral("Żubr"),
                            QStringLiteral("Łódź"),   QStringLiteral("rocznica"),
                            QStringLiteral("srebro"), QStringLiteral("Gdańsk"),
                            QStringLiteral("złoto"),  QStringLiteral("mennica")};
    // Each call advances the shared generator, so adding or removing one changes the values drawn
    // after it, and with them the rest of the file.
    const auto slowo = [&] {
        return slowa[los.bounded(slowa.size())];
    };
    QString t =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaMonety><Obiekty>\n");
    for (int m = 0; m < kMonety; ++m) {
        // Each arg call fills the lowest numbers still open, and a number used twice is filled in
        // both places: coin 7 gets KOD="7" and UID="M7". The order of the arg calls must follow
        // the numbers, with the year from 1995 to 2024 landing in %7.
        t += QStringLiteral("<Obiekt KOD=\"%1\" UID=\"M%1\" Nazwa=\"%2 %3\" Nominal_F=\"%4\" "
                            "Waluta=\"zł\" Panstwo=\"Polska\" Kategoria=\"RP po denominacji\" "
                            "Podkategoria=\"%5\" Seria=\"%6\" Metal=\"Ag\" Proba=\"92500\" "
                            "Rant=\"gładki\" Stempel=\"lustrzany\" Mennica=\"MW\" "
                            "emisja_data=\"01-06-%7\" emisja_naklad=\"%8\" emisja_cena=\"%9\" ")
                 .arg(m)
                 .arg(xml(slowo()), xml(slowo()))
                 .arg(los.bounded(1, 20000))
                 .arg(xml(slowo()), xml(slowo()))
                 .arg(1995 + los.bounded(30))
                 .arg(los.bounded(1000, 2000000))
                 .arg(los.bounded(100, 100000));
        // A second template starts again at %1. The call with five strings fills %4 to %8 in one
        // go, which leaves %9 for the coin's number.
        t += QStringLiteral("Wymiary=\"%1,%2\" Grubosc=\"250\" Waga=\"%3\" Szczegoly=\"%4\" "
                            "Awers=\"%5 %6\" Rewers=\"%7 %8\" Opis=\"Opis monety %9\" "
                            "Lokalizacja=\"Klaser\" W_Stan1=\"10000\" W_Stan2=\"8000\" "
                            "W_Stan3=\"6000\" W_Stan4=\"4000\" W_Stan5=\"2000\">")
                 .arg(los.bounded(10, 50))
                 .arg(los.bounded(10, 99))
                 .arg(los.bounded(100, 5000))
                 .arg(xml(slowo()), xml(slowo()), xml(slowo()), xml(slowo()), xml(slowo()))
                 .arg(m);
        t += QStringLiteral("<Zdarzenia>");
        // The upper bound of a draw is not included: Status runs from 1 to 3, LiczbaSztuk from 1
        // to 5 and Stan from 0 to 4.
        for (int z = 0; z < kZdarzenia; ++z)
            t += QStringLiteral("<Zdarzenie Status=\"%1\" LiczbaSztuk=\"%2\" Lokalizacja=\"Półka "
                                "%3\" Opis=\"%4\" ZakupCena=\"%5\" ZakupData=\"02-02-2002\" "
                                "ZakupMiejsce=\"%6\" SprzedazCena=\"%7\" "
                                "SprzedazData=\"03-03-2003\" SprzedazMiejsce=\"Aukcja\" "
                                "Stan=\"%8\"/>")
                     .arg(1 + los.bounded(3))
                     .arg(1 + los.bounded(5))
                     .arg(los.bounded(20))
                     .arg(xml(slowo()))
                     .arg(los.bounded(100, 100000))
                     .arg(xml(slowo()))
                     .arg(los.bounded(100, 100000))
                     .arg(los.bounded(5));
        t += QStringLiteral("</Zdarzenia></Obiekt>\n");
    }
    t += QStringLiteral("</Obiekty></BazaMonety>\n");
    QFile f(plikMonet());
    f.open(QIODevice::WriteOnly);
    f.write(t.toUtf8());
}

void bazowy(benchmark::State& stan) {
    // Both sides ask for this allocator setting before they measure, so neither figure depends on
    // which of them ran first.
    ZachowujZwolnionaPamiec();
    ParsujPugixml(stan, plikMonet());
}

void nasz(benchmark::State& stan, int watki) {
    // The thread count is a setting of the whole process, so it is set before the loop and put
    // back to 0 after it; a count of 1 left behind would slow whatever runs next.
    UstawLiczbeWatkow(watki);
    ZachowujZwolnionaPamiec();
    for (auto _ : stan) {
        stan.PauseTiming();
        ResetujZmienneGlobalne();
        bool dodano = false;
        // The type is asked for again in each iteration, after the reset, so that it belongs to
        // the database the import is about to fill.
        KWModulItem* modul = ZbiorImportu(*gBaza, SzablonMonet(), dodano);
        stan.ResumeTiming();
        const bool ok =
            ImportujStaraBaze(*gDM, *gBaza, *modul, plikMonet(), QStringLiteral("Monety"), true, 0);
        if (!ok || gDM->LiczbaDodanych != kMonety * kZdarzenia)
            stan.SkipWithError("nie wszystkie monety wczytano");
        // The clock stops before the filled database is let go, so the figure covers reading
        // alone. The reset after the last iteration also leaves no imported entries in memory for
        // the baseline.
        stan.PauseTiming();
        // The reader sets the allocator's thresholds of its own on its first run.
        ZachowujZwolnionaPamiec();
        ResetujZmienneGlobalne();
        stan.ResumeTiming();
    }
    UstawLiczbeWatkow(0);
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarku(argc, argv);
    if (!aplikacja)
        return 1;
    przygotuj();
    ZachowujZwolnionaPamiec();
    // The lambdas fix the thread count, 0 for every core and 1 for a single thread. Both pairs use
    // the same baseline, so their ratios can be set side by side.
    Para(
        "import_monet", [](benchmark::State& s) { nasz(s, 0); }, bazowy, 3);
    Para(
        "import_monet_1_watek", [](benchmark::State& s) { nasz(s, 1); }, bazowy, 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
