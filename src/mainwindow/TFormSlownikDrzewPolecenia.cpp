// The commands that act on entries from the entry list: add, edit, delete, copy, move,
// highlight, renumber, select all; and the pop-up of the collection types.
#include "editing/TFormDMonety.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Srodowisko.h"
#include "platform/gui/Dialogi.h"
#include "platform/gui/TFormPytanie.h"

#include <QApplication>
#include <QCursor>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QStackedWidget>
#include <QTableView>
#include <QTreeWidget>

// The commands that change entries act only while the main window is the one the user works in:
// a key pressed in another window of the program must not act on the list.
bool TFormSlownikDrzew::CzyAktywne() const {
    const QWidget* aktywne = QApplication::activeWindow();
    return !aktywne || aktywne == this;
}

int TFormSlownikDrzew::NumerWybranegoWiersza() const {
    const QList<int> numery = ZaznaczoneNumery();
    return numery.isEmpty() ? -1 : numery.first();
}

QTreeWidgetItem* TFormSlownikDrzew::WezelZbioru(const QString& kod) const {
    const KWModulItem* modul = gBaza->ZnajdzModul(kod);
    // topLevelItem gives nullptr for a row the tree does not have.
    return modul ? TreeViewStruktura->topLevelItem(modul->WezelDrzewa.row()) : nullptr;
}

void TFormSlownikDrzew::BitBtnNowaOsobaClick(int tag) {
    if (!CzyAktywne() || !m_okna.edytor || tag < 0 || tag >= gBaza->LiczbaModulow())
        return;
    const KWModulItem* modul = gBaza->Modul(tag);
    TObiektyPX& lista = *gBaza->Obiekty;
    const int numerNowego = lista.NastepnyNumer();
    if (numerNowego == TObiektyPX::BrakNumeru) {
        interakcja().PokazOstrzezenie(KomunikatBrakNumeru());
        return;
    }
    auto obiekt = std::make_unique<TObiektPX>(&lista);
    obiekt->KOD = modul->Code;
    obiekt->UstawNumer(numerNowego, true);
    obiekt->UstawWartosc(10, DataDzisiejsza(), true);

    TFormDMonety& edytor = *m_okna.edytor;
    edytor.OtworzObiekt(obiekt.get(), true, true);
    WykonajDialog(edytor);
    if (edytor.NowyZapisany) {
        const int numer = obiekt->ID;
        lista.Dodaj(std::move(obiekt));
        gBaza->OznaczZmiany();
        OdswiezPoZmianie(Zmiana::NowyWpis, numer, modul->Code);
    } else {
        // Cancelled: the number goes back to be handed out again. The editor keeps no pointer
        // to the entry that is gone.
        edytor.EdytowanyWpis = nullptr;
        obiekt.reset();
        --lista.OstatniNumer;
    }
    if (edytor.Zapisano)
        OdswiezTytul();
    if (StosListy && StosListy->currentWidget())
        StosListy->currentWidget()->setFocus();
}

void TFormSlownikDrzew::SpeedButtonDodajClick() {
    if (KodZbioru == u"ALL")
        PokazMenuZbiorow(true);
    else
        BitBtnNowaOsobaClick(gBaza->IndeksModulu(KodZbioru));
}

