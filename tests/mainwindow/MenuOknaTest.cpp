// The menus that follow the selection and the catalogue, the items of the windows the main
// window hands work to, the window's keys, the panel switches and the help commands.
#include "OknoListy.h"
#include "editing/TEdytorObiektowForm.h"
#include "editing/TFormDMonety.h"
#include "editing/TFormZestawyParametrow.h"
#include "editing/TFormZnajdzZdjecie.h"
#include "fakes/PowlokaTestowa.h"
#include "fakes/StronyPomocy.h"
#include "mainwindow/TFormKonfiguratorNarzedzi.h"
#include "mainwindow/TFormSzukajOsoby.h"
#include "mainwindow/TFormUstawieniaProgramu.h"
#include "model/Pomoc.h"
#include "reports/TFormRaportListaObiektow.h"
#include "reports/TFormRaportStatystykaMonety.h"
#include "reports/TFormSortujOsoby.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>

namespace {

class MenuOkna : public OknoListy {
protected:
    void SetUp() override {
        OknoListy::SetUp();
        KWModulItem* mon = dodajZbior(QStringLiteral("MON"), QStringLiteral("Monety"));
        mon->NameSingle = QStringLiteral("Moneta");
        KWModulItem* ks = dodajZbior(QStringLiteral("KS"), QStringLiteral("Książki & zeszyty"));
        ks->NameSingle = QStringLiteral("Książka & zeszyt");
        dodajObiekt(QStringLiteral("MON"), {{1, QStringLiteral("Dukat")}});
        dodajObiekt(QStringLiteral("KS"),
                    {{1, QStringLiteral("  Pan Tadeusz, czyli ostatni zajazd na Litwie")}});
        dodajObiekt(QStringLiteral("KS"), {{1, QStringLiteral("Lalka & spółka")}});
    }

