// The menus that follow the catalogue and the selection, the window's keys, the panel switches
// and the help commands.
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Obiekty.h"
#include "model/Pomoc.h"
#include "model/Zmienneglobalne.h"
#include "platform/Powloka.h"
#include "reports/TFormRaportListaObiektow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>

namespace {

// A caption made from data: "&" is shown, never an accelerator.
QString podpisZDanych(QString tekst) {
    return tekst.replace(u'&', QStringLiteral("&&"));
}

// Sees every key of the program before the widget that has the focus: F1 in any window, the
// main window's own keys in the main window.
class FiltrKlawiszy : public QObject {
public:
    explicit FiltrKlawiszy(TFormSlownikDrzew* okno) : QObject(okno), m_okno(okno) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        const QEvent::Type typ = zdarzenie->type();
        // A key reaches the widget window first and then its focused widget: only the widget
        // counts, so that no key acts twice.
        if ((typ != QEvent::KeyPress && typ != QEvent::ShortcutOverride) || !obiekt->isWidgetType())
            return false;
        auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        const bool f1 = klawisz->key() == Qt::Key_F1;
        const bool wOknie = static_cast<QWidget*>(obiekt)->window() == m_okno;
        if (typ == QEvent::ShortcutOverride) {
            // The key is asked for as a key press, so that no menu key takes it first.
            if (f1 || (wOknie && m_okno->FormShortCut(*klawisz))) {
                klawisz->accept();
                return true;
            }
            return false;
        }
        if (f1) {
            m_okno->ApplicationEvents1ShortCut();
            return true;
        }
        return wOknie && m_okno->FormShortCut(*klawisz);
    }

private:
    TFormSlownikDrzew* m_okno;
};

} // namespace

QString NazwaZbioru(const KWBaza& baza, const QString& kod) {
    const KWModulItem* modul = baza.ZnajdzModul(kod);
    return modul ? modul->Name : QString();
}

void TFormSlownikDrzew::dodajEdytorZbiorow(QMenu* menu) {
    QAction* akcja = menu->addAction(QStringLiteral("Edytor zbiorów..."));
    akcja->setObjectName(QStringLiteral("Edytujtypyobiektw1"));
    akcja->setEnabled(m_okna.edytorZbiorow != nullptr);
    connect(akcja, &QAction::triggered, this, &TFormSlownikDrzew::Edytujtypyobiektw1Click);
}

QAction* TFormSlownikDrzew::pozycjaRaportu(int tag) const {
    for (QAction* a : RaportyP->actions())
        if (a->data().toInt() == tag)
            return a;
    return nullptr;
}

