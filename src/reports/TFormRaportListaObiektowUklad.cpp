// The controls of the report dialog and their wiring.
#include "reports/TFormRaportListaObiektow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Names a control and hands it back with its own type, so that creating, naming and storing it fit
// in one expression. The name can then be used with findChild.
template <typename T> T* nazwana(T* kontrolka, const char* nazwa) {
    kontrolka->setObjectName(QLatin1String(nazwa));
    return kontrolka;
}

} // namespace

// Builds the controls from top to bottom and wires them only at the end. The order matters:
// filling a combo box or ticking a check box sends signals, and a slot called halfway would meet
// controls that have not been created yet.
void TFormRaportListaObiektow::zbuduj() {
    resize(597, 602);
    auto* uklad = new QVBoxLayout(this);

    // Title, list options and detail options each sit in a widget of their own, so a whole group
    // of rows can be shown or hidden with one call.
    PanelTytulu = nazwana(new QWidget(this), "PanelTytulu");
    auto* tytul = new QFormLayout(PanelTytulu);
    tytul->setContentsMargins(0, 0, 0, 0);
    LabeledEditRaportName =
        nazwana(new QLineEdit(QStringLiteral("Nazwa raportu")), "LabeledEditRaportName");
    CheckBoxTytul = nazwana(new QCheckBox(QStringLiteral("Automatycznie")), "CheckBoxTytul");
    CheckBoxTytul->setChecked(true);
    auto* wierszTytulu = new QHBoxLayout;
    wierszTytulu->addWidget(LabeledEditRaportName, 1);
    wierszTytulu->addWidget(CheckBoxTytul);
    tytul->addRow(QStringLiteral("Tytuł raportu"), wierszTytulu);
    uklad->addWidget(PanelTytulu);

    auto* ogolne = new QFormLayout;
    LabeledEditZbiorName = nazwana(new QLineEdit(this), "LabeledEditZbiorName");
    LabeledEditZbiorName->setReadOnly(true);
    ogolne->addRow(QStringLiteral("Zbiór"), LabeledEditZbiorName);
    ComboBoxTypyObiektow = nazwana(new QComboBox(this), "ComboBoxTypyObiektow");
    // The user never sees this box, yet wybranyZbior takes the collection from its current entry.
    // It is changed from code alone, and the read-only field above is the visible place for the
    // name.
    ComboBoxTypyObiektow->setEnabled(false);
    ComboBoxTypyObiektow->hide();
    auto* zakres = new QHBoxLayout;
    RadioButtonZbiorczyWszystko =
        nazwana(new QRadioButton(QStringLiteral("Wszystkie")), "RadioButtonZbiorczyWszystko");
    RadioButtonZaznaczone =
        nazwana(new QRadioButton(QStringLiteral("Zaznaczone")), "RadioButtonZaznaczone");
    RadioButtonZbiorczeFiltr =
        nazwana(new QRadioButton(QStringLiteral("Pozycje spełniające warunki filtru")),
                "RadioButtonZbiorczeFiltr");
    // Default scope. The three buttons exclude one another because they end up with the same
    // parent, the dialog, once their layout is added to it; moving one into another panel would
    // break that.
    RadioButtonZbiorczeFiltr->setChecked(true);
    for (QRadioButton* r :
         {RadioButtonZbiorczyWszystko, RadioButtonZaznaczone, RadioButtonZbiorczeFiltr})
        zakres->addWidget(r);
    zakres->addStretch();
    ogolne->addRow(QString(), zakres);
    LabeledEditSortowanie = nazwana(new QLineEdit(this), "LabeledEditSortowanie");
    // Display only: the sort order is changed through the "..." button, and SortowanieZmien then
    // refreshes this text.
    LabeledEditSortowanie->setReadOnly(true);
    Button2 = nazwana(new QPushButton(QStringLiteral("...")), "Button2");
    Button2->setFixedWidth(32);
    auto* sortowanie = new QHBoxLayout;
    sortowanie->addWidget(LabeledEditSortowanie, 1);
    sortowanie->addWidget(Button2);
    ogolne->addRow(QStringLiteral("Sortowanie"), sortowanie);
    uklad->addLayout(ogolne);

    PanelLista = nazwana(new QWidget(this), "PanelLista");
    auto* lista = new QFormLayout(PanelLista);
    lista->setContentsMargins(0, 0, 0, 0);
    AdvComboBoxGrupowanie = nazwana(new QComboBox, "AdvComboBoxGrupowanie");
    // Must stay the first entry, because the report code takes a current index above 0 to mean
    // that a grouping is chosen. WypelnijZestawyRaportu clears the box and puts the same entry
    // back.
    AdvComboBoxGrupowanie->addItem(QStringLiteral("Bez grupowania"), -1);
    lista->addRow(QStringLiteral("Grupuj wg"), AdvComboBoxGrupowanie);
    AdvComboBoxUklad = nazwana(new QComboBox, "AdvComboBoxUklad");
    // The order counts: raportListy compares the index with 0 to recognise "pionowy".
    AdvComboBoxUklad->addItems({QStringLiteral("pionowy"), QStringLiteral("poziomy")});
    lista->addRow(QStringLiteral("Układ"), AdvComboBoxUklad);
    uklad->addWidget(PanelLista);

    PanelSzczegoly = nazwana(new QGroupBox(this), "PanelSzczegoly");
    auto* szczegoly = new QFormLayout(PanelSzczegoly);
    AdvComboBoxAtrybutTytul = nazwana(new QComboBox, "AdvComboBoxAtrybutTytul");
    AdvComboBoxAtrybutTytul->setMaxVisibleItems(25);
    szczegoly->addRow(QStringLiteral("Atrybut w tytule"), AdvComboBoxAtrybutTytul);
    // The check boxes are made without a parent; adding them to the form layout gives them to the
    // panel, which then owns them.
    const auto pole = [](const QString& tekst, const char* nazwa) {
        return nazwana(new QCheckBox(tekst), nazwa);
    };
    CheckBoxGenerujPodtytul =
        pole(QStringLiteral("Automatycznie generuj podtytuł"), "CheckBoxGenerujPodtytul");
    CheckBoxDolaczNumer =
        pole(QStringLiteral("Dołącz kolejny numer w tytule "), "CheckBoxDolaczNumer");
    CheckBoxNowaStrona =
        pole(QStringLiteral("Każda pozycja na nowej stronie"), "CheckBoxNowaStrona");
    CheckBoxUzyjZZestawu =
        pole(QStringLiteral("Użyj tylko atrybutów z wybranego Zestawu [poniżej]"),
             "CheckBoxUzyjZZestawu");
    CheckBoxPokazAtrDwieKolumny =
        pole(QStringLiteral("Pokaż atrybuty w dwóch kolumnach"), "CheckBoxPokazAtrDwieKolumny");
    CheckBoxPokazKrawedzie =
        pole(QStringLiteral("Pokaż krawędzie tabeli z atrybutami"), "CheckBoxPokazKrawedzie");
    for (QCheckBox* c : {CheckBoxGenerujPodtytul, CheckBoxDolaczNumer, CheckBoxNowaStrona,
                         CheckBoxUzyjZZestawu, CheckBoxPokazAtrDwieKolumny, CheckBoxPokazKrawedzie})
        szczegoly->addRow(c);
    AdvComboBoxZdjecieGlowneForma = nazwana(new QComboBox, "AdvComboBoxZdjecieGlowneForma");
    // Positions are used as values: 0 shows no main photos, 1 puts them on the left, 2 at the top.
    // AdvComboBoxSchematListaChange tests these numbers, so a new entry belongs at the end.
    AdvComboBoxZdjecieGlowneForma->addItems({QStringLiteral("nie pokazuj"),
                                             QStringLiteral("zdjęcia główne z lewej"),
                                             QStringLiteral("zdjęcia główne na górze")});
    szczegoly->addRow(QStringLiteral("Zdjęcia główne"), AdvComboBoxZdjecieGlowneForma);
    CheckBoxZdjecieGlowneMultiple =
        pole(QStringLiteral("Pokaż dwa pierwsze zdjęcia"), "CheckBoxZdjecieGlowneMultiple");
    szczegoly->addRow(CheckBoxZdjecieGlowneMultiple);
    AdvEditImageMaxH = nazwana(new QSpinBox, "AdvEditImageMaxH");
    // A QSpinBox stops at 99 by default, and a larger stored height would be cut down to that
    // without the wider range.
    AdvEditImageMaxH->setRange(0, 100000);
    szczegoly->addRow(QStringLiteral("Maksymalna wysokość zdjęcia"), AdvEditImageMaxH);
    CheckBoxDrukujZdjecia = pole(QStringLiteral("Dołącz listę zdjęć"), "CheckBoxDrukujZdjecia");
    CheckBoxDrukujDokumenty =
        pole(QStringLiteral("Dołącz listę dokumentów"), "CheckBoxDrukujDokumenty");
    szczegoly->addRow(CheckBoxDrukujZdjecia);
    szczegoly->addRow(CheckBoxDrukujDokumenty);
    uklad->addWidget(PanelSzczegoly);

    auto* zestawy = new QFormLayout;
    AdvComboBoxSchematLista = nazwana(new QComboBox, "AdvComboBoxSchematLista");
    ButtonEdytujZestaw =
        nazwana(new QPushButton(QStringLiteral("Edytuj ...")), "ButtonEdytujZestaw");
    auto* wierszZestawu = new QHBoxLayout;
    wierszZestawu->addWidget(AdvComboBoxSchematLista, 1);
    wierszZestawu->addWidget(ButtonEdytujZestaw);
    zestawy->addRow(QStringLiteral("Zestaw atrybutów"), wierszZestawu);
    uklad->addLayout(zestawy);
    ListViewPolaLista = nazwana(new QTreeWidget(this), "ListViewPolaLista");
    // The rows are also the data of the reports: text 0 is the caption, text 1 the width and text
    // 2 the attribute number. The last is of no use to the reader and is hidden below, but the
    // column must exist, since the report and CSV code read it.
    ListViewPolaLista->setColumnCount(3);
    ListViewPolaLista->setHeaderLabels(
        {QStringLiteral("Nazwa pola"), QStringLiteral("Szerokość"), QString()});
    ListViewPolaLista->setColumnWidth(0, 200);
    ListViewPolaLista->setColumnWidth(1, 100);
    ListViewPolaLista->setColumnHidden(2, true);
    ListViewPolaLista->setRootIsDecorated(false);
    ListViewPolaLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The only item with a stretch factor in the main layout, so the field list takes the spare
    // height when the dialog grows.
    uklad->addWidget(ListViewPolaLista, 1);

    ProgressBar1 = nazwana(new QProgressBar(this), "ProgressBar1");
    // Hidden until the PDF branch of BitBtnRaportListaClick shows it for the time of the export.
    ProgressBar1->hide();
    uklad->addWidget(ProgressBar1);

    auto* przyciski = new QHBoxLayout;
    const auto przycisk = [](const QString& tekst, const char* nazwa) {
        auto* b = nazwana(new QPushButton(tekst), nazwa);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter typed in a
        // field could then press one. Turning it off keeps these five out of that.
        b->setAutoDefault(false);
        return b;
    };
    BitBtn1 = przycisk(QStringLiteral("Drukarki"), "BitBtn1");
    BitBtnRaportLista = przycisk(QStringLiteral("Podgląd"), "BitBtnRaportLista");
    BitBtnPDF = przycisk(QStringLiteral("Generuj PDF"), "BitBtnPDF");
    BitBtnCSV = przycisk(QStringLiteral("Zapisz jako CSV"), "BitBtnCSV");
    BitBtn3 = przycisk(QStringLiteral("Zamknij"), "BitBtn3");
    przyciski->addWidget(BitBtn1);
    przyciski->addStretch();
    for (QPushButton* b : {BitBtnRaportLista, BitBtnPDF, BitBtnCSV, BitBtn3})
        przyciski->addWidget(b);
    uklad->addLayout(przyciski);

    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormRaportListaObiektow::BitBtn1Click);
    // The argument picks the output for the detail report: 1 for the preview here, 2 for the PDF
    // below.
    connect(BitBtnRaportLista, &QPushButton::clicked, this, [this] { BitBtnRaportListaClick(1); });
    connect(BitBtnPDF, &QPushButton::clicked, this, [this] { BitBtnRaportListaClick(2); });
    connect(BitBtnCSV, &QPushButton::clicked, this, &TFormRaportListaObiektow::BitBtnCSVClick);
    connect(Button2, &QPushButton::clicked, this, &TFormRaportListaObiektow::SortowanieZmien);
    connect(ButtonEdytujZestaw, &QPushButton::clicked, this,
            &TFormRaportListaObiektow::ButtonEdytujZestawClick);
    // currentIndexChanged also fires when code sets the entry, which is what this hidden box
    // needs: a new collection refills the sets, the grouping and the title attributes.
    connect(ComboBoxTypyObiektow, &QComboBox::currentIndexChanged, this,
            &TFormRaportListaObiektow::ComboBoxTypyObiektowChange);
    // activated fires on the user's choice alone, so filling these boxes from code does not reload
    // the field list. Code that changes them has to call the slot itself, as
    // WypelnijZestawyRaportu does. All five share the slot, so a new page layout also reloads the
    // fields of the set.
    for (QComboBox* c : {AdvComboBoxSchematLista, AdvComboBoxAtrybutTytul,
                         AdvComboBoxZdjecieGlowneForma, AdvComboBoxGrupowanie, AdvComboBoxUklad})
        connect(c, &QComboBox::activated, this,
                &TFormRaportListaObiektow::AdvComboBoxSchematListaChange);
    // clicked, unlike toggled, stays silent when code sets the tick. Where a box is wired to both,
    // toggled comes first, so pobierzSzczegoly has already run when this slot is called.
    for (QCheckBox* c : {CheckBoxUzyjZZestawu, CheckBoxPokazAtrDwieKolumny, CheckBoxPokazKrawedzie})
        connect(c, &QCheckBox::clicked, this, &TFormRaportListaObiektow::CheckBoxUzyjZZestawuClick);
    // Every change of an option goes into Szczegoly at once, so that the settings written on
    // the way out hold what the user left.
    for (QCheckBox* c :
         {CheckBoxUzyjZZestawu, CheckBoxPokazAtrDwieKolumny, CheckBoxGenerujPodtytul,
          CheckBoxDrukujZdjecia, CheckBoxZdjecieGlowneMultiple, CheckBoxDrukujDokumenty,
          CheckBoxDolaczNumer, CheckBoxNowaStrona, CheckBoxPokazKrawedzie})
        connect(c, &QCheckBox::toggled, this, &TFormRaportListaObiektow::pobierzSzczegoly);
    // Connected after the box was filled: its first entry moves the index from -1 to 0, which
    // would already call the slot.
    connect(AdvComboBoxZdjecieGlowneForma, &QComboBox::currentIndexChanged, this,
            &TFormRaportListaObiektow::pobierzSzczegoly);
    connect(AdvEditImageMaxH, &QSpinBox::valueChanged, this,
            &TFormRaportListaObiektow::pobierzSzczegoly);
}
