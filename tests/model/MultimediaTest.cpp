#include "model/Multimedia.h"

#include "TestModelu.h"
#include "fakes/FolderBezZapisu.h"
#include "fakes/KlientHttpTestowy.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/SerwerHttpTestowy.h"
#include "model/Obiekt.h"
#include "platform/Klepsydra.h"
#include "platform/KlientHttp.h"
#include "platform/Skroty.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Two different pictures' worth of bytes; only their difference matters.
const QByteArray kZdjecieA("\xFF\xD8\xFF\xE0 zdjecie A");
const QByteArray kZdjecieB("\xFF\xD8\xFF\xE0 zdjecie B");

bool NazwaGuid(const QString& sciezkaZapisana, const QString& rozszerzenie) {
    static const QRegularExpression wzor(QStringLiteral(
        "^#\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}(.*)$"));
    const auto dopasowanie = wzor.match(sciezkaZapisana);
    return dopasowanie.hasMatch() && dopasowanie.captured(1) == rozszerzenie;
}

TPlikM Rekord(const QString& sciezka, const QString& skrot = {}) {
    TPlikM plik;
    plik.Sciezka = sciezka;
    plik.Skrot = skrot;
    return plik;
}

} // namespace

// Every test works in its own data root: the store, and beside it a folder of the user's files.
class Multimedia : public TestModelu {
protected:
    void SetUp() override {
        TestModelu::SetUp();
        ASSERT_TRUE(m_root.isValid());
        m_magazyn = m_root.filePath(QStringLiteral("Multimedia")) + QLatin1Char('/');
        m_zrodla = m_root.filePath(QStringLiteral("zrodla")) + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(m_magazyn));
        ASSERT_TRUE(QDir().mkpath(m_zrodla));
        gFolderMultimedia = m_magazyn;
    }

    QString Zrodlo(const QString& nazwa, const QByteArray& bajty) {
        const QString sciezka = m_zrodla + nazwa;
        ZapiszBajty(sciezka, bajty);
        return sciezka;
    }

    // Everything in the store, hidden files and folders included.
    QStringList Magazyn() const {
        QStringList nazwy = QDir(m_magazyn).entryList(QDir::Files | QDir::Dirs | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot);
        nazwy.sort();
        return nazwy;
    }

    TPlikM& DodajZdjecie(TObiektPX* obiekt, const QString& sciezka, const QString& skrot = {}) {
        obiekt->Zdjecia.push_back(Rekord(sciezka, skrot));
        return obiekt->Zdjecia.back();
    }
    TPlikM& DodajDokument(TObiektPX* obiekt, const QString& sciezka, const QString& skrot = {}) {
        obiekt->Dokumenty.push_back(Rekord(sciezka, skrot));
        return obiekt->Dokumenty.back();
    }

    QTemporaryDir m_root;
    QString m_magazyn;
    QString m_zrodla;
};

// --- Stored paths ----------------------------------------------------------------------------

TEST_F(Multimedia, MarkerAndStoredForm) {
    EXPECT_EQ(ZnacznikMultimediow(), u"#");
    EXPECT_TRUE(CzyPlikWMultimediach(QStringLiteral("#a.jpg")));
    EXPECT_FALSE(CzyPlikWMultimediach(QString()));
    EXPECT_FALSE(CzyPlikWMultimediach(QStringLiteral("/home/a/#a.jpg")));

    QString zapisana = QStringLiteral("stare");
    EXPECT_TRUE(SciezkaZapisu(zapisana, QStringLiteral("{X}.jpg"), true));
    EXPECT_EQ(zapisana, u"#{X}.jpg");
    EXPECT_TRUE(SciezkaZapisu(zapisana, QStringLiteral("/home/a/b.jpg"), false));
    EXPECT_EQ(zapisana, u"/home/a/b.jpg");
}

TEST_F(Multimedia, FullPathOfEveryStoredForm) {
    const QString guid = QStringLiteral("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}.jpg");
    struct Przypadek {
        QString zapisana;
        bool rozwin;
        QString folder;
        QString oczekiwana; // "@" stands for the store folder
    };
    const Przypadek przypadki[] = {
        {"", true, "", ""},
        {"", false, "", ""},
        {"#" + guid, true, "", "@" + guid},
        {"#" + guid, false, "", "#" + guid},
        {"#" + guid, true, "/inny/folder/", "/inny/folder/" + guid},
        {"#" + guid, true, "/inny/folder", "/inny/folder/" + guid},
        {"#Zdjęcie ąę.JPG", true, "", "@Zdjęcie ąę.JPG"},
        {"/home/ala/zdjecia/a.jpg", true, "", "/home/ala/zdjecia/a.jpg"},
        {"/home/ala/zdjecia/a.jpg", false, "", "/home/ala/zdjecia/a.jpg"},
        {"https://example.org/a#b", true, "", "https://example.org/a#b"},
        {"HTTP://example.org/x.pdf", true, "/inny/", "HTTP://example.org/x.pdf"},
        // Names that would leave the store, or name no file, resolve to nothing.
        {"#", true, "", ""},
        {"#../baza.xml", true, "", ""},
        {"#..", true, "", ""},
        {"#a/b.jpg", true, "", ""},
        {"#/etc/passwd", true, "", ""},
        {"#podfolder\\b.jpg", true, "", ""},
        {"#.", true, "", ""},
        // Dots inside a name are part of an ordinary name.
        {"#a..b.jpg", true, "/inny/", "/inny/a..b.jpg"},
        // ...but without resolving they are only the stored text.
        {"#../baza.xml", false, "", "#../baza.xml"},
    };
    for (const Przypadek& p : przypadki) {
        QString oczekiwana = p.oczekiwana;
        if (oczekiwana.startsWith(u'@'))
            oczekiwana = m_magazyn + oczekiwana.mid(1);
        const QString opis = p.zapisana + " / " + p.folder;
        EXPECT_EQ(PelnaSciezkaPliku(p.zapisana, p.rozwin, p.folder), oczekiwana)
            << opis.toStdString();
        EXPECT_EQ(PelnaSciezkaPliku(Rekord(p.zapisana), p.rozwin, p.folder), oczekiwana)
            << opis.toStdString();
    }
}

