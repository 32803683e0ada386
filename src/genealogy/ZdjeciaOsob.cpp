#include "genealogy/ZdjeciaOsob.h"

#include "platform/Skroty.h"

#include <QFileInfo>

QString NazwaWPamieciZdjec(const QString& folder, const QString& plikBazy, const QString& adres) {
    const qsizetype kropka = adres.lastIndexOf(u'.');
    qsizetype granica = -1;
    for (QChar c : {QChar(u'\\'), QChar(u':'), QChar(u'/')})
        granica = qMax(granica, adres.lastIndexOf(c));
    if (kropka < 0 || kropka < granica)
        return {};
    const QString rozszerzenie = adres.mid(kropka);
    if (rozszerzenie.size() != 4 && rozszerzenie.size() != 5)
        return {};
    for (qsizetype i = 1; i < rozszerzenie.size(); ++i) {
        const char16_t c = rozszerzenie[i].unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return {};
    }
    return folder + SkrotMD5(plikBazy + adres) + rozszerzenie;
}

QString SciezkaMultimediow(const QString& plikBazy, const QString& sciezka) {
    if (!sciezka.startsWith(QLatin1String("[#]")))
        return sciezka;
    QString reszta = sciezka.mid(4);
    reszta.replace(u'\\', u'/');
    for (const QString& czesc : reszta.split(u'/'))
        if (czesc == u"..")
            return {};
    QString folder = plikBazy.left(plikBazy.lastIndexOf(u'/') + 1);
    return folder + QStringLiteral("multimedia/") + reszta;
}
