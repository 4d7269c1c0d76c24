#include "app/core/reading_fold.h"

namespace kalimor {

namespace {

// Marks that leave no trace: the harakat with shadda and sukun and the
// marks after them (U+064B..U+065F), the superscript alef (U+0670), the
// Quranic annotation signs (U+0610..U+061A, U+06D6..U+06DC, U+06DF..U+06E8,
// U+06EA..U+06ED) and tatweel (U+0640).
bool isDropped(char16_t c)
{
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x0610 && c <= 0x061A)
           || (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E8) || (c >= 0x06EA && c <= 0x06ED)
           || c == 0x0640;
}

char16_t folded(char16_t c)
{
    switch (c) {
    case 0x0622: // alef with madda
    case 0x0623: // alef with hamza above
    case 0x0625: // alef with hamza below
    case 0x0671: // alef wasla
        return 0x0627;
    default:
        // One UTF-16 unit in, one out: the map stays one entry per unit.
        return QChar(c).toLower().unicode();
    }
}

template <typename Sink>
void fold(const QString& text, Sink&& sink)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (!isDropped(c))
            sink(folded(c), i);
    }
}

} // namespace

QString foldForReading(const QString& text)
{
    QString out;
    out.reserve(text.size());
    fold(text, [&](char16_t c, qsizetype) { out.append(QChar(c)); });
    return out;
}

FoldedText foldForReadingMapped(const QString& text)
{
    FoldedText out;
    out.text.reserve(text.size());
    out.origin.reserve(text.size());
    out.originalLength = text.size();
    fold(text, [&](char16_t c, qsizetype i) {
        out.text.append(QChar(c));
        out.origin.append(i);
    });
    return out;
}

TextRange originalRange(const FoldedText& folded, qsizetype start, qsizetype length)
{
    const qsizetype n = folded.text.size();
    if (start < 0 || length <= 0 || start + length > n)
        return {};
    const qsizetype end = start + length;
    return {folded.origin[start], end < n ? folded.origin[end] : folded.originalLength};
}

QList<TextRange> matchRanges(const FoldedText& folded, const QString& foldedNeedle)
{
    QList<TextRange> out;
    if (foldedNeedle.isEmpty())
        return out;
    qsizetype at = folded.text.indexOf(foldedNeedle);
    while (at >= 0) {
        out.append(originalRange(folded, at, foldedNeedle.size()));
        at = folded.text.indexOf(foldedNeedle, at + foldedNeedle.size());
    }
    return out;
}

} // namespace kalimor
