// The collection tree: the collection types, their groupings and the values of the groupings;
// and the switch from one collection type to another.
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Kolumny.h"
#include "model/Zmienneglobalne.h"
#include "platform/Klepsydra.h"
#include "platform/Lokalizacja.h"
#include "platform/gui/Dialogi.h"
#include "platform/gui/TFormWyborPol.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

// What a node of the tree stands for: a collection type (level 0), a grouping (1), a value of
// the grouping's first attribute (2) or of its second attribute under such a value (3).
enum RodzajWezla { RodzajZbioru = 1, RodzajGrupowania, RodzajWartosci };
constexpr int kRolaRodzaju = Qt::UserRole;
constexpr int kRolaDanych = Qt::UserRole + 1;

QIcon ikona(const char* nazwa) {
    return QIcon(gFolderProgramu + QStringLiteral("IMG/") + QLatin1String(nazwa) +
                 QStringLiteral(".png"));
}

RodzajWezla rodzaj(const QTreeWidgetItem* wezel) {
    return static_cast<RodzajWezla>(wezel->data(0, kRolaRodzaju).toInt());
}

KWModulItem* modulWezla(const QTreeWidgetItem* wezel) {
    return reinterpret_cast<KWModulItem*>(wezel->data(0, kRolaDanych).value<quintptr>());
}

GroupItem* grupowanieWezla(const QTreeWidgetItem* wezel) {
    return reinterpret_cast<GroupItem*>(wezel->data(0, kRolaDanych).value<quintptr>());
}

GroupFilterItem filtrWezla(const QTreeWidgetItem* wezel) {
    return wezel->data(0, kRolaDanych).value<GroupFilterItem>();
}

// A grouping's node under its type's node; its values come later.
QTreeWidgetItem* wezelGrupowania(QTreeWidgetItem* wezelZbioru, GroupItem* grupowanie,
                                 const QIcon& ikonaGrupowania) {
    auto* wezel = new QTreeWidgetItem(wezelZbioru, {TekstGrupowania(*gBaza, *grupowanie)});
    wezel->setIcon(0, ikonaGrupowania);
    wezel->setData(0, kRolaRodzaju, RodzajGrupowania);
    wezel->setData(0, kRolaDanych, QVariant::fromValue(reinterpret_cast<quintptr>(grupowanie)));
    return wezel;
}

} // namespace

Q_DECLARE_METATYPE(GroupFilterItem)

// The name of a type, with its number of entries in brackets when asked and not 0.
QString NazwaZbioruZLiczba(const KWModulItem& modul, bool zLiczba) {
    if (zLiczba && modul.LiczbaObiektow != 0)
        return modul.Name + QStringLiteral(" [%1]").arg(modul.LiczbaObiektow);
    return modul.Name;
}

// The names of a grouping's attributes joined by " | "; one the type no longer has is skipped.
QString TekstGrupowania(const KWBaza& baza, const GroupItem& grupowanie) {
    QStringList nazwy;
    for (int numer : {grupowanie.Atr_1, grupowanie.Atr_2})
        if (const TOpisAtr* opis = baza.AtrybutZbioru(grupowanie.Modul, numer))
            nazwy << opis->NazwaZGrupa();
    return nazwy.join(QStringLiteral(" | "));
}

