/*
 * Puts the program's messages, questions and file, folder and colour choices on screen as Qt
 * dialogs, with the active window as parent. Boxes built here as local objects run through
 * WykonajDialog, so an installed executor can answer them, and the result is read from the dialog
 * afterwards. Plain messages and warnings share one title held in a static; the other dialogs
 * receive theirs from the caller. The two colour functions at the end translate between QColor and
 * the program's packed integer.
 */
#include "platform/gui/InterakcjaQt.h"

#include "platform/gui/Dialogi.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Null when no window of the program is active; the dialog then has no parent.
QWidget* aktywneOkno() {
    return QApplication::activeWindow();
}

// Empty until UstawTytulKomunikatow is called.
QString& tytulKomunikatow() {
    static QString tytul;
    return tytul;
}
} // namespace

void UstawTytulKomunikatow(const QString& tytul) {
    tytulKomunikatow() = tytul;
}

QString TytulKomunikatow() {
    return tytulKomunikatow();
}

void InterakcjaQt::PokazKomunikat(const QString& tekst) {
    QMessageBox okno(QMessageBox::Information, TytulKomunikatow(), tekst, QMessageBox::Ok,
                     aktywneOkno());
    WykonajDialog(okno);
}

void InterakcjaQt::PokazOstrzezenie(const QString& tekst) {
    QMessageBox okno(QMessageBox::Warning, TytulKomunikatow(), tekst, QMessageBox::Ok,
                     aktywneOkno());
    WykonajDialog(okno);
}

OdpowiedzTNA InterakcjaQt::PytanieTakNieAnuluj(const QString& tytul, const QString& tekst) {
    QMessageBox okno(QMessageBox::Question, tytul, tekst,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, aktywneOkno());
    WykonajDialog(okno);
    // The close box and Escape press Cancel; reading the button and not exec()'s code keeps the
    // answer right whoever closed the box.
    switch (okno.standardButton(okno.clickedButton())) {
    case QMessageBox::Yes:
        return OdpowiedzTNA::Tak;
    case QMessageBox::No:
        return OdpowiedzTNA::Nie;
    // Also covers a box closed with no button clicked, so no answer never counts as consent.
    default:
        return OdpowiedzTNA::Anuluj;
    }
}

// Returns the position in `przyciski` of the clicked button, or -1 when none of them was clicked.
// They all share one role, so only the button itself tells them apart.
int InterakcjaQt::PytanieZPrzyciskami(const QString& tytul, const QString& tekst,
                                      const QStringList& przyciski) {
    QMessageBox okno(QMessageBox::Question, tytul, tekst, QMessageBox::NoButton, aktywneOkno());
    QList<QAbstractButton*> dodane;
    for (const QString& napis : przyciski)
        dodane << okno.addButton(napis, QMessageBox::AcceptRole);
    WykonajDialog(okno);
    return static_cast<int>(dodane.indexOf(okno.clickedButton()));
}

// An empty string means that the user cancelled.
QString InterakcjaQt::WybierzPlik(const QString& tytul, const QString& folder,
                                  const QString& filtr) {
    return QFileDialog::getOpenFileName(aktywneOkno(), tytul, folder, filtr);
}

QStringList InterakcjaQt::WybierzPliki(const QString& tytul, const QString& folder,
                                       const QString& filtr) {
    return QFileDialog::getOpenFileNames(aktywneOkno(), tytul, folder, filtr);
}

QString InterakcjaQt::WybierzPlikDoZapisu(const QString& tytul, const QString& sciezka,
                                          const QString& filtr) {
    return QFileDialog::getSaveFileName(aktywneOkno(), tytul, sciezka, filtr);
}

QString InterakcjaQt::WybierzPlikZapisu(const QString& tytul, const QString& sciezka,
                                        const QString& filtr, const QString& rozszerzenie) {
    QFileDialog okno(aktywneOkno(), tytul, sciezka, filtr);
    okno.setAcceptMode(QFileDialog::AcceptSave);
    // Added only when the typed name has no suffix: "raport" with "csv" becomes "raport.csv".
    okno.setDefaultSuffix(rozszerzenie);
    okno.setOption(QFileDialog::ReadOnly, false);
    if (WykonajDialog(okno) != QDialog::Accepted || okno.selectedFiles().isEmpty())
        return {};
    return okno.selectedFiles().constFirst();
}

// `indeksFiltra` works both ways: it preselects a filter and returns the one chosen. An index out
// of range leaves the dialog's own initial filter, and cancelling leaves the variable unchanged.
QString InterakcjaQt::WybierzPlikZapisuZFiltrem(const QString& tytul, const QString& sciezka,
                                                const QString& filtr, const QString& rozszerzenie,
                                                int& indeksFiltra) {
    QFileDialog okno(aktywneOkno(), tytul, sciezka, filtr);
    okno.setAcceptMode(QFileDialog::AcceptSave);
    okno.setDefaultSuffix(rozszerzenie);
    okno.setOption(QFileDialog::ReadOnly, false);
    // Taken from the dialog, which has already split `filtr` into its entries, so the index counts
    // the same texts that selectedNameFilter returns.
    const QStringList filtry = okno.nameFilters();
    if (indeksFiltra >= 0 && indeksFiltra < filtry.size())
        okno.selectNameFilter(filtry.at(indeksFiltra));
    if (WykonajDialog(okno) != QDialog::Accepted || okno.selectedFiles().isEmpty())
        return {};
    // Two filters may read alike but for their label: the first equal text is the one chosen.
    indeksFiltra = static_cast<int>(filtry.indexOf(okno.selectedNameFilter()));
    return okno.selectedFiles().constFirst();
}

void InterakcjaQt::PokazBlad(const QString& tytul, const QString& tekst) {
    QMessageBox::critical(aktywneOkno(), tytul, tekst);
}

QString InterakcjaQt::WybierzFolder(const QString& tytul, const QString& folder) {
    return QFileDialog::getExistingDirectory(aktywneOkno(), tytul, folder);
}

// `kolor` is the starting colour and is overwritten only on acceptance.
bool InterakcjaQt::WybierzKolor(int& kolor) {
    QColorDialog okno(KolorQt(kolor), aktywneOkno());
    if (WykonajDialog(okno) != QDialog::Accepted)
        return false;
    kolor = KolorProgramu(okno.selectedColor());
    return true;
}

// Red sits in the lowest byte, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255.
QColor KolorQt(int kolor) {
    // The high byte marks a system colour in the settings files; it has no meaning here.
    return QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF);
}

// The reverse packing: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. Alpha is dropped
// and the high byte comes out 0, so a system-colour mark does not survive a trip through QColor.
int KolorProgramu(const QColor& kolor) {
    const QColor rgb = kolor.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}
