#include "platform/Rownolegle.h"

#include <QHash>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <functional>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {
// Sets the number of threads for one test.
struct LiczbaWatkowTestu {
    explicit LiczbaWatkowTestu(int liczba) { UstawLiczbeWatkow(liczba); }
    ~LiczbaWatkowTestu() { UstawLiczbeWatkow(0); }
};
} // namespace

// The runs cover every item once, in runs of the size asked dealt to the pool threads in turn,
// while the caller does its part beside them and sees every item done before it returns.
TEST(RownolegleOdcinkiObok, RunsCoverEveryItemOnThreadsBesideTheCaller) {
    const LiczbaWatkowTestu watki(4);
    std::vector<std::atomic<int>> razy(1050);
    std::mutex straz;
    QSet<Qt::HANDLE> watkiOdcinkow;
    QHash<int, Qt::HANDLE> watekIndeksu;
    bool wolajacyPracowal = false;
    bool rozdaneKolejno = true;
    int runy = 0;
    const int uzyte = RownolegleOdcinkiObok(
        1050, 100,
        [&](qsizetype od, qsizetype doKonca, int watek) {
            {
                const std::lock_guard blokada(straz);
                watkiOdcinkow.insert(QThread::currentThreadId());
                // Run k covers items 100k.. and goes to thread k modulo the threads, always the
                // same thread for one index.
                rozdaneKolejno = rozdaneKolejno && od % 100 == 0 &&
                                 doKonca == std::min<qsizetype>(1050, od + 100) &&
                                 watek == (od / 100) % 4 &&
                                 watekIndeksu.value(watek, QThread::currentThreadId()) ==
                                     QThread::currentThreadId();
                watekIndeksu.insert(watek, QThread::currentThreadId());
                ++runy;
            }
            for (qsizetype i = od; i < doKonca; ++i)
                ++razy[static_cast<size_t>(i)];
        },
        [&] { wolajacyPracowal = true; });
    EXPECT_EQ(uzyte, 4);
    EXPECT_TRUE(wolajacyPracowal);
    EXPECT_TRUE(rozdaneKolejno);
    EXPECT_EQ(runy, 11);
    EXPECT_EQ(watkiOdcinkow.size(), 4);
    EXPECT_FALSE(watkiOdcinkow.contains(QThread::currentThreadId()));
    for (const auto& r : razy)
        EXPECT_EQ(r.load(), 1);
}

// Work too small for two threads, or one thread allowed: nothing is done, the caller does it.
TEST(RownolegleOdcinkiObok, SmallWorkOrOneThreadIsLeftToTheCaller) {
    struct {
        int watki;
        qsizetype liczba;
    } const przypadki[] = {{4, 150}, {4, 0}, {1, 100000}};
    for (const auto& p : przypadki) {
        const LiczbaWatkowTestu watki(p.watki);
        bool cokolwiek = false;
        EXPECT_EQ(RownolegleOdcinkiObok(
                      p.liczba, 100, [&](qsizetype, qsizetype, int) { cokolwiek = true; },
                      [&] { cokolwiek = true; }),
                  0)
            << p.watki << " " << p.liczba;
        EXPECT_FALSE(cokolwiek);
    }
}

// The caller's failure is passed on only once the runs, which use its frame, have ended.
TEST(RownolegleOdcinkiObok, TheCallersExceptionWaitsForTheRuns) {
    const LiczbaWatkowTestu watki(3);
    std::atomic<int> skonczone{0};
    EXPECT_THROW(RownolegleOdcinkiObok(
                     3000, 1000,
                     [&](qsizetype, qsizetype, int) {
                         QThread::msleep(50);
                         ++skonczone;
                     },
                     [] { throw std::runtime_error("przerwane"); }),
                 std::runtime_error);
    EXPECT_EQ(skonczone.load(), 3);
}

// A run that throws on a pool thread ends the call with its exception once every other run has
// ended, whichever of the helpers dealt it: the runs hold references into the caller's frame.
TEST(Rownolegle, ARunsExceptionOnAPoolThreadReachesTheCallerAfterTheOtherRuns) {
    const LiczbaWatkowTestu watki(3);
    const Qt::HANDLE wywolujacy = QThread::currentThreadId();
    std::atomic<int> skonczone{0};
    // Runs of 1000 over 3000 items: the run from 1000 goes to a pool thread under each helper.
    const auto praca = [&](qsizetype od, qsizetype) {
        if (od == 1000 && QThread::currentThreadId() != wywolujacy)
            throw std::runtime_error("run");
        QThread::msleep(50);
        ++skonczone;
    };
    const std::function<void()> wywolania[] = {
        [&] { RownolegleOdcinki(3000, 1000, praca); },
        [&] {
            RownolegleOdcinkiObok(
                3000, 1000, [&](qsizetype od, qsizetype doKonca, int) { praca(od, doKonca); },
                [] {});
        },
    };
    for (const auto& wywolanie : wywolania) {
        skonczone = 0;
        EXPECT_THROW(wywolanie(), std::runtime_error);
        EXPECT_EQ(skonczone.load(), 2);
    }
}

