/*
 * Checks backup encryption from the derived key up to whole files and streamed reads, working on
 * files in a temporary folder. Known ciphertexts pin the format first; later tests then take the
 * output of SzyfrujPlik as the pattern for ZaszyfrowanyOdczyt, which must yield the same bytes
 * without writing a file. Damaged, missing and resized inputs check that a failure leaves no wrong
 * output behind. The message and the list of files are globals shared with the tested code, so
 * their state has to be reset before a test relies on it.
 */
#include "online/SzyfrowanieKopii.h"

#include "fakes/PlikiTestowe.h"
#include "online/Backuonlineapi.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Known answers computed apart from the program, with
//   K=$(printf 'test' | sha256sum | cut -c1-64)
//   printf 'HALVAN2009<content>' | openssl enc -aes-256-cbc -K $K -iv ${K:0:32} | xxd -p
struct ZnanaOdpowiedz {
    const char* opis;
    QByteArray tresc;
    // Lower-case hex, because it is compared directly with the text from QByteArray::toHex(); two
    // digits stand for one byte, so 32 digits are one cipher block.
    QByteArray szyfrHex;
};

// Bytes that do not repeat with the cipher's block.
QByteArray TrescWzorcowa(int rozmiar) {
    QByteArray tresc(rozmiar, '\0');
    // The i / 7 term shifts the pattern: byte 0 is 0, byte 16 is 496 + 2 = 498, kept as 242.
    // Positions 1 MiB apart differ by 36 or 37 modulo 256, so a piece read from the wrong megabyte
    // cannot pass for the right one. The largest size used here, a little over 3 MiB, keeps i * 31
    // well inside an int.
    for (int i = 0; i < rozmiar; ++i)
        tresc[i] = static_cast<char>(i * 31 + i / 7);
    return tresc;
}

class SzyfrowanieKopiiTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Only builds the path and creates nothing, so a name that was not written stands for a
    // missing file. Loops reuse the same names, and each round overwrites the files of the one
    // before.
    QString Sciezka(const QString& nazwa) const { return folder.filePath(nazwa); }
    // The message is global and would otherwise carry over from an earlier test, letting a check
    // of its text pass without the call under test having set it.
    void SetUp() override { KomunikatKopii.clear(); }
};

