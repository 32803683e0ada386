// The backup window's work over the catalogue's files against what it cannot do without. The
// service is the fake one, over HTTPS, in its own thread. Registered by bench_kopia's main.
// - "przygotowanie_kopii", "kontrola_mediow": preparing a full copy and the start-up media check,
//   both over 2 000 attached files of 1 MB, against the bare SHA-256 of the same files;
// - "konto_i_lista_kopii": refreshing an account of 50 000 items and filling the copies list,
//   three times in one session (the second and third refresh reuse the previous one's items),
//   against a bare parse of the service's reply;
// - "konto_i_lista_kopii_pierwsza": the first reading of that account in a session (a session
//   just started, holding no items), against the same bare parse.
#include "Para.h"
#include "SerwisWWatku.h"
#include "online/Backuonlineapi.h"
#include "online/TBackupOnlineForm.h"
#include "online/TOKRightDlg.h"
#include "platform/AdresyUslug.h"
#include "platform/Skroty.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <random>

namespace {

constexpr int LiczbaPlikow = 2000;
constexpr qint64 RozmiarPliku = 1 << 20;
constexpr int LiczbaElementow = 50000;

QTemporaryDir& folder() {
    static QTemporaryDir f;
    return f;
}

QString plik(int i) {
    return folder().filePath(QStringLiteral("m_%1.jpg").arg(i));
}

QStringList& skroty() {
    static QStringList s;
    return s;
}

// Made once, by the first benchmark that needs them, outside its timing.
void przygotujPliki() {
    if (!skroty().isEmpty())
        return;
    std::mt19937_64 los(7);
    QByteArray tresc(RozmiarPliku, '\0');
    for (int i = 0; i < LiczbaPlikow; ++i) {
        auto* slowa = reinterpret_cast<quint64*>(tresc.data());
        for (qint64 j = 0; j < RozmiarPliku / 8; ++j)
            slowa[j] = los();
        QFile f(plik(i));
        if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != RozmiarPliku)
            std::exit(1);
        skroty() << Sha256Pliku(plik(i));
    }
}

// The reply of account_info: copies of this database among the media files.
QByteArray OdpowiedzKonta() {
    QJsonArray lista;
    for (int i = 0; i < LiczbaElementow; ++i) {
        const QString nazwa =
            i % 10 == 0 ? NazwaZdalnaPlikuDanych("TSS", QStringLiteral("Kopia %1").arg(i), "")
                        : QStringLiteral("%1").arg(i, 64, 16, QChar(u'0'));
        lista.append(QJsonObject{
            {"name", nazwa},
            {"size", QString::number(1000 + i)},
            {"modifytime",
             QStringLiteral("2024-05-%1 12:00:00").arg(1 + i % 28, 2, 10, QChar(u'0'))}});
    }
    QJsonObject konto{{"account_maxsize", "5000"},
                      {"account_filelimit", 100000},
                      {"count", LiczbaElementow},
                      {"size", "100"},
                      {"items", lista}};
    return QJsonDocument(QJsonObject{{"status", "OK"}, {"msg", ""}, {"account", konto}})
        .toJson(QJsonDocument::Compact);
}

// The windows and the service live from registration until ZakonczOknoKopii, before the
// application object ends.
struct Stan {
    TOKRightDlg dialog;
    TBackupOnlineForm okno{&dialog};
    std::unique_ptr<SerwisWWatku> serwis;
};
std::unique_ptr<Stan>& stanOkna() {
    static std::unique_ptr<Stan> s;
    return s;
}

TBackupOnlineForm& okno() {
    return stanOkna()->okno;
}

void nasz_przygotowanie(benchmark::State& stan) {
    przygotujPliki();
    for (auto _ : stan) {
        okno().RozpocznijSesje(1, "TSS", folder().filePath("Temp/"), folder().path(), "", false);
        for (int i = 0; i < LiczbaPlikow; ++i)
            okno().DodajPlikMultimedialny(plik(i), QStringLiteral("Zdjęcie: %1").arg(i), QString());
        if (okno().LiczbaPlikowMultimedialnych() != LiczbaPlikow)
            stan.SkipWithError("kolejka");
    }
}

void nasz_kontrola(benchmark::State& stan) {
    przygotujPliki();
    for (auto _ : stan) {
        okno().RozpocznijSesje(3, "TSS", folder().filePath("Temp/"), folder().path(), "", false);
        for (int i = 0; i < LiczbaPlikow; ++i)
            okno().DodajPlikDoOdtworzenia(1, nullptr, plik(i),
                                          QStringLiteral("Zdjęcie ID: %1").arg(i), skroty().at(i));
        if (okno().LiczbaPlikowMultimedialnych() != 0)
            stan.SkipWithError("kolejka");
    }
}

void bazowy_sha(benchmark::State& stan) {
    przygotujPliki();
    for (auto _ : stan)
        for (int i = 0; i < LiczbaPlikow; ++i)
            benchmark::DoNotOptimize(Sha256Pliku(plik(i)));
}

void nasz_konto(benchmark::State& stan) {
    okno().RozpocznijSesje(2, "TSS", folder().filePath("Temp/"), folder().path(), "", false);
    okno().Email = QStringLiteral("jan@example.com");
    okno().Pin = QStringLiteral("123456");
    okno().Token = QStringLiteral("T");
    okno().Haslo = QStringLiteral("haslo");
    for (auto _ : stan) {
        okno().OdswiezKonto(true);
        if (okno().ListViewKopie->topLevelItemCount() != LiczbaElementow / 10)
            stan.SkipWithError("lista kopii");
    }
}

void nasz_konto_pierwsze(benchmark::State& stan) {
    for (auto _ : stan) {
        stan.PauseTiming();
        okno().RozpocznijSesje(2, "TSS", folder().filePath("Temp/"), folder().path(), "", false);
        okno().Email = QStringLiteral("jan@example.com");
        okno().Pin = QStringLiteral("123456");
        okno().Token = QStringLiteral("T");
        okno().Haslo = QStringLiteral("haslo");
        stan.ResumeTiming();
        okno().OdswiezKonto(true);
        if (okno().ListViewKopie->topLevelItemCount() != LiczbaElementow / 10)
            stan.SkipWithError("lista kopii");
    }
}

void bazowy_konto(benchmark::State& stan) {
    const QByteArray odpowiedz = OdpowiedzKonta();
    for (auto _ : stan)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(odpowiedz).object().size());
}

} // namespace

void ZarejestrujOknoKopii() {
    stanOkna() = std::make_unique<Stan>();
    stanOkna()->serwis = std::make_unique<SerwisWWatku>(OdpowiedzKonta(), false);
    stanOkna()->serwis->Obsluguj(UslugaSieciowa::KopiaOnline);
    Para("przygotowanie_kopii", nasz_przygotowanie, bazowy_sha, 3);
    Para("kontrola_mediow", nasz_kontrola, bazowy_sha, 3);
    Para("konto_i_lista_kopii", nasz_konto, bazowy_konto, 3);
    Para("konto_i_lista_kopii_pierwsza", nasz_konto_pierwsze, bazowy_konto, 3);
}

void ZakonczOknoKopii() {
    stanOkna().reset();
}
