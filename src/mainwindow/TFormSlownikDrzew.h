#pragma once

#include "editing/OknoGlowneEdytora.h"
#include "model/Filtr.h"
#include "model/KsiazkaZSieci.h"
#include "model/UTILStrStrList.h"

#include <QDateTime>
#include <QMainWindow>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class BlokadaFolderu;
class GroupItem;
class KWBaza;
class KWModulItem;
class QAction;
class QComboBox;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QLabel;
class QListView;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTableView;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class ModelListyObiektow;
class PrzegladarkaSzczegolow;
class QUrl;
class TFormEdycjaZestawu;
class TFormDostosujKolumny;
class TFormDMonety;
class TFormCreateWydruk;
class TFormImportCSV;
class TFormDodawanieMonet;
class TFormRaportListaObiektow;
class TFormRaportStatystykaMonety;
class TFormPwiekszenie;
class TFormZnajdzZdjecie;
class TBackupOnlineForm;
struct TPlikM;
class TEdytorObiektowForm;
class TFormZestawyParametrow;
class TFormSortujOsoby;
class TFormSzukajOsoby;
class TFormUstawieniaProgramu;
class TFormKonfiguratorNarzedzi;

// The main window's design minimum, capped by the screen when shown.
inline constexpr QSize kMinimalnyRozmiar(700, 550);

// The database file's name in the data root's database folder.
QString NazwaPlikuBazy();
// The name of a collection type, with its number of entries in brackets when asked and not 0.
QString NazwaZbioruZLiczba(const KWModulItem& modul, bool zLiczba);
// The width a column needs to show a whole date in the list's font.
int SzerokoscDaty(const QTableView& lista);
// The names of a grouping's attributes joined by " | ".
QString TekstGrupowania(const KWBaza& baza, const GroupItem& grupowanie);
// The name of the collection type with that code, "" when there is none.
QString NazwaZbioru(const KWBaza& baza, const QString& kod);

// What a value node of the collection tree stands for: the entries of a type whose display value of
// the first attribute equals the first value and, on the second level, whose value of the second
// attribute (the parent node's) equals the second value.
struct GroupFilterItem {
    QString Modul;
    int Atr1 = -1;
    QString Wartosc1;
    int Atr2 = -1;
    QString Wartosc2;
    bool operator==(const GroupFilterItem&) const = default;
};

// The windows of other parts the main window hands work to; any may be missing in tests.
struct OknaProgramu {
    TFormRaportListaObiektow* raport = nullptr;
    TFormCreateWydruk* wydruk = nullptr;
    TFormDMonety* edytor = nullptr;
    TEdytorObiektowForm* edytorZbiorow = nullptr;
    TFormZestawyParametrow* slowniki = nullptr;
    TFormSzukajOsoby* szukaj = nullptr;
    TFormSortujOsoby* sortuj = nullptr;
    TFormImportCSV* import = nullptr;
    TBackupOnlineForm* kopia = nullptr;
    TFormRaportStatystykaMonety* statystyka = nullptr;
    // The book lookup by ISBN: the book found, nothing when the lookup was cancelled or found
    // none.
    std::function<std::optional<ZnalezionaKsiazka>()> wyszukajKsiazke = {};
    TFormUstawieniaProgramu* ustawienia = nullptr;
    TFormKonfiguratorNarzedzi* narzedzia = nullptr;
    // The web picture search of "Znajdź zdjęcie..." and the picture viewer of the details pane.
    TFormZnajdzZdjecie* znajdzZdjecie = nullptr;
    TFormPwiekszenie* przegladarka = nullptr;
};

// The main window: the collection tree, the entry list or its tiles, the details pane and the
// commands. It owns the program's start (loading the database, showing the first collection) and
// its end (the save question, the settings, the optional restart).
class TFormSlownikDrzew : public QMainWindow, public OknoGlowneEdytora {
    Q_OBJECT
public:
    explicit TFormSlownikDrzew(OknaProgramu okna = OknaProgramu(), QWidget* rodzic = nullptr);
    ~TFormSlownikDrzew() override;
    // The other windows are made after the main window (they may read the settings its
    // constructor reads) and handed to it before it is shown.
    // The search and sort dialogs get the commands they call back here.
    void UstawOkna(const OknaProgramu& okna);

