/*
 * Follows the user's list of external tools through its full round: read from the "Tools" section
 * of config.ini, changed in the configurator, shown as a submenu of the main window, started
 * through the shell and written back. A test that needs given tools writes config.ini first, then
 * calls `utworz`, which makes the configurator and a window that points to it. Dialog handlers are
 * queued before the click that opens the dialog. The file is checked after the main window closes
 * or starts a restart, and the shell is a test double that records what it was asked to open or
 * run.
 */
#include "OknoListy.h"
#include "fakes/PowlokaTestowa.h"
#include "mainwindow/TFormEdycjaNarzedzia.h"
#include "mainwindow/TFormKonfiguratorNarzedzi.h"
#include "platform/PlikIni.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using Narzedzia = QList<QPair<QString, QString>>;

// The section "Tools" as config.ini holds it now.
Narzedzia sekcjaWPliku() {
    // A new `PlikIni` on each call reads the file as it is on disk at that moment. The result is a
    // list and not a map, so comparing it checks the order of the keys too.
    return PlikIni(gPlikKonfiguracji).WartosciSekcji(QStringLiteral("Tools"));
}

// Each target is its name in lower case, so a move that carried a name without its target would
// show in the comparison.
const QString kTrzyNarzedzia =
    QStringLiteral("[Tools]\nToolsCount=3\nTN_1=A\nTP_1=a\nTN_2=B\nTP_2=b\nTN_3=C\nTP_3=c\n");

// The shell that, asked to start the restart, reads what config.ini holds at that moment.
class PowlokaRestartu : public PowlokaTestowa {
public:
    bool Uruchom(const QString& program, const QStringList& argumenty) override {
        // Read before the call is passed on, so the copy cannot hold anything written after the
        // restart began. The base call must stay: the test counts the starts in `uruchomione`.
        narzedziaWPliku = sekcjaWPliku();
        return PowlokaTestowa::Uruchom(program, argumenty);
    }
    Narzedzia narzedziaWPliku;
};

// The main window with the tools configurator handed to it, made as at start-up: the main window
// first (it reads the settings), then the configurator.
class NarzedziaOkna : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        // The default tool of a first run takes its name and target from these two globals, so
        // they are set before a test calls `utworz`.
        gTytulProgramu = QStringLiteral("Tessaro");
        gAdresSklepu = QStringLiteral("https://sklep.example/tessaro");
    }
    void TearDown() override {
        // The window was given a plain pointer to the configurator, so it goes first. Both go
        // before the base takes down the environment they were made in.
        okno.reset();
        konfigurator.reset();
        OknoListy::TearDown();
    }
    // Writes config.ini before the windows are made.
    void zapiszPlik(const QString& tresc) {
        QFile plik(gPlikKonfiguracji);
        // A failed ASSERT leaves this helper only, not the test that called it; it also requires
        // the helper to return void.
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        // The text reaches the disk at the latest when `plik` is destroyed at the end of this
        // function, so before `utworz` can read it.
        plik.write(tresc.toUtf8());
    }
    void utworz() {
        // The old window goes before the assignment below destroys the configurator it may point
        // to. On the first call this is the window that the base `SetUp` made without a
        // configurator.
        okno.reset();
        // Made before the window, whose constructor takes the address of the configurator through
        // `okna`.
        konfigurator = std::make_unique<TFormKonfiguratorNarzedzi>();
        OknaProgramu okna;
        okna.narzedzia = konfigurator.get();
        okno = std::make_unique<TFormSlownikDrzew>(okna);
        okno->ZbudujMenuNarzedzi();
    }
    QMenu* menuNarzedzi() const { return okno->findChild<QMenu*>(QStringLiteral("Narzdzia2")); }
    QStringList podpisyMenu() const {
        QStringList podpisy;
        for (const QAction* a : menuNarzedzi()->actions())
            podpisy << a->text();
        return podpisy;
    }
    // Name and target pairs in row order, taken from the configurator and not from the file. To
    // see what was stored, use `sekcjaWPliku`, which gives keys and values instead.
    Narzedzia lista() const {
        Narzedzia n;
        for (int i = 0; i < konfigurator->LiczbaNarzedzi(); ++i)
            n << qMakePair(konfigurator->NazwaNarzedzia(i), konfigurator->CelNarzedzia(i));
        return n;
    }
    // Rows count from 0, while the keys in config.ini count from 1: row 0 is TN_1 and TP_1.
    void wybierz(int wiersz) {
        konfigurator->ListViewTools->setCurrentItem(
            konfigurator->ListViewTools->topLevelItem(wiersz));
    }
    // The editor as the user fills it and closes it with "Zapisz".
    void edytujWEdytorze(const QString& nazwa, const QString& cel) {
        // This only queues the handler; it runs when a later click opens the editor. Name and
        // target are therefore captured by value, since the callers pass temporaries that are gone
        // by then.
        dialogi->Dodaj(QStringLiteral("TFormEdycjaNarzedzia"), [nazwa, cel](QDialog& d) {
            Kontrolka<QLineEdit>(d, QStringLiteral("EditNazwa"))->setText(nazwa);
            Kontrolka<QLineEdit>(d, QStringLiteral("EditSciezka"))->setText(cel);
            Kliknij(d, QStringLiteral("BitBtn1"));
            return d.result();
        });
    }

    // Owned by the fixture; the window holds no more than the address.
    std::unique_ptr<TFormKonfiguratorNarzedzi> konfigurator;
};

} // namespace

