#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TOpisAtr;

// "Słowniki": every dictionary of the catalogue in one list, edited in place. A stored
// dictionary is at once in effect and reaches the database file with its next save.
class TFormZestawyParametrow : public QDialog {
    Q_OBJECT
public:
    explicit TFormZestawyParametrow(QWidget* rodzic = nullptr);

    void PokazSlowniki();
    void ZapiszSlownik(TOpisAtr& opis);

    // The definition a row of the list shows.
    static TOpisAtr* AtrybutWiersza(const QTreeWidgetItem* wiersz);

    QTreeWidget* ListViewSlowniki = nullptr;
    QStackedWidget* PanelSlownikEdycja = nullptr;
    QLabel* LabelTytul = nullptr;
    QPlainTextEdit* MemoSlownikWartosci = nullptr;
    QPushButton* SpeedButtonSort = nullptr;
    QPushButton* BitBtnZapisz = nullptr;
    QPushButton* BitBtn3 = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void done(int wynik) override;

private:
    void ListViewSlownikiChange(QTreeWidgetItem* nowy, QTreeWidgetItem* poprzedni);
    void ListViewSlownikiSelectItem(QTreeWidgetItem* wiersz);
    void BitBtnZapiszClick();
    void SpeedButtonSortClick();
    // The save question for unsaved edits of the row's dictionary: the edits stored or dropped
    // (true), or kept in the memo when the user closed the question without an answer (false).
    bool RozstrzygnijZmiany(QTreeWidgetItem* wiersz);

    bool m_wypelnianie = false;
};
