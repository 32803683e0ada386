// The value controls of the entry editor: one control per attribute, values in and out by the
// rules of their types, the change handler, composites and the title.
#include "TestEdytora.h"
#include "editing/KontrolkiEdycji.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// The tests share one course: a collection type is built, an entry is added with DodajObiekt,
// Otworz shows it in the form, and the controls are then reached by attribute number through K.
// What must affect the building of the controls, such as the type's switches, is set before
// Otworz, because the controls are kept between entries of one type until KluczUkladu is emptied.
class EdytorWartosci : public TestEdytora {};

// One entry carries a value of each kind through the whole round trip. Three texts are compared on
// the way: what is stored, what the control shows and what saving writes back. They differ on
// purpose, as with a price stored as "1234.5", shown as "1 234,50" and, after the edit, written as
// "2500,5".
TEST_F(EdytorWartosci, AnEntryOfEveryKindGoesThroughOpenEditSaveAndReopen) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code, QStringLiteral("Medal & order"));
    o->UstawWartosc(kTekst, QStringLiteral("J. Kowalski"), true);
    o->UstawWartosc(kMemo, QStringLiteral("pierwsza\ndruga"), true);
    o->UstawWartosc(kCalkowita, QStringLiteral("1234567"), true);
    o->UstawWartosc(kRzeczywista, QStringLiteral("1234,5"), true);
    o->UstawWartosc(kTakNie, QStringLiteral("Y"), true);
    // The last argument is the index of the currency. Index 2 comes back below as "EUR" in the
    // choice beside the price, and index 0 is "PLN".
    o->UstawWartosc(kCena, QStringLiteral("1234.5"), true, 2);
    o->UstawWartosc(kData, QStringLiteral("05-2001"), true);
    o->UstawWartosc(kLista, QStringLiteral("Polska"), true);
    o->UstawWartosc(31, QStringLiteral("99"), true, 1);
    o->UstawWartosc(30, QStringLiteral("aukcja"), true);
    o->UstawWartosc(13, QStringLiteral("4"), true);
    o->UstawWartosc(11, QStringLiteral("01-01-2020"), true);
    Otworz(o);

    // What the controls show.
    EXPECT_EQ(forma->windowTitle(), QStringLiteral("Eksponat - edycja wpisu"));
    EXPECT_EQ(forma->PanelTytul->text(), QStringLiteral("Medal & order"));
    EXPECT_EQ(K<QLineEdit>(kTekst)->text(), QStringLiteral("J. Kowalski"));
    EXPECT_EQ(K<QPlainTextEdit>(kMemo)->document()->blockCount(), 2);
    EXPECT_EQ(K<QLineEdit>(kCalkowita)->text(), QStringLiteral("1 234 567"));
    EXPECT_EQ(K<QLineEdit>(kRzeczywista)->text(), QStringLiteral("1 234,5"));
    EXPECT_EQ(K<QCheckBox>(kTakNie)->checkState(), Qt::Checked);
    EXPECT_EQ(K<QLineEdit>(kCena)->text(), QStringLiteral("1 234,50"));
    EXPECT_EQ(Waluta(kCena)->currentText(), QStringLiteral("EUR"));
    EXPECT_EQ(K<QLineEdit>(kData)->text(), QStringLiteral("05-2001"));
    EXPECT_EQ(K<QComboBox>(kLista)->currentText(), QStringLiteral("Polska"));
    // The composite was given no value of its own. Its text is put together at opening from the
    // name and the text attribute, joined by one blank.
    EXPECT_EQ(K<QLineEdit>(kZlozony)->text(), QStringLiteral("Medal & order J. Kowalski"));
    EXPECT_EQ(K<QLineEdit>(31)->text(), QStringLiteral("99,00"));
    EXPECT_EQ(WalutaStala(31)->currentIndex(), 1);
    EXPECT_EQ(K<QComboBox>(30)->currentText(), QStringLiteral("aukcja"));
    EXPECT_EQ(forma->Ocena, 4);
    // Filling the controls runs through the same widgets the user edits, so opening must end with
    // the change flag down and the save button disabled.
    EXPECT_FALSE(forma->CzyZmiany());
    EXPECT_FALSE(forma->BitBtnZapisz->isEnabled());

    // The user edits every control.
    K<QLineEdit>(1)->setText(QStringLiteral("Medal"));
    EXPECT_TRUE(forma->CzyZmiany());
    EXPECT_TRUE(forma->BitBtnZapisz->isEnabled());
    K<QLineEdit>(kTekst)->setText(QStringLiteral("A. Nowak"));
    // The composite is refreshed by the change itself, before anything is saved.
    EXPECT_EQ(K<QLineEdit>(kZlozony)->text(), QStringLiteral("Medal A. Nowak"));
    K<QPlainTextEdit>(kMemo)->setPlainText(QStringLiteral("jeden\ndwa"));
    K<QLineEdit>(kCalkowita)->setText(QStringLiteral("2 000"));
    K<QLineEdit>(kRzeczywista)->setText(QStringLiteral("1 1/2"));
    K<QCheckBox>(kTakNie)->setCheckState(Qt::Unchecked);
    K<QLineEdit>(kCena)->setText(QStringLiteral("2 500,5"));
    Waluta(kCena)->setCurrentIndex(0);
    K<QLineEdit>(kData)->setText(QStringLiteral("07-06-2003"));
    K<QComboBox>(kLista)->setEditText(QStringLiteral("Czechy"));
    K<QLineEdit>(kSzerokosc)->setText(QStringLiteral("12"));
    K<QLineEdit>(31)->setText(QStringLiteral("1 200"));
    WalutaStala(31)->setCurrentIndex(3);
    K<QComboBox>(33)->setEditText(QStringLiteral(" targ "));
    // Six whole cells and two pixels more fall in the seventh cell, so the click sets the rating
    // to 7, which is read back below from attribute 13.
    forma->PaintBoxOcenaMouseDown(forma->SzerokoscKomorkiOceny() * 6 + 2);
    forma->BitBtnZapisz->click();

    EXPECT_FALSE(forma->CzyZmiany());
    EXPECT_TRUE(forma->Zapisano);
    EXPECT_FALSE(forma->NowyZapisany);
    EXPECT_TRUE(gBaza->Obiekty->CzyZmodyfikowany());
    EXPECT_EQ(oknoGlowne.odswiezeniaTytulu, 1);
    // The texts as the entry stores them: digit grouping is gone ("2 000" becomes "2000") but
    // decimals are not padded ("2 500,5" becomes "2500,5"), and a memo's line break is stored as
    // CR LF although the control works with a bare LF. An attribute that was never filled is
    // expected to exist with an empty text.
    const struct {
        int numer;
        const char* tekst;
        int waluta;
    } oczekiwane[] = {
        {1, "Medal", 0},
        {kTekst, "A. Nowak", 0},
        {kMemo, "jeden\r\ndwa", 0},
        {kCalkowita, "2000", 0},
        {kRzeczywista, "1 1/2", 0}, // a mixed fraction keeps its value
        {kTakNie, "N", 0},
        {kCena, "2500,5", 0},
        {kData, "07-06-2003", 0},
        {kLista, "Czechy", 0},
        {kSzerokosc, "12", 0},
        {kWysokosc, "", 0},
        {kZlozony, "Medal A. Nowak", 0},
        {31, "1200", 3},
        {30, "aukcja", 0},
        {33, " targ ", 0},
        {13, "7", 0},
        {11, "15-03-2024", 0}, // today, whatever was there
    };
    for (const auto& w : oczekiwane) {
        SCOPED_TRACE(w.numer);
        const TDaneAtr* dane = o->ZnajdzWartosc(w.numer);
        // The pointer is dereferenced right below, so a missing value has to end the test here
        // instead of crashing it.
        ASSERT_NE(dane, nullptr);
        EXPECT_EQ(dane->Tekst, QString::fromUtf8(w.tekst));
        EXPECT_EQ(dane->Waluta(), w.waluta);
    }
    // Nobody typed into attribute 2; after the save it holds the entry's own ID as text.
    EXPECT_EQ(o->WartoscSurowa(2), QString::number(o->ID));
    // The full-text index has to follow the save, or a search would still work on the text from
    // before the edit.
    EXPECT_TRUE(o->IndeksPelnotekstowy.contains(QStringLiteral("A. Nowak")));

    // Reopened, the controls show what was saved, and saving again changes nothing.
    forma->hide();
    Otworz(o);
    // The entry still holds "1 1/2"; the conversion to a decimal number happens when the value is
    // put into the control.
    EXPECT_EQ(K<QLineEdit>(kRzeczywista)->text(), QStringLiteral("1,5"));
    EXPECT_EQ(K<QLineEdit>(kCena)->text(), QStringLiteral("2 500,50"));
    EXPECT_EQ(Waluta(kCena)->currentIndex(), 0);
    EXPECT_EQ(K<QCheckBox>(kTakNie)->checkState(), Qt::Unchecked);
    EXPECT_EQ(K<QPlainTextEdit>(kMemo)->toPlainText(), QStringLiteral("jeden\ndwa"));
    EXPECT_EQ(WalutaStala(31)->currentText(), QStringLiteral("GBP"));
    EXPECT_EQ(forma->Ocena, 7);
    EXPECT_EQ(forma->LabelOcenaText->text(), QStringLiteral("(7/10)"));
}

