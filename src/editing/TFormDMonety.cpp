// The entry editor's window: its parts, opening an entry, activation, closing, moving to the
// previous or next entry, the tab captions and the commands of the bottom bar.
#include "editing/TFormDMonety.h"

#include "editing/KontrolkiEdycji.h"
#include "editing/KontrolkiWartosci.h"
#include "editing/OknoGlowneEdytora.h"
#include "editing/TFormEdycjaPliku.h"
#include "model/Baza.h"
#include "model/Pomoc.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Powloka.h"
#include "platform/gui/Dialogi.h"
#include "platform/gui/RozmiarOkna.h"
#include "reports/TFormRaportListaObiektow.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kPytanieZapisu = QStringLiteral("Czy zapisać dane?");
const QString kPytanieZapisuFunkcji =
    QStringLiteral("Aby skorzystać z tej funkcji należy zapisać dane. Czy zapisać dane?");
const QString kZakladkaDokumentow = QStringLiteral("Dokumenty/ Strony WWW");

constexpr int kSzerokosc = 944;
constexpr int kWysokosc = 664;
constexpr int kMinimalnaWysokosc = 480;
constexpr int kSzerokoscZdjec = 270;
// The tabs beside the photos' column, with the margins and the gap between them.
constexpr int kMargines = 6;
constexpr int kOdstep = 6;
constexpr int kSzerokoscZakladek = kSzerokosc - kSzerokoscZdjec - 2 * kMargines - kOdstep;
constexpr int kMinimalnaWysokoscZakladek = 380;
constexpr int kSzerokoscOceny = 236;

// No type code is a control character: the first open always builds.
const QString kBezUkladu = QStringLiteral("\u0001");

QPushButton* przycisk(const QString& tekst, const QString& nazwa, QWidget* rodzic) {
    auto* p = new QPushButton(tekst, rodzic);
    p->setObjectName(nazwa);
    // Enter typed in a value must never press a button of the bar.
    p->setAutoDefault(false);
    return p;
}

} // namespace

TFormDMonety::TFormDMonety(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormDMonety"));
    setWindowTitle(QStringLiteral("Obiekt"));
    KluczUkladu = kBezUkladu;
    zbudujOkno();
    FormEdycjaPliku = new TFormEdycjaPliku(this);
    UstawKoloryIWaluty();
    OdswiezOcene();
    UstawZmiany(false);
}

TFormDMonety::~TFormDMonety() = default;

void TFormDMonety::zbudujOkno() {
    resize(kSzerokosc, kWysokosc);
    setMaximumWidth(kSzerokosc);
    // The title, the photos and the buttons stay in view whatever the screen's size; only the
    // tabs scroll. Their width is the one the value controls are laid out for, and on a screen
    // smaller than the design size they keep it rather than cut or crowd the controls.
    auto* tresc = new QWidget;
    tresc->setObjectName(QStringLiteral("TrescOkna"));
    tresc->setMinimumSize(kSzerokoscZakladek, kMinimalnaWysokoscZakladek);
    auto* przewijanie = new QScrollArea(this);
    przewijanie->setObjectName(QStringLiteral("PrzewijanieOkna"));
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setWidgetResizable(true);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The purchase tab's caption carries the prices and may be long: it is shortened to the
    // room the other tabs leave (OdswiezZakladki), never hidden behind scroll arrows.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideNone);

    TabSheetAtrList = new QWidget;
    TabSheetAtrList->setObjectName(QStringLiteral("TabSheetAtrList"));
    ScrollBoxCont = new QScrollArea(TabSheetAtrList);
    ScrollBoxCont->setObjectName(QStringLiteral("ScrollBoxCont"));
    ScrollBoxCont->setFrameShape(QFrame::NoFrame);
    ScrollBoxCont->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBoxCont->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBoxCont->verticalScrollBar()->setSingleStep(18);
    auto* wnetrze = new QWidget;
    wnetrze->setObjectName(QStringLiteral("ScrollBoxContWnetrze"));
    ScrollBoxCont->setWidget(wnetrze);
    ScrollBoxCont->setWidgetResizable(false);
    auto* ukladAtr = new QVBoxLayout(TabSheetAtrList);
    ukladAtr->setContentsMargins(0, 8, 0, 0);
    ukladAtr->addWidget(ScrollBoxCont);
    m_kontrolki = new KontrolkiWartosci(ScrollBoxCont, this);
    connect(m_kontrolki, &KontrolkiWartosci::Zmieniono, this, &TFormDMonety::ZmianaNazwiska);
    connect(m_kontrolki, &KontrolkiWartosci::Slownik, this, &TFormDMonety::ObslugaSlownika);

    TabSheetDokumenty = zbudujDokumenty();
    TabSheetNabSprzWyc = zbudujKupnoSprzedaz();
    PageControl1->addTab(TabSheetAtrList, QStringLiteral("Ogólne"));
    PageControl1->addTab(TabSheetDokumenty, kZakladkaDokumentow);
    PageControl1->addTab(TabSheetNabSprzWyc, QStringLiteral("Kupno / Sprzedaż"));

    auto* ukladTresci = new QVBoxLayout(tresc);
    ukladTresci->setContentsMargins(0, 0, 0, 0);
    ukladTresci->addWidget(PageControl1);
    przewijanie->setWidget(tresc);

    auto* srodek = new QHBoxLayout;
    srodek->setContentsMargins(kMargines, kMargines, kMargines, 0);
    srodek->setSpacing(kOdstep);
    srodek->addWidget(przewijanie, 1);
    srodek->addWidget(zbudujZdjecia());

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, kMargines);
    uklad->setSpacing(4);
    uklad->addWidget(zbudujNaglowek());
    uklad->addLayout(srodek, 1);
    uklad->addWidget(zbudujPasekDolny());
}

