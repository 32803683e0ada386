/*
 * Keeps an ordered list of external tools, lets the user change it and starts a tool from a menu.
 * The tree widget is the only store: loading fills it, the buttons change it in place, and saving,
 * menu building and launching read from it by row. Adding and editing both go through one shared
 * editor dialog, whose members carry the values in and out. After a change to the list the menu
 * has to be built again, since its items remember row numbers.
 */
#include "mainwindow/TFormKonfiguratorNarzedzi.h"

#include "mainwindow/TFormEdycjaNarzedzia.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/PlikIni.h"
#include "platform/Powloka.h"
#include "platform/gui/Dialogi.h"
#include "platform/gui/TFormPytanie.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kSekcja = QStringLiteral("Tools");
// The target sits in the item's user data, unseen in the list, while the name is the item's text.
constexpr int kRolaCelu = Qt::UserRole;

// Keys count from 1 and rows from 0: row 0 is stored under "TN_1" and "TP_1".
QString kluczNazwy(int i) {
    return QStringLiteral("TN_%1").arg(i);
}
QString kluczCelu(int i) {
    return QStringLiteral("TP_%1").arg(i);
}

} // namespace

TFormKonfiguratorNarzedzi::TFormKonfiguratorNarzedzi(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormKonfiguratorNarzedzi"));
    setWindowTitle(QStringLiteral("Konfigurator narzędzi"));

    auto* tytul = new QLabel(QStringLiteral("Narzędzia"), this);
    QFont czcionkaTytulu = tytul->font();
    czcionkaTytulu.setBold(true);
    tytul->setFont(czcionkaTytulu);

    ListViewTools = new QTreeWidget(this);
    ListViewTools->setObjectName(QStringLiteral("ListViewTools"));
    ListViewTools->setColumnCount(1);
    ListViewTools->setHeaderLabels({QStringLiteral("Nazwa")});
    ListViewTools->setColumnWidth(0, 250);
    ListViewTools->setRootIsDecorated(false);
    ListViewTools->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewTools->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With editing in the row switched off, names change only through the editor dialog, which
    // refuses empty ones.
    ListViewTools->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(ListViewTools, &QTreeWidget::itemSelectionChanged, this,
            &TFormKonfiguratorNarzedzi::ListViewToolsSelectItem);
    connect(ListViewTools, &QTreeWidget::itemDoubleClicked, this,
            &TFormKonfiguratorNarzedzi::BitBtnEdytujClick);

    const auto przycisk = [this](const QString& podpis, const char* nazwa) {
        auto* p = new QPushButton(podpis, this);
        p->setObjectName(QLatin1String(nazwa));
        return p;
    };
    BitBtnDodaj = przycisk(QStringLiteral("Dodaj ..."), "BitBtnDodaj");
    BitBtnEdytuj = przycisk(QStringLiteral("Edytuj"), "BitBtnEdytuj");
    BitBtnUsun = przycisk(QStringLiteral("Usuń"), "BitBtnUsun");
    BitBtn4 = przycisk(QStringLiteral("Zamknij"), "BitBtn4");
    SpeedButtonGora = new QToolButton(this);
    SpeedButtonGora->setObjectName(QStringLiteral("SpeedButtonGora"));
    SpeedButtonGora->setToolTip(QStringLiteral("Przesuń w górę"));
    SpeedButtonGora->setArrowType(Qt::UpArrow);
    SpeedButtonDol = new QToolButton(this);
    SpeedButtonDol->setObjectName(QStringLiteral("SpeedButtonDol"));
    SpeedButtonDol->setToolTip(QStringLiteral("Przesuń w dół"));
    SpeedButtonDol->setArrowType(Qt::DownArrow);
    connect(BitBtnDodaj, &QPushButton::clicked, this, &TFormKonfiguratorNarzedzi::BitBtnDodajClick);
    connect(BitBtnEdytuj, &QPushButton::clicked, this,
            &TFormKonfiguratorNarzedzi::BitBtnEdytujClick);
    connect(BitBtnUsun, &QPushButton::clicked, this, &TFormKonfiguratorNarzedzi::BitBtnUsunClick);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormKonfiguratorNarzedzi::BitBtn4Click);
    connect(SpeedButtonGora, &QToolButton::clicked, this,
            &TFormKonfiguratorNarzedzi::SpeedButtonGoraClick);
    connect(SpeedButtonDol, &QToolButton::clicked, this,
            &TFormKonfiguratorNarzedzi::SpeedButtonDolClick);

    auto* boczne = new QVBoxLayout;
    boczne->addWidget(BitBtnDodaj);
    boczne->addWidget(BitBtnEdytuj);
    boczne->addWidget(BitBtnUsun);
    auto* strzalki = new QHBoxLayout;
    strzalki->addWidget(SpeedButtonGora);
    strzalki->addWidget(SpeedButtonDol);
    strzalki->addStretch();
    boczne->addLayout(strzalki);
    boczne->addStretch();
    boczne->addWidget(BitBtn4);
    auto* srodek = new QHBoxLayout;
    srodek->addWidget(ListViewTools, 1);
    srodek->addLayout(boczne);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(tytul);
    uklad->addLayout(srodek);
    resize(420, 300);

    // One editor, owned by this window, serves every add and edit; its members hold the last
    // values until the next call.
    Edycja = new TFormEdycjaNarzedzia(this);
    wczytaj();
    // Loading selects nothing, so no selection signal has set the buttons yet; this call disables
    // edit, delete and both arrows.
    ListViewToolsSelectItem();
}

