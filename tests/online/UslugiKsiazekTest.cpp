// The three book services over HTTPS against the fake services on 127.0.0.1.
#include "online/UslugiKsiazek.h"

#include "fakes/CertyfikatyTestowe.h"
#include "fakes/SerwisyKsiazekTestowe.h"
#include "fakes/ZamknietyPort.h"
#include "online/isbnFields.h"
#include "platform/AdresyUslug.h"
#include "platform/KlientHttp.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Written with hyphens on purpose for the checks below: the number is sent, stored and quoted in
// messages exactly as given.
const QString kIsbn = QStringLiteral("978-83-240-1234-5");

// Sends the real service calls to a local fake and reads the outcome from the one global book
// record. The fake's addresses, the time limit and that record all outlive a test, so SetUp puts
// them in a known state and TearDown undoes it, also after a failed assertion.
class UslugiKsiazekTest : public ::testing::Test {
protected:
    // Must come before the first request, since the fake answers over HTTPS with a certificate
    // that only the test authority vouches for.
    static void SetUpTestSuite() { ZaufajTestowemuCA(); }

    void SetUp() override {
        serwis.Ustaw();
        // Catches a hang; the TLS handshake, slow on a busy machine, counts against it too.
        klientHttp().UstawLimitCzasu(120000);
        dane().Wyczysc();
    }
    void TearDown() override {
        SerwisyKsiazekTestowe::Przywroc();
        klientHttp().UstawLimitCzasu(0);
        dane().Wyczysc();
    }

    static isbnFields& dane() { return DaneKsiazkiIsbn(); }
    // Reads a value by its key from the shared record, so it reflects the last service call and
    // whatever an earlier call left there if nobody cleared it.
    static QString W(const char* klucz) { return dane().Wartosc(QLatin1String(klucz)); }
    QString Host() const { return QStringLiteral("127.0.0.1"); }
    // The "no result" reason of a service for kIsbn; e-ISBN puts more blanks before the number.
    QString BrakWyniku(const char* poNawiasie = "] dla ISBN: ") const {
        return QStringLiteral("Brak wyniku [") + Host() + QLatin1String(poNawiasie) + kIsbn;
    }

    // Replies are set per service and keyed by ISBN, faults are keyed by path, and the targets
    // requested are gathered in cele in the order they arrive.
    SerwisyKsiazekTestowe serwis;
};

TEST_F(UslugiKsiazekTest, OnixPelnegoProduktu) {
    serwis.eisbn[kIsbn] = FiksturaIsbn("onix_pelny.xml");
    for (const bool imiePierwsze : {true, false}) {
        SCOPED_TRACE(imiePierwsze);
        // Without this the values of the first round would still be there and could satisfy the
        // checks of the second.
        dane().Wyczysc();
        ASSERT_TRUE(PobierzDaneEIsbn(kIsbn, imiePierwsze, false));
        EXPECT_TRUE(dane().Znaleziono);
        EXPECT_EQ(dane().ISBN, kIsbn);
        // The number is kept twice: the ISBN field tells what was asked for and is set even when
        // nothing is found, while the value under the key belongs to a found book.
        EXPECT_EQ(W("ISBN"), kIsbn);
        // Several titles are joined with "; ", as several authors are. The ampersand has to be
        // escaped in XML and must arrive decoded.
        EXPECT_EQ(W("Tytul"), u"Zielnik & ogród; Zielnik miejski");
        EXPECT_EQ(W("Podtytul"), u"Rośliny miasta");
        EXPECT_EQ(W("TytulOrg"), u"City Herbarium");
        // PersonName wins whatever the option; the inverted name follows it.
        EXPECT_EQ(W("Autor"),
                  imiePierwsze ? u"Jan Wierzba; Anna Maria Lipa" : u"Jan Wierzba; Lipa Anna Maria");
        EXPECT_EQ(W("Tlumacz"), imiePierwsze ? u"Ewa Klon" : u"Klon Ewa");
        EXPECT_EQ(W("TlumaczJezyk"), u"eng");
        EXPECT_EQ(W("Jezyk"), u"polski");
        EXPECT_EQ(W("LiczbaStron"), u"320");
        EXPECT_EQ(W("Wydawca"), u"Wydawnictwo Przykładowe");
        EXPECT_EQ(W("MiejsceWydania"), u"Warszawa");
        EXPECT_EQ(W("NrWydania"), u"2");
        EXPECT_EQ(W("RokWydania"), u"2019");
        // The first collection only.
        EXPECT_EQ(W("Seria"), u"Ogrody Północy");
        EXPECT_EQ(W("SeriaNumer"), u"7");
        // The later image replaces the earlier; the video resource is no picture.
        EXPECT_EQ(dane().OkladkaPrzod, serwis.Adres() + QStringLiteral("/okladki/przod.jpg"));
        EXPECT_EQ(dane().OkladkaTyl, serwis.Adres() + QStringLiteral("/okladki/tyl.jpg"));
    }
}

