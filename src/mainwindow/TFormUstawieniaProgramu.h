#pragma once

#include <QDialog>

class PanelKoloru;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPainter;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

// "Ustawienia programu": the settings variables in memory (the main window writes them to
// config.ini when it closes). Mode 1 shows the general pages, mode 10 only the data root.
class TFormUstawieniaProgramu : public QDialog {
    Q_OBJECT
public:
    explicit TFormUstawieniaProgramu(QWidget* rodzic = nullptr);

    // Fills the dialog for the mode; the caller then shows it.
    void PokazUstawienia(int tryb);
    void UstawieniaDoFormularza();
    void UstawieniaZFormularza();

    // Results for the caller.
    bool ZmianaWygladu = false;
    QString NowyFolderDanych;

    int Tryb = 1;
    bool Zmieniono = false;
    bool Wypelnianie = false;
    bool UstawianieFolderu = false;

    // The handlers, as the controls call them.
    void ZmianaDanych();
    void AdvComboBoxKsztaltRamkiChange();
    void Ustawienia_TextColorClick(PanelKoloru* panel);
    void AdvEditMarginTopExit();
    void FolderChange();
    void AdvDirectoryFolderDaneShowDirectoryDialog();
    // Checks the frame picture of the style chosen (falling back to the rectangular frame when
    // it is missing) and repaints the preview.
    void PaintBoxPodgladPaint();
    void FormActivate();
    void BitBtnZapiszClick();
    // Every exchange rate empty or a number as a price is written; else the first wrong one is
    // shown with a message and false is returned.
    bool KursyPoprawne();
    // The close box, Escape and "Zamknij": with changes the user is asked whether to apply them
    // (Yes closes accepted), to drop them, or to stay in the dialog.
    void FormClose();
    // Paints the preview into the box; the picture was checked by PaintBoxPodgladPaint.
    void RysujPodglad(QPainter& p, const QRect& r) const;

    QTabWidget* PageControl = nullptr;
    QWidget* TabOgolne = nullptr;
    QWidget* TabWaluty = nullptr;
    QWidget* TabUstawienia = nullptr;
    QWidget* TabFolder = nullptr;

    QCheckBox* CheckBoxDwaZdjecia = nullptr;
    QCheckBox* CheckBoxKopia = nullptr;
    QCheckBox* CheckBoxEdycjaID = nullptr;
    QCheckBox* CheckBoxEdycjaDatWpr = nullptr;
    QCheckBox* CheckBoxEdycjaDataMod = nullptr;
    QCheckBox* CheckBoxAutoShow = nullptr; // hidden

    QLineEdit* EditWaluta = nullptr;
    QLineEdit* EditUSD = nullptr;
    QLineEdit* EditEUR = nullptr;
    QLineEdit* EditGBP = nullptr;
    QLineEdit* EditCHF = nullptr;
    QLineEdit* EditJPY = nullptr;

    PanelKoloru* PanelBackColor = nullptr;
    PanelKoloru* PanelTextColor = nullptr;
    QComboBox* AdvComboBoxKsztaltRamki = nullptr;
    PanelKoloru* PanelRamkaBack = nullptr;
    PanelKoloru* PanelRamkaBackTo = nullptr;
    PanelKoloru* PanelRamkaLine = nullptr;
    QWidget* LabelRamkaBack = nullptr;
    QWidget* LabelRamkaLine = nullptr;
    QWidget* PaintBoxPodglad = nullptr;
    QComboBox* ComboBoxCzcionka = nullptr;
    PanelKoloru* PanelListaBack = nullptr;        // hidden
    PanelKoloru* PanelListaNieparzysty = nullptr; // hidden
    PanelKoloru* PanelListaParzysty = nullptr;    // hidden
    QComboBox* ComboBoxSeparator = nullptr;
    QCheckBox* CheckBoxCSVDokumenty = nullptr;
    QCheckBox* CheckBoxCSVZdjecia = nullptr;
    QSpinBox* EditMarginT = nullptr;
    QSpinBox* EditMarginB = nullptr;
    QSpinBox* EditMarginL = nullptr;
    QSpinBox* EditMarginR = nullptr;

    QLineEdit* EditFolderDane = nullptr; // "Folder główny"
    QPushButton* ButtonFolderDane = nullptr;
    // "Dane", "Zdjęcia i dokumenty", "Archiwum", "Miniatury zdjęć", "Ustawienia", "Raporty i
    // wydruki".
    QList<QLineEdit*> FolderyPochodne;

    QPushButton* BitBtnZapisz = nullptr; // "Zastosuj"
    QPushButton* BitBtnZamknij = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void zbudujOgolne();
    void zbudujWaluty();
    void zbudujUstawienia();
    void zbudujFolder();
    void oznaczZmiane();
    // The frame picture of style 0 to 2 in the program folder: the ".png", else the ".jpg"
    // (which is named in the message when neither exists).
    QString obrazRamki(int styl, bool* istnieje) const;
};
