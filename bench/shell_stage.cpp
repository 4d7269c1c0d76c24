/*
 * Drives the assembled shell for benchmarks and times a change by the painted frame that first
 * shows it. The platform is fixed before the application object exists; a stage is then handed out
 * only after its journey has reached the reader and a frame has shown verse 1:1. Measurements meet
 * in actUntilPainted, which tests a caller's condition inside the frame signal; verseShown and
 * verseLanded are such conditions. They look the reader's items up again on each call, so no
 * pointer outlives a tab change. The two statistics at the end reduce the collected samples.
 */
#include "bench/shell_stage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQuickView>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/core/edge.h"
#include "app/features/shell/palette/command_palette.h"
#include "app/features/quran/reader/mushaf_view.h"
#include "app/ui/list/index_scroll_controller.h"
#include "app/ui/style.h"
#include "tests/support/content_views.h"

namespace kalimor::bench {

namespace {

// Without a frame for this long the stage asks for one: a change that
// painted nothing new would otherwise never be looked at.
constexpr int kIdleFrameMs = 50;
// Where a jump puts its verse: in the top quarter of the reader.
constexpr double kShownBand = 0.25;

double elapsedMs(const QElapsedTimer& timer)
{
    // Nanoseconds keep the fraction of a millisecond that QElapsedTimer::elapsed() would cut off.
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int shellBenchMain(int argc, char** argv, const std::function<int()>& run)
{
    // Only a default: a platform already set in the environment stands, while the renderer
    // settings below are forced.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QStandardPaths::setTestModeEnabled(true);
    // Qt builds its per-application data paths from these names, so they must be set before
    // anything asks for such a path.
    QCoreApplication::setOrganizationName(QStringLiteral("KalimorBench"));
    QCoreApplication::setApplicationName(QStringLiteral("KalimorBench"));
    GuardedApplication app(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    useKalimorStyle();
    return run();
}

std::unique_ptr<ShellStage> ShellStage::open(const char* name)
{
    std::unique_ptr<ShellStage> stage(new ShellStage());
    test::Journey& j = stage->journey_;
    if (!j.start()) {
        std::fprintf(stderr, "%s: the shell did not start\n", name);
        return nullptr;
    }
    if (!j.walkFirstRun() || !j.openQuranFromHome()) {
        std::fprintf(stderr, "%s: the shell did not reach the Quran reader\n", name);
        return nullptr;
    }
    // The timer is invalid on purpose, so the result is 0.0. That still counts as success, because
    // the optional is tested for presence, not for its value.
    if (!stage->untilPainted([&] { return stage->verseShown(1, 1); }, QElapsedTimer(), 10000)) {
        std::fprintf(stderr, "%s: the reader did not show al-Fatiha\n", name);
        return nullptr;
    }
    stage->settle();
    return stage;
}

ShellStage::~ShellStage()
{
    // A stage dropped by a failed open also comes through here, perhaps with no shell running.
    if (journey_.running())
        journey_.quit();
}

QQuickView& ShellStage::window()
{
    return journey_.window();
}

std::optional<double> ShellStage::untilPainted(const std::function<bool()>& done, const QElapsedTimer& since,
                                               int timeoutMs)
{
    return actUntilPainted({}, done, since, timeoutMs);
}

std::optional<double> ShellStage::actUntilPainted(const std::function<void()>& act, const std::function<bool()>& done,
                                                  const QElapsedTimer& since, int timeoutMs)
{
    QQuickView& view = window();
    std::optional<double> at;
    QEventLoop loop;
    QTimer idle;
    idle.setInterval(kIdleFrameMs);
    // Each frame restarts this timer, so it fires only after a full interval without one.
    QObject::connect(&idle, &QTimer::timeout, &view, [&view] { view.update(); });
    // The software renderer paints on this thread: the check sees the items
    // as the frame just painted them.
    const auto link = QObject::connect(
        &view, &QQuickWindow::frameSwapped, &loop,
        [&] {
            // Read before the check runs, so the cost of `done` stays out of the figure.
            const double ms = since.isValid() ? elapsedMs(since) : 0.0;
            idle.start();
            // The first matching frame wins; later frames cannot move the time.
            if (!at && done()) {
                at = ms;
                loop.quit();
            }
        },
        Qt::DirectConnection);
    if (act)
        act();
    // If a frame painted during `act` already matched, its quit() came before exec() and had no
    // effect; entering the loop now would wait for the timeout.
    if (!at) {
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        // The limit counts from here, not from `since` or the start of `act`.
        timeout.start(timeoutMs);
        idle.start();
        loop.exec();
    }
    QObject::disconnect(link);
    return at;
}

QQuickItem* ShellStage::readerList() const
{
    return journey_.shown(QStringLiteral("mushafList"));
}

MushafViewState* ShellStage::reader() const
{
    // The reader's state is a child of the reader's root item, above its list.
    for (QQuickItem* item = readerList(); item; item = item->parentItem()) {
        // Direct children only: a deeper search from a high ancestor could find the state of some
        // other view.
        if (auto* state = item->findChild<MushafViewState*>(QString(), Qt::FindDirectChildrenOnly))
            return state;
    }
    return nullptr;
}

bool ShellStage::verseShown(int surah, int ayah) const
{
    QQuickItem* list = readerList();
    MushafViewState* state = reader();
    if (!list || !state || !state->scroller() || list->height() <= 0)
        return false;
    const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    // Measured in scene coordinates with half a pixel of slack: for a list at top 100 and 800
    // high, the verse's top must lie between 99.5 and 300.
    if (ayah > 1) {
        const std::optional<QRectF> verse = test::shownVerseStart(list, surah, ayah);
        return verse && verse->top() >= view.top() - 0.5 && verse->top() <= view.top() + kShownBand * view.height();
    }
    const int index = state->indexFor(surah, ayah);
    const QList<VisibleItem>& items = state->scroller()->visibleItems();
    return std::any_of(items.begin(), items.end(), [&](const VisibleItem& v) {
        return v.index == index && v.leading >= -0.005 && v.leading <= kShownBand;
    });
}

bool ShellStage::verseLanded(int surah, int ayah) const
{
    MushafViewState* state = reader();
    QQuickItem* list = readerList();
    if (!state || !list || !state->scroller())
        return false;
    if (test::jumpLanded(*state, list, surah, ayah))
        return true;
    // The content's end holds the last surahs lower than their place: there
    // the list standing still at its end, the verse in view, is the landing.
    const IndexScrollController& scroller = *state->scroller();
    // The largest contentY, counted from originY, which a list view may move off zero. With origin
    // -200, content 5000, margin 40 and height 800 it is 4040, so 4039.5 passes.
    const double end = list->property("originY").toDouble() + list->property("contentHeight").toDouble()
        + list->property("bottomMargin").toDouble() - list->height();
    const int index = state->indexFor(surah, ayah);
    const QList<VisibleItem>& items = scroller.visibleItems();
    return !scroller.isAnimating() && list->property("contentY").toDouble() >= end - 0.5
        && std::any_of(items.begin(), items.end(), [&](const VisibleItem& v) { return v.index == index; });
}

CommandPaletteState* ShellStage::palette() const
{
    // The palette's state is a child of its panel, above its field.
    for (QQuickItem* item = journey_.shown(QStringLiteral("paletteField")); item; item = item->parentItem()) {
        if (auto* state = item->findChild<CommandPaletteState*>(QString(), Qt::FindDirectChildrenOnly))
            return state;
    }
    return nullptr;
}

bool ShellStage::paletteTyped(const QString& text)
{
    test::Journey& j = journey_;
    j.key(Qt::Key_K, Qt::ControlModifier);
    if (!j.waitShown(QStringLiteral("paletteField"), 3000))
        return false;
    // Its opening fade runs while the text goes in, as when a user types.
    j.type(text);
    CommandPaletteState* state = palette();
    // Matching text is not enough, since the results for it may still be pending.
    return state && test::Journey::waitFor([&] { return state->text() == text && !state->pending(); }, 3000);
}

bool ShellStage::paletteEnter(const QString& text)
{
    if (!paletteTyped(text))
        return false;
    // True means that the key was sent, not that the command has finished.
    journey_.key(Qt::Key_Return);
    return true;
}

void ShellStage::settle()
{
    test::Journey::pause(400);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // Sorts the by-value copy, leaving the caller's order alone. An even count averages the middle
    // pair: 4, 1, 3, 2 gives 2.5.
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Ranks count from 1: ten values at 0.95 give ceil(9.5) = 10, the largest. The clamp lifts the
    // rank 0 of a zero fraction to the smallest value.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace kalimor::bench
