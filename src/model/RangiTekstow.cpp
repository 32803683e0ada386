#include "model/RangiTekstow.h"

#include "model/NumeracjaKluczy.h"
#include "platform/Lokalizacja.h"
#include "platform/Rownolegle.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <algorithm>
#include <mutex>
#include <numeric>
#include <optional>
#include <utility>

namespace {

// The distinct texts: the position of each one's first occurrence, and for every text the
// number of its distinct text.
struct RozneTeksty {
    std::vector<size_t> pierwsze;
    std::vector<size_t> numer;
};

// Display texts repeat a lot (a country, a metal): each distinct text is collated once. The
// texts are told apart on threads, each thread taking the texts of its share of the hashes into
// a table of its own (NumeracjaKluczy: no node or copy per text).
RozneTeksty rozne(const std::vector<QString>& teksty) {
    const size_t n = teksty.size();
    const size_t ziarno = QHashSeed::globalSeed();
    std::vector<size_t> skroty(n);
    RownolegleOdcinki(static_cast<qsizetype>(n), 10000, [&](qsizetype od, qsizetype doKonca) {
        for (auto i = static_cast<size_t>(od); i < static_cast<size_t>(doKonca); ++i)
            skroty[i] = qHash(teksty[i], ziarno);
    });
    // A text's share is told by the top bits of its hash mixed once more; the place in the
    // share's table by the hash's low bits.
    const size_t udzialy = n < 20000 ? 1 : static_cast<size_t>(std::max(1, LiczbaWatkow()));
    const auto udzial = [udzialy](size_t skrot) {
        const quint64 wymieszany = static_cast<quint64>(skrot) * 0x9E3779B97F4A7C15ULL;
        return static_cast<size_t>(((wymieszany >> 32) * udzialy) >> 32);
    };
    // Each share keeps its texts' numbers in the texts' order: threads writing into one vector
    // at scattered places would fight over its cache lines.
    std::vector<std::vector<size_t>> pierwszeUdzialu(udzialy);
    std::vector<std::vector<size_t>> numeryUdzialu(udzialy);
    const auto rowne = [&teksty](size_t a, size_t b) {
        return teksty[a] == teksty[b];
    };
    RownolegleOdcinki(static_cast<qsizetype>(udzialy), 1, [&](qsizetype od, qsizetype doKonca) {
        for (auto u = static_cast<size_t>(od); u < static_cast<size_t>(doKonca); ++u) {
            NumeracjaKluczy<size_t, decltype(rowne)> tablica(rowne);
            tablica.Zarezerwuj(n / udzialy);
            std::vector<size_t>& numery = numeryUdzialu[u];
            numery.reserve(n / udzialy + n / 16);
            for (size_t i = 0; i < n; ++i) {
                const size_t skrot = skroty[i];
                if (udzial(skrot) == u)
                    numery.push_back(tablica.Numer(skrot, i).numer);
            }
            pierwszeUdzialu[u] = tablica.ZabierzKlucze();
        }
    });
    // The shares' distinct texts one after another: a share's numbers move by those before it.
    RozneTeksty wynik;
    std::vector<size_t> przesuniecie(udzialy, 0);
    for (size_t u = 0; u < udzialy; ++u) {
        przesuniecie[u] = wynik.pierwsze.size();
        wynik.pierwsze.insert(wynik.pierwsze.end(), pierwszeUdzialu[u].begin(),
                              pierwszeUdzialu[u].end());
    }
    std::vector<size_t> kursor(udzialy, 0);
    wynik.numer.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t u = udzialy == 1 ? 0 : udzial(skroty[i]);
        wynik.numer[i] = przesuniecie[u] + numeryUdzialu[u][kursor[u]++];
    }
    return wynik;
}

