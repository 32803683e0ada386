#pragma once

#include "model/UTILStrStrList.h"

#include <QMainWindow>
#include <QStringList>
#include <QTimer>

class QAction;
class QLabel;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QWidget;
class TFormCreateWydruk;
class TFormRaportListaObiektow;

// The main window: the collection tree, the entry list or its tiles, the details pane and the
// commands. It owns the program's start (loading the database, showing the first collection) and
// its end (the save question, the settings, the optional restart).
// The windows of other parts the main window hands work to; any may be missing in tests.
struct OknaProgramu {
    TFormRaportListaObiektow* raport = nullptr;
    TFormCreateWydruk* wydruk = nullptr;
};

class TFormSlownikDrzew : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormSlownikDrzew(OknaProgramu okna = OknaProgramu(), QWidget* rodzic = nullptr);
    ~TFormSlownikDrzew() override;

    // --- start-up and shutdown ---
    void UstalEdycje();
    void FormActivate();
    void Timer1Timer();
    // The closing sequence; false when the window must stay open (the save failed).
    bool FormClose();
    void ZamknijMClick();
    void Oprogramie1Click();
    // A command that needs the program to start again closes the window with these set.
    void ZamknijZRestartem(bool zKontrolaMediow);

    // --- settings and data folder ---
    void WczytajUstawienia();
    // False when the file could not be written; the reason has been shown.
    bool ZapiszUstawienia();
    void ZmienFolderDanych(const QString& nowyFolder);

    // --- opening and saving ---
    bool WczytajZapiszDane(bool wczytaj, bool scalanie);
    bool ZapiszDaneZPytaniem(bool pytaj, bool wymus);
    void KopiujDaneDemo(const QString& podfolder);
    void OdswiezTytul();
    void ZapiszMClick();

    // --- the collection shown (filled by the tree and the list) ---
    bool ZmienModul(const QString& kod);
    void OdswiezNaglowek();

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

    // Panes the other parts fill.
    QWidget* PanelGlowny = nullptr;     // all the content, hidden until the start-up timer
    QLabel* ObrazTla = nullptr;         // shown until the first collection is shown
    QWidget* ObszarRoboczy = nullptr;   // hidden until then
    QWidget* PanelDrzewa = nullptr;
    QLabel* LabelNaglowekZbiorow = nullptr;
    QWidget* Drzewo = nullptr;          // place of the collection tree
    QSplitter* SplitterGlowny = nullptr;
    QLabel* LabelTytul = nullptr;       // the title bar of the right pane
    QWidget* PasekNarzedzi = nullptr;
    QWidget* PanelListy = nullptr;      // place of the entry list and tiles
    QWidget* PasekPrzyciskow = nullptr;
    QPushButton* ButtonPomoc = nullptr;
    QPushButton* ButtonPodglad = nullptr;
    QPushButton* ButtonDodaj = nullptr;
    QPushButton* ButtonISBN = nullptr;
    QPushButton* ButtonEdytuj = nullptr;
    QPushButton* ButtonUsun = nullptr;
    QSplitter* SplitterSzczegolow = nullptr;
    QWidget* PanelSzczegolow = nullptr;
    QLabel* LabelLiczba = nullptr;      // the count of the status strip
    QLabel* LabelSumy = nullptr;        // the selection sums
    QAction* ZapiszM = nullptr;
    QAction* ZamknijM = nullptr;
    QAction* Oprogramie1 = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void zbudujUklad();
    void zbudujMenu();
    // A copy of the database file in the archive folder before it is written over.
    void kopiaArchiwalna();
    void pokazRaportWczytania();

    OknaProgramu m_okna;
    bool m_bladUstawienPokazany = false;
};
