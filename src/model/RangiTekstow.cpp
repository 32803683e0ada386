#include "model/RangiTekstow.h"

#include "platform/Lokalizacja.h"
#include "platform/Rownolegle.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <numeric>
#include <optional>

std::vector<qint64> RangiTekstow(const std::vector<QString>& wyswietlane) {
    const size_t n = wyswietlane.size();
    // Display texts repeat a lot (a country, a metal): each distinct text is collated once.
    QHash<QString, qsizetype> indeksTekstu;
    QStringList teksty;
    std::vector<qsizetype> tekstObiektu(n);
    for (size_t i = 0; i < n; ++i) {
        const QString& tekst = wyswietlane[i];
        auto it = indeksTekstu.constFind(tekst);
        if (it == indeksTekstu.cend()) {
            it = indeksTekstu.insert(tekst, teksty.size());
            teksty.append(tekst);
        }
        tekstObiektu[i] = it.value();
    }
    // Collation keys are the dearest part: made on several threads, each with its own
    // collator (one collator is not to be shared between threads).
    std::vector<std::optional<QCollatorSortKey>> klucze(static_cast<size_t>(teksty.size()));
    RownolegleOdcinki(teksty.size(), 2000, [&](qsizetype od, qsizetype doKonca) {
        QCollator kolator(PolskaLokalizacja());
        kolator.setCaseSensitivity(Qt::CaseSensitive);
        for (qsizetype i = od; i < doKonca; ++i)
            klucze[static_cast<size_t>(i)].emplace(kolator.sortKey(teksty.at(i)));
    });
    std::vector<qsizetype> kolejnosc(static_cast<size_t>(teksty.size()));
    std::iota(kolejnosc.begin(), kolejnosc.end(), qsizetype{0});
    std::sort(kolejnosc.begin(), kolejnosc.end(), [&](qsizetype a, qsizetype b) {
        const int wynikKolacji =
            klucze[static_cast<size_t>(a)]->compare(*klucze[static_cast<size_t>(b)]);
        if (wynikKolacji != 0)
            return wynikKolacji < 0;
        return QString::compare(teksty.at(a), teksty.at(b)) < 0;
    });
    std::vector<qint64> rangaTekstu(kolejnosc.size());
    for (size_t pozycja = 0; pozycja < kolejnosc.size(); ++pozycja)
        rangaTekstu[static_cast<size_t>(kolejnosc[pozycja])] = static_cast<qint64>(pozycja);
    std::vector<qint64> wynik(n);
    for (size_t i = 0; i < n; ++i)
        wynik[i] = rangaTekstu[static_cast<size_t>(tekstObiektu[i])];
    return wynik;
}
