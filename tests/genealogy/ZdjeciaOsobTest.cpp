/*
 * Checks two string rules against tables of inputs and expected results: which picture addresses
 * get a name in the cache folder, and how a stored path with the "[#]" marker turns into a path
 * beside the genealogy file. The paths are invented, so the results come from the text alone.
 */
#include "genealogy/ZdjeciaOsob.h"

#include "platform/Skroty.h"

#include <gtest/gtest.h>

namespace {

TEST(NazwaWPamieciZdjec, RozszerzenieDecyduje) {
    const QString plik = QStringLiteral("/dom/drzewo.kw8");
    const struct {
        const char* adres;
        const char* rozszerzenie; // nullptr: no cache name
    } przypadki[] = {
        {"http://a.pl/x/anna.jpg", ".jpg"}, {"https://a.pl/anna.JPEG", ".JPEG"},
        {"http://a.pl/x", nullptr},       // ".pl/x" names a folder
        {"http://a.pl/x.gz", nullptr},    // too short
        {"http://a.pl/x.abcde", nullptr}, // too long
        {"http://a.pl/x.j?g", nullptr},     {"http://a.pl/x.jpg?s=1", nullptr},
        {"ftp://a.pl\\b.png", ".png"},
    };
    // An accepted address gives the folder, the MD5 of the genealogy path joined with the address,
    // and the extension as written, so ".JPEG" keeps its capitals. Three and four letters pass,
    // while two (".gz") and five (".abcde") give an empty name.
    for (const auto& p : przypadki) {
        const QString adres = QString::fromUtf8(p.adres);
        const QString nazwa = NazwaWPamieciZdjec(QStringLiteral("/c/"), plik, adres);
        if (!p.rozszerzenie)
            EXPECT_EQ(nazwa, u"") << p.adres;
        else
            EXPECT_EQ(nazwa, QStringLiteral("/c/") + SkrotMD5(plik + adres) +
                                 QString::fromUtf8(p.rozszerzenie))
                << p.adres;
    }
    // The genealogy file is part of the name: two files, two cached copies.
    EXPECT_NE(NazwaWPamieciZdjec("/c/", "/a.kw8", "http://x.pl/a.jpg"),
              NazwaWPamieciZdjec("/c/", "/b.kw8", "http://x.pl/a.jpg"));
}

TEST(SciezkaMultimediow, ZnacznikFolderu) {
    const QString plik = QStringLiteral("/d/Rodzina/drzewo.kw8");
    const struct {
        const char* sciezka;
        const char* wynik;
    } przypadki[] = {
        {"", ""},
        {"[#]\\osoby\\a.png", "/d/Rodzina/multimedia/osoby/a.png"},
        {"[#]", "/d/Rodzina/multimedia/"},
        {"[#]x.png", "/d/Rodzina/multimedia/.png"}, // the character after the marker is dropped
        {"[#]\\..\\poza.png", ""},
        {"[#]\\a\\..\\..\\b.png", ""},
        {"[#]\\a..b.png", "/d/Rodzina/multimedia/a..b.png"},
        {"/inne/a.png", "/inne/a.png"},
        {"http://a.pl/a.png", "http://a.pl/a.png"},
    };
    // A backslash path is turned into slashes under "multimedia". Paths that climb out of that
    // folder give an empty text, yet "a..b.png" passes because its dots lie inside a name. Paths
    // without the marker come back unchanged.
    for (const auto& p : przypadki)
        EXPECT_EQ(SciezkaMultimediow(plik, QString::fromUtf8(p.sciezka)),
                  QString::fromUtf8(p.wynik))
            << p.sciezka;
}

} // namespace
