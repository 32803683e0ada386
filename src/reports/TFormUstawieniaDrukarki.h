#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QPrinter;
class QRadioButton;

// The printer set-up: which printer, which paper, which way up. It changes the printer only when
// confirmed.
class TFormUstawieniaDrukarki : public QDialog {
    Q_OBJECT
public:
    // `drukarki`: the printers to choose from, as the system lists them now.
    TFormUstawieniaDrukarki(QPrinter& drukarka, const QStringList& drukarki,
                            QWidget* rodzic = nullptr);
    explicit TFormUstawieniaDrukarki(QPrinter& drukarka, QWidget* rodzic = nullptr);

    // Puts the choices into the printer.
    void Zastosuj();

    QComboBox* ComboDrukarka = nullptr;
    QComboBox* ComboPapier = nullptr;
    QRadioButton* RadioPionowo = nullptr;
    QRadioButton* RadioPoziomo = nullptr;

private:
    QPrinter& m_drukarka;
};
