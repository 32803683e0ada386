/*
 * Checks the search dialog, which stays open beside the main window and turns a type and up to
 * four conditions into a filter. Its form is filled by hand or from a saved filter, and applying
 * it switches the window to the dialog's type and narrows the list. Saved filters live in gFiltry,
 * which the cases compare with the file on disk and the window's filter menu. The conditions form
 * a chain like the sort keys: a row opens once the row above it has an attribute.
 */
#include "OknoSzukania.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

class Wyszukiwanie : public OknoSzukania {
protected:
    void SetUp() override {
        OknoSzukania::SetUp();
        okno->PokazModul(QStringLiteral("MON"));
        // Opens the dialog through the window's own button handler, with coins shown in the list.
        // The dialog still starts on the type ALL.
        okno->BitBtnWyszukajOsobyClick();
    }
    // Chooses a type as the user does.
    void wybierzTyp(const QString& kod) {
        // Setting the index from code does not emit activated, which Qt sends only for a user's
        // choice, so the signal is emitted by hand.
        szukaj->ComboBoxTypyObiektow->setCurrentIndex(szukaj->ComboBoxTypyObiektow->findData(kod));
        emit szukaj->ComboBoxTypyObiektow->activated(szukaj->ComboBoxTypyObiektow->currentIndex());
    }
    // Row i (0..3): the field of that attribute number (-1: the prompt) and an operator.
    void warunek(int i, int atrybut, int oper = 0, const QString& wartosc = QString()) {
        // The field comes first because the operator stays disabled until the row has an
        // attribute. Rows have to be filled from the top for the same reason.
        QComboBox* pole = szukaj->ComboBoxPole[i];
        pole->setCurrentIndex(atrybut == -1 ? 0 : pole->findData(atrybut));
        emit pole->activated(pole->currentIndex());
        szukaj->ComboBoxWar[i]->setCurrentIndex(oper);
        emit szukaj->ComboBoxWar[i]->activated(oper);
        szukaj->EditWar[i]->setText(wartosc);
    }
    void wybierzFiltr(const QString& nazwa) {
        // The drop-down handler runs first, as it does when a user opens the list, so that the
        // name is looked for among the filters as they are now.
        szukaj->AdvComboBoxListaFiltrowDropDown();
        szukaj->AdvComboBoxListaFiltrow->setCurrentIndex(
            szukaj->AdvComboBoxListaFiltrow->findText(nazwa));
        emit szukaj->AdvComboBoxListaFiltrow->activated(
            szukaj->AdvComboBoxListaFiltrow->currentIndex());
    }
    QString plikFiltrow() const {
        QFile plik(gFiltry.Plik);
        // A file that cannot be opened reads as empty text, in which no filter name is found.
        return plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(plik.readAll()) : QString();
    }
};

TEST_F(Wyszukiwanie, OpensModelessAboveTheWindowOnTheFirstType) {
    EXPECT_TRUE(szukaj->isVisible());
    EXPECT_FALSE(szukaj->isModal());
    EXPECT_TRUE(szukaj->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(szukaj->windowTitle(), QStringLiteral("Wyszukiwanie"));
    // The modal dialogs of the window go through the test executor; this one is shown directly and
    // so leaves no trace there.
    EXPECT_TRUE(dialogi->pokazane.isEmpty());
    EXPECT_EQ(szukaj->ComboBoxTypyObiektow->count(), 3);
    EXPECT_EQ(szukaj->ComboBoxTypyObiektow->currentData().toString(), QStringLiteral("ALL"));
    EXPECT_EQ(szukaj->KodZbioru, QStringLiteral("ALL"));
    EXPECT_EQ(szukaj->ComboBoxPole[0]->itemText(0), QStringLiteral("Wybierz atrybut ->"));
    EXPECT_FALSE(szukaj->ButtonUsun->isEnabled());
    EXPECT_TRUE(szukaj->BitBtn1->isDefault());
    EXPECT_TRUE(szukaj->LabelTransakcje->isHidden());
    EXPECT_TRUE(szukaj->ComboBoxTransakcje->isHidden());
    // Escape hides it.
    QTest::keyClick(szukaj.get(), Qt::Key_Escape);
    EXPECT_FALSE(szukaj->isVisible());
}

TEST_F(Wyszukiwanie, TheRowsChainAndOperatorsWithoutValueHideIt) {
    wybierzTyp(QStringLiteral("MON"));
    const auto wlaczone = [this] {
        QList<bool> w;
        for (QComboBox* p : szukaj->ComboBoxPole)
            w << p->isEnabled();
        return w;
    };
    EXPECT_EQ(wlaczone(), QList<bool>({true, false, false, false}));
    EXPECT_FALSE(szukaj->ComboBoxWar[0]->isEnabled());
    warunek(0, metal, 5, QStringLiteral("sre"));
    EXPECT_EQ(wlaczone(), QList<bool>({true, true, false, false}));
    EXPECT_TRUE(szukaj->ComboBoxWar[0]->isEnabled());
    // Operators 7 and 8 need no value and hide its field; going back to operator 2 brings the
    // field into view again.
    warunek(1, rok, 7);
    EXPECT_TRUE(szukaj->EditWar[1]->isHidden());
    warunek(1, rok, 8);
    EXPECT_TRUE(szukaj->EditWar[1]->isHidden());
    warunek(1, rok, 2, QStringLiteral("1600"));
    EXPECT_FALSE(szukaj->EditWar[1]->isHidden());
    // Three rows with an attribute are enough to open the fourth.
    warunek(2, 1, 0);
    EXPECT_EQ(wlaczone(), QList<bool>({true, true, true, true}));
    // Row 1 back to the prompt: the rows below are disabled and emptied.
    warunek(0, -1);
    EXPECT_EQ(wlaczone(), QList<bool>({true, false, false, false}));
    // Only the first row was changed, so the reset has to travel down the chain: attribute,
    // operator and value are all cleared in rows 1 to 3.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(szukaj->ComboBoxPole[i]->currentIndex(), 0);
        EXPECT_EQ(szukaj->ComboBoxWar[i]->currentIndex(), 0);
        EXPECT_TRUE(szukaj->EditWar[i]->text().isEmpty());
    }
}

