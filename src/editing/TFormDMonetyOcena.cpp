// The rating: ten stars at the right of the editor's header, set with one click.
#include "editing/TFormDMonety.h"
#include "model/Zmienneglobalne.h"

#include <QLabel>
#include <QPainter>

void TFormDMonety::OdswiezOcene() {
    LabelOcenaText->setText(QLatin1Char('(') + QString::number(Ocena) + QStringLiteral("/10)"));
    PaintBoxOcena->update();
}

void TFormDMonety::PaintBoxOcenaPaint(QPainter& p) {
    // The pictures come from the program folder, which is known only after start-up; QIcon picks
    // the "@2x" twin on a high-density screen by itself.
    if (m_folderGwiazdek != gFolderProgramu) {
        m_folderGwiazdek = gFolderProgramu;
        m_gwiazdka = QIcon(gFolderProgramu + QStringLiteral("IMG/on.png"));
        m_gwiazdkaPusta = QIcon(gFolderProgramu + QStringLiteral("IMG/off.png"));
    }
    const int komorka = m_szerokoscKomorki;
    const int gwiazdka = komorka - 3;
    const int wciecie = (komorka - gwiazdka) / 2;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < 10; ++i) {
        const QRect r(i * komorka + wciecie, wciecie, gwiazdka, gwiazdka);
        (i < Ocena ? m_gwiazdka : m_gwiazdkaPusta).paint(&p, r);
    }
}

void TFormDMonety::PaintBoxOcenaMouseDown(int x) {
    const int komorka = m_szerokoscKomorki;
    if (x > 10 * komorka)
        return;
    int n = std::min(10, x / komorka + 1);
    // A second click on the first star takes the rating away.
    if (n == 1 && Ocena == 1)
        n = 0;
    if (n == Ocena)
        return;
    Ocena = n;
    OdswiezOcene();
    OznaczZmiane();
}
