#pragma once

#include <QComboBox>
#include <QPlainTextEdit>
#include <functional>

class QMimeData;

// The small controls of the entry editor that behave differently from Qt's own.

// A memo of the editor. Text pasted from the clipboard is cleaned first: each line trimmed,
// empty lines dropped, every line ending with a line break; the clipboard keeps the cleaned
// text, so that pasting it again gives the same. Descriptions are mostly copied from web pages
// and documents, whose indents and blank lines would otherwise end up in the catalogue. A
// clipboard holding a picture is left as it is.
class PoleMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PoleMemo(QWidget* rodzic = nullptr);

    // What the paste filter makes of a clipboard text.
    static QString OczyscTekstSchowka(const QString& tekst);

protected:
    void insertFromMimeData(const QMimeData* zrodlo) override;
};

// An editable combo box whose list is filled just before it opens (the earlier values of the
// attribute change with every save, so they are read when the user asks for them).
class ListaZHistoria : public QComboBox {
    Q_OBJECT
public:
    explicit ListaZHistoria(QWidget* rodzic = nullptr);

    std::function<void(ListaZHistoria&)> PrzedRozwinieciem;

    void showPopup() override;
};

// The list of a combo box replaced by the distinct values of the attribute in its property "Tag"
// over the entries of the collection type (for the purchase, sale and valuation ways and places
// the attribute's dictionary first). The text typed in the combo stays, and no change is
// signalled.
void LadujPola(QComboBox& lista, const QString& kodZbioru);

// The property "Tag" of a control: the attribute number of a combo of earlier values or of a
// dictionary button, the kind of a number edit (100 real, 200 whole).
int Tag(const QObject* obiekt);
void UstawTag(QObject* obiekt, int tag);
