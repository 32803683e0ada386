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

OdpowiedzHttp KlientHttpTestowy::PobierzDoPliku(const QString& url, const QString& sciezkaPliku) {
    zadania.append({.metoda = QStringLiteral("GET"), .url = url, .sciezkaPliku = sciezkaPliku});
    OdpowiedzHttp w = Nastepna();
    if (w.ok) {
        QSaveFile plik(sciezkaPliku);
        if (!plik.open(QIODevice::WriteOnly) || plik.write(w.tresc) != w.tresc.size() ||
            !plik.commit()) {
            w.ok = false;
            w.blad = QStringLiteral("Nie można zapisać pliku %1: %2")
                         .arg(sciezkaPliku, plik.errorString());
        }
    }
    w.tresc.clear();
    return w;
}

OdpowiedzHttp KlientHttpTestowy::WyslijFormularz(const QString& url, const PolaHttp& pola) {
    zadania.append({.metoda = QStringLiteral("POST"), .url = url, .pola = pola});
    return Nastepna();
}

OdpowiedzHttp KlientHttpTestowy::WyslijWieloczesciowy(const QString& url, const PolaHttp& pola,
                                                      const QString& nazwaPolaPliku,
                                                      const QString& sciezkaPliku,
                                                      const QString& nazwaPlikuZdalna) {
    // As the real client: a file that cannot be read fails the call before anything is sent.
    if (!sciezkaPliku.isEmpty()) {
        QFile plik(sciezkaPliku);
        if (QFileInfo(sciezkaPliku).isDir() || !plik.open(QIODevice::ReadOnly)) {
            OdpowiedzHttp w;
            w.blad = QStringLiteral("Nie można otworzyć pliku do wysłania %1: %2")
                         .arg(sciezkaPliku, plik.errorString());
            return w;
        }
    }
    zadania.append({.metoda = QStringLiteral("POST"),
                    .url = url,
                    .pola = pola,
                    .wieloczesciowe = true,
                    .sciezkaPliku = sciezkaPliku,
                    .nazwaPolaPliku = nazwaPolaPliku,
                    .nazwaPlikuZdalna = nazwaPlikuZdalna});
    return Nastepna();
}
