#include "OknoListy.h"
#include "fakes/DrukQt.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

QStringList teksty(const QTreeWidgetItem* wezel) {
    QStringList wynik;
    for (int i = 0; i < wezel->childCount(); ++i)
        wynik << wezel->child(i)->text(0);
    return wynik;
}

} // namespace

class Drzewo : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        // Coins: a metal (text) and a year; books: an author.
        monety = dodajZbior(QStringLiteral("MON"), QStringLiteral("Monety"));
        metal = dodajAtrybut(monety, QStringLiteral("Metal"))->ID;
        rok = dodajAtrybut(monety, QStringLiteral("Rok"))->ID;
        ksiazki = dodajZbior(QStringLiteral("KS"), QStringLiteral("Książki"));
        const char* const dane[][3] = {
            {"Dukat", "złoto", "1600"},     {"Talar", "srebro", "1600"}, {"Grosz", "", "1923"},
            {"Złotówka", "srebro", "1923"}, {"Żeton", "*", "1923"},
        };
        for (const auto& d : dane)
            dodajObiekt(QStringLiteral("MON"), {{1, d[0]}, {metal, d[1]}, {rok, d[2]}});
        dodajObiekt(QStringLiteral("KS"), {{1, "Lalka"}});
        okno->FormActivate();
    }

    QTreeWidgetItem* wezelZbioru(int i) const { return okno->TreeViewStruktura->topLevelItem(i); }
    void wybierz(QTreeWidgetItem* wezel) { okno->TreeViewStruktura->setCurrentItem(wezel); }
    void grupuj(int a1, int a2) {
        auto g = std::make_unique<GroupItem>();
        g->Modul = QStringLiteral("MON");
        g->Atr_1 = a1;
        g->Atr_2 = a2;
        gBaza->DopiszGrupowanie(std::move(g));
        okno->WypelnijDrzewo();
    }

    KWModulItem* monety = nullptr;
    KWModulItem* ksiazki = nullptr;
    int metal = -1;
    int rok = -1;
};

TEST_F(Drzewo, TypesWithTheirCountsAndTheHeader) {
    ASSERT_EQ(okno->TreeViewStruktura->topLevelItemCount(), 3);
    EXPECT_EQ(wezelZbioru(0)->text(0), QStringLiteral("Wszystkie [6]"));
    EXPECT_EQ(wezelZbioru(1)->text(0), QStringLiteral("Monety [5]"));
    EXPECT_EQ(wezelZbioru(2)->text(0), QStringLiteral("Książki [1]"));
    EXPECT_EQ(okno->LabelNaglowekZbiorow->text(),
              QStringLiteral("Zbiory [2]")); // "ALL" not counted
    EXPECT_EQ(okno->TreeViewStruktura->currentItem(), wezelZbioru(0));
    EXPECT_TRUE(okno->LabelDom->text().contains(QStringLiteral("[Zbiór]")));
    EXPECT_TRUE(
        okno->LabelDom->text().endsWith(QStringLiteral("-&gt; Wszystkie"))); // no count here
    EXPECT_EQ(monety->WezelDrzewa.row(), 1);

    gJednaEdycja = true; // a themed edition counts every type it has
    okno->OdswiezNaglowek();
    EXPECT_EQ(okno->LabelNaglowekZbiorow->text(), QStringLiteral("Zbiory [3]"));
}

TEST_F(Drzewo, SelectingATypeShowsItsEntriesAgain) {
    wybierz(wezelZbioru(1));
    EXPECT_EQ(okno->KodZbioru, QStringLiteral("MON"));
    EXPECT_EQ(gBaza->KodZbioru, QStringLiteral("MON"));
    EXPECT_EQ(gBaza->Obiekty->Liczba(true), 5);
    EXPECT_TRUE(okno->Dodajnowagrupe1->isEnabled());
    EXPECT_FALSE(okno->Usungrupe1->isEnabled());
    gBaza->Obiekty->Szukaj(1, QStringLiteral("D*"), true, false, 0);
    EXPECT_EQ(gBaza->Obiekty->Liczba(true), 1);
    wybierz(wezelZbioru(2));
    wybierz(wezelZbioru(1)); // whatever the search hid comes back
    EXPECT_EQ(gBaza->Obiekty->Liczba(true), 5);
}

