#include "platform/KlientHttp.h"

#include "fakes/CertyfikatyTestowe.h"
#include "fakes/FormularzeHttp.h"
#include "fakes/KlientHttpTestowy.h"
#include "fakes/LimitRozmiaruPliku.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/SerwerHttpTestowy.h"
#include "fakes/ZamknietyPort.h"
#include "platform/Klepsydra.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kPrzekroczonoCzas =
    QStringLiteral("Przekroczono czas oczekiwania na odpowiedź serwera.");

// Bytes that break anything treating a body as text or as a multipart boundary.
QByteArray DaneBinarne(int rozmiar) {
    QByteArray b;
    b.reserve(rozmiar);
    for (int i = 0; i < rozmiar; ++i)
        b.append(static_cast<char>((i * 7 + i / 256) % 256));
    b.replace(0, 8, QByteArray("\r\n--\0\r\n\xFF", 8));
    return b;
}

QStringList Pliki(const QTemporaryDir& folder) {
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

class KlientHttpTest : public ::testing::Test {
protected:
    SerwerHttpTestowy serwer;
    KlientHttpQt klient;
    QTemporaryDir folder;

    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
};

} // namespace

TEST_F(KlientHttpTest, GetIntoMemory) {
    const QByteArray dane = DaneBinarne(5000);
    serwer.UstawOdpowiedz("/katalog/moneta.jpg", {.status = 200, .tresc = dane});

    const OdpowiedzHttp w = klient.Pobierz(serwer.Adres(QStringLiteral("/katalog/moneta.jpg?x=1")));

    EXPECT_TRUE(w.ok) << w.blad.toStdString();
    EXPECT_EQ(w.status, 200);
    EXPECT_EQ(w.tresc, dane);
    EXPECT_TRUE(w.blad.isEmpty());
    ASSERT_EQ(serwer.Zadania().size(), 1);
    EXPECT_EQ(serwer.Zadania()[0].metoda, "GET");
    EXPECT_EQ(serwer.Zadania()[0].sciezka, "/katalog/moneta.jpg?x=1");
    EXPECT_EQ(serwer.Zadania()[0].Naglowek("User-Agent"), "Tessaro");
}

TEST_F(KlientHttpTest, FailedCallsSayWhyInPolish) {
    serwer.UstawOdpowiedz("/wolno", {.tresc = "za późno", .opoznienieMs = 10000});
    serwer.UstawOdpowiedz("/blad", {.status = 500, .tresc = "awaria"});

    const OdpowiedzHttp brak = klient.Pobierz(serwer.Adres(QStringLiteral("/nie-ma")));
    EXPECT_FALSE(brak.ok);
    EXPECT_EQ(brak.status, 404);
    EXPECT_EQ(brak.blad, QStringLiteral("Serwer odpowiedział kodem 404."));

    const OdpowiedzHttp awaria = klient.Pobierz(serwer.Adres(QStringLiteral("/blad")));
    EXPECT_FALSE(awaria.ok);
    EXPECT_EQ(awaria.status, 500);
    EXPECT_EQ(awaria.blad, QStringLiteral("Serwer odpowiedział kodem 500."));

    // The silence under test is the server's: only this call waits briefly.
    klient.UstawLimitCzasu(200);
    const OdpowiedzHttp wolno = klient.Pobierz(serwer.Adres(QStringLiteral("/wolno")));
    klient.UstawLimitCzasu(0);
    EXPECT_FALSE(wolno.ok);
    EXPECT_EQ(wolno.blad, kPrzekroczonoCzas);

    const ZamknietyPort zamkniety;
    const OdpowiedzHttp odmowa =
        klient.Pobierz(QStringLiteral("http://127.0.0.1:%1/").arg(zamkniety.Port()));
    EXPECT_FALSE(odmowa.ok);
    EXPECT_EQ(odmowa.status, 0);
    EXPECT_TRUE(odmowa.blad.startsWith(QStringLiteral("Błąd połączenia z serwerem: ")))
        << odmowa.blad.toStdString();
    // Nothing went out: no server can have acted on it.
    EXPECT_FALSE(odmowa.zapytanieWyslane);

    serwer.UstawOdpowiedz("/zerwane", {.zamknijBezOdpowiedzi = true});
    const OdpowiedzHttp zerwane = klient.Pobierz(serwer.Adres(QStringLiteral("/zerwane")));
    EXPECT_FALSE(zerwane.ok);
    EXPECT_TRUE(zerwane.blad.startsWith(QStringLiteral("Błąd połączenia z serwerem: ")))
        << zerwane.blad.toStdString();
}

TEST_F(KlientHttpTest, OnlyWebAddressesAreCalled) {
    ZapiszBajty(folder.filePath(QStringLiteral("tajne.txt")), "tajne");
    const QString adresy[] = {
        QStringLiteral("file://") + folder.filePath(QStringLiteral("tajne.txt")),
        folder.filePath(QStringLiteral("tajne.txt")),
        QStringLiteral("http://"),
        QString(),
    };
    for (const QString& a : adresy) {
        const OdpowiedzHttp w = klient.Pobierz(a);
        EXPECT_FALSE(w.ok) << a.toStdString();
        EXPECT_TRUE(w.tresc.isEmpty());
        EXPECT_FALSE(w.blad.isEmpty());
    }
}

// Calls in a row to one address, to another, to none and back again each go where they were
// sent, whatever address the call before them had.
TEST_F(KlientHttpTest, EachCallGoesToItsOwnAddressWhateverCameBefore) {
    serwer.UstawOdpowiedz("/a", {.status = 200, .tresc = "a"});
    serwer.UstawOdpowiedz("/b", {.status = 200, .tresc = "b"});
    const QString a = serwer.Adres(QStringLiteral("/a"));
    const QString b = serwer.Adres(QStringLiteral("/b"));
    const QString obcy = QStringLiteral("file:///a");
    const struct {
        QString adres;
        QByteArray tresc; // empty: the call is refused
    } kolejne[] = {{a, "a"},        {a, "a"}, {b, "b"},        {a, "a"},
                   {obcy, {}},      {a, "a"}, {QString(), {}}, {QStringLiteral(""), {}},
                   {QString(), {}}, {b, "b"}};
    for (const auto& k : kolejne) {
        SCOPED_TRACE(k.adres.toStdString());
        const OdpowiedzHttp w =
            k.tresc.isEmpty() ? klient.WyslijFormularz(k.adres, {}) : klient.Pobierz(k.adres);
        EXPECT_EQ(w.ok, !k.tresc.isEmpty());
        EXPECT_EQ(w.tresc, k.tresc);
        if (!w.ok) {
            EXPECT_EQ(w.rodzaj, RodzajBleduHttp::Adres);
        }
    }
    EXPECT_EQ(serwer.Zadania().size(), 6);
}

// An address refused once is refused again when the next call names it too, whichever way
// the call is made, and sends nothing.
TEST_F(KlientHttpTest, AnAddressRefusedTwiceInARowIsRefusedBothTimes) {
    const QString obcy = QStringLiteral("ftp://127.0.0.1/a");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(klient.Pobierz(obcy).rodzaj, RodzajBleduHttp::Adres);
        EXPECT_EQ(klient.WyslijFormularz(obcy, {}).rodzaj, RodzajBleduHttp::Adres);
        EXPECT_EQ(klient.WyslijCzesci(obcy, {}).rodzaj, RodzajBleduHttp::Adres);
    }
    EXPECT_TRUE(serwer.Zadania().isEmpty());
}

TEST_F(KlientHttpTest, TheLimitIsOnSilenceNotOnTheWholeTransfer) {
    // Twenty-four pieces 150 ms apart take longer than the limit; no pause comes near it, even
    // on a busy machine.
    const QByteArray dane = DaneBinarne(8000);
    serwer.UstawOdpowiedz("/duzy", {.tresc = dane, .liczbaKawalkow = 24, .odstepKawalkowMs = 150});
    klient.UstawLimitCzasu(3000);

    const OdpowiedzHttp w = klient.Pobierz(serwer.Adres(QStringLiteral("/duzy")));
    EXPECT_TRUE(w.ok) << w.blad.toStdString();
    EXPECT_EQ(w.tresc, dane);
}