// Sorts `elementy` on several threads: runs sorted side by side, then merged pairwise, the
// merges of one round side by side. `mniejszy` must be a strict total order (no two elements
// equal), so the result is the one order a plain sort gives.
template <class T, class Mniejszy>
void sortujRownolegle(std::vector<T>& elementy, Mniejszy mniejszy) {
    std::vector<std::pair<size_t, size_t>> odcinki;
    std::mutex straz;
    RownolegleOdcinki(
        static_cast<qsizetype>(elementy.size()), 4000, [&](qsizetype od, qsizetype doKonca) {
            std::sort(elementy.begin() + od, elementy.begin() + doKonca, mniejszy);
            const std::lock_guard<std::mutex> blokada(straz);
            odcinki.emplace_back(static_cast<size_t>(od), static_cast<size_t>(doKonca));
        });
    std::sort(odcinki.begin(), odcinki.end());
    std::vector<T> bufor(elementy.size());
    const auto watki = static_cast<size_t>(std::max(1, LiczbaWatkow()));
    while (odcinki.size() > 1) {
        const size_t pary = odcinki.size() / 2;
        // Each merge cut into pieces, so that the last rounds, with few merges, keep every
        // thread busy: a piece runs from an element of the left run and the place where that
        // element falls in the right one.
        struct Kawalek {
            size_t lewyOd, lewyDo, prawyOd, prawyDo, wyjscie;
        };
        std::vector<Kawalek> kawalki;
        const size_t naPare = std::max<size_t>(1, watki / pary);
        for (size_t p = 0; p < pary; ++p) {
            const auto [a, srodek] = odcinki[2 * p];
            const size_t b = odcinki[2 * p + 1].second;
            size_t lewy = a;
            size_t prawy = srodek;
            for (size_t k = 1; k <= naPare; ++k) {
                size_t lewyDo = srodek;
                size_t prawyDo = b;
                if (k < naPare) {
                    lewyDo = std::max(lewy, a + (srodek - a) * k / naPare);
                    if (lewyDo < srodek)
                        prawyDo = static_cast<size_t>(
                            std::lower_bound(elementy.begin() + static_cast<qsizetype>(prawy),
                                             elementy.begin() + static_cast<qsizetype>(b),
                                             elementy[lewyDo], mniejszy) -
                            elementy.begin());
                }
                kawalki.push_back({lewy, lewyDo, prawy, prawyDo, lewy + (prawy - srodek)});
                lewy = lewyDo;
                prawy = prawyDo;
            }
        }
        RownolegleOdcinki(
            static_cast<qsizetype>(kawalki.size()), 1, [&](qsizetype od, qsizetype doKonca) {
                for (auto k = static_cast<size_t>(od); k < static_cast<size_t>(doKonca); ++k) {
                    const Kawalek& c = kawalki[k];
                    const auto poczatek = elementy.begin();
                    std::merge(poczatek + c.lewyOd, poczatek + c.lewyDo, poczatek + c.prawyOd,
                               poczatek + c.prawyDo, bufor.begin() + c.wyjscie, mniejszy);
                }
            });
        std::vector<std::pair<size_t, size_t>> scalone;
        for (size_t p = 0; p < pary; ++p)
            scalone.emplace_back(odcinki[2 * p].first, odcinki[2 * p + 1].second);
        if (odcinki.size() % 2 != 0) {
            const auto [a, b] = odcinki.back();
            std::copy(elementy.begin() + a, elementy.begin() + b, bufor.begin() + a);
            scalone.push_back(odcinki.back());
        }
        elementy.swap(bufor);
        odcinki = std::move(scalone);
    }
}

} // namespace

std::vector<qint64> RangiTekstow(const std::vector<QString>& teksty) {
    const RozneTeksty roznych = rozne(teksty);
    const std::vector<size_t>& pierwsze = roznych.pierwsze;
    const size_t m = pierwsze.size();
    // Collation keys are the dearest part: made on several threads, each with its own
    // collator (one collator is not to be shared between threads).
    std::vector<std::optional<QCollatorSortKey>> klucze(m);
    RownolegleOdcinki(static_cast<qsizetype>(m), 2000, [&](qsizetype od, qsizetype doKonca) {
        QCollator kolator(PolskaLokalizacja());
        kolator.setCaseSensitivity(Qt::CaseSensitive);
        for (auto i = static_cast<size_t>(od); i < static_cast<size_t>(doKonca); ++i)
            klucze[i].emplace(kolator.sortKey(teksty[pierwsze[i]]));
    });
    std::vector<size_t> kolejnosc(m);
    std::iota(kolejnosc.begin(), kolejnosc.end(), size_t{0});
    sortujRownolegle(kolejnosc, [&](size_t a, size_t b) {
        const int wynikKolacji = klucze[a]->compare(*klucze[b]);
        if (wynikKolacji != 0)
            return wynikKolacji < 0;
        return QString::compare(teksty[pierwsze[a]], teksty[pierwsze[b]]) < 0;
    });
    std::vector<qint64> rangaTekstu(m);
    for (size_t pozycja = 0; pozycja < m; ++pozycja)
        rangaTekstu[kolejnosc[pozycja]] = static_cast<qint64>(pozycja);
    std::vector<qint64> wynik(teksty.size());
    for (size_t i = 0; i < teksty.size(); ++i)
        wynik[i] = rangaTekstu[roznych.numer[i]];
    // Letting go of the keys, two blocks of the heap each, costs about as much as making them.
    RownolegleOdcinki(static_cast<qsizetype>(m), 2000, [&](qsizetype od, qsizetype doKonca) {
        for (auto i = static_cast<size_t>(od); i < static_cast<size_t>(doKonca); ++i)
            klucze[i].reset();
    });
    return wynik;
}
