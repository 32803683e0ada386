#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <map>
#include <memory>
#include <utility>

class QTcpSocket;

using NaglowkiHttp = QList<std::pair<QByteArray, QByteArray>>;

// One request as it reached the server.
struct OdebraneZadanieHttp {
    QByteArray metoda;
    QByteArray sciezka; // the request target: path and query, as sent
    NaglowkiHttp naglowki;
    QByteArray tresc;

    // The first header of that name in any letter case; empty when there is none.
    QByteArray Naglowek(const QByteArray& nazwa) const;
};

// What the server does with a request for one path. Every member has an initializer, so that
// tests name only what they need: {.tresc = "...", .opoznienieMs = 500}.
struct OdpowiedzSerweraTestowego {
    int status = 200;
    NaglowkiHttp naglowki{}; // besides Content-Length and Connection, which the server adds
    QByteArray tresc{};
    int opoznienieMs = 0;              // silence before the answer starts
    bool zamknijBezOdpowiedzi = false; // drop the connection instead of answering
    int liczbaKawalkow = 1;            // the body in this many pieces...
    int odstepKawalkowMs = 0;          // ...this far apart
    bool urwijWPolowie = false;        // close after half the body, the full length announced
    // Instead of `tresc`: this many bytes made up as they are sent, the length announced, so
    // that gigabytes cost the test no memory...
    qint64 generowanaDlugosc = 0;
    // ...or a chunked body that never ends, sent as fast as the client takes it.
    bool bezKonca = false;
    // With `generowanaDlugosc`: the body at this rate, in bytes per second (a piece every 50 ms),
    // instead of as fast as the client takes it.
    qint64 bajtowNaSekunde = 0;
    // Instead of an answer: these bytes as they stand, then `surowyDalszyCiag` over and over
    // ("x": a framing line that never ends), as fast as the client takes them...
    QByteArray surowyPoczatek{};
    QByteArray surowyDalszyCiag = "x";
    // ...until this many bytes went in all, when the server hangs up (0: without end). A test of
    // a bound sends a little more than the bound: a client that lost the bound then fails at
    // once on the hang-up, holding no more than this, instead of at its deadline.
    qint64 surowaDlugosc = 0;
    // Close the connection after this answer, saying so ("Connection: close"). The answers above
    // that break off or never end close it anyway.
    bool zamknijPoOdpowiedzi = false;
    // `tresc` sent chunked (Transfer-Encoding), one chunk for each piece.
    bool wKawalkach = false;
};

// How the server speaks: plain HTTP, or HTTPS with a certificate for 127.0.0.1 from the test CA
// (trusted once ZaufajTestowemuCA ran), from a CA nobody trusts, or for another host name.
enum class TrybTls { Brak, Zaufany, Niezaufany, InnyHost };

// A small HTTP/1.1 server on 127.0.0.1 for tests of network code. It lives in the test's thread:
// the client's own event loop serves it while a synchronous call waits. Like a real server it keeps
// a connection open for the next request after a whole answer, unless the request or the answer
// asks to close it. A path with no answer set gets 404.
class SerwerHttpTestowy {
public:
    explicit SerwerHttpTestowy(TrybTls tryb = TrybTls::Brak); // listens on a free port
    ~SerwerHttpTestowy();
    SerwerHttpTestowy(const SerwerHttpTestowy&) = delete;
    SerwerHttpTestowy& operator=(const SerwerHttpTestowy&) = delete;

    quint16 Port() const;
    // "http://127.0.0.1:<port>" (https with TLS) followed by the path.
    QString Adres(const QString& sciezka = QStringLiteral("/")) const;

    // The answer for a path (with or without a query: an answer set for the whole target wins,
    // else the one for its path).
    void UstawOdpowiedz(const QByteArray& sciezka, const OdpowiedzSerweraTestowego& odpowiedz);

    // Every complete request so far, in order of arrival.
    const QList<OdebraneZadanieHttp>& Zadania() const { return m_zadania; }

    // Called with each request as it arrives, before it is answered.
    std::function<void(const OdebraneZadanieHttp&)> przyZadaniu;
    // The sink: bodies are counted, not kept (Zadania() then hold them empty), so that gigabytes
    // can be sent to it.
    bool ujscie = false;
    qint64 BajtyUjscia() const { return m_bajtyUjscia; }

    // When set, it answers every request instead of the answers set by path.
    std::function<OdpowiedzSerweraTestowego(const OdebraneZadanieHttp&)> odpowiadaj;

    // Connections accepted so far.
    int LiczbaPolaczen() const { return m_liczbaPolaczen; }
    // Drops every open connection, as a server does with idle ones.
    void ZamknijPolaczenia();

private:
    void NowePolaczenie();
    void Czytaj(QTcpSocket* gniazdo);
    void Obsluz(QTcpSocket* gniazdo, OdebraneZadanieHttp zadanie);
    void Odpowiedz(QTcpSocket* gniazdo, const OdpowiedzSerweraTestowego& odpowiedz, bool zamknij);
    // The answer is out and the connection stays: the next request may be read.
    void Gotowe(QTcpSocket* gniazdo);

    std::unique_ptr<QTcpServer> m_serwer;
    TrybTls m_tryb;
    QHash<QByteArray, OdpowiedzSerweraTestowego> m_odpowiedzi;
    QList<OdebraneZadanieHttp> m_zadania;
    std::map<QTcpSocket*, QByteArray> m_bufory; // what arrived on a connection, not yet a request
    std::map<QTcpSocket*, std::pair<OdebraneZadanieHttp, qint64>> m_wToku; // sink: body left
    qint64 m_bajtyUjscia = 0;
    std::map<QTcpSocket*, bool> m_odpowiada; // connections whose answer is under way
    int m_liczbaPolaczen = 0;
};
