/*
 * Exercises the thumbnail copies that MiniaturyUnit::PlikMiniatury leaves on disk, the
 * UtworzMiniature and SkrotMD5 functions, and the decoded pictures that gMiniatury hands out. The
 * fixture points gMiniatury at a folder below a temporary directory, helpers write pictures or
 * junk next to it, and the tests compare the returned path, the BMP size and the file times.
 * gMiniatury is one global object, so SetUp sets its folder and limits before each test, and
 * TearDown clears up after it. File times are set by hand, so nothing here has to wait for the
 * clock.
 */
#include "editing/Miniaturyunit.h"
#include "platform/Klepsydra.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Counts how often the hourglass was shown and hidden.
class LicznikKlepsydry : public WskaznikZajetosci {
public:
    explicit LicznikKlepsydry(int* pokazana, int* ukryta)
        : m_pokazana(pokazana), m_ukryta(ukryta) {}
    void Pokaz() override { ++*m_pokazana; }
    void Ukryj() override { ++*m_ukryta; }

private:
    // The counters belong to the test, because the indicator itself is handed over in a unique_ptr
    // and cannot be asked later. They must outlive this object.
    int* m_pokazana;
    int* m_ukryta;
};

// The red quarter is found by integer halves: 400 × 200 gets a red 200 × 100 at the top left. A 3
// × 1 picture gives 1 × 0, an empty rectangle, and stays white, which is enough where only the
// size is checked.
QImage Wzor(QSize rozmiar) {
    // Not a plain colour, so that a scaled or rotated copy can be told from the original.
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.fillRect(QRect(0, 0, rozmiar.width() / 2, rozmiar.height() / 2), Qt::red);
    return obraz;
}

QDateTime Teraz() {
    return QDateTime::currentDateTimeUtc();
}

// ReadWrite keeps the contents, where WriteOnly alone would empty the file. It also creates a
// missing file, so pass only paths that exist. Nothing is written after the time is set, so
// closing the file does not move it again.
bool UstawCzas(const QString& sciezka, const QDateTime& czas) {
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadWrite) &&
           plik.setFileTime(czas, QFileDevice::FileModificationTime);
}

// A new QFileInfo for each call: the class remembers what it has read, and a reused object could
// still report the time from before a rebuild.
qint64 CzasZapisu(const QString& sciezka) {
    return QFileInfo(sciezka).lastModified().toMSecsSinceEpoch();
}

class Miniatury : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The folder is only named, not made; the first test relies on its absence. The slash at
        // the end lets tests join folder and file name directly.
        m_folder = m_dir.filePath(QStringLiteral("Dane/Miniatury")) + '/';
        gMiniatury.FolderMiniatur = m_folder;
        gMiniatury.MaksSzerokosc = 250;
        gMiniatury.MaksWysokosc = 250;
    }
    // The limits need no reset here, since SetUp sets them again even after a test that changed
    // them.
    void TearDown() override {
        gMiniatury.FolderMiniatur.clear();
        gMiniatury.WyczyscPamiec();
    }

    // With no format given, Qt picks one from the suffix; a given format wins over the suffix. An
    // existing file of that name is overwritten, which the rebuild tests use to swap a picture.
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    QString Obraz(const QString& nazwa, QSize rozmiar, const char* format = nullptr) const {
        const QString sciezka = m_dir.filePath(nazwa);
        EXPECT_TRUE(Wzor(rozmiar).save(sciezka, format));
        return sciezka;
    }
    // The bytes go in unchanged, zero bytes included, so this also writes hand-made JPEG data.
    // Opening empties an older file first, and the file is closed on return, so the next reader
    // sees all of it.
    QString Tekst(const QString& nazwa, const QByteArray& tresc) const {
        const QString sciezka = m_dir.filePath(nazwa);
        QFile plik(sciezka);
        EXPECT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(tresc);
        return sciezka;
    }
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // still spoil the count.
    QStringList Kopie() const {
        return QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // A missing or unreadable file has an empty format and fails the check, just as a copy in
    // another format does.
    static QSize RozmiarBmp(const QString& sciezka) {
        QImageReader czytnik(sciezka);
        EXPECT_EQ(czytnik.format(), "bmp") << sciezka.toStdString();
        return czytnik.size();
    }

    QTemporaryDir m_dir;
    QString m_folder;
};