    QAction* raport(int tag) const {
        for (QAction* a : okno->RaportyP->actions())
            if (a->data().toInt() == tag)
                return a;
        return nullptr;
    }
    QMenu* menu(const char* nazwa) const { return okno->findChild<QMenu*>(QLatin1String(nazwa)); }
    QAction* akcja(const char* nazwa) const {
        return okno->findChild<QAction*>(QLatin1String(nazwa));
    }
    static QStringList podpisy(const QMenu* m) {
        QStringList wynik;
        for (const QAction* a : m->actions())
            if (!a->isSeparator())
                wynik << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (-)"));
        return wynik;
    }
    // A key as the user types it into that widget of the main window.
    static void klawisz(QWidget* w, int kod, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier) {
        QKeyEvent nadpisanie(QEvent::ShortcutOverride, kod, modyfikatory);
        nadpisanie.ignore();
        QCoreApplication::sendEvent(w, &nadpisanie);
        QKeyEvent nacisniecie(QEvent::KeyPress, kod, modyfikatory);
        QCoreApplication::sendEvent(w, &nacisniecie);
    }
};

struct PrzypadekMenu {
    const char* opis;
    const char* pokazany;
    int wiersz; // -1 nothing selected
    bool jednaEdycja;
    QStringList raporty; // the visible report items, statistics included
    QStringList przenies;
};

TEST_F(MenuOkna, SprawdzMenuWedlugZaznaczenia) {
    const PrzypadekMenu przypadki[] = {
        {"nic nie zaznaczono",
         "ALL",
         -1,
         false,
         {"Raport szczegółowy: Zbior: Wszystkie", "Lista obiektów: Zbior: Wszystkie",
          "Statystyka ..."},
         {"Monety", "Książki && zeszyty"}},
        {"ALL z wpisem typu Monety",
         "ALL",
         0,
         false,
         {"Raport szczegółowy: Obiekt: Dukat", "Raport szczegółowy: Zbior: Monety",
          "Raport szczegółowy: Zbior: Wszystkie", "Lista obiektów: Zbior: Monety",
          "Lista obiektów: Zbior: Wszystkie", "Statystyka ..."},
         {"Monety (-)", "Książki && zeszyty"}},
        // The name's first 20 characters, its leading blanks then trimmed away.
        {"nazwa z 30 znakami",
         "KS",
         0,
         false,
         {"Raport szczegółowy: Obiekt: Pan Tadeusz, czyli",
          "Raport szczegółowy: Zbior: Książki && zeszyty", "Raport szczegółowy: Zbior: Wszystkie",
          "Lista obiektów: Zbior: Książki && zeszyty", "Lista obiektów: Zbior: Wszystkie",
          "Statystyka ..."},
         {"Monety", "Książki && zeszyty (-)"}},
        {"& w nazwie wpisu",
         "KS",
         1,
         false,
         {"Raport szczegółowy: Obiekt: Lalka && spółka",
          "Raport szczegółowy: Zbior: Książki && zeszyty", "Raport szczegółowy: Zbior: Wszystkie",
          "Lista obiektów: Zbior: Książki && zeszyty", "Lista obiektów: Zbior: Wszystkie",
          "Statystyka ..."},
         {"Monety", "Książki && zeszyty (-)"}},
        {"edycja tematyczna",
         "MON",
         0,
         true,
         {"Raport szczegółowy: Obiekt: Dukat", "Raport szczegółowy: Zbior: Monety",
          "Lista obiektów: Zbior: Monety", "Statystyka ..."},
         {"Monety (-)", "Książki && zeszyty"}},
    };
    for (const PrzypadekMenu& p : przypadki) {
        SCOPED_TRACE(p.opis);
        gJednaEdycja = p.jednaEdycja;
        pokaz(QLatin1String(p.pokazany));
        if (p.wiersz < 0)
            zaznaczenie()->clear();
        else
            zaznacz({p.wiersz});
        okno->SprawdzMenu();
        QStringList widoczne;
        for (const QAction* a : okno->RaportyP->actions())
            if (a->isVisible())
                widoczne << a->text();
        EXPECT_EQ(widoczne, p.raporty);
        EXPECT_EQ(podpisy(okno->PrzeniesDoZbioruP), p.przenies);
        // The entry commands follow the selection.
        for (QAction* a : {okno->EdytujM, okno->EdytujP, okno->UsunM, okno->UsunP,
                           okno->WstawjakonowyM, okno->WstawjakonowyP})
            EXPECT_EQ(a->isEnabled(), p.wiersz >= 0) << a->text().toStdString();
        // Both "Dodaj" submenus: the singular names, then the type editor.
        for (QMenu* m : {okno->DodajM, okno->DodajP})
            EXPECT_EQ(podpisy(m),
                      QStringList({"Moneta", "Książka && zeszyt", "Edytor zbiorów... (-)"}));
    }
    // The items are told apart by their data, not by captions that change.
    EXPECT_EQ(okno->DodajM->actions()[1]->data().toInt(), gBaza->IndeksModulu("KS"));
}

TEST_F(MenuOkna, OstatnieFolderyBezBiezacego) {
    const QString inny = katalog.filePath(QStringLiteral("Inny & drugi/"));
    okno->OstatnieFoldery = {gFolderDanych, gFolderDanych.toUpper(), inny};
    QMenu* plik = menu("Drzewa1");
    ASSERT_NE(plik, nullptr);
    okno->ZapiszM->setEnabled(false);
    emit plik->aboutToShow();
    QMenu* ostatnie = menu("Ostatniouywanekatalogi1");
    ASSERT_EQ(ostatnie->actions().size(), 2);
    EXPECT_EQ(ostatnie->actions()[0]->data().toString(), gFolderDanych.toUpper());
    EXPECT_EQ(ostatnie->actions()[1]->text(), QString(inny).replace("&", "&&"));
    EXPECT_TRUE(okno->ZapiszM->isEnabled());
    // A click passes the exact path: the question about the change names nothing else, and "NIE"
    // leaves the folder as it was.
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog&) { return int(QDialog::Rejected); });
    const QString przed = gFolderDanych;
    ostatnie->actions()[1]->trigger();
    EXPECT_EQ(gFolderDanych, przed);
}

