/*
 * Runs the form-post, file-upload and download helpers against a live local HTTPS server and
 * checks what they return, store and send. Each test scripts a reply for a path, calls a helper,
 * then compares the globals OstatniStatus and OstatniKomunikat with the expected outcome. Where
 * the request matters too, the server's record of received requests is split into multipart parts
 * and compared. The globals and the client's default limits outlive a single test, so the fixture
 * resets the former and the test that changes the latter puts them back.
 */
#include "platform/Http_manager.h"

#include "fakes/CertyfikatyTestowe.h"
#include "fakes/FormularzeHttp.h"
#include "fakes/PelneStosyAsan.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/SerwerHttpTestowy.h"
#include "fakes/ZamknietyPort.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The status can be set apart from the body because a JSON body with an error code still has its
// own status and message read.
OdpowiedzSerweraTestowego Json(const QByteArray& tresc, int status = 200) {
    return {.status = status, .naglowki = {{"Content-Type", "application/json"}}, .tresc = tresc};
}

// The helpers over HTTPS, through the real client, to a server on 127.0.0.1 with a certificate of
// the test CA.
const QString kNieTenSerwis =
    QStringLiteral("Nie można odczytać odpowiedzi serwisu [127.0.0.1]: to nie jest odpowiedź tego "
                   "serwisu (kod HTTP 200).");
// The test server keeps its connection: the post went out on it, so it is not sent again.
const QString kZerwane = QStringLiteral(
    "Błąd połączenia z serwerem: połączenie zostało zerwane po wysłaniu zapytania, zanim nadeszła "
    "odpowiedź. Nie wiadomo, czy serwer je wykonał; nie wysłano go ponownie, aby nie zostało "
    "wykonane dwa razy.");
// Just the beginning of the message: the reason after it is left open, so tests compare it with
// startsWith.
const QString kNiePolaczono = QStringLiteral("Błąd połączenia z serwerem: ");

class Http_managerTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the test CA is in place before any helper
    // calls the fixture's HTTPS server.
    static void SetUpTestSuite() { ZaufajTestowemuCA(); }
    void SetUp() override {
        // A marker no reply here contains: finding it after a call means that the helper did not
        // write the globals.
        OstatniStatus = QStringLiteral("stary");
        OstatniKomunikat = QStringLiteral("stary");
    }

    QString Host() const { return serwer.Adres(QString()); }

    // The framework builds a new fixture for each test, so the request list starts empty and
    // Zadania()[0] is the test's own first request.
    SerwerHttpTestowy serwer{TrybTls::Zaufany};
    QTemporaryDir folder;
    // The plus, the at sign and the Polish letters would come back changed if the values were
    // URL-encoded or sent in an encoding other than UTF-8.
    const PolaHttp pola{{QStringLiteral("email"), QStringLiteral("a+b@example.com")},
                        {QStringLiteral("haslo"), QStringLiteral("zażółć")}};
};

