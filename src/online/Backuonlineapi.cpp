#include "online/Backuonlineapi.h"

#include "online/OdpowiedzKonta.h"
#include "platform/AdresyUslug.h"
#include "platform/KlientHttp.h"
#include "platform/SciezkaJson.h"
#include "platform/Skroty.h"
#include "platform/Sterta.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

QString StatusKopii;
QString KomunikatKopii;
QString ZapisanyJako;
bool ZapisanoWInnymMiejscu = false;
BackupApiAccountInfo KontoKopii;
bool BrakPolaczeniaKopii = false;

namespace {

const QString kBladPolaczenia = QStringLiteral("Błąd połączenia z serwerem!");
const QString kBladPolaczeniaPonow =
    QStringLiteral("Błąd połączenia z serwerem! Spróbuj ponownie.");

// A refusal of getfile is never larger than this; a bigger body is no refusal.
constexpr qint64 NajwiekszaOdmowa = 1 << 20;
// The account list of 50 000 items takes about 12 MB.
constexpr qint64 NajwiekszaListaKonta = 48 * LimityHttp::MB;
// A stored copy is its plain file, the 10-byte marker and at most a block of padding; the
// service's size may be either. A copy whose size the list does not give is bounded all the same.
constexpr qint64 ZapasSzyfrowania = 64;
constexpr qint64 NajwiekszaKopiaBezRozmiaru = 4096 * LimityHttp::MB;
// How much of a file to be sent is encrypted ahead while it is hashed: about what AES-CBC makes
// in the time SHA-256 takes for a media file, held in memory until the upload takes it.
constexpr qint64 SzyfrowanieZawczasu = 32 * LimityHttp::MB;

QString AdresKopii() {
    return AdresUslugi(UslugaSieciowa::KopiaOnline) + QStringLiteral("/index.php");
}

QString HostKopii() {
    return QUrl(AdresUslugi(UslugaSieciowa::KopiaOnline)).host();
}

// An answer came but is not what the service sends: a captive portal's page, a proxy's error,
// a cut-off or oversized reply.
bool NieczytelnaOdpowiedz(const QString& szczegol) {
    StatusKopii = QStringLiteral("ERROR");
    KomunikatKopii = QStringLiteral("Nie można odczytać odpowiedzi serwisu kopii online [%1]: %2")
                         .arg(HostKopii(), szczegol);
    return false;
}

// A failure of the client itself (no connection, deadline, size, stop, the disk, a redirect
// not followed); false for a complete answer with its status, which the caller reads. A reply
// that never came gives the caller's connection message.
bool BladKlienta(const OdpowiedzHttp& o, const QString& bladPolaczenia) {
    // A client that gives no reason and no status never reached the server.
    const RodzajBleduHttp rodzaj =
        o.rodzaj == RodzajBleduHttp::Brak && o.status == 0 ? RodzajBleduHttp::Polaczenie : o.rodzaj;
    BrakPolaczeniaKopii = rodzaj == RodzajBleduHttp::Polaczenie;
    switch (rodzaj) {
    case RodzajBleduHttp::Brak:
    case RodzajBleduHttp::Status:
    case RodzajBleduHttp::Urwano:
        return false;
    case RodzajBleduHttp::Polaczenie:
        KomunikatKopii = bladPolaczenia;
        return true;
    case RodzajBleduHttp::Czas:
    case RodzajBleduHttp::Rozmiar:
        if (o.status != 0)
            return NieczytelnaOdpowiedz(o.blad), true;
        break;
    default:
        break;
    }
    StatusKopii = QStringLiteral("ERROR");
    KomunikatKopii = o.blad;
    return true;
}

PolaHttp PolaKonta(const QString& akcja, const QString& email, const QString& pin,
                   const QString& token) {
    return {{QStringLiteral("action"), akcja},
            {QStringLiteral("email"), email},
            {QStringLiteral("pin"), pin},
            {QStringLiteral("token"), token}};
}

QJsonValue Json(const QByteArray& tresc, bool* poprawny = nullptr) {
    const QJsonDocument d = QJsonDocument::fromJson(tresc);
    if (poprawny)
        *poprawny = d.isObject();
    return d.isObject() ? QJsonValue(d.object()) : QJsonValue();
}

void CzytajStatus(const QJsonValue& json) {
    StatusKopii = TekstJson(json, QStringLiteral("status"));
    KomunikatKopii = TekstJson(json, QStringLiteral("msg"));
}

// What an HTTP status other than 200 and 400 means to the user: only a 5xx is the server's
// own failure; a missing address or a refusal is not.
QString OpisStatusu(int status) {
    if (status >= 500)
        return QStringLiteral("Wewnętrzny błąd serwera!");
    if (status == 404 || status == 410)
        return QStringLiteral("Serwer nie zna adresu usługi kopii online %1: nie znaleziono "
                              "(kod HTTP %2).")
            .arg(AdresKopii())
            .arg(status);
    if (status >= 400)
        return QStringLiteral("Serwer kopii online [%1] odrzucił zapytanie (kod HTTP %2).")
            .arg(HostKopii())
            .arg(status);
    return QStringLiteral("Serwer kopii online [%1] odpowiedział nieoczekiwanym kodem HTTP %2.")
        .arg(HostKopii())
        .arg(status);
}

// Whether the call succeeded, given the reply's HTTP status and, read already, its "status".
bool OcenStatus(int status) {
    if (status == 400)
        return false;
    if (status == 200)
        return StatusKopii == u"OK";
    StatusKopii = QStringLiteral("ERROR");
    KomunikatKopii = OpisStatusu(status);
    return false;
}

// A failure the service gave no words for ("{}", or an error without "msg"): the user is told
// that, not shown an empty message.
QString KomunikatBezTresci() {
    if (StatusKopii.isEmpty())
        return QStringLiteral("Odpowiedź serwisu kopii online [%1] nie zawiera ani wyniku "
                              "(„status”), ani komunikatu („msg”).")
            .arg(HostKopii());
    return QStringLiteral("Serwis kopii online [%1] zgłosił niepowodzenie (status „%2”) bez "
                          "komunikatu.")
        .arg(HostKopii(), StatusKopii);
}

// The reply handling shared by the actions that answer with JSON. `czytaj` reads the body and
// tells whether it was a JSON object; only then does it set the status and the message.
template <typename Czytaj>
bool OcenOdpowiedz(const OdpowiedzHttp& o, const QString& bladPolaczenia, Czytaj&& czytaj) {
    BrakPolaczeniaKopii = false;
    if (!o.ok && BladKlienta(o, bladPolaczenia))
        return false;
    if (!czytaj(o.tresc) && (o.status == 200 || o.status == 400))
        // An answer that broke off is no other service's answer: the break is the reason.
        return NieczytelnaOdpowiedz(o.rodzaj == RodzajBleduHttp::Urwano && !o.blad.isEmpty()
                                        ? o.blad
                                        : QStringLiteral("to nie jest odpowiedź tego serwisu."));
    const bool ok = OcenStatus(o.status);
    if (!ok && KomunikatKopii.isEmpty())
        KomunikatKopii = KomunikatBezTresci();
    return ok;
}

bool OcenOdpowiedz(const OdpowiedzHttp& o, const QString& bladPolaczenia) {
    return OcenOdpowiedz(o, bladPolaczenia, [](const QByteArray& tresc) {
        bool poprawny = false;
        const QJsonValue j = Json(tresc, &poprawny);
        if (poprawny)
            CzytajStatus(j);
        return poprawny;
    });
}

bool WyslijProste(const PolaHttp& pola) {
    StatusKopii = QStringLiteral("Ok");
    return OcenOdpowiedz(klientHttp().WyslijFormularz(AdresKopii(), pola), kBladPolaczenia);
}

// "application/json" whatever its parameters or letter case.
bool CzyJson(const QByteArray& typTresci) {
    const QByteArray typ = typTresci.split(';').value(0).trimmed().toLower();
    return typ == "application/json";
}

// Whether the body can be an encrypted copy: whole cipher blocks, and not sent as text.
bool MozeBycKopia(const QString& sciezka, const QByteArray& typTresci) {
    const QByteArray typ = typTresci.split(';').value(0).trimmed().toLower();
    const qint64 rozmiar = QFileInfo(sciezka).size();
    return !typ.startsWith("text/") && rozmiar > 0 && rozmiar % 16 == 0;
}

bool Niezapisany(const QString& sciezka) {
    StatusKopii = QStringLiteral("ERROR");
    KomunikatKopii =
        QStringLiteral("Plik został pobrany ale nie można było go zapisać jako: ") + sciezka;
    return false;
}

bool Uszkodzony() {
    StatusKopii = QStringLiteral("ERROR");
    KomunikatKopii = QStringLiteral("Plik pobrany z serwera jest uszkodzony!");
    return false;
}

bool ZapisanoZastepczo(const QString& sciezka) {
    ZapisanyJako = sciezka;
    ZapisanoWInnymMiejscu = true;
    KomunikatKopii =
        QStringLiteral("Plik został pobrany do folderu na pliki multimedialne jako: ") + sciezka;
    return true;
}

// Decrypts into `cel`, its folders made first. Only an absolute path is written: a path of
// another system ("C:\...") must not land relative to the working folder.
WynikDeszyfrowania Zapisz(const QString& pobrany, const QString& cel, const QString& haslo,
                          const QString& oczekiwanyHash) {
    if (cel.isEmpty() || !QDir::isAbsolutePath(cel) || cel.contains(u'\\') ||
        !QDir().mkpath(QFileInfo(cel).absolutePath()))
        return WynikDeszyfrowania::NieMoznaZapisac;
    return OdszyfrujPlik(pobrany, cel, haslo, oczekiwanyHash);
}

// The accounts and passwords (by a hash of both, never the password) whose marker a copy held
// in this session.
QSet<QByteArray>& OtwarteHasla() {
    static QSet<QByteArray> hasla;
    return hasla;
}

QByteArray OdciskHasla(const QString& email, const QString& haslo) {
    return QCryptographicHash::hash(email.trimmed().toLower().toUtf8() + '\0' +
                                        KluczZHasla(haslo).klucz,
                                    QCryptographicHash::Sha256);
}

void ZapamietajHaslo(const QString& email, const QString& haslo) {
    OtwarteHasla().insert(OdciskHasla(email, haslo));
}

bool HasloOtworzyloKopie(const QString& email, const QString& haslo) {
    return OtwarteHasla().contains(OdciskHasla(email, haslo));
}

} // namespace

