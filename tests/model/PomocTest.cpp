#include "model/Pomoc.h"

#include "fakes/PlikiTestowe.h"
#include "fakes/StronyPomocy.h"
#include "model/Zmienneglobalne.h"

#include <gtest/gtest.h>

// Every page a window opens is installed with the program, and the main page leads to each.
TEST(Pomoc, EveryPageIsWrittenAndReachableFromTheMainPage) {
    const QString staryFolder = gFolderProgramu;
    gFolderProgramu = QStringLiteral("/opt/tessaro/");
    const QString glowna = QString::fromUtf8(
        CzytajBajty(QStringLiteral(TESSARO_FIXTURES "/../../resources/help/index.html")));
    for (const QString& strona : WszystkieStronyPomocy()) {
        const QString sciezka = SciezkaPomocy(strona.toLatin1().constData());
        EXPECT_EQ(sciezka, QStringLiteral("/opt/tessaro/help/") + strona);
        EXPECT_TRUE(JestStronaPomocy(sciezka));
        const QString tekst = QString::fromUtf8(
            CzytajBajty(QStringLiteral(TESSARO_FIXTURES "/../../resources/help/") + strona));
        EXPECT_TRUE(tekst.contains(QStringLiteral("<html lang=\"pl\">"))) << strona.toStdString();
        EXPECT_FALSE(tekst.contains(QStringLiteral("http://")) ||
                     tekst.contains(QStringLiteral("https://")))
            << strona.toStdString();
        if (strona != QLatin1String(StronaPomocy::Glowna)) {
            EXPECT_TRUE(glowna.contains(QStringLiteral("href=\"") + strona + QLatin1Char('"')))
                << strona.toStdString();
        }
    }
    gFolderProgramu = staryFolder;
}
