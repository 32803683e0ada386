/*
 * Checks what parsing a GEDCOM text leaves in the global gGedcom: persons, families, notes,
 * citations, sources and pictures. Most tests hand an inline text to Analizuj, while the rest load
 * a fixture file through gBazaKW->WczytajBazeZGedcom, which also fills the database in gBazaKW. A
 * further parse replaces the records of the one before it, so expectations have to follow their
 * own parse. Messages for the user gather in m_interakcja->komunikaty across loads until a test
 * clears them.
 */
#include "PomocGedcom.h"

namespace {

using GedcomParseryTest = GenealogiaTest;

TEST_F(GedcomParseryTest, TypNazwyDecydujeCoCzytaNAME) {
    // Three names compete. The married one leaves no trace, not even its GIVN; the one typed Birth
    // gives Nazwa and Nazwisko; the one typed MAIDEN gives NazwiskoRodowe from its SURN, Panna,
    // not from the text between the slashes. With the types written as Birth and MAIDEN, a
    // comparison that expects one fixed case would miss one of them.
    Analizuj("0 @I1@ INDI\n1 NAME Anna /Zamężna/\n2 TYPE married\n2 GIVN Ania\n2 SURN Zamężna\n"
             "2 _MARNM Zamężna\n1 NAME Anna /Lis/\n2 TYPE Birth\n2 SURN Lis\n"
             "1 NAME Anna /Panieńska/\n2 TYPE MAIDEN\n2 SURN Panna\n0 TRLR\n");
    ASSERT_EQ(gGedcom->Osoby.size(), 1);
    const Osoba& o = gGedcom->Osoby.first();
    EXPECT_EQ(o.Nazwa, QStringLiteral("Anna /Lis/"));
    EXPECT_EQ(o.Nazwisko, QStringLiteral("Lis"));
    EXPECT_EQ(o.Imiona, QString()); // GIVN counted only under a birth name
    EXPECT_EQ(o.NazwiskoRodowe, QStringLiteral("Panna"));
    // The _MARNM line stands under the name typed married, so it is passed over with the rest of
    // that name.
    EXPECT_FALSE(o.MaNazwiskoPoSlubie);
}

TEST_F(GedcomParseryTest, NotatkiZRekordowISwoje) {
    // CONC adds straight to the text and CONT begins a new line with CR LF, so "Raz", " dwa" and
    // "Trzy" become "Razdwa", CR LF, "Trzy". The CONC at level 2 lies too deep to belong to the
    // note record.
    Analizuj("0 @N1@ NOTE\n1 CONC Raz\n1 CONC  dwa\n1 CONT Trzy\n2 CONC pominięte\n"
             "0 @N2@ NOTE z tekstem\n1 CONC x\n"
             "0 @I1@ INDI\n1 NOTE @N1@\n1 NOTE @N2@\n1 NOTE\n2 CONC własna\n2 CONT druga\n"
             "1 NOTE @N9@\n0 TRLR\n");
    // The note @N2@ has its text on the record line itself and gives no entry, so the person's
    // reference to it adds nothing, just like the one to the unknown @N9@.
    ASSERT_EQ(gGedcom->Notatki.size(), 1);
    EXPECT_EQ(gGedcom->Notatki.first().Tekst, QStringLiteral("Razdwa\r\nTrzy"));
    ASSERT_EQ(gGedcom->Osoby.size(), 1);
    EXPECT_EQ(gGedcom->Osoby.first().Notatki, QStringLiteral("Razdwa\r\nTrzy\r\nwłasna\r\ndruga"));
}

TEST_F(GedcomParseryTest, OdwolaniaMajaKontekstZdarzenia) {
    Analizuj("0 @I1@ INDI\n1 BIRT\n2 SOUR @S1@\n3 PAGE 12\n3 QUAY 3\n3 DATA\n4 DATE 1 JAN 1900\n"
             "4 TEXT Wpis\n5 CONC  dalszy\n5 CONT Nowa\n1 OCCU kowal\n2 SOUR @S2@\n3 QUAY dużo\n"
             "1 SOUR @S3@\n2 EVEN BIRT\n1 SOUR @S4@\n2 CONC bez\n2 CONT TEXT\n0 TRLR\n");
    ASSERT_EQ(gGedcom->Osoby.size(), 1);
    const auto& o = gGedcom->Osoby.first().Odwolania;
    ASSERT_EQ(o.size(), 4);
    EXPECT_EQ(o[0].Zrodlo, QStringLiteral("@S1@"));
    // The context comes from the tag the citation stands under: BIRT gives this phrase, while OCCU
    // below gives an empty text.
    EXPECT_EQ(o[0].Zdarzenie, QStringLiteral("dot. urodzenia"));
    EXPECT_EQ(o[0].Strona, QStringLiteral("12"));
    EXPECT_EQ(o[0].Jakosc, 3);
    EXPECT_EQ(o[0].Data, QStringLiteral("01-01-1900"));
    EXPECT_EQ(o[0].Tekst, QStringLiteral("Wpisdalszy\r\nNowa"));
    EXPECT_EQ(o[1].Zdarzenie, QString());
    // A QUAY that is not a number counts as 0 and does not stop the parse.
    EXPECT_EQ(o[1].Jakosc, 0);
    // For a citation directly under the person, the value of EVEN is taken as written and not
    // turned into a phrase.
    EXPECT_EQ(o[2].Zdarzenie, QStringLiteral("BIRT"));
    EXPECT_EQ(o[3].Zdarzenie, QString());
    // TEXT is here the value of a CONT line, so it has to end up in the text and not be taken for
    // a tag.
    EXPECT_EQ(o[3].Tekst, QStringLiteral("bez\r\nTEXT"));
}

TEST_F(GedcomParseryTest, ZdarzeniaZTabeli) {
    // Five entries at level 1 give four events: ADOP and ADOPT together yield one "Adopcja" and
    // the adoptive family @F7@. An EVEN is labelled by its TYPE, or by a default label when it has
    // none.
    Analizuj("0 @I1@ INDI\n1 EVEN\n2 TYPE Przeprowadzka\n2 DATE 1 JAN 1900\n1 EVEN\n2 PLAC Łódź\n"
             "1 ADOP\n1 ADOPT\n2 FAMC @F7@\n1 GRAD\n2 NOTE szkoła\n0 TRLR\n");
    ASSERT_EQ(gGedcom->Osoby.size(), 1);
    const Osoba& o = gGedcom->Osoby.first();
    ASSERT_EQ(o.Zdarzenia.size(), 4);
    EXPECT_EQ(o.Zdarzenia[0].Etykieta, QStringLiteral("Przeprowadzka"));
    EXPECT_EQ(o.Zdarzenia[0].Data, QStringLiteral("1 JAN 1900")); // events keep the date as written
    EXPECT_EQ(o.Zdarzenia[1].Etykieta, QStringLiteral("Zadarzenie"));
    EXPECT_EQ(o.Zdarzenia[1].Miejsce, QString::fromUtf8("Łódź"));
    EXPECT_EQ(o.Zdarzenia[2].Etykieta, QStringLiteral("Adopcja"));
    EXPECT_EQ(o.Zdarzenia[3].Etykieta, QString::fromUtf8("Ukończenie szkoły"));
    EXPECT_EQ(o.Zdarzenia[3].Notatka, QString::fromUtf8("szkoła"));
    EXPECT_EQ(o.RodzinaAdopcyjna, QStringLiteral("@F7@"));
}

// A date under a citation below the birth is the citation's, not the birth's.
TEST_F(GedcomParseryTest, DataUrodzeniaNieZOdwolania) {
    // The citation's date comes before the birth's own, so a search that took the first DATE below
    // BIRT would give 1850.
    Analizuj("0 @I1@ INDI\n1 BIRT\n2 SOUR @S1@\n3 DATE 1850\n2 DATE 1849\n1 DEAT\n2 SOUR @S1@\n"
             "3 DATE 1920\n1 SEX M\n0 TRLR\n");
    ASSERT_EQ(gGedcom->Osoby.size(), 1);
    EXPECT_EQ(gGedcom->Osoby.first().DataUr, QStringLiteral("1849"));
    // With nothing shallower, a deeper line still serves.
    EXPECT_EQ(gGedcom->Osoby.first().DataZg, QStringLiteral("1920"));
}

TEST_F(GedcomParseryTest, ChrzestAdresIInneDane) {
    // A later block of the same kind replaces the earlier one as a whole and is not merged with
    // it. BAPM without a date clears the date and godfather read from CHR, and the second ADDR,
    // which has only a PLAC, clears the street of the first.
    Analizuj(
        "0 @I1@ INDI\n1 CHR\n2 DATE 2 FEB 1900\n2 PLAC Kraków\n2 GODFATHER Jan\n"
        "2 GODMOTHER Anna\n1 BAPM\n2 GODMOTHER Ewa\n1 ADDR Długa 1\n2 ADR1 Krótka 2\n"
        "2 POST 00-001\n2 CTRY Polska\n1 ADDR\n2 PLAC Gdańsk\n1 NICK Jasio\n1 RELI rzym.-kat.\n"
        "1 NATI polska\n0 TRLR\n");
    const Osoba& o = gGedcom->Osoby.first();
    EXPECT_EQ(o.DataChrztu, QString());
    EXPECT_EQ(o.RodzicieChrzestni, QStringLiteral("Ewa"));
    EXPECT_EQ(o.Adres_.Ulica, QString());
    EXPECT_EQ(o.Adres_.Miasto, QString::fromUtf8("Gdańsk"));
    EXPECT_EQ(o.Przydomek, QStringLiteral("Jasio"));
    // This parse fills Osoby anew, so o must not be read after it.
    Analizuj("0 @I1@ INDI\n1 CHR\n2 DATE 2 FEB 1900\n2 GODFATHER Jan\n2 GODMOTHER Anna\n"
             "1 ADDR\n2 ADDR Długa 1\n2 ADR1 Krótka 2\n2 CITY Łódź\n0 TRLR\n");
    const Osoba& p = gGedcom->Osoby.first();
    EXPECT_EQ(p.DataChrztu, QStringLiteral("02-02-1900"));
    EXPECT_EQ(p.RodzicieChrzestni, QStringLiteral("Jan; Anna"));
    EXPECT_EQ(p.Adres_.Ulica, QString::fromUtf8("Krótka 2"));
    EXPECT_EQ(p.Adres_.Miasto, QString::fromUtf8("Łódź"));
}

TEST_F(GedcomParseryTest, RodzinaZAnulowaniemIRozwodemBierzePozniejszy) {
    // ANUL comes after DIV both in the file and by date, and it supplies the whole end of the
    // marriage. Its missing PLAC leaves MiejsceKonca empty where Warszawa from the divorce would
    // otherwise show.
    Analizuj("0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n1 ENGA\n"
             "2 DATE 1899\n1 MARR\n2 DATE 12 MAY 1900\n2 PLAC Łódź\n2 SOUR @S1@\n1 DIV\n"
             "2 DATE 1910\n2 PLAC Warszawa\n1 ANUL\n2 DATE 1911\n2 NOTE unieważnione\n0 TRLR\n");
    ASSERT_EQ(gGedcom->Rodziny.size(), 1);
    const Fam& f = gGedcom->Rodziny.first();
    EXPECT_EQ(f.IdTekst, QStringLiteral("@F1@"));
    EXPECT_EQ(f.Dzieci, (QStringList{"@I3@", "@I4@"}));
    EXPECT_EQ(f.Slub, 1);
    EXPECT_EQ(f.Zareczyny, 1);
    EXPECT_EQ(f.DataSlubu, QStringLiteral("12-05-1900"));
    EXPECT_EQ(f.Koniec, 1);
    EXPECT_EQ(f.DataKonca, QStringLiteral("1911"));
    EXPECT_EQ(f.MiejsceKonca, QString());
    EXPECT_EQ(f.NotatkaKonca, QString::fromUtf8("unieważnione"));
    ASSERT_EQ(f.Odwolania.size(), 1);
    EXPECT_EQ(f.Odwolania.first().Zdarzenie, QString::fromUtf8("dot. małżeństwa"));
    EXPECT_EQ(f.PierwszaLinia, 1);
    EXPECT_EQ(f.OstatniaLinia, 16);
}

TEST_F(GedcomParseryTest, ZrodlaIZdjecia) {
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture("utf8_bom_crlf.ged")));
    ASSERT_EQ(gGedcom->Zrodla.size(), 1);
    const SOURCE& s = gGedcom->Zrodla.first();
    EXPECT_EQ(s.Tytul, QString::fromUtf8("Księga metrykalna"));
    EXPECT_EQ(s.Tekst, QString::fromUtf8("Początektekstu\r\nDruga linia"));
    EXPECT_EQ(s.Sygnatura, QStringLiteral("123/45"));
    EXPECT_EQ(s.Nosnik, QStringLiteral("book"));
    ASSERT_EQ(gGedcom->Zdjecia.size(), 3);
    EXPECT_EQ(gGedcom->Zdjecia[1].Opis, QStringLiteral("Drugie"));
    // The lookup returns a pointer into Zdjecia itself, and it tells upper from lower case in the
    // identifier.
    EXPECT_EQ(gGedcom->ZnajdzZdjecie(QStringLiteral("@P2@")), &gGedcom->Zdjecia[1]);
    EXPECT_EQ(gGedcom->ZnajdzZdjecie(QStringLiteral("@p2@")), nullptr);
}

