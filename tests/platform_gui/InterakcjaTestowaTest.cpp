/*
 * Checks the fake that answers the program's questions from queues filled beforehand and records
 * what it was asked. Its guard puts it behind interakcja() while the guard lives. A question with
 * no answer left fails the test and comes back as cancelled; an answer left over fails the test
 * when the guard ends.
 */
#include "fakes/InterakcjaTestowa.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(InterakcjaTestowa, AnswersFromTheScriptInOrderAndRecordsWhatWasAsked) {
    ZainstalowanaInterakcjaTestowa fake;
    fake->odpowiedzi << OdpowiedzTNA::Nie << OdpowiedzTNA::Tak;
    // Cancelling can be scripted too: an empty path does it for a file dialog, std::nullopt for
    // the colour dialog.
    fake->pliki << QStringLiteral("/dane/a.csv") << QString();
    fake->kolory << 0x00112233 << std::nullopt;

    EXPECT_EQ(interakcja().PytanieTakNieAnuluj(QStringLiteral("Uwaga"), QStringLiteral("1?")),
              OdpowiedzTNA::Nie);
    EXPECT_EQ(interakcja().PytanieTakNieAnuluj(QStringLiteral("Uwaga"), QStringLiteral("2?")),
              OdpowiedzTNA::Tak);
    EXPECT_EQ(interakcja().WybierzPlik(QStringLiteral("Import"), QStringLiteral("/dane"),
                                       QStringLiteral("CSV (*.csv)")),
              QStringLiteral("/dane/a.csv"));
    EXPECT_TRUE(interakcja().WybierzPlik({}, {}, {}).isEmpty());
    int kolor = 5;
    EXPECT_TRUE(interakcja().WybierzKolor(kolor));
    EXPECT_EQ(kolor, 0x00112233);
    EXPECT_FALSE(interakcja().WybierzKolor(kolor));
    EXPECT_EQ(kolor, 0x00112233);
    interakcja().PokazKomunikat(QStringLiteral("Gotowe"));

    // A fatal check, since the lines below index into the list.
    ASSERT_EQ(fake->pytania.size(), 2);
    EXPECT_EQ(fake->pytania[1].tytul, QStringLiteral("Uwaga"));
    EXPECT_EQ(fake->pytania[1].tekst, QStringLiteral("2?"));
    ASSERT_EQ(fake->oknaPlikow.size(), 2);
    EXPECT_EQ(fake->oknaPlikow[0].rodzaj, QStringLiteral("WybierzPlik"));
    EXPECT_EQ(fake->oknaPlikow[0].filtr, QStringLiteral("CSV (*.csv)"));
    // The second call started from the colour the first had written into kolor, not from 5.
    EXPECT_EQ(fake->koloryPoczatkowe, (QList<int>{5, 0x00112233}));
    EXPECT_EQ(fake->komunikaty, QStringList{QStringLiteral("Gotowe")});
}

TEST(InterakcjaTestowa, AnUnscriptedQuestionFailsTheTestAndIsCancelled) {
    ZainstalowanaInterakcjaTestowa fake;
    // Starts as the opposite of what is expected, so Anuluj can only come from the call.
    OdpowiedzTNA odpowiedz = OdpowiedzTNA::Tak;
    EXPECT_NONFATAL_FAILURE(odpowiedz = interakcja().PytanieTakNieAnuluj(
                                QStringLiteral("Uwaga"), QStringLiteral("Usunąć wszystko?")),
                            "Usunąć wszystko?");
    EXPECT_EQ(odpowiedz, OdpowiedzTNA::Anuluj);
    QString folder = QStringLiteral("x");
    EXPECT_NONFATAL_FAILURE(
        folder = interakcja().WybierzFolder(QStringLiteral("Folder danych"), {}), "Folder danych");
    EXPECT_TRUE(folder.isEmpty());
}

TEST(InterakcjaTestowa, AScriptedAnswerNeverAskedForFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ZainstalowanaInterakcjaTestowa fake;
            fake->odpowiedzi << OdpowiedzTNA::Tak;
        },
        "nie zadał wszystkich pytań");
}
