#include "model/KolejnoscStabilna.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

namespace {

struct Para {
    std::uint64_t klucz;
    int pozycja;
};

constexpr int kBityCyfry = 11;
constexpr std::uint64_t kMaskaCyfry = (std::uint64_t{1} << kBityCyfry) - 1;

// Least significant digit first: each pass is stable, so the whole is. `klucz(e)` is the part of
// an element's key that decides, less the smallest (at most `bity` bits): keys spread over a
// million values take two passes. The counts of every digit are taken in one reading, and a
// digit all keys share costs no pass.
template <class T, class Klucz>
void ulozCyframi(std::vector<T>& elementy, int bity, const Klucz& klucz) {
    const int cyfry = (bity + kBityCyfry - 1) / kBityCyfry;
    if (cyfry == 0)
        return;
    std::vector<std::array<size_t, kMaskaCyfry + 1>> poczatki(static_cast<size_t>(cyfry));
    for (const T& e : elementy) {
        const std::uint64_t k = klucz(e);
        for (int c = 0; c < cyfry; ++c)
            ++poczatki[static_cast<size_t>(c)][(k >> (c * kBityCyfry)) & kMaskaCyfry];
    }
    std::vector<T> bufor(elementy.size());
    for (int c = 0; c < cyfry; ++c) {
        auto& licznik = poczatki[static_cast<size_t>(c)];
        if (std::find(licznik.begin(), licznik.end(), elementy.size()) != licznik.end())
            continue;
        size_t suma = 0;
        for (size_t& poczatek : licznik) {
            const size_t ile = poczatek;
            poczatek = suma;
            suma += ile;
        }
        const int przesuniecie = c * kBityCyfry;
        for (const T& e : elementy)
            bufor[licznik[(klucz(e) >> przesuniecie) & kMaskaCyfry]++] = e;
        elementy.swap(bufor);
    }
}

// The smallest and the greatest of `klucz(i)` for i in 0..liczba-1 (for none: max, 0).
template <class Klucz>
std::pair<std::uint64_t, std::uint64_t> zakres(size_t liczba, const Klucz& klucz) {
    std::uint64_t najmniejszy = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t najwiekszy = 0;
    for (size_t i = 0; i < liczba; ++i) {
        const std::uint64_t k = klucz(i);
        najmniejszy = std::min(najmniejszy, k);
        najwiekszy = std::max(najwiekszy, k);
    }
    return {najmniejszy, najwiekszy};
}

// Keys of few enough bits stand with their positions in one word each, the key (less the
// smallest) above the position: half the memory of pairs, so each pass moves half as much and
// the working arrays take half as many fresh pages.
class Slowa {
public:
    // Whether keys spanning `rozpietosc` and `liczba` positions fit one word.
    static bool Mieszcza(std::uint64_t rozpietosc, size_t liczba) {
        return std::bit_width(rozpietosc) + bityPozycji(liczba) <= 64;
    }
    explicit Slowa(size_t liczba) : m_bity(bityPozycji(liczba)), m_slowa(liczba) {}

    void Ustaw(size_t i, std::uint64_t klucz) {
        m_slowa[i] = (klucz << m_bity) | static_cast<std::uint64_t>(i);
    }
    std::uint64_t Klucz(size_t i) const { return m_slowa[i] >> m_bity; }
    int Pozycja(size_t i) const { return static_cast<int>(m_slowa[i] & maskaPozycji()); }
    size_t Rozmiar() const { return m_slowa.size(); }

    // In the order of the keys, equal keys in the order of their positions.
    void Uloz(std::uint64_t rozpietosc) {
        ulozCyframi(m_slowa, std::bit_width(rozpietosc),
                    [this](std::uint64_t s) { return s >> m_bity; });
    }
    // The words i..j-1 in the order of `mniejszy` of their positions, stably.
    template <class Mniejszy> void UlozOdcinek(size_t od, size_t doKonca, Mniejszy mniejszy) {
        const auto maska = maskaPozycji();
        const auto wedlugPozycji = [&](std::uint64_t a, std::uint64_t b) {
            return mniejszy(static_cast<int>(a & maska), static_cast<int>(b & maska));
        };
        const auto p = m_slowa.begin();
        const auto a = p + static_cast<std::ptrdiff_t>(od);
        const auto b = p + static_cast<std::ptrdiff_t>(doKonca);
        if (!std::is_sorted(a, b, wedlugPozycji))
            std::stable_sort(a, b, wedlugPozycji);
    }
    std::vector<int> Pozycje() const {
        std::vector<int> wynik(m_slowa.size());
        for (size_t i = 0; i < m_slowa.size(); ++i)
            wynik[i] = Pozycja(i);
        return wynik;
    }

private:
    static int bityPozycji(size_t liczba) {
        return std::max(1, static_cast<int>(std::bit_width(liczba)));
    }
    std::uint64_t maskaPozycji() const { return (std::uint64_t{1} << m_bity) - 1; }

