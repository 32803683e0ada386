#include "model/DMModule.h"

#include "OpisKatalogu.h"
#include "TestModelu.h"
#include "common/PrzypadkiKodowania.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/LimitRozmiaruPliku.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/PostepWczytywaniaTestowy.h"
#include "fakes/SrodowiskoTestowe.h"
#include "fakes/Straznik.h"
#include "model/Multimedia.h"
#include "platform/Kodowanie.h"
#include "platform/Skroty.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString fixture(const QString& nazwa) {
    return QStringLiteral(TESSARO_FIXTURES "/baza/") + nazwa;
}

QByteArray baza(const QByteArray& srodek,
                const QByteArray& atrybuty = "ID=\"100010\" GUID=\"{G}\"") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Database " + atrybuty + ">" + srodek +
           "</Database>";
}

const QByteArray kTypA1 =
    "<Type Code=\"A1\" Name=\"Alfa\" NameSingle=\"alfa\" ModulID=\"M-A1\"><Attributes Number=\"1\">"
    "<Item ID=\"1001\" Name=\"Pole\" Group=\"\" Type=\"TEXT\" Precision=\"0\" Width=\"100\" "
    "OnList=\"1\" Align=\"L\" Lookup=\"0\" Dictionary=\"0\" Common=\"false\"/></Attributes></Type>";

QByteArray wpis(int id, const QByteArray& kod = "A1", const QByteArray& reszta = {}) {
    return "<Item ID=\"" + QByteArray::number(id) + "\" ObjectID=\"O-" + QByteArray::number(id) +
           "\" KOD=\"" + kod + "\" F_1001=\"w" + QByteArray::number(id) + "\"" + reszta + "/>";
}

// A catalogue of type A1 whose entries, numbered from 100001, hold these values, bytes as given.
QByteArray BazaZWartosciami(const QList<QByteArray>& wartosci) {
    QByteArray wpisy;
    int id = 100001;
    for (const QByteArray& wartosc : wartosci)
        wpisy += wpis(id++, "A1", " F_1=\"" + wartosc + "\"");
    return baza("<Types>" + kTypA1 + "</Types><Objects Number=\"" +
                QByteArray::number(wartosci.size()) + "\">" + wpisy + "</Objects>");
}

} // namespace

class BazaXML : public TestModelu {
protected:
    void SetUp() override {
        TestModelu::SetUp();
        ASSERT_TRUE(katalog.isValid());
        gFolderMultimedia = sciezka(QStringLiteral("Multimedia/"));
        QDir().mkpath(gFolderMultimedia);
    }
    QString sciezka(const QString& nazwa) const { return katalog.filePath(nazwa); }
    // Writes the bytes as a database file and loads it.
    bool wczytaj(const QByteArray& bajty, const QString& nazwa = QStringLiteral("baza.xml")) {
        ZapiszBajty(sciezka(nazwa), bajty);
        gBaza->UstawPlik(sciezka(nazwa));
        return gBaza->Wczytaj(sciezka(nazwa), false);
    }

    QTemporaryDir katalog;
    ZainstalowanaInterakcjaTestowa interakcja;
};

TEST_F(BazaXML, TheGoldenFileLoadsWithEveryKindOfValue) {
    ASSERT_TRUE(gBaza->Wczytaj(fixture(QStringLiteral("wzorcowa.xml")), false));
    EXPECT_FALSE(gDM->NoweIdentyfikatory);
    EXPECT_FALSE(gBaza->WczytanaNiekompletnie());
    EXPECT_EQ(gDM->DodaneZbiory, 2);
    EXPECT_EQ(gBaza->GUID, QStringLiteral("{0A1B2C3D-0000-4000-8000-0000000000DB}"));
    EXPECT_EQ(gBaza->Obiekty->OstatniNumer, 100005);

    ASSERT_EQ(gBaza->LiczbaModulow(), 3);
    const KWModulItem* monety = gBaza->ZnajdzModul(QStringLiteral("MON"));
    ASSERT_NE(monety, nullptr);
    EXPECT_EQ(monety->Sell, 0);
    EXPECT_EQ(monety->LastZestawAtrybutow, QStringLiteral("Robocze"));
    EXPECT_EQ(monety->OstatniNumerAtrybutu, 1004);
    EXPECT_EQ(monety->ZnajdzAtrybut(1001)->DictionaryValue,
              (QStringList{"złoto", "srebro", "miedź"}));
    EXPECT_TRUE(monety->ZnajdzAtrybut(1001)->SubTitle);
    EXPECT_EQ(monety->ZnajdzAtrybut(1002)->Unique, 1);
    EXPECT_EQ(monety->ZnajdzAtrybut(1004)->ComplexAtr2, 1002);
    // The missing built-in attributes come back after the stored ones; the groups stay off.
    EXPECT_NE(monety->ZnajdzAtrybut(13), nullptr);
    EXPECT_EQ(monety->ZnajdzAtrybut(5), nullptr);
    EXPECT_EQ(monety->Atrybut(6)->ID, 2);
    const KWModulItem* ksiazki = gBaza->ZnajdzModul(QStringLiteral("KS"));
    EXPECT_EQ(ksiazki->Countable, 2);
    EXPECT_EQ(ksiazki->LastZestawAtrybutow, QStringLiteral("*"));
    EXPECT_FALSE(ksiazki->ZnajdzAtrybut(1002)->Common);
    EXPECT_EQ(ksiazki->ZnajdzAtrybut(1001)->MemoNumLines, 3);

    ASSERT_EQ(gBaza->Obiekty->Liczba(false), 2);
    const TObiektPX* dukat = gBaza->Obiekty->ZnajdzObiekt(100001);
    ASSERT_NE(dukat, nullptr);
    EXPECT_EQ(dukat->WartoscSurowa(1), QStringLiteral("Dukat \"Gdański\" & spółka <1 g>"));
    EXPECT_EQ(dukat->WartoscSurowa(3), QStringLiteral("Linia 1\r\nLinia 2\ttab"));
    EXPECT_EQ(dukat->ZnajdzWartosc(31)->Waluta(), 2);
    EXPECT_EQ(dukat->WartoscSurowa(31), QStringLiteral("12 1/2"));
    EXPECT_EQ(dukat->WartoscSurowa(1004), QStringLiteral("nie czytane"));
    EXPECT_EQ(dukat->WartoscSurowa(10), QStringLiteral("01-02-2020"));
    EXPECT_EQ(dukat->ZnajdzWartosc(5), nullptr); // the type does not define it
    EXPECT_EQ(dukat->KOD_I, QStringLiteral("PL-1995-10ZL"));
    ASSERT_EQ(dukat->Zdjecia.size(), 2u);
    EXPECT_EQ(dukat->Zdjecia[1].Sciezka, QStringLiteral("/home/jan/zdjecia/rewers.jpg"));
    EXPECT_EQ(dukat->Zdjecia[0].Wydruk, QStringLiteral("1"));
    EXPECT_EQ(dukat->Dokumenty[0].Sciezka, QStringLiteral("https://example.com/katalog?id=1&x=2"));
    EXPECT_EQ(dukat->Dokumenty[0].Skrot, QString());
    EXPECT_FALSE(dukat->IndeksPelnotekstowy.isEmpty());
    const TObiektPX* ksiazka = gBaza->Obiekty->ZnajdzObiekt(100003);
    EXPECT_EQ(ksiazka->WartoscWyswietlana(1002), QStringLiteral("tak"));
    EXPECT_EQ(ksiazka->WartoscSurowa(12), QStringLiteral("Y"));

    ASSERT_EQ(gBaza->LiczbaGrupowan(), 2);
    EXPECT_EQ(gBaza->Grupowanie(1)->Atr_2, 1002);
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
}

TEST_F(BazaXML, OtherEncodingsReadTheSameCatalogue) {
    ASSERT_TRUE(gBaza->Wczytaj(fixture(QStringLiteral("wzorcowa.xml")), false));
    const QString wzor = opisKatalogu();
    for (const char* plik : {"windows1250.xml", "utf16.xml"}) {
        ResetujZmienneGlobalne();
        ASSERT_TRUE(gBaza->Wczytaj(fixture(QLatin1String(plik)), false)) << plik;
        EXPECT_EQ(opisKatalogu(), wzor) << plik;
    }
}

TEST_F(BazaXML, SaveAndLoadGiveTheSameCatalogueAndTheSameBytes) {
    ASSERT_TRUE(gBaza->Wczytaj(fixture(QStringLiteral("wzorcowa.xml")), false));
    const QString wzor = opisKatalogu();
    gBaza->UstawPlik(sciezka(QStringLiteral("pierwszy.xml")));
    gBaza->OznaczZmiany();
    ASSERT_TRUE(gBaza->Zapisz());
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());

    ResetujZmienneGlobalne();
    gFolderMultimedia = sciezka(QStringLiteral("Multimedia/"));
    ASSERT_TRUE(gBaza->Wczytaj(sciezka(QStringLiteral("pierwszy.xml")), false));
    EXPECT_EQ(opisKatalogu(), wzor);
    gBaza->UstawPlik(sciezka(QStringLiteral("drugi.xml")));
    ASSERT_TRUE(gBaza->Zapisz());
    EXPECT_EQ(CzytajBajty(sciezka(QStringLiteral("drugi.xml"))),
              CzytajBajty(sciezka(QStringLiteral("pierwszy.xml"))));
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"drugi.xml", "pierwszy.xml"}));
}

TEST_F(BazaXML, TheWrittenForm) {
    KWModulItem* modul = DodajZbior(QStringLiteral("MON"));
    DodajAtrybut(modul, QStringLiteral("TEXT"))->DictionaryValue = {"a", "b", "c"};
    TObiektPX* o = DodajObiekt(QStringLiteral("MON"));
    o->UstawWartosc(31, QStringLiteral("10"), true, 2);
    o->UstawWartosc(1001, QStringLiteral("x"), true, 3); // a currency under a TEXT attribute
    o->UstawWartosc(1, QString(), true);
    o->UstawWartosc(1001, QStringLiteral("drugi"), false); // a second value of one number
    o->Zdjecia.push_back(
        {QStringLiteral("https://a/1"), QStringLiteral("n1"), QStringLiteral("1"), QString()});
    o->Zdjecia.push_back(
        {QStringLiteral("https://a/2"), QStringLiteral("n2"), QString(), QString()});
    gBaza->UstawPlik(sciezka(QStringLiteral("baza.xml")));
    ASSERT_TRUE(gBaza->Zapisz());
    const QString tekst = QString::fromUtf8(CzytajBajty(sciezka(QStringLiteral("baza.xml"))));
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("GUID=\"{"))) << "a new identifier is made";
    EXPECT_EQ(gBaza->GUID.size(), 38);
    EXPECT_TRUE(tekst.contains(QStringLiteral("F_31=\"10\" F_W_31=\"2\"")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("F_1001=\"x\" F_W_1001=\"3\"")));
    EXPECT_EQ(tekst.count(QStringLiteral("F_1001=")), 1);
    EXPECT_FALSE(tekst.contains(QStringLiteral("F_1=")));
    EXPECT_TRUE(tekst.contains(QStringLiteral(
        "ZDJ=\"2\" ZDJN_1=\"n1\" ZDJP_1=\"https://a/1\" ZDJS_1=\"1\" ZDJH_1=\"\" ZDJN_2=\"n2\" "
        "ZDJP_2=\"https://a/2\" ZDJS_2=\"\" ZDJH_2=\"\" DOK=\"0\"")));
    EXPECT_TRUE(
        tekst.contains(QStringLiteral("DictionaryValue=\"a&#13;&#10;b&#13;&#10;c&#13;&#10;\"")));
    EXPECT_FALSE(tekst.contains(u'\t'));

    // Read back: the TEXT attribute's currency is not, the price's is.
    ResetujZmienneGlobalne();
    ASSERT_TRUE(gBaza->Wczytaj(sciezka(QStringLiteral("baza.xml")), false));
    const TObiektPX* wczytany = gBaza->Obiekty->Obiekt(0, false);
    EXPECT_EQ(wczytany->ZnajdzWartosc(31)->Waluta(), 2);
    EXPECT_EQ(wczytany->ZnajdzWartosc(1001)->Waluta(), 0);
    EXPECT_EQ(wczytany->ZnajdzWartosc(1), nullptr);
}