TEST_F(KlientHttpTest, DownloadToFileWritesTheExactBytes) {
    const QByteArray dane = DaneBinarne(300000);
    serwer.UstawOdpowiedz("/plik.bin",
                          {.tresc = dane, .liczbaKawalkow = 5, .odstepKawalkowMs = 20});
    const QString cel = folder.filePath(QStringLiteral("Pobrany.BIN"));
    ZapiszBajty(cel, "stara zawartość");

    const OdpowiedzHttp w = klient.PobierzDoPliku(serwer.Adres(QStringLiteral("/plik.bin")), cel);

    EXPECT_TRUE(w.ok) << w.blad.toStdString();
    EXPECT_EQ(w.status, 200);
    EXPECT_TRUE(w.tresc.isEmpty());
    EXPECT_EQ(CzytajBajty(cel), dane);
    EXPECT_EQ(Pliki(folder), QStringList{QStringLiteral("Pobrany.BIN")});
}

TEST_F(KlientHttpTest, AFailedDownloadLeavesNoFileAndKeepsTheOldOne) {
    struct Przypadek {
        const char* nazwa;
        OdpowiedzSerweraTestowego odpowiedz;
        QString blad{};     // empty: any message
        int limitCzasu = 0; // short only where the server's silence is under test
    };
    const QByteArray dane = DaneBinarne(20000);
    const Przypadek przypadki[] = {
        {"404", {.status = 404, .tresc = "brak"}, QStringLiteral("Serwer odpowiedział kodem 404.")},
        {"timeout", {.tresc = dane, .opoznienieMs = 10000}, kPrzekroczonoCzas, 200},
        {"stall",
         {.tresc = dane, .liczbaKawalkow = 2, .odstepKawalkowMs = 10000},
         kPrzekroczonoCzas,
         200},
        {"closed", {.zamknijBezOdpowiedzi = true}, QString()},
        {"truncated", {.tresc = dane, .urwijWPolowie = true}, QString()},
    };
    for (const auto& p : przypadki) {
        klient.UstawLimitCzasu(p.limitCzasu);
        for (const bool bylPlik : {false, true}) {
            SCOPED_TRACE(std::string(p.nazwa) + (bylPlik ? ", file existed" : ", no file"));
            QTemporaryDir tu;
            ASSERT_TRUE(tu.isValid());
            const QString cel = tu.filePath(QStringLiteral("skan.jpg"));
            if (bylPlik)
                ZapiszBajty(cel, "poprzedni skan");
            serwer.UstawOdpowiedz("/skan.jpg", p.odpowiedz);

            const OdpowiedzHttp w =
                klient.PobierzDoPliku(serwer.Adres(QStringLiteral("/skan.jpg")), cel);

            EXPECT_FALSE(w.ok);
            if (p.blad.isEmpty()) {
                EXPECT_FALSE(w.blad.isEmpty());
            } else {
                EXPECT_EQ(w.blad, p.blad);
            }
            if (bylPlik) {
                EXPECT_EQ(CzytajBajty(cel), "poprzedni skan");
                EXPECT_EQ(Pliki(tu), QStringList{QStringLiteral("skan.jpg")});
            } else {
                EXPECT_TRUE(Pliki(tu).isEmpty()) << Pliki(tu).join(u' ').toStdString();
            }
        }
    }
}

TEST_F(KlientHttpTest, DownloadIntoAnUnwritablePlaceSendsNothing) {
    QDir(folder.path()).mkdir(QStringLiteral("katalog"));
    const QString cele[] = {folder.filePath(QStringLiteral("katalog")),
                            folder.filePath(QStringLiteral("brak/plik.jpg"))};
    serwer.UstawOdpowiedz("/a.jpg", {.tresc = "jpg"});
    for (const QString& cel : cele) {
        const OdpowiedzHttp w = klient.PobierzDoPliku(serwer.Adres(QStringLiteral("/a.jpg")), cel);
        EXPECT_FALSE(w.ok) << cel.toStdString();
        EXPECT_TRUE(w.blad.startsWith(QStringLiteral("Nie można zapisać pliku")))
            << w.blad.toStdString();
    }
    EXPECT_TRUE(serwer.Zadania().isEmpty());
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("katalog"))).isDir());
}

