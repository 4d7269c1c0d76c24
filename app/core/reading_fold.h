#pragma once

// The fold under which the readers' in-document search compares a query
// with a text. Stored Arabic is vowelled (and the Quranic text carries its
// recitation marks), while readers type bare letters: so vowel signs,
// Quranic marks and tatweel are dropped and the alef forms become plain
// alef, on the query and on the text alike. Everything else is only
// lower-cased, so Latin text matches as before. Each folded character
// remembers where it came from, so that a match found in the folded text
// can be shown on the original, vowelled one.

#include <QList>
#include <QString>

namespace kalimor {

struct FoldedText {
    QString text;
    // origin[i]: the index in the original of folded character i.
    QList<qsizetype> origin;
    // Length of the original, the end of a match that reaches its end.
    qsizetype originalLength = 0;
};

// An original range [start, end).
struct TextRange {
    qsizetype start = 0;
    qsizetype end = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The folded form alone, for texts that are only tested for a match.
QString foldForReading(const QString& text);

// The folded form with its map back to the original.
FoldedText foldForReadingMapped(const QString& text);

// The original range of the folded range [start, start + length): it runs
// up to the next kept character, so the marks that sit on the last matched
// letter belong to the match. Empty when the range lies outside.
TextRange originalRange(const FoldedText& folded, qsizetype start, qsizetype length);

// The original ranges of every occurrence of `foldedNeedle` (already folded)
// in `folded`, left to right, not overlapping. None for an empty needle.
QList<TextRange> matchRanges(const FoldedText& folded, const QString& foldedNeedle);

} // namespace kalimor
