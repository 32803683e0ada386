// The panes of the main window. Their content (the tree, the list and tiles, the details page,
// the toolbar's commands) is filled by the parts that own it.
#include "mainwindow/TFormSlownikDrzew.h"

#include "model/Zmienneglobalne.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The light blue of the header strips (0xFFC488 in the settings' BGR order).
const QColor kBlekit(0x88, 0xC4, 0xFF);

QWidget* pasek(QWidget* rodzic, int wysokosc, const QColor& kolor) {
    auto* w = new QWidget(rodzic);
    w->setFixedHeight(wysokosc);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kolor);
    w->setPalette(p);
    return w;
}

QPushButton* przycisk(const QString& tekst, const char* nazwa, QWidget* rodzic) {
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QLatin1String(nazwa));
    b->setMinimumWidth(80);
    // Each command is enabled by the part that handles it.
    b->setEnabled(false);
    return b;
}

} // namespace

void TFormSlownikDrzew::zbudujUklad() {
    resize(1039, 647);
    setMinimumSize(700, 550);
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());

    auto* centralny = new QWidget(this);
    auto* ukladCentralny = new QVBoxLayout(centralny);
    ukladCentralny->setContentsMargins(0, 0, 0, 0);
    ukladCentralny->setSpacing(0);
    setCentralWidget(centralny);

    // All content lies on one white panel, hidden until the start-up timer shows it.
    PanelGlowny = pasek(centralny, 0, Qt::white);
    PanelGlowny->setMinimumHeight(0);
    PanelGlowny->setMaximumHeight(QWIDGETSIZE_MAX);
    PanelGlowny->setObjectName(QStringLiteral("PanelGlowny"));
    PanelGlowny->hide();
    ukladCentralny->addWidget(PanelGlowny);
    auto* ukladPanelu = new QVBoxLayout(PanelGlowny);
    ukladPanelu->setContentsMargins(0, 0, 0, 0);
    ukladPanelu->setSpacing(0);

    ObrazTla = new QLabel(PanelGlowny);
    ObrazTla->setObjectName(QStringLiteral("ObrazTla"));
    ObrazTla->setAlignment(Qt::AlignCenter);
    const QPixmap tlo(gFolderProgramu + QStringLiteral("IMG/tlo.png"));
    if (!tlo.isNull())
        ObrazTla->setPixmap(tlo);
    ukladPanelu->addWidget(ObrazTla, 1);

    ObszarRoboczy = new QWidget(PanelGlowny);
    ObszarRoboczy->setObjectName(QStringLiteral("ObszarRoboczy"));
    ObszarRoboczy->hide();
    ukladPanelu->addWidget(ObszarRoboczy, 1);
    auto* ukladRoboczy = new QVBoxLayout(ObszarRoboczy);
    ukladRoboczy->setContentsMargins(0, 0, 0, 0);
    ukladRoboczy->setSpacing(0);

    SplitterGlowny = new QSplitter(Qt::Horizontal, ObszarRoboczy);
    SplitterGlowny->setHandleWidth(6);
    ukladRoboczy->addWidget(SplitterGlowny, 1);

    // The tree pane: its header strip, the tree, the strip of the grouping buttons.
    PanelDrzewa = new QWidget(SplitterGlowny);
    PanelDrzewa->setObjectName(QStringLiteral("PanelDrzewa"));
    auto* ukladDrzewa = new QVBoxLayout(PanelDrzewa);
    ukladDrzewa->setContentsMargins(0, 0, 0, 0);
    ukladDrzewa->setSpacing(0);
    QWidget* naglowekDrzewa = pasek(PanelDrzewa, 27, kBlekit);
    auto* ukladNaglowka = new QHBoxLayout(naglowekDrzewa);
    ukladNaglowka->setContentsMargins(6, 0, 2, 0);
    LabelNaglowekZbiorow = new QLabel(naglowekDrzewa);
    LabelNaglowekZbiorow->setObjectName(QStringLiteral("LabelNaglowekZbiorow"));
    ukladNaglowka->addWidget(LabelNaglowekZbiorow, 1);
    ukladDrzewa->addWidget(naglowekDrzewa);
    Drzewo = new QWidget(PanelDrzewa);
    Drzewo->setObjectName(QStringLiteral("Drzewo"));
    ukladDrzewa->addWidget(Drzewo, 1);
    SplitterGlowny->addWidget(PanelDrzewa);

    // The right pane: title bar, toolbar, then the list beside the details.
    auto* prawy = new QWidget(SplitterGlowny);
    auto* ukladPrawy = new QVBoxLayout(prawy);
    ukladPrawy->setContentsMargins(0, 0, 0, 0);
    ukladPrawy->setSpacing(0);
    QWidget* pasekTytulu = pasek(prawy, 30, kBlekit);
    auto* ukladTytulu = new QHBoxLayout(pasekTytulu);
    ukladTytulu->setContentsMargins(8, 0, 8, 0);
    LabelTytul = new QLabel(pasekTytulu);
    LabelTytul->setObjectName(QStringLiteral("LabelTytul"));
    QFont czcionkaTytulu = LabelTytul->font();
    czcionkaTytulu.setBold(true);
    czcionkaTytulu.setPixelSize(16);
    LabelTytul->setFont(czcionkaTytulu);
    LabelTytul->setStyleSheet(QStringLiteral("color: white;"));
    ukladTytulu->addWidget(LabelTytul, 1);
    ukladPrawy->addWidget(pasekTytulu);

    PasekNarzedzi = new QWidget(prawy);
    PasekNarzedzi->setObjectName(QStringLiteral("PasekNarzedzi"));
    PasekNarzedzi->setFixedHeight(33);
    ukladPrawy->addWidget(PasekNarzedzi);

    SplitterSzczegolow = new QSplitter(Qt::Horizontal, prawy);
    SplitterSzczegolow->setHandleWidth(6);
    ukladPrawy->addWidget(SplitterSzczegolow, 1);

    auto* lewaCzesc = new QWidget(SplitterSzczegolow);
    auto* ukladListy = new QVBoxLayout(lewaCzesc);
    ukladListy->setContentsMargins(0, 0, 0, 0);
    ukladListy->setSpacing(0);
    PanelListy = new QWidget(lewaCzesc);
    PanelListy->setObjectName(QStringLiteral("PanelListy"));
    ukladListy->addWidget(PanelListy, 1);
    PasekPrzyciskow = new QWidget(lewaCzesc);
    PasekPrzyciskow->setFixedHeight(41);
    auto* ukladPrzyciskow = new QHBoxLayout(PasekPrzyciskow);
    ukladPrzyciskow->setContentsMargins(6, 4, 6, 4);
    ButtonPomoc = przycisk(QStringLiteral("Pomoc"), "ButtonPomoc", PasekPrzyciskow);
    ukladPrzyciskow->addWidget(ButtonPomoc);
    ukladPrzyciskow->addStretch(1);
    ButtonPodglad = przycisk(QStringLiteral("Podgląd"), "ButtonPodglad", PasekPrzyciskow);
    ButtonDodaj = przycisk(QStringLiteral("Dodaj"), "ButtonDodaj", PasekPrzyciskow);
    ButtonISBN = przycisk(QStringLiteral("ISBN"), "ButtonISBN", PasekPrzyciskow);
    ButtonEdytuj = przycisk(QStringLiteral("Edytuj"), "ButtonEdytuj", PasekPrzyciskow);
    ButtonUsun = przycisk(QStringLiteral("Usuń"), "ButtonUsun", PasekPrzyciskow);
    for (QPushButton* b : {ButtonPodglad, ButtonDodaj, ButtonISBN, ButtonEdytuj, ButtonUsun})
        ukladPrzyciskow->addWidget(b);
    ukladListy->addWidget(PasekPrzyciskow);
    SplitterSzczegolow->addWidget(lewaCzesc);

    PanelSzczegolow = new QWidget(SplitterSzczegolow);
    PanelSzczegolow->setObjectName(QStringLiteral("PanelSzczegolow"));
    SplitterSzczegolow->addWidget(PanelSzczegolow);
    SplitterSzczegolow->setStretchFactor(0, 1);
    SplitterSzczegolow->setStretchFactor(1, 0);
    SplitterSzczegolow->setCollapsible(0, false);
    SplitterSzczegolow->setSizes({600, gSzczegolySzerokosc > 0 ? gSzczegolySzerokosc : 500});

    SplitterGlowny->addWidget(prawy);
    SplitterGlowny->setStretchFactor(1, 1);
    SplitterGlowny->setSizes({185, 850});

    // The status strip: the count of entries and the sums of the selection.
    auto* status = new QWidget(ObszarRoboczy);
    status->setFixedHeight(39);
    auto* ukladStatusu = new QHBoxLayout(status);
    ukladStatusu->setContentsMargins(8, 0, 8, 0);
    LabelLiczba = new QLabel(status);
    LabelLiczba->setObjectName(QStringLiteral("LabelLiczba"));
    LabelSumator = new QLabel(status);
    LabelSumator->setObjectName(QStringLiteral("LabelSumator"));
    for (QLabel* l : {LabelLiczba, LabelSumator}) {
        QFont f = l->font();
        f.setBold(true);
        f.setPixelSize(11);
        l->setFont(f);
    }
    // The sums may be long (every price attribute of the type): they take the rest of the strip
    // and wrap onto a second line rather than widen the window.
    LabelSumator->setWordWrap(true);
    LabelSumator->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelSumator->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ukladStatusu->addWidget(LabelLiczba);
    ukladStatusu->addSpacing(16);
    ukladStatusu->addWidget(LabelSumator, 1);
    ukladRoboczy->addWidget(status);

    zbudujDrzewo();
    zbudujListe();
}

