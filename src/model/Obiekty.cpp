#include "model/Obiekty.h"

#include "model/Baza.h"
#include "model/PamiecKluczy.h"
#include "model/Zmienneglobalne.h"
#include "platform/Rownolegle.h"

#include <QSet>
#include <algorithm>
#include <numeric>
#include <utility>

namespace {
const QString& kodZbioruBiezacego() {
    static const QString brak;
    return gBaza ? gBaza->KodZbioru : brak;
}
} // namespace

TObiektyPX::TObiektyPX() : m_kluczeSortowania(std::make_unique<PamiecKluczy>()) {}

TObiektyPX::~TObiektyPX() = default;

void TObiektyPX::ZmienionoWartosci(int numer) {
    m_kluczeSortowania->ZmienionoWartosci(numer);
}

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
    const int i = Lista.Indeks(obiekt);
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
    bool numeryZostaja = numeryAktualne() && !m_powtorzoneNumery;
    for (auto it = usuwane.cbegin(); numeryZostaja && it != usuwane.cend(); ++it)
        numeryZostaja = wyjmijNumer(*it);
    const int usuniete = Lista.UsunGdy([&](const TObiektPX* o) { return usuwane.contains(o); });
    if (numeryZostaja)
        numeryDlaWersji();
    return usuniete;
}

int TObiektyPX::UsunZbior(const QString& kod) {
    // One read of each entry: the pass that finds the type's entries marks them and takes them
    // out of the number index; the list then drops the marked positions without reading any
    // entry again. Each entry is asked for ahead of its turn, so that its memory is on the way
    // while the ones before are looked at: an entry list is one block per entry, all over the heap.
    constexpr int kNaprzod = 16;
    const int liczba = Lista.Rozmiar();
    std::vector<char> znaczniki(static_cast<size_t>(liczba), 0);
    bool numeryZostaja = numeryAktualne() && !m_powtorzoneNumery;
    bool jest = false;
    for (int i = 0; i < liczba; ++i) {
        if (i + kNaprzod < liczba)
            __builtin_prefetch(&Lista[i + kNaprzod]->KOD);
        const TObiektPX* obiekt = Lista[i];
        if (obiekt->KOD != kod)
            continue;
        znaczniki[static_cast<size_t>(i)] = 1;
        jest = true;
        if (numeryZostaja)
            numeryZostaja = wyjmijNumer(obiekt);
    }
    if (!jest)
        return 0;
    const int usuniete = Lista.UsunZnaczone(znaczniki);
    if (numeryZostaja)
        numeryDlaWersji();
    return usuniete;
}

void TObiektyPX::Wyczysc() {
    Lista.Wyczysc();
    Lista.Rezerwuj(10000);
}

void TObiektyPX::BudujIndeksyOd(int pozycja) {
    const int od = std::max(0, pozycja);
    // Each index is the entry's own: the threads share nothing but the read-only separator.
    RownolegleOdcinki(std::max(0, Lista.Rozmiar() - od), 4096, [&](qsizetype a, qsizetype b) {
        for (qsizetype i = a; i < b; ++i)
            Lista[od + static_cast<int>(i)]->BudujIndeks();
    });
}

// --- indexes -----------------------------------------------------------------------------

bool TObiektyPX::widoczneAktualne(quint64 wersjaListy) const {
    return m_wersjaWidocznych == wersjaListy && m_kodWidocznych == kodZbioruBiezacego();
}

