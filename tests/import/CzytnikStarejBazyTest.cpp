/*
 * Checks the reading of old coin and book databases into typed entries, with fixture files and
 * with small files built from one or more records. A test goes through Czytaj, which fetches the
 * type for the kind, runs ImportujStaraBaze, and leaves the results in the globals gBaza and gDM.
 * Attributes are then looked up by number and compared as text. Entries pile up over the reads of
 * one test, while LiczbaDodanych and the warnings are checked per read, so tests that read
 * repeatedly offset their indexes. The price and grade conversions have their own tables at the
 * top.
 */
#include "import/CzytnikStarejBazy.h"

#include "TestImportu.h"
#include "WpisyImportu.h"
#include "common/PrzypadkiKodowania.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/SrodowiskoTestowe.h"
#include "import/SzablonImportu.h"
#include "import/SzablonyProgramowSiostrzanych.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/Multimedia.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "platform/Kodowanie.h"
#include "platform/Skroty.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// The macro has to expand to a string literal, as it is joined to "/cz/" at compile time; the
// closing slash lets tests append a bare file name.
const QString kFolder = QStringLiteral(TESSARO_FIXTURES "/cz/");

} // namespace

// The input is a whole number of hundredths: 5 is padded to 0,05 and -150 keeps its sign as -1,50.
// Zero, empty text and text that is no number all give an empty price, which the import takes as
// no value at all.
TEST(CenaZGroszy, Tabela) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"0", ""},           {"abc", ""},           {"", ""},
        {"12345", "123,45"}, {"250000", "2500,00"}, {" 200 ", "2,00"},
        {"5", "0,05"},       {"-150", "-1,50"},     {"123456789", "1234567,89"},
    };
    for (const auto& [tekst, cena] : przypadki)
        EXPECT_EQ(CenaZGroszy(QString::fromUtf8(tekst)), QString::fromUtf8(cena)) << tekst;
}

TEST(StopienRzymski, Tabela) {
    const std::pair<int, const char*> przypadki[] = {{-1, ""},  {0, "I"}, {1, "II"}, {2, "III"},
                                                     {3, "IV"}, {4, "V"}, {5, ""}};
    for (const auto& [stopien, tekst] : przypadki)
        EXPECT_EQ(StopienRzymski(stopien), QString::fromLatin1(tekst)) << stopien;
}

// Shared base of the tests here. Googletest builds a new instance for each test, so the file
// counter and the recorded messages start afresh.
class CzytnikStarejBazy : public TestImportu {
protected:
    // Asking again must return the same type with its edits kept: DefinicjeZbioruDecyduja changes
    // the type and then reads through Czytaj, which calls this once more. The flag is only an
    // output the call requires.
    KWModulItem* Monety() {
        bool dodano = false;
        return ZbiorImportu(*gBaza, SzablonMonet(), dodano);
    }
    KWModulItem* Ksiazki() {
        bool dodano = false;
        return ZbiorImportu(*gBaza, SzablonKsiazek(), dodano);
    }

    // One flag picks the type, the word and the kind together, so they cannot disagree. For a coin
    // without events opcja decides the outcome: 0 makes no entry, 1 makes one with count 0, 2 one
    // with count 1, and 3 also takes the issue price and date as those of the purchase. For books
    // 0 keeps nastanie as attribute 1036, and 1 does not.
    bool Czytaj(const QString& plik, bool monety, int opcja) {
        return ImportujStaraBaze(*gDM, *gBaza, monety ? *Monety() : *Ksiazki(), plik,
                                 monety ? QStringLiteral("Monety") : QStringLiteral("Ksiazki"),
                                 monety, opcja);
    }

    // A file of one record under the root of the kind.
    QString Plik(bool monety, const QString& rekord) {
        // The root has to match the kind that Czytaj is given, because a file of the other kind is
        // rejected.
        const QString korzen =
            monety ? QStringLiteral("BazaMonety") : QStringLiteral("BazaKsiazki");
        // The counter rises before use, so each call within a test writes a file of its own,
        // starting with rekord1.xml.
        const QString sciezka = m_root.filePath(QStringLiteral("rekord%1.xml").arg(++m_licznik));
        // No XML declaration is written, so the parser falls back to UTF-8, which is what the
        // bytes are. The text may hold several sibling records, as the price test does.
        ZapiszBajty(sciezka, (u'<' + korzen + QStringLiteral("><Obiekty>") + rekord +
                              QStringLiteral("</Obiekty></") + korzen + u'>')
                                 .toUtf8());
        return sciezka;
    }

    TObiektPX* Obiekt(int indeks) const { return gBaza->Obiekty->Obiekt(indeks, false); }
    int Liczba() const { return gBaza->Obiekty->Liczba(false); }