TEST_F(Wyszukiwanie, FormToFilterAndBackIncludingValuesOutOfRange) {
    // Fills the form from a filter that mixes valid and unknown values, then reads it back. The
    // filter's type also has to switch the dialog from ALL to MON, since the attributes are looked
    // up in that type.
    KWFiltr f;
    f.Modul = QStringLiteral("MON");
    f.Kol1 = metal;
    f.Oper1 = 5;
    f.War1 = QStringLiteral("sre");
    f.Kol2 = rok;
    f.Oper2 = 42; // no such operator
    f.War2 = QStringLiteral("1923");
    f.Kol3 = 4242; // not an attribute of coins
    f.Oper3 = 2;
    f.War3 = QStringLiteral("Prus");
    f.Zdjecia = 1;
    f.Dokumenty = 9; // no such choice
    f.Transakcje = 2;
    szukaj->FiltrDoFormularza(&f);
    EXPECT_EQ(szukaj->KodZbioru, QStringLiteral("MON"));

    KWFiltr wynik;
    // The name is not part of the form, so reading the form must leave it as it was.
    wynik.Nazwa = QStringLiteral("bez zmian");
    szukaj->FiltrZFormularza(wynik);
    EXPECT_EQ(wynik.Nazwa, QStringLiteral("bez zmian"));
    EXPECT_EQ(wynik.Modul, QStringLiteral("MON"));
    EXPECT_EQ(std::tuple(wynik.Kol1, wynik.Oper1, wynik.War1), std::tuple(metal, 5, f.War1));
    // Operator 42 comes back as -1, while the attribute and the value beside it survive.
    EXPECT_EQ(std::tuple(wynik.Kol2, wynik.Oper2, wynik.War2), std::tuple(rok, -1, f.War2));
    // The unknown attribute becomes -1, but the row keeps its operator and its value.
    EXPECT_EQ(std::tuple(wynik.Kol3, wynik.Oper3, wynik.War3), std::tuple(-1, 2, f.War3));
    EXPECT_EQ(wynik.Kol4, -1);
    // The choice 9 for documents falls back to -1; the valid choices on either side are not
    // touched.
    EXPECT_EQ(std::tuple(wynik.Zdjecia, wynik.Dokumenty, wynik.Transakcje), std::tuple(1, -1, 2));
    EXPECT_TRUE(wynik.Aktywny);

    szukaj->FiltrDoFormularza(nullptr); // nothing happens
    // Reads the form once more after the null filter: the condition on metal must still be there.
    szukaj->FiltrZFormularza(wynik);
    EXPECT_EQ(wynik.Kol1, metal);
}

