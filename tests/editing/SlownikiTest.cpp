#include "TestEdytora.h"
#include "editing/TFormSlownikEdycja.h"
#include "editing/TFormSlownikWybor.h"
#include "editing/TFormZestawyParametrow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

class SlownikiTest : public TestEdytora {
protected:
    static QStringList Wybrane(const TFormSlownikWybor& w) {
        QStringList wynik;
        for (int i = 0; i < w.ListBox1->count(); ++i)
            if (w.ListBox1->item(i)->isSelected())
                wynik << w.ListBox1->item(i)->text();
        return wynik;
    }
    // The dictionary editor's answer: the memo's new text saved, or cancelled.
    void EdytujSlownik(std::optional<QString> tekst) {
        dialogi->Dodaj(QStringLiteral("TFormSlownikEdycja"), [tekst](QDialog& d) {
            if (!tekst) {
                Kliknij(d, QStringLiteral("BitBtn3"));
                return d.result();
            }
            Kontrolka<QPlainTextEdit>(d, QStringLiteral("MemoLista"))->setPlainText(*tekst);
            Kliknij(d, QStringLiteral("BitBtn1"));
            return d.result();
        });
    }
};

TEST_F(SlownikiTest, EdytorSlownikaZapisujeWedlugRegulyIAnulujeBezZmian) {
    QStringList slownik{QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a"),
                        QStringLiteral("c")};
    TFormSlownikEdycja edytor;
    edytor.UstawSlownik(QStringLiteral("Tytuł"), &slownik);
    EXPECT_EQ(edytor.LabelTytul->text(), u"Tytuł");
    edytor.SpeedButtonSort->click();
    EXPECT_EQ(edytor.MemoLista->toPlainText(), u"A\nb\nc");
    edytor.BitBtn3->click();
    EXPECT_EQ(slownik.size(), 4);

    edytor.UstawSlownik(QStringLiteral("Tytuł"), &slownik);
    edytor.BitBtn1->click();
    EXPECT_FALSE(edytor.ZapisanoZmiany);
    // Saving without a change still stores by the rule: "a" equals "A".
    EXPECT_EQ(slownik,
              (QStringList{QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("c")}));

    edytor.UstawSlownik(QStringLiteral("Tytuł"), &slownik);
    edytor.MemoLista->setPlainText(QStringLiteral("Srebro\nsrebro \nZłoto\nSrebro\n"));
    edytor.BitBtn1->click();
    EXPECT_TRUE(edytor.ZapisanoZmiany);
    EXPECT_EQ(slownik, (QStringList{QStringLiteral("Srebro"), QStringLiteral("Złoto")}));
}

TEST_F(SlownikiTest, WyborZaznaczaWartosciPolaIDopisujeNieznane) {
    gSeparator = QStringLiteral(",");
    QStringList slownik{QStringLiteral("Srebro"), QStringLiteral("Złoto")};
    TFormSlownikWybor wybor;
    wybor.WypelnijSlownik(QStringLiteral("Monety: Metal"), &slownik,
                          QStringLiteral("Srebro, złoto"), false);
    EXPECT_EQ(Wybrane(wybor), (QStringList{QStringLiteral("Srebro"), QStringLiteral("Złoto")}));
    EXPECT_EQ(wybor.WybraneWartosci(false), u"Srebro, Złoto");

    wybor.WypelnijSlownik(QStringLiteral("Monety: Metal"), &slownik,
                          QStringLiteral("Miedź,,Srebro"), false);
    EXPECT_EQ(wybor.ListBox1->count(), 3);
    EXPECT_EQ(Wybrane(wybor), (QStringList{QStringLiteral("Srebro"), QStringLiteral("Miedź")}));
    EXPECT_EQ(slownik.size(), 2);
    wybor.ListBox1->clearSelection();
    EXPECT_EQ(wybor.WybraneWartosci(false), QString());

    wybor.WypelnijSlownik(QStringLiteral("Opis"), &slownik, QStringLiteral("złoto\nMiedź"), true);
    EXPECT_EQ(wybor.WybraneWartosci(true), u"Złoto\nMiedź");
    wybor.WypelnijSlownik(QStringLiteral("Opis"), &slownik, QString(), true);
    EXPECT_TRUE(Wybrane(wybor).isEmpty());
    EXPECT_FALSE(wybor.Wybrano);
}

