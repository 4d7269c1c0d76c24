#pragma once

#include <QString>

#include <optional>

namespace kalimor {

// The user's theme choice, stored by name.
enum class AppTheme { light, dark, sepia, system };

inline QString appThemeName(AppTheme t)
{
    switch (t) {
    case AppTheme::light: return QStringLiteral("light");
    case AppTheme::dark: return QStringLiteral("dark");
    case AppTheme::sepia: return QStringLiteral("sepia");
    case AppTheme::system: return QStringLiteral("system");
    }
    return QStringLiteral("dark");
}

// Exact names only: "Dark" or any other text is not a theme.
inline std::optional<AppTheme> appThemeFromName(const QString& name)
{
    for (AppTheme t : {AppTheme::light, AppTheme::dark, AppTheme::sepia, AppTheme::system}) {
        if (appThemeName(t) == name)
            return t;
    }
    return std::nullopt;
}

} // namespace kalimor
