#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class KWBaza;

// The program-wide variables: the folders, files and edition of the running program, the
// settings kept in "config.ini", and the shared catalogue objects. The main window fills them at
// start-up; until then texts are empty, numbers 0 and flags false, except where noted.
// Every folder ends with "/".

// --- Shared objects -----------------------------------------------------------------------

// The one database, created before any window and kept for the whole run.
extern std::unique_ptr<KWBaza> gBaza;
// The collection template files of the program's "Template" folder.
extern QStringList gListaSzablonow;
// Separator of several values in one field; set to "," at start-up, never stored.
extern QString gSeparator;
// Separates the values of an entry's full-text index: one character no user types.
extern const QString gSeparatorIndeksu;

// --- The program's folders, files and edition ------------------------------------------------

extern QString gFolderProgramu;     // holds Template/, Reports/, IMG/, demo/, help/
extern QString gFolderSzablonow;    // gFolderProgramu + "Template/"
extern QString gFolderProducenta;   // the maker's folder under the application-data folder
extern QString gFolderKonfiguracji; // the edition's folder inside it, holding "config.ini"
extern QString gPlikKonfiguracji;   // full path of "config.ini"
extern QString gFolderDanych;       // the data root
extern QString gFolderBazyDanych;   // gFolderDanych + "BazaDanych/"
extern QString gFolderRaporty;      // gFolderDanych + "Raporty/"
extern QString gFolderUstawienia;   // gFolderDanych + "Ustawienia/"
extern QString gFolderMultimedia;   // gFolderDanych + "BazaDanych/Multimedia/": the media store
extern QString gFolderArchiwum;     // gFolderDanych + "BazaDanych/Archiwum/": copies before saving
extern QString gTytulProgramu;
extern QString gPodfolderProgramu; // the edition's settings and data subfolder
extern QString gNazwaExe;          // base name of the executable that chose the edition
extern QString gKodEdycji;         // two letters
extern bool gJednaEdycja;          // a themed edition
extern QString gSzablonEdycji;     // the themed edition's template file, "" otherwise
extern QString gWersjaProgramu;
extern QString gAdresWWW;
extern QString gAdresSklepu;
extern QString gAdresPomocy;

// --- Settings of "config.ini" --------------------------------------------------------------

extern QString gWaluta;    // name of the home currency (currency index 0)
extern QString gWalutaUSD; // exchange rates of the indexes 1..5, as number texts
extern QString gWalutaEUR;
extern QString gWalutaGBP;
extern QString gWalutaCHF;
extern QString gWalutaJPY;
extern bool gZdjeciaDwieKolumny; // true before the settings are read
extern int gProcentZysk;         // 10 before the settings are read
extern bool gMakeBackupBeforeSave;
extern bool gAutoShow2Zdjecia;
extern bool gISBNImiePierwsze;
extern bool gAllowEditID;
extern bool gAllowEditDatWpr;
extern bool gAllowEditDataMod;
extern QString gListyCzcionka;
// Colours are 0x00BBGGRR values (red in the low byte), as the settings file keeps them.
extern int gBackColor;
extern int gRamkaColorText;
extern int gRamkaColorBack;
extern int gRamkaColorBackTo;
extern int gRamkaColorLine;
extern int gRamkaStyle;
extern int gListaBackColor;
extern int gListaBackNieparzysty;
extern int gListaBackParzysty;
extern int gCSVEksportSeparator; // 0 ";", 1 ","
extern bool gCSVEksportDokumenty;
extern bool gCSVEksportZdjec;
extern int gMarginL; // print margins in millimetres
extern int gMarginR;
extern int gMarginT;
extern int gMarginB;
// Settings of the main window.
extern int gAktywnyFiltr;            // 7 before the settings are read
extern int gSzczegolySzerokosc;      // width of the details panel in pixels; 500
extern int gListViewAsKafelki;       // 0 list, 1 tiles, 2 tiles with two pictures; 1
extern int gDomyslnyTypWyszukiwania; // item of the quick-search mode list; 1
extern QString gPlikKW;    // the genealogy program's data file
extern QString gPlikIniKW; // the genealogy program's own settings file

// Every variable above back to its value before start-up, and a new empty database. Tests call
// it so that each starts from the same ground.
void ResetujZmienneGlobalne();

// The file of a collection type's own settings in gFolderUstawienia (".columns", ".set"):
// named by the type's code, made safe first, since a code read from a file could name a path.
QString PlikUstawienZbioru(const QString& kod, const QString& rozszerzenie);

// The field separator of the CSV export: ";" for 0, "," for 1 (any other value: ";").
QString SeparatorCSV();

// Name of a currency index: 0 the home currency, 1 USD, 2 EUR, 3 GBP, 4 CHF, 5 JPY; any other
// index is the home currency too.
QString NazwaWaluty(int indeks);
// Value of one unit of the currency in the home currency: 1.0 for the home currency, for an
// index outside 1..5 and for a rate text that does not read as a number.
double KursWaluty(int indeks);