TEST_F(EdytorWartosci, TheControlsFollowTheDefinitions) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    // Cleared before the entry is opened, since the switch decides whether a control for the
    // quantity is built at all.
    m->Countable = 0;
    TObiektPX* o = DodajObiekt(m->Code);
    Otworz(o);
    KontrolkiWartosci& k = forma->Kontrolki();

    // No control for the computed attributes, the rating, the purchase, sale and valuation
    // groups (they have their tab) nor for the quantity of a type that is not countable.
    for (int numer : {5, 6, 7, 8, 13, 20, 21, 31, 40})
        EXPECT_EQ(k.KontrolkaAtrybutu(numer), nullptr) << numer;
    for (int numer : {1, 2, 3, 4, 10, 11, 12, kTekst, kMemo, kZlozony})
        EXPECT_NE(k.KontrolkaAtrybutu(numer), nullptr) << numer;
    // The definition keeps a pointer to the control built for it. The comparison also covers the
    // attributes without a control, where both sides must be null.
    for (const TOpisAtr* opis : m->Atrybuty)
        EXPECT_EQ(opis->Kontrolka.data(), k.KontrolkaAtrybutu(opis->ID)) << opis->ID;

    EXPECT_NE(qobject_cast<QPlainTextEdit*>(k.KontrolkaAtrybutu(kMemo)), nullptr);
    EXPECT_NE(qobject_cast<ListaZHistoria*>(k.KontrolkaAtrybutu(kLista)), nullptr);
    EXPECT_TRUE(K<QCheckBox>(kTakNie)->isTristate());
    // A memo is as many lines high as its definition says (attribute 3 has three).
    EXPECT_EQ(K(kMemo)->height() - K(3)->height(), K(kMemo)->fontMetrics().lineSpacing());

    // Numbers, prices and dates: narrow and right-aligned; a price with its currency beside it.
    QLineEdit* cena = K<QLineEdit>(kCena);
    EXPECT_EQ(cena->width(), KontrolkiWartosci::SzerokoscLiczby);
    EXPECT_TRUE(cena->alignment() & Qt::AlignRight);
    QComboBox* waluta = Waluta(kCena);
    ASSERT_NE(waluta, nullptr);
    EXPECT_EQ(waluta->y(), cena->y());
    // The strict comparison demands a gap of at least one pixel between the price and its
    // currency.
    EXPECT_GT(waluta->x(), cena->x() + cena->width());
    EXPECT_EQ(waluta->itemText(0), QStringLiteral("PLN"));
    EXPECT_EQ(waluta->count(), 6);
    EXPECT_GT(K<QLineEdit>(kTekst)->width(), KontrolkiWartosci::SzerokoscLiczby);

    // The composite and, without their switches, the number and the two dates are read-only and
    // grey.
    for (int numer : {kZlozony, 2, 10, 11}) {
        SCOPED_TRACE(numer);
        EXPECT_TRUE(K<QLineEdit>(numer)->isReadOnly());
        EXPECT_EQ(K<QLineEdit>(numer)->palette().color(QPalette::Base),
                  KontrolkiWartosci::KolorTylkoDoOdczytu());
    }
    EXPECT_EQ(K<QLineEdit>(kTekst)->palette().color(QPalette::Base),
              KontrolkiWartosci::KolorWprowadzania());

    // Two attributes of one group share one group box, which holds them both.
    const auto ramki = forma->ScrollBoxCont->widget()->findChildren<QGroupBox*>();
    // The number is asserted first because the checks below call first(), which needs a list that
    // is not empty.
    ASSERT_EQ(ramki.size(), 1);
    EXPECT_EQ(ramki.first()->title(), QStringLiteral("  Wymiary  "));
    // geometry() is given in the coordinates of a widget's parent, so box and controls can be
    // compared like this because they lie side by side on the page; the controls are not children
    // of the box.
    for (int numer : {kSzerokosc, kWysokosc})
        EXPECT_TRUE(ramki.first()->geometry().contains(K(numer)->geometry())) << numer;
    EXPECT_FALSE(ramki.first()->geometry().intersects(K(kUnikalny)->geometry()));

    // The dictionary button sits right of its control and opens the picker.
    auto* slownik = forma->findChild<QToolButton*>(QStringLiteral("SLOWNIK_%1").arg(kSlownik));
    // The button is found by its object name, "SLOWNIK_" and the attribute's number, so that name
    // has to stay in step with this test.
    ASSERT_NE(slownik, nullptr);
    EXPECT_EQ(slownik->y(), K(kSlownik)->y());
    EXPECT_GT(slownik->x(), K(kSlownik)->x() + K(kSlownik)->width());
    EXPECT_TRUE(slownik->isEnabled());

    // Every control lies inside the scroll area's width, under the one before it.
    const int szerokosc = forma->ScrollBoxCont->widget()->width();
    // Starting at -1 lets the first control lie at the very top, at y = 0.
    int poprzedniDol = -1;
    for (const TOpisAtr* opis : m->Atrybuty) {
        const QWidget* w = k.KontrolkaAtrybutu(opis->ID);
        // Attributes shown elsewhere or not at all have no control here; they are passed over
        // without moving the lower edge that the next control is measured against.
        if (!w)
            continue;
        EXPECT_LE(w->x() + w->width(), szerokosc) << opis->ID;
        EXPECT_GE(w->y(), poprzedniDol) << opis->ID;
        poprzedniDol = w->y() + w->height();
    }
    EXPECT_EQ(forma->PageControl1->currentWidget(), forma->TabSheetAtrList);
}

