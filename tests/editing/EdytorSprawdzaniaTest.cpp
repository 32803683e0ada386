// Numbers, prices and dates checked as they are typed, the unfinished value marked and the save
// refused, and where the editor puts the keyboard when an entry is opened.
#include "TestEdytora.h"
#include "editing/WalidatorWartosci.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <initializer_list>

// Types into line edits key by key and checks which characters survive, when the field is marked
// and whether a save goes through. The first tests put WalidatorWartosci on a bare edit, without
// the editor. The rest open the whole form, where ZapiszDane refuses an unfinished value before
// the entry is changed, while odd text that came with the entry is let through. The later tests
// look at the form itself: the starting tab and cursor, the fit on a small screen and the
// shortening of long labels.
class EdytorSprawdzania : public TestEdytora {};

namespace {

// One row of the table: the keys, what they leave in the edit, and whether that still needs more
// typing. Refused keys leave no trace of their own, so the last field concerns the remaining text
// alone.
struct PrzypadekWpisu {
    WalidatorWartosci::Rodzaj rodzaj;
    const char* wpisane;  // typed key by key
    const char* widoczne; // what the edit holds afterwards
    bool niepelne;        // the value is left unfinished
};

} // namespace

TEST(WalidatorWartosci, OnlyWhatCanBecomeAValueIsTaken) {
    using R = WalidatorWartosci::Rodzaj;
    // A refused key is dropped and typing goes on: "12,5" as a whole number loses its comma and
    // becomes 125. Dates are checked at each key. In "31-04" the 4 is refused because April has 30
    // days, leaving "31-0"; "29-02-2023" loses its last 3, as 2023 is no leap year. "13-2023"
    // stops at "13-2", since no month starts with 20, 22 or 23. A full date gets its leading
    // zeros, so "1-2-2023" turns into "01-02-2023".
    const PrzypadekWpisu przypadki[] = {
        // LN: a sign, digits and blanks.
        {R::Calkowita, "abc12", "12", false},
        {R::Calkowita, "-1 234", "-1 234", false},
        {R::Calkowita, "12,5", "125", false},
        {R::Calkowita, "-", "-", true},
        // LR: one decimal comma, a point typed as one, the fraction form.
        {R::Rzeczywista, "12.5", "12,5", false},
        {R::Rzeczywista, "1,2,3", "1,23", false},
        {R::Rzeczywista, "1 1/2", "1 1/2", false},
        {R::Rzeczywista, "1/", "1/", true},
        {R::Rzeczywista, "12,", "12,", true},
        {R::Rzeczywista, "x", "", false},
        // PRICE as LR.
        {R::Kwota, "abc", "", false},
        {R::Kwota, "12x,50", "12,50", false},
        {R::Kwota, "-3.99", "-3,99", false},
        {R::Kwota, "+", "+", true},
        // DATE: dd-MM-yyyy, MM-yyyy, yyyy, only real days.
        {R::Data, "15-03-2024", "15-03-2024", false},
        {R::Data, "1-2-2023", "01-02-2023", false},
        {R::Data, "03-2024", "03-2024", false},
        {R::Data, "2024", "2024", false},
        {R::Data, "29-02-2024", "29-02-2024", false},
        {R::Data, "29-02-2023", "29-02-202", true},
        // Keys that would make no day are refused; what is left is unfinished.
        {R::Data, "31-02-", "31-0", true},
        {R::Data, "31-04", "31-0", true},
        {R::Data, "32-", "32", true},
        {R::Data, "13-2023", "13-2", true},
        {R::Data, "12-2023", "12-2023", false},
        {R::Data, "a1.b", "1", true},
        {R::Data, "15-03", "15-03", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpisane);
        // A new edit for each row, so no text or mark is carried over.
        QLineEdit edycja;
        WalidatorWartosci::Ustaw(edycja, p.rodzaj);
        // Sends each character as a key press of its own, so the validator judges every step and
        // not just the finished text.
        QTest::keyClicks(&edycja, QString::fromUtf8(p.wpisane));
        EXPECT_EQ(edycja.text(), QString::fromUtf8(p.widoczne));
        EXPECT_EQ(!WalidatorWartosci::Blad(edycja).isEmpty(), p.niepelne);
    }
}

