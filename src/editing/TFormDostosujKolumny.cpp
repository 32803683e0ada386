/*
 * Edits the column sets of one collection type, where each set is a named section of an ini file
 * and each key in it is an attribute number. OtworzZestawy has to run first, as it sets the type
 * code and the file path that the other methods read. The combo box names the set on show and the
 * list holds its columns as a working copy: edits of rows touch only the list and enable the save
 * button, until ZapiszBiezacy replaces the whole section. WczytajZestawy fills the combo box and
 * then the list from the file, so rows not yet saved are lost there.
 */
#include "editing/TFormDostosujKolumny.h"

#include "editing/Przyciski.h"
#include "editing/WierszePol.h"
#include "model/Baza.h"
#include "model/Kolumny.h"
#include "model/ModulItem.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Lokalizacja.h"
#include "platform/PlikIni.h"
#include "platform/gui/Dialogi.h"
#include "platform/gui/TFormPytanie.h"
#include "platform/gui/TFormTekst.h"
#include "platform/gui/TFormWyborPol.h"
#include "reports/TFormFormularzEdycjaPolaRaportu.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace WierszePol;

namespace {
// Listed when the file holds no set of its own, so the combo box always has an entry after
// loading; Button2Click refuses to delete it.
const QString kDomyslny = QStringLiteral("*");

// "width,caption"; a value without a comma or without a number before it is width 100 with
// the whole value, or what follows the comma, as its caption.
void PodzielWartosc(const QString& wartosc, int& szerokosc, QString& podpis) {
    // Only the first comma splits, so a caption may hold commas: "80,Cena, netto" gives width 80
    // and caption "Cena, netto", and "abc,Cena" gives width 100 and caption "Cena".
    const qsizetype przecinek = wartosc.indexOf(u',');
    bool liczba = false;
    const int s = przecinek < 0 ? 0 : wartosc.left(przecinek).trimmed().toInt(&liczba);
    szerokosc = liczba ? s : 100;
    podpis = przecinek < 0 ? wartosc : wartosc.mid(przecinek + 1);
}
} // namespace

