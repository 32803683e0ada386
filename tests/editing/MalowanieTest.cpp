/*
 * Checks the painting functions by drawing on small images and reading single pixels back. Plotno
 * supplies the canvas and Blisko and Mieszanka the expected blended colours, so the tests state
 * exact edges: which pixel is still outline and which is already background. Colour conversion and
 * picture placement are tested first as plain functions, then frames, text and pictures that rely
 * on such values. The picture tests write their files to a temporary folder and reset the global
 * settings and the picture cache around each test. The last test checks the sizes of the pictures
 * supplied with the program.
 */
#include "editing/Malowanie.h"

#include "editing/Miniaturyunit.h"
#include "model/Zmienneglobalne.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Colours of the program: 0x00BBGGRR.
constexpr int kCzerwony = 0x0000FF;
constexpr int kZielony = 0x00FF00;
// The blue part is the high byte, so this value is blue, although the same digits read as RRGGBB
// would mean red.
constexpr int kNiebieski = 0xFF0000;

// Neither white nor any of the test colours, so a pixel that nobody painted can be told from one
// that was.
const QRgb kPlotno = qRgb(240, 240, 240);
// The same grey as 0xB2B2B2, expected for picture outlines and, blended, for shadows.
const QRgb kSzary = qRgb(178, 178, 178);

