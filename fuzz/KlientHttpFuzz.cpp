// Feeds arbitrary bytes to the HTTP client as a server's answer: the status line, the headers,
// Content-Length, chunked framing, trailers, interim answers and redirects, read into memory and
// into a file, for a GET and for a form. The bytes come from a server on 127.0.0.1 in a thread
// of its own, so that the client reads them as it reads any server, over a real connection.
// A first byte below 4 picks the call and is not part of the answer; any other input is an
// answer as it stands, read by a GET into memory.
#include "Fuzz.h"
#include "platform/KlientHttp.h"

#include <QFile>
#include <arpa/inet.h>
#include <charconv>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Answers every connection with the current input as it stands, then closes it. The whole
// request is read first (its headers and announced body), so that the close is a clean one and
// the answer is not lost to a reset.
class SerwerSurowy {
public:
    bool Uruchom() {
        m_gniazdo = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_gniazdo < 0)
            return false;
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t dlugosc = sizeof adres;
        if (::bind(m_gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0 ||
            ::listen(m_gniazdo, 16) != 0 ||
            ::getsockname(m_gniazdo, reinterpret_cast<sockaddr*>(&adres), &dlugosc) != 0)
            return false;
        m_port = ntohs(adres.sin_port);
        std::thread([this] { Petla(); }).detach();
        return true;
    }

    void Ustaw(const QByteArray& odpowiedz) {
        const std::lock_guard<std::mutex> blokada(m_mutex);
        m_odpowiedz = odpowiedz;
    }

    quint16 Port() const { return m_port; }

private:
    void Petla() {
        for (;;) {
            const int k = ::accept(m_gniazdo, nullptr, nullptr);
            if (k < 0)
                continue;
            Obsluz(k);
            ::close(k);
        }
    }

    static bool Czekaj(int k, short zdarzenie) {
        pollfd p{k, zdarzenie, 0};
        return ::poll(&p, 1, 2000) > 0;
    }

    void Obsluz(int k) {
        QByteArray odpowiedz;
        {
            const std::lock_guard<std::mutex> blokada(m_mutex);
            odpowiedz = m_odpowiedz;
        }
        std::string zadanie;
        std::size_t potrzeba = std::string::npos;
        char bufor[16384];
        while (potrzeba == std::string::npos || zadanie.size() < potrzeba) {
            if (!Czekaj(k, POLLIN))
                return;
            const ssize_t n = ::recv(k, bufor, sizeof bufor, 0);
            if (n <= 0)
                return;
            zadanie.append(bufor, std::size_t(n));
            const std::size_t koniec = zadanie.find("\r\n\r\n");
            if (potrzeba == std::string::npos && koniec != std::string::npos) {
                // The client always announces its body's length, in these letters, at the start
                // of a header line. The request line holds what a redirect made of the input, so
                // it may hold these letters too, followed by anything: a length that is not a
                // number counts as none, and nothing here may throw.
                std::size_t dlugosc = 0;
                const std::size_t naglowek = zadanie.find("\r\nContent-Length: ");
                if (naglowek != std::string::npos && naglowek < koniec) {
                    const char* const cyfry = zadanie.data() + naglowek + 18;
                    if (std::from_chars(cyfry, zadanie.data() + koniec, dlugosc).ec != std::errc{})
                        dlugosc = 0;
                }
                potrzeba = koniec + 4 + dlugosc;
            }
        }
        qsizetype wyslano = 0;
        while (wyslano < odpowiedz.size()) {
            if (!Czekaj(k, POLLOUT))
                return;
            const ssize_t n = ::send(k, odpowiedz.constData() + wyslano,
                                     std::size_t(odpowiedz.size() - wyslano), MSG_NOSIGNAL);
            if (n <= 0)
                return;
            wyslano += n;
        }
        ::shutdown(k, SHUT_WR);
    }

    int m_gniazdo = -1;
    quint16 m_port = 0;
    std::mutex m_mutex;
    QByteArray m_odpowiedz;
};

SerwerSurowy& serwer() {
    static SerwerSurowy s;
    return s;
}

void odbierz(const QByteArray& bajty) {
    QByteArray odpowiedz = bajty;
    int sposob = 0;
    if (!bajty.isEmpty() && quint8(bajty[0]) < 4) {
        sposob = quint8(bajty[0]);
        odpowiedz.remove(0, 1);
    }
    // A GET follows a redirect to any server; a form only to its own. No input may send the
    // client anywhere but to 127.0.0.1.
    const bool formularz = (sposob & 1) || odpowiedz.toLower().contains("location");
    const bool doPliku = sposob & 2;
    serwer().Ustaw(odpowiedz);

    KlientHttp& klient = klientHttp();
    const QString adres = QStringLiteral("http://127.0.0.1:%1/a?b=1").arg(serwer().Port());
    const QString plik = fuzz::Katalog().filePath(QStringLiteral("odpowiedz.bin"));
    const PolaHttp pola{{QStringLiteral("action"), QStringLiteral("x")}};
    OdpowiedzHttp w;
    if (formularz)
        w = doPliku ? klient.WyslijFormularzDoPliku(adres, pola, plik)
                    : klient.WyslijFormularz(adres, pola);
    else
        w = doPliku ? klient.PobierzDoPliku(adres, plik) : klient.Pobierz(adres);
    // What the client reports must hold together.
    if (w.ok == !w.blad.isEmpty() || (w.ok && w.rodzaj != RodzajBleduHttp::Brak) ||
        w.tresc.size() > klient.Limity().najwiekszaTresc || (doPliku && !w.tresc.isEmpty()))
        __builtin_trap();
    if (!w.ok && doPliku && QFile::exists(plik))
        __builtin_trap();
    QFile::remove(plik);
    // Connections let go inside a call are deleted by the application's event loop, which no
    // input runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void przygotuj() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nazwa[] = "fuzz_klient_http";
        static char* argv[] = {nazwa, nullptr};
        new QCoreApplication(argc, argv);
    }
    fuzz::UstawCichaInterakcje();
    if (!serwer().Uruchom())
        __builtin_trap();
    // Each input ends as soon as the server closes; the bounds only keep a wrong turn short.
    klientHttp().UstawLimitCzasu(2000);
    klientHttp().UstawLimity({.najwiekszaTresc = 32 * 1024, .polaczenieMs = 2000,
                              .calkowityMs = 5000});
}

} // namespace

TESSARO_CEL_FUZZ(przygotuj, odbierz)
