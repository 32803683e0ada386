/*
 * Checks how an XML family database is read into the global gBazaKW: persons, families, pictures
 * and places, down to what a failed load leaves behind. A test takes a fixture or writes its own
 * file with Zapisz, loads it through Wczytaj and looks at the records through baza(). The reading
 * options have to be set before the load. ResetujGenealogie comes between loads that need a clean
 * start, since asking again for a file already loaded reads nothing. The large tests turn the
 * whole database into text with ZrzutBazy and compare loads made with different numbers of
 * threads.
 */
#include "PomocGedcom.h"
#include "model/Multimedia.h"
#include "platform/DokumentXML.h"
#include "platform/Rownolegle.h"

namespace {

// A person's pairs as "name=value", in their order.
QStringList Pary(const QList<KW_PersonAtrValue>& pary) {
    QStringList wynik;
    for (const KW_PersonAtrValue& a : pary)
        wynik << a.Nazwa + u'=' + a.Wartosc;
    return wynik;
}

// A person's families as "7,9".
QString RodzinyOsoby(const KW_Osoba& o) {
    QStringList wynik;
    for (int r : o.Rodziny)
        wynik << QString::number(r);
    return wynik.join(u',');
}

// Adds loading of XML databases to the shared fixture. Its Wczytaj takes a path and hides the
// inherited one, which takes the text of a GEDCOM file.
class KWBazaXmlTest : public GenealogiaTest {
protected:
    static QString Plik(const char* nazwa) {
        return QStringLiteral(TESSARO_FIXTURES "/genealogia/") + QString::fromUtf8(nazwa);
    }
    bool Wczytaj(const QString& sciezka, bool zdjecia = true) {
        return gBazaKW->WczytajBaze(m_dokument, sciezka, zdjecia, QString());
    }
    KW_Baza& baza() { return *gBazaKW; }