QWidget* TFormDMonety::zbudujNaglowek() {
    auto* pasek = new QFrame(this);
    pasek->setObjectName(QStringLiteral("PanelNaglowka"));
    pasek->setAutoFillBackground(true);
    QPalette paleta = pasek->palette();
    paleta.setColor(QPalette::Window, KontrolkiWartosci::KolorWprowadzania());
    pasek->setPalette(paleta);
    pasek->setFrameShape(QFrame::StyledPanel);

    PanelTytul = new QLabel(pasek);
    PanelTytul->setObjectName(QStringLiteral("PanelTytul"));
    // Titles are the user's texts: never markup, never a shortcut.
    PanelTytul->setTextFormat(Qt::PlainText);
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(16);
    czcionka.setBold(true);
    PanelTytul->setFont(czcionka);
    PanelTytul->setMinimumHeight(36);
    // A long title is cut rather than widen the window past a small screen.
    PanelTytul->setMinimumWidth(80);
    PanelTytul->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    PaintBoxOcena = new QWidget(pasek);
    PaintBoxOcena->setObjectName(QStringLiteral("PaintBoxOcena"));
    PaintBoxOcena->setFixedSize(kSzerokoscOceny, 24);
    PaintBoxOcena->setCursor(Qt::PointingHandCursor);
    PaintBoxOcena->installEventFilter(this);
    m_szerokoscKomorki = PaintBoxOcena->width() / 10;

    LabelOcenaText = new QLabel(pasek);
    LabelOcenaText->setObjectName(QStringLiteral("LabelOcenaText"));
    LabelOcenaText->setMinimumWidth(41);
    LabelOcenaText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* uklad = new QHBoxLayout(pasek);
    uklad->setContentsMargins(12, 2, 12, 2);
    uklad->addWidget(PanelTytul, 1);
    uklad->addWidget(PaintBoxOcena);
    uklad->addWidget(LabelOcenaText);
    return pasek;
}

