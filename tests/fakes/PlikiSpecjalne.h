#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

// What a user may name where a reader expects a file and whose reading never ends or never
// begins: a FIFO (opening it waits for a writer), a device, a link to the device, a folder.
// Each with the extension the reader's dialog asks for.
struct PlikiSpecjalne {
    struct Plik {
        const char* opis;
        QString sciezka;
    };

    explicit PlikiSpecjalne(const QString& rozszerzenie) {
        EXPECT_TRUE(katalog.isValid());
        const QString kolejka = katalog.filePath(QStringLiteral("kolejka") + rozszerzenie);
        EXPECT_EQ(::mkfifo(QFile::encodeName(kolejka).constData(), 0600), 0);
        const QString doZera = katalog.filePath(QStringLiteral("zero") + rozszerzenie);
        EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), doZera));
        const QString folder = katalog.filePath(QStringLiteral("folder") + rozszerzenie);
        EXPECT_TRUE(QDir().mkpath(folder));
        pliki = {{"FIFO", kolejka},
                 {"/dev/zero", QStringLiteral("/dev/zero")},
                 {"dowiązanie do /dev/zero", doZera},
                 {"folder", folder}};
    }

    QTemporaryDir katalog;
    std::vector<Plik> pliki;
};

// A regular file that opens but whose reading fails: the process's own memory, which cannot be
// read from its start. Empty where the system has no such file (the test is then skipped).
inline QString PlikNieczytelny() {
    const QString sciezka = QStringLiteral("/proc/self/mem");
    QFile plik(sciezka);
    char bajt = 0;
    return plik.open(QIODevice::ReadOnly) && plik.read(&bajt, 1) < 0 ? sciezka : QString();
}
