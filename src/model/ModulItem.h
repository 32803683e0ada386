#pragma once

#include "model/ListaWlasna.h"
#include "model/OpisAtr.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>

// An item of a list offered to the user: the text shown and the attribute number behind it.
struct PozycjaListy {
    QString Tekst;
    int Numer = -1;
    bool operator==(const PozycjaListy&) const = default;
};
using ListaPozycji = QList<PozycjaListy>;

// A collection type ("zbiór"): its names and code, the switches of its optional features and
// its attribute definitions in display order.
class KWModulItem {
public:
    KWModulItem();
    KWModulItem(const QString& nazwa, const QString& nazwaPojedyncza, const QString& kod);
    KWModulItem(const KWModulItem&) = delete;
    KWModulItem& operator=(const KWModulItem&) = delete;

    int LiczbaAtrybutow() const { return Atrybuty.Rozmiar(); }
    TOpisAtr* Atrybut(int indeks) const { return Atrybuty[indeks]; }
    // The first definition with the number, or nullptr.
    TOpisAtr* ZnajdzAtrybut(int numer) const;
    int NastepnyNumerAtrybutu() { return ++OstatniNumerAtrybutu; }
    // Takes the definition over: numbered anew when its number is -1; when the type has the
    // number already, only the import keys go to the existing definition and the new one is
    // dropped. Position -1 appends.
    void DodajAtrybut(std::unique_ptr<TOpisAtr> opis, int pozycja = -1);
    void UsunAtrybuty() { Atrybuty.Wyczysc(); }
    int IndeksOznaczonego() const;
    void UsunOznaczoneAtrybuty();

    // The distinct groups of the definitions, letter case ignored, in Polish order; the empty
    // group is one of them when some definition has none.
    void ListaGrupAtrybutow(QStringList& lista) const;
    // Fills a list of definitions to choose from and returns the position of `zaznaczany`
    // (0 for the prompt when it is not there, -1 without the prompt).
    int WypelnijListeAtrybutow(ListaPozycji& lista, bool wyczysc, bool wszystkie, bool zacheta,
                               int pominiety, int zaznaczany, bool kontrolaCykli) const;
    // The rows of the attribute list view: name with group, width, number and "1".
    void WypelnijListView(QList<QStringList>& wiersze, bool wyczysc) const;

    // Composites: no component refers back, directly or through other composites.
    void UsunOdwolaniaZlozone(int numer);
    bool CzescZlozonego(int p, int q) const; // p is inside q
    bool ZawieraCzesc(int p, int q) const;   // q is inside p
    bool MoznaZlozyc(int p, int q) const;    // q may become a component of p

    bool CzyOceniany() const { return Markable > 0; }
    bool CzyPoliczalny() const { return Countable > 0; }
    bool CzyZakupISprzedaz() const { return Buy > 0 && Sell > 0; }

    // The built-in attributes and the optional groups (1 quantity, 2 valuation, 3 purchase,
    // 4 sale).
    void DodajAtrybutySystemowe(bool zGrupami);
    void UstawGrupeAtrybutow(bool wlacz, int grupa);

    QString ModulID;
    QString Name;
    QString Code;
    QString NameSingle;
    bool ZbiorUzytkownika = true; // false only for the built-in "ALL"
    QString LastZestawAtrybutow = QStringLiteral("*");
    int Countable = 2; // 0 not applicable, 1 one copy, 2 many copies
    int Markable = 1;
    int Value = 1;
    int Buy = 1;
    int Sell = 1;
    int OstatniNumerAtrybutu = 1;
    QPersistentModelIndex WezelDrzewa; // the main window's tree node; never stored
    bool Nowy = false;                 // created in this run, not yet saved by the type editor
    int LiczbaObiektow = 0;
    ListaWlasna<TOpisAtr> Atrybuty;

private:
    IndeksPola<TOpisAtr, int, &TOpisAtr::ID> m_poNumerze;
};

// A copy for editing: every field, a new identifier and copies of the definitions.
std::unique_ptr<KWModulItem> KopiujModul(const KWModulItem& zrodlo);
