/*
 * Checks the frame a window starts with, the settings it is given and the order in which the
 * platform services register.
 */
#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>

#include <gtest/gtest.h>

#include "app/platform/service_registry.h"
#include "runner/host_window.h"

using namespace kalimor;

TEST(HostWindow, InitialFrameIsTheScreensAvailableAreaOrTheFallback)
{
    EXPECT_EQ(initialFrame(nullptr), QRect(0, 0, 1512, 982));
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr); // the offscreen platform has one
    EXPECT_EQ(initialFrame(screen), screen->availableGeometry());
}

TEST(HostWindow, WindowHasTitleMinimumSizeAndFrame)
{
    QQuickView view;
    // No screen is passed, so the size checked below is the 1512 by 982 fallback.
    configureMainWindow(view, nullptr);
    EXPECT_EQ(view.title(), QStringLiteral("Kalimor"));
    EXPECT_EQ(view.minimumSize(), QSize(860, 620));
    EXPECT_EQ(view.geometry().size(), QSize(1512, 982));
}

TEST(HostWindow, ServicesAreRegisteredInOrder)
{
    ServiceRegistry registry;
    registerPlatformServices(registry);
    // The list is compared as a whole, so a service added, dropped or moved fails here.
    EXPECT_EQ(registry.registrationOrder(),
              (QStringList{"audio-session", "automatic-update", "file-selection", "audio-player", "preference-store"}));
    EXPECT_NO_THROW(registry.preferences());
    EXPECT_NO_THROW(registry.saveDialog());
}
