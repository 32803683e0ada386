/*
 * Builds a dialog for quantitative summaries and runs the report from it. OtworzZestawienie fills
 * the list of collections, and the chosen collection decides the grouping fields, the columns to
 * tick and the sort keys. Each entry carries a numeric code as its data, and these codes, not the
 * captions, tell the report what to group by, show and sort by. The report button copies the
 * choices into Raport, collects and sorts the groups once, then passes them to m_wydruk, which
 * builds and previews them as often as the preview asks. OtworzZestawienie must run before the
 * dialog is used, since the constructor leaves the lists empty.
 */
#include "reports/TFormRaportStatystykaMonety.h"

#include "model/Baza.h"
#include "model/ModulItem.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "platform/Klepsydra.h"
#include "reports/RaportZestawienie.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/Zestawienie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>

namespace {

constexpr int kWierszyListy = 25;

// Sets the object name and returns the same pointer with its type kept, so the result can be
// stored directly in a typed member.
template <typename T> T* Nazwana(T* kontrolka, const char* nazwa) {
    kontrolka->setObjectName(QLatin1String(nazwa));
    return kontrolka;
}

QComboBox* ListaRozwijana(QWidget* rodzic, const char* nazwa) {
    auto* lista = Nazwana(new QComboBox(rodzic), nazwa);
    lista->setMaxVisibleItems(kWierszyListy);
    return lista;
}

} // namespace

// wydruk is kept as a plain pointer and may be null; BitBtn2Click then returns without a report.
// The object has to outlive the dialog's use of it.
TFormRaportStatystykaMonety::TFormRaportStatystykaMonety(TFormCreateWydruk* wydruk, QWidget* rodzic)
    : QDialog(rodzic), m_wydruk(wydruk) {
    setObjectName(QStringLiteral("TFormRaportStatystykaMonety"));
    setWindowTitle(QStringLiteral("Zestawienia ilościowe"));
    zbudujKontrolki();
    resize(469, 498);
}