TEST_F(Miniatury, NoPictureGivesEmptyTextAndWritesNothing) {
    // A folder with a picture's name: it passes a plain existence test, yet is no file to read.
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("katalog.jpg"))));
    for (const QString& sciezka : {QString(), m_dir.filePath(QStringLiteral("brak.jpg")),
                                   m_dir.filePath(QStringLiteral("katalog.jpg"))}) {
        EXPECT_EQ(MiniaturyUnit::PlikMiniatury(sciezka), QString()) << sciezka.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(m_folder));
}

TEST_F(Miniatury, ThumbnailIsABmpNamedAfterTheUpperCaseMd5OfThePath) {
    const QString zrodlo = Obraz(QStringLiteral("Zażółć gęślą.png"), QSize(1000, 500));
    const QString kopia = MiniaturyUnit::PlikMiniatury(zrodlo);
    // The digest covers the whole path, and the temporary directory differs on each run, so the
    // expected name has to be computed. The Polish letters bring non-ASCII characters into it.
    EXPECT_EQ(kopia, m_folder + SkrotMD5(zrodlo).toUpper() + ".bmp");
    EXPECT_EQ(RozmiarBmp(kopia), QSize(250, 125));
    EXPECT_EQ(Kopie(), QStringList{QFileInfo(kopia).fileName()}); // no temporary file left
}

// The expected sizes follow from the smaller of the two ratios. 500 × 1000 allows 0.5 across and
// 0.25 down, so 0.25 gives 125 × 250; 100 × 40 allows 2.5 and 6.25, so 2.5 gives 250 × 100.
TEST_F(Miniatury, PicturesAreFittedIntoTheLimitsAndSmallOnesEnlarged) {
    struct Przypadek {
        const char* nazwa;
        const char* format;
        QSize zrodlo;
        QSize miniatura;
    };
    const Przypadek przypadki[] = {
        {"szeroki.jpg", "JPG", {1000, 500}, {250, 125}},
        {"wysoki.png", "PNG", {500, 1000}, {125, 250}},
        {"maly.png", "PNG", {100, 40}, {250, 100}},
        {"kwadrat.bmp", "BMP", {300, 300}, {250, 250}},
        // 250 / 3 = 83.33: the height is truncated, not rounded.
        {"pasek.png", "PNG", {3, 1}, {250, 83}},
        {"pasek2.png", "PNG", {3, 2}, {250, 166}},
        {"rowny.gif", "PNG", {250, 250}, {250, 250}}, // a PNG whatever the name says
    };
    for (const Przypadek& p : przypadki) {
        const QString zrodlo = Obraz(QString::fromLatin1(p.nazwa), p.zrodlo, p.format);
        const QString kopia = MiniaturyUnit::PlikMiniatury(zrodlo);
        ASSERT_FALSE(kopia.isEmpty()) << p.nazwa;
        EXPECT_EQ(RozmiarBmp(kopia), p.miniatura) << p.nazwa;
    }
}

TEST_F(Miniatury, OtherLimitsAreTakenFromTheCache) {
    gMiniatury.MaksSzerokosc = 100;
    gMiniatury.MaksWysokosc = 80;
    const QString kopia = MiniaturyUnit::PlikMiniatury(Obraz("a.png", QSize(1000, 500)));
    EXPECT_EQ(RozmiarBmp(kopia), QSize(100, 50));
    EXPECT_EQ(RozmiarBmp(MiniaturyUnit::PlikMiniatury(Obraz("b.png", QSize(500, 1000)))),
              QSize(40, 80));
}

