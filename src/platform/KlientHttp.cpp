#include "platform/KlientHttp.h"

#include "platform/Klepsydra.h"
#include "platform/PlikAtomowy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QStringBuilder>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// An in-memory body part at least this large stays a piece of its own, which a TLS connection
// is handed as it is (see Wywolanie::Dolej); smaller parts are gathered into one write.
constexpr qsizetype DuzyKawalek = 16 * 1024;

std::unique_ptr<KlientHttp>& zainstalowany() {
    static std::unique_ptr<KlientHttp> k;
    return k;
}

// One piece of a request's body: bytes at hand, or `dlugosc` bytes read from the device's start
// as they are sent.
struct KawalekTresci {
    QByteArray bajty{};
    QIODevice* urzadzenie = nullptr;
    qint64 dlugosc = 0;
};

// What a call sends: its method and, for a POST, the body's type and pieces.
struct Wysylka {
    QByteArray metoda = "GET";
    QByteArray typTresci{};
    QList<KawalekTresci> tresc{};
};

// Only the web: an address from a server or a file must not make the program read local files
// (file://) or reach anything else.
bool CzyAdresHttp(const QUrl& adres) {
    const QString schemat = adres.scheme().toLower();
    return adres.isValid() && (schemat == u"http" || schemat == u"https") &&
           !adres.host().isEmpty();
}

QString BladAdresu(const QString& url) {
    return QStringLiteral("Nieprawidłowy adres internetowy: %1").arg(url);
}

QString BladOdczytu(const QIODevice& urzadzenie) {
    return QStringLiteral("Nie można odczytać danych do wysłania: %1")
        .arg(urzadzenie.errorString());
}

