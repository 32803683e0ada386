#include "editing/DelegatZdjec.h"

#include "editing/TFormDMonety.h"
#include "model/Multimedia.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kMargines = 16;
} // namespace

DelegatZdjec::DelegatZdjec(const TFormDMonety* edytor, QObject* rodzic)
    : QStyledItemDelegate(rodzic), m_edytor(edytor), m_obrazy(32 * 1024 * 1024) {}

QImage DelegatZdjec::obrazKafelka(const QString& sciezka, const QSize& pole) const {
    const QFileInfo plik(sciezka);
    if (sciezka.isEmpty() || !plik.isFile() || pole.isEmpty())
        return QImage();
    const QString klucz =
        sciezka + QLatin1Char('|') + QString::number(plik.lastModified().toMSecsSinceEpoch()) +
        QLatin1Char('|') + QString::number(plik.size()) + QLatin1Char('|') +
        QString::number(pole.width()) + QLatin1Char('x') + QString::number(pole.height());
    if (const QImage* zapamietany = m_obrazy.object(klucz))
        return *zapamietany;
    QImageReader czytnik(sciezka);
    czytnik.setAutoTransform(true);
    QSize rozmiar = czytnik.size();
    QImage obraz;
    if (rozmiar.isValid()) {
        // Decoded straight at about the tile's size; a photo turned upright by its EXIF note is
        // fitted once more afterwards.
        rozmiar.scale(pole, Qt::KeepAspectRatio);
        czytnik.setScaledSize(rozmiar);
        obraz = czytnik.read();
        if (obraz.width() > pole.width() || obraz.height() > pole.height())
            obraz = obraz.scaled(pole, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // A file that cannot be decoded is remembered as such too.
    m_obrazy.insert(klucz, new QImage(obraz), std::max<qsizetype>(1, obraz.sizeInBytes()));
    return obraz;
}

QSize DelegatZdjec::sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const {
    const QVariant rozmiar = indeks.data(Qt::SizeHintRole);
    return rozmiar.isValid() ? rozmiar.toSize() : QStyledItemDelegate::sizeHint(opcje, indeks);
}

void DelegatZdjec::paint(QPainter* p, const QStyleOptionViewItem& opcje,
                         const QModelIndex& indeks) const {
    const int pozycja = indeks.data(Qt::UserRole).toInt() - 1;
    if (pozycja < 0 || pozycja >= static_cast<int>(m_edytor->KopiaZdjec.size()))
        return;
    const QString sciezka =
        PelnaSciezkaPliku(m_edytor->KopiaZdjec[static_cast<size_t>(pozycja)], true);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect pole = opcje.rect.adjusted(kMargines, kMargines, -kMargines, -kMargines);

    const QImage obraz = obrazKafelka(sciezka, pole.size());
    if (!obraz.isNull()) {
        // Placed at the top of the tile, centred across it, with a soft shadow and an outline.
        const QRect r(pole.x() + (pole.width() - obraz.width()) / 2, pole.y(), obraz.width(),
                      obraz.height());
        p->fillRect(r.translated(3, 3), QColor(0, 0, 0, 60));
        p->drawImage(r, obraz);
        p->setPen(QColor(178, 178, 178));
        p->drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        // A missing or unreadable picture: an empty white frame in its place.
        p->fillRect(pole.translated(3, 3), QColor(0, 0, 0, 60));
        p->fillRect(pole, Qt::white);
        p->setPen(QColor(178, 178, 178));
        p->drawRect(pole.adjusted(0, 0, -1, -1));
    }
    if (opcje.state & QStyle::State_Selected) {
        QPainterPath ramka;
        ramka.addRoundedRect(QRectF(opcje.rect).adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);
        p->setPen(QPen(QColor(178, 178, 178), 1));
        p->setBrush(Qt::NoBrush);
        p->drawPath(ramka);
    }
    p->restore();
}
