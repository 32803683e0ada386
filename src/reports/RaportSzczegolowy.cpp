#include "model/Obiekty.h"
#include "model/Zmienneglobalne.h"
#include "model/Baza.h"
#include "reports/RaportStatystyka.h"
#include "reports/TFormCreateWydruk.h"

// Until the full detail report is built here, every entry of the first group gets its heading.
void TFormCreateWydruk::RaportSzczegolowy(QProgressBar*, const TObiektPX* obiekt,
                                          const RaportStatystyka& opis,
                                          const ListaGrupRaportu& grupy, bool jedenObiekt) {
    Dokument.Wyczysc();
    if (grupy.Pusta())
        return;
    for (const qint32 numer : grupy.Grupa(0).NumeryObiektow) {
        const TObiektPX* wpis = gBaza->Obiekty->ZnajdzObiekt(numer);
        if (wpis == nullptr && jedenObiekt)
            wpis = obiekt;
        if (wpis == nullptr)
            continue;
        const int tytul = jedenObiekt ? 1 : opis.NumerAtrybutuTytulu;
        Dokument.DodajAkapit(wpis->WartoscWyswietlana(tytul), 1, 2);
    }
}

int TFormCreateWydruk::SzerokoscDrukowania() const {
    return 0;
}

void TFormCreateWydruk::UstawMarginesy() {}
