/*
 * Checks the column-set form against a `MON.columns` file in a temporary settings folder. A test
 * usually writes the file as bytes, opens the form on a set, clicks its buttons, then compares the
 * rows shown, the result fields and the file's text. Dialogs that a click raises are answered by
 * handlers queued in `wykonawca` beforehand, while messages and warnings collect in `rozmowa`. The
 * fixture fills the shared globals (settings folder, column settings, database) before each test
 * and resets them afterwards.
 */
#include "editing/TFormDostosujKolumny.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiTestowe.h"
#include "fakes_gui/WykonawcaDialogowTestowy.h"
#include "model/Baza.h"
#include "model/Kolumny.h"
#include "model/Zmienneglobalne.h"
#include "platform/gui/TFormWyborPol.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class DostosujKolumny : public ::testing::Test {
protected:
    // The members, `forma` among them, are built before this runs, so the form exists before the
    // globals are filled. A failed ASSERT ends the set-up, and the test body is then skipped.
    void SetUp() override {
        ResetujZmienneGlobalne();
        gKolumny = KW_ColumnsSettings();
        ASSERT_TRUE(m_tmp.isValid());
        gFolderUstawienia = m_tmp.path() + QStringLiteral("/Ustawienia/");
        ASSERT_TRUE(QDir().mkpath(gFolderUstawienia));
        // The numbers are the keys in the columns file. The name fills in for an empty one there,
        // while the width serves columns chosen anew: 1002 comes in with 120, but 1001 without a
        // width in the file shows 100, not 90.
        auto m = std::make_unique<KWModulItem>(QStringLiteral("Monety"), QStringLiteral("Moneta"),
                                               QStringLiteral("MON"));
        m->Atrybuty.Dodaj(std::make_unique<TOpisAtr>(1, QStringLiteral("Nazwa"), 200));
        m->Atrybuty.Dodaj(std::make_unique<TOpisAtr>(1001, QStringLiteral("Średnica"), 90));
        m->Atrybuty.Dodaj(std::make_unique<TOpisAtr>(1002, QStringLiteral("Kraj"), 120));
        gBaza->DodajModul(std::move(m));
    }
    void TearDown() override {
        gKolumny = KW_ColumnsSettings();
        ResetujZmienneGlobalne();
    }
    static QString Plik() { return gFolderUstawienia + QStringLiteral("MON.columns"); }
    // Column 0 holds the name, 1 the width and 2 the attribute number. Rows are read from top to
    // bottom, so a comparison also checks their order.
    QStringList Kolumna(int k) const {
        QStringList wynik;
        for (int i = 0; i < forma.ListViewPola->topLevelItemCount(); ++i)
            wynik << forma.ListViewPola->topLevelItem(i)->text(k);
        return wynik;
    }

    // Members are destroyed in reverse order: the form goes first, while both installed fakes and
    // the temporary folder still exist.
    QTemporaryDir m_tmp;
    ZainstalowanaInterakcjaTestowa rozmowa;
    ZainstalowanyWykonawcaDialogowTestowy wykonawca;
    TFormDostosujKolumny forma;
};

TEST_F(DostosujKolumny, ValuesAreSplitAtTheFirstCommaWithWidth100WhenThereIsNoNumber) {
    // `150,Nazwa, pełna` gives width 150 and keeps the second comma in the name. A lone comma
    // gives neither part, so the width is 100 and the name comes from attribute 1001. Without a
    // comma the whole value is the name. `abc` is not a number, so that width is 100 too.
    ZapiszBajty(Plik(), "[Default]\nSetName=Wąski\n[Wąski]\n1=150,Nazwa, pełna\n1001=,\n"
                        "1002=Kraj pochodzenia\nx=abc,Coś\n");
    forma.OtworzZestawy(1, QStringLiteral("MON"), QStringLiteral("Wąski"));
    // "Default" is no set.
    EXPECT_EQ(forma.AdvComboBoxZestawy->count(), 1);
    EXPECT_EQ(Kolumna(0), (QStringList{QStringLiteral("Nazwa, pełna"), QStringLiteral("Średnica"),
                                       QStringLiteral("Kraj pochodzenia"), QStringLiteral("Coś")}));
    EXPECT_EQ(Kolumna(1), (QStringList{"150", "100", "100", "100"}));
    // The key `x` is not a number; its row is kept and gets -100.
    EXPECT_EQ(Kolumna(2), (QStringList{"1", "1001", "1002", "-100"}));
    // Values filled in while loading do not count as a change to save.
    EXPECT_FALSE(forma.SpeedButtonSave->isEnabled());
}

TEST_F(DostosujKolumny, SavingWritesTheSetOnlyAndMarksTheCurrentSetInModeOne) {
    ZapiszBajty(Plik(), "[Default]\nSetName=Wąski\n[Wąski]\n1=150,Nazwa\n1001=90,Średnica\n");
    // Makes the edited set the current one of MON, the case in which `ZmienionoBiezacy` is
    // expected after the save.
    gKolumny.UstawZestaw(QStringLiteral("MON"), QStringLiteral("Wąski"));
    forma.OtworzZestawy(1, QStringLiteral("MON"), QStringLiteral("Wąski"));
    forma.ListViewPola->setCurrentItem(forma.ListViewPola->topLevelItem(1));
    EXPECT_TRUE(forma.SpeedButtonGora->isEnabled());
    forma.SpeedButtonGora->click();
    EXPECT_TRUE(forma.SpeedButtonSave->isEnabled());
    forma.SpeedButtonSave->click();
    // Rows are written in the order shown, so 1001 now precedes 1.
    EXPECT_EQ(QString::fromUtf8(CzytajBajty(Plik())),
              QStringLiteral("[Default]\nSetName=Wąski\n[Wąski]\n1001=90,Średnica\n1=150,Nazwa\n"));
    EXPECT_TRUE(forma.ZmienionoBiezacy);
}

