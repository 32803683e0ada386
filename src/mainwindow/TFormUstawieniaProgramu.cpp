#include "mainwindow/TFormUstawieniaProgramu.h"

#include "editing/Malowanie.h"
#include "editing/WalidatorWartosci.h"
#include "mainwindow/DelegatKafelka.h"
#include "mainwindow/PanelKoloru.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Srodowisko.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// The tile-frame preview: the dialog paints it.
class PodgladRamki : public QWidget {
public:
    explicit PodgladRamki(const TFormUstawieniaProgramu& dialog, QWidget* rodzic)
        : QWidget(rodzic), m_dialog(dialog) {
        setObjectName(QStringLiteral("PaintBoxPodglad"));
        setFixedSize(200, 44);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        m_dialog.RysujPodglad(p, rect());
    }

private:
    const TFormUstawieniaProgramu& m_dialog;
};

QCheckBox* poleWyboru(const QString& podpis, const char* nazwa, QWidget* rodzic) {
    auto* pole = new QCheckBox(podpis, rodzic);
    pole->setObjectName(QLatin1String(nazwa));
    return pole;
}

QLineEdit* poleTekstu(const char* nazwa, QWidget* rodzic) {
    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(QLatin1String(nazwa));
    return pole;
}

QGroupBox* grupa(const QString& tytul, QWidget* rodzic) {
    return new QGroupBox(tytul, rodzic);
}

// Each control beside the setting it shows: filling the dialog and applying it walk the same
// pairs, so a control added to one direction cannot be missed in the other.
std::array<std::pair<QCheckBox*, bool*>, 8> polaWyboru(const TFormUstawieniaProgramu& d) {
    return {{{d.CheckBoxDwaZdjecia, &gZdjeciaDwieKolumny},
             {d.CheckBoxKopia, &gMakeBackupBeforeSave},
             {d.CheckBoxEdycjaID, &gAllowEditID},
             {d.CheckBoxEdycjaDatWpr, &gAllowEditDatWpr},
             {d.CheckBoxEdycjaDataMod, &gAllowEditDataMod},
             {d.CheckBoxAutoShow, &gAutoShow2Zdjecia},
             {d.CheckBoxCSVDokumenty, &gCSVEksportDokumenty},
             {d.CheckBoxCSVZdjecia, &gCSVEksportZdjec}}};
}
std::array<std::pair<QLineEdit*, QString*>, 6> polaWalut(const TFormUstawieniaProgramu& d) {
    return {{{d.EditWaluta, &gWaluta},
             {d.EditUSD, &gWalutaUSD},
             {d.EditEUR, &gWalutaEUR},
             {d.EditGBP, &gWalutaGBP},
             {d.EditCHF, &gWalutaCHF},
             {d.EditJPY, &gWalutaJPY}}};
}
std::array<std::pair<PanelKoloru*, int*>, 8> polaKolorow(const TFormUstawieniaProgramu& d) {
    return {{{d.PanelBackColor, &gBackColor},
             {d.PanelTextColor, &gRamkaColorText},
             {d.PanelRamkaBack, &gRamkaColorBack},
             {d.PanelRamkaBackTo, &gRamkaColorBackTo},
             {d.PanelRamkaLine, &gRamkaColorLine},
             {d.PanelListaBack, &gListaBackColor},
             {d.PanelListaNieparzysty, &gListaBackNieparzysty},
             {d.PanelListaParzysty, &gListaBackParzysty}}};
}
std::array<std::pair<QSpinBox*, int*>, 4> polaMarginesow(const TFormUstawieniaProgramu& d) {
    return {{{d.EditMarginT, &gMarginT},
             {d.EditMarginB, &gMarginB},
             {d.EditMarginL, &gMarginL},
             {d.EditMarginR, &gMarginR}}};
}

// The frame's colours and their captions, which only the drawn styles use.
QList<QWidget*> koloryRamki(const TFormUstawieniaProgramu& d) {
    return {d.PanelRamkaBack, d.PanelRamkaBackTo, d.PanelRamkaLine, d.LabelRamkaBack,
            d.LabelRamkaLine};
}

} // namespace

