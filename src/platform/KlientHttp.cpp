#include "platform/KlientHttp.h"

#include "platform/Klepsydra.h"
#include "platform/PlikAtomowy.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace {

std::unique_ptr<KlientHttp>& zainstalowany() {
    static std::unique_ptr<KlientHttp> k;
    return k;
}

using Wysylka = std::function<QNetworkReply*(QNetworkAccessManager&, const QNetworkRequest&)>;

OdpowiedzHttp Niepowodzenie(const QString& blad) {
    OdpowiedzHttp w;
    w.blad = blad;
    return w;
}

// Only the web: an address from a server or a file must not make the program read local files
// (file://) or reach anything else Qt happens to speak.
bool CzyAdresHttp(const QUrl& adres) {
    const QString schemat = adres.scheme().toLower();
    return adres.isValid() && (schemat == u"http" || schemat == u"https") &&
           !adres.host().isEmpty();
}

QString BladAdresu(const QString& url) {
    return QStringLiteral("Nieprawidłowy adres internetowy: %1").arg(url);
}

bool CzyStatusSukcesu(int status) {
    return status >= 200 && status <= 299;
}

int StatusOdpowiedzi(const QNetworkReply& odpowiedz) {
    return odpowiedz.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// One request from start to end. With `plik` the body goes to the file as it arrives (only the
// body of a 2xx answer: an error page must not become the user's file); without it the body is
// kept in memory. A new access manager each time: the calls are rare and share nothing, and no
// manager outlives the application object.
OdpowiedzHttp Wykonaj(const QUrl& adres, int limitCzasu, const Wysylka& wyslij,
                      PlikAtomowy* plik = nullptr) {
    UTILfunTWaitCursor klepsydra;

    QNetworkAccessManager siec;
    QNetworkRequest zadanie(adres);
    zadanie.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tessaro"));
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    const std::unique_ptr<QNetworkReply> odpowiedz(wyslij(siec, zadanie));

    // The limit is on silence, not on the whole transfer: a large download that keeps moving
    // must not be cut off, a server that stops answering must not hang the window.
    QTimer zegar;
    zegar.setSingleShot(true);
    zegar.setInterval(limitCzasu);
    bool przekroczonoCzas = false;
    QString bladZapisu;

    QNetworkReply* r = odpowiedz.get();
    QObject::connect(&zegar, &QTimer::timeout, r, [&] {
        przekroczonoCzas = true;
        r->abort();
    });
    const auto ozyw = [&zegar] {
        zegar.start();
    };
    QObject::connect(r, &QNetworkReply::uploadProgress, &zegar, ozyw);
    QObject::connect(r, &QNetworkReply::downloadProgress, &zegar, ozyw);
    if (plik) {
        QObject::connect(r, &QNetworkReply::readyRead, r, [&] {
            const QByteArray kawalek = r->readAll();
            if (!bladZapisu.isEmpty() || !CzyStatusSukcesu(StatusOdpowiedzi(*r)))
                return;
            if (!plik->Zapisz(kawalek)) {
                bladZapisu = plik->Blad();
                r->abort();
            }
        });
    }
    QEventLoop petla;
    QObject::connect(r, &QNetworkReply::finished, &petla, &QEventLoop::quit);
    zegar.start();
    if (!r->isFinished())
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    zegar.stop();

    OdpowiedzHttp w;
    w.status = StatusOdpowiedzi(*r);
    w.typTresci = r->rawHeader("Content-Type");
    if (przekroczonoCzas)
        w.blad = QStringLiteral("Przekroczono czas oczekiwania na odpowiedź serwera.");
    else if (!bladZapisu.isEmpty())
        w.blad = QStringLiteral("Nie można zapisać pliku %1: %2").arg(plik->Sciezka(), bladZapisu);
    else if (w.status != 0 && !CzyStatusSukcesu(w.status))
        w.blad = QStringLiteral("Serwer odpowiedział kodem %1.").arg(w.status);
    else if (r->error() != QNetworkReply::NoError)
        w.blad = QStringLiteral("Błąd połączenia z serwerem: %1").arg(r->errorString());
    else if (w.status == 0)
        w.blad = QStringLiteral("Błąd połączenia z serwerem: brak odpowiedzi HTTP.");
    else
        w.ok = true;

    if (!plik) {
        if (r->isOpen()) // an aborted reply is closed
            w.tresc = r->readAll();
    } else if (w.ok) {
        const QByteArray reszta = r->readAll();
        if (!plik->Zapisz(reszta) || !plik->Zatwierdz()) {
            w.ok = false;
            w.blad =
                QStringLiteral("Nie można zapisać pliku %1: %2").arg(plik->Sciezka(), plik->Blad());
        }
    } else {
        plik->Porzuc();
    }
    return w;
}

// A name or file name inside a Content-Disposition header, escaped the way browsers do.
QByteArray WCudzyslowie(const QString& tekst) {
    QByteArray b = tekst.toUtf8();
    b.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + b + '"';
}

// Every value percent-encoded whole: a "+" of Base64 or of an e-mail address must not arrive as
// a blank.
QByteArray TrescFormularza(const PolaHttp& pola) {
    QByteArray tresc;
    for (const auto& [nazwa, wartosc] : pola) {
        if (!tresc.isEmpty())
            tresc += '&';
        tresc += QUrl::toPercentEncoding(nazwa) + '=' + QUrl::toPercentEncoding(wartosc);
    }
    return tresc;
}

Wysylka WysylkaFormularza(const QByteArray& tresc) {
    return [tresc](QNetworkAccessManager& siec, const QNetworkRequest& z) {
        QNetworkRequest zadanie(z);
        zadanie.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        return siec.post(zadanie, tresc);
    };
}

// A call whose answer goes to the file. The file is opened before the request, so that a folder
// we cannot write to costs no transfer.
OdpowiedzHttp WykonajDoPliku(const QString& url, const QString& sciezkaPliku, int limitCzasu,
                             const Wysylka& wyslij) {
    const QUrl adres(url);
    if (!CzyAdresHttp(adres))
        return Niepowodzenie(BladAdresu(url));
    PlikAtomowy plik(sciezkaPliku);
    if (sciezkaPliku.isEmpty() || !plik.Otworz())
        return Niepowodzenie(
            QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezkaPliku, plik.Blad()));
    return Wykonaj(adres, limitCzasu, wyslij, &plik);
}

} // namespace