TEST_F(NarzedziaOkna, AFirstRunGetsTheDefaultToolAndKeepsIt) {
    // Installed before the windows are made, so that the triggered tool is recorded here instead
    // of opening a browser.
    ZainstalowanaPowlokaTestowa powloka;
    utworz();
    EXPECT_EQ(lista(), Narzedzia({{"Tessaro", "https://sklep.example/tessaro"}}));
    EXPECT_TRUE(menuNarzedzi()->menuAction()->isVisible());
    EXPECT_EQ(podpisyMenu(), QStringList{"Tessaro"});
    menuNarzedzi()->actions().first()->trigger();
    EXPECT_EQ(powloka->otwarte, QStringList{"https://sklep.example/tessaro"});

    // Closing writes the default tool to the file, so the next start finds a stored list and no
    // longer depends on the default.
    ASSERT_TRUE(okno->FormClose());
    EXPECT_EQ(sekcjaWPliku(), Narzedzia({{"ToolsCount", "1"},
                                         {"TN_1", "Tessaro"},
                                         {"TP_1", "https://sklep.example/tessaro"}}));
}

TEST_F(NarzedziaOkna, NoToolsHideTheSubmenuAndStayNone) {
    // A stored count of 0 differs from a missing section: the user has removed the tools, so the
    // default must not come back.
    zapiszPlik(QStringLiteral("[Tools]\nToolsCount=0\n"));
    utworz();
    EXPECT_EQ(konfigurator->LiczbaNarzedzi(), 0);
    EXPECT_FALSE(menuNarzedzi()->menuAction()->isVisible());
    ASSERT_TRUE(okno->FormClose());
    EXPECT_EQ(sekcjaWPliku(), Narzedzia({{"ToolsCount", "0"}}));
}

TEST_F(NarzedziaOkna, TheListIsReadInOrderAndCaptionsShowTheAmpersand) {
    zapiszPlik(
        QStringLiteral("[Tools]\nToolsCount=2\nTN_1=Mapy & plany\nTP_1=https://mapy.example\n"
                       "TN_2=Żółw\nTP_2=/usr/bin/zolw\n"));
    utworz();
    EXPECT_EQ(lista(),
              Narzedzia({{"Mapy & plany", "https://mapy.example"}, {"Żółw", "/usr/bin/zolw"}}));
    // Qt takes a single "&" in a caption as the mark of a shortcut letter, so the menu doubles it.
    // The name in the list keeps one.
    EXPECT_EQ(podpisyMenu(), QStringList({"Mapy && plany", "Żółw"}));
    // The action carries the row of its tool, counted from 0, so the second action holds 1.
    EXPECT_EQ(menuNarzedzi()->actions().at(1)->data().toInt(), 1);
}

