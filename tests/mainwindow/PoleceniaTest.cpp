#include "OknoListy.h"

#include "editing/TFormDMonety.h"
#include "fakes/DrukQt.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

// The entry commands of the main window, with the real entry editor played by the dialog fake.
class Polecenia : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        okno.reset();
        edytor = std::make_unique<TFormDMonety>();
        okno = std::make_unique<TFormSlownikDrzew>(OknaProgramu{nullptr, nullptr, edytor.get()});
        edytor->UstawOknoGlowne(okno.get());
        monety = dodajZbior(QStringLiteral("MON"));
        ksiazki = dodajZbior(QStringLiteral("KS"));
        for (const char* nazwa : {"Dukat", "Talar", "Grosz", "Szeląg"})
            dodajObiekt(QStringLiteral("MON"), {{1, QString::fromUtf8(nazwa)}});
        dodajObiekt(QStringLiteral("KS"), {{1, QStringLiteral("Lalka")}});
        pokaz(QStringLiteral("MON"));
    }
    void TearDown() override {
        okno.reset();
        edytor.reset();
        OknoListy::TearDown();
    }
    // The editor as the user leaves it: saving the entry, or closing it unsaved.
    void edytorZapisze() {
        dialogi->Dodaj(QStringLiteral("TFormDMonety"), [](QDialog& d) {
            auto& e = static_cast<TFormDMonety&>(d);
            e.UstawZmiany(true);
            e.ZapiszDane();
            return int(QDialog::Accepted);
        });
    }
    void edytorPorzuci() {
        dialogi->Dodaj(QStringLiteral("TFormDMonety"), [](QDialog&) { return int(QDialog::Rejected); });
    }
    void odpowiedz(bool tak) {
        dialogi->Dodaj(QStringLiteral("TFormPytanie"), [tak](QDialog& d) {
            Kliknij(d, tak ? QStringLiteral("ButtonTak") : QStringLiteral("ButtonNie"));
            return d.result();
        });
    }
    QStringList nazwyWidoczne() const {
        QStringList n;
        for (int i = 0; i < gBaza->Obiekty->Liczba(true); ++i)
            n << gBaza->Obiekty->Obiekt(i, true)->WartoscSurowa(1);
        return n;
    }

    std::unique_ptr<TFormDMonety> edytor;
    KWModulItem* monety = nullptr;
    KWModulItem* ksiazki = nullptr;
};

TEST_F(Polecenia, AddCancelledGivesTheNumberBackAndASavedOneKeepsIt) {
    const int liczba = gBaza->Obiekty->Liczba(false);
    edytorPorzuci();
    okno->SpeedButtonDodajClick();
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), liczba);
    EXPECT_EQ(gBaza->Obiekty->OstatniNumer, 100005);
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());

    edytorZapisze();
    okno->SpeedButtonDodajClick();
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), liczba + 1);
    const TObiektPX* nowy = gBaza->Obiekty->ZnajdzObiekt(100006);
    ASSERT_NE(nowy, nullptr);
    EXPECT_EQ(nowy->KOD, QStringLiteral("MON"));
    EXPECT_EQ(nowy->WartoscSurowa(2), QStringLiteral("100006"));
    EXPECT_EQ(nowy->WartoscSurowa(10), QStringLiteral("15-03-2024"));
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    EXPECT_EQ(okno->NumerWybranegoWiersza(), 100006);
    EXPECT_TRUE(okno->windowTitle().endsWith(u'*'));
}

TEST_F(Polecenia, AddWhileAllIsShownOffersTheTypes) {
    pokaz(QStringLiteral("ALL"));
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
    EXPECT_FALSE(gBaza->Obiekty->Obiekt(1, true)->WartoscSurowa(11).isEmpty()); // modified today

    zaznacz({});
    okno->BitBtnEdytujDaneOsobyClick(); // nothing selected: nothing opens
    EXPECT_EQ(dialogi->pokazane.size(), 1);
}

TEST_F(Polecenia, DeleteAsksWithTheCountAndSelectsTheEntryBefore) {
    zaznacz({1, 2, 3});
    odpowiedz(false);
    okno->BitBtnUsunOsobeClick();
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 5);
    ASSERT_EQ(dialogi->pokazane, QStringList{"TFormPytanie"});

    zaznacz({1, 2});
    odpowiedz(true);
    okno->BitBtnUsunOsobeClick();
    EXPECT_EQ(nazwyWidoczne(), (QStringList{"Dukat", "Szeląg"}));
    EXPECT_EQ(okno->NumerWybranegoWiersza(), gBaza->Obiekty->Obiekt(0, true)->ID);
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    EXPECT_EQ(okno->LabelLiczba->text(), QStringLiteral("Liczba wpisów: 2 z 2"));
}

TEST_F(Polecenia, TheDeleteQuestionText) {
    zaznacz({0, 1, 2});
    QString pytanie;
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [&](QDialog& d) {
        pytanie = Kontrolka<QLabel>(d, QStringLiteral("LabelTekstPytania"))->text();
        return int(QDialog::Rejected);
    });
    okno->BitBtnUsunOsobeClick();
    EXPECT_EQ(pytanie, QStringLiteral("Czy chcesz usunąć wszystkie zaznaczone pozycje?  (3)"));
}