bool CzyStatusSukcesu(int status) {
    return status >= 200 && status <= 299;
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

QString BladOdpowiedzi() {
    return QStringLiteral("Błąd połączenia z serwerem: nieprawidłowa odpowiedź.");
}

bool CzyTls(const QUrl& adres) {
    return adres.scheme().compare(u"https", Qt::CaseInsensitive) == 0;
}

int DomyslnyPort(const QUrl& adres) {
    return CzyTls(adres) ? 443 : 80;
}

QString KluczPolaczenia(const QUrl& adres) {
    return adres.scheme().toLower() + u' ' + adres.host().toLower() + u' ' +
           QString::number(adres.port(DomyslnyPort(adres)));
}

class Wywolanie;
class PulaPolaczen;

// The most a socket takes from the system ahead of our reading (see the connection's making).
constexpr qint64 BuforGniazda = 256 * 1024;

// One connection, its signals connected once, when it is made, and passed to the call that holds
// it; while it waits in the pool, anything that happens on it (its closing among others) makes the
// pool drop it, and a connection that no one holds (stopped, failed, being let go) is heard by
// no one. Connecting and disconnecting its signals for every call of a quick run cost more than
// the call's own work.
class Polaczenie : public QObject {
public:
    Polaczenie(bool tls, QString klucz);
    ~Polaczenie() override;
    Polaczenie(const Polaczenie&) = delete;
    Polaczenie& operator=(const Polaczenie&) = delete;

    QTcpSocket* Gniazdo() const { return m_gniazdo.get(); }
    const QString& Klucz() const { return m_klucz; }
    // The call that hears the connection from now on; nullptr for none.
    void Przekaz(Wywolanie* wywolanie) {
        m_wywolanie = wywolanie;
        m_pula = nullptr;
    }
    // Idle in the pool from now on.
    void WPuli(PulaPolaczen* pula) {
        m_wywolanie = nullptr;
        m_pula = pula;
        m_bezczynne.start();
    }
    qint64 Bezczynne() const { return m_bezczynne.elapsed(); }

private:
    void CosNaBezczynnym();

    std::unique_ptr<QTcpSocket> m_gniazdo;
    const QString m_klucz;
    Wywolanie* m_wywolanie = nullptr;
    PulaPolaczen* m_pula = nullptr;
    QElapsedTimer m_bezczynne;
};

// Connections kept open between the calls of the application's thread, one idle connection for
// each scheme, host and port, as a browser keeps them: a run of calls to one service pays for
// the connection and the TLS handshake once, not for every call. A connection is dropped when a
// call fails on it, when the server says it closes it, and when it has been idle too long; one
// that the server closed meanwhile costs the next call a retry on a new connection. The pool
// belongs to the application object and goes with it.
class PulaPolaczen : public QObject {
public:
    static constexpr qint64 NajdluzszaBezczynnoscMs = 30000;

    static PulaPolaczen* Watku() {
        static QPointer<PulaPolaczen> pula;
        QCoreApplication* aplikacja = QCoreApplication::instance();
        if (!aplikacja || QThread::currentThread() != aplikacja->thread())
            return nullptr;
        if (!pula)
            pula = new PulaPolaczen(aplikacja);
        return pula;
    }

    std::unique_ptr<Polaczenie> Wez(const QString& klucz) {
        const auto it = m_wolne.find(klucz);
        if (it == m_wolne.end())
            return nullptr;
        std::unique_ptr<Polaczenie> p = std::move(it->second);
        m_wolne.erase(it);
        p->Przekaz(nullptr);
        QTcpSocket* g = p->Gniazdo();
        // Anything the server sent on an idle connection (its closing among others) makes it
        // unfit for the next request. A closing that came while no event loop ran is looked for
        // now: a request that changes data is not sent again once it went out on a connection
        // that was already closed (see Wywolanie::Zerwane).
        if (g->state() == QAbstractSocket::ConnectedState && g->bytesAvailable() == 0)
            g->waitForReadyRead(0);
        if (p->Bezczynne() >= NajdluzszaBezczynnoscMs ||
            g->state() != QAbstractSocket::ConnectedState || g->bytesAvailable() > 0)
            return nullptr;
        return p;
    }

    void Oddaj(std::unique_ptr<Polaczenie> p) {
        p->WPuli(this);
        std::unique_ptr<Polaczenie>& miejsce = m_wolne[p->Klucz()];
        if (miejsce) {
            miejsce->Przekaz(nullptr);
            miejsce->Gniazdo()->abort();
        }
        miejsce = std::move(p);
    }

    // An idle connection on which something happened: it is dropped, deleted later since this
    // runs inside one of its signals.
    void Porzuc(Polaczenie* p) {
        const auto it = m_wolne.find(p->Klucz());
        if (it == m_wolne.end() || it->second.get() != p)
            return;
        p->Przekaz(nullptr);
        it->second.release()->deleteLater();
        m_wolne.erase(it);
    }

    ~PulaPolaczen() override {
        // A socket closing as it goes must not reach the half-destroyed pool.
        for (auto& [klucz, p] : m_wolne)
            p->Przekaz(nullptr);
    }

private:
    explicit PulaPolaczen(QObject* rodzic) : QObject(rodzic) {}

    std::map<QString, std::unique_ptr<Polaczenie>> m_wolne;
};

// One call from its request to the end of its answer, following redirects, over our own
// HTTP/1.1: the request goes out in large writes on a connection with TCP_NODELAY, so that its
// last small piece does not wait for the server's delayed acknowledgement, and the connection is
// kept for the next call. With `plik` the body goes to the file as it arrives (only the body of a
// 2xx answer: an error page must not become the user's file); without it the body is kept in
// memory.
class Wywolanie {
public:
    Wywolanie(int limitCzasu, const LimityHttp& limity, PlikAtomowy* plik)
        : m_limitCzasu(limitCzasu), m_limity(Uzupelnione(limity)), m_plik(plik) {}

    OdpowiedzHttp Wykonaj(QUrl adres, Wysylka wysylka, bool zTrescia);

private:
    friend class Polaczenie; // hands the connection's signals to the call that holds it

    static constexpr qint64 Porcja = 256 * 1024;     // one write of the request
    static constexpr qint64 NaglowkiMax = 64 * 1024; // the answer's status line and headers
    static constexpr qint64 LiniaKawalkaMax = 1024;   // one chunk's size line
    static constexpr qint64 RezerwaTresciMax = 64 * 1024 * 1024; // reserved for a body at once
    static constexpr int NajwiecejPrzekierowan = 20;
    // A call that ends within this time does not run the window's event loop (see Czekaj).
    static constexpr int SzybkieMs = 20;

    enum class Etap {
        Naglowki,
        Dlugosc,
        Kawalek,
        KoniecKawalka,
        Zakonczenie,
        DoZamkniecia,
        Koniec
    };

    void Polacz();
    void Wyslij();
    void Dolej();
    void Czytaj();
    bool Przetworz();
    qsizetype Szukaj(QByteArrayView koniec);
    void Zdejmij(qsizetype ile);
    bool PrzetworzNaglowki(qsizetype koniec);
    bool Przyjmij(const char* dane, qint64 ile);
    bool Policz(qint64 ile);
    void Ubylo(qint64 ile);
    bool CzytajWprost();
    void Zerwane();
    void Przerwij(RodzajBleduHttp rodzaj, const QString& blad = QString());
    void Zakoncz();
    void Porzuc(bool pozniej);
    void Polaczony();
    void Gotowe();
    void Napisano(qint64 bajty);
    void UruchomZegary();
    void ZakonczPetle();
    qint64 Oczekujace() const;
    // The whole request is written to the socket (some of it may wait in its buffers).
    bool WszystkoOddane() const { return m_naglowekWyslany && m_kawalek >= m_wysylka.tresc.size(); }
    bool Czekaj(int ms);

    const int m_limitCzasu;
    const LimityHttp m_limity;
    PlikAtomowy* const m_plik;

    QUrl m_adres;
    QString m_klucz; // of the address's connections
    Wysylka m_wysylka;
    // The event loop and the clocks are made only by a call that runs the loop: most calls of a
    // quick run end before that, and need none of them.
    std::optional<QEventLoop> m_petla;
    std::optional<QTimer> m_zegar;
    std::optional<QTimer> m_kontrola;
    QElapsedTimer m_odStartu;
    QElapsedTimer m_ruch; // since the last byte moved, once connected
    std::unique_ptr<Polaczenie> m_polaczenie;
    QTcpSocket* m_gniazdo = nullptr; // the connection's socket
    bool m_ponowne = false;          // the connection was kept from an earlier request
    bool m_ponowiono = false;        // this request was already sent again once
    bool m_doszlo = false; // some of this request reached the connection (may reach the server)
    bool m_zakonczono = false;

    // The request being written.
    QByteArray m_naglowekZadania;
    qsizetype m_kawalek = 0;
    qint64 m_wKawalku = 0;
    bool m_naglowekWyslany = false;

    // The answer being read.
    Etap m_etap = Etap::Naglowki;
    QByteArray m_bufor;
    qsizetype m_szukajOd = 0; // where in the buffer the search for the current line's end goes on
    qint64 m_ramki = 0;       // bytes of the status lines and headers, or of the trailers
    qint64 m_pozostalo = 0;
    bool m_odebranoCos = false;
    bool m_zachowaj = false;
    QByteArray m_typ;
    QByteArray m_lokalizacja;

    // The whole call.
    RodzajBleduHttp m_przerwanie = RodzajBleduHttp::Brak;
    QString m_blad;
    bool m_polaczono = false;
    qint64 m_wyslane = 0;   // bytes of the requests that reached the connection
    qint64 m_pobrane = 0;   // bytes of the answers' bodies
    int m_status = 0;
    QByteArray m_tresc;
    qint64 m_odebrane = 0;
    QString m_bladZapisu;
    bool m_brakMiejsca = false;
};

// Every byte that moves restarts the silence clock. Only its start is noted here: re-arming
// the timer for each of them cost a timer registration every few kilobytes; when it fires, it
// waits out whatever silence is left (see Wykonaj).
void Wywolanie::Polaczony() {
    m_ruch.start();
    if (!m_polaczono) {
        m_polaczono = true;
        if (m_zegar && m_zegar->isActive())
            m_zegar->start(m_limitCzasu);
    }
}

qint64 Wywolanie::Oczekujace() const {
    const auto* tls = qobject_cast<const QSslSocket*>(m_gniazdo);
    return m_gniazdo->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
}

// Waits up to `ms` for the current connection to move, without the event loop: a run of calls
// that each end in a fraction of a millisecond would otherwise repaint the window for every one
// of them, which costs more than the calls. False when nothing moved in that time or the
// connection failed (its handlers have run). A name still to be looked up, and a connection
// still being made, are left to the event loop: the lookup would block past any limit, and a
// wait for the connection that runs out gives the connection up.
bool Wywolanie::Czekaj(int ms) {
    QTcpSocket* g = m_gniazdo;
    if (!g || ms <= 0)
        return false;
    auto* tls = qobject_cast<QSslSocket*>(g);
    switch (g->state()) {
    case QAbstractSocket::ConnectedState:
        if (tls && !tls->isEncrypted())
            return tls->waitForEncrypted(ms);
        // Once the whole request is handed to the socket, the wait for the answer writes out
        // what is left of it: one wait, not one for the writing and one for the answer.
        if (Oczekujace() > 0 && !WszystkoOddane())
            return g->waitForBytesWritten(ms);
        return g->waitForReadyRead(ms);
    default:
        return false;
    }
}

void Wywolanie::Polacz() {
    m_etap = Etap::Naglowki;
    m_bufor.clear();
    m_odebranoCos = false;
    m_naglowekZadania.clear(); // nothing goes out before this connection is ready
    m_naglowekWyslany = false;
    m_kawalek = 0;
    m_wKawalku = 0;
    m_doszlo = false;
    m_szukajOd = 0;
    m_ramki = 0;
    PulaPolaczen* pula = PulaPolaczen::Watku();
    m_polaczenie = pula && !m_ponowiono ? pula->Wez(m_klucz) : nullptr;
    m_ponowne = m_polaczenie != nullptr;
    const bool nowe = !m_polaczenie;
    if (nowe)
        m_polaczenie = std::make_unique<Polaczenie>(CzyTls(m_adres), m_klucz);
    m_polaczenie->Przekaz(this);
    m_gniazdo = m_polaczenie->Gniazdo();
    if (!nowe) {
        Wyslij();
        return;
    }
    const auto port = quint16(m_adres.port(DomyslnyPort(m_adres)));
    if (auto* s = qobject_cast<QSslSocket*>(m_gniazdo))
        s->connectToHostEncrypted(m_adres.host(), port);
    else
        m_gniazdo->connectToHost(m_adres.host(), port);
}

// A new connection is ready for the request.
void Wywolanie::Gotowe() {
    m_gniazdo->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Wyslij();
}

void Wywolanie::Napisano(qint64 bajty) {
    m_wyslane += bajty;
    m_doszlo = true;
    Polaczony();
    Dolej();
}

Polaczenie::Polaczenie(bool tls, QString klucz)
    : m_gniazdo(tls ? std::make_unique<QSslSocket>() : std::make_unique<QTcpSocket>()),
      m_klucz(std::move(klucz)) {
    QTcpSocket* g = m_gniazdo.get();
    // The socket takes from the system no more than this ahead of our reading. Unbounded, a
    // TLS socket hands all that came at once to OpenSSL, whose buffer then grows, and is zeroed
    // as it grows, by as much (megabytes for a large answer) instead of being used again.
    g->setReadBufferSize(BuforGniazda);
    connect(g, &QAbstractSocket::readyRead, this, [this] {
        if (m_wywolanie)
            m_wywolanie->Czytaj();
        else
            CosNaBezczynnym();
    });
    connect(g, &QAbstractSocket::bytesWritten, this, [this](qint64 n) {
        if (m_wywolanie)
            m_wywolanie->Napisano(n);
    });
    connect(g, &QAbstractSocket::disconnected, this, [this] {
        if (m_wywolanie)
            m_wywolanie->Zerwane();
        else
            CosNaBezczynnym();
    });
    // A wait of Czekaj that ran out says so as an error; the connection is fine.
    connect(g, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (m_wywolanie && e != QAbstractSocket::SocketTimeoutError)
            m_wywolanie->Zerwane();
    });
    if (auto* s = qobject_cast<QSslSocket*>(g)) {
        connect(s, &QSslSocket::encryptedBytesWritten, this, [this] {
            if (m_wywolanie) {
                m_wywolanie->m_doszlo = true;
                m_wywolanie->Dolej();
            }
        });
        connect(s, &QSslSocket::encrypted, this, [this] {
            if (m_wywolanie)
                m_wywolanie->Gotowe();
        });
    } else {
        connect(g, &QAbstractSocket::connected, this, [this] {
            if (m_wywolanie)
                m_wywolanie->Gotowe();
        });
    }
}