    // The four entries of the coin fixture read twice, in two forms, hold the same values
    // (attribute 2 is the entry number where the record has no "UID").
    void PolowyTakieSame() const {
        // Eight entries need both reads done with option 1: the first coin gives two, the coin
        // without events one and the lent coin one. Option 0 would give three per read. A failed
        // assertion here leaves this helper only; the calling test goes on.
        ASSERT_EQ(Liczba(), 8);
        for (int i = 0; i < 4; ++i) {
            auto a = WartosciWpisu(*Obiekt(i));
            auto b = WartosciWpisu(*Obiekt(i + 4));
            // Entries 0 and 1 come from the coin with UID M-01, so their attribute 2 must match.
            // The later ones carry entry numbers, which differ between the two reads and are taken
            // out of both copies.
            if (i > 1) {
                a.erase(2);
                b.erase(2);
            }
            EXPECT_EQ(a, b) << i;
            EXPECT_EQ(Obiekt(i)->KOD_I, Obiekt(i + 4)->KOD_I);
        }
    }

    ZainstalowaneSrodowiskoTestowe m_srodowisko;
    // Stands in for the user: messages gather in komunikaty and questions in pytania, and answers
    // come from wyboryPrzyciskow, so a test must queue an answer before a read that asks.
    ZainstalowanaInterakcjaTestowa m_interakcja;
    int m_licznik = 0;
};

// The coin fixture: two events of the first coin give two entries (status 4 and an event
// without a status are skipped), the coin without events is left out with option 0, the lent
// coin is marked; the record's values, code, photo and document reach every copy.
TEST_F(CzytnikStarejBazy, MonetyZdarzeniaWartosciIPliki) {
    ASSERT_TRUE(Czytaj(kFolder + QStringLiteral("monety_utf8.cz"), true, 0));
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
    EXPECT_EQ(gDM->LiczbaDodanych, 3);
    ASSERT_EQ(Liczba(), 3);
    // The document is shared through gDM and must be cleared once the read ends.
    EXPECT_FALSE(gDM->XMLDocument.Korzen());

    const TObiektPX& kupno = *Obiekt(0);
    const TObiektPX& sprzedaz = *Obiekt(1);
    const TObiektPX& pozyczona = *Obiekt(2);
    // Kept as a modifiable map because operator[] adds an empty value for a number that is
    // missing. For that reason absence is checked with count, and before the number is ever
    // indexed.
    auto w = WartosciWpisu(kupno);
    EXPECT_EQ(kupno.KOD, QStringLiteral("im_coin"));
    EXPECT_EQ(kupno.KOD_I, QStringLiteral("C1"));
    EXPECT_EQ(w[1], QStringLiteral("Złoty orzeł"));
    EXPECT_EQ(w[2], QStringLiteral("M-01"));
    EXPECT_EQ(w[1008], QStringLiteral("1/2"));
    EXPECT_EQ(w[1011], QStringLiteral("38,61"));
    EXPECT_EQ(w.count(1012), 0u);
    EXPECT_EQ(w[1017], QStringLiteral("925,00"));
    EXPECT_EQ(w[1055], QStringLiteral("3,00"));
    EXPECT_EQ(w[1010], QStringLiteral("31,50"));
    EXPECT_EQ(w[1004], QStringLiteral("57,00"));
    EXPECT_EQ(w[1001], QStringLiteral("01-06-2001"));
    EXPECT_EQ(w[1056], QStringLiteral("żółć"));
    EXPECT_EQ(w[3], QStringLiteral("Pierwsza moneta"));
    // Today by the test clock. Coins get this date even where the record has a DATAWPR, while
    // books keep theirs.
    EXPECT_EQ(w[10], QStringLiteral("15-03-2024"));
    EXPECT_EQ(w[5], QStringLiteral("2"));
    EXPECT_EQ(w[1018], QStringLiteral("Klaser 1"));
    EXPECT_EQ(w[1021], QStringLiteral("kupno"));
    EXPECT_EQ(w[31], QStringLiteral("123,45"));
    EXPECT_EQ(w[32], QStringLiteral("02-02-2002"));
    EXPECT_EQ(w[33], QStringLiteral("Giełda"));
    EXPECT_EQ(w[1019], QStringLiteral("III"));
    EXPECT_EQ(w[21], QStringLiteral("60,00"));
    EXPECT_EQ(w.count(41), 0u);
    EXPECT_EQ(w.count(1020), 0u);
    EXPECT_FALSE(kupno.IndeksPelnotekstowy.isEmpty());

    ASSERT_EQ(kupno.Zdjecia.size(), 1u);
    const TPlikM& zdjecie = kupno.Zdjecia.front();
    EXPECT_EQ(zdjecie.Nazwa, QStringLiteral("Awers monety"));
    EXPECT_EQ(zdjecie.Wydruk, QStringLiteral("1"));
    EXPECT_TRUE(CzyPlikWMultimediach(zdjecie.Sciezka)) << zdjecie.Sciezka.toStdString();
    // The stored hash must equal that of the source picture, which ties the entry to the right
    // file whatever name the copy was given.
    EXPECT_EQ(zdjecie.Skrot, Sha256Pliku(kFolder + QStringLiteral("foto/awers.png")));
    ASSERT_EQ(kupno.Dokumenty.size(), 1u);
    EXPECT_EQ(kupno.Dokumenty.front().Nazwa, QStringLiteral("Świadectwo"));
    EXPECT_TRUE(kupno.Dokumenty.front().Wydruk.isEmpty());

    // A grade out of range is grade 0; only the sale event has sale data.
    w = WartosciWpisu(sprzedaz);
    EXPECT_EQ(w[2], QStringLiteral("M-01"));
    EXPECT_EQ(w[5], QStringLiteral("1"));
    EXPECT_EQ(w[31], QStringLiteral("2500,00"));
    EXPECT_EQ(w[41], QStringLiteral("3000,00"));
    EXPECT_EQ(w[42], QStringLiteral("03-03-2003"));
    EXPECT_EQ(w[43], QStringLiteral("Aukcja"));
    EXPECT_EQ(w[1019], QStringLiteral("I"));
    EXPECT_EQ(w[21], QStringLiteral("100,00"));
    // Both entries made from one record point to the same stored picture, yet each has its own ID
    // and ObjectID.
    EXPECT_EQ(sprzedaz.Zdjecia.front().Sciezka, zdjecie.Sciezka);
    EXPECT_NE(sprzedaz.ID, kupno.ID);
    EXPECT_NE(sprzedaz.ObjectID, kupno.ObjectID);

    w = WartosciWpisu(pozyczona);
    EXPECT_EQ(w[1020], QStringLiteral("Y"));
    EXPECT_EQ(w[1019], QStringLiteral("V"));
    EXPECT_EQ(w[21], QStringLiteral("9,99"));
    EXPECT_EQ(w.count(31), 0u);
    EXPECT_EQ(w.count(1008), 0u);
}

