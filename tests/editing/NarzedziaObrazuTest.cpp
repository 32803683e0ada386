// Turning, mirroring and re-encoding picture files, and the framed copy.
#include "editing/NarzedziaObrazu.h"

#include "ObrazZRogiem.h"
#include "fakes/LimitRozmiaruPliku.h"
#include "fakes/PlikiTestowe.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// JPEG shifts colours a little, so pure red is accepted within bounds. White fails on green and
// blue, although its red is high.
bool Czerwony(QRgb p) {
    return qRed(p) > 180 && qGreen(p) < 70 && qBlue(p) < 70;
}

// Each channel is compared by itself, with the tolerance included. 141, 71, 71 with 40 accepts red
// 101 to 181 and green and blue 31 to 111, so neither white nor the grey 200 passes.
bool Blisko(QRgb p, int r, int g, int b, int tolerancja) {
    return std::abs(qRed(p) - r) <= tolerancja && std::abs(qGreen(p) - g) <= tolerancja &&
           std::abs(qBlue(p) - b) <= tolerancja;
}

// Gives the picture as a viewer would show it, with the EXIF orientation applied; a file that
// cannot be read gives a null image.
QImage Czytaj(const QString& plik) {
    QImageReader czytnik(plik);
    czytnik.setAutoTransform(true);
    return czytnik.read();
}

// The order must match the array rogi in the test below, which compares its index with this value.
enum Rog { LewyGorny, PrawyGorny, LewyDolny, PrawyDolny };

struct Przypadek {
    int kod;
    int szerokosc;
    int wysokosc;
    // Where the red corner of the source, at the top left to begin with, ends up.
    Rog rog;
};

class Przeksztalcenia : public ::testing::TestWithParam<Przypadek> {};

} // namespace

TEST_P(Przeksztalcenia, TurnsAndMirrorsIntoANewJpeg) {
    const Przypadek& p = GetParam();
    QTemporaryDir katalog;
    const QString zrodlo = katalog.filePath(QStringLiteral("zrodlo.png"));
    ASSERT_TRUE(ObrazZRogiem().save(zrodlo));
    const QByteArray przed = CzytajBajty(zrodlo);
    const QString cel = katalog.filePath(QStringLiteral("cel.jpeg"));

    // Starting at -1 exposes a call that never sets the sizes.
    int w = -1;
    int h = -1;
    ASSERT_TRUE(PrzeksztalcObraz(zrodlo, p.kod, cel, w, h));
    EXPECT_EQ(w, p.szerokosc);
    EXPECT_EQ(h, p.wysokosc);
    EXPECT_EQ(CzytajBajty(zrodlo), przed);

    // No automatic transform is asked for, so the turn has to be in the pixels and not just in an
    // orientation mark.
    QImageReader czytnik(cel);
    EXPECT_EQ(czytnik.format(), QByteArray("jpeg"));
    const QImage wynik = czytnik.read();
    ASSERT_EQ(wynik.size(), QSize(p.szerokosc, p.wysokosc));
    const int x0 = 20;
    const int y0 = 20;
    // 20 pixels in from the last column: for a width of 640 that is 619, as 639 is the last.
    // Sampling inside keeps clear of the edges.
    const int x1 = wynik.width() - 21;
    const int y1 = wynik.height() - 21;
    const QRgb rogi[] = {wynik.pixel(x0, y0), wynik.pixel(x1, y0), wynik.pixel(x0, y1),
                         wynik.pixel(x1, y1)};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(Czerwony(rogi[r]), r == p.rog) << "róg " << r;
}

// Quarter turns swap the sides, 640 × 480 to 480 × 640; the other codes keep them. The code 99
// belongs to no operation and must give the same result as BezZmian.
INSTANTIATE_TEST_SUITE_P(NarzedziaObrazu, Przeksztalcenia,
                         ::testing::Values(Przypadek{BezZmian, 640, 480, LewyGorny},
                                           Przypadek{WPrawo90, 480, 640, PrawyGorny},
                                           Przypadek{WLewo90, 480, 640, LewyDolny},
                                           Przypadek{Obrot180, 640, 480, PrawyDolny},
                                           Przypadek{PrzerzutPoziomy, 640, 480, PrawyGorny},
                                           Przypadek{PrzerzutPionowy, 640, 480, LewyDolny},
                                           Przypadek{99, 640, 480, LewyGorny}));

