/*
 * Runs the commands on entries (add, copy, edit, delete, move, highlight, renumber, select all)
 * and then checks the catalogue, the selection and the dialogs shown. The fixture builds a window
 * around a real entry editor and fills the catalogue with four coins in MON and one book in KS. No
 * dialog waits for a user: a test registers an answer under the dialog's class name, or puts one
 * in interakcja->odpowiedzi, before it starts the command. The first tests call the window's
 * methods directly; the later ones reach the same commands through menus, keys and the mouse.
 */
#include "OknoListy.h"
#include "editing/TFormDMonety.h"
#include "fakes/DrukQt.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

// The entry commands of the main window, with the real entry editor played by the dialog fake.
class Polecenia : public OknoListy {
protected:
    // The window made by the base is dropped and built anew, because this fixture's window must
    // receive the editor in its constructor.
    void SetUp() override {
        OknoListy::SetUp();
        okno.reset();
        edytor = std::make_unique<TFormDMonety>();
        okno = std::make_unique<TFormSlownikDrzew>(OknaProgramu{nullptr, nullptr, edytor.get()});
        // Closes the circle between the two: the window got the editor when it was made, and the
        // editor can learn of the window only once that exists.
        edytor->UstawOknoGlowne(okno.get());
        monety = dodajZbior(QStringLiteral("MON"));
        ksiazki = dodajZbior(QStringLiteral("KS"));
        // Numbers are given in order of creation: the coins get 100001 to 100004 and the book
        // 100005. With MON shown, rows 0 to 3 are the coins in this order; the tests rely on both.
        for (const char* nazwa : {"Dukat", "Talar", "Grosz", "Szeląg"})
            dodajObiekt(QStringLiteral("MON"), {{1, QString::fromUtf8(nazwa)}});
        dodajObiekt(QStringLiteral("KS"), {{1, QStringLiteral("Lalka")}});
        pokaz(QStringLiteral("MON"));
    }
    void TearDown() override {
        // The window goes first, as it holds a plain pointer to the editor, which must not outlive
        // its target. The base is torn down last.
        okno.reset();
        edytor.reset();
        OknoListy::TearDown();
    }
    // The editor as the user leaves it: saving the entry, or closing it unsaved.
    void edytorZapisze() {
        // The cast relies on this answer being registered under the editor's own class name. The
        // entry is marked as changed before it is saved, as if the user had edited it.
        dialogi->Dodaj(QStringLiteral("TFormDMonety"), [](QDialog& d) {
            auto& e = static_cast<TFormDMonety&>(d);
            e.UstawZmiany(true);
            e.ZapiszDane();
            return int(QDialog::Accepted);
        });
    }
    void edytorPorzuci() {
        dialogi->Dodaj(QStringLiteral("TFormDMonety"),
                       [](QDialog&) { return int(QDialog::Rejected); });
    }
    void odpowiedz(bool tak) {
        // The answer is given by clicking the dialog's real button, and the result is whatever the
        // dialog set in response, so its own wiring is tested too.
        dialogi->Dodaj(QStringLiteral("TFormPytanie"), [tak](QDialog& d) {
            Kliknij(d, tak ? QStringLiteral("ButtonTak") : QStringLiteral("ButtonNie"));
            return d.result();
        });
    }
    // The question of the shared yes/no dialog, answered No.
    void zapamietajPytanie(QString& tekst) {
        // The answer keeps a reference to the caller's string, which must therefore live until the
        // question has been shown.
        dialogi->Dodaj(QStringLiteral("TFormPytanie"), [&tekst](QDialog& d) {
            tekst = Kontrolka<QLabel>(d, QStringLiteral("LabelTekstPytania"))->text();
            Kliknij(d, QStringLiteral("ButtonNie"));
            return d.result();
        });
    }
    // The item reached through the captions of a menu and its submenus; nullptr when none.
    static QAction* pozycja(QMenu* menu, const QStringList& sciezka) {
        QAction* znaleziona = nullptr;
        // Goes down one level per caption: for {"Dodaj", "KS"} it finds "Dodaj", takes its submenu
        // and looks for "KS" there. If a caption occurs twice in one menu, the last item wins.
        for (const QString& podpis : sciezka) {
            znaleziona = nullptr;
            // An item without a submenu leaves the menu null. A further caption is then looked for
            // in an empty list, and the search ends with nullptr.
            for (QAction* a : menu ? menu->actions() : QList<QAction*>())
                if (a->text() == podpis)
                    znaleziona = a;
            if (!znaleziona)
                return nullptr;
            menu = znaleziona->menu();
        }
        return znaleziona;
    }
    // Opens the menu as the user does (its submenus are made on opening) and closes it again.
    static void otworz(QMenu* menu) {
        // popup returns at once, whereas exec would hold the test until someone chose an item.
        menu->popup(QPoint(0, 0));
        menu->close();
    }
    QStringList nazwyWidoczne() const {
        // The argument true limits both the count and the index to the entries shown, so the list
        // follows the rows; value 1 is the name.
        QStringList n;
        for (int i = 0; i < gBaza->Obiekty->Liczba(true); ++i)
            n << gBaza->Obiekty->Obiekt(i, true)->WartoscSurowa(1);
        return n;
    }

