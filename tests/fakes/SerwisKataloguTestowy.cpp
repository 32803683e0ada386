#include "fakes/SerwisKataloguTestowy.h"

#include "fakes/FormularzeHttp.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

OdpowiedzSerweraTestowego OdpowiedzKatalogu(const QJsonObject& o, int status) {
    return {.status = status,
            .naglowki = {{"Content-Type", "application/json"}},
            .tresc = QJsonDocument(o).toJson(QJsonDocument::Compact)};
}

namespace {

OdpowiedzSerweraTestowego Ok(const QString& msg) {
    return OdpowiedzKatalogu({{"status", "OK"}, {"msg", msg}});
}

OdpowiedzSerweraTestowego Blad(const QString& msg) {
    return OdpowiedzKatalogu({{"status", "ERROR"}, {"msg", msg}});
}

QStringList Lista(std::initializer_list<const char*> nazwy) {
    QStringList wynik;
    for (const char* n : nazwy)
        wynik << QString::fromLatin1(n);
    return wynik;
}

} // namespace

SerwisKataloguTestowy::SerwisKataloguTestowy(TrybTls tryb) : serwer(tryb) {
    serwer.odpowiadaj = [this](const OdebraneZadanieHttp& z) {
        return Obsluz(z);
    };
}

void SerwisKataloguTestowy::SprawdzKolejnosc(const QString& akcja, const QStringList& nazwy,
                                             const QStringList& wzor) {
    if (nazwy != wzor)
        bledy << akcja + QStringLiteral(": pola ") + nazwy.join(u',') +
                     QStringLiteral(" zamiast ") + wzor.join(u',');
}

void SerwisKataloguTestowy::SprawdzPliki(const QString& pole, const QString& json) {
    QJsonParseError blad;
    const QJsonDocument dokument = QJsonDocument::fromJson(json.toUtf8(), &blad);
    if (blad.error != QJsonParseError::NoError || !dokument.isArray()) {
        bledy << pole + QStringLiteral(": to nie tablica JSON: ") + json;
        return;
    }
    for (const QJsonValue& v : dokument.array()) {
        const QString plik = v.toObject().value(QStringLiteral("File")).toString();
        const bool link = plik.startsWith(QStringLiteral("http"), Qt::CaseInsensitive);
        const bool znany =
            plikiKonta.contains(plik, Qt::CaseInsensitive) || wyslanePliki.count(plik.toLower());
        if (!(pole == u"Documents" && link) && !znany)
            bledy << pole + QStringLiteral(": nieznany plik ") + plik;
        if (v.toObject().keys() != Lista({"File", "Name"}))
            bledy << pole + QStringLiteral(": pola ") + v.toObject().keys().join(u',');
    }
}

