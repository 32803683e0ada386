// Saving an entry, the unique-value check, the rating, moving to the previous and next entry,
// closing the editor with its question, and the preview and print of the entry.
#include "TestEdytora.h"
#include "editing/TFormEdycjaZestawu.h"
#include "fakes/StronyPomocy.h"
#include "fakes_gui/RaportTestowy.h"
#include "model/Duplikaty.h"
#include "model/Pomoc.h"
#include "model/ZestawyAtrybutow.h"
#include "reports/TFormRaportListaObiektow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

class EdytorZapis : public TestEdytora {};

namespace {
QString komunikatDuplikatu(const QString& nazwa, const QString& wartosc) {
    return QStringLiteral("Atrybut [Sygnatura] ma ustawiony status [Unikatowe wartości].\r\n\r\n"
                          "W bazie danych jest już obiekt o nazwie [") +
           nazwa + QStringLiteral("], który ma taką wartość: ") + wartosc;
}
} // namespace

TEST_F(EdytorZapis, AUniqueValueOfAnotherEntryOfTheTypeIsRefused) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    KWModulItem* inny = ZbiorKazdegoRodzaju2();
    TObiektPX* pierwszy = DodajObiekt(m->Code, QStringLiteral("Pierwszy"));
    pierwszy->UstawWartosc(kUnikalny, QStringLiteral("AB-12"), true);
    TObiektPX* obcy = DodajObiekt(inny->Code, QStringLiteral("Obcy"));
    obcy->UstawWartosc(kUnikalny, QStringLiteral("XY-1"), true);
    TObiektPX* pusty = DodajObiekt(m->Code, QStringLiteral("Bez sygnatury"));
    TObiektPX* o = DodajObiekt(m->Code, QStringLiteral("Edytowany"));
    o->UstawWartosc(kUnikalny, QStringLiteral("CD-3"), true);
    Otworz(o);

    const struct {
        const char* wpisana;
        bool odrzucona;
        const char* nazwaInnego;
    } przypadki[] = {
        {"ab-12", true, "Pierwszy"}, // letter case does not count
        {"AB-12 ", false, ""},       // mode 0 compares the text as it is
        {"XY-1", false, ""},         // another type's value
        {"CD-3", false, ""},         // its own value
        {"", false, ""},             // no other entry has an empty stored value yet
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpisana);
        interakcja->komunikaty.clear();
        K<QLineEdit>(kUnikalny)->setText(QString::fromUtf8(p.wpisana));
        K<QLineEdit>(kTekst)->setText(QStringLiteral("zmiana ") + QString::fromUtf8(p.wpisana));
        forma->ZapiszDane();
        EXPECT_EQ(forma->CzyZmiany(), p.odrzucona);
        if (p.odrzucona) {
            ASSERT_EQ(interakcja->komunikaty.size(), 1);
            EXPECT_EQ(
                interakcja->komunikaty.first(),
                komunikatDuplikatu(QString::fromUtf8(p.nazwaInnego), QString::fromUtf8(p.wpisana)));
            // Nothing was written.
            EXPECT_NE(o->WartoscSurowa(kTekst), QStringLiteral("zmiana ") + p.wpisana);
        } else {
            EXPECT_TRUE(interakcja->komunikaty.isEmpty());
            EXPECT_EQ(o->WartoscSurowa(kUnikalny), QString::fromUtf8(p.wpisana));
        }
    }

    // An empty value is compared like any other: another entry's empty stored value refuses it.
    pusty->UstawWartosc(kUnikalny, QString(), true);
    interakcja->komunikaty.clear();
    K<QLineEdit>(kTekst)->setText(QStringLiteral("jeszcze raz"));
    forma->ZapiszDane();
    EXPECT_TRUE(forma->CzyZmiany());
    EXPECT_EQ(interakcja->komunikaty.value(0),
              komunikatDuplikatu(QStringLiteral("Bez sygnatury"), QString()));
}

