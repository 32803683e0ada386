#pragma once

#include "model/ListaWlasna.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TObiektyPX;
class TOpisAtr;

// One value of an entry. Values are text whatever their attribute's type.
struct TDaneAtr {
    // The currency index when it lies in 0..5 and the text is not empty; else 0.
    void UstawWalute(int indeks) {
        IndeksWaluty = (indeks >= 0 && indeks <= 5 && !Tekst.isEmpty()) ? indeks : 0;
    }
    int Waluta() const { return IndeksWaluty; }
    bool CzyWaluta() const { return IndeksWaluty > 0; }

    int IndeksWaluty = 0; // 0 the home currency
    // Set before the value is added to an entry and not changed in place: the entry's values
    // keep a summary of their numbers.
    int NumerAtrybutu = -2;
    QString Tekst;
};

// The values of an entry, held side by side in one block rather than each on its own: finding
// one walks memory in order, and a load of millions of values makes no allocation per value.
// It reads like the lists of the catalogue (elements handed out as pointers); a pointer holds
// until the next value is added.
class WartosciObiektu {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TDaneAtr*;
        using difference_type = std::ptrdiff_t;
        using pointer = TDaneAtr**;
        using reference = TDaneAtr*;

        Iterator() = default;
        explicit Iterator(TDaneAtr* p) : m_p(p) {}
        TDaneAtr* operator*() const { return m_p; }
        Iterator& operator++() {
            ++m_p;
            return *this;
        }
        Iterator operator++(int) {
            Iterator kopia = *this;
            ++m_p;
            return kopia;
        }
        bool operator==(const Iterator& inny) const { return m_p == inny.m_p; }
        bool operator!=(const Iterator& inny) const { return m_p != inny.m_p; }

    private:
        TDaneAtr* m_p = nullptr;
    };

    int Rozmiar() const { return static_cast<int>(m_elementy.size()); }
    bool Pusta() const { return m_elementy.empty(); }
    TDaneAtr* operator[](int i) const { return &m_elementy[static_cast<size_t>(i)]; }
    Iterator begin() const { return Iterator(m_elementy.data()); }
    Iterator end() const { return Iterator(m_elementy.data() + m_elementy.size()); }

    TDaneAtr* Dodaj(TDaneAtr wartosc) {
        oznacz(wartosc.NumerAtrybutu);
        m_elementy.push_back(std::move(wartosc));
        return &m_elementy.back();
    }
    TDaneAtr* Dodaj(std::unique_ptr<TDaneAtr> wartosc) { return Dodaj(std::move(*wartosc)); }
    void Wyczysc() {
        m_elementy.clear();
        m_numery = {};
        m_powtorzenia = false;
    }
    // Removes the values the predicate picks, keeping the order of the rest. An entry already in
    // the list must then tell it (ZmienionoWartosci), as any other direct change of its values.
    template <typename Warunek> void UsunGdy(Warunek warunek) {
        std::erase_if(m_elementy, [&](const TDaneAtr& w) { return warunek(&w); });
        m_numery = {};
        m_powtorzenia = false;
        for (const TDaneAtr& w : m_elementy)
            oznacz(w.NumerAtrybutu);
    }
    void Rezerwuj(int liczba) { m_elementy.reserve(static_cast<size_t>(std::max(0, liczba))); }

    // Whether two values may have one number; false: every number is held once at most.
    bool MogaSiePowtarzac() const { return m_powtorzenia; }

    // The first value of the number, nullptr when there is none.
    TDaneAtr* Znajdz(int numer) const {
        if (!mozeMiec(numer)) // an entry lacks many of its type's values
            return nullptr;
        for (TDaneAtr& w : m_elementy)
            if (w.NumerAtrybutu == numer)
                return &w;
        return nullptr;
    }
    // The same for a run over many entries: `wskazowka` is where the number stood in the entry
    // before (entries of a type hold their values in one order), so that most entries are
    // answered without walking their values. It is updated for the next entry.
    TDaneAtr* Znajdz(int numer, int& wskazowka) const {
        const auto h = static_cast<size_t>(wskazowka);
        if (!m_powtorzenia && h < m_elementy.size() && m_elementy[h].NumerAtrybutu == numer)
            return &m_elementy[h];
        TDaneAtr* wynik = Znajdz(numer);
        if (wynik)
            wskazowka = static_cast<int>(wynik - m_elementy.data());
        return wynik;
    }