TFormUstawieniaProgramu::TFormUstawieniaProgramu(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormUstawieniaProgramu"));
    setWindowTitle(QStringLiteral("Ustawienia programu"));

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    zbudujOgolne();
    zbudujWaluty();
    zbudujUstawienia();
    zbudujFolder();
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        if (PageControl->currentWidget() == TabUstawienia && !Wypelnianie)
            PaintBoxPodgladPaint();
    });

    BitBtnZapisz = new QPushButton(QStringLiteral("Zastosuj"), this);
    BitBtnZapisz->setObjectName(QStringLiteral("BitBtnZapisz"));
    BitBtnZapisz->setEnabled(false);
    BitBtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtnZamknij->setObjectName(QStringLiteral("BitBtnZamknij"));
    connect(BitBtnZapisz, &QPushButton::clicked, this, &TFormUstawieniaProgramu::BitBtnZapiszClick);
    connect(BitBtnZamknij, &QPushButton::clicked, this, &TFormUstawieniaProgramu::reject);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtnZapisz);
    przyciski->addWidget(BitBtnZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(PageControl);
    uklad->addLayout(przyciski);

    // Every change of a control counts, except while the dialog fills them.
    for (QCheckBox* pole : findChildren<QCheckBox*>())
        connect(pole, &QCheckBox::toggled, this, &TFormUstawieniaProgramu::ZmianaDanych);
    for (const auto& pole : polaWalut(*this))
        connect(pole.first, &QLineEdit::textChanged, this, &TFormUstawieniaProgramu::ZmianaDanych);
    for (const auto& pole : polaMarginesow(*this)) {
        connect(pole.first, &QSpinBox::valueChanged, this, &TFormUstawieniaProgramu::ZmianaDanych);
        connect(pole.first, &QSpinBox::editingFinished, this,
                &TFormUstawieniaProgramu::AdvEditMarginTopExit);
    }
    for (QComboBox* lista : {AdvComboBoxKsztaltRamki, ComboBoxCzcionka, ComboBoxSeparator})
        connect(lista, &QComboBox::currentIndexChanged, this,
                &TFormUstawieniaProgramu::AdvComboBoxKsztaltRamkiChange);
    for (PanelKoloru* panel : findChildren<PanelKoloru*>())
        connect(panel, &PanelKoloru::Klikniety, this,
                [this, panel] { Ustawienia_TextColorClick(panel); });
    resize(560, 470);
}

void TFormUstawieniaProgramu::zbudujOgolne() {
    TabOgolne = new QWidget;
    TabOgolne->setObjectName(QStringLiteral("TabOgolne"));
    CheckBoxDwaZdjecia = poleWyboru(QStringLiteral("Pokaż na podglądzie dwa pierwsze zdjęcia"),
                                    "CheckBoxDwaZdjecia", TabOgolne);
    CheckBoxKopia = poleWyboru(
        QStringLiteral("Automatycznie twórz kopię pliku z danymi przed zapisaniem zmian"),
        "CheckBoxKopia", TabOgolne);
    CheckBoxEdycjaID = poleWyboru(QStringLiteral("Zezwalaj na edycję zawartości pola ID"),
                                  "CheckBoxEdycjaID", TabOgolne);
    CheckBoxEdycjaDatWpr =
        poleWyboru(QStringLiteral("Zezwalaj na edycję zawartości pola Data wprowadzenia"),
                   "CheckBoxEdycjaDatWpr", TabOgolne);
    CheckBoxEdycjaDataMod =
        poleWyboru(QStringLiteral("Zezwalaj na edycję zawartości pola Data modyfikacji"),
                   "CheckBoxEdycjaDataMod", TabOgolne);
    CheckBoxAutoShow = poleWyboru(QStringLiteral("Automatycznie powiększaj 2 zdjęcia (jeżeli są)"),
                                  "CheckBoxAutoShow", TabOgolne);
    CheckBoxAutoShow->hide();
    auto* uklad = new QVBoxLayout(TabOgolne);
    for (QCheckBox* pole : {CheckBoxDwaZdjecia, CheckBoxKopia, CheckBoxEdycjaID,
                            CheckBoxEdycjaDatWpr, CheckBoxEdycjaDataMod})
        uklad->addWidget(pole);
    uklad->addStretch();
    PageControl->addTab(TabOgolne, QStringLiteral("Ogólne"));
}

