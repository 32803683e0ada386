/*
 * Builds a dialog for picking coins and keeps its list filtered, sorted and counted. Typing in a
 * filter field hides no rows by itself: it calls Odswiez, and a refill through Wypelnij then
 * clears the list, tests each coin against the fields and sorts those that passed.
 * KolumnaSortowania and Malejaco keep the order outside the widget, so it outlives the rows,
 * whereas a refill drops the selection. The insert button gathers the numbers of the selected rows
 * into WybraneMonety and accepts the dialog.
 */
#include "import/TFormDodawanieMonet.h"

#include "import/PasekTytulu.h"
#include "model/Liczby.h"
#include "platform/Interakcja.h"
#include "platform/Lokalizacja.h"
#include "platform/Wzorzec.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The coin's number sits under this role in hidden column 0, so it is neither displayed nor sorted
// by.
constexpr int kRolaNumeru = Qt::UserRole;

// A year or a nominal as a number: a whole number, else any number ("1/2", "1,5"), else 0.
double LiczbaKolumny(const QString& tekst) {
    int calkowita = 0;
    if (TekstNaLiczbeCalkowita(tekst, calkowita, 0))
        return calkowita;
    double liczba = 0.0;
    TekstNaLiczbe(tekst, liczba, true);
    return liczba;
}

class WierszMonety : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Comparing as text would put "100" before "20", so columns 1 and 2 are compared as numbers,
    // which gives 20 before 100. The column is the one that sortuj passes to sortItems; an item
    // outside a tree falls back to the year.
    bool operator<(const QTreeWidgetItem& inny) const override {
        const int kolumna = treeWidget() ? treeWidget()->sortColumn() : 1;
        const QString a = text(kolumna);
        const QString b = inny.text(kolumna);
        if (kolumna == 1 || kolumna == 2)
            return PorownajRzeczywiste(LiczbaKolumny(a), LiczbaKolumny(b)) < 0;
        return PorownajTeksty(a, b) < 0;
    }
};

// An empty filter lets every text through, an empty one included. Otherwise "abc" becomes the
// pattern "*abc*", which finds it anywhere in the text; an asterisk typed by the user becomes part
// of the pattern.
bool PasujeZawiera(const QString& tekst, const QString& filtr) {
    return filtr.isEmpty() || PasujeDoWzorca(tekst, u'*' + filtr + u'*');
}

} // namespace