TEST_F(SlownikiTest, EdycjaSlownikaZWyboruZachowujeZaznaczenie) {
    gSeparator = QStringLiteral(";");
    QStringList slownik{QStringLiteral("Srebro"), QStringLiteral("Złoto")};
    TFormSlownikWybor wybor;
    wybor.WypelnijSlownik(QStringLiteral("Metal"), &slownik, QStringLiteral("Złoto"), false);
    EdytujSlownik(std::nullopt);
    wybor.BitBtn2->click();
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
    EdytujSlownik(QStringLiteral("Brąz\nSrebro\nZłoto"));
    wybor.BitBtn2->click();
    EXPECT_EQ(slownik.size(), 3);
    EXPECT_EQ(wybor.ListBox1->count(), 3);
    EXPECT_EQ(Wybrane(wybor), QStringList{QStringLiteral("Złoto")});
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    EXPECT_EQ(dialogi->tytuly.last(), u"Edycja słownika");
}

TEST_F(SlownikiTest, PrzyciskEdytoraWpisuOtwieraWybor) {
    gSeparator = QStringLiteral(",");
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TFormSlownikWybor wybor;
    forma->UstawOknoSlownika(&wybor);
    TObiektPX* obiekt = DodajObiekt(m->Code, QStringLiteral("Moneta"));
    obiekt->UstawWartosc(kSlownik, QStringLiteral("dobry"), true);
    Otworz(obiekt);
    auto* przycisk = forma->findChild<QToolButton*>(QStringLiteral("SLOWNIK_%1").arg(kSlownik));
    ASSERT_NE(przycisk, nullptr);
    EXPECT_TRUE(przycisk->isEnabled());
    dialogi->Dodaj(QStringLiteral("TFormSlownikWybor"), [](QDialog& d) {
        auto& w = static_cast<TFormSlownikWybor&>(d);
        EXPECT_EQ(w.LabelTytul->text(), u"kolekcja (zbiór): Stan");
        EXPECT_EQ(Wybrane(w), QStringList{QStringLiteral("dobry")});
        w.ListBox1->item(1)->setSelected(true);
        Kliknij(d, QStringLiteral("BitBtn1"));
        return d.result();
    });
    przycisk->click();
    EXPECT_EQ(K<QLineEdit>(kSlownik)->text(), u"dobry, zły");
    EXPECT_TRUE(forma->CzyZmiany());

    dialogi->Dodaj(QStringLiteral("TFormSlownikWybor"), [](QDialog& d) {
        Kliknij(d, QStringLiteral("BitBtn3"));
        return d.result();
    });
    przycisk->click();
    EXPECT_EQ(K<QLineEdit>(kSlownik)->text(), u"dobry, zły");
    forma->UstawZmiany(false);
    forma->hide();
}

TEST_F(SlownikiTest, OknoSlownikowTylkoOznaczoneIPytanieOZapis) {
    KWModulItem* b = DodajZbior(QStringLiteral("b"), QStringLiteral("B"));
    b->Name = QStringLiteral("Łańcuchy");
    TOpisAtr* stan = DodajAtrybut(b, 1001, QStringLiteral("TEXT"), QStringLiteral("Stan"));
    stan->Dictionary = 1;
    stan->DictionaryValue = {QStringLiteral("UNC")};
    TOpisAtr* bez = DodajAtrybut(b, 1002, QStringLiteral("TEXT"), QStringLiteral("Bez"));
    bez->DictionaryValue = {QStringLiteral("x")};
    KWModulItem* a = DodajZbior(QStringLiteral("a"), QStringLiteral("A"));
    a->Name = QStringLiteral("Albumy");
    TOpisAtr* format = DodajAtrybut(a, 1001, QStringLiteral("TEXT"), QStringLiteral("Format"),
                                    QStringLiteral("Druk"));
    format->Dictionary = 1;
    format->DictionaryValue = {QStringLiteral("A4"), QStringLiteral("A5")};

    KWModulItem* z = DodajZbior(QStringLiteral("z"), QStringLiteral("Z"));
    z->Name = QStringLiteral("Zegary");
    DodajAtrybut(z, 1001, QStringLiteral("TEXT"), QStringLiteral("Mechanizm"))->Dictionary = 1;

    TFormZestawyParametrow okno;
    okno.PokazSlowniki();
    okno.show();
    ASSERT_EQ(okno.ListViewSlowniki->topLevelItemCount(), 3);
    EXPECT_EQ(okno.ListViewSlowniki->topLevelItem(1)->text(0), u"Łańcuchy");
    EXPECT_EQ(okno.ListViewSlowniki->topLevelItem(2)->text(0), u"Zegary");
    EXPECT_EQ(okno.ListViewSlowniki->topLevelItem(0)->text(0), u"Albumy");
    EXPECT_EQ(okno.ListViewSlowniki->topLevelItem(0)->text(1), u"[Druk] Format");
    EXPECT_EQ(okno.ListViewSlowniki->topLevelItem(1)->text(1), u"Stan");
    EXPECT_EQ(okno.PanelSlownikEdycja->currentIndex(), 0);
    EXPECT_FALSE(okno.SpeedButtonSort->isEnabled());

    okno.ListViewSlowniki->setCurrentItem(okno.ListViewSlowniki->topLevelItem(0));
    EXPECT_EQ(okno.LabelTytul->text(), u"Albumy: [Druk] Format");
    EXPECT_EQ(okno.MemoSlownikWartosci->toPlainText(), u"A4\nA5");
    EXPECT_FALSE(okno.BitBtnZapisz->isEnabled());
    okno.MemoSlownikWartosci->setPlainText(QStringLiteral("A3\nA4\na4"));
    EXPECT_TRUE(okno.BitBtnZapisz->isEnabled());
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    okno.ListViewSlowniki->setCurrentItem(okno.ListViewSlowniki->topLevelItem(1));
    EXPECT_EQ(interakcja->pytania.last().tekst, u"Słownik został zmieniony! Czy zapisać zmiany?");
    EXPECT_EQ(format->DictionaryValue, (QStringList{QStringLiteral("A3"), QStringLiteral("A4")}));
    EXPECT_EQ(okno.MemoSlownikWartosci->toPlainText(), u"UNC");
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());

    okno.MemoSlownikWartosci->setPlainText(QStringLiteral("XF"));
    interakcja->odpowiedzi << OdpowiedzTNA::Nie;
    okno.ListViewSlowniki->setCurrentItem(okno.ListViewSlowniki->topLevelItem(0));
    EXPECT_EQ(stan->DictionaryValue, QStringList{QStringLiteral("UNC")});

    okno.MemoSlownikWartosci->setPlainText(QStringLiteral("b\nA\na"));
    okno.SpeedButtonSort->click();
    EXPECT_EQ(okno.MemoSlownikWartosci->toPlainText(), u"A\nb");
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    okno.BitBtn3->click();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(format->DictionaryValue, (QStringList{QStringLiteral("A"), QStringLiteral("b")}));
}

