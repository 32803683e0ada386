#include "platform/BlokadaFolderu.h"

#include "fakes/FolderBezZapisu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A start of the program on the folder, in a process of its own; generous limits, since only a
// hang should fail here.
class Start {
public:
    Start(const QString& folder, int czekajMs) {
        m_proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proces.start(QStringLiteral(TESSARO_POMOCNIK_BLOKADY),
                       {folder, QString::number(czekajMs)});
    }
    ~Start() {
        if (m_proces.state() != QProcess::NotRunning) {
            m_proces.kill();
            m_proces.waitForFinished(60000);
        }
    }
    QString wiersz() {
        while (!m_proces.canReadLine())
            if (!m_proces.waitForReadyRead(60000))
                return QStringLiteral("(brak odpowiedzi)");
        return QString::fromUtf8(m_proces.readLine()).trimmed();
    }
    bool zakonczony() { return m_proces.waitForFinished(60000); }
    // As the system ends a program that hangs or is killed: nothing of its own runs.
    void zabij() {
        m_proces.kill();
        m_proces.waitForFinished(60000);
    }

private:
    QProcess m_proces;
};

} // namespace

TEST(BlokadaFolderu, ASecondStartOnAHeldFolderGivesUpAndTheFirstComesForward) {
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString folder = katalog.path() + u'/';
    Start pierwszy(folder, 0);
    ASSERT_EQ(pierwszy.wiersz(), QStringLiteral("zajeta"));

    // Told at once that a running program answers, not after the wait.
    Start drugi(folder, 600000);
    EXPECT_EQ(drugi.wiersz(), QStringLiteral("uzywana"));
    EXPECT_TRUE(drugi.zakonczony());
    EXPECT_EQ(pierwszy.wiersz(), QStringLiteral("pokaz"));

    // Another folder is another catalogue: both run side by side.
    QTemporaryDir innyKatalog;
    Start obok(innyKatalog.path() + u'/', 0);
    EXPECT_EQ(obok.wiersz(), QStringLiteral("zajeta"));

    // A killed program leaves its lock file behind; it blocks no one.
    pierwszy.zabij();
    ASSERT_TRUE(QFile::exists(BlokadaFolderu::SciezkaBlokady(folder)));
    Start trzeci(folder, 0);
    EXPECT_EQ(trzeci.wiersz(), QStringLiteral("zajeta"));
}

TEST(BlokadaFolderu, AStartWaitsForAProgramThatIsLettingTheFolderGo) {
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString folder = katalog.path() + u'/';
    // A holder with no one answering for it, as a program closing before its restart.
    QLockFile zamykany(BlokadaFolderu::SciezkaBlokady(folder));
    zamykany.setStaleLockTime(0);
    ASSERT_TRUE(zamykany.tryLock(0));
    EXPECT_TRUE(BlokadaFolderu::CzyUzywany(folder));
    {
        BlokadaFolderu bezCzekania(folder);
        EXPECT_EQ(bezCzekania.Zajmij(0), BlokadaFolderu::Wynik::UzywanaGdzieIndziej);
        EXPECT_FALSE(bezCzekania.CzyZajeta());
    }
    std::thread zwalnia([&zamykany] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        zamykany.unlock();
    });
    BlokadaFolderu nastepny(folder);
    EXPECT_EQ(nastepny.Zajmij(600000), BlokadaFolderu::Wynik::Zajeta);
    zwalnia.join();
    EXPECT_TRUE(nastepny.CzyZajeta());
    nastepny.Zwolnij();
    EXPECT_FALSE(BlokadaFolderu::CzyUzywany(folder));
    EXPECT_FALSE(QFile::exists(BlokadaFolderu::SciezkaBlokady(folder)));
}

TEST(BlokadaFolderu, AFolderWhereNoLockCanBeMadeIsNotHeldByAnyone) {
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString brak = katalog.filePath(QStringLiteral("nie/ma/"));
    BlokadaFolderu blokada(brak);
    EXPECT_EQ(blokada.Zajmij(0), BlokadaFolderu::Wynik::BezBlokady);
    EXPECT_FALSE(BlokadaFolderu::CzyUzywany(brak));
}

