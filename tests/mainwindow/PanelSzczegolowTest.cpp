/*
 * Checks the details pane of the main window: the page it builds for the selected entry, the file
 * it saves that page to, the attribute set it shows, and what happens when a link or the preview
 * command is used. Tests add entries, show their type, select rows, and then either call
 * PokazSzczegoly for the page at once or wait for TimerSzczegolow. The page can then be read from
 * the browser and from details.html in gFolderRaporty. The shell, the dialogs and the questions
 * are replaced by fakes that record calls and give prepared answers.
 */
#include "OknoListy.h"
#include "editing/TFormEdycjaZestawu.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/PowlokaTestowa.h"
#include "fakes_gui/RaportTestowy.h"
#include "mainwindow/PrzegladarkaSzczegolow.h"
#include "mainwindow/StronaSzczegolow.h"
#include "model/Obiekty.h"
#include "model/ZestawyAtrybutow.h"
#include "model/Zmienneglobalne.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

namespace {

class PanelSzczegolow : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        // The program's own templates.
        gFolderProgramu = QStringLiteral(TESSARO_FIXTURES "/../../resources/");
        modul = dodajZbior(QStringLiteral("MON"));
        kraj = dodajAtrybut(modul, QStringLiteral("Kraj"));
    }

    // Saves a square of one plain colour in the temporary folder and returns its path, so that
    // pixels on the screen can tell which entry's photo is drawn.
    QString Zdjecie(const QString& nazwa, QColor kolor) {
        const QString sciezka = katalog.filePath(nazwa);
        QImage obraz(400, 400, QImage::Format_RGB32);
        obraz.fill(kolor);
        EXPECT_TRUE(obraz.save(sciezka, "JPEG"));
        return sciezka;
    }
    // What the browser shows, as opposed to PlikStrony, which reads what was saved; a test picks
    // the one its claim is about.
    QString Strona() const { return okno->Szczegoly->CppWebBrowser1->toPlainText(); }
    QString PlikStrony() const {
        return QString::fromUtf8(CzytajBajty(gFolderRaporty + QStringLiteral("details.html")));
    }

    KWModulItem* modul = nullptr;
    TOpisAtr* kraj = nullptr;
};

TEST_F(PanelSzczegolow, ThePaneFollowsTheSelectionWithTheNewPhoto) {
    TObiektPX* a = dodajObiekt("MON", {{1, "Alfa"}});
    TObiektPX* b = dodajObiekt("MON", {{1, "Beta"}, {kraj->ID, "Polska"}});
    a->Zdjecia = {{Zdjecie("a.jpg", Qt::red), "A", {}, {}}};
    b->Zdjecia = {{Zdjecie("b.jpg", Qt::blue), "B", {}, {}}};
    pokaz("MON");
    okno->resize(1100, 700);
    okno->PanelSzczegolow->resize(500, 600);

    zaznacz({0});
    // Builds the page straight away, without waiting for the timer that a new selection starts.
    okno->PokazSzczegoly();
    EXPECT_TRUE(Strona().contains(QStringLiteral("Alfa")));
    zaznacz({1});
    // The page is built once the selection rests.
    EXPECT_TRUE(okno->TimerSzczegolow.isActive());
    // The old page is still there, because selecting a row has only started the timer.
    EXPECT_TRUE(Strona().contains(QStringLiteral("Alfa")));
    // Runs the event loop until the text appears or the wait times out; without a running loop the
    // timer could not fire.
    QTRY_VERIFY(Strona().contains(QStringLiteral("Beta")));
    EXPECT_FALSE(Strona().contains(QStringLiteral("Alfa")));
    EXPECT_TRUE(Strona().contains(QStringLiteral("Kraj:")));
    const QByteArray bajty = CzytajBajty(gFolderRaporty + QStringLiteral("details.html"));
    // The file starts with the UTF-8 byte order mark.
    EXPECT_TRUE(bajty.startsWith("\xEF\xBB\xBF"));
    // Equal counts mean that each line feed follows a carriage return. The text "a\r\nb\n" would
    // give 2 and 1 and fail.
    EXPECT_EQ(bajty.count("\n"), bajty.count("\r\n"));
    EXPECT_TRUE(PlikStrony().contains(QStringLiteral("Beta")));

    // The photo shown is B's, though the picture file has the same name as A's was.
    QTextBrowser* przegladarka = okno->Szczegoly->CppWebBrowser1;
    przegladarka->resize(480, 560);
    const QImage obraz = przegladarka->viewport()->grab().toImage();
    bool niebieski = false;
    bool czerwony = false;
    // Every second pixel in both directions is enough to find a photo and reads a quarter of the
    // image.
    for (int y = 0; y < obraz.height(); y += 2)
        for (int x = 0; x < obraz.width(); x += 2) {
            const QColor c = obraz.pixelColor(x, y);
            // The limits leave room for what JPEG and scaling do to a plain colour. White paper
            // passes neither test, since all three of its channels are high.
            niebieski |= c.blue() > 200 && c.red() < 60 && c.green() < 60;
            czerwony |= c.red() > 200 && c.blue() < 60 && c.green() < 60;
        }
    EXPECT_TRUE(niebieski);
    EXPECT_FALSE(czerwony);
}

