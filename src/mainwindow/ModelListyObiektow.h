#pragma once

#include "model/OpisAtr.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

class QItemSelectionModel;
class TObiektPX;
class TOpisAtr;
struct KryteriaSortowania;

// One column of the entry list: the attribute it shows (-1 for the hidden first column and for
// the running number "LP"), its caption, its width in pixels and the alignment of its texts.
struct KolumnaListy {
    int Atrybut = -1;
    QString Naglowek;
    int Szerokosc = 0;
    Qt::Alignment Wyrownanie = Qt::AlignLeft;
    bool operator==(const KolumnaListy&) const = default;
};

// The text alignment of a code: 1 left, 2 centred, 3 right (vertically centred).
Qt::Alignment WyrownanieKodu(int kod);
// The header image of a column: 14 ascending, 15 descending for the first sort key that sorts by
// the attribute (keys tested 1, 2, 3), -1 when none does and always for attribute -1.
int IkonaSortowania(const KryteriaSortowania& kryteria, int atrybut);

// The selected rows as ranges (first, last), ascending and without overlaps: as many as the
// user made, however many rows they hold.
std::vector<std::pair<int, int>> ZakresyZaznaczenia(const QItemSelectionModel* zaznaczenie);
// The selected row whose entry the details show and the entry commands act on: the first
// selected row in the list's order, whichever was clicked last; -1 without a selection.
int WybranyWiersz(const QItemSelectionModel* zaznaczenie);

// The visible entries of the type shown (gBaza's entry list) as a table: the list view and the
// tiles both show it. It holds no row of its own: a row asks the entry list for its entry when a
// view paints it, and only the number of rows is kept, from one refill to the next, so that the
// views never see the count change under them. Column 0 is the hidden placeholder; the others
// are the columns of the type's current column set.
class ModelListyObiektow : public QAbstractTableModel {
    Q_OBJECT
public:
    // Qt::UserRole: the entry number of a row.
    static constexpr int RolaNumeru = Qt::UserRole;

    explicit ModelListyObiektow(QObject* rodzic = nullptr);

    // New columns (column 0 first) shown for the type `kod`; resets the model.
    void UstawKolumny(const QString& kod, const QList<KolumnaListy>& kolumny);
    const QList<KolumnaListy>& Kolumny() const { return m_kolumny; }
    // The type whose column set the columns are; "" before the first set.
    const QString& KodKolumn() const { return m_kodKolumn; }
    int AtrybutKolumny(int kolumna) const;

    // The refill: the rows become the visible entries now; resets the model.
    void Odswiez();
    // The list's font; highlighted entries are shown in its bold face.
    void UstawCzcionke(const QFont& czcionka);

    // The entry of a row, nullptr when the row has none (any more); its number, or -1.
    TObiektPX* ObiektWiersza(int wiersz) const;
    int NumerWiersza(int wiersz) const;

    int rowCount(const QModelIndex& rodzic = QModelIndex()) const override;
    int columnCount(const QModelIndex& rodzic = QModelIndex()) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja,
                        int rola = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;

private:
    QIcon ikona(int numer) const;

    QList<KolumnaListy> m_kolumny;
    QString m_kodKolumn;
    int m_liczbaWierszy = 0;
    QFont m_pogrubiona; // the list's font in bold, for every highlighted cell
    // The two header arrows, read from the program folder's pictures when it has them.
    mutable QString m_folderIkon;
    mutable QIcon m_ikonaRosnaco;
    mutable QIcon m_ikonaMalejaco;
};
