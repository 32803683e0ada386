// The thumbnail cache on a thousand camera-sized photos: "nasz/miniatury_1000" builds every
// thumbnail from an empty cache folder (decode at the reduced size, write the BMP atomically),
// "bazowy/miniatury_1000" only decodes each photo at that size with QImageReader, the least any
// thumbnail needs. Their ratio is the price of the cache's own work: the digest of the path,
// the time stamps and the written file.
#include "editing/Miniaturyunit.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

constexpr int kLiczbaZdjec = 1000;
const QSize kRozmiarZdjecia(2000, 1500);
// What the cache makes of 2000 × 1500 within 250 × 250.
const QSize kRozmiarMiniatury(250, 187);

QStringList gZdjecia;
QString gFolderMiniatur;

// A photo-like picture, the same on every run: soft light, shapes with edges and fine stripes,
// so that the JPEG decoder has real detail to work through.
QImage Zdjecie(int numer) {
    QRandomGenerator los(quint32(7919 * (numer + 1)));
    QImage obraz(kRozmiarZdjecia, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const auto kolor = [&los] {
        return QColor(los.bounded(256), los.bounded(256), los.bounded(256));
    };
    QLinearGradient niebo(0, 0, kRozmiarZdjecia.width() * 0.3, kRozmiarZdjecia.height());
    niebo.setColorAt(0, kolor());
    niebo.setColorAt(1, kolor());
    p.fillRect(obraz.rect(), niebo);
    for (int i = 0; i < 24; ++i) {
        const QPointF srodek(los.bounded(kRozmiarZdjecia.width()),
                             los.bounded(kRozmiarZdjecia.height()));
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
    return obraz;
}

bool PrzygotujZdjecia(const QString& folder) {
    for (int i = 0; i < kLiczbaZdjec; ++i) {
        const QString sciezka =
            folder + QStringLiteral("zdjecie_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        if (!Zdjecie(i).save(sciezka, "JPG", 85))
            return false;
        gZdjecia.append(sciezka);
    }
    return true;
}

void MiniaturyNasze(benchmark::State& stan) {
    gMiniatury.FolderMiniatur = gFolderMiniatur;
    for (auto _ : stan) {
        stan.PauseTiming();
        QDir(gFolderMiniatur).removeRecursively();
        stan.ResumeTiming();
        for (const QString& zdjecie : gZdjecia) {
            const QString miniatura = MiniaturyUnit::PlikMiniatury(zdjecie);
            if (miniatura.isEmpty()) {
                stan.SkipWithError("no thumbnail made");
                return;
            }
            benchmark::DoNotOptimize(miniatura.constData());
        }
    }
    stan.SetItemsProcessed(stan.iterations() * gZdjecia.size());
}

void MiniaturyBazowe(benchmark::State& stan) {
    for (auto _ : stan) {
        for (const QString& zdjecie : gZdjecia) {
            QImageReader czytnik(zdjecie);
            czytnik.setScaledSize(kRozmiarMiniatury);
            const QImage obraz = czytnik.read();
            if (obraz.isNull()) {
                stan.SkipWithError("no picture decoded");
                return;
            }
            benchmark::DoNotOptimize(obraz.constBits());
        }
    }
    stan.SetItemsProcessed(stan.iterations() * gZdjecia.size());
}

void Para(const char* nazwa, std::function<void(benchmark::State&)> nasz,
          std::function<void(benchmark::State&)> bazowy) {
    for (auto& [przedrostek, funkcja] : {std::pair{"nasz/", nasz}, std::pair{"bazowy/", bazowy}})
        benchmark::RegisterBenchmark((std::string(przedrostek) + nazwa).c_str(), funkcja)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
}

} // namespace

int main(int argc, char** argv) {
    // Pictures need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QTemporaryDir folder;
    if (!folder.isValid() || !PrzygotujZdjecia(folder.path() + u'/')) {
        std::fprintf(stderr, "bench_miniatury: cannot write the photos\n");
        return 1;
    }
    gFolderMiniatur = folder.path() + QStringLiteral("/Miniatury/");
    benchmark::AddCustomContext("miniatury_zdjecia", std::to_string(gZdjecia.size()));

    Para("miniatury_1000", MiniaturyNasze, MiniaturyBazowe);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