// The attributes run group, same group, no group, other group. This makes the layout close a box
// both when the group ends and a control without one follows, and when the page ends with a box
// still open.
TEST_F(EdytorWartosci, AnAttributeWithoutAGroupClosesTheGroupBefore) {
    KWModulItem* m = DodajZbior(QStringLiteral("grupy"), QStringLiteral("Grupa"));
    DodajAtrybut(m, 1001, QStringLiteral("LN"), QStringLiteral("Szerokość"),
                 QStringLiteral("Wymiary"));
    DodajAtrybut(m, 1002, QStringLiteral("LN"), QStringLiteral("Wysokość"),
                 QStringLiteral("Wymiary"));
    DodajAtrybut(m, 1003, QStringLiteral("TEXT"), QStringLiteral("Uwagi"));
    DodajAtrybut(m, 1004, QStringLiteral("TEXT"), QStringLiteral("Kolor"),
                 QStringLiteral("Wygląd"));
    Otworz(DodajObiekt(m->Code));
    QRect wymiary;
    QRect wyglad;
    const auto ramki = forma->ScrollBoxCont->widget()->findChildren<QGroupBox*>();
    ASSERT_EQ(ramki.size(), 2);
    // The boxes are told apart by title, so the test does not depend on the order in which
    // findChildren lists them.
    for (const QGroupBox* ramka : ramki)
        (ramka->title() == u"  Wymiary  " ? wymiary : wyglad) = ramka->geometry();
    // A rectangle left null means that no box had the expected title; without this check the
    // intersection tests below would pass on an empty rectangle.
    ASSERT_FALSE(wymiary.isNull());
    ASSERT_FALSE(wyglad.isNull());
    // The box ends 8 pixels under its last control; the next control starts 12 under the box.
    EXPECT_EQ(wymiary.y() + wymiary.height(), K(1002)->y() + K(1002)->height() + 4 + 8);
    // Together with the line above, the free space between attribute 1002 and attribute 1003 comes
    // to 4 + 8 + 12 = 24 pixels.
    EXPECT_EQ(K(1003)->y(), wymiary.y() + wymiary.height() + 12);
    EXPECT_FALSE(wymiary.intersects(K(1003)->geometry()));
    EXPECT_FALSE(wyglad.intersects(K(1003)->geometry()));
    EXPECT_TRUE(wyglad.contains(K(1004)->geometry()));
}