// Builds and connects the widgets but loads nothing: the combo box and the list stay empty until
// OtworzZestawy.
TFormDostosujKolumny::TFormDostosujKolumny(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormDostosujKolumny"));
    setWindowTitle(QStringLiteral("Dostosuj układ kolumn"));
    resize(484, 478);
    auto* strony = new QTabWidget(this);
    auto* ogolne = new QWidget;
    strony->addTab(ogolne, QStringLiteral("Ogólne"));

    AdvComboBoxZestawy = new QComboBox(ogolne);
    AdvComboBoxZestawy->setObjectName(QStringLiteral("AdvComboBoxZestawy"));
    Button1 = Przycisk(ogolne, QStringLiteral("Button1"), QStringLiteral("Nowy ..."));
    ButtonZapiszJako =
        Przycisk(ogolne, QStringLiteral("ButtonZapiszJako"), QStringLiteral("Zapisz jako ..."));
    Button2 = Przycisk(ogolne, QStringLiteral("Button2"), QStringLiteral("Usuń"));

    ListViewPola = new QTreeWidget(ogolne);
    ListViewPola->setObjectName(QStringLiteral("ListViewPola"));
    ListViewPola->setColumnCount(3);
    ListViewPola->setHeaderLabels(
        {QStringLiteral("Nazwa pola"), QStringLiteral("Szerokość"), QStringLiteral("Numer")});
    ListViewPola->setColumnWidth(kNazwa, 200);
    ListViewPola->setColumnWidth(kSzerokosc, 100);
    // The hidden column carries the attribute number as text. It is the key a row is saved under,
    // and SpeedButton2Click uses it to see which attributes are already in the set.
    ListViewPola->setColumnHidden(kNumer, true);
    ListViewPola->setRootIsDecorated(false);
    ListViewPola->setSelectionMode(QAbstractItemView::SingleSelection);
    // Text typed straight into a cell would bypass SpeedButtonEdytujWpisClick and leave the save
    // button disabled, so editing in place is off.
    ListViewPola->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette paleta = ListViewPola->palette();
    paleta.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
    ListViewPola->setPalette(paleta);

    SpeedButton2 =
        Przycisk(ogolne, QStringLiteral("SpeedButton2"), QStringLiteral("Dodaj atrybuty"),
                 QStringLiteral("Dodaj atrybuty do zestawu"));
    SpeedButtonGora = Przycisk(ogolne, QStringLiteral("SpeedButtonGora"), QStringLiteral("▲"),
                               QStringLiteral("Przesuń w górę"));
    SpeedButtonDol = Przycisk(ogolne, QStringLiteral("SpeedButtonDol"), QStringLiteral("▼"),
                              QStringLiteral("Przesuń w dół"));
    SpeedButtonEdytujWpis =
        Przycisk(ogolne, QStringLiteral("SpeedButtonEdytujWpis"), QStringLiteral("Edytuj"),
                 QStringLiteral("Edytuj pozycję listy"));
    SpeedButton5 = Przycisk(ogolne, QStringLiteral("SpeedButton5"), QStringLiteral("Usuń"),
                            QStringLiteral("Usuń zaznaczony atrybut"));
    SpeedButtonSave = Przycisk(ogolne, QStringLiteral("SpeedButtonSave"), QStringLiteral("Zapisz"),
                               QStringLiteral("Zapisz zestaw"));
    BitBtn2 = Przycisk(ogolne, QStringLiteral("BitBtn2"), QStringLiteral("Wybierz"));
    // Nothing is selected or changed yet. ListViewPolaSelectItem enables the row buttons, and each
    // edit of the list enables the save button.
    for (QPushButton* b :
         {SpeedButtonGora, SpeedButtonDol, SpeedButtonEdytujWpis, SpeedButton5, SpeedButtonSave})
        b->setEnabled(false);

    auto* gora = new QHBoxLayout;
    gora->addWidget(new QLabel(QStringLiteral("Zestaw parametrów"), ogolne));
    gora->addWidget(AdvComboBoxZestawy, 1);
    gora->addWidget(Button1);
    gora->addWidget(ButtonZapiszJako);
    gora->addWidget(Button2);
    auto* pasek = new QHBoxLayout;
    for (QPushButton* b : {SpeedButton2, SpeedButtonGora, SpeedButtonDol, SpeedButtonEdytujWpis,
                           SpeedButton5, SpeedButtonSave})
        pasek->addWidget(b);
    pasek->addStretch();
    pasek->addWidget(BitBtn2);
    auto* uklad = new QVBoxLayout(ogolne);
    uklad->addLayout(gora);
    uklad->addWidget(new QLabel(QStringLiteral("Lista atrybutów w zestawie"), ogolne));
    uklad->addWidget(ListViewPola, 1);
    uklad->addLayout(pasek);
    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(strony);

    // The three helper dialogs are made once and used again on each click; as children of this
    // dialog they are destroyed with it.
    m_formularz = new TFormFormularzEdycjaPolaRaportu(this);
    m_tekst = new TFormTekst(this);
    m_wyborPol = new TFormWyborPol(this);

    // While m_wypelnianie is set, index changes are ignored. Otherwise clearing and refilling the
    // combo box would reload the list halfway, and ButtonZapiszJakoClick would lose the rows it is
    // about to write.
    connect(AdvComboBoxZestawy, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_wypelnianie)
            AdvComboBoxZestawyChange();
    });
    connect(Button1, &QPushButton::clicked, this, &TFormDostosujKolumny::Button1Click);
    connect(ButtonZapiszJako, &QPushButton::clicked, this,
            &TFormDostosujKolumny::ButtonZapiszJakoClick);
    connect(Button2, &QPushButton::clicked, this, &TFormDostosujKolumny::Button2Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormDostosujKolumny::SpeedButton2Click);
    connect(SpeedButtonGora, &QPushButton::clicked, this, [this] { Przesun(-1); });
    connect(SpeedButtonDol, &QPushButton::clicked, this, [this] { Przesun(1); });
    connect(SpeedButtonEdytujWpis, &QPushButton::clicked, this,
            &TFormDostosujKolumny::SpeedButtonEdytujWpisClick);
    connect(ListViewPola, &QTreeWidget::itemDoubleClicked, this,
            &TFormDostosujKolumny::SpeedButtonEdytujWpisClick);
    connect(SpeedButton5, &QPushButton::clicked, this, &TFormDostosujKolumny::SpeedButton5Click);
    connect(SpeedButtonSave, &QPushButton::clicked, this,
            &TFormDostosujKolumny::SpeedButtonSaveClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormDostosujKolumny::BitBtn2Click);
    connect(ListViewPola, &QTreeWidget::itemSelectionChanged, this,
            &TFormDostosujKolumny::ListViewPolaSelectItem);
}

