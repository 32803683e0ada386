#include "platform/Rownolegle.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <memory>
#include <system_error>
#include <vector>

namespace {
std::atomic<int> gUstawionaLiczba{0};

int liczbaWatkowDla(qsizetype liczba, qsizetype najmniejszyOdcinek) {
    const qsizetype najwiecej =
        std::max<qsizetype>(1, liczba / std::max<qsizetype>(1, najmniejszyOdcinek));
    return static_cast<int>(std::min<qsizetype>(LiczbaWatkow(), najwiecej));
}

// Starts `czesc(i)` for i in od..doKonca-1, each as a task on a thread of its own, as many as
// the system lets start: the first one it refuses and those after it are left to the caller.
template <class Czesc>
std::vector<std::future<void>> uruchom(int od, int doKonca, const Czesc& czesc) {
    std::vector<std::future<void>> pula;
    pula.reserve(static_cast<size_t>(std::max(0, doKonca - od)));
    for (int i = od; i < doKonca; ++i)
        try {
            pula.push_back(std::async(std::launch::async, [&czesc, i] { czesc(i); }));
        } catch (const std::system_error&) {
            break;
        }
    return pula;
}

// Waits for every task, then passes on the first exception one of them threw: the tasks hold
// references into the caller's frame, so none may still run when it unwinds.
void zakoncz(std::vector<std::future<void>>& pula) {
    for (std::future<void>& zadanie : pula)
        zadanie.wait();
    for (std::future<void>& zadanie : pula)
        zadanie.get();
}

// Runs `czesc(i)` for every i in 0..watki-1: part 0 on the calling thread, every other as a task
// of its own (or on the calling thread too, where the system starts no more). Returns once all
// are done.
template <class Czesc> void poCzesci(int watki, const Czesc& czesc) {
    std::vector<std::future<void>> pula = uruchom(1, watki, czesc);
    std::exception_ptr blad;
    try {
        czesc(0);
        for (int i = 1 + static_cast<int>(pula.size()); i < watki; ++i)
            czesc(i);
    } catch (...) {
        blad = std::current_exception();
    }
    zakoncz(pula);
    if (blad)
        std::rethrow_exception(blad);
}
} // namespace

int LiczbaWatkow() {
    const int ustawiona = gUstawionaLiczba.load(std::memory_order_relaxed);
    return ustawiona > 0 ? ustawiona : std::max(1, QThread::idealThreadCount());
}

void UstawLiczbeWatkow(int liczba) {
    gUstawionaLiczba.store(std::max(0, liczba), std::memory_order_relaxed);
}

int RownolegleOdcinki(qsizetype liczba, qsizetype najmniejszyOdcinek,
                      const std::function<void(qsizetype, qsizetype)>& praca) {
    if (liczba <= 0)
        return 0;
    const int watki = liczbaWatkowDla(liczba, najmniejszyOdcinek);
    // The calling thread takes the first run itself (the whole, where one thread does).
    poCzesci(watki, [&](int i) { praca(liczba * i / watki, liczba * (i + 1) / watki); });
    return watki;
}

int RownolegleKawalki(qsizetype liczba, qsizetype kawalek,
                      const std::function<void(qsizetype, qsizetype)>& praca) {
    if (liczba <= 0)
        return 0;
    kawalek = std::max<qsizetype>(1, kawalek);
    const int watki = liczbaWatkowDla(liczba, kawalek);
    if (watki <= 1) {
        praca(0, liczba);
        return 1;
    }
    std::atomic<qsizetype> nastepny{0};
    const auto bierz = [&] {
        for (;;) {
            const qsizetype od = nastepny.fetch_add(kawalek, std::memory_order_relaxed);
            if (od >= liczba)
                return;
            praca(od, std::min(liczba, od + kawalek));
        }
    };
    poCzesci(watki, [&](int) { bierz(); });
    return watki;
}

