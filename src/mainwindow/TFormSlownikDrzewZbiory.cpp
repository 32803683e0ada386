// The commands that hand the definitions of the catalogue to their windows: the collection-type
// editor and the dictionaries.
#include "editing/TEdytorObiektowForm.h"
#include "editing/TFormDMonety.h"
#include "editing/TFormZestawyParametrow.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Kolumny.h"
#include "model/Zmienneglobalne.h"
#include "platform/gui/Dialogi.h"

void TFormSlownikDrzew::Edytujtypyobiektw1Click() {
    TEdytorObiektowForm* edytorZbiorow = m_okna.edytorZbiorow;
    if (!edytorZbiorow)
        return;
    WykonajDialog(*edytorZbiorow);
    if (!edytorZbiorow->Zapisano)
        return;
    if (m_okna.edytor)
        m_okna.edytor->KluczUkladu.clear();
    // The tree's nodes point at the types: they go before anything reads them.
    OdswiezNaglowek();
    gBaza->OznaczZmiany();
    OdswiezTytul();
    if (!gBaza->BiezacyModul()) {
        // The type shown was deleted with its column-set file, which must not be written anew.
        KodZbioru.clear();
        ZmienModul(QStringLiteral("ALL"));
    }
    ZastosujUkladKolumn(KodZbioru, gKolumny.NazwaZestawu(KodZbioru), true);
}

void TFormSlownikDrzew::Usugi1Click() {
    TFormZestawyParametrow* slowniki = m_okna.slowniki;
    if (!slowniki)
        return;
    slowniki->PokazSlowniki();
    WykonajDialog(*slowniki);
    OdswiezTytul();
}
