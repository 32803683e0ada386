#pragma once

#include <QHash>
#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <vector>

// An ordered list that owns its elements, as the catalogue keeps its collection types,
// definitions, entries and values. Besides the list itself it counts its changes: every change
// gets a version number unique in the whole program, so that an owner can keep an index over the
// list (by code, by number, the visible rows) and know cheaply whether the index still holds. A
// second version changes only when elements join or leave: an index that does not depend on the
// order (by number) survives a sort.
namespace ListaWlasnaDetail {
quint64 NowaWersja();
}

template <class T>
class ListaWlasna {
    using Wektor = std::vector<std::unique_ptr<T>>;

public:
    // Iterates the elements as plain pointers: for (TOpisAtr* a : lista).
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;

        Iterator() = default;
        explicit Iterator(typename Wektor::const_iterator it) : m_it(it) {}
        T* operator*() const { return m_it->get(); }
        Iterator& operator++() { ++m_it; return *this; }
        Iterator operator++(int) { Iterator kopia = *this; ++m_it; return kopia; }
        Iterator& operator--() { --m_it; return *this; }
        Iterator& operator+=(difference_type n) { m_it += n; return *this; }
        Iterator operator+(difference_type n) const { return Iterator(m_it + n); }
        difference_type operator-(const Iterator& inny) const { return m_it - inny.m_it; }
        bool operator==(const Iterator& inny) const { return m_it == inny.m_it; }
        bool operator!=(const Iterator& inny) const { return m_it != inny.m_it; }

    private:
        typename Wektor::const_iterator m_it;
    };

    ListaWlasna() : m_wersja(ListaWlasnaDetail::NowaWersja()), m_wersjaSkladu(m_wersja) {}
    ListaWlasna(const ListaWlasna&) = delete;
    ListaWlasna& operator=(const ListaWlasna&) = delete;

    int Rozmiar() const { return static_cast<int>(m_elementy.size()); }
    bool Pusta() const { return m_elementy.empty(); }
    bool PoprawnyIndeks(int i) const { return i >= 0 && i < Rozmiar(); }

    // The element at a valid position.
    T* operator[](int i) const {
        Q_ASSERT(PoprawnyIndeks(i));
        return m_elementy[static_cast<size_t>(i)].get();
    }
    // The element at a position, nullptr outside the list.
    T* Element(int i) const { return PoprawnyIndeks(i) ? (*this)[i] : nullptr; }

    Iterator begin() const { return Iterator(m_elementy.cbegin()); }
    Iterator end() const { return Iterator(m_elementy.cend()); }

    // Position of the element, -1 when it is not in the list.
    int Indeks(const T* element) const {
        for (int i = 0; i < Rozmiar(); ++i)
            if (m_elementy[static_cast<size_t>(i)].get() == element)
                return i;
        return -1;
    }

    T* Dodaj(std::unique_ptr<T> element) {
        T* wynik = element.get();
        m_elementy.push_back(std::move(element));
        Zmieniona();
        return wynik;
    }

    // Inserts before the position; a position outside 0..Rozmiar() appends.
    T* Wstaw(int pozycja, std::unique_ptr<T> element) {
        T* wynik = element.get();
        if (pozycja < 0 || pozycja > Rozmiar())
            pozycja = Rozmiar();
        m_elementy.insert(m_elementy.begin() + pozycja, std::move(element));
        Zmieniona();
        return wynik;
    }

    // Takes the element out of the list and hands it to the caller.
    std::unique_ptr<T> Wyjmij(int pozycja) {
        Q_ASSERT(PoprawnyIndeks(pozycja));
        std::unique_ptr<T> wynik = std::move(m_elementy[static_cast<size_t>(pozycja)]);
        m_elementy.erase(m_elementy.begin() + pozycja);
        Zmieniona();
        return wynik;
    }

    // Removes and deletes the element at the position.
    void Usun(int pozycja) { Wyjmij(pozycja); }

    // Removes and deletes every element for which the predicate holds; one pass, order kept.
    template <class Warunek>
    int UsunGdy(Warunek warunek) {
        const auto poczatek = std::stable_partition(
            m_elementy.begin(), m_elementy.end(),
            [&](const std::unique_ptr<T>& e) { return !warunek(static_cast<const T*>(e.get())); });
        const int usuniete = static_cast<int>(m_elementy.end() - poczatek);
        m_elementy.erase(poczatek, m_elementy.end());
        if (usuniete > 0)
            Zmieniona();
        return usuniete;
    }

    // Removes and deletes the elements at the positions marked non-zero (one mark per element);
    // one pass over the list that reads no element, order kept. The elements go once the list
    // holds only the others.
    int UsunZnaczone(const std::vector<char>& znaczniki) {
        Q_ASSERT(znaczniki.size() == m_elementy.size());
        Wektor usuwane;
        size_t cel = 0;
        for (size_t i = 0; i < m_elementy.size(); ++i) {
            if (znaczniki[i])
                usuwane.push_back(std::move(m_elementy[i]));
            else
                m_elementy[cel++] = std::move(m_elementy[i]);
        }
        m_elementy.resize(cel);
        if (!usuwane.empty())
            Zmieniona();
        for (auto& e : usuwane)
            e.reset();
        return static_cast<int>(usuwane.size());
    }

    void Wyczysc() {
        // Destroyed from the front, as an owner expects its children to go in order.
        for (auto& e : m_elementy)
            e.reset();
        m_elementy.clear();
        Zmieniona();
    }

    void Rezerwuj(int liczba) { m_elementy.reserve(static_cast<size_t>(std::max(0, liczba))); }

    // Moves the element from one position to another, the others closing up.
    void Przesun(int z, int na) {
        Q_ASSERT(PoprawnyIndeks(z) && PoprawnyIndeks(na));
        if (z == na)
            return;
        auto element = std::move(m_elementy[static_cast<size_t>(z)]);
        m_elementy.erase(m_elementy.begin() + z);
        m_elementy.insert(m_elementy.begin() + na, std::move(element));
        Przestawiona();
    }

    // Stable sort by a "less than" of two elements.
    template <class Mniejszy>
    void Sortuj(Mniejszy mniejszy) {
        std::stable_sort(m_elementy.begin(), m_elementy.end(),
                         [&](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
                             return mniejszy(static_cast<const T*>(a.get()),
                                             static_cast<const T*>(b.get()));
                         });
        Przestawiona();
    }

    // Puts the elements in a new order: element i of the result is the one that stood at
    // kolejnosc[i]. The caller passes a permutation of 0..Rozmiar()-1.
    void UlozWedlug(const std::vector<int>& kolejnosc) {
        Q_ASSERT(kolejnosc.size() == m_elementy.size());
        Wektor nowe;
        nowe.reserve(m_elementy.size());
        for (int i : kolejnosc)
            nowe.push_back(std::move(m_elementy[static_cast<size_t>(i)]));
        m_elementy = std::move(nowe);
        Przestawiona();
    }

    // Changes whenever the list's content or order changes; never repeats in a run.
    quint64 Wersja() const { return m_wersja; }
    // Changes whenever an element joins or leaves the list; a new order alone keeps it. Never
    // repeats in a run either.
    quint64 WersjaSkladu() const { return m_wersjaSkladu; }

