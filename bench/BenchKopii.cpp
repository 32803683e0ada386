// The cloud backup's upload against what it cannot do without: the same bytes encrypted with
// AES-256-CBC and posted bare over HTTPS to the same fake service, which runs in its own thread
// and takes the bodies into a sink. Ours also hashes every file before it sends it. Also the file hash of
// the media store against OpenSSL's SHA-256 of the same files.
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
#include <random>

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