TEST_F(Polecenia, ACopyGetsTodaysDatesAndOpensInTheEditor) {
    zaznacz({0});
    odpowiedz(true);
    edytorPorzuci();
    okno->Wstawjakonowy1Click();
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), 6);
    const TObiektPX* kopia = gBaza->Obiekty->ZnajdzObiekt(100006);
    ASSERT_NE(kopia, nullptr);
    EXPECT_EQ(kopia->WartoscSurowa(1), QStringLiteral("Dukat"));
    EXPECT_EQ(kopia->WartoscSurowa(2), QStringLiteral("100006"));
    EXPECT_EQ(kopia->WartoscSurowa(10), QStringLiteral("15-03-2024"));
    EXPECT_EQ(kopia->WartoscSurowa(11), QStringLiteral("15-03-2024"));
    EXPECT_EQ(dialogi->pokazane, (QStringList{"TFormPytanie", "TFormDMonety"}));
}

TEST_F(Polecenia, MoveTakesEveryTypeToTheTarget) {
    pokaz(QStringLiteral("ALL"));
    zaznacz({0, 4}); // a coin and the book
    odpowiedz(true);
    okno->PrzeniescDoZbioru(gBaza->IndeksModulu(QStringLiteral("KS")));
    EXPECT_EQ(gBaza->Obiekty->ZnajdzObiekt(100001)->KOD, QStringLiteral("KS"));
    EXPECT_EQ(gBaza->Obiekty->ZnajdzObiekt(100005)->KOD, QStringLiteral("KS"));
    EXPECT_EQ(ksiazki->LiczbaObiektow, 2);
    EXPECT_EQ(monety->LiczbaObiektow, 3);
    okno->PrzeniescDoZbioru(99); // no such type: nothing, not even a question
}

TEST_F(Polecenia, HighlightsOnlyTheFirstAndClearingSparesHiddenEntries) {
    zaznacz({1, 2});
    okno->Wybrany1Click();
    EXPECT_EQ(gBaza->Obiekty->Obiekt(1, true)->WartoscSurowa(12), QStringLiteral("Y"));
    EXPECT_EQ(gBaza->Obiekty->Obiekt(2, true)->WartoscSurowa(12), QString());
    gBaza->Obiekty->Obiekt(3, true)->UstawWartosc(12, QStringLiteral("Y"), true);
    gBaza->Obiekty->Szukaj(1, QStringLiteral("Szeląg"), true, false, 2);
    okno->Usuwyrnieniewszystkich1Click();
    EXPECT_EQ(gBaza->Obiekty->ZnajdzObiekt(100002)->WartoscSurowa(12), QStringLiteral("Y")); // hidden
    EXPECT_EQ(gBaza->Obiekty->ZnajdzObiekt(100004)->WartoscSurowa(12), QString());
}

TEST_F(Polecenia, RenumberingStartsAgainAndLeavesNoOldNumberSelected) {
    interakcja->odpowiedzi << OdpowiedzTNA::Nie;
    okno->ResetujzawartopolaID1Click();
    EXPECT_EQ(gBaza->Obiekty->Obiekt(0, false)->ID, 100001);
    gBaza->Obiekty->Obiekt(0, false)->UstawNumer(500000, true);
    zaznacz({3});
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    okno->ResetujzawartopolaID1Click();
    EXPECT_EQ(interakcja->pytania.last().tytul, QStringLiteral("Uwaga"));
    EXPECT_EQ(interakcja->pytania.last().tekst,
              QStringLiteral("Czy chcesz wygenerować nowe wartości dla pola ID?"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(gBaza->Obiekty->Obiekt(i, false)->ID, 100001 + i);
        EXPECT_EQ(gBaza->Obiekty->Obiekt(i, false)->WartoscSurowa(2), QString::number(100001 + i));
    }
    EXPECT_EQ(gBaza->Obiekty->OstatniNumer, 100005);
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
    EXPECT_EQ(okno->NumerWybranego, gBaza->Obiekty->Obiekt(0, true)->ID);
    EXPECT_EQ(okno->NumerWybranegoWiersza(), okno->NumerWybranego);
}

TEST_F(Polecenia, RenumberingAnEmptyListMarksNothing) {
    gBaza->Wyczysc();
    pokaz(QStringLiteral("MON"));
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    okno->ResetujzawartopolaID1Click();
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
}

TEST_F(Polecenia, SelectAllComputesTheSumsOnce) {
    okno->Zaznaczwszystkiepozycjenalicie1Click();
    EXPECT_EQ(zaznaczoneWiersze(), (QList<int>{0, 1, 2, 3}));
    EXPECT_TRUE(okno->LabelSumator->text().startsWith(QStringLiteral(" Zaznaczonych: 4")));
}

TEST_F(Polecenia, CommandsWaitWhileAnotherWindowIsActive) {
    QWidget inne;
    inne.show();
    QApplication::setActiveWindow(&inne);
    if (QApplication::activeWindow() != &inne)
        GTEST_SKIP() << "the platform has no active windows";
    okno->SpeedButtonDodajClick();
    zaznacz({0});
    okno->BitBtnUsunOsobeClick();
    EXPECT_TRUE(dialogi->pokazane.isEmpty());
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 5);
}
