/*
 * Checks the statistics from grouping a field's values to the finished table, one stage at a time.
 * Tests on the fixture put entries into the global catalogue, collect them into groups with
 * ZbierzZestawienie and read the sums, in places also sorting the list or building the document.
 * The other tests either call the text functions directly or fill the groups by hand, so sorting
 * and table layout are checked without a catalogue. In every stage the text shown and the key in
 * Stat.Nazwa are separate things: the first is displayed, the second decides the order by name and
 * between equal values.
 */
#include "reports/Zestawienie.h"

#include "ZestawienieDane.h"
#include "reports/RaportStatystyka.h"
#include "reports/RaportZestawienie.h"
#include "reports/StyleRaportu.h"
#include "reports/UkladRaportu.h"

#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <type_traits>

namespace {

// One value of a field with the grouping switches, and the text and key expected from it. The key
// is written in digits with a leading zero, "2020-05" or "05", so that comparing keys as plain
// text gives calendar order, which the month names would not.
struct PrzypadekDaty {
    bool daty, rok, miesiac;
    const char* wartosc;
    const char* tekst;
    const char* klucz;
};

TEST(GrupaWartosci, DatyJakoRokIMiesiacInneWartosciBezZmian) {
    // A missing part of a date counts as its first month: "2020" grouped by year and month becomes
    // "2020 styczeń" with the key "2020-01". A text that is no date, the empty one included, comes
    // back unchanged as both text and key, so such entries still get a group.
    const PrzypadekDaty przypadki[] = {
        {true, true, true, "15-05-2020", "2020 maj", "2020-05"},
        {true, true, true, "05-2020", "2020 maj", "2020-05"},
        {true, true, true, "2020", "2020 styczeń", "2020-01"},
        {true, true, false, "15-05-2020", "2020", "2020"},
        {true, false, true, "15-05-2020", "maj", "05"},
        {true, false, true, "03-05-2021", "maj", "05"},
        {true, false, true, "2021", "styczeń", "01"},
        {true, false, true, "31-12-1999", "grudzień", "12"},
        {true, true, true, "abc", "abc", "abc"},
        {true, true, false, "abc", "abc", "abc"},
        {true, true, true, "", "", ""},
        // The display text is taken untrimmed: a blank makes it no date.
        {true, true, false, " 2020", " 2020", " 2020"},
        {true, false, false, "15-05-2020", "15-05-2020", "15-05-2020"},
        // "Rok" and "Miesiąc" checked, but the field is no date: its texts stay as they are.
        {false, true, true, "1984", "1984", "1984"},
        {false, false, true, "1984", "1984", "1984"},
        {false, true, true, "05-2020", "05-2020", "05-2020"},
    };
    for (const PrzypadekDaty& p : przypadki) {
        GrupowanieZestawienia g;
        g.daty = p.daty;
        g.rok = p.rok;
        g.miesiac = p.miesiac;
        const TekstGrupy wynik = GrupaWartosci(QString::fromUtf8(p.wartosc), g);
        EXPECT_EQ(wynik.tekst, QString::fromUtf8(p.tekst))
            << p.wartosc << " " << p.rok << p.miesiac;
        EXPECT_EQ(wynik.klucz, QString::fromUtf8(p.klucz))
            << p.wartosc << " " << p.rok << p.miesiac;
    }
}

// The description with the columns of these codes after "LP" and "Nazwa".
RaportStatystyka Opis(std::initializer_list<std::pair<const char*, qint32>> kolumny,
                      bool wszystkie = true) {
    RaportStatystyka opis;
    opis.Tytul = QStringLiteral("Zestawienie ilościowe według pola: [Kraj]");
    // One scope flag is set and the other cleared, so the description has a single scope: all
    // entries, or those the filter leaves visible. A test that wants the selected entries has to
    // clear the filter flag itself.
    opis.ZakresWszystkie = wszystkie;
    opis.ZakresFiltr = !wszystkie;
    opis.DodajKolumneZestawienia(QStringLiteral("LP"), KodLP);
    opis.DodajKolumneZestawienia(QStringLiteral("Nazwa"), KodNazwa);
    for (const auto& [naglowek, kod] : kolumny)
        opis.DodajKolumneZestawienia(QString::fromUtf8(naglowek), kod);
    return opis;
}

// The catalogue is a member, so each test gets a new one: its constructor resets the globals and
// its destructor resets them again. Entries added by one test therefore never reach the counts of
// the next.
class Zestawienie : public ::testing::Test {
protected:
    // Collects from the global catalogue as it stands at the moment of the call, so a test may add
    // entries between two calls and see the difference. The year and month switches matter only
    // together with `daty`.
    ListaZestawienia Zbierz(const RaportStatystyka& opis, int atrybut, bool daty = false,
                            bool rok = false, bool miesiac = false) {
        GrupowanieZestawienia g;
        g.atrybut = atrybut;
        g.daty = daty;
        g.rok = rok;
        g.miesiac = miesiac;
        return ZbierzZestawienie(*gBaza->Obiekty, *k.zbior, opis, g);
    }
    static QStringList Teksty(const ListaZestawienia& lista) {
        QStringList teksty;
        for (const GrupaZestawienia& g : lista)
            teksty << g.Tekst;
        return teksty;
    }
    // The result refers into `lista`, so the list must be a variable that outlives it; a temporary
    // would leave the reference dangling. The group is found by its displayed text, not by its
    // key: for a date these differ, as with "maj" and "05".
    static const GrupaZestawienia& Grupa(const ListaZestawienia& lista, const QString& tekst) {
        const auto it = std::find_if(lista.cbegin(), lista.cend(),
                                     [&](const GrupaZestawienia& g) { return g.Tekst == tekst; });
        // ASSERT macros need a function returning void, so a missing group is reported by an
        // exception, which fails the test and names the group instead of dereferencing the end of
        // the list.
        if (it == lista.cend())
            throw std::runtime_error("brak grupy " + tekst.toStdString());
        return *it;
    }

