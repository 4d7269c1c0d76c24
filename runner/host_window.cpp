/*
 * Sets up the main window and fills the service registry for a host session, and brings a running
 * window forward on request.
 */
#include "runner/host_window.h"

#include <QQuickView>
#include <QScreen>

#include "app/platform/appcast_update_service.h"
#include "app/platform/qt_services.h"
#include "app/platform/service_registry.h"

namespace kalimor {

QRect initialFrame(const QScreen* primary)
{
    // With no screen the window gets 1512 by 982 at the origin.
    return primary ? primary->availableGeometry() : kFallbackFrame;
}

void configureMainWindow(QQuickView& view, const QScreen* primary)
{
    view.setMinimumSize(kMinimumWindowSize);
    view.setTitle(QStringLiteral("Kalimor"));
    view.setGeometry(initialFrame(primary));
}

void bringToFront(QWindow& window)
{
    // Clearing only the minimised bit keeps a maximised or full-screen window in that state when
    // it comes back.
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.requestActivate();
}

void registerPlatformServices(ServiceRegistry& registry)
{
    registry.registerAudioSession(std::make_unique<NoAudioSession>());
    registry.registerUpdateService(std::make_unique<AppcastUpdateService>());
    registry.registerSaveDialog(std::make_unique<FileSaveDialog>());
    registry.registerAudioPlayers(std::make_unique<MediaAudioPlayerFactory>());
    registry.registerPreferences(std::make_unique<SettingsPreferenceStore>());
}

} // namespace kalimor
