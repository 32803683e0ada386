#include "model/Slowniki.h"

#include "platform/Lokalizacja.h"

#include <QSet>
#include <algorithm>

QStringList LinieTekstu(const QString& tekst) {
    QStringList linie = tekst.split(QLatin1Char('\n'));
    if (!linie.isEmpty() && linie.constLast().isEmpty())
        linie.removeLast();
    for (QString& linia : linie)
        if (linia.endsWith(QLatin1Char('\r')))
            linia.chop(1);
    return linie;
}

void ZapiszLinieSlownika(const QStringList& linie, QStringList& slownik) {
    slownik.clear();
    // The stored values as they are (not trimmed), folded the way a case-insensitive comparison
    // folds them, so each line is looked up once instead of against every value before it.
    QSet<QString> zapisane;
    zapisane.reserve(linie.size());
    for (const QString& linia : linie) {
        if (zapisane.contains(linia.trimmed().toCaseFolded()))
            continue;
        slownik.append(linia);
        zapisane.insert(linia.toCaseFolded());
    }
}

QStringList SortujLinie(const QStringList& linie) {
    QStringList wynik = linie;
    std::stable_sort(wynik.begin(), wynik.end(), [](const QString& a, const QString& b) {
        return PorownajBezWielkosciLiter(a, b) < 0;
    });
    const auto koniec =
        std::unique(wynik.begin(), wynik.end(), [](const QString& a, const QString& b) {
            return PorownajBezWielkosciLiter(a, b) == 0;
        });
    wynik.erase(koniec, wynik.end());
    return wynik;
}
