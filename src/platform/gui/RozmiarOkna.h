#pragma once

#include <QSize>

class QWidget;

// A window never asks for more room than the screen it is on gives (high DPI scaling can make a
// screen of 1600x1000 pixels one of 800x500): its minimum size is the design one capped by the
// screen's work area, less the window frame. Gives that room (an empty size without a screen).
// Call it when the window is shown, once the window knows its screen.
QSize DopasujDoEkranu(QWidget& okno, QSize minimum);
