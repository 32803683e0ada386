#include "platform/gui/TFormWczytywanieDanych.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// The reader reports every entry; the window is painted at most this often.
constexpr qint64 kOdstepOdswiezaniaMs = 33;
} // namespace

TFormWczytywanieDanych::TFormWczytywanieDanych(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Wczytywanie danych"));
    setFixedSize(441, 108);

    auto* uklad = new QVBoxLayout(this);
    auto* gora = new QGridLayout;
    gora->addWidget(new QLabel(QStringLiteral("Wczytywanie"), this), 0, 0);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setFixedWidth(288);
    ProgressBar1->setTextVisible(false);
    gora->addWidget(ProgressBar1, 0, 1);
    Label7 = new QLabel(this);
    gora->addWidget(Label7, 0, 2);
    LabelWizyty = new QLabel(QStringLiteral("Wizyty"), this);
    LabelWizyty->hide();
    gora->addWidget(LabelWizyty, 1, 0);
    ProgressBar3 = new QProgressBar(this);
    ProgressBar3->setFixedWidth(288);
    ProgressBar3->setTextVisible(false);
    ProgressBar3->hide();
    gora->addWidget(ProgressBar3, 1, 1);
    Label9 = new QLabel(this);
    gora->addWidget(Label9, 1, 2);
    uklad->addLayout(gora);
    uklad->addStretch();

    auto* zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    connect(zamknij, &QPushButton::clicked, this, &QDialog::reject);
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(zamknij);
    uklad->addLayout(dol);
}

void TFormWczytywanieDanych::Pokaz() {
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    show();
    odswiez(true);
}

void TFormWczytywanieDanych::ZerujPostep() {
    for (QProgressBar* pasek : {ProgressBar1, ProgressBar3})
        pasek->setValue(0);
    Label7->clear();
    Label9->clear();
    odswiez(true);
}

void TFormWczytywanieDanych::PokazPostep(int pasek, int wartosc, int suma) {
    QProgressBar* bar = pasek == 1 ? ProgressBar1 : pasek == 3 ? ProgressBar3 : nullptr;
    QLabel* etykieta = pasek == 1 ? Label7 : Label9;
    if (!bar)
        return;
    bool natychmiast = false;
    if (bar->value() <= 0) {
        bar->setRange(0, std::max(suma, 1));
        etykieta->setText(QString::number(suma));
        natychmiast = true;
    }
    bar->setValue(std::clamp(wartosc, 0, bar->maximum()));
    odswiez(natychmiast || wartosc >= suma);
}

void TFormWczytywanieDanych::Zamknij() { hide(); }

void TFormWczytywanieDanych::odswiez(bool natychmiast) {
    if (!isVisible())
        return;
    if (!natychmiast && m_odOdswiezenia.isValid() &&
        m_odOdswiezenia.elapsed() < kOdstepOdswiezaniaMs)
        return;
    m_odOdswiezenia.start();
    // Painting and the window system's own events only: the user's clicks wait until the
    // reading is over, as they always did.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
