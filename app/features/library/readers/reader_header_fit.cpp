#include "app/features/library/readers/reader_header_fit.h"

#include <algorithm>
#include <cmath>

namespace kalimor {

ReaderHeaderLayout fitReaderHeader(const ReaderHeaderParts& p)
{
    ReaderHeaderLayout out;
    out.searchWidth = p.search;
    // A reader without an Arabic title leaves no space for it either.
    out.arabicTitle = p.arabicTitle > 0;
    // Before the first layout nothing is measured: show everything.
    if (p.available <= 0)
        return out;
    // Rounded up: the row lays its parts out on whole pixels, and a title a
    // fraction short of its text is elided.
    const double title = std::ceil(std::min(p.title, kHeaderTitleRoom)) + kHeaderTitleGap;
    const double arabic = kHeaderArabicTitleGap + p.arabicTitle;
    auto excess = [&] {
        return p.fixed + title + (out.arabicTitle ? arabic : 0) + (out.fontSize ? p.fontSize : 0)
            + (out.tools ? kHeaderToolsGap + p.tools : 0) + (out.overflow ? kHeaderOverflowGap + kHeaderOverflowButton : 0)
            + kHeaderSearchGap + out.searchWidth - p.available;
    };
    if (excess() <= 0)
        return out;
    out.arabicTitle = false;
    if (excess() <= 0)
        return out;
    out.tools = false;
    out.overflow = true;
    if (excess() <= 0)
        return out;
    out.fontSize = false;
    const double over = excess();
    if (over > 0)
        out.searchWidth = std::max(std::min(p.search, kHeaderSearchMinWidth), p.search - over);
    return out;
}

void ReaderHeaderFit::set(double& field, double v)
{
    if (field == v)
        return;
    field = v;
    Q_EMIT inputsChanged();
    const ReaderHeaderLayout next = fitReaderHeader(parts_);
    if (next == layout_)
        return;
    layout_ = next;
    Q_EMIT layoutChanged();
}

} // namespace kalimor