    // Owned here; the window holds only a plain pointer to it.
    std::unique_ptr<TFormDMonety> edytor;
    KWModulItem* monety = nullptr;
    KWModulItem* ksiazki = nullptr;
};

TEST_F(Polecenia, AddCancelledGivesTheNumberBackAndASavedOneKeepsIt) {
    const int liczba = gBaza->Obiekty->Liczba(false);
    edytorPorzuci();
    okno->SpeedButtonDodajClick();
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), liczba);
    // The abandoned entry had taken 100006. The counter returns to 100005, and the saved entry
    // below gets 100006 again, leaving no gap.
    EXPECT_EQ(gBaza->Obiekty->OstatniNumer, 100005);
    // An entry made and withdrawn leaves the catalogue unmodified, so a cancelled add does not
    // count as a change to save.
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());

    edytorZapisze();
    okno->SpeedButtonDodajClick();
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), liczba + 1);
    const TObiektPX* nowy = gBaza->Obiekty->ZnajdzObiekt(100006);
    ASSERT_NE(nowy, nullptr);
    EXPECT_EQ(nowy->KOD, QStringLiteral("MON"));
    // The number is kept twice, as the entry's ID and as text in value 2, and the two must agree.
    EXPECT_EQ(nowy->WartoscSurowa(2), QStringLiteral("100006"));
    EXPECT_EQ(nowy->WartoscSurowa(10), QStringLiteral("15-03-2024"));
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    EXPECT_EQ(okno->NumerWybranegoWiersza(), 100006);
    // The asterisk at the end of the title marks unsaved changes.
    EXPECT_TRUE(okno->windowTitle().endsWith(u'*'));
}

TEST_F(Polecenia, ACancelledAddLeavesTheEditorWithoutTheDeletedEntry) {
    edytorPorzuci();
    okno->SpeedButtonDodajClick();
    // The cancelled entry has been deleted, so a pointer left in the editor would lead to freed
    // memory.
    EXPECT_EQ(edytor->EdytowanyWpis, nullptr);
}

