#include "online/UslugiKsiazek.h"

#include "model/Utilfunction.h"
#include "online/isbnFields.h"
#include "platform/AdresyUslug.h"
#include "platform/DokumentXML.h"
#include "platform/Klepsydra.h"
#include "platform/KlientHttp.h"
#include "platform/SciezkaJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

QString Host(UslugaSieciowa usluga) {
    return QUrl(AdresUslugi(usluga)).host();
}

// "a, b i c".
QString WyliczHosty(const QStringList& hosty) {
    if (hosty.size() < 2)
        return hosty.value(0);
    return hosty.mid(0, hosty.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" i ") +
           hosty.last();
}

// The ISBN as the user typed it, as one query value: a "#", "&", "+" or blank must not cut or
// change the query. Dashes and digits go as they are.
QString WIsbnZapytaniu(const QString& isbn) {
    return QString::fromLatin1(QUrl::toPercentEncoding(isbn));
}

// The services of the last lookup that could not be reached. "No result" is said only of those
// that answered.
QList<UslugaSieciowa>& NieodpowiedzialySerwisy() {
    static QList<UslugaSieciowa> uslugi;
    return uslugi;
}

// The services of the last lookup that answered, but whose answer gave nothing to read (an
// error status, a reply over a bound, one that broke off), each with its reason: a server that
// answered must not be called one that could not be reached.
QList<std::pair<UslugaSieciowa, QString>>& OdrzuconeOdpowiedzi() {
    static QList<std::pair<UslugaSieciowa, QString>> uslugi;
    return uslugi;
}

// Replies of the book services are a record or two: a few MB is plenty, and a lookup that asks
// three services in turn must not keep the window waiting for long on any of them.
constexpr qint64 NajwiekszaOdpowiedzSerwisu = 4 * LimityHttp::MB;
constexpr int NajdluzszeZapytanieMs = 8000;

// Steps common to the three services: the ISBN kept, the request. The reply's body, or none with
// the message of what went wrong when no 2xx reply came.
std::optional<QByteArray> Zapytaj(UslugaSieciowa usluga, const QString& isbn,
                                  const QString& sciezka) {
    DaneKsiazkiIsbn().ISBN = isbn;
    const ZakresLimitowHttp limity(
        {.najwiekszaTresc = NajwiekszaOdpowiedzSerwisu,
         .calkowityMs = std::min(NajdluzszeZapytanieMs, KlientHttp::DomyslneLimity().calkowityMs)});
    OdpowiedzHttp odp = klientHttp().Pobierz(AdresUslugi(usluga) + sciezka);
    if (!odp.ok) {
        QString& blad = DaneKsiazkiIsbn().TekstBledu;
        if (odp.rodzaj == RodzajBleduHttp::Polaczenie ||
            (odp.rodzaj == RodzajBleduHttp::Brak && odp.status == 0)) {
            blad = QStringLiteral("Nie można połączyć się z serwerem [") + Host(usluga) + u']';
            NieodpowiedzialySerwisy().append(usluga);
        } else {
            blad = QStringLiteral("Nie można pobrać danych z serwera [") + Host(usluga) +
                   QStringLiteral("]: ") + odp.blad;
            OdrzuconeOdpowiedzi().append({usluga, blad});
        }
        return std::nullopt;
    }
    return std::move(odp.tresc);
}

bool BrakWyniku(UslugaSieciowa usluga, const QString& isbn, const QString& poNawiasie) {
    DaneKsiazkiIsbn().TekstBledu =
        QStringLiteral("Brak wyniku [") + Host(usluga) + poNawiasie + isbn;
    return false;
}

// Every value of one lookup goes into the record with the lookup's first-only flag.
struct Zapis {
    bool tylkoPierwsza;
    void operator()(const char* klucz, const QString& wartosc) const {
        DaneKsiazkiIsbn().DodajWartosc(tylkoPierwsza, QLatin1String(klucz), wartosc);
    }
};

bool Znaleziona() {
    DaneKsiazkiIsbn().Znaleziono = true;
    return true;
}

// ONIX 3.0 by local names: the real service declares the default namespace, another may use a
// prefix; both name the same elements.
QString NazwaLokalna(const WezelXML& w) {
    const QString nazwa = w.Nazwa();
    const qsizetype dwukropek = nazwa.indexOf(u':');
    return dwukropek < 0 ? nazwa : nazwa.mid(dwukropek + 1);
}

