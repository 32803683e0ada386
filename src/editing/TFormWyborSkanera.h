#pragma once

#include "platform/Skaner.h"

#include <QDialog>

class QComboBox;
class QPushButton;

// The scanner and the resolution of one scan. The device is always chosen here, even when there
// is one only: the user sees which scanner will run.
class TFormWyborSkanera : public QDialog {
    Q_OBJECT
public:
    explicit TFormWyborSkanera(const QList<UrzadzenieSkanera>& urzadzenia,
                               QWidget* rodzic = nullptr);

    // The choice after "Skanuj".
    QString Urzadzenie() const;
    int Rozdzielczosc() const;

    QComboBox* ComboBoxUrzadzenie = nullptr;
    QComboBox* ComboBoxRozdzielczosc = nullptr;
    QPushButton* ButtonSkanuj = nullptr;
    QPushButton* ButtonAnuluj = nullptr;

private:
    void WypelnijRozdzielczosci();

    QList<UrzadzenieSkanera> m_urzadzenia;
};
