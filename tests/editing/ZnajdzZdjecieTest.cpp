// The web picture search: the phrase in the address, the search opened once per phrase, the
// copied picture taken from the clipboard, and the editor's "Szukaj".
#include "TestEdytora.h"
#include "editing/TFormZnajdzZdjecie.h"
#include "fakes/LimitRozmiaruPliku.h"
#include "model/Multimedia.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

namespace {

const QString kBrakObrazu = QStringLiteral(
    "Żaden obraz nie został skopiowany do schowka systemowego.\n\nKliknij prawym klawiszem "
    "myszy na wybranym zdjęciu i z menu podręcznego wybierz funkcję Kopiuj.\nNastępnie użyj "
    "ponownie tej funkcji.");

const QString kAdres = QStringLiteral("http://www.bing.com/images/search?q=");

TEST(KodowanieFrazy, ZnakiAdresu) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"Moneta 2 zł, Polska & Co", "Moneta+2+z%C5%82%2C+Polska+%26+Co"},
        {"€", "%E2%82%AC"},
        // Neither a fragment nor a broken escape.
        {"Moneta #5", "Moneta+%235"},
        {"50%", "50%25"},
        {"%2C", "%252C"},
        // Callers join the type's name with "+"; it stays a blank to the search.
        {"a+b", "a+b"},
        {"Denar-1950?x=1", "Denar-1950?x=1"},
        {"", ""},
    };
    for (const auto& [fraza, oczekiwana] : przypadki)
        EXPECT_EQ(KodujFrazeWyszukiwania(QString::fromUtf8(fraza)), QString::fromUtf8(oczekiwana))
            << fraza;
}

TEST(KodowanieFrazy, KodKsiazki) {
    const std::pair<const char*, bool> przypadki[] = {
        {"book", true},     {"BOOK_x", true}, {"book_", true},
        {"im_book", false}, {"BOOK", false},  {"books", false},
    };
    for (const auto& [kod, ksiazka] : przypadki) {
        KWModulItem modul(QStringLiteral("Zbiór"), QStringLiteral("Pozycja"),
                          QString::fromUtf8(kod));
        EXPECT_EQ(CzyKodKsiazki(&modul), ksiazka) << kod;
    }
    EXPECT_FALSE(CzyKodKsiazki(nullptr));
}

