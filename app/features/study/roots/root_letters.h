#pragma once

// How the root screens write an Arabic root: its letters with blanks between
// them, so that the three or four radicals stand apart ("ك ت ب").

#include <QString>

namespace kalimor {

// The characters of `root` (code points, so that no letter is split) joined
// by `separator`; blanks already in `root` are dropped.
QString spacedRootLetters(const QString& root, const QString& separator);

} // namespace kalimor
