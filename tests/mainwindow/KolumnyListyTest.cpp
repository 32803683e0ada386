/*
 * Drives the main window's entry list through its column sets and its sort keys. A test stores a
 * set for the type "MON", or writes the ".columns" file by hand, then shows the type and compares
 * captions, widths, the column map and the row order. Much of the state sits in the globals
 * gKolumny and gBaza, so a set has to be stored before pokaz builds the columns from it. Header
 * clicks, drags and width changes are made on the real header and view, after which the stored set
 * or keys are read back to show what was kept.
 */
#include "OknoListy.h"
#include "mainwindow/NaglowekListy.h"
#include "model/Filtr.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>

namespace {

// Coins with a country (text, left), a year (whole number, right) and a proof flag (yes/no,
// centred), four of them.
class KolumnyListy : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        gListViewAsKafelki = 0;
        monety = dodajZbior(QStringLiteral("MON"), false);
        // Attributes are kept by number, so a test can rename or delete one and still ask for its
        // column.
        kraj = dodajAtrybut(monety, QStringLiteral("Kraj"))->ID;
        rok = dodajAtrybut(monety, QStringLiteral("Rok"), QStringLiteral("LN"))->ID;
        proba = dodajAtrybut(monety, QStringLiteral("Lustrzanka"), QStringLiteral("TN"))->ID;
        // Without a set of its own the type shows the attributes marked for the list.
        for (int numer : {kraj, rok, proba})
            monety->ZnajdzAtrybut(numer)->OnList = 1;
        // The tests rely on this order: Austria, second, is entry 100002 and Polska, third, is
        // 100003. It is sorted neither by country nor by year, so a sort by either is visible.
        // Years ascending (1923, 1993, 1999, 2002) give the same rows as countries descending, so
        // the row order alone cannot tell those two sorts apart.
        const char* const dane[][3] = {{"Czechy", "1993", "Y"},
                                       {"Austria", "2002", ""},
                                       {"Polska", "1923", "N"},
                                       {"Belgia", "1999", "Y"}};
        for (const auto& d : dane)
            dodajObiekt(QStringLiteral("MON"), {{kraj, QString::fromUtf8(d[0])},
                                                {rok, QString::fromUtf8(d[1])},
                                                {proba, QString::fromUtf8(d[2])}});
    }

    // The set as the column-set dialog stores it: attribute, caption, width.
    void zapiszZestaw(const QString& nazwa, std::initializer_list<KWColumnItem> kolumny) {
        // This list is shared: Wczytaj fills the same one that the tests read afterwards. Without
        // emptying it, the columns of an earlier set would be stored again in front of the new
        // ones.
        gKolumny.Kolumny.Wyczysc();
        // Dodaj takes the caption before the attribute, while the braces of KWColumnItem give the
        // attribute first.
        for (const KWColumnItem& k : kolumny)
            gKolumny.Kolumny.Dodaj(k.Naglowek, k.Atrybut, k.Szerokosc);
        // A failed ASSERT leaves just this helper, and the calling test goes on with whatever is
        // stored.
        ASSERT_TRUE(gKolumny.Zapisz(QStringLiteral("MON"), nazwa)) << gKolumny.Blad().toStdString();
    }
    // Column 0 is included although the view hides it, which is why the expected lists begin with
    // an empty caption followed by "LP".
    QStringList naglowki() const {
        QStringList wynik;
        for (int i = 0; i < okno->ModelListy->columnCount(); ++i)
            wynik << okno->ModelListy->headerData(i, Qt::Horizontal).toString();
        return wynik;
    }
    // Asks gKolumny and not the model, so the map can be compared with what the list shows. Tests
    // ask for one column more than there is, to see that -1 comes back past the end.
    QList<int> mapa(int ile) const {
        QList<int> wynik;
        for (int i = 0; i < ile; ++i)
            wynik << gKolumny.AtrybutKolumny(QStringLiteral("MON"), i);
        return wynik;
    }
    // Goes from the row to its entry and reads the raw value, so the result follows the row order
    // whether or not the country has a column of its own.
    QStringList kraje() const {
        QStringList wynik;
        for (int w = 0; w < okno->ModelListy->rowCount(); ++w)
            wynik << okno->ModelListy->ObiektWiersza(w)->WartoscSurowa(kraj);
        return wynik;
    }
    QHeaderView* naglowek() const { return okno->ListViewOsoby->horizontalHeader(); }
    // Gives the model's column number, which stays the same when a section is dragged elsewhere.
    // The search skips the hidden column 0, and -1 means that the attribute is not shown.
    int kolumnaAtrybutu(int atrybut) const {
        for (int i = 1; i < okno->ModelListy->columnCount(); ++i)
            if (okno->ModelListy->AtrybutKolumny(i) == atrybut)
                return i;
        return -1;
    }

    KWModulItem* monety = nullptr;
    int kraj = -1;
    int rok = -1;
    int proba = -1;
};

} // namespace