// The list is kept by ZapiszNarzedzia inside the settings' own write: writing it here, at the
// end of the run, could come after a restarted program has read the file.
TFormKonfiguratorNarzedzi::~TFormKonfiguratorNarzedzi() = default;

void TFormKonfiguratorNarzedzi::wczytaj() {
    const PlikIni plik(gPlikKonfiguracji);
    // A missing section gives the list one default entry. A section with a count of 0 is a list
    // the user emptied, and it stays empty.
    if (!plik.IstniejeSekcja(kSekcja)) {
        dodajWiersz(gTytulProgramu, gAdresSklepu);
        return;
    }
    const int liczba = plik.CzytajLiczbe(kSekcja, QStringLiteral("ToolsCount"), 0);
    for (int i = 1; i <= liczba; ++i)
        dodajWiersz(plik.CzytajTekst(kSekcja, kluczNazwy(i)),
                    plik.CzytajTekst(kSekcja, kluczCelu(i)));
}

void TFormKonfiguratorNarzedzi::ZapiszNarzedzia(PlikIni& plik) const {
    // Erasing first matters when the list has shrunk: going from three tools to two would
    // otherwise leave "TN_3" and "TP_3" behind.
    plik.UsunSekcje(kSekcja);
    const int liczba = LiczbaNarzedzi();
    // Written even when the count is 0, so that the section exists and the next load does not
    // bring the default entry back.
    plik.ZapiszLiczbe(kSekcja, QStringLiteral("ToolsCount"), liczba);
    for (int i = 0; i < liczba; ++i) {
        plik.ZapiszTekst(kSekcja, kluczNazwy(i + 1), NazwaNarzedzia(i));
        plik.ZapiszTekst(kSekcja, kluczCelu(i + 1), CelNarzedzia(i));
    }
}

int TFormKonfiguratorNarzedzi::LiczbaNarzedzi() const {
    return ListViewTools->topLevelItemCount();
}

// A row outside the list has no item and gives an empty text; CelNarzedzia follows the same rule.
QString TFormKonfiguratorNarzedzi::NazwaNarzedzia(int wiersz) const {
    const QTreeWidgetItem* w = ListViewTools->topLevelItem(wiersz);
    return w ? w->text(0) : QString();
}

QString TFormKonfiguratorNarzedzi::CelNarzedzia(int wiersz) const {
    const QTreeWidgetItem* w = ListViewTools->topLevelItem(wiersz);
    return w ? w->data(0, kRolaCelu).toString() : QString();
}

void TFormKonfiguratorNarzedzi::dodajWiersz(const QString& nazwa, const QString& cel) {
    // Giving the tree as parent appends the item as the last row and makes the tree its owner.
    auto* w = new QTreeWidgetItem(ListViewTools, {nazwa});
    w->setData(0, kRolaCelu, cel);
}

void TFormKonfiguratorNarzedzi::ZbudujMenuNarzedzi(QMenu* menu) {
    // Clearing deletes the actions the menu owns, and their connections go with them, so repeated
    // builds do not launch a tool twice.
    menu->clear();
    menu->menuAction()->setVisible(LiczbaNarzedzi() > 0);
    for (int i = 0; i < LiczbaNarzedzi(); ++i) {
        QString podpis = NazwaNarzedzia(i);
        // A single "&" in a menu text marks a shortcut letter; doubled, "R&D" becomes "R&&D" and
        // shows as written.
        QAction* pozycja = menu->addAction(podpis.replace(u'&', QStringLiteral("&&")));
        pozycja->setData(i);
        // The row is captured by value when the menu is built. If rows are moved or deleted later,
        // an old item would start whatever tool now stands in that row.
        connect(pozycja, &QAction::triggered, this, [this, i] { UruchomNarzedzie(i); });
    }
}

