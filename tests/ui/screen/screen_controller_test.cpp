// A screen's controller refreshes once it is complete and has a context,
// whatever the order its inputs arrive in, catches a failing refresh at its
// edge, and a QML singleton read before its instance is set fails softly.
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

#include "app/state/qml/changes_qml.h"
#include "app/ui/screen/screen_controller.h"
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