void TFormSlownikDrzew::zbudujDrzewo() {
    LabelDom = LabelTytul;
    LabelDom->setTextFormat(Qt::RichText);

    TreeViewStruktura = new QTreeWidget(Drzewo);
    TreeViewStruktura->setObjectName(QStringLiteral("TreeViewStruktura"));
    TreeViewStruktura->setHeaderHidden(true);
    TreeViewStruktura->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* uklad = new QVBoxLayout(Drzewo);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(TreeViewStruktura);

    PopupMenuStrukturaDrzewo = new QMenu(this);
    QMenu* grupuj = PopupMenuStrukturaDrzewo->addMenu(QStringLiteral("Grupuj wpisy w zbiorze"));
    Dodajnowagrupe1 = grupuj->addAction(QStringLiteral("Dodaj nową grupę"));
    Usungrupe1 = grupuj->addAction(QStringLiteral("Usuń grupę"));
    Odswiezgrupe1 = grupuj->addAction(QStringLiteral("Odśwież grupę"));
    PopupMenuStrukturaDrzewo->addSeparator();
    dodajEdytorZbiorow(PopupMenuStrukturaDrzewo);
    PopupMenuStrukturaDrzewo->addSeparator();
    Odwiewszystkiegrupy1 =
        PopupMenuStrukturaDrzewo->addAction(QStringLiteral("Odśwież wszystkie grupy"));
    for (QAction* a : {Dodajnowagrupe1, Usungrupe1, Odswiezgrupe1})
        a->setEnabled(false);
    connect(Dodajnowagrupe1, &QAction::triggered, this, &TFormSlownikDrzew::DodajGrupowanie);
    connect(Usungrupe1, &QAction::triggered, this, &TFormSlownikDrzew::UsunGrupe);
    connect(Odswiezgrupe1, &QAction::triggered, this, &TFormSlownikDrzew::Odwie2Click);
    connect(Odwiewszystkiegrupy1, &QAction::triggered, this,
            &TFormSlownikDrzew::Odwiewszystkiegrupy1Click);
    connect(TreeViewStruktura, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PopupMenuStrukturaDrzewo->popup(TreeViewStruktura->viewport()->mapToGlobal(p));
    });
    connect(TreeViewStruktura, &QTreeWidget::currentItemChanged, this,
            &TFormSlownikDrzew::TreeViewStrukturaChange);

    // The drop-down of the tree's menu in the header strip.
    ButtonMenuDrzewa = new QToolButton(LabelNaglowekZbiorow->parentWidget());
    ButtonMenuDrzewa->setObjectName(QStringLiteral("ButtonMenuDrzewa"));
    ButtonMenuDrzewa->setAutoRaise(true);
    ButtonMenuDrzewa->setArrowType(Qt::DownArrow);
    ButtonMenuDrzewa->setPopupMode(QToolButton::InstantPopup);
    ButtonMenuDrzewa->setMenu(PopupMenuStrukturaDrzewo);
    LabelNaglowekZbiorow->parentWidget()->layout()->addWidget(ButtonMenuDrzewa);
}

// --- the header labels and the tree -------------------------------------------------------

namespace {
QString etykietaDomu(const KWModulItem& modul, bool zLiczba) {
    return QStringLiteral("<a href=\"open_0\" style=\"color: white;\">[Zbiór]</a> -&gt; ") +
           NazwaZbioruZLiczba(modul, zLiczba).toHtmlEscaped();
}

int liczbaZbiorowNaglowka() {
    // The general edition does not count its built-in type; a themed one removed it.
    return gJednaEdycja ? gBaza->LiczbaModulow() : gBaza->LiczbaModulow() - 1;
}
} // namespace

void TFormSlownikDrzew::OdswiezNaglowek() {
    LabelDom->clear();
    if (const KWModulItem* modul = gBaza->ZnajdzModul(KodZbioru))
        LabelDom->setText(etykietaDomu(*modul, false));
    LabelNaglowekZbiorow->setText(QStringLiteral("Zbiory [%1]").arg(liczbaZbiorowNaglowka()));
    WypelnijDrzewo();
}

