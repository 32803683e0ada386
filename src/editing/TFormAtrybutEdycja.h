#pragma once

#include <QDialog>
#include <array>
#include <memory>

class KWModulItem;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFormSlownikEdycja;
class TOpisAtr;
struct WartosciAtrybutu;

// The attribute-definition dialog: one attribute of a collection type, edited on a copy of its
// own. The caller loads it (UstawAtrybut), gives the group list its items, shows it and, when
// `Zaakceptowano`, takes `EdytowanyAtrybut`.
class TFormAtrybutEdycja : public QDialog {
    Q_OBJECT
public:
    explicit TFormAtrybutEdycja(QWidget* rodzic = nullptr);
    ~TFormAtrybutEdycja() override;

    void UstawAtrybut(const TOpisAtr& opis, const KWModulItem* zbior);
    void PokazAtrybut();
    // What the controls hold now, as "Zapisz" reads it.
    WartosciAtrybutu Wartosci() const;

    std::unique_ptr<TOpisAtr> EdytowanyAtrybut;
    const KWModulItem* Zbior = nullptr;
    bool Zaakceptowano = false;

    QLabel* LabelTytul = nullptr;
    QLineEdit* AdvEditNazwa = nullptr;
    QComboBox* AdvComboBoxGrupa = nullptr;
    QComboBox* AdvComboBoxZestawy = nullptr;
    QCheckBox* CheckBoxPodtutul = nullptr;
    QLineEdit* AdvEditSzerokosc = nullptr;
    QComboBox* AdvComboBoxWyrownanie = nullptr;
    QComboBox* AdvComboBoxPokazNaLiscie = nullptr;
    QLineEdit* AdvEditDokladnosc = nullptr;
    QComboBox* AdvComboBoxListaPodpowiedzi = nullptr;
    QComboBox* AdvComboBoxSlownikWartosci = nullptr;
    QPushButton* SpeedButtonSlownik = nullptr;
    QComboBox* AdvComboBoxUnique = nullptr;
    QLineEdit* AdvEditMemNumRows = nullptr;
    QGroupBox* GroupBoxZlozony = nullptr;
    std::array<QComboBox*, 3> AdvComboBoxAtr{};
    QPushButton* SpeedButtonHELP = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    TFormSlownikEdycja* EdytorSlownika = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void BitBtn1Click();
    void BitBtn3Click();
    void AdvComboBoxZestawyChange();
    void AdvComboBoxSlownikWartosciChange();
    void SpeedButtonSlownikClick();

    bool PokazPrzyAktywacji = false;
};
