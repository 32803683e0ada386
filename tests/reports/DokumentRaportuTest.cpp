/*
 * Checks that text added without a paragraph style joins the paragraph before it, which keeps its
 * own style 3.
 */
#include "reports/DokumentRaportu.h"

#include <gtest/gtest.h>

TEST(DokumentRaportu, StylMinusJedenKontynuujeAkapit) {
    DokumentRaportu d;
    d.DodajTekst(QStringLiteral("a"), 0, 3);
    d.DodajTekst(QStringLiteral("b"), 1);
    ASSERT_EQ(d.Elementy().size(), 1u);
    const auto& akapit = std::get<AkapitRaportu>(d.Elementy()[0].wartosc);
    EXPECT_EQ(akapit.styl, 3);
    EXPECT_EQ(akapit.tresc.size(), 2u);
}
