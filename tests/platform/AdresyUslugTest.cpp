/*
 * Checks when the environment variable of a service replaces its built-in address, and when the
 * built-in one stays.
 */
#include "platform/AdresyUslug.h"

#include <gtest/gtest.h>

namespace {

TEST(AdresyUslugTest, ZmiennaZastepujeAdresTylkoBezpiecznie) {
    const char* zmienna = ZmiennaAdresuUslugi(UslugaSieciowa::KopiaOnline);
    EXPECT_STREQ(zmienna, "TESSARO_ADRES_KOPII");
    const struct {
        const char* wartosc;
        const char* adres;
    } przypadki[] = {
        {"", "https://kopia.halvane.example"},
        {"https://kopia.example.org/", "https://kopia.example.org"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://kopia.example.org", "https://kopia.halvane.example"}, // no clear text outside
        {"ftp://127.0.0.1", "https://kopia.halvane.example"},
        {"nie adres", "https://kopia.halvane.example"},
    };
    for (const auto& p : przypadki) {
        qputenv(zmienna, p.wartosc);
        EXPECT_EQ(AdresUslugi(UslugaSieciowa::KopiaOnline), QString::fromLatin1(p.adres))
            << p.wartosc;
    }
    // The environment belongs to the whole process, so the variable must not outlive this test.
    qunsetenv(zmienna);
    EXPECT_EQ(AdresUslugi(UslugaSieciowa::Eisbn), QStringLiteral("https://e-isbn.pl"));
    EXPECT_EQ(AdresUslugi(UslugaSieciowa::BibliotekaNarodowa),
              QStringLiteral("https://data.bn.org.pl"));
}

} // namespace