TEST_F(Miniatury, UnchangedPictureIsBuiltOnce) {
    const QString zrodlo = Obraz(QStringLiteral("a.png"), QSize(1000, 500));
    const QString kopia = MiniaturyUnit::PlikMiniatury(zrodlo);
    ASSERT_FALSE(kopia.isEmpty());
    // The picture is replaced by another one that claims to be older than the copy: the copy
    // stands, untouched.
    Obraz(QStringLiteral("a.png"), QSize(500, 1000));
    const QDateTime godzinaTemu = Teraz().addSecs(-3600);
    // Saving sets the write time to now, so both times are set after the last save. The copy is
    // then one hour old and the picture two; a rebuild would show both in the copy's time and in a
    // size of 125 × 250.
    ASSERT_TRUE(UstawCzas(kopia, godzinaTemu));
    ASSERT_TRUE(UstawCzas(zrodlo, godzinaTemu.addSecs(-3600)));

    EXPECT_EQ(MiniaturyUnit::PlikMiniatury(zrodlo), kopia);
    EXPECT_EQ(CzasZapisu(kopia), godzinaTemu.toMSecsSinceEpoch());
    EXPECT_EQ(RozmiarBmp(kopia), QSize(250, 125));

    // The same time to the millisecond is not later either.
    ASSERT_TRUE(UstawCzas(zrodlo, godzinaTemu));
    EXPECT_EQ(MiniaturyUnit::PlikMiniatury(zrodlo), kopia);
    EXPECT_EQ(RozmiarBmp(kopia), QSize(250, 125));
}

TEST_F(Miniatury, LaterPictureIsRebuiltUnderTheSameName) {
    const QString zrodlo = Obraz(QStringLiteral("a.png"), QSize(1000, 500));
    const QString kopia = MiniaturyUnit::PlikMiniatury(zrodlo);
    ASSERT_FALSE(kopia.isEmpty());
    Obraz(QStringLiteral("a.png"), QSize(500, 1000));
    ASSERT_TRUE(UstawCzas(kopia, Teraz().addSecs(-3600)));
    // One second later than the copy, yet still almost an hour ago, so a copy written now cannot
    // be older than its picture in the check below.
    ASSERT_TRUE(UstawCzas(zrodlo, Teraz().addSecs(-3599)));

    EXPECT_EQ(MiniaturyUnit::PlikMiniatury(zrodlo), kopia);
    EXPECT_EQ(RozmiarBmp(kopia), QSize(125, 250));
    EXPECT_GE(CzasZapisu(kopia), CzasZapisu(zrodlo));
    EXPECT_EQ(Kopie().size(), 1);
}

TEST_F(Miniatury, FailedRebuildKeepsTheOutdatedCopy) {
    const QString zrodlo = Obraz(QStringLiteral("a.jpg"), QSize(1000, 500), "JPG");
    const QString kopia = MiniaturyUnit::PlikMiniatury(zrodlo);
    ASSERT_FALSE(kopia.isEmpty());
    Tekst(QStringLiteral("a.jpg"), "to nie jest obraz");
    ASSERT_TRUE(UstawCzas(kopia, Teraz().addSecs(-3600)));
    // The junk is later than the copy, which forces a rebuild. The caller gets an empty text
    // although the old copy is still on disk.
    ASSERT_TRUE(UstawCzas(zrodlo, Teraz().addSecs(-60)));

    EXPECT_EQ(MiniaturyUnit::PlikMiniatury(zrodlo), QString());
    EXPECT_EQ(RozmiarBmp(kopia), QSize(250, 125));
}

TEST_F(Miniatury, EverySpellingOfAPathHasItsOwnCopy) {
    // Linux tells letter case apart: two names, two files, two copies; and one file reached
    // through two spellings of its path gets two copies as well.
    const QString wielka = Obraz(QStringLiteral("Foto.png"), QSize(100, 100));
    const QString mala = Obraz(QStringLiteral("foto.png"), QSize(200, 100));
    // The extra "/./" leads to the same file, but the name of the copy comes from the text of the
    // path, which differs.
    const QString inaczej = m_dir.path() + QStringLiteral("/./Foto.png");

    const QString kopiaWielka = MiniaturyUnit::PlikMiniatury(wielka);
    const QString kopiaMala = MiniaturyUnit::PlikMiniatury(mala);
    const QString kopiaInaczej = MiniaturyUnit::PlikMiniatury(inaczej);
    EXPECT_NE(kopiaWielka, kopiaMala);
    EXPECT_NE(kopiaWielka, kopiaInaczej);
    EXPECT_EQ(RozmiarBmp(kopiaWielka), QSize(250, 250));
    EXPECT_EQ(RozmiarBmp(kopiaMala), QSize(250, 125));
    EXPECT_EQ(RozmiarBmp(kopiaInaczej), QSize(250, 250));
    EXPECT_EQ(Kopie().size(), 3);
}

