#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// Two texts equal, compared inline: the texts compared while a large file is read (tags,
// cross-references) are short and mostly differ in length or in the first character, which
// settles it without a call into a library.
inline bool RowneTeksty(QStringView a, QStringView b) {
    const qsizetype n = a.size();
    if (n != b.size())
        return false;
    if (n == 0)
        return true;
    const char16_t* x = a.utf16();
    const char16_t* y = b.utf16();
    // Tags are mostly four letters: a comparison of known size is a few instructions.
    switch (n) {
    case 1:
        return x[0] == y[0];
    case 2:
        return std::memcmp(x, y, 4) == 0;
    case 3:
        return std::memcmp(x, y, 6) == 0;
    case 4:
        return std::memcmp(x, y, 8) == 0;
    default:
        return x[0] == y[0] && std::memcmp(x + 1, y + 1, static_cast<size_t>(n - 1) * 2) == 0;
    }
}

// The same, for tags compared with many others in turn: those mostly have the same length and
// another first letter, which is settled here without a call.
inline bool TenSamZnacznik(QStringView a, QStringView b) {
    return a.size() == b.size() && (a.isEmpty() || a.front() == b.front()) && RowneTeksty(a, b);
}

// A look-up from keys (whole numbers or texts) to positions in a list, keeping the first value
// given for a key, as the database's indexes want. Entries lie in one array and the hash of each
// is kept beside it, so that a look-up compares hashes first and two texts only when their
// hashes agree, inline; a load of fifty thousand persons then costs no block per entry, and
// freeing it costs two.
namespace indeks_pierwszych {
// Identifiers are mostly consecutive: kept as they are, they fill consecutive buckets, and a
// load that adds or seeks them in order walks the table instead of jumping about it. The prime
// number of buckets spreads keys that are multiples of a power of two.
inline size_t Skrot(int klucz) {
    return static_cast<quint32>(klucz);
}
inline size_t Skrot(const QString& klucz) {
    return std::hash<std::u16string_view>{}(std::u16string_view(
        reinterpret_cast<const char16_t*>(klucz.constData()), static_cast<size_t>(klucz.size())));
}
// FNV-1a over the bytes of a name.
constexpr quint32 kPoczatekSkrotu = 2166136261u;
inline quint32 KrokSkrotu(quint32 h, char c) {
    return (h ^ static_cast<unsigned char>(c)) * 16777619u;
}
inline size_t Skrot(std::string_view klucz) {
    quint32 h = kPoczatekSkrotu;
    for (const char c : klucz)
        h = KrokSkrotu(h, c);
    return h;
}
// The bytes of a name closed by a zero, and their Skrot, in one pass over them.
inline std::pair<std::string_view, size_t> ZmierzISkrot(const char* klucz) {
    quint32 h = kPoczatekSkrotu;
    size_t n = 0;
    for (; klucz[n]; ++n)
        h = KrokSkrotu(h, klucz[n]);
    return {std::string_view(klucz, n), h};
}
inline bool Rowne(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           (a.empty() || (a[0] == b[0] && std::memcmp(a.data(), b.data(), a.size()) == 0));
}
inline bool Rowne(int a, int b) {
    return a == b;
}
inline bool Rowne(const QString& a, const QString& b) {
    return a.constData() == b.constData() ? a.size() == b.size() : RowneTeksty(a, b);
}
} // namespace indeks_pierwszych

template <typename Klucz, typename Wartosc> class IndeksPierwszych {
public:
    // The value of the key, null when it has none.
    const Wartosc* Znajdz(const Klucz& klucz) const {
        if (kubelki_.empty())
            return nullptr;
        const int i = kubelki_[Kubelek(klucz, indeks_pierwszych::Skrot(klucz))];
        return i < 0 ? nullptr : &wpisy_[static_cast<size_t>(i)].wartosc;
    }
    Wartosc Albo(const Klucz& klucz, Wartosc domyslna) const {
        const Wartosc* w = Znajdz(klucz);
        return w ? *w : domyslna;
    }
    bool Zawiera(const Klucz& klucz) const { return Znajdz(klucz) != nullptr; }
    // Adds the key with the value unless it has one already; true when added.
    bool Dodaj(const Klucz& klucz, Wartosc wartosc) {
        const size_t skrot = indeks_pierwszych::Skrot(klucz);
        if (!kubelki_.empty() && kubelki_[Kubelek(klucz, skrot)] >= 0)
            return false;
        wpisy_.push_back({skrot, klucz, std::move(wartosc)});
        if (wpisy_.size() * 2 > kubelki_.size())
            Przelicz(wpisy_.size() * 4);
        else
            kubelki_[Kubelek(klucz, skrot)] = static_cast<int>(wpisy_.size()) - 1;
        return true;
    }
    // The key's value: the one it has, or the given one, which it gets when new.
    Wartosc Dodane(const Klucz& klucz, Wartosc wartosc) {
        if (const Wartosc* w = Znajdz(klucz))
            return *w;
        Dodaj(klucz, wartosc);
        return wartosc;
    }
    qsizetype Rozmiar() const { return static_cast<qsizetype>(wpisy_.size()); }
    void Zarezerwuj(qsizetype n) {
        const auto ile = static_cast<size_t>(qMax<qsizetype>(n, 0));
        wpisy_.reserve(ile);
        if (ile * 2 > kubelki_.size())
            Przelicz(ile * 4);
    }
    void Wyczysc() {
        wpisy_.clear();
        kubelki_.clear();
    }

private:
    struct Wpis {
        size_t skrot;
        Klucz klucz;
        Wartosc wartosc;
    };

    // The bucket holding the key, or the empty one where it would go.
    size_t Kubelek(const Klucz& klucz, size_t skrot) const {
        // Keys that meet go on by a step of their own, so that a key falling into a run of
        // consecutive identifiers does not walk the run.
        const size_t rozmiar = kubelki_.size();
        size_t krok = 0;
        for (size_t k = skrot % rozmiar;;) {
            const int i = kubelki_[k];
            if (i < 0)
                return k;
            const Wpis& w = wpisy_[static_cast<size_t>(i)];
            if (w.skrot == skrot && indeks_pierwszych::Rowne(w.klucz, klucz))
                return k;
            if (krok == 0)
                krok = 1 + ((skrot * 0x9E3779B97F4A7C15ull) >> 32) % (rozmiar - 1);
            k = k + krok >= rozmiar ? k + krok - rozmiar : k + krok;
        }
    }
    static size_t LiczbaPierwsza(size_t n) {
        for (n |= 1;; n += 2) {
            bool pierwsza = true;
            for (size_t d = 3; d * d <= n && pierwsza; d += 2)
                pierwsza = n % d != 0;
            if (pierwsza)
                return n;
        }
    }
    void Przelicz(size_t n) {
        kubelki_.assign(LiczbaPierwsza(std::max<size_t>(17, n)), -1);
        for (size_t i = 0; i < wpisy_.size(); ++i)
            kubelki_[Kubelek(wpisy_[i].klucz, wpisy_[i].skrot)] = static_cast<int>(i);
    }

    std::vector<Wpis> wpisy_;
    std::vector<int> kubelki_;
};
