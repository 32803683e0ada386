// The "ISBN" button of the book edition through the real lookup dialog and the fake book
// services: the found book becomes an entry with its covers, once.
#include "OknoListy.h"
#include "fakes/CertyfikatyTestowe.h"
#include "fakes/SerwisyKsiazekTestowe.h"
#include "model/Obiekty.h"
#include "model/Utilfunction.h"
#include "online/TFormEisbn.h"
#include "online/isbnFields.h"
#include "platform/KlientHttp.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Encodes a plain 120 by 180 image as JPEG in memory. The buffer writes straight into `bajty`, so
// it has to be open before `save`. Two colours give two different byte arrays, which lets the test
// notice swapped covers.
QByteArray Okladka(QColor kolor) {
    QImage obraz(120, 180, QImage::Format_RGB32);
    obraz.fill(kolor);
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "JPG");
    return bajty;
}

class IsbnWyszukiwanie : public OknoListy {
protected:
    static void SetUpTestSuite() { ZaufajTestowemuCA(); }

    void SetUp() override {
        OknoListy::SetUp();
        serwis.Ustaw();
        // The book edition, chosen by the executable's name as at start-up.
        srodowisko->nazwaExe = QStringLiteral("TessaroLH");
        okno = std::make_unique<TFormSlownikDrzew>();
        // Comes after the window is made, as the media folder's path is taken from the global the
        // window's start sets.
        QDir().mkpath(gFolderMultimedia);
        serwis.eisbn[isbn] = FiksturaIsbn("onix_pelny.xml");
        serwis.okladki["/okladki/przod.jpg"] = przod;
        serwis.okladki["/okladki/tyl.jpg"] = tyl;
        // One dialog serves both lookups of a test, so anything it kept from the first would show
        // in the second.
        eisbn = std::make_unique<TFormEisbn>();
        OknaProgramu okna;
        okna.wyszukajKsiazke = [this] {
            return eisbn->WyszukajKsiazke();
        };
        okno->UstawOkna(okna);
    }
    void TearDown() override {
        // The window's callback reaches into `eisbn`, so it is replaced before the dialog is
        // destroyed.
        okno->UstawOkna(OknaProgramu());
        eisbn.reset();
        SerwisyKsiazekTestowe::Przywroc();
        // The HTTP client and the book data outlive the fixture; they are reset so that the next
        // test doesn't inherit them.
        klientHttp().UstawLimitCzasu(0);
        DaneKsiazkiIsbn().Wyczysc();
        OknoListy::TearDown();
    }

    // The user types the number, fetches the data and inserts it.
    void Wyszukaj() {
        // Queued before the click on `ButtonISBN`, because that click runs the dialog and returns
        // only when it has closed.
        dialogi->Dodaj("TFormEisbn", [this](QDialog& d) {
            auto& dlg = static_cast<TFormEisbn&>(d);
            // On the second lookup this checks that the number typed the first time is gone.
            EXPECT_TRUE(dlg.AdvEditISBN->text().isEmpty());
            dlg.AdvEditISBN->setText(isbn);
            dlg.ButtonPobierzDane->click();
            dlg.BitBtnWstawDane->click();
            return dlg.result();
        });
        okno->ButtonISBN->click();
    }

    const QString isbn = QStringLiteral("978-83-240-1234-5");
    const QByteArray przod = Okladka(Qt::darkBlue);
    const QByteArray tyl = Okladka(Qt::darkRed);
    SerwisyKsiazekTestowe serwis;
    std::unique_ptr<TFormEisbn> eisbn;
};

TEST_F(IsbnWyszukiwanie, NowaKsiazkaZOkladkamiRazTylko) {
    EXPECT_EQ(gKodEdycji, u"TB");
    EXPECT_FALSE(okno->ButtonISBN->isHidden());
    dodajZbior(QStringLiteral("book"), QStringLiteral("Książki"));
    pokaz(QStringLiteral("book"));
    ASSERT_TRUE(okno->ButtonISBN->isEnabled());

    Wyszukaj();
    EXPECT_TRUE(interakcja->komunikaty.isEmpty())
        << interakcja->komunikaty.join(u'\n').toStdString();
    ASSERT_EQ(gBaza->Obiekty->Liczba(false), 1);
    const TObiektPX* nowy = gBaza->Obiekty->Obiekt(0, false);
    // Title parts are joined with "; ", and the ampersand is stored as a plain character, not as
    // an XML entity.
    EXPECT_EQ(nowy->WartoscSurowa(1), u"Zielnik & ogród; Zielnik miejski");
    EXPECT_EQ(nowy->WartoscSurowa(1005), isbn);
    EXPECT_EQ(nowy->WartoscSurowa(1004), u"Jan Wierzba; Lipa Anna Maria");
    EXPECT_EQ(nowy->WartoscSurowa(1011), u"2019");
    EXPECT_EQ(nowy->WartoscSurowa(1015), u"polski");
    EXPECT_EQ(nowy->WartoscSurowa(1018), u"Ogrody Północy");
    EXPECT_EQ(nowy->WartoscSurowa(10), DataDzisiejsza());
    ASSERT_EQ(nowy->Zdjecia.size(), 2u);
    EXPECT_EQ(nowy->Zdjecia[0].Nazwa, u"Okładka (przód)");
    EXPECT_EQ(nowy->Zdjecia[1].Nazwa, u"Okładka (tył)");
    // Both covers as the service sent them, in the media store.
    const QByteArray okladki[] = {przod, tyl};
    for (int i = 0; i < 2; ++i) {
        // `mid(1)` drops the stored path's first character, leaving a path relative to the media
        // folder.
        QFile plik(gFolderMultimedia + nowy->Zdjecia[i].Sciezka.mid(1));
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << plik.fileName().toStdString();
        // Compared byte for byte, so a cover encoded again on the way would fail.
        EXPECT_EQ(plik.readAll(), okladki[i]);
    }
    EXPECT_TRUE(gBaza->CzyZmodyfikowana());

    // The same book again: found among the entries, nothing new.
    Wyszukaj();
    EXPECT_EQ(gBaza->Obiekty->Liczba(false), 1);
    // The list isn't cleared between the lookups, so equality also shows that the first one gave
    // no warning.
    EXPECT_EQ(interakcja->ostrzezenia,
              QStringList({"W wybranym module jest już pozycja o podanym numerze ISBN!"}));
}

} // namespace
