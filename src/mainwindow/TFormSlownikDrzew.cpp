#include "mainwindow/TFormSlownikDrzew.h"

#include "Wersja.h"
#include "editing/Miniaturyunit.h"
#include "mainwindow/Edycje.h"
#include "mainwindow/FolderDanych.h"
#include "mainwindow/PlikKonfiguracji.h"
#include "mainwindow/PrzegladarkaSzczegolow.h"
#include "mainwindow/SzybkieWyszukiwanie.h"
#include "mainwindow/TOProgramie.h"
#include "model/Baza.h"
#include "model/Kolumny.h"
#include "model/Multimedia.h"
#include "model/Zmienneglobalne.h"
#include "platform/BlokadaFolderu.h"
#include "platform/Interakcja.h"
#include "platform/PlikAtomowy.h"
#include "platform/Powloka.h"
#include "platform/Srodowisko.h"
#include "platform/gui/Dialogi.h"
#include "platform/gui/InterakcjaQt.h"
#include "platform/gui/RozmiarOkna.h"
#include "platform/gui/StylNaglowka.h"
#include "platform/gui/TFormPytanie.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/TFormRaportListaObiektow.h"
#include "reports/TFormSortujOsoby.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTreeWidget>

namespace {

// What stands where a lock file of the data folder must be made, and what the user can do
// about it: no start could ever hold the folder while it is there.
QString KomunikatZawady(const QString& folder, const QString& zawada) {
    return QStringLiteral("Nie można otworzyć danych z folderu [%1]: w miejscu pliku blokady [%2] "
                          "znajduje się %3.\n\nPlik blokady pilnuje, aby dane były otwarte tylko "
                          "w jednym oknie programu. Usuń [%2] albo przenieś go w inne miejsce.")
        .arg(folder, zawada,
             QFileInfo(zawada).isDir()
                 ? QStringLiteral("folder")
                 : QStringLiteral("plik, który nie jest plikiem blokady programu"));
}

} // namespace

TFormSlownikDrzew::TFormSlownikDrzew(OknaProgramu okna, QWidget* rodzic)
    : QMainWindow(rodzic), m_okna(okna) {
    setObjectName(QStringLiteral("TFormSlownikDrzew"));
    zbudujUklad();
    zbudujMenu();

    gSeparator = QStringLiteral(",");
    gWersjaProgramu = QStringLiteral(TESSARO_WERSJA);
    KolorListy = palette().color(QPalette::ToolTipBase);
    // Numbers and dates have the program's own formats (Liczby.h), whatever the locale.

    const Srodowisko& s = srodowisko();
    FolderAppData = s.FolderDanychAplikacji();
    const QString folderDokumentow = s.FolderDokumentow();
    gFolderProgramu = s.FolderProgramu();
    // The editions are names of one program: the name it was started by, without an extension.
    gNazwaExe = QFileInfo(s.NazwaExe()).completeBaseName();
    gAdresWWW = QStringLiteral("https://www.halvane.pl/tessaro/");
    WidoczneImporty = UstalEdycje();
    gBaza->Tytul = gTytulProgramu;

    gFolderProducenta = FolderAppData + QStringLiteral("Halvane/");
    gFolderKonfiguracji = gFolderProducenta + gPodfolderProgramu + u'/';
    QDir().mkpath(gFolderKonfiguracji);
    UsunPozostalosciZapisow(gFolderProducenta);
    UsunPozostalosciZapisow(gFolderKonfiguracji);
    gPlikIniKW = gFolderProducenta + QStringLiteral("kw/kw8.ini");
    gPlikKonfiguracji = gFolderKonfiguracji + QStringLiteral("config.ini");

    gFolderSzablonow = gFolderProgramu + QStringLiteral("Template/");
    QDir().mkpath(gFolderSzablonow);
    gListaSzablonow.clear();
    int liczbaSzablonow = 0;
    ListaPlikow(gFolderSzablonow, &gListaSzablonow, QStringLiteral("*.xml"), liczbaSzablonow);

    UstawTytulKomunikatow(gTytulProgramu);
    setWindowTitle(gTytulProgramu + QStringLiteral(" v. ") + gWersjaProgramu);

    WczytajUstawienia(OstatnieFoldery);
    if (gFolderDanych.isEmpty())
        gFolderDanych = folderDokumentow + gPodfolderProgramu + u'/';
    // Before anything in the folder is made or tidied: the leftovers of saves that the tidying
    // removes may be another program's save under way.
    if (BlokujFolderDanych && !zajmijFolderDanych()) {
        FolderUzywany = true;
        return;
    }
    UtworzFolderyDanych(gFolderDanych);
    gMiniatury.FolderMiniatur = FolderMiniatur();
    DodajFolder(OstatnieFoldery, gFolderDanych);

    Timer1.setSingleShot(true);
    Timer1.setInterval(s.InterwalStartu());
    connect(&Timer1, &QTimer::timeout, this, &TFormSlownikDrzew::Timer1Timer);
}

