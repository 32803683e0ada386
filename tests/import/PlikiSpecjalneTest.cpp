// Every reader of a file the user names, given what is no regular file: it returns at once,
// tells the user which file it could not read and why, and adds nothing.
#include "TestImportu.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiSpecjalne.h"
#include "fakes/SrodowiskoTestowe.h"
#include "fakes/Straznik.h"
#include "import/CzytnikCSV.h"
#include "import/CzytnikEksportuDomowego.h"
#include "import/CzytnikStarejBazy.h"
#include "import/SzablonImportu.h"
#include "import/SzablonyProgramowSiostrzanych.h"
#include "import/SzablonyProgramuDomowego.h"
#include "model/Baza.h"
#include "model/DMModule.h"
#include "model/Obiekty.h"

#include <QElapsedTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace {

// A sparse file of that many bytes in the folder: no room taken on the disk.
QString PlikRzadki(const QTemporaryDir& katalog, const QString& nazwa, qint64 rozmiar) {
    const QString sciezka = katalog.filePath(nazwa);
    QFile plik(sciezka);
    EXPECT_TRUE(plik.open(QIODevice::WriteOnly) && plik.resize(rozmiar)) << sciezka.toStdString();
    return sciezka;
}

class PlikiSpecjalneImportu : public TestImportu {
protected:
    ZainstalowaneSrodowiskoTestowe m_srodowisko;
    ZainstalowanaInterakcjaTestowa m_interakcja;
};

struct Czytnik {
    const char* nazwa;
    const char* rozszerzenie;
    // Reads the file; the message the user got, or that the reader gave back.
    std::function<QString(const QString&)> czytaj;
};

} // namespace

TEST_F(PlikiSpecjalneImportu, EveryReaderRefusesThemAtOnceAndSaysWhy) {
    const auto komunikat = [this] {
        const QStringList k = m_interakcja->komunikaty;
        m_interakcja->komunikaty.clear();
        return k.join(u'\n');
    };
    const Czytnik czytniki[] = {
        {"monety", ".cz",
         [&](const QString& plik) {
             bool dodano = false;
             KWModulItem* modul = ZbiorImportu(*gBaza, SzablonMonet(), dodano);
             EXPECT_FALSE(ImportujStaraBaze(*gDM, *gBaza, *modul, plik, QStringLiteral("Monety"),
                                            true, 0));
             return komunikat();
         }},
        {"biblioteka domowa", ".lh",
         [&](const QString& plik) {
             bool dodano = false;
             KWModulItem* modul = ZbiorImportu(*gBaza, SzablonKsiazek(), dodano);
             EXPECT_FALSE(ImportujStaraBaze(*gDM, *gBaza, *modul, plik,
                                            QStringLiteral("Ksiazki"), false, 0));
             return komunikat();
         }},
        {"eksport programu domowego", ".xts",
         [&](const QString& plik) {
             const ModulProgramuDomowego* m =
                 ModulProgramuDomowegoSlowa(QStringLiteral("ksiazki"));
             KWModulItem* modul = gBaza->DodajModul(ZbudujZbiorZSzablonu(m->Szablon));
             EXPECT_FALSE(ImportujBazeZewnetrzna(*gDM, *gBaza, *modul, plik,
                                                 QStringLiteral("ksiazki"),
                                                 QString::fromLatin1(m->PoleId)));
             return komunikat();
         }},
        {"scalana baza", ".xml",
         [&](const QString& plik) {
             EXPECT_FALSE(gBaza->Wczytaj(plik, true));
             return gDM->Raport.Tekst() + komunikat();
         }},
        {"szablon zbioru", ".xml",
         [&](const QString& plik) {
             QString kod;
             QString nazwa;
             EXPECT_EQ(gDM->ImportujSzablonZbioru(plik, kod, nazwa, true), -3);
             return gDM->Blad + komunikat();
         }},
        {"CSV", ".csv",
         [&](const QString& plik) {
             const TekstPliku tekst = CzytajTekstCSV(plik);
             EXPECT_FALSE(tekst.Ok);
             return tekst.Blad;
         }},
    };
    for (const Czytnik& czytnik : czytniki) {
        PlikiSpecjalne specjalne(QString::fromLatin1(czytnik.rozszerzenie));
        for (const auto& plik : specjalne.pliki) {
            SCOPED_TRACE(std::string(czytnik.nazwa) + ": " + plik.opis);
            const int przed = gBaza->Obiekty->Liczba(false);
            // A hang ends the test program instead of the suite's time.
            Straznik straznik(60);
            QElapsedTimer zegar;
            zegar.start();
            const QString tekst = czytnik.czytaj(plik.sciezka);
            EXPECT_LT(zegar.elapsed(), 20000);
            EXPECT_TRUE(tekst.contains(plik.sciezka)) << tekst.toStdString();
            EXPECT_EQ(gBaza->Obiekty->Liczba(false), przed);
        }
    }
}

