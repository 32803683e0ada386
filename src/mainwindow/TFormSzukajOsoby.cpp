/*
 * Lets the user build a filter for one collection type from four field conditions and three yes/no
 * choices, apply it, and keep it under a name in gFiltry. The form's controls are the working
 * copy: FiltrZFormularza reads them into a filter and FiltrDoFormularza writes a filter back.
 * Applying fills Filtr and then runs a callback set through UstawPolecenia; saving and deleting
 * change gFiltry and run the other callback. The combo boxes report only choices made by the user,
 * so code that changes a selection must call the matching handler itself. KodZbioru remembers the
 * type for which the field lists were last filled.
 */
#include "mainwindow/TFormSzukajOsoby.h"

#include "model/Baza.h"
#include "model/Filtry.h"
#include "model/ModulItem.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Operators from "- puste -" on take no value.
constexpr int kPierwszyBezWartosci = 7;

// A list refilled from the saved filters each time it drops down.
class ListaFiltrow : public QComboBox {
public:
    ListaFiltrow(QWidget* rodzic, std::function<void()> przedRozwinieciem)
        : QComboBox(rodzic), m_przedRozwinieciem(std::move(przedRozwinieciem)) {}
    void showPopup() override {
        // The callback must run before the base call, so that the popup opens with the refilled
        // items.
        m_przedRozwinieciem();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_przedRozwinieciem;
};

// The names of the saved filters in list order; the text shown stays.
void wypelnijNazwamiFiltrow(QComboBox* lista) {
    // Text and position are read first, because clear() loses both.
    const QString tekst = lista->currentText();
    const int pozycja = lista->currentIndex();
    const QSignalBlocker blokada(lista);
    lista->clear();
    for (int i = 0; i < gFiltry.Liczba(); ++i)
        lista->addItem(gFiltry.Filtr(i).Nazwa);
    // Adding the first item to an empty combo box selects it, so the earlier state has to be put
    // back by hand. An editable list gets its typed text again. In the other kind a list with
    // nothing chosen stays that way, and a name that is gone from gFiltry gives -1 from findText,
    // which also leaves nothing chosen.
    if (lista->isEditable())
        lista->setEditText(tekst);
    else
        lista->setCurrentIndex(pozycja < 0 ? -1 : lista->findText(tekst, Qt::MatchExactly));
}

QComboBox* listaObecnosci(QWidget* rodzic, const QString& nazwa) {
    auto* lista = new QComboBox(rodzic);
    lista->setObjectName(nazwa);
    // The position itself is stored in the filter: 0 for no choice, 1 for TAK, 2 for NIE.
    // Reordering these items would change the meaning of saved filters.
    lista->addItems({QStringLiteral(" - wybierz -"), QStringLiteral("TAK"), QStringLiteral("NIE")});
    return lista;
}

// Position 0 is the prompt and -1 an empty list; both give -1, the mark of an unused condition.
// Any other position gives the attribute number kept as the item's data, not the position.
int numerPola(const QComboBox* lista) {
    return lista->currentIndex() > 0 ? lista->currentData().toInt() : -1;
}

} // namespace

