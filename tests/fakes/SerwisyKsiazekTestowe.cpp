#include "fakes/SerwisyKsiazekTestowe.h"

#include "platform/AdresyUslug.h"

#include <QUrl>
#include <QUrlQuery>

SerwisyKsiazekTestowe::SerwisyKsiazekTestowe(TrybTls tryb) : serwer(tryb) {
    serwer.odpowiadaj = [this](const OdebraneZadanieHttp& z) {
        return Obsluz(z);
    };
}

void SerwisyKsiazekTestowe::Ustaw() const {
    for (UslugaSieciowa u :
         {UslugaSieciowa::Eisbn, UslugaSieciowa::OpenLibrary, UslugaSieciowa::BibliotekaNarodowa})
        qputenv(ZmiennaAdresuUslugi(u), Adres().toUtf8());
}

void SerwisyKsiazekTestowe::Przywroc() {
    for (UslugaSieciowa u :
         {UslugaSieciowa::Eisbn, UslugaSieciowa::OpenLibrary, UslugaSieciowa::BibliotekaNarodowa})
        qunsetenv(ZmiennaAdresuUslugi(u));
}

OdpowiedzSerweraTestowego SerwisyKsiazekTestowe::Obsluz(const OdebraneZadanieHttp& z) {
    cele << QString::fromLatin1(z.sciezka);
    const QUrl url(QString::fromLatin1(z.sciezka));
    const QByteArray sciezka = url.path().toLatin1();
    if (const auto awaria = awarie.find(sciezka); awaria != awarie.end())
        return awaria->second;
    const QUrlQuery zapytanie(url);
    const auto wartosc = [&](const char* klucz) {
        return zapytanie.queryItemValue(QLatin1String(klucz), QUrl::FullyDecoded);
    };
    const auto odpowiedz = [&](const std::map<QString, QByteArray>& tabela, const QString& isbn,
                               const QByteArray& brak, const QByteArray& typ) {
        const auto it = tabela.find(isbn);
        QByteArray tresc = it == tabela.end() ? brak : it->second;
        tresc.replace("{SERWER}", Adres().toUtf8());
        tresc.replace("{ISBN}", isbn.toUtf8());
        return OdpowiedzSerweraTestowego{.naglowki = {{"Content-Type", typ}}, .tresc = tresc};
    };
    if (sciezka == SciezkaEisbn)
        return odpowiedz(eisbn, wartosc("isbn"),
                         "<?xml version=\"1.0\"?><ONIXMessage release=\"3.0\"><Header/>"
                         "</ONIXMessage>",
                         "application/xml");
    if (sciezka == SciezkaOpenLibrary) {
        QString isbn = wartosc("bibkeys");
        if (isbn.startsWith(QStringLiteral("ISBN:")))
            isbn = isbn.mid(5);
        return odpowiedz(openLibrary, isbn, "{}", "application/json");
    }
    if (sciezka == SciezkaBN)
        return odpowiedz(bn, wartosc("isbnIssn"), "{\"bibs\":[],\"nextPage\":\"\"}",
                         "application/json");
    if (const auto okladka = okladki.find(sciezka); okladka != okladki.end())
        return {.naglowki = {{"Content-Type", "image/jpeg"}}, .tresc = okladka->second};
    return {.status = 404, .tresc = "Not found"};
}