TEST_F(Miniatury, UndecodableFileGivesEmptyTextEveryTime) {
    const QString tekst = Tekst(QStringLiteral("opis.jpg"), "to nie jest obraz\n");
    const QString pusty = Tekst(QStringLiteral("pusty.png"), QByteArray());
    // A real PNG header cut short.
    QByteArray png;
    QBuffer bufor(&png);
    bufor.open(QIODevice::WriteOnly);
    Wzor(QSize(300, 300)).save(&bufor, "PNG");
    // 40 bytes hold the PNG signature (8) and the whole header chunk (25), then 7 bytes of the
    // next chunk. The size can be read, but there is no pixel data.
    const QString urwany = Tekst(QStringLiteral("urwany.png"), png.left(40));
    for (const QString& sciezka : {tekst, pusty, urwany}) {
        EXPECT_EQ(MiniaturyUnit::PlikMiniatury(sciezka), QString()) << sciezka.toStdString();
        // The second call shows that the first failure left nothing behind that would pass for a
        // finished copy.
        EXPECT_EQ(MiniaturyUnit::PlikMiniatury(sciezka), QString()) << sciezka.toStdString();
    }
    EXPECT_TRUE(Kopie().isEmpty());
}

TEST_F(Miniatury, DeletedFolderIsMadeAgain) {
    ASSERT_FALSE(MiniaturyUnit::PlikMiniatury(Obraz("a.png", QSize(50, 50))).isEmpty());
    ASSERT_TRUE(QDir(m_folder).removeRecursively());

    const QString kopia = MiniaturyUnit::PlikMiniatury(Obraz("b.png", QSize(50, 50)));
    ASSERT_FALSE(kopia.isEmpty());
    EXPECT_TRUE(QFileInfo(kopia).isFile());
    // The copy of the first picture went with the folder and is made again when asked for.
    EXPECT_FALSE(MiniaturyUnit::PlikMiniatury(m_dir.filePath("a.png")).isEmpty());
    EXPECT_EQ(Kopie().size(), 2);
}

TEST_F(Miniatury, NoUsableFolderGivesEmptyText) {
    const QString zrodlo = Obraz(QStringLiteral("a.png"), QSize(50, 50));
    // Before the main window has named the folder nothing is written, least of all into the
    // working folder.
    gMiniatury.FolderMiniatur.clear();
    EXPECT_EQ(MiniaturyUnit::PlikMiniatury(zrodlo), QString());
    // A folder that cannot be made: a file stands where it should be.
    const QString plik = Tekst(QStringLiteral("plik"), "x");
    // A path that runs through a regular file cannot be made by any user, root included, which
    // permission bits would not ensure.
    gMiniatury.FolderMiniatur = plik + QStringLiteral("/Miniatury/");
    EXPECT_EQ(MiniaturyUnit::PlikMiniatury(zrodlo), QString());
}

TEST_F(Miniatury, FolderWithoutSlashIsStillTheFolder) {
    gMiniatury.FolderMiniatur = m_dir.filePath(QStringLiteral("Inne"));
    const QString zrodlo = Obraz(QStringLiteral("a.png"), QSize(50, 50));
    // Without the added slash the copy would land beside the folder, under a name starting with
    // "Inne".
    EXPECT_EQ(MiniaturyUnit::PlikMiniatury(zrodlo),
              m_dir.filePath(QStringLiteral("Inne/")) + SkrotMD5(zrodlo).toUpper() + ".bmp");
}

