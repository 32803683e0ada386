#pragma once

#include "model/ObStat.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class KWModulItem;
class RaportStatystyka;
class TObiektyPX;

// The column codes of the statistics ("Zestawienia ilościowe"): a code of 1000 and above is a
// user PRICE attribute of that number, 21, 31 and 41 the built-in prices.
enum KodKolumnyZestawienia : qint32 {
    KodLP = -1,
    KodNazwa = 1,
    KodLiczbaWpisow = 2,
    KodLiczbaEgzemplarzy = 3,
    KodZysk = 4,
    KodStopaZysku = 5,
    KodWycena = 21,
    KodZakup = 31,
    KodSprzedaz = 41,
    KodPierwszejCenyUzytkownika = 1000,
};

// How the values of the grouping attribute become groups. Dates are regrouped only when the
// attribute is a date (`daty`) and the year or the month is asked for.
struct GrupowanieZestawienia {
    int atrybut = 1;
    bool daty = false;
    bool rok = false;
    bool miesiac = false;
};

// A group's display text and its sort key.
struct TekstGrupy {
    QString tekst;
    QString klucz;
};

// The value as the group it falls into: with the year and month "2020 maj" / "2020-05", the year
// alone "2020", the month alone "maj" / "05" (months of different years meet); a value that is
// no date keeps its text as both.
TekstGrupy GrupaWartosci(const QString& wartosc, const GrupowanieZestawienia& grupowanie);

// One row of the statistics: the group's display text and its counts and totals (`Nazwa` is the
// sort key).
struct GrupaZestawienia {
    QString Tekst;
    TObStat Stat;
};
using ListaZestawienia = std::vector<GrupaZestawienia>;

// The groups of the entries in the report's scope, in the order of their texts. Every entry's
// money is recomputed first; the user PRICE columns of the description (codes of 1000 and
// above) are summed per group in the home currency.
ListaZestawienia ZbierzZestawienie(const TObiektyPX& obiekty, const KWModulItem& zbior,
                                   const RaportStatystyka& opis,
                                   const GrupowanieZestawienia& grupowanie);

// The order of one run: the column code and the direction (0 ascending, 1 descending), with the
// ranks of the groups' money values of that column when it is one (money counts as equal within
// a tolerance that does not chain, so the values are ranked once and the ranks compared).
class PorzadekZestawienia {
public:
    PorzadekZestawienia(const ListaZestawienia& lista, qint32 kod, int kierunek);
    qint32 Kod() const { return m_kod; }
    int Kierunek() const { return m_kierunek; }
    const std::vector<qint64>& Rangi() const { return m_rangi; }

private:
    qint32 m_kod;
    int m_kierunek;
    std::vector<qint64> m_rangi; // empty for the name and the counts
};

// The money value of a group that a column of that code shows and sorts by; a rate with no
// purchase counts as 0.
double KwotaKolumny(const TObStat& grupa, qint32 kod);

// -1, 0 or 1 as the group at `a` comes before, with or after the one at `b`. Equal values go by
// their keys, ascending in either direction.
int PorownajGrupy(const ListaZestawienia& lista, const PorzadekZestawienia& porzadek, int a, int b);

// Sorts the list by PorownajGrupy.
void SortujZestawienie(ListaZestawienia& lista, qint32 kod, int kierunek);