TEST_F(KlientHttpTest, FormFieldsGoInTheirOrderUtf8Encoded) {
    serwer.UstawOdpowiedz("/formularz", {.tresc = "przyjęto"});
    const PolaHttp pola = {
        {QStringLiteral("zeta"), QStringLiteral("zażółć")},
        {QStringLiteral("alfa"), QStringLiteral("a&b=c")},
        {QStringLiteral("pusty"), QString()},
        {QStringLiteral("spacja i+plus"), QStringLiteral("1 + 1")},
    };

    const OdpowiedzHttp w =
        klient.WyslijFormularz(serwer.Adres(QStringLiteral("/formularz")), pola);

    EXPECT_TRUE(w.ok) << w.blad.toStdString();
    EXPECT_EQ(w.tresc, QStringLiteral("przyjęto").toUtf8());
    ASSERT_EQ(serwer.Zadania().size(), 1);
    const OdebraneZadanieHttp& z = serwer.Zadania()[0];
    EXPECT_EQ(z.metoda, "POST");
    EXPECT_EQ(z.Naglowek("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(z.tresc, "zeta=za%C5%BC%C3%B3%C5%82%C4%87&alfa=a%26b%3Dc&pusty=&"
                       "spacja%20i%2Bplus=1%20%2B%201");

    const QUrlQuery odczytane(QString::fromLatin1(z.tresc));
    PolaHttp wrocily;
    for (const auto& [n, v] : odczytane.queryItems(QUrl::FullyDecoded))
        wrocily.append({n, v});
    EXPECT_EQ(wrocily, pola);
}

TEST_F(KlientHttpTest, MultipartCarriesTheFieldsThenTheFile) {
    const QByteArray dane = DaneBinarne(70000);
    const QString sciezka = folder.filePath(QStringLiteral("Zdjęcie Monety.JPG"));
    ZapiszBajty(sciezka, dane);
    serwer.UstawOdpowiedz("/wyslij", {.tresc = "OK"});

    const OdpowiedzHttp w = klient.WyslijWieloczesciowy(
        serwer.Adres(QStringLiteral("/wyslij")),
        {{QStringLiteral("opis"), QStringLiteral("Dwuzłotówka \"próbna\"")},
         {QStringLiteral("kod"), QStringLiteral("a&b=c")}},
        QStringLiteral("plik"), sciezka, QStringLiteral("moneta.jpg"));

    EXPECT_TRUE(w.ok) << w.blad.toStdString();
    EXPECT_EQ(w.tresc, "OK");
    ASSERT_EQ(serwer.Zadania().size(), 1);
    EXPECT_EQ(serwer.Zadania()[0].metoda, "POST");
    const QList<CzescOdebrana> czesci = CzesciWieloczesciowe(serwer.Zadania()[0]);
    ASSERT_EQ(czesci.size(), 3);
    EXPECT_TRUE(czesci[0].naglowki.contains("form-data; name=\"opis\""));
    EXPECT_EQ(czesci[0].tresc, QStringLiteral("Dwuzłotówka \"próbna\"").toUtf8());
    EXPECT_TRUE(czesci[1].naglowki.contains("form-data; name=\"kod\""));
    EXPECT_EQ(czesci[1].tresc, "a&b=c");
    EXPECT_TRUE(czesci[2].naglowki.contains("name=\"plik\"; filename=\"moneta.jpg\""))
        << czesci[2].naglowki.constData();
    EXPECT_EQ(czesci[2].tresc, dane);
}

TEST_F(KlientHttpTest, MultipartWithoutAFileOrWithoutARemoteName) {
    serwer.UstawOdpowiedz("/wyslij", {.tresc = "OK"});
    const OdpowiedzHttp tylkoPola =
        klient.WyslijWieloczesciowy(serwer.Adres(QStringLiteral("/wyslij")),
                                    {{QStringLiteral("isbn"), QStringLiteral("83-01")}},
                                    QStringLiteral("plik"), QString(), QString());
    EXPECT_TRUE(tylkoPola.ok) << tylkoPola.blad.toStdString();

    const QString sciezka = folder.filePath(QStringLiteral("Łódź.png"));
    ZapiszBajty(sciezka, "png");
    const OdpowiedzHttp zPlikiem = klient.WyslijWieloczesciowy(
        serwer.Adres(QStringLiteral("/wyslij")), {}, QStringLiteral("obraz"), sciezka, QString());
    EXPECT_TRUE(zPlikiem.ok) << zPlikiem.blad.toStdString();

    ASSERT_EQ(serwer.Zadania().size(), 2);
    const QList<CzescOdebrana> pola = CzesciWieloczesciowe(serwer.Zadania()[0]);
    ASSERT_EQ(pola.size(), 1);
    EXPECT_TRUE(pola[0].naglowki.contains("name=\"isbn\""));
    EXPECT_EQ(pola[0].tresc, "83-01");
    const QList<CzescOdebrana> plik = CzesciWieloczesciowe(serwer.Zadania()[1]);
    ASSERT_EQ(plik.size(), 1);
    EXPECT_TRUE(
        plik[0].naglowki.contains(QStringLiteral("name=\"obraz\"; filename=\"Łódź.png\"").toUtf8()))
        << plik[0].naglowki.constData();
    EXPECT_EQ(plik[0].tresc, "png");
}

TEST_F(KlientHttpTest, MultipartWithAMissingFileSendsNothing) {
    serwer.UstawOdpowiedz("/wyslij", {.tresc = "OK"});
    const QString sciezki[] = {folder.filePath(QStringLiteral("brak.jpg")), folder.path()};
    for (const QString& s : sciezki) {
        const OdpowiedzHttp w = klient.WyslijWieloczesciowy(
            serwer.Adres(QStringLiteral("/wyslij")), {{QStringLiteral("a"), QStringLiteral("b")}},
            QStringLiteral("plik"), s, QString());
        EXPECT_FALSE(w.ok);
        EXPECT_TRUE(w.blad.startsWith(QStringLiteral("Nie można otworzyć pliku do wysłania")))
            << w.blad.toStdString();
    }
    EXPECT_TRUE(serwer.Zadania().isEmpty());
}

// A part made on the fly is read from its start, even when the device was read before, and a
// device that is not open fails the call unsent.
TEST_F(KlientHttpTest, MultipartPartFromADeviceIsSentFromItsStart) {
    serwer.UstawOdpowiedz("/wyslij", {.tresc = "OK"});
    const QByteArray dane = DaneBinarne(300000);
    auto bufor = std::make_shared<QBuffer>();
    bufor->setData(dane);
    ASSERT_TRUE(bufor->open(QIODevice::ReadOnly));
    bufor->read(1000);
    const CzesciHttp czesci{{.nazwa = QStringLiteral("a"), .tresc = "b"},
                            {.nazwa = QStringLiteral("plik"),
                             .nazwaPliku = QStringLiteral("x.bin"),
                             .urzadzenie = bufor}};
    const OdpowiedzHttp w = klient.WyslijCzesci(serwer.Adres(QStringLiteral("/wyslij")), czesci);
    EXPECT_TRUE(w.ok) << w.blad.toStdString();
    ASSERT_EQ(serwer.Zadania().size(), 1);
    const QList<CzescOdebrana> odebrane = CzesciWieloczesciowe(serwer.Zadania()[0]);
    ASSERT_EQ(odebrane.size(), 2);
    EXPECT_TRUE(odebrane[1].naglowki.contains("name=\"plik\"; filename=\"x.bin\""));
    EXPECT_EQ(odebrane[1].tresc, dane);

    bufor->close();
    EXPECT_FALSE(klient.WyslijCzesci(serwer.Adres(QStringLiteral("/wyslij")), czesci).ok);
    EXPECT_EQ(serwer.Zadania().size(), 1);
}

// Parts held in memory, small and large, one after another, arrive whole and in their order
// over plain HTTP and over TLS: the body on the wire is exactly the multipart text, whatever
// pieces the client writes it in.
TEST_F(KlientHttpTest, MultipartPartsInMemoryArriveByteForByte) {
    ZaufajTestowemuCA();
    const QList<QList<int>> rozmiary = {{0}, {16383}, {16384}, {50000}, {300000}, {50000, 70000}};
    for (const TrybTls tryb : {TrybTls::Brak, TrybTls::Zaufany}) {
        SerwerHttpTestowy s(tryb);
        s.UstawOdpowiedz("/wyslij", {.tresc = "OK"});
        for (const QList<int>& lista : rozmiary) {
            SCOPED_TRACE(std::string(tryb == TrybTls::Brak ? "http " : "https ") +
                         std::to_string(lista.value(0)) + " x" + std::to_string(lista.size()));
            CzesciHttp czesci{{.nazwa = QStringLiteral("a"), .tresc = "b"}};
            for (const int rozmiar : lista)
                czesci.append({.nazwa = QStringLiteral("plik"),
                               .tresc = DaneBinarne(rozmiar),
                               .nazwaPliku = QStringLiteral("x.bin"),
                               .typTresci = "application/octet-stream"});
            czesci.append({.nazwa = QStringLiteral("po"), .tresc = "x"});
            const OdpowiedzHttp w = klient.WyslijCzesci(s.Adres("/wyslij"), czesci);
            ASSERT_TRUE(w.ok) << w.blad.toStdString();
            const OdebraneZadanieHttp z = s.Zadania().last();
            const QByteArray typ = z.Naglowek("Content-Type");
            const QByteArray granica = typ.mid(typ.indexOf("boundary=\"") + 10).chopped(1);
            QByteArray oczekiwana = "--" + granica +
                                    "\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nb\r\n";
            for (const int rozmiar : lista)
                oczekiwana += "--" + granica +
                              "\r\nContent-Disposition: form-data; name=\"plik\"; "
                              "filename=\"x.bin\"\r\nContent-Type: application/octet-stream\r\n\r\n" +
                              DaneBinarne(rozmiar) + "\r\n";
            oczekiwana += "--" + granica + "\r\nContent-Disposition: form-data; name=\"po\"\r\n\r\nx\r\n--" +
                          granica + "--\r\n";
            EXPECT_EQ(z.Naglowek("Content-Length"), QByteArray::number(oczekiwana.size()));
            EXPECT_TRUE(z.tresc == oczekiwana);
        }
        EXPECT_EQ(s.LiczbaPolaczen(), 1);
    }
}

// A part's name and file name go in quotes with the quote and the line breaks escaped as browsers
// do; anything else, letters beyond ASCII among others, as UTF-8.
TEST_F(KlientHttpTest, MultipartNamesAreQuotedAndEscaped) {
    serwer.UstawOdpowiedz("/wyslij", {.tresc = "OK"});
    struct Przypadek {
        QString nazwa;
        QString nazwaPliku;
        QByteArray naglowek; // after "Content-Disposition: form-data; "
    };
    const Przypadek przypadki[] = {
        {QStringLiteral("pole"), QString(), "name=\"pole\""},
        {QStringLiteral("źdźbło"), QStringLiteral("żółw.jpg"),
         "name=\"\xC5\xBA"
         "d\xC5\xBA"
         "b\xC5\x82o\"; filename=\"\xC5\xBC\xC3\xB3\xC5\x82w.jpg\""},
        {QStringLiteral("a\"b"), QStringLiteral("x\"y\r\nz\n.txt"),
         "name=\"a%22b\"; filename=\"x%22y%0D%0Az%0A.txt\""},
        {QStringLiteral("\r\n"), QStringLiteral("\"\""), "name=\"%0D%0A\"; filename=\"%22%22\""},
        {QString(), QString(), "name=\"\""},
        {QStringLiteral("a\tb~\x7f"), QStringLiteral("plik 1;2.txt"),
         "name=\"a\tb~\x7f\"; filename=\"plik 1;2.txt\""},
        {QStringLiteral("\u00e9"), QStringLiteral("x\u00ff"),
         "name=\"\xC3\xA9\"; filename=\"x\xC3\xBF\""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.naglowek.toStdString());
        const OdpowiedzHttp w =
            klient.WyslijCzesci(serwer.Adres("/wyslij"),
                                {{.nazwa = p.nazwa, .tresc = "v", .nazwaPliku = p.nazwaPliku}});
        ASSERT_TRUE(w.ok) << w.blad.toStdString();
        const OdebraneZadanieHttp z = serwer.Zadania().last();
        const QByteArray typ = z.Naglowek("Content-Type");
        const QByteArray granica = typ.mid(typ.indexOf("boundary=\"") + 10).chopped(1);
        EXPECT_EQ(z.tresc, "--" + granica + "\r\nContent-Disposition: form-data; " + p.naglowek +
                               "\r\n\r\nv\r\n--" + granica + "--\r\n");
    }
}

TEST_F(KlientHttpTest, RedirectsAreFollowed) {
    serwer.UstawOdpowiedz("/stary", {.status = 302, .naglowki = {{"Location", "/nowy?id=7"}}});
    serwer.UstawOdpowiedz("/nowy", {.tresc = "tu jestem"});

    const OdpowiedzHttp w = klient.Pobierz(serwer.Adres(QStringLiteral("/stary")));

    EXPECT_TRUE(w.ok) << w.blad.toStdString();
    EXPECT_EQ(w.status, 200);
    EXPECT_EQ(w.tresc, "tu jestem");
    ASSERT_EQ(serwer.Zadania().size(), 2);
    EXPECT_EQ(serwer.Zadania()[1].sciezka, "/nowy?id=7");
}

TEST_F(KlientHttpTest, TheHourglassIsShownWhileACallRuns) {
    QList<int> klepsydry;
    serwer.przyZadaniu = [&](const OdebraneZadanieHttp&) {
        klepsydry.append(LiczbaAktywnychKlepsydr());
    };
    serwer.UstawOdpowiedz("/a", {.tresc = "a"});
    const QString plik = folder.filePath(QStringLiteral("a"));

    EXPECT_TRUE(klient.Pobierz(serwer.Adres(QStringLiteral("/a"))).ok);
    EXPECT_TRUE(klient.PobierzDoPliku(serwer.Adres(QStringLiteral("/a")), plik).ok);
    EXPECT_TRUE(klient.WyslijFormularz(serwer.Adres(QStringLiteral("/a")), {}).ok);
    EXPECT_TRUE(klient
                    .WyslijWieloczesciowy(serwer.Adres(QStringLiteral("/a")), {}, QString(), plik,
                                          QString())
                    .ok);

    EXPECT_EQ(klepsydry, (QList<int>{1, 1, 1, 1}));
    EXPECT_EQ(LiczbaAktywnychKlepsydr(), 0);
}

TEST_F(KlientHttpTest, TimeLimitDefaultsToThirtySeconds) {
    EXPECT_EQ(klient.LimitCzasu(), 30000);
    klient.UstawLimitCzasu(1500);
    EXPECT_EQ(klient.LimitCzasu(), 1500);
}

TEST(KlientHttpTestowy, RecordsCallsAndAnswersFromTheScript) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        ZainstalowanyKlientHttpTestowy fake;
        fake->DodajOdpowiedz("pierwsza");
        fake->DodajOdpowiedz("zawartość pliku");
        OdpowiedzHttp blad;
        blad.status = 404;
        blad.blad = QStringLiteral("Serwer odpowiedział kodem 404.");
        fake->odpowiedzi.append(blad);

        const OdpowiedzHttp a =
            klientHttp().WyslijFormularz(QStringLiteral("https://example.invalid/api"),
                                         {{QStringLiteral("k"), QStringLiteral("v")}});
        EXPECT_TRUE(a.ok);
        EXPECT_EQ(a.tresc, "pierwsza");

        const QString cel = folder.filePath(QStringLiteral("pobrany.txt"));
        const OdpowiedzHttp b =
            klientHttp().PobierzDoPliku(QStringLiteral("https://example.invalid/f"), cel);
        EXPECT_TRUE(b.ok);
        EXPECT_EQ(CzytajBajty(cel), QStringLiteral("zawartość pliku").toUtf8());

        const QString drugi = folder.filePath(QStringLiteral("drugi.txt"));
        EXPECT_FALSE(
            klientHttp().PobierzDoPliku(QStringLiteral("https://example.invalid/g"), drugi).ok);
        EXPECT_FALSE(QFile::exists(drugi));

        // The script is used up.
        EXPECT_FALSE(klientHttp().Pobierz(QStringLiteral("https://example.invalid/h")).ok);

        // A file that cannot be read is refused before anything would be sent.
        EXPECT_FALSE(klientHttp()
                         .WyslijWieloczesciowy(QStringLiteral("https://example.invalid/u"), {},
                                               QStringLiteral("plik"), folder.filePath("brak"),
                                               QString())
                         .ok);

        ASSERT_EQ(fake->zadania.size(), 4);
        EXPECT_EQ(fake->zadania[0].metoda, QStringLiteral("POST"));
        EXPECT_EQ(fake->zadania[0].pola, (PolaHttp{{QStringLiteral("k"), QStringLiteral("v")}}));
        EXPECT_EQ(fake->zadania[1].metoda, QStringLiteral("GET"));
        EXPECT_EQ(fake->zadania[1].sciezkaPliku, cel);
        EXPECT_EQ(fake->zadania[3].url, QStringLiteral("https://example.invalid/h"));
    }
    EXPECT_NE(dynamic_cast<KlientHttpQt*>(&klientHttp()), nullptr);
}

