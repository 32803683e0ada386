#pragma once

#include "platform/KlientHttp.h"

#include <QByteArray>
#include <QSslSocket>
#include <QString>
#include <QUrl>

// Bare HTTPS requests for the baselines: multipart/form-data POSTs written straight to one
// kept-alive TLS connection, each reply read before the next request goes.

// A multipart/form-data request around a file of `rozmiarPliku` bytes: `poczatek` (request line,
// headers, the fields and the file part's own headers) goes before the file's bytes, `koniec`
// after them. Without `nazwaPliku` there is no file part and `koniec` closes the fields.
struct ZadanieWCzesciach {
    QByteArray poczatek;
    QByteArray koniec;
};

inline ZadanieWCzesciach ZadanieWokolPliku(const QUrl& adres, const PolaHttp& pola,
                                          const QString& nazwaPliku, qint64 rozmiarPliku) {
    const QByteArray granica = "granica-zadania-3f9a1c";
    QByteArray tresc;
    for (const auto& [nazwa, wartosc] : pola)
        tresc += "--" + granica + "\r\nContent-Disposition: form-data; name=\"" + nazwa.toUtf8() +
                 "\"\r\n\r\n" + wartosc.toUtf8() + "\r\n";
    QByteArray koniec;
    if (!nazwaPliku.isEmpty()) {
        tresc += "--" + granica + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" +
                 nazwaPliku.toUtf8() + "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
        koniec = "\r\n";
    } else {
        rozmiarPliku = 0;
    }
    koniec += "--" + granica + "--\r\n";
    const qint64 dlugosc = tresc.size() + rozmiarPliku + koniec.size();
    return {"POST " + adres.path().toUtf8() + " HTTP/1.1\r\nHost: " + adres.host().toUtf8() + ':' +
                QByteArray::number(adres.port()) +
                "\r\nContent-Type: multipart/form-data; boundary=" + granica +
                "\r\nContent-Length: " + QByteArray::number(dlugosc) + "\r\n\r\n" + tresc,
            koniec};
}

// A TLS connection with TCP_NODELAY; false when the handshake does not end within 10 s.
inline bool PolaczTls(QSslSocket& gniazdo, const QUrl& adres) {
    gniazdo.connectToHostEncrypted(adres.host(), adres.port());
    gniazdo.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return gniazdo.waitForEncrypted(10000);
}

// Writes the bytes, waiting while more than `zaleglosc` of them wait to go out, so that a large
// body streamed piece by piece is never all held in the socket's buffer. False when writing
// stalls for 10 s or fails.
inline bool Zapisz(QSslSocket& gniazdo, const QByteArray& dane, qint64 zaleglosc = 1 << 20) {
    if (gniazdo.write(dane) != dane.size())
        return false;
    while (gniazdo.bytesToWrite() + gniazdo.encryptedBytesToWrite() > zaleglosc)
        if (!gniazdo.waitForBytesWritten(10000))
            return false;
    return true;
}

// Reads one reply with a Content-Length; false when it does not come whole with a 200.
inline bool Odpowiedz(QSslSocket& gniazdo, QByteArray& bufor) {
    for (;;) {
        const qsizetype koniec = bufor.indexOf("\r\n\r\n");
        if (koniec >= 0) {
            const QByteArray naglowki = bufor.left(koniec).toLower();
            const qsizetype i = naglowki.indexOf("content-length:");
            const qsizetype dlugosc = i < 0
                                          ? 0
                                          : naglowki.mid(i + 15, naglowki.indexOf('\r', i) - i - 15)
                                                .trimmed()
                                                .toLongLong();
            if (bufor.size() >= koniec + 4 + dlugosc) {
                const bool ok = bufor.startsWith("HTTP/1.1 200");
                bufor.remove(0, koniec + 4 + dlugosc);
                return ok;
            }
        }
        if (!gniazdo.waitForReadyRead(10000))
            return false;
        bufor += gniazdo.readAll();
    }
}
