#pragma once

#include "platform/Interakcja.h"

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
    // The same question where "NIE" drops unsaved data: Escape and the close box answer
    // Anuluj, so that only a pressed button can lose anything.
    OdpowiedzTNA PytanieTakNieAnuluj(const QString& tekst);

    QLabel* LabelTekstPytania = nullptr;
    QPushButton* ButtonTak = nullptr;
    QPushButton* ButtonNie = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void ButtonTakClick();
    void ButtonNieClick();

    OdpowiedzTNA m_odpowiedz = OdpowiedzTNA::Anuluj;
};

// The one question window of the program, made on first use and kept until the application's
// event loop ends.
TFormPytanie& formPytanie();
