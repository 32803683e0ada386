#pragma once

class QTreeWidget;
class QTreeWidgetItem;
class TFormFormularzEdycjaPolaRaportu;

// The rows of the field lists of the attribute-set and column-set dialogs: one field each, with
// its caption, its width and its attribute number (hidden).
namespace WierszePol {
constexpr int kNazwa = 0;
constexpr int kSzerokosc = 1;
constexpr int kNumer = 2;
} // namespace WierszePol

// The current row when it is also selected (what the list's buttons act on), else nullptr.
QTreeWidgetItem* ZaznaczonyBiezacy(QTreeWidget* lista);

// Takes the row out of the list and makes the row now in its place, or the last one, current.
QTreeWidgetItem* WyjmijWiersz(QTreeWidget* lista, QTreeWidgetItem* wiersz);

// Moves the selected current row by `o` places and keeps it current, with the focus on the list.
// False when nothing moved: no selected row, or the row is already at that end.
bool PrzesunBiezacyWiersz(QTreeWidget* lista, int o);

// Edits the caption and width of the selected current row in the field dialog; true when the
// user applied a change.
bool EdytujWierszPola(QTreeWidget* lista, TFormFormularzEdycjaPolaRaportu& formularz);
