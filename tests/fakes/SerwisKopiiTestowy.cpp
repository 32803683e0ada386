#include "fakes/SerwisKopiiTestowy.h"

#include "fakes/FormularzeHttp.h"
#include "platform/Kodowanie.h"
#include "platform/SzyfrAes.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <set>

namespace {

const QByteArray kZnacznik = "HALVAN2009";

OdpowiedzSerweraTestowego Json(const QJsonObject& o, int status = 200) {
    return {.status = status,
            .naglowki = {{"Content-Type", "application/json"}},
            .tresc = QJsonDocument(o).toJson(QJsonDocument::Compact)};
}

OdpowiedzSerweraTestowego Ok(const QString& msg) {
    return Json({{"status", "OK"}, {"msg", msg}});
}

OdpowiedzSerweraTestowego Blad(const QString& msg) {
    return Json({{"status", "ERROR"}, {"msg", msg}});
}

QStringList Konta() {
    return {QStringLiteral("action"), QStringLiteral("email"), QStringLiteral("pin"),
            QStringLiteral("token")};
}

// Written out here on purpose rather than taken from the program: the service's view of the key.
std::pair<QByteArray, QByteArray> Klucz(const QString& haslo) {
    const QByteArray skrot =
        QCryptographicHash::hash(TekstNaCp1250(haslo), QCryptographicHash::Sha256);
    return {skrot, skrot.left(16)};
}

} // namespace

SerwisKopiiTestowy::SerwisKopiiTestowy(TrybTls tryb) : serwer(tryb) {
    serwer.odpowiadaj = [this](const OdebraneZadanieHttp& z) {
        return Obsluz(z);
    };
}

QByteArray SerwisKopiiTestowy::Zaszyfruj(const QByteArray& jawne) const {
    const auto [klucz, iv] = Klucz(haslo);
    SzyfrAes szyfr(SzyfrAes::Kierunek::Szyfrowanie, klucz, iv);
    QByteArray wynik;
    szyfr.Dodaj(kZnacznik + jawne, wynik);
    szyfr.Zakoncz(wynik);
    return wynik;
}

QByteArray SerwisKopiiTestowy::Odszyfruj(const QByteArray& zaszyfrowany) {
    const auto [klucz, iv] = Klucz(haslo);
    SzyfrAes szyfr(SzyfrAes::Kierunek::Deszyfrowanie, klucz, iv);
    QByteArray jawne;
    if (!szyfr.Dodaj(zaszyfrowany, jawne) || !szyfr.Zakoncz(jawne) ||
        !jawne.startsWith(kZnacznik)) {
        bledy << QStringLiteral("plik nie odszyfrowuje się hasłem konta");
        return QByteArray();
    }
    return jawne.mid(kZnacznik.size());
}

void SerwisKopiiTestowy::SprawdzKolejnosc(const QString& akcja, const QStringList& nazwy,
                                          const QStringList& wzor) {
    if (nazwy != wzor)
        bledy << akcja + QStringLiteral(": pola ") + nazwy.join(u',') +
                     QStringLiteral(" zamiast ") + wzor.join(u',');
}