TFormDodawanieMonet::TFormDodawanieMonet(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormDodawanieMonet"));
    setWindowTitle(QStringLiteral("Dodawanie monet do bazy danych"));
    resize(813, 502);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 8);
    const PasekTytulu naglowek = UtworzPasekTytulu(this);
    naglowek.Tytul->setText(QStringLiteral("Lista monet kolekcjonerskich (od 1995 r.)"));
    uklad->addWidget(naglowek.Ramka);

    auto* filtry = new QGridLayout;
    filtry->setContentsMargins(8, 0, 8, 0);
    // edycja is a reference to the member pointer, so the call also sets the member.
    const auto pole = [&](QLineEdit*& edycja, const char* nazwa, const QString& etykieta,
                          int kolumna, bool prawo) {
        edycja = new QLineEdit(this);
        edycja->setObjectName(QLatin1String(nazwa));
        if (prawo)
            edycja->setAlignment(Qt::AlignRight);
        filtry->addWidget(new QLabel(etykieta, this), 0, kolumna);
        filtry->addWidget(edycja, 1, kolumna);
        // Odswiez is tested at each change, not at construction, so the owner may set it later.
        // The signal also fires when the text is set from code.
        connect(edycja, &QLineEdit::textChanged, this, [this] {
            if (Odswiez)
                Odswiez();
        });
    };
    pole(AdvEditRok, "AdvEditRok", QStringLiteral("Rok emisji"), 0, true);
    pole(AdvEditNominal, "AdvEditNominal", QStringLiteral("Nominał"), 1, true);
    pole(AdvEditNazwa, "AdvEditNazwa", QStringLiteral("Nazwa"), 2, false);
    pole(AdvEditSeria, "AdvEditSeria", QStringLiteral("Seria"), 3, false);
    filtry->setColumnStretch(2, 2);
    filtry->setColumnStretch(3, 2);
    filtry->setColumnStretch(0, 1);
    filtry->setColumnStretch(1, 1);
    uklad->addLayout(filtry);

    ListViewOsoby = new QTreeWidget(this);
    ListViewOsoby->setObjectName(QStringLiteral("ListViewOsoby"));
    ListViewOsoby->setRootIsDecorated(false);
    ListViewOsoby->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewOsoby->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewOsoby->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewOsoby->setAlternatingRowColors(false);
    ListViewOsoby->setStyleSheet(
        QStringLiteral("QTreeView::item { border-right: 1px solid #d0d0d0; "
                       "border-bottom: 1px solid #d0d0d0; }"
                       "QTreeView::item:selected { background: palette(highlight); "
                       "color: palette(highlighted-text); }"));
    // The labels come first because they create the five columns that the calls below address.
    // Column 0 stays hidden, which makes the visible columns 1 to 4 match the values of
    // KolumnaSortowania.
    ListViewOsoby->setHeaderLabels({QString(), QStringLiteral("Rok emisji"),
                                    QStringLiteral("Nominał"), QStringLiteral("Nazwa monety"),
                                    QStringLiteral("Seria")});
    QHeaderView* kolumny = ListViewOsoby->header();
    // Built-in sorting is not turned on, so the header has to be made clickable here for
    // sectionClicked to arrive.
    kolumny->setSectionsClickable(true);
    kolumny->setSortIndicatorShown(true);
    kolumny->setStretchLastSection(true);
    ListViewOsoby->setColumnHidden(0, true);
    ListViewOsoby->setColumnWidth(1, 120);
    ListViewOsoby->setColumnWidth(2, 120);
    ListViewOsoby->setColumnWidth(3, 300);
    ListViewOsoby->setColumnWidth(4, 260);
    ListViewOsoby->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    ListViewOsoby->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    auto* ramka = new QVBoxLayout;
    // The five columns fill the dialog's width exactly.
    ramka->setContentsMargins(4, 0, 4, 0);
    ramka->addWidget(ListViewOsoby, 1);
    ramka->addWidget(new QLabel(
        QStringLiteral("  UWAGA! Lista zawiera tylko monety, które nie zostały jeszcze dodane do "
                       "bazy danych!"),
        this));
    ramka->addWidget(new QLabel(
        QStringLiteral(
            "   Możesz użyć klawiszy CTRL, SHIFT aby zaznaczyć więcej niż jedną pozycję"),
        this));
    uklad->addLayout(ramka, 1);

    auto* dol = new QHBoxLayout;
    dol->setContentsMargins(8, 0, 8, 0);
    // Stays blank until the first fill or change of selection writes the count.
    LabelLiczba = new QLabel(this);
    LabelLiczba->setObjectName(QStringLiteral("LabelLiczba"));
    BitBtnZapisz = new QPushButton(QStringLiteral("Wstaw wybrane monety"), this);
    BitBtnZapisz->setObjectName(QStringLiteral("BitBtnZapisz"));
    BitBtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtnZamknij->setObjectName(QStringLiteral("BitBtnZamknij"));
    dol->addWidget(LabelLiczba);
    dol->addStretch(1);
    dol->addWidget(BitBtnZapisz);
    dol->addWidget(BitBtnZamknij);
    uklad->addLayout(dol);

    // The header shows the order; sorting itself is ours, so that a refill keeps the order.
    connect(kolumny, &QHeaderView::sectionClicked, this,
            &TFormDodawanieMonet::ListViewOsobyColumnClick);
    connect(ListViewOsoby, &QTreeWidget::itemSelectionChanged, this,
            &TFormDodawanieMonet::ListViewOsobySelectItem);
    connect(BitBtnZapisz, &QPushButton::clicked, this, &TFormDodawanieMonet::BitBtnZapiszClick);
    // Closing this way leaves WybraneMonety as it was, so its content counts only after the dialog
    // was accepted.
    connect(BitBtnZamknij, &QPushButton::clicked, this, &TFormDodawanieMonet::reject);
}