// The file declared windows-1250 gives the same texts as the UTF-8 one.
// A price of the file is written from its digits directly where they are plain; it must be the
// text the conversion through a number makes of it, and anything else must still go that way.
TEST_F(CzytnikStarejBazy, CenyZCyfrJakPrzezLiczbe) {
    // Chosen where a digits-only route could part from the numeric one: fewer than three digits
    // need zeros in front, 007 has zeros to drop, 00 and -0 are zero in other spellings, and there
    // are signs, spaces, and lengths of twelve and thirteen digits.
    const char* ceny[] = {"5",      "10",    "99",           "100",           "-150",
                          "-5",     "007",   "0",            "00",            "-0",
                          "+5",     " 12 ",  "999999999999", "1000000000000", "-999999999999",
                          "12a",    "1,5",   "123456789",    "100000",        "-"};
    QString rekordy;
    for (const char* cena : ceny)
        rekordy += QStringLiteral(R"(<Obiekt emisja_cena="%1"/>)").arg(QString::fromUtf8(cena));
    // Option 2 makes one entry for each record without events, so entry i belongs to ceny[i].
    ASSERT_TRUE(Czytaj(Plik(true, rekordy), true, 2));
    ASSERT_EQ(Liczba(), static_cast<int>(std::size(ceny)));
    for (int i = 0; i < Liczba(); ++i) {
        const QString oczekiwana = CenaZGroszy(QString::fromUtf8(ceny[i]).trimmed());
        const TDaneAtr* wartosc = Obiekt(i)->ZnajdzWartosc(1004);
        // An empty expected price, as for 0 or 12a, means that attribute 1004 must be missing, not
        // stored as empty text. The placeholder gives both situations one comparable form and
        // covers the null pointer.
        EXPECT_EQ(wartosc ? wartosc->Tekst : QStringLiteral("(brak)"),
                  oczekiwana.isEmpty() ? QStringLiteral("(brak)") : oczekiwana)
            << ceny[i];
    }
}