TEST_F(MenuOkna, PoleceniaBezOkienNieczynne) {
    pokaz(QStringLiteral("ALL"));
    zaznacz({0});
    okno->SprawdzMenu();
    emit okno->PopupMenuListy->aboutToShow();
    const char* const przekazane[] = {"Edytujtypyobiektw1",
                                      "Usugi1",
                                      "WyszukajM",
                                      "SortujM",
                                      "WyszukajP",
                                      "SortujP",
                                      "Statystyka1",
                                      "StatystykaP",
                                      "Raport6",
                                      "Raport7",
                                      "Raport5",
                                      "Opcjeprogramu1",
                                      "Zmiekatalog1",
                                      "Konfiguruj1",
                                      "Znajdzdjcie1"};
    for (const char* nazwa : przekazane) {
        QAction* a = akcja(nazwa);
        ASSERT_NE(a, nullptr) << nazwa;
        EXPECT_FALSE(a->isEnabled()) << nazwa;
        a->trigger();
    }
    EXPECT_TRUE(dialogi->pokazane.isEmpty());

    // With the windows handed over every item is enabled.
    TFormRaportListaObiektow raportDialog;
    TEdytorObiektowForm edytorZbiorow;
    TFormZestawyParametrow slowniki;
    TFormSzukajOsoby szukaj;
    TFormSortujOsoby sortuj;
    TFormRaportStatystykaMonety statystyka(nullptr, okno.get());
    OknaProgramu okna;
    okna.raport = &raportDialog;
    okna.edytorZbiorow = &edytorZbiorow;
    okna.slowniki = &slowniki;
    okna.szukaj = &szukaj;
    okna.sortuj = &sortuj;
    okna.statystyka = &statystyka;
    TFormUstawieniaProgramu ustawienia;
    TFormKonfiguratorNarzedzi narzedzia;
    okna.ustawienia = &ustawienia;
    okna.narzedzia = &narzedzia;
    TFormZnajdzZdjecie znajdzZdjecie;
    okna.znajdzZdjecie = &znajdzZdjecie;
    okno->UstawOkna(okna);
    okno->SprawdzMenu();
    for (const char* nazwa : przekazane)
        EXPECT_TRUE(akcja(nazwa)->isEnabled()) << nazwa;
    for (QMenu* m : {okno->DodajM, okno->DodajP})
        EXPECT_TRUE(m->actions().last()->isEnabled());
    okno->UstawOkna(OknaProgramu());
}

