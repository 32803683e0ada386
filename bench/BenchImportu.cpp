// The CSV import of a large file: the whole import into an empty database, and our body parser
// alone, each against a bare split of the same file (decode, split at line breaks, then at ";").
#include "KatalogTymczasowy.h"
#include "Para.h"
#include "StartBenchmarku.h"
#include "import/ImportCSV.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"
#include "platform/Kodowanie.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

namespace {

constexpr int kWiersze = 100000;
// Cele in nasz_import lists ten target numbers, one for each of these columns, so change the two
// together.
constexpr int kKolumny = 10;

QString plikCSV() {
    return katalog().filePath(QStringLiteral("dane.csv"));
}

// Seeded: Polish letters in every row, some quoted fields holding ";" or a line break.
void przygotuj() {
    QRandomGenerator los(20240315);
    const QStringList slowa{QStringLiteral("zażółć"), QStringLiteral("gęślą"),
                            QStringLiteral("jaźń"),   QStringLiteral("Łódź"),
                            QStringLiteral("moneta"), QStringLiteral("książka"),
                            QStringLiteral("srebro"), QStringLiteral("1923")};
    QString tekst;
    for (int k = 0; k < kKolumny; ++k)
        tekst += (k ? QStringLiteral(";") : QString()) + QStringLiteral("Kolumna %1").arg(k);
    tekst += QStringLiteral("\r\n");
    for (int w = 0; w < kWiersze; ++w) {
        for (int k = 0; k < kKolumny; ++k) {
            if (k)
                tekst += u';';
            const QString a = slowa[los.bounded(slowa.size())];
            const QString b = slowa[los.bounded(slowa.size())];
            // Of 20 equally likely draws, 0 gives a quoted field with ";" inside and 1 a quoted
            // field with a line break, so about one field in ten is quoted, on average one in each
            // row.
            const int rodzaj = los.bounded(20);
            if (rodzaj == 0)
                tekst += u'"' + a + QStringLiteral("; ") + b + u'"';
            else if (rodzaj == 1)
                tekst += u'"' + a + QStringLiteral("\r\n") + b + u'"';
            else
                tekst += a + u' ' + b;
        }
        tekst += QStringLiteral("\r\n");
    }
    QFile f(plikCSV());
    f.open(QIODevice::WriteOnly);
    f.write("\xEF\xBB\xBF");
    f.write(tekst.toUtf8());
}

// Quotes mean nothing to this split: a field "a; b" counts as two pieces, and a quoted line break
// starts a new line. The sum therefore only keeps the work alive and must not be compared with the
// number of fields.
void bazowy(benchmark::State& stan) {
    for (auto _ : stan) {
        QFile f(plikCSV());
        f.open(QIODevice::ReadOnly);
        const QString tekst = DekodujTekst(f.readAll());
        qsizetype pola = 0;
        for (const QStringView linia : QStringView(tekst).split(u'\n'))
            pola += linia.split(u';').size();
        benchmark::DoNotOptimize(pola);
    }
}

void nasz_import(benchmark::State& stan) {
    for (auto _ : stan) {
        stan.PauseTiming();
        // The reset and the new type are prepared with the clock stopped in each iteration;
        // otherwise the second import would add its rows to those of the first.
        ResetujZmienneGlobalne();
        auto modul = std::make_unique<KWModulItem>(QStringLiteral("Zbiór"), QString(),
                                                   QStringLiteral("c_zbior"));
        modul->DodajAtrybutySystemowe(true);
        gBaza->DodajModul(std::move(modul));
        ZadanieImportuCSV zadanie;
        zadanie.Plik = plikCSV();
        zadanie.KodZbioru = QStringLiteral("c_zbior");
        zadanie.Cele = {1, 3, 4, 5, 20, 21, 22, 23, 30, 31};
        stan.ResumeTiming();
        const WynikImportuCSV wynik = ImportujCSV(*gBaza, zadanie);
        // The header line is not part of kWiersze, so importing it as data would fail this check,
        // as would a quoted line break taken for the end of a row.
        if (wynik.Dodane != kWiersze)
            stan.SkipWithError("nie wszystkie wiersze zaimportowano");
    }
}

void nasz_parsowanie(benchmark::State& stan) {
    for (auto _ : stan) {
        const TekstPliku tekst = CzytajTekstCSV(plikCSV());
        int rekordy = 0;
        // The callback ignores the fields and counts records. The file holds kWiersze + 1 records
        // with its header, so the header must not reach the callback if the count is to match.
        ParsujRekordyCSV(tekst.Tekst, u';', kKolumny, [&rekordy](const QStringList&, qsizetype) {
            ++rekordy;
            return true;
        });
        if (rekordy != kWiersze)
            stan.SkipWithError("nie wszystkie rekordy");
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarku(argc, argv);
    if (!aplikacja)
        return 1;
    // The file is written once, before the benchmarks run, because all three bodies only open and
    // read it.
    przygotuj();
    Para("import_csv", nasz_import, bazowy, 3);
    Para("import_csv_parsowanie", nasz_parsowanie, bazowy, 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
