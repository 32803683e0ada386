#include "mainwindow/PlikKonfiguracji.h"

#include "mainwindow/TFormKonfiguratorNarzedzi.h"
#include "model/Zmienneglobalne.h"
#include "platform/PlikIni.h"
#include "platform/Srodowisko.h"
#include "reports/TFormRaportListaObiektow.h"

#include <QFileInfo>
#include <variant>

namespace {

const QString kOgolne = QStringLiteral("Ogolne");
const QString kUstawienia = QStringLiteral("Ustawienia");
const QString kBaza = QStringLiteral("Baza");
const QString kFoldery = QStringLiteral("Foldery");

// Colours as the file keeps them: decimal 0x00BBGGRR.
constexpr int kBialy = 0xFFFFFF;

// One key of the file and the variable it keeps, with the default read when the file lacks the
// key: `domyslna` for a number or a flag, `domyslnyTekst` for a text (none: the variable keeps
// the value it has).
struct Klucz {
    const QString& sekcja;
    const char* klucz;
    std::variant<int*, bool*, QString*> zmienna;
    int domyslna = 0;
    const char* domyslnyTekst = "";
};

// Every key the main window reads and writes, in the order the file is written: a file made by
// the program lists its keys in this order.
const Klucz kKlucze[] = {
    {kOgolne, "ProcentZysk", &gProcentZysk, 10},
    {kOgolne, "ZdjeciaDwieKolumny", &gZdjeciaDwieKolumny, true},
    {kOgolne, "gMakeBackupBeforeSave", &gMakeBackupBeforeSave, true},
    {kOgolne, "gAutoShow2Zdjecia", &gAutoShow2Zdjecia, true},
    {kOgolne, "AktywnyFiltr", &gAktywnyFiltr, 7},
    {kOgolne, "SzegolySzerokosc", &gSzczegolySzerokosc, 500},
    {kOgolne, "gListViewAsKafelki", &gListViewAsKafelki, 1},
    {kOgolne, "gDomyslnyTypWyszukiwania", &gDomyslnyTypWyszukiwania, 1},
    {kUstawienia, "Ustawienia_RamkaColorText", &gRamkaColorText, kBialy},
    {kUstawienia, "Ustawienia_BackColor", &gBackColor, kBialy},
    {kUstawienia, "Ustawienia_RamkaColorBack", &gRamkaColorBack, 0x9F6B00},
    {kUstawienia, "Ustawienia_RamkaColorBackTo", &gRamkaColorBackTo, 0xFFCD9B},
    {kUstawienia, "Ustawienia_RamkaColorLine", &gRamkaColorLine, 0x6B6B6B},
    {kUstawienia, "Ustawienia_RamkaStyle", &gRamkaStyle, 0},
    {kUstawienia, "Ustawienia_ListaBackColor", &gListaBackColor, kBialy},
    {kUstawienia, "Ustawienia_ListaBackNieparzysty", &gListaBackNieparzysty, 0xFF8000},
    {kUstawienia, "Ustawienia_ListaBackParzysty", &gListaBackParzysty, 0xFFE4CA},
    {kUstawienia, "Ustawienia_CSVEksportDokumenty", &gCSVEksportDokumenty, false},
    {kUstawienia, "Ustawienia_CSVEksportZdjec", &gCSVEksportZdjec, false},
    {kUstawienia, "Ustawienia_CSVEksportSeparator", &gCSVEksportSeparator, 0},
    {kUstawienia, "MarginL", &gMarginL, 15},
    {kUstawienia, "MarginR", &gMarginR, 15},
    {kUstawienia, "MarginT", &gMarginT, 20},
    {kUstawienia, "MarginB", &gMarginB, 20},
    {kOgolne, "Ustawienia_ListyCzcionka", &gListyCzcionka, 0, "Tahoma"},
    {kOgolne, "AllowEditID", &gAllowEditID, false},
    {kOgolne, "AllowEditDatWpr", &gAllowEditDatWpr, false},
    {kOgolne, "AllowEditDataMod", &gAllowEditDataMod, false},
    {kOgolne, "ISBNImiePierwsze", &gISBNImiePierwsze, false},
    {kOgolne, "Waluta", &gWaluta},
    {kOgolne, "WalutaEUR", &gWalutaEUR},
    {kOgolne, "WalutaUSD", &gWalutaUSD},
    {kOgolne, "WalutaGBP", &gWalutaGBP},
    {kOgolne, "WalutaCHF", &gWalutaCHF},
    {kOgolne, "WalutaJPY", &gWalutaJPY},
    {kBaza, "gPlikKW", &gPlikKW, 0, nullptr},
};

QString klucz(const char* k) {
    return QLatin1String(k);
}

} // namespace

