#include "PomocGedcom.h"
#include "genealogy/TekstyGenealogii.h"

namespace {

using ModeleTest = GenealogiaTest;

TEST_F(ModeleTest, NowaBazaGenealogiczna) {
    const KW_Baza baza;
    EXPECT_EQ(baza.LiczbaOsob(), 0);
    EXPECT_EQ(baza.LiczbaZdjec(), 0);
    EXPECT_FALSE(baza.CzytajImieDrugie || baza.CzytajMiejsca || baza.CzytajKartyG);
    EXPECT_TRUE(baza.PobieranieDozwolone);
    EXPECT_FALSE(baza.PobieranieZgoda);
    ASSERT_EQ(baza.NazwyAtrybutow.size(), 34);
    EXPECT_EQ(baza.NazwyAtrybutow.first(), QStringLiteral("Email"));
    EXPECT_EQ(baza.NazwyAtrybutow.last(), QStringLiteral("AtrName4"));
}

TEST_F(ModeleTest, AtrybutyOsoby) {
    struct Wiersz {
        const char* nazwa;
        const char* wartosc;
        bool nazwany;
        bool zapisany;
    };
    const Wiersz wiersze[] = {
        {"Dataimienin", " - ", true, false}, {"Email", "", true, false},
        {"Email", "-", true, true},          {"Dataimienin", "12-05", true, true},
        {"CM_N1", "", false, false},         {"CM_N1", "x", false, true},
        {"Dataimienin", " - ", false, true},
    };
    for (const Wiersz& w : wiersze) {
        KW_Osoba o;
        if (w.nazwany)
            o.DodajAtrybutNazwany(QString::fromUtf8(w.nazwa), QString::fromUtf8(w.wartosc));
        else
            o.DodajAtrybut(QString::fromUtf8(w.nazwa), QString::fromUtf8(w.wartosc));
        EXPECT_EQ((w.nazwany ? o.Atrybuty : o.AtrybutyWlasne).size(), w.zapisany ? 1 : 0)
            << w.nazwa << " [" << w.wartosc << "]";
    }
}

TEST_F(ModeleTest, ZdjeciaMiejscaIKartyBazy) {
    KW_Baza baza;
    baza.DodajZdjecie(5, QStringLiteral("a.jpg"));
    baza.DodajZdjecie(5, QStringLiteral("b.jpg"));
    baza.DodajZdjecie(-1, QStringLiteral("c.jpg"));
    EXPECT_EQ(baza.ZnajdzZdjecie(-1), nullptr);
    EXPECT_EQ(baza.ZnajdzZdjecie(5)->Plik, QStringLiteral("a.jpg"));
    EXPECT_EQ(baza.ZnajdzZdjecie(6), nullptr);
    baza.DodajMiejsce(QString::fromUtf8("Łódź"), QStringLiteral("L1"));
    EXPECT_EQ(baza.NazwaMiejsca(QStringLiteral("L1")), QStringLiteral("L1"));
    baza.CzytajMiejsca = true;
    EXPECT_EQ(baza.NazwaMiejsca(QStringLiteral("L1")), QString::fromUtf8("Łódź"));
    EXPECT_EQ(baza.NazwaMiejsca(QStringLiteral("l1")), QStringLiteral("l1"));
    baza.DodajKarteG(QStringLiteral("1,2"), QStringLiteral("C"), QStringLiteral("A"),
                     QStringLiteral("K"));
    baza.DodajKarteG(QString(), QString(), QString(), QString());
    EXPECT_EQ(baza.KartyG[0].Dotyczy, QStringLiteral(",1,2,"));
    EXPECT_EQ(baza.KartyG[1].Dotyczy, QString());
    baza.LicznikId = 7;
    baza.Plik = QStringLiteral("x.xml");
    baza.WyczyscBaze();
    EXPECT_EQ(baza.LiczbaZdjec(), 0);
    EXPECT_TRUE(baza.Miejsca.isEmpty() && baza.KartyG.isEmpty());
    EXPECT_EQ(baza.LicznikId, 7);
    EXPECT_EQ(baza.Plik, QStringLiteral("x.xml"));
}

TEST_F(ModeleTest, RekordyGedcomKopiaIWyczyszczenie) {
    Osoba o;
    o.IdOsoby = 12;
    o.RodzinaAdopcyjna = QStringLiteral("@F1@");
    o.Notatki = QStringLiteral("n");
    o.Zmarla = true;
    o.Media.append(Multimedia{});
    o.PierwszaLinia = 3;
    const Osoba kopia(o);
    EXPECT_EQ(kopia.IdOsoby, -1);
    EXPECT_EQ(kopia.RodzinaAdopcyjna, QStringLiteral("@F1@"));
    EXPECT_EQ(kopia.Media.size(), 1);
    EXPECT_EQ(kopia.PierwszaLinia, 3);
    o.Wyczysc();
    EXPECT_EQ(o.IdOsoby, -1);
    EXPECT_TRUE(o.RodzinaAdopcyjna.isEmpty() && o.Notatki.isEmpty() && o.Media.isEmpty());
    EXPECT_FALSE(o.Zmarla);
    EXPECT_EQ(o.PierwszaLinia, -1);
    Fam f;
    f.Slub = 1;
    f.Dzieci << QStringLiteral("@I1@");
    f.OstatniaLinia = 4;
    f.Wyczysc();
    EXPECT_EQ(f.Slub, 0);
    EXPECT_TRUE(f.Dzieci.isEmpty());
    EXPECT_EQ(f.OstatniaLinia, -1);
}

TEST_F(ModeleTest, CzytnikGedcom) {
    Gedcom g;
    ASSERT_EQ(g.Zdarzenia.size(), 19);
    EXPECT_EQ(g.NazwaZdarzenia(QStringLiteral("MARL")), QStringLiteral("MARR LICENSE"));
    EXPECT_TRUE(g.CzyZdarzenie(QStringLiteral("EVEN")));
    EXPECT_FALSE(g.CzyZdarzenie(QStringLiteral("even")));
    EXPECT_EQ(g.NazwaZdarzenia(QStringLiteral("BIRT")), QString());
    // Every event tag is one, whatever its first letter; tags that share only the first letter
    // of one, or are empty, are not; a tag added later is, even with a letter no other has.
    for (const gedcom_event& z : g.Zdarzenia)
        EXPECT_TRUE(g.CzyZdarzenie(z.Znacznik)) << z.Znacznik.toStdString();
    for (const char* tag : {"SEX", "DEAT", "NAME", "MARR", "ADO", "ADOPT", "", "Ą", "@I1@"})
        EXPECT_FALSE(g.CzyZdarzenie(QString::fromUtf8(tag))) << tag;
    g.DodajZdarzenie(QStringLiteral("ŻAK"), QStringLiteral("Żak"));
    EXPECT_TRUE(g.CzyZdarzenie(QStringLiteral("ŻAK")));
    EXPECT_FALSE(g.CzyZdarzenie(QStringLiteral("ZAK")));
    EXPECT_EQ(g.KontekstAdopcji, QStringLiteral("dot. adopcji"));
    EXPECT_FALSE(g.FunkcjaPostepu);
    EXPECT_EQ(g.TekstNotatkiId(QStringLiteral("@N1@")), QString());
}

TEST_F(ModeleTest, PierwszyRekordOTymSamymOdsylaczuWygrywa) {
    Analizuj("0 @N1@ NOTE\n1 CONC pierwsza\n0 @N1@ NOTE\n1 CONC druga\n"
             "0 @P1@ Picture\n1 PATH a.jpg\n0 @P1@ Picture\n1 PATH b.jpg\n0 TRLR\n");
    EXPECT_EQ(gGedcom->TekstNotatkiId(QStringLiteral("@N1@")), QStringLiteral("pierwsza"));
    EXPECT_EQ(gGedcom->ZnajdzZdjecie(QStringLiteral("@P1@"))->Sciezka, QStringLiteral("a.jpg"));
    gGedcom->Wyczysc();
    EXPECT_EQ(gGedcom->ZnajdzZdjecie(QStringLiteral("@P1@")), nullptr);
}

TEST_F(ModeleTest, PomocniczeTeksty) {
    EXPECT_EQ(Przytnij(QStringLiteral("\x01 a b\t\r")), QStringLiteral("a b"));
    EXPECT_EQ(Przytnij(QString::fromUtf8("\u00A0a\u00A0")), QString::fromUtf8("\u00A0a\u00A0"));
    EXPECT_EQ(Podtekst(QStringLiteral("abc"), 1, -2), QString());
    EXPECT_EQ(Podtekst(QStringLiteral("abc"), 5, 2), QString());
    int n = 0;
    for (const char* dobra : {"0", "-5", "+7", "2147483647", "-2147483648"})
        EXPECT_TRUE(CzytajLiczbe(QString::fromUtf8(dobra), n)) << dobra;
    for (const char* zla : {"", "-", "1a", " 1", "2147483648", "-2147483649", "0x10", "1.0"})
        EXPECT_FALSE(CzytajLiczbe(QString::fromUtf8(zla), n)) << zla;
    EXPECT_EQ(RozdzielListe(QStringLiteral("@P1@, @P2@ \"@P 3@\",,x,")),
              (QStringList{"@P1@", "@P2@", "@P 3@", "", "x", ""}));
    EXPECT_EQ(RozdzielListe(QString()), QStringList());
}

} // namespace
