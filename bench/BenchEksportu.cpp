// The export to the online catalogue against what it cannot do without: the same number of bare
// multipart POSTs of the same bodies, written whole to one kept-alive TLS connection with
// TCP_NODELAY and each reply read before the next request, to the fake service answering at once
// over HTTPS in its own thread. Also the login whose reply lists the hashes of 20 000 files
// the account holds.
#include "GeneratorKatalogu.h"
#include "KatalogTymczasowy.h"
#include "Para.h"
#include "SerwisWWatku.h"
#include "ZadaniaHttps.h"
#include "import/TFormImportCSV.h"
#include "model/Baza.h"
#include "model/Obiekt.h"
#include "model/Zmienneglobalne.h"
#include "platform/AdresyUslug.h"
#include "platform/KlientHttp.h"
#include "platform/Skroty.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSslSocket>
#include <QUrl>
#include <cstdio>
#include <random>

namespace {

// The line count expected in nasz_eksport is worked out from this, so the two stay in step when
// the size changes.
constexpr int LiczbaObiektow = 2000;
// Keep this a multiple of 8: the photo buffer is filled as whole 64-bit words, 51200 / 8 = 6400 of
// them, and a remainder would keep its zero bytes.
constexpr int RozmiarZdjecia = 50 * 1024;
constexpr int LiczbaSkrotow = 20000;

// The one reply given to every request of both export benchmarks. Its empty list reports no files
// on the account, and its token "t" is the one the baseline writes into its own requests.
const QByteArray kOdpowiedz = R"({"status":"OK","msg":"","token":"t","account":{"items":[]}})";

// One entry's requests as the baseline sends them: two files, then the entry's fields.
struct Wpis {
    QString zdjecia[2];
    QString skroty[2];
    PolaHttp pola;
};
// Filled once by przygotujKatalog before the benchmarks run, then only read by bazowy_eksport, so
// that preparing the fields and hashes stays out of the baseline's time.
std::vector<Wpis>& wpisy() {
    static std::vector<Wpis> w;
    return w;
}

// The catalogue: its first type alone, every entry with two photos of its own in the media
// store and no documents.
bool przygotujKatalog() {
    // Builds both sides' input in one pass: the catalogue entries for the dialog and the matching
    // Wpis records for the baseline. Returns false at the first photo that cannot be opened or
    // written whole, leaving the records incomplete, so the caller must stop then.
    GenerujKatalog({.LiczbaZbiorow = 1, .LiczbaObiektow = LiczbaObiektow});
    gFolderMultimedia = katalog().filePath(QStringLiteral("Multimedia")) + u'/';
    QDir().mkpath(gFolderMultimedia);
    // The fixed seed gives the same photo bytes in every run.
    std::mt19937_64 los(7);
    QByteArray bajty(RozmiarZdjecia, '\0');
    TObiektyPX& obiekty = *gBaza->Obiekty;
    for (int i = 0; i < obiekty.Liczba(false); ++i) {
        TObiektPX* o = obiekty.Obiekt(i, false);
        o->Zdjecia.clear();
        o->Dokumenty.clear();
        Wpis wpis;
        for (int z = 0; z < 2; ++z) {
            // The one buffer is refilled for each photo, so every file has contents, and with them
            // a hash, of its own.
            auto* slowa = reinterpret_cast<quint64*>(bajty.data());
            for (int j = 0; j < RozmiarZdjecia / 8; ++j)
                slowa[j] = los();
            const QString nazwa = QStringLiteral("%1_%2.jpg").arg(i).arg(z);
            QFile f(gFolderMultimedia + nazwa);
            if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size())
                return false;
            // The entry refers to the photo by "#" and the bare name, such as "#0_1.jpg", while
            // the file itself lies in the media folder under "0_1.jpg".
            TPlikM zdjecie;
            zdjecie.Sciezka = u'#' + nazwa;
            zdjecie.Nazwa = nazwa;
            o->Zdjecia.push_back(zdjecie);
            wpis.zdjecia[z] = gFolderMultimedia + nazwa;
            wpis.skroty[z] = Sha256Pliku(wpis.zdjecia[z]);
        }
        // Attributes 1 to 3 are left out because they travel below as Name, Description and Tags.
        // The others go under their number, attribute 5 as "F_5", and empty ones are not sent.
        QJsonObject atrybuty;
        for (const TDaneAtr* w : o->Wartosci)
            if (w->NumerAtrybutu > 3 && !w->Tekst.isEmpty())
                atrybuty.insert(QStringLiteral("F_%1").arg(w->NumerAtrybutu), w->Tekst);
        // The entry names its photos by hash, the same hash under which the baseline uploads each
        // file beforehand.
        QJsonArray zdjecia;
        for (int z = 0; z < 2; ++z)
            zdjecia.append(QJsonObject{{"File", wpis.skroty[z]}, {"Name", o->Zdjecia[z].Nazwa}});
        wpis.pola = {
            {"Attributes",
             QString::fromUtf8(QJsonDocument(atrybuty).toJson(QJsonDocument::Compact))},
            {"Description", o->WartoscSurowa(2)},
            {"Documents", "[]"},
            {"ModulID", gBaza->ZnajdzModul(o->KOD)->ModulID},
            {"Name", o->WartoscSurowa(1)},
            {"ObjectID", o->ObjectID},
            {"Pictures", QString::fromUtf8(QJsonDocument(zdjecia).toJson(QJsonDocument::Compact))},
            {"Status", "1"},
            {"Tags", o->WartoscSurowa(3)},
            {"action", "addobject"},
            {"token", "t"},
            {"username", TFormImportCSV::KontoSerwisu()}};
        wpisy().push_back(std::move(wpis));
    }
    return true;
}

