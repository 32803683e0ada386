#pragma once

#include "model/ObStat.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class KWModulItem;
class TObiektPX;
class TObiektyPX;

// One column of a report: its caption, the attribute number (-1: the running number "LP") and
// its width in screen pixels.
struct StatystykaItem {
    QString Naglowek;
    qint32 Kod = -1;
    qint32 Szerokosc = 0;
};

// The description of one report, filled by a report dialog and read by every report builder.
class RaportStatystyka {
public:
    void WyczyscKolumny();
    void DodajKolumne(const StatystykaItem& kolumna);
    int LiczbaKolumn() const { return static_cast<int>(Kolumny.size()); }
    StatystykaItem Kolumna(int indeks) const { return Kolumny.at(static_cast<size_t>(indeks)); }

    // The columns of the statistics: a caption and a code each (NaglowkiKolumn, KodyKolumn).
    void DodajKolumneZestawienia(const QString& naglowek, qint32 kod) {
        NaglowkiKolumn.push_back(naglowek);
        KodyKolumn.push_back(kod);
    }
    int LiczbaKolumnZestawienia() const { return static_cast<int>(KodyKolumn.size()); }
    QString NaglowekKolumny(int indeks) const { return NaglowkiKolumn.at(size_t(indeks)); }
    qint32 KodKolumny(int indeks) const { return KodyKolumn.at(size_t(indeks)); }

    // The entries of the scope "Zaznaczone", in the caller's order.
    void UstawWybrane(std::vector<qint32> numery);
    const std::vector<qint32>& WybraneObiekty() const { return m_wybrane; }
    // Answered from a hash set: the scope asks it once per entry of the catalogue.
    bool CzyWybrany(qint32 numer) const { return m_wybraneZbior.contains(numer); }

    qint32 NumerAtrybutuTytulu = 1;
    qint32 KolorTlaWierszy = -1; // a QRgb; -1: no background
    QString Tytul;
    bool DrukujTytul = true;
    std::vector<QString> NaglowkiKolumn;
    std::vector<qint32> KodyKolumn;
    bool ZakresWszystkie = false;
    bool ZakresFiltr = true;
    bool ZakresZaznaczone = false;
    bool NowaStrona = false;
    bool DolaczNumer = false;
    bool DrukujDokumenty = false;
    bool DrukujZdjecia = false;
    qint32 FormaZdjecGlownych = 0; // 0 none, 1 at the left of the attributes, 2 above them
    bool DwaZdjecia = false;
    qint32 MaksWysokoscZdjecia = 350;
    bool WszystkieAtrybuty = false;
    bool DwieKolumny = false;
    bool PokazKrawedzie = false;
    bool GenerujPodtytul = false;
    std::vector<StatystykaItem> Kolumny;

private:
    std::vector<qint32> m_wybrane;
    QSet<qint32> m_wybraneZbior;
};

// The entry groups of one report: a key (the display value of the grouping attribute, "" when
// the report is not grouped) with the entries' numbers in the order they were added. Groups
// come out ordered by their keys in Polish order with letter case deciding ("abc" and "ABC" are
// two groups), the empty key first.
class ListaGrupRaportu {
public:
    // Appends the number to the group of the key, making the group when it is new. The list is
    // unordered until Uporzadkuj().
    void Dodaj(const QString& klucz, qint32 numer);
    // Puts the groups in the order of their keys.
    void Uporzadkuj();

    int Liczba() const { return static_cast<int>(m_grupy.size()); }
    bool Pusta() const { return m_grupy.empty(); }
    // The group at the position: its key is `Nazwa`, `Liczba` counts its entries and
    // `NumeryObiektow` holds them.
    const TObStat& Grupa(int indeks) const { return m_grupy.at(static_cast<size_t>(indeks)); }

private:
    std::vector<TObStat> m_grupy;
    QHash<QString, int> m_poKluczu;
};

// Whether an entry of that type code belongs to the reports of the type: every entry for "ALL",
// else the entries of that type.
bool ObiektNalezyDoZbioru(const KWModulItem& zbior, const QString& kodObiektu);

// The scope of a report: every entry of the list, in list order, that belongs to the type, is
// among the chosen ones when the scope is "Zaznaczone" and is visible (set by the main window's
// search and filter) when the scope is "Pozycje spełniające warunki filtru".
void DlaObiektowWZakresie(const TObiektyPX& obiekty, const KWModulItem& zbior,
                          const RaportStatystyka& opis,
                          const std::function<void(const TObiektPX&)>& dlaObiektu);

// The groups of the entries in scope, keyed by the untrimmed display value of the grouping
// attribute (-1: one group of key ""), ordered.
ListaGrupRaportu ZbierzGrupy(const TObiektyPX& obiekty, const KWModulItem& zbior,
                             const RaportStatystyka& opis, int atrybutGrupowania);
