// The panes of the main window. Their content (the tree, the list and tiles, the details page,
// the toolbar's commands) is filled by the parts that own it.
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace {

// The light blue of the header strips (0xFFC488 in the settings' BGR order).
const QColor kBlekit(0x88, 0xC4, 0xFF);

// Makes a strip of fixed height filled with one colour. The parent owns it, and its content is
// left to the caller.
QWidget* pasek(QWidget* rodzic, int wysokosc, const QColor& kolor) {
    auto* w = new QWidget(rodzic);
    w->setFixedHeight(wysokosc);
    // A plain child widget does not paint its own background, so without this the palette colour
    // set below would not be seen.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kolor);
    w->setPalette(p);
    return w;
}

// A vertical layout that lays its widgets edge to edge.
QVBoxLayout* ukladPionowy(QWidget* rodzic) {
    // Constructing the layout with the widget installs it there. A widget holds one layout, so
    // call this once for each widget.
    auto* uklad = new QVBoxLayout(rodzic);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    return uklad;
}

// The caption of a header strip, taking the strip's width.
QLabel* etykietaPaska(QWidget* pasek, const char* nazwa, int lewyMargines, int prawyMargines) {
    // The strip gets its layout here, so it must not have one yet. The margins set how far the
    // text stays from the left and right edges.
    auto* uklad = new QHBoxLayout(pasek);
    uklad->setContentsMargins(lewyMargines, 0, prawyMargines, 0);
    auto* etykieta = new QLabel(pasek);
    etykieta->setObjectName(QLatin1String(nazwa));
    uklad->addWidget(etykieta, 1);
    return etykieta;
}

// Makes a button that starts disabled. zbudujMenu enables the four whose handlers it connects in
// its table, and WlaczPodglad switches ButtonPodglad with the selection.
QPushButton* przycisk(const QString& tekst, const char* nazwa, QWidget* rodzic) {
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QLatin1String(nazwa));
    b->setMinimumWidth(80);
    // Each command is enabled by the part that handles it.
    b->setEnabled(false);
    return b;
}

} // namespace

