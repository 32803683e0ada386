#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class QIODevice;

// Why a call failed, for callers that word the failure for their own service: a server that
// cannot be reached is not a server that answered badly.
enum class RodzajBleduHttp {
    Brak,          // the call succeeded
    Adres,         // refused unsent: not an http(s) address, or a local file that cannot be used
    Polaczenie,    // no answer at all: no connection, no HTTP reply, the connect time ran out
    Czas,          // the server went silent or too slow after it had begun
    Rozmiar,       // the answer is larger than the call allows
    Urwano,        // the answer began but broke off
    Przerwano,     // the user stopped the call
    Zapis,         // the answer could not be written to its file (a full disk among others)
    Status,        // a complete answer with a status other than 2xx
    Przekierowanie // a redirect that this call does not follow
};

// What came of one HTTP call. `ok` only for a request that completed with a 2xx status; `blad`
// then is empty, otherwise it is a Polish message fit to show the user.
struct OdpowiedzHttp {
    bool ok = false;
    int status = 0; // the last HTTP status received (after redirects); 0 when none came
    QByteArray tresc;
    QString blad;
    QByteArray typTresci; // the answer's Content-Type as sent, parameters included
    RodzajBleduHttp rodzaj = RodzajBleduHttp::Brak;
    // The whole request went out on the connection. A call that then fails without an answer
    // may have been carried out by the server all the same: a file may be stored.
    bool zapytanieWyslane = false;
};

// The bounds of a call besides the silence limit. A hostile or broken server must not hold the
// window or fill the memory or the disk: every call ends within its deadline and stops as soon as
// its answer grows over what its purpose needs. A field left at 0 takes the default
// (KlientHttp::DomyslneLimity).
struct LimityHttp {
    static constexpr qint64 MB = 1024 * 1024;

    // Ceiling of the answer's body, in memory or in the file (default 8 MB: parsed answers need a
    // few MB).
    qint64 najwiekszaTresc = 0;
    // Until the request is sent: name lookup, connection, TLS (default 15 s).
    int polaczenieMs = 0;
    // The overall deadline of a call (default 30 s)...
    int calkowityMs = 0;
    // ...extended by the time each byte sent earns at this lowest rate, in bytes per second
    // (default 16 KB/s): an upload, whose size is ours, is not cut off while it moves. Bytes
    // received earn time only in a call the user can stop (see `przerwij`): the server chooses
    // how many it sends, and one that trickles just above the rate would otherwise push the
    // deadline out faster than time passes, up to the size ceiling, while the window takes no
    // input. Every other call ends by its deadline whatever the rate.
    qint64 najmniejszaPredkosc = 0;
    // Asked while the call runs; true stops it. With it set, the window's input is served during
    // the call, so that its stop button can be pressed; the window keeps itself busy meanwhile.
    std::function<bool()> przerwij{};
};

// Form fields, sent in the order of the list: some services sign the fields in their order.
using PolaHttp = QList<std::pair<QString, QString>>;

// One part of a multipart/form-data body. Its body is `tresc`, or the file at `sciezkaPliku`
// read from the disk as it is sent, or the open `urzadzenie` read from its start as it is sent
// (bytes made on the fly, with a size known beforehand: it must not be sequential). "filename" and
// Content-Type are written only when given: some services take a part with a Content-Type for
// another kind of part.
struct CzescFormularzaHttp {
    QString nazwa;
    QByteArray tresc{};
    QString sciezkaPliku{};
    QString nazwaPliku{};
    QByteArray typTresci{};
    std::shared_ptr<QIODevice> urzadzenie{};
};
using CzesciHttp = QList<CzescFormularzaHttp>;

// Plain fields as parts, in their order, each value as UTF-8.
CzesciHttp CzesciZPol(const PolaHttp& pola);

// The program's HTTP calls. Each call is synchronous: it returns when the answer is complete,
// when the transfer stalls for longer than the time limit, or when the connection fails.
// Callers pass full addresses (http:// or https://); anything else is refused unsent.
class KlientHttp {
public:
    virtual ~KlientHttp() = default;

