// The reader of the household program's export files on a large seeded books export (100 000
// records of about 30 attributes and 100 000 pictures given by web addresses, a tenth of them
// for unknown records), read into a database that already holds the generator's catalogue,
// against a bare pugixml parse of the same bytes on one thread. Ours makes the catalogue once for
// all its repetitions (it is let go before the baseline runs, which runs without it as ever) and
// deletes the imported entries after each import, untimed: every import meets the same database
// on a heap laid out alike. A catalogue made anew for each import moved the file's buffer onto
// memory never touched in one import out of two, up to 100 ms more on these machines.
// The figures:
// - "import_eksportu": ours on every core, as the user's import runs;
// - "import_eksportu_1_watek": ours on one thread, as many as the baseline's.
// The process keeps the memory it frees (PamiecProcesu.h).
#include "GeneratorKatalogu.h"
#include "KatalogTymczasowy.h"
#include "Para.h"
#include "PamiecProcesu.h"
#include "ParsowaniePugixml.h"
#include "StartBenchmarku.h"
#include "import/CzytnikEksportuDomowego.h"
#include "import/SzablonyProgramuDomowego.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/ModulItem.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "platform/Rownolegle.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

namespace {

constexpr int kRekordy = 100000;
constexpr int kZdjecia = 100000;

QString plikEksportu() {
    return katalog().filePath(QStringLiteral("ksiazki.xts"));
}

void przygotuj() {
    QRandomGenerator los(20241212);
    const char* const slowa[] = {"Orzeł",   "Żubr",   "Łódź",  "powieść",
                                 "wiersze", "Gdańsk", "złoto", "wydanie"};
    const auto slowo = [&] {
        return slowa[los.bounded(8)];
    };
    QByteArray t = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DatabasePX ID=\"ksiazki\" "
                   "KAT=\"Powieść&#10;Poezja&#10;Reportaż\" OPR=\"Twarda&#10;Miękka\">\n"
                   "<Records>\n";
    for (int r = 0; r < kRekordy; ++r) {
        const QByteArray n = QByteArray::number(r);
        t += "<Item IDK=\"" + n + "\" UID=\"K-" + n + "\" Tytul=\"" + slowo() + " " + slowo() +
             " " + n + "\" TytulOrg=\"" + slowo() + "\" Autor=\"" + slowo() + " " + slowo() +
             "\" ISBN=\"978-83-" + QByteArray::number(los.bounded(100000, 999999)) +
             "\" Kategoria=\"Powieść\" podkategoria=\"" + slowo() +
             "\" Jezyk=\"polski\" Wydawca=\"" + slowo() + "\" RokWydania=\"" +
             QByteArray::number(1950 + los.bounded(75)) + "\" miesce_wydania=\"" + slowo() +
             "\" LiczbaStron=\"" + QByteArray::number(los.bounded(50, 900)) +
             "\" oprawaksiazki=\"Twarda\" Seria=\"" + slowo() +
             "\" lokalizacja=\"Pokój\" Regal=\"" + QByteArray::number(los.bounded(9)) +
             "\" Polka=\"" + QByteArray::number(los.bounded(9)) +
             "\" Prezent=\"-\" Uzywana=\"+\" Przeczytana=\"+\" Polecana=\"-\" nastanie=\"" +
             (los.bounded(4) ? "+" : "-") + "\" ocena=\"" + QByteArray::number(los.bounded(6)) +
             "\" ean=\"590" + QByteArray::number(los.bounded(100000000, 999999999)) +
             "\" Recenzja=\"" + slowo() + " " + slowo() + " " + slowo() +
             "\" DataZakupu=\"02-02-2002\" cenazakupu=\"" +
             QByteArray::number(los.bounded(100, 10000)) + ",00\" Uwagi=\"" + slowo() +
             "\" DATAWPR=\"15-03-2024\"/>\n";
    }
    t += "</Records>\n<Pictures>\n";
    for (int z = 0; z < kZdjecia; ++z) {
        // A tenth of the pictures name records the file does not hold.
        const int id = z % 10 == 9 ? kRekordy + z : static_cast<int>(los.bounded(kRekordy));
        t += "<Item ID=\"" + QByteArray::number(id) + "\" Name=\"Okładka " + QByteArray::number(z) +
             "\" File=\"https://okladki.invalid/" + QByteArray::number(z) + ".jpg\"/>\n";
    }
    t += "</Pictures>\n</DatabasePX>\n";
    QFile f(plikEksportu());
    f.open(QIODevice::WriteOnly);
    f.write(t);
}

// The type the import fills, in the catalogue made for ours; nullptr while there is none.
KWModulItem* gModul = nullptr;
int gNumerPrzed = 0;

void bazowy(benchmark::State& stan) {
    // The baseline runs without the catalogue, as it always has.
    if (gModul) {
        ResetujZmienneGlobalne();
        gModul = nullptr;
    }
    ZachowujZwolnionaPamiec();
    ParsujPugixml(stan, plikEksportu());
}

void nasz(benchmark::State& stan, int watki) {
    UstawLiczbeWatkow(watki);
    ZachowujZwolnionaPamiec();
    const ModulProgramuDomowego& m = *ModulProgramuDomowegoSlowa(QStringLiteral("ksiazki"));
    if (!gModul) {
        GenerujKatalog();
        gFolderMultimedia = katalog().filePath(QStringLiteral("Multimedia/"));
        gModul = gBaza->DodajModul(ZbudujZbiorZSzablonu(m.Szablon));
        gNumerPrzed = gBaza->Obiekty->OstatniNumer;
    }
    for (auto _ : stan) {
        const bool ok =
            ImportujBazeZewnetrzna(*gDM, *gBaza, *gModul, plikEksportu(), QStringLiteral("ksiazki"),
                                   QString::fromLatin1(m.PoleId));
        if (!ok || gDM->LiczbaDodanych != kRekordy)
            stan.SkipWithError("nie wszystkie rekordy wczytano");
        stan.PauseTiming();
        // The database as the import found it: the catalogue and the new type, empty.
        gBaza->Obiekty->UsunZbior(gModul->Code);
        gBaza->Obiekty->OstatniNumer = gNumerPrzed;
        // The reader sets the allocator's thresholds of its own on its first run.
        ZachowujZwolnionaPamiec();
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
    Para(
        "import_eksportu", [](benchmark::State& s) { nasz(s, 0); }, bazowy, 3);
    Para(
        "import_eksportu_1_watek", [](benchmark::State& s) { nasz(s, 1); }, bazowy, 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
