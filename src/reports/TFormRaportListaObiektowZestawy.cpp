// The report dialog's attribute sets, attribute lists and sort description.
#include "model/Baza.h"
#include "model/ModulItem.h"
#include "model/OpisAtr.h"
#include "model/ZestawyAtrybutow.h"
#include "model/Zmienneglobalne.h"
#include "platform/gui/Dialogi.h"
#include "reports/TFormRaportListaObiektow.h"
#include "reports/TFormSortujOsoby.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <algorithm>

namespace {

const QString kGwiazdka = QString::fromLatin1(ZestawyAtrybutow::kZestawDomyslny);

// The order of the three texts is fixed by their readers: the reports take the width from text 1
// and the attribute number from text 2.
void dodajWiersz(QTreeWidget& lista, const QString& nazwa, int szerokosc, int numer) {
    lista.addTopLevelItem(new QTreeWidgetItem(
        QStringList{nazwa, QString::number(szerokosc), QString::number(numer)}));
}

} // namespace

// Turns the code text of a set's row into an attribute number: "12" gives 12, while an empty text
// or "abc" gives -1, which callers take as a sign to skip the row.
int KodZZestawu(const QString& tekst) {
    bool liczba = false;
    const int kod = tekst.toInt(&liczba);
    return liczba ? kod : -1;
}

// A width must be a positive number, or 100 is used: " 80 " gives 80, while "0", "-5" and an empty
// text give 100.
int SzerokoscZZestawu(const QString& tekst) {
    bool liczba = false;
    const int szerokosc = tekst.trimmed().toInt(&liczba);
    return liczba && szerokosc > 0 ? szerokosc : 100;
}

const KWModulItem* TFormRaportListaObiektow::wybranyZbior() const {
    if (!gBaza || ComboBoxTypyObiektow->currentIndex() < 0)
        return nullptr;
    return gBaza->ZnajdzModul(ComboBoxTypyObiektow->currentData().toString());
}

void TFormRaportListaObiektow::ComboBoxTypyObiektowChange() {
    WypelnijZestawyRaportu(AdvComboBoxSchematLista->currentText());
}

// Refills everything that depends on the collection, then tries to select the set called zestaw.
// With no collection the attribute lists stay empty, apart from "Bez grupowania", and the default
// set is the one set offered.
void TFormRaportListaObiektow::WypelnijZestawyRaportu(const QString& zestaw) {
    const KWModulItem* zbior = wybranyZbior();
    {
        const QSignalBlocker b1(AdvComboBoxGrupowanie);
        const QSignalBlocker b2(AdvComboBoxAtrybutTytul);
        AdvComboBoxGrupowanie->clear();
        AdvComboBoxGrupowanie->addItem(QStringLiteral("Bez grupowania"), -1);
        AdvComboBoxAtrybutTytul->clear();
        if (zbior) {
            for (const TOpisAtr* opis : zbior->Atrybuty) {
                AdvComboBoxGrupowanie->addItem(opis->NazwaZGrupa(), opis->ID);
                AdvComboBoxAtrybutTytul->addItem(opis->NazwaZGrupa(), opis->ID);
            }
        }
        AdvComboBoxGrupowanie->setCurrentIndex(0);
        // Attribute 1 is preferred for the title. Without it findData returns -1, which is raised
        // to 0, the first entry.
        AdvComboBoxAtrybutTytul->setCurrentIndex(std::max(AdvComboBoxAtrybutTytul->findData(1), 0));
    }

    const QSignalBlocker blokada(AdvComboBoxSchematLista);
    AdvComboBoxSchematLista->clear();
    const QStringList nazwy = zbior ? ZestawyAtrybutow(zbior->Code).NazwyZestawow() : QStringList();
    int wybrany = -1;
    bool gwiazdka = false;
    for (int i = 0; i < nazwy.size(); ++i) {
        AdvComboBoxSchematLista->addItem(nazwy[i]);
        if (nazwy[i] == zestaw)
            wybrany = i;
        gwiazdka = gwiazdka || nazwy[i] == kGwiazdka;
    }
    // The default set is offered even when none is stored. Putting it in front moves the others
    // down by one: for sets A and B with B wanted, wybrany goes from 1 to 2. A set that was not
    // found gives 0, the default one.
    if (!gwiazdka) {
        AdvComboBoxSchematLista->insertItem(0, kGwiazdka);
        wybrany = wybrany < 0 ? 0 : wybrany + 1;
    }
    AdvComboBoxSchematLista->setCurrentIndex(std::max(wybrany, 0));
    // setCurrentIndex does not send activated, so the field list has to be loaded by a direct
    // call.
    AdvComboBoxSchematListaChange();
}

void TFormRaportListaObiektow::AdvComboBoxSchematListaChange() {
    WczytajPolaZestawu();
    const int forma = AdvComboBoxZdjecieGlowneForma->currentIndex();
    // Two photos make sense only when main photos are shown, two attribute columns are ruled out
    // by photos on the left, and the height limit applies to photos at the top.
    CheckBoxZdjecieGlowneMultiple->setEnabled(forma != 0);
    CheckBoxPokazAtrDwieKolumny->setEnabled(forma != 1);
    AdvEditImageMaxH->setEnabled(forma == 2);
}

// Fills the field list from the chosen set, leaving out rows whose code is not a number or has no
// attribute in the collection. If no row remains, because the set is missing, empty or outdated,
// the collection's own list is used instead.
void TFormRaportListaObiektow::WczytajPolaZestawu() {
    ListViewPolaLista->clear();
    const KWModulItem* zbior = wybranyZbior();
    if (!zbior)
        return;
    const ZestawyAtrybutow zestawy(zbior->Code);
    const QString nazwa = AdvComboBoxSchematLista->currentText();
    if (zestawy.MaSekcje(nazwa)) {
        for (const WpisZestawuAtrybutow& wpis : zestawy.Wpisy(nazwa)) {
            const int numer = KodZZestawu(wpis.Kod);
            const TOpisAtr* opis = numer != -1 ? zbior->ZnajdzAtrybut(numer) : nullptr;
            // The caption is the attribute's own: a renamed attribute shows its new name.
            if (opis)
                dodajWiersz(*ListViewPolaLista, opis->NazwaZGrupa(),
                            SzerokoscZZestawu(wpis.Szerokosc), numer);
        }
    }
    if (ListViewPolaLista->topLevelItemCount() > 0)
        return;
    QList<QStringList> wiersze;
    zbior->WypelnijListView(wiersze, true);
    // value() gives an empty text for a cell that is not there, so a short row yields 0 and not a
    // failed index.
    for (const QStringList& w : wiersze)
        dodajWiersz(*ListViewPolaLista, w.value(0), w.value(1).toInt(), w.value(2).toInt());
}

// The name is kept from before the editing. If no set bears it afterwards, WypelnijZestawyRaportu
// selects the first entry.
void TFormRaportListaObiektow::ButtonEdytujZestawClick() {
    const QString biezacy = AdvComboBoxSchematLista->currentText();
    EdytujZestawy(biezacy);
    WypelnijZestawyRaportu(biezacy);
}

void TFormRaportListaObiektow::SortowanieZmien() {
    if (!m_sortuj || !gBaza)
        return;
    m_sortuj->UstawKryteria(gBaza->Obiekty->Sortowanie);
    WykonajDialog(*m_sortuj);
    // The text is read back from the database however the dialog was closed.
    LabeledEditSortowanie->setText(gBaza->OpisSortowania());
}
