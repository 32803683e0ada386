/*
 * Runs the main window's commands for making, restoring and tidying an online backup against a
 * fake service. A test prepares files, entries and remote elements, queues what the user will
 * answer, calls the command, and then compares the files on disk, the service's elements, the
 * messages and the programs started. Answers and window handlers have to be queued before the
 * command, because the windows open while it runs. OdtworzenieBazy builds on the same fixture and
 * adds an old database with two remote copies to restore from.
 */
#include "OknoListy.h"
#include "fakes/CertyfikatyTestowe.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/PowlokaTestowa.h"
#include "fakes/SerwisKopiiTestowy.h"
#include "mainwindow/TFormSlownikDrzew.h"
#include "model/Baza.h"
#include "model/Obiekt.h"
#include "model/Zmienneglobalne.h"
#include "online/Backuonlineapi.h"
#include "online/TBackupOnlineForm.h"
#include "online/TOKRightDlg.h"
#include "platform/AdresyUslug.h"
#include "platform/KlientHttp.h"
#include "platform/PlikIni.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The hexadecimal hash of the plain content serves twice: as the hash in a photo's record and as
// the key of that photo at the service.
QString Sha(const QByteArray& b) {
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
}

// A file that cannot be opened gives an empty array, so a test fails on the comparison instead of
// stopping here.
QByteArray Odczytaj(const QString& sciezka) {
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

} // namespace

// The main window's backup commands with the backup window, against the fake service.
class KopiaOnlineOkna : public OknoListy {
protected:
    static void SetUpTestSuite() { ZaufajTestowemuCA(); }

    void SetUp() override {
        OknoListy::SetUp();
        // The variable leads the client to the fake service. It has to be set before the first
        // request, and TearDown removes it so that later tests do not inherit an address that no
        // longer answers.
        qputenv(ZmiennaAdresuUslugi(UslugaSieciowa::KopiaOnline), serwis.Adres().toUtf8());
        dialogKonta = std::make_unique<TOKRightDlg>();
        // The backup window gets a bare pointer to the account dialog, and the main window one to
        // the backup window. Whoever receives a pointer must be destroyed first.
        kopia = std::make_unique<TBackupOnlineForm>(dialogKonta.get());
        OknaProgramu okna;
        okna.kopia = kopia.get();
        okno->UstawOkna(okna);
        // The account stored here is the fake service's own, so the backup window finds valid
        // details without asking for them.
        PlikIni ini(gPlikKonfiguracji);
        ini.ZapiszTekst("BackupOnline", "Email", serwis.email);
        ini.ZapiszTekst("BackupOnline", "Pin", serwis.pin);
        ini.ZapiszTekst("BackupOnline", "Token", serwis.token);
        ini.ZapiszTekst("BackupOnline", "Password", serwis.haslo);
        dodajZbior(QStringLiteral("K"));
        // Saving writes to this path, and the tests read the result from the same place.
        gBaza->Plik = plikBazy();
    }
    void TearDown() override {
        qunsetenv(ZmiennaAdresuUslugi(UslugaSieciowa::KopiaOnline));
        klientHttp().UstawLimitCzasu(0);
        EXPECT_TRUE(serwis.bledy.isEmpty()) << serwis.bledy.join(u'\n').toStdString();
        // The windows go in the reverse order of their creation, so none is left holding a pointer
        // to a destroyed one, and all are gone before the base fixture is taken down.
        okno.reset();
        kopia.reset();
        dialogKonta.reset();
        OknoListy::TearDown();
    }

    QString plikBazy() const { return gFolderBazyDanych + NazwaPlikuBazy(); }

    // An entry with one photo in the store for each content given.
    TObiektPX* obiektZeZdjeciami(const QList<QByteArray>& tresci, bool zeSkrotem = true) {
        TObiektPX* o = dodajObiekt(QStringLiteral("K"));
        for (const QByteArray& t : tresci) {
            // The name is the first 12 digits of the hash, so different contents get different
            // files. In the record a leading "#" marks a path inside the store, which is why tests
            // cut the first character off to get the file name.
            const QString nazwa = Sha(t).left(12) + QStringLiteral(".jpg");
            ZapiszBajty(gFolderMultimedia + nazwa, t);
            o->Zdjecia.push_back(
                TPlikM{u'#' + nazwa, nazwa, QString(), zeSkrotem ? Sha(t) : QString()});
        }
        return o;
    }