TEST_F(EdytorZapis, OnlyTheFirstConflictInAttributeOrderIsReported) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    m->ZnajdzAtrybut(kTekst)->Unique = 1;
    TObiektPX* inny = DodajObiekt(m->Code, QStringLiteral("Inny"));
    inny->UstawWartosc(kTekst, QStringLiteral("autor"), true);
    inny->UstawWartosc(kUnikalny, QStringLiteral("S1"), true);
    TObiektPX* o = DodajObiekt(m->Code);
    o->UstawWartosc(kTekst, QStringLiteral("AUTOR"), true);
    o->UstawWartosc(kUnikalny, QStringLiteral("s1"), true);
    Otworz(o);
    K<QLineEdit>(1)->setText(QStringLiteral("x"));
    forma->ZapiszDane();
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty.first().startsWith(QStringLiteral("Atrybut [Autor]")));
    EXPECT_EQ(o->WartoscSurowa(1), QString());
}

TEST_F(EdytorZapis, DuplicatesAreFoundByTypeAttributeAndNormalisedText) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* a = DodajObiekt(m->Code);
    a->UstawWartosc(kUnikalny, QStringLiteral("978-83-01"), true);
    TObiektPX* b = DodajObiekt(m->Code);
    b->UstawWartosc(kUnikalny, QStringLiteral("97883 01"), true);
    DodajObiekt(m->Code); // no value: never a duplicate
    TObiektyPX& lista = *gBaza->Obiekty;
    EXPECT_EQ(ZnajdzDuplikat(lista, m->Code, kUnikalny, QStringLiteral("9788301"), -1, 1), a);
    EXPECT_EQ(ZnajdzDuplikat(lista, m->Code, kUnikalny, QStringLiteral("9788301"), a->ID, 1), b);
    EXPECT_EQ(ZnajdzDuplikat(lista, m->Code, kUnikalny, QStringLiteral("9788301"), -1, 0), nullptr);
    EXPECT_EQ(ZnajdzDuplikat(lista, m->Code, kUnikalny, QString(), -1, 0), nullptr);
    EXPECT_EQ(ZnajdzDuplikat(lista, QStringLiteral("KOLEKCJA"), kUnikalny,
                             QStringLiteral("978-83-01"), -1, 0),
              nullptr);
}

TEST_F(EdytorZapis, ANewEntrySavedTwiceIsOneNewEntry) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    auto nowy = NowyObiekt(m->Code);
    Otworz(nowy.get(), true);
    EXPECT_EQ(forma->windowTitle(), QStringLiteral("Eksponat - nowy wpis"));
    EXPECT_FALSE(forma->SpeedButtonPrev->isEnabled());
    EXPECT_FALSE(forma->SpeedButtonNext->isEnabled());
    EXPECT_EQ(forma->LabelOcenaText->text(), QStringLiteral("(0/10)"));
    K<QLineEdit>(1)->setText(QStringLiteral("Nowy"));
    forma->ZapiszDane();
    K<QLineEdit>(1)->setText(QStringLiteral("Nowy 2"));
    forma->ZapiszDane();
    EXPECT_TRUE(forma->NowyZapisany);
    EXPECT_TRUE(forma->Zapisano);
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 0); // the caller adds it
    EXPECT_EQ(nowy->WartoscSurowa(1), QStringLiteral("Nowy 2"));
    EXPECT_EQ(nowy->WartoscSurowa(13), QStringLiteral("0"));

    // The next open clears the flag.
    forma->hide();
    Otworz(DodajObiekt(m->Code));
    EXPECT_FALSE(forma->NowyZapisany);
    EXPECT_FALSE(forma->Zapisano);
}

TEST_F(EdytorZapis, AnEntryWhoseTypeWentAwayIsNotSaved) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code, QStringLiteral("Sierota"));
    Otworz(o);
    K<QLineEdit>(1)->setText(QStringLiteral("Zmiana"));
    o->KOD = QStringLiteral("nie-ma");
    forma->ZapiszDane();
    EXPECT_EQ(interakcja->komunikaty, QStringList{QStringLiteral("Brak definicji modułu!")});
    EXPECT_TRUE(forma->CzyZmiany());
    EXPECT_EQ(o->WartoscSurowa(1), QStringLiteral("Sierota"));
}