TEST_F(CzytnikStarejBazy, KodowaniaDajaTeSameTeksty) {
    ASSERT_TRUE(Czytaj(kFolder + QStringLiteral("monety_utf8.cz"), true, 1));
    ASSERT_TRUE(Czytaj(kFolder + QStringLiteral("monety_cp1250.cz"), true, 1));
    PolowyTakieSame();
    // The halves could match and still both be wrong, so one text with a Polish letter is checked
    // in full. Entry 4 is the first one of the windows-1250 read.
    EXPECT_EQ(WartosciWpisu(*Obiekt(4))[33], QStringLiteral("Giełda"));
}

// The coin program's windows-1250 file under a UTF-8 declaration, whose description makes a
// well-formed UTF-8 character by accident ("ć\u00a0–" is E6 A0 96), reads as the same file
// rightly declared: every letter right, nothing replaced, nothing to warn of. The same file as
// UTF-8 with one damaged byte says so in the import's result.
TEST_F(CzytnikStarejBazy, Windows1250PodDeklaracjaUtf8) {
    QFile wzor(kFolder + QStringLiteral("monety_cp1250.cz"));
    ASSERT_TRUE(wzor.open(QIODevice::ReadOnly));
    const QByteArray bajty = wzor.readAll();
    const QString opis = QStringLiteral("Pierwsza moneta, której nie można pominąć\u00a0– rzadka");
    QByteArray zadeklarowany = bajty;
    zadeklarowany.replace("Opis=\"Pierwsza moneta\"", "Opis=\"" + TekstNaCp1250(opis) + '"');
    // Replacing bytes that are not found changes nothing and reports nothing. These checks stop
    // the test if the fixture no longer holds the expected text or declaration.
    ASSERT_NE(zadeklarowany, bajty);
    QByteArray podUtf8 = zadeklarowany;
    // Only the declared name changes; the text bytes stay windows-1250, so declaration and content
    // now disagree.
    podUtf8.replace("encoding=\"windows-1250\"", "encoding=\"UTF-8\"");
    ASSERT_NE(podUtf8, zadeklarowany);
    const QString plikWzorcowy = m_root.filePath(QStringLiteral("zadeklarowany.cz"));
    const QString plik = m_root.filePath(QStringLiteral("pod_utf8.cz"));
    ZapiszBajty(plikWzorcowy, zadeklarowany);
    ZapiszBajty(plik, podUtf8);

    // The rightly declared file is read first and becomes entries 0 to 3, and the misdeclared one
    // 4 to 7, which is the layout PolowyTakieSame compares.
    ASSERT_TRUE(Czytaj(plikWzorcowy, true, 1));
    ASSERT_TRUE(Czytaj(plik, true, 1));
    EXPECT_TRUE(gDM->OstrzezeniaImportu.isEmpty())
        << gDM->OstrzezeniaImportu.join(u'\n').toStdString();
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
    PolowyTakieSame();
    auto w = WartosciWpisu(*Obiekt(4));
    EXPECT_EQ(w[1], QStringLiteral("Złoty orzeł"));
    EXPECT_EQ(w[3], opis);
    EXPECT_EQ(w[1056], QStringLiteral("żółć"));
    EXPECT_EQ(DopiskOstrzezenImportu(gDM->OstrzezeniaImportu), QString());

    // The UTF-8 file with one byte of "ł" lost.
    QFile utf8(kFolder + QStringLiteral("monety_utf8.cz"));
    ASSERT_TRUE(utf8.open(QIODevice::ReadOnly));
    QByteArray uszkodzony = utf8.readAll();
    const qsizetype orzel = uszkodzony.indexOf("orze\xC5\x82");
    ASSERT_GE(orzel, 0);
    // The four letters of "orze" put the lead byte C5 of "ł" at orzel + 4. Removing it leaves 82
    // alone, which is not well-formed UTF-8 and must become U+FFFD. The assertion before keeps a
    // failed search, -1, from cutting byte 3 instead.
    uszkodzony.remove(orzel + 4, 1);
    const QString plikUszkodzony = m_root.filePath(QStringLiteral("uszkodzony_utf8.cz"));
    ZapiszBajty(plikUszkodzony, uszkodzony);
    ASSERT_TRUE(Czytaj(plikUszkodzony, true, 1));
    ASSERT_EQ(gDM->OstrzezeniaImportu.size(), 1);
    EXPECT_TRUE(
        DopiskOstrzezenImportu(gDM->OstrzezeniaImportu).contains(gDM->OstrzezeniaImportu[0]));
    // Entry 8 opens the third read. One damaged byte must not turn the whole file over to
    // windows-1250: the other letters, such as the "ł" in "Złoty", still read as UTF-8.
    EXPECT_EQ(WartosciWpisu(*Obiekt(8))[1], QStringLiteral("Złoty orze\uFFFD"));
}