TEST_F(BazaXML, AnEmptyDatabase) {
    gBaza->UstawPlik(sciezka(QStringLiteral("baza.xml")));
    ASSERT_TRUE(gBaza->Zapisz());
    const QByteArray bajty = CzytajBajty(sciezka(QStringLiteral("baza.xml")));
    EXPECT_TRUE(bajty.contains("<Types/><Objects Number=\"0\"/><Groups Number=\"0\"/>"))
        << bajty.constData();
    ResetujZmienneGlobalne();
    ASSERT_TRUE(gBaza->Wczytaj(sciezka(QStringLiteral("baza.xml")), false));
    EXPECT_EQ(gBaza->LiczbaModulow(), 1);
}

TEST_F(BazaXML, ReadingRulesAndFailures) {
    struct Przypadek {
        const char* nazwa;
        QByteArray bajty;
        bool wynik;
        int obiekty; // entries in memory afterwards
        int typy;    // types in memory, "ALL" included
        bool niekompletna;
        bool komunikat; // "Błędna struktura pliku XML [...]" shown
    };
    const QByteArray trzy = wpis(100001) + wpis(100002) + wpis(100003);
    QByteArray dziesiecWpisow;
    for (int i = 1; i <= 9; ++i)
        dziesiecWpisow += wpis(100000 + i);
    dziesiecWpisow += "<Item ObjectID=\"bez numeru\" KOD=\"A1\"/>";
    const Przypadek przypadki[] = {
        {"dziesięć bajtów", "<Database>", false, 0, 1, true, false},
        {"nie XML", "to nie jest plik XML", false, 0, 1, true, false},
        {"obcięty", baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">").left(120), false, 0,
         1, true, false},
        {"inny korzeń", "<?xml version=\"1.0\"?><Template Code=\"A1\"/>", false, 0, 1, true, true},
        {"poprawny",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"3\">" + trzy + "</Objects>"), true, 3,
         2, false, false},
        {"typ bez kodu",
         baza("<Types><Type Name=\"X\" NameSingle=\"x\"/>" + kTypA1 +
              "</Types><Objects Number=\"3\">" + trzy + "</Objects>"),
         true, 3, 2, true, false},
        {"zły atrybut definicji",
         baza("<Types>" + QByteArray(kTypA1).replace("Width=\"100\"", "Width=\"sto\"") +
              "</Types><Objects Number=\"3\">" + trzy + "</Objects>"),
         true, 0, 1, true, false},
        {"nieznany kod",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"3\">" + wpis(100001) +
              wpis(100002, "ZZ") + wpis(100003) + "</Objects>"),
         true, 2, 2, true, false},
        {"dziesiąty bez ID",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"10\">" + dziesiecWpisow +
              "</Objects>"),
         false, 9, 2, true, false},
        {"Number za duży",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"5\">" + trzy +
              "</Objects><Groups Number=\"1\"><Item Modul=\"A1\" Atr_1=\"1001\" "
              "Atr_2=\"-1\"/></Groups>"),
         true, 3, 2, false, false},
        {"komentarz zajmuje pozycję",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"3\"><!-- x -->" + trzy +
              "</Objects>"),
         true, 2, 2, false, false},
        {"Objects bez Number", baza("<Types>" + kTypA1 + "</Types><Objects>" + trzy + "</Objects>"),
         false, 0, 2, true, false},
        {"ogromne ZDJ",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" +
              wpis(100001, "A1", " ZDJ=\"2000000000\" ZDJN_1=\"a\" ZDJP_1=\"b\"") + "</Objects>"),
         false, 0, 2, true, false},
        {"ZDJ i numer rekordu 50 000 000",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" +
              wpis(100001, "A1", " ZDJ=\"50000000\" ZDJN_50000000=\"a\"") + "</Objects>"),
         false, 0, 2, true, false},
        {"ZDJ i numer rekordu INT_MAX",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" +
              wpis(100001, "A1", " ZDJ=\"2147483647\" ZDJN_2147483647=\"a\"") + "</Objects>"),
         false, 0, 2, true, false},
        {"DOK bez pierwszych rekordów",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" +
              wpis(100001, "A1", " DOK=\"3\" DOKN_3=\"a\" DOKP_3=\"b\"") + "</Objects>"),
         false, 0, 2, true, false},
        {"ID obiektu INT_MAX",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"2\">" + wpis(100001) +
              wpis(2147483647) + "</Objects>"),
         false, 1, 2, true, false},
        {"ID obiektu tuż nad granicą",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" + wpis(2000000001) +
              "</Objects>"),
         false, 0, 2, true, false},
        {"ID obiektu na granicy",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" + wpis(2000000000) +
              "</Objects>"),
         true, 1, 2, false, false},
        {"ID bazy INT_MAX",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"3\">" + trzy + "</Objects>",
              "ID=\"2147483647\" GUID=\"{G}\""),
         true, 3, 2, true, false},
        {"ID bazy nie liczbą",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"3\">" + trzy + "</Objects>",
              "ID=\"sto\" GUID=\"{G}\""),
         true, 3, 2, true, false},
        {"Number definicji za duży",
         baza("<Types>" + QByteArray(kTypA1).replace("Number=\"1\"", "Number=\"5\"") +
              "</Types><Objects Number=\"3\">" + trzy + "</Objects>"),
         true, 3, 2, false, false},
        {"zdjęcie bez ścieżki",
         baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" +
              wpis(100001, "A1", " ZDJ=\"1\" ZDJN_1=\"a\"") + "</Objects>"),
         false, 0, 2, true, false},
        {"ID nie liczbą",
         baza("<Types>" + kTypA1 +
              "</Types><Objects Number=\"1\"><Item ID=\"12a\" KOD=\"A1\"/></Objects>"),
         false, 0, 2, true, false},
        {"grupowanie bez Atr_2",
         baza("<Types>" + kTypA1 +
              "</Types><Groups Number=\"1\"><Item Modul=\"A1\" Atr_1=\"1\"/></Groups>"),
         false, 0, 2, true, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        ResetujZmienneGlobalne();
        interakcja->komunikaty.clear();
        EXPECT_EQ(wczytaj(p.bajty), p.wynik);
        EXPECT_EQ(gBaza->Obiekty->Liczba(false), p.obiekty);
        EXPECT_EQ(gBaza->LiczbaModulow(), p.typy);
        EXPECT_EQ(gBaza->WczytanaNiekompletnie(), p.niekompletna)
            << gDM->Raport.Tekst().toStdString();
        EXPECT_EQ(!gBaza->RaportNiekompletnej().Tekst().isEmpty(), p.niekompletna);
        if (p.komunikat)
            EXPECT_EQ(interakcja->komunikaty,
                      QStringList{QStringLiteral("Błędna struktura pliku XML [%1]")
                                      .arg(sciezka(QStringLiteral("baza.xml")))});
        else
            EXPECT_TRUE(interakcja->komunikaty.isEmpty());
    }
}

TEST_F(BazaXML, NumbersIdentifiersAndCodes) {
    const QByteArray bajty = baza("<Types>" + kTypA1 + kTypA1 + "</Types><Objects Number=\"2\">" +
                                      wpis(100500) + "<Item ID=\"100002\" KOD=\"A1\"/></Objects>",
                                  "ID=\"100400\"");
    ASSERT_TRUE(wczytaj(bajty));
    EXPECT_EQ(gBaza->Obiekty->OstatniNumer, 100500);
    EXPECT_EQ(gBaza->GUID.size(), 38);
    EXPECT_TRUE(gBaza->GUID.startsWith(u'{'));
    EXPECT_TRUE(gDM->NoweIdentyfikatory);
    EXPECT_EQ(gBaza->Obiekty->Obiekt(1, false)->ObjectID.size(), 36);
    ASSERT_EQ(gBaza->LiczbaModulow(), 3);
    const KWModulItem* drugi = gBaza->Modul(2);
    EXPECT_EQ(drugi->Code, QStringLiteral("A1_1"));
    EXPECT_EQ(drugi->Name, QStringLiteral("Alfa_1"));
    EXPECT_NE(drugi->ModulID, QStringLiteral("M-A1"));
    EXPECT_EQ(gBaza->Modul(1)->ModulID, QStringLiteral("M-A1"));
    for (const TObiektPX* o : gBaza->Obiekty->Lista)
        EXPECT_EQ(o->KOD, QStringLiteral("A1"));
}

TEST_F(BazaXML, DefinitionsNumberLargerThanTheChildrenKeepsThoseThere) {
    const QByteArray typ = QByteArray(kTypA1).replace("Number=\"1\"", "Number=\"40\"");
    ASSERT_TRUE(wczytaj(
        baza("<Types>" + typ + "</Types><Objects Number=\"1\">" + wpis(100001) + "</Objects>")));
    EXPECT_FALSE(gBaza->WczytanaNiekompletnie());
    const KWModulItem* a1 = gBaza->ZnajdzModul(QStringLiteral("A1"));
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(a1->ZnajdzAtrybut(1001), nullptr);
    EXPECT_EQ(a1->ZnajdzAtrybut(1001)->Name, QStringLiteral("Pole"));
    EXPECT_EQ(a1->OstatniNumerAtrybutu, 1001);
    EXPECT_EQ(gBaza->Obiekty->Obiekt(0, false)->WartoscSurowa(1001), QStringLiteral("w100001"));
}

