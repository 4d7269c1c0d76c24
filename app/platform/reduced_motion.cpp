/*
 * Reads GTK settings texts and boils them down to one answer about reduced motion.
 * desktopPrefersReducedMotion() collects the texts it can open, GTK 4 first, reducedMotionFrom()
 * goes through them in that order, and gtkEnableAnimations() parses each. Only the first of these
 * touches the disk.
 */
#include "app/platform/reduced_motion.h"

#include <QDir>
#include <QFile>
#include <QStringView>

namespace kalimor {

std::optional<bool> gtkEnableAnimations(const QString& iniText)
{
    bool inSettings = false;
    std::optional<bool> value;
    for (QStringView line : QStringView(iniText).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Another group header ends the match, so the same key under a different group is
            // ignored.
            inSettings = line == QLatin1String("[Settings]");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inSettings || eq < 0 || line.left(eq).trimmed() != QLatin1String("gtk-enable-animations"))
            continue;
        // An unrecognised value changes nothing: "true" followed by "maybe" still gives true.
        const QString v = line.mid(eq + 1).trimmed().toString().toLower();
        // As in a key file, a later line of the same key wins.
        if (v == QLatin1String("true") || v == QLatin1String("yes") || v == QLatin1String("1"))
            value = true;
        else if (v == QLatin1String("false") || v == QLatin1String("no") || v == QLatin1String("0"))
            value = false;
    }
    return value;
}

bool reducedMotionFrom(const QStringList& gtkSettingsTexts)
{
    for (const QString& text : gtkSettingsTexts) {
        // Tests that a value is present, not that it is true: "0" in the first text returns true
        // here, and the second is not consulted.
        if (const std::optional<bool> animations = gtkEnableAnimations(text))
            return !*animations;
    }
    return false;
}

bool desktopPrefersReducedMotion()
{
    static const bool reduced = [] {
        QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (configHome.isEmpty())
            configHome = QDir::home().filePath(QStringLiteral(".config"));
        QStringList texts;
        for (const char* folder : {"gtk-4.0", "gtk-3.0"}) {
            // A missing file has size 0 and passes the size test; open() then fails and no text is
            // added.
            QFile file(QDir(configHome).filePath(QString::fromLatin1(folder) + QStringLiteral("/settings.ini")));
            // A settings file is a few lines; anything larger is not one.
            if (file.size() < 64 * 1024 && file.open(QIODevice::ReadOnly))
                texts.append(QString::fromUtf8(file.readAll()));
        }
        return reducedMotionFrom(texts);
    }();
    return reduced;
}

} // namespace kalimor
