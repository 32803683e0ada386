/*
 * Exercises the online copy client against a fake HTTPS service running in the test process. A
 * test places items on the service or distorts its answer to a chosen action, makes one client
 * call, then checks the result together with the status, message and file list that the client
 * leaves in globals. Those globals and the service address, an environment variable, are shared by
 * the tests, so the fixture resets them around each one. Later tests cover saving to a fallback
 * folder, untrusted certificates, oversized or endless answers and a very long account list.
 */
#include "online/Backuonlineapi.h"

#include "fakes/CertyfikatyTestowe.h"
#include "fakes/FormularzeHttp.h"
#include "fakes/PelneStosyAsan.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/SerwisKopiiTestowy.h"
#include "fakes/ZamknietyPort.h"
#include "platform/AdresyUslug.h"
#include "platform/KlientHttp.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Lower-case hexadecimal SHA-256, the form under which the service holds media files.
QString Sha(const QByteArray& b) {
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
}

// Every test talks HTTPS to the fake service through the real client, which trusts the test CA
// as it trusts the system's authorities.
constexpr int kCzasNaZawieszenie = 120000;

// Each test gets its own service and its own folder, while the client and its result globals are
// common to the process. Whatever a test changes there must be put back.
class KopiaOnlineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ZaufajTestowemuCA(); }

    void SetUp() override { Polacz(serwis); }

    // The variable is set before the first call so that requests go to the fake service. The file
    // list is started anew because uploads append to it and would otherwise carry hashes from one
    // test to the next.
    void Polacz(const SerwisKopiiTestowy& s) {
        qputenv(ZmiennaAdresuUslugi(UslugaSieciowa::KopiaOnline), s.Adres().toUtf8());
        // Catches a hang; a test of silence sets its own. The TLS handshake, slow on a busy
        // machine under the sanitizers, counts against it too.
        klientHttp().UstawLimitCzasu(kCzasNaZawieszenie);
        ZacznijListePlikow();
        StatusKopii.clear();
        KomunikatKopii.clear();
    }

    void TearDown() override {
        qunsetenv(ZmiennaAdresuUslugi(UslugaSieciowa::KopiaOnline));
        klientHttp().UstawLimitCzasu(0);
        // The fake service gathers its own complaints. Checking them here fails a test whose
        // client calls gave the expected results but whose requests the service objected to.
        EXPECT_TRUE(serwis.bledy.isEmpty()) << serwis.bledy.join(u'\n').toStdString();
    }

    QString Sciezka(const QString& nazwa) const { return folder.filePath(nazwa); }

    // Type 0 is a media file, stored under the hash of its content; type 1 is a data file, stored
    // under the given name. The last argument tells the client what the service already holds.
    bool Wyslij(const QString& sciezka, int typ, const QString& nazwa = QString(),
                const ListaPlikowSerwera& naSerwerze = {}) {
        return WyslijPlik(serwis.email, serwis.pin, serwis.token, serwis.haslo, sciezka, naSerwerze,
                          typ, nazwa);
    }
    // The remote name and the expected hash are separate: for media they are the same text, while
    // a data file has a readable name and is fetched without a hash.
    bool Pobierz(const QString& nazwa, const QString& hash, const QString& cel,
                 const QString& zastepczy = QString()) {
        return PobierzPlik(serwis.email, serwis.pin, serwis.token, serwis.haslo, nazwa, hash, cel,
                           zastepczy);
    }
    // Puts a file on the service as the service would hold it.
    QString Umiesc(const QByteArray& tresc, QString nazwa = QString()) {
        // Without a name the item gets the hash of its plain content, not of the encrypted bytes,
        // just as an uploaded media file does.
        if (nazwa.isEmpty())
            nazwa = Sha(tresc);
        serwis.elementy[nazwa] = {.zaszyfrowany = serwis.Zaszyfruj(tresc)};
        return nazwa;
    }

    SerwisKopiiTestowy serwis;
    QTemporaryDir folder;
};

TEST_F(KopiaOnlineTest, NazwaZdalnaPlikuDanychToKodIBase64NazwyIUwag) {
    // Name and remark are joined with "#" before encoding, also when the remark is empty: "Dom#"
    // gives RG9tIw==. The "#" after TSS is outside the Base64.
    EXPECT_EQ(NazwaZdalnaPlikuDanych("TSS", "Dom", ""), QStringLiteral("TSS#RG9tIw=="));
    // Blanks around both parts are trimmed first, so the encoded text is "Dom#stary".
    EXPECT_EQ(NazwaZdalnaPlikuDanych("TSS", " Dom ", " stary "),
              QStringLiteral("TSS#RG9tI3N0YXJ5"));
    EXPECT_EQ(NazwaZdalnaPlikuDanych("TSS", "Kopia~", ""), QStringLiteral("TSS#S29waWF+Iw=="));
    EXPECT_EQ(ZBase64("RG9tI3N0YXJ5").split(u'#'), QStringList({"Dom", "stary"}));
    // Letters outside ASCII must survive the round trip through Base64.
    EXPECT_EQ(ZBase64(DoBase64("Zażółć")), QStringLiteral("Zażółć"));
}

TEST_F(KopiaOnlineTest, NazwyZPlusemDochodzaNienaruszone) {
    // "+" and "/" of Base64 and the e-mail's "+" must not turn into blanks on the way.
    const QString nazwa = NazwaZdalnaPlikuDanych("TSS", "Kopia~", "");
    Umiesc("baza", nazwa);
    // No hash is given, since the name of a data file says nothing about its content.
    ASSERT_TRUE(Pobierz(nazwa, QString(), Sciezka("baza.xml"))) << KomunikatKopii.toStdString();
    EXPECT_EQ(CzytajBajty(Sciezka("baza.xml")), "baza");
    EXPECT_TRUE(UsunPlikDanych(serwis.email, serwis.pin, serwis.token, nazwa));
    EXPECT_EQ(KomunikatKopii, QStringLiteral("Plik został usunięty."));
    // The message alone would not prove that the right item went; the service must no longer hold
    // it under the exact name.
    EXPECT_EQ(serwis.elementy.count(nazwa), 0u);
}