// When every number was handed out, adding and copying say so and make nothing; the numbers
// stay as they were.
TEST_F(Polecenia, AddAndCopyRefuseWhenTheNumbersRanOut) {
    // Puts the counter at its upper limit, so that there is no next number to hand out.
    gBaza->Obiekty->OstatniNumer = TObiektyPX::NajwiekszyNumer;
    okno->SpeedButtonDodajClick();
    zaznacz({0});
    // Copying asks its question before it needs a number, so it has to be answered Yes to get as
    // far as the refusal. Adding asks nothing.
    odpowiedz(true);
    okno->Wstawjakonowy1Click();
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 5);
    EXPECT_EQ(gBaza->Obiekty->OstatniNumer, TObiektyPX::NajwiekszyNumer);
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
    ASSERT_EQ(interakcja->komunikaty.size(), 2);
    for (const QString& k : interakcja->komunikaty)
        EXPECT_TRUE(k.startsWith(QStringLiteral("Nie można nadać numeru nowemu obiektowi")))
            << k.toStdString();
    // The question about the copy is the only dialog: the editor was opened by neither command.
    EXPECT_EQ(dialogi->pokazane, QStringList{"TFormPytanie"});
}

TEST_F(Polecenia, AddWhileAllIsShownOffersTheTypes) {
    pokaz(QStringLiteral("ALL"));
    // With all types shown the command cannot tell which type the new entry should have, so it
    // offers a menu and does not open the editor.
    okno->SpeedButtonDodajClick();
    QStringList pozycje;
    for (QAction* a : okno->PopupMenuTypyObiektow->actions())
        pozycje << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(pozycje, (QStringList{"MON", "KS", "-", "Edytor zbiorów..."}));
    okno->PopupMenuTypyObiektow->close();

    okno->PokazMenuZbiorow(false); // switch mode: every type, with its count
    pozycje.clear();
    for (QAction* a : okno->PopupMenuTypyObiektow->actions())
        pozycje << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(pozycje.first(), QStringLiteral("Wszystkie [5]"));
    EXPECT_EQ(pozycje.at(1), QStringLiteral("-"));
    okno->PopupMenuTypyObiektow->close();
}

TEST_F(Polecenia, EditSavesAndRefreshes) {
    zaznacz({1});
    edytorZapisze();
    okno->BitBtnEdytujDaneOsobyClick();
    EXPECT_EQ(dialogi->pokazane, QStringList{"TFormDMonety"});
    EXPECT_EQ(okno->NumerWybranego, gBaza->Obiekty->Obiekt(1, true)->ID);
    // Value 11 holds the day of the last change, which saving filled in.
    EXPECT_FALSE(gBaza->Obiekty->Obiekt(1, true)->WartoscSurowa(11).isEmpty()); // modified today

    zaznacz({});
    okno->BitBtnEdytujDaneOsobyClick(); // nothing selected: nothing opens
    // The count is still 1, from the edit above.
    EXPECT_EQ(dialogi->pokazane.size(), 1);
}

TEST_F(Polecenia, DeleteAsksWithTheCountAndSelectsTheEntryBefore) {
    zaznacz({1, 2, 3});
    odpowiedz(false);
    okno->BitBtnUsunOsobeClick();
    // Answering No leaves all five entries, the book included.
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 5);
    ASSERT_EQ(dialogi->pokazane, QStringList{"TFormPytanie"});

    zaznacz({1, 2});
    odpowiedz(true);
    okno->BitBtnUsunOsobeClick();
    // Rows 1 and 2 were Talar and Grosz. The selection goes to row 0, the one before the first
    // deleted row, and the label counts only MON, so the book is left out of "2 z 2".
    EXPECT_EQ(nazwyWidoczne(), (QStringList{"Dukat", "Szeląg"}));
    EXPECT_EQ(okno->NumerWybranegoWiersza(), gBaza->Obiekty->Obiekt(0, true)->ID);
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    EXPECT_EQ(okno->LabelLiczba->text(), QStringLiteral("Liczba wpisów: 2 z 2"));
}

TEST_F(Polecenia, TheDeleteQuestionText) {
    zaznacz({0, 1, 2});
    QString pytanie;
    // This test needs the text alone, so the answer closes the dialog as rejected without clicking
    // a button.
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [&](QDialog& d) {
        pytanie = Kontrolka<QLabel>(d, QStringLiteral("LabelTekstPytania"))->text();
        return int(QDialog::Rejected);
    });
    okno->BitBtnUsunOsobeClick();
    EXPECT_EQ(pytanie, QStringLiteral("Czy chcesz usunąć wszystkie zaznaczone pozycje?  (3)"));
}

