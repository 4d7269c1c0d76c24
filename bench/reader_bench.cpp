// Times the Quran reader on the real content, offscreen with the software
// renderer in a 1512 × 982 window, and prints one line per figure with its
// target beside it:
//   - opening a reader at surah 2 until its first painted frame and until the
//     frame that shows the surah's header at the top, in an engine that has
//     read the tab screens' types (as the running program's has since its
//     start);
//   - far jumps (1:1 -> 114:1 -> 2:255) from the write of the jump cell until
//     the first frame after it and until the target is painted at its place;
//   - the frame times of a steady scroll (a fixed step per frame) through
//     surah 2 in the arabic and the word-by-word layouts, beside the same
//     scroll through a plain ListView of one Text per verse as the floor;
//   - the process's peak memory before and after scrolling the whole Quran.
//
//   reader_bench [assets dir] [--quick] [--frames N] [--opens]
//
// The assets folder (db/, fonts/) comes from the argument, else from
// $KALIMOR_BENCH_ASSETS_DIR, else the build tree's. Without the content
// databases it says so and exits 0. --quick scrolls fewer frames and takes a
// larger step through the whole Quran; --opens times only the opens (the
// reader's and the tafsir tab's). Nothing here fails on a slow machine: a
// figure says whether it met its goal, and a missed one is not an error.
//
// The engine creates the items beyond the viewport (a list's cache buffer)
// in the window's idle time, as the program's window lets it do.
//
// The reader is reached as the QML type MushafView with its public
// properties; its ListView is found by type, so the figures follow whatever
// the view draws.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "app/core/asset_paths.h"
#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/features/quran/reader/mushaf_view.h"
#include "app/state/providers.h"
#include "app/state/quran_providers.h"
#include "app/theme/fonts.h"
#include "app/ui/screen/screen_context.h"
#include "app/ui/style.h"
#include "tests/support/content_views.h"
#include "tests/support/test_app.h"

using namespace kalimor;

namespace {

constexpr int kWindowWidth = 1512;
constexpr int kWindowHeight = 982;
constexpr double kScrollStepPx = 24;
constexpr int kScrollFrames = 400;
constexpr int kQuickScrollFrames = 120;
constexpr int kFrameTimeoutMs = 2000;
constexpr int kSettleTimeoutMs = 3000;
// Within this distance of its place an item stands where it belongs.
constexpr double kPlacedPx = 1.0;
// A verse's first line is placed to within the landing's own tolerance.
constexpr double kVersePlacedPx = 2.0;

// Targets.
constexpr double kOpenTargetMs = 50;
constexpr double kTafsirOpenTargetMs = 100;
constexpr double kJumpLandedTargetMs = 50;
constexpr double kScrollTargetFactor = 2.0;
constexpr double kMemoryGrowthTargetMb = 100;

struct Options {
    QString assetsDir;
    bool quick = false;
    // Only the opens: the reader's and the tafsir tab's.
    bool opensOnly = false;
    int frames = kScrollFrames;
};

Options parseOptions(const QStringList& args)
{
    Options options;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--quick")) {
            options.quick = true;
        } else if (arg == QLatin1String("--opens")) {
            options.opensOnly = true;
        } else if (arg == QLatin1String("--frames") && i + 1 < args.size()) {
            options.frames = std::max(1, args[++i].toInt());
        } else if (!arg.startsWith(QLatin1String("--"))) {
            options.assetsDir = arg;
        } else {
            std::fprintf(stderr, "reader_bench: unknown option %s\n", qPrintable(arg));
        }
    }
    if (options.quick && options.frames == kScrollFrames)
        options.frames = kQuickScrollFrames;
    if (options.assetsDir.isEmpty())
        options.assetsDir = qEnvironmentVariable("KALIMOR_BENCH_ASSETS_DIR");
    if (options.assetsDir.isEmpty())
        options.assetsDir = defaultAssetsDir();
    return options;
}