    // GET into memory.
    virtual OdpowiedzHttp Pobierz(const QString& url) = 0;
    // GET written to the file as it arrives. Only a complete 2xx download replaces the file;
    // otherwise whatever was at that path stays as it was. The result carries no body.
    virtual OdpowiedzHttp PobierzDoPliku(const QString& url, const QString& sciezkaPliku) = 0;
    // POST application/x-www-form-urlencoded, UTF-8.
    virtual OdpowiedzHttp WyslijFormularz(const QString& url, const PolaHttp& pola) = 0;
    // POST multipart/form-data: the text fields, then the file under `nazwaPolaPliku` when
    // `sciezkaPliku` is not empty, named `nazwaPlikuZdalna` (the file's own name when empty).
    // A file that cannot be opened fails the call before anything is sent.
    virtual OdpowiedzHttp WyslijWieloczesciowy(const QString& url, const PolaHttp& pola,
                                               const QString& nazwaPolaPliku,
                                               const QString& sciezkaPliku,
                                               const QString& nazwaPlikuZdalna) = 0;
    // POST multipart/form-data of the parts in their order. A part's file that cannot be opened
    // fails the call before anything is sent.
    virtual OdpowiedzHttp WyslijCzesci(const QString& url, const CzesciHttp& czesci) = 0;
    // POST application/x-www-form-urlencoded whose answer goes to the file as PobierzDoPliku's.
    virtual OdpowiedzHttp WyslijFormularzDoPliku(const QString& url, const PolaHttp& pola,
                                                 const QString& sciezkaPliku) = 0;

    // The longest a transfer may stall (no byte sent or received), in milliseconds.
    virtual void UstawLimitCzasu(int ms) = 0;
    virtual int LimitCzasu() const = 0;

    // The bounds of the calls that follow (see LimityHttp), as set: 0 in a field takes that
    // field's default when a call is made. Callers set them for one purpose through
    // ZakresLimitowHttp.
    void UstawLimity(const LimityHttp& limity);
    const LimityHttp& Limity() const { return m_limity; }
    // The defaults of every client; tests shorten them for a whole run. 0 in a field restores
    // that field's built-in default.
    static void UstawDomyslneLimity(const LimityHttp& limity);
    static LimityHttp DomyslneLimity();

private:
    LimityHttp m_limity{};
};

// The installed client. Until something is installed, a KlientHttpQt is used.
KlientHttp& klientHttp();
void UstawKlientaHttp(std::unique_ptr<KlientHttp> nowyKlient);

// Sets the installed client's bounds for the calls of one purpose while it lives; the previous
// bounds come back after. Fields not named keep the defaults.
class ZakresLimitowHttp {
public:
    explicit ZakresLimitowHttp(const LimityHttp& limity);
    ~ZakresLimitowHttp();
    ZakresLimitowHttp(const ZakresLimitowHttp&) = delete;
    ZakresLimitowHttp& operator=(const ZakresLimitowHttp&) = delete;

private:
    LimityHttp m_poprzednie;
};

// "2,5 MB", "300 KB": a size in a message.
QString OpisRozmiaru(qint64 bajty);

// The real client: HTTP/1.1 of our own over QTcpSocket / QSslSocket (the system's trusted
// authorities, nothing ignored), with the connections of the application's thread kept open
// between calls. A call runs a local event loop on the calling (GUI) thread, so windows keep
// repainting, while user input waits until the call ends, as it did when the program blocked on
// the network. The hourglass is shown for the call's duration.
class KlientHttpQt : public KlientHttp {
public:
    static constexpr int DomyslnyLimitCzasu = 30000;

    OdpowiedzHttp Pobierz(const QString& url) override;
    OdpowiedzHttp PobierzDoPliku(const QString& url, const QString& sciezkaPliku) override;
    OdpowiedzHttp WyslijFormularz(const QString& url, const PolaHttp& pola) override;
    OdpowiedzHttp WyslijWieloczesciowy(const QString& url, const PolaHttp& pola,
                                       const QString& nazwaPolaPliku, const QString& sciezkaPliku,
                                       const QString& nazwaPlikuZdalna) override;
    OdpowiedzHttp WyslijCzesci(const QString& url, const CzesciHttp& czesci) override;
    OdpowiedzHttp WyslijFormularzDoPliku(const QString& url, const PolaHttp& pola,
                                         const QString& sciezkaPliku) override;
    void UstawLimitCzasu(int ms) override;
    int LimitCzasu() const override { return m_limitCzasu; }

private:
    int m_limitCzasu = DomyslnyLimitCzasu;
};