TEST_F(KopiaOnlineTest, OdpowiedziUslugiWedlugTablicy) {
    // One row per kind of answer. An empty function leaves the service's normal answer alone. The
    // broken connection expects status "Ok" together with a false result, so the status by itself
    // does not tell success from failure.
    struct {
        const char* opis;
        std::function<void(OdpowiedzSerweraTestowego&)> awaria;
        QString email;
        bool wynik;
        QString status;
        QString komunikat;
    } przypadki[] = {
        {"zgoda", nullptr, serwis.email, true, "OK", "Wysłano wiadomość."},
        {"odmowa usługi", nullptr, "obcy@example.com", false, "ERROR", "Nieznany adres e-mail."},
        {"400 z komunikatem",
         [](OdpowiedzSerweraTestowego& o) {
             // With a 400 the service's own words are shown, unlike a 500, whose body is not used
             // for the message.
             o.status = 400;
             o.tresc = R"({"status":"ERROR","msg":"Zły adres."})";
         },
         serwis.email, false, "ERROR", "Zły adres."},
        {"500 z JSON", [](OdpowiedzSerweraTestowego& o) { o.status = 500; }, serwis.email, false,
         "ERROR", "Wewnętrzny błąd serwera!"},
        {"500 bez JSON",
         [](OdpowiedzSerweraTestowego& o) {
             // The body is not JSON here, yet the message equals that of a 500 with a JSON body:
             // the status code decides before the body does.
             o.status = 500;
             o.tresc = "<html>";
         },
         serwis.email, false, "ERROR", "Wewnętrzny błąd serwera!"},
        {"200 ERROR",
         [](OdpowiedzSerweraTestowego& o) { o.tresc = R"({"status":"ERROR","msg":"Nie."})"; },
         serwis.email, false, "ERROR", "Nie."},
        // Not the service's answer: said so, never an empty reason.
        {"zły JSON", [](OdpowiedzSerweraTestowego& o) { o.tresc = "{\"status\":"; }, serwis.email,
         false, "ERROR",
         "Nie można odczytać odpowiedzi serwisu kopii online [127.0.0.1]: to nie jest odpowiedź "
         "tego serwisu."},
        {"strona HTML zamiast JSON",
         [](OdpowiedzSerweraTestowego& o) {
             // An answer such as a login page of a network arrives with code 200, so only its
             // content reveals that it is not the service's.
             o.naglowki = {{"Content-Type", "text/html"}};
             o.tresc = "<html><body>Zaloguj się do sieci</body></html>";
         },
         serwis.email, false, "ERROR",
         "Nie można odczytać odpowiedzi serwisu kopii online [127.0.0.1]: to nie jest odpowiedź "
         "tego serwisu."},
        {"JSON z parametrem typu",
         [](OdpowiedzSerweraTestowego& o) {
             // Only the header changes and the body stays the normal one, so the parameter after
             // the media type must not spoil the recognition of JSON.
             o.naglowki = {{"Content-Type", "application/json; charset=utf-8"}};
         },
         serwis.email, true, "OK", "Wysłano wiadomość."},
        {"zerwane połączenie", [](OdpowiedzSerweraTestowego& o) { o.zamknijBezOdpowiedzi = true; },
         serwis.email, false, "Ok", "Błąd połączenia z serwerem!"},
        // Only a 5xx is the server's own failure: a missing address or a refusal is named so.
        {"404",
         [](OdpowiedzSerweraTestowego& o) {
             // The message for 404 quotes the whole address, which points at a wrong setting,
             // while the one for 403 names just the host.
             o.status = 404;
             o.tresc = "Not Found";
         },
         serwis.email, false, "ERROR",
         "Serwer nie zna adresu usługi kopii online " + serwis.Adres() +
             "/index.php: nie znaleziono (kod HTTP 404)."},
        {"403", [](OdpowiedzSerweraTestowego& o) { o.status = 403; }, serwis.email, false, "ERROR",
         "Serwer kopii online [127.0.0.1] odrzucił zapytanie (kod HTTP 403)."},
        // A failure without words is told as such, never as an empty message.
        {"pusty JSON", [](OdpowiedzSerweraTestowego& o) { o.tresc = "{}"; }, serwis.email, false,
         "",
         "Odpowiedź serwisu kopii online [127.0.0.1] nie zawiera ani wyniku („status”), ani "
         "komunikatu („msg”)."},
        {"ERROR bez komunikatu",
         [](OdpowiedzSerweraTestowego& o) { o.tresc = R"({"status":"ERROR","msg":""})"; },
         serwis.email, false, "ERROR",
         "Serwis kopii online [127.0.0.1] zgłosił niepowodzenie (status „ERROR”) bez komunikatu."},
        {"400 bez komunikatu",
         [](OdpowiedzSerweraTestowego& o) {
             o.status = 400;
             o.tresc = R"({"status":"ERROR"})";
         },
         serwis.email, false, "ERROR",
         "Serwis kopii online [127.0.0.1] zgłosił niepowodzenie (status „ERROR”) bez komunikatu."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        serwis.awarie.clear();
        // An empty std::function is not registered, because calling one throws. The clearing above
        // makes sure the previous row's fault is not still in force.
        if (p.awaria)
            serwis.awarie["register_request"] = p.awaria;
        EXPECT_EQ(ZalozKonto(p.email), p.wynik);
        EXPECT_EQ(StatusKopii, p.status);
        EXPECT_EQ(KomunikatKopii, p.komunikat);
    }
    // The last row's fault is still registered, but under "register_request", so this other action
    // gets a normal answer.
    EXPECT_TRUE(WyslijTokenIPin(serwis.email));
    EXPECT_EQ(serwis.akcje.last(), QStringLiteral("send_token_pin"));
}

TEST_F(KopiaOnlineTest, CiszaKonczySieNaLimicieCzasu) {
    // The limit of 300 ms is far below the 5000 ms of silence, so the call ends on the limit and
    // not because an answer came.
    klientHttp().UstawLimitCzasu(300);
    serwis.awarie["account_info"] = [](OdpowiedzSerweraTestowego& o) {
        o.opoznienieMs = 5000;
    };
    ListaPlikowSerwera lista;
    EXPECT_FALSE(InfoKonta(serwis.email, serwis.pin, serwis.token, lista));
    EXPECT_EQ(KomunikatKopii, QStringLiteral("Błąd połączenia z serwerem!"));
}

TEST_F(KopiaOnlineTest, InfoKontaCzytaKontoIListeElementow) {
    ListaPlikowSerwera lista;
    // A leftover entry shows that the call empties the list it is given instead of adding to it.
    lista["stary"] = {};
    ASSERT_TRUE(InfoKonta(serwis.email, serwis.pin, serwis.token, lista));
    EXPECT_TRUE(lista.empty());
    EXPECT_EQ(KontoKopii.account_filelimit, QStringLiteral("1000")); // a number in the reply
    EXPECT_EQ(KontoKopii.account_maxsize, QStringLiteral("500"));
    EXPECT_EQ(KontoKopii.count, QStringLiteral("0"));

    // The function receives the finished reply and may edit it, so only the items are replaced and
    // the rest of the account stays valid.
    serwis.awarie["account_info"] = [](OdpowiedzSerweraTestowego& o) {
        QJsonObject json = QJsonDocument::fromJson(o.tresc).object();
        QJsonObject konto = json["account"].toObject();
        // Sizes come as a number, as digits in text and as a word. One name looks like a path and
        // another appears twice with different sizes, to show which one is kept.
        konto["items"] = QJsonArray{
            QJsonObject{{"name", "b"}, {"size", 2048}, {"modifytime", "t1"}},
            QJsonObject{{"name", "../x"}, {"size", "duży"}, {"modifytime", "t2"}},
            QJsonObject{{"name", "b"}, {"size", "7"}, {"modifytime", "t3"}},
            QJsonObject{{"name", "TSS#RG9tIw==.files"}, {"size", "12.5"}, {"modifytime", "t4"}}};
        json["account"] = konto;
        o.tresc = QJsonDocument(json).toJson();
    };
    ASSERT_TRUE(InfoKonta(serwis.email, serwis.pin, serwis.token, lista));
    // Four items but only three names, since "b" occurs twice.
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista["b"].size, 2048);
    EXPECT_EQ(lista["b"].modifytime, QStringLiteral("t1")); // the first of a name stays
    EXPECT_EQ(lista["../x"].size, 0);                       // no number
    EXPECT_EQ(lista["TSS#RG9tIw==.files"].size, 12.5);
    // These items carry no "filehash", so the hash stays empty and is not made up from the name.
    EXPECT_TRUE(lista["b"].hash.isEmpty());

    // The refusal carries account data as well. It must not be taken over: the count ends up
    // empty, neither "5" nor the value of the previous call.
    serwis.awarie["account_info"] = [](OdpowiedzSerweraTestowego& o) {
        o.tresc = R"({"status":"ERROR","msg":"Konto zablokowane.","account":{"count":"5"}})";
    };
    EXPECT_FALSE(InfoKonta(serwis.email, serwis.pin, serwis.token, lista));
    EXPECT_EQ(KomunikatKopii, QStringLiteral("Konto zablokowane."));
    EXPECT_TRUE(KontoKopii.count.isEmpty());

    // An account list answered "{}" says what happened.
    serwis.awarie["account_info"] = [](OdpowiedzSerweraTestowego& o) {
        o.tresc = "{}";
    };
    EXPECT_FALSE(InfoKonta(serwis.email, serwis.pin, serwis.token, lista));
    EXPECT_EQ(KomunikatKopii, QStringLiteral("Odpowiedź serwisu kopii online [127.0.0.1] nie "
                                             "zawiera ani wyniku („status”), ani komunikatu "
                                             "(„msg”)."));

    // With the faults removed the service itself judges the login, and the token is wrong.
    serwis.awarie.clear();
    EXPECT_FALSE(InfoKonta(serwis.email, serwis.pin, QStringLiteral("zly"), lista));
    EXPECT_EQ(KomunikatKopii, QStringLiteral("Niepoprawne dane logowania!"));
}