TEST_F(EdytorZapis, TheRatingIsSetWithOneClick) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code);
    Otworz(o);
    const int k = forma->SzerokoscKomorkiOceny();
    EXPECT_EQ(k, 23);
    EXPECT_FALSE(forma->PaintBoxOcena->isHidden());

    const struct {
        int x;
        int przed;
        int po;
        bool zmiana;
    } klikniecia[] = {
        {2 * k + 5, 0, 3, true},   // the third cell
        {2 * k + 1, 3, 3, false},  // the star already chosen
        {5, 3, 1, true},           // the first star
        {6, 1, 0, true},           // again: no rating
        {3, 0, 1, true},           // and once more: one
        {10 * k + 1, 1, 1, false}, // right of the tenth cell
        {10 * k - 1, 1, 10, true}, // the tenth
    };
    for (const auto& c : klikniecia) {
        SCOPED_TRACE(c.x);
        forma->UstawZmiany(false);
        ASSERT_EQ(forma->Ocena, c.przed);
        QTest::mouseClick(forma->PaintBoxOcena, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, 5));
        EXPECT_EQ(forma->Ocena, c.po);
        EXPECT_EQ(forma->CzyZmiany(), c.zmiana);
        EXPECT_EQ(forma->LabelOcenaText->text(), QStringLiteral("(%1/10)").arg(c.po));
    }
    forma->ZapiszDane();
    EXPECT_EQ(o->WartoscSurowa(13), QStringLiteral("10"));

    // Ten stars: the chosen ones filled.
    const QImage obraz = forma->PaintBoxOcena->grab().toImage();
    forma->Ocena = 3;
    const QImage trzy = forma->PaintBoxOcena->grab().toImage();
    const QPoint srodekCzwartej(3 * k + k / 2, k / 2);
    const QPoint srodekTrzeciej(2 * k + k / 2, k / 2);
    EXPECT_EQ(obraz.pixelColor(srodekTrzeciej), trzy.pixelColor(srodekTrzeciej));
    EXPECT_NE(obraz.pixelColor(srodekCzwartej), trzy.pixelColor(srodekCzwartej));
    EXPECT_GT(trzy.pixelColor(srodekTrzeciej).red(), trzy.pixelColor(srodekTrzeciej).blue() + 60);
}

