// Pictures of the scan window, each against the least its work needs:
// "przeksztalc_a4": PrzeksztalcObraz turning a generated A4 page at 600 dpi (4960 × 7016 JPEG) a
// quarter turn into a new file, against a bare decode and JPEG encode of the same file in memory.
// "skan_300dpi": SkanerSane scanning 200 × 200 mm at 300 dpi of SANE's test backend into a PNM
// file, against a bare sane_read loop of the same scan into memory.
// The picture viewer's view of a 6000 × 4000 JPEG in a 1200 × 800 drawing area, each against one
// decode of that file (what showing the picture needs anyway):
// "przegladarka_przeciaganie": one repaint while dragging at the largest scale, the mouse
// sweeping to and fro 5 pixels a step;
// "przegladarka_krok": one zoom step with its repaint, in and out from the fit scale (where the
// whole picture is scaled anew each time).
#include "Para.h"
#include "StartBenchmarkuGui.h"
#include "editing/GFView.h"
#include "editing/NarzedziaObrazu.h"
#include "platform/SkanerSane.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sane/sane.h>
#include <vector>

namespace {

QString gStrona;
QString gFolder;
QString gZdjecie;

constexpr int kSzerokoscObszaru = 1200;
constexpr int kWysokoscObszaru = 800;

void PrzeksztalcNasz(benchmark::State& stan) {
    const QString cel = gFolder + QStringLiteral("/obrocona.jpeg");
    for (auto _ : stan) {
        int w = 0;
        int h = 0;
        if (!PrzeksztalcObraz(gStrona, WPrawo90, cel, w, h)) {
            stan.SkipWithError("not turned");
            return;
        }
        benchmark::DoNotOptimize(w);
    }
}

void PrzeksztalcBazowy(benchmark::State& stan) {
    for (auto _ : stan) {
        const QImage obraz = QImageReader(gStrona).read();
        QBuffer bufor;
        bufor.open(QIODevice::WriteOnly);
        QImageWriter pisarz(&bufor, "jpeg");
        pisarz.setQuality(75);
        if (obraz.isNull() || !pisarz.write(obraz)) {
            stan.SkipWithError("not encoded");
            return;
        }
        benchmark::DoNotOptimize(bufor.data().constData());
    }
}

void SkanNasz(benchmark::State& stan) {
    const QString plik = gFolder + QStringLiteral("/skan.pnm");
    for (auto _ : stan) {
        if (SkanerSane().Skanuj(QStringLiteral("test:0"), 300, plik) != WynikSkanu::Zeskanowano) {
            stan.SkipWithError("not scanned");
            return;
        }
    }
}

void SkanBazowy(benchmark::State& stan) {
    // The configuration already asks for colour at 300 dpi: nothing to set.
    std::vector<SANE_Byte> bufor(256 * 1024);
    for (auto _ : stan) {
        sane_init(nullptr, nullptr);
        SANE_Handle h = nullptr;
        if (sane_open("test:0", &h) != SANE_STATUS_GOOD || sane_start(h) != SANE_STATUS_GOOD) {
            stan.SkipWithError("no scan");
            sane_exit();
            return;
        }
        QByteArray dane;
        SANE_Int ile = 0;
        while (sane_read(h, bufor.data(), static_cast<SANE_Int>(bufor.size()), &ile) ==
               SANE_STATUS_GOOD)
            dane.append(reinterpret_cast<const char*>(bufor.data()), ile);
        benchmark::DoNotOptimize(dane.constData());
        sane_cancel(h);
        sane_close(h);
        sane_exit();
    }
}

// The view with the photo decoded and laid out at the fit scale, painted once.
bool PrzygotujWidok(benchmark::State& stan, GFView& widok) {
    widok.WczytajObraz(gZdjecie, QString());
    if (widok.Zastepczy() || !widok.MaObraz()) {
        stan.SkipWithError("photo not decoded");
        return false;
    }
    widok.UstawWidok(true, kSzerokoscObszaru, kWysokoscObszaru);
    widok.Rysuj();
    return true;
}

void PrzeciaganieNasze(benchmark::State& stan) {
    GFView widok;
    if (!PrzygotujWidok(stan, widok))
        return;
    while (widok.Powieksz(true, -2, -2)) {
    }
    widok.Rysuj();
    const QPointF srodek(kSzerokoscObszaru / 2.0, kWysokoscObszaru / 2.0);
    widok.MyszWcisnieta(srodek);
    int krok = 0;
    for (auto _ : stan) {
        // To and fro over 400 pixels, diagonally.
        const int faza = krok++ % 160;
        const double d = 5.0 * (faza < 80 ? faza : 160 - faza) - 200;
        widok.MyszRuch(srodek + QPointF(d, d / 2));
        widok.Rysuj();
        benchmark::DoNotOptimize(widok.Obraz().constBits());
    }
    widok.MyszPuszczona();
}

void KrokNasz(benchmark::State& stan) {
    GFView widok;
    if (!PrzygotujWidok(stan, widok))
        return;
    bool powieksz = true;
    for (auto _ : stan) {
        if (!widok.Powieksz(powieksz, -2, -2)) {
            stan.SkipWithError("no step");
            return;
        }
        widok.Rysuj();
        powieksz = !powieksz;
        benchmark::DoNotOptimize(widok.Obraz().constBits());
    }
}

void DekodowanieBazowe(benchmark::State& stan) {
    for (auto _ : stan) {
        const QImage obraz = QImageReader(gZdjecie).read();
        if (obraz.isNull()) {
            stan.SkipWithError("photo not decoded");
            return;
        }
        benchmark::DoNotOptimize(obraz.constBits());
    }
}

// A picture of that size lit from one corner to the other.
QImage Gradient(QSize rozmiar, QColor od, QColor doKoloru) {
    QImage obraz(rozmiar, QImage::Format_RGB32);
    QPainter p(&obraz);
    QLinearGradient gradient(0, 0, rozmiar.width(), rozmiar.height());
    gradient.setColorAt(0, od);
    gradient.setColorAt(1, doKoloru);
    p.fillRect(obraz.rect(), gradient);
    return obraz;
}

// A camera's photo: soft light, a disc and fine stripes for the decoder to work through.
bool ZapiszZdjecie(const QString& plik) {
    QImage zdjecie = Gradient({6000, 4000}, QColor(90, 120, 160), QColor(230, 200, 150));
    QPainter p(&zdjecie);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 170, 60));
    p.setPen(QPen(QColor(60, 40, 20), 12));
    p.drawEllipse(QPoint(3000, 2000), 1500, 1500);
    p.setPen(QPen(QColor(40, 40, 40), 3));
    for (int x = 0; x < 6000; x += 17)
        p.drawLine(x, 0, x + 800, 4000);
    p.end();
    return zdjecie.save(plik, "JPEG", 90);
}

