/*
 * Writes the list report to a PDF file named from the report's title, then opens it or warns the
 * user that it was not written.
 */
#include "model/Baza.h"
#include "model/Zmienneglobalne.h"
#include "platform/Interakcja.h"
#include "platform/Klepsydra.h"
#include "platform/Powloka.h"
#include "reports/EksportPdf.h"
#include "reports/ListaPdf.h"
#include "reports/RaportStatystyka.h"
#include "reports/TFormCreateWydruk.h"

#include <QDir>

bool TFormCreateWydruk::ListaDoPDF(const RaportStatystyka& opis, const ListaGrupRaportu& grupy,
                                   bool grupowanie, bool pionowo) {
    const QString plik = PlikRaportuPdf(opis.Tytul);
    QString blad;
    bool zapisany = false;
    {
        // The inner block destroys the wait cursor before the warning is shown or the file opened.
        TWaitCursor klepsydra;
        QDir().mkpath(gFolderRaporty);
        // Without a database nothing is written and blad stays empty.
        zapisany = gBaza && ZapiszListePdf(*gBaza, opis, grupy, grupowanie, pionowo, plik, &blad);
    }
    if (!zapisany) {
        interakcja().PokazOstrzezenie(KomunikatZapisuPliku(plik, blad));
        return false;
    }
    OtworzZapisanyLubPowiedz(plik);
    return true;
}
