/*
 * Stands in for the HTTP client in tests without touching the network. A call records what it was
 * asked and then takes the next answer from the front of one shared queue, so answers must be
 * queued in the order of the calls, whatever their kind. Calls that save to a file pass that
 * answer through a further step that writes its body to disk. Calls that send files first check
 * that these can be read, and a failed check leaves both the record and the queue as they were.
 */
#include "fakes/KlientHttpTestowy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

OdpowiedzHttp KlientHttpTestowy::Nastepna() {
    if (odpowiedzi.isEmpty()) {
        OdpowiedzHttp w;
        w.blad = QStringLiteral("KlientHttpTestowy: brak zaplanowanej odpowiedzi.");
        return w;
    }
    return odpowiedzi.takeFirst();
}

void KlientHttpTestowy::DodajOdpowiedz(const QByteArray& tresc) {
    OdpowiedzHttp w;
    w.ok = true;
    w.status = 200;
    w.tresc = tresc;
    odpowiedzi.append(w);
}

OdpowiedzHttp KlientHttpTestowy::Pobierz(const QString& url) {
    zadania.append({.metoda = QStringLiteral("GET"), .url = url});
    return Nastepna();
}

// The answer is taken even when the save then fails, so a failed save still uses up one entry of
// the script.
OdpowiedzHttp KlientHttpTestowy::ZapiszDoPliku(const QString& sciezkaPliku) {
    OdpowiedzHttp w = Nastepna();
    if (w.ok) {
        QSaveFile plik(sciezkaPliku);
        // QSaveFile puts the bytes in a temporary file and replaces the target at commit, so a
        // failed write leaves an existing file as it was.
        if (!plik.open(QIODevice::WriteOnly) || plik.write(w.tresc) != w.tresc.size() ||
            !plik.commit()) {
            w.ok = false;
            w.blad = QStringLiteral("Nie można zapisać pliku %1: %2")
                         .arg(sciezkaPliku, plik.errorString());
        }
    }
    // The body is dropped on success and on failure alike; after a good save it is found in the
    // file alone.
    w.tresc.clear();
    return w;
}

OdpowiedzHttp KlientHttpTestowy::PobierzDoPliku(const QString& url, const QString& sciezkaPliku) {
    zadania.append({.metoda = QStringLiteral("GET"), .url = url, .sciezkaPliku = sciezkaPliku});
    return ZapiszDoPliku(sciezkaPliku);
}

OdpowiedzHttp KlientHttpTestowy::WyslijFormularzDoPliku(const QString& url, const PolaHttp& pola,
                                                        const QString& sciezkaPliku) {
    zadania.append(
        {.metoda = QStringLiteral("POST"), .url = url, .pola = pola, .sciezkaPliku = sciezkaPliku});
    return ZapiszDoPliku(sciezkaPliku);
}

OdpowiedzHttp KlientHttpTestowy::WyslijFormularz(const QString& url, const PolaHttp& pola) {
    zadania.append({.metoda = QStringLiteral("POST"), .url = url, .pola = pola});
    return Nastepna();
}

namespace {

// As the real client: a file that cannot be read fails the call before anything is sent.
bool CzytelnyDoWyslania(const QString& sciezkaPliku, OdpowiedzHttp& w) {
    // An empty path stands for a field without a file and passes.
    if (sciezkaPliku.isEmpty())
        return true;
    QFile plik(sciezkaPliku);
    if (!QFileInfo(sciezkaPliku).isDir() && plik.open(QIODevice::ReadOnly))
        return true;
    w.blad = QStringLiteral("Nie można otworzyć pliku do wysłania %1: %2")
                 .arg(sciezkaPliku, plik.errorString());
    return false;
}

} // namespace

OdpowiedzHttp KlientHttpTestowy::WyslijWieloczesciowy(const QString& url, const PolaHttp& pola,
                                                      const QString& nazwaPolaPliku,
                                                      const QString& sciezkaPliku,
                                                      const QString& nazwaPlikuZdalna) {
    OdpowiedzHttp w;
    if (!CzytelnyDoWyslania(sciezkaPliku, w))
        return w;
    zadania.append({.metoda = QStringLiteral("POST"),
                    .url = url,
                    .pola = pola,
                    .wieloczesciowe = true,
                    .sciezkaPliku = sciezkaPliku,
                    .nazwaPolaPliku = nazwaPolaPliku,
                    .nazwaPlikuZdalna = nazwaPlikuZdalna});
    return Nastepna();
}

OdpowiedzHttp KlientHttpTestowy::WyslijCzesci(const QString& url, const CzesciHttp& czesci) {
    OdpowiedzHttp w;
    // All parts are checked before the call is recorded, so an unreadable last part leaves no
    // trace of the earlier ones.
    for (const CzescFormularzaHttp& c : czesci)
        if (!CzytelnyDoWyslania(c.sciezkaPliku, w))
            return w;
    zadania.append(
        {.metoda = QStringLiteral("POST"), .url = url, .wieloczesciowe = true, .czesci = czesci});
    return Nastepna();
}