Polaczenie::~Polaczenie() {
    // Its closing as it goes reaches no one.
    QObject::disconnect(m_gniazdo.get(), nullptr, this, nullptr);
}

void Polaczenie::CosNaBezczynnym() {
    if (m_pula)
        m_pula->Porzuc(this);
}

void Wywolanie::Wyslij() {
    QByteArray cel =
        m_adres.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (cel.isEmpty())
        cel = "/";
    QByteArray host = m_adres.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (m_adres.port() > 0 && m_adres.port() != DomyslnyPort(m_adres))
        host += ':' + QByteArray::number(m_adres.port());
    QByteArray& n = m_naglowekZadania;
    n = m_wysylka.metoda % ' ' % cel % " HTTP/1.1\r\nHost: " % host % "\r\nUser-Agent: Tessaro\r\n";
    if (m_wysylka.metoda != "GET") {
        qint64 dlugosc = 0;
        for (KawalekTresci& k : m_wysylka.tresc) {
            dlugosc += k.urzadzenie ? k.dlugosc : k.bajty.size();
            if (k.urzadzenie && !k.urzadzenie->reset()) {
                Przerwij(RodzajBleduHttp::Adres, BladOdczytu(*k.urzadzenie));
                return;
            }
        }
        if (!m_wysylka.typTresci.isEmpty())
            n += "Content-Type: " % m_wysylka.typTresci % "\r\n";
        n += "Content-Length: " % QByteArray::number(dlugosc) % "\r\n";
    }
    n += "\r\n";
    Dolej();
}