TEST_F(Http_managerTest, WyslijFormularzCzytaOdpowiedz) {
    struct {
        const char* opis;
        OdpowiedzSerweraTestowego odpowiedz;
        QString token, status, komunikat;
    } przypadki[] = {
        {"token", Json(R"({"status":"OK","msg":"Zalogowano","token":"T1"})"), "T1", "OK",
         "Zalogowano"},
        {"bez tokenu", Json(R"({"status":"OK","msg":"Tak"})"), "", "OK", "Tak"},
        {"500 z JSON", Json(R"({"status":"ERROR","msg":"Awaria"})", 500), "", "ERROR", "Awaria"},
        // A page that is not the service's and a reply that never came are errors with their
        // reason, never an empty status the caller must guess about.
        {"nie JSON", {.tresc = "<html>"}, "", "ERROR", kNieTenSerwis},
        {"500 bez komunikatu", Json(R"({"status":"ERROR"})", 500), "", "ERROR",
         "Serwer odpowiedział kodem 500."},
        {"zerwane", {.zamknijBezOdpowiedzi = true}, "", "ERROR", kZerwane},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        serwer.UstawOdpowiedz("/api/login", p.odpowiedz);
        // Without this reset a case could pass on what the one before it left: "token" and "bez
        // tokenu" both expect the status OK.
        OstatniStatus = OstatniKomunikat = QStringLiteral("stary");
        EXPECT_EQ(WyslijFormularz(Host(), QStringLiteral("/api/login"), pola), p.token);
        EXPECT_EQ(OstatniStatus, p.status);
        EXPECT_EQ(OstatniKomunikat, p.komunikat) << OstatniKomunikat.toStdString();
    }
    // The fields as multipart parts, in their order, values intact.
    const QList<CzescOdebrana> czesci = CzesciWieloczesciowe(serwer.Zadania()[0]);
    // Stops the test before the indexing below could run past the end. The request examined is
    // that of the first case; every case posts the same fields.
    ASSERT_EQ(czesci.size(), 2);
    EXPECT_EQ(czesci[0].Nazwa(), QStringLiteral("email"));
    EXPECT_EQ(czesci[0].tresc, "a+b@example.com");
    EXPECT_EQ(czesci[1].Nazwa(), QStringLiteral("haslo"));
    EXPECT_EQ(QString::fromUtf8(czesci[1].tresc), QStringLiteral("zażółć"));
}

// A reply the client cut off by its own bound, or one that broke off, came with status 200 but
// is not "another service's answer": the message is the client's reason.
TEST_F(Http_managerTest, OdpowiedzPrzerwanaPrzezKlientaMowiDlaczego) {
    const QString nieczytelna =
        QStringLiteral("Nie można odczytać odpowiedzi serwisu [127.0.0.1]: ");
    // %1 takes the ceiling that applies: 48 MB for a plain form, 8 MB for a post with a file. The
    // 64 MB reply exceeds both.
    const QString zaDuza =
        QStringLiteral("Odpowiedź serwera jest większa niż dopuszczalne %1; pobieranie przerwano.");
    // A complete success reply with a token. When it is cut off, neither its OK nor its T1 may
    // reach the caller, hence the expected ERROR and empty result.
    const QByteArray json = R"({"status":"OK","msg":"Zapisano","token":"T1"})";
    ZapiszBajty(folder.filePath("a.txt"), "a");
    struct {
        const char* opis;
        OdpowiedzSerweraTestowego odpowiedz;
        bool zPlikiem;
        QString poczatek; // the message begins so
        // Only the deadline under test is short, against a server whose trickle outlasts it many
        // times; every other case ends for its own reason long before the default deadline.
        int calkowityMs = 0;
    } przypadki[] = {
        {"ogromna",
         {.generowanaDlugosc = 64 * LimityHttp::MB},
         false,
         nieczytelna + zaDuza.arg("48 MB")},
        {"ogromna po pliku",
         {.generowanaDlugosc = 64 * LimityHttp::MB},
         true,
         nieczytelna + zaDuza.arg("8 MB")},
        {"urwana",
         {.tresc = json, .urwijWPolowie = true},
         false,
         nieczytelna + QStringLiteral("Błąd połączenia z serwerem: ")},
        {"urwana po pliku",
         {.tresc = json, .urwijWPolowie = true},
         true,
         nieczytelna + QStringLiteral("Błąd połączenia z serwerem: ")},
        {"powoli po pliku",
         {.tresc = json, .liczbaKawalkow = 200, .odstepKawalkowMs = 1000},
         true,
         nieczytelna + QStringLiteral("Przekroczono czas oczekiwania na odpowiedź serwera."),
         15000},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // These defaults belong to the client class, not to one call, so they are set before every
        // post. A case that leaves the deadline at 0 gets the usual one, not the 15000 ms of
        // another case.
        KlientHttp::UstawDomyslneLimity({.calkowityMs = p.calkowityMs});
        serwer.UstawOdpowiedz("/api/x", p.odpowiedz);
        if (p.zPlikiem)
            WyslijFormularzZPlikiem(Host(), QStringLiteral("/api/x"), pola,
                                    folder.filePath("a.txt"), QStringLiteral("zdalny"));
        else
            EXPECT_EQ(WyslijFormularz(Host(), QStringLiteral("/api/x"), pola), QString());
        EXPECT_EQ(OstatniStatus, QStringLiteral("ERROR"));
        EXPECT_TRUE(OstatniKomunikat.startsWith(p.poczatek)) << OstatniKomunikat.toStdString();
        // The message for a foreign page starts with the same words as these, so its distinctive
        // ending is ruled out separately.
        EXPECT_FALSE(OstatniKomunikat.contains(QStringLiteral("to nie jest odpowiedź")));
    }
    // Puts the defaults back for later tests. The loop uses EXPECT, which carries on after a
    // failure; an ASSERT there would return early and leave the short deadline in force.
    KlientHttp::UstawDomyslneLimity({});
}