void TFormSlownikDrzew::zbudujMenu() {
    QMenu* plik = menuBar()->addMenu(QStringLiteral("&Plik"));
    ZapiszM = plik->addAction(QStringLiteral("Zapisz"));
    ZapiszM->setObjectName(QStringLiteral("ZapiszM"));
    ZapiszM->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(ZapiszM, &QAction::triggered, this, &TFormSlownikDrzew::ZapiszMClick);
    plik->addSeparator();
    ZamknijM = plik->addAction(QStringLiteral("Zamknij"));
    ZamknijM->setObjectName(QStringLiteral("ZamknijM"));
    connect(ZamknijM, &QAction::triggered, this, &TFormSlownikDrzew::ZamknijMClick);

    QMenu* edycja = menuBar()->addMenu(QStringLiteral("&Edycja"));
    QAction* edytuj = edycja->addAction(QStringLiteral("Edytuj ..."));
    edytuj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(edytuj, &QAction::triggered, this, &TFormSlownikDrzew::BitBtnEdytujDaneOsobyClick);
    QAction* usun = edycja->addAction(QStringLiteral("Usuń"));
    usun->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    connect(usun, &QAction::triggered, this, &TFormSlownikDrzew::BitBtnUsunOsobeClick);
    QAction* kopia = edycja->addAction(QStringLiteral("Wstaw jako nowy ..."));
    kopia->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
    connect(kopia, &QAction::triggered, this, &TFormSlownikDrzew::Wstawjakonowy1Click);

    PopupMenuTypyObiektow = new QMenu(this);
    PopupMenuTypyObiektow->setObjectName(QStringLiteral("PopupMenuTypyObiektow"));
    for (auto [przycisk, polecenie] :
         {std::pair{ButtonDodaj, &TFormSlownikDrzew::SpeedButtonDodajClick},
          {ButtonEdytuj, &TFormSlownikDrzew::BitBtnEdytujDaneOsobyClick},
          {ButtonUsun, &TFormSlownikDrzew::BitBtnUsunOsobeClick}}) {
        przycisk->setEnabled(true);
        connect(przycisk, &QPushButton::clicked, this, polecenie);
    }
    connect(LabelTytul, &QLabel::linkActivated, this, [this] { PokazMenuZbiorow(false); });

    QMenu* pomoc = menuBar()->addMenu(QStringLiteral("P&omoc"));
    Oprogramie1 = pomoc->addAction(QStringLiteral("O programie"));
    Oprogramie1->setObjectName(QStringLiteral("Oprogramie1"));
    connect(Oprogramie1, &QAction::triggered, this, &TFormSlownikDrzew::Oprogramie1Click);
}
