/*
 * Checks the attribute-set dialog, which splits a module's attributes between the rows of one set
 * (`ListViewPola`) and those left over (`ListViewPolaAll`), and keeps the sets in `MON.set`. A
 * test opens the dialog on a set, selects rows and clicks buttons, then compares both lists and
 * the stored sets, which it reads through a separate `ZestawyAtrybutow`. Moving rows changes only
 * the lists; the file changes on saving, creating or deleting a set. Answers to prompts must be
 * queued in `wykonawca` before the click that raises them.
 */
#include "editing/TFormEdycjaZestawu.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiTestowe.h"
#include "fakes_gui/WykonawcaDialogowTestowy.h"
#include "model/ModulItem.h"
#include "model/ZestawyAtrybutow.h"
#include "model/Zmienneglobalne.h"
#include "reports/TFormFormularzEdycjaPolaRaportu.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Unlike a module handed to the database, this one belongs to the fixture, and the form gets a
// plain pointer to it.
class EdycjaZestawu : public ::testing::Test {
protected:
    void SetUp() override {
        ResetujZmienneGlobalne();
        ASSERT_TRUE(m_tmp.isValid());
        gFolderUstawienia = m_tmp.path() + QStringLiteral("/Ustawienia/");
        ASSERT_TRUE(QDir().mkpath(gFolderUstawienia));
        m_modul = std::make_unique<KWModulItem>(QStringLiteral("Monety"), QStringLiteral("Moneta"),
                                                QStringLiteral("MON"));
        // The order here is the order in which the default set lists the attributes. The
        // lower-case `kraj` and the initial `Ł` make the sorting tests tell Polish order from
        // plain code order, which would put both after `Średnica` or `Nazwa`.
        Dodaj(1, "Nazwa", 200);
        Dodaj(1001, "Średnica", 90);
        Dodaj(1002, "kraj", 120);
        Dodaj(1003, "Łączna waga", 70);
        Dodaj(1004, "Awers", 110);
    }
    void TearDown() override { ResetujZmienneGlobalne(); }

    void Dodaj(int numer, const char* nazwa, int szerokosc) {
        m_modul->Atrybuty.Dodaj(
            std::make_unique<TOpisAtr>(numer, QString::fromUtf8(nazwa), szerokosc));
    }
    static QString Plik() { return gFolderUstawienia + QStringLiteral("MON.set"); }

    // Column 0 holds the attribute's name and column 1 its width, in both lists.
    static QStringList Kolumna(const QTreeWidget* lista, int kolumna) {
        QStringList wynik;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            wynik << lista->topLevelItem(i)->text(kolumna);
        return wynik;
    }
    static QStringList Combo(const QComboBox* combo) {
        QStringList wynik;
        for (int i = 0; i < combo->count(); ++i)
            wynik << combo->itemText(i);
        return wynik;
    }
    // May be called several times in one test; each call loads the named set anew into the same
    // form.
    void Otworz(const QString& nazwa, std::uint8_t tryb = 0) {
        forma.OtworzZestawyAtrybutow(tryb, m_modul.get(), nazwa);
    }
    // The row counts from 0. It becomes the current row, which the buttons for moving and editing
    // then work on.
    void Zaznacz(QTreeWidget* lista, int wiersz) {
        lista->setCurrentItem(lista->topLevelItem(wiersz));
    }
    // Answers the name prompt with the text.
    void NazwaWPytaniu(const QString& nazwa, const QString& tytul) {
        // Captures by value, since the handler runs only at a later click, when the arguments of
        // this call may be gone. The title is checked too, because two buttons raise the same
        // prompt for different purposes.
        wykonawca->Dodaj(QStringLiteral("TFormTekst"), [=](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), tytul);
            Kontrolka<QLineEdit>(d, QStringLiteral("AdvEdit1"))->setText(nazwa);
            Kliknij(d, QStringLiteral("ButtonTak"));
            return int(QDialog::Accepted);
        });
    }

    QTemporaryDir m_tmp;
    // Declared before `forma`, so the module outlives the form that points to it.
    std::unique_ptr<KWModulItem> m_modul;
    ZainstalowanaInterakcjaTestowa rozmowa;
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    TFormEdycjaZestawu forma;
};