// Sizes are read as QString::toDouble reads them, whatever form the service sends; items come
// in any order and the first of a name stays.
TEST_F(KopiaOnlineTest, InfoKontaCzytaRozmiaryJakToDoubleIPierwszyZNazw) {
    const QStringList rozmiary{"0",   "2048", "007",   "12.5",   "1e3",    " 42", "42 ",
                               "",    "-5",   "+5",    "0x10",   "1,5",    "duży", "١٢",
                               "999999999999999",      "1234567890123456789", "9007199254740993"};
    serwis.awarie["account_info"] = [&](OdpowiedzSerweraTestowego& o) {
        QJsonObject json = QJsonDocument::fromJson(o.tresc).object();
        QJsonObject konto = json["account"].toObject();
        QJsonArray elementy;
        // Backwards, with a second item of every name after the first.
        for (qsizetype i = rozmiary.size() - 1; i >= 0; --i)
            elementy.append(QJsonObject{{"name", QStringLiteral("n%1").arg(i, 2, 10, QChar(u'0'))},
                                        {"size", rozmiary[i]},
                                        {"modifytime", "pierwszy"}});
        // The duplicates have size 1 and the mark "drugi", so an entry overwritten by its second
        // occurrence would show in both fields.
        for (qsizetype i = 0; i < rozmiary.size(); ++i)
            elementy.append(QJsonObject{{"name", QStringLiteral("n%1").arg(i, 2, 10, QChar(u'0'))},
                                        {"size", "1"},
                                        {"modifytime", "drugi"}});
        konto["items"] = elementy;
        json["account"] = konto;
        o.tresc = QJsonDocument(json).toJson();
    };
    ListaPlikowSerwera lista;
    ASSERT_TRUE(InfoKonta(serwis.email, serwis.pin, serwis.token, lista));
    ASSERT_EQ(lista.size(), size_t(rozmiary.size()));
    int i = 0;
    // The list iterates in name order. The numbers are padded to two digits so that this equals
    // the order of the sizes: n02 comes before n10, whereas n2 would come after it.
    for (const auto& [nazwa, info] : lista) {
        EXPECT_EQ(nazwa, QStringLiteral("n%1").arg(i, 2, 10, QChar(u'0')));
        bool ok = false;
        const double oczekiwany = rozmiary[i].toDouble(&ok);
        EXPECT_EQ(info.size, ok ? oczekiwany : 0) << rozmiary[i].toStdString();
        EXPECT_EQ(info.modifytime, "pierwszy");
        ++i;
    }
}

TEST_F(KopiaOnlineTest, WyslanyPlikMultimedialnyJestNaSerwerzeIWLiscie) {
    const QByteArray tresc = "zdjęcie\r\n--granica\0koniec";
    ZapiszBajty(Sciezka("foto 1.jpg"), tresc);
    ASSERT_TRUE(Wyslij(Sciezka("foto 1.jpg"), 0)) << KomunikatKopii.toStdString();
    EXPECT_EQ(KomunikatKopii, QStringLiteral("Plik został zapisany."));
    // The key is the hash of the plain content, which is what lets a later upload recognise the
    // same file.
    ASSERT_EQ(serwis.elementy.count(Sha(tresc)), 1u);
    // Only the bare file name goes into the form, without the local folder.
    EXPECT_EQ(serwis.elementy[Sha(tresc)].nazwaPlikuCzesci, QStringLiteral("foto 1.jpg"));
    EXPECT_EQ(serwis.Odszyfruj(serwis.elementy[Sha(tresc)].zaszyfrowany), tresc);
    // The list starts with a "?" entry before the first hash.
    EXPECT_EQ(ListaPlikowKopii, QStringList({"?", Sha(tresc)}));

    // Already stored: not sent again, listed all the same.
    ListaPlikowSerwera naSerwerze;
    // An empty record is enough, because for a media file the presence of the hash as a key
    // decides.
    naSerwerze[Sha(tresc)] = {};
    serwis.akcje.clear();
    EXPECT_TRUE(Wyslij(Sciezka("foto 1.jpg"), 0, QString(), naSerwerze));
    EXPECT_EQ(KomunikatKopii, QStringLiteral("Plik już jest na serwerze!"));
    EXPECT_TRUE(serwis.akcje.isEmpty());
    // The hash is appended again although it is listed already: the list records each handled file
    // and does not remove duplicates.
    EXPECT_EQ(ListaPlikowKopii, QStringList({"?", Sha(tresc), Sha(tresc)}));
}