void TFormDostosujKolumny::OtworzZestawy(int tryb, const QString& kod, const QString& nazwa) {
    // The results are reset so that a dialog opened again does not report the outcome of its
    // previous use.
    ZmienionoBiezacy = false;
    Wybrano = false;
    TrybOtwarcia = tryb;
    Kod = kod;
    ZadanyZestaw = nazwa;
    // Has to be set, like Kod, before WczytajZestawy, which reads the section names from this file
    // and looks up attributes by the type code.
    PlikKolumn = PlikUstawienZbioru(kod, QStringLiteral(".columns"));
    WczytajZestawy(nazwa);
}

void TFormDostosujKolumny::WczytajZestawy(const QString& nazwa) {
    QStringList nazwy = PlikIni(PlikKolumn).Sekcje();
    // "Default" is left out in any letter case, so it can be neither chosen nor deleted here.
    nazwy.removeIf(
        [](const QString& n) { return RowneBezWielkosciLiter(n, QStringLiteral("Default")); });
    std::sort(nazwy.begin(), nazwy.end(), [](const QString& a, const QString& b) {
        return PorownajBezWielkosciLiter(a, b) < 0;
    });
    if (nazwy.isEmpty())
        nazwy << kDomyslny;
    m_wypelnianie = true;
    AdvComboBoxZestawy->clear();
    AdvComboBoxZestawy->addItems(nazwy);
    // A name that is not listed, such as a set just deleted, gives index -1, which max turns into
    // 0: the first set in the sorted order is selected instead.
    AdvComboBoxZestawy->setCurrentIndex(std::max(0, int(nazwy.indexOf(nazwa))));
    m_wypelnianie = false;
    // Called directly because the signals were ignored above; the list is read exactly once, after
    // the combo box has its final selection.
    AdvComboBoxZestawyChange();
}

// Rebuilds the list from the section of the selected set; the previous rows go, saved or not.
void TFormDostosujKolumny::AdvComboBoxZestawyChange() {
    ListViewPola->clear();
    const KWModulItem* modul = gBaza->ZnajdzModul(Kod);
    const PlikIni plik(PlikKolumn);
    for (const auto& [klucz, wartosc] : plik.WartosciSekcji(AdvComboBoxZestawy->currentText())) {
        int szerokosc = 100;
        QString podpis;
        PodzielWartosc(wartosc, szerokosc, podpis);
        bool liczba = false;
        int numer = klucz.toInt(&liczba);
        // A key such as "abc" becomes -100: the row still appears with its caption and width, and
        // -100 is the key the next save writes for it.
        if (!liczba)
            numer = -100;
        const TOpisAtr* opis = modul ? modul->ZnajdzAtrybut(numer) : nullptr;
        // The value "80," under key 5 has no caption, so the row shows width 80 and the name of
        // attribute 5, if the type has one. The next save then writes that name as the caption.
        if (podpis.isEmpty() && opis)
            podpis = opis->NazwaZGrupa();
        ListViewPola->addTopLevelItem(new QTreeWidgetItem(
            QStringList{podpis, QString::number(szerokosc), QString::number(numer)}));
    }
    SpeedButtonSave->setEnabled(false);
    // Clearing the tree resets its selection without a selection signal, so the row buttons have
    // to be updated by hand.
    ListViewPolaSelectItem();
}

