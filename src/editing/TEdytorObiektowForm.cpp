/*
 * Edits the collection types held in gBaza, always through a copy. A checkable button stands for
 * each user type; choosing one copies the type into KopiaZbioru and fills the panel, and
 * ZapiszZmiany writes the copy's fields and the listed attributes back. Zmiany marks edits not yet
 * written, and PytajOZapis settles them before another type is shown or the window closes. The
 * buttons carry the type's index in gBaza as "Tag", so adding, removing or moving a type has to be
 * followed by BudujPrzyciskiZbiorow. Zapisano records that gBaza was changed since the window was
 * opened.
 */
#include "editing/TEdytorObiektowForm.h"

#include "editing/ListaAtrybutowZbioru.h"
#include "editing/Przyciski.h"
#include "editing/TFormAtrybutEdycja.h"
#include "editing/TFormListaModulow.h"
#include "editing/TFormSlownikEdycja.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/Pomoc.h"
#include "model/RegulyEdytoraZbiorow.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Powloka.h"
#include "platform/gui/Dialogi.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString kUwaga = QStringLiteral("Uwaga");

QComboBox* ListaOpcji(QWidget* rodzic, const QString& nazwa, const QStringList& pozycje) {
    auto* lista = new QComboBox(rodzic);
    lista->setObjectName(nazwa);
    lista->addItems(pozycje);
    return lista;
}

// One text for three refusals: no free code when a new type is saved, result 5 of an import, and a
// copy that finds all its numbers taken.
QString ZbyWieleZbiorow(const QString& nazwa) {
    return QStringLiteral("Zbyt wiele zbiorów typu [") + nazwa +
           QStringLiteral("] jest już w bazie danych");
}

} // namespace

TEdytorObiektowForm::TEdytorObiektowForm(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TEdytorObiektowForm"));
    setWindowTitle(QStringLiteral("Edytor zbiorów"));
    resize(983, 515);
    zbudujOkno();
    // Both dialogs are made once, as children of this window, and used again at each opening; Qt
    // deletes them with it.
    FormAtrybut = new TFormAtrybutEdycja(this);
    FormListaModulow = new TFormListaModulow(this);
}

TEdytorObiektowForm::~TEdytorObiektowForm() = default;

void TEdytorObiektowForm::zbudujOkno() {
    auto* uklad = new QHBoxLayout(this);
    uklad->addWidget(zbudujKolumneZbiorow());

    // Has to exist before zbudujDaneZbioru runs, because that method takes it as the parent of its
    // panel.
    PanelTlo = new QStackedWidget(this);
    PanelTlo->setObjectName(QStringLiteral("PanelTlo"));
    auto* tlo = new QLabel(QStringLiteral("Wybierz zbiór z listy. "), PanelTlo);
    tlo->setObjectName(QStringLiteral("LabelTlo"));
    tlo->setAlignment(Qt::AlignCenter);
    // The order of the pages matters: page 0 is this hint and page 1 the data of a type, and
    // BudujPrzyciskiZbiorow and PokazDaneObiektu switch between them by these numbers.
    PanelTlo->addWidget(tlo);
    PanelDaneModulu = zbudujDaneZbioru();
    PanelTlo->addWidget(PanelDaneModulu);
    PanelDaneModulu->hide();
    uklad->addWidget(PanelTlo, 1);
}

