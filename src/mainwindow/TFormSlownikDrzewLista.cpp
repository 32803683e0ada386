// The entry list and its tiles: one model of the visible entries shown by a table (the list
// view) and by a grid of tiles, the refill after every change of the visible set or its order,
// the selection that follows it, the view buttons and the count under the list.
#include "editing/Malowanie.h"
#include "mainwindow/DelegatKafelka.h"
#include "mainwindow/ModelListyObiektow.h"
#include "mainwindow/NaglowekListy.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"
#include "platform/gui/StylNaglowka.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace {

// Shows the watched object's events to an action first; the action returns true for an event it
// has taken.
class FiltrZdarzen : public QObject {
public:
    FiltrZdarzen(QObject* obserwowany, std::function<bool(QEvent*)> akcja)
        : QObject(obserwowany), m_akcja(std::move(akcja)) {
        obserwowany->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        return m_akcja(zdarzenie) || QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    std::function<bool(QEvent*)> m_akcja;
};

QColor kolorBGR(int kolor) {
    return KolorARGB(kolor, 255);
}

void ustawTlo(QWidget* widok, const QColor& kolor) {
    if (!widok)
        return;
    QPalette paleta = widok->palette();
    paleta.setColor(QPalette::Base, kolor);
    widok->setPalette(paleta);
}

// The selection stays as visible when the list has lost the focus.
void zaznaczenieBezFokusu(QAbstractItemView* widok) {
    QPalette paleta = widok->palette();
    for (const auto rola : {QPalette::Highlight, QPalette::HighlightedText})
        paleta.setColor(QPalette::Inactive, rola, paleta.color(QPalette::Active, rola));
    widok->setPalette(paleta);
}

QToolButton* przyciskWidoku(const QString& tekst, const char* nazwa, QWidget* rodzic) {
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(tekst);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

DelegatKafelka* delegatKafelkow(QListView* widok) {
    return widok ? qobject_cast<DelegatKafelka*>(widok->itemDelegate()) : nullptr;
}

} // namespace

void TFormSlownikDrzew::zbudujListe() {
    // The toolbar: the three views, then the quick search.
    auto* ukladPaska = new QHBoxLayout(PasekNarzedzi);
    ukladPaska->setContentsMargins(6, 2, 6, 2);
    ukladPaska->setSpacing(2);
    SBLVLista = przyciskWidoku(QStringLiteral("Lista"), "SBLVLista", PasekNarzedzi);
    SBLVKafelki = przyciskWidoku(QStringLiteral("Kafelki"), "SBLVKafelki", PasekNarzedzi);
    SBLVKafelki2 = przyciskWidoku(QStringLiteral("Kafelki (2)"), "SBLVKafelki2", PasekNarzedzi);
    auto* grupaWidokow = new QButtonGroup(PasekNarzedzi);
    grupaWidokow->setExclusive(true);
    grupaWidokow->addButton(SBLVLista, 9);
    grupaWidokow->addButton(SBLVKafelki, 10);
    grupaWidokow->addButton(SBLVKafelki2, 11);
    for (QToolButton* b : {SBLVLista, SBLVKafelki, SBLVKafelki2})
        ukladPaska->addWidget(b);
    zbudujPasekSzukania(ukladPaska);
    connect(grupaWidokow, &QButtonGroup::idClicked, this, &TFormSlownikDrzew::SBLVListaClick);

    auto* uklad = new QVBoxLayout(PanelListy);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    StosListy = new QStackedWidget(PanelListy);
    StosListy->setObjectName(QStringLiteral("StosListy"));
    uklad->addWidget(StosListy);

    ModelListy = new ModelListyObiektow(this);

    ListViewOsoby = new QTableView(StosListy);
    ListViewOsoby->setObjectName(QStringLiteral("ListViewOsoby"));
    ListViewOsoby->setHorizontalHeader(new NaglowekListy(ListViewOsoby));
    ListViewOsoby->setModel(ModelListy);
    ListViewOsoby->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewOsoby->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewOsoby->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewOsoby->setShowGrid(true);
    ListViewOsoby->setWordWrap(false);
    ListViewOsoby->setTabKeyNavigation(false);
    ListViewOsoby->verticalHeader()->hide();
    ListViewOsoby->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* naglowek = ListViewOsoby->horizontalHeader();
    naglowek->setSectionsMovable(true);
    naglowek->setSectionsClickable(true);
    naglowek->setHighlightSections(false);
    naglowek->setStretchLastSection(false);
    naglowek->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    zaznaczenieBezFokusu(ListViewOsoby);
    StosListy->addWidget(ListViewOsoby);

    ListViewKafelki = new QListView(StosListy);
    ListViewKafelki->setObjectName(QStringLiteral("ListViewKafelki"));
    ListViewKafelki->setModel(ModelListy);
    // A grid that flows left to right and wraps: laid out from the row count alone, so that
    // 100 000 tiles cost no more than the ones on screen.
    ListViewKafelki->setViewMode(QListView::IconMode);
    ListViewKafelki->setMovement(QListView::Static);
    ListViewKafelki->setFlow(QListView::LeftToRight);
    ListViewKafelki->setWrapping(true);
    ListViewKafelki->setResizeMode(QListView::Adjust);
    ListViewKafelki->setUniformItemSizes(true);
    ListViewKafelki->setSpacing(0);
    ListViewKafelki->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewKafelki->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewKafelki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewKafelki->setDragEnabled(false);
    ListViewKafelki->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ListViewKafelki->verticalScrollBar()->setSingleStep(40);
    ListViewKafelki->setMouseTracking(true);
    ListViewKafelki->viewport()->setAttribute(Qt::WA_Hover);
    ListViewKafelki->setItemDelegate(new DelegatKafelka(ListViewKafelki));
    zaznaczenieBezFokusu(ListViewKafelki);
    StosListy->addWidget(ListViewKafelki);

    // One selection for both views, so that switching views keeps it.
    auto* zaznaczenie = new QItemSelectionModel(ModelListy, this);
    for (QAbstractItemView* widok : {static_cast<QAbstractItemView*>(ListViewOsoby),
                                     static_cast<QAbstractItemView*>(ListViewKafelki)}) {
        QItemSelectionModel* wlasne = widok->selectionModel();
        widok->setSelectionModel(zaznaczenie);
        delete wlasne;
    }
    connect(zaznaczenie, &QItemSelectionModel::selectionChanged, this, [this] {
        ListViewOsobySelectItem();
        LabelSumatorClick();
    });

    connect(naglowek, &QHeaderView::sectionClicked, this,
            &TFormSlownikDrzew::ListViewOsobyColumnClick);
    connect(naglowek, &QHeaderView::sectionMoved, this, [this] { ListViewOsobyColumnDragged(); });
    new FiltrZdarzen(ListViewKafelki, [this](QEvent* zdarzenie) {
        if (zdarzenie->type() == QEvent::Resize)
            UstawOdstepyKafelkow();
        return false;
    });
    // A double click on a row and Enter edit the entry, in the table and on the tiles; the view
    // does not see the Enter the window took.
    for (QAbstractItemView* widok : {static_cast<QAbstractItemView*>(ListViewOsoby),
                                     static_cast<QAbstractItemView*>(ListViewKafelki)}) {
        connect(widok, &QAbstractItemView::doubleClicked, this,
                [this] { BitBtnEdytujDaneOsobyClick(); });
        new FiltrZdarzen(widok, [this](QEvent* zdarzenie) {
            if (zdarzenie->type() != QEvent::KeyPress)
                return false;
            const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
            if (klawisz != Qt::Key_Return && klawisz != Qt::Key_Enter)
                return false;
            ListViewOsobyKeyDown(klawisz);
            return true;
        });
    }

    UstawWidokListy();
}

void TFormSlownikDrzew::OdswiezListeObiektow(int numer, bool nawias) {
    if (PominOdswiezenie) {
        PominOdswiezenie = false;
        return;
    }
    if (!ModelListy)
        return;
    if (nawias) {
        ListViewOsoby->setUpdatesEnabled(false);
        ListViewKafelki->setUpdatesEnabled(false);
    }
    const int widoczne = gBaza->Obiekty->Liczba(true);
    const KWModulItem* modul = gBaza->ZnajdzModul(gBaza->KodZbioru);
    const int wszystkie = modul ? modul->LiczbaObiektow : 0;
    ZmianaListy = true;
    ModelListy->Odswiez();
    ZmianaListy = false;
    if (nawias) {
        ListViewOsoby->setUpdatesEnabled(true);
        ListViewKafelki->setUpdatesEnabled(true);
    }

    // The filter button says whether the list shows less than the whole type.
    QFont czcionka = ButtonUsunFiltr->font();
    czcionka.setBold(widoczne != wszystkie);
    ButtonUsunFiltr->setFont(czcionka);
    QPalette paleta = ButtonUsunFiltr->palette();
    paleta.setColor(QPalette::ButtonText,
                    widoczne == wszystkie ? QColor(Qt::black) : QColor(Qt::red));
    ButtonUsunFiltr->setPalette(paleta);
    LabelLiczba->setText(QStringLiteral("Liczba wpisów: %1 z %2").arg(widoczne).arg(wszystkie));

    int wiersz = -1;
    if (numer != -1) {
        wiersz = gBaza->Obiekty->WierszWidocznego(numer);
        if (wiersz < 0)
            wiersz = widoczne - 1;
    } else if (widoczne > 0) {
        wiersz = 0;
    }

    QItemSelectionModel* zaznaczenie = ListViewOsoby->selectionModel();
    if (wiersz >= 0) {
        const QModelIndex indeks = ModelListy->index(wiersz, 0);
        zaznaczenie->setCurrentIndex(indeks, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
        // Only the view shown: the hidden one would lay out every tile for nothing. The table
        // scrolls only down to the row and keeps its horizontal position.
        if (StosListy->currentWidget() == ListViewKafelki) {
            ListViewKafelki->scrollTo(indeks);
        } else {
            QScrollBar* poziomy = ListViewOsoby->horizontalScrollBar();
            const int pozycja = poziomy->value();
            ListViewOsoby->scrollTo(indeks);
            poziomy->setValue(pozycja);
        }
    } else {
        ListViewOsobySelectItem();
        LabelSumatorClick();
    }
}

void TFormSlownikDrzew::ZaznaczObiekt(int numer) {
    OdswiezListeObiektow(numer, true);
}

void TFormSlownikDrzew::UstawWidokListy() {
    if (!StosListy)
        return;
    QFont czcionka = ListViewOsoby->font();
    if (!gListyCzcionka.isEmpty())
        czcionka.setFamily(gListyCzcionka);
    czcionka.setPixelSize(15);
    ListViewOsoby->setFont(czcionka);
    ListViewKafelki->setFont(czcionka);
    ModelListy->UstawCzcionke(czcionka);
    ListViewOsoby->verticalHeader()->setDefaultSectionSize(QFontMetrics(czcionka).height() + 6);

    const bool kafelki = gListViewAsKafelki == 1 || gListViewAsKafelki == 2;
    const QColor kolor = kafelki ? kolorBGR(gBackColor) : KolorListy;
    ustawTlo(ListViewOsoby, KolorListy);
    ustawTlo(ListViewKafelki, kolorBGR(gBackColor));
    ustawTlo(TreeViewStruktura, kolor);
    for (auto [przycisk, tryb] : {std::pair{SBLVLista, 0}, {SBLVKafelki, 1}, {SBLVKafelki2, 2}})
        przycisk->setChecked(kafelki ? gListViewAsKafelki == tryb : tryb == 0);
    if (kafelki) {
        if (DelegatKafelka* delegat = delegatKafelkow(ListViewKafelki)) {
            delegat->UstawTryb(gListViewAsKafelki);
            delegat->UstawKolorTla(gBackColor);
        }
        StosListy->setCurrentWidget(ListViewKafelki);
        UstawOdstepyKafelkow();
        ListViewKafelki->viewport()->update();
    } else {
        StosListy->setCurrentWidget(ListViewOsoby);
    }
}

void TFormSlownikDrzew::UstawOdstepyKafelkow() {
    if (!StosListy || StosListy->currentWidget() != ListViewKafelki)
        return;
    const QSize komorka = OdstepyKafelkow(ListViewKafelki->width());
    if (DelegatKafelka* delegat = delegatKafelkow(ListViewKafelki))
        delegat->UstawRozmiar(komorka - QSize(4, 4));
    if (ListViewKafelki->gridSize() != komorka)
        ListViewKafelki->setGridSize(komorka);
}

void TFormSlownikDrzew::SBLVListaClick(int tag) {
    gListViewAsKafelki = tag == 10 ? 1 : tag == 11 ? 2 : 0;
    UstawWidokListy();
    OdswiezListeObiektow(NumerWybranego, true);
    if (gListViewAsKafelki == 0)
        UstawStylNaglowka(ListViewOsoby);
}

void TFormSlownikDrzew::ListViewOsobyKeyDown(int klawisz) {
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter)
        BitBtnEdytujDaneOsobyClick();
}

void TFormSlownikDrzew::ListViewOsobySelectItem() {
    if (BlokadaSzczegolow)
        return;
    NumerWybranego = -1;
    const int wiersz = ModelListy ? WybranyWiersz(ListViewOsoby->selectionModel()) : -1;
    if (wiersz >= 0)
        NumerWybranego = ModelListy->NumerWiersza(wiersz);
    ButtonUsun->setEnabled(wiersz >= 0);
    ButtonEdytuj->setEnabled(wiersz >= 0);
    WlaczPodglad(wiersz >= 0);
    TimerSzczegolow.start();
}

// A selected row that has no entry any more (the list changed and was not refilled yet) gives
// -1, so that it still counts as selected.
QList<int> TFormSlownikDrzew::ZaznaczoneNumery() const {
    QList<int> numery;
    if (!ModelListy)
        return numery;
    for (const auto& [pierwszy, ostatni] : ZakresyZaznaczenia(ListViewOsoby->selectionModel()))
        for (int wiersz = pierwszy; wiersz <= ostatni; ++wiersz)
            numery.append(ModelListy->NumerWiersza(wiersz));
    return numery;
}
