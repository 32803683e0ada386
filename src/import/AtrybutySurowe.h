#pragma once

#include "model/Liczby.h"
#include "platform/DokumentXML.h"
#include "platform/Rownolegle.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

// Two texts of a document equal. The values compared while a large file is read mostly differ
// in their first byte, which is settled inline; the rest goes to the library's comparison, which
// reads long equal texts many bytes at a time.
inline bool RowneSurowe(const char* a, const char* b) {
    return *a == *b && (*a == '\0' || std::strcmp(a + 1, b + 1) == 0);
}

// The value of the element's attribute of that name, as the document holds it (UTF-8), or
// nullptr when the element has none.
inline const char* ZnajdzAtrybutSurowy(const AtrybutySuroweXML& atrybuty, const char* nazwa) {
    for (const AtrybutSurowyXML& a : atrybuty)
        if (std::strcmp(a.nazwa, nazwa) == 0)
            return a.wartosc;
    return nullptr;
}

// A whole number of the file as TekstNaLiczbeCalkowita reads its text (false, with the default,
// for anything else). Plain digits with an optional sign, as nearly every number of a file is
// written, are read straight from the bytes, without making a text first.
inline bool CalkowitaSurowa(const char* tekst, int& wynik, int domyslna) {
    const char* c = tekst + ((*tekst == '-' || *tekst == '+') ? 1 : 0);
    int liczba = 0;
    int cyfry = 0;
    for (; *c >= '0' && *c <= '9' && cyfry < 9; ++c, ++cyfry)
        liczba = liczba * 10 + (*c - '0');
    if (*c == '\0' && cyfry > 0) {
        wynik = *tekst == '-' ? -liczba : liczba;
        return true;
    }
    return TekstNaLiczbeCalkowita(QString::fromUtf8(tekst), wynik, domyslna);
}

// How many of the first `ile` values NazwyAtrybutow::Czytaj found the element gives.
inline int LiczbaPodanych(const std::vector<const char*>& wartosci, size_t ile) {
    return static_cast<int>(std::count_if(wartosci.begin(),
                                          wartosci.begin() + static_cast<std::ptrdiff_t>(ile),
                                          [](const char* w) { return w != nullptr; }));
}

// The attributes a reader takes from each of many elements, found in one pass over the element
// instead of a search of the element for each. The elements of one file hold their attributes
// in one order, so the name at each position is first compared with the name found at that
// position in the element before; only a name that differs is looked up.
class NazwyAtrybutow {
public:
    NazwyAtrybutow() = default;
    // A copy for another thread takes the names, not what was found at each position (which
    // points into the original's names).
    NazwyAtrybutow(const NazwyAtrybutow& inne)
        : m_poNazwie(inne.m_poNazwie), m_liczba(inne.m_liczba) {}
    NazwyAtrybutow& operator=(const NazwyAtrybutow&) = delete;

    // Takes one more name (whose text outlives this object); returns its place in the values
    // Czytaj gives. A name taken twice gets both places.
    int Dodaj(const char* nazwa) {
        const int miejsce = m_liczba++;
        m_poNazwie[std::string_view(nazwa)].push_back(miejsce);
        m_pozycje.clear();
        return miejsce;
    }
    int Liczba() const { return m_liczba; }

    // The element's value of each name taken, in the order they were taken: nullptr where the
    // element lacks it, the first of an attribute the element repeats. The elements must be of
    // one document, kept unchanged while this object is used on it.
    void Czytaj(const AtrybutySuroweXML& atrybuty, std::vector<const char*>& wartosci) {
        wartosci.assign(static_cast<size_t>(m_liczba), nullptr);
        if (m_pozycje.size() < static_cast<size_t>(atrybuty.size()))
            m_pozycje.resize(static_cast<size_t>(atrybuty.size()));
        for (qsizetype i = 0; i < atrybuty.size(); ++i) {
            const AtrybutSurowyXML& a = atrybuty[i];
            Pozycja& p = m_pozycje[static_cast<size_t>(i)];
            if (!p.nazwa || !RowneSurowe(p.nazwa, a.nazwa)) {
                const auto it = m_poNazwie.find(std::string_view(a.nazwa));
                p.nazwa = a.nazwa; // the previous element's own text: the document holds it
                p.miejsca = it == m_poNazwie.end() ? nullptr : &it->second;
            }
            if (p.miejsca)
                for (const int m : *p.miejsca)
                    if (!wartosci[static_cast<size_t>(m)])
                        wartosci[static_cast<size_t>(m)] = a.wartosc;
        }
    }

private:
    struct Pozycja {
        const char* nazwa = nullptr;
        const std::vector<int>* miejsca = nullptr; // nullptr: a name not taken
    };
    std::unordered_map<std::string_view, std::vector<int>> m_poNazwie;
    std::vector<Pozycja> m_pozycje;
    int m_liczba = 0;
};

