#include "platform/PisarzXML.h"

#include "fakes/DrukQt.h"
#include "platform/DokumentXML.h"
#include "platform/PlikAtomowy.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

TEST(PisarzXML, WritesWhatTheDocumentReadsBackExactly) {
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("a.xml"));
    const QString trudny = QString::fromUtf8("Zażółć \"gęślą\" & <jaźń>\r\n\ttab ") +
                           QString::fromUcs4(U"\U0001F600") + QStringLiteral("'");
    {
        PlikAtomowy plik(sciezka);
        ASSERT_TRUE(plik.Otworz());
        PisarzXML xml(plik);
        xml.OtworzElement("Database");
        xml.Atrybut("ID", 100005);
        xml.Atrybut("Tekst", trudny);
        xml.OtworzElement("Types");
        xml.ZamknijElement();
        xml.OtworzElement("Objects");
        xml.Atrybut("Number", -1);
        xml.OtworzElement("Item");
        xml.Atrybut("F_1", QString());
        // Left open: Zakoncz closes it.
        ASSERT_TRUE(xml.Zakoncz());
        ASSERT_TRUE(plik.Zatwierdz());
    }
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    EXPECT_TRUE(
        bajty.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Database ID=\"100005\""));
    EXPECT_TRUE(
        bajty.endsWith("<Types/><Objects Number=\"-1\"><Item F_1=\"\"/></Objects></Database>\n"));
    EXPECT_TRUE(bajty.contains("&amp;") && bajty.contains("&#13;&#10;&#9;") &&
                bajty.contains("&quot;"));

    DokumentXML dokument;
    ASSERT_TRUE(dokument.WczytajBajty(bajty)) << dokument.Blad().toStdString();
    EXPECT_EQ(dokument.Korzen().Atrybut(QStringLiteral("Tekst")), trudny);
    EXPECT_EQ(dokument.Korzen().Elementy().size(), 2);
}

TEST(PisarzXML, HalfASurrogatePairIsNoCharacter) {
    QTemporaryDir katalog;
    PlikAtomowy plik(katalog.filePath(QStringLiteral("b.xml")));
    ASSERT_TRUE(plik.Otworz());
    PisarzXML xml(plik);
    xml.OtworzElement("A");
    const QChar polowa(char16_t(0xD83D));
    xml.Atrybut("x", QString(polowa) + u'z');
    ASSERT_TRUE(xml.Zakoncz());
    ASSERT_TRUE(plik.Zatwierdz());
    DokumentXML dokument;
    ASSERT_TRUE(dokument.WczytajPlik(katalog.filePath(QStringLiteral("b.xml"))));
    EXPECT_EQ(dokument.Korzen().Atrybut(QStringLiteral("x")), QString(QChar(0xFFFD)) + u'z');
}

TEST(PisarzXML, CharactersXmlCannotCarryAreLeftOut) {
    struct Przypadek {
        QString wartosc;
        QString poWczytaniu;
    };
    const QChar nul(char16_t(0));
    const Przypadek przypadki[] = {
        {QString(QStringLiteral("a")) + nul + QStringLiteral("b"), QStringLiteral("ab")},
        {QStringLiteral("\x01\x08\x0B\x0C\x0E\x1F\x7F"), QStringLiteral("\x7F")},
        {QStringLiteral("x") + QChar(char16_t(0xFFFE)) + QChar(char16_t(0xFFFF)) +
             QStringLiteral("y"),
         QStringLiteral("xy")},
        {QStringLiteral("\t\r\n") + QChar(char16_t(0xFFFD)) + QChar(char16_t(0xFFFC)),
         QStringLiteral("\t\r\n") + QChar(char16_t(0xFFFD)) + QChar(char16_t(0xFFFC))},
    };
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("c.xml"));
    {
        PlikAtomowy plik(sciezka);
        ASSERT_TRUE(plik.Otworz());
        PisarzXML xml(plik);
        xml.OtworzElement("A");
        for (size_t i = 0; i < std::size(przypadki); ++i)
            xml.Atrybut(("w" + std::to_string(i)).c_str(), przypadki[i].wartosc);
        ASSERT_TRUE(xml.Zakoncz());
        ASSERT_TRUE(plik.Zatwierdz());
    }
    DokumentXML dokument;
    ASSERT_TRUE(dokument.WczytajPlik(sciezka)) << dokument.Blad().toStdString();
    for (size_t i = 0; i < std::size(przypadki); ++i)
        EXPECT_EQ(dokument.Korzen().Atrybut(QStringLiteral("w%1").arg(i)), przypadki[i].poWczytaniu)
            << i;
}

// Plain text is copied in blocks: whatever a block holds at whatever place, each character is
// written as it would be alone, and nothing of the text around it is lost or doubled.
TEST(PisarzXML, EveryCharacterAtEveryPlaceOfABlockIsWrittenAsAlone) {
    struct Przypadek {
        QString znak;
        QByteArray zapis;
    };
    const Przypadek przypadki[] = {
        {QStringLiteral("&"), "&amp;"},
        {QStringLiteral("<"), "&lt;"},
        {QStringLiteral(">"), "&gt;"},
        {QStringLiteral("\""), "&quot;"},
        {QStringLiteral("\r"), "&#13;"},
        {QStringLiteral("\n"), "&#10;"},
        {QStringLiteral("\t"), "&#9;"},
        {QString(QChar(char16_t(0x01))), ""},
        {QString(QChar(char16_t(0x1F))), ""},
        {QStringLiteral(" "), " "},
        {QStringLiteral("'"), "'"},
        {QString(QChar(char16_t(0x7F))), "\x7F"},
        {QString(QChar(char16_t(0x80))), "\xC2\x80"},
        {QString::fromUtf8("ż"), "\xC5\xBC"},
        {QString(QChar(char16_t(0x2020))), "\xE2\x80\xA0"},
        {QString(QChar(char16_t(0xFFFF))), ""},
        {QString::fromUcs4(U"\U0001F600"), "\xF0\x9F\x98\x80"},
        {QString(QChar(char16_t(0xDC00))), "\xEF\xBF\xBD"},
    };
    constexpr int kDlugosc = 19;
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("d.xml"));
    QByteArray oczekiwane = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<A";
    {
        PlikAtomowy plik(sciezka);
        ASSERT_TRUE(plik.Otworz());
        PisarzXML xml(plik);
        xml.OtworzElement("A");
        int numer = 0;
        for (const Przypadek& p : przypadki)
            for (int miejsce = 0; miejsce < kDlugosc; ++miejsce) {
                QString wartosc;
                QByteArray zapis;
                for (int i = 0; i < kDlugosc; ++i) {
                    const char litera = static_cast<char>('a' + i);
                    wartosc += i == miejsce ? p.znak : QString(QLatin1Char(litera));
                    zapis += i == miejsce ? p.zapis : QByteArray(1, litera);
                }
                const std::string nazwa = "w" + std::to_string(numer++);
                xml.Atrybut(nazwa.c_str(), wartosc);
                oczekiwane += " " + QByteArray::fromStdString(nazwa) + "=\"" + zapis + "\"";
            }
        ASSERT_TRUE(xml.Zakoncz());
        ASSERT_TRUE(plik.Zatwierdz());
    }
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), oczekiwane + "/>\n");
}