// The key is the whole 32-byte SHA-256 of the password and the IV its first 16 bytes, so the same
// password gives the same pair again and no salt or IV has to be stored with the file. The
// encoding matters for Polish letters: the second password is 6 bytes in Windows-1250 but 10 in
// UTF-8, which would hash to another key and leave existing backups unreadable.
TEST_F(SzyfrowanieKopiiTest, KluczToSkrotHaslaWCp1250AIvJegoPoczatek) {
    const KluczKopii k = KluczZHasla(QStringLiteral("test"));
    EXPECT_EQ(k.klucz.toHex(), "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
    EXPECT_EQ(k.iv.toHex(), "9f86d081884c7d659a2feaa0c55ad015");
    // printf 'za\xbf\xf3\xb3\xe6' | sha256sum: the Windows-1250 bytes, not the UTF-8 ones.
    EXPECT_EQ(KluczZHasla(QStringLiteral("zażółć")).klucz.toHex(),
              "11217fcdc181e33c75bdebf1c09d326a0c565d9614d46f331e91d70176c7b624");
}

// The 10-byte marker is encrypted in front of the content. An empty file gives 10 bytes plus 6 of
// padding, one block; 6 bytes of content fill the block exactly, so a second block of pure padding
// follows and the result is 32 bytes.
TEST_F(SzyfrowanieKopiiTest, SzyfrujeJakOpensslEnc) {
    const ZnanaOdpowiedz przypadki[] = {
        {"pusty plik: znacznik i 6 bajtów dopełnienia", QByteArray(),
         "222319a76e6f488c22d4c6dbb93d159a"},
        {"6 bajtów: cały blok dopełnienia", "abcdef",
         "a3d37ebbebcf27cf7d23dba179cf7a21cb01492bdc5d2291425035cde2cc5ee9"},
    };
    for (const ZnanaOdpowiedz& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZapiszBajty(Sciezka("jawny"), p.tresc);
        ASSERT_TRUE(SzyfrujPlik(true, Sciezka("jawny"), Sciezka("szyfr"), QStringLiteral("test")));
        EXPECT_EQ(CzytajBajty(Sciezka("szyfr")).toHex(), p.szyfrHex);
    }
}

TEST_F(SzyfrowanieKopiiTest, OdszyfrowujeTeSameBajtyDlaRozmiarowNaGranicachBlokow) {
    // The marker moves the block edges: with 10 bytes added, 5 bytes of content leave one byte
    // free in the first block and 6 fill it. The last size goes just past one megabyte, so that
    // input longer than a small buffer is covered too.
    for (const int rozmiar : {0, 1, 5, 6, 15, 16, 17, 1024 * 1024 + 3}) {
        SCOPED_TRACE(rozmiar);
        const QByteArray tresc = TrescWzorcowa(rozmiar);
        ZapiszBajty(Sciezka("jawny"), tresc);
        ASSERT_TRUE(SzyfrujPlik(true, Sciezka("jawny"), Sciezka("szyfr"), QStringLiteral("hasło")));
        // Marker plus content, rounded down to whole blocks, plus one block that holds the rest
        // and the padding. For 5 bytes: 15 / 16 * 16 + 16 = 16; for 6 bytes: 16 / 16 * 16 + 16 =
        // 32.
        EXPECT_EQ(CzytajBajty(Sciezka("szyfr")).size(), (rozmiar + 10) / 16 * 16 + 16);
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(tresc, QCryptographicHash::Sha256).toHex());
        // The expected digest is that of the plain content, without the marker, in lower-case hex.
        ASSERT_EQ(OdszyfrujPlik(Sciezka("szyfr"), Sciezka("wynik"), QStringLiteral("hasło"), hash),
                  WynikDeszyfrowania::Udane);
        EXPECT_EQ(CzytajBajty(Sciezka("wynik")), tresc);
    }
}

TEST_F(SzyfrowanieKopiiTest, ZleHasloNieZapisujeNiczego) {
    ZapiszBajty(Sciezka("jawny"), "zawartość");
    ASSERT_TRUE(SzyfrujPlik(true, Sciezka("jawny"), Sciezka("szyfr"), QStringLiteral("test")));
    // Letter case counts; the target is never made.
    EXPECT_FALSE(SzyfrujPlik(false, Sciezka("szyfr"), Sciezka("wynik"), QStringLiteral("Test")));
    // One message covers both causes, since a wrong key and damaged bytes both show up only as
    // plaintext that does not come out right.
    EXPECT_EQ(KomunikatKopii, KomunikatHaslaLubUszkodzenia);
    EXPECT_FALSE(QFileInfo::exists(Sciezka("wynik")));
}

