#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class KW_Baza;
class KW_Osoba;

// Which persons the person picker shows.

struct KryteriaOsob {
    QString Szukaj;
    bool Kobiety = true;
    bool Mezczyzni = true;
    bool Zyjace = true;
    bool Zmarle = true;
    bool ZdjecieDomyslne = false; // only persons with a default picture
    bool Tylko200 = true;
};

// The search text split at every blank (two blanks give an empty word, so does a blank at the
// end); a part in double quotes is one word, "" inside it standing for a quote.
QStringList SlowaSzukania(const QString& tekst);

// The texts a search word is matched against, upper-cased: surname, given names, the
// identifier as stored, maiden name, the year of birth and, for the dead, the year of death.
QStringList TekstyWyszukiwania(const KW_Osoba& osoba);

// The identifier the list shows and searches: the decimal ID, or the text one as stored.
QString IdentyfikatorOsoby(const KW_Osoba& osoba);

// Positions in baza.Osoby of the persons to show, in order, at most 200 when asked.
// `teksty` holds TekstyWyszukiwania of every person in the same order (made once per load and
// sort, not per keystroke).
QList<qsizetype> FiltrujOsoby(const KW_Baza& baza, const QList<QStringList>& teksty,
                              const KryteriaOsob& kryteria);
