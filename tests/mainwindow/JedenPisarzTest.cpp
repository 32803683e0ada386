// One catalogue, one writer: the data folder held by one window, and a database file changed
// behind the window's back never written over unasked.
#include "OknoListy.h"
#include "fakes/FolderBezZapisu.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/PowlokaTestowa.h"
#include "platform/BlokadaFolderu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

int odpowiedzNa(QDialog& dialog, bool tak) {
    Kliknij(dialog, tak ? QStringLiteral("ButtonTak") : QStringLiteral("ButtonNie"));
    return dialog.result();
}

} // namespace

class JedenPisarz : public SrodowiskoOkna {
protected:
    void TearDown() override {
        TFormSlownikDrzew::BlokujFolderDanych = false;
        SrodowiskoOkna::TearDown();
    }
    QString folderDanych() const { return katalog.filePath(QStringLiteral("Dokumenty/Tessaro/")); }
    QString plikBazy() const { return gFolderBazyDanych + QStringLiteral("baza.xml"); }

    ZainstalowanaPowlokaTestowa powloka;
};

TEST_F(JedenPisarz, AWindowOnAHeldFolderSaysSoAndMakesNothingThere) {
    TFormSlownikDrzew::BlokujFolderDanych = true;
    QDir().mkpath(folderDanych());
    BlokadaFolderu inneOkno(folderDanych());
    ASSERT_EQ(inneOkno.Zajmij(0), BlokadaFolderu::Wynik::Zajeta);
    int pokazane = 0;
    inneOkno.PoProsbieOPokazanie([&pokazane] { ++pokazane; });

    auto drugie = std::make_unique<TFormSlownikDrzew>();
    EXPECT_TRUE(drugie->FolderUzywany);
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    ASSERT_EQ(interakcja->ostrzezenia.size(), 1);
    EXPECT_TRUE(interakcja->ostrzezenia.first().startsWith(
        QStringLiteral("Dane z folderu [%1] są już otwarte w innym oknie programu.")
            .arg(folderDanych())));
    EXPECT_FALSE(QFileInfo::exists(folderDanych() + QStringLiteral("BazaDanych")));
    EXPECT_FALSE(QFileInfo::exists(folderDanych() + QStringLiteral("Miniatury")));
    for (int i = 0; i < 100 && pokazane == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(pokazane, 1);
    drugie.reset();

    // Once the other window has gone, the folder is this window's for its whole run.
    inneOkno.Zwolnij();
    interakcja->komunikaty.clear();
    interakcja->ostrzezenia.clear();
    auto okno = std::make_unique<TFormSlownikDrzew>();
    EXPECT_FALSE(okno->FolderUzywany);
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
    EXPECT_TRUE(QFileInfo(folderDanych() + QStringLiteral("BazaDanych")).isDir());
    EXPECT_TRUE(BlokadaFolderu::CzyUzywany(folderDanych()));
    okno.reset();
    EXPECT_FALSE(BlokadaFolderu::CzyUzywany(folderDanych()));
}

// The next program is started only once this one has let the folder go, so that it finds it
// free; a new data root held by another window is not switched to at all.
TEST_F(JedenPisarz, TheRestartLetsTheFolderGoAndAHeldNewRootIsRefused) {
    TFormSlownikDrzew::BlokujFolderDanych = true;
    auto o = std::make_unique<TFormSlownikDrzew>();
    o->FormActivate();
    ASSERT_TRUE(BlokadaFolderu::CzyUzywany(folderDanych()));

    const QString inny = katalog.filePath(QStringLiteral("Inny/"));
    QDir().mkpath(inny);
    BlokadaFolderu innyProgram(inny);
    ASSERT_EQ(innyProgram.Zajmij(0), BlokadaFolderu::Wynik::Zajeta);
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) { return odpowiedzNa(d, true); });
    o->ZmienFolderDanych(inny);
    EXPECT_TRUE(powloka->uruchomione.isEmpty());
    EXPECT_EQ(interakcja->ostrzezenia.last(),
              QStringLiteral("Dane z folderu [%1] są już otwarte w innym oknie programu.\n\n"
                             "Folder danych nie został zmieniony.")
                  .arg(inny));
    EXPECT_TRUE(BlokadaFolderu::CzyUzywany(folderDanych()));

    o->ZamknijZRestartem(true);
    ASSERT_EQ(powloka->uruchomione.size(), 1);
    EXPECT_FALSE(BlokadaFolderu::CzyUzywany(folderDanych()));
}

