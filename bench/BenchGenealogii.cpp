// The person picker's work on large genealogy files, each against a baseline in the same run:
// loading a ".kw8" of 20 000 persons and 5 000 places (every option on) against a bare parse of
// the same file; the uncapped filter of 50 000 persons for "kow" against matching the pattern
// over their upper-cased texts made beforehand; sorting 50 000 persons by name against a sort
// of their names by collation keys made in the baseline.
#include "KatalogTymczasowy.h"
#include "Para.h"
#include "StartBenchmarku.h"
#include "genealogy/FiltrOsob.h"
#include "genealogy/KWBaza.h"
#include "genealogy/ListaOsob.h"
#include "genealogy/ZwalnianieWTle.h"
#include "platform/DokumentXML.h"
#include "platform/Lokalizacja.h"
#include "platform/Wzorzec.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// The draws below use the table lengths 7 and 8 as plain numbers, in PlikKw8 and in Duza, so a
// changed table needs those changed too. Two of the eight surnames, Kowalski and Kowalczyk, match
// the filter for "kow".
const char* const Imiona[] = {"Jan", "Anna", "Józef", "Łucja", "Zofia", "Grzegorz", "Bożena"};
const char* const Nazwiska[] = {"Kowalski",   "Nowak",  "Wiśniewska", "Łęcki",
                                "Żółkiewski", "Gąsior", "Ślęzak",     "Kowalczyk"};

// Written on the first call and reused afterwards, so both loading benchmarks read the same file.
// They call this ahead of their loops, which keeps the writing out of the timing.
QString PlikKw8() {
    const QString sciezka = katalog().filePath(QStringLiteral("drzewo.kw8"));
    if (QFile::exists(sciezka))
        return sciezka;
    std::mt19937 los(7);
    QByteArray b = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaKW8 Pole1=\"a\">\n<Osoby>\n";
    // Birth dates in the stored form, "#1" and DDMMYYYY: a leading 1, cut off, keeps the zero of
    // a day below ten.
    for (int i = 1; i <= 20000; ++i) {
        // For 5 March 1850 the sum is 100000000 + 5000000 + 30000 + 1850 = 105031850, and cutting
        // the first digit leaves "05031850". Persons whose number divides by three get -1 as their
        // default photo, because no photo is written for them below.
        b += "<Osoba ID=\"" + QByteArray::number(i) + "\" ImiePierwsze=\"" + Imiona[los() % 7] +
             "\" ImieDrugie=\"" + Imiona[los() % 7] + "\" Nazwisko=\"" + Nazwiska[los() % 8] +
             "\" Dataur=\"#1" +
             QByteArray::number(100000000 + (los() % 28 + 1) * 1000000 + (los() % 12 + 1) * 10000 +
                                1800 + los() % 200)
                 .mid(1) +
             "\" Miejsceur=\"M" + QByteArray::number(los() % 5000) + "\" Zmarla=\"" +
             QByteArray::number(los() % 2) + "\" Plec=\"" + QByteArray::number(los() % 2) +
             "\" ROD=\"2\" ROD_1=\"" + QByteArray::number(los() % 8000) + "\" ROD_2=\"" +
             QByteArray::number(los() % 8000) + "\" CM=\"1\" CM_N_1=\"Oczy\" CM_V_1=\"zielone\"" +
             " IdZdjecieDomyslne=\"" + QByteArray::number(i % 3 ? i : -1) +
             "\" Notatki=\"Notatka o osobie " + QByteArray::number(i) + "\"/>\n";
    }
    b += "</Osoby>\n<Rodziny>\n";
    // Family f joins persons f and f + 1, so the highest number used is 8001, well within the 20
    // 000 persons. The remainder by 5000 keeps the place among those written below.
    for (int f = 1; f <= 8000; ++f)
        b += "<Rodzina ID=\"" + QByteArray::number(f) + "\" Maz=\"" + QByteArray::number(f) +
             "\" Zona=\"" + QByteArray::number(f + 1) + "\" SK_P=\"M" +
             QByteArray::number(f % 5000) + "\" DZI=\"2\" DZI_1=\"3\" DZI_2=\"4\"/>\n";
    b += "</Rodziny>\n<Zdjecia>\n";
    // Skips the same multiples of three that were given -1 above, so each default photo has its
    // record.
    for (int i = 1; i <= 20000; ++i)
        if (i % 3)
            b += "<Zdjecie ID=\"" + QByteArray::number(i) + "\" Plik=\"[#]\\z" +
                 QByteArray::number(i) + ".jpg\"/>\n";
    b += "</Zdjecia>\n<Miejsca>\n";
    // Counted from 0, unlike the other records, because the place names above come from remainders
    // and run from "M0" to "M4999".
    for (int m = 0; m < 5000; ++m)
        b += "<Miejsce NAZ=\"M" + QByteArray::number(m) + "\" MSC=\"Miejscowość " +
             QByteArray::number(m) + "\"/>\n";
    b += "</Miejsca>\n<KartyG><KartaG CmNazwa=\"C\" Dotyczy=\"1\"/></KartyG>\n</BazaKW8>\n";
    QFile f(sciezka);
    if (f.open(QIODevice::WriteOnly))
        f.write(b);
    return sciezka;
}

