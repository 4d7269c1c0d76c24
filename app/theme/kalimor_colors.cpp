/*
 * Chooses marking and highlight colours by brightness, with gold as the common base.
 */
#include "app/theme/kalimor_colors.h"

namespace kalimor {

QColor KalimorColors::gold(Brightness brightness)
{
    return QColor::fromRgba(brightness == Brightness::dark ? 0xFFC99A52 : 0xFFA9803E);
}

QColor KalimorColors::selectionGlow(Brightness brightness)
{
    // 0.18 of 255 is 45.9, so the tint has alpha 46.
    return withOpacity(gold(brightness), 0.18);
}

QColor KalimorColors::annotation(const QString& name, Brightness brightness)
{
    return annotation(markingColorFromName(name), brightness);
}

QColor KalimorColors::annotation(MarkingColor color, Brightness brightness)
{
    switch (color) {
    case MarkingColor::emerald: return QColor::fromRgba(brightness == Brightness::dark ? 0xFF4FB39B : 0xFF1F6F60);
    // Blue and rose are the same in both brightnesses; emerald and gold vary.
    case MarkingColor::blue: return QColor::fromRgba(0xFF55799B);
    case MarkingColor::rose: return QColor::fromRgba(0xFFA8533C);
    // Leaves the switch for the shared return below, which also catches a value outside the listed
    // ones.
    case MarkingColor::gold: break;
    }
    return gold(brightness);
}

} // namespace kalimor
