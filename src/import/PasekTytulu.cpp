#include "import/PasekTytulu.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

PasekTytulu UtworzPasekTytulu(QWidget* rodzic) {
    auto* ramka = new QFrame(rodzic);
    ramka->setAutoFillBackground(true);
    QPalette paleta = ramka->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    paleta.setColor(QPalette::WindowText, Qt::black);
    ramka->setPalette(paleta);
    auto* uklad = new QHBoxLayout(ramka);
    uklad->setContentsMargins(12, 10, 12, 10);
    auto* tytul = new QLabel(ramka);
    QFont czcionka = tytul->font();
    czcionka.setBold(true);
    czcionka.setPointSizeF(czcionka.pointSizeF() * 1.3);
    tytul->setFont(czcionka);
    uklad->addWidget(tytul);
    return {ramka, tytul};
}