QString KomunikatBrakuPolaczeniaKopii() {
    return QStringLiteral("Nie można połączyć się z serwisem kopii online [%1]. Sprawdź "
                          "połączenie z internetem i spróbuj ponownie.")
        .arg(HostKopii());
}

QString NazwaOstatniegoCzlonu(const QString& sciezka) {
    const qsizetype i = std::max(sciezka.lastIndexOf(u'/'), sciezka.lastIndexOf(u'\\'));
    return sciezka.mid(i + 1);
}

bool ZalozKonto(const QString& email) {
    return WyslijProste({{QStringLiteral("action"), QStringLiteral("register_request")},
                         {QStringLiteral("email"), email}});
}

bool WyslijTokenIPin(const QString& email) {
    return WyslijProste({{QStringLiteral("action"), QStringLiteral("send_token_pin")},
                         {QStringLiteral("email"), email}});
}

bool UsunPlikDanych(const QString& email, const QString& pin, const QString& token,
                    const QString& nazwaZdalna) {
    PolaHttp pola = PolaKonta(QStringLiteral("delete_db_file"), email, pin, token);
    pola.append({QStringLiteral("filename"), nazwaZdalna});
    return WyslijProste(pola);
}

bool InfoKonta(const QString& email, const QString& pin, const QString& token,
               ListaPlikowSerwera& lista) {
    StatusKopii.clear();
    // The last account's nodes serve the new one; the list itself is empty from here on.
    ListaPlikowSerwera stare;
    stare.swap(lista);
    KontoKopii = BackupApiAccountInfo();
    // A long list on a slow line takes a while, but nothing stops this call: it has a fixed end.
    const ZakresLimitowHttp limity({.najwiekszaTresc = NajwiekszaListaKonta,
                                    .calkowityMs = 4 * KlientHttp::DomyslneLimity().calkowityMs});
    const OdpowiedzHttp o = klientHttp().WyslijFormularz(
        AdresKopii(), PolaKonta(QStringLiteral("account_info"), email, pin, token));
    // The list of a large account is read straight from the reply's bytes; what that reader
    // leaves, QJsonDocument reads, and refuses as before.
    OdczytKonta odczyt;
    const bool ok = OcenOdpowiedz(o, kBladPolaczenia, [&odczyt](const QByteArray& tresc) {
        if (!CzytajOdpowiedzKonta(tresc, odczyt) && !OdczytajKontoZJson(tresc, odczyt))
            return false;
        StatusKopii = std::move(odczyt.status);
        KomunikatKopii = std::move(odczyt.msg);
        return true;
    });
    if (o.status != 200 || StatusKopii == u"ERROR")
        return false;
    KontoKopii = std::move(odczyt.konto);
    UlozPozycjeKonta(odczyt, lista, &stare);
    return ok;
}

