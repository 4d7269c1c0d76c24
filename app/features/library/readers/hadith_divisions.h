#pragma once

// The hadith reader's list: a collection's divisions in order, each as a
// header followed by its hadiths (at most 200), or, in a collection without
// divisions, its hadiths alone. Pure, so the list can be checked without a
// database; and the reader's search rule over that list.

#include <QString>

#include <optional>
#include <vector>

#include "app/data/models.h"

namespace kalimor {

// One item of the list: a division header (`divisionName` set) or a hadith
// (`hadith` set), with the 0-based index of the division it belongs to (0
// in a collection without divisions).
struct HadithItem {
    std::optional<QString> divisionName;
    std::optional<Hadith> hadith;
    int divisionIndex = 0;

    bool isDivision() const { return divisionName.has_value(); }
};

struct HadithLayout {
    std::vector<HadithItem> items;
    // The item index of each division's header, by division index.
    std::vector<int> divisionHeaders;
    // The division names as they head the list and its table.
    std::vector<QString> divisions;
};

// At most this many hadiths of one division (or of an undivided collection).
inline constexpr int kHadithsPerDivision = 200;

// `divisions` as the repository gives them (a NULL division as ""), and the
// hadiths of each, in id order (`hadiths[i]` belongs to `divisions[i]`). No
// division, or only the NULL one, lists `undivided` directly. Hadiths past
// the cap are left out. A missing entry of `hadiths` counts as empty.
HadithLayout buildHadithLayout(const std::vector<QString>& divisions,
                               const std::vector<std::vector<Hadith>>& hadiths,
                               const std::vector<Hadith>& undivided);

// A collection whose only division is the NULL one is shown undivided.
bool isUndivided(const std::vector<QString>& divisions);

// The texts of one hadith item the search reads, folded for reading
// (app/core/reading_fold.h) once, not at every keystroke.
struct HadithSearchText {
    QString arabic;
    QString english;
    QString division;
};

HadithSearchText searchTextOf(const HadithItem& item, const std::vector<QString>& divisions);

// Whether a hadith matches the search: its Arabic text, its English text or
// its division's name holds `foldedNeedle` (the trimmed query folded for
// reading). German, the grade and the number are not searched. An empty
// needle matches nothing.
bool hadithMatches(const HadithSearchText& text, const QString& foldedNeedle);

} // namespace kalimor