QWidget* TEdytorObiektowForm::zbudujKolumneZbiorow() {
    auto* kolumna = new QWidget(this);
    kolumna->setFixedWidth(238);
    PanelLabelZbiory = new QLabel(QStringLiteral("Zbiory"), kolumna);
    PanelLabelZbiory->setObjectName(QStringLiteral("PanelLabelZbiory"));
    QFont pogrubiona = PanelLabelZbiory->font();
    pogrubiona.setBold(true);
    PanelLabelZbiory->setFont(pogrubiona);

    ScrollBox1 = new QScrollArea(kolumna);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    // Made without a parent: setWidget below hands it to the scroll area, which then owns it.
    // BudujPrzyciskiZbiorow later fills its layout.
    m_wnetrzeZbiorow = new QWidget;
    m_ukladZbiorow = new QVBoxLayout(m_wnetrzeZbiorow);
    m_ukladZbiorow->setContentsMargins(3, 3, 3, 3);
    // The stretch stays last and pushes the type buttons to the top; BudujPrzyciskiZbiorow inserts
    // them in front of it by position.
    m_ukladZbiorow->addStretch();
    ScrollBox1->setWidget(m_wnetrzeZbiorow);
    // Exclusive, so Qt itself unchecks the previous type when another is clicked. PokazDaneObiektu
    // has to undo that when the user cancels the change.
    m_grupaZbiorow = new QButtonGroup(this);
    m_grupaZbiorow->setExclusive(true);

    PanelEdycjaZbiorami = new QWidget(kolumna);
    PanelEdycjaZbiorami->setObjectName(QStringLiteral("PanelEdycjaZbiorami"));
    // Each row points at the member that receives the button, so the loop below creates it, names
    // it and stores it in one step. The members are unset until that loop has run.
    const struct {
        QPushButton** przycisk;
        const char* nazwa;
        QString podpowiedz;
        QStyle::StandardPixmap ikona;
    } pasekZbiorow[] = {
        {&BitBtnInsert, "BitBtnInsert", QStringLiteral("Dodaj nowy zbiór"), QStyle::SP_FileIcon},
        {&BitBtn4, "BitBtn4", QStringLiteral("Dodaj zbiory z listy predefiniowanych zbiorów"),
         QStyle::SP_FileDialogContentsView},
        {&BitBtnKopia, "BitBtnKopia", QStringLiteral("Wstaw kopię wybranego zbioru"),
         QStyle::SP_FileDialogNewFolder},
        {&SpeedButtonGora, "SpeedButtonGora", QStringLiteral("Przesuń w górę"), QStyle::SP_ArrowUp},
        {&SpeedButtonDol, "SpeedButtonDol", QStringLiteral("Przesuń w dół"), QStyle::SP_ArrowDown},
        {&BitBtnUsun, "BitBtnUsun", QStringLiteral("Usuń wybrany zbiór"), QStyle::SP_TrashIcon},
    };
    for (const auto& p : pasekZbiorow) {
        *p.przycisk =
            Przycisk(PanelEdycjaZbiorami, QString::fromLatin1(p.nazwa), QString(), p.podpowiedz);
        (*p.przycisk)->setIcon(style()->standardIcon(p.ikona));
    }
    // Off until a type is shown and UstawPrzyciskiPrzesuwania works out which directions are
    // possible.
    SpeedButtonGora->setEnabled(false);
    SpeedButtonDol->setEnabled(false);
    auto* pasek = new QHBoxLayout(PanelEdycjaZbiorami);
    pasek->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* p : {BitBtnInsert, BitBtn4, BitBtnKopia, SpeedButtonGora, SpeedButtonDol})
        pasek->addWidget(p);
    pasek->addStretch();
    pasek->addWidget(BitBtnUsun);

    // The slot's name misleads here: BitBtnInsert runs BitBtn4Click, which adds an empty type,
    // while BitBtn4 opens the import of ready-made types.
    connect(BitBtnInsert, &QPushButton::clicked, this, &TEdytorObiektowForm::BitBtn4Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TEdytorObiektowForm::ImportujZbiory);
    connect(BitBtnKopia, &QPushButton::clicked, this, &TEdytorObiektowForm::TworzKopie);
    connect(SpeedButtonGora, &QPushButton::clicked, this, [this] { PrzesunZbior(true); });
    connect(SpeedButtonDol, &QPushButton::clicked, this, [this] { PrzesunZbior(false); });
    connect(BitBtnUsun, &QPushButton::clicked, this, &TEdytorObiektowForm::BitBtnUsunClick);

    auto* uklad = new QVBoxLayout(kolumna);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(PanelLabelZbiory);
    uklad->addWidget(ScrollBox1, 1);
    uklad->addWidget(PanelEdycjaZbiorami);
    return kolumna;
}