// Drives the real dialog from ticking the collections to the final message. The log is read as
// soon as Button3Click returns, so the export has to be finished by then.
void nasz_eksport(benchmark::State& stan) {
    SerwisWWatku serwis(kOdpowiedz, true);
    serwis.Obsluguj(UslugaSieciowa::KatalogOnline);
    TFormImportCSV dialog;
    for (auto _ : stan) {
        dialog.UstawTrybOkna(10, false);
        dialog.show();
        for (int i = 0; i < dialog.CheckListBoxZbiory->count(); ++i)
            dialog.CheckListBoxZbiory->item(i)->setCheckState(Qt::Checked);
        dialog.Button3Click();
        // A complete export logs two lines for each entry and three more, here 3 + 2 * 2000 =
        // 4003, and ends with the success message. Checking both keeps an export that stopped
        // early from passing as a fast one.
        const int linie = dialog.ListBoxLog->count();
        if (linie != 3 + 2 * LiczbaObiektow ||
            dialog.ListBoxLog->item(linie - 1)->text() !=
                QStringLiteral("Eksport został zakończony poprawnie."))
            stan.SkipWithError("eksport nie doszedł do końca");
        dialog.hide();
    }
}

// A multipart/form-data request as it goes on the wire: the fields, then the file when given.
QByteArray Zadanie(const QUrl& adres, const PolaHttp& pola, const QString& plik) {
    QByteArray bajty;
    if (!plik.isEmpty()) {
        QFile f(plik);
        f.open(QIODevice::ReadOnly);
        bajty = f.readAll();
    }
    const ZadanieWCzesciach z =
        ZadanieWokolPliku(adres, pola, QFileInfo(plik).fileName(), bajty.size());
    return z.poczatek + bajty + z.koniec;
}