void TObiektyPX::odswiezWidoczne() const {
    if (widoczneAktualne(Lista.Wersja()))
        return;
    // After a new order alone, with the type shown and every visibility as they were, a list
    // that showed every entry still does: the rows are the list, with no entry to read.
    if (m_wersjaWidocznych != 0 && m_skladWidocznych == Lista.WersjaSkladu() &&
        m_kodWidocznych == kodZbioruBiezacego() &&
        m_widoczne.size() == static_cast<size_t>(Lista.Rozmiar())) {
        m_widoczne.assign(Lista.begin(), Lista.end());
        std::iota(m_pozycjeWidocznych.begin(), m_pozycjeWidocznych.end(), 0);
        widoczneDlaWersji();
        return;
    }
    m_widoczne.clear();
    m_pozycjeWidocznych.clear();
    for (int i = 0; i < Lista.Rozmiar(); ++i) {
        TObiektPX* obiekt = Lista[i];
        if (obiekt->Widoczny(true)) {
            m_widoczne.push_back(obiekt);
            m_pozycjeWidocznych.push_back(i);
        }
    }
    m_kodWidocznych = kodZbioruBiezacego();
    widoczneDlaWersji();
}

void TObiektyPX::widoczneDlaWersji() const {
    m_wersjaWidocznych = Lista.Wersja();
    m_skladWidocznych = Lista.WersjaSkladu();
}

bool TObiektyPX::numeryAktualne() const {
    if (m_wersjaNumerow == Lista.Wersja())
        return true;
    // A new order alone leaves every number with its entry; not so when a number is held twice,
    // as the first in the list is the one found.
    if (m_wersjaNumerow == 0 || m_powtorzoneNumery || m_skladNumerow != Lista.WersjaSkladu())
        return false;
    m_wersjaNumerow = Lista.Wersja();
    return true;
}

void TObiektyPX::numeryDlaWersji() const {
    m_wersjaNumerow = Lista.Wersja();
    m_skladNumerow = Lista.WersjaSkladu();
}

void TObiektyPX::odswiezNumery() const {
    if (numeryAktualne())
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
    numeryDlaWersji();
}

void TObiektyPX::odswiezKodyI() const {
    if (m_wersjaKodowI == Lista.Wersja())
        return;
    m_poKodzieI.clear();
    for (TObiektPX* obiekt : Lista) {
        TObiektPX*& posiadacz = m_poKodzieI[obiekt->KOD_I];
        if (!posiadacz)
            posiadacz = obiekt;
    }
    m_wersjaKodowI = Lista.Wersja();
}

void TObiektyPX::dopiszDoIndeksow(TObiektPX* obiekt, quint64 wersjaPrzed) const {
    const quint64 wersjaPo = Lista.Wersja();
    const int pozycjaNowego = Lista.Rozmiar() - 1;
    if (m_wersjaNumerow == wersjaPrzed) {
        TObiektPX*& miejsce = m_poNumerze[obiekt->ID];
        m_powtorzoneNumery = m_powtorzoneNumery || miejsce;
        if (!miejsce)
            miejsce = obiekt;
        numeryDlaWersji();
    }
    if (m_wersjaKodowI == wersjaPrzed) {
        TObiektPX*& posiadacz = m_poKodzieI[obiekt->KOD_I];
        if (!posiadacz)
            posiadacz = obiekt;
        m_wersjaKodowI = wersjaPo;
    }
    if (widoczneAktualne(wersjaPrzed)) {
        if (obiekt->Widoczny(true)) {
            m_widoczne.push_back(obiekt);
            m_pozycjeWidocznych.push_back(pozycjaNowego);
        }
        widoczneDlaWersji();
    }
}

void TObiektyPX::wyjmijZIndeksow(const TObiektPX* obiekt, int pozycja, quint64 wersjaPrzed) const {
    // The number index loses just the entry's number. It is left to be rebuilt when another
    // entry may hold that number too (it would have to be found).
    if (m_wersjaNumerow == wersjaPrzed && !m_powtorzoneNumery && wyjmijNumer(obiekt))
        numeryDlaWersji();
    // The key index is rebuilt: `KOD_I` may have changed in place, so there is no telling under
    // which key it kept the entry.
    if (widoczneAktualne(wersjaPrzed)) {
        const auto od =
            std::lower_bound(m_pozycjeWidocznych.begin(), m_pozycjeWidocznych.end(), pozycja);
        const auto k = od - m_pozycjeWidocznych.begin();
        if (od != m_pozycjeWidocznych.end() && *od == pozycja) {
            m_pozycjeWidocznych.erase(od);
            m_widoczne.erase(m_widoczne.begin() + k);
        }
        for (auto it = m_pozycjeWidocznych.begin() + k; it != m_pozycjeWidocznych.end(); ++it)
            --*it;
        widoczneDlaWersji();
    }
}

