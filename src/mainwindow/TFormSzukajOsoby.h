#pragma once

#include "model/Filtr.h"

#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The search dialog "Wyszukiwanie": builds a filter from a collection type, four chained
// conditions and the presence of photos and documents, and keeps the saved filters. Made once,
// shown modeless above the main window; closing only hides it, so its choices persist. It
// reaches the main window through the two functions it is given: apply the dialog's filter, and
// save the list of saved filters after it changed.
class TFormSzukajOsoby : public QDialog {
    Q_OBJECT
public:
    explicit TFormSzukajOsoby(QWidget* rodzic = nullptr);

    void UstawPolecenia(std::function<void()> zastosuj, std::function<void()> zapiszFiltry);

    // Prepares the dialog for showing: the collection types anew, no saved filter chosen.
    void OtworzWyszukiwanie();
    void FiltrZFormularza(KWFiltr& filtr) const;
    void FiltrDoFormularza(const KWFiltr* filtr);
    void WyczyscKryteria();

    void BitBtn1Click(); // "Zastosuj"
    void BitBtn2Click(); // "Zamknij"
    void BitBtn3Click(); // "Resetuj"
    void ComboBoxTypyObiektowChange();
    void ComboBoxPole1Change();
    void ComboBoxWar1Change();
    void AdvComboBoxListaFiltrowDropDown();
    void AdvComboBoxListaFiltrowChange();
    void ButtonUsunClick();
    void AdvComboBoxZapiszDropDown();
    void Button1Click(); // "Zapisz"

    // The dialog's own filter, filled by "Zastosuj" and read by the main window.
    KWFiltr Filtr;
    // The type whose attributes the field lists hold.
    QString KodZbioru;

    QComboBox* AdvComboBoxListaFiltrow = nullptr;
    QPushButton* ButtonUsun = nullptr;
    QComboBox* ComboBoxTypyObiektow = nullptr; // items carry their type's code
    std::array<QComboBox*, 4> ComboBoxPole{};  // items carry the attribute number
    std::array<QComboBox*, 4> ComboBoxWar{};
    std::array<QLineEdit*, 4> EditWar{};
    QComboBox* ComboBoxZdjecia = nullptr;
    QComboBox* ComboBoxDokumenty = nullptr;
    QComboBox* ComboBoxTransakcje = nullptr;
    QLabel* LabelTransakcje = nullptr;
    QComboBox* AdvComboBoxZapisz = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

private:
    void wybierzTyp(int pozycja);
    // Each value edit shows only for operators that take a value.
    void pokazWartosci();

    std::function<void()> m_zastosuj;
    std::function<void()> m_zapiszFiltry;
};