// A canvas as the painters get it from a list or a paint box: anti-aliased, device pixels.
struct Plotno {
    explicit Plotno(QSize rozmiar) : obraz(rozmiar, QImage::Format_RGB32) {
        obraz.fill(kPlotno);
        p.begin(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
    }
    // The first reading ends the painting, so everything must be drawn before it; after that the
    // canvas can only be read.
    QRgb operator()(int x, int y) {
        if (p.isActive())
            p.end();
        return obraz.pixel(x, y);
    }
    // Declared before the painter so that it is destroyed after it: a painter must not outlive the
    // image it draws on.
    QImage obraz;
    QPainter p;
};

// Close enough for anti-aliased and blended pixels.
testing::AssertionResult Blisko(QRgb jest, QRgb ma, int tolerancja = 3) {
    // Each channel is compared separately, so a large error in one cannot be hidden by two exact
    // ones.
    if (std::abs(qRed(jest) - qRed(ma)) <= tolerancja &&
        std::abs(qGreen(jest) - qGreen(ma)) <= tolerancja &&
        std::abs(qBlue(jest) - qBlue(ma)) <= tolerancja)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << qRed(jest) << ", " << qGreen(jest) << ", " << qBlue(jest) << ") instead of ("
           << qRed(ma) << ", " << qGreen(ma) << ", " << qBlue(ma) << ")";
}

// The colour expected when nad is painted over pod with the given alpha: 0 leaves pod, 255 gives
// nad. Red at 128 over the canvas gives (240 × 127 + 255 × 128) / 255 = 247 and 240 × 127 / 255 =
// 119, so (247, 119, 119), with fractions cut off.
QRgb Mieszanka(QRgb pod, QRgb nad, int alfa) {
    const auto m = [alfa](int a, int b) {
        return (a * (255 - alfa) + b * alfa) / 255;
    };
    return qRgb(m(qRed(pod), qRed(nad)), m(qGreen(pod), qGreen(nad)), m(qBlue(pod), qBlue(nad)));
}

// --- colours ---------------------------------------------------------------------------------

TEST(KolorARGB, ReadsTheProgramsColours) {
    struct Przypadek {
        int kolor;
        int alfa;
        QColor wynik;
    };
    // Besides the byte order, the rows fix the limits of alpha: 300 is cut to 255 and -5 raised to
    // 0. In 0xF19754 the low byte 0x54 becomes red and the high byte 0xF1 blue.
    const Przypadek przypadki[] = {
        {-1, 255, QColor(255, 255, 255, 255)}, // no colour counts as white
        {kCzerwony, 255, QColor(255, 0, 0, 255)},     {kNiebieski, 30, QColor(0, 0, 255, 30)},
        {0xF19754, 25, QColor(0x54, 0x97, 0xF1, 25)}, {0x000000, 0, QColor(0, 0, 0, 0)},
        {0x808080, 300, QColor(128, 128, 128, 255)},  {0xB2B2B2, -5, QColor(178, 178, 178, 0)},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(KolorARGB(p.kolor, p.alfa), p.wynik) << std::hex << p.kolor << " " << p.alfa;
    }
}

// A top byte of FF marks a system colour whose low byte selects the palette entry. The expected
// values are read from the palette, so the test holds under any desktop theme.
TEST(KolorRGB, SystemColoursComeFromThePalette) {
    KolorRGB kolor;
    kolor.UstawKolor(0xFF000018); // tooltip background, the entry list's colour
    const QColor tlo = QGuiApplication::palette().color(QPalette::ToolTipBase);
    EXPECT_EQ(QColor(kolor.R, kolor.G, kolor.B), tlo.toRgb());
    kolor.UstawKolor(0xFF00000D); // highlight
    EXPECT_EQ(QColor(kolor.R, kolor.G, kolor.B),
              QGuiApplication::palette().color(QPalette::Highlight).toRgb());
    // -1 also has FF in its top byte, so it must be recognised as no colour before the system
    // colours are looked up.
    kolor.UstawKolor(-1);
    EXPECT_EQ(QColor(kolor.R, kolor.G, kolor.B), QColor(Qt::white));
    kolor.UstawKolor(0x123456);
    EXPECT_EQ(kolor.R, 0x56);
    EXPECT_EQ(kolor.G, 0x34);
    EXPECT_EQ(kolor.B, 0x12);
}

// --- geometry --------------------------------------------------------------------------------

TEST(ProstokatMiniatury, FitsThePictureAndAlignsTheSpareHeight) {
    // The picture is fitted into r less margines on each side, and wyrownanie shares out the
    // height left over. An empty size returns that inner box itself: 10 + 16 = 26 across and 200 -
    // 32 = 168 wide.
    struct Przypadek {
        QRect r;
        int margines;
        QSize obraz;
        WyrownaniePionowe wyrownanie;
        QRect wynik;
    };
    using W = WyrownaniePionowe;
    // First row: the box is 200 - 20 = 180 wide, so 400 × 100 becomes 180 × 45 and 135 rows are
    // spare. Half of that is 67 after truncation, giving y = 10 + 67 = 77; Dol takes all of it, 10
    // + 135 = 145.
    const Przypadek przypadki[] = {
        {{0, 0, 200, 200}, 10, {400, 100}, W::Srodek, {10, 77, 180, 45}},
        {{0, 0, 200, 200}, 10, {400, 100}, W::Gora, {10, 10, 180, 45}},
        {{0, 0, 200, 200}, 10, {400, 100}, W::Dol, {10, 145, 180, 45}},
        // Full height: centred across whatever the alignment.
        {{0, 0, 200, 200}, 10, {100, 400}, W::Gora, {77, 10, 45, 180}},
        {{0, 0, 200, 200}, 10, {100, 400}, W::Srodek, {77, 10, 45, 180}},
        {{0, 0, 200, 200}, 10, {100, 400}, W::Dol, {77, 10, 45, 180}},
        // The rectangle's position carries over; small pictures are enlarged.
        {{100, 50, 120, 80}, 0, {30, 10}, W::Dol, {100, 90, 120, 40}},
        {{100, 50, 120, 80}, 0, {30, 10}, W::Srodek, {100, 70, 120, 40}},
        // Both ratios equal: the width decides and there is no spare room.
        {{5, 5, 100, 50}, 0, {200, 100}, W::Dol, {5, 5, 100, 50}},
        // Odd spare room: halves are truncated.
        {{0, 0, 101, 101}, 0, {100, 50}, W::Srodek, {0, 25, 101, 50}},
        {{0, 0, 101, 101}, 0, {50, 100}, W::Srodek, {25, 0, 50, 101}},
        // No picture: the box less the margin, where the empty frame goes.
        {{10, 20, 200, 100}, 16, {}, W::Dol, {26, 36, 168, 68}},
    };
    // The whole case is printed on failure, since the loop would not otherwise tell which row was
    // wrong.
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(ProstokatMiniatury(p.r, p.margines, p.obraz, p.wyrownanie), p.wynik)
            << p.r.x() << "," << p.r.y() << " " << p.r.width() << "x" << p.r.height() << " m"
            << p.margines << " " << p.obraz.width() << "x" << p.obraz.height() << " "
            << int(p.wyrownanie);
    }
}

// --- frames ----------------------------------------------------------------------------------

