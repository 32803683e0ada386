#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The dictionary editor: the values of one dictionary, one per line, to type or paste. It edits
// the list its caller hands over; "Zapisz" stores the lines into it, "Anuluj" leaves it alone.
class TFormSlownikEdycja : public QDialog {
    Q_OBJECT
public:
    explicit TFormSlownikEdycja(QWidget* rodzic = nullptr);

    void UstawSlownik(const QString& tytul, QStringList* slownik);

    // The last "Zapisz" stored a text the user had changed.
    bool ZapisanoZmiany = false;

    QLabel* LabelTytul = nullptr;
    QPlainTextEdit* MemoLista = nullptr;
    QPushButton* SpeedButtonSort = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn3 = nullptr;

private:
    void BitBtn1Click();
    void SpeedButtonSortClick();

    QStringList* Slownik = nullptr;
    bool Zmieniono = false;
};

// The memo's text as dictionary lines and back, shared by every window that edits a dictionary.
QStringList LinieMemo(const QPlainTextEdit& memo);
void UstawLinieMemo(QPlainTextEdit& memo, const QStringList& linie);
// The pale yellow of the program's input fields.
void UstawTloWprowadzania(QWidget* kontrolka);
// The bold, wrapping title line "LabelTytul" over a dictionary.
QLabel* EtykietaTytulu(QWidget* rodzic);