    // One document object serves all loads of a test, so a second load also shows that nothing of
    // the first file is left in it.
    DokumentXML m_dokument;
};

TEST_F(KWBazaXmlTest, PelnyPlikPolePoPolu) {
    // These options change what is stored: second names are joined to Imiona, place codes are
    // replaced by the names of places, and KartyG is filled.
    baza().CzytajImieDrugie = true;
    baza().CzytajMiejsca = true;
    baza().CzytajKartyG = true;
    ASSERT_TRUE(Wczytaj(Plik("rodzina.kw8"))) << baza().Blad.toStdString();
    EXPECT_EQ(baza().Plik, Plik("rodzina.kw8"));
    EXPECT_EQ(baza().Pole1, u"Zawód ojca");
    EXPECT_EQ(baza().Pole3, u"");
    EXPECT_EQ(baza().Pole4, u"Uwagi");
    EXPECT_EQ(baza().LicznikId, 5);

    ASSERT_EQ(baza().LiczbaOsob(), 5); // the "Notatka" element is not a person
    const KW_Osoba& jan = baza().Osoba(0);
    EXPECT_EQ(jan.ID, 1);
    EXPECT_EQ(jan.Imiona, u"Jan Józef");
    EXPECT_EQ(jan.Nazwisko, u"Kowalski");
    EXPECT_EQ(jan.DataUr.Pierwsza.Rok, 1901);
    EXPECT_EQ(jan.DataUr.Pierwsza.Miesiac, 3);
    EXPECT_EQ(jan.DataUr.Pierwsza.Dzien, 12);
    EXPECT_EQ(jan.MiejsceUr, u"Kraków"); // first place of that name kept
    EXPECT_EQ(jan.MiejsceZg, u"Warszawa");
    EXPECT_EQ(jan.MiejscePochowku, u"Kraków");
    EXPECT_EQ(jan.Zmarla, 1);
    EXPECT_EQ(jan.DataZg.Pierwsza.Rok, 1975);
    EXPECT_EQ(jan.Identyfikator, u"190");
    EXPECT_EQ(jan.Plec, 1);
    EXPECT_EQ(jan.Rodziny, QList<int>{1});
    ASSERT_EQ(jan.AtrybutyWlasne.size(), 1); // the pair with an empty value is skipped
    EXPECT_EQ(jan.AtrybutyWlasne[0].Nazwa, u"Oczy");
    EXPECT_EQ(jan.AtrybutyWlasne[0].Wartosc, u"niebieskie");
    // The pairs come sorted by name, not in the order of the file, and the attributes with fields
    // of their own are left out, apart from ID and Identyfikator.
    EXPECT_EQ(Pary(jan.Atrybuty), QStringList({"Email=jan@example.org", "ID=1", "Identyfikator=190",
                                               "Notatki=Stolarz", "Zawodwykonywany=stolarz"}));

    const KW_Osoba& anna = baza().Osoba(1);
    EXPECT_EQ(anna.Rodowe, u"Nowak");
    EXPECT_EQ(anna.MiejsceUr, u"Tarnów"); // a place not in the list stays as read
    EXPECT_TRUE(anna.DataZg.Nieznana);
    EXPECT_EQ(baza().Osoba(2).Rodziny, QList<int>({2, 1}));
    EXPECT_EQ(baza().Osoba(2).IdZdjecieDomyslne, -1);

    ASSERT_EQ(baza().Rodziny.size(), 2);
    const KW_Rodzina& r = baza().Rodziny[0];
    EXPECT_EQ(r.ID, 1);
    EXPECT_EQ(r.Maz, 1);
    EXPECT_EQ(r.Zona, 2);
    EXPECT_EQ(r.TYPE_F, 1);
    EXPECT_EQ(r.SK_N, u"ślub kościelny");
    EXPECT_EQ(r.SK_D.Pierwsza.Rok, 1925);
    EXPECT_EQ(r.SK_P, u"Kraków");
    EXPECT_EQ(r.END, 1);
    EXPECT_EQ(r.END_P, u"Warszawa");
    EXPECT_EQ(r.IdZdjecieDom, 13);
    EXPECT_EQ(r.Dzieci, QList<int>{3}); // the adopted second child is not recorded
    EXPECT_EQ(baza().Rodziny[1].Dzieci, QList<int>{3});

    // Records only for the pictures named, in naming order; a second record of the same
    // identifier is left empty; an unnamed "Zdjecie" makes none.
    QStringList zdjecia;
    // Compared as a list of texts because number 10 occurs twice, which a lookup by number could
    // not show.
    for (const KW_Miltimedia& z : baza().Zdjecia)
        zdjecia << QString::number(z.ID) + u'=' + z.Plik;
    EXPECT_EQ(zdjecia,
              QStringList({"10=[#]\\osoby\\jan.png", "11=https://zdjecia.example.org/anna.jpg",
                           "10=", "12=[#]\\..\\poza.png", "13=[#]\\rodzina.png"}));

    ASSERT_EQ(baza().Miejsca.size(), 3);
    ASSERT_EQ(baza().KartyG.size(), 2);
    EXPECT_EQ(baza().KartyG[0].Dotyczy, u",1,2,");
    EXPECT_EQ(baza().KartyG[0].CmKwatera, u"LXV");
    EXPECT_EQ(baza().KartyG[1].Dotyczy, u"");
}

TEST_F(KWBazaXmlTest, OpcjeWylaczone) {
    ASSERT_TRUE(Wczytaj(Plik("rodzina.kw8"), false));
    EXPECT_EQ(baza().Osoba(0).Imiona, u"Jan");
    // Without the places read, the field keeps the code from the file; with them the same person
    // has "Kraków" here.
    EXPECT_EQ(baza().Osoba(0).MiejsceUr, u"KRK");
    EXPECT_TRUE(baza().Miejsca.isEmpty());
    EXPECT_TRUE(baza().KartyG.isEmpty());
    // The records are still made for the pictures that persons and families name, as their numbers
    // are used elsewhere. Only their files stay unread.
    ASSERT_EQ(baza().Zdjecia.size(), 5);
    for (const KW_Miltimedia& z : baza().Zdjecia)
        EXPECT_TRUE(z.Plik.isEmpty());
}

TEST_F(KWBazaXmlTest, KorzenieIKodowania) {
    ASSERT_TRUE(Wczytaj(Plik("geno.kw")));
    EXPECT_EQ(baza().Pole1, u"geno");
    EXPECT_EQ(baza().Osoba(0).Nazwisko, u"Lis");

    ASSERT_TRUE(Wczytaj(Plik("cp1250.kw8")));
    EXPECT_EQ(baza().Osoba(0).Imiona, u"Łucja");
    EXPECT_EQ(baza().Osoba(0).Nazwisko, u"Święźyńska");
    EXPECT_EQ(baza().Osoba(0).MiejsceUr, u"Łódź");

    QByteArray utf16 = "\xFF\xFE";
    const QString tekst = QStringLiteral("<BazaKW8><Osoby><Osoba ID=\"4\" Nazwisko=\"Żak\"/>"
                                         "</Osoby></BazaKW8>");
    // The text has no encoding declaration, so the mark alone tells the reader what it is. The
    // bytes are copied as they lie in memory, which matches the FF FE mark on a little-endian
    // machine; the size is doubled as a character unit takes two bytes.
    utf16.append(reinterpret_cast<const char*>(tekst.utf16()), tekst.size() * 2);
    ASSERT_TRUE(Wczytaj(Zapisz(utf16, "utf16.kw8")));
    EXPECT_EQ(baza().Osoba(0).Nazwisko, u"Żak");
}

TEST_F(KWBazaXmlTest, BrakKorzeniaINiepoprawnyPlik) {
    baza().Blad = "poprzedni";
    EXPECT_FALSE(Wczytaj(Zapisz("<Inny><Osoby/></Inny>", "inny.kw8")));
    // A well-formed file with an unknown root fails without touching Blad, so the old text stays.
    // A malformed file does set it.
    EXPECT_EQ(baza().Blad, u"poprzedni");
    EXPECT_FALSE(Wczytaj(Zapisz("<BazaKW8><Osoby>", "zly.kw8")));
    EXPECT_FALSE(baza().Blad.isEmpty());
    EXPECT_EQ(baza().LiczbaOsob(), 0);
    EXPECT_FALSE(Wczytaj(m_katalog.filePath("brak.kw8")));
    // PlikZadany has to be empty after a failure, or the next request for the same path would be
    // taken as already answered.
    EXPECT_TRUE(baza().PlikZadany.isEmpty());
}

TEST_F(KWBazaXmlTest, BladLiczbyZatrzymujeWczytywanie) {
    // A good load comes first so that Plik holds a value which the failing load could wrongly
    // replace.
    ASSERT_TRUE(Wczytaj(Plik("rodzina.kw8")));
    EXPECT_FALSE(Wczytaj(Plik("blad_rod.kw8")));
    // The error names the element, the attribute and the text that is not a number, so that the
    // place can be found in the file.
    EXPECT_TRUE(baza().Blad.contains(u"Osoba")) << baza().Blad.toStdString();
    EXPECT_TRUE(baza().Blad.contains(u"ROD_2"));
    EXPECT_TRUE(baza().Blad.contains(u"dwa"));
    ASSERT_EQ(baza().LiczbaOsob(), 1); // the persons before it stay
    EXPECT_EQ(baza().Osoba(0).Nazwisko, u"Pierwszy");
    EXPECT_EQ(baza().Plik, Plik("rodzina.kw8")); // only a complete read changes it
    EXPECT_TRUE(baza().PlikZadany.isEmpty());

    // Asking again reads the file again rather than answering from the failed attempt.
    baza().Blad.clear();
    EXPECT_FALSE(Wczytaj(Plik("blad_rod.kw8")));
    EXPECT_TRUE(baza().Blad.contains(u"ROD_2"));
}

TEST_F(KWBazaXmlTest, PonownePytaniePoSukcesieNicNieOtwiera) {
    const QString sciezka = Zapisz("<BazaKW8><Osoby><Osoba ID=\"1\"/></Osoby></BazaKW8>", "a.kw8");
    ASSERT_TRUE(Wczytaj(sciezka));
    // With the file gone, a second load can succeed only by answering from what is in memory.
    QFile::remove(sciezka);
    EXPECT_TRUE(gBazaKW->WczytajBaze(m_dokument, sciezka, true, QStringLiteral("/tmp/c/")));
    EXPECT_EQ(baza().LiczbaOsob(), 1);
    // The folder for pictures is taken over even when the file itself is not read again.
    EXPECT_EQ(baza().FolderZdjec, u"/tmp/c/");
}

TEST_F(KWBazaXmlTest, OgromnyLicznikNieZawiesza) {
    // The count given in the file must not drive a loop by itself: the work has to follow the
    // numbered attributes that are present.
    ASSERT_TRUE(Wczytaj(Plik("duzy_licznik.kw8")));
    const KW_Osoba& o = baza().Osoba(0);
    EXPECT_EQ(o.Rodziny, QList<int>({3, 4})); // "ROD_02" is not ROD number 2
    ASSERT_EQ(o.AtrybutyWlasne.size(), 1);
    EXPECT_EQ(o.AtrybutyWlasne[0].Nazwa, u"Klucz");
    EXPECT_EQ(baza().Rodziny[0].Dzieci, QList<int>{1});
}

TEST_F(KWBazaXmlTest, LicznikOgraniczaNumery) {
    // The count ROD is 1, so ROD_2 lies beyond it and is not read. Its value "x" therefore causes
    // no error, although within the count it would stop the load.
    ASSERT_TRUE(Wczytaj(Zapisz("<BazaKW8><Osoby><Osoba ID=\"1\" ROD=\"1\" ROD_1=\"5\" ROD_2=\"x\"/>"
                               "</Osoby></BazaKW8>",
                               "licznik.kw8")));
    EXPECT_EQ(baza().Osoba(0).Rodziny, QList<int>{5});
}

// What the reader makes of attributes given twice, of places whose codes are empty or not ASCII
// and of a person without places, one row per person.
TEST_F(KWBazaXmlTest, MiejscaIPowtorzoneAtrybuty) {
    baza().CzytajMiejsca = true;
    // Of an attribute given twice the first counts: Jan over Adam, ROD_1 as 7 over 8, the value b
    // over c. The same holds for places, where the first one with the code "Łdz" gives "Łódź".
    // Codes are compared with regard to case, so neither "krk" nor "ŁDZ" finds a place.
    ASSERT_TRUE(Wczytaj(Zapisz("<BazaKW8><Osoby>"
                               "<Osoba ID=\"1\" ImiePierwsze=\"Jan\" ImiePierwsze=\"Adam\" "
                               "Miejsceur=\"Łdz\" Miejscezg=\"\" ROD=\"2\" ROD_1=\"7\" "
                               "ROD_1=\"8\" ROD_2=\"9\" CM=\"1\" CM_N_1=\"A\" CM_V_1=\"b\" "
                               "CM_V_1=\"c\"/>"
                               "<Osoba ID=\"2\" Miejsceur=\"KRK\" Miejscepochowku=\"krk\"/>"
                               "<Osoba ID=\"3\" Miejsceur=\"ŁDZ\" Nazwisko=\"\"/>"
                               "</Osoby><Rodziny><Rodzina ID=\"5\" SK_P=\"Łdz\" DZI=\"1\" "
                               "DZI_1=\"1\" DZI_1=\"2\"/></Rodziny><Miejsca>"
                               "<Miejsce NAZ=\"\" MSC=\"nieznane\"/>"
                               "<Miejsce NAZ=\"Łdz\" MSC=\"Łódź\"/>"
                               "<Miejsce NAZ=\"KRK\" MSC=\"Kraków\"/>"
                               "<Miejsce NAZ=\"Łdz\" MSC=\"Łódź-Bałuty\"/>"
                               "<Miejsce MSC=\"bez kodu\"/>"
                               "</Miejsca></BazaKW8>",
                               "miejsca.kw8")))
        << baza().Blad.toStdString();
    QStringList osoby;
    for (const KW_Osoba& o : baza().Osoby) {
        osoby << QStringList{o.Imiona,          o.MiejsceUr,     o.MiejsceZg,
                             o.MiejscePochowku, RodzinyOsoby(o), Pary(o.AtrybutyWlasne).join(u',')}
                     .join(u'|');
    }
    // The place with the empty code also serves persons whose place is empty or not given, hence
    // "nieznane" for Miejscezg="" and for a missing Miejscepochowku alike.
    EXPECT_EQ(osoby, QStringList({"Jan|Łódź|nieznane|nieznane|7,9|A=b", "|Kraków|nieznane|krk||",
                                  "|ŁDZ|nieznane|nieznane||"}));
    ASSERT_EQ(baza().Rodziny.size(), 1);
    EXPECT_EQ(baza().Rodziny[0].SK_P, u"Łódź");
    // The family has no END_P at all and gets the name of the empty code too.
    EXPECT_EQ(baza().Rodziny[0].END_P, u"nieznane");
    EXPECT_EQ(baza().Rodziny[0].Dzieci, QList<int>{1});
}

TEST_F(KWBazaXmlTest, ImionaINazwiskaOsobPowtarzajaceSie) {
    // The same few words recur as first, second, last and maiden names, so a value kept for one
    // field and used again for another would show up in the wrong column.
    const QString plik = Zapisz("<BazaKW8><Osoby>"
                                "<Osoba ID=\"1\" ImiePierwsze=\"Jan\" ImieDrugie=\"Józef\" "
                                "Nazwisko=\"Nowak\"/>"
                                "<Osoba ID=\"2\" ImiePierwsze=\"Jan\" Nazwisko=\"Jan\"/>"
                                "<Osoba ID=\"3\" ImieDrugie=\"Józef\" Rodowe=\"Nowak\"/>"
                                "<Osoba ID=\"4\" ImiePierwsze=\"\" ImieDrugie=\"\"/>"
                                "<Osoba ID=\"5\" ImiePierwsze=\" Anna \" ImieDrugie=\"Maria \"/>"
                                "<Osoba ID=\"6\" ImiePierwsze=\"Jan\" ImieDrugie=\"Józef\"/>"
                                "<Osoba ID=\"7\" ImiePierwsze=\"Józef\" ImieDrugie=\"Jan\"/>"
                                "<Osoba ID=\"8\" ImiePierwsze=\"Jan\" ImieDrugie=\"Jan\" "
                                "Nazwisko=\"Nowak\" Rodowe=\"Jan\"/>"
                                "</Osoby></BazaKW8>",
                                "imiona.kw8");
    const auto osoby = [this] {
        QStringList wynik;
        for (const KW_Osoba& o : baza().Osoby)
            wynik << o.Imiona + u'|' + o.Nazwisko + u'|' + o.Rodowe;
        return wynik;
    };
    struct Przypadek {
        bool drugie;
        QStringList oczekiwane;
    };
    // With second names on, the two parts are joined by a blank and the result is trimmed: " Anna
    // " and "Maria " give "Anna  Maria", with two blanks inside. A person with just a second name
    // gets that name without a leading blank. With the option off the first name is kept
    // untrimmed, as " Anna ".
    const Przypadek przypadki[] = {
        {true,
         {"Jan Józef|Nowak|", "Jan|Jan|", "Józef||Nowak", "||", "Anna  Maria||", "Jan Józef||",
          "Józef Jan||", "Jan Jan|Nowak|Jan"}},
        {false,
         {"Jan|Nowak|", "Jan|Jan|", "||Nowak", "||", " Anna ||", "Jan||", "Józef||",
          "Jan|Nowak|Jan"}},
    };
    for (const Przypadek& p : przypadki) {
        // Without this the second pass would ask for a path already loaded, get the old records
        // back and not see the changed option.
        ResetujGenealogie();
        baza().CzytajImieDrugie = p.drugie;
        ASSERT_TRUE(Wczytaj(plik)) << baza().Blad.toStdString();
        EXPECT_EQ(osoby(), p.oczekiwane) << p.drugie;
    }
}

TEST_F(KWBazaXmlTest, ObieNazwyKorzenia) {
    ASSERT_TRUE(Wczytaj(Plik("obie_nazwy.kw8")));
    EXPECT_EQ(baza().Osoba(0).Nazwisko, u"Osiem");
}

TEST_F(KWBazaXmlTest, RozszerzenieWybieraCzytnik) {
    const QByteArray gedcom = "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME Jan /Gedcom/\r\n0 TRLR\r\n";
    const QByteArray xml = "<BazaKW8><Osoby><Osoba ID=\"1\" Nazwisko=\"Xml\"/></Osoby></BazaKW8>";
    struct Przypadek {
        const char* nazwa;
        QByteArray bajty;
        const char* nazwisko;
    } przypadki[] = {
        {"duze.GED", gedcom, "Gedcom"}, {"male.ged", gedcom, "Gedcom"},
        {"dluzsze.gedx", xml, "Xml"},   {"bez_rozszerzenia", xml, "Xml"},
        {"a.ged/x", xml, "Xml"},
    };
    for (const Przypadek& p : przypadki) {
        // The folder has to exist before a file can be written into it; making it again for the
        // other cases does no harm.
        QDir(m_katalog.path()).mkpath("a.ged");
        ResetujGenealogie();
        ASSERT_TRUE(Wczytaj(Zapisz(p.bajty, p.nazwa))) << p.nazwa << baza().Blad.toStdString();
        ASSERT_EQ(baza().LiczbaOsob(), 1) << p.nazwa;
        EXPECT_EQ(baza().Osoba(0).Nazwisko, QString::fromUtf8(p.nazwisko)) << p.nazwa;
    }
    EXPECT_EQ(RozszerzeniePliku("/a.ged/x"), u"");
    // The extension comes back with its dot and in the case it was written in.
    EXPECT_EQ(RozszerzeniePliku("/a/b.KW8"), u".KW8");

    ResetujGenealogie();
    EXPECT_FALSE(Wczytaj(m_katalog.filePath("brak.ged")));
    EXPECT_FALSE(baza().Blad.isEmpty());
    EXPECT_TRUE(baza().PlikZadany.isEmpty());
}

} // namespace