TEST_F(PanelSzczegolow, AMultiSelectionShowsTheFirstRowAndNoSelectionTheEmptyPage) {
    dodajObiekt("MON", {{1, "Alfa"}});
    dodajObiekt("MON", {{1, "Beta"}});
    pokaz("MON");
    zaznacz({0, 1});
    okno->PokazSzczegoly();
    EXPECT_TRUE(Strona().contains(QStringLiteral("Alfa")));
    EXPECT_FALSE(Strona().contains(QStringLiteral("Beta")));
    EXPECT_TRUE(okno->ButtonUsun->isEnabled());
    EXPECT_TRUE(okno->ButtonEdytuj->isEnabled());
    // The two rows are not what turns this off: the preview test further down clicks the same
    // button with two rows selected.
    EXPECT_FALSE(okno->ButtonPodglad->isEnabled());

    zaznaczenie()->clearSelection();
    // Called directly, so the empty page is there without waiting for the timer.
    okno->PokazSzczegoly();
    EXPECT_TRUE(Strona().contains(QStringLiteral("Wybierz element do podglądu.")));
    EXPECT_FALSE(okno->ButtonUsun->isEnabled());
    EXPECT_FALSE(okno->ButtonEdytuj->isEnabled());
    EXPECT_FALSE(okno->Szczegoly->PasekZestawu->isEnabled());
}

TEST_F(PanelSzczegolow, AHiddenPaneWritesNothing) {
    dodajObiekt("MON", {{1, "Alfa"}});
    pokaz("MON");
    okno->PanelSzczegolow->hide();
    // A row is selected, so the hidden pane is the only reason left for no page to be made.
    zaznacz({0});
    // An empty result stands for no page; otherwise the second argument would give the file its
    // name, details.html.
    EXPECT_EQ(okno->GenerujSzczegoly(SzablonStronySzczegolow(gFolderProgramu, true),
                                     QStringLiteral("details"), true),
              QString());
    EXPECT_FALSE(QFile::exists(gFolderRaporty + QStringLiteral("details.html")));
}

TEST_F(PanelSzczegolow, APageThatCannotBeWrittenIsShownAnyway) {
    dodajObiekt("MON", {{1, "Alfa"}});
    dodajObiekt("MON", {{1, "Beta"}});
    pokaz("MON");
    zaznacz({0});
    okno->PokazSzczegoly();
    // A folder where the page should be: the write fails.
    QDir().mkpath(gFolderRaporty + QStringLiteral("details.html"));
    zaznacz({1});
    okno->PokazSzczegoly();
    EXPECT_TRUE(Strona().contains(QStringLiteral("Beta")));
}

TEST_F(PanelSzczegolow, ChoosingASetMarksTheDatabaseAndRebuildsThePage) {
    // The Dataset section counts and names the sets, and each set has a section listing attribute
    // codes. This one holds only code 1, the attribute that "Alfa" is stored under, so the country
    // is left out.
    ZapiszBajty(gFolderUstawienia + QStringLiteral("MON.set"),
                QStringLiteral("[Dataset]\nCount=1\nSet_1=Bez kraju\n[Bez kraju]\nCount=1\n"
                               "Code_1=1\n")
                    .toUtf8());
    dodajObiekt("MON", {{1, "Alfa"}, {kraj->ID, "Polska"}});
    pokaz("MON");
    // Cleared once the entries are in, so that only the steps below can set it.
    gBaza->Obiekty->UstawZmodyfikowany(false);
    zaznacz({0});
    okno->PokazSzczegoly();
    QComboBox* combo = okno->Szczegoly->AdvComboBoxSchematLista;
    // The set "*" comes first and the one from the file second.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QStringLiteral("*"));
    EXPECT_TRUE(Strona().contains(QStringLiteral("Polska")));
    // Showing a page is no change to the data; choosing a set, below, is one.
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());

    combo->setCurrentIndex(1);
    // Qt sends this signal only when a user picks an item, not for setCurrentIndex, so the test
    // has to send it for the window to react.
    emit combo->activated(1);
    // The choice is kept with the type, which is why the database counts as modified afterwards.
    EXPECT_EQ(modul->LastZestawAtrybutow, QStringLiteral("Bez kraju"));
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    EXPECT_FALSE(Strona().contains(QStringLiteral("Polska")));
    EXPECT_TRUE(Strona().contains(QStringLiteral("Alfa")));
}