TEST_F(Multimedia, StoreNameWithoutAStoreFolderResolvesToNothing) {
    // A bare name would be taken relative to the working folder.
    gFolderMultimedia.clear();
    EXPECT_EQ(PelnaSciezkaPliku(QStringLiteral("#a.jpg"), true), QString());
    EXPECT_EQ(PelnaSciezkaPliku(QStringLiteral("#a.jpg"), true, QStringLiteral("/x/")),
              u"/x/a.jpg");
}

TEST_F(Multimedia, NewGuidInBraces) {
    const QString a = NowyGuidWKlamrach();
    EXPECT_EQ(a.size(), 38);
    EXPECT_TRUE(NazwaGuid("#" + a, QString())) << a.toStdString();
    EXPECT_NE(NowyGuidWKlamrach(), a);
}

// --- Content hash of a record ----------------------------------------------------------------

TEST_F(Multimedia, HashIsFilledInAsAsked) {
    ZapiszBajty(m_magazyn + "a.jpg", kZdjecieA);
    ZapiszBajty(m_root.filePath("poza.jpg"), kZdjecieB);
    const QString linked = Zrodlo("link.jpg", kZdjecieB);
    const QString skrotA = Sha256Pliku(m_magazyn + "a.jpg");
    const QString skrotB = Sha256Pliku(linked);
    struct Przypadek {
        const char* opis;
        QString sciezka;
        QString skrot;
        bool wymus;
        QString oczekiwany;
    };
    const Przypadek przypadki[] = {
        {"known, not forced", "#a.jpg", "stary", false, "stary"},
        {"unknown, not forced", "#a.jpg", "", false, skrotA},
        {"known, forced", "#a.jpg", "stary", true, skrotA},
        {"linked file", linked, "", false, skrotB},
        {"missing file keeps it", "#brak.jpg", "stary", true, "stary"},
        {"missing file, unknown", "#brak.jpg", "", false, ""},
        {"web address", "https://example.org/a.jpg", "stary", true, "stary"},
        // The file is there, one folder up, but the name must not reach it.
        {"unsafe name", "#../poza.jpg", "stary", true, "stary"},
    };
    for (const Przypadek& p : przypadki) {
        TPlikM plik = Rekord(p.sciezka, p.skrot);
        plik.UzupelnijSkrot(p.wymus);
        EXPECT_EQ(plik.Skrot, p.oczekiwany) << p.opis;
    }
}

// --- Taking files into the store -------------------------------------------------------------

TEST_F(Multimedia, FilesNotToBeCopiedAreOnlyNamed) {
    struct Przypadek {
        QString zrodlo;
        bool wMultimediach;
        bool kopiuj;
        QString oczekiwana;
    };
    const Przypadek przypadki[] = {
        {"/home/ala/a.jpg", false, false, "/home/ala/a.jpg"},
        {"{X}.jpg", true, false, "#{X}.jpg"},
        // A web address stays what it is, even when asked for a copy.
        {"https://example.org/a.pdf", false, true, "https://example.org/a.pdf"},
        {"ftp://example.org/a.pdf", true, true, "ftp://example.org/a.pdf"},
    };
    for (const Przypadek& p : przypadki) {
        TPlikM plik = Rekord(QString(), QStringLiteral("stary"));
        EXPECT_TRUE(DodajPlikDoMultimediow(plik, p.zrodlo, p.wMultimediach, p.kopiuj, false));
        EXPECT_EQ(plik.Sciezka, p.oczekiwana);
        EXPECT_EQ(plik.Skrot, u"stary");
    }
    EXPECT_TRUE(Magazyn().isEmpty());
}

TEST_F(Multimedia, SamePhotoTwiceIsStoredOnce) {
    DodajZbior("MON");
    const QString zrodlo = Zrodlo("moneta.jpg", kZdjecieA);
    TObiektPX* pierwszy = DodajObiekt("MON");
    TObiektPX* drugi = DodajObiekt("MON");

    TPlikM& a = DodajZdjecie(pierwszy, {});
    ASSERT_TRUE(DodajPlikDoMultimediow(a, zrodlo, true, true, false));
    EXPECT_TRUE(NazwaGuid(a.Sciezka, ".jpg")) << a.Sciezka.toStdString();
    EXPECT_EQ(a.Skrot, Sha256Pliku(zrodlo));
    EXPECT_EQ(CzytajBajty(PelnaSciezkaPliku(a, true)), kZdjecieA);

    TPlikM& b = DodajZdjecie(drugi, {});
    ASSERT_TRUE(DodajPlikDoMultimediow(b, zrodlo, true, true, false));
    EXPECT_EQ(b.Sciezka, a.Sciezka);
    EXPECT_EQ(b.Skrot, a.Skrot);
    EXPECT_EQ(Magazyn().size(), 1);
    EXPECT_EQ(gBaza->ZnajdzPlik(a.Skrot, ".JPG"), &a); // extensions agree letter case aside
}