TEST_F(KopiaOnlineTest, PlikDanychIdzieZawszeZListaPlikow) {
    ZapiszBajty(Sciezka("a.jpg"), "a");
    ZapiszBajty(Sciezka("b.jpg"), "b");
    ZapiszBajty(Sciezka("baza.xml"), "<baza/>");
    ListaPlikowSerwera naSerwerze;
    naSerwerze[Sha("b")] = {};
    naSerwerze[Sha("<baza/>")] = {}; // a data file goes even when its content is there
    // a.jpg is really sent and b.jpg is skipped as already stored, but both must end up in the
    // list that goes with the data file.
    ASSERT_TRUE(Wyslij(Sciezka("a.jpg"), 0, QString(), naSerwerze));
    ASSERT_TRUE(Wyslij(Sciezka("b.jpg"), 0, QString(), naSerwerze));
    const QString nazwa = NazwaZdalnaPlikuDanych("TSS", "Dom", "");
    ASSERT_TRUE(Wyslij(Sciezka("baza.xml"), 1, nazwa, naSerwerze)) << KomunikatKopii.toStdString();
    EXPECT_EQ(serwis.Odszyfruj(serwis.elementy[nazwa].zaszyfrowany), "<baza/>");
    // The companion item ".files" holds the list as plain text, unlike the data file itself. Each
    // line, the last one included, ends with CR LF, and hashes keep the order of the uploads.
    EXPECT_EQ(serwis.elementy[nazwa + ".files"].zaszyfrowany,
              "?\r\n" + Sha("a").toLatin1() + "\r\n" + Sha("b").toLatin1() + "\r\n");
    // The part headers are compared as a whole, so the file name, the type and the charset of the
    // list are fixed.
    EXPECT_EQ(serwis.naglowkiCzesci["file_info"],
              "Content-Disposition: form-data; name=\"file_info\"; filename=\"file_info.txt\"\r\n"
              "Content-Type: text/plain; charset=UTF-8");
}

TEST_F(KopiaOnlineTest, NieudaneWyslanie) {
    ZapiszBajty(Sciezka("a.jpg"), "a");
    // Nothing is sent of a file that cannot be read, and it is not listed.
    EXPECT_FALSE(Wyslij(Sciezka("brak.jpg"), 0));
    EXPECT_EQ(KomunikatKopii, QStringLiteral("Nie można wczytać pliku!"));
    EXPECT_TRUE(serwis.akcje.isEmpty());
    EXPECT_EQ(ListaPlikowKopii, QStringList({"?"}));

    // A failed upload keeps its hash in the list. The file went out and no answer came: it may
    // be stored, and it was not sent twice.
    serwis.awarie["putfile"] = [](OdpowiedzSerweraTestowego& o) {
        o.zamknijBezOdpowiedzi = true;
    };
    // The connection closes only after the request has arrived, so the client cannot know whether
    // the file was stored and has to say so.
    EXPECT_FALSE(Wyslij(Sciezka("a.jpg"), 0));
    EXPECT_EQ(KomunikatKopii, QStringLiteral("Po wysłaniu pliku nie nadeszła odpowiedź serwera. "
                                             "Plik mógł zostać zapisany na serwerze; nie wysłano "
                                             "go ponownie."));
    // One request shows that the client did not quietly repeat the upload after the lost answer.
    EXPECT_EQ(serwis.akcje.count(QStringLiteral("putfile")), 1);
    EXPECT_EQ(ListaPlikowKopii, QStringList({"?", Sha("a")}));

    // Nothing went out to a service out of reach: trying again is all there is to say.
    const ZamknietyPort zamkniety;
    // The address is changed in the middle of the test and the next call must follow it. TearDown
    // removes the variable, so nothing is restored here.
    qputenv(ZmiennaAdresuUslugi(UslugaSieciowa::KopiaOnline),
            QStringLiteral("https://127.0.0.1:%1").arg(zamkniety.Port()).toUtf8());
    EXPECT_FALSE(Wyslij(Sciezka("a.jpg"), 0));
    EXPECT_EQ(KomunikatKopii, QStringLiteral("Błąd połączenia z serwerem! Spróbuj ponownie."));
}

TEST_F(KopiaOnlineTest, PobranyPlikTrafiaNaMiejsceZFolderami) {
    const QString hash = Umiesc("treść zdjęcia");
    // Neither Multimedia nor 2024 exists yet; the download has to create the folders on the way to
    // the target.
    const QString cel = Sciezka("Multimedia/2024/zdjęcie.jpg");
    ASSERT_TRUE(Pobierz(hash, hash, cel)) << KomunikatKopii.toStdString();
    EXPECT_EQ(KomunikatKopii, QStringLiteral("Plik został pobrany"));
    EXPECT_EQ(CzytajBajty(cel), "treść zdjęcia");
    EXPECT_FALSE(ZapisanoWInnymMiejscu);
}

