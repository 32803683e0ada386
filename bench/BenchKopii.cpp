// The cloud backup's upload of 16 files of 64 MB to the fake service, which runs over HTTPS in its
// own thread and takes the bodies into a sink; ours hashes every file, encrypts it as it sends it
// and waits for the reply to each:
// - "wysylanie_kopii": against the same requests made bare: the same bytes encrypted with
//   AES-256-CBC and posted over one kept-alive HTTPS connection, a reply read for each file;
// - "wysylanie_kopii_gniazdo": against the same encrypted bytes written to a plain TCP socket on
//   127.0.0.1 that a thread reads and drops: the physical limit of the upload, with no goal;
// - "sha256_pliku": the media store's file hash against OpenSSL's SHA-256 of the same files.
#include "Para.h"
#include "SerwisWWatku.h"
#include "SzczytPamieci.h"
#include "ZadaniaHttps.h"
#include "fakes/CertyfikatyTestowe.h"
#include "online/Backuonlineapi.h"
#include "online/SzyfrowanieKopii.h"
#include "platform/AdresyUslug.h"
#include "platform/Skroty.h"
#include "platform/SzyfrAes.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <openssl/evp.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int LiczbaPlikow = 16;
constexpr qint64 RozmiarPliku = 64LL << 20;
constexpr qint64 Kawalek = 1 << 20;

QTemporaryDir& folder() {
    static QTemporaryDir f;
    return f;
}

QString plik(int i) {
    return folder().filePath(QStringLiteral("media_%1.bin").arg(i));
}

// Bytes that do not compress and differ from file to file: media files as they are.
void przygotujPliki() {
    std::mt19937_64 los(2024);
    QByteArray kawalek(Kawalek, '\0');
    for (int i = 0; i < LiczbaPlikow; ++i) {
        QFile f(plik(i));
        if (!f.open(QIODevice::WriteOnly))
            std::exit(1);
        for (qint64 zapisane = 0; zapisane < RozmiarPliku; zapisane += Kawalek) {
            auto* slowa = reinterpret_cast<quint64*>(kawalek.data());
            for (qint64 j = 0; j < Kawalek / 8; ++j)
                slowa[j] = los();
            f.write(kawalek);
        }
    }
}

void nasz_wysylanie(benchmark::State& stan) {
    SerwisWWatku serwis(R"({"status":"OK","msg":"Plik został zapisany."})", true);
    serwis.Obsluguj(UslugaSieciowa::KopiaOnline);
    MierzZeSzczytem(stan, [&stan] {
        for (int i = 0; i < LiczbaPlikow; ++i)
            if (!WyslijPlik("a@example.com", "123456", "t", "hasło", plik(i), {}, 0, QString()))
                stan.SkipWithError(qPrintable(KomunikatKopii));
    });
}

// The same requests bare: one kept-alive TLS connection with TCP_NODELAY to the same fake
// service, every file's request carrying the same fields (a hash of the same length, not
// computed) and the same encrypted bytes (marker, file, padding), encrypted piece by piece as
// they are written, and its reply read before the next file goes.
void bazowy_wysylanie(benchmark::State& stan) {
    // Pieces of the size our client writes: larger ones only held more in memory, no faster.
    constexpr qint64 Porcja = 256 * 1024;
    SerwisWWatku serwis(R"({"status":"OK","msg":"Plik został zapisany."})", true);
    const QUrl url(serwis.Adres());
    const KluczKopii klucz = KluczZHasla(QStringLiteral("hasło"));
    const QString hash(64, u'0');
    MierzZeSzczytem(stan, [&] {
        QSslSocket gniazdo;
        if (!PolaczTls(gniazdo, url)) {
            stan.SkipWithError("TLS");
            return;
        }
        QByteArray bufor;
        for (int i = 0; i < LiczbaPlikow; ++i) {
            QFile f(plik(i));
            if (!f.open(QIODevice::ReadOnly)) {
                stan.SkipWithError("odczyt pliku");
                return;
            }
            const qint64 jawne = ZnacznikKopii.size() + f.size();
            const qint64 zaszyfrowane = (jawne / SzyfrAes::RozmiarBloku + 1) * SzyfrAes::RozmiarBloku;
            const ZadanieWCzesciach zadanie = ZadanieWokolPliku(
                url,
                {{"action", "putfile"},
                 {"email", "a@example.com"},
                 {"pin", "123456"},
                 {"token", "t"},
                 {"filetype", "0"},
                 {"filename", QString()},
                 {"filehash", hash}},
                QFileInfo(f).fileName(), zaszyfrowane);
            SzyfrAes szyfr(SzyfrAes::Kierunek::Szyfrowanie, klucz.klucz, klucz.iv);
            QByteArray wynik = zadanie.poczatek;
            szyfr.Dodaj(ZnacznikKopii, wynik);
            bool ok = true;
            while (ok && !f.atEnd()) {
                szyfr.Dodaj(f.read(Porcja), wynik);
                ok = Zapisz(gniazdo, wynik, Porcja);
                wynik.clear();
            }
            szyfr.Zakoncz(wynik);
            wynik += zadanie.koniec;
            if (!ok || !Zapisz(gniazdo, wynik, 0) || !Odpowiedz(gniazdo, bufor)) {
                stan.SkipWithError("wysyłanie");
                return;
            }
        }
    });
}