// An older program's file of capitals under a UTF-8 declaration ("ĘŚ" is CA 8C, "ĘŻ" CA AF,
// both well-formed UTF-8 by accident) reads right, with nothing to ask or warn of. A file whose
// reading one byte would decide is asked about, with the record that reads otherwise; the answer
// is the reading imported, either way.
TEST_F(CzytnikStarejBazy, WielkieLiteryPodDeklaracjaUtf8IPytanieONiepewny) {
    for (const bool monety : {true, false}) {
        SCOPED_TRACE(monety ? "monety" : "książki");
        const QByteArray pole = monety ? "Nazwa" : "Tytul";
        QByteArray rekordy;
        // Only the first name speaks against the declaration: its "Ć" is C6 before a space, which
        // no UTF-8 character allows. The bytes of the other two are well-formed UTF-8 throughout,
        // so they come out right only if the file is judged as a whole.
        for (const char* nazwa : {"CZĘŚĆ PIERWSZA", "KSIĘŻNA ANNA", "KSIĘŻYC"})
            rekordy += "<Obiekt KOD=\"C1\" " + pole + "=\"" + Cp(nazwa) + "\"/>";
        const QByteArray korzen = monety ? "BazaMonety" : "BazaKsiazki";
        const QString plik = m_root.filePath(QStringLiteral("wielkie.cz"));
        ZapiszBajty(plik, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + korzen + "><Obiekty>" +
                              rekordy + "</Obiekty></" + korzen + ">");
        const int przed = Liczba();
        ASSERT_TRUE(Czytaj(plik, monety, 1));
        ASSERT_EQ(Liczba(), przed + 3);
        // Searches every value of the entry, so the check does not depend on the attribute number
        // that either type uses for the name.
        const auto ma = [&](int i, const QString& tekst) {
            for (const auto& [numer, wartosc] : WartosciWpisu(*Obiekt(i)))
                if (wartosc == tekst)
                    return true;
            return false;
        };
        EXPECT_TRUE(ma(przed, QStringLiteral("CZĘŚĆ PIERWSZA")));
        EXPECT_TRUE(ma(przed + 1, QStringLiteral("KSIĘŻNA ANNA")));
        EXPECT_TRUE(ma(przed + 2, QStringLiteral("KSIĘŻYC")));
        EXPECT_TRUE(gDM->OstrzezeniaImportu.isEmpty())
            << gDM->OstrzezeniaImportu.join(u'\n').toStdString();
        EXPECT_TRUE(m_interakcja->pytania.isEmpty());
    }

    const QString niepewny = m_root.filePath(QStringLiteral("niepewny.cz"));
    // B3 is "ł" in windows-1250 and a stray continuation byte in UTF-8, and it is the only byte
    // here outside ASCII. The escape ends at the "l", which is no hexadecimal digit.
    ZapiszBajty(niepewny, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><BazaMonety><Obiekty>"
                          "<Obiekt KOD=\"C1\" Nazwa=\"Denar\"/><Obiekt KOD=\"C1\" "
                          "Nazwa=\"Kr\xB3l 1924\"/></Obiekty></BazaMonety>");
    // Button 0 takes the windows-1250 reading and button 1 keeps UTF-8 with a replacement
    // character.
    for (const int przycisk : {0, 1}) {
        SCOPED_TRACE(przycisk);
        m_interakcja->pytania.clear();
        // Has to be queued before the read, since the question is asked during it.
        m_interakcja->wyboryPrzyciskow << przycisk;
        const int przed = Liczba();
        ASSERT_TRUE(Czytaj(niepewny, true, 1));
        ASSERT_EQ(m_interakcja->pytania.size(), 1);
        // The question shows the doubtful record in its windows-1250 reading and counts records
        // from 1, so number 2 there is the entry at przed + 1.
        EXPECT_TRUE(m_interakcja->pytania.first().tekst.contains(
            QStringLiteral("element „Obiekt” nr 2 (KOD „C1”, Nazwa „Krłl 1924”), atrybut "
                           "„Nazwa”")))
            << m_interakcja->pytania.first().tekst.toStdString();
        EXPECT_EQ(WartosciWpisu(*Obiekt(przed + 1))[1],
                  przycisk == 0 ? QStringLiteral("Krłl 1924") : QStringLiteral("Kr\uFFFDl 1924"));
        // The user's choice does not silence the warning: the last one must state which encoding
        // was used and that it was chosen.
        ASSERT_FALSE(gDM->OstrzezeniaImportu.isEmpty());
        EXPECT_TRUE(gDM->OstrzezeniaImportu.last().endsWith(
            przycisk == 0 ? QStringLiteral("jako windows-1250, jak wybrano")
                          : QStringLiteral("jako UTF-8, jak wybrano")))
            << gDM->OstrzezeniaImportu.join(u'\n').toStdString();
    }
}