TEST_F(SzyfrowanieKopiiTest, UszkodzonyPlikNieZostawiaCzesciowegoWyniku) {
    QByteArray tresc(5000, 'x');
    ZapiszBajty(Sciezka("jawny"), tresc);
    ASSERT_TRUE(SzyfrujPlik(true, Sciezka("jawny"), Sciezka("szyfr"), QStringLiteral("test")));
    // 5000 bytes of content plus the marker make 5010, so the encrypted file has 5024 bytes and
    // its last block ends in 14 bytes of padding. The damaged copies below are cut from this one.
    const QByteArray dobry = CzytajBajty(Sciezka("szyfr"));
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(tresc, QCryptographicHash::Sha256).toHex());

    QByteArray ostatniBlok = dobry;
    // Changing one ciphertext byte garbles the whole block it belongs to, here the one that
    // carries the padding.
    ostatniBlok[ostatniBlok.size() - 1] = static_cast<char>(ostatniBlok.back() ^ 0x55);
    QByteArray srodek = dobry;
    // Byte 2000 opens block 125. In CBC the change garbles that block and flips one bit in the
    // next, while the marker at the front and the padding at the end stay intact, so this damage
    // can be noticed only through the digest. That is why this case alone passes one.
    srodek[2000] = static_cast<char>(srodek[2000] ^ 1);
    struct {
        const char* opis;
        QByteArray bajty;
        QString hash;
    } przypadki[] = {
        {"urwany w połowie bloku", dobry.left(dobry.size() - 5), QString()},
        {"bez ostatniego bloku", dobry.left(dobry.size() - 16), QString()},
        {"złe dopełnienie", ostatniBlok, QString()},
        {"zmieniony blok w środku, oczekiwany skrót", srodek, hash},
        {"krótszy niż blok", dobry.left(8), QString()},
    };
    // The target exists beforehand, so the loop shows that a failed decryption neither truncates
    // nor replaces an earlier good file.
    ZapiszBajty(Sciezka("wynik"), "poprzedni");
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZapiszBajty(Sciezka("zly"), p.bajty);
        EXPECT_EQ(OdszyfrujPlik(Sciezka("zly"), Sciezka("wynik"), QStringLiteral("test"), p.hash),
                  WynikDeszyfrowania::Uszkodzony);
        EXPECT_EQ(CzytajBajty(Sciezka("wynik")), "poprzedni");
    }
}

TEST_F(SzyfrowanieKopiiTest, PlikKtoregoNieMoznaWczytacNieJestSzyfrowany) {
    EXPECT_FALSE(SzyfrujPlik(true, Sciezka("brak"), Sciezka("szyfr"), QStringLiteral("test")));
    EXPECT_EQ(KomunikatKopii, QStringLiteral("Nie można wczytać pliku!"));
    // The source has to be read before the target is created, or a failed backup would leave an
    // empty encrypted file behind.
    EXPECT_FALSE(QFileInfo::exists(Sciezka("szyfr")));
}

TEST_F(SzyfrowanieKopiiTest, ListaPlikowZaczynaSiePytajnikiemIKonczyKazdaLinieCrLf) {
    ZacznijListePlikow();
    ListaPlikowKopii << QStringLiteral("aa") << QStringLiteral("bb");
    EXPECT_EQ(TekstListyPlikow(), "?\r\naa\r\nbb\r\n");
    // Starting again must drop the names gathered so far, since the list is global and would
    // otherwise mix two backups. An empty list still yields the question mark line.
    ZacznijListePlikow();
    EXPECT_EQ(TekstListyPlikow(), "?\r\n");
}

TEST_F(SzyfrowanieKopiiTest, HashPlikuToSha256Pliku) {
    ZapiszBajty(Sciezka("pusty"), QByteArray());
    EXPECT_EQ(HashPliku(Sciezka("pusty")),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    // An empty text means the file could not be read. An empty file is told apart from it, because
    // it has a real digest, that of zero bytes.
    EXPECT_EQ(HashPliku(Sciezka("brak")), QString());
}

} // namespace

namespace {

// Reads until a read returns nothing. The end of data and an error look alike here, so callers
// must compare the result with the full expected bytes to notice a read that broke off.
QByteArray CzytajWszystko(QIODevice& d, qint64 kawalek) {
    QByteArray wynik;
    for (;;) {
        const QByteArray b = d.read(kawalek);
        if (b.isEmpty())
            return wynik;
        wynik += b;
    }
}

} // namespace