TEST_F(KopiaOnlineTest, NieudanePobranieNieZostawiaPliku) {
    const QString hash = Umiesc("treść");
    // A copy of the intact encrypted bytes, from which the damaged answers below are built.
    const QByteArray dobry = serwis.elementy[hash].zaszyfrowany;
    const QString innyHash = Umiesc("inna treść");
    const QString kodBledu = QStringLiteral("Plik nie został pobrany: Kod błędu: 404");
    const QString uszkodzony = QStringLiteral("Plik pobrany z serwera jest uszkodzony!");
    // Each row must fail with its own message. "cudzy plik" asks for another item's name while
    // expecting the first hash: it decrypts properly with the right password, so only the hash
    // comparison exposes it.
    struct {
        const char* opis;
        std::function<void(OdpowiedzSerweraTestowego&)> awaria;
        QString nazwa;
        QString komunikat;
    } przypadki[] = {
        {"404", [](OdpowiedzSerweraTestowego& o) { o.status = 404; }, hash, kodBledu},
        {"brak pliku", nullptr, QStringLiteral("nieznany"), QStringLiteral("Plik nie istnieje!")},
        {"odmowa z parametrem typu",
         [](OdpowiedzSerweraTestowego& o) {
             // Capital letters and blanks around the media type are legal variations, and the
             // refusal must still be read as JSON.
             o.naglowki = {{"Content-Type", " Application/JSON ; charset=utf-8"}};
             o.tresc = R"({"status":"ERROR","msg":"Limit pobrań."})";
         },
         hash, QStringLiteral("Limit pobrań.")},
        {"urwana treść", [](OdpowiedzSerweraTestowego& o) { o.urwijWPolowie = true; }, hash,
         QStringLiteral("Nie można pobrać pliku z serwera!")},
        {"długość nie jest wielokrotnością 16",
         [dobry](OdpowiedzSerweraTestowego& o) { o.tresc = dobry + "abc"; }, hash, uszkodzony},
        {"cudzy plik", nullptr, innyHash, uszkodzony}, // asked for `hash` below
        {"uszkodzony blok po pierwszym",
         [dobry](OdpowiedzSerweraTestowego& o) {
             o.tresc = dobry;
             // Byte 20 lies in the second 16-byte block, so the first block still decrypts as it
             // should and the damage must be found later.
             o.tresc[20] = static_cast<char>(o.tresc[20] ^ 0x40);
         },
         hash, uszkodzony},
        {"zerwane połączenie", [](OdpowiedzSerweraTestowego& o) { o.zamknijBezOdpowiedzi = true; },
         hash, QStringLiteral("Błąd połączenia z serwerem!")},
    };
    const QString cel = Sciezka("wynik/plik.jpg");
    // Whatever claims to be JSON but is not the service's refusal says why it was not read.
    const QString nieJson = QStringLiteral("Nie można odczytać odpowiedzi serwisu kopii online "
                                           "[127.0.0.1]: to nie jest odpowiedź tego serwisu.");
    // Builds a fault that labels any body as JSON. The values are captured by copy because the
    // arguments are temporaries that are gone when the fault is finally called.
    const auto jakoJson = [](QByteArray tresc, NaglowkiHttp naglowki = {}) {
        return [tresc, naglowki](OdpowiedzSerweraTestowego& o) {
            o.naglowki = naglowki;
            o.naglowki.append(
                std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
            o.tresc = tresc;
        };
    };
    const QByteArray odmowa = R"({"status":"ERROR","msg":"Limit pobrań."})";
    // Bodies that claim to be JSON but give no usable refusal. The first 25 bytes of the refusal
    // end just after the quote that opens the message. qCompress puts a 4-byte length in front of
    // the zlib stream, and mid(4) removes it to get what HTTP calls deflate.
    const struct {
        const char* opis;
        std::function<void(OdpowiedzSerweraTestowego&)> awaria;
    } nieJsony[] = {
        {"JSON urwany", jakoJson(odmowa.left(25))},
        {"śmieci", jakoJson("\x01\xff<<nie JSON>>")},
        {"JSON zbyt głęboki", jakoJson(QByteArray(5000, '[') + QByteArray(5000, ']'))},
        {"treść skompresowana",
         jakoJson(qCompress(odmowa).mid(4), {{"Content-Encoding", "deflate"}})},
        {"obiekt bez komunikatu", jakoJson(R"({"status":"ERROR"})")},
        {"tablica", jakoJson("[1,2,3]")},
        {"odmowa większa niż odmowa bywa",
         jakoJson(R"({"status":"ERROR","msg":")" + QByteArray(2 << 20, 'x') + R"("})")},
    };
    for (const auto& p : nieJsony) {
        SCOPED_TRACE(p.opis);
        serwis.awarie["getfile"] = p.awaria;
        // A fallback folder is offered as well, so a client that saved the body there instead of
        // refusing it would not go unnoticed in the message.
        EXPECT_FALSE(Pobierz(hash, hash, cel, Sciezka("zastepczy")));
        EXPECT_EQ(StatusKopii, QStringLiteral("ERROR"));
        EXPECT_EQ(KomunikatKopii, nieJson);
        EXPECT_FALSE(QFileInfo::exists(cel));
    }
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Also removes the fault left by the last round of the loop above, which would otherwise
        // answer the rows that have none.
        serwis.awarie.clear();
        if (p.awaria)
            serwis.awarie["getfile"] = p.awaria;
        // The name differs by row but the expected hash is the same throughout.
        EXPECT_FALSE(Pobierz(p.nazwa, hash, cel, Sciezka("zastepczy")));
        EXPECT_EQ(KomunikatKopii, p.komunikat);
        EXPECT_FALSE(QFileInfo::exists(cel));
        // A failed download must not even create the fallback folder, as that folder is only for
        // content that was received whole.
        EXPECT_FALSE(QFileInfo::exists(Sciezka("zastepczy")));
        EXPECT_FALSE(ZapisanoWInnymMiejscu);
    }
}

TEST_F(KopiaOnlineTest, ZleHasloNieDotykaCelu) {
    const QString hash = Umiesc("treść");
    ZapiszBajty(Sciezka("plik.jpg"), "poprzedni");
    // The password differs only in case, and no hash is passed, so the failure has to come from
    // the decryption itself.
    EXPECT_FALSE(PobierzPlik(serwis.email, serwis.pin, serwis.token, serwis.haslo.toUpper(), hash,
                             QString(), Sciezka("plik.jpg"), QString()));
    EXPECT_EQ(KomunikatKopii, KomunikatHaslaLubUszkodzenia);
    // The target still has its old content, so it must not be opened for writing before the
    // download has been decrypted.
    EXPECT_EQ(CzytajBajty(Sciezka("plik.jpg")), "poprzedni");
}

// A change in the first block looks like a wrong password from the copy alone: both causes are
// named, until the same password has opened another copy of the account, which proves it.
TEST_F(KopiaOnlineTest, ZmianaPierwszegoBlokuNazywaPrawdziwaPrzyczyne) {
    // A password of this test alone: no other test has opened a copy with it.
    serwis.haslo = QStringLiteral("hasło tylko tego testu");
    // Items are encrypted with the password in force at that moment, so it has to be changed
    // before they are placed.
    const QString dobry = Umiesc("dobra kopia");
    // The text is 16 bytes long and repeated ten times, which leaves plenty of content after the
    // altered first block.
    const QString zmieniony = Umiesc(QByteArray("zmieniona kopia ").repeated(10));
    const QByteArray calosc = serwis.elementy[zmieniony].zaszyfrowany;
    const QString wlasciwaPrzyczyna = QStringLiteral(
        "Plik pobrany z serwera jest uszkodzony! Jego początek nie daje się odszyfrować, choć to "
        "hasło otworzyło inną kopię tego konta.");
    // Damages one byte of the first block at a time and returns the message if all five attempts
    // fail with the same one. Any difference gives a text that matches no expectation.
    const auto pobierzZmieniony = [&](const QString& haslo) {
        bool wszystkie = true;
        for (const int bajt : {0, 3, 9, 10, 15}) {
            // The whole copy is put back first, so exactly one bit is wrong in each round.
            serwis.elementy[zmieniony].zaszyfrowany = calosc;
            serwis.elementy[zmieniony].zaszyfrowany[bajt] ^= 0x10;
            const QString przed = KomunikatKopii;
            // The download stands first and the running result last. The other way round, one
            // failed round would skip the remaining calls. Byte 0 has no earlier message of this
            // series to compare with.
            wszystkie = !PobierzPlik(serwis.email, serwis.pin, serwis.token, haslo, zmieniony,
                                     zmieniony, Sciezka("z.jpg"), QString()) &&
                        (bajt == 0 || KomunikatKopii == przed) && wszystkie;
        }
        EXPECT_FALSE(QFileInfo::exists(Sciezka("z.jpg")));
        return wszystkie ? KomunikatKopii : QStringLiteral("różne komunikaty");
    };
    // Nothing has been opened with this password yet, so the message must leave both causes open.
    EXPECT_EQ(pobierzZmieniony(serwis.haslo), KomunikatHaslaLubUszkodzenia);
    EXPECT_TRUE(KomunikatHaslaLubUszkodzenia.contains(QStringLiteral("hasło")));
    EXPECT_TRUE(KomunikatHaslaLubUszkodzenia.contains(QStringLiteral("uszkodzona")));

    // This success is the turning point: from here on the password is known to be right for this
    // account.
    ASSERT_TRUE(Pobierz(dobry, dobry, Sciezka("d.jpg"))) << KomunikatKopii.toStdString();
    EXPECT_EQ(pobierzZmieniony(serwis.haslo), wlasciwaPrzyczyna);
    // Another password has opened nothing, and another account's copy proves nothing here.
    EXPECT_EQ(pobierzZmieniony(serwis.haslo + u'!'), KomunikatHaslaLubUszkodzenia);
    // The item and the password stay the same and only the account changes, so what was learnt
    // must be bound to the e-mail as well as the password.
    serwis.email = QStringLiteral("ktos+inny@example.com");
    EXPECT_EQ(pobierzZmieniony(serwis.haslo), KomunikatHaslaLubUszkodzenia);
}