// Every item is done once, in runs of the size asked (the last one shorter), on as many threads
// as the work allows, the caller among them; work of fewer than two runs stays with the caller.
TEST(RownolegleKawalki, RunsCoverEveryItemOnceInPiecesOfTheSizeAsked) {
    struct {
        int watki;
        qsizetype liczba;
        qsizetype kawalek;
        int uzyte;
    } const przypadki[] = {
        {4, 10000, 64, 4}, {4, 1000, 300, 3}, {8, 150, 100, 1}, {4, 1, 100, 1}, {1, 5000, 10, 1},
    };
    for (const auto& p : przypadki) {
        const LiczbaWatkowTestu watki(p.watki);
        std::vector<std::atomic<int>> razy(static_cast<size_t>(p.liczba));
        std::mutex straz;
        QSet<Qt::HANDLE> watkiKawalkow;
        std::vector<std::pair<qsizetype, qsizetype>> kawalki;
        const int uzyte =
            RownolegleKawalki(p.liczba, p.kawalek, [&](qsizetype od, qsizetype doKonca) {
                {
                    const std::lock_guard blokada(straz);
                    watkiKawalkow.insert(QThread::currentThreadId());
                    kawalki.emplace_back(od, doKonca);
                }
                for (qsizetype i = od; i < doKonca; ++i)
                    ++razy[static_cast<size_t>(i)];
            });
        const auto opis = ::testing::Message() << p.watki << " " << p.liczba << " " << p.kawalek;
        EXPECT_EQ(uzyte, p.uzyte) << opis;
        EXPECT_LE(watkiKawalkow.size(), p.uzyte) << opis;
        if (p.uzyte == 1) {
            EXPECT_TRUE(watkiKawalkow.contains(QThread::currentThreadId())) << opis;
            EXPECT_EQ(kawalki.size(), 1u) << opis;
        } else {
            for (const auto& [od, doKonca] : kawalki)
                EXPECT_TRUE(od % p.kawalek == 0 && doKonca == std::min(p.liczba, od + p.kawalek))
                    << opis << " " << od << ".." << doKonca;
        }
        for (const auto& r : razy)
            EXPECT_EQ(r.load(), 1) << opis;
    }
    EXPECT_EQ(RownolegleKawalki(0, 10, [](qsizetype, qsizetype) { FAIL(); }), 0);
}

// Positions built on threads are taken in order, each after it was built; taking stops where
// the taker says, and a failure to build is passed on at its own position, after those before
// it were taken. A thread index belongs to one thread and lies below the number of threads. The
// same on two threads (the caller builds beside one other) and on one.
TEST(RownolegleWKolejnosci, TakesInOrderStopsAndPassesAFailureOnAtItsPosition) {
    struct Przypadek {
        int watki;
        qsizetype stop; // the position whose taking says stop; -1 none
        qsizetype zla;  // the position whose building throws; -1 none
    };
    const Przypadek przypadki[] = {{4, -1, -1},   {4, 1234, -1}, {4, -1, 1500}, {4, 700, 1500},
                                   {2, -1, -1},   {2, 1234, -1}, {2, -1, 1500}, {2, -1, 0},
                                   {2, -1, 2999}, {1, -1, -1},   {1, 1234, -1}, {1, -1, 1500}};
    constexpr qsizetype kLiczba = 3000;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.watki << " " << p.stop << " " << p.zla);
        const LiczbaWatkowTestu watki(p.watki);
        std::vector<std::atomic<int>> zbudowane(kLiczba);
        std::vector<qsizetype> wziete;
        bool poZbudowaniu = true;
        std::mutex straz;
        QHash<int, QSet<Qt::HANDLE>> watkiIndeksu;
        const auto praca = [&] {
            RownolegleWKolejnosci(
                kLiczba, 256,
                [&](qsizetype i, int watek) {
                    {
                        const std::lock_guard blokada(straz);
                        watkiIndeksu[watek].insert(QThread::currentThreadId());
                    }
                    if (i == p.zla)
                        throw std::runtime_error("zła pozycja");
                    ++zbudowane[static_cast<size_t>(i)];
                },
                [&](qsizetype i) {
                    poZbudowaniu = poZbudowaniu && zbudowane[static_cast<size_t>(i)].load() == 1;
                    wziete.push_back(i);
                    return i != p.stop;
                });
        };
        if (p.zla >= 0 && (p.stop < 0 || p.stop > p.zla))
            EXPECT_THROW(praca(), std::runtime_error);
        else
            EXPECT_NO_THROW(praca());
        const qsizetype ostatni = p.stop >= 0 ? p.stop : p.zla >= 0 ? p.zla - 1 : kLiczba - 1;
        ASSERT_EQ(static_cast<qsizetype>(wziete.size()), ostatni + 1);
        for (qsizetype i = 0; i <= ostatni; ++i)
            ASSERT_EQ(wziete[static_cast<size_t>(i)], i);
        EXPECT_TRUE(poZbudowaniu);
        for (const auto& z : zbudowane)
            ASSERT_LE(z.load(), 1);
        for (auto it = watkiIndeksu.cbegin(); it != watkiIndeksu.cend(); ++it) {
            EXPECT_TRUE(it.key() >= 0 && it.key() < p.watki) << it.key();
            EXPECT_EQ(it.value().size(), 1) << it.key();
        }
    }
}

// A taker's exception is passed on once no thread builds any more: the builders hold references
// into the frame the exception unwinds.
TEST(RownolegleWKolejnosci, TheTakersExceptionWaitsForTheBuilders) {
    for (const int liczbaWatkow : {2, 4}) {
        SCOPED_TRACE(liczbaWatkow);
        const LiczbaWatkowTestu watki(liczbaWatkow);
        std::atomic<int> wToku{0};
        EXPECT_THROW(RownolegleWKolejnosci(
                         4000, 100,
                         [&](qsizetype, int) {
                             ++wToku;
                             QThread::usleep(20);
                             --wToku;
                         },
                         [&](qsizetype p) {
                             if (p == 650)
                                 throw std::runtime_error("przyjęcie");
                             return true;
                         }),
                     std::runtime_error);
        EXPECT_EQ(wToku.load(), 0);
    }
}
