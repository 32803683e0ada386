// The CSV page: the file and its header, the mapping of its columns to attributes, the import.

#include "import/ImportCSV.h"
#include "import/PoleNazwyPliku.h"
#include "import/TFormImportCSV.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString kBrakAtrybutu = QStringLiteral("-");
constexpr int kRolaNumeru = Qt::UserRole;
} // namespace

QWidget* TFormImportCSV::zbudujStroneCSV() {
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);

    auto* plik = new QGridLayout;
    plik->addWidget(new QLabel(QStringLiteral("Plik z danymi w formacie CSV"), strona), 0, 0, 1, 3);
    CSVFileName = new PoleNazwyPliku(QStringLiteral("Otwórz pliki z danymi w formacie CSV"),
                                     QStringLiteral("Pliki CSV (*.csv)"), strona);
    CSVFileName->setObjectName(QStringLiteral("CSVFileName"));
    plik->addWidget(CSVFileName, 1, 0);
    plik->addWidget(new QLabel(QStringLiteral("Separator pól"), strona), 0, 1);
    AdvComboBoxSep = new QComboBox(strona);
    AdvComboBoxSep->addItems({QStringLiteral(";"), QStringLiteral(",")});
    plik->addWidget(AdvComboBoxSep, 1, 1);
    Button2 = new QPushButton(QStringLiteral("Wczytaj"), strona);
    plik->addWidget(Button2, 1, 2);
    plik->setColumnStretch(0, 1);
    uklad->addLayout(plik);

    auto* grupa = new QGroupBox(QStringLiteral(" Połączenie kolumn z atrybutami "), strona);
    auto* ukladGrupy = new QVBoxLayout(grupa);
    ListViewPola = new QTreeWidget(grupa);
    ListViewPola->setObjectName(QStringLiteral("ListViewPola"));
    ListViewPola->setRootIsDecorated(false);
    ListViewPola->setHeaderLabels({QStringLiteral("Nazwa kolumny w pliku CSV"),
                                   QStringLiteral("Nazwa atrybutu w bazie danych")});
    ListViewPola->header()->setSectionResizeMode(QHeaderView::Stretch);
    ukladGrupy->addWidget(ListViewPola, 1);

    auto* wybor = new QGridLayout;
    wybor->addWidget(new QLabel(QStringLiteral("Wczytaj dane do zbioru"), grupa), 0, 0);
    ComboBoxTypyObiektow = new QComboBox(grupa);
    wybor->addWidget(ComboBoxTypyObiektow, 1, 0);
    wybor->addWidget(new QLabel(QStringLiteral("Wybierz atrybut"), grupa), 0, 1);
    AdvComboBoxPole = new QComboBox(grupa);
    wybor->addWidget(AdvComboBoxPole, 1, 1);
    Button1 = new QPushButton(QStringLiteral("Połącz według nazw"), grupa);
    wybor->addWidget(Button1, 2, 1, Qt::AlignRight);
    wybor->setColumnStretch(0, 1);
    wybor->setColumnStretch(1, 1);
    ukladGrupy->addLayout(wybor);
    uklad->addWidget(grupa, 1);

    AdvComboBoxSep->setObjectName(QStringLiteral("AdvComboBoxSep"));
    Button2->setObjectName(QStringLiteral("Button2"));
    ComboBoxTypyObiektow->setObjectName(QStringLiteral("ComboBoxTypyObiektow"));
    AdvComboBoxPole->setObjectName(QStringLiteral("AdvComboBoxPole"));
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button2, &QPushButton::clicked, this, &TFormImportCSV::Button2Click);
    connect(CSVFileName, &PoleNazwyPliku::Wybrano, this, &TFormImportCSV::Button2Click);
    connect(ComboBoxTypyObiektow, &QComboBox::currentIndexChanged, this,
            &TFormImportCSV::ComboBoxTypyObiektowChange);
    connect(AdvComboBoxPole, &QComboBox::activated, this, &TFormImportCSV::AdvComboBoxPoleChange);
    connect(Button1, &QPushButton::clicked, this, &TFormImportCSV::Button1Click);
    // A tick by the mouse or by the keyboard follows the same rule.
    connect(ListViewPola, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* wiersz, int) { ListViewPolaZmiana(wiersz); });
    connect(ListViewPola, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* wiersz, int) { ListViewPolaZmiana(wiersz); });
    return strona;
}