    // --- start-up and shutdown ---
    void FormActivate();
    void Timer1Timer();
    // The closing sequence; false when the window must stay open (the save failed, or the save
    // question was cancelled).
    bool FormClose();
    void ZamknijMClick();
    void Oprogramie1Click();
    // "Statystyka ...": the statistics dialog for the selected rows (in list order) and the type
    // shown; nothing without the dialog.
    void Statystyka1Click();
    // A command that needs the program to start again closes the window with these set.
    void ZamknijZRestartem(bool zKontrolaMediow);
    // The program holds its data folder for the whole run (the windows of tests need not). Set
    // before the window is made.
    static inline bool BlokujFolderDanych = false;
    // How long a start waits for a program that is letting the folder go (a restart).
    static constexpr int kCzekanieNaFolder = 5000;
    // Another program holds the data folder, or something that is not a lock file stands where
    // one must be made: the window has said so, made and read nothing, and the program ends
    // without showing it.
    bool FolderUzywany = false;

    // --- settings and data folder ---
    // False when the file could not be written; the reason has been shown.
    bool ZapiszUstawienia();
    void ZmienFolderDanych(const QString& nowyFolder);
    // "Ustawienia programu ...", "Zmień katalog do przechowywania danych..." and "Konfiguracja
    // narzędzi..." (TFormSlownikDrzewUstawienia.cpp).
    void Opcjeprogramu1Click();
    void Zmiefolder1Click();
    void Konfiguruj1Click();
    // The font of the list and the tree is gListyCzcionka (none: they keep theirs).
    void UstawCzcionkeListy();
    // The submenu "Narzędzia" of the menu "Narzędzia" from the tools configurator.
    void ZbudujMenuNarzedzi();

    // --- opening and saving ---
    bool WczytajZapiszDane(bool wczytaj, bool scalanie);
    // False when the data could not be written or the question was cancelled (Escape, the close
    // box): the caller must then not go on with what would drop the changes.
    bool ZapiszDaneZPytaniem(bool pytaj, bool wymus);
    void KopiujDaneDemo(const QString& podfolder);
    void OdswiezTytul() override;
    void ZapiszMClick();

    // --- the collection tree and the type shown (TFormSlownikDrzewDrzewo.cpp) ---
    bool ZmienModul(const QString& kod);
    void PokazModul(const QString& kod);
    // The home label, the tree's header and the tree, the entries of every type counted anew.
    void OdswiezNaglowek();
    // What a command did to the entries, for the refresh that ends it.
    enum class Zmiana {
        // Entries only went (a delete, a move): the rest stay chosen as they were.
        Ubyly,
        // Entries came or their values changed: what chose the list is applied to them anew.
        Zmienione,
        // The entry to select was just made and the user must see it: when what chose the
        // list does not choose it, the whole type is shown and the search bar is emptied.
        NowyWpis,
    };
    // Every command that changed entries or types ends here. The tree is built anew with the
    // entries counted (the groupings of the type `kodGrupowan` with all their values) and keeps
    // the node that chose the list; the search, the saved filter or the grouping value that
    // chose the list's entries stays in force over the entries as they are now, so that the
    // search bar, the "Usuń filtr (F10)" mark, the tree and the list never disagree and a
    // "select all" takes only what that choice shows. The entry `numer` is selected (-1: the
    // first row); an edited entry that the list no longer shows gives way to the row that stood
    // before it, and one that left it (`Ubyly`, a move) to the last row, as in any refill.
    void OdswiezPoZmianie(Zmiana zmiana, int numer = -1, const QString& kodGrupowan = QString());
    void WypelnijDrzewo();
    // Widens the tree pane so that the types' names are not cut (up to a third of the window).
    void DopasujSzerokoscDrzewa();
    void TreeViewStrukturaChange();
    void OdswiezGrupowania(QTreeWidgetItem* wezelZbioru, bool wstrzymajRysowanie);
    void DodajWartosciGrupowania(QTreeWidgetItem* rodzic, const KWModulItem& modul, int atrybut,
                                 int drugiAtrybut, int atrybutFiltra, const QString& wartoscFiltra);
    // A grouping's node with its values under it, made when first opened.
    void RozwinGrupowanie(QTreeWidgetItem* wezel);
    // The tree's commands for the chosen node: a new grouping under a type, refreshing and
    // removing a grouping.
    void UstawPoleceniaDrzewa(const QTreeWidgetItem* wezel);
    void DodajGrupowanie();
    void UsunGrupe();
    void Odwie2Click();
    void Odwiewszystkiegrupy1Click();

