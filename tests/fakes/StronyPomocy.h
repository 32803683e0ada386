#pragma once

#include "model/Zmienneglobalne.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// Whether `otwarte` is a page of the program's own help in the program folder, one that the
// sources' resources/help really hold: never a web address, never a page nobody wrote.
inline ::testing::AssertionResult JestStronaPomocy(const QString& otwarte) {
    const QString folder = gFolderProgramu + QStringLiteral("help/");
    if (otwarte.contains(QStringLiteral("://")) || !otwarte.startsWith(folder))
        return ::testing::AssertionFailure() << otwarte.toStdString() << " nie jest stroną pomocy";
    const QString strona = otwarte.mid(folder.size());
    if (!QFile::exists(QStringLiteral(TESSARO_FIXTURES "/../../resources/help/") + strona))
        return ::testing::AssertionFailure() << "brak strony pomocy " << strona.toStdString();
    return ::testing::AssertionSuccess();
}