QWidget* TEdytorObiektowForm::zbudujDaneZbioru() {
    auto* panel = new QWidget(PanelTlo);
    panel->setObjectName(QStringLiteral("PanelDaneModulu"));
    PanelTytulObiektu = new QLabel(panel);
    PanelTytulObiektu->setObjectName(QStringLiteral("PanelTytulObiektu"));
    QFont tytul = PanelTytulObiektu->font();
    tytul.setPixelSize(16);
    tytul.setBold(true);
    PanelTytulObiektu->setFont(tytul);

    const QColor podpowiedz(255, 255, 225);
    const auto pole = [&](const QString& nazwa) {
        auto* p = new QLineEdit(panel);
        p->setObjectName(nazwa);
        return p;
    };
    AdvEditNazwa = pole(QStringLiteral("AdvEditNazwa"));
    AdvEditNazwaSingle = pole(QStringLiteral("AdvEditNazwaSingle"));
    AdvEditKod = pole(QStringLiteral("AdvEditKod"));
    // The user never types the code: ZapiszZmiany fills it at the first save of a new type. The
    // grey base below shows that the field is closed.
    AdvEditKod->setReadOnly(true);
    UstawTloWprowadzania(AdvEditNazwa);
    UstawTloWprowadzania(AdvEditNazwaSingle);
    QPalette szara = AdvEditKod->palette();
    szara.setColor(QPalette::Base, QColor(243, 243, 243));
    AdvEditKod->setPalette(szara);
    AdvEditNazwa->setToolTip(QStringLiteral("Na przykład: Monety"));
    AdvEditNazwaSingle->setToolTip(QStringLiteral("Na przykład: Moneta"));
    // textEdited comes only from the user's typing, not from setText, so filling the fields from
    // code does not reach AdvEditNazwaChange. With textChanged, merely showing a type would call
    // it.
    connect(AdvEditNazwa, &QLineEdit::textEdited, this, &TEdytorObiektowForm::AdvEditNazwaChange);
    connect(AdvEditNazwaSingle, &QLineEdit::textEdited, this,
            &TEdytorObiektowForm::AdvEditNazwaChange);

    const QString nieDotyczy = QStringLiteral("nie dotyczy");
    const QString tak = QStringLiteral("tak (sposób, miejsce, data, cena)");
    // The position of an item is the value stored in the type: PrzepiszPola writes currentIndex,
    // so "wiele egzemplarzy" is saved as Countable 2. Reordering the items, or inserting one
    // before the end, would change the meaning of types already saved. The same holds for the four
    // lists below.
    AdvComboBoxPoliczalnosc = ListaOpcji(
        panel, QStringLiteral("AdvComboBoxPoliczalnosc"),
        {nieDotyczy, QStringLiteral("jeden egzemplarz"), QStringLiteral("wiele egzemplarzy")});
    AdvComboBoxOcenialnosc = ListaOpcji(panel, QStringLiteral("AdvComboBoxOcenialnosc"),
                                        {nieDotyczy, QStringLiteral("tak")});
    AdvComboBoxNabycie = ListaOpcji(panel, QStringLiteral("AdvComboBoxNabycie"), {nieDotyczy, tak});
    AdvComboBoxSprzedaz =
        ListaOpcji(panel, QStringLiteral("AdvComboBoxSprzedaz"), {nieDotyczy, tak});
    AdvComboBoxWycena = ListaOpcji(panel, QStringLiteral("AdvComboBoxWycena"), {nieDotyczy, tak});
    // activated is sent for the user's choice only, so setting an index from code does not call
    // the slot. The list is captured to tell the shared slot which of the five was used.
    for (QComboBox* lista : {AdvComboBoxPoliczalnosc, AdvComboBoxOcenialnosc, AdvComboBoxNabycie,
                             AdvComboBoxSprzedaz, AdvComboBoxWycena})
        connect(lista, &QComboBox::activated, this,
                [this, lista] { AdvComboBoxPoliczalnoscChange(lista); });

    auto* pola = new QGridLayout;
    const auto wiersz = [&](int r, int k, const QString& etykieta, QWidget* kontrolka) {
        pola->addWidget(new QLabel(etykieta, panel), r, k);
        pola->addWidget(kontrolka, r, k + 1);
    };
    wiersz(0, 0, QStringLiteral("Nazwa zbioru"), AdvEditNazwa);
    wiersz(1, 0, QStringLiteral("Nazwa (l. pojedyncza) "), AdvEditNazwaSingle);
    wiersz(2, 0, QStringLiteral("Kod"), AdvEditKod);
    wiersz(0, 2, QStringLiteral("Policzalność"), AdvComboBoxPoliczalnosc);
    wiersz(1, 2, QStringLiteral("Ocenianie"), AdvComboBoxOcenialnosc);
    wiersz(2, 2, QStringLiteral("Zakup"), AdvComboBoxNabycie);
    wiersz(3, 2, QStringLiteral("Sprzedaż"), AdvComboBoxSprzedaz);
    wiersz(4, 2, QStringLiteral("Wycena"), AdvComboBoxWycena);
    pola->setColumnStretch(1, 1);
    pola->setColumnStretch(3, 1);

    auto* uwaga = new QLabel(
        QStringLiteral("Każdy zbiór posiada wbudowane atrybuty takiej jak: Nazwa, Opis, Zdjęcia, "
                       "Załączniki (pliki), Słowa kluczowe , Data wprowadzenia itp."),
        panel);
    uwaga->setWordWrap(true);

    ListViewAtrybuty = new ListaAtrybutowZbioru(panel);
    ListViewAtrybuty->setObjectName(QStringLiteral("ListViewAtrybuty"));
    UstawTloWprowadzania(ListViewAtrybuty);
    QFont czcionkaListy = ListViewAtrybuty->font();
    czcionkaListy.setPixelSize(13);
    ListViewAtrybuty->setFont(czcionkaListy);
    ListViewAtrybuty->setHeaderLabels({QString(), QStringLiteral("Nazwa"), QStringLiteral("Typ"),
                                       QStringLiteral("Szer."), QStringLiteral("Wyr."),
                                       QStringLiteral("Na liście"), QStringLiteral("Lista wyboru"),
                                       QStringLiteral("Słownik"), QStringLiteral("Złożony")});
    // One width for each of the nine header labels above; the loop's limit has to follow when a
    // column is added or removed.
    const int szerokosci[] = {30, 200, 100, 50, 50, 60, 90, 65, 60};
    for (int k = 0; k < 9; ++k) {
        ListViewAtrybuty->setColumnWidth(k, szerokosci[k]);
        ListViewAtrybuty->headerItem()->setTextAlignment(k, Qt::AlignCenter);
    }
    connect(ListViewAtrybuty, &QTreeWidget::itemSelectionChanged, this,
            &TEdytorObiektowForm::UstawPrzyciski);
    connect(ListViewAtrybuty, &QTreeWidget::itemDoubleClicked, this,
            &TEdytorObiektowForm::SpeedButtonEdytujAtrClick);
    // Dragging changes only the order of the rows. The type in gBaza gets the new order when
    // ZapiszZmiany copies the rows, so until then it counts as an unsaved change.
    connect(ListViewAtrybuty, &ListaAtrybutowZbioru::Przesunieto, this, [this] {
        Zmiany = true;
        UstawPrzyciski();
    });

    SpeedButtonHELP = Przycisk(panel, QStringLiteral("SpeedButtonHELP"), QStringLiteral("Pomoc"));
    Save = Przycisk(panel, QStringLiteral("Save"), QStringLiteral("S"));
    Load = Przycisk(panel, QStringLiteral("Load"), QStringLiteral("L"));
    Save->hide();
    Load->hide();
    SpeedButtonDodajAtr = Przycisk(panel, QStringLiteral("SpeedButtonDodajAtr"),
                                   QStringLiteral("Dodaj"), QStringLiteral("Dodaj atrybut"));
    SpeedButtonEdytujAtr = Przycisk(panel, QStringLiteral("SpeedButtonEdytujAtr"),
                                    QStringLiteral("Edytuj"), QStringLiteral("Edytuj atrybut"));
    SpeedButtonUsunAtr = Przycisk(panel, QStringLiteral("SpeedButtonUsunAtr"),
                                  QStringLiteral("Usuń"), QStringLiteral("Usuń atrybuty"));
    SpeedButtonSaveAtrybuty =
        Przycisk(panel, QStringLiteral("SpeedButtonSaveAtrybuty"), QStringLiteral("Zapisz"));
    SpeedButtonZamknij = Przycisk(panel, QStringLiteral("SpeedButtonZamknij"),
                                  QStringLiteral("Zamknij"), QStringLiteral("Zamknij okno"));
    SpeedButtonEdytujAtr->setEnabled(false);
    SpeedButtonUsunAtr->setEnabled(false);
    SpeedButtonSaveAtrybuty->setEnabled(false);
    connect(SpeedButtonHELP, &QPushButton::clicked, this,
            [] { OtworzPomoc(StronaPomocy::EdytorZbiorow); });
    connect(Save, &QPushButton::clicked, this, &TEdytorObiektowForm::ZapiszModul);
    connect(SpeedButtonDodajAtr, &QPushButton::clicked, this,
            &TEdytorObiektowForm::SpeedButtonDodajAtrClick);
    connect(SpeedButtonEdytujAtr, &QPushButton::clicked, this,
            &TEdytorObiektowForm::SpeedButtonEdytujAtrClick);
    connect(SpeedButtonUsunAtr, &QPushButton::clicked, this,
            &TEdytorObiektowForm::SpeedButtonUsunAtrClick);
    connect(SpeedButtonSaveAtrybuty, &QPushButton::clicked, this,
            &TEdytorObiektowForm::ZapiszZmiany);
    // reject ends in done(), so closing with this button also asks about unsaved changes and can
    // be cancelled.
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, &QDialog::reject);

    auto* pasek = new QHBoxLayout;
    pasek->addWidget(SpeedButtonHELP);
    pasek->addWidget(Save);
    pasek->addWidget(Load);
    pasek->addStretch();
    for (QPushButton* p : {SpeedButtonDodajAtr, SpeedButtonEdytujAtr, SpeedButtonUsunAtr,
                           SpeedButtonSaveAtrybuty, SpeedButtonZamknij})
        pasek->addWidget(p);

    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(PanelTytulObiektu);
    uklad->addLayout(pola);
    uklad->addWidget(uwaga);
    uklad->addWidget(new QLabel(QStringLiteral("Lista atrybutów:"), panel));
    uklad->addWidget(ListViewAtrybuty, 1);
    uklad->addLayout(pasek);
    return panel;
}

