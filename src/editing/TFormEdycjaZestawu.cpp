#include "editing/TFormEdycjaZestawu.h"

#include "editing/Przyciski.h"
#include "editing/WierszePol.h"
#include "model/ModulItem.h"
#include "model/ZestawyAtrybutow.h"
#include "platform/Interakcja.h"
#include "platform/Lokalizacja.h"
#include "platform/gui/Dialogi.h"
#include "platform/gui/TFormPytanie.h"
#include "platform/gui/TFormTekst.h"
#include "reports/TFormFormularzEdycjaPolaRaportu.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace WierszePol;

namespace {
const QString kDomyslny = QString::fromLatin1(ZestawyAtrybutow::kZestawDomyslny);

QTreeWidget* NowaLista(QWidget* rodzic, const QString& nazwa, bool zSzerokoscia) {
    auto* lista = new QTreeWidget(rodzic);
    lista->setObjectName(nazwa);
    lista->setColumnCount(3);
    lista->setHeaderLabels(
        {QStringLiteral("Nazwa pola"), QStringLiteral("Szerokość"), QStringLiteral("Numer")});
    lista->setColumnWidth(kNazwa, 180);
    // At least as wide as its caption, which the font may make wider than the list's 70.
    lista->setColumnWidth(kSzerokosc, std::max(70, lista->header()->sectionSizeHint(kSzerokosc)));
    lista->setColumnHidden(kSzerokosc, !zSzerokoscia);
    lista->setColumnHidden(kNumer, true);
    // Wide enough for its columns beside a scroll bar, so that no caption is cut at the edge.
    const int kolumny =
        lista->columnWidth(kNazwa) + (zSzerokoscia ? lista->columnWidth(kSzerokosc) : 0);
    lista->setMinimumWidth(kolumny + lista->verticalScrollBar()->sizeHint().width() +
                           2 * lista->frameWidth());
    lista->setRootIsDecorated(false);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette paleta = lista->palette();
    paleta.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1)); // the system's info background
    lista->setPalette(paleta);
    return lista;
}

QTreeWidgetItem* Wiersz(const QString& nazwa, const QString& szerokosc, const QString& numer) {
    return new QTreeWidgetItem(QStringList{nazwa, szerokosc, numer});
}

} // namespace