void TFormKonfiguratorNarzedzi::UruchomNarzedzie(int wiersz) {
    if (wiersz < 0 || wiersz >= LiczbaNarzedzi())
        return;
    const QString cel = CelNarzedzia(wiersz);
    const QFileInfo plik(cel);
    // Opened with the desktop, a program would be shown in an editor instead of run.
    if (plik.isFile() && plik.isExecutable()) {
        // A program that fails to start is reported and not passed on to the desktop.
        if (!powloka().Uruchom(cel, {}))
            interakcja().PokazOstrzezenie(
                QStringLiteral("Nie można uruchomić programu [%1].").arg(cel));
        return;
    }
    OtworzLubPowiedz(cel);
}

bool TFormKonfiguratorNarzedzi::edytuj(const QString& nazwa, const QString& cel) {
    Edycja->Nazwa = nazwa;
    Edycja->Sciezka = cel;
    // Cleared before the dialog runs, so that an approval left from an earlier edit cannot be
    // taken for this one.
    Edycja->Zatwierdzono = false;
    WykonajDialog(*Edycja);
    return Edycja->Zatwierdzono;
}

void TFormKonfiguratorNarzedzi::BitBtnDodajClick() {
    if (!edytuj({}, {}))
        return;
    dodajWiersz(Edycja->Nazwa, Edycja->Sciezka);
    // Adding a row does not change the selection, so no signal comes; yet a selected row that was
    // last can now move down, and its arrow must be enabled.
    ListViewToolsSelectItem();
}

void TFormKonfiguratorNarzedzi::BitBtnEdytujClick() {
    QTreeWidgetItem* w = ListViewTools->currentItem();
    // The tree can have a current row that is not selected, so both are checked before acting on
    // it.
    if (!w || !w->isSelected())
        return;
    if (!edytuj(w->text(0), w->data(0, kRolaCelu).toString()))
        return;
    w->setText(0, Edycja->Nazwa);
    w->setData(0, kRolaCelu, Edycja->Sciezka);
}

void TFormKonfiguratorNarzedzi::BitBtnUsunClick() {
    QTreeWidgetItem* w = ListViewTools->currentItem();
    if (!w || !w->isSelected())
        return;
    if (!formPytanie().PytanieTakNie(QStringLiteral("Czy chcesz usunąć wybrany element?")))
        return;
    // Deleting an item also takes it out of the tree, so the rows below move up by one.
    delete w;
    // Nothing is selected after a deletion, so that a second "Usuń" never takes a neighbour.
    ListViewTools->clearSelection();
    ListViewTools->setCurrentItem(nullptr);
    ListViewToolsSelectItem();
}

int TFormKonfiguratorNarzedzi::wybranyWiersz() const {
    const QList<QTreeWidgetItem*> wybrane = ListViewTools->selectedItems();
    return wybrane.isEmpty() ? -1 : ListViewTools->indexOfTopLevelItem(wybrane.first());
}

// With three rows, row 0 can only go down, row 1 both ways and row 2 only up; a single row can do
// neither.
void TFormKonfiguratorNarzedzi::ListViewToolsSelectItem() {
    const int wiersz = wybranyWiersz();
    BitBtnEdytuj->setEnabled(wiersz >= 0);
    BitBtnUsun->setEnabled(wiersz >= 0);
    SpeedButtonGora->setEnabled(wiersz > 0);
    SpeedButtonDol->setEnabled(wiersz >= 0 && wiersz < LiczbaNarzedzi() - 1);
}

void TFormKonfiguratorNarzedzi::przesun(int oIle) {
    const int wiersz = wybranyWiersz();
    const int cel = wiersz + oIle;
    // The selected row needs its own check: with nothing selected it is -1, and moving down by 1
    // would give the valid-looking target 0.
    if (wiersz < 0 || cel < 0 || cel >= LiczbaNarzedzi())
        return;
    // Taking the item out hands it over without deleting it, and the insertion gives it back to
    // the tree. The target index holds in both directions: moving B down in A, B, C leaves A, C,
    // and inserting at 2 gives A, C, B.
    QTreeWidgetItem* w = ListViewTools->takeTopLevelItem(wiersz);
    ListViewTools->insertTopLevelItem(cel, w);
    // Removal costs the item its selection; restoring it lets repeated clicks keep moving the same
    // tool.
    ListViewTools->setCurrentItem(w);
    w->setSelected(true);
    ListViewTools->setFocus(Qt::OtherFocusReason);
    ListViewToolsSelectItem();
}

void TFormKonfiguratorNarzedzi::SpeedButtonGoraClick() {
    przesun(-1);
}

void TFormKonfiguratorNarzedzi::SpeedButtonDolClick() {
    przesun(1);
}

// There is nothing to confirm or undo here, as each change has already been made in the list.
void TFormKonfiguratorNarzedzi::BitBtn4Click() {
    accept();
}
