#pragma once

#include <QDialog>

class PlikIni;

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
// openings it keeps its last state.
class TFormRaportListaObiektow : public QDialog {
    Q_OBJECT
public:
    explicit TFormRaportListaObiektow(QWidget* rodzic = nullptr);

    // Reads (czytaj) or writes the detail-report options in "RaportDetail" of an open INI file;
    // false when the file could not be written.
    bool OpcjeRaportuSzczegolowego(PlikIni& plik, bool czytaj);

    UstawieniaRaportuSzczegolowego Szczegoly;
};
