#include "editing/TFormZestawyParametrow.h"

#include "editing/TFormSlownikEdycja.h"
#include "model/Baza.h"
#include "model/Slowniki.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Lokalizacja.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kRolaAtrybutu = Qt::UserRole + 1;
constexpr int kRolaZbioru = Qt::UserRole + 2;

// A row sorted by the type's name in Polish order.
class WierszSlownika : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& inny) const override {
        return PorownajTeksty(text(0), inny.text(0)) < 0;
    }
};
} // namespace

TFormZestawyParametrow::TFormZestawyParametrow(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormZestawyParametrow"));
    setWindowTitle(QStringLiteral("Słowniki"));
    resize(670, 457);
    setMinimumWidth(400);

    ListViewSlowniki = new QTreeWidget(this);
    ListViewSlowniki->setObjectName(QStringLiteral("ListViewSlowniki"));
    ListViewSlowniki->setHeaderLabels(
        {QStringLiteral("Nazwa zbioru"), QStringLiteral("Nazwa atrybutu")});
    ListViewSlowniki->setRootIsDecorated(false);
    ListViewSlowniki->setColumnWidth(0, 140);
    ListViewSlowniki->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewSlowniki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewSlowniki->setMinimumWidth(100);
    UstawTloWprowadzania(ListViewSlowniki);

    PanelSlownikEdycja = new QStackedWidget(this);
    PanelSlownikEdycja->setObjectName(QStringLiteral("PanelSlownikEdycja"));
    PanelSlownikEdycja->setMinimumWidth(100);
    auto* brak = new QLabel(QStringLiteral("Wybierz słownik z listy"), PanelSlownikEdycja);
    brak->setObjectName(QStringLiteral("LabelBrakSlownika"));
    brak->setAlignment(Qt::AlignCenter);
    auto* edycja = new QWidget(PanelSlownikEdycja);
    LabelTytul = EtykietaTytulu(edycja);
    MemoSlownikWartosci = new QPlainTextEdit(edycja);
    MemoSlownikWartosci->setObjectName(QStringLiteral("MemoSlownikWartosci"));
    UstawTloWprowadzania(MemoSlownikWartosci);
    auto* ukladEdycji = new QVBoxLayout(edycja);
    ukladEdycji->setContentsMargins(0, 0, 0, 0);
    ukladEdycji->addWidget(LabelTytul);
    ukladEdycji->addWidget(MemoSlownikWartosci, 1);
    PanelSlownikEdycja->addWidget(brak);
    PanelSlownikEdycja->addWidget(edycja);

    auto* rozdzielacz = new QSplitter(this);
    rozdzielacz->setChildrenCollapsible(false);
    rozdzielacz->addWidget(ListViewSlowniki);
    rozdzielacz->addWidget(PanelSlownikEdycja);
    rozdzielacz->setSizes({300, 370});

    SpeedButtonSort = new QPushButton(QStringLiteral("Sortuj"), this);
    SpeedButtonSort->setObjectName(QStringLiteral("SpeedButtonSort"));
    BitBtnZapisz = new QPushButton(QStringLiteral("Zapisz"), this);
    BitBtnZapisz->setObjectName(QStringLiteral("BitBtnZapisz"));
    BitBtnZapisz->setDefault(true);
    BitBtn3 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    connect(SpeedButtonSort, &QPushButton::clicked, this,
            &TFormZestawyParametrow::SpeedButtonSortClick);
    connect(BitBtnZapisz, &QPushButton::clicked, this, &TFormZestawyParametrow::BitBtnZapiszClick);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListViewSlowniki, &QTreeWidget::currentItemChanged, this,
            &TFormZestawyParametrow::ListViewSlownikiChange);
    connect(MemoSlownikWartosci, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_wypelnianie)
            BitBtnZapisz->setEnabled(true);
    });

    auto* pasek = new QHBoxLayout;
    pasek->addWidget(SpeedButtonSort);
    pasek->addStretch();
    pasek->addWidget(BitBtnZapisz);
    pasek->addWidget(BitBtn3);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(rozdzielacz, 1);
    uklad->addLayout(pasek);
}

TOpisAtr* TFormZestawyParametrow::AtrybutWiersza(const QTreeWidgetItem* wiersz) {
    return wiersz ? static_cast<TOpisAtr*>(wiersz->data(0, kRolaAtrybutu).value<void*>()) : nullptr;
}

