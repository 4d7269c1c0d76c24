// Times the root study on the real content, offscreen with the software
// renderer in a 1512 × 982 window, and prints one line per figure (medians):
//   - opening the study of "Alh", the root with the most occurrences: a new
//     screen (its controller reads every occurrence, the family and the
//     surahs, and builds its rows) until its first painted frame, with the
//     controller's part beside it;
//   - one keystroke in its filter, from the change until the frame after it.
//
//   roots_bench [assets dir] [--runs N]
//
// The assets folder (db/, fonts/) comes from the argument, else from
// $KALIMOR_BENCH_ASSETS_DIR, else the build tree's. Without the content
// databases it says so and exits 0. Nothing here fails on a slow machine.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/features/study/roots/root_study.h"
#include "app/state/providers.h"
#include "app/ui/screen/screen_context.h"
#include "bench/screen_bench.h"
#include "tests/support/test_app.h"

using namespace kalimor;
using bench::elapsedMs;
using bench::median;
using bench::waitForNextFrame;

namespace {

constexpr int kDefaultRuns = 15;
constexpr int kFrameTimeoutMs = 3000;
const QString kRoot = QStringLiteral("Alh");
// Typed one after another, then taken back: each is one keystroke's filter.
const QStringList kKeystrokes = {QStringLiteral("2"), QStringLiteral("2:"), QStringLiteral("2:2"),
                                 QStringLiteral("2:25"), QStringLiteral("2:2"), QStringLiteral("2:"),
                                 QStringLiteral("2"), QString()};

int run(const QString& assetsDir, int runs)
{
    const std::unique_ptr<bench::Stage> stage = bench::openStage(assetsDir, "roots_bench");
    if (!stage)
        return 1;
    QQmlEngine& engine = *stage->engine;
    QQuickWindow& window = *stage->window;

    QQmlComponent component(&engine);
    component.setData("import Kalimor\nimport Kalimor.Study\nRootStudyScreen {}\n", QUrl(QStringLiteral("roots.qml")));
    std::vector<double> opens, refreshes, keystrokes;
    int occurrences = 0;
    // The first run warms SQLite's page cache and the glyph caches; it is
    // not counted.
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QQuickItem> screen(
            qobject_cast<QQuickItem*>(component.createWithInitialProperties({{QStringLiteral("root"), kRoot}})));
        const double refreshMs = elapsedMs(timer);
        if (!screen) {
            std::printf("root study: RootStudyScreen did not load: %s\n", qPrintable(component.errorString().trimmed()));
            return 1;
        }
        screen->setParentItem(window.contentItem());
        screen->setSize(window.size());
        if (!waitForNextFrame(window, kFrameTimeoutMs)) {
            std::printf("root study: no frame after opening\n");
            return 1;
        }
        const double openMs = elapsedMs(timer);
        auto* study = screen->findChild<RootStudyScreenState*>();
        if (!study) {
            std::printf("root study: RootStudyScreen holds no RootStudyScreenState\n");
            return 1;
        }
        occurrences = study->occurrenceCount();
        if (i > 0) {
            opens.push_back(openMs);
            refreshes.push_back(refreshMs);
        }
        for (const QString& filter : kKeystrokes) {
            QElapsedTimer key;
            key.start();
            study->setFilter(filter);
            if (!waitForNextFrame(window, kFrameTimeoutMs)) {
                std::printf("root study: no frame after a keystroke\n");
                return 1;
            }
            if (i > 0)
                keystrokes.push_back(elapsedMs(key));
        }
        // The view goes while the state it reads still stands.
        screen.reset();
    }
    std::printf("root study open (%s, %d occurrences): median %.1f ms to the first frame, of which %.1f ms "
                "controller and view creation (%d runs)\n",
                qPrintable(kRoot), occurrences, median(opens), median(refreshes), runs);
    std::printf("root study filter keystroke (%s): median %.2f ms to the next frame (%zu keystrokes)\n",
                qPrintable(kRoot), median(keystrokes), keystrokes.size());
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::benchMain(argc, argv, "root study benchmark", kDefaultRuns, run);
}
