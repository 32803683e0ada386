/*
 * Holds the program-wide variables with their values from before start-up, and the few functions
 * that turn them into a settings path, a CSV separator, a currency name or a rate. A static object
 * creates the database while the program's globals are being initialised. ResetujZmienneGlobalne
 * puts the same starting values back, so each default stands both at its definition and there, and
 * the two must be changed together. The functions at the end read the variables at the time of the
 * call, so a changed setting takes effect at once.
 */
#include "model/Zmienneglobalne.h"

#include "model/Baza.h"
#include "model/Filtry.h"
#include "model/Kolumny.h"
#include "model/Liczby.h"
#include "model/Utilfunction.h"

std::unique_ptr<KWBaza> gBaza;
QStringList gListaSzablonow;
QString gSeparator;
// Constant, and therefore the one variable here that the reset leaves out.
const QString gSeparatorIndeksu = QString(QChar(0x2333));

QString gFolderProgramu;
QString gFolderSzablonow;
QString gFolderProducenta;
QString gFolderKonfiguracji;
QString gPlikKonfiguracji;
QString gFolderDanych;
QString gFolderBazyDanych;
QString gFolderRaporty;
QString gFolderUstawienia;
QString gFolderMultimedia;
QString gFolderArchiwum;
QString gTytulProgramu;
QString gPodfolderProgramu;
QString gNazwaExe;
QString gKodEdycji;
bool gJednaEdycja = false;
QString gSzablonEdycji;
QString gWersjaProgramu;
QString gAdresWWW;
QString gAdresSklepu;
QString gAdresPomocy;

QString gWaluta;
QString gWalutaUSD;
QString gWalutaEUR;
QString gWalutaGBP;
QString gWalutaCHF;
QString gWalutaJPY;
bool gZdjeciaDwieKolumny = true;
int gProcentZysk = 10;
bool gMakeBackupBeforeSave = false;
bool gAutoShow2Zdjecia = false;
bool gISBNImiePierwsze = false;
bool gAllowEditID = false;
bool gAllowEditDatWpr = false;
bool gAllowEditDataMod = false;
QString gListyCzcionka;
int gBackColor = 0;
int gRamkaColorText = 0;
int gRamkaColorBack = 0;
int gRamkaColorBackTo = 0;
int gRamkaColorLine = 0;
int gRamkaStyle = 0;
int gListaBackColor = 0;
int gListaBackNieparzysty = 0;
int gListaBackParzysty = 0;
int gCSVEksportSeparator = 0;
bool gCSVEksportDokumenty = false;
bool gCSVEksportZdjec = false;
int gMarginL = 0;
int gMarginR = 0;
int gMarginT = 0;
int gMarginB = 0;
int gAktywnyFiltr = 7;
int gSzczegolySzerokosc = 500;
int gListViewAsKafelki = 1;
int gDomyslnyTypWyszukiwania = 1;
QString gPlikKW;
QString gPlikIniKW;

namespace {
// The database exists from the first moment, as the program creates it before any window.
struct UtworzenieBazy {
    // Runs after the variables above are constructed, since one file's globals are initialised in
    // order. Between files that order is not fixed, so the KWBaza constructor cannot count on
    // globals that another file sets up at run time.
    UtworzenieBazy() { gBaza = std::make_unique<KWBaza>(); }
} utworzenieBazy;
} // namespace

void ResetujZmienneGlobalne() {
    // The old database is destroyed by this assignment, and the old gDM by the next; pointers or
    // references into either must not be used afterwards.
    gBaza = std::make_unique<KWBaza>();
    gDM = std::make_unique<TDM>();
    gKolumny = KW_ColumnsSettings();
    gFiltry = KWFiltry();
    gListaSzablonow.clear();
    gSeparator.clear();

    // A new text variable has to be added to this list, or its value survives the reset; the same
    // goes for the flags and numbers below.
    for (QString* tekst :
         {&gFolderProgramu, &gFolderSzablonow, &gFolderProducenta, &gFolderKonfiguracji,
          &gPlikKonfiguracji, &gFolderDanych, &gFolderBazyDanych, &gFolderRaporty,
          &gFolderUstawienia, &gFolderMultimedia, &gFolderArchiwum, &gTytulProgramu,
          &gPodfolderProgramu, &gNazwaExe, &gKodEdycji, &gSzablonEdycji, &gWersjaProgramu,
          &gAdresWWW, &gAdresSklepu, &gAdresPomocy, &gWaluta, &gWalutaUSD, &gWalutaEUR,
          &gWalutaGBP, &gWalutaCHF, &gWalutaJPY, &gListyCzcionka, &gPlikKW, &gPlikIniKW})
        tekst->clear();

    for (bool* flaga :
         {&gJednaEdycja, &gMakeBackupBeforeSave, &gAutoShow2Zdjecia, &gISBNImiePierwsze,
          &gAllowEditID, &gAllowEditDatWpr, &gAllowEditDataMod, &gCSVEksportDokumenty,
          &gCSVEksportZdjec})
        *flaga = false;
    // Kept out of the loop above because it starts as true.
    gZdjeciaDwieKolumny = true;

    for (int* liczba : {&gBackColor, &gRamkaColorText, &gRamkaColorBack, &gRamkaColorBackTo,
                        &gRamkaColorLine, &gRamkaStyle, &gListaBackColor, &gListaBackNieparzysty,
                        &gListaBackParzysty, &gCSVEksportSeparator, &gMarginL, &gMarginR,
                        &gMarginT, &gMarginB})
        *liczba = 0;
    // These five start with values other than 0 and are set one by one, matching their
    // definitions.
    gProcentZysk = 10;
    gAktywnyFiltr = 7;
    gSzczegolySzerokosc = 500;
    gListViewAsKafelki = 1;
    gDomyslnyTypWyszukiwania = 1;
}

QString PlikUstawienZbioru(const QString& kod, const QString& rozszerzenie) {
    // Plain joining: the folder must end with "/" and the extension must bring its own dot. With
    // the folder "D/", a code "AB" that needs no cleaning and ".set", the result is "D/AB.set".
    return gFolderUstawienia + BezpiecznaNazwaPliku(kod) + rozszerzenie;
}

QString SeparatorCSV() {
    return gCSVEksportSeparator == 1 ? QStringLiteral(",") : QStringLiteral(";");
}

QString NazwaWaluty(int indeks) {
    // Literals: the name of every amount shown costs no allocation.
    static const QString nazwy[] = {QStringLiteral("USD"), QStringLiteral("EUR"),
                                    QStringLiteral("GBP"), QStringLiteral("CHF"),
                                    QStringLiteral("JPY")};
    // Indexes start at 1 and the array at 0, so 3 gives nazwy[2], "GBP". The order must match the
    // rates in KursWaluty.
    if (indeks >= 1 && indeks <= 5)
        return nazwy[indeks - 1];
    return gWaluta;
}

double KursWaluty(int indeks) {
    // Checked before the array is used, which keeps indeks - 1 within 0 to 4.
    if (indeks < 1 || indeks > 5)
        return 1.0;
    // Pointers, so the current rate texts are read without copying them.
    const QString* const kursy[] = {&gWalutaUSD, &gWalutaEUR, &gWalutaGBP, &gWalutaCHF,
                                    &gWalutaJPY};
    double kurs = 0.0;
    // The number read is returned without a range check; 1.0 stands in only when the text cannot
    // be read.
    return TekstNaLiczbe(*kursy[indeks - 1], kurs, true) ? kurs : 1.0;
}
