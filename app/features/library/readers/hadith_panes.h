#pragma once

// How the hadith reader shares its width between the table of divisions,
// the reading column and the commentary panel. The reading column must keep
// a readable line of text; the table gives way first (it can be called up
// as an overlay), then the panel narrows, and when even a narrow panel
// would squeeze the text it lies over the reading column instead of beside
// it. Kept apart from the view so each threshold can be checked on its own.

namespace kalimor {

struct HadithPaneInputs {
    double width = 0;       // the reader's own width
    bool hasTable = false;  // more than one division
    bool sharhOpen = false; // a hadith's commentary is open
};

struct HadithPanes {
    bool tableDocked = false;    // the table stands beside the text
    bool tableCollapsed = false; // there is a table, shown only on request
    double sharhWidth = 0;       // 0 while no commentary is open
    bool sharhOverlay = false;   // the panel covers the reading column
    double readingWidth = 0;     // what is left for the list

    bool operator==(const HadithPanes&) const = default;
};

inline constexpr double kDivisionTableWidth = 280;
inline constexpr double kSharhPanelWidth = 420;
inline constexpr double kSharhPanelMinWidth = 300;
// The narrowest line of hadith text that still reads as prose.
inline constexpr double kMinHadithTextWidth = 360;
// What the sheet takes around a hadith's text: 32 outside and 48 inside the
// paper on each side, and the block frame's 14.
inline constexpr double kHadithSheetChrome = 2 * 32 + 2 * 48 + 2 * 14;
inline constexpr double kMinReadingWidth = kMinHadithTextWidth + kHadithSheetChrome;

HadithPanes computeHadithPanes(const HadithPaneInputs& in);

} // namespace kalimor
