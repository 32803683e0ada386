#include "reports/RaportStatystyka.h"
#include "reports/TFormCreateWydruk.h"

// Placeholders of the detail report until its builder lands.
void TFormCreateWydruk::RaportSzczegolowy(QProgressBar*, const TObiektPX*,
                                          const RaportStatystyka&, const ListaGrupRaportu&, bool) {
    Dokument.Wyczysc();
}

int TFormCreateWydruk::SzerokoscDrukowania() const {
    return 0;
}

void TFormCreateWydruk::UstawMarginesy() {}