// Loads the types only at the first show after the window was opened. A later show event, for
// instance after the window was minimised, finds BudujPrzyAktywacji off and leaves the edited copy
// and Zapisano alone.
void TEdytorObiektowForm::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    if (!BudujPrzyAktywacji)
        return;
    UstawWidocznoscEdycji();
    // Opens on the program's current type. Without one the code is empty and BudujPrzyciskiZbiorow
    // normally falls back to the first user type.
    const KWModulItem* biezacy = gBaza->BiezacyModul();
    BudujPrzyciskiZbiorow(biezacy ? biezacy->Code : QString());
    BudujPrzyAktywacji = false;
    Zapisano = false;
}

// Accepting, rejecting and the window's close box all come through here. On 0 the base method is
// not called, so the window stays open with the edits intact; 1 and -1 both let it close. Setting
// BudujPrzyAktywacji makes the next opening read gBaza afresh, while Zapisano keeps its value
// until then.
void TEdytorObiektowForm::done(int wynik) {
    if (PytajOZapis() == 0)
        return;
    KopiaZbioru.reset();
    Zmiany = false;
    BudujPrzyAktywacji = true;
    QDialog::done(wynik);
}

// Depends on the number of types, so it is called again after an import, a copy or a removal. With
// gJednaEdycja on, nothing can be added or imported, and the whole strip disappears when gBaza
// holds a single type; with two or more, copying, moving and removing remain. The count includes
// types that have no button.
void TEdytorObiektowForm::UstawWidocznoscEdycji() {
    BitBtnInsert->setVisible(!gJednaEdycja);
    BitBtn4->setVisible(!gJednaEdycja);
    const bool usuwanie = !gJednaEdycja || gBaza->LiczbaModulow() > 1;
    BitBtnUsun->setVisible(usuwanie);
    BitBtnKopia->setVisible(usuwanie);
    PanelEdycjaZbiorami->setVisible(usuwanie);
    PanelLabelZbiory->setVisible(usuwanie);
}