TEST_F(Drzewo, AGroupingOnOneAttributeListsItsValuesByWholeValue) {
    grupuj(metal, -1);
    QTreeWidgetItem* grupa = wezelZbioru(1)->child(0);
    ASSERT_NE(grupa, nullptr);
    EXPECT_EQ(grupa->text(0), QStringLiteral("Metal"));
    EXPECT_EQ(grupa->childCount(), 0); // the values come on the first selection
    wybierz(grupa);
    EXPECT_TRUE(okno->Usungrupe1->isEnabled());
    EXPECT_EQ(teksty(grupa), (QStringList{"? (1)", "* (1)", "srebro (2)", "złoto (1)"}));
    EXPECT_TRUE(grupa->isExpanded());

    // Each value node shows exactly the entries that hold its value: "?" the empty one, "*" only
    // the entry whose metal is a star.
    const std::pair<int, QStringList> przypadki[] = {
        {0, {"Grosz"}}, {1, {"Żeton"}}, {2, {"Talar", "Złotówka"}}, {3, {"Dukat"}}};
    for (const auto& [i, nazwy] : przypadki) {
        wybierz(grupa->child(i));
        EXPECT_EQ(widoczneNazwy(), nazwy) << i;
        EXPECT_EQ(okno->KodZbioru, QStringLiteral("MON"));
    }
    // Selecting the grouping itself leaves the list as it was.
    wybierz(grupa);
    EXPECT_EQ(widoczneNazwy(), QStringList{"Dukat"});
}

TEST_F(Drzewo, AGroupingOnTwoAttributesNestsAndFiltersBoth) {
    grupuj(rok, metal);
    QTreeWidgetItem* grupa = wezelZbioru(1)->child(0);
    EXPECT_EQ(grupa->text(0), QStringLiteral("Rok | Metal"));
    wybierz(grupa);
    ASSERT_EQ(teksty(grupa), (QStringList{"1600 (2)", "1923 (3)"}));
    QTreeWidgetItem* rok1923 = grupa->child(1);
    EXPECT_EQ(teksty(rok1923), (QStringList{"? (1)", "* (1)", "srebro (1)"}));
    wybierz(rok1923);
    EXPECT_EQ(widoczneNazwy(), (QStringList{"Grosz", "Złotówka", "Żeton"}));
    wybierz(rok1923->child(2));
    EXPECT_EQ(widoczneNazwy(), QStringList{"Złotówka"});
    wybierz(grupa->child(0)->child(0)); // 1600, srebro
    EXPECT_EQ(widoczneNazwy(), QStringList{"Talar"});
}

TEST_F(Drzewo, AGroupingOnAllSpansEveryType) {
    auto g = std::make_unique<GroupItem>();
    g->Modul = QStringLiteral("ALL");
    g->Atr_1 = 8; // the type of the entry
    gBaza->DopiszGrupowanie(std::move(g));
    okno->WypelnijDrzewo();
    QTreeWidgetItem* grupa = wezelZbioru(0)->child(0);
    wybierz(grupa);
    EXPECT_EQ(teksty(grupa), (QStringList{"Książki (1)", "Monety (5)"}));
}

TEST_F(Drzewo, GroupingsAreAddedAndRemoved) {
    wybierz(wezelZbioru(1));
    dialogi->Dodaj(QStringLiteral("TFormWyborPol"), [this](QDialog& d) {
        auto* lista = Kontrolka<QTableWidget>(d, QStringLiteral("ListViewAtr"));
        EXPECT_TRUE(Kontrolka<QLabel>(d, QStringLiteral("LabelGrupowanie"))->isVisible());
        for (int r = 0; r < lista->rowCount(); ++r)
            if (lista->item(r, 0)->text() == QStringLiteral("Rok"))
                lista->selectRow(r);
        return int(QDialog::Accepted);
    });
    okno->DodajGrupowanie();
    ASSERT_EQ(gBaza->LiczbaGrupowan(), 1);
    EXPECT_EQ(gBaza->Grupowanie(0)->Atr_1, rok);
    EXPECT_EQ(gBaza->Grupowanie(0)->Atr_2, -1);
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    ASSERT_EQ(wezelZbioru(1)->childCount(), 1);
    EXPECT_EQ(wezelZbioru(1)->child(0)->text(0), QStringLiteral("Rok"));

    // Refreshing a grouping follows the entries changed since.
    wybierz(wezelZbioru(1)->child(0));
    EXPECT_EQ(teksty(wezelZbioru(1)->child(0)), (QStringList{"1600 (2)", "1923 (3)"}));
    gBaza->Obiekty->Obiekt(0, false)->UstawWartosc(rok, QStringLiteral("1923"), true);
    okno->Odwie2Click();
    EXPECT_EQ(teksty(wezelZbioru(1)->child(0)), (QStringList{"1600 (1)", "1923 (4)"}));

    okno->UsunGrupe();
    EXPECT_EQ(gBaza->LiczbaGrupowan(), 0);
    EXPECT_EQ(wezelZbioru(1)->childCount(), 0);

    // OK with nothing picked: a grouping with an empty text.
    wybierz(wezelZbioru(1));
    dialogi->Dodaj(QStringLiteral("TFormWyborPol"),
                   [](QDialog&) { return int(QDialog::Accepted); });
    okno->DodajGrupowanie();
    EXPECT_EQ(wezelZbioru(1)->child(0)->text(0), QString());
}