TEST_F(NarzedziaOkna, TheButtonsFollowTheSelection) {
    zapiszPlik(kTrzyNarzedzia);
    utworz();
    // Row -1 stands for no selection. With three tools, row 0 cannot go up and row 2 cannot go
    // down, while row 1 can go both ways.
    struct {
        int wiersz;
        bool edytuj, gora, dol;
    } przypadki[] = {{-1, false, false, false},
                     {0, true, false, true},
                     {1, true, true, true},
                     {2, true, true, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wiersz);
        if (p.wiersz < 0)
            konfigurator->ListViewTools->clearSelection();
        else
            wybierz(p.wiersz);
        EXPECT_EQ(konfigurator->BitBtnEdytuj->isEnabled(), p.edytuj);
        // Delete is checked against the `edytuj` column: both buttons need just a selected row.
        EXPECT_EQ(konfigurator->BitBtnUsun->isEnabled(), p.edytuj);
        EXPECT_EQ(konfigurator->SpeedButtonGora->isEnabled(), p.gora);
        EXPECT_EQ(konfigurator->SpeedButtonDol->isEnabled(), p.dol);
    }
}

TEST_F(NarzedziaOkna, MovingKeepsTheToolSelected) {
    zapiszPlik(kTrzyNarzedzia);
    utworz();
    // B moves down from row 1: A, B, C becomes A, C, B. The selection has to move with B, which is
    // now last, and so the down button is disabled.
    wybierz(1);
    konfigurator->SpeedButtonDol->click();
    EXPECT_EQ(lista(), Narzedzia({{"A", "a"}, {"C", "c"}, {"B", "b"}}));
    EXPECT_EQ(konfigurator->ListViewTools->selectedItems().value(0)->text(0), u"B");
    EXPECT_FALSE(konfigurator->SpeedButtonDol->isEnabled());
    // The handler is called directly because `click()` does nothing on a disabled button; the
    // handler itself has to refuse the move.
    konfigurator->SpeedButtonDolClick(); // the last row stays
    EXPECT_EQ(lista().last().first, u"B");

    wybierz(0);
    konfigurator->SpeedButtonGoraClick(); // the first row stays
    EXPECT_EQ(lista().first().first, u"A");
    // Row 1 now holds C, so moving it up turns A, C, B into C, A, B.
    wybierz(1);
    konfigurator->SpeedButtonGora->click();
    EXPECT_EQ(lista(), Narzedzia({{"C", "c"}, {"A", "a"}, {"B", "b"}}));
    EXPECT_EQ(konfigurator->ListViewTools->selectedItems().size(), 1);
    EXPECT_EQ(konfigurator->ListViewTools->selectedItems().value(0)->text(0), u"C");
}

