// The genealogy readers given what is no regular file, or a file beyond their ceiling: they
// return at once and say which file they could not read and why.
#include "PomocGedcom.h"
#include "fakes/PlikiSpecjalne.h"
#include "fakes/Straznik.h"
#include "platform/DokumentXML.h"

#include <QElapsedTimer>

namespace {

class PlikiSpecjalneGenealogii : public GenealogiaTest {};

} // namespace

TEST_F(PlikiSpecjalneGenealogii, GedcomAndKwFilesRefuseThemAtOnce) {
    for (const char* rozszerzenie : {".ged", ".kw8"}) {
        PlikiSpecjalne specjalne(QString::fromLatin1(rozszerzenie));
        for (const auto& plik : specjalne.pliki) {
            SCOPED_TRACE(std::string(rozszerzenie) + ": " + plik.opis);
            gBazaKW->Blad.clear();
            Straznik straznik(60);
            QElapsedTimer zegar;
            zegar.start();
            DokumentXML dokument;
            EXPECT_FALSE(gBazaKW->WczytajBaze(dokument, plik.sciezka, false, QString()));
            EXPECT_LT(zegar.elapsed(), 20000);
            EXPECT_TRUE(gBazaKW->Blad.contains(plik.sciezka)) << gBazaKW->Blad.toStdString();
            EXPECT_TRUE(gBazaKW->Osoby.isEmpty());
        }
    }
}

TEST_F(PlikiSpecjalneGenealogii, AFileOverTheCeilingIsRefusedBeforeItIsRead) {
    for (const char* nazwa : {"duzy.ged", "duzy.kw8"}) {
        const QString sciezka = Zapisz("0 HEAD\r\n", QString::fromLatin1(nazwa));
        {
            QFile plik(sciezka);
            ASSERT_TRUE(plik.open(QIODevice::ReadWrite));
            // Sparse: no room taken on the disk.
            ASSERT_TRUE(plik.resize(kNajwiekszyPlikGenealogii + 1));
        }
        gBazaKW->Blad.clear();
        Straznik straznik(60);
        DokumentXML dokument;
        EXPECT_FALSE(gBazaKW->WczytajBaze(dokument, sciezka, false, QString()));
        EXPECT_TRUE(gBazaKW->Blad.contains(QStringLiteral("zbyt duży"))) << nazwa;
        EXPECT_TRUE(gBazaKW->Blad.contains(sciezka)) << nazwa << gBazaKW->Blad.toStdString();
    }
}