void TFormUstawieniaProgramu::zbudujWaluty() {
    TabWaluty = new QWidget;
    TabWaluty->setObjectName(QStringLiteral("TabWaluty"));
    EditWaluta = poleTekstu("EditWaluta", TabWaluty);
    EditWaluta->setMaximumWidth(120);
    auto* lokalna = new QFormLayout;
    lokalna->addRow(QStringLiteral("Lokalna waluta"), EditWaluta);

    QGroupBox* kursy = grupa(QStringLiteral(" Kursy walut do waluty lokalnej  "), TabWaluty);
    auto* formularz = new QFormLayout(kursy);
    const std::pair<QLineEdit**, const char*> pola[] = {{&EditUSD, "USD"},
                                                        {&EditEUR, "EUR"},
                                                        {&EditGBP, "GBP"},
                                                        {&EditCHF, "CHF"},
                                                        {&EditJPY, "JPY"}};
    for (const auto& [pole, waluta] : pola) {
        *pole = poleTekstu(QByteArray("Edit").append(waluta).constData(), kursy);
        (*pole)->setAlignment(Qt::AlignRight);
        (*pole)->setMaximumWidth(120);
        // A rate multiplies every amount in its currency: it is typed as a price is.
        WalidatorWartosci::Ustaw(**pole, WalidatorWartosci::Rodzaj::Kwota);
        formularz->addRow(QLatin1String(waluta), *pole);
    }
    auto* uklad = new QVBoxLayout(TabWaluty);
    uklad->addLayout(lokalna);
    uklad->addWidget(kursy);
    uklad->addStretch();
    PageControl->addTab(TabWaluty, QStringLiteral("Waluty"));
}