void TFormImportCSV::Button2Click() {
    const QString nazwa = CSVFileName->Tekst();
    if (nazwa.isEmpty() || !QFileInfo::exists(nazwa)) {
        interakcja().PokazKomunikat(QStringLiteral("Wskaż plik z danymi!"));
        return;
    }
    const TekstPliku plik = CzytajTekstCSV(nazwa);
    if (!plik.Ok) {
        interakcja().PokazOstrzezenie(plik.Blad);
        return;
    }
    ListViewPola->clear();
    if (plik.Tekst.isEmpty()) {
        interakcja().PokazOstrzezenie(QStringLiteral("Plik nie zawiera żadnych danych!"));
        return;
    }
    const QChar separator = AdvComboBoxSep->currentText().at(0);
    m_blokadaWierszy = true;
    for (const QString& kolumna : KolumnyNaglowka(plik.Tekst, separator)) {
        auto* wiersz = new QTreeWidgetItem(ListViewPola, {kolumna, kBrakAtrybutu});
        wiersz->setFlags(wiersz->flags() | Qt::ItemIsUserCheckable);
        wiersz->setCheckState(0, Qt::Unchecked);
    }
    m_blokadaWierszy = false;
}

void TFormImportCSV::ComboBoxTypyObiektowChange() {
    AdvComboBoxPole->clear();
    const int pozycja = ComboBoxTypyObiektow->currentData().toInt();
    const KWModulItem* modul = ComboBoxTypyObiektow->currentIndex() >= 0 && pozycja >= 0 &&
                                       pozycja < gBaza->LiczbaModulow()
                                   ? gBaza->Modul(pozycja)
                                   : nullptr;
    if (!modul) {
        KodZbioru.clear();
        resetujWiersze();
        return;
    }
    ListaPozycji lista;
    modul->WypelnijListeAtrybutow(lista, true, true, false, -1, -1, false);
    for (const PozycjaListy& p : std::as_const(lista))
        AdvComboBoxPole->addItem(p.Tekst, p.Numer);
    KodZbioru = modul->Code;
    AdvComboBoxPole->addItem(QStringLiteral("[Zdjęcie]"), kCelZdjecie);
    AdvComboBoxPole->addItem(QStringLiteral("[Dokument]"), kCelDokument);
    AdvComboBoxPole->addItem(QStringLiteral("[Strona WWW]"), kCelStronaWWW);
    AdvComboBoxPole->setCurrentIndex(0);
    resetujWiersze();
}

void TFormImportCSV::resetujWiersze() {
    m_blokadaWierszy = true;
    for (int i = 0; i < ListViewPola->topLevelItemCount(); ++i) {
        QTreeWidgetItem* wiersz = ListViewPola->topLevelItem(i);
        wiersz->setText(1, kBrakAtrybutu);
        wiersz->setData(1, kRolaNumeru, QVariant());
        wiersz->setCheckState(0, Qt::Unchecked);
    }
    m_blokadaWierszy = false;
}

void TFormImportCSV::AdvComboBoxPoleChange() {
    QTreeWidgetItem* wiersz = ListViewPola->currentItem();
    if (!wiersz || AdvComboBoxPole->currentIndex() < 0)
        return;
    m_blokadaWierszy = true;
    wiersz->setCheckState(0, Qt::Checked);
    wiersz->setText(1, AdvComboBoxPole->currentText());
    wiersz->setData(1, kRolaNumeru, AdvComboBoxPole->currentData());
    m_blokadaWierszy = false;
}

