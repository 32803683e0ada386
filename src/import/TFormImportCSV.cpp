/*
 * Builds the import and export dialog with its tabbed pages and decides, for one opening, which
 * tabs show, what the title says and which import the main button starts. A caller first hands
 * over the mode through UstawTrybOkna; the following show event lets FormActivate apply it to the
 * tabs. From then on TrybOkna follows the tab the user picks, and the help button follows
 * TrybOkna. Closing is refused while an export is running.
 */
#include "import/TFormImportCSV.h"

#include "import/PasekTytulu.h"
#include "import/PoleNazwyPliku.h"
#include "model/Baza.h"
#include "model/Pomoc.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Powloka.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Mode, help document; the series mode has none.
struct OpisTrybu {
    int tryb;
    const char* pomoc;
};
// Besides the help look-up, trybStrony walks this table. A mode left out here would make its page
// count as 0, and changing to that tab would keep the previous mode.
constexpr OpisTrybu kTryby[] = {
    {1, StronaPomocy::ImportCSV},        {2, StronaPomocy::ImportMonet},
    {3, StronaPomocy::ImportBiblioteki}, {4, StronaPomocy::ImportDomowy},
    {10, StronaPomocy::Eksport},         {20, nullptr}};

// Null means "no help" for mode 20 and for an unknown mode alike; callers use it to disable the
// button.
const char* DokumentPomocy(int tryb) {
    for (const OpisTrybu& o : kTryby)
        if (o.tryb == tryb)
            return o.pomoc;
    return nullptr;
}
} // namespace

QString NazwaProgramuMonet() {
    return QStringLiteral("Mennica Domowa");
}
QString NazwaProgramuBiblioteki() {
    return QStringLiteral("Półka z Książkami");
}
QString NazwaProgramuDomowego() {
    return QStringLiteral("Domowy Spis");
}
// Mode 1 also reads a file but falls outside this range, so callers that mean all the file imports
// test for it separately.
bool TrybProgramuSiostrzanego(int tryb) {
    return tryb >= 2 && tryb <= 4;
}

