#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;
class QTreeWidget;
class TFormFormularzEdycjaPolaRaportu;
class TFormTekst;
class TFormWyborPol;

// "Dostosuj układ kolumn": the column sets of one collection type's entry list, one section of
// its ".columns" file each. The caller opens it with OtworzZestawy, shows it modally and reads
// ZmienionoBiezacy, Wybrano and WybranyZestaw.
class TFormDostosujKolumny : public QDialog {
    Q_OBJECT
public:
    explicit TFormDostosujKolumny(QWidget* rodzic = nullptr);

    void OtworzZestawy(int tryb, const QString& kod, const QString& nazwa);
    void WczytajZestawy(const QString& nazwa);

    QString Kod;
    QString PlikKolumn;
    int TrybOtwarcia = 0;
    QString ZadanyZestaw;
    QString WybranyZestaw;
    bool Wybrano = false;
    bool ZmienionoBiezacy = false;

    QComboBox* AdvComboBoxZestawy = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* ButtonZapiszJako = nullptr;
    QPushButton* Button2 = nullptr;
    QTreeWidget* ListViewPola = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButtonGora = nullptr;
    QPushButton* SpeedButtonDol = nullptr;
    QPushButton* SpeedButtonEdytujWpis = nullptr;
    QPushButton* SpeedButton5 = nullptr;
    QPushButton* SpeedButtonSave = nullptr;
    QPushButton* BitBtn2 = nullptr;

private:
    void AdvComboBoxZestawyChange();
    void Button1Click();
    void ButtonZapiszJakoClick();
    void Button2Click();
    void SpeedButton2Click();
    void SpeedButtonEdytujWpisClick();
    void SpeedButton5Click();
    void SpeedButtonSaveClick();
    void BitBtn2Click();
    void ListViewPolaSelectItem();
    void Przesun(int o);
    // Asks for a new set name: empty when not accepted, empty or refused (with its message).
    QString NowaNazwa();
    bool ZapiszBiezacy();
    bool CzyBiezacyZbioru(const QString& nazwa) const;

    bool m_wypelnianie = false;
    TFormFormularzEdycjaPolaRaportu* m_formularz = nullptr;
    TFormTekst* m_tekst = nullptr;
    TFormWyborPol* m_wyborPol = nullptr;
};