TEST(WalidatorWartosci, AnUnfinishedValueIsMarkedWhenLeftAndClearedWhenMended) {
    QWidget okno;
    auto* edycja = new QLineEdit(&okno);
    WalidatorWartosci::Ustaw(*edycja, WalidatorWartosci::Rodzaj::Data);
    const auto opusc = [edycja] {
        // The window is never shown, so the edit gets no real focus to lose; the event is sent by
        // hand to set off the check on leaving.
        QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edycja, &wyjscie);
    };
    QTest::keyClicks(edycja, QStringLiteral("15-03"));
    opusc();
    EXPECT_EQ(edycja->palette().color(QPalette::Base), WalidatorWartosci::KolorBledu());
    EXPECT_EQ(edycja->toolTip(),
              QStringLiteral("Niepełna data: wpisz dd-mm-rrrr, mm-rrrr albo rrrr."));
    // Adds to the text already there, giving "15-03-2024". The mark goes while typing, without the
    // field being left again.
    QTest::keyClicks(edycja, QStringLiteral("-2024"));
    EXPECT_EQ(edycja->palette().color(QPalette::Base), KontrolkiWartosci::KolorWprowadzania());
    EXPECT_TRUE(edycja->toolTip().isEmpty());
}

TEST_F(EdytorSprawdzania, ASaveWithAnUnfinishedValueIsRefusedNamingTheAttributeWithItsGroup) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code, QStringLiteral("Medal"));
    o->UstawWartosc(kWysokosc, QStringLiteral("12"), true);
    Otworz(o);
    // The letters are refused and the minus lands in front of the digits already there, so "12"
    // becomes "-12".
    QTest::keyClicks(K<QLineEdit>(kWysokosc), QStringLiteral("abc-"));
    EXPECT_EQ(K<QLineEdit>(kWysokosc)->text(), QStringLiteral("-12"));
    K<QLineEdit>(kWysokosc)->clear();
    // A sign alone may be typed, since digits can follow, but it is no number yet: exactly the
    // state a save has to refuse.
    QTest::keyClicks(K<QLineEdit>(kWysokosc), QStringLiteral("-"));
    forma->ZapiszDane();
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    // The group in brackets tells apart attributes of the same name, and the kind's own hint says
    // what to type.
    EXPECT_EQ(interakcja->komunikaty.first(),
              QStringLiteral("Niepełna wartość [-] w polu: [Wymiary] Wysokość\n\nNiepełna liczba "
                             "całkowita: wpisz cyfry.\n\nDane nie zostały zapisane."));
    EXPECT_TRUE(forma->CzyZmiany());
    // The refusal comes before anything is written, so the entry keeps its old value.
    EXPECT_EQ(o->WartoscSurowa(kWysokosc), QStringLiteral("12"));
    EXPECT_EQ(K<QLineEdit>(kWysokosc)->palette().color(QPalette::Base),
              WalidatorWartosci::KolorBledu());

    // The fixed purchase group's date, on its own tab: the tab is brought forward.
    QTest::keyClicks(K<QLineEdit>(kWysokosc), QStringLiteral("5"));
    // A month followed by half a year: "03-20" could still become "03-2024", so the keys are taken
    // but the value is unfinished.
    QTest::keyClicks(K<QLineEdit>(32), QStringLiteral("03-20"));
    interakcja->komunikaty.clear();
    forma->ZapiszDane();
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty.first().startsWith(
        QStringLiteral("Niepełna wartość [03-20] w polu: [Zakup] Data")))
        << interakcja->komunikaty.first().toStdString();
    EXPECT_EQ(forma->PageControl1->currentWidget(), forma->TabSheetNabSprzWyc);

    // An empty field is no unfinished value, so clearing it is enough to let the save through.
    K<QLineEdit>(32)->clear();
    interakcja->komunikaty.clear();
    forma->ZapiszDane();
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
    EXPECT_FALSE(forma->CzyZmiany());
    EXPECT_EQ(o->WartoscSurowa(kWysokosc), QStringLiteral("-5"));
}