    KatalogZestawienia k;
};

// Grouping by month alone drops the year, so May 2020 and May 2021 meet in one group of two.
// "2019" falls into January, "12-2019" into December, and the text that is no date keeps a group
// of its own, which makes four groups from five entries.
TEST_F(Zestawienie, MiesiaceRoznychLatJednaGrupaRokRozpoczynaStyczen) {
    for (const char* data : {"15-05-2020", "03-05-2021", "2019", "12-2019"})
        k.dodaj({{10, QString::fromUtf8(data), 0}});
    k.dodaj({{10, QStringLiteral("nieznana"), 0}});
    const ListaZestawienia lista =
        Zbierz(Opis({{"Liczba wpisów", KodLiczbaWpisow}}), 10, true, false, true);
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(Grupa(lista, QStringLiteral("maj")).Stat.Liczba, 2);
    EXPECT_EQ(Grupa(lista, QStringLiteral("maj")).Stat.Nazwa, QStringLiteral("05"));
    EXPECT_EQ(Grupa(lista, QStringLiteral("styczeń")).Stat.Liczba, 1);
    EXPECT_EQ(Grupa(lista, QStringLiteral("grudzień")).Stat.Nazwa, QStringLiteral("12"));
    EXPECT_EQ(Grupa(lista, QStringLiteral("nieznana")).Stat.Nazwa, QStringLiteral("nieznana"));
}

TEST_F(Zestawienie, RokIMiesiacPoNazwieWKolejnosciKalendarza) {
    for (const char* data : {"10-11-2020", "01-02-2020", "20-12-2019", "05-02-2020"})
        k.dodaj({{10, QString::fromUtf8(data), 0}});
    // The two February dates merge, leaving three groups. Their order has to come from the keys:
    // by the displayed text "2020 listopad" would stand before "2020 luty", while "2020-02" comes
    // before "2020-11".
    ListaZestawienia lista = Zbierz(Opis({}), 10, true, true, true);
    SortujZestawienie(lista, KodNazwa, 0);
    EXPECT_EQ(Teksty(lista), (QStringList{"2019 grudzień", "2020 luty", "2020 listopad"}));
    SortujZestawienie(lista, KodNazwa, 1);
    EXPECT_EQ(Teksty(lista), (QStringList{"2020 listopad", "2020 luty", "2019 grudzień"}));
}

// In these entries attribute 5 is the number of copies, 31 the purchase, 21 the valuation and 41
// the sale; the last number of each triple is the currency index. Purchase, valuation and sale are
// multiplied by the copies, a price attribute of the user is not.
TEST_F(Zestawienie, KwotyGrupyIlosciWycenaZakupSprzedazWaluty) {
    const int kk = k.cenaKatalogowa;
    // Two copies bought at 10, valued at 15.
    k.dodaj({{k.kraj, "A", 0}, {5, "2", 0}, {31, "10", 0}, {21, "15", 0}, {kk, "7,5", 0}});
    // Sold: no current value, the profit is the sale minus the purchase.
    k.dodaj({{k.kraj, "B", 0}, {5, "1", 0}, {31, "10", 0}, {41, "25", 0}, {21, "40", 0}});
    // Bought in euro at the rate 4,25, the catalogue price in euro as well.
    k.dodaj({{k.kraj, "C", 0}, {5, "1", 0}, {31, "10", 2}, {kk, "2", 2}});
    // No purchase: no rate.
    k.dodaj({{k.kraj, "D", 0}, {5, "3", 0}, {21, "5", 0}});
    // A second entry for "A" with no valuation and no purchase: it raises the entries to 2 and the
    // copies to 3, but leaves value, purchase and rate as the first entry set them.
    k.dodaj({{k.kraj, "A", 0}, {5, "1", 0}, {kk, "2,5", 0}});

    const RaportStatystyka opis = Opis({{"Liczba wpisów", KodLiczbaWpisow},
                                        {"Liczba egzemplarzy", KodLiczbaEgzemplarzy},
                                        {"Wycena", KodWycena},
                                        {"Zakup", KodZakup},
                                        {"Sprzedaż", KodSprzedaz},
                                        {"Zysk", KodZysk},
                                        {"Stopa zysku", KodStopaZysku},
                                        {"Cena katalogowa", kk}});
    const ListaZestawienia lista = Zbierz(opis, k.kraj);
    const TObStat& a = Grupa(lista, "A").Stat;
    EXPECT_EQ(a.Liczba, 2);
    EXPECT_EQ(a.Ilosc, 3);
    EXPECT_DOUBLE_EQ(a.Wartosc, 30.0); // the second entry has neither valuation nor purchase
    EXPECT_DOUBLE_EQ(a.Zakup, 20.0);
    // The rate is the gain on the purchase in percent: (30 - 20) / 20 gives 50.
    EXPECT_DOUBLE_EQ(a.StopaZysku, 50.0);
    // 7,5 + 2,5 = 10: the two copies of the first entry do not double its catalogue price.
    EXPECT_DOUBLE_EQ(a.SumaAtrybutu(kk), 10.0);
    const TObStat& b = Grupa(lista, "B").Stat;
    EXPECT_DOUBLE_EQ(b.Wartosc, 0.0);
    EXPECT_DOUBLE_EQ(b.Zysk, 15.0);
    EXPECT_DOUBLE_EQ(b.Sprzedaz, 25.0);
    const TObStat& c = Grupa(lista, "C").Stat;
    // 10 euro at the rate 4,25 set by the catalogue. The price attribute below is converted in the
    // same way: 2 × 4,25 = 8,5.
    EXPECT_DOUBLE_EQ(c.Zakup, 42.5);
    EXPECT_DOUBLE_EQ(c.Wartosc, 42.5); // no valuation: the purchase is the current value
    EXPECT_DOUBLE_EQ(c.SumaAtrybutu(kk), 8.5);
    EXPECT_DOUBLE_EQ(Grupa(lista, "D").Stat.SumaAtrybutu(kk), 0.0);

    DokumentRaportu d;
    ZbudujZestawienie(d, opis, lista);
    const TabelaRaportu& t = TabelaZestawienia(d);
    // The caption row, four groups and the totals.
    ASSERT_EQ(t.wiersze.size(), 6u);
    // Columns: LP, Nazwa, entries, copies, Wycena, Zakup, Sprzedaż, Zysk, rate, catalogue.
    const QStringList wierszA{"1",     "A",    "2",    "3",     "30,00",
                              "20,00", "0,00", "0,00", "50,00", "10,00"};
    // A sold entry has its rate from the sale: (25 - 10) / 10 = 150 percent. Its valuation of 40
    // is left out of the value column, so it cannot be counted beside the sale.
    const QStringList wierszB{"2",     "B",     "1",     "1",      "0,00",
                              "10,00", "25,00", "15,00", "150,00", "0,00"};
    const QStringList wierszC{"3", "C", "1", "1", "42,50", "42,50", "0,00", "0,00", "0,00", "8,50"};
    const QStringList wierszD{"4", "D", "1", "3", "15,00", "0,00", "0,00", "0,00", "n/d", "0,00"};
    // The total rate is worked out from the total amounts, not as an average of the groups' rates:
    // (87,50 + 25,00 - 72,50) / 72,50 = 55,17 percent. The 15,00 of "D", which has no purchase and
    // so no rate of its own, still counts in it.
    const QStringList razem{"",      "Razem  ", "5",     "8",     "87,50",
                            "72,50", "25,00",   "15,00", "55,17", "18,50"};
    const QStringList oczekiwane[] = {wierszA, wierszB, wierszC, wierszD, razem};
    for (int w = 0; w < 5; ++w)
        for (int kol = 0; kol < t.Kolumny(); ++kol)
            EXPECT_EQ(TekstKomorki(t, w + 1, kol), oczekiwane[w][kol]) << w + 1 << "," << kol;
}

// All three entries share the value "A", so only scope and type can keep one out. The hidden entry
// counts in the scope of all but not in the filtered one, and the entry with the code "INN" counts
// in neither, which gives 2 and then 1.
TEST_F(Zestawienie, TylkoWpisyZakresuIZbioru) {
    k.dodaj({{k.kraj, "A", 0}});
    k.dodaj({{k.kraj, "A", 0}})->UstawWidoczny(false);
    auto inny = std::make_unique<KWModulItem>(QStringLiteral("Inne"), QStringLiteral("Inny"),
                                              QStringLiteral("INN"));
    inny->DodajAtrybutySystemowe(true);
    gBaza->DodajModul(std::move(inny));
    k.dodaj({{k.kraj, "A", 0}}, QStringLiteral("INN"));
    EXPECT_EQ(Zbierz(Opis({}, true), k.kraj).at(0).Stat.Liczba, 2);
    EXPECT_EQ(Zbierz(Opis({}, false), k.kraj).at(0).Stat.Liczba, 1);
    const TObiektPX* wybrany = k.dodaj({{k.kraj, "B", 0}});
    RaportStatystyka zaznaczone = Opis({}, false);
    // Moves the scope from the filter to the selection. The visible "A" entry must then disappear,
    // and the one group left must list the number of the selected entry alone.
    zaznaczone.ZakresFiltr = false;
    zaznaczone.ZakresZaznaczone = true;
    zaznaczone.UstawWybrane({wybrany->ID});
    const ListaZestawienia lista = Zbierz(zaznaczone, k.kraj);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Tekst, QStringLiteral("B"));
    EXPECT_EQ(lista[0].Stat.NumeryObiektow, std::vector<qint32>{wybrany->ID});
}