TFormSlownikDrzew::~TFormSlownikDrzew() = default;

bool TFormSlownikDrzew::zajmijFolderDanych() {
    const QString folder = ZUkosnikiem(gFolderDanych);
    QDir().mkpath(folder);
    m_blokada = std::make_unique<BlokadaFolderu>(folder);
    switch (m_blokada->Zajmij(kCzekanieNaFolder)) {
    case BlokadaFolderu::Wynik::Zajeta:
        m_blokada->PoProsbieOPokazanie([this] {
            setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
            show();
            raise();
            activateWindow();
        });
        return true;
    case BlokadaFolderu::Wynik::BezBlokady:
        // Not even in "BazaDanych": a catalogue folder that takes no file takes no save either,
        // and says so then.
        m_blokada.reset();
        return true;
    case BlokadaFolderu::Wynik::Zastawiona:
        interakcja().PokazOstrzezenie(KomunikatZawady(folder, m_blokada->PlikBlokady()) +
                                      QStringLiteral(" Następnie uruchom program ponownie."));
        m_blokada.reset();
        return false;
    case BlokadaFolderu::Wynik::UzywanaGdzieIndziej:
        break;
    }
    const QString komputer = m_blokada->KomputerWlasciciela();
    if (komputer.isEmpty())
        interakcja().PokazOstrzezenie(
            QStringLiteral("Dane z folderu [%1] są już otwarte w innym oknie programu.\n\n"
                           "Przejdź do tamtego okna. Jeden folder danych może być otwarty tylko w "
                           "jednym oknie, aby zmiany zapisane w jednym oknie nie zostały "
                           "zastąpione zmianami z drugiego.")
                .arg(folder));
    else
        interakcja().PokazOstrzezenie(
            QStringLiteral("Dane z folderu [%1] są już otwarte w programie na komputerze [%2].\n\n"
                           "Jeżeli program na tamtym komputerze już nie działa, usuń plik [%3] i "
                           "uruchom program ponownie.")
                .arg(folder, komputer, m_blokada->PlikBlokady()));
    m_blokada->PrzywolajWlasciciela();
    m_blokada.reset();
    return false;
}

bool TFormSlownikDrzew::ZapiszUstawienia() {
    QString blad;
    // A panel that was never laid out (the start ended before the content was shown) has no
    // width the user chose: the stored one is kept.
    const int szerokosc = PanelSzczegolow && PanelSzczegolow->isVisible() ? PanelSzczegolow->width()
                                                                          : gSzczegolySzerokosc;
    if (::ZapiszUstawienia(OstatnieFoldery, szerokosc > 0 ? szerokosc : gSzczegolySzerokosc,
                           m_okna.raport, m_okna.narzedzia, blad))
        return true;
    // Said once: closing must never become impossible because the settings cannot be kept.
    if (!m_bladUstawienPokazany) {
        m_bladUstawienPokazany = true;
        interakcja().PokazOstrzezenie(
            QStringLiteral("Nie można zapisać ustawień programu w pliku [%1].\n\n%2")
                .arg(gPlikKonfiguracji, blad));
    }
    return false;
}

// --- start-up ------------------------------------------------------------------------------

QSize TFormSlownikDrzew::minimalnyRozmiar() const {
    // The working area is still hidden at the first showing; its layout knows its needs anyway.
    // A window narrower than that would squeeze the toolbar's controls onto each other.
    return kMinimalnyRozmiar.expandedTo(QSize(ObszarRoboczy->minimumSizeHint().width(), 0));
}

// The panes' needs grow as they are shown and filled (the working area after start-up, a type's
// sets in the details): the minimum follows them.
bool TFormSlownikDrzew::event(QEvent* zdarzenie) {
    const bool wynik = QMainWindow::event(zdarzenie);
    if (zdarzenie->type() == QEvent::LayoutRequest && isVisible()) {
        const QSize minimum = minimalnyRozmiar();
        if (minimumWidth() < minimum.width())
            DopasujDoEkranu(*this, minimum);
    }
    return wynik;
}

void TFormSlownikDrzew::showEvent(QShowEvent* zdarzenie) {
    DopasujDoEkranu(*this, minimalnyRozmiar());
    QMainWindow::showEvent(zdarzenie);
    // The first showing of the window is its first activation; the work runs once the window is
    // on the screen.
    if (PierwszaAktywacja)
        QMetaObject::invokeMethod(this, &TFormSlownikDrzew::FormActivate, Qt::QueuedConnection);
}

