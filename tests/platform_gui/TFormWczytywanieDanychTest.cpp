/*
 * Walks the loading window through one run: show, reset, report progress, reset again, close.
 */
#include "platform/gui/TFormWczytywanieDanych.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

TEST(TFormWczytywanieDanych, BarsTakeTheTotalOnceAndFollowTheValue) {
    TFormWczytywanieDanych okno;
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Wczytywanie danych"));
    EXPECT_EQ(okno.size(), QSize(441, 108));
    okno.Pokaz();
    EXPECT_TRUE(okno.isVisible());
    okno.ZerujPostep();
    okno.PokazPostep(1, 0, 250);
    EXPECT_EQ(okno.ProgressBar1->maximum(), 250);
    EXPECT_EQ(okno.Label7->text(), QStringLiteral("250"));
    for (int i = 1; i <= 250; ++i)
        okno.PokazPostep(1, i, 250);
    EXPECT_EQ(okno.ProgressBar1->value(), 250);
    // The total is taken only while the bar stands at 0.
    okno.PokazPostep(1, 10, 999);
    EXPECT_EQ(okno.ProgressBar1->maximum(), 250);
    EXPECT_EQ(okno.Label7->text(), QStringLiteral("250"));
    okno.PokazPostep(7, 1, 1); // no such bar: nothing happens
    // A total of 0 is still written out as "0", unlike the empty label that a reset leaves.
    okno.PokazPostep(3, 0, 0);
    EXPECT_EQ(okno.Label9->text(), QStringLiteral("0"));
    okno.ZerujPostep();
    EXPECT_EQ(okno.ProgressBar1->value(), 0);
    EXPECT_TRUE(okno.Label7->text().isEmpty());
    okno.Zamknij();
    EXPECT_FALSE(okno.isVisible());
    // isVisibleTo tells whether the bar would show if the window did, so the window being closed
    // is not enough to pass this check.
    EXPECT_FALSE(okno.ProgressBar3->isVisibleTo(&okno));
}
