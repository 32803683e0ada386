#pragma once

#include "fakes/SerwerHttpTestowy.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

// The three book services on one HTTPS server on 127.0.0.1: each answers an ISBN (the query
// value, decoded) from its own table of replies and otherwise as the real service answers an
// unknown number (an ONIX root without a product, "{}", no bibliographic record). Covers are
// served from their own table. "{SERWER}" in a reply stands for the server's address, so that
// fixtures can point at covers on it, and "{ISBN}" for the number asked. Every request target is
// kept as it arrived.
class SerwisyKsiazekTestowe {
public:
    explicit SerwisyKsiazekTestowe(TrybTls tryb = TrybTls::Zaufany);

    static constexpr const char* SciezkaEisbn = "/IsbnWeb/api.xml";
    static constexpr const char* SciezkaOpenLibrary = "/api/books";
    static constexpr const char* SciezkaBN = "/api/networks/bibs.json";

    // Scheme, host and port: what the three services' address variables are set to.
    QString Adres() const { return serwer.Adres(QString()); }
    // Points the program's three book services at this server; Przywroc undoes it.
    void Ustaw() const;
    static void Przywroc();

    // Replies by ISBN.
    std::map<QString, QByteArray> eisbn;
    std::map<QString, QByteArray> openLibrary;
    std::map<QString, QByteArray> bn;
    // Covers by path ("/okladki/przod.jpg").
    std::map<QByteArray, QByteArray> okladki;
    // Replaces every answer of one service (by its path): a 404, a 500, silence, a drop.
    std::map<QByteArray, OdpowiedzSerweraTestowego> awarie;

    QStringList cele; // every request target, in order of arrival

    SerwerHttpTestowy serwer;

private:
    OdpowiedzSerweraTestowego Obsluz(const OdebraneZadanieHttp& z);
};

#ifdef TESSARO_FIXTURES
// A reply written by hand, from tests/fixtures/isbn/.
inline QByteArray FiksturaIsbn(const char* nazwa) {
    QFile plik(QStringLiteral(TESSARO_FIXTURES "/isbn/") + QLatin1String(nazwa));
    EXPECT_TRUE(plik.open(QIODevice::ReadOnly)) << nazwa;
    return plik.readAll();
}
#endif