// The request goes out in writes of up to 256 KB, the headers with the body's first bytes,
// and no more is read from a device than the connection has taken.
void Wywolanie::Dolej() {
    if (m_zakonczono || !m_gniazdo || (m_naglowekZadania.isEmpty() && !m_naglowekWyslany))
        return;
    const bool tls = qobject_cast<const QSslSocket*>(m_gniazdo) != nullptr;
    while (Oczekujace() < Porcja) {
        QByteArray paczka;
        bool wyslano = false;
        if (!m_naglowekWyslany) {
            paczka = m_naglowekZadania;
            m_naglowekWyslany = true;
        }
        while (paczka.size() < Porcja && m_kawalek < m_wysylka.tresc.size()) {
            KawalekTresci& k = m_wysylka.tresc[m_kawalek];
            // A large piece at hand (a picture read beforehand) is handed to a TLS socket as it
            // is: the socket keeps the array shared and encrypts from it, with no copy made on
            // our side. What is written before it goes out with it in the same flush of the
            // encrypted bytes. A plain socket sends each write on its own, so it still gets the
            // piece copied in with the rest.
            if (tls && !k.urzadzenie && m_wKawalku == 0 && k.bajty.size() >= DuzyKawalek &&
                paczka.size() + k.bajty.size() <= Porcja) {
                if (!paczka.isEmpty())
                    m_gniazdo->write(std::exchange(paczka, {}));
                m_gniazdo->write(k.bajty);
                ++m_kawalek;
                wyslano = true;
                break;
            }
            const qint64 calosc = k.urzadzenie ? k.dlugosc : k.bajty.size();
            const qint64 ile = std::min(calosc - m_wKawalku, Porcja - paczka.size());
            if (ile > 0 && k.urzadzenie) {
                const QByteArray przeczytane = k.urzadzenie->read(ile);
                if (przeczytane.isEmpty()) {
                    Przerwij(RodzajBleduHttp::Adres, BladOdczytu(*k.urzadzenie));
                    return;
                }
                paczka += przeczytane;
                m_wKawalku += przeczytane.size();
            } else if (ile > 0) {
                paczka += QByteArrayView(k.bajty).sliced(m_wKawalku, ile);
                m_wKawalku += ile;
            }
            if (m_wKawalku >= calosc) {
                ++m_kawalek;
                m_wKawalku = 0;
            }
        }
        if (paczka.isEmpty() && !wyslano)
            return;
        if (!paczka.isEmpty())
            m_gniazdo->write(paczka);
    }
}

void Wywolanie::Czytaj() {
    if (m_zakonczono || !m_gniazdo)
        return;
    while (!m_zakonczono && m_gniazdo->bytesAvailable() > 0) {
        m_odebranoCos = true;
        Polaczony();
        if (m_etap == Etap::Dlugosc && m_bufor.isEmpty() && !m_plik && CzytajWprost())
            continue;
        // No more than what came: a read of a larger size would reserve it.
        m_bufor += m_gniazdo->read(std::min(Porcja, m_gniazdo->bytesAvailable()));
        while (!m_zakonczono && Przetworz()) {
        }
    }
}

// A body of announced length kept in memory is read from the socket straight into its place,
// not through the buffer and a copy of each piece. False when the piece would pass the ceiling:
// the way through the buffer then says so.
bool Wywolanie::CzytajWprost() {
    const qint64 ile = std::min(m_pozostalo, m_gniazdo->bytesAvailable());
    if (m_odebrane + ile > m_limity.najwiekszaTresc)
        return false;
    const qsizetype bylo = m_tresc.size();
    m_tresc.resize(bylo + qsizetype(ile));
    const qint64 przeczytane = std::max<qint64>(0, m_gniazdo->read(m_tresc.data() + bylo, ile));
    m_tresc.resize(bylo + qsizetype(przeczytane));
    if (przeczytane == 0)
        return false;
    Policz(przeczytane); // within the ceiling, as checked above
    Ubylo(przeczytane);
    return true;
}

// Takes from the buffer what the current step of the answer can; true when it moved on and may
// take more.
bool Wywolanie::Przetworz() {
    switch (m_etap) {
    case Etap::Naglowki: {
        // Interim answers count with the real one: a server that sends them without end is
        // stopped as one whose headers never end.
        const qsizetype koniec = Szukaj("\r\n\r\n");
        if (koniec < 0 ? m_ramki + m_bufor.size() > NaglowkiMax
                       : m_ramki + koniec + 4 > NaglowkiMax) {
            // The server answered: this is no failure to connect, but an answer refused.
            Przerwij(RodzajBleduHttp::Rozmiar,
                     QStringLiteral("Odpowiedź serwera odrzucono: jej nagłówki są dłuższe niż "
                                    "dopuszczalne %1.")
                         .arg(OpisRozmiaru(NaglowkiMax)));
            return false;
        }
        if (koniec < 0)
            return false;
        m_ramki += koniec + 4;
        return PrzetworzNaglowki(koniec);
    }
    case Etap::Dlugosc:
    case Etap::DoZamkniecia: {
        const qint64 ile = m_etap == Etap::Dlugosc ? std::min<qint64>(m_pozostalo, m_bufor.size())
                                                   : m_bufor.size();
        if (ile == 0 && m_etap == Etap::DoZamkniecia)
            return false;
        if (!Przyjmij(m_bufor.constData(), ile))
            return false;
        m_bufor.remove(0, ile);
        Ubylo(ile);
        return false;
    }
    case Etap::Kawalek: {
        const qsizetype koniec = Szukaj("\r\n");
        if (koniec < 0 ? m_bufor.size() > LiniaKawalkaMax : koniec > LiniaKawalkaMax) {
            Przerwij(RodzajBleduHttp::Urwano, BladOdpowiedzi());
            return false;
        }
        if (koniec < 0)
            return false;
        const QByteArray linia = m_bufor.left(koniec).split(';').value(0).trimmed();
        bool ok = false;
        m_pozostalo = linia.toLongLong(&ok, 16);
        if (!ok || m_pozostalo < 0) {
            Przerwij(RodzajBleduHttp::Urwano, BladOdpowiedzi());
            return false;
        }
        Zdejmij(koniec + 2);
        m_etap = m_pozostalo == 0 ? Etap::Zakonczenie : Etap::KoniecKawalka;
        m_ramki = 0;
        return true;
    }
    case Etap::KoniecKawalka: {
        if (m_pozostalo > 0) {
            const qint64 ile = std::min<qint64>(m_pozostalo, m_bufor.size());
            if (ile == 0 || !Przyjmij(m_bufor.constData(), ile))
                return false;
            m_bufor.remove(0, ile);
            m_pozostalo -= ile;
            return true;
        }
        if (m_bufor.size() < 2)
            return false;
        if (!m_bufor.startsWith("\r\n")) {
            Przerwij(RodzajBleduHttp::Urwano, BladOdpowiedzi());
            return false;
        }
        m_bufor.remove(0, 2);
        m_etap = Etap::Kawalek;
        return true;
    }
    case Etap::Zakonczenie: {
        // The trailer lines, up to the empty line, bounded together as the headers are.
        const qsizetype koniec = Szukaj("\r\n");
        if (koniec < 0 ? m_ramki + m_bufor.size() > NaglowkiMax
                       : m_ramki + koniec + 2 > NaglowkiMax) {
            Przerwij(RodzajBleduHttp::Urwano,
                     QStringLiteral("Błąd połączenia z serwerem: zakończenie odpowiedzi jest "
                                    "zbyt długie."));
            return false;
        }
        if (koniec < 0)
            return false;
        m_ramki += koniec + 2;
        Zdejmij(koniec + 2);
        if (koniec == 0)
            Zakoncz();
        return koniec != 0;
    }
    case Etap::Koniec:
        return false;
    }
    return false;
}

