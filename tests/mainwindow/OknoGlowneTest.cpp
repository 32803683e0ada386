/*
 * Takes the main window through its life: choosing the edition by the executable's name, the first
 * start, loading, saving, closing, restarting and changing the data folder. `okno` constructs the
 * window, which sets up folders and settings; `FormActivate` then loads the database or fills a
 * new one, and `Timer1Timer` shows the content. Tests call these by hand in that order and put
 * files in place between the steps. Much of the state lives in globals, so tests that imitate a
 * fresh start call `ResetujZmienneGlobalne`. Messages, questions and the shell are replaced by
 * doubles that record or answer.
 */
#include "OknoListy.h"
#include "Wersja.h"
#include "fakes/DrukQt.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/PowlokaTestowa.h"
#include "mainwindow/Edycje.h"
#include "mainwindow/ModelListyObiektow.h"
#include "mainwindow/PlikKonfiguracji.h"
#include "mainwindow/PrzegladarkaSzczegolow.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Kolumny.h"
#include "model/Zmienneglobalne.h"
#include "platform/PlikIni.h"
#include "platform/gui/InterakcjaQt.h"
#include "reports/TFormCreateWydruk.h"
#include "reports/TFormRaportListaObiektow.h"
#include "reports/TfrmPreview.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Ends with a slash because file names are appended to it directly.
const QString kZasoby = QStringLiteral(TESSARO_FIXTURES "/../../resources/");

// Answers the shared yes/no question.
int odpowiedzNa(QDialog& dialog, bool tak) {
    // The result comes from the dialog after the click, so the caller receives what the button
    // really set and not a value made up by the test.
    Kliknij(dialog, tak ? QStringLiteral("ButtonTak") : QStringLiteral("ButtonNie"));
    return dialog.result();
}

} // namespace

// The program folder is the project's own: the editions' templates and sample data.
class OknoGlowne : public SrodowiskoOkna {
protected:
    void SetUp() override {
        SrodowiskoOkna::SetUp();
        srodowisko->folderProgramu = kZasoby;
        // The same path for each test, whatever name `okno` is given: the edition follows
        // `nazwaExe`, and this path is what a restart starts.
        srodowisko->sciezkaExe = QStringLiteral("/opt/tessaro/bin/TessaroCZ");
    }

    // The name must be set before the construction, since the constructor already picks the
    // edition by it. The window is neither activated nor filled yet; a test that needs data calls
    // `FormActivate` itself.
    std::unique_ptr<TFormSlownikDrzew> okno(const QString& nazwaExe) {
        srodowisko->nazwaExe = nazwaExe;
        return std::make_unique<TFormSlownikDrzew>();
    }
    // Built on a global that the window's constructor fills, so it may be used only after `okno`.
    QString plikBazy() const { return gFolderBazyDanych + QStringLiteral("baza.xml"); }
    // config.ini of the edition whose settings folder is `podfolder`.
    QString plikUstawien(const QString& podfolder) const {
        // Uses no global, so a test can write the settings before the window that reads them
        // exists.
        return katalog.filePath(QStringLiteral("config/Halvane/%1/config.ini").arg(podfolder));
    }
    int szerokoscWPliku() const {
        // The default of -1 tells a missing file or key from a stored width.
        return PlikIni(gPlikKonfiguracji)
            .CzytajLiczbe(QStringLiteral("Ogolne"), QStringLiteral("SzegolySzerokosc"), -1);
    }

    ZainstalowanaPowlokaTestowa powloka;
};

TEST_F(OknoGlowne, TheEditionComesFromTheExecutablesNameExactly) {
    // The last four rows fall back to the general edition: the plain name, a different case, one
    // character too many and an empty name. A loose comparison, by prefix or without regard to
    // case, would fail on them.
    struct {
        const char* nazwa;
        const char* kod;
        const char* tytul;
        const char* podfolder;
        const char* szablon;
        QList<int> importy;
    } const edycje[] = {
        {"TessaroGE", "GE", "Lumira", "Lumira", "pl_Lumira.xml", {}},
        {"TessaroFU", "FU", "Tessaro [Fornela]", "Fornela", "pl_fornela.xml", {}},
        {"TessaroCZ", "TA", "Tessaro [Monety]", "Monety", "pl_monety.xml", {2}},
        {"TessaroLH", "TB", "Tessaro [Wolumina]", "Wolumina", "pl_ksiazki.xml", {3}},
        {"TessaroRV", "TD", "Tessaro [Banknoty]", "Banknoty", "pl_banknoty.xml", {}},
        {"TessaroWY", "TF", "Tessaro [Pocztówki]", "Pocztówki", "pl_pocztowki.xml", {}},
        {"Tessaro", "TS", "Tessaro", "Tessaro", "", {2, 3, 4, 20}},
        {"tessaroCZ", "TS", "Tessaro", "Tessaro", "", {2, 3, 4, 20}},
        {"TessaroCZ2", "TS", "Tessaro", "Tessaro", "", {2, 3, 4, 20}},
        {"", "TS", "Tessaro", "Tessaro", "", {2, 3, 4, 20}},
    };
    for (const auto& e : edycje) {
        SCOPED_TRACE(e.nazwa);
        // `UstalEdycje` works on globals, so without the reset a row could pass on what the row
        // before it left behind.
        ResetujZmienneGlobalne();
        gNazwaExe = QString::fromUtf8(e.nazwa);
        EXPECT_EQ(UstalEdycje(), e.importy);
        EXPECT_EQ(gKodEdycji, QLatin1String(e.kod));
        EXPECT_EQ(gTytulProgramu, QString::fromUtf8(e.tytul));
        EXPECT_EQ(gPodfolderProgramu, QString::fromUtf8(e.podfolder));
        EXPECT_EQ(gSzablonEdycji, QLatin1String(e.szablon));
        // An edition is a single one exactly when it names a template; the general edition has
        // none.
        EXPECT_EQ(gJednaEdycja, *e.szablon != '\0');
        if (!gJednaEdycja) {
            // The general edition replaces the given name with its own: "tessaroCZ" becomes
            // "Tessaro".
            EXPECT_EQ(gNazwaExe, QStringLiteral("Tessaro"));
        }
        EXPECT_TRUE(gAdresSklepu.startsWith(QStringLiteral("https://")));
        EXPECT_TRUE(gAdresPomocy.endsWith(QStringLiteral("/pomoc-techniczna/pomoc-tessaro/")));
    }
}

TEST_F(OknoGlowne, AnEditionStartedThroughASymlinkKeepsItsName) {
    const QString program = katalog.filePath(QStringLiteral("Tessaro"));
    ZapiszBajty(program, "#!/bin/sh\n");
    const QString edycja = katalog.filePath(QStringLiteral("TessaroWY"));
    ASSERT_TRUE(QFile::link(program, edycja));
    // The link is passed as the program's own path. Following it would give "Tessaro" and so start
    // the general edition instead of this one.
    const SrodowiskoSystemowe s(QStringList{edycja});
    EXPECT_EQ(s.NazwaExe(), QStringLiteral("TessaroWY"));
    EXPECT_EQ(s.SciezkaExe(), edycja); // the restart starts the same edition
}

