// The export page of the import dialog against the fake catalogue service on 127.0.0.1.
#include "TestImportu.h"
#include "fakes/CertyfikatyTestowe.h"
#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiSpecjalne.h"
#include "fakes/PlikiTestowe.h"
#include "fakes/PowlokaTestowa.h"
#include "fakes/SerwisKataloguTestowy.h"
#include "fakes/SrodowiskoTestowe.h"
#include "import/TFormImportCSV.h"
#include "model/Baza.h"
#include "model/Obiekt.h"
#include "model/OpisAtr.h"
#include "model/Zmienneglobalne.h"
#include "platform/AdresyUslug.h"
#include "platform/KlientHttp.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a record in memory only and writes nothing to disk, so the path may name a missing file,
// a folder or a web address. With no hash passed Skrot stays empty, which lets a test see later
// whether the export filled it in.
TPlikM Plik(const QString& sciezka, const QString& nazwa, const QString& skrot = QString()) {
    TPlikM plik;
    plik.Sciezka = sciezka;
    plik.Nazwa = nazwa;
    plik.Skrot = skrot;
    return plik;
}

// Gives the SHA-256 as 64 lower-case hex digits. The tests compare it literally with what the
// service received and with Skrot, so the export has to use the same lower-case form; a hash in
// capitals would count as a different file.
QString Sha(const QByteArray& bajty) {
    return QString::fromLatin1(QCryptographicHash::hash(bajty, QCryptographicHash::Sha256).toHex());
}

} // namespace

// Common ground of the export tests. SetUp points the dialog at the fake service, a test fills
// gBaza through DodajZbior and DodajObiekt, Eksportuj drives the page as a user would, and the
// results are then read from two sides: what serwis received and what the dialog logged. The file
// helpers write to the media folder, so they belong before Eksportuj.
class EksportKatalogu : public TestImportu {
protected:
    // Runs once before the first test of a suite, so the test CA is in place before a request goes
    // out. LogowanieNieudane inherits it and is a suite of its own, so within one process the call
    // is made again for it.
    static void SetUpTestSuite() { ZaufajTestowemuCA(); }

    void SetUp() override {
        TestImportu::SetUp();
        // The variable is set before the dialog is built, so the dialog finds the fake service
        // whether it reads the address in its constructor or only when the export starts.
        qputenv(ZmiennaAdresuUslugi(UslugaSieciowa::KatalogOnline), serwis.Adres().toUtf8());
        // Added before a test can add its own types, so the books are row 0 of the list and
        // Eksportuj({0}) means the books throughout. A type added by a test body comes after them,
        // as row 1.
        ksiazki = DodajZbior(QStringLiteral("KS"), QStringLiteral("Książki"));
        dialog = std::make_unique<TFormImportCSV>();
    }
    // The order matters: the dialog goes first, while the database, the address variable and the
    // fake service still stand, and the base class cleans up last. Passing 0 brings back the
    // client's default time limit, which the login tests may have shortened. Whatever the fake
    // service noted in bledy fails the test here, even when the checks in its body passed.
    void TearDown() override {
        dialog.reset();
        qunsetenv(ZmiennaAdresuUslugi(UslugaSieciowa::KatalogOnline));
        klientHttp().UstawLimitCzasu(0);
        EXPECT_TRUE(serwis.bledy.isEmpty()) << serwis.bledy.join(u'\n').toStdString();
        TestImportu::TearDown();
    }

    // The second name is made by adding "_1", so "Książki" gives "Książki_1", the text the
    // template test looks for in NameSingle. The returned pointer does not own the type; gBaza
    // took it over with the move.
    KWModulItem* DodajZbior(const QString& kod, const QString& nazwa) {
        auto modul = std::make_unique<KWModulItem>(nazwa, nazwa + QStringLiteral("_1"), kod);
        modul->DodajAtrybutySystemowe(false);
        return gBaza->DodajModul(std::move(modul));
    }

    // The number is taken just before the entry is added, so entries are numbered in the order of
    // the calls, as in "Obiekt: 1 - Lalka" and "Obiekt: 2 - Potop". Value 1 is the name. The code
    // is only stored and need not belong to a type that exists. The list owns the entry, and tests
    // go on changing it through the returned pointer.
    TObiektPX* DodajObiekt(const QString& kod, const QString& nazwa) {
        auto o = std::make_unique<TObiektPX>(gBaza->Obiekty.get());
        o->UstawNumer(gBaza->Obiekty->NastepnyNumer(), false);
        o->KOD = kod;
        o->UstawWartosc(1, nazwa, true);
        return gBaza->Obiekty->Dodaj(std::move(o));
    }

    // A file of the media store: the record names it with "#".
    TPlikM PlikMultimediow(const QString& nazwa, const QByteArray& bajty,
                           const QString& opis = QString()) {
        // The folder and the name are joined without a separator, so gFolderMultimedia has to end
        // with one. The record gets the same name behind "#", which ties it to the file just
        // written.
        ZapiszBajty(gFolderMultimedia + nazwa, bajty);
        // Without a description the file name is used as the record's name, so "7.jpg" also
        // reaches the service as the picture's Name.
        return Plik(u'#' + nazwa, opis.isEmpty() ? nazwa : opis);
    }

    // The numbers are rows of the type list, not codes or ids. A row past the end would make
    // item() return null and crash the test, so a type must be added before its row is used. The
    // click runs the export before it returns, which is why the callers can read the log and the
    // service's records on the very next line.
    void Eksportuj(const QList<int>& zaznaczone) {
        dialog->UstawTrybOkna(10, false);
        dialog->show();
        for (int i : zaznaczone)
            dialog->CheckListBoxZbiory->item(i)->setCheckState(Qt::Checked);
        dialog->Button3->click();
    }

    // Copies the rows in order, so comparing the whole list also catches an extra, missing or
    // misplaced line, not just a wrong one.
    QStringList Log() const {
        QStringList wynik;
        for (int i = 0; i < dialog->ListBoxLog->count(); ++i)
            wynik << dialog->ListBoxLog->item(i)->text();
        return wynik;
    }

    // Asks isHidden, the widget's own flag, and not isVisible, which would also be false whenever
    // the dialog itself is not shown. One widget left showing is enough for true: a false result
    // proves that all five are hidden, while a true result proves only that at least one is not.
    bool PostepWidoczny() const {
        return !dialog->ProgressBarZb->isHidden() || !dialog->ProgressBarOb->isHidden() ||
               !dialog->LabelZb->isHidden() || !dialog->LabelOb->isHidden() ||
               !dialog->ButtonPrzerwij->isHidden();
    }

