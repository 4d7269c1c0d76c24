// Echoed text cut to a bound: never inside a character, the cut marked.
#include <gtest/gtest.h>

#include "app/core/text_bound.h"

namespace kalimor {
namespace {

TEST(BoundedText, CutsBetweenWholeCharactersAndMarksTheCut)
{
    const QString ellipsis(QChar(0x2026));
    // "هشام" with a vowel mark after its first letter: the letter and its
    // mark stand or go together.
    const QString vowelled = QStringLiteral("\u0647\u064F\u0634\u0627\u0645");
    // An emoji is a surrogate pair in UTF-16.
    const QString emoji = QStringLiteral("ab\U0001F600cd");
    struct Case {
        QString text;
        int max;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("Geduld"), 6, QStringLiteral("Geduld")},
        {QStringLiteral("Geduld"), 5, QStringLiteral("Gedu") + ellipsis},
        {QStringLiteral("Licht und Geduld"), 7, QStringLiteral("Licht") + ellipsis},
        {vowelled, 3, vowelled.left(2) + ellipsis},
        {vowelled, 2, ellipsis},
        {emoji, 4, QStringLiteral("ab") + ellipsis},
        {emoji, 5, emoji.left(4) + ellipsis},
        {QStringLiteral("Geduld"), 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " " + std::to_string(c.max));
        const QString bounded = boundedText(c.text, c.max);
        EXPECT_EQ(bounded, c.expected);
        EXPECT_LE(bounded.size(), c.max);
    }
}

} // namespace
} // namespace kalimor