TEST_F(PanelSzczegolow, TheEditButtonShowsTheSetTheEditorEndedOn) {
    dodajObiekt("MON", {{1, "Alfa"}, {kraj->ID, "Polska"}});
    pokaz("MON");
    zaznacz({0});
    okno->PokazSzczegoly();
    // Queued first but used second: the name prompt opens from inside the editor's callback below,
    // when its save button is clicked.
    dialogi->Dodaj(QStringLiteral("TFormTekst"), [](QDialog& t) {
        Kontrolka<QLineEdit>(t, QStringLiteral("AdvEdit1"))->setText(QStringLiteral("Pusty"));
        Kliknij(t, QStringLiteral("ButtonTak"));
        return int(QDialog::Accepted);
    });
    dialogi->Dodaj(QStringLiteral("TFormEdycjaZestawu"), [](QDialog& d) {
        // The cast holds because this callback is queued under the editor's own class name.
        auto& edytor = static_cast<TFormEdycjaZestawu&>(d);
        EXPECT_EQ(edytor.BiezacyZestaw, QStringLiteral("*"));
        // A new set is empty; the editor ends on it.
        edytor.ButtonZapiszJako->click();
        // The editor closes as cancelled and the pane still moves to the new set: what counts is
        // the set the editor ended on, not its result.
        return int(QDialog::Rejected);
    });
    okno->Szczegoly->ButtonEdytujZestaw->click();
    EXPECT_EQ(okno->Szczegoly->AdvComboBoxSchematLista->currentText(), QStringLiteral("Pusty"));
    EXPECT_EQ(modul->LastZestawAtrybutow, QStringLiteral("Pusty"));
    // The new set has no attributes, so the country is gone from the page.
    EXPECT_FALSE(Strona().contains(QStringLiteral("Polska")));
}

TEST_F(PanelSzczegolow, LinksOpenThroughTheShell) {
    // Takes the shell's place for this test, so links are recorded in otwarte and nothing is
    // opened.
    ZainstalowanaPowlokaTestowa powloka;
    const QString raporty = gFolderRaporty;
    // Links in the page are relative to the reports folder, so the tests resolve them against it
    // before handing them over, as a browser does.
    const QUrl strona = QUrl::fromLocalFile(raporty);
    // In a plain URL the "#" would begin a fragment and the "%" an escape. The path must come back
    // from the link unchanged, with its space and its Polish letter.
    const QString dokument = QStringLiteral("/dane/Moje #1/ż 50%.pdf");
    okno->CppWebBrowser1BeforeNavigate2(
        strona.resolved(QUrl(LinkSzczegolow(QStringLiteral("lf_"), dokument))));
    okno->CppWebBrowser1BeforeNavigate2(
        strona.resolved(QUrl(LinkSzczegolow(QStringLiteral("zw_"), QStringLiteral("/z/a b.jpg")))));
    okno->CppWebBrowser1BeforeNavigate2(QUrl(QStringLiteral("https://tessaro.example/x?y=1")));
    // The page's own address is not passed to the shell: five links are followed here and four are
    // expected below.
    okno->CppWebBrowser1BeforeNavigate2(strona.resolved(QUrl(QStringLiteral("details.html"))));
    okno->CppWebBrowser1BeforeNavigate2(strona.resolved(QUrl(QStringLiteral("inny.html"))));
    // The two prefixes are gone from the paths, the web address is passed on as it was, and the
    // other page becomes a file path in the reports folder.
    EXPECT_EQ(powloka->otwarte, (QStringList{dokument, QStringLiteral("/z/a b.jpg"),
                                             QStringLiteral("https://tessaro.example/x?y=1"),
                                             raporty + QStringLiteral("inny.html")}));
}