    // --- the entry list and tiles (TFormSlownikDrzewLista.cpp) ---
    void OdswiezListeObiektow(int numer, bool nawias);
    void ZaznaczObiekt(int numer) override;
    void UstawWidokListy();
    void UstawOdstepyKafelkow();
    void SBLVListaClick(int tag);
    // The entry whose details are shown follows the selected row (the details page itself is
    // filled by the details pane).
    void ListViewOsobySelectItem();
    // The entries of the selected rows, in list order.
    QList<int> ZaznaczoneNumery() const;

    // --- the details pane (TFormSlownikDrzewSzczegoly.cpp) ---
    // The page of the entry NumerWybranego (or the empty page) built now.
    void PokazSzczegoly();
    // Builds the page from the template, writes it as gFolderRaporty + nazwa + ".html" and
    // shows it; "" and nothing written while the pane is hidden. With `wypelnijZestawy` the set
    // combo is filled for the entry's type, else the combo's set becomes the type's set.
    QString GenerujSzczegoly(const QString& szablon, const QString& nazwa, bool wypelnijZestawy);
    void WypelnijZestawy(const QString& nazwa, KWModulItem& modul, bool bezOdswiezenia);
    void AdvComboBoxSchematListaChange();
    void ButtonEdytujZestawClick();
    // A click on a link of the page.
    void CppWebBrowser1BeforeNavigate2(const QUrl& adres);
    // "Podgląd": the preview of the first selected row's entry with the set named as the
    // button; "Edytuj szablon [Podgląd]": that set in the set editor.
    void PodgladObiektu();
    void EdytujszablonPodgld1Click();
    // The preview commands follow the selection and whether the report dialog can preview.
    void WlaczPodglad(bool zaznaczono);
    // The report items, by their tag: 5 the detail report of the selected entry, 6 of its type
    // (of the type shown when nothing is selected), 7 of every type; 3 the list report of that
    // type, 2 of every type.
    void Raportszczegowywybranapozycja1MClick(int tag);