TEST_F(NarzedziaOkna, AddEditAndDelete) {
    zapiszPlik(QStringLiteral("[Tools]\nToolsCount=1\nTN_1=A\nTP_1=a\n"));
    utworz();
    edytujWEdytorze(QStringLiteral("Gimp"), QStringLiteral("/usr/bin/gimp"));
    konfigurator->BitBtnDodaj->click();
    EXPECT_EQ(lista(), Narzedzia({{"A", "a"}, {"Gimp", "/usr/bin/gimp"}}));

    // Only the name is changed in the editor, so the target "a" must come back as it was: this
    // catches an edit that loses the untouched field.
    wybierz(0);
    dialogi->Dodaj(QStringLiteral("TFormEdycjaNarzedzia"), [](QDialog& d) {
        EXPECT_EQ(Kontrolka<QLineEdit>(d, QStringLiteral("EditNazwa"))->text(), u"A");
        EXPECT_EQ(Kontrolka<QLineEdit>(d, QStringLiteral("EditSciezka"))->text(), u"a");
        Kontrolka<QLineEdit>(d, QStringLiteral("EditNazwa"))->setText(QStringLiteral("Atlas"));
        Kliknij(d, QStringLiteral("BitBtn1"));
        return d.result();
    });
    konfigurator->BitBtnEdytuj->click();
    EXPECT_EQ(lista().first(), qMakePair(QStringLiteral("Atlas"), QStringLiteral("a")));

    // "Dodaj ..." closed with the close box after that confirmed edit adds nothing.
    dialogi->Dodaj(QStringLiteral("TFormEdycjaNarzedzia"), [](QDialog& d) {
        // Neither the text "Atlas" nor the confirmation of the previous edit may carry over into a
        // new entry.
        EXPECT_TRUE(Kontrolka<QLineEdit>(d, QStringLiteral("EditNazwa"))->text().isEmpty());
        Kontrolka<QLineEdit>(d, QStringLiteral("EditNazwa"))->setText(QStringLiteral("X"));
        d.close();
        return d.result();
    });
    konfigurator->BitBtnDodaj->click();
    EXPECT_EQ(lista().size(), 2);

    // Gimp stands in row 1. "Nie" keeps both tools and the selection, so the second click asks
    // about the same row, and "Tak" leaves Atlas alone.
    wybierz(1);
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) {
        EXPECT_EQ(Kontrolka<QLabel>(d, QStringLiteral("LabelTekstPytania"))->text(),
                  u"Czy chcesz usunąć wybrany element?");
        Kliknij(d, QStringLiteral("ButtonNie"));
        return d.result();
    });
    konfigurator->BitBtnUsun->click();
    EXPECT_EQ(lista().size(), 2);
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) {
        Kliknij(d, QStringLiteral("ButtonTak"));
        return d.result();
    });
    konfigurator->BitBtnUsun->click();
    EXPECT_EQ(lista(), Narzedzia({{"Atlas", "a"}}));
    // After the deletion no row is selected, so a second click cannot remove a neighbour by
    // accident.
    EXPECT_FALSE(konfigurator->BitBtnUsun->isEnabled());
}

TEST_F(NarzedziaOkna, TheEditorRefusesAnEmptyNameOrTarget) {
    // The editor is opened with `show()`, which returns at once, so the test can fill and check it
    // directly without a queued handler.
    TFormEdycjaNarzedzia edycja;
    struct {
        const char* nazwa;
        const char* cel;
        const char* komunikat;
    } przypadki[] = {{"", "https://x.example", "Podaj nazwę!"},
                     {"X", "", "Podaj nazwę progrmu lub strony WWW!"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.komunikat);
        // Messages pile up in the list, so it is emptied for each case to compare exactly one.
        interakcja->komunikaty.clear();
        edycja.show();
        edycja.EditNazwa->setText(QString::fromUtf8(p.nazwa));
        edycja.EditSciezka->setText(QString::fromUtf8(p.cel));
        edycja.BitBtn1->click();
        EXPECT_EQ(interakcja->komunikaty, QStringList{QString::fromUtf8(p.komunikat)});
        EXPECT_TRUE(edycja.isVisible());
        EXPECT_FALSE(edycja.Zatwierdzono);
        edycja.close();
    }
    // The browse button looks for any file: there are no ".exe" files here.
    edycja.show();
    // The answer of the file dialog has to be queued before the button is clicked.
    interakcja->pliki << QStringLiteral("/usr/bin/gimp");
    Kliknij(edycja, QStringLiteral("ButtonPrzegladaj"));
    EXPECT_EQ(interakcja->oknaPlikow.last().filtr, u"Wszystkie pliki (*)");
    EXPECT_EQ(edycja.EditSciezka->text(), u"/usr/bin/gimp");
    edycja.close();
}

