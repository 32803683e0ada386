#include "OknoListy.h"
#include "editing/TEdytorObiektowForm.h"
#include "editing/TFormDMonety.h"
#include "editing/TFormZestawyParametrow.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The main window with the collection-type editor and the dictionaries window handed to it.
class EdytorZbiorowOkna : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        okno.reset();
        edytor = std::make_unique<TFormDMonety>();
        edytorZbiorow = std::make_unique<TEdytorObiektowForm>();
        slowniki = std::make_unique<TFormZestawyParametrow>();
        okno = std::make_unique<TFormSlownikDrzew>(
            OknaProgramu{nullptr, nullptr, edytor.get(), edytorZbiorow.get(), slowniki.get()});
        edytor->UstawOknoGlowne(okno.get());
        KWModulItem* m = dodajZbior(QStringLiteral("MON"));
        m->Name = QStringLiteral("Monety");
        dodajAtrybut(m, QStringLiteral("Metal"))->Dictionary = 1;
        dodajZbior(QStringLiteral("KS"))->Name = QStringLiteral("Książki");
        dodajObiekt(QStringLiteral("MON"), {{1, QStringLiteral("Dukat")}});
        dodajObiekt(QStringLiteral("KS"), {{1, QStringLiteral("Lalka")}});
        pokaz(QStringLiteral("MON"));
        okno->OdswiezNaglowek();
    }
    void TearDown() override {
        okno.reset();
        slowniki.reset();
        edytorZbiorow.reset();
        edytor.reset();
        OknoListy::TearDown();
    }
    QAction* akcja(const QString& nazwa) const {
        return okno->menuBar()->findChild<QAction*>(nazwa);
    }

    std::unique_ptr<TFormDMonety> edytor;
    std::unique_ptr<TEdytorObiektowForm> edytorZbiorow;
    std::unique_ptr<TFormZestawyParametrow> slowniki;
};

TEST_F(EdytorZbiorowOkna, UsuniecieWyswietlanegoZbioruOdswiezaOkno) {
    edytor->KluczUkladu = QStringLiteral("MON");
    const QString kolumny = PlikUstawienZbioru(QStringLiteral("MON"), QStringLiteral(".columns"));
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    dialogi->Dodaj(QStringLiteral("TEdytorObiektowForm"), [](QDialog& d) {
        auto& e = static_cast<TEdytorObiektowForm&>(d);
        EXPECT_EQ(e.KopiaZbioru->Code, u"MON");
        e.BitBtnUsunClick();
        Kliknij(d, QStringLiteral("SpeedButtonZamknij"));
        return d.result();
    });
    ASSERT_NE(akcja(QStringLiteral("Edytujtypyobiektw1")), nullptr);
    akcja(QStringLiteral("Edytujtypyobiektw1"))->trigger();
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("MON")), nullptr);
    EXPECT_TRUE(edytor->KluczUkladu.isEmpty());
    EXPECT_TRUE(okno->windowTitle().endsWith(u'*'));
    EXPECT_EQ(okno->KodZbioru, u"ALL");
    EXPECT_FALSE(QFile::exists(kolumny));
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 1);
    for (QTreeWidgetItemIterator it(okno->TreeViewStruktura); *it; ++it)
        EXPECT_NE((*it)->text(0), u"Monety");
}

TEST_F(EdytorZbiorowOkna, BezZapisuOknoNieJestZmienione) {
    edytor->KluczUkladu = QStringLiteral("MON");
    dialogi->Dodaj(QStringLiteral("TEdytorObiektowForm"), [](QDialog& d) {
        Kliknij(d, QStringLiteral("SpeedButtonZamknij"));
        return d.result();
    });
    okno->Edytujtypyobiektw1Click();
    EXPECT_EQ(edytor->KluczUkladu, u"MON");
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
}

TEST_F(EdytorZbiorowOkna, SlownikiZMenuEdycja) {
    dialogi->Dodaj(QStringLiteral("TFormZestawyParametrow"), [](QDialog& d) {
        auto& s = static_cast<TFormZestawyParametrow&>(d);
        EXPECT_EQ(s.ListViewSlowniki->topLevelItemCount(), 1);
        s.ListViewSlowniki->setCurrentItem(s.ListViewSlowniki->topLevelItem(0));
        s.MemoSlownikWartosci->setPlainText(QStringLiteral("Srebro"));
        Kliknij(d, QStringLiteral("BitBtnZapisz"));
        Kliknij(d, QStringLiteral("BitBtn3"));
        return d.result();
    });
    ASSERT_NE(akcja(QStringLiteral("Usugi1")), nullptr);
    EXPECT_EQ(akcja(QStringLiteral("Usugi1"))->text(), u"Słowniki ...");
    akcja(QStringLiteral("Usugi1"))->trigger();
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("MON"))->LiczbaAtrybutow() > 0, true);
    EXPECT_TRUE(okno->windowTitle().endsWith(u'*'));
}

} // namespace