void TFormRaportStatystykaMonety::zbudujKontrolki() {
    LabeledEditRaportName =
        Nazwana(new QLineEdit(QStringLiteral("Nazwa raportu"), this), "LabeledEditRaportName");
    CheckBoxTytul = Nazwana(
        new QCheckBox(QStringLiteral("Twórz tytuł raportu automatycznie"), this), "CheckBoxTytul");
    CheckBoxTytul->setChecked(true);
    ComboBoxTypyObiektow = ListaRozwijana(this, "ComboBoxTypyObiektow");

    auto* zakres = new QGroupBox(this);
    RadioButtonZaznaczone = Nazwana(new QRadioButton(QStringLiteral("Zaznaczone pozycje"), zakres),
                                    "RadioButtonZaznaczone");
    RadioButtonZbiorczeFiltr =
        Nazwana(new QRadioButton(QStringLiteral("Pozycje spełniające warunki filtru"), zakres),
                "RadioButtonZbiorczeFiltr");
    RadioButtonZbiorczyWszystko =
        Nazwana(new QRadioButton(QStringLiteral("Wszystkie pozycje"), zakres),
                "RadioButtonZbiorczyWszystko");
    // The radio buttons share the group box as parent, so ticking one clears the others and
    // exactly one scope reaches Raport.
    RadioButtonZbiorczeFiltr->setChecked(true);
    auto* ukladZakresu = new QVBoxLayout(zakres);
    for (QRadioButton* przycisk :
         {RadioButtonZaznaczone, RadioButtonZbiorczeFiltr, RadioButtonZbiorczyWszystko})
        ukladZakresu->addWidget(przycisk);

    ComboBoxPole = ListaRozwijana(this, "ComboBoxPole");
    CheckBoxTylkoRok = Nazwana(new QCheckBox(QStringLiteral("Rok"), this), "CheckBoxTylkoRok");
    CheckBoxTylkoRokMiesiac =
        Nazwana(new QCheckBox(QStringLiteral("Miesiąc"), this), "CheckBoxTylkoRokMiesiac");
    // Off until ComboBoxPoleChange finds a date attribute in the grouping field.
    CheckBoxTylkoRok->setEnabled(false);
    CheckBoxTylkoRokMiesiac->setEnabled(false);

    CheckListBoxPola = Nazwana(new QListWidget(this), "CheckListBoxPola");
    AdvComboBoxNazwa = ListaRozwijana(this, "AdvComboBoxNazwa");
    AdvComboBoxKierunek = Nazwana(new QComboBox(this), "AdvComboBoxKierunek");
    // The index is handed to SortujZestawienie as the direction, 0 for "Rosnąco" and 1 for
    // "Malejąco", so the order of the entries must not change.
    AdvComboBoxKierunek->addItems({QStringLiteral("Rosnąco"), QStringLiteral("Malejąco")});

    BitBtn2 = Nazwana(new QPushButton(QStringLiteral("Generuj raport"), this), "BitBtn2");
    BitBtn2->setDefault(true);
    BitBtn3 = Nazwana(new QPushButton(QStringLiteral("Zamknij"), this), "BitBtn3");

    auto* siatka = new QGridLayout;
    int wiersz = 0;
    // Places a label and its control in one row and moves on to the next. wiersz is captured by
    // reference, so these calls and the direct addWidget calls below share a single row counter.
    const auto etykieta = [&](const QString& tekst, QWidget* kontrolka) {
        auto* napis = new QLabel(tekst, this);
        napis->setBuddy(kontrolka);
        siatka->addWidget(napis, wiersz, 0);
        siatka->addWidget(kontrolka, wiersz++, 1);
    };
    etykieta(QStringLiteral("Tytuł raportu"), LabeledEditRaportName);
    siatka->addWidget(CheckBoxTytul, wiersz++, 1);
    etykieta(QStringLiteral("Zbiór:"), ComboBoxTypyObiektow);
    // The group box spans both columns, as it has no label beside it.
    siatka->addWidget(zakres, wiersz++, 0, 1, 2);
    etykieta(QStringLiteral("Grupuj wg pola:"), ComboBoxPole);
    auto* daty = new QHBoxLayout;
    daty->addWidget(CheckBoxTylkoRok);
    daty->addWidget(CheckBoxTylkoRokMiesiac);
    daty->addStretch();
    siatka->addLayout(daty, wiersz++, 1);
    auto* napisPol = new QLabel(QStringLiteral("Dodaj atrybuty:"), this);
    napisPol->setBuddy(CheckListBoxPola);
    // The label is placed without raising wiersz, so that the list on the next line lands in the
    // same row.
    siatka->addWidget(napisPol, wiersz, 0, Qt::AlignTop);
    siatka->addWidget(CheckListBoxPola, wiersz++, 1);
    // wiersz has already moved on, so the list's row is one less: the list sits in row 6, wiersz
    // is 7, and row 6 gets the spare height.
    siatka->setRowStretch(wiersz - 1, 1);
    auto* sortowanie = new QHBoxLayout;
    sortowanie->addWidget(AdvComboBoxNazwa, 1);
    sortowanie->addWidget(AdvComboBoxKierunek);
    auto* napisSortowania = new QLabel(QStringLiteral("Sortuj wyniki wg:"), this);
    napisSortowania->setBuddy(AdvComboBoxNazwa);
    siatka->addWidget(napisSortowania, wiersz, 0);
    siatka->addLayout(sortowanie, wiersz++, 1);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn2);
    przyciski->addWidget(BitBtn3);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(przyciski);

    // Reacts to the user's choice alone. OtworzZestawienie sets the entry from code and therefore
    // calls WypelnijKolumnyZestawienia itself, once, after the list is complete.
    connect(ComboBoxTypyObiektow, &QComboBox::activated, this,
            &TFormRaportStatystykaMonety::WypelnijKolumnyZestawienia);
    // This one also fires while the box is cleared and refilled, so ComboBoxPoleChange has to cope
    // with an index of -1.
    connect(ComboBoxPole, &QComboBox::currentIndexChanged, this,
            &TFormRaportStatystykaMonety::ComboBoxPoleChange);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormRaportStatystykaMonety::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
}

// Looks the collection up by the code stored with the entry; the visible name plays no part.
// Returns null when no database is open, and the callers test for it.
KWModulItem* TFormRaportStatystykaMonety::WybranyZbior() const {
    if (!gBaza)
        return nullptr;
    return gBaza->ZnajdzModul(ComboBoxTypyObiektow->currentData().toString());
}

// Prepares the dialog for the open database and preselects its current collection. The argument
// has no effect. With no database the list stays empty and nothing is selected.
void TFormRaportStatystykaMonety::OtworzZestawienie(bool flaga) {
    Q_UNUSED(flaga);
    ComboBoxTypyObiektow->clear();
    int wybrany = 0;
    if (gBaza)
        for (int i = 0; i < gBaza->LiczbaModulow(); ++i) {
            const KWModulItem* modul = gBaza->Modul(i);
            ComboBoxTypyObiektow->addItem(modul->Name, modul->Code);
            // One entry is added per module, in order, so i is also the position in the box. If no
            // code matches, wybrany stays 0 and the first collection is selected.
            if (modul->Code == gBaza->KodZbioru)
                wybrany = i;
        }
    ComboBoxTypyObiektow->setCurrentIndex(ComboBoxTypyObiektow->count() > 0 ? wybrany : -1);
    WypelnijKolumnyZestawienia();
}

