#include "model/RejestrUstawien.h"

#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/PlikIni.h"

#include <algorithm>

QString PlikRejestru() {
    if (gFolderProducenta.isEmpty())
        return QString();
    return gFolderProducenta + QStringLiteral("Tessaro.ini");
}

std::unique_ptr<PlikIni> OtworzRejestr() {
    const QString plik = PlikRejestru();
    if (plik.isEmpty())
        return nullptr;
    return std::make_unique<PlikIni>(plik);
}

QString BezpiecznaNazwaSekcji(const QString& nazwa) {
    // Most names need no change and are handed back as they are, without a search for blanks
    // to trim at both ends.
    const auto zmieniany = [](QChar z) { return z == u']' || z == u'\r' || z == u'\n'; };
    if (nazwa.isEmpty() ||
        (!nazwa.front().isSpace() && !nazwa.back().isSpace() && nazwa.front() != u';' &&
         nazwa.front() != u'[' && std::none_of(nazwa.cbegin(), nazwa.cend(), zmieniany)))
        return nazwa;
    QString wynik = nazwa.trimmed();
    for (qsizetype i = 0; i < wynik.size(); ++i)
        if (const QChar znak = wynik.at(i); znak == u']' || znak == u'\r' || znak == u'\n')
            wynik[i] = u'_';
    if (wynik.startsWith(u';') || wynik.startsWith(u'['))
        wynik[0] = u'_';
    return wynik;
}

QString SekcjaSortowania(const QString& kodZbioru) {
    return BezpiecznaNazwaSekcji(QStringLiteral("sort_") + BezpiecznaNazwaPliku(kodZbioru));
}