// Saving reads the real numbers back from the controls even when nobody touched them, so the
// stored text takes on the decimals of the display. The row "1234,5" with precision 2 is shown as
// "1 234,50" and stored as "1234,50": padded, but with the grouping blank taken out again.
TEST_F(EdytorWartosci, AnUntouchedEntryIsSavedWithItsRealNumbersAsShown) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    const struct {
        int precyzja;
        const char* zapisany;
        const char* pokazany;
        const char* poZapisie;
    } przypadki[] = {
        {2, "2,5", "2,50", "2,50"},           // the decimals the definition asks for
        {2, "1234,5", "1 234,50", "1234,50"}, // shown grouped, stored without the blank
        {0, "2,50", "2,5", "2,5"},            // as few decimals as needed
        {0, "1 1/2", "1,5", "1,5"},           // a fraction becomes its value
        {2, "dużo", "dużo", "dużo"},          // no number: as it is
    };
    int sygnatura = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zapisany);
        // The five entries are of one type and share the controls built for the first. The
        // precision therefore has to be taken from the definition each time values are loaded, not
        // once when the controls are built.
        m->ZnajdzAtrybut(kRzeczywista)->Precision = p.precyzja;
        TObiektPX* o = DodajObiekt(m->Code);
        o->UstawWartosc(kRzeczywista, QString::fromUtf8(p.zapisany), true);
        // Gives the entries the values 1 to 5 here, so that no two of them in the collection carry
        // the same one.
        o->UstawWartosc(kUnikalny, QString::number(++sygnatura), true);
        Otworz(o);
        EXPECT_EQ(K<QLineEdit>(kRzeczywista)->text(), QString::fromUtf8(p.pokazany));
        // Called directly because nothing was changed: the save button is disabled then, and
        // click() on a disabled button does nothing.
        forma->ZapiszDane();
        EXPECT_EQ(o->WartoscSurowa(kRzeczywista), QString::fromUtf8(p.poZapisie));
        // Not even the row whose text is no number may raise a message; for a real number such
        // text is simply kept.
        EXPECT_TRUE(interakcja->komunikaty.isEmpty());
        forma->hide();
    }
}

TEST_F(EdytorWartosci, TheAllowEditSwitchesTakeEffectWhenTheControlsAreBuiltAgain) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* a = DodajObiekt(m->Code);
    TObiektPX* b = DodajObiekt(m->Code);
    Otworz(a);
    QWidget* pierwsza = K(kTekst);
    forma->hide();

    // Another entry of the same type reuses the controls.
    gAllowEditID = true;
    Otworz(b);
    // The same pointer proves that the controls were reused, which is why the switch set just
    // before has no effect yet on the next line.
    EXPECT_EQ(K(kTekst), pierwsza);
    EXPECT_TRUE(K<QLineEdit>(2)->isReadOnly());
    forma->hide();

    // The main window empties the key after the settings changed: the next open rebuilds.
    forma->KluczUkladu.clear();
    Otworz(a);
    EXPECT_FALSE(K<QLineEdit>(2)->isReadOnly());
    EXPECT_EQ(K<QLineEdit>(2)->palette().color(QPalette::Base),
              KontrolkiWartosci::KolorWprowadzania());
    // Attribute 10 does not depend on gAllowEditID, so it stays read-only after the rebuild.
    EXPECT_TRUE(K<QLineEdit>(10)->isReadOnly());
    // Building the controls writes the type's code back into the key, so the next entry of this
    // type reuses them again.
    EXPECT_EQ(forma->KluczUkladu, m->Code);
}

