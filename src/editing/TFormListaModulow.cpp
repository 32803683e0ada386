#include "editing/TFormListaModulow.h"

#include "editing/Malowanie.h"
#include "editing/Miniaturyunit.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kSzerokoscKafelka = 100;
constexpr int kWysokoscKafelka = 120;
constexpr int kOdstep = 10;
constexpr int kPasekPodpisu = 22;
const QString kDodaj = QStringLiteral("Dodaj wybrane zbiory");
const QString kPrzedrostekNazwy = QStringLiteral("modul_");

QColor KolorWybranego() {
    return QColor(153, 180, 209); // the active caption of the system the program came from
}
} // namespace

QList<QPoint> UlozenieKafelkow(int liczba, int szerokosc) {
    QList<QPoint> wynik;
    int lewo = kOdstep;
    int gora = kOdstep;
    for (int i = 0; i < liczba; ++i) {
        wynik << QPoint(lewo, gora);
        lewo += kSzerokoscKafelka + kOdstep;
        if (lewo + kSzerokoscKafelka > szerokosc) {
            gora += kWysokoscKafelka + kOdstep;
            lewo = kOdstep;
        }
    }
    return wynik;
}

QString PodpisSzablonu(const QString& sciezka) {
    QString podpis = WielkaPierwszaLitera(QFileInfo(sciezka).completeBaseName().mid(3, 100), true);
    if (podpis == u"Ksiazki")
        podpis = QStringLiteral("Książki");
    else if (podpis == u"Pocztowki")
        podpis = QStringLiteral("Pocztówki");
    else if (podpis == u"Sprzet")
        podpis = QStringLiteral("Sprzęt");
    return podpis;
}

QString ObrazSzablonu(const QString& sciezka) {
    const QFileInfo plik(sciezka);
    const QString bez = plik.path() + QLatin1Char('/') + plik.completeBaseName();
    const QString png = bez + QStringLiteral(".png");
    return QFileInfo::exists(png) ? png : bez + QStringLiteral(".jpg");
}

TFrameModulItemSelect::TFrameModulItemSelect(TFormListaModulow* lista, QWidget* rodzic)
    : QFrame(rodzic), m_lista(lista) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    PaintBox1 = new QWidget(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->installEventFilter(this);
    PaintBox1->setCursor(Qt::PointingHandCursor);
    LabelCaption = new QLabel(this);
    LabelCaption->setObjectName(QStringLiteral("LabelCaption"));
    LabelCaption->setAlignment(Qt::AlignCenter);
    LabelCaption->setFixedHeight(kPasekPodpisu);
    LabelCaption->setAutoFillBackground(true);
    LabelCaption->installEventFilter(this);
    LabelCaption->setCursor(Qt::PointingHandCursor);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(1, 1, 1, 1);
    uklad->setSpacing(0);
    uklad->addWidget(PaintBox1, 1);
    uklad->addWidget(LabelCaption);
    UstawKolorPaska();
}

void TFrameModulItemSelect::UstawPodpis() {
    LabelCaption->setText(Podpis);
}

void TFrameModulItemSelect::UstawKolorPaska() {
    QPalette paleta = LabelCaption->palette();
    paleta.setColor(QPalette::Window, m_wybrany ? KolorWybranego() : QColor(Qt::white));
    LabelCaption->setPalette(paleta);
}

void TFrameModulItemSelect::LabelCaptionClick() {
    m_wybrany = !m_wybrany;
    UstawKolorPaska();
    if (m_lista)
        m_lista->OdswiezPrzycisk();
    PaintBox1->update();
}

bool TFrameModulItemSelect::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::MouseButtonRelease) {
        LabelCaptionClick();
        return true;
    }
    if (obiekt == PaintBox1 && zdarzenie->type() == QEvent::Paint) {
        PaintBox1Paint();
        return true;
    }
    return QFrame::eventFilter(obiekt, zdarzenie);
}

