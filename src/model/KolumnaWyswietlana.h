#pragma once

#include "model/PamiecTypow.h"

#include <QString>

class TObiektPX;
class TOpisAtr;
struct TDaneAtr;

// The display text of a value found already, by its attribute's definition for the entry's type
// (nullptr: none, the stored text). Not for composites, which are made of other values.
QString TekstWartosci(const TDaneAtr& wartosc, const TOpisAtr* opis);

// How values of a definition are shown, read once from its type for runs over many values.
enum class RodzajWyswietlania : unsigned char { Tekst, Rzeczywista, TakNie, Calkowita, Kwota };

// The display texts of one attribute over many entries, as a search, a grouping or a sort takes
// them: the attribute's definition is looked up once per collection type met rather than once
// per entry. Made for one run over the entries: types or definitions changed during the run are
// not seen.
class KolumnaWyswietlana {
public:
    explicit KolumnaWyswietlana(int numer) : m_numer(numer) {}

    int Numer() const { return m_numer; }
    // The same text as obiekt.WartoscWyswietlana(Numer()).
    QString Tekst(const TObiektPX& obiekt);
    // The same text without copying a text shown as stored: the value's own text then, else
    // `bufor` holding the text made. Valid while neither the entry nor `bufor` changes.
    const QString& Tekst(const TObiektPX& obiekt, QString& bufor);
    // Whether that text is empty, told without making it where the stored text shows it.
    bool Pusty(const TObiektPX& obiekt);
    // The attribute's definition for the entry's type, as the text takes it (nullptr: none).
    const TOpisAtr* Definicja(const TObiektPX& obiekt) { return typ(obiekt).opis; }

private:
    // What a run learnt of one collection type: the definition, how its values are shown, and
    // where the value stood in the last entry of that type (entries of a type hold their values
    // in one order, entries of several types mixed in a list do not).
    struct Typ {
        const TOpisAtr* opis = nullptr;
        RodzajWyswietlania rodzaj = RodzajWyswietlania::Tekst;
        bool prosty = false; // shown from its own value: no composite, no counted column
        int wskazowka = 0;
    };

    Typ& typ(const TObiektPX& obiekt);

    int m_numer;
    PamiecTypow<Typ> m_typy;
};
