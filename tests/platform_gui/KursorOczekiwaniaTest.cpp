/*
 * Checks that two kinds of wait-cursor guard share one count and that leaving the inner one keeps
 * the cursor.
 */
#include "platform/gui/KursorOczekiwania.h"

#include <QApplication>

#include <gtest/gtest.h>

TEST(Klepsydra, NestedGuardsShowTheWaitCursorUntilTheOutermostEnds) {
    UstawWskaznikZajetosci(std::make_unique<KursorOczekiwania>());
    {
        TWaitCursor zewnetrzny;
        {
            UTILfunTWaitCursor wewnetrzny;
            EXPECT_EQ(LiczbaAktywnychKlepsydr(), 2);
        }
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(LiczbaAktywnychKlepsydr(), 0);
    // The indicator is shared by the program, so it is removed for later tests.
    UstawWskaznikZajetosci(nullptr);
}