TEST_F(Drzewo, RefreshingAllGroupingsFillsTheirValues) {
    grupuj(metal, -1);
    grupuj(rok, -1);
    grupuj(rok, metal);
    okno->Odwiewszystkiegrupy1Click();
    ASSERT_EQ(wezelZbioru(1)->childCount(), 3);
    EXPECT_EQ(wezelZbioru(1)->child(1)->childCount(), 2);
    EXPECT_TRUE(wezelZbioru(1)->child(0)->isExpanded());
    // The two-attribute grouping opens down to its second level.
    QTreeWidgetItem* dwa = wezelZbioru(1)->child(2);
    ASSERT_EQ(teksty(dwa), (QStringList{"1600 (2)", "1923 (3)"}));
    EXPECT_EQ(teksty(dwa->child(1)), (QStringList{"? (1)", "* (1)", "srebro (1)"}));
    EXPECT_TRUE(dwa->isExpanded());
    EXPECT_TRUE(dwa->child(0)->isExpanded());
    EXPECT_TRUE(dwa->child(1)->isExpanded());

    // Refreshed on its own, after an entry was saved, the type's node opens with everything.
    wezelZbioru(1)->setExpanded(false);
    okno->OdswiezGrupowania(wezelZbioru(1), true);
    EXPECT_TRUE(wezelZbioru(1)->isExpanded());
    ASSERT_EQ(wezelZbioru(1)->childCount(), 3);
    for (int g = 0; g < 3; ++g) {
        QTreeWidgetItem* grupa = wezelZbioru(1)->child(g);
        EXPECT_TRUE(grupa->isExpanded()) << g;
        for (int w = 0; w < grupa->childCount(); ++w)
            EXPECT_EQ(grupa->child(w)->isExpanded(), grupa->child(w)->childCount() > 0)
                << g << "," << w;
    }
}

// A long type name shows whole: the pane grows to the widest name, up to a third of the window,
// and a pane the user made wider is left as it is.
TEST_F(Drzewo, ThePaneGrowsToShowTheTypesNamesWhole) {
    // Without the details and the toolbar the list leaves the tree room on the test's small
    // screen.
    okno->PanelSzczegolow->hide();
    okno->PasekNarzedzi->hide();
    pokazOkno({1200, 700});
    QCoreApplication::processEvents();
    ksiazki->Name = QStringLiteral("Pamiątki rodzinne");
    okno->WypelnijDrzewo();
    QTreeWidget* drzewo = okno->TreeViewStruktura;
    const int tekst = drzewo->visualItemRect(wezelZbioru(2)).left() +
                      drzewo->sizeHintForIndex(drzewo->model()->index(2, 0)).width();
    QCoreApplication::processEvents();
    EXPECT_GE(drzewo->viewport()->width(), tekst);
    EXPECT_LE(okno->PanelDrzewa->width(), okno->SplitterGlowny->width() / 3);

    const int dopasowana = okno->SplitterGlowny->sizes().value(0);
    const int szeroki = okno->SplitterGlowny->width() / 2;
    okno->SplitterGlowny->setSizes({szeroki, okno->SplitterGlowny->width() - szeroki});
    const int przed = okno->SplitterGlowny->sizes().value(0);
    ASSERT_GT(przed, dopasowana);
    okno->WypelnijDrzewo();
    EXPECT_EQ(okno->SplitterGlowny->sizes().value(0), przed);
}