// The rates are (5 - 10) / 10 = -50 percent, none, and (11 - 10) / 10 = 10 percent. The group
// without a purchase is shown as "n/d" but sorts as 0, so it lands between the loss and the gain.
TEST_F(Zestawienie, StopaBezZakupuSortujeSieJakZero) {
    k.dodaj({{k.kraj, "strata", 0}, {5, "1", 0}, {31, "10", 0}, {21, "5", 0}});
    k.dodaj({{k.kraj, "bez zakupu", 0}, {5, "1", 0}, {21, "5", 0}});
    k.dodaj({{k.kraj, "zysk", 0}, {5, "1", 0}, {31, "10", 0}, {21, "11", 0}});
    const RaportStatystyka opis = Opis({{"Stopa zysku", KodStopaZysku}});
    ListaZestawienia lista = Zbierz(opis, k.kraj);
    SortujZestawienie(lista, KodStopaZysku, 0);
    EXPECT_EQ(Teksty(lista), (QStringList{"strata", "bez zakupu", "zysk"}));
    DokumentRaportu d;
    ZbudujZestawienie(d, opis, lista);
    const TabelaRaportu& t = TabelaZestawienia(d);
    EXPECT_EQ(TekstKomorki(t, 1, 2), QStringLiteral("-50,00"));
    EXPECT_EQ(TekstKomorki(t, 2, 2), QStringLiteral("n/d"));
    EXPECT_EQ(TekstKomorki(t, 3, 2), QStringLiteral("10,00"));
}