// A document or photo of the media store has a made-up file name: when it does not open, the
// message names it as the collector did, the path of its file after that, with the warning icon.
TEST_F(PanelSzczegolow, AFileThatDoesNotOpenIsNamedAsTheCollectorNamedIt) {
    ZainstalowanaPowlokaTestowa powloka;
    // The shell refuses each request, which makes the window report the failure.
    powloka->wynikOtwierania = false;
    powloka->porazka = Powloka::Otwarcie::ProgramZawiodl;
    const QString dokument =
        gFolderMultimedia + QStringLiteral("{C447B0C4-1D2E-4F00-9A1B-0123456789AB}.pdf");
    const QString zdjecie =
        gFolderMultimedia + QStringLiteral("{0A1B2C3D-1D2E-4F00-9A1B-0123456789AB}.jpg");
    // Both files exist, so the failure comes from the shell's answer and not from a missing file.
    ZapiszBajty(dokument, "%PDF");
    ZapiszBajty(zdjecie, "nie obraz");
    TObiektPX* a = dodajObiekt("MON", {{1, "Denar"}});
    // The entry stores "#" and the file name, while the link carries the full path in
    // gFolderMultimedia. The window has to match the two to find the title for its message.
    a->Dokumenty = {{QStringLiteral("#{C447B0C4-1D2E-4F00-9A1B-0123456789AB}.pdf"),
                     QStringLiteral("Certyfikat autentyczności"),
                     {},
                     {}}};
    a->Zdjecia = {{QStringLiteral("#{0A1B2C3D-1D2E-4F00-9A1B-0123456789AB}.jpg"),
                   QStringLiteral("Awers"),
                   {},
                   {}}};
    pokaz("MON");
    zaznacz({0});
    okno->PokazSzczegoly();
    const QUrl strona = QUrl::fromLocalFile(gFolderRaporty);
    okno->CppWebBrowser1BeforeNavigate2(
        strona.resolved(QUrl(LinkSzczegolow(QStringLiteral("lf_"), dokument))));
    okno->CppWebBrowser1BeforeNavigate2(
        strona.resolved(QUrl(LinkSzczegolow(QStringLiteral("zw_"), zdjecie))));
    // Stops the test here unless there are two messages, since both are read by index below.
    ASSERT_EQ(interakcja->komunikaty.size(), 2);
    // Only the beginning is compared: the title, the path and a blank line. What follows the blank
    // line is left open.
    EXPECT_TRUE(interakcja->komunikaty[0].startsWith(
        QStringLiteral("Nie można otworzyć [Certyfikat autentyczności]\n%1\n\n").arg(dokument)));
    EXPECT_TRUE(interakcja->komunikaty[1].startsWith(
        QStringLiteral("Nie można otworzyć [Awers]\n%1\n\n").arg(zdjecie)));
    // Equal lists mean that both messages were shown as warnings.
    EXPECT_EQ(interakcja->ostrzezenia, interakcja->komunikaty);
}

} // namespace