TEST_F(MenuOkna, PaskiMenuWKolejnosci) {
    QStringList menu;
    for (const QAction* a : okno->menuBar()->actions())
        menu << a->text();
    EXPECT_EQ(menu, QStringList({"&Plik", "&Edycja", "&Widok", "&Wydruk", "&Ustawienia",
                                 "&Narzędzia", "P&omoc"}));
    // Ctrl+S belongs to "Zapisz" alone.
    int zCtrlS = 0;
    for (const QAction* a : okno->findChildren<QAction*>())
        zCtrlS += a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(zCtrlS, 1);
    EXPECT_EQ(okno->ZapiszM->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

struct PrzypadekKlawisza {
    const char* opis;
    int kod;
    Qt::KeyboardModifiers modyfikatory;
    bool wPolu;         // typed in the name search field, else in the list
    const char* dialog; // the dialog the key opens, "" none
    bool odswiezono;    // the list was refilled
};

TEST_F(MenuOkna, KlawiszeOkna) {
    TFormDMonety edytor;
    edytor.UstawOknoGlowne(okno.get());
    OknaProgramu okna;
    okna.edytor = &edytor;
    okno->UstawOkna(okna);
    pokaz(QStringLiteral("KS"));
    // Delete needs the list to have the focus of the active window (the window's start-up work
    // is not wanted here).
    pokazOkno();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    const PrzypadekKlawisza przypadki[] = {
        {"Insert", Qt::Key_Insert, Qt::NoModifier, false, "TFormDMonety", false},
        {"Insert w polu", Qt::Key_Insert, Qt::NoModifier, true, "TFormDMonety", false},
        {"plus numeryczny", Qt::Key_Plus, Qt::KeypadModifier, true, "TFormDMonety", false},
        {"F5", Qt::Key_F5, Qt::NoModifier, false, "", true},
        {"Ctrl+F5", Qt::Key_F5, Qt::ControlModifier, false, "", true},
        {"Shift+F5", Qt::Key_F5, Qt::ShiftModifier, true, "", true},
        {"F2", Qt::Key_F2, Qt::NoModifier, true, "", true},
        {"F10", Qt::Key_F10, Qt::NoModifier, true, "", true},
        {"F3", Qt::Key_F3, Qt::NoModifier, false, "", false},
        {"Delete w liście", Qt::Key_Delete, Qt::NoModifier, false, "TFormPytanie", false},
    };
    for (const PrzypadekKlawisza& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The editor of the case before may have had the activation.
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
        zaznacz({0});
        dialogi->pokazane.clear();
        interakcja->pytania.clear();
        if (*p.dialog)
            dialogi->Dodaj(QLatin1String(p.dialog),
                           [](QDialog&) { return int(QDialog::Rejected); });
        okno->LabelLiczba->setText(QString());
        // The list as shown: the table or the tiles.
        QWidget* cel = p.wPolu ? static_cast<QWidget*>(okno->ButtonedEditFiltrNazwa)
                               : okno->StosListy->currentWidget();
        cel->setFocus();
        klawisz(cel, p.kod, p.modyfikatory);
        EXPECT_EQ(dialogi->pokazane.join(","), QLatin1String(p.dialog));
        EXPECT_EQ(!okno->LabelLiczba->text().isEmpty(), p.odswiezono);
    }
    // Nothing was added or deleted: every dialog was cancelled.
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 3);
    okno->UstawOkna(OknaProgramu());
}

TEST_F(MenuOkna, DeleteWPoluEdytujeTekst) {
    pokaz(QStringLiteral("KS"));
    zaznacz({0});
    okno->show();
    okno->ButtonedEditFiltrNazwa->setText(QStringLiteral("ab"));
    okno->ButtonedEditFiltrNazwa->setCursorPosition(0);
    okno->ButtonedEditFiltrNazwa->setFocus();
    QTest::keyClick(okno->ButtonedEditFiltrNazwa, Qt::Key_Delete);
    EXPECT_EQ(okno->ButtonedEditFiltrNazwa->text(), QStringLiteral("b"));
    EXPECT_TRUE(dialogi->pokazane.isEmpty());
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 3);
}

TEST_F(MenuOkna, CtrlSZapisujeINieSortuje) {
    TFormSortujOsoby sortuj;
    OknaProgramu okna;
    okna.sortuj = &sortuj;
    okno->UstawOkna(okna);
    pokaz(QStringLiteral("KS"));
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    okno->ListViewOsoby->setFocus();
    const QString plik = gFolderBazyDanych + NazwaPlikuBazy();
    ASSERT_FALSE(QFile::exists(plik));
    QTest::keyClick(okno->ListViewOsoby, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(plik));
    EXPECT_TRUE(dialogi->pokazane.isEmpty());
    okno->UstawOkna(OknaProgramu());
}

TEST_F(MenuOkna, PrzelacznikiPaneli) {
    pokaz(QStringLiteral("KS"));
    pokazOkno({1000, 600});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    okno->Pokaszczegy1->trigger();
    EXPECT_FALSE(okno->Pokaszczegy1->isChecked());
    EXPECT_FALSE(okno->PanelSzczegolow->isVisible());
    okno->Pokaszczegy1->trigger();
    EXPECT_TRUE(okno->PanelSzczegolow->isVisible());

    okno->PokapanelFoldery1->trigger();
    EXPECT_FALSE(okno->PanelDrzewa->isVisible());
    okno->PokapanelFoldery1->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(okno->PanelDrzewa->isVisible());
    EXPECT_EQ(okno->SplitterGlowny->sizes().value(0), 100);

    // Moving a splitter keeps the details' width for the next start.
    okno->SplitterSzczegolow->setSizes({500, 333});
    emit okno->SplitterSzczegolow->splitterMoved(500, 1);
    EXPECT_EQ(gSzczegolySzerokosc, okno->PanelSzczegolow->width());
}