void TFormSlownikDrzew::przebudujDrzewo(const std::function<void()>& przebuduj) {
    // Choosing the type's node again would show all its entries: the next "select all" and
    // delete would then take entries that never matched what the user chose.
    const QTreeWidgetItem* biezacy = TreeViewStruktura->currentItem();
    const RodzajWezla rodzajBiezacego = biezacy ? rodzaj(biezacy) : RodzajZbioru;
    const QTreeWidgetItem* wezelGrupy = biezacy;
    while (wezelGrupy && rodzaj(wezelGrupy) == RodzajWartosci)
        wezelGrupy = wezelGrupy->parent();
    if (wezelGrupy && rodzaj(wezelGrupy) != RodzajGrupowania)
        wezelGrupy = nullptr;
    // Only compared: a grouping the rebuild drops is never read.
    const GroupItem* grupowanie = wezelGrupy ? grupowanieWezla(wezelGrupy) : nullptr;
    const std::optional<GroupFilterItem> filtr =
        rodzajBiezacego == RodzajWartosci ? std::optional(filtrWezla(biezacy)) : std::nullopt;

    const bool budowa = BudowaDrzewa;
    BudowaDrzewa = true;
    przebuduj();
    QTreeWidgetItem* wezelZbioru = WezelZbioru(KodZbioru);
    QTreeWidgetItem* nowyGrupy = nullptr;
    for (int i = 0; grupowanie && wezelZbioru && i < wezelZbioru->childCount(); ++i)
        if (grupowanieWezla(wezelZbioru->child(i)) == grupowanie)
            nowyGrupy = wezelZbioru->child(i);
    QTreeWidgetItem* wybrany = nowyGrupy;
    if (nowyGrupy && filtr) {
        RozwinGrupowanie(nowyGrupy);
        const auto tenSam = [&filtr](const QTreeWidgetItem* w) {
            return filtrWezla(w) == *filtr;
        };
        // A value none of whose entries is left has no node: the grouping's stands for it over
        // the empty list.
        for (int i = 0; i < nowyGrupy->childCount(); ++i) {
            QTreeWidgetItem* wartosc = nowyGrupy->child(i);
            if (tenSam(wartosc))
                wybrany = wartosc;
            for (int j = 0; j < wartosc->childCount(); ++j)
                if (tenSam(wartosc->child(j))) {
                    wartosc->setExpanded(true);
                    wybrany = wartosc->child(j);
                }
        }
    }
    if (wybrany)
        TreeViewStruktura->setCurrentItem(wybrany);
    BudowaDrzewa = budowa;
    if (const QTreeWidgetItem* wezel = TreeViewStruktura->currentItem())
        UstawPoleceniaDrzewa(wezel);
}

void TFormSlownikDrzew::OdswiezPoZmianie(Zmiana zmiana, int numer, const QString& kodGrupowan) {
    przebudujDrzewo([this, &kodGrupowan] {
        OdswiezNaglowek();
        if (!kodGrupowan.isEmpty())
            OdswiezGrupowania(WezelZbioru(kodGrupowan), true);
    });
    TObiektyPX& lista = *gBaza->Obiekty;
    // Taken before the search is applied again: the row before the edited entry as the user saw it.
    const TObiektPX* wpis =
        numer < 0 || zmiana != Zmiana::Zmienione ? nullptr : lista.ZnajdzObiekt(numer);
    const int poprzedni = wpis ? lista.PoprzedniWidoczny(wpis) : -1;
    if (zmiana != Zmiana::Ubyly)
        zastosujZawezenie();
    if (numer >= 0 && lista.WierszWidocznego(numer) < 0) {
        // A new entry that the search does not choose (or one of another type) would be added
        // out of the user's sight: the type is shown whole, as the empty search bar then says.
        if (zmiana == Zmiana::NowyWpis)
            pokazCalyZbior();
        else if (zmiana == Zmiana::Zmienione)
            numer = poprzedni;
        // An entry that left the list (moved to a type it does not show) goes to the refill as
        // it is, which selects the last row for an entry the list does not show.
    }
    OdswiezListeObiektow(numer, true);
}

void TFormSlownikDrzew::zastosujZawezenie() {
    TObiektyPX& lista = *gBaza->Obiekty;
    switch (m_zawezenie) {
    case Zawezenie::PasekSzukania:
        szukajWedlugPol();
        break;
    case Zawezenie::Filtr:
        // The search dialog may have left another, inactive filter in the list since.
        lista.Filtr = m_filtrWMocy;
        lista.ZastosujFiltr();
        break;
    case Zawezenie::WartoscGrupowania:
        lista.PokazWartosc(m_wartoscWMocy.Atr1, m_wartoscWMocy.Wartosc1, true);
        if (m_wartoscWMocy.Atr2 != -1)
            lista.PokazWartosc(m_wartoscWMocy.Atr2, m_wartoscWMocy.Wartosc2, false);
        break;
    }
}

