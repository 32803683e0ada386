/*
 * Checks how the program's name, path and folders follow from the argument list given to the
 * constructor, from one environment variable and from what exists on disk. Argument zero yields
 * the name and path and is left out of Argumenty(). The last test covers the fake that answers
 * through srodowisko() while its guard lives.
 */
#include "fakes/SrodowiskoTestowe.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Srodowisko, ExecutableBaseNameComesFromArgvZeroAsTyped) {
    const SrodowiskoSystemowe s(QStringList{QStringLiteral("/opt/tessaro/bin/TessaroCZ"),
                                            QStringLiteral("checkmultimediafiles")});
    EXPECT_EQ(s.NazwaExe(), QStringLiteral("TessaroCZ"));
    EXPECT_EQ(s.SciezkaExe(), QStringLiteral("/opt/tessaro/bin/TessaroCZ"));
    EXPECT_EQ(s.Argumenty(), QStringList{QStringLiteral("checkmultimediafiles")});
}

TEST(Srodowisko, RelativeArgvZeroIsMadeAbsolute) {
    const SrodowiskoSystemowe s(QStringList{QStringLiteral("./bin/TessaroGE")});
    EXPECT_EQ(s.NazwaExe(), QStringLiteral("TessaroGE"));
    // The expected path has no "./" in it: the result is cleaned as well as made absolute.
    EXPECT_EQ(s.SciezkaExe(), QDir::current().absoluteFilePath(QStringLiteral("bin/TessaroGE")));
}

TEST(Srodowisko, FoldersEndWithOneSlash) {
    const SrodowiskoSystemowe s(QStringList{QStringLiteral("/x/Tessaro")});
    EXPECT_TRUE(s.FolderDanychAplikacji().endsWith(u'/'));
    EXPECT_TRUE(s.FolderDokumentow().endsWith(u'/'));
    EXPECT_EQ(ZUkosnikiem(QStringLiteral("/a/b//")), QStringLiteral("/a/b/"));
    EXPECT_EQ(ZUkosnikiem(QStringLiteral("/a/b")), QStringLiteral("/a/b/"));
    EXPECT_EQ(ZUkosnikiem(QStringLiteral("/")), QStringLiteral("/"));
    // An empty path stays empty, because a slash added to it would name the root folder.
    EXPECT_EQ(ZUkosnikiem(QString()), QString());
}

TEST(Srodowisko, ProgramFolderFromTheVariableOrBesideTheExecutable) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QDir(tmp.path()).mkpath(QStringLiteral("bin/resources"));
    const SrodowiskoSystemowe s(QStringList{tmp.filePath(QStringLiteral("bin/Tessaro"))});

    // A value inherited from the caller's environment would win over the folder beside the
    // executable, so it is cleared first.
    qunsetenv("TESSARO_PROGRAM_DIR");
    EXPECT_EQ(s.FolderProgramu(), tmp.filePath(QStringLiteral("bin/resources")) + u'/');

    // The variable wins although bin/resources exists, and its folder need not exist: "inny" is
    // never created.
    qputenv("TESSARO_PROGRAM_DIR", tmp.filePath(QStringLiteral("inny")).toUtf8());
    EXPECT_EQ(s.FolderProgramu(), tmp.filePath(QStringLiteral("inny")) + u'/');
    qunsetenv("TESSARO_PROGRAM_DIR");

    QDir(tmp.path()).rmdir(QStringLiteral("bin/resources"));
    // The same object now gives another answer, so the folder is looked for at each call and must
    // not be remembered.
    EXPECT_EQ(s.FolderProgramu(), tmp.filePath(QStringLiteral("share/tessaro")) + u'/');
}

TEST(Srodowisko, TheInstalledFakeAnswersUntilItsGuardEnds) {
    {
        ZainstalowaneSrodowiskoTestowe fake;
        fake->nazwaExe = QStringLiteral("TessaroLH");
        EXPECT_EQ(srodowisko().NazwaExe(), QStringLiteral("TessaroLH"));
    }
    EXPECT_EQ(dynamic_cast<SrodowiskoTestowe*>(&srodowisko()), nullptr);
}