// The same elements have to be recognised when they stand in a default namespace and when their
// names carry a prefix, so matching on the raw tag text would lose one of these books. Two made-up
// numbers let both replies be set at once.
TEST_F(UslugiKsiazekTest, OnixPrzestrzenNazwIPrefiks) {
    serwis.eisbn[QStringLiteral("1111111111")] = FiksturaIsbn("onix_przestrzen.xml");
    serwis.eisbn[QStringLiteral("2222222222")] = FiksturaIsbn("onix_prefiks.xml");
    ASSERT_TRUE(PobierzDaneEIsbn(QStringLiteral("1111111111"), true, false));
    EXPECT_EQ(W("Tytul"), u"Tytuł w przestrzeni nazw");
    EXPECT_EQ(W("Autor"), u"Jan Wierzba");
    EXPECT_EQ(W("RokWydania"), u"2021");
    // The second book must not inherit from the first: a field missed by the parser would
    // otherwise still show the earlier text.
    dane().Wyczysc();
    ASSERT_TRUE(PobierzDaneEIsbn(QStringLiteral("2222222222"), true, false));
    EXPECT_EQ(W("Tytul"), u"Tytuł z prefiksem");
    EXPECT_EQ(W("Jezyk"), u"niemiecki");
    EXPECT_EQ(W("Wydawca"), u"Oficyna Prefiksowa");
}

// A well-formed message without a product, broken XML and an empty body must all end the same way,
// as "no result" and not as a connection error, because the server did answer.
TEST_F(UslugiKsiazekTest, OnixBezKsiazki) {
    struct Przypadek {
        const char* opis;
        QByteArray tresc;
    };
    const Przypadek przypadki[] = {
        {"bez Product", FiksturaIsbn("onix_bez_produktu.xml")},
        {"zepsuty XML", FiksturaIsbn("onix_zepsuty.xml")},
        {"pusta odpowiedz", QByteArray()},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        serwis.eisbn[kIsbn] = p.tresc;
        dane().Wyczysc();
        EXPECT_FALSE(PobierzDaneEIsbn(kIsbn, false, false));
        EXPECT_FALSE(dane().Znaleziono);
        EXPECT_EQ(dane().TekstBledu, BrakWyniku("] dla ISBN:   "));
        EXPECT_EQ(dane().ISBN, kIsbn);
        EXPECT_TRUE(W("ISBN").isEmpty());
    }
}

TEST_F(UslugiKsiazekTest, OpenLibraryPelna) {
    serwis.openLibrary[kIsbn] = FiksturaIsbn("openlibrary_pelny.json");
    ASSERT_TRUE(PobierzDaneOpenLibrary(kIsbn, false, false));
    EXPECT_TRUE(dane().Znaleziono);
    EXPECT_EQ(W("ISBN"), kIsbn);
    EXPECT_EQ(W("Tytul"), u"Zielnik z Open Library");
    // Names stay in the order the service gives them, although the name-order option is false
    // here; with e-ISBN the same option turns structured names round.
    EXPECT_EQ(W("Autor"), u"Jan Wierzba; Anna Lipa");
    EXPECT_EQ(W("LiczbaStron"), u"336");
    EXPECT_EQ(W("RokWydania"), u"2004");
    EXPECT_EQ(W("Wydawca"), u"Open Wydawca");
    EXPECT_EQ(W("MiejsceWydania"), u"Kraków");
    EXPECT_TRUE(W("Podtytul").isEmpty());
    EXPECT_EQ(dane().OkladkaPrzod, serwis.Adres() + QStringLiteral("/okladki/ol-l.jpg"));
    EXPECT_TRUE(dane().OkladkaTyl.isEmpty());
}

