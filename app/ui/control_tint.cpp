/*
 * Picks an element's backdrop and ink from the theme's colour roles and the state flags passed in.
 */
#include "app/ui/control_tint.h"

#include "app/theme/app_colors.h"

namespace kalimor {

QColor ControlTint::background(const ColorRoles& roles, bool enabled, bool hovered, bool pressed, bool checked) const
{
    // The order of these tests is the priority: disabled hides a press, and a press hides the
    // checked colour.
    if (!enabled)
        return checked ? withOpacity(roles.primaryContainer, kDisabledOpacity) : withOpacity(roles.hover, 0);
    if (pressed)
        return roles.highlight;
    if (checked)
        return roles.primaryContainer;
    if (hovered)
        return roles.hover;
    return withOpacity(roles.hover, 0);
}

QColor ControlTint::foreground(const ColorRoles& roles, const QColor& normal, bool enabled, bool checked) const
{
    const QColor ink = checked ? roles.primary : normal;
    // Scales the ink's own alpha, so 0.5 becomes 0.19.
    return enabled ? ink : withOpacity(ink, ink.alphaF() * kDisabledOpacity);
}

} // namespace kalimor