TEST(RysujRamke, RadiusZeroIsAPlainRectangleInsetByTwo) {
    // The frame starts 2 pixels in and ends at 2 + (40 - 4) = 38 across and 2 + (30 - 4) = 28
    // down. Two pixels thus stay free on the left and top, but one on the right and bottom.
    Plotno c(QSize(40, 30));
    RysujRamke(c.p, QRect(0, 0, 40, 30), kCzerwony, 255, kZielony, 1, 0, -1);
    EXPECT_EQ(c(1, 1), kPlotno);
    EXPECT_EQ(c(2, 2), qRgb(0, 255, 0)); // a sharp corner
    EXPECT_EQ(c(20, 2), qRgb(0, 255, 0));
    EXPECT_EQ(c(2, 15), qRgb(0, 255, 0));
    EXPECT_EQ(c(38, 15), qRgb(0, 255, 0)); // right edge at x + 2 + (w - 4)
    EXPECT_EQ(c(20, 28), qRgb(0, 255, 0));
    EXPECT_EQ(c(39, 15), kPlotno);
    EXPECT_EQ(c(20, 29), kPlotno);
    EXPECT_EQ(c(20, 15), qRgb(255, 0, 0));
    EXPECT_EQ(c(3, 3), qRgb(255, 0, 0));
}

// The corners tested are those of the inset frame, 2 + 56 = 58 and 2 + 36 = 38. A radius of 5 must
// leave them bare while the middle of each side is still drawn.
TEST(RysujRamke, RoundedCornersLeaveTheCornerPixelEmpty) {
    Plotno c(QSize(60, 40));
    RysujRamke(c.p, QRect(0, 0, 60, 40), kCzerwony, 255, kZielony, 1, 5, -1);
    for (const QPoint naroznik : {QPoint(2, 2), QPoint(58, 2), QPoint(2, 38), QPoint(58, 38)})
        EXPECT_EQ(c(naroznik.x(), naroznik.y()), kPlotno) << naroznik.x() << "," << naroznik.y();
    EXPECT_EQ(c(30, 2), qRgb(0, 255, 0));
    EXPECT_EQ(c(2, 20), qRgb(0, 255, 0));
    EXPECT_EQ(c(58, 20), qRgb(0, 255, 0));
    EXPECT_EQ(c(30, 38), qRgb(0, 255, 0));
    EXPECT_EQ(c(30, 20), qRgb(255, 0, 0));
}

// A negative alpha means no fill at all, which differs from alpha 0. The outline then takes the
// first colour instead of the outline colour, and the second colour has no effect.
TEST(RysujRamke, NegativeAlphaDrawsTheOutlineOnlyInTheFillColour) {
    for (const int alfa : {-1, -2}) {
        Plotno c(QSize(40, 30));
        RysujRamke(c.p, QRect(0, 0, 40, 30), kCzerwony, alfa, kZielony, 1, 0, kNiebieski);
        EXPECT_EQ(c(2, 15), qRgb(255, 0, 0)) << alfa;
        EXPECT_EQ(c(20, 2), qRgb(255, 0, 0)) << alfa;
        EXPECT_EQ(c(20, 15), kPlotno) << alfa;
    }
}

TEST(RysujRamke, FillTakesItsAlpha) {
    Plotno c(QSize(40, 30));
    RysujRamke(c.p, QRect(0, 0, 40, 30), kCzerwony, 128, kZielony, 1, 0, -1);
    EXPECT_TRUE(Blisko(c(20, 15), Mieszanka(kPlotno, qRgb(255, 0, 0), 128)));
}

TEST(RysujRamke, SecondColourGivesAVerticalGradient) {
    // Blue at the top, red at the bottom, over the whole rectangle.
    Plotno c(QSize(40, 200));
    RysujRamke(c.p, QRect(0, 0, 40, 200), kNiebieski, 255, kZielony, 1, 3, kCzerwony);
    // The samples lie just inside the outline. Row 4 of 200 is about 2 % of the way, roughly 5 of
    // 255 towards red, so the limits 240 and 15 leave room for rounding.
    const QRgb gora = c(20, 4);
    const QRgb dol = c(20, 195);
    EXPECT_GT(qBlue(gora), 240);
    EXPECT_LT(qRed(gora), 15);
    EXPECT_GT(qRed(dol), 240);
    EXPECT_LT(qBlue(dol), 15);
    EXPECT_TRUE(Blisko(c(20, 100), qRgb(127, 0, 127), 4));
    // Across it stays the same.
    EXPECT_EQ(c(5, 100), c(35, 100));
}

