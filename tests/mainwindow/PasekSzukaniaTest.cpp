/*
 * Drives the quick-search bar of the window through its fields, its mode box, its buttons and the
 * menu of saved filters, and judges each search by the names left visible in the list. Typing arms
 * a delayed run on TimerStartFiltr, while Enter, a change of mode or a direct call of
 * WyszukajOsoby searches at once and drops the pending run. The tests therefore either call the
 * fixture's wyszukaj, which searches directly, or press keys and wait with odczekaj. The look of
 * the clear button serves as the sign that a search or filter is in force. Catalogue and filters
 * are shared globals, so the order of steps inside a test matters.
 */
#include "OknoSzukania.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

namespace {

// This check and the next are not opposites: a button that is bold but still black fails both, so
// a half-made change of look cannot pass for either state.
bool czerwonyPogrubiony(const QPushButton* b) {
    return b->font().bold() && b->palette().color(QPalette::ButtonText) == QColor(Qt::red);
}
bool czarnyZwykly(const QPushButton* b) {
    return !b->font().bold() && b->palette().color(QPalette::ButtonText) == QColor(Qt::black);
}

// Separators become "-", so that one list comparison covers captions, order and grouping. The
// texts are taken raw, mnemonic marks included, which is why a filter named "A&B" is expected as
// "A&&B".
QStringList podpisy(const QMenu* menu) {
    QStringList wynik;
    for (const QAction* a : menu->actions())
        wynik << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return wynik;
}

// The narrowest a layout may make the widget without cutting it, as Qt's layouts reckon it.
int najmniejszaSzerokosc(const QWidget& w) {
    // A minimum set explicitly takes precedence over the hints; 0 is Qt's value for none set.
    if (w.minimumWidth() > 0)
        return w.minimumWidth();
    // A policy without the shrink flag, such as Fixed or Minimum, treats the size hint as the
    // least usable width; with the flag the layout may go down to the minimum size hint.
    const bool kurczy = w.sizePolicy().horizontalPolicy() & QSizePolicy::ShrinkFlag;
    return kurczy ? w.minimumSizeHint().width() : w.sizeHint().width();
}

} // namespace

// Fixture that starts each test on the type MON, whose four entries are Dukat, Talar, Złotówka and
// Grosz. A test can thus tell "everything shown" from a search result by the count 4 alone.
class PasekSzukania : public OknoSzukania {
protected:
    void SetUp() override {
        // Assigned before the base SetUp runs, so that whatever is built there already finds the
        // delay that odczekaj counts on.
        srodowisko->interwalSzukania = kInterwal;
        OknoSzukania::SetUp();
        okno->PokazModul(QStringLiteral("MON"));
    }
    // Text and mode set as the program would, then one search run.
    QStringList wyszukaj(int tryb, const QString& nazwa, const QString& opis) {
        // Setting the index from code does not emit activated, so a handler of the user's choice
        // stays quiet here; the search comes from the explicit WyszukajOsoby below, after both
        // texts are in place.
        okno->ComboBoxWyszukajSposob->setCurrentIndex(tryb);
        okno->ButtonedEditFiltrNazwa->setText(nazwa);
        okno->ButtonedEditFiltrOpis->setText(opis);
        okno->WyszukajOsoby();
        return widoczneNazwy();
    }
    // Lets the pending delayed search run, if any, then waits as long again: a search that
    // something started meanwhile would have run by then. Waits for the timer rather than for a
    // fixed time, so that a loaded machine does not fail the test.
    void odczekaj() const {
        // What the test checks comes after the wait; the wait only bounds how long it may take.
        static_cast<void>(
            QTest::qWaitFor([this] { return !okno->TimerStartFiltr.isActive(); }, 10000));
        // With an interval of 200 ms this waits 250 ms, so a run armed during the first wait falls
        // due about 50 ms before the end.
        QTest::qWait(kInterwal + 50);
    }
    // Feeds both the window's delay and the wait in odczekaj. If the two were set apart, a search
    // started late could come after the checks and go unnoticed.
    static constexpr int kInterwal = 200;
    QLineEdit* nazwa() const { return okno->ButtonedEditFiltrNazwa; }
};