TEST_F(DostosujKolumny, NewSetsAreCheckedAndAnEmptyOneVanishesAtChoosing) {
    ZapiszBajty(Plik(), "[Default]\nSetName=A\n[A]\n1=150,Nazwa\n");
    forma.OtworzZestawy(1, QStringLiteral("MON"), QStringLiteral("A"));
    // Answers are taken in order, one for each click of `Button1`. `a` collides with `A` because
    // case is ignored, `Default` is refused as a name, and the last is accepted once trimmed. The
    // lambda keeps only a pointer, which outlives the loop because it points to a string literal.
    for (const char* nazwa : {"a", "Default", "  Pełny  "})
        wykonawca->Dodaj(QStringLiteral("TFormTekst"), [nazwa](QDialog& d) {
            Kontrolka<QLineEdit>(d, QStringLiteral("AdvEdit1"))->setText(QString::fromUtf8(nazwa));
            Kliknij(d, QStringLiteral("ButtonTak"));
            return int(QDialog::Accepted);
        });
    for (int i = 0; i < 3; ++i)
        forma.Button1->click();
    ASSERT_EQ(rozmowa->komunikaty.size(), 2);
    EXPECT_EQ(rozmowa->komunikaty[0], QStringLiteral("Zestaw o takiej nazwie już istnieje!"));
    EXPECT_TRUE(rozmowa->komunikaty[1].contains(QStringLiteral("Default")));
    EXPECT_EQ(forma.AdvComboBoxZestawy->currentText(), QStringLiteral("Pełny"));
    EXPECT_EQ(forma.ListViewPola->topLevelItemCount(), 0);

    wykonawca->Dodaj(QStringLiteral("TFormWyborPol"), [](QDialog& d) {
        auto& wybor = static_cast<TFormWyborPol&>(d);
        // The order of these numbers becomes the order of the columns, so Kraj comes before Nazwa.
        wybor.WybranePola = {"1002", "1"};
        return int(QDialog::Accepted);
    });
    forma.SpeedButton2->click();
    EXPECT_EQ(Kolumna(0), (QStringList{"Kraj", "Nazwa"}));
    EXPECT_EQ(Kolumna(1), (QStringList{"120", "200"}));
    forma.BitBtn2->click();
    EXPECT_TRUE(forma.Wybrano);
    EXPECT_EQ(forma.WybranyZestaw, QStringLiteral("Pełny"));
    // Choosing also writes the set that was not saved yet. `SetName` stays `A`: the choice is
    // handed back in `WybranyZestaw`, not marked in the file.
    EXPECT_EQ(QString::fromUtf8(CzytajBajty(Plik())),
              QStringLiteral("[Default]\nSetName=A\n[A]\n1=150,Nazwa\n[Pełny]\n1002=120,Kraj\n"
                             "1=200,Nazwa\n"));
}

// A new set left without columns is not written; "Wybierz" reports the set shown after the sets
// are listed again, which exists, so the main window never falls back to "*".
TEST_F(DostosujKolumny, ChoosingAnEmptyNewSetReportsTheSetShownAfterListing) {
    ZapiszBajty(Plik(), "[Default]\nSetName=B\n[A]\n1=150,Nazwa\n[B]\n1001=90,Średnica\n");
    // Each pair is the set asked for and the set reported. Once `Pusty` is gone the form shows A,
    // whether it was opened on B or on A.
    const std::pair<const char*, const char*> przypadki[] = {{"B", "A"}, {"A", "A"}};
    for (const auto& [zadany, wybrany] : przypadki) {
        forma.OtworzZestawy(1, QStringLiteral("MON"), QString::fromUtf8(zadany));
        wykonawca->Dodaj(QStringLiteral("TFormTekst"), [](QDialog& d) {
            Kontrolka<QLineEdit>(d, QStringLiteral("AdvEdit1"))->setText(QStringLiteral("Pusty"));
            Kliknij(d, QStringLiteral("ButtonTak"));
            return int(QDialog::Accepted);
        });
        forma.Button1->click();
        ASSERT_EQ(forma.AdvComboBoxZestawy->currentText(), QStringLiteral("Pusty"));
        forma.BitBtn2->click();
        EXPECT_EQ(forma.WybranyZestaw, QString::fromUtf8(wybrany)) << zadany;
        // `Wybrano` is set only if the reported set differs from the one asked for: B to A counts
        // as a choice, A to A does not.
        EXPECT_EQ(forma.Wybrano, QString::fromUtf8(zadany) != QString::fromUtf8(wybrany)) << zadany;
        EXPECT_EQ(forma.AdvComboBoxZestawy->findText(QStringLiteral("Pusty")), -1) << zadany;
    }
    EXPECT_EQ(QString::fromUtf8(CzytajBajty(Plik())),
              QStringLiteral("[Default]\nSetName=B\n[A]\n1=150,Nazwa\n[B]\n1001=90,Średnica\n"));
}

TEST_F(DostosujKolumny, TheDefaultSetCannotBeDeleted) {
    forma.OtworzZestawy(0, QStringLiteral("MON"), QStringLiteral("*"));
    EXPECT_EQ(forma.AdvComboBoxZestawy->currentText(), QStringLiteral("*"));
    // No dialog answer is queued, as the refusal comes as a warning before any question.
    forma.Button2->click();
    EXPECT_EQ(rozmowa->ostrzezenia,
              QStringList{QStringLiteral("Nie można usunąć zestawu domyślnego!")});
    EXPECT_FALSE(QFile::exists(Plik()));
}

} // namespace
