#pragma once

#include <QString>

// The three book services asked by ISBN. Each lookup is one GET; it sets the record's ISBN
// (DaneKsiazkiIsbn) whatever happens, stores what it finds through isbnFields::DodajWartosc with
// `tylkoPierwsza`, and on failure returns false with the reason in the record's error text. None
// of them shows anything but the hourglass.

// e-ISBN: ONIX 3.0. `imiePierwsze` orders the contributors' inverted names.
bool PobierzDaneEIsbn(const QString& isbn, bool imiePierwsze, bool tylkoPierwsza);
// Open Library's books API.
bool PobierzDaneOpenLibrary(const QString& isbn, bool imiePierwsze, bool tylkoPierwsza);
// The national library's bibliographic data.
bool PobierzDaneBN(const QString& isbn, bool imiePierwsze, bool tylkoPierwsza);

// The whole lookup: e-ISBN, then Open Library filling what e-ISBN left empty, then the national
// library only when neither found the book. True when one of them found it.
bool WyszukajKsiazkeWSerwisach(const QString& isbn, bool imiePierwsze);

// The hosts of the three services in the order e-ISBN, Open Library, national library, joined
// with ", " and " i ": "e-isbn.pl, openlibrary.org i data.bn.org.pl".
QString HostySerwisowKsiazek();

// What to tell the user when the last WyszukajKsiazkeWSerwisach found nothing: "no result" only
// from the services that answered, the reason of each whose answer could not be taken (an error
// status, a reply over a bound), and the services that could not be reached named as such.
QString KomunikatBrakuWyniku(const QString& isbn);
