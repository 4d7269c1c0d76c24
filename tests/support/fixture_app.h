#pragma once

// The program's root over the fixture databases, opened: the shared base of
// the feature fixtures that add rows of their own before the root is made.

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "app/ui/screen/screen_context.h"
#include "tests/fixtures/fixture_builder.h"
#include "tests/support/test_app.h"

namespace kalimor::test {

// How a fixture's root is made.
struct FixtureAppOptions {
    // The root's own options; its assets folder is always the fixture's.
    TestAppOptions app;
    // Open the databases and wait until the screens' context is ready. Off
    // leaves them closed, as a start finds them, for the test to open
    // (`providers().data.watchDb()`).
    bool openDatabases = true;
};

class FixtureApp {
public:
    // Builds the fixture databases, lets `addRows` write into their folder,
    // then makes the root; false when the databases did not open (never
    // with `openDatabases` off). Called again, it starts over: the root
    // goes, the databases are built afresh.
    bool open(const std::function<void(const QString& dbDir)>& addRows = {}, FixtureAppOptions options = {})
    {
        app_.reset();
        if (!assets_.isValid())
            return false;
        const QString dbDir = QDir(assets_.path()).filePath(QStringLiteral("db"));
        FixtureDbs::build(dbDir);
        if (addRows)
            addRows(dbDir);
        return restart(std::move(options));
    }

    // A new root over the same databases, made once the previous one is
    // gone: a second program, its user data its own unless `options` name
    // the first one's folder.
    bool restart(FixtureAppOptions options = {})
    {
        app_.reset();
        options.app.assetsDir = assets_.path();
        app_ = std::make_unique<TestApp>(std::move(options.app));
        if (!options.openDatabases)
            return true;
        app_->providers().data.watchDb();
        return QTest::qWaitFor([&] { return app_->root().screenContext().ready(); }, 10000);
    }

    // Ends the root before the rest of the test's objects go.
    void close() { app_.reset(); }

    TestApp& app() { return *app_; }
    ScreenContext& context() { return app_->root().screenContext(); }
    // The assets folder, there from the start: the databases go into its
    // "db" folder, a test's shipped files beside them.
    QString assetsDir() const { return assets_.path(); }

private:
    QTemporaryDir assets_;
    std::unique_ptr<TestApp> app_;
};

} // namespace kalimor::test