TEST_F(GedcomParseryTest, RekordBezTRLRDajeKomunikatIJestPominiety) {
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture("bez_trlr.ged")));
    EXPECT_EQ(gGedcom->Osoby.size(), 1);
    // The last person is not closed by a further level 0 line, so it is dropped and the message
    // names it. The person before it stays.
    EXPECT_EQ(m_interakcja->komunikaty, QStringList{"Error GEDCOM! Ewa /Druga/ line: 4"});
    m_interakcja->komunikaty.clear();
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture("bez_trlr_rodzina.ged")));
    EXPECT_EQ(gGedcom->Rodziny.size(), 0);
    // A family has no name to show, which is why two blanks stand before "line".
    EXPECT_EQ(m_interakcja->komunikaty, QStringList{"Error GEDCOM!  line: 4"});
    m_interakcja->komunikaty.clear();
    // A note or picture record cut off at the end is kept as far as it goes.
    Analizuj("0 @I1@ INDI\n0 @N1@ NOTE\n1 CONC koniec");
    EXPECT_EQ(gGedcom->Notatki.size(), 1);
    // The note's level 0 line closes the person, so it counts as complete and gives no message.
    EXPECT_EQ(gGedcom->Osoby.size(), 1);
    Analizuj("0 @P1@ Picture\n1 PATH a.jpg");
    EXPECT_EQ(gGedcom->Zdjecia.size(), 1);
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
}

