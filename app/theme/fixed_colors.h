#pragma once

// Colours that do not follow the palette: the warm paper of the reading
// sheets and the onboarding's brand panel (each by the brightness shown; the
// sepia theme counts as light), and the black veils of scrims and shadows.

#include <QColor>

#include "app/theme/app_colors.h"

namespace kalimor {

struct FixedColors {
    // A reading sheet (book, hadith, tafsir, help page), its text, and the
    // shade of a panel beside it (a table of contents, a shelf's board).
    static QColor paper(Brightness brightness);
    static QColor paperText(Brightness brightness);
    static QColor paperShade(Brightness brightness);

    // The onboarding's brand panel, dark in both themes: its gradient from
    // the deep corner to the warm one, its title and its text, and the label
    // on a gold button.
    static QColor brandDeep(Brightness brightness);
    static QColor brandWarm(Brightness brightness);
    static QColor brandTitle() { return QColor::fromRgba(0xFFEDE4D3); }
    static QColor brandText() { return QColor::fromRgba(0xFFA99E89); }
    static QColor onGold(Brightness brightness);

    // Behind a modal dialog, and (deeper) behind the Quran navigator.
    static QColor modalScrim() { return QColor::fromRgba(0x52000000); }
    static QColor deepScrim() { return QColor::fromRgba(0x61000000); }
    // Under a popup (menu, toast, list), under a marking's note, and below
    // the top bar (a near-black, to fade into the pane).
    static QColor popupShadow() { return QColor::fromRgba(0x16000000); }
    static QColor noteShadow() { return QColor::fromRgba(0x18000000); }
    static QColor barShadow() { return QColor::fromRgba(0x14111110); }
};

} // namespace kalimor