TEST_F(OknoGlowne, AFirstStartMakesTheSettingsFolderAndTheDataRoot) {
    const auto o = okno(QStringLiteral("TessaroCZ"));
    EXPECT_EQ(gFolderKonfiguracji, katalog.filePath(QStringLiteral("config/Halvane/Monety/")));
    EXPECT_TRUE(QFileInfo(gFolderKonfiguracji).isDir());
    EXPECT_EQ(gPlikKonfiguracji, gFolderKonfiguracji + QStringLiteral("config.ini"));
    // This path has no part for the edition: the general edition looks for the file in the same
    // place.
    EXPECT_EQ(gPlikIniKW, katalog.filePath(QStringLiteral("config/Halvane/kw/kw8.ini")));
    EXPECT_EQ(gFolderDanych, katalog.filePath(QStringLiteral("Dokumenty/Monety/")));
    // The constructor alone makes these folders; the window has not been activated yet.
    for (const char* folder : {"Raporty", "Ustawienia", "Miniatury", "BazaDanych",
                               "BazaDanych/Archiwum", "BazaDanych/Multimedia"})
        EXPECT_TRUE(QFileInfo(gFolderDanych + QLatin1String(folder)).isDir()) << folder;
    EXPECT_EQ(gFolderMultimedia, gFolderDanych + QStringLiteral("BazaDanych/Multimedia/"));
    EXPECT_EQ(o->OstatnieFoldery, QStringList{gFolderDanych});
    // Before the activation the caption carries the version. Once a database is open, its path
    // takes that place.
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Tessaro [Monety] v. 2.4.0.0"));
    EXPECT_EQ(gSeparator, QStringLiteral(","));
    EXPECT_TRUE(gListaSzablonow.contains(kZasoby + QStringLiteral("Template/pl_monety.xml")));
    EXPECT_EQ(o->WidoczneImporty, QList<int>{2});
    EXPECT_EQ(gBaza->Tytul, QStringLiteral("Tessaro [Monety]"));
}

TEST_F(OknoGlowne, TheHomeCurrencyIsTheLocalesElsePLN) {
    for (const char* kod : {"EUR", ""}) {
        SCOPED_TRACE(kod);
        ResetujZmienneGlobalne();
        // Without a settings file each pass is a first start; a currency stored there would be
        // read instead of the locale's.
        QFile::remove(plikUstawien(QStringLiteral("Tessaro")));
        srodowisko->kodWaluty = QString::fromUtf8(kod);
        auto o = okno(QStringLiteral("Tessaro"));
        // `*kod` is zero only for the empty string: "EUR" is kept, while an empty code gives PLN.
        EXPECT_EQ(gWaluta, *kod ? QStringLiteral("EUR") : QStringLiteral("PLN"));
    }
}

