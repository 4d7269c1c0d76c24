#pragma once

#include <QString>

namespace kalimor {

// `text` cut to at most `maxChars` UTF-16 units, the cut marked with "…".
// The cut falls between user-perceived characters, so a surrogate pair or a
// letter with its vowel marks is never split; blanks before the mark go.
// Text that fits comes back as it is. For echoing what a user typed or
// pasted into a line or a tooltip: a 100 KB paste must not become a label.
QString boundedText(const QString& text, int maxChars);

} // namespace kalimor