// UstawPole takes the control itself or, when that is null, finds it by its object name, "ATR_"
// and the attribute's number. Both ways are used here. The definition decides how the text is
// prepared for display.
TEST_F(EdytorWartosci, ValuesGoIntoControlsByTheirTypes) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code);
    Otworz(o);
    KontrolkiWartosci& k = forma->Kontrolki();
    const auto opis = [&](int numer) {
        return m->ZnajdzAtrybut(numer);
    };

    const struct {
        int numer;
        const char* tekst;
        const char* pokazany;
    } przypadki[] = {
        {kTekst, "  obok  ", "obok"},            // trimmed
        {kCalkowita, "1234567", "1 234 567"},    // grouped
        {kCalkowita, "12a", "12a"},              // no number: as it is
        {kRzeczywista, "-9876,25", "-9 876,25"}, // grouped, decimals kept
        {kCena, "12 1/2", "12,50"},              // a price with two decimals
        {kCena, "", ""},
        {kData, "2001", "2001"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        // The null control forces the search by name.
        k.UstawPole(opis(p.numer), nullptr, QStringLiteral("ATR_%1").arg(p.numer),
                    QString::fromUtf8(p.tekst));
        EXPECT_EQ(K<QLineEdit>(p.numer)->text(), QString::fromUtf8(p.pokazany));
    }

    // A check box: "Y" checked, "N" unchecked, anything else grey, read back as "".
    const struct {
        const char* tekst;
        Qt::CheckState stan;
        const char* odczyt;
    } pola[] = {{"Y", Qt::Checked, "Y"},
                {"N", Qt::Unchecked, "N"},
                {"T", Qt::PartiallyChecked, ""},
                {"", Qt::PartiallyChecked, ""}};
    for (const auto& p : pola) {
        SCOPED_TRACE(p.tekst);
        // Here the control is handed over and the name left empty, so nothing is searched for.
        k.UstawPole(opis(kTakNie), K(kTakNie), QString(), QString::fromUtf8(p.tekst));
        EXPECT_EQ(K<QCheckBox>(kTakNie)->checkState(), p.stan);
        EXPECT_EQ(k.OdczytajPole(K(kTakNie), QString(), false, opis(kTakNie)),
                  QString::fromUtf8(p.odczyt));
    }

    // A price that is no number is reported with the field's label and dropped.
    k.UstawPole(opis(kCena), nullptr, QStringLiteral("ATR_%1").arg(kCena), QStringLiteral("abc"));
    EXPECT_EQ(K<QLineEdit>(kCena)->text(), QString());
    // Exactly one message also shows that the earlier calls raised none, including "12a" for a
    // whole number and "T" for the check box.
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_EQ(interakcja->komunikaty.first(),
              QStringLiteral("Błędna wartość [abc] w polu: Cena katalogowa\n\nWartość została "
                             "usunięta!"));

    // No definition or no control: nothing happens, and a missing control reads as "".
    k.UstawPole(nullptr, nullptr, QStringLiteral("ATR_%1").arg(kTekst), QStringLiteral("x"));
    // "obok" was put there by the first row of the table above; the call without a definition must
    // leave it alone.
    EXPECT_EQ(K<QLineEdit>(kTekst)->text(), QStringLiteral("obok"));
    k.UstawPole(opis(kTekst), nullptr, QStringLiteral("ATR_999"), QStringLiteral("x"));
    EXPECT_EQ(k.OdczytajPole(nullptr, QStringLiteral("ATR_999"), false, opis(kTekst)), QString());
}

// The third argument of OdczytajPole chooses between two readings of the same control: false gives
// the text as the entry stores it, true gives it exactly as typed.
TEST_F(EdytorWartosci, NumbersAreReadBackAsTheCatalogueStoresThem) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    Otworz(DodajObiekt(m->Code));
    KontrolkiWartosci& k = forma->Kontrolki();
    // Grouping blanks are removed only where the text is a plain number: "1 250,00" becomes
    // "1250,00", while in "12 1/2" taking out the inner blank would turn it into another number. A
    // text attribute keeps its outer blanks, although UstawPole trims them when it shows a value.
    const struct {
        int numer;
        const char* wpisany;
        const char* zapisany;
    } przypadki[] = {
        {kRzeczywista, " 1 234,5 ", "1234,5"},
        {kRzeczywista, "1 1/2", "1 1/2"}, // the blank is part of the fraction
        {kRzeczywista, " 2/3/4 ", "2/3/4"},
        {kRzeczywista, " dużo ", "dużo"}, // no number: trimmed
        {kCena, "1 250,00", "1250,00"},
        {kCena, " 12 1/2 ", "12 1/2"},
        {kCalkowita, "1 234 567", "1234567"},
        {kTekst, " z odstępami ", " z odstępami "},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpisany);
        K<QLineEdit>(p.numer)->setText(QString::fromUtf8(p.wpisany));
        EXPECT_EQ(k.OdczytajPole(K(p.numer), QString(), false, m->ZnajdzAtrybut(p.numer)),
                  QString::fromUtf8(p.zapisany));
        // This second reading also shows that setText alone did not regroup the digits; that waits
        // until the edit is left.
        EXPECT_EQ(k.OdczytajPole(K(p.numer), QString(), true, m->ZnajdzAtrybut(p.numer)),
                  QString::fromUtf8(p.wpisany));
    }
}