TEST_F(Polecenia, DeleteTakesEveryEntryOfASharedNumberOnce) {
    // Two rows whose entries share a number: each selected row takes one entry.
    TObiektPX* talar = gBaza->Obiekty->Obiekt(1, true);
    // Szeląg now bears Talar's number. A deletion that looked entries up by number alone could
    // find the same one for both rows.
    gBaza->Obiekty->Obiekt(3, true)->UstawNumer(talar->ID, false);
    // Remembered before the deletion, because afterwards row positions no longer point to the same
    // entries.
    const int dukat = gBaza->Obiekty->Obiekt(0, true)->ID;
    zaznacz({1, 3});
    odpowiedz(true);
    okno->BitBtnUsunOsobeClick();
    // Both entries with the shared number are gone, while Grosz, which lay between them, stays;
    // five entries become three.
    EXPECT_EQ(nazwyWidoczne(), (QStringList{"Dukat", "Grosz"}));
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 3);
    EXPECT_EQ(okno->NumerWybranegoWiersza(), dukat);
}

TEST_F(Polecenia, ACopyGetsTodaysDatesAndOpensInTheEditor) {
    zaznacz({0});
    odpowiedz(true);
    // Giving up the editor does not undo the copy, unlike a cancelled add: the copy is complete
    // before the editor opens, so six entries remain.
    edytorPorzuci();
    okno->Wstawjakonowy1Click();
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), 6);
    const TObiektPX* kopia = gBaza->Obiekty->ZnajdzObiekt(100006);
    ASSERT_NE(kopia, nullptr);
    EXPECT_EQ(kopia->WartoscSurowa(1), QStringLiteral("Dukat"));
    // The name is copied, but the number and both dates are set anew; an old number in value 2
    // would contradict the copy's ID.
    EXPECT_EQ(kopia->WartoscSurowa(2), QStringLiteral("100006"));
    EXPECT_EQ(kopia->WartoscSurowa(10), QStringLiteral("15-03-2024"));
    EXPECT_EQ(kopia->WartoscSurowa(11), QStringLiteral("15-03-2024"));
    EXPECT_EQ(dialogi->pokazane, (QStringList{"TFormPytanie", "TFormDMonety"}));
}

TEST_F(Polecenia, MoveTakesEveryTypeToTheTarget) {
    pokaz(QStringLiteral("ALL"));
    // With all types shown the rows run through the whole catalogue, so row 4 is the book, which
    // already belongs to the target type.
    zaznacz({0, 4}); // a coin and the book
    QString pytanie;
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [&](QDialog& d) {
        pytanie = Kontrolka<QLabel>(d, QStringLiteral("LabelTekstPytania"))->text();
        Kliknij(d, QStringLiteral("ButtonTak"));
        return d.result();
    });
    okno->PrzeniescDoZbioru(gBaza->IndeksModulu(QStringLiteral("KS")));
    EXPECT_EQ(pytanie, QStringLiteral("Czy chcesz przeniesć wszystkie zaznaczone pozycje do "
                                      "wybranego zbioru?  (KS (zbiór))"));
    EXPECT_EQ(gBaza->Obiekty->ZnajdzObiekt(100001)->KOD, QStringLiteral("KS"));
    EXPECT_EQ(gBaza->Obiekty->ZnajdzObiekt(100005)->KOD, QStringLiteral("KS"));
    // KS had one entry and gains Dukat, which makes 2; MON falls from 4 to 3. The book was in KS
    // already and must not be counted again.
    EXPECT_EQ(ksiazki->LiczbaObiektow, 2);
    EXPECT_EQ(monety->LiczbaObiektow, 3);
    okno->PrzeniescDoZbioru(99); // no such type: nothing, not even a question
}