void TFormSlownikDrzew::pokazCalyZbior() {
    wyczyscPolaSzukania();
    m_zawezenie = Zawezenie::PasekSzukania;
    gBaza->Obiekty->Szukaj(-1, QString(), true, false, 0);
    zaznaczWezelZbioru();
}

void TFormSlownikDrzew::zaznaczWezelZbioru() {
    QTreeWidgetItem* wezel = WezelZbioru(KodZbioru);
    if (!wezel)
        return;
    const bool budowa = BudowaDrzewa;
    BudowaDrzewa = true;
    TreeViewStruktura->setCurrentItem(wezel);
    BudowaDrzewa = budowa;
    UstawPoleceniaDrzewa(wezel);
}

void TFormSlownikDrzew::RozwinGrupowanie(QTreeWidgetItem* wezel) {
    if (wezel->childCount() == 0) {
        const GroupItem* grupowanie = grupowanieWezla(wezel);
        if (const KWModulItem* modul = modulWezla(wezel->parent()))
            DodajWartosciGrupowania(wezel, *modul, grupowanie->Atr_1, grupowanie->Atr_2, -1,
                                    QString());
        wezel->setExpanded(true);
        wezel->setIcon(0, ikona("drzewo_grupa_pelna"));
    }
}

void TFormSlownikDrzew::UstawPoleceniaDrzewa(const QTreeWidgetItem* wezel) {
    const RodzajWezla r = rodzaj(wezel);
    Dodajnowagrupe1->setEnabled(r == RodzajZbioru);
    Usungrupe1->setEnabled(r == RodzajGrupowania);
    Odswiezgrupe1->setEnabled(r == RodzajGrupowania);
}

void TFormSlownikDrzew::WypelnijDrzewo() {
    // A caller that holds the tree's handler back keeps it held for the whole rebuild.
    const bool budowa = BudowaDrzewa;
    BudowaDrzewa = true;
    TreeViewStruktura->clear();
    BudowaDrzewa = budowa;
    for (QAction* a : {Dodajnowagrupe1, Usungrupe1, Odswiezgrupe1})
        a->setEnabled(false);
    gBaza->PrzeliczObiektyZbiorow();

    // Each icon is read from its file once, not once per node.
    const QIcon ikonaZbioru = ikona("drzewo_zbior");
    const QIcon ikonaGrupowania = ikona("drzewo_grupa");
    QTreeWidgetItem* biezacy = nullptr;
    for (KWModulItem* modul : gBaza->Moduly) {
        auto* wezel = new QTreeWidgetItem(TreeViewStruktura, {NazwaZbioruZLiczba(*modul, true)});
        wezel->setIcon(0, ikonaZbioru);
        wezel->setData(0, kRolaRodzaju, RodzajZbioru);
        wezel->setData(0, kRolaDanych, QVariant::fromValue(reinterpret_cast<quintptr>(modul)));
        modul->WezelDrzewa =
            TreeViewStruktura->model()->index(TreeViewStruktura->indexOfTopLevelItem(wezel), 0);
        if (modul->Code == KodZbioru)
            biezacy = wezel;
        for (GroupItem* grupowanie : gBaza->Grupowania)
            if (grupowanie->Modul == modul->Code)
                wezelGrupowania(wezel, grupowanie, ikonaGrupowania);
    }
    if (biezacy) {
        TreeViewStruktura->setCurrentItem(biezacy);
        TreeViewStruktura->setFocus();
    }
    DopasujSzerokoscDrzewa();
}

