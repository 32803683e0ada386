#include "editing/TFormPwiekszenie.h"

#include "editing/Malowanie.h"
#include "editing/Miniaturyunit.h"
#include "model/Zmienneglobalne.h"
#include "platform/Powloka.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <functional>

using namespace UkladPowiekszenia;

namespace {

constexpr int kSzerokoscPanelu = 260;

// A plain drawing surface whose events go to the viewer.
class Plotno : public QWidget {
public:
    explicit Plotno(QWidget* rodzic) : QWidget(rodzic) {}

    std::function<void(QPainter&)> rysuj;
    std::function<void()> rozmiar;
    std::function<void(QPointF)> wcisniecie;
    std::function<void(QPointF)> ruch;
    std::function<void()> puszczenie;
    std::function<bool(QPointF, int)> kolko;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (rysuj)
            rysuj(p);
    }
    void resizeEvent(QResizeEvent*) override {
        if (rozmiar)
            rozmiar();
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (wcisniecie && e->button() == Qt::LeftButton)
            wcisniecie(e->position());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (ruch)
            ruch(e->position());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (puszczenie && e->button() == Qt::LeftButton)
            puszczenie();
    }
    void wheelEvent(QWheelEvent* e) override {
        if (kolko && kolko(e->position(), e->angleDelta().y()))
            e->accept();
        else
            e->ignore();
    }
};

QPushButton* Przycisk(const QString& tekst, const QString& nazwa, const QString& podpowiedz,
                      QWidget* rodzic) {
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(nazwa);
    b->setToolTip(podpowiedz);
    b->setMinimumHeight(28);
    return b;
}

} // namespace

TFormPwiekszenie::TFormPwiekszenie(QWidget* rodzic) : QWidget(rodzic, Qt::Window | Qt::Tool) {
    setObjectName(QStringLiteral("TFormPwiekszenie"));
    setWindowTitle(QStringLiteral("Powiększenie"));
    resize(884, 562);
    setMinimumSize(500, 500);

    PanelTytul = new QLabel(this);
    PanelTytul->setObjectName(QStringLiteral("PanelTytul"));
    QFont pogrubiona = PanelTytul->font();
    pogrubiona.setBold(true);
    pogrubiona.setPointSizeF(pogrubiona.pointSizeF() * 1.2);
    PanelTytul->setFont(pogrubiona);
    PanelTytul->setContentsMargins(10, 6, 10, 2);
    PanelTytul->hide();

    auto* widok = new Plotno(this);
    PaintBoxPowieksz = widok;
    PaintBoxPowieksz->setObjectName(QStringLiteral("PaintBoxPowieksz"));
    PaintBoxPowieksz->setMouseTracking(true);
    widok->rysuj = [this](QPainter& p) {
        RysujWidok(p);
    };
    widok->rozmiar = [this] {
        ZmianaRozmiaruWidoku();
    };
    widok->wcisniecie = [this](QPointF p) {
        MyszWcisnieta(p);
    };
    widok->ruch = [this](QPointF p) {
        MyszRuch(p);
    };
    widok->puszczenie = [this] {
        MyszPuszczona();
    };
    widok->kolko = [this](QPointF p, int d) {
        return KolkoMyszy(p, d);
    };

    PanelInneZdjecia = new QWidget(this);
    PanelInneZdjecia->setObjectName(QStringLiteral("PanelInneZdjecia"));
    PanelInneZdjecia->setFixedWidth(kSzerokoscPanelu);
    ScrollBoxMiniatury = new QScrollArea(PanelInneZdjecia);
    ScrollBoxMiniatury->setObjectName(QStringLiteral("ScrollBoxMiniatury"));
    ScrollBoxMiniatury->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBoxMiniatury->setFrameShape(QFrame::NoFrame);
    ScrollBoxMiniatury->setBackgroundRole(QPalette::Base);
    auto* pasek = new Plotno(ScrollBoxMiniatury);
    PaintBoxMiniatury = pasek;
    PaintBoxMiniatury->setObjectName(QStringLiteral("PaintBoxMiniatury"));
    pasek->rysuj = [this](QPainter& p) {
        RysujPasek(p);
    };
    pasek->wcisniecie = [this](QPointF p) {
        PasekWcisniety(p.toPoint());
    };
    ScrollBoxMiniatury->setWidget(PaintBoxMiniatury);
    auto* ukladPanelu = new QVBoxLayout(PanelInneZdjecia);
    ukladPanelu->setContentsMargins(0, 0, 0, 0);
    ukladPanelu->addWidget(ScrollBoxMiniatury);
    PanelInneZdjecia->hide();

    // The callers give no description; the box is there for one.
    OpisZdjecia = new QLabel(this);
    OpisZdjecia->setObjectName(QStringLiteral("OpisZdjecia"));
    OpisZdjecia->setToolTip(QStringLiteral("Opis zdjęcia"));
    OpisZdjecia->setWordWrap(true);
    OpisZdjecia->hide();

    Button4 = Przycisk(QStringLiteral("Dopasuj"), QStringLiteral("Button4"),
                       QStringLiteral("Dopasuj do strony"), this);
    ButtonDown = Przycisk(QStringLiteral("Pomniejsz"), QStringLiteral("ButtonDown"),
                          QStringLiteral("Pomniejsz"), this);
    ButtonUp = Przycisk(QStringLiteral("Powiększ"), QStringLiteral("ButtonUp"),
                        QStringLiteral("Powiększ"), this);
    ButtonZdjecie_1 = Przycisk(QStringLiteral("Otwórz zdjęcie za pomocą domyślnego programu"),
                               QStringLiteral("ButtonZdjecie_1"), QString(), this);
    Button2 =
        Przycisk(QStringLiteral("Zamknij podgląd"), QStringLiteral("Button2"), QString(), this);
    connect(Button4, &QPushButton::clicked, this, &TFormPwiekszenie::Button4Click);
    connect(ButtonDown, &QPushButton::clicked, this, &TFormPwiekszenie::ButtonDownClick);
    connect(ButtonUp, &QPushButton::clicked, this, &TFormPwiekszenie::ButtonUpClick);
    connect(ButtonZdjecie_1, &QPushButton::clicked, this, &TFormPwiekszenie::ButtonZdjecie_1Click);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);

    auto* srodek = new QHBoxLayout;
    srodek->setContentsMargins(0, 0, 0, 0);
    srodek->setSpacing(0);
    srodek->addWidget(PaintBoxPowieksz, 1);
    srodek->addWidget(PanelInneZdjecia);
    auto* dol = new QHBoxLayout;
    dol->setContentsMargins(10, 4, 10, 8);
    dol->addStretch(1);
    for (QPushButton* b : {Button4, ButtonDown, ButtonUp, ButtonZdjecie_1, Button2})
        dol->addWidget(b);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(PanelTytul);
    uklad->addLayout(srodek, 1);
    uklad->addWidget(OpisZdjecia);
    uklad->addLayout(dol);
    // Never so narrow that the buttons' captions are cut.
    setMinimumWidth(std::max(minimumWidth(), dol->minimumSize().width()));

    // The arrow keys belong to the window whatever has the focus in it.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