// The caption stored in a set does not reach the header: "Państwo" comes out as "Kraj" and "L." as
// "Lustrzanka", because the attribute's present name is used.
TEST_F(KolumnyListy, TheSetBecomesColumnsUnderTheAttributesCurrentNames) {
    zapiszZestaw(QStringLiteral("*"), {{kraj, QStringLiteral("Państwo"), 120},
                                       {rok, QStringLiteral("Rok"), 70},
                                       {proba, QStringLiteral("L."), 60}});
    pokaz(QStringLiteral("MON"));
    EXPECT_EQ(naglowki(), (QStringList{"", "LP", "Kraj", "Rok", "Lustrzanka"}));
    // Columns 0 and 1 belong to no attribute and give -1, the three of the set follow, and column
    // 5 lies past the end.
    EXPECT_EQ(mapa(6), (QList<int>{-1, -1, kraj, rok, proba, -1}));
    EXPECT_TRUE(okno->ListViewOsoby->isColumnHidden(0));
    // The 50 belongs to "LP", which the set does not mention; the other three widths come from the
    // set. The loop starts at 1, hence the index i - 1.
    const int szerokosci[] = {50, 120, 70, 60};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(okno->ListViewOsoby->columnWidth(i), szerokosci[i - 1]) << i;
    const Qt::Alignment wyrownanie[] = {Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight,
                                        Qt::AlignHCenter};
    // The mask removes the vertical bits, so the comparison holds however the caption is placed
    // vertically.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(okno->ModelListy->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole)
                          .value<Qt::Alignment>() &
                      Qt::AlignHorizontal_Mask,
                  wyrownanie[i - 1])
            << i;
    EXPECT_EQ(okno->ModelListy->index(2, 2).data().toString(), QStringLiteral("Polska"));

    // A renamed attribute shows its new name the next time the columns are built.
    monety->ZnajdzAtrybut(kraj)->Name = QStringLiteral("Kraj emisji");
    okno->ZastosujUkladKolumn(QStringLiteral("MON"), QStringLiteral("*"), true);
    EXPECT_EQ(naglowki().at(2), QStringLiteral("Kraj emisji"));
    EXPECT_EQ(naglowki().at(1), QStringLiteral("LP"));
}

// With the year gone, the proof flag moves from column 4 to column 3. It must bring its own width
// of 60 and its own values along, and not take over the 70 of the year.
TEST_F(KolumnyListy, AColumnOfADeletedAttributeIsLeftOutAndTheOthersKeepTheirOwn) {
    zapiszZestaw(QStringLiteral("*"), {{kraj, QStringLiteral("Kraj"), 120},
                                       {rok, QStringLiteral("Rok"), 70},
                                       {proba, QStringLiteral("Lustrzanka"), 60}});
    // Usun works on a position in the list and not on an attribute number, so the number is turned
    // into a pointer and then into an index.
    monety->Atrybuty.Usun(monety->Atrybuty.Indeks(monety->ZnajdzAtrybut(rok)));
    pokaz(QStringLiteral("MON"));
    EXPECT_EQ(naglowki(), (QStringList{"", "LP", "Kraj", "Lustrzanka"}));
    EXPECT_EQ(mapa(5), (QList<int>{-1, -1, kraj, proba, -1}));
    EXPECT_EQ(okno->ListViewOsoby->columnWidth(3), 60);
    // The first entry stores "Y", and the list shows a yes/no value as a word.
    EXPECT_EQ(okno->ModelListy->index(0, 3).data().toString(), QStringLiteral("tak"));
}