// Persons whose attributes come in different orders from one element to the next: a name moves to
// where another stood before, a numbered name stands where a plain one did and back, a pair of
// custom attributes recurs on several persons and once with an empty value. One row per person
// with every field the reader fills.
TEST_F(KWBazaXmlTest, AtrybutyWRoznejKolejnosci) {
    baza().CzytajImieDrugie = true;
    baza().CzytajMiejsca = true;
    // Person 2 has ROD_1 ahead of the count ROD and still gets family 6, so the count may follow
    // the attributes it limits. Person 3 has ROD_2 before ROD_1 and CM_N_2 before CM_N_1, yet the
    // lists are ordered by number: 7,8 and Wzrost before Oczy. Person 5 has ID and Nazwisko twice
    // and keeps the first of each.
    ASSERT_TRUE(Wczytaj(Zapisz(
        "<BazaKW8><Osoby>"
        "<Osoba ID=\"1\" ImiePierwsze=\"Jan\" Nazwisko=\"Nowak\" ROD=\"2\" ROD_1=\"4\" "
        "ROD_2=\"5\" CM=\"1\" CM_N_1=\"Oczy\" CM_V_1=\"zielone\" Notatki=\"n1\" Plec=\"1\"/>"
        "<Osoba Nazwisko=\"Lis\" ID=\"2\" ROD_1=\"6\" ImiePierwsze=\"Ewa\" ROD=\"1\" "
        "CM_V_1=\"zielone\" CM=\"1\" CM_N_1=\"Oczy\" Plec=\"0\" Miejsceur=\"KRK\"/>"
        "<Osoba ID=\"3\" ROD=\"2\" ROD_2=\"8\" ROD_1=\"7\" Email=\"a@b\" CM=\"2\" "
        "CM_N_2=\"Oczy\" CM_V_2=\"zielone\" CM_N_1=\"Wzrost\" CM_V_1=\"wysoki\" Zmarla=\"1\" "
        "Datazg=\"#105111975\" ImieDrugie=\"Maria\"/>"
        "<Osoba ID=\"4\" ImiePierwsze=\"Jan\" Nazwisko=\"Nowak\" ROD=\"2\" ROD_1=\"4\" "
        "ROD_2=\"5\" CM=\"1\" CM_N_1=\"Oczy\" CM_V_1=\"\" Notatki=\"n4\" Plec=\"1\"/>"
        "<Osoba ID=\"5\" CM_N_1=\"Oczy\" CM_V_1=\"zielone\" CM=\"1\" ID=\"9\" Nazwisko=\"Lis\" "
        "Nazwisko=\"Kot\" Rodowe=\"Nowak\" ROD_1=\"1\" ROD=\"1\" Dataur=\"#112031901\"/>"
        "<Osoba ID=\"6\" ImiePierwsze=\"Jan\" Nazwisko=\"Nowak\" ROD=\"2\" ROD_1=\"4\" "
        "ROD_2=\"5\" CM=\"1\" CM_N_1=\"Oczy\" CM_V_1=\"zielone\" Notatki=\"n6\" Plec=\"1\"/>"
        "</Osoby><Miejsca><Miejsce NAZ=\"KRK\" MSC=\"Kraków\"/></Miejsca></BazaKW8>",
        "kolejnosc.kw8")))
        << baza().Blad.toStdString();
    QStringList osoby;
    for (const KW_Osoba& o : baza().Osoby) {
        osoby << QStringList{QString::number(o.ID),
                             o.Imiona,
                             o.Nazwisko,
                             o.Rodowe,
                             QString::number(o.DataUr.Pierwsza.Rok),
                             o.MiejsceUr,
                             QString::number(o.Zmarla),
                             QString::number(o.DataZg.Pierwsza.Rok),
                             QString::number(o.Plec),
                             RodzinyOsoby(o),
                             Pary(o.AtrybutyWlasne).join(u','),
                             Pary(o.Atrybuty).join(u',')}
                     .join(u'|');
    }
    // Person 4 has the name "Oczy" with an empty value, so its list of own pairs is empty. Persons
    // without a place have an empty field here, not "nieznane", because this file has no place
    // with an empty code.
    EXPECT_EQ(osoby,
              QStringList({"1|Jan|Nowak||0||0|0|1|4,5|Oczy=zielone|ID=1,Notatki=n1",
                           "2|Ewa|Lis||0|Kraków|0|0|0|6|Oczy=zielone|ID=2",
                           "3|Maria|||0||1|1975|0|7,8|Wzrost=wysoki,Oczy=zielone|Email=a@b,ID=3",
                           "4|Jan|Nowak||0||0|0|1|4,5||ID=4,Notatki=n4",
                           "5||Lis|Nowak|1901||0|0|0|1|Oczy=zielone|ID=5",
                           "6|Jan|Nowak||0||0|0|1|4,5|Oczy=zielone|ID=6,Notatki=n6"}));
    // The second ID of person 5 is 9; since it is ignored, it must not raise the counter either.
    EXPECT_EQ(baza().LicznikId, 6);
}