// A TCP sink on 127.0.0.1 that takes one connection, reads everything and drops it.
class UjscieTcp {
public:
    UjscieTcp() {
        m_nasluch = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t dlugosc = sizeof adres;
        if (m_nasluch < 0 || bind(m_nasluch, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0 ||
            listen(m_nasluch, 1) != 0 ||
            getsockname(m_nasluch, reinterpret_cast<sockaddr*>(&adres), &dlugosc) != 0)
            return;
        m_port = ntohs(adres.sin_port);
        m_watek = std::thread([this] {
            const int polaczenie = accept(m_nasluch, nullptr, nullptr);
            if (polaczenie < 0)
                return;
            std::vector<char> bufor(1 << 20);
            while (read(polaczenie, bufor.data(), bufor.size()) > 0) {
            }
            close(polaczenie);
        });
    }
    ~UjscieTcp() {
        if (m_watek.joinable()) {
            // A sink never connected to still waits in accept: a connection closed at once ends it.
            if (!m_polaczono)
                close(Polacz());
            m_watek.join();
        }
        if (m_nasluch >= 0)
            close(m_nasluch);
    }
    // A connection to the sink, or -1.
    int Polacz() {
        if (m_port == 0)
            return -1;
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        adres.sin_port = htons(m_port);
        if (s >= 0 && connect(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0) {
            close(s);
            return -1;
        }
        m_polaczono = s >= 0;
        return s;
    }
    // Waits until the sink has read everything the closed connection carried.
    void Czekaj() {
        if (m_watek.joinable())
            m_watek.join();
    }

private:
    int m_nasluch = -1;
    quint16 m_port = 0;
    bool m_polaczono = false;
    std::thread m_watek;
};

bool wyslijWszystko(int gniazdo, const QByteArray& dane) {
    for (qsizetype wyslane = 0; wyslane < dane.size();) {
        const ssize_t n = write(gniazdo, dane.constData() + wyslane, size_t(dane.size() - wyslane));
        if (n <= 0)
            return false;
        wyslane += n;
    }
    return true;
}

// The bytes the upload sends for the files (marker, file, padding, each file encrypted on its
// own), written to a plain socket in pieces of the size our client writes, until the sink has
// read them all: no TLS, no HTTP, no reply.
void bazowy_gniazdo(benchmark::State& stan) {
    constexpr qint64 Porcja = 256 * 1024;
    const KluczKopii klucz = KluczZHasla(QStringLiteral("hasło"));
    std::unique_ptr<UjscieTcp> ujscie;
    int gniazdo = -1;
    MierzZeSzczytem(
        stan,
        [&] {
            ujscie = std::make_unique<UjscieTcp>();
            gniazdo = ujscie->Polacz();
        },
        [&] {
            if (gniazdo < 0) {
                stan.SkipWithError("gniazdo");
                return;
            }
            bool ok = true;
            for (int i = 0; ok && i < LiczbaPlikow; ++i) {
                QFile f(plik(i));
                if (!f.open(QIODevice::ReadOnly)) {
                    stan.SkipWithError("odczyt pliku");
                    break;
                }
                SzyfrAes szyfr(SzyfrAes::Kierunek::Szyfrowanie, klucz.klucz, klucz.iv);
                QByteArray wynik;
                szyfr.Dodaj(ZnacznikKopii, wynik);
                while (ok && !f.atEnd()) {
                    szyfr.Dodaj(f.read(Porcja), wynik);
                    ok = wyslijWszystko(gniazdo, wynik);
                    wynik.clear();
                }
                szyfr.Zakoncz(wynik);
                ok = ok && wyslijWszystko(gniazdo, wynik);
            }
            close(gniazdo);
            gniazdo = -1;
            ujscie->Czekaj();
            if (!ok)
                stan.SkipWithError("zapis do gniazda");
        });
    ujscie.reset();
}

void nasz_sha256(benchmark::State& stan) {
    for (auto _ : stan)
        for (int i = 0; i < LiczbaPlikow; ++i)
            if (Sha256Pliku(plik(i)).size() != 64)
                stan.SkipWithError("Sha256Pliku");
}

void bazowy_sha256(benchmark::State& stan) {
    for (auto _ : stan) {
        for (int i = 0; i < LiczbaPlikow; ++i) {
            QFile f(plik(i));
            f.open(QIODevice::ReadOnly);
            EVP_MD_CTX* ctx = EVP_MD_CTX_new();
            EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
            while (!f.atEnd()) {
                const QByteArray k = f.read(Kawalek);
                EVP_DigestUpdate(ctx, k.constData(), k.size());
            }
            unsigned char skrot[32];
            unsigned int dlugosc = 0;
            EVP_DigestFinal_ex(ctx, skrot, &dlugosc);
            EVP_MD_CTX_free(ctx);
            benchmark::DoNotOptimize(skrot);
        }
    }
}

} // namespace

// The backup window's figures (BenchOknaKopii.cpp); what they made ends before the application.
void ZarejestrujOknoKopii();
void ZakonczOknoKopii();

int main(int argc, char** argv) {
    // The backup window is a window: it needs the GUI application, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    ZaufajTestowemuCA();
    przygotujPliki();
    Para("wysylanie_kopii", nasz_wysylanie, bazowy_wysylanie, 1);
    Para("wysylanie_kopii_gniazdo", nasz_wysylanie, bazowy_gniazdo, 1);
    Para("sha256_pliku", nasz_sha256, bazowy_sha256, 1);
    ZarejestrujOknoKopii();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ZakonczOknoKopii();
    return 0;
}