TEST_F(OknoGlowne, FirstStartDefaultsAndTheSettingsRoundTrip) {
    srodowisko->kodWaluty = QStringLiteral("PLN");
    auto o = okno(QStringLiteral("Tessaro"));
    // A first start: the defaults of the settings file.
    EXPECT_EQ(gListViewAsKafelki, 1);
    EXPECT_EQ(gSzczegolySzerokosc, 500);
    EXPECT_TRUE(gMakeBackupBeforeSave);
    EXPECT_EQ(gMarginL + gMarginR + gMarginT + gMarginB, 70);
    EXPECT_EQ(gListyCzcionka, QStringLiteral("Tahoma"));
    EXPECT_EQ(gWaluta, QStringLiteral("PLN"));
    EXPECT_EQ(gRamkaColorBack, 10447616);
    EXPECT_EQ(gListaBackNieparzysty, 0xFF8000);
    EXPECT_EQ(gAktywnyFiltr, 7);
    EXPECT_TRUE(gAutoShow2Zdjecia);
    EXPECT_FALSE(gAllowEditID);

    // Every variable changed, written and read back.
    gProcentZysk = 33;
    // The new values differ from the defaults checked above, for example the filter goes from 7 to
    // 2 and the backup from true to false. A key that is not written or not read would therefore
    // come back as its default.
    gZdjeciaDwieKolumny = false;
    gISBNImiePierwsze = true;
    gAutoShow2Zdjecia = false;
    gMakeBackupBeforeSave = false;
    gWaluta = QStringLiteral("EUR");
    gWalutaUSD = QStringLiteral("3,95");
    gWalutaEUR = QStringLiteral("4,30");
    gWalutaGBP = QStringLiteral("5,1");
    gWalutaCHF = QStringLiteral("4,6");
    gWalutaJPY = QStringLiteral("0,027");
    gAllowEditID = gAllowEditDatWpr = gAllowEditDataMod = true;
    gAktywnyFiltr = 2;
    gListViewAsKafelki = 2;
    gDomyslnyTypWyszukiwania = 0;
    gListyCzcionka = QStringLiteral("DejaVu Sans");
    gRamkaColorText = 0x123456;
    gBackColor = 0xABCDEF;
    gListaBackColor = 1;
    gListaBackNieparzysty = 2;
    gListaBackParzysty = 3;
    gCSVEksportDokumenty = gCSVEksportZdjec = true;
    gCSVEksportSeparator = 1;
    gMarginL = 5;
    gMarginR = 6;
    gMarginT = 7;
    gMarginB = 11;
    // Negative, so it also shows that a colour is stored and read with its sign.
    gRamkaColorBack = -16777201; // a system colour
    gRamkaColorBackTo = 4;
    gRamkaColorLine = 5;
    gRamkaStyle = 4;
    gPlikKW = QStringLiteral("/home/jan/rodzina.kw8");
    QString blad;
    // The width is passed as an argument, 432, and not taken from the global. The check of
    // `gSzczegolySzerokosc` below proves it was written. The two null pointers mean that no report
    // and no tools windows take part.
    ASSERT_TRUE(ZapiszUstawienia(o->OstatnieFoldery, 432, nullptr, nullptr, blad))
        << blad.toStdString();
    const auto inni = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // The mask picks the read permissions of the group and of others, and both must be off: the
    // settings may be read by their owner only.
    EXPECT_EQ(QFile::permissions(gPlikKonfiguracji) & inni, QFileDevice::Permissions());

    // Both paths are kept because the reset below clears the globals. The file's path is put back
    // before reading, and the data folder is compared with what the file gives.
    const QString plik = gPlikKonfiguracji;
    const QString folder = gFolderDanych;
    ResetujZmienneGlobalne();
    gPlikKonfiguracji = plik;
    QStringList foldery;
    WczytajUstawienia(foldery);
    EXPECT_EQ(gProcentZysk, 33);
    EXPECT_FALSE(gZdjeciaDwieKolumny);
    EXPECT_TRUE(gISBNImiePierwsze);
    EXPECT_FALSE(gAutoShow2Zdjecia);
    EXPECT_FALSE(gMakeBackupBeforeSave);
    EXPECT_EQ(gWaluta, QStringLiteral("EUR"));
    // The rates are texts with a decimal comma, so the plus signs join them: "3,95" and "4,30"
    // begin the result as "3,954,30".
    EXPECT_EQ(gWalutaUSD + gWalutaEUR + gWalutaGBP + gWalutaCHF + gWalutaJPY,
              QStringLiteral("3,954,305,14,60,027"));
    EXPECT_TRUE(gAllowEditID && gAllowEditDatWpr && gAllowEditDataMod);
    EXPECT_EQ(gAktywnyFiltr, 2);
    EXPECT_EQ(gSzczegolySzerokosc, 432);
    EXPECT_EQ(gListViewAsKafelki, 2);
    EXPECT_EQ(gDomyslnyTypWyszukiwania, 0);
    EXPECT_EQ(gListyCzcionka, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(gRamkaColorText, 0x123456);
    EXPECT_EQ(gBackColor, 0xABCDEF);
    EXPECT_EQ(gListaBackColor + gListaBackNieparzysty + gListaBackParzysty, 6);
    EXPECT_TRUE(gCSVEksportDokumenty && gCSVEksportZdjec);
    EXPECT_EQ(gCSVEksportSeparator, 1);
    EXPECT_EQ(QList<int>({gMarginL, gMarginR, gMarginT, gMarginB}), QList<int>({5, 6, 7, 11}));
    EXPECT_EQ(gRamkaColorBack, -16777201);
    // A sum again, this time of numbers: 4 + 5 + 4 = 13.
    EXPECT_EQ(gRamkaColorBackTo + gRamkaColorLine + gRamkaStyle, 13);
    EXPECT_EQ(gPlikKW, QStringLiteral("/home/jan/rodzina.kw8"));
    EXPECT_EQ(gFolderDanych, folder);
    EXPECT_EQ(foldery, QStringList{folder});
}

TEST_F(OknoGlowne, APendingDataRootIsTakenWhenItsFolderExists) {
    const QString stary = katalog.filePath(QStringLiteral("stary/"));
    const QString nowy = katalog.filePath(QStringLiteral("nowy/"));
    // Only the new folder is made. Whether the old one exists plays no part in the choice.
    QDir().mkpath(nowy);
    const QString plik = katalog.filePath(QStringLiteral("config/Halvane/Tessaro/config.ini"));
    ZapiszBajty(plik, "[Foldery]\nProgramDataRoot=" + stary.toUtf8() + "\nProgramDataRoot_New=" +
                          nowy.toUtf8() + "\nProgramDataRoot_LastUsed=/b/|/a/|/a/\n");
    auto o = okno(QStringLiteral("Tessaro"));
    EXPECT_EQ(gFolderDanych, nowy);
    // The default "brak" separates a missing key from an empty one: the key stays in the file with
    // no value once the new root has been taken.
    EXPECT_EQ(PlikIni(plik).CzytajTekst(QStringLiteral("Foldery"),
                                        QStringLiteral("ProgramDataRoot_New"),
                                        QStringLiteral("brak")),
              QString());
    // "/b/|/a/|/a/" is split at the bars, the repeated folder is dropped and the rest sorted; the
    // folder now in use joins the list.
    EXPECT_EQ(o->OstatnieFoldery, (QStringList{"/a/", "/b/", nowy}));

    // A pending root whose folder is gone changes nothing and stays pending.
    o.reset();
    // The second start must learn the data folder from the file, not from what the first one left
    // in the globals.
    ResetujZmienneGlobalne();
    ZapiszBajty(plik, "[Foldery]\nProgramDataRoot=" + stary.toUtf8() +
                          "\nProgramDataRoot_New=/nie/ma/\n");
    o = okno(QStringLiteral("Tessaro"));
    EXPECT_EQ(gFolderDanych, stary);
    EXPECT_EQ(
        PlikIni(plik).CzytajTekst(QStringLiteral("Foldery"), QStringLiteral("ProgramDataRoot_New")),
        QStringLiteral("/nie/ma/"));
}

TEST_F(OknoGlowne, TheGeneralEditionStartsEmptyOnAll) {
    auto o = okno(QStringLiteral("Tessaro"));
    // Works on an empty data folder, so the single type counted below is the "ALL" of a new
    // database.
    o->FormActivate();
    EXPECT_FALSE(o->Zakoncz);
    EXPECT_EQ(o->KodZbioru, QStringLiteral("ALL"));
    EXPECT_EQ(gBaza->LiczbaModulow(), 1);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Tessaro [%1] ").arg(plikBazy()));
    EXPECT_FALSE(QFile::exists(plikBazy())); // nothing written until the first save
    EXPECT_FALSE(o->ButtonISBN->isHidden());
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
    EXPECT_EQ(gBaza->NazwyKierunkow[1], QStringLiteral("Malejąco"));
    EXPECT_TRUE(o->PanelGlowny->isHidden());
    EXPECT_TRUE(o->Timer1.isActive());
    // Called directly instead of waiting for the timer, so the test needs no event loop and no
    // delay.
    o->Timer1Timer(); // the content appears when the start-up timer fires
    EXPECT_FALSE(o->PanelGlowny->isHidden());
    EXPECT_EQ(o->focusWidget(), o->StosListy->currentWidget()); // Enter and the arrows work at once
    // The test screen (800x600) is smaller than the design minimum at a scale of 2 would be.
    const QSize ekran = o->screen()->availableGeometry().size();
    EXPECT_LE(o->minimumWidth(), ekran.width());
    EXPECT_LE(o->minimumHeight(), ekran.height());
    o->FormActivate(); // a later activation loads nothing again
    EXPECT_EQ(gBaza->LiczbaModulow(), 1);
}

// A width kept from a run at a scale of 2 (171) would show the names alone: the start brings it
// back to one that shows a value beside its name, and keeps that.
TEST_F(OknoGlowne, ADetailsWidthKeptTooNarrowIsWidenedAtTheStart) {
    auto o = okno(QStringLiteral("Tessaro"));
    // Set after the constructor, which has read the settings, and before the activation that uses
    // the value.
    gSzczegolySzerokosc = 171;
    o->FormActivate();
    // The test screen is 800 pixels wide: room for the tree, the list and the pane is made.
    o->showNormal();
    o->resize(1400, 800);
    o->Timer1Timer();
    const int szerokosc = o->PanelSzczegolow->width();
    // The pane must be at least as wide as its own minimum, and the global must hold the width
    // actually shown, since 171 would otherwise be used again.
    EXPECT_GE(szerokosc, o->Szczegoly->MinimalnaSzerokosc());
    EXPECT_EQ(gSzczegolySzerokosc, szerokosc);
}

TEST_F(OknoGlowne, AThemedEditionImportsItsTemplateAndHidesAll) {
    auto o = okno(QStringLiteral("TessaroCZ"));
    o->FormActivate();
    ASSERT_FALSE(o->Zakoncz);
    // A themed edition has no "ALL", so the one type counted below comes from its template and is
    // shown at once.
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("ALL")), nullptr);
    ASSERT_EQ(gBaza->LiczbaModulow(), 1);
    EXPECT_EQ(o->KodZbioru, gBaza->Modul(0)->Code);
    // The window and the database each keep the code of the type shown, and the two have to agree.
    EXPECT_EQ(gBaza->KodZbioru, o->KodZbioru);
    EXPECT_TRUE(o->ButtonISBN->isHidden());
    EXPECT_FALSE(o->ObszarRoboczy->isHidden());
    EXPECT_TRUE(o->ObrazTla->isHidden());
    EXPECT_TRUE(o->LabelTytul->text().endsWith(gBaza->Modul(0)->Name)); // "[Zbiór] -> name"
}

