#include "model/Obiekty.h"

#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <QSet>
#include <algorithm>
#include <utility>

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
    const int i = pozycjaBezIndeksu(obiekt);
    if (i < 0) {
        delete obiekt;
        return;
    }
    const quint64 wersjaPrzed = Lista.Wersja();
    const std::unique_ptr<TObiektPX> wyjety = Lista.Wyjmij(i);
    wyjmijZIndeksow(wyjety.get(), i, wersjaPrzed);
}

int TObiektyPX::UsunNumery(const QList<int>& numery) {
    QHash<int, int> ile;
    ile.reserve(numery.size());
    for (int numer : numery)
        ++ile[numer];
    QSet<const TObiektPX*> usuwane;
    usuwane.reserve(numery.size());
    for (const TObiektPX* obiekt : Lista) {
        const auto it = ile.find(obiekt->ID);
        if (it != ile.end() && *it > 0) {
            --*it;
            usuwane.insert(obiekt);
        }
    }
    if (usuwane.isEmpty())
        return 0;
    // The number index loses just the numbers that go, as in Usun.
    bool numeryZostaja =
        m_indeksNumerow.aktualny(Lista.Wersja(), m_wersjaNumerow) && !m_powtorzoneNumery;
    for (auto it = usuwane.cbegin(); numeryZostaja && it != usuwane.cend(); ++it) {
        const auto wpis = m_poNumerze.find((*it)->ID);
        numeryZostaja = wpis != m_poNumerze.end() && *wpis == *it;
        if (numeryZostaja)
            m_poNumerze.erase(wpis);
    }
    const int usuniete = Lista.UsunGdy([&](const TObiektPX* o) { return usuwane.contains(o); });
    if (numeryZostaja)
        m_indeksNumerow.wersjaListy = Lista.Wersja();
    return usuniete;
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
    m_poNumerze.reserve(Lista.Rozmiar());
    m_powtorzoneNumery = false;
    // Backwards, so that of two entries with one number the first in the list stays.
    for (int i = Lista.Rozmiar() - 1; i >= 0; --i) {
        TObiektPX*& miejsce = m_poNumerze[Lista[i]->ID];
        m_powtorzoneNumery = m_powtorzoneNumery || miejsce;
        miejsce = Lista[i];
    }
    m_indeksNumerow = {Lista.Wersja(), m_wersjaNumerow, QString()};
}

void TObiektyPX::odswiezPozycje() const {
    if (m_indeksPozycji.aktualny(Lista.Wersja(), 0))
        return;
    m_pozycje.clear();
    m_pozycje.reserve(Lista.Rozmiar());
    for (int i = 0; i < Lista.Rozmiar(); ++i)
        m_pozycje.insert(Lista[i], i);
    m_indeksPozycji = {Lista.Wersja(), 0, QString()};
}

void TObiektyPX::odswiezKodyI() const {
    if (m_indeksKodowI.aktualny(Lista.Wersja(), 0))
        return;
    m_poKodzieI.clear();
    for (TObiektPX* obiekt : Lista) {
        TObiektPX*& posiadacz = m_poKodzieI[obiekt->KOD_I];
        if (!posiadacz)
            posiadacz = obiekt;
    }
    m_indeksKodowI = {Lista.Wersja(), 0, QString()};
}

