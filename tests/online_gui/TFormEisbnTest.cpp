// The ISBN lookup dialog against the fake book services, with the user played by the fakes.
#include "online/TFormEisbn.h"

#include "fakes/CertyfikatyTestowe.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PowlokaTestowa.h"
#include "fakes/SerwisyKsiazekTestowe.h"
#include "fakes_gui/WykonawcaDialogowTestowy.h"
#include "model/Zmienneglobalne.h"
#include "online/isbnFields.h"
#include "platform/KlientHttp.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A cover as a picture server would send it: a JPEG larger than the page shows it.
QByteArray Okladka(QColor kolor, int szerokosc = 300, int wysokosc = 450) {
    // RGB32 has no alpha channel, and neither does JPEG, so nothing is lost when the picture is
    // encoded.
    QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
    obraz.fill(kolor);
    QPainter p(&obraz);
    // The white band keeps a 20 pixel margin on both sides: at the default width of 300 it is 260
    // wide. A width of 40 or less would leave no band.
    p.fillRect(20, 40, szerokosc - 40, 80, Qt::white);
    // Painting ends here, so save() below encodes a finished picture.
    p.end();
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    // A buffer has no file name to take the format from, so it has to be named.
    obraz.save(&bufor, "JPG");
    return bajty;
}

void Zrzut(QWidget& okno, const QString& nazwa) {
    const QString folder = qEnvironmentVariable("TESSARO_ZRZUTY_ONLINE");
    if (folder.isEmpty())
        return;
    // Pending layout and paint events run first, so the picture shows the window after its latest
    // change. The folder must already exist, since save() does not create it.
    QApplication::processEvents();
    okno.grab().save(folder + u'/' + nazwa + QStringLiteral(".png"));
}

// 13 digits and 4 hyphens. The fake services are keyed by this exact text, so a search has to send
// the hyphens as typed to find a book.
const QString kIsbn = QStringLiteral("978-83-240-1234-5");

// Builds the exact bytes expected in the saved page: the UTF-8 byte order mark, a fixed head, the
// given fragment and the closing tags. Tests compare it with ZapisanaStrona() byte for byte, so
// even a changed line break in the dialog's own wrapper fails them.
QByteArray Strona(const QString& tresc) {
    return QByteArray("\xEF\xBB\xBF") +
           (QStringLiteral(
                "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
                "<html><head>\n"
                "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n"
                "</head><body style=\"background-color: #fffbe0;\">\n") +
            tresc + QStringLiteral("\n</body></html>\n"))
               .toUtf8();
}

// The fragment expected when there is no book to show: after opening, and after a search in which
// no service gave a result. It is compared byte for byte, so it has to change together with the
// dialog's text.
const QString kZacheta =
    QStringLiteral("<div style=\"font-family:tahoma;font-size:10pt\"><br><br><center>Wpisz numer "
                   "ISBN i kliknij przycisk [Pobierz dane]!</center></dv>");

