#include "reports/ObrazyRaportu.h"

#include "model/Zmienneglobalne.h"
#include "platform/PlikAtomowy.h"
#include "platform/gui/ObrazyPomniejszone.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

ObrazRaportu ZdjecieRaportu(const QString& zrodlo, int maksSzerokosc, int maksWysokosc) {
    if (maksSzerokosc <= 0)
        return {};
    // Never enlarged; the height (and with a height limit the width) truncated.
    const auto docelowy = [=](QSize rozmiar) {
        double f = 1.0;
        int szerokosc = rozmiar.width();
        if (rozmiar.width() > maksSzerokosc) {
            szerokosc = maksSzerokosc;
            f = double(rozmiar.width()) / maksSzerokosc;
        }
        if (maksWysokosc > 0 && rozmiar.height() / f > maksWysokosc) {
            f = double(rozmiar.height()) / maksWysokosc;
            szerokosc = int(rozmiar.width() / f);
        }
        return QSize(std::max(szerokosc, 1), std::max(int(rozmiar.height() / f), 1));
    };
    const QImage obraz = BezPrzezroczystosci(CzytajPomniejszony(zrodlo, docelowy));
    if (obraz.isNull())
        return {};
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    if (!obraz.save(&bufor, "JPEG"))
        return {};
    return {bufor.data(), obraz.size()};
}

namespace {

QString ZmniejszDo(const QString& zrodlo, int maksSzerokosc, int maksWysokosc, const QString& cel) {
    const QByteArray jpeg = ZdjecieRaportu(zrodlo, maksSzerokosc, maksWysokosc).jpeg;
    if (jpeg.isEmpty())
        return {};
    // A working copy that the next picture replaces anyway: written plainly, without waiting
    // for the disk, and removed when the write fails so that no cut-off picture is left.
    const QString sciezka = cel.isEmpty() ? PlikTymczasowyObrazu() : cel;
    QFile plik(sciezka);
    if (plik.open(QIODevice::WriteOnly | QIODevice::Truncate) && plik.write(jpeg) == jpeg.size() &&
        plik.flush()) {
        plik.close();
        return sciezka;
    }
    plik.close();
    QFile::remove(sciezka);
    return {};
}

} // namespace

QString PlikTymczasowyObrazu() {
    return gFolderRaporty + QStringLiteral("tempfile.jpg");
}

QString ZmniejszDoSzerokosci(const QString& zrodlo, int szerokosc, const QString& cel) {
    return ZmniejszDo(zrodlo, szerokosc, 0, cel);
}

QString ZmniejszZdjecie(const QString& zrodlo, int maksSzerokosc, int maksWysokosc) {
    return ZmniejszDo(zrodlo, maksSzerokosc, maksWysokosc, {});
}

bool ObrazDoPdf(const QString& obraz, const QString& pdf, int szerokosc, int wysokosc) {
    QImageReader czytnik(obraz);
    czytnik.setAutoTransform(true);
    // Laid on white: the page then takes the picture as a JPEG, without a transparency mask.
    const QImage zdjecie = BezPrzezroczystosci(czytnik.read());
    if (zdjecie.isNull())
        return false;
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    {
        QPdfWriter pisarz(&bufor);
        pisarz.setResolution(72);
        pisarz.setCreator(QString());
        pisarz.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4),
            szerokosc >= wysokosc ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        QPainter p;
        if (!p.begin(&pisarz))
            return false;
        const QSizeF strona(pisarz.width(), pisarz.height());
        const QSizeF rozmiar = QSizeF(zdjecie.size()).scaled(strona, Qt::KeepAspectRatio);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF(0, 0), rozmiar), zdjecie);
        p.end();
    }
    return ZapiszPlikAtomowo(pdf, bufor.data());
}