TEST_F(NarzedziaOkna, EachTargetReachesTheRightShellCall) {
    QTemporaryDir pliki;
    const QString dokument = pliki.filePath(QStringLiteral("opis.txt"));
    const QString skrypt = pliki.filePath(QStringLiteral("narzedzie.sh"));
    for (const QString& p : {dokument, skrypt}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    // Both files have the same content; the execute permission alone makes the script a program to
    // run and leaves the other a document to open.
    QFile(skrypt).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    zapiszPlik(
        QStringLiteral("[Tools]\nToolsCount=4\nTN_1=Strona\nTP_1=https://x.example/a?b=1\n"
                       "TN_2=Dokument\nTP_2=%1\nTN_3=Skrypt\nTP_3=%2\nTN_4=Folder\nTP_4=%3\n")
            .arg(dokument, skrypt, pliki.path()));
    ZainstalowanaPowlokaTestowa powloka;
    utworz();
    for (QAction* a : menuNarzedzi()->actions())
        a->trigger();
    // Three of the four targets are opened, in menu order. The script is missing here because it
    // went to `uruchomione`, started without arguments.
    EXPECT_EQ(powloka->otwarte, QStringList({"https://x.example/a?b=1", dokument, pliki.path()}));
    ASSERT_EQ(powloka->uruchomione.size(), 1);
    EXPECT_EQ(powloka->uruchomione.first().program, skrypt);
    EXPECT_TRUE(powloka->uruchomione.first().argumenty.isEmpty());

    // Nothing here opens it: said, as every other opening says it.
    powloka->wynikOtwierania = false;
    menuNarzedzi()->actions().first()->trigger();
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty.first().contains(u"https://x.example/a?b=1"));
}

// The restarted program reads the tools when it starts: they are in the file by then.
TEST_F(NarzedziaOkna, TheToolsAreInTheFileBeforeTheRestartStarts) {
    ZainstalowanyTestowy<PowlokaRestartu, UstawPowloke> powloka;
    srodowisko->sciezkaExe = QStringLiteral("/opt/tessaro/bin/Tessaro");
    // No config.ini was written, so the default tool comes first and Gimp becomes the second, as
    // TN_2 and TP_2.
    utworz();
    edytujWEdytorze(QStringLiteral("Gimp"), QStringLiteral("/usr/bin/gimp"));
    konfigurator->BitBtnDodaj->click();
    pokazOkno();
    okno->ZamknijZRestartem(false);
    // `narzedziaWPliku` keeps the last start only, so the comparison below means something only if
    // there was exactly one.
    ASSERT_EQ(powloka->uruchomione.size(), 1);
    EXPECT_EQ(powloka->narzedziaWPliku, Narzedzia({{"ToolsCount", "2"},
                                                   {"TN_1", "Tessaro"},
                                                   {"TP_1", "https://sklep.example/tessaro"},
                                                   {"TN_2", "Gimp"},
                                                   {"TP_2", "/usr/bin/gimp"}}));
    // Destroying the configurator writes nothing more.
    QFile::remove(gPlikKonfiguracji);
    // The file was deleted just above, so anything written by either destructor would bring it
    // back and fail the last check.
    okno.reset();
    konfigurator.reset();
    EXPECT_FALSE(QFile::exists(gPlikKonfiguracji));
}

TEST_F(NarzedziaOkna, TheMenuFollowsTheConfiguratorOnceItCloses) {
    zapiszPlik(QStringLiteral("[Tools]\nToolsCount=1\nTN_1=A\nTP_1=a\n"));
    utworz();
    QAction* konfiguruj = okno->menuBar()->findChild<QAction*>(QStringLiteral("Konfiguruj1"));
    ASSERT_NE(konfiguruj, nullptr);
    EXPECT_TRUE(konfiguruj->isEnabled());
    dialogi->Dodaj(QStringLiteral("TFormKonfiguratorNarzedzi"), [this](QDialog& d) {
        // Queued from inside the outer handler, while the configurator is already open, because
        // the click in the next line opens the editor on top of it.
        edytujWEdytorze(QStringLiteral("B"), QStringLiteral("b"));
        Kliknij(d, QStringLiteral("BitBtnDodaj"));
        // Nothing changes in the menu while the configurator is open.
        EXPECT_EQ(podpisyMenu(), QStringList{"A"});
        Kliknij(d, QStringLiteral("BitBtn4"));
        return d.result();
    });
    konfiguruj->trigger();
    // By the time `trigger()` returns, the configurator has closed and the submenu has been
    // rebuilt with the new tool.
    EXPECT_EQ(podpisyMenu(), QStringList({"A", "B"}));
}
