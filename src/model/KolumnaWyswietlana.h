#pragma once

#include <QString>
#include <QVarLengthArray>
#include <utility>

class TObiektPX;
class TOpisAtr;
struct TDaneAtr;

// The display text of a value found already, by its attribute's definition for the entry's type
// (nullptr: none, the stored text). Not for composites, which are made of other values.
QString TekstWartosci(const TDaneAtr& wartosc, const TOpisAtr* opis);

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

private:
    const TOpisAtr* definicja(const QString& kod);

    int m_numer;
    QString m_kod; // of the last entry asked for, with its definition
    const TOpisAtr* m_opis = nullptr;
    bool m_jest = false;
    int m_wskazowka = 0; // where the value stood in the entry before
    QVarLengthArray<std::pair<QString, const TOpisAtr*>, 8> m_typy;
};
