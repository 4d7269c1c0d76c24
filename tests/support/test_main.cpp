// Every test program runs inside one Qt application, offscreen, with a fixed
// clock zone and locale and Qt's test paths so that no user file is touched.
#include <QGuiApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "app/core/edge.h"
#include "app/ui/style.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qputenv("TZ", "UTC");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("KalimorTest"));
    QCoreApplication::setApplicationName(QStringLiteral("KalimorTest"));
    kalimor::GuardedApplication app(argc, argv);
    // The program's own style, so that views look in tests as they do in use.
    kalimor::useKalimorStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