bool ZapiszStrone(const QString& plik) {
    QImage strona = Gradient({4960, 7016}, QColor(250, 245, 230), QColor(180, 200, 230));
    QPainter p(&strona);
    p.setPen(QPen(Qt::black, 6));
    for (int y = 400; y < 6600; y += 120)
        p.drawLine(400, y, 4560 - (y % 7) * 300, y);
    p.end();
    return strona.save(plik, "JPEG", 90);
}

bool ZapiszKonfiguracjeSane(const QString& folder) {
    QFile dll(folder + QStringLiteral("/dll.conf"));
    QFile test(folder + QStringLiteral("/test.conf"));
    if (!dll.open(QIODevice::WriteOnly) || !test.open(QIODevice::WriteOnly))
        return false;
    dll.write("test\n");
    test.write("number_of_devices 1\nmode Color\ndepth 8\nresolution 300\n"
               "test-picture \"Color pattern\"\nbr_x 200.0\nbr_y 200.0\n");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const auto aplikacja = StartBenchmarkuGui(argc, argv);
    if (!aplikacja)
        return 1;

    QTemporaryDir folder;
    gFolder = folder.path();
    gStrona = gFolder + QStringLiteral("/strona.jpeg");
    gZdjecie = gFolder + QStringLiteral("/zdjecie.jpeg");
    if (!folder.isValid() || !ZapiszStrone(gStrona) || !ZapiszZdjecie(gZdjecie) ||
        !ZapiszKonfiguracjeSane(gFolder)) {
        std::fprintf(stderr, "bench_obrazy: cannot write the test files\n");
        return 1;
    }
    // Only the test backend, configured here.
    qputenv("SANE_CONFIG_DIR", gFolder.toLocal8Bit());

    Para("przeksztalc_a4", PrzeksztalcNasz, PrzeksztalcBazowy);
    Para("skan_300dpi", SkanNasz, SkanBazowy);
    Para("przegladarka_przeciaganie", PrzeciaganieNasze, DekodowanieBazowe);
    Para("przegladarka_krok", KrokNasz, DekodowanieBazowe);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