// The buttons in the order of their types in gBaza. A position in this list is not an index in
// gBaza: if type 0 is not a user type and types 1 and 2 are, the list has two buttons with tags 1
// and 2. The cast holds because BudujPrzyciskiZbiorow puts only QPushButtons into the group.
QList<QPushButton*> TEdytorObiektowForm::PrzyciskiZbiorow() const {
    QList<QPushButton*> wynik;
    for (QAbstractButton* p : m_grupaZbiorow->buttons())
        wynik << static_cast<QPushButton*>(p);
    std::sort(wynik.begin(), wynik.end(), [](const QPushButton* a, const QPushButton* b) {
        return a->property("Tag").toInt() < b->property("Tag").toInt();
    });
    return wynik;
}

// Replaces the whole column of buttons and shows the type whose code is `kod`, or the first user
// type when none matches. Showing it goes through PokazDaneObiektu, which asks about unsaved
// changes, so callers settle Zmiany before they come here.
void TEdytorObiektowForm::BudujPrzyciskiZbiorow(const QString& kod) {
    // Runs inside a type button's own click: the old buttons go once that click has returned.
    for (QAbstractButton* p : m_grupaZbiorow->buttons()) {
        // Leaves the group at once although the deletion waits; otherwise PrzyciskiZbiorow would
        // still count the old buttons, with tags that no longer fit gBaza.
        m_grupaZbiorow->removeButton(p);
        p->hide();
        p->deleteLater();
    }
    // It points at a button about to be deleted, and ZapiszZmiany and PokazDaneObiektu would use
    // it.
    WybranyPrzycisk = nullptr;
    QPushButton* kandydat = nullptr;
    int pozycja = 0;
    for (int i = 0; i < gBaza->LiczbaModulow(); ++i) {
        const KWModulItem* modul = gBaza->Modul(i);
        if (!modul->ZbiorUzytkownika)
            continue;
        auto* przycisk = new QPushButton(modul->Name, m_wnetrzeZbiorow);
        przycisk->setObjectName(QStringLiteral("Zbior_") + QString::number(i));
        przycisk->setCheckable(true);
        przycisk->setProperty("Tag", i);
        przycisk->setMinimumHeight(28);
        m_grupaZbiorow->addButton(przycisk);
        // pozycja counts only the buttons made, not the skipped types, so the new buttons stand in
        // order ahead of the stretch.
        m_ukladZbiorow->insertWidget(pozycja++, przycisk);
        connect(przycisk, &QPushButton::clicked, this,
                [this, przycisk] { PokazDaneObiektu(przycisk); });
        // The first user type is taken provisionally and a matching code replaces it. An empty
        // `kod` matches a type that has no code yet, which is how BitBtn4Click gets its new type
        // selected.
        if (!kandydat || modul->Code == kod)
            kandydat = przycisk;
    }
    if (kandydat) {
        // setChecked does not send clicked, so the data has to be shown by an explicit call.
        kandydat->setChecked(true);
        PokazDaneObiektu(kandydat);
        WybranyPrzycisk = kandydat;
    } else {
        // No user type is left: back to the hint page, with no copy that a later save could write.
        PanelDaneModulu->hide();
        PanelTlo->setCurrentIndex(0);
        KopiaZbioru.reset();
        ListViewAtrybuty->clear();
    }
    BitBtnUsun->setEnabled(kandydat != nullptr);
    BitBtnKopia->setEnabled(kandydat != nullptr);
    UstawPrzyciski();
}

