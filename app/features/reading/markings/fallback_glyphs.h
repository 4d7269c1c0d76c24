#pragma once

// Characters a text's font lacks are drawn from a fallback font, and that
// font's ascent and descent count for the whole line: a single "ﷺ" (only
// the Arabic fonts have it, all of them tall) makes its line of an English
// translation almost twice as high as the others. The runs below name those
// characters with a font scaled down so that their line is no taller than
// one of the text's own font, or, where that would make the glyph too small
// to read, only a little taller.

#include <QFont>
#include <QList>
#include <QString>

namespace kalimor {

struct FallbackRun {
    int start = 0;
    int length = 0;
    // `font` scaled so that the fallback's line height matches its own.
    QFont font;
};

// The runs of `text` whose characters `font` lacks and whose fallback would
// make a line taller, in text order. Blanks and line breaks never count.
QList<FallbackRun> tallFallbackRuns(const QString& text, const QFont& font);

} // namespace kalimor
