#pragma once

#include <QString>

class QFile;

// Opens for reading only a regular file, a symbolic link followed to its end: a record or a
// merged database may name a FIFO, a device such as "/dev/zero" or a link to one, and reading
// such a thing never ends (or never begins: opening a FIFO waits for a writer). The check and the
// open are one step, so nothing can put a special file in the place of the one checked. False,
// with the Polish reason in `blad`, for anything else; the file is then closed.
bool OtworzPlikZwykly(QFile& plik, QString* blad = nullptr);
