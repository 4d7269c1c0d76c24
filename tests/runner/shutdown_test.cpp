// The host's teardown order: every state cell and the databases go before the
// window, the services and the application object. This program has its own
// main, because the host makes the application object itself.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickView>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "app/app_root.h"
#include "app/state/providers.h"
#include "runner/host_main.h"

namespace kalimor {
namespace {

TEST(HostShutdown, TheContainerGoesBeforeTheWindowAndTheApplication)
{
    bool containerGone = false;
    bool appAliveThen = false;
    bool viewAliveThen = false;
    bool containerGoneBeforeApp = false;
    char name[] = "kalimor";
    char* argv[] = {name, nullptr};
    const int rc = runHost(1, argv, HostRole::tool, [&](QGuiApplication& app, QQuickView& view, AppRoot& root) {
        EXPECT_NE(view.rootObject(), nullptr);
        QObject::connect(root.providers().appThemeProvider.signal(), &QObject::destroyed, [&, viewPtr = &view] {
            containerGone = true;
            appAliveThen = QCoreApplication::instance() != nullptr;
            // The window is still whole when the cells go.
            viewAliveThen = viewPtr->engine() != nullptr;
        });
        QObject::connect(&app, &QObject::destroyed, [&] { containerGoneBeforeApp = containerGone; });
        return 7;
    });
    EXPECT_EQ(rc, 7);
    EXPECT_TRUE(containerGone);
    EXPECT_TRUE(appAliveThen);
    EXPECT_TRUE(viewAliveThen);
    EXPECT_TRUE(containerGoneBeforeApp);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

} // namespace
} // namespace kalimor

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
