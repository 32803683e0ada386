#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

// The seven type codes of attribute values. Every value is stored as text; its attribute's
// type code says how the text is read, shown, sorted and edited.

struct TTypeAtribute {
    int Indeks; // position in the table (the attribute dialog keeps it)
    QString Kod;
    QString Nazwa; // Polish label
};

class TTypyAtrybutow {
public:
    TTypyAtrybutow();
    int Liczba() const { return static_cast<int>(m_wiersze.size()); }
    const TTypeAtribute& Wiersz(int indeks) const { return m_wiersze.at(indeks); }
    // The code of a row; "" for an index outside the table.
    QString Kod(int indeks) const;
    // The row of a code, -1 when the code is not in the table.
    int Indeks(const QString& kod) const;
    // The row of a code for a list that must show one: 0 when the code is not in the table.
    int IndeksTypu(const QString& kod) const { return std::max(0, Indeks(kod)); }
    // Every label in table order, for a list to choose from.
    QStringList Nazwy() const;

private:
    QList<TTypeAtribute> m_wiersze;
};

extern const TTypyAtrybutow gTypyAtrybutow;

// What the attribute dialog may offer for a type code.
bool TypTekstowy(const QString& kod);             // TEXT
bool TypMemo(const QString& kod);                 // MEMO
bool TypMaMiejscaDziesietne(const QString& kod);  // LR: decimal places
bool TypMaListeWyboru(const QString& kod);        // TEXT or DATE: a pick list of earlier values
bool TypMaSlownik(const QString& kod);            // any but TN: a dictionary
