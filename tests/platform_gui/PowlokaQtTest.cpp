#include "platform/gui/PowlokaQt.h"

#include "fakes/InterakcjaTestowa.h"
#include "fakes/PlikiTestowe.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

namespace {
// Stands in for the desktop: records what it was asked to open.
class PulpitTestowy : public QObject {
    Q_OBJECT
public:
    PulpitTestowy() {
        for (const char* schemat : {"file", "http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(schemat), this, "otworz");
    }
    ~PulpitTestowy() override {
        for (const char* schemat : {"file", "http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schemat));
    }
    QList<QUrl> otwarte;

public slots:
    void otworz(const QUrl& adres) { otwarte << adres; }
};
// A PATH whose only program is a stand-in for the desktop's opener: it writes down what it was
// given and exits with the status the test chose. PATH comes back as it was.
class OtwieraczTestowy {
public:
    // `domyslny`, when given, is the program the desktop's type query names for every type
    // ("" names none); without it there is no such query.
    explicit OtwieraczTestowy(int kodWyjscia, bool jestOtwieracz = true,
                              std::optional<QByteArray> domyslny = std::nullopt)
        : m_staryPath(qgetenv("PATH")) {
        if (jestOtwieracz)
            Skrypt("xdg-open", "printf '%s' \"$1\" > '" + Zapis().toLocal8Bit() + "'\nexit " +
                                   QByteArray::number(kodWyjscia));
        if (domyslny)
            Skrypt("xdg-mime",
                   "[ \"$1 $2\" = 'query default' ] && printf '%s\\n' '" + *domyslny + "'");
        qputenv("PATH", m_folder.path().toLocal8Bit());
    }
    ~OtwieraczTestowy() { qputenv("PATH", m_staryPath); }

    QString Zapis() const { return m_folder.filePath(QStringLiteral("otwarte")); }
    QString Otwarte() const { return QString::fromUtf8(CzytajBajty(Zapis())); }

private:
    void Skrypt(const char* nazwa, const QByteArray& tresc) {
        const QString sciezka = m_folder.filePath(QString::fromLatin1(nazwa));
        ZapiszBajty(sciezka, "#!/bin/sh\n" + tresc + "\n");
        QFile::setPermissions(sciezka, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_folder;
    QByteArray m_staryPath;
};

// Opens and waits for the answer as the event loop delivers it; -1 when none came.
int Otworz(PowlokaQt& powloka, const QString& tekst, bool* odRazu = nullptr) {
    int wynik = -1;
    powloka.Otworz(
        tekst, [&wynik](Powloka::Otwarcie o) { wynik = o == Powloka::Otwarcie::Otwarto ? 1 : 0; });
    if (odRazu)
        *odRazu = wynik != -1;
    (void)QTest::qWaitFor([&wynik] { return wynik != -1; }, 20000);
    return wynik;
}
} // namespace

TEST(PowlokaQt, TheOpenersExitStatusSaysWhetherAnythingOpenedIt) {
    struct Przypadek {
        int kod;
        int wynik;
    };
    for (const Przypadek p : {Przypadek{0, 1}, Przypadek{3, 0}, Przypadek{4, 0}}) {
        OtwieraczTestowy otwieracz(p.kod);
        PowlokaQt powloka;
        bool odRazu = true;
        EXPECT_EQ(Otworz(powloka, QStringLiteral("/tmp/raport.pdf"), &odRazu), p.wynik) << p.kod;
        // The window is not held up while the opener runs: the answer comes from the event loop.
        EXPECT_FALSE(odRazu) << p.kod;
        EXPECT_EQ(otwieracz.Otwarte(), QStringLiteral("/tmp/raport.pdf")) << p.kod;
    }
}

// The opener's statuses as the opener documents them; a failure to open that it cannot tell
// from there being no program (without a desktop session it then tries others and ends with 3)
// is told by whether the desktop has a program chosen for the file's type.
TEST(PowlokaQt, AProgramThatFailedIsToldFromNoProgram) {
    using O = Powloka::Otwarcie;
    struct Przypadek {
        const char* opis;
        int kod;
        std::optional<QByteArray> domyslny;
        QString tekst;
        O wynik;
    };
    const QString zdjecie = QStringLiteral("/tmp/{0A1B2C3D-0000-4000-8000-000000000001}.jpg");
    const Przypadek przypadki[] = {
        {"otwarto", 0, std::nullopt, zdjecie, O::Otwarto},
        {"brak pliku", 2, std::nullopt, zdjecie, O::BrakPliku},
        {"brak programu, bez zapytania o typ", 3, std::nullopt, zdjecie, O::BrakProgramu},
        {"brak programu dla typu", 3, QByteArray(), zdjecie, O::BrakProgramu},
        {"program typu zawiódł", 3, QByteArray("display-im6.q16.desktop"), zdjecie,
         O::ProgramZawiodl},
        {"program zawiódł", 4, std::nullopt, zdjecie, O::ProgramZawiodl},
        {"brak przeglądarki", 3, QByteArray("firefox.desktop"),
         QStringLiteral("https://example.pl/"), O::BrakProgramu},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        OtwieraczTestowy otwieracz(p.kod, true, p.domyslny);
        PowlokaQt powloka;
        std::optional<O> wynik;
        powloka.Otworz(p.tekst, [&wynik](O o) { wynik = o; });
        (void)QTest::qWaitFor([&wynik] { return wynik.has_value(); }, 20000);
        ASSERT_TRUE(wynik.has_value());
        EXPECT_EQ(*wynik, p.wynik);
    }
}

TEST(PowlokaQt, PathsOpenAsFilesAndAddressesAsWritten) {
    struct Przypadek {
        QString tekst;
        QString argument;
    };
    const Przypadek przypadki[] = {
        {QStringLiteral("/home/ala/Moje zbiory/moneta #1.jpg"),
         QStringLiteral("/home/ala/Moje zbiory/moneta #1.jpg")},
        {QStringLiteral("https://example.pl/katalog?szukaj=złoty&strona=2"),
         QStringLiteral("https://example.pl/katalog?szukaj=z%C5%82oty&strona=2")},
        {QStringLiteral("www.example.pl"), QStringLiteral("http://www.example.pl")},
        {QStringLiteral("  http://example.pl/  "), QStringLiteral("http://example.pl/")},
        {QStringLiteral("mailto:kolekcja@example.pl"),
         QStringLiteral("mailto:kolekcja@example.pl")},
    };
    OtwieraczTestowy otwieracz(0);
    PowlokaQt powloka;
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(Otworz(powloka, p.tekst), 1) << p.tekst.toStdString();
        EXPECT_EQ(otwieracz.Otwarte(), p.argument) << p.tekst.toStdString();
    }
}

TEST(PowlokaQt, WithoutTheOpenerQtsOwnWayIsAsked) {
    OtwieraczTestowy bezOtwieracza(0, false);
    PulpitTestowy pulpit;
    PowlokaQt powloka;
    EXPECT_EQ(Otworz(powloka, QStringLiteral("/tmp/a b.txt")), 1);
    EXPECT_EQ(pulpit.otwarte, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a b.txt"))});
}

TEST(PowlokaQt, NothingToOpenIsAFailure) {
    OtwieraczTestowy otwieracz(0);
    PowlokaQt powloka;
    EXPECT_EQ(Otworz(powloka, QString()), 0);
    EXPECT_EQ(Otworz(powloka, QStringLiteral("   ")), 0);
    EXPECT_EQ(otwieracz.Otwarte(), QStringLiteral("<brak pliku>"));
}

// Through the message every open of the program shows: one message, naming the file, and for a
// file the program wrote, where it is.
TEST(PowlokaQt, AFailedOpenIsSaidOnce) {
    ZainstalowanaInterakcjaTestowa interakcja;
    OtwieraczTestowy otwieracz(3);
    UstawPowloke(std::make_unique<PowlokaQt>());
    OtworzLubPowiedz(QStringLiteral("https://example.pl/"));
    OtworzZapisanyLubPowiedz(QStringLiteral("/tmp/Raporty/lista.pdf"));
    (void)QTest::qWaitFor([&] { return interakcja->komunikaty.size() == 2; }, 20000);
    UstawPowloke(nullptr);
    ASSERT_EQ(interakcja->komunikaty.size(), 2);
    // The two openers end in whichever order the machine lets them.
    QStringList komunikaty = interakcja->komunikaty;
    if (!komunikaty[0].contains(QStringLiteral("https://example.pl/")))
        komunikaty.swapItemsAt(0, 1);
    EXPECT_TRUE(
        komunikaty[0].startsWith(QStringLiteral("Nie można otworzyć [https://example.pl/].")));
    EXPECT_TRUE(
        komunikaty[1].endsWith(QStringLiteral("Plik został zapisany: /tmp/Raporty/lista.pdf")));
}

// A program that exists but could not open the file is not called missing, and the message
// says where the file is, for the user to open it otherwise.
TEST(PowlokaQt, AFailedProgramIsNamedAsTheCauseWithTheFilesFolder) {
    ZainstalowanaInterakcjaTestowa interakcja;
    OtwieraczTestowy otwieracz(3, true, QByteArray("display-im6.q16.desktop"));
    UstawPowloke(std::make_unique<PowlokaQt>());
    const QString zdjecie =
        QStringLiteral("/home/ala/Zbiory/Multimedia/{0A1B2C3D-0000-4000-8000-000000000001}.jpg");
    OtworzLubPowiedz(zdjecie);
    (void)QTest::qWaitFor([&] { return !interakcja->komunikaty.isEmpty(); }, 20000);
    UstawPowloke(nullptr);
    ASSERT_EQ(interakcja->komunikaty.size(), 1);
    const QString tekst = interakcja->komunikaty.first();
    EXPECT_EQ(tekst, QStringLiteral("Nie można otworzyć [%1].\n\nProgram wybrany w systemie do "
                                    "otwierania plików tego rodzaju nie zdołał go otworzyć.\n\n"
                                    "Plik znajduje się w folderze: /home/ala/Zbiory/Multimedia")
                         .arg(zdjecie));
}

TEST(PowlokaQt, StartsProgramsAndReportsThoseThatCannotStart) {
    EXPECT_TRUE(PowlokaQt().Uruchom(QStringLiteral("/bin/sh"),
                                    {QStringLiteral("-c"), QStringLiteral("exit 0")}));
    EXPECT_FALSE(PowlokaQt().Uruchom(QStringLiteral("/nie/ma/takiego/programu"), {}));
}

TEST(PowlokaQt, WaitsAtLeastAsLongAsAsked) {
    QElapsedTimer czas;
    czas.start();
    PowlokaQt().Czekaj(40);
    EXPECT_GE(czas.elapsed(), 40);
}

#include "PowlokaQtTest.moc"
