/*
 * Opens, checks and reads regular files on top of POSIX calls, refusing folders, FIFOs, devices
 * and sockets with a message for the user. The layers build on each other: the bounded open adds a
 * size check to the plain open, and the whole-file read adds a loop that holds to the same ceiling
 * while the file changes. The path-only check stands apart, since it uses stat and leaves no
 * handle behind. Messages go out through an optional pointer, which stays untouched on success.
 */
#include "platform/PlikZwykly.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool OtworzPlikZwykly(QFile& plik, QString* blad, bool* niezwykly) {
    if (niezwykly)
        *niezwykly = false;
    const auto niepowodzenie = [&](const QString& powod) {
        if (blad)
            *blad = QStringLiteral("Nie można odczytać pliku „%1”: %2").arg(plik.fileName(), powod);
        return false;
    };
    const QByteArray sciezka = QFile::encodeName(plik.fileName());
    if (sciezka.isEmpty())
        return niepowodzenie(QStringLiteral("brak nazwy pliku"));
    // Without waiting: a FIFO opens at once and is then refused.
    const int deskryptor = ::open(sciezka.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (deskryptor < 0)
        return niepowodzenie(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat stan {};
    // The descriptor is asked, not the path, so the answer holds for the very file that will be
    // read. A failed fstat counts as "not regular" too, and sets the same flag.
    if (::fstat(deskryptor, &stan) != 0 || !S_ISREG(stan.st_mode)) {
        ::close(deskryptor);
        if (niezwykly)
            *niezwykly = true;
        return niepowodzenie(QStringLiteral("to nie jest zwykły plik"));
    }
    ::fcntl(deskryptor, F_SETFL, ::fcntl(deskryptor, F_GETFL) & ~O_NONBLOCK);
    // The handle is the file's from here on, whatever the answer.
    if (!plik.open(deskryptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return niepowodzenie(plik.errorString());
    return true;
}

bool SprawdzPlikZwykly(const QString& sciezka, QString* blad) {
    const auto niepowodzenie = [&](const QString& powod) {
        if (blad)
            *blad = QStringLiteral("Nie można odczytać „%1”: %2").arg(sciezka, powod);
        return false;
    };
    const QByteArray nazwa = QFile::encodeName(sciezka);
    if (nazwa.isEmpty())
        return niepowodzenie(QStringLiteral("brak nazwy pliku"));
    struct stat stan {};
    // A link whose target is gone gives ENOENT here as well, so it is reported as a missing file.
    if (::stat(nazwa.constData(), &stan) != 0)
        return niepowodzenie(errno == ENOENT ? QStringLiteral("nie ma takiego pliku")
                                             : QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISREG(stan.st_mode))
        return true;
    if (S_ISDIR(stan.st_mode))
        return niepowodzenie(QStringLiteral("to folder, nie plik"));
    if (S_ISFIFO(stan.st_mode))
        return niepowodzenie(QStringLiteral("to nie zwykły plik, lecz potok (FIFO)"));
    if (S_ISCHR(stan.st_mode) || S_ISBLK(stan.st_mode))
        return niepowodzenie(QStringLiteral("to nie zwykły plik, lecz urządzenie"));
    if (S_ISSOCK(stan.st_mode))
        return niepowodzenie(QStringLiteral("to nie zwykły plik, lecz gniazdo"));
    return niepowodzenie(QStringLiteral("to nie zwykły plik"));
}

bool SprawdzRozmiarPliku(const QString& sciezka, qint64 rozmiar, qint64 najwiecej, QString* blad) {
    if (rozmiar <= najwiecej)
        return true;
    if (blad) {
        // Rounded up to whole MB, so that a file just over the ceiling never shows the same figure
        // as the ceiling: with a limit of 1073741824 bytes, one byte more reads as 1025 MB against
        // 1024 MB.
        const auto mb = [](qint64 bajty) { return QString::number((bajty + 1048575) / 1048576); };
        *blad = QStringLiteral("Nie można odczytać pliku „%1”: plik jest zbyt duży (%2 MB, "
                               "najwięcej %3 MB)")
                    .arg(sciezka, mb(rozmiar), mb(najwiecej));
    }
    return false;
}

bool OtworzPlikZwyklyDo(QFile& plik, qint64 najwiecej, QString* blad, bool* odrzucony) {
    // A file opened from its handle forgets its name.
    const QString nazwa = plik.fileName();
    if (!OtworzPlikZwykly(plik, blad, odrzucony))
        return false;
    if (SprawdzRozmiarPliku(nazwa, plik.size(), najwiecej, blad))
        return true;
    plik.close();
    // The plain open has already cleared or set the flag for its own refusals; only the size
    // refusal is added here.
    if (odrzucony)
        *odrzucony = true;
    return false;
}

std::optional<QByteArray> CzytajPlikZwykly(const QString& sciezka, qint64 najwiecej,
                                           QString* blad) {
    QFile plik(sciezka);
    if (!OtworzPlikZwyklyDo(plik, najwiecej, blad))
        return std::nullopt;
    QByteArray bajty;
    bajty.reserve(plik.size());
    // One byte beyond the ceiling tells a file that grew past it.
    const qint64 doPrzeczytania = najwiecej == kBezLimituPliku ? najwiecej : najwiecej + 1;
    char bufor[64 * 1024];
    // Reading ends at end of file, not at the size reported on opening, which only sizes the
    // reserve. With a ceiling of 100 bytes, a file that grew to 150 is read up to byte 101, and
    // the check after the loop refuses it. Without a limit nothing is added, because the largest
    // qint64 plus one would overflow.
    while (bajty.size() < doPrzeczytania) {
        const qint64 ile =
            plik.read(bufor, std::min<qint64>(sizeof bufor, doPrzeczytania - bajty.size()));
        if (ile < 0) {
            if (blad)
                *blad = QStringLiteral("Nie można odczytać pliku „%1”: %2")
                            .arg(sciezka, plik.errorString());
            return std::nullopt;
        }
        if (ile == 0)
            break;
        bajty.append(bufor, ile);
    }
    if (!SprawdzRozmiarPliku(sciezka, bajty.size(), najwiecej, blad))
        return std::nullopt;
    return bajty;
}
