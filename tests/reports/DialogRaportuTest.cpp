// The report dialog: the attribute sets and field list, the options shown and kept, the
// commands that open other windows.
#include "TestDialoguRaportu.h"
#include "platform/PlikIni.h"
#include "reports/EdytorZestawow.h"
#include "reports/EksportPdf.h"
#include "reports/TFormSortujOsoby.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

using Wiersze = QList<QStringList>;

// A row is the field's caption, its width and its attribute code. This is the full list for the
// coin collection, expected whenever the chosen set yields no usable field.
const Wiersze kWszystkieMonety = {
    {"Nazwa", "150", "1"}, {"[Pochodzenie] Kraj", "120", "102"}, {"Rok", "60", "103"}};

// One settings file and what the dialog must show for it: pozycje are the entries of the set list,
// wybor the index selected in it, and wiersze the field rows. The entry "*" comes first whether
// the file names it or not.
struct PrzypadekZestawow {
    const char* opis;
    QByteArray plik; // empty: no file
    QString wybrany;
    QStringList pozycje;
    int wybor;
    Wiersze wiersze;
};

// Rows follow the order of the Code_n keys in the set, but captions come from the collection: code
// 103 shows as "Rok" even where the file says "Stary rok". Codes that are unknown, "#" or -1 are
// dropped, and if none is left the full list is shown. A width that is missing, 0 or not a number
// becomes 100, while " 45 " is read as 45. A Count of 2147483647 with a single key behind it must
// give just that one entry.
TEST_F(TestDialoguRaportu, ZestawyIWierszePolZPlikuSet) {
    const PrzypadekZestawow przypadki[] = {
        {"brak pliku", {}, "", {"*"}, 0, kWszystkieMonety},
        {"bez gwiazdki, drugi zestaw wybrany",
         "[Dataset]\nCount=2\nSet_1=A\nSet_2=B\n[B]\nCount=2\nCode_1=103\nName_1=Stary rok\n"
         "Width_1=70\nCode_2=102\nName_2=x\nWidth_2=90\n",
         "B",
         {"*", "A", "B"},
         2,
         {{"Rok", "70", "103"}, {"[Pochodzenie] Kraj", "90", "102"}}},
        {"gwiazdka w pliku, nic nie chciane",
         "[Dataset]\nCount=2\nSet_1=*\nSet_2=A\n[*]\nCount=1\nCode_1=1\nWidth_1=33\n",
         "",
         {"*", "A"},
         0,
         {{"Nazwa", "33", "1"}}},
        {"same nieaktualne kody",
         "[Dataset]\nCount=1\nSet_1=A\n[A]\nCount=2\nCode_1=17\nCode_2=99\n",
         "A",
         {"*", "A"},
         1,
         kWszystkieMonety},
        {"kod # i -1 pominięte, szerokości z błędem jako 100",
         "[Dataset]\nCount=1\nSet_1=A\n[A]\nCount=5\nCode_1=#\nCode_2=-1\nCode_3=1\nWidth_3=abc\n"
         "Code_4=103\nWidth_4=0\nCode_5=102\nWidth_5= 45 \n",
         "A",
         {"*", "A"},
         1,
         {{"Nazwa", "100", "1"}, {"Rok", "100", "103"}, {"[Pochodzenie] Kraj", "45", "102"}}},
        {"liczniki bez pokrycia w kluczach",
         "[Dataset]\nCount=2147483647\nSet_1=A\n[A]\nCount=2147483647\nCode_1=103\n",
         "A",
         {"*", "A"},
         1,
         {{"Rok", "100", "103"}}},
        {"chciany zestaw bez sekcji",
         "[Dataset]\nCount=1\nSet_1=A\n",
         "A",
         {"*", "A"},
         1,
         kWszystkieMonety},
    };
    for (const PrzypadekZestawow& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Removes what an earlier case wrote, so that an empty plik really means opening with no
        // file.
        QFile::remove(PlikUstawienZbioru(QStringLiteral("MON"), QStringLiteral(".set")));
        if (!p.plik.isEmpty())
            ZapiszZestawy(QStringLiteral("MON"), p.plik);
        // The same dialog is opened again for each case, so opening must replace the sets and rows
        // of the previous case, not add to them.
        raport.OtworzRaport(false, p.wybrany, QStringLiteral("MON"));
        EXPECT_EQ(Zestawy(), p.pozycje);
        EXPECT_EQ(raport.AdvComboBoxSchematLista->currentIndex(), p.wybor);
        EXPECT_EQ(WierszePol(), p.wiersze);
        // The total is 30 plus the widths of the rows. For set B in the second case that is 30 +
        // 70 + 90 = 190, and for the full list 30 + 150 + 120 + 60 = 360.
        EXPECT_EQ(
            raport.SzerokoscPol(), 30 + [&] {
                int suma = 0;
                for (const QStringList& w : p.wiersze)
                    suma += w[1].toInt();
                return suma;
            }());
    }
}