// Three groups whose order differs for every column code.
ListaZestawienia TrzyGrupy() {
    ListaZestawienia lista(3);
    const char* klucze[] = {"b", "c", "a"};
    for (int i = 0; i < 3; ++i) {
        lista[size_t(i)].Tekst = QString::fromUtf8(klucze[i]);
        lista[size_t(i)].Stat.Nazwa = lista[size_t(i)].Tekst;
    }
    // Sets one field of the groups "b", "c", "a", in that order, through a pointer to member. The
    // cast is needed because some fields are whole numbers while the list holds doubles, and the
    // reference has to be stripped from the deduced type first. More values than groups would
    // write past the list.
    auto ustaw = [&](auto pole, std::initializer_list<double> wartosci) {
        int i = 0;
        for (double w : wartosci)
            lista[size_t(i++)].Stat.*pole =
                static_cast<std::remove_cvref_t<decltype(lista[0].Stat.*pole)>>(w);
    };
    ustaw(&TObStat::Liczba, {3, 1, 2});
    ustaw(&TObStat::Ilosc, {1, 3, 2});
    ustaw(&TObStat::Zysk, {-5, 10, 0.5});
    ustaw(&TObStat::StopaZysku, {0, 1.5, 300});
    ustaw(&TObStat::Wartosc, {2.25, 0.1, 1000});
    ustaw(&TObStat::Zakup, {1e6, 2, 3});
    ustaw(&TObStat::Sprzedaz, {7, 8, 6});
    // Group "c" is left without a sum for attribute 1000, so that sorting by that attribute meets
    // a missing value next to a positive and a negative one.
    lista[0].Stat.DodajDoSumy(1000, 5);
    lista[2].Stat.DodajDoSumy(1000, -1);
    return lista;
}