TEST_F(BazaXML, ValuesOfEveryAttributeNumberAreRead) {
    QByteArray typ = kTypA1;
    const QByteArray definicja =
        typ.mid(typ.indexOf("<Item "), typ.indexOf("/>") + 2 - typ.indexOf("<Item "));
    QByteArray definicje;
    for (const char* numer : {"1001", "4095", "4096", "100000", "-7"})
        definicje +=
            QByteArray(definicja).replace("ID=\"1001\"", QByteArray("ID=\"") + numer + "\"");
    typ.replace(definicja, definicje).replace("Number=\"1\"", "Number=\"5\"");
    ASSERT_TRUE(wczytaj(baza(
        "<Types>" + typ + "</Types><Objects Number=\"1\">" +
        wpis(100001, "A1", " F_4095=\"a\" F_4096=\"b\" F_100000=\"c\" F_-7=\"d\" F_4097=\"x\"") +
        "</Objects>")));
    const TObiektPX* o = gBaza->Obiekty->Obiekt(0, false);
    EXPECT_EQ(o->WartoscSurowa(1001), QStringLiteral("w100001"));
    EXPECT_EQ(o->WartoscSurowa(4095), QStringLiteral("a"));
    EXPECT_EQ(o->WartoscSurowa(4096), QStringLiteral("b"));
    EXPECT_EQ(o->WartoscSurowa(100000), QStringLiteral("c"));
    EXPECT_EQ(o->WartoscSurowa(-7), QStringLiteral("d"));
    EXPECT_EQ(o->ZnajdzWartosc(4097), nullptr); // no definition of that number
}

// An attribute is written once per entry: of two values of one number the first with a text,
// while two numbers that share their summary bit (5 and 261) are both written.
TEST_F(BazaXML, OfTwoValuesOfOneNumberTheFirstWithATextIsSaved) {
    ASSERT_TRUE(wczytaj(
        baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" + wpis(100001) + "</Objects>")));
    TObiektPX* o = gBaza->Obiekty->Obiekt(0, false);
    o->UstawWartosc(5, QString(), false);
    o->UstawWartosc(5, QStringLiteral("pierwsza"), false);
    o->UstawWartosc(5, QStringLiteral("druga"), false);
    o->UstawWartosc(261, QStringLiteral("inna"), false);
    gBaza->UstawPlik(sciezka(QStringLiteral("zapis.xml")));
    gBaza->OznaczZmiany();
    ASSERT_TRUE(gBaza->Zapisz());
    const QByteArray zapisane = CzytajBajty(sciezka(QStringLiteral("zapis.xml")));
    EXPECT_EQ(zapisane.count("F_5=\""), 1);
    EXPECT_TRUE(zapisane.contains("F_5=\"pierwsza\""));
    EXPECT_TRUE(zapisane.contains("F_261=\"inna\""));
    EXPECT_TRUE(zapisane.contains("F_1001=\"w100001\""));
}

// The number in a value's name is read only as the writer writes it: decimal, no leading zero,
// within the range of a number. Another spelling names another attribute, so that of two
// values of one number in the file the one written so is read.
TEST_F(BazaXML, OnlyTheWritersSpellingOfAValuesNumberIsRead) {
    struct Przypadek {
        const char* numer;      // of the definition
        const char* wartosci;   // the values of the entry, other spellings first
        const char* oczekiwana; // nullptr: none
    };
    const Przypadek przypadki[] = {
        {"7007", " F_07007=\"a\" F_7007=\"b\"", "b"},
        {"0", " F_-0=\"c\" F_00=\"c\" F_0=\"d\"", "d"},
        {"5005", " F_05005=\"e\" F_5005x=\"f\" F_5005.0=\"f\" F_=\"f\"", nullptr},
        {"2147483647", " F_2147483647=\"g\"", "g"},
        {"-2147483648", " F_-2147483649=\"h\" F_-2147483648=\"i\"", "i"},
        {"-5", " F_--5=\"j\" F_-=\"j\" F_-5=\"k\"", "k"},
        {"-7", " F_4294967289=\"l\" F_18446744073709551609=\"l\"", nullptr},
    };
    QByteArray typ = kTypA1;
    const QByteArray definicja =
        typ.mid(typ.indexOf("<Item "), typ.indexOf("/>") + 2 - typ.indexOf("<Item "));
    QByteArray definicje = definicja;
    QByteArray wartosci;
    for (const Przypadek& p : przypadki) {
        definicje +=
            QByteArray(definicja).replace("ID=\"1001\"", QByteArray("ID=\"") + p.numer + "\"");
        wartosci += p.wartosci;
    }
    typ.replace(definicja, definicje)
        .replace("Number=\"1\"",
                 "Number=\"" + QByteArray::number(qsizetype{std::size(przypadki)} + 1) + "\"");
    ASSERT_TRUE(wczytaj(baza("<Types>" + typ + "</Types><Objects Number=\"1\">" +
                             wpis(100001, "A1", wartosci) + "</Objects>")));
    const TObiektPX* o = gBaza->Obiekty->Obiekt(0, false);
    ASSERT_NE(o, nullptr);
    for (const Przypadek& p : przypadki) {
        const TDaneAtr* w = o->ZnajdzWartosc(QByteArray(p.numer).toInt());
        if (p.oczekiwana)
            EXPECT_EQ(w ? w->Tekst : QStringLiteral("(brak)"), QString::fromUtf8(p.oczekiwana))
                << p.numer;
        else
            EXPECT_EQ(w, nullptr) << p.numer;
    }
}

TEST_F(BazaXML, TheReportNamesWhatWasLeftOutAndWhy) {
    const QByteArray zlyTyp = QByteArray(kTypA1)
                                  .replace("Code=\"A1\"", "Code=\"B2\"")
                                  .replace("Name=\"Alfa\"", "Name=\"Beta\"")
                                  .replace("Width=\"100\"", "Width=\"sto\"");
    ASSERT_TRUE(wczytaj(baza("<Types>" + zlyTyp + kTypA1 + "</Types><Objects Number=\"4\">" +
                                 wpis(100001) + wpis(100002, "ZZ") + wpis(100003, "ZZ") +
                                 wpis(100004, "B2") + "</Objects>",
                             "ID=\"2147483647\" GUID=\"{G}\"")));
    const RaportWczytania& raport = gBaza->RaportNiekompletnej();
    EXPECT_TRUE(raport.Przerwanie.isEmpty());
    QStringList pominiete = raport.Pominiete;
    pominiete.sort();
    EXPECT_EQ(pominiete,
              (QStringList{
                  QStringLiteral("numer ostatniego obiektu („ID” bazy danych) nie jest poprawnym "
                                 "numerem („2147483647”); przyjęto 100000"),
                  QStringLiteral("obiekty zbioru o kodzie „B2”, którego nie ma w bazie: 1"),
                  QStringLiteral("obiekty zbioru o kodzie „ZZ”, którego nie ma w bazie: 2"),
                  QStringLiteral("zbiór „Beta” (kod „B2”): atrybut „Width” nie jest liczbą "
                                 "całkowitą („sto”)"),
              }));
    EXPECT_TRUE(raport.Tekst().startsWith(QStringLiteral("Pominięto:\n– ")));
    // The last number is the greatest one read, not the refused one.
    EXPECT_EQ(gBaza->Obiekty->OstatniNumer, 100004);

    // An entry that stops the reading: the reason names its place.
    ASSERT_FALSE(wczytaj(baza("<Types>" + kTypA1 + "</Types><Objects Number=\"2\">" + wpis(100001) +
                              wpis(2147483647) + "</Objects>")));
    EXPECT_EQ(gBaza->RaportNiekompletnej().Przerwanie,
              QStringLiteral("obiekt na pozycji 2: „ID” obiektu nie jest poprawnym numerem "
                             "(„2147483647”)"));
}

TEST_F(BazaXML, AFailedLoadLeavesTheDatabaseLoadedBeforeAsItWas) {
    ASSERT_TRUE(gBaza->Wczytaj(fixture(QStringLiteral("wzorcowa.xml")), false));
    const QString wzor = opisKatalogu();
    ZapiszBajty(sciezka(QStringLiteral("dziesiec.xml")), "<Database>");
    ZapiszBajty(sciezka(QStringLiteral("nie_xml.xml")), "to nie jest plik XML");
    ZapiszBajty(sciezka(QStringLiteral("szablon.xml")),
                "<?xml version=\"1.0\"?><Template Code=\"A1\"/>");
    for (const char* plik : {"dziesiec.xml", "nie_xml.xml", "szablon.xml", "brak.xml"}) {
        SCOPED_TRACE(plik);
        EXPECT_FALSE(gBaza->Wczytaj(sciezka(QLatin1String(plik)), false));
        EXPECT_EQ(opisKatalogu(), wzor);
        EXPECT_FALSE(gBaza->Wczytaj(sciezka(QLatin1String(plik)), true));
        EXPECT_EQ(opisKatalogu(), wzor);
    }
}

TEST_F(BazaXML, TheProgressWindowIsShownResetMovedAndClosed) {
    const QByteArray trzy = wpis(100001) + wpis(100002) + wpis(100003);
    {
        ZainstalowanyPostepTestowy postep;
        ASSERT_TRUE(wczytaj(
            baza("<Types>" + kTypA1 + "</Types><Objects Number=\"3\">" + trzy + "</Objects>")));
        EXPECT_EQ(postep->zdarzenia,
                  (QStringList{"Pokaz", "ZerujPostep", "PokazPostep 1 0 3", "PokazPostep 1 1 3",
                               "PokazPostep 1 2 3", "PokazPostep 1 3 3", "Zamknij"}));
    }
    {
        // The tenth entry has no number: the window still closes, nine entries stay.
        QByteArray dziesiec;
        for (int i = 1; i <= 9; ++i)
            dziesiec += wpis(100000 + i);
        dziesiec += "<Item ObjectID=\"bez numeru\" KOD=\"A1\"/>" + wpis(100011);
        ZainstalowanyPostepTestowy postep;
        EXPECT_FALSE(wczytaj(baza("<Types>" + kTypA1 + "</Types><Objects Number=\"11\">" +
                                  dziesiec + "</Objects>")));
        EXPECT_EQ(gBaza->Obiekty->Liczba(false), 9);
        QStringList oczekiwane{"Pokaz", "ZerujPostep", "PokazPostep 1 0 11"};
        for (int i = 1; i <= 10; ++i)
            oczekiwane << QStringLiteral("PokazPostep 1 %1 11").arg(i);
        oczekiwane << QStringLiteral("Zamknij");
        EXPECT_EQ(postep->zdarzenia, oczekiwane);
    }
    // A load that fails before the entries never shows the window.
    for (const QByteArray& bajty : {QByteArray("<Database>"), QByteArray("to nie jest plik XML"),
                                    QByteArray("<?xml version=\"1.0\"?><Template Code=\"A1\"/>")}) {
        ZainstalowanyPostepTestowy postep;
        EXPECT_FALSE(wczytaj(bajty));
        EXPECT_TRUE(postep->zdarzenia.isEmpty()) << bajty.constData();
    }
    interakcja->komunikaty.clear();
}

TEST_F(BazaXML, TheDocumentIsLetGoAfterALoadAndASave) {
    ASSERT_TRUE(gBaza->Wczytaj(fixture(QStringLiteral("wzorcowa.xml")), false));
    EXPECT_FALSE(gDM->XMLDocument.Korzen());
    EXPECT_FALSE(
        wczytaj(baza("<Types>" + kTypA1 + "</Types><Objects>" + wpis(100001) + "</Objects>")));
    EXPECT_FALSE(gDM->XMLDocument.Korzen());

    // A template import leaves its template in the document; the next save of the database
    // lets it go.
    const QString folder = sciezka(QStringLiteral("Template/"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(gDM->ZapiszSzablonZbioru(folder, QStringLiteral("A1")));
    EXPECT_TRUE(gDM->XMLDocument.Korzen());
    gBaza->UstawPlik(sciezka(QStringLiteral("zapis.xml")));
    ASSERT_TRUE(gBaza->Zapisz());
    EXPECT_FALSE(gDM->XMLDocument.Korzen());
}

TEST_F(BazaXML, CharactersXmlCannotCarryDoNotSpoilTheFile) {
    KWModulItem* modul = DodajZbior(QStringLiteral("MON"));
    TOpisAtr* opis = DodajAtrybut(modul, QStringLiteral("TEXT"), QStringLiteral("Na\x01zwa"));
    opis->DictionaryValue = {QStringLiteral("a") + QChar(char16_t(0)) + u'b'};
    const QString zle = QStringLiteral("a") + QChar(char16_t(0)) + QStringLiteral("b\x07") +
                        QChar(char16_t(0xFFFF)) + QStringLiteral("c\r\nd");
    for (int i = 0; i < 3; ++i) {
        TObiektPX* o = DodajObiekt(QStringLiteral("MON"));
        o->UstawWartosc(opis->ID, i == 1 ? zle : QStringLiteral("w%1").arg(i), true);
        o->Zdjecia.push_back({QStringLiteral("https://a/\x02"),
                              QChar(char16_t(0xFFFE)) + QStringLiteral("n"), QString(), QString()});
    }
    const int numer = opis->ID;
    gBaza->UstawPlik(sciezka(QStringLiteral("baza.xml")));
    ASSERT_TRUE(gBaza->Zapisz());

    ResetujZmienneGlobalne();
    gFolderMultimedia = sciezka(QStringLiteral("Multimedia/"));
    ASSERT_TRUE(gBaza->Wczytaj(sciezka(QStringLiteral("baza.xml")), false))
        << gDM->Raport.Tekst().toStdString();
    EXPECT_FALSE(gBaza->WczytanaNiekompletnie());
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), 3);
    const TOpisAtr* opisWczytany = gBaza->AtrybutZbioru(QStringLiteral("MON"), numer);
    ASSERT_NE(opisWczytany, nullptr);
    EXPECT_EQ(opisWczytany->Name, QStringLiteral("Nazwa"));
    EXPECT_EQ(opisWczytany->DictionaryValue, QStringList{QStringLiteral("ab")});
    EXPECT_EQ(gBaza->Obiekty->Obiekt(0, false)->WartoscSurowa(opisWczytany->ID),
              QStringLiteral("w0"));
    EXPECT_EQ(gBaza->Obiekty->Obiekt(1, false)->WartoscSurowa(opisWczytany->ID),
              QStringLiteral("abc\r\nd"));
    EXPECT_EQ(gBaza->Obiekty->Obiekt(2, false)->WartoscSurowa(opisWczytany->ID),
              QStringLiteral("w2"));
    EXPECT_EQ(gBaza->Obiekty->Obiekt(1, false)->Zdjecia.at(0).Sciezka,
              QStringLiteral("https://a/"));
    EXPECT_EQ(gBaza->Obiekty->Obiekt(1, false)->Zdjecia.at(0).Nazwa, QStringLiteral("n"));

    // The same rule in a template file.
    const QString folder = sciezka(QStringLiteral("Template/"));
    QDir().mkpath(folder);
    ASSERT_TRUE(gDM->ZapiszSzablonZbioru(folder, QStringLiteral("MON")));
    ResetujZmienneGlobalne();
    QString kod;
    QString nazwa;
    ASSERT_EQ(gDM->ImportujSzablonZbioru(folder + QStringLiteral("MON.xml"), kod, nazwa, false), 1)
        << gDM->Blad.toStdString();
    ASSERT_NE(gBaza->AtrybutZbioru(QStringLiteral("MON"), numer), nullptr);
    EXPECT_EQ(gBaza->AtrybutZbioru(QStringLiteral("MON"), numer)->Name, QStringLiteral("Nazwa"));
}

namespace {
// What the process has read so far (Linux), -1 when it cannot be told: a file's bytes count once
// per read.
qint64 przeczytane() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linia : io.readAll().split('\n'))
        if (linia.startsWith("rchar:"))
            return linia.mid(6).trimmed().toLongLong();
    return -1;
}
} // namespace

