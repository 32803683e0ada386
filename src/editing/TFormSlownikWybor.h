#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class TFormSlownikEdycja;

// The dictionary picker: the values of an attribute's dictionary, those the field already holds
// selected, to choose one or more from. A value typed by hand that the dictionary lacks is shown
// (selected) too, without entering the dictionary.
class TFormSlownikWybor : public QDialog {
    Q_OBJECT
public:
    explicit TFormSlownikWybor(QWidget* rodzic = nullptr);

    // Always true.
    bool WypelnijSlownik(const QString& tytul, QStringList* slownik, const QString& wartosc,
                         bool wieleLinii);
    // The selected values in list order: lines for a memo, else joined by the separator.
    QString WybraneWartosci(bool wieleLinii) const;

    bool Wybrano = false;

    QLabel* LabelTytul = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    TFormSlownikEdycja* EdytorSlownika = nullptr;

private:
    void BitBtn1Click();
    void BitBtn2Click();

    QStringList* Slownik = nullptr;
    bool WieleLinii = false;
};