void TFormSlownikDrzew::DopasujSzerokoscDrzewa() {
    // A type's name is what the user finds it by: the pane grows until the longest name and its
    // count show whole, up to a third of the window, and never shrinks what the user widened.
    const QList<int> rozmiary = SplitterGlowny->sizes();
    const int razem = rozmiary.value(0) + rozmiary.value(1);
    if (razem <= 0 || PanelDrzewa->isHidden())
        return;
    int najszerszy = 0;
    for (int i = 0; i < TreeViewStruktura->topLevelItemCount(); ++i)
        najszerszy = std::max(
            najszerszy,
            TreeViewStruktura->sizeHintForIndex(TreeViewStruktura->model()->index(i, 0)).width());
    const int potrzebna = najszerszy + TreeViewStruktura->indentation() +
                          2 * TreeViewStruktura->frameWidth() +
                          TreeViewStruktura->verticalScrollBar()->sizeHint().width();
    const int nowa = std::min(potrzebna, razem / 3);
    if (nowa > rozmiary.value(0))
        SplitterGlowny->setSizes({nowa, razem - nowa});
}

void TFormSlownikDrzew::TreeViewStrukturaChange() {
    if (BudowaDrzewa)
        return;
    QTreeWidgetItem* wezel = TreeViewStruktura->currentItem();
    if (!wezel)
        return;
    TWaitCursor klepsydra;
    UstawPoleceniaDrzewa(wezel);
    // A node that chooses entries replaces what the search bar chose: the bar is emptied, so
    // that it never reads a search the list does not show.
    switch (rodzaj(wezel)) {
    case RodzajZbioru: {
        const KWModulItem* modul = modulWezla(wezel);
        if (modul->Code != gBaza->KodZbioru)
            ZmienModul(modul->Code);
        wyczyscPolaSzukania();
        m_zawezenie = Zawezenie::PasekSzukania;
        gBaza->Obiekty->Szukaj(-1, QString(), true, false, 0);
        ZaznaczObiekt(-1);
        break;
    }
    case RodzajGrupowania:
        RozwinGrupowanie(wezel);
        break;
    case RodzajWartosci: {
        const GroupFilterItem filtr = filtrWezla(wezel);
        if (filtr.Modul != gBaza->KodZbioru)
            ZmienModul(filtr.Modul);
        wyczyscPolaSzukania();
        m_zawezenie = Zawezenie::WartoscGrupowania;
        m_wartoscWMocy = filtr;
        zastosujZawezenie();
        ZaznaczObiekt(-1);
        break;
    }
    }
}

// The values of a grouping under its node, with the second attribute's values nested. All the
// values of both levels are counted in one pass over the entries: a grouping with many values
// must not read every entry once per value.
void TFormSlownikDrzew::DodajWartosciGrupowania(QTreeWidgetItem* rodzic, const KWModulItem& modul,
                                                int atrybut, int drugiAtrybut, int atrybutFiltra,
                                                const QString& wartoscFiltra) {
    struct Wartosc {
        int liczba = 0;
        QHash<QString, int> podwartosci;
    };
    QHash<QString, Wartosc> wartosci;
    for (const TObiektPX* obiekt : gBaza->Obiekty->Lista) {
        if (!obiekt->NalezyDoZbioru(modul.Code))
            continue;
        if (atrybutFiltra != -1 &&
            obiekt->WartoscWyswietlana(atrybutFiltra).trimmed() != wartoscFiltra)
            continue;
        Wartosc& w = wartosci[obiekt->WartoscWyswietlana(atrybut).trimmed()];
        ++w.liczba;
        if (drugiAtrybut != -1)
            ++w.podwartosci[obiekt->WartoscWyswietlana(drugiAtrybut).trimmed()];
    }
    // The platform's case-sensitive order of texts, as the grouping always listed its values.
    const auto posortowane = [](const auto& mapa) {
        QStringList klucze = mapa.keys();
        std::sort(klucze.begin(), klucze.end(),
                  [](const QString& a, const QString& b) { return PorownajTeksty(a, b) < 0; });
        return klucze;
    };
    const QIcon ikonaRodzica = ikona("drzewo_wartosc_rodzic");
    const QIcon ikonaWartosci = ikona("drzewo_wartosc");
    const auto dodaj = [&](QTreeWidgetItem* pod, const QString& wartosc, int liczba,
                           GroupFilterItem filtr, bool maPoziom) {
        // A memo value is shown on one line; the node keeps the value itself for the selection.
        QString tekst = wartosc.isEmpty() ? QStringLiteral("?") : wartosc;
        tekst.replace(QLatin1String("\r\n"), QLatin1String(" "))
            .replace(u'\n', u' ')
            .replace(u'\r', u' ');
        auto* wezel = new QTreeWidgetItem(pod, {tekst + QStringLiteral(" (%1)").arg(liczba)});
        wezel->setToolTip(0, wartosc);
        wezel->setData(0, kRolaRodzaju, RodzajWartosci);
        wezel->setData(0, kRolaDanych, QVariant::fromValue(filtr));
        wezel->setIcon(0, maPoziom ? ikonaRodzica : ikonaWartosci);
        return wezel;
    };
    for (const QString& wartosc : posortowane(wartosci)) {
        const Wartosc& w = wartosci.value(wartosc);
        GroupFilterItem filtr{modul.Code, atrybut, wartosc, atrybutFiltra, wartoscFiltra};
        if (atrybutFiltra == -1)
            filtr.Wartosc2.clear();
        QTreeWidgetItem* wezel = dodaj(rodzic, wartosc, w.liczba, filtr, drugiAtrybut != -1);
        if (drugiAtrybut != -1)
            for (const QString& podwartosc : posortowane(w.podwartosci))
                dodaj(wezel, podwartosc, w.podwartosci.value(podwartosc),
                      GroupFilterItem{modul.Code, drugiAtrybut, podwartosc, atrybut, wartosc},
                      false);
        wezel->setExpanded(false);
    }
}