TEST_F(BazaXML, RecordsSharingAFileWithoutAHashReadItOnce) {
    if (przeczytane() < 0)
        GTEST_SKIP() << "no /proc/self/io here";
    const qint64 rozmiar = 4 << 20;
    ZapiszBajty(gFolderMultimedia + QStringLiteral("duzy.jpg"), QByteArray(rozmiar, 'x'));
    const QString absolutna = gFolderMultimedia + QStringLiteral("duzy.jpg");
    QByteArray wpisy;
    for (int i = 1; i <= 20; ++i)
        wpisy +=
            wpis(100000 + i, "A1",
                 " ZDJ=\"1\" ZDJN_1=\"z\" ZDJP_1=\"#duzy.jpg\" DOK=\"1\" DOKN_1=\"d\" DOKP_1=\"" +
                     absolutna.toUtf8() + "\"");
    const QByteArray plik =
        baza("<Types>" + kTypA1 + "</Types><Objects Number=\"20\">" + wpisy + "</Objects>");

    const qint64 przed = przeczytane();
    ASSERT_TRUE(wczytaj(plik));
    const qint64 ile = przeczytane() - przed;
    // Once for the stored name, once for the absolute path: never once per record.
    EXPECT_LT(ile, 3 * rozmiar) << ile;
    const QString skrot = Sha256Pliku(absolutna);
    for (const TObiektPX* o : gBaza->Obiekty->Lista) {
        EXPECT_EQ(o->Zdjecia.at(0).Skrot, skrot);
        EXPECT_EQ(o->Dokumenty.at(0).Skrot, skrot);
    }
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
}

TEST_F(BazaXML, ACompleteLoadEndsTheIncompleteStateAndTheCopyIsOfTheFileRead) {
    ZainstalowaneSrodowiskoTestowe srodowisko;
    gFolderArchiwum = sciezka(QStringLiteral("Archiwum/"));
    const QByteArray niepelny = baza("<Types>" + kTypA1 + "</Types><Objects Number=\"2\">" +
                                     wpis(100001) + wpis(100002, "ZZ") + "</Objects>");
    const QByteArray pelny =
        baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" + wpis(100001) + "</Objects>");
    ASSERT_TRUE(wczytaj(niepelny, QStringLiteral("niepelna.xml")));
    ASSERT_TRUE(gBaza->WczytanaNiekompletnie());
    ASSERT_TRUE(wczytaj(pelny, QStringLiteral("pelna.xml")));
    EXPECT_FALSE(gBaza->WczytanaNiekompletnie());
    EXPECT_FALSE(gBaza->RaportNiekompletnej().Niekompletny());
    ASSERT_TRUE(gBaza->Zapisz());
    EXPECT_TRUE(QDir(gFolderArchiwum).entryList(QDir::Files).isEmpty());

    // Read from one file, written to another: the copy is of the file that was read in part.
    ASSERT_TRUE(wczytaj(niepelny, QStringLiteral("niepelna.xml")));
    gBaza->UstawPlik(sciezka(QStringLiteral("inna.xml")));
    ZapiszBajty(sciezka(QStringLiteral("inna.xml")), "inna treść");
    ASSERT_TRUE(gBaza->Zapisz());
    QStringList kopie = QDir(gFolderArchiwum).entryList(QDir::Files);
    ASSERT_EQ(kopie.size(), 1);
    EXPECT_TRUE(kopie.first().startsWith(QStringLiteral("niepelna niekompletna ")));
    EXPECT_EQ(CzytajBajty(gFolderArchiwum + kopie.first()), niepelny);

    // A load that fails before it changes anything keeps what the earlier file left: both
    // files are kept before the save.
    QDir(gFolderArchiwum).removeRecursively();
    ASSERT_TRUE(wczytaj(niepelny, QStringLiteral("niepelna.xml")));
    ASSERT_FALSE(wczytaj("<Database>", QStringLiteral("dziesiec.xml")));
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 1);
    gBaza->UstawPlik(sciezka(QStringLiteral("niepelna.xml")));
    ASSERT_TRUE(gBaza->Zapisz());
    kopie = QDir(gFolderArchiwum).entryList(QDir::Files);
    kopie.sort();
    ASSERT_EQ(kopie.size(), 2);
    EXPECT_TRUE(kopie.at(0).startsWith(QStringLiteral("dziesiec niekompletna ")));
    EXPECT_TRUE(kopie.at(1).startsWith(QStringLiteral("niepelna niekompletna ")));
    EXPECT_EQ(CzytajBajty(gFolderArchiwum + kopie.at(1)), niepelny);
}

// A catalogue that declares UTF-8 and is not plainly UTF-8, through the load and the first save:
// every file of the table reads right, or its reading is put to the user with the first entry
// that reads otherwise (its number, name and attribute) and the program's reading as the default;
// then the first save keeps one copy of the file's bytes, called incomplete only when bytes were
// replaced.
TEST_F(BazaXML, EachFileOfTheEncodingTableReadsRightOrIsAskedAbout) {
    ZainstalowaneSrodowiskoTestowe srodowisko;
    gFolderArchiwum = sciezka(QStringLiteral("Archiwum/"));
    for (const PrzypadekKodowania& p : PrzypadkiKodowania()) {
        SCOPED_TRACE(p.opis);
        QDir(gFolderArchiwum).removeRecursively();
        const QByteArray plik = BazaZWartosciami(p.nazwy);
        interakcja->pytania.clear();
        if (p.niepewny)
            interakcja->wyboryPrzyciskow << 0;
        ASSERT_TRUE(wczytaj(plik));
        for (qsizetype i = 0; i < p.oczekiwane.size(); ++i) {
            const TObiektPX* o = gBaza->Obiekty->ZnajdzObiekt(100001 + static_cast<int>(i));
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->WartoscSurowa(1), p.oczekiwane[i]) << i;
        }
        ASSERT_EQ(interakcja->pytania.size(), p.niepewny ? 1 : 0);
        if (p.niepewny) {
            const QString pytanie = interakcja->pytania.first().tekst;
            EXPECT_TRUE(pytanie.contains(QRegularExpression(
                QStringLiteral("obiekt nr 10000\\d „[^”]*”, atrybut „Nazwa”:\n– jako "))))
                << pytanie.toStdString();
            EXPECT_EQ(interakcja->przyciskiPytan.last().first(),
                      QStringLiteral("Jako ") + NazwaOdczytu(p.odczyt));
        }
        const bool zastapione = p.oczekiwane.join(QString()).contains(QChar(0xFFFD));
        EXPECT_EQ(gBaza->WczytanaNiekompletnie(), zastapione);
        ASSERT_TRUE(gBaza->Zapisz());
        const QStringList kopie = QDir(gFolderArchiwum).entryList(QDir::Files);
        ASSERT_EQ(kopie.size(), p.niepewny ? 1 : 0);
        if (p.niepewny) {
            EXPECT_EQ(CzytajBajty(gFolderArchiwum + kopie.first()), plik);
            EXPECT_TRUE(kopie.first().startsWith(zastapione ? QStringLiteral("baza niekompletna ")
                                                            : QStringLiteral("baza oryginał ")))
                << kopie.first().toStdString();
        }
    }
}

