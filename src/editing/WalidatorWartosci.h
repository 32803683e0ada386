#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;
class TOpisAtr;

// Checks a number, price or date on entry, by the attribute's type code, so that what the user
// types can always become a valid value: a keystroke that could not is refused, and a value left
// unfinished is marked in the error colour with the reason in its tooltip. Values put in by the
// program (read from files, imports) are not checked: they are shown as they are.
class WalidatorWartosci : public QValidator {
    Q_OBJECT
public:
    enum class Rodzaj { Calkowita, Rzeczywista, Kwota, Data };

    explicit WalidatorWartosci(Rodzaj rodzaj, QObject* rodzic = nullptr);

    State validate(QString& tekst, int& pozycja) const override;
    Rodzaj rodzaj() const { return m_rodzaj; }

    // The kind for a type code (LN, LR, PRICE, DATE); false for the others, which are free text.
    static bool RodzajTypu(const TOpisAtr& opis, Rodzaj& rodzaj);

    // Installs the check into the edit (owned by it) and marks the edit whenever it loses the
    // focus.
    static void Ustaw(QLineEdit& edycja, Rodzaj rodzaj);
    // Why the edit's value cannot be stored ("" when it can): an unfinished value.
    static QString Blad(const QLineEdit& edycja);
    // The edit's whole value can be stored: empty or complete. Unlike Blad it also refuses a
    // value put in by the program that no keystroke could have made.
    static bool Poprawna(const QLineEdit& edycja);
    // The error colour and tooltip when Blad is not empty, else the input colour and no tooltip.
    static void OznaczStan(QLineEdit& edycja);

    static QColor KolorBledu();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    Rodzaj m_rodzaj;
};