void TFormSlownikDrzew::OdswiezGrupowania(QTreeWidgetItem* wezelZbioru, bool wstrzymajRysowanie) {
    if (!wezelZbioru || rodzaj(wezelZbioru) != RodzajZbioru)
        return;
    if (wstrzymajRysowanie)
        TreeViewStruktura->setUpdatesEnabled(false);
    const bool budowa = BudowaDrzewa;
    BudowaDrzewa = true;
    qDeleteAll(wezelZbioru->takeChildren());
    BudowaDrzewa = budowa;
    // A refresh shows everything it has just counted: the node and every level under it.
    const auto rozwinZDziecmi = [](QTreeWidgetItem* wezel, const auto& dalej) -> void {
        if (wezel->childCount() == 0)
            return;
        wezel->setExpanded(true);
        for (int i = 0; i < wezel->childCount(); ++i)
            dalej(wezel->child(i), dalej);
    };
    const KWModulItem* modul = modulWezla(wezelZbioru);
    const QIcon ikonaPelnej = ikona("drzewo_grupa_pelna");
    for (GroupItem* grupowanie : gBaza->Grupowania) {
        if (grupowanie->Modul != modul->Code)
            continue;
        QTreeWidgetItem* g = wezelGrupowania(wezelZbioru, grupowanie, ikonaPelnej);
        DodajWartosciGrupowania(g, *modul, grupowanie->Atr_1, grupowanie->Atr_2, -1, QString());
        rozwinZDziecmi(g, rozwinZDziecmi);
    }
    if (wstrzymajRysowanie) {
        TreeViewStruktura->setUpdatesEnabled(true);
        rozwinZDziecmi(wezelZbioru, rozwinZDziecmi);
    }
}

void TFormSlownikDrzew::Odwiewszystkiegrupy1Click() {
    TreeViewStruktura->setUpdatesEnabled(false);
    // The value that chose the list keeps its node, now with its count of today.
    przebudujDrzewo([this] {
        for (int i = 0; i < TreeViewStruktura->topLevelItemCount(); ++i)
            OdswiezGrupowania(TreeViewStruktura->topLevelItem(i), false);
    });
    TreeViewStruktura->setUpdatesEnabled(true);
}

