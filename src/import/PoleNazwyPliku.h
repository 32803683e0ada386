#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

// A file name field: the name typed by hand, or chosen with "..." in the open dialog.
class PoleNazwyPliku : public QWidget {
    Q_OBJECT
public:
    PoleNazwyPliku(const QString& tytulDialogu, const QString& filtr, QWidget* rodzic = nullptr);

    QString Tekst() const;
    void UstawTekst(const QString& tekst);
    QLineEdit* Edycja() const { return m_edycja; }
    QToolButton* Przycisk() const { return m_przycisk; }

signals:
    void Zmieniono(const QString& tekst);
    // The open dialog was closed with a file chosen.
    void Wybrano();

private:
    void wybierz();

    QString m_tytul;
    QString m_filtr;
    QLineEdit* m_edycja;
    QToolButton* m_przycisk;
};
