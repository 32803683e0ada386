#include "genealogy/FiltrOsob.h"

#include "PomocGedcom.h"

namespace {

TEST(SlowaSzukania, DzieleniePrzyKazdymOdstepie) {
    const struct {
        const char* tekst;
        QStringList slowa;
    } przypadki[] = {
        {"", {}},
        {"kow", {"kow"}},
        {"kow 19", {"kow", "19"}},
        {"kow ", {"kow", ""}},
        {"a  b", {"a", "", "b"}},
        {" a", {"", "a"}},
        {"\"jan kowal\" 19", {"jan kowal", "19"}},
        {"\"a\"\"b\"", {"a\"b"}},
        {"\"ab\"cd e", {"ab", "e"}},
        {"a\tb", {"a\tb"}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SlowaSzukania(QString::fromUtf8(p.tekst)), p.slowa) << p.tekst;
}

class FiltrOsobTest : public GenealogiaTest {
protected:
    void Dodaj(int id, const QString& nazwisko, const QString& imiona, const char* dataUr,
               int zmarla, const char* dataZg, int plec, int zdjecie = -1,
               const QString& idTekst = {}) {
        KW_Osoba o;
        o.ID = id;
        o.Nazwisko = nazwisko;
        o.Imiona = imiona;
        if (*dataUr)
            o.DataUr.ZZapisu(QString::fromLatin1(dataUr));
        o.Zmarla = zmarla;
        if (*dataZg)
            o.DataZg.ZZapisu(QString::fromLatin1(dataZg));
        o.Plec = plec;
        o.IdZdjecieDomyslne = zdjecie;
        o.IdTekst = idTekst;
        gBazaKW->DodajOsobe(o);
    }
    QList<int> Filtruj(const KryteriaOsob& k) {
        QList<QStringList> teksty;
        for (const KW_Osoba& o : gBazaKW->Osoby)
            teksty << TekstyWyszukiwania(o);
        QList<int> id;
        for (qsizetype i : FiltrujOsoby(*gBazaKW, teksty, k))
            id << gBazaKW->Osoby[i].ID;
        return id;
    }
    QList<int> Szukaj(const char* tekst) {
        KryteriaOsob k;
        k.Szukaj = QString::fromUtf8(tekst);
        return Filtruj(k);
    }
    void SetUp() override {
        GenealogiaTest::SetUp();
        Dodaj(1, "Kowalski", "Jan", "#112031901", 1, "#105111975", 1, 10);
        Dodaj(2, "Nowak", "Anna", "#100001880", 0, "", 0);
        Dodaj(3, "Kowalska", "Ewa", "#100001850", 1, "#100001919", 0);
        Dodaj(119, "Lis", "Kowal", "", 0, "", 2);
        Dodaj(5, "Żółkiewski", "Stanisław", "", 1, "", 1, -1, "@I19@");
    }
};

TEST_F(FiltrOsobTest, SlowaISymbole) {
    const struct {
        const char* szukaj;
        QList<int> id;
    } przypadki[] = {
        {"", {1, 2, 3, 119, 5}}, {"kow 19", {1, 3, 119}}, // 3: died 1919; 119: the identifier
        {"kow", {1, 3, 119}},    {"kow ", {1, 3, 119}},   // the empty word matches everyone
        {"KOWALSK?", {1, 3}},    {"k*ski", {1, 5}},       // Żółkiewski too
        {"1901", {1}},           {"12", {}},              // day and month are not searched
        {"żółk", {5}},           {"@i19@", {5}},          // the text identifier as stored
        {"nowak anna", {2}},     {"nowak x", {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Szukaj(p.szukaj), p.id) << p.szukaj;
}

TEST_F(FiltrOsobTest, PolaWyboru) {
    KryteriaOsob k;
    k.Kobiety = k.Mezczyzni = k.Zyjace = k.Zmarle = false;
    EXPECT_EQ(Filtruj(k), QList<int>{}); // only sex 2 with Zmarla neither 0 nor 1 would pass
    gBazaKW->Osoby[3].Zmarla = 2;
    EXPECT_EQ(Filtruj(k), QList<int>{119});
    k = {};
    k.Mezczyzni = false;
    EXPECT_EQ(Filtruj(k), QList<int>({2, 3, 119}));
    k = {};
    k.Zmarle = false;
    EXPECT_EQ(Filtruj(k), QList<int>({2, 119}));
    k = {};
    k.ZdjecieDomyslne = true;
    EXPECT_EQ(Filtruj(k), QList<int>{1});
}

TEST_F(FiltrOsobTest, Limit200) {
    ResetujGenealogie();
    for (int i = 1; i <= 500; ++i)
        Dodaj(i, "Kowal", "", "", 0, "", 0);
    KryteriaOsob k;
    k.Szukaj = "kow";
    EXPECT_EQ(Filtruj(k).size(), 200);
    k.Tylko200 = false;
    EXPECT_EQ(Filtruj(k).size(), 500);
}

TEST_F(FiltrOsobTest, Identyfikator) {
    EXPECT_EQ(IdentyfikatorOsoby(gBazaKW->Osoby[0]), u"1");
    EXPECT_EQ(IdentyfikatorOsoby(gBazaKW->Osoby[4]), u"@I19@");
}

} // namespace