TEST_F(Polecenia, HighlightsOnlyTheFirstAndClearingSparesHiddenEntries) {
    zaznacz({1, 2});
    okno->Wybrany1Click();
    // Rows 1 and 2 were both selected, yet value 12, the highlight mark, is set on row 1 alone.
    EXPECT_EQ(gBaza->Obiekty->Obiekt(1, true)->WartoscSurowa(12), QStringLiteral("Y"));
    EXPECT_EQ(gBaza->Obiekty->Obiekt(2, true)->WartoscSurowa(12), QString());
    gBaza->Obiekty->Obiekt(3, true)->UstawWartosc(12, QStringLiteral("Y"), true);
    // Leaves only Szeląg in the list. Talar keeps its highlight but is hidden, which is the case
    // the clearing command has to spare.
    gBaza->Obiekty->Szukaj(1, QStringLiteral("Szeląg"), true, false, 2);
    okno->Usuwyrnieniewszystkich1Click();
    EXPECT_EQ(gBaza->Obiekty->ZnajdzObiekt(100002)->WartoscSurowa(12),
              QStringLiteral("Y")); // hidden
    // Szeląg was visible, so its mark is gone.
    EXPECT_EQ(gBaza->Obiekty->ZnajdzObiekt(100004)->WartoscSurowa(12), QString());
}

TEST_F(Polecenia, RenumberingStartsAgainAndLeavesNoOldNumberSelected) {
    // First round: the answer No must leave the numbers as they are.
    interakcja->odpowiedzi << OdpowiedzTNA::Nie;
    okno->ResetujzawartopolaID1Click();
    EXPECT_EQ(gBaza->Obiekty->Obiekt(0, false)->ID, 100001);
    // Puts one number far out of sequence, so that the second round has something to repair.
    gBaza->Obiekty->Obiekt(0, false)->UstawNumer(500000, true);
    zaznacz({3});
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    okno->ResetujzawartopolaID1Click();
    // The last question is read because the refused first round has already left one in the
    // record.
    EXPECT_EQ(interakcja->pytania.last().tytul, QStringLiteral("Uwaga"));
    EXPECT_EQ(interakcja->pytania.last().tekst,
              QStringLiteral("Czy chcesz wygenerować nowe wartości dla pola ID?"));
    for (int i = 0; i < 5; ++i) {
        // Numbers follow the order of the whole catalogue, hidden types included: index 0 gets
        // 100001 and index 4 gets 100005. The text in value 2 changes with them.
        EXPECT_EQ(gBaza->Obiekty->Obiekt(i, false)->ID, 100001 + i);
        EXPECT_EQ(gBaza->Obiekty->Obiekt(i, false)->WartoscSurowa(2), QString::number(100001 + i));
    }
    EXPECT_EQ(gBaza->Obiekty->OstatniNumer, 100005);
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    // Row 3 was selected before. Since its old number may now belong to nobody or to another
    // entry, the selection starts again at the first row.
    EXPECT_EQ(okno->NumerWybranego, gBaza->Obiekty->Obiekt(0, true)->ID);
    EXPECT_EQ(okno->NumerWybranegoWiersza(), okno->NumerWybranego);
}

TEST_F(Polecenia, RenumberingAnEmptyListMarksNothing) {
    gBaza->Wyczysc();
    pokaz(QStringLiteral("MON"));
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    okno->ResetujzawartopolaID1Click();
    // The user agreed, but no entry was there to receive a number, so nothing counts as modified.
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
}

TEST_F(Polecenia, SelectAllComputesTheSumsOnce) {
    okno->Zaznaczwszystkiepozycjenalicie1Click();
    // Four rows, not five: the list shows MON, so the book is not selected.
    EXPECT_EQ(zaznaczoneWiersze(), (QList<int>{0, 1, 2, 3}));
    EXPECT_TRUE(okno->LabelSumator->text().startsWith(QStringLiteral(" Zaznaczonych: 4")));
}

