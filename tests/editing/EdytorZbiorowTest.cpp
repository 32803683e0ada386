/*
 * Drives the type editor window, its template picker and its attribute dialog through their own
 * controls, then compares the screen, the working copy and the database. The window edits
 * KopiaZbioru, and the stored type in gBaza follows when the changes are saved, so many tests
 * check both sides of that step. Questions and dialogs are answered from queues: a test puts the
 * answer in interakcja->odpowiedzi, or a handler in dialogi, before the action that needs it.
 * Messages, questions and opened help pages are recorded and read back afterwards. Steps within a
 * test build on each other, so their order matters.
 */
#include "TestEdytora.h"
#include "editing/ListaAtrybutowZbioru.h"
#include "editing/TEdytorObiektowForm.h"
#include "editing/TFormAtrybutEdycja.h"
#include "editing/TFormListaModulow.h"
#include "fakes/StronyPomocy.h"
#include "model/DMModule.h"
#include "model/Pomoc.h"
#include "model/TypyAtrybutow.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <algorithm>

namespace {

// The type editor over a database of user types, in the general edition, with its dialogs
// played by the test.
class EdytorZbiorowTest : public TestEdytora {
protected:
    // The base set-up goes first because katalog comes from it. Pointing gFolderUstawienia into
    // katalog keeps the settings files of a test inside its own folder, and the window is created
    // last, over the finished globals.
    void SetUp() override {
        TestEdytora::SetUp();
        gFolderUstawienia = katalog.filePath(QStringLiteral("Ustawienia/"));
        QDir().mkpath(gFolderUstawienia);
        okno = std::make_unique<TEdytorObiektowForm>();
    }
    void TearDown() override {
        // The window goes before the base class takes down what the window was working on.
        okno.reset();
        TestEdytora::TearDown();
    }

    // Adds a type to gBaza and sets its Name, the text its button will carry. The returned item is
    // the stored one, so a test can keep the pointer and see what saving changed in it.
    KWModulItem* Zbior(const QString& kod, const QString& nazwa) {
        KWModulItem* m = DodajZbior(kod, nazwa);
        m->Name = nazwa;
        return m;
    }
    // The window is made in SetUp, before a test has added its types, so the buttons have to be
    // built on showing. The flag must therefore be raised before show().
    void Pokaz() {
        okno->BudujPrzyAktywacji = true;
        okno->show();
    }
    // Returns the first button with this caption. A missing one is recorded as a failure and gives
    // null, so a caller that clicks the result at once needs a name that exists.
    QPushButton* PrzyciskZbioru(const QString& nazwa) const {
        for (QPushButton* p : okno->PrzyciskiZbiorow())
            if (p->text() == nazwa)
                return p;
        ADD_FAILURE() << "Brak przycisku zbioru " << nazwa.toStdString();
        return nullptr;
    }
    QStringList NazwyPrzyciskow() const {
        QStringList wynik;
        for (QPushButton* p : okno->PrzyciskiZbiorow())
            wynik << p->text();
        return wynik;
    }
    // Attribute numbers in the order of the rows on screen, which is the unsaved state. Set
    // against Numery of the stored type, they show whether a change has been taken over yet.
    QList<int> NumeryWierszy() const {
        QList<int> wynik;
        for (QTreeWidgetItem* w : okno->ListViewAtrybuty->Wiersze())
            wynik << ListaAtrybutowZbioru::Atrybut(w)->ID;
        return wynik;
    }
    // The same numbers in the order the type itself holds them; it works for the stored type and
    // for the working copy alike.
    static QList<int> Numery(const KWModulItem& m) {
        QList<int> wynik;
        for (const TOpisAtr* a : m.Atrybuty)
            wynik << a->ID;
        return wynik;
    }
    // Replaces the selection. Rows are found by attribute number, not by position, so a call stays
    // right after rows have moved; a number without a row is passed over silently.
    void ZaznaczNumery(const QList<int>& numery) {
        okno->ListViewAtrybuty->clearSelection();
        for (QTreeWidgetItem* w : okno->ListViewAtrybuty->Wiersze())
            if (numery.contains(ListaAtrybutowZbioru::Atrybut(w)->ID))
                w->setSelected(true);
    }
    // The attribute dialog filled by `wypelnij` and saved.
    void ZapiszAtrybut(std::function<void(TFormAtrybutEdycja&)> wypelnij) {
        // The handler runs later, when the editor opens the dialog, so it holds its own copy of
        // wypelnij. It is queued under the class name of the dialog, which is also what the cast
        // below relies on.
        dialogi->Dodaj(QStringLiteral("TFormAtrybutEdycja"), [wypelnij](QDialog& d) {
            auto& forma = static_cast<TFormAtrybutEdycja&>(d);
            wypelnij(forma);
            // Clicking the button, instead of setting a result, runs the dialog's own acceptance
            // code; the handler then passes on whatever result that code left.
            Kliknij(d, QStringLiteral("BitBtn1"));
            return d.result();
        });
    }