    // The backup window is shown: the handler plays the user in it.
    void wOknieKopii(std::function<void(TBackupOnlineForm&)> f) {
        // The handler runs later, when the window opens, so it keeps its own copy of f. Things
        // that f itself captured by reference must still exist at that time.
        dialogi->Dodaj(QStringLiteral("TBackupOnlineForm"), [f](QDialog& d) {
            f(static_cast<TBackupOnlineForm&>(d));
            return d.result();
        });
    }

    SerwisKopiiTestowy serwis;
    ZainstalowanaPowlokaTestowa powloka;
    std::unique_ptr<TOKRightDlg> dialogKonta;
    std::unique_ptr<TBackupOnlineForm> kopia;
};

TEST_F(KopiaOnlineOkna, PelnaKopiaUzupelniaBrakujacySkrotIZapisujePrzedOknem) {
    // The photo is recorded without its hash, so the command has to compute it from the file in
    // the store.
    TObiektPX* o = obiektZeZdjeciami({"zdjęcie"}, false);
    o->Dokumenty.push_back(TPlikM{"https://example.com/a.pdf", "a.pdf", QString(), QString()});
    int wysokosc = -1;
    wOknieKopii([&](TBackupOnlineForm& k) {
        // The catalogue was saved with the hash before the window opened.
        EXPECT_TRUE(Odczytaj(plikBazy()).contains(Sha("zdjęcie").toUtf8()));
        // The entry refers to two files, but the document is a web link and there is nothing of it
        // to send.
        EXPECT_EQ(k.LiczbaPlikowMultimedialnych(), 1);
        EXPECT_EQ(k.PlikDanych, plikBazy());
        wysokosc = okno->AdvProgressPobierzPliki->height();
        k.ButtonTworzKopie->click();
        k.ButtonZamknij->click();
    });
    okno->PenakopiadanychchmuraHalvanekopiaonline1Click();
    EXPECT_EQ(o->Zdjecia[0].Skrot, Sha("zdjęcie"));
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
    EXPECT_EQ(okno->AdvProgressPobierzPliki->value(), 2); // the web link advanced it too
    EXPECT_EQ(okno->AdvProgressPobierzPliki->maximumHeight(), 1);
    EXPECT_TRUE(serwis.elementy.contains(Sha("zdjęcie")));
    // The data file is kept under a name built from the product code, unlike a photo, which is
    // kept under its hash.
    EXPECT_TRUE(serwis.elementy.contains(NazwaZdalnaPlikuDanych(
        TFormSlownikDrzew::KodProduktuKopii(), QStringLiteral("baza"), QString())));
    EXPECT_EQ(interakcja->komunikaty, QStringList());
    (void)wysokosc;
}

TEST_F(KopiaOnlineOkna, PasekPlikowMa20PikseliPowyzejStuPlikow) {
    // The limit itself belongs to the low bar: 100 files leave it at 1 pixel, while 150 raise it
    // to 20.
    for (int n : {100, 150}) {
        SCOPED_TRACE(n);
        gBaza->Obiekty->Wyczysc();
        TObiektPX* o = dodajObiekt(QStringLiteral("K"));
        for (int i = 0; i < n; ++i)
            o->Dokumenty.push_back(TPlikM{QStringLiteral("http://x/%1").arg(i), "", "", ""});
        int wysokosc = -1;
        // The walk happens before the window: the bar's height is what it had then.
        QObject::connect(okno->AdvProgressPobierzPliki, &QProgressBar::valueChanged, okno.get(),
                         [&](int wartosc) {
                             // The height is read while the bar is moving, because the command
                             // sets it back to 1 before it returns.
                             wysokosc = okno->AdvProgressPobierzPliki->maximumHeight();
                             // For a person to look at: the bar over the window, half-way.
                             const QString zrzuty = qEnvironmentVariable("TESSARO_ZRZUTY_ONLINE");
                             if (!zrzuty.isEmpty() && wartosc == n / 2) {
                                 okno->PanelGlowny->show();
                                 okno->centralWidget()->layout()->activate();
                                 okno->grab().save(zrzuty + QStringLiteral("/pasek_%1.png").arg(n));
                             }
                         });
        okno->plikimultimedialnezpenejkopiionline1Click(false);
        EXPECT_EQ(wysokosc, n > 100 ? 20 : 1);
        EXPECT_EQ(okno->AdvProgressPobierzPliki->maximumHeight(), 1);
        // The handler refers to variables of this round of the loop. Left connected, it would
        // write to variables that no longer exist when the bar moves in the next round.
        okno->AdvProgressPobierzPliki->disconnect();
    }
}

