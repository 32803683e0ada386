#include "genealogy/ZwalnianieWTle.h"

#include "genealogy/KWBaza.h"
#include "platform/Rownolegle.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Where and in which order things handed over were freed.
struct Dziennik {
    std::mutex straz;
    std::vector<std::pair<int, std::thread::id>> zwolnione;
};

struct Slad {
    Slad(Dziennik& d, int n) : dziennik(&d), numer(n) {}
    Slad(Slad&& inny) noexcept
        : dziennik(std::exchange(inny.dziennik, nullptr)), numer(inny.numer) {}
    Slad(const Slad&) = delete;
    ~Slad() {
        if (!dziennik)
            return;
        const std::lock_guard zamek(dziennik->straz);
        dziennik->zwolnione.emplace_back(numer, std::this_thread::get_id());
    }
    Dziennik* dziennik;
    int numer;
};

class ZwalnianieWTleTest : public ::testing::Test {
protected:
    void TearDown() override { UstawLiczbeWatkow(0); }
};

TEST_F(ZwalnianieWTleTest, ZwalniaWKolejnosciNaInnymWatkuAlboOdRazu) {
    const struct {
        int watki;
        bool wTle;
    } przypadki[] = {{4, true}, {2, true}, {1, false}};
    for (const auto& [watki, wTle] : przypadki) {
        UstawLiczbeWatkow(watki);
        Dziennik dziennik;
        for (int i = 0; i < 5; ++i) {
            Slad slad(dziennik, i);
            EXPECT_EQ(ZwolnijWTle(std::move(slad)), wTle) << watki;
            EXPECT_EQ(slad.dziennik, nullptr); // moved out, the caller's copy frees nothing
            if (!wTle) {
                // Freed before the call returned.
                const std::lock_guard zamek(dziennik.straz);
                EXPECT_EQ(dziennik.zwolnione.size(), size_t(i + 1));
            }
        }
        CzekajNaZwolnienie();
        const std::lock_guard zamek(dziennik.straz);
        ASSERT_EQ(dziennik.zwolnione.size(), 5u) << watki;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(dziennik.zwolnione[size_t(i)].first, i);
            EXPECT_EQ(dziennik.zwolnione[size_t(i)].second != std::this_thread::get_id(), wTle);
        }
    }
}

// A large tree cleared, dropped or replaced: every copy taken before stays whole while the tree
// is freed on the other thread (the sanitizers see a text freed too early), and the database is
// empty at once.
TEST_F(ZwalnianieWTleTest, DuzaBazaWyczyszczonaZostawiaKopieCale) {
    const auto duza = [](int osob) {
        KW_Baza b;
        for (int i = 1; i <= osob; ++i) {
            KW_Osoba o;
            o.ID = i;
            o.Imiona = QStringLiteral("Imię %1").arg(i);
            o.Nazwisko = QStringLiteral("Nazwisko");
            o.Rodziny = {i, i + 1};
            o.DodajAtrybutNazwany(QStringLiteral("Notatki"), QStringLiteral("N%1").arg(i));
            b.DodajOsobe(std::move(o));
        }
        b.Rodziny.resize(osob / 2);
        b.DodajZdjecie(7, QStringLiteral("z.jpg"));
        return b;
    };
    for (const int watki : {4, 1}) {
        UstawLiczbeWatkow(watki);
        for (const int osob : {10, 3000}) {
            KW_Baza baza = duza(osob);
            const KW_Osoba osoba = baza.Osoba(osob - 1);
            const QList<KW_Osoba> lista = baza.Osoby;
            baza.WyczyscBaze();
            EXPECT_EQ(baza.LiczbaOsob(), 0);
            EXPECT_TRUE(baza.Rodziny.isEmpty());
            EXPECT_EQ(baza.LiczbaZdjec(), 0);
            EXPECT_EQ(baza.ZnajdzZdjecie(7), nullptr);
            EXPECT_EQ(baza.ZnajdzOsobe(osob, QString()), nullptr);
            // The database takes persons again after it was cleared.
            baza.DodajOsobe(KW_Osoba(osoba));
            ASSERT_EQ(baza.LiczbaOsob(), 1);
            EXPECT_EQ(baza.Osoba(0).Imiona, QStringLiteral("Imię %1").arg(osob));
            {
                // A copy of the database dropped while the original lives.
                const KW_Baza kopia = duza(osob);
                KW_Baza druga = kopia;
                druga = duza(osob / 2 + 1);
                EXPECT_EQ(kopia.LiczbaOsob(), osob);
            }
            CzekajNaZwolnienie();
            ASSERT_EQ(lista.size(), osob);
            EXPECT_EQ(lista.last().Imiona, osoba.Imiona);
            EXPECT_EQ(lista.first().Atrybuty.at(0).Wartosc, u"N1");
            EXPECT_EQ(osoba.Rodziny, (QList<int>{osob, osob + 1}));
        }
    }
}

} // namespace
