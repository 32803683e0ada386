#include "PomocGedcom.h"

#include <QDir>

namespace {

using KonwersjaGedcomTest = GenealogiaTest;

TEST_F(KonwersjaGedcomTest, IdentyfikatoryIdaZaPlikiem) {
    ASSERT_TRUE(Wczytaj("0 @I1@ INDI\n0 @I2@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
                        "0 TRLR\n"));
    ASSERT_EQ(gBazaKW->Osoby.size(), 2);
    EXPECT_EQ(gBazaKW->Osoby[0].ID, 1);
    EXPECT_EQ(gBazaKW->Osoby[1].ID, 2);
    ASSERT_EQ(gBazaKW->Rodziny.size(), 1);
    EXPECT_EQ(gBazaKW->Rodziny[0].ID, 3);
    EXPECT_EQ(gBazaKW->LicznikId, 3);
    EXPECT_EQ(gBazaKW->Osoby[0].Rodziny, QList<int>{3});
    EXPECT_EQ(gBazaKW->Osoby[1].Rodziny, QList<int>{3});
    EXPECT_EQ(gGedcom->Osoby[1].IdOsoby, 2);
    EXPECT_EQ(gBazaKW->IdOsobyGedcom(QStringLiteral("@I2@")), 2);
    EXPECT_EQ(gBazaKW->IdOsobyGedcom(QStringLiteral("I2")), -1);
    EXPECT_EQ(gBazaKW->ZnajdzOsobe(-1, QString()), nullptr);
    EXPECT_EQ(gBazaKW->ZnajdzOsobe(0, QStringLiteral("I2")), &gBazaKW->Osoby[1]);
    EXPECT_EQ(gBazaKW->ZnajdzOsobe(0, QStringLiteral("@I1@")), &gBazaKW->Osoby[0]);
    // A reordered list is still searched right.
    std::swap(gBazaKW->Osoby[0], gBazaKW->Osoby[1]);
    EXPECT_EQ(gBazaKW->ZnajdzOsobe(1, QString())->IdTekst, QStringLiteral("@I1@"));
    EXPECT_EQ(gBazaKW->ZnajdzOsobe(0, QStringLiteral("I2"))->ID, 2);
}

TEST_F(KonwersjaGedcomTest, ZdjeciaOsobyIDomyslne) {
    QDir(m_katalog.path()).mkpath(QStringLiteral("zdjecia"));
    Zapisz("x", QStringLiteral("zdjecia/jan.jpeg"));
    ASSERT_TRUE(Wczytaj("0 @I1@ INDI\n1 OBJE\n2 FORM text/plain\n2 FILE akt.txt\n1 OBJE\n"
                        "2 FILE zdjecia/jan.jpeg\n0 @I2@ INDI\n1 OBJE\n2 FILE a.jpg\n"
                        "1 PICTURES @P1@, @P2@ @P9@,@P3@,\n2 PRIMARY @P2@\n"
                        "0 @P1@ Picture\n1 PATH p1.jpg\n0 @P2@ Picture\n1 PATH p2.jpg\n"
                        "0 @P3@ Picture\n1 PATH p3.jpg\n0 TRLR\n"));
    ASSERT_EQ(gBazaKW->Osoby.size(), 2);
    const KW_Osoba& jan = gBazaKW->Osoby[0];
    EXPECT_EQ(jan.Zdjecia, (QList<int>{2, 3}));
    EXPECT_EQ(jan.IdZdjecieDomyslne, 3);
    ASSERT_NE(gBazaKW->ZnajdzZdjecie(2), nullptr);
    EXPECT_EQ(gBazaKW->ZnajdzZdjecie(2)->Plik, QStringLiteral("akt.txt"));
    EXPECT_EQ(gBazaKW->ZnajdzZdjecie(3)->Plik, m_katalog.filePath("zdjecia/jan.jpeg"));
    const KW_Osoba& druga = gBazaKW->Osoby[1];
    EXPECT_EQ(druga.ID, 4);
    EXPECT_EQ(druga.Zdjecia, (QList<int>{5, 6, 7, 8}));
    EXPECT_EQ(druga.IdZdjecieDomyslne, 7); // PRIMARY wins over the media link's picture
    EXPECT_EQ(gBazaKW->ZnajdzZdjecie(8)->Plik, QStringLiteral("p3.jpg"));
    EXPECT_EQ(gBazaKW->LicznikId, 8);
}

TEST_F(KonwersjaGedcomTest, ImionaNazwiskoPoSlubieIPlec) {
    ASSERT_TRUE(Wczytaj("0 @I1@ INDI\n1 NAME x /Nowak/\n2 GIVN   Anna   Zofia  Maria  \n"
                        "2 SURN Nowak\n2 _MARNM Kowalska\n1 SEX F\n"
                        "0 @I2@ INDI\n1 SEX M\n0 @I3@ INDI\n1 SEX f\n0 @I4@ INDI\n1 SEX m\n"
                        "0 @I5@ INDI\n1 DEAT\n2 PLAC Kraków\n1 BIRT\n2 DATE BEF 5 MAY 1900\n"
                        "0 INDI\n0 TRLR\n"));
    ASSERT_EQ(gBazaKW->Osoby.size(), 5); // a record without a cross-reference gets no person
    const KW_Osoba& anna = gBazaKW->Osoby[0];
    EXPECT_EQ(anna.Imiona, QStringLiteral("Anna Zofia  Maria"));
    EXPECT_EQ(anna.Nazwisko, QStringLiteral("Kowalska"));
    EXPECT_EQ(anna.Rodowe, QStringLiteral("Nowak"));
    const int plcie[] = {0, 1, 2, 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(gBazaKW->Osoby[i].Plec, plcie[i]) << i;
    const KW_Osoba& piata = gBazaKW->Osoby[4];
    EXPECT_EQ(piata.Zmarla, 1);
    EXPECT_EQ(piata.MiejsceZg, QString::fromUtf8("Kraków"));
    EXPECT_TRUE(piata.DataZg.BrakDaty());
    EXPECT_EQ(piata.DataUr.Rodzaj, '2');
    EXPECT_EQ(piata.DataUr.Tekst(false, true), QString::fromUtf8("przed 05-maj-1900\u00A0r."));
    EXPECT_EQ(gBazaKW->Osoby[1].Zmarla, 0);
}

TEST_F(KonwersjaGedcomTest, RodzinaSlubRozwodIBrakujacyMaz) {
    ASSERT_TRUE(
        Wczytaj("0 @I1@ INDI\n0 @I2@ INDI\n"
                "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 12 MAY 1900\n"
                "2 PLAC Łódź\n1 DIV N\n2 DATE AFT 1910\n2 PLAC Warszawa\n1 OBJE\n2 FILE s.png\n"
                "0 @F2@ FAM\n1 HUSB @BRAK@\n1 WIFE @I2@\n1 CHIL @I1@\n1 CHIL @I9@\n"
                "0 TRLR\n"));
    ASSERT_EQ(gBazaKW->Rodziny.size(), 2);
    const KW_Rodzina& r = gBazaKW->Rodziny[0];
    EXPECT_EQ(r.SK_N, QString::fromUtf8("Ślub"));
    EXPECT_EQ(r.TYPE_F, 1);
    EXPECT_EQ(r.SK_D.Pierwsza.Dzien, 12);
    EXPECT_EQ(r.SK_P, QString::fromUtf8("Łódź"));
    EXPECT_EQ(r.END, 2);
    EXPECT_EQ(r.END_D.Rodzaj, '3');
    EXPECT_EQ(r.END_P, QStringLiteral("Warszawa"));
    EXPECT_EQ(r.Zdjecia, QList<int>{4});
    EXPECT_EQ(r.IdZdjecieDom, 4);
    const KW_Rodzina& bez = gBazaKW->Rodziny[1];
    EXPECT_EQ(bez.ID, 5);
    EXPECT_EQ(bez.Maz, -1);
    EXPECT_EQ(bez.Zona, 2);
    EXPECT_EQ(bez.SK_N, QString());
    EXPECT_EQ(bez.TYPE_F, 0);
    EXPECT_EQ(bez.END, 0);
    EXPECT_EQ(bez.Dzieci, QList<int>{1});
    EXPECT_EQ(gBazaKW->Osoby[0].Rodziny, QList<int>{3});
    EXPECT_EQ(gBazaKW->Osoby[1].Rodziny, (QList<int>{3, 5}));
}

TEST_F(KonwersjaGedcomTest, CykleWRodzinachNieZatrzymujaKonwersji) {
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture("cykle.ged")));
    ASSERT_EQ(gBazaKW->Osoby.size(), 3);
    ASSERT_EQ(gBazaKW->Rodziny.size(), 4);
    EXPECT_EQ(gBazaKW->Rodziny[0].Maz, 1);
    EXPECT_EQ(gBazaKW->Rodziny[0].Dzieci, QList<int>{1});      // own child
    EXPECT_EQ(gBazaKW->Rodziny[1].Dzieci, (QList<int>{3, 3})); // a child listed twice
    EXPECT_EQ(gBazaKW->Rodziny[2].Dzieci, QList<int>{2});      // each other's ancestors
    EXPECT_EQ(gBazaKW->Rodziny[3].Maz, -1);
    EXPECT_EQ(gBazaKW->Rodziny[3].Zona, -1);
    EXPECT_TRUE(gBazaKW->Rodziny[3].Dzieci.isEmpty());
    EXPECT_EQ(gBazaKW->Rodziny[3].ID, 7);
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
}

