/*
 * Runs an HTTP/1.1 server on the local host, plain or over TLS, that records requests and answers
 * them as a test prescribes, including cut, slow and endless answers. Signals drive it, so it
 * needs a running event loop: NowePolaczenie wires up each socket, Czytaj gathers a request,
 * Obsluz records it and picks the answer, Odpowiedz writes it, and Gotowe goes back to Czytaj for
 * what arrived meanwhile. State is kept per socket in three maps (unparsed bytes, a body being
 * drained, an answer in progress), cleared when the socket disconnects.
 */
#include "fakes/SerwerHttpTestowy.h"

#include "fakes/CertyfikatyTestowe.h"

#include <QHostAddress>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

QByteArray OpisStatusu(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Where the body of the request starts, or -1 while the headers are incomplete.
qsizetype KoniecNaglowkow(const QByteArray& bufor) {
    const qsizetype i = bufor.indexOf("\r\n\r\n");
    return i < 0 ? -1 : i + 4;
}

// Sends `kawalek` over and over whenever the socket has drained, until `ile` bytes went in all,
// then hangs up; with `ile` below 0, until the client hangs up.
void Dolewaj(QTcpSocket* gniazdo, const QByteArray& kawalek, qint64 ile) {
    if (ile == 0) {
        gniazdo->disconnectFromHost();
        return;
    }
    auto* tls = qobject_cast<QSslSocket*>(gniazdo);
    // The count is shared because each connected signal holds its own copy of the lambda. With 64
    // KiB pieces, 150000 bytes go out as 65536, 65536 and 18928.
    auto zostalo = std::make_shared<qint64>(ile);
    auto dolej = [gniazdo, tls, kawalek, zostalo] {
        // A TLS socket takes the plain bytes at once and keeps the encrypted ones.
        const qint64 czeka = gniazdo->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
        // Nothing is added while more than four pieces wait, so a client that stops reading cannot
        // make the queue grow without end.
        if (gniazdo->state() != QAbstractSocket::ConnectedState || czeka > 4 * kawalek.size() ||
            *zostalo == 0)
            return;
        // A negative count is left unchanged, so the pieces go on until the socket is no longer
        // connected.
        if (*zostalo < 0) {
            gniazdo->write(kawalek);
            return;
        }
        const qint64 teraz = std::min<qint64>(kawalek.size(), *zostalo);
        *zostalo -= teraz;
        gniazdo->write(kawalek.left(teraz));
        if (*zostalo == 0)
            gniazdo->disconnectFromHost();
    };
    QObject::connect(gniazdo, &QTcpSocket::bytesWritten, gniazdo, dolej);
    if (tls)
        QObject::connect(tls, &QSslSocket::encryptedBytesWritten, gniazdo, dolej);
    dolej();
}

} // namespace

QByteArray OdebraneZadanieHttp::Naglowek(const QByteArray& nazwa) const {
    for (const auto& [n, w] : naglowki)
        if (n.compare(nazwa, Qt::CaseInsensitive) == 0)
            return w;
    return QByteArray();
}

