#pragma once

#include <QString>

// The online services the program talks to.
enum class UslugaSieciowa { KopiaOnline, KatalogOnline, Eisbn, OpenLibrary, BibliotekaNarodowa };

// The base address of a service (scheme, host and port, no "/" at the end). Each can be replaced
// through its environment variable (TESSARO_ADRES_KOPII, _KATALOGU, _EISBN, _OPENLIBRARY, _BN),
// which is honoured only for an https address or for http to 127.0.0.1, the tests' own servers:
// a setting must not make the program send an account's data in clear text.
QString AdresUslugi(UslugaSieciowa usluga);

// The variable of the service's address, "TESSARO_ADRES_KOPII" and so on.
const char* ZmiennaAdresuUslugi(UslugaSieciowa usluga);