QList<WezelXML> Dzieci(const WezelXML& w, QStringView nazwa) {
    QList<WezelXML> wynik;
    for (WezelXML d = w.PierwszyElement(); d; d = d.NastepnyElement())
        if (NazwaLokalna(d) == nazwa)
            wynik.append(d);
    return wynik;
}

WezelXML Dziecko(const WezelXML& w, QStringView nazwa) {
    for (WezelXML d = w.PierwszyElement(); d; d = d.NastepnyElement())
        if (NazwaLokalna(d) == nazwa)
            return d;
    return WezelXML();
}

// The text at a path of local names separated by "/"; "" when any step is missing.
QString Tekst(const WezelXML& w, QStringView sciezka) {
    WezelXML biezacy = w;
    for (QStringView krok : sciezka.split(u'/'))
        biezacy = Dziecko(biezacy, krok);
    return biezacy.Tekst();
}

void CzytajOnix(const WezelXML& produkt, bool imiePierwsze, bool tylkoPierwsza) {
    isbnFields& dane = DaneKsiazkiIsbn();
    const Zapis dodaj{tylkoPierwsza};
    const QList<WezelXML> opisy = Dzieci(produkt, u"DescriptiveDetail");
    const QList<WezelXML> wydania = Dzieci(produkt, u"PublishingDetail");
    for (const WezelXML& opis : opisy)
        for (const WezelXML& tytul : Dzieci(opis, u"TitleDetail")) {
            const QString typ = Tekst(tytul, u"TitleType");
            if (typ == u"01") {
                dodaj("Tytul", Tekst(tytul, u"TitleElement/TitleText"));
                dodaj("Podtytul", Tekst(tytul, u"TitleElement/Subtitle"));
            } else if (typ == u"03") {
                dodaj("TytulOrg", Tekst(tytul, u"TitleElement/TitleText"));
            }
        }
    for (const WezelXML& opis : opisy)
        for (const WezelXML& tworca : Dzieci(opis, u"Contributor")) {
            QString osoba = Tekst(tworca, u"PersonName");
            if (osoba.isEmpty())
                osoba = OdwrocImieNazwisko(imiePierwsze, Tekst(tworca, u"PersonNameInverted"));
            const QString rola = Tekst(tworca, u"ContributorRole");
            if (rola == u"A01") {
                dodaj("Autor", osoba);
            } else if (rola == u"B06") {
                dodaj("Tlumacz", osoba);
                dodaj("TlumaczJezyk", Tekst(tworca, u"FromLanguage"));
            }
        }
    for (const WezelXML& opis : opisy)
        for (const WezelXML& jezyk : Dzieci(opis, u"Language"))
            if (Tekst(jezyk, u"LanguageRole") == u"01")
                dodaj("Jezyk", Tekst(jezyk, u"LanguageCode"));
    for (const WezelXML& opis : opisy)
        for (const WezelXML& zakres : Dzieci(opis, u"Extent"))
            if (Tekst(zakres, u"ExtentType") == u"00")
                dodaj("LiczbaStron", Tekst(zakres, u"ExtentValue"));
    for (const WezelXML& wydanie : wydania)
        dodaj("Wydawca", Tekst(wydanie, u"Imprint/ImprintName"));
    for (const WezelXML& wydanie : wydania)
        dodaj("MiejsceWydania", Tekst(wydanie, u"CityOfPublication"));
    for (const WezelXML& opis : opisy)
        dodaj("NrWydania", Tekst(opis, u"EditionNumber"));
    for (const WezelXML& wydanie : wydania)
        for (const WezelXML& data : Dzieci(wydanie, u"PublishingDate"))
            if (Tekst(data, u"PublishingDateRole") == u"01")
                dodaj("RokWydania", Tekst(data, u"Date").left(4));
    if (!opisy.isEmpty()) {
        const WezelXML seria = Dziecko(opisy.first(), u"Collection");
        dodaj("Seria", Tekst(seria, u"TitleDetail/TitleElement/TitleText"));
        dodaj("SeriaNumer", Tekst(seria, u"TitleDetail/TitleElement/PartNumber"));
    }
    for (const WezelXML& dodatki : Dzieci(produkt, u"CollateralDetail"))
        for (const WezelXML& zasob : Dzieci(dodatki, u"SupportingResource")) {
            const QString link = Tekst(zasob, u"ResourceVersion/ResourceLink").trimmed();
            if (Tekst(zasob, u"ResourceMode") != u"03" || !AdresOkladki(link))
                continue;
            const QString rodzaj = Tekst(zasob, u"ResourceContentType");
            if (rodzaj == u"01")
                dane.OkladkaPrzod = link;
            else if (rodzaj == u"02")
                dane.OkladkaTyl = link;
        }
}