private:
    void Zmieniona() { m_wersja = m_wersjaSkladu = ListaWlasnaDetail::NowaWersja(); }
    void Przestawiona() { m_wersja = ListaWlasnaDetail::NowaWersja(); }

    Wektor m_elementy;
    quint64 m_wersja;
    quint64 m_wersjaSkladu;
};

// An index of a short list by a field of its elements (a type's code, a definition's number)
// that callers may change in place, as the type editor does: a hit is checked against the
// element, a miss is confirmed by walking the list, and an index found stale either way is
// rebuilt at the next lookup. Of equal keys the first in the list is found; when a change in
// place made two keys equal, the one the index knew may be found until the list changes.
template <class T, class Klucz, Klucz T::*Pole>
class IndeksPola {
public:
    // Position in the list of an element with the key, -1 when there is none.
    int Pozycja(const ListaWlasna<T>& lista, const Klucz& klucz) const {
        if (m_wersja != lista.Wersja()) {
            m_pozycje.clear();
            m_pozycje.reserve(lista.Rozmiar());
            // Backwards, so that of two equal keys the first one stays.
            for (int i = lista.Rozmiar() - 1; i >= 0; --i)
                m_pozycje.insert(lista[i]->*Pole, i);
            m_wersja = lista.Wersja();
        }
        const int i = m_pozycje.value(klucz, -1);
        if (i >= 0 && lista[i]->*Pole == klucz)
            return i;
        for (int j = 0; j < lista.Rozmiar(); ++j)
            if (lista[j]->*Pole == klucz) {
                m_wersja = 0;
                return j;
            }
        if (i >= 0)
            m_wersja = 0;
        return -1;
    }

private:
    mutable QHash<Klucz, int> m_pozycje;
    mutable quint64 m_wersja = 0; // no list has version 0
};