// Closing the save question with Escape or its close box is no answer: the user is back in the
// dictionary with the edits, whether the question came from another row or from closing.
TEST_F(SlownikiTest, OknoSlownikowBezOdpowiedziWracaDoZmian) {
    KWModulItem* a = DodajZbior(QStringLiteral("a"), QStringLiteral("A"));
    TOpisAtr* format = DodajAtrybut(a, 1001, QStringLiteral("TEXT"), QStringLiteral("Format"));
    format->Dictionary = 1;
    format->DictionaryValue = {QStringLiteral("A4")};
    TOpisAtr* kolor = DodajAtrybut(a, 1002, QStringLiteral("TEXT"), QStringLiteral("Kolor"));
    kolor->Dictionary = 1;
    kolor->DictionaryValue = {QStringLiteral("Biały")};

    TFormZestawyParametrow okno;
    okno.PokazSlowniki();
    okno.show();
    QTreeWidgetItem* pierwszy = okno.ListViewSlowniki->topLevelItem(0);
    okno.ListViewSlowniki->setCurrentItem(pierwszy);
    okno.MemoSlownikWartosci->setPlainText(QStringLiteral("A3\nA4"));

    interakcja->odpowiedzi << OdpowiedzTNA::Anuluj;
    okno.ListViewSlowniki->setCurrentItem(okno.ListViewSlowniki->topLevelItem(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(interakcja->pytania.size(), 1);
    EXPECT_EQ(okno.ListViewSlowniki->currentItem(), pierwszy);
    EXPECT_TRUE(pierwszy->isSelected());
    EXPECT_EQ(okno.MemoSlownikWartosci->toPlainText(), u"A3\nA4");
    EXPECT_TRUE(okno.BitBtnZapisz->isEnabled());
    EXPECT_EQ(format->DictionaryValue, QStringList{QStringLiteral("A4")});
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());

    interakcja->odpowiedzi << OdpowiedzTNA::Anuluj;
    okno.reject(); // Escape and the close box
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(okno.MemoSlownikWartosci->toPlainText(), u"A3\nA4");
    EXPECT_TRUE(okno.BitBtnZapisz->isEnabled());

    interakcja->odpowiedzi << OdpowiedzTNA::Nie;
    okno.reject();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(format->DictionaryValue, QStringList{QStringLiteral("A4")});
    EXPECT_EQ(kolor->DictionaryValue, QStringList{QStringLiteral("Biały")});
    EXPECT_EQ(interakcja->pytania.size(), 3);
}

} // namespace