// The year of a free-form date: its last four characters when they are digits ("June 2004"),
// else the last run of exactly four digits ("2004-05-01"), else nothing.
QString RokZDaty(const QString& data) {
    if (data.size() <= 3)
        return QString();
    const QString koniec = data.right(4);
    static const QRegularExpression kCztery(QStringLiteral("^[0-9]{4}$"));
    if (kCztery.match(koniec).hasMatch())
        return koniec;
    static const QRegularExpression kRok(QStringLiteral("(?<![0-9])[0-9]{4}(?![0-9])"));
    QString rok;
    for (auto it = kRok.globalMatch(data); it.hasNext();)
        rok = it.next().captured();
    return rok;
}

} // namespace

bool PobierzDaneEIsbn(const QString& isbn, bool imiePierwsze, bool tylkoPierwsza) {
    UTILfunTWaitCursor klepsydra;
    const std::optional<QByteArray> tresc =
        Zapytaj(UslugaSieciowa::Eisbn, isbn,
                QStringLiteral("/IsbnWeb/api.xml?isbn=") + WIsbnZapytaniu(isbn));
    if (!tresc)
        return false;
    DokumentXML dokument;
    WezelXML produkt;
    if (dokument.WczytajBajty(*tresc))
        produkt = Dziecko(dokument.Korzen(), u"Product");
    if (!produkt)
        return BrakWyniku(UslugaSieciowa::Eisbn, isbn, QStringLiteral("] dla ISBN:   "));
    Zapis{tylkoPierwsza}("ISBN", isbn);
    CzytajOnix(produkt, imiePierwsze, tylkoPierwsza);
    return Znaleziona();
}

bool PobierzDaneOpenLibrary(const QString& isbn, bool imiePierwsze, bool tylkoPierwsza) {
    Q_UNUSED(imiePierwsze);
    UTILfunTWaitCursor klepsydra;
    const std::optional<QByteArray> tresc =
        Zapytaj(UslugaSieciowa::OpenLibrary, isbn,
                QStringLiteral("/api/books?bibkeys=ISBN:") + WIsbnZapytaniu(isbn) +
                    QStringLiteral("&jscmd=data&format=json"));
    if (!tresc)
        return false;
    // A reply that is not JSON reads as an empty object: no book under the number.
    const QJsonValue ksiazka =
        QJsonDocument::fromJson(*tresc).object().value(QStringLiteral("ISBN:") + isbn);
    if (TekstJson(ksiazka, QStringLiteral("url")).isEmpty())
        return BrakWyniku(UslugaSieciowa::OpenLibrary, isbn, QStringLiteral("] dla ISBN: "));
    isbnFields& dane = DaneKsiazkiIsbn();
    const Zapis dodaj{tylkoPierwsza};
    dodaj("ISBN", isbn);
    dodaj("Tytul", TekstJson(ksiazka, QStringLiteral("title")));
    QString autorzy;
    for (int i = 0; i < RozmiarTablicyJson(ksiazka, QStringLiteral("authors")); ++i)
        autorzy = PolaczZSeparatorem(autorzy,
                                     TekstJson(ksiazka, QStringLiteral("authors[%1].name").arg(i)),
                                     QStringLiteral("; "));
    dodaj("Autor", autorzy);
    const int strony = TekstJson(ksiazka, QStringLiteral("number_of_pages")).toInt();
    if (strony > 0)
        dodaj("LiczbaStron", QString::number(strony));
    dodaj("RokWydania", RokZDaty(TekstJson(ksiazka, QStringLiteral("publish_date"))));
    dodaj("Wydawca", TekstJson(ksiazka, QStringLiteral("publishers[0].name")));
    dodaj("MiejsceWydania", TekstJson(ksiazka, QStringLiteral("publish_places[0].name")));
    if (dane.OkladkaPrzod.isEmpty())
        for (const char* rozmiar : {"large", "medium", "small"}) {
            const QString adres =
                TekstJson(ksiazka, QStringLiteral("cover.") + QLatin1String(rozmiar)).trimmed();
            if (AdresOkladki(adres)) {
                dane.OkladkaPrzod = adres;
                break;
            }
        }
    return Znaleziona();
}