TEST_F(OknoGlowne, ASampleEditionCopiesAndLoadsItsSampleData) {
    auto o = okno(QStringLiteral("TessaroGE"));
    o->FormActivate();
    ASSERT_FALSE(o->Zakoncz);
    EXPECT_TRUE(QFile::exists(plikBazy()));
    EXPECT_GE(gBaza->Obiekty->Liczba(false), 10);
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("ALL")), nullptr);
    EXPECT_TRUE(QFile::exists(gFolderMultimedia + QStringLiteral("baza.xml")));
    // `mid(1)` drops the first character of the stored path, because `gFolderMultimedia` already
    // ends with a slash.
    for (const TObiektPX* obiekt : gBaza->Obiekty->Lista)
        for (const TPlikM& zdjecie : obiekt->Zdjecia)
            EXPECT_TRUE(QFile::exists(gFolderMultimedia + zdjecie.Sciezka.mid(1)))
                << zdjecie.Sciezka.toStdString();
    // Copying and loading the sample is not a change by the user, so it leaves no mark.
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
}

TEST_F(OknoGlowne, AThemedEditionOnItsOwnTypesShowsTheFirst) {
    auto o = okno(QStringLiteral("TessaroRV"));
    auto modul = std::make_unique<KWModulItem>(QStringLiteral("Moje banknoty"),
                                               QStringLiteral("banknot"), QStringLiteral("mb"));
    // The attributes are added while `modul` still owns the type; after the `std::move` below it
    // is null.
    modul->DodajAtrybutySystemowe(true);
    gBaza->DodajModul(std::move(modul));
    gBaza->UstawPlik(plikBazy());
    ASSERT_TRUE(gBaza->Zapisz());
    // From here on a second start is imitated. It finds a database with one type of the user's
    // own, so the template must not be imported: the count stays 1 and "mb" is shown.
    ResetujZmienneGlobalne();
    o = okno(QStringLiteral("TessaroRV"));
    o->FormActivate();
    EXPECT_EQ(o->KodZbioru, QStringLiteral("mb"));
    EXPECT_EQ(gBaza->LiczbaModulow(), 1);
}

TEST_F(OknoGlowne, AMissingTemplateEndsTheProgramWithTheMessage) {
    // The folder holds no template. It is set before `okno`, since the constructor already
    // collects the list of templates.
    srodowisko->folderProgramu = katalog.filePath(QStringLiteral("pusty/"));
    ZapiszBajty(plikUstawien(QStringLiteral("Pocztówki")), "[Ogolne]\nSzegolySzerokosc=300\n");
    auto o = okno(QStringLiteral("TessaroWY"));
    o->FormActivate();
    EXPECT_TRUE(o->Zakoncz);
    EXPECT_EQ(interakcja->komunikaty,
              QStringList{QStringLiteral("Błąd podczas inicjacji programu.\n\nBrak wszystkich "
                                         "komponentów programu.\n\nZainstaluj ponownie program!")});
    // With the start broken off, the timer that would show the content must not run.
    EXPECT_FALSE(o->Timer1.isActive());
    // The content was never shown: closing keeps the stored width of the details panel.
    EXPECT_TRUE(o->FormClose());
    EXPECT_EQ(szerokoscWPliku(), 300);
}

TEST_F(OknoGlowne, ADatabaseThatFailsToLoadGetsNoTemplateAndIsKept) {
    auto o = okno(QStringLiteral("TessaroCZ"));
    // The text breaks off inside a tag, so the file cannot be read to its end.
    const QByteArray zepsuty = "<?xml version=\"1.0\"?><Database><Types><Type";
    // Written between the two steps: the constructor has made the folder, and `FormActivate` reads
    // the file.
    ZapiszBajty(plikBazy(), zepsuty);
    o->FormActivate();
    // One message, not "not read" followed by "not all read".
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty.first().startsWith(
        QStringLiteral(
            "Wystąpił problem z wczytanie danych z pliku [%1]\n\nDane nie zostały wczytane.")
            .arg(plikBazy())));
    EXPECT_TRUE(interakcja->komunikaty.first().endsWith(QStringLiteral(
        "Pełny plik zostanie zachowany w folderze Archiwum przed pierwszym zapisem danych.")));
    EXPECT_FALSE(interakcja->komunikaty.first().contains(QStringLiteral("Nie wszystkie dane")));
    EXPECT_EQ(gBaza->LiczbaModulow(), 1); // no template
    EXPECT_EQ(o->KodZbioru, QStringLiteral("ALL"));
    EXPECT_FALSE(o->Zakoncz);
    // The damaged file is still as it was after loading. Filling in the template and saving it
    // would have destroyed the user's data.
    EXPECT_EQ(CzytajBajty(plikBazy()), zepsuty);
    // The first save keeps the file whole in the archive first: one copy, also where every save
    // keeps one.
    gMakeBackupBeforeSave = true;
    // With these arguments the save asks nothing, so no handler is queued for it.
    ASSERT_TRUE(o->ZapiszDaneZPytaniem(false, true));
    const QStringList kopie = QDir(gFolderArchiwum).entryList(QDir::Files);
    // The copy made for the damaged file and the one made for each save must not add up to two.
    ASSERT_EQ(kopie.size(), 1);
    EXPECT_EQ(CzytajBajty(gFolderArchiwum + kopie.first()), zepsuty);
}

TEST_F(OknoGlowne, TheCaptionFollowsTheModifiedMark) {
    auto o = okno(QStringLiteral("TessaroCZ"));
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Tessaro [Monety] v. " TESSARO_WERSJA));
    // The window system appends Qt's application display name, when one is set, to every
    // caption: the program's name goes to its messages only.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(TytulKomunikatow(), QStringLiteral("Tessaro [Monety]"));
    o->FormActivate();
    const QString tytul = QStringLiteral("Tessaro [Monety] [%1] ").arg(plikBazy());
    EXPECT_EQ(o->windowTitle(), tytul);
    // Setting the mark does not touch the caption; `OdswiezTytul` has to be called for the star to
    // appear.
    gBaza->OznaczZmiany();
    o->OdswiezTytul();
    EXPECT_EQ(o->windowTitle(), tytul + u'*');
    gMakeBackupBeforeSave = false;
    // The save refreshes the caption itself: the star is gone without another call to
    // `OdswiezTytul`.
    o->ZapiszMClick();
    EXPECT_EQ(o->windowTitle(), tytul);
    EXPECT_TRUE(QFile::exists(plikBazy()));
}

