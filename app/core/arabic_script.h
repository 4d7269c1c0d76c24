#pragma once

// Which texts are written in the Arabic script, so that the views can set
// them in the Arabic family and right to left. Arabic, Persian and Urdu
// share the block U+0600..U+06FF; the Latin body font's fallback lacks some
// of its letters (Urdu's U+06C1, U+06D2), whose joining then breaks.

#include <QString>

namespace kalimor {

// More code points in U+0600..U+06FF than ASCII letters; a tie (also none of
// either) is Latin, so a Latin sentence quoting an Arabic word stays Latin.
bool isArabicText(const QString& text);

} // namespace kalimor
