#include "import/AtrybutySurowe.h"

#include <gtest/gtest.h>
#include <vector>

// A value's text is that of its own bytes at every place, whether the bytes repeat those of the
// element before (then the text is shared), stand elsewhere in the document or differ.
TEST(TekstyPowtarzane, EachValueGetsTheTextOfItsOwnBytes) {
    // Texts of a document: each element's values stand at their own addresses.
    const char srebro1[] = "srebro";
    const char srebro2[] = "srebro";
    const char zloto[] = "złoto";
    const char pusty[] = "";
    const char plus[] = "+";
    struct Krok {
        size_t miejsce;
        const char* surowa;
        bool wspolny; // shares the text made for the element before at this place
    };
    const Krok kroki[] = {
        {0, srebro1, false}, {0, srebro1, true}, {0, srebro2, true}, {0, zloto, false},
        {0, srebro2, false}, {3, zloto, false},  {3, pusty, false},  {3, pusty, true},
        {0, srebro1, true},  {1, plus, false},   {1, srebro1, false},
    };
    TekstyPowtarzane teksty;
    QString poprzedni[4];
    for (const Krok& k : kroki) {
        SCOPED_TRACE(testing::Message() << k.miejsce << " " << k.surowa);
        const QString tekst = teksty.Tekst(k.miejsce, k.surowa);
        EXPECT_EQ(tekst, QString::fromUtf8(k.surowa));
        if (!tekst.isEmpty()) { // an empty text holds no characters to share
            EXPECT_EQ(tekst.isSharedWith(poprzedni[k.miejsce]), k.wspolny);
        }
        poprzedni[k.miejsce] = tekst;
    }
}

// A text made by the reader's own rule is made once for bytes met at the place before, whether
// in the element before or some elements back, and again for others.
TEST(TekstyPowtarzane, ARuleIsAppliedOnlyToBytesNotMetBefore) {
    const char plus1[] = "+";
    const char plus2[] = "+";
    const char minus[] = "-";
    int wywolania = 0;
    const auto tn = [&wywolania](const char* t) {
        ++wywolania;
        return std::strcmp(t, "+") == 0 ? QStringLiteral("Y") : QStringLiteral("N");
    };
    TekstyPowtarzane teksty;
    EXPECT_EQ(teksty.Tekst(0, plus1, tn), QStringLiteral("Y"));
    EXPECT_EQ(teksty.Tekst(0, plus2, tn), QStringLiteral("Y"));
    EXPECT_EQ(wywolania, 1);
    EXPECT_EQ(teksty.Tekst(0, minus, tn), QStringLiteral("N"));
    EXPECT_EQ(teksty.Tekst(0, plus1, tn), QStringLiteral("Y"));
    EXPECT_EQ(wywolania, 2);
    // The same bytes at another place are that place's own.
    EXPECT_EQ(teksty.Tekst(1, plus2, tn), QStringLiteral("Y"));
    EXPECT_EQ(wywolania, 3);
}

// Many distinct values at one place, more than it keeps, in turns and in changing orders, and
// values that begin alike: each gets the text of its own bytes every time.
TEST(TekstyPowtarzane, ManyValuesAtOnePlaceEachKeepTheirOwnText) {
    std::vector<QByteArray> wartosci;
    for (int i = 0; i < 100; ++i)
        wartosci.push_back("978-83-" + QByteArray::number(i * 37 % 100) + (i % 3 ? "ą" : ""));
    wartosci.push_back("978-83-");
    wartosci.push_back("978-83");
    TekstyPowtarzane teksty;
    for (int runda = 0; runda < 3; ++runda)
        for (size_t i = 0; i < wartosci.size(); ++i) {
            const QByteArray& w = wartosci[(i * (runda + 1) * 7) % wartosci.size()];
            ASSERT_EQ(teksty.Tekst(2, w.constData()), QString::fromUtf8(w)) << w.constData();
        }
}