TEST_F(OknoGlowne, ArchiveCopiesOfOneMinuteDoNotOverwriteEachOther) {
    auto o = okno(QStringLiteral("Tessaro"));
    o->FormActivate();
    gMakeBackupBeforeSave = true;
    ASSERT_TRUE(o->ZapiszDaneZPytaniem(false, true)); // no file yet: no copy
    EXPECT_TRUE(QDir(gFolderArchiwum).entryList(QDir::Files).isEmpty());
    // Each save copies the file that it is about to replace, so three saves give two copies.
    ASSERT_TRUE(o->ZapiszDaneZPytaniem(false, true));
    ASSERT_TRUE(o->ZapiszDaneZPytaniem(false, true));
    // Both copies carry the same minute, so the later one gets " (2)" in its name. It is listed
    // first because a space sorts before a dot.
    EXPECT_EQ(QDir(gFolderArchiwum).entryList(QDir::Files),
              (QStringList{"baza 2024-03-15 10-30 (2).xml", "baza 2024-03-15 10-30.xml"}));
}

TEST_F(OknoGlowne, ClosingAsksAndNieKeepsTheFile) {
    auto o = okno(QStringLiteral("Tessaro"));
    o->FormActivate();
    // Without the mark there would be no question and the queued handler would not be used.
    gBaza->OznaczZmiany();
    dialogi->Dodaj(QStringLiteral("TFormPytanie"),
                   [](QDialog& d) { return odpowiedzNa(d, false); });
    EXPECT_TRUE(o->FormClose());
    EXPECT_FALSE(QFile::exists(plikBazy()));
    EXPECT_TRUE(QFile::exists(gPlikKonfiguracji)); // the settings are written all the same
    EXPECT_TRUE(powloka->uruchomione.isEmpty());

    // "Nie" left the changes marked, so closing the same window again asks once more, and this
    // time the answer saves.
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) { return odpowiedzNa(d, true); });
    EXPECT_TRUE(o->FormClose());
    EXPECT_TRUE(QFile::exists(plikBazy()));
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
}

// Only a pressed button decides about unsaved data: Escape and the question's close box cancel
// the closing, the window stays and the file is untouched.
TEST_F(OknoGlowne, TheCloseQuestionCancelledKeepsTheWindowAndTheChanges) {
    // `zamknieto` is what `FormClose` returns and `zapisano` whether the file is there afterwards.
    // "NIE" is the row where the two differ: the window closes and nothing is saved.
    struct {
        const char* opis;
        std::function<int(QDialog&)> uzytkownik;
        bool zamknieto;
        bool zapisano;
    } const przypadki[] = {
        {"Escape",
         [](QDialog& d) {
             QTest::keyClick(&d, Qt::Key_Escape);
             return d.result();
         },
         false, false},
        {"ZamkniecieOkna",
         [](QDialog& d) {
             d.close();
             return d.result();
         },
         false, false},
        {"NIE", [](QDialog& d) { return odpowiedzNa(d, false); }, true, false},
        {"TAK", [](QDialog& d) { return odpowiedzNa(d, true); }, true, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The window of one row and that of the next share a data folder, so a saved file must not
        // be left for the check below.
        QFile::remove(plikBazy());
        auto o = okno(QStringLiteral("Tessaro"));
        o->FormActivate();
        gBaza->OznaczZmiany();
        dialogi->Dodaj(QStringLiteral("TFormPytanie"), p.uzytkownik);
        EXPECT_EQ(o->FormClose(), p.zamknieto);
        EXPECT_EQ(QFile::exists(plikBazy()), p.zapisano);
        // The mark goes only with a successful save. It stays after "NIE" as well, although the
        // window may close.
        EXPECT_EQ(gBaza->CzyZmodyfikowana(), !p.zapisano);
    }
}

TEST_F(OknoGlowne, ARestartOrANewDataRootCancelledAtTheSaveQuestionChangesNothing) {
    auto o = okno(QStringLiteral("Tessaro"));
    o->FormActivate();
    gBaza->OznaczZmiany();
    const auto escape = [](QDialog& d) {
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    };
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), escape);
    // The cancelled question stops the restart before the shell is asked for anything.
    o->ZamknijZRestartem(false);
    EXPECT_TRUE(powloka->uruchomione.isEmpty());

    // Two questions come one after the other: the first agrees to the new folder, the second,
    // about unsaved data, is cancelled. The order in which the handlers are queued has to match.
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) { return odpowiedzNa(d, true); });
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), escape);
    o->ZmienFolderDanych(QStringLiteral("/inny/"));
    // The new root is recorded only after the save question has been answered, otherwise the next
    // start would move to a folder the user had backed out of.
    EXPECT_TRUE(PlikIni(gPlikKonfiguracji)
                    .CzytajTekst(QStringLiteral("Foldery"), QStringLiteral("ProgramDataRoot_New"))
                    .isEmpty());
    EXPECT_TRUE(powloka->uruchomione.isEmpty());
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    EXPECT_FALSE(QFile::exists(plikBazy()));

    // Answered once: the closing that follows does not ask again.
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) { return odpowiedzNa(d, true); });
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) { return odpowiedzNa(d, true); });
    // The same two questions, both confirmed: the data are saved in the old folder, and one
    // restart follows.
    o->ZmienFolderDanych(QStringLiteral("/inny/"));
    EXPECT_TRUE(QFile::exists(plikBazy()));
    EXPECT_EQ(powloka->uruchomione.size(), 1);
}

TEST_F(OknoGlowne, AFailedSaveKeepsTheWindowOpenAndTheMark) {
    auto o = okno(QStringLiteral("Tessaro"));
    o->FormActivate();
    QDir().mkpath(plikBazy()); // a folder where the file should be: nothing can be written
    gBaza->OznaczZmiany();
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) { return odpowiedzNa(d, true); });
    // The user agreed to save and the save failed, so closing now would lose the changes; the
    // window must refuse.
    EXPECT_FALSE(o->FormClose());
    EXPECT_EQ(
        interakcja->komunikaty,
        QStringList{
            QStringLiteral("Wystąpił problem z zapisaniem danych do pliku [%1]").arg(plikBazy())});
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    o->OdswiezTytul();
    EXPECT_TRUE(o->windowTitle().endsWith(u'*'));
}

TEST_F(OknoGlowne, UnwritableSettingsAreReportedOnceAndTheWindowCloses) {
    auto o = okno(QStringLiteral("Tessaro"));
    o->FormActivate();
    QDir().mkpath(gPlikKonfiguracji); // config.ini cannot be written
    // Settings that cannot be written do not hold the window open, unlike unsaved data. Closing
    // twice still gives one message.
    EXPECT_TRUE(o->FormClose());
    EXPECT_TRUE(o->FormClose());
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(
        interakcja->komunikaty.first().startsWith(QStringLiteral("Nie można zapisać ustawień")));
}

