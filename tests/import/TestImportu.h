#pragma once

#include "model/Zmienneglobalne.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// An import test starts from clean globals and a media store of its own in a temporary folder,
// so files an import copies never reach another test.
class TestImportu : public ::testing::Test {
protected:
    void SetUp() override {
        ResetujZmienneGlobalne();
        ASSERT_TRUE(m_root.isValid());
        gFolderMultimedia = m_root.filePath(QStringLiteral("Multimedia")) + u'/';
        ASSERT_TRUE(QDir().mkpath(gFolderMultimedia));
    }
    void TearDown() override { ResetujZmienneGlobalne(); }

    QTemporaryDir m_root;
};
