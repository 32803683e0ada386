#include "import/ImportCSV.h"
#include "TestImportu.h"

#include "fakes/PlikiTestowe.h"
#include "fakes/SrodowiskoTestowe.h"
#include "model/Baza.h"
#include "model/Multimedia.h"
#include "model/Obiekt.h"
#include "model/Utilfunction.h"
#include "model/Zmienneglobalne.h"
#include "platform/Skroty.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QByteArray kPng("\x89PNG\r\n\x1a\n obrazek testowy", 24);

QStringList Wartosci(const TObiektPX& obiekt, int numer) {
    QStringList wynik;
    for (int i = 0; i < obiekt.LiczbaWartosci(); ++i)
        if (obiekt.Wartosc(i)->NumerAtrybutu == numer)
            wynik << obiekt.Wartosc(i)->Tekst;
    return wynik;
}

bool NazwaGuid(const QString& sciezka, const QString& rozszerzenie) {
    static const QRegularExpression wzor(QStringLiteral(
        "^#\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}(.*)$"));
    const auto m = wzor.match(sciezka);
    return m.hasMatch() && m.captured(1) == rozszerzenie;
}

} // namespace

class ImportCSV : public TestImportu {
protected:
    void SetUp() override {
        TestImportu::SetUp();
        auto modul = std::make_unique<KWModulItem>(QStringLiteral("Książki"), QString(),
                                                   QStringLiteral("c_ksiazki"));
        modul->DodajAtrybutySystemowe(true);
        m_modul = gBaza->DodajModul(std::move(modul));
        m_zadanie.KodZbioru = QStringLiteral("c_ksiazki");
    }
    QString Plik(const QString& nazwa, const QByteArray& bajty) {
        const QString sciezka = m_root.filePath(QStringLiteral("dane/") + nazwa);
        ZapiszBajty(sciezka, bajty);
        return sciezka;
    }

    TObiektPX* Dodaj(const QStringList& pola) {
        return DodajWierszCSV(*gBaza, m_zadanie, m_root.filePath(QStringLiteral("dane")), pola);
    }

    ZainstalowaneSrodowiskoTestowe m_srodowisko;
    KWModulItem* m_modul = nullptr;
    ZadanieImportuCSV m_zadanie;
};

// Attribute 2 holds the number and then the field; attribute 10 is today even when a column
// gave it; a second column of one attribute adds a second value.
TEST_F(ImportCSV, WartosciRekordu) {
    m_srodowisko->teraz = QDateTime(QDate(2025, 7, 4), QTime(9, 0));
    m_zadanie.Cele = {2, 1, 10, 1, kCelBrak};
    const int numer = gBaza->Obiekty->OstatniNumer + 1;
    TObiektPX* obiekt =
        Dodaj({QStringLiteral("77"), QStringLiteral("Pan Tadeusz"), QStringLiteral("01-01-2000"),
               QStringLiteral("Drugi"), QStringLiteral("pominięte")});
    ASSERT_NE(obiekt, nullptr);
    EXPECT_EQ(obiekt->ID, numer);
    EXPECT_EQ(obiekt->KOD, QStringLiteral("c_ksiazki"));
    EXPECT_EQ(Wartosci(*obiekt, 2), (QStringList{QString::number(numer), QStringLiteral("77")}));
    EXPECT_EQ(Wartosci(*obiekt, 1),
              (QStringList{QStringLiteral("Pan Tadeusz"), QStringLiteral("Drugi")}));
    EXPECT_EQ(Wartosci(*obiekt, 10), QStringList{QStringLiteral("04-07-2025")});
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 1);
    EXPECT_TRUE(obiekt->IndeksPelnotekstowy.contains(QStringLiteral("Pan Tadeusz")));
}