QWidget* TFormDMonety::zbudujPasekDolny() {
    auto* pasek = new QWidget(this);
    SpeedButtonPrev = new QToolButton(pasek);
    SpeedButtonPrev->setObjectName(QStringLiteral("SpeedButtonPrev"));
    SpeedButtonPrev->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    SpeedButtonPrev->setToolTip(QStringLiteral("Poprzednia pozycja"));
    SpeedButtonNext = new QToolButton(pasek);
    SpeedButtonNext->setObjectName(QStringLiteral("SpeedButtonNext"));
    SpeedButtonNext->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    SpeedButtonNext->setToolTip(QStringLiteral("Następna pozycja"));
    for (QToolButton* b : {SpeedButtonPrev, SpeedButtonNext})
        b->setMinimumSize(32, 28);
    SpeedButton1 = przycisk(QStringLiteral("Pomoc"), QStringLiteral("SpeedButton1"), pasek);
    SpeedButton2 = przycisk(QStringLiteral("Szukaj"), QStringLiteral("SpeedButton2"), pasek);
    BitBtn1 = przycisk(QStringLiteral("Skanuj"), QStringLiteral("BitBtn1"), pasek);
    BitBtnPodglad = przycisk(QStringLiteral("Podgląd"), QStringLiteral("BitBtnPodglad"), pasek);
    BitBtnDrukuj = przycisk(QStringLiteral("Drukuj"), QStringLiteral("BitBtnDrukuj"), pasek);
    BitBtnZapisz = przycisk(QStringLiteral("Zapisz"), QStringLiteral("BitBtnZapisz"), pasek);
    QFont pogrubiona = BitBtnZapisz->font();
    pogrubiona.setBold(true);
    BitBtnZapisz->setFont(pogrubiona);
    BitBtn7 = przycisk(QStringLiteral("Zamknij"), QStringLiteral("BitBtn7"), pasek);
    for (QPushButton* b :
         {SpeedButton1, SpeedButton2, BitBtn1, BitBtnPodglad, BitBtnDrukuj, BitBtnZapisz, BitBtn7})
        b->setMinimumSize(86, 28);

    // Each stays disabled until its window is handed over: the web picture search
    // (UstawOknoZnajdzZdjecie), the scan window and the report dialog (UstawOknoRaportu).
    SpeedButton2->setEnabled(false);
    // The focused value keeps its focus and selection: they are the phrase of the search.
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    BitBtn1->setEnabled(false);
    BitBtnPodglad->setEnabled(false);
    BitBtnDrukuj->setEnabled(false);

    connect(SpeedButtonPrev, &QToolButton::clicked, this, &TFormDMonety::SpeedButtonPrevClick);
    connect(SpeedButtonNext, &QToolButton::clicked, this, &TFormDMonety::SpeedButtonNextClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormDMonety::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormDMonety::InternetSearch);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormDMonety::BitBtn1Click);
    connect(BitBtnPodglad, &QPushButton::clicked, this, &TFormDMonety::PodgladObiektu);
    connect(BitBtnDrukuj, &QPushButton::clicked, this, &TFormDMonety::BitBtnDrukujClick);
    connect(BitBtnZapisz, &QPushButton::clicked, this, &TFormDMonety::ZapiszDane);
    connect(BitBtn7, &QPushButton::clicked, this, &TFormDMonety::reject);

    auto* uklad = new QHBoxLayout(pasek);
    uklad->setContentsMargins(6, 0, 6, 0);
    uklad->addWidget(SpeedButtonPrev);
    uklad->addWidget(SpeedButtonNext);
    uklad->addSpacing(8);
    uklad->addWidget(SpeedButton1);
    uklad->addWidget(SpeedButton2);
    uklad->addWidget(BitBtn1);
    uklad->addStretch(1);
    uklad->addWidget(BitBtnPodglad);
    uklad->addWidget(BitBtnDrukuj);
    uklad->addSpacing(8);
    uklad->addWidget(BitBtnZapisz);
    uklad->addWidget(BitBtn7);
    return pasek;
}

const KWModulItem* TFormDMonety::modul() const {
    return EdytowanyWpis && gBaza ? gBaza->ZnajdzModul(EdytowanyWpis->KOD) : nullptr;
}

void TFormDMonety::OtworzObiekt(TObiektPX* obiekt, bool nowy, bool odlozBudowe) {
    BudujPrzyAktywacji = odlozBudowe;
    if (odlozBudowe)
        Zapisano = false;
    NowyWpis = nowy;
    EdytowanyWpis = obiekt;
    KopiaZdjec = obiekt ? obiekt->Zdjecia : std::vector<TPlikM>();
    const KWModulItem* m = modul();
    NowyZapisany = false;
    if (m)
        setWindowTitle(m->NameSingle +
                       (nowy ? QStringLiteral(" - nowy wpis") : QStringLiteral(" - edycja wpisu")));
    Wczytywanie = true;
    Ocena = 0;
    OdswiezOcene();

    const TObiektyPX* lista = gBaza ? gBaza->Obiekty.get() : nullptr;
    NumerNastepnego = lista && obiekt ? lista->Nastepny(obiekt) : -1;
    NumerPoprzedniego = lista && obiekt ? lista->Poprzedni(obiekt) : -1;
    SpeedButtonNext->setEnabled(NumerNastepnego != -1);
    SpeedButtonPrev->setEnabled(NumerPoprzedniego != -1);

    if (!odlozBudowe)
        ZbudujIWczytaj();
}

void TFormDMonety::ZbudujIWczytaj() {
    BudujAtrybuty();
    WczytajWartosci();
    Wczytywanie = false;
    // The change handler fills the composites and the title once; the entry is still unchanged.
    ZmianaNazwiska();
    UstawZmiany(false);
}