QString TFormDostosujKolumny::NowaNazwa() {
    QString nazwa;
    if (!m_tekst->ZapytajOTekst(QStringLiteral("Nowy zestaw"),
                                QStringLiteral("Podaj nazwę dla zestawu atrybutów"), nazwa))
        return QString();
    // Trimmed before the checks, so a name made of spaces counts as empty and ends here without a
    // message.
    nazwa = nazwa.trimmed();
    if (nazwa.isEmpty())
        return QString();
    if (!KW_ColumnsSettings::PoprawnaNazwaZestawu(nazwa)) {
        interakcja().PokazOstrzezenie(
            QStringLiteral("Nie można utworzyć zestawu o nazwie „%1”. Nazwa nie może zawierać "
                           "znaku „]” ani końca wiersza, zaczynać się od „;” ani „[” i nie może "
                           "brzmieć „Default”.")
                .arg(nazwa));
        return QString();
    }
    // Compared with the combo box rather than the file, so a new set that has not been saved yet
    // also counts. With "Monety" listed, "monety" is refused.
    for (int i = 0; i < AdvComboBoxZestawy->count(); ++i)
        if (RowneBezWielkosciLiter(AdvComboBoxZestawy->itemText(i), nazwa)) {
            interakcja().PokazOstrzezenie(QStringLiteral("Zestaw o takiej nazwie już istnieje!"));
            return QString();
        }
    return nazwa;
}

void TFormDostosujKolumny::Button1Click() {
    const QString nazwa = NowaNazwa();
    if (nazwa.isEmpty())
        return;
    AdvComboBoxZestawy->addItem(nazwa);
    // The index change runs AdvComboBoxZestawyChange, which replaces the list with the contents of
    // the new name's section. Nothing is written to the file until a save.
    AdvComboBoxZestawy->setCurrentIndex(AdvComboBoxZestawy->count() - 1);
}

void TFormDostosujKolumny::ButtonZapiszJakoClick() {
    const QString nazwa = NowaNazwa();
    if (nazwa.isEmpty())
        return;
    // The opposite of Button1Click: with the reload held back, the rows on show stay in the list
    // and are saved under the new name, while the section of the set they came from is left as it
    // was.
    m_wypelnianie = true;
    AdvComboBoxZestawy->addItem(nazwa);
    AdvComboBoxZestawy->setCurrentIndex(AdvComboBoxZestawy->count() - 1);
    m_wypelnianie = false;
    SpeedButtonSaveClick();
}

// True only in opening mode 1 and for the set whose name gKolumny holds for this type; in other
// modes ZmienionoBiezacy stays false.
bool TFormDostosujKolumny::CzyBiezacyZbioru(const QString& nazwa) const {
    return TrybOtwarcia == 1 && nazwa == gKolumny.NazwaZestawu(Kod);
}

void TFormDostosujKolumny::Button2Click() {
    const QString nazwa = AdvComboBoxZestawy->currentText();
    if (nazwa == kDomyslny) {
        interakcja().PokazOstrzezenie(QStringLiteral("Nie można usunąć zestawu domyślnego!"));
        return;
    }
    if (!formPytanie().PytanieTakNie(QStringLiteral("Czy chcesz usunąć zestaw [%1]").arg(nazwa)))
        return;
    PlikIni plik(PlikKolumn);
    if (!plik.UsunSekcje(nazwa)) {
        interakcja().PokazBlad(windowTitle(), plik.OstatniBlad());
        return;
    }
    // Deleting also changes which set is selected, so both the deleted set and the one shown in
    // its place are compared with the type's current set. The |= keeps a true left by an earlier
    // change.
    ZmienionoBiezacy |= CzyBiezacyZbioru(nazwa);
    WczytajZestawy(nazwa);
    ZmienionoBiezacy |= CzyBiezacyZbioru(AdvComboBoxZestawy->currentText());
}