// Runs the dialog with fakes in place of the network, the message boxes, the shell and the modal
// loop. The dialog also works on process-wide state (the report folder, the name order option and
// the book record), so SetUp() and TearDown() both reset it; otherwise one test would leak into
// the next.
class TFormEisbnTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ZaufajTestowemuCA(); }

    void SetUp() override {
        serwis.Ustaw();
        // Catches a hang; the TLS handshake, slow on a busy machine, counts against it too.
        klientHttp().UstawLimitCzasu(120000);
        // Kept before the overwrite, so that TearDown() can put the global back.
        poprzedniFolder = gFolderRaporty;
        // filePath() returns no trailing slash, so one is added to make the global a folder
        // prefix.
        gFolderRaporty = folder.filePath(QStringLiteral("Raporty")) + u'/';
        gISBNImiePierwsze = false;
        DaneKsiazkiIsbn().Wyczysc();
        // Three colours tell the covers apart in a screenshot. The first two belong to the full
        // e-ISBN record, the third to the Open Library one.
        serwis.okladki["/okladki/przod.jpg"] = Okladka(QColor(40, 90, 150));
        serwis.okladki["/okladki/tyl.jpg"] = Okladka(QColor(150, 60, 40));
        serwis.okladki["/okladki/ol-l.jpg"] = Okladka(QColor(60, 140, 60));
        // Built last, because the constructor already uses the state set above: the window title
        // names the service hosts before the dialog is ever shown.
        okno = std::make_unique<TFormEisbn>();
    }
    // The window goes first, while the services, the client settings and the report folder it was
    // built with are still in place.
    void TearDown() override {
        okno.reset();
        SerwisyKsiazekTestowe::Przywroc();
        klientHttp().UstawLimitCzasu(0);
        gFolderRaporty = poprzedniFolder;
        gISBNImiePierwsze = false;
        DaneKsiazkiIsbn().Wyczysc();
    }

    // Reads the page back from disk, not from the view, so tests see what was really written. A
    // gtest ASSERT cannot be used in a function that returns a value; if the file does not open,
    // the test is marked failed and the result is empty.
    QByteArray ZapisanaStrona() const {
        QFile plik(TFormEisbn::SciezkaStrony());
        EXPECT_TRUE(plik.open(QIODevice::ReadOnly));
        return plik.readAll();
    }
    QString Wyszukiwanie(const QString& isbn) const {
        return QStringLiteral(
                   "Brak wyniku w bazach [127.0.0.1, 127.0.0.1 i 127.0.0.1] dla ISBN: ") +
               isbn;
    }
    // The paragraph expected for services that could not be reached. The caller passes the host
    // list already joined, as in "a, b i c".
    static QString BezPolaczenia(const QString& hosty) {
        return QStringLiteral("Nie można połączyć się z serwisami [") + hosty +
               QStringLiteral("] albo ich odpowiedzi nie dało się odczytać. Sprawdź połączenie z "
                              "internetem i spróbuj ponownie.");
    }
    // For tests that drive the window without WyszukajKsiazke(). It is made active as well as
    // visible so that the ISBN field can take keyboard focus.
    void Pokaz() {
        okno->show();
        QApplication::setActiveWindow(okno.get());
    }
    // click() runs the button's handler before it returns, and tests check the outcome on the next
    // line, so the whole search has to finish within the click. A disabled button would ignore it.
    void Szukaj(const QString& isbn) {
        okno->AdvEditISBN->setText(isbn);
        okno->ButtonPobierzDane->click();
    }

    SerwisyKsiazekTestowe serwis;
    QTemporaryDir folder;
    QString poprzedniFolder;
    ZainstalowanaInterakcjaTestowa interakcja;
    ZainstalowanaPowlokaTestowa powloka;
    ZainstalowanyWykonawcaDialogowTestowy dialogi;
    // A pointer, so that the window can be built after the globals are set and destroyed before
    // they are restored. As the last member it also goes before the fakes if TearDown() is not
    // reached.
    std::unique_ptr<TFormEisbn> okno;
};

TEST_F(TFormEisbnTest, ZachetaPoOtwarciu) {
    EXPECT_EQ(okno->windowTitle(),
              u"Wyszukiwanie książek w systemach 127.0.0.1, 127.0.0.1 i 127.0.0.1");
    EXPECT_FALSE(okno->BitBtnWstawDane->isEnabled());
    // The lambda plays the user once the dialog is executed, and returns its result code as the
    // modal loop would. The cast relies on the class name given here.
    dialogi->Dodaj("TFormEisbn", [&](QDialog& d) {
        auto& dlg = static_cast<TFormEisbn&>(d);
        EXPECT_TRUE(dlg.AdvEditISBN->text().isEmpty());
        EXPECT_FALSE(dlg.BitBtnWstawDane->isEnabled());
        EXPECT_EQ(ZapisanaStrona(), Strona(kZacheta));
        EXPECT_TRUE(dlg.WebBrowser1->toPlainText().contains(
            QStringLiteral("Wpisz numer ISBN i kliknij przycisk [Pobierz dane]!")));
        Zrzut(dlg, QStringLiteral("isbn_zacheta"));
        dlg.BitBtn3->click();
        return dlg.result();
    });
    // The record of an earlier lookup is cleared by the caller.
    DaneKsiazkiIsbn().ISBN = QStringLiteral("stary");
    // A stale record marked as found must not be returned as this dialog's book when the user
    // leaves without inserting one.
    DaneKsiazkiIsbn().Znaleziono = true;
    EXPECT_FALSE(okno->WyszukajKsiazke().has_value());
    // Opening and closing alone asks no service.
    EXPECT_TRUE(serwis.cele.isEmpty());
}