// Servers that answer too slowly, never stop, or send more than any answer of the program
// needs. Each call must end well within its deadline with its reason, hold no more than its
// ceiling, and leave no file behind. The bounds on time are generous: only a hang breaks them.
// Deadlines are short only where the server's slowness is under test; the others must end by
// their ceiling however slowly a busy machine moves the bytes.
TEST_F(KlientHttpTest, HostileServersEndInTimeWithTheirReason) {
    constexpr qint64 Gigabajty2 = qint64(2) * 1024 * 1024 * 1024;
    const QString zaDuzo = QStringLiteral(
        "Odpowiedź serwera jest większa niż dopuszczalne 1 MB; pobieranie przerwano.");
    struct Przypadek {
        const char* opis;
        OdpowiedzSerweraTestowego odpowiedz;
        RodzajBleduHttp rodzaj;
        QString blad;
        int calkowityMs = 300000;
        int limitCzasu = 0;
    };
    const Przypadek przypadki[] = {
        {"powolna treść",
         {.tresc = QByteArray(400, 'x'), .liczbaKawalkow = 200, .odstepKawalkowMs = 50},
         RodzajBleduHttp::Czas,
         kPrzekroczonoCzas,
         800},
        {"cisza",
         {.tresc = "x", .opoznienieMs = 20000},
         RodzajBleduHttp::Polaczenie,
         kPrzekroczonoCzas,
         300000,
         400},
        {"ogromna treść", {.generowanaDlugosc = Gigabajty2}, RodzajBleduHttp::Rozmiar, zaDuzo},
        {"treść bez końca", {.bezKonca = true}, RodzajBleduHttp::Rozmiar, zaDuzo},
        {"zapowiedziana długość ponad limit",
         {.generowanaDlugosc = 3 * LimityHttp::MB / 2},
         RodzajBleduHttp::Rozmiar,
         zaDuzo},
    };
    const QString cel = folder.filePath(QStringLiteral("cel.bin"));
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        klient.UstawLimitCzasu(p.limitCzasu);
        klient.UstawLimity({.najwiekszaTresc = LimityHttp::MB,
                            .calkowityMs = p.calkowityMs,
                            .najmniejszaPredkosc = 1024 * 1024});
        serwer.UstawOdpowiedz("/wrogi", p.odpowiedz);
        for (const bool doPliku : {false, true}) {
            SCOPED_TRACE(doPliku ? "do pliku" : "do pamięci");
            QElapsedTimer czas;
            czas.start();
            const OdpowiedzHttp w = doPliku ? klient.PobierzDoPliku(serwer.Adres("/wrogi"), cel)
                                            : klient.Pobierz(serwer.Adres("/wrogi"));
            EXPECT_LT(czas.elapsed(), 120000);
            EXPECT_FALSE(w.ok);
            EXPECT_EQ(w.rodzaj, p.rodzaj);
            EXPECT_EQ(w.blad, p.blad);
            EXPECT_LE(w.tresc.size(), LimityHttp::MB);
            EXPECT_EQ(Pliki(folder), QStringList());
        }
    }
}