TEST_F(GedcomParseryTest, PostepPrzebieguOsob) {
    QList<int> pozycje;
    // The function holds pozycje by reference, so it must not be called once this test has ended.
    gGedcom->FunkcjaPostepu = [&](int etap, int pozycja, int calosc) {
        EXPECT_EQ(calosc, 10);
        if (etap == 1)
            pozycje << pozycja;
    };
    Analizuj("0 HEAD\n0 @I1@ INDI\n1 NAME A /B/\n1 SEX M\n1 BIRT\n0 @F1@ FAM\n1 HUSB @I1@\n"
             "0 @S1@ SOUR\n1 TITL T\n0 TRLR\n");
    EXPECT_EQ(pozycje, (QList<int>{0, 1, 2, 6, 7, 8, 9, 10, 10}));
    EXPECT_EQ(gGedcom->Etap, 3);
    EXPECT_EQ(gGedcom->Pozycja, 10);
    EXPECT_EQ(gGedcom->Osoby.first().PierwszaLinia, 2);
    EXPECT_EQ(gGedcom->Osoby.first().OstatniaLinia, 4);
}

// With LF line ends a wrapped line joins the one before; with CR it is a line of its own, which
// after a NOTE becomes its continuation. Values are trimmed, so the blank of a CONC is lost.
TEST_F(GedcomParseryTest, ZawinieteLinieZLFICR) {
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture("lf.ged")));
    ASSERT_GE(gGedcom->Linie.size(), 5);
    EXPECT_EQ(gGedcom->Linie[4].Wartosc, QString::fromUtf8("Pierwszaciąg dalszy notatki"));
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture("cr.ged")));
    ASSERT_GE(gGedcom->Linie.size(), 6);
    EXPECT_EQ(gGedcom->Linie[4].Wartosc, QStringLiteral("Pierwsza"));
    // The wrapped text has no level of its own and is placed one below the NOTE.
    EXPECT_TRUE(gGedcom->Linie[5].NaPoziomie(2));
    EXPECT_EQ(gGedcom->Linie[5].Znacznik, QStringLiteral("CONC"));
    // An inline note text is looked up as a note record's cross-reference and so gives nothing.
    EXPECT_EQ(gGedcom->Osoby.first().Notatki, QString());
    EXPECT_EQ(gBazaKW->Osoby.first().DataUr.Pierwsza.Dzien, 3);
}

