#pragma once

#include "fakes/SerwerHttpTestowy.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <set>

// The online catalogue service as the program knows it, on 127.0.0.1: one account, the files it
// holds (by SHA-256), the collection types and entries it was sent. It checks what the client
// sends: every request's fields in their order, the login, the token, a file part against its
// "filehash" and "filename", the types' "Attributes" byte for byte against what a test expects,
// and that an entry's "Pictures" and "Documents" name only files it holds or web links.
// Whatever it finds wrong goes to `bledy`, which a test expects empty.
class SerwisKataloguTestowy {
public:
    explicit SerwisKataloguTestowy(TrybTls tryb = TrybTls::Zaufany);

    // Scheme, host and port: what TESSARO_ADRES_KATALOGU is set to.
    QString Adres() const { return serwer.Adres(QString()); }

    QString konto = QStringLiteral("eksport@halvane.example");
    QString haslo = QStringLiteral("kawenu");
    QString token = QStringLiteral("tok-\u0105/+=");

    // The hashes the account holds (listed by "login") and those uploaded since.
    QStringList plikiKonta;
    std::set<QString> wyslanePliki;
    // "addfile" of these hashes is refused.
    std::set<QString> odrzucanePliki;

    // The "Attributes" expected of a type, by its ModulID; a type not named here is only parsed.
    std::map<QString, QByteArray> oczekiwaneSzablony;

    using Pola = std::map<QString, QString>;
    QList<Pola> szablony; // the "addtemplate" fields, in order of arrival
    QList<Pola> obiekty;  // the "addobject" fields

    QStringList akcje; // the actions received, in order
    QStringList bledy;

    // Alters the answer to one action before it goes out.
    std::map<QString, std::function<void(OdpowiedzSerweraTestowego&)>> awarie;
    // Called with each action and its fields as it arrives, before it is answered.
    std::function<void(const QString& akcja, const Pola& pola)> przyAkcji;

    SerwerHttpTestowy serwer;

private:
    OdpowiedzSerweraTestowego Obsluz(const OdebraneZadanieHttp& z);
    OdpowiedzSerweraTestowego AddFile(const OdebraneZadanieHttp& z, const QStringList& nazwy);
    void SprawdzKolejnosc(const QString& akcja, const QStringList& nazwy, const QStringList& wzor);
    void SprawdzPliki(const QString& pole, const QString& json);
};

// The answers of the service.
OdpowiedzSerweraTestowego OdpowiedzKatalogu(const QJsonObject& o, int status = 200);