TEST_F(Http_managerTest, WyslijFormularzDopisujeElementyTablicy) {
    serwer.UstawOdpowiedz("/api/lista",
                          Json(R"({"status":"OK","account":{"items":["a",2,true,"d"]}})"));
    // The entry already present shows that the helper appends to the caller's list instead of
    // replacing it.
    QStringList lista{QStringLiteral("było")};
    EXPECT_EQ(WyslijFormularz(Host(), QStringLiteral("/api/lista"), pola, &lista,
                              QStringLiteral("account.items")),
              QString());
    // Elements that are not strings arrive as text: the number 2 as "2" and true as "true", in the
    // order of the array.
    EXPECT_EQ(lista, QStringList({"było", "a", "2", "true", "d"}));
}

TEST_F(Http_managerTest, NiedostepnyPortToBladPolaczenia) {
    const ZamknietyPort zamkniety;
    const QString host = QStringLiteral("https://127.0.0.1:%1").arg(zamkniety.Port());
    EXPECT_EQ(WyslijFormularz(host, QStringLiteral("/x"), pola), QString());
    EXPECT_EQ(OstatniStatus, QStringLiteral("ERROR"));
    EXPECT_TRUE(OstatniKomunikat.startsWith(kNiePolaczono)) << OstatniKomunikat.toStdString();
    // The file has to exist: an unreadable one ends the upload with its own message before any
    // connection is tried.
    ZapiszBajty(folder.filePath("a.txt"), "a");
    WyslijFormularzZPlikiem(host, QStringLiteral("/x"), pola, folder.filePath("a.txt"), "zdalny");
    EXPECT_EQ(OstatniStatus, QStringLiteral("ERROR"));
    EXPECT_TRUE(OstatniKomunikat.startsWith(kNiePolaczono)) << OstatniKomunikat.toStdString();
}

