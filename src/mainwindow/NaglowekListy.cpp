#include "mainwindow/NaglowekListy.h"

#include <QPainter>
#include <QStyle>

NaglowekListy::NaglowekListy(QWidget* rodzic) : QHeaderView(Qt::Horizontal, rodzic) {
    setTextElideMode(Qt::ElideRight);
}

QStyleOptionHeader NaglowekListy::opcje(int sekcja, const QRect& prostokat) const {
    QStyleOptionHeader opcja;
    initStyleOption(&opcja);
    initStyleOptionForIndex(&opcja, sekcja);
    opcja.rect = prostokat;
    return opcja;
}

QString NaglowekListy::WidocznyTekst(int sekcja, int szerokosc) const {
    const QStyleOptionHeader opcja = opcje(sekcja, QRect(0, 0, szerokosc, height()));
    // The room the style leaves the caption, less the icon it draws before it.
    int miejsce = style()->subElementRect(QStyle::SE_HeaderLabel, &opcja, this).width();
    if (!opcja.icon.isNull())
        miejsce -= style()->pixelMetric(QStyle::PM_SmallIconSize, &opcja, this) +
                   style()->pixelMetric(QStyle::PM_HeaderMargin, &opcja, this);
    return opcja.fontMetrics.elidedText(opcja.text, Qt::ElideRight, std::max(0, miejsce));
}

void NaglowekListy::paintSection(QPainter* malarz, const QRect& prostokat, int sekcja) const {
    if (!prostokat.isValid())
        return;
    QStyleOptionHeader opcja = opcje(sekcja, prostokat);
    opcja.text = WidocznyTekst(sekcja, prostokat.width());
    malarz->save();
    style()->drawControl(QStyle::CE_Header, &opcja, malarz, this);
    malarz->restore();
}

int NaglowekListy::PotrzebnaWysokosc() const {
    const QFontMetrics miary(font());
    // The accents of capitals rise above the font's ascent in many faces.
    const QRect znaki = miary.tightBoundingRect(QStringLiteral("ŹŻŚĆŃÓĄĘŁjgy"));
    const int tekst =
        std::max(miary.ascent(), -znaki.top()) + std::max(miary.descent(), znaki.bottom() + 1);
    QStyleOptionHeader opcja;
    initStyleOption(&opcja);
    const int margines = style()->pixelMetric(QStyle::PM_HeaderMargin, &opcja, this);
    return tekst + 2 * margines + 2;
}

QSize NaglowekListy::sectionSizeFromContents(int sekcja) const {
    QSize rozmiar = QHeaderView::sectionSizeFromContents(sekcja);
    rozmiar.setHeight(std::max(rozmiar.height(), PotrzebnaWysokosc()));
    return rozmiar;
}