TEST_F(KlientHttpTest, ALargeTransferThatKeepsMovingIsNotCutOff) {
    // 3 MB in 10 pieces over about 4.5 s: past the base deadline, but far above the lowest rate,
    // in a transfer the user can stop. The first piece comes at once and earns minutes; the base
    // deadline only has to outlast its coming on a busy machine.
    serwer.UstawOdpowiedz("/duzy", {.tresc = QByteArray(3 * LimityHttp::MB, 'd'),
                                    .liczbaKawalkow = 10,
                                    .odstepKawalkowMs = 500});
    klient.UstawLimity({.najwiekszaTresc = 4 * LimityHttp::MB,
                        .calkowityMs = 3000,
                        .najmniejszaPredkosc = 1024,
                        .przerwij = [] { return false; }});
    const QString cel = folder.filePath(QStringLiteral("duzy.bin"));
    const OdpowiedzHttp w = klient.PobierzDoPliku(serwer.Adres("/duzy"), cel);
    EXPECT_TRUE(w.ok) << w.blad.toStdString();
    EXPECT_EQ(QFileInfo(cel).size(), 3 * LimityHttp::MB);
}

// A server that sends just above the lowest rate must not hold a call that no one can stop
// until its size ceiling: the account list, a form, a book service, a cover end by their fixed
// deadline however the bytes trickle. Only a transfer the user can stop earns time as it moves.
// The server sends at twice the lowest rate, so that it stays above it on a busy machine, and
// 256 KB in all: a client that let the bytes earn time would take the whole of them, about 8 s
// a call, and fail here within half a minute.
TEST_F(KlientHttpTest, ACallNoOneCanStopEndsByItsDeadlineHoweverTheServerTrickles) {
    constexpr qint64 Najmniejsza = 16 * 1024;
    serwer.UstawOdpowiedz("/saczy",
                          {.generowanaDlugosc = 256 * 1024, .bajtowNaSekunde = Najmniejsza * 2});
    const QString cel = folder.filePath(QStringLiteral("saczy.bin"));
    klient.UstawLimity({.najwiekszaTresc = 16 * LimityHttp::MB,
                        .calkowityMs = 500,
                        .najmniejszaPredkosc = Najmniejsza});
    for (int sposob = 0; sposob < 3; ++sposob) {
        SCOPED_TRACE(sposob);
        QElapsedTimer czas;
        czas.start();
        const QString adres = serwer.Adres("/saczy");
        const OdpowiedzHttp w = sposob == 0   ? klient.Pobierz(adres)
                                : sposob == 1 ? klient.PobierzDoPliku(adres, cel)
                                              : klient.WyslijFormularz(adres, {{"x", "1"}});
        // The deadline ends the call long before the 8 s the whole answer takes; a client that
        // took it all would fail below on its success.
        EXPECT_LT(czas.elapsed(), 120000);
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(w.rodzaj, RodzajBleduHttp::Czas);
        EXPECT_EQ(w.blad, kPrzekroczonoCzas);
        EXPECT_TRUE(w.tresc.isEmpty());
        EXPECT_EQ(Pliki(folder), QStringList());
    }

    // The same trickle in a transfer the user can stop goes on past the deadline while it
    // moves. Its lowest rate here is far below the server's, so that a busy machine does not
    // fall under it.
    serwer.UstawOdpowiedz("/saczy", {.generowanaDlugosc = 30 * 1024,
                                     .bajtowNaSekunde = Najmniejsza * 5 / 4});
    klient.UstawLimity({.najwiekszaTresc = 16 * LimityHttp::MB,
                        .calkowityMs = 500,
                        .najmniejszaPredkosc = 1024,
                        .przerwij = [] { return false; }});
    const OdpowiedzHttp w = klient.PobierzDoPliku(serwer.Adres("/saczy"), cel);
    EXPECT_TRUE(w.ok) << w.blad.toStdString();
    EXPECT_EQ(QFileInfo(cel).size(), 30 * 1024);
}

// Every framing line of an answer (the status line, a header, a chunk's size, a trailer) has a
// bound, and so have interim answers together: one that never ends stops the call as soon as it
// passes it, with its reason, not at the deadline with all of it held in memory. The server sends
// a few times the bound and hangs up, so that a client without the bound fails here at once on
// the hang-up, having held no more than that.
TEST_F(KlientHttpTest, AFramingLineWithoutEndEndsAtOnceWithAMessage) {
    // The server answered: an answer refused for its size, not a failure to connect.
    const QString zbytDlugie = QStringLiteral(
        "Odpowiedź serwera odrzucono: jej nagłówki są dłuższe niż dopuszczalne 64 KB.");
    const QString zakonczenieZbytDlugie =
        QStringLiteral("Błąd połączenia z serwerem: zakończenie odpowiedzi jest zbyt długie.");
    const QByteArray wKawalkach = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const QByteArray wstepna = "HTTP/1.1 100 Continue\r\n\r\n";
    struct Przypadek {
        const char* opis;
        QByteArray poczatek;
        QByteArray dalszyCiag;
        RodzajBleduHttp rodzaj;
        QString blad;
    };
    const Przypadek przypadki[] = {
        {"wiersz statusu", "HTTP/1.1 200 ", "x", RodzajBleduHttp::Rozmiar, zbytDlugie},
        {"nagłówek", "HTTP/1.1 200 OK\r\nX-Bez-Konca: ", "x", RodzajBleduHttp::Rozmiar,
         zbytDlugie},
        {"nagłówki bez końca", "HTTP/1.1 200 OK\r\n", "X-Dalej: 1\r\n", RodzajBleduHttp::Rozmiar,
         zbytDlugie},
        {"odpowiedzi wstępne bez końca", wstepna, wstepna, RodzajBleduHttp::Rozmiar, zbytDlugie},
        {"rozmiar kawałka", wKawalkach + "5;x=", "x", RodzajBleduHttp::Urwano,
         QStringLiteral("Błąd połączenia z serwerem: nieprawidłowa odpowiedź.")},
        {"zakończenie", wKawalkach + "3\r\nabc\r\n0\r\nX-Koniec: ", "x", RodzajBleduHttp::Urwano,
         zakonczenieZbytDlugie},
        {"zakończenie po wierszu", wKawalkach + "0\r\nX-Koniec: 1\r\nX-Dalej: ", "x",
         RodzajBleduHttp::Urwano, zakonczenieZbytDlugie},
        {"wiersze zakończenia bez końca", wKawalkach + "0\r\n", "X-Dalej: 1\r\n",
         RodzajBleduHttp::Urwano, zakonczenieZbytDlugie},
    };
    // Only the bounds can end these calls soon; the deadline is there only so that a client
    // that ignores the hang-up too does not hold the run for long.
    klient.UstawLimity({.calkowityMs = 60000});
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        serwer.UstawOdpowiedz("/linia", {.surowyPoczatek = p.poczatek,
                                         .surowyDalszyCiag = p.dalszyCiag,
                                         .surowaDlugosc = 256 * 1024});
        const OdpowiedzHttp w = klient.Pobierz(serwer.Adres("/linia"));
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(w.rodzaj, p.rodzaj);
        EXPECT_EQ(w.blad, p.blad);
        EXPECT_TRUE(w.tresc.isEmpty());
    }
}