// The peak resident size of this process so far, in MB.
double peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // A file of /proc has no size: read it whole rather than up to its end.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

double elapsedMs(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

const char* mark(bool withinTarget)
{
    return withinTarget ? "" : "  [over target]";
}

const char* verdict(bool met)
{
    return met ? "met" : "missed";
}

// Asks the window for frames and waits until they are painted.
class FrameClock {
public:
    explicit FrameClock(QQuickWindow& window) : window_(window)
    {
        QObject::connect(&window_, &QQuickWindow::frameSwapped, &window_, [this] { ++swaps_; });
    }

    int swaps() const { return swaps_; }

    // Waits until a frame after the `before`-th is painted; false on timeout.
    bool waitForFrameAfter(int before, int timeoutMs = kFrameTimeoutMs)
    {
        if (swaps_ > before)
            return true;
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        const auto link = QObject::connect(&window_, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                                           Qt::QueuedConnection);
        timeout.start(timeoutMs);
        while (swaps_ <= before && timeout.isActive())
            loop.exec();
        QObject::disconnect(link);
        return swaps_ > before;
    }

    // Forces one rendered frame and waits for it.
    bool renderFrame(int timeoutMs = kFrameTimeoutMs)
    {
        const int before = swaps_;
        window_.update();
        return waitForFrameAfter(before, timeoutMs);
    }

    // Renders frames until `done` holds after one of them, or `timeoutMs`
    // passes; the elapsed time of `timer` at that frame, if it came.
    std::optional<double> renderUntil(const std::function<bool()>& done, const QElapsedTimer& timer,
                                      int timeoutMs = kSettleTimeoutMs)
    {
        while (timer.elapsed() < timeoutMs) {
            if (!renderFrame())
                return std::nullopt;
            if (done())
                return elapsedMs(timer);
        }
        return std::nullopt;
    }

private:
    QQuickWindow& window_;
    int swaps_ = 0;
};

// A ListView read and moved through its QML interface, so that no private
// Qt header is needed and any ListView will do.
class ListGeometry {
public:
    explicit ListGeometry(QQuickItem* view) : view_(view) {}

    static QQuickItem* findIn(QObject* root)
    {
        if (root && root->inherits("QQuickListView"))
            return qobject_cast<QQuickItem*>(root);
        // The page's list, not a closed menu's: the largest list view shown.
        const QList<QQuickItem*> items = root ? root->findChildren<QQuickItem*>() : QList<QQuickItem*>();
        QQuickItem* best = nullptr;
        for (QQuickItem* item : items) {
            if (!item->inherits("QQuickListView") || !item->isVisible())
                continue;
            if (!best || item->width() * item->height() > best->width() * best->height())
                best = item;
        }
        return best;
    }

    bool isValid() const { return view_ != nullptr; }
    int count() const { return number("count"); }
    double height() const { return view_->height(); }
    double contentY() const { return number("contentY"); }
    double contentHeight() const { return number("contentHeight"); }
    void setContentY(double y) { view_->setProperty("contentY", y); }
    double minContentY() const { return number("originY") - number("topMargin"); }
    double maxContentY() const
    {
        const double end = number("originY") + contentHeight() + number("bottomMargin");
        return std::max(minContentY(), end - height());
    }
    bool atEnd() const { return contentY() >= maxContentY() - kPlacedPx; }

    QQuickItem* itemAt(int index) const
    {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(view_, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    }

    // Some of item `index` is painted inside the viewport.
    bool inView(int index) const
    {
        const QQuickItem* item = itemAt(index);
        if (!item || item->height() <= 0)
            return false;
        const double top = item->y() - contentY();
        return top < height() && top + item->height() > 0;
    }

    // Item `index`'s top edge stands at `alignment` × the viewport's height,
    // or as near as the content's end lets it.
    bool placed(int index, double alignment) const
    {
        const QQuickItem* item = itemAt(index);
        if (!item)
            return false;
        const double target = std::clamp(item->y() - alignment * height(), minContentY(), maxContentY());
        return std::abs(contentY() - target) < kPlacedPx;
    }

    // The viewport's top edge in scene coordinates.
    double sceneTop() const { return view_->mapToScene(QPointF(0, 0)).y(); }

private:
    double number(const char* name) const { return view_->property(name).toDouble(); }

    QQuickItem* view_;
};

struct FrameTimes {
    int frames = 0;
    double median = 0;
    double p95 = 0;
    double worst = 0;
};

FrameTimes summarise(std::vector<double> ms)
{
    FrameTimes t;
    t.frames = static_cast<int>(ms.size());
    if (ms.empty())
        return t;
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    t.median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    t.p95 = ms[static_cast<size_t>(std::ceil(0.95 * static_cast<double>(n))) - 1];
    t.worst = ms.back();
    return t;
}

// `frames` frames, each `step` px further down than the last, each timed from
// the move to its painted frame (layout, new delegates and painting); stops
// early at the content's end.
FrameTimes scrollSteadily(ListGeometry& list, FrameClock& clock, double step, int frames)
{
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    clock.renderFrame();
    for (int i = 0; i < frames && !list.atEnd(); ++i) {
        QElapsedTimer timer;
        timer.start();
        list.setContentY(std::min(list.contentY() + step, list.maxContentY()));
        if (!clock.renderFrame())
            break;
        ms.push_back(elapsedMs(timer));
    }
    return summarise(std::move(ms));
}

// Each verse of the surah as its words joined, the text the reader shows.
QStringList verseTexts(Repo& repo, int surah)
{
    QStringList verses;
    for (const auto& [ayah, words] : *repo.wordsForSurah(surah)) {
        QStringList parts;
        for (const QuranWord& word : words)
            parts.append(word.textAr);
        verses.append(parts.join(u' '));
    }
    return verses;
}

// The floor: what a ListView of plain wrapped Text per verse costs.
const char* const kPlainListQml = R"(
import QtQuick
ListView {
    id: list
    delegate: Text {
        required property string modelData
        width: 760
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.family: "UthmanicHafs"
        font.pixelSize: 26
        text: modelData
    }
}
)";

class Bench {
public:
    Bench(const Options& options, QQuickWindow& window)
        : options_(options), window_(window), clock_(window)
    {
    }

    int run();

private:
    QuranProviders& quran() { return app_->providers().quran; }
    TabsNotifier& tabs() { return app_->providers().workspace.tabsProvider; }

    bool start();
    QString openQuranTab(int surah);
    void measureOpen();
    void measureJumps();
    std::optional<double> jump(int surah, int ayah, std::optional<double>* firstFrameMs = nullptr);
    bool settleAt(int surah, int ayah);
    void measureWholeQuran();
    void measureTafsirOpen(const QString& key);
    bool switchLayout(MushafLayout layout);
    FrameTimes measurePlainList();

    const Options& options_;
    QQuickWindow& window_;
    FrameClock clock_;
    std::unique_ptr<test::TestApp> app_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickItem> reader_;
    MushafViewState* state_ = nullptr;
    std::optional<ListGeometry> list_;
    QStringList lines_;
};

bool Bench::start()
{
    test::TestAppOptions appOptions;
    appOptions.assetsDir = options_.assetsDir;
    app_ = std::make_unique<test::TestApp>(appOptions);
    registerFonts(QDir(options_.assetsDir).filePath(QStringLiteral("fonts")));
    app_->providers().data.watchDb();
    QElapsedTimer timer;
    timer.start();
    while (!app_->root().screenContext().ready() && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (!app_->root().screenContext().ready()) {
        std::fprintf(stderr, "reader_bench: the databases did not open\n");
        return false;
    }
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine_->setIncubationController(window_.incubationController());
    // In the program the shell's tab area has read the types of every tab
    // screen at start-up, since its components name them all: a reader or
    // tafsir tab opens in an engine that has them. The same here, read but
    // not made; the first frame of the process is timed by the start-up
    // benchmark.
    QQmlComponent tabScreens(engine_.get());
    tabScreens.setData("import Kalimor.Shell\nTabContent {}\n", QUrl(QStringLiteral("tab_screens.qml")));
    if (!tabScreens.isReady()) {
        std::fprintf(stderr, "reader_bench: the tab screens' types did not load: %s\n",
                     tabScreens.errorString().toUtf8().constData());
        return false;
    }
    window_.resize(kWindowWidth, kWindowHeight);
    window_.show();
    while (!window_.isExposed() && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The empty window's first frame is not the reader's.
    return clock_.renderFrame();
}

QString Bench::openQuranTab(int surah)
{
    return test::openQuranTab(app_->providers().workspace, surah);
}

void Bench::measureOpen()
{
    quran().mushafLayoutProvider.set(MushafLayout::arabic);
    const QString tabId = openQuranTab(2);
    const int swapsBefore = clock_.swaps();

    QElapsedTimer timer;
    timer.start();
    // By its type, wherever the module keeps its file.
    QQmlComponent component(engine_.get());
    component.setData("import Kalimor\nimport Kalimor.Quran\nimport Kalimor.Study\nMushafView {}\n", QUrl(QStringLiteral("reader.qml")));
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{"surah", 2}, {"tabId", tabId}}));
    reader_.reset(qobject_cast<QQuickItem*>(object.get()));
    if (!reader_) {
        lines_.append(QStringLiteral("reader: MushafView did not load: %1").arg(component.errorString().trimmed()));
        return;
    }
    object.release();
    reader_->setParentItem(window_.contentItem());
    reader_->setSize(window_.size());
    state_ = reader_->findChild<MushafViewState*>();
    list_.emplace(ListGeometry::findIn(reader_.get()));
    if (!state_ || !list_->isValid()) {
        lines_.append(QStringLiteral("reader: MushafView holds no %1").arg(state_ ? "ListView" : "MushafViewState"));
        reader_.reset();
        return;
    }

    // No update() here: the first frame is the one the new items ask for.
    const bool painted = clock_.waitForFrameAfter(swapsBefore);
    const double firstFrameMs = elapsedMs(timer);
    const int header = state_->indexFor(2, 1);
    const auto shown = [&] { return list_->count() > 0 && list_->placed(header, 0.0) && list_->inView(header); };
    // The first frame may already be the one that shows it.
    const std::optional<double> shownMs =
        painted && shown() ? std::optional<double>(firstFrameMs) : clock_.renderUntil(shown, timer);
    if (!painted) {
        lines_.append(QStringLiteral("reader open at surah 2: no frame painted within %1 ms").arg(kFrameTimeoutMs));
        return;
    }
    // Items without height mean the view draws nothing: the figures that
    // follow are then those of an empty list, which the line says.
    if (list_->count() > 0 && list_->contentHeight() <= 0)
        lines_.append(QStringLiteral("reader: its %1 items have no height; the figures below measure an empty view")
                          .arg(list_->count()));
    lines_.append(QStringLiteral("reader open at surah 2: first frame in %1 ms, surah 2 at the top in %2 (goal <= %3 ms): %4")
                      .arg(firstFrameMs, 0, 'f', 1)
                      .arg(shownMs ? QStringLiteral("%1 ms").arg(*shownMs, 0, 'f', 1) : QStringLiteral("never"))
                      .arg(kOpenTargetMs, 0, 'f', 0)
                      .arg(QString::fromLatin1(verdict(shownMs && *shownMs <= kOpenTargetMs))));
}

