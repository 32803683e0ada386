// The cloud backup's upload against what it cannot do without: encrypting the same bytes with
// AES-256-CBC and pushing them through a plain TCP connection on 127.0.0.1. The service is the
// fake one, over HTTPS, in its own thread, taking the bodies into a sink. Also the file hash of
// the media store against OpenSSL's SHA-256 of the same files.
#include "Para.h"
#include "SerwisWWatku.h"
#include "SzczytPamieci.h"
#include "fakes/CertyfikatyTestowe.h"
#include "fakes/SerwerHttpTestowy.h"
#include "online/Backuonlineapi.h"
#include "platform/AdresyUslug.h"
#include "platform/Skroty.h"
#include "platform/SzyfrAes.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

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

// A TCP sink on 127.0.0.1 that reads and drops everything.
class UjscieTcp {
public:
    UjscieTcp() {
        m_nasluch = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_nasluch, reinterpret_cast<sockaddr*>(&adres), sizeof adres);
        listen(m_nasluch, 1);
        socklen_t dlugosc = sizeof adres;
        getsockname(m_nasluch, reinterpret_cast<sockaddr*>(&adres), &dlugosc);
        m_port = ntohs(adres.sin_port);
        m_watek = std::thread([this] {
            const int polaczenie = accept(m_nasluch, nullptr, nullptr);
            std::vector<char> bufor(1 << 20);
            while (read(polaczenie, bufor.data(), bufor.size()) > 0) {
            }
            close(polaczenie);
        });
    }
    ~UjscieTcp() {
        m_watek.join();
        close(m_nasluch);
    }
    int Polacz() const {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        adres.sin_port = htons(m_port);
        connect(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres);
        return s;
    }

private:
    int m_nasluch = -1;
    quint16 m_port = 0;
    std::thread m_watek;
};

bool wyslijWszystko(int gniazdo, const QByteArray& dane) {
    for (qsizetype wyslane = 0; wyslane < dane.size();) {
        const ssize_t n = write(gniazdo, dane.constData() + wyslane, dane.size() - wyslane);
        if (n <= 0)
            return false;
        wyslane += n;
    }
    return true;
}

void bazowy_wysylanie(benchmark::State& stan) {
    long szczyt = 0;
    SzczytPamieci pamiec;
    const QByteArray klucz(32, 'k'), iv(16, 'v');
    for (auto _ : stan) {
        stan.PauseTiming();
        pamiec.Start();
        UjscieTcp ujscie;
        const int gniazdo = ujscie.Polacz();
        stan.ResumeTiming();
        for (int i = 0; i < LiczbaPlikow; ++i) {
            QFile f(plik(i));
            f.open(QIODevice::ReadOnly);
            SzyfrAes szyfr(SzyfrAes::Kierunek::Szyfrowanie, klucz, iv);
            QByteArray wynik;
            while (!f.atEnd()) {
                wynik.clear();
                szyfr.Dodaj(f.read(Kawalek), wynik);
                if (!wyslijWszystko(gniazdo, wynik))
                    stan.SkipWithError("zapis do gniazda");
            }
            wynik.clear();
            szyfr.Zakoncz(wynik);
            wyslijWszystko(gniazdo, wynik);
        }
        close(gniazdo);
        stan.PauseTiming();
        szczyt = std::max(szczyt, pamiec.Koniec());
        stan.ResumeTiming();
    }
    UstawSzczyt(stan, szczyt);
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
    Para("sha256_pliku", nasz_sha256, bazowy_sha256, 1);
    ZarejestrujOknoKopii();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ZakonczOknoKopii();
    return 0;
}