TFormImportCSV::TFormImportCSV(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormImportCSV"));
    setWindowTitle(QStringLiteral("Import danych"));
    setMinimumSize(400, 400);
    resize(671, 543);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 8);

    const PasekTytulu pasek = UtworzPasekTytulu(this);
    PanelTopTytul = pasek.Ramka;
    PanelPanelTytul = pasek.Tytul;
    PanelTopTytul->setObjectName(QStringLiteral("PanelTopTytul"));
    uklad->addWidget(PanelTopTytul);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    StronaCSV = zbudujStroneCSV();
    StronaMonet = zbudujStroneMonet();
    StronaBiblioteki = zbudujStroneBiblioteki();
    StronaDomowa = zbudujStroneDomowa();
    StronaEksportu = zbudujStroneEksportu();
    StronaSerii = zbudujStroneSerii();
    PageControl1->addTab(StronaCSV, QStringLiteral("Import z pliku CSV"));
    PageControl1->addTab(StronaMonet, QStringLiteral("Import z programu ") + NazwaProgramuMonet());
    PageControl1->addTab(StronaBiblioteki,
                         QStringLiteral("Import z programu ") + NazwaProgramuBiblioteki());
    PageControl1->addTab(StronaDomowa,
                         QStringLiteral("Import z programu ") + NazwaProgramuDomowego());
    PageControl1->addTab(StronaEksportu, QStringLiteral("Ustawienia"));
    PageControl1->addTab(StronaSerii, QStringLiteral("Import danych z programów z serii Tessaro"));
    auto* ramkaStron = new QHBoxLayout;
    ramkaStron->setContentsMargins(8, 8, 8, 0);
    ramkaStron->addWidget(PageControl1);
    uklad->addLayout(ramkaStron, 1);

    auto* dol = new QHBoxLayout;
    dol->setContentsMargins(8, 0, 8, 0);
    SpeedButtonHelp = new QPushButton(QStringLiteral("Pomoc"), this);
    BitBtnImportuj = new QPushButton(QStringLiteral("Importuj"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtnImportuj->setDefault(true);
    SpeedButtonHelp->setObjectName(QStringLiteral("SpeedButtonHelp"));
    BitBtnImportuj->setObjectName(QStringLiteral("BitBtnImportuj"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    dol->addWidget(SpeedButtonHelp);
    dol->addStretch(1);
    dol->addWidget(BitBtnImportuj);
    dol->addWidget(BitBtn2);
    uklad->addLayout(dol);

    // Connected after the tabs are added: the first addTab already changes the current page, and
    // PageControl1Change uses the buttons, which do not exist at that point.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormImportCSV::PageControl1Change);
    connect(BitBtnImportuj, &QPushButton::clicked, this, &TFormImportCSV::BitBtnImportujClick);
    connect(SpeedButtonHelp, &QPushButton::clicked, this, &TFormImportCSV::SpeedButtonHelpClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormImportCSV::reject);
}

QWidget* TFormImportCSV::stronaTrybu(int tryb) const {
    switch (tryb) {
    case 1:
        return StronaCSV;
    case 2:
        return StronaMonet;
    case 3:
        return StronaBiblioteki;
    case 4:
        return StronaDomowa;
    case 10:
        return StronaEksportu;
    case 20:
        return StronaSerii;
    default:
        return nullptr;
    }
}

// The inverse of stronaTrybu, found by trying the modes in turn: the household page fails against
// 1, 2 and 3 and matches at 4. A null page gives 0.
int TFormImportCSV::trybStrony(const QWidget* strona) const {
    for (const OpisTrybu& o : kTryby)
        if (stronaTrybu(o.tryb) == strona)
            return o.tryb;
    return 0;
}

// Records the mode and resets the results of the previous opening, but leaves the tabs alone;
// DoAktywacji makes the next show event do that part.
void TFormImportCSV::UstawTrybOkna(int tryb, bool jednaStrona) {
    DoAktywacji = true;
    TrybOkna = tryb;
    JednaStrona = jednaStrona;
    LiczbaZaimportowanych = 0;
    DodanoZbior = false;

    ListViewPola->clear();
    AdvComboBoxPole->clear();
    // Clearing the list and adding its first item both move the current index, so signals stay off
    // until the list is complete.
    ComboBoxTypyObiektow->blockSignals(true);
    ComboBoxTypyObiektow->clear();
    for (int i = 0; i < gBaza->LiczbaModulow(); ++i) {
        const KWModulItem* modul = gBaza->Modul(i);
        // The item carries the module's index, not its row. If modules 0 and 2 are the user's and
        // 1 is not, rows 0 and 1 hold 0 and 2.
        if (modul->ZbiorUzytkownika)
            ComboBoxTypyObiektow->addItem(modul->Name, i);
    }
    ComboBoxTypyObiektow->setCurrentIndex(ComboBoxTypyObiektow->count() > 0 ? 0 : -1);
    ComboBoxTypyObiektow->blockSignals(false);
    // The blocked signal announced nothing, so the handler is called by hand. With no types to
    // choose from, the code left by an earlier opening is cleared instead.
    if (ComboBoxTypyObiektow->count() > 0)
        ComboBoxTypyObiektowChange();
    else
        KodZbioru.clear();
}

// A dialog can be shown again without a new UstawTrybOkna; the flag then keeps the user's chosen
// tab from being reset.
void TFormImportCSV::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    if (DoAktywacji)
        FormActivate();
}

void TFormImportCSV::FormActivate() {
    if (!DoAktywacji)
        return;
    DoAktywacji = false;
    setWindowTitle(TrybOkna == 10 ? QStringLiteral("Eksport danych")
                                  : QStringLiteral("Import danych"));
    PanelTopTytul->setVisible(!JednaStrona);
    // Hiding tabs moves the current page: the mode must not follow those moves.
    const QSignalBlocker blokada(PageControl1);
    const bool importPliku = TrybOkna == 1 || TrybProgramuSiostrzanego(TrybOkna);
    QWidget* aktywna = stronaTrybu(TrybOkna);
    // The wanted tab is shown and selected before the others are hidden; hiding the current tab
    // would make the tab widget choose another one.
    if (aktywna) {
        PageControl1->setTabVisible(PageControl1->indexOf(aktywna), true);
        PageControl1->setCurrentWidget(aktywna);
    }
    // Mode 2 shows tabs 1 to 4, or tab 2 alone when JednaStrona is set. Modes 10 and 20 hide all
    // four.
    for (int tryb : {1, 2, 3, 4}) {
        const bool widoczna = importPliku && (!JednaStrona || tryb == TrybOkna);
        PageControl1->setTabVisible(PageControl1->indexOf(stronaTrybu(tryb)), widoczna);
    }
    PageControl1->setTabVisible(PageControl1->indexOf(StronaEksportu), TrybOkna == 10);
    PageControl1->setTabVisible(PageControl1->indexOf(StronaSerii), TrybOkna == 20);
    if (TrybOkna == 10)
        przygotujStroneEksportu();
    // The button keeps its state between openings, so the other modes enable it again. For the
    // series page the path is emptied and its change handler is run directly.
    if (TrybOkna == 20) {
        AdvFileNameEditBazaXML->UstawTekst(QString());
        AdvFileNameEditBazaXMLChange();
    } else {
        BitBtnImportuj->setEnabled(true);
    }
    // The sibling programs may have moved their files since the last opening.
    CzytajSciezkeBazy(gFolderProducenta + QStringLiteral("px/config_Monety.ini"),
                      AdvFileNameEditMonety);
    CzytajSciezkeBazy(gFolderProducenta + QStringLiteral("px/config_Ksiazki.ini"),
                      AdvFileNameEditKsiazki);
    ustawOpisDomowy();
    // PageControl1Change could not run while signals were blocked, so the title and the help
    // button are brought up to date here.
    ustawTytul();
    // The export starts from its own button on the page, and BitBtnImportujClick has no branch for
    // it.
    BitBtnImportuj->setVisible(TrybOkna != 10);
    SpeedButtonHelp->setEnabled(DokumentPomocy(TrybOkna) != nullptr);
}

// The export tab is labelled as settings, so its title is given separately; other pages reuse
// their tab's label.
void TFormImportCSV::ustawTytul() {
    const int indeks = PageControl1->currentIndex();
    PanelPanelTytul->setText(PageControl1->currentWidget() == StronaEksportu
                                 ? QStringLiteral("Eksport danych do serwisu Tessaro Online")
                                 : PageControl1->tabText(indeks));
}

void TFormImportCSV::PageControl1Change() {
    ustawTytul();
    const int tryb = trybStrony(PageControl1->currentWidget());
    // The series page is only ever shown alone.
    if (tryb != 0 && tryb != 20)
        TrybOkna = tryb;
    // Tests TrybOkna rather than the local value: for a page that gave 0 or 20, help stays with
    // the mode kept.
    SpeedButtonHelp->setEnabled(DokumentPomocy(TrybOkna) != nullptr);
    if (TrybOkna == 1 || TrybProgramuSiostrzanego(TrybOkna))
        BitBtnImportuj->setEnabled(true);
}

// Chooses by the page in view, not by TrybOkna.
void TFormImportCSV::BitBtnImportujClick() {
    const QWidget* strona = PageControl1->currentWidget();
    if (strona == StronaCSV)
        ImportujPlikCSV();
    else if (strona == StronaMonet)
        ImportMonet();
    else if (strona == StronaBiblioteki)
        ImportBiblioteki();
    else if (strona == StronaDomowa)
        ImportModulowPX();
    else if (strona == StronaSerii)
        ImportujBazeSerii();
}

void TFormImportCSV::SpeedButtonHelpClick() {
    if (const char* dokument = DokumentPomocy(TrybOkna))
        OtworzPomoc(dokument);
}

void TFormImportCSV::reject() {
    // The export loop processes window events, so this click can arrive in the middle of it;
    // closing must wait until the loop has returned.
    if (TrybOkna == 10 && TrwaEksport) {
        interakcja().PokazOstrzezenie(QStringLiteral("Trwa eksport danych!"));
        return;
    }
    QDialog::reject();
}

// QDialog's own closeEvent calls reject, so returning before it keeps the warning from appearing
// twice. Ignoring the event is what leaves the window open.
void TFormImportCSV::closeEvent(QCloseEvent* zdarzenie) {
    if (TrybOkna == 10 && TrwaEksport) {
        interakcja().PokazOstrzezenie(QStringLiteral("Trwa eksport danych!"));
        zdarzenie->ignore();
        return;
    }
    QDialog::closeEvent(zdarzenie);
}