private:
    // One of 256 bits for each number held: a clear bit says a number is not held at all, and
    // a value found where a hint points is the first of its number unless two values may share
    // it. It costs adding a value nothing. The system's numbers lie below 1001, a type's own
    // run from 1001: each have half of the bits, so that neither falls on the other (taken
    // modulo 256, those past 1023 fell on the small ones and setting them searched the values).
    static unsigned bit(int numer) {
        const auto n = static_cast<unsigned>(numer);
        return numer < 1001 ? (n & 127u) : (128u | ((n - 1001u) & 127u));
    }
    static std::uint64_t maska(unsigned b) { return std::uint64_t{1} << (b % 64); }
    bool mozeMiec(int numer) const {
        const unsigned b = bit(numer);
        return (m_numery[b / 64] & maska(b)) != 0;
    }
    void oznacz(int numer) {
        m_powtorzenia = m_powtorzenia || mozeMiec(numer);
        const unsigned b = bit(numer);
        m_numery[b / 64] |= maska(b);
    }

    // Mutable as the pointers handed out by a const entry always were writable.
    mutable std::vector<TDaneAtr> m_elementy;
    std::array<std::uint64_t, 4> m_numery{};
    bool m_powtorzenia = false; // some two values may have one number
};

// The constant of a filter condition read once in every form a comparison may take (text,
// real, whole number, day), so that a run over many entries does not read it again for each.
struct StalaPorownania {
    explicit StalaPorownania(const QString& tekst);

    QString Tekst;
    double Rzeczywista = 0.0; // 0 when the text is no number
    int Calkowita = 0;        // 0 when the text is no whole number
    int Dzien = 0;            // DataCzesciowaNaDzien of the text
};

// One attached file: a photo or a document.
struct TPlikM {
    // Computes the content hash of the file when it is not known yet (or always, when forced);
    // a file that cannot be read keeps the hash it had.
    void UzupelnijSkrot(bool wymus);

    QString Sciezka; // "#" + name: a file of the media store; else an absolute path or web address
    QString Nazwa;   // display name
    QString Wydruk;  // "1": shown on the detail printouts
    QString Skrot;   // SHA-256 of the content, lower-case hexadecimal; "" until known
};

// One catalogue entry: its number, identifier, collection type, values and attached files.
class TObiektPX {
public:
    explicit TObiektPX(TObiektyPX* wlasciciel);
    // An entry whose identifier is known already, as one read from a file: making a new one
    // only to overwrite it would cost a load of many entries dearly.
    TObiektPX(TObiektyPX* wlasciciel, QString objectId);
    TObiektPX(const TObiektPX&) = delete;
    TObiektPX& operator=(const TObiektPX&) = delete;

    // Sets the number; with `takzeJakoID` also the value of attribute 2 "ID".
    void UstawNumer(int numer, bool takzeJakoID);
    // With `zastap` an existing value of the number takes the text; otherwise a value is
    // appended (so a second value of one number can arise).
    void UstawWartosc(int numer, const QString& tekst, bool zastap, int waluta = 0);
    TDaneAtr* ZnajdzWartosc(int numer) const;
    int LiczbaWartosci() const { return Wartosci.Rozmiar(); }
    TDaneAtr* Wartosc(int indeks) const { return Wartosci[indeks]; }
    void UsunWartosci();

    // Visible in the list; with `sprawdzTyp`, also of the collection type shown now.
    bool Widoczny(bool sprawdzTyp) const;
    void UstawWidoczny(bool widoczny);
    bool NalezyDoZbioru(const QString& kodZbioru) const;