// Reached from a click and from BudujPrzyciskiZbiorow. The type shown so far is settled first;
// only then is KopiaZbioru replaced, since PytajOZapis still works on the old copy.
void TEdytorObiektowForm::PokazDaneObiektu(QAbstractButton* przycisk) {
    const int tag = przycisk->property("Tag").toInt();
    const KWModulItem* modul = gBaza->Moduly.Element(tag);
    // Taken before the question, because discarding a new type removes it from gBaza and shifts
    // the indexes behind it. With the new type at 2 and a click on tag 3, the wanted type ends up
    // at 2, and only its code still finds it.
    const QString kod = modul ? modul->Code : QString();
    const int r = PytajOZapis();
    if (r == -1) {
        BudujPrzyciskiZbiorow(kod);
        return;
    }
    // The click has already checked the new button, so the one whose data is still shown is
    // checked again.
    if (r == 0) {
        if (WybranyPrzycisk)
            WybranyPrzycisk->setChecked(true);
        return;
    }
    if (!modul)
        return;
    WybranyPrzycisk = static_cast<QPushButton*>(przycisk);
    // The panel works on this copy, so edits reach gBaza only through ZapiszZmiany and can be
    // dropped by loading the copy again.
    KopiaZbioru = KopiujModul(*modul);
    PanelDaneModulu->show();
    PanelTlo->setCurrentIndex(1);
    PanelTytulObiektu->setText(KopiaZbioru->Name);
    PokazDefinicje();
    // A new type counts as changed from the start: leaving it untouched still raises the question,
    // and answering No takes it out of gBaza.
    Zmiany = KopiaZbioru->Nowy;
    UstawPrzyciski();
}

// Settles unsaved changes and tells the caller how to go on. 1: nothing is pending, go on. 0:
// cancelled or not saved, stay where you are. -1: a new type was discarded and removed from gBaza,
// so the indexes held in the buttons' tags may no longer fit.
int TEdytorObiektowForm::PytajOZapis() {
    if (!Zmiany)
        return 1;
    const bool nowy = KopiaZbioru && KopiaZbioru->Nowy;
    const OdpowiedzTNA odpowiedz = interakcja().PytanieTakNieAnuluj(
        kUwaga, nowy ? QStringLiteral("Wstawiono nowy zbiór.\n\nCzy zapisać ten zbiór do bazy "
                                      "danych?")
                     : QStringLiteral("Zmieniono definicję zbioru.\n\nCzy zapisać zmiany?"));
    switch (odpowiedz) {
    case OdpowiedzTNA::Tak:
        ZapiszZmiany();
        // ZapiszZmiany returns nothing; Zmiany still set means that it refused, for example
        // because of an empty name, and the user has to stay with the type.
        return Zmiany ? 0 : 1;
    case OdpowiedzTNA::Nie:
        Zmiany = false;
        if (!nowy)
            return 1;
        {
            // BitBtn4Click put the new type into gBaza before it was ever saved, so refusing it
            // means removing it there as well. A changed old type needs nothing of the kind, as
            // its edits are only in the copy.
            const int indeks = gBaza->IndeksModulu(KopiaZbioru->Code);
            if (indeks >= 0)
                gBaza->UsunModul(indeks, true);
        }
        KopiaZbioru.reset();
        return -1;
    case OdpowiedzTNA::Anuluj:
        break;
    }
    return 0;
}

// Needs a copy in KopiaZbioru, which ZapiszZmiany checks first. The lists are stored as positions,
// with 0 for "nie dotyczy".
void TEdytorObiektowForm::PrzepiszPola() {
    KopiaZbioru->Name = AdvEditNazwa->text();
    KopiaZbioru->NameSingle = AdvEditNazwaSingle->text();
    KopiaZbioru->Countable = AdvComboBoxPoliczalnosc->currentIndex();
    KopiaZbioru->Markable = AdvComboBoxOcenialnosc->currentIndex();
    KopiaZbioru->Value = AdvComboBoxWycena->currentIndex();
    KopiaZbioru->Buy = AdvComboBoxNabycie->currentIndex();
    KopiaZbioru->Sell = AdvComboBoxSprzedaz->currentIndex();
}