// Creates a tafsir tab's screen for surah 2 of `key` and renders frames until
// its page header and first entry are painted: the load of the whole surah,
// the first frame, and the entries in view.
void Bench::measureTafsirOpen(const QString& key)
{
    const int swapsBefore = clock_.swaps();
    QElapsedTimer timer;
    timer.start();
    QQmlComponent component(engine_.get());
    component.setData("import Kalimor\nimport Kalimor.Quran\nimport Kalimor.Study\nTafsirTabScreen {}\n", QUrl(QStringLiteral("tafsir.qml")));
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{"tabId", QStringLiteral("bench-tafsir")}, {"tafsirKey", key}, {"surah", 2}}));
    std::unique_ptr<QQuickItem> screen(qobject_cast<QQuickItem*>(object.get()));
    if (!screen) {
        lines_.append(QStringLiteral("tafsir tab: TafsirTabScreen did not load: %1").arg(component.errorString().trimmed()));
        return;
    }
    object.release();
    screen->setParentItem(window_.contentItem());
    screen->setSize(window_.size());
    const ListGeometry list(ListGeometry::findIn(screen.get()));
    const bool painted = clock_.waitForFrameAfter(swapsBefore);
    const double firstFrameMs = elapsedMs(timer);
    const std::optional<double> shownMs =
        list.isValid() ? clock_.renderUntil([&] { return list.count() > 1 && list.inView(0) && list.inView(1); }, timer)
                       : std::nullopt;
    const bool met = shownMs.value_or(std::numeric_limits<double>::infinity()) <= kTafsirOpenTargetMs;
    lines_.append(QStringLiteral("tafsir tab open at surah 2 (%1, %2 items): first frame in %3 ms, entries shown in %4 "
                                 "(goal <= %5 ms): %6")
                      .arg(key)
                      .arg(list.isValid() ? list.count() : 0)
                      .arg(painted ? QString::number(firstFrameMs, 'f', 1) : QStringLiteral("—"))
                      .arg(shownMs ? QStringLiteral("%1 ms").arg(*shownMs, 0, 'f', 1) : QStringLiteral("never"))
                      .arg(kTafsirOpenTargetMs, 0, 'f', 0)
                      .arg(QString::fromLatin1(verdict(met))));
}