    // A copy for a new entry: the next number, a new identifier, the same values and files.
    // Not added to any list. nullptr when the entry list has no number left to give.
    std::unique_ptr<TObiektPX> Klonuj(bool nowyID) const;
    // A copy for another entry made of the same record, for a reader that makes several: the
    // same values in the same order, files, type, key and amounts, a new identifier. It has no
    // number yet (-1), no full-text index (built once the entry is complete) and no owner. The
    // values are shared copies of the texts in one block, not made anew; the block has room for
    // `zapas` more values, which the reader is about to add.
    std::unique_ptr<TObiektPX> Kopia(int zapas = 0) const;

    // The stored text of an attribute (for 6, 7 and 8 their display text).
    QString WartoscSurowa(int numer) const;
    // The text the user sees for an attribute. `opis` may be given when the caller has the
    // definition at hand; `przekazywany` is only handed on to nested calls; `glebokosc` is the
    // nesting of composites, 0 for a caller.
    QString WartoscWyswietlana(int numer, const TOpisAtr* opis = nullptr, int przekazywany = 0,
                               int glebokosc = 0) const;

    // The full-text index: every non-empty stored value but the two dates, each between two
    // separators.
    void BudujIndeks();
    // The same for a reader whose entry gets its number later, on another thread, with the
    // number's value standing first and empty: BudujIndeksBezNumeru builds the index with room
    // for the number while the values are at hand, UzupelnijIndeksONumer, once the value has its
    // text, writes it in and leaves the index BudujIndeks would build. Any other entry gets
    // its index built whole.
    void BudujIndeksBezNumeru();
    void UzupelnijIndeksONumer();

    // Sorting and filters: -1, 0 or 1 as this entry comes before, with or after the other on
    // the attribute; and the entry's value against a constant text.
    int Porownaj(const TObiektPX& inny, int numer, bool malejaco) const;
    int PorownajZWartoscia(int numer, const QString& stala) const;
    // The same with the definition of the attribute for the entry's type (nullptr: none) and
    // the constant read already, for callers that compare many entries with one constant.
    int PorownajZWartoscia(int numer, const TOpisAtr* opis, const StalaPorownania& stala) const;

    // Attached files. Kind 1 the name, kind 2 the resolved path; "" outside the list.
    QString DaneZdjecia(int pozycja, int rodzaj) const;
    QString DaneDokumentu(int pozycja, int rodzaj) const;
    QString SciezkaZdjecia(int pozycja, bool rozwin) const;
    // Downloads the address into the media store and attaches it as a photo or a document.
    bool DodajPlikZSieci(bool zdjecie, const QString& adres, const QString& nazwa,
                         const QString& rozszerzenie);

    // Money.
    int Ilosc() const;
    double CenaZakupu() const;
    double CenaWyceny() const;
    double CenaSprzedazy() const;
    void PrzeliczKwoty();

    // What a run over the list reads of every entry lies together at the start.
    WartosciObiektu Wartosci;
    QString KOD; // code of the collection type
    bool Widocznosc = true;
    // A person of a genealogy file linked to the entry; carried by the editor, never stored.
    QString OsobaOpis;
    QString OsobaKlucz;
    QString OsobaID;
    QString KOD_I; // key of the reference-list record the entry was made from
    QString IndeksPelnotekstowy;
    std::vector<TPlikM> Zdjecia;
    std::vector<TPlikM> Dokumenty;
    int ID = -1;
    QString ObjectID;
    TObiektyPX* Wlasciciel;
    int IloscSztuk = 0;
    double KwotaZakupu = 0.0;
    double KwotaSprzedazy = 0.0;
    double Zysk = 0.0;
    double WartoscBiezaca = 0.0;
    double KwotaWyceny = 0.0;
    // The household export record the entry came from; only its import compares it. Neither
    // stored nor copied.
    int IdZrodla = 0;

private:
    double cena(int numer) const;
    void budujIndeks(qsizetype zapas);

    int m_miejsceNaNumer = 0; // the room BudujIndeksBezNumeru left before the index
};

// Amount times the exchange rate of its currency; the default when the text is no number.
double KwotaWgKursu(const QString& kwota, int waluta = 0, double domyslna = 0.0);