void TFormZestawyParametrow::PokazSlowniki() {
    BitBtnZapisz->setEnabled(false);
    SpeedButtonSort->setEnabled(false);
    const QSignalBlocker blokada(ListViewSlowniki);
    ListViewSlowniki->clear();
    for (const KWModulItem* modul : gBaza->Moduly)
        for (TOpisAtr* opis : modul->Atrybuty) {
            if (!opis->Dictionary)
                continue;
            auto* wiersz = new WierszSlownika(QStringList{modul->Name, opis->NazwaZGrupa()});
            wiersz->setData(0, kRolaAtrybutu, QVariant::fromValue(static_cast<void*>(opis)));
            wiersz->setData(0, kRolaZbioru, modul->Name);
            ListViewSlowniki->addTopLevelItem(wiersz);
        }
    // Sorted by the type names; a stable sort keeps each type's attributes in their order.
    ListViewSlowniki->sortItems(0, Qt::AscendingOrder);
    ListViewSlownikiSelectItem(nullptr);
}

void TFormZestawyParametrow::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    ListViewSlownikiSelectItem(ListViewSlowniki->currentItem());
}

void TFormZestawyParametrow::ListViewSlownikiChange(QTreeWidgetItem* nowy,
                                                    QTreeWidgetItem* poprzedni) {
    if (!RozstrzygnijZmiany(poprzedni)) {
        // The user went back to the edited dictionary: the memo still holds its edits. The row
        // is selected again once the click or key that moved the selection has finished.
        QTimer::singleShot(0, this, [this, poprzedni] {
            // Only while the row is still in the list: the pointer is not dereferenced else.
            if (ListViewSlowniki->indexOfTopLevelItem(poprzedni) < 0)
                return;
            const QSignalBlocker blokada(ListViewSlowniki);
            ListViewSlowniki->setCurrentItem(poprzedni);
        });
        return;
    }
    ListViewSlownikiSelectItem(nowy);
}

void TFormZestawyParametrow::ListViewSlownikiSelectItem(QTreeWidgetItem* wiersz) {
    const TOpisAtr* opis = AtrybutWiersza(wiersz);
    m_wypelnianie = true;
    if (opis) {
        LabelTytul->setText(wiersz->data(0, kRolaZbioru).toString() + QStringLiteral(": ") +
                            opis->NazwaZGrupa());
        UstawLinieMemo(*MemoSlownikWartosci, opis->DictionaryValue);
        PanelSlownikEdycja->setCurrentIndex(1);
    } else {
        MemoSlownikWartosci->clear();
        PanelSlownikEdycja->setCurrentIndex(0);
    }
    m_wypelnianie = false;
    SpeedButtonSort->setEnabled(opis != nullptr);
    BitBtnZapisz->setEnabled(false);
}

bool TFormZestawyParametrow::RozstrzygnijZmiany(QTreeWidgetItem* wiersz) {
    TOpisAtr* opis = AtrybutWiersza(wiersz);
    if (!opis || !BitBtnZapisz->isEnabled())
        return true;
    // Escape and the close box are no answer: the edits must not go without a word.
    switch (interakcja().PytanieTakNieAnuluj(
        QStringLiteral("Uwaga"), QStringLiteral("Słownik został zmieniony! Czy zapisać zmiany?"))) {
    case OdpowiedzTNA::Anuluj:
        return false;
    case OdpowiedzTNA::Tak:
        ZapiszSlownik(*opis);
        break;
    case OdpowiedzTNA::Nie:
        break;
    }
    BitBtnZapisz->setEnabled(false);
    return true;
}

void TFormZestawyParametrow::ZapiszSlownik(TOpisAtr& opis) {
    ZapiszLinieSlownika(LinieMemo(*MemoSlownikWartosci), opis.DictionaryValue);
    m_wypelnianie = true;
    UstawLinieMemo(*MemoSlownikWartosci, opis.DictionaryValue);
    m_wypelnianie = false;
    gBaza->OznaczZmiany();
    BitBtnZapisz->setEnabled(false);
}

void TFormZestawyParametrow::BitBtnZapiszClick() {
    if (TOpisAtr* opis = AtrybutWiersza(ListViewSlowniki->currentItem()))
        ZapiszSlownik(*opis);
}

void TFormZestawyParametrow::SpeedButtonSortClick() {
    UstawLinieMemo(*MemoSlownikWartosci, SortujLinie(LinieMemo(*MemoSlownikWartosci)));
}

void TFormZestawyParametrow::done(int wynik) {
    if (!RozstrzygnijZmiany(ListViewSlowniki->currentItem()))
        return;
    QDialog::done(wynik);
}