TEST_F(OknoGlowne, TheRestartStartsTheSameEditionWithOrWithoutTheMediaCheck) {
    for (bool kontrola : {false, true}) {
        SCOPED_TRACE(kontrola);
        auto o = okno(QStringLiteral("TessaroCZ"));
        o->FormActivate();
        // The shell double belongs to the fixture and collects across both passes, so the starts
        // of the first one are removed.
        powloka->uruchomione.clear();
        o->ZamknijZRestartem(kontrola);
        ASSERT_EQ(powloka->uruchomione.size(), 1);
        EXPECT_EQ(powloka->uruchomione.first().program,
                  QStringLiteral("/opt/tessaro/bin/TessaroCZ"));
        // The media check differs from a plain restart only by this one argument.
        EXPECT_EQ(powloka->uruchomione.first().argumenty,
                  kontrola ? QStringList{QStringLiteral("checkmultimediafiles")} : QStringList{});
        EXPECT_EQ(powloka->oczekiwania.last(), 400);
        EXPECT_EQ(powloka->sygnaly.last().czestotliwoscHz, 600);
        // Both flags are down again once the restart has been started, so a later closing does not
        // inherit the request.
        EXPECT_FALSE(o->Restart || o->RestartZKontrolaMediow);
    }
}

TEST_F(OknoGlowne, ChangingTheDataRootAsksRecordsAndRestarts) {
    auto o = okno(QStringLiteral("Tessaro"));
    o->FormActivate();
    dialogi->Dodaj(QStringLiteral("TFormPytanie"),
                   [](QDialog& d) { return odpowiedzNa(d, false); });
    o->ZmienFolderDanych(QStringLiteral("/inny/"));
    // Refusing stops everything: the settings file, which does not exist yet, has not been made
    // either.
    EXPECT_FALSE(QFile::exists(gPlikKonfiguracji));
    EXPECT_TRUE(powloka->uruchomione.isEmpty());

    // One handler is enough here because the database is unmodified and so the save question does
    // not come up.
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) { return odpowiedzNa(d, true); });
    o->ZmienFolderDanych(QStringLiteral("/inny/"));
    EXPECT_EQ(PlikIni(gPlikKonfiguracji)
                  .CzytajTekst(QStringLiteral("Foldery"), QStringLiteral("ProgramDataRoot_New")),
              QStringLiteral("/inny/"));
    EXPECT_EQ(interakcja->komunikaty.last(),
              QStringLiteral("Dane z nowego folderu zostaną wczytane dopiero podczas ponownego "
                             "uruchomienia programu."));
    ASSERT_EQ(powloka->uruchomione.size(), 1);
    EXPECT_TRUE(powloka->uruchomione.first().argumenty.isEmpty());
}

TEST_F(OknoGlowne, AnIncompleteLoadGetsNoTemplateEither) {
    auto o = okno(QStringLiteral("TessaroCZ"));
    // The file reads to its end, but its only type lacks its code and is left out.
    const QByteArray bezKodu = "<?xml version=\"1.0\"?><Database ID=\"100000\"><Types>"
                               "<Type Name=\"Monety\" NameSingle=\"Moneta\"/></Types></Database>";
    ZapiszBajty(plikBazy(), bezKodu);
    o->FormActivate();
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    // The message differs from that of an unreadable file: part of the data may have been read, so
    // it says that not all of it was.
    EXPECT_TRUE(interakcja->komunikaty.first().startsWith(QStringLiteral("Nie wszystkie dane")));
    // The one type is "ALL". A themed edition would normally drop it and import its template,
    // which it must not do over data it could not read in full.
    EXPECT_EQ(gBaza->LiczbaModulow(), 1);
    EXPECT_EQ(o->KodZbioru, QStringLiteral("ALL"));
    EXPECT_FALSE(o->Zakoncz);
    // Nothing was marked as changed, so closing asks nothing and leaves the file byte for byte as
    // it was.
    EXPECT_TRUE(o->FormClose());
    EXPECT_EQ(CzytajBajty(plikBazy()), bezKodu);
}

TEST_F(OknoGlowne, EntriesWithoutIdentifiersMarkTheDatabaseModifiedAtOnce) {
    auto o = okno(QStringLiteral("Tessaro"));
    QString xml =
        QString::fromUtf8(CzytajBajty(kZasoby + QStringLiteral("demo/TessaroGE/baza.xml")));
    // The leading blank and the quote keep the search to this exact attribute, so a longer name
    // ending in "ObjectID" is not counted.
    const qsizetype wpisy = xml.count(QStringLiteral(" ObjectID=\""));
    ASSERT_GE(wpisy, 10);
    xml.remove(QRegularExpression(QStringLiteral(" ObjectID=\"[^\"]*\"")));
    ZapiszBajty(plikBazy(), xml.toUtf8());
    o->FormActivate();
    // Giving the entries identifiers is a change to the data, so the star must show right after
    // loading: unsaved, they would be lost at closing.
    EXPECT_TRUE(o->windowTitle().endsWith(QStringLiteral("] *"))) << o->windowTitle().toStdString();
    gMakeBackupBeforeSave = false;
    o->ZapiszMClick();
    // After the save there are as many identifiers as were removed, one for each entry.
    EXPECT_EQ(QString::fromUtf8(CzytajBajty(plikBazy())).count(QStringLiteral(" ObjectID=\"")),
              wpisy);
    EXPECT_FALSE(o->windowTitle().endsWith(u'*'));
}

TEST_F(OknoGlowne, ClosingStoresTheColumnLayoutOfTheTypeShown) {
    auto o = okno(QStringLiteral("TessaroCZ"));
    o->FormActivate();
    ASSERT_FALSE(o->Zakoncz);
    const QString kod = o->KodZbioru;
    const QStringList plikiKolumn = {QStringLiteral("*.columns")};
    // No layout is stored beforehand, so the single file found after closing was written by the
    // closing.
    ASSERT_TRUE(QDir(gFolderUstawienia).entryList(plikiKolumn, QDir::Files).isEmpty());
    const int kolumna = o->ModelListy->columnCount() - 1; // an attribute's column, not "LP"
    const int atrybut = o->ModelListy->AtrybutKolumny(kolumna);
    ASSERT_GE(atrybut, 0);
    o->ListViewOsoby->horizontalHeader()->resizeSection(kolumna, 77);

    EXPECT_TRUE(o->FormClose());
    EXPECT_EQ(QDir(gFolderUstawienia).entryList(plikiKolumn, QDir::Files).size(), 1);
    // Loads the layout back from the file, so the check below does not pass on values still in
    // memory.
    ASSERT_TRUE(gKolumny.Wczytaj(kod, gKolumny.NazwaZestawu(kod), false));
    int szerokosc = -1;
    // The column is found by its attribute and not by its position; -1 remains if the set does not
    // contain it.
    for (int i = 0; i < gKolumny.Kolumny.Liczba(); ++i)
        if (gKolumny.Kolumny.Element(i).Atrybut == atrybut)
            szerokosc = gKolumny.Kolumny.Element(i).Szerokosc;
    EXPECT_EQ(szerokosc, 77);
}