TEST_F(EdytorZapis, MovingToTheNextEntryAsksAboutUnsavedChanges) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* a = DodajObiekt(m->Code, QStringLiteral("A"));
    TObiektPX* b = DodajObiekt(m->Code, QStringLiteral("B"));
    TObiektPX* c = DodajObiekt(m->Code, QStringLiteral("C"));
    Otworz(b);
    EXPECT_EQ(forma->NumerPoprzedniego, a->ID);
    EXPECT_EQ(forma->NumerNastepnego, c->ID);
    EXPECT_TRUE(forma->SpeedButtonPrev->isEnabled());

    // Cancel: the editor stays on its entry with the change.
    K<QLineEdit>(1)->setText(QStringLiteral("B zmienione"));
    interakcja->odpowiedzi = {OdpowiedzTNA::Anuluj};
    forma->SpeedButtonNext->click();
    EXPECT_EQ(forma->EdytowanyWpis, b);
    EXPECT_EQ(K<QLineEdit>(1)->text(), QStringLiteral("B zmienione"));
    ASSERT_EQ(interakcja->pytania.size(), 1);
    EXPECT_EQ(interakcja->pytania.first().tytul, QStringLiteral("Uwaga"));
    EXPECT_EQ(interakcja->pytania.first().tekst, QStringLiteral("Czy zapisać dane?"));
    EXPECT_TRUE(oknoGlowne.zaznaczone.isEmpty());

    // No: the change is dropped and the next entry shown.
    interakcja->odpowiedzi = {OdpowiedzTNA::Nie};
    forma->SpeedButtonNext->click();
    EXPECT_EQ(forma->EdytowanyWpis, c);
    EXPECT_EQ(b->WartoscSurowa(1), QStringLiteral("B"));
    EXPECT_EQ(K<QLineEdit>(1)->text(), QStringLiteral("C"));
    EXPECT_EQ(oknoGlowne.zaznaczone, QList<int>{c->ID});
    EXPECT_FALSE(forma->CzyZmiany());
    EXPECT_FALSE(forma->SpeedButtonNext->isEnabled());
    EXPECT_EQ(forma->windowTitle(), QStringLiteral("Eksponat - edycja wpisu"));

    // Yes: saved, and the editor moves; Zapisano stays until the window closes.
    K<QLineEdit>(1)->setText(QStringLiteral("C zmienione"));
    interakcja->odpowiedzi = {OdpowiedzTNA::Tak};
    forma->SpeedButtonPrev->click();
    EXPECT_EQ(c->WartoscSurowa(1), QStringLiteral("C zmienione"));
    EXPECT_EQ(forma->EdytowanyWpis, b);
    forma->SpeedButtonPrev->click(); // no changes: no question
    EXPECT_EQ(forma->EdytowanyWpis, a);
    EXPECT_TRUE(forma->Zapisano);
    EXPECT_EQ(interakcja->pytania.size(), 3);

    // Yes with a refused save: the editor stays.
    K<QLineEdit>(kUnikalny)->setText(QStringLiteral("u"));
    b->UstawWartosc(kUnikalny, QStringLiteral("U"), true);
    K<QLineEdit>(1)->setText(QStringLiteral("A zmienione"));
    interakcja->odpowiedzi = {OdpowiedzTNA::Tak};
    forma->SpeedButtonNext->click();
    EXPECT_EQ(forma->EdytowanyWpis, a);
    EXPECT_TRUE(forma->CzyZmiany());
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty.first().contains(QStringLiteral("[B]")));
}

TEST_F(EdytorZapis, ASaveIsRememberedUntilTheWindowClosesWhateverFollows) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* a = DodajObiekt(m->Code, QStringLiteral("A"));
    TObiektPX* b = DodajObiekt(m->Code, QStringLiteral("B"));
    Otworz(a);
    K<QLineEdit>(1)->setText(QStringLiteral("A1"));
    forma->BitBtnZapisz->click();
    forma->SpeedButtonNext->click();
    ASSERT_EQ(forma->EdytowanyWpis, b);
    EXPECT_TRUE(forma->Zapisano);
    K<QLineEdit>(1)->setText(QStringLiteral("B1"));
    interakcja->odpowiedzi = {OdpowiedzTNA::Nie};
    forma->BitBtn7->click();
    EXPECT_FALSE(forma->isVisible());
    EXPECT_TRUE(forma->Zapisano);
    EXPECT_FALSE(forma->NowyZapisany);
    EXPECT_EQ(b->WartoscSurowa(1), QStringLiteral("B"));

    // The next showing starts without it.
    Otworz(b);
    EXPECT_FALSE(forma->Zapisano);
}

TEST_F(EdytorZapis, PreviousAndNextNeedTwoVisibleEntries) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* jedyny = DodajObiekt(m->Code);
    TObiektPX* ukryty = DodajObiekt(m->Code);
    ukryty->UstawWidoczny(false);
    Otworz(jedyny);
    EXPECT_FALSE(forma->SpeedButtonPrev->isEnabled());
    EXPECT_FALSE(forma->SpeedButtonNext->isEnabled());
    // A number that no longer names an entry: nothing happens.
    forma->NumerNastepnego = 424242;
    forma->SpeedButtonNextClick();
    EXPECT_EQ(forma->EdytowanyWpis, jedyny);
}

