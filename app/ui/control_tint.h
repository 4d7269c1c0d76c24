#pragma once

// The colours of an interactive element (icon button, menu entry) for its
// state, in one place so that hover, press, check and disabled look the same
// on every control. QML passes `Theme.roles` in, so a binding that calls
// these follows theme changes.

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

#include "app/theme/theme_data.h"

namespace kalimor {

// Stateless, so QML creates it itself.
class ControlTint : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Behind the element: the press colour while pressed, the accent
    // container while checked, the hover colour under the pointer, else
    // nothing (the hover colour made fully transparent, so that a colour
    // animation towards it only fades).
    Q_INVOKABLE QColor background(
        const kalimor::ColorRoles& roles, bool enabled, bool hovered, bool pressed, bool checked) const;

    // The element's ink: `normal`, the primary colour while checked, and
    // faded to 38 % while disabled.
    Q_INVOKABLE QColor foreground(
        const kalimor::ColorRoles& roles, const QColor& normal, bool enabled, bool checked) const;

    static constexpr double kDisabledOpacity = 0.38;
};

} // namespace kalimor