int RownolegleOdcinkiObok(qsizetype liczba, qsizetype odcinek,
                          const std::function<void(qsizetype, qsizetype, int)>& praca,
                          const std::function<void()>& wTymCzasie) {
    odcinek = std::max<qsizetype>(1, odcinek);
    const int watki = liczba > 0 ? liczbaWatkowDla(liczba, odcinek) : 0;
    if (watki <= 1)
        return 0;
    // Runs are dealt in turn: the threads go through the work side by side, from its start.
    const qsizetype krok = odcinek * watki;
    const auto runyWatku = [&](int i) {
        for (qsizetype od = odcinek * i; od < liczba; od += krok)
            praca(od, std::min(liczba, od + odcinek), i);
    };
    std::vector<std::future<void>> pula = uruchom(0, watki, runyWatku);
    if (pula.empty())
        return 0;
    std::exception_ptr blad;
    try {
        // The runs of a thread the system would not start are done here, before the rest.
        for (int i = static_cast<int>(pula.size()); i < watki; ++i)
            runyWatku(i);
        wTymCzasie();
    } catch (...) {
        blad = std::current_exception();
    }
    zakoncz(pula);
    if (blad)
        std::rethrow_exception(blad);
    return watki;
}

void RownolegleWKolejnosci(qsizetype liczba, qsizetype odcinek,
                           const std::function<void(qsizetype, int)>& buduj,
                           const std::function<bool(qsizetype)>& przyjmij) {
    odcinek = std::max<qsizetype>(1, odcinek);
    const qsizetype odcinki = liczba > 0 ? (liczba + odcinek - 1) / odcinek : 0;
    const int watki = LiczbaWatkow();
    if (odcinki < 2 || watki < 2) {
        for (qsizetype p = 0; p < liczba; ++p) {
            buduj(p, 0);
            if (!przyjmij(p))
                return;
        }
        return;
    }
    // Runs are claimed in order, each by whichever thread is free first: the pool's threads and
    // the calling thread, which builds whenever the run it is to take next is not built yet.
    // So on two cores one thread builds beside the caller instead of taking its core, and a
    // thread the system would not start, or starts late, leaves its share to the others.
    struct Odcinek {
        std::atomic<unsigned char> gotowy{0};
        qsizetype zla = -1; // the position whose building threw
        std::exception_ptr blad;
    };
    const auto stany = std::make_unique<Odcinek[]>(static_cast<size_t>(odcinki));
    std::atomic<qsizetype> nastepny{0};
    std::atomic<bool> dosc{false};
    // Builds the next unclaimed run; false when every run is claimed or no more are wanted.
    const auto zbudujNastepny = [&](int watek) {
        if (dosc.load(std::memory_order_relaxed))
            return false;
        const qsizetype r = nastepny.fetch_add(1, std::memory_order_relaxed);
        if (r >= odcinki)
            return false;
        Odcinek& stan = stany[static_cast<size_t>(r)];
        qsizetype p = r * odcinek;
        const qsizetype doKonca = std::min(liczba, p + odcinek);
        try {
            for (; p < doKonca && !dosc.load(std::memory_order_relaxed); ++p)
                buduj(p, watek);
        } catch (...) {
            stan.zla = p;
            stan.blad = std::current_exception();
        }
        stan.gotowy.store(1, std::memory_order_release);
        stan.gotowy.notify_one();
        return true;
    };
    // The caller's own index comes after the pool's.
    const int pomocnicy = static_cast<int>(std::min<qsizetype>(watki - 1, odcinki - 1));
    const auto pomocnik = [&](int watek) {
        while (zbudujNastepny(watek)) {
        }
    };
    std::vector<std::future<void>> pula = uruchom(0, pomocnicy, pomocnik);
    std::exception_ptr blad;
    try {
        for (qsizetype p = 0; p < liczba; ++p) {
            Odcinek& stan = stany[static_cast<size_t>(p / odcinek)];
            if (p % odcinek == 0)
                while (!stan.gotowy.load(std::memory_order_acquire))
                    if (!zbudujNastepny(pomocnicy))
                        stan.gotowy.wait(0, std::memory_order_acquire);
            if (stan.blad && p == stan.zla)
                std::rethrow_exception(stan.blad);
            if (!przyjmij(p))
                break;
        }
    } catch (...) {
        blad = std::current_exception();
    }
    // The runs hold references into this frame: they end before anything unwinds it.
    dosc.store(true, std::memory_order_relaxed);
    zakoncz(pula);
    if (blad)
        std::rethrow_exception(blad);
}
