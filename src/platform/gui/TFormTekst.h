#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The one-line text prompt: names of new column sets and attribute sets.
class TFormTekst : public QDialog {
    Q_OBJECT
public:
    explicit TFormTekst(QWidget* rodzic = nullptr);

    // Shows the prompt with the caller's text in the field. The field's text is copied back in
    // every case; true only when the user accepted it.
    bool ZapytajOTekst(const QString& tytul, const QString& etykieta, QString& tekst);

    QLabel* LabelAdvEdit1 = nullptr;
    QLineEdit* AdvEdit1 = nullptr;
    QPushButton* ButtonTak = nullptr;
    QPushButton* ButtonNie = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void ButtonTakClick();
    void ButtonNieClick();

    bool m_wynik = false;
};