// The upload reads the encrypted bytes from this device instead of a file written by SzyfrujPlik:
// they must be the same bytes, of the size told beforehand, again after going back to the start.
TEST_F(SzyfrowanieKopiiTest, OdczytZaszyfrowanyDajeTeSameBajtyCoPlikZaszyfrowany) {
    // With the marker, 22 bytes of content fill two blocks and 1024 * 1024 - 10 fill one megabyte
    // exactly, so both end in a block of pure padding. The other sizes fall on either side of such
    // edges.
    for (const int rozmiar : {0, 5, 6, 22, 1024 * 1024 - 10, 1024 * 1024 + 3, 3 * 1024 * 1024}) {
        SCOPED_TRACE(rozmiar);
        const QByteArray tresc = TrescWzorcowa(rozmiar);
        ZapiszBajty(Sciezka("jawny"), tresc);
        ASSERT_TRUE(SzyfrujPlik(true, Sciezka("jawny"), Sciezka("szyfr"), QStringLiteral("hasło")));
        const QByteArray wzor = CzytajBajty(Sciezka("szyfr"));

        ZaszyfrowanyOdczyt odczyt(Sciezka("jawny"), QStringLiteral("hasło"));
        ASSERT_TRUE(odczyt.Otworz());
        EXPECT_EQ(odczyt.size(), wzor.size());
        // 7000 is not a multiple of 16, so reads stop in the middle of a block and the device must
        // keep the rest for the next one.
        EXPECT_EQ(CzytajWszystko(odczyt, 7000), wzor);
        EXPECT_TRUE(odczyt.atEnd());
        ASSERT_TRUE(odczyt.reset());
        EXPECT_EQ(CzytajWszystko(odczyt, 1 << 16), wzor);
        // Half of the size may fall inside a block, as 24 does for a 48-byte result. A CBC block
        // depends on the ones before it, so the device cannot simply start encrypting at the
        // position sought.
        const qint64 srodek = wzor.size() / 2;
        ASSERT_TRUE(odczyt.seek(srodek));
        EXPECT_EQ(CzytajWszystko(odczyt, 4096), wzor.mid(srodek));
    }
}

// A file that grew or was cut short after the size was told fails the read.
TEST_F(SzyfrowanieKopiiTest, OdczytZaszyfrowanyPlikuKtoryZmienilRozmiarNieDajeZlychBajtow) {
    for (const qint64 nowyRozmiar : {qint64(4 * 1024 * 1024), qint64(2 * 1024 * 1024 + 3)}) {
        SCOPED_TRACE(nowyRozmiar);
        ZapiszBajty(Sciezka("jawny"), QByteArray(3 * 1024 * 1024, 'a'));
        ZaszyfrowanyOdczyt odczyt(Sciezka("jawny"), QStringLiteral("hasło"));
        ASSERT_TRUE(odczyt.Otworz());
        const qint64 rozmiar = odczyt.size();
        ZapiszBajty(Sciezka("jawny"), QByteArray(nowyRozmiar, 'b'));
        qint64 przeczytane = 0;
        char bufor[65536];
        qint64 n;
        while ((n = odczyt.read(bufor, sizeof bufor)) > 0)
            przeczytane += n;
        // The read must end in -1 and not 0, which would look like a normal end of data. Fewer
        // bytes than announced have been handed out by then, so a receiver waiting for the
        // announced size cannot take the result for a complete file.
        EXPECT_EQ(n, -1);
        EXPECT_LT(przeczytane, rozmiar);
        EXPECT_FALSE(odczyt.errorString().isEmpty());
    }
}

// The next piece is made ahead while the current one is read: going back in the middle of a
// piece must still give the same bytes from the start.
TEST_F(SzyfrowanieKopiiTest, OdczytZaszyfrowanyCofnietyWTrakcieDajeTeSameBajty) {
    ZapiszBajty(Sciezka("jawny"), TrescWzorcowa(3 * 1024 * 1024 + 7));
    ASSERT_TRUE(SzyfrujPlik(true, Sciezka("jawny"), Sciezka("szyfr"), QStringLiteral("hasło")));
    const QByteArray wzor = CzytajBajty(Sciezka("szyfr"));
    ZaszyfrowanyOdczyt odczyt(Sciezka("jawny"), QStringLiteral("hasło"));
    ASSERT_TRUE(odczyt.Otworz());
    // Stops after one byte, inside a block, and just past the first megabyte. Because of the reset
    // each read starts at byte 0 again, so the pattern is compared from its beginning.
    for (const qint64 przeczytac : {qint64(1), qint64(7000), qint64(1024 * 1024 + 5)}) {
        SCOPED_TRACE(przeczytac);
        EXPECT_EQ(odczyt.read(przeczytac), wzor.left(przeczytac));
        ASSERT_TRUE(odczyt.reset());
    }
    EXPECT_EQ(CzytajWszystko(odczyt, 1 << 16), wzor);
}