TEST_F(Multimedia, PhotoSharesOnlyWithTheSameExtensionDocumentOnHashAlone) {
    DodajZbior("MON");
    TObiektPX* obiekt = DodajObiekt("MON");
    TPlikM& zdjecie = DodajZdjecie(obiekt, {});
    ASSERT_TRUE(DodajPlikDoMultimediow(zdjecie, Zrodlo("a.png", kZdjecieA), true, true, false));

    // The same picture saved under a .jpg name: the extensions differ, so it is copied again.
    TPlikM jpg;
    ASSERT_TRUE(DodajPlikDoMultimediow(jpg, Zrodlo("a.jpg", kZdjecieA), true, true, false));
    EXPECT_TRUE(NazwaGuid(jpg.Sciezka, ".jpg")) << jpg.Sciezka.toStdString();
    EXPECT_EQ(Magazyn().size(), 2);

    // A document is found by its content whatever its name says.
    TPlikM& dokument = DodajDokument(obiekt, {});
    ASSERT_TRUE(
        DodajPlikDoMultimediow(dokument, Zrodlo("umowa.pdf", kZdjecieB), true, true, false));
    TPlikM kopia;
    ASSERT_TRUE(
        DodajPlikDoMultimediow(kopia, Zrodlo("umowa-kopia.txt", kZdjecieB), true, true, false));
    EXPECT_EQ(kopia.Sciezka, dokument.Sciezka);
    EXPECT_EQ(kopia.Skrot, dokument.Skrot);
    EXPECT_EQ(Magazyn().size(), 3);
}

TEST_F(Multimedia, KeepingTheOwnName) {
    struct Przypadek {
        const char* opis;
        QByteArray wMagazynie; // empty: no file of that name in the store
        bool wlasnaNazwa;
        int plikowPotem;
    };
    const Przypadek przypadki[] = {
        {"name free", {}, true, 1},
        {"same content under the name", kZdjecieA, true, 1},
        {"other content under the name", kZdjecieB, false, 2},
    };
    for (const Przypadek& p : przypadki) {
        ResetujZmienneGlobalne();
        gFolderMultimedia = m_magazyn;
        for (const QString& nazwa : Magazyn())
            QFile::remove(m_magazyn + nazwa);
        if (!p.wMagazynie.isEmpty())
            ZapiszBajty(m_magazyn + "Moneta 1.jpg", p.wMagazynie);

        TPlikM plik;
        ASSERT_TRUE(
            DodajPlikDoMultimediow(plik, Zrodlo("Moneta 1.jpg", kZdjecieA), true, true, true))
            << p.opis;
        EXPECT_EQ(plik.Sciezka == u"#Moneta 1.jpg", p.wlasnaNazwa) << p.opis;
        EXPECT_TRUE(p.wlasnaNazwa || NazwaGuid(plik.Sciezka, ".jpg")) << p.opis;
        EXPECT_EQ(CzytajBajty(PelnaSciezkaPliku(plik, true)), kZdjecieA) << p.opis;
        EXPECT_EQ(plik.Skrot, Sha256Pliku(m_zrodla + "Moneta 1.jpg")) << p.opis;
        EXPECT_EQ(Magazyn().size(), p.plikowPotem) << p.opis;
        // A different file of that name is never replaced.
        const QByteArray zostaje = p.wMagazynie.isEmpty() ? kZdjecieA : p.wMagazynie;
        EXPECT_EQ(CzytajBajty(m_magazyn + "Moneta 1.jpg"), zostaje) << p.opis;
    }
}

TEST_F(Multimedia, KeepingTheNameOfAFileAlreadyInTheStoreLeavesItWhole) {
    // The source is the store's own file: copying it onto itself must not lose it.
    ZapiszBajty(m_magazyn + "skan.jpg", kZdjecieA);
    TPlikM plik;
    ASSERT_TRUE(DodajPlikDoMultimediow(plik, m_magazyn + "skan.jpg", true, true, true));
    EXPECT_EQ(plik.Sciezka, u"#skan.jpg");
    EXPECT_EQ(CzytajBajty(m_magazyn + "skan.jpg"), kZdjecieA);
    EXPECT_EQ(Magazyn(), QStringList{"skan.jpg"});
}

TEST_F(Multimedia, KeptNameWithDotsInsideIsAnOrdinaryName) {
    TPlikM plik;
    ASSERT_TRUE(DodajPlikDoMultimediow(plik, Zrodlo("a..b.jpg", kZdjecieA), true, true, true));
    EXPECT_EQ(plik.Sciezka, u"#a..b.jpg");
    EXPECT_EQ(CzytajBajty(PelnaSciezkaPliku(plik, true)), kZdjecieA);
}

TEST_F(Multimedia, OnlyAnExistingFileOfTheStoreIsShared) {
    DodajZbior("MON");
    TObiektPX* obiekt = DodajObiekt("MON");
    const QString zrodlo = Zrodlo("a.jpg", kZdjecieA);
    const QString skrot = Sha256Pliku(zrodlo);
    // A linked file with that content, and a store record whose file is gone.
    DodajZdjecie(obiekt, zrodlo, skrot);
    DodajDokument(obiekt, m_zrodla + "a.jpg", skrot);
    DodajZdjecie(obiekt, "#{usuniety}.jpg", skrot);
    DodajDokument(obiekt, "#../zrodla/a.jpg", skrot);
    EXPECT_EQ(gBaza->ZnajdzPlik(skrot, ".jpg"), nullptr);

    TPlikM plik;
    ASSERT_TRUE(DodajPlikDoMultimediow(plik, zrodlo, true, true, false));
    EXPECT_TRUE(NazwaGuid(plik.Sciezka, ".jpg")) << plik.Sciezka.toStdString();
    EXPECT_EQ(CzytajBajty(PelnaSciezkaPliku(plik, true)), kZdjecieA);

    // Once a record names a real file of the store, that one is shared.
    DodajZdjecie(DodajObiekt("MON"), plik.Sciezka, plik.Skrot);
    EXPECT_EQ(gBaza->ZnajdzPlik(skrot, ".jpg")->Sciezka, plik.Sciezka);
    EXPECT_EQ(gBaza->ZnajdzPlik(QString(), ".jpg"), nullptr);
}

