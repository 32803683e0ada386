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
    explicit OtwieraczTestowy(int kodWyjscia, bool jestOtwieracz = true)
        : m_staryPath(qgetenv("PATH")) {
        if (jestOtwieracz) {
            const QByteArray skrypt = "#!/bin/sh\nprintf '%s' \"$1\" > '" + Zapis().toLocal8Bit() +
                                      "'\nexit " + QByteArray::number(kodWyjscia) + "\n";
            ZapiszBajty(m_folder.filePath(QStringLiteral("xdg-open")), skrypt);
            QFile::setPermissions(m_folder.filePath(QStringLiteral("xdg-open")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", m_folder.path().toLocal8Bit());
    }
    ~OtwieraczTestowy() { qputenv("PATH", m_staryPath); }

    QString Zapis() const { return m_folder.filePath(QStringLiteral("otwarte")); }
    QString Otwarte() const { return QString::fromUtf8(CzytajBajty(Zapis())); }

private:
    QTemporaryDir m_folder;
    QByteArray m_staryPath;
};

// Opens and waits for the answer as the event loop delivers it; -1 when none came.
int Otworz(PowlokaQt& powloka, const QString& tekst, bool* odRazu = nullptr) {
    int wynik = -1;
    powloka.Otworz(tekst, [&wynik](bool otwarto) { wynik = otwarto ? 1 : 0; });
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
    EXPECT_TRUE(interakcja->komunikaty[0].startsWith(
        QStringLiteral("Nie można otworzyć [https://example.pl/].")));
    EXPECT_TRUE(interakcja->komunikaty[1].endsWith(
        QStringLiteral("Plik został zapisany: /tmp/Raporty/lista.pdf")));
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
