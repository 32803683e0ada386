#include "import/SzablonImportu.h"
#include "import/SzablonyProgramowSiostrzanych.h"
#include "model/Baza.h"
#include "model/ModulItem.h"
#include "model/Zmienneglobalne.h"

#include <gtest/gtest.h>

namespace {

// One definition as the templates must leave it.
struct Oczekiwany {
    int numer;
    const char* grupa;
    const char* nazwa;
    const char* typ;
    const char* kod;
    const char* cena;
    int lookup;
    int slownik;
};

QString T(const char* t) {
    return t ? QString::fromUtf8(t) : QString();
}

// The new definitions of the coin template in the order the type lists them.
const Oczekiwany kMonety[] = {
    {1008, "", "Nominał", "LR", "Nominal_F", "TAK", 1, 0},
    {1009, "", "Waluta", "TEXT", "Waluta", "", 1, 0},
    {1051, "", "Państwo", "TEXT", "Panstwo", "", 1, 0},
    {1005, "", "Kategoria", "TEXT", "Kategoria", "", 1, 1},
    {1052, "", "Podkategoria", "TEXT", "Podkategoria", "", 1, 1},
    {1006, "", "Seria", "TEXT", "Seria", "", 1, 1},
    {1016, "Stop", "Metal", "TEXT", "Metal", "", 1, 0},
    {1017, "Stop", "Próba", "LR", "Proba", "TAK", 1, 0},
    {1053, "", "Rant", "TEXT", "Rant", "", 1, 0},
    {1013, "", "Stempel", "TEXT", "Stempel", "", 1, 0},
    {1054, "Emisja", "Mennica", "TEXT", "Mennica", "", 1, 1},
    {1001, "Emisja", "Data", "DATE", "emisja_data", "", 0, 0},
    {1002, "Emisja", "Nakład", "LN", "emisja_naklad", "", 0, 0},
    {1004, "Emisja", "Cena", "PRICE", "emisja_cena", "TAK", 0, 0},
    {1011, "Parametry", "Średnica", "LR", "Srednica", "", 0, 0},
    {1012, "Parametry", "Wymiary", "TEXT", "Wymiary", "", 0, 0},
    {1055, "Parametry", "Grubość", "LR", "Grubosc", "TAK", 0, 0},
    {1010, "Parametry", "Waga", "LR", "Waga", "TAK", 0, 0},
    {1057, "", "Awers", "MEMO", "Awers", "", 0, 0},
    {1058, "", "Rewers", "MEMO", "Rewers", "", 0, 0},
    {1018, "Lokalizacja", "Miejce", "TEXT", "Lokalizacja", "", 1, 0},
    {1059, "Lokalizacja", "Klaser", "TEXT", "", "", 1, 0},
    {1020, "Wypożyczono", "Status", "TN", "", "", 0, 0},
    {1060, "Wypożyczono", "Komu/Gdzie", "TEXT", "", "", 0, 0},
    {1021, "", "Opis transakcji", "MEMO", "OpisTransakcji", "", 0, 0},
    {1019, "", "Stan zachowania", "TEXT", "", "", 1, 0},
};

const Oczekiwany kKsiazki[] = {
    {1001, "", "Podtytuł", "TEXT", "TytulPod", "", 0, 0},
    {1002, "", "Tytuł oryginalny", "TEXT", "TytulOrg", "", 0, 0},
    {1003, "", "Tom", "TEXT", "tom", "", 1, 0},
    {1004, "", "Autor", "TEXT", "Autor", "", 1, 0},
    {1005, "", "ISBN", "TEXT", "ISBN", "", 0, 0},
    {1006, "", "EAN", "TEXT", "ean", "", 1, 0},
    {1007, "", "Pod redakcją", "TEXT", "PodRedakcja", "", 1, 0},
    {1008, "", "Kategoria", "TEXT", "Kategoria", "", 1, 1},
    {1009, "", "Podkategoria", "TEXT", "podkategoria", "", 1, 1},
    {1010, "Wydanie", "Wydawca", "TEXT", "Wydawca", "", 1, 1},
    {1011, "Wydanie", "Rok", "DATE", "RokWydania", "", 0, 0},
    {1012, "Wydanie", "Miejsce", "TEXT", "miesce_wydania", "", 1, 0},
    {1013, "Wydanie", "Edycja", "TEXT", "Edycja", "", 0, 0},
    {1014, "Wydanie", "Liczba stron", "LN", "LiczbaStron", "", 0, 0},
    {1015, "Wydanie", "Język", "TEXT", "Jezyk", "", 1, 0},
    {1016, "Wydanie", "Oprawa ksiązki", "TEXT", "oprawaksiazki", "", 1, 0},
    {1017, "Wydanie", "Druk", "TEXT", "Druk", "", 1, 0},
    {1018, "Seria", "Nazwa", "TEXT", "Seria", "", 1, 0},
    {1019, "Seria", "Część", "LN", "SeriaCzesc", "", 0, 0},
    {1020, "Seria", "Numer", "LN", "SeriaCzescNumer", "", 0, 0},
    {1021, "Lokalizacja", "Miejsce", "TEXT", "lokalizacja", "", 1, 0},
    {1022, "Lokalizacja", "Pokój", "TEXT", "Miejsce", "", 1, 0},
    {1023, "Lokalizacja", "Regał", "TEXT", "Regal", "", 1, 0},
    {1024, "Lokalizacja", "Półka", "TEXT", "Polka", "", 1, 0},
    {1025, "Przekład", "Z języka", "TEXT", "PrzekladJezyk", "", 1, 0},
    {1026, "Przekład", "Autor", "TEXT", "PrzekladAutor", "", 1, 0},
    {1027, "Wypożyczono", "Data", "DATE", "WypData", "", 0, 0},
    {1028, "Wypożyczono", "Komu/Gdzie", "TEXT", "WypOsoba", "", 0, 0},
    {1029, "Pożyczono", "Od kogo/skąd", "TEXT", "PozyczonaOd", "", 0, 0},
    {1030, "Pożyczono", "Data", "DATE", "PozyczeniaData", "", 0, 0},
    {1031, "Status", "Prezent", "TN", "Prezent", "", 0, 0},
    {1032, "Status", "Używana", "TN", "Uzywana", "", 0, 0},
    {1033, "Status", "Przeczytana", "TN", "Przeczytana", "", 0, 0},
    {1034, "Status", "Polecana", "TN", "Polecana", "", 0, 0},
    {1035, "Status", "Uszkodzona", "TN", "Uszkodzona", "", 0, 0},
    {1036, "Status", "Na stanie", "TN", "nastanie", "", 0, 0},
    {3, nullptr, nullptr, nullptr, "Uwagi", "", -1, -1},
    {1037, "", "Recenzja", "MEMO", "Recenzja", "", 0, 0},
    {1038, "Źródło", "Kategoria", "TEXT", "zrodlo", "", 1, 0},
    {1039, "Źródło", "Opis", "TEXT", "zrodlo_opis", "", 1, 0},
    {1040, "", "Załączniki", "TEXT", "Zalczniki", "", 1, 0},
};

// A definition of a row compared field by field; a built-in (name nullptr) only by its keys.
void Sprawdz(const TOpisAtr& opis, const Oczekiwany& o) {
    SCOPED_TRACE(T(o.nazwa).toStdString() + " " + std::to_string(o.numer));
    EXPECT_EQ(opis.ID, o.numer);
    EXPECT_EQ(opis.ImportCode, T(o.kod));
    EXPECT_EQ(opis.ImportPrice, T(o.cena));
    if (!o.nazwa)
        return;
    EXPECT_EQ(opis.Name, T(o.nazwa));
    EXPECT_EQ(opis.Group, T(o.grupa));
    EXPECT_EQ(opis.Type, T(o.typ));
    EXPECT_EQ(opis.Lookup, o.lookup);
    EXPECT_EQ(opis.Dictionary, o.slownik);
    EXPECT_EQ(opis.Width, 120);
    EXPECT_EQ(opis.MemoNumLines, 3);
    EXPECT_EQ(opis.OnList, 0);
    EXPECT_FALSE(opis.Common);
    EXPECT_EQ(opis.Unique, 0);
    EXPECT_EQ(opis.Align, TOpisAtr::DomyslneWyrownanie(opis.Type));
}

QStringList Nazwy(const KWModulItem& modul) {
    QStringList nazwy;
    for (const TOpisAtr* opis : modul.Atrybuty)
        nazwy << opis->NazwaZGrupa();
    return nazwy;
}

} // namespace

