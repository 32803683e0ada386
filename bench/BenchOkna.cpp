// The main window at the size the program is designed for (100 000 entries): from a loaded
// database to the first painted list and tiles, switching the type shown, and sorting by a header
// click, each against loading the database itself, measured in the same run: the window's work
// should be a small part of what the user waits for at start. The window's quick search and
// quick filter with the list painted again are each against the same search or filter of the
// entry list alone. The entries' photos are forty camera-sized JPEGs, so the tiles decode and
// scale real pictures: once with an empty thumbnail cache (a catalogue's first start) and once
// with it filled (every later one).
#include "GeneratorKatalogu.h"
#include "KatalogTymczasowy.h"
#include "ZdjecieTestowe.h"
#include "editing/Miniaturyunit.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Filtry.h"
#include "model/Zmienneglobalne.h"
#include "platform/Srodowisko.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QStackedWidget>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString plikBazy() {
    return katalog().filePath(QStringLiteral("Documents/Tessaro/BazaDanych/baza.xml"));
}
QString folderMultimediow() {
    return katalog().filePath(QStringLiteral("Documents/Tessaro/BazaDanych/Multimedia/"));
}

int liczbaMiniatur() {
    return static_cast<int>(QDir(gMiniatury.FolderMiniatur).entryList(QDir::Files).size());
}

void wczytaj() {
    ResetujZmienneGlobalne();
    gFolderMultimedia = folderMultimediow();
    gBaza->UstawPlik(plikBazy());
    if (!gBaza->Wczytaj(plikBazy(), false)) {
        std::fprintf(stderr, "nie można wczytać bazy\n");
        std::exit(1);
    }
    gBaza->PrzeliczObiektyZbiorow();
}

// The main window over the loaded database, with the start-up's work done but the list not yet.
// The view asked for (gListViewAsKafelki) is set again after the window read its settings, whose
// default is the tiles: a header click can only come from the table.
std::unique_ptr<TFormSlownikDrzew> okno() {
    const int widok = gListViewAsKafelki;
    auto o = std::make_unique<TFormSlownikDrzew>();
    gListViewAsKafelki = widok;
    o->UstawWidokListy();
    o->resize(1400, 900);
    o->PominOdswiezenie = false;
    o->PierwszaAktywacja = false;
    // Laid out as on the screen without being put there, its panes shown as the start-up's
    // timer shows them: a window never shown has no layout, and its list would be painted at
    // the size of a stamp.
    o->setAttribute(Qt::WA_DontShowOnScreen);
    o->show();
    o->Timer1Timer();
    return o;
}

// What the user sees: the list drawn into a picture (every visible row asks the model).
void namaluj(TFormSlownikDrzew& o) {
    // First what the event loop does before it paints: the layouts asked for since.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget* widok = o.StosListy->currentWidget();
    QPixmap obraz(widok->size());
    widok->render(&obraz);
    benchmark::DoNotOptimize(obraz.cacheKey());
}

void bazowy(benchmark::State& stan) {
    for (auto _ : stan)
        wczytaj();
}

void pierwszaLista(benchmark::State& stan) {
    for (auto _ : stan) {
        stan.PauseTiming();
        wczytaj();
        gListViewAsKafelki = 0;
        auto o = okno();
        stan.ResumeTiming();
        o->PokazModul(QStringLiteral("ALL"));
        namaluj(*o);
    }
}

// The first tiles of a new process: no thumbnail decoded in memory, the cache folder either
// emptied first or left as an earlier start filled it.
void pierwszeKafelki(benchmark::State& stan, bool zMiniaturami) {
    if (zMiniaturami) {
        wczytaj();
        gListViewAsKafelki = 1;
        auto o = okno();
        o->PokazModul(QStringLiteral("ALL"));
        namaluj(*o);
    }
    int zrobione = 0;
    for (auto _ : stan) {
        stan.PauseTiming();
        wczytaj();
        gListViewAsKafelki = 1;
        auto o = okno();
        if (!zMiniaturami)
            QDir(gMiniatury.FolderMiniatur).removeRecursively();
        gMiniatury.WyczyscPamiec();
        const int przed = liczbaMiniatur();
        stan.ResumeTiming();
        o->PokazModul(QStringLiteral("ALL"));
        namaluj(*o);
        stan.PauseTiming();
        zrobione = liczbaMiniatur() - przed;
        o.reset();
        stan.ResumeTiming();
    }
    // A figure without pictures would measure the caption bands alone.
    if (liczbaMiniatur() == 0)
        stan.SkipWithError("the tiles drew no picture");
    stan.counters["miniatury_zrobione"] = zrobione;
    stan.counters["miniatury_w_folderze"] = liczbaMiniatur();
}

void zmianaZbioru(benchmark::State& stan) {
    wczytaj();
    gListViewAsKafelki = 0;
    auto o = okno();
    o->PokazModul(QStringLiteral("ALL"));
    const QString kody[] = {gBaza->Modul(1)->Code, gBaza->Modul(2)->Code};
    int i = 0;
    for (auto _ : stan) {
        o->ZmienModul(kody[i++ % 2]);
        namaluj(*o);
    }
}