TEST_F(KonwersjaGedcomTest, KodowaniaDajaTeSameOsoby) {
    for (const char* nazwa : {"utf8_bom_crlf.ged", "utf16le.ged", "utf16be.ged"}) {
        SCOPED_TRACE(nazwa);
        ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture(nazwa)));
        ASSERT_EQ(gBazaKW->Osoby.size(), 3);
        EXPECT_EQ(gBazaKW->Osoby[0].MiejsceUr, QString::fromUtf8("Łódź"));
        EXPECT_EQ(gBazaKW->Osoby[0].DataUr.Pierwsza.Rok, 1849);
        EXPECT_EQ(gBazaKW->Osoby[2].DataUr.Druga.Rok, 1882);
        EXPECT_EQ(gBazaKW->Rodziny[0].SK_D.Druga.Miesiac, 12);
    }
    for (const char* nazwa : {"cp1250.ged", "iso8859_2.ged"}) {
        ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture(nazwa)));
        EXPECT_EQ(gBazaKW->Osoby[0].Imiona, QString::fromUtf8("Zażółć")) << nazwa;
        EXPECT_EQ(gBazaKW->Osoby[0].Nazwisko, QString::fromUtf8("Gęślą")) << nazwa;
    }
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture("ansel.ged")));
    EXPECT_EQ(gBazaKW->Osoby[0].Imiona, QString::fromUtf8("Paweł"));
    EXPECT_EQ(gBazaKW->Osoby[0].Nazwisko, QString::fromUtf8("Kożuch"));
    EXPECT_EQ(gBazaKW->Osoby[0].MiejsceUr, QString::fromUtf8("Łódź"));
}