TEST_F(EdycjaZestawu, WithoutAFileTheDefaultSetShowsEveryAttributeAndCanBeSaved) {
    // The name is in no file, so the dialog falls back to `*`, which holds all five attributes
    // with their own widths and leaves nothing in the available list.
    Otworz(QStringLiteral("Nieznany"));
    EXPECT_EQ(Combo(forma.AdvComboBoxSchemat), QStringList{"*"});
    EXPECT_EQ(forma.BiezacyZestaw, QStringLiteral("*"));
    EXPECT_EQ(Kolumna(forma.ListViewPola, 0),
              (QStringList{"Nazwa", "Średnica", "kraj", "Łączna waga", "Awers"}));
    EXPECT_EQ(Kolumna(forma.ListViewPola, 1), (QStringList{"200", "90", "120", "70", "110"}));
    EXPECT_EQ(forma.ListViewPolaAll->topLevelItemCount(), 0);
    EXPECT_FALSE(forma.ButtonZapiszZestawJako->isEnabled());
    EXPECT_FALSE(forma.ButtonUsun->isEnabled());
    // Opening on the fallback set does not create the file; only the save below does.
    EXPECT_FALSE(QFile::exists(Plik()));

    // Row 1 is `Średnica`. Once it is taken out, `kraj` moves up to index 1, which is the entry
    // checked in the saved set.
    Zaznacz(forma.ListViewPola, 1);
    forma.SpeedButton2->click();
    Kliknij(forma, QStringLiteral("ButtonZapisz"));
    const ZestawyAtrybutow plik(QStringLiteral("MON"));
    EXPECT_EQ(plik.NazwyZestawow(), QStringList{"*"});
    EXPECT_EQ(plik.Wpisy(QStringLiteral("*")).size(), 4);
    EXPECT_EQ(plik.Wpisy(QStringLiteral("*"))[1],
              (WpisZestawuAtrybutow{QStringLiteral("kraj"), "120", "1002"}));
}

TEST_F(EdycjaZestawu, ASetShowsItsLiveEntriesAndSavingDropsTheStaleOnes) {
    // Entries are matched by code, not by name. Code 1003 is live, so its row shows the current
    // name `Łączna waga` with the stored width 55. Codes 77 and `x` match no attribute and are
    // left out. Code 1 has no width and gets 100, not the attribute's own 200.
    ZapiszBajty(Plik(), "[Dataset]\nCount=2\nSet_1=Krótki\nSet_2=Ąb\n"
                        "[Krótki]\nCount=4\nName_1=Stara nazwa\nWidth_1=55\nCode_1=1003\n"
                        "Name_2=Usunięty\nWidth_2=40\nCode_2=77\nCode_3=x\nCode_4=1\n");
    // The set is found whatever the letter case, and `BiezacyZestaw` then takes the spelling of
    // the file. `Ąb` is listed although it has no section of its own.
    Otworz(QStringLiteral("KRÓTKI"));
    // "*" heads the list when the file does not name it; the combo sorts the names.
    EXPECT_EQ(forma.NazwyZestawow(), (QStringList{"*", QStringLiteral("Krótki"), "Ąb"}));
    EXPECT_EQ(Combo(forma.AdvComboBoxSchemat), (QStringList{"*", "Ąb", QStringLiteral("Krótki")}));
    EXPECT_EQ(forma.BiezacyZestaw, QStringLiteral("Krótki"));
    EXPECT_EQ(Kolumna(forma.ListViewPola, 0), (QStringList{"Łączna waga", "Nazwa"}));
    EXPECT_EQ(Kolumna(forma.ListViewPola, 1), (QStringList{"55", "100"}));
    EXPECT_EQ(Kolumna(forma.ListViewPolaAll, 0), (QStringList{"Średnica", "kraj", "Awers"}));
    EXPECT_TRUE(forma.ButtonUsun->isEnabled());

    // Saving writes the two rows shown, so the four stored entries become two, with current names
    // and the filled-in width. The list of names in the file gains `*`.
    Kliknij(forma, QStringLiteral("ButtonZapisz"));
    EXPECT_EQ(ZestawyAtrybutow(QStringLiteral("MON")).Wpisy(QStringLiteral("Krótki")),
              (QList<WpisZestawuAtrybutow>{{QStringLiteral("Łączna waga"), "55", "1003"},
                                           {QStringLiteral("Nazwa"), "100", "1"}}));
    EXPECT_EQ(ZestawyAtrybutow(QStringLiteral("MON")).NazwyZestawow(),
              (QStringList{"*", QStringLiteral("Krótki"), "Ąb"}));
}

