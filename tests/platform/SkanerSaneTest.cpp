// SANE's "test" backend stands in for a scanner: its configuration, written here, chooses the
// mode, depth, picture and failures; no other backend is loaded and nothing probes the network.
#include "platform/SkanerSane.h"

#include "fakes/PlikiTestowe.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// SANE reads its configuration from this folder while the guard lives. SANE takes the folder's
// name once per process, so every guard writes into the same one.
class KonfiguracjaSane {
public:
    // The test's own lines go after the shared ones, which set an area of 20 by 15 mm. The default
    // dllConf names the one backend to load. The files are written before the variable points SANE
    // at their folder.
    explicit KonfiguracjaSane(const QByteArray& testConf, const QByteArray& dllConf = "test\n") {
        static QTemporaryDir katalog;
        m_katalog = katalog.path() + u'/';
        ZapiszBajty(m_katalog + QStringLiteral("dll.conf"), dllConf);
        ZapiszBajty(m_katalog + QStringLiteral("test.conf"), "number_of_devices 1\n"
                                                             "resolution 25\n"
                                                             "br_x 20.0\n"
                                                             "br_y 15.0\n"
                                                             "test-picture \"Color pattern\"\n" +
                                                                 testConf);
        qputenv("SANE_CONFIG_DIR", katalog.path().toLocal8Bit());
    }
    // The folder is static and outlives the guard, so the scan is removed here; otherwise it would
    // still lie there when a later test checks that no file was left.
    ~KonfiguracjaSane() {
        QFile::remove(Plik(QStringLiteral("skan.pnm")));
        qunsetenv("SANE_CONFIG_DIR");
    }
    QString Plik(const QString& nazwa) const { return m_katalog + nazwa; }

private:
    // Ends with a slash, so Plik only has to append the name.
    QString m_katalog;
};

// The expected header is a prefix of the PNM file: P6 is colour, P5 gray and P4 one bit per pixel,
// followed by width, height and, except in P4, the largest sample value.
struct PrzypadekSkanu {
    const char* nazwa;
    const char* konfiguracja;
    const char* tryb; // what the program asks for; "" keeps the configured mode
    const char* naglowek;
    bool kolor;
    int wysokosc; // -1: unknown before the scan (a hand scanner)
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const PrzypadekSkanu& p, std::ostream* os) {
    *os << p.nazwa;
}

class SkanyTestowe : public ::testing::TestWithParam<PrzypadekSkanu> {};

} // namespace

TEST_P(SkanyTestowe, EachFormatIsReadBack) {
    const PrzypadekSkanu& p = GetParam();
    KonfiguracjaSane konf(p.konfiguracja);
    SkanerSane sane{QString::fromLatin1(p.tryb)};
    QList<UrzadzenieSkanera> lista;
    ASSERT_TRUE(sane.Urzadzenia(lista));
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].Nazwa, QStringLiteral("test:0"));
    EXPECT_EQ(lista[0].Rozdzielczosci, (QList<int>{75, 100, 150, 200, 300, 400, 600}));

    const QString plik = konf.Plik(QStringLiteral("skan.pnm"));
    QString powod;
    // The configuration sets 25 dpi, at which 20 mm would be about 20 pixels; a width of 59 shows
    // that the 75 asked for here took effect.
    ASSERT_EQ(sane.Skanuj(lista[0].Nazwa, 75, plik, &powod), WynikSkanu::Zeskanowano)
        << powod.toStdString();
    // The raw header is checked before decoding, as it shows the sample depth: 65535 for 16 bits,
    // 255 for 8.
    EXPECT_TRUE(CzytajBajty(plik).startsWith(p.naglowek)) << CzytajBajty(plik).left(20).data();

    QImageReader czytnik(plik);
    const QImage obraz = czytnik.read();
    ASSERT_FALSE(obraz.isNull()) << czytnik.errorString().toStdString();
    // 20 mm at 75 dpi; a hand scanner has its own width of 11 cm.
    if (p.wysokosc < 0) {
        EXPECT_EQ(obraz.width(), 324);
        EXPECT_GT(obraz.height(), 0);
    } else {
        // 20 mm / 25.4 * 75 is 59.06, cut to 59, and 15 mm gives 44.29, cut to 44; the hand
        // scanner's 110 mm gives 324.8, cut to 324.
        EXPECT_EQ(obraz.width(), 59);
        EXPECT_EQ(obraz.height(), p.wysokosc);
    }
    EXPECT_EQ(!obraz.allGray(), p.kolor);
    // The colour pattern is not one solid colour.
    const QRgb rog = obraz.pixel(0, 0);
    // A file can have the right header and size and still be blank, so the search goes on until
    // one pixel differs from the corner.
    bool rozne = false;
    for (int y = 0; y < obraz.height() && !rozne; ++y)
        for (int x = 0; x < obraz.width() && !rozne; ++x)
            rozne = obraz.pixel(x, y) != rog;
    EXPECT_TRUE(rozne);
}