TFormEdycjaZestawu::TFormEdycjaZestawu(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormEdycjaZestawu"));
    setWindowTitle(QStringLiteral("Zestawy atrybutów"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(544, 511);

    auto* strony = new QTabWidget(this);
    auto* edycja = new QWidget;
    strony->addTab(edycja, QStringLiteral("Edycja"));

    AdvComboBoxSchemat = new QComboBox(edycja);
    AdvComboBoxSchemat->setObjectName(QStringLiteral("AdvComboBoxSchemat"));
    auto* etykieta = new QLabel(QStringLiteral("Wybierz zestaw"), edycja);
    etykieta->setBuddy(AdvComboBoxSchemat);
    ButtonZapiszJako = Przycisk(edycja, QStringLiteral("ButtonZapiszJako"), "Nowy ...");
    ButtonUsun = Przycisk(edycja, QStringLiteral("ButtonUsun"), QStringLiteral("Usuń"));
    ButtonZapiszZestawJako =
        Przycisk(edycja, QStringLiteral("ButtonZapiszZestawJako"), "Zapisz jako ...");

    ListViewPolaAll = NowaLista(edycja, QStringLiteral("ListViewPolaAll"), false);
    ListViewPola = NowaLista(edycja, QStringLiteral("ListViewPola"), true);
    SpeedButton3 = Przycisk(edycja, QStringLiteral("SpeedButton3"), QStringLiteral(">"),
                            QStringLiteral("Dodaj atrybut do zestawu"));
    SpeedButton2 = Przycisk(edycja, QStringLiteral("SpeedButton2"), QStringLiteral("<"),
                            QStringLiteral("Usuń atrybut z zestawu"));
    SpeedButton4 = Przycisk(edycja, QStringLiteral("SpeedButton4"), QStringLiteral("<<"),
                            QStringLiteral("Usuń wszystkie atrybuty z zestawu"));
    SpeedButtonGora = Przycisk(edycja, QStringLiteral("SpeedButtonGora"), QStringLiteral("▲"),
                               QStringLiteral("Przesuń w górę"));
    SpeedButtonDol = Przycisk(edycja, QStringLiteral("SpeedButtonDol"), QStringLiteral("▼"),
                              QStringLiteral("Przesuń w dół"));
    SpeedButtonEdytujWpis =
        Przycisk(edycja, QStringLiteral("SpeedButtonEdytujWpis"), QStringLiteral("Edytuj"),
                 QStringLiteral("Edytuj pozycję listy"));
    SpeedButtonGora->setEnabled(false);
    SpeedButtonDol->setEnabled(false);
    SpeedButtonEdytujWpis->setEnabled(false);
    ButtonZapisz = Przycisk(edycja, QStringLiteral("ButtonZapisz"),
                            QStringLiteral("Zapisz wprowadzone zmiany"));
    BitBtn3 = Przycisk(this, QStringLiteral("BitBtn3"), QStringLiteral("Zamknij"));

    auto* gora = new QHBoxLayout;
    gora->addWidget(etykieta);
    gora->addWidget(AdvComboBoxSchemat, 1);
    gora->addWidget(ButtonZapiszJako);
    gora->addWidget(ButtonUsun);
    gora->addWidget(ButtonZapiszZestawJako);

    auto* srodek = new QVBoxLayout;
    srodek->addStretch();
    srodek->addWidget(SpeedButton3);
    srodek->addWidget(SpeedButton2);
    srodek->addWidget(SpeedButton4);
    srodek->addStretch();

    auto* pasek = new QHBoxLayout;
    pasek->addWidget(SpeedButtonGora);
    pasek->addWidget(SpeedButtonDol);
    pasek->addWidget(SpeedButtonEdytujWpis);
    pasek->addStretch();

    auto* listy = new QGridLayout;
    listy->addWidget(new QLabel(QStringLiteral("Lista dostępnych atrybutów"), edycja), 0, 0);
    listy->addWidget(new QLabel(QStringLiteral("Lista atrybutów w zestawie"), edycja), 0, 2);
    listy->addWidget(ListViewPolaAll, 1, 0, 2, 1);
    listy->addLayout(srodek, 1, 1, 2, 1);
    listy->addLayout(pasek, 1, 2);
    listy->addWidget(ListViewPola, 2, 2);

    auto* dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(ButtonZapisz);

    auto* ukladEdycji = new QVBoxLayout(edycja);
    ukladEdycji->addLayout(gora);
    ukladEdycji->addLayout(listy, 1);
    ukladEdycji->addLayout(dol);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn3);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(strony, 1);
    uklad->addLayout(przyciski);

    m_formularz = new TFormFormularzEdycjaPolaRaportu(this);
    m_tekst = new TFormTekst(this);

    connect(AdvComboBoxSchemat, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_wypelnianie)
            AdvComboBoxSchematChange();
    });
    connect(ButtonZapisz, &QPushButton::clicked, this, &TFormEdycjaZestawu::ButtonZapiszClick);
    connect(ButtonZapiszJako, &QPushButton::clicked, this,
            &TFormEdycjaZestawu::ButtonZapiszJakoClick);
    connect(ButtonZapiszZestawJako, &QPushButton::clicked, this,
            &TFormEdycjaZestawu::ZapiszZestawJakoNowy);
    connect(ButtonUsun, &QPushButton::clicked, this, &TFormEdycjaZestawu::ButtonUsunClick);
    connect(SpeedButton3, &QPushButton::clicked, this, &TFormEdycjaZestawu::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormEdycjaZestawu::Powrot);
    connect(SpeedButton4, &QPushButton::clicked, this, &TFormEdycjaZestawu::WszystkoZpowrotem);
    connect(SpeedButtonGora, &QPushButton::clicked, this,
            &TFormEdycjaZestawu::SpeedButtonGoraClick);
    connect(SpeedButtonDol, &QPushButton::clicked, this, &TFormEdycjaZestawu::SpeedButtonDolClick);
    connect(SpeedButtonEdytujWpis, &QPushButton::clicked, this,
            &TFormEdycjaZestawu::SpeedButtonEdytujWpisClick);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    for (QTreeWidget* lista : {ListViewPolaAll, ListViewPola}) {
        connect(lista, &QTreeWidget::itemSelectionChanged, this,
                [this, lista] { ListViewPolaAllSelectItem(lista); });
        connect(lista, &QTreeWidget::itemDoubleClicked, this,
                &TFormEdycjaZestawu::SpeedButtonEdytujWpisClick);
    }
}

TFormEdycjaZestawu::~TFormEdycjaZestawu() = default;

void TFormEdycjaZestawu::OtworzZestawyAtrybutow(std::uint8_t tryb, KWModulItem* modul,
                                                const QString& nazwa, int /*flaga*/) {
    ModulZestawu = modul;
    TrybOtwarcia = tryb;
    ZadanyZestaw = nazwa;
    m_nazwy = ZestawyAtrybutow(modul->Code).NazwyZestawow();
    if (!m_nazwy.contains(kDomyslny))
        m_nazwy.prepend(kDomyslny);
    WypelnijListeNazw(nazwa);
}