TEST_F(UslugiKsiazekTest, OpenLibraryPrzypadkiBrzegowe) {
    struct Przypadek {
        const char* fikstura;
        bool znaleziona;
        const char* strony;
        const char* rok;
        const char* okladka; // path on the fake, "" none
    };
    // An entry with an empty url does not count as a book. Zero pages become an empty text, not
    // "0", so a later service could still fill the field. When there is only a small cover, that
    // one is taken.
    const Przypadek przypadki[] = {
        {"openlibrary_pusty_url.json", false, "", "", ""},
        {"openlibrary_strony_zero.json", true, "", "", ""},
        {"openlibrary_mala_okladka.json", true, "212", "2004", "/okladki/ol-s.jpg"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.fikstura);
        serwis.openLibrary[kIsbn] = FiksturaIsbn(p.fikstura);
        dane().Wyczysc();
        EXPECT_EQ(PobierzDaneOpenLibrary(kIsbn, false, false), p.znaleziona);
        EXPECT_EQ(W("LiczbaStron"), QLatin1String(p.strony));
        EXPECT_EQ(W("RokWydania"), QLatin1String(p.rok));
        EXPECT_EQ(dane().OkladkaPrzod,
                  *p.okladka ? serwis.Adres() + QLatin1String(p.okladka) : QString());
        if (!p.znaleziona) {
            EXPECT_EQ(dane().TekstBledu, BrakWyniku());
        }
    }
    // "{}", not JSON, and a book under another number are no book.
    for (const QByteArray& tresc :
         {QByteArray("{}"), QByteArray("<html>"),
          QByteArray(R"({"ISBN:9788324012345": {"url": "https://x.example/b"}})")}) {
        SCOPED_TRACE(tresc.toStdString());
        // The third reply has the same digits as kIsbn but no hyphens. It is still refused, so the
        // member name is compared as text with the number asked for, without any normalising.
        serwis.openLibrary[kIsbn] = tresc;
        dane().Wyczysc();
        EXPECT_FALSE(PobierzDaneOpenLibrary(kIsbn, false, false));
        EXPECT_EQ(dane().TekstBledu, BrakWyniku());
    }
}

// The cases fit one rule: the last run of exactly four digits is the year. "2004-05-01" has the
// runs 2004, 05 and 01 and gives 2004; "1999 or 2000" gives 2000; "12345 May" gives nothing,
// because its only run has five digits and no part of it is taken.
TEST_F(UslugiKsiazekTest, RokZDatyOpenLibrary) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"2004", "2004"},       {"May", ""},         {"June 2004", "2004"},
        {"2004-05-01", "2004"}, {"05/2004", "2004"}, {"c1998.", "1998"},
        {"circa 19th c.", ""},  {"12345 May", ""},   {"1999 or 2000", "2000"},
    };
    for (const auto& [data, rok] : przypadki) {
        SCOPED_TRACE(data);
        // The url is needed for the entry to count as a book at all. The fake puts the requested
        // number in place of {ISBN}, so the member name matches the query.
        serwis.openLibrary[kIsbn] =
            QByteArray(R"({"ISBN:{ISBN}": {"url": "https://x.example/b", "publish_date": ")") +
            data + "\"}}";
        dane().Wyczysc();
        ASSERT_TRUE(PobierzDaneOpenLibrary(kIsbn, false, false));
        EXPECT_EQ(W("RokWydania"), QLatin1String(rok));
    }
}