TEST_F(KolumnyListy, ASetLongerThanTheColumnMapIsCutAtOneHundredListColumns) {
    // A hand-edited file naming 150 attributes of a type that has them all.
    QString tresc = QStringLiteral("[*]\n");
    QList<int> numery;
    for (int i = 0; i < 150; ++i) {
        // The entries were made before these attributes, so they hold no value for them; the check
        // of cell (0, 99) expects an empty text for that reason.
        const int numer = dodajAtrybut(monety, QStringLiteral("A%1").arg(i))->ID;
        numery << numer;
        // A line of the file reads attribute=width,caption. Writing it directly gets a set of 150
        // into the file without going through gKolumny.
        tresc += QStringLiteral("%1=40,A%2\n").arg(numer).arg(i);
    }
    QFile plik(PlikUstawienZbioru(QStringLiteral("MON"), QStringLiteral(".columns")));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(tresc.toUtf8());
    // The file has to be closed before the type is shown, or part of the text could still be in
    // the buffer when the set is read.
    plik.close();

    pokaz(QStringLiteral("MON"));
    // The hidden column and "LP" use two of the hundred places, which leaves 98 for attributes.
    // Attribute i stands in column i + 2, so the last one shown is A97 in column 99.
    ASSERT_EQ(okno->ModelListy->columnCount(), 100);
    EXPECT_EQ(naglowki().at(99), QStringLiteral("A97"));
    const QList<int> m = mapa(101);
    EXPECT_EQ(m.at(1), -1);
    EXPECT_EQ(m.at(2), numery.at(0));
    EXPECT_EQ(m.at(99), numery.at(97));
    EXPECT_EQ(m.at(100), -1);
    EXPECT_EQ(okno->ModelListy->index(0, 99).data().toString(), QString());

    // Stored back, the set holds what the list showed.
    okno->ZapiszUkladKolumn(QStringLiteral("MON"), QStringLiteral("*"));
    ASSERT_TRUE(gKolumny.Wczytaj(QStringLiteral("MON"), QStringLiteral("*"), false));
    // The hidden column is not stored, so 100 columns become 99 items. "LP" is item 0, which puts
    // A97 at item 98; the 52 attributes from A98 on are no longer in the set.
    EXPECT_EQ(gKolumny.Kolumny.Liczba(), 99);
    EXPECT_EQ(gKolumny.Kolumny.Element(98).Atrybut, numery.at(97));
}

