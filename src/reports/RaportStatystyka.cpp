/*
 * Decides which catalogue entries a report covers and sorts them into ordered groups. ZbierzGrupy
 * walks the entries through DlaObiektowWZakresie, turns each one in scope into a key and adds its
 * number to a ListaGrupRaportu, which it sorts before returning it. The scope tests read
 * RaportStatystyka, so its flags and chosen numbers must be set before the walk.
 */
#include "reports/RaportStatystyka.h"

#include "model/KolumnaWyswietlana.h"
#include "model/ModulItem.h"
#include "model/Obiekty.h"
#include "platform/Lokalizacja.h"

#include <algorithm>

void RaportStatystyka::WyczyscKolumny() {
    Kolumny.clear();
    NaglowkiKolumn.clear();
    KodyKolumn.clear();
}

void RaportStatystyka::DodajKolumne(const StatystykaItem& kolumna) {
    Kolumny.push_back(kolumna);
}

void RaportStatystyka::UstawWybrane(std::vector<qint32> numery) {
    m_wybrane = std::move(numery);
    // Built from the member, because `numery` has been moved from by now. A repeated number stays
    // repeated in the vector but counts once here.
    m_wybraneZbior = QSet<qint32>(m_wybrane.cbegin(), m_wybrane.cend());
}

void ListaGrupRaportu::Dodaj(const QString& klucz, qint32 numer) {
    const auto it = m_poKluczu.constFind(klucz);
    if (it != m_poKluczu.cend()) {
        TObStat& grupa = m_grupy[static_cast<size_t>(*it)];
        ++grupa.Liczba;
        grupa.DodajObiekt(numer);
        return;
    }
    // The size before the push is the position the new group is about to take.
    m_poKluczu.insert(klucz, static_cast<int>(m_grupy.size()));
    TObStat grupa;
    grupa.Nazwa = klucz;
    grupa.Liczba = 1;
    grupa.DodajObiekt(numer);
    m_grupy.push_back(std::move(grupa));
}

void ListaGrupRaportu::Uporzadkuj() {
    // Collation alone may find two different texts equal; their code units decide then, so that
    // every key keeps a place of its own.
    std::sort(m_grupy.begin(), m_grupy.end(), [](const TObStat& a, const TObStat& b) {
        const int wynik = PorownajTeksty(a.Nazwa, b.Nazwa);
        return wynik != 0 ? wynik < 0 : a.Nazwa < b.Nazwa;
    });
    // Sorting moved the groups, so the stored positions are stale; without this a later Dodaj
    // would count into the wrong group.
    m_poKluczu.clear();
    for (size_t i = 0; i < m_grupy.size(); ++i)
        m_poKluczu.insert(m_grupy[i].Nazwa, static_cast<int>(i));
}

bool ObiektNalezyDoZbioru(const KWModulItem& zbior, const QString& kodObiektu) {
    return zbior.Code == QLatin1String("ALL") || zbior.Code == kodObiektu;
}

void DlaObiektowWZakresie(const TObiektyPX& obiekty, const KWModulItem& zbior,
                          const RaportStatystyka& opis,
                          const std::function<void(const TObiektPX&)>& dlaObiektu) {
    const int liczba = obiekty.Liczba(false);
    for (int i = 0; i < liczba; ++i) {
        const TObiektPX* obiekt = obiekty.Obiekt(i, false);
        if (obiekt == nullptr || !ObiektNalezyDoZbioru(zbior, obiekt->KOD))
            continue;
        // With both flags set an entry must pass both tests; with neither, the type alone decides.
        if (opis.ZakresZaznaczone && !opis.CzyWybrany(obiekt->ID))
            continue;
        if (opis.ZakresFiltr && !obiekt->Widoczny(false))
            continue;
        dlaObiektu(*obiekt);
    }
}

ListaGrupRaportu ZbierzGrupy(const TObiektyPX& obiekty, const KWModulItem& zbior,
                             const RaportStatystyka& opis, int atrybutGrupowania) {
    ListaGrupRaportu grupy;
    KolumnaWyswietlana kolumna(atrybutGrupowania);
    DlaObiektowWZakresie(obiekty, zbior, opis, [&](const TObiektPX& obiekt) {
        const QString klucz = atrybutGrupowania >= 0 ? kolumna.Tekst(obiekt) : QString();
        grupy.Dodaj(klucz, obiekt.ID);
    });
    grupy.Uporzadkuj();
    return grupy;
}