TEST_F(EdytorZapis, ClosingWithUnsavedChangesAsks) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* a = DodajObiekt(m->Code, QStringLiteral("A"));
    TObiektPX* b = DodajObiekt(m->Code, QStringLiteral("B"));

    // Without changes the window closes at once.
    Otworz(a);
    forma->BitBtn7->click();
    EXPECT_FALSE(forma->isVisible());
    EXPECT_TRUE(interakcja->pytania.isEmpty());

    // Cancel keeps the window and the changes.
    Otworz(a);
    K<QLineEdit>(1)->setText(QStringLiteral("A1"));
    interakcja->odpowiedzi = {OdpowiedzTNA::Anuluj};
    forma->BitBtn7->click();
    EXPECT_TRUE(forma->isVisible());
    EXPECT_EQ(K<QLineEdit>(1)->text(), QStringLiteral("A1"));

    // Yes with a refused save keeps it too.
    K<QLineEdit>(kUnikalny)->setText(QStringLiteral("u"));
    b->UstawWartosc(kUnikalny, QStringLiteral("u"), true);
    interakcja->odpowiedzi = {OdpowiedzTNA::Tak};
    forma->close();
    EXPECT_TRUE(forma->isVisible());
    b->UstawWartosc(kUnikalny, QStringLiteral("v"), true);

    // Yes saves and closes.
    interakcja->odpowiedzi = {OdpowiedzTNA::Tak};
    forma->BitBtn7->click();
    EXPECT_FALSE(forma->isVisible());
    EXPECT_EQ(a->WartoscSurowa(1), QStringLiteral("A1"));
    EXPECT_TRUE(forma->Zapisano);

    // No closes and drops.
    Otworz(a);
    K<QLineEdit>(1)->setText(QStringLiteral("A2"));
    interakcja->odpowiedzi = {OdpowiedzTNA::Nie};
    forma->BitBtn7->click();
    EXPECT_FALSE(forma->isVisible());
    EXPECT_EQ(a->WartoscSurowa(1), QStringLiteral("A1"));
    EXPECT_FALSE(forma->Zapisano);
    EXPECT_EQ(interakcja->pytania.size(), 4);
}

TEST_F(EdytorZapis, TheMainWindowShowsTheEditorThroughTheDialogExecutor) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    auto nowy = NowyObiekt(m->Code);
    nowy->UstawWartosc(10, QStringLiteral("15-03-2024"), true);
    dialogi->Dodaj(QStringLiteral("TFormDMonety"), [this](QDialog&) {
        QTest::keyClicks(K(1), QStringLiteral("Z okna glownego"));
        forma->BitBtnZapisz->click();
        forma->BitBtn7->click();
        return QDialog::Rejected;
    });
    forma->OtworzObiekt(nowy.get(), true, true);
    WykonajDialog(*forma);
    EXPECT_TRUE(forma->NowyZapisany);
    EXPECT_EQ(nowy->WartoscSurowa(1), QStringLiteral("Z okna glownego"));
    EXPECT_EQ(nowy->WartoscSurowa(10), QStringLiteral("15-03-2024"));
}

TEST_F(EdytorZapis, HelpOpensTheProgramsOwnEntryHelp) {
    Otworz(DodajObiekt(ZbiorKazdegoRodzaju()->Code));
    forma->SpeedButton1->click();
    EXPECT_EQ(powloka->otwarte, QStringList{SciezkaPomocy(StronaPomocy::Wpisy)});
    EXPECT_TRUE(JestStronaPomocy(powloka->otwarte.value(0)));
    // Without the windows they hand work to, those buttons are not offered.
    for (QPushButton* b :
         {forma->SpeedButton2, forma->BitBtn1, forma->BitBtnPodglad, forma->BitBtnDrukuj})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
}

namespace {
const QString kPytanieFunkcji =
    QStringLiteral("Aby skorzystać z tej funkcji należy zapisać dane. Czy zapisać dane?");
const QString kBrakZestawu = QStringLiteral("Nie zdefiniowano zestawu atrybutów o nazwie "
                                            "[Podgląd].\r\n\r\nCzy chcesz utworzyć taki zestaw?");
} // namespace