void TObiektyPX::dopiszDoIndeksow(TObiektPX* obiekt, quint64 wersjaPrzed) const {
    const quint64 wersjaPo = Lista.Wersja();
    const int pozycjaNowego = Lista.Rozmiar() - 1;
    if (m_indeksNumerow.aktualny(wersjaPrzed, m_wersjaNumerow)) {
        TObiektPX*& miejsce = m_poNumerze[obiekt->ID];
        m_powtorzoneNumery = m_powtorzoneNumery || miejsce;
        if (!miejsce)
            miejsce = obiekt;
        m_indeksNumerow.wersjaListy = wersjaPo;
    }
    if (m_indeksPozycji.aktualny(wersjaPrzed, 0)) {
        m_pozycje.insert(obiekt, pozycjaNowego);
        m_indeksPozycji.wersjaListy = wersjaPo;
    }
    if (m_indeksKodowI.aktualny(wersjaPrzed, 0)) {
        TObiektPX*& posiadacz = m_poKodzieI[obiekt->KOD_I];
        if (!posiadacz)
            posiadacz = obiekt;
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

void TObiektyPX::wyjmijZIndeksow(const TObiektPX* obiekt, int pozycja, quint64 wersjaPrzed) const {
    const quint64 wersjaPo = Lista.Wersja();
    // The number index loses just the entry's number. It is left to be rebuilt when another
    // entry may hold that number too (it would have to be found), and when the entry is not
    // under its number (`ID` written in place): the index must keep no pointer to it.
    if (m_indeksNumerow.aktualny(wersjaPrzed, m_wersjaNumerow) && !m_powtorzoneNumery) {
        const auto it = m_poNumerze.find(obiekt->ID);
        if (it != m_poNumerze.end() && *it == obiekt) {
            m_poNumerze.erase(it);
            m_indeksNumerow.wersjaListy = wersjaPo;
        }
    }
    // Every position after the removed one moves: only the removal of the last entry keeps the
    // position index.
    if (m_indeksPozycji.aktualny(wersjaPrzed, 0) && pozycja == Lista.Rozmiar()) {
        m_pozycje.remove(obiekt);
        m_indeksPozycji.wersjaListy = wersjaPo;
    }
    // The key index is rebuilt: `KOD_I` may have changed in place, so there is no telling under
    // which key it kept the entry.
    if (m_indeksWidocznych.aktualny(wersjaPrzed, m_wersjaWidocznosci) &&
        m_indeksWidocznych.kodZbioru == kodZbioruBiezacego()) {
        const auto od =
            std::lower_bound(m_pozycjeWidocznych.begin(), m_pozycjeWidocznych.end(), pozycja);
        const auto k = od - m_pozycjeWidocznych.begin();
        if (od != m_pozycjeWidocznych.end() && *od == pozycja) {
            m_pozycjeWidocznych.erase(od);
            m_widoczne.erase(m_widoczne.begin() + k);
        }
        for (auto it = m_pozycjeWidocznych.begin() + k; it != m_pozycjeWidocznych.end(); ++it)
            --*it;
        m_indeksWidocznych.wersjaListy = wersjaPo;
    }
}

void TObiektyPX::ZmienionoNumer(const TObiektPX* obiekt, int stary) {
    if (!m_indeksNumerow.aktualny(Lista.Wersja(), m_wersjaNumerow))
        return; // rebuilt whenever it is next asked
    // The index holds every listed entry's number; an entry it does not hold under its old
    // number is not in the list, unless that number is held twice.
    if (m_poNumerze.value(stary) == obiekt || m_powtorzoneNumery)
        ZmienionoNumery();
}

int TObiektyPX::pozycja(const TObiektPX* obiekt) const {
    odswiezPozycje();
    return m_pozycje.value(obiekt, -1);
}

int TObiektyPX::pozycjaBezIndeksu(const TObiektPX* obiekt) const {
    if (m_indeksPozycji.aktualny(Lista.Wersja(), 0))
        return m_pozycje.value(obiekt, -1);
    return Lista.Indeks(obiekt);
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
    const TObiektPX* obiekt = m_poKodzieI.value(kod, nullptr);
    if (!obiekt || obiekt->KOD_I == kod)
        return obiekt != nullptr;
    // The entry held the key when the index was made and has another one now.
    m_indeksKodowI = {};
    odswiezKodyI();
    return m_poKodzieI.contains(kod);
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
    const auto przed =
        std::lower_bound(m_pozycjeWidocznych.cbegin(), m_pozycjeWidocznych.cend(), p);
    if (przed == m_pozycjeWidocznych.cbegin())
        return -1;
    return m_widoczne[static_cast<size_t>(przed - m_pozycjeWidocznych.cbegin()) - 1]->ID;
}

int TObiektyPX::PoprzedniWidocznyPierwszego(const QList<int>& numery) const {
    for (int numer : numery)
        if (const TObiektPX* obiekt = ZnajdzObiekt(numer))
            return PoprzedniWidoczny(obiekt);
    return -1;
}

int TObiektyPX::PoprzedniWidoczny(const TObiektPX* obiekt) const {
    if (!obiekt)
        return -1;
    const TObiektPX* pierwszy = ZnajdzObiekt(obiekt->ID);
    if (!pierwszy)
        return -1;
    const int p = pozycja(pierwszy);
    odswiezWidoczne();
    const auto przed =
        std::lower_bound(m_pozycjeWidocznych.cbegin(), m_pozycjeWidocznych.cend(), p);
    if (przed == m_pozycjeWidocznych.cbegin())
        return -1;
    return m_widoczne[static_cast<size_t>(przed - m_pozycjeWidocznych.cbegin()) - 1]->ID;
}