// A photo goes into the store under a GUID name with its hash; the same content again shares the
// file; a missing file keeps its path; a relative path is taken against the file's folder.
TEST_F(ImportCSV, ZdjeciaIDokumenty) {
    Plik(QStringLiteral("zdjecia/a.png"), kPng);
    const QString absolutny = Plik(QStringLiteral("kopia.png"), kPng);
    m_zadanie.Cele = {kCelZdjecie, kCelZdjecie, kCelDokument, kCelDokument, kCelStronaWWW};
    TObiektPX* obiekt = Dodaj({QStringLiteral("zdjecia\\a.png"), QStringLiteral("/nie/ma/x.png"),
                               QStringLiteral("C:\\a\\b.pdf"), QStringLiteral("/x/b.tar.gz"),
                               QStringLiteral("https://example.invalid/strona")});
    ASSERT_NE(obiekt, nullptr);
    ASSERT_EQ(obiekt->Zdjecia.size(), 2u);
    EXPECT_TRUE(NazwaGuid(obiekt->Zdjecia[0].Sciezka, QStringLiteral(".png")))
        << obiekt->Zdjecia[0].Sciezka.toStdString();
    EXPECT_EQ(obiekt->Zdjecia[0].Nazwa, QStringLiteral("a"));
    EXPECT_EQ(obiekt->Zdjecia[0].Skrot, Sha256Pliku(absolutny));
    EXPECT_EQ(CzytajBajty(PelnaSciezkaPliku(obiekt->Zdjecia[0], true)), kPng);
    EXPECT_EQ(obiekt->Zdjecia[1].Sciezka, QStringLiteral("/nie/ma/x.png"));
    ASSERT_EQ(obiekt->Dokumenty.size(), 3u);
    EXPECT_EQ(obiekt->Dokumenty[0].Nazwa, QStringLiteral("b"));
    EXPECT_EQ(obiekt->Dokumenty[0].Sciezka, QStringLiteral("C:\\a\\b.pdf"));
    EXPECT_EQ(obiekt->Dokumenty[1].Nazwa, QStringLiteral("b.tar"));
    EXPECT_EQ(obiekt->Dokumenty[2].Sciezka, QStringLiteral("https://example.invalid/strona"));
    EXPECT_EQ(obiekt->Dokumenty[2].Nazwa, QStringLiteral("https://example.invalid/strona"));
    // The same content in the next record shares the stored file.
    m_zadanie.Cele = {kCelZdjecie};
    TObiektPX* drugi = Dodaj({absolutny});
    ASSERT_NE(drugi, nullptr);
    EXPECT_EQ(drugi->Zdjecia.at(0).Sciezka, obiekt->Zdjecia[0].Sciezka);
    EXPECT_EQ(QDir(gFolderMultimedia).entryList(QDir::Files).size(), 1);
}

// A pipe or a device named as a photo is no file to copy: the record keeps the path at once.
TEST_F(ImportCSV, PotokIUrzadzenieNieZawieszaja) {
    const QString fifo = m_root.filePath(QStringLiteral("dane/potok.png"));
    QDir().mkpath(m_root.filePath(QStringLiteral("dane")));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    m_zadanie.Cele = {kCelZdjecie, kCelZdjecie, kCelDokument};
    TObiektPX* obiekt = Dodaj({fifo, QStringLiteral("/dev/zero"), QStringLiteral("..")});
    ASSERT_NE(obiekt, nullptr);
    EXPECT_EQ(obiekt->Zdjecia[0].Sciezka, fifo);
    EXPECT_EQ(obiekt->Zdjecia[1].Sciezka, QStringLiteral("/dev/zero"));
    EXPECT_EQ(obiekt->Dokumenty[0].Sciezka, QStringLiteral(".."));
    EXPECT_TRUE(QDir(gFolderMultimedia).entryList(QDir::Files).isEmpty());
}

TEST_F(ImportCSV, CalyPlikZKomunikatem) {
    m_zadanie.Plik = Plik(QStringLiteral("a.csv"), QByteArray("Nazwa;Opis;Cena\r\n"
                                                              "a;b;c\r\n"
                                                              "tylko;dwa\r\n"
                                                              "\r\n"
                                                              "d;e;f\r\n"
                                                              "g;\"h\r\n"));
    m_zadanie.Cele = {1, 3, kCelBrak};
    const WynikImportuCSV wynik = ImportujCSV(*gBaza, m_zadanie);
    ASSERT_TRUE(wynik.Ok);
    EXPECT_EQ(wynik.Dodane, 2);
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 2);
    EXPECT_EQ(wynik.Komunikat(),
              QStringLiteral("Wstawiono do bazy pozycji: 2\n\nPominięto rekordów o innej liczbie "
                             "pól niż w nagłówku: 1\n\nCudzysłów otwarty w wierszu 6 nie został "
                             "zamknięty: dalsza część pliku nie została wczytana."));
}

// When the numbers run out the import stops, keeps what it added and says why.
TEST_F(ImportCSV, KoniecNumerow) {
    gBaza->Obiekty->OstatniNumer = TObiektyPX::NajwiekszyNumer - 1;
    m_zadanie.Plik = Plik(QStringLiteral("b.csv"), QByteArray("a;b\n1;2\n3;4\n5;6\n"));
    m_zadanie.Cele = {1, 3};
    const WynikImportuCSV wynik = ImportujCSV(*gBaza, m_zadanie);
    EXPECT_EQ(wynik.Dodane, 1);
    EXPECT_TRUE(wynik.BrakNumeru);
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 1);
    EXPECT_TRUE(wynik.Komunikat().contains(KomunikatBrakNumeru()));
}

TEST_F(ImportCSV, BrakPliku) {
    m_zadanie.Plik = m_root.filePath(QStringLiteral("brak.csv"));
    m_zadanie.Cele = {1, 2, 3};
    const WynikImportuCSV wynik = ImportujCSV(*gBaza, m_zadanie);
    EXPECT_FALSE(wynik.Ok);
    EXPECT_FALSE(wynik.Blad.isEmpty());
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 0);
}
