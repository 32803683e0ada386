#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The program's yes/no question, asked before anything that cannot be undone (deleting entries,
// pictures, sets; copying or moving entries; importing; changing the data folder). "NIE" has the
// focus, so that a hasty Enter never agrees.
class TFormPytanie : public QDialog {
    Q_OBJECT
public:
    explicit TFormPytanie(QWidget* rodzic = nullptr);

    // true only when the user pressed "TAK".
    bool PytanieTakNie(const QString& tekst);

    QLabel* LabelTekstPytania = nullptr;
    QPushButton* ButtonTak = nullptr;
    QPushButton* ButtonNie = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void ButtonTakClick();
    void ButtonNieClick();

    bool m_wynik = false;
};

// The one question window of the program, made on first use and kept until the application's
// event loop ends.
TFormPytanie& formPytanie();