void TFormSlownikDrzew::FormActivate() {
    if (!PierwszaAktywacja)
        return;
    UstawCzcionkeListy();
    UstawStylNaglowka(ListViewOsoby);
    gBaza->NazwyKierunkow = TFormSortujOsoby::NazwyKierunkow();
    ComboBoxWyszukajSposob->setCurrentIndex(PoprawnyTrybWyszukiwania(gDomyslnyTypWyszukiwania));
    PominOdswiezenie = true;
    if (m_okna.wydruk)
        m_okna.wydruk->UstawNazweProgramu();
    Zakoncz = false;
    PierwszaAktywacja = false;

    const bool wczytano = WczytajZapiszDane(true, false);
    pokazRaportWczytania(wczytano);

    QString kodStartowy = QStringLiteral("ALL");
    if (gJednaEdycja) {
        const auto usunWszystkie = [] {
            const int i = gBaza->IndeksModulu(QStringLiteral("ALL"));
            if (i >= 0)
                gBaza->UsunModul(i, false);
        };
        if (gBaza->LiczbaModulow() <= 1) {
            // A database that was not read whole gets no template: the types left out may be
            // the edition's own. It shows what was read, on "ALL", until the file is mended or
            // restored from a copy.
            if (wczytano && !gBaza->WczytanaNiekompletnie()) {
                QString kod;
                QString nazwa;
                const int wynik = gDM->ImportujSzablonZbioru(gFolderSzablonow + gSzablonEdycji, kod,
                                                             nazwa, false);
                if (wynik == 1 || wynik == -1) {
                    usunWszystkie();
                    kodStartowy = kod;
                } else {
                    interakcja().PokazOstrzezenie(QStringLiteral(
                        "Błąd podczas inicjacji programu.\n\nBrak wszystkich komponentów "
                        "programu.\n\nZainstaluj ponownie program!"));
                    Zakoncz = true;
                }
            }
        } else {
            usunWszystkie();
            kodStartowy = gBaza->Modul(0)->Code;
        }
    }

    if (!Zakoncz) {
        if (!ZmienModul(kodStartowy))
            Zakoncz = true;
        OdswiezTytul();
    }
    ButtonISBN->setVisible(gKodEdycji == u"TS" || gKodEdycji == u"TB");
    if (!Zakoncz)
        OdswiezNaglowek();

    if (Zakoncz) {
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    if (m_okna.raport)
        WczytajOpcjeRaportu(*m_okna.raport);
    ZbudujMenuNarzedzi();
    showMaximized();
    Timer1.start();
}

void TFormSlownikDrzew::Timer1Timer() {
    Timer1.stop();
    PanelGlowny->show();
    // Only now do the panes have their real sizes, so only now can the details panel take the
    // width the user left it at.
    if (QLayout* uklad = centralWidget()->layout())
        uklad->activate();
    ustawSzerokoscSzczegolow();
    DopasujSzerokoscDrzewa();
    // The list had the focus while its panel was hidden, and a hidden widget keeps none: it
    // takes it now, so that Enter and the arrows work without a click.
    if (QWidget* lista = StosListy->currentWidget())
        lista->setFocus(Qt::OtherFocusReason);
    const QStringList argumenty = srodowisko().Argumenty();
    if (argumenty.size() == 1 && argumenty.first() == u"checkmultimediafiles")
        KontrolaMediowZKopiiOnline();
}

void TFormSlownikDrzew::ustawSzerokoscSzczegolow() {
    if (gSzczegolySzerokosc <= 0)
        return;
    const QList<int> rozmiary = SplitterSzczegolow->sizes();
    const int razem = rozmiary.value(0) + rozmiary.value(1);
    if (razem <= 0)
        return;
    const int szerokosc =
        SzerokoscPaneluSzczegolow(gSzczegolySzerokosc, razem, Szczegoly->MinimalnaSzerokosc(),
                                  SplitterSzczegolow->widget(0)->minimumSizeHint().width());
    SplitterSzczegolow->setSizes({razem - szerokosc, szerokosc});
    // Kept as given, so that the next start does not begin from the narrow width again.
    if (PanelSzczegolow->isVisible())
        gSzczegolySzerokosc = SplitterSzczegolow->sizes().value(1);
}

void TFormSlownikDrzew::pokazRaportWczytania(bool wczytano) {
    const QString zachowanie = QStringLiteral(
        "Pełny plik zostanie zachowany w folderze Archiwum przed pierwszym zapisem danych.");
    // One message, the one that is true: a file that could not be read at all is not "read in
    // part".
    if (!wczytano) {
        QString tekst =
            QStringLiteral(
                "Wystąpił problem z wczytanie danych z pliku [%1]\n\nDane nie zostały wczytane.")
                .arg(gFolderBazyDanych + NazwaPlikuBazy());
        if (gBaza->WczytanaNiekompletnie())
            tekst += QStringLiteral("\n\n%1\n\n%2")
                         .arg(gBaza->RaportNiekompletnej().Tekst(), zachowanie);
        interakcja().PokazOstrzezenie(tekst);
        return;
    }
    if (!gBaza->WczytanaNiekompletnie()) {
        // Read whole, in the reading the user chose: nothing is missing, but the save will
        // write that reading, so the bytes as they are now are kept.
        if (const std::optional<OdczytKodowania> odczyt = gBaza->WybranyOdczyt())
            interakcja().PokazKomunikat(
                QStringLiteral("Plik [%1] został wczytany w całości jako %2, jak wybrano.\n\n"
                               "Plik w dotychczasowej postaci zostanie zachowany w folderze "
                               "Archiwum przed pierwszym zapisem danych.")
                    .arg(gBaza->Plik, NazwaOdczytu(*odczyt)));
        return;
    }
    interakcja().PokazOstrzezenie(
        QStringLiteral("Nie wszystkie dane zostały wczytane z pliku [%1].\n\n%2\n\n%3")
            .arg(gBaza->Plik, gBaza->RaportNiekompletnej().Tekst(), zachowanie));
}

// --- shutdown ------------------------------------------------------------------------------

void TFormSlownikDrzew::closeEvent(QCloseEvent* zdarzenie) {
    if (FormClose())
        zdarzenie->accept();
    else
        zdarzenie->ignore();
}

bool TFormSlownikDrzew::FormClose() {
    if (!m_pytanieOZapisZadane && !ZapiszDaneZPytaniem(true, false))
        return false;
    ZapiszUkladKolumn(KodZbioru, gKolumny.NazwaZestawu(KodZbioru));
    ZapiszUstawienia();
    if (Restart) {
        powloka().Czekaj(400);
        QStringList argumenty;
        if (RestartZKontrolaMediow)
            argumenty << QStringLiteral("checkmultimediafiles");
        // Everything is written: the next program may have the folder.
        if (m_blokada)
            m_blokada->Zwolnij();
        powloka().Uruchom(srodowisko().SciezkaExe(), argumenty);
        powloka().Sygnal(600, 100);
    }
    Restart = RestartZKontrolaMediow = false;
    return true;
}

void TFormSlownikDrzew::ZamknijZRestartem(bool zKontrolaMediow) {
    Restart = true;
    RestartZKontrolaMediow = zKontrolaMediow;
    close();
    Restart = RestartZKontrolaMediow = false;
}

void TFormSlownikDrzew::ZamknijMClick() {
    close();
}

void TFormSlownikDrzew::Oprogramie1Click() {
    TOProgramie oProgramie(this);
    WykonajDialog(oProgramie);
}

void TFormSlownikDrzew::ZmienFolderDanych(const QString& nowyFolder) {
    if (!formPytanie().PytanieTakNie(
            QStringLiteral("Wybrano nowy folder na dane.\n\nCzy na pewno chcesz zmienić folder?")))
        return;
    // The restart would find it held, or blocked, and end with no window at all.
    const QString zawada = BlokadaFolderu::Zawada(ZUkosnikiem(nowyFolder));
    if (!zawada.isEmpty()) {
        interakcja().PokazOstrzezenie(KomunikatZawady(nowyFolder, zawada) +
                                      QStringLiteral("\n\nFolder danych nie został zmieniony."));
        return;
    }
    if (BlokadaFolderu::CzyUzywany(ZUkosnikiem(nowyFolder))) {
        interakcja().PokazOstrzezenie(
            QStringLiteral("Dane z folderu [%1] są już otwarte w innym oknie programu.\n\n"
                           "Folder danych nie został zmieniony.")
                .arg(nowyFolder));
        return;
    }
    // The unsaved data is settled before the new folder is recorded: a cancelled question must
    // leave everything as it was, the old folder included.
    if (!ZapiszDaneZPytaniem(true, false))
        return;
    ZapiszNowyFolderDanych(nowyFolder);
    interakcja().PokazKomunikat(QStringLiteral(
        "Dane z nowego folderu zostaną wczytane dopiero podczas ponownego uruchomienia programu."));
    m_pytanieOZapisZadane = true;
    ZamknijZRestartem(false);
    m_pytanieOZapisZadane = false;
}
