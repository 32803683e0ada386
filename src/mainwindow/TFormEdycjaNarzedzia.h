#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Edycja": one external tool, its name and its target (a program or a web link). The caller
// sets Nazwa and Sciezka, shows the dialog and reads them back when Zatwierdzono is set.
class TFormEdycjaNarzedzia : public QDialog {
    Q_OBJECT
public:
    explicit TFormEdycjaNarzedzia(QWidget* rodzic = nullptr);

    QString Nazwa;
    QString Sciezka;
    bool Zatwierdzono = false;

    void FormShow();
    // "Zapisz": refuses an empty name or target and stays open.
    void BitBtn1Click();
    void BitBtn2Click();

    QLineEdit* EditNazwa = nullptr;   // "Nazwa programu lub strony WWW"
    QLineEdit* EditSciezka = nullptr; // "Program lub link do strony internetowej"
    QPushButton* ButtonPrzegladaj = nullptr;
    QPushButton* BitBtn1 = nullptr; // "Zapisz"
    QPushButton* BitBtn2 = nullptr; // "Zamknij"

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void przegladaj();
};