// Writes the jump cell and renders frames until the target is painted at its
// place: the time of that frame from the write, and of the first frame after
// it, the one in which the reader has landed near the target (a far scroll
// lays out the target, starts a little short of it and animates the rest).
std::optional<double> Bench::jump(int surah, int ayah, std::optional<double>* firstFrameMs)
{
    const int index = state_->indexFor(surah, ayah);
    const double alignment = ayah > 1 ? MushafViewState::kJumpAlignment : 0.0;
    std::optional<double> first;
    QElapsedTimer timer;
    timer.start();
    goToAyah(quran(), surah, ayah);
    const std::optional<double> placedMs = clock_.renderUntil(
        [&] {
            if (!first)
                first = elapsedMs(timer);
            if (ayah <= 1)
                return list_->placed(index, alignment) && list_->inView(index);
            // A verse inside a block lands with its own first line at the
            // alignment, not the block's top edge.
            const std::optional<QRectF> verse = test::shownVerseStart(reader_.get(), surah, ayah);
            return verse && std::abs(verse->top() - list_->sceneTop() - alignment * list_->height()) <= kVersePlacedPx;
        },
        timer);
    if (firstFrameMs)
        *firstFrameMs = first;
    return placedMs;
}

bool Bench::settleAt(int surah, int ayah)
{
    const bool placed = jump(surah, ayah).has_value();
    // Let the scroller's closing correction and the position report run.
    clock_.renderFrame();
    return placed;
}

