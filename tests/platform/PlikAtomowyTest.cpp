#include "platform/PlikAtomowy.h"

#include "fakes/LimitRozmiaruPliku.h"
#include "fakes/PlikiTestowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {
QStringList pliki(const QTemporaryDir& katalog) {
    return QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden);
}
} // namespace

TEST(PlikAtomowy, WritesWholeOrLeavesTheOldFile) {
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("baza.xml"));
    ASSERT_TRUE(ZapiszPlikAtomowo(sciezka, "stara treść"));
    EXPECT_EQ(CzytajBajty(sciezka), QByteArray("stara treść"));

    bool zapisano = true;
    QString blad;
    bool limitUstawiony = false;
    {
        LimitRozmiaruPliku limit(16);
        limitUstawiony = limit.Ustawiony();
        zapisano = ZapiszPlikAtomowo(sciezka, QByteArray(4096, 'x'), &blad);
    }
    ASSERT_TRUE(limitUstawiony);
    EXPECT_FALSE(zapisano);
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_EQ(CzytajBajty(sciezka), QByteArray("stara treść"));
    EXPECT_EQ(pliki(katalog), QStringList{"baza.xml"});

    // A folder that does not exist.
    EXPECT_FALSE(ZapiszPlikAtomowo(katalog.filePath(QStringLiteral("brak/x")), "a", &blad));
}

// A file that can be made again goes to the disk without waiting for it, but is replaced just as
// whole, and a new one gets the permissions a new file of the atomic write gets.
TEST(PlikAtomowy, ARemakableFileIsReplacedWholeOrNotAtAll) {
    QTemporaryDir katalog;
    const QString wzorzec = katalog.filePath(QStringLiteral("wzorzec.bmp"));
    ASSERT_TRUE(ZapiszPlikAtomowo(wzorzec, "x"));
    const QString sciezka = katalog.filePath(QStringLiteral("miniatura.bmp"));
    QString blad;
    ASSERT_TRUE(ZapiszPlikOdtwarzalny(sciezka, "pierwsza", &blad)) << blad.toStdString();
    EXPECT_EQ(QFileInfo(sciezka).permissions(), QFileInfo(wzorzec).permissions());
    ASSERT_TRUE(ZapiszPlikOdtwarzalny(sciezka, "druga, dłuższa"));
    EXPECT_EQ(CzytajBajty(sciezka), QByteArray("druga, dłuższa"));

    bool zapisano = true;
    bool limitUstawiony = false;
    {
        LimitRozmiaruPliku limit(16);
        limitUstawiony = limit.Ustawiony();
        zapisano = ZapiszPlikOdtwarzalny(sciezka, QByteArray(4096, 'x'), &blad);
    }
    ASSERT_TRUE(limitUstawiony);
    EXPECT_FALSE(zapisano);
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_EQ(CzytajBajty(sciezka), QByteArray("druga, dłuższa"));
    EXPECT_EQ(pliki(katalog), (QStringList{"miniatura.bmp", "wzorzec.bmp"}));

    blad.clear();
    EXPECT_FALSE(ZapiszPlikOdtwarzalny(katalog.filePath(QStringLiteral("brak/x")), "a", &blad));
    EXPECT_FALSE(blad.isEmpty());
}

TEST(PlikAtomowy, AnUncommittedFileLeavesNothing) {
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("a.txt"));
    {
        PlikAtomowy plik(sciezka);
        ASSERT_TRUE(plik.Otworz());
        ASSERT_TRUE(plik.Zapisz("pół"));
    }
    EXPECT_TRUE(pliki(katalog).isEmpty());
    PlikAtomowy plik(sciezka);
    ASSERT_TRUE(plik.Otworz());
    plik.Zapisz("x");
    plik.Porzuc();
    EXPECT_FALSE(plik.Zatwierdz());
    EXPECT_TRUE(pliki(katalog).isEmpty());
}

TEST(PlikAtomowy, CopyEvenOntoItself) {
    QTemporaryDir katalog;
    const QString zrodlo = katalog.filePath(QStringLiteral("zdjecie.jpg"));
    QByteArray tresc;
    for (int i = 0; i < 3 * (1 << 20) + 17; ++i)
        tresc.append(static_cast<char>(i * 31));
    ASSERT_TRUE(ZapiszPlikAtomowo(zrodlo, tresc));
    const QString cel = katalog.filePath(QStringLiteral("kopia.jpg"));
    ASSERT_TRUE(KopiujPlikAtomowo(zrodlo, cel));
    EXPECT_EQ(CzytajBajty(cel), tresc);
    ASSERT_TRUE(KopiujPlikAtomowo(zrodlo, zrodlo));
    EXPECT_EQ(CzytajBajty(zrodlo), tresc);

    QString blad;
    EXPECT_FALSE(KopiujPlikAtomowo(katalog.filePath(QStringLiteral("brak.jpg")), cel, &blad));
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_EQ(CzytajBajty(cel), tresc);
}