void nasz_wczytanie_kw8(benchmark::State& stan) {
    const QString plik = PlikKw8();
    // Kept outside the loop, as in the baseline, so both sides load into a document that is reused
    // from round to round.
    DokumentXML dokument;
    for (auto _ : stan) {
        // A new database for each round, so nothing carries over from the last load. It is
        // destroyed at the end of the loop body, which puts that cost inside the timing.
        KW_Baza baza;
        baza.CzytajImieDrugie = baza.CzytajMiejsca = baza.CzytajKartyG = true;
        if (!baza.WczytajBaze(dokument, plik, true, QString()))
            stan.SkipWithError("nie wczytano");
        benchmark::DoNotOptimize(baza.Osoby.size());
    }
    // The last tree is still being freed on the freeing thread: the baseline, run next, must
    // not share the machine with it.
    CzekajNaZwolnienie();
}

void bazowy_wczytanie_kw8(benchmark::State& stan) {
    const QString plik = PlikKw8();
    DokumentXML dokument;
    for (auto _ : stan)
        benchmark::DoNotOptimize(dokument.WczytajPlik(plik));
}

// Built on the first call and then shared by the filter and sorting benchmarks. The sorting ones
// reorder its persons in place, so no caller may count on their order from an earlier run.
KW_Baza& Duza() {
    static KW_Baza baza = [] {
        KW_Baza b;
        std::mt19937 los(11);
        for (int i = 1; i <= 50000; ++i) {
            KW_Osoba o;
            o.ID = i;
            o.Imiona = QString::fromUtf8(Imiona[los() % 7]);
            o.Nazwisko = QString::fromUtf8(Nazwiska[los() % 8]);
            // About one person in three gets a second surname, which gives the filter another text
            // that can match.
            if (los() % 3 == 0)
                o.Rodowe = QString::fromUtf8(Nazwiska[los() % 8]);
            // Padding to eight digits restores the zero of the day: 1011800 + 50 = 1011850 becomes
            // "01011850", which is 1 January 1850. The year runs from 1800 to 1999.
            o.DataUr.ZZapisu(QStringLiteral("#1%1").arg(1011800 + los() % 200, 8, 10, QChar(u'0')));
            o.Zmarla = los() % 2;
            b.DodajOsobe(o);
        }
        return b;
    }();
    return baza;
}

void nasz_filtr_osob(benchmark::State& stan) {
    KW_Baza& baza = Duza();
    // Made before the timing by walking the persons, so the texts stand in the same order as the
    // persons; they would stop matching if the list were reordered in between.
    QList<QStringList> teksty;
    for (const KW_Osoba& o : baza.Osoby)
        teksty << TekstyWyszukiwania(o);
    KryteriaOsob k;
    k.Szukaj = QStringLiteral("kow");
    // Without this the result would be capped, and the filter would not be comparable with a
    // baseline that goes through everyone.
    k.Tylko200 = false;
    for (auto _ : stan)
        benchmark::DoNotOptimize(FiltrujOsoby(baza, teksty, k).size());
}

void bazowy_filtr_osob(benchmark::State& stan) {
    KW_Baza& baza = Duza();
    QList<QStringList> teksty;
    for (const KW_Osoba& o : baza.Osoby)
        teksty << TekstyWyszukiwania(o);
    for (auto _ : stan) {
        qsizetype n = 0;
        // The first matching text settles a person, so somebody with two matching names is counted
        // once. The pattern is in capitals because the texts already are.
        for (const QStringList& t : teksty)
            for (const QString& s : t)
                if (PasujeDoWzorca(s, QStringLiteral("*KOW*"))) {
                    ++n;
                    break;
                }
        benchmark::DoNotOptimize(n);
    }
}

void nasz_sortowanie_osob(benchmark::State& stan) {
    KW_Baza& baza = Duza();
    for (auto _ : stan) {
        // Without a new shuffle each round after the first would sort a list already in order. The
        // generator is made anew with the same seed, so the same rearrangement is applied each
        // time, and the pause keeps it out of the timing.
        stan.PauseTiming();
        std::shuffle(baza.Osoby.begin(), baza.Osoby.end(), std::mt19937(3));
        stan.ResumeTiming();
        baza.SortujListeOsob(KolumnaNazwisko, true);
    }
}

void bazowy_sortowanie_osob(benchmark::State& stan) {
    KW_Baza& baza = Duza();
    for (auto _ : stan) {
        stan.PauseTiming();
        std::shuffle(baza.Osoby.begin(), baza.Osoby.end(), std::mt19937(3));
        stan.ResumeTiming();
        // The collator and the keys are made inside the timing, as part of the cost of a sort.
        // Each name is turned into a key once, so the comparisons that follow work on finished
        // keys and not on text.
        QCollator kolator(PolskaLokalizacja());
        kolator.setCaseSensitivity(Qt::CaseSensitive);
        std::vector<QCollatorSortKey> klucze;
        klucze.reserve(static_cast<size_t>(baza.Osoby.size()));
        for (const KW_Osoba& o : baza.Osoby)
            klucze.push_back(kolator.sortKey(NazwaOsoby(o)));
        // Only the keys are put in order and the persons stay shuffled, so moving whole person
        // records is not part of this figure.
        std::sort(
            klucze.begin(), klucze.end(),
            [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
        benchmark::DoNotOptimize(klucze.data());
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarku(argc, argv);
    if (!aplikacja)
        return 1;
    ParaNaprzemian("wczytanie_kw8", nasz_wczytanie_kw8, bazowy_wczytanie_kw8, 3);
    Para("filtr_osob", nasz_filtr_osob, bazowy_filtr_osob, 5);
    Para("sortowanie_osob", nasz_sortowanie_osob, bazowy_sortowanie_osob, 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