// Builds the widget tree from the outside in: the central widget, the white panel, the working
// area, then the splitters and their panes. It fills the members that the other builders rely on,
// such as the buttons and LabelTytul used by zbudujMenu, so it has to run before them.
void TFormSlownikDrzew::zbudujUklad() {
    QSize rozmiar(1039, 647);
    setMinimumSize(kMinimalnyRozmiar);
    // Without a window manager to maximise it, the window must still fit a small or scaled
    // screen (the frame's room is left).
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        // On a screen with 1024 x 600 available, the limit is 1016 x 568 and the window takes that
        // size instead of 1039 x 647.
        rozmiar = rozmiar.boundedTo(ekran->availableGeometry().size() - QSize(8, 32));
        // The minimum is lowered as well; a minimum larger than the screen would otherwise
        // override the reduced size in resize().
        setMinimumSize(kMinimalnyRozmiar.boundedTo(rozmiar));
    }
    resize(rozmiar);
    // Runs after resize() because rect() must already have the new size. Taking the window's own
    // centre from the screen's centre gives the top left corner.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());

    auto* centralny = new QWidget(this);
    QVBoxLayout* ukladCentralny = ukladPionowy(centralny);
    setCentralWidget(centralny);

    // The bar lies outside PanelGlowny, so it has its place at the top of the window even while
    // that panel is hidden.
    AdvProgressPobierzPliki = new QProgressBar(centralny);
    AdvProgressPobierzPliki->setObjectName(QStringLiteral("AdvProgressPobierzPliki"));
    AdvProgressPobierzPliki->setTextVisible(false);
    AdvProgressPobierzPliki->setFixedHeight(1);
    ukladCentralny->addWidget(AdvProgressPobierzPliki);

    // All content lies on one white panel, hidden until the start-up timer shows it.
    PanelGlowny = pasek(centralny, 0, Qt::white);
    // pasek() fixed the height at 0 and is used here just for the white fill. Both limits have to
    // be lifted, or the panel would stay flat.
    PanelGlowny->setMinimumHeight(0);
    PanelGlowny->setMaximumHeight(QWIDGETSIZE_MAX);
    PanelGlowny->setObjectName(QStringLiteral("PanelGlowny"));
    PanelGlowny->hide();
    ukladCentralny->addWidget(PanelGlowny);
    QVBoxLayout* ukladPanelu = ukladPionowy(PanelGlowny);

    ObrazTla = new QLabel(PanelGlowny);
    ObrazTla->setObjectName(QStringLiteral("ObrazTla"));
    ObrazTla->setAlignment(Qt::AlignCenter);
    // The path is joined without a separator, so gFolderProgramu must end with one. If the picture
    // cannot be loaded, the label stays empty but keeps its place.
    const QPixmap tlo(gFolderProgramu + QStringLiteral("IMG/tlo.png"));
    if (!tlo.isNull())
        ObrazTla->setPixmap(tlo);
    ukladPanelu->addWidget(ObrazTla, 1);

    ObszarRoboczy = new QWidget(PanelGlowny);
    ObszarRoboczy->setObjectName(QStringLiteral("ObszarRoboczy"));
    // A hidden widget takes no room in a layout, so ObrazTla has the whole panel until this area
    // is shown. Both have a stretch of 1 and would share the height if they were visible together.
    ObszarRoboczy->hide();
    ukladPanelu->addWidget(ObszarRoboczy, 1);
    QVBoxLayout* ukladRoboczy = ukladPionowy(ObszarRoboczy);

    SplitterGlowny = new QSplitter(Qt::Horizontal, ObszarRoboczy);
    SplitterGlowny->setHandleWidth(6);
    ukladRoboczy->addWidget(SplitterGlowny, 1);

    // The tree pane: its header strip, the tree, the strip of the grouping buttons.
    PanelDrzewa = new QWidget(SplitterGlowny);
    PanelDrzewa->setObjectName(QStringLiteral("PanelDrzewa"));
    QVBoxLayout* ukladDrzewa = ukladPionowy(PanelDrzewa);
    QWidget* naglowekDrzewa = pasek(PanelDrzewa, 27, kBlekit);
    LabelNaglowekZbiorow = etykietaPaska(naglowekDrzewa, "LabelNaglowekZbiorow", 6, 2);
    ukladDrzewa->addWidget(naglowekDrzewa);
    Drzewo = new QWidget(PanelDrzewa);
    Drzewo->setObjectName(QStringLiteral("Drzewo"));
    ukladDrzewa->addWidget(Drzewo, 1);
    SplitterGlowny->addWidget(PanelDrzewa);

    // The right pane: title bar, toolbar, then the list beside the details.
    auto* prawy = new QWidget(SplitterGlowny);
    QVBoxLayout* ukladPrawy = ukladPionowy(prawy);
    QWidget* pasekTytulu = pasek(prawy, 30, kBlekit);
    LabelTytul = etykietaPaska(pasekTytulu, "LabelTytul", 8, 8);
    QFont czcionkaTytulu = LabelTytul->font();
    czcionkaTytulu.setBold(true);
    czcionkaTytulu.setPixelSize(16);
    LabelTytul->setFont(czcionkaTytulu);
    LabelTytul->setStyleSheet(QStringLiteral("color: white;"));
    ukladPrawy->addWidget(pasekTytulu);

    // Left empty here. zbudujPasekSzukania makes its controls children of this widget, so it must
    // exist by then.
    PasekNarzedzi = new QWidget(prawy);
    PasekNarzedzi->setObjectName(QStringLiteral("PasekNarzedzi"));
    PasekNarzedzi->setFixedHeight(33);
    ukladPrawy->addWidget(PasekNarzedzi);

    SplitterSzczegolow = new QSplitter(Qt::Horizontal, prawy);
    SplitterSzczegolow->setHandleWidth(6);
    ukladPrawy->addWidget(SplitterSzczegolow, 1);

    // The list and the button row form one side of the splitter, so the buttons stay under the
    // list and the details pane has the full height.
    auto* lewaCzesc = new QWidget(SplitterSzczegolow);
    QVBoxLayout* ukladListy = ukladPionowy(lewaCzesc);
    PanelListy = new QWidget(lewaCzesc);
    PanelListy->setObjectName(QStringLiteral("PanelListy"));
    ukladListy->addWidget(PanelListy, 1);
    PasekPrzyciskow = new QWidget(lewaCzesc);
    PasekPrzyciskow->setFixedHeight(41);
    auto* ukladPrzyciskow = new QHBoxLayout(PasekPrzyciskow);
    // Of the 41 pixels of height, 4 above and 4 below are margin, which leaves 33 for the buttons.
    ukladPrzyciskow->setContentsMargins(6, 4, 6, 4);
    ButtonPomoc = przycisk(QStringLiteral("Pomoc"), "ButtonPomoc", PasekPrzyciskow);
    ukladPrzyciskow->addWidget(ButtonPomoc);
    // The stretch keeps the help button at the left edge and pushes the other commands to the
    // right.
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
    // Needs both PanelSzczegolow, which it fills, and ButtonPodglad, which it connects, so it
    // cannot move above either of them.
    UtworzSzczegoly();
    // Width gained by enlarging the window goes to the list, while the details pane keeps the
    // width it was given.
    SplitterSzczegolow->setStretchFactor(0, 1);
    SplitterSzczegolow->setStretchFactor(1, 0);
    // The list cannot be dragged shut. The details pane keeps the splitter's default and can be.
    SplitterSzczegolow->setCollapsible(0, false);
    // The layout's own proportions; the stored width is given once the panes are laid out.
    SplitterSzczegolow->setSizes({600, 500});

    SplitterGlowny->addWidget(prawy);
    // Index 1 is the right pane, so this must follow its addWidget. The tree keeps its width when
    // the window grows.
    SplitterGlowny->setStretchFactor(1, 1);
    // The splitter treats these as weights when they do not fit: 185 + 850 and the handle's 6 make
    // 1041 pixels, 2 more than the usual window width.
    SplitterGlowny->setSizes({185, 850});

    // The status strip: the count of entries and the sums of the selection.
    auto* status = new QWidget(ObszarRoboczy);
    // At least its usual height; long sums wrapped onto more lines make it taller rather than
    // lose their last line.
    status->setMinimumHeight(39);
    auto* ukladStatusu = new QHBoxLayout(status);
    ukladStatusu->setContentsMargins(8, 0, 8, 0);
    LabelLiczba = new QLabel(status);
    LabelLiczba->setObjectName(QStringLiteral("LabelLiczba"));
    LabelSumator = new QLabel(status);
    LabelSumator->setObjectName(QStringLiteral("LabelSumator"));
    for (QLabel* l : {LabelLiczba, LabelSumator}) {
        QFont f = l->font();
        f.setBold(true);
        // The size is in pixels, not points, so it does not follow the point size of the desktop
        // font.
        f.setPixelSize(11);
        l->setFont(f);
    }
    // The sums may be long (every price attribute of the type): they take the rest of the strip
    // and wrap onto a second line rather than widen the window.
    LabelSumator->setWordWrap(true);
    LabelSumator->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Ignored makes the layout disregard the width the text asks for. The stretch of 1 below then
    // gives the label whatever LabelLiczba and the 16 pixel gap leave.
    LabelSumator->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ukladStatusu->addWidget(LabelLiczba);
    ukladStatusu->addSpacing(16);
    ukladStatusu->addWidget(LabelSumator, 1);
    // Added without a stretch, so extra height goes to the splitter above.
    ukladRoboczy->addWidget(status);

    zbudujDrzewo();
    zbudujListe();
}