void TFormUstawieniaProgramu::zbudujUstawienia() {
    TabUstawienia = new QWidget;
    TabUstawienia->setObjectName(QStringLiteral("TabUstawienia"));
    const auto panel = [](const char* nazwa, QWidget* rodzic) {
        auto* p = new PanelKoloru(rodzic);
        p->setObjectName(QLatin1String(nazwa));
        return p;
    };

    QGroupBox* kafelki = grupa(QStringLiteral("  Widok Kafelki  "), TabUstawienia);
    PanelBackColor = panel("PanelBackColor", kafelki);
    auto* ukladKafelkow = new QHBoxLayout(kafelki);
    ukladKafelkow->addWidget(new QLabel(QStringLiteral("Kolor tła "), kafelki));
    ukladKafelkow->addWidget(PanelBackColor);
    ukladKafelkow->addStretch();

    QGroupBox* ramka = grupa(QStringLiteral(" Ramka pod zdjęciem "), TabUstawienia);
    PanelTextColor = panel("PanelTextColor", ramka);
    AdvComboBoxKsztaltRamki = new QComboBox(ramka);
    AdvComboBoxKsztaltRamki->setObjectName(QStringLiteral("AdvComboBoxKsztaltRamki"));
    AdvComboBoxKsztaltRamki->addItems(
        {QStringLiteral("Ramka 1"), QStringLiteral("Ramka 2"), QStringLiteral("Ramka 3"),
         QStringLiteral("Ramka prostokątna"), QStringLiteral("Ramka z zaokrąglonymi narożnikami")});
    PanelRamkaBack = panel("PanelRamkaBack", ramka);
    PanelRamkaBackTo = panel("PanelRamkaBackTo", ramka);
    PanelRamkaLine = panel("PanelRamkaLine", ramka);
    LabelRamkaBack = new QLabel(QStringLiteral("Kolor tła"), ramka);
    LabelRamkaLine = new QLabel(QStringLiteral("Kolor linii"), ramka);
    PaintBoxPodglad = new PodgladRamki(*this, ramka);
    auto* siatka = new QGridLayout(ramka);
    siatka->addWidget(new QLabel(QStringLiteral("Kolor tekstu"), ramka), 0, 0);
    siatka->addWidget(PanelTextColor, 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Rodzaj"), ramka), 1, 0);
    siatka->addWidget(AdvComboBoxKsztaltRamki, 1, 1, 1, 3);
    siatka->addWidget(LabelRamkaBack, 2, 0);
    siatka->addWidget(PanelRamkaBack, 2, 1);
    siatka->addWidget(PanelRamkaBackTo, 2, 2);
    siatka->addWidget(LabelRamkaLine, 3, 0);
    siatka->addWidget(PanelRamkaLine, 3, 1);
    siatka->addWidget(PaintBoxPodglad, 0, 4, 4, 1, Qt::AlignCenter);
    siatka->setColumnStretch(3, 1);
    // The frame's colours come and go with the style: their place stays, so nothing jumps.
    for (QWidget* w : koloryRamki(*this)) {
        QSizePolicy zasady = w->sizePolicy();
        zasady.setRetainSizeWhenHidden(true);
        w->setSizePolicy(zasady);
    }

    QGroupBox* lista = grupa(QStringLiteral(" Widok Lista "), TabUstawienia);
    ComboBoxCzcionka = new QComboBox(lista);
    ComboBoxCzcionka->setObjectName(QStringLiteral("ComboBoxCzcionka"));
    ComboBoxCzcionka->addItems(QFontDatabase::families());
    // The list's row colours are kept in the settings, but the list paints none of them.
    PanelListaBack = panel("PanelListaBack", lista);
    PanelListaNieparzysty = panel("PanelListaNieparzysty", lista);
    PanelListaParzysty = panel("PanelListaParzysty", lista);
    for (PanelKoloru* ukryty : {PanelListaBack, PanelListaNieparzysty, PanelListaParzysty})
        ukryty->hide();
    auto* ukladListy = new QHBoxLayout(lista);
    ukladListy->addWidget(new QLabel(QStringLiteral("Domyślna czcionka"), lista));
    ukladListy->addWidget(ComboBoxCzcionka, 1);

    QGroupBox* csv = grupa(QStringLiteral(" Eksport CSV "), TabUstawienia);
    ComboBoxSeparator = new QComboBox(csv);
    ComboBoxSeparator->setObjectName(QStringLiteral("ComboBoxSeparator"));
    ComboBoxSeparator->addItems({QStringLiteral(";"), QStringLiteral(",")});
    CheckBoxCSVDokumenty =
        poleWyboru(QStringLiteral("Eksportuj dokumenty"), "CheckBoxCSVDokumenty", csv);
    CheckBoxCSVZdjecia = poleWyboru(QStringLiteral("Eksportuj zdjęcia"), "CheckBoxCSVZdjecia", csv);
    auto* ukladCsv = new QHBoxLayout(csv);
    ukladCsv->addWidget(new QLabel(QStringLiteral("Separator pól"), csv));
    ukladCsv->addWidget(ComboBoxSeparator);
    ukladCsv->addSpacing(12);
    ukladCsv->addWidget(CheckBoxCSVDokumenty);
    ukladCsv->addWidget(CheckBoxCSVZdjecia);
    ukladCsv->addStretch();

    QGroupBox* marginesy = grupa(QStringLiteral("Marginesy wydruku [mm]"), TabUstawienia);
    auto* ukladMarginesow = new QHBoxLayout(marginesy);
    const struct {
        QSpinBox** pole;
        const char* nazwa;
        const char* podpis;
    } pola[] = {{&EditMarginT, "EditMarginT", "Górny"},
                {&EditMarginB, "EditMarginB", "Dolny"},
                {&EditMarginL, "EditMarginL", "Lewy"},
                {&EditMarginR, "EditMarginR", "Prawy"}};
    for (const auto& [pole, nazwa, podpis] : pola) {
        *pole = new QSpinBox(marginesy);
        (*pole)->setObjectName(QLatin1String(nazwa));
        (*pole)->setRange(0, 999);
        ukladMarginesow->addWidget(new QLabel(QString::fromUtf8(podpis), marginesy));
        ukladMarginesow->addWidget(*pole);
    }
    ukladMarginesow->addStretch();

    auto* uklad = new QVBoxLayout(TabUstawienia);
    for (QGroupBox* g : {kafelki, ramka, lista, csv, marginesy})
        uklad->addWidget(g);
    uklad->addStretch();
    PageControl->addTab(TabUstawienia, QStringLiteral("Ustawienia"));
}

void TFormUstawieniaProgramu::zbudujFolder() {
    TabFolder = new QWidget;
    TabFolder->setObjectName(QStringLiteral("TabFolder"));
    auto* formularz = new QFormLayout(TabFolder);
    EditFolderDane = poleTekstu("EditFolderDane", TabFolder);
    EditFolderDane->setReadOnly(true);
    ButtonFolderDane = new QPushButton(QStringLiteral("..."), TabFolder);
    ButtonFolderDane->setObjectName(QStringLiteral("ButtonFolderDane"));
    ButtonFolderDane->setFixedWidth(32);
    connect(ButtonFolderDane, &QPushButton::clicked, this,
            &TFormUstawieniaProgramu::AdvDirectoryFolderDaneShowDirectoryDialog);
    connect(EditFolderDane, &QLineEdit::textChanged, this, &TFormUstawieniaProgramu::FolderChange);
    auto* glowny = new QHBoxLayout;
    glowny->addWidget(EditFolderDane);
    glowny->addWidget(ButtonFolderDane);
    formularz->addRow(QStringLiteral("Folder główny"), glowny);
    for (const char* podpis : {"Dane", "Zdjęcia i dokumenty", "Archiwum", "Miniatury zdjęć",
                               "Ustawienia", "Raporty i wydruki"}) {
        auto* pole = new QLineEdit(TabFolder);
        pole->setReadOnly(true);
        FolderyPochodne << pole;
        formularz->addRow(QString::fromUtf8(podpis), pole);
    }
    PageControl->addTab(TabFolder, QStringLiteral("Miejsce przechowywania danych"));
}

void TFormUstawieniaProgramu::PokazUstawienia(int tryb) {
    ZmianaWygladu = false;
    Tryb = tryb;
    Wypelnianie = true;
    Zmieniono = false;
    if (tryb == 10)
        NowyFolderDanych = gFolderDanych;
    UstawieniaDoFormularza();
    Zmieniono = false;
    Wypelnianie = false;
    BitBtnZapisz->setEnabled(false);
}

void TFormUstawieniaProgramu::UstawieniaDoFormularza() {
    for (const auto& [pole, zmienna] : polaWyboru(*this))
        pole->setChecked(*zmienna);
    for (const auto& [pole, zmienna] : polaWalut(*this))
        pole->setText(*zmienna);
    for (const auto& [panel, zmienna] : polaKolorow(*this))
        panel->UstawKolor(*zmienna);
    AdvComboBoxKsztaltRamki->setCurrentIndex(std::clamp(gRamkaStyle, 0, 4));
    ComboBoxSeparator->setCurrentIndex(gCSVEksportSeparator == 1 ? 1 : 0);

    int czcionka = ComboBoxCzcionka->findText(gListyCzcionka, Qt::MatchFixedString);
    if (gListyCzcionka.isEmpty() || czcionka < 0)
        czcionka = ComboBoxCzcionka->findText(QStringLiteral("Tahoma"), Qt::MatchFixedString);
    ComboBoxCzcionka->setCurrentIndex(czcionka);

    for (const auto& [pole, zmienna] : polaMarginesow(*this))
        pole->setValue(*zmienna);

    // The same text does not signal a change: the derived folders are refilled anyway.
    EditFolderDane->setText(gFolderDanych);
    FolderChange();
}

void TFormUstawieniaProgramu::UstawieniaZFormularza() {
    ZmianaWygladu =
        PanelTextColor->Kolor() != gRamkaColorText || PanelBackColor->Kolor() != gBackColor;
    for (const auto& [pole, zmienna] : polaWyboru(*this))
        *zmienna = pole->isChecked();
    for (const auto& [pole, zmienna] : polaWalut(*this))
        *zmienna = pole->text();
    for (const auto& [panel, zmienna] : polaKolorow(*this))
        *zmienna = panel->Kolor();
    gRamkaStyle = AdvComboBoxKsztaltRamki->currentIndex();
    gCSVEksportSeparator = ComboBoxSeparator->currentIndex();
    // No font chosen (the stored one and "Tahoma" are both missing here): the list keeps its own.
    if (ComboBoxCzcionka->currentIndex() >= 0)
        gListyCzcionka = ComboBoxCzcionka->currentText();

    AdvEditMarginTopExit();
    for (const auto& [pole, zmienna] : polaMarginesow(*this))
        *zmienna = pole->value();

    NowyFolderDanych = EditFolderDane->text();
    Zmieniono = false;
}

void TFormUstawieniaProgramu::oznaczZmiane() {
    Zmieniono = true;
    BitBtnZapisz->setEnabled(true);
}

void TFormUstawieniaProgramu::ZmianaDanych() {
    if (Wypelnianie)
        return;
    oznaczZmiane();
}

void TFormUstawieniaProgramu::AdvComboBoxKsztaltRamkiChange() {
    if (Wypelnianie)
        return;
    PaintBoxPodgladPaint();
    oznaczZmiane();
}

void TFormUstawieniaProgramu::Ustawienia_TextColorClick(PanelKoloru* panel) {
    int kolor = panel->Kolor();
    if (!interakcja().WybierzKolor(kolor))
        return;
    panel->UstawKolor(kolor);
    oznaczZmiane();
    PaintBoxPodglad->update();
}

void TFormUstawieniaProgramu::AdvEditMarginTopExit() {
    for (QSpinBox* pole : {EditMarginL, EditMarginR, EditMarginT})
        if (pole->value() < 5)
            pole->setValue(5);
    if (EditMarginB->value() < 10)
        EditMarginB->setValue(10);
}

void TFormUstawieniaProgramu::FolderChange() {
    if (UstawianieFolderu)
        return;
    const QString tekst = EditFolderDane->text();
    const QString sciezka = tekst.isEmpty() ? tekst : ZUkosnikiem(QDir::cleanPath(tekst));
    UstawianieFolderu = true;
    EditFolderDane->setText(sciezka);
    UstawianieFolderu = false;
    const QString pochodne[] = {
        QStringLiteral("BazaDanych/"),          QStringLiteral("BazaDanych/Multimedia/"),
        QStringLiteral("BazaDanych/Archiwum/"), QStringLiteral("Miniatury/"),
        QStringLiteral("Ustawienia/"),          QStringLiteral("Raporty/")};
    for (int i = 0; i < FolderyPochodne.size(); ++i)
        FolderyPochodne[i]->setText(sciezka.isEmpty() ? QString() : sciezka + pochodne[i]);
    if (!Wypelnianie)
        oznaczZmiane();
}

void TFormUstawieniaProgramu::AdvDirectoryFolderDaneShowDirectoryDialog() {
    const QString folder =
        interakcja().WybierzFolder(QStringLiteral("Wskaż Folder główny"), EditFolderDane->text());
    if (!folder.isEmpty())
        EditFolderDane->setText(folder);
}

QString TFormUstawieniaProgramu::obrazRamki(int styl, bool* istnieje) const {
    QString brakujacy;
    const QString obraz = ObrazPaska(gFolderProgramu, styl, &brakujacy);
    *istnieje = !obraz.isEmpty();
    return *istnieje ? obraz : brakujacy;
}

void TFormUstawieniaProgramu::PaintBoxPodgladPaint() {
    const int styl = AdvComboBoxKsztaltRamki->currentIndex();
    const bool kolory = styl == 3 || styl == 4;
    for (QWidget* w : koloryRamki(*this))
        w->setVisible(kolory);
    if (styl >= 0 && styl <= 2) {
        bool istnieje = false;
        const QString obraz = obrazRamki(styl, &istnieje);
        if (!istnieje) {
            interakcja().PokazOstrzezenie(QStringLiteral("Brak pliku: ") + obraz);
            // The change of the list repaints and marks the dialog changed.
            AdvComboBoxKsztaltRamki->setCurrentIndex(3);
            return;
        }
    }
    PaintBoxPodglad->update();
}

void TFormUstawieniaProgramu::RysujPodglad(QPainter& p, const QRect& r) const {
    p.fillRect(r, palette().color(QPalette::Window));
    const int styl = AdvComboBoxKsztaltRamki->currentIndex();
    if (styl >= 0 && styl <= 2) {
        bool istnieje = false;
        const QString obraz = obrazRamki(styl, &istnieje);
        if (!istnieje)
            return;
        RysujMiniature(p, r, 0, false, obraz, 0x00FFFFFF, false, WyrownaniePionowe::Gora, false,
                       true, true);
    } else if (styl == 3 || styl == 4) {
        RysujRamke(p, r, PanelRamkaBack->Kolor(), 200, PanelRamkaLine->Kolor(), 1.0,
                   styl == 4 ? 2.0 : 0.0, PanelRamkaBackTo->Kolor());
    }
    RysujNapis(p, r.center().x(), r.center().y(), 1.0, 1, 1, 0, PanelTextColor->Kolor(), 12,
               QStringLiteral("Podgląd"), QStringLiteral("Tahoma"));
}

void TFormUstawieniaProgramu::FormActivate() {
    const bool ogolny = Tryb != 10;
    // Taken before the pages are hidden: hiding the page in front brings a neighbour forward.
    QWidget* biezaca = PageControl->currentWidget();
    for (QWidget* strona : {TabOgolne, TabWaluty, TabUstawienia})
        PageControl->setTabVisible(PageControl->indexOf(strona), ogolny);
    PageControl->setTabVisible(PageControl->indexOf(TabFolder), !ogolny);
    const bool wTrybie = ogolny ? biezaca != TabFolder : biezaca == TabFolder;
    if (!wTrybie)
        PageControl->setCurrentWidget(ogolny ? TabOgolne : TabFolder);
    if (PageControl->currentWidget() == TabUstawienia)
        PaintBoxPodgladPaint();
}

void TFormUstawieniaProgramu::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    FormActivate();
}