// No save is called here: moving the section is what stores the set, and the width changed just
// before goes with it.
TEST_F(KolumnyListy, ADraggedColumnStoresTheOrderAndTheWidthsOfTheSet) {
    zapiszZestaw(QStringLiteral("Wąskie"), {{kraj, QStringLiteral("Kraj"), 120},
                                            {rok, QStringLiteral("Rok"), 70},
                                            {proba, QStringLiteral("Lustrzanka"), 60}});
    pokaz(QStringLiteral("MON"));
    EXPECT_EQ(gKolumny.NazwaZestawu(QStringLiteral("MON")), QStringLiteral("Wąskie"));
    okno->ListViewOsoby->setColumnWidth(2, 155);
    // Both numbers are visual positions. Position 4 holds the proof flag and 2 the country, so
    // country and year each move one place to the right.
    naglowek()->moveSection(4, 2); // the proof flag before the country
    ASSERT_TRUE(gKolumny.Wczytaj(QStringLiteral("MON"), QStringLiteral("Wąskie"), false));
    ASSERT_EQ(gKolumny.Kolumny.Liczba(), 4);
    // "LP" is stored like any other column, with -1 as its attribute and its width of 50.
    const KWColumnItem oczekiwane[] = {{-1, QStringLiteral("LP"), 50},
                                       {proba, QStringLiteral("Lustrzanka"), 60},
                                       {kraj, QStringLiteral("Kraj"), 155},
                                       {rok, QStringLiteral("Rok"), 70}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(gKolumny.Kolumny.Element(i), oczekiwane[i]) << i;

    // Built again, the columns come in the stored order.
    okno->ZastosujUkladKolumn(QStringLiteral("MON"), QStringLiteral("Wąskie"), true);
    EXPECT_EQ(naglowki(), (QStringList{"", "LP", "Lustrzanka", "Kraj", "Rok"}));
    // After the rebuild the order lies in the model itself, so no section is displaced any more
    // and the visual and logical numbers agree again.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(naglowek()->logicalIndex(i), i);
}

TEST_F(KolumnyListy, NothingIsStoredForColumnsOfAnotherTypeOrForNoColumns) {
    const QString plik = PlikUstawienZbioru(QStringLiteral("MON"), QStringLiteral(".columns"));
    okno->ZapiszUkladKolumn(QStringLiteral("MON"), QStringLiteral("*")); // nothing built yet
    EXPECT_FALSE(QFile::exists(plik));
    dodajZbior(QStringLiteral("KS"));
    pokaz(QStringLiteral("KS"));
    // The list now holds the columns of "KS". Storing them under "MON" would replace the coins'
    // set with columns that are not theirs.
    okno->ZapiszUkladKolumn(QStringLiteral("MON"), QStringLiteral("*")); // the books' columns
    EXPECT_FALSE(QFile::exists(plik));
    // An empty type name must pass quietly too. The check below covers the messages of all three
    // calls.
    okno->ZapiszUkladKolumn(QString(), QStringLiteral("*"));
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
}

TEST_F(KolumnyListy, ABrokenSetFileIsReportedAndTheColumnsReadBeforeTheFaultStay) {
    QFile plik(PlikUstawienZbioru(QStringLiteral("MON"), QStringLiteral(".columns")));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // The key of a column line must be an attribute number. "rok" is not one, so reading stops
    // there, and the country from the line before is kept.
    plik.write(QStringLiteral("[*]\n%1=90,Kraj\nrok=70,Rok\n").arg(kraj).toUtf8());
    plik.close();
    pokaz(QStringLiteral("MON"));
    EXPECT_EQ(naglowki(), (QStringList{"", "LP", "Kraj"}));
    // One message is expected for the fault, and it has to name the key that could not be read.
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty.front().contains(QStringLiteral("rok")));
}

