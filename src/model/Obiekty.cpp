#include "model/Obiekty.h"

#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <algorithm>

namespace {
const QString& kodZbioruBiezacego() {
    static const QString brak;
    return gBaza ? gBaza->KodZbioru : brak;
}
} // namespace

TObiektyPX::TObiektyPX() = default;

TObiektPX* TObiektyPX::Dodaj(std::unique_ptr<TObiektPX> obiekt) {
    obiekt->Wlasciciel = this;
    const quint64 wersjaPrzed = Lista.Wersja();
    TObiektPX* dodany = Lista.Dodaj(std::move(obiekt));
    dopiszDoIndeksow(dodany, wersjaPrzed);
    return dodany;
}

void TObiektyPX::Usun(TObiektPX* obiekt) {
    if (!obiekt)
        return;
    const int i = pozycja(obiekt);
    if (i >= 0)
        Lista.Usun(i);
    else
        delete obiekt;
}

void TObiektyPX::Wyczysc() {
    Lista.Wyczysc();
    Lista.Rezerwuj(10000);
}

// --- indexes -----------------------------------------------------------------------------

void TObiektyPX::odswiezWidoczne() const {
    const QString& kod = kodZbioruBiezacego();
    if (m_indeksWidocznych.aktualny(Lista.Wersja(), m_wersjaWidocznosci) &&
        m_indeksWidocznych.kodZbioru == kod)
        return;
    m_widoczne.clear();
    m_pozycjeWidocznych.clear();
    for (int i = 0; i < Lista.Rozmiar(); ++i) {
        TObiektPX* obiekt = Lista[i];
        if (obiekt->Widoczny(true)) {
            m_widoczne.push_back(obiekt);
            m_pozycjeWidocznych.push_back(i);
        }
    }
    m_indeksWidocznych = {Lista.Wersja(), m_wersjaWidocznosci, kod};
}

void TObiektyPX::odswiezNumery() const {
    if (m_indeksNumerow.aktualny(Lista.Wersja(), m_wersjaNumerow))
        return;
    m_poNumerze.clear();
    m_pozycje.clear();
    m_poNumerze.reserve(Lista.Rozmiar());
    m_pozycje.reserve(Lista.Rozmiar());
    // Backwards, so that of two entries with one number the first in the list stays.
    for (int i = Lista.Rozmiar() - 1; i >= 0; --i) {
        TObiektPX* obiekt = Lista[i];
        m_poNumerze.insert(obiekt->ID, obiekt);
        m_pozycje.insert(obiekt, i);
    }
    m_indeksNumerow = {Lista.Wersja(), m_wersjaNumerow, QString()};
}

void TObiektyPX::odswiezKodyI() const {
    if (m_indeksKodowI.aktualny(Lista.Wersja(), 0))
        return;
    m_kodyI.clear();
    for (const TObiektPX* obiekt : Lista)
        m_kodyI.insert(obiekt->KOD_I);
    m_indeksKodowI = {Lista.Wersja(), 0, QString()};
}

void TObiektyPX::dopiszDoIndeksow(TObiektPX* obiekt, quint64 wersjaPrzed) const {
    const quint64 wersjaPo = Lista.Wersja();
    const int pozycjaNowego = Lista.Rozmiar() - 1;
    if (m_indeksNumerow.aktualny(wersjaPrzed, m_wersjaNumerow)) {
        if (!m_poNumerze.contains(obiekt->ID))
            m_poNumerze.insert(obiekt->ID, obiekt);
        m_pozycje.insert(obiekt, pozycjaNowego);
        m_indeksNumerow.wersjaListy = wersjaPo;
    }
    if (m_indeksKodowI.aktualny(wersjaPrzed, 0)) {
        m_kodyI.insert(obiekt->KOD_I);
        m_indeksKodowI.wersjaListy = wersjaPo;
    }
    if (m_indeksWidocznych.aktualny(wersjaPrzed, m_wersjaWidocznosci) &&
        m_indeksWidocznych.kodZbioru == kodZbioruBiezacego()) {
        if (obiekt->Widoczny(true)) {
            m_widoczne.push_back(obiekt);
            m_pozycjeWidocznych.push_back(pozycjaNowego);
        }
        m_indeksWidocznych.wersjaListy = wersjaPo;
    }
}

int TObiektyPX::pozycja(const TObiektPX* obiekt) const {
    odswiezNumery();
    return m_pozycje.value(obiekt, -1);
}

// --- access --------------------------------------------------------------------------------

int TObiektyPX::Liczba(bool tylkoWidoczne) const {
    if (!tylkoWidoczne)
        return Lista.Rozmiar();
    odswiezWidoczne();
    return static_cast<int>(m_widoczne.size());
}

TObiektPX* TObiektyPX::Obiekt(int indeks, bool tylkoWidoczne) const {
    if (!tylkoWidoczne)
        return Lista.Element(indeks);
    odswiezWidoczne();
    if (indeks < 0 || indeks >= static_cast<int>(m_widoczne.size()))
        return nullptr;
    return m_widoczne[static_cast<size_t>(indeks)];
}

TObiektPX* TObiektyPX::ZnajdzObiekt(int numer) const {
    odswiezNumery();
    TObiektPX* obiekt = m_poNumerze.value(numer, nullptr);
    return obiekt && obiekt->ID == numer ? obiekt : nullptr;
}

bool TObiektyPX::IstniejeKodI(const QString& kod) const {
    odswiezKodyI();
    if (!m_kodyI.contains(kod))
        return false;
    // The key was there when the index was made; it may have changed in place since.
    if (std::any_of(Lista.begin(), Lista.end(), [&](const TObiektPX* o) { return o->KOD_I == kod; }))
        return true;
    m_indeksKodowI = {};
    return false;
}

int TObiektyPX::Nastepny(const TObiektPX* obiekt) const {
    const int p = pozycja(obiekt);
    odswiezWidoczne();
    if (p < 0 || m_widoczne.size() <= 1)
        return -1;
    const auto za = std::upper_bound(m_pozycjeWidocznych.cbegin(), m_pozycjeWidocznych.cend(), p);
    if (za == m_pozycjeWidocznych.cend())
        return -1;
    return m_widoczne[static_cast<size_t>(za - m_pozycjeWidocznych.cbegin())]->ID;
}

int TObiektyPX::Poprzedni(const TObiektPX* obiekt) const {
    const int p = pozycja(obiekt);
    odswiezWidoczne();
    if (p < 0 || m_widoczne.size() <= 1)
        return -1;
    const auto przed = std::lower_bound(m_pozycjeWidocznych.cbegin(), m_pozycjeWidocznych.cend(), p);
    if (przed == m_pozycjeWidocznych.cbegin())
        return -1;
    return m_widoczne[static_cast<size_t>(przed - m_pozycjeWidocznych.cbegin()) - 1]->ID;
}

int TObiektyPX::PoprzedniWidoczny(const TObiektPX* obiekt) const {
    if (!obiekt)
        return -1;
    const TObiektPX* pierwszy = ZnajdzObiekt(obiekt->ID);
    if (!pierwszy)
        return -1;
    const int p = pozycja(pierwszy);
    odswiezWidoczne();
    const auto przed = std::lower_bound(m_pozycjeWidocznych.cbegin(), m_pozycjeWidocznych.cend(), p);
    if (przed == m_pozycjeWidocznych.cbegin())
        return -1;
    return m_widoczne[static_cast<size_t>(przed - m_pozycjeWidocznych.cbegin()) - 1]->ID;
}