TFormSzukajOsoby::TFormSzukajOsoby(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
    setObjectName(QStringLiteral("TFormSzukajOsoby"));
    setWindowTitle(QStringLiteral("Wyszukiwanie"));
    auto* uklad = new QVBoxLayout(this);

    auto* wyborFiltra = new QHBoxLayout;
    wyborFiltra->addWidget(new QLabel(QStringLiteral("Wybierz filtr"), this));
    AdvComboBoxListaFiltrow = new ListaFiltrow(this, [this] { AdvComboBoxListaFiltrowDropDown(); });
    AdvComboBoxListaFiltrow->setObjectName(QStringLiteral("AdvComboBoxListaFiltrow"));
    AdvComboBoxListaFiltrow->setMinimumWidth(220);
    wyborFiltra->addWidget(AdvComboBoxListaFiltrow, 1);
    ButtonUsun = new QPushButton(QStringLiteral("Usuń"), this);
    ButtonUsun->setObjectName(QStringLiteral("ButtonUsun"));
    // Enabled only while a saved filter is chosen; see AdvComboBoxListaFiltrowChange.
    ButtonUsun->setEnabled(false);
    ButtonUsun->setAutoDefault(false);
    wyborFiltra->addWidget(ButtonUsun);
    uklad->addLayout(wyborFiltra);

    auto* grupa = new QGroupBox(QStringLiteral(" Kryteria filtrowania  "), this);
    auto* siatka = new QGridLayout(grupa);
    siatka->addWidget(new QLabel(QStringLiteral("Zbiór:"), grupa), 0, 0);
    ComboBoxTypyObiektow = new QComboBox(grupa);
    ComboBoxTypyObiektow->setObjectName(QStringLiteral("ComboBoxTypyObiektow"));
    siatka->addWidget(ComboBoxTypyObiektow, 0, 1, 1, 2);
    const char* const naglowki[] = {"Nazwa pola", "Warunek", "Wartość"};
    for (int k = 0; k < 3; ++k)
        siatka->addWidget(new QLabel(QString::fromUtf8(naglowki[k]), grupa), 1, k);
    // The position in this list is what a condition stores as its operation, so the order is part
    // of the saved data. The two operators without a value must stay at the end, at 7 and 8, to
    // agree with kPierwszyBezWartosci.
    const QStringList operatory = {QStringLiteral(">"),
                                   QStringLiteral("<"),
                                   QStringLiteral("="),
                                   QStringLiteral(">="),
                                   QStringLiteral("<="),
                                   QStringLiteral("- zawiera -"),
                                   QStringLiteral("- nie zawiera -"),
                                   QStringLiteral("- puste -"),
                                   QStringLiteral("- niepuste -")};
    for (int i = 0; i < 4; ++i) {
        ComboBoxPole[i] = new QComboBox(grupa);
        ComboBoxPole[i]->setObjectName(QStringLiteral("ComboBoxPole%1").arg(i + 1));
        ComboBoxPole[i]->setMinimumWidth(200);
        ComboBoxWar[i] = new QComboBox(grupa);
        ComboBoxWar[i]->setObjectName(QStringLiteral("ComboBoxWar%1").arg(i + 1));
        ComboBoxWar[i]->addItems(operatory);
        EditWar[i] = new QLineEdit(grupa);
        EditWar[i]->setObjectName(QStringLiteral("EditWar%1").arg(i + 1));
        EditWar[i]->setMinimumWidth(160);
        // Grid rows 0 and 1 hold the type and the headings, so the conditions take rows 2 to 5 and
        // the yes/no choices follow in row 6.
        siatka->addWidget(ComboBoxPole[i], i + 2, 0);
        siatka->addWidget(ComboBoxWar[i], i + 2, 1);
        siatka->addWidget(EditWar[i], i + 2, 2);
        // The activated signal comes only from the user's choice, not from setCurrentIndex. That
        // lets the form load a filter without each step setting off the handlers.
        connect(ComboBoxPole[i], &QComboBox::activated, this,
                &TFormSzukajOsoby::ComboBoxPole1Change);
        connect(ComboBoxWar[i], &QComboBox::activated, this, &TFormSzukajOsoby::ComboBoxWar1Change);
    }
    auto* obecnosc = new QGridLayout;
    ComboBoxZdjecia = listaObecnosci(grupa, QStringLiteral("ComboBoxZdjecia"));
    ComboBoxDokumenty = listaObecnosci(grupa, QStringLiteral("ComboBoxDokumenty"));
    ComboBoxTransakcje = listaObecnosci(grupa, QStringLiteral("ComboBoxTransakcje"));
    obecnosc->addWidget(new QLabel(QStringLiteral("Pozycja zawiera zdjęcia"), grupa), 0, 0);
    obecnosc->addWidget(ComboBoxZdjecia, 0, 1);
    obecnosc->addWidget(new QLabel(QStringLiteral("Pozycja zawiera dokumenty"), grupa), 1, 0);
    obecnosc->addWidget(ComboBoxDokumenty, 1, 1);
    // Transactions are kept in the filter but never tested: the row is not shown.
    LabelTransakcje = new QLabel(QStringLiteral("Pozycja zawiera transakcje"), grupa);
    obecnosc->addWidget(LabelTransakcje, 2, 0);
    obecnosc->addWidget(ComboBoxTransakcje, 2, 1);
    LabelTransakcje->hide();
    ComboBoxTransakcje->hide();
    obecnosc->setColumnStretch(2, 1);
    siatka->addLayout(obecnosc, 6, 0, 1, 3);
    siatka->setColumnStretch(2, 1);
    uklad->addWidget(grupa);

    auto* zapis = new QHBoxLayout;
    zapis->addWidget(new QLabel(QStringLiteral("Zapisz kryteria jako"), this));
    AdvComboBoxZapisz = new ListaFiltrow(this, [this] { AdvComboBoxZapiszDropDown(); });
    AdvComboBoxZapisz->setObjectName(QStringLiteral("AdvComboBoxZapisz"));
    AdvComboBoxZapisz->setEditable(true);
    // Without this, Enter in the box would add the typed text as an item, although the items are
    // meant to mirror gFiltry.
    AdvComboBoxZapisz->setInsertPolicy(QComboBox::NoInsert);
    zapis->addWidget(AdvComboBoxZapisz, 1);
    Button1 = new QPushButton(QStringLiteral("Zapisz"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    zapis->addWidget(Button1);
    uklad->addLayout(zapis);

    auto* przyciski = new QHBoxLayout;
    BitBtn3 = new QPushButton(QStringLiteral("Resetuj"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setAutoDefault(false);
    BitBtn1 = new QPushButton(QStringLiteral("Zastosuj"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Enter applies the criteria: the other buttons have autoDefault off, so none of them takes
    // over as the default when focused.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    przyciski->addWidget(BitBtn3);
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    uklad->addLayout(przyciski);

    connect(AdvComboBoxListaFiltrow, &QComboBox::activated, this,
            &TFormSzukajOsoby::AdvComboBoxListaFiltrowChange);
    connect(ButtonUsun, &QPushButton::clicked, this, &TFormSzukajOsoby::ButtonUsunClick);
    connect(ComboBoxTypyObiektow, &QComboBox::activated, this,
            &TFormSzukajOsoby::ComboBoxTypyObiektowChange);
    connect(Button1, &QPushButton::clicked, this, &TFormSzukajOsoby::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormSzukajOsoby::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormSzukajOsoby::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormSzukajOsoby::BitBtn3Click);

    Filtr.Modul.clear();
    // Comes last because it touches the controls created above. The field lists are still empty
    // here, so the condition rows start without a field and disabled past the first list.
    WyczyscKryteria();
}

// Either callback may be left empty; the handlers test it before calling.
void TFormSzukajOsoby::UstawPolecenia(std::function<void()> zastosuj,
                                      std::function<void()> zapiszFiltry) {
    m_zastosuj = std::move(zastosuj);
    m_zapiszFiltry = std::move(zapiszFiltry);
}

// Prepares the form for use and needs gBaza to be set. The types are read anew each time, as they
// may have changed. The earlier type is chosen again by its code; if it is gone, findData gives -1
// and max turns that into the first type. When the type is the same as before, the criteria
// entered earlier stay.
void TFormSzukajOsoby::OtworzWyszukiwanie() {
    {
        const QSignalBlocker blokada(ComboBoxTypyObiektow);
        ComboBoxTypyObiektow->clear();
        for (int i = 0; i < gBaza->LiczbaModulow(); ++i) {
            const KWModulItem* modul = gBaza->Modul(i);
            ComboBoxTypyObiektow->addItem(modul->Name, modul->Code);
        }
    }
    wybierzTyp(std::max(0, ComboBoxTypyObiektow->findData(KodZbioru)));
    AdvComboBoxListaFiltrow->setCurrentIndex(-1);
    AdvComboBoxZapisz->setEditText(QString());
    AdvComboBoxListaFiltrowChange();
}

// Chooses a type from code. Since setCurrentIndex does not emit activated, the handler that
// refills the field lists is called directly.
void TFormSzukajOsoby::wybierzTyp(int pozycja) {
    {
        const QSignalBlocker blokada(ComboBoxTypyObiektow);
        ComboBoxTypyObiektow->setCurrentIndex(pozycja);
    }
    ComboBoxTypyObiektowChange();
}

void TFormSzukajOsoby::ComboBoxTypyObiektowChange() {
    const QString kod = ComboBoxTypyObiektow->currentData().toString();
    // Choosing the same type again keeps the criteria. Another type has other attributes, so the
    // field lists are refilled and the conditions reset.
    if (kod != KodZbioru) {
        ListaPozycji pola;
        // An unknown type leaves just the prompt with -1, so no condition can be given a field.
        if (const KWModulItem* modul = gBaza->ZnajdzModul(kod))
            modul->WypelnijListeAtrybutow(pola, true, true, true, -1, -1, false);
        else
            pola.append({QStringLiteral("Wybierz atrybut ->"), -1});
        for (QComboBox* lista : ComboBoxPole) {
            const QSignalBlocker blokada(lista);
            lista->clear();
            for (const PozycjaListy& p : pola)
                lista->addItem(p.Tekst, p.Numer);
        }
        WyczyscKryteria();
    }
    // Set only after WyczyscKryteria, so until then the old code still counts as current. The
    // reset must therefore not lead back into this method.
    KodZbioru = kod;
}

void TFormSzukajOsoby::WyczyscKryteria() {
    for (int i = 0; i < 4; ++i) {
        ComboBoxPole[i]->setCurrentIndex(ComboBoxPole[i]->count() > 0 ? 0 : -1);
        ComboBoxWar[i]->setCurrentIndex(0);
        EditWar[i]->clear();
    }
    for (QComboBox* lista : {ComboBoxZdjecia, ComboBoxDokumenty, ComboBoxTransakcje})
        lista->setCurrentIndex(0);
    ComboBoxPole1Change();
    // The choice has to go before AdvComboBoxListaFiltrowChange is called. With a filter still
    // chosen, that call would load it into the form again and undo the reset, and during a change
    // of type it would come back here through wybierzTyp without end.
    AdvComboBoxListaFiltrow->setCurrentIndex(-1);
    AdvComboBoxZapisz->setEditText(QString());
    AdvComboBoxListaFiltrowChange();
}

// Keeps the conditions without gaps: a row opens only when every row above it has a field.
// Example: with fields in rows 1 to 3, setting row 2 to the prompt leaves row 2 open for a new
// choice, but row 3 is cleared and disabled, and row 4 stays disabled.
void TFormSzukajOsoby::ComboBoxPole1Change() {
    bool poprzednieMaja = true;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            ComboBoxPole[i]->setEnabled(poprzednieMaja);
            if (!poprzednieMaja) {
                ComboBoxPole[i]->setCurrentIndex(ComboBoxPole[i]->count() > 0 ? 0 : -1);
                ComboBoxWar[i]->setCurrentIndex(0);
                EditWar[i]->clear();
            }
        }
        const bool maPole = ComboBoxPole[i]->currentIndex() > 0;
        ComboBoxWar[i]->setEnabled(maPole);
        EditWar[i]->setEnabled(maPole);
        // Once false it stays false for the remaining rows, which is what clears everything below
        // the first gap.
        poprzednieMaja = poprzednieMaja && maPole;
    }
    pokazWartosci();
}

void TFormSzukajOsoby::ComboBoxWar1Change() {
    pokazWartosci();
}

void TFormSzukajOsoby::pokazWartosci() {
    // Operators 0 to 6 show the value box; 7 and 8 hide it. The hidden text is kept, so it returns
    // when the operator is changed back.
    for (int i = 0; i < 4; ++i)
        EditWar[i]->setVisible(ComboBoxWar[i]->currentIndex() < kPierwszyBezWartosci);
}

// Overwrites the criteria, the type and the active flag, but not Nazwa; Button1Click relies on
// this when it saves over an existing filter.
void TFormSzukajOsoby::FiltrZFormularza(KWFiltr& filtr) const {
    const auto warunki = filtr.Warunki();
    for (int i = 0; i < 4; ++i) {
        warunki[i].kolumna = numerPola(ComboBoxPole[i]);
        warunki[i].operacja = ComboBoxWar[i]->currentIndex();
        warunki[i].wartosc = EditWar[i]->text();
    }
    filtr.Zdjecia = ComboBoxZdjecia->currentIndex();
    filtr.Dokumenty = ComboBoxDokumenty->currentIndex();
    filtr.Transakcje = ComboBoxTransakcje->currentIndex();
    // The code the item was filled with: the types may have been reordered or deleted since.
    filtr.Modul = ComboBoxTypyObiektow->currentData().toString();
    filtr.Aktywny = true;
}

// A null filter leaves the form as it is, which also ends the chain of calls started by
// WyczyscKryteria. Enabled and visible states are not set here: the caller must run
// ComboBoxPole1Change afterwards.
void TFormSzukajOsoby::FiltrDoFormularza(const KWFiltr* filtr) {
    if (!filtr)
        return;
    // A change of type resets the conditions and the choice of a saved filter; the filter shown
    // stays chosen.
    const int wybrany = AdvComboBoxListaFiltrow->currentIndex();
    const bool usun = ButtonUsun->isEnabled();
    // Must come before the conditions are filled in, since it loads the field lists they are
    // looked up in and may clear them. A filter whose type no longer exists falls back to the
    // first type.
    wybierzTyp(std::max(0, ComboBoxTypyObiektow->findData(filtr->Modul)));
    AdvComboBoxListaFiltrow->setCurrentIndex(wybrany);
    ButtonUsun->setEnabled(usun);

    const auto warunki = filtr->Warunki();
    for (int i = 0; i < 4; ++i) {
        // The stored attribute number is turned back into a list position. With items numbered -1,
        // 3, 8 a stored 8 gives position 2. A number missing from the type leaves 0, the prompt,
        // and the search skips that position.
        int pole = 0;
        if (warunki[i].kolumna != -1)
            for (int p = 1; p < ComboBoxPole[i]->count(); ++p)
                if (ComboBoxPole[i]->itemData(p).toInt() == warunki[i].kolumna) {
                    pole = p;
                    break;
                }
        ComboBoxPole[i]->setCurrentIndex(pole);
        ComboBoxWar[i]->setCurrentIndex(warunki[i].operacja);
        EditWar[i]->setText(warunki[i].wartosc);
    }
    ComboBoxZdjecia->setCurrentIndex(filtr->Zdjecia);
    ComboBoxDokumenty->setCurrentIndex(filtr->Dokumenty);
    ComboBoxTransakcje->setCurrentIndex(filtr->Transakcje);
}

void TFormSzukajOsoby::BitBtn1Click() {
    // Filtr must be filled before the callback runs. The window stays open, so the criteria can be
    // adjusted and applied again.
    FiltrZFormularza(Filtr);
    if (m_zastosuj)
        m_zastosuj();
}

void TFormSzukajOsoby::BitBtn2Click() {
    // Only hides the window, so the criteria are still there when it is shown again.
    hide();
}

void TFormSzukajOsoby::BitBtn3Click() {
    // Clears the form but keeps the type. Filtr stays as last applied until BitBtn1Click fills it
    // again.
    WyczyscKryteria();
}

void TFormSzukajOsoby::AdvComboBoxListaFiltrowDropDown() {
    wypelnijNazwamiFiltrow(AdvComboBoxListaFiltrow);
}

void TFormSzukajOsoby::AdvComboBoxZapiszDropDown() {
    wypelnijNazwamiFiltrow(AdvComboBoxZapisz);
}

void TFormSzukajOsoby::AdvComboBoxListaFiltrowChange() {
    // The filter is found by name, not position, because the items are a copy made when the list
    // last dropped down. With nothing chosen, or a name no longer in gFiltry, the result is null:
    // deleting is disabled and the criteria stay.
    const KWFiltr* filtr = AdvComboBoxListaFiltrow->currentIndex() < 0
                               ? nullptr
                               : ZnajdzFiltr(gFiltry, AdvComboBoxListaFiltrow->currentText());
    ButtonUsun->setEnabled(filtr != nullptr);
    FiltrDoFormularza(filtr);
    // Runs after loading to open or clear rows according to the fields just set, including a gap
    // left by an attribute that was not found.
    ComboBoxPole1Change();
}

void TFormSzukajOsoby::ButtonUsunClick() {
    // Deleting leaves the criteria in the form, so they can still be applied or saved anew. The
    // deleted name goes from the list at its next drop-down.
    if (KWFiltr* filtr = ZnajdzFiltr(gFiltry, AdvComboBoxListaFiltrow->currentText().trimmed())) {
        gFiltry.Usun(filtr);
        AdvComboBoxListaFiltrow->setCurrentIndex(-1);
        ButtonUsun->setEnabled(false);
    }
    if (m_zapiszFiltry)
        m_zapiszFiltry();
}

void TFormSzukajOsoby::Button1Click() {
    const QString nazwa = AdvComboBoxZapisz->currentText();
    if (nazwa.isEmpty()) {
        interakcja().PokazKomunikat(QStringLiteral("Nazwa filtru nie może być pusta!"));
        AdvComboBoxZapisz->setFocus();
        return;
    }
    // A name already in use is overwritten without a question. The filter is changed in place
    // through the pointer, so the list has to be marked as changed here.
    if (KWFiltr* filtr = ZnajdzFiltr(gFiltry, nazwa)) {
        FiltrZFormularza(*filtr);
        gFiltry.Zmieniony = true;
    } else {
        KWFiltr nowy;
        nowy.Nazwa = nazwa;
        FiltrZFormularza(nowy);
        gFiltry.Dodaj(nowy);
    }
    if (m_zapiszFiltry)
        m_zapiszFiltry();
}