TEST_F(Wyszukiwanie, ApplyFiltersTheListAndSwitchesToTheDialogsType) {
    wybierzTyp(QStringLiteral("KS"));
    warunek(0, autor, 2, QStringLiteral("Prus"));
    QTest::mouseClick(szukaj->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(szukaj->isVisible());
    // The window was showing coins; applying the filter moved it to books, the dialog's type.
    EXPECT_EQ(okno->KodZbioru, QStringLiteral("KS"));
    EXPECT_EQ(widoczneNazwy(), QStringList({"Lalka", "Faraon"}));
    // A filter applied straight from the form has no name, unlike a saved one.
    EXPECT_TRUE(szukaj->Filtr.Nazwa.isEmpty());

    // Reopened while another type is shown: the dialog keeps its own type and conditions.
    okno->PokazModul(QStringLiteral("MON"));
    okno->BitBtnWyszukajOsobyClick();
    EXPECT_EQ(szukaj->KodZbioru, QStringLiteral("KS"));
    EXPECT_EQ(szukaj->ComboBoxPole[0]->currentData().toInt(), autor);
    EXPECT_EQ(szukaj->EditWar[0]->text(), QStringLiteral("Prus"));

    // No condition: every entry of the type.
    szukaj->BitBtn3Click();
    // The clear button drops the conditions but keeps the type, so all three books return instead
    // of the two by Prus.
    szukaj->BitBtn1Click();
    EXPECT_EQ(okno->KodZbioru, QStringLiteral("KS"));
    EXPECT_EQ(widoczneNazwy().size(), 3);
}

TEST_F(Wyszukiwanie, ApplyAfterTheTypesWereReorderedOrItsTypeDeleted) {
    wybierzTyp(QStringLiteral("KS"));
    warunek(0, autor, 2, QStringLiteral("Sienkiewicz"));
    // The type editor moves books before coins while the dialog stays open.
    gBaza->Moduly.Przesun(gBaza->IndeksModulu(QStringLiteral("KS")), 1);
    // Books now stand where coins were. A position remembered from before the move would give
    // coins, so the type has to be found by its code.
    szukaj->BitBtn1Click();
    EXPECT_EQ(szukaj->Filtr.Modul, QStringLiteral("KS"));
    EXPECT_EQ(okno->KodZbioru, QStringLiteral("KS"));
    EXPECT_EQ(widoczneNazwy(), QStringList({"Potop"}));

    // Now the type is deleted: a filter of a missing type shows the first type and no entry.
    gBaza->UsunModul(gBaza->IndeksModulu(QStringLiteral("KS")), false);
    okno->PokazModul(QStringLiteral("MON")); // as the type editor leaves the window
    // The dialog still holds the code of the deleted type. Showing all entries of another type
    // would look like a result, so an empty list is expected.
    szukaj->BitBtn1Click();
    EXPECT_EQ(okno->KodZbioru, QStringLiteral("ALL"));
    EXPECT_TRUE(widoczneNazwy().isEmpty());
}

TEST_F(Wyszukiwanie, SaveNeedsANameAddsOrReplacesAndRebuildsTheMenu) {
    wybierzTyp(QStringLiteral("MON"));
    warunek(0, metal, 2, QStringLiteral("srebro"));
    szukaj->Button1Click();
    // An empty name stops the save: one message appears and the number of filters stays at 4.
    EXPECT_EQ(interakcja->komunikaty, QStringList({"Nazwa filtru nie może być pusta!"}));
    EXPECT_EQ(gFiltry.Liczba(), 4);

    szukaj->AdvComboBoxZapisz->setEditText(QStringLiteral("Srebrne"));
    szukaj->Button1Click();
    ASSERT_EQ(gFiltry.Liczba(), 5);
    // The last place belongs to an older filter, so the new one is not simply appended; it is
    // therefore looked up by name below.
    EXPECT_EQ(gFiltry.Filtr(4).Nazwa, QStringLiteral("Zdjęcia - Tak"));
    const KWFiltr* srebrne = ZnajdzFiltr(gFiltry, QStringLiteral("Srebrne"));
    ASSERT_NE(srebrne, nullptr);
    EXPECT_EQ(std::tuple(srebrne->Modul, srebrne->Kol1, srebrne->War1),
              std::tuple(QStringLiteral("MON"), metal, QStringLiteral("srebro")));
    EXPECT_TRUE(plikFiltrow().contains(QStringLiteral("[Srebrne]")));
    EXPECT_EQ(okno->PopupMenuFiltry->actions().at(2)->text(), QStringLiteral("Srebrne"));
    EXPECT_EQ(szukaj->AdvComboBoxZapisz->currentText(), QStringLiteral("Srebrne"));

    // The same name again: replaced in place.
    warunek(0, rok, 2, QStringLiteral("1600"));
    szukaj->Button1Click();
    EXPECT_EQ(gFiltry.Liczba(), 5);
    // The filter is looked up again after the save instead of relying on the pointer taken before
    // it.
    srebrne = ZnajdzFiltr(gFiltry, QStringLiteral("Srebrne"));
    ASSERT_NE(srebrne, nullptr);
    EXPECT_EQ(std::tuple(srebrne->Kol1, srebrne->War1), std::tuple(rok, QStringLiteral("1600")));
    EXPECT_TRUE(plikFiltrow().contains(QStringLiteral("War1=1600")));
    // The only message is still the one about the empty name: neither adding nor replacing a
    // filter shows another.
    EXPECT_EQ(interakcja->komunikaty.size(), 1);
}

TEST_F(Wyszukiwanie, ASavedFilterOfAnotherTypeIsShownAndStaysChosen) {
    zapiszFiltry(
        {filtr(QStringLiteral("Prus"), QStringLiteral("KS"), autor, 2, QStringLiteral("Prus")),
         filtr(QStringLiteral("Zaginiony"), QStringLiteral("XYZ"), autor, 2)});
    // Choosing this filter changes the dialog's type from ALL to KS. Rebuilding the attributes
    // must lose neither the condition nor the name chosen in the list.
    wybierzFiltr(QStringLiteral("Prus"));
    EXPECT_EQ(szukaj->KodZbioru, QStringLiteral("KS"));
    EXPECT_EQ(szukaj->ComboBoxPole[0]->currentData().toInt(), autor);
    EXPECT_EQ(szukaj->EditWar[0]->text(), QStringLiteral("Prus"));
    EXPECT_EQ(szukaj->AdvComboBoxListaFiltrow->currentText(), QStringLiteral("Prus"));
    EXPECT_TRUE(szukaj->ButtonUsun->isEnabled());
    EXPECT_TRUE(szukaj->ComboBoxPole[1]->isEnabled());

    // Of a missing type: the first type, the condition on an attribute it lacks as the prompt.
    wybierzFiltr(QStringLiteral("Zaginiony"));
    // The code XYZ matches no type, so the dialog falls back to ALL, which has no author
    // attribute. The filter stays chosen and can still be deleted.
    EXPECT_EQ(szukaj->KodZbioru, QStringLiteral("ALL"));
    EXPECT_EQ(szukaj->ComboBoxPole[0]->currentIndex(), 0);
    EXPECT_TRUE(szukaj->ButtonUsun->isEnabled());
}

TEST_F(Wyszukiwanie, DeletingAsksNothingAndTheLastGivesTheDefaults) {
    zapiszFiltry({filtr(QStringLiteral("Jedyny"), QStringLiteral("MON"))});
    ASSERT_EQ(gFiltry.Liczba(), 1);
    wybierzFiltr(QStringLiteral("Jedyny"));
    ASSERT_TRUE(szukaj->ButtonUsun->isEnabled());
    QTest::mouseClick(szukaj->ButtonUsun, Qt::LeftButton);
    EXPECT_TRUE(interakcja->pytania.isEmpty());
    EXPECT_FALSE(szukaj->ButtonUsun->isEnabled());
    // After the deletion no filter is chosen, which is why the delete button is disabled again.
    EXPECT_EQ(szukaj->AdvComboBoxListaFiltrow->currentIndex(), -1);
    EXPECT_FALSE(plikFiltrow().contains(QStringLiteral("[Jedyny]")));
    // The list does not stay empty: removing the only filter brings back the four default ones,
    // and the menu is rebuilt with them.
    ASSERT_EQ(gFiltry.Liczba(), 4);
    EXPECT_EQ(gFiltry.Filtr(0).Nazwa, QStringLiteral("Zdjęcia - Tak"));
    EXPECT_EQ(okno->PopupMenuFiltry->actions().size(), 6);
}

// The dialog with two chained conditions and a saved filter chosen, to look at: TESSARO_ZRZUTY
// names a folder (run under xvfb-run for real fonts and style).
TEST_F(Wyszukiwanie, Zrzut) {
    const QString folder = qEnvironmentVariable("TESSARO_ZRZUTY");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_ZRZUTY nie wskazuje folderu";
    zapiszFiltry({filtr(QStringLiteral("Srebrne monety z XVII wieku"), QStringLiteral("MON"), metal,
                        5, QStringLiteral("srebro"))});
    wybierzFiltr(QStringLiteral("Srebrne monety z XVII wieku"));
    // The second row can be used because the saved filter has already filled the first.
    warunek(1, rok, 2, QStringLiteral("1600"));
    // The picture is taken only once the window is on screen. Saving reports failure when the
    // folder does not exist, and the test then fails.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(szukaj.get()));
    EXPECT_TRUE(szukaj->grab().save(folder + QStringLiteral("/wyszukiwanie.png")));
}
