#include "ZdjecieTestowe.h"

#include "model/Baza.h"
#include "model/Zmienneglobalne.h"
#include "platform/Skroty.h"

#include <QDir>
#include <QFont>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <cmath>

QImage ZdjecieTestowe(int numer) {
    const QSize rozmiar = kRozmiarZdjeciaTestowego;
    QRandomGenerator los(quint32(104729 * (numer + 1)));
    QImage obraz(rozmiar, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const auto kolor = [&los] {
        return QColor(los.bounded(256), los.bounded(256), los.bounded(256));
    };
    QLinearGradient tlo(0, 0, rozmiar.width() * 0.4, rozmiar.height());
    tlo.setColorAt(0, kolor());
    tlo.setColorAt(1, kolor());
    p.fillRect(obraz.rect(), tlo);
    for (int i = 0; i < 20; ++i) {
        const QPointF srodek(los.bounded(rozmiar.width()), los.bounded(rozmiar.height()));
        const qreal promien = 40 + los.bounded(360);
        QRadialGradient swiatlo(srodek, promien);
        swiatlo.setColorAt(0, kolor());
        swiatlo.setColorAt(1, kolor());
        p.setPen(QPen(kolor(), 1 + los.bounded(6)));
        p.setBrush(swiatlo);
        if (i % 2)
            p.drawEllipse(srodek, promien, promien * (0.4 + los.bounded(0.8)));
        else
            p.drawRect(QRectF(srodek, QSizeF(promien * 1.3, promien * 0.7)));
    }
    p.setPen(QPen(QColor(20, 20, 20, 90), 1));
    for (int y = 900; y < 1400; y += 3)
        p.drawLine(QPointF(100, y), QPointF(1900, y + 40 * std::sin(y * 0.05)));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 160, QFont::Bold));
    p.drawText(obraz.rect(), Qt::AlignCenter, QString::number(numer + 1));
    return obraz;
}

QStringList ZapiszZdjeciaTestowe(const QString& folder, int liczba) {
    QStringList sciezki;
    for (int i = 0; i < liczba; ++i) {
        const QString sciezka =
            QDir(folder).filePath(QStringLiteral("zdjecie_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        if (!ZdjecieTestowe(i).save(sciezka, "JPG", 85))
            return {};
        sciezki.append(sciezka);
    }
    return sciezki;
}

bool DolaczZdjecia(const QString& folderMultimediow,
                   const std::function<QImage(int numer)>& zdjecie) {
    constexpr int kLiczbaZdjec = 40;
    QDir().mkpath(folderMultimediow);
    QStringList nazwy;
    QStringList skroty;
    for (int i = 0; i < kLiczbaZdjec; ++i) {
        const QString nazwa =
            QStringLiteral("{00000000-0000-4000-8000-%1}.jpg").arg(i, 12, 10, QLatin1Char('0'));
        const QString sciezka = QDir(folderMultimediow).filePath(nazwa);
        if (!zdjecie(i).save(sciezka, "JPG", 85))
            return false;
        nazwy << nazwa;
        skroty << Sha256Pliku(sciezka);
    }
    int k = 0;
    for (TObiektPX* obiekt : gBaza->Obiekty->Lista)
        for (TPlikM& plik : obiekt->Zdjecia) {
            plik.Sciezka = u'#' + nazwy.at(k % kLiczbaZdjec);
            plik.Skrot = skroty.at(k % kLiczbaZdjec);
            ++k;
        }
    return true;
}

bool DekodujZmniejszone(benchmark::State& stan, const QStringList& zdjecia, QSize rozmiar) {
    for (const QString& zdjecie : zdjecia) {
        QImageReader czytnik(zdjecie);
        czytnik.setScaledSize(rozmiar);
        const QImage obraz = czytnik.read();
        if (obraz.isNull()) {
            stan.SkipWithError("no picture decoded");
            return false;
        }
        benchmark::DoNotOptimize(obraz.constBits());
    }
    return true;
}