// The merge and the template import say what the name holds instead of a file, never that the
// file is empty or missing.
TEST_F(PlikiSpecjalneImportu, TheMergeAndTheTemplateImportSayWhatTheNameHolds) {
    PlikiSpecjalne specjalne(QStringLiteral(".xml"));
    const std::pair<const char*, const char*> powody[] = {{"FIFO", "potok (FIFO)"},
                                                          {"/dev/zero", "urządzenie"},
                                                          {"dowiązanie do /dev/zero", "urządzenie"},
                                                          {"folder", "to folder, nie plik"}};
    const QString brak = specjalne.katalog.filePath(QStringLiteral("brak.xml"));
    std::vector<std::pair<QString, QString>> przypadki = {
        {brak, QStringLiteral("nie ma takiego pliku")}};
    for (const auto& plik : specjalne.pliki)
        for (const auto& [opis, powod] : powody)
            if (std::string(plik.opis) == opis)
                przypadki.emplace_back(plik.sciezka, QString::fromUtf8(powod));
    ASSERT_EQ(przypadki.size(), 5u);
    for (const auto& [sciezka, powod] : przypadki) {
        SCOPED_TRACE(sciezka.toStdString());
        Straznik straznik(60);
        EXPECT_FALSE(gBaza->Wczytaj(sciezka, true));
        const QString scalenie = gDM->Raport.Tekst();
        EXPECT_TRUE(scalenie.contains(QStringLiteral("Nie można odczytać „%1”: ").arg(sciezka)))
            << scalenie.toStdString();
        EXPECT_TRUE(scalenie.contains(powod)) << scalenie.toStdString();
        EXPECT_FALSE(scalenie.contains(QStringLiteral("pusty"))) << scalenie.toStdString();

        QString kod;
        QString nazwa;
        EXPECT_EQ(gDM->ImportujSzablonZbioru(sciezka, kod, nazwa, true), -3);
        EXPECT_TRUE(gDM->Blad.startsWith(QStringLiteral("Nie można odczytać „%1”: ").arg(sciezka)))
            << gDM->Blad.toStdString();
        EXPECT_TRUE(gDM->Blad.endsWith(powod)) << gDM->Blad.toStdString();
    }
}

// A database merged into the catalogue fits the imports' ceiling: one over it is refused with
// its size before any of it is read (the file is sparse: nothing to read would take long, but
// reading it would take a gigabyte of memory).
TEST_F(PlikiSpecjalneImportu, AMergedDatabaseOverTheImportCeilingIsRefusedBeforeItIsRead) {
    QTemporaryDir katalog;
    const QString sciezka =
        PlikRzadki(katalog, QStringLiteral("duza.xml"), kNajwiekszyPlikImportu + 1);
    const int przed = gBaza->Obiekty->Liczba(false);
    Straznik straznik(60);
    EXPECT_FALSE(gBaza->Wczytaj(sciezka, true));
    const QString tekst = gDM->Raport.Tekst();
    EXPECT_TRUE(tekst.contains(sciezka)) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("plik jest zbyt duży (1025 MB, najwięcej 1024 MB)")))
        << tekst.toStdString();
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), przed);
}

// A file larger than its format's ceiling is refused before it is read, with the reason.
TEST_F(PlikiSpecjalneImportu, AFileOverItsCeilingIsRefusedWithItsSize) {
    QTemporaryDir katalog;
    const QString sciezka =
        PlikRzadki(katalog, QStringLiteral("duzy.cz"), kNajwiekszyPlikStarejBazy + 1);
    bool dodano = false;
    KWModulItem* modul = ZbiorImportu(*gBaza, SzablonMonet(), dodano);
    Straznik straznik(60);
    EXPECT_FALSE(
        ImportujStaraBaze(*gDM, *gBaza, *modul, sciezka, QStringLiteral("Monety"), true, 0));
    ASSERT_EQ(m_interakcja->komunikaty.size(), 1);
    const QString tekst = m_interakcja->komunikaty.first();
    EXPECT_TRUE(tekst.contains(sciezka)) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("zbyt duży"))) << tekst.toStdString();
}
