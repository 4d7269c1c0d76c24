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

class FixtureApp {
public:
    // Builds the fixture databases, lets `addRows` write into their folder,
    // then makes the root; false when the databases did not open.
    bool open(const std::function<void(const QString& dbDir)>& addRows = {})
    {
        if (!assets_.isValid())
            return false;
        const QString dbDir = QDir(assets_.path()).filePath(QStringLiteral("db"));
        FixtureDbs::build(dbDir);
        if (addRows)
            addRows(dbDir);
        TestAppOptions options;
        options.assetsDir = assets_.path();
        app_ = std::make_unique<TestApp>(options);
        app_->providers().data.watchDb();
        return QTest::qWaitFor([&] { return app_->root().screenContext().ready(); }, 10000);
    }

    TestApp& app() { return *app_; }
    ScreenContext& context() { return app_->root().screenContext(); }

private:
    QTemporaryDir assets_;
    std::unique_ptr<TestApp> app_;
};

} // namespace kalimor::test
