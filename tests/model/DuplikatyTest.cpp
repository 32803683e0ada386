// The unique-value search of the entry editor and the book lookup.
#include "model/Duplikaty.h"

#include "TestModelu.h"

class Duplikaty : public TestModelu {};

TEST_F(Duplikaty, NormalisingMode1RemovesBlanksAndHyphensOnly) {
    EXPECT_EQ(NormalizujTekst(QStringLiteral("  978-83 240-1234-5 "), 1),
              QStringLiteral("9788324012345"));
    EXPECT_EQ(NormalizujTekst(QStringLiteral("  a-b c "), 0), QStringLiteral("  a-b c "));
    EXPECT_EQ(NormalizujTekst(QStringLiteral("x-y"), 2), QStringLiteral("x-y"));
}