TEST_F(KlientHttpTest, TheUserStopsALongTransfer) {
    serwer.UstawOdpowiedz(
        "/wolny", {.tresc = QByteArray(100, 'x'), .liczbaKawalkow = 100, .odstepKawalkowMs = 100});
    QElapsedTimer czas;
    czas.start();
    klient.UstawLimity({.przerwij = [&czas] {
        return czas.elapsed() > 300;
    }});
    const QString cel = folder.filePath(QStringLiteral("wolny.bin"));
    const OdpowiedzHttp w = klient.PobierzDoPliku(serwer.Adres("/wolny"), cel);
    EXPECT_LT(czas.elapsed(), 60000);
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.rodzaj, RodzajBleduHttp::Przerwano);
    EXPECT_EQ(w.blad, QStringLiteral("Przerwano na żądanie użytkownika."));
    EXPECT_EQ(Pliki(folder), QStringList());
}

TEST_F(KlientHttpTest, AFullDiskIsToldAsSuchAndLeavesNoFile) {
    serwer.UstawOdpowiedz("/duzy", {.tresc = QByteArray(LimityHttp::MB, 'd')});
    const QString cel = folder.filePath(QStringLiteral("duzy.bin"));
    OdpowiedzHttp w;
    {
        const LimitRozmiaruPliku limit(64 * 1024);
        ASSERT_TRUE(limit.Ustawiony());
        w = klient.PobierzDoPliku(serwer.Adres("/duzy"), cel);
    }
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.rodzaj, RodzajBleduHttp::Zapis);
    EXPECT_EQ(w.blad,
              QStringLiteral("Brak miejsca na dysku: nie można zapisać pliku %1.").arg(cel));
    EXPECT_EQ(Pliki(folder), QStringList());
}

// A request that carries a body (a PIN, a token, a file) goes nowhere but where it was sent; a
// plain GET may move to another address, never from https to http.
TEST_F(KlientHttpTest, RedirectsOfRequestsWithABodyStayAtTheirOrigin) {
    SerwerHttpTestowy inny;
    inny.UstawOdpowiedz("/cel", {.tresc = "obcy"});
    serwer.UstawOdpowiedz(
        "/inny-host",
        {.status = 307,
         .naglowki = {
             {"Location", inny.Adres("/cel").replace("127.0.0.1", "localhost").toUtf8()}}});
    serwer.UstawOdpowiedz("/inny-port",
                          {.status = 307, .naglowki = {{"Location", inny.Adres("/cel").toUtf8()}}});
    serwer.UstawOdpowiedz("/ten-sam", {.status = 307, .naglowki = {{"Location", "/tu"}}});
    serwer.UstawOdpowiedz("/tu", {.tresc = "swój"});
    const PolaHttp pola{{QStringLiteral("pin"), QStringLiteral("123456")}};

    for (const char* sciezka : {"/inny-host", "/inny-port"}) {
        SCOPED_TRACE(sciezka);
        const OdpowiedzHttp w = klient.WyslijFormularz(serwer.Adres(sciezka), pola);
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(w.rodzaj, RodzajBleduHttp::Przekierowanie);
        EXPECT_FALSE(w.blad.isEmpty());
    }
    EXPECT_TRUE(inny.Zadania().isEmpty());

    const OdpowiedzHttp swoj = klient.WyslijFormularz(serwer.Adres("/ten-sam"), pola);
    EXPECT_TRUE(swoj.ok) << swoj.blad.toStdString();
    EXPECT_EQ(swoj.tresc, "swój");

    // A GET without credentials may go to another server.
    const OdpowiedzHttp get = klient.Pobierz(serwer.Adres("/inny-port"));
    EXPECT_TRUE(get.ok) << get.blad.toStdString();
    EXPECT_EQ(get.tresc, "obcy");
}

TEST_F(KlientHttpTest, ARedirectFromHttpsToHttpIsRefused) {
    SerwerHttpTestowy bezpieczny(TrybTls::Zaufany);
    ZaufajTestowemuCA();
    serwer.UstawOdpowiedz("/cel", {.tresc = "jawny"});
    bezpieczny.UstawOdpowiedz(
        "/", {.status = 302, .naglowki = {{"Location", serwer.Adres("/cel").toUtf8()}}});
    const OdpowiedzHttp w = klient.Pobierz(bezpieczny.Adres("/"));
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.rodzaj, RodzajBleduHttp::Przekierowanie);
    EXPECT_TRUE(serwer.Zadania().isEmpty());
}

// A run of calls to one server goes over one connection, kept open between them, over plain
// HTTP and over TLS alike; an answer that says it closes its connection costs the next call a
// new one.
TEST_F(KlientHttpTest, CallsToOneServerShareAKeptConnection) {
    ZaufajTestowemuCA();
    for (const TrybTls tryb : {TrybTls::Brak, TrybTls::Zaufany}) {
        SCOPED_TRACE(tryb == TrybTls::Brak ? "http" : "https");
        SerwerHttpTestowy s(tryb);
        s.UstawOdpowiedz("/a", {.tresc = "a"});
        s.UstawOdpowiedz("/zamyka", {.tresc = "z", .zamknijPoOdpowiedzi = true});
        const QString plik = folder.filePath(QStringLiteral("a"));

        EXPECT_EQ(klient.Pobierz(s.Adres("/a")).tresc, "a");
        EXPECT_TRUE(klient.PobierzDoPliku(s.Adres("/a"), plik).ok);
        EXPECT_TRUE(klient.WyslijFormularz(s.Adres("/a"), {{"x", "1"}}).ok);
        EXPECT_TRUE(klient.WyslijWieloczesciowy(s.Adres("/a"), {}, "f", plik, {}).ok);
        EXPECT_EQ(s.LiczbaPolaczen(), 1);
        EXPECT_EQ(s.Zadania().size(), 4);

        EXPECT_EQ(klient.Pobierz(s.Adres("/zamyka")).tresc, "z");
        EXPECT_EQ(klient.Pobierz(s.Adres("/a")).tresc, "a");
        EXPECT_EQ(s.LiczbaPolaczen(), 2);
    }
}

