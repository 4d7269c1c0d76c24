/*
 * Prepares a process for timing QML screens and supplies the clock, median and frame wait used
 * while measuring. Control enters through benchMain, which fixes the rendering environment, builds
 * the application, settles the assets folder and the run count, then hands both to the benchmark's
 * callback. The callback is expected to call openStage, since a stage needs the application object
 * that benchMain keeps alive on its stack. Waiting is done by running Qt events on the calling
 * thread, so timed intervals include whatever else is handled there meanwhile.
 */
#include "bench/screen_bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "app/core/asset_paths.h"
#include "app/core/edge.h"
#include "app/state/providers.h"
#include "app/theme/fonts.h"
#include "app/ui/screen/screen_context.h"
#include "app/ui/style.h"

namespace kalimor::bench {

namespace {
// The waits for the databases and for the window's exposure draw on one clock; the first frame
// then gets this limit afresh.
constexpr int kSetUpTimeoutMs = 60000;
} // namespace

double elapsedMs(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Sorts its own copy, so the caller's order survives. An even count averages the middle pair: {4,
// 1, 3, 2} sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5. No values give 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

bool waitForNextFrame(QQuickWindow& window, int timeoutMs)
{
    // Both the frame and the timeout quit the loop; this flag tells them apart.
    bool swapped = false;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto link = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    timeout.start(timeoutMs);
    // Requests a repaint even when nothing in the scene changed; without it an idle window would
    // run into the timeout. The connection is already in place, so the swap cannot be missed.
    window.update();
    loop.exec();
    QObject::disconnect(link);
    return swapped;
}

std::unique_ptr<Stage> openStage(const QString& assetsDir, const char* name)
{
    auto stage = std::make_unique<Stage>();
    test::TestAppOptions appOptions;
    appOptions.assetsDir = assetsDir;
    stage->app = std::make_unique<test::TestApp>(appOptions);
    registerFonts(QDir(assetsDir).filePath(QStringLiteral("fonts")));
    stage->app->providers().data.watchDb();
    QElapsedTimer wait;
    wait.start();
    ScreenContext& context = stage->app->root().screenContext();
    while (!context.ready() && wait.elapsed() < kSetUpTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (!context.ready()) {
        std::fprintf(stderr, "%s: the databases did not open\n", name);
        return nullptr;
    }
    // Stage's members are destroyed in reverse order of declaration: window, engine, then app.
    stage->engine = std::make_unique<QQmlEngine>();
    stage->engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    stage->window = std::make_unique<QQuickWindow>();
    stage->window->resize(kWindowWidth, kWindowHeight);
    stage->window->show();
    while (!stage->window->isExposed() && wait.elapsed() < kSetUpTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The empty window's first frame is not the screen's.
    if (!waitForNextFrame(*stage->window, kSetUpTimeoutMs)) {
        std::fprintf(stderr, "%s: the window painted nothing\n", name);
        return nullptr;
    }
    return stage;
}

int benchMain(int argc, char** argv, const char* label, int defaultRuns,
              const std::function<int(const QString& assetsDir, int runs)>& run)
{
    // Offscreen, the software renderer, and frames painted as soon as they
    // are asked for (the platform otherwise waits a few milliseconds first).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Unlike the platform, which the caller may preset, these two are overwritten. They are set
    // before the application is constructed, because Qt reads such settings while starting up.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("KalimorBench"));
    QCoreApplication::setApplicationName(QStringLiteral("KalimorBench"));
    GuardedApplication application(argc, argv);
    // Has to come before the first QQuickWindow is constructed.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    useKalimorStyle();

    QString assetsDir;
    int runs = defaultRuns;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        // The value after --runs is consumed here, so it is not taken for the folder. Text that is
        // no number converts to 0 and is raised to 1. Other flags are skipped, and the last plain
        // argument wins.
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (!args[i].startsWith(QLatin1String("--")))
            assetsDir = args[i];
    }
    if (assetsDir.isEmpty())
        assetsDir = qEnvironmentVariable("KALIMOR_BENCH_ASSETS_DIR");
    if (assetsDir.isEmpty())
        assetsDir = defaultAssetsDir();
    if (!QFileInfo(QDir(assetsDir).filePath(QStringLiteral("db/quran.db"))).isFile()) {
        std::printf("%s: no content databases in %s/db, nothing measured\n", label, qPrintable(assetsDir));
        return 0;
    }
    return run(assetsDir, runs);
}

} // namespace kalimor::bench