// The first argument of OtworzRaport picks the mode: true for the list report, false for the
// detailed one. The dialog is opened twice, in a different mode and for a different collection, so
// whatever the first opening set must be replaced by the second.
TEST_F(TestDialoguRaportu, OtwarcieUstawiaZbiorTrybIListyAtrybutow) {
    // Set before opening, because the separator is checked right after OtworzRaport: 1 gives a
    // comma and 0 a semicolon.
    gCSVEksportSeparator = 1;
    raport.OtworzRaport(true, QString(), QStringLiteral("MON"));
    EXPECT_EQ(raport.SeparatorCSV, QStringLiteral(","));
    EXPECT_EQ(raport.windowTitle(), QStringLiteral("Raport lista"));
    EXPECT_EQ(raport.Zbior, monety);
    EXPECT_EQ(raport.LabeledEditZbiorName->text(), QStringLiteral("Monety"));
    EXPECT_FALSE(raport.ComboBoxTypyObiektow->isEnabled());
    EXPECT_EQ(raport.ComboBoxTypyObiektow->count(), 3); // "Wszystkie" first
    EXPECT_EQ(raport.ComboBoxTypyObiektow->currentIndex(), 1);
    EXPECT_EQ(raport.AdvComboBoxGrupowanie->itemText(0), QStringLiteral("Bez grupowania"));
    EXPECT_EQ(raport.AdvComboBoxGrupowanie->itemText(2), QStringLiteral("[Pochodzenie] Kraj"));
    // The item's data holds the attribute code. Code 1 is "Nazwa", the default title attribute.
    EXPECT_EQ(raport.AdvComboBoxAtrybutTytul->currentData().toInt(), 1);
    EXPECT_TRUE(raport.BitBtnCSV->isVisibleTo(&raport));
    EXPECT_FALSE(raport.BitBtnRaportLista->isVisibleTo(&raport));
    EXPECT_FALSE(raport.PanelSzczegoly->isVisibleTo(&raport));
    EXPECT_TRUE(raport.BitBtnPDF->isEnabled());
    EXPECT_TRUE(raport.BitBtnCSV->isEnabled());

    gCSVEksportSeparator = 0;
    raport.OtworzRaport(false, QString(), QStringLiteral("KS"));
    EXPECT_EQ(raport.SeparatorCSV, QStringLiteral(";"));
    EXPECT_EQ(raport.windowTitle(), QStringLiteral("Raport szczegóły"));
    EXPECT_TRUE(raport.BitBtnPDF->isEnabled());
    EXPECT_TRUE(raport.BitBtnRaportLista->isVisibleTo(&raport));
    EXPECT_FALSE(raport.PanelLista->isVisibleTo(&raport));
    // This collection has one attribute, so a larger count would mean that entries of the coin
    // collection were left behind.
    EXPECT_EQ(raport.AdvComboBoxAtrybutTytul->count(), 1);
    EXPECT_EQ(WierszePol(), (Wiersze{{"Nazwa", "200", "1"}}));
}

