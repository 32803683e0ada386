#pragma once

class QAbstractItemView;

// Gives the header of a list view a raised frame, and makes the view lay itself out again (it
// is widened by one pixel, as the original did to force the repaint).
void UstawStylNaglowka(QAbstractItemView* widok);