void TFormSlownikDrzew::PokazMenuZbiorow(bool trybDodawania) {
    PopupMenuTypyObiektow->clear();
    for (int i = 0; i < gBaza->LiczbaModulow(); ++i) {
        const KWModulItem* modul = gBaza->Modul(i);
        if (trybDodawania && !modul->ZbiorUzytkownika)
            continue;
        QAction* pozycja = PopupMenuTypyObiektow->addAction(
            trybDodawania ? modul->NameSingle : NazwaZbioruZLiczba(*modul, true));
        pozycja->setData(i);
        if (trybDodawania)
            connect(pozycja, &QAction::triggered, this, [this, i] { BitBtnNowaOsobaClick(i); });
        else
            connect(pozycja, &QAction::triggered, this, [this, i] { ZmienModulMenu(i); });
        if (!trybDodawania && !modul->ZbiorUzytkownika)
            PopupMenuTypyObiektow->addSeparator();
    }
    PopupMenuTypyObiektow->addSeparator();
    EdytorZbiorowM = PopupMenuTypyObiektow->addAction(QStringLiteral("Edytor zbiorów..."));
    connect(EdytorZbiorowM, &QAction::triggered, this, &TFormSlownikDrzew::Edytujtypyobiektw1Click);
    PopupMenuTypyObiektow->popup(QCursor::pos());
}

void TFormSlownikDrzew::ZmienModulMenu(int tag) {
    if (tag < 0 || tag >= gBaza->LiczbaModulow())
        return;
    const QString kod = gBaza->Modul(tag)->Code;
    if (ZmienModul(kod)) {
        // A filter of the type shown before may have hidden this type's entries too: the type
        // comes whole, as its empty search bar says.
        pokazCalyZbior();
        OdswiezListeObiektow(-1, false);
    } else if (QTreeWidgetItem* wezel = WezelZbioru(kod)) {
        TreeViewStruktura->setCurrentItem(wezel);
    }
}

void TFormSlownikDrzew::BitBtnEdytujDaneOsobyClick() {
    const int numer = NumerWybranegoWiersza();
    TObiektPX* obiekt = numer < 0 ? nullptr : gBaza->Obiekty->ZnajdzObiekt(numer);
    if (obiekt && m_okna.edytor) {
        TFormDMonety& edytor = *m_okna.edytor;
        edytor.OtworzObiekt(obiekt, false, true);
        WykonajDialog(edytor);
        if (edytor.Zapisano) {
            ListViewOsobySelectItem();
            // An entry whose new values the search no longer chooses leaves the list.
            OdswiezPoZmianie(Zmiana::Zmienione, NumerWybranego, obiekt->KOD);
        }
    }
    OdswiezTytul();
}

void TFormSlownikDrzew::BitBtnUsunOsobeClick() {
    const QList<int> numery = ZaznaczoneNumery();
    const QString pytanie =
        QStringLiteral("Czy chcesz usunąć wszystkie zaznaczone pozycje?  (%1)").arg(numery.size());
    if (!CzyAktywne() || numery.isEmpty() || !formPytanie().PytanieTakNie(pytanie))
        return;
    TObiektyPX& lista = *gBaza->Obiekty;
    // The row before the first selected entry is the one selected afterwards. The entries go in
    // one pass: deleting them one by one moves the rest of the list for each of thousands.
    const int poprzedni = lista.PoprzedniWidocznyPierwszego(numery);
    lista.UsunNumery(numery);
    gBaza->OznaczZmiany();
    // The list shows what is left of the search or filter that chose the entries, empty when
    // nothing is: never the whole type in their place.
    OdswiezPoZmianie(Zmiana::Ubyly, poprzedni);
    OdswiezTytul();
}

void TFormSlownikDrzew::Wstawjakonowy1Click() {
    const int numer = NumerWybranegoWiersza();
    if (numer < 0 || !CzyAktywne() ||
        !formPytanie().PytanieTakNie(QStringLiteral("Czy chcesz wstawić kopię wybranego obiektu?")))
        return;
    const TObiektPX* obiekt = gBaza->Obiekty->ZnajdzObiekt(numer);
    if (!obiekt)
        return;
    std::unique_ptr<TObiektPX> kopia = obiekt->Klonuj(true);
    if (!kopia) {
        interakcja().PokazOstrzezenie(KomunikatBrakNumeru());
        return;
    }
    kopia->UstawWartosc(10, DataDzisiejsza(), true);
    kopia->UstawWartosc(11, DataDzisiejsza(), true);
    const int numerKopii = kopia->ID;
    gBaza->Obiekty->Dodaj(std::move(kopia));
    gBaza->OznaczZmiany();
    OdswiezTytul();
    // The copy holds the values that chose its original, so the search keeps it in sight.
    OdswiezPoZmianie(Zmiana::NowyWpis, numerKopii);
    BitBtnEdytujDaneOsobyClick();
}

