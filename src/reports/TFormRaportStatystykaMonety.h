#pragma once

#include "reports/RaportStatystyka.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class KWModulItem;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TFormCreateWydruk;

// The statistics dialog "Zestawienia ilościowe": the entries of one collection type grouped by
// the value of an attribute (or the year and month of a date), one row per group with its counts
// and money totals. Made once and reused: the title, the scope, "Rok", "Miesiąc" and the
// direction keep their state between openings; the type, the field and the column and sort
// choices are filled again by every opening.
class TFormRaportStatystykaMonety : public QDialog {
    Q_OBJECT
public:
    explicit TFormRaportStatystykaMonety(TFormCreateWydruk* wydruk, QWidget* rodzic = nullptr);

    // Offers every collection type and selects the one shown now (the first when none is). The
    // flag is not used.
    void OtworzZestawienie(bool flaga);
    // The field, column and sort choices of the selected type.
    void WypelnijKolumnyZestawienia();
    // "Rok" and "Miesiąc" can be used only for a date field.
    void ComboBoxPoleChange();
    // "Generuj raport": the groups, sorted, in the print preview.
    void BitBtn2Click();

    // The type chosen in "Zbiór:" (nullptr without a catalogue or a type).
    KWModulItem* WybranyZbior() const;

    RaportStatystyka Raport;
    // The entry numbers of the scope "Zaznaczone pozycje", filled by the caller before opening.
    std::vector<std::int32_t> WybraneIdentyfikatory;

    QLineEdit* LabeledEditRaportName = nullptr;
    QCheckBox* CheckBoxTytul = nullptr;
    QComboBox* ComboBoxTypyObiektow = nullptr;
    QRadioButton* RadioButtonZaznaczone = nullptr;
    QRadioButton* RadioButtonZbiorczeFiltr = nullptr;
    QRadioButton* RadioButtonZbiorczyWszystko = nullptr;
    QComboBox* ComboBoxPole = nullptr;
    QCheckBox* CheckBoxTylkoRok = nullptr;
    QCheckBox* CheckBoxTylkoRokMiesiac = nullptr;
    QListWidget* CheckListBoxPola = nullptr;
    QComboBox* AdvComboBoxNazwa = nullptr;
    QComboBox* AdvComboBoxKierunek = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

private:
    void zbudujKontrolki();
    void dodajKolumne(const QString& naglowek, qint32 kod, bool zaznaczona);

    TFormCreateWydruk* m_wydruk;
};
