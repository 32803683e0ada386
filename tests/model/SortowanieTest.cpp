#include "TestModelu.h"
#include "model/RejestrUstawien.h"
#include "platform/PlikIni.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <random>

namespace {

class Sortowanie : public TestModelu {
protected:
    void SetUp() override {
        TestModelu::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        gFolderProducenta = m_folder.path() + u'/';
        gBaza->NazwyKierunkow = {QStringLiteral("Rosnąco"), QStringLiteral("Malejąco")};
    }

    // An entry of the type named by its attribute 1, with one value of `numer`; no value at all
    // when `tekst` is null.
    TObiektPX* Wpis(const QString& kod, const QString& nazwa, int numer, const QString& tekst,
                    int waluta = 0) {
        TObiektPX* obiekt = DodajObiekt(kod);
        obiekt->UstawWartosc(1, nazwa, true);
        if (!tekst.isNull())
            obiekt->UstawWartosc(numer, tekst, true, waluta);
        return obiekt;
    }

    static QStringList Kolejnosc() {
        QStringList nazwy;
        for (const TObiektPX* obiekt : gBaza->Obiekty->Lista)
            nazwy << obiekt->WartoscSurowa(1);
        return nazwy;
    }

    static void SortujWedlug(int numer, int kierunek) {
        KryteriaSortowania& k = gBaza->Obiekty->Sortowanie;
        k = KryteriaSortowania();
        k.Atrybut1 = numer;
        k.Kierunek1 = kierunek;
        gBaza->Obiekty->Sortuj();
    }

