#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QQuickView;
class QScreen;
class QWindow;

namespace kalimor {

class ServiceRegistry;

inline constexpr QSize kMinimumWindowSize{860, 620};
inline constexpr QRect kFallbackFrame{0, 0, 1512, 982};

// The frame the window opens with: the screen's available area (without panels
// and docks), or the fallback when no screen is known. The minimum size applies
// to the user's resizing only.
QRect initialFrame(const QScreen* primary);

// Title, minimum size and initial frame of the main window.
void configureMainWindow(QQuickView& view, const QScreen* primary);

// Shows the window over the others, restored when minimised, with the
// keyboard: what a second start of the program asks for.
void bringToFront(QWindow& window);

// The five platform services, in the order the App library expects them.
void registerPlatformServices(ServiceRegistry& registry);

} // namespace kalimor
