// The columns of the entry list: built from the type's current column set, stored back into it
// with the order and widths the user left, the choice of a set, and sorting by a header click.
#include "editing/TFormDostosujKolumny.h"
#include "mainwindow/ModelListyObiektow.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Kolumny.h"
#include "model/OpisAtr.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "platform/Lokalizacja.h"
#include "platform/gui/Dialogi.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>

int SzerokoscDaty(const QTableView& lista) {
    // The widest date in the list's font, with the cell's margins on both sides.
    const int margines =
        lista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 1;
    return lista.fontMetrics().horizontalAdvance(QStringLiteral("00-00-0000")) + 2 * margines + 4;
}

void TFormSlownikDrzew::ZastosujUkladKolumn(const QString& kod, const QString& zestaw,
                                            bool odswiez) {
    if (!ModelListy)
        return;
    ListViewOsoby->setUpdatesEnabled(false);

    QList<KolumnaListy> kolumny{KolumnaListy{-1, QString(), 0, Qt::AlignLeft | Qt::AlignVCenter}};
    const bool wczytano = gKolumny.Wczytaj(kod, zestaw, !odswiez);
    for (int i = 0; i < gKolumny.Kolumny.Liczba(); ++i) {
        // The column map holds the hidden column and 99 more; a longer set is cut there.
        if (kolumny.size() >= KWZestawItem::RozmiarMapy)
            break;
        const KWColumnItem zapisana = gKolumny.Kolumny.Element(i);
        if (zapisana.Atrybut == -1) {
            kolumny.append(
                {-1, zapisana.Naglowek, zapisana.Szerokosc, Qt::AlignRight | Qt::AlignVCenter});
            continue;
        }
        // A column of an attribute the type has deleted since is left out.
        const TOpisAtr* opis = gBaza->AtrybutZbioru(kod, zapisana.Atrybut);
        if (!opis)
            continue;
        // A date cut short ("31-02-2…") is no date: its column fits a whole one.
        const int szerokosc = opis->CzyDATE()
                                  ? std::max(zapisana.Szerokosc, SzerokoscDaty(*ListViewOsoby))
                                  : zapisana.Szerokosc;
        kolumny.append(
            {zapisana.Atrybut, opis->Name, szerokosc, WyrownanieKodu(KodWyrownania(*opis))});
    }
    for (int i = 0; i < KWZestawItem::RozmiarMapy; ++i)
        gKolumny.UstawAtrybutKolumny(kod, i, i < kolumny.size() ? kolumny.at(i).Atrybut : -1);

    ModelListy->UstawKolumny(kod, kolumny);
    // The header keeps the order the user dragged its sections into across a reset; the new
    // columns come in the set's own order. Putting them back is no drag to store.
    QHeaderView* naglowek = ListViewOsoby->horizontalHeader();
    {
        const QSignalBlocker bezZapisu(naglowek);
        for (int i = 0; i < naglowek->count(); ++i)
            if (naglowek->logicalIndex(i) != i)
                naglowek->moveSection(naglowek->visualIndex(i), i);
    }
    ListViewOsoby->setColumnHidden(0, true);
    for (int i = 1; i < kolumny.size(); ++i) {
        ListViewOsoby->setColumnHidden(i, false);
        ListViewOsoby->setColumnWidth(i, kolumny.at(i).Szerokosc);
    }
    ListViewOsoby->setUpdatesEnabled(true);

    if (!wczytano && !gKolumny.Blad().isEmpty())
        interakcja().PokazOstrzezenie(gKolumny.Blad());
    if (odswiez)
        OdswiezListeObiektow(NumerWybranego, true);
}

void TFormSlownikDrzew::ZapiszUkladKolumn(const QString& kod, const QString& zestaw) {
    // Columns that show another type's set (or none yet) are no columns of this one: storing
    // them would replace the set with foreign or empty columns.
    if (kod.isEmpty() || !ModelListy || ModelListy->KodKolumn() != kod ||
        ModelListy->columnCount() == 0)
        return;
    const QHeaderView* naglowek = ListViewOsoby->horizontalHeader();
    gKolumny.Kolumny.Wyczysc();
    for (int wizualna = 0; wizualna < naglowek->count(); ++wizualna) {
        const int kolumna = naglowek->logicalIndex(wizualna);
        const KolumnaListy& k = ModelListy->Kolumny().at(kolumna);
        gKolumny.Kolumny.Dodaj(k.Naglowek, k.Atrybut, naglowek->sectionSize(kolumna));
    }
    if (!gBaza->ZnajdzModul(kod))
        return;
    if (!gKolumny.Zapisz(kod, zestaw))
        interakcja().PokazOstrzezenie(gKolumny.Blad());
}

