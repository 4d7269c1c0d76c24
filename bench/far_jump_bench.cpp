// Times far jumps in the assembled program (started as the journey tests
// start it), each from the user's key or click that asks for it, with the
// reader at 114:1 before each:
//   - Return in the command palette on "2:255";
//   - "Die Kuh" clicked in the breadcrumb's surah menu (to 2:1, its header);
//   - Return in the Quran navigator's page field on page 42.
// Two figures per way: the first painted frame that shows the verse at its
// place (its first line, or the surah's header, in the reader's top quarter),
// which is the goal's, and the frame in which the landing has put it exactly
// there. Each line gives the figures, the goal and whether it was met.
//
//   far_jump_bench [--runs N]
//
// It opens the build tree's content; without it it says so and exits 0.
// Nothing here fails on a slow machine.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/core/asset_paths.h"
#include "app/data/kalimor_db.h"
#include "app/data/repo.h"
#include "bench/shell_stage.h"

using namespace kalimor;

namespace {

constexpr int kDefaultRuns = 5;
constexpr double kGoalMs = 50;
constexpr int kNavigatorPage = 42;

struct Way {
    QString name;
    int surah = 0;
    int ayah = 0;
    // Brings the shell to the moment before the key or click; false when a
    // step did not show.
    std::function<bool()> prepare;
    // The key or click that asks for the jump.
    std::function<void()> act;
};

struct Figures {
    std::vector<double> shown;
    std::vector<double> landed;
};

// The reader back at 114:1, still, and nothing open above it.
bool atTheEnd(bench::ShellStage& stage)
{
    if (!stage.paletteEnter(QStringLiteral("114:1")))
        return false;
    QElapsedTimer since;
    since.start();
    const bool landed = stage.untilPainted([&] { return stage.verseLanded(114, 1); }, since, 5000).has_value();
    stage.settle();
    return landed;
}

bool runWay(bench::ShellStage& stage, const Way& way, Figures& figures)
{
    if (!atTheEnd(stage)) {
        std::fprintf(stderr, "far jump benchmark: the reader did not go back to 114:1\n");
        return false;
    }
    if (!way.prepare()) {
        std::fprintf(stderr, "far jump benchmark: a step before the key did not show\n");
        return false;
    }
    QElapsedTimer since;
    since.start();
    const std::optional<double> shown =
        stage.actUntilPainted(way.act, [&] { return stage.verseShown(way.surah, way.ayah); }, since);
    if (!shown)
        return false;
    // The frame that showed it may already be the exact one.
    const std::optional<double> landed = stage.verseLanded(way.surah, way.ayah)
        ? shown
        : stage.untilPainted([&] { return stage.verseLanded(way.surah, way.ayah); }, since);
    figures.shown.push_back(*shown);
    if (landed)
        figures.landed.push_back(*landed);
    stage.settle();
    return true;
}

// Aims at the shown item of that text once it stands still, and gives the
// click to make there.
std::function<void()> clickOn(test::Journey& j, const QString& text)
{
    QQuickItem* item = j.shownText(text);
    if (!item)
        return {};
    test::Journey::pause(250);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    return [&j, centre] { j.clickAt(centre); };
}

std::vector<Way> ways(bench::ShellStage& stage, const VerseRef& pageStart)
{
    test::Journey& j = stage.journey();
    auto crumbClick = std::make_shared<std::function<void()>>();
    std::vector<Way> list;
    list.push_back({QStringLiteral("Return in the palette on \"2:255\""), 2, 255,
                    [&stage] {
                        const bool typed = stage.paletteTyped(QStringLiteral("2:255"));
                        test::Journey::pause(250);
                        return typed;
                    },
                    [&j] { j.key(Qt::Key_Return); }});
    list.push_back({QStringLiteral("the breadcrumb's surah menu, \"Die Kuh\""), 2, 1,
                    [&j, crumbClick] {
                        if (!j.clickNamed(QStringLiteral("crumbSurah"))
                            || !j.waitText(QStringLiteral("Die Kuh"), 3000))
                            return false;
                        *crumbClick = clickOn(j, QStringLiteral("Die Kuh"));
                        return static_cast<bool>(*crumbClick);
                    },
                    [crumbClick] { (*crumbClick)(); }});
    list.push_back({QStringLiteral("Return in the navigator on page %1").arg(kNavigatorPage), pageStart.surah,
                    pageStart.ayah,
                    [&j] {
                        j.key(Qt::Key_G, Qt::ControlModifier);
                        if (!j.waitShown(QStringLiteral("navTab2"), 3000) || !j.clickNamed(QStringLiteral("navTab2")))
                            return false;
                        const bool focused = test::Journey::waitFor(
                            [&] { return j.focusItem() && j.focusItem()->objectName() == QLatin1String("pageField"); },
                            3000);
                        j.type(QString::number(kNavigatorPage));
                        test::Journey::pause(250);
                        return focused;
                    },
                    [&j] { j.key(Qt::Key_Return); }});
    return list;
}

std::optional<VerseRef> startOfPage(int page)
{
    const QString dbDir = QDir(defaultAssetsDir()).filePath(QStringLiteral("db"));
    QTemporaryDir work;
    for (const QString name : {QStringLiteral("quran.db"), QStringLiteral("library.db"), QStringLiteral("tafsir.db"),
                               QStringLiteral("dict.db")})
        QFile::link(QFileInfo(QDir(dbDir).filePath(name)).absoluteFilePath(), QDir(work.path()).filePath(name));
    try {
        Repo repo(KalimorDb::openFolder(work.path()));
        return repo.pageStart(page);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "far jump benchmark: %s\n", e.what());
        return std::nullopt;
    }
}

int measure(int runs)
{
    const std::optional<VerseRef> pageStart = startOfPage(kNavigatorPage);
    if (!pageStart)
        return 1;
    std::unique_ptr<bench::ShellStage> stage = bench::ShellStage::open("far jump benchmark");
    if (!stage)
        return 1;
    for (const Way& way : ways(*stage, *pageStart)) {
        Figures figures;
        bool complete = true;
        for (int run = 0; run < runs && complete; ++run)
            complete = runWay(*stage, way, figures);
        const QByteArray name = way.name.toUtf8();
        if (!complete || figures.shown.empty()) {
            std::printf("far jump 114:1 -> %d:%d by %s: the verse was never painted at its place\n", way.surah,
                        way.ayah, name.constData());
            continue;
        }
        const double median = bench::median(figures.shown);
        const QByteArray landed = figures.landed.size() == figures.shown.size()
            ? QByteArray::number(bench::median(figures.landed), 'f', 1) + " ms"
            : QByteArray("never in some runs");
        std::printf("far jump 114:1 -> %d:%d by %s: painted at its place median %.1f ms, worst %.1f ms; landed "
                    "exactly median %s (%d runs; goal median <= %.0f ms from the key): %s\n",
                    way.surah, way.ayah, name.constData(), median,
                    *std::max_element(figures.shown.begin(), figures.shown.end()), landed.constData(),
                    static_cast<int>(figures.shown.size()), kGoalMs, median <= kGoalMs ? "met" : "missed");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::shellBenchMain(argc, argv, [] {
        int runs = kDefaultRuns;
        const QStringList args = QCoreApplication::arguments();
        for (qsizetype i = 1; i < args.size(); ++i) {
            if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
                runs = std::max(1, args[++i].toInt());
        }
        if (!QFileInfo(QDir(defaultAssetsDir()).filePath(QStringLiteral("db/quran.db"))).isFile()) {
            std::printf("far jump benchmark: no content databases in the build tree, nothing measured\n");
            return 0;
        }
        return measure(runs);
    });
}
