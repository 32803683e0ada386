#pragma once

#include "reports/RaportStatystyka.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class EdytorZestawow;
class KWModulItem;
class PlikIni;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class QWidget;
class TFormCreateWydruk;
class TFormSortujOsoby;
class TObiektPX;

// The detail-report options the report dialog keeps between runs of the program (section
// "RaportDetail" of "config.ini"); the names are those of the dialog's controls, which the file
// uses as its keys.
struct UstawieniaRaportuSzczegolowego {
    bool CheckBoxUzyjZZestawu = true;
    bool CheckBoxPokazAtrDwieKolumny = false;
    bool CheckBoxGenerujPodtytul = true;
    bool CheckBoxDrukujZdjecia = true;
    int AdvComboBoxZdjecieGlowneForma = 1;
    bool CheckBoxZdjecieGlowneMultiple = true;
    int AdvEditImageMaxH = 350;
    bool CheckBoxDrukujDokumenty = true;
    bool CheckBoxDolaczNumer = false;
    bool CheckBoxNowaStrona = true;
    bool CheckBoxPokazKrawedzie = false;
};

// A width stored in an attribute set: a hand-edited value that is no whole number above 0 is
// the reader's default, 100.
int SzerokoscZZestawu(const QString& tekst);
// An attribute number stored in an attribute set; -1 (no attribute) when it is no whole number.
int KodZZestawu(const QString& tekst);

// The report dialog of the list and detail reports. It is created once and reused; between two
// openings it keeps its last state. A caller fills WybraneIdentyfikatory, calls OtworzRaport and
// TrybZaznaczonych and then shows the dialog modally. The detail options live in Szczegoly; the
// controls show them and every change of a control goes back into them at once.
class TFormRaportListaObiektow : public QDialog {
    Q_OBJECT
public:
    explicit TFormRaportListaObiektow(QWidget* rodzic = nullptr);
    ~TFormRaportListaObiektow() override;

    // Reads (czytaj) or writes the detail-report options in "RaportDetail" of an open INI file;
    // false when the file could not be written.
    bool OpcjeRaportuSzczegolowego(PlikIni& plik, bool czytaj);

    // Prepares the dialog for one report: a list report (trybListy) or a detail report of the
    // collection type with that code ("ALL" for every type), with the attribute set `zestaw`
    // preselected. The code must name an existing type.
    void OtworzRaport(bool trybListy, const QString& zestaw, const QString& kod);
    // Fixes the scope to the entries of WybraneIdentyfikatory (true) or lets the user choose it.
    void TrybZaznaczonych(bool zaznaczone);
    // The preview of one entry (which need not be in the entry list) with the type's attribute
    // set of that name; false, showing nothing, when the type has no such set.
    virtual bool PodgladJednegoObiektu(const KWModulItem& modul, const TObiektPX& obiekt, int numer,
                                       const QString& zestaw);
    // Whether PodgladJednegoObiektu can show anything; the windows enable their "Podgląd" by it.
    virtual bool PodgladJednegoDostepny() const { return true; }

    // The preview of one entry as the main window and the entry editor offer it: when the type
    // has no set `zestaw`, the user may have it made and edited, and the preview is tried once
    // more.
    void PodgladZZestawem(KWModulItem& modul, const TObiektPX& obiekt, int numer,
                          const QString& zestaw);
    // Makes the set when the type has none of that name and opens the set editor on it.
    void EdytujZestawPodgladu(KWModulItem& modul, const QString& zestaw);
    // "Edytuj ...": the set editor on the sets of the type the dialog was opened for, starting
    // at `zestaw`; returns the set it ended on (`zestaw` when there is nothing to edit).
    QString EdytujZestawy(const QString& zestaw);

    void UstawEdytorZestawow(EdytorZestawow* edytor) { m_edytorZestawow = edytor; }
    // The report host that builds, previews and exports the documents.
    void UstawWydruk(TFormCreateWydruk* wydruk) { m_wydruk = wydruk; }
    // The program's sort dialog; its "Zastosuj" is the main window's.
    void UstawSortowanie(TFormSortujOsoby* sortuj) { m_sortuj = sortuj; }