TEST_F(KolumnyListy, AHeaderClickSortsByItsAttributeThenTurnsTheDirection) {
    pokaz(QStringLiteral("MON"));
    // No set is stored, so built-in columns stand before the coins' own. The positions are
    // therefore looked up and not written as fixed numbers.
    const int kolumnaKraju = kolumnaAtrybutu(kraj);
    const int kolumnaRoku = kolumnaAtrybutu(rok);
    ASSERT_GT(kolumnaKraju, 1);
    ASSERT_GT(kolumnaRoku, 1);
    // The second and third keys are filled beforehand to show that a click on a header clears
    // them.
    gBaza->Obiekty->Sortowanie.Atrybut2 = rok;
    gBaza->Obiekty->Sortowanie.Atrybut3 = proba;
    okno->ZaznaczObiekt(100003); // Polska
    const auto strzalka = [&](int kolumna) {
        return okno->ModelListy->headerData(kolumna, Qt::Horizontal, Qt::DecorationRole).isValid();
    };

    // Emitting the header's signal runs the window's handler without depending on where the
    // section lies on the screen.
    emit naglowek()->sectionClicked(kolumnaKraju);
    // This is a reference to the live keys, so later checks through k see the state after each
    // click.
    const KryteriaSortowania& k = gBaza->Obiekty->Sortowanie;
    // A direction of 0 is ascending and 1 is descending; -1 means that the key is not used.
    EXPECT_EQ(std::tuple(k.Atrybut1, k.Kierunek1, k.Atrybut2, k.Atrybut3),
              std::tuple(kraj, 0, -1, -1));
    EXPECT_EQ(kraje(), (QStringList{"Austria", "Belgia", "Czechy", "Polska"}));
    EXPECT_EQ(okno->NumerWybranego, 100003); // the selected entry stays selected
    // Polska was in row 2 and sorts last of the four, so the selection has to follow it to row 3.
    EXPECT_EQ(zaznaczoneWiersze(), QList<int>{3});
    EXPECT_TRUE(strzalka(kolumnaKraju));
    EXPECT_FALSE(strzalka(kolumnaRoku));

    // A second click on the same column keeps the attribute and turns the direction from 0 to 1.
    emit naglowek()->sectionClicked(kolumnaKraju);
    EXPECT_EQ(std::tuple(k.Atrybut1, k.Kierunek1), std::tuple(kraj, 1));
    EXPECT_EQ(kraje(), (QStringList{"Polska", "Czechy", "Belgia", "Austria"}));
    EXPECT_EQ(zaznaczoneWiersze(), QList<int>{0});

    // The keys were stored for the type: read back they are the same.
    KryteriaSortowania zapisane = k;
    // Clearing the live keys changes k as well, which is why a copy was taken first. The keys can
    // now come back only from what was stored for the type.
    gBaza->Obiekty->Sortowanie = KryteriaSortowania();
    gBaza->Obiekty->WczytajSortowanie(QStringLiteral("MON"));
    EXPECT_EQ(std::tuple(k.Atrybut1, k.Kierunek1, k.Atrybut2, k.Atrybut3),
              std::tuple(zapisane.Atrybut1, zapisane.Kierunek1, -1, -1));

    emit naglowek()->sectionClicked(kolumnaRoku);
    // Another column starts ascending again, although the last direction was 1. The rows look just
    // as before, so the keys and the arrow are what prove the change.
    EXPECT_EQ(std::tuple(k.Atrybut1, k.Kierunek1), std::tuple(rok, 0));
    EXPECT_EQ(kraje(), (QStringList{"Polska", "Czechy", "Belgia", "Austria"}));
    EXPECT_TRUE(strzalka(kolumnaRoku));
    EXPECT_FALSE(strzalka(kolumnaKraju));

    // "LP" and the hidden column change nothing.
    gBaza->Obiekty->Sortowanie.Atrybut1 = -1;
    // The first key was set to -1 by hand, so a click that sorted after all would show up in it.
    // Changing the key alone does not sort, and the rows keep the order of the last real click.
    emit naglowek()->sectionClicked(1);
    emit naglowek()->sectionClicked(0);
    EXPECT_EQ(k.Atrybut1, -1);
    EXPECT_EQ(kraje(), (QStringList{"Polska", "Czechy", "Belgia", "Austria"}));
}

// The rows' new order is read from the kept indexes of the entry list: the entry the user
// selected is found in it and stays selected and current, and the counts under the list stay.
TEST_F(KolumnyListy, AfterEachHeaderClickTheSelectedEntryIsSelectedAndCurrentInItsNewRow) {
    pokaz(QStringLiteral("MON"));
    const int kolumnaRoku = kolumnaAtrybutu(rok);
    ASSERT_GT(kolumnaRoku, 1);
    okno->ZaznaczObiekt(100002); // Austria, 2002
    const QString liczba = okno->LabelLiczba->text();
    const QString sumy = okno->LabelSumator->text();
    // The same column is clicked three times: ascending, descending, then ascending again. Austria
    // has the latest year, so it goes to row 3, row 0 and row 3.
    const QStringList wedlugRoku[] = {{"Polska", "Czechy", "Belgia", "Austria"},
                                      {"Austria", "Belgia", "Czechy", "Polska"},
                                      {"Polska", "Czechy", "Belgia", "Austria"}};
    for (const QStringList& oczekiwane : wedlugRoku) {
        emit naglowek()->sectionClicked(kolumnaRoku);
        EXPECT_EQ(kraje(), oczekiwane);
        const int wiersz = static_cast<int>(oczekiwane.indexOf(QStringLiteral("Austria")));
        EXPECT_EQ(zaznaczoneWiersze(), QList<int>{wiersz});
        // Qt keeps the current index apart from the selection. Were it left on the old row, the
        // arrow keys would continue from the wrong entry.
        EXPECT_EQ(zaznaczenie()->currentIndex().row(), wiersz);
        EXPECT_EQ(okno->NumerWybranego, 100002);
        EXPECT_EQ(okno->LabelLiczba->text(), liczba);
        EXPECT_EQ(okno->LabelSumator->text(), sumy);
    }
}

