#include "genealogy/ListaOsob.h"

#include "PomocGedcom.h"

namespace {

using ListaOsobTest = GenealogiaTest;

KW_Osoba Osoba(const QString& nazwisko, const QString& imiona, const QString& rodowe = {}) {
    KW_Osoba o;
    o.Nazwisko = nazwisko;
    o.Imiona = imiona;
    o.Rodowe = rodowe;
    return o;
}

TEST_F(ListaOsobTest, NazwaOsoby) {
    const struct {
        KW_Osoba osoba;
        const char* nazwa;
    } przypadki[] = {
        {Osoba("Nowak", "Anna", "Kowalska"), "Nowak Anna z d. Kowalska"},
        {Osoba("Nowak", "Anna", "nowak "), "Nowak Anna"},
        {Osoba(" Nowak", "Anna", "NOWAK"), "Nowak Anna"},
        {Osoba("", "Anna"), "Anna"},
        {Osoba("", ""), ""},
        {Osoba("Łoś", "Jan", "łoś"), "Łoś Jan z d. łoś"},
        {Osoba("Lis", "", "Kot"), "Lis z d. Kot"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(NazwaOsoby(p.osoba), QString::fromUtf8(p.nazwa)) << p.nazwa;
    EXPECT_EQ(NazwaOsobyBezRodowego(Osoba("Nowak", "Anna", "Kowalska")), u"Nowak Anna");
    EXPECT_EQ(TekstNazwiskaRodowego(Osoba("Nowak", "Anna", "Kowalska")), u"z d. Kowalska");
}

class SortowanieOsobTest : public GenealogiaTest {
protected:
    void Dodaj(const QString& nazwa, const char* dataUr, int zmarla, const char* dataZg,
               const QString& identyfikator, int plec, const QString& miejsce = {}) {
        KW_Osoba o = Osoba(nazwa, "");
        o.ID = static_cast<int>(gBazaKW->Osoby.size()) + 1;
        if (*dataUr)
            o.DataUr.ZZapisu(QString::fromLatin1(dataUr));
        o.Zmarla = zmarla;
        if (*dataZg)
            o.DataZg.ZZapisu(QString::fromLatin1(dataZg));
        o.Identyfikator = identyfikator;
        o.Plec = plec;
        o.MiejsceUr = miejsce;
        o.MiejsceZg = miejsce;
        o.Rodowe = miejsce;
        gBazaKW->DodajOsobe(o);
    }
    QList<int> Kolejnosc() const {
        QList<int> id;
        for (const KW_Osoba& o : gBazaKW->Osoby)
            id << o.ID;
        return id;
    }
    void SetUp() override {
        GenealogiaTest::SetUp();
        Dodaj("Żak", "#110101950", 1, "#101012000", "30", 1, "Łódź"); // 1
        Dodaj("Adamski", "", 0, "", "x", 0, "Lublin");                // 2: living
        Dodaj("adamski", "#NN#", 1, "", "5", 2, "lublin");            // 3: dead, no date
        Dodaj("Łukasz", "#100001900", 1, "#NN#", "-2", 0, "Zamość");  // 4: unknown death
        Dodaj("Lis", "#101011920", 1, "#101011990", "", 1, "Ząbki");  // 5
    }
};

TEST_F(SortowanieOsobTest, KazdyKlucz) {
    const struct {
        int klucz;
        QList<int> rosnaco;
    } przypadki[] = {
        {KolumnaNazwisko, {3, 2, 5, 4, 1}},      // lower case first; Ł after L, Ż last
        {KolumnaDataUr, {2, 3, 4, 5, 1}},        // none, unknown, then by date
        {KolumnaDataZg, {2, 3, 4, 5, 1}},        // living, dead undated, unknown, by date
        {KolumnaIdentyfikator, {4, 2, 5, 3, 1}}, // "x" and "" count as 0, in file order
        {KolumnaPlec, {4, 2, 5, 1, 3}}, // ties keep the previous order          {KolumnaMiejsceUr,
                                        // {3, 2, 1, 4, 5}},
        {KolumnaMiejsceZg, {3, 2, 1, 4, 5}},     {KolumnaRodowe, {3, 2, 1, 4, 5}},
    };
    for (const auto& p : przypadki) {
        gBazaKW->SortujListeOsob(p.klucz, true);
        EXPECT_EQ(Kolejnosc(), p.rosnaco) << p.klucz;
        EXPECT_EQ(KluczSortowaniaOsob, p.klucz);
        EXPECT_TRUE(RosnacoSortowanieOsob);
        for (qsizetype i = 0; i + 1 < gBazaKW->Osoby.size(); ++i)
            EXPECT_FALSE(PorownajOsoby(gBazaKW->Osoby[i + 1], gBazaKW->Osoby[i])) << p.klucz;
    }
}

TEST_F(SortowanieOsobTest, OdwrocenieKierunku) {
    gBazaKW->SortujListeOsob(KolumnaDataUr, true);
    const QList<int> rosnaco = Kolejnosc();
    gBazaKW->SortujListeOsob(KolumnaDataUr, false);
    EXPECT_FALSE(RosnacoSortowanieOsob);
    EXPECT_EQ(Kolejnosc(), QList<int>(rosnaco.rbegin(), rosnaco.rend()));
    EXPECT_TRUE(PorownajOsoby(gBazaKW->Osoby[0], gBazaKW->Osoby[1]));
}

TEST_F(SortowanieOsobTest, RowneZostajaWKolejnosciPliku) {
    for (KW_Osoba& o : gBazaKW->Osoby)
        o.Identyfikator.clear();
    gBazaKW->SortujListeOsob(KolumnaIdentyfikator, false);
    EXPECT_EQ(Kolejnosc(), QList<int>({1, 2, 3, 4, 5}));
}

} // namespace

namespace {

TEST(KliknijNaglowekOsob, StrzalkiIKierunek) {
    const QList<int> tagi = {1, 1, 2, 20, 6, 5, 3, 10, 4, 11, 0};
    QList<int> obrazy(11, -1);
    bool rosnaco = false;
    // "Data zg." twice: ascending, then descending.
    EXPECT_EQ(KliknijNaglowekOsob(tagi, obrazy, rosnaco, 8), 4);
    EXPECT_TRUE(rosnaco);
    EXPECT_EQ(obrazy[8], ObrazRosnaco);
    EXPECT_EQ(KliknijNaglowekOsob(tagi, obrazy, rosnaco, 8), 4);
    EXPECT_FALSE(rosnaco);
    EXPECT_EQ(obrazy[8], ObrazMalejaco);
    // Another column starts ascending.
    EXPECT_EQ(KliknijNaglowekOsob(tagi, obrazy, rosnaco, 2), 2);
    EXPECT_TRUE(rosnaco);
    EXPECT_EQ(obrazy, QList<int>({-1, -1, 13, -1, -1, -1, -1, -1, -1, -1, -1}));
    // "Plik" and "LP" do not sort but clear the arrows.
    EXPECT_EQ(KliknijNaglowekOsob(tagi, obrazy, rosnaco, 10), -1);
    EXPECT_EQ(obrazy, QList<int>(11, -1));
    obrazy[2] = ObrazRosnaco;
    EXPECT_EQ(KliknijNaglowekOsob(tagi, obrazy, rosnaco, 1), -1);
    EXPECT_EQ(obrazy, QList<int>(11, -1));
}

} // namespace