// Where the framing line (or header block) that `koniec` ends ends in the buffer, or -1 while it
// has not come. Each call searches only the bytes that came since the last: a line that comes in
// many small reads is not searched again from its start for each of them.
qsizetype Wywolanie::Szukaj(QByteArrayView koniec) {
    const qsizetype od = std::max<qsizetype>(0, m_szukajOd - (koniec.size() - 1));
    const qsizetype i = QByteArrayView(m_bufor).indexOf(koniec, od);
    m_szukajOd = i < 0 ? m_bufor.size() : 0;
    return i;
}

// Takes a framing line off the front of the buffer: the search for the next starts anew.
void Wywolanie::Zdejmij(qsizetype ile) {
    m_bufor.remove(0, ile);
    m_szukajOd = 0;
}

bool Wywolanie::PrzetworzNaglowki(qsizetype koniec) {
    const QList<QByteArray> linie = m_bufor.left(koniec).split('\n');
    Zdejmij(koniec + 4);
    const QList<QByteArray> pierwsza = linie.value(0).trimmed().split(' ');
    const QByteArray wersja = pierwsza.value(0);
    bool ok = false;
    const int status = pierwsza.value(1).toInt(&ok);
    if (!wersja.startsWith("HTTP/1.") || !ok || status < 100 || status > 999) {
        Przerwij(RodzajBleduHttp::Polaczenie,
                 QStringLiteral("Błąd połączenia z serwerem: brak odpowiedzi HTTP."));
        return false;
    }
    if (status < 200)
        return true; // an interim answer; the real one follows
    m_status = status;
    m_typ.clear();
    QByteArray polaczenie, kodowanie, dlugosc;
    bool zDlugoscia = false;
    QByteArray lokalizacja;
    for (qsizetype i = 1; i < linie.size(); ++i) {
        const QByteArray linia = linie[i].trimmed();
        const qsizetype dwukropek = linia.indexOf(':');
        if (dwukropek <= 0)
            continue;
        const QByteArray nazwa = linia.left(dwukropek).trimmed().toLower();
        const QByteArray wartosc = linia.mid(dwukropek + 1).trimmed();
        if (nazwa == "content-type")
            m_typ = wartosc;
        else if (nazwa == "connection")
            polaczenie = wartosc.toLower();
        else if (nazwa == "transfer-encoding")
            kodowanie = wartosc.toLower();
        else if (nazwa == "content-length") {
            zDlugoscia = true;
            dlugosc = wartosc;
        } else if (nazwa == "location")
            lokalizacja = wartosc;
    }
    m_lokalizacja = lokalizacja;
    m_zachowaj =
        wersja == "HTTP/1.1" ? !polaczenie.contains("close") : polaczenie.contains("keep-alive");
    if (status == 204 || status == 304) {
        Zakoncz();
        return false;
    }
    if (kodowanie.contains("chunked")) {
        m_etap = Etap::Kawalek;
        return true;
    }
    if (zDlugoscia) {
        m_pozostalo = dlugosc.toLongLong(&ok);
        if (!ok || m_pozostalo < 0) {
            Przerwij(RodzajBleduHttp::Urwano, BladOdpowiedzi());
            return false;
        }
        // An announced length over the ceiling costs no transfer at all.
        if (m_pozostalo > m_limity.najwiekszaTresc && CzyStatusSukcesu(m_status)) {
            Przerwij(RodzajBleduHttp::Rozmiar);
            return false;
        }
        if (m_pozostalo == 0) {
            Zakoncz();
            return false;
        }
        // The body kept in memory takes its announced size at once (as far as the ceiling
        // allows), not doubled again and again as it comes.
        if (!m_plik)
            m_tresc.reserve(qsizetype(std::min({m_pozostalo, m_limity.najwiekszaTresc,
                                                 RezerwaTresciMax})));
        m_etap = Etap::Dlugosc;
        return true;
    }
    m_zachowaj = false;
    m_etap = Etap::DoZamkniecia;
    return true;
}
bool Wywolanie::Przyjmij(const char* dane, qint64 ile) {
    if (!Policz(ile))
        return false;
    if (!m_plik) {
        m_tresc.append(dane, ile);
    } else if (CzyStatusSukcesu(m_status) && !m_plik->Zapisz(dane, ile)) {
        m_bladZapisu = m_plik->Blad();
        m_brakMiejsca = m_plik->BrakMiejsca();
        Przerwij(RodzajBleduHttp::Zapis);
        return false;
    }
    return true;
}