class SzablonyProgramow : public ::testing::Test {
protected:
    void SetUp() override { ResetujZmienneGlobalne(); }
    void TearDown() override { ResetujZmienneGlobalne(); }
};

// The coin type: ID and Nazwa first, the template's rows in their places, the built-ins after
// them and "Szczegóły", the one appended row, last; the built-ins got the import codes.
TEST_F(SzablonyProgramow, MonetyKolejnoscIDefinicje) {
    const auto modul = ZbudujZbiorZSzablonu(SzablonMonet());
    EXPECT_EQ(modul->Name, QStringLiteral("Monety"));
    EXPECT_EQ(modul->NameSingle, QStringLiteral("Moneta"));
    EXPECT_EQ(modul->Code, QStringLiteral("im_coin"));
    const QStringList nazwy = Nazwy(*modul);
    ASSERT_GE(nazwy.size(), 30);
    EXPECT_EQ(nazwy.mid(0, 2), (QStringList{QStringLiteral("ID"), QStringLiteral("Nazwa")}));
    EXPECT_EQ(nazwy.mid(2, 4).join(u'|'), QStringLiteral("Nominał|Waluta|Państwo|Kategoria"));
    EXPECT_EQ(nazwy.mid(20, 8).join(u'|'),
              QStringLiteral("Awers|Rewers|[Lokalizacja] Miejce|[Lokalizacja] Klaser|"
                             "[Wypożyczono] Status|[Wypożyczono] Komu/Gdzie|Opis transakcji|"
                             "Stan zachowania"));
    EXPECT_EQ(nazwy.at(28), QStringLiteral("Opis"));
    EXPECT_EQ(nazwy.last(), QStringLiteral("Szczegóły"));
    for (int i = 0; i < static_cast<int>(std::size(kMonety)); ++i)
        Sprawdz(*modul->Atrybut(i + 2), kMonety[i]);
    const TOpisAtr* szczegoly = modul->Atrybut(modul->LiczbaAtrybutow() - 1);
    Sprawdz(*szczegoly, {1056, "", "Szczegóły", "TEXT", "Szczegoly", "", 0, 0});

    EXPECT_EQ(modul->ZnajdzAtrybut(2)->ImportCode, QStringLiteral("UID"));
    EXPECT_EQ(modul->ZnajdzAtrybut(1)->ImportCode, QStringLiteral("Nazwa"));
    EXPECT_EQ(modul->ZnajdzAtrybut(3)->ImportCode, QStringLiteral("Opis"));
    EXPECT_EQ(modul->ZnajdzAtrybut(1005)->DictionaryValue, KategorieMonet());
    EXPECT_TRUE(modul->ZnajdzAtrybut(1052)->DictionaryValue.isEmpty());
    EXPECT_EQ(KategorieMonet().size(), 7);
    EXPECT_EQ(KategorieMonet().at(2), QStringLiteral("Monety PRL Próbne"));

    QList<int> nowe;
    for (const TOpisAtr* opis : modul->Atrybuty)
        if (opis->ID >= 1000)
            nowe << opis->ID;
    std::sort(nowe.begin(), nowe.end());
    QList<int> oczekiwane{1001, 1002, 1004, 1005, 1006, 1008, 1009, 1010, 1011,
                          1012, 1013, 1016, 1017, 1018, 1019, 1020, 1021};
    for (int n = 1051; n <= 1060; ++n)
        oczekiwane << n;
    EXPECT_EQ(nowe, oczekiwane);
}