TEST_F(Miniatury, HourglassIsShownWhileBuildingOnly) {
    int pokazana = 0;
    int ukryta = 0;
    // From here to the reset below only EXPECT is used: a failing ASSERT would leave the test with
    // the indicator still installed and pointing at counters that no longer exist.
    UstawWskaznikZajetosci(std::make_unique<LicznikKlepsydry>(&pokazana, &ukryta));
    const QString zrodlo = Obraz(QStringLiteral("a.png"), QSize(50, 50));
    EXPECT_FALSE(MiniaturyUnit::PlikMiniatury(zrodlo).isEmpty());
    const int poBudowie = pokazana;
    EXPECT_FALSE(MiniaturyUnit::PlikMiniatury(zrodlo).isEmpty()); // from the cache
    const int poTrafieniu = pokazana;
    EXPECT_EQ(MiniaturyUnit::PlikMiniatury(Tekst(QStringLiteral("b.jpg"), "x")), QString());
    UstawWskaznikZajetosci(nullptr);

    EXPECT_EQ(poBudowie, 1);
    EXPECT_EQ(poTrafieniu, 1);
    EXPECT_EQ(pokazana, 2); // a failed build shows it too, and hides it again
    EXPECT_EQ(ukryta, 2);
    EXPECT_EQ(LiczbaAktywnychKlepsydr(), 0);
}

TEST_F(Miniatury, RotatedPhotoComesOutUpright) {
    // A 400 × 200 JPEG whose EXIF orientation says "turn 90° clockwise to view".
    QByteArray jpeg;
    QBuffer bufor(&jpeg);
    bufor.open(QIODevice::WriteOnly);
    ASSERT_TRUE(Wzor(QSize(400, 200)).save(&bufor, "JPG"));
    // Big-endian TIFF with its directory at offset 8: one entry, tag 0x0112 (orientation), type
    // SHORT, count 1, value 6, then no next directory. The lengths are passed because the literals
    // contain zero bytes.
    const QByteArray tiff = QByteArray("MM\0*\0\0\0\x08", 8) + QByteArray("\0\x01", 2) +
                            QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12) +
                            QByteArray(4, '\0');
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xFF\xE1", 2);
    // The length field counts its own two bytes but not the marker. The EXIF data is 6 + 26 = 32
    // bytes, so 34 is stored, high byte first: 0 and 34.
    app1 += char((exif.size() + 2) >> 8);
    app1 += char((exif.size() + 2) & 0xFF);
    // Offset 2 is just behind the two-byte start marker, which has to stay first in a JPEG.
    jpeg.insert(2, app1 + exif);
    const QString zrodlo = Tekst(QStringLiteral("obrocone.jpg"), jpeg);

    const QString kopia = MiniaturyUnit::PlikMiniatury(zrodlo);
    // Turned, the photo is 200 × 400, and 250 / 400 = 0.625 gives 125 × 250. ASSERT, as the pixels
    // read below must lie inside the picture.
    ASSERT_EQ(RozmiarBmp(kopia), QSize(125, 250));
    // The red quarter was top left as stored; turned clockwise it is top right.
    const QImage obraz(kopia);
    EXPECT_GT(qRed(obraz.pixel(110, 10)), 200);
    // White has a high red value too, so only the low green tells the red quarter from the
    // background. The bounds are loose because JPEG shifts colours.
    EXPECT_LT(qGreen(obraz.pixel(110, 10)), 60);
    EXPECT_GT(qGreen(obraz.pixel(10, 10)), 200);
}

TEST_F(Miniatury, TransparentPartsTurnWhite) {
    QImage obraz(100, 100, QImage::Format_ARGB32);
    obraz.fill(Qt::transparent);
    // The painter is a temporary and ends with this statement, so the picture is free to be saved.
    QPainter(&obraz).fillRect(0, 0, 50, 100, Qt::blue);
    const QString zrodlo = m_dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(obraz.save(zrodlo));

    const QImage kopia(MiniaturyUnit::PlikMiniatury(zrodlo));
    ASSERT_EQ(kopia.size(), QSize(250, 250));
    // The scale is 2.5, so x = 200 comes from column 80, the transparent half, and x = 50 from
    // column 20, the blue one. Qt::transparent is black with zero alpha, so merely dropping the
    // alpha would give black here.
    EXPECT_EQ(kopia.pixel(200, 100), qRgb(255, 255, 255));
    EXPECT_EQ(kopia.pixel(50, 100), qRgb(0, 0, 255));
}