void TFormSlownikDrzew::Odwie2Click() {
    QTreeWidgetItem* wezel = TreeViewStruktura->currentItem();
    if (!wezel || rodzaj(wezel) != RodzajGrupowania)
        return;
    TreeViewStruktura->setUpdatesEnabled(false);
    BudowaDrzewa = true;
    qDeleteAll(wezel->takeChildren());
    BudowaDrzewa = false;
    TreeViewStrukturaChange();
    TreeViewStruktura->setUpdatesEnabled(true);
}

void TFormSlownikDrzew::DodajGrupowanie() {
    QTreeWidgetItem* wezel = TreeViewStruktura->currentItem();
    if (!wezel || rodzaj(wezel) != RodzajZbioru)
        return;
    const KWModulItem* modul = modulWezla(wezel);
    TFormWyborPol wybor(this);
    wybor.UstawTytul(modul->Name + QStringLiteral(" [Grupowanie]"));
    wybor.LabelGrupowanie->show();
    wybor.DodajPole(-100, QString());
    for (const TOpisAtr* opis : modul->Atrybuty)
        wybor.DodajPole(opis->ID, opis->NazwaZGrupa());
    if (WykonajDialog(wybor) != QDialog::Accepted)
        return;
    auto grupowanie = std::make_unique<GroupItem>();
    grupowanie->Modul = modul->Code;
    if (!wybor.WybranePola.isEmpty())
        grupowanie->Atr_1 = wybor.WybranePola.at(0).toInt();
    if (wybor.WybranePola.size() > 1)
        grupowanie->Atr_2 = wybor.WybranePola.at(1).toInt();
    wezelGrupowania(wezel, grupowanie.get(), ikona("drzewo_grupa"));
    wezel->setExpanded(true);
    gBaza->DopiszGrupowanie(std::move(grupowanie));
    gBaza->OznaczZmiany();
    OdswiezTytul();
}

void TFormSlownikDrzew::UsunGrupe() {
    QTreeWidgetItem* wezel = TreeViewStruktura->currentItem();
    if (!wezel || rodzaj(wezel) != RodzajGrupowania)
        return;
    const GroupItem* grupowanie = grupowanieWezla(wezel);
    BudowaDrzewa = true;
    delete wezel;
    BudowaDrzewa = false;
    gBaza->UsunGrupowanie(grupowanie);
    gBaza->OznaczZmiany();
    OdswiezTytul();
    TreeViewStrukturaChange();
}

// --- the type shown -----------------------------------------------------------------------------

bool TFormSlownikDrzew::ZmienModul(const QString& kod) {
    if (kod == KodZbioru)
        return false;
    if (!KodZbioru.isEmpty()) {
        ZapiszUkladKolumn(KodZbioru, gKolumny.NazwaZestawu(KodZbioru));
        gBaza->Obiekty->ZapiszSortowanie(KodZbioru);
    }
    PokazModul(kod);
    return true;
}

void TFormSlownikDrzew::PokazModul(const QString& kod) {
    const KWModulItem* modul = gBaza->ZnajdzModul(kod);
    if (!modul && gBaza->LiczbaModulow() > 0)
        modul = gBaza->Modul(0);
    if (!modul)
        return;
    KodZbioru = modul->Code;
    gBaza->KodZbioru = modul->Code;
    LabelDom->setText(etykietaDomu(*modul, true));
    LabelNaglowekZbiorow->setText(QStringLiteral("Zbiory [%1]").arg(liczbaZbiorowNaglowka()));
    ObrazTla->hide();
    ObszarRoboczy->show();
    gBaza->Obiekty->WczytajSortowanie(KodZbioru);
    OdswiezFiltry(true, true, true);
    wyczyscPolaSzukania();
    m_zawezenie = Zawezenie::PasekSzukania;
    ustawSzerokoscSzczegolow();
    UstawWidokListy(); // also checks the button of the view
    ZastosujUkladKolumn(KodZbioru, gKolumny.NazwaZestawu(KodZbioru), false);
    gBaza->Obiekty->Sortuj();
    OdswiezListeObiektow(-1, false);
    if (StosListy && StosListy->currentWidget())
        StosListy->currentWidget()->setFocus();
}