QString TFormPwiekszenie::PlikZastepczy() {
    return gFolderProgramu + QStringLiteral("IMG/emptyfile.png");
}

void TFormPwiekszenie::DodajZdjecie(bool wyczysc, const QString& sciezka, bool biezace) {
    if (wyczysc) {
        m_zdjecia.clear();
        m_biezace = 0;
        return;
    }
    m_zdjecia << sciezka;
    if (biezace)
        m_biezace = int(m_zdjecia.size()) - 1;
}

bool TFormPwiekszenie::PokazZdjecia(const QString& tytul, const QString& opis) {
    const bool pasek = m_zdjecia.size() >= 2;
    PanelInneZdjecia->setVisible(pasek);
    if (pasek)
        ZbudujPasek();
    PanelTytul->setText(tytul);
    PanelTytul->setVisible(!tytul.isEmpty());
    OpisZdjecia->setText(opis);
    OpisZdjecia->setVisible(!opis.isEmpty());
    if (m_zdjecia.isEmpty())
        return false;
    // The layout of the panels above decides the view's size.
    if (QLayout* uklad = layout())
        uklad->activate();
    PokazZdjecie(std::clamp(m_biezace, 0, int(m_zdjecia.size()) - 1));
    return true;
}

void TFormPwiekszenie::PokazNad(QWidget* wlasciciel) {
    const bool pierwszy = !isVisible();
    if (parentWidget() != wlasciciel) {
        const QRect miejsce = geometry();
        setParent(wlasciciel, Qt::Window | Qt::Tool);
        setGeometry(miejsce);
    }
    if (pierwszy)
        if (QScreen* ekran = wlasciciel ? wlasciciel->screen() : QGuiApplication::primaryScreen())
            move(ekran->availableGeometry().center() - rect().center());
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

bool TFormPwiekszenie::PokazListe(const QStringList& sciezki, int biezace, const QString& tytul,
                                  QWidget* wlasciciel) {
    DodajZdjecie(true, QString(), false);
    for (int i = 0; i < sciezki.size(); ++i)
        DodajZdjecie(false, sciezki[i], i == biezace);
    if (!PokazZdjecia(tytul, QString()))
        return false;
    PokazNad(wlasciciel);
    return true;
}

void TFormPwiekszenie::PokazZdjecie(int indeks) {
    if (indeks < 0 || indeks >= m_zdjecia.size())
        return;
    m_biezace = indeks;
    PaintBoxMiniatury->update();
    m_widok.WczytajObraz(m_zdjecia[indeks], PlikZastepczy());
    const bool zoom = !m_widok.Zastepczy();
    for (QPushButton* b : {ButtonUp, ButtonDown, Button4})
        b->setVisible(zoom);
    ZmianaRozmiaruWidoku();
}

void TFormPwiekszenie::ZmianaRozmiaruWidoku() {
    m_widok.UstawWidok(true, PaintBoxPowieksz->width(), PaintBoxPowieksz->height());
    UstawPrzyciskiSkali();
    OdswiezWidok();
}

void TFormPwiekszenie::UstawPrzyciskiSkali() {
    ButtonUp->setEnabled(m_widok.MoznaPowiekszyc());
    ButtonDown->setEnabled(m_widok.MoznaPomniejszyc());
}

void TFormPwiekszenie::OdswiezWidok() {
    m_widok.Rysuj();
    PaintBoxPowieksz->update();
}

void TFormPwiekszenie::RysujWidok(QPainter& p) {
    const QImage& obraz = m_widok.Obraz();
    if (obraz.isNull())
        p.fillRect(PaintBoxPowieksz->rect(), Qt::white);
    else
        p.drawImage(0, 0, obraz);
}

void TFormPwiekszenie::KrokPowiekszenia(bool powiekszaj, double x, double y) {
    if (m_widok.Powieksz(powiekszaj, x, y)) {
        UstawPrzyciskiSkali();
        OdswiezWidok();
    }
}

void TFormPwiekszenie::ButtonUpClick() {
    KrokPowiekszenia(true, -2, -2);
}

void TFormPwiekszenie::ButtonDownClick() {
    KrokPowiekszenia(false, -2, -2);
}

void TFormPwiekszenie::Button4Click() {
    m_widok.Dopasuj();
    UstawPrzyciskiSkali();
    OdswiezWidok();
}

void TFormPwiekszenie::ButtonZdjecie_1Click() {
    if (m_biezace >= 0 && m_biezace < m_zdjecia.size())
        OtworzLubPowiedz(m_zdjecia[m_biezace]);
}

void TFormPwiekszenie::MyszWcisnieta(QPointF punkt) {
    if (!m_widok.MyszWcisnieta(punkt))
        return;
    PaintBoxPowieksz->setCursor(Qt::ClosedHandCursor);
    OdswiezWidok();
}

void TFormPwiekszenie::MyszRuch(QPointF punkt) {
    if (!m_widok.NadObrazem(punkt)) {
        PaintBoxPowieksz->unsetCursor();
        return;
    }
    PaintBoxPowieksz->setCursor(m_widok.Przeciaganie() ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    if (m_widok.MyszRuch(punkt))
        OdswiezWidok();
}

void TFormPwiekszenie::MyszPuszczona() {
    m_widok.MyszPuszczona();
    PaintBoxPowieksz->unsetCursor();
}

bool TFormPwiekszenie::KolkoMyszy(QPointF punkt, int delta) {
    QPointF p;
    if (delta == 0 || !m_widok.MaObraz() || !PunktWidocznego(punkt, m_widok.Uklad(), p))
        return false;
    KrokPowiekszenia(delta > 0, p.x(), p.y());
    return true;
}

void TFormPwiekszenie::ZbudujPasek() {
    const QSize rozmiar = RozmiarPaska(int(m_zdjecia.size()), kSzerokoscPanelu);
    PaintBoxMiniatury->setFixedSize(rozmiar);
    m_pasek = QImage(rozmiar, QImage::Format_RGB32);
    m_pasek.fill(Qt::white);
    QPainter p(&m_pasek);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < m_zdjecia.size(); ++i)
        RysujMiniature(p, ProstokatMiniatury(i, kSzerokoscPanelu), 10, false,
                       MiniaturyUnit::PlikMiniatury(m_zdjecia[i]), 0x00FFFFFF, false,
                       WyrownaniePionowe::Gora, true, true, false);
}

void TFormPwiekszenie::RysujPasek(QPainter& p) {
    p.drawImage(0, 0, m_pasek);
    p.setRenderHint(QPainter::Antialiasing);
    RysujRamke(p, ProstokatMiniatury(m_biezace, kSzerokoscPanelu), 0xF19754, 25, 0xB2B2B2, 1, 5,
               -1);
}

void TFormPwiekszenie::PasekWcisniety(QPoint punkt) {
    const int i = MiniaturaPod(punkt, int(m_zdjecia.size()), kSzerokoscPanelu);
    if (i >= 0)
        PokazZdjecie(i);
}

void TFormPwiekszenie::NastepneZdjecie(bool dalej) {
    const int i = m_biezace + (dalej ? 1 : -1);
    if (i < 0 || i >= m_zdjecia.size())
        return;
    ScrollBoxMiniatury->verticalScrollBar()->setValue(
        ProstokatMiniatury(i, kSzerokoscPanelu).top() - 5);
    PokazZdjecie(i);
}

bool TFormPwiekszenie::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    const auto typ = zdarzenie->type();
    if (typ == QEvent::ShortcutOverride || typ == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        if (klawisz == Qt::Key_Down || klawisz == Qt::Key_Up) {
            if (typ == QEvent::KeyPress)
                NastepneZdjecie(klawisz == Qt::Key_Down);
            zdarzenie->accept();
            return true;
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TFormPwiekszenie::closeEvent(QCloseEvent* zdarzenie) {
    // A large photo is not kept in memory while nobody looks at it.
    m_widok = GFView();
    m_pasek = QImage();
    QWidget::closeEvent(zdarzenie);
}
