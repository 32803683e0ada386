// Writes the benchmarks' catalogue (100 000 entries) into a data root, with a set of pictures
// drawn here that the entries' photos name, so that the program can be looked at with a
// catalogue of the size it is designed for:
//   generuj_katalog <data root> [entries]
// then start the program with that folder as its data root (XDG_DOCUMENTS_DIR=<parent>, or the
// settings' "ProgramDataRoot").
#include "GeneratorKatalogu.h"
#include "ZdjecieTestowe.h"
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication aplikacja(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "użycie: generuj_katalog <folder danych> [liczba wpisów]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    ParametryKatalogu parametry;
    if (argc > 2)
        parametry.LiczbaObiektow = QString::fromLocal8Bit(argv[2]).toInt();
    GenerujKatalog(parametry);

    QDir().mkpath(folder + QStringLiteral("BazaDanych/Archiwum/"));
    // Each picture a gradient with a few shapes and its number.
    const auto zdjecie = [](int i) {
        QImage obraz(640, 480, QImage::Format_RGB32);
        QPainter p(&obraz);
        QLinearGradient tlo(0, 0, 640, 480);
        tlo.setColorAt(0, QColor::fromHsv((i * 37) % 360, 90, 230));
        tlo.setColorAt(1, QColor::fromHsv((i * 37 + 60) % 360, 140, 120));
        p.fillRect(obraz.rect(), tlo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor::fromHsv((i * 53) % 360, 160, 250));
        p.setPen(QPen(Qt::white, 6));
        p.drawEllipse(QPointF(320, 240), 120 + i % 5 * 10, 120 + i % 5 * 10);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 48, QFont::Bold));
        p.drawText(obraz.rect(), Qt::AlignCenter, QString::number(i + 1));
        p.end();
        return obraz;
    };
    if (!DolaczZdjecia(folder + QStringLiteral("BazaDanych/Multimedia/"), zdjecie)) {
        std::fprintf(stderr, "nie można zapisać zdjęć w %s\n", qPrintable(folder));
        return 1;
    }
    gBaza->UstawPlik(folder + QStringLiteral("BazaDanych/baza.xml"));
    if (!gBaza->Zapisz()) {
        std::fprintf(stderr, "nie można zapisać: %s\n", qPrintable(gBaza->BladZapisu()));
        return 1;
    }
    std::printf("%d wpisów w %s\n", gBaza->Obiekty->Liczba(false), qPrintable(gBaza->Plik));
    return 0;
}
