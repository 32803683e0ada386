// The entry editor's web picture search ("Szukaj") and the picture viewer of its photos
// ("Powiększ", a double click on a photo).
#include "editing/TFormDMonety.h"
#include "editing/TFormPwiekszenie.h"
#include "editing/TFormZnajdzZdjecie.h"
#include "model/ModulItem.h"
#include "model/Multimedia.h"
#include "platform/Interakcja.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Both kinds of memo: the selection, else the whole text.
template <typename Memo> QString TekstMemo(const Memo& memo) {
    QString zaznaczony = memo.textCursor().selectedText();
    // A selection across lines holds paragraph separators; the search takes them as blanks.
    zaznaczony.replace(QChar::ParagraphSeparator, u' ');
    return zaznaczony.isEmpty() ? memo.toPlainText() : zaznaczony;
}

// The selected text of an edit, a combo box or a memo, else its whole text; "" for any other
// control.
QString TekstKontrolki(QWidget* kontrolka) {
    if (auto* edycja = qobject_cast<QLineEdit*>(kontrolka))
        return edycja->hasSelectedText() ? edycja->selectedText() : edycja->text();
    if (auto* lista = qobject_cast<QComboBox*>(kontrolka))
        return lista->lineEdit() ? TekstKontrolki(lista->lineEdit()) : lista->currentText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(kontrolka))
        return TekstMemo(*memo);
    if (auto* memo = qobject_cast<QTextEdit*>(kontrolka))
        return TekstMemo(*memo);
    return QString();
}

} // namespace

void TFormDMonety::UstawOknoZnajdzZdjecie(TFormZnajdzZdjecie* okno) {
    m_znajdzZdjecie = okno;
    SpeedButton2->setEnabled(okno != nullptr);
}

void TFormDMonety::UstawPrzegladarke(TFormPwiekszenie* okno) {
    m_przegladarka = okno;
    ListView1SelectItem();
}

void TFormDMonety::InternetSearch() {
    if (!m_znajdzZdjecie)
        return;
    QString fraza = TekstKontrolki(focusWidget());
    if (fraza.isEmpty())
        fraza = Tytul.trimmed();
    if (fraza.isEmpty()) {
        interakcja().PokazKomunikat(
            QStringLiteral("Zaznacz dowolny tekst i ponownie wybierz funkcję!"));
        return;
    }
    const KWModulItem* m = modul();
    if (m)
        fraza += u'+' + m->NameSingle;
    m_znajdzZdjecie->UstawFrazeWyszukiwania(fraza, &KopiaZdjec, CzyKodKsiazki(m));
    m_znajdzZdjecie->Pokaz(this);
    if (m_znajdzZdjecie->WstawionoZdjecie) {
        OdswiezPliki(static_cast<int>(KopiaZdjec.size()) - 1, false, true);
        OznaczZmiane();
    }
}

void TFormDMonety::Powieksz() {
    if (!m_przegladarka || KopiaZdjec.empty())
        return;
    QStringList sciezki;
    for (const TPlikM& zdjecie : KopiaZdjec)
        sciezki << PelnaSciezkaPliku(zdjecie, true);
    m_przegladarka->PokazListe(sciezki, std::max(0, WybraneZdjecie()), Tytul, this);
}