TEST_F(UslugiKsiazekTest, BibliotekaNarodowa) {
    struct Przypadek {
        const char* fikstura;
        bool imiePierwsze;
        const char16_t* tytul;
        const char16_t* autor;
        const char16_t* wydawca;
        const char16_t* miejsce;
        const char16_t* rok;
    };
    // After " /" the title names who wrote and translated the book: no original title. The
    // author is the first personal heading of the record, first name first, whatever the
    // name-order option; the last reply is shaped as the catalogue sends one.
    const Przypadek przypadki[] = {
        {"bn_z_ukosnikiem.json", false, u"Ogród", u"Jan Wierzba", u"Wydawnictwo Przykładowe",
         u"Warszawa", u"2019"},
        {"bn_bez_ukosnika.json", false, u"Sad", u"Anna Lipa", u"", u"", u"1998"}, // year a number
        {"bn_odpowiedz_katalogu.json", false, u"Ostatnie życzenie", u"Andrzej Sapkowski",
         u"SuperNowa", u"Warszawa", u"1993"},
        {"bn_odpowiedz_katalogu.json", true, u"Ostatnie życzenie", u"Andrzej Sapkowski",
         u"SuperNowa", u"Warszawa", u"1993"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.fikstura);
        serwis.bn[kIsbn] = FiksturaIsbn(p.fikstura);
        dane().Wyczysc();
        ASSERT_TRUE(PobierzDaneBN(kIsbn, p.imiePierwsze, false));
        EXPECT_EQ(W("Tytul"), p.tytul);
        // A slash in the title must not be taken as a separator between the title and its
        // original: whatever follows it is dropped.
        EXPECT_TRUE(W("TytulOrg").isEmpty());
        EXPECT_EQ(W("Autor"), p.autor);
        EXPECT_EQ(W("Jezyk"), u"polski");
        EXPECT_EQ(W("Wydawca"), p.wydawca);
        EXPECT_EQ(W("MiejsceWydania"), p.miejsce);
        EXPECT_EQ(W("RokWydania"), p.rok);
    }

    // No record at all is no book, nor a reply that is not JSON.
    for (const char* fikstura : {"bn_pusty.json", "bn_nie_json.txt"}) {
        SCOPED_TRACE(fikstura);
        serwis.bn[kIsbn] = FiksturaIsbn(fikstura);
        dane().Wyczysc();
        EXPECT_FALSE(PobierzDaneBN(kIsbn, false, false));
        EXPECT_FALSE(dane().Znaleziono);
        // A failed call must not store the number as a book's value, or the record would look
        // partly filled.
        EXPECT_TRUE(W("ISBN").isEmpty());
        EXPECT_EQ(dane().TekstBledu, BrakWyniku());
    }
}

TEST_F(UslugiKsiazekTest, CeleZapytanZKodowanymIsbn) {
    // Holds characters that would change the meaning of a query if sent bare: # would start a
    // fragment, & a new parameter, and + may be read as a blank.
    const QString isbn = QStringLiteral("978-83 24#0&1+2/3ą");
    // No replies are set for this number and the results are ignored; only the requested targets
    // matter here, in the order of these three calls.
    PobierzDaneEIsbn(isbn, false, false);
    PobierzDaneOpenLibrary(isbn, false, false);
    PobierzDaneBN(isbn, false, false);
    // The blank becomes %20 and the last letter its two UTF-8 bytes, %C4%85, while digits and
    // hyphens stay as they are.
    const QString zakodowany = QStringLiteral("978-83%2024%230%261%2B2%2F3%C4%85");
    EXPECT_EQ(serwis.cele,
              QStringList({QStringLiteral("/IsbnWeb/api.xml?isbn=") + zakodowany,
                           QStringLiteral("/api/books?bibkeys=ISBN:") + zakodowany +
                               QStringLiteral("&jscmd=data&format=json"),
                           QStringLiteral("/api/networks/bibs.json?isbnIssn=") + zakodowany}));
    // The reply's member carries the number as typed.
    serwis.openLibrary[isbn] = R"({"ISBN:{ISBN}": {"url": "https://x.example/b", "title": "T"}})";
    dane().Wyczysc();
    EXPECT_TRUE(PobierzDaneOpenLibrary(isbn, false, false));
    // Encoding is for the address only: the stored number, like the member name searched for in
    // the reply, is the one typed.
    EXPECT_EQ(W("ISBN"), isbn);
}