// The home-library type: 40 new attributes numbered in build order, Ocena's row uses up its
// position, the built-ins keep their own names though the rows name them otherwise, and the
// sale price has no import price.
TEST_F(SzablonyProgramow, KsiazkiKolejnoscIDefinicje) {
    const auto modul = ZbudujZbiorZSzablonu(SzablonKsiazek());
    EXPECT_EQ(modul->Name, QStringLiteral("Książki (LH)"));
    EXPECT_EQ(modul->Code, QStringLiteral("im_book"));
    EXPECT_EQ(modul->Atrybut(0)->Name, QStringLiteral("ID"));
    EXPECT_EQ(modul->Atrybut(1)->Name, QStringLiteral("Nazwa"));
    for (int i = 0; i < static_cast<int>(std::size(kKsiazki)); ++i)
        Sprawdz(*modul->Atrybut(i + 2), kKsiazki[i]);
    EXPECT_EQ(modul->ZnajdzAtrybut(2)->Name, QStringLiteral("ID"));
    EXPECT_EQ(modul->ZnajdzAtrybut(1)->ImportCode, QStringLiteral("Tytul"));
    const TOpisAtr* ocena = modul->ZnajdzAtrybut(13);
    EXPECT_EQ(ocena->Name, QStringLiteral("Ocena"));
    EXPECT_EQ(ocena->ImportCode, QStringLiteral("ocena"));
    EXPECT_EQ(modul->ZnajdzAtrybut(31)->ImportPrice, QStringLiteral("TAK"));
    EXPECT_EQ(modul->ZnajdzAtrybut(21)->ImportPrice, QStringLiteral("TAK"));
    EXPECT_EQ(modul->ZnajdzAtrybut(41)->ImportCode, QStringLiteral("sprzedaz_cena"));
    EXPECT_TRUE(modul->ZnajdzAtrybut(41)->ImportPrice.isEmpty());
    EXPECT_EQ(modul->ZnajdzAtrybut(42)->ImportCode, QStringLiteral("sprzedarz_data"));
    EXPECT_EQ(modul->ZnajdzAtrybut(10)->ImportCode, QStringLiteral("DATAWPR"));
    EXPECT_EQ(modul->ZnajdzAtrybut(1008)->DictionaryValue, KategorieKsiazek());
    EXPECT_EQ(KategorieKsiazek().size(), 50);
    EXPECT_EQ(KategorieKsiazek().last(), QStringLiteral("Sztuka"));
    EXPECT_EQ(modul->OstatniNumerAtrybutu, 1040);
}