// One row of the record table: a single record, how to read it, and what must come of it.
struct PrzypadekRekordu {
    const char* opis;
    bool monety;
    int opcja;
    const char* rekord;
    int liczba; // entries added
    // Values of the first entry: attribute and text, "-" for no value.
    std::vector<std::pair<int, const char*>> wartosci;
};

// Each row runs on a new fixture, so its first entry is always at index 0.
class RekordyStarejBazy : public CzytnikStarejBazy,
                          public ::testing::WithParamInterface<PrzypadekRekordu> {};

TEST_P(RekordyStarejBazy, Wartosci) {
    const PrzypadekRekordu& p = GetParam();
    const QString plik = Plik(p.monety, QString::fromUtf8(p.rekord));
    ASSERT_TRUE(Czytaj(plik, p.monety, p.opcja))
        << m_interakcja->komunikaty.join(u'\n').toStdString();
    ASSERT_EQ(Liczba(), p.liczba);
    EXPECT_EQ(gDM->LiczbaDodanych, p.liczba);
    // Without entries there is no index 0 to look at.
    if (p.liczba == 0)
        return;
    auto w = WartosciWpisu(*Obiekt(0));
    for (const auto& [numer, tekst] : p.wartosci) {
        // The view compares characters; == on the two pointers would compare addresses. A row
        // therefore cannot expect a real value of "-".
        if (std::string_view(tekst) == "-")
            EXPECT_EQ(w.count(numer), 0u) << numer << " = " << w[numer].toStdString();
        else
            EXPECT_EQ(w[numer], QString::fromUtf8(tekst)) << numer;
    }
}

// Rows worth knowing: a face value of 25 becomes 1/4, but " 50" with its space is not taken as a
// half and gives 0,50. Dimensions "38, 61" are a number and go to 1011 as 38,61, while "40 x 28"
// stays text in 1012. Tests are named by index because googletest accepts only letters, digits and
// underscores there, so a row inserted in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, RekordyStarejBazy,
    ::testing::Values(
        PrzypadekRekordu{"bez zdarzeń, opcja 0", true, 0, R"(<Obiekt Nazwa="a"/>)", 0, {}},
        PrzypadekRekordu{"bez zdarzeń, opcja 1",
                         true,
                         1,
                         R"(<Obiekt Nazwa="a"/>)",
                         1,
                         {{5, "0"}, {1019, "I"}, {31, "-"}}},
        PrzypadekRekordu{"bez zdarzeń, opcja 2",
                         true,
                         2,
                         R"(<Obiekt Nazwa="a" emisja_cena="500"/>)",
                         1,
                         {{5, "1"}, {1019, "I"}, {31, "-"}, {32, "-"}}},
        PrzypadekRekordu{"bez zdarzeń, opcja 3",
                         true,
                         3,
                         R"(<Obiekt Nazwa="a" emisja_cena="500" emisja_data="01-02-2003"/>)",
                         1,
                         {{5, "1"}, {31, "5,00"}, {32, "01-02-2003"}, {1004, "5,00"}}},
        PrzypadekRekordu{"tylko zdarzenie statusu 4",
                         true,
                         0,
                         R"(<Obiekt><Zdarzenia><Z Status="4"/></Zdarzenia></Obiekt>)",
                         0,
                         {}},
        PrzypadekRekordu{"status 3 bez stanu",
                         true,
                         0,
                         R"(<Obiekt W_Stan1="150"><Zdarzenia><Z Status="3"/></Zdarzenia></Obiekt>)",
                         1,
                         {{1020, "Y"}, {1019, "I"}, {21, "1,50"}, {41, "-"}}},
        PrzypadekRekordu{
            "status 1 nie czyta sprzedaży",
            true,
            0,
            R"(<Obiekt><Zdarzenia><Z Status="1" SprzedazCena="100" Stan="-3"/></Zdarzenia></Obiekt>)",
            1,
            {{41, "-"}, {1019, "I"}, {21, "-"}}},
        PrzypadekRekordu{"nominał 25", true, 1, R"(<Obiekt Nominal_F="25"/>)", 1, {{1008, "1/4"}}},
        PrzypadekRekordu{"nominał 75", true, 1, R"(<Obiekt Nominal_F="75"/>)", 1, {{1008, "3/4"}}},
        PrzypadekRekordu{
            "nominał 200", true, 1, R"(<Obiekt Nominal_F="200"/>)", 1, {{1008, "2,00"}}},
        PrzypadekRekordu{"nominał 0", true, 1, R"(<Obiekt Nominal_F="0"/>)", 1, {{1008, "-"}}},
        PrzypadekRekordu{
            "nominał z odstępem", true, 1, R"(<Obiekt Nominal_F=" 50"/>)", 1, {{1008, "0,50"}}},
        PrzypadekRekordu{"wymiary liczbą",
                         true,
                         1,
                         R"(<Obiekt Wymiary="38, 61"/>)",
                         1,
                         {{1011, "38,61"}, {1012, "-"}}},
        PrzypadekRekordu{"wymiary tekstem",
                         true,
                         1,
                         R"(<Obiekt Wymiary="40 x 28"/>)",
                         1,
                         {{1011, "-"}, {1012, "40 x 28"}}},
        PrzypadekRekordu{"data wprowadzenia dziś dla monet",
                         true,
                         1,
                         R"(<Obiekt DATAWPR="01-01-2000"/>)",
                         1,
                         {{10, "15-03-2024"}}},
        PrzypadekRekordu{"książka, opcja 1 z nastanie",
                         false,
                         1,
                         R"(<Obiekt Tytul="a" nastanie="N"/>)",
                         1,
                         {{5, "1"}, {1036, "-"}}},
        PrzypadekRekordu{
            "książka, opcja 1 bez nastanie", false, 1, R"(<Obiekt Tytul="a"/>)", 1, {{5, "-"}}},
        PrzypadekRekordu{"książka, opcja 0",
                         false,
                         0,
                         R"(<Obiekt Tytul="a" nastanie="N"/>)",
                         1,
                         {{5, "1"}, {1036, "N"}}},
        PrzypadekRekordu{"książka z datą wprowadzenia",
                         false,
                         0,
                         R"(<Obiekt DATAWPR="01-01-2010" sprzedaz_cena="1500" cenazakupu="2999"/>)",
                         1,
                         {{10, "01-01-2010"}, {41, "1500"}, {31, "29,99"}}},
        PrzypadekRekordu{"książka bez daty wprowadzenia",
                         false,
                         0,
                         R"(<Obiekt Tytul="a"/>)",
                         1,
                         {{10, "15-03-2024"}, {1, "a"}}}),
    [](const auto& info) { return "P" + std::to_string(info.index); });