// The texts a reader makes of many elements' values, one place for each attribute it reads: a
// value whose bytes are those of a value met at the same place before shares the text made then
// instead of making it again. The values of a catalogue repeat: from one record to the next (a
// currency, a date) and among a few at each place (a country, a metal, a publisher, a shelf);
// a shared text costs neither memory nor time. The place keeps the value of the element before,
// compared first, and the last of the values whose bytes fall into each of a few slots by their
// hash, as long as values are found there often enough to pay for the hashing. The elements must be
// of one document, kept unchanged while this object is used on it.
class TekstyPowtarzane {
public:
    // The text `zrob(surowa)` makes of the value at the place; `zrob` is one rule for a place.
    template <typename Zrob> const QString& Tekst(size_t miejsce, const char* surowa, Zrob zrob) {
        if (miejsce >= m_miejsca.size())
            m_miejsca.resize(miejsce + 1);
        Miejsce& m = m_miejsca[miejsce];
        const Ostatni& poprzedni = m.sloty[m.ostatni];
        if (poprzedni.Ten(surowa))
            return poprzedni.tekst;
        // A place whose values are each element's own keeps only the slot of the element
        // before: hashing every value would gain nothing.
        if (!m.bezSlotow) {
            m.ostatni = static_cast<unsigned char>(Skrot(surowa) % kSloty);
            const Ostatni& wSlocie = m.sloty[m.ostatni];
            const bool liczy = m.proby < kProby;
            m.proby += liczy ? 1 : 0;
            if (wSlocie.Ten(surowa)) {
                m.trafienia += liczy ? 1 : 0;
                return wSlocie.tekst;
            }
            // After a run of values the place settles whether the slots pay: a value met some
            // elements back must come up for at least one in four.
            if (liczy && m.proby == kProby && m.trafienia < kProby / 4)
                m.bezSlotow = true;
        }
        Ostatni& o = m.sloty[m.ostatni];
        o.tekst = zrob(surowa);
        o.surowa = surowa;
        return o.tekst;
    }
    // The value's text as the document holds it.
    const QString& Tekst(size_t miejsce, const char* surowa) {
        return Tekst(miejsce, surowa, [](const char* t) { return QString::fromUtf8(t); });
    }

private:
    static constexpr size_t kSloty = 16;
    static constexpr int kProby = 256;
    struct Ostatni {
        const char* surowa = nullptr; // the document's own bytes
        QString tekst;
        // The text made of these bytes.
        bool Ten(const char* bajty) const {
            return surowa && (surowa == bajty || RowneSurowe(surowa, bajty));
        }
    };
    struct Miejsce {
        std::array<Ostatni, kSloty> sloty;
        unsigned char ostatni = 0; // the slot of the element before's value
        bool bezSlotow = false;    // the slots did not pay: only the element before is compared
        int proby = 0;             // values looked up in the slots, up to kProby
        int trafienia = 0;         // of them found there
    };
    // FNV-1a over the bytes.
    static size_t Skrot(const char* t) {
        quint32 h = 2166136261u;
        for (; *t; ++t)
            h = (h ^ static_cast<unsigned char>(*t)) * 16777619u;
        return h;
    }
    std::vector<Miejsce> m_miejsca;
};

// The elements built on several threads and taken in their order on the calling thread
// (RownolegleWKolejnosci, runs of `odcinek`): `buduj(element, stan, wynik)` fills the element's
// result with `stan`, the copy of `wzor` its thread keeps from one element to the next, and
// touches nothing else; `przyjmij(element, wynik)` takes it and returns false to take no more.
// Returns the results, which stay where they were while the caller keeps them. Meant for work of
// many thousand elements, where the threads pay for themselves.
template <typename Wynik, typename Stan, typename Buduj, typename Przyjmij>
std::vector<Wynik> ElementyWKolejnosci(const std::vector<WezelXML>& elementy, qsizetype odcinek,
                                       const Stan& wzor, Buduj buduj, Przyjmij przyjmij) {
    std::vector<Wynik> wyniki(elementy.size());
    std::vector<Stan> stany(static_cast<size_t>(std::max(1, LiczbaWatkow())), wzor);
    RownolegleWKolejnosci(
        static_cast<qsizetype>(elementy.size()), odcinek,
        [&](qsizetype p, int watek) {
            buduj(elementy[static_cast<size_t>(p)], stany.at(static_cast<size_t>(watek)),
                  wyniki[static_cast<size_t>(p)]);
        },
        [&](qsizetype p) {
            return przyjmij(elementy[static_cast<size_t>(p)], wyniki[static_cast<size_t>(p)]);
        });
    return wyniki;
}

// The same for the child elements of `rodzic`.
template <typename Wynik, typename Stan, typename Buduj, typename Przyjmij>
std::vector<Wynik> ElementyWKolejnosci(WezelXML rodzic, qsizetype odcinek, const Stan& wzor,
                                       Buduj buduj, Przyjmij przyjmij) {
    std::vector<WezelXML> elementy;
    for (WezelXML w = rodzic.PierwszyElement(); w; w = w.NastepnyElement())
        elementy.push_back(w);
    return ElementyWKolejnosci<Wynik>(elementy, odcinek, wzor, std::move(buduj),
                                      std::move(przyjmij));
}
