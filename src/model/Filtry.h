#pragma once

#include "model/Filtr.h"
#include "platform/PlikIni.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class TObiektPX;

// The saved filters: one list for the whole run (gFiltry), kept in the INI file "all.filters"
// of the settings folder, one section per filter named by the filter.
//
// Filters are held by address: a filter that ZnajdzFiltr or FiltrNaPozycji handed out stays
// where it is while others are added, until it is removed or the list emptied or loaded.
class KWFiltry {
public:
    int Liczba() const { return static_cast<int>(m_filtry.size()); }
    // A copy of the filter at the position; a new, reset filter outside the list.
    KWFiltr Filtr(int pozycja) const;
    // The filter itself, to be changed in place; nullptr outside the list. From then on every
    // save looks at whether that filter changed; for reading, Filtr costs a save nothing.
    KWFiltr* FiltrNaPozycji(int pozycja) const;
    // Appends a copy.
    void Dodaj(const KWFiltr& filtr);
    // Removes the filter that ZnajdzFiltr or FiltrNaPozycji gave; one not in the list: nothing.
    void Usun(const KWFiltr* filtr);
    // Removes every filter; `Zmieniony` stays as it was.
    void Wyczysc() {
        m_filtry.clear();
        m_miejsca.clear();
        m_zapisane.clear();
        m_zapisaneAktualne = false;
    }

    // Loads `Plik`: the sections sorted by name without regard to case (of names equal but for
    // case, the first in the file), or the four default filters when that gives none (no file,
    // an unreadable file, no sections). Writes nothing; clears `Zmieniony`. The list is encoded
    // as a save would write it, so that the first save encodes only what changed.
    void Wczytaj();
    // Replaces every section of `Plik` by the list, in list order, in one atomic write: when
    // the write fails the file stays as it was. A name is made safe as a section name first
    // (BezpiecznaNazwaSekcji), so "a]b" is saved, and read back, as "a_b". False when the file
    // could not be read or written, or no file is set. `Zmieniony` is not changed.
    bool Zapisz() const;

    QString Plik;           // full path of the filters file
    bool Zmieniony = false; // a filter added or removed since the last load

private:
    // What the last save wrote for a filter, or the load made ready to write: the filter as it
    // was then (its texts shared with it, not copied), the name and hash of its section, and (in
    // m_miejsca) where the section's bytes lie in m_zapisane. A save encodes again only the
    // filters changed since: the same texts are found by their shared blocks, without reading
    // them.
    struct ZapisSekcji {
        KWFiltr stan;
        QString sekcja;  // BezpiecznaNazwaSekcji(stan.Nazwa); null: nothing remembered
        size_t hash = 0; // of sekcja, without regard to case
    };
    struct Pozycja {
        std::unique_ptr<KWFiltr> filtr;
        mutable ZapisSekcji zapis;
        // Its address was handed out: it may change in place, unlike a filter reachable only
        // through copies, and a save compares it with its remembered state.
        mutable bool wydany = false;
    };
    // Apart from the filters, so that a save renews them without going through the filters'
    // records again.
    struct Miejsce {
        qsizetype od = 0;       // in m_zapisane
        qsizetype dlugosc = -1; // -1: the filter's own section was not written last time
    };

    // What encoding the list gave besides the bytes, kept once those bytes are.
    struct Zakodowane {
        std::vector<Miejsce> miejsca;
        std::vector<size_t> odnowione; // filters encoded from the filter as it is now
        bool wspolne = false;          // some section holds another filter's values
    };
    // The list's sections into the writer, taking those of unchanged filters from m_zapisane.
    void Zakoduj(PlikIni::Pisarz& pisarz, Zakodowane& wynik) const;
    // Those bytes now stand for the list.
    void Zapamietaj(QByteArray bajty, Zakodowane&& zakodowane) const;

    std::vector<Pozycja> m_filtry;
    mutable std::vector<Miejsce> m_miejsca; // one for each filter, in the list's order
    mutable QByteArray m_zapisane; // the sections of the last save or load, as a save writes them
    // The last save succeeded (or the load encoded the list), gave every filter a section of its
    // own (no names equal but for case), and the list has gained and lost no filter since:
    // m_zapisane is what a save writes now unless a filter handed out differs from its
    // remembered state.
    mutable bool m_zapisaneAktualne = false;

    friend KWFiltr* ZnajdzFiltr(const KWFiltry& lista, const QString& nazwa);
};

extern KWFiltry gFiltry;

// The first filter of the list with exactly this name (letter case counts), or nullptr.
KWFiltr* ZnajdzFiltr(const KWFiltry& lista, const QString& nazwa);

// The entry passes the filter: its type, the presence of photos and documents, then the
// conditions 1 to 4 in turn (attribute -1 skips one). `Transakcje` and `Aktywny` are not looked
// at.
bool SpelniaFiltr(const TObiektPX& obiekt, const KWFiltr& filtr);