// The upload has the first bytes encrypted ahead while it hashes the file: whatever was made
// ahead, the bytes read are those of the encrypted file, also after going back before the end of
// what was made, and a device dropped while the worker runs ends without waiting for it all.
TEST_F(SzyfrowanieKopiiTest, OdczytZaszyfrowanyZawczasuDajeTeSameBajty) {
    struct Przypadek {
        int rozmiar;
        qint64 zawczasu;
    };
    // The pairs cover an empty file, nothing made ahead, a single byte asked for, 2 MiB out of a
    // little over 3 MiB, and 64 MiB, which is far more than the file holds.
    for (const Przypadek p : {Przypadek{0, 1 << 20},
                              {5, 0},
                              {22, 1},
                              {1024 * 1024 + 3, 1},
                              {1024 * 1024 + 3, 64 << 20},
                              {3 * 1024 * 1024 + 7, 2 << 20},
                              {3 * 1024 * 1024 + 7, 64 << 20}}) {
        SCOPED_TRACE(testing::Message() << p.rozmiar << " / " << p.zawczasu);
        ZapiszBajty(Sciezka("jawny"), TrescWzorcowa(p.rozmiar));
        ASSERT_TRUE(SzyfrujPlik(true, Sciezka("jawny"), Sciezka("szyfr"), QStringLiteral("hasło")));
        const QByteArray wzor = CzytajBajty(Sciezka("szyfr"));

        ZaszyfrowanyOdczyt odczyt(Sciezka("jawny"), QStringLiteral("hasło"));
        ASSERT_TRUE(odczyt.Otworz());
        odczyt.SzyfrujZawczasu(p.zawczasu);
        EXPECT_EQ(odczyt.size(), wzor.size());
        EXPECT_EQ(CzytajWszystko(odczyt, 7000), wzor);
        ASSERT_TRUE(odczyt.reset());
        odczyt.SzyfrujZawczasu(p.zawczasu); // once read from, nothing more is made ahead
        EXPECT_EQ(CzytajWszystko(odczyt, 1 << 16), wzor);

        ZaszyfrowanyOdczyt cofniety(Sciezka("jawny"), QStringLiteral("hasło"));
        ASSERT_TRUE(cofniety.Otworz());
        cofniety.SzyfrujZawczasu(p.zawczasu);
        // For the largest file this reads 1048676 of 3145760 bytes, and the seek below then goes
        // back only 90 bytes, to 1048586, which lies inside a block. For the small files the whole
        // content is read first.
        const qint64 czesc = std::min<qint64>(wzor.size(), 1024 * 1024 + 100);
        EXPECT_EQ(cofniety.read(czesc), wzor.left(czesc));
        ASSERT_TRUE(cofniety.seek(wzor.size() / 3));
        EXPECT_EQ(CzytajWszystko(cofniety, 4096), wzor.mid(wzor.size() / 3));

        ZaszyfrowanyOdczyt porzucony(Sciezka("jawny"), QStringLiteral("hasło"));
        ASSERT_TRUE(porzucony.Otworz());
        // Nothing is read from this device: the end of the loop body destroys it while the work
        // just requested may still be running, so its destructor has to stop that work before the
        // data it uses goes away.
        porzucony.SzyfrujZawczasu(p.zawczasu);
    }
}

TEST_F(SzyfrowanieKopiiTest, OdczytZaszyfrowanyPlikuKtoregoNieMaNieOtwieraSie) {
    ZaszyfrowanyOdczyt odczyt(Sciezka("brak"), QStringLiteral("hasło"));
    EXPECT_FALSE(odczyt.Otworz());
    EXPECT_EQ(KomunikatKopii, QStringLiteral("Nie można wczytać pliku!"));
    // A folder exists but has no bytes to encrypt, so existence alone must not count as success.
    ZaszyfrowanyOdczyt folderu(folder.path(), QStringLiteral("hasło"));
    EXPECT_FALSE(folderu.Otworz());
}
