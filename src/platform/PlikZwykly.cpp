#include "platform/PlikZwykly.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool OtworzPlikZwykly(QFile& plik, QString* blad) {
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
    if (::fstat(deskryptor, &stan) != 0 || !S_ISREG(stan.st_mode)) {
        ::close(deskryptor);
        return niepowodzenie(QStringLiteral("to nie jest zwykły plik"));
    }
    ::fcntl(deskryptor, F_SETFL, ::fcntl(deskryptor, F_GETFL) & ~O_NONBLOCK);
    // The handle is the file's from here on, whatever the answer.
    if (!plik.open(deskryptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return niepowodzenie(plik.errorString());
    return true;
}