// A data root the user may not write to, with a "BazaDanych" they may (where every save goes):
// the first window holds the folder there, and a second is refused as on any held folder.
TEST_F(JedenPisarz, AReadOnlyRootStillHoldsTheCatalogueForOneWindow) {
    TFormSlownikDrzew::BlokujFolderDanych = true;
    ASSERT_TRUE(QDir().mkpath(folderDanych() + QStringLiteral("BazaDanych")));
    FolderBezZapisu bezZapisu(folderDanych());
    if (!bezZapisu.Udany())
        GTEST_SKIP() << FolderBezZapisu::Powod();

    auto pierwsze = std::make_unique<TFormSlownikDrzew>();
    EXPECT_FALSE(pierwsze->FolderUzywany);
    EXPECT_TRUE(QFileInfo::exists(BlokadaFolderu::SciezkaBlokadyBazy(folderDanych())));
    interakcja->komunikaty.clear();
    interakcja->ostrzezenia.clear();

    auto drugie = std::make_unique<TFormSlownikDrzew>();
    EXPECT_TRUE(drugie->FolderUzywany);
    ASSERT_EQ(interakcja->ostrzezenia.size(), 1);
    EXPECT_TRUE(interakcja->ostrzezenia.first().startsWith(
        QStringLiteral("Dane z folderu [%1] są już otwarte w innym oknie programu.")
            .arg(folderDanych())));
    drugie.reset();
    pierwsze.reset();
    EXPECT_FALSE(BlokadaFolderu::CzyUzywany(folderDanych()));
}

// A folder where the lock file must be made (made by hand, or by a tool that copied the data)
// is no window holding the data: the start and the change of the data root name it as it is.
TEST_F(JedenPisarz, AFolderInTheLockFilesPlaceIsNamedWithThePathToRemove) {
    TFormSlownikDrzew::BlokujFolderDanych = true;
    const QString zawada = BlokadaFolderu::SciezkaBlokady(folderDanych());
    ASSERT_TRUE(QDir().mkpath(zawada));
    const QString opis =
        QStringLiteral("Nie można otworzyć danych z folderu [%1]: w miejscu pliku blokady [%2] "
                       "znajduje się folder.\n\nPlik blokady pilnuje, aby dane były otwarte tylko "
                       "w jednym oknie programu. Usuń [%2] albo przenieś go w inne miejsce.");

    auto okno = std::make_unique<TFormSlownikDrzew>();
    EXPECT_TRUE(okno->FolderUzywany);
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    ASSERT_EQ(interakcja->ostrzezenia.size(), 1);
    EXPECT_EQ(interakcja->ostrzezenia.first(),
              opis.arg(folderDanych(), zawada) +
                  QStringLiteral(" Następnie uruchom program ponownie."));
    EXPECT_FALSE(QFileInfo::exists(folderDanych() + QStringLiteral("BazaDanych")));
    okno.reset();

    ASSERT_TRUE(QDir(zawada).removeRecursively());
    interakcja->ostrzezenia.clear();
    okno = std::make_unique<TFormSlownikDrzew>();
    ASSERT_FALSE(okno->FolderUzywany);
    EXPECT_TRUE(interakcja->ostrzezenia.isEmpty());
    okno->FormActivate();

    const QString inny = katalog.filePath(QStringLiteral("Inny/"));
    const QString zawadaInnego = BlokadaFolderu::SciezkaBlokadyBazy(inny);
    ASSERT_TRUE(QDir().mkpath(zawadaInnego));
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) { return odpowiedzNa(d, true); });
    okno->ZmienFolderDanych(inny);
    EXPECT_TRUE(powloka->uruchomione.isEmpty());
    ASSERT_FALSE(interakcja->ostrzezenia.isEmpty());
    EXPECT_EQ(interakcja->ostrzezenia.last(),
              opis.arg(inny, zawadaInnego) +
                  QStringLiteral("\n\nFolder danych nie został zmieniony."));
    EXPECT_TRUE(BlokadaFolderu::CzyUzywany(folderDanych()));
}