// The question answered the other way: the file is read again as the user chose, and the saved
// file holds that reading. A dialog closed without a choice keeps the program's reading. Read
// whole, the file is not incomplete; read with bytes replaced, it is.
TEST_F(BazaXML, TheUsersReadingOfAnUncertainFileIsTheOneLoaded) {
    ZainstalowaneSrodowiskoTestowe srodowisko;
    gFolderArchiwum = sciezka(QStringLiteral("Archiwum/"));
    const QByteArray plik = baza("<Types>" + kTypA1 + "</Types><Objects Number=\"2\">" +
                                 wpis(100001, "A1", " F_1=\"Kr\xB3l 1924\"") +
                                 wpis(100002, "A1", " F_1=\"Denar\"") + "</Objects>");
    struct Przypadek {
        int przycisk;
        QString nazwa;
        const char* raport;
    };
    const Przypadek przypadki[] = {
        {1, QStringLiteral("Kr\uFFFDl 1924"), "przeczytano go jako UTF-8, jak wybrano"},
        {0, QStringLiteral("Krłl 1924"), "przeczytano go jako windows-1250, jak wybrano"},
        {-1, QStringLiteral("Krłl 1924"), "przeczytano go jako windows-1250, jak wybrano"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.przycisk);
        interakcja->pytania.clear();
        interakcja->wyboryPrzyciskow << p.przycisk;
        ASSERT_TRUE(wczytaj(plik));
        ASSERT_EQ(interakcja->pytania.size(), 1);
        const QString pytanie = interakcja->pytania.first().tekst;
        EXPECT_TRUE(pytanie.contains(QStringLiteral(
            "obiekt nr 100001 „Krłl 1924”, atrybut „Nazwa”:\n– jako windows-1250: „Krłl "
            "1924”\n– jako UTF-8: „Kr\uFFFDl 1924”")))
            << pytanie.toStdString();
        EXPECT_EQ(gBaza->Obiekty->ZnajdzObiekt(100001)->WartoscSurowa(1), p.nazwa);
        EXPECT_EQ(gBaza->WczytanaNiekompletnie(), p.przycisk == 1);
        const QString raport = gDM->Raport.Tekst();
        EXPECT_TRUE(raport.contains(QLatin1StringView(p.raport))) << raport.toStdString();
        EXPECT_FALSE(raport.contains(QStringLiteral("Pominięto"))) << raport.toStdString();
        gBaza->UstawPlik(sciezka(QStringLiteral("zapisana.xml")));
        ASSERT_TRUE(gBaza->Zapisz());
        EXPECT_TRUE(
            CzytajBajty(sciezka(QStringLiteral("zapisana.xml"))).contains(p.nazwa.toUtf8()));
    }
}

// Damaged UTF-8 among UTF-8 and what an older program's windows-1250 makes by accident: read as
// the weighing says, the damaged bytes replaced and told by the entry, never as if whole.
TEST_F(BazaXML, Windows1250AndDamagedUtf8ThroughTheLoadAndTheFirstSave) {
    ZainstalowaneSrodowiskoTestowe srodowisko;
    gFolderArchiwum = sciezka(QStringLiteral("Archiwum/"));
    struct Przypadek {
        const char* opis;
        QList<QByteArray> nazwy; // as the file holds them
        QStringList oczekiwane;  // as read; "" where any reading will do
        OdczytKodowania odczyt;
        bool pytanie;
        bool niekompletna;
    };
    const QString fffd(QChar(0xFFFD));
    const QList<QByteArray> polskie = {Cp("Złoty orzeł"), Cp("Srebrny żuraw")};
    const QStringList polskieTekst = {QStringLiteral("Złoty orzeł"),
                                      QStringLiteral("Srebrny żuraw")};
    const Przypadek przypadki[] = {
        {"się…” (EA 85 94)", polskie + QList{Cp("„Co się…”")},
         polskieTekst + QStringList{QStringLiteral("„Co się…”")}, OdczytKodowania::Cp1250, false,
         false},
        {"Café…” (E9 85 94)", polskie + QList{Cp("„Café…”")},
         polskieTekst + QStringList{QStringLiteral("„Café…”")}, OdczytKodowania::Cp1250, false,
         false},
        {"Café\u00a0– (E9 A0 96)", polskie + QList{Cp("Café\u00a0– bar")},
         polskieTekst + QStringList{QStringLiteral("Café\u00a0– bar")}, OdczytKodowania::Cp1250,
         false, false},
        {"Píšťala (ED 9A 9D)", polskie + QList{Cp("Píšťala")},
         polskieTekst + QStringList{QStringLiteral("Píšťala")}, OdczytKodowania::Cp1250, false,
         false},
        {"nasz katalog, jeden uszkodzony bajt",
         {"S\xC5\x82owa kluczowe", "Z\xC5\x82oty orze\xC5\x82",
          "Srebrny \xBC"
          "uraw"},
         {QStringLiteral("Słowa kluczowe"), QStringLiteral("Złoty orzeł"),
          "Srebrny " + fffd + "uraw"},
         OdczytKodowania::Utf8,
         false,
         true},
        {"kilka liter cyrylicy i tyle samo liter windows-1250",
         {"\xD0\xA0\xD1\x83\xD0\xB1\xD0\xBB\xD1\x8C 1924", "z\xB3oto", "mo\xBFna", "b\xEA", "\xB9k",
          "gi\xEAt"},
         {QStringLiteral("Рубль 1924"), QStringLiteral("złoto"), QStringLiteral("można"), "", "",
          ""},
         OdczytKodowania::Mieszany,
         true,
         false},
        {"same znaki i tyle samo uszkodzonych bajtów",
         {"\xC2\xA7 12, \xC2\xBD \xC2\xA9", "x\xB3y", "\x96", "\xFF"},
         {QStringLiteral("§ 12, ½ ©"), "", "", ""},
         OdczytKodowania::Utf8,
         false,
         true},
        {"samo ASCII, bajt po liczbie",
         {"Florin 1947\xE1"},
         {"Florin 1947" + fffd},
         OdczytKodowania::Utf8,
         false,
         true},
        {"samo ASCII, zabłąkany bajt",
         {"Florin\x96 1947"},
         {QStringLiteral("Florin– 1947")},
         OdczytKodowania::Cp1250,
         true,
         false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QDir(gFolderArchiwum).removeRecursively();
        interakcja->pytania.clear();
        if (p.pytanie)
            interakcja->wyboryPrzyciskow << 0;
        ASSERT_TRUE(wczytaj(BazaZWartosciami(p.nazwy)));
        EXPECT_EQ(interakcja->pytania.size(), p.pytanie ? 1 : 0);
        for (qsizetype i = 0; i < p.oczekiwane.size(); ++i) {
            const TObiektPX* o = gBaza->Obiekty->ZnajdzObiekt(100001 + static_cast<int>(i));
            ASSERT_NE(o, nullptr);
            if (!p.oczekiwane[i].isEmpty()) {
                EXPECT_EQ(o->WartoscSurowa(1), p.oczekiwane[i]) << i;
            }
        }
        const QString raport = gBaza->RaportNiekompletnej().Tekst();
        EXPECT_EQ(gBaza->WczytanaNiekompletnie(), p.niekompletna) << raport.toStdString();
        EXPECT_EQ(raport.contains(QStringLiteral("niepoprawne bajty UTF-8 zastąpione")),
                  p.odczyt == OdczytKodowania::Utf8)
            << raport.toStdString();
        ASSERT_TRUE(gBaza->Zapisz());
        // A file asked about is kept too, read whole or not.
        EXPECT_EQ(QDir(gFolderArchiwum).entryList(QDir::Files).size(),
                  p.niekompletna || p.pytanie ? 1 : 0);
    }
}

TEST_F(BazaXML, EntryNumbersStopBeforeTheyCouldOverflow) {
    ASSERT_TRUE(wczytaj(baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" +
                                 wpis(1999999999) + "</Objects>",
                             "ID=\"1999999999\" GUID=\"{G}\"")));
    EXPECT_EQ(gBaza->Obiekty->OstatniNumer, 1999999999);
    ZapiszBajty(sciezka(QStringLiteral("inna/baza.xml")),
                baza("<Types>" + kTypA1 + "</Types><Objects Number=\"3\">" + wpis(100001) +
                     wpis(100002) + wpis(100003) + "</Objects>"));
    EXPECT_FALSE(gBaza->Wczytaj(sciezka(QStringLiteral("inna/baza.xml")), true));
    EXPECT_EQ(gBaza->Obiekty->OstatniNumer, TDM::NajwiekszyNumerObiektu);
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), 2);
    EXPECT_EQ(gBaza->Obiekty->Obiekt(1, false)->ID, TDM::NajwiekszyNumerObiektu);
    EXPECT_TRUE(gDM->Raport.Przerwanie.contains(QStringLiteral("brak wolnych numerów")))
        << gDM->Raport.Przerwanie.toStdString();

    // What was merged up to there saves and loads back whole.
    ASSERT_TRUE(gBaza->Zapisz());
    ResetujZmienneGlobalne();
    ASSERT_TRUE(gBaza->Wczytaj(sciezka(QStringLiteral("baza.xml")), false));
    EXPECT_FALSE(gBaza->WczytanaNiekompletnie());
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 2);
}