// Failures: the message names the file, the result is false, and what came before stays
// counted.
TEST_F(CzytnikStarejBazy, Bledy) {
    // The number is how many entries the read adds before it fails. Nothing is rolled back:
    // zdjecie_brak.cz and stan_zly.cz each leave one behind.
    const std::pair<QString, int> przypadki[] = {
        {kFolder + QStringLiteral("zly_korzen.cz"), 0},
        {kFolder + QStringLiteral("nie_ma_takiego.cz"), 0},
        {QString(), 0},
        {kFolder + QStringLiteral("uszkodzony.cz"), 0},
        {kFolder + QStringLiteral("zdjecie_brak.cz"), 1},
        {kFolder + QStringLiteral("stan_zly.cz"), 1},
    };
    for (const auto& [plik, przed] : przypadki) {
        SCOPED_TRACE(plik.toStdString());
        const int liczba = Liczba();
        m_interakcja->komunikaty.clear();
        EXPECT_FALSE(Czytaj(plik, true, 0));
        EXPECT_EQ(m_interakcja->komunikaty, QStringList{BladStrukturyXML(plik)});
        EXPECT_EQ(gDM->LiczbaDodanych, przed);
        EXPECT_EQ(Liczba(), liczba + przed);
    }
    // A book file is no coin file, and the other way round.
    m_interakcja->komunikaty.clear();
    EXPECT_FALSE(Czytaj(kFolder + QStringLiteral("monety_utf8.cz"), false, 0));
    EXPECT_EQ(m_interakcja->komunikaty.size(), 1);
}

