#pragma once

// The body of a benchmark program's main: local time set up as the program does, the Qt application
// the benchmarks need (QApplication for widgets, drawn offscreen unless a platform is set), then
// every benchmark the command line picks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <type_traits>

#include "platform/LocalZone.h"

template <typename App = QCoreApplication>
int RunBenchmarks(int argc, char** argv)
{
    LocalZone::ReadOnce();
    if constexpr (std::is_base_of_v<QApplication, App>) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
