#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// "Edycja wpisu": the caption and width of one column of a report, a column set or an attribute
// set. The caller fills NazwaPola and SzerokoscPola, calls WczytajDanePola, shows the dialog
// and reads Wynik (1 after "Zastosuj", -1 otherwise) and the two fields.
class TFormFormularzEdycjaPolaRaportu : public QDialog {
    Q_OBJECT
public:
    explicit TFormFormularzEdycjaPolaRaportu(QWidget* rodzic = nullptr);

    void WczytajDanePola();

    QString NazwaPola;
    int SzerokoscPola = 0;
    int Wynik = -1;

    QLineEdit* LabeledEditOpis = nullptr;
    QLineEdit* LabeledEditSzerokosc = nullptr;
    QPushButton* ButtonZastosuj = nullptr;
    QPushButton* ButtonZamknij = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void ButtonZastosujClick();
};