void sortowanieNaglowkiem(benchmark::State& stan) {
    wczytaj();
    gListViewAsKafelki = 0;
    auto o = okno();
    o->PokazModul(QStringLiteral("ALL"));
    for (auto _ : stan) {
        o->ListViewOsobyColumnClick(3); // "Nazwa": a text, as users sort most
        namaluj(*o);
    }
}

// The quick search with a name and three words, from the fields to the painted list; its
// baseline is the same searches of the entry list alone.
const QString kNazwaSzukana = QStringLiteral("a");
const QStringList kSlowaSzukane = {QStringLiteral("e"), QStringLiteral("o"), QStringLiteral("1")};

void szukanieBazowe(benchmark::State& stan) {
    wczytaj();
    gBaza->KodZbioru = QStringLiteral("ALL");
    for (auto _ : stan) {
        gBaza->Obiekty->Szukaj(1, u'*' + kNazwaSzukana + u'*', true, false, 1);
        for (const QString& slowo : kSlowaSzukane)
            gBaza->Obiekty->Szukaj(-100, u'*' + slowo + u'*', false, false, 1);
        benchmark::DoNotOptimize(gBaza->Obiekty->Liczba(true));
    }
}

void szybkieWyszukiwanie(benchmark::State& stan) {
    wczytaj();
    gListViewAsKafelki = 0;
    auto o = okno();
    o->PokazModul(QStringLiteral("ALL"));
    o->ButtonedEditFiltrNazwa->setText(kNazwaSzukana);
    o->ButtonedEditFiltrOpis->setText(kSlowaSzukane.join(u' '));
    for (auto _ : stan) {
        o->WyszukajOsoby();
        namaluj(*o);
    }
}

// A saved filter of four conditions chosen from the menu, against applying it to the list alone.
KWFiltr filtrCzterowarunkowy() {
    KWFiltr f;
    f.Nazwa = QStringLiteral("cztery");
    f.Modul = QStringLiteral("ALL");
    f.Kol1 = 1;
    f.Oper1 = 5; // contains
    f.War1 = QStringLiteral("a");
    f.Kol2 = 1;
    f.Oper2 = 8; // not empty
    f.Kol3 = 1;
    f.Oper3 = 6; // does not contain
    f.War3 = QStringLiteral("zzz");
    f.Kol4 = 1;
    f.Oper4 = 5;
    f.War4 = QStringLiteral("e");
    f.Aktywny = true;
    return f;
}

void filtrBazowy(benchmark::State& stan) {
    wczytaj();
    gBaza->KodZbioru = QStringLiteral("ALL");
    gBaza->Obiekty->Filtr = filtrCzterowarunkowy();
    for (auto _ : stan) {
        gBaza->Obiekty->ZastosujFiltr();
        benchmark::DoNotOptimize(gBaza->Obiekty->Liczba(true));
    }
}

void szybkiFiltr(benchmark::State& stan) {
    wczytaj();
    gListViewAsKafelki = 0;
    auto o = okno();
    o->PokazModul(QStringLiteral("ALL"));
    gFiltry.Wyczysc();
    gFiltry.Dodaj(filtrCzterowarunkowy());
    for (auto _ : stan) {
        o->WykonajSzybkiFiltr(0);
        namaluj(*o);
    }
}

} // namespace

BENCHMARK(szukanieBazowe)
    ->Name("bazowy/okno_szybkie_wyszukiwanie")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK(szybkieWyszukiwanie)
    ->Name("nasz/okno_szybkie_wyszukiwanie")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK(filtrBazowy)
    ->Name("bazowy/okno_szybki_filtr")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK(szybkiFiltr)
    ->Name("nasz/okno_szybki_filtr")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK(bazowy)->Name("bazowy/okno_pierwsza_lista")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(pierwszaLista)
    ->Name("nasz/okno_pierwsza_lista")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(bazowy)
    ->Name("bazowy/okno_pierwsze_kafelki_bez_miniatur")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(pierwszeKafelki, bez_miniatur, false)
    ->Name("nasz/okno_pierwsze_kafelki_bez_miniatur")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(bazowy)
    ->Name("bazowy/okno_pierwsze_kafelki_z_miniaturami")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(pierwszeKafelki, z_miniaturami, true)
    ->Name("nasz/okno_pierwsze_kafelki_z_miniaturami")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(bazowy)->Name("bazowy/okno_zmiana_zbioru")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(zmianaZbioru)
    ->Name("nasz/okno_zmiana_zbioru")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK(bazowy)
    ->Name("bazowy/okno_sortowanie_naglowkiem")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(sortowanieNaglowkiem)
    ->Name("nasz/okno_sortowanie_naglowkiem")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    // The window reads its folders from the environment: a temporary home of its own.
    qputenv("XDG_CONFIG_HOME", katalog().filePath(QStringLiteral("config")).toUtf8());
    qputenv("HOME", katalog().path().toUtf8());
    QStringList argumenty{katalog().filePath(QStringLiteral("Tessaro"))};
    UstawSrodowisko(std::make_unique<SrodowiskoSystemowe>(argumenty));

    GenerujKatalog();
    if (!DolaczZdjecia(folderMultimediow(), ZdjecieTestowe)) {
        std::fprintf(stderr, "nie można zapisać zdjęć\n");
        return 1;
    }
    gBaza->UstawPlik(plikBazy());
    if (!gBaza->Zapisz()) {
        std::fprintf(stderr, "nie można zapisać bazy\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
