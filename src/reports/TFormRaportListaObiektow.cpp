/*
 * Keeps the report dialog's controls and the Szczegoly structure in step, prepares the dialog for
 * a list or detail report, and moves the detail options to and from the INI file. Szczegoly is the
 * master copy: pokazSzczegoly writes it into the controls, pobierzSzczegoly takes it back, and the
 * file code touches only the structure. OtworzRaport settles the mode and the collection type
 * before the sets are listed. The remaining methods lead to the attribute-set editor, either for
 * the dialog's own type or for the preview of one entry.
 */
#include "reports/TFormRaportListaObiektow.h"

#include "model/Baza.h"
#include "model/ModulItem.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/PlikIni.h"
#include "reports/EdytorZestawow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <variant>

namespace {
const QString kSekcja = QStringLiteral("RaportDetail");
} // namespace

TFormRaportListaObiektow::TFormRaportListaObiektow(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormRaportListaObiektow"));
    setWindowTitle(QStringLiteral("Raport lista"));
    // Has to come first: the control pointers are null until the controls are built, and
    // pokazSzczegoly dereferences them.
    zbuduj();
    pokazSzczegoly();
}

TFormRaportListaObiektow::~TFormRaportListaObiektow() = default;

void TFormRaportListaObiektow::pokazSzczegoly() {
    UstawieniaRaportuSzczegolowego& s = Szczegoly;
    // An index the list does not have (a hand-edited file) is the list's default.
    if (s.AdvComboBoxZdjecieGlowneForma < 0 || s.AdvComboBoxZdjecieGlowneForma > 2)
        s.AdvComboBoxZdjecieGlowneForma = 1;
    // While this is set pobierzSzczegoly does nothing. Otherwise the change signal of the first
    // check box would copy all the controls back, and the ten options not yet shown would be
    // overwritten with the controls' old values.
    m_pokazywanie = true;
    CheckBoxUzyjZZestawu->setChecked(s.CheckBoxUzyjZZestawu);
    CheckBoxPokazAtrDwieKolumny->setChecked(s.CheckBoxPokazAtrDwieKolumny);
    CheckBoxGenerujPodtytul->setChecked(s.CheckBoxGenerujPodtytul);
    CheckBoxDrukujZdjecia->setChecked(s.CheckBoxDrukujZdjecia);
    AdvComboBoxZdjecieGlowneForma->setCurrentIndex(s.AdvComboBoxZdjecieGlowneForma);
    CheckBoxZdjecieGlowneMultiple->setChecked(s.CheckBoxZdjecieGlowneMultiple);
    // A spin box clamps a value outside its range, so the control may show another number than
    // Szczegoly holds until the next change copies it back.
    AdvEditImageMaxH->setValue(s.AdvEditImageMaxH);
    CheckBoxDrukujDokumenty->setChecked(s.CheckBoxDrukujDokumenty);
    CheckBoxDolaczNumer->setChecked(s.CheckBoxDolaczNumer);
    CheckBoxNowaStrona->setChecked(s.CheckBoxNowaStrona);
    CheckBoxPokazKrawedzie->setChecked(s.CheckBoxPokazKrawedzie);
    m_pokazywanie = false;
    // Called by hand because a setter that leaves its control unchanged emits no signal, and the
    // dependent controls must be brought up to date in that case too.
    CheckBoxUzyjZZestawuClick();
    AdvComboBoxSchematListaChange();
}

// Copies every option whichever control changed, so one handler can serve them all.
void TFormRaportListaObiektow::pobierzSzczegoly() {
    if (m_pokazywanie)
        return;
    UstawieniaRaportuSzczegolowego& s = Szczegoly;
    s.CheckBoxUzyjZZestawu = CheckBoxUzyjZZestawu->isChecked();
    s.CheckBoxPokazAtrDwieKolumny = CheckBoxPokazAtrDwieKolumny->isChecked();
    s.CheckBoxGenerujPodtytul = CheckBoxGenerujPodtytul->isChecked();
    s.CheckBoxDrukujZdjecia = CheckBoxDrukujZdjecia->isChecked();
    s.AdvComboBoxZdjecieGlowneForma = AdvComboBoxZdjecieGlowneForma->currentIndex();
    s.CheckBoxZdjecieGlowneMultiple = CheckBoxZdjecieGlowneMultiple->isChecked();
    s.AdvEditImageMaxH = AdvEditImageMaxH->value();
    s.CheckBoxDrukujDokumenty = CheckBoxDrukujDokumenty->isChecked();
    s.CheckBoxDolaczNumer = CheckBoxDolaczNumer->isChecked();
    s.CheckBoxNowaStrona = CheckBoxNowaStrona->isChecked();
    s.CheckBoxPokazKrawedzie = CheckBoxPokazKrawedzie->isChecked();
}