// Builds the menu bar and connects the buttons made by zbudujUklad, which must have run already.
// The order of calls matters twice: menus appear in the bar in the order they are added, and
// zbudujMenuWydruku reads the actions that zbudujMenuListy puts into RaportyP.
void TFormSlownikDrzew::zbudujMenu() {
    QMenu* plik = menuBar()->addMenu(QStringLiteral("&Plik"));
    plik->setObjectName(QStringLiteral("Drzewa1"));
    connect(plik, &QMenu::aboutToShow, this, &TFormSlownikDrzew::Drzewa1Click);
    // The only Ctrl+S of the window: two actions sharing a key would both stay silent.
    ZapiszM = plik->addAction(QStringLiteral("Zapisz"));
    ZapiszM->setObjectName(QStringLiteral("ZapiszM"));
    ZapiszM->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(ZapiszM, &QAction::triggered, this, &TFormSlownikDrzew::ZapiszMClick);
    plik->addSeparator();
    QAction* zmienFolder =
        plik->addAction(QStringLiteral("Zmień katalog do przechowywania danych..."));
    zmienFolder->setObjectName(QStringLiteral("Zmiekatalog1"));
    connect(zmienFolder, &QAction::triggered, this, &TFormSlownikDrzew::Zmiefolder1Click);
    OstatnieFolderyM = plik->addMenu(QStringLiteral("Ostatnio używane katalogi"));
    OstatnieFolderyM->setObjectName(QStringLiteral("Ostatniouywanekatalogi1"));
    plik->addSeparator();
    zbudujMenuImportu(plik);
    QMenu* administracja = plik->addMenu(QStringLiteral("Adminstracja"));
    administracja->setObjectName(QStringLiteral("Adminstracja1"));
    // The import submenu is looked up by its object name under plik, so it must exist under
    // exactly that name before this call. findChild gives nullptr when nothing matches.
    zbudujMenuKopii(plik, plik->findChild<QMenu*>(QStringLiteral("Importujdane1")), administracja);
    QAction* numery = administracja->addAction(
        QStringLiteral("Ustaw nową wartość w polu ID dla wszystkich obiektów (kolejna liczba "
                       "porządkowa, zaczynając od wartości 100 001)"));
    numery->setObjectName(QStringLiteral("ResetujzawartopolaID1"));
    connect(numery, &QAction::triggered, this, &TFormSlownikDrzew::ResetujzawartopolaID1Click);
    // addAction has already put the command at the end; inserting it again moves it in front of
    // the given action. That action must be in this menu by now, or the command stays last.
    administracja->insertAction(UsuzbdneplikiwfolderzeMultimedia1, numery);
    plik->addSeparator();
    ZamknijM = plik->addAction(QStringLiteral("Z&amknij"));
    ZamknijM->setObjectName(QStringLiteral("ZamknijM"));
    connect(ZamknijM, &QAction::triggered, this, &TFormSlownikDrzew::ZamknijMClick);

    QMenu* edycja = menuBar()->addMenu(QStringLiteral("&Edycja"));
    edycja->setObjectName(QStringLiteral("Edycja1"));
    DodajM = edycja->addMenu(QStringLiteral("Dodaj"));
    DodajM->setObjectName(QStringLiteral("DodajM"));
    // The pop-up of the list runs the same slot before it opens.
    connect(edycja, &QMenu::aboutToShow, this, &TFormSlownikDrzew::SprawdzMenu);
    edycja->addSeparator();
    WstawjakonowyM = edycja->addAction(QStringLiteral("Wstaw jako nowy ..."));
    // Shortcuts are set on this menu's actions and not on their twins in the pop-up, because one
    // key on two active actions would be ambiguous and trigger neither.
    WstawjakonowyM->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
    connect(WstawjakonowyM, &QAction::triggered, this, &TFormSlownikDrzew::Wstawjakonowy1Click);
    EdytujM = edycja->addAction(QStringLiteral("Edytuj ..."));
    EdytujM->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(EdytujM, &QAction::triggered, this, &TFormSlownikDrzew::BitBtnEdytujDaneOsobyClick);
    dodajPoleceniaPodgladu(edycja, PodgladM, EdytujszablonPodgladM);
    UsunM = edycja->addAction(QStringLiteral("Usuń"));
    UsunM->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    connect(UsunM, &QAction::triggered, this, &TFormSlownikDrzew::BitBtnUsunOsobeClick);
    edycja->addSeparator();
    dodajEdytorZbiorow(edycja);
    edycja->addSeparator();
    // With true the commands get the object names ending in M, and the search gets Ctrl+F. The
    // pop-up passes false and gets neither.
    dodajPoleceniaSzukania(edycja, true);
    edycja->addSeparator();
    SlownikiM = edycja->addAction(QStringLiteral("Słowniki ..."));
    SlownikiM->setObjectName(QStringLiteral("Usugi1"));
    connect(SlownikiM, &QAction::triggered, this, &TFormSlownikDrzew::Usugi1Click);

    zbudujMenuListy();
    zbudujMenuWidoku();

    PopupMenuTypyObiektow = new QMenu(this);
    PopupMenuTypyObiektow->setObjectName(QStringLiteral("PopupMenuTypyObiektow"));
    // Pairs each button with its handler. The first pair fixes the type of the list, so a handler
    // added here needs the same signature as SpeedButtonDodajClick.
    for (auto [przycisk, polecenie] :
         {std::pair{ButtonDodaj, &TFormSlownikDrzew::SpeedButtonDodajClick},
          {ButtonEdytuj, &TFormSlownikDrzew::BitBtnEdytujDaneOsobyClick},
          {ButtonUsun, &TFormSlownikDrzew::BitBtnUsunOsobeClick},
          {ButtonPomoc, &TFormSlownikDrzew::SpeedButton1Click}}) {
        przycisk->setEnabled(true);
        connect(przycisk, &QPushButton::clicked, this, polecenie);
    }
    // Connected but not enabled here: the button stays as przycisk() left it, disabled.
    connect(ButtonISBN, &QPushButton::clicked, this, &TFormSlownikDrzew::SpeedButtonISBNClick);
    // The title's text may contain a link; clicking it opens the menu of collections.
    connect(LabelTytul, &QLabel::linkActivated, this, [this] { PokazMenuZbiorow(false); });

    zbudujMenuWydruku();
    zbudujMenuKoncowe();
    // UstawOkna repeats this call when it receives the program's dialogs.
    ustawPoleceniaOkien();
}

