// The report dialog's reports: the description and groups from the dialog, the detail report in
// the preview or as a PDF, and the one-entry preview.
#include "model/Baza.h"
#include "model/ModulItem.h"
#include "model/OpisAtr.h"
#include "model/Utilfunction.h"
#include "model/ZestawyAtrybutow.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "reports/EksportCSV.h"
#include "reports/EksportPdf.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/TFormRaportListaObiektow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

const QString kBrakObiektow = QStringLiteral("Brak obiektów spełniających wybrane warunki!");

} // namespace

// Gives the title of the report. With the automatic tick off, or with no collection chosen, it is
// the text of the title field. Otherwise it is built from the collection's name and written back
// into that field, so the call changes the dialog as well. A collection named Monety grouped by
// Kraj gives "Lista obiektów: Monety grupowanie wg. pola [Kraj]".
QString TFormRaportListaObiektow::TytulRaportu() {
    const KWModulItem* zbior = wybranyZbior();
    if (!CheckBoxTytul->isChecked() || !zbior)
        return LabeledEditRaportName->text();
    QString tytul = QStringLiteral("Lista obiektów: ") + zbior->Name;
    // Entry 0 is "Bez grupowania", so a grouping is chosen only above it.
    if (AdvComboBoxGrupowanie->currentIndex() > 0)
        tytul += QStringLiteral(" grupowanie wg. pola [") + AdvComboBoxGrupowanie->currentText() +
                 QLatin1Char(']');
    LabeledEditRaportName->setText(tytul);
    return tytul;
}

// Adds the width column of the field list to a fixed 30: fields of 100 and 60 give 190. A width
// that is not a number counts as 0.
int TFormRaportListaObiektow::SzerokoscPol() const {
    int suma = 30;
    for (int i = 0; i < ListViewPolaLista->topLevelItemCount(); ++i)
        suma += ListViewPolaLista->topLevelItem(i)->text(1).toInt();
    return suma;
}

// The attribute number is the entry's data, not its position in the list. With nothing selected,
// as when the list is empty, attribute 1 is used.
int TFormRaportListaObiektow::numerAtrybutuTytulu() const {
    return AdvComboBoxAtrybutTytul->currentIndex() >= 0
               ? AdvComboBoxAtrybutTytul->currentData().toInt()
               : 1;
}

// Reads the options from Szczegoly and not from the controls, so pobierzSzczegoly has to run
// first, as it does in both callers.
void TFormRaportListaObiektow::kopiujOpcjeSzczegolow() {
    const UstawieniaRaportuSzczegolowego& s = Szczegoly;
    Raport.DrukujZdjecia = s.CheckBoxDrukujZdjecia;
    Raport.FormaZdjecGlownych = s.AdvComboBoxZdjecieGlowneForma;
    Raport.DwaZdjecia = s.CheckBoxZdjecieGlowneMultiple;
    Raport.MaksWysokoscZdjecia = s.AdvEditImageMaxH;
    Raport.DrukujDokumenty = s.CheckBoxDrukujDokumenty;
    Raport.DolaczNumer = s.CheckBoxDolaczNumer;
    Raport.NowaStrona = s.CheckBoxNowaStrona;
}

// Serves both the preview and the PDF button: tag 1 previews the detail report, another value
// writes it to a PDF. In list mode raportListy takes over before tag is looked at, so both buttons
// then do the same. Raport outlives the call, so its columns, scope and options are set anew
// before the entries are collected.
void TFormRaportListaObiektow::BitBtnRaportListaClick(int tag) {
    const KWModulItem* zbior = wybranyZbior();
    if (!zbior || !gBaza)
        return;
    pobierzSzczegoly();
    const QString tytul = TytulRaportu();
    Raport.WyczyscKolumny();
    TWaitCursor klepsydra;
    if (m_wydruk)
        m_wydruk->TytulWydruku = tytul;
    Raport.Tytul = tytul;
    ustawZakres();
    Raport.NowaStrona = false;
    Raport.WszystkieAtrybuty = !CheckBoxUzyjZZestawu->isChecked();
    Raport.DwieKolumny = CheckBoxPokazAtrDwieKolumny->isChecked();
    Raport.PokazKrawedzie = CheckBoxPokazKrawedzie->isChecked();
    Raport.GenerujPodtytul = CheckBoxGenerujPodtytul->isChecked();
    // The running number goes first and has code -1, since no attribute stands behind it.
    Raport.DodajKolumne({QStringLiteral("LP"), -1, 40});
    for (int i = 0; i < ListViewPolaLista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* w = ListViewPolaLista->topLevelItem(i);
        // A row holds name, width and attribute number, while a column takes name, number and
        // width; hence text(2) comes before text(1).
        Raport.DodajKolumne({w->text(0), w->text(2).toInt(), w->text(1).toInt()});
    }
    const int szerokosc = SzerokoscPol();
    // Grouping counts in list mode alone; -1 means none, the same value that the "Bez grupowania"
    // entry carries.
    const int grupowanie = TrybListy && AdvComboBoxGrupowanie->currentIndex() > 0
                               ? AdvComboBoxGrupowanie->currentData().toInt()
                               : -1;
    const ListaGrupRaportu grupy = ZbierzGrupy(*gBaza->Obiekty, *zbior, Raport, grupowanie);
    if (grupy.Pusta()) {
        interakcja().PokazKomunikat(kBrakObiektow);
        return;
    }
    kopiujOpcjeSzczegolow();
    if (TrybListy) {
        raportListy(grupy);
        return;
    }
    if (!m_wydruk)
        return;
    Raport.NumerAtrybutuTytulu = numerAtrybutuTytulu();
    if (tag == 1) {
        // Raised here so that the first build runs. The loop itself does not lower the flag: one
        // of the two calls inside must, or it would not end. As long as the flag is up after the
        // preview, the report is built again from the same groups.
        m_wydruk->GenerujPonownie = true;
        while (m_wydruk->GenerujPonownie) {
            m_wydruk->RaportSzczegolowy(ProgressBar1, nullptr, Raport, grupy, false);
            m_wydruk->PokazPodglad(szerokosc);
        }
        return;
    }
    // The builder leaves the document empty when the margins leave no room; the preview says
    // why, the PDF run must say it itself.
    if (!m_wydruk->SprawdzMarginesy())
        return;
    m_wydruk->RaportSzczegolowy(ProgressBar1, nullptr, Raport, grupy, false);
    ProgressBar1->setVisible(true);
    m_wydruk->RaportDoPDF(PlikRaportuPdf(tytul), true, ProgressBar1);
    ProgressBar1->setVisible(false);
}