bool WyslijPlik(const QString& email, const QString& pin, const QString& token,
                const QString& haslo, const QString& sciezka, const ListaPlikowSerwera& naSerwerze,
                int typPliku, const QString& nazwaZdalna) {
    StatusKopii = QStringLiteral("Ok");
    // The file passes through megabyte pieces made on a worker and freed here. With glibc's own
    // thresholds the workers' heaps handed each freed piece back to the system, and every piece
    // was faulted in anew: in a process that had loaded no catalogue yet, the upload took twice
    // as long.
    const DuzeKrokiSterty duzeKroki;
    // Encrypted while it is sent: no encrypted copy of a large file goes to the disk first. The
    // hash must be known before the request starts; meanwhile a worker encrypts the file's first
    // bytes, work the upload would otherwise do beside TLS. A file found on the service stops it.
    auto zaszyfrowany = std::make_shared<ZaszyfrowanyOdczyt>(sciezka, haslo);
    const bool otwarty = zaszyfrowany->Otworz();
    if (otwarty)
        zaszyfrowany->SzyfrujZawczasu(SzyfrowanieZawczasu);
    // A file that cannot be read is not sent at all: the marker alone would be stored as the
    // copy of a file and restored as an empty one.
    const QString hash = HashPliku(sciezka);
    if (hash.isEmpty()) {
        StatusKopii = QStringLiteral("ERROR");
        KomunikatKopii = QStringLiteral("Nie można wczytać pliku!");
        return false;
    }
    if (typPliku == 0) {
        ListaPlikowKopii.append(hash);
        if (naSerwerze.count(hash)) {
            KomunikatKopii = QStringLiteral("Plik już jest na serwerze!");
            return true;
        }
    }
    if (!otwarty) {
        StatusKopii = QStringLiteral("ERROR");
        return false;
    }
    PolaHttp pola = PolaKonta(QStringLiteral("putfile"), email, pin, token);
    pola.append({QStringLiteral("filetype"), QString::number(typPliku)});
    pola.append({QStringLiteral("filename"), nazwaZdalna});
    pola.append({QStringLiteral("filehash"), hash});
    CzesciHttp czesci = CzesciZPol(pola);
    czesci.append({.nazwa = QStringLiteral("file"),
                   .nazwaPliku = QFileInfo(sciezka).fileName(),
                   .urzadzenie = zaszyfrowany});
    if (typPliku == 1)
        czesci.append({.nazwa = QStringLiteral("file_info"),
                       .tresc = TekstListyPlikow(),
                       .nazwaPliku = QStringLiteral("file_info.txt"),
                       .typTresci = "text/plain; charset=UTF-8"});
    const OdpowiedzHttp o = klientHttp().WyslijCzesci(AdresKopii(), czesci);
    const bool ok = OcenOdpowiedz(o, kBladPolaczeniaPonow);
    // The file went out and no answer came: the service may have stored it, and the client
    // does not send it twice. "Try again" alone would hide that.
    if (!ok && BrakPolaczeniaKopii && o.zapytanieWyslane)
        KomunikatKopii = QStringLiteral("Po wysłaniu pliku nie nadeszła odpowiedź serwera. Plik "
                                        "mógł zostać zapisany na serwerze; nie wysłano go "
                                        "ponownie.");
    return ok;
}