TEST_F(EdytorSprawdzania, ValuesReadFromTheFileAreShownAsTheyAreAndDoNotStopASave) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code, QStringLiteral("Medal"));
    // Text that could not be typed into a date field, but may well be stored in an entry.
    o->UstawWartosc(kData, QStringLiteral("ok. 1900"), true);
    Otworz(o);
    EXPECT_EQ(K<QLineEdit>(kData)->text(), QStringLiteral("ok. 1900"));
    // Another field is edited, so there is something to save while the date stays untouched.
    K<QLineEdit>(kTekst)->setText(QStringLiteral("Kowalski"));
    forma->ZapiszDane();
    // Refusing here would lock the user out of saving the entry until an old value had been
    // rewritten.
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
    EXPECT_EQ(o->WartoscSurowa(kData), QStringLiteral("ok. 1900"));
}

TEST_F(EdytorSprawdzania, EveryOpenStartsOnOgolneWithTheCursorInTheName) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* pierwszy = DodajObiekt(m->Code, QStringLiteral("Pierwszy"));
    for (QWidget* zakladka :
         {forma->TabSheetAtrList, forma->TabSheetDokumenty, forma->TabSheetNabSprzWyc}) {
        SCOPED_TRACE(zakladka->objectName().toStdString());
        Otworz(pierwszy);
        forma->PageControl1->setCurrentWidget(zakladka);
        // Some field on the tab takes the focus, so the form is left in a state the next opening
        // has to undo. On the documents tab the list is used instead.
        QWidget* naZakladce = zakladka->findChild<QLineEdit*>();
        if (zakladka == forma->TabSheetDokumenty)
            naZakladce = forma->ListViewPlikiDodatkowe;
        ASSERT_NE(naZakladce, nullptr);
        naZakladce->setFocus();
        K<QLineEdit>(kTekst)->setText(QStringLiteral("zmiana"));
        forma->ZapiszDane();
        ASSERT_FALSE(forma->CzyZmiany());
        // The form is hidden and used again, not made anew, so its last tab and focus are still
        // there when it is next opened.
        forma->hide();

        // The next "Dodaj": a new entry of the same type.
        auto nowy = NowyObiekt(m->Code);
        Otworz(nowy.get(), true);
        QApplication::processEvents();
        EXPECT_EQ(forma->PageControl1->currentWidget(), forma->TabSheetAtrList);
        EXPECT_EQ(forma->focusWidget(), K(1));
        // Typed into whatever has the focus, so the text reaches the name only if the cursor is
        // really there.
        QTest::keyClicks(forma->focusWidget(), QStringLiteral("Dukat"));
        EXPECT_EQ(K<QLineEdit>(1)->text(), QStringLiteral("Dukat"));
        // A focused button is pressed by the space bar, which could close the window at once.
        QTest::keyClick(forma->focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(forma->isVisible()); // no button took the blank
        for (QPushButton* przycisk : forma->findChildren<QPushButton*>()) {
            // findChildren also goes into dialogs owned by the form; only the buttons in its own
            // window matter here.
            if (przycisk->window() == forma.get()) {
                EXPECT_FALSE(przycisk->isDefault()) << przycisk->objectName().toStdString();
            }
        }
        forma->UstawZmiany(false);
        forma->hide();
    }
}