// Goes through the preview in one sequence, and later steps rely on earlier ones: the recorded
// calls, questions and dialogs add up over the whole test, and the set made after Yes is still
// there for the template command.
TEST_F(PanelSzczegolow, PreviewOffersToCreateItsSetAndEditsIt) {
    RaportTestowy raport;
    TFormEdycjaZestawu zestawy;
    raport.UstawEdytorZestawow(&zestawy);
    okno->UstawOkna(OknaProgramu{&raport});
    TObiektPX* a = dodajObiekt("MON", {{1, "Alfa"}});
    dodajObiekt("MON", {{1, "Beta"}});
    pokaz("MON");
    // Each command exists as two actions, one for each menu, and the pair has to be enabled and
    // disabled together.
    QAction* const podglad[] = {okno->PodgladM, okno->PodgladP};
    QAction* const szablon[] = {okno->EdytujszablonPodgladM, okno->EdytujszablonPodgladP};
    const auto wlaczone = [&](QAction* const(&akcje)[2]) {
        return akcje[0]->isEnabled() && akcje[1]->isEnabled();
    };

    // Both menus have them right after "Edytuj ...".
    for (QMenu* menu : {okno->findChild<QMenu*>(QStringLiteral("Edycja1")), okno->PopupMenuListy}) {
        // The menu is found by name, so it is checked before its actions are read.
        ASSERT_NE(menu, nullptr);
        QStringList teksty;
        for (const QAction* akcja : menu->actions())
            teksty << akcja->text();
        EXPECT_EQ(
            teksty.mid(teksty.indexOf(QStringLiteral("Edytuj ...")) + 1, 2),
            (QStringList{QStringLiteral("Podgląd"), QStringLiteral("Edytuj szablon [Podgląd]")}));
    }

    // Nothing selected: nothing to preview or edit.
    zaznacz({});
    EXPECT_FALSE(okno->ButtonPodglad->isEnabled());
    EXPECT_FALSE(podglad[0]->isEnabled() || podglad[1]->isEnabled());
    EXPECT_FALSE(szablon[0]->isEnabled() || szablon[1]->isEnabled());
    // A row selected: the set can be edited; the preview waits for a dialog that can show it.
    zaznacz({1, 0});
    EXPECT_TRUE(wlaczone(szablon));
    EXPECT_FALSE(okno->ButtonPodglad->isEnabled());
    EXPECT_FALSE(podglad[0]->isEnabled() || podglad[1]->isEnabled());
    // The row is selected again after this, so that the window works out its buttons anew with the
    // dialog available.
    raport.dostepny = true;
    zaznacz({0});
    EXPECT_TRUE(okno->ButtonPodglad->isEnabled());
    EXPECT_TRUE(wlaczone(podglad));
    zaznacz({0, 1});

    // No set "Podgląd" and No: nothing is made or shown.
    interakcja->odpowiedzi = {OdpowiedzTNA::Nie};
    okno->ButtonPodglad->click();
    // The window asks for the preview before it asks the user: the call is recorded even though
    // the set does not exist and the answer is No.
    ASSERT_EQ(raport.wywolania.size(), 1u);
    // With two rows selected, the preview gets the entry of the first.
    EXPECT_EQ(raport.wywolania[0].obiekt, a);
    EXPECT_EQ(raport.wywolania[0].numer, a->ID);
    EXPECT_EQ(raport.wywolania[0].modul, modul);
    EXPECT_EQ(raport.wywolania[0].zestaw, QStringLiteral("Podgląd"));
    ASSERT_EQ(interakcja->pytania.size(), 1);
    EXPECT_EQ(interakcja->pytania[0].tytul, QStringLiteral("Uwaga"));
    EXPECT_EQ(interakcja->pytania[0].tekst,
              QStringLiteral("Nie zdefiniowano zestawu atrybutów o nazwie [Podgląd].\r\n\r\n"
                             "Czy chcesz utworzyć taki zestaw?"));
    EXPECT_FALSE(ZestawyAtrybutow(QStringLiteral("MON")).MaSekcje(QStringLiteral("Podgląd")));
    EXPECT_TRUE(dialogi->pokazane.isEmpty());

    // Yes: the set is made, the editor opens on it alone, and the preview runs once more.
    const auto edytorNaPodgladzie = [&](QDialog&) {
        // These checks run while the editor is open, so the set must have been created before the
        // editor appeared.
        EXPECT_TRUE(ZestawyAtrybutow(QStringLiteral("MON")).MaSekcje(QStringLiteral("Podgląd")));
        EXPECT_EQ(zestawy.ModulZestawu, modul);
        EXPECT_EQ(zestawy.TrybOtwarcia, 1);
        EXPECT_EQ(zestawy.AdvComboBoxSchemat->currentText(), QStringLiteral("Podgląd"));
        // Cancelling the editor does not stop the second try at the preview.
        return int(QDialog::Rejected);
    };
    interakcja->odpowiedzi = {OdpowiedzTNA::Tak};
    dialogi->Dodaj(QStringLiteral("TFormEdycjaZestawu"), edytorNaPodgladzie);
    // The popup menu's action this time, after the button above; both lead to the same question.
    podglad[1]->trigger();
    EXPECT_EQ(dialogi->pokazane.size(), 1);
    // One call from the No round and two from this one: the first finds no set, the second follows
    // the editor.
    EXPECT_EQ(raport.wywolania.size(), 3u);

    // "Edytuj szablon [Podgląd]": the editor on the set, without a preview or a question.
    dialogi->Dodaj(QStringLiteral("TFormEdycjaZestawu"), edytorNaPodgladzie);
    // The set exists by now, so the editor opens on it at once. The calls stay at 3 and the
    // questions at 2, one for No and one for Yes.
    szablon[0]->trigger();
    EXPECT_EQ(dialogi->pokazane.size(), 2);
    EXPECT_EQ(raport.wywolania.size(), 3u);
    EXPECT_EQ(interakcja->pytania.size(), 2);
}