TEST_F(Multimedia, UnreadableOrUncopyableSourceStaysLinked) {
    const QString brak = m_zrodla + "brak.jpg";
    TPlikM plik;
    EXPECT_FALSE(DodajPlikDoMultimediow(plik, brak, true, true, false));
    EXPECT_EQ(plik.Sciezka, brak);

    const QString zrodlo = Zrodlo("a.jpg", kZdjecieA);
    gFolderMultimedia = m_root.filePath("nie-ma-takiego/");
    EXPECT_FALSE(DodajPlikDoMultimediow(plik, zrodlo, true, true, false));
    EXPECT_EQ(plik.Sciezka, zrodlo);
    EXPECT_FALSE(QFileInfo::exists(gFolderMultimedia));

    gFolderMultimedia.clear();
    EXPECT_FALSE(DodajPlikDoMultimediow(plik, zrodlo, true, true, false));
    EXPECT_EQ(plik.Sciezka, zrodlo);
    EXPECT_TRUE(Magazyn().isEmpty());
}

// --- Records of an entry ---------------------------------------------------------------------

TEST_F(Multimedia, RecordDataByPositionAndKind) {
    DodajZbior("MON");
    TObiektPX* obiekt = DodajObiekt("MON");
    TPlikM& zdjecie = DodajZdjecie(obiekt, "#{A}.jpg");
    zdjecie.Nazwa = "Awers";
    TPlikM& dokument = DodajDokument(obiekt, "https://example.org/x");
    dokument.Nazwa = "Katalog";

    EXPECT_EQ(obiekt->DaneZdjecia(0, 1), u"Awers");
    EXPECT_EQ(obiekt->DaneZdjecia(0, 2), m_magazyn + "{A}.jpg");
    EXPECT_EQ(obiekt->DaneDokumentu(0, 1), u"Katalog");
    EXPECT_EQ(obiekt->DaneDokumentu(0, 2), u"https://example.org/x");
    EXPECT_EQ(obiekt->SciezkaZdjecia(0, true), m_magazyn + "{A}.jpg");
    EXPECT_EQ(obiekt->SciezkaZdjecia(0, false), u"#{A}.jpg");
    for (int rodzaj : {0, 3, -1}) {
        EXPECT_EQ(obiekt->DaneZdjecia(0, rodzaj), QString());
        EXPECT_EQ(obiekt->DaneDokumentu(0, rodzaj), QString());
    }
    for (int pozycja : {1, -1}) {
        EXPECT_EQ(obiekt->DaneZdjecia(pozycja, 1), QString());
        EXPECT_EQ(obiekt->DaneZdjecia(pozycja, 2), QString());
        EXPECT_EQ(obiekt->DaneDokumentu(pozycja, 1), QString());
        EXPECT_EQ(obiekt->SciezkaZdjecia(pozycja, true), QString());
    }
}

// --- Downloads -------------------------------------------------------------------------------

TEST_F(Multimedia, DownloadAttachesARecordWithItsHash) {
    DodajZbior("MON");
    TObiektPX* obiekt = DodajObiekt("MON");
    gBaza->Obiekty->UstawZmodyfikowany(false);
    SerwerHttpTestowy serwer;
    serwer.UstawOdpowiedz("/a.jpg", {.tresc = kZdjecieA});
    serwer.UstawOdpowiedz("/k.pdf", {.tresc = kZdjecieB, .liczbaKawalkow = 3});

    ASSERT_TRUE(obiekt->DodajPlikZSieci(true, serwer.Adres("/a.jpg"), "Z sieci", ".jpg"));
    ASSERT_EQ(obiekt->Zdjecia.size(), 1u);
    const TPlikM& zdjecie = obiekt->Zdjecia[0];
    EXPECT_TRUE(NazwaGuid(zdjecie.Sciezka, ".jpg")) << zdjecie.Sciezka.toStdString();
    EXPECT_EQ(zdjecie.Nazwa, u"Z sieci");
    EXPECT_EQ(zdjecie.Wydruk, QString());
    EXPECT_EQ(CzytajBajty(PelnaSciezkaPliku(zdjecie, true)), kZdjecieA);
    EXPECT_EQ(zdjecie.Skrot, Sha256Pliku(PelnaSciezkaPliku(zdjecie, true)));

    ASSERT_TRUE(obiekt->DodajPlikZSieci(false, serwer.Adres("/k.pdf"), "Katalog", ".pdf"));
    ASSERT_EQ(obiekt->Dokumenty.size(), 1u);
    EXPECT_TRUE(NazwaGuid(obiekt->Dokumenty[0].Sciezka, ".pdf"));
    EXPECT_EQ(CzytajBajty(obiekt->DaneDokumentu(0, 2)), kZdjecieB);
    EXPECT_EQ(obiekt->Zdjecia.size(), 1u);
    EXPECT_EQ(Magazyn().size(), 2);
    EXPECT_FALSE(gBaza->CzyZmodyfikowana()); // the caller's to mark
}

