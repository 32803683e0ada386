#pragma once

#include "model/Filtr.h"
#include "model/ListaWlasna.h"
#include "model/Obiekt.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <memory>

class PamiecKluczy;

// The entry list: it owns the entries in list order (the order of the file, then of sorting),
// hands out entry numbers and knows which entries the list view shows.
//
// It keeps indexes so that nothing walks the whole list per entry: entries by number, the
// reference-list keys, and the visible rows with their positions in the list. They are rebuilt
// when the list changed, a listed entry was renumbered (UstawNumer) or its visibility set
// (UstawWidoczny), or another collection type is shown; appending and removing entries through this
// class keeps them current instead. Code that changes `KOD` of listed entries or writes
// `Widocznosc` directly calls ZmienionoWidocznosc() afterwards, code that writes `ID` of listed
// entries directly ZmienionoNumery().
class TObiektyPX {
public:
    TObiektyPX();
    ~TObiektyPX();
    TObiektyPX(const TObiektyPX&) = delete;
    TObiektyPX& operator=(const TObiektyPX&) = delete;

    // Appends the entry and becomes its owner.
    TObiektPX* Dodaj(std::unique_ptr<TObiektPX> obiekt);
    // Takes the entry out of the list when it is there, and deletes it in any case: an entry
    // that is not in the list must be one the caller owns and hands over here.
    void Usun(TObiektPX* obiekt);
    // Deletes, for every number given, the first entry still holding it (a number given twice
    // takes two entries); numbers no entry holds are passed over. One pass over the list;
    // returns how many entries went.
    int UsunNumery(const QList<int>& numery);
    // Deletes every entry of the collection type (`KOD` equal to the code), in one pass; returns
    // how many went.
    int UsunZbior(const QString& kod);
    // Deletes every entry and makes room for 10000.
    void Wyczysc();
    // Builds the full-text index of the entries from the position to the end, on several
    // threads: a reader that appends many entries builds their indexes once it has made them
    // all (see IndeksyDopisanych).
    void BudujIndeksyOd(int pozycja);

    // The greatest entry number handed out, and the greatest a file may give. What lies above is
    // left free, so that numbering on from any number read never overflows and every number
    // handed out loads again.
    static constexpr int NajwiekszyNumer = 2'000'000'000;
    // The last number plus one, which becomes the last number; BrakNumeru, with the last number
    // left as it is, once the greatest number was handed out.
    static constexpr int BrakNumeru = -1;
    [[nodiscard]] int NastepnyNumer() {
        if (OstatniNumer >= NajwiekszyNumer)
            return BrakNumeru;
        return ++OstatniNumer;
    }

    // All entries, or those the list view shows (visible and of the type shown now).
    int Liczba(bool tylkoWidoczne) const;
    // All entries: the entry at the position. Visible only: the (indeks+1)-th visible entry.
    // nullptr when there is none.
    TObiektPX* Obiekt(int indeks, bool tylkoWidoczne) const;
    TObiektPX* ZnajdzObiekt(int numer) const;
    // The row among the visible entries (as Obiekt(wiersz, true)) of the first visible entry with
    // the number, -1 when no visible entry has it.
    int WierszWidocznego(int numer) const;
    bool IstniejeKodI(const QString& kod) const;

    // Numbers of the next and the previous visible entry, -1 when there is none, when the entry
    // is not in the list, or when at most one entry is visible.
    int Nastepny(const TObiektPX* obiekt) const;
    int Poprzedni(const TObiektPX* obiekt) const;
    // The number of the last visible entry before the first entry with the given entry's number.
    int PoprzedniWidoczny(const TObiektPX* obiekt) const;
    // The same for the first of the numbers that an entry holds: the row a list shows selected
    // once those entries are deleted. -1 when none of them has an entry.
    int PoprzedniWidocznyPierwszego(const QList<int>& numery) const;

    // Sorting by the keys of `Sortowanie`, and the keys kept per collection type.
    void Sortuj();
    void ZapiszSortowanie(const QString& kodZbioru);
    void WczytajSortowanie(const QString& kodZbioru);

    // Search: attribute -1 (none), -100 (the full-text index) or a number; see the search bar.
    void Szukaj(int atrybut, const QString& wzorzec, bool wszystkieWidoczne, bool dokladnie,
                int tryb);
    // The tree's grouping nodes: keeps visible only the entries whose trimmed display value of the
    // attribute equals the value literally (the letters a..z folded on both sides, no wildcards,
    // the empty value included). With `wszystkieWidoczne` every entry is made visible first.
    void PokazWartosc(int atrybut, const QString& wartosc, bool wszystkieWidoczne);
    // The distinct display values of an attribute ("ALL": of every type), sorted.
    void WartosciAtrybutu(const QString& kodZbioru, int numer, QStringList& cel,
                          bool wyczysc) const;
    // Sets every entry's visibility by the active filter `Filtr`.
    void ZastosujFiltr();

