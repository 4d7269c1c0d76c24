#pragma once

// The application's Controls style, `KalimorStyle` (app/ui/style/): tooltips,
// scroll bars and scroll indicators drawn from the theme, every other control
// from the Basic style, and HankenGrotesk as the default font of all text.

#include "app/core/export.h"

namespace kalimor {

// Makes `KalimorStyle` the style of every QML engine created afterwards and
// HankenGrotesk the application font. Call once, after the QGuiApplication
// exists and before any QML is loaded: the Controls module reads the style
// when it is first imported. The font files themselves are loaded by
// `registerFonts`, before or after this call.
KALIMOR_APP_EXPORT void useKalimorStyle();

// The style's name, which is also its QML module's URI.
KALIMOR_APP_EXPORT const char* kalimorStyleName();

} // namespace kalimor