void TFormSlownikDrzew::zbudujMenuWidoku() {
    QMenu* widok = menuBar()->addMenu(QStringLiteral("&Widok"));
    widok->setObjectName(QStringLiteral("Widok1"));
    OdswiezM = widok->addAction(QStringLiteral("Odśwież"));
    OdswiezM->setObjectName(QStringLiteral("OdswiezM"));
    // F5 itself is taken by the window's keys (with any modifier): the menu only shows it.
    OdswiezM->setShortcut(QKeySequence(Qt::Key_F5));
    OdswiezM->setShortcutContext(Qt::WidgetShortcut);
    connect(OdswiezM, &QAction::triggered, this, &TFormSlownikDrzew::OdswiezListe);
    widok->addSeparator();
    Pokaszczegy1 = widok->addAction(QStringLiteral("Pokaż panel Szczegóły"));
    Pokaszczegy1->setObjectName(QStringLiteral("Pokaszczegy1"));
    PokapanelFoldery1 = widok->addAction(QStringLiteral("Pokaż panel Zbiory"));
    PokapanelFoldery1->setObjectName(QStringLiteral("PokapanelFoldery1"));
    for (QAction* a : {Pokaszczegy1, PokapanelFoldery1}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    connect(Pokaszczegy1, &QAction::triggered, this, &TFormSlownikDrzew::Pokaszczegy1Click);
    connect(PokapanelFoldery1, &QAction::triggered, this,
            &TFormSlownikDrzew::PokapanelFoldery1Click);
    widok->addSeparator();
    QMenu* kolumny = widok->addMenu(QStringLiteral("Dostosuj kolumny"));
    kolumny->setObjectName(QStringLiteral("DostosujkolumnyM"));
    connect(widok, &QMenu::aboutToShow, this, [this, kolumny] { WypelnijMenuUkladow(kolumny); });

    for (QSplitter* splitter : {SplitterGlowny, SplitterSzczegolow})
        connect(splitter, &QSplitter::splitterMoved, this, &TFormSlownikDrzew::AdvSplitter2Moved);
}

void TFormSlownikDrzew::zbudujMenuKoncowe() {
    if (auto* wydruk = menuBar()->findChild<QMenu*>(QStringLiteral("Wydruk1")))
        connect(wydruk, &QMenu::aboutToShow, this, &TFormSlownikDrzew::SprawdzMenu);

    QMenu* ustawienia = menuBar()->addMenu(QStringLiteral("&Ustawienia"));
    ustawienia->setObjectName(QStringLiteral("Ustawienia1"));
    QAction* opcje = ustawienia->addAction(QStringLiteral("Ustawienia programu ..."));
    opcje->setObjectName(QStringLiteral("Opcjeprogramu1"));
    connect(opcje, &QAction::triggered, this, &TFormSlownikDrzew::Opcjeprogramu1Click);

    QMenu* narzedzia = menuBar()->addMenu(QStringLiteral("&Narzędzia"));
    narzedzia->setObjectName(QStringLiteral("Narzdzia1"));
    QMenu* zewnetrzne = narzedzia->addMenu(QStringLiteral("Narzędzia"));
    zewnetrzne->setObjectName(QStringLiteral("Narzdzia2"));
    // Shown once the tools are known (ZbudujMenuNarzedzi).
    zewnetrzne->menuAction()->setVisible(false);
    narzedzia->addSeparator();
    QAction* konfiguruj = narzedzia->addAction(QStringLiteral("Konfiguracja narzędzi..."));
    konfiguruj->setObjectName(QStringLiteral("Konfiguruj1"));
    connect(konfiguruj, &QAction::triggered, this, &TFormSlownikDrzew::Konfiguruj1Click);

    QMenu* pomoc = menuBar()->addMenu(QStringLiteral("P&omoc"));
    pomoc->setObjectName(QStringLiteral("Pomoc1"));
    Pomoc2 = pomoc->addAction(QStringLiteral("Pomoc (on-line)"));
    Pomoc2->setObjectName(QStringLiteral("Pomoc2"));
    connect(Pomoc2, &QAction::triggered, this, &TFormSlownikDrzew::Pomoc2Click);
    pomoc->addSeparator();
    Oprogramie1 = pomoc->addAction(QStringLiteral("O programie"));
    Oprogramie1->setObjectName(QStringLiteral("Oprogramie1"));
    connect(Oprogramie1, &QAction::triggered, this, &TFormSlownikDrzew::Oprogramie1Click);

    new FiltrKlawiszy(this);
}

void TFormSlownikDrzew::ustawPoleceniaOkien() {
    for (QAction* a : findChildren<QAction*>(QStringLiteral("Edytujtypyobiektw1")))
        a->setEnabled(m_okna.edytorZbiorow != nullptr);
    if (EdytorZbiorowM)
        EdytorZbiorowM->setEnabled(m_okna.edytorZbiorow != nullptr);
    if (SlownikiM)
        SlownikiM->setEnabled(m_okna.slowniki != nullptr);
    for (QAction* a : findChildren<QAction*>()) {
        const QString nazwa = a->objectName();
        if (nazwa == u"WyszukajM" || nazwa == u"WyszukajP")
            a->setEnabled(m_okna.szukaj != nullptr);
        else if (nazwa == u"SortujM" || nazwa == u"SortujP")
            a->setEnabled(m_okna.sortuj != nullptr);
        else if (nazwa == u"Opcjeprogramu1" || nazwa == u"Zmiekatalog1")
            a->setEnabled(m_okna.ustawienia != nullptr);
        else if (nazwa == u"Konfiguruj1")
            a->setEnabled(m_okna.narzedzia != nullptr);
    }
    if (RaportyP)
        for (QAction* a : RaportyP->actions())
            if (a->data().toInt() != 0)
                a->setEnabled(m_okna.raport != nullptr);
    if (ButtonISBN)
        ButtonISBN->setEnabled(bool(m_okna.wyszukajKsiazke));
    // The search is for the selected entry: without one there is nothing to search for.
    if (Znajdzdjcie1)
        Znajdzdjcie1->setEnabled(m_okna.znajdzZdjecie != nullptr && NumerWybranegoWiersza() >= 0);
    ustawPolecenieStatystyki();
}

void TFormSlownikDrzew::SprawdzMenu() {
    if (!gBaza)
        return;
    const int numer = NumerWybranegoWiersza();
    const TObiektPX* obiekt = numer < 0 ? nullptr : gBaza->Obiekty->ZnajdzObiekt(numer);
    const bool zaznaczono = numer >= 0;
    for (QAction* a : {EdytujP, EdytujM, WstawjakonowyM, UsunP, UsunM, WstawjakonowyP})
        a->setEnabled(zaznaczono);
    WlaczPodglad(zaznaczono);
    ustawPoleceniaOkien();

    QAction* wybrana = pozycjaRaportu(5);
    QAction* zbior = pozycjaRaportu(6);
    QAction* wszystkie = pozycjaRaportu(7);
    QAction* listaZbioru = pozycjaRaportu(3);
    QAction* listaWszystkich = pozycjaRaportu(2);
    wybrana->setVisible(false);
    listaWszystkich->setVisible(true);
    listaZbioru->setVisible(false);
    QString kod = gBaza->KodZbioru;
    wybrana->setText(QStringLiteral("Raport szczegółowy: Zaznaczony obiekt"));
    if (obiekt) {
        kod = obiekt->KOD;
        wybrana->setVisible(true);
        wybrana->setText(QStringLiteral("Raport szczegółowy: Obiekt: ") +
                         podpisZDanych(obiekt->WartoscWyswietlana(1).left(20).trimmed()));
    }
    const bool jedenZbior = kod != u"ALL";
    zbior->setVisible(jedenZbior);
    listaZbioru->setVisible(jedenZbior);
    if (jedenZbior) {
        const QString nazwa = podpisZDanych(NazwaZbioru(*gBaza, kod));
        zbior->setText(QStringLiteral("Raport szczegółowy: Zbior: ") + nazwa);
        listaZbioru->setText(QStringLiteral("Lista obiektów: Zbior: ") + nazwa);
    }
    const QString nazwaWszystkich = podpisZDanych(NazwaZbioru(*gBaza, QStringLiteral("ALL")));
    wszystkie->setText(QStringLiteral("Raport szczegółowy: Zbior: ") + nazwaWszystkich);
    listaWszystkich->setText(QStringLiteral("Lista obiektów: Zbior: ") + nazwaWszystkich);
    wszystkie->setVisible(!gJednaEdycja);
    if (gJednaEdycja)
        listaWszystkich->setVisible(false);

    for (QMenu* menu : {DodajM, DodajP, PrzeniesDoZbioruP})
        menu->clear();
    for (int i = 0; i < gBaza->LiczbaModulow(); ++i) {
        const KWModulItem* modul = gBaza->Modul(i);
        if (!modul->ZbiorUzytkownika)
            continue;
        for (QMenu* menu : {DodajM, DodajP}) {
            QAction* pozycja = menu->addAction(podpisZDanych(modul->NameSingle));
            pozycja->setData(i);
            connect(pozycja, &QAction::triggered, this, [this, i] { BitBtnNowaOsobaClick(i); });
        }
        QAction* cel = PrzeniesDoZbioruP->addAction(podpisZDanych(modul->Name));
        cel->setData(i);
        cel->setEnabled(modul->Code != kod);
        connect(cel, &QAction::triggered, this, [this, i] { PrzeniescDoZbioru(i); });
    }
    for (QMenu* menu : {DodajM, DodajP}) {
        menu->addSeparator();
        dodajEdytorZbiorow(menu);
    }
}

void TFormSlownikDrzew::Drzewa1Click() {
    OstatnieFolderyM->clear();
    for (const QString& folder : OstatnieFoldery) {
        if (folder == gFolderDanych)
            continue;
        QAction* pozycja = OstatnieFolderyM->addAction(podpisZDanych(folder));
        // The path travels in the item, never read back from its caption.
        pozycja->setData(folder);
        connect(pozycja, &QAction::triggered, this, [this, folder] { ZmienFolderDanych(folder); });
    }
    OstatnieFolderyM->setEnabled(!OstatnieFolderyM->isEmpty());
    ZapiszM->setEnabled(true);
}

void TFormSlownikDrzew::OdswiezListe() {
    OdswiezListeObiektow(NumerWybranego, false);
}

bool TFormSlownikDrzew::FormShortCut(const QKeyEvent& klawisz) {
    const bool nacisniecie = klawisz.type() == QEvent::KeyPress;
    switch (klawisz.key()) {
    case Qt::Key_Plus:
        if (!(klawisz.modifiers() & Qt::KeypadModifier))
            return false;
        [[fallthrough]];
    case Qt::Key_Insert:
        if (nacisniecie)
            SpeedButtonDodajClick();
        return true;
    case Qt::Key_F10:
        if (nacisniecie)
            WyczyscFiltrOsob();
        return true;
    case Qt::Key_F2:
        if (nacisniecie)
            WyszukajOsoby();
        return true;
    case Qt::Key_F3:
        return true;
    case Qt::Key_F5:
        if (nacisniecie)
            OdswiezListe();
        return true;
    case Qt::Key_Delete: {
        // Elsewhere (a search field) Delete edits the text.
        const QWidget* fokus = focusWidget();
        const bool wLiscie = fokus == ListViewOsoby || fokus == ListViewKafelki;
        if (!wLiscie || NumerWybranegoWiersza() < 0)
            return false;
        if (nacisniecie)
            BitBtnUsunOsobeClick();
        return true;
    }
    default:
        return false;
    }
}

void TFormSlownikDrzew::ApplicationEvents1ShortCut() {
    OtworzPomoc(StronaPomocy::Glowna);
}

// The maker's help site is not reachable from every installation: the help that came with the
// program stands in for it.
void TFormSlownikDrzew::Pomoc2Click() {
    OtworzPomoc(StronaPomocy::Glowna);
}

void TFormSlownikDrzew::SpeedButton1Click() {
    OtworzPomoc(StronaPomocy::Wpisy);
}

void TFormSlownikDrzew::Pokaszczegy1Click() {
    const bool widoczny = Pokaszczegy1->isChecked();
    PanelSzczegolow->setVisible(widoczny);
    if (widoczny)
        ListViewOsobySelectItem();
}

void TFormSlownikDrzew::PokapanelFoldery1Click() {
    const bool widoczny = PokapanelFoldery1->isChecked();
    PanelDrzewa->setVisible(widoczny);
    if (widoczny) {
        const QList<int> rozmiary = SplitterGlowny->sizes();
        const int razem = rozmiary.value(0) + rozmiary.value(1);
        SplitterGlowny->setSizes({100, std::max(razem - 100, 0)});
    }
}

void TFormSlownikDrzew::AdvSplitter2Moved() {
    if (PanelSzczegolow->isVisible())
        gSzczegolySzerokosc = PanelSzczegolow->width();
    if (gListViewAsKafelki != 0)
        UstawWidokListy();
}