bool UsunNieuzywanePlikiZSerwera(const QString& email, const QString& pin, const QString& token) {
    StatusKopii = QStringLiteral("Ok");
    const OdpowiedzHttp o = klientHttp().WyslijCzesci(
        AdresKopii(),
        CzesciZPol(PolaKonta(QStringLiteral("delete_unused_files"), email, pin, token)));
    BrakPolaczeniaKopii = false;
    if (!o.ok && BladKlienta(o, kBladPolaczeniaPonow))
        return false;
    bool poprawny = false;
    const QJsonValue j = Json(o.tresc, &poprawny);
    if (!poprawny)
        return NieczytelnaOdpowiedz(QStringLiteral("to nie jest odpowiedź tego serwisu."));
    CzytajStatus(j);
    return StatusKopii == u"OK";
}

bool PobierzPlik(const QString& email, const QString& pin, const QString& token,
                 const QString& haslo, const QString& nazwaZdalna, const QString& oczekiwanyHash,
                 const QString& cel, const QString& folderZastepczy, double rozmiarNaLiscie,
                 const std::function<bool()>& przerwij) {
    StatusKopii = QStringLiteral("Ok");
    BrakPolaczeniaKopii = false;
    ZapisanoWInnymMiejscu = false;
    ZapisanyJako.clear();

    // The reply goes to a temporary file first: nothing of the user's is touched before the
    // whole file arrived and proved to be decryptable with this password.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        KomunikatKopii = QStringLiteral("Nie można pobrać pliku z serwera!");
        return false;
    }
    const QString pobrany = folder.filePath(QStringLiteral("pobrany"));
    PolaHttp pola = PolaKonta(QStringLiteral("getfile"), email, pin, token);
    pola.append({QStringLiteral("filename"), nazwaZdalna});
    const qint64 najwiekszy = rozmiarNaLiscie > 0 ? qint64(rozmiarNaLiscie) + ZapasSzyfrowania
                                                  : NajwiekszaKopiaBezRozmiaru;
    // A large copy earns its time by moving; only a trickle or silence ends it.
    const ZakresLimitowHttp limity({.najwiekszaTresc = najwiekszy, .przerwij = przerwij});
    const OdpowiedzHttp o = klientHttp().WyslijFormularzDoPliku(AdresKopii(), pola, pobrany);
    if (!o.ok && BladKlienta(o, kBladPolaczenia))
        return false;
    if (o.status != 200) {
        StatusKopii = QStringLiteral("ERROR");
        KomunikatKopii =
            QStringLiteral("Plik nie został pobrany: Kod błędu: ") + QString::number(o.status);
        return false;
    }
    if (!o.ok) {
        KomunikatKopii = QStringLiteral("Nie można pobrać pliku z serwera!");
        return false;
    }
    if (CzyJson(o.typTresci)) {
        // A refusal is the service's JSON with its message; anything else sent as JSON (cut
        // off, garbage, nested past reading, compressed, oversized) says why it was not read.
        QFile odmowa(pobrany);
        QByteArray tresc;
        if (odmowa.open(QIODevice::ReadOnly) && odmowa.size() <= NajwiekszaOdmowa)
            tresc = odmowa.readAll();
        bool poprawny = false;
        const QJsonValue j = Json(tresc, &poprawny);
        if (poprawny)
            CzytajStatus(j);
        if (!poprawny || KomunikatKopii.isEmpty())
            return NieczytelnaOdpowiedz(QStringLiteral("to nie jest odpowiedź tego serwisu."));
        return false;
    }

    // A wrong password is told before any target is looked at; a body that cannot be a copy at
    // all (a page of text, a length no encryption gives) is no question of the password.
    WynikDeszyfrowania wynik = SprawdzPoczatek(pobrany, haslo);
    if (wynik != WynikDeszyfrowania::Udane && !MozeBycKopia(pobrany, o.typTresci))
        return NieczytelnaOdpowiedz(
            QStringLiteral("zamiast zaszyfrowanego pliku przyszła inna treść (na przykład strona "
                           "logowania do sieci)."));
    if (wynik == WynikDeszyfrowania::ZleHaslo) {
        // The copy alone cannot tell a wrong password from a damaged first block; a password
        // that has opened another copy of this account is not wrong.
        KomunikatKopii =
            HasloOtworzyloKopie(email, haslo)
                ? QStringLiteral("Plik pobrany z serwera jest uszkodzony! Jego początek nie daje "
                                 "się odszyfrować, choć to hasło otworzyło inną kopię tego konta.")
                : KomunikatHaslaLubUszkodzenia;
        return false;
    }
    if (wynik == WynikDeszyfrowania::Udane)
        ZapamietajHaslo(email, haslo);
    if (wynik == WynikDeszyfrowania::Uszkodzony)
        return Uszkodzony();
    wynik = Zapisz(pobrany, cel, haslo, oczekiwanyHash);
    if (wynik == WynikDeszyfrowania::Uszkodzony)
        return Uszkodzony();
    if (wynik == WynikDeszyfrowania::Udane) {
        KomunikatKopii = QStringLiteral("Plik został pobrany");
        return true;
    }
    if (folderZastepczy.isEmpty())
        return Niezapisany(cel);

    const QString nazwa = NazwaOstatniegoCzlonu(cel);
    if (nazwa.isEmpty() || nazwa == u"." || nazwa == u"..")
        return Niezapisany(cel);
    QString kandydat = QDir::cleanPath(QDir(folderZastepczy).filePath(nazwa));
    if (QFileInfo::exists(kandydat)) {
        if (!oczekiwanyHash.isEmpty() &&
            Sha256Pliku(kandydat).compare(oczekiwanyHash, Qt::CaseInsensitive) == 0)
            return ZapisanoZastepczo(kandydat);
        kandydat = UnikalnaNazwaPliku(kandydat, oczekiwanyHash);
        if (kandydat.isEmpty()) {
            StatusKopii = QStringLiteral("ERROR");
            KomunikatKopii = QStringLiteral("Plik nie został pobrany. Zbyt wiele różnych plików o "
                                            "takiej samej nazwie w folderze: ") +
                             folderZastepczy;
            return false;
        }
        if (QFileInfo::exists(kandydat))
            return ZapisanoZastepczo(kandydat); // the same content is there already
    }
    wynik = Zapisz(pobrany, kandydat, haslo, oczekiwanyHash);
    if (wynik == WynikDeszyfrowania::Udane)
        return ZapisanoZastepczo(kandydat);
    if (wynik == WynikDeszyfrowania::NieMoznaZapisac)
        return Niezapisany(kandydat);
    return Uszkodzony();
}

