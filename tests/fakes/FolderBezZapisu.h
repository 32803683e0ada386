#pragma once

#include <QFile>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// The immutable attribute of a file or folder, which stops even root from changing it. False
// where the file system or the process's capabilities do not allow it.
inline bool UstawNiezmienny(const QString& sciezka, bool niezmienny) {
    const int fd = ::open(QFile::encodeName(sciezka).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flagi = 0;
    bool dobrze = ::ioctl(fd, FS_IOC_GETFLAGS, &flagi) == 0;
    if (dobrze) {
        flagi = niezmienny ? (flagi | FS_IMMUTABLE_FL) : (flagi & ~FS_IMMUTABLE_FL);
        dobrze = ::ioctl(fd, FS_IOC_SETFLAGS, &flagi) == 0;
    }
    ::close(fd);
    return dobrze;
}

// A folder in which this process can make no new entry, for as long as the object lives; its
// subfolders stay writable. A user is held back by the permissions; root ignores them, so for
// root the folder gets the immutable attribute instead. Where neither holds (a file system
// without the attribute, a process without the capability), Udany() is false and Powod() says
// why, for the test to skip.
class FolderBezZapisu {
public:
    explicit FolderBezZapisu(const QString& folder) : m_folder(folder) {
        if (geteuid() != 0)
            m_udany = QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
        else
            m_udany = UstawNiezmienny(m_folder, true);
        // A process with the capability to override permissions writes anyway.
        QFile proba(m_folder + QStringLiteral("/proba-zapisu"));
        if (m_udany && proba.open(QIODevice::WriteOnly)) {
            proba.close();
            proba.remove();
            Przywroc();
        }
    }
    ~FolderBezZapisu() { Przywroc(); }
    FolderBezZapisu(const FolderBezZapisu&) = delete;
    FolderBezZapisu& operator=(const FolderBezZapisu&) = delete;

    bool Udany() const { return m_udany; }
    static const char* Powod() { return "the folder cannot be made unwritable here"; }

    // Writable again (before the test's own checks that need it so).
    void Przywroc() {
        if (!m_udany)
            return;
        m_udany = false;
        if (geteuid() != 0)
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            UstawNiezmienny(m_folder, false);
    }

private:
    QString m_folder;
    bool m_udany = false;
};