void TFormSlownikDrzew::PrzeniescDoZbioru(int tag) {
    if (tag < 0 || tag >= gBaza->LiczbaModulow())
        return;
    const KWModulItem* cel = gBaza->Modul(tag);
    const QList<int> numery = ZaznaczoneNumery();
    const QString pytanie =
        QStringLiteral(
            "Czy chcesz przeniesć wszystkie zaznaczone pozycje do wybranego zbioru?  (%1)")
            .arg(cel->Name);
    if (!CzyAktywne() || numery.isEmpty() || !formPytanie().PytanieTakNie(pytanie))
        return;
    TObiektyPX& lista = *gBaza->Obiekty;
    for (int numer : numery)
        if (TObiektPX* obiekt = lista.ZnajdzObiekt(numer); obiekt && obiekt->KOD != cel->Code)
            obiekt->KOD = cel->Code;
    lista.ZmienionoWidocznosc(); // the entries changed their type in place
    gBaza->OznaczZmiany();
    // As after a delete: what the search chose stays chosen, less the entries that left.
    OdswiezPoZmianie(Zmiana::Ubyly, numery.first());
    OdswiezTytul();
}

void TFormSlownikDrzew::Wybrany1Click() {
    const int numer = NumerWybranegoWiersza();
    TObiektPX* obiekt = numer < 0 ? nullptr : gBaza->Obiekty->ZnajdzObiekt(numer);
    if (!obiekt)
        return;
    obiekt->UstawWartosc(12, QStringLiteral("Y"), true);
    OdswiezWidokListy();
    gBaza->OznaczZmiany();
    OdswiezTytul();
}

void TFormSlownikDrzew::Usuwyrnieniewszystkich1Click() {
    for (TObiektPX* obiekt : gBaza->Obiekty->Lista)
        if (obiekt->Widoczny(true))
            obiekt->UstawWartosc(12, QString(), true);
    OdswiezWidokListy();
    gBaza->OznaczZmiany();
    OdswiezTytul();
}

void TFormSlownikDrzew::ResetujzawartopolaID1Click() {
    if (interakcja().PytanieTakNieAnuluj(
            QStringLiteral("Uwaga"),
            QStringLiteral("Czy chcesz wygenerować nowe wartości dla pola ID?")) !=
        OdpowiedzTNA::Tak)
        return;
    TObiektyPX& lista = *gBaza->Obiekty;
    lista.OstatniNumer = 100000;
    for (TObiektPX* obiekt : lista.Lista)
        obiekt->UstawNumer(lista.NastepnyNumer(), true);
    if (lista.Liczba(false) == 0)
        return;
    gBaza->OznaczZmiany();
    OdswiezTytul();
    // Every number changed: the selection and the details page start again from the first row,
    // so that no old number stays selected.
    OdswiezListeObiektow(-1, true);
    ListViewOsobySelectItem();
}

void TFormSlownikDrzew::Zaznaczwszystkiepozycjenalicie1Click() {
    if (!CzyAktywne() || !ListViewOsoby)
        return;
    ZmianaListy = true;
    BlokadaSzczegolow = true;
    ListViewOsoby->selectAll();
    ZmianaListy = false;
    BlokadaSzczegolow = false;
    LabelSumatorClick();
}

void TFormSlownikDrzew::OdswiezWidokListy() {
    for (QAbstractItemView* widok : {static_cast<QAbstractItemView*>(ListViewOsoby),
                                     static_cast<QAbstractItemView*>(ListViewKafelki)})
        widok->viewport()->update();
}