void Bench::measureJumps()
{
    settleAt(1, 1);
    struct Leg {
        int fromSurah, fromAyah, surah, ayah;
    };
    for (const Leg& leg : {Leg{1, 1, 114, 1}, Leg{114, 1, 2, 255}}) {
        std::optional<double> landed;
        const std::optional<double> placed = jump(leg.surah, leg.ayah, &landed);
        clock_.renderFrame();
        const double placedTarget = MushafViewState::kJumpScrollMs + kJumpLandedTargetMs;
        auto shown = [](const std::optional<double>& ms) {
            return ms ? QStringLiteral("%1 ms").arg(*ms, 0, 'f', 1) : QStringLiteral("never");
        };
        lines_.append(QStringLiteral("far jump %1:%2 -> %3:%4: first frame near it painted in %5, target at its place "
                                     "in %6 (targets %7 ms / %8 ms: its %9 ms scroll + %7)%10")
                          .arg(leg.fromSurah)
                          .arg(leg.fromAyah)
                          .arg(leg.surah)
                          .arg(leg.ayah)
                          .arg(shown(landed), shown(placed))
                          .arg(kJumpLandedTargetMs, 0, 'f', 0)
                          .arg(placedTarget, 0, 'f', 0)
                          .arg(MushafViewState::kJumpScrollMs)
                          .arg(QString::fromLatin1(
                              mark(landed && *landed <= kJumpLandedTargetMs && placed && *placed <= placedTarget))));
    }
}