TEST_F(BazaXML, AnIncompleteLoadKeepsTheCompleteFileBeforeTheFirstSave) {
    const QByteArray pelny =
        baza("<Types><Type Name=\"Zepsuty\"/>" + kTypA1 + "</Types><Objects Number=\"2\">" +
             wpis(100001) + wpis(100002, "ZEPSUTY") + "</Objects>");
    ZainstalowaneSrodowiskoTestowe srodowisko;
    gFolderArchiwum = sciezka(QStringLiteral("Archiwum/"));
    ASSERT_TRUE(wczytaj(pelny));
    ASSERT_TRUE(gBaza->WczytanaNiekompletnie());
    EXPECT_TRUE(gBaza->RaportNiekompletnej().Tekst().contains(QStringLiteral("ZEPSUTY")));

    ASSERT_TRUE(gBaza->Zapisz());
    const QStringList kopie = QDir(gFolderArchiwum).entryList(QDir::Files);
    ASSERT_EQ(kopie.size(), 1);
    EXPECT_TRUE(kopie.first().startsWith(QStringLiteral("baza niekompletna 2024-03-15 10-30-00")));
    EXPECT_EQ(CzytajBajty(gFolderArchiwum + kopie.first()), pelny);
    EXPECT_FALSE(gBaza->WczytanaNiekompletnie());
    ASSERT_TRUE(gBaza->Zapisz());
    EXPECT_EQ(QDir(gFolderArchiwum).entryList(QDir::Files).size(), 1);

    // A second incomplete load in the same second: a copy of its own, none overwritten.
    ASSERT_TRUE(wczytaj(pelny));
    ASSERT_TRUE(gBaza->Zapisz());
    EXPECT_EQ(QDir(gFolderArchiwum).entryList(QDir::Files).size(), 2);

    // When the copy cannot be made, nothing is written.
    ASSERT_TRUE(wczytaj(pelny));
    gBaza->OznaczZmiany();
    ZapiszBajty(sciezka(QStringLiteral("plik")), "x");
    gFolderArchiwum = sciezka(QStringLiteral("plik/Archiwum/"));
    EXPECT_FALSE(gBaza->Zapisz());
    EXPECT_FALSE(gBaza->BladZapisu().isEmpty());
    EXPECT_EQ(CzytajBajty(sciezka(QStringLiteral("baza.xml"))), pelny);
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    EXPECT_TRUE(gBaza->WczytanaNiekompletnie());
}

// A UTF-8 database with a damaged byte loads as UTF-8: its letters stay right, the damaged place
// (line, column) is reported, the load counts as incomplete and the first save keeps the file as
// it was. The older programs' windows-1250 declared as UTF-8 still loads whole.
TEST_F(BazaXML, ADamagedUtf8FileLoadsIncompleteAndIsKeptBeforeTheFirstSave) {
    ZainstalowaneSrodowiskoTestowe srodowisko;
    gFolderArchiwum = sciezka(QStringLiteral("Archiwum/"));
    const auto element = [](int id, const QByteArray& wartosc) {
        return "<Item ID=\"" + QByteArray::number(id) + "\" ObjectID=\"O-" +
               QByteArray::number(id) + "\" KOD=\"A1\" F_1001=\"" + wartosc + "\"/>";
    };
    const QByteArray uszkodzony =
        baza("<Types>" + kTypA1 + "</Types><Objects Number=\"2\">" +
             element(100001, "e\xC5\x84kano\xC5\x82o") + element(100002, "z\xFF" "a") +
             "</Objects>");
    ASSERT_TRUE(wczytaj(uszkodzony));
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), 2);
    EXPECT_EQ(gBaza->Obiekty->Obiekt(0, false)->WartoscSurowa(1001), QStringLiteral("eńkanoło"));
    EXPECT_EQ(gBaza->Obiekty->Obiekt(1, false)->WartoscSurowa(1001), QStringLiteral("z\uFFFDa"));
    ASSERT_TRUE(gBaza->WczytanaNiekompletnie());
    // Told by the entry and the attribute, as replaced: not as left out, not by a column.
    const QString raport = gBaza->RaportNiekompletnej().Tekst();
    EXPECT_EQ(raport, QStringLiteral("Plik nie został przeczytany wiernie:\n– niepoprawne bajty "
                                     "UTF-8 zastąpione znakiem „\uFFFD”: obiekt nr 100002, "
                                     "atrybut „Pole”"));

    ASSERT_TRUE(gBaza->Zapisz());
    const QStringList kopie = QDir(gFolderArchiwum).entryList(QDir::Files);
    ASSERT_EQ(kopie.size(), 1);
    EXPECT_EQ(CzytajBajty(gFolderArchiwum + kopie.first()), uszkodzony);
    // What was saved is sound UTF-8 with the letters as they were.
    const QByteArray zapisany = CzytajBajty(sciezka(QStringLiteral("baza.xml")));
    EXPECT_TRUE(zapisany.contains("e\xC5\x84kano\xC5\x82o"));
    EXPECT_FALSE(zapisany.contains("\xC4\xB9"));

    QDir(gFolderArchiwum).removeRecursively();
    const QByteArray cp1250 =
        baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" +
             element(100001, "\xBF\xF3\xB3w") + "</Objects>");
    ASSERT_TRUE(wczytaj(cp1250));
    EXPECT_FALSE(gBaza->WczytanaNiekompletnie())
        << gBaza->RaportNiekompletnej().Tekst().toStdString();
    EXPECT_EQ(gBaza->Obiekty->Obiekt(0, false)->WartoscSurowa(1001), QStringLiteral("żółw"));
    ASSERT_TRUE(gBaza->Zapisz());
    EXPECT_TRUE(QDir(gFolderArchiwum).entryList(QDir::Files).isEmpty());
}

TEST_F(BazaXML, AFailedSaveKeepsTheFileAndTheModifiedMark) {
    DodajZbior(QStringLiteral("MON"));
    DodajObiekt(QStringLiteral("MON"));
    gBaza->OznaczZmiany();
    gBaza->UstawPlik(QString());
    EXPECT_FALSE(gBaza->Zapisz());
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());

    gBaza->UstawPlik(sciezka(QStringLiteral("brak/baza.xml")));
    EXPECT_FALSE(gBaza->Zapisz());
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    EXPECT_FALSE(gBaza->BladZapisu().isEmpty());

    const QString plik = sciezka(QStringLiteral("baza.xml"));
    ZapiszBajty(plik, "poprzednia treść");
    gBaza->UstawPlik(plik);
    bool zapisano = true;
    {
        LimitRozmiaruPliku limit(64);
        zapisano = gBaza->Zapisz();
    }
    EXPECT_FALSE(zapisano);
    EXPECT_EQ(CzytajBajty(plik), QByteArray("poprzednia treść"));
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    ASSERT_TRUE(gBaza->Zapisz());
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
}

class Scalanie : public BazaXML {
protected:
    void SetUp() override {
        BazaXML::SetUp();
        // This database: type A1 with one entry and a photo in the store.
        ASSERT_TRUE(wczytaj(baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" +
                                     wpis(100001) + "</Objects>",
                                 "ID=\"100250\" GUID=\"{NASZ}\"")));
        ZapiszBajty(gFolderMultimedia + QStringLiteral("wspolne.jpg"), "ta sama treść");
        ZapiszBajty(gFolderMultimedia + QStringLiteral("imiennik.jpg"), "nasza treść");
        TObiektPX* nasz = gBaza->Obiekty->Obiekt(0, false);
        TPlikM zdjecie{QStringLiteral("#wspolne.jpg"), QStringLiteral("nasze"), QStringLiteral("1"),
                       QString()};
        zdjecie.UzupelnijSkrot(true);
        nasz->Zdjecia.push_back(zdjecie);

        // The other database beside its own media folder.
        const QString inny = sciezka(QStringLiteral("inna/Multimedia/"));
        ZapiszBajty(inny + QStringLiteral("kopia.jpg"), "ta sama treść");
        ZapiszBajty(inny + QStringLiteral("imiennik.jpg"), "ich treść");
        ZapiszBajty(inny + QStringLiteral("nowy.png"), "nowe zdjęcie");
        ZapiszBajty(sciezka(QStringLiteral("poza.jpg")), "poza folderem");
        const QByteArray pliki =
            " ZDJ=\"5\" ZDJN_1=\"a\" ZDJP_1=\"#kopia.jpg\" ZDJN_2=\"b\" ZDJP_2=\"#imiennik.jpg\" "
            "ZDJN_3=\"c\" ZDJP_3=\"#nowy.png\" ZDJN_4=\"d\" ZDJP_4=\"#brak.jpg\" "
            "ZDJN_5=\"e\" ZDJP_5=\"#../../poza.jpg\" DOK=\"1\" DOKN_1=\"www\" "
            "DOKP_1=\"https://x.pl\"";
        ZapiszBajty(sciezka(QStringLiteral("inna/baza.xml")),
                    baza("<Types>" + kTypA1 + "</Types><Objects Number=\"3\">" +
                             wpis(100001, "A1", pliki) + wpis(100002, "BRAK") + wpis(100003) +
                             "</Objects><Groups Number=\"2\"><Item Modul=\"A1\" Atr_1=\"1001\" "
                             "Atr_2=\"-1\"/><Item Modul=\"XX\" Atr_1=\"1\" Atr_2=\"-1\"/></Groups>",
                         "ID=\"100003\" GUID=\"{ICH}\""));
    }
};