// Adds the two preview commands and returns them through the reference parameters, once for the
// edit menu and once for the pop-up. WlaczPodglad uses all four pointers without a null test, so
// both menus must be built before it runs.
void TFormSlownikDrzew::dodajPoleceniaPodgladu(QMenu* menu, QAction*& podglad, QAction*& szablon) {
    podglad = menu->addAction(QStringLiteral("Podgląd"));
    connect(podglad, &QAction::triggered, this, &TFormSlownikDrzew::PodgladObiektu);
    szablon = menu->addAction(QStringLiteral("Edytuj szablon [Podgląd]"));
    connect(szablon, &QAction::triggered, this, &TFormSlownikDrzew::EdytujszablonPodgld1Click);
    podglad->setEnabled(false);
    szablon->setEnabled(false);
}

// The pop-up of the entry list, shown over the table and over the tiles alike.
void TFormSlownikDrzew::zbudujMenuListy() {
    PopupMenuListy = new QMenu(this);
    PopupMenuListy->setObjectName(QStringLiteral("PopupMenuListy"));
    connect(PopupMenuListy, &QMenu::aboutToShow, this, &TFormSlownikDrzew::SprawdzMenu);
    DodajP = PopupMenuListy->addMenu(QStringLiteral("Dodaj"));
    DodajP->setObjectName(QStringLiteral("DodajP"));
    PopupMenuListy->addSeparator();
    EdytujP = PopupMenuListy->addAction(QStringLiteral("Edytuj ..."));
    connect(EdytujP, &QAction::triggered, this, &TFormSlownikDrzew::BitBtnEdytujDaneOsobyClick);
    dodajPoleceniaPodgladu(PopupMenuListy, PodgladP, EdytujszablonPodgladP);
    WstawjakonowyP = PopupMenuListy->addAction(QStringLiteral("Wstaw jako nowy ..."));
    connect(WstawjakonowyP, &QAction::triggered, this, &TFormSlownikDrzew::Wstawjakonowy1Click);
    UsunP = PopupMenuListy->addAction(QStringLiteral("Usuń"));
    connect(UsunP, &QAction::triggered, this, &TFormSlownikDrzew::BitBtnUsunOsobeClick);
    PopupMenuListy->addSeparator();
    PrzeniesDoZbioruP = PopupMenuListy->addMenu(QStringLiteral("Przenieś do zbioru"));
    PrzeniesDoZbioruP->setObjectName(QStringLiteral("PrzeniesDoZbioruP"));
    PopupMenuListy->addSeparator();
    dodajPoleceniaSzukania(PopupMenuListy, false);
    PopupMenuListy->addSeparator();
    Znajdzdjcie1 = PopupMenuListy->addAction(QStringLiteral("Znajdź zdjęcie..."));
    Znajdzdjcie1->setObjectName(QStringLiteral("Znajdzdjcie1"));
    connect(Znajdzdjcie1, &QAction::triggered, this, &TFormSlownikDrzew::Znajdzdjcie1Click);
    PopupMenuListy->addSeparator();
    RaportyP = PopupMenuListy->addMenu(QStringLiteral("Raporty i zestawienia"));
    RaportyP->setObjectName(QStringLiteral("RaportyP"));
    // The order here is the order in the menu. zbudujMenuWydruku puts its separator before the
    // fourth entry, between the three detailed reports and the two lists, so adding or moving a
    // row means adjusting that index.
    const std::pair<int, const char*> raporty[] = {
        {5, "Raport szczegółowy - wybrana pozycja"},
        {6, "Raport szczegółowy [wybrany moduł]..."},
        {7, "Raport szczegółowy [Wszystkie obiekty] ..."},
        {3, "Lista obiektów [zbiór]"},
        {2, "Lista obiektów [all]"},
    };
    for (const auto& [tag, tytul] : raporty) {
        QAction* a = RaportyP->addAction(QString::fromUtf8(tytul));
        a->setData(tag);
        a->setObjectName(QStringLiteral("Raport%1").arg(tag));
        // The number is copied into the handler because the table is gone by the time the action
        // is triggered. Raportszczegowywybranapozycja1MClick decides by it: 5 takes just the
        // current row and the others the whole selection, while 2 and 7 report on "ALL".
        connect(a, &QAction::triggered, this,
                [this, tag] { Raportszczegowywybranapozycja1MClick(tag); });
    }
    PopupMenuListy->addSeparator();
    QMenu* kolumny = PopupMenuListy->addMenu(QStringLiteral("Dostosuj kolumny"));
    kolumny->setObjectName(QStringLiteral("DostosujkolumnyP"));
    // Filled each time it is about to open, so the submenu is created empty.
    connect(kolumny, &QMenu::aboutToShow, this, [this, kolumny] { WypelnijMenuUkladow(kolumny); });
    QAction* odswiez = PopupMenuListy->addAction(QStringLiteral("Odśwież listę"));
    odswiez->setObjectName(QStringLiteral("Odswieliste1"));
    connect(odswiez, &QAction::triggered, this, &TFormSlownikDrzew::OdswiezListe);
    PopupMenuListy->addSeparator();
    QMenu* wyroznij = PopupMenuListy->addMenu(QStringLiteral("Wyróżnij"));
    wyroznij->setObjectName(QStringLiteral("Wyrnij1"));
    // The submenu owns the new action, so no pointer to it is kept.
    connect(wyroznij->addAction(QStringLiteral("Wybrany")), &QAction::triggered, this,
            &TFormSlownikDrzew::Wybrany1Click);
    connect(wyroznij->addAction(QStringLiteral("Usuń wyróżnienia")), &QAction::triggered, this,
            &TFormSlownikDrzew::Usuwyrnieniewszystkich1Click);
    QAction* wszystkie =
        PopupMenuListy->addAction(QStringLiteral("Zaznacz wszystkie pozycje na liście"));
    wszystkie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // The pop-up's key works while the list has the focus; in an edit Ctrl+A stays the edit's.
    wszystkie->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(wszystkie, &QAction::triggered, this,
            &TFormSlownikDrzew::Zaznaczwszystkiepozycjenalicie1Click);

    // The casts give the list one common type, since the table and the tiles are different
    // classes. Both views must exist before this menu is built.
    for (QAbstractItemView* widok : {static_cast<QAbstractItemView*>(ListViewOsoby),
                                     static_cast<QAbstractItemView*>(ListViewKafelki)}) {
        // The shortcut's context looks at the widgets the action was added to. Without this the
        // action would belong to the pop-up alone, and Ctrl+A would not reach it from the focused
        // list.
        widok->addAction(wszystkie);
        widok->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widok, &QWidget::customContextMenuRequested, this, [this, widok](QPoint miejsce) {
            // For a scroll area the requested position is relative to the viewport. Mapping it
            // through the view itself would shift the menu by the height of a table header.
            PopupMenuListy->popup(widok->viewport()->mapToGlobal(miejsce));
        });
    }
}
