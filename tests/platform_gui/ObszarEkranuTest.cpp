// Every window of the program is kept inside the work area of its screen when it is shown.
#include "platform/gui/RozmiarOkna.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(ObszarEkranu, WindowsAreShownInsideTheWorkArea) {
    PilnujObszaruEkranu();
    PilnujObszaruEkranu(); // once is enough: a second call adds nothing
    const QRect obszar = QGuiApplication::primaryScreen()->availableGeometry();
    struct Przypadek {
        const char* opis;
        QPoint polozenie;
        QSize rozmiar;
        QSize minimum;
        bool calePrzyRogu; // the layout cannot give up its size: the corner at the work area's
    };
    const QSize wielkie = obszar.size() + QSize(200, 300);
    const Przypadek przypadki[] = {
        {"mieści się", obszar.topLeft() + QPoint(40, 50), {300, 200}, {}, false},
        {"wystaje w dół i w prawo", obszar.bottomRight() - QPoint(100, 50), {300, 200}, {}, false},
        {"wystaje w górę i w lewo", obszar.topLeft() - QPoint(150, 90), {300, 200}, {}, false},
        {"większe niż ekran", obszar.topLeft() + QPoint(30, 30), wielkie, {200, 150}, false},
        {"minimum większe niż ekran", obszar.topLeft() + QPoint(30, 30), wielkie, wielkie, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QDialog okno;
        if (p.minimum.isValid())
            okno.setMinimumSize(p.minimum);
        okno.resize(p.rozmiar);
        okno.move(p.polozenie);
        okno.show();
        const QRect ramka = okno.frameGeometry();
        if (p.calePrzyRogu) {
            // A window that cannot be made smaller still has its title bar on screen.
            EXPECT_EQ(ramka.topLeft(), obszar.topLeft());
            continue;
        }
        EXPECT_TRUE(obszar.contains(ramka))
            << ramka.x() << "," << ramka.y() << " " << ramka.width() << "x" << ramka.height();
        if (QByteArray(p.opis) == "mieści się") {
            EXPECT_EQ(okno.pos(), p.polozenie) << "a window that fits is left where it is";
        }
    }
}

// The window is put in place when it is shown, not at every event: one the user then drags
// partly off the screen stays where it was dragged until it is shown again.
TEST(ObszarEkranu, OnlyShowingAWindowPutsItInPlace) {
    PilnujObszaruEkranu();
    const QRect obszar = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog okno;
    okno.resize(300, 200);
    okno.move(obszar.topLeft() + QPoint(40, 50));
    okno.show();
    const QPoint wystaje = obszar.bottomRight() - QPoint(100, 50);
    okno.move(wystaje);
    QCoreApplication::processEvents();
    EXPECT_EQ(okno.pos(), wystaje);
    okno.hide();
    okno.show();
    EXPECT_TRUE(obszar.contains(okno.frameGeometry()));
}

// A window never placed is not left for the platform to centre once it is mapped (over a window
// near the screen's edge it would hang off the screen): it opens over the middle of the window it
// belongs to, moved in as far as needed, and one of its own in the middle of the work area.
TEST(ObszarEkranu, AWindowNeverPlacedOpensOverItsOwnerInsideTheWorkArea) {
    PilnujObszaruEkranu();
    const QRect obszar = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget wlasciciel;
    wlasciciel.resize(400, 200);
    wlasciciel.move(obszar.bottomRight() - QPoint(450, 250));
    wlasciciel.show();
    QWidget okno(&wlasciciel, Qt::Window | Qt::Tool);
    okno.resize(300, 300);
    okno.show();
    const QRect ramka = okno.frameGeometry();
    EXPECT_TRUE(obszar.contains(ramka))
        << ramka.x() << "," << ramka.y() << " " << ramka.width() << "x" << ramka.height();
    // Within the frame the platform adds once the window is mapped.
    EXPECT_LE(std::abs(ramka.center().x() - wlasciciel.frameGeometry().center().x()), 8);

    // Shown again over its owner wherever the owner went.
    okno.hide();
    wlasciciel.move(obszar.topLeft() + QPoint(20, 20));
    okno.show();
    EXPECT_TRUE(obszar.contains(okno.frameGeometry()));
    EXPECT_LE(std::abs(okno.frameGeometry().center().x() - wlasciciel.frameGeometry().center().x()),
              8);

    QWidget samodzielne;
    samodzielne.resize(300, 200);
    samodzielne.show();
    EXPECT_LE((samodzielne.frameGeometry().center() - obszar.center()).manhattanLength(), 24);
}

} // namespace