void TFormEdycjaZestawu::WypelnijListeNazw(const QString& wybrana) {
    QStringList posortowane = m_nazwy;
    std::stable_sort(
        posortowane.begin(), posortowane.end(),
        [](const QString& a, const QString& b) { return PorownajBezWielkosciLiter(a, b) < 0; });
    m_wypelnianie = true;
    AdvComboBoxSchemat->clear();
    AdvComboBoxSchemat->addItems(posortowane);
    int indeks = -1;
    for (int i = 0; i < posortowane.size() && indeks < 0; ++i)
        if (RowneBezWielkosciLiter(posortowane[i], wybrana))
            indeks = i;
    if (indeks < 0)
        indeks = int(posortowane.indexOf(kDomyslny));
    AdvComboBoxSchemat->setCurrentIndex(indeks);
    m_wypelnianie = false;
    AdvComboBoxSchematChange();
}

void TFormEdycjaZestawu::AdvComboBoxSchematChange() {
    BiezacyZestaw = AdvComboBoxSchemat->currentText();
    ListViewPola->clear();
    ListViewPolaAll->clear();
    const ZestawyAtrybutow plik(ModulZestawu->Code);
    QList<QStringList> wszystkie;
    ModulZestawu->WypelnijListView(wszystkie, true);
    if (plik.MaSekcje(BiezacyZestaw)) {
        for (const WpisZestawuAtrybutow& wpis : plik.Wpisy(BiezacyZestaw)) {
            bool liczba = false;
            const int numer = wpis.Kod.toInt(&liczba);
            const TOpisAtr* opis = liczba ? ModulZestawu->ZnajdzAtrybut(numer) : nullptr;
            if (opis)
                ListViewPola->addTopLevelItem(
                    Wiersz(opis->NazwaZGrupa(), wpis.Szerokosc, QString::number(numer)));
        }
    } else {
        for (const QStringList& w : wszystkie)
            ListViewPola->addTopLevelItem(Wiersz(w.value(0), w.value(1), w.value(2)));
    }
    QStringList wZestawie;
    for (int i = 0; i < ListViewPola->topLevelItemCount(); ++i)
        wZestawie << ListViewPola->topLevelItem(i)->text(kNumer);
    for (const QStringList& w : wszystkie)
        if (!wZestawie.contains(w.value(2)))
            ListViewPolaAll->addTopLevelItem(Wiersz(w.value(0), w.value(1), w.value(2)));
    const bool wlasny = !BiezacyZestaw.isEmpty() && WielkieLitery(BiezacyZestaw) != kDomyslny;
    ButtonZapiszZestawJako->setEnabled(wlasny);
    ButtonUsun->setEnabled(wlasny);
}

bool TFormEdycjaZestawu::ZapiszZestaw(const QString& nazwa, bool pusty) {
    QList<WpisZestawuAtrybutow> wpisy;
    if (!pusty)
        for (int i = 0; i < ListViewPola->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* w = ListViewPola->topLevelItem(i);
            wpisy << WpisZestawuAtrybutow{w->text(kNazwa), w->text(kSzerokosc), w->text(kNumer)};
        }
    return ZestawyAtrybutow(ModulZestawu->Code).ZapiszZestaw(nazwa, wpisy, m_nazwy);
}

void TFormEdycjaZestawu::ButtonZapiszClick() {
    if (AdvComboBoxSchemat->currentIndex() >= 0)
        ZapiszZestaw(AdvComboBoxSchemat->currentText(), false);
}

QString TFormEdycjaZestawu::NowaNazwa(const QString& tytul) {
    QString nazwa;
    if (!m_tekst->ZapytajOTekst(tytul, QStringLiteral("Wpisz nazwę dla zestawu"), nazwa))
        return QString();
    // Blanks at the ends would not come back from the file.
    nazwa = nazwa.trimmed();
    if (nazwa.isEmpty())
        return QString();
    if (!ZestawyAtrybutow::PoprawnaNazwa(nazwa)) {
        interakcja().PokazOstrzezenie(ZestawyAtrybutow::KomunikatNazwy(nazwa));
        return QString();
    }
    for (const QString& istniejaca : m_nazwy)
        if (RowneBezWielkosciLiter(istniejaca, nazwa)) {
            interakcja().PokazOstrzezenie(QStringLiteral("Zestaw o takiej nazwie już istnieje!"));
            return QString();
        }
    return nazwa;
}

