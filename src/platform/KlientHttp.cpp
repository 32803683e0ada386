#include "platform/KlientHttp.h"

#include "platform/Klepsydra.h"
#include "platform/PlikAtomowy.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <functional>

namespace {

std::unique_ptr<KlientHttp>& zainstalowany() {
    static std::unique_ptr<KlientHttp> k;
    return k;
}

using Wysylka = std::function<QNetworkReply*(QNetworkAccessManager&, const QNetworkRequest&)>;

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

LimityHttp Fabryczne() {
    return {.najwiekszaTresc = 8 * LimityHttp::MB,
            .polaczenieMs = 15000,
            .calkowityMs = 30000,
            .najmniejszaPredkosc = 16 * 1024};
}

LimityHttp& domyslne() {
    static LimityHttp d = Fabryczne();
    return d;
}

// The fields left at 0 take the defaults.
LimityHttp Uzupelnione(LimityHttp l) {
    const LimityHttp& d = domyslne();
    if (l.najwiekszaTresc <= 0)
        l.najwiekszaTresc = d.najwiekszaTresc;
    if (l.polaczenieMs <= 0)
        l.polaczenieMs = d.polaczenieMs;
    if (l.calkowityMs <= 0)
        l.calkowityMs = d.calkowityMs;
    if (l.najmniejszaPredkosc <= 0)
        l.najmniejszaPredkosc = d.najmniejszaPredkosc;
    return l;
}

// A request that carries a body (form fields, a PIN, a token, a file) goes nowhere but where it
// was sent: a redirect elsewhere would hand that body to another server. Plain GETs may move to
// another address, never from https to http.
QNetworkRequest::RedirectPolicy PolitykaPrzekierowan(bool zTrescia) {
    return zTrescia ? QNetworkRequest::SameOriginRedirectPolicy
                    : QNetworkRequest::NoLessSafeRedirectPolicy;
}

OdpowiedzHttp Niepowodzenie(const QString& blad, RodzajBleduHttp rodzaj) {
    OdpowiedzHttp w;
    w.blad = blad;
    w.rodzaj = rodzaj;
    return w;
}

QString BladZapisu(const QString& sciezka, const QString& powod, bool brakMiejsca) {
    if (brakMiejsca)
        return QStringLiteral("Brak miejsca na dysku: nie można zapisać pliku %1.").arg(sciezka);
    return QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka, powod);
}

QString BladRozmiaru(qint64 najwiekszaTresc) {
    return QStringLiteral("Odpowiedź serwera jest większa niż dopuszczalne %1; pobieranie "
                          "przerwano.")
        .arg(OpisRozmiaru(najwiekszaTresc));
}

