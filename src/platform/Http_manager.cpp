#include "platform/Http_manager.h"

#include "platform/KlientHttp.h"

#include <QFile>
#include <QFileInfo>

bool PobierzPlikZSieci(const QString& adres, const QString& sciezkaPliku, bool pominIstniejacy) {
    if (pominIstniejacy && QFileInfo(sciezkaPliku).isFile())
        return true;
    if (!adres.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !adres.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return false;
    // The client replaces the file only with a complete 2xx body; an old file at that path is
    // not what was asked for either.
    const OdpowiedzHttp odpowiedz = klientHttp().PobierzDoPliku(adres, sciezkaPliku);
    if (!odpowiedz.ok) {
        QFile::remove(sciezkaPliku);
        return false;
    }
    return QFileInfo(sciezkaPliku).isFile();
}