CzesciHttp CzesciZPol(const PolaHttp& pola) {
    CzesciHttp czesci;
    czesci.reserve(pola.size());
    for (const auto& [nazwa, wartosc] : pola)
        czesci.append({.nazwa = nazwa, .tresc = wartosc.toUtf8()});
    return czesci;
}

KlientHttp& klientHttp() {
    auto& k = zainstalowany();
    if (!k)
        k = std::make_unique<KlientHttpQt>();
    return *k;
}

void UstawKlientaHttp(std::unique_ptr<KlientHttp> nowyKlient) {
    zainstalowany() = std::move(nowyKlient);
}

void KlientHttpQt::UstawLimitCzasu(int ms) {
    m_limitCzasu = ms > 0 ? ms : DomyslnyLimitCzasu;
}

OdpowiedzHttp KlientHttpQt::Pobierz(const QString& url) {
    const QUrl adres(url);
    if (!CzyAdresHttp(adres))
        return Niepowodzenie(BladAdresu(url));
    return Wykonaj(adres, m_limitCzasu, [](QNetworkAccessManager& siec, const QNetworkRequest& z) {
        return siec.get(z);
    });
}

OdpowiedzHttp KlientHttpQt::PobierzDoPliku(const QString& url, const QString& sciezkaPliku) {
    return WykonajDoPliku(
        url, sciezkaPliku, m_limitCzasu,
        [](QNetworkAccessManager& siec, const QNetworkRequest& z) { return siec.get(z); });
}

OdpowiedzHttp KlientHttpQt::WyslijFormularz(const QString& url, const PolaHttp& pola) {
    const QUrl adres(url);
    if (!CzyAdresHttp(adres))
        return Niepowodzenie(BladAdresu(url));
    return Wykonaj(adres, m_limitCzasu, WysylkaFormularza(TrescFormularza(pola)));
}

OdpowiedzHttp KlientHttpQt::WyslijFormularzDoPliku(const QString& url, const PolaHttp& pola,
                                                   const QString& sciezkaPliku) {
    return WykonajDoPliku(url, sciezkaPliku, m_limitCzasu,
                          WysylkaFormularza(TrescFormularza(pola)));
}

OdpowiedzHttp KlientHttpQt::WyslijWieloczesciowy(const QString& url, const PolaHttp& pola,
                                                 const QString& nazwaPolaPliku,
                                                 const QString& sciezkaPliku,
                                                 const QString& nazwaPlikuZdalna) {
    CzesciHttp czesci = CzesciZPol(pola);
    if (!sciezkaPliku.isEmpty())
        czesci.append({.nazwa = nazwaPolaPliku,
                       .sciezkaPliku = sciezkaPliku,
                       .nazwaPliku = nazwaPlikuZdalna.isEmpty() ? QFileInfo(sciezkaPliku).fileName()
                                                                : nazwaPlikuZdalna,
                       .typTresci = "application/octet-stream"});
    return WyslijCzesci(url, czesci);
}

OdpowiedzHttp KlientHttpQt::WyslijCzesci(const QString& url, const CzesciHttp& czesci) {
    const QUrl adres(url);
    if (!CzyAdresHttp(adres))
        return Niepowodzenie(BladAdresu(url));

    QHttpMultiPart wieloczesciowe(QHttpMultiPart::FormDataType);
    for (const CzescFormularzaHttp& c : czesci) {
        QByteArray dyspozycja = "form-data; name=" + WCudzyslowie(c.nazwa);
        if (!c.nazwaPliku.isEmpty())
            dyspozycja += "; filename=" + WCudzyslowie(c.nazwaPliku);
        QHttpPart czesc;
        czesc.setRawHeader("Content-Disposition", dyspozycja);
        if (!c.typTresci.isEmpty())
            czesc.setRawHeader("Content-Type", c.typTresci);
        if (c.sciezkaPliku.isEmpty()) {
            czesc.setBody(c.tresc);
        } else {
            // Read from the disk while it is sent: the file may be larger than we want in memory.
            auto* plik = new QFile(c.sciezkaPliku, &wieloczesciowe);
            if (QFileInfo(c.sciezkaPliku).isDir() || !plik->open(QIODevice::ReadOnly))
                return Niepowodzenie(QStringLiteral("Nie można otworzyć pliku do wysłania %1: %2")
                                         .arg(c.sciezkaPliku, plik->errorString()));
            czesc.setBodyDevice(plik);
        }
        wieloczesciowe.append(czesc);
    }
    return Wykonaj(adres, m_limitCzasu,
                   [&wieloczesciowe](QNetworkAccessManager& siec, const QNetworkRequest& z) {
                       return siec.post(z, &wieloczesciowe);
                   });
}