TEST_F(TFormEisbnTest, SprawdzanieDlugosci) {
    struct Przypadek {
        const char* wpisany;
        bool pyta;
        const char* wyslany; // the query value on the wire
    };
    // Hyphens and spaces are left out of the count, and 10 or 13 characters must remain: "83 240
    // 1234 5" gives 10 and passes, "97883240123" gives 11 and "978-83-240-1234-56" gives 14, so
    // both are refused. The text itself is sent as typed, with spaces as %20.
    const Przypadek przypadki[] = {
        {"978-83-240-1234-5", true, "978-83-240-1234-5"},
        {"83 240 1234 5", true, "83%20240%201234%205"},
        {" 8324012345 ", true, "%208324012345%20"},
        {"97883240123", false, ""},
        {"978-83-240-1234-56", false, ""},
        {"", false, ""},
        // Only the length counts: letters pass.
        {"abcdefghij", true, "abcdefghij"},
    };
    Pokaz();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wpisany);
        // The fakes keep adding to these lists, so they are emptied to judge each row alone.
        serwis.cele.clear();
        interakcja->komunikaty.clear();
        interakcja->ostrzezenia.clear();
        Szukaj(QString::fromUtf8(p.wpisany));
        if (p.pyta) {
            // No service knows a book here, so all three are asked in turn.
            ASSERT_EQ(serwis.cele.size(), 3);
            EXPECT_EQ(serwis.cele[0],
                      QStringLiteral("/IsbnWeb/api.xml?isbn=") + QLatin1String(p.wyslany));
            EXPECT_EQ(interakcja->komunikaty,
                      QStringList{Wyszukiwanie(QString::fromUtf8(p.wpisany))});
        } else {
            // A bad length is refused before any request goes out.
            EXPECT_TRUE(serwis.cele.isEmpty());
            EXPECT_EQ(interakcja->ostrzezenia, QStringList{TFormEisbn::KomunikatDlugosc});
        }
        // Holds for accepted rows too, since none of them finds a book.
        EXPECT_FALSE(okno->BitBtnWstawDane->isEnabled());
    }
}

TEST_F(TFormEisbnTest, ZlaDlugoscNieZmieniaStronyAleCzysciRekord) {
    serwis.eisbn[kIsbn] = FiksturaIsbn("onix_przestrzen.xml");
    Pokaz();
    Szukaj(kIsbn);
    // Without this check, the disabled button below could simply mean that the first search had
    // failed.
    ASSERT_TRUE(okno->BitBtnWstawDane->isEnabled());
    const QByteArray strona = ZapisanaStrona();
    Szukaj(QStringLiteral("123"));
    EXPECT_EQ(interakcja->ostrzezenia, QStringList{TFormEisbn::KomunikatDlugosc});
    EXPECT_FALSE(okno->BitBtnWstawDane->isEnabled());
    // The old page stays on screen, but the record behind it is gone, so the earlier book cannot
    // be inserted by mistake.
    EXPECT_FALSE(DaneKsiazkiIsbn().Znaleziono);
    EXPECT_EQ(ZapisanaStrona(), strona);
}

TEST_F(TFormEisbnTest, EnterSzukaINieZamyka) {
    serwis.eisbn[kIsbn] = FiksturaIsbn("onix_przestrzen.xml");
    Pokaz();
    okno->AdvEditISBN->setFocus();
    QTest::keyClicks(okno->AdvEditISBN, kIsbn);
    QTest::keyClick(okno->AdvEditISBN, Qt::Key_Return);
    EXPECT_EQ(okno->AdvEditISBN->text(), kIsbn);
    // A hit in e-ISBN takes two requests, against three for a search that finds nothing.
    EXPECT_EQ(serwis.cele.size(), 2);
    EXPECT_TRUE(DaneKsiazkiIsbn().Znaleziono);
    EXPECT_TRUE(okno->BitBtnWstawDane->isEnabled());
    // Enter did not reach "Wstaw dane", the default button.
    EXPECT_TRUE(okno->isVisible());
    EXPECT_NE(okno->result(), QDialog::Accepted);
    // Key_Enter is the keypad key, which Qt reports separately from Key_Return, so both are tried.
    // The second search brings the total from 2 to 4.
    QTest::keyClick(okno->AdvEditISBN, Qt::Key_Enter);
    EXPECT_EQ(serwis.cele.size(), 4);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->AdvEditISBN->text(), kIsbn);
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
}