// A server drops an idle kept connection. The next call, whether or not the client noticed the
// close in time, goes out once on a new connection and succeeds.
TEST_F(KlientHttpTest, AKeptConnectionTheServerClosedIsReplacedUnnoticed) {
    serwer.UstawOdpowiedz("/a", {.tresc = "a"});
    for (const bool zauwazone : {false, true}) {
        SCOPED_TRACE(zauwazone ? "zamknięcie zauważone" : "zamknięcie niezauważone");
        const qsizetype zadania = serwer.Zadania().size();
        ASSERT_TRUE(klient.Pobierz(serwer.Adres("/a")).ok);
        const int polaczenia = serwer.LiczbaPolaczen();
        serwer.ZamknijPolaczenia();
        if (zauwazone) {
            QElapsedTimer czas;
            czas.start();
            while (czas.elapsed() < 100)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        const OdpowiedzHttp w =
            klient.WyslijCzesci(serwer.Adres("/a"), CzesciZPol({{"pin", "123456"}}));
        EXPECT_TRUE(w.ok) << w.blad.toStdString();
        EXPECT_EQ(w.tresc, "a");
        EXPECT_EQ(serwer.Zadania().size(), zadania + 2); // nothing sent twice
        EXPECT_EQ(serwer.LiczbaPolaczen(), polaczenia + 1);
    }
}

// On a kept connection a request is sent again only when the server closed it before any byte of
// its answer, only once, and only when sending it again cannot change data: a GET. A form or an
// upload that went out may have been acted on by a server that then dropped the connection (a
// crash, a proxy): it is received once, and the call says that the connection broke. An answer
// that began and broke off is a failure, never a retry.
TEST_F(KlientHttpTest, ARequestIsSentAgainOnlyWhenNoAnswerBeganAndItChangesNoData) {
    ZaufajTestowemuCA();
    enum class Sposob { Get, Formularz, Plik };
    struct Przypadek {
        const char* opis;
        const char* sciezka;
        Sposob sposob;
        qsizetype wyslan;
        RodzajBleduHttp rodzaj;
        bool zerwanePoWyslaniu = false; // the message says the request went out unanswered
    };
    const Przypadek przypadki[] = {
        {"GET bez odpowiedzi", "/cisza", Sposob::Get, 2, RodzajBleduHttp::Polaczenie},
        {"formularz bez odpowiedzi", "/cisza", Sposob::Formularz, 1, RodzajBleduHttp::Polaczenie,
         true},
        {"plik bez odpowiedzi", "/cisza", Sposob::Plik, 1, RodzajBleduHttp::Polaczenie, true},
        {"formularz z urwaną odpowiedzią", "/urwana", Sposob::Formularz, 1,
         RodzajBleduHttp::Urwano},
    };
    const QString plik = folder.filePath(QStringLiteral("kopia.bin"));
    ZapiszBajty(plik, DaneBinarne(100000));
    for (const TrybTls tryb : {TrybTls::Brak, TrybTls::Zaufany}) {
        SCOPED_TRACE(tryb == TrybTls::Brak ? "http" : "https");
        SerwerHttpTestowy s(tryb);
        s.UstawOdpowiedz("/a", {.tresc = "a"});
        s.UstawOdpowiedz("/cisza", {.zamknijBezOdpowiedzi = true});
        s.UstawOdpowiedz("/urwana", {.tresc = QByteArray(1000, 'u'), .urwijWPolowie = true});
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(p.opis);
            ASSERT_TRUE(klient.Pobierz(s.Adres("/a")).ok);
            const qsizetype przed = s.Zadania().size();
            const QString adres = s.Adres(p.sciezka);
            const OdpowiedzHttp w =
                p.sposob == Sposob::Get ? klient.Pobierz(adres)
                : p.sposob == Sposob::Formularz
                    ? klient.WyslijFormularz(adres, {{"action", "addobject"}})
                    : klient.WyslijWieloczesciowy(adres, {{"action", "putfile"}}, "file", plik, {});
            EXPECT_FALSE(w.ok);
            EXPECT_EQ(w.rodzaj, p.rodzaj) << w.blad.toStdString();
            EXPECT_TRUE(w.blad.startsWith(QStringLiteral("Błąd połączenia z serwerem: ")))
                << w.blad.toStdString();
            EXPECT_EQ(w.blad.contains(QStringLiteral("zerwane po wysłaniu zapytania")),
                      p.zerwanePoWyslaniu)
                << w.blad.toStdString();
            // Each request reached the server whole, and the caller is told it went out.
            EXPECT_TRUE(w.zapytanieWyslane);
            EXPECT_EQ(s.Zadania().size() - przed, p.wyslan);
        }
    }
}

// A chunked answer arrives whole, into memory and into a file, and leaves the connection fit for
// the next request.
TEST_F(KlientHttpTest, AChunkedAnswerIsReadWhole) {
    const QByteArray dane = DaneBinarne(70000);
    serwer.UstawOdpowiedz(
        "/kawalki",
        {.tresc = dane, .liczbaKawalkow = 5, .odstepKawalkowMs = 10, .wKawalkach = true});
    serwer.UstawOdpowiedz("/pusty", {.wKawalkach = true});
    const QString cel = folder.filePath(QStringLiteral("kawalki.bin"));

    const OdpowiedzHttp w = klient.Pobierz(serwer.Adres("/kawalki"));
    EXPECT_TRUE(w.ok) << w.blad.toStdString();
    EXPECT_EQ(w.tresc, dane);
    EXPECT_TRUE(klient.PobierzDoPliku(serwer.Adres("/kawalki"), cel).ok);
    QFile plik(cel);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(plik.readAll(), dane);
    const OdpowiedzHttp pusty = klient.Pobierz(serwer.Adres("/pusty"));
    EXPECT_TRUE(pusty.ok) << pusty.blad.toStdString();
    EXPECT_TRUE(pusty.tresc.isEmpty());
    EXPECT_EQ(serwer.LiczbaPolaczen(), 1);
}

// A call that ends on a kept connection, whole or not, leaves nothing of itself on the connection
// or in the pool: the next call to the same server gets its own answer, on the same connection
// after a whole answer (an error status included) and on a new one after a call that was stopped,
// ran out of time, grew too large or broke off.
TEST_F(KlientHttpTest, TheCallAfterOneThatEndedOnAKeptConnectionGetsItsOwnAnswer) {
    ZaufajTestowemuCA();
    struct Przypadek {
        const char* opis;
        OdpowiedzSerweraTestowego odpowiedz;
        RodzajBleduHttp rodzaj;
        int nowychPolaczen; // made by the call after it
    };
    const Przypadek przypadki[] = {
        {"przerwany",
         {.tresc = QByteArray(100, 'w'), .liczbaKawalkow = 100, .odstepKawalkowMs = 20},
         RodzajBleduHttp::Przerwano,
         1},
        {"cisza", {.tresc = "x", .opoznienieMs = 20000}, RodzajBleduHttp::Polaczenie, 1},
        {"za duży", {.tresc = QByteArray(5000, 'd')}, RodzajBleduHttp::Rozmiar, 1},
        {"urwany",
         {.tresc = QByteArray(1000, 'u'), .urwijWPolowie = true},
         RodzajBleduHttp::Urwano,
         1},
        {"błąd serwera", {.status = 500, .tresc = "awaria"}, RodzajBleduHttp::Status, 0},
    };
    for (const TrybTls tryb : {TrybTls::Brak, TrybTls::Zaufany}) {
        SCOPED_TRACE(tryb == TrybTls::Brak ? "http" : "https");
        SerwerHttpTestowy s(tryb);
        s.UstawOdpowiedz("/a", {.tresc = "a"});
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(p.opis);
            s.UstawOdpowiedz("/koniec", p.odpowiedz);
            klient.UstawLimity({.najwiekszaTresc = 4096});
            ASSERT_TRUE(klient.Pobierz(s.Adres("/a")).ok);
            // Only the server's silence is timed short, never the work of TLS on a busy machine.
            if (p.rodzaj == RodzajBleduHttp::Polaczenie)
                klient.UstawLimitCzasu(300);
            const int polaczenia = s.LiczbaPolaczen();
            QElapsedTimer czas;
            czas.start();
            if (p.rodzaj == RodzajBleduHttp::Przerwano)
                klient.UstawLimity({.przerwij = [&czas] {
                    return czas.elapsed() > 150;
                }});
            const OdpowiedzHttp w = klient.Pobierz(s.Adres("/koniec"));
            klient.UstawLimitCzasu(0);
            EXPECT_EQ(w.rodzaj, p.rodzaj) << w.blad.toStdString();
            EXPECT_EQ(s.LiczbaPolaczen(), polaczenia); // it went on the kept connection

            // What the ended call's connection still does (its close, late bytes) reaches no
            // one while the next calls run and wait.
            klient.UstawLimity({});
            for (int i = 0; i < 2; ++i) {
                const OdpowiedzHttp nastepna = klient.WyslijFormularz(s.Adres("/a"), {{"x", "1"}});
                EXPECT_TRUE(nastepna.ok) << nastepna.blad.toStdString();
                EXPECT_EQ(nastepna.tresc, "a");
                QElapsedTimer chwila;
                chwila.start();
                while (chwila.elapsed() < 50)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            }
            EXPECT_EQ(s.LiczbaPolaczen(), polaczenia + p.nowychPolaczen);
        }
    }
}