// The texts and lists of one load lie side by side: changing one person's, family's or
// picture's copy leaves every other as read, and a copy kept after the database is gone stays
// whole and can be changed.
TEST_F(KWBazaXmlTest, PolaJednegoWczytaniaNiezalezne) {
    ASSERT_TRUE(Wczytaj(Zapisz(
        "<BazaKW8><Osoby>"
        "<Osoba ID=\"1\" ROD=\"2\" ROD_1=\"4\" ROD_2=\"5\" Notatki=\"pierwsza\" "
        "IdZdjecieDomyslne=\"7\"/>"
        "<Osoba ID=\"2\" ROD=\"3\" ROD_1=\"6\" ROD_2=\"7\" ROD_3=\"8\" Notatki=\"Łąka, źródło\" "
        "IdZdjecieDomyslne=\"8\"/>"
        "<Osoba ID=\"3\" ROD=\"1\" ROD_1=\"9\" Notatki=\"trzecia\"/>"
        "</Osoby><Rodziny>"
        "<Rodzina ID=\"4\" DZI=\"2\" DZI_1=\"1\" DZI_2=\"2\"/><Rodzina ID=\"5\" DZI=\"1\" "
        "DZI_1=\"3\"/></Rodziny><Zdjecia><Zdjecie ID=\"7\" Plik=\"a.jpg\"/>"
        "<Zdjecie ID=\"8\" Plik=\"żółw.png\"/></Zdjecia></BazaKW8>",
        "niezalezne.kw8")))
        << baza().Blad.toStdString();
    ASSERT_EQ(baza().LiczbaOsob(), 3);
    // Taken before the changes and kept past the end of the database. Qt copies share their data
    // until one side changes, so the copy refers to the same texts as the record at first.
    KW_Osoba kopia = baza().Osoba(1);

    KW_Osoba& pierwsza = baza().Osoby[0];
    // Growing this list has to move it to memory of its own: written in place, 99 would land on
    // what lies next to it, such as the families of another person.
    pierwsza.Rodziny.append(99);
    pierwsza.Rodziny[0] = 42;
    // Pairs are sorted by name, so index 0 is ID and index 1 is Notatki. Both ways of changing a
    // text are tried, growing it and overwriting a letter in it.
    pierwsza.Atrybuty[1].Wartosc.append(u'!');
    pierwsza.Atrybuty[1].Wartosc[0] = u'P';
    baza().Rodziny[0].Dzieci.append(3);
    baza().Rodziny[0].Dzieci[1] = 5;
    baza().Zdjecia[0].Plik += u"x";
    EXPECT_EQ(RodzinyOsoby(pierwsza), u"42,5,99");
    EXPECT_EQ(Pary(pierwsza.Atrybuty), QStringList({"ID=1", "Notatki=Pierwsza!"}));
    // The neighbours of the changed person have to read as they did after the load.
    EXPECT_EQ(RodzinyOsoby(baza().Osoba(1)), u"6,7,8");
    EXPECT_EQ(Pary(baza().Osoba(1).Atrybuty), QStringList({"ID=2", "Notatki=Łąka, źródło"}));
    EXPECT_EQ(RodzinyOsoby(baza().Osoba(2)), u"9");
    EXPECT_EQ(Pary(baza().Osoba(2).Atrybuty), QStringList({"ID=3", "Notatki=trzecia"}));
    EXPECT_EQ(baza().Rodziny[0].Dzieci, QList<int>({1, 5, 3}));
    EXPECT_EQ(baza().Rodziny[1].Dzieci, QList<int>{3});
    EXPECT_EQ(baza().Zdjecia[0].Plik, u"a.jpgx");
    EXPECT_EQ(baza().Zdjecia[1].Plik, u"żółw.png");

    // Each text ends at its zero, as callers of utf16() rely on.
    for (const QString& t : {baza().Osoba(1).Atrybuty[1].Wartosc,
                             baza().Osoba(2).Atrybuty[1].Wartosc, baza().Zdjecia[1].Plik})
        EXPECT_EQ(std::char_traits<char16_t>::length(reinterpret_cast<const char16_t*>(t.utf16())),
                  size_t(t.size()));

    // From here on pierwsza refers to a record that is gone; only kopia may still be used.
    ResetujGenealogie();
    EXPECT_EQ(RodzinyOsoby(kopia), u"6,7,8");
    EXPECT_EQ(Pary(kopia.Atrybuty), QStringList({"ID=2", "Notatki=Łąka, źródło"}));
    // Adding at the front and at the end makes the copy grow in both directions, where it must not
    // rely on memory of the former database.
    kopia.Rodziny.prepend(1);
    kopia.Rodziny.append(2);
    kopia.Atrybuty[1].Wartosc.prepend(u"> ");
    kopia.Atrybuty[1].Wartosc.append(u'.');
    EXPECT_EQ(RodzinyOsoby(kopia), u"1,6,7,8,2");
    EXPECT_EQ(Pary(kopia.Atrybuty), QStringList({"ID=2", "Notatki=> Łąka, źródło."}));
}