TEST_F(OknoGlowne, TheDetailsPanelTakesTheStoredWidthAndClosingKeepsTheUsersOne) {
    ZapiszBajty(plikUstawien(QStringLiteral("Tessaro")), "[Ogolne]\nSzegolySzerokosc=300\n");
    auto o = okno(QStringLiteral("Tessaro"));
    // Wide enough for a pane of 300 pixels to fit beside the tree and the list.
    o->resize(1200, 800);
    o->FormActivate();
    // The stored width is applied when the content is shown, so the pane is measured after this
    // call.
    o->Timer1Timer();
    EXPECT_EQ(o->PanelSzczegolow->width(), 300);
    EXPECT_TRUE(o->FormClose());
    EXPECT_EQ(szerokoscWPliku(), 300);

    // The width the user drags the panel to is the one kept.
    const QList<int> rozmiary = o->SplitterSzczegolow->sizes();
    // The two sizes keep their sum: 880 and 300, for example, would become 830 and 350. A
    // different sum would make the splitter rescale them, and the pane would miss 350.
    o->SplitterSzczegolow->setSizes({rozmiary.value(0) + rozmiary.value(1) - 350, 350});
    EXPECT_TRUE(o->FormClose());
    EXPECT_EQ(szerokoscWPliku(), 350);
}

