#include "editing/Miniaturyunit.h"

#include "platform/Klepsydra.h"
#include "platform/PlikAtomowy.h"
#include "platform/Skroty.h"
#include "platform/Srodowisko.h"
#include "platform/gui/ObrazyPomniejszone.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <cmath>

MiniaturyUnit gMiniatury;

namespace {

// Decoded pictures kept in memory, counted in kilobytes.
constexpr int kPamiecObrazowKB = 64 * 1024;

// The file system's write time in milliseconds since the epoch (UTC); 0 when it cannot be read.
qint64 CzasZapisu(const QFileInfo& plik) {
    const QDateTime czas = plik.lastModified();
    return czas.isValid() ? czas.toMSecsSinceEpoch() : 0;
}

// Both ratios in double precision, the smaller one wins (the horizontal one on a tie), and the
// products are truncated: a 100 × 40 picture becomes 250 × 100, a 1000 × 500 one 250 × 125.
QSize RozmiarMiniatury(QSize obraz, uint32_t maksSzerokosc, uint32_t maksWysokosc) {
    if (obraz.isEmpty())
        return {};
    const double poziomo = double(maksSzerokosc) / obraz.width();
    const double pionowo = double(maksWysokosc) / obraz.height();
    const double skala = pionowo < poziomo ? pionowo : poziomo;
    return QSize(int(std::trunc(obraz.width() * skala)), int(std::trunc(obraz.height() * skala)));
}

} // namespace

MiniaturyUnit::MiniaturyUnit() {
    m_obrazy.setMaxCost(kPamiecObrazowKB);
}

QString MiniaturyUnit::PlikMiniatury(const QString& sciezka) {
    const QString folder = ZUkosnikiem(gMiniatury.FolderMiniatur);
    if (sciezka.isEmpty() || folder.isEmpty())
        return {};
    const QFileInfo zrodlo(sciezka);
    if (!zrodlo.isFile())
        return {};
    const QString nazwa = folder + HashTekstu(sciezka, true, QStringLiteral("md5")).toUpper() +
                          QStringLiteral(".bmp");
    const QFileInfo kopia(nazwa);
    if (kopia.exists() && CzasZapisu(zrodlo) <= CzasZapisu(kopia))
        return nazwa;
    return UtworzMiniature(sciezka, nazwa, folder, gMiniatury.MaksSzerokosc,
                           gMiniatury.MaksWysokosc);
}

QImage MiniaturyUnit::Obraz(const QString& sciezka) {
    if (sciezka.isEmpty())
        return {};
    const QFileInfo plik(sciezka);
    if (!plik.isFile())
        return {};
    const QString klucz = sciezka + QLatin1Char('|') + QString::number(CzasZapisu(plik)) +
                          QLatin1Char('|') + QString::number(plik.size());
    if (const QImage* zapamietany = m_obrazy.object(klucz))
        return *zapamietany;
    QImageReader czytnik(sciezka);
    czytnik.setAutoTransform(true);
    QImage obraz = czytnik.read();
    if (obraz.isNull())
        return {};
    // The form QPainter draws without converting on every repaint.
    if (obraz.hasAlphaChannel())
        obraz.convertTo(QImage::Format_ARGB32_Premultiplied);
    // A picture larger than the whole cache is not kept (QCache drops it), only drawn.
    const auto koszt = qMax<qsizetype>(1, obraz.sizeInBytes() / 1024);
    m_obrazy.insert(klucz, new QImage(obraz), koszt);
    return obraz;
}

void MiniaturyUnit::WyczyscPamiec() {
    m_obrazy.clear();
}

QString UtworzMiniature(const QString& zrodlo, const QString& cel, const QString& folder,
                        uint32_t maksSzerokosc, uint32_t maksWysokosc) {
    TWaitCursorLok klepsydra;
    const QImage obraz = CzytajPomniejszony(zrodlo, [=](QSize rozmiar) {
        return RozmiarMiniatury(rozmiar, maksSzerokosc, maksWysokosc);
    });
    if (obraz.isNull())
        return {};
    if (!QDir().mkpath(folder))
        return {};
    QByteArray bajty;
    QBuffer bufor(&bajty);
    if (!bufor.open(QIODevice::WriteOnly) || !BezPrzezroczystosci(obraz).save(&bufor, "BMP"))
        return {};
    if (!ZapiszPlikOdtwarzalny(cel, bajty))
        return {};
    return cel;
}