TEST_F(Scalanie, AddsTypesEntriesAndFilesWithNewNumbersAndCodes) {
    ASSERT_TRUE(gBaza->Wczytaj(sciezka(QStringLiteral("inna/baza.xml")), true));
    EXPECT_FALSE(gBaza->WczytanaNiekompletnie()); // our own file is not at risk
    EXPECT_EQ(gBaza->GUID, QStringLiteral("{NASZ}"));
    EXPECT_EQ(gDM->DodaneZbiory, 1);
    EXPECT_EQ(gDM->DodaneObiekty, 3);
    EXPECT_EQ(gDM->DodanePliki, 6);
    EXPECT_TRUE(gDM->NoweIdentyfikatory);
    EXPECT_EQ(gBaza->Modul(2)->Code, QStringLiteral("A1_1"));
    EXPECT_EQ(gBaza->Obiekty->OstatniNumer, 100253); // moved on for the dropped entry too
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), 3);
    const TObiektPX* scalony = gBaza->Obiekty->Obiekt(1, false);
    EXPECT_EQ(scalony->ID, 100251);
    EXPECT_EQ(scalony->KOD, QStringLiteral("A1_1"));
    EXPECT_NE(scalony->ObjectID, QStringLiteral("O-100001"));
    EXPECT_EQ(gBaza->Obiekty->Obiekt(2, false)->ID, 100253);
    EXPECT_EQ(gBaza->Obiekty->Obiekt(0, false)->KOD, QStringLiteral("A1"));

    ASSERT_EQ(scalony->Zdjecia.size(), 5u);
    EXPECT_EQ(scalony->Zdjecia[0].Sciezka, QStringLiteral("#wspolne.jpg"));    // identical: shared
    EXPECT_TRUE(scalony->Zdjecia[1].Sciezka.startsWith(QStringLiteral("#{"))); // name taken
    EXPECT_TRUE(scalony->Zdjecia[1].Sciezka.endsWith(QStringLiteral(".jpg")));
    EXPECT_EQ(scalony->Zdjecia[2].Sciezka, QStringLiteral("#nowy.png")); // own name kept
    EXPECT_EQ(scalony->Zdjecia[2].Skrot,
              Sha256Pliku(gFolderMultimedia + QStringLiteral("nowy.png")));
    EXPECT_EQ(scalony->Zdjecia[3].Sciezka, sciezka(QStringLiteral("inna/Multimedia/brak.jpg")));
    EXPECT_EQ(scalony->Zdjecia[4].Skrot, QString()); // an unsafe name is never followed
    EXPECT_FALSE(QFile::exists(gFolderMultimedia + QStringLiteral("poza.jpg")));
    EXPECT_EQ(scalony->Dokumenty[0].Sciezka, QStringLiteral("https://x.pl"));
    EXPECT_EQ(CzytajBajty(gFolderMultimedia + QStringLiteral("imiennik.jpg")),
              QByteArray("nasza treść"));
    // The records left pointing at nothing in our store are told, though the merge succeeded.
    EXPECT_TRUE(gDM->Raport.Pominiete.contains(
        QStringLiteral("pliki, których nie przejęto do folderu multimediów: 2 "
                       "(„brak.jpg”, „../../poza.jpg”)")))
        << gDM->Raport.Tekst().toStdString();

    ASSERT_EQ(gBaza->LiczbaGrupowan(), 2);
    EXPECT_EQ(gBaza->Grupowanie(0)->Modul, QStringLiteral("A1_1"));
    EXPECT_EQ(gBaza->Grupowanie(1)->Modul, QString());

    ASSERT_TRUE(gBaza->Wczytaj(sciezka(QStringLiteral("inna/baza.xml")), true));
    EXPECT_EQ(gBaza->Modul(3)->Code, QStringLiteral("A1_2"));
}

TEST_F(Scalanie, AMergedEntryKeepsTheNumberItsAttributeTwoReads) {
    ZapiszBajty(sciezka(QStringLiteral("druga/baza.xml")),
                baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" +
                     wpis(100001, "A1", " F_2=\"100001\"") + "</Objects>"));
    ASSERT_TRUE(gBaza->Wczytaj(sciezka(QStringLiteral("druga/baza.xml")), true));
    const TObiektPX* scalony = gBaza->Obiekty->Obiekt(1, false);
    EXPECT_EQ(scalony->ID, 100251);
    EXPECT_EQ(scalony->WartoscSurowa(2), QStringLiteral("100001"));
    EXPECT_EQ(scalony->WartoscSurowa(1001), QStringLiteral("w100001"));
}

// The files of the merged database whose "#" names hold dots are taken in like any other; those
// whose names would leave its media folder are not, and the report names them.
TEST_F(BazaXML, AMergeTakesInNamesWithDotsAndTellsWhichFilesItCouldNotTake) {
    ASSERT_TRUE(wczytaj(baza("<Types>" + kTypA1 + "</Types>")));
    const QString inny = sciezka(QStringLiteral("inna/Multimedia/"));
    const QStringList przyjete{QStringLiteral("foto..jpg"), QStringLiteral("Zdjęcie 1...jpg"),
                               QStringLiteral("a..b.pdf")};
    const QStringList odrzucone{QStringLiteral("../x"), QStringLiteral("a/b"),
                                QStringLiteral("a\\b"), QStringLiteral(".."),
                                QStringLiteral("."),    QStringLiteral("../../baza.xml")};
    for (const QString& nazwa : przyjete)
        ZapiszBajty(inny + nazwa, nazwa.toUtf8());
    ZapiszBajty(sciezka(QStringLiteral("inna/x")), "poza folderem");
    ZapiszBajty(inny + QStringLiteral("a/b"), "w podfolderze");
    ZapiszBajty(inny + QStringLiteral("a\\b"), "z ukośnikiem");
    QByteArray pliki = " ZDJ=\"" + QByteArray::number(przyjete.size() + odrzucone.size()) + '"';
    int i = 0;
    for (const QString& nazwa : przyjete + odrzucone) {
        ++i;
        pliki += " ZDJN_" + QByteArray::number(i) + "=\"n\" ZDJP_" + QByteArray::number(i) +
                 "=\"#" + nazwa.toUtf8() + '"';
    }
    ZapiszBajty(sciezka(QStringLiteral("inna/baza.xml")),
                baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" +
                     wpis(100001, "A1", pliki) + "</Objects>"));

    ASSERT_TRUE(gBaza->Wczytaj(sciezka(QStringLiteral("inna/baza.xml")), true));
    const TObiektPX* scalony = gBaza->Obiekty->Obiekt(0, false);
    ASSERT_EQ(scalony->Zdjecia.size(), static_cast<size_t>(przyjete.size() + odrzucone.size()));
    for (int j = 0; j < przyjete.size(); ++j) {
        EXPECT_EQ(scalony->Zdjecia[j].Sciezka, u'#' + przyjete[j]);
        EXPECT_EQ(CzytajBajty(gFolderMultimedia + przyjete[j]), przyjete[j].toUtf8());
    }
    QStringList wMagazynie =
        QDir(gFolderMultimedia).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QStringList oczekiwane = przyjete;
    wMagazynie.sort();
    oczekiwane.sort();
    EXPECT_EQ(wMagazynie, oczekiwane);
    EXPECT_EQ(gDM->Raport.Pominiete,
              QStringList{QStringLiteral("pliki, których nie przejęto do folderu multimediów: 6 "
                                         "(„../x”, „a/b”, „a\\b”, „..”, „.”, …)")});

    // The clean-up keeps every file a record names.
    ZapiszBajty(gFolderMultimedia + QStringLiteral("sierota.jpg"), "s");
    EXPECT_EQ(gBaza->UsunNieuzywanePliki(gFolderMultimedia), 1);
    for (const QString& nazwa : przyjete)
        EXPECT_TRUE(QFileInfo::exists(gFolderMultimedia + nazwa)) << nazwa.toStdString();
}

// A record may name a FIFO, a device or a link to one, in our database or in a merged one: the
// load and the merge return at once and such a file counts as missing.
TEST_F(BazaXML, RecordsNamingSpecialFilesLoadAndMergeAtOnce) {
    Straznik straznik(120);
    const auto fifo = [](const QString& sciezka) {
        QDir().mkpath(QFileInfo(sciezka).absolutePath());
        return ::mkfifo(QFile::encodeName(sciezka).constData(), 0600) == 0;
    };
    ASSERT_TRUE(fifo(sciezka(QStringLiteral("kolejka"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), sciezka(QStringLiteral("zero"))));
    ASSERT_TRUE(fifo(gFolderMultimedia + QStringLiteral("kolejka.jpg")));
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/dev/zero"), gFolderMultimedia + QStringLiteral("zero.jpg")));
    const QByteArray pliki =
        " ZDJ=\"5\" ZDJN_1=\"a\" ZDJP_1=\"" + sciezka(QStringLiteral("kolejka")).toUtf8() +
        "\" ZDJN_2=\"b\" ZDJP_2=\"/dev/zero\" ZDJN_3=\"c\" ZDJP_3=\"" +
        sciezka(QStringLiteral("zero")).toUtf8() +
        "\" ZDJN_4=\"d\" ZDJP_4=\"#kolejka.jpg\" ZDJN_5=\"e\" ZDJP_5=\"#zero.jpg\"";
    ASSERT_TRUE(wczytaj(baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" +
                             wpis(100001, "A1", pliki) + "</Objects>")));
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), 1);
    for (const TPlikM& plik : gBaza->Obiekty->Obiekt(0, false)->Zdjecia)
        EXPECT_EQ(plik.Skrot, QString()) << plik.Sciezka.toStdString();

    const QString inny = sciezka(QStringLiteral("inna/Multimedia/"));
    ASSERT_TRUE(fifo(inny + QStringLiteral("kolejka.jpg")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), inny + QStringLiteral("zero.jpg")));
    ZapiszBajty(sciezka(QStringLiteral("inna/baza.xml")),
                baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" +
                     wpis(100001, "A1", pliki) + "</Objects>"));
    ASSERT_TRUE(gBaza->Wczytaj(sciezka(QStringLiteral("inna/baza.xml")), true));
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), 2);
    const TObiektPX* scalony = gBaza->Obiekty->Obiekt(1, false);
    ASSERT_EQ(scalony->Zdjecia.size(), 5u);
    EXPECT_EQ(scalony->Zdjecia[3].Sciezka, inny + QStringLiteral("kolejka.jpg"));
    EXPECT_EQ(scalony->Zdjecia[4].Sciezka, inny + QStringLiteral("zero.jpg"));
    EXPECT_EQ(gDM->Raport.Pominiete,
              QStringList{QStringLiteral("pliki, których nie przejęto do folderu multimediów: 2 "
                                         "(„kolejka.jpg”, „zero.jpg”)")});
    // Attaching one by hand fails at once too, and copies nothing into the store.
    TPlikM plik;
    EXPECT_FALSE(DodajPlikDoMultimediow(plik, QStringLiteral("/dev/zero"), false, true, true));
    EXPECT_FALSE(
        DodajPlikDoMultimediow(plik, inny + QStringLiteral("kolejka.jpg"), false, true, true));
}

TEST_F(BazaXML, AMergedFileIsReadNoMoreThanTakingItInNeeds) {
    if (przeczytane() < 0)
        GTEST_SKIP() << "no /proc/self/io here";
    const qint64 rozmiar = 4 << 20;
    ZapiszBajty(sciezka(QStringLiteral("inna/Multimedia/duzy.jpg")), QByteArray(rozmiar, 'x'));
    ZapiszBajty(sciezka(QStringLiteral("inna/baza.xml")),
                baza("<Types>" + kTypA1 + "</Types><Objects Number=\"1\">" +
                     wpis(100001, "A1", " ZDJ=\"1\" ZDJN_1=\"z\" ZDJP_1=\"#duzy.jpg\"") +
                     "</Objects>"));

    // Hashed, copied, and the copy hashed: three reads.
    qint64 przed = przeczytane();
    ASSERT_TRUE(gBaza->Wczytaj(sciezka(QStringLiteral("inna/baza.xml")), true));
    EXPECT_LT(przeczytane() - przed, 4 * rozmiar);
    ASSERT_EQ(gBaza->Obiekty->Obiekt(0, false)->Zdjecia.at(0).Sciezka, u"#duzy.jpg");

    // The same content again is shared with the copy: one read, the file of that name in the
    // store not hashed besides.
    przed = przeczytane();
    ASSERT_TRUE(gBaza->Wczytaj(sciezka(QStringLiteral("inna/baza.xml")), true));
    EXPECT_LT(przeczytane() - przed, 2 * rozmiar);
    const TPlikM& drugi = gBaza->Obiekty->Obiekt(1, false)->Zdjecia.at(0);
    EXPECT_EQ(drugi.Sciezka, u"#duzy.jpg");
    EXPECT_EQ(drugi.Skrot, Sha256Pliku(gFolderMultimedia + QStringLiteral("duzy.jpg")));
}

