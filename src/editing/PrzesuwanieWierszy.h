#pragma once

class QTreeWidget;

// Moves the selected current row of a flat list by `o` places and keeps it current, with the
// focus on the list (the arrow buttons of the set dialogs). False when nothing moved: no
// selected row, or the row is already at that end.
bool PrzesunBiezacyWiersz(QTreeWidget* lista, int o);