TEST_F(EdytorZapis, PrintSavesFirstAndOpensTheDetailReportOfTheEntryAlone) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* a = DodajObiekt(m->Code, QStringLiteral("A"));
    TObiektPX* b = DodajObiekt(m->Code, QStringLiteral("B"));
    TFormRaportListaObiektow raport;
    raport.WybraneIdentyfikatory = {1, 2, 3};
    raport.Szczegoly.CheckBoxDolaczNumer = true;
    forma->UstawOknoRaportu(&raport);
    Otworz(a);
    // With the report dialog both report buttons work.
    EXPECT_TRUE(forma->BitBtnDrukuj->isEnabled());
    EXPECT_TRUE(forma->BitBtnPodglad->isEnabled());

    // No and Cancel end the command; so does Yes when the save is refused.
    K<QLineEdit>(1)->setText(QStringLiteral("A1"));
    interakcja->odpowiedzi = {OdpowiedzTNA::Nie, OdpowiedzTNA::Anuluj};
    forma->BitBtnDrukujClick();
    forma->BitBtnDrukujClick();
    K<QLineEdit>(kUnikalny)->setText(QStringLiteral("u"));
    b->UstawWartosc(kUnikalny, QStringLiteral("U"), true);
    interakcja->odpowiedzi = {OdpowiedzTNA::Tak};
    forma->BitBtnDrukujClick();
    EXPECT_TRUE(dialogi->pokazane.isEmpty());
    EXPECT_EQ(a->WartoscSurowa(1), QStringLiteral("A"));
    ASSERT_EQ(interakcja->pytania.size(), 3);
    for (const PytanieTestowe& p : interakcja->pytania) {
        EXPECT_EQ(p.tytul, QStringLiteral("Uwaga"));
        EXPECT_EQ(p.tekst, kPytanieFunkcji);
    }

    // Yes saves, then the dialog opens for this entry alone, in detail mode.
    b->UstawWartosc(kUnikalny, QStringLiteral("v"), true);
    interakcja->odpowiedzi = {OdpowiedzTNA::Tak};
    dialogi->Dodaj(QStringLiteral("TFormRaportListaObiektow"), [&](QDialog&) {
        EXPECT_EQ(a->WartoscSurowa(1), QStringLiteral("A1"));
        EXPECT_EQ(raport.WybraneIdentyfikatory, std::vector<std::int32_t>{a->ID});
        EXPECT_FALSE(raport.TrybListy);
        EXPECT_EQ(raport.Zbior, m);
        EXPECT_TRUE(raport.RadioButtonZaznaczone->isChecked());
        EXPECT_FALSE(raport.RadioButtonZbiorczeFiltr->isEnabled());
        EXPECT_FALSE(raport.RadioButtonZbiorczyWszystko->isEnabled());
        EXPECT_FALSE(raport.Szczegoly.CheckBoxDolaczNumer);
        return int(QDialog::Rejected);
    });
    forma->BitBtnDrukujClick();
    EXPECT_EQ(dialogi->tytuly, QStringList{QStringLiteral("Raport szczegóły")});

    // Without changes there is no question.
    dialogi->Dodaj(QStringLiteral("TFormRaportListaObiektow"),
                   [](QDialog&) { return int(QDialog::Rejected); });
    forma->BitBtnDrukujClick();
    EXPECT_EQ(dialogi->pokazane.size(), 2);
    EXPECT_EQ(interakcja->pytania.size(), 4);
}

