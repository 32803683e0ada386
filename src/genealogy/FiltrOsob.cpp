#include "genealogy/FiltrOsob.h"

#include "genealogy/KWBaza.h"
#include "platform/Lokalizacja.h"
#include "platform/Wzorzec.h"

QStringList SlowaSzukania(const QString& tekst) {
    QStringList slowa;
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    while (i < n) {
        QString slowo;
        if (tekst[i] == u'"') {
            slowo = CzytajCytowane(tekst, i);
            // What follows the closing quote up to the next blank is not part of the word.
            while (i < n && tekst[i] != u' ')
                ++i;
        } else {
            const qsizetype poczatek = i;
            while (i < n && tekst[i] != u' ')
                ++i;
            slowo = tekst.mid(poczatek, i - poczatek);
        }
        slowa.append(slowo);
        if (i < n) { // a blank
            ++i;
            if (i == n)
                slowa.append(QString());
        }
    }
    return slowa;
}

QString IdentyfikatorOsoby(const KW_Osoba& osoba) {
    return osoba.IdTekst.isEmpty() ? QString::number(osoba.ID) : osoba.IdTekst;
}

QStringList TekstyWyszukiwania(const KW_Osoba& osoba) {
    QStringList teksty;
    if (!osoba.Nazwisko.isEmpty())
        teksty << WielkieLitery(osoba.Nazwisko);
    if (!osoba.Imiona.isEmpty())
        teksty << WielkieLitery(osoba.Imiona);
    teksty << WielkieLitery(IdentyfikatorOsoby(osoba));
    if (!osoba.Rodowe.isEmpty())
        teksty << WielkieLitery(osoba.Rodowe);
    if (!osoba.DataUr.BrakDaty())
        teksty << WielkieLitery(osoba.DataUr.Tekst(true, false));
    if (osoba.Zmarla == 1 && !osoba.DataZg.BrakDaty())
        teksty << WielkieLitery(osoba.DataZg.Tekst(true, false));
    return teksty;
}

namespace {
bool PrzechodziPola(const KW_Osoba& o, const KryteriaOsob& k) {
    return (k.Zmarle || o.Zmarla != 1) && (k.Zyjace || o.Zmarla != 0) &&
           (!k.ZdjecieDomyslne || o.IdZdjecieDomyslne != -1) && (k.Kobiety || o.Plec != 0) &&
           (k.Mezczyzni || o.Plec != 1);
}

bool PrzechodziSlowa(const QStringList& teksty, const QStringList& wzorce) {
    for (const QString& wzorzec : wzorce) {
        bool trafione = false;
        for (const QString& t : teksty)
            if (PasujeDoWzorca(t, wzorzec)) {
                trafione = true;
                break;
            }
        if (!trafione)
            return false;
    }
    return true;
}
} // namespace

QList<qsizetype> FiltrujOsoby(const KW_Baza& baza, const QList<QStringList>& teksty,
                              const KryteriaOsob& kryteria) {
    QStringList wzorce;
    for (const QString& slowo : SlowaSzukania(kryteria.Szukaj))
        wzorce << u'*' + WielkieLitery(slowo) + u'*';
    QList<qsizetype> wynik;
    for (qsizetype i = 0; i < baza.Osoby.size(); ++i) {
        if (kryteria.Tylko200 && wynik.size() >= 200)
            break;
        const KW_Osoba& o = baza.Osoby[i];
        if (!PrzechodziPola(o, kryteria))
            continue;
        if (!wzorce.isEmpty() &&
            !PrzechodziSlowa(i < teksty.size() ? teksty[i] : TekstyWyszukiwania(o), wzorce))
            continue;
        wynik.append(i);
    }
    return wynik;
}
