/*
 * Finds an entry already holding a value by one linear scan, normalising the sought text once and
 * each stored value as it is compared.
 */
#include "model/Duplikaty.h"

#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "platform/Lokalizacja.h"

QString NormalizujTekst(const QString& tekst, int tryb) {
    if (tryb != 1)
        return tekst;
    QString wynik = tekst.trimmed();
    // Inside the text only plain spaces go, a tab stays: "83-01 5" ends as "83015".
    wynik.remove(QLatin1Char(' '));
    wynik.remove(QLatin1Char('-'));
    return wynik;
}

TObiektPX* ZnajdzDuplikat(const TObiektyPX& obiekty, const QString& kodZbioru, int numer,
                          const QString& wartosc, int pominNumer, int tryb) {
    const QString szukany = NormalizujTekst(wartosc, tryb);
    for (TObiektPX* obiekt : obiekty.Lista) {
        if (obiekt->KOD != kodZbioru)
            continue;
        const TDaneAtr* dane = obiekt->ZnajdzWartosc(numer);
        if (!dane)
            continue;
        // A match numbered `pominNumer` does not end the scan, so a later duplicate is still
        // found.
        if (RowneBezWielkosciLiter(NormalizujTekst(dane->Tekst, tryb), szukany) &&
            obiekt->ID != pominNumer)
            return obiekt;
    }
    return nullptr;
}