TEST_F(EdytorZapis, PreviewShowsTheSetNamedAsItsButtonOrOffersToCreateIt) {
    gFolderUstawienia = katalog.filePath(QStringLiteral("Ustawienia/"));
    QDir().mkpath(gFolderUstawienia);
    KWModulItem* m = ZbiorKazdegoRodzaju();
    auto nowy = NowyObiekt(m->Code);
    RaportTestowy raport;
    TFormEdycjaZestawu zestawy;
    raport.UstawEdytorZestawow(&zestawy);
    forma->UstawOknoRaportu(&raport);
    // The button follows whether the dialog can preview.
    RaportTestowy gotowy;
    gotowy.dostepny = true;
    forma->UstawOknoRaportu(&gotowy);
    EXPECT_TRUE(forma->BitBtnPodglad->isEnabled());
    forma->UstawOknoRaportu(&raport);
    EXPECT_FALSE(forma->BitBtnPodglad->isEnabled());
    Otworz(nowy.get(), true);

    // The set exists: the preview of the edited entry, which is not in the list yet.
    raport.wyniki = {true};
    forma->PodgladObiektu();
    ASSERT_EQ(raport.wywolania.size(), 1u);
    EXPECT_EQ(raport.wywolania[0].modul, m);
    EXPECT_EQ(raport.wywolania[0].obiekt, nowy.get());
    EXPECT_EQ(raport.wywolania[0].numer, nowy->ID);
    EXPECT_EQ(raport.wywolania[0].zestaw, QStringLiteral("Podgląd"));
    EXPECT_TRUE(interakcja->pytania.isEmpty());

    // No such set and No: nothing is made or shown.
    interakcja->odpowiedzi = {OdpowiedzTNA::Nie};
    forma->PodgladObiektu();
    EXPECT_EQ(raport.wywolania.size(), 2u);
    EXPECT_FALSE(ZestawyAtrybutow(m->Code).MaSekcje(QStringLiteral("Podgląd")));
    EXPECT_TRUE(dialogi->pokazane.isEmpty());

    // Yes: the set is made, the editor opens on it for that one set, then the preview runs
    // once more.
    interakcja->odpowiedzi = {OdpowiedzTNA::Tak};
    dialogi->Dodaj(QStringLiteral("TFormEdycjaZestawu"), [&](QDialog&) {
        EXPECT_TRUE(ZestawyAtrybutow(m->Code).MaSekcje(QStringLiteral("Podgląd")));
        EXPECT_EQ(zestawy.ModulZestawu, m);
        EXPECT_EQ(zestawy.TrybOtwarcia, 1);
        EXPECT_EQ(zestawy.AdvComboBoxSchemat->currentText(), QStringLiteral("Podgląd"));
        EXPECT_EQ(raport.wywolania.size(), 3u);
        return int(QDialog::Rejected);
    });
    forma->PodgladObiektu();
    EXPECT_EQ(dialogi->pokazane.size(), 1);
    ASSERT_EQ(raport.wywolania.size(), 4u);
    EXPECT_EQ(raport.wywolania[3].zestaw, QStringLiteral("Podgląd"));
    ASSERT_EQ(interakcja->pytania.size(), 2);
    EXPECT_EQ(interakcja->pytania[0].tytul, QStringLiteral("Uwaga"));
    EXPECT_EQ(interakcja->pytania[0].tekst, kBrakZestawu);

    // Unsaved changes: Cancel ends the command before any preview.
    K<QLineEdit>(1)->setText(QStringLiteral("Nowy"));
    interakcja->odpowiedzi = {OdpowiedzTNA::Anuluj};
    forma->PodgladObiektu();
    EXPECT_EQ(raport.wywolania.size(), 4u);
    EXPECT_EQ(interakcja->pytania.last().tekst, kPytanieFunkcji);
    EXPECT_EQ(dialogi->pokazane.size(), 1);
}

TEST_F(EdytorZapis, TheReportDialogFreesTheScopeAgainForTheNextCaller) {
    TFormRaportListaObiektow raport;
    raport.OtworzRaport(true, QString(), QStringLiteral("ALL"));
    raport.TrybZaznaczonych(true);
    raport.TrybZaznaczonych(false);
    EXPECT_TRUE(raport.TrybListy);
    EXPECT_EQ(raport.windowTitle(), QStringLiteral("Raport lista"));
    EXPECT_EQ(raport.Zbior, gBaza->ZnajdzModul(QStringLiteral("ALL")));
    EXPECT_TRUE(raport.RadioButtonZbiorczeFiltr->isChecked());
    EXPECT_TRUE(raport.RadioButtonZbiorczyWszystko->isEnabled());
}
