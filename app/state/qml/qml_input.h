#pragma once

// Numbers that QML hands to the state wrappers are checked where they enter:
// a surah outside 1..114 or a verse outside 1..286 is ignored with a
// developer line, so nothing absurd reaches a cell.

#include <optional>

namespace kalimor {

bool acceptSurah(int surah, const char* what);
bool acceptVerse(int surah, int ayah, const char* what);
// 0 (or less) for an optional id means none.
inline std::optional<int> idOrNone(int id)
{
    return id > 0 ? std::optional<int>(id) : std::nullopt;
}

} // namespace kalimor