TEST_F(PasekSzukania, TheBarLiesBetweenTheViewButtonsAndTheClearButton) {
    EXPECT_EQ(nazwa()->placeholderText(), QStringLiteral("w polu Nazwa"));
    EXPECT_EQ(okno->ButtonedEditFiltrOpis->placeholderText(),
              QStringLiteral("we wszystkich polach"));
    // The other tests pass 0, 1 and 2 as modes. Their results show the meaning: 0 matches the
    // beginning, 1 matches anywhere, 2 matches the whole value.
    ASSERT_EQ(okno->ComboBoxWyszukajSposob->count(), 3);
    EXPECT_EQ(okno->ComboBoxWyszukajSposob->currentIndex(), 1);
    EXPECT_EQ(okno->AdvToolButton1->text(), QStringLiteral("&Szybki filtr"));
    EXPECT_EQ(okno->AdvToolButton1->popupMode(), QToolButton::InstantPopup);
    EXPECT_TRUE(okno->ButtonUsunFiltr->isEnabled());
    const auto x = [this](QWidget* w) {
        return w->geometry().x();
    };
    // Qt carries out layouts lazily, so the bar is given a size and its layout is forced; without
    // this the positions compared below might be stale or not yet set.
    okno->PasekNarzedzi->resize(900, 33);
    okno->PasekNarzedzi->layout()->activate();
    // Each comparison links two neighbours, so together the five fix the whole order from left to
    // right.
    EXPECT_LT(x(okno->SBLVKafelki2), x(okno->ComboBoxWyszukajSposob));
    EXPECT_LT(x(okno->ComboBoxWyszukajSposob), x(nazwa()));
    EXPECT_LT(x(nazwa()), x(okno->ButtonedEditFiltrOpis));
    EXPECT_LT(x(okno->ButtonedEditFiltrOpis), x(okno->AdvToolButton1));
    EXPECT_LT(x(okno->AdvToolButton1), x(okno->ButtonUsunFiltr));
}

