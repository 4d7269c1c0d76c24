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
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/core/asset_paths.h"
#include "app/core/edge.h"
#include "app/features/roots/root_study.h"
#include "app/state/providers.h"
#include "app/theme/fonts.h"
#include "app/ui/screen/screen_context.h"
#include "app/ui/style.h"
#include "tests/support/test_app.h"

using namespace kalimor;

namespace {

constexpr int kWindowWidth = 1512;
constexpr int kWindowHeight = 982;
constexpr int kDefaultRuns = 15;
constexpr int kFrameTimeoutMs = 3000;
const QString kRoot = QStringLiteral("Alh");
// Typed one after another, then taken back: each is one keystroke's filter.
const QStringList kKeystrokes = {QStringLiteral("2"), QStringLiteral("2:"), QStringLiteral("2:2"),
                                 QStringLiteral("2:25"), QStringLiteral("2:2"), QStringLiteral("2:"),
                                 QStringLiteral("2"), QString()};

double elapsedMs(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Waits until the window has painted a frame after the call; false on timeout.
bool waitForNextFrame(QQuickWindow& window)
{
    bool swapped = false;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto link = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    timeout.start(kFrameTimeoutMs);
    window.update();
    loop.exec();
    QObject::disconnect(link);
    return swapped;
}

int run(const QString& assetsDir, int runs)
{
    test::TestAppOptions appOptions;
    appOptions.assetsDir = assetsDir;
    test::TestApp app(appOptions);
    registerFonts(QDir(assetsDir).filePath(QStringLiteral("fonts")));
    app.providers().data.watchDb();
    QElapsedTimer wait;
    wait.start();
    while (!app.root().screenContext().ready() && wait.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (!app.root().screenContext().ready()) {
        std::fprintf(stderr, "roots_bench: the databases did not open\n");
        return 1;
    }
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(kWindowWidth, kWindowHeight);
    window.show();
    while (!window.isExposed() && wait.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The empty window's first frame is not the screen's.
    if (!waitForNextFrame(window)) {
        std::fprintf(stderr, "roots_bench: the window painted nothing\n");
        return 1;
    }

    QQmlComponent component(&engine);
    component.setData("import Kalimor\nRootStudyScreen {}\n", QUrl(QStringLiteral("roots.qml")));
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
        if (!waitForNextFrame(window)) {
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
            if (!waitForNextFrame(window)) {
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
    // Offscreen, the software renderer, and frames painted as soon as they
    // are asked for (the platform otherwise waits a few milliseconds first).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("KalimorBench"));
    QCoreApplication::setApplicationName(QStringLiteral("KalimorBench"));
    GuardedApplication application(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    useKalimorStyle();

    QString assetsDir;
    int runs = kDefaultRuns;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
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
        std::printf("root study benchmark: no content databases in %s/db, nothing measured\n", qPrintable(assetsDir));
        return 0;
    }
    return run(assetsDir, runs);
}
