#pragma once

#include <QList>
#include <QString>

class KWModulItem;
class TObiektPX;
class TObiektyPX;

// One field of a book found by its ISBN: the attribute its value belongs to in the program's own
// book types, the field's key as the book services name it, the value.
struct PoleKsiazki {
    int atrybut = -1;
    QString klucz;
    QString wartosc;
};

// A book found by its ISBN, as the lookup hands it to the main window.
struct ZnalezionaKsiazka {
    QString isbn;
    QList<PoleKsiazki> pola;
    QString okladkaPrzod; // web addresses, "" none
    QString okladkaTyl;
    int atrybutIsbn = 1005; // the field's attribute on which a duplicate is looked for
};

// The collection types the ISBN lookup may add to: "book", "im_ksiazki", "im_book" exactly, or
// a code beginning with "book_" in any letter case.
bool CzyZbiorKsiazek(const KWModulItem& modul);

// The attribute of the type that takes a found field, -1 when none does. The household
// program's book type numbers its attributes in its own way: there the field goes to the
// attribute whose import code is the field's key.
int AtrybutPolaKsiazki(const KWModulItem& modul, int atrybut, const QString& klucz);

// What adding a found book gave.
struct DodanieKsiazki {
    TObiektPX* obiekt = nullptr; // the new entry, or the entry with the same ISBN
    bool duplikat = false;
    bool brakNumeru = false; // the entry numbers have run out: nothing was made
};

// A new entry of the type from the found book, unless the type has an entry with the same ISBN
// (blanks and "-" ignored): the next entry number (also as the ID), the entry date, the non-empty
// fields, the covers downloaded as photos (a cover that does not come adds nothing), its full-text
// index, appended to the list.
DodanieKsiazki DodajKsiazke(TObiektyPX& obiekty, const KWModulItem& modul,
                            const ZnalezionaKsiazka& ksiazka, const QString& dataWpisu);
