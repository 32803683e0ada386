#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

class KWModulItem;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QWidget;
class TObiektPX;
class TOpisAtr;

// The value controls of the entry editor's "Ogólne" tab: one control per attribute definition of
// the collection type, made at run time inside the scroll area's widget, named "ATR_" + the
// attribute number (a price's currency "ATR_W_" + number), and the way values go into them and
// come back out as the texts the catalogue stores.
//
// The attributes of the valuation, purchase and sale groups (20..49), the computed ones (6..9)
// and the rating (13) get no control here: the editor shows them in its own places.
class KontrolkiWartosci : public QObject {
    Q_OBJECT
public:
    // Layout, in pixels, as the controls are placed: the label column left of them, number
    // edits narrower than text, a memo a number of lines high.
    static constexpr int LewyMargines = 20;
    static constexpr int KolumnaEtykiet = 145;
    static constexpr int MarginesEtykiety = 4;
    static constexpr int Odstep = 4;
    static constexpr int SzerokoscLiczby = 129;
    static constexpr int SzerokoscSlownika = 35;
    static constexpr int SzerokoscWaluty = 59;
    static constexpr int RozmiarCzcionki = 10;

    // The controls live in the scroll area's widget, which they are sized into.
    explicit KontrolkiWartosci(QScrollArea* obszar, QObject* rodzic = nullptr);

    // The colours of controls that take input and of read-only ones.
    static QColor KolorWprowadzania();
    static QColor KolorTylkoDoOdczytu();
    static void UstawKolor(QWidget* kontrolka, const QColor& kolor);
    // A currency choice: the home currency (gWaluta) and the five others, the first chosen.
    static void WypelnijWaluty(QComboBox& lista);

    // Destroys the controls and makes them anew for the type's definitions, each definition's
    // `Kontrolka` pointing at its control. The read-only state of attributes 2, 10 and 11 follows
    // the AllowEdit settings of that moment.
    void Buduj(const KWModulItem& modul);
    // The control of attribute 1 (else the first value that can be typed in), which takes the
    // focus; nullptr when there is none.
    QWidget* KontrolkaFokusu() const { return m_fokus; }

    // A control by name ("ATR_1001"), the control of an attribute and its currency choice.
    QWidget* Kontrolka(const QString& nazwa) const;
    QWidget* KontrolkaAtrybutu(int numer) const;
    QComboBox* WalutaAtrybutu(int numer) const;
    // The label beside a control, "" when it has none.
    static QString EtykietaKontrolki(const QWidget* kontrolka);

    // One value into one control: `kontrolka`, else the control named `nazwa`; nothing without a
    // definition or a control. `obiekt` gives a price its currency.
    void UstawPole(const TOpisAtr* opis, QWidget* kontrolka, const QString& nazwa,
                   const QString& tekst, const TObiektPX* obiekt = nullptr) const;
    // The text of one control as the catalogue stores it (`surowy`: as shown). No control gives
    // "".
    QString OdczytajPole(QWidget* kontrolka, const QString& nazwa, bool surowy,
                         const TOpisAtr* opis) const;

    // Every value of the entry that has a control here into the controls, and back. Reading
    // writes each of these attributes (an attribute without a control as "").
    void Wstaw(const KWModulItem& modul, const TObiektPX& obiekt) const;
    void Odczytaj(const KWModulItem& modul, TObiektPX& obiekt) const;

    // Each composite's control gets its parts' texts joined by blanks, in the order of the
    // definitions (a part that is a composite placed earlier gives its new text).
    void PrzeliczZlozone(const KWModulItem& modul) const;

    // What a number or price edit shows once the user leaves it: grouped digits, a price with
    // two decimals.
    static void PoWyjsciuZLiczby(QLineEdit& edycja);
    // Makes the edit a price edit for PoWyjsciuZLiczby.
    static void OznaczKwote(QLineEdit& edycja);

signals:
    // A value changed (any control, also while values are put in).
    void Zmieniono();
    // The dictionary button of the attribute was pressed.
    void Slownik(int numer);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QWidget* kontener() const;
    QLabel* dodajEtykiete(const QString& tekst, int gora, int wysokosc, bool doGory);
    void podlacz(QWidget* kontrolka);

    QScrollArea* m_obszar;
    QPointer<QWidget> m_fokus;
};
