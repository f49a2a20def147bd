#pragma once

// The main of a benchmark that opens the program's windows: off screen,
// unless QT_QPA_PLATFORM asks for a display.

#include <benchmark/benchmark.h>

#include <QApplication>

namespace quiltmark {

inline int RunWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace quiltmark