TEST_F(KolumnyListy, TheSetMenuOffersTheSetsOfTheTypeWithTheCurrentOneChecked) {
    zapiszZestaw(QStringLiteral("Wąskie"), {{kraj, QStringLiteral("Kraj"), 120}});
    zapiszZestaw(QStringLiteral("*"),
                 {{kraj, QStringLiteral("Kraj"), 100}, {rok, QStringLiteral("Rok"), 70}});
    pokaz(QStringLiteral("MON"));
    // The stored name begins with a capital letter, and the entry must still be found and checked.
    gKolumny.UstawZestaw(QStringLiteral("MON"), QStringLiteral("wąskie")); // letter case aside
    QMenu menu;
    okno->WypelnijMenuUkladow(&menu);
    const QList<QAction*> pozycje = menu.actions();
    // Two sets, a separator and the command for editing. "*" comes first although it was stored
    // second.
    ASSERT_EQ(pozycje.size(), 4);
    EXPECT_EQ(pozycje[0]->text(), QStringLiteral("*"));
    EXPECT_EQ(pozycje[1]->text(), QStringLiteral("Wąskie"));
    EXPECT_EQ(pozycje[1]->data().toInt(), 1);
    EXPECT_FALSE(pozycje[0]->isChecked());
    EXPECT_TRUE(pozycje[1]->isChecked());
    ASSERT_NE(pozycje[1]->actionGroup(), nullptr);
    EXPECT_TRUE(pozycje[1]->actionGroup()->isExclusive());
    EXPECT_TRUE(pozycje[2]->isSeparator());
    EXPECT_EQ(pozycje[3]->text(), QStringLiteral("Edytuj układ kolumn..."));
    EXPECT_TRUE(pozycje[3]->isEnabled());

    // A current set that has vanished from the file gives way to "*".
    gKolumny.UstawZestaw(QStringLiteral("MON"), QStringLiteral("Zniknięty"));
    // Filling the menu also corrects the current set: the name is not in the file, so "*" is
    // checked and becomes the name gKolumny reports.
    okno->WypelnijMenuUkladow(&menu);
    EXPECT_EQ(menu.actions().size(), 4); // rebuilt, not appended
    EXPECT_TRUE(menu.actions()[0]->isChecked());
    EXPECT_EQ(gKolumny.NazwaZestawu(QStringLiteral("MON")), QStringLiteral("*"));
}

TEST_F(KolumnyListy, ChoosingASetStoresTheOneLeftAndShowsTheChosenOne) {
    zapiszZestaw(QStringLiteral("Wąskie"), {{kraj, QStringLiteral("Kraj"), 120}});
    zapiszZestaw(QStringLiteral("*"),
                 {{kraj, QStringLiteral("Kraj"), 100}, {rok, QStringLiteral("Rok"), 70}});
    pokaz(QStringLiteral("MON"));
    okno->ZaznaczObiekt(100002);
    // Column 3 is the year. The new width exists just in the view until something stores it.
    okno->ListViewOsoby->setColumnWidth(3, 99);
    QMenu menu;
    okno->WypelnijMenuUkladow(&menu);
    // The set being left must be stored before the chosen one is built, because building replaces
    // the columns and the width of 99 would be lost with them.
    menu.actions()[1]->trigger();
    EXPECT_EQ(gKolumny.NazwaZestawu(QStringLiteral("MON")), QStringLiteral("Wąskie"));
    EXPECT_EQ(naglowki(), (QStringList{"", "LP", "Kraj"}));
    EXPECT_EQ(okno->ListViewOsoby->columnWidth(2), 120);
    EXPECT_EQ(okno->NumerWybranego, 100002);
    ASSERT_TRUE(gKolumny.Wczytaj(QStringLiteral("MON"), QStringLiteral("*"), false));
    // Item 0 is "LP" and item 1 the country, so the year of column 3 is item 2.
    EXPECT_EQ(gKolumny.Kolumny.Element(2).Szerokosc, 99);

    // The set already current is stored and read again: a renamed attribute shows its name.
    okno->ListViewOsoby->setColumnWidth(2, 130);
    monety->ZnajdzAtrybut(kraj)->Name = QStringLiteral("Kraj emisji");
    okno->WypelnijMenuUkladow(&menu);
    // Storing comes before reading here too: the width of 130 survives, while the caption is taken
    // anew from the renamed attribute.
    menu.actions()[1]->trigger();
    EXPECT_EQ(naglowki(), (QStringList{"", "LP", "Kraj emisji"}));
    EXPECT_EQ(okno->ListViewOsoby->columnWidth(2), 130);
}