    QTemporaryDir m_folder;
};

QStringList Odwrocona(QStringList lista) {
    std::reverse(lista.begin(), lista.end());
    return lista;
}

struct PrzypadekTypu {
    const char* typ;
    std::vector<const char*> wartosci; // nullptr: no value; the entry is named by its position
    QStringList rosnaco;               // names in ascending order
    QStringList malejaco;              // empty: the reverse of ascending
};

TEST_F(Sortowanie, TypedKeysOrderBothWays) {
    const PrzypadekTypu przypadki[] = {
        // An empty value before one that is no number, before every number.
        {"LR", {"5", "", "abc", "-2,5", "10", "1 1/2"}, {"1", "2", "3", "5", "0", "4"}, {}},
        // Blanks make no whole number here; no value is empty.
        {"LN", {"12", nullptr, "x", "-3", "7"}, {"1", "2", "3", "4", "0"}, {}},
        // A year counts as its 1 January, a month as its first day; no date comes first.
        {"DATE",
         {"2020", "03-2019", "15-03-2019", "31-12-2019", "abc"},
         {"4", "1", "2", "3", "0"},
         {}},
        // Polish collation, lower case first: l, L, ł, Ł, then z.
        {"TEXT", {"Łódź", "Lublin", "Zabrze", "łańcut", "lublin"}, {"4", "1", "3", "0", "2"}, {}},
        // Set or not: "Y" and "N" are equal, as are empty and missing; each keeps its order.
        {"TN", {"Y", "", "N", nullptr, "Y"}, {"1", "3", "0", "2", "4"}, {"0", "2", "4", "1", "3"}},
    };
    for (const PrzypadekTypu& p : przypadki) {
        SCOPED_TRACE(p.typ);
        ResetujZmienneGlobalne();
        gFolderProducenta = m_folder.path() + u'/';
        KWModulItem* modul = DodajZbior(QStringLiteral("MON"));
        const int numer = DodajAtrybut(modul, QLatin1String(p.typ))->ID;
        gBaza->KodZbioru = QStringLiteral("MON");
        for (size_t i = 0; i < p.wartosci.size(); ++i)
            Wpis(QStringLiteral("MON"), QString::number(i), numer,
                 p.wartosci[i] ? QString::fromUtf8(p.wartosci[i]) : QString());
        SortujWedlug(numer, 0);
        EXPECT_EQ(Kolejnosc(), p.rosnaco);
        SortujWedlug(numer, 1);
        EXPECT_EQ(Kolejnosc(), p.malejaco.isEmpty() ? Odwrocona(p.rosnaco) : p.malejaco);
    }
}

struct OdczytTypu {
    const char* typ;
    std::vector<const char*> wartosci;
};

// The sort reads the keys of many entries its own quicker way, on several threads; its order
// must be that of a plain stable sort comparing the entries pair by pair, on every kind of
// value that reads oddly, with values missing, repeated or held in another order, in either
// direction, from a cold start and with the keys kept.
TEST_F(Sortowanie, NumberKeysOrderAsAPlainStableSortByTheComparison) {
    const OdczytTypu przypadki[] = {
        {"PRICE",
         {"",
          "abc",
          "-2,5",
          "10",
          "1 000,5",
          "1/2",
          "1 1/2",
          "-0",
          "0",
          "+3",
          "3,",
          ",5",
          "1e3",
          "1E+400",
          "0,1",
          "0.1",
          "99999999999999999",
          "12345678901234,5",
          "1",
          "1,0000000000000005",
          "7,25",
          " 4 ",
          "-"}},
        {"LR",
         {"", "abc", "-2,5", "10", "1 000,5", "1/2", "-0", "0", "+3", "3,", ",5", "1e3", "0,1",
          "99999999999999999", "1", "1,0000000000000005", "-99999999", " "}},
        {"LN",
         {"12", "-3", "+4", "1 000", "x", "", "2147483647", "2147483648", "-2147483648",
          "-2147483649", "007", "-", "+", " 5"}},
        {"DATE",
         {"2020", "03-2019", "15-03-2019", "31-02-2019", "29-02-2000", "29-02-1900", "0000",
          "01-01-0001", "abc", "", "1-01-2000", "5-3-2019", "12-2019", "13-2019", "2019-03-15",
          "31-12-9999"}},
        {"TN", {"Y", "N", "", "x"}},
    };
    for (const OdczytTypu& p : przypadki) {
        SCOPED_TRACE(p.typ);
        ResetujZmienneGlobalne();
        gFolderProducenta = m_folder.path() + u'/';
        gWalutaUSD = QStringLiteral("4,05");
        gWalutaEUR = QStringLiteral("4,35");
        gWalutaGBP = QStringLiteral("5,10");
        gWalutaJPY = QStringLiteral("0,027");
        KWModulItem* modul = DodajZbior(QStringLiteral("MON"));
        const int numer = DodajAtrybut(modul, QLatin1String(p.typ))->ID;
        gBaza->KodZbioru = QStringLiteral("MON");
        std::mt19937 los(13);
        const auto wartosc = [&] {
            return QString::fromUtf8(p.wartosci[los() % p.wartosci.size()]);
        };
        // More entries than one thread takes on.
        for (int i = 0; i < 10500; ++i) {
            TObiektPX* obiekt = DodajObiekt(QStringLiteral("MON"));
            const unsigned rodzaj = los() % 8;
            const int waluta = static_cast<int>(los() % 6);
            if (rodzaj == 1) // before the name: the value stands elsewhere in this entry
                obiekt->UstawWartosc(numer, wartosc(), true, waluta);
            obiekt->UstawWartosc(1, QString::number(i), true);
            if (rodzaj >= 2)
                obiekt->UstawWartosc(numer, wartosc(), true, waluta);
            if (rodzaj == 2) // a second value of the number, which the first one hides
                obiekt->UstawWartosc(numer, wartosc(), false, waluta);
        }
        TObiektyPX& lista = *gBaza->Obiekty;
        // Each direction from the order of entry, the keys made anew, and once with those kept.
        for (const auto& [malejaco, odNowa] :
             {std::pair{false, true}, {true, false}, {true, true}}) {
            if (odNowa)
                lista.Lista.Sortuj(
                    [](const TObiektPX* a, const TObiektPX* b) { return a->ID < b->ID; });
            std::vector<const TObiektPX*> wzor(lista.Lista.begin(), lista.Lista.end());
            std::stable_sort(wzor.begin(), wzor.end(), [&](const TObiektPX* a, const TObiektPX* b) {
                return a->Porownaj(*b, numer, malejaco) < 0;
            });
            SortujWedlug(numer, malejaco ? 1 : 0);
            const std::vector<const TObiektPX*> wynik(lista.Lista.begin(), lista.Lista.end());
            ASSERT_EQ(wynik.size(), wzor.size());
            EXPECT_TRUE(wynik == wzor) << (malejaco ? "descending" : "ascending");
        }
    }
}

TEST_F(Sortowanie, TwoValuesOfAnLnOrLrThatCannotBeReadAreEqual) {
    KWModulItem* modul = DodajZbior(QStringLiteral("MON"));
    const int ln = DodajAtrybut(modul, QStringLiteral("LN"))->ID;
    gBaza->KodZbioru = QStringLiteral("MON");
    Wpis(QStringLiteral("MON"), QStringLiteral("a"), ln, QStringLiteral("1 000"));
    Wpis(QStringLiteral("MON"), QStringLiteral("b"), ln, QStringLiteral("5"));
    Wpis(QStringLiteral("MON"), QStringLiteral("c"), ln, QStringLiteral("x"));
    Wpis(QStringLiteral("MON"), QStringLiteral("d"), ln, QStringLiteral(" "));
    SortujWedlug(ln, 0);
    EXPECT_EQ(Kolejnosc(), (QStringList{"a", "c", "d", "b"}));
}

TEST_F(Sortowanie, PricesCompareInTheHomeCurrency) {
    gWalutaGBP = QStringLiteral("4,0"); // index 3
    DodajZbior(QStringLiteral("MON"));
    gBaza->KodZbioru = QStringLiteral("MON");
    Wpis(QStringLiteral("MON"), QStringLiteral("trzy funty"), 31, QStringLiteral("3"), 3);
    Wpis(QStringLiteral("MON"), QStringLiteral("dziesięć"), 31, QStringLiteral("10"));
    Wpis(QStringLiteral("MON"), QStringLiteral("bez ceny"), 31, QString());
    Wpis(QStringLiteral("MON"), QStringLiteral("nieczytelna"), 31, QStringLiteral("abc"));
    Wpis(QStringLiteral("MON"), QStringLiteral("jedenaście"), 31, QStringLiteral("11"));
    SortujWedlug(31, 0);
    EXPECT_EQ(Kolejnosc(),
              (QStringList{"bez ceny", "nieczytelna", "dziesięć", "jedenaście", "trzy funty"}));
    SortujWedlug(31, 1);
    EXPECT_EQ(Kolejnosc(),
              (QStringList{"trzy funty", "jedenaście", "dziesięć", "bez ceny", "nieczytelna"}));
}

TEST_F(Sortowanie, NumbersWithinTheToleranceAreEqualAndKeepTheirOrder) {
    KWModulItem* modul = DodajZbior(QStringLiteral("MON"));
    const int lr = DodajAtrybut(modul, QStringLiteral("LR"))->ID;
    gBaza->KodZbioru = QStringLiteral("MON");
    Wpis(QStringLiteral("MON"), QStringLiteral("a"), lr, QStringLiteral("2"));
    Wpis(QStringLiteral("MON"), QStringLiteral("b"), lr, QStringLiteral("1,0000000000000005"));
    Wpis(QStringLiteral("MON"), QStringLiteral("c"), lr, QStringLiteral("1"));
    SortujWedlug(lr, 0);
    EXPECT_EQ(Kolejnosc(), (QStringList{"b", "c", "a"}));
}

TEST_F(Sortowanie, EqualKeysKeepTheirOrderAndLaterKeysDecideAmongThem) {
    KWModulItem* modul = DodajZbior(QStringLiteral("MON"));
    const int kraj = DodajAtrybut(modul, QStringLiteral("TEXT"))->ID;
    const int rok = DodajAtrybut(modul, QStringLiteral("LN"))->ID;
    gBaza->KodZbioru = QStringLiteral("MON");
    const struct {
        const char* nazwa;
        const char* kraj;
        const char* rok;
    } wpisy[] = {{"a", "Polska", "1990"},
                 {"b", "Czechy", "2001"},
                 {"c", "Polska", "1923"},
                 {"d", "Czechy", "1993"},
                 {"e", "Polska", "1990"}};
    for (const auto& w : wpisy) {
        TObiektPX* o =
            Wpis(QStringLiteral("MON"), QLatin1String(w.nazwa), kraj, QLatin1String(w.kraj));
        o->UstawWartosc(rok, QLatin1String(w.rok), true);
    }
    SortujWedlug(kraj, 0);
    EXPECT_EQ(Kolejnosc(), (QStringList{"b", "d", "a", "c", "e"}));

    KryteriaSortowania& k = gBaza->Obiekty->Sortowanie;
    k.Atrybut2 = rok;
    k.Kierunek2 = 1;
    gBaza->Obiekty->Sortuj();
    EXPECT_EQ(Kolejnosc(), (QStringList{"b", "d", "a", "e", "c"}));

    // Key 1 unset: key 2 alone sorts.
    k.Atrybut1 = -1;
    k.Atrybut2 = rok;
    k.Kierunek2 = 0;
    gBaza->Obiekty->Sortuj();
    EXPECT_EQ(Kolejnosc(), (QStringList{"c", "a", "e", "d", "b"}));

    // Key 3 counts only after a set key 2, as the sort dialog sets them.
    k = KryteriaSortowania();
    k.Atrybut3 = kraj;
    k.Kierunek3 = 1;
    gBaza->Obiekty->Sortuj();
    EXPECT_EQ(Kolejnosc(), (QStringList{"c", "a", "e", "d", "b"}));
    k.Atrybut1 = 1; // the names: all differ
    k.Kierunek1 = 1;
    gBaza->Obiekty->Sortuj();
    EXPECT_EQ(Kolejnosc(), (QStringList{"e", "d", "c", "b", "a"}));
}

TEST_F(Sortowanie, AllTypesTakeOneDefinitionSoTheOrderDoesNotDependOnTheStart) {
    KWModulItem* monety = DodajZbior(QStringLiteral("MON"));
    KWModulItem* ksiazki = DodajZbior(QStringLiteral("KS"));
    // The same number means a whole number in one type and a text in the other.
    const int numer = DodajAtrybut(monety, QStringLiteral("LN"))->ID;
    ASSERT_EQ(DodajAtrybut(ksiazki, QStringLiteral("TEXT"))->ID, numer);
    gBaza->KodZbioru = QStringLiteral("ALL");
    Wpis(QStringLiteral("MON"), QStringLiteral("m10"), numer, QStringLiteral("10"));
    Wpis(QStringLiteral("KS"), QStringLiteral("k5"), numer, QStringLiteral("5"));
    Wpis(QStringLiteral("MON"), QStringLiteral("m9"), numer, QStringLiteral("9"));
    Wpis(QStringLiteral("KS"), QStringLiteral("kx"), numer, QStringLiteral("x"));
    Wpis(QStringLiteral("KS"), QStringLiteral("k100"), numer, QStringLiteral("100"));
    Wpis(QStringLiteral("MON"), QStringLiteral("m-"), numer, QString());
    // The first type that defines the number decides: a whole number for every entry.
    const QStringList oczekiwana{"m-", "kx", "k5", "m9", "m10", "k100"};

    std::mt19937 los(7);
    for (int proba = 0; proba < 20; ++proba) {
        std::vector<int> klucze(static_cast<size_t>(gBaza->Obiekty->Lista.Rozmiar()));
        for (int& k : klucze)
            k = static_cast<int>(los());
        int i = 0;
        QHash<const TObiektPX*, int> losowe;
        for (const TObiektPX* o : gBaza->Obiekty->Lista)
            losowe.insert(o, klucze[static_cast<size_t>(i++)]);
        gBaza->Obiekty->Lista.Sortuj([&](const TObiektPX* a, const TObiektPX* b) {
            return losowe.value(a) < losowe.value(b);
        });
        SortujWedlug(numer, 0);
        ASSERT_EQ(Kolejnosc(), oczekiwana);
    }

    // A built-in attribute under "ALL": the built-in type's definition, every type together.
    SortujWedlug(1, 0);
    EXPECT_EQ(Kolejnosc(), (QStringList{"k100", "k5", "kx", "m-", "m10", "m9"}));
}

TEST_F(Sortowanie, TheTypeShownDecidesAlsoForEntriesOfOtherTypes) {
    KWModulItem* monety = DodajZbior(QStringLiteral("MON"));
    KWModulItem* ksiazki = DodajZbior(QStringLiteral("KS"));
    const int numer = DodajAtrybut(monety, QStringLiteral("TEXT"))->ID;
    ASSERT_EQ(DodajAtrybut(ksiazki, QStringLiteral("LN"))->ID, numer);
    Wpis(QStringLiteral("MON"), QStringLiteral("m9"), numer, QStringLiteral("9"));
    Wpis(QStringLiteral("KS"), QStringLiteral("k10"), numer, QStringLiteral("10"));
    Wpis(QStringLiteral("MON"), QStringLiteral("m100"), numer, QStringLiteral("100"));
    gBaza->KodZbioru = QStringLiteral("MON");
    SortujWedlug(numer, 0);
    EXPECT_EQ(Kolejnosc(), (QStringList{"k10", "m100", "m9"})); // as texts
    gBaza->KodZbioru = QStringLiteral("KS");
    SortujWedlug(numer, 0);
    EXPECT_EQ(Kolejnosc(), (QStringList{"m9", "k10", "m100"})); // as numbers

    // A key the type shown does not define leaves the order alone.
    const QStringList przed = Kolejnosc();
    SortujWedlug(4242, 0);
    EXPECT_EQ(Kolejnosc(), przed);
    gBaza->KodZbioru = QStringLiteral("NIE_MA");
    SortujWedlug(1, 1);
    EXPECT_EQ(Kolejnosc(), przed);
}

TEST_F(Sortowanie, SortingSwitchedOffStillStoresTheKeys) {
    DodajZbior(QStringLiteral("MON"));
    gBaza->KodZbioru = QStringLiteral("MON");
    Wpis(QStringLiteral("MON"), QStringLiteral("b"), 1, QStringLiteral("b"));
    Wpis(QStringLiteral("MON"), QStringLiteral("a"), 1, QStringLiteral("a"));
    KryteriaSortowania& k = gBaza->Obiekty->Sortowanie;
    k.Wlaczone = false;
    k.Atrybut1 = 1;
    k.Atrybut2 = 10;
    k.Kierunek2 = 1;
    gBaza->Obiekty->Sortuj();
    EXPECT_EQ(Kolejnosc(), (QStringList{"b", "a"}));

    PlikIni rejestr(gFolderProducenta + QStringLiteral("Tessaro.ini"));
    const QString sekcja = QStringLiteral("sort_MON");
    EXPECT_EQ(rejestr.Klucze(sekcja),
              (QStringList{"Kol1", "Kol2", "Kol3", "Kol1K", "Kol2K", "Kol3K"}));
    EXPECT_EQ(rejestr.CzytajLiczbe(sekcja, QStringLiteral("Kol1"), 0), 1);
    EXPECT_EQ(rejestr.CzytajLiczbe(sekcja, QStringLiteral("Kol2"), 0), 10);
    EXPECT_EQ(rejestr.CzytajLiczbe(sekcja, QStringLiteral("Kol3"), 0), -1);
    EXPECT_EQ(rejestr.CzytajLiczbe(sekcja, QStringLiteral("Kol2K"), 0), 1);
    EXPECT_FALSE(rejestr.IstniejeKlucz(sekcja, QStringLiteral("Wlaczone")));
}

TEST_F(Sortowanie, StoredKeysReadBackPerType) {
    TObiektyPX& lista = *gBaza->Obiekty;
    lista.Sortowanie = {true, 1001, 1, 5, 0, 21, 1};
    lista.ZapiszSortowanie(QStringLiteral("MON"));
    lista.Sortowanie = {true, 3, 0, -1, 0, -1, 0};
    lista.ZapiszSortowanie(QStringLiteral("KS"));

    lista.Sortowanie = KryteriaSortowania();
    lista.WczytajSortowanie(QStringLiteral("MON"));
    const KryteriaSortowania& k = lista.Sortowanie;
    EXPECT_EQ(std::tie(k.Atrybut1, k.Kierunek1, k.Atrybut2, k.Kierunek2, k.Atrybut3, k.Kierunek3),
              std::make_tuple(1001, 1, 5, 0, 21, 1));
    lista.WczytajSortowanie(QStringLiteral("KS"));
    EXPECT_EQ(std::tie(k.Atrybut1, k.Kierunek1, k.Atrybut2, k.Atrybut3),
              std::make_tuple(3, 0, -1, -1));

    // A type never stored: the keys stay, and reading writes nothing.
    const QByteArray przed = [] {
        QFile f(gFolderProducenta + QStringLiteral("Tessaro.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    lista.WczytajSortowanie(QStringLiteral("NOWY"));
    EXPECT_EQ(k.Atrybut1, 3);
    QFile f(gFolderProducenta + QStringLiteral("Tessaro.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), przed);
}

TEST_F(Sortowanie, ReadingStopsAtTheFirstMissingOrBadValue) {
    const struct {
        const char* sekcja;
        KryteriaSortowania oczekiwane;
    } przypadki[] = {
        // Kol1, Kol2, Kol3, Kol1K, Kol2K, Kol3K are read in this order.
        {"Kol1=5\nKol2=abc\nKol3=7\nKol1K=1\nKol2K=1\nKol3K=1\n", {true, 5, 0, 8, 0, 9, 0}},
        {"Kol1=5\nKol2=6\nKol3=7\nKol2K=1\nKol3K=1\n", {true, 5, 0, 6, 0, 7, 0}},
        {"Kol1=5\nKol2=6\nKol3=7\nKol1K=1\nKol2K=1,5\nKol3K=1\n", {true, 5, 1, 6, 0, 7, 0}},
        {"Kol2=6\n", {true, 4, 0, 8, 0, 9, 0}},
        {"Kol1=-1\nKol2=+6\nKol3=99999999999\n", {true, -1, 0, 6, 0, 9, 0}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sekcja);
        QFile f(gFolderProducenta + QStringLiteral("Tessaro.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[sort_MON]\n") + p.sekcja);
        f.close();
        TObiektyPX& lista = *gBaza->Obiekty;
        lista.Sortowanie = {false, 4, 0, 8, 0, 9, 0};
        lista.WczytajSortowanie(QStringLiteral("MON"));
        const KryteriaSortowania& k = lista.Sortowanie;
        const KryteriaSortowania& o = p.oczekiwane;
        EXPECT_EQ(
            std::tie(k.Atrybut1, k.Kierunek1, k.Atrybut2, k.Kierunek2, k.Atrybut3, k.Kierunek3),
            std::tie(o.Atrybut1, o.Kierunek1, o.Atrybut2, o.Kierunek2, o.Atrybut3, o.Kierunek3));
        EXPECT_FALSE(k.Wlaczone); // never stored, never read
    }
}

TEST_F(Sortowanie, TypeCodesAreMadeSafeAsSectionNames) {
    EXPECT_EQ(SekcjaSortowania(QStringLiteral("MON")), "sort_MON");
    EXPECT_EQ(SekcjaSortowania(QStringLiteral("a]b/c\nd")), "sort_a_b_c_d");
    EXPECT_EQ(BezpiecznaNazwaSekcji(QStringLiteral(";x]")), "_x_");
    EXPECT_EQ(BezpiecznaNazwaSekcji(QStringLiteral("  [y ")), "_y");

    TObiektyPX& lista = *gBaza->Obiekty;
    const QString kod = QStringLiteral("A]\r\nB");
    lista.Sortowanie = {true, 7, 1, -1, 0, -1, 0};
    lista.ZapiszSortowanie(kod);
    lista.ZapiszSortowanie(QStringLiteral("A"));
    lista.Sortowanie = KryteriaSortowania();
    lista.WczytajSortowanie(kod);
    EXPECT_EQ(lista.Sortowanie.Atrybut1, 7);
    EXPECT_EQ(PlikIni(PlikRejestru()).Sekcje(), (QStringList{"sort_A___B", "sort_A"}));
}

TEST_F(Sortowanie, WithoutTheMakersFolderNothingIsStored) {
    gFolderProducenta.clear();
    EXPECT_TRUE(PlikRejestru().isEmpty());
    EXPECT_EQ(OtworzRejestr(), nullptr);
    TObiektyPX& lista = *gBaza->Obiekty;
    lista.Sortowanie.Atrybut1 = 5;
    lista.ZapiszSortowanie(QStringLiteral("MON"));
    lista.WczytajSortowanie(QStringLiteral("MON"));
    EXPECT_EQ(lista.Sortowanie.Atrybut1, 5);
    EXPECT_FALSE(QFile::exists(QStringLiteral("Tessaro.ini")));
}

TEST_F(Sortowanie, DescriptionNamesTheKeysThatApply) {
    KWModulItem* monety = DodajZbior(QStringLiteral("MON"));
    const int stop = DodajAtrybut(monety, QStringLiteral("TEXT"), QStringLiteral("Stop"))->ID;
    KryteriaSortowania& k = gBaza->Obiekty->Sortowanie;
    const struct {
        const char* kod;
        KryteriaSortowania klucze;
        const char* opis;
    } przypadki[] = {
        {"MON", {true, 1, 0, -1, 0, 31, 1}, "Nazwa [Rosnąco], Cena [Malejąco]"},
        {"MON", {false, stop, 1, 4242, 0, -1, 0}, "Stop [Malejąco]"},
        {"MON", {true, -1, 0, -1, 0, -1, 0}, ""},
        {"NIE_MA", {true, 1, 0, -1, 0, -1, 0}, "NIE_MA"},
        // Under "ALL" a user attribute is named as the sort takes it: from the first type.
        {"ALL", {true, stop, 0, 10, 1, -1, 0}, "Stop [Rosnąco], Data wprowadzenia [Malejąco]"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        gBaza->KodZbioru = QLatin1String(p.kod);
        k = p.klucze;
        EXPECT_EQ(gBaza->OpisSortowania(), QString::fromUtf8(p.opis));
    }
}

TEST_F(Sortowanie, PairwiseComparisonTakesTheSecondEntrysDefinition) {
    KWModulItem* monety = DodajZbior(QStringLiteral("MON"));
    KWModulItem* ksiazki = DodajZbior(QStringLiteral("KS"));
    const int numer = DodajAtrybut(monety, QStringLiteral("LN"))->ID;
    ASSERT_EQ(DodajAtrybut(ksiazki, QStringLiteral("TEXT"))->ID, numer);
    const int tylkoMonety = DodajAtrybut(monety, QStringLiteral("LR"))->ID;
    TObiektPX* m = Wpis(QStringLiteral("MON"), QStringLiteral("m"), numer, QStringLiteral("9"));
    TObiektPX* k = Wpis(QStringLiteral("KS"), QStringLiteral("k"), numer, QStringLiteral("10"));
    m->UstawWartosc(tylkoMonety, QStringLiteral("2"), true);

    EXPECT_EQ(m->Porownaj(*k, numer, false), 1);        // by the book type: "9" after "10"
    EXPECT_EQ(k->Porownaj(*m, numer, false), 1);        // by the coin type: 10 after 9
    EXPECT_EQ(m->Porownaj(*k, numer, true), -1);        // descending
    EXPECT_EQ(k->Porownaj(*m, tylkoMonety, false), -1); // only the coin type defines it
    EXPECT_EQ(m->Porownaj(*k, tylkoMonety, false), 1);  // ... found in the first entry's type
    EXPECT_EQ(m->Porownaj(*k, 4242, false), 0);
    EXPECT_EQ(m->Porownaj(*k, -1, true), 0);

    gBaza->Obiekty->Sortowanie = {true, -1, 0, tylkoMonety, 1, -1, 0};
    EXPECT_EQ(PorownajObiekty(*m, *k), -1);
    gBaza->Obiekty->Sortowanie = {true, 4242, 0, -1, 0, tylkoMonety, 1};
    EXPECT_EQ(PorownajObiekty(*m, *k), 0);
    gBaza->Obiekty->Sortowanie = {true, 1, 0, -1, 0, -1, 0};
    EXPECT_EQ(PorownajObiekty(*k, *m), -1);
}

TEST_F(Sortowanie, ComparisonWithAConstantFollowsTheAttributeType) {
    gWalutaUSD = QStringLiteral("4");
    KWModulItem* modul = DodajZbior(QStringLiteral("MON"));
    const int ln = DodajAtrybut(modul, QStringLiteral("LN"))->ID;
    const int lr = DodajAtrybut(modul, QStringLiteral("LR"))->ID;
    const int data = DodajAtrybut(modul, QStringLiteral("DATE"))->ID;
    const int tekst = DodajAtrybut(modul, QStringLiteral("TEXT"))->ID;
    const int obcyTyp = DodajAtrybut(modul, QStringLiteral("XYZ"))->ID;
    TObiektPX* o = DodajObiekt(QStringLiteral("MON"));
    o->UstawWartosc(ln, QStringLiteral("1 2"), true);
    o->UstawWartosc(lr, QStringLiteral("3"), true);
    o->UstawWartosc(data, QStringLiteral("05-2020"), true);
    o->UstawWartosc(tekst, QStringLiteral("abc"), true);
    o->UstawWartosc(obcyTyp, QStringLiteral("5"), true);
    o->UstawWartosc(12, QStringLiteral("Y"), true);
    o->UstawWartosc(31, QStringLiteral("10"), true, 1);
    TObiektPX* pusty = DodajObiekt(QStringLiteral("MON"));
    TObiektPX* obcy = DodajObiekt(QStringLiteral("OBCY"));
    obcy->UstawWartosc(ln, QStringLiteral("12"), true);

    const struct {
        TObiektPX* obiekt;
        int numer;
        const char* stala;
        int wynik;
    } przypadki[] = {
        {o, ln, "5", 1},      {o, ln, "12", 0},           {pusty, ln, "5", -1},
        {pusty, ln, "x", 0},  {o, lr, "abc", 1},          {o, lr, "3,0", 0},
        {o, lr, "3 1/2", -1}, {o, 31, "10", 0}, // the amount as typed, no exchange rate
        {o, data, "2020", 1}, {o, data, "01-05-2020", 0}, {o, data, "2021", -1},
        {o, 12, "tak", 0},    {o, 12, "nie", 1},          {o, tekst, "ABC", -1},
        {o, tekst, "abc", 0}, {o, 4242, "x", 0},          {obcy, ln, "5", 0},
        {o, obcyTyp, "1", 0}, // a type code that is none of these
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.stala) + " / " + std::to_string(p.numer));
        EXPECT_EQ(p.obiekt->PorownajZWartoscia(p.numer, QString::fromUtf8(p.stala)), p.wynik);
    }
}

// Sorting again reuses the keys of the previous sort; every change that alters a key must reach
// the next sort.
struct Scena {
    KWModulItem* inny; // a second type, numbering its attributes as the first
    int tekst;         // a TEXT attribute of the first type, "TN" in the second
    TObiektPX* a;
    TObiektPX* b;
    TObiektPX* c;
};

struct Zmiana {
    const char* nazwa;
    std::function<void(Scena&)> zmien;
    QStringList poZmianie; // ascending by the attribute after the change
};

TEST_F(Sortowanie, EveryChangeOfAKeyReachesTheNextSort) {
    const Zmiana zmiany[] = {
        {"no change: the other direction", [](Scena&) {}, {"a", "b", "c"}},
        {"a value edited",
         [](Scena& s) { s.a->UstawWartosc(s.tekst, QStringLiteral("w"), true); },
         {"b", "c", "a"}},
        {"a value of another attribute edited",
         [](Scena& s) { s.a->UstawWartosc(1, QStringLiteral("a"), true); },
         {"a", "b", "c"}},
        {"values removed",
         [](Scena& s) {
             s.c->UsunWartosci();
             s.c->UstawWartosc(1, QStringLiteral("c"), true);
         },
         {"c", "a", "b"}},
        {"an entry added",
         [](Scena& s) {
             TObiektPX* d =
                 gBaza->Obiekty->Dodaj(std::make_unique<TObiektPX>(gBaza->Obiekty.get()));
             d->KOD = QStringLiteral("MON");
             d->UstawWartosc(1, QStringLiteral("d"), true);
             d->UstawWartosc(s.tekst, QStringLiteral("b"), true);
         },
         {"d", "a", "b", "c"}},
        {"an entry deleted", [](Scena& s) { gBaza->Obiekty->Usun(s.b); }, {"a", "c"}},
        {"an entry moved to a type that shows the value otherwise",
         [](Scena& s) {
             s.a->UstawWartosc(s.tekst, QStringLiteral("Y"), true); // "Y" in MON, "tak" in TYP
             gBaza->Obiekty->Sortuj();
             s.a->KOD = s.inny->Code;
             gBaza->Obiekty->ZmienionoWidocznosc();
         },
         {"b", "a", "c"}},
        {"an entry's own code text rewritten in place to another type",
         [](Scena& s) {
             s.a->UstawWartosc(s.tekst, QStringLiteral("Y"), true);
             s.a->KOD = QString::fromLatin1("MON"); // a text no other entry shares
             gBaza->Obiekty->Sortuj();
             s.a->KOD.replace(0, 3, s.inny->Code);
             gBaza->Obiekty->ZmienionoWidocznosc();
         },
         {"b", "a", "c"}},
        {"the definition changed in place",
         [](Scena& s) {
             for (auto [obiekt, liczba] : {std::pair{s.a, "10"}, {s.b, "9"}, {s.c, "100"}})
                 obiekt->UstawWartosc(s.tekst, QString::fromLatin1(liczba), true);
             gBaza->Obiekty->Sortuj(); // as texts: 10, 100, 9
             for (KWModulItem* modul : gBaza->Moduly)
                 if (TOpisAtr* opis = modul->ZnajdzAtrybut(s.tekst))
                     opis->Type = QStringLiteral("LN");
         },
         {"b", "a", "c"}},
    };
    for (const Zmiana& zmiana : zmiany) {
        SCOPED_TRACE(zmiana.nazwa);
        ResetujZmienneGlobalne();
        gFolderProducenta = m_folder.path() + u'/';
        Scena s{};
        const int tekst =
            DodajAtrybut(DodajZbior(QStringLiteral("MON")), QStringLiteral("TEXT"))->ID;
        s.inny = DodajZbior(QStringLiteral("TYP"));
        ASSERT_EQ(DodajAtrybut(s.inny, QStringLiteral("TN"))->ID, tekst);
        s.tekst = tekst;
        gBaza->KodZbioru = QStringLiteral("ALL");
        s.c = Wpis(QStringLiteral("MON"), QStringLiteral("c"), tekst, QStringLiteral("u"));
        s.a = Wpis(QStringLiteral("MON"), QStringLiteral("a"), tekst, QStringLiteral("m"));
        s.b = Wpis(QStringLiteral("MON"), QStringLiteral("b"), tekst, QStringLiteral("p"));
        SortujWedlug(tekst, 1);
        ASSERT_EQ(Kolejnosc(), (QStringList{"c", "b", "a"}));
        zmiana.zmien(s);
        SortujWedlug(tekst, 0);
        EXPECT_EQ(Kolejnosc(), zmiana.poZmianie);
    }
}

// The first sort after the list changed, by a number or by a text, reads the entries' types in
// its own pass; the text keys kept after it must still see an entry moved to another type in
// place.
TEST_F(Sortowanie, TypesReadByAFirstSortStillTellATypeChangedInPlace) {
    for (const bool najpierwTekst : {false, true}) {
        SCOPED_TRACE(najpierwTekst ? "first by the text" : "first by the number");
        ResetujZmienneGlobalne();
        KWModulItem* mon = DodajZbior(QStringLiteral("MON"));
        const int tekst = DodajAtrybut(mon, QStringLiteral("TEXT"))->ID;
        const int liczba = DodajAtrybut(mon, QStringLiteral("LN"))->ID;
        KWModulItem* inny = DodajZbior(QStringLiteral("TYP"));
        ASSERT_EQ(DodajAtrybut(inny, QStringLiteral("TN"))->ID, tekst); // "Y" shows as "tak"
        gBaza->KodZbioru = QStringLiteral("ALL");
        TObiektPX* c = Wpis(QStringLiteral("MON"), QStringLiteral("c"), tekst, QStringLiteral("u"));
        TObiektPX* a = Wpis(QStringLiteral("MON"), QStringLiteral("a"), tekst, QStringLiteral("Y"));
        TObiektPX* b = Wpis(QStringLiteral("MON"), QStringLiteral("b"), tekst, QStringLiteral("p"));
        for (auto [obiekt, wartosc] : {std::pair{c, "3"}, {a, "1"}, {b, "2"}})
            obiekt->UstawWartosc(liczba, QString::fromLatin1(wartosc), true);
        a->KOD = QString::fromLatin1("MON"); // a text no other entry shares
        gBaza->Obiekty->Lista.Sortuj(
            [](const TObiektPX* x, const TObiektPX* y) { return x->ID > y->ID; });
        if (najpierwTekst) {
            SortujWedlug(tekst, 0);
            ASSERT_EQ(Kolejnosc(), (QStringList{"b", "c", "a"})); // p, u, Y
        } else {
            SortujWedlug(liczba, 0);
            ASSERT_EQ(Kolejnosc(), (QStringList{"a", "b", "c"}));
            SortujWedlug(tekst, 1);
            ASSERT_EQ(Kolejnosc(), (QStringList{"a", "c", "b"})); // Y, u, p
        }
        a->KOD.replace(0, 3, inny->Code);
        gBaza->Obiekty->ZmienionoWidocznosc();
        SortujWedlug(tekst, 0);
        EXPECT_EQ(Kolejnosc(), (QStringList{"b", "a", "c"})); // p, tak, u
    }
}

// Entries of many types, mixed, some sharing their type's code text and some with a text of
// their own: each is still known by its own type, so an entry moved in place to a type that
// shows its value otherwise reaches the next sort.
TEST_F(Sortowanie, EveryTypeOfManyMixedIsToldApart) {
    int tekst = -1;
    int liczba = -1;
    QStringList kody;
    for (int t = 0; t < 100; ++t) {
        KWModulItem* modul = DodajZbior(QStringLiteral("T%1").arg(t, 2, 10, QLatin1Char('0')));
        const int t1 = DodajAtrybut(modul, QStringLiteral("TEXT"))->ID;
        const int t2 = DodajAtrybut(modul, QStringLiteral("LN"))->ID;
        ASSERT_TRUE(t == 0 || (t1 == tekst && t2 == liczba));
        tekst = t1;
        liczba = t2;
        kody << modul->Code;
    }
    KWModulItem* inny = DodajZbior(QStringLiteral("TYP"));
    ASSERT_EQ(DodajAtrybut(inny, QStringLiteral("TN"))->ID, tekst); // "Y" shows as "tak"
    gBaza->KodZbioru = QStringLiteral("ALL");
    TObiektPX* przeniesiony = nullptr;
    QStringList rosnaco;
    for (int i = 0; i < 300; ++i) {
        const QString nazwa = QStringLiteral("e%1").arg(i, 3, 10, QLatin1Char('0'));
        const bool ten = i == 150;
        TObiektPX* obiekt = Wpis(kody[(i * 37) % kody.size()], nazwa, tekst,
                                 ten ? QStringLiteral("Y") : QStringLiteral("u"));
        obiekt->UstawWartosc(liczba, QString::number(1000 - i), true);
        if (i % 2 || ten) // a code text of its own
            obiekt->KOD = QString::fromLatin1(obiekt->KOD.toLatin1());
        if (ten)
            przeniesiony = obiekt;
        else
            rosnaco.prepend(nazwa); // by the number, the last entry first
    }
    SortujWedlug(liczba, 0); // a first sort: the types are read in its pass
    SortujWedlug(tekst, 0);  // "u" before "Y"
    ASSERT_EQ(Kolejnosc(), QStringList(rosnaco) << QStringLiteral("e150"));
    SortujWedlug(tekst, 1);
    przeniesiony->KOD.replace(0, 3, inny->Code);
    gBaza->Obiekty->ZmienionoWidocznosc();
    SortujWedlug(tekst, 0); // "tak" before "u"
    EXPECT_EQ(Kolejnosc(), QStringList{QStringLiteral("e150")} << rosnaco);
}

TEST_F(Sortowanie, ANewNumberReachesTheSortByNumber) {
    DodajZbior(QStringLiteral("MON"));
    gBaza->KodZbioru = QStringLiteral("MON");
    TObiektPX* a = Wpis(QStringLiteral("MON"), QStringLiteral("a"), 3, QStringLiteral("x"));
    Wpis(QStringLiteral("MON"), QStringLiteral("b"), 3, QStringLiteral("x"));
    SortujWedlug(2, 0);
    ASSERT_EQ(Kolejnosc(), (QStringList{"a", "b"}));
    a->UstawNumer(gBaza->Obiekty->NastepnyNumer(), true);
    SortujWedlug(2, 0);
    EXPECT_EQ(Kolejnosc(), (QStringList{"b", "a"}));
}

TEST_F(Sortowanie, AnotherExchangeRateReachesTheSortByPrice) {
    DodajZbior(QStringLiteral("MON"));
    gBaza->KodZbioru = QStringLiteral("MON");
    gWalutaGBP = QStringLiteral("4,0");
    TObiektPX* funty =
        Wpis(QStringLiteral("MON"), QStringLiteral("funty"), 1, QStringLiteral("funty"));
    funty->UstawWartosc(31, QStringLiteral("3"), true, 3);
    Wpis(QStringLiteral("MON"), QStringLiteral("dziesięć"), 31, QStringLiteral("10"));
    SortujWedlug(31, 0);
    ASSERT_EQ(Kolejnosc(), (QStringList{"dziesięć", "funty"}));
    gWalutaGBP = QStringLiteral("2,0");
    SortujWedlug(31, 0);
    EXPECT_EQ(Kolejnosc(), (QStringList{"funty", "dziesięć"}));
}

} // namespace
