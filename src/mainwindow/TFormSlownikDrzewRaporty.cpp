// The report commands: the report dialog opened for the selection.
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "platform/gui/Dialogi.h"
#include "reports/TFormRaportListaObiektow.h"

void TFormSlownikDrzew::Raportszczegowywybranapozycja1MClick(int tag) {
    TFormRaportListaObiektow* raport = m_okna.raport;
    if (!raport || !gBaza)
        return;
    const int wybrany = NumerWybranegoWiersza();
    raport->WybraneIdentyfikatory.clear();
    if (tag == 5) {
        if (wybrany >= 0)
            raport->WybraneIdentyfikatory.push_back(wybrany);
    } else {
        for (const int numer : ZaznaczoneNumery())
            raport->WybraneIdentyfikatory.push_back(numer);
    }
    QString kod = KodZbioru;
    const TObiektPX* obiekt = wybrany >= 0 ? gBaza->Obiekty->ZnajdzObiekt(wybrany) : nullptr;
    if ((tag == 5 || tag == 6 || tag == 3) && obiekt)
        kod = obiekt->KOD;
    if (tag == 7 || tag == 2)
        kod = QStringLiteral("ALL");
    // The dialog needs a type that exists; an entry of a type since removed reports the type
    // shown.
    if (!gBaza->ZnajdzModul(kod))
        kod = KodZbioru;
    raport->OtworzRaport(tag == 2 || tag == 3, QString(), kod);
    raport->TrybZaznaczonych(tag == 5);
    WykonajDialog(*raport);
}
