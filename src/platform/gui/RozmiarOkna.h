#pragma once

#include <QSize>

class QWidget;

// A window never asks for more room than the screen it is on gives (high DPI scaling can make a
// screen of 1600x1000 pixels one of 800x500): its minimum size is the design one capped by the
// screen's work area, less the window frame. Gives that room (an empty size without a screen).
// Call it when the window is shown, once the window knows its screen.
QSize DopasujDoEkranu(QWidget& okno, QSize minimum);

// Keeps the window inside the work area of its screen (the screen less panels and docks): a
// window larger than it is made as small as its layout allows, and one placed partly outside
// (a dialog centred over a tall window, a screen scaled to half its pixels) is moved in, its
// title bar first. A window that fits where it is stays untouched.
void UmiescWObszarzeEkranu(QWidget& okno);

// From now on every window of the program is kept inside the work area whenever it is shown
// (UmiescWObszarzeEkranu); a window never placed is first put where the platform would put it,
// over the window it belongs to or in the middle of the screen. Once per application.
void PilnujObszaruEkranu();
