#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: logo, title and description of the edition, the maker's page. The family
// keepsakes edition (code "GE") is a program of its own to its users and has its own description
// and logo.
class TOProgramie : public QDialog {
    Q_OBJECT
public:
    explicit TOProgramie(QWidget* rodzic = nullptr);

    QLabel* ImageLOGO = nullptr;
    QLabel* LabelTytul = nullptr;
    QLabel* LabelOpis = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void FormShow();
    void Label1Click();
};