// Adds a row that can be ticked. The list passed to the constructor takes the item in and owns it;
// the code under Qt::UserRole is what BitBtn2Click later reads as the column's identity.
void TFormRaportStatystykaMonety::dodajKolumne(const QString& naglowek, qint32 kod,
                                               bool zaznaczona) {
    auto* pozycja = new QListWidgetItem(naglowek, CheckListBoxPola);
    pozycja->setData(Qt::UserRole, kod);
    pozycja->setFlags(pozycja->flags() | Qt::ItemIsUserCheckable);
    pozycja->setCheckState(zaznaczona ? Qt::Checked : Qt::Unchecked);
}

// Rebuilds the three lists for the chosen collection: grouping fields, columns to tick and sort
// keys. Each column row gets a sort entry with the same code, and "Nazwa" is added to the sort
// keys alone, because the report includes that column without a tick. With no collection all three
// stay empty.
void TFormRaportStatystykaMonety::WypelnijKolumnyZestawienia() {
    ComboBoxPole->clear();
    AdvComboBoxNazwa->clear();
    CheckListBoxPola->clear();
    if (const KWModulItem* zbior = WybranyZbior()) {
        ListaPozycji pola;
        zbior->WypelnijListeAtrybutow(pola, true, true, false, std::numeric_limits<int>::min(), 1,
                                      false);
        // Attribute 1 is the preferred grouping field. When the list lacks it, -1 clears the
        // selection and the user has to choose.
        int pierwszy = -1;
        for (const PozycjaListy& pole : pola) {
            ComboBoxPole->addItem(pole.Tekst, pole.Numer);
            if (pole.Numer == 1)
                pierwszy = ComboBoxPole->count() - 1;
        }
        ComboBoxPole->setCurrentIndex(pierwszy);

        AdvComboBoxNazwa->addItem(QStringLiteral("Nazwa"), KodNazwa);
        AdvComboBoxNazwa->addItem(QStringLiteral("Liczba wpisów"), KodLiczbaWpisow);
        dodajKolumne(QStringLiteral("Liczba wpisów"), KodLiczbaWpisow, true);
        // Copies are counted only in a collection that allows it; elsewhere neither the column nor
        // its sort key is offered.
        if (zbior->CzyPoliczalny()) {
            AdvComboBoxNazwa->addItem(QStringLiteral("Liczba egzemplarzy"), KodLiczbaEgzemplarzy);
            dodajKolumne(QStringLiteral("Liczba egzemplarzy"), KodLiczbaEgzemplarzy, true);
        }
        for (const TOpisAtr* opis : zbior->Atrybuty) {
            // Among the attributes, only those of the price kind become columns, ticked from the
            // start.
            if (!opis->CzyPRICE())
                continue;
            dodajKolumne(opis->NazwaZGrupa(), opis->ID, true);
            AdvComboBoxNazwa->addItem(opis->NazwaZGrupa(), opis->ID);
        }
        if (zbior->CzyZakupISprzedaz())
            for (const auto& [naglowek, kod] :
                 {std::pair{QStringLiteral("Zysk"), KodZysk},
                  std::pair{QStringLiteral("Stopa zysku"), KodStopaZysku}}) {
                // Profit and its rate are offered only where both purchase and sale are recorded,
                // and start unticked, unlike the columns above.
                dodajKolumne(naglowek, kod, false);
                AdvComboBoxNazwa->addItem(naglowek, kod);
            }
        AdvComboBoxNazwa->setCurrentIndex(0);
    }
    // "Rok" and "Miesiąc" must follow the new field: left on from a date field of another type
    // they would turn date-like texts ("1984") into months.
    ComboBoxPoleChange();
}

// Allows the year and month boxes only for a date attribute. With no collection, no selection or
// an unknown number, opis is null and both are switched off. Ticks are left as they were, which is
// why BitBtn2Click passes the enabled state along with them.
void TFormRaportStatystykaMonety::ComboBoxPoleChange() {
    const KWModulItem* zbior = WybranyZbior();
    const TOpisAtr* opis = zbior && ComboBoxPole->currentIndex() >= 0
                               ? zbior->ZnajdzAtrybut(ComboBoxPole->currentData().toInt())
                               : nullptr;
    const bool data = opis && opis->CzyDATE();
    CheckBoxTylkoRok->setEnabled(data);
    CheckBoxTylkoRokMiesiac->setEnabled(data);
}