// A count of photos that the record does not hold is a broken structure, whatever it claims:
// the reading ends at the first missing photo, not after billions of turns.
TEST_F(CzytnikStarejBazy, LiczbaZdjecNieRozmiaruje) {
    // Three ways to break the count: two billion photos claimed and none given, a document count
    // that is no number, and a photo with a name but no path.
    for (const char* rekord : {R"(<Obiekt ZDJ="2000000000"/>)", R"(<Obiekt DOK="x"/>)",
                               R"(<Obiekt ZDJ="1" ZDJN_1="bez ścieżki"/>)"}) {
        m_interakcja->komunikaty.clear();
        EXPECT_FALSE(Czytaj(Plik(true, QString::fromUtf8(rekord)), true, 1)) << rekord;
        EXPECT_EQ(m_interakcja->komunikaty.size(), 1) << rekord;
    }
    // The broken record itself must leave no entry, although option 1 would have made one for it.
    EXPECT_EQ(Liczba(), 0);
    // "ZDJ" 0 or below reads none; a missing file keeps the path the record gave.
    ASSERT_TRUE(Czytaj(Plik(true, R"(<Obiekt ZDJ="-4"/>)"), true, 1));
    ASSERT_TRUE(
        Czytaj(Plik(true, R"(<Obiekt ZDJ="1" ZDJN_1="n" ZDJP_1="C:\brak\a.jpg"/>)"), true, 1));
    ASSERT_EQ(Liczba(), 2);
    EXPECT_TRUE(Obiekt(0)->Zdjecia.empty());
    ASSERT_EQ(Obiekt(1)->Zdjecia.size(), 1u);
    EXPECT_EQ(Obiekt(1)->Zdjecia.front().Sciezka, QStringLiteral("C:\\brak\\a.jpg"));
}

// A root without "Obiekty" is a file without records; other elements under "Obiekty" are not
// records.
TEST_F(CzytnikStarejBazy, PlikBezRekordow) {
    EXPECT_TRUE(Czytaj(kFolder + QStringLiteral("bez_obiektow.cz"), true, 1));
    EXPECT_TRUE(Czytaj(Plik(true, R"(<Inny Nazwa="x"/>)"), true, 1));
    EXPECT_EQ(Liczba(), 0);
    EXPECT_TRUE(m_interakcja->komunikaty.isEmpty());
}

// The type decides: a deleted definition is no longer filled, a definition the user added with
// an import code of the file is.
TEST_F(CzytnikStarejBazy, DefinicjeZbioruDecyduja) {
    KWModulItem* modul = Monety();
    // Waluta is still in the record read below, but with 1009 gone its value has nowhere to go and
    // must be dropped without an error.
    modul->Atrybuty.UsunGdy([](const TOpisAtr* o) { return o->ID == 1009; });
    auto wlasny = TOpisAtr::ZSzablonuImportu(-1, QStringLiteral("TEXT"), QStringLiteral("KOD"),
                                             QStringLiteral("Kod"), QString(), 0);
    // Ownership passes to the type here, so the number of the new definition is taken from the
    // type afterwards.
    modul->DodajAtrybut(std::move(wlasny));
    const int numer = modul->OstatniNumerAtrybutu;
    ASSERT_TRUE(Czytaj(Plik(true, R"(<Obiekt KOD="K9" Waluta="zł"/>)"), true, 1));
    auto w = WartosciWpisu(*Obiekt(0));
    EXPECT_EQ(w.count(1009), 0u);
    EXPECT_EQ(w[numer], QStringLiteral("K9"));
    // The same KOD also fills the entry's own code, whether or not the type has an attribute for
    // it.
    EXPECT_EQ(Obiekt(0)->KOD_I, QStringLiteral("K9"));
}

// The home-library fixture: built-in attributes filled through their import codes, the sale
// price as the file has it (its row carries no import price).
TEST_F(CzytnikStarejBazy, Ksiazki) {
    ASSERT_TRUE(Czytaj(kFolder + QStringLiteral("ksiazki.lh"), false, 1));
    ASSERT_EQ(Liczba(), 2);
    auto w = WartosciWpisu(*Obiekt(0));
    EXPECT_EQ(Obiekt(0)->KOD, QStringLiteral("im_book"));
    EXPECT_EQ(w[1], QStringLiteral("Pan Tadeusz"));
    EXPECT_EQ(w[2], QStringLiteral("K-1"));
    EXPECT_EQ(w[31], QStringLiteral("29,99"));
    // Left as the file has it, unlike the purchase price above, where 2999 hundredths turn into
    // 29,99.
    EXPECT_EQ(w[41], QStringLiteral("1500"));
    EXPECT_EQ(w.count(21), 0u);
    EXPECT_EQ(w[13], QStringLiteral("5"));
    EXPECT_EQ(w[3], QStringLiteral("Egzemplarz szkolny"));
    EXPECT_EQ(w[1012], QStringLiteral("Paryż"));
    EXPECT_EQ(w[10], QStringLiteral("01-01-2010"));
    EXPECT_EQ(w[5], QStringLiteral("1"));
    auto w2 = WartosciWpisu(*Obiekt(1));
    // With option 1 a book gets its count from nastanie, and a record without it gets no value,
    // not 0.
    EXPECT_EQ(w2.count(5), 0u);
    EXPECT_EQ(w2[1033], QStringLiteral("T"));
    EXPECT_EQ(w2[1040], QStringLiteral("płyta"));
}