// The alpha applies to the first colour alone; the second is always opaque. With alpha 0 the top
// nearly shows the canvas, and the colour grows to full red at the bottom.
TEST(RysujRamke, GradientEndsOpaqueWhateverTheAlpha) {
    Plotno c(QSize(40, 200));
    RysujRamke(c.p, QRect(0, 0, 40, 200), kNiebieski, 0, kZielony, 1, 0, kCzerwony);
    EXPECT_TRUE(Blisko(c(20, 4), kPlotno, 8));
    EXPECT_TRUE(Blisko(c(20, 195), qRgb(255, 0, 0), 8));
}

TEST(RysujRamke, SecondColourEqualToTheFirstIsASolidFill) {
    // A gradient would end in opaque red at the bottom; the solid fill keeps alpha 0 throughout.
    Plotno c(QSize(40, 200));
    RysujRamke(c.p, QRect(0, 0, 40, 200), kCzerwony, 0, kZielony, 1, 0, kCzerwony);
    EXPECT_EQ(c(20, 195), kPlotno);
    // The outline does not take the alpha of the fill: it stays fully visible around a transparent
    // inside.
    EXPECT_EQ(c(2, 100), qRgb(0, 255, 0));
}

// --- text ------------------------------------------------------------------------------------

// The pixels the text changed.
QRect Atrament(const QImage& obraz) {
    // Grows from an empty rectangle by each pixel that differs from the canvas. It stays empty
    // when nothing was drawn, which the caller has to check before using the edges.
    QRect r;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (obraz.pixel(x, y) != kPlotno)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Value 0 puts the point at the left or top edge of the text and 2 at the right or bottom edge.
// Any other value centres, which is why 5 is among the horizontal cases.
TEST(RysujNapis, AlignmentsPlaceTheTextAroundThePoint) {
    // The point is (50, 40) × 2 = (100, 80).
    struct Przypadek {
        int poziomo;
        int pionowo;
    };
    for (const Przypadek p :
         {Przypadek{0, 0}, Przypadek{2, 2}, Przypadek{1, 1}, Przypadek{0, 2}, Przypadek{5, 0}}) {
        Plotno c(QSize(200, 160));
        RysujNapis(c.p, 50, 40, 2.0, p.poziomo, p.pionowo, 0, kCzerwony, 12, "Ąbcd", "DejaVu Sans");
        // Read only to end the painting, so that the image is complete before its pixels are
        // examined.
        c(0, 0);
        const QRect a = Atrament(c.obraz);
        ASSERT_FALSE(a.isEmpty()) << p.poziomo << p.pionowo;
        const std::string przypadek = std::to_string(p.poziomo) + "/" + std::to_string(p.pionowo);
        if (p.poziomo == 0) {
            // One pixel of slack at the point allows for anti-aliased edges.
            EXPECT_GE(a.left(), 99) << przypadek;
        } else if (p.poziomo == 2) {
            EXPECT_LE(a.right(), 101) << przypadek;
        } else {
            EXPECT_LT(a.left(), 95) << przypadek;
            EXPECT_GT(a.right(), 105) << przypadek;
            // The ink need not be exactly centred, because letters carry uneven blank space at
            // their sides; hence a tolerance and not equality.
            EXPECT_LE(std::abs(a.center().x() - 100), 4) << przypadek;
        }
        if (p.pionowo == 0) {
            EXPECT_GE(a.top(), 79) << przypadek;
        } else if (p.pionowo == 2) {
            EXPECT_LE(a.bottom(), 81) << przypadek;
        } else {
            EXPECT_LT(a.top(), 76) << przypadek;
            EXPECT_GT(a.bottom(), 84) << przypadek;
        }
        // 12 pixels at scale 2: letters about 24 pixels high.
        EXPECT_GT(a.height(), 16) << przypadek;
        EXPECT_LT(a.height(), 40) << przypadek;
    }
}

TEST(RysujNapis, DrawsInTheColourAndStyleEvenWithAnUnknownFamily) {
    // The family does not exist, so a substitute font has to be used. The two pictures differ in
    // style alone, which makes their amounts of ink comparable.
    const auto narysuj = [](int styl, const QString& rodzina) {
        Plotno c(QSize(200, 60));
        RysujNapis(c.p, 100, 30, 1.0, 1, 1, styl, kNiebieski, 24, "Mmmm", rodzina);
        c(0, 0);
        return c.obraz;
    };
    const QImage zwykly = narysuj(0, "Czcionka Ktorej Nie Ma");
    const QImage gruby = narysuj(1, "Czcionka Ktorej Nie Ma");
    // Counts the changed pixels and notes whether at least one has the pure colour. Edge pixels
    // are blended with the canvas, so it takes the inside of a stroke to prove the colour.
    const auto atrament = [](const QImage& obraz) {
        int liczba = 0;
        bool czysty = false;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (obraz.pixel(x, y) != kPlotno) {
                    ++liczba;
                    czysty = czysty || obraz.pixel(x, y) == qRgb(0, 0, 255);
                }
        return std::make_pair(liczba, czysty);
    };
    const auto [zwyklyAtrament, zwyklyNiebieski] = atrament(zwykly);
    const auto [grubyAtrament, grubyNiebieski] = atrament(gruby);
    EXPECT_GT(zwyklyAtrament, 100);
    EXPECT_TRUE(zwyklyNiebieski);
    EXPECT_TRUE(grubyNiebieski);
    EXPECT_GT(grubyAtrament, zwyklyAtrament);
}

// --- pictures --------------------------------------------------------------------------------

class RysowanieObrazow : public ::testing::Test {
protected:
    // The globals are reset first and then pointed at the temporary folder. The closing slash is
    // needed because names are appended directly to gFolderProgramu. The IMG folder is created
    // without a placeholder, so a test that wants one calls Zastepczy.
    void SetUp() override {
        ResetujZmienneGlobalne();
        ASSERT_TRUE(m_dir.isValid());
        gFolderProgramu = m_dir.filePath(QStringLiteral("program")) + '/';
        ASSERT_TRUE(QDir().mkpath(gFolderProgramu + "IMG"));
        m_obraz = Zapisz(QStringLiteral("szeroki.png"), QSize(400, 100), Qt::blue);
    }
    void TearDown() override {
        // The cache is global, so it is emptied to keep pictures of one test from reaching the
        // next.
        gMiniatury.WyczyscPamiec();
        ResetujZmienneGlobalne();
    }

    // The extension in the name decides the file format. An existing file is overwritten, which
    // the test of a rebuilt picture relies on.
    QString Zapisz(const QString& nazwa, QSize rozmiar, QColor kolor) const {
        QImage obraz(rozmiar, QImage::Format_RGB32);
        obraz.fill(kolor);
        const QString sciezka = m_dir.filePath(nazwa);
        EXPECT_TRUE(obraz.save(sciezka));
        return sciezka;
    }
    // Red, so that the placeholder cannot be mistaken for the blue test picture. A failed ASSERT
    // here leaves this helper only; the test itself runs on.
    void Zastepczy() const {
        QImage obraz(160, 120, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        ASSERT_TRUE(obraz.save(gFolderProgramu + "IMG/emptyfile.png"));
    }
    QString Brak() const { return m_dir.filePath(QStringLiteral("brak.png")); }

    QTemporaryDir m_dir;
    QString m_obraz;
};

TEST_F(RysowanieObrazow, PictureIsFittedOnTheBackground) {
    Plotno c(QSize(220, 220));
    EXPECT_TRUE(RysujMiniature(c.p, QRect(10, 10, 200, 200), 10, false, m_obraz, kZielony, false,
                               WyrownaniePionowe::Dol, false, true, false));
    // Drawn 180 × 45 at (20, 155).
    EXPECT_EQ(c(9, 9), kPlotno);
    // The background covers the whole rectangle, columns 10 to 209. The picture keeps the margin
    // of 10 and stands at its bottom: rows 155 to 199, with background in rows 154 and 200.
    EXPECT_EQ(c(10, 10), qRgb(0, 255, 0));
    EXPECT_EQ(c(209, 209), qRgb(0, 255, 0));
    EXPECT_EQ(c(210, 100), kPlotno);
    EXPECT_EQ(c(100, 154), qRgb(0, 255, 0));
    EXPECT_EQ(c(20, 155), qRgb(0, 0, 255));
    EXPECT_EQ(c(199, 199), qRgb(0, 0, 255));
    EXPECT_EQ(c(100, 200), qRgb(0, 255, 0));
    EXPECT_EQ(c(200, 180), qRgb(0, 255, 0));
}

TEST_F(RysowanieObrazow, OutlineShadowAndVeil) {
    Plotno c(QSize(200, 200));
    EXPECT_TRUE(RysujMiniature(c.p, QRect(0, 0, 200, 200), 10, true, m_obraz, kZielony, true,
                               WyrownaniePionowe::Gora, true, false, false));
    // Picture box (10, 10, 180, 45): grey outline, veiled picture inside, shadow 4 pixels off.
    EXPECT_EQ(c(10, 30), kSzary);
    EXPECT_EQ(c(100, 10), kSzary);
    // The veil is white with alpha 178, so pure blue becomes about (178, 178, 255).
    EXPECT_TRUE(Blisko(c(100, 30), Mieszanka(qRgb(0, 0, 255), qRgb(255, 255, 255), 178)));
    // The shadow is half-transparent grey over the green background, about (89, 216, 89). Moved by
    // 4, it reaches past the picture's last column 189 and last row 54, so (192, 30) and (100, 57)
    // lie in it and row 60 does not.
    const QRgb cien = Mieszanka(qRgb(0, 255, 0), kSzary, 128);
    EXPECT_TRUE(Blisko(c(192, 30), cien));
    EXPECT_TRUE(Blisko(c(100, 57), cien));
    EXPECT_EQ(c(100, 60), qRgb(0, 255, 0));
    EXPECT_EQ(c(12, 57), qRgb(0, 255, 0)); // the shadow starts 4 pixels to the right
}

// Stretching ignores the margin of 10 and the picture's proportions: 400 × 100 covers the full
// square up to its corners.
TEST_F(RysowanieObrazow, StretchFillsTheWholeRectangle) {
    Plotno c(QSize(100, 100));
    EXPECT_TRUE(RysujMiniature(c.p, QRect(0, 0, 100, 100), 10, false, m_obraz, kZielony, false,
                               WyrownaniePionowe::Gora, false, false, true));
    EXPECT_EQ(c(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(c(99, 99), qRgb(0, 0, 255));
}

TEST_F(RysowanieObrazow, MissingPictureGivesTheEmptyFrame) {
    Zastepczy(); // there, but not asked for
    Plotno c(QSize(120, 120));
    // The result is false because no picture was drawn, even though a frame appears. The
    // placeholder exists, so this also shows that it is used on request only.
    EXPECT_FALSE(RysujMiniature(c.p, QRect(0, 0, 120, 120), 20, false, Brak(), kZielony, false,
                                WyrownaniePionowe::Gora, true, false, false));
    // Box (20, 20, 80, 80): white grown by 3, grey outline around it, a half-grey rim outside.
    EXPECT_EQ(c(5, 5), qRgb(0, 255, 0));
    EXPECT_EQ(c(60, 60), qRgb(255, 255, 255));
    EXPECT_EQ(c(18, 60), qRgb(255, 255, 255));
    EXPECT_EQ(c(17, 60), kSzary);
    EXPECT_EQ(c(103, 60), kSzary);
    EXPECT_EQ(c(60, 17), kSzary);
    EXPECT_TRUE(Blisko(c(16, 60), Mieszanka(qRgb(0, 255, 0), kSzary, 128)));
    EXPECT_EQ(c(15, 60), qRgb(0, 255, 0));
}

// A missing file and a file of no length are treated alike: the placeholder is drawn, the result
// is true and the background is left out.
TEST_F(RysowanieObrazow, PlaceholderIsDrawnWithoutBackground) {
    Zastepczy();
    QFile pusty(m_dir.filePath(QStringLiteral("pusty.png")));
    // Opening for writing creates the file; it is closed again with nothing in it.
    ASSERT_TRUE(pusty.open(QIODevice::WriteOnly));
    pusty.close();
    for (const QString& sciezka : {Brak(), QString(), pusty.fileName()}) {
        Plotno c(QSize(200, 200));
        EXPECT_TRUE(RysujMiniature(c.p, QRect(0, 0, 200, 200), 10, false, sciezka, kZielony, false,
                                   WyrownaniePionowe::Gora, false, true, false));
        // 160 × 120 fitted into 180 × 180: 180 × 135 at the top.
        EXPECT_EQ(c(100, 50), qRgb(255, 0, 0));
        EXPECT_EQ(c(100, 170), kPlotno);
        EXPECT_EQ(c(2, 2), kPlotno);
    }
}

// Asking for the placeholder is enough to drop the background once the picture is missing, even
// when there is no placeholder to draw.
TEST_F(RysowanieObrazow, MissingPlaceholderGivesTheEmptyFrameWithoutBackground) {
    Plotno c(QSize(120, 120));
    EXPECT_FALSE(RysujMiniature(c.p, QRect(0, 0, 120, 120), 20, false, Brak(), kZielony, false,
                                WyrownaniePionowe::Gora, true, true, false));
    EXPECT_EQ(c(5, 5), kPlotno);
    EXPECT_EQ(c(60, 60), qRgb(255, 255, 255));
    EXPECT_EQ(c(17, 60), kSzary);
}

TEST_F(RysowanieObrazow, RebuiltPictureIsShown) {
    // The second picture has the same size and is written within the same millisecond or so:
    // only the write time tells them apart.
    const QString sciezka = Zapisz(QStringLiteral("m.bmp"), QSize(50, 50), Qt::red);
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::ReadWrite));
    // Moves the write time a minute back, so that the second writing is sure to differ. The file
    // has to be open for its time to be set.
    ASSERT_TRUE(plik.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60),
                                 QFileDevice::FileModificationTime));
    plik.close();
    {
        Plotno c(QSize(50, 50));
        RysujMiniature(c.p, QRect(0, 0, 50, 50), 0, false, sciezka, -1, false,
                       WyrownaniePionowe::Gora, false, false, false);
        EXPECT_EQ(c(25, 25), qRgb(255, 0, 0));
    }
    // Path, dimensions and file size all stay the same; a cache that compared only those would
    // still show red.
    Zapisz(QStringLiteral("m.bmp"), QSize(50, 50), Qt::blue);
    {
        Plotno c(QSize(50, 50));
        RysujMiniature(c.p, QRect(0, 0, 50, 50), 0, false, sciezka, -1, false,
                       WyrownaniePionowe::Gora, false, false, false);
        EXPECT_EQ(c(25, 25), qRgb(0, 0, 255));
    }
}