TEST_F(OknoGlowne, TheFirstActivationGivesTheListAndTheTreeTheirFontAndHeader) {
    ZapiszBajty(plikUstawien(QStringLiteral("Tessaro")),
                "[Ogolne]\nUstawienia_ListyCzcionka=DejaVu Sans\n");
    auto o = okno(QStringLiteral("Tessaro"));
    ASSERT_EQ(gListViewAsKafelki, 1); // tiles: no view button is clicked on the way
    const auto styl = QFrame::StyledPanel | QFrame::Raised;
    // The style must be absent before the activation, otherwise finding it afterwards would prove
    // nothing.
    ASSERT_NE(o->ListViewOsoby->horizontalHeader()->frameStyle(), styl);
    o->FormActivate();
    EXPECT_EQ(o->TreeViewStruktura->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(o->ListViewOsoby->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(o->ListViewOsoby->horizontalHeader()->frameStyle(), styl);
}

namespace {

// The main window with the media check of the cloud backup counted instead of run.
class OknoZKontrolaMediow : public TFormSlownikDrzew {
public:
    int kontrole = 0;

protected:
    // The main window calls this through its virtual method, so counting here shows when the check
    // would start without running it.
    void KontrolaMediowZKopiiOnline() override { ++kontrole; }
};

} // namespace

TEST_F(OknoGlowne, OnlyTheSingleParameterCheckmultimediafilesStartsTheMediaCheck) {
    // Only one argument spelled exactly so counts. Different case, a trailing blank, a repetition
    // or any second argument gives 0.
    const struct {
        QStringList argumenty;
        int kontrole;
    } przypadki[] = {
        {{QStringLiteral("checkmultimediafiles")}, 1},
        {{}, 0},
        {{QStringLiteral("CheckMultimediaFiles")}, 0},
        {{QStringLiteral("checkmultimediafiles ")}, 0},
        {{QStringLiteral("/dom/baza.xml")}, 0},
        {{QStringLiteral("checkmultimediafiles"), QStringLiteral("checkmultimediafiles")}, 0},
        {{QStringLiteral("-v"), QStringLiteral("checkmultimediafiles")}, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(u'|').toStdString());
        ResetujZmienneGlobalne();
        // Set before the window is made, as the arguments of a real program would be.
        srodowisko->argumenty = p.argumenty;
        OknoZKontrolaMediow o;
        o.FormActivate();
        EXPECT_EQ(o.kontrole, 0); // not before the content is shown
        o.Timer1Timer();
        EXPECT_EQ(o.kontrole, p.kontrole);
    }
}

TEST_F(OknoGlowne, TheReportWindowsGetTheirOptionsAndTheProgramsTitle) {
    ZapiszBajty(plikUstawien(QStringLiteral("Wolumina")),
                "[RaportDetail]\nAdvEditImageMaxH=420\nCheckBoxDolaczNumer=1\n");
    // The window is made below without the helper `okno`, so the edition's name is set by hand.
    srodowisko->nazwaExe = QStringLiteral("TessaroLH");
    // Made in the program's order: the main window first, then the windows it hands work to.
    auto o = std::make_unique<TFormSlownikDrzew>();
    TfrmPreview podglad;
    TFormCreateWydruk wydruk(podglad);
    TFormRaportListaObiektow raport;
    o->UstawOkna(OknaProgramu{&raport, &wydruk, nullptr});
    // Handing the windows over reads nothing yet: the report still has its default of 350,
    // although the file says 420. The stored options arrive with `FormActivate`.
    EXPECT_EQ(raport.Szczegoly.AdvEditImageMaxH, 350);
    EXPECT_TRUE(podglad.NazwaProgramu.isEmpty());

    o->FormActivate();
    EXPECT_EQ(podglad.NazwaProgramu, QStringLiteral("Tessaro [Wolumina]"));
    EXPECT_EQ(raport.Szczegoly.AdvEditImageMaxH, 420);
    EXPECT_TRUE(raport.Szczegoly.CheckBoxDolaczNumer);
    EXPECT_TRUE(raport.Szczegoly.CheckBoxNowaStrona); // missing: the default

    // Both values differ from what was read, true and 420, so the file can show them only if
    // closing wrote them.
    raport.Szczegoly.CheckBoxNowaStrona = false;
    raport.Szczegoly.AdvEditImageMaxH = 275;
    EXPECT_TRUE(o->FormClose());
    // Locals are destroyed in reverse order, so without this the main window would outlive the
    // report windows whose addresses it was given.
    o.reset();
    const PlikIni plik(gPlikKonfiguracji);
    const QString sekcja = QStringLiteral("RaportDetail");
    EXPECT_EQ(plik.CzytajTekst(sekcja, QStringLiteral("CheckBoxNowaStrona")), QStringLiteral("0"));
    EXPECT_EQ(plik.CzytajTekst(sekcja, QStringLiteral("AdvEditImageMaxH")), QStringLiteral("275"));
    EXPECT_EQ(plik.CzytajTekst(sekcja, QStringLiteral("CheckBoxDolaczNumer")), QStringLiteral("1"));
}

TEST_F(OknoGlowne, ASaveIntoAReadOnlyFolderKeepsTheOldFileAndTheMark) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    auto o = okno(QStringLiteral("Tessaro"));
    o->FormActivate();
    gMakeBackupBeforeSave = false;
    // Makes the file that the failed save must leave alone.
    ASSERT_TRUE(o->ZapiszDaneZPytaniem(false, true));
    const QByteArray stary = CzytajBajty(plikBazy());

    auto modul = std::make_unique<KWModulItem>(QStringLiteral("Znaczki"), QStringLiteral("Znaczek"),
                                               QStringLiteral("zn"));
    modul->DodajAtrybutySystemowe(true);
    gBaza->DodajModul(std::move(modul));
    gBaza->OznaczZmiany();
    o->OdswiezTytul();
    // Kept so that the folder can be made writable again, without which the temporary folder could
    // not be emptied after the test.
    const auto uprawnienia = QFile::permissions(gFolderBazyDanych);
    ASSERT_TRUE(
        QFile::setPermissions(gFolderBazyDanych, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The result is stored and checked later, so the permissions are restored before any check can
    // end the test.
    const bool zapisano = o->ZapiszDaneZPytaniem(false, true);
    QFile::setPermissions(gFolderBazyDanych, uprawnienia);

    EXPECT_FALSE(zapisano);
    EXPECT_EQ(interakcja->komunikaty.last(),
              QStringLiteral("Wystąpił problem z zapisaniem danych do pliku [%1]").arg(plikBazy()));
    EXPECT_EQ(CzytajBajty(plikBazy()), stary);
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    EXPECT_TRUE(o->windowTitle().endsWith(u'*'));
}

TEST_F(OknoGlowne, AFailedSaveOnClosingCancelsTheRestart) {
    auto o = okno(QStringLiteral("TessaroCZ"));
    o->FormActivate();
    // The window has to be visible to begin with, or the check after the cancelled restart would
    // say nothing.
    ASSERT_TRUE(o->isVisible());
    QDir().mkpath(plikBazy()); // a folder where the file should be: nothing can be written
    gBaza->OznaczZmiany();
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) { return odpowiedzNa(d, true); });
    o->ZamknijZRestartem(true);
    EXPECT_TRUE(o->isVisible());
    EXPECT_TRUE(powloka->uruchomione.isEmpty());
    EXPECT_TRUE(powloka->sygnaly.isEmpty());
    // Both flags must fall with the failed save: one left standing would turn the user's next
    // ordinary closing into a restart.
    EXPECT_FALSE(o->Restart || o->RestartZKontrolaMediow);
    EXPECT_FALSE(QFile::exists(gPlikKonfiguracji)); // the close stopped before the settings
}

TEST_F(OknoGlowne, TheGenealogyFileComesFromKw8IniWhenTheSettingsNameNone) {
    const QString kw8 = katalog.filePath(QStringLiteral("config/Halvane/kw/kw8.ini"));
    const QString config = plikUstawien(QStringLiteral("Tessaro"));
    const QByteArray zKw8 = "[Dane]\nBaza=/home/jan/rodzina.kw8\n";
    // The settings come first, then kw8.ini, and the name stays empty if neither gives one. A key
    // present but empty in the settings counts as not given.
    const struct {
        const char* opis;
        QByteArray config;
        QByteArray kw8; // null: kw8.ini is a folder, which cannot be read as a file
        const char* gPlikKW;
    } przypadki[] = {
        {"only kw8.ini", "", zKw8, "/home/jan/rodzina.kw8"},
        {"the settings first", "[Baza]\ngPlikKW=/dom/inna.kw8\n", zKw8, "/dom/inna.kw8"},
        {"an empty key looks further", "[Baza]\ngPlikKW=\n", zKw8, "/home/jan/rodzina.kw8"},
        {"no section Dane", "", "[Inne]\nBaza=/x.kw8\n", ""},
        {"kw8.ini unreadable", "", QByteArray(), ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ResetujZmienneGlobalne();
        // The row before may have left a file or a folder at the same path. `QFile::remove` deals
        // with the first, `removeRecursively` with the second.
        QFile::remove(config);
        QFile::remove(kw8);
        QDir(kw8).removeRecursively();
        ZapiszBajty(config, p.config);
        // `isNull()` and not `isEmpty()`: an empty text stands for an empty file, and only a
        // default-made `QByteArray` asks for the folder.
        if (p.kw8.isNull())
            QDir().mkpath(kw8);
        else
            ZapiszBajty(kw8, p.kw8);
        auto o = okno(QStringLiteral("Tessaro"));
        EXPECT_EQ(gPlikKW, QString::fromUtf8(p.gPlikKW));
    }
}

TEST_F(OknoGlowne, AFreshSettingsFileListsItsKeysInWritingOrder) {
    auto o = okno(QStringLiteral("Tessaro"));
    TFormRaportListaObiektow raport;
    QString blad;
    // Passing the report window is what brings the section RaportDetail into the file; the round
    // trip test above passes null there.
    ASSERT_TRUE(ZapiszUstawienia(o->OstatnieFoldery, 500, &raport, nullptr, blad))
        << blad.toStdString();
    const PlikIni plik(gPlikKonfiguracji);
    EXPECT_EQ(plik.Sekcje(),
              (QStringList{"Ogolne", "Ustawienia", "Baza", "Foldery", "RaportDetail"}));
    // These names are the format of the file, so their spelling has to stay, "SzegolySzerokosc"
    // included: under a changed key, values stored earlier would no longer be found. A new key has
    // to be added to these lists at the place where it is written.
    EXPECT_EQ(
        plik.Klucze(QStringLiteral("Ogolne")),
        (QStringList{"ProcentZysk", "ZdjeciaDwieKolumny", "gMakeBackupBeforeSave",
                     "gAutoShow2Zdjecia", "AktywnyFiltr", "SzegolySzerokosc", "gListViewAsKafelki",
                     "gDomyslnyTypWyszukiwania", "Ustawienia_ListyCzcionka", "AllowEditID",
                     "AllowEditDatWpr", "AllowEditDataMod", "ISBNImiePierwsze", "Waluta",
                     "WalutaEUR", "WalutaUSD", "WalutaGBP", "WalutaCHF", "WalutaJPY"}));
    EXPECT_EQ(plik.Klucze(QStringLiteral("Ustawienia")),
              (QStringList{"Ustawienia_RamkaColorText", "Ustawienia_BackColor",
                           "Ustawienia_RamkaColorBack", "Ustawienia_RamkaColorBackTo",
                           "Ustawienia_RamkaColorLine", "Ustawienia_RamkaStyle",
                           "Ustawienia_ListaBackColor", "Ustawienia_ListaBackNieparzysty",
                           "Ustawienia_ListaBackParzysty", "Ustawienia_CSVEksportDokumenty",
                           "Ustawienia_CSVEksportZdjec", "Ustawienia_CSVEksportSeparator",
                           "MarginL", "MarginR", "MarginT", "MarginB"}));
    EXPECT_EQ(plik.Klucze(QStringLiteral("Foldery")),
              (QStringList{"ProgramDataRoot", "ProgramDataRoot_LastUsed"}));
}