bool TFormUstawieniaProgramu::KursyPoprawne() {
    for (QLineEdit* pole : {EditUSD, EditEUR, EditGBP, EditCHF, EditJPY}) {
        if (WalidatorWartosci::Poprawna(*pole))
            continue;
        // A rate that is no number would count as 1 and turn every total in it wrong.
        PageControl->setCurrentWidget(TabWaluty);
        WalidatorWartosci::OznaczStan(*pole);
        pole->setFocus();
        pole->selectAll();
        interakcja().PokazOstrzezenie(
            QStringLiteral("Kurs waluty %1 nie jest liczbą: „%2”.\n\nWpisz kurs tak jak cenę, "
                           "np. 4,30, albo zostaw pole puste.")
                .arg(pole->objectName().mid(4), pole->text()));
        return false;
    }
    return true;
}

void TFormUstawieniaProgramu::BitBtnZapiszClick() {
    if (!KursyPoprawne())
        return;
    UstawieniaZFormularza();
    accept();
}

void TFormUstawieniaProgramu::FormClose() {
    if (!Zmieniono) {
        QDialog::reject();
        return;
    }
    switch (interakcja().PytanieTakNieAnuluj(QStringLiteral("Uwaga"),
                                             QStringLiteral("Zapisać zmiany?"))) {
    case OdpowiedzTNA::Anuluj:
        return;
    case OdpowiedzTNA::Tak:
        // Applied as by "Zastosuj": the caller takes the results over.
        if (!KursyPoprawne())
            return;
        UstawieniaZFormularza();
        accept();
        return;
    case OdpowiedzTNA::Nie:
        QDialog::reject();
        return;
    }
}

void TFormUstawieniaProgramu::reject() {
    FormClose();
}