bool Bench::switchLayout(MushafLayout layout)
{
    if (quran().mushafLayoutProvider.get() == layout)
        return true;
    quran().mushafLayoutProvider.set(layout);
    // The reader rebuilds its items at once and jumps back to its top verse
    // on the next turn of the event loop.
    clock_.renderFrame();
    clock_.renderFrame();
    return state_->itemList().builtLayout() == layout;
}

void Bench::measureWholeQuran()
{
    settleAt(1, 1);
    const double before = peakMemoryMb();
    // A viewport per frame: every item passes through the view once.
    const double step = list_->height() * (options_.quick ? 2.0 : 1.0);
    QElapsedTimer timer;
    timer.start();
    int frames = 0;
    while (!list_->atEnd() && clock_.renderFrame()) {
        list_->setContentY(std::min(list_->contentY() + step, list_->maxContentY()));
        ++frames;
    }
    clock_.renderFrame();
    const double seconds = elapsedMs(timer) / 1000;
    const double after = peakMemoryMb();
    const bool reachedEnd = list_->atEnd() && list_->inView(list_->count() - 1);
    lines_.append(QStringLiteral("memory: peak %1 MB -> %2 MB after the whole Quran (+%3 MB; target < %4 MB)%5")
                      .arg(before, 0, 'f', 0)
                      .arg(after, 0, 'f', 0)
                      .arg(after - before, 0, 'f', 0)
                      .arg(kMemoryGrowthTargetMb, 0, 'f', 0)
                      .arg(QString::fromLatin1(mark(after - before < kMemoryGrowthTargetMb))));
    lines_.append(QStringLiteral("  (whole Quran, arabic layout: %1 frames of %2 px in %3 s%4)")
                      .arg(frames)
                      .arg(step, 0, 'f', 0)
                      .arg(seconds, 0, 'f', 1)
                      .arg(reachedEnd ? QString() : QStringLiteral(", the end not reached")));
}

FrameTimes Bench::measurePlainList()
{
    const QStringList verses = verseTexts(app_->root().screenContext().repo(), 2);
    QQmlComponent component(engine_.get());
    component.setData(kPlainListQml, QUrl(QStringLiteral("plain_list.qml")));
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{"model", verses}}));
    auto* view = qobject_cast<QQuickItem*>(object.get());
    if (!view) {
        std::fprintf(stderr, "reader_bench: the plain list did not load: %s\n", qPrintable(component.errorString()));
        return {};
    }
    if (reader_)
        reader_->setVisible(false);
    view->setParentItem(window_.contentItem());
    view->setSize(window_.size());
    ListGeometry plain(view);
    clock_.renderFrame();
    const FrameTimes times = scrollSteadily(plain, clock_, kScrollStepPx, options_.frames);
    object.reset();
    if (reader_)
        reader_->setVisible(true);
    return times;
}