// No two groups have equal values in a column, so the descending order is the exact reverse of the
// ascending one. KodZakup, for example, has 1000000 for "b", 2 for "c" and 3 for "a", which gives
// c, a, b.
TEST(PorownajGrupy, KazdyKodWObuKierunkach) {
    struct Przypadek {
        qint32 kod;
        QStringList rosnaco;
    };
    const Przypadek przypadki[] = {
        {KodNazwa, {"a", "b", "c"}},
        {KodLiczbaWpisow, {"c", "a", "b"}},
        {KodLiczbaEgzemplarzy, {"b", "a", "c"}},
        {KodZysk, {"b", "a", "c"}},
        {KodStopaZysku, {"b", "c", "a"}},
        {KodWycena, {"c", "b", "a"}},
        {KodZakup, {"c", "a", "b"}},
        {KodSprzedaz, {"a", "b", "c"}},
        {1000, {"a", "c", "b"}}, // "c" has no value of the attribute: 0
    };
    for (const Przypadek& p : przypadki) {
        for (int kierunek : {0, 1}) {
            ListaZestawienia lista = TrzyGrupy();
            SortujZestawienie(lista, p.kod, kierunek);
            QStringList kolejnosc;
            for (const GrupaZestawienia& g : lista)
                kolejnosc << g.Tekst;
            QStringList oczekiwana = p.rosnaco;
            if (kierunek == 1)
                std::reverse(oczekiwana.begin(), oczekiwana.end());
            EXPECT_EQ(kolejnosc, oczekiwana) << "kod " << p.kod << " kierunek " << kierunek;
        }
    }
}

// The groups tie on every code used: the counts and purchases are equal, and no group has a sum
// for attribute 22, so each counts as 0 there. The key then decides, and the direction does not
// turn it round: "2019-12" is first both ways.
TEST(PorownajGrupy, RowneWartosciWedlugKluczyRosnacoWKazdymKierunku) {
    for (qint32 kod : {qint32(KodLiczbaWpisow), qint32(KodZakup), qint32(22)}) {
        for (int kierunek : {0, 1}) {
            ListaZestawienia lista(3);
            const char* klucze[] = {"2020-05", "2019-12", "2020-01"};
            for (int i = 0; i < 3; ++i) {
                lista[size_t(i)].Tekst = QString::fromUtf8(klucze[i]);
                lista[size_t(i)].Stat.Nazwa = lista[size_t(i)].Tekst;
                lista[size_t(i)].Stat.Liczba = 4;
                lista[size_t(i)].Stat.Zakup = 1.5;
            }
            // The order is prepared from the list as it stands, and PorownajGrupy takes positions
            // in that same list. Positions 0, 1 and 2 therefore mean the keys as written above
            // only until the list is sorted.
            const PorzadekZestawienia porzadek(lista, kod, kierunek);
            EXPECT_LT(PorownajGrupy(lista, porzadek, 1, 0), 0);
            EXPECT_GT(PorownajGrupy(lista, porzadek, 0, 2), 0);
            SortujZestawienie(lista, kod, kierunek);
            EXPECT_EQ(lista[0].Tekst, QStringLiteral("2019-12")) << kod << " " << kierunek;
            EXPECT_EQ(lista[2].Tekst, QStringLiteral("2020-05")) << kod << " " << kierunek;
        }
    }
}

