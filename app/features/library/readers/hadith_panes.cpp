#include "app/features/library/readers/hadith_panes.h"

#include <algorithm>

namespace kalimor {

HadithPanes computeHadithPanes(const HadithPaneInputs& in)
{
    const double width = std::max(0.0, in.width);
    HadithPanes out;
    // The table docks only beside a panel of full width: the commentary the
    // user just asked for outranks the navigation.
    const double fullPanel = in.sharhOpen ? kSharhPanelWidth : 0;
    out.tableDocked = in.hasTable && width - kDivisionTableWidth - fullPanel >= kMinReadingWidth;
    out.tableCollapsed = in.hasTable && !out.tableDocked;
    const double beside = width - (out.tableDocked ? kDivisionTableWidth : 0);
    out.readingWidth = beside;
    if (!in.sharhOpen)
        return out;
    const double room = beside - kMinReadingWidth;
    if (room >= kSharhPanelMinWidth) {
        out.sharhWidth = std::min(kSharhPanelWidth, room);
        out.readingWidth = beside - out.sharhWidth;
    } else {
        // Too narrow for two columns: the panel takes the reading column's
        // place until it is closed.
        out.sharhOverlay = true;
        out.sharhWidth = beside;
    }
    return out;
}

} // namespace kalimor