void TFormDodawanieMonet::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    FormActivate();
}

void TFormDodawanieMonet::FormActivate() {
    sortuj();
}

void TFormDodawanieMonet::sortuj() {
    const Qt::SortOrder kierunek = Malejaco ? Qt::DescendingOrder : Qt::AscendingOrder;
    // The arrow is set along with the sort, because a clickable header changes its indicator by
    // itself on a click and could disagree with Malejaco.
    ListViewOsoby->sortItems(KolumnaSortowania, kierunek);
    ListViewOsoby->header()->setSortIndicator(KolumnaSortowania, kierunek);
}

void TFormDodawanieMonet::AktualizujListe(bool poczatek) {
    if (poczatek) {
        // Painting stays off until the call with false, so the two calls must come in pairs;
        // otherwise the list stays frozen.
        ListViewOsoby->setUpdatesEnabled(false);
        ListViewOsoby->clear();
        return;
    }
    // Sorting comes before painting is turned on again, so the rows are not seen in their unsorted
    // order. The count is refreshed explicitly, since new rows change the total without a change
    // of selection.
    sortuj();
    ListViewOsoby->setUpdatesEnabled(true);
    ListViewOsobySelectItem();
}

void TFormDodawanieMonet::DodajMonete(const MonetaListy& moneta) {
    // Year and nominal must equal the filter exactly, unlike name and series: "200" does not find
    // 2005, and a nominal of "1" does not find "10".
    if (!AdvEditRok->text().isEmpty() && moneta.Rok != AdvEditRok->text())
        return;
    if (!AdvEditNominal->text().isEmpty() && moneta.Nominal != AdvEditNominal->text())
        return;
    if (!PasujeZawiera(moneta.Nazwa, AdvEditNazwa->text()) ||
        !PasujeZawiera(moneta.Seria, AdvEditSeria->text()))
        return;
    // Passing the list as parent appends the row and gives the list ownership, so clear() deletes
    // it.
    auto* wiersz = new WierszMonety(
        ListViewOsoby, {QString(), moneta.Rok, moneta.Nominal, moneta.Nazwa, moneta.Seria});
    wiersz->setData(0, kRolaNumeru, moneta.Numer);
    wiersz->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    wiersz->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
}

void TFormDodawanieMonet::Wypelnij(const QList<MonetaListy>& monety) {
    AktualizujListe(true);
    for (const MonetaListy& moneta : monety)
        DodajMonete(moneta);
    AktualizujListe(false);
}

void TFormDodawanieMonet::ListViewOsobyColumnClick(int kolumna) {
    if (kolumna < 1 || kolumna > 4)
        return;
    // A second click on the same column reverses the order, and another column starts ascending.
    // From the initial year descending, a click on 1 gives ascending, then a click on 3 gives
    // names ascending.
    if (kolumna == KolumnaSortowania) {
        Malejaco = !Malejaco;
    } else {
        KolumnaSortowania = kolumna;
        Malejaco = false;
    }
    sortuj();
}

// The total is the number of rows that passed the filters, not of all coins: 2 selected out of 15
// shown reads "Wybrano 2 z 15".
void TFormDodawanieMonet::ListViewOsobySelectItem() {
    LabelLiczba->setText(QStringLiteral("Wybrano %1 z %2")
                             .arg(ListViewOsoby->selectedItems().size())
                             .arg(ListViewOsoby->topLevelItemCount()));
}

void TFormDodawanieMonet::BitBtnZapiszClick() {
    // The dialog is reused, so the numbers of the previous choice must go first. Walking the rows
    // from the top gathers the new ones in the displayed order.
    WybraneMonety.clear();
    for (int i = 0; i < ListViewOsoby->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* wiersz = ListViewOsoby->topLevelItem(i);
        if (wiersz->isSelected())
            WybraneMonety << wiersz->data(0, kRolaNumeru).toString().toInt();
    }
    // With nothing selected the dialog stays open after the message, so an accepted dialog has at
    // least one number.
    if (WybraneMonety.isEmpty()) {
        interakcja().PokazKomunikat(QStringLiteral("Nie wybrano monet do dodania do bazy danych!"));
        return;
    }
    accept();
}
