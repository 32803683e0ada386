#include "PomocGedcom.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/SerwerHttpTestowy.h"
#include "genealogy/ZdjeciaOsob.h"
#include "platform/Http_manager.h"

#include <QDir>
#include <QTcpServer>

namespace {

class PobieranieZdjecTest : public GenealogiaTest {
protected:
    void SetUp() override {
        GenealogiaTest::SetUp();
        m_pamiec = m_katalog.filePath("pamiec") + u'/';
        QDir().mkpath(m_pamiec);
        gBazaKW->Plik = m_katalog.filePath("drzewo.kw8");
        gBazaKW->FolderZdjec = m_pamiec;
        m_serwer.UstawOdpowiedz("/anna.jpg", {.tresc = "JPEG-anna"});
        m_serwer.UstawOdpowiedz("/jan.jpeg", {.tresc = "JPEG-jan"});
    }
    QString WPamieci(const QString& adres) const {
        return NazwaWPamieciZdjec(m_pamiec, gBazaKW->Plik, adres);
    }
    QStringList PlikiPamieci() const { return QDir(m_pamiec).entryList(QDir::Files); }

    QString m_pamiec;
    SerwerHttpTestowy m_serwer;
};

TEST_F(PobieranieZdjecTest, TakPytaRazIPobiera) {
    m_interakcja->wyboryPrzyciskow = {0};
    const QString anna = m_serwer.Adres("/anna.jpg");
    EXPECT_EQ(gBazaKW->PobierzZdjecie(anna, true), WPamieci(anna));
    EXPECT_EQ(CzytajBajty(WPamieci(anna)), "JPEG-anna");
    ASSERT_EQ(m_interakcja->pytania.size(), 1);
    EXPECT_EQ(m_interakcja->pytania[0].tytul, u"Import zdjęć");
    EXPECT_EQ(m_interakcja->pytania[0].tekst,
              u"Pliki zdjęć znajdują się na serwerach internetowych.\r\n\r\nCzy chcesz je pobrać?");
    EXPECT_EQ(m_interakcja->przyciskiPytan[0], QStringList({"Tak", "Nie"}));

    const QString jan = m_serwer.Adres("/jan.jpeg");
    EXPECT_EQ(gBazaKW->PobierzZdjecie(jan, true), WPamieci(jan));
    EXPECT_EQ(m_interakcja->pytania.size(), 1);
    // A cached file is used without fetching again.
    const qsizetype zadania = m_serwer.Zadania().size();
    EXPECT_EQ(gBazaKW->PobierzZdjecie(anna, true), WPamieci(anna));
    EXPECT_EQ(m_serwer.Zadania().size(), zadania);
}

TEST_F(PobieranieZdjecTest, NieWylaczaPobieranieNaCalyCzas) {
    m_interakcja->wyboryPrzyciskow = {1};
    const QString anna = m_serwer.Adres("/anna.jpg");
    EXPECT_EQ(gBazaKW->PobierzZdjecie(anna, true), anna);
    ZapiszBajty(WPamieci(anna), "stare");
    EXPECT_EQ(gBazaKW->PobierzZdjecie(anna, true), anna); // the cache is not looked at
    EXPECT_EQ(m_interakcja->pytania.size(), 1);
    EXPECT_TRUE(m_serwer.Zadania().isEmpty());
}

TEST_F(PobieranieZdjecTest, ZamknieciePytaPonownie) {
    m_interakcja->wyboryPrzyciskow = {-1, 0};
    const QString anna = m_serwer.Adres("/anna.jpg");
    EXPECT_EQ(gBazaKW->PobierzZdjecie(anna, true), anna);
    EXPECT_EQ(gBazaKW->PobierzZdjecie(anna, true), WPamieci(anna));
    EXPECT_EQ(m_interakcja->pytania.size(), 2);
}

TEST_F(PobieranieZdjecTest, BezPytaniaIBezPobrania) {
    const QString anna = m_serwer.Adres("/anna.jpg");
    const QStringList adresy = {
        m_serwer.Adres("/x"),           // no extension: ".0.0.1:port/x" is none
        m_serwer.Adres("/anna.gz"),     // 3 characters
        m_serwer.Adres("/anna.abcdef"), // 7 characters
        "ftp://127.0.0.1:1/anna.jpg",   // no ftp here
        "/lokalny/anna.jpg",            // not a web address
    };
    for (const QString& adres : adresy)
        EXPECT_EQ(gBazaKW->PobierzZdjecie(adres, true), adres) << adres.toStdString();
    // The caller forbids downloading: not even the cache is looked at.
    ZapiszBajty(WPamieci(anna), "stare");
    EXPECT_EQ(gBazaKW->PobierzZdjecie(anna, false), anna);
    gBazaKW->FolderZdjec.clear();
    EXPECT_EQ(gBazaKW->PobierzZdjecie(anna, true), anna);
    EXPECT_TRUE(m_interakcja->pytania.isEmpty());
}

TEST_F(PobieranieZdjecTest, NieudanePobranieNieZostawiaPliku) {
    m_serwer.UstawOdpowiedz("/zerwane.jpg",
                            {.tresc = QByteArray(4000, 'x'), .urwijWPolowie = true});
    m_serwer.UstawOdpowiedz("/rozlaczone.jpg", {.zamknijBezOdpowiedzi = true});
    m_serwer.UstawOdpowiedz("/blad.jpg", {.status = 500, .tresc = "blad"});
    QTcpServer zamkniety;
    ASSERT_TRUE(zamkniety.listen(QHostAddress::LocalHost));
    const QString zamknietyAdres =
        QStringLiteral("http://127.0.0.1:%1/a.jpg").arg(zamkniety.serverPort());
    zamkniety.close();
    m_interakcja->wyboryPrzyciskow = {0};
    for (const QString& adres :
         {m_serwer.Adres("/brak.jpg"), m_serwer.Adres("/zerwane.jpg"),
          m_serwer.Adres("/rozlaczone.jpg"), m_serwer.Adres("/blad.jpg"), zamknietyAdres})
        EXPECT_EQ(gBazaKW->PobierzZdjecie(adres, true), adres) << adres.toStdString();
    EXPECT_EQ(PlikiPamieci(), QStringList());
}

TEST_F(PobieranieZdjecTest, PlikZdjeciaIMultimedia) {
    gBazaKW->DodajZdjecie(10, "[#]\\osoby\\a.png");
    gBazaKW->DodajZdjecie(11, "/inne/b.png");
    gBazaKW->PlikZadany = "/d/Rodzina/drzewo.kw8";
    EXPECT_EQ(gBazaKW->PlikZdjecia(-1, true), u"");
    EXPECT_EQ(gBazaKW->PlikZdjecia(99, true), u"");
    EXPECT_EQ(gBazaKW->PlikZdjecia(11, true), u"/inne/b.png");
    EXPECT_EQ(gBazaKW->SciezkaMultimediow(gBazaKW->PlikZdjecia(10, true)),
              u"/d/Rodzina/multimedia/osoby/a.png");
}

TEST(PobierzPlikZSieci, PomijaIstniejacyIOdrzucaFtp) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("a.bin");
    ZapiszBajty(plik, "jest");
    EXPECT_TRUE(PobierzPlikZSieci("http://127.0.0.1:1/a", plik, true));
    EXPECT_EQ(CzytajBajty(plik), "jest");
    EXPECT_FALSE(PobierzPlikZSieci("ftp://127.0.0.1:1/a", katalog.filePath("b"), false));
    EXPECT_FALSE(QFileInfo::exists(katalog.filePath("b")));
}

} // namespace