// Color8 configures Gray but asks for Color, so its P6 header shows that the request wins over the
// configuration. The hand scanner's header stops after the width because its height is not known
// beforehand. The names become test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    SkanerSane, SkanyTestowe,
    ::testing::Values(
        PrzypadekSkanu{"Color8", "mode Gray\ndepth 8\n", "Color", "P6\n59 44\n255\n", true, 44},
        PrzypadekSkanu{"Gray8", "mode Gray\ndepth 8\n", "", "P5\n59 44\n255\n", false, 44},
        PrzypadekSkanu{"Gray1", "mode Gray\ndepth 1\n", "", "P4\n59 44\n", false, 44},
        PrzypadekSkanu{"Color16", "mode Color\ndepth 16\n", "", "P6\n59 44\n65535\n", true, 44},
        PrzypadekSkanu{"ThreePass", "mode Color\ndepth 8\nthree-pass true\n", "", "P6\n59 44\n",
                       true, 44},
        PrzypadekSkanu{"HandScanner", "mode Color\ndepth 8\nhand-scanner true\n", "", "P6\n324 ",
                       true, -1}),
    [](const ::testing::TestParamInfo<PrzypadekSkanu>& info) { return info.param.nazwa; });

TEST(SkanerSane, ReadErrorsAndCancellationAreReported) {
    struct {
        const char* kod;
        WynikSkanu wynik;
    } const przypadki[] = {{"SANE_STATUS_IO_ERROR", WynikSkanu::Blad},
                           {"SANE_STATUS_CANCELLED", WynikSkanu::Anulowano}};
    // Each row scans with a fresh SkanerSane that has listed no devices, so Skanuj must work
    // without a call to Urzadzenia first.
    for (const auto& p : przypadki) {
        KonfiguracjaSane konf(QByteArray("read-status-code \"") + p.kod + "\"\n");
        const QString plik = konf.Plik(QStringLiteral("skan.pnm"));
        QString powod;
        EXPECT_EQ(SkanerSane().Skanuj(QStringLiteral("test:0"), 75, plik, &powod), p.wynik)
            << p.kod;
        // Only an error has to give a reason; for a cancelled scan the result alone is checked.
        if (p.wynik == WynikSkanu::Blad) {
            EXPECT_FALSE(powod.isEmpty());
        }
        // Nothing half-read is left behind.
        EXPECT_FALSE(QFileInfo::exists(plik)) << p.kod;
    }
}

TEST(SkanerSane, NoBackendListsNoDeviceAndAMissingDeviceFails) {
    KonfiguracjaSane konf("", "");
    SkanerSane sane;
    // Starts with one blank entry, so the list comes out empty only if Urzadzenia clears what it
    // was given.
    QList<UrzadzenieSkanera> lista{UrzadzenieSkanera{}};
    ASSERT_TRUE(sane.Urzadzenia(lista));
    EXPECT_TRUE(lista.isEmpty());
    QString powod;
    EXPECT_EQ(sane.Skanuj(QStringLiteral("brak:0"), 75, konf.Plik(QStringLiteral("a.pnm")), &powod),
              WynikSkanu::Blad);
    EXPECT_FALSE(powod.isEmpty());
}

// The device and its configuration are usable here; the scan fails because the subfolder "brak" is
// never created, so the output file has nowhere to go.
TEST(SkanerSane, AFolderThatCannotBeWrittenIsAnError) {
    KonfiguracjaSane konf("mode Color\n");
    QString powod;
    EXPECT_EQ(SkanerSane().Skanuj(QStringLiteral("test:0"), 75,
                                  konf.Plik(QStringLiteral("brak/skan.pnm")), &powod),
              WynikSkanu::Blad);
    EXPECT_FALSE(powod.isEmpty());
}
