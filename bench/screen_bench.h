#pragma once

// What the screen benchmarks share: the program's root over the content of
// an assets folder, built the way the tests build it, one QML engine and one
// offscreen window of 1512 × 982 with the software renderer; waiting for the
// next painted frame; medians; and the command line
//
//   <bench> [assets dir] [--runs N]
//
// where the assets folder (db/, fonts/) comes from the argument, else from
// $KALIMOR_BENCH_ASSETS_DIR, else the build tree's. Without the content
// databases a benchmark says so and exits 0: nothing here fails on a slow
// machine.

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "tests/support/test_app.h"

namespace kalimor::bench {

inline constexpr int kWindowWidth = 1512;
inline constexpr int kWindowHeight = 982;

double elapsedMs(const QElapsedTimer& timer);
double median(std::vector<double> values);

// Waits until the window has painted a frame after the call; false on timeout.
bool waitForNextFrame(QQuickWindow& window, int timeoutMs);

// The root with its databases open, the engine and the shown window, its
// own first frame already painted.
struct Stage {
    std::unique_ptr<test::TestApp> app;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
};

// Null, with the reason on standard error under `name`, when the databases
// did not open or the window painted nothing within a minute.
std::unique_ptr<Stage> openStage(const QString& assetsDir, const char* name);

// Sets up the offscreen application, reads the command line and runs
// `run(assetsDir, runs)`; `label` names the benchmark when there is nothing
// to measure.
int benchMain(int argc, char** argv, const char* label, int defaultRuns,
              const std::function<int(const QString& assetsDir, int runs)>& run);

} // namespace kalimor::bench
