#pragma once

#include <QDialog>
#include <QSet>
#include <QString>
#include <QStringList>

class PoleNazwyPliku;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
struct ModulProgramuDomowego;
struct SzablonImportu;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class KWModulItem;
class PlikiZawczasu;
struct PlikZeSkrotem;
class TObiektPX;

// The sibling programs whose files the coin, home-library and household pages read.
QString NazwaProgramuMonet();
QString NazwaProgramuBiblioteki();
QString NazwaProgramuDomowego();
// The mode is one of those programs' pages (2..4).
bool TrybProgramuSiostrzanego(int tryb);
// The folder from which the household program's export files are read.
QString FolderEksportuDomowego();

// The one dialog through which every import of the program runs (and the export to the online
// catalogue). The mode is the Tag of the menu command that opened it: 1 a CSV file, 2 the coin
// program, 3 the home-library program, 4 the household program, 10 the online export, 20
// another database of the series.
class TFormImportCSV : public QDialog {
    Q_OBJECT
public:
    explicit TFormImportCSV(QWidget* rodzic = nullptr);

    // Prepares one opening; the caller then shows the dialog with WykonajDialog.
    void UstawTrybOkna(int tryb, bool jednaStrona);

    int TrybOkna = 1;
    bool JednaStrona = false;
    bool DoAktywacji = true;
    int LiczbaZaimportowanych = 0;
    // An import of this opening added a collection type: the main window refreshes its tree
    // even when no entry came with it.
    bool DodanoZbior = false;
    QString KodZbioru;
    bool TrwaEksport = false;

    // --- the shared frame ---
    void FormActivate();
    void PageControl1Change();
    void BitBtnImportujClick();
    void SpeedButtonHelpClick();
    void reject() override;

    // --- the CSV page ---
    void Button2Click();
    void ComboBoxTypyObiektowChange();
    void AdvComboBoxPoleChange();
    void ListViewPolaZmiana(QTreeWidgetItem* wiersz);
    void Button1Click();
    void ImportujPlikCSV();

    // --- the coin and home-library pages ---
    void ImportMonet();
    void ImportBiblioteki();
    // The sibling program's data file, as its INI file names it, into the field; "" when the INI
    // file is missing or unreadable.
    static void CzytajSciezkeBazy(const QString& plikIni, PoleNazwyPliku* pole);

    // --- the household page ---
    // Imports every ticked module, each to its end, in the order of the module table.
    void ImportModulowPX();
    void ImportKsiazek();
    void ImportKontaktow();
    void ImportSprzetu();
    void ImportWydatkow();
    void ImportPrzepisow();
    void ImportMuzyki();
    void ImportFilmow();
    void ImportProgramow();
    // True when the export file is there; else the user is told which module's file is missing.
    bool SprawdzPlikEksportu(const QString& plik, const QString& nazwa);

    // --- the series page ---
    void AdvFileNameEditBazaXMLChange();
    void ImportujBazeSerii();

    // --- the online catalogue export page ---
    void Button3Click();
    void ButtonPrzerwijClick();
    bool ZalogujDoSerwisu(bool logowac);
    bool WyslijSzablonZbioru(const KWModulItem& modul);
    // The hashes this run knows of the entry's photos and documents (one per file, "" for a
    // file not on the server): what the entry's arrays list.
    bool WyslijPlikiObiektu(TObiektPX& obiekt, QStringList& skrotyZdjec,
                            QStringList& skrotyDokumentow);
    // The file's hash when it is on the server or was sent now; empty when it could not be read
    // or sent.
    QString WyslijPlikDoSerwisu(const PlikZeSkrotem& plik, const QString& sciezka,
                                const QString& nazwa);
    bool WyslijObiekt(TObiektPX& obiekt);
    void DopiszLog(const QString& linia);

    // The account every copy of the program exports with, and the page where users sign up.
    static QString KontoSerwisu();
    QString AdresRejestracji() const;

    QString HostSerwisu;
    QString SciezkaSerwisu = QStringLiteral("/collection.php");
    QString TokenSerwisu;
    // The hashes, lower case, of the files the account holds: one look-up per file.
    QSet<QString> PlikiNaSerwerze;