TEST_F(Miniatury, UtworzMiniatureWritesTheTargetItIsGiven) {
    // Neither x nor x/y exists yet. Folder and limits are passed in the call here: 90 × 30 into 60
    // × 60 gives 60 × 20, not the 250 set in the fixture.
    const QString cel = m_dir.filePath(QStringLiteral("x/y/kopia.bmp"));
    EXPECT_EQ(UtworzMiniature(Obraz("a.png", QSize(90, 30)), cel, m_dir.filePath("x/y"), 60, 60),
              cel);
    EXPECT_EQ(RozmiarBmp(cel), QSize(60, 20));
    // A failure replaces nothing.
    EXPECT_EQ(UtworzMiniature(Tekst("b.png", "x"), cel, m_dir.filePath("x/y"), 60, 60), QString());
    EXPECT_EQ(RozmiarBmp(cel), QSize(60, 20));
}

TEST(SkrotMD5, IsTheLowerCaseMd5OfUtf8Bytes) {
    EXPECT_EQ(SkrotMD5(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    // Pins the encoding: the same letters in another one would give other bytes and another
    // digest. The digest is lower case; the names of the copies are this text in upper case.
    EXPECT_EQ(SkrotMD5(QStringLiteral("Zażółć gęślą jaźń")),
              QStringLiteral("25af8716284fc8efbab13dbb3b517085"));
    EXPECT_EQ(SkrotMD5(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
}

// --- decoded pictures in memory --------------------------------------------------------------

TEST_F(Miniatury, DecodedPictureIsKeptWhileTheFileIsUnchanged) {
    // BMP is stored uncompressed here, so the red and the blue picture have files of equal size
    // and only the write time can give the change away.
    const QString sciezka = m_dir.filePath(QStringLiteral("m.bmp"));
    QImage czerwony(20, 10, QImage::Format_RGB32);
    czerwony.fill(Qt::red);
    ASSERT_TRUE(czerwony.save(sciezka));
    const QDateTime czas = Teraz().addSecs(-600);
    ASSERT_TRUE(UstawCzas(sciezka, czas));
    EXPECT_EQ(gMiniatury.Obraz(sciezka).pixel(5, 5), qRgb(255, 0, 0));

    // Other pixels, the same size and time: still the picture in memory, nothing decoded.
    QImage niebieski = czerwony;
    niebieski.fill(Qt::blue);
    ASSERT_TRUE(niebieski.save(sciezka));
    // Saving has moved the write time to now; it has to be put back, or the picture would count as
    // a new one.
    ASSERT_TRUE(UstawCzas(sciezka, czas));
    EXPECT_EQ(gMiniatury.Obraz(sciezka).pixel(5, 5), qRgb(255, 0, 0));

    // A new write time is a new picture.
    ASSERT_TRUE(UstawCzas(sciezka, czas.addMSecs(1)));
    EXPECT_EQ(gMiniatury.Obraz(sciezka).pixel(5, 5), qRgb(0, 0, 255));

    EXPECT_TRUE(gMiniatury.Obraz(m_dir.filePath(QStringLiteral("brak.bmp"))).isNull());
    EXPECT_TRUE(gMiniatury.Obraz(Tekst(QStringLiteral("t.bmp"), "x")).isNull());
    EXPECT_TRUE(gMiniatury.Obraz(QString()).isNull());
}

TEST_F(Miniatury, PictureLargerThanTheMemoryIsStillGiven) {
    // 5000 × 4000 × 4 bytes is above the 64 MB the memory keeps.
    const QString sciezka = m_dir.filePath(QStringLiteral("duzy.png"));
    QImage duzy(5000, 4000, QImage::Format_RGB32);
    duzy.fill(Qt::green);
    ASSERT_TRUE(duzy.save(sciezka));
    // 80,000,000 bytes against 67,108,864: a picture too large to keep must still reach the caller
    // rather than come back null.
    EXPECT_EQ(gMiniatury.Obraz(sciezka).size(), QSize(5000, 4000));
}

} // namespace