    std::unique_ptr<TEdytorObiektowForm> okno;
};

// Opening selects the type named by gBaza->KodZbioru. When that code has no button, as with ALL
// here, the first button's type is taken instead.
TEST_F(EdytorZbiorowTest, OtwarcieWybieraZbiorOknaGlownegoAlboPierwszy) {
    Zbior(QStringLiteral("c_A"), QStringLiteral("Alfa"));
    Zbior(QStringLiteral("c_B"), QStringLiteral("Beta"));
    gBaza->KodZbioru = QStringLiteral("c_B");
    Pokaz();
    EXPECT_EQ(NazwyPrzyciskow(), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta")}));
    EXPECT_EQ(okno->KopiaZbioru->Code, u"c_B");
    EXPECT_TRUE(okno->PrzyciskiZbiorow().at(1)->isChecked());
    // Closing and showing again must read KodZbioru afresh and not keep c_B from the first
    // showing.
    okno->close();
    gBaza->KodZbioru = QStringLiteral("ALL");
    Pokaz();
    EXPECT_EQ(okno->KopiaZbioru->Code, u"c_A");
    EXPECT_FALSE(okno->Zapisano);
    EXPECT_FALSE(okno->SpeedButtonSaveAtrybuty->isEnabled());
}

TEST_F(EdytorZbiorowTest, BezZbiorowUzytkownikaWEdycjiTematycznejPasekUkryty) {
    // The window already exists at this point, so the edition flag has to take effect on showing
    // and not only in the constructor.
    gJednaEdycja = true;
    Pokaz();
    EXPECT_EQ(okno->PanelTlo->currentIndex(), 0);
    // isVisibleTo asks whether the widget would be seen with the window shown, so it reports
    // hiding within the window and does not depend on the state of the window itself.
    EXPECT_FALSE(okno->PanelEdycjaZbiorami->isVisibleTo(okno.get()));
    EXPECT_FALSE(okno->PanelLabelZbiory->isVisibleTo(okno.get()));
    EXPECT_FALSE(okno->BitBtnInsert->isVisibleTo(okno.get()));
}

// Follows a new type from insertion to saving. The code c_Książki is already taken, so saving
// under the name Książki has to give c_Książki_2.
TEST_F(EdytorZbiorowTest, NowyZbiorZapisanyDostajeKod) {
    Zbior(QStringLiteral("c_Książki"), QStringLiteral("Książki stare"));
    Pokaz();
    const int przed = gBaza->LiczbaModulow();
    okno->BitBtnInsert->click();
    // The new type enters gBaza at once, marked Nowy, and not at saving. That is why giving it up
    // later has to take it out again.
    ASSERT_EQ(gBaza->LiczbaModulow(), przed + 1);
    EXPECT_TRUE(okno->KopiaZbioru->Nowy);
    EXPECT_TRUE(okno->Zmiany);
    EXPECT_TRUE(okno->SpeedButtonSaveAtrybuty->isEnabled());

    // While one new type is unsaved, a second insertion gives just a message and the number of
    // types stays the same.
    okno->BitBtn4Click();
    EXPECT_EQ(interakcja->komunikaty.takeLast(),
              u"Nowy zbiór został już dodany.\n\nWprowadź zmiany i zapisz");
    EXPECT_EQ(gBaza->LiczbaModulow(), przed + 1);

    // The required fields are checked one at a time: the first save stops at the name, the next
    // one at the singular name. A refused save leaves Zmiany set, so nothing typed is lost.
    okno->SpeedButtonSaveAtrybuty->click();
    EXPECT_EQ(interakcja->komunikaty.takeLast(), u"Wypełnij pole [Nazwa zbioru]!");
    okno->AdvEditNazwa->setText(QStringLiteral("Książki"));
    okno->ZapiszZmiany();
    EXPECT_EQ(interakcja->komunikaty.takeLast(),
              u"Wypełnij pole [Nazwa zbioru (liczba pojedyncza)]!");
    EXPECT_TRUE(okno->Zmiany);
    okno->AdvEditNazwaSingle->setText(QStringLiteral("Książka"));
    okno->ZapiszZmiany();
    EXPECT_FALSE(okno->Zmiany);
    EXPECT_TRUE(okno->Zapisano);
    // The code is made at saving from the prefix c_ and the name, Polish letters included, with a
    // number added from 2 upwards when the plain code is taken.
    const KWModulItem* nowy = gBaza->ZnajdzModul(QStringLiteral("c_Książki_2"));
    ASSERT_NE(nowy, nullptr);
    EXPECT_EQ(nowy->Name, u"Książki");
    EXPECT_EQ(nowy->NameSingle, u"Książka");
    EXPECT_FALSE(nowy->Nowy);
    EXPECT_EQ(okno->AdvEditKod->text(), u"c_Książki_2");
    EXPECT_EQ(okno->WybranyPrzycisk->text(), u"Książki");
    // Each expected message was removed by takeLast, so an empty list here means that nothing else
    // was reported, the successful save included.
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
}

TEST_F(EdytorZbiorowTest, NowyZbiorNieZapisanyZnikaPoOdpowiedziNie) {
    Zbior(QStringLiteral("c_A"), QStringLiteral("Alfa"));
    Pokaz();
    const int przed = gBaza->LiczbaModulow();
    okno->BitBtn4Click();
    ASSERT_EQ(okno->PrzyciskiZbiorow().size(), 2);
    // Cancel keeps the new type selected with its changes.
    interakcja->odpowiedzi << OdpowiedzTNA::Anuluj;
    // The click on Alfa raises the question before the selection may change. After Cancel the
    // check mark must be back on the new type at index 1, not left on the clicked button.
    okno->PrzyciskiZbiorow().at(0)->click();
    EXPECT_TRUE(okno->KopiaZbioru->Nowy);
    EXPECT_TRUE(okno->PrzyciskiZbiorow().at(1)->isChecked());
    EXPECT_EQ(interakcja->pytania.last().tekst,
              u"Wstawiono nowy zbiór.\n\nCzy zapisać ten zbiór do bazy danych?");
    interakcja->odpowiedzi << OdpowiedzTNA::Nie;
    okno->PrzyciskiZbiorow().at(0)->click();
    // Objects released with deleteLater are destroyed when a DeferredDelete event is delivered. No
    // event loop runs here, so the events are delivered by hand before the buttons are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gBaza->LiczbaModulow(), przed);
    EXPECT_EQ(NazwyPrzyciskow(), QStringList{QStringLiteral("Alfa")});
    EXPECT_EQ(okno->KopiaZbioru->Code, u"c_A");
    EXPECT_FALSE(okno->Zmiany);
}

// Codes are tried up to number 100. With c_X and c_X_2 to c_X_100 taken, saving must fail and
// leave the type as it was: still new, still changed and without a code.
TEST_F(EdytorZbiorowTest, NowyZbiorBezWolnegoKoduZostajeNiezapisany) {
    Zbior(QStringLiteral("c_X"), QStringLiteral("X"));
    // Counting starts at 2 because the plain code c_X counts as the first: 1 + 99 gives 100 taken
    // codes.
    for (int n = 2; n <= 100; ++n)
        Zbior(QStringLiteral("c_X_") + QString::number(n), QStringLiteral("X"));
    Pokaz();
    okno->BitBtn4Click();
    okno->AdvEditNazwa->setText(QStringLiteral("X"));
    okno->AdvEditNazwaSingle->setText(QStringLiteral("X"));
    okno->ZapiszZmiany();
    EXPECT_EQ(interakcja->komunikaty.takeLast(),
              u"Zbyt wiele zbiorów typu [X] jest już w bazie danych");
    EXPECT_TRUE(okno->Zmiany);
    EXPECT_TRUE(okno->KopiaZbioru->Nowy);
    EXPECT_TRUE(okno->AdvEditKod->text().isEmpty());
    // The unsaved type makes closing ask its question, so an answer has to be waiting; No drops
    // the type and lets the window close.
    interakcja->odpowiedzi << OdpowiedzTNA::Nie;
    okno->close();
}

// The number goes into both the code and the name. With c_Znaczki and c_Znaczki_2 present, the
// copy becomes c_Znaczki_3, named Znaczki 3.
TEST_F(EdytorZbiorowTest, KopiaDostajePierwszyWolnyNumer) {
    Zbior(QStringLiteral("c_Znaczki"), QStringLiteral("Znaczki"));
    Zbior(QStringLiteral("c_Znaczki_2"), QStringLiteral("Znaczki 2"));
    gBaza->KodZbioru = QStringLiteral("c_Znaczki");
    Pokaz();
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    okno->TworzKopie();
    EXPECT_EQ(interakcja->pytania.last().tekst,
              u"Czy chcesz wstawić kopię wybranego zbioru [Znaczki]?");
    const KWModulItem* kopia = gBaza->ZnajdzModul(QStringLiteral("c_Znaczki_3"));
    ASSERT_NE(kopia, nullptr);
    EXPECT_EQ(kopia->Name, u"Znaczki 3");
    // The copy keeps the attribute numbers and their order, not merely the same number of
    // attributes.
    EXPECT_EQ(Numery(*kopia), Numery(*gBaza->ZnajdzModul(QStringLiteral("c_Znaczki"))));
    EXPECT_EQ(okno->KopiaZbioru->Code, u"c_Znaczki_3");
    // Unlike an inserted type, a copy is stored straight away: Zapisano is set without any call of
    // ZapiszZmiany.
    EXPECT_TRUE(okno->Zapisano);

    // Numbers 4 to 100 join the plain code, number 2 and the copy's number 3, which leaves no
    // number free.
    for (int n = 4; n <= 100; ++n)
        Zbior(QStringLiteral("c_Znaczki_") + QString::number(n), QStringLiteral("Z"));
    // The copy became the selected type, so the original has to be chosen again before it can be
    // copied a second time.
    PrzyciskZbioru(QStringLiteral("Znaczki"))->click();
    const int przed = gBaza->LiczbaModulow();
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    okno->TworzKopie();
    EXPECT_EQ(interakcja->komunikaty.takeLast(),
              u"Zbyt wiele zbiorów typu [Znaczki] jest już w bazie danych");
    EXPECT_EQ(gBaza->LiczbaModulow(), przed);
}

// Deleting a type takes its objects, its groupings and its .columns file along, while the other
// type and the .set file remain.
TEST_F(EdytorZbiorowTest, UsuniecieZbioruZabieraWpisyKolumnyIGrupowania) {
    Zbior(QStringLiteral("c_A"), QStringLiteral("Alfa"));
    Zbior(QStringLiteral("c_B"), QStringLiteral("Beta"));
    DodajObiekt(QStringLiteral("c_A"));
    DodajObiekt(QStringLiteral("c_B"));
    auto grupa = std::make_unique<GroupItem>();
    grupa->Modul = QStringLiteral("c_A");
    grupa->Atr_1 = 1;
    gBaza->DopiszGrupowanie(std::move(grupa));
    // Empty files are enough, since only their existence is checked afterwards.
    for (const char* rozszerzenie : {".columns", ".set"}) {
        QFile f(PlikUstawienZbioru(QStringLiteral("c_A"), QString::fromLatin1(rozszerzenie)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    gBaza->KodZbioru = QStringLiteral("c_A");
    Pokaz();
    // A refusal comes first, to show that the question is asked before anything is deleted.
    interakcja->odpowiedzi << OdpowiedzTNA::Nie;
    okno->BitBtnUsunClick();
    EXPECT_NE(gBaza->ZnajdzModul(QStringLiteral("c_A")), nullptr);

    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    okno->BitBtnUsunClick();
    EXPECT_EQ(interakcja->pytania.last().tekst,
              u"Jeżeli usuniesz ten zbiór to wszystkie wpisy do tego zbioru zostaną usunięte!"
              u"\n\nCzy chcesz usunąć ten zbiór?");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("c_A")), nullptr);
    // One object was added to each type, so one must be left after c_A is gone.
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 1);
    EXPECT_EQ(gBaza->LiczbaGrupowan(), 0);
    EXPECT_FALSE(
        QFile::exists(PlikUstawienZbioru(QStringLiteral("c_A"), QStringLiteral(".columns"))));
    // The .set file outlives its type; a change that clears settings by the type's code alone
    // would break this.
    EXPECT_TRUE(QFile::exists(PlikUstawienZbioru(QStringLiteral("c_A"), QStringLiteral(".set"))));
    EXPECT_EQ(NazwyPrzyciskow(), QStringList{QStringLiteral("Beta")});
    // The deleted type was the selected one, so the editor must move to a type that still exists.
    EXPECT_EQ(okno->KopiaZbioru->Code, u"c_B");
    EXPECT_TRUE(okno->Zapisano);
}

// Moving a type is stored at once and keeps it selected, but it is blocked while the definition
// has unsaved changes.
TEST_F(EdytorZbiorowTest, PrzesuwanieZbiorowIBlokadaPrzyZmianach) {
    Zbior(QStringLiteral("c_A"), QStringLiteral("Alfa"));
    Zbior(QStringLiteral("c_B"), QStringLiteral("Beta"));
    Zbior(QStringLiteral("c_C"), QStringLiteral("Gamma"));
    gBaza->KodZbioru = QStringLiteral("c_A");
    Pokaz();
    // The selected type is first among the buttons, so there is nowhere to go upwards.
    EXPECT_FALSE(okno->SpeedButtonGora->isEnabled());
    EXPECT_TRUE(okno->SpeedButtonDol->isEnabled());
    okno->SpeedButtonDol->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(NazwyPrzyciskow(), (QStringList{QStringLiteral("Beta"), QStringLiteral("Alfa"),
                                              QStringLiteral("Gamma")}));
    EXPECT_EQ(okno->KopiaZbioru->Code, u"c_A");
    EXPECT_TRUE(okno->Zapisano);
    // Alfa now stands in the middle, where both directions would be open. The typed letter is thus
    // the reason why both buttons go off.
    QTest::keyClicks(okno->AdvEditNazwa, QStringLiteral("x"));
    EXPECT_FALSE(okno->SpeedButtonGora->isEnabled());
    EXPECT_FALSE(okno->SpeedButtonDol->isEnabled());
    interakcja->odpowiedzi << OdpowiedzTNA::Nie;
    okno->close();
}

TEST_F(EdytorZbiorowTest, PrzesuwanieWEdycjiTematycznejBezZbioruWszystkie) {
    gJednaEdycja = true;
    // The entry at position 0 is removed before the user types are added, so c_A and c_B are first
    // in gBaza->Moduly. Moving must not count on another entry standing before them.
    gBaza->Moduly.Usun(0);
    Zbior(QStringLiteral("c_A"), QStringLiteral("Alfa"));
    Zbior(QStringLiteral("c_B"), QStringLiteral("Beta"));
    gBaza->KodZbioru = QStringLiteral("c_B");
    Pokaz();
    EXPECT_TRUE(okno->SpeedButtonGora->isEnabled());
    EXPECT_FALSE(okno->SpeedButtonDol->isEnabled());
    okno->SpeedButtonGora->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(NazwyPrzyciskow(), (QStringList{QStringLiteral("Beta"), QStringLiteral("Alfa")}));
    EXPECT_FALSE(okno->SpeedButtonGora->isEnabled());
    EXPECT_TRUE(okno->SpeedButtonDol->isEnabled());
    // Moving back down must restore the starting order, which checks both directions without the
    // leading entry.
    okno->SpeedButtonDol->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(NazwyPrzyciskow(), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta")}));
}

// Index 0 of a group's box takes the attributes of that group out of the rows and index 1 puts
// them back. The stored type changes at saving.
TEST_F(EdytorZbiorowTest, PrzelacznikGrupyUsuwaIDodajeAtrybuty) {
    KWModulItem* m = Zbior(QStringLiteral("c_A"), QStringLiteral("Alfa"));
    Pokaz();
    okno->AdvComboBoxWycena->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit okno->AdvComboBoxWycena->activated(0);
    for (int n : {20, 21, 22, 23})
        EXPECT_FALSE(NumeryWierszy().contains(n)) << n;
    // m is the stored type, which still has attribute 20 although its row is already gone.
    EXPECT_NE(m->ZnajdzAtrybut(20), nullptr);
    EXPECT_TRUE(okno->Zmiany);
    okno->AdvComboBoxWycena->setCurrentIndex(1);
    emit okno->AdvComboBoxWycena->activated(1);
    // The restored attributes must form the last four rows, in the order of their numbers.
    EXPECT_EQ(NumeryWierszy().mid(NumeryWierszy().size() - 4), (QList<int>{20, 21, 22, 23}));
    okno->AdvComboBoxSprzedaz->setCurrentIndex(0);
    emit okno->AdvComboBoxSprzedaz->activated(0);
    okno->ZapiszZmiany();
    // Saving writes into the same stored item, so m can still be read: attribute 40 and the Sell
    // setting are gone together, and the order equals that of the rows.
    EXPECT_EQ(m->ZnajdzAtrybut(40), nullptr);
    EXPECT_EQ(m->Sell, 0);
    EXPECT_EQ(Numery(*m), NumeryWierszy());
}

// Adds, edits and deletes attributes in one session. Every step starts from the state left by the
// one before, and m is compared with it before and after saving.
TEST_F(EdytorZbiorowTest, AtrybutyDodaneEdytowaneIUsuniete) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    m->Name = QStringLiteral("Kolekcja");
    gBaza->KodZbioru = m->Code;
    Pokaz();
    // The selected row decides where the new attribute goes: directly below it, as the index check
    // further down shows.
    ZaznaczNumery({kTekst});
    ZapiszAtrybut([](TFormAtrybutEdycja& f) {
        EXPECT_EQ(f.windowTitle(), u"Nowy atrybut");
        f.AdvEditNazwa->setText(QStringLiteral("Kolor"));
        f.AdvComboBoxGrupa->setCurrentText(QStringLiteral("Wygląd"));
    });
    okno->SpeedButtonDodajAtrClick();
    // The number given to the new attribute is read back from the working copy, so the test does
    // not depend on which numbers the prepared type already uses.
    const int numer = okno->KopiaZbioru->OstatniNumerAtrybutu;
    EXPECT_EQ(okno->KopiaZbioru->ZnajdzAtrybut(kTekst)->Name, u"Autor");
    const QList<int> wiersze = NumeryWierszy();
    ASSERT_EQ(wiersze.indexOf(numer), wiersze.indexOf(kTekst) + 1);
    EXPECT_EQ(okno->ListViewAtrybuty->selectedItems().size(), 1);
    EXPECT_TRUE(okno->Zmiany);

    ZaznaczNumery({kTekst});
    ZapiszAtrybut([](TFormAtrybutEdycja& f) {
        EXPECT_EQ(f.windowTitle(), u"Edycja atrybutu");
        EXPECT_EQ(f.AdvEditNazwa->text(), u"Autor");
        f.AdvEditNazwa->setText(QStringLiteral("Twórca"));
    });
    okno->SpeedButtonEdytujAtrClick();
    EXPECT_EQ(okno->ListViewAtrybuty->selectedItems().at(0)->text(1), u"Twórca");
    // The row shows the new name while the stored type still has the old one, since nothing has
    // been saved.
    EXPECT_EQ(m->ZnajdzAtrybut(kTekst)->Name, u"Autor");

    // The name (built in) is skipped; the composite that used the text loses that part.
    ZaznaczNumery({1, kTekst});
    // One removable attribute in the selection is enough to enable the button, even next to a
    // built-in one.
    EXPECT_TRUE(okno->SpeedButtonUsunAtr->isEnabled());
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    okno->SpeedButtonUsunAtrClick();
    // The question names just what will really go, under the edited name Twórca and not the stored
    // name Autor.
    EXPECT_EQ(interakcja->pytania.last().tekst, u"Czy chcesz usunąć atrybuty: Twórca?");
    EXPECT_FALSE(NumeryWierszy().contains(kTekst));
    EXPECT_TRUE(NumeryWierszy().contains(1));
    // The value -1 marks an empty part. Without this the composite would keep the number of an
    // attribute that no longer exists.
    EXPECT_EQ(okno->KopiaZbioru->ZnajdzAtrybut(kZlozony)->ComplexAtr2, -1);

    // Both selected attributes are built in, so nothing could be deleted and the button must be
    // off.
    ZaznaczNumery({1, 2});
    EXPECT_FALSE(okno->SpeedButtonUsunAtr->isEnabled());

    okno->ZapiszZmiany();
    EXPECT_EQ(Numery(*m), NumeryWierszy());
    EXPECT_EQ(m->ZnajdzAtrybut(kTekst), nullptr);
    EXPECT_EQ(m->ZnajdzAtrybut(numer)->Name, u"Kolor");
    EXPECT_EQ(m->ZnajdzAtrybut(numer)->Group, u"Wygląd");
    EXPECT_EQ(m->ZnajdzAtrybut(kZlozony)->ComplexAtr2, -1);
}

TEST_F(EdytorZbiorowTest, PrzeciagnieteWierszeUstalajaKolejnoscZapisu) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    gBaza->KodZbioru = m->Code;
    Pokaz();
    ZaznaczNumery({kMemo, kCalkowita});
    // A drop onto a row that is itself being dragged is refused and reported with false.
    EXPECT_FALSE(okno->ListViewAtrybuty->UpuscZaznaczone(
        okno->ListViewAtrybuty->indexOfTopLevelItem(okno->ListViewAtrybuty->selectedItems()[0])));
    // The position -1 puts the selected rows at the end, and they keep their order among
    // themselves: kMemo, then kCalkowita.
    EXPECT_TRUE(okno->ListViewAtrybuty->UpuscZaznaczone(-1));
    const QList<int> wiersze = NumeryWierszy();
    EXPECT_EQ(wiersze.mid(wiersze.size() - 2), (QList<int>{kMemo, kCalkowita}));
    EXPECT_EQ(okno->ListViewAtrybuty->Wiersze().constLast()->text(0), u"+");
    EXPECT_TRUE(okno->Zmiany);
    // The working copy keeps its order until the rows are taken over.
    EXPECT_NE(Numery(*okno->KopiaZbioru), wiersze);
    // Saving is what carries the row order over, both to the stored type and to the working copy.
    okno->ZapiszZmiany();
    EXPECT_EQ(Numery(*m), wiersze);
    EXPECT_EQ(Numery(*okno->KopiaZbioru), wiersze);
}

TEST_F(EdytorZbiorowTest, ZamkniecieZPytaniemIPomoc) {
    Zbior(QStringLiteral("c_A"), QStringLiteral("Alfa"));
    Pokaz();
    // The cursor goes to the end without selecting, so the typed x is appended and Alfa becomes
    // Alfax instead of being replaced.
    okno->AdvEditNazwa->end(false);
    QTest::keyClicks(okno->AdvEditNazwa, QStringLiteral("x"));
    interakcja->odpowiedzi << OdpowiedzTNA::Anuluj;
    okno->close();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(interakcja->pytania.last().tekst,
              u"Zmieniono definicję zbioru.\n\nCzy zapisać zmiany?");
    // Cancel left the change pending, so the second close asks again and needs its own answer.
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    okno->close();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(gBaza->ZnajdzModul(QStringLiteral("c_A"))->Name, u"Alfax");
    // A closed window lets go of its working copy and raises the flag itself, so the next showing
    // builds everything from the database.
    EXPECT_TRUE(okno->BudujPrzyAktywacji);
    EXPECT_EQ(okno->KopiaZbioru, nullptr);
    Pokaz();
    okno->SpeedButtonHELP->click();
    EXPECT_EQ(powloka->otwarte, QStringList{SciezkaPomocy(StronaPomocy::EdytorZbiorow)});
    // value(0) gives an empty path when nothing was opened, so the check fails in an orderly way
    // instead of reading past the list.
    EXPECT_TRUE(JestStronaPomocy(powloka->otwarte.value(0)));
}

// --- templates ---

class SzablonyEdytoraTest : public EdytorZbiorowTest {
protected:
    // Writes a template of any content, broken ones included, to the Template folder under katalog
    // and returns its full path, ready for gListaSzablonow. The folder is created when needed.
    QString Szablon(const QString& nazwa, const QByteArray& tresc) {
        QDir().mkpath(katalog.filePath(QStringLiteral("Template")));
        QFile f(katalog.filePath(QStringLiteral("Template/") + nazwa));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return f.fileName();
    }
    // Reads a template from the program's own resources, so the import test also depends on that
    // file staying importable under the name Monety.
    QByteArray Poprawny() const {
        QFile f(QStringLiteral(TESSARO_FIXTURES "/../../resources/Template/pl_monety.xml"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // The picker with the tiles of these positions (from 1) chosen and confirmed.
    void Wybierz(const QList<int>& kafelki) {
        // The list of positions is copied into the handler because the picker opens after this
        // function has returned. Tiles stand in the order of gListaSzablonow.
        dialogi->Dodaj(QStringLiteral("TFormListaModulow"), [kafelki](QDialog& d) {
            auto& lista = static_cast<TFormListaModulow&>(d);
            // A click toggles a tile, so a position given twice would end up not chosen. Positions
            // start from 1 and the list from 0, hence n - 1.
            for (int n : kafelki)
                lista.Kafelki().at(n - 1)->LabelCaptionClick();
            Kliknij(d, QStringLiteral("SpeedButtonDodajAtr"));
            return d.result();
        });
    }
};

// Imports five entries in one go: a good file, a cut-off one, one with a foreign root element, one
// that does not exist, and the good one again. A failure is reported and the import goes on.
TEST_F(SzablonyEdytoraTest, ImportZSzablonowZKomunikatami) {
    Zbior(QStringLiteral("c_A"), QStringLiteral("Alfa"));
    const QString poprawny = Szablon(QStringLiteral("pl_monety.xml"), Poprawny());
    const QString zepsuty = Szablon(QStringLiteral("pl_zepsuty.xml"), "<Template Code=");
    const QString obcy = Szablon(QStringLiteral("pl_obcy.xml"), "<?xml version=\"1.0\"?><Inny/>");
    const QString brak = katalog.filePath(QStringLiteral("Template/pl_brak.xml"));
    // The good file stands here twice so that its second import meets a taken code and has to
    // become monety_2, named Monety 2.
    gListaSzablonow = {poprawny, zepsuty, obcy, brak, poprawny};
    Pokaz();
    Wybierz({1, 2, 3, 4, 5});
    okno->ImportujZbiory();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString blad = QStringLiteral("Wystąpł błąd podczas wczytywania danych z pliku: ");
    QStringList komunikaty = interakcja->komunikaty;
    // At least five, not exactly: the foreign file alone gives two messages, one about its
    // structure and one about reading. The check also guards the access to at(1) below.
    ASSERT_GE(komunikaty.size(), 5);
    EXPECT_EQ(komunikaty.first(), u"Dodano do bazy danych zbiór {Monety}");
    EXPECT_TRUE(komunikaty.at(1).startsWith(blad + zepsuty)) << komunikaty.at(1).toStdString();
    EXPECT_TRUE(komunikaty.contains(QStringLiteral("Błędna struktura pliku XML [%1]").arg(obcy)));
    EXPECT_TRUE(komunikaty.contains(blad + obcy));
    // A file that is not there is said to be missing, not merely unreadable.
    EXPECT_TRUE(std::any_of(komunikaty.begin(), komunikaty.end(), [&](const QString& k) {
        return k.startsWith(blad + brak) && k.contains(QStringLiteral("nie ma takiego pliku"));
    })) << komunikaty.join(u'|').toStdString();
    // The last message belongs to the fifth entry, which shows that the three failures before it
    // did not stop the import.
    EXPECT_EQ(komunikaty.last(), u"Dodano do bazy danych zbiór {Monety 2}");
    ASSERT_NE(gBaza->ZnajdzModul(QStringLiteral("monety")), nullptr);
    ASSERT_NE(gBaza->ZnajdzModul(QStringLiteral("monety_2")), nullptr);
    EXPECT_EQ(okno->KopiaZbioru->Code, u"monety_2");
    EXPECT_TRUE(okno->Zapisano);
}

TEST_F(SzablonyEdytoraTest, ZamknieciePickeraNieImportuje) {
    Zbior(QStringLiteral("c_A"), QStringLiteral("Alfa"));
    gListaSzablonow = {Szablon(QStringLiteral("pl_monety.xml"), Poprawny())};
    Pokaz();
    const int przed = gBaza->LiczbaModulow();
    // The picker is left through BitBtn7 with no tile chosen; the editor must then add nothing and
    // report nothing.
    dialogi->Dodaj(QStringLiteral("TFormListaModulow"), [](QDialog& d) {
        Kliknij(d, QStringLiteral("BitBtn7"));
        return d.result();
    });
    okno->ImportujZbiory();
    EXPECT_EQ(gBaza->LiczbaModulow(), przed);
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
}

TEST(ListaModulow, PodpisyObrazyIUlozenie) {
    // The caption comes from the file name without its folder, the pl_ prefix and the extension.
    // Names such as ksiazki and pocztowki gain their Polish letters, while Lumira stays as it is.
    EXPECT_EQ(PodpisSzablonu(QStringLiteral("/x/pl_ksiazki.xml")), u"Książki");
    EXPECT_EQ(PodpisSzablonu(QStringLiteral("/x/pl_monety.xml")), u"Monety");
    EXPECT_EQ(PodpisSzablonu(QStringLiteral("/x/pl_Lumira.xml")), u"Lumira");
    EXPECT_EQ(PodpisSzablonu(QStringLiteral("/x/pl_pocztowki.xml")), u"Pocztówki");
    // Tiles start at 10 and stand 110 apart, so six fit in a width of 710: the sixth is at 10 + 5
    // × 110 = 560. A seventh would begin at 670, so it goes to the next row, 130 lower.
    const QList<QPoint> miejsca = UlozenieKafelkow(7, 710);
    ASSERT_EQ(miejsca.size(), 7);
    EXPECT_EQ(miejsca.at(5), QPoint(560, 10));
    EXPECT_EQ(miejsca.at(6), QPoint(10, 140));
    QTemporaryDir katalog;
    const QString xml = katalog.filePath(QStringLiteral("pl_a.xml"));
    // With no picture on disk the answer is the .jpg name; a .png takes precedence as soon as it
    // exists. The file created below is empty, so existence alone decides.
    EXPECT_EQ(ObrazSzablonu(xml), katalog.filePath(QStringLiteral("pl_a.jpg")));
    QFile(katalog.filePath(QStringLiteral("pl_a.png"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(ObrazSzablonu(xml), katalog.filePath(QStringLiteral("pl_a.png")));
}

TEST_F(SzablonyEdytoraTest, PickerLiczyWybraneIWracaWKolejnosciListy) {
    // The content x is not valid XML and the tiles still appear, so the picker must not depend on
    // parsing the files.
    gListaSzablonow = {Szablon(QStringLiteral("pl_a.xml"), "x"),
                       Szablon(QStringLiteral("pl_b.xml"), "x"),
                       Szablon(QStringLiteral("pl_c.xml"), "x")};
    TFormListaModulow lista;
    lista.show();
    ASSERT_EQ(lista.Kafelki().size(), 3);
    EXPECT_FALSE(lista.SpeedButtonDodajAtr->isEnabled());
    // The third tile is clicked before the first, yet WybranePliki must follow the list: first
    // file, then third.
    lista.Kafelki().at(2)->LabelCaptionClick();
    lista.Kafelki().at(0)->LabelCaptionClick();
    EXPECT_EQ(lista.SpeedButtonDodajAtr->text(), u"Dodaj wybrane zbiory (2)");
    lista.SpeedButtonDodajAtr->click();
    EXPECT_EQ(lista.WybranePliki, (QStringList{gListaSzablonow.at(0), gListaSzablonow.at(2)}));
    // Showing the picker again clears the earlier choice, the result list and the count on the
    // button.
    lista.hide();
    lista.show();
    EXPECT_TRUE(lista.WybranePliki.isEmpty());
    EXPECT_FALSE(lista.SpeedButtonDodajAtr->isEnabled());
    EXPECT_EQ(lista.SpeedButtonDodajAtr->text(), u"Dodaj wybrane zbiory");
    // Two clicks on one tile cancel out, which must also turn the button off again.
    lista.Kafelki().at(1)->LabelCaptionClick();
    lista.Kafelki().at(1)->LabelCaptionClick();
    EXPECT_FALSE(lista.SpeedButtonDodajAtr->isEnabled());
}

// --- the attribute dialog ---

// Each showing of the dialog fills it anew.
void PokazDialog(TFormAtrybutEdycja& dialog) {
    // show() on a dialog that is already visible does nothing, so it is hidden first. On a dialog
    // not shown yet, the hiding has no effect.
    dialog.hide();
    dialog.show();
}

TEST_F(EdytorZbiorowTest, DialogAtrybutuListyZlozonychBezCykli) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TFormAtrybutEdycja dialog;
    // kZlozony is made of 1 and kTekst: kTekst may not be made of kZlozony, nor of itself.
    dialog.UstawAtrybut(*m->ZnajdzAtrybut(kTekst), m);
    PokazDialog(dialog);
    QList<int> oferowane;
    // The number of an attribute is kept as the item data of its entry. The first entry carries
    // -1, the choice of no part.
    for (int i = 0; i < dialog.AdvComboBoxAtr[0]->count(); ++i)
        oferowane << dialog.AdvComboBoxAtr[0]->itemData(i).toInt();
    EXPECT_EQ(oferowane.first(), -1);
    EXPECT_FALSE(oferowane.contains(kTekst));
    EXPECT_FALSE(oferowane.contains(kZlozony));
    EXPECT_TRUE(oferowane.contains(kMemo));
    // The composite shows its parts; a part still offered stays offered.
    dialog.UstawAtrybut(*m->ZnajdzAtrybut(kZlozony), m);
    PokazDialog(dialog);
    EXPECT_EQ(dialog.AdvComboBoxAtr[0]->currentData().toInt(), 1);
    EXPECT_EQ(dialog.AdvComboBoxAtr[1]->currentData().toInt(), kTekst);
    // The composite has two parts, so the third box rests on its first entry, the empty choice.
    EXPECT_EQ(dialog.AdvComboBoxAtr[2]->currentIndex(), 0);
}

TEST_F(EdytorZbiorowTest, DialogAtrybutuWbudowanyIAnulowanySlownik) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TFormAtrybutEdycja dialog;
    // Built-in attributes are locked to different degrees: 21 allows no change of type,
    // composition or uniqueness, whereas 1 still lets uniqueness be set.
    dialog.UstawAtrybut(*m->ZnajdzAtrybut(21), m);
    PokazDialog(dialog);
    EXPECT_FALSE(dialog.AdvComboBoxZestawy->isEnabled());
    EXPECT_FALSE(dialog.GroupBoxZlozony->isEnabled());
    EXPECT_FALSE(dialog.AdvComboBoxUnique->isEnabled());
    dialog.UstawAtrybut(*m->ZnajdzAtrybut(1), m);
    PokazDialog(dialog);
    EXPECT_FALSE(dialog.CheckBoxPodtutul->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.AdvComboBoxUnique->isEnabled());

    // The pointer leads to the attribute inside the type, so after the cancel it shows whether the
    // dialog touched the original.
    TOpisAtr* slownik = m->ZnajdzAtrybut(kSlownik);
    dialog.UstawAtrybut(*slownik, m);
    PokazDialog(dialog);
    EXPECT_TRUE(dialog.SpeedButtonSlownik->isEnabled());
    // The dictionary dialog is accepted here, but its result goes no further than
    // EdytowanyAtrybut, the copy held by the attribute dialog.
    dialogi->Dodaj(QStringLiteral("TFormSlownikEdycja"), [](QDialog& d) {
        Kontrolka<QPlainTextEdit>(d, QStringLiteral("MemoLista"))
            ->setPlainText(QStringLiteral("nowy"));
        Kliknij(d, QStringLiteral("BitBtn1"));
        return d.result();
    });
    dialog.SpeedButtonSlownik->click();
    EXPECT_EQ(dialog.EdytowanyAtrybut->DictionaryValue, QStringList{QStringLiteral("nowy")});
    // Cancelling the outer dialog must also discard the dictionary that was accepted in the inner
    // one.
    dialog.BitBtn3->click();
    EXPECT_FALSE(dialog.Zaakceptowano);
    EXPECT_EQ(slownik->DictionaryValue,
              (QStringList{QStringLiteral("dobry"), QStringLiteral("zły")}));

    dialog.AdvComboBoxSlownikWartosci->setCurrentIndex(0);
    EXPECT_FALSE(dialog.SpeedButtonSlownik->isEnabled());
    // The position of a type in the box equals its index in gTypyAtrybutow, so it is looked up by
    // code. The type TN does not allow a dictionary at all.
    dialog.AdvComboBoxZestawy->setCurrentIndex(gTypyAtrybutow.Indeks(QStringLiteral("TN")));
    EXPECT_FALSE(dialog.AdvComboBoxSlownikWartosci->isEnabled());
    dialog.SpeedButtonHELP->click();
    EXPECT_EQ(powloka->otwarte.last(), SciezkaPomocy(StronaPomocy::EdycjaPola));
    EXPECT_TRUE(JestStronaPomocy(powloka->otwarte.last()));
}

} // namespace