QString DoBase64(const QString& tekst) {
    return QString::fromLatin1(tekst.toUtf8().toBase64());
}

QString ZBase64(QStringView base64) {
    return QString::fromUtf8(QByteArray::fromBase64(base64.toLatin1()));
}

QString ZBase64(const QString& base64) {
    return ZBase64(QStringView(base64));
}

QString NazwaZdalnaPlikuDanych(const QString& kodBazy, const QString& nazwa, const QString& uwagi) {
    return kodBazy + u'#' + DoBase64(nazwa.trimmed() + u'#' + uwagi.trimmed());
}

QString UnikalnaNazwaPliku(const QString& sciezka, const QString& oczekiwanyHash) {
    const qsizetype poczatekNazwy =
        std::max(sciezka.lastIndexOf(u'/'), sciezka.lastIndexOf(u'\\')) + 1;
    qsizetype kropka = sciezka.lastIndexOf(u'.');
    if (kropka <= poczatekNazwy) // no extension, or a name that only begins with a dot
        kropka = sciezka.size();
    for (int n = 1; n <= 1000; ++n) {
        const QString kandydat =
            sciezka.left(kropka) + u'_' + QString::number(n) + sciezka.mid(kropka);
        if (!QFileInfo::exists(kandydat))
            return kandydat;
        if (!oczekiwanyHash.isEmpty() &&
            Sha256Pliku(kandydat).compare(oczekiwanyHash, Qt::CaseInsensitive) == 0)
            return kandydat;
    }
    return QString();
}
