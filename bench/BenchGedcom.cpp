// Reading a large GEDCOM file into the genealogy database: 50 000 individuals, 20 000 families,
// note references, "Picture" records and media links, about a million lines, written by a
// seeded generator in UTF-8 with its mark and CR LF line ends. The baseline, on the same file in
// the same run: reading it, decoding it and splitting it into trimmed non-empty lines, which
// every reader must do at least.
#include "KatalogTymczasowy.h"
#include "Para.h"
#include "StartBenchmarku.h"
#include "SzczytPamieci.h"
#include "genealogy/KWBaza.h"
#include "platform/Interakcja.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>

namespace {

// The one path shared by przygotuj, which writes the file, and both benchmarks, which read it.
QString plikGedcom() {
    return katalog().filePath(QStringLiteral("drzewo.ged"));
}

// Many of these names hold Polish letters that take two bytes in UTF-8, so decoding has real work
// to do on both sides.
const char* const Imiona[] = {"Jan",      "Anna",       "Józef",      "Łucja",  "Zofia",
                              "Grzegorz", "Małgorzata", "Świętosław", "Żaneta", "Bożena"};
const char* const Nazwiska[] = {"Kowalski", "Nowak",  "Wiśniewska", "Łęcki",   "Żółkiewski",
                                "Gąsior",   "Ślęzak", "Dąbrowska",  "Źrebiec", "Kaczmarek"};
const char* const Miejsca[] = {"Łódź", "Kraków", "Gdańsk", "Poznań", "Zielona Góra"};
const char* const Miesiace[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Builds the whole file in memory. All random choices come from one seeded sequence, so adding or
// removing a draw anywhere changes the values of everything written after it. The record counts in
// Plik and the number arithmetic in Osoba and Rodzina depend on each other and must be changed
// together.
class Generator {
public:
    QByteArray Plik() {
        // The assignment drops earlier output and puts the UTF-8 mark ahead of the first line.
        m_wynik = "\xEF\xBB\xBF";
        Linia("0 HEAD");
        Linia("1 SOUR Tessaro");
        Linia("1 CHAR UTF-8");
        // As many notes as there are persons who refer to one: every fifth of 50 000, so numbers 1
        // to 10000.
        for (int n = 1; n <= 10000; ++n) {
            Linia("0 @N" + QByteArray::number(n) + "@ NOTE");
            Linia("1 CONC Notatka numer " + QByteArray::number(n) + " o rodzinie z " +
                  Wybierz(Miejsca));
            Linia("1 CONT i jej dalszy ciąg");
        }
        for (int i = 1; i <= 50000; ++i)
            Osoba(i);
        for (int f = 1; f <= 20000; ++f)
            Rodzina(f);
        // One record for every tenth person, so the numbers run to 50000 / 10 = 5000.
        for (int p = 1; p <= 5000; ++p) {
            Linia("0 @P" + QByteArray::number(p) + "@ Picture");
            Linia("1 PATH zdjecia/p" + QByteArray::number(p) + ".jpg");
            Linia("1 NAME Zdjęcie " + QByteArray::number(p));
        }
        Linia("0 TRLR");
        return m_wynik;
    }

private:
    // Every line goes through here, so each one ends in CR LF and counting '\n' in the result
    // gives the number of lines.
    void Linia(const QByteArray& linia) {
        m_wynik += linia;
        m_wynik += "\r\n";
    }
    // The array length is deduced from the argument, so the index stays in range when a name is
    // added to a table or taken out.
    template <size_t N> QByteArray Wybierz(const char* const (&tablica)[N]) {
        return tablica[m_los() % N];
    }
    // Both ends are included: for 1 and 28 the remainder is 0 to 27, and adding 1 gives 1 to 28.
    // The upper bound must not be below the lower one.
    int Liczba(int od, int do_) { return od + static_cast<int>(m_los() % (do_ - od + 1)); }

    // Every form of date the reader knows, and some it does not.
    QByteArray Data() {
        const QByteArray rok = QByteArray::number(Liczba(1700, 2000));
        // Stopping at 28 keeps the day valid in every month, February too. Year, day and month are
        // drawn even for forms that leave them out, so each date uses the same number of draws.
        const QByteArray dzien = QByteArray::number(Liczba(1, 28));
        const QByteArray miesiac = Miesiace[m_los() % 12];
        switch (m_los() % 9) {
        case 0:
            return dzien + " " + miesiac + " " + rok;
        case 1:
            return miesiac + " " + rok;
        case 2:
            return rok;
        case 3:
            return "ABT " + rok;
        case 4:
            return "BEF " + dzien + " " + miesiac + " " + rok;
        case 5:
            return "AFT " + rok;
        case 6:
            // The range spans five years, for example "BET 1850 AND 1855".
            return "BET " + rok + " AND " + QByteArray::number(rok.toInt() + 5);
        case 7:
            return "FROM " + dzien + " " + miesiac + " " + rok + " TO " + rok;
        default:
            return "EST " + rok;
        }
    }

    void Osoba(int i) {
        Linia("0 @I" + QByteArray::number(i) + "@ INDI");
        Linia("1 NAME " + Wybierz(Imiona) + " " + Wybierz(Imiona) + " /" + Wybierz(Nazwiska) + "/");
        // Odd numbers are men and even ones women, which is what Rodzina relies on when it picks
        // husbands and wives.
        Linia(QByteArray("1 SEX ") + (i % 2 ? "M" : "F"));
        Linia("1 BIRT");
        Linia("2 DATE " + Data());
        Linia("2 PLAC " + Wybierz(Miejsca));
        if (i % 3 == 0) {
            // The date of the source sits at level 4 under the birth, whose own date is at level
            // 2, so a reader has to tell the two apart by level.
            Linia("2 SOUR @S1@");
            Linia("3 PAGE s. " + QByteArray::number(i));
            Linia("3 DATA");
            Linia("4 DATE " + Data());
        }
        if (i % 2 == 0) {
            Linia("1 DEAT");
            Linia("2 DATE " + Data());
            Linia("2 PLAC " + Wybierz(Miejsca));
        }
        Linia("1 OCCU rolnik");
        // Person 5 takes note 1 and person 50000 takes note 10000, so every note is referred to
        // exactly once.
        if (i % 5 == 0)
            Linia("1 NOTE @N" + QByteArray::number(i / 5) + "@");
        // Person 10 gets picture 1 and person 50000 gets picture 5000, beside a media link given
        // directly by its file path.
        if (i % 10 == 0) {
            Linia("1 OBJE");
            Linia("2 FORM jpg");
            Linia("2 FILE zdjecia/osoba" + QByteArray::number(i) + ".jpg");
            Linia("1 PICTURES @P" + QByteArray::number(i / 10) + "@");
            Linia("2 PRIMARY @P" + QByteArray::number(i / 10) + "@");
        }
        Linia("1 FAMS @F" + QByteArray::number((i + 1) / 2 % 20000 + 1) + "@");
    }

    // Family 1 joins persons 1 and 2, family 20000 joins 39999 and 40000, so each of the first 40
    // 000 persons is a spouse once. Children come from the last 10 000: family 1 has 40004 to
    // 40006, and the 60 000 links make each of them a child in six families.
    void Rodzina(int f) {
        Linia("0 @F" + QByteArray::number(f) + "@ FAM");
        Linia("1 HUSB @I" + QByteArray::number(2 * f - 1) + "@");
        Linia("1 WIFE @I" + QByteArray::number(2 * f) + "@");
        for (int d = 0; d < 3; ++d)
            Linia("1 CHIL @I" + QByteArray::number(40000 + (f * 3 + d) % 10000 + 1) + "@");
        Linia("1 MARR");
        Linia("2 DATE " + Data());
        Linia("2 PLAC " + Wybierz(Miejsca));
        if (f % 7 == 0) {
            Linia("1 DIV");
            Linia("2 DATE " + Data());
        }
        if (f % 4 == 0) {
            Linia("1 OBJE");
            Linia("2 FILE zdjecia/slub" + QByteArray::number(f) + ".jpg");
        }
    }

    std::mt19937 m_los{20240611};
    QByteArray m_wynik;
};

// Sends the reader's messages to the error stream, so that a run with nobody watching still shows
// them.
class InterakcjaCicha : public Interakcja {
public:
    void PokazKomunikat(const QString& tekst) override {
        std::fprintf(stderr, "komunikat: %s\n", qPrintable(tekst));
    }
};

// The message handler is installed first, so that it is in place before any load. A file that
// cannot be written whole ends the program, since neither benchmark would have its input.
void przygotuj() {
    UstawInterakcje(std::make_unique<InterakcjaCicha>());
    const QByteArray bajty = Generator().Plik();
    QFile f(plikGedcom());
    if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size()) {
        std::fprintf(stderr, "nie można zapisać %s\n", qPrintable(plikGedcom()));
        std::exit(1);
    }
    std::fprintf(stderr, "drzewo.ged: %lld bajtów, %lld linii\n",
                 static_cast<long long>(bajty.size()), static_cast<long long>(bajty.count('\n')));
}

void nasz_wczytanie_gedcom(benchmark::State& stan) {
    // The reset is handed over as a step of its own, apart from the load, so each load begins with
    // an empty database.
    MierzZeSzczytem(stan, ResetujGenealogie, [&stan] {
        if (!gBazaKW->WczytajBazeZGedcom(plikGedcom()))
            stan.SkipWithError("wczytanie nie powiodło się");
    });
    // Read after the measuring, from the database the last load left behind.
    stan.counters["osoby"] = static_cast<double>(gBazaKW->Osoby.size());
    stan.counters["rodziny"] = static_cast<double>(gBazaKW->Rodziny.size());
}

void bazowy_wczytanie_gedcom(benchmark::State& stan) {
    // Lets go of the genealogy loaded by the benchmark before, which the baseline has no use for.
    ResetujGenealogie();
    MierzZeSzczytem(stan, [] {
        QFile f(plikGedcom());
        f.open(QIODevice::ReadOnly);
        const QString tekst = QString::fromUtf8(f.readAll());
        QStringList linie;
        // Splitting at '\n' leaves a '\r' at the end of each line. Trimming removes it, and the
        // second emptiness check drops lines that held nothing else. The views point into the
        // decoded text, so only lines that are kept are copied.
        for (const QStringView linia : QStringView(tekst).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringView przycieta = linia.trimmed();
            if (!przycieta.isEmpty())
                linie.append(przycieta.toString());
        }
        benchmark::DoNotOptimize(linie.size());
    });
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarku(argc, argv);
    if (!aplikacja)
        return 1;
    przygotuj();
    Para("wczytanie_gedcom", nasz_wczytanie_gedcom, bazowy_wczytanie_gedcom, 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