// The pen and brush are unlike anything the painters use, so a missing restore in one of the three
// functions would show.
TEST_F(RysowanieObrazow, PainterStateIsLeftAsItWas) {
    Plotno c(QSize(100, 100));
    const QPen pioro(Qt::magenta, 3);
    c.p.setPen(pioro);
    c.p.setBrush(Qt::cyan);
    RysujMiniature(c.p, QRect(0, 0, 100, 100), 10, true, m_obraz, kZielony, true,
                   WyrownaniePionowe::Gora, true, false, false);
    RysujRamke(c.p, QRect(0, 0, 100, 100), kCzerwony, 30, kZielony, 1, 5, kNiebieski);
    RysujNapis(c.p, 10, 10, 1, 0, 0, 1, kCzerwony, 10, "x", "DejaVu Sans");
    EXPECT_EQ(c.p.pen(), pioro);
    EXPECT_EQ(c.p.brush(), QBrush(Qt::cyan));
    EXPECT_TRUE(c.p.testRenderHint(QPainter::Antialiasing));
}

// --- the preview twin ------------------------------------------------------------------------

TEST_F(RysowanieObrazow, PreviewFillsOnePixelMoreLeftAndUp) {
    Plotno zwykly(QSize(130, 130));
    RysujMiniature(zwykly.p, QRect(10, 10, 100, 100), 10, false, m_obraz, kZielony, false,
                   WyrownaniePionowe::Gora, false, false, false);
    Plotno podglad(QSize(130, 130));
    RysujPodgladZdjecia(podglad.p, QRect(10, 10, 100, 100), 10, false, m_obraz, kZielony, false,
                        true, false);
    EXPECT_EQ(zwykly(9, 50), kPlotno);
    EXPECT_EQ(podglad(9, 50), qRgb(0, 255, 0));
    EXPECT_EQ(podglad(50, 9), qRgb(0, 255, 0));
    // The right and bottom edges stay where the ordinary drawing has them. The fill therefore runs
    // from 9 to 109, 101 pixels where the rectangle has 100.
    EXPECT_EQ(podglad(109, 50), qRgb(0, 255, 0));
    EXPECT_EQ(podglad(110, 50), kPlotno);
    EXPECT_EQ(podglad(50, 110), kPlotno);
    EXPECT_EQ(podglad(8, 8), kPlotno);
}