void TFormDMonety::UstawZmiany(bool zmiany) {
    Zmiany = zmiany;
    BitBtnZapisz->setEnabled(zmiany);
}

void TFormDMonety::OznaczZmiane() {
    if (!Wczytywanie)
        UstawZmiany(true);
}

void TFormDMonety::FormActivate() {
    if (!BudujPrzyAktywacji)
        return;
    BudujPrzyAktywacji = false;
    UstawKoloryIWaluty();
    ZbudujIWczytaj();
}

void TFormDMonety::showEvent(QShowEvent* zdarzenie) {
    // The window never grows beyond the screen's work area, and a screen narrower than it gets
    // it centred.
    const QSize dostepne = DopasujDoEkranu(*this, QSize(kSzerokosc, kMinimalnaWysokosc));
    if (dostepne.isValid()) {
        setMaximumWidth(std::min(kSzerokosc, dostepne.width()));
        if (width() > dostepne.width() || height() > dostepne.height())
            resize(size().boundedTo(dostepne));
    }
    if (const QScreen* ekran = screen()) {
        const QRect obszar = ekran->availableGeometry();
        const int ramka = frameGeometry().height() - geometry().height();
        setMaximumHeight(std::max(minimumHeight(), obszar.height() - std::max(0, ramka)));
        if (obszar.width() < width() + 50)
            move(obszar.x() + (obszar.width() - frameGeometry().width()) / 2, y());
    }
    QDialog::showEvent(zdarzenie);
    // A deferred open is built when the window is shown, laid out at its size: a window manager
    // may send no activation at all.
    FormActivate();
}

void TFormDMonety::setVisible(bool widoczne) {
    QDialog::setVisible(widoczne);
    // A dialog being shown hands its focus control a focus "by Tab", which selects the whole
    // text of an edit: the entry's name would go with the first key typed.
    if (widoczne)
        if (auto* edycja = qobject_cast<QLineEdit*>(focusWidget()))
            edycja->deselect();
}

bool TFormDMonety::event(QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(zdarzenie);
}

bool TFormDMonety::ZapytajOZapis(const QString& pytanie, bool mozePominac) {
    if (!Zmiany)
        return true;
    switch (interakcja().PytanieTakNieAnuluj(QStringLiteral("Uwaga"), pytanie)) {
    case OdpowiedzTNA::Tak:
        ZapiszDane();
        return !Zmiany;
    case OdpowiedzTNA::Nie:
        return mozePominac;
    case OdpowiedzTNA::Anuluj:
        break;
    }
    return false;
}

bool TFormDMonety::FormClose() {
    return ZapytajOZapis(kPytanieZapisu, true);
}

void TFormDMonety::reject() {
    if (FormClose())
        QDialog::reject();
}

void TFormDMonety::SpeedButtonPrevClick() {
    PrzejdzDo(NumerPoprzedniego);
}

void TFormDMonety::SpeedButtonNextClick() {
    PrzejdzDo(NumerNastepnego);
}

void TFormDMonety::PrzejdzDo(int numer) {
    if (!ZapytajOZapis(kPytanieZapisu, true))
        return;
    TObiektPX* obiekt = gBaza->Obiekty->ZnajdzObiekt(numer);
    if (!obiekt)
        return;
    if (m_oknoGlowne)
        m_oknoGlowne->ZaznaczObiekt(numer);
    OtworzObiekt(obiekt, false, false);
}

void TFormDMonety::SpeedButton1Click() {
    OtworzPomoc(StronaPomocy::Wpisy);
}

void TFormDMonety::UstawOknoRaportu(TFormRaportListaObiektow* raport) {
    m_raport = raport;
    BitBtnPodglad->setEnabled(raport && raport->PodgladJednegoDostepny());
    BitBtnDrukuj->setEnabled(raport != nullptr);
}

void TFormDMonety::PodgladObiektu() {
    if (!ZapytajOZapis(kPytanieZapisuFunkcji, false))
        return;
    KWModulItem* m = modul() ? gBaza->ZnajdzModul(EdytowanyWpis->KOD) : nullptr;
    if (!m || !m_raport)
        return;
    // The attribute set is the one named as the button.
    m_raport->PodgladZZestawem(*m, *EdytowanyWpis, EdytowanyWpis->ID, BitBtnPodglad->text());
}

