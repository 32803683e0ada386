// The statistics ("Zestawienia ilościowe") on the generated catalogue:
// - "zestawienie_100000": the 100 000 entries grouped by year and month of a date attribute
//   (about 1 500 groups) with the money totals and a user price summed, sorted by the valuation,
//   against a bare pass that recomputes each entry's money and reads the display text of the
//   grouping attribute (what any grouping must do per entry);
// - "zestawienie_pdf_5000": a table of 5 000 groups built, paged and exported to PDF, against
//   bare QPdfWriter drawing of the same cell texts row by row.
#include "GeneratorKatalogu.h"
#include "Para.h"
#include "RysunekBazowy.h"
#include "StartBenchmarkuGui.h"
#include "model/Baza.h"
#include "model/KolumnaWyswietlana.h"
#include "model/Liczby.h"
#include "model/ModulItem.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "reports/EksportPdf.h"
#include "reports/GeometriaStrony.h"
#include "reports/RaportStatystyka.h"
#include "reports/RaportZestawienie.h"
#include "reports/Zestawienie.h"

#include <QTemporaryDir>
#include <cstdio>

namespace {

QString gFolder;
int gAtrybutDaty = -1;
int gAtrybutCeny = -1;

RaportStatystyka Opis() {
    RaportStatystyka opis;
    opis.Tytul = QStringLiteral("Zestawienie ilościowe według pola: [Data]");
    opis.ZakresWszystkie = true;
    opis.ZakresFiltr = false;
    opis.DodajKolumneZestawienia(QStringLiteral("LP"), KodLP);
    opis.DodajKolumneZestawienia(QStringLiteral("Nazwa"), KodNazwa);
    opis.DodajKolumneZestawienia(QStringLiteral("Liczba wpisów"), KodLiczbaWpisow);
    opis.DodajKolumneZestawienia(QStringLiteral("Liczba egzemplarzy"), KodLiczbaEgzemplarzy);
    opis.DodajKolumneZestawienia(QStringLiteral("[Wycena] Cena"), KodWycena);
    opis.DodajKolumneZestawienia(QStringLiteral("[Zakup] Cena"), KodZakup);
    opis.DodajKolumneZestawienia(QStringLiteral("Zysk"), KodZysk);
    opis.DodajKolumneZestawienia(QStringLiteral("Stopa zysku"), KodStopaZysku);
    opis.DodajKolumneZestawienia(QStringLiteral("Cena"), gAtrybutCeny);
    return opis;
}

void GrupowanieNasze(benchmark::State& stan) {
    const RaportStatystyka opis = Opis();
    const KWModulItem& wszystkie = *gBaza->ZnajdzModul(QStringLiteral("ALL"));
    GrupowanieZestawienia g;
    g.atrybut = gAtrybutDaty;
    g.daty = g.rok = g.miesiac = true;
    for (auto _ : stan) {
        ListaZestawienia lista = ZbierzZestawienie(*gBaza->Obiekty, wszystkie, opis, g);
        SortujZestawienie(lista, KodWycena, 1);
        stan.counters["grupy"] = double(lista.size());
        benchmark::DoNotOptimize(lista.data());
    }
}

void GrupowanieBazowe(benchmark::State& stan) {
    for (auto _ : stan) {
        KolumnaWyswietlana kolumna(gAtrybutDaty);
        qsizetype dlugosc = 0;
        for (TObiektPX* obiekt : gBaza->Obiekty->Lista) {
            obiekt->PrzeliczKwoty();
            dlugosc += kolumna.Tekst(*obiekt).size();
        }
        benchmark::DoNotOptimize(dlugosc);
    }
}

ListaZestawienia Grupy(int liczba) {
    ListaZestawienia lista(size_t(liczba), GrupaZestawienia{});
    for (int i = 0; i < liczba; ++i) {
        GrupaZestawienia& g = lista[size_t(i)];
        g.Tekst = QStringLiteral("Grupa %1 zażółć").arg(i + 1);
        g.Stat.Nazwa = g.Tekst;
        g.Stat.Liczba = 1 + i % 37;
        g.Stat.Ilosc = 2 + i % 91;
        g.Stat.Wartosc = 1234.5 + i * 3.25;
        g.Stat.Zakup = 1000 + i * 2.5;
        g.Stat.Zysk = i % 5 == 0 ? 12.75 * i : 0.0;
        g.Stat.StopaZysku = (g.Stat.Wartosc - g.Stat.Zakup) / g.Stat.Zakup * 100;
        g.Stat.DodajDoSumy(gAtrybutCeny, 99.99 * (i % 13));
    }
    return lista;
}

void PdfNasz(benchmark::State& stan) {
    const RaportStatystyka opis = Opis();
    const ListaZestawienia lista = Grupy(5000);
    const GeometriaPdf geometria = GeometriaEksportuPdf({20, 20, 20, 20}, 0, false);
    for (auto _ : stan) {
        DokumentRaportu d;
        ZbudujZestawienie(d, opis, lista);
        if (!ZapiszPdfRaportu(d, geometria, QStringLiteral("Tessaro"), gFolder + "/z.pdf", nullptr))
            stan.SkipWithError("no PDF written");
    }
}

// The texts of the cells as the table shows them.
QStringList Wiersz(const GrupaZestawienia& g, int lp) {
    return {QString::number(lp),
            g.Tekst,
            QString::number(g.Stat.Liczba),
            QString::number(g.Stat.Ilosc),
            FormatujLiczbe(g.Stat.Wartosc, 2),
            FormatujLiczbe(g.Stat.Zakup, 2),
            FormatujLiczbe(g.Stat.Zysk, 2),
            TekstStopyZysku(0, g.Stat.Wartosc, g.Stat.Zakup),
            FormatujLiczbe(g.Stat.SumaAtrybutu(gAtrybutCeny), 2)};
}

void PdfBazowy(benchmark::State& stan) {
    const ListaZestawienia lista = Grupy(5000);
    const int x[] = {76, 96, 240, 282, 324, 392, 460, 528, 578};
    for (auto _ : stan) {
        RysunekBazowy pdf(gFolder + "/bazowy.pdf");
        for (size_t i = 0; i < lista.size(); ++i) {
            pdf.NowaLinia();
            const QStringList komorki = Wiersz(lista[i], int(i) + 1);
            for (int k = 0; k < komorki.size(); ++k)
                pdf.Tekst(x[k], komorki[k]);
            pdf.Dalej(18);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarkuGui(argc, argv);
    if (!aplikacja)
        return 1;
    QTemporaryDir folder;
    gFolder = folder.path();
    GenerujKatalog();
    // Every generated type has its user attributes numbered alike: the first DATE and PRICE of
    // the coins are those of every type.
    for (const TOpisAtr* opis : gBaza->ZnajdzModul(QStringLiteral("MON"))->Atrybuty) {
        if (opis->Common)
            continue;
        if (gAtrybutDaty < 0 && opis->CzyDATE())
            gAtrybutDaty = opis->ID;
        if (gAtrybutCeny < 0 && opis->CzyPRICE())
            gAtrybutCeny = opis->ID;
    }
    if (gAtrybutDaty < 0 || gAtrybutCeny < 0) {
        std::fprintf(stderr, "bench_zestawienia: no date or price attribute\n");
        return 1;
    }
    Para("zestawienie_100000", GrupowanieNasze, GrupowanieBazowe);
    ParaNaprzemian("zestawienie_pdf_5000", PdfNasz, PdfBazowy, 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
