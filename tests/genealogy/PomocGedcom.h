#pragma once

#include "fakes/InterakcjaTestowa.h"
#include "genealogy/Gedcom.h"
#include "genealogy/KWBaza.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every genealogy test starts from a fresh database, reader and date settings, with messages
// recorded by the fake.
class GenealogiaTest : public ::testing::Test {
protected:
    void SetUp() override { ResetujGenealogie(); }
    void TearDown() override { ResetujGenealogie(); }

    // Writes the bytes as a file of the test's folder and returns its path.
    QString Zapisz(const QByteArray& bajty, const QString& nazwa = QStringLiteral("plik.ged")) {
        const QString sciezka = m_katalog.filePath(nazwa);
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
        return sciezka;
    }

    // A GEDCOM text with CR LF line ends and a UTF-8 mark, read into the database.
    bool Wczytaj(const QString& tekst) {
        QString crlf = tekst;
        crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        return gBazaKW->WczytajBazeZGedcom(Zapisz("\xEF\xBB\xBF" + crlf.toUtf8()));
    }

    // The same text, only loaded and parsed by the reader.
    void Analizuj(const QString& tekst) {
        QString crlf = tekst;
        crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        gGedcom->Wyczysc();
        ASSERT_TRUE(gGedcom->WczytajGedcom(Zapisz("\xEF\xBB\xBF" + crlf.toUtf8())));
        gGedcom->AnalizujGedcom();
    }

    static QString Fixture(const char* nazwa) {
        return QStringLiteral(TESSARO_FIXTURES "/gedcom/") + QString::fromUtf8(nazwa);
    }

    QTemporaryDir m_katalog;
    ZainstalowanaInterakcjaTestowa m_interakcja;
};
