#pragma once

#include <QString>
#include <algorithm>
#include <vector>

// What a run over many entries learns once per collection type (definitions, hints), found by
// the entry's type code. Entries of a type share its code's text, so a type is mostly told by
// where that text lies: a code held here keeps its text in place, so a text found there is that
// code. Codes equal but not shared are found by content.
template <typename Dane> class PamiecTypow {
public:
    // The data of the type, made by `nowe(kod)` the first time the code is met. Past
    // kMaksTypow codes (a list of codes of no type) the data is made anew each time instead of
    // kept, so that the memory stays bounded.
    template <typename Nowe> Dane& Znajdz(const QString& kod, Nowe&& nowe) {
        const auto tenSam = [&](const Wpis& w) {
            return w.kod.constData() == kod.constData() && w.kod.size() == kod.size();
        };
        if (m_ostatni < m_wpisy.size() && tenSam(m_wpisy[m_ostatni]))
            return m_wpisy[m_ostatni].dane;
        auto it = std::find_if(m_wpisy.begin(), m_wpisy.end(), tenSam);
        if (it == m_wpisy.end())
            it = std::find_if(m_wpisy.begin(), m_wpisy.end(),
                              [&](const Wpis& w) { return w.kod == kod; });
        if (it == m_wpisy.end()) {
            if (m_wpisy.size() >= kMaksTypow) {
                m_ostatni = m_wpisy.size();
                m_poza = nowe(kod);
                return m_poza;
            }
            m_wpisy.push_back({kod, nowe(kod)});
            it = m_wpisy.end() - 1;
        }
        m_ostatni = static_cast<size_t>(it - m_wpisy.begin());
        return it->dane;
    }

private:
    static constexpr size_t kMaksTypow = 256;
    struct Wpis {
        QString kod; // held, so that its text stays where it is while the run lasts
        Dane dane;
    };
    std::vector<Wpis> m_wpisy;
    size_t m_ostatni = 0; // the entry of the last code asked for
    Dane m_poza{};
};
