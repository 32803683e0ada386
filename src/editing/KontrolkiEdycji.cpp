#include "editing/KontrolkiEdycji.h"

#include "model/Baza.h"
#include "model/Zmienneglobalne.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {
const char* const kTag = "Tag";
} // namespace

PoleMemo::PoleMemo(QWidget* rodzic) : QPlainTextEdit(rodzic) {}

QString PoleMemo::OczyscTekstSchowka(const QString& tekst) {
    static const QRegularExpression konceLinii(QStringLiteral("\r\n|\n|\r"));
    QString wynik;
    for (const QString& linia : tekst.split(konceLinii)) {
        const QString przycieta = linia.trimmed();
        if (!przycieta.isEmpty())
            wynik += przycieta + QLatin1Char('\n');
    }
    return wynik;
}

void PoleMemo::insertFromMimeData(const QMimeData* zrodlo) {
    QClipboard* schowek = QGuiApplication::clipboard();
    // Only a paste from the clipboard is cleaned; what is dropped or pasted from the selection
    // goes in as it is.
    if (zrodlo && schowek && zrodlo == schowek->mimeData(QClipboard::Clipboard) &&
        zrodlo->hasText() && !zrodlo->hasImage()) {
        const QString oczyszczony = OczyscTekstSchowka(zrodlo->text());
        // Setting the clipboard deletes `zrodlo`: it is not touched afterwards.
        schowek->setText(oczyszczony, QClipboard::Clipboard);
        QMimeData dane;
        dane.setText(oczyszczony);
        QPlainTextEdit::insertFromMimeData(&dane);
        return;
    }
    QPlainTextEdit::insertFromMimeData(zrodlo);
}

ListaZHistoria::ListaZHistoria(QWidget* rodzic) : QComboBox(rodzic) {
    setEditable(true);
    // Enter must not add the typed text to the list: the list is the earlier values only.
    setInsertPolicy(QComboBox::NoInsert);
}

void ListaZHistoria::showPopup() {
    if (PrzedRozwinieciem)
        PrzedRozwinieciem(*this);
    QComboBox::showPopup();
}

void LadujPola(QComboBox& lista, const QString& kodZbioru) {
    if (!gBaza || !gBaza->Obiekty)
        return;
    QStringList wartosci;
    gBaza->Obiekty->WartosciAtrybutu(kodZbioru, Tag(&lista), wartosci, true);
    const QString tekst = lista.currentText();
    const QSignalBlocker blokada(lista);
    lista.clear();
    lista.addItems(wartosci);
    lista.setCurrentIndex(-1);
    lista.setEditText(tekst);
}

int Tag(const QObject* obiekt) {
    return obiekt ? obiekt->property(kTag).toInt() : 0;
}

void UstawTag(QObject* obiekt, int tag) {
    if (obiekt)
        obiekt->setProperty(kTag, tag);
}