// Form 0 enables only the two-column option, form 1 only the multiple-photo option, and form 2
// both of them and the height limit as well.
TEST_F(TestDialoguRaportu, ZdjeciaGlowneWlaczajaSwojeOpcje) {
    struct {
        int forma;
        bool dwa, kolumny, wysokosc;
    } const przypadki[] = {{0, false, true, false}, {1, true, false, false}, {2, true, true, true}};
    raport.OtworzRaport(false, QString(), QStringLiteral("MON"));
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.forma);
        raport.AdvComboBoxZdjecieGlowneForma->setCurrentIndex(p.forma);
        raport.AdvComboBoxSchematListaChange();
        EXPECT_EQ(raport.CheckBoxZdjecieGlowneMultiple->isEnabled(), p.dwa);
        EXPECT_EQ(raport.CheckBoxPokazAtrDwieKolumny->isEnabled(), p.kolumny);
        EXPECT_EQ(raport.AdvEditImageMaxH->isEnabled(), p.wysokosc);
        // The choice must also reach the Szczegoly options, not just the control.
        EXPECT_EQ(raport.Szczegoly.AdvComboBoxZdjecieGlowneForma, p.forma);
    }
}

// The first click turns the option off, and that choice survives reopening: in list mode the set
// list, the field list and the edit button are all disabled. Back in detailed mode, a second click
// turns it on again and the edit button comes back.
TEST_F(TestDialoguRaportu, UzyjZestawuWlaczaListeINiePrzepadaWTrybieListy) {
    raport.OtworzRaport(false, QString(), QStringLiteral("MON"));
    raport.CheckBoxUzyjZZestawu->click();
    EXPECT_FALSE(raport.Szczegoly.CheckBoxUzyjZZestawu);
    raport.OtworzRaport(true, QString(), QStringLiteral("MON"));
    EXPECT_FALSE(raport.AdvComboBoxSchematLista->isEnabled());
    EXPECT_FALSE(raport.ListViewPolaLista->isEnabled());
    EXPECT_FALSE(raport.ButtonEdytujZestaw->isEnabled());
    raport.OtworzRaport(false, QString(), QStringLiteral("MON"));
    raport.CheckBoxUzyjZZestawu->click();
    EXPECT_TRUE(raport.ButtonEdytujZestaw->isEnabled());
}

// OpcjeRaportuSzczegolowego works both ways: with true it reads the options from the file into the
// controls, with false it writes them back. The stored index 7 is outside the list, so both the
// control and Szczegoly get 1.
TEST_F(TestDialoguRaportu, OpcjeZPlikuWidacWKontrolkachIWracajaDoZapisu) {
    const QString plik = Sciezka(QStringLiteral("config.ini"));
    // An index the list lacks is the default, 1.
    ZapiszBajty(plik, "[RaportDetail]\nAdvComboBoxZdjecieGlowneForma=7\nAdvEditImageMaxH=420\n"
                      "CheckBoxNowaStrona=0\n");
    {
        PlikIni ini(plik);
        raport.OpcjeRaportuSzczegolowego(ini, true);
    }
    EXPECT_EQ(raport.AdvComboBoxZdjecieGlowneForma->currentIndex(), 1);
    EXPECT_EQ(raport.Szczegoly.AdvComboBoxZdjecieGlowneForma, 1);
    EXPECT_EQ(raport.AdvEditImageMaxH->value(), 420);
    EXPECT_FALSE(raport.CheckBoxNowaStrona->isChecked());

    raport.CheckBoxNowaStrona->click();
    raport.AdvEditImageMaxH->setValue(275);
    {
        // This object's scope ends before the file is read again, so the checks below go through a
        // new PlikIni and not through the one that did the writing.
        PlikIni ini(plik);
        ASSERT_TRUE(raport.OpcjeRaportuSzczegolowego(ini, false));
    }
    const PlikIni ini(plik);
    // The file started with 0 and the box was clicked once, so the stored value must now be 1.
    EXPECT_EQ(ini.CzytajTekst(QStringLiteral("RaportDetail"), QStringLiteral("CheckBoxNowaStrona")),
              QStringLiteral("1"));
    EXPECT_EQ(
        ini.CzytajLiczbe(QStringLiteral("RaportDetail"), QStringLiteral("AdvEditImageMaxH"), 0),
        275);
}