// Checks the fields, completes the copy and then writes it over the type in gBaza. The early
// returns leave Zmiany set, so nothing typed is lost and PytajOZapis can see that the save failed.
void TEdytorObiektowForm::ZapiszZmiany() {
    if (!KopiaZbioru)
        return;
    // Kept from before a new type gets its code: the type in gBaza still has the old one, and the
    // search further down needs it.
    const QString kod = KopiaZbioru->Code;
    if (AdvEditNazwa->text().isEmpty()) {
        interakcja().PokazKomunikat(QStringLiteral("Wypełnij pole [Nazwa zbioru]!"));
        AdvEditNazwa->setFocus();
        return;
    }
    if (AdvEditNazwaSingle->text().isEmpty()) {
        interakcja().PokazKomunikat(
            QStringLiteral("Wypełnij pole [Nazwa zbioru (liczba pojedyncza)]!"));
        AdvEditNazwaSingle->setFocus();
        return;
    }
    // Only the first save gives a code. Nowy is cleared below, so renaming the type later leaves
    // its code as it was.
    if (KopiaZbioru->Nowy && AdvEditKod->text().isEmpty()) {
        const QString nowyKod = gBaza->NowyKodZbioru(AdvEditNazwa->text());
        if (nowyKod.isEmpty()) {
            // No code to give: the new type stays unsaved, with the user's changes.
            interakcja().PokazOstrzezenie(ZbyWieleZbiorow(AdvEditNazwa->text()));
            return;
        }
        KopiaZbioru->Code = nowyKod;
        AdvEditKod->setText(nowyKod);
    }
    PrzepiszPola();
    // Cleared before UstawPrzyciski, which is to see the saved state.
    Zmiany = false;
    KopiaZbioru->Nowy = false;
    PrzebudujKopie();
    KopiaZbioru->UsunOznaczoneAtrybuty();
    Zapisano = true;
    if (WybranyPrzycisk)
        WybranyPrzycisk->setText(KopiaZbioru->Name);
    PanelTytulObiektu->setText(KopiaZbioru->Name);
    UstawPrzyciski();

    KWModulItem* zapisany = gBaza->ZnajdzModul(kod);
    if (!zapisany)
        return;
    zapisany->Name = KopiaZbioru->Name;
    zapisany->Code = KopiaZbioru->Code;
    zapisany->NameSingle = KopiaZbioru->NameSingle;
    zapisany->OstatniNumerAtrybutu = KopiaZbioru->OstatniNumerAtrybutu;
    zapisany->Countable = KopiaZbioru->Countable;
    zapisany->Markable = KopiaZbioru->Markable;
    zapisany->Value = KopiaZbioru->Value;
    zapisany->Buy = KopiaZbioru->Buy;
    zapisany->Sell = KopiaZbioru->Sell;
    zapisany->Nowy = false;
    // The attributes are replaced as a whole, in the order of the rows, which is how a changed
    // order gets stored. Rows without an attribute are skipped, and each attribute goes into an
    // object of its own, owned by the type in gBaza.
    zapisany->UsunAtrybuty();
    for (QTreeWidgetItem* wiersz : ListViewAtrybuty->Wiersze())
        if (const TOpisAtr* opis = ListaAtrybutowZbioru::Atrybut(wiersz)) {
            auto kopia = std::make_unique<TOpisAtr>();
            kopia->Kopiuj(*opis);
            zapisany->Atrybuty.Dodaj(std::move(kopia));
        }
}

// Adds an empty type to gBaza and selects it; it has no code until it is saved. Zapisano is not
// set here, because the type may still be discarded.
void TEdytorObiektowForm::BitBtn4Click() {
    // Only one unsaved new type at a time: it is found by its empty code, which a second one would
    // share. After this check PytajOZapis can no longer answer -1.
    if (KopiaZbioru && KopiaZbioru->Nowy) {
        interakcja().PokazOstrzezenie(
            QStringLiteral("Nowy zbiór został już dodany.\n\nWprowadź zmiany i zapisz"));
        AdvEditNazwa->setFocus();
        return;
    }
    if (PytajOZapis() != 1)
        return;
    auto modul = std::make_unique<KWModulItem>();
    modul->Nowy = true;
    modul->DodajAtrybutySystemowe(true);
    gBaza->DodajModul(std::move(modul));
    BudujPrzyciskiZbiorow(QString());
}

void TEdytorObiektowForm::ImportujZbiory() {
    const int r = PytajOZapis();
    if (r == 0)
        return;
    // After -1 the tags are out of date and the buttons are rebuilt. Otherwise the type is loaded
    // again, because after the answer No the panel still shows the rejected edits.
    if (r == -1)
        BudujPrzyciskiZbiorow(QString());
    else if (WybranyPrzycisk)
        PokazDaneObiektu(WybranyPrzycisk);
    if (WykonajDialog(*FormListaModulow) != QDialog::Accepted)
        return;
    QString ostatni;
    int dodane = 0;
    for (const QString& sciezka : FormListaModulow->WybranePliki) {
        QString kod;
        QString nazwa;
        // 1 means added, 5 too many types of this name, -1 already present, and anything lower an
        // error, explained by gDM->Blad when it has a text. Other results pass without a message.
        // One file's failure does not stop the rest.
        const int wynik = gDM->ImportujSzablonZbioru(sciezka, kod, nazwa, true);
        if (wynik == 1) {
            if (const KWModulItem* modul = gBaza->ZnajdzModul(kod)) {
                interakcja().PokazKomunikat(QStringLiteral("Dodano do bazy danych zbiór {") +
                                            modul->Name + QLatin1Char('}'));
                ++dodane;
                ostatni = kod;
                Zapisano = true;
            }
        } else if (wynik == 5) {
            interakcja().PokazOstrzezenie(ZbyWieleZbiorow(nazwa));
        } else if (wynik == -1) {
            interakcja().PokazOstrzezenie(
                QStringLiteral("Wybrany zbiór jest już w bazie danych {") + nazwa +
                QLatin1Char('}'));
        } else if (wynik < -1) {
            QString tekst =
                QStringLiteral("Wystąpł błąd podczas wczytywania danych z pliku: ") + sciezka;
            if (!gDM->Blad.isEmpty())
                tekst += QStringLiteral("\n\n") + gDM->Blad;
            interakcja().PokazOstrzezenie(tekst);
        }
    }
    // The buttons are rebuilt once, after the last file, and the type added last is selected.
    if (dodane > 0) {
        UstawWidocznoscEdycji();
        BudujPrzyciskiZbiorow(ostatni);
    }
}