bool PobierzDaneBN(const QString& isbn, bool imiePierwsze, bool tylkoPierwsza) {
    Q_UNUSED(imiePierwsze);
    UTILfunTWaitCursor klepsydra;
    const std::optional<QByteArray> tresc =
        Zapytaj(UslugaSieciowa::BibliotekaNarodowa, isbn,
                QStringLiteral("/api/networks/bibs.json?isbnIssn=") + WIsbnZapytaniu(isbn));
    if (!tresc)
        return false;
    // A reply with no record is no book: an entry holding only the ISBN helps nobody. One that
    // is not JSON reads as an empty object, which has none.
    const QJsonObject json = QJsonDocument::fromJson(*tresc).object();
    if (RozmiarTablicyJson(json, QStringLiteral("bibs")) == 0)
        return BrakWyniku(UslugaSieciowa::BibliotekaNarodowa, isbn, QStringLiteral("] dla ISBN: "));
    const QJsonValue opis = WartoscJson(json, QStringLiteral("bibs[0]"));
    const Zapis dodaj{tylkoPierwsza};
    dodaj("ISBN", isbn);
    // "Ostatnie życzenie / Andrzej Sapkowski.": after " /" comes who wrote and translated the
    // book, which no field of ours holds (and which is no original title).
    const QString tytul = TekstJson(opis, QStringLiteral("title"));
    dodaj("Tytul", tytul.left(tytul.indexOf(QLatin1String(" /"))).trimmed());
    dodaj("Jezyk", TekstJson(opis, QStringLiteral("language")));
    dodaj("Wydawca", TekstJson(opis, QStringLiteral("publisher")));
    dodaj("MiejsceWydania", TekstJson(opis, QStringLiteral("placeOfPublication")));
    dodaj("RokWydania", TekstJson(opis, QStringLiteral("publicationYear")));
    dodaj("Autor", OsobaZHaselBN(TekstJson(opis, QStringLiteral("author"))));
    return Znaleziona();
}

bool WyszukajKsiazkeWSerwisach(const QString& isbn, bool imiePierwsze) {
    isbnFields& dane = DaneKsiazkiIsbn();
    dane.Wyczysc();
    NieodpowiedzialySerwisy().clear();
    OdrzuconeOdpowiedzi().clear();
    const bool eisbn = PobierzDaneEIsbn(isbn, imiePierwsze, false);
    const bool openLibrary = PobierzDaneOpenLibrary(isbn, imiePierwsze, eisbn);
    if (eisbn || openLibrary)
        return true;
    dane.Wyczysc();
    return PobierzDaneBN(isbn, imiePierwsze, false);
}

QString HostySerwisowKsiazek() {
    return WyliczHosty({Host(UslugaSieciowa::Eisbn), Host(UslugaSieciowa::OpenLibrary),
                        Host(UslugaSieciowa::BibliotekaNarodowa)});
}

QString KomunikatBrakuWyniku(const QString& isbn) {
    QStringList odpowiedzialy, nieodpowiedzialy, odrzucone;
    for (const UslugaSieciowa u :
         {UslugaSieciowa::Eisbn, UslugaSieciowa::OpenLibrary, UslugaSieciowa::BibliotekaNarodowa}) {
        const auto odrzucona =
            std::find_if(OdrzuconeOdpowiedzi().cbegin(), OdrzuconeOdpowiedzi().cend(),
                         [u](const auto& o) { return o.first == u; });
        if (NieodpowiedzialySerwisy().contains(u))
            nieodpowiedzialy << Host(u);
        else if (odrzucona != OdrzuconeOdpowiedzi().cend())
            odrzucone << odrzucona->second;
        else
            odpowiedzialy << Host(u);
    }
    QString tekst;
    if (!odpowiedzialy.isEmpty())
        tekst = QStringLiteral("Brak wyniku w bazach [") + WyliczHosty(odpowiedzialy) +
                QStringLiteral("] dla ISBN: ") + isbn;
    for (const QString& powod : std::as_const(odrzucone)) {
        if (!tekst.isEmpty())
            tekst += QStringLiteral("\n\n");
        tekst += powod;
    }
    if (!nieodpowiedzialy.isEmpty()) {
        if (!tekst.isEmpty())
            tekst += QStringLiteral("\n\n");
        tekst += QStringLiteral("Nie można połączyć się z serwisami [") +
                 WyliczHosty(nieodpowiedzialy) +
                 QStringLiteral("] albo ich odpowiedzi nie dało się odczytać. Sprawdź połączenie "
                                "z internetem i spróbuj ponownie.");
    }
    return tekst;
}
