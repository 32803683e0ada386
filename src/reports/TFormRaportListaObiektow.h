#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

class EdytorZestawow;
class KWModulItem;
class PlikIni;
class QRadioButton;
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

// The report dialog of the list and detail reports. It is created once and reused; between two
// openings it keeps its last state. A caller fills WybraneIdentyfikatory, calls OtworzRaport and
// TrybZaznaczonych and then shows the dialog modally.
class TFormRaportListaObiektow : public QDialog {
    Q_OBJECT
public:
    explicit TFormRaportListaObiektow(QWidget* rodzic = nullptr);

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
    virtual bool PodgladJednegoDostepny() const { return false; }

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

    UstawieniaRaportuSzczegolowego Szczegoly;
    // The entry numbers chosen by the caller, filled before OtworzRaport.
    std::vector<std::int32_t> WybraneIdentyfikatory;
    bool TrybListy = false;
    // The collection type the dialog was opened for.
    const KWModulItem* Zbior = nullptr;

    // The scope of the report.
    QRadioButton* RadioButtonZbiorczyWszystko = nullptr;
    QRadioButton* RadioButtonZaznaczone = nullptr;
    QRadioButton* RadioButtonZbiorczeFiltr = nullptr;

private:
    EdytorZestawow* m_edytorZestawow = nullptr;
};