class OdtworzenieBazy : public KopiaOnlineOkna {
protected:
    void SetUp() override {
        KopiaOnlineOkna::SetUp();
        ZapiszBajty(plikBazy(), "<?xml version=\"1.0\"?>\n<Database>stara</Database>\n");
        const QByteArray nowa = "<?xml version=\"1.0\"?>\n<Database>nowa</Database>\n";
        serwis.elementy[NazwaZdalnaPlikuDanych(TFormSlownikDrzew::KodProduktuKopii(), "Dom", "")] =
            {.zaszyfrowany = serwis.Zaszyfruj(nowa), .filehash = Sha(nowa)};
        // The hash given here fits the content, so the download itself is in order and it is the
        // content, not being XML, that must stop the restore.
        serwis.elementy[NazwaZdalnaPlikuDanych(TFormSlownikDrzew::KodProduktuKopii(), "Zla", "")] =
            {.zaszyfrowany = serwis.Zaszyfruj("to nie XML"),
             .modifytime = "2024-01-01 00:00:00",
             .filehash = Sha("to nie XML")};
    }
    void wybierzKopie(const QString& nazwa) {
        wOknieKopii([this, nazwa](TBackupOnlineForm& k) {
            // The loop sets the selection of each row, so a row selected earlier is cleared and
            // just the wanted copy remains.
            for (int i = 0; i < k.ListViewKopie->topLevelItemCount(); ++i)
                k.ListViewKopie->topLevelItem(i)->setSelected(
                    k.ListViewKopie->topLevelItem(i)->text(2) == nazwa);
            // The answer is queued before the click, because the question comes up while the click
            // is being handled.
            interakcja->odpowiedzi << OdpowiedzTNA::Tak;
            k.ButtonWczytaj->click();
            // A restore may already have closed the window. If it is still open, the handler has
            // to close it, or the command would go on waiting.
            if (k.isVisible())
                k.ButtonZamknij->click();
        });
    }
};

TEST_F(OdtworzenieBazy, PobranaBazaZastepujeStaraZKopiaArchiwalnaIRestartem) {
    wybierzKopie("Dom");
    okno->plikdanychzpenejkopiidanych1Click();
    EXPECT_EQ(Odczytaj(plikBazy()), "<?xml version=\"1.0\"?>\n<Database>nowa</Database>\n");
    // The one file in the archive must be the old database, put aside before the new one took its
    // place.
    const QStringList archiwum = QDir(gFolderArchiwum).entryList(QDir::Files);
    ASSERT_EQ(archiwum.size(), 1);
    EXPECT_TRUE(Odczytaj(gFolderArchiwum + archiwum.first()).contains("stara"));
    EXPECT_EQ(QDir(gFolderRaporty + "Temp").entryList(QDir::Files), QStringList());
    EXPECT_EQ(
        interakcja->komunikaty,
        QStringList{"Dane zostały pobrane. Program zostanie zamknięty i ponownie uruchomiony."});
    ASSERT_EQ(powloka->uruchomione.size(), 1);
    // The argument tells the restarted program to check its media files, since the restored
    // database may name photos that are not on this disk.
    EXPECT_EQ(powloka->uruchomione.first().argumenty, QStringList{"checkmultimediafiles"});
}

TEST_F(OdtworzenieBazy, NiezapisaneZmianyPytaniePrzedOknemIZamkniecieNicNieNadpisuje) {
    dodajObiekt(QStringLiteral("K"));
    gBaza->OznaczZmiany();
    // The question about unsaved changes is answered with "No", so the changes are given up and
    // the restore goes on.
    dialogi->Dodaj(QStringLiteral("TFormPytanie"), [](QDialog& d) {
        Kliknij(d, QStringLiteral("ButtonNie"));
        return d.result();
    });
    wybierzKopie("Dom");
    okno->plikdanychzpenejkopiidanych1Click();
    EXPECT_EQ(dialogi->pokazane.first(), QStringLiteral("TFormPytanie"));
    // The database in memory still had unsaved changes. Had closing the program saved them, the
    // file would hold the old data again.
    EXPECT_EQ(Odczytaj(plikBazy()), "<?xml version=\"1.0\"?>\n<Database>nowa</Database>\n");
    EXPECT_EQ(powloka->uruchomione.size(), 1);
}

