#pragma once

// The start of the picture and report benchmarks: Qt Gui without a display.
#include "StartBenchmarku.h"

#include <QGuiApplication>

inline std::unique_ptr<QGuiApplication> StartBenchmarkuGui(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return StartBenchmarkuZ<QGuiApplication>(argc, argv);
}
