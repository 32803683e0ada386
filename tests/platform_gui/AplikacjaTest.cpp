#include <QProcess>
#include <QProcessEnvironment>
#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {
// The application object lives in its own process (see pomocnik/AplikacjaPomocnik.cpp); its
// report is read back line by line.
std::vector<std::string> uruchomPomocnika(const QString& jezyk) {
    QProcess proces;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    srodowisko.insert(QStringLiteral("LANG"), jezyk);
    srodowisko.insert(QStringLiteral("LC_ALL"), jezyk);
    proces.setProcessEnvironment(srodowisko);
    proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proces.start(QStringLiteral(TESSARO_POMOCNIK_APLIKACJI), QStringList());
    EXPECT_TRUE(proces.waitForFinished(60000)) << proces.errorString().toStdString();
    EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proces.exitCode(), 0);
    std::vector<std::string> wiersze;
    for (const QByteArray& wiersz : proces.readAllStandardOutput().split('\n'))
        if (!wiersz.isEmpty())
            wiersze.push_back(wiersz.toStdString());
    return wiersze;
}
} // namespace

class AplikacjaTessaroTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AplikacjaTessaroTest, SpeaksPolishInstallsTheDesktopServicesAndSurvivesExceptions) {
    const std::vector<std::string> raport = uruchomPomocnika(QString::fromLatin1(GetParam()));
    EXPECT_THAT(
        raport,
        ElementsAre("interakcja: Qt", "powłoka: Qt", "kursor: klepsydra", "język: pl_PL",
                    "przyciski: &Tak/&Nie/Anuluj",
                    // sendEvent: the handler's exception is shown, the event counts as unhandled
                    "komunikat: Wystąpił nieoczekiwany błąd:||zepsuty rekord nr 7", "wynik: false",
                    // the event loop: something that is no std::exception, then the next event
                    "komunikat: Wystąpił nieoczekiwany błąd:||Nieznany rodzaj błędu.",
                    "komunikat: Wystąpił nieoczekiwany błąd:||zepsuty rekord nr 7",
                    "pętla działa dalej"));
}

// Polish texts must not depend on the desktop's language.
INSTANTIATE_TEST_SUITE_P(JezykiPulpitu, AplikacjaTessaroTest,
                         ::testing::Values("C", "en_US.UTF-8", "pl_PL.UTF-8"));