// Every field of the database as text, a line per record.
QStringList ZrzutBazy(const KW_Baza& b) {
    // The first two entries are the error and the counter, and the tests below depend on that:
    // they look for the error at index 0 and subtract 2 when they count records.
    QStringList wynik{b.Blad, QString::number(b.LicznikId)};
    const auto data = [](const KWData& d) {
        return QStringLiteral("%1.%2.%3/%4.%5.%6%7%8")
            .arg(d.Pierwsza.Dzien)
            .arg(d.Pierwsza.Miesiac)
            .arg(d.Pierwsza.Rok)
            .arg(d.Druga.Dzien)
            .arg(d.Druga.Miesiac)
            .arg(d.Druga.Rok)
            .arg(QChar::fromLatin1(d.Rodzaj))
            .arg(d.Nieznana);
    };
    // A null Rodowe is written as "(null)", so loads that differ just in null against empty do not
    // compare equal.
    for (const KW_Osoba& o : b.Osoby)
        wynik << QStringList{QString::number(o.ID),
                             o.IdTekst,
                             o.Imiona,
                             o.Nazwisko,
                             o.Rodowe.isNull() ? QStringLiteral("(null)") : o.Rodowe,
                             data(o.DataUr),
                             o.MiejsceUr,
                             QString::number(o.Zmarla),
                             data(o.DataZg),
                             o.MiejsceZg,
                             o.MiejscePochowku,
                             o.Identyfikator,
                             QString::number(o.Plec),
                             QString::number(o.IdZdjecieDomyslne),
                             RodzinyOsoby(o),
                             Pary(o.AtrybutyWlasne).join(u','),
                             Pary(o.Atrybuty).join(u',')}
                     .join(u'|');
    for (const KW_Rodzina& r : b.Rodziny) {
        QStringList dzieci;
        for (int d : r.Dzieci)
            dzieci << QString::number(d);
        // The last three texts are filled in by one call, so a percent sign with a digit inside a
        // place name is not taken for a further placeholder.
        wynik << QStringLiteral("R%1|%2|%3|%4|%5|%6")
                     .arg(r.ID)
                     .arg(r.Maz)
                     .arg(r.Zona)
                     .arg(r.SK_P, data(r.SK_D), dzieci.join(u','));
    }
    for (const KW_Miltimedia& z : b.Zdjecia)
        wynik << QStringLiteral("Z%1=%2").arg(z.ID).arg(z.Plik);
    return wynik;
}

