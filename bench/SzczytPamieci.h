#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <string>

// Resident set size of the process now and at its highest, in kB (Linux /proc).
inline long PamiecKB(const char* pole) {
    std::ifstream status("/proc/self/status");
    std::string linia;
    const std::string klucz = std::string(pole) + ":";
    while (std::getline(status, linia))
        if (linia.rfind(klucz, 0) == 0)
            return std::stol(linia.substr(klucz.size()));
    return 0;
}

// The peak of one step alone. The process's own peak would hold the generated data and whatever
// ran before, so before each timed step the memory freed before is given back to the system and
// the peak is reset to the present resident set (Linux: "5" into clear_refs); the step's figure
// is how far the peak rose above what was resident when it began. The allocator cannot give
// back all it keeps of the step before (blocks among those still in use stay resident), and a
// step may reuse that without faulting it in: only a process's first load starts from nothing,
// so the first repetition of a load is its first-load peak and the later ones may read lower.
class SzczytPamieci {
public:
    void Start() {
        malloc_trim(0);
        std::ofstream zerowanie("/proc/self/clear_refs");
        zerowanie << "5";
        zerowanie.close();
        m_dziala = static_cast<bool>(zerowanie);
        m_przed = PamiecKB("VmRSS");
    }
    // kB; -1 when the peak could not be reset here.
    long Koniec() const { return m_dziala ? PamiecKB("VmHWM") - m_przed : -1; }

private:
    long m_przed = 0;
    bool m_dziala = false;
};

// The counter scripts/bench reads as the peak memory of a figure.
inline void UstawSzczyt(benchmark::State& stan, long szczytKB) {
    stan.counters["szczyt_MB"] = szczytKB < 0 ? -1.0 : static_cast<double>(szczytKB) / 1024.0;
}

// Every iteration runs `przygotuj` untimed and then `krok` timed, the step's peak measured alone;
// the counter gets the highest peak of any iteration.
template <typename Przygotowanie, typename Krok>
void MierzZeSzczytem(benchmark::State& stan, Przygotowanie przygotuj, Krok krok) {
    long szczyt = 0;
    SzczytPamieci pamiec;
    for (auto _ : stan) {
        stan.PauseTiming();
        przygotuj();
        pamiec.Start();
        stan.ResumeTiming();
        krok();
        stan.PauseTiming();
        szczyt = std::max(szczyt, pamiec.Koniec());
        stan.ResumeTiming();
    }
    UstawSzczyt(stan, szczyt);
}

template <typename Krok> void MierzZeSzczytem(benchmark::State& stan, Krok krok) {
    MierzZeSzczytem(
        stan, [] {}, krok);
}