TEST_F(EdycjaZestawu, MovingRowsKeepsTheirOrderRulesAndWritesNothing) {
    Otworz(QStringLiteral("*"));
    // Moves all rows of the set to the available list at once.
    forma.SpeedButton4->click();
    // Back in the available list in Polish order, letter case deciding last.
    EXPECT_EQ(Kolumna(forma.ListViewPolaAll, 0),
              (QStringList{"Awers", "kraj", "Łączna waga", "Nazwa", "Średnica"}));
    // Row 4 is `Średnica`, the last of five. Taking it leaves four rows, so the choice falls back
    // to row 3, `Nazwa`.
    Zaznacz(forma.ListViewPolaAll, 4);
    forma.SpeedButton3->click();
    // The row now at the same place is chosen: the last, as the last was taken.
    EXPECT_EQ(forma.ListViewPolaAll->currentItem()->text(0), QStringLiteral("Nazwa"));
    Zaznacz(forma.ListViewPola, 0);
    Zaznacz(forma.ListViewPolaAll, 0);
    // Selects the set's row again, so that both lists have a selection when the button is clicked:
    // `Awers` is what moves, and `Średnica` marks the place before which it goes.
    forma.ListViewPola->topLevelItem(0)->setSelected(true);
    forma.SpeedButton3->click(); // goes before the chosen set row
    EXPECT_EQ(Kolumna(forma.ListViewPola, 0), (QStringList{"Awers", "Średnica"}));
    // After taking rows in, the available list keeps its order.
    EXPECT_EQ(Kolumna(forma.ListViewPolaAll, 0), (QStringList{"kraj", "Łączna waga", "Nazwa"}));

    Zaznacz(forma.ListViewPola, 1);
    // The button is enabled even on the last row; the click then changes nothing.
    EXPECT_TRUE(forma.SpeedButtonDol->isEnabled());
    forma.SpeedButtonDol->click(); // the last row stays last
    EXPECT_EQ(Kolumna(forma.ListViewPola, 0), (QStringList{"Awers", "Średnica"}));
    forma.SpeedButtonGora->click();
    EXPECT_EQ(Kolumna(forma.ListViewPola, 0), (QStringList{"Średnica", "Awers"}));
    // The choice travels with the moved row, so repeated clicks keep moving the same attribute.
    EXPECT_EQ(forma.ListViewPola->currentItem()->text(0), QStringLiteral("Średnica"));
    forma.SpeedButtonGora->click(); // the first row stays first
    EXPECT_EQ(Kolumna(forma.ListViewPola, 0), (QStringList{"Średnica", "Awers"}));

    // Takes `Średnica` out of the set. It returns to its sorted place in the available list, and
    // the remaining row, `Awers`, becomes the chosen one.
    forma.SpeedButton2->click();
    EXPECT_EQ(Kolumna(forma.ListViewPolaAll, 0),
              (QStringList{"kraj", "Łączna waga", "Nazwa", "Średnica"}));
    EXPECT_EQ(forma.ListViewPola->currentItem()->text(0), QStringLiteral("Awers"));
    EXPECT_FALSE(QFile::exists(Plik()));
}