// The test screen (800x600) is smaller than the editor's design size, as a 1600x1000 screen is
// at a scale of 2: the window fits the screen, the tabs scroll, and the window's own buttons and
// the photos' buttons stay in view without any scrolling.
TEST_F(EdytorSprawdzania, OnAScreenSmallerThanTheDesignOnlyTheTabsScroll) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    Otworz(DodajObiekt(m->Code, QStringLiteral("Medal")));
    QCoreApplication::processEvents();
    const QRect obszar = forma->screen()->availableGeometry();
    // The premise of the test: on a wider screen nothing would need to scroll and the checks below
    // would prove nothing.
    ASSERT_LT(obszar.width(), 944);
    EXPECT_LE(forma->width(), obszar.width());
    EXPECT_LE(forma->height(), obszar.height());
    // A minimum above the screen's width would force the window past its edge, whatever size was
    // asked for.
    EXPECT_LE(forma->minimumWidth(), obszar.width());
    auto* przewijanie = forma->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"));
    ASSERT_NE(przewijanie, nullptr);
    // The values keep the width they are laid out for, and scroll to it.
    EXPECT_TRUE(przewijanie->isAncestorOf(forma->PageControl1));
    EXPECT_GT(przewijanie->widget()->width(), przewijanie->viewport()->width());
    // 944 - 270 - 18 = 656: the contents may not be squeezed below this, even where less of them
    // is visible.
    EXPECT_GE(przewijanie->widget()->width(), 944 - 270 - 18);
    for (QWidget* przycisk : std::initializer_list<QWidget*>{
             forma->BitBtnZapisz, forma->BitBtn7, forma->BitBtn1, forma->BitBtnDodaj,
             forma->BitBtnDodajSkrot, forma->BitBtnPowieksz, forma->BitBtnUsun}) {
        SCOPED_TRACE(przycisk->objectName().toStdString());
        EXPECT_FALSE(przewijanie->isAncestorOf(przycisk));
        EXPECT_TRUE(przycisk->isVisible());
        // The buttons have different parents, so their places are brought into the form's
        // coordinates before being compared with its area.
        const QRect miejsce(przycisk->mapTo(forma.get(), QPoint(0, 0)), przycisk->size());
        EXPECT_TRUE(forma->rect().contains(miejsce))
            << miejsce.x() << "," << miejsce.y() << " " << miejsce.width() << "x"
            << miejsce.height() << " w " << forma->width() << "x" << forma->height();
        // Being in view is not enough: a button narrower than its minimum hint would cut off its
        // caption.
        EXPECT_GE(przycisk->width(), przycisk->minimumSizeHint().width());
    }
}

TEST_F(EdytorSprawdzania, ALongNameKeepsItsBeginningBesideItsValue) {
    KWModulItem* m = ZbiorKazdegoRodzaju();
    const QString nazwa = QStringLiteral("Czas przygotowania potrawy w minutach");
    // Added before the editor is opened, so the form lays out a control for it along with the
    // others.
    DodajAtrybut(m, 1020, QStringLiteral("LN"), nazwa);
    Otworz(DodajObiekt(m->Code, QStringLiteral("Sernik")));
    QLabel* etykieta = nullptr;
    for (QLabel* l : forma->findChildren<QLabel*>())
        if (l->buddy() == K(1020))
            etykieta = l;
    ASSERT_NE(etykieta, nullptr);
    EXPECT_TRUE(etykieta->text().startsWith(QStringLiteral("Czas")))
        << etykieta->text().toStdString();
    EXPECT_TRUE(etykieta->text().endsWith(QStringLiteral("…")));
    // The shortened text with its ellipsis has to fit the label, or the end would be cut off a
    // second time.
    EXPECT_LE(etykieta->fontMetrics().horizontalAdvance(etykieta->text()), etykieta->width());
    EXPECT_EQ(etykieta->toolTip(), nazwa);
    // Gives the full name and not the shortened text on the label, so whoever asks for a control's
    // name is not handed an ellipsis.
    EXPECT_EQ(KontrolkiWartosci::EtykietaKontrolki(K(1020)), nazwa);
    EXPECT_EQ(KontrolkiWartosci::EtykietaKontrolki(K(kTekst)), QStringLiteral("Autor"));
}