TEST_F(KonwersjaGedcomTest, AgelongTreeIWyczyszczenieZnacznika) {
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture("agelongtree.ged")));
    EXPECT_TRUE(gGedcom->ZAgelongTree);
    ASSERT_EQ(gBazaKW->Osoby.size(), 3);
    EXPECT_EQ(gBazaKW->Osoby[0].Nazwisko, QStringLiteral("Kowal"));
    EXPECT_EQ(gBazaKW->Osoby[0].Rodowe, QStringLiteral("Lis"));
    // No "/": no surname, but the given names stay.
    EXPECT_EQ(gBazaKW->Osoby[1].Imiona, QStringLiteral("Jan"));
    EXPECT_EQ(gBazaKW->Osoby[1].Nazwisko, QString());
    ASSERT_TRUE(Wczytaj("0 @I1@ INDI\n1 NAME Jan\n2 GIVN Jan\n0 TRLR\n"));
    EXPECT_FALSE(gGedcom->ZAgelongTree);
    EXPECT_EQ(gBazaKW->Osoby[0].Imiona, QStringLiteral("Jan"));
}

TEST_F(KonwersjaGedcomTest, NazwaBezUkosnikowToImiona) {
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture("bez_ukosnikow.ged")));
    ASSERT_EQ(gBazaKW->Osoby.size(), 4);
    const std::pair<const char*, const char*> imionaINazwiska[] = {
        {"Jan Maria Nowak", ""}, {"John", "Smith"}, {"Anna", ""}, {"Ola", "Kowal"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gBazaKW->Osoby[i].Imiona, QLatin1String(imionaINazwiska[i].first));
        EXPECT_EQ(gBazaKW->Osoby[i].Nazwisko, QLatin1String(imionaINazwiska[i].second));
    }
}

// The sample that comes with the Debian package libgedcom-perl (scripts/install-deps).
TEST_F(KonwersjaGedcomTest, PlikRoyal) {
    const QString royal = QStringLiteral("/usr/share/doc/libgedcom-perl/examples/royal.ged");
    ASSERT_TRUE(QFileInfo::exists(royal))
        << "brak pliku " << royal.toStdString() << " (pakiet libgedcom-perl)";
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(royal));
    EXPECT_EQ(gBazaKW->Osoby.size(), 93);
    EXPECT_EQ(gBazaKW->Rodziny.size(), 47);
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
    // Twelve of its persons have a NAME without "/" and no GIVN: every one keeps a name.
    for (const KW_Osoba& osoba : gBazaKW->Osoby)
        EXPECT_FALSE(osoba.Imiona.isEmpty() && osoba.Nazwisko.isEmpty())
            << osoba.IdTekst.toStdString();
    const KW_Osoba* bezUkosnikow = gBazaKW->ZnajdzOsobe(0, QStringLiteral("I82"));
    ASSERT_NE(bezUkosnikow, nullptr);
    EXPECT_EQ(bezUkosnikow->Imiona, QStringLiteral("B1 C1"));
    EXPECT_EQ(bezUkosnikow->Nazwisko, QString());
    const KW_Osoba* lascelles = gBazaKW->ZnajdzOsobe(0, QStringLiteral("I29"));
    ASSERT_NE(lascelles, nullptr);
    EXPECT_EQ(lascelles->Imiona, QStringLiteral("Henry George Charles"));
    EXPECT_EQ(lascelles->Nazwisko, QStringLiteral("Lascelles"));
    EXPECT_EQ(lascelles->Plec, 1);
    EXPECT_EQ(lascelles->Zmarla, 1);
    EXPECT_EQ(lascelles->DataZg.Pierwsza.Rok, 1947);
    // «Tuesday, 9th November 1841» is no GEDCOM date and gives none.
    const KW_Osoba* edward = gBazaKW->ZnajdzOsobe(1, QString());
    ASSERT_NE(edward, nullptr);
    EXPECT_EQ(gGedcom->Osoby.first().DataUr, QStringLiteral("TUESDAY, 9TH NOVEMBER 1841"));
    EXPECT_TRUE(edward->DataUr.BrakDaty());
}

} // namespace
