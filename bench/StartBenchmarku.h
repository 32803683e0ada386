#pragma once

// The start the picture and report benchmarks share: Qt Gui without a display, and the benchmark
// library's arguments read.
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

// Null when the command line holds an argument that neither Qt nor the library knows.
inline std::unique_ptr<QGuiApplication> StartBenchmarkuGui(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto aplikacja = std::make_unique<QGuiApplication>(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return nullptr;
    return aplikacja;
}
