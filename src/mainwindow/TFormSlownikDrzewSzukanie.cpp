// The quick search bar, the saved filters' menu and the hand-over of filters and sort keys to
// and from the search and sort dialogs.
#include "mainwindow/SzybkieWyszukiwanie.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "mainwindow/TFormSzukajOsoby.h"
#include "model/Baza.h"
#include "model/Filtry.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Srodowisko.h"
#include "platform/gui/Dialogi.h"
#include "reports/TFormSortujOsoby.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The attribute the name field searches, and the entry's full-text index.
constexpr int kAtrybutNazwy = 1;
constexpr int kIndeksPelnotekstowy = -100;

QLineEdit* poleSzukania(QWidget* rodzic, const char* nazwa, const QString& podpowiedz) {
    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(QLatin1String(nazwa));
    pole->setPlaceholderText(podpowiedz);
    pole->setClearButtonEnabled(true);
    // A narrow window shortens the fields rather than lay them over their neighbours.
    pole->setMinimumWidth(pole->fontMetrics().averageCharWidth() * 8);
    pole->setMaximumWidth(260);
    return pole;
}

} // namespace

void TFormSlownikDrzew::zbudujPasekSzukania(QHBoxLayout* pasek) {
    pasek->addSpacing(12);
    ComboBoxWyszukajSposob = new QComboBox(PasekNarzedzi);
    ComboBoxWyszukajSposob->setObjectName(QStringLiteral("ComboBoxWyszukajSposob"));
    ComboBoxWyszukajSposob->addItems({QStringLiteral("Zaczyna się od"), QStringLiteral("Zawiera"),
                                      QStringLiteral("Dokładne wartości")});
    ComboBoxWyszukajSposob->setCurrentIndex(PoprawnyTrybWyszukiwania(gDomyslnyTypWyszukiwania));
    // Its longest mode is shortened in a narrow window (the list still shows each mode whole),
    // down to the room of the shortest.
    const QFontMetrics miara = ComboBoxWyszukajSposob->fontMetrics();
    const int bezTekstu = ComboBoxWyszukajSposob->sizeHint().width() -
                          miara.horizontalAdvance(QStringLiteral("Dokładne wartości"));
    ComboBoxWyszukajSposob->setMinimumWidth(bezTekstu +
                                            miara.horizontalAdvance(QStringLiteral("Zawiera")));
    ButtonedEditFiltrNazwa =
        poleSzukania(PasekNarzedzi, "ButtonedEditFiltrNazwa", QStringLiteral("w polu Nazwa"));
    ButtonedEditFiltrOpis = poleSzukania(PasekNarzedzi, "ButtonedEditFiltrOpis",
                                         QStringLiteral("we wszystkich polach"));
    PopupMenuFiltry = new QMenu(this);
    PopupMenuFiltry->setObjectName(QStringLiteral("PopupMenuFiltry"));
    AdvToolButton1 = new QToolButton(PasekNarzedzi);
    AdvToolButton1->setObjectName(QStringLiteral("AdvToolButton1"));
    AdvToolButton1->setText(QStringLiteral("&Szybki filtr"));
    AdvToolButton1->setPopupMode(QToolButton::InstantPopup);
    AdvToolButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AdvToolButton1->setMenu(PopupMenuFiltry);
    // The style draws the menu's arrow in the button's corner without making room for it: the
    // wider button keeps the caption clear of the arrow.
    AdvToolButton1->setMinimumWidth(AdvToolButton1->sizeHint().width() +
                                    AdvToolButton1->style()->pixelMetric(
                                        QStyle::PM_MenuButtonIndicator, nullptr, AdvToolButton1));
    ButtonUsunFiltr = new QPushButton(QStringLiteral("Usuń filtr (F10)"), PasekNarzedzi);
    ButtonUsunFiltr->setObjectName(QStringLiteral("ButtonUsunFiltr"));
    ButtonUsunFiltr->setFlat(true);

    pasek->addWidget(ComboBoxWyszukajSposob);
    // The fields take most of the free width, up to their maximum.
    pasek->addWidget(ButtonedEditFiltrNazwa, 3);
    pasek->addWidget(ButtonedEditFiltrOpis, 3);
    pasek->addWidget(AdvToolButton1);
    pasek->addStretch(1);
    pasek->addWidget(ButtonUsunFiltr);

    TimerStartFiltr.setSingleShot(true);
    TimerStartFiltr.setInterval(srodowisko().InterwalSzukania());
    connect(&TimerStartFiltr, &QTimer::timeout, this, &TFormSlownikDrzew::TimerStartFiltrTimer);
    // Only the user's edits wait for the typing to pause: the program empties the fields itself
    // when it shows another type or clears the search, and a search then would undo what it
    // just showed.
    for (QLineEdit* pole : {ButtonedEditFiltrNazwa, ButtonedEditFiltrOpis}) {
        connect(pole, &QLineEdit::textEdited, this, &TFormSlownikDrzew::WyszukajZDeley);
        connect(pole, &QLineEdit::returnPressed, this, &TFormSlownikDrzew::WyszukajOsoby);
    }
    connect(ComboBoxWyszukajSposob, &QComboBox::activated, this,
            &TFormSlownikDrzew::EditSearchOsobyChange);
    connect(ButtonUsunFiltr, &QPushButton::clicked, this, &TFormSlownikDrzew::WyczyscFiltrOsob);
}