// Runs in two stages: first the choices go into Raport and the groups are collected and sorted,
// then the document is built and previewed in a loop. It leaves early, changing nothing, when the
// collection, the printing object or the database's entries are missing.
void TFormRaportStatystykaMonety::BitBtn2Click() {
    KWModulItem* zbior = WybranyZbior();
    if (!zbior || !m_wydruk || !gBaza || !gBaza->Obiekty)
        return;
    // Declared outside the block because the groups are still needed for each build after the wait
    // cursor is gone.
    ListaZestawienia grupy;
    {
        TWaitCursor klepsydra;
        if (CheckBoxTytul->isChecked())
            LabeledEditRaportName->setText(QStringLiteral("Zestawienie ilościowe ") +
                                           QStringLiteral("według pola: [") +
                                           ComboBoxPole->currentText() + u']');
        // Raport is a member and keeps the columns of the last run; without clearing, a second
        // click would add them again.
        Raport.WyczyscKolumny();
        Raport.Tytul = LabeledEditRaportName->text();
        Raport.UstawWybrane(WybraneIdentyfikatory);
        Raport.ZakresZaznaczone = RadioButtonZaznaczone->isChecked();
        Raport.ZakresFiltr = RadioButtonZbiorczeFiltr->isChecked();
        Raport.ZakresWszystkie = RadioButtonZbiorczyWszystko->isChecked();
        // The running number and the name come first and do not depend on the ticks; the ticked
        // columns follow in list order.
        Raport.DodajKolumneZestawienia(QStringLiteral("LP"), KodLP);
        Raport.DodajKolumneZestawienia(QStringLiteral("Nazwa"), KodNazwa);
        for (int i = 0; i < CheckListBoxPola->count(); ++i) {
            const QListWidgetItem* pozycja = CheckListBoxPola->item(i);
            if (pozycja->checkState() == Qt::Checked)
                Raport.DodajKolumneZestawienia(pozycja->text(),
                                               pozycja->data(Qt::UserRole).toInt());
        }
        GrupowanieZestawienia grupowanie;
        // With no field selected the attribute is -1 and not 0, which is what toInt would make of
        // the missing data.
        grupowanie.atrybut =
            ComboBoxPole->currentIndex() >= 0 ? ComboBoxPole->currentData().toInt() : -1;
        // Tells whether the field is a date, read from the state that ComboBoxPoleChange set. A
        // tick left in a disabled box is still passed on below, so daty has to be looked at
        // together with rok and miesiac.
        grupowanie.daty = CheckBoxTylkoRok->isEnabled();
        grupowanie.rok = CheckBoxTylkoRok->isChecked();
        grupowanie.miesiac = CheckBoxTylkoRokMiesiac->isChecked();
        grupy = ZbierzZestawienie(*gBaza->Obiekty, *zbior, Raport, grupowanie);
        const qint32 kod =
            AdvComboBoxNazwa->currentIndex() >= 0 ? AdvComboBoxNazwa->currentData().toInt() : 0;
        // Sorted once, before the loop, so repeated builds show the same order.
        SortujZestawienie(grupy, kod, AdvComboBoxKierunek->currentIndex());
    }
    // Portrait to begin with; an orientation chosen in the preview's printer set-up holds for
    // the builds that follow it.
    m_wydruk->Drukarka().setPageOrientation(QPageLayout::Portrait);
    // Checked after the orientation is set, so that it looks at the page the first build will use.
    // A failed check ends the run before the preview opens.
    if (!m_wydruk->SprawdzMarginesy())
        return;
    m_wydruk->TytulWydruku = Raport.Tytul;
    // Set so that the loop is entered at least once. Nothing here clears it, so the build or the
    // preview must do so to end the loop; if it stays set, the same groups are laid out again, for
    // instance after a change in the printer set-up.
    m_wydruk->GenerujPonownie = true;
    while (m_wydruk->GenerujPonownie) {
        {
            // Lives in its own block so that the wait cursor is gone before the preview opens and
            // the user works in it.
            TWaitCursor klepsydra;
            m_wydruk->RaportZestawienie(Raport, grupy);
        }
        m_wydruk->PokazPodglad(0);
    }
}