TEST_F(TFormEisbnTest, WszystkieZawodzaKomunikatIZacheta) {
    // Each service ends differently: the first answers with an error, the second drops the
    // connection, and the third answers without a result. The message must give each its own
    // paragraph.
    serwis.awarie[SerwisyKsiazekTestowe::SciezkaEisbn] = {.status = 500};
    serwis.awarie[SerwisyKsiazekTestowe::SciezkaOpenLibrary] = {.zamknijBezOdpowiedzi = true};
    // 10 characters once the spaces and hyphens are dropped, so it passes the length check.
    const QString wpisany = QStringLiteral(" 83-240 1234-5");
    Pokaz();
    Szukaj(wpisany);
    // Qt's client tries a dropped GET again, so only the last request is certain.
    ASSERT_FALSE(serwis.cele.isEmpty());
    EXPECT_TRUE(serwis.cele.last().startsWith(QStringLiteral("/api/networks/bibs.json?isbnIssn=")))
        << serwis.cele.join(u' ').toStdString();
    // "No result" only from the service that answered; the one that answered with an error is
    // named with its reason, the one that could not be reached as such.
    EXPECT_EQ(interakcja->komunikaty,
              QStringList{QStringLiteral("Brak wyniku w bazach [127.0.0.1] dla ISBN: ") + wpisany +
                          QStringLiteral("\n\nNie można pobrać danych z serwera [127.0.0.1]: "
                                         "Serwer odpowiedział kodem 500.\n\n") +
                          BezPolaczenia("127.0.0.1")});
    EXPECT_FALSE(okno->BitBtnWstawDane->isEnabled());
    EXPECT_EQ(ZapisanaStrona(), Strona(kZacheta));
    // The record keeps the ISBN as typed, leading space included, even when nothing was found.
    EXPECT_EQ(DaneKsiazkiIsbn().ISBN, wpisany);
}

// A service whose headers pass their bound answered: it is not called out of reach, and the
// user is not sent to check the connection for it.
TEST_F(TFormEisbnTest, OdrzuconaOdpowiedzToNieBrakPolaczenia) {
    // The header line never ends, so the client has to stop at its own bound.
    serwis.awarie[SerwisyKsiazekTestowe::SciezkaEisbn] = {.surowyPoczatek =
                                                              "HTTP/1.1 200 OK\r\nX-Bez-Konca: "};
    Pokaz();
    Szukaj(kIsbn);
    EXPECT_EQ(
        interakcja->komunikaty,
        QStringList{QStringLiteral("Brak wyniku w bazach [127.0.0.1 i 127.0.0.1] dla ISBN: ") +
                    kIsbn +
                    QStringLiteral("\n\nNie można pobrać danych z serwera [127.0.0.1]: "
                                   "Odpowiedź serwera odrzucono: jej nagłówki są dłuższe "
                                   "niż dopuszczalne 64 KB.")});
    EXPECT_FALSE(okno->BitBtnWstawDane->isEnabled());
}

TEST_F(TFormEisbnTest, BezSieciNieMowiOBrakuWyniku) {
    for (const char* sciezka :
         {SerwisyKsiazekTestowe::SciezkaEisbn, SerwisyKsiazekTestowe::SciezkaOpenLibrary,
          SerwisyKsiazekTestowe::SciezkaBN})
        serwis.awarie[sciezka] = {.zamknijBezOdpowiedzi = true};
    Pokaz();
    Szukaj(kIsbn);
    // Nobody answered, so "no result" would be untrue; the connection paragraph must stand alone.
    EXPECT_EQ(interakcja->komunikaty,
              QStringList{BezPolaczenia("127.0.0.1, 127.0.0.1 i 127.0.0.1")});
    EXPECT_FALSE(okno->BitBtnWstawDane->isEnabled());
}