void TFormSlownikDrzew::dodajPoleceniaSzukania(QMenu* menu, bool zKlawiszem) {
    QAction* wyszukaj = menu->addAction(QStringLiteral("Wyszukaj ..."));
    QAction* sortuj = menu->addAction(QStringLiteral("Sortuj ..."));
    if (zKlawiszem) {
        wyszukaj->setObjectName(QStringLiteral("WyszukajM"));
        wyszukaj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
        sortuj->setObjectName(QStringLiteral("SortujM"));
    } else {
        wyszukaj->setObjectName(QStringLiteral("WyszukajP"));
        sortuj->setObjectName(QStringLiteral("SortujP"));
    }
    connect(wyszukaj, &QAction::triggered, this, &TFormSlownikDrzew::BitBtnWyszukajOsobyClick);
    connect(sortuj, &QAction::triggered, this, &TFormSlownikDrzew::SortujOsoby);
}

void TFormSlownikDrzew::UstawOkna(const OknaProgramu& okna) {
    m_okna = okna;
    ustawPoleceniaOkien();
    if (m_okna.szukaj)
        m_okna.szukaj->UstawPolecenia([this] { ZastosujFiltrWyszukiwania(); },
                                      [this] { ZapiszFiltry(); });
    if (m_okna.sortuj)
        m_okna.sortuj->UstawZastosowanie([this] { ZastosujSortowanie(); });
}

void TFormSlownikDrzew::WyszukajOsoby() {
    TimerStartFiltr.stop();
    gDomyslnyTypWyszukiwania = ComboBoxWyszukajSposob->currentIndex();
    m_zawezenie = Zawezenie::PasekSzukania;
    szukajWedlugPol();
    // The search replaces what a value of a grouping chose: the value's node no longer stands
    // for the list.
    if (const QTreeWidgetItem* wezel = TreeViewStruktura->currentItem();
        wezel && wezel->parent() && wezel->parent()->parent())
        zaznaczWezelZbioru();
    OdswiezListeObiektow(-1, false);
}

void TFormSlownikDrzew::szukajWedlugPol() {
    const int tryb = ComboBoxWyszukajSposob->currentIndex();
    TObiektyPX& obiekty = *gBaza->Obiekty;
    bool pierwsze = true;
    const QString nazwa = ButtonedEditFiltrNazwa->text();
    if (!nazwa.isEmpty()) {
        obiekty.Szukaj(kAtrybutNazwy, WzorzecWyszukiwania(nazwa, tryb), pierwsze, false, tryb);
        pierwsze = false;
    }
    const QString opis = ButtonedEditFiltrOpis->text();
    if (!opis.isEmpty())
        for (const QString& slowo : SlowaWyszukiwania(opis)) {
            obiekty.Szukaj(kIndeksPelnotekstowy, WzorzecWyszukiwania(slowo, tryb), pierwsze, false,
                           tryb);
            pierwsze = false;
        }
    if (pierwsze)
        obiekty.Szukaj(2, QStringLiteral("*"), true, false, tryb);
}

void TFormSlownikDrzew::WyszukajZDeley() {
    TimerStartFiltr.start(srodowisko().InterwalSzukania());
}

void TFormSlownikDrzew::TimerStartFiltrTimer() {
    TimerStartFiltr.stop();
    WyszukajOsoby();
}

void TFormSlownikDrzew::EditSearchOsobyChange() {
    WyszukajOsoby();
}

void TFormSlownikDrzew::wyczyscPolaSzukania() {
    TimerStartFiltr.stop();
    ButtonedEditFiltrNazwa->clear();
    ButtonedEditFiltrOpis->clear();
}

void TFormSlownikDrzew::WyczyscFiltrOsob() {
    pokazCalyZbior();
    OdswiezListeObiektow(-1, false);
}