TEST_F(TestDialoguRaportu, TrybZaznaczonychUstalaZakres) {
    raport.OtworzRaport(false, QString(), QStringLiteral("MON"));
    // Ticked first, so that the check below can see TrybZaznaczonych(true) clear it.
    raport.CheckBoxDolaczNumer->setChecked(true);
    raport.TrybZaznaczonych(true);
    EXPECT_TRUE(raport.RadioButtonZaznaczone->isChecked());
    EXPECT_TRUE(raport.RadioButtonZaznaczone->isEnabled());
    EXPECT_FALSE(raport.RadioButtonZbiorczyWszystko->isEnabled());
    EXPECT_FALSE(raport.CheckBoxDolaczNumer->isChecked());
    // Leaving the mode moves the choice to the filter option and enables the whole collection
    // again, but the option for selected entries stays available.
    raport.TrybZaznaczonych(false);
    EXPECT_TRUE(raport.RadioButtonZbiorczeFiltr->isChecked());
    EXPECT_TRUE(raport.RadioButtonZaznaczone->isEnabled());
    EXPECT_TRUE(raport.RadioButtonZbiorczyWszystko->isEnabled());
}

TEST_F(TestDialoguRaportu, TytulAutomatycznyZGrupowaniem) {
    raport.OtworzRaport(true, QString(), QStringLiteral("MON"));
    EXPECT_EQ(raport.TytulRaportu(), QStringLiteral("Lista obiektów: Monety"));
    // Index 2 is "[Pochodzenie] Kraj", as "Bez grupowania" takes index 0. The title puts its own
    // brackets round the caption, hence the doubled ones in the expected text.
    raport.AdvComboBoxGrupowanie->setCurrentIndex(2);
    EXPECT_EQ(raport.TytulRaportu(),
              QStringLiteral("Lista obiektów: Monety grupowanie wg. pola [[Pochodzenie] Kraj]"));
    EXPECT_EQ(raport.LabeledEditRaportName->text(), raport.TytulRaportu());
    // With the automatic title switched off, the text typed in the field is used as it stands.
    raport.CheckBoxTytul->setChecked(false);
    raport.LabeledEditRaportName->setText(QStringLiteral("Mój raport"));
    EXPECT_EQ(raport.TytulRaportu(), QStringLiteral("Mój raport"));
}

// Characters such as ":" and "/" become "_", and an empty title becomes "Raport". The name is
// limited to 255 bytes of UTF-8, not characters: "ą" takes two bytes, so 125 of them and ".pdf"
// make 254, and one more would make 256. The cut must also fall between characters, never inside
// one.
TEST_F(TestDialoguRaportu, NazwaPlikuPdfZTytulu) {
    const struct {
        QString tytul, plik;
    } przypadki[] = {
        {"a:b/c", "a_b_c.pdf"},
        {"", "Raport.pdf"},
        {"Lista obiektów: Monety", "Lista obiektów_ Monety.pdf"},
        {QString(300, QChar(u'ą')), QString(125, QChar(u'ą')) + ".pdf"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PlikRaportuPdf(p.tytul), gFolderRaporty + p.plik);
        EXPECT_LE(QFileInfo(PlikRaportuPdf(p.tytul)).fileName().toUtf8().size(), 255);
    }
}

