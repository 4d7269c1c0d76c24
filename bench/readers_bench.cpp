// Times the library's readers on the real content, offscreen with the
// software renderer in a 1512 × 982 window, and prints one line per figure
// (medians):
//   - opening the Sira of Ibn Hisham (every chapter and section read and
//     flattened, the list built near the top) until its first painted frame,
//     with the controller's part beside it;
//   - one keystroke of the in-book search in it, from the change of the
//     field's text until the frame after it;
//   - opening the largest hadith collection (Sahih Muslim) until its first
//     painted frame, with the controller's part beside it.
//
//   readers_bench [assets dir] [--runs N]
//
// The assets folder (db/, fonts/) comes from the argument, else from
// $KALIMOR_BENCH_ASSETS_DIR, else the build tree's. Without the content
// databases it says so and exits 0. Nothing here fails on a slow machine:
// each open says whether it met its goal, and a missed one is not an error.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "app/data/repo.h"
#include "app/features/library/readers/book_reader.h"
#include "app/features/library/readers/hadith_reader.h"
#include "app/state/providers.h"
#include "app/ui/screen/screen_context.h"
#include "bench/screen_bench.h"
#include "tests/support/test_app.h"

using namespace kalimor;
using bench::elapsedMs;
using bench::median;
using bench::waitForNextFrame;

namespace {

constexpr int kDefaultRuns = 9;
constexpr double kOpenGoalMs = 100;

const char* verdict(double ms)
{
    return ms <= kOpenGoalMs ? "met" : "missed";
}
constexpr int kFrameTimeoutMs = 5000;
const QString kSiraSlug = QStringLiteral("sira-ibn-hisham");
// Typed one after another, then taken back: each is one keystroke's search.
const QStringList kKeystrokes = {QStringLiteral("m"), QStringLiteral("mu"), QStringLiteral("muh"),
                                 QString::fromUtf8("ر"), QString::fromUtf8("رس"), QString::fromUtf8("رسو"),
                                 QString::fromUtf8("رسول"), QString()};

struct Opened {
    std::unique_ptr<QQuickItem> screen;
    double createMs = 0;
    double frameMs = 0;
};

// Makes `qml` with `properties`, shows it and waits for its first frame.
std::optional<Opened> openScreen(QQmlEngine& engine, QQuickWindow& window, const char* qml,
                                 const QVariantMap& properties)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("readers.qml")));
    Opened o;
    QElapsedTimer timer;
    timer.start();
    o.screen.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    o.createMs = elapsedMs(timer);
    if (!o.screen) {
        std::printf("readers: the screen did not load: %s\n", qPrintable(component.errorString().trimmed()));
        return std::nullopt;
    }
    o.screen->setParentItem(window.contentItem());
    o.screen->setSize(window.size());
    if (!waitForNextFrame(window, kFrameTimeoutMs)) {
        std::printf("readers: no frame after opening\n");
        return std::nullopt;
    }
    o.frameMs = elapsedMs(timer);
    return o;
}

bool benchSira(Repo& repo, QQmlEngine& engine, QQuickWindow& window, int runs)
{
    const std::optional<Book> sira = repo.bookBySlug(kSiraSlug);
    if (!sira) {
        std::printf("readers: the library has no Sira, nothing measured\n");
        return true;
    }
    std::vector<double> opens, creates, keystrokes;
    int items = 0;
    // The first run warms SQLite's page cache and the glyph caches; it is
    // not counted.
    for (int i = 0; i <= runs; ++i) {
        std::optional<Opened> o = openScreen(engine, window, "import Kalimor\nimport Kalimor.Library\nBookReaderScreen {}\n",
                                             {{QStringLiteral("bookId"), int(sira->id)}});
        if (!o)
            return false;
        auto* reader = o->screen->findChild<BookReaderScreenState*>();
        if (!reader) {
            std::printf("readers: BookReaderScreen holds no BookReaderScreenState\n");
            return false;
        }
        items = reader->itemCountForQml();
        if (i > 0) {
            opens.push_back(o->frameMs);
            creates.push_back(o->createMs);
        }
        for (const QString& text : kKeystrokes) {
            QElapsedTimer key;
            key.start();
            reader->runSearch(text);
            if (!waitForNextFrame(window, kFrameTimeoutMs)) {
                std::printf("readers: no frame after a keystroke\n");
                return false;
            }
            if (i > 0)
                keystrokes.push_back(elapsedMs(key));
        }
    }
    std::printf("readers book open (Sira, %d items): median %.1f ms to the first frame, of which %.1f ms "
                "controller and view creation (%d runs; goal <= %.0f ms): %s\n",
                items, median(opens), median(creates), runs, kOpenGoalMs, verdict(median(opens)));
    std::printf("readers book search keystroke (Sira): median %.2f ms to the next frame (%zu keystrokes)\n",
                median(keystrokes), keystrokes.size());
    std::fflush(stdout);
    return true;
}

// The shipped library's largest hadith collection (7459 hadiths in 74
// divisions, at most 200 of each listed): the hadith reader's heaviest opening.
const QString kLargestCollectionSlug = QStringLiteral("muslim");

bool benchLargestCollection(Repo& repo, QQmlEngine& engine, QQuickWindow& window, int runs)
{
    const std::optional<Book> collection = repo.bookBySlug(kLargestCollectionSlug);
    if (!collection) {
        std::printf("readers: the library has no Sahih Muslim, nothing measured\n");
        return true;
    }
    std::vector<double> opens, creates;
    int items = 0;
    // As for the Sira, the first run only warms the caches.
    for (int i = 0; i <= runs; ++i) {
        std::optional<Opened> o = openScreen(engine, window, "import Kalimor\nimport Kalimor.Library\nHadithReaderScreen {}\n",
                                             {{QStringLiteral("bookId"), int(collection->id)}});
        if (!o)
            return false;
        auto* reader = o->screen->findChild<HadithReaderScreenState*>();
        if (!reader) {
            std::printf("readers: HadithReaderScreen holds no HadithReaderScreenState\n");
            return false;
        }
        items = reader->items()->count();
        if (i > 0) {
            opens.push_back(o->frameMs);
            creates.push_back(o->createMs);
        }
    }
    std::printf("readers hadith open (%s, %d items): median %.1f ms to the first frame, of which %.1f ms "
                "controller and view creation (%d runs; goal <= %.0f ms): %s\n",
                qPrintable(collection->title), items, median(opens), median(creates), runs, kOpenGoalMs,
                verdict(median(opens)));
    std::fflush(stdout);
    return true;
}

int run(const QString& assetsDir, int runs)
{
    const std::unique_ptr<bench::Stage> stage = bench::openStage(assetsDir, "readers_bench");
    if (!stage)
        return 1;
    test::TestApp& app = *stage->app;
    QQmlEngine& engine = *stage->engine;
    QQuickWindow& window = *stage->window;
    // The program's window lets the engine make what a list keeps beyond its
    // viewport in idle time; the readers are timed the same way.
    engine.setIncubationController(window.incubationController());
    Repo& repo = app.root().screenContext().repo();
    if (!benchSira(repo, engine, window, runs))
        return 1;
    if (!benchLargestCollection(repo, engine, window, runs))
        return 1;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::benchMain(argc, argv, "readers benchmark", kDefaultRuns, run);
}