TEST(NarzedziaObrazu, ATextFileIsNoPictureAndNothingIsWritten) {
    QTemporaryDir katalog;
    const QString zrodlo = katalog.filePath(QStringLiteral("opis.jpg"));
    ZapiszBajty(zrodlo, "to nie jest obraz\n");
    const QString cel = katalog.filePath(QStringLiteral("cel.jpeg"));
    int w = -1;
    int h = -1;
    EXPECT_FALSE(PrzeksztalcObraz(zrodlo, WPrawo90, cel, w, h));
    // On failure both sizes are set to 0, not left at the caller's values.
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_FALSE(QFileInfo::exists(cel));
    EXPECT_FALSE(ZapiszObrazZRamka(zrodlo, cel));
    EXPECT_FALSE(QFileInfo::exists(cel));
}

TEST(NarzedziaObrazu, AFailedWriteIsReportedAndTheOldFileStays) {
    QTemporaryDir katalog;
    const QString zrodlo = katalog.filePath(QStringLiteral("zrodlo.png"));
    ASSERT_TRUE(ObrazZRogiem().save(zrodlo));
    const QString cel = katalog.filePath(QStringLiteral("cel.jpeg"));
    ZapiszBajty(cel, "stary plik");
    int w = -1;
    int h = -1;
    {
        // The limit object lives only inside these braces. The failures tested after them come
        // from the impossible path instead.
        LimitRozmiaruPliku limit(64);
        ASSERT_TRUE(limit.Ustawiony());
        EXPECT_FALSE(PrzeksztalcObraz(zrodlo, Obrot180, cel, w, h));
        EXPECT_FALSE(ZapiszObrazZRamka(zrodlo, cel));
    }
    EXPECT_EQ(CzytajBajty(cel), QByteArray("stary plik"));
    // Just the source and the old target: a failed write leaves no partial file beside them.
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files).size(), 2);
    // A folder that cannot exist: a file stands where it should be.
    EXPECT_FALSE(PrzeksztalcObraz(zrodlo, BezZmian, cel + QStringLiteral("/x.jpeg"), w, h));
    EXPECT_FALSE(ZapiszObrazZRamka(zrodlo, cel + QStringLiteral("/x.jpeg")));
}

TEST(NarzedziaObrazu, APageScannedAt600DpiIsNotRefusedForItsSize) {
    // 5800 × 5800: over the 128 MB Qt allows a decoded picture by default, as an A4 page at
    // 600 dpi is.
    QTemporaryDir katalog;
    const QString zrodlo = katalog.filePath(QStringLiteral("strona.jpeg"));
    {
        // 5800 × 5800 × 4 is 134,560,000 bytes, barely above 128 MB (134,217,728); a square of
        // 5792 would already fit. The inner block frees this picture before the file is decoded
        // again.
        QImage strona(5800, 5800, QImage::Format_RGB32);
        strona.fill(QColor(240, 240, 230));
        ASSERT_TRUE(strona.save(zrodlo, "JPEG"));
    }
    int w = 0;
    int h = 0;
    EXPECT_TRUE(
        PrzeksztalcObraz(zrodlo, BezZmian, katalog.filePath(QStringLiteral("cel.jpeg")), w, h));
    EXPECT_EQ(QSize(w, h), QSize(5800, 5800));
}