TEST_F(RysowanieObrazow, PreviewAlignsTopOrCentre) {
    for (const bool doGory : {true, false}) {
        Plotno c(QSize(200, 200));
        EXPECT_TRUE(RysujPodgladZdjecia(c.p, QRect(0, 0, 200, 200), 10, false, m_obraz, kZielony,
                                        false, doGory, false));
        // Centred, the 45 rows leave 135 of 180 spare, and 10 + 67 = 77. The picture then covers
        // rows gora to gora + 44, with background directly above and below.
        const int gora = doGory ? 10 : 77;
        EXPECT_EQ(c(100, gora), qRgb(0, 0, 255)) << doGory;
        EXPECT_EQ(c(100, gora - 1), qRgb(0, 255, 0)) << doGory;
        EXPECT_EQ(c(100, gora + 44), qRgb(0, 0, 255)) << doGory;
        EXPECT_EQ(c(100, gora + 45), qRgb(0, 255, 0)) << doGory;
    }
}

// The last flag adds a white mat with a grey outline around the picture, and the shadow falls 8
// pixels away instead of 4.
TEST_F(RysowanieObrazow, PreviewMatAndLongerShadow) {
    Plotno c(QSize(200, 200));
    EXPECT_TRUE(RysujPodgladZdjecia(c.p, QRect(0, 0, 200, 200), 10, true, m_obraz, kZielony, false,
                                    true, true));
    // Picture box (10, 10, 180, 45); the mat is it grown by 3 and outlined.
    EXPECT_EQ(c(100, 7), kSzary);
    EXPECT_EQ(c(7, 30), kSzary);
    EXPECT_EQ(c(193, 30), kSzary);
    EXPECT_EQ(c(100, 8), qRgb(255, 255, 255));
    EXPECT_EQ(c(9, 30), qRgb(255, 255, 255));
    EXPECT_EQ(c(100, 30), qRgb(0, 0, 255)); // the picture over the mat
    const QRgb cien = Mieszanka(qRgb(0, 255, 0), kSzary, 128);
    EXPECT_TRUE(Blisko(c(100, 60), cien)); // 8 pixels down: y 18..62
    EXPECT_EQ(c(100, 63), qRgb(0, 255, 0));
    // The shadow ends at column 197, beyond the mat's outline at 193, so it is visible here.
    EXPECT_TRUE(Blisko(c(196, 30), cien));
}

