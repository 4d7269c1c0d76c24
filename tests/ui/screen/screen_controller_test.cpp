// A screen's controller refreshes once it is complete and has a context,
// whatever the order its inputs arrive in, catches a failing refresh at its
// edge, watches its context's cells only while it has that context, and a
// QML singleton read before its instance is set fails softly.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "app/state/providers.h"
#include "app/state/qml/changes_qml.h"
#include "app/state/workspace_providers.h"
#include "app/ui/screen/screen_controller.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

class ProbeScreen : public ScreenController {
    Q_OBJECT
    Q_PROPERTY(int surah READ surah WRITE setSurah NOTIFY surahChanged)
public:
    int surah() const { return surah_; }
    void setSurah(int surah)
    {
        if (surah == surah_)
            return;
        surah_ = surah;
        Q_EMIT surahChanged();
        requestRefresh();
    }
    QList<int> seen;  // the surah at each refresh
    bool fail = false;
    bool readyAtRefresh = false;

Q_SIGNALS:
    void surahChanged();

protected:
    void refresh() override
    {
        seen.append(surah_);
        readyAtRefresh = hasRepo();
        if (fail)
            throw std::runtime_error("no such table: books");
    }

private:
    int surah_ = 0;
};

TEST(ScreenController, RefreshesOnlyWithAContext)
{
    test::TestApp app;
    ProbeScreen screen;
    screen.setSurah(2); // half-configured: no context yet
    EXPECT_TRUE(screen.seen.isEmpty());
    screen.setContext(&app.root().screenContext());
    EXPECT_EQ(screen.seen, QList<int>{2});
    EXPECT_FALSE(screen.readyAtRefresh); // the databases are not open in this test
    screen.setSurah(3);
    EXPECT_EQ(screen.seen, (QList<int>{2, 3}));

    screen.fail = true;
    screen.setSurah(4); // caught at the edge
    EXPECT_EQ(screen.seen.size(), 3);
}

TEST(ScreenController, FromQmlItRefreshesOnceWithEveryInputSet)
{
    test::TestApp app;
    qmlRegisterType<ProbeScreen>("KalimorTest", 1, 0, "ProbeScreen");
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The context comes first here, the input last: neither order may show
    // the screen half-configured.
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Kalimor
        import KalimorTest
        ProbeScreen {
            context: ScreenContext
            surah: 18
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* screen = qobject_cast<ProbeScreen*>(object.get());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->seen, QList<int>{18});
}

// Watches the notes counter with the values and the markings counter without.
class WatchingScreen : public ScreenController {
    Q_OBJECT
public:
    explicit WatchingScreen(bool waitForRepo = false) : waitForRepo_(waitForRepo) {}
    void poke() { requestRefresh(); }

    QList<std::pair<int, int>> notes; // (previous, next) at each write heard
    int marks = 0;
    int watchCalls = 0;
    bool fail = false;

protected:
    void watchContext(ScreenContext& ctx) override
    {
        ++watchCalls;
        watch(ctx.workspace().notesTickProvider, "WatchingScreen notes", [this](int previous, int next) {
            notes.append({previous, next});
            if (fail)
                throw std::runtime_error("database is locked");
        });
        watch(ctx.workspace().marksTickProvider, "WatchingScreen marks", [this] { ++marks; });
    }
    bool watchesWaitForRepo() const override { return waitForRepo_; }

private:
    const bool waitForRepo_;
};

// Collects the warnings logged while it lives.
class WarningLog {
public:
    WarningLog() { previous_ = qInstallMessageHandler(&WarningLog::handle); }
    ~WarningLog() { qInstallMessageHandler(previous_); }
    const QStringList& lines() const { return lines_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            lines_.append(message);
    }
    static inline QStringList lines_;
    QtMessageHandler previous_ = nullptr;
};