TEST_F(EdycjaZestawu, EditingAWidthGoesThroughTheFieldDialog) {
    Otworz(QStringLiteral("*"));
    EXPECT_FALSE(forma.SpeedButtonEdytujWpis->isEnabled());
    Zaznacz(forma.ListViewPola, 2);
    EXPECT_TRUE(forma.SpeedButtonEdytujWpis->isEnabled());
    // Two answers are queued for two ways into the same dialog: the first serves the button, the
    // second the double click. The first applies 333; the second types 999 but closes without
    // applying.
    wykonawca->Dodaj(QStringLiteral("TFormFormularzEdycjaPolaRaportu"), [](QDialog& d) {
        EXPECT_EQ(Kontrolka<QLineEdit>(d, QStringLiteral("LabeledEditOpis"))->text(),
                  QStringLiteral("kraj"));
        EXPECT_EQ(Kontrolka<QLineEdit>(d, QStringLiteral("LabeledEditSzerokosc"))->text(), "120");
        Kontrolka<QLineEdit>(d, QStringLiteral("LabeledEditSzerokosc"))->setText("333");
        Kliknij(d, QStringLiteral("ButtonZastosuj"));
        return int(QDialog::Accepted);
    });
    wykonawca->Dodaj(QStringLiteral("TFormFormularzEdycjaPolaRaportu"), [](QDialog& d) {
        Kontrolka<QLineEdit>(d, QStringLiteral("LabeledEditSzerokosc"))->setText("999");
        Kliknij(d, QStringLiteral("ButtonZamknij"));
        return int(QDialog::Rejected);
    });
    forma.SpeedButtonEdytujWpis->click();
    // The signal is emitted directly, as there is no mouse to double-click with. The width must
    // still be 333 afterwards, since the second dialog was closed without applying.
    emit forma.ListViewPola->itemDoubleClicked(forma.ListViewPola->topLevelItem(2), 0);
    EXPECT_EQ(forma.ListViewPola->topLevelItem(2)->text(1), QStringLiteral("333"));
}

TEST_F(EdycjaZestawu, NewNamesAreTrimmedAndDuplicatesAndReservedNamesRefused) {
    // This file names `*` itself, so the dialog has no need to add it.
    ZapiszBajty(Plik(), "[Dataset]\nCount=2\nSet_1=*\nSet_2=podgląd\n[podgląd]\nCount=0\n");
    Otworz(QStringLiteral("*"));
    // Kept as raw bytes, so that even a rewrite with the same sets but another layout would be
    // noticed.
    const QByteArray przed = CzytajBajty(Plik());
    // Four refused names: the first differs from `podgląd` only in case, the second matches the
    // section that lists the sets, the third holds a bracket that would end a section header
    // early, and the fourth is empty once trimmed.
    NazwaWPytaniu(QStringLiteral("Podgląd"), QStringLiteral("Nowy zestaw"));
    NazwaWPytaniu(QStringLiteral("dataset"), QStringLiteral("Nowy zestaw"));
    NazwaWPytaniu(QStringLiteral("a]b"), QStringLiteral("Nowy zestaw"));
    NazwaWPytaniu(QStringLiteral("   "), QStringLiteral("Nowy zestaw"));
    for (int i = 0; i < 4; ++i)
        forma.ButtonZapiszJako->click();
    // Three messages for four tries: the blank name is dropped without one.
    ASSERT_EQ(rozmowa->komunikaty.size(), 3);
    EXPECT_EQ(rozmowa->komunikaty[0], QStringLiteral("Zestaw o takiej nazwie już istnieje!"));
    EXPECT_EQ(rozmowa->komunikaty[1], ZestawyAtrybutow::KomunikatNazwy("dataset"));
    EXPECT_EQ(rozmowa->komunikaty[2], ZestawyAtrybutow::KomunikatNazwy("a]b"));
    EXPECT_EQ(CzytajBajty(Plik()), przed);

    NazwaWPytaniu(QStringLiteral("  Złote  "), QStringLiteral("Nowy zestaw"));
    // Despite its name, `ButtonZapiszJako` creates an empty set: no rows in it and all five
    // attributes available. Copying the rows shown is the work of `ButtonZapiszZestawJako`.
    forma.ButtonZapiszJako->click();
    EXPECT_EQ(forma.BiezacyZestaw, QStringLiteral("Złote"));
    EXPECT_EQ(forma.ListViewPola->topLevelItemCount(), 0);
    EXPECT_EQ(forma.ListViewPolaAll->topLevelItemCount(), 5);
    const ZestawyAtrybutow plik(QStringLiteral("MON"));
    EXPECT_EQ(plik.NazwyZestawow(), (QStringList{"*", QStringLiteral("podgląd"), "Złote"}));
    // An empty set still gets its own section, not just an entry in the list of names.
    EXPECT_TRUE(plik.MaSekcje(QStringLiteral("Złote")));
}