QStringList FolderyZTekstu(const QString& tekst) {
    QStringList foldery;
    // Strict delimiting: blanks inside a folder name do not split it.
    for (const QString& folder : tekst.split(u'|', Qt::SkipEmptyParts))
        DodajFolder(foldery, folder);
    return foldery;
}

QString TekstFolderow(const QStringList& foldery) {
    return foldery.join(u'|');
}

void DodajFolder(QStringList& foldery, const QString& folder) {
    if (folder.isEmpty() || foldery.contains(folder))
        return;
    foldery.append(folder);
    foldery.sort();
}

void WczytajUstawienia(QStringList& ostatnieFoldery) {
    PlikIni plik(gPlikKonfiguracji);
    for (const Klucz& k : kKlucze) {
        if (int* const* liczba = std::get_if<int*>(&k.zmienna))
            **liczba = plik.CzytajLiczbe(k.sekcja, klucz(k.klucz), k.domyslna);
        else if (bool* const* flaga = std::get_if<bool*>(&k.zmienna))
            **flaga = plik.CzytajLogiczna(k.sekcja, klucz(k.klucz), k.domyslna != 0);
        else if (QString* const* tekst = std::get_if<QString*>(&k.zmienna))
            **tekst =
                plik.CzytajTekst(k.sekcja, klucz(k.klucz),
                                 k.domyslnyTekst ? QString::fromUtf8(k.domyslnyTekst) : **tekst);
    }
    if (gWaluta.isEmpty())
        gWaluta = srodowisko().KodWalutyLokalnej();
    // A locale that names no currency (C, POSIX) would leave "-" in every currency choice.
    if (gWaluta.isEmpty())
        gWaluta = QStringLiteral("PLN");

    if (gPlikKW.isEmpty() && QFileInfo(gPlikIniKW).isFile())
        gPlikKW = PlikIni(gPlikIniKW).CzytajTekst(QStringLiteral("Dane"), QStringLiteral("Baza"));

    gFolderDanych = plik.CzytajTekst(kFoldery, QStringLiteral("ProgramDataRoot"));
    const QString nowy = plik.CzytajTekst(kFoldery, QStringLiteral("ProgramDataRoot_New"));
    if (!nowy.isEmpty() && QFileInfo(nowy).isDir()) {
        gFolderDanych = nowy;
        plik.ZapiszTekst(kFoldery, QStringLiteral("ProgramDataRoot_New"), QString());
    }
    ostatnieFoldery =
        FolderyZTekstu(plik.CzytajTekst(kFoldery, QStringLiteral("ProgramDataRoot_LastUsed")));
}

void WczytajOpcjeRaportu(TFormRaportListaObiektow& raport) {
    PlikIni plik(gPlikKonfiguracji);
    raport.OpcjeRaportuSzczegolowego(plik, true);
}

bool ZapiszUstawienia(const QStringList& ostatnieFoldery, int szerokoscSzczegolow,
                      TFormRaportListaObiektow* raport, const TFormKonfiguratorNarzedzi* narzedzia,
                      QString& blad) {
    gSzczegolySzerokosc = szerokoscSzczegolow;
    PlikIni plik(gPlikKonfiguracji);
    plik.UstawPrywatny(true);
    bool zapisano = true;
    {
        // One write of the whole file: all of it or, on failure, the file as it was.
        PlikIni::Partia partia(plik);
        for (const Klucz& k : kKlucze) {
            if (int* const* liczba = std::get_if<int*>(&k.zmienna))
                plik.ZapiszLiczbe(k.sekcja, klucz(k.klucz), **liczba);
            else if (bool* const* flaga = std::get_if<bool*>(&k.zmienna))
                plik.ZapiszLogiczna(k.sekcja, klucz(k.klucz), **flaga);
            else if (QString* const* tekst = std::get_if<QString*>(&k.zmienna))
                plik.ZapiszTekst(k.sekcja, klucz(k.klucz), **tekst);
        }
        plik.ZapiszTekst(kFoldery, QStringLiteral("ProgramDataRoot"), gFolderDanych);
        plik.ZapiszTekst(kFoldery, QStringLiteral("ProgramDataRoot_LastUsed"),
                         TekstFolderow(ostatnieFoldery));
        if (raport)
            raport->OpcjeRaportuSzczegolowego(plik, false);
        // With the rest of the file, before a restart can start the next instance, which reads
        // the tools when it starts.
        if (narzedzia)
            narzedzia->ZapiszNarzedzia(plik);
        zapisano = partia.Zakoncz();
    }
    if (!zapisano)
        blad = plik.OstatniBlad();
    return zapisano;
}

bool ZapiszNowyFolderDanych(const QString& folder) {
    PlikIni plik(gPlikKonfiguracji);
    plik.UstawPrywatny(true);
    return plik.ZapiszTekst(kFoldery, QStringLiteral("ProgramDataRoot_New"), folder);
}