// A tree large enough to be read by several threads gives what one thread makes of it, field by
// field, also when a person far into it stops the reading.
TEST_F(KWBazaXmlTest, DuzeDrzewoJakWJednymWatku) {
    // Builds and saves a tree of 5000 persons and 3000 families in which the given person or
    // family has a number that cannot be read; 0 means none. Both arguments are part of the file
    // name, so the cases do not overwrite one another.
    const auto plik = [this](int zlaOsoba, int zlaRodzina) {
        QByteArray b = "<BazaKW8><Osoby>";
        const char* const imiona[] = {"Jan", "Łucja", "Ewa", "Żaneta"};
        // The count ROD is i % 3, and ROD_2 is read only where that is 2. The chosen persons fit:
        // 5, 3701 and 4997 all leave 2. When a person is to fail, 4997 gets a bad ROD_2 as well,
        // so a thread that meets the later fault first must not decide the error.
        for (int i = 1; i <= 5000; ++i) {
            b += "<Osoba ID=\"" + QByteArray::number(i) + "\" ImiePierwsze=\"" + imiona[i % 4] +
                 "\" Nazwisko=\"N" + QByteArray::number(i % 37) + "\" Dataur=\"#1" +
                 QByteArray::number(10000000 + (i % 28 + 1) * 1000000 + 11800 + i % 100).mid(1) +
                 "\" Miejsceur=\"M" + QByteArray::number(i % 9) + "\" Plec=\"" +
                 QByteArray::number(i % 2) + "\" ROD=\"" + QByteArray::number(i % 3) +
                 "\" ROD_1=\"" + QByteArray::number(i) + "\" ROD_2=\"" +
                 (i == zlaOsoba || (zlaOsoba && i == 4997) ? QByteArray("x")
                                                           : QByteArray::number(i + 1)) +
                 "\"";
            if (i % 5)
                b += " CM=\"1\" CM_N_1=\"Oczy\" CM_V_1=\"" +
                     QByteArray(i % 2 ? "zielone" : "ciemne") + "\"";
            // Persons divisible by 3 name no picture, and of the others those divisible by 7 give
            // -1, which makes no record. So person 13 names picture 13, person 14 gives -1 and
            // person 15 has no such attribute.
            if (i % 3)
                b += " IdZdjecieDomyslne=\"" + QByteArray::number(i % 7 ? i : -1) + "\"";
            if (i % 4)
                b += " Notatki=\"Notatka " + QByteArray::number(i) + (i % 8 ? "" : " — źródło") +
                     "\"";
            b += "/>";
        }
        b += "</Osoby><Rodziny>";
        for (int f = 1; f <= 3000; ++f) {
            b += "<Rodzina ID=\"" + QByteArray::number(f) + "\" Maz=\"" + QByteArray::number(f) +
                 "\" SK_P=\"M" + QByteArray::number(f % 4) + "\" SK_N=\"Ślub " +
                 QByteArray::number(f % 3) + "\" DZI=\"2\" DZI_1=\"" + QByteArray::number(f + 1) +
                 "\"";
            // Odd families name a picture numbered 10000 above their own number. The families
            // chosen to fail, 1, 2501 and 2999, are odd, so each has a picture to check.
            if (f % 2)
                b += " IdZdjecieDom=\"" + QByteArray::number(10000 + f) + "\"";
            // The count follows the children here: a failing family has its picture read.
            b += " DZI_2=\"" + (f == zlaRodzina ? QByteArray("y") : QByteArray::number(f + 2)) +
                 "\"/>";
        }
        b += "</Rodziny><Zdjecia><Zdjecie ID=\"2\" Plik=\"a.jpg\"/></Zdjecia><Miejsca>"
             "<Miejsce NAZ=\"M1\" MSC=\"Kraków\"/><Miejsce NAZ=\"M2\" MSC=\"Łódź\"/></Miejsca>"
             "</BazaKW8>";
        return Zapisz(b, QStringLiteral("duze%1_%2.kw8").arg(zlaOsoba).arg(zlaRodzina));
    };
    // The failing persons have two families, so that their second is read; a later one fails
    // too. When the persons are read, a family may fail.
    const struct {
        int zlaOsoba, zlaRodzina;
    } przypadki[] = {{0, 0},    {3701, 0}, {5, 0},    {4997, 0},
                     {0, 2501}, {0, 1},    {0, 2999}, {3701, 2501}};
    for (const auto& [zlaOsoba, zlaRodzina] : przypadki) {
        const QString sciezka = plik(zlaOsoba, zlaRodzina);
        // One thread, four, and the persons parsed in pieces of a few kilobytes on two and four.
        const struct {
            int watki;
            qsizetype kawalek;
        } odczyty[] = {{1, 0}, {4, 0}, {2, 4096}, {4, 4096}};
        QStringList zrzuty[2];
        for (const auto& odczyt : odczyty) {
            // Both settings are kept outside the database, so ResetujGenealogie is no substitute
            // for setting them anew for each load.
            UstawLiczbeWatkow(odczyt.watki);
            UstawNajmniejszyKawalekXML(odczyt.kawalek);
            ResetujGenealogie();
            baza().CzytajImieDrugie = baza().CzytajMiejsca = true;
            EXPECT_EQ(Wczytaj(sciezka), zlaOsoba == 0 && zlaRodzina == 0);
            // A failing person is not kept and the ones before it are: a fault at 3701 leaves 3700
            // persons.
            EXPECT_EQ(baza().LiczbaOsob(), zlaOsoba ? zlaOsoba - 1 : 5000);
            zrzuty[odczyt.watki == 1 ? 0 : 1] = ZrzutBazy(baza());
            if (odczyt.watki != 1) {
                EXPECT_EQ(zrzuty[0], zrzuty[1]) << zlaOsoba << ' ' << zlaRodzina << ' '
                                                << odczyt.watki << ' ' << odczyt.kawalek;
            }
        }
        // The settings outlive this test, so they are put back to 0 for the ones that follow.
        UstawLiczbeWatkow(0);
        UstawNajmniejszyKawalekXML(0);
        if (zlaOsoba) {
            // The reading stopped at the person: no family was read, and the pictures are
            // those of the persons before it.
            EXPECT_TRUE(zrzuty[1][0].contains(u"ROD_2")) << zrzuty[1][0].toStdString();
            EXPECT_TRUE(baza().Rodziny.isEmpty());
            ASSERT_FALSE(baza().Zdjecia.isEmpty());
            // The failing person names a picture too, but after the bad ROD_2, so that number is
            // not reached. With the fault at person 5 the last picture is 4.
            EXPECT_LT(baza().Zdjecia.last().ID, zlaOsoba);
        } else if (zlaRodzina) {
            EXPECT_TRUE(zrzuty[1][0].contains(u"DZI_2")) << zrzuty[1][0].toStdString();
            EXPECT_EQ(baza().Rodziny.size(), zlaRodzina - 1);
            // The failing family is dropped, yet its IdZdjecieDom stands before the bad DZI_2 and
            // has already made a record: family 2501 leaves picture 12501 as the last one.
            EXPECT_EQ(baza().Zdjecia.last().ID, 10000 + zlaRodzina);
        }
        // A failed load reads no picture's file.
        ASSERT_NE(baza().ZnajdzZdjecie(2), nullptr);
        EXPECT_EQ(baza().ZnajdzZdjecie(2)->Plik,
                  zlaOsoba || zlaRodzina ? QString() : QStringLiteral("a.jpg"));
    }
}