TEST_F(KopiaOnlineTest, NazwyZeSciezkamiNieDotykajaInnychPlikow) {
    Umiesc("x", QStringLiteral("../x"));
    Umiesc("a", QStringLiteral("TSS#../../a"));
    // The remote name only selects the item; where the file lands is decided by the target path
    // alone.
    ASSERT_TRUE(Pobierz(QStringLiteral("TSS#../../a"), QString(), Sciezka("kopia/baza.xml")));
    ASSERT_TRUE(Pobierz(QStringLiteral("../x"), QString(), Sciezka("kopia/x")));
    // Files written by following ".." in a remote name would appear here beside the folder
    // "kopia", or be missing from it in the check below.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList({"kopia"}));
    EXPECT_EQ(QDir(Sciezka("kopia")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList({"baza.xml", "x"}));
}

TEST_F(KopiaOnlineTest, ZapisWFolderzeZastepczym) {
    const QByteArray tresc = "zdjęcie";
    const QString hash = Umiesc(tresc);
    // An ordinary file stands where the target needs a folder, so the target cannot be created
    // whatever rights the test runs with.
    ZapiszBajty(Sciezka("plik"), "zwykły plik, nie folder");
    const QString nieDoZapisu = Sciezka("plik/podfolder/nazwa.jpg");
    const QString zastepczy = Sciezka("Multimedia");
    QDir().mkpath(zastepczy);
    // In the fallback folder the file keeps the last part of the target path, and the subfolders
    // are dropped.
    const QString kandydat = zastepczy + "/nazwa.jpg";

    // No fallback: the failure names the target.
    EXPECT_FALSE(Pobierz(hash, hash, nieDoZapisu));
    EXPECT_EQ(KomunikatKopii,
              QStringLiteral("Plik został pobrany ale nie można było go zapisać jako: ") +
                  nieDoZapisu);

    // Rows for choosing a name in the fallback folder. A file with the same content is used as it
    // is; one with other content moves the search to _1, then _2. With "inna" in nazwa.jpg and the
    // right content in nazwa_1.jpg, the result is nazwa_1.jpg and no new number is taken.
    struct {
        const char* opis;
        QString cel;
        QMap<QString, QByteArray> sa; // files in the fallback folder before
        QString oczekiwany;
    } przypadki[] = {
        {"wolna nazwa", nieDoZapisu, {}, kandydat},
        {"ścieżka Windows", QStringLiteral("C:\\Dane\\Multimedia\\nazwa.jpg"), {}, kandydat},
        {"ta sama treść", nieDoZapisu, {{"nazwa.jpg", tresc}}, kandydat},
        {"inna treść", nieDoZapisu, {{"nazwa.jpg", "inna"}}, zastepczy + "/nazwa_1.jpg"},
        {"_1 też inna",
         nieDoZapisu,
         {{"nazwa.jpg", "inna"}, {"nazwa_1.jpg", "inna"}},
         zastepczy + "/nazwa_2.jpg"},
        {"_1 z tą treścią",
         nieDoZapisu,
         {{"nazwa.jpg", "inna"}, {"nazwa_1.jpg", tresc}},
         zastepczy + "/nazwa_1.jpg"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The folder is emptied before each row, because files from the previous one would change
        // which names are free.
        QDir(zastepczy).removeRecursively();
        QDir().mkpath(zastepczy);
        for (auto it = p.sa.begin(); it != p.sa.end(); ++it)
            ZapiszBajty(zastepczy + "/" + it.key(), it.value());
        ASSERT_TRUE(Pobierz(hash, hash, p.cel, zastepczy)) << KomunikatKopii.toStdString();
        EXPECT_TRUE(ZapisanoWInnymMiejscu);
        // The caller learns the real place from this global, since it differs from the target that
        // was asked for.
        EXPECT_EQ(ZapisanyJako, p.oczekiwany);
        EXPECT_EQ(KomunikatKopii,
                  QStringLiteral("Plik został pobrany do folderu na pliki multimedialne jako: ") +
                      p.oczekiwany);
        EXPECT_EQ(CzytajBajty(p.oczekiwany), tresc);
        // Files that were there before must keep their content: a collision leads to another name
        // and not to overwriting.
        for (auto it = p.sa.begin(); it != p.sa.end(); ++it)
            EXPECT_EQ(CzytajBajty(zastepczy + "/" + it.key()), it.value());
    }
}

TEST_F(KopiaOnlineTest, TysiacKolizjiToNiepowodzenie) {
    const QString hash = Umiesc("zdjęcie");
    const QString zastepczy = Sciezka("Multimedia");
    ZapiszBajty(zastepczy + "/a.jpg", "inna");
    // With a.jpg itself this makes 1001 occupied names, all with other content, so the search has
    // to give up instead of going on without end.
    for (int n = 1; n <= 1000; ++n)
        ZapiszBajty(zastepczy + QStringLiteral("/a_%1.jpg").arg(n), "inna");
    // A path with a drive letter is not used as a target here, and its last part, a.jpg, is looked
    // for in the fallback folder.
    EXPECT_FALSE(Pobierz(hash, hash, QStringLiteral("D:\\a.jpg"), zastepczy));
    EXPECT_EQ(KomunikatKopii, QStringLiteral("Plik nie został pobrany. Zbyt wiele różnych plików o "
                                             "takiej samej nazwie w folderze: ") +
                                  zastepczy);
}

TEST_F(KopiaOnlineTest, UnikalnaNazwaWstawiaNumerPrzedRozszerzeniem) {
    ZapiszBajty(Sciezka("x.d/plik"), "1");
    ZapiszBajty(Sciezka("a.tar.gz"), "1");
    // The dot belongs to the folder, not to the file, so the number goes to the end: plik_1.
    EXPECT_EQ(UnikalnaNazwaPliku(Sciezka("x.d/plik"), QString()), Sciezka("x.d/plik_1"));
    // Only the part after the last dot counts as the extension.
    EXPECT_EQ(UnikalnaNazwaPliku(Sciezka("a.tar.gz"), QString()), Sciezka("a.tar_1.gz"));
}

TEST_F(KopiaOnlineTest, UsuwaNieuzywanePliki) {
    ZapiszBajty(Sciezka("a.jpg"), "a");
    ZapiszBajty(Sciezka("baza.xml"), "<baza/>");
    ASSERT_TRUE(Wyslij(Sciezka("a.jpg"), 0));
    // Sending the data file also sends the list that names the hash of "a"; that is what marks the
    // picture as used.
    ASSERT_TRUE(Wyslij(Sciezka("baza.xml"), 1, NazwaZdalnaPlikuDanych("TSS", "Dom", "")));
    // Placed directly on the service, so no list mentions it and the clean-up has to remove it.
    Umiesc("osierocony");
    ASSERT_TRUE(UsunNieuzywanePlikiZSerwera(serwis.email, serwis.pin, serwis.token));
    EXPECT_EQ(serwis.elementy.count(Sha("osierocony")), 0u);
    EXPECT_EQ(serwis.elementy.count(Sha("a")), 1u);

    // Whatever the HTTP status, the reply's own status decides.
    serwis.awarie["delete_unused_files"] = [](OdpowiedzSerweraTestowego& o) {
        // Only the HTTP code changes and the body still reports success. This call goes by the
        // body, whereas creating an account fails on a 500.
        o.status = 500;
    };
    EXPECT_TRUE(UsunNieuzywanePlikiZSerwera(serwis.email, serwis.pin, serwis.token));
    EXPECT_FALSE(UsunNieuzywanePlikiZSerwera(serwis.email, serwis.pin, QStringLiteral("zly")));
}

// Runs without the fixture, because it needs services with unsuitable certificates, and therefore
// sets and clears the address by itself.
TEST(KopiaOnlineTlsTest, SerwerBezZaufanegoCertyfikatuNieJestObslugiwany) {
    ZaufajTestowemuCA();
    for (const TrybTls tryb : {TrybTls::Niezaufany, TrybTls::InnyHost}) {
        SerwisKopiiTestowy obcy(tryb);
        qputenv(ZmiennaAdresuUslugi(UslugaSieciowa::KopiaOnline), obcy.Adres().toUtf8());
        EXPECT_FALSE(ZalozKonto(obcy.email));
        EXPECT_EQ(KomunikatKopii, QStringLiteral("Błąd połączenia z serwerem!"));
        // The refusal must come before the request: no action reached the service, so the e-mail
        // address was not handed over.
        EXPECT_TRUE(obcy.akcje.isEmpty());
        qunsetenv(ZmiennaAdresuUslugi(UslugaSieciowa::KopiaOnline));
    }
}

} // namespace

// Hostile answers to the two calls that carry the most (the account list and a download), each
// through the real client: every one ends well within a generous bound with its reason, and the
// file at the target and the temporary folder are as they were.
TEST_F(KopiaOnlineTest, WrogieOdpowiedziKonczaSieWCzasieIBezSladu) {
    // Temporary files are directed to an empty folder of the test's own, where anything left
    // behind can be seen.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QByteArray staryTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toUtf8());
    // Each case sets the limits: only the deadline under test is short, against a server whose
    // silence or trickle outlasts it many times; every other case ends for its own reason (a
    // ceiling, a bad body) long before a bound that catches a hang.

    const QString hash = Umiesc(QByteArray("treść pliku ").repeated(400));
    const QByteArray dobry = serwis.elementy[hash].zaszyfrowany;
    const QString cel = Sciezka("cel.jpg");
    ZapiszBajty(cel, "stara treść");
    // The target of the redirects has a trusted certificate and a valid answer, so a client that
    // followed them would succeed and be noticed.
    SerwerHttpTestowy obcy(TrybTls::Zaufany);
    obcy.UstawOdpowiedz("/index.php", {.tresc = R"({"status":"OK","msg":""})"});

    const QString nieczytelna =
        QStringLiteral("Nie można odczytać odpowiedzi serwisu kopii online [127.0.0.1]: ");
    const QString czas = QStringLiteral("Przekroczono czas oczekiwania na odpowiedź serwera.");
    const QString listaZaDuza = QStringLiteral(
        "Odpowiedź serwera jest większa niż dopuszczalne 48 MB; pobieranie przerwano.");
    // The ceiling of a download comes from the size passed to the call plus 64 bytes, not from a
    // fixed number as for the list.
    const QString plikZaDuzy =
        QStringLiteral("Odpowiedź serwera jest większa niż dopuszczalne %1; pobieranie przerwano.")
            .arg(OpisRozmiaru(dobry.size() + 64));
    const QString uszkodzony = QStringLiteral("Plik pobrany z serwera jest uszkodzony!");
    // Flips the lowest bit of one byte. With 16-byte blocks, index 16 is the first byte of the
    // second block, and size-17 is the last byte of the one before the final block.
    const auto zmien = [dobry](qsizetype i) {
        return [dobry, i](OdpowiedzSerweraTestowego& o) {
            o.tresc = dobry;
            o.tresc[i] = static_cast<char>(o.tresc[i] ^ 0x01);
        };
    };
    const auto przekieruj = [&obcy](OdpowiedzSerweraTestowego& o) {
        // A 307 asks the client to repeat the same request with its body, so following it would
        // pass the login data to the other server.
        o.status = 307;
        o.naglowki = {{"Location", obcy.Adres("/index.php").toUtf8()}};
    };
    // A byte a second: minutes for the shortest body, against a deadline of seconds.
    const auto powoli = [](OdpowiedzSerweraTestowego& o) {
        // At least 60 pieces a second apart take about a minute, against the 15-second deadline of
        // the rows that use this. The data keeps flowing, so a limit on silence would not end it.
        o.liczbaKawalkow = std::max<int>(60, int(o.tresc.size()));
        o.odstepKawalkowMs = 1000;
    };
    struct Przypadek {
        const char* opis;
        const char* akcja;
        std::function<void(OdpowiedzSerweraTestowego&)> awaria;
        QString komunikat; // empty: any, but not empty
        // Only the slow answers are meant to meet the deadline, which must still leave a busy
        // machine its TLS handshake; every other one must end for its own reason, however slowly
        // 48 MB go through TLS, so its deadline is far.
        int calkowityMs = kCzasNaZawieszenie;
        int ciszaMs = kCzasNaZawieszenie;
    };
    // The last two numbers of a row are the total deadline and the limit on silence; rows without
    // them keep the distant defaults. The slow rows shorten the first and the silent row the
    // second, so each shows which limit stopped it.
    const Przypadek przypadki[] = {
        {"lista powoli", "account_info", powoli, nieczytelna + czas, 15000},
        {"lista cisza", "account_info", [](auto& o) { o.opoznienieMs = 60000; },
         QStringLiteral("Błąd połączenia z serwerem!"), kCzasNaZawieszenie, 2000},
        {"lista ogromna", "account_info", [](auto& o) { o.generowanaDlugosc = qint64(2) << 30; },
         nieczytelna + listaZaDuza},
        {"lista bez końca", "account_info", [](auto& o) { o.bezKonca = true; },
         nieczytelna + listaZaDuza},
        {"lista urwana", "account_info", [](auto& o) { o.tresc.chop(o.tresc.size() / 2); },
         nieczytelna + QStringLiteral("to nie jest odpowiedź tego serwisu.")},
        {"lista przekierowana", "account_info", przekieruj, QString()},
        // The server answered, with headers past their bound: the answer is refused for that.
        {"lista z nagłówkami bez końca", "account_info",
         [](auto& o) { o.surowyPoczatek = "HTTP/1.1 200 OK\r\nX-Bez-Konca: "; },
         QStringLiteral(
             "Odpowiedź serwera odrzucono: jej nagłówki są dłuższe niż dopuszczalne 64 KB.")},
        {"plik powoli", "getfile", powoli, nieczytelna + czas, 15000},
        {"plik ogromny", "getfile", [](auto& o) { o.generowanaDlugosc = qint64(2) << 30; },
         nieczytelna + plikZaDuzy},
        {"plik bez końca", "getfile", [](auto& o) { o.bezKonca = true; }, nieczytelna + plikZaDuzy},
        {"strona portalu zamiast pliku", "getfile",
         [](auto& o) {
             o.naglowki = {{"Content-Type", "text/html; charset=utf-8"}};
             o.tresc = "<html><body>Zaloguj się do sieci hotelu</body></html>";
         },
         nieczytelna + QStringLiteral("zamiast zaszyfrowanego pliku przyszła inna treść (na "
                                      "przykład strona logowania do sieci).")},
        {"plik zmieniony w drugim bloku", "getfile", zmien(16), uszkodzony},
        {"plik zmieniony w środku", "getfile", zmien(dobry.size() / 2), uszkodzony},
        {"plik zmieniony w przedostatnim bloku", "getfile", zmien(dobry.size() - 17), uszkodzony},
        {"plik przekierowany", "getfile", przekieruj, QString()},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // These defaults belong to the class and not to one object, so they outlast this loop and
        // have to be put back at the end.
        KlientHttp::UstawDomyslneLimity(
            {.calkowityMs = p.calkowityMs, .najmniejszaPredkosc = 64 * 1024});
        klientHttp().UstawLimitCzasu(p.ciszaMs);
        serwis.awarie.clear();
        serwis.awarie[p.akcja] = p.awaria;
        QElapsedTimer zegar;
        zegar.start();
        bool wynik = false;
        if (QByteArray(p.akcja) == "account_info") {
            ListaPlikowSerwera lista;
            wynik = InfoKonta(serwis.email, serwis.pin, serwis.token, lista);
        } else {
            // The true size is passed as the last argument; the ceiling expected in plikZaDuzy is
            // counted from it.
            wynik = PobierzPlik(serwis.email, serwis.pin, serwis.token, serwis.haslo, hash, hash,
                                cel, QString(), double(dobry.size()));
        }
        // One and a half times the distant deadline, that is 180 seconds: a bound against hanging,
        // not a measure of speed.
        EXPECT_LT(zegar.elapsed(), 3 * kCzasNaZawieszenie / 2);
        EXPECT_FALSE(wynik);
        // For redirects the wording is left open, but a failure still needs some message.
        if (p.komunikat.isEmpty())
            EXPECT_FALSE(KomunikatKopii.isEmpty());
        else
            EXPECT_EQ(KomunikatKopii, p.komunikat) << KomunikatKopii.toStdString();
        EXPECT_EQ(CzytajBajty(cel), "stara treść");
        // Hidden entries are included so that a temporary file with a leading dot is found too.
        EXPECT_EQ(
            QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
        EXPECT_TRUE(obcy.Zadania().isEmpty()); // the PIN and the token went nowhere else
    }
    KlientHttp::UstawDomyslneLimity({});
    // A variable that was not set reads as null, which differs from one set to an empty text, so
    // each case is restored as it was.
    if (staryTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", staryTmp);
}

TEST_F(KopiaOnlineTest, ListaPiecdziesieciuTysiecyElementowSieMiesci) {
    // Written as text before the call: a JSON object of this size costs the test's server too
    // long to build, and the server answers on the client's own clock.
    QByteArray elementy;
    // Hashing the counter gives a different 64-character name for each item, so none is dropped as
    // a duplicate. The comma goes in front of all but the first to keep the JSON valid.
    for (int i = 0; i < 50000; ++i) {
        const QByteArray nazwa = Sha(QByteArray::number(i)).toLatin1();
        elementy += (i ? ",{\"name\":\"" : "{\"name\":\"") + nazwa +
                    "\",\"size\":\"1234567\",\"modifytime\":\"2024-05-01 12:00:00\","
                    "\"filehash\":\"" +
                    nazwa + "\"}";
    }
    const QByteArray tresc =
        R"({"status":"OK","msg":"","account":{"count":50000,"items":[)" + elementy + "]}}";
    // The text is captured by reference to avoid another copy of it; it lives until the end of the
    // test, longer than the call that uses it.
    serwis.awarie["account_info"] = [&tresc](OdpowiedzSerweraTestowego& o) {
        o.tresc = tresc;
    };
    // 12 MB through TLS under the sanitizers on a busy machine: only a hang is to be caught.
    KlientHttp::UstawDomyslneLimity({.calkowityMs = 5 * kCzasNaZawieszenie});
    ListaPlikowSerwera lista;
    // EXPECT and not ASSERT: after a failure the test goes on to the next line, which resets the
    // limits shared by the process.
    EXPECT_TRUE(InfoKonta(serwis.email, serwis.pin, serwis.token, lista))
        << KomunikatKopii.toStdString();
    KlientHttp::UstawDomyslneLimity({});
    EXPECT_EQ(lista.size(), 50000u);
    // Name and "filehash" were written with the same value, so their equality shows that the hash
    // field was read from the reply.
    EXPECT_EQ(lista.begin()->second.hash, lista.begin()->first);
}