TEST_F(EdytorWartosci, LeavingANumberEditGroupsItsDigits) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    Otworz(DodajObiekt(m->Code));
    const struct {
        int numer;
        const char* wpisany;
        const char* pokazany;
    } przypadki[] = {
        {kCalkowita, "1234567", "1 234 567"}, {kRzeczywista, "12345,75", "12 345,75"},
        {kRzeczywista, "1 1/2", "1 1/2"},     {kCena, "2500", "2 500,00"},
        {kCena, "12 1/2", "12,50"},           {kCena, "tanio", "tanio"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpisany);
        QLineEdit* edycja = K<QLineEdit>(p.numer);
        edycja->setText(QString::fromUtf8(p.wpisany));
        // The handler is called directly, so the test needs no change of focus. It is given the
        // edit alone, yet a price gets two decimals ("2500" becomes "2 500,00") while a real
        // number keeps its fraction "1 1/2".
        KontrolkiWartosci::PoWyjsciuZLiczby(*edycja);
        EXPECT_EQ(edycja->text(), QString::fromUtf8(p.pokazany));
    }
}

TEST_F(EdytorWartosci, TheTitleAndCompositesFollowEveryChange) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    // A composite of composites: the later one sees the new text of the earlier.
    TOpisAtr* drugi = DodajAtrybut(m, 1020, QStringLiteral("TEXT"), QStringLiteral("Pełny opis"));
    // The chain is name and text into the first composite, then that composite and the date into
    // the second. The first has to be recomputed before the second, or the second would show the
    // text from one change earlier.
    drugi->ComplexAtr1 = kZlozony;
    drugi->ComplexAtr2 = kData;
    TObiektPX* o = DodajObiekt(m->Code);
    Otworz(o);
    // With no parts filled the result is empty, without a lone separating blank.
    EXPECT_EQ(K<QLineEdit>(kZlozony)->text(), QString());
    EXPECT_EQ(forma->Tytul, QString());

    // Typed key by key, so the title is rebuilt after each character. The "&" has to arrive in the
    // title unchanged.
    QTest::keyClicks(K(1), QStringLiteral("Moneta & medal"));
    EXPECT_EQ(forma->Tytul, QStringLiteral("Moneta & medal"));
    EXPECT_EQ(forma->PanelTytul->text(), QStringLiteral("Moneta & medal"));
    K<QLineEdit>(kData)->setText(QStringLiteral("1999"));
    EXPECT_EQ(K<QLineEdit>(kZlozony)->text(), QStringLiteral("Moneta & medal"));
    // The text attribute is still empty and leaves no double blank behind: "Moneta & medal" and
    // "1999" are joined by a single one.
    EXPECT_EQ(K<QLineEdit>(1020)->text(), QStringLiteral("Moneta & medal 1999"));
    K<QLineEdit>(kTekst)->setText(QStringLiteral("X"));
    EXPECT_EQ(K<QLineEdit>(1020)->text(), QStringLiteral("Moneta & medal X 1999"));
    K<QLineEdit>(1)->clear();
    K<QLineEdit>(kTekst)->clear();
    K<QLineEdit>(kData)->clear();
    EXPECT_EQ(K<QLineEdit>(kZlozony)->text(), QString());
    EXPECT_EQ(K<QLineEdit>(1020)->text(), QString());
}

TEST_F(EdytorWartosci, TheEarlierValuesAreOfferedWhenTheListOpens) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    m->ZnajdzAtrybut(30)->DictionaryValue = {QStringLiteral("darowizna")};
    // "Polska" is stored twice so that the list can be seen to offer it once.
    for (const char* kraj : {"Polska", "Austria", "Polska"}) {
        TObiektPX* inny = DodajObiekt(m->Code);
        inny->UstawWartosc(kLista, QString::fromUtf8(kraj), true);
        inny->UstawWartosc(30, QStringLiteral("kupno"), true);
    }
    Otworz(DodajObiekt(m->Code));
    auto* lista = K<ListaZHistoria>(kLista);
    lista->setEditText(QStringLiteral("Wło"));
    // Setting the text above counted as a change. The flag is lowered so that the check after
    // LadujPola shows whether filling the list raises it again.
    forma->UstawZmiany(false);
    LadujPola(*lista, m->Code);
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->itemText(0), QStringLiteral("Austria"));
    EXPECT_EQ(lista->itemText(1), QStringLiteral("Polska"));
    // Refilling a combo box can replace its edit text; what the user has begun to type must
    // survive it.
    EXPECT_EQ(lista->currentText(), QStringLiteral("Wło"));
    EXPECT_FALSE(forma->CzyZmiany());

    // The way of a purchase: its dictionary and the values of the entries.
    auto* sposob = K<ListaZHistoria>(30);
    EXPECT_EQ(Tag(sposob), 30);
    // The list's own hook is called as if it were about to open, without showing a popup.
    sposob->PrzedRozwinieciem(*sposob);
    // "darowizna" comes from the dictionary and "kupno" from the entries, counted once although
    // three of them hold it.
    EXPECT_EQ(sposob->count(), 2);
    EXPECT_EQ(sposob->findText(QStringLiteral("darowizna")), 0);
}