    // --- the entry commands (TFormSlownikDrzewPolecenia.cpp) ---
    void BitBtnNowaOsobaClick(int tag);
    void SpeedButtonDodajClick();
    void PokazMenuZbiorow(bool trybDodawania);
    void ZmienModulMenu(int tag);
    void BitBtnEdytujDaneOsobyClick();
    void BitBtnUsunOsobeClick();
    void Wstawjakonowy1Click();
    // The collection-type editor and the dictionaries window, and what follows their saves.
    void Edytujtypyobiektw1Click();
    // The import dialog in the mode of the command's Tag; afterwards the window shows what came.
    void ImportDanych(int tag);
    // The collector coin list (the hidden "Monety" submenu): from the menu the pick dialog is
    // filled, shown and the chosen coins added; a change of its filters only refills it.
    void Dodajmonetyzlistymonetkolek1Click(bool zMenu);
    void Wczytajmonetykolekcjonerskieod19951Click();
    // The lines of the coin list; the embedded list unless a caller put others here.
    QStringList MemoBazaMonet;
    // The pick dialog, made at its first use and kept for the sort and filters it holds.
    TFormDodawanieMonet* DodawanieMonet();
    void Usugi1Click();
    void PrzeniescDoZbioru(int tag);
    void Wybrany1Click();
    void Usuwyrnieniewszystkich1Click();
    void ResetujzawartopolaID1Click();
    void Zaznaczwszystkiepozycjenalicie1Click();
    // Enter in the list (Qt::Key_Return or Qt::Key_Enter) edits the selected entry.
    void ListViewOsobyKeyDown(int klawisz);
    // The states of the menus that follow the selection and the catalogue, set each time
    // "Edycja", "Wydruk" or the list's pop-up opens: the entry commands, the report items'
    // captions and visibility, and the submenus of the collection types ("Dodaj" of "Edycja"
    // and of the pop-up, "Przenieś do zbioru").
    void SprawdzMenu();
    // "Plik" opening: the recently used data folders other than the current one.
    void Drzewa1Click();
    // "Odśwież" (F5): the list refilled, the entry shown in the details kept.
    void OdswiezListe();
    void Pokaszczegy1Click();
    void PokapanelFoldery1Click();
    // Either splitter moved: the details width is kept, the tiles fit the new width.
    void AdvSplitter2Moved();
    // The keys the window takes before its focused widget; true for a key taken.
    bool FormShortCut(const QKeyEvent& klawisz);
    // F1 in any window of the program: the help pages in the browser.
    void ApplicationEvents1ShortCut();
    void Pomoc2Click();
    void SpeedButton1Click();
    // "ISBN": a book found by its ISBN becomes an entry of the book type shown (or the entry
    // that has that ISBN already is selected).
    void SpeedButtonISBNClick();
    // --- pictures (TFormSlownikDrzewZdjecia.cpp) ---
    // "Znajdź zdjęcie...": the web picture search for the selected entry, a picture found added
    // to its photos.
    void Znajdzdjcie1Click();
    // A picture link of the details pane: the selected entry's photos in the viewer with that
    // one current, or the file opened by the desktop when there is no viewer or nothing to show.
    void PokazZdjecieSzczegolow(const QString& sciezka);
    // The main window is the window the user works in (or no window of the program is).
    bool CzyAktywne() const;
    // The entry of the first selected row, -1 when none.
    int NumerWybranegoWiersza() const;
    QTreeWidgetItem* WezelZbioru(const QString& kod) const;
    // Repaints the rows (a highlight changed) without refilling the list.
    void OdswiezWidokListy();

    // --- the selection sums (TFormSlownikDrzewSumy.cpp) ---
    void LabelSumatorClick();

    // --- the cloud backup (TFormSlownikDrzewKopia.cpp) ---
    void PenakopiadanychchmuraHalvanekopiaonline1Click();
    void plikdanychzpenejkopiidanych1Click();
    // Without `zMenu` only the queue is built, for the start-up check to read.
    void plikimultimedialnezpenejkopiionline1Click(bool zMenu);
    void KolejkujPlikiDoOdtworzenia();
    int PoOdtworzeniuPliku(int zdarzenie, int rodzaj, TPlikM* wlasciciel, const QString& sciezka);
    void UsuzbdneplikiwfolderzeMultimedia1Click();
    static QString KodProduktuKopii();

    // --- the list's columns (TFormSlownikDrzewKolumny.cpp) ---
    void ZastosujUkladKolumn(const QString& kod, const QString& zestaw, bool odswiez);
    void ZapiszUkladKolumn(const QString& kod, const QString& zestaw);
    void ZmienUkladKolumn(const QString& zestaw);
    void WypelnijMenuUkladow(QMenu* menu);
    // "Edytuj układ kolumn...": the column-set dialog on the type's current set.
    void Dostosujkolumny1Click();
    void ListViewOsobyColumnClick(int kolumna);
    void ListViewOsobyColumnDragged();

