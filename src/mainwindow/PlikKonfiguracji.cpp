#include "mainwindow/PlikKonfiguracji.h"

#include "model/Zmienneglobalne.h"
#include "platform/PlikIni.h"
#include "platform/Srodowisko.h"
#include "reports/TFormRaportListaObiektow.h"

#include <QFileInfo>

namespace {

const QString kOgolne = QStringLiteral("Ogolne");
const QString kUstawienia = QStringLiteral("Ustawienia");
const QString kBaza = QStringLiteral("Baza");
const QString kFoldery = QStringLiteral("Foldery");

// Colours as the file keeps them: decimal 0x00BBGGRR.
constexpr int kBialy = 0xFFFFFF;

struct Liczba {
    const QString& sekcja;
    const char* klucz;
    int* zmienna;
    int domyslna;
};
struct Flaga {
    const QString& sekcja;
    const char* klucz;
    bool* zmienna;
    bool domyslna;
};
struct Tekst {
    const QString& sekcja;
    const char* klucz;
    QString* zmienna;
};

// Every key the main window reads, with its default when the file lacks it.
const Liczba kLiczby[] = {
    {kOgolne, "ProcentZysk", &gProcentZysk, 10},
    {kOgolne, "AktywnyFiltr", &gAktywnyFiltr, 7},
    {kOgolne, "SzegolySzerokosc", &gSzczegolySzerokosc, 500},
    {kOgolne, "gListViewAsKafelki", &gListViewAsKafelki, 1},
    {kOgolne, "gDomyslnyTypWyszukiwania", &gDomyslnyTypWyszukiwania, 1},
    {kUstawienia, "Ustawienia_RamkaColorText", &gRamkaColorText, kBialy},
    {kUstawienia, "Ustawienia_BackColor", &gBackColor, kBialy},
    {kUstawienia, "Ustawienia_ListaBackColor", &gListaBackColor, kBialy},
    {kUstawienia, "Ustawienia_ListaBackNieparzysty", &gListaBackNieparzysty, 0xFF8000},
    {kUstawienia, "Ustawienia_ListaBackParzysty", &gListaBackParzysty, 0xFFE4CA},
    {kUstawienia, "Ustawienia_CSVEksportSeparator", &gCSVEksportSeparator, 0},
    {kUstawienia, "MarginL", &gMarginL, 15},
    {kUstawienia, "MarginR", &gMarginR, 15},
    {kUstawienia, "MarginT", &gMarginT, 20},
    {kUstawienia, "MarginB", &gMarginB, 20},
    {kUstawienia, "Ustawienia_RamkaColorBack", &gRamkaColorBack, 0x9F6B00},
    {kUstawienia, "Ustawienia_RamkaColorBackTo", &gRamkaColorBackTo, 0xFFCD9B},
    {kUstawienia, "Ustawienia_RamkaColorLine", &gRamkaColorLine, 0x6B6B6B},
    {kUstawienia, "Ustawienia_RamkaStyle", &gRamkaStyle, 0},
};
const Flaga kFlagi[] = {
    {kOgolne, "ZdjeciaDwieKolumny", &gZdjeciaDwieKolumny, true},
    {kOgolne, "ISBNImiePierwsze", &gISBNImiePierwsze, false},
    {kOgolne, "gAutoShow2Zdjecia", &gAutoShow2Zdjecia, true},
    {kOgolne, "gMakeBackupBeforeSave", &gMakeBackupBeforeSave, true},
    {kOgolne, "AllowEditID", &gAllowEditID, false},
    {kOgolne, "AllowEditDatWpr", &gAllowEditDatWpr, false},
    {kOgolne, "AllowEditDataMod", &gAllowEditDataMod, false},
    {kUstawienia, "Ustawienia_CSVEksportDokumenty", &gCSVEksportDokumenty, false},
    {kUstawienia, "Ustawienia_CSVEksportZdjec", &gCSVEksportZdjec, false},
};
const Tekst kTeksty[] = {
    {kOgolne, "Waluta", &gWaluta},         {kOgolne, "WalutaEUR", &gWalutaEUR},
    {kOgolne, "WalutaUSD", &gWalutaUSD},   {kOgolne, "WalutaGBP", &gWalutaGBP},
    {kOgolne, "WalutaCHF", &gWalutaCHF},   {kOgolne, "WalutaJPY", &gWalutaJPY},
};

QString klucz(const char* k) { return QLatin1String(k); }

} // namespace

QStringList FolderyZTekstu(const QString& tekst) {
    QStringList foldery;
    // Strict delimiting: blanks inside a folder name do not split it.
    for (const QString& folder : tekst.split(u'|', Qt::SkipEmptyParts))
        DodajFolder(foldery, folder);
    return foldery;
}

QString TekstFolderow(const QStringList& foldery) { return foldery.join(u'|'); }

void DodajFolder(QStringList& foldery, const QString& folder) {
    if (folder.isEmpty() || foldery.contains(folder))
        return;
    foldery.append(folder);
    foldery.sort();
}

void WczytajUstawienia(QStringList& ostatnieFoldery) {
    PlikIni plik(gPlikKonfiguracji);
    for (const Liczba& l : kLiczby)
        *l.zmienna = plik.CzytajLiczbe(l.sekcja, klucz(l.klucz), l.domyslna);
    for (const Flaga& f : kFlagi)
        *f.zmienna = plik.CzytajLogiczna(f.sekcja, klucz(f.klucz), f.domyslna);
    for (const Tekst& t : kTeksty)
        *t.zmienna = plik.CzytajTekst(t.sekcja, klucz(t.klucz));
    gListyCzcionka =
        plik.CzytajTekst(kOgolne, QStringLiteral("Ustawienia_ListyCzcionka"), QStringLiteral("Tahoma"));
    if (gWaluta.isEmpty())
        gWaluta = srodowisko().KodWalutyLokalnej();

    gPlikKW = plik.CzytajTekst(kBaza, QStringLiteral("gPlikKW"), gPlikKW);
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

bool ZapiszUstawienia(const QStringList& ostatnieFoldery, int szerokoscSzczegolow,
                      TFormRaportListaObiektow* raport, QString& blad) {
    gSzczegolySzerokosc = szerokoscSzczegolow;
    PlikIni plik(gPlikKonfiguracji);
    plik.UstawPrywatny(true);
    bool zapisano = true;
    {
        // One write of the whole file: all of it or, on failure, the file as it was.
        PlikIni::Partia partia(plik);
        for (const Liczba& l : kLiczby)
            plik.ZapiszLiczbe(l.sekcja, klucz(l.klucz), *l.zmienna);
        for (const Flaga& f : kFlagi)
            plik.ZapiszLogiczna(f.sekcja, klucz(f.klucz), *f.zmienna);
        plik.ZapiszTekst(kOgolne, QStringLiteral("Ustawienia_ListyCzcionka"), gListyCzcionka);
        for (const Tekst& t : kTeksty)
            plik.ZapiszTekst(t.sekcja, klucz(t.klucz), *t.zmienna);
        plik.ZapiszTekst(kBaza, QStringLiteral("gPlikKW"), gPlikKW);
        plik.ZapiszTekst(kFoldery, QStringLiteral("ProgramDataRoot"), gFolderDanych);
        plik.ZapiszTekst(kFoldery, QStringLiteral("ProgramDataRoot_LastUsed"),
                         TekstFolderow(ostatnieFoldery));
        if (raport)
            raport->OpcjeRaportuSzczegolowego(plik, false);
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