// The purchase, sale and valuation boxes exist for each type and are shown or hidden by its
// switches, unlike the controls built per attribute. The entry is given a valuation and a rating
// whose switches are off, to see at the end that saving does not wipe them.
TEST_F(EdytorWartosci, TheFixedGroupsFollowTheTypesSwitches) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    m->Value = 0;
    m->Markable = 0;
    // The title of the purchase box comes from the group of attribute 30, and the same word then
    // heads the tab's caption.
    m->ZnajdzAtrybut(30)->Group = QStringLiteral("Nabycie");
    m->ZnajdzAtrybut(32)->Name = QStringLiteral("Kiedy");
    TObiektPX* o = DodajObiekt(m->Code);
    o->UstawWartosc(20, QStringLiteral("wycena stara"), true);
    o->UstawWartosc(21, QStringLiteral("10"), true);
    o->UstawWartosc(13, QStringLiteral("3"), true);
    Otworz(o);

    // A hidden tab keeps its index, so this number can still be used at the end of the test, when
    // the tab has gone.
    const int zakladka = forma->PageControl1->indexOf(forma->TabSheetNabSprzWyc);
    EXPECT_TRUE(forma->PageControl1->isTabVisible(zakladka));
    // isHidden() tells whether the widget itself was hidden. isVisible() would be of no use here,
    // as it is false for anything on a tab that is not the current one.
    EXPECT_TRUE(forma->GroupBoxWycena->isHidden());
    EXPECT_FALSE(forma->GroupBoxKupno->isHidden());
    EXPECT_EQ(forma->GroupBoxKupno->title(), QStringLiteral(" Nabycie "));
    EXPECT_EQ(KontrolkiWartosci::EtykietaKontrolki(K(32)), QStringLiteral("Kiedy"));
    EXPECT_TRUE(forma->PaintBoxOcena->isHidden());
    EXPECT_EQ(forma->PageControl1->tabText(zakladka), QStringLiteral("Nabycie /  Sprzedaż "));

    // A purchase with no price shows "(...)", with a price the price.
    K<QComboBox>(30)->setEditText(QStringLiteral("kupno"));
    EXPECT_EQ(forma->PageControl1->tabText(zakladka), QStringLiteral("Nabycie (...) /  Sprzedaż "));
    K<QLineEdit>(31)->setText(QStringLiteral("15,00"));
    EXPECT_EQ(forma->PageControl1->tabText(zakladka),
              QStringLiteral("Nabycie (15,00) /  Sprzedaż "));

    // Saving leaves the switched-off valuation as it was; an unrated type keeps its rating.
    forma->ZapiszDane();
    EXPECT_EQ(o->WartoscSurowa(20), QStringLiteral("wycena stara"));
    // Still "10" and not "10,00": the value was not read back through a control.
    EXPECT_EQ(o->WartoscSurowa(21), QStringLiteral("10"));
    EXPECT_EQ(o->WartoscSurowa(30), QStringLiteral("kupno"));
    EXPECT_EQ(o->WartoscSurowa(31), QStringLiteral("15,00"));
    EXPECT_EQ(o->WartoscSurowa(13), QStringLiteral("3"));

    // A type with none of the three has no such tab.
    m->Buy = 0;
    // The valuation has been off since the start of the test, so this switches off the last of the
    // three. The key is not emptied before the next opening, so the visibility of the tab has to
    // be worked out on each opening, not just when the controls are built.
    m->Sell = 0;
    forma->hide();
    Otworz(o);
    EXPECT_FALSE(forma->PageControl1->isTabVisible(zakladka));
}

TEST_F(EdytorWartosci, ATooLongPurchaseTabShowsWholeGroupsAndAllInItsTooltip) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code);
    for (int cena : {21, 31, 41})
        o->UstawWartosc(cena, QStringLiteral("123456789,5"), true);
    Otworz(o);
    const int zakladka = forma->PageControl1->indexOf(forma->TabSheetNabSprzWyc);
    const QString calosc = QStringLiteral(
        "Zakup (123 456 789,50) /  Sprzedaż (123 456 789,50) /  Wycena (123 456 789,50)");
    EXPECT_EQ(forma->PageControl1->tabToolTip(zakladka), calosc);
    const QString pokazany = forma->PageControl1->tabText(zakladka);
    ASSERT_NE(pokazany, calosc) << "the caption was expected not to fit";
    ASSERT_TRUE(pokazany.endsWith(QStringLiteral(" / …"))) << pokazany.toStdString();
    // Takes off the four characters " / …", leaving the groups that fitted.
    const QString poczatek = pokazany.chopped(4);
    // A closing bracket at the end means that the cut fell behind a whole group and not inside a
    // price.
    EXPECT_TRUE(poczatek.endsWith(u')')) << pokazany.toStdString();
    // The remainder has to be followed by a separator in the full caption too, which rules out a
    // shortened or altered group.
    EXPECT_TRUE(calosc.startsWith(poczatek + QStringLiteral(" / "))) << pokazany.toStdString();
    // The fixed currency choices are as wide as a price's on the "Ogólne" tab.
    EXPECT_EQ(WalutaStala(31)->width(), Waluta(kCena)->width());
}