    // --- the quick search, saved filters and sorting (TFormSlownikDrzewSzukanie.cpp) ---
    void WyszukajOsoby();
    // A user's edit of a search field: the search runs once the typing pauses.
    void WyszukajZDeley();
    void TimerStartFiltrTimer();
    void EditSearchOsobyChange();
    void WyczyscFiltrOsob();
    void OdswiezFiltry(bool wypelnijMenu, bool panel, bool wczytaj);
    // The saved filter at that position of the list.
    void WykonajSzybkiFiltr(int pozycja);
    void ZastosujFiltrWyszukiwania();
    void ZapiszFiltry();
    void BitBtnWyszukajOsobyClick();
    void SortujOsoby();
    void ZastosujSortowanie();

    // The window's state, read and set by the other parts of the main window.
    QString KodZbioru;
    int NumerWybranego = -1;
    UTILStrStrList ZestawSzczegolow;
    QString SzablonSzczegolow;
    QString FolderAppData;
    QStringList OstatnieFoldery;
    QColor KolorListy;
    bool PierwszaAktywacja = true;
    bool PominOdswiezenie = false;
    bool BudowaDrzewa = false;
    bool ZmianaListy = false;
    bool BlokadaSzczegolow = false;
    bool Zakoncz = false;
    bool Restart = false;
    bool RestartZKontrolaMediow = false;
    // Import commands (by Tag) the edition shows.
    QList<int> WidoczneImporty;

    QTimer Timer1;
    QTimer TimerStartFiltr;