namespace {

// A server that answers every request with the same bytes as they stand and closes (or, with
// `zamykaj` false, keeps the connection for the next request): answers the test server would
// not write.
class SurowySerwer {
public:
    explicit SurowySerwer(QByteArray odpowiedz, bool zamykaj = true)
        : m_odpowiedz(std::move(odpowiedz)) {
        EXPECT_TRUE(m_serwer.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&m_serwer, &QTcpServer::newConnection, &m_serwer, [this, zamykaj] {
            QTcpSocket* g = m_serwer.nextPendingConnection();
            ++m_polaczenia;
            auto odebrane = std::make_shared<QByteArray>();
            QObject::connect(g, &QTcpSocket::readyRead, g, [this, g, zamykaj, odebrane] {
                *odebrane += g->readAll();
                const qsizetype koniec = odebrane->indexOf("\r\n\r\n");
                if (koniec < 0)
                    return;
                odebrane->remove(0, koniec + 4); // requests here have no body
                g->write(m_odpowiedz);
                if (zamykaj)
                    g->disconnectFromHost();
            });
        });
    }
    QString Adres() const {
        return QStringLiteral("http://127.0.0.1:%1/").arg(m_serwer.serverPort());
    }
    int LiczbaPolaczen() const { return m_polaczenia; }

private:
    QTcpServer m_serwer;
    QByteArray m_odpowiedz;
    int m_polaczenia = 0;
};

} // namespace

// The ways an answer may end, and answers that are not HTTP or end too early.
TEST_F(KlientHttpTest, AnswersOfEveryFramingAndBrokenOnes) {
    const QString blad = QStringLiteral("Błąd połączenia z serwerem: ");
    struct Przypadek {
        const char* opis;
        QByteArray odpowiedz;
        RodzajBleduHttp rodzaj;
        QByteArray tresc;
    };
    const Przypadek przypadki[] = {
        {"do zamknięcia", "HTTP/1.0 200 OK\r\n\r\nabc", RodzajBleduHttp::Brak, "abc"},
        {"po odpowiedzi wstępnej",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
         RodzajBleduHttp::Brak, "ok"},
        {"kawałki z rozszerzeniem i zakończeniem",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=1\r\nabc\r\n2\r\nde\r\n0\r\n"
         "X-Koniec: 1\r\n\r\n",
         RodzajBleduHttp::Brak, "abcde"},
        {"nagłówki małymi literami", "HTTP/1.1 200 OK\r\ncontent-length: 3\r\n\r\nxyz",
         RodzajBleduHttp::Brak, "xyz"},
        {"krótsza niż zapowiedziana",
         "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc",
         RodzajBleduHttp::Urwano,
         {}},
        {"kawałki urwane",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nabc",
         RodzajBleduHttp::Urwano,
         {}},
        {"zły rozmiar kawałka",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
         RodzajBleduHttp::Urwano,
         {}},
        {"zła długość",
         "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\n",
         RodzajBleduHttp::Urwano,
         {}},
        {"nie HTTP", "SSH-2.0-OpenSSH\r\n\r\n", RodzajBleduHttp::Polaczenie, {}},
        {"same nagłówki bez końca", "HTTP/1.1 200 OK\r\nX: 1\r\n", RodzajBleduHttp::Polaczenie, {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SurowySerwer s(p.odpowiedz);
        const OdpowiedzHttp w = klient.Pobierz(s.Adres());
        EXPECT_EQ(w.rodzaj, p.rodzaj);
        EXPECT_EQ(w.ok, p.rodzaj == RodzajBleduHttp::Brak) << w.blad.toStdString();
        EXPECT_EQ(w.tresc, p.tresc);
        if (!w.ok) {
            EXPECT_TRUE(w.blad.startsWith(blad)) << w.blad.toStdString();
        }
    }
}

// Bodies of announced length kept in memory, small and larger than any one read, whole or in
// pieces, arrive byte for byte; one over the ceiling on an error status is cut off as too large.
TEST_F(KlientHttpTest, BodiesOfAnnouncedLengthArriveWhole) {
    ZaufajTestowemuCA();
    const struct {
        const char* opis;
        int status;
        int rozmiar;
        int kawalki;
        RodzajBleduHttp rodzaj;
    } przypadki[] = {
        {"jeden bajt", 200, 1, 1, RodzajBleduHttp::Brak},
        {"mała", 200, 1000, 1, RodzajBleduHttp::Brak},
        {"ponad porcję", 200, 300 * 1024 + 7, 1, RodzajBleduHttp::Brak},
        {"w kawałkach", 200, 2 * 1024 * 1024 + 3, 9, RodzajBleduHttp::Brak},
        {"strona błędu", 404, 70 * 1024, 3, RodzajBleduHttp::Status},
        {"strona błędu za duża", 500, 5 * 1024 * 1024, 5, RodzajBleduHttp::Rozmiar},
    };
    for (const TrybTls tryb : {TrybTls::Brak, TrybTls::Zaufany}) {
        SCOPED_TRACE(tryb == TrybTls::Brak ? "http" : "https");
        SerwerHttpTestowy s(tryb);
        for (const auto& p : przypadki) {
            SCOPED_TRACE(p.opis);
            const QByteArray tresc = DaneBinarne(p.rozmiar);
            s.UstawOdpowiedz("/b", {.status = p.status, .tresc = tresc, .liczbaKawalkow = p.kawalki});
            // Nothing here is slow but a busy machine: the deadline stays far.
            klient.UstawLimity({.najwiekszaTresc = 4 * LimityHttp::MB, .calkowityMs = 300000});
            const OdpowiedzHttp w = klient.Pobierz(s.Adres("/b"));
            EXPECT_EQ(w.rodzaj, p.rodzaj) << w.blad.toStdString();
            if (p.rodzaj != RodzajBleduHttp::Rozmiar) {
                EXPECT_EQ(w.status, p.status);
                EXPECT_TRUE(w.tresc == tresc) << w.tresc.size();
            }
            // The connection serves the next call with its own answer.
            s.UstawOdpowiedz("/a", {.tresc = "a"});
            const OdpowiedzHttp nastepna = klient.Pobierz(s.Adres("/a"));
            EXPECT_TRUE(nastepna.ok) << nastepna.blad.toStdString();
            EXPECT_EQ(nastepna.tresc, "a");
        }
    }
}

// Bytes a server sends past the announced length of its answer belong to no request: the next
// call does not take them for its answer, and the connection is not kept.
TEST_F(KlientHttpTest, BytesPastTheAnswerDoNotBecomeTheNextAnswer) {
    SurowySerwer s("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcHTTP/1.1 200 OK\r\n"
                   "Content-Length: 4\r\n\r\nobce",
                   false);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const OdpowiedzHttp w = klient.Pobierz(s.Adres());
        EXPECT_TRUE(w.ok) << w.blad.toStdString();
        EXPECT_EQ(w.tresc, "abc");
        EXPECT_EQ(s.LiczbaPolaczen(), i + 1);
    }
}

// A POST sent on by 307 keeps its body; by 303, or by 301 and 302, it becomes a GET without one,
// as browsers do.
TEST_F(KlientHttpTest, ARedirectKeepsOrDropsTheBodyByItsCode) {
    serwer.UstawOdpowiedz("/cel", {.tresc = "cel"});
    for (const int kod : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(kod);
        serwer.UstawOdpowiedz("/stary", {.status = kod, .naglowki = {{"Location", "/cel"}}});
        const qsizetype przed = serwer.Zadania().size();
        const OdpowiedzHttp w = klient.WyslijFormularz(serwer.Adres("/stary"), {{"pin", "1"}});
        EXPECT_TRUE(w.ok) << w.blad.toStdString();
        ASSERT_EQ(serwer.Zadania().size(), przed + 2);
        const OdebraneZadanieHttp& drugie = serwer.Zadania().last();
        const bool zTrescia = kod == 307 || kod == 308;
        EXPECT_EQ(drugie.metoda, zTrescia ? "POST" : "GET");
        EXPECT_EQ(drugie.tresc, zTrescia ? QByteArray("pin=1") : QByteArray());
    }
}
