#pragma once

// The start every benchmark shares: the Qt application made and the benchmark library's
// arguments read.
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

// Null when the command line holds an argument that neither Qt nor the library knows.
template <class Aplikacja>
std::unique_ptr<Aplikacja> StartBenchmarkuZ(int& argc, char** argv) {
    auto aplikacja = std::make_unique<Aplikacja>(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return nullptr;
    return aplikacja;
}

inline std::unique_ptr<QCoreApplication> StartBenchmarku(int& argc, char** argv) {
    return StartBenchmarkuZ<QCoreApplication>(argc, argv);
}
