#pragma once

#include "reports/EdytorZestawow.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>

class KWModulItem;
class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TFormFormularzEdycjaPolaRaportu;
class TFormTekst;

// "Zestawy atrybutów": the attribute sets of one collection type, which choose and order the
// attributes of the details pane, the previews and the reports. The caller opens it with
// OtworzZestawyAtrybutow, shows it modally and afterwards reads BiezacyZestaw. Nothing reaches
// the file before "Zapisz wprowadzone zmiany", "Nowy ...", "Zapisz jako ..." or "Usuń".
class TFormEdycjaZestawu : public QDialog, public EdytorZestawow {
    Q_OBJECT
public:
    explicit TFormEdycjaZestawu(QWidget* rodzic = nullptr);
    ~TFormEdycjaZestawu() override;

    // The flag is taken for the callers that pass it and means nothing here.
    void OtworzZestawyAtrybutow(std::uint8_t tryb, KWModulItem* modul, const QString& nazwa,
                                int flaga = 1) override;
    // Makes sure the set exists in the file of ModulZestawu (of `modul`); false when the file
    // could not be written (shown).
    bool UtworzZestawAtrybutow(const QString& nazwa);
    bool UtworzZestawAtrybutow(KWModulItem* modul, const QString& nazwa) override;
    int PokazEdytorZestawow() override;
    QString ZestawPoZamknieciu() const override { return BiezacyZestaw; }
    // Writes the set (empty, or the rows of the set list) and the list of names.
    bool ZapiszZestaw(const QString& nazwa, bool pusty);

    KWModulItem* ModulZestawu = nullptr;
    std::uint8_t TrybOtwarcia = 0;
    QString ZadanyZestaw;
    QString BiezacyZestaw;

    QComboBox* AdvComboBoxSchemat = nullptr;
    QPushButton* ButtonZapiszJako = nullptr;
    QPushButton* ButtonUsun = nullptr;
    QPushButton* ButtonZapiszZestawJako = nullptr;
    QTreeWidget* ListViewPolaAll = nullptr;
    QTreeWidget* ListViewPola = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* SpeedButtonGora = nullptr;
    QPushButton* SpeedButtonDol = nullptr;
    QPushButton* SpeedButtonEdytujWpis = nullptr;
    QPushButton* ButtonZapisz = nullptr;
    QPushButton* BitBtn3 = nullptr;

    // The names as the dialog lists them, "*" among them.
    const QStringList& NazwyZestawow() const { return m_nazwy; }

private:
    void AdvComboBoxSchematChange();
    void ButtonZapiszClick();
    void ButtonZapiszJakoClick();
    void ZapiszZestawJakoNowy();
    void ButtonUsunClick();
    void SpeedButton3Click();
    void Powrot();
    void WszystkoZpowrotem();
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void SpeedButtonEdytujWpisClick();
    void ListViewPolaAllSelectItem(QTreeWidget* lista);
    void ListViewPolaAllCompare();

    // Asks for a new name: empty when not accepted, empty or refused (with its message).
    QString NowaNazwa(const QString& tytul);
    void WypelnijListeNazw(const QString& wybrana);

    QStringList m_nazwy;
    bool m_wypelnianie = false;
    TFormFormularzEdycjaPolaRaportu* m_formularz = nullptr;
    TFormTekst* m_tekst = nullptr;
};
