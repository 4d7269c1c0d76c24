// The readers' search fold: what it drops and merges, that Latin is only
// lower-cased, and that its map leads a folded match back to the original
// characters, marks on the last letter included.
#include <gtest/gtest.h>

#include <vector>

#include "app/core/reading_fold.h"

namespace kalimor {
namespace {

TEST(ReadingFold, FoldsArabicAndLowersLatinKeepingAMapToTheOriginal)
{
    struct Case {
        const char* name;
        QString text;
        QString folded;
        QList<qsizetype> origin;
    };
    const std::vector<Case> cases = {
        // ص then shadda (dropped), fatha (dropped), then لاة
        {"shadda and vowels", QString::fromUtf8("الصَّلاةُ"), QString::fromUtf8("الصلاة"), {0, 1, 2, 5, 6, 7}},
        {"tatweel", QString::fromUtf8("كـتـب"), QString::fromUtf8("كتب"), {0, 2, 4}},
        {"alef forms", QString::fromUtf8("أإآٱا"), QString::fromUtf8("ااااا"), {0, 1, 2, 3, 4}},
        {"superscript alef and Quranic marks", QString::fromUtf8("ذٰلِكَ ۖ"), QString::fromUtf8("ذلك "),
         {0, 2, 4, 6}},
        {"Latin is only lower-cased", QStringLiteral("Prayer Ṣalāt"), QString::fromUtf8("prayer ṣalāt"),
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"mixed", QString::fromUtf8("Die إِنَّمَا"), QString::fromUtf8("die انما"), {0, 1, 2, 3, 4, 6, 9, 11}},
        {"marks alone", QString::fromUtf8("َُّ"), QString(), {}},
    };
    for (const Case& c : cases) {
        const FoldedText f = foldForReadingMapped(c.text);
        EXPECT_EQ(f.text, c.folded) << c.name;
        EXPECT_EQ(f.origin, c.origin) << c.name;
        EXPECT_EQ(f.originalLength, c.text.size()) << c.name;
        EXPECT_EQ(foldForReading(c.text), c.folded) << c.name;
    }
}

TEST(ReadingFold, MatchRangesCoverTheVowelledOriginalWord)
{
    const QString text = QString::fromUtf8("أَقِيمُوا الصَّلَاةَ وَآتُوا الزَّكَاةَ، الصَّلَاةُ");
    const FoldedText folded = foldForReadingMapped(text);
    struct Case {
        const char* name;
        QString query;
        QStringList shown; // the original text of each range
    };
    const std::vector<Case> cases = {
        // The closing vowel sits on the last letter: it belongs to the match.
        {"bare query", QString::fromUtf8("الصلاة"),
         {QString::fromUtf8("الصَّلَاةَ"), QString::fromUtf8("الصَّلَاةُ")}},
        {"vowelled query", QString::fromUtf8("الصَّلاة"),
         {QString::fromUtf8("الصَّلَاةَ"), QString::fromUtf8("الصَّلَاةُ")}},
        {"plain alef for madda", QString::fromUtf8("واتوا"), {QString::fromUtf8("وَآتُوا")}},
        // A match that ends the text ends with it.
        {"at the end", QString::fromUtf8("لاة"), {QString::fromUtf8("لَاةَ"), QString::fromUtf8("لَاةُ")}},
        {"absent", QString::fromUtf8("صوم"), {}},
        {"empty", QString(), {}},
    };
    for (const Case& c : cases) {
        QStringList shown;
        for (const TextRange& r : matchRanges(folded, foldForReading(c.query)))
            shown.append(text.mid(r.start, r.end - r.start));
        EXPECT_EQ(shown, c.shown) << c.name;
    }
    EXPECT_EQ(originalRange(folded, -1, 2), TextRange{});
    EXPECT_EQ(originalRange(folded, 0, folded.text.size() + 1), TextRange{});
}

} // namespace
} // namespace kalimor