// Bytes of the body taken, counted against the ceiling and for the call's deadline; false when
// they pass the ceiling, which stops the call.
bool Wywolanie::Policz(qint64 ile) {
    m_odebrane += ile;
    m_pobrane += ile;
    if (m_odebrane > m_limity.najwiekszaTresc) {
        Przerwij(RodzajBleduHttp::Rozmiar);
        return false;
    }
    return true;
}

// Bytes of what is left of the body taken; the last of a body of announced length ends the
// answer.
void Wywolanie::Ubylo(qint64 ile) {
    m_pozostalo -= ile;
    if (m_etap == Etap::Dlugosc && m_pozostalo == 0)
        Zakoncz();
}

// The connection closed or failed before the answer was whole.
void Wywolanie::Zerwane() {
    if (m_zakonczono || !m_gniazdo)
        return;
    Czytaj(); // what came before the end
    if (m_zakonczono)
        return;
    if (m_etap == Etap::DoZamkniecia) {
        m_zachowaj = false;
        Zakoncz();
        return;
    }
    // A kept connection the server closed before it answered at all: the request is sent once
    // more on a new one, as browsers do, when sending it again cannot change anything: a GET, or
    // a request none of whose bytes went out. A form or a file that went out may have been acted
    // on by a server that then broke the connection: sent twice, it would be stored twice.
    if (m_ponowne && !m_ponowiono && !m_odebranoCos) {
        if (m_wysylka.metoda == "GET" || !m_doszlo) {
            m_ponowiono = true;
            Porzuc(true);
            Polacz();
            return;
        }
        // No HTTP reply came, as with a server that cannot be reached; the message says more.
        Przerwij(RodzajBleduHttp::Polaczenie,
                 QStringLiteral("Błąd połączenia z serwerem: połączenie zostało zerwane po "
                                "wysłaniu zapytania, zanim nadeszła odpowiedź. Nie wiadomo, czy "
                                "serwer je wykonał; nie wysłano go ponownie, aby nie zostało "
                                "wykonane dwa razy."));
        return;
    }
    const QString powod = m_gniazdo->error() == QAbstractSocket::RemoteHostClosedError
                              ? QStringLiteral("serwer zamknął połączenie.")
                              : m_gniazdo->errorString();
    // A reply cut off in the middle has its status: the server was reached.
    Przerwij(m_status ? RodzajBleduHttp::Urwano : RodzajBleduHttp::Polaczenie,
             QStringLiteral("Błąd połączenia z serwerem: %1").arg(powod));
}

void Wywolanie::Przerwij(RodzajBleduHttp rodzaj, const QString& blad) {
    if (m_zakonczono)
        return;
    m_zakonczono = true;
    m_przerwanie = rodzaj;
    m_blad = blad;
    m_zachowaj = false;
    if (m_gniazdo) {
        m_polaczenie->Przekaz(nullptr);
        m_gniazdo->abort();
    }
    ZakonczPetle();
}

void Wywolanie::Zakoncz() {
    m_etap = Etap::Koniec;
    m_zakonczono = true;
    ZakonczPetle();
}

void Wywolanie::ZakonczPetle() {
    if (m_petla)
        m_petla->quit();
}

// The current connection is let go: closed, or kept for the next call when its answer is whole
// and the server keeps it. `pozniej` inside one of its own signals.
void Wywolanie::Porzuc(bool pozniej) {
    if (!m_polaczenie)
        return;
    m_polaczenie->Przekaz(nullptr);
    m_gniazdo = nullptr;
    PulaPolaczen* pula = PulaPolaczen::Watku();
    // Bytes past the answer, in our buffer or still in the socket's, belong to no request.
    if (pula && m_zachowaj && m_etap == Etap::Koniec && m_bufor.isEmpty() &&
        m_polaczenie->Gniazdo()->bytesAvailable() == 0 && m_przerwanie == RodzajBleduHttp::Brak) {
        pula->Oddaj(std::move(m_polaczenie));
        return;
    }
    m_polaczenie->Gniazdo()->abort();
    if (pozniej)
        m_polaczenie.release()->deleteLater();
    else
        m_polaczenie.reset();
}

// Three clocks: silence (counted from every byte), the connection (until the request is out),
// and the whole call, whose deadline grows with what has moved at the lowest rate (see
// LimityHttp::najmniejszaPredkosc). They run only
// with the event loop, the one place where they can fire: a call that ends in the first moments
// makes no timer at all. They count from the call's start and the last byte moved all the same.
void Wywolanie::UruchomZegary() {
    if (!m_zegar) {
        m_zegar.emplace();
        m_zegar->setSingleShot(true);
        QObject::connect(&*m_zegar, &QTimer::timeout, &*m_petla, [this] {
            if (m_polaczono) {
                const qint64 reszta = m_limitCzasu - m_ruch.elapsed();
                if (reszta > 0) {
                    m_zegar->start(int(reszta));
                    return;
                }
            }
            Przerwij(m_polaczono ? RodzajBleduHttp::Czas : RodzajBleduHttp::Polaczenie);
        });
        m_kontrola.emplace();
        m_kontrola->setInterval(std::clamp(m_limity.calkowityMs / 10, 10, 100));
        QObject::connect(&*m_kontrola, &QTimer::timeout, &*m_petla, [this] {
            const qint64 zarobione = m_wyslane + (m_limity.przerwij ? m_pobrane : 0);
            const qint64 termin =
                m_limity.calkowityMs + zarobione * 1000 / m_limity.najmniejszaPredkosc;
            if (m_odStartu.elapsed() > termin)
                Przerwij(m_polaczono ? RodzajBleduHttp::Czas : RodzajBleduHttp::Polaczenie);
            else if (m_limity.przerwij && m_limity.przerwij())
                Przerwij(RodzajBleduHttp::Przerwano);
        });
    }
    if (!m_zegar->isActive()) {
        const qint64 reszta =
            m_polaczono ? m_limitCzasu - m_ruch.elapsed()
                        : std::min(m_limitCzasu, m_limity.polaczenieMs) - m_odStartu.elapsed();
        m_zegar->start(int(std::max<qint64>(reszta, 0)));
    }
    if (!m_kontrola->isActive())
        m_kontrola->start();
}