// A root the user may not write to, with a "BazaDanych" they may: the lock is held where the
// catalogue is written, and whichever of the two locks a program holds keeps every other start
// out, as after a change of the root's permissions between two starts.
TEST(BlokadaFolderu, AReadOnlyRootIsHeldInTheCatalogueFolder) {
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString folder = katalog.path() + u'/';
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("BazaDanych")));
    {
        FolderBezZapisu bezZapisu(katalog.path());
        if (!bezZapisu.Udany())
            GTEST_SKIP() << FolderBezZapisu::Powod();
        Start pierwszy(folder, 0);
        ASSERT_EQ(pierwszy.wiersz(), QStringLiteral("zajeta"));
        EXPECT_FALSE(QFileInfo::exists(BlokadaFolderu::SciezkaBlokady(folder)));
        EXPECT_TRUE(QFileInfo::exists(BlokadaFolderu::SciezkaBlokadyBazy(folder)));
        EXPECT_TRUE(BlokadaFolderu::CzyUzywany(folder));

        Start drugi(folder, 600000);
        EXPECT_EQ(drugi.wiersz(), QStringLiteral("uzywana"));
        EXPECT_EQ(pierwszy.wiersz(), QStringLiteral("pokaz"));

        // The root writable again while the first still runs: its lock there can be made, but
        // the catalogue folder's is held.
        bezZapisu.Przywroc();
        BlokadaFolderu trzeci(folder);
        EXPECT_EQ(trzeci.Zajmij(0), BlokadaFolderu::Wynik::UzywanaGdzieIndziej);
        EXPECT_EQ(trzeci.PlikBlokady(), BlokadaFolderu::SciezkaBlokadyBazy(folder));
        EXPECT_FALSE(trzeci.CzyZajeta());
        EXPECT_FALSE(QFileInfo::exists(BlokadaFolderu::SciezkaBlokady(folder)));
    }

    // A program that holds both, and a root made read-only after it started.
    QTemporaryDir innyKatalog;
    ASSERT_TRUE(innyKatalog.isValid());
    const QString inny = innyKatalog.path() + u'/';
    ASSERT_TRUE(QDir().mkpath(inny + QStringLiteral("BazaDanych")));
    Start obaj(inny, 0);
    ASSERT_EQ(obaj.wiersz(), QStringLiteral("zajeta"));
    EXPECT_TRUE(QFileInfo::exists(BlokadaFolderu::SciezkaBlokady(inny)));
    EXPECT_TRUE(QFileInfo::exists(BlokadaFolderu::SciezkaBlokadyBazy(inny)));
    FolderBezZapisu bezZapisu(innyKatalog.path());
    if (!bezZapisu.Udany())
        GTEST_SKIP() << FolderBezZapisu::Powod();
    Start poZmianie(inny, 600000);
    EXPECT_EQ(poZmianie.wiersz(), QStringLiteral("uzywana"));
}

// Something that is not a lock file where one must be made: named, not taken for a program
// that holds the folder, and nothing else of the folder is left held.
TEST(BlokadaFolderu, WhatStandsInTheLockFilesPlaceIsNamed) {
    struct Przypadek {
        const char* opis;
        bool wBazie;
        std::function<bool(const QString&)> postaw;
    };
    const Przypadek przypadki[] = {
        {"a folder at the root", false,
         [](const QString& sciezka) {
             return QDir().mkpath(sciezka);
         }},
        {"a folder in BazaDanych", true,
         [](const QString& sciezka) {
             return QDir().mkpath(sciezka);
         }},
        {"a file of someone else's", false,
         [](const QString& sciezka) {
             QFile plik(sciezka);
             return plik.open(QIODevice::WriteOnly) && plik.write("notatki\n") > 0;
         }},
        {"an empty file", true,
         [](const QString& sciezka) {
             return QFile(sciezka).open(QIODevice::WriteOnly);
         }},
        {"a link to nowhere", false,
         [](const QString& sciezka) {
             return QFile::link(sciezka + QStringLiteral(".brak"), sciezka);
         }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QTemporaryDir katalog;
        ASSERT_TRUE(katalog.isValid());
        const QString folder = katalog.path() + u'/';
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("BazaDanych")));
        const QString zawada = p.wBazie ? BlokadaFolderu::SciezkaBlokadyBazy(folder)
                                        : BlokadaFolderu::SciezkaBlokady(folder);
        ASSERT_TRUE(p.postaw(zawada));
        EXPECT_EQ(BlokadaFolderu::Zawada(folder), zawada);

        BlokadaFolderu blokada(folder);
        EXPECT_EQ(blokada.Zajmij(0), BlokadaFolderu::Wynik::Zastawiona);
        EXPECT_EQ(blokada.PlikBlokady(), zawada);
        EXPECT_FALSE(blokada.CzyZajeta());
        // The other lock, taken on the way, is let go.
        for (const QString& sciezka :
             {BlokadaFolderu::SciezkaBlokady(folder), BlokadaFolderu::SciezkaBlokadyBazy(folder)})
            if (sciezka != zawada) {
                EXPECT_FALSE(QFileInfo::exists(sciezka)) << sciezka.toStdString();
            }

        // Once it is gone, the folder is held as any other.
        if (QFileInfo(zawada).isDir())
            QDir(zawada).removeRecursively();
        else
            QFile::remove(zawada);
        EXPECT_TRUE(BlokadaFolderu::Zawada(folder).isEmpty());
        EXPECT_EQ(blokada.Zajmij(0), BlokadaFolderu::Wynik::Zajeta);
    }
    // A lock file that a running program holds is no obstacle.
    QTemporaryDir katalog;
    const QString folder = katalog.path() + u'/';
    BlokadaFolderu wlasciciel(folder);
    ASSERT_EQ(wlasciciel.Zajmij(0), BlokadaFolderu::Wynik::Zajeta);
    EXPECT_TRUE(BlokadaFolderu::Zawada(folder).isEmpty());
}