    QFrame* PanelTopTytul = nullptr;
    QLabel* PanelPanelTytul = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QPushButton* SpeedButtonHelp = nullptr;
    QPushButton* BitBtnImportuj = nullptr;
    QPushButton* BitBtn2 = nullptr;

    QWidget* StronaCSV = nullptr;
    QWidget* StronaMonet = nullptr;
    QWidget* StronaBiblioteki = nullptr;
    QWidget* StronaDomowa = nullptr;
    QWidget* StronaEksportu = nullptr;
    QWidget* StronaSerii = nullptr;

    PoleNazwyPliku* CSVFileName = nullptr;
    QComboBox* AdvComboBoxSep = nullptr;
    QPushButton* Button2 = nullptr;
    QTreeWidget* ListViewPola = nullptr;
    QComboBox* ComboBoxTypyObiektow = nullptr;
    QComboBox* AdvComboBoxPole = nullptr;
    QPushButton* Button1 = nullptr;

    PoleNazwyPliku* AdvFileNameEditMonety = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButtonImportujISetZero = nullptr;
    QRadioButton* RadioButtonImportujISetJeden = nullptr;
    QRadioButton* RadioButtonImportujISetJedenSetCeny = nullptr;
    PoleNazwyPliku* AdvFileNameEditKsiazki = nullptr;
    QRadioButton* RadioButtonZawszeJeden = nullptr;
    QRadioButton* RadioButtonNaStnie = nullptr;

    QLabel* LabelDomowy = nullptr;
    QCheckBox* CheckBoxK = nullptr;
    QCheckBox* CheckBoxKo = nullptr;
    QCheckBox* CheckBoxS = nullptr;
    QCheckBox* CheckBoxW = nullptr;
    QCheckBox* CheckBoxP = nullptr;
    QCheckBox* CheckBoxM = nullptr;
    QCheckBox* CheckBoxF = nullptr;
    QCheckBox* CheckBoxPr = nullptr;

    PoleNazwyPliku* AdvFileNameEditBazaXML = nullptr;
    QLabel* LabelImportStatus = nullptr;
    QLabel* LabelImportZbioryNum = nullptr;
    QLabel* LabelImportObiektowNum = nullptr;
    QLabel* LabelImportZdjecia = nullptr;

    QListWidget* CheckListBoxZbiory = nullptr; // checkable items, each with its type's code
    QLineEdit* AdvEdit1 = nullptr;
    QLineEdit* AdvEdit2 = nullptr;
    QLabel* LabelZalozKonto = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* LabelZb = nullptr;
    QProgressBar* ProgressBarZb = nullptr;
    QLabel* LabelOb = nullptr;
    QProgressBar* ProgressBarOb = nullptr;
    QPushButton* ButtonPrzerwij = nullptr;
    QListWidget* ListBoxLog = nullptr;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    QWidget* zbudujStroneCSV();
    QWidget* zbudujStroneSerii();
    QWidget* zbudujStroneEksportu();
    // Fills the list of types and hides the progress of an export.
    void przygotujStroneEksportu();
    void pokazPostepEksportu(bool widoczny);
    QByteArray atrybutyZbioruJson(const KWModulItem& modul) const;
    QWidget* zbudujStroneDomowa();
    // The page's text names the folder the files are read from, which may change between runs.
    void ustawOpisDomowy();
    void importujModul(const ModulProgramuDomowego& modul);
    QWidget* zbudujStroneMonet();
    QWidget* zbudujStroneBiblioteki();
    // Finds or builds the page's type, reads the file into it and tells the user what came.
    void importujProgram(const SzablonImportu& szablon, const QString& plik, const QString& slowo,
                         bool monety, int opcja);
    // The page that shows a mode, and the mode a page stands for (0 for none).
    QWidget* stronaTrybu(int tryb) const;
    int trybStrony(const QWidget* strona) const;
    void ustawTytul();
    void resetujWiersze();
    // The rows in column order that are ticked, with their targets.
    QList<int> celeKolumn() const;

    bool m_blokadaWierszy = false;
    // "Przerwij" asks the running export to stop; TrwaEksport stays set until its loop returns,
    // so that neither a second export nor closing can start inside it.
    bool m_przerwijEksport = false;
    // The files of the entries to come, made ready on a thread of their own while an export
    // runs; none outside it, and files are then hashed as they go.
    PlikiZawczasu* m_zawczasu = nullptr;
};