TEST_F(MenuOkna, F1OtwieraPomocWKazdymOknie) {
    ZainstalowanaPowlokaTestowa powloka;
    const QString pomoc = gFolderProgramu + QStringLiteral("help/index.html");
    klawisz(okno->ListViewOsoby, Qt::Key_F1);
    // A modal dialog of the program, and the search window, which is not modal.
    QDialog modalny;
    modalny.setModal(true);
    klawisz(&modalny, Qt::Key_F1);
    TFormSzukajOsoby szukaj;
    klawisz(&szukaj, Qt::Key_F1);
    EXPECT_EQ(powloka->otwarte, QStringList({pomoc, pomoc, pomoc}));

    // Nothing to open it with: said once, as every open of the program says it.
    powloka->wynikOtwierania = false;
    klawisz(okno->ListViewOsoby, Qt::Key_F1);
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty[0].contains(pomoc));
}

TEST_F(MenuOkna, PoleceniaPomocy) {
    ZainstalowanaPowlokaTestowa powloka;
    okno->Pomoc2->trigger();
    okno->ButtonPomoc->click();
    EXPECT_EQ(powloka->otwarte, QStringList({SciezkaPomocy(StronaPomocy::Glowna),
                                             SciezkaPomocy(StronaPomocy::Wpisy)}));
    for (const QString& strona : powloka->otwarte)
        EXPECT_TRUE(JestStronaPomocy(strona));
}

} // namespace

namespace {

// Every menu of the menu bar and the list's pop-up with its submenus, with an entry selected, to
// look at: TESSARO_ZRZUTY names a folder (run under xvfb-run for real fonts and style).
TEST_F(MenuOkna, ZrzutyMenu) {
    const QString folder = qEnvironmentVariable("TESSARO_ZRZUTY");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_ZRZUTY nie wskazuje folderu";
    okno->OstatnieFoldery = {QStringLiteral("/home/jan/Kolekcja & inne/"), gFolderDanych};
    pokaz(QStringLiteral("ALL"));
    pokazOkno({1000, 600});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    zaznacz({1});
    const auto zrzut = [&](QMenu* m, const QString& nazwa, QPoint gdzie) {
        m->popup(gdzie);
        QTest::qWait(50);
        EXPECT_TRUE(m->grab().save(folder + u'/' + nazwa + QStringLiteral(".png")));
        return m;
    };
    for (QAction* a : okno->menuBar()->actions()) {
        QMenu* m = a->menu();
        const QString nazwa = QStringLiteral("menu_") + m->objectName();
        zrzut(m, nazwa, okno->mapToGlobal(QPoint(10, 30)));
        for (QAction* b : m->actions())
            if (b->menu() && b->isEnabled())
                zrzut(b->menu(), nazwa + u'_' + b->menu()->objectName(),
                      okno->mapToGlobal(QPoint(300, 30)))
                    ->close();
        m->close();
    }
    QMenu* p =
        zrzut(okno->PopupMenuListy, QStringLiteral("popup"), okno->mapToGlobal(QPoint(300, 100)));
    for (QMenu* s : {okno->DodajP, okno->PrzeniesDoZbioruP, okno->RaportyP})
        zrzut(s, QStringLiteral("popup_") + s->objectName(), okno->mapToGlobal(QPoint(500, 100)))
            ->close();
    p->close();
    EXPECT_TRUE(okno->grab().save(folder + QStringLiteral("/okno.png")));
}

} // namespace