TEST(NarzedziaObrazu, APictureTurnedByItsExifDataComesOutUpright) {
    // 64 × 32 stored, marked "turn 90° clockwise to show" (orientation 6).
    QImage obraz(64, 32, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    ASSERT_TRUE(obraz.save(&bufor, "JPEG"));
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0\x2A\0\0\0\x08", 8);                  // big-endian TIFF, IFD at 8
    exif += QByteArray("\0\x01", 2);                              // one entry
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12); // orientation SHORT 6
    exif += QByteArray("\0\0\0\0", 4);                            // no next IFD
    QByteArray segment("\xFF\xE1", 2);
    // The length covers itself and the data but not the marker: 32 + 2 = 34. Converting first and
    // then copying the raw bytes gives 0, 34 on any processor.
    const quint16 dlugosc = qToBigEndian<quint16>(static_cast<quint16>(exif.size() + 2));
    segment += QByteArray(reinterpret_cast<const char*>(&dlugosc), 2) + exif;
    QByteArray jpeg = bufor.data();
    // Behind the two-byte start marker, which must remain first.
    jpeg.insert(2, segment);

    QTemporaryDir katalog;
    const QString zrodlo = katalog.filePath(QStringLiteral("obrocony.jpg"));
    ZapiszBajty(zrodlo, jpeg);
    // Checks the hand-made data first: if Qt did not honour the mark here, the rest would prove
    // nothing.
    ASSERT_EQ(Czytaj(zrodlo).size(), QSize(32, 64));
    const QString cel = katalog.filePath(QStringLiteral("cel.jpeg"));
    int w = 0;
    int h = 0;
    ASSERT_TRUE(PrzeksztalcObraz(zrodlo, BezZmian, cel, w, h));
    EXPECT_EQ(QSize(w, h), QSize(32, 64));
    // Upright in the pixels themselves: no reader needs the mark any more.
    QImageReader surowy(cel);
    surowy.setAutoTransform(false);
    EXPECT_EQ(surowy.read().size(), QSize(32, 64));
}

// The fully transparent case is black without its alpha, so a copy that just drops the alpha would
// come out black in the middle instead of white.
TEST(NarzedziaObrazu, TheFramedCopyKeepsTheSizeAndLaysTransparencyOnWhite) {
    QTemporaryDir katalog;
    struct {
        const char* nazwa;
        QColor kolor;
        QRgb srodek;
    } const przypadki[] = {// Grey: JPEG shares colour between neighbouring pixels, and a
                           // bright colour beside the frame would tint it.
                           {"pelny.png", QColor(200, 200, 200), qRgb(200, 200, 200)},
                           {"przezroczysty.png", QColor(0, 0, 0, 0), qRgb(255, 255, 255)}};
    for (const auto& p : przypadki) {
        QImage obraz(100, 50, QImage::Format_ARGB32);
        obraz.fill(p.kolor);
        const QString zrodlo = katalog.filePath(QString::fromLatin1(p.nazwa));
        ASSERT_TRUE(obraz.save(zrodlo));
        const QString cel = zrodlo + QStringLiteral(".jpeg");
        ASSERT_TRUE(ZapiszObrazZRamka(zrodlo, cel)) << p.nazwa;
        const QImage wynik = Czytaj(cel);
        ASSERT_EQ(wynik.size(), QSize(100, 50)) << p.nazwa;
        // The middle lies far from the frame, so 12 is enough here; the thin frame loses more to
        // JPEG and is given 40.
        EXPECT_TRUE(
            Blisko(wynik.pixel(50, 25), qRed(p.srodek), qGreen(p.srodek), qBlue(p.srodek), 12))
            << p.nazwa;
        // The frame along every edge, one pixel wide.
        for (const QPoint k : {QPoint(50, 0), QPoint(50, 49), QPoint(0, 25), QPoint(99, 25)})
            EXPECT_TRUE(Blisko(wynik.pixel(k), 141, 71, 71, 40))
                << p.nazwa << " " << k.x() << "," << k.y() << " " << std::hex << wynik.pixel(k);
        // Row 3 must no longer look like the frame, which limits its thickness. A row right beside
        // the frame could be tinted by it.
        EXPECT_FALSE(Blisko(wynik.pixel(50, 3), 141, 71, 71, 40)) << p.nazwa;
    }
}