TEST_F(KolumnyListy, SwitchingTheTypeKeepsTheColumnsAndKeysOfEachType) {
    // Books: an author and a title on the list, where the coins have three other columns.
    KWModulItem* ksiazki = dodajZbior(QStringLiteral("KS"), false);
    const int autor = dodajAtrybut(ksiazki, QStringLiteral("Autor"))->ID;
    const int tytul = dodajAtrybut(ksiazki, QStringLiteral("Tytuł"))->ID;
    for (int numer : {autor, tytul})
        ksiazki->ZnajdzAtrybut(numer)->OnList = 1;
    dodajObiekt(QStringLiteral("KS"),
                {{autor, QStringLiteral("Prus")}, {tytul, QStringLiteral("Lalka")}});
    dodajObiekt(QStringLiteral("KS"),
                {{autor, QStringLiteral("Reymont")}, {tytul, QStringLiteral("Chłopi")}});
    // Reads the global keys at the time of the call, so the same lambda serves both types after
    // each switch.
    const auto klucze = [] {
        const KryteriaSortowania& k = gBaza->Obiekty->Sortowanie;
        return std::tuple(k.Atrybut1, k.Kierunek1, k.Atrybut2);
    };
    const auto tytuly = [&] {
        QStringList wynik;
        for (int w = 0; w < okno->ModelListy->rowCount(); ++w)
            wynik << okno->ModelListy->ObiektWiersza(w)->WartoscSurowa(tytul);
        return wynik;
    };
    okno->PokazModul(QStringLiteral("KS"));
    emit naglowek()->sectionClicked(kolumnaAtrybutu(tytul));
    ASSERT_TRUE(okno->ZmienModul(QStringLiteral("MON")));
    const QStringList naglowkiMonet = naglowki(); // the built-in columns, then the coins' own
    EXPECT_EQ(naglowkiMonet.mid(naglowkiMonet.size() - 3),
              (QStringList{"Kraj", "Rok", "Lustrzanka"}));
    emit naglowek()->sectionClicked(kolumnaAtrybutu(kraj));
    emit naglowek()->sectionClicked(kolumnaAtrybutu(kraj)); // descending
    // A key and a width changed since anything was stored: the switch itself stores them.
    gBaza->Obiekty->Sortowanie.Atrybut2 = rok;
    // Neither this width nor the second key set above went through a header click, so nothing has
    // stored them yet.
    okno->ListViewOsoby->setColumnWidth(kolumnaAtrybutu(kraj), 155);
    // False means that no switch took place. The columns must not be rebuilt then, or the width of
    // 155 would fall back to the stored one.
    EXPECT_FALSE(okno->ZmienModul(QStringLiteral("MON"))); // shown already
    EXPECT_EQ(okno->ListViewOsoby->columnWidth(kolumnaAtrybutu(kraj)), 155);

    ASSERT_TRUE(okno->ZmienModul(QStringLiteral("KS")));
    const QStringList naglowkiKsiazek = naglowki();
    EXPECT_EQ(naglowkiKsiazek.mid(naglowkiKsiazek.size() - 3),
              (QStringList{"Data wprowadzenia", "Autor", "Tytuł"}));
    // The books keep the 100 they had; the 155 given to a coin column must not carry over.
    EXPECT_EQ(okno->ListViewOsoby->columnWidth(kolumnaAtrybutu(autor)), 100);
    EXPECT_EQ(klucze(), std::tuple(tytul, 0, -1));
    EXPECT_EQ(tytuly(), (QStringList{"Chłopi", "Lalka"}));

    ASSERT_TRUE(okno->ZmienModul(QStringLiteral("MON")));
    EXPECT_EQ(naglowki(), naglowkiMonet);
    EXPECT_EQ(okno->ListViewOsoby->columnWidth(kolumnaAtrybutu(kraj)), 155);
    EXPECT_EQ(okno->ListViewOsoby->columnWidth(kolumnaAtrybutu(rok)), 100);
    // All three parts come from the store: the country descending from the two clicks, and the
    // year as second key from the change made before the switch.
    EXPECT_EQ(klucze(), std::tuple(kraj, 1, rok));
    EXPECT_EQ(kraje(), (QStringList{"Polska", "Czechy", "Belgia", "Austria"}));
}