TEST(ScreenControllerWatch, HearsEachWriteOnceAtTheEdge)
{
    test::TestApp app;
    WorkspaceProviders& workspace = app.providers().workspace;
    WatchingScreen screen;
    screen.setContext(&app.root().screenContext());
    screen.poke();
    screen.poke(); // refreshes of the same context add no second watch
    EXPECT_EQ(screen.watchCalls, 1);

    workspace.notesTickProvider.bump();
    workspace.marksTickProvider.bump();
    EXPECT_EQ(screen.notes, (QList<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(screen.marks, 1);

    // A failing handler is logged under its name and does not reach the
    // writer; the next write is heard as before.
    WarningLog log;
    screen.fail = true;
    EXPECT_NO_THROW(workspace.notesTickProvider.bump());
    screen.fail = false;
    workspace.notesTickProvider.bump();
    EXPECT_EQ(screen.notes, (QList<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("[WatchingScreen notes] database is locked")))
        << log.lines().join(QLatin1Char('\n')).toStdString();
}

TEST(ScreenControllerWatch, MovesWithTheContextAndEndsWithTheScreen)
{
    test::TestApp first;
    test::TestApp second;
    TickCell& firstNotes = first.providers().workspace.notesTickProvider;
    TickCell& secondNotes = second.providers().workspace.notesTickProvider;
    const std::size_t firstListeners = firstNotes.listenerCount();
    const std::size_t secondListeners = secondNotes.listenerCount();

    auto screen = std::make_unique<WatchingScreen>();
    secondNotes.bump(); // before any context: nothing to hear
    screen->setContext(&first.root().screenContext());
    firstNotes.bump();
    EXPECT_EQ(screen->notes.size(), 1);

    screen->setContext(&second.root().screenContext());
    EXPECT_EQ(firstNotes.listenerCount(), firstListeners);
    firstNotes.bump(); // the old context's cell no longer calls
    EXPECT_EQ(screen->notes.size(), 1);
    secondNotes.bump();
    EXPECT_EQ(screen->notes.size(), 2);
    EXPECT_EQ(screen->notes.last(), std::make_pair(1, 2));

    // Without a context nothing is heard; given one again, the screen
    // watches it anew, once.
    screen->setContext(nullptr);
    secondNotes.bump();
    EXPECT_EQ(screen->notes.size(), 2);
    screen->setContext(&first.root().screenContext());
    EXPECT_EQ(screen->watchCalls, 3);
    firstNotes.bump();
    EXPECT_EQ(screen->notes.size(), 3);

    screen.reset();
    EXPECT_EQ(firstNotes.listenerCount(), firstListeners);
    EXPECT_EQ(secondNotes.listenerCount(), secondListeners);
    firstNotes.bump(); // must not reach the destroyed screen
}

TEST(ScreenControllerWatch, AScreenThatWaitsForTheDatabasesWatchesOnceTheyOpen)
{
    test::FixtureApp fixture;
    test::FixtureAppOptions closed;
    closed.openDatabases = false;
    ASSERT_TRUE(fixture.open({}, closed));
    test::TestApp& app = fixture.app();
    ScreenContext& context = app.root().screenContext();
    ASSERT_FALSE(context.ready());

    WatchingScreen waiting(true);
    WatchingScreen eager;
    waiting.setContext(&context);
    eager.setContext(&context);
    app.providers().workspace.notesTickProvider.bump();
    EXPECT_EQ(waiting.watchCalls, 0);
    EXPECT_TRUE(waiting.notes.isEmpty());
    EXPECT_EQ(eager.notes.size(), 1);

    app.providers().data.watchDb();
    ASSERT_TRUE(QTest::qWaitFor([&] { return context.ready(); }, 10000));
    EXPECT_EQ(waiting.watchCalls, 1);
    EXPECT_EQ(eager.watchCalls, 1);
    app.providers().workspace.notesTickProvider.bump();
    EXPECT_EQ(waiting.notes, (QList<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(eager.notes.size(), 2);
}

TEST(QmlPreset, ASingletonReadBeforeItIsSetFailsWithoutThrowing)
{
    QmlPreset<Changes>::set(nullptr);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Kalimor
        QtObject { property int tick: Changes.notesTick }
    )",
                      QUrl());
    std::unique_ptr<QObject> object;
    EXPECT_NO_THROW(object.reset(component.create()));
    if (object) {
        EXPECT_EQ(object->property("tick").toInt(), 0);
    }
}

} // namespace
} // namespace kalimor

#include "screen_controller_test.moc"
