#pragma once

// Fixed colours of the user's markings and verse highlights, chosen by the
// brightness of the theme in force (the sepia theme counts as light).

#include <QColor>
#include <QString>

#include "app/core/marking.h"
#include "app/theme/app_colors.h"

namespace kalimor {

struct KalimorColors {
    // By the stored colour name: "emerald", "blue", "rose"; every other name,
    // "gold" or unknown alike, gives the gold of the brightness.
    static QColor annotation(const QString& name, Brightness brightness);
    static QColor annotation(MarkingColor color, Brightness brightness);
    static QColor gold(Brightness brightness);
    // The tint of the verse being recited: the gold at 18 % opacity.
    static QColor selectionGlow(Brightness brightness);
};

} // namespace kalimor