TEST_F(Polecenia, CommandsWaitWhileAnotherWindowIsActive) {
    QWidget inne;
    inne.show();
    QApplication::setActiveWindow(&inne);
    // Some platforms do not support window activation; the condition under test cannot arise
    // there, so the test is skipped and does not fail.
    if (QApplication::activeWindow() != &inne)
        GTEST_SKIP() << "the platform has no active windows";
    okno->SpeedButtonDodajClick();
    zaznacz({0});
    okno->BitBtnUsunOsobeClick();
    // Neither command got as far as a dialog, and the selected entry is still there.
    EXPECT_TRUE(dialogi->pokazane.isEmpty());
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 5);
}

// Every entry command is reached from the list's pop-up, with the item of its caption.
TEST_F(Polecenia, TheListsPopUpStartsEachCommand) {
    const QString ks = QStringLiteral("KS (zbiór)");
    // Each row gives the captions to follow, the dialog expected first, and the text that proves
    // the right command was started for the right type.
    const struct {
        QStringList sciezka;
        const char* okno;  // the dialog the command shows first
        const char* tekst; // its caption, or the text of the question
    } przypadki[] = {
        {{"Edytuj ..."}, "TFormDMonety", "MON - edycja wpisu"},
        {{"Dodaj", "KS"}, "TFormDMonety", "KS - nowy wpis"},
        {{"Wstaw jako nowy ..."}, "TFormPytanie", "Czy chcesz wstawić kopię wybranego obiektu?"},
        {{"Usuń"}, "TFormPytanie", "Czy chcesz usunąć wszystkie zaznaczone pozycje?  (1)"},
        {{"Przenieś do zbioru", ks},
         "TFormPytanie",
         "Czy chcesz przeniesć wszystkie zaznaczone pozycje do wybranego zbioru?  (KS (zbiór))"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sciezka.join(QStringLiteral(" > ")).toStdString());
        // The records are emptied for each row, so that the checks below see this command's
        // dialogs alone.
        dialogi->pokazane.clear();
        dialogi->tytuly.clear();
        zaznacz({1});
        QString pytanie;
        // Questions are answered No and the editor is abandoned, so no row changes the catalogue
        // for the next one, and row 1 remains the same coin throughout.
        if (QLatin1String(p.okno) == u"TFormPytanie")
            zapamietajPytanie(pytanie);
        else
            edytorPorzuci();
        // The menu has to be opened before it is searched, because its submenus are filled on
        // opening.
        otworz(okno->PopupMenuListy);
        QAction* a = pozycja(okno->PopupMenuListy, p.sciezka);
        ASSERT_NE(a, nullptr);
        a->trigger();
        ASSERT_EQ(dialogi->pokazane, QStringList{QLatin1String(p.okno)});
        // The question's text stays empty when the editor was shown; in that case the recorded
        // window title is compared instead.
        EXPECT_EQ(pytanie.isEmpty() ? dialogi->tytuly.first() : pytanie,
                  QString::fromUtf8(p.tekst));
    }

    zaznacz({1, 2});
    pozycja(okno->PopupMenuListy, {QStringLiteral("Wyróżnij"), QStringLiteral("Wybrany")})
        ->trigger();
    EXPECT_EQ(gBaza->Obiekty->Obiekt(1, true)->WartoscSurowa(12), QStringLiteral("Y"));
    pozycja(okno->PopupMenuListy, {QStringLiteral("Wyróżnij"), QStringLiteral("Usuń wyróżnienia")})
        ->trigger();
    EXPECT_EQ(gBaza->Obiekty->Obiekt(1, true)->WartoscSurowa(12), QString());

    QAction* wszystkie =
        pozycja(okno->PopupMenuListy, {QStringLiteral("Zaznacz wszystkie pozycje na liście")});
    ASSERT_NE(wszystkie, nullptr);
    EXPECT_EQ(wszystkie->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    wszystkie->trigger();
    EXPECT_EQ(zaznaczoneWiersze(), (QList<int>{0, 1, 2, 3}));

    // The pop-up opens over the list where the user asks for it.
    emit okno->ListViewOsoby->customContextMenuRequested(QPoint(5, 5));
    // The request returns while the menu is still open, so its visibility can be checked here.
    EXPECT_TRUE(okno->PopupMenuListy->isVisible());
    okno->PopupMenuListy->close();
}

// The collection types are offered anew each time: one item per type (the built-in "ALL" is no
// type to add to or move to), the type of the selected entry disabled as a target.
TEST_F(Polecenia, TheTypeSubmenusFollowTheCatalogueAndTheSelection) {
    // Marks disabled items in the text itself, so one comparison covers both captions and state. A
    // separator has no text and appears as an empty string.
    const auto podpisy = [](QMenu* menu) {
        QStringList p;
        for (QAction* a : menu->actions())
            p << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (wył.)"));
        return p;
    };
    pokaz(QStringLiteral("ALL"));
    zaznacz({4}); // the book
    otworz(okno->PopupMenuListy);
    // The type editor closes each "Dodaj" submenu, after a separator (disabled: no editor here).
    EXPECT_EQ(podpisy(okno->DodajP), (QStringList{"MON", "KS", "", "Edytor zbiorów... (wył.)"}));
    EXPECT_EQ(podpisy(okno->PrzeniesDoZbioruP), (QStringList{"MON (zbiór)", "KS (zbiór) (wył.)"}));
    // The item carries the type's index in the catalogue, the same kind of value that
    // PrzeniescDoZbioru takes, and not its place in the submenu.
    EXPECT_EQ(okno->PrzeniesDoZbioruP->actions().at(1)->data().toInt(),
              gBaza->IndeksModulu(QStringLiteral("KS")));

    // Nothing selected: the type shown counts.
    dodajZbior(QStringLiteral("Listy & karty"));
    pokaz(QStringLiteral("MON"));
    zaznacz({});
    // The main menu has an add submenu of its own, DodajM, apart from DodajP in the pop-up, and it
    // is filled when the Edit menu opens.
    otworz(okno->findChild<QMenu*>(QStringLiteral("Edycja1")));
    EXPECT_EQ(podpisy(okno->DodajM),
              (QStringList{"MON", "KS", "Listy && karty", "", "Edytor zbiorów... (wył.)"}));
    otworz(okno->PopupMenuListy);
    // The first item is MON, the type on display: moving its entries there would change nothing,
    // so it is disabled even without a selection.
    EXPECT_EQ(okno->PrzeniesDoZbioruP->actions().first()->isEnabled(), false);
}

TEST_F(Polecenia, TheMainMenuReachesAddCopyAndRenumber) {
    QMenu* edycja = okno->findChild<QMenu*>(QStringLiteral("Edycja1"));
    ASSERT_NE(edycja, nullptr);
    otworz(edycja);
    const struct {
        const char* podpis;
        QKeySequence klawisz;
    } skroty[] = {
        {"Wstaw jako nowy ...", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D)},
        {"Edytuj ...", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"Usuń", QKeySequence(Qt::CTRL | Qt::Key_U)},
    };
    for (const auto& s : skroty) {
        // Looks each item up by its caption, so a changed caption fails at the assertion below
        // before the shortcut is compared.
        QAction* a = pozycja(edycja, {QString::fromUtf8(s.podpis)});
        ASSERT_NE(a, nullptr) << s.podpis;
        EXPECT_EQ(a->shortcut(), s.klawisz) << s.podpis;
    }

    edytorPorzuci();
    pozycja(edycja, {QStringLiteral("Dodaj"), QStringLiteral("KS")})->trigger();
    // The title names KS although the list shows MON: the type comes from the chosen item.
    EXPECT_EQ(dialogi->tytuly, QStringList{QStringLiteral("KS - nowy wpis")});

    // The answer No keeps the numbers; the test only needs to see that the menu item leads to the
    // question.
    interakcja->odpowiedzi << OdpowiedzTNA::Nie;
    QMenu* plik = okno->menuBar()->actions().first()->menu();
    QAction* numery = pozycja(
        plik, {QStringLiteral("Adminstracja"),
               QStringLiteral("Ustaw nową wartość w polu ID dla wszystkich obiektów "
                              "(kolejna liczba porządkowa, zaczynając od wartości 100 001)")});
    ASSERT_NE(numery, nullptr);
    numery->trigger();
    ASSERT_EQ(interakcja->pytania.size(), 1);
    EXPECT_EQ(interakcja->pytania.first().tekst,
              QStringLiteral("Czy chcesz wygenerować nowe wartości dla pola ID?"));
}

