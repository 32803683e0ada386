/*
 * Checks that styling a tree view raises its header's frame, widens the view by one pixel and
 * accepts null.
 */
#include "platform/gui/StylNaglowka.h"

#include <QHeaderView>
#include <QTreeView>
#include <gtest/gtest.h>

TEST(StylNaglowka, RaisedHeaderAndOnePixelWider) {
    QTreeView widok;
    widok.resize(300, 200);
    UstawStylNaglowka(&widok);
    EXPECT_EQ(widok.header()->frameShadow(), QFrame::Raised);
    EXPECT_EQ(widok.width(), 301);
    UstawStylNaglowka(nullptr);
}
