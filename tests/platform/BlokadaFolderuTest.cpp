#include "platform/BlokadaFolderu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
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