    // Lists the sets of the chosen type in the set combo, selecting `zestaw`, and fills the
    // attribute combos and the field list.
    void WypelnijZestawyRaportu(const QString& zestaw);
    // The set combo, the title attribute, the main photos, grouping and layout changed.
    void AdvComboBoxSchematListaChange();
    // The field list from the chosen set, or every attribute of the type when the set gives
    // nothing usable.
    void WczytajPolaZestawu();
    void CheckBoxUzyjZZestawuClick();
    void FormActivate();
    void ButtonEdytujZestawClick();
    void SortowanieZmien(); // "..." of "Sortowanie"
    void BitBtn1Click();    // "Drukarki"
    // "Podgląd" (tag 1) and "Generuj PDF" (tag 2).
    void BitBtnRaportListaClick(int tag);
    // "Zapisz jako CSV".
    void BitBtnCSVClick();
    void ComboBoxTypyObiektowChange();

    // The title the buttons give the report (and show in the title edit when automatic).
    QString TytulRaportu();
    // The width hint of the detail report: 30 and the widths of the field list.
    int SzerokoscPol() const;

    UstawieniaRaportuSzczegolowego Szczegoly;
    // The entry numbers chosen by the caller, filled before OtworzRaport.
    std::vector<std::int32_t> WybraneIdentyfikatory;
    bool TrybListy = false;
    // The collection type the dialog was opened for.
    const KWModulItem* Zbior = nullptr;

    // Filled by the buttons for each report.
    RaportStatystyka Raport;
    QString SeparatorCSV = QStringLiteral(";");

    QLineEdit* LabeledEditRaportName = nullptr;
    QCheckBox* CheckBoxTytul = nullptr;
    QLineEdit* LabeledEditZbiorName = nullptr;
    QComboBox* ComboBoxTypyObiektow = nullptr;
    // The scope of the report.
    QRadioButton* RadioButtonZbiorczyWszystko = nullptr;
    QRadioButton* RadioButtonZaznaczone = nullptr;
    QRadioButton* RadioButtonZbiorczeFiltr = nullptr;
    QLineEdit* LabeledEditSortowanie = nullptr;
    QPushButton* Button2 = nullptr;
    QComboBox* AdvComboBoxGrupowanie = nullptr;
    QComboBox* AdvComboBoxUklad = nullptr;
    QComboBox* AdvComboBoxAtrybutTytul = nullptr;
    QCheckBox* CheckBoxGenerujPodtytul = nullptr;
    QCheckBox* CheckBoxDolaczNumer = nullptr;
    QCheckBox* CheckBoxNowaStrona = nullptr;
    QCheckBox* CheckBoxUzyjZZestawu = nullptr;
    QCheckBox* CheckBoxPokazAtrDwieKolumny = nullptr;
    QCheckBox* CheckBoxPokazKrawedzie = nullptr;
    QComboBox* AdvComboBoxZdjecieGlowneForma = nullptr;
    QCheckBox* CheckBoxZdjecieGlowneMultiple = nullptr;
    QSpinBox* AdvEditImageMaxH = nullptr;
    QCheckBox* CheckBoxDrukujZdjecia = nullptr;
    QCheckBox* CheckBoxDrukujDokumenty = nullptr;
    QComboBox* AdvComboBoxSchematLista = nullptr;
    QPushButton* ButtonEdytujZestaw = nullptr;
    // Columns: caption, width, attribute number (hidden).
    QTreeWidget* ListViewPolaLista = nullptr;
    QPushButton* BitBtnPDF = nullptr;
    QPushButton* BitBtnRaportLista = nullptr;
    QPushButton* BitBtnCSV = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QWidget* PanelLista = nullptr;
    QWidget* PanelSzczegoly = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void zbuduj();
    bool przenies(PlikIni& plik, bool czytaj);
    QWidget* PanelTytulu = nullptr;
    // Szczegoly into the controls, and the controls back into Szczegoly.
    void pokazSzczegoly();
    void pobierzSzczegoly();
    // The description's fields every report takes from the dialog, after the columns.
    void wypelnijOpis(const QString& tytul);
    void kopiujOpcjeSzczegolow();
    int numerAtrybutuTytulu() const;
    // The list report's outputs ("Generuj PDF" in list mode).
    void raportListy(const ListaGrupRaportu& grupy);
    // The scope's radio buttons and the chosen entries into the description.
    void ustawZakres();
    const KWModulItem* wybranyZbior() const;

    EdytorZestawow* m_edytorZestawow = nullptr;
    TFormCreateWydruk* m_wydruk = nullptr;
    TFormSortujOsoby* m_sortuj = nullptr;
    bool m_pokazywanie = false;
};