TEST_F(TFormEisbnTest, ZnalezionaKsiazkaZOkladkaIWstawienie) {
    serwis.eisbn[kIsbn] = FiksturaIsbn("onix_pelny.xml");
    serwis.openLibrary[kIsbn] = FiksturaIsbn("openlibrary_pelny.json");
    std::optional<ZnalezionaKsiazka> ksiazka;
    dialogi->Dodaj("TFormEisbn", [&](QDialog& d) {
        auto& dlg = static_cast<TFormEisbn&>(d);
        Szukaj(kIsbn);
        EXPECT_TRUE(interakcja->komunikaty.isEmpty());
        EXPECT_TRUE(dlg.BitBtnWstawDane->isEnabled());
        const QString przod = serwis.Adres() + QStringLiteral("/okladki/przod.jpg");
        // The page is the record's own table inside the common wrapper, so page and record cannot
        // drift apart.
        EXPECT_EQ(ZapisanaStrona(), Strona(DaneKsiazkiIsbn().TabelaHTML()));
        EXPECT_TRUE(ZapisanaStrona().contains(przod.toUtf8()));
        // The cover was fetched once, before the page, and lies in the document.
        EXPECT_EQ(serwis.cele.count(QStringLiteral("/okladki/przod.jpg")), 1);
        // e-ISBN already gave a cover, so the one from Open Library is not fetched.
        EXPECT_FALSE(serwis.cele.contains(QStringLiteral("/okladki/ol-l.jpg")));
        const QVariant obraz =
            dlg.WebBrowser1->document()->resource(QTextDocument::ImageResource, QUrl(przod));
        // The 300 pixel wide JPEG is held scaled down to 145.
        EXPECT_EQ(obraz.value<QImage>().width(), 145);
        const QString tekst = dlg.WebBrowser1->toPlainText();
        EXPECT_TRUE(tekst.contains(QStringLiteral("Zielnik & ogród; Zielnik miejski")));
        // Open Library only fills what e-ISBN left empty: the page count stays e-ISBN's.
        EXPECT_TRUE(tekst.contains(QStringLiteral("320")));
        // 336 is the page count from Open Library, which e-ISBN's 320 must keep out.
        EXPECT_FALSE(tekst.contains(QStringLiteral("336")));
        Zrzut(dlg, QStringLiteral("isbn_znaleziona"));
        dlg.BitBtnWstawDane->click();
        return dlg.result();
    });
    ksiazka = okno->WyszukajKsiazke();
    ASSERT_TRUE(ksiazka.has_value());
    EXPECT_EQ(ksiazka->isbn, kIsbn);
    EXPECT_EQ(ksiazka->okladkaPrzod, serwis.Adres() + QStringLiteral("/okladki/przod.jpg"));
    EXPECT_EQ(ksiazka->okladkaTyl, serwis.Adres() + QStringLiteral("/okladki/tyl.jpg"));
    // Must stop the test on failure, because pola[1] is read next.
    ASSERT_EQ(ksiazka->pola.size(), 15);
    // The value carries a plain "&", not the escaped form HTML needs.
    EXPECT_EQ(ksiazka->pola[1].wartosc, u"Zielnik & ogród; Zielnik miejski");
}

TEST_F(TFormEisbnTest, OkladkaKtoraNiePrzyszla) {
    struct Przypadek {
        const char* opis;
        OdpowiedzSerweraTestowego odpowiedz;
    };
    // Three ways to get no cover: an error status, a body that is not a picture, and a dropped
    // connection. In each the book must still be found, without a message.
    const Przypadek przypadki[] = {
        {"404", {.status = 404, .tresc = "Not found"}},
        {"nie obraz", {.tresc = "<html>to nie okladka</html>"}},
        {"zerwane", {.zamknijBezOdpowiedzi = true}},
    };
    serwis.eisbn[kIsbn] = FiksturaIsbn("onix_pelny.xml");
    Pokaz();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case is a new picture server: the view keeps a cover it already holds.
        serwis.awarie.clear();
        serwis.awarie["/okladki/przod.jpg"] = p.odpowiedz;
        // An empty address with a null image makes the view drop the cover of the previous case.
        okno->WebBrowser1->UstawOkladke(QUrl(), QImage());
        Szukaj(kIsbn);
        EXPECT_TRUE(interakcja->komunikaty.isEmpty());
        EXPECT_TRUE(okno->BitBtnWstawDane->isEnabled());
        EXPECT_EQ(ZapisanaStrona(), Strona(DaneKsiazkiIsbn().TabelaHTML()));
        EXPECT_TRUE(okno->WebBrowser1->toPlainText().contains(QStringLiteral("Zielnik miejski")));
        const QUrl przod(serwis.Adres() + QStringLiteral("/okladki/przod.jpg"));
        // A missing resource and a null image both read as null here, so either counts as no
        // cover.
        EXPECT_TRUE(okno->WebBrowser1->document()
                        ->resource(QTextDocument::ImageResource, przod)
                        .value<QImage>()
                        .isNull());
    }
}

