#pragma once

#include <QString>

class TObiektPX;
class TObiektyPX;

// The text as it is compared when looking for a duplicate. Mode 1 (ISBN numbers, which people
// write with and without hyphens) trims the text and removes every blank and every "-"; any other
// mode leaves the text as it is.
QString NormalizujTekst(const QString& tekst, int tryb);

// The first entry of the list (visible or not, in list order) of exactly this collection type
// that has a value of the attribute equal to `wartosc` after NormalizujTekst in the mode and
// ignoring letter case, skipping the entry numbered `pominNumer`; nullptr when there is none.
// An entry without a value of the attribute is no duplicate; an empty stored value is, of an
// empty `wartosc`.
TObiektPX* ZnajdzDuplikat(const TObiektyPX& obiekty, const QString& kodZbioru, int numer,
                          const QString& wartosc, int pominNumer, int tryb);