// The placeholder is there, yet the preview draws the empty frame, returns false and keeps its
// background.
TEST_F(RysowanieObrazow, PreviewNeverUsesThePlaceholder) {
    Zastepczy();
    Plotno c(QSize(120, 120));
    EXPECT_FALSE(RysujPodgladZdjecia(c.p, QRect(0, 0, 120, 120), 20, false, Brak(), kZielony, false,
                                     true, false));
    EXPECT_EQ(c(5, 5), qRgb(0, 255, 0)); // and the background stays
    EXPECT_EQ(c(60, 60), qRgb(255, 255, 255));
    EXPECT_EQ(c(17, 60), kSzary);
}

// --- the program's own pictures --------------------------------------------------------------

TEST(ObrazkiProgramu, BandsAndPlaceholderAreDrawnForATwoHundredPercentScreen) {
    // They are only ever stretched or fitted into a tile, so one file serves both scales: the
    // band of a 200-pixel tile is 186 wide, 372 device pixels at 200 %; the placeholder has two
    // pixels per unit of its 160 x 120 design.
    const QString folder = QStringLiteral(TESSARO_FIXTURES "/../../resources/IMG/");
    // The reader takes the size without decoding the whole picture, and a missing file gives an
    // invalid size, so a renamed band fails here too.
    for (const char* pasek : {"bottom_1.png", "bottom_2.png", "bottom_3.png"})
        EXPECT_EQ(QImageReader(folder + QLatin1String(pasek)).size(), QSize(372, 68)) << pasek;
    EXPECT_EQ(QImageReader(folder + QStringLiteral("emptyfile.png")).size(), QSize(320, 240));
}

} // namespace
