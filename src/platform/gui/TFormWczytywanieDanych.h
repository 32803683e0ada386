#pragma once

#include "platform/PostepWczytywania.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;

// The small window shown while a database file is read: how many entries there are and how far
// the reading has come.
class TFormWczytywanieDanych : public QDialog, public PostepWczytywania {
    Q_OBJECT
public:
    explicit TFormWczytywanieDanych(QWidget* rodzic = nullptr);

    void Pokaz() override;
    void ZerujPostep() override;
    void PokazPostep(int pasek, int wartosc, int suma) override;
    void Zamknij() override;

    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* LabelWizyty = nullptr;
    QProgressBar* ProgressBar3 = nullptr;
    QLabel* Label9 = nullptr;

private:
    void odswiez(bool natychmiast);

    QElapsedTimer m_odOdswiezenia;
};