    int m_bity;
    std::vector<std::uint64_t> m_slowa;
};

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
    // Flipping the sign bit orders signed keys as unsigned; flipping every bit reverses that.
    constexpr std::uint64_t kZnak = std::uint64_t{1} << 63;
    const auto bez = [&](size_t i) {
        const std::uint64_t u = static_cast<std::uint64_t>(klucze[i]) ^ kZnak;
        return malejaco ? ~u : u;
    };
    const auto [najmniejszy, najwiekszy] = zakres(klucze.size(), bez);
    const std::uint64_t rozpietosc = najwiekszy - najmniejszy;
    if (Slowa::Mieszcza(rozpietosc, klucze.size())) {
        Slowa slowa(klucze.size());
        for (size_t i = 0; i < klucze.size(); ++i)
            slowa.Ustaw(i, bez(i) - najmniejszy);
        slowa.Uloz(rozpietosc);
        return slowa.Pozycje();
    }
    std::vector<Para> pary(klucze.size());
    for (size_t i = 0; i < klucze.size(); ++i)
        pary[i] = {bez(i) - najmniejszy, static_cast<int>(i)};
    ulozCyframi(pary, std::bit_width(rozpietosc), [](const Para& p) { return p.klucz; });
    std::vector<int> wynik(pary.size());
    for (size_t i = 0; i < pary.size(); ++i)
        wynik[i] = pary[i].pozycja;
    return wynik;
}

std::vector<int> OdwroconaStabilnie(const std::vector<int>& rosnaco,
                                    const std::vector<qint64>& klucze) {
    return odwrocona(
        rosnaco.size(), [&](size_t i) { return klucze[static_cast<size_t>(rosnaco[i])]; },
        [&](size_t i) { return rosnaco[i]; });
}

std::vector<int> KolejnoscStabilna(std::span<const double> klucze) {
    constexpr std::uint64_t kZnak = std::uint64_t{1} << 63;
    // IEEE numbers of one sign order as their bits; negative ones the other way round.
    const auto bity = [&](size_t i) {
        const auto b = std::bit_cast<std::uint64_t>(klucze[i]);
        return (b & kZnak) ? ~b : b | kZnak;
    };
    // Numbers spread over the whole range (amounts beside the marks of an empty value) would
    // take six passes. Three put them in order of their upper halves; numbers that share one lie
    // within about a millionth of each other, few together, and each such run is then put in
    // order by the whole key.
    constexpr int kPolowa = 32;
    const auto gorna = [&](size_t i) {
        return bity(i) >> kPolowa;
    };
    const auto [najmniejsza, najwieksza] = zakres(klucze.size(), gorna);
    Slowa slowa(klucze.size());
    for (size_t i = 0; i < klucze.size(); ++i)
        slowa.Ustaw(i, gorna(i) - najmniejsza);
    slowa.Uloz(klucze.empty() ? 0 : najwieksza - najmniejsza);
    const auto mniejszy = [&](int a, int b) {
        return bity(static_cast<size_t>(a)) < bity(static_cast<size_t>(b));
    };
    for (size_t od = 0; od < slowa.Rozmiar();) {
        size_t doKonca = od + 1;
        while (doKonca < slowa.Rozmiar() && slowa.Klucz(doKonca) == slowa.Klucz(od))
            ++doKonca;
        if (doKonca - od > 1)
            slowa.UlozOdcinek(od, doKonca, mniejszy);
        od = doKonca;
    }
    return slowa.Pozycje();
}