TEST_F(EdycjaZestawu, SaveAsWritesTheShownRowsUnderTheNewName) {
    Otworz(QStringLiteral("*"));
    // Written after the dialog was already opened once, so opening it on `A` works only if the
    // file is read again. The entry has no name; `Awers` comes from the module, while the stored
    // width 44 wins over the attribute's 110.
    ZapiszBajty(Plik(), "[Dataset]\nCount=1\nSet_1=A\n[A]\nCount=1\nCode_1=1004\nWidth_1=44\n");
    Otworz(QStringLiteral("A"));
    NazwaWPytaniu(QStringLiteral("Kopia"), QStringLiteral("Zapisz jako"));
    forma.ButtonZapiszZestawJako->click();
    EXPECT_EQ(forma.BiezacyZestaw, QStringLiteral("Kopia"));
    // The copy holds the row as shown, with the name filled in. It is added after `A`, and `*` now
    // heads the stored list.
    EXPECT_EQ(ZestawyAtrybutow(QStringLiteral("MON")).Wpisy(QStringLiteral("Kopia")),
              (QList<WpisZestawuAtrybutow>{{QStringLiteral("Awers"), "44", "1004"}}));
    EXPECT_EQ(ZestawyAtrybutow(QStringLiteral("MON")).NazwyZestawow(),
              (QStringList{"*", "A", "Kopia"}));
}

TEST_F(EdycjaZestawu, DeletingAsksThenListsTheOthersWithTheDefault) {
    ZapiszBajty(Plik(), "[Dataset]\nCount=3\nSet_1=A\nSet_2=B\nSet_3=C\n"
                        "[A]\nCount=0\n[B]\nCount=0\n[C]\nCount=0\n");
    Otworz(QStringLiteral("B"));
    // The first answer is no. The names must then be exactly those written above, without `*`,
    // which shows that a declined deletion does not rewrite the list.
    wykonawca->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) {
        Kliknij(d, QStringLiteral("ButtonNie"));
        return int(QDialog::Rejected);
    });
    forma.ButtonUsun->click();
    EXPECT_EQ(ZestawyAtrybutow(QStringLiteral("MON")).NazwyZestawow(),
              (QStringList{"A", "B", "C"}));

    wykonawca->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) {
        Kliknij(d, QStringLiteral("ButtonTak"));
        return int(QDialog::Accepted);
    });
    forma.ButtonUsun->click();
    EXPECT_EQ(ZestawyAtrybutow(QStringLiteral("MON")).NazwyZestawow(),
              (QStringList{"*", "A", "C"}));
    // Reopened on the asked name, which is gone: the default is shown.
    EXPECT_EQ(forma.BiezacyZestaw, QStringLiteral("*"));
    EXPECT_EQ(Combo(forma.AdvComboBoxSchemat), (QStringList{"*", "A", "C"}));
}

TEST_F(EdycjaZestawu, CreatingFromOutsideMakesAnEmptySetTheDialogOpensOn) {
    // Creates the set with no dialog shown and no prompt queued. The form also remembers the
    // module in `ModulZestawu`.
    ASSERT_TRUE(forma.UtworzZestawAtrybutow(m_modul.get(), QStringLiteral("Podgląd")));
    EXPECT_EQ(forma.ModulZestawu, m_modul.get());
    // Opens in mode 1, where the other tests of this fixture use 0. The new set is found by name
    // and not replaced by `*`, and being empty it leaves all five attributes available.
    Otworz(QStringLiteral("Podgląd"), 1);
    EXPECT_EQ(forma.BiezacyZestaw, QStringLiteral("Podgląd"));
    EXPECT_EQ(forma.ListViewPola->topLevelItemCount(), 0);
    EXPECT_EQ(forma.ListViewPolaAll->topLevelItemCount(), 5);
}

} // namespace