void TEdytorObiektowForm::TworzKopie() {
    if (PytajOZapis() != 1 || !KopiaZbioru || !WybranyPrzycisk)
        return;
    const QString nazwa = KopiaZbioru->Name;
    if (interakcja().PytanieTakNieAnuluj(
            kUwaga, QStringLiteral("Czy chcesz wstawić kopię wybranego zbioru [") + nazwa +
                        QStringLiteral("]?")) != OdpowiedzTNA::Tak)
        return;
    // The source is the type stored in gBaza, not KopiaZbioru, so edits the user has just refused
    // to save do not get into the copy.
    const KWModulItem* zrodlo = gBaza->ZnajdzModul(KopiaZbioru->Code);
    if (!zrodlo)
        return;
    // Looks for the first free number from 2 to 100 and uses it in both code and name: for a code
    // X with X_2 taken, the copy gets X_3 and the name followed by 3. Copying X_2 itself starts at
    // X_2_2.
    for (int n = 2; n <= 100; ++n) {
        const QString kod = zrodlo->Code + QLatin1Char('_') + QString::number(n);
        if (gBaza->ZnajdzModul(kod))
            continue;
        std::unique_ptr<KWModulItem> kopia = KopiujModul(*zrodlo);
        kopia->Code = kod;
        kopia->Name = nazwa + QLatin1Char(' ') + QString::number(n);
        // The tree index and the count belong to the source; the copy starts with an invalid index
        // and zero.
        kopia->WezelDrzewa = QPersistentModelIndex();
        kopia->LiczbaObiektow = 0;
        gBaza->DodajModul(std::move(kopia));
        Zapisano = true;
        UstawWidocznoscEdycji();
        BudujPrzyciskiZbiorow(kod);
        return;
    }
    interakcja().PokazOstrzezenie(ZbyWieleZbiorow(nazwa));
}

void TEdytorObiektowForm::BitBtnUsunClick() {
    if (!KopiaZbioru || !WybranyPrzycisk)
        return;
    if (interakcja().PytanieTakNieAnuluj(
            kUwaga, QStringLiteral("Jeżeli usuniesz ten zbiór to wszystkie wpisy do tego zbioru "
                                   "zostaną usunięte!\n\nCzy chcesz usunąć ten zbiór?")) !=
        OdpowiedzTNA::Tak)
        return;
    const int indeks = gBaza->IndeksModulu(KopiaZbioru->Code);
    if (indeks >= 0)
        gBaza->UsunModul(indeks, true);
    // Cleared before the rebuild: with Zmiany still set, PokazDaneObiektu would ask whether to
    // save the type just removed.
    Zmiany = false;
    KopiaZbioru.reset();
    ListViewAtrybuty->clear();
    BudujPrzyciskiZbiorow(QString());
    Zapisano = true;
    UstawWidocznoscEdycji();
}

// Refused while there are unsaved changes, because the rebuild below would raise the save question
// in the middle of a move. The limits are checked again here, not left to the state of the buttons
// alone.
void TEdytorObiektowForm::PrzesunZbior(bool wGore) {
    if (!WybranyPrzycisk || !KopiaZbioru || Zmiany)
        return;
    const int tag = WybranyPrzycisk->property("Tag").toInt();
    const Przesuwanie mozliwe =
        DostepnoscPrzesuwania(*gBaza, tag, Zmiany, static_cast<int>(PrzyciskiZbiorow().size()));
    if (wGore ? !mozliwe.Gora : !mozliwe.Dol)
        return;
    // Both directions name a neighbouring pair, lower index first: for tag 3, up gives 2 and 3,
    // down gives 3 and 4.
    const int i = wGore ? tag - 1 : tag;
    gBaza->Moduly.Przesun(i, i + 1);
    BudujPrzyciskiZbiorow(KopiaZbioru->Code);
    Zapisano = true;
    UstawWidocznoscEdycji();
}

void TEdytorObiektowForm::UstawPrzyciskiPrzesuwania() {
    // -1 stands for no chosen type. The rules themselves are in DostepnoscPrzesuwania, which
    // PrzesunZbior asks with the same arguments, so buttons and action agree.
    const int tag = WybranyPrzycisk && KopiaZbioru ? WybranyPrzycisk->property("Tag").toInt() : -1;
    const Przesuwanie p =
        DostepnoscPrzesuwania(*gBaza, tag, Zmiany, static_cast<int>(PrzyciskiZbiorow().size()));
    SpeedButtonGora->setEnabled(p.Gora);
    SpeedButtonDol->setEnabled(p.Dol);
}

// Passes on the type's code, not KopiaZbioru with its pending edits. A failure is reported only
// when gDM->Blad has a text; without one it passes silently.
void TEdytorObiektowForm::ZapiszModul() {
    if (KopiaZbioru && !gDM->ZapiszSzablonZbioru(gFolderSzablonow, KopiaZbioru->Code) &&
        !gDM->Blad.isEmpty())
        interakcja().PokazOstrzezenie(gDM->Blad);
}