// Two builds differ in their identifiers only.
TEST_F(SzablonyProgramow, DwaZbioryRozniaSieIdentyfikatorem) {
    const auto a = ZbudujZbiorZSzablonu(SzablonMonet());
    const auto b = ZbudujZbiorZSzablonu(SzablonMonet());
    EXPECT_NE(a->ModulID, b->ModulID);
    ASSERT_EQ(a->LiczbaAtrybutow(), b->LiczbaAtrybutow());
    for (int i = 0; i < a->LiczbaAtrybutow(); ++i) {
        const TOpisAtr* x = a->Atrybut(i);
        const TOpisAtr* y = b->Atrybut(i);
        EXPECT_EQ(std::tie(x->ID, x->Name, x->Group, x->Type, x->ImportCode, x->ImportPrice,
                           x->Lookup, x->Dictionary, x->Width, x->Align, x->DictionaryValue),
                  std::tie(y->ID, y->Name, y->Group, y->Type, y->ImportCode, y->ImportPrice,
                           y->Lookup, y->Dictionary, y->Width, y->Align, y->DictionaryValue));
    }
    EXPECT_EQ(std::tie(a->Name, a->Code, a->Countable, a->Buy, a->Sell, a->OstatniNumerAtrybutu),
              std::tie(b->Name, b->Code, b->Countable, b->Buy, b->Sell, b->OstatniNumerAtrybutu));
}

// A type of the code in the database is used as it is; only a missing one is built and added.
TEST_F(SzablonyProgramow, ZbiorImportuBudujeTylkoRaz) {
    bool dodano = false;
    KWModulItem* pierwszy = ZbiorImportu(*gBaza, SzablonMonet(), dodano);
    EXPECT_TRUE(dodano);
    ASSERT_NE(pierwszy, nullptr);
    pierwszy->Name = QStringLiteral("Moje monety");
    dodano = false;
    EXPECT_EQ(ZbiorImportu(*gBaza, SzablonMonet(), dodano), pierwszy);
    EXPECT_FALSE(dodano);
    EXPECT_EQ(pierwszy->Name, QStringLiteral("Moje monety"));
}