OdpowiedzSerweraTestowego SerwisKopiiTestowy::Obsluz(const OdebraneZadanieHttp& z) {
    if (z.metoda != "POST" || z.sciezka != "/index.php") {
        bledy << QStringLiteral("zapytanie ") + QString::fromLatin1(z.metoda + ' ' + z.sciezka);
        return {.status = 404, .tresc = "Not Found"};
    }
    const bool wieloczesciowe = z.Naglowek("Content-Type").startsWith("multipart/form-data");
    QStringList nazwy;
    std::map<QString, QString> pola;
    if (wieloczesciowe) {
        for (const CzescOdebrana& c : CzesciWieloczesciowe(z)) {
            nazwy << c.Nazwa();
            if (c.NazwaPliku().isEmpty())
                pola[c.Nazwa()] = QString::fromUtf8(c.tresc);
        }
    } else {
        for (const auto& [n, w] : PolaUrlencoded(z.tresc)) {
            nazwy << n;
            pola[n] = w;
        }
    }
    const QString akcja = pola["action"];
    akcje << akcja;

    OdpowiedzSerweraTestowego odpowiedz;
    const bool zalogowany = pola["email"] == email && pola["pin"] == pin && pola["token"] == token;
    const bool wieloczesciowaAkcja = akcja == u"putfile" || akcja == u"delete_unused_files";
    if (wieloczesciowe != wieloczesciowaAkcja)
        bledy << akcja + QStringLiteral(": zły rodzaj formularza");

    if (akcja == u"register_request" || akcja == u"send_token_pin") {
        SprawdzKolejnosc(akcja, nazwy, {QStringLiteral("action"), QStringLiteral("email")});
        odpowiedz = pola["email"] == email ? Ok(QStringLiteral("Wysłano wiadomość."))
                                           : Blad(QStringLiteral("Nieznany adres e-mail."));
    } else if (!zalogowany) {
        odpowiedz = Blad(QStringLiteral("Niepoprawne dane logowania!"));
    } else if (akcja == u"account_info") {
        SprawdzKolejnosc(akcja, nazwy, Konta());
        QJsonArray lista;
        double rozmiar = 0;
        for (const auto& [nazwa, e] : elementy) {
            QJsonObject element{{"name", nazwa},
                                {"size", QString::number(e.zaszyfrowany.size())},
                                {"modifytime", e.modifytime}};
            if (!e.filehash.isEmpty())
                element.insert("filehash", e.filehash);
            lista.append(element);
            rozmiar += e.zaszyfrowany.size();
        }
        QJsonObject k = konto;
        k.insert("count", static_cast<int>(elementy.size()));
        k.insert("size", QString::number(rozmiar / 1024 / 1024, 'f', 2));
        k.insert("items", lista);
        odpowiedz = Json({{"status", "OK"}, {"msg", ""}, {"account", k}});
    } else if (akcja == u"getfile" || akcja == u"delete_db_file") {
        SprawdzKolejnosc(akcja, nazwy, Konta() << QStringLiteral("filename"));
        const auto it = elementy.find(pola["filename"]);
        if (it == elementy.end()) {
            odpowiedz = Blad(QStringLiteral("Plik nie istnieje!"));
        } else if (akcja == u"getfile") {
            odpowiedz = {.naglowki = {{"Content-Type", "application/octet-stream"}},
                         .tresc = it->second.zaszyfrowany};
        } else {
            elementy.erase(it);
            elementy.erase(pola["filename"] + QStringLiteral(".files"));
            odpowiedz = Ok(QStringLiteral("Plik został usunięty."));
        }
    } else if (akcja == u"putfile") {
        odpowiedz = PutFile(z);
    } else if (akcja == u"delete_unused_files") {
        SprawdzKolejnosc(akcja, nazwy, Konta());
        std::set<QString> uzywane;
        for (const auto& [nazwa, e] : elementy)
            if (nazwa.endsWith(u".files"))
                for (const QString& linia :
                     QString::fromUtf8(e.zaszyfrowany).split(QStringLiteral("\r\n")))
                    uzywane.insert(linia);
        for (auto it = elementy.begin(); it != elementy.end();)
            it = it->first.size() == 64 && !uzywane.count(it->first) ? elementy.erase(it)
                                                                     : std::next(it);
        odpowiedz = Ok(QStringLiteral("Usunięto nieużywane pliki."));
    } else {
        odpowiedz = Blad(QStringLiteral("Nieznana akcja."));
    }
    if (const auto a = awarie.find(akcja); a != awarie.end())
        a->second(odpowiedz);
    return odpowiedz;
}

OdpowiedzSerweraTestowego SerwisKopiiTestowy::PutFile(const OdebraneZadanieHttp& z) {
    const QList<CzescOdebrana> czesci = CzesciWieloczesciowe(z);
    std::map<QString, const CzescOdebrana*> wg;
    QStringList nazwy;
    naglowkiCzesci.clear();
    for (const CzescOdebrana& c : czesci) {
        nazwy << c.Nazwa();
        wg[c.Nazwa()] = &c;
        naglowkiCzesci[c.Nazwa()] = c.naglowki;
    }
    const QString typ = wg.count("filetype") ? QString::fromUtf8(wg["filetype"]->tresc) : QString();
    QStringList wzor = Konta() << QStringLiteral("filetype") << QStringLiteral("filename")
                               << QStringLiteral("filehash") << QStringLiteral("file");
    if (typ == u"1")
        wzor << QStringLiteral("file_info");
    SprawdzKolejnosc(QStringLiteral("putfile"), nazwy, wzor);
    if (!wg.count("file") || !wg.count("filehash") || !wg.count("filename"))
        return Json({{"status", "ERROR"}, {"msg", "Brak pliku."}}, 400);

    const CzescOdebrana& plik = *wg["file"];
    if (!plik.Naglowek("Content-Type").isEmpty())
        bledy << QStringLiteral("część file ma Content-Type");
    const QString hash = QString::fromUtf8(wg["filehash"]->tresc);
    const QByteArray jawne = Odszyfruj(plik.tresc);
    if (QString::fromLatin1(QCryptographicHash::hash(jawne, QCryptographicHash::Sha256).toHex()) !=
        hash)
        bledy << QStringLiteral("filehash nie zgadza się z treścią");

    const QString nazwa = typ == u"0" ? hash : QString::fromUtf8(wg["filename"]->tresc);
    elementy[nazwa] = {
        .zaszyfrowany = plik.tresc, .nazwaPlikuCzesci = plik.NazwaPliku(), .filehash = hash};
    if (typ == u"1") {
        const CzescOdebrana* lista = wg.count("file_info") ? wg["file_info"] : nullptr;
        if (!lista || lista->NazwaPliku() != u"file_info.txt" ||
            !lista->Naglowek("Content-Type").toLower().contains("charset=utf-8"))
            bledy << QStringLiteral("część file_info niepoprawna");
        else
            elementy[nazwa + QStringLiteral(".files")] = {.zaszyfrowany = lista->tresc};
    }
    return Ok(QStringLiteral("Plik został zapisany."));
}