TEST_F(EdytorWartosci, AnUncountableTypeWritesAnEmptyQuantity) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    m->Countable = 0;
    TObiektPX* o = DodajObiekt(m->Code);
    // Stored although the type has no quantity, to show that saving clears it. This differs from a
    // switched-off valuation, which keeps its old values.
    o->UstawWartosc(5, QStringLiteral("3"), true);
    Otworz(o);
    EXPECT_EQ(forma->Kontrolki().KontrolkaAtrybutu(5), nullptr);
    forma->ZapiszDane();
    EXPECT_EQ(o->WartoscSurowa(5), QString());

    m->Countable = 1;
    // The entry's type has not changed, so without emptying the key the old controls, which have
    // none for the quantity, would be used again.
    forma->KluczUkladu.clear();
    forma->hide();
    Otworz(o);
    EXPECT_NE(forma->Kontrolki().KontrolkaAtrybutu(5), nullptr);
}

TEST_F(EdytorWartosci, PastingIntoAMemoCleansTheClipboardText) {
    // Lines are trimmed, blank ones are dropped and each remaining one ends with a line break, so
    // "trzy" gains one that it did not have.
    EXPECT_EQ(PoleMemo::OczyscTekstSchowka(QStringLiteral("  jeden \r\n\r\n\tdwa\n   \n trzy")),
              QStringLiteral("jeden\ndwa\ntrzy\n"));
    // Nothing but blanks gives an empty text, not a lone line break.
    EXPECT_EQ(PoleMemo::OczyscTekstSchowka(QStringLiteral(" \n ")), QString());

    KWModulItem* m = ZbiorKazdegoRodzaju();
    Otworz(DodajObiekt(m->Code));
    auto* memo = K<QPlainTextEdit>(kMemo);
    QClipboard* schowek = QGuiApplication::clipboard();
    schowek->setText(QStringLiteral("  pierwsza linia  \n\n   druga\n"));
    memo->paste();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("pierwsza linia\ndruga\n"));
    // The cleaned text also replaces the one on the clipboard, so a later paste elsewhere gets the
    // same lines.
    EXPECT_EQ(schowek->text(), QStringLiteral("pierwsza linia\ndruga\n"));

    // A picture on the clipboard stays there.
    QImage obraz(4, 4, QImage::Format_RGB32);
    obraz.fill(Qt::blue);
    schowek->setImage(obraz);
    // Emptied first, so that text left from the paste above cannot be taken for a result of this
    // one.
    memo->clear();
    memo->paste();
    EXPECT_EQ(memo->toPlainText(), QString());
    EXPECT_TRUE(schowek->mimeData()->hasImage());
}

TEST_F(EdytorWartosci, TheWheelOverTheValuesScrollsThePage) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    // Twenty memos make the page higher than its viewport; without them the scroll bar would have
    // no range and would stay at 0.
    for (int i = 0; i < 20; ++i)
        DodajAtrybut(m, 1100 + i, QStringLiteral("MEMO"), QStringLiteral("Notatka %1").arg(i));
    Otworz(DodajObiekt(m->Code));
    QComboBox* lista = K<QComboBox>(kLista);
    // With two items and the first one chosen, a wheel step down would move an ordinary combo box
    // to the second, so the index check below means something.
    lista->addItems({QStringLiteral("a"), QStringLiteral("b")});
    lista->setCurrentIndex(0);
    K(1)->setFocus();
    ASSERT_EQ(forma->focusWidget(), K(1));
    // One notch of a wheel is 120 units. Two notches down, -240, move the page by 40 pixels, which
    // makes 20 pixels a notch.
    QWheelEvent kolko(QPointF(5, 5), lista->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(lista, &kolko);
    EXPECT_EQ(lista->currentIndex(), 0);
    EXPECT_EQ(forma->ScrollBoxCont->verticalScrollBar()->value(), 40);
    // The page took the focus from the name, which is out of sight now.
    EXPECT_EQ(forma->focusWidget(), forma->ScrollBoxCont);

    // Below the controls and back up: never above the top.
    QWheelEvent wPonizej(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(forma->ScrollBoxCont->viewport(), &wPonizej);
    EXPECT_EQ(forma->ScrollBoxCont->verticalScrollBar()->value(), 60);
    // Five notches up would be 100 pixels, but the page stands at 60, so the movement has to stop
    // at 0.
    QWheelEvent wGore(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 600), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(lista, &wGore);
    EXPECT_EQ(forma->ScrollBoxCont->verticalScrollBar()->value(), 0);

    // A memo being typed in scrolls with the page too, and gives the focus to it.
    auto* notatka = K<QPlainTextEdit>(1100);
    notatka->setFocus();
    ASSERT_EQ(forma->focusWidget(), notatka);
    QWheelEvent wNotatce(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent to the viewport because that is the part of a QPlainTextEdit that receives the wheel; a
    // memo that handled it itself would leave the page at 0.
    QCoreApplication::sendEvent(notatka->viewport(), &wNotatce);
    EXPECT_EQ(forma->ScrollBoxCont->verticalScrollBar()->value(), 20);
    EXPECT_EQ(forma->focusWidget(), forma->ScrollBoxCont);
}
