// Feeds arbitrary bytes to the reader of the saved filters ("all.filters"), writes the list
// back and reads it again.
#include "Fuzz.h"
#include "model/Filtry.h"

namespace {

void wczytajBajty(const QByteArray& bajty) {
    const QString sciezka = fuzz::ZapiszWejscie(QStringLiteral("all.filters"), bajty);
    if (sciezka.isEmpty())
        return;
    KWFiltry filtry;
    filtry.Plik = sciezka;
    filtry.Wczytaj();
    for (int i = 0; i < filtry.Liczba(); ++i)
        filtry.Filtr(i);
    filtry.Zapisz();
    filtry.Wczytaj();
}

void przygotuj() {
    fuzz::UstawCichaInterakcje();
}

} // namespace

TESSARO_CEL_FUZZ(przygotuj, wczytajBajty)