void TFrameModulItemSelect::PaintBox1Paint() {
    QPainter p(PaintBox1);
    RysujMiniature(p, PaintBox1->rect(), 0, false, MiniaturyUnit::PlikMiniatury(PlikObrazu),
                   0xFFFFFF, !m_wybrany, WyrownaniePionowe::Srodek, false, true, false);
}

TFormListaModulow::TFormListaModulow(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("TFormListaModulow"));
    setWindowTitle(QStringLiteral("Lista predefiniowanych zbiorów"));
    resize(740, 509);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(false);
    m_wnetrze = new QWidget;
    ScrollBox1->setWidget(m_wnetrze);

    SpeedButtonDodajAtr = new QPushButton(kDodaj, this);
    SpeedButtonDodajAtr->setObjectName(QStringLiteral("SpeedButtonDodajAtr"));
    SpeedButtonDodajAtr->setMinimumWidth(201);
    BitBtn7 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn7->setObjectName(QStringLiteral("BitBtn7"));
    connect(SpeedButtonDodajAtr, &QPushButton::clicked, this,
            &TFormListaModulow::SpeedButtonDodajAtrClick);
    connect(BitBtn7, &QPushButton::clicked, this, &QDialog::reject);

    auto* pasek = new QHBoxLayout;
    pasek->addStretch();
    pasek->addWidget(SpeedButtonDodajAtr);
    pasek->addWidget(BitBtn7);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ScrollBox1, 1);
    uklad->addLayout(pasek);
}

void TFormListaModulow::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    BudujKafelki();
}

QList<TFrameModulItemSelect*> TFormListaModulow::Kafelki() const {
    QList<TFrameModulItemSelect*> wynik;
    for (int n = 1; n <= gListaSzablonow.size(); ++n)
        if (auto* kafelek = m_wnetrze->findChild<TFrameModulItemSelect*>(
                kPrzedrostekNazwy + QString::number(n), Qt::FindDirectChildrenOnly))
            wynik << kafelek;
    return wynik;
}

void TFormListaModulow::BudujKafelki() {
    qDeleteAll(
        m_wnetrze->findChildren<TFrameModulItemSelect*>(QString(), Qt::FindDirectChildrenOnly));
    const int szerokosc = ScrollBox1->viewport()->width();
    const QList<QPoint> miejsca =
        UlozenieKafelkow(static_cast<int>(gListaSzablonow.size()), szerokosc);
    int dol = 0;
    for (int i = 0; i < gListaSzablonow.size(); ++i) {
        const QString& sciezka = gListaSzablonow.at(i);
        auto* kafelek = new TFrameModulItemSelect(this, m_wnetrze);
        kafelek->PlikObrazu = ObrazSzablonu(sciezka);
        kafelek->Podpis = PodpisSzablonu(sciezka);
        kafelek->PlikSzablonu = sciezka;
        kafelek->setObjectName(kPrzedrostekNazwy + QString::number(i + 1));
        kafelek->UstawPodpis();
        kafelek->setGeometry(QRect(miejsca.at(i), QSize(kSzerokoscKafelka, kWysokoscKafelka)));
        kafelek->show();
        dol = kafelek->geometry().bottom() + kOdstep;
    }
    m_wnetrze->resize(szerokosc, dol);
    OdswiezPrzycisk();
    WybranePliki.clear();
}

void TFormListaModulow::OdswiezPrzycisk() {
    int n = 0;
    for (const TFrameModulItemSelect* kafelek : Kafelki())
        n += kafelek->Wybrany() ? 1 : 0;
    SpeedButtonDodajAtr->setEnabled(n > 0);
    SpeedButtonDodajAtr->setText(
        n == 0 ? kDodaj : kDodaj + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')'));
}

void TFormListaModulow::SpeedButtonDodajAtrClick() {
    WybranePliki.clear();
    for (const TFrameModulItemSelect* kafelek : Kafelki())
        if (kafelek->Wybrany())
            WybranePliki << kafelek->PlikSzablonu;
    accept();
}