void TFormDostosujKolumny::SpeedButton2Click() {
    const KWModulItem* modul = gBaza->ZnajdzModul(Kod);
    if (!modul)
        return;
    // Collected as text, the form in which the rows hold their numbers, so that attributes already
    // in the set are not offered twice.
    QStringList obecne;
    for (int i = 0; i < ListViewPola->topLevelItemCount(); ++i)
        obecne << ListViewPola->topLevelItem(i)->text(kNumer);
    m_wyborPol->UstawTytul(modul->Name +
                           QStringLiteral(" [%1]").arg(AdvComboBoxZestawy->currentText()));
    m_wyborPol->DodajPole(-100, QString());
    for (const TOpisAtr* opis : modul->Atrybuty)
        if (!obecne.contains(QString::number(opis->ID)))
            m_wyborPol->DodajPole(opis->ID, opis->NazwaZGrupa());
    if (WykonajDialog(*m_wyborPol) != QDialog::Accepted)
        return;
    for (const QString& tekst : m_wyborPol->WybranePola) {
        // A chosen number that matches no attribute of the type is skipped; the others are added
        // at the end with the attribute's own width.
        const TOpisAtr* opis = modul->ZnajdzAtrybut(tekst.toInt());
        if (!opis)
            continue;
        ListViewPola->addTopLevelItem(new QTreeWidgetItem(QStringList{
            opis->NazwaZGrupa(), QString::number(opis->Width), QString::number(opis->ID)}));
        SpeedButtonSave->setEnabled(true);
    }
}

void TFormDostosujKolumny::Przesun(int o) {
    if (PrzesunBiezacyWiersz(ListViewPola, o))
        SpeedButtonSave->setEnabled(true);
}

void TFormDostosujKolumny::SpeedButtonEdytujWpisClick() {
    if (EdytujWierszPola(ListViewPola, *m_formularz))
        SpeedButtonSave->setEnabled(true);
}

void TFormDostosujKolumny::SpeedButton5Click() {
    QTreeWidgetItem* wiersz = ZaznaczonyBiezacy(ListViewPola);
    if (!wiersz)
        return;
    // The row is first taken out of the tree, then freed here.
    delete WyjmijWiersz(ListViewPola, wiersz);
    SpeedButtonSave->setEnabled(true);
}

bool TFormDostosujKolumny::ZapiszBiezacy() {
    const QString nazwa = AdvComboBoxZestawy->currentText();
    // Only the set's own section: the type's current set ("Default") is the main window's.
    PlikIni plik(PlikKolumn);
    // Groups the removal and the writes below; Zakoncz ends the group and tells whether it
    // succeeded.
    PlikIni::Partia partia(plik);
    // The section is emptied first, or columns removed from the list would remain in the file.
    plik.UsunSekcje(nazwa);
    for (int i = 0; i < ListViewPola->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* w = ListViewPola->topLevelItem(i);
        // The reverse of PodzielWartosc: a row with number 5, width 120 and name "Cena" is written
        // as key 5 with the value "120,Cena".
        plik.ZapiszTekst(nazwa, w->text(kNumer), w->text(kSzerokosc) + u',' + w->text(kNazwa));
    }
    // On failure the sets are not loaded again, so the user's rows stay in the list for another
    // try.
    if (!partia.Zakoncz()) {
        interakcja().PokazBlad(windowTitle(), plik.OstatniBlad());
        return false;
    }
    WczytajZestawy(nazwa);
    ZmienionoBiezacy |= CzyBiezacyZbioru(nazwa);
    return true;
}

void TFormDostosujKolumny::SpeedButtonSaveClick() {
    ZapiszBiezacy();
}

void TFormDostosujKolumny::BitBtn2Click() {
    // The set is saved even if nothing was changed; a failed save keeps the dialog open.
    if (!ZapiszBiezacy())
        return;
    // Saving lists the sets again: a new set without columns is not written and is gone, so the
    // set chosen is the one shown now, which the file holds.
    const QString nazwa = AdvComboBoxZestawy->currentText();
    WybranyZestaw = nazwa;
    // Choosing the set the dialog was opened with still accepts it but leaves Wybrano false;
    // WybranyZestaw is filled in both cases.
    Wybrano = nazwa != ZadanyZestaw;
    accept();
}

void TFormDostosujKolumny::ListViewPolaSelectItem() {
    QTreeWidgetItem* wiersz = ZaznaczonyBiezacy(ListViewPola);
    const bool zaznaczony = wiersz != nullptr;
    SpeedButtonEdytujWpis->setEnabled(zaznaczony);
    SpeedButton5->setEnabled(zaznaczony);
    SpeedButtonDol->setEnabled(zaznaczony);
    // The first row cannot go higher, so index 0 disables this button; the && also keeps a null
    // row from being looked up.
    SpeedButtonGora->setEnabled(zaznaczony && ListViewPola->indexOfTopLevelItem(wiersz) > 0);
}