void TFormSlownikDrzew::ListViewOsobyColumnDragged() {
    ZapiszUkladKolumn(KodZbioru, gKolumny.NazwaZestawu(KodZbioru));
}

void TFormSlownikDrzew::ZmienUkladKolumn(const QString& zestaw) {
    ZapiszUkladKolumn(KodZbioru, gKolumny.NazwaZestawu(KodZbioru));
    gKolumny.UstawZestaw(KodZbioru, zestaw);
    ZastosujUkladKolumn(KodZbioru, zestaw, true);
}

void TFormSlownikDrzew::WypelnijMenuUkladow(QMenu* menu) {
    if (!menu)
        return;
    menu->clear();
    for (QActionGroup* stara :
         menu->findChildren<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly))
        delete stara;

    gKolumny.WczytajNazwyZestawow(KodZbioru);
    const QStringList& nazwy = gKolumny.Zestawy;
    const QString biezacy = gKolumny.NazwaZestawu(KodZbioru);
    qsizetype pozycja = -1;
    for (qsizetype i = 0; i < nazwy.size() && pozycja < 0; ++i)
        if (RowneBezWielkosciLiter(nazwy.at(i), biezacy))
            pozycja = i;
    if (pozycja < 0) {
        gKolumny.UstawZestaw(KodZbioru, QStringLiteral("*"));
        pozycja = nazwy.indexOf(QStringLiteral("*"));
    }

    auto* grupa = new QActionGroup(menu);
    grupa->setExclusive(true);
    for (qsizetype i = 0; i < nazwy.size(); ++i) {
        const QString nazwa = nazwy.at(i);
        QString podpis = nazwa;
        podpis.replace(u'&', QLatin1String("&&"));
        QAction* pozycjaMenu = menu->addAction(podpis);
        pozycjaMenu->setCheckable(true);
        pozycjaMenu->setData(static_cast<int>(i));
        pozycjaMenu->setChecked(i == pozycja);
        grupa->addAction(pozycjaMenu);
        connect(pozycjaMenu, &QAction::triggered, this, [this, nazwa] { ZmienUkladKolumn(nazwa); });
    }
    menu->addSeparator();
    QAction* edycja = menu->addAction(QStringLiteral("Edytuj układ kolumn..."));
    edycja->setObjectName(QStringLiteral("Dostosujkolumny1"));
    connect(edycja, &QAction::triggered, this, &TFormSlownikDrzew::Dostosujkolumny1Click);
}

void TFormSlownikDrzew::Dostosujkolumny1Click() {
    ZapiszUkladKolumn(KodZbioru, gKolumny.NazwaZestawu(KodZbioru));
    if (!FormDostosujKolumny)
        FormDostosujKolumny = new TFormDostosujKolumny(this);
    FormDostosujKolumny->OtworzZestawy(1, KodZbioru, gKolumny.NazwaZestawu(KodZbioru));
    WykonajDialog(*FormDostosujKolumny);
    if (!FormDostosujKolumny->ZmienionoBiezacy && !FormDostosujKolumny->Wybrano)
        return;
    if (FormDostosujKolumny->Wybrano)
        gKolumny.UstawZestaw(KodZbioru, FormDostosujKolumny->WybranyZestaw);
    ZastosujUkladKolumn(KodZbioru, gKolumny.NazwaZestawu(KodZbioru), true);
}

void TFormSlownikDrzew::ListViewOsobyColumnClick(int kolumna) {
    if (!ModelListy)
        return;
    const int atrybut = ModelListy->AtrybutKolumny(kolumna);
    if (atrybut == -1)
        return;
    const int numer = ModelListy->NumerWiersza(WybranyWiersz(ListViewOsoby->selectionModel()));
    UTILfunTWaitCursor klepsydra;
    gBaza->Obiekty->Sortowanie.SortujWedlug(atrybut);
    gBaza->Obiekty->Sortuj();
    OdswiezListeObiektow(numer, true);
}
