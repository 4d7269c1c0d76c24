#pragma once

// Whether the desktop asks for reduced motion. Qt 6.4 has no query for it;
// on Linux the user's GTK settings carry it (`gtk-enable-animations`, which
// GNOME's "reduce animations" switch also turns off).

#include <QString>
#include <QStringList>

#include <optional>

namespace kalimor {

// The value of `gtk-enable-animations` in the [Settings] group of a GTK
// settings.ini text, read as GTK reads a flag ("true"/"false", "yes"/"no",
// "1"/"0", any case); nothing when the key is absent or its value is none of
// these.
std::optional<bool> gtkEnableAnimations(const QString& iniText);

// Over settings texts in order of precedence: the first that sets the key
// decides; reduced motion when it turns animations off. Off when none does.
bool reducedMotionFrom(const QStringList& gtkSettingsTexts);

// The user's GTK 4 then GTK 3 settings.ini under $XDG_CONFIG_HOME (else
// ~/.config), read once per process.
bool desktopPrefersReducedMotion();

} // namespace kalimor
