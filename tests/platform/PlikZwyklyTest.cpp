/*
 * Checks that opening, hashing and copying succeed for a regular file, reached directly or through
 * a link, and fail for pipes, devices, folders, missing files and an empty path. The fixture
 * builds the special files in a temporary folder. One table then takes each path through
 * OtworzPlikZwykly, Sha256Pliku and KopiujPlikAtomowo, which must all agree on whether it is
 * acceptable.
 */
#include "platform/PlikZwykly.h"

#include "fakes/PlikiTestowe.h"
#include "fakes/Straznik.h"
#include "platform/PlikAtomowy.h"
#include "platform/Skroty.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A regular file, a link to it, and the things whose reading never ends or never begins.
class PlikZwykly : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_tmp.isValid());
        ZapiszBajty(Sciezka("zwykly.jpg"), "abc");
        ASSERT_TRUE(QFile::link(Sciezka("zwykly.jpg"), Sciezka("do-zwyklego.jpg")));
        // Opening a pipe for reading normally blocks until a writer comes, and none ever does
        // here.
        ASSERT_EQ(::mkfifo(QFile::encodeName(Sciezka("kolejka.jpg")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Sciezka("do-zera.jpg")));
        ASSERT_TRUE(QFile::link(Sciezka("kolejka.jpg"), Sciezka("do-kolejki.jpg")));
    }
    QString Sciezka(const char* nazwa) const { return m_tmp.filePath(QString::fromUtf8(nazwa)); }

    QTemporaryDir m_tmp;
};

} // namespace

TEST_F(PlikZwykly, OnlyRegularFilesOpenAndNothingWaits) {
    Straznik straznik(60);
    struct Przypadek {
        QString sciezka;
        bool zwykly;
    };
    const Przypadek przypadki[] = {
        {Sciezka("zwykly.jpg"), true},
        {Sciezka("do-zwyklego.jpg"), true},
        {Sciezka("kolejka.jpg"), false},
        {Sciezka("do-kolejki.jpg"), false},
        {QStringLiteral("/dev/zero"), false},
        {Sciezka("do-zera.jpg"), false},
        {m_tmp.path(), false},
        {Sciezka("brak.jpg"), false},
        {QString(), false},
    };
    // Taken before the loop and checked, because a failed hash is an empty string and would make
    // the accepted rows compare empty with empty.
    const QString skrotAbc = Sha256Pliku(Sciezka("zwykly.jpg"));
    ASSERT_FALSE(skrotAbc.isEmpty());
    for (const Przypadek& p : przypadki) {
        const std::string opis = p.sciezka.toStdString();
        QFile plik(p.sciezka);
        QString blad;
        EXPECT_EQ(OtworzPlikZwykly(plik, &blad), p.zwykly) << opis;
        EXPECT_EQ(plik.isOpen(), p.zwykly) << opis;
        EXPECT_EQ(blad.isEmpty(), p.zwykly) << opis;
        if (p.zwykly) {
            EXPECT_EQ(plik.readAll(), QByteArray("abc")) << opis;
        }

        EXPECT_EQ(Sha256Pliku(p.sciezka), p.zwykly ? skrotAbc : QString()) << opis;
        const QString kopia = Sciezka("kopia.jpg");
        // The accepted rows come first and leave a copy holding "abc"; without this removal a
        // refused row would find it and seem to have copied.
        QFile::remove(kopia);
        EXPECT_EQ(KopiujPlikAtomowo(p.sciezka, kopia, &blad), p.zwykly) << opis;
        EXPECT_EQ(CzytajBajty(kopia), p.zwykly ? QByteArray("abc") : QByteArray("<brak pliku>"))
            << opis;
        if (!p.zwykly) {
            EXPECT_FALSE(blad.isEmpty()) << opis;
        }
    }
}