void TFormRaportListaObiektow::OtworzRaport(bool trybListy, const QString& zestaw,
                                            const QString& kod) {
    // Only the setting 1 gives a comma; any other value gives a semicolon.
    SeparatorCSV = gCSVEksportSeparator == 1 ? QStringLiteral(",") : QStringLiteral(";");
    TrybListy = trybListy;
    setWindowTitle(trybListy ? QStringLiteral("Raport lista") : QStringLiteral("Raport szczegóły"));
    PanelTytulu->setVisible(trybListy);
    PanelLista->setVisible(trybListy);
    PanelSzczegoly->setVisible(!trybListy);
    BitBtnCSV->setVisible(trybListy);
    BitBtnRaportLista->setVisible(!trybListy);
    // Enter starts the first visible of the two.
    BitBtnRaportLista->setDefault(!trybListy);
    BitBtnPDF->setDefault(trybListy);

    // Clearing and filling the combo moves its current index; the blocker keeps those changes from
    // being taken for the user's choice, and it holds until the method returns.
    const QSignalBlocker blokada(ComboBoxTypyObiektow);
    ComboBoxTypyObiektow->clear();
    Zbior = nullptr;
    if (gBaza) {
        for (int i = 0; i < gBaza->LiczbaModulow(); ++i) {
            const KWModulItem* modul = gBaza->Modul(i);
            ComboBoxTypyObiektow->addItem(modul->Name, modul->Code);
            // The first module with the code wins. Each module adds one row in order, so the
            // module index is also the row to select; skipping a module in this loop would break
            // that.
            if (!Zbior && modul->Code == kod) {
                Zbior = modul;
                ComboBoxTypyObiektow->setCurrentIndex(i);
            }
        }
    }
    LabeledEditZbiorName->setText(Zbior ? Zbior->Name : QString());
    ComboBoxTypyObiektow->setEnabled(false);
    LabeledEditSortowanie->setText(gBaza ? gBaza->OpisSortowania() : QString());
    LabeledEditSortowanie->setReadOnly(true);
    pokazSzczegoly();
    WypelnijZestawyRaportu(zestaw);
}

void TFormRaportListaObiektow::TrybZaznaczonych(bool zaznaczone) {
    if (zaznaczone)
        RadioButtonZaznaczone->setChecked(true);
    else
        RadioButtonZbiorczeFiltr->setChecked(true);
    RadioButtonZbiorczeFiltr->setEnabled(!zaznaczone);
    RadioButtonZbiorczyWszystko->setEnabled(!zaznaczone);
    // The running number means nothing for entries picked one by one.
    if (zaznaczone) {
        // Szczegoly is cleared directly as well, so the result does not depend on the check box
        // emitting a change. A later call with false does not tick the box again.
        CheckBoxDolaczNumer->setChecked(false);
        Szczegoly.CheckBoxDolaczNumer = false;
    }
}

void TFormRaportListaObiektow::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    FormActivate();
}

void TFormRaportListaObiektow::FormActivate() {
    if (LabeledEditRaportName->isVisible() && LabeledEditRaportName->isEnabled())
        LabeledEditRaportName->setFocus();
    // Form 0 only greys the option out; its tick stays and is still copied into Szczegoly.
    CheckBoxZdjecieGlowneMultiple->setEnabled(AdvComboBoxZdjecieGlowneForma->currentIndex() != 0);
}

// Enables or disables the set controls without touching their contents, so the chosen set is still
// there when the box is ticked again.
void TFormRaportListaObiektow::CheckBoxUzyjZZestawuClick() {
    const bool zestaw = CheckBoxUzyjZZestawu->isChecked();
    ListViewPolaLista->setEnabled(zestaw);
    AdvComboBoxSchematLista->setEnabled(zestaw);
    ButtonEdytujZestaw->setEnabled(zestaw);
}

// Asks at most once: a false from the first preview means the set is missing, while the result of
// the second is ignored, so a user who ends the editor without a set is not asked again.
void TFormRaportListaObiektow::PodgladZZestawem(KWModulItem& modul, const TObiektPX& obiekt,
                                                int numer, const QString& zestaw) {
    if (PodgladJednegoObiektu(modul, obiekt, numer, zestaw))
        return;
    // "Nie" and "Anuluj" both end here without a preview.
    if (interakcja().PytanieTakNieAnuluj(
            QStringLiteral("Uwaga"),
            QStringLiteral("Nie zdefiniowano zestawu atrybutów o nazwie [") + zestaw +
                QStringLiteral("].\r\n\r\nCzy chcesz utworzyć taki zestaw?")) != OdpowiedzTNA::Tak)
        return;
    EdytujZestawPodgladu(modul, zestaw);
    // Whatever the editor ended with: a set left empty previews as empty.
    PodgladJednegoObiektu(modul, obiekt, numer, zestaw);
}