// The file replaced behind the window (another window's save, a synchronisation tool) and the
// window's changes saved on closing ("Tak" to the save question) or with "Zapisz": the user
// chooses, and whichever way, no one's work is lost.
TEST_F(JedenPisarz, AFileChangedBehindTheWindowIsWrittenOverOnlyWhenTheUserSaysSo) {
    const QByteArray obcy =
        "<?xml version=\"1.0\"?>\n<Database ID=\"100000\">obca wersja</Database>\n";
    for (bool przyZamknieciu : {true, false})
        for (bool zapisz : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "zamkniecie " << przyZamknieciu << " zapisz " << zapisz);
            auto o = std::make_unique<TFormSlownikDrzew>();
            // The folders are known once the window has been made; an empty path would name the
            // working folder.
            ASSERT_TRUE(gFolderArchiwum.endsWith(QStringLiteral("/BazaDanych/Archiwum/")));
            QDir(gFolderArchiwum).removeRecursively();
            QFile::remove(plikBazy());
            o->FormActivate();
            // The other version is kept even when the user keeps no archive copies.
            gMakeBackupBeforeSave = false;
            ASSERT_TRUE(o->ZapiszDaneZPytaniem(false, true));
            const QByteArray nasz = CzytajBajty(plikBazy());
            // Saved again while the file is as this window left it: nothing is asked.
            ASSERT_TRUE(o->ZapiszDaneZPytaniem(false, true));
            EXPECT_TRUE(interakcja->pytania.isEmpty());

            ZapiszBajty(plikBazy(), obcy);
            gBaza->OznaczZmiany();
            interakcja->wyboryPrzyciskow << (zapisz ? 0 : 1);
            bool wynik = false;
            if (przyZamknieciu) {
                dialogi->Dodaj(QStringLiteral("TFormPytanie"),
                               [](QDialog& d) { return odpowiedzNa(d, true); });
                wynik = o->FormClose();
            } else {
                wynik = o->ZapiszDaneZPytaniem(false, true);
            }
            ASSERT_EQ(interakcja->pytania.size(), 1);
            EXPECT_EQ(
                interakcja->przyciskiPytan.last(),
                (QStringList{QStringLiteral("Zapisz mimo to"), QStringLiteral("Nie zapisuj")}));
            EXPECT_TRUE(interakcja->pytania.last().tekst.startsWith(
                QStringLiteral("Plik danych [%1] został zmieniony").arg(plikBazy())));
            interakcja->pytania.clear();
            EXPECT_EQ(wynik, zapisz);
            EXPECT_TRUE(interakcja->komunikaty.isEmpty())
                << interakcja->komunikaty.join(u'|').toStdString();
            const QStringList archiwum = QDir(gFolderArchiwum).entryList(QDir::Files);
            if (zapisz) {
                EXPECT_EQ(CzytajBajty(plikBazy()), nasz);
                ASSERT_EQ(archiwum.size(), 1);
                EXPECT_EQ(CzytajBajty(gFolderArchiwum + archiwum.first()), obcy);
                EXPECT_FALSE(gBaza->CzyZmodyfikowana());
            } else {
                // The window stays open with its changes and their "*"; the other version stays.
                EXPECT_EQ(CzytajBajty(plikBazy()), obcy);
                EXPECT_TRUE(archiwum.isEmpty());
                EXPECT_TRUE(gBaza->CzyZmodyfikowana());
                EXPECT_TRUE(o->windowTitle().endsWith(u'*'));
                // Asked again at the next save: declining once settles nothing for good.
                interakcja->wyboryPrzyciskow << 1;
                EXPECT_FALSE(o->ZapiszDaneZPytaniem(false, true));
                EXPECT_EQ(interakcja->pytania.size(), 1);
                interakcja->pytania.clear();
                interakcja->przyciskiPytan.clear();
                gBaza->Obiekty->UstawZmodyfikowany(false);
            }
        }
}