void TObiektyPX::ZmienionoNumer(const TObiektPX* obiekt, int stary) {
    m_kluczeSortowania->Wyczysc();
    if (!numeryAktualne())
        return; // rebuilt whenever it is next asked
    // The index holds every listed entry's number; an entry it does not hold under its old
    // number is not in the list, unless that number is held twice.
    if (m_poNumerze.value(stary) == obiekt || m_powtorzoneNumery)
        ZmienionoNumery();
}

bool TObiektyPX::wyjmijNumer(const TObiektPX* obiekt) const {
    const auto it = m_poNumerze.find(obiekt->ID);
    if (it == m_poNumerze.end() || *it != obiekt)
        return false;
    m_poNumerze.erase(it);
    return true;
}

int TObiektyPX::widocznyPrzed(int pozycja) const {
    odswiezWidoczne();
    const auto przed =
        std::lower_bound(m_pozycjeWidocznych.cbegin(), m_pozycjeWidocznych.cend(), pozycja);
    if (przed == m_pozycjeWidocznych.cbegin())
        return -1;
    return m_widoczne[static_cast<size_t>(przed - m_pozycjeWidocznych.cbegin()) - 1]->ID;
}

int TObiektyPX::widocznyZa(int pozycja) const {
    odswiezWidoczne();
    const auto za =
        std::upper_bound(m_pozycjeWidocznych.cbegin(), m_pozycjeWidocznych.cend(), pozycja);
    if (za == m_pozycjeWidocznych.cend())
        return -1;
    return m_widoczne[static_cast<size_t>(za - m_pozycjeWidocznych.cbegin())]->ID;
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

int TObiektyPX::WierszWidocznego(int numer) const {
    odswiezWidoczne();
    odswiezNumery();
    const auto wiersz = [this](auto trafiony) {
        const auto it = std::find_if(m_widoczne.cbegin(), m_widoczne.cend(), trafiony);
        return it == m_widoczne.cend() ? -1 : static_cast<int>(it - m_widoczne.cbegin());
    };
    // Comparing addresses spares reading every entry; a number held twice may be held by a
    // visible entry after a hidden one, which only the numbers tell.
    if (m_powtorzoneNumery)
        return wiersz([numer](const TObiektPX* o) { return o->ID == numer; });
    const TObiektPX* szukany = ZnajdzObiekt(numer);
    return szukany ? wiersz([szukany](const TObiektPX* o) { return o == szukany; }) : -1;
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
    m_wersjaKodowI = 0;
    odswiezKodyI();
    return m_poKodzieI.contains(kod);
}

// The editor asks for its neighbours once per entry it opens: finding the entry's position by a
// walk costs less than keeping an index of every position, which any change of the list voids.
int TObiektyPX::Nastepny(const TObiektPX* obiekt) const {
    const int p = Lista.Indeks(obiekt);
    return p < 0 || Liczba(true) <= 1 ? -1 : widocznyZa(p);
}

int TObiektyPX::Poprzedni(const TObiektPX* obiekt) const {
    const int p = Lista.Indeks(obiekt);
    return p < 0 || Liczba(true) <= 1 ? -1 : widocznyPrzed(p);
}

int TObiektyPX::PoprzedniWidocznyPierwszego(const QList<int>& numery) const {
    for (int numer : numery)
        if (const TObiektPX* obiekt = ZnajdzObiekt(numer))
            return PoprzedniWidoczny(obiekt);
    return -1;
}

int TObiektyPX::PoprzedniWidoczny(const TObiektPX* obiekt) const {
    const TObiektPX* pierwszy = obiekt ? ZnajdzObiekt(obiekt->ID) : nullptr;
    return pierwszy ? widocznyPrzed(Lista.Indeks(pierwszy)) : -1;
}
