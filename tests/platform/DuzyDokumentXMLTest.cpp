// Reading a large XML file, which is checked for UTF-8 on a second thread while it is read; also
// built with ThreadSanitizer (scripts/test-watki).
#include "platform/DokumentXML.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A large file is checked for UTF-8 while it is read, piece by piece: it must be read as the
// same bytes given at once are, whether it is UTF-8 throughout or has a windows-1250 letter at
// its start, near its middle or in its last bytes.
TEST(DuzyDokumentXML, ReadsAsItsBytesDo) {
    // Well beyond the pieces the file is read and checked in.
    const int kElementy = 250000;
    const QByteArray element = "<e x=\"\xC5\xBC\xC3\xB3\xC5\x82w \xE2\x82\xAC "
                               "\xF0\x9F\x98\x80\"/>";
    QByteArray poprawne = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>";
    poprawne.reserve(poprawne.size() + kElementy * element.size() + 8);
    for (int i = 0; i < kElementy; ++i)
        poprawne += element;
    poprawne += "<k x=\"ab\"/></a>";
    // Each in place of a byte of a value.
    const qsizetype pierwszy = poprawne.indexOf('\xC5');
    const qsizetype srodek = poprawne.indexOf('\xC5', poprawne.size() / 2);
    const qsizetype ostatni = poprawne.lastIndexOf("ab\"");
    const auto zLitera = [&](qsizetype miejsce) {
        QByteArray b = poprawne;
        b[miejsce] = '\xB3'; // "ł" in windows-1250, a lone continuation byte in UTF-8
        return b;
    };
    const QByteArray przypadki[] = {poprawne, zLitera(pierwszy), zLitera(srodek), zLitera(ostatni)};
    QTemporaryDir katalog;
    for (const QByteArray& bajty : przypadki) {
        const QString sciezka = katalog.filePath(QStringLiteral("duzy.xml"));
        QFile plik(sciezka);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(plik.write(bajty), bajty.size());
        plik.close();
        DokumentXML zPliku;
        DokumentXML zBajtow;
        ASSERT_TRUE(zPliku.WczytajPlik(sciezka)) << zPliku.Blad().toStdString();
        ASSERT_TRUE(zBajtow.WczytajBajty(bajty)) << zBajtow.Blad().toStdString();
        const QList<WezelXML> elementy = zPliku.Korzen().Elementy();
        const QList<WezelXML> wzorzec = zBajtow.Korzen().Elementy();
        ASSERT_EQ(elementy.size(), kElementy + 1);
        ASSERT_EQ(wzorzec.size(), kElementy + 1);
        for (const qsizetype i : {qsizetype{0}, qsizetype{kElementy / 2}, qsizetype{kElementy}})
            EXPECT_EQ(elementy[i].Atrybut(QStringLiteral("x")),
                      wzorzec[i].Atrybut(QStringLiteral("x")))
                << i;
        EXPECT_EQ(elementy[0].Atrybut(QStringLiteral("x")).startsWith(QString::fromUtf8("żół")),
                  bajty == poprawne);
    }
}