TEST_F(UslugiKsiazekTest, NiepowodzeniaPolaczenia) {
    struct Przypadek {
        const char* opis;
        OdpowiedzSerweraTestowego awaria;
        // Empty means that no answer came at all, which selects the "cannot connect" text in the
        // check below; otherwise this is the reason added to the "cannot fetch" text.
        QString komunikat; // after "[host]"
        // Only the silent server is to meet the silence limit; every other answer must end for
        // its own reason (a status, a drop, the size ceiling), however slowly a loaded machine
        // makes the handshake and moves 4 MB.
        int limitMs = 120000;
    };
    // The 500 reply carries a readable record, to show that the status decides before the body is
    // looked at. The silent server waits 60 s against a limit of 500 ms. The endless body and the
    // announced 2 GiB must both stop at the 4 MB ceiling, and headers have their own limit of 64
    // KB, since a body limit would never apply to them.
    const Przypadek przypadki[] = {
        {"404", {.status = 404, .tresc = "Not found"}, ": Serwer odpowiedział kodem 404."},
        {"500 z trescia",
         {.status = 500, .tresc = "{\"bibs\":[{\"title\":\"X\"}]}"},
         ": Serwer odpowiedział kodem 500."},
        {"zerwane", {.zamknijBezOdpowiedzi = true}, ""},
        {"cisza", {.opoznienieMs = 60000}, "", 500},
        {"bez końca",
         {.bezKonca = true},
         ": Odpowiedź serwera jest większa niż dopuszczalne 4 MB; pobieranie przerwano."},
        {"ogromna",
         {.generowanaDlugosc = qint64(2) << 30},
         ": Odpowiedź serwera jest większa niż dopuszczalne 4 MB; pobieranie przerwano."},
        // The server answered; its answer was refused, not the connection.
        {"nagłówki bez końca",
         {.surowyPoczatek = "HTTP/1.1 200 OK\r\nX-Bez-Konca: "},
         ": Odpowiedź serwera odrzucono: jej nagłówki są dłuższe niż dopuszczalne 64 KB."},
    };
    // A good record is ready for the same number, so a failure below can come only from the fault
    // that is set.
    serwis.bn[kIsbn] = FiksturaIsbn("bn_bez_ukosnika.json");
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Set in each round, because the short limit of the silent case would otherwise stay on
        // the shared client and cut off the cases after it.
        klientHttp().UstawLimitCzasu(p.limitMs);
        serwis.awarie[SerwisyKsiazekTestowe::SciezkaBN] = p.awaria;
        dane().Wyczysc();
        EXPECT_FALSE(PobierzDaneBN(kIsbn, false, false));
        EXPECT_FALSE(dane().Znaleziono);
        // A server out of reach is told from one that answered with an error.
        EXPECT_EQ(dane().TekstBledu.toStdString(),
                  (p.komunikat.isEmpty()
                       ? QStringLiteral("Nie można połączyć się z serwerem [") + Host() + u']'
                       : QStringLiteral("Nie można pobrać danych z serwera [") + Host() + u']' +
                             p.komunikat)
                      .toStdString());
        // The number asked for is kept after a failure too, so the record still tells which book
        // the error concerns.
        EXPECT_EQ(dane().ISBN, kIsbn);
        EXPECT_TRUE(W("Tytul").isEmpty());
    }
}

TEST_F(UslugiKsiazekTest, OdrzuconyPort) {
    const ZamknietyPort zamkniety;
    // The address is taken from the environment, so it has to be set after SetUp and before the
    // call. Only e-ISBN is redirected; the message names the host without the port.
    qputenv(ZmiennaAdresuUslugi(UslugaSieciowa::Eisbn),
            QByteArray("https://127.0.0.1:") + QByteArray::number(zamkniety.Port()));
    EXPECT_FALSE(PobierzDaneEIsbn(kIsbn, false, false));
    EXPECT_EQ(dane().TekstBledu, QStringLiteral("Nie można połączyć się z serwerem [127.0.0.1]"));
    EXPECT_EQ(dane().ISBN, kIsbn);
}

