#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <utility>

// One figure measured twice in one run, ours and its baseline, under the names scripts/bench
// pairs: "nasz/<name>" and "bazowy/<name>". `iteracje` 0 leaves the count to the library.
inline void Para(const char* nazwa, std::function<void(benchmark::State&)> nasz,
                 std::function<void(benchmark::State&)> bazowy, int iteracje = 0) {
    for (auto& [przedrostek, funkcja] : {std::pair{"nasz/", nasz}, std::pair{"bazowy/", bazowy}}) {
        auto* b = benchmark::RegisterBenchmark((std::string(przedrostek) + nazwa).c_str(), funkcja)
                      ->Unit(benchmark::kMillisecond)
                      ->UseRealTime();
        if (iteracje > 0)
            b->Iterations(iteracje);
    }
}