// Enter and a double click on a row edit the entry, in the table and on the tiles; Ctrl+A in the
// list is the pop-up's select all, which leaves the details on the entry they show.
TEST_F(Polecenia, EnterDoubleClickAndCtrlAInTheList) {
    // The window is really shown, because the clicks below need rows with a place on the screen.
    pokazOkno({1100, 700});
    for (int tryb : {0, 1}) {
        SCOPED_TRACE(tryb);
        // The switch is a global that UstawWidokListy reads, so it is set before the call: 0 gives
        // the table, 1 the tiles.
        gListViewAsKafelki = tryb;
        okno->UstawWidokListy();
        auto* widok = qobject_cast<QAbstractItemView*>(okno->StosListy->currentWidget());
        ASSERT_NE(widok, nullptr);
        dialogi->pokazane.clear();
        zaznacz({2});
        // An answer is registered before each opening: one for Return, one for the Enter key of
        // the keypad and one for the double click.
        edytorPorzuci();
        QTest::keyClick(widok, Qt::Key_Return);
        edytorPorzuci();
        QTest::keyClick(widok, Qt::Key_Enter);
        EXPECT_EQ(dialogi->pokazane.size(), 2);
        // The abandoned edit leaves the editor on its entry, which still exists; a cancelled add
        // clears this pointer instead.
        EXPECT_EQ(edytor->EdytowanyWpis, gBaza->Obiekty->Obiekt(2, true));

        edytorPorzuci();
        // The table's first column on the screen, whichever of the model's it is.
        const int kolumna =
            tryb == 0 ? okno->ListViewOsoby->horizontalHeader()->logicalIndexAt(5) : 0;
        const QRect wiersz = widok->visualRect(okno->ModelListy->index(1, kolumna));
        // An empty rectangle would send the clicks outside the row, and the checks below would
        // then prove nothing.
        ASSERT_FALSE(wiersz.isEmpty());
        QTest::mouseClick(widok->viewport(), Qt::LeftButton, {}, wiersz.center());
        QTest::mouseDClick(widok->viewport(), Qt::LeftButton, {}, wiersz.center());
        // Two openings came from the keys and one from the double click, so the single click
        // before it opened nothing.
        ASSERT_EQ(dialogi->pokazane.size(), 3);
        EXPECT_EQ(edytor->EdytowanyWpis, gBaza->Obiekty->Obiekt(1, true));
    }

    // Returns to the table for the Ctrl+A part, since the loop ended on the tiles.
    gListViewAsKafelki = 0;
    okno->UstawWidokListy();
    QTableView* lista = okno->ListViewOsoby;
    zaznacz({2});
    const int szczegoly = okno->NumerWybranego;
    QApplication::setActiveWindow(okno.get());
    lista->setFocus();
    // Ctrl+A is meant for the list that has the focus; where the platform grants none, the rest is
    // skipped.
    if (QApplication::focusWidget() != lista)
        GTEST_SKIP() << "the platform gives no window the focus";
    QTest::keyClick(lista, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(zaznaczoneWiersze(), (QList<int>{0, 1, 2, 3}));
    // All four rows are selected, but the details stay with the entry of row 2, whose number was
    // noted before the key press.
    EXPECT_EQ(okno->NumerWybranego, szczegoly);
}