TEST(PorownajGrupy, SumyWGranicachTolerancjiWKolejnosciCyklicznej) {
    // Each sum is within the tolerance of its neighbours, but not of those further away: compared
    // pair by pair they would make "equal" chain into a circle with the keys running the other
    // way round.
    ListaZestawienia lista(300);
    // 7 has no common factor with 300, so (i * 7) % 300 gives every key from g000 to g299 once, in
    // scattered order. Neighbouring values differ by 0.6e-12 and neighbouring profits by 0.7e-12,
    // while the whole range of the profits is about 209e-12.
    for (size_t i = 0; i < lista.size(); ++i) {
        lista[i].Tekst = QStringLiteral("g%1").arg((i * 7) % lista.size(), 3, 10, QLatin1Char('0'));
        lista[i].Stat.Nazwa = lista[i].Tekst;
        lista[i].Stat.Wartosc = 1.0 + double(i % 40) * 0.6e-12;
        lista[i].Stat.Zysk = -1.0 - double(lista.size() - i) * 0.7e-12;
    }
    for (qint32 kod : {KodWycena, KodZysk}) {
        for (int kierunek : {0, 1}) {
            ListaZestawienia posortowana = lista;
            SortujZestawienie(posortowana, kod, kierunek);
            ASSERT_EQ(posortowana.size(), lista.size());
            // Built anew from the sorted list, because the positions compared below are those
            // after sorting. No group may compare as greater than the one after it.
            const PorzadekZestawienia porzadek(posortowana, kod, kierunek);
            for (size_t i = 1; i < posortowana.size(); ++i)
                EXPECT_LE(PorownajGrupy(posortowana, porzadek, int(i - 1), int(i)), 0) << i;
            QStringList teksty;
            for (const GrupaZestawienia& g : posortowana)
                teksty << g.Tekst;
            // A comparison that contradicts itself can make a sort lose or repeat elements. All
            // 300 different texts must still be there.
            teksty.removeDuplicates();
            EXPECT_EQ(teksty.size(), int(lista.size()));
        }
    }
}

TEST(RaportZestawienie, TabelaSzerokosciStyleKrawedzie) {
    const RaportStatystyka opis = Opis({{"Liczba wpisów", KodLiczbaWpisow},
                                        {"Liczba egzemplarzy", KodLiczbaEgzemplarzy},
                                        {"[Wycena] Cena", KodWycena},
                                        {"Stopa zysku", KodStopaZysku},
                                        {"[Wycena] Inna cena", 22}});
    ListaZestawienia lista = TrzyGrupy();
    DokumentRaportu d;
    ZbudujZestawienie(d, opis, lista);

    const auto& tytul = std::get<AkapitRaportu>(d.Element(0).wartosc);
    EXPECT_EQ(tytul.styl, AkapitLeft);
    EXPECT_EQ(std::get<FragmentRaportu>(tytul.tresc.front()).tekst, opis.Tytul);
    EXPECT_EQ(std::get<FragmentRaportu>(tytul.tresc.front()).styl, StylNazwa);
    const auto& pusty = std::get<AkapitRaportu>(d.Element(1).wartosc);
    EXPECT_EQ(std::get<FragmentRaportu>(pusty.tresc.front()).tekst, QString());
    EXPECT_EQ(std::get<FragmentRaportu>(pusty.tresc.front()).styl, StylNaglowek);

    const TabelaRaportu& t = TabelaZestawienia(d);
    EXPECT_EQ(t.wiersze.size(), 5u);
    // Without groups the table has just its captions and a totals row of zeros, so long amounts in
    // the cells cannot widen the columns that are measured here.
    DokumentRaportu bezGrup;
    ZbudujZestawienie(bezGrup, opis, {});
    // The widths of the codes, widened to the captions' longest words in bold (the name column
    // takes what the others leave of 600).
    const std::vector<int> szerokosci = TabelaZestawienia(bezGrup).szerokosci;
    ASSERT_EQ(szerokosci.size(), 7u);
    // The 0 only fills the place of the name column, which the loop skips; its width is checked
    // separately as what remains of 600.
    const std::vector<int> najmniejsze{20, 0, 42, 42, 68, 50, 68};
    int inne = 0;
    for (size_t k = 0; k < szerokosci.size(); ++k) {
        if (k != 1) {
            EXPECT_GE(szerokosci[k], najmniejsze[k]) << k;
            inne += szerokosci[k];
        }
    }
    EXPECT_EQ(szerokosci[1], 600 - inne);
    EXPECT_EQ(t.krawedz, 1);
    EXPECT_EQ(t.dopelnienie, 2);
    EXPECT_EQ(t.kolorKrawedzi, QColor(Qt::black));
    for (int kol = 0; kol < t.Kolumny(); ++kol) {
        EXPECT_EQ(TekstKomorki(t, 0, kol), opis.NaglowekKolumny(kol));
        EXPECT_EQ(StyleKomorki(t, 0, kol),
                  std::make_pair(int(AkapitCentered), int(StylNormalBold)));
    }
    EXPECT_EQ(StyleKomorki(t, 1, 0), std::make_pair(int(AkapitRight), int(StylNormalny)));
    EXPECT_EQ(StyleKomorki(t, 1, 1), std::make_pair(int(AkapitLeft), int(StylNormalny)));
    EXPECT_EQ(StyleKomorki(t, 1, 4), std::make_pair(int(AkapitRight), int(StylNormalny)));
    // Another price of the type: a caption, empty cells.
    EXPECT_EQ(TekstKomorki(t, 1, 6), QString());
    EXPECT_EQ(TekstKomorki(t, 4, 6), QString());
    EXPECT_EQ(StyleKomorki(t, 4, 1), std::make_pair(int(AkapitRight), int(StylNaglowekBold)));
    EXPECT_EQ(StyleKomorki(t, 4, 2), std::make_pair(int(AkapitRight), int(StylNormalny)));
    // In the totals row the first two cells have no border at all and the others have all four
    // sides. It takes both checks: the first alone would accept a cell with three sides where none
    // is expected, the second alone a cell with one side where four are expected.
    for (int kol = 0; kol < t.Kolumny(); ++kol) {
        const KrawedzieKomorki& k = t.Komorka(4, kol).krawedzie;
        const bool widoczne = kol >= 2;
        EXPECT_EQ(k.lewa && k.gorna && k.prawa && k.dolna, widoczne) << kol;
        EXPECT_EQ(k.lewa || k.gorna || k.prawa || k.dolna, widoczne) << kol;
        EXPECT_TRUE(t.Komorka(3, kol).krawedzie.lewa);
    }
}