// Puts the chosen scope and the selected identifiers into Raport. It has to run before Raport is
// handed to ZbierzGrupy or EksportujListeCSV.
void TFormRaportListaObiektow::ustawZakres() {
    Raport.UstawWybrane(WybraneIdentyfikatory);
    Raport.ZakresWszystkie = RadioButtonZbiorczyWszystko->isChecked();
    Raport.ZakresFiltr = RadioButtonZbiorczeFiltr->isChecked();
    Raport.ZakresZaznaczone = RadioButtonZaznaczone->isChecked();
}

void TFormRaportListaObiektow::raportListy(const ListaGrupRaportu& grupy) {
    if (!m_wydruk)
        return;
    // The last argument is true for "pionowy", entry 0 of the layout list.
    m_wydruk->ListaDoPDF(Raport, grupy, AdvComboBoxGrupowanie->currentIndex() > 0,
                         AdvComboBoxUklad->currentIndex() == 0);
}

// Works without m_wydruk, as nothing is drawn. The fields travel in parametry and not as columns
// of Raport, which is passed along with the scope set by ustawZakres.
void TFormRaportListaObiektow::BitBtnCSVClick() {
    const KWModulItem* zbior = wybranyZbior();
    if (!zbior || !gBaza)
        return;
    // The CSV file has a title of its own form: it names the file the save dialog suggests.
    QString tytul = LabeledEditRaportName->text();
    if (CheckBoxTytul->isChecked()) {
        const TOpisAtr* grupowanie =
            AdvComboBoxGrupowanie->currentIndex() > 0
                ? zbior->ZnajdzAtrybut(AdvComboBoxGrupowanie->currentData().toInt())
                : nullptr;
        tytul = TytulListyCSV(zbior->Name, grupowanie);
        LabeledEditRaportName->setText(tytul);
    }
    ParametryCSV parametry;
    for (int i = 0; i < ListViewPolaLista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* w = ListViewPolaLista->topLevelItem(i);
        parametry.pola.push_back({w->text(0), w->text(2).toInt(), w->text(1).toInt()});
    }
    parametry.separator = SeparatorCSV;
    parametry.dokumenty = gCSVEksportDokumenty;
    parametry.zdjecia = gCSVEksportZdjec;
    ustawZakres();
    EksportujListeCSV(*gBaza->Obiekty, *zbior, Raport, parametry, tytul);
}

// Previews one entry with the attributes of the named set, whatever the dialog's field list shows.
// Returns false, with Raport untouched, when there is no m_wydruk or the set has no section, so
// the caller can tell that nothing was shown.
bool TFormRaportListaObiektow::PodgladJednegoObiektu(const KWModulItem& modul,
                                                     const TObiektPX& obiekt, int numer,
                                                     const QString& zestaw) {
    const ZestawyAtrybutow zestawy(modul.Code);
    if (!m_wydruk || !zestawy.MaSekcje(zestaw))
        return false;
    pobierzSzczegoly();
    Raport.WyczyscKolumny();
    TWaitCursor klepsydra;
    Raport.Tytul.clear();
    Raport.ZakresWszystkie = false;
    Raport.ZakresFiltr = false;
    Raport.ZakresZaznaczone = true;
    Raport.NowaStrona = false;
    Raport.NumerAtrybutuTytulu = 1;
    Raport.WszystkieAtrybuty = false;
    Raport.DwieKolumny = CheckBoxPokazAtrDwieKolumny->isChecked();
    Raport.PokazKrawedzie = CheckBoxPokazKrawedzie->isChecked();
    Raport.GenerujPodtytul = true;
    // The rows keep the captions stored in the set; there is no running-number column.
    for (const WpisZestawuAtrybutow& wpis : zestawy.Wpisy(zestaw)) {
        // A code that is not a number comes back as -1 and its row is left out; the others become
        // columns of width 100.
        const int kod = KodZZestawu(wpis.Kod);
        if (kod != -1)
            Raport.DodajKolumne({wpis.Nazwa, kod, 100});
    }
    ListaGrupRaportu grupy;
    // One unnamed group with a single number takes the place of ZbierzGrupy; the entry itself is
    // passed to the builder as &obiekt.
    grupy.Dodaj(QString(), numer);
    kopiujOpcjeSzczegolow();
    m_wydruk->GenerujPonownie = true;
    while (m_wydruk->GenerujPonownie) {
        m_wydruk->RaportSzczegolowy(nullptr, &obiekt, Raport, grupy, true);
        m_wydruk->PokazPodglad(100);
    }
    return true;
}

void TFormRaportListaObiektow::BitBtn1Click() {
    if (m_wydruk)
        m_wydruk->UstawieniaDrukarki();
}
