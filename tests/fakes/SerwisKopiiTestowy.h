#pragma once

#include "fakes/SerwerHttpTestowy.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

// The cloud backup service as the program knows it, on 127.0.0.1: one account, its stored
// items, the actions of the protocol. It checks what the client sends (fields and parts in their
// order, the parts' names and headers) and, knowing the account's encryption password, that every
// stored file decrypts to the marker and to the content its "filehash" names. Whatever it finds
// wrong goes to `bledy`, which a test expects empty.
class SerwisKopiiTestowy {
public:
    explicit SerwisKopiiTestowy(TrybTls tryb = TrybTls::Zaufany);

    // Scheme, host and port: what TESSARO_ADRES_KOPII is set to.
    QString Adres() const { return serwer.Adres(QString()); }

    QString email = QStringLiteral("jan+kopia@example.com");
    QString pin = QStringLiteral("123456");
    QString token = QStringLiteral("Tk+/9=");
    QString haslo = QStringLiteral("Zażółć gęślą");

    struct Element {
        QByteArray zaszyfrowany; // as stored: what getfile answers
        QString modifytime = QStringLiteral("2024-05-01 12:00:00");
        QString nazwaPlikuCzesci{}; // the "filename" of the part it came in
        QString filehash{};         // listed by account_info when not empty
    };
    std::map<QString, Element> elementy; // by the name the service lists

    // Account values sent by account_info besides "items"; numbers as strings or as numbers.
    QJsonObject konto{{"account_maxsize", "500"},
                      {"account_filelimit", 1000},
                      {"account_create", "2020-01-01"},
                      {"account_max_db_files_num", "10"}};

    // Alters the answer to one action ("getfile", "putfile"...) before it goes out.
    std::map<QString, std::function<void(OdpowiedzSerweraTestowego&)>> awarie;

    QStringList bledy;
    QStringList akcje; // the actions received, in order

    // The parts' headers of the last putfile, by part name.
    std::map<QString, QByteArray> naglowkiCzesci;

    // The bytes the test's password makes of `jawne`: marker, content, PKCS#7, AES-256-CBC.
    QByteArray Zaszyfruj(const QByteArray& jawne) const;
    // The plain content of a stored item, "" with a note in `bledy` when it does not decrypt.
    QByteArray Odszyfruj(const QByteArray& zaszyfrowany);

    SerwerHttpTestowy serwer;

private:
    OdpowiedzSerweraTestowego Obsluz(const OdebraneZadanieHttp& z);
    OdpowiedzSerweraTestowego PutFile(const OdebraneZadanieHttp& z);
    void SprawdzKolejnosc(const QString& akcja, const QStringList& nazwy, const QStringList& wzor);
};