void TFormSlownikDrzew::OdswiezFiltry(bool wypelnijMenu, bool panel, bool wczytaj) {
    // The attribute panel of the search bar is never shown: nothing to set.
    Q_UNUSED(panel);
    if (!wypelnijMenu)
        return;
    if (wczytaj) {
        gFiltry.Plik = gFolderUstawienia + QStringLiteral("all.filters");
        gFiltry.Wczytaj();
    }
    // A filter chosen from this menu may rebuild it while its action is still being triggered:
    // the old actions go once control is back in the event loop.
    for (QAction* stara : PopupMenuFiltry->actions()) {
        PopupMenuFiltry->removeAction(stara);
        stara->deleteLater();
    }
    for (int i = 0; i < gFiltry.Liczba(); ++i) {
        QString podpis = gFiltry.Filtr(i).Nazwa;
        podpis.replace(u'&', QStringLiteral("&&"));
        QAction* pozycja = new QAction(podpis, PopupMenuFiltry);
        pozycja->setData(i);
        connect(pozycja, &QAction::triggered, this, [this, i] { WykonajSzybkiFiltr(i); });
        PopupMenuFiltry->addAction(pozycja);
    }
    PopupMenuFiltry->addSeparator();
    QAction* edytuj = new QAction(QStringLiteral("Edytuj filtry..."), PopupMenuFiltry);
    connect(edytuj, &QAction::triggered, this, &TFormSlownikDrzew::BitBtnWyszukajOsobyClick);
    PopupMenuFiltry->addAction(edytuj);
}

void TFormSlownikDrzew::WykonajSzybkiFiltr(int pozycja) {
    KWFiltr* filtr = gFiltry.FiltrNaPozycji(pozycja);
    if (!filtr)
        return;
    filtr->Aktywny = true;
    gBaza->Obiekty->Filtr = *filtr;
    zastosujFiltrListy();
}

void TFormSlownikDrzew::ZastosujFiltrWyszukiwania() {
    if (m_okna.szukaj)
        gBaza->Obiekty->Filtr = m_okna.szukaj->Filtr;
    zastosujFiltrListy();
}

void TFormSlownikDrzew::zastosujFiltrListy() {
    const KWFiltr& filtr = gBaza->Obiekty->Filtr;
    if (!filtr.Aktywny)
        return;
    gBaza->Obiekty->ZastosujFiltr();
    bool innyZbior = filtr.Modul != KodZbioru;
    // Themed editions have no "Wszystkie": a filter of every type filters the type shown.
    if (innyZbior && filtr.Modul == QStringLiteral("ALL") && !gBaza->ZnajdzModul(filtr.Modul))
        innyZbior = false;
    // The filter replaces what the search bar or a grouping's value chose: neither the bar nor
    // the tree may still say that it chooses the list.
    wyczyscPolaSzukania();
    if (innyZbior)
        PokazModul(filtr.Modul);
    m_zawezenie = Zawezenie::Filtr;
    m_filtrWMocy = filtr;
    zaznaczWezelZbioru();
    if (!innyZbior)
        OdswiezListeObiektow(-1, false);
}

void TFormSlownikDrzew::ZapiszFiltry() {
    if (!gFiltry.Zmieniony)
        return;
    // Reloading after a failed write would drop the change the user just made: the list stays
    // as it is in memory, still marked changed, and the menu shows it.
    const bool zapisano = gFiltry.Zapisz();
    if (!zapisano)
        interakcja().PokazOstrzezenie(
            QStringLiteral("Nie udało się zapisać filtrów w pliku [%1].").arg(gFiltry.Plik));
    OdswiezFiltry(true, false, zapisano);
}

void TFormSlownikDrzew::BitBtnWyszukajOsobyClick() {
    if (!m_okna.szukaj)
        return;
    m_okna.szukaj->OtworzWyszukiwanie();
    m_okna.szukaj->show();
    m_okna.szukaj->raise();
    m_okna.szukaj->activateWindow();
}

void TFormSlownikDrzew::SortujOsoby() {
    if (!m_okna.sortuj)
        return;
    m_okna.sortuj->UstawKryteria(gBaza->Obiekty->Sortowanie);
    WykonajDialog(*m_okna.sortuj);
}

void TFormSlownikDrzew::ZastosujSortowanie() {
    if (!m_okna.sortuj)
        return;
    m_okna.sortuj->PobierzKryteria(gBaza->Obiekty->Sortowanie);
    gBaza->Obiekty->Sortuj();
    OdswiezListeObiektow(-1, false);
}
