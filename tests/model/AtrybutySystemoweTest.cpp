#include "TestModelu.h"

using AtrybutySystemowe = TestModelu;

TEST_F(AtrybutySystemowe, TheBuiltInAttributesInTheirOrder) {
    KWModulItem modul;
    modul.DodajAtrybutySystemowe(false);
    EXPECT_EQ(NumeryAtrybutow(modul), (QList<int>{2, 1, 3, 4, 6, 7, 8, 10, 11, 12, 13}));

    struct {
        int numer;
        const char* nazwa;
        const char* typ;
        int szerokosc;
        int naLiscie;
        const char* wyrownanie;
        int edytowalny;
    } const wzory[] = {
        {2, "ID", "TEXT", 100, 1, "R", 1},
        {1, "Nazwa", "TEXT", 200, 1, "L", 1},
        {3, "Opis", "MEMO", 200, 0, "L", 1},
        {4, "Słowa kluczowe", "MEMO", 200, 1, "L", 1},
        {6, "Liczba zdjęć", "LN", 100, 1, "R", 0},
        {7, "Liczba dokumentów", "LN", 100, 1, "R", 0},
        {8, "Typ wpisu", "TEXT", 100, 1, "L", 0},
        {10, "Data wprowadzenia", "DATE", 100, 1, "R", 1},
        {11, "Data modyfikacji", "DATE", 100, 0, "R", 1},
        {12, "Wyróżniony", "TN", 100, 0, "C", 1},
        {13, "Ocena", "LN", 100, 0, "R", 1},
    };
    for (const auto& w : wzory) {
        const TOpisAtr* opis = modul.ZnajdzAtrybut(w.numer);
        ASSERT_NE(opis, nullptr) << w.numer;
        EXPECT_EQ(opis->Name, QString::fromUtf8(w.nazwa));
        EXPECT_EQ(opis->Type, QLatin1String(w.typ)) << w.numer;
        EXPECT_EQ(opis->Width, w.szerokosc) << w.numer;
        EXPECT_EQ(opis->OnList, w.naLiscie) << w.numer;
        EXPECT_EQ(opis->Align, QLatin1String(w.wyrownanie)) << w.numer;
        EXPECT_EQ(opis->Edytowalny, w.edytowalny) << w.numer;
        EXPECT_TRUE(opis->Common) << w.numer;
        EXPECT_EQ(opis->Group, QString()) << w.numer;
        EXPECT_EQ(opis->MemoNumLines, 3);
    }
}

TEST_F(AtrybutySystemowe, TheGroupsSwitchOnAndOff) {
    KWModulItem modul;
    modul.DodajAtrybutySystemowe(true);
    EXPECT_EQ(NumeryAtrybutow(modul), (QList<int>{2,  1,  3,  4,  6,  7,  8,  10, 11, 12, 13, 5,
                                                  20, 21, 22, 23, 30, 31, 32, 33, 40, 41, 42, 43}));
    EXPECT_EQ(modul.ZnajdzAtrybut(5)->Name, QStringLiteral("Ilość"));
    EXPECT_EQ(modul.ZnajdzAtrybut(5)->OnList, 1);
    EXPECT_EQ(modul.ZnajdzAtrybut(21)->Type, QStringLiteral("PRICE"));
    EXPECT_EQ(modul.ZnajdzAtrybut(21)->Align, QStringLiteral("R"));
    EXPECT_EQ(modul.ZnajdzAtrybut(42)->Group, QStringLiteral("Sprzedaż"));
    EXPECT_EQ(modul.ZnajdzAtrybut(23)->Width, 150);

    modul.ZnajdzAtrybut(1)->DoUsuniecia = true; // whoever marked it goes too
    modul.ZnajdzAtrybut(31)->Name = QStringLiteral("Zmieniona");
    modul.UstawGrupeAtrybutow(false, 3);
    for (int n : {30, 31, 32, 33, 1})
        EXPECT_EQ(modul.ZnajdzAtrybut(n), nullptr) << n;
    for (int n : {20, 23, 40, 43, 5})
        EXPECT_NE(modul.ZnajdzAtrybut(n), nullptr) << n;

    modul.DodajAtrybut(std::make_unique<TOpisAtr>(1001, QStringLiteral("Metal"), 100));
    modul.UstawGrupeAtrybutow(true, 3);
    EXPECT_EQ(NumeryAtrybutow(modul).mid(NumeryAtrybutow(modul).size() - 5),
              (QList<int>{1001, 30, 31, 32, 33}));
    EXPECT_EQ(modul.ZnajdzAtrybut(31)->Name, QStringLiteral("Cena")); // rebuilt from the table
    EXPECT_EQ(modul.ZnajdzAtrybut(31)->OnList, 1);

    const int przed = modul.LiczbaAtrybutow();
    modul.UstawGrupeAtrybutow(true, 3);
    EXPECT_EQ(modul.LiczbaAtrybutow(), przed);
    modul.ZnajdzAtrybut(20)->DoUsuniecia = true;
    modul.UstawGrupeAtrybutow(true, 9); // only removes the marked ones
    EXPECT_EQ(modul.ZnajdzAtrybut(20), nullptr);
    EXPECT_EQ(modul.IndeksOznaczonego(), -1);
}

TEST_F(AtrybutySystemowe, MissingOnesComeBackAtTheEndEditsStay) {
    KWModulItem modul;
    modul.DodajAtrybutySystemowe(false);
    modul.DodajAtrybut(std::make_unique<TOpisAtr>(1001, QStringLiteral("Metal"), 100));
    modul.Atrybuty.Usun(modul.Atrybuty.Indeks(modul.ZnajdzAtrybut(13)));
    modul.ZnajdzAtrybut(1)->Width = 333;
    modul.OstatniNumerAtrybutu = 1500;
    modul.DodajAtrybutySystemowe(false);
    EXPECT_EQ(modul.Atrybut(modul.LiczbaAtrybutow() - 1)->ID, 13);
    EXPECT_EQ(modul.Atrybut(modul.LiczbaAtrybutow() - 2)->ID, 1001);
    EXPECT_EQ(modul.ZnajdzAtrybut(1)->Width, 333);
    EXPECT_EQ(modul.OstatniNumerAtrybutu, 1500);
    EXPECT_EQ(modul.ZnajdzAtrybut(5), nullptr); // groups stay as they were
}

TEST_F(AtrybutySystemowe, TheDatabaseStartsWithAllAndItsGroups) {
    ASSERT_EQ(gBaza->LiczbaModulow(), 1);
    const KWModulItem* wszystkie = gBaza->Modul(0);
    EXPECT_EQ(wszystkie->Code, QStringLiteral("ALL"));
    EXPECT_EQ(wszystkie->Name, QStringLiteral("Wszystkie"));
    EXPECT_EQ(wszystkie->NameSingle, QString());
    EXPECT_FALSE(wszystkie->ZbiorUzytkownika);
    EXPECT_EQ(wszystkie->LiczbaAtrybutow(), 24);
    EXPECT_EQ(wszystkie->OstatniNumerAtrybutu, 1000);
}
