#include "platform/Http_manager.h"

#include "platform/SciezkaJson.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

QString OstatniStatus;
QString OstatniKomunikat;

namespace {

// The reply's JSON object; none for a body that is not one.
bool CzytajJson(const QByteArray& tresc, QJsonValue& korzen) {
    QJsonParseError blad;
    const QJsonDocument dokument = QJsonDocument::fromJson(tresc, &blad);
    if (blad.error != QJsonParseError::NoError || !dokument.isObject())
        return false;
    korzen = dokument.object();
    return true;
}

void UstawZOdpowiedzi(const QJsonValue& korzen, int status) {
    OstatniStatus = TekstJson(korzen, QStringLiteral("status"));
    OstatniKomunikat = TekstJson(korzen, QStringLiteral("msg"));
    if (status != 200 && OstatniKomunikat.isEmpty()) {
        OstatniStatus = QStringLiteral("ERROR");
        OstatniKomunikat = QStringLiteral("Serwer odpowiedział kodem %1.").arg(status);
    }
}

// A reply that never came, one the client stopped (its deadline, its size ceiling, a break),
// or one that is not the service's JSON (a proxy's page): the status is an error and the
// message says why, so the caller never shows an empty reason, blames the connection for a page
// that did come, or blames the page for what the client cut off.
void UstawBladOdpowiedzi(const OdpowiedzHttp& odpowiedz, const QString& adres) {
    OstatniStatus = QStringLiteral("ERROR");
    if (odpowiedz.status == 0) {
        OstatniKomunikat = odpowiedz.blad.isEmpty()
                               ? QStringLiteral("Błąd połączenia z serwerem!")
                               : odpowiedz.blad;
        return;
    }
    const QString host = QUrl(adres).host();
    const bool przezKlienta = odpowiedz.rodzaj != RodzajBleduHttp::Brak &&
                              odpowiedz.rodzaj != RodzajBleduHttp::Status &&
                              !odpowiedz.blad.isEmpty();
    if (przezKlienta) {
        OstatniKomunikat = QStringLiteral("Nie można odczytać odpowiedzi serwisu [%1]: %2")
                               .arg(host, odpowiedz.blad);
        return;
    }
    OstatniKomunikat = QStringLiteral("Nie można odczytać odpowiedzi serwisu [%1]: to nie jest "
                                      "odpowiedź tego serwisu (kod HTTP %2).")
                           .arg(host)
                           .arg(odpowiedz.status);
}

} // namespace

bool PobierzPlikZSieci(const QString& url, const QString& sciezka, bool pomin) {
    if (pomin && QFileInfo::exists(sciezka))
        return true;
    // The genealogy cache keeps pictures of persons. Nothing stops this call: it has a fixed end.
    const ZakresLimitowHttp limity({.najwiekszaTresc = 64 * LimityHttp::MB,
                                    .calkowityMs = 4 * KlientHttp::DomyslneLimity().calkowityMs});
    return klientHttp().PobierzDoPliku(url, sciezka).ok;
}

QString WyslijFormularz(const QString& host, const QString& sciezkaUrl, const PolaHttp& pola,
                        QStringList* lista, const QString& sciezkaTablicy) {
    OstatniStatus.clear();
    OstatniKomunikat.clear();
    // The list of a catalogue's files on the service may be long; nothing stops this call, so it
    // has a fixed end.
    const ZakresLimitowHttp limity({.najwiekszaTresc = 48 * LimityHttp::MB,
                                    .calkowityMs = 4 * KlientHttp::DomyslneLimity().calkowityMs});
    const OdpowiedzHttp odpowiedz = klientHttp().WyslijCzesci(host + sciezkaUrl, CzesciZPol(pola));
    QJsonValue korzen;
    if (odpowiedz.status == 0 || !CzytajJson(odpowiedz.tresc, korzen)) {
        UstawBladOdpowiedzi(odpowiedz, host);
        return QString();
    }
    UstawZOdpowiedzi(korzen, odpowiedz.status);
    if (odpowiedz.status != 200)
        return QString();
    if (lista) {
        const int rozmiar = RozmiarTablicyJson(korzen, sciezkaTablicy);
        for (int i = 0; i < rozmiar; ++i)
            lista->append(TekstJson(korzen, sciezkaTablicy + u'[' + QString::number(i) + u']'));
    }
    return TekstJson(korzen, QStringLiteral("token"));
}

QString WyslijFormularzZPlikiem(const QString& host, const QString& sciezkaUrl,
                                const PolaHttp& pola, const QString& sciezkaPliku,
                                const QString& nazwaZdalna, const QByteArray* bajtyPliku) {
    OstatniStatus.clear();
    OstatniKomunikat.clear();
    if (!bajtyPliku) {
        QFile plik(sciezkaPliku);
        if (sciezkaPliku.isEmpty() || QFileInfo(sciezkaPliku).isDir() ||
            !plik.open(QIODevice::ReadOnly)) {
            OstatniStatus = QStringLiteral("ERROR");
            OstatniKomunikat = QStringLiteral("Nie można wczytać pliku!");
            return QString();
        }
    }
    PolaHttp wszystkie = pola;
    wszystkie.append({QStringLiteral("filename"), nazwaZdalna});
    OdpowiedzHttp odpowiedz;
    if (bajtyPliku) {
        CzesciHttp czesci = CzesciZPol(wszystkie);
        czesci.append({.nazwa = QStringLiteral("file"),
                       .tresc = *bajtyPliku,
                       .nazwaPliku = QFileInfo(sciezkaPliku).fileName(),
                       .typTresci = "application/octet-stream"});
        odpowiedz = klientHttp().WyslijCzesci(host + sciezkaUrl, czesci);
    } else {
        odpowiedz = klientHttp().WyslijWieloczesciowy(
            host + sciezkaUrl, wszystkie, QStringLiteral("file"), sciezkaPliku, QString());
    }
    QJsonValue korzen;
    if (odpowiedz.status == 0 || !CzytajJson(odpowiedz.tresc, korzen)) {
        UstawBladOdpowiedzi(odpowiedz, host);
        return QString();
    }
    UstawZOdpowiedzi(korzen, odpowiedz.status);
    return QString();
}