OdpowiedzSerweraTestowego SerwisKataloguTestowy::Obsluz(const OdebraneZadanieHttp& z) {
    if (z.metoda != "POST" || z.sciezka != "/collection.php" ||
        !z.Naglowek("Content-Type").startsWith("multipart/form-data")) {
        bledy << QStringLiteral("zapytanie ") + QString::fromLatin1(z.metoda + ' ' + z.sciezka);
        return {.status = 404, .tresc = "Not Found"};
    }
    QStringList nazwy;
    Pola pola;
    for (const CzescOdebrana& c : CzesciWieloczesciowe(z)) {
        nazwy << c.Nazwa();
        if (c.NazwaPliku().isEmpty())
            pola[c.Nazwa()] = QString::fromUtf8(c.tresc);
    }
    const QString akcja = pola["action"];
    akcje << akcja;
    if (przyAkcji)
        przyAkcji(akcja, pola);

    OdpowiedzSerweraTestowego odpowiedz;
    const bool zalogowany = pola["username"] == konto && pola["token"] == token;
    if (akcja == u"login") {
        SprawdzKolejnosc(akcja, nazwy, Lista({"action", "password", "username"}));
        if (pola["username"] != konto || pola["password"] != haslo) {
            odpowiedz = Blad(QStringLiteral("Niepoprawne dane logowania!"));
        } else {
            QJsonArray items;
            for (const QString& h : std::as_const(plikiKonta))
                items.append(h);
            odpowiedz = OdpowiedzKatalogu({{"status", "OK"},
                                           {"msg", "Zalogowano."},
                                           {"token", token},
                                           {"account", QJsonObject{{"items", items}}}});
        }
    } else if (!zalogowany) {
        bledy << akcja + QStringLiteral(": bez ważnego tokenu");
        odpowiedz = Blad(QStringLiteral("Brak autoryzacji."));
    } else if (akcja == u"addtemplate") {
        SprawdzKolejnosc(akcja, nazwy,
                         Lista({"Attributes", "ModulID", "Name", "NameSingle", "Status", "action",
                                "token", "username"}));
        szablony.append(pola);
        const QByteArray atrybuty = pola["Attributes"].toUtf8();
        if (!QJsonDocument::fromJson(atrybuty).isArray())
            bledy << QStringLiteral("addtemplate: Attributes to nie tablica JSON");
        if (const auto it = oczekiwaneSzablony.find(pola["ModulID"]);
            it != oczekiwaneSzablony.end() && it->second != atrybuty)
            bledy << QStringLiteral("addtemplate: Attributes ") + QString::fromUtf8(atrybuty) +
                         QStringLiteral(" zamiast ") + QString::fromUtf8(it->second);
        odpowiedz = Ok(QStringLiteral("Zbiór utworzony."));
    } else if (akcja == u"addfile") {
        odpowiedz = AddFile(z, nazwy);
    } else if (akcja == u"addobject") {
        SprawdzKolejnosc(
            akcja, nazwy,
            Lista({"Attributes", "Description", "Documents", "ModulID", "Name", "ObjectID",
                   "Pictures", "Status", "Tags", "action", "token", "username"}));
        obiekty.append(pola);
        if (!QJsonDocument::fromJson(pola["Attributes"].toUtf8()).isObject())
            bledy << QStringLiteral("addobject: Attributes to nie obiekt JSON");
        SprawdzPliki(QStringLiteral("Pictures"), pola["Pictures"]);
        SprawdzPliki(QStringLiteral("Documents"), pola["Documents"]);
        odpowiedz = Ok(QStringLiteral("Obiekt dodany."));
    } else {
        odpowiedz = Blad(QStringLiteral("Nieznana akcja."));
    }
    if (const auto a = awarie.find(akcja); a != awarie.end())
        a->second(odpowiedz);
    return odpowiedz;
}

OdpowiedzSerweraTestowego SerwisKataloguTestowy::AddFile(const OdebraneZadanieHttp& z,
                                                         const QStringList& nazwy) {
    SprawdzKolejnosc(QStringLiteral("addfile"), nazwy,
                     Lista({"action", "filehash", "token", "username", "filename", "file"}));
    QString hash;
    QString nazwa;
    const CzescOdebrana* plik = nullptr;
    const QList<CzescOdebrana> czesci = CzesciWieloczesciowe(z);
    for (const CzescOdebrana& c : czesci) {
        if (c.Nazwa() == u"filehash")
            hash = QString::fromUtf8(c.tresc);
        else if (c.Nazwa() == u"filename")
            nazwa = QString::fromUtf8(c.tresc);
        else if (c.Nazwa() == u"file")
            plik = &c;
    }
    if (!plik)
        return Blad(QStringLiteral("Brak pliku."));
    const QString rzeczywisty = QString::fromLatin1(
        QCryptographicHash::hash(plik->tresc, QCryptographicHash::Sha256).toHex());
    if (rzeczywisty != hash || nazwa != hash)
        bledy << QStringLiteral("addfile: filehash ") + hash + QStringLiteral(", filename ") +
                     nazwa + QStringLiteral(", treść ") + rzeczywisty;
    if (odrzucanePliki.count(hash))
        return Blad(QStringLiteral("Przekroczono limit plików."));
    wyslanePliki.insert(hash);
    return Ok(QStringLiteral("Plik zapisany."));
}