TEST_F(OdtworzenieBazy, PobranieNieXmlNicNieZmienia) {
    wybierzKopie("Zla");
    okno->plikdanychzpenejkopiidanych1Click();
    // The user agreed to the restore, yet the old file stays, nothing is archived, and the program
    // is not restarted.
    EXPECT_TRUE(Odczytaj(plikBazy()).contains("stara"));
    EXPECT_TRUE(QDir(gFolderArchiwum).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(powloka->uruchomione.isEmpty());
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
}

TEST_F(KopiaOnlineOkna, KontrolaMediowPrzyStarcieMilczyGdyWszystkoJestIPytaGdyBrak) {
    obiektZeZdjeciami({"a", "b"});
    okno->plikimultimedialnezpenejkopiionline1Click(false);
    EXPECT_EQ(kopia->LiczbaPlikowMultimedialnych(), 0);

    // This is the argument a restart after a restore passes. Both photos are in the store, so the
    // check must end without a question.
    srodowisko->argumenty = QStringList{"checkmultimediafiles"};
    okno->FormActivate();
    okno->Timer1Timer();
    EXPECT_TRUE(interakcja->pytania.isEmpty());

    QFile::remove(gFolderMultimedia + Sha("b").left(12) + ".jpg");
    interakcja->odpowiedzi << OdpowiedzTNA::Nie;
    // The same check runs again, now with one photo deleted, and this time it has to ask.
    okno->Timer1Timer();
    ASSERT_EQ(interakcja->pytania.size(), 1);
    EXPECT_EQ(interakcja->pytania.first().tekst,
              "Zawartość plików multimedialnych uległa zmianie.\nCzy chcesz wczytać ją z kopii "
              "online?");
}

TEST_F(KopiaOnlineOkna, OdtworzeniePlikowPrzepinaRekordZapisanyGdzieIndziej) {
    TObiektPX* o = obiektZeZdjeciami({"zdjęcie"});
    const QString nazwa = o->Zdjecia[0].Sciezka.mid(1);
    serwis.elementy[Sha("zdjęcie")] = {.zaszyfrowany = serwis.Zaszyfruj("zdjęcie")};
    // The record points outside the store, to a place that cannot be written.
    ZapiszBajty(katalog.filePath("plik"), "x");
    // "plik" is an ordinary file, so no folder of that name can be made and the recorded path
    // cannot be written on any system.
    o->Zdjecia[0].Sciezka = katalog.filePath("plik/" + nazwa);
    // The photo's own name in the store is taken by other content. The restore must not overwrite
    // it, so the file gets "_1" added to its name.
    ZapiszBajty(gFolderMultimedia + nazwa, "inna treść");
    wOknieKopii([](TBackupOnlineForm& k) {
        k.CheckBoxImportujDoDomyslnegoFolderu->setChecked(true);
        k.ButtonOdtworzPliki->click();
        k.ButtonZamknij->click();
    });
    okno->plikimultimedialnezpenejkopiionline1Click(true);
    const QString nowa = QFileInfo(nazwa).completeBaseName() + "_1.jpg";
    EXPECT_EQ(o->Zdjecia[0].Sciezka, "#" + nowa);
    EXPECT_EQ(Odczytaj(gFolderMultimedia + nowa), "zdjęcie");
    // The record now points to a new path, which is lost unless the database is saved, so it has
    // to count as changed.
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());
}

TEST_F(KopiaOnlineOkna, UsuniecieZbednychPlikowZapisujeNajpierw) {
    obiektZeZdjeciami({"stary"});
    ZapiszBajty(gFolderMultimedia + "zbedny.jpg", "zbędny");
    // Attached and not saved yet: still referenced.
    TObiektPX* nowy = obiektZeZdjeciami({"nowy"});
    gBaza->OznaczZmiany();
    // A single "Yes" is queued, and the save that comes first uses up no further answer.
    interakcja->odpowiedzi << OdpowiedzTNA::Tak;
    okno->UsuzbdneplikiwfolderzeMultimedia1Click();
    EXPECT_FALSE(gBaza->CzyZmodyfikowana());
    // The new photo was attached after the last save. Judged by the old file on disk it would look
    // unneeded, so saving first keeps it.
    EXPECT_TRUE(QFile::exists(gFolderMultimedia + nowy->Zdjecia[0].Sciezka.mid(1)));
    EXPECT_FALSE(QFile::exists(gFolderMultimedia + "zbedny.jpg"));
    // Both photos are referenced, which leaves one file to delete.
    EXPECT_EQ(interakcja->komunikaty.last(),
              "Operacja została zakończona pomyślnie.\n\nLiczba usuniętych plików: 1");

    // "No" leaves everything.
    gBaza->OznaczZmiany();
    ZapiszBajty(gFolderMultimedia + "zbedny2.jpg", "zbędny");
    interakcja->odpowiedzi << OdpowiedzTNA::Nie;
    okno->UsuzbdneplikiwfolderzeMultimedia1Click();
    EXPECT_TRUE(QFile::exists(gFolderMultimedia + "zbedny2.jpg"));
}
