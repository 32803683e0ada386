#pragma once

#include <QDialog>
#include <QStringList>

class QItemSelection;
class QLabel;
class QPushButton;
class QTableWidget;

// Picks attributes for a tree grouping or a column set. The order in which the user selects the
// rows is the order of the grouping levels and of the columns, so the choice is kept as a list in
// selection order, not read from the list's selection.
class TFormWyborPol : public QDialog {
    Q_OBJECT
public:
    explicit TFormWyborPol(QWidget* rodzic = nullptr);

    // Appends a row for the attribute; the number -100 empties the list and the choice instead.
    void DodajPole(int numer, const QString& nazwa);
    // The title line, shown when the window is; hides the grouping note, which the grouping
    // command shows again.
    void UstawTytul(const QString& tytul);

    // The chosen attribute numbers as decimal texts, in the order of selection.
    QStringList WybranePola;
    QString Tytul;

    QLabel* LabelTytul = nullptr;
    QTableWidget* ListViewAtr = nullptr;
    QLabel* LabelKolejnosc = nullptr;
    QLabel* LabelGrupowanie = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void ListViewAtrSelectItem(const QItemSelection& zaznaczone, const QItemSelection& odznaczone);
};
