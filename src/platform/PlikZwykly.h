#pragma once

#include <QByteArray>
#include <QString>
#include <limits>
#include <optional>

class QFile;

// Opens for reading only a regular file, a symbolic link followed to its end: a record or a
// merged database may name a FIFO, a device such as "/dev/zero" or a link to one, and reading
// such a thing never ends (or never begins: opening a FIFO waits for a writer). The check and the
// open are one step, so nothing can put a special file in the place of the one checked. False,
// with the Polish reason in `blad`, for anything else; the file is then closed. `niezwykly` tells
// a file that is there but no regular file from one that cannot be opened at all.
bool OtworzPlikZwykly(QFile& plik, QString* blad = nullptr, bool* niezwykly = nullptr);

// True when the path names a regular file (a link followed to its end); else false, with the
// Polish reason in `blad`: that nothing is there, or what is there instead (a folder, a FIFO, a
// device). Nothing is opened, so a FIFO is told without waiting for a writer.
bool SprawdzPlikZwykly(const QString& sciezka, QString* blad);

// A file of another program named by the user must fit its format: a reader takes at most this
// many bytes of it, and refuses a larger file before reading any.
constexpr qint64 kBezLimituPliku = std::numeric_limits<qint64>::max();
// The ceiling of the imports of whole databases, ours merged or another program's: the largest
// of them hold a few tens of megabytes.
constexpr qint64 kNajwiekszyPlikImportu = qint64{1} << 30;

// False, with the Polish reason in `blad`, when the file holds more than `najwiecej` bytes.
bool SprawdzRozmiarPliku(const QString& sciezka, qint64 rozmiar, qint64 najwiecej, QString* blad);

// OtworzPlikZwykly for a file that must also fit its ceiling: one over it is refused (and closed)
// before a byte is read. `odrzucony` tells a file that is there but refused, special or too large,
// from one that cannot be opened at all.
bool OtworzPlikZwyklyDo(QFile& plik, qint64 najwiecej, QString* blad, bool* odrzucony = nullptr);

// The whole of a regular file opened as OtworzPlikZwykly opens it, refused (nothing read) when
// it holds more than `najwiecej` bytes; no more than that is ever read, even from a file that
// grows meanwhile. nullopt with the Polish reason in `blad`.
std::optional<QByteArray> CzytajPlikZwykly(const QString& sciezka, qint64 najwiecej,
                                           QString* blad = nullptr);