SerwerHttpTestowy::SerwerHttpTestowy(TrybTls tryb) : m_tryb(tryb) {
    if (tryb == TrybTls::Brak) {
        m_serwer = std::make_unique<QTcpServer>();
    } else {
        const CertyfikatyTestowe& c = certyfikatyTestowe();
        const TozsamoscTestowa& t = tryb == TrybTls::Zaufany      ? c.serwer
                                    : tryb == TrybTls::Niezaufany ? c.niezaufany
                                                                  : c.innyHost;
        QSslConfiguration konfiguracja;
        konfiguracja.setLocalCertificate(t.certyfikat);
        konfiguracja.setPrivateKey(t.klucz);
        // The server asks the client for no certificate.
        konfiguracja.setPeerVerifyMode(QSslSocket::VerifyNone);
        auto serwer = std::make_unique<QSslServer>();
        serwer->setSslConfiguration(konfiguracja);
        m_serwer = std::move(serwer);
    }
    // Port 0 lets the system pick a free port, so several servers can run side by side; Port()
    // tells which one it was.
    if (!m_serwer->listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("SerwerHttpTestowy: no free port on 127.0.0.1");
    // A TLS connection is handed over only after its handshake; draining is idempotent, so both
    // signals may call it.
    QObject::connect(m_serwer.get(), &QTcpServer::newConnection, m_serwer.get(),
                     [this] { NowePolaczenie(); });
    QObject::connect(m_serwer.get(), &QTcpServer::pendingConnectionAvailable, m_serwer.get(),
                     [this] { NowePolaczenie(); });
}

SerwerHttpTestowy::~SerwerHttpTestowy() {
    // The sockets are children of the server and close as it goes: their last signals must not
    // reach this half-destroyed object.
    for (QTcpSocket* gniazdo : m_serwer->findChildren<QTcpSocket*>())
        QObject::disconnect(gniazdo, nullptr, nullptr, nullptr);
}

quint16 SerwerHttpTestowy::Port() const {
    return m_serwer->serverPort();
}

// The path is appended right after the port number, so it must start with a slash unless it is
// empty.
QString SerwerHttpTestowy::Adres(const QString& sciezka) const {
    const QString schemat =
        m_tryb == TrybTls::Brak ? QStringLiteral("http") : QStringLiteral("https");
    return schemat + QStringLiteral("://127.0.0.1:") + QString::number(Port()) + sciezka;
}

// The key may carry a query: Obsluz looks for the full target first and then for the path alone. A
// second answer for the same key replaces the first.
void SerwerHttpTestowy::UstawOdpowiedz(const QByteArray& sciezka,
                                       const OdpowiedzSerweraTestowego& odpowiedz) {
    m_odpowiedzi.insert(sciezka, odpowiedz);
}

void SerwerHttpTestowy::NowePolaczenie() {
    // One signal may stand for several waiting connections, so the loop runs until none is left.
    while (QTcpSocket* gniazdo = m_serwer->nextPendingConnection()) {
        ++m_liczbaPolaczen;
        // Indexing creates the empty buffer. It must exist before the first read, because Czytaj
        // ignores a socket that has no entry.
        m_bufory[gniazdo];
        QObject::connect(gniazdo, &QTcpSocket::readyRead, m_serwer.get(),
                         [this, gniazdo] { Czytaj(gniazdo); });
        // All three entries go before the socket is deleted; a later socket could get the same
        // address and would inherit the old state.
        QObject::connect(gniazdo, &QTcpSocket::disconnected, m_serwer.get(), [this, gniazdo] {
            m_bufory.erase(gniazdo);
            m_wToku.erase(gniazdo);
            m_odpowiada.erase(gniazdo);
            gniazdo->deleteLater();
        });
        // A TLS socket comes after its handshake, with the request perhaps read already.
        if (gniazdo->bytesAvailable() > 0)
            Czytaj(gniazdo);
    }
}

void SerwerHttpTestowy::ZamknijPolaczenia() {
    for (QTcpSocket* gniazdo : m_serwer->findChildren<QTcpSocket*>())
        if (gniazdo->state() == QAbstractSocket::ConnectedState)
            gniazdo->disconnectFromHost();
}

// Runs on every arrival of data, and from Gotowe for data that came during an answer. It returns
// without effect on the request until that is complete, then hands it to Obsluz.
void SerwerHttpTestowy::Czytaj(QTcpSocket* gniazdo) {
    auto it = m_bufory.find(gniazdo);
    if (it == m_bufory.end() || m_odpowiada.contains(gniazdo))
        return; // the next request waits until this answer is out
    QByteArray& bufor = it->second;
    if (const auto w = m_wToku.find(gniazdo); w != m_wToku.end()) {
        // The sink: the body is counted and let go as it arrives.
        // No more than what came: a read of the whole remaining length would reserve it.
        const QByteArray przybylo =
            gniazdo->read(std::min(w->second.second, gniazdo->bytesAvailable()));
        w->second.second -= przybylo.size();
        if (w->second.second > 0)
            return;
        OdebraneZadanieHttp zadanie = std::move(w->second.first);
        // The entry must be gone before Obsluz runs: a quick answer reaches Gotowe, which may call
        // Czytaj again, and that call would take the next request for more of this body.
        m_wToku.erase(w);
        Obsluz(gniazdo, std::move(zadanie));
        return;
    }
    bufor += gniazdo->readAll();
    const qsizetype poczatekTresci = KoniecNaglowkow(bufor);
    if (poczatekTresci < 0)
        return;

    OdebraneZadanieHttp zadanie;
    // Splitting at the line feed leaves a carriage return on each line, which trimming removes.
    const QList<QByteArray> linie = bufor.left(poczatekTresci - 4).split('\n');
    // "GET /a?b=1 HTTP/1.1" gives the method "GET" and the path "/a?b=1", query included. Missing
    // words come out empty.
    const QList<QByteArray> pierwsza = linie.value(0).trimmed().split(' ');
    zadanie.metoda = pierwsza.value(0);
    zadanie.sciezka = pierwsza.value(1);
    for (qsizetype i = 1; i < linie.size(); ++i) {
        const QByteArray linia = linie[i].trimmed();
        const qsizetype dwukropek = linia.indexOf(':');
        if (dwukropek > 0)
            zadanie.naglowki.append(
                {linia.left(dwukropek).trimmed(), linia.mid(dwukropek + 1).trimmed()});
    }
    // Without the header the value is empty and converts to 0, so the request counts as having no
    // body.
    const qsizetype dlugosc = zadanie.Naglowek("Content-Length").toLongLong();
    if (ujscie) {
        // With a length of 1000 and 300 body bytes already here, 300 are dropped from the buffer
        // and 700 are left for later calls to drain. The recorded request keeps an empty body.
        const qint64 wBuforze = std::min<qint64>(dlugosc, bufor.size() - poczatekTresci);
        const qint64 pozostalo = dlugosc - wBuforze;
        // The whole announced length is added at once, including bytes that have yet to arrive.
        m_bajtyUjscia += dlugosc;
        bufor.remove(0, poczatekTresci + wBuforze);
        if (pozostalo > 0) {
            m_wToku[gniazdo] = {std::move(zadanie), pozostalo};
            return;
        }
        Obsluz(gniazdo, std::move(zadanie));
        return;
    }
    // Nothing has been removed from the buffer yet, so the next arrival parses the headers again
    // from the start.
    if (bufor.size() - poczatekTresci < dlugosc)
        return;
    zadanie.tresc = bufor.mid(poczatekTresci, dlugosc);
    // The request is cut out before Obsluz runs, which may come back to Czytaj for the next one,
    // or abort the socket and so erase the buffer that bufor refers to. For that reason bufor is
    // not touched afterwards.
    bufor.remove(0, poczatekTresci + dlugosc);
    Obsluz(gniazdo, std::move(zadanie));
}

void SerwerHttpTestowy::Obsluz(QTcpSocket* gniazdo, OdebraneZadanieHttp zadanie) {
    // The presence of this entry holds Czytaj back; Gotowe or the disconnect removes it.
    m_odpowiada[gniazdo] = true;

    // Recorded before the callbacks run, so they already find this request in the list.
    m_zadania.append(zadanie);
    if (przyZadaniu)
        przyZadaniu(zadanie);

    // The choice goes from the callback to the full target, then to the path without its query
    // ("/a?b=1" becomes "/a"), and ends at 404.
    const QByteArray sama = zadanie.sciezka.split('?').value(0);
    OdpowiedzSerweraTestowego odpowiedz;
    if (odpowiadaj)
        odpowiedz = odpowiadaj(zadanie);
    else if (m_odpowiedzi.contains(zadanie.sciezka))
        odpowiedz = m_odpowiedzi.value(zadanie.sciezka);
    else if (m_odpowiedzi.contains(sama))
        odpowiedz = m_odpowiedzi.value(sama);
    else
        odpowiedz = {.status = 404, .tresc = "Not Found"};
    const bool zamknij = odpowiedz.zamknijPoOdpowiedzi ||
                         zadanie.Naglowek("Connection").compare("close", Qt::CaseInsensitive) == 0;

    // The socket is the timer's context, so a delayed answer is dropped if the socket is deleted
    // first.
    if (odpowiedz.opoznienieMs > 0)
        QTimer::singleShot(odpowiedz.opoznienieMs, gniazdo, [this, gniazdo, odpowiedz, zamknij] {
            Odpowiedz(gniazdo, odpowiedz, zamknij);
        });
    else
        Odpowiedz(gniazdo, odpowiedz, zamknij);
}

void SerwerHttpTestowy::Gotowe(QTcpSocket* gniazdo) {
    m_odpowiada.erase(gniazdo);
    if (gniazdo->state() != QAbstractSocket::ConnectedState || !m_bufory.contains(gniazdo))
        return;
    // Bytes that came during the answer have had their readyRead already, and no new signal need
    // follow, so the read is started here.
    if (gniazdo->bytesAvailable() > 0 || !m_bufory[gniazdo].isEmpty() || m_wToku.contains(gniazdo))
        Czytaj(gniazdo);
}

// The cases are tried in order: hang up, raw bytes, a generated body, an ordinary answer. Only the
// last can keep the connection for another request.
void SerwerHttpTestowy::Odpowiedz(QTcpSocket* gniazdo, const OdpowiedzSerweraTestowego& odpowiedz,
                                  bool zamknij) {
    if (odpowiedz.zamknijBezOdpowiedzi) {
        gniazdo->abort();
        return;
    }
    if (!odpowiedz.surowyPoczatek.isEmpty()) {
        gniazdo->write(odpowiedz.surowyPoczatek);
        const QByteArray ciag =
            odpowiedz.surowyDalszyCiag.isEmpty() ? QByteArray("x") : odpowiedz.surowyDalszyCiag;
        QByteArray kawalek;
        // The piece is made of whole repeats, so the text runs on unbroken from one piece to the
        // next.
        while (kawalek.size() < 64 * 1024)
            kawalek += ciag;
        // The raw length includes the opening bytes: 1000 in all with an opening of 200 leaves 800
        // to pour. An opening that is already longer gives 0, which hangs up at once; a length of
        // 0 or less means no end.
        Dolewaj(gniazdo, kawalek,
                odpowiedz.surowaDlugosc > 0
                    ? std::max<qint64>(0, odpowiedz.surowaDlugosc - odpowiedz.surowyPoczatek.size())
                    : -1);
        return;
    }
    QByteArray naglowki = "HTTP/1.1 " + QByteArray::number(odpowiedz.status) + ' ' +
                          OpisStatusu(odpowiedz.status) + "\r\n";
    if (odpowiedz.bezKonca || odpowiedz.generowanaDlugosc > 0) {
        naglowki +=
            odpowiedz.bezKonca
                ? QByteArray("Transfer-Encoding: chunked\r\n")
                : "Content-Length: " + QByteArray::number(odpowiedz.generowanaDlugosc) + "\r\n";
        naglowki += "Connection: close\r\n";
        for (const auto& [n, w] : odpowiedz.naglowki)
            naglowki += n + ": " + w + "\r\n";
        gniazdo->write(naglowki + "\r\n");
        const bool bezKonca = odpowiedz.bezKonca;
        if (odpowiedz.bajtowNaSekunde > 0 && !bezKonca) {
            auto zostalo = std::make_shared<qint64>(odpowiedz.generowanaDlugosc);
            constexpr int OdstepMs = 50;
            // At 10000 bytes a second each 50 ms tick sends 500. Rates below 20 would round to 0,
            // so at least one byte goes out per tick.
            const qint64 porcja = std::max<qint64>(1, odpowiedz.bajtowNaSekunde * OdstepMs / 1000);
            auto* zegar = new QTimer(gniazdo);
            QObject::connect(zegar, &QTimer::timeout, gniazdo, [gniazdo, zegar, zostalo, porcja] {
                if (gniazdo->state() != QAbstractSocket::ConnectedState || *zostalo <= 0) {
                    zegar->stop();
                    return;
                }
                const qint64 ile = std::min(porcja, *zostalo);
                *zostalo -= ile;
                gniazdo->write(QByteArray(ile, 'x'));
                if (*zostalo == 0)
                    gniazdo->disconnectFromHost();
            });
            zegar->start(OdstepMs);
            return;
        }
        constexpr qint64 Kawalek = 64 * 1024;
        // Each write is one complete chunk, its size in hex ("10000" for 65536). The closing zero
        // chunk is not sent, so the body does not end.
        if (bezKonca)
            Dolewaj(gniazdo,
                    QByteArray::number(Kawalek, 16) + "\r\n" + QByteArray(Kawalek, 'x') + "\r\n",
                    -1);
        else
            Dolewaj(gniazdo, QByteArray(Kawalek, 'x'), odpowiedz.generowanaDlugosc);
        return;
    }
    QByteArray tresc = odpowiedz.tresc;
    // A body cut short leaves the connection unusable: it closes.
    zamknij = zamknij || odpowiedz.urwijWPolowie;
    const bool wKawalkach = odpowiedz.wKawalkach;
    naglowki += wKawalkach ? QByteArray("Transfer-Encoding: chunked\r\n")
                           : "Content-Length: " + QByteArray::number(tresc.size()) + "\r\n";
    if (zamknij)
        naglowki += "Connection: close\r\n";
    for (const auto& [n, w] : odpowiedz.naglowki)
        naglowki += n + ": " + w + "\r\n";
    naglowki += "\r\n";

    // Cut after Content-Length was taken from the full size: without chunking, a body of 10 bytes
    // announces 10 and sends 5.
    if (odpowiedz.urwijWPolowie)
        tresc.truncate(tresc.size() / 2);
    const int liczba = std::max(1, odpowiedz.liczbaKawalkow);
    // Rounded up so that no byte is left over: 10 bytes in 3 pieces go as 4, 4 and 2. A short body
    // may leave the last pieces empty.
    const qsizetype rozmiar = (tresc.size() + liczba - 1) / liczba;
    auto kawalki = std::make_shared<QList<QByteArray>>();
    for (int i = 0; i < liczba; ++i) {
        QByteArray kawalek = tresc.mid(i * rozmiar, rozmiar);
        // An empty piece gets no chunk frame, because a chunk of size 0 would end the body early.
        if (wKawalkach && !kawalek.isEmpty())
            kawalek = QByteArray::number(kawalek.size(), 16) + "\r\n" + kawalek + "\r\n";
        if (wKawalkach && i == liczba - 1)
            kawalek += "0\r\n\r\n";
        if (i == 0)
            kawalek.prepend(naglowki); // one write, as a server that answers at once does
        kawalki->append(kawalek);
    }
    // Each piece is sent after the one before it: timers set all at once may fire out of order
    // on a busy machine (a coarse timer may move by a twentieth of its interval), and the body
    // would arrive shuffled.
    QPointer<QTcpSocket> wskaznik(gniazdo);
    const int odstep = odpowiedz.odstepKawalkowMs;
    // The function holds itself only weakly, since a strong reference would be a cycle that is
    // never freed. Between pieces the pending timer keeps it alive.
    auto wyslij = std::make_shared<std::function<void(int)>>();
    *wyslij = [this, wskaznik, kawalki, zamknij, odstep, slaby = std::weak_ptr(wyslij)](int i) {
        if (!wskaznik)
            return;
        wskaznik->write(kawalki->at(i));
        if (i + 1 < kawalki->size()) {
            if (odstep <= 0) {
                if (const auto dalej = slaby.lock())
                    (*dalej)(i + 1);
            } else {
                QTimer::singleShot(odstep, wskaznik, [dalej = slaby.lock(), i] {
                    if (dalej)
                        (*dalej)(i + 1);
                });
            }
            return;
        }
        // disconnectFromHost still sends what is queued before it closes.
        if (zamknij)
            wskaznik->disconnectFromHost();
        else
            Gotowe(wskaznik);
    };
    (*wyslij)(0);
}