TEST_F(UslugiKsiazekTest, SekwencjaEisbnPotemOpenLibraryTylkoPuste) {
    serwis.eisbn[kIsbn] = FiksturaIsbn("onix_przestrzen.xml"); // no cover, no pages
    serwis.openLibrary[kIsbn] = FiksturaIsbn("openlibrary_pelny.json");
    serwis.bn[kIsbn] = FiksturaIsbn("bn_bez_ukosnika.json");
    dane().TekstBledu = QStringLiteral("stary");
    // The second service only fills gaps. The title, author and year stay as e-ISBN gave them,
    // although Open Library has its own, while the pages, publisher and cover come from Open
    // Library. The author is turned round because the option is false.
    ASSERT_TRUE(WyszukajKsiazkeWSerwisach(kIsbn, false));
    EXPECT_EQ(W("Tytul"), u"Tytuł w przestrzeni nazw");
    EXPECT_EQ(W("Autor"), u"Wierzba Jan");
    EXPECT_EQ(W("RokWydania"), u"2021");
    EXPECT_EQ(W("ISBN"), kIsbn);
    EXPECT_EQ(W("LiczbaStron"), u"336");
    EXPECT_EQ(W("Wydawca"), u"Open Wydawca");
    EXPECT_EQ(dane().OkladkaPrzod, serwis.Adres() + QStringLiteral("/okladki/ol-l.jpg"));
    EXPECT_EQ(serwis.cele.size(), 2); // the national library not asked

    // An e-ISBN front cover keeps Open Library's out.
    serwis.eisbn[kIsbn] = FiksturaIsbn("onix_pelny.xml");
    // The targets add up over the whole test, so the count below would be 4 without this.
    serwis.cele.clear();
    // The record is not cleared here and still holds the first book. The pages going from 336 to
    // 320 show that a new search does not keep values left by the previous one.
    ASSERT_TRUE(WyszukajKsiazkeWSerwisach(kIsbn, true));
    EXPECT_EQ(W("Tytul"), u"Zielnik & ogród; Zielnik miejski");
    EXPECT_EQ(W("LiczbaStron"), u"320");
    EXPECT_EQ(dane().OkladkaPrzod, serwis.Adres() + QStringLiteral("/okladki/przod.jpg"));
    EXPECT_EQ(serwis.cele.size(), 2);
}

TEST_F(UslugiKsiazekTest, SekwencjaOpenLibraryBezEisbn) {
    serwis.openLibrary[kIsbn] = FiksturaIsbn("openlibrary_pelny.json");
    serwis.bn[kIsbn] = FiksturaIsbn("bn_bez_ukosnika.json");
    ASSERT_TRUE(WyszukajKsiazkeWSerwisach(kIsbn, false));
    EXPECT_EQ(W("Tytul"), u"Zielnik z Open Library");
    // e-ISBN is asked first and has no book, then Open Library has one, and the search stops there
    // even though the national library could answer.
    EXPECT_EQ(serwis.cele.size(), 2);
}

TEST_F(UslugiKsiazekTest, SekwencjaBibliotekaPoDwochPorazkach) {
    // e-ISBN's cover and values of a failed step must not leak into the national library's book.
    serwis.awarie[SerwisyKsiazekTestowe::SciezkaEisbn] = {.status = 500};
    serwis.openLibrary[kIsbn] = FiksturaIsbn("openlibrary_pusty_url.json");
    serwis.bn[kIsbn] = FiksturaIsbn("bn_z_ukosnikiem.json");
    ASSERT_TRUE(WyszukajKsiazkeWSerwisach(kIsbn, false));
    EXPECT_EQ(W("Tytul"), u"Ogród");
    EXPECT_EQ(W("ISBN"), kIsbn);
    // The reasons of the two failed steps must not remain once a later service finds the book, or
    // a success would be shown with an error.
    EXPECT_TRUE(dane().TekstBledu.isEmpty());
    EXPECT_TRUE(dane().OkladkaPrzod.isEmpty());
    // Stops the test if fewer requests were made, since the next line reads the third one by
    // index.
    ASSERT_EQ(serwis.cele.size(), 3);
    EXPECT_TRUE(serwis.cele[2].startsWith(QStringLiteral("/api/networks/bibs.json?isbnIssn=")));

    // All three missing: not found, the last reason kept.
    serwis.bn.clear();
    EXPECT_FALSE(WyszukajKsiazkeWSerwisach(kIsbn, false));
    EXPECT_FALSE(dane().Znaleziono);
    // The reason is the plain "no result" of the last service asked, not the status 500 that
    // e-ISBN still answers with.
    EXPECT_EQ(dane().TekstBledu, BrakWyniku());
    // The previous search found a book, so the false flag above and this number must both come
    // from the new search.
    EXPECT_EQ(dane().ISBN, kIsbn);
}

// Uses no fixture, because the fixture would point the services at the fake; here the built-in
// addresses must be in force. The last host is joined with " i " and the ones before it with a
// comma, ready to be put into a sentence.
TEST(HostySerwisowKsiazek, DomyslneAdresy) {
    EXPECT_EQ(HostySerwisowKsiazek(), u"e-isbn.pl, openlibrary.org i data.bn.org.pl");
}

} // namespace