int Bench::run()
{
    if (!start())
        return 1;
    measureOpen();
    if (!reader_) {
        for (const QString& line : lines_)
            std::printf("%s\n", qPrintable(line));
        return 1;
    }
    if (options_.opensOnly) {
        reader_->setVisible(false);
        measureTafsirOpen(QStringLiteral("sundrel_en"));
        measureTafsirOpen(QStringLiteral("muyassar_ar"));
        for (const QString& line : lines_)
            std::printf("%s\n", qPrintable(line));
        reader_.reset();
        return 0;
    }
    measureJumps();

    struct Scroll {
        const char* name;
        MushafLayout layout;
        FrameTimes times;
    };
    std::vector<Scroll> scrolls = {{"arabic", MushafLayout::arabic, {}}, {"wordByWord", MushafLayout::wordByWord, {}}};
    QStringList memoryLines;
    for (Scroll& scroll : scrolls) {
        if (!switchLayout(scroll.layout)) {
            std::fprintf(stderr, "reader_bench: the reader did not switch to %s\n", scroll.name);
            continue;
        }
        settleAt(2, 1);
        scroll.times = scrollSteadily(*list_, clock_, kScrollStepPx, options_.frames);
        // The memory pass runs in the arabic layout, before any other
        // layout has added its own delegates to the peak.
        if (scroll.layout == MushafLayout::arabic) {
            const qsizetype before = lines_.size();
            measureWholeQuran();
            memoryLines = lines_.mid(before);
            lines_.resize(before);
        }
    }
    const FrameTimes plain = measurePlainList();
    for (const Scroll& scroll : scrolls) {
        const FrameTimes& t = scroll.times;
        const bool within = t.frames > 0 && plain.frames > 0 && t.median <= kScrollTargetFactor * plain.median
                            && t.p95 <= kScrollTargetFactor * plain.p95;
        const double p95Ratio = plain.p95 > 0 ? t.p95 / plain.p95 : 0;
        lines_.append(QStringLiteral("reader scroll %1: median %2 ms, p95 %3 ms (%4x the plain list's), worst %5 ms "
                                     "over %6 frames of %7 px (plain list %8 / %9 ms over %10 frames; goal median and "
                                     "p95 <= %11x the plain list's): %12")
                          .arg(QString::fromLatin1(scroll.name))
                          .arg(t.median, 0, 'f', 2)
                          .arg(t.p95, 0, 'f', 2)
                          .arg(p95Ratio, 0, 'f', 1)
                          .arg(t.worst, 0, 'f', 1)
                          .arg(t.frames)
                          .arg(kScrollStepPx, 0, 'f', 0)
                          .arg(plain.median, 0, 'f', 2)
                          .arg(plain.p95, 0, 'f', 2)
                          .arg(plain.frames)
                          .arg(kScrollTargetFactor, 0, 'f', 0)
                          .arg(QString::fromLatin1(verdict(within))));
    }
    lines_.append(memoryLines);
    // The tafsir tab beside it: a whole surah loaded and its first entries
    // painted, for a commentary with structured blocks and an Arabic one.
    reader_->setVisible(false);
    measureTafsirOpen(QStringLiteral("sundrel_en"));
    measureTafsirOpen(QStringLiteral("muyassar_ar"));
    reader_->setVisible(true);
    for (const QString& line : lines_)
        std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
    // The view goes while the state it reads still stands.
    reader_.reset();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // One setting for every run: offscreen, the software renderer, and frames
    // painted as soon as they are asked for (the platform otherwise waits a
    // few milliseconds before each one, which would be timed with it).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("KalimorBench"));
    QCoreApplication::setApplicationName(QStringLiteral("KalimorBench"));
    GuardedApplication app(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    useKalimorStyle();

    const Options options = parseOptions(QCoreApplication::arguments());
    if (!QFileInfo(QDir(options.assetsDir).filePath(QStringLiteral("db/quran.db"))).isFile()) {
        std::printf("reader benchmark: no content databases in %s/db, nothing measured\n", qPrintable(options.assetsDir));
        return 0;
    }
    QQuickWindow window;
    Bench bench(options, window);
    return bench.run();
}