void bazowy_eksport(benchmark::State& stan) {
    SerwisWWatku serwis(kOdpowiedz, true);
    const QUrl url(serwis.Adres() + QStringLiteral("/collection.php"));
    for (auto _ : stan) {
        // Each round opens its own connection, so one TLS handshake is part of the time and is
        // spread over all the requests of that round.
        QSslSocket gniazdo;
        if (!PolaczTls(gniazdo, url)) {
            stan.SkipWithError("TLS");
            return;
        }
        QByteArray bufor;
        // Waiting for the reply inside the helper keeps requests strictly one after another. The
        // buffer belongs to the connection, which is why it is declared beside the socket and not
        // in here.
        const auto wyslij = [&](const QByteArray& zadanie) {
            gniazdo.write(zadanie);
            if (!Odpowiedz(gniazdo, bufor))
                stan.SkipWithError("odpowiedź");
        };
        // Three requests for each entry, 6000 in a round: both photos first, then the entry that
        // refers to them. The photos are read from disk within the timing.
        for (const Wpis& wpis : wpisy()) {
            for (int z = 0; z < 2; ++z)
                wyslij(Zadanie(url,
                               {{"action", "addfile"},
                                {"filehash", wpis.skroty[z]},
                                {"token", "t"},
                                {"username", TFormImportCSV::KontoSerwisu()},
                                {"filename", wpis.skroty[z]}},
                               wpis.zdjecia[z]));
            wyslij(Zadanie(url, wpis.pola, {}));
        }
    }
}

// Hashing the numbers 0 to 19999 gives distinct 64-digit names that are the same in every run,
// with no files needed behind them.
QByteArray odpowiedzZeSkrotami() {
    QJsonArray items;
    for (int i = 0; i < LiczbaSkrotow; ++i)
        items.append(QString::fromLatin1(
            QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Sha256).toHex()));
    return QJsonDocument(QJsonObject{{"status", "OK"},
                                     {"msg", ""},
                                     {"token", "t"},
                                     {"account", QJsonObject{{"items", items}}}})
        .toJson(QJsonDocument::Compact);
}

// One dialog logs in over and over, so the check also requires that a repeated login ends with
// exactly 20 000 hashes again.
void nasz_logowanie(benchmark::State& stan) {
    SerwisWWatku serwis(odpowiedzZeSkrotami(), true);
    serwis.Obsluguj(UslugaSieciowa::KatalogOnline);
    TFormImportCSV dialog;
    for (auto _ : stan)
        if (!dialog.ZalogujDoSerwisu(false) || dialog.PlikiNaSerwerze.size() != LiczbaSkrotow)
            stan.SkipWithError("logowanie");
}

// The same request, and the reply read by Qt's JSON into a set.
void bazowy_logowanie(benchmark::State& stan) {
    SerwisWWatku serwis(odpowiedzZeSkrotami(), true);
    const QString url = serwis.Adres() + QStringLiteral("/collection.php");
    const PolaHttp pola{
        {"action", "login"}, {"password", "kawenu"}, {"username", TFormImportCSV::KontoSerwisu()}};
    for (auto _ : stan) {
        const OdpowiedzHttp odpowiedz = klientHttp().WyslijCzesci(url, CzesciZPol(pola));
        const QJsonArray items = QJsonDocument::fromJson(odpowiedz.tresc)
                                     .object()
                                     .value("account")
                                     .toObject()
                                     .value("items")
                                     .toArray();
        // A reply that is not valid JSON gives an empty array and so an empty set, which the size
        // check below catches along with missing or repeated hashes.
        QSet<QString> skroty;
        for (const QJsonValue& v : items)
            skroty.insert(v.toString().toLower());
        if (skroty.size() != LiczbaSkrotow)
            stan.SkipWithError("logowanie");
    }
}

} // namespace

int main(int argc, char** argv) {
    // Has to be set before QApplication is constructed, since that is when Qt picks its platform
    // plugin; the dialog then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    ZaufajTestowemuCA();
    // Both export benchmarks depend on the catalogue and the records made here, so nothing is run
    // if this fails.
    if (!przygotujKatalog()) {
        std::fprintf(stderr, "nie można zapisać zdjęć\n");
        return 1;
    }
    ParaNaprzemian("eksport_katalogu", nasz_eksport, bazowy_eksport, 1);
    Para("logowanie_20000_plikow", nasz_logowanie, bazowy_logowanie, 5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