// Children of the persons' and families' lists that are not their records (another element,
// whose numbers are none, a comment, text) are left out wherever they stand, in either list or
// both, on one thread or several, whole or in pieces, also when a record after them stops the
// reading: the database is the one read from the file without them.
TEST_F(KWBazaXmlTest, ObceDzieciListPominiete) {
    // Single bits, so that both places can be asked for at once with the or operator.
    enum { WOsobach = 1, WRodzinach = 2 };
    const auto plik = [this](int gdzie, int zlaOsoba, int zlaRodzina) {
        const auto n = [](int i) {
            return QByteArray::number(i);
        };
        // The foreign element has the attribute names of real records with values that are no
        // numbers. Read by mistake as a person or family, it would stop the load at once.
        const QByteArray inne = "<Inna ID=\"x\" Maz=\"y\" ROD=\"z\"/><!-- uwaga -->tekst";
        const QByteArray wOsobach = gdzie & WOsobach ? inne : QByteArray();
        const QByteArray wRodzinach = gdzie & WRodzinach ? inne : QByteArray();
        QByteArray b = "<BazaKW8><Osoby>" + wOsobach;
        for (int i = 1; i <= 3000; ++i) {
            b += "<Osoba ID=\"" + n(i) + "\" Nazwisko=\"N" + n(i % 7) + "\" Plec=\"" +
                 (i == zlaOsoba ? QByteArray("p") : n(i % 2)) + "\" ROD=\"1\" ROD_1=\"" + n(i) +
                 "\" IdZdjecieDomyslne=\"" + n(i) + "\"/>";
            // With the copy at the start of the list, this puts the foreign children in four
            // spots: before the first person, after 1000 and 2000, and at the very end.
            if (i % 1000 == 0)
                b += wOsobach;
        }
        b += "</Osoby><Rodziny>" + wRodzinach;
        for (int f = 1; f <= 3000; ++f) {
            // The picture's number comes before Maz, so a family that fails on Maz="m" still
            // leaves its picture, and the comparison covers that as well.
            b += "<Rodzina ID=\"" + n(f) + "\" IdZdjecieDom=\"" + n(10000 + f) + "\" Maz=\"" +
                 (f == zlaRodzina ? QByteArray("m") : n(f)) + "\" SK_P=\"M" + n(f % 3) + "\"/>";
            if (f % 1000 == 0)
                b += wRodzinach;
        }
        b += "</Rodziny><Zdjecia><Zdjecie ID=\"4\" Plik=\"a.jpg\"/></Zdjecia></BazaKW8>";
        return Zapisz(b,
                      QStringLiteral("obce%1_%2_%3.kw8").arg(gdzie).arg(zlaOsoba).arg(zlaRodzina));
    };
    const struct {
        int gdzie, zlaOsoba, zlaRodzina;
    } przypadki[] = {{WOsobach | WRodzinach, 0, 0},
                     {WOsobach, 0, 0},
                     {WRodzinach, 0, 0},
                     {WOsobach, 2500, 0},
                     {WRodzinach, 0, 1500},
                     {WOsobach, 0, 1500},
                     {WRodzinach, 2500, 0},
                     {WOsobach | WRodzinach, 1200, 2100}};
    for (const auto& [gdzie, zlaOsoba, zlaRodzina] : przypadki) {
        // Loads a file with the given settings into a fresh database and returns its dump. It also
        // checks the outcome: a load succeeds only when neither a person nor a family is bad.
        const auto zrzut = [&](const QString& sciezka, int watki, qsizetype kawalek) {
            UstawLiczbeWatkow(watki);
            UstawNajmniejszyKawalekXML(kawalek);
            ResetujGenealogie();
            baza().CzytajImieDrugie = baza().CzytajMiejsca = true;
            EXPECT_EQ(Wczytaj(sciezka), zlaOsoba == 0 && zlaRodzina == 0);
            return ZrzutBazy(baza());
        };
        // The measure for all reads of this case is the file with the same faults but no foreign
        // children, read on one thread.
        const QStringList oczekiwany = zrzut(plik(0, zlaOsoba, zlaRodzina), 1, 0);
        // Guards against comparing dumps that are wrong or empty in the same way. Without the two
        // heading entries and the pictures, the lines left are persons and families: 6000 for a
        // full load, 2499 when person 2500 is bad, 3000 and 1499 when family 1500 is. It has to
        // run before the next load, as baza() still holds this one.
        EXPECT_EQ(oczekiwany.size() - 2 - baza().Zdjecia.size(),
                  (zlaOsoba ? zlaOsoba - 1 : 3000) + (zlaOsoba     ? 0
                                                      : zlaRodzina ? zlaRodzina - 1
                                                                   : 3000));
        const QString sciezka = plik(gdzie, zlaOsoba, zlaRodzina);
        const struct {
            int watki;
            qsizetype kawalek;
        } odczyty[] = {{1, 0}, {4, 0}, {2, 4096}, {4, 4096}};
        for (const auto& [watki, kawalek] : odczyty)
            EXPECT_EQ(zrzut(sciezka, watki, kawalek), oczekiwany)
                << gdzie << ' ' << zlaOsoba << ' ' << zlaRodzina << ' ' << watki << ' ' << kawalek;
    }
    UstawLiczbeWatkow(0);
    UstawNajmniejszyKawalekXML(0);
}