void TFormImportCSV::ListViewPolaZmiana(QTreeWidgetItem* wiersz) {
    if (m_blokadaWierszy || !wiersz)
        return;
    m_blokadaWierszy = true;
    if (wiersz->checkState(0) != Qt::Checked) {
        wiersz->setText(1, kBrakAtrybutu);
        wiersz->setData(1, kRolaNumeru, QVariant());
    } else if (wiersz->text(1) == kBrakAtrybutu && AdvComboBoxPole->currentIndex() >= 0) {
        wiersz->setText(1, AdvComboBoxPole->currentText());
        wiersz->setData(1, kRolaNumeru, AdvComboBoxPole->currentData());
    }
    m_blokadaWierszy = false;
}

void TFormImportCSV::Button1Click() {
    const int pozycja = ComboBoxTypyObiektow->currentData().toInt();
    if (ComboBoxTypyObiektow->currentIndex() < 0 || pozycja >= gBaza->LiczbaModulow()) {
        interakcja().PokazKomunikat(
            QStringLiteral("Wybierz zbiór do którego chcesz wczytać dane!"));
        return;
    }
    const KWModulItem* modul = gBaza->Modul(pozycja);
    m_blokadaWierszy = true;
    for (int i = 0; i < ListViewPola->topLevelItemCount(); ++i) {
        QTreeWidgetItem* wiersz = ListViewPola->topLevelItem(i);
        if (wiersz->checkState(0) == Qt::Checked)
            continue;
        // Every match maps the row anew: with equal names the last attribute wins.
        for (const TOpisAtr* opis : modul->Atrybuty) {
            const QString nazwa = opis->NazwaZGrupa();
            if (nazwa != wiersz->text(0))
                continue;
            wiersz->setCheckState(0, Qt::Checked);
            wiersz->setText(1, nazwa);
            wiersz->setData(1, kRolaNumeru, opis->ID);
        }
    }
    m_blokadaWierszy = false;
}

QList<int> TFormImportCSV::celeKolumn() const {
    QList<int> cele;
    for (int i = 0; i < ListViewPola->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* wiersz = ListViewPola->topLevelItem(i);
        const QVariant numer = wiersz->data(1, kRolaNumeru);
        // A row ticked without a target (the keyboard may do that) imports nothing.
        cele << (wiersz->checkState(0) == Qt::Checked && numer.isValid() ? numer.toInt()
                                                                         : kCelBrak);
    }
    return cele;
}

void TFormImportCSV::ImportujPlikCSV() {
    const QString nazwa = CSVFileName->Tekst();
    if (nazwa.isEmpty()) {
        interakcja().PokazKomunikat(QStringLiteral("Wskaż plik z danymi!"));
        return;
    }
    if (!QFileInfo::exists(nazwa)) {
        interakcja().PokazOstrzezenie(QStringLiteral("Nie można otworzyć pliku: ") + nazwa);
        return;
    }
    if (ListViewPola->topLevelItemCount() == 0) {
        interakcja().PokazKomunikat(QStringLiteral("Wczytaj dane z pliku!"));
        return;
    }
    if (ComboBoxTypyObiektow->currentIndex() < 0 || KodZbioru.isEmpty()) {
        interakcja().PokazKomunikat(
            QStringLiteral("Wybierz zbiór go którego chcesz wczytać dane!"));
        return;
    }
    int zaznaczone = 0;
    for (int i = 0; i < ListViewPola->topLevelItemCount(); ++i)
        if (ListViewPola->topLevelItem(i)->checkState(0) == Qt::Checked)
            ++zaznaczone;
    if (zaznaczone < 3) {
        interakcja().PokazKomunikat(QStringLiteral("Połącz przynajmniej 3 kolumny z atrybutami!"));
        return;
    }

    ZadanieImportuCSV zadanie;
    zadanie.Plik = nazwa;
    zadanie.Separator = AdvComboBoxSep->currentText().at(0);
    zadanie.KodZbioru = KodZbioru;
    zadanie.Cele = celeKolumn();
    WynikImportuCSV wynik;
    {
        UTILfunTWaitCursor klepsydra;
        wynik = ImportujCSV(*gBaza, zadanie);
    }
    if (!wynik.Ok) {
        interakcja().PokazOstrzezenie(wynik.Blad);
        return;
    }
    LiczbaZaimportowanych += wynik.Dodane;
    interakcja().PokazKomunikat(wynik.Komunikat());
}