class ZnajdzZdjecie : public TestEdytora {
protected:
    void SetUp() override {
        TestEdytora::SetUp();
        gFolderRaporty = katalog.filePath(QStringLiteral("Raporty/"));
        QDir().mkpath(gFolderRaporty);
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override {
        QGuiApplication::clipboard()->clear();
        okno.reset();
        TestEdytora::TearDown();
    }
    static void SkopiujObraz(QSize rozmiar) {
        QImage obraz(rozmiar, QImage::Format_RGB32);
        obraz.fill(QColor(40, 160, 90));
        QGuiApplication::clipboard()->setImage(obraz);
    }
    // Shows the window as a caller does; the user closes it at once.
    void Pokaz() {
        dialogi->Dodaj(QStringLiteral("TFormZnajdzZdjecie"),
                       [](QDialog&) { return int(QDialog::Rejected); });
        okno->Pokaz(nullptr);
    }

    std::unique_ptr<TFormZnajdzZdjecie> okno = std::make_unique<TFormZnajdzZdjecie>();
    std::vector<TPlikM> zdjecia;
};

TEST_F(ZnajdzZdjecie, WyszukiwanieOtwieraSieRazNaNowaFraze) {
    EXPECT_EQ(okno->Button2->text(), u"Zdjecia [bing.com]");
    okno->UstawFrazeWyszukiwania(QStringLiteral("Moneta 2 zł"), &zdjecia, false);
    Pokaz();
    EXPECT_EQ(powloka->otwarte, QStringList({kAdres + QStringLiteral("Moneta+2+z%C5%82")}));

    // The same phrase again keeps the page the user left.
    okno->UstawFrazeWyszukiwania(QStringLiteral("Moneta 2 zł"), &zdjecia, true);
    Pokaz();
    EXPECT_EQ(powloka->otwarte.size(), 1);

    okno->UstawFrazeWyszukiwania(QStringLiteral("Moneta #5"), &zdjecia, false);
    Pokaz();
    EXPECT_EQ(powloka->otwarte.last(), kAdres + QStringLiteral("Moneta+%235"));
    EXPECT_EQ(powloka->otwarte.size(), 2);

    // Every message box over the window activates it again: no further tab for that.
    okno->FormActivate();
    QEvent aktywacja(QEvent::WindowActivate);
    QCoreApplication::sendEvent(okno.get(), &aktywacja);
    EXPECT_EQ(powloka->otwarte.size(), 2);

    // The button opens the search whenever the user asks.
    okno->Button2->click();
    EXPECT_EQ(powloka->otwarte.size(), 3);
}

TEST_F(ZnajdzZdjecie, WstawiaSkopiowanyObrazRaz) {
    okno->UstawFrazeWyszukiwania(QStringLiteral("Moneta"), &zdjecia, false);
    SkopiujObraz({64, 48});
    okno->Button1->click();

    ASSERT_EQ(zdjecia.size(), 1u);
    EXPECT_TRUE(okno->WstawionoZdjecie);
    EXPECT_EQ(zdjecia[0].Nazwa, u"Zdjęcie");
    ASSERT_TRUE(zdjecia[0].Sciezka.startsWith(u'#'));
    const QString plik = PelnaSciezkaPliku(zdjecia[0], true);
    QImageReader czytnik(plik);
    EXPECT_EQ(czytnik.format(), "jpeg");
    const QImage zapisany = czytnik.read();
    ASSERT_EQ(zapisany.size(), QSize(64, 48));
    // The frame along the edge, the picture inside.
    const QColor rama = zapisany.pixelColor(0, 24);
    const QColor srodek = zapisany.pixelColor(32, 24);
    EXPECT_GT(srodek.green(), srodek.red() + 60);
    EXPECT_LT(rama.green(), srodek.green() - 30);
    EXPECT_GT(rama.red(), srodek.red() + 20);
    EXPECT_EQ(interakcja->komunikaty, QStringList({"Zdjęcie zostało wstawione."}));
    const QMimeData* schowek = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(!schowek || !schowek->hasImage());

    // A second press finds nothing to insert; so does text on the clipboard.
    okno->Button1->click();
    QGuiApplication::clipboard()->setText(QStringLiteral("tekst"));
    okno->Button1->click();
    EXPECT_EQ(zdjecia.size(), 1u);
    EXPECT_EQ(interakcja->komunikaty,
              QStringList({"Zdjęcie zostało wstawione.", kBrakObrazu, kBrakObrazu}));

    // A new phrase forgets the insert.
    okno->UstawFrazeWyszukiwania(QStringLiteral("Inna"), &zdjecia, false);
    EXPECT_FALSE(okno->WstawionoZdjecie);
}

TEST_F(ZnajdzZdjecie, BezListyNicNieWstawia) {
    okno->UstawFrazeWyszukiwania(QStringLiteral("Moneta"), nullptr, false);
    SkopiujObraz({10, 10});
    okno->WstawZdjecie();
    EXPECT_EQ(interakcja->ostrzezenia, QStringList({kBrakObrazu}));
    EXPECT_FALSE(okno->WstawionoZdjecie);
}

TEST_F(ZnajdzZdjecie, NieudanyZapisNieWstawiaStaregoPliku) {
    // What an earlier insert left behind.
    QImage stary(8, 8, QImage::Format_RGB32);
    stary.fill(Qt::blue);
    ASSERT_TRUE(stary.save(gFolderRaporty + QStringLiteral("tempFile.jpg")));
    okno->UstawFrazeWyszukiwania(QStringLiteral("Moneta"), &zdjecia, false);
    SkopiujObraz({300, 200});
    {
        LimitRozmiaruPliku limit(64);
        ASSERT_TRUE(limit.Ustawiony());
        okno->WstawZdjecie();
    }
    EXPECT_TRUE(zdjecia.empty());
    EXPECT_FALSE(okno->WstawionoZdjecie);
    EXPECT_EQ(interakcja->komunikaty, QStringList({"Nie można zapisać zdjęcia ze schowka."}));
    // The picture is still there for another try.
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

TEST_F(ZnajdzZdjecie, BezMagazynuMultimediowNicNieWstawia) {
    // The media folder lies under a file: nothing can be copied into it.
    gFolderMultimedia = Plik(QStringLiteral("plik")) + QStringLiteral("/Multimedia/");
    okno->UstawFrazeWyszukiwania(QStringLiteral("Moneta"), &zdjecia, false);
    SkopiujObraz({16, 16});
    okno->WstawZdjecie();
    EXPECT_TRUE(zdjecia.empty());
    EXPECT_FALSE(okno->WstawionoZdjecie);
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    EXPECT_TRUE(interakcja->komunikaty[0].startsWith(u"Nie można skopiować pliku:"));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

// The editor's "Szukaj": the phrase from the focused value, the picture into the working copy.
class SzukajWEdytorze : public ZnajdzZdjecie {
protected:
    void SetUp() override {
        ZnajdzZdjecie::SetUp();
        forma->UstawOknoZnajdzZdjecie(okno.get());
    }
    void TearDown() override {
        // The window became the editor's child: it goes first.
        okno.reset();
        ZnajdzZdjecie::TearDown();
    }
    // The phrase the search was opened with.
    QString Szukaj(bool pokazane = true) {
        const qsizetype przed = powloka->otwarte.size();
        if (pokazane)
            dialogi->Dodaj(QStringLiteral("TFormZnajdzZdjecie"),
                           [](QDialog&) { return int(QDialog::Rejected); });
        forma->SpeedButton2->click();
        // The phrase is new at each search below.
        if (powloka->otwarte.size() == przed)
            return QStringLiteral("<nic>");
        return powloka->otwarte.last().mid(kAdres.size());
    }
};

TEST_F(SzukajWEdytorze, FrazaZWartosciZFokusem) {
    EXPECT_EQ(forma->SpeedButton2->focusPolicy(), Qt::NoFocus);
    KWModulItem* m = ZbiorKazdegoRodzaju();
    TObiektPX* o = DodajObiekt(m->Code, QStringLiteral("Denar Chrobrego"));
    Otworz(o);
    forma->activateWindow();

    auto* tekst = K<QLineEdit>(kTekst);
    tekst->setText(QStringLiteral("Jan Kowalski"));
    tekst->setFocus();
    tekst->setSelection(4, 8);
    EXPECT_EQ(Szukaj(), u"Kowalski+Eksponat");
    // The click left the selection as it was.
    EXPECT_EQ(tekst->selectedText(), u"Kowalski");
    EXPECT_TRUE(okno->Ksiazka() == false);

    tekst->deselect();
    EXPECT_EQ(Szukaj(), u"Jan+Kowalski+Eksponat");

    auto* memo = K<QPlainTextEdit>(kMemo);
    memo->setPlainText(QStringLiteral("Bity w Gnieźnie"));
    memo->setFocus();
    EXPECT_EQ(Szukaj(), u"Bity+w+Gnie%C5%BAnie+Eksponat");

    // A value that holds nothing gives the title.
    K<QLineEdit>(kCalkowita)->setFocus();
    forma->Tytul = QStringLiteral("  Denar  ");
    EXPECT_EQ(Szukaj(), u"Denar+Eksponat");

    forma->Tytul.clear();
    EXPECT_EQ(Szukaj(false), u"<nic>");
    EXPECT_EQ(interakcja->komunikaty,
              QStringList({"Zaznacz dowolny tekst i ponownie wybierz funkcję!"}));
}

TEST_F(SzukajWEdytorze, WstawioneZdjecieWKopiiEdytora) {
    KWModulItem* m = DodajZbior(QStringLiteral("BOOK_stare"), QStringLiteral("Książka"));
    TObiektPX* o = DodajObiekt(m->Code, QStringLiteral("Lalka"));
    Otworz(o);
    forma->Tytul = QStringLiteral("Lalka");
    SkopiujObraz({20, 20});
    dialogi->Dodaj(QStringLiteral("TFormZnajdzZdjecie"), [](QDialog& d) {
        Kliknij(d, QStringLiteral("Button1"));
        return int(QDialog::Rejected);
    });
    forma->SpeedButton2->click();
    EXPECT_TRUE(okno->Ksiazka());
    ASSERT_EQ(forma->KopiaZdjec.size(), 1u);
    EXPECT_EQ(forma->KopiaZdjec[0].Nazwa, u"Zdjęcie");
    EXPECT_EQ(forma->ListView1->count(), 1);
    EXPECT_TRUE(forma->CzyZmiany());
    // The entry itself changes only on save.
    EXPECT_TRUE(o->Zdjecia.empty());
}

} // namespace
