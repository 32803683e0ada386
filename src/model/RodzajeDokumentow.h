#pragma once

#include <QString>

struct TPlikM;

// The kind of an attached document, as the entry editor lists it and the printouts and the
// online services tell documents apart. The kinds: "L" a file of the media store, "R" a file
// elsewhere named by its absolute path, "W" a web address (and any other path, which can only be
// opened as an address). The editor's rows added since the entry was opened carry "NL" (a file
// to copy into the store on save), "NR" (a file to link where it lies) or "NW" (a new web
// address).

// "L", "W" or "R" for a stored document record.
QString RodzajDokumentu(const TPlikM& plik);
// "+" when the record goes into the printouts (its flag is "1"), else "".
QString ZnakWydruku(const TPlikM& plik);
// Not a file of the store, and the resolved path, in lower case, begins with "http" or "ftp".
bool CzyAdresURL(const TPlikM& plik);
// Not a file of the store, its resolved path not empty, with a file extension, and absolute:
// a Linux path beginning with "/", or, as databases made on Windows keep them, a network path
// beginning with "\\" or a drive path ("C:\", "C:/").
bool CzySciezkaBezwzgledna(const TPlikM& plik);
