#include "model/KolejnoscStabilna.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>

namespace {

struct Para {
    std::uint64_t klucz;
    int pozycja;
};

constexpr int kBityCyfry = 11;
constexpr std::uint64_t kMaskaCyfry = (std::uint64_t{1} << kBityCyfry) - 1;

// Least significant digit first: each pass is stable, so the whole is. Only the digits in which
// the keys differ are passed over: keys spread over a million values take two passes. The counts
// of every digit are taken in one reading, and a digit all keys share costs no pass. The bits
// below `odBitu` are left out: the pairs then stand in order of the rest, pairs that differ only
// there in the order they had. The keys come back less the smallest of them.
std::vector<Para> ulozone(std::vector<Para> pary, int odBitu) {
    if (pary.empty())
        return pary;
    std::uint64_t najmniejszy = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t najwiekszy = 0;
    for (const Para& p : pary) {
        najmniejszy = std::min(najmniejszy, p.klucz);
        najwiekszy = std::max(najwiekszy, p.klucz);
    }
    const std::uint64_t rozpietosc = (najwiekszy - najmniejszy) >> odBitu;
    int cyfry = 0;
    while (odBitu + cyfry * kBityCyfry < 64 && (rozpietosc >> (cyfry * kBityCyfry)) != 0)
        ++cyfry;
    std::vector<std::array<size_t, kMaskaCyfry + 1>> poczatki(static_cast<size_t>(cyfry));
    for (Para& p : pary) {
        p.klucz -= najmniejszy;
        for (int c = 0; c < cyfry; ++c)
            ++poczatki[static_cast<size_t>(c)]
                      [(p.klucz >> (odBitu + c * kBityCyfry)) & kMaskaCyfry];
    }

    std::vector<Para> bufor(pary.size());
    for (int c = 0; c < cyfry; ++c) {
        auto& licznik = poczatki[static_cast<size_t>(c)];
        if (std::find(licznik.begin(), licznik.end(), pary.size()) != licznik.end())
            continue;
        size_t suma = 0;
        for (size_t& poczatek : licznik) {
            const size_t ile = poczatek;
            poczatek = suma;
            suma += ile;
        }
        const int przesuniecie = odBitu + c * kBityCyfry;
        for (const Para& p : pary)
            bufor[licznik[(p.klucz >> przesuniecie) & kMaskaCyfry]++] = p;
        pary.swap(bufor);
    }
    return pary;
}

std::vector<int> pozycje(const std::vector<Para>& pary) {
    std::vector<int> wynik(pary.size());
    for (size_t i = 0; i < pary.size(); ++i)
        wynik[i] = pary[i].pozycja;
    return wynik;
}

// The runs of equal keys of an ascending order taken from the last to the first, each in the
// order it has: `klucz(i)` and `pozycja(i)` of the i-th in that order.
template <class Klucz, class Pozycja>
std::vector<int> odwrocona(size_t liczba, const Klucz& klucz, const Pozycja& pozycja) {
    std::vector<int> wynik(liczba);
    size_t doKonca = liczba;
    size_t cel = 0;
    while (doKonca > 0) {
        size_t od = doKonca - 1;
        while (od > 0 && klucz(od - 1) == klucz(doKonca - 1))
            --od;
        for (size_t i = od; i < doKonca; ++i)
            wynik[cel++] = pozycja(i);
        doKonca = od;
    }
    return wynik;
}

// The keys standing in order already, either way, as after the list was sorted by them: the
// stable order asked is then the list as it stands, or its runs of equal keys taken from the
// last to the first, each run in the order it has.
std::optional<std::vector<int>> kolejnoscUlozonych(const std::vector<qint64>& klucze,
                                                   bool malejaco) {
    const auto ulozone = [&](auto przed) {
        return std::adjacent_find(klucze.begin(), klucze.end(), przed) == klucze.end();
    };
    const bool rosnace = ulozone(std::greater<qint64>());
    if (!rosnace && !ulozone(std::less<qint64>()))
        return std::nullopt;
    if (rosnace != malejaco) {
        std::vector<int> wynik(klucze.size());
        std::iota(wynik.begin(), wynik.end(), 0);
        return wynik;
    }
    return odwrocona(
        klucze.size(), [&](size_t i) { return klucze[i]; },
        [](size_t i) { return static_cast<int>(i); });
}

} // namespace

std::vector<int> KolejnoscStabilna(const std::vector<qint64>& klucze, bool malejaco) {
    if (auto ulozonych = kolejnoscUlozonych(klucze, malejaco))
        return std::move(*ulozonych);
    std::vector<Para> pary(klucze.size());
    constexpr std::uint64_t kZnak = std::uint64_t{1} << 63;
    for (size_t i = 0; i < klucze.size(); ++i) {
        // Flipping the sign bit orders signed keys as unsigned; flipping every bit reverses that.
        const std::uint64_t u = static_cast<std::uint64_t>(klucze[i]) ^ kZnak;
        pary[i] = {malejaco ? ~u : u, static_cast<int>(i)};
    }
    return pozycje(ulozone(std::move(pary), 0));
}

std::vector<int> OdwroconaStabilnie(const std::vector<int>& rosnaco,
                                    const std::vector<qint64>& klucze) {
    return odwrocona(
        rosnaco.size(), [&](size_t i) { return klucze[static_cast<size_t>(rosnaco[i])]; },
        [&](size_t i) { return rosnaco[i]; });
}

std::vector<int> KolejnoscStabilna(const std::vector<double>& klucze) {
    std::vector<Para> pary(klucze.size());
    constexpr std::uint64_t kZnak = std::uint64_t{1} << 63;
    for (size_t i = 0; i < klucze.size(); ++i) {
        // IEEE numbers of one sign order as their bits; negative ones the other way round.
        const auto bity = std::bit_cast<std::uint64_t>(klucze[i]);
        pary[i] = {(bity & kZnak) ? ~bity : bity | kZnak, static_cast<int>(i)};
    }
    // Numbers spread over the whole range (amounts beside the marks of an empty value) would
    // take six passes. Three put them in order of their upper halves; numbers that share one lie
    // within about a millionth of each other, few together, and each such run is then put in
    // order by the whole key.
    constexpr int kPolowa = 32;
    pary = ulozone(std::move(pary), kPolowa);
    const auto mniejszy = [](const Para& a, const Para& b) {
        return a.klucz < b.klucz;
    };
    for (auto od = pary.begin(); od != pary.end();) {
        auto doKonca = od + 1;
        while (doKonca != pary.end() && (doKonca->klucz >> kPolowa) == (od->klucz >> kPolowa))
            ++doKonca;
        if (doKonca - od > 1 && !std::is_sorted(od, doKonca, mniejszy))
            std::stable_sort(od, doKonca, mniejszy);
        od = doKonca;
    }
    return pozycje(pary);
}