// A family that stops the reading keeps its picture only when its picture's number was read
// before the fault; a number that is not one, or -1, names no picture.
TEST_F(KWBazaXmlTest, ZdjecieRodzinyPrzerwanejOdczytu) {
    // In the first row picture 6 is read before DZI_1 fails, so it stays. In the second the
    // picture's own number is the fault, and in the third the ID fails before the picture is
    // reached. Picture 5 belongs to the complete family 1, and picture 7 does not appear because
    // family 3 comes after the fault.
    const struct {
        const char* rodzina;
        const char* zdjecia;
    } przypadki[] = {
        {"ID=\"2\" IdZdjecieDom=\"6\" DZI=\"1\" DZI_1=\"y\"", "5,6"},
        {"ID=\"2\" IdZdjecieDom=\"szesc\" DZI=\"1\" DZI_1=\"3\"", "5"},
        {"ID=\"dwa\" IdZdjecieDom=\"6\"", "5"},
        {"ID=\"2\" IdZdjecieDom=\"-1\" DZI=\"1\" DZI_1=\"y\"", "5"},
    };
    for (const auto& [rodzina, zdjecia] : przypadki) {
        const QString sciezka =
            Zapisz("<BazaKW8><Osoby><Osoba ID=\"1\" IdZdjecieDomyslne=\"-1\"/></Osoby><Rodziny>"
                   "<Rodzina ID=\"1\" IdZdjecieDom=\"5\"/><Rodzina " +
                       QByteArray(rodzina) +
                       "/><Rodzina ID=\"3\" IdZdjecieDom=\"7\"/></Rodziny></BazaKW8>",
                   "przerwana.kw8");
        ResetujGenealogie();
        EXPECT_FALSE(Wczytaj(sciezka)) << rodzina;
        // The broken family is not kept even where its picture is.
        EXPECT_EQ(baza().Rodziny.size(), 1) << rodzina;
        QStringList numery;
        for (const KW_Miltimedia& z : baza().Zdjecia)
            numery << QString::number(z.ID);
        EXPECT_EQ(numery.join(u','), QString::fromLatin1(zdjecia)) << rodzina;
    }
}

// The pictures' files are taken in the file's order up to a picture whose number is not one: the
// records named before it get their files (a repeated number its last file), the error names
// the picture, and a load without pictures reads none.
TEST_F(KWBazaXmlTest, ZdjeciaDoPierwszegoZlegoNumeru) {
    // Picture 7 first gets a.jpg and then żółw.png, which stays. Number 5 is named by no person
    // and makes no record, the picture without an ID is passed over, and 8 has no file to give.
    // The reading stops at "osiem", so 9 keeps its record but does not get e.jpg.
    const QString sciezka = Zapisz(
        "<BazaKW8><Osoby><Osoba ID=\"1\" IdZdjecieDomyslne=\"7\"/>"
        "<Osoba ID=\"2\" IdZdjecieDomyslne=\"8\"/><Osoba ID=\"3\" IdZdjecieDomyslne=\"9\"/>"
        "</Osoby><Zdjecia><Zdjecie ID=\"7\" Plik=\"a.jpg\"/><Zdjecie ID=\"5\" Plik=\"b.jpg\"/>"
        "<Zdjecie ID=\"7\" Plik=\"żółw.png\"/><Zdjecie Plik=\"c.jpg\"/><Zdjecie ID=\"8\"/>"
        "<Zdjecie ID=\"osiem\" Plik=\"d.jpg\"/><Zdjecie ID=\"9\" Plik=\"e.jpg\"/></Zdjecia>"
        "</BazaKW8>",
        "zdjecia.kw8");
    const auto pliki = [this] {
        QStringList wynik;
        for (const KW_Miltimedia& z : baza().Zdjecia)
            wynik << QString::number(z.ID) + u'=' + z.Plik;
        return wynik;
    };
    for (const int watki : {1, 4}) {
        UstawLiczbeWatkow(watki);
        ResetujGenealogie();
        EXPECT_FALSE(Wczytaj(sciezka));
        EXPECT_TRUE(baza().Blad.contains(u"Zdjecie")) << baza().Blad.toStdString();
        EXPECT_TRUE(baza().Blad.contains(u"osiem"));
        EXPECT_EQ(pliki(), QStringList({"7=żółw.png", "8=", "9="}));
        // The fault lies among the pictures, so the persons are complete although the load reports
        // failure.
        EXPECT_EQ(baza().LiczbaOsob(), 3);

        ResetujGenealogie();
        // Without pictures the list is not looked through, so the bad number goes unnoticed and
        // the same file loads.
        EXPECT_TRUE(Wczytaj(sciezka, false)) << baza().Blad.toStdString();
        EXPECT_EQ(pliki(), QStringList({"7=", "8=", "9="}));
    }
    UstawLiczbeWatkow(0);
}
