#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

// The bytes of a file as a test reads them: "<brak pliku>" when there is none, so that a missing
// file never equals an empty one.
inline QByteArray CzytajBajty(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

// Writes the bytes, making the folder first.
inline void ZapiszBajty(const QString& sciezka, const QByteArray& bajty) {
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << sciezka.toStdString();
    ASSERT_EQ(f.write(bajty), bajty.size());
}