    // These members exist before SetUp and outlive TearDown. They are destroyed in reverse order
    // of declaration, so the fake service goes last, after the objects that may still refer to it.
    SerwisKataloguTestowy serwis;
    ZainstalowaneSrodowiskoTestowe srodowisko;
    ZainstalowanaInterakcjaTestowa interakcja;
    ZainstalowanaPowlokaTestowa powloka;
    // Not owned here: gBaza holds the type, and the pointer is good only as long as the database
    // of the current test.
    KWModulItem* ksiazki = nullptr;
    // Released by hand in TearDown. Left to the destructor it would outlive TestImportu::TearDown
    // and could touch a database that is already gone.
    std::unique_ptr<TFormImportCSV> dialog;
};

// The first log line of a run whose login succeeded. After a failed login the log holds a single
// line with the reason instead.
const QString kZalogowany = QStringLiteral("Logowanie: Użytkownik został zalogowany.");
// The last log line of a run that reached its end. It also appears when a template or single
// entries failed, so it does not mean that everything was sent; only a failed login or a stopped
// run leaves it out.
const QString kKoniec = QStringLiteral("Eksport został zakończony poprawnie.");

TEST_F(EksportKatalogu, TheListHoldsTheUserTypesWithTheirCodes) {
    // The dialog was already built in SetUp, so this type can be in the list only if the list is
    // filled when the page is opened, not in the constructor.
    DodajZbior(QStringLiteral("MN"), QStringLiteral("Monety"));
    dialog->UstawTrybOkna(10, false);
    dialog->show();
    // An ASSERT, because the lines below dereference item(1), which would be null in a shorter
    // list.
    ASSERT_EQ(dialog->CheckListBoxZbiory->count(), 2);
    EXPECT_EQ(dialog->CheckListBoxZbiory->item(0)->text(), QStringLiteral("Książki"));
    // The row shows the type's name, while its code travels in the user data.
    EXPECT_EQ(dialog->CheckListBoxZbiory->item(1)->data(Qt::UserRole).toString(),
              QStringLiteral("MN"));
    EXPECT_EQ(dialog->CheckListBoxZbiory->item(1)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(PostepWidoczny());
    EXPECT_EQ(dialog->SciezkaSerwisu, QStringLiteral("/collection.php"));

    // "Załóż teraz" opens the service's sign-up page in the browser.
    emit dialog->LabelZalozKonto->linkActivated(dialog->AdresRejestracji());
    // The shell is replaced by one that records what it is asked to open, so no browser starts and
    // the address can be compared.
    EXPECT_EQ(powloka->otwarte, QStringList{dialog->AdresRejestracji()});
    EXPECT_TRUE(dialog->AdresRejestracji().startsWith(serwis.Adres()));
}

// With nothing checked the run still logs in and still ends properly. The existing book must not
// be sent, which the single "login" action proves.
TEST_F(EksportKatalogu, NoTypeCheckedLogsInAndEnds) {
    DodajObiekt(QStringLiteral("KS"), QStringLiteral("Lalka"));
    Eksportuj({});
    EXPECT_EQ(serwis.akcje, QStringList{QStringLiteral("login")});
    EXPECT_EQ(Log(), (QStringList{kZalogowany, kKoniec}));
    EXPECT_FALSE(dialog->TrwaEksport);
    EXPECT_FALSE(PostepWidoczny());
    // The token stays in the dialog after the run. The failed logins check the opposite, that it
    // is empty.
    EXPECT_EQ(dialog->TokenSerwisu, serwis.token);
    EXPECT_TRUE(interakcja->komunikaty.isEmpty());
}

TEST_F(EksportKatalogu, ATypeWithoutEntriesSendsItsTemplateOnly) {
    // The type "MN" is not even defined in this test. An entry is matched to a checked type by its
    // code, so this one must leave no trace in the log or among the requests.
    DodajObiekt(QStringLiteral("MN"), QStringLiteral("Talar")); // another type's entry
    Eksportuj({0});
    EXPECT_EQ(serwis.akcje, (QStringList{QStringLiteral("login"), QStringLiteral("addtemplate")}));
    ASSERT_EQ(serwis.szablony.size(), 1);
    EXPECT_EQ(serwis.szablony[0]["Name"], QStringLiteral("Książki"));
    EXPECT_EQ(serwis.szablony[0]["NameSingle"], QStringLiteral("Książki_1"));
    EXPECT_EQ(serwis.szablony[0]["ModulID"], ksiazki->ModulID);
    // The status goes out as the text "1", for the template here and for the entries in the next
    // test.
    EXPECT_EQ(serwis.szablony[0]["Status"], QStringLiteral("1"));
    EXPECT_EQ(Log(),
              (QStringList{kZalogowany, QStringLiteral("Eksport zbioru: Książki"), kKoniec}));
}

// Follows two entries through the log and the request fields. The line about files appears for an
// entry without files too, with a count of 0.
TEST_F(EksportKatalogu, TheLogOfATypeWithTwoEntries) {
    TObiektPX* lalka = DodajObiekt(QStringLiteral("KS"), QStringLiteral("Lalka"));
    lalka->UstawWartosc(2, QStringLiteral("17"), true);
    lalka->UstawWartosc(3, QStringLiteral("powieść"), true);
    lalka->UstawWartosc(4, QStringLiteral("Prus"), true);
    DodajObiekt(QStringLiteral("KS"), QStringLiteral("Potop"));
    gBaza->Obiekty->Obiekt(1, false)->UstawWidoczny(false); // a filter hides nothing from it
    Eksportuj({0});
    EXPECT_EQ(Log(), (QStringList{kZalogowany, QStringLiteral("Eksport zbioru: Książki"),
                                  QStringLiteral("Obiekt: 1 - Lalka"),
                                  QStringLiteral("Eksport plików: wysłano 0"),
                                  QStringLiteral("Obiekt: 2 - Potop"),
                                  QStringLiteral("Eksport plików: wysłano 0"), kKoniec}));
    ASSERT_EQ(serwis.obiekty.size(), 2);
    const auto& o = serwis.obiekty[0];
    EXPECT_EQ(o.at("ObjectID"), lalka->ObjectID);
    EXPECT_EQ(o.at("ModulID"), ksiazki->ModulID);
    // Values 1, 2 and 3 have fields of their own: Name, Description and Tags. The rest is packed
    // into Attributes under "F_" and the number, so value 4, "Prus", becomes F_4 and the first
    // three do not show up there again. An entry with nothing more, like "Potop", sends "{}"
    // rather than an empty text.
    EXPECT_EQ(o.at("Name"), QStringLiteral("Lalka"));
    EXPECT_EQ(o.at("Description"), QStringLiteral("17"));
    EXPECT_EQ(o.at("Tags"), QStringLiteral("powieść"));
    EXPECT_EQ(o.at("Status"), QStringLiteral("1"));
    EXPECT_EQ(o.at("Attributes"), QStringLiteral("{\"F_4\":\"Prus\"}"));
    EXPECT_EQ(o.at("Pictures"), QStringLiteral("[]"));
    EXPECT_EQ(o.at("Documents"), QStringLiteral("[]"));
    EXPECT_EQ(serwis.obiekty[1].at("Attributes"), QStringLiteral("{}"));
    // One bar counts the checked types, here 1, and the other the entries of the type, which ends
    // at 2.
    EXPECT_EQ(dialog->ProgressBarZb->maximum(), 1);
    EXPECT_EQ(dialog->ProgressBarOb->value(), 2);
}

TEST_F(EksportKatalogu, TheLogEndsAtItsLastLineAndTheBarAtTheLastEntry) {
    for (int i = 1; i <= 60; ++i)
        DodajObiekt(QStringLiteral("KS"), QStringLiteral("Pozycja %1").arg(i));
    Eksportuj({0});
    const QScrollBar* pasek = dialog->ListBoxLog->verticalScrollBar();
    // Three lines belong to the run: login, type and end. Each entry adds two, its title and its
    // file count, so 60 entries make 3 + 120 = 123 lines.
    ASSERT_EQ(dialog->ListBoxLog->count(), 3 + 2 * 60);
    // Without this check the next one would prove nothing: in a log short enough to need no
    // scrolling, value and maximum are both 0.
    EXPECT_GT(pasek->maximum(), 0);
    EXPECT_EQ(pasek->value(), pasek->maximum());
    EXPECT_EQ(dialog->ProgressBarOb->value(), 60);
}

TEST_F(EksportKatalogu, TheTemplateCarriesEachDefinitionInItsMemberOrder) {
    // DodajAtrybutySystemowe is not called for this type, unlike in DodajZbior, so its template
    // holds just the two definitions below. The empty second name has to arrive as an empty
    // NameSingle.
    auto modul =
        std::make_unique<KWModulItem>(QStringLiteral("Próby"), QString(), QStringLiteral("PR"));
    // The bare definition shows what is sent regardless: ID, Name, Type with its default TEXT,
    // Precision 0 and Align. Members left at their defaults, such as Group or Lookup, are missing
    // from the expected text. The third constructor argument, 100 here and 80 below, is not sent
    // for either.
    auto minimalny = std::make_unique<TOpisAtr>(1001, QStringLiteral("Autor"), 100);
    minimalny->Align = QStringLiteral("L");
    // Sets the optional members, so that each key appears and its place in the order is pinned.
    // The quotes and the backslash in the name must be escaped in the JSON, while "zł" stays as
    // plain UTF-8.
    auto pelny = std::make_unique<TOpisAtr>(1002, QStringLiteral("Cena \"netto\"\\zł"), 80);
    pelny->Group = QStringLiteral("Wycena");
    pelny->Type = QStringLiteral("PRICE");
    pelny->Precision = 2;
    pelny->Align = QStringLiteral("R");
    pelny->Lookup = 1;
    pelny->MemoNumLines = 5;
    pelny->Unique = 1;
    pelny->Dictionary = 2;
    pelny->DictionaryValue = {QStringLiteral(" tanio"), QStringLiteral("drogo\t"), QString()};
    pelny->ComplexAtr1 = 1001;
    pelny->ComplexAtr2 = 1;
    pelny->Common = true;
    pelny->SubTitle = true;
    modul->DodajAtrybut(std::move(minimalny));
    modul->DodajAtrybut(std::move(pelny));
    const KWModulItem* proby = gBaza->DodajModul(std::move(modul));
    // The fake service gets the expected text before the export, as bytes and under the type's own
    // ModulID. The body of this test does not compare the definitions itself, so the key must
    // match the type that is exported.
    serwis.oczekiwaneSzablony[proby->ModulID] =
        QStringLiteral(
            "[{\"ID\":1001,\"Name\":\"Autor\",\"Type\":\"TEXT\",\"Precision\":0,\"Align\":\"L\"},"
            "{\"ID\":1002,\"Name\":\"Cena \\\"netto\\\"\\\\zł\",\"Group\":\"Wycena\","
            "\"Type\":\"PRICE\",\"Precision\":2,\"Align\":\"R\",\"Lookup\":1,\"MemoNumLines\":5,"
            "\"Unique\":1,\"Dictionary\":2,\"DictionaryValue\":\"tanio\\u000d\\u000adrogo\","
            "\"ComplexAtr1\":1001,\"ComplexAtr2\":1,\"Common\":1,\"SubTitle\":1}]")
            .toUtf8();
    // Row 1, because the books from SetUp hold row 0.
    Eksportuj({1});
    ASSERT_EQ(serwis.szablony.size(), 1);
    EXPECT_EQ(serwis.szablony[0]["NameSingle"], QString());
}

// Pins which values reach Attributes and in what order. They follow the order in which they were
// set, not their numbers, so 31 comes before 21. The empty value 1002 is left out, and 2 and 3 go
// to their own fields.
TEST_F(EksportKatalogu, TheEntrysOtherValuesWithTheirCurrencies) {
    TObiektPX* o = DodajObiekt(QStringLiteral("KS"), QStringLiteral("Lalka"));
    o->UstawWartosc(1001, QStringLiteral("abc"), true);
    o->UstawWartosc(1002, QString(), true);
    // The last argument is the currency. The 2 here adds "F_W_31":2 right after the value, while
    // the 0 given for value 21 adds no key. The amount stays text with its comma, "12,50", and is
    // not turned into a number.
    o->UstawWartosc(31, QStringLiteral("12,50"), true, 2);
    o->UstawWartosc(2, QStringLiteral("7"), true);
    o->UstawWartosc(3, QStringLiteral("a\nb"), true);
    o->UstawWartosc(21, QStringLiteral("3"), true, 0);
    o->UstawWartosc(1003, QStringLiteral("\"cytat\"\x01"), true);
    Eksportuj({0});
    ASSERT_EQ(serwis.obiekty.size(), 1);
    EXPECT_EQ(serwis.obiekty[0].at("Attributes"),
              QStringLiteral("{\"F_1001\":\"abc\",\"F_31\":\"12,50\",\"F_W_31\":2,\"F_21\":\"3\","
                             "\"F_1003\":\"\\\"cytat\\\"\\u0001\"}"));
    // Tags is a form field of its own and not part of the JSON, so the line break arrives as it
    // is, without an escape.
    EXPECT_EQ(serwis.obiekty[0].at("Tags"), QStringLiteral("a\nb"));
}

TEST_F(EksportKatalogu, FilesOnTheServerLinksAndMissingFiles) {
    const QByteArray naSerwerze = "zdjęcie, które serwis już ma";
    const QByteArray nowe = "nowy skan";
    serwis.plikiKonta << Sha(naSerwerze).toUpper(); // the service may list capitals
    TObiektPX* o = DodajObiekt(QStringLiteral("KS"), QStringLiteral("Lalka"));
    o->Zdjecia.push_back(PlikMultimediow(QStringLiteral("a.jpg"), naSerwerze, "Okładka"));
    // The same kind of web address is treated differently by place: among the pictures it is
    // dropped, among the documents it is sent as a link.
    o->Zdjecia.push_back(Plik(QStringLiteral("https://example.org/z.jpg"), "Sieć"));
    o->Zdjecia.push_back(Plik(QStringLiteral("#brak.jpg"), "Brak", Sha("dawno usunięte")));
    // The capitals check that the scheme is recognised in any case and that the address is passed
    // on unchanged, not lowered.
    o->Dokumenty.push_back(Plik(QStringLiteral("HTTPS://example.org/o.pdf"), "Opis"));
    o->Dokumenty.push_back(PlikMultimediow(QStringLiteral("d.pdf"), nowe, "Skan"));
    Eksportuj({0});

    EXPECT_EQ(serwis.akcje, (QStringList{QStringLiteral("login"), QStringLiteral("addtemplate"),
                                         QStringLiteral("addfile"), QStringLiteral("addobject")}));
    // Only d.pdf needs an upload. The first picture is found on the account by its hash although
    // the service listed it in capitals, and the entry then refers to it by the lower-case form.
    EXPECT_EQ(serwis.wyslanePliki, std::set<QString>{Sha(nowe)});
    // The count is not the number of uploads: it says 2 after a single addfile. That fits counting
    // a.jpg, already on the account, together with d.pdf, and leaving out the links and the
    // missing file.
    EXPECT_TRUE(Log().contains(QStringLiteral("Eksport plików: wysłano 2")));
    ASSERT_EQ(serwis.obiekty.size(), 1);
    EXPECT_EQ(serwis.obiekty[0].at("Pictures"),
              QStringLiteral("[{\"File\":\"%1\",\"Name\":\"Okładka\"}]").arg(Sha(naSerwerze)));
    EXPECT_EQ(serwis.obiekty[0].at("Documents"),
              QStringLiteral("[{\"File\":\"HTTPS://example.org/o.pdf\",\"Name\":\"Opis\"},"
                             "{\"File\":\"%1\",\"Name\":\"Skan\"}]")
                  .arg(Sha(nowe)));
    // The records take the hashes known now; the missing file keeps its own, by which the cloud
    // backup can still bring it back.
    EXPECT_EQ(o->Zdjecia[0].Skrot, Sha(naSerwerze));
    // A link has no bytes to hash, so its record must stay without one.
    EXPECT_EQ(o->Zdjecia[1].Skrot, QString());
    EXPECT_EQ(o->Zdjecia[2].Skrot, Sha("dawno usunięte"));
    EXPECT_EQ(o->Dokumenty[1].Skrot, Sha(nowe));
}

// The files of the entries are made ready ahead of their sending: a folder where a picture
// should be is passed over, a file larger than what is held in memory is read as it is sent, and
// every file arrives with its own hash, for the first entry and for the ones after it.
TEST_F(EksportKatalogu, EveryKindOfFileIsSentWithItsOwnHash) {
    // One byte more than 16 MiB. Made shorter, the file could fit into memory and the test would
    // no longer cover reading during the upload.
    QByteArray duzy(16 * 1024 * 1024 + 1, '\0');
    // Stamps the start of each 4096-byte block with its number, so that neighbouring blocks differ
    // and swapping them would change the hash. The number is cut to one byte, so the pattern
    // repeats after 256 blocks, that is every 1 MiB.
    for (qsizetype i = 0; i < duzy.size(); i += 4096)
        duzy[i] = char(i / 4096);
    const QByteArray maly = "mały skan";
    const QByteArray drugi = "zdjęcie drugiej pozycji";
    // The path exists but is a folder, so a bare check for existence would take it for a picture.
    QDir().mkpath(gFolderMultimedia + QStringLiteral("folder.jpg"));
    TObiektPX* o = DodajObiekt(QStringLiteral("KS"), QStringLiteral("Lalka"));
    o->Zdjecia.push_back(Plik(QStringLiteral("#folder.jpg"), "Folder"));
    o->Zdjecia.push_back(PlikMultimediow(QStringLiteral("duzy.jpg"), duzy, "Duży"));
    o->Zdjecia.push_back(PlikMultimediow(QStringLiteral("maly.jpg"), maly, "Mały"));
    DodajObiekt(QStringLiteral("KS"), QStringLiteral("Potop"))
        ->Zdjecia.push_back(PlikMultimediow(QStringLiteral("drugi.jpg"), drugi, "Drugi"));
    Eksportuj({0});

    EXPECT_EQ(serwis.wyslanePliki, (std::set<QString>{Sha(duzy), Sha(maly), Sha(drugi)}));
    // "Lalka" has two real pictures beside the folder and "Potop" has one, so each count appears
    // exactly once. The folder neither fails the entry nor is counted.
    EXPECT_EQ(Log().count(QStringLiteral("Eksport plików: wysłano 2")), 1);
    EXPECT_EQ(Log().count(QStringLiteral("Eksport plików: wysłano 1")), 1);
    EXPECT_EQ(Log().last(), kKoniec);
    ASSERT_EQ(serwis.obiekty.size(), 2);
    EXPECT_EQ(serwis.obiekty[0].at("Pictures"),
              QStringLiteral("[{\"File\":\"%1\",\"Name\":\"Duży\"},"
                             "{\"File\":\"%2\",\"Name\":\"Mały\"}]")
                  .arg(Sha(duzy), Sha(maly)));
    // The folder's record must not receive a hash, neither that of empty content nor one belonging
    // to the next file.
    EXPECT_EQ(o->Zdjecia[0].Skrot, QString());
}

// Both entries name the same file with the same bytes, and two uploads are expected: sending the
// file for the first entry does not spare the second one from sending it again.
TEST_F(EksportKatalogu, TheSameNewFileGoesOncePerEntry) {
    const QByteArray bajty = "wspólne zdjęcie";
    for (const QString& nazwa : {QStringLiteral("Lalka"), QStringLiteral("Potop")})
        DodajObiekt(QStringLiteral("KS"), nazwa)
            ->Zdjecia.push_back(PlikMultimediow(QStringLiteral("w.jpg"), bajty));
    Eksportuj({0});
    EXPECT_EQ(serwis.akcje.count(QStringLiteral("addfile")), 2);
    EXPECT_EQ(serwis.obiekty.size(), 2);
}

// More entries than the files made ready ahead, among entries of a type not exported: each entry
// goes once, in order, naming its own picture.
TEST_F(EksportKatalogu, ALongRunAmongOtherEntriesSendsEachEntryWithItsOwnFile) {
    DodajZbior(QStringLiteral("MO"), QStringLiteral("Monety"));
    constexpr int kWpisow = 100;
    QStringList skroty;
    for (int i = 0; i < kWpisow; ++i) {
        const QString nazwa = QStringLiteral("Pozycja %1").arg(i);
        const QByteArray bajty = QStringLiteral("zdjęcie %1").arg(i).toUtf8();
        DodajObiekt(QStringLiteral("KS"), nazwa)
            ->Zdjecia.push_back(PlikMultimediow(QStringLiteral("%1.jpg").arg(i), bajty));
        skroty << Sha(bajty);
        // Mixes a coin in after every third book, 34 in all for 0, 3, up to 99, so the books are
        // not neighbours in the database. The coins share one content, and its hash would show up
        // in the set of sent files if a coin slipped into the export.
        if (i % 3 == 0)
            DodajObiekt(QStringLiteral("MO"), nazwa)
                ->Zdjecia.push_back(PlikMultimediow(QStringLiteral("m%1.jpg").arg(i), "moneta"));
    }
    Eksportuj({0});

    EXPECT_EQ(Log().last(), kKoniec);
    EXPECT_EQ(serwis.wyslanePliki, std::set<QString>(skroty.begin(), skroty.end()));
    // An ASSERT, since the loop below indexes the received entries up to kWpisow.
    ASSERT_EQ(serwis.obiekty.size(), kWpisow);
    for (int i = 0; i < kWpisow; ++i) {
        EXPECT_EQ(serwis.obiekty[i].at("Name"), QStringLiteral("Pozycja %1").arg(i));
        // A file prepared for one entry but attached to another would show here, as each picture
        // has its own bytes and hash. The hash is filled in first; it holds only hex digits, so it
        // cannot contain a marker that the second arg would replace.
        EXPECT_EQ(serwis.obiekty[i].at("Pictures"),
                  QStringLiteral("[{\"File\":\"%1\",\"Name\":\"%2.jpg\"}]")
                      .arg(skroty[i])
                      .arg(i));
    }
}

// The log of the books "Lalka" and "Potop" exported when a file of the first fails as `blad`
// says: the first is not sent, the second is.
namespace {
// `blad` is the complete log line, not just the reason. "Lalka" then gets the general upload error
// in place of the count of sent files, and the run still closes with its usual last line.
QStringList LogPierwszegoBezPliku(const QString& blad) {
    return {kZalogowany,
            QStringLiteral("Eksport zbioru: Książki"),
            QStringLiteral("Obiekt: 1 - Lalka"),
            blad,
            QStringLiteral("Eksport plików: Błąd wysyłania plików na serwer!"),
            QStringLiteral("Obiekt: 2 - Potop"),
            QStringLiteral("Eksport plików: wysłano 0"),
            kKoniec};
}
} // namespace

TEST_F(EksportKatalogu, ARefusedUploadSkipsTheEntryAndGoesOn) {
    const QByteArray odrzucany = "za duży plik";
    // The fake service refuses by content, so the hash has to be registered before the export
    // starts.
    serwis.odrzucanePliki.insert(Sha(odrzucany));
    TObiektPX* pierwszy = DodajObiekt(QStringLiteral("KS"), QStringLiteral("Lalka"));
    pierwszy->Zdjecia.push_back(PlikMultimediow(QStringLiteral("x.jpg"), odrzucany, "Zdjęcie"));
    // An outdated hash is planted to show that a refused upload leaves the record as it was. A
    // successful one would have replaced it, as the earlier test of the hashes shows.
    pierwszy->Zdjecia.back().Skrot = QStringLiteral("stary");
    pierwszy->Dokumenty.push_back(PlikMultimediow(QStringLiteral("y.pdf"), "po nim"));
    DodajObiekt(QStringLiteral("KS"), QStringLiteral("Potop"));
    Eksportuj({0});

    // The line names the file by the record's name, "Zdjęcie", not by its path, and passes on the
    // reason the service gave.
    EXPECT_EQ(Log(), LogPierwszegoBezPliku(
                         QStringLiteral("Plik [Zdjęcie] Status: Przekroczono limit plików.")));
    // The file after the refused one is not tried; only the second entry is sent.
    EXPECT_EQ(serwis.akcje.count(QStringLiteral("addfile")), 1);
    ASSERT_EQ(serwis.obiekty.size(), 1);
    EXPECT_EQ(serwis.obiekty[0].at("Name"), QStringLiteral("Potop"));
    EXPECT_EQ(pierwszy->Zdjecia[0].Skrot, QStringLiteral("stary"));
}

// A file that is there but cannot be read is blamed on the disk, not on the server, and the
// entry is not sent.
TEST_F(EksportKatalogu, AnUnreadableFileIsLoggedAsSuchAndSkipsTheEntry) {
    // The path has no "#", so it is used as it stands and not looked up in the media folder. The
    // helper gives an empty path where no such file can be had, and then the test is skipped
    // instead of passing without proof.
    const QString sciezka = PlikNieczytelny();
    if (sciezka.isEmpty())
        GTEST_SKIP() << "brak pliku, którego odczyt się nie udaje";
    DodajObiekt(QStringLiteral("KS"), QStringLiteral("Lalka"))
        ->Zdjecia.push_back(Plik(sciezka, QStringLiteral("Pamięć")));
    DodajObiekt(QStringLiteral("KS"), QStringLiteral("Potop"));
    Eksportuj({0});

    EXPECT_EQ(Log(), LogPierwszegoBezPliku(
                         QStringLiteral("Plik [Pamięć] Nie można odczytać pliku: /proc/self/mem")));
    // The reading error must stop the entry before an upload begins, so the service sees no
    // addfile at all.
    EXPECT_EQ(serwis.akcje.count(QStringLiteral("addfile")), 0);
    ASSERT_EQ(serwis.obiekty.size(), 1);
    EXPECT_EQ(serwis.obiekty[0].at("Name"), QStringLiteral("Potop"));
}

TEST_F(EksportKatalogu, FailedTemplateAndEntryAreLoggedAndTheExportGoesOn) {
    DodajObiekt(QStringLiteral("KS"), QStringLiteral("Lalka"));
    DodajObiekt(QStringLiteral("KS"), QStringLiteral("Potop"));
    // The fake calls this for each request of the named action and sends whatever the function
    // leaves in the answer, which is why both entries fail below. A template the service rejects
    // does not stop the entries of that type from being tried.
    serwis.awarie["addtemplate"] = [](OdpowiedzSerweraTestowego& o) {
        o = OdpowiedzKatalogu({{"status", "ERROR"}, {"msg", "Zbiór istnieje."}});
    };
    serwis.awarie["addobject"] = [](OdpowiedzSerweraTestowego& o) {
        o = OdpowiedzKatalogu({{"status", "ERROR"}, {"msg", "Zły obiekt."}});
    };
    Eksportuj({0});
    EXPECT_EQ(Log(),
              (QStringList{kZalogowany, QStringLiteral("Eksport zbioru: Książki"),
                           QStringLiteral("Tworzenie zbioru: Zbiór istnieje."),
                           QStringLiteral("Obiekt: 1 - Lalka"),
                           QStringLiteral("Eksport plików: wysłano 0"),
                           QStringLiteral("Błąd: Zły obiekt."), QStringLiteral("Obiekt: 2 - Potop"),
                           QStringLiteral("Eksport plików: wysłano 0"),
                           QStringLiteral("Błąd: Zły obiekt."), kKoniec}));
}

// Everything that goes on the wire, request by request: the method, the target, the headers
// and the body, with only the random multipart boundary and the server's port taken out.
TEST_F(EksportKatalogu, TheRequestsOnTheWireStayByteForByte) {
    // The ids are part of the request bodies, so they are set to fixed texts here and for the
    // three entries. Otherwise the hashes of the bodies could not be compared with constants.
    ksiazki->ModulID = QStringLiteral("{M-1}");
    const QByteArray naSerwerze = "zdjęcie, które serwis już ma";
    serwis.plikiKonta << Sha(naSerwerze);
    const QByteArray odrzucany = "odrzucony skan";
    serwis.odrzucanePliki.insert(Sha(odrzucany));
    TObiektPX* lalka = DodajObiekt(QStringLiteral("KS"), QStringLiteral("Lalka"));
    lalka->ObjectID = QStringLiteral("{O-1}");
    // Quotes and a CR LF inside a field check that the text goes into the multipart body unchanged
    // in form from run to run.
    lalka->UstawWartosc(2, QStringLiteral("opis \"w cudzysłowie\"\r\nz nową linią"), true);
    lalka->UstawWartosc(3, QStringLiteral("powieść"), true);
    lalka->UstawWartosc(4, QStringLiteral("Prus"), true);
    lalka->Zdjecia.push_back(PlikMultimediow(QStringLiteral("a.jpg"), naSerwerze, "Okładka"));
    // The quotes are in the file name itself, which ends up inside a quoted header parameter of
    // the multipart body.
    lalka->Zdjecia.push_back(
        PlikMultimediow(QStringLiteral("b \"x\".jpg"), QByteArray(70000, 'b')));
    // An empty file is still a file: it gets an upload of its own, the request of 897 bytes below.
    lalka->Zdjecia.push_back(PlikMultimediow(QStringLiteral("pusty.jpg"), QByteArray()));
    lalka->Dokumenty.push_back(Plik(QStringLiteral("https://example.org/o.pdf"), "Opis"));
    lalka->Dokumenty.push_back(Plik(QStringLiteral("#brak.pdf"), "Brak"));
    TObiektPX* potop = DodajObiekt(QStringLiteral("KS"), QStringLiteral("Potop"));
    potop->ObjectID = QStringLiteral("{O-2}");
    potop->Zdjecia.push_back(PlikMultimediow(QStringLiteral("c.jpg"), "trzecie"));
    // Refused after c.jpg was accepted, so "Potop" makes two uploads but no addobject.
    potop->Zdjecia.push_back(PlikMultimediow(QStringLiteral("r.jpg"), odrzucany));
    TObiektPX* trzeci = DodajObiekt(QStringLiteral("KS"), QStringLiteral("Trylogia"));
    trzeci->ObjectID = QStringLiteral("{O-3}");
    trzeci->Zdjecia.push_back(PlikMultimediow(QStringLiteral("d.jpg"), QByteArray(300000, 'd')));
    Eksportuj({0});

    // The port differs between runs and appears in the Host header, so it is replaced by a fixed
    // word before comparing.
    const QByteArray port = QByteArray::number(serwis.serwer.Port());
    QStringList zadania;
    for (const OdebraneZadanieHttp& z : serwis.serwer.Zadania()) {
        const QByteArray typ = z.Naglowek("Content-Type");
        const qsizetype i = typ.indexOf("boundary=\"");
        // Skips the 10 characters of boundary=" and drops the closing quote, so the boundary has
        // to be the last parameter of the header. A request without one leaves granica empty and
        // its text unreplaced.
        const QByteArray granica = i < 0 ? QByteArray() : typ.mid(i + 10).chopped(1);
        QByteArray opis = z.metoda + ' ' + z.sciezka + '\n';
        for (const auto& [nazwa, wartosc] : z.naglowki)
            opis += nazwa + ": " + QByteArray(wartosc).replace(port, "PORT") + '\n';
        QByteArray tresc = z.tresc;
        if (!granica.isEmpty()) {
            // The fixed length matters: the boundary is repeated in the body, and if its size
            // varied, so would the expected Content-Length values.
            EXPECT_EQ(granica.size(), 47);
            opis.replace(granica, "GRANICA");
            tresc.replace(granica, "GRANICA");
        }
        // The headers stay readable and only the body is reduced to its hash, so a failed
        // comparison shows at once which of the two differs.
        zadania << QString::fromUtf8(opis) + Sha(tresc);
    }
    const QString naglowki = QStringLiteral(
        "POST /collection.php\nHost: 127.0.0.1:PORT\nUser-Agent: Tessaro\n"
        "Content-Type: multipart/form-data; boundary=\"GRANICA\"\nContent-Length: %1\n");
    // Each row holds the Content-Length as sent and the hash of the body after the boundary was
    // replaced, so a change to the form alters both. The lengths can be checked against each
    // other: c.jpg has 7 bytes and d.jpg 300000, and with names of equal length both add 893,
    // giving 900 and 300893. The picture already on the account, the link and the missing file
    // have no row.
    const QList<std::pair<int, QString>> oczekiwane = {
        {397, "97147f2e3ea64c1d5f3936ee1197d825d4079106f56b1491a49915865f816c02"},   // login
        {1830, "5306132f102b6f924e81dea0b49337eb06faad26ca49f350ebff617adbf35be2"},  // addtemplate
        {70901, "6678989937005bfe4f453df782eea90dbb47e373759c45afb29f4479b3f0ccd5"}, // addfile of b
                                                                                     // "x".jpg
        {897, "852a40331902b940421ccc590a227449cd0f5d12aeb57d5686e56ce1e2f54869"}, // addfile of the
                                                                                   // empty file
        {1747,
         "2054b64f958abff76c08c74274d06b3ee191efd884dc4dea2b17a397d376bbc9"}, // addobject Lalka
        {900,
         "8d9dcd90b6c2b5b492256b368d15460f5db533e5cc08c6537efdf3d2f70ddb07"}, // addfile of c.jpg
        {907,
         "ccabda9f3df41ffce94ffa3b54c8ab86a3fb31d886f981f3156f82815134eb19"}, // addfile refused: no
                                                                              // addobject of Potop
        {300893,
         "dc0ca5c774d8ae32168362b90de79efc1ec8ad4c4063b579e6fc8466dd1e360c"}, // addfile of d.jpg
        {1447,
         "d19ba70918a247d45a4b4c83b4f3876e48af232c4e12d03ef8e12236395fc2d8"}, // addobject Trylogia
    };
    // The numbers of requests must agree before the loop pairs them by position. On a mismatch the
    // whole traffic is printed, since a single extra request would shift all rows after it.
    ASSERT_EQ(zadania.size(), oczekiwane.size()) << zadania.join(u'\n').toStdString();
    for (qsizetype n = 0; n < zadania.size(); ++n)
        EXPECT_EQ(zadania[n], naglowki.arg(oczekiwane[n].first) + oczekiwane[n].second)
            << "zapytanie " << n;
}

// One way for the login to fail: how to prepare the fake service, and the message the user must
// see. The name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
struct PrzypadekLogowania {
    const char* nazwa;
    std::function<void(SerwisKataloguTestowy&)> przygotuj;
    QString komunikat;
    // The client's limit of silence: its default unless the case is about silence. A short
    // limit belongs only to the side under test, so that a busy machine passes the rest.
    int limitCzasuMs = 0;
};

// GoogleTest finds this by the argument's type and prints the case's name; without it the report
// would show the raw bytes of the struct.
void PrintTo(const PrzypadekLogowania& p, std::ostream* os) {
    *os << p.nazwa;
}

// A parameterised suite on top of the same fixture, so each case starts with a new service,
// database and dialog.
class LogowanieNieudane : public EksportKatalogu,
                          public ::testing::WithParamInterface<PrzypadekLogowania> {};

TEST_P(LogowanieNieudane, EndsTheExportBeforeAnyOtherRequest) {
    DodajObiekt(QStringLiteral("KS"), QStringLiteral("Lalka"));
    GetParam().przygotuj(serwis);
    // Set for the export about to run and undone in TearDown. The 0 of most cases keeps the
    // default.
    klientHttp().UstawLimitCzasu(GetParam().limitCzasuMs);
    Eksportuj({0});
    // The network layer may try a dropped request again; nothing but the login is sent. A short
    // limit may run out before a loaded machine has even delivered the login.
    if (GetParam().limitCzasuMs == 0) {
        EXPECT_FALSE(serwis.akcje.isEmpty());
    }
    // All recorded actions are logins, however many attempts there were. It also holds for an
    // empty list, which the check above allows only for a case with a short limit.
    EXPECT_EQ(serwis.akcje.count(QStringLiteral("login")), serwis.akcje.size());
    // Exactly one message, and the log repeats the same text behind "Logowanie: ", so neither
    // place may word the failure differently.
    EXPECT_EQ(interakcja->komunikaty, QStringList{GetParam().komunikat})
        << interakcja->komunikaty.join(u'|').toStdString();
    EXPECT_EQ(Log(), QStringList{QStringLiteral("Logowanie: ") + GetParam().komunikat});
    // Also guards the case with code 500, whose answer carries a token beside the error: a token
    // from a failed login must not be kept.
    EXPECT_EQ(dialog->TokenSerwisu, QString());
    EXPECT_FALSE(dialog->TrwaEksport);
    EXPECT_FALSE(PostepWidoczny());
}

// A page that came but is not the service's JSON is not blamed on the connection.
const QString kNieTenSerwis = QStringLiteral(
    "Nie można odczytać odpowiedzi serwisu [127.0.0.1]: to nie jest odpowiedź tego serwisu (kod "
    "HTTP 200).");

INSTANTIATE_TEST_SUITE_P(
    Awarie, LogowanieNieudane,
    ::testing::Values(PrzypadekLogowania{"Odmowa",
                                         [](SerwisKataloguTestowy& s) { s.haslo = "inne"; },
                                         QStringLiteral("Niepoprawne dane logowania!")},
                      PrzypadekLogowania{"Blad500",
                                         [](SerwisKataloguTestowy& s) {
                                             s.awarie["login"] = [](OdpowiedzSerweraTestowego& o) {
                                                 // The service's own message takes precedence over
                                                 // the HTTP code, so the user reads "Awaria bazy."
                                                 // and not the number 500.
                                                 o = OdpowiedzKatalogu({{"status", "ERROR"},
                                                                        {"msg", "Awaria bazy."},
                                                                        {"token", "t"}},
                                                                       500);
                                             };
                                         },
                                         QStringLiteral("Awaria bazy.")},
                      PrzypadekLogowania{"ZlyJson",
                                         [](SerwisKataloguTestowy& s) {
                                             s.awarie["login"] = [](OdpowiedzSerweraTestowego& o) {
                                                 // Only the body is replaced and the code stays 200,
                                                 // as the expected message says. The JSON breaks off
                                                 // after the token's key, so a part of it looks
                                                 // right, yet it must be rejected as a whole.
                                                 o.tresc = "{\"status\":\"OK\",\"token\":";
                                             };
                                         },
                                         kNieTenSerwis},
                      PrzypadekLogowania{"StronaHtml",
                                         [](SerwisKataloguTestowy& s) {
                                             s.awarie["login"] = [](OdpowiedzSerweraTestowego& o) {
                                                 o.tresc = "<html><body>Zaloguj się do sieci "
                                                           "hotelowej</body></html>";
                                             };
                                         },
                                         kNieTenSerwis},
                      PrzypadekLogowania{"Blad502BezKomunikatu",
                                         [](SerwisKataloguTestowy& s) {
                                             s.awarie["login"] = [](OdpowiedzSerweraTestowego& o) {
                                                 // With no message in the answer, the text falls back
                                                 // to naming the HTTP code.
                                                 o = OdpowiedzKatalogu({{"status", "ERROR"}}, 502);
                                             };
                                         },
                                         QStringLiteral("Serwer odpowiedział kodem 502.")},
                      PrzypadekLogowania{"BezOdpowiedzi",
                                         [](SerwisKataloguTestowy& s) {
                                             s.awarie["login"] = [](OdpowiedzSerweraTestowego& o) {
                                                 o.zamknijBezOdpowiedzi = true;
                                             };
                                         },
                                         QStringLiteral(
                                             "Błąd połączenia z serwerem: serwer zamknął "
                                             "połączenie.")},
                      PrzypadekLogowania{"Cisza",
                                         [](SerwisKataloguTestowy& s) {
                                             s.awarie["login"] = [](OdpowiedzSerweraTestowego& o) {
                                                 // The answer is held back for 4000 ms against a
                                                 // limit of 1000 ms, so the client gives up well
                                                 // before it could arrive.
                                                 o.opoznienieMs = 4000;
                                             };
                                         },
                                         QStringLiteral("Przekroczono czas oczekiwania na "
                                                        "odpowiedź serwera."),
                                         1000}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(EksportKatalogu, StoppingMidRunSendsNothingMoreAndHoldsTheDialogUntilTheLoopReturns) {
    for (const char* nazwa : {"Lalka", "Potop", "Faraon"})
        DodajObiekt(QStringLiteral("KS"), QString::fromUtf8(nazwa));
    // Lets the hook act on the first addobject only, and the ASSERT after the export proves that
    // it ran at all. Without that, the checks inside the hook could be skipped unnoticed.
    bool sprawdzono = false;
    // Called while the export waits for the answer to this request, so the clicks below happen
    // inside the running loop. The function captures locals by reference and is taken out before
    // the second export.
    serwis.przyAkcji = [&](const QString& akcja, const SerwisKataloguTestowy::Pola&) {
        if (akcja != u"addobject" || sprawdzono)
            return;
        sprawdzono = true;
        EXPECT_TRUE(PostepWidoczny());
        // Stopping shows at once: the bars disappear and the log gets its line, although the loop
        // has not returned and TrwaEksport is still set.
        dialog->ButtonPrzerwij->click();
        EXPECT_FALSE(PostepWidoczny());
        EXPECT_EQ(Log().last(), QStringLiteral("Eksport został przerwany!"));
        // The loop still runs: neither closing nor a second export may begin inside it.
        dialog->reject();
        dialog->Button3->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->TrwaEksport);
    };
    Eksportuj({0});
    ASSERT_TRUE(sprawdzono);
    // One warning for the refused closing and one for the refused second export.
    EXPECT_EQ(interakcja->ostrzezenia, (QStringList{QStringLiteral("Trwa eksport danych!"),
                                                    QStringLiteral("Trwa eksport danych!")}));
    // The entry whose request was already under way is let through, and nothing follows it.
    EXPECT_EQ(serwis.akcje, (QStringList{QStringLiteral("login"), QStringLiteral("addtemplate"),
                                         QStringLiteral("addobject")}));
    EXPECT_FALSE(Log().contains(kKoniec));
    EXPECT_FALSE(Log().contains(QStringLiteral("Obiekt: 2 - Potop")));
    EXPECT_FALSE(dialog->TrwaEksport);
    EXPECT_FALSE(PostepWidoczny());

    // Once the loop returned the dialog closes, and a new export runs to its end.
    serwis.przyAkcji = nullptr;
    dialog->Button3->click();
    // One entry came from the stopped run and three from the full one; the new export starts again
    // from the first entry and does not resume.
    EXPECT_EQ(serwis.obiekty.size(), 4);
    EXPECT_EQ(Log().last(), kKoniec);
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
}

// The page during an export and after it, to look at: TESSARO_ZRZUTY_ONLINE names a folder (run
// under xvfb-run for real fonts and style).
TEST_F(EksportKatalogu, Zrzuty) {
    const QString folder = qEnvironmentVariable("TESSARO_ZRZUTY_ONLINE");
    // Without the variable there is nowhere to save the pictures, so the test is skipped in
    // ordinary runs.
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_ZRZUTY_ONLINE nie wskazuje folderu";
    DodajZbior(QStringLiteral("MN"), QStringLiteral("Monety"));
    for (const char* nazwa : {"Lalka", "Potop", "Faraon"})
        DodajObiekt(QStringLiteral("KS"), QString::fromUtf8(nazwa))
            ->Zdjecia.push_back(PlikMultimediow(QString::fromUtf8(nazwa) + ".jpg", nazwa));
    serwis.przyAkcji = [&](const QString& akcja, const SerwisKataloguTestowy::Pola& pola) {
        // "Potop" is the second of three entries, so the picture catches the bars part of the way.
        // The action is compared first because at() throws for a field that a request does not
        // have.
        if (akcja == u"addobject" && pola.at("Name") == u"Potop") {
            EXPECT_TRUE(dialog->grab().save(folder + QStringLiteral("/eksport_w_toku.png")));
        }
    };
    Eksportuj({0});
    EXPECT_TRUE(dialog->grab().save(folder + QStringLiteral("/eksport_po.png")));
}