void TFormEdycjaZestawu::ButtonZapiszJakoClick() {
    const QString nazwa = NowaNazwa(QStringLiteral("Nowy zestaw"));
    if (nazwa.isEmpty())
        return;
    m_nazwy << nazwa;
    if (!ZapiszZestaw(nazwa, true)) {
        m_nazwy.removeLast();
        return;
    }
    WypelnijListeNazw(nazwa);
}

void TFormEdycjaZestawu::ZapiszZestawJakoNowy() {
    const QString nazwa = NowaNazwa(QStringLiteral("Zapisz jako"));
    if (nazwa.isEmpty())
        return;
    m_nazwy << nazwa;
    if (!ZapiszZestaw(nazwa, false)) {
        m_nazwy.removeLast();
        return;
    }
    WypelnijListeNazw(nazwa);
}

void TFormEdycjaZestawu::ButtonUsunClick() {
    const QString nazwa = AdvComboBoxSchemat->currentText();
    if (WielkieLitery(nazwa) == kDomyslny) {
        interakcja().PokazOstrzezenie(QStringLiteral("Nie można usunąć schemtu domyślnego!"));
        return;
    }
    if (AdvComboBoxSchemat->currentIndex() < 0)
        return;
    if (!formPytanie().PytanieTakNie(QStringLiteral("Czy chcesz usunąć wybrany zestaw?")))
        return;
    ZestawyAtrybutow(ModulZestawu->Code).UsunZestaw(nazwa, m_nazwy);
    OtworzZestawyAtrybutow(TrybOtwarcia, ModulZestawu, ZadanyZestaw);
}

bool TFormEdycjaZestawu::UtworzZestawAtrybutow(const QString& nazwa) {
    return ZestawyAtrybutow(ModulZestawu->Code).UtworzZestaw(nazwa);
}

bool TFormEdycjaZestawu::UtworzZestawAtrybutow(KWModulItem* modul, const QString& nazwa) {
    ModulZestawu = modul;
    return UtworzZestawAtrybutow(nazwa);
}

int TFormEdycjaZestawu::PokazEdytorZestawow() {
    return WykonajDialog(*this);
}

void TFormEdycjaZestawu::SpeedButton3Click() {
    QTreeWidgetItem* dostepny = ZaznaczonyBiezacy(ListViewPolaAll);
    if (!dostepny)
        return;
    QTreeWidgetItem* wZestawie = ZaznaczonyBiezacy(ListViewPola);
    const int cel = wZestawie ? ListViewPola->indexOfTopLevelItem(wZestawie)
                              : ListViewPola->topLevelItemCount();
    ListViewPola->insertTopLevelItem(cel, WyjmijWiersz(ListViewPolaAll, dostepny));
}

void TFormEdycjaZestawu::Powrot() {
    QTreeWidgetItem* wiersz = ZaznaczonyBiezacy(ListViewPola);
    if (!wiersz)
        return;
    ListViewPolaAll->addTopLevelItem(WyjmijWiersz(ListViewPola, wiersz));
    ListViewPolaAllCompare();
}

void TFormEdycjaZestawu::WszystkoZpowrotem() {
    while (ListViewPola->topLevelItemCount() > 0)
        ListViewPolaAll->addTopLevelItem(ListViewPola->takeTopLevelItem(0));
    ListViewPolaAllCompare();
}

void TFormEdycjaZestawu::ListViewPolaAllCompare() {
    QList<QTreeWidgetItem*> wiersze;
    while (ListViewPolaAll->topLevelItemCount() > 0)
        wiersze << ListViewPolaAll->takeTopLevelItem(0);
    std::stable_sort(wiersze.begin(), wiersze.end(),
                     [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                         return PorownajTeksty(a->text(kNazwa), b->text(kNazwa)) < 0;
                     });
    ListViewPolaAll->addTopLevelItems(wiersze);
}

void TFormEdycjaZestawu::SpeedButtonGoraClick() {
    PrzesunBiezacyWiersz(ListViewPola, -1);
}

void TFormEdycjaZestawu::SpeedButtonDolClick() {
    PrzesunBiezacyWiersz(ListViewPola, 1);
}

void TFormEdycjaZestawu::SpeedButtonEdytujWpisClick() {
    EdytujWierszPola(ListViewPola, *m_formularz);
}

void TFormEdycjaZestawu::ListViewPolaAllSelectItem(QTreeWidget* lista) {
    const bool zaznaczony = !lista->selectedItems().isEmpty();
    SpeedButtonEdytujWpis->setEnabled(zaznaczony);
    SpeedButtonGora->setEnabled(zaznaczony);
    SpeedButtonDol->setEnabled(zaznaczony);
}
