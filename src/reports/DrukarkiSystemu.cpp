/*
 * Finds the printer for a print job and points a QPrinter at it. The printer list is fetched
 * afresh for each job, from a replaceable source or from Qt, and weighed against the remembered
 * choice; the set-up dialog opens when that gives no answer. The source and the choice are
 * process-wide state behind two accessor functions.
 */
#include "reports/DrukarkiSystemu.h"

#include "platform/Interakcja.h"
#include "platform/gui/Dialogi.h"
#include "reports/TFormUstawieniaDrukarki.h"

#include <QDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
std::function<DrukarkiSystemu()>& zrodlo() {
    static std::function<DrukarkiSystemu()> z;
    return z;
}
QString& wybrana() {
    static QString w;
    return w;
}
} // namespace

DrukarkiSystemu DrukarkiTeraz() {
    if (zrodlo())
        return zrodlo()();
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

void UstawZrodloDrukarek(std::function<DrukarkiSystemu()> nowe) {
    zrodlo() = std::move(nowe);
}

QString DrukarkaBezPytania(const DrukarkiSystemu& drukarki, const QString& wybrana) {
    // A remembered printer that has since been removed fails the contains test, so the search
    // falls through to the default.
    if (!wybrana.isEmpty() && drukarki.nazwy.contains(wybrana))
        return wybrana;
    if (!drukarki.domyslna.isEmpty() && drukarki.nazwy.contains(drukarki.domyslna))
        return drukarki.domyslna;
    if (drukarki.nazwy.size() == 1)
        return drukarki.nazwy.first();
    return {};
}

QString WybranaDrukarka() {
    return wybrana();
}

void ZapamietajWybranaDrukarke(const QString& nazwa) {
    wybrana() = nazwa;
}

bool PrzygotujDrukarke(QPrinter& drukarka) {
    const DrukarkiSystemu drukarki = DrukarkiTeraz();
    if (drukarki.nazwy.isEmpty()) {
        interakcja().PokazOstrzezenie(QStringLiteral("Nie zainstalowano żadnej drukarki."));
        return false;
    }
    const QString nazwa = DrukarkaBezPytania(drukarki, WybranaDrukarka());
    if (nazwa.isEmpty()) {
        TFormUstawieniaDrukarki okno(drukarka, drukarki.nazwy);
        return WykonajDialog(okno) == QDialog::Accepted;
    }
    // Setting a valid name also returns QPrinter to native output, so one left in PDF format is
    // named again even when the name already matches.
    if (drukarka.outputFormat() != QPrinter::NativeFormat || drukarka.printerName() != nazwa)
        drukarka.setPrinterName(nazwa);
    return true;
}
