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
// the keys differ are passed over: keys spread over a million values take two passes.
std::vector<int> kolejnosc(std::vector<Para> pary) {
    if (pary.empty())
        return {};
    std::uint64_t najmniejszy = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t najwiekszy = 0;
    for (const Para& p : pary) {
        najmniejszy = std::min(najmniejszy, p.klucz);
        najwiekszy = std::max(najwiekszy, p.klucz);
    }
    for (Para& p : pary)
        p.klucz -= najmniejszy;
    const std::uint64_t rozpietosc = najwiekszy - najmniejszy;

    std::vector<Para> bufor(pary.size());
    for (int przesuniecie = 0; przesuniecie < 64 && (rozpietosc >> przesuniecie) != 0;
         przesuniecie += kBityCyfry) {
        std::array<size_t, kMaskaCyfry + 1> poczatki{};
        for (const Para& p : pary)
            ++poczatki[(p.klucz >> przesuniecie) & kMaskaCyfry];
        size_t suma = 0;
        for (size_t& poczatek : poczatki) {
            const size_t ile = poczatek;
            poczatek = suma;
            suma += ile;
        }
        for (const Para& p : pary)
            bufor[poczatki[(p.klucz >> przesuniecie) & kMaskaCyfry]++] = p;
        pary.swap(bufor);
    }
    std::vector<int> wynik(pary.size());
    for (size_t i = 0; i < pary.size(); ++i)
        wynik[i] = pary[i].pozycja;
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
    std::vector<int> wynik(klucze.size());
    std::iota(wynik.begin(), wynik.end(), 0);
    if (rosnace != malejaco)
        return wynik;
    return OdwroconaStabilnie(wynik, klucze);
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
    return kolejnosc(std::move(pary));
}

std::vector<int> OdwroconaStabilnie(const std::vector<int>& rosnaco,
                                    const std::vector<qint64>& klucze) {
    const auto klucz = [&](size_t i) {
        return klucze[static_cast<size_t>(rosnaco[i])];
    };
    std::vector<int> wynik(rosnaco.size());
    size_t doKonca = rosnaco.size();
    size_t cel = 0;
    while (doKonca > 0) {
        size_t od = doKonca - 1;
        while (od > 0 && klucz(od - 1) == klucz(doKonca - 1))
            --od;
        for (size_t i = od; i < doKonca; ++i)
            wynik[cel++] = rosnaco[i];
        doKonca = od;
    }
    return wynik;
}

std::vector<int> KolejnoscStabilna(const std::vector<double>& klucze) {
    std::vector<Para> pary(klucze.size());
    constexpr std::uint64_t kZnak = std::uint64_t{1} << 63;
    for (size_t i = 0; i < klucze.size(); ++i) {
        // IEEE numbers of one sign order as their bits; negative ones the other way round.
        const auto bity = std::bit_cast<std::uint64_t>(klucze[i]);
        pary[i] = {(bity & kZnak) ? ~bity : bity | kZnak, static_cast<int>(i)};
    }
    return kolejnosc(std::move(pary));
}