// Each caption laid out in its cell as the document lays it out (Qt breaks a word that does not
// fit anywhere in it) breaks only between words.
TEST(RaportZestawienie, NaglowkiLamaneTylkoMiedzySlowami) {
    const RaportStatystyka opis = Opis({{"Liczba wpisów", KodLiczbaWpisow},
                                        {"Liczba egzemplarzy", KodLiczbaEgzemplarzy},
                                        {"[Wycena] Cena", KodWycena},
                                        {"[Zakup] Cena zakupu", KodZakup},
                                        {"[Sprzedaż] Cena sprzedaży", KodSprzedaz},
                                        {"Zysk", KodZysk},
                                        {"Stopa zysku", KodStopaZysku}});
    DokumentRaportu d;
    ZbudujZestawienie(d, opis, TrzyGrupy());
    const TabelaRaportu& t = TabelaZestawienia(d);
    const QFont czcionka = CzcionkaStylu(StylTekstuWg(StylNormalBold));
    for (int kol = 0; kol < t.Kolumny(); ++kol) {
        const QString naglowek = TekstKomorki(t, 0, kol);
        QTextLayout uklad(naglowek, czcionka, &UrzadzenieUkladu());
        QTextOption opcje(Qt::AlignHCenter);
        // This mode breaks inside a word when the word is wider than the line, which is what makes
        // a column that is too narrow visible. With wrapping at words only, the word would stick
        // out and the lines would still look right.
        opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        uklad.setTextOption(opcje);
        uklad.beginLayout();
        QStringList linie;
        for (QTextLine linia = uklad.createLine(); linia.isValid(); linia = uklad.createLine()) {
            // The text has the column less padding and border on both sides: with a padding of 2
            // and a border of 1, a column of 68 pixels leaves 62.
            linia.setLineWidth(t.szerokosci[size_t(kol)] - 2 * t.dopelnienie - 2 * t.krawedz);
            // The line's trailing blank is cut off, otherwise joining with another blank would
            // produce an empty word and the comparison below would fail on a correct break.
            linie << naglowek.mid(linia.textStart(), linia.textLength()).trimmed();
        }
        uklad.endLayout();
        // A caption broken between words gives back its own words. One broken inside a word gives
        // an extra piece, such as "egzem" and "plarzy" in place of one word, and the lists differ.
        EXPECT_EQ(linie.join(QLatin1Char(' ')).split(QLatin1Char(' ')),
                  naglowek.split(QLatin1Char(' ')))
            << naglowek.toStdString() << " w " << t.szerokosci[size_t(kol)] << " px: "
            << linie.join(QLatin1Char('|')).toStdString();
    }
}

// Nine price columns of at least 68 pixels need 612, more than the whole 600, so nothing remains
// for the name. It must then stop at 100 and let the table grow wider.
TEST(RaportZestawienie, NazwaMaCoNajmniejStoPikseli) {
    RaportStatystyka opis = Opis({});
    for (int i = 0; i < 9; ++i)
        opis.DodajKolumneZestawienia(QStringLiteral("Cena %1").arg(i), 1000 + i);
    DokumentRaportu d;
    ZbudujZestawienie(d, opis, {});
    EXPECT_EQ(TabelaZestawienia(d).szerokosci[1], 100);
}