OdpowiedzHttp Wywolanie::Wykonaj(QUrl adres, Wysylka wysylka, bool zTrescia) {
    UTILfunTWaitCursor klepsydra;
    m_odStartu.start();
    m_adres = std::move(adres);
    m_klucz = KluczPolaczenia(m_adres);
    m_wysylka = std::move(wysylka);

    for (int przekierowania = 0;; ++przekierowania) {
        m_zakonczono = false;
        m_status = 0;
        m_lokalizacja.clear();
        m_tresc.clear();
        m_odebrane = 0;
        Polacz();
        QElapsedTimer szybko;
        szybko.start();
        while (!m_zakonczono && Czekaj(SzybkieMs - int(szybko.elapsed()))) {
        }
        if (!m_zakonczono) {
            if (!m_petla)
                m_petla.emplace();
            UruchomZegary();
            m_petla->exec(m_limity.przerwij ? QEventLoop::AllEvents
                                            : QEventLoop::ExcludeUserInputEvents);
        }
        if (m_przerwanie != RodzajBleduHttp::Brak || m_status < 300 || m_status > 399 ||
            m_lokalizacja.isEmpty())
            break;
        // A request that carries a body (form fields, a PIN, a token, a file) goes nowhere but
        // where it was sent: a redirect elsewhere would hand that body to another server. Plain
        // GETs may move to another address, never from https to http.
        const QUrl cel = m_adres.resolved(QUrl::fromEncoded(m_lokalizacja));
        const bool wolno =
            CzyAdresHttp(cel) && przekierowania < NajwiecejPrzekierowan &&
            (zTrescia ? KluczPolaczenia(cel) == m_klucz : !CzyTls(m_adres) || CzyTls(cel));
        if (!wolno)
            break;
        Porzuc(false);
        if (m_status == 303 || ((m_status == 301 || m_status == 302) && m_wysylka.metoda == "POST"))
            m_wysylka = Wysylka{};
        m_adres = cel;
        m_klucz = KluczPolaczenia(m_adres);
        m_ponowiono = false;
    }
    m_zegar.reset();
    m_kontrola.reset();
    Porzuc(false);

    OdpowiedzHttp w;
    w.status = m_status;
    w.typTresci = m_typ;
    w.rodzaj = m_przerwanie;
    w.zapytanieWyslane = m_doszlo && WszystkoOddane();
    if (!m_blad.isEmpty()) {
        w.blad = m_blad;
    } else {
        switch (m_przerwanie) {
        case RodzajBleduHttp::Polaczenie:
            w.blad = QStringLiteral("Nie można połączyć się z serwerem: przekroczono czas "
                                    "oczekiwania na połączenie.");
            break;
        case RodzajBleduHttp::Czas:
            w.blad = QStringLiteral("Przekroczono czas oczekiwania na odpowiedź serwera.");
            // A server that never began its answer is one that cannot be reached.
            if (w.status == 0)
                w.rodzaj = RodzajBleduHttp::Polaczenie;
            break;
        case RodzajBleduHttp::Rozmiar:
            w.blad = BladRozmiaru(m_limity.najwiekszaTresc);
            break;
        case RodzajBleduHttp::Przerwano:
            w.blad = QStringLiteral("Przerwano na żądanie użytkownika.");
            break;
        case RodzajBleduHttp::Zapis:
            w.blad = BladZapisu(m_plik->Sciezka(), m_bladZapisu, m_brakMiejsca);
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
            } else if (w.status == 0) {
                w.rodzaj = RodzajBleduHttp::Polaczenie;
                w.blad = QStringLiteral("Błąd połączenia z serwerem: brak odpowiedzi HTTP.");
            } else {
                w.ok = true;
            }
        }
    }

    if (!m_plik) {
        if (m_przerwanie == RodzajBleduHttp::Brak)
            w.tresc = std::move(m_tresc);
    } else if (w.ok) {
        if (!m_plik->Zatwierdz()) {
            w.ok = false;
            w.rodzaj = RodzajBleduHttp::Zapis;
            w.blad = BladZapisu(m_plik->Sciezka(), m_plik->Blad(), m_plik->BrakMiejsca());
        }
    } else {
        m_plik->Porzuc();
    }
    return w;
}

OdpowiedzHttp Wykonaj(const QUrl& adres, int limitCzasu, const LimityHttp& limity, bool zTrescia,
                      const Wysylka& wysylka, PlikAtomowy* plik = nullptr) {
    return Wywolanie(limitCzasu, limity, plik).Wykonaj(adres, wysylka, zTrescia);
}

// A name or file name inside a Content-Disposition header, escaped the way browsers do.
void DopiszWCudzyslowie(QByteArray& cel, const QString& tekst) {
    cel += '"';
    // A name of plain ASCII without a quote or a line break, as field names are, goes in as it
    // stands, with no UTF-8 copy made of it first.
    const bool zwykly = std::all_of(tekst.begin(), tekst.end(), [](QChar z) {
        return z.unicode() < 0x80 && z != u'"' && z != u'\r' && z != u'\n';
    });
    if (zwykly) {
        const qsizetype bylo = cel.size();
        cel.resize(bylo + tekst.size());
        std::transform(tekst.begin(), tekst.end(), cel.data() + bylo,
                       [](QChar z) { return char(z.unicode()); });
    } else {
        QByteArray b = tekst.toUtf8();
        if (b.contains('"') || b.contains('\r') || b.contains('\n'))
            b.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
        cel += b;
    }
    cel += '"';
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
    return {.metoda = "POST",
            .typTresci = "application/x-www-form-urlencoded",
            .tresc = {{.bajty = tresc}}};
}

