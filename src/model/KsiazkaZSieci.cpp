/*
 * Turns a book found by its ISBN into an entry of a collection type. DodajKsiazke looks for a
 * duplicate first, then takes a number, fills a new entry and hands it to the list; a duplicate or
 * a lack of numbers ends it before anything is made. Both the duplicate search and the filling
 * pass attribute numbers through AtrybutPolaKsiazki, so they agree on where a field lives.
 */
#include "model/KsiazkaZSieci.h"

#include "model/Duplikaty.h"
#include "model/ModulItem.h"
#include "model/Obiekt.h"
#include "model/Obiekty.h"
#include "model/OpisAtr.h"

#include <memory>

namespace {

bool NumeracjaWedlugKoduImportu(const KWModulItem& modul) {
    return modul.Code == u"im_ksiazki";
}

} // namespace

bool CzyZbiorKsiazek(const KWModulItem& modul) {
    const QString& kod = modul.Code;
    return kod == u"book" || kod == u"im_ksiazki" || kod == u"im_book" ||
           kod.startsWith(QStringLiteral("book_"), Qt::CaseInsensitive);
}

int AtrybutPolaKsiazki(const KWModulItem& modul, int atrybut, const QString& klucz) {
    if (!NumeracjaWedlugKoduImportu(modul))
        return atrybut;
    // The first attribute with a matching import code wins; letter case counts.
    for (int i = 0; i < modul.LiczbaAtrybutow(); ++i) {
        const TOpisAtr* opis = modul.Atrybut(i);
        if (opis->ImportCode == klucz)
            return opis->ID;
    }
    return -1;
}

DodanieKsiazki DodajKsiazke(TObiektyPX& obiekty, const KWModulItem& modul,
                            const ZnalezionaKsiazka& ksiazka, const QString& dataWpisu) {
    DodanieKsiazki wynik;
    QString kluczIsbn;
    // The ISBN field's key matters only to a type numbered by import codes; for "book" the
    // attribute 1005 stays 1005.
    for (const PoleKsiazki& pole : ksiazka.pola)
        if (pole.atrybut == ksiazka.atrybutIsbn)
            kluczIsbn = pole.klucz;
    const int atrybutIsbn = AtrybutPolaKsiazki(modul, ksiazka.atrybutIsbn, kluczIsbn);
    // A type with no attribute for the ISBN skips the duplicate search, and the book is added
    // regardless.
    if (atrybutIsbn >= 0) {
        wynik.obiekt = ZnajdzDuplikat(obiekty, modul.Code, atrybutIsbn, ksiazka.isbn, -1, 1);
        if (wynik.obiekt) {
            wynik.duplikat = true;
            return wynik;
        }
    }
    const int numer = obiekty.NastepnyNumer();
    if (numer == TObiektyPX::BrakNumeru) {
        wynik.brakNumeru = true;
        return wynik;
    }
    auto obiekt = std::make_unique<TObiektPX>(&obiekty);
    obiekt->KOD = modul.Code;
    obiekt->UstawNumer(numer, true);
    // The date's attribute is not translated: it is 10 for every type.
    obiekt->UstawWartosc(10, dataWpisu, true);
    for (const PoleKsiazki& pole : ksiazka.pola) {
        const int atrybut = AtrybutPolaKsiazki(modul, pole.atrybut, pole.klucz);
        if (!pole.wartosc.isEmpty() && atrybut >= 0)
            obiekt->UstawWartosc(atrybut, pole.wartosc, true);
    }
    obiekt->DodajPlikZSieci(true, ksiazka.okladkaPrzod, QStringLiteral("Okładka (przód)"),
                            QStringLiteral(".jpg"));
    obiekt->DodajPlikZSieci(true, ksiazka.okladkaTyl, QStringLiteral("Okładka (tył)"),
                            QStringLiteral(".jpg"));
    // The quick search reads the index: an entry without one could not be found until the
    // next start.
    obiekt->BudujIndeks();
    // Ownership passes to the list here; the result carries only a plain pointer.
    wynik.obiekt = obiekty.Dodaj(std::move(obiekt));
    return wynik;
}