TEST(RaportZestawienie, LiczbyNieLamaneTabelaNaSzerokoscStrony) {
    // 120 groups bring row numbers of three digits, and one long amount stands among small ones,
    // so a width taken from the first rows only would be too small. The total, 123456848,75, is
    // just as long.
    const RaportStatystyka opis = Opis({{"Liczba wpisów", KodLiczbaWpisow}, {"Zakup", KodZakup}});
    ListaZestawienia lista(120);
    for (size_t i = 0; i < lista.size(); ++i) {
        lista[i].Tekst = QStringLiteral("g%1").arg(i);
        lista[i].Stat.Liczba = 1;
        lista[i].Stat.Zakup = 0.5;
    }
    lista[7].Stat.Zakup = 123456789.25; // "123 456 789,25"
    DokumentRaportu d;
    ZbudujZestawienie(d, opis, lista);
    const std::vector<int> szerokosci = TabelaZestawienia(d).szerokosci;
    // Three-digit row numbers and a long amount widen their columns; the name gives way.
    DokumentRaportu bezGrup;
    ZbudujZestawienie(bezGrup, opis, {});
    const std::vector<int> zNaglowkow = TabelaZestawienia(bezGrup).szerokosci;
    EXPECT_GT(szerokosci[0], zNaglowkow[0]);
    // The counts are short enough for the width the caption already needs, so this column must not
    // change while its neighbours grow.
    EXPECT_EQ(szerokosci[2], zNaglowkow[2]);
    EXPECT_GT(szerokosci[3], zNaglowkow[3]);
    EXPECT_EQ(szerokosci[1], 600 - szerokosci[0] - szerokosci[2] - szerokosci[3]);

    // Columns that would run off the page fit it: the name gives way, then the prices down to
    // their texts (ZestawienieNaStronieTest.cpp lays such tables out on a page).
    RaportStatystyka szeroki = Opis({});
    for (int i = 0; i < 12; ++i)
        szeroki.DodajKolumneZestawienia(QStringLiteral("Cena %1").arg(i), 1000 + i);
    DokumentRaportu naStrone;
    // The last argument is the width of the page. Twelve prices at 68 pixels would take 816 on
    // their own, so narrowing the name cannot be enough to reach 640.
    ZbudujZestawienie(naStrone, szeroki, {}, 640);
    const std::vector<int> zwezone = TabelaZestawienia(naStrone).szerokosci;
    int razem = 0;
    for (int s : zwezone)
        razem += s;
    EXPECT_LE(razem, 640);
    // The lower bound keeps the table from being narrowed much more than the page requires; the
    // check after it shows that the price columns themselves gave way.
    EXPECT_GT(razem, 620);
    EXPECT_LT(zwezone[2], 68);
}

// An empty list still gives a complete table of captions and totals. The total purchase is 0, so
// the rate has nothing to be divided by and is shown as "n/d".
TEST(RaportZestawienie, PustyZakresNaglowekIRazemZZerami) {
    const RaportStatystyka opis = Opis(
        {{"Liczba wpisów", KodLiczbaWpisow}, {"Zakup", KodZakup}, {"Stopa zysku", KodStopaZysku}});
    DokumentRaportu d;
    ZbudujZestawienie(d, opis, {});
    const TabelaRaportu& t = TabelaZestawienia(d);
    ASSERT_EQ(t.wiersze.size(), 2u);
    EXPECT_EQ(TekstKomorki(t, 1, 1), QStringLiteral("Razem  "));
    EXPECT_EQ(TekstKomorki(t, 1, 2), QStringLiteral("0"));
    EXPECT_EQ(TekstKomorki(t, 1, 3), QStringLiteral("0,00"));
    EXPECT_EQ(TekstKomorki(t, 1, 4), QStringLiteral("n/d"));
}

TEST(RaportZestawienie, KwotyZGrupowaniemTysiecyIZnakiem) {
    // The last argument is the purchase, and the rate is the gain on it in percent: (1334,5 - 100)
    // / 100 = 1234,5 percent, with the thousands set apart. A purchase of zero or below gives
    // "n/d" whatever the other amounts are.
    EXPECT_EQ(TekstStopyZysku(0, 1234.5 + 100, 100), QStringLiteral("1 234,50"));
    EXPECT_EQ(TekstStopyZysku(0, 95, 100), QStringLiteral("-5,00"));
    EXPECT_EQ(TekstStopyZysku(10, 10, 0), QStringLiteral("n/d"));
    EXPECT_EQ(TekstStopyZysku(10, 10, -3), QStringLiteral("n/d"));
}

} // namespace