void TFormRaportListaObiektow::EdytujZestawPodgladu(KWModulItem& modul, const QString& zestaw) {
    if (!m_edytorZestawow)
        return;
    // A set that could not be written was shown as such; the editor still opens on the type.
    m_edytorZestawow->UtworzZestawAtrybutow(&modul, zestaw);
    m_edytorZestawow->OtworzZestawyAtrybutow(1, &modul, zestaw);
    m_edytorZestawow->PokazEdytorZestawow();
}

QString TFormRaportListaObiektow::EdytujZestawy(const QString& zestaw) {
    // Zbior is a pointer to const, while the editor is given a modifiable module, so the type is
    // looked up again by its code.
    KWModulItem* modul = Zbior && gBaza ? gBaza->ZnajdzModul(Zbior->Code) : nullptr;
    if (!m_edytorZestawow || !modul)
        return zestaw;
    m_edytorZestawow->OtworzZestawyAtrybutow(0, modul, zestaw);
    m_edytorZestawow->PokazEdytorZestawow();
    return m_edytorZestawow->ZestawPoZamknieciu();
}

// Writing takes the values from Szczegoly, not from the controls; after reading, the controls are
// refreshed even when the result is false.
bool TFormRaportListaObiektow::OpcjeRaportuSzczegolowego(PlikIni& plik, bool czytaj) {
    const bool zapisano = przenies(plik, czytaj);
    if (czytaj)
        pokazSzczegoly();
    return zapisano;
}

// One table serves both directions: each row pairs a key with a pointer into Szczegoly, so a new
// option needs a single row and cannot be read under one key and written under another.
bool TFormRaportListaObiektow::przenies(PlikIni& plik, bool czytaj) {
    UstawieniaRaportuSzczegolowego& s = Szczegoly;
    struct Flaga {
        const char* klucz;
        bool* pole;
    };
    struct Liczba {
        const char* klucz;
        int* pole;
    };
    // In the order the dialog reads and writes them.
    const std::variant<Flaga, Liczba> opcje[] = {
        Flaga{"CheckBoxUzyjZZestawu", &s.CheckBoxUzyjZZestawu},
        Flaga{"CheckBoxPokazAtrDwieKolumny", &s.CheckBoxPokazAtrDwieKolumny},
        Flaga{"CheckBoxGenerujPodtytul", &s.CheckBoxGenerujPodtytul},
        Flaga{"CheckBoxDrukujZdjecia", &s.CheckBoxDrukujZdjecia},
        Liczba{"AdvComboBoxZdjecieGlowneForma", &s.AdvComboBoxZdjecieGlowneForma},
        Flaga{"CheckBoxZdjecieGlowneMultiple", &s.CheckBoxZdjecieGlowneMultiple},
        Liczba{"AdvEditImageMaxH", &s.AdvEditImageMaxH},
        Flaga{"CheckBoxDrukujDokumenty", &s.CheckBoxDrukujDokumenty},
        Flaga{"CheckBoxDolaczNumer", &s.CheckBoxDolaczNumer},
        Flaga{"CheckBoxNowaStrona", &s.CheckBoxNowaStrona},
        Flaga{"CheckBoxPokazKrawedzie", &s.CheckBoxPokazKrawedzie},
    };
    PlikIni::Partia partia(plik);
    // Each write stands to the left of && so that it runs whatever happened before: if the third
    // option fails, the other eight are still tried and the result stays false.
    bool zapisano = true;
    for (const auto& opcja : opcje) {
        if (const auto* f = std::get_if<Flaga>(&opcja)) {
            const QString klucz = QLatin1String(f->klucz);
            // The field's present value is passed in as the default for the read.
            if (czytaj)
                *f->pole = plik.CzytajLogiczna(kSekcja, klucz, *f->pole);
            else
                zapisano = plik.ZapiszLogiczna(kSekcja, klucz, *f->pole) && zapisano;
        } else if (const auto* l = std::get_if<Liczba>(&opcja)) {
            const QString klucz = QLatin1String(l->klucz);
            if (czytaj)
                *l->pole = plik.CzytajLiczbe(kSekcja, klucz, *l->pole);
            else
                zapisano = plik.ZapiszLiczbe(kSekcja, klucz, *l->pole) && zapisano;
        }
    }
    // Zakoncz stands first so that the batch is ended even after a failed write; the other way
    // round, && would skip the call.
    return partia.Zakoncz() && zapisano;
}
