#include "platform/gui/PowlokaQt.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QObject>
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
} // namespace

TEST(PowlokaQt, PathsOpenAsFilesAndAddressesAsWritten) {
    struct Przypadek {
        QString tekst;
        QUrl adres;
    };
    const Przypadek przypadki[] = {
        {QStringLiteral("/home/ala/Moje zbiory/moneta #1.jpg"),
         QUrl::fromLocalFile(QStringLiteral("/home/ala/Moje zbiory/moneta #1.jpg"))},
        {QStringLiteral("https://example.pl/katalog?szukaj=złoty&strona=2"),
         QUrl(QStringLiteral("https://example.pl/katalog?szukaj=złoty&strona=2"))},
        {QStringLiteral("www.example.pl"), QUrl(QStringLiteral("http://www.example.pl"))},
        {QStringLiteral("  http://example.pl/  "), QUrl(QStringLiteral("http://example.pl/"))},
        {QStringLiteral("mailto:kolekcja@example.pl"),
         QUrl(QStringLiteral("mailto:kolekcja@example.pl"))},
    };
    for (const Przypadek& p : przypadki) {
        PulpitTestowy pulpit;
        EXPECT_TRUE(PowlokaQt().Otworz(p.tekst)) << p.tekst.toStdString();
        ASSERT_EQ(pulpit.otwarte.size(), 1) << p.tekst.toStdString();
        EXPECT_EQ(pulpit.otwarte.first(), p.adres) << p.tekst.toStdString();
    }
}

TEST(PowlokaQt, NothingToOpenIsAFailure) {
    PulpitTestowy pulpit;
    EXPECT_FALSE(PowlokaQt().Otworz(QString()));
    EXPECT_FALSE(PowlokaQt().Otworz(QStringLiteral("   ")));
    EXPECT_TRUE(pulpit.otwarte.isEmpty());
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