TEST_F(Multimedia, FailedDownloadAttachesNothingAndLeavesNoFile) {
    DodajZbior("MON");
    TObiektPX* obiekt = DodajObiekt("MON");
    SerwerHttpTestowy serwer;
    serwer.UstawOdpowiedz("/brak", {.status = 404, .tresc = "Not found"});
    serwer.UstawOdpowiedz("/blad", {.status = 500, .tresc = "Oops"});
    serwer.UstawOdpowiedz("/zerwane", {.zamknijBezOdpowiedzi = true});
    serwer.UstawOdpowiedz("/urwane", {.tresc = QByteArray(4000, 'x'), .urwijWPolowie = true});
    serwer.UstawOdpowiedz("/wolne", {.tresc = kZdjecieA, .opoznienieMs = 3000});
    klientHttp().UstawLimitCzasu(300);

    for (const char* sciezka : {"/brak", "/blad", "/zerwane", "/urwane", "/wolne"}) {
        EXPECT_FALSE(obiekt->DodajPlikZSieci(true, serwer.Adres(sciezka), "x", ".jpg")) << sciezka;
        EXPECT_FALSE(obiekt->DodajPlikZSieci(false, serwer.Adres(sciezka), "x", ".pdf")) << sciezka;
    }
    UstawKlientaHttp(nullptr); // a fresh client with the usual time limit

    EXPECT_FALSE(obiekt->DodajPlikZSieci(true, QString(), "x", ".jpg"));
    // An extension from the address cannot lead out of the store.
    EXPECT_FALSE(obiekt->DodajPlikZSieci(true, serwer.Adres("/brak"), "x", "/../../x"));
    EXPECT_TRUE(obiekt->Zdjecia.empty());
    EXPECT_TRUE(obiekt->Dokumenty.empty());
    EXPECT_TRUE(Magazyn().isEmpty()) << Magazyn().join(", ").toStdString();
    EXPECT_EQ(QDir(m_root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

namespace {
// Notes how many hourglass guards were alive while the download ran.
class KlientLiczacyKlepsydry : public KlientHttpTestowy {
public:
    OdpowiedzHttp PobierzDoPliku(const QString& url, const QString& sciezka) override {
        klepsydryWTrakcie = LiczbaAktywnychKlepsydr();
        return KlientHttpTestowy::PobierzDoPliku(url, sciezka);
    }
    int klepsydryWTrakcie = -1;
};
} // namespace

namespace {
// A client that gives up part way and leaves what it had written.
class KlientZostawiajacyResztki : public KlientHttpTestowy {
public:
    OdpowiedzHttp PobierzDoPliku(const QString&, const QString& sciezka) override {
        ZapiszBajty(sciezka, "pol");
        return {.ok = false, .status = 0, .tresc = {}, .blad = QStringLiteral("Zerwane"), .typTresci = {}};
    }
};
} // namespace

TEST_F(Multimedia, DownloadLeavesNoFileWhateverTheClientLeft) {
    DodajZbior("MON");
    TObiektPX* obiekt = DodajObiekt("MON");
    UstawKlientaHttp(std::make_unique<KlientZostawiajacyResztki>());
    const bool wynik = obiekt->DodajPlikZSieci(true, "http://127.0.0.1:9/a.jpg", "x", ".jpg");
    UstawKlientaHttp(nullptr);
    EXPECT_FALSE(wynik);
    EXPECT_TRUE(obiekt->Zdjecia.empty());
    EXPECT_TRUE(Magazyn().isEmpty()) << Magazyn().join(", ").toStdString();
}

TEST_F(Multimedia, DownloadHoldsTheHourglass) {
    auto wlasny = std::make_unique<KlientLiczacyKlepsydry>();
    KlientLiczacyKlepsydry* klient = wlasny.get();
    klient->DodajOdpowiedz("dane");
    UstawKlientaHttp(std::move(wlasny));

    const QString cel = m_magazyn + "plik.bin";
    const bool wynik = PobierzPlikURL("http://127.0.0.1:9/plik.bin", cel);
    const int wTrakcie = klient->klepsydryWTrakcie;
    const QString url = klient->zadania.value(0).url;
    UstawKlientaHttp(nullptr);

    EXPECT_TRUE(wynik);
    EXPECT_EQ(url, u"http://127.0.0.1:9/plik.bin");
    EXPECT_GT(wTrakcie, 0);
    EXPECT_EQ(LiczbaAktywnychKlepsydr(), 0);
    EXPECT_EQ(CzytajBajty(cel), "dane");
}

// --- Listing and clean-up --------------------------------------------------------------------

TEST_F(Multimedia, ListingGivesRealNamesOfMatchingFilesOnly) {
    for (const char* nazwa : {"b.JPG", "a.jpg", "C.txt", "bez rozszerzenia", ".ukryty.jpg"})
        ZapiszBajty(m_magazyn + nazwa, "x");
    ASSERT_TRUE(QDir().mkpath(m_magazyn + "folder.jpg"));

    struct Przypadek {
        QString maska;
        QStringList nazwy;
    };
    // A name beginning with "." is a file like any other.
    const Przypadek przypadki[] = {
        {"*.jpg", {".ukryty.jpg", "a.jpg", "b.JPG"}},
        {"*.*", {".ukryty.jpg", "C.txt", "a.jpg", "b.JPG", "bez rozszerzenia"}},
        {"*.txt;*.JPG", {".ukryty.jpg", "C.txt", "a.jpg", "b.JPG"}},
        {"?.*", {"C.txt", "a.jpg", "b.JPG"}},
        {"*.png", {}},
    };
    for (const Przypadek& p : przypadki) {
        QStringList oczekiwane;
        for (const QString& nazwa : p.nazwy)
            oczekiwane << m_magazyn + nazwa;
        for (const QString& folder : {m_magazyn, m_magazyn.chopped(1)}) {
            QStringList lista{"wcześniejszy"};
            int liczba = -5;
            ListaPlikow(folder, &lista, p.maska, liczba);
            EXPECT_EQ(liczba, p.nazwy.size()) << p.maska.toStdString();
            EXPECT_EQ(lista, QStringList{"wcześniejszy"} + oczekiwane) << p.maska.toStdString();
            ListaPlikow(folder, nullptr, p.maska, liczba);
            EXPECT_EQ(liczba, p.nazwy.size()) << p.maska.toStdString();
        }
    }
    int liczba = -5;
    ListaPlikow(m_root.filePath("nie-ma"), nullptr, "*.*", liczba);
    EXPECT_EQ(liczba, 0);
}

TEST_F(Multimedia, CleanUpDeletesOnlyFilesNoRecordNames) {
    DodajZbior("MON");
    TObiektPX* obiekt = DodajObiekt("MON");
    // Records written on Windows, in another letter case than the files.
    DodajZdjecie(obiekt, "#ABC.jpg");
    DodajDokument(obiekt, "#{g2}.PDF");
    TObiektPX* drugi = DodajObiekt("MON");
    DodajZdjecie(drugi, "#wspolny.jpg");
    DodajDokument(drugi, "#wspolny.jpg");
    // Linked files, a web link and names that would leave the store.
    const QString linked = Zrodlo("link.jpg", "l");
    DodajZdjecie(drugi, linked);
    DodajDokument(drugi, "https://example.org/plik.pdf");
    DodajDokument(drugi, "#../poza.jpg");
    DodajDokument(drugi, "#../zrodla/sierota.jpg");
    ZapiszBajty(m_root.filePath("poza.jpg"), "p");
    ZapiszBajty(m_zrodla + "sierota.jpg", "s");
    // A hidden file of the store is a file like any other.
    DodajZdjecie(drugi, "#.ukryty.jpg");
    // Files of the store named by their absolute path: as it is, with the store's folder and the
    // name in another letter case, through "..", and through a link to the store's folder.
    DodajZdjecie(drugi, m_magazyn + "absolutny.jpg");
    DodajDokument(drugi, m_root.filePath("MULTIMEDIA/WIELKIE.jpg"));
    DodajDokument(drugi, m_zrodla + "../Multimedia/kropki.jpg");
    ASSERT_TRUE(QFile::link(m_root.filePath("Multimedia"), m_root.filePath("dowiazanie")));
    DodajZdjecie(drugi, m_root.filePath("dowiazanie/przez-dowiazanie.jpg"));
    // An entry deleted since: its file has no record left.
    TObiektPX* usuniety = DodajObiekt("MON");
    DodajZdjecie(usuniety, "#Sierota.JPG");
    gBaza->Obiekty->Usun(usuniety);

    for (const char* nazwa :
         {"abc.jpg", "{G2}.pdf", "wspolny.jpg", "Sierota.JPG", "inny.png", ".ukryta-sierota",
          ".ukryty.jpg", "absolutny.jpg", "wielkie.jpg", "kropki.jpg", "przez-dowiazanie.jpg"})
        ZapiszBajty(m_magazyn + nazwa, "m");
    ASSERT_TRUE(QDir().mkpath(m_magazyn + "podfolder.jpg"));
    ZapiszBajty(m_magazyn + "podfolder.jpg/x.jpg", "m");

    const QStringList pozostale{".ukryty.jpg", "abc.jpg",       "absolutny.jpg",
                                "kropki.jpg",  "podfolder.jpg", "przez-dowiazanie.jpg",
                                "wielkie.jpg", "wspolny.jpg",   "{G2}.pdf"};
    QStringList nieusuniete;
    EXPECT_EQ(gBaza->UsunNieuzywanePliki(m_magazyn, &nieusuniete), 3);
    EXPECT_TRUE(nieusuniete.isEmpty()) << nieusuniete.join(", ").toStdString();
    EXPECT_EQ(Magazyn(), pozostale);
    EXPECT_TRUE(QFileInfo::exists(m_magazyn + "podfolder.jpg/x.jpg"));
    for (const QString& poza : {linked, m_root.filePath("poza.jpg"), m_zrodla + "sierota.jpg"})
        EXPECT_TRUE(QFileInfo::exists(poza)) << poza.toStdString();

    EXPECT_EQ(gBaza->UsunNieuzywanePliki(m_magazyn, &nieusuniete), 0);
    EXPECT_TRUE(nieusuniete.isEmpty());
    EXPECT_EQ(Magazyn(), pozostale);

    // The store reached through the link: the same files, the same records.
    EXPECT_EQ(gBaza->UsunNieuzywanePliki(m_root.filePath("dowiazanie"), &nieusuniete), 0);
    EXPECT_EQ(Magazyn(), pozostale);
}

// Only path components are refused: a record naming "foto..jpg" keeps its file, while a name
// that would leave the store keeps nothing, whatever lies where it would lead.
TEST_F(Multimedia, NamesWithDotsAreOrdinaryNamesOfTheStore) {
    const struct {
        const char* nazwa;
        bool przyjeta;
    } przypadki[] = {
        {"foto..jpg", true}, {"Zdjęcie 1...jpg", true},
        {"a..b.pdf", true},  {"..ukryty", true},
        {"../x", false},     {"a/b", false},
        {"a\\b", false},     {"..", false},
        {".", false},        {"", false},
    };
    DodajZbior("MON");
    TObiektPX* obiekt = DodajObiekt("MON");
    QStringList zostaja;
    for (const auto& p : przypadki) {
        const QString nazwa = QString::fromUtf8(p.nazwa);
        EXPECT_EQ(NazwaWMagazynie(nazwa), p.przyjeta) << p.nazwa;
        EXPECT_EQ(PelnaSciezkaPliku(u'#' + nazwa, true), p.przyjeta ? m_magazyn + nazwa : QString())
            << p.nazwa;
        DodajDokument(obiekt, u'#' + nazwa);
        if (p.przyjeta) {
            ZapiszBajty(m_magazyn + nazwa, "m");
            zostaja << nazwa;
        }
    }
    // What the refused names would name if they were followed: never kept on their account.
    ZapiszBajty(m_magazyn + "a\\b", "ukośnik");
    ZapiszBajty(m_root.filePath("x"), "poza magazynem");
    ZapiszBajty(m_magazyn + "sierota.jpg", "s");

    EXPECT_EQ(gBaza->UsunNieuzywanePliki(m_magazyn), 2);
    zostaja.sort();
    EXPECT_EQ(Magazyn(), zostaja);
    EXPECT_EQ(CzytajBajty(m_root.filePath("x")), QByteArray("poza magazynem"));
}

TEST_F(Multimedia, CleanUpOfTheStoreWhenNoFolderIsGiven) {
    ZapiszBajty(m_magazyn + "sierota.jpg", "s");
    gFolderMultimedia.clear();
    EXPECT_EQ(gBaza->UsunNieuzywanePliki(QString()), 0); // never the working folder
    gFolderMultimedia = m_magazyn;
    EXPECT_EQ(gBaza->UsunNieuzywanePliki(QString()), 1);
    EXPECT_TRUE(Magazyn().isEmpty());
}

TEST_F(Multimedia, FileThatCannotBeDeletedIsReportedNotCounted) {
    ZapiszBajty(m_magazyn + "usuwalny.jpg", "u");
    const QString sierota = m_magazyn + "sierota.jpg";
    ZapiszBajty(sierota, "s");
    QStringList oczekiwane;
    int oczekiwanaLiczba = 0;
    const bool root = geteuid() == 0;
    if (!root) {
        // A store the user may read but not change: neither file can go.
        ASSERT_TRUE(QFile::setPermissions(m_magazyn, QFile::ReadOwner | QFile::ExeOwner));
        oczekiwane = QStringList{sierota, m_magazyn + "usuwalny.jpg"};
    } else {
        // Root ignores permissions; only the immutable attribute holds it back.
        if (!UstawNiezmienny(sierota, true))
            GTEST_SKIP() << "the immutable attribute cannot be set here";
        oczekiwane = QStringList{sierota};
        oczekiwanaLiczba = 1;
    }

    QStringList nieusuniete;
    const int usuniete = gBaza->UsunNieuzywanePliki(m_magazyn, &nieusuniete);
    QStringList znowu;
    const int usunieteZnowu = gBaza->UsunNieuzywanePliki(m_magazyn, &znowu);
    if (root)
        EXPECT_TRUE(UstawNiezmienny(sierota, false));
    else
        QFile::setPermissions(m_magazyn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(usuniete, oczekiwanaLiczba);
    EXPECT_EQ(nieusuniete, oczekiwane);
    EXPECT_EQ(usunieteZnowu, 0);
    EXPECT_EQ(znowu, oczekiwane);
    EXPECT_EQ(CzytajBajty(sierota), "s");
}

TEST_F(Multimedia, ASessionFindsWhatThePlainSearchFinds) {
    DodajZbior("MON");
    TObiektPX* pierwszy = DodajObiekt("MON");
    const QString zrodlo = Zrodlo("a.jpg", kZdjecieA);
    const QString skrot = Sha256Pliku(zrodlo);
    TPlikM wMagazynie;
    ASSERT_TRUE(DodajPlikDoMultimediow(wMagazynie, zrodlo, true, true, false));
    DodajZdjecie(pierwszy, zrodlo, skrot);            // linked: never shared
    DodajZdjecie(pierwszy, "#{usuniety}.jpg", skrot); // its file is gone

    SesjaPlikow sesja(*gBaza);
    EXPECT_EQ(gBaza->ZnajdzPlik(skrot, ".jpg"), nullptr);

    // An entry added during the session is found once the session is told.
    TObiektPX* drugi = DodajObiekt("MON");
    DodajZdjecie(drugi, wMagazynie.Sciezka, skrot);
    EXPECT_EQ(gBaza->ZnajdzPlik(skrot, ".jpg"), nullptr);
    sesja.Dodaj(drugi);
    EXPECT_EQ(gBaza->ZnajdzPlik(skrot, ".JPG"), &drugi->Zdjecia.back());
    EXPECT_EQ(gBaza->ZnajdzPlik(skrot, ".png"), nullptr); // a photo needs the same extension
    TPlikM kopia;
    ASSERT_TRUE(DodajPlikDoMultimediow(kopia, Zrodlo("b.jpg", kZdjecieA), true, true, false));
    EXPECT_EQ(kopia.Sciezka, wMagazynie.Sciezka);

    // A record changed since it was indexed is checked again, not trusted.
    drugi->Zdjecia.back().Skrot = QStringLiteral("inny");
    EXPECT_EQ(gBaza->ZnajdzPlik(skrot, ".jpg"), nullptr);
}

// --- Files taken in by an import ---------------------------------------------------------------

// A session of many files (an import, a merge) notes each file new to the store before it is
// copied. When the session ends, the new files no record names are removed (those of an entry the
// reader gave up on); the others stay noted until the catalogue is saved.
TEST_F(Multimedia, AnImportLeavesNoFileNoRecordNames) {
    DodajZbior(QStringLiteral("MON"));
    TObiektPX* istniejacy = DodajObiekt(QStringLiteral("MON"));
    ASSERT_TRUE(DodajPlikDoMultimediow(DodajZdjecie(istniejacy, QString()),
                                       Zrodlo(QStringLiteral("stary.jpg"), "stary"), false, true,
                                       true));
    const QStringList przed = Magazyn();
    QString wzietyNazwa;
    {
        SesjaPlikow sesja(*gBaza);
        TObiektPX* wziety = DodajObiekt(QStringLiteral("MON"));
        TPlikM& plik = DodajZdjecie(wziety, QString());
        ASSERT_TRUE(DodajPlikDoMultimediow(plik, Zrodlo(QStringLiteral("a.jpg"), "a"), false, true,
                                           true));
        wzietyNazwa = plik.Sciezka.mid(1);
        sesja.Dodaj(wziety);
        // An entry the reader gave up on: its record goes with it.
        TPlikM porzucony;
        ASSERT_TRUE(DodajPlikDoMultimediow(porzucony, Zrodlo(QStringLiteral("b.jpg"), "b"), false,
                                           true, true));
        // The same content as a file already there: nothing new is copied, nothing is noted.
        TPlikM wspolny;
        ASSERT_TRUE(DodajPlikDoMultimediow(wspolny, Zrodlo(QStringLiteral("c.jpg"), "stary"),
                                           false, true, true));
        EXPECT_EQ(wspolny.Sciezka, istniejacy->Zdjecia.front().Sciezka);
        EXPECT_TRUE(Magazyn().contains(QStringLiteral("b.jpg")));
        // Noted before it was copied.
        EXPECT_EQ(CzytajBajty(PlikNowychMultimediow()), QByteArray("a.jpg\nb.jpg\n"));
    }
    QStringList oczekiwane = QStringList(przed) << wzietyNazwa;
    oczekiwane.sort();
    EXPECT_EQ(Magazyn(), oczekiwane);
    EXPECT_EQ(PlikNowychMultimediow(), QDir::cleanPath(m_magazyn) + QStringLiteral(".nowe"));
    EXPECT_TRUE(QFileInfo::exists(PlikNowychMultimediow()));

    // Saved: the catalogue names the file, the list is done with.
    gBaza->UstawPlik(m_root.filePath(QStringLiteral("baza.xml")));
    ASSERT_TRUE(gBaza->Zapisz());
    EXPECT_FALSE(QFileInfo::exists(PlikNowychMultimediow()));
}

// Killed midway, the program left copied files and their list: the next load of the database
// removes those its records do not name, never one they name.
TEST_F(Multimedia, TheNextLoadRemovesWhatAKilledImportLeft) {
    DodajZbior(QStringLiteral("MON"));
    TObiektPX* obiekt = DodajObiekt(QStringLiteral("MON"));
    ASSERT_TRUE(DodajPlikDoMultimediow(DodajZdjecie(obiekt, QString()),
                                       Zrodlo(QStringLiteral("zapisany.jpg"), "z"), false, true,
                                       true));
    const QString zapisany = obiekt->Zdjecia.front().Sciezka.mid(1);
    gBaza->UstawPlik(m_root.filePath(QStringLiteral("baza.xml")));
    ASSERT_TRUE(gBaza->Zapisz());

    // What the killed import left: its copies, and the list naming them (and the saved file).
    ZapiszBajty(m_magazyn + QStringLiteral("{N1}.jpg"), "n1");
    ZapiszBajty(m_magazyn + QStringLiteral("{N2}.pdf"), "n2");
    ZapiszBajty(m_magazyn + QStringLiteral("obcy.jpg"), "o");
    ZapiszBajty(PlikNowychMultimediow(),
                "{N1}.jpg\n{N2}.pdf\n" + zapisany.toUtf8() + "\n../baza.xml\n{N3}.jpg\n");

    // A load that reads the file in part removes nothing: its records are not all known.
    const QByteArray pelny = CzytajBajty(gBaza->Plik);
    ZapiszBajty(m_root.filePath(QStringLiteral("niepelna.xml")),
                QByteArray(pelny).replace("<Types>", "<Types><Type Name=\"Zepsuty\"/>"));
    gBaza->Wczytaj(m_root.filePath(QStringLiteral("niepelna.xml")), false);
    ASSERT_TRUE(gBaza->WczytanaNiekompletnie());
    EXPECT_TRUE(QFileInfo::exists(m_magazyn + QStringLiteral("{N1}.jpg")));

    ASSERT_TRUE(gBaza->Wczytaj(gBaza->Plik, false));
    ASSERT_FALSE(gBaza->WczytanaNiekompletnie());
    EXPECT_EQ(Magazyn(), (QStringList{QStringLiteral("obcy.jpg"), zapisany}));
    EXPECT_TRUE(QFileInfo::exists(m_root.filePath(QStringLiteral("baza.xml"))));
    EXPECT_FALSE(QFileInfo::exists(PlikNowychMultimediow()));
}

// Of the listed files, those a record names as a photo or a document stay, whatever the letter
// case of either name; the rest go, and only files of the store are touched.
TEST_F(Multimedia, ListedFilesARecordNamesStayInAnyCase) {
    DodajZbior(QStringLiteral("MON"));
    TObiektPX* obiekt = DodajObiekt(QStringLiteral("MON"));
    DodajZdjecie(obiekt, QStringLiteral("#{Z1}.JPG"));
    DodajDokument(obiekt, QStringLiteral("#{D1}.pdf"));
    for (const char* nazwa : {"{z1}.jpg", "{D1}.pdf", "{X1}.jpg"})
        ZapiszBajty(m_magazyn + QString::fromLatin1(nazwa), "x");
    ZapiszBajty(m_root.filePath(QStringLiteral("poza.jpg")), "p");

    EXPECT_EQ(UsunNieuzywaneZListy(*gBaza, {QStringLiteral("{z1}.jpg"), QStringLiteral("{D1}.pdf"),
                                            QStringLiteral("{X1}.jpg"), QStringLiteral("{X1}.jpg"),
                                            QStringLiteral("../poza.jpg")}),
              1);
    EXPECT_EQ(Magazyn(), (QStringList{QStringLiteral("{D1}.pdf"), QStringLiteral("{z1}.jpg")}));
    EXPECT_TRUE(QFileInfo::exists(m_root.filePath(QStringLiteral("poza.jpg"))));
    // Nothing listed: nothing is removed.
    EXPECT_EQ(UsunNieuzywaneZListy(*gBaza, {}), 0);
    EXPECT_EQ(Magazyn().size(), 2);
}