TEST_F(PasekSzukania, EachModeOnTheNameInAnyLetterCase) {
    // The rows come in contrasting pairs: "ta" begins Talar, but "a" begins no name, although mode
    // 1 finds it in three. Likewise "duk" is not enough in mode 2, which needs all of "dukat".
    // Upper case "ZŁ" also covers letters outside ASCII.
    const struct {
        int tryb;
        const char* tekst;
        QStringList nazwy;
    } przypadki[] = {
        {0, "ta", {"Talar"}},  {0, "ZŁ", {"Złotówka"}},
        {0, "a", {}},          {1, "A", {"Dukat", "Talar", "Złotówka"}},
        {1, "osz", {"Grosz"}}, {2, "dukat", {"Dukat"}},
        {2, "duk", {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(wyszukaj(p.tryb, QString::fromUtf8(p.tekst), QString()), p.nazwy)
            << p.tryb << " " << p.tekst;
    // The last row of the table searched in mode 2, and the global default holds that mode
    // afterwards. A new last row in another mode affects this expectation.
    EXPECT_EQ(gDomyslnyTypWyszukiwania, 2);
}

TEST_F(PasekSzukania, EachModeOnAllValuesAndWordsAreAnded) {
    // Blanks separate words unless they stand in quotes, and each word must be found in some value
    // of the entry, not necessarily the same one. So "oto duk" finds Dukat through two values,
    // while the quoted form looks for the blank as well and finds nothing.
    const struct {
        int tryb;
        const char* tekst;
        QStringList nazwy;
    } przypadki[] = {
        {1, "srebro", {"Talar", "Złotówka"}},
        {1, "SREBRO 1923", {"Złotówka"}},  // two words, two different values
        {1, "oto duk", {"Dukat"}},         // "złoto" and the name
        {1, "\"oto duk\"", {}},            // one word: no value holds it
        {1, "\"ały me\"", {"Grosz"}},      // a quoted word with a blank inside
        {0, "sre", {"Talar", "Złotówka"}}, // a value beginning with it
        {0, "ebro", {}},
        {2, "srebro", {"Talar", "Złotówka"}}, // a whole value
        {2, "biały", {}},
        {2, "\"BIAŁY METAL\"", {"Grosz"}},
    };
    // The name field stays empty in each row, so the results come from the second field alone. The
    // name counts among the values it searches, as "duk" shows.
    for (const auto& p : przypadki)
        EXPECT_EQ(wyszukaj(p.tryb, QString(), QString::fromUtf8(p.tekst)), p.nazwy)
            << p.tryb << " " << p.tekst;
    // Name and words together: all must match.
    EXPECT_EQ(wyszukaj(1, QStringLiteral("a"), QStringLiteral("1600")),
              QStringList({"Dukat", "Talar"}));
}

TEST_F(PasekSzukania, BothFieldsEmptyShowEveryEntryAndTheButtonFollows) {
    EXPECT_TRUE(czarnyZwykly(okno->ButtonUsunFiltr));
    // The result is ignored; this search is here to turn the button red, so that the next one has
    // something to reset.
    wyszukaj(1, QStringLiteral("ta"), QString());
    EXPECT_TRUE(czerwonyPogrubiony(okno->ButtonUsunFiltr));
    // An empty search is no filter at all: it gives back all four entries instead of matching
    // nothing.
    EXPECT_EQ(wyszukaj(1, QString(), QString()).size(), 4);
    EXPECT_TRUE(czarnyZwykly(okno->ButtonUsunFiltr));
}

TEST_F(PasekSzukania, TypingSearchesOnceAfterTheLastKey) {
    // One model reset stands for one refill of the list. The spy is made after SetUp, so the
    // resets from showing MON are not counted.
    QSignalSpy odswiezenia(okno->ModelListy, &QAbstractItemModel::modelReset);
    QTest::keyClicks(nazwa(), QStringLiteral("tal"));
    EXPECT_TRUE(okno->TimerStartFiltr.isActive());
    // Three keys were pressed, yet the list was not refilled and still shows four names: the keys
    // armed the timer and none searched by itself.
    EXPECT_EQ(odswiezenia.count(), 0);
    EXPECT_EQ(widoczneNazwy().size(), 4);
    odczekaj();
    EXPECT_FALSE(okno->TimerStartFiltr.isActive());
    // One reset for three keys proves that later keys postponed the pending run instead of adding
    // runs of their own.
    EXPECT_EQ(odswiezenia.count(), 1);
    EXPECT_EQ(widoczneNazwy(), QStringList({"Talar"}));
    // Deleting the text by hand shows everything again, also after the delay.
    QTest::keyClick(nazwa(), Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A has selected the whole text, so this one key empties the field in a single change.
    // Nothing is searched until the delay has passed, hence the second wait.
    QTest::keyClick(nazwa(), Qt::Key_Backspace);
    odczekaj();
    EXPECT_EQ(widoczneNazwy().size(), 4);
}

TEST_F(PasekSzukania, EnterModeChangeAndADirectRunSearchAtOnceAndDropThePendingRun) {
    QSignalSpy odswiezenia(okno->ModelListy, &QAbstractItemModel::modelReset);
    QTest::keyClicks(nazwa(), QStringLiteral("ta"));
    // Enter is pressed while the run armed by typing is still pending. The checks follow without a
    // wait, so the search has to be done within the key press.
    QTest::keyClick(nazwa(), Qt::Key_Return);
    EXPECT_FALSE(okno->TimerStartFiltr.isActive());
    EXPECT_EQ(widoczneNazwy(), QStringList({"Talar"}));
    // Counts the search made by Enter; a second reset would mean that the pending run had been
    // carried out too.
    EXPECT_EQ(odswiezenia.count(), 1);

    // Mode 1 with "ta": the pending run dropped, the new mode applied at once.
    QTest::keyClick(nazwa(), Qt::Key_Backspace);
    EXPECT_TRUE(okno->TimerStartFiltr.isActive());
    // The Backspace left "t" in the field. Mode 1 would find it in Złotówka as well, so Talar
    // alone in the list shows that the new mode was used.
    okno->ComboBoxWyszukajSposob->setCurrentIndex(0);
    // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the test
    // emits it itself, once the box already stands on the new mode.
    emit okno->ComboBoxWyszukajSposob->activated(0);
    EXPECT_FALSE(okno->TimerStartFiltr.isActive());
    EXPECT_EQ(widoczneNazwy(), QStringList({"Talar"})); // "t*"

    // The name field still holds "t" in mode 0, which lets only Talar through, while 1923 belongs
    // to Złotówka. No entry meets both conditions, so the empty list below is the right result.
    QTest::keyClicks(okno->ButtonedEditFiltrOpis, QStringLiteral("1923"));
    EXPECT_TRUE(okno->TimerStartFiltr.isActive());
    okno->WyszukajOsoby(); // F2
    EXPECT_FALSE(okno->TimerStartFiltr.isActive());
    EXPECT_TRUE(widoczneNazwy().isEmpty());
    // Taken after the direct search, so the comparison does not depend on how many resets came
    // before. A dropped run that still fired during the wait would raise the count.
    const int poWyszukaniu = odswiezenia.count();
    odczekaj();
    EXPECT_EQ(odswiezenia.count(), poWyszukaniu);
}

TEST_F(PasekSzukania, ClearingShowsEverythingAndSelectsTheTypeNodeButKeepsTheFilter) {
    // An active filter is put straight into the catalogue, so that the end of the test can tell
    // emptying the search fields from removing the filter.
    gBaza->Obiekty->Filtr = filtr(QStringLiteral("f"), QStringLiteral("MON"));
    gBaza->Obiekty->Filtr.Aktywny = true;
    QTest::keyClicks(nazwa(), QStringLiteral("ta"));
    QTest::keyClick(nazwa(), Qt::Key_Return);
    // No Enter this time: the text leaves a delayed search waiting, which the clear button has to
    // drop along with the text.
    QTest::keyClicks(okno->ButtonedEditFiltrOpis, QStringLiteral("x")); // pending
    ASSERT_TRUE(czerwonyPogrubiony(okno->ButtonUsunFiltr));
    // With no current item beforehand, the MON node found selected later must have been chosen by
    // the click.
    okno->TreeViewStruktura->setCurrentItem(nullptr);

    QTest::mouseClick(okno->ButtonUsunFiltr, Qt::LeftButton);
    EXPECT_TRUE(nazwa()->text().isEmpty());
    EXPECT_TRUE(okno->ButtonedEditFiltrOpis->text().isEmpty());
    EXPECT_FALSE(okno->TimerStartFiltr.isActive());
    EXPECT_EQ(widoczneNazwy().size(), 4);
    EXPECT_TRUE(czarnyZwykly(okno->ButtonUsunFiltr));
    EXPECT_EQ(okno->TreeViewStruktura->currentItem(), okno->WezelZbioru(QStringLiteral("MON")));
    EXPECT_TRUE(gBaza->Obiekty->Filtr.Aktywny);
    EXPECT_EQ(gBaza->Obiekty->Filtr.Modul, QStringLiteral("MON"));
}

TEST_F(PasekSzukania, ShowingATypeEmptiesTheFieldsWithoutUndoingWhatItShows) {
    // A value node of the tree: the type shown, then its entries narrowed.
    QTest::keyClicks(nazwa(), QStringLiteral("ta"));
    // These three calls play a click on a value node: change the type, narrow its entries to one
    // author, then refresh the selection. The text "ta" still has a search pending when they
    // begin.
    okno->ZmienModul(QStringLiteral("KS"));
    gBaza->Obiekty->PokazWartosc(autor, QStringLiteral("Prus"), true);
    okno->ZaznaczObiekt(-1);
    EXPECT_TRUE(nazwa()->text().isEmpty());
    // Emptying the fields must not arm a search of its own. If it did, the run would lift the
    // narrowing during this wait, and Potop would join the two books.
    odczekaj();
    EXPECT_EQ(widoczneNazwy(), QStringList({"Lalka", "Faraon"}));

    // A saved filter of another type while a field holds text.
    okno->PokazModul(QStringLiteral("MON"));
    // Unlike the pending text above, this one has been searched, so a search in force is what the
    // saved filter must replace.
    QTest::keyClicks(nazwa(), QStringLiteral("d"));
    QTest::keyClick(nazwa(), Qt::Key_Return);
    zapiszFiltry({filtr(QStringLiteral("Sienkiewicz"), QStringLiteral("KS"), autor, 2,
                        QStringLiteral("Sienkiewicz"))});
    okno->WykonajSzybkiFiltr(0);
    EXPECT_EQ(okno->KodZbioru, QStringLiteral("KS"));
    EXPECT_TRUE(nazwa()->text().isEmpty());
    odczekaj();
    // None of the three book names contains "d", so a name search left over from MON would give an
    // empty list here and not Potop.
    EXPECT_EQ(widoczneNazwy(), QStringList({"Potop"}));
}

TEST_F(PasekSzukania, TheFilterMenuListsTheSavedFiltersSortedThenEditing) {
    // With no filters saved the menu offers four ready-made choices; as soon as there are saved
    // ones, these take their place.
    EXPECT_EQ(podpisy(okno->PopupMenuFiltry),
              QStringList({"Zdjęcia - Tak", "Zdjęcia - Nie", "Dokumenty - Tak", "Dokumenty - Nie",
                           "-", "Edytuj filtry..."}));
    // Given out of order on purpose: the menu must sort them by name and double the ampersand,
    // which Qt would otherwise take as a mnemonic mark.
    zapiszFiltry({filtr(QStringLiteral("zeta"), QStringLiteral("MON")),
                  filtr(QStringLiteral("A&B"), QStringLiteral("KS")),
                  filtr(QStringLiteral("beta"), QStringLiteral("ALL"))});
    EXPECT_EQ(podpisy(okno->PopupMenuFiltry),
              QStringList({"A&&B", "beta", "zeta", "-", "Edytuj filtry..."}));
    const QList<QAction*> akcje = okno->PopupMenuFiltry->actions();
    // Each item carries its position in the sorted list, not in the order of saving. The bound 3
    // leaves out the separator and the editing item.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(akcje[i]->data().toInt(), i);
    // "Edytuj filtry..." opens the search dialog, not modal.
    akcje.last()->trigger();
    EXPECT_TRUE(szukaj->isVisible());
    EXPECT_FALSE(szukaj->isModal());
    // This list records the dialogs answered by the fake; the search dialog is opened without
    // blocking and does not appear in it.
    EXPECT_TRUE(dialogi->pokazane.isEmpty());
}

TEST_F(PasekSzukania, AFilterOfAnotherTypeSwitchesToItEvenFromItsOwnMenu) {
    zapiszFiltry(
        {filtr(QStringLiteral("Prus"), QStringLiteral("KS"), autor, 2, QStringLiteral("Prus"))});
    // The click rebuilds the very menu it came from.
    okno->PopupMenuFiltry->actions().first()->trigger();
    EXPECT_EQ(okno->KodZbioru, QStringLiteral("KS"));
    EXPECT_EQ(widoczneNazwy(), QStringList({"Lalka", "Faraon"}));
    EXPECT_TRUE(czerwonyPogrubiony(okno->ButtonUsunFiltr));
    // Objects given to deleteLater disappear only when this event is delivered. Sending it now
    // deletes whatever the click scheduled, before the menu is read again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(podpisy(okno->PopupMenuFiltry), QStringList({"Prus", "-", "Edytuj filtry..."}));
    // A quick search replaces what the filter hid.
    EXPECT_EQ(wyszukaj(1, QStringLiteral("o"), QString()), QStringList({"Faraon", "Potop"}));
}

TEST_F(PasekSzukania, AFilterOfAMissingTypeShowsTheFirstTypeAndNoEntry) {
    zapiszFiltry({filtr(QStringLiteral("stary"), QStringLiteral("XYZ"))});
    okno->WykonajSzybkiFiltr(0);
    EXPECT_EQ(okno->KodZbioru, QStringLiteral("ALL"));
    // When the filter's type is missing from the catalogue, the list stays empty; showing all
    // entries would look as if the filter had matched them.
    EXPECT_TRUE(widoczneNazwy().isEmpty());
    okno->WykonajSzybkiFiltr(5); // no such position: nothing
    EXPECT_EQ(okno->KodZbioru, QStringLiteral("ALL"));
}

TEST_F(PasekSzukania, AFilterOfEveryTypeShowsWszystkieOrStaysInAThemedEdition) {
    zapiszFiltry({filtr(QStringLiteral("srebrne"), QStringLiteral("ALL"), metal, 2,
                        QStringLiteral("srebro"))});
    okno->WykonajSzybkiFiltr(0);
    EXPECT_EQ(okno->KodZbioru, QStringLiteral("ALL"));
    EXPECT_EQ(widoczneNazwy(), QStringList({"Talar", "Złotówka"}));

    // Without the type "Wszystkie" the filter acts on the type shown.
    gBaza->UsunModul(gBaza->IndeksModulu(QStringLiteral("ALL")), false);
    okno->PokazModul(QStringLiteral("MON"));
    okno->WykonajSzybkiFiltr(0);
    EXPECT_EQ(okno->KodZbioru, QStringLiteral("MON"));
    // Both silver coins belong to MON, so the names are the same in both halves of the test; the
    // type code checked above is what tells them apart.
    EXPECT_EQ(widoczneNazwy(), QStringList({"Talar", "Złotówka"}));
}

TEST_F(PasekSzukania, AFailedSaveOfTheFiltersKeepsTheChangeAndSaysSo) {
    // The path leads through folders that the test does not create, so the file cannot be opened
    // for writing.
    gFiltry.Plik = katalog.filePath(QStringLiteral("brak/folderu/all.filters"));
    gFiltry.Dodaj(filtr(QStringLiteral("nowy"), QStringLiteral("MON")));
    okno->ZapiszFiltry();
    // An assertion, because the next line reads the first message and must not run on an empty
    // list.
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty.first().contains(QStringLiteral("all.filters")));
    EXPECT_NE(ZnajdzFiltr(gFiltry, QStringLiteral("nowy")), nullptr);
    // The change stays marked as unsaved, and the new filter remains both in memory and in the
    // menu.
    EXPECT_TRUE(gFiltry.Zmieniony);
    EXPECT_TRUE(podpisy(okno->PopupMenuFiltry).contains(QStringLiteral("nowy")));
}

TEST_F(PasekSzukania, TheEditMenuAndTheListsPopUpOpenBothDialogs) {
    // In this test the local variable hides the fixture's method of the same name.
    auto* wyszukaj = okno->findChild<QAction*>(QStringLiteral("WyszukajM"));
    auto* sortujM = okno->findChild<QAction*>(QStringLiteral("SortujM"));
    ASSERT_NE(wyszukaj, nullptr);
    ASSERT_NE(sortujM, nullptr);
    EXPECT_EQ(wyszukaj->text(), QStringLiteral("Wyszukaj ..."));
    EXPECT_EQ(wyszukaj->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_TRUE(sortujM->shortcut().isEmpty()); // Ctrl+S is "Zapisz"
    QStringList wPopupie;
    for (const QAction* a : okno->PopupMenuListy->actions())
        wPopupie << a->text();
    EXPECT_TRUE(wPopupie.contains(QStringLiteral("Wyszukaj ...")));
    EXPECT_TRUE(wPopupie.contains(QStringLiteral("Sortuj ...")));

    wyszukaj->trigger();
    EXPECT_TRUE(szukaj->isVisible());
    // The sort dialog runs through the fake, so its answer must be registered before the command
    // starts. The search dialog needs none and is checked by its visibility.
    dialogi->Dodaj(QStringLiteral("TFormSortujOsoby"), [](QDialog&) { return QDialog::Rejected; });
    sortujM->trigger();
    EXPECT_EQ(dialogi->pokazane, QStringList({"TFormSortujOsoby"}));
}

// The rows of controls above and below the list, narrowed by the user down to the window's
// minimum: each control keeps its own room and stays inside the window.
TEST_F(PasekSzukania, NoControlOfTheToolbarOrTheButtonRowOverlapsAnotherWhenTheWindowIsNarrow) {
    // A width of 1 is below any usable one, so the window stops at its own minimum; that is the
    // tightest case for both rows.
    for (const int szerokosc : {1, 700, 800, 1024, 1366}) {
        SCOPED_TRACE(szerokosc);
        pokazOkno({szerokosc, 600});
        okno->resize(szerokosc, 600);
        QCoreApplication::processEvents();
        // Forces the pending layout, so that the positions read below belong to the new width.
        okno->centralWidget()->layout()->activate();
        // To look at under xvfb-run: TESSARO_ZRZUTY names a folder.
        if (const QString folder = qEnvironmentVariable("TESSARO_ZRZUTY"); !folder.isEmpty())
            okno->grab().save(folder + QStringLiteral("/pasek-%1.png").arg(szerokosc));
        // Only a screen narrower than the panes' needs may make the window narrower still.
        const int potrzebna = okno->ObszarRoboczy->minimumSizeHint().width();
        if (okno->width() < potrzebna) {
            const QRect obszar = okno->screen()->availableGeometry();
            EXPECT_LT(obszar.width(), potrzebna);
            // Less only the frame's room.
            EXPECT_GE(okno->minimumWidth(), obszar.width() - 40);
            // On such a screen the rows cannot have the room they need, so the overlap checks do
            // not apply to this width.
            continue;
        }
        for (QWidget* rzad : {okno->PasekNarzedzi, okno->PasekPrzyciskow}) {
            SCOPED_TRACE(rzad->objectName().toStdString());
            const QPoint poczatek = rzad->mapTo(okno.get(), QPoint(0, 0));
            EXPECT_LE(poczatek.x() + rzad->width(), okno->width());
            QList<QWidget*> kontrolki;
            // Direct children only: a part nested inside a control lies within its parent and
            // would count as an overlap.
            for (QWidget* w : rzad->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible())
                    kontrolki << w;
            // The children come in the order of the object tree, not of the screen. The comparison
            // with the previous control needs them from left to right.
            std::sort(kontrolki.begin(), kontrolki.end(),
                      [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
            // Without this a row with no visible controls would pass, as the loop would have
            // nothing to check.
            ASSERT_FALSE(kontrolki.isEmpty());
            for (qsizetype i = 0; i < kontrolki.size(); ++i) {
                const QRect r = kontrolki[i]->geometry();
                SCOPED_TRACE(kontrolki[i]->objectName().toStdString());
                EXPECT_GE(r.width(), najmniejszaSzerokosc(*kontrolki[i]));
                EXPECT_GE(r.left(), 0);
                // QRect::right() is left + width - 1. A control at 0 with width 10 ends at 9, so
                // the last pixel of the row is width - 1, and a neighbour may start at 10 but not
                // at 9.
                EXPECT_LE(r.right(), rzad->width() - 1);
                if (i > 0) {
                    EXPECT_GT(r.left(), kontrolki[i - 1]->geometry().right());
                }
            }
        }
    }
}