TEST_F(KolumnyListy, CaptionsEndInAnEllipsisWhateverTheAlignmentAndAccentsFitTheHeader) {
    const int czas = dodajAtrybut(monety, QStringLiteral("Czas (min)"), QStringLiteral("LN"))->ID;
    const int zrodlo = dodajAtrybut(monety, QStringLiteral("Źródło"))->ID;
    const int data = dodajAtrybut(monety, QStringLiteral("Data"), QStringLiteral("DATE"))->ID;
    // Two widths are too small on purpose: 40 cuts the caption of a number column, and 30 is less
    // than a date needs.
    zapiszZestaw(QStringLiteral("*"), {{czas, QStringLiteral("Czas (min)"), 40},
                                       {zrodlo, QStringLiteral("Źródło"), 120},
                                       {data, QStringLiteral("Data"), 30},
                                       {kraj, QStringLiteral("Kraj"), 200}});
    pokaz(QStringLiteral("MON"));
    // WidocznyTekst and PotrzebnaWysokosc belong to the list's own header class, so the test first
    // makes sure that the view uses it.
    auto* lista = dynamic_cast<NaglowekListy*>(naglowek());
    ASSERT_NE(lista, nullptr);

    // A right-aligned caption, sorted by (with its icon): its beginning stays, its end goes.
    gBaza->Obiekty->Sortowanie.Atrybut1 = czas;
    const int kolumnaCzasu = kolumnaAtrybutu(czas);
    ASSERT_FALSE(
        okno->ModelListy->headerData(kolumnaCzasu, Qt::Horizontal, Qt::DecorationRole).isNull());
    // Within 40 pixels the sort icon takes some of the room. Depending on the font, a few letters
    // remain or just the ellipsis, and both are accepted.
    const QString widoczny = lista->WidocznyTekst(kolumnaCzasu, 40);
    EXPECT_TRUE(widoczny.startsWith(u'C') || widoczny == QStringLiteral("…"))
        << widoczny.toStdString();
    EXPECT_TRUE(widoczny.endsWith(QStringLiteral("…"))) << widoczny.toStdString();
    EXPECT_EQ(lista->WidocznyTekst(kolumnaCzasu, 400), QStringLiteral("Czas (min)"));

    // The header is as high as capitals with their accents.
    EXPECT_GE(lista->sizeHint().height(), lista->PotrzebnaWysokosc());
    const QFontMetrics miary(lista->font());
    // The top of the tight rectangle is negative, as it lies above the baseline. Its negation is
    // the height of the accented capital, to which the part below the baseline is added.
    EXPECT_GE(lista->PotrzebnaWysokosc(),
              -miary.tightBoundingRect(QStringLiteral("Ź")).top() + miary.descent());

    // A date column is never narrower than a whole date; the others keep their widths.
    EXPECT_EQ(okno->ListViewOsoby->columnWidth(kolumnaAtrybutu(data)),
              SzerokoscDaty(*okno->ListViewOsoby));
    // The column has to be wider than the bare text of a date, since a cell also needs some margin
    // around it.
    EXPECT_GT(SzerokoscDaty(*okno->ListViewOsoby),
              okno->ListViewOsoby->fontMetrics().horizontalAdvance(QStringLiteral("31-12-2024")));
    EXPECT_EQ(okno->ListViewOsoby->columnWidth(kolumnaAtrybutu(czas)), 40);
    EXPECT_EQ(okno->ListViewOsoby->columnWidth(kolumnaAtrybutu(kraj)), 200);
}