TEST_F(GedcomParseryTest, WrogiePlikiNieSzkodza) {
    for (const char* nazwa : {"pusty.ged", "obciety.ged", "gleboki.ged", "wielkie_poziomy.ged",
                              "zly_utf8.ged", "zle_daty.ged", "mieszane_konce.ged"}) {
        SCOPED_TRACE(nazwa);
        EXPECT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture(nazwa)));
    }
    // The messages of all seven loads are compared at once, so this also shows that the other
    // files gave none.
    EXPECT_EQ(m_interakcja->komunikaty, QStringList{"Error GEDCOM! Jan /Ur line: 2"});
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture("wielkie_poziomy.ged")));
    ASSERT_EQ(gBazaKW->Osoby.size(), 1);
    EXPECT_EQ(gBazaKW->Osoby.first().Plec, 2); // "+1" and "01" are no level 1
    EXPECT_EQ(gBazaKW->Osoby.first().DataUr.Pierwsza.Rok, 1900);
    ASSERT_TRUE(gBazaKW->WczytajBazeZGedcom(Fixture("mieszane_konce.ged")));
    EXPECT_EQ(gBazaKW->Osoby.first().Plec, 1);
    EXPECT_EQ(gBazaKW->Osoby.first().DataUr.Pierwsza.Rok, 1900);
}

} // namespace
