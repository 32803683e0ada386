#pragma once

#include <QDialog>
#include <array>
#include <memory>

class KWModulItem;
class ListaAtrybutowZbioru;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TFormAtrybutEdycja;
class TFormListaModulow;
class TOpisAtr;

// "Edytor zbiorów": the collection types of the catalogue, added (blank or from templates),
// copied, moved, deleted, and one at a time edited on a working copy that "Zapisz" writes back.
// Nothing here writes the database file: the main window reads `Zapisano` afterwards.
class TEdytorObiektowForm : public QDialog {
    Q_OBJECT
public:
    explicit TEdytorObiektowForm(QWidget* rodzic = nullptr);
    ~TEdytorObiektowForm() override;

    void BudujPrzyciskiZbiorow(const QString& kod);
    void PokazDaneObiektu(QAbstractButton* przycisk);
    // 1 go on, 0 stay, -1 go on with the unsaved new type removed from the database.
    int PytajOZapis();
    void PokazDefinicje();
    void WierszAtrybutu(QTreeWidgetItem* wiersz, const TOpisAtr& opis, bool nowy);
    void UstawPrzyciski();
    void UstawPrzyciskiPrzesuwania();
    void UstawWidocznoscEdycji();
    void ZapiszZmiany();
    void PrzesunZbior(bool wGore);

    // The commands of the buttons.
    void BitBtn4Click();
    void ImportujZbiory();
    void TworzKopie();
    void BitBtnUsunClick();
    void SpeedButtonDodajAtrClick();
    void SpeedButtonEdytujAtrClick();
    void SpeedButtonUsunAtrClick();
    void ZapiszModul();

    // The type buttons in list order.
    QList<QPushButton*> PrzyciskiZbiorow() const;

    std::unique_ptr<KWModulItem> KopiaZbioru;
    QPushButton* WybranyPrzycisk = nullptr;
    bool Zmiany = false;
    bool Zapisano = false;
    bool BudujPrzyAktywacji = true;

    QLabel* PanelLabelZbiory = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* PanelEdycjaZbiorami = nullptr;
    QPushButton* BitBtnInsert = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtnKopia = nullptr;
    QPushButton* SpeedButtonGora = nullptr;
    QPushButton* SpeedButtonDol = nullptr;
    QPushButton* BitBtnUsun = nullptr;
    QStackedWidget* PanelTlo = nullptr;
    QWidget* PanelDaneModulu = nullptr;
    QLabel* PanelTytulObiektu = nullptr;
    QLineEdit* AdvEditNazwa = nullptr;
    QLineEdit* AdvEditNazwaSingle = nullptr;
    QLineEdit* AdvEditKod = nullptr;
    QComboBox* AdvComboBoxPoliczalnosc = nullptr;
    QComboBox* AdvComboBoxOcenialnosc = nullptr;
    QComboBox* AdvComboBoxNabycie = nullptr;
    QComboBox* AdvComboBoxSprzedaz = nullptr;
    QComboBox* AdvComboBoxWycena = nullptr;
    ListaAtrybutowZbioru* ListViewAtrybuty = nullptr;
    QPushButton* SpeedButtonHELP = nullptr;
    QPushButton* Save = nullptr;
    QPushButton* Load = nullptr;
    QPushButton* SpeedButtonDodajAtr = nullptr;
    QPushButton* SpeedButtonEdytujAtr = nullptr;
    QPushButton* SpeedButtonUsunAtr = nullptr;
    QPushButton* SpeedButtonSaveAtrybuty = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;

    TFormAtrybutEdycja* FormAtrybut = nullptr;
    TFormListaModulow* FormListaModulow = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void done(int wynik) override;

private:
    void zbudujOkno();
    QWidget* zbudujKolumneZbiorow();
    QWidget* zbudujDaneZbioru();
    void AdvComboBoxPoliczalnoscChange(QComboBox* lista);
    void AdvEditNazwaChange();
    // The working copy's attributes put in the order of the rows (nothing is copied).
    void PrzebudujKopie();
    // Loads the attribute into the attribute dialog with the copy's groups and shows it.
    bool EdytujAtrybut(const TOpisAtr& opis);
    void ZaznaczWiersz(QTreeWidgetItem* wiersz);
    void PrzepiszPola();

    QButtonGroup* m_grupaZbiorow = nullptr;
    QWidget* m_wnetrzeZbiorow = nullptr;
    QVBoxLayout* m_ukladZbiorow = nullptr;
    bool m_wypelnianie = false;
};