TEST(PlikAtomowy, APrivateFileIsReadableByItsOwnerOnly) {
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("config.ini"));
    ASSERT_TRUE(ZapiszPlikAtomowo(sciezka, "[Ogolne]\n", nullptr, true));
    const auto tylkoWlasciciel = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto inni = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                      QFileDevice::WriteOther;
    EXPECT_EQ(QFile::permissions(sciezka) & inni, QFileDevice::Permissions());
    EXPECT_TRUE(QFile::permissions(sciezka) & tylkoWlasciciel);

    // An existing file that others could read is tightened when written privately.
    QFile::setPermissions(sciezka,
                          tylkoWlasciciel | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ASSERT_TRUE(ZapiszPlikAtomowo(sciezka, "[Ogolne]\nA=1\n", nullptr, true));
    EXPECT_EQ(QFile::permissions(sciezka) & inni, QFileDevice::Permissions());
}

TEST(PlikAtomowy, OnlyNamesOfOurOwnTemporaryFilesAreLeftovers) {
    const struct {
        const char* nazwa;
        bool pozostalosc;
    } przypadki[] = {
        {"baza.xml.AbCdEf", true},    {"config.ini.qWErty", true}, {"{G}.jpg.xYzzYx", true},
        {"all.filters.ABCDEf", true}, {"baza.xml", false},         {"baza.xml.backup", false},
        {"baza.xml.BACKUP", false},   {"baza.xml.Backup", false},  {"baza.xml.AbCdE1", false},
        {"baza.xml.AbCdEfG", false},  {"baza.xml.AbCdE", false},   {".AbCdEf", false},
        {"baza.xml_AbCdEf", false},   {"baza.xml.AbĆdEf", false},  {"", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PozostaloscZapisu(QString::fromUtf8(p.nazwa)), p.pozostalosc) << p.nazwa;
}

TEST(PlikAtomowy, TheTemporaryNamesQtGivesAreRecognised) {
    // Random letters look like a word now and then (all of one case, or capitalised): those few
    // leftovers stay. Far more than that must be recognised.
    QTemporaryDir katalog;
    int rozpoznane = 0;
    constexpr int kProby = 200;
    for (int i = 0; i < kProby; ++i) {
        QTemporaryFile plik(katalog.filePath(QStringLiteral("baza.xml.XXXXXX")));
        ASSERT_TRUE(plik.open());
        if (PozostaloscZapisu(QFileInfo(plik.fileName()).fileName()))
            ++rozpoznane;
    }
    EXPECT_GT(rozpoznane, kProby * 8 / 10);
}

TEST(PlikAtomowy, LeftoversAreRemovedAndForeignFilesOfSimilarNamesStay) {
    QTemporaryDir katalog;
    const auto sciezka = [&](const char* nazwa) {
        return katalog.filePath(QString::fromUtf8(nazwa));
    };
    ASSERT_TRUE(ZapiszPlikAtomowo(sciezka("baza.xml"), "zapisana"));
    ZapiszBajty(sciezka("baza.xml.QwErTy"), "kompletna kopia przerwanego zapisu");
    ZapiszBajty(sciezka("config.ini.zXcVbN"), "[A]\n");
    for (const char* obcy : {"baza.xml.backup", "baza.xml.Kopiaa", "baza.xml.kopia", "notatki.txt"})
        ZapiszBajty(sciezka(obcy), "cudze");
    ASSERT_TRUE(QDir().mkpath(sciezka("Folder.AbCdEf")));
    ZapiszBajty(sciezka("Folder.AbCdEf/w.xml.AbCdEf"), "w podfolderze");
    ASSERT_TRUE(QFile::link(sciezka("baza.xml"), sciezka("dowiazanie.AbCdEf")));

    EXPECT_EQ(UsunPozostalosciZapisow(katalog.path()), 2);
    QStringList zostaly = pliki(katalog);
    zostaly.sort();
    EXPECT_EQ(zostaly, (QStringList{"baza.xml", "baza.xml.Kopiaa", "baza.xml.backup",
                                    "baza.xml.kopia", "dowiazanie.AbCdEf", "notatki.txt"}));
    EXPECT_EQ(CzytajBajty(sciezka("baza.xml")), QByteArray("zapisana"));
    EXPECT_TRUE(QFileInfo::exists(sciezka("Folder.AbCdEf/w.xml.AbCdEf")));
    EXPECT_EQ(UsunPozostalosciZapisow(QString()), 0);
}