// The set editor as the dialog sees it: the test changes the file while it is "open".
class EdytorPlikuTestowy : public EdytorZestawow {
public:
    void OtworzZestawyAtrybutow(std::uint8_t, KWModulItem*, const QString& nazwa, int) override {
        otwarty = nazwa;
    }
    bool UtworzZestawAtrybutow(KWModulItem*, const QString&) override { return true; }
    int PokazEdytorZestawow() override {
        // Calling an empty std::function throws, so a test that changes nothing may leave zmiana
        // unset.
        if (zmiana)
            zmiana();
        return 1;
    }
    // Names a different set from the one the test has open, so the test can tell whether the
    // dialog keeps its own choice or takes this one.
    QString ZestawPoZamknieciu() const override { return QStringLiteral("C"); }
    QString otwarty;
    std::function<void()> zmiana;
};

// The dialog must read the file again after the editor closes. At first set B has no section, so
// it stands for the full list; the rewritten file adds set C, changes the order and gives B a
// single field.
TEST_F(TestDialoguRaportu, EdytujOtwieraListeZBiezacymZestawem) {
    ZapiszZestawy(QStringLiteral("MON"), "[Dataset]\nCount=2\nSet_1=A\nSet_2=B\n");
    EdytorPlikuTestowy edytor;
    raport.UstawEdytorZestawow(&edytor);
    raport.OtworzRaport(false, QStringLiteral("B"), QStringLiteral("MON"));
    // Assigned after the report was opened, and run only by PokazEdytorZestawow, so the dialog has
    // already loaded the old file when it changes.
    edytor.zmiana = [this] {
        ZapiszZestawy(QStringLiteral("MON"),
                      "[Dataset]\nCount=3\nSet_1=C\nSet_2=B\nSet_3=A\n[B]\nCount=1\nCode_1=103\n");
    };
    raport.ButtonEdytujZestawClick();
    EXPECT_EQ(edytor.otwarty, QStringLiteral("B"));
    EXPECT_EQ(Zestawy(), (QStringList{"*", "C", "B", "A"}));
    // B stays chosen although the editor reports C.
    EXPECT_EQ(raport.AdvComboBoxSchematLista->currentText(), QStringLiteral("B"));
    // Code 103 has no Width_1 in the new file, so the row gets the default width of 100.
    EXPECT_EQ(WierszePol(), (Wiersze{{"Rok", "100", "103"}}));
}

TEST_F(TestDialoguRaportu, SortowaniePokazujeNowyOpis) {
    TFormSortujOsoby sortuj;
    // Runs when the sort window's choice is applied, and ties that window to the sorting kept in
    // gBaza, from which the description is then taken.
    sortuj.UstawZastosowanie([&] { sortuj.PobierzKryteria(gBaza->Obiekty->Sortowanie); });
    raport.UstawSortowanie(&sortuj);
    gBaza->KodZbioru = QStringLiteral("MON");
    raport.OtworzRaport(false, QString(), QStringLiteral("MON"));
    // Kept so that the test can tell a refreshed description from one that was never updated.
    const QString przed = raport.LabeledEditSortowanie->text();
    m_dialogi->Dodaj(QStringLiteral("TFormSortujOsoby"), [&](QDialog&) {
        // findText returns -1 when no attribute is called "Rok", which would clear the choice. The
        // last check, that the description contains "Rok", would then fail.
        sortuj.Klucze[0]->setCurrentIndex(sortuj.Klucze[0]->findText(QStringLiteral("Rok")));
        sortuj.ComboBoxS1Change();
        sortuj.BitBtn1Click();
        return int(QDialog::Accepted);
    });
    raport.SortowanieZmien();
    // Matching gBaza alone could pass with nothing changed, so the next two checks also ask for a
    // text that differs from the old one and names the new key.
    EXPECT_EQ(raport.LabeledEditSortowanie->text(), gBaza->OpisSortowania());
    EXPECT_NE(raport.LabeledEditSortowanie->text(), przed);
    EXPECT_TRUE(raport.LabeledEditSortowanie->text().contains(QStringLiteral("Rok")));
}

} // namespace
