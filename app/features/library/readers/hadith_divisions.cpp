/*
 * Flattens a collection's divisions and hadiths into one list of items and decides which hadiths a
 * search hits. buildHadithLayout notes each header's place while it appends, so those indices hold
 * only for the items built with them. searchTextOf folds an item's texts, and hadithMatches looks
 * for a needle in them that must have been folded the same way.
 */
#include "app/features/library/readers/hadith_divisions.h"

#include <algorithm>

#include "app/core/reading_fold.h"

namespace kalimor {

bool isUndivided(const std::vector<QString>& divisions)
{
    return divisions.empty() || (divisions.size() == 1 && divisions.front().isEmpty());
}

namespace {

void appendHadiths(HadithLayout& layout, const std::vector<Hadith>& hadiths, int divisionIndex)
{
    const std::size_t n = std::min<std::size_t>(hadiths.size(), kHadithsPerDivision);
    for (std::size_t k = 0; k < n; ++k)
        layout.items.push_back({std::nullopt, hadiths[k], divisionIndex});
}

} // namespace

HadithLayout buildHadithLayout(const std::vector<QString>& divisions,
                               const std::vector<std::vector<Hadith>>& hadiths,
                               const std::vector<Hadith>& undivided)
{
    HadithLayout layout;
    if (isUndivided(divisions)) {
        appendHadiths(layout, undivided, 0);
        return layout;
    }
    layout.divisions = divisions;
    for (std::size_t i = 0; i < divisions.size(); ++i) {
        const int index = static_cast<int>(i);
        // Taken before the header is pushed, so the list's size is the header's own index:
        // divisions of 3 and 2 hadiths get their headers at 0 and 4.
        layout.divisionHeaders.push_back(static_cast<int>(layout.items.size()));
        layout.items.push_back({divisions[i], std::nullopt, index});
        if (i < hadiths.size())
            appendHadiths(layout, hadiths[i], index);
    }
    return layout;
}

HadithSearchText searchTextOf(const HadithItem& item, const std::vector<QString>& divisions)
{
    HadithSearchText text;
    if (!item.hadith)
        return text;
    text.arabic = foldForReading(item.hadith->arabic);
    text.english = foldForReading(item.hadith->english);
    // In an undivided collection the index is 0 but `divisions` is empty, so the division text
    // stays empty.
    if (item.divisionIndex >= 0 && static_cast<std::size_t>(item.divisionIndex) < divisions.size())
        text.division = foldForReading(divisions[static_cast<std::size_t>(item.divisionIndex)]);
    return text;
}

bool hadithMatches(const HadithSearchText& text, const QString& foldedNeedle)
{
    // QString::contains finds an empty string in every text, so without this line an empty needle
    // would match every hadith.
    if (foldedNeedle.isEmpty())
        return false;
    return text.arabic.contains(foldedNeedle) || text.english.contains(foldedNeedle)
           || text.division.contains(foldedNeedle);
}

} // namespace kalimor