    // Panes the other parts fill.
    QWidget* PanelGlowny = nullptr;   // all the content, hidden until the start-up timer
    QLabel* ObrazTla = nullptr;       // shown until the first collection is shown
    QWidget* ObszarRoboczy = nullptr; // hidden until then
    QWidget* PanelDrzewa = nullptr;
    QLabel* LabelNaglowekZbiorow = nullptr;
    QWidget* Drzewo = nullptr; // place of the collection tree
    QSplitter* SplitterGlowny = nullptr;
    QLabel* LabelTytul = nullptr; // the title bar of the right pane
    QWidget* PasekNarzedzi = nullptr;
    QWidget* PanelListy = nullptr; // place of the entry list and tiles
    QWidget* PasekPrzyciskow = nullptr;
    QPushButton* ButtonPomoc = nullptr;
    QPushButton* ButtonPodglad = nullptr;
    // "Podgląd" and "Edytuj szablon [Podgląd]" of "Edycja" (M) and of the list's pop-up (P).
    QAction* PodgladM = nullptr;
    QAction* PodgladP = nullptr;
    QAction* EdytujszablonPodgladM = nullptr;
    QAction* EdytujszablonPodgladP = nullptr;
    QPushButton* ButtonDodaj = nullptr;
    QPushButton* ButtonISBN = nullptr;
    QPushButton* ButtonEdytuj = nullptr;
    QPushButton* ButtonUsun = nullptr;
    QSplitter* SplitterSzczegolow = nullptr;
    QWidget* PanelSzczegolow = nullptr;
    PrzegladarkaSzczegolow* Szczegoly = nullptr;
    TFormEdycjaZestawu* FormEdycjaZestawu = nullptr;     // made on first use
    TFormDostosujKolumny* FormDostosujKolumny = nullptr; // made on first use
    QTimer TimerSzczegolow;
    QLabel* LabelLiczba = nullptr;           // "Liczba wpisów: V z T" under the list
    QLabel* LabelSumator = nullptr;          // the selection sums
    QLabel* LabelDom = nullptr;              // the home label of the title bar: "[Zbiór] -> name"
    QToolButton* ButtonMenuDrzewa = nullptr; // the tree header's drop-down of the tree's menu
    QTreeWidget* TreeViewStruktura = nullptr;
    QMenu* PopupMenuStrukturaDrzewo = nullptr;
    QAction* Dodajnowagrupe1 = nullptr;
    QAction* Usungrupe1 = nullptr;
    QAction* Odswiezgrupe1 = nullptr;
    QAction* Odwiewszystkiegrupy1 = nullptr;
    // The list: one model, shown as a table (list view) or as tiles.
    ModelListyObiektow* ModelListy = nullptr;
    QStackedWidget* StosListy = nullptr;
    QTableView* ListViewOsoby = nullptr;
    QListView* ListViewKafelki = nullptr;
    QToolButton* SBLVLista = nullptr;       // Tag 9
    QToolButton* SBLVKafelki = nullptr;     // Tag 10
    QToolButton* SBLVKafelki2 = nullptr;    // Tag 11
    QPushButton* ButtonUsunFiltr = nullptr; // "Usuń filtr (F10)"
    QComboBox* ComboBoxWyszukajSposob = nullptr;
    QLineEdit* ButtonedEditFiltrNazwa = nullptr;
    QLineEdit* ButtonedEditFiltrOpis = nullptr;
    QToolButton* AdvToolButton1 = nullptr; // "&Szybki filtr"
    QMenu* PopupMenuFiltry = nullptr;
    QMenu* PopupMenuTypyObiektow = nullptr; // the collection types to add or to switch to
    QAction* EdytorZbiorowM = nullptr;
    // The entry commands of "Edycja" (M) and of the list's pop-up (P).
    QAction* EdytujM = nullptr;
    QAction* EdytujP = nullptr;
    QAction* WstawjakonowyM = nullptr;
    QAction* WstawjakonowyP = nullptr;
    QAction* UsunM = nullptr;
    QAction* UsunP = nullptr;
    QAction* SlownikiM = nullptr;
    QAction* Znajdzdjcie1 = nullptr;
    QAction* OdswiezM = nullptr;
    QAction* Pokaszczegy1 = nullptr;
    QAction* PokapanelFoldery1 = nullptr;
    QAction* Pomoc2 = nullptr;
    QMenu* OstatnieFolderyM = nullptr;
    QAction* ZapiszM = nullptr;
    QAction* ZamknijM = nullptr;
    QAction* Oprogramie1 = nullptr;
    QAction* Statystyka1 = nullptr;
    QAction* StatystykaP = nullptr;
    QAction* PenakopiadanychchmuraHalvanekopiaonline1 = nullptr;
    QAction* plikdanychzpenejkopiidanych1 = nullptr;
    QAction* plikimultimedialnezpenejkopiionline1 = nullptr;
    QAction* UsuzbdneplikiwfolderzeMultimedia1 = nullptr;
    // The walk over the attached files: 1 pixel high, 20 while more than 100 files are walked.
    QProgressBar* AdvProgressPobierzPliki = nullptr;
    QMenu* PopupMenuListy = nullptr;    // the pop-up of the entry list
    QMenu* DodajM = nullptr;            // "Edycja" > "Dodaj"
    QMenu* DodajP = nullptr;            // the pop-up's "Dodaj"
    QMenu* PrzeniesDoZbioruP = nullptr; // the pop-up's "Przenieś do zbioru"
    QMenu* RaportyP = nullptr;          // the pop-up's "Raporty i zestawienia"

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    bool event(QEvent* zdarzenie) override;
    // The window's smallest size: never narrower than its panes' rows of controls need.
    QSize minimalnyRozmiar() const;
    void closeEvent(QCloseEvent* zdarzenie) override;
    // The media check of the cloud backup that a restart after restoring the data file asks
    // for with "checkmultimediafiles".
    virtual void KontrolaMediowZKopiiOnline();

private:
    void zbudujUklad();
    void UtworzSzczegoly();
    void UstawOstatniZestaw(KWModulItem& modul, const QString& nazwa);
    void zbudujMenu();
    void zbudujMenuListy();
    // "Widok", "Ustawienia", "Narzędzia" and "Pomoc" (TFormSlownikDrzewMenu.cpp).
    void zbudujMenuWidoku();
    void zbudujMenuKoncowe();
    // The report item of that tag (both the pop-up's and "Wydruk"'s).
    QAction* pozycjaRaportu(int tag) const;
    // Every item that hands work to another window is enabled exactly while it has that window.
    void ustawPoleceniaOkien();
    // The item "Edytor zbiorów..." of a submenu.
    void dodajEdytorZbiorow(QMenu* menu);
    // "Wydruk" and the list pop-up's "Raporty i zestawienia" with the statistics command
    // (TFormSlownikDrzewStatystyka.cpp).
    void zbudujMenuWydruku();
    void ustawPolecenieStatystyki();
    // The File menu's "Importuj dane" (TFormSlownikDrzewImport.cpp).
    void zbudujMenuImportu(QMenu* plik);
    TFormDodawanieMonet* m_dodawanieMonet = nullptr;
    // The cloud backup's items of the File menu and its submenus (TFormSlownikDrzewKopia.cpp).
    void zbudujMenuKopii(QMenu* plik, QMenu* importuj, QMenu* administracja);
    void ustawPasekPlikow(int liczba);
    void ukryjPasekPlikow();
    // The search bar between the view buttons and "Usuń filtr (F10)", that button included.
    void zbudujPasekSzukania(QHBoxLayout* pasek);
    void dodajPoleceniaSzukania(QMenu* menu, bool zKlawiszem);
    void dodajPoleceniaPodgladu(QMenu* menu, QAction*& podglad, QAction*& szablon);
    // Applies the entry list's active filter and shows the type it names.
    void zastosujFiltrListy();
    // Empties the search fields without starting a search; a pending one is dropped.
    void wyczyscPolaSzukania();
    // The quick search of the fields as they read, without refilling the list.
    void szukajWedlugPol();
    // The whole type shown: the search bar emptied, every entry visible, the type's node
    // chosen. The list is refilled by the caller.
    void pokazCalyZbior();
    // The type's node chosen without the tree's own handling.
    void zaznaczWezelZbioru();
    // The tree rebuilt by `przebuduj` with its handler held back, and the node that chose the
    // list (a grouping, a value of it) chosen again when the new tree has it.
    void przebudujDrzewo(const std::function<void()>& przebuduj);
    // What chose the entries the list shows, applied again to the entries as they are now.
    void zastosujZawezenie();
    // The panes' own widgets, made inside their places by the parts that own them.
    void zbudujDrzewo();
    void zbudujListe();
    // A copy of the database file in the archive folder before it is written over; false when
    // the file exists and could not be copied.
    bool kopiaArchiwalna();
    // The data folder taken for this run; false when another program holds it (said already).
    bool zajmijFolderDanych();
    // The database file as this window last read or wrote it: a file that differs from it now
    // was written by someone else.
    struct StanPliku {
        bool istnieje = false;
        qint64 rozmiar = -1;
        QDateTime zmieniony;
        bool operator==(const StanPliku&) const = default;
    };
    static StanPliku stanPliku(const QString& sciezka);
    // True when the file may be written: it is as this window left it, or the user chose to
    // write over the other version (kept in the archive folder first).
    bool zgodaNaZapis(const QString& plik);
    // What the user must know after the database was read: that it was not, or not whole.
    void pokazRaportWczytania(bool wczytano);
    // The details panel gets the stored width, when the pane it shares is wide enough.
    void ustawSzerokoscSzczegolow();

    // What chose the entries the list shows: the search bar (every entry when both fields are
    // empty), a saved filter or a value of a grouping, with the filter and the value kept as
    // they were applied.
    enum class Zawezenie { PasekSzukania, Filtr, WartoscGrupowania };
    Zawezenie m_zawezenie = Zawezenie::PasekSzukania;
    KWFiltr m_filtrWMocy;
    GroupFilterItem m_wartoscWMocy;

    OknaProgramu m_okna;
    std::unique_ptr<BlokadaFolderu> m_blokada;
    StanPliku m_znanyPlik;
    // The last save was not made because the user chose not to write over another version.
    bool m_zapisWstrzymany = false;
    bool m_bladUstawienPokazany = false;
    // The save question was answered already by the command that closes the window.
    bool m_pytanieOZapisZadane = false;
};