// One request from start to end. With `plik` the body goes to the file as it arrives (only the
// body of a 2xx answer: an error page must not become the user's file); without it the body is
// kept in memory. A new access manager each time: the calls are rare and share nothing, and no
// manager outlives the application object.
OdpowiedzHttp Wykonaj(const QUrl& adres, int limitCzasu, const LimityHttp& ustawione,
                      bool zTrescia, const Wysylka& wyslij, PlikAtomowy* plik = nullptr) {
    UTILfunTWaitCursor klepsydra;
    const LimityHttp limity = Uzupelnione(ustawione);

    QNetworkAccessManager siec;
    QNetworkRequest zadanie(adres);
    zadanie.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tessaro"));
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, PolitykaPrzekierowan(zTrescia));
    const std::unique_ptr<QNetworkReply> odpowiedz(wyslij(siec, zadanie));

    // Three clocks: silence (restarted by every byte), the connection (until the request is
    // out), and the whole call, whose deadline grows with what has moved at the lowest rate.
    QTimer zegar;
    zegar.setSingleShot(true);
    zegar.setInterval(std::min(limitCzasu, limity.polaczenieMs));
    QElapsedTimer odStartu;
    odStartu.start();
    QTimer kontrola;
    kontrola.setInterval(std::clamp(limity.calkowityMs / 10, 10, 100));

    RodzajBleduHttp przerwanie = RodzajBleduHttp::Brak;
    bool polaczono = false;
    QString bladZapisu;
    bool brakMiejsca = false;
    qint64 przeslane = 0, wyslane = 0, odebrane = 0;

    QNetworkReply* r = odpowiedz.get();
    const auto przerwij = [&](RodzajBleduHttp rodzaj) {
        if (przerwanie == RodzajBleduHttp::Brak)
            przerwanie = rodzaj;
        r->abort();
    };
    QObject::connect(&zegar, &QTimer::timeout, r, [&] {
        przerwij(polaczono ? RodzajBleduHttp::Czas : RodzajBleduHttp::Polaczenie);
    });
    QObject::connect(&kontrola, &QTimer::timeout, r, [&] {
        const qint64 termin = limity.calkowityMs + przeslane * 1000 / limity.najmniejszaPredkosc;
        if (odStartu.elapsed() > termin)
            przerwij(polaczono ? RodzajBleduHttp::Czas : RodzajBleduHttp::Polaczenie);
        else if (limity.przerwij && limity.przerwij())
            przerwij(RodzajBleduHttp::Przerwano);
    });
    const auto polaczony = [&] {
        if (!polaczono) {
            polaczono = true;
            zegar.setInterval(limitCzasu);
        }
        zegar.start();
    };
    QObject::connect(r, &QNetworkReply::requestSent, &zegar, polaczony);
    QObject::connect(r, &QNetworkReply::uploadProgress, &zegar, [&](qint64 n, qint64) {
        przeslane += std::max<qint64>(0, n - wyslane);
        wyslane = std::max(wyslane, n);
        polaczony();
    });
    QObject::connect(r, &QNetworkReply::downloadProgress, &zegar, [&](qint64 n, qint64) {
        przeslane += std::max<qint64>(0, n - odebrane);
        odebrane = std::max(odebrane, n);
        polaczony();
        if (odebrane > limity.najwiekszaTresc)
            przerwij(RodzajBleduHttp::Rozmiar);
    });
    // An announced length over the ceiling costs no transfer at all.
    QObject::connect(r, &QNetworkReply::metaDataChanged, &zegar, [&] {
        polaczony();
        bool znana = false;
        const qint64 dlugosc = r->header(QNetworkRequest::ContentLengthHeader).toLongLong(&znana);
        if (znana && dlugosc > limity.najwiekszaTresc && CzyStatusSukcesu(StatusOdpowiedzi(*r)))
            przerwij(RodzajBleduHttp::Rozmiar);
    });
    if (plik) {
        QObject::connect(r, &QNetworkReply::readyRead, r, [&] {
            const QByteArray kawalek = r->readAll();
            if (!bladZapisu.isEmpty() || przerwanie != RodzajBleduHttp::Brak ||
                !CzyStatusSukcesu(StatusOdpowiedzi(*r)))
                return;
            if (!plik->Zapisz(kawalek)) {
                bladZapisu = plik->Blad();
                brakMiejsca = plik->BrakMiejsca();
                przerwij(RodzajBleduHttp::Zapis);
            }
        });
    }
    QEventLoop petla;
    QObject::connect(r, &QNetworkReply::finished, &petla, &QEventLoop::quit);
    zegar.start();
    kontrola.start();
    if (!r->isFinished())
        petla.exec(limity.przerwij ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    zegar.stop();
    kontrola.stop();

    OdpowiedzHttp w;
    w.status = StatusOdpowiedzi(*r);
    w.typTresci = r->rawHeader("Content-Type");
    w.rodzaj = przerwanie;
    switch (przerwanie) {
    case RodzajBleduHttp::Polaczenie:
        w.blad = QStringLiteral("Nie można połączyć się z serwerem: przekroczono czas oczekiwania "
                                "na połączenie.");
        break;
    case RodzajBleduHttp::Czas:
        w.blad = QStringLiteral("Przekroczono czas oczekiwania na odpowiedź serwera.");
        // A server that never began its answer is one that cannot be reached.
        if (w.status == 0)
            w.rodzaj = RodzajBleduHttp::Polaczenie;
        break;
    case RodzajBleduHttp::Rozmiar:
        w.blad = BladRozmiaru(limity.najwiekszaTresc);
        break;
    case RodzajBleduHttp::Przerwano:
        w.blad = QStringLiteral("Przerwano na żądanie użytkownika.");
        break;
    case RodzajBleduHttp::Zapis:
        w.blad = BladZapisu(plik->Sciezka(), bladZapisu, brakMiejsca);
        break;
    default:
        if (w.status >= 300 && w.status <= 399) {
            w.rodzaj = RodzajBleduHttp::Przekierowanie;
            w.blad = QStringLiteral("Serwer przekierował zapytanie pod inny adres, którego "
                                    "program nie odwiedza (kod %1).")
                         .arg(w.status);
        } else if (w.status != 0 && !CzyStatusSukcesu(w.status)) {
            w.rodzaj = RodzajBleduHttp::Status;
            w.blad = QStringLiteral("Serwer odpowiedział kodem %1.").arg(w.status);
        } else if (r->error() == QNetworkReply::InsecureRedirectError ||
                   r->error() == QNetworkReply::TooManyRedirectsError) {
            w.rodzaj = RodzajBleduHttp::Przekierowanie;
            w.blad = QStringLiteral("Błąd połączenia z serwerem: %1").arg(r->errorString());
        } else if (r->error() != QNetworkReply::NoError) {
            // A reply cut off in the middle has its status: the server was reached.
            w.rodzaj = w.status == 0 ? RodzajBleduHttp::Polaczenie : RodzajBleduHttp::Urwano;
            w.blad = QStringLiteral("Błąd połączenia z serwerem: %1").arg(r->errorString());
        } else if (w.status == 0) {
            w.rodzaj = RodzajBleduHttp::Polaczenie;
            w.blad = QStringLiteral("Błąd połączenia z serwerem: brak odpowiedzi HTTP.");
        } else {
            w.ok = true;
        }
    }

    if (!plik) {
        if (w.ok || r->isOpen()) // an aborted reply is closed
            w.tresc = r->readAll();
        if (w.tresc.size() > limity.najwiekszaTresc) {
            w.ok = false;
            w.tresc.clear();
            w.rodzaj = RodzajBleduHttp::Rozmiar;
            w.blad = BladRozmiaru(limity.najwiekszaTresc);
        }
    } else if (w.ok) {
        const QByteArray reszta = r->readAll();
        if (!plik->Zapisz(reszta) || !plik->Zatwierdz()) {
            w.ok = false;
            w.rodzaj = RodzajBleduHttp::Zapis;
            w.blad = BladZapisu(plik->Sciezka(), plik->Blad(), plik->BrakMiejsca());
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
                             const LimityHttp& limity, bool zTrescia, const Wysylka& wyslij) {
    const QUrl adres(url);
    if (!CzyAdresHttp(adres))
        return Niepowodzenie(BladAdresu(url), RodzajBleduHttp::Adres);
    PlikAtomowy plik(sciezkaPliku);
    if (sciezkaPliku.isEmpty() || !plik.Otworz())
        return Niepowodzenie(BladZapisu(sciezkaPliku, plik.Blad(), plik.BrakMiejsca()),
                             RodzajBleduHttp::Zapis);
    return Wykonaj(adres, limitCzasu, limity, zTrescia, wyslij, &plik);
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

void KlientHttp::UstawLimity(const LimityHttp& limity) {
    m_limity = limity;
}

void KlientHttp::UstawDomyslneLimity(const LimityHttp& limity) {
    domyslne() = Fabryczne();
    domyslne() = Uzupelnione(limity);
}

LimityHttp KlientHttp::DomyslneLimity() {
    return domyslne();
}

ZakresLimitowHttp::ZakresLimitowHttp(const LimityHttp& limity)
    : m_poprzednie(klientHttp().Limity()) {
    klientHttp().UstawLimity(limity);
}

ZakresLimitowHttp::~ZakresLimitowHttp() {
    klientHttp().UstawLimity(m_poprzednie);
}

QString OpisRozmiaru(qint64 bajty) {
    if (bajty >= LimityHttp::MB)
        return QString::number(double(bajty) / LimityHttp::MB, 'f', bajty % LimityHttp::MB ? 1 : 0)
                   .replace(u'.', u',') +
               QStringLiteral(" MB");
    return QString::number((bajty + 1023) / 1024) + QStringLiteral(" KB");
}

void KlientHttpQt::UstawLimitCzasu(int ms) {
    m_limitCzasu = ms > 0 ? ms : DomyslnyLimitCzasu;
}

OdpowiedzHttp KlientHttpQt::Pobierz(const QString& url) {
    const QUrl adres(url);
    if (!CzyAdresHttp(adres))
        return Niepowodzenie(BladAdresu(url), RodzajBleduHttp::Adres);
    return Wykonaj(
        adres, m_limitCzasu, Limity(), false,
        [](QNetworkAccessManager& siec, const QNetworkRequest& z) { return siec.get(z); });
}

OdpowiedzHttp KlientHttpQt::PobierzDoPliku(const QString& url, const QString& sciezkaPliku) {
    return WykonajDoPliku(
        url, sciezkaPliku, m_limitCzasu, Limity(), false,
        [](QNetworkAccessManager& siec, const QNetworkRequest& z) { return siec.get(z); });
}

OdpowiedzHttp KlientHttpQt::WyslijFormularz(const QString& url, const PolaHttp& pola) {
    const QUrl adres(url);
    if (!CzyAdresHttp(adres))
        return Niepowodzenie(BladAdresu(url), RodzajBleduHttp::Adres);
    return Wykonaj(adres, m_limitCzasu, Limity(), true,
                   WysylkaFormularza(TrescFormularza(pola)));
}

OdpowiedzHttp KlientHttpQt::WyslijFormularzDoPliku(const QString& url, const PolaHttp& pola,
                                                   const QString& sciezkaPliku) {
    return WykonajDoPliku(url, sciezkaPliku, m_limitCzasu, Limity(), true,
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
        return Niepowodzenie(BladAdresu(url), RodzajBleduHttp::Adres);

    QHttpMultiPart wieloczesciowe(QHttpMultiPart::FormDataType);
    for (const CzescFormularzaHttp& c : czesci) {
        QByteArray dyspozycja = "form-data; name=" + WCudzyslowie(c.nazwa);
        if (!c.nazwaPliku.isEmpty())
            dyspozycja += "; filename=" + WCudzyslowie(c.nazwaPliku);
        QHttpPart czesc;
        czesc.setRawHeader("Content-Disposition", dyspozycja);
        if (!c.typTresci.isEmpty())
            czesc.setRawHeader("Content-Type", c.typTresci);
        if (c.urzadzenie) {
            if (!c.urzadzenie->isOpen() || !c.urzadzenie->reset())
                return Niepowodzenie(QStringLiteral("Nie można odczytać danych do wysłania: %1")
                                         .arg(c.urzadzenie->errorString()),
                                     RodzajBleduHttp::Adres);
            czesc.setBodyDevice(c.urzadzenie.get());
        } else if (c.sciezkaPliku.isEmpty()) {
            czesc.setBody(c.tresc);
        } else {
            // Read from the disk while it is sent: the file may be larger than we want in memory.
            auto* plik = new QFile(c.sciezkaPliku, &wieloczesciowe);
            if (QFileInfo(c.sciezkaPliku).isDir() || !plik->open(QIODevice::ReadOnly))
                return Niepowodzenie(QStringLiteral("Nie można otworzyć pliku do wysłania %1: %2")
                                         .arg(c.sciezkaPliku, plik->errorString()),
                                     RodzajBleduHttp::Adres);
            czesc.setBodyDevice(plik);
        }
        wieloczesciowe.append(czesc);
    }
    return Wykonaj(adres, m_limitCzasu, Limity(), true,
                   [&wieloczesciowe](QNetworkAccessManager& siec, const QNetworkRequest& z) {
                       return siec.post(z, &wieloczesciowe);
                   });
}
