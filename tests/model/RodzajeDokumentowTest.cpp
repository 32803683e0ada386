#include "model/RodzajeDokumentow.h"

#include "TestModelu.h"
#include "model/Obiekt.h"

using RodzajeDokumentow = TestModelu;

TEST_F(RodzajeDokumentow, TheKindOfADocumentFollowsItsPath) {
    gFolderMultimedia = QStringLiteral("/dane/Multimedia/");
    const struct {
        const char* sciezka;
        const char* rodzaj;
        bool adres;
        bool bezwzgledna;
    } przypadki[] = {
        {"#{1}.pdf", "L", false, false},
        {"http://example.com", "W", true, false},
        {"FTP://serwer/plik.txt", "W", true, false},
        {"https", "W", true, false},
        {"C:\\Dokumenty\\faktura.pdf", "R", false, true},
        {"C:\\Dokumenty\\faktura", "W", false, false},
        {"\\\\serwer\\udzial\\plik.doc", "R", false, true},
        {"/home/ala/skan.pdf", "R", false, true},
        {"/home/ala/skan", "W", false, false},
        {"/home/ala.d/skan", "W", false, false},
        {"dokumenty/skan.pdf", "W", false, false},
        {"", "W", false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sciezka);
        const TPlikM plik{QString::fromUtf8(p.sciezka), QString(), QString(), QString()};
        EXPECT_EQ(RodzajDokumentu(plik), QString::fromUtf8(p.rodzaj));
        EXPECT_EQ(CzyAdresURL(plik), p.adres);
        EXPECT_EQ(CzySciezkaBezwzgledna(plik), p.bezwzgledna);
    }
    EXPECT_EQ(ZnakWydruku(TPlikM{{}, {}, QStringLiteral("1"), {}}), QStringLiteral("+"));
    EXPECT_EQ(ZnakWydruku(TPlikM{{}, {}, QStringLiteral("+"), {}}), QString());
}