class Szablony : public BazaXML {};

TEST_F(Szablony, WriteAndImportWithTheirResults) {
    KWModulItem* modul = DodajZbior(QStringLiteral("A1"));
    modul->Name = QStringLiteral("Alfa");
    DodajAtrybut(modul, QStringLiteral("LR"), QStringLiteral("Waga"))->Precision = 3;
    const QString folder = sciezka(QStringLiteral("Template/"));
    QDir().mkpath(folder);
    EXPECT_FALSE(gDM->ZapiszSzablonZbioru(QString(), QStringLiteral("A1")));
    EXPECT_FALSE(gDM->ZapiszSzablonZbioru(folder, QStringLiteral("BRAK")));
    ASSERT_TRUE(gDM->ZapiszSzablonZbioru(folder, QStringLiteral("A1")));
    const QString plik = folder + QStringLiteral("A1.xml");
    ASSERT_TRUE(QFile::exists(plik));
    const QString modulID = modul->ModulID;

    ResetujZmienneGlobalne();
    QString kod;
    QString nazwa;
    EXPECT_EQ(gDM->ImportujSzablonZbioru(plik, kod, nazwa, false), 1);
    EXPECT_EQ(kod, QStringLiteral("A1"));
    const KWModulItem* wczytany = gBaza->ZnajdzModul(QStringLiteral("A1"));
    ASSERT_NE(wczytany, nullptr);
    EXPECT_EQ(wczytany->ModulID, modulID);
    EXPECT_EQ(wczytany->ZnajdzAtrybut(1001)->Precision, 3);
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());

    EXPECT_EQ(gDM->ImportujSzablonZbioru(plik, kod, nazwa, false), -1);
    EXPECT_EQ(nazwa, QStringLiteral("Alfa"));
    EXPECT_EQ(gDM->ImportujSzablonZbioru(plik, kod, nazwa, true), 1);
    EXPECT_EQ(kod, QStringLiteral("A1_2"));
    EXPECT_EQ(nazwa, QStringLiteral("Alfa 2"));
    EXPECT_EQ(gDM->ImportujSzablonZbioru(plik, kod, nazwa, true), 1);
    EXPECT_EQ(kod, QStringLiteral("A1_3"));
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("A1_3"))->ModulID, modulID);
    for (int i = 4; i <= 100; ++i)
        gBaza->DodajModul(std::make_unique<KWModulItem>(QStringLiteral("x"), QString(),
                                                        QStringLiteral("A1_%1").arg(i)));
    const int przed = gBaza->LiczbaModulow();
    EXPECT_EQ(gDM->ImportujSzablonZbioru(plik, kod, nazwa, true), 5);
    EXPECT_EQ(gBaza->LiczbaModulow(), przed);
}

TEST_F(Szablony, BadTemplates) {
    QString kod = QStringLiteral("bez zmian");
    QString nazwa = QStringLiteral("bez zmian");
    EXPECT_EQ(gDM->ImportujSzablonZbioru(sciezka(QStringLiteral("brak.xml")), kod, nazwa, true),
              -3);
    EXPECT_EQ(kod, QStringLiteral("bez zmian"));
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());

    ZapiszBajty(sciezka(QStringLiteral("baza.xml")), baza(""));
    EXPECT_EQ(gDM->ImportujSzablonZbioru(sciezka(QStringLiteral("baza.xml")), kod, nazwa, true),
              -2);
    EXPECT_EQ(interakcja->komunikaty, QStringList{QStringLiteral("Błędna struktura pliku XML [") +
                                                  sciezka(QStringLiteral("baza.xml")) + u']'});
    EXPECT_EQ(interakcja->ostrzezenia, interakcja->komunikaty); // with the warning icon
    EXPECT_EQ(kod, QStringLiteral("bez zmian"));

    ZapiszBajty(sciezka(QStringLiteral("zly.xml")), "<Template Code=\"A1\"");
    EXPECT_EQ(gDM->ImportujSzablonZbioru(sciezka(QStringLiteral("zly.xml")), kod, nazwa, true), -4);
    EXPECT_FALSE(gDM->Blad.isEmpty());

    QByteArray szablon = kTypA1;
    szablon.replace("<Type ", "<Template ").replace("</Type>", "</Template>");
    ZapiszBajty(sciezka(QStringLiteral("bez_typu.xml")),
                QByteArray(szablon).replace("Type=\"TEXT\" ", ""));
    EXPECT_EQ(gDM->ImportujSzablonZbioru(sciezka(QStringLiteral("bez_typu.xml")), kod, nazwa, true),
              -10);
    EXPECT_EQ(kod, QStringLiteral("A1"));
    EXPECT_EQ(gBaza->LiczbaModulow(), 1);

    // A code that would name a path outside the folder names a file inside it.
    auto zly =
        std::make_unique<KWModulItem>(QStringLiteral("Zły"), QString(), QStringLiteral("../x"));
    gBaza->DodajModul(std::move(zly));
    const QString folder = sciezka(QStringLiteral("Template/"));
    QDir().mkpath(folder);
    ASSERT_TRUE(gDM->ZapiszSzablonZbioru(folder, QStringLiteral("../x")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral(".._x.xml")));
    EXPECT_FALSE(QFile::exists(sciezka(QStringLiteral("x.xml"))));
}

// Codes name the type's files ("<code>.columns", the template, the sort section) once made safe:
// codes that would share them get the next free suffix, and a blank code is refused.
TEST_F(Szablony, CodesThatClashOnceMadeSafeGetASuffixAndBlankCodesAreRefused) {
    QByteArray szablon = kTypA1;
    szablon.replace("<Type ", "<Template ").replace("</Type>", "</Template>");
    const auto importuj = [&](const QByteArray& kodWPliku, QString& kod) {
        const QString plik = sciezka(QStringLiteral("szablon.xml"));
        ZapiszBajty(plik, QByteArray(szablon).replace("Code=\"A1\"", "Code=\"" + kodWPliku + '"'));
        QString nazwa;
        return gDM->ImportujSzablonZbioru(plik, kod, nazwa, false);
    };
    const struct {
        QByteArray wPliku;
        int wynik;
        const char* kod;
    } przypadki[] = {
        {"a/b", 1, "a/b"},   {"a\\b", 1, "a\\b_2"}, {"a:b", 1, "a:b_3"},
        {"a_b", 1, "a_b_4"}, {"", -10, ""},         {"   ", -10, ""},
    };
    for (const auto& p : przypadki) {
        const int przed = gBaza->LiczbaModulow();
        QString kod;
        EXPECT_EQ(importuj(p.wPliku, kod), p.wynik) << p.wPliku.constData();
        if (p.wynik != 1) {
            EXPECT_EQ(gBaza->LiczbaModulow(), przed);
            EXPECT_FALSE(gDM->Blad.isEmpty());
            continue;
        }
        EXPECT_EQ(kod, QString::fromUtf8(p.kod));
        EXPECT_NE(gBaza->ZnajdzModul(kod), nullptr);
    }
    // Every type has files of its own.
    QSet<QString> pliki;
    for (const KWModulItem* modul : gBaza->Moduly)
        pliki.insert(TDM::PlikSzablonu(QStringLiteral("/t/"), modul->Code));
    EXPECT_EQ(pliki.size(), gBaza->LiczbaModulow());

    // An exact twin is still refused without copies, as before.
    QString kod;
    EXPECT_EQ(importuj("a/b", kod), -1);
}

TEST_F(BazaXML, TypesWhoseCodesClashOnceMadeSafeLoadWithASuffix) {
    QByteArray typy;
    for (const QByteArray kod : {"a/b", "a:b", "a\\b"})
        typy += QByteArray(kTypA1).replace("Code=\"A1\"", "Code=\"" + kod + '"');
    ASSERT_TRUE(
        wczytaj(baza("<Types>" + typy + QByteArray(kTypA1).replace("A1\"", "\"") + "</Types>")));
    QStringList kody;
    for (const KWModulItem* modul : gBaza->Moduly)
        kody << modul->Code;
    EXPECT_EQ(kody, (QStringList{"ALL", "a/b", "a:b_1", "a\\b_2"}));
    // The type with a blank code is left out and said so.
    ASSERT_EQ(gDM->Raport.Pominiete.size(), 1);
    EXPECT_TRUE(gDM->Raport.Pominiete[0].contains(QStringLiteral("pusty kod")))
        << gDM->Raport.Pominiete[0].toStdString();
}

TEST_F(Szablony, ATemplateThatCannotBeWrittenIsReportedAndTheOldFileStays) {
    DodajZbior(QStringLiteral("A1"));
    const QString folder = sciezka(QStringLiteral("Template/"));
    const QString plik = folder + QStringLiteral("A1.xml");
    ZapiszBajty(plik, "poprzedni szablon");
    bool zapisano = true;
    {
        LimitRozmiaruPliku limit(64);
        zapisano = gDM->ZapiszSzablonZbioru(folder, QStringLiteral("A1"));
    }
    EXPECT_FALSE(zapisano);
    EXPECT_FALSE(gDM->Blad.isEmpty());
    EXPECT_EQ(CzytajBajty(plik), QByteArray("poprzedni szablon"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"A1.xml"});
}

TEST_F(Szablony, ATemplateInAReadOnlyFolderIsReportedAndTheOldFileStays) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    DodajZbior(QStringLiteral("A1"));
    const QString folder = sciezka(QStringLiteral("Template/"));
    const QString plik = folder + QStringLiteral("A1.xml");
    ZapiszBajty(plik, "poprzedni szablon");
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const bool zapisano = gDM->ZapiszSzablonZbioru(folder, QStringLiteral("A1"));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(zapisano);
    EXPECT_FALSE(gDM->Blad.isEmpty());
    EXPECT_EQ(CzytajBajty(plik), QByteArray("poprzedni szablon"));
}

TEST_F(Szablony, ATypeWithoutACodeHasNoTemplateFile) {
    EXPECT_EQ(TDM::PlikSzablonu(QStringLiteral("/szablony/"), QString()), QString());
    EXPECT_EQ(TDM::PlikSzablonu(QStringLiteral("/szablony/"), QStringLiteral("A/1")),
              QStringLiteral("/szablony/A_1.xml"));
    gBaza->DodajModul(
        std::make_unique<KWModulItem>(QStringLiteral("Bez kodu"), QString(), QString()));
    const QString folder = sciezka(QStringLiteral("Template/"));
    QDir().mkpath(folder);
    EXPECT_FALSE(gDM->ZapiszSzablonZbioru(folder, QString()));
    EXPECT_FALSE(gDM->Blad.isEmpty());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
