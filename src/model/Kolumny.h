#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

// One column of the entry list: the attribute it shows (-1 for the running number "LP"), its
// caption and its width in pixels.
struct KWColumnItem {
    int Atrybut = -1;
    QString Naglowek;
    int Szerokosc = 0;
    bool operator==(const KWColumnItem&) const = default;
};

// The columns of one column set, in the order the list shows them.
class KWColumnItemList {
public:
    int Liczba() const { return static_cast<int>(m_kolumny.size()); }
    // A copy of the column at the position; an empty column (attribute -1) outside the list.
    KWColumnItem Element(int pozycja) const;
    void Wyczysc() { m_kolumny.clear(); }
    void Dodaj(const QString& naglowek, int atrybut, int szerokosc);

private:
    QList<KWColumnItem> m_kolumny;
};

// A collection type's state in this run: the name of its current column set and the column map
// of the main window's list (list column i shows attribute AtrybutyKolumn[i]; column 0 is the
// list's hidden first column).
struct KWZestawItem {
    static constexpr int RozmiarMapy = 100;

    KWZestawItem() { AtrybutyKolumn.fill(-1); }

    QString Kod;
    QString Zestaw = QStringLiteral("*");
    std::array<int, RozmiarMapy> AtrybutyKolumn;
};

// The column sets of the entry list. Each collection type keeps its sets in its own INI file,
// PlikUstawienZbioru(code, ".columns"): a section per set holding "attribute=width,caption" in
// column order, and "SetName" in "Default" naming the set used last. The set "*" is the
// built-in default: while the file holds no columns for it, the type's OnList attributes.
class KW_ColumnsSettings {
public:
    // "LP" and 98 more: all that the 100-entry column map can show after its hidden column.
    static constexpr int MaksKolumn = KWZestawItem::RozmiarMapy - 1;

    // Fills Kolumny with the set `nazwa` of the type. With `domyslny`, the set the file names as
    // its default is read instead and becomes the type's current set; a set the file does not
    // hold is "*", which then becomes the current set. The list always begins with "LP" and
    // holds at most MaksKolumn columns: the rest of a longer, hand-edited set is left out.
    // False, with Blad() saying why, when the file cannot be read or a key or width of the set
    // is not a whole number; the columns read before the bad key stay.
    bool Wczytaj(const QString& kod, const QString& nazwa, bool domyslny);

    // Writes Kolumny (without "LP") as the set `nazwa`, replacing what the file held under that
    // name, and makes it the file's default set; the file is replaced in one atomic write.
    // False, with Blad() saying why and the file as it was, when the write fails or when the
    // name could not be read back from an INI file as it was given.
    bool Zapisz(const QString& kod, const QString& nazwa);

    // Fills Zestawy with the set names of the type's file, "*" always among them.
    void WczytajNazwyZestawow(const QString& kod);

    // The state of the type with exactly this code (letter case counts), added when missing.
    KWZestawItem& ZestawZbioru(const QString& kod);
    QString NazwaZestawu(const QString& kod) { return ZestawZbioru(kod).Zestaw; }
    void UstawZestaw(const QString& kod, const QString& nazwa) { ZestawZbioru(kod).Zestaw = nazwa; }

    // The column map of a type. A column outside 0..99 is never stored and reads as -1, as does
    // any column of a type not met yet.
    void UstawAtrybutKolumny(const QString& kod, int kolumna, int atrybut);
    int AtrybutKolumny(const QString& kod, int kolumna) const;

    // The Polish message of the last failed Wczytaj or Zapisz; empty after a success.
    const QString& Blad() const { return m_blad; }

    // Whether a set of this name can be stored: not empty, no blanks around it, no "]" or line
    // break, not beginning with ";" or "[", and not "Default", which holds the default's name.
    static bool PoprawnaNazwaZestawu(const QString& nazwa);

    QStringList Zestawy;
    KWColumnItemList Kolumny;
    // Read freely; items are added only through ZestawZbioru, which keeps the index below.
    std::vector<std::unique_ptr<KWZestawItem>> ZestawyZbiorow;

private:
    QString m_blad;
    // Items of ZestawyZbiorow by code; the map is read for every cell the list draws.
    QHash<QString, KWZestawItem*> m_poKodzie;
};

// The one instance, alive for the whole run.
extern KW_ColumnsSettings gKolumny;