    bool CzyZmodyfikowany() const { return Zmodyfikowany; }
    void UstawZmodyfikowany(bool zmodyfikowany) { Zmodyfikowany = zmodyfikowany; }

    // Called by the entries; see the class comment.
    void ZmienionoWidocznosc() {
        m_wersjaWidocznych = 0;
        m_sprawdzTypy = true; // a type may have changed with it
    }
    void ZmienionoNumery() { m_wersjaNumerow = 0; }
    // The entry's number was `stary` until now. An entry that is not in the list (one being
    // made) leaves the number index as it is.
    void ZmienionoNumer(const TObiektPX* obiekt, int stary);
    // A value of the attribute of a listed entry was set or removed (-1: of any attribute): the
    // sort keys made of it are made again at the next sort.
    void ZmienionoWartosci(int numer);

    ListaWlasna<TObiektPX> Lista;
    bool Zmodyfikowany = false;
    KryteriaSortowania Sortowanie;
    KWFiltr Filtr;
    int OstatniNumer = 100000;

private:
    // The visible rows were made for this version of the list and the type shown now.
    bool widoczneAktualne(quint64 wersjaListy) const;
    void odswiezWidoczne() const;
    // The visible rows were just brought up to date with the list.
    void widoczneDlaWersji() const;
    // The number index holds for the list as it is now (brought up to date after a sort).
    bool numeryAktualne() const;
    // The number index was just brought up to date with the list.
    void numeryDlaWersji() const;
    void odswiezNumery() const;
    void odswiezKodyI() const;
    // The number of the last visible entry before the position in `Lista`, and of the first one
    // after it; -1 when there is none.
    int widocznyPrzed(int pozycja) const;
    int widocznyZa(int pozycja) const;
    // Takes the entry out of the number index, which is current and holds no number twice. False
    // when the entry is not under its number (`ID` written in place): the index must then be
    // rebuilt, since it may keep no pointer to an entry that goes.
    bool wyjmijNumer(const TObiektPX* obiekt) const;
    // After an append: brings the indexes that were current up to date without a rebuild, so
    // that an import that adds entry after entry stays linear.
    void dopiszDoIndeksow(TObiektPX* obiekt, quint64 wersjaPrzed) const;
    // After the entry that stood at the position was taken out (it is not deleted yet): the
    // same for a removal.
    void wyjmijZIndeksow(const TObiektPX* obiekt, int pozycja, quint64 wersjaPrzed) const;

    // Each index keeps the version of `Lista` it was made for; 0 when it must be made again.
    mutable quint64 m_wersjaWidocznych = 0;
    mutable quint64 m_skladWidocznych = 0; // Lista.WersjaSkladu() at the same time
    mutable QString m_kodWidocznych;       // the collection type shown when they were made
    mutable std::vector<TObiektPX*> m_widoczne;
    mutable std::vector<int> m_pozycjeWidocznych; // position in Lista of each visible entry
    mutable quint64 m_wersjaNumerow = 0;
    mutable quint64 m_skladNumerow = 0;         // Lista.WersjaSkladu() at the same time
    mutable QHash<int, TObiektPX*> m_poNumerze; // the first entry in the list with each number
    mutable bool m_powtorzoneNumery = false;    // some number is held by two entries
    mutable quint64 m_wersjaKodowI = 0;
    mutable QHash<QString, TObiektPX*> m_poKodzieI; // an entry holding each key
    std::unique_ptr<PamiecKluczy> m_kluczeSortowania;
    bool m_sprawdzTypy = true; // the kept sort keys must be checked against the entries' types
};

// For a run that appends many entries without their full-text index: when it ends, however it
// ends, the entries appended since it began get their index.
class IndeksyDopisanych {
public:
    explicit IndeksyDopisanych(TObiektyPX& obiekty)
        : m_obiekty(obiekty), m_od(obiekty.Liczba(false)) {}
    ~IndeksyDopisanych() { m_obiekty.BudujIndeksyOd(m_od); }
    IndeksyDopisanych(const IndeksyDopisanych&) = delete;
    IndeksyDopisanych& operator=(const IndeksyDopisanych&) = delete;

private:
    TObiektyPX& m_obiekty;
    int m_od;
};
