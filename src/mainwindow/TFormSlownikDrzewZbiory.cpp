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
    gBaza->OznaczZmiany();
    OdswiezTytul();
    if (!gBaza->BiezacyModul()) {
        // The tree's nodes point at the types: they go before anything reads them.
        OdswiezNaglowek();
        // The type shown was deleted with its column-set file, which must not be written anew.
        KodZbioru.clear();
        ZmienModul(QStringLiteral("ALL"));
        pokazCalyZbior();
        OdswiezListeObiektow(-1, false);
    } else {
        // The tree is built anew before anything reads its nodes; an attribute gone from a
        // type may change what the search or filter in force chooses.
        OdswiezPoZmianie(Zmiana::Zmienione, NumerWybranego);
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
