// Which texts count as Arabic script: Arabic, Urdu and Persian alike, a
// Latin sentence with an Arabic word not.
#include <gtest/gtest.h>

#include "app/core/arabic_script.h"

namespace kalimor {
namespace {

TEST(ArabicScript, ArabicUrduAndPersianAreArabicLatinAndMixedByMajority)
{
    struct Case {
        const char* name;
        QString text;
        bool arabic;
    };
    const Case cases[] = {
        {"Arabic with vowel marks", QStringLiteral("بِسْمِ اللَّهِ الرَّحْمَٰنِ"), true},
        // ہ U+06C1 and ے U+06D2, the letters the Latin fallback lacks.
        {"Urdu", QStringLiteral("اللہ نے کہا ہے"), true},
        {"Persian", QStringLiteral("کتاب خوب است"), true},
        {"Arabic snippet with match marks", QStringLiteral("…‹الصبر› مع الصابرين…"), true},
        {"mostly Arabic, one Latin word", QStringLiteral("إن sabr مع الصابرين"), true},
        {"mostly Latin, one Arabic word", QStringLiteral("Das Wort صبر heißt Geduld"), false},
        {"tie", QStringLiteral("ab صب"), false},
        {"Latin", QStringLiteral("Geduld und Dankbarkeit"), false},
        {"digits and marks only", QStringLiteral("2:255 „…“"), false},
        {"empty", QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isArabicText(c.text), c.arabic);
    }
}

} // namespace
} // namespace kalimor