TEST_F(TFormEisbnTest, WartosciEisbnUzupelnioneZOpenLibrary) {
    serwis.eisbn[kIsbn] = FiksturaIsbn("onix_przestrzen.xml");
    serwis.openLibrary[kIsbn] = FiksturaIsbn("openlibrary_pelny.json");
    Pokaz();
    Szukaj(kIsbn);
    const QString tekst = okno->WebBrowser1->toPlainText();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Tytuł w przestrzeni nazw")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("Zielnik z Open Library")));
    // The same 336 that the full record keeps out appears here, because this e-ISBN record has no
    // page count.
    EXPECT_TRUE(tekst.contains(QStringLiteral("336")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Open Wydawca")));
    const QUrl okladka(serwis.Adres() + QStringLiteral("/okladki/ol-l.jpg"));
    EXPECT_TRUE(okno->WebBrowser1->document()
                    ->resource(QTextDocument::ImageResource, okladka)
                    .canConvert<QImage>());
    Zrzut(*okno, QStringLiteral("isbn_uzupelniona"));
}

TEST_F(TFormEisbnTest, StronaNieSiegaPoNicPozaOkladka) {
    // A page that names other pictures shows none of them: nothing is fetched, no file read.
    QFile obcy(folder.filePath(QStringLiteral("obcy.png")));
    ASSERT_TRUE(obcy.open(QIODevice::WriteOnly));
    obcy.write(Okladka(Qt::red));
    obcy.close();
    // Both pictures exist, one on disk and one at the fake server, so an invalid result means the
    // view refused them, not that they were missing.
    for (const QUrl& adres : {QUrl::fromLocalFile(obcy.fileName()),
                              QUrl(serwis.Adres() + QStringLiteral("/okladki/tyl.jpg"))})
        EXPECT_FALSE(
            okno->WebBrowser1->loadResource(QTextDocument::ImageResource, adres).isValid());
    EXPECT_TRUE(serwis.cele.isEmpty());
}

TEST_F(TFormEisbnTest, OpcjaKolejnosciZachowanaPoAnuluj) {
    dialogi->Dodaj("TFormEisbn", [&](QDialog& d) {
        auto& dlg = static_cast<TFormEisbn&>(d);
        EXPECT_FALSE(dlg.CheckBoxInvertName->isChecked());
        dlg.CheckBoxInvertName->click();
        // The option changes with the click itself, before the dialog closes, which is why
        // cancelling does not undo it.
        EXPECT_TRUE(gISBNImiePierwsze);
        dlg.BitBtn3->click();
        return dlg.result();
    });
    EXPECT_FALSE(okno->WyszukajKsiazke().has_value());
    EXPECT_TRUE(gISBNImiePierwsze);

    // Reopened: the option shows, and closing the window keeps what the box says.
    dialogi->Dodaj("TFormEisbn", [&](QDialog& d) {
        auto& dlg = static_cast<TFormEisbn&>(d);
        EXPECT_TRUE(dlg.CheckBoxInvertName->isChecked());
        // setChecked() emits toggled() but not clicked(), so this covers a change that did not
        // come from a mouse click.
        dlg.CheckBoxInvertName->setChecked(false);
        dlg.close();
        return dlg.result();
    });
    EXPECT_FALSE(okno->WyszukajKsiazke().has_value());
    EXPECT_FALSE(gISBNImiePierwsze);
}

TEST_F(TFormEisbnTest, ImiePierwszeZOpcji) {
    serwis.eisbn[kIsbn] = FiksturaIsbn("onix_przestrzen.xml");
    // Set after the window was built, so the box has to follow the option when shown; otherwise
    // the single click below would not switch it off.
    gISBNImiePierwsze = true;
    Pokaz();
    Szukaj(kIsbn);
    EXPECT_EQ(DaneKsiazkiIsbn().Wartosc(QStringLiteral("Autor")), u"Jan Wierzba");
    okno->CheckBoxInvertName->click();
    // The new order is checked on a record built by a fresh search.
    Szukaj(kIsbn);
    EXPECT_EQ(DaneKsiazkiIsbn().Wartosc(QStringLiteral("Autor")), u"Wierzba Jan");
}

TEST_F(TFormEisbnTest, OdnosnikiOtwieraPowloka) {
    const QString tekst = okno->HTMLabel1->text();
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Dane pochodzą z serwisu <a href=")));
    EXPECT_EQ(tekst.count(QStringLiteral("<a href=")), 3);
    EXPECT_TRUE(tekst.contains(QStringLiteral("</a>, <a")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("</a> lub <a")));
    // The signal is emitted directly, as finding the link's position in the label would depend on
    // fonts and layout. The fake shell records the address instead of opening a browser.
    emit okno->HTMLabel1->linkActivated(serwis.Adres());
    EXPECT_EQ(powloka->otwarte, QStringList{serwis.Adres()});
}

} // namespace