TEST_F(Http_managerTest, WyslijFormularzZPlikiem) {
    // Bytes that are not valid UTF-8, then a line break and two dashes like the start of a
    // multipart boundary: the content must survive being treated as neither text nor framing.
    ZapiszBajty(folder.filePath("okładka.jpg"), "\xFF\xD8 obraz\r\n--");
    serwer.UstawOdpowiedz("/api/plik", Json(R"({"status":"ERROR","msg":"Za duży"})", 500));
    EXPECT_EQ(WyslijFormularzZPlikiem(Host(), QStringLiteral("/api/plik"), pola,
                                      folder.filePath("okładka.jpg"), QStringLiteral("o+1.jpg")),
              QString());
    EXPECT_EQ(OstatniStatus, QStringLiteral("ERROR"));
    EXPECT_EQ(OstatniKomunikat, QStringLiteral("Za duży"));
    const QList<CzescOdebrana> czesci = CzesciWieloczesciowe(serwer.Zadania()[0]);
    // The two form fields come first, then the remote name as a plain field, then the file itself.
    ASSERT_EQ(czesci.size(), 4);
    EXPECT_EQ(czesci[2].Nazwa(), QStringLiteral("filename"));
    EXPECT_EQ(czesci[2].tresc, "o+1.jpg");
    EXPECT_EQ(czesci[3].Nazwa(), QStringLiteral("file"));
    // The file part carries the local name; the remote name "o+1.jpg" travels only in the
    // "filename" field before it.
    EXPECT_EQ(czesci[3].NazwaPliku(), QStringLiteral("okładka.jpg"));
    EXPECT_EQ(czesci[3].tresc, "\xFF\xD8 obraz\r\n--");

    // The same path is given a new reply for each step from here on, and the remote name is now
    // left empty, which does not stop the upload.
    serwer.UstawOdpowiedz("/api/plik", Json(R"({"status":"OK","msg":"Zapisano"})"));
    EXPECT_EQ(WyslijFormularzZPlikiem(Host(), QStringLiteral("/api/plik"), pola,
                                      folder.filePath("okładka.jpg"), QString()),
              QString());
    EXPECT_EQ(OstatniStatus, QStringLiteral("OK"));

    serwer.UstawOdpowiedz("/api/plik", {.zamknijBezOdpowiedzi = true});
    WyslijFormularzZPlikiem(Host(), QStringLiteral("/api/plik"), pola,
                            folder.filePath("okładka.jpg"), QString());
    EXPECT_EQ(OstatniStatus, QStringLiteral("ERROR"));
    EXPECT_EQ(OstatniKomunikat, kZerwane) << OstatniKomunikat.toStdString();

    serwer.UstawOdpowiedz("/api/plik", {.tresc = "<html>Bramka</html>"});
    WyslijFormularzZPlikiem(Host(), QStringLiteral("/api/plik"), pola,
                            folder.filePath("okładka.jpg"), QString());
    EXPECT_EQ(OstatniStatus, QStringLiteral("ERROR"));
    EXPECT_EQ(OstatniKomunikat, kNieTenSerwis) << OstatniKomunikat.toStdString();

    // The earlier uploads are already recorded, so that nothing was sent is shown by an unchanged
    // count, not by an empty list.
    const qsizetype wyslane = serwer.Zadania().size();
    WyslijFormularzZPlikiem(Host(), QStringLiteral("/api/plik"), pola, folder.filePath("brak.jpg"),
                            QString());
    EXPECT_EQ(OstatniStatus, QStringLiteral("ERROR"));
    EXPECT_EQ(OstatniKomunikat, QStringLiteral("Nie można wczytać pliku!"));
    EXPECT_EQ(serwer.Zadania().size(), wyslane);
}

TEST_F(Http_managerTest, PobierzPlikZSieci) {
    const QString plik = folder.filePath(QStringLiteral("zdjecie.jpg"));
    serwer.UstawOdpowiedz("/z.jpg", {.tresc = "obraz"});
    // The skip flag is set, but the file does not exist yet, so it is downloaded.
    EXPECT_TRUE(PobierzPlikZSieci(serwer.Adres("/z.jpg"), plik, true));
    EXPECT_EQ(CzytajBajty(plik), "obraz");

    // With the skip flag an existing file is done: nothing asked, even of a wrong address.
    const qsizetype zadania = serwer.Zadania().size();
    EXPECT_TRUE(PobierzPlikZSieci(QStringLiteral("https://127.0.0.1:1/nie"), plik, true));
    EXPECT_EQ(serwer.Zadania().size(), zadania);
    // The globals belong to the posts.
    EXPECT_EQ(OstatniStatus, QStringLiteral("stary"));

    const QString nowy = folder.filePath(QStringLiteral("nowy.jpg"));
    serwer.UstawOdpowiedz("/urwany.jpg", {.tresc = "0123456789", .urwijWPolowie = true});
    // The first path has no scripted reply, and the second breaks off halfway through its ten
    // bytes; both must fail.
    for (const char* sciezka : {"/brak.jpg", "/urwany.jpg"}) {
        SCOPED_TRACE(sciezka);
        EXPECT_FALSE(PobierzPlikZSieci(serwer.Adres(sciezka), nowy, false));
        // Hidden files are listed too, so a leftover temporary file would show up as well as a
        // partial "nowy.jpg". Only the earlier download may remain.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"zdjecie.jpg"}));
    }
}

} // namespace
