#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <utility>

namespace para_detail {
using Funkcja = std::function<void(benchmark::State&)>;

inline benchmark::internal::Benchmark* Zarejestruj(const char* przedrostek, const char* nazwa,
                                                   Funkcja funkcja, int iteracje) {
    auto* b = benchmark::RegisterBenchmark((std::string(przedrostek) + nazwa).c_str(),
                                           std::move(funkcja))
                  ->Unit(benchmark::kMillisecond)
                  ->UseRealTime();
    if (iteracje > 0)
        b->Iterations(iteracje);
    return b;
}
} // namespace para_detail

// One figure measured twice in one run, ours and its baseline, under the names scripts/bench
// pairs: "nasz/<name>" and "bazowy/<name>". `iteracje` 0 leaves the count to the library.
inline void Para(const char* nazwa, para_detail::Funkcja nasz, para_detail::Funkcja bazowy,
                 int iteracje = 0) {
    para_detail::Zarejestruj("nasz/", nazwa, std::move(nasz), iteracje);
    para_detail::Zarejestruj("bazowy/", nazwa, std::move(bazowy), iteracje);
}

// The same with the two sides in turns, one repetition each, three times over, each repetition
// reported on its own (scripts/bench takes the medians). The speed of these machines drifts over
// seconds: a figure whose sides each take seconds, measured one side after the other, put one
// side in a slow spell and the other in a quick one. Only for a pair whose sides leave nothing
// that the other relies on.
inline void ParaNaprzemian(const char* nazwa, const para_detail::Funkcja& nasz,
                           const para_detail::Funkcja& bazowy, int iteracje) {
    constexpr int kRazy = 3;
    for (int i = 0; i < kRazy; ++i) {
        para_detail::Zarejestruj("nasz/", nazwa, nasz, iteracje)->Repetitions(1);
        para_detail::Zarejestruj("bazowy/", nazwa, bazowy, iteracje)->Repetitions(1);
    }
}
