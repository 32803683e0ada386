#pragma once

#include "import/ListaMonet.h"

#include <QDialog>
#include <QList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The pick dialog of the collector coin list: the coins not in the database yet, filtered by
// year, nominal, name and series, sorted by a column; the numbers of the chosen ones are left in
// WybraneMonety when it closes with OK. Made once and reused: the sort order and the filters
// stay from one opening to the next.
class TFormDodawanieMonet : public QDialog {
    Q_OBJECT
public:
    explicit TFormDodawanieMonet(QWidget* rodzic = nullptr);

    // With the flag the list is emptied for a fill; without it the fill ends: the list is sorted
    // again and the count is refreshed.
    void AktualizujListe(bool poczatek);
    // One row, when the coin passes the filters.
    void DodajMonete(const MonetaListy& moneta);
    // The whole fill: AktualizujListe around a DodajMonete for each coin.
    void Wypelnij(const QList<MonetaListy>& monety);

    void FormActivate();
    void ListViewOsobyColumnClick(int kolumna);
    void ListViewOsobySelectItem();
    void BitBtnZapiszClick();

    // A filter field changed: the owner refills the list (with the filters applied).
    std::function<void()> Odswiez;

    QList<int> WybraneMonety;
    // The column (1 year, 2 nominal, 3 name, 4 series) and direction of the order.
    int KolumnaSortowania = 1;
    bool Malejaco = true;

    QLineEdit* AdvEditRok = nullptr;
    QLineEdit* AdvEditNominal = nullptr;
    QLineEdit* AdvEditNazwa = nullptr;
    QLineEdit* AdvEditSeria = nullptr;
    QTreeWidget* ListViewOsoby = nullptr;
    QLabel* LabelLiczba = nullptr;
    QPushButton* BitBtnZapisz = nullptr;
    QPushButton* BitBtnZamknij = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void sortuj();
};