// The address of a call when it is one of the web's; nullopt otherwise. Parsed and judged once
// for a run of calls to the same address (the export sends thousands to one): parsing it cost
// more than the rest of making the request. Handed out as a copy, which shares the parsed
// address: a call made from the event loop of another on the same thread may parse a different
// one meanwhile.
std::optional<QUrl> AdresWywolania(const QString& url) {
    thread_local QString ostatni;
    thread_local std::optional<QUrl> adres;
    if (url != ostatni || ostatni.isNull()) {
        QUrl nowy(url);
        adres = CzyAdresHttp(nowy) ? std::optional<QUrl>(std::move(nowy)) : std::nullopt;
        ostatni = url;
    }
    return adres;
}

// A call whose answer goes to the file. The file is opened before the request, so that a folder
// we cannot write to costs no transfer.
OdpowiedzHttp WykonajDoPliku(const QString& url, const QString& sciezkaPliku, int limitCzasu,
                             const LimityHttp& limity, bool zTrescia, const Wysylka& wyslij) {
    const std::optional<QUrl> adres = AdresWywolania(url);
    if (!adres)
        return Niepowodzenie(BladAdresu(url), RodzajBleduHttp::Adres);
    PlikAtomowy plik(sciezkaPliku);
    if (sciezkaPliku.isEmpty() || !plik.Otworz())
        return Niepowodzenie(BladZapisu(sciezkaPliku, plik.Blad(), plik.BrakMiejsca()),
                             RodzajBleduHttp::Zapis);
    return Wykonaj(*adres, limitCzasu, limity, zTrescia, wyslij, &plik);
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
    const std::optional<QUrl> adres = AdresWywolania(url);
    if (!adres)
        return Niepowodzenie(BladAdresu(url), RodzajBleduHttp::Adres);
    return Wykonaj(*adres, m_limitCzasu, Limity(), false, Wysylka{});
}

OdpowiedzHttp KlientHttpQt::PobierzDoPliku(const QString& url, const QString& sciezkaPliku) {
    return WykonajDoPliku(url, sciezkaPliku, m_limitCzasu, Limity(), false, Wysylka{});
}

OdpowiedzHttp KlientHttpQt::WyslijFormularz(const QString& url, const PolaHttp& pola) {
    const std::optional<QUrl> adres = AdresWywolania(url);
    if (!adres)
        return Niepowodzenie(BladAdresu(url), RodzajBleduHttp::Adres);
    return Wykonaj(*adres, m_limitCzasu, Limity(), true, WysylkaFormularza(TrescFormularza(pola)));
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
    const std::optional<QUrl> adres = AdresWywolania(url);
    if (!adres)
        return Niepowodzenie(BladAdresu(url), RodzajBleduHttp::Adres);

    // A boundary no body is likely to hold, new for every request.
    QByteArray losowe(24, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(losowe.data()), 6);
    const QByteArray granica = "boundary_.oOo._" + losowe.toBase64(QByteArray::Base64UrlEncoding);

    Wysylka wysylka{.metoda = "POST",
                    .typTresci = "multipart/form-data; boundary=\"" + granica + '"'};
    std::vector<std::unique_ptr<QFile>> pliki;
    QByteArray biezace; // bytes gathered until the next device
    // Room for the parts' headers and small bodies at once (a name takes at most three bytes a
    // character, escaped or in UTF-8), not grown again and again as they are added.
    qsizetype rozmiar = granica.size() + 8;
    for (const CzescFormularzaHttp& c : czesci) {
        rozmiar +=
            granica.size() + 96 + 3 * (c.nazwa.size() + c.nazwaPliku.size()) + c.typTresci.size();
        if (!c.urzadzenie && c.sciezkaPliku.isEmpty() && c.tresc.size() < DuzyKawalek)
            rozmiar += c.tresc.size();
    }
    biezace.reserve(rozmiar);
    for (const CzescFormularzaHttp& c : czesci) {
        biezace += "--" % granica % "\r\nContent-Disposition: form-data; name=";
        DopiszWCudzyslowie(biezace, c.nazwa);
        if (!c.nazwaPliku.isEmpty()) {
            biezace += "; filename=";
            DopiszWCudzyslowie(biezace, c.nazwaPliku);
        }
        biezace += "\r\n";
        if (!c.typTresci.isEmpty())
            biezace += "Content-Type: " % c.typTresci % "\r\n";
        biezace += "\r\n";
        QIODevice* urzadzenie = nullptr;
        if (c.urzadzenie) {
            if (!c.urzadzenie->isOpen() || !c.urzadzenie->reset())
                return Niepowodzenie(BladOdczytu(*c.urzadzenie), RodzajBleduHttp::Adres);
            urzadzenie = c.urzadzenie.get();
        } else if (c.sciezkaPliku.isEmpty() && c.tresc.size() < DuzyKawalek) {
            biezace += c.tresc;
        } else if (c.sciezkaPliku.isEmpty()) {
            // Kept shared, not copied into the body: the sending may hand it to the socket as
            // it is.
            wysylka.tresc.append({.bajty = std::exchange(biezace, {})});
            wysylka.tresc.append({.bajty = c.tresc});
        } else {
            // Read from the disk while it is sent: the file may be larger than we want in memory.
            auto plik = std::make_unique<QFile>(c.sciezkaPliku);
            if (QFileInfo(c.sciezkaPliku).isDir() || !plik->open(QIODevice::ReadOnly))
                return Niepowodzenie(QStringLiteral("Nie można otworzyć pliku do wysłania %1: %2")
                                         .arg(c.sciezkaPliku, plik->errorString()),
                                     RodzajBleduHttp::Adres);
            urzadzenie = plik.get();
            pliki.push_back(std::move(plik));
        }
        if (urzadzenie) {
            wysylka.tresc.append({.bajty = std::exchange(biezace, {})});
            wysylka.tresc.append({.urzadzenie = urzadzenie, .dlugosc = urzadzenie->size()});
        }
        biezace += "\r\n";
    }
    biezace += "--" % granica % "--\r\n";
    wysylka.tresc.append({.bajty = std::move(biezace)});
    return Wykonaj(*adres, m_limitCzasu, Limity(), true, wysylka);
}
