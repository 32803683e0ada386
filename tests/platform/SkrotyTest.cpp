/*
 * Checks hex digests of texts and files against fixed values, and the call that hands back a
 * file's bytes along with its SHA-256. Text digests are expected in upper case and file digests in
 * lower case, so the two kinds of string cannot be compared directly. Failure has one shape: an
 * empty string, and from the combined call also no bytes and a false wPamieci. Most inputs are
 * written to a QTemporaryDir that is removed when its test ends; the last two tests use a path
 * from elsewhere and skip when it does not suit.
 */
#include "platform/Skroty.h"

#include "fakes/PlikiSpecjalne.h"
#include "fakes/PlikiTestowe.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the full path, so a call can stand directly as the argument of the function under test.
// The path is good only while the QTemporaryDir lives.
QString Zapisz(const QTemporaryDir& folder, const QString& nazwa, const QByteArray& bajty) {
    const QString sciezka = folder.filePath(nazwa);
    ZapiszBajty(sciezka, bajty);
    return sciezka;
}

} // namespace

TEST(Skroty, KnownDigestsOfTexts) {
    struct Przypadek {
        const char* tekst;
        const char* algorytm;
        const char* skrot;
    };
    // The empty text has a digest of its own, so an empty result can only mean failure. The names
    // "SHA1" and "Sha256" are there to show that letter case in an algorithm's name does not
    // matter.
    const Przypadek przypadki[] = {
        {"", "md5", "D41D8CD98F00B204E9800998ECF8427E"},
        {"", "sha1", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {"", "sha256", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {"abc", "md5", "900150983CD24FB0D6963F7D28E17F72"},
        {"abc", "SHA1", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {"abc", "Sha256", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {"abc", "sha512",
         "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
         "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F"},
    };
    for (const auto& p : przypadki) {
        // Plain ASCII has the same bytes in both encodings.
        for (const bool utf8 : {true, false})
            EXPECT_EQ(HashTekstu(QString::fromUtf8(p.tekst), utf8, QString::fromLatin1(p.algorytm)),
                      QString::fromLatin1(p.skrot))
                << p.tekst << " " << p.algorytm << " utf8=" << utf8;
    }
}

TEST(Skroty, PolishTextIsHashedInTheChosenEncoding) {
    // In UTF-8 these four letters make seven bytes, since Ł, ó and ź take two each. The other
    // encoding gives other bytes, hence two digests for one text.
    const QString tekst = QStringLiteral("Łódź");
    EXPECT_EQ(HashTekstu(tekst, true, QStringLiteral("md5")),
              QStringLiteral("33C89DF2492E8D3EFDA719C849B530EA"));
    EXPECT_EQ(HashTekstu(tekst, false, QStringLiteral("md5")),
              QStringLiteral("1FE2E5F914BBEF108BD64B06B2F6B1BA"));
    // The phrase holds all nine Polish letters with diacritics in lower case, so a single wrong
    // mapping would change the digest.
    EXPECT_EQ(HashTekstu(QStringLiteral("zażółć gęślą jaźń"), false, QStringLiteral("sha256")),
              QStringLiteral("035D48BEB31129753FC20A83E49587644771ACE334869CCCC42C0CABACF4CAAB"));
}

TEST(Skroty, UnknownAlgorithmGivesNothing) {
    EXPECT_EQ(HashTekstu(QStringLiteral("abc"), true, QStringLiteral("crc32")), QString());
    // An empty name does not fall back on a default algorithm; it fails like an unknown one.
    EXPECT_EQ(HashTekstu(QStringLiteral("abc"), true, QString()), QString());
}

TEST(Skroty, Sha256OfFiles) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // An empty file is not a failure: it gives the digest of zero bytes, the same value as for the
    // empty text above, only in lower case.
    EXPECT_EQ(Sha256Pliku(Zapisz(folder, QStringLiteral("pusty.jpg"), QByteArray())),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    // The file name begins with a letter outside ASCII, so the path must survive conversion to the
    // file system's encoding before a byte is read.
    EXPECT_EQ(Sha256Pliku(Zapisz(folder, QStringLiteral("Żuraw.TXT"), "abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // Far more than one read of the stream: every piece must reach the digest, in order.
    EXPECT_EQ(Sha256Pliku(Zapisz(folder, QStringLiteral("milion.bin"), QByteArray(1000000, 'a'))),
              QStringLiteral("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"));
}

TEST(Skroty, UnreadableFilesAndWebAddressesGiveNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Zapisz(folder, QStringLiteral("moneta.jpg"), "abc");
    QDir(folder.path()).mkdir(QStringLiteral("katalog"));
    // Schemes are given in mixed letter case: an address must end in the same empty result as a
    // missing file or a folder, however it is written.
    const QString brakujace[] = {
        folder.filePath(QStringLiteral("brak.jpg")),
        // The file system tells letter cases apart.
        folder.filePath(QStringLiteral("MONETA.JPG")),
        folder.filePath(QStringLiteral("katalog")),
        QString(),
        QStringLiteral("http://127.0.0.1:9/moneta.jpg"),
        QStringLiteral("HTTPS://example.invalid/a.png"),
        QStringLiteral("ftp://example.invalid/a.png"),
        QStringLiteral("Ftps://example.invalid/a.png"),
    };
    for (const QString& s : brakujace) {
        EXPECT_EQ(Sha256Pliku(s), QString()) << s.toStdString();
        // The ceiling of 1048576 bytes is far above the 3 bytes of moneta.jpg, so a false wPamieci
        // here comes from the failure and not from the size.
        const PlikZeSkrotem p = Sha256IBajtyPliku(s, 1 << 20);
        EXPECT_EQ(p.skrot, QString()) << s.toStdString();
        EXPECT_FALSE(p.wPamieci) << s.toStdString();
        EXPECT_TRUE(p.bajty.isEmpty()) << s.toStdString();
    }
}

// The bytes kept are the bytes hashed, whole, up to the ceiling; past it the file is only hashed.
TEST(Skroty, Sha256WithTheBytesReadOnce) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray milion(1000000, 'a');
    const QString sciezka = Zapisz(folder, QStringLiteral("milion.bin"), milion);
    const QString skrot =
        QStringLiteral("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // The ceiling is inclusive: 1000000 bytes are kept at a ceiling of 1000000 and dropped at
    // 999999. The digest is the same in all four cases, so only wPamieci tells a caller whether it
    // has the bytes.
    const struct {
        qint64 najwiecej;
        bool wPamieci;
    } przypadki[] = {{2000000, true}, {1000000, true}, {999999, false}, {0, false}};
    for (const auto& p : przypadki) {
        const PlikZeSkrotem w = Sha256IBajtyPliku(sciezka, p.najwiecej);
        EXPECT_EQ(w.skrot, skrot) << p.najwiecej;
        EXPECT_EQ(w.wPamieci, p.wPamieci) << p.najwiecej;
        EXPECT_EQ(w.bajty, p.wPamieci ? milion : QByteArray()) << p.najwiecej;
    }
    // Zero bytes fit a ceiling of 0, so the empty file counts as kept. Empty bajty alone therefore
    // does not mean that the content was left out.
    const PlikZeSkrotem pusty =
        Sha256IBajtyPliku(Zapisz(folder, QStringLiteral("pusty.jpg"), QByteArray()), 0);
    EXPECT_EQ(pusty.skrot,
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_TRUE(pusty.wPamieci);
    EXPECT_TRUE(pusty.bajty.isEmpty());
}

// A file longer than its size says (the system's own files give a size of 0) is read to its end
// all the same, as a file that grows while it is read: the bytes kept are the bytes hashed.
TEST(Skroty, Sha256OfAFileLongerThanItsSizeSays) {
    const QString sciezka = QStringLiteral("/proc/version");
    QFile plik(sciezka);
    // The case needs a file that opens and reports size 0 while having content; where the system
    // offers none, there is nothing to check.
    if (!plik.open(QIODevice::ReadOnly) || plik.size() != 0)
        GTEST_SKIP() << "brak pliku o rozmiarze 0 z treścią";
    // The content differs from system to system, so both the expected bytes and the expected
    // digest are taken from this separate read.
    const QByteArray tresc = plik.readAll();
    ASSERT_GT(tresc.size(), 0);
    const PlikZeSkrotem w = Sha256IBajtyPliku(sciezka, 1 << 20);
    EXPECT_TRUE(w.wPamieci);
    EXPECT_EQ(w.bajty, tresc);
    EXPECT_EQ(w.skrot, QString::fromLatin1(
                           QCryptographicHash::hash(tresc, QCryptographicHash::Sha256).toHex()));
    EXPECT_EQ(Sha256Pliku(sciezka), w.skrot);
}

// A read that fails part way names no file: no hash and no bytes, whether the file was to be kept
// in memory or only hashed.
TEST(Skroty, Sha256OfAFileThatCannotBeReadIsEmpty) {
    const QString sciezka = PlikNieczytelny();
    // An empty path means that no such file could be had here.
    if (sciezka.isEmpty())
        GTEST_SKIP() << "brak pliku, którego odczyt się nie udaje";
    // The first ceiling asks for the bytes to be kept. The second is below any size, even that of
    // an empty file, which 0 would still let in, so the file can only be hashed.
    for (const qint64 najwiecej : {qint64(1) << 20, qint64(-1)}) {
        const PlikZeSkrotem w = Sha256IBajtyPliku(sciezka, najwiecej);
        EXPECT_EQ(w.skrot, QString()) << najwiecej;
        EXPECT_FALSE(w.wPamieci) << najwiecej;
        EXPECT_TRUE(w.bajty.isEmpty()) << najwiecej;
    }
    EXPECT_EQ(Sha256Pliku(sciezka), QString());
}
