#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// Gives each distinct key a number, 0, 1, 2, … in the order the keys first come. The program's
// one table of open addressing: the first sort of a catalogue tells its texts apart with it
// ("sortowanie_tekst", 100 000 entries) and a report numbers its paragraphs' patterns with it
// ("raport_10000_na_10x1000", 1.10 of the baseline with a node per key, 1.00 with this table).
// A slot holds a hash and a number only, so a look-up allocates nothing, and the keys lie in one
// vector in the numbers' order. The caller gives each key's hash (made once, often on other
// threads); `Rowne(zapisany, szukany)` compares two keys of equal hash.
template <class Klucz, class Rowne = std::equal_to<Klucz>> class NumeracjaKluczy {
public:
    struct Wynik {
        size_t numer;
        bool nowy; // the key came now for the first time
    };

    explicit NumeracjaKluczy(Rowne rowne = Rowne()) : m_rowne(std::move(rowne)) {}

    // Room for `kluczy` distinct keys without growing.
    void Zarezerwuj(size_t kluczy) {
        if (2 * kluczy >= m_miejsca.size())
            przebuduj(std::bit_ceil(std::max<size_t>(16, 2 * kluczy + 1)));
        m_klucze.reserve(kluczy);
    }

    // The key's number, found or given now: one pass over the slots either way. The table grows
    // before it is searched, so the slot where the search ends can take the key at once.
    Wynik Numer(size_t skrot, const Klucz& klucz) {
        if (2 * (m_klucze.size() + 1) > m_miejsca.size())
            przebuduj(std::max<size_t>(16, 2 * m_miejsca.size()));
        const size_t maska = m_miejsca.size() - 1;
        for (size_t i = poczatek(skrot) & maska;; i = (i + 1) & maska) {
            Miejsce& m = m_miejsca[i];
            if (m.numer == kPuste) {
                m = {skrot, m_klucze.size()};
                m_klucze.push_back(klucz);
                return {m.numer, true};
            }
            if (m.skrot == skrot && m_rowne(m_klucze[m.numer], klucz))
                return {m.numer, false};
        }
    }

    size_t Rozmiar() const { return m_klucze.size(); }

    // The keys by their numbers.
    const std::vector<Klucz>& Klucze() const { return m_klucze; }

    // Takes the keys away and leaves the table empty.
    std::vector<Klucz> ZabierzKlucze() {
        m_miejsca.clear();
        return std::exchange(m_klucze, {});
    }

private:
    static constexpr size_t kPuste = static_cast<size_t>(-1);

    struct Miejsce {
        size_t skrot = 0;
        size_t numer = kPuste;
    };

    // The hash is mixed before its low bits choose the first slot: callers' hashes may differ
    // in their high bits only.
    static size_t poczatek(size_t skrot) {
        const auto x = static_cast<uint64_t>(skrot) * 0x9E3779B97F4A7C15ULL;
        return static_cast<size_t>(x ^ (x >> 29));
    }

    void przebuduj(size_t pojemnosc) {
        std::vector<Miejsce> stare = std::exchange(m_miejsca, std::vector<Miejsce>(pojemnosc));
        const size_t maska = pojemnosc - 1;
        for (const Miejsce& s : stare) {
            if (s.numer == kPuste)
                continue;
            size_t i = poczatek(s.skrot) & maska;
            while (m_miejsca[i].numer != kPuste)
                i = (i + 1) & maska;
            m_miejsca[i] = s;
        }
    }

    Rowne m_rowne;
    std::vector<Miejsce> m_miejsca;
    std::vector<Klucz> m_klucze;
};