void TFormDMonety::BitBtnDrukujClick() {
    if (!ZapytajOZapis(kPytanieZapisuFunkcji, false))
        return;
    const KWModulItem* m = modul();
    if (!m || !m_raport)
        return;
    m_raport->WybraneIdentyfikatory = {EdytowanyWpis->ID};
    m_raport->OtworzRaport(false, QString(), m->Code);
    m_raport->TrybZaznaczonych(true);
    WykonajDialog(*m_raport);
}

QString TFormDMonety::PodsumowanieGrupy(int pierwszyAtrybut) const {
    const GrupaStala* grupa = grupaAtrybutu(pierwszyAtrybut);
    if (!grupa)
        return QString();
    const QString cena = grupa->cena->text().trimmed();
    if (grupa->sposob->currentText().trimmed().isEmpty() && cena.isEmpty() &&
        grupa->data->text().trimmed().isEmpty() &&
        grupa->miejsce->currentText().trimmed().isEmpty())
        return QString();
    if (cena.isEmpty())
        return QStringLiteral("(...)");
    return QLatin1Char('(') + cena + QLatin1Char(')');
}

void TFormDMonety::OdswiezZakladki() {
    const int dokumenty = ListViewPlikiDodatkowe->topLevelItemCount();
    PageControl1->setTabText(PageControl1->indexOf(TabSheetDokumenty),
                             dokumenty == 0 ? kZakladkaDokumentow
                                            : kZakladkaDokumentow + QStringLiteral(" (") +
                                                  QString::number(dokumenty) + QLatin1Char(')'));

    const QString separator = QStringLiteral(" / ");
    QStringList czesci;
    QString kupnoSprzedaz;
    for (const GrupaStala& grupa : m_grupy) {
        if (grupa.ramka->isHidden())
            continue;
        const QString czesc = grupa.ramka->title() + PodsumowanieGrupy(grupa.pierwszy);
        if (!czesc.isEmpty())
            czesci << czesc;
        kupnoSprzedaz = PolaczZSeparatorem(kupnoSprzedaz, czesc, separator);
    }
    const int zakladka = PageControl1->indexOf(TabSheetNabSprzWyc);
    PageControl1->setTabToolTip(zakladka, kupnoSprzedaz);
    PageControl1->setTabText(zakladka, kupnoSprzedaz);
    if (!PageControl1->isVisible())
        return;
    // The window's width is fixed and three prices may not fit beside the other tabs. The tab
    // then shows the groups that fit whole, never a price cut short, and the whole caption
    // comes as its tooltip.
    QTabBar* pasek = PageControl1->tabBar();
    const QFontMetrics miary = pasek->fontMetrics();
    int wolne = PageControl1->width() - 8;
    for (int i = 0; i < PageControl1->count(); ++i)
        if (i != zakladka && PageControl1->isTabVisible(i))
            wolne -= pasek->tabRect(i).width();
    // What a tab adds around its text.
    wolne -= pasek->tabRect(zakladka).width() - miary.horizontalAdvance(kupnoSprzedaz);
    if (miary.horizontalAdvance(kupnoSprzedaz) <= wolne)
        return;
    const QString wielokropek = QStringLiteral("…");
    QString skrot;
    for (const QString& czesc : std::as_const(czesci)) {
        const QString dluzszy = PolaczZSeparatorem(skrot, czesc, separator);
        if (miary.horizontalAdvance(dluzszy + separator + wielokropek) > wolne)
            break;
        skrot = dluzszy;
    }
    PageControl1->setTabText(
        zakladka, skrot.isEmpty()
                      ? miary.elidedText(kupnoSprzedaz, Qt::ElideRight, std::max(40, wolne))
                      : skrot + separator + wielokropek);
}

bool TFormDMonety::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == PaintBoxOcena) {
        if (zdarzenie->type() == QEvent::Paint) {
            QPainter p(PaintBoxOcena);
            PaintBoxOcenaPaint(p);
            return true;
        }
        if (zdarzenie->type() == QEvent::MouseButtonPress) {
            PaintBoxOcenaMouseDown(
                static_cast<int>(static_cast<QMouseEvent*>(zdarzenie)->position().x()));
            return true;
        }
    } else if (ListView1 && obiekt == ListView1) {
        if (zdarzenie->type() == QEvent::Resize)
            UstawRozmiarKafelkow();
    } else if (zdarzenie->type() == QEvent::FocusOut) {
        if (auto* edycja = qobject_cast<QLineEdit*>(obiekt))
            KontrolkiWartosci::PoWyjsciuZLiczby(*edycja);
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}
