// The word card's pure rules: where it stands for a tap near each edge of
// the window, how full its occurrence bar is, and which of its rows and
// actions a word's data brings (and whether a card opens at all).
#include <gtest/gtest.h>

#include "app/features/quran/word_card/word_card.h"

namespace kalimor {
namespace {

// The expected numbers follow from a card 340 wide and 280 high, a gap of 14 to the tap and a
// margin of 12 to the window. For the tap at 500, 300 that gives x = 500 - 170 = 330 and y = 300 +
// 14 = 314.
TEST(PlaceWordCard, CentredOnTheTapAndKeptInsideTheWindow)
{
    // Rows are filled by position, so a new field must go at the end or every row below has to
    // change with it. The view is set per row because some cases need a window too small for the
    // card.
    struct Case {
        const char* what;
        QPointF tap;
        QSizeF view;
        CardPlacement expected;
    };
    const QSizeF window(1000, 800);
    // Above the tap, y is the tap's y - 14 - 280, so 494 gives 200, and it is then held between 12
    // and H - 12 - 280. A tap at 700 in a height of 600 gives 406, which is pulled back to 308. In
    // a width of 300 the upper limit for x would be -52, below the lower one, and the 12 wins.
    // enterY lies 8 from y towards the tap: 314 - 8 = 306 below it, 200 + 8 = 208 above it.
    const Case cases[] = {
        {"in the middle: centred, below", {500, 300}, window, {330, 314, false, 306}},
        {"near the left edge: 12 from it", {40, 300}, window, {12, 314, false, 306}},
        {"near the right edge: its right edge 12 from the window's", {990, 300}, window, {648, 314, false, 306}},
        // y + 14 + 280 must stay below H - 12 = 788 for the card to open below.
        {"just fits below", {500, 493}, window, {330, 507, false, 499}},
        {"one pixel more opens above", {500, 494}, window, {330, 200, true, 208}},
        {"near the bottom: above the tap", {500, 780}, window, {330, 486, true, 494}},
        {"above but high up: never above 12 from the top", {500, 250}, QSizeF(1000, 400), {330, 12, true, 20}},
        {"above, kept 12 from the bottom", {500, 700}, QSizeF(1000, 600), {330, 308, true, 316}},
        // Too small for a range: the card's top-left stays in view.
        {"narrower than 364", {100, 50}, QSizeF(300, 800), {12, 64, false, 56}},
        {"lower than 304", {500, 100}, QSizeF(1000, 250), {330, 12, true, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CardPlacement p = placeWordCard(c.tap, c.view);
        EXPECT_DOUBLE_EQ(p.x, c.expected.x);
        EXPECT_DOUBLE_EQ(p.y, c.expected.y);
        EXPECT_EQ(p.above, c.expected.above);
        EXPECT_DOUBLE_EQ(p.enterY, c.expected.enterY);
    }
}

// The fraction is count / 600, held between 0.06 and 1. The floor meets the line at 36, since 36 /
// 600 = 0.06, so 37 is the first count that shows its own share.
TEST(OccurrenceFraction, ASliverForRareRootsFullFrom600)
{
    const std::pair<int, double> cases[] = {{1, 0.06}, {36, 0.06}, {37, 37.0 / 600}, {300, 0.5},
                                            {599, 599.0 / 600}, {600, 1.0}, {900, 1.0}};
    for (const auto& [count, fraction] : cases)
        EXPECT_DOUBLE_EQ(occurrenceFraction(count), fraction) << count;
}

// The four arguments are the fields that decide rows and actions. Text, tag and features are
// fixed, so each word built here has an irab summary unless a test resets those fields.
QuranWord word(std::optional<QString> rootAr, std::optional<QString> rootBw, std::optional<QString> glossDe,
               std::optional<QString> glossEn)
{
    QuranWord w;
    w.surah = 1;
    w.ayah = 1;
    w.pos = 3;
    w.textAr = QStringLiteral("ٱلرَّحْمَٰنِ");
    w.rootAr = std::move(rootAr);
    w.rootBw = std::move(rootBw);
    w.glossDe = std::move(glossDe);
    w.glossEn = std::move(glossEn);
    w.translit = QStringLiteral("l-raḥmāni");
    w.posTag = QStringLiteral("ADJ");
    w.features = QStringLiteral("Al+|POS:ADJ|LEM:r~aHoma`n|ROOT:rHm|MS|GEN");
    return w;
}

// A gloss or a Buckwalter root opens the card; an Arabic root alone does not. The root row needs
// the Arabic root, the all-forms action the Buckwalter one, and the occurrence row the Buckwalter
// one and a count above 0.
TEST(SummarizeWord, RowsAndActionsFollowTheWordsData)
{
    const QString rootAr = QStringLiteral("رحم");
    const QString de = QStringLiteral("des Allerbarmers,");
    const QString en = QStringLiteral("the Most Gracious,");
    // The four flags stand in the order opens, root, occurrences, allForms, and swapping two of
    // them still compiles.
    struct Case {
        const char* what;
        QuranWord word;
        int count;
        bool opens;
        bool root;
        bool occurrences;
        bool allForms;
        QString gloss;
        QString rootLabel;
    };
    const Case cases[] = {
        {"everything", word(rootAr, QStringLiteral("rHm"), de, en), 577, true, true, true, true, de, rootAr},
        {"English gloss when the German one is missing", word(rootAr, QStringLiteral("rHm"), std::nullopt, en), 577,
         true, true, true, true, en, rootAr},
        {"glosses without root: only the lexicon", word(std::nullopt, std::nullopt, de, en), 0, true, false, false,
         false, de, QString()},
        {"a count handed in for a rootless word is not shown", word(std::nullopt, std::nullopt, de, en), 12, true,
         false, false, false, de, QString()},
        {"Buckwalter root without Arabic one: no root row, tab named by it",
         word(std::nullopt, QStringLiteral("rHm"), de, en), 577, true, false, true, true, de, QStringLiteral("rHm")},
        {"a root that never occurs has no occurrence row", word(rootAr, QStringLiteral("rHm"), de, en), 0, true, true,
         false, true, de, rootAr},
        {"root only", word(std::nullopt, QStringLiteral("rHm"), std::nullopt, std::nullopt), 3, true, false, true, true,
         QString(), QStringLiteral("rHm")},
        {"nothing: no card", word(rootAr, std::nullopt, std::nullopt, std::nullopt), 0, false, true, false, false,
         QString(), rootAr},
        {"blank texts count as missing", word(QStringLiteral(" "), QStringLiteral(""), QStringLiteral(" "), QString()),
         0, false, false, false, false, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(opensWordCard(c.word), c.opens);
        // The summary is also taken for words that open no card: with only an Arabic root, opens
        // is false while showRoot is still true.
        const WordSummary s = summarizeWord(c.word, c.count);
        EXPECT_EQ(s.showRoot, c.root);
        EXPECT_EQ(s.showCount, c.occurrences);
        EXPECT_EQ(s.showAllForms, c.allForms);
        EXPECT_EQ(s.gloss, c.gloss);
        EXPECT_EQ(s.rootLabel, c.rootLabel);
        EXPECT_TRUE(s.showIrab); // the word's features give a summary
        EXPECT_FALSE(s.irab.isEmpty());
    }
}

TEST(SummarizeWord, RootSpacedCountAndBar)
{
    const WordSummary s = summarizeWord(word(QStringLiteral("رحم"), QStringLiteral("rHm"), QString("x"), {}), 300);
    EXPECT_EQ(s.rootSpaced, QStringLiteral("ر ح م"));
    EXPECT_EQ(s.countText, QStringLiteral("300×"));
    EXPECT_DOUBLE_EQ(s.barFraction, 0.5);
    // A root that is already spaced comes back with single spaces and without the outer ones, so
    // spacing it twice does no harm.
    EXPECT_EQ(spacedRoot(QStringLiteral(" ر ح م ")), QStringLiteral("ر ح م"));
    EXPECT_EQ(spacedRoot(QString()), QString());

    // The helper fills in tag and features, so both are reset here to reach a word without an irab
    // row.
    QuranWord bare = word(std::nullopt, QStringLiteral("rHm"), std::nullopt, std::nullopt);
    bare.posTag.reset();
    bare.features.reset();
    EXPECT_FALSE(summarizeWord(bare, 1).showIrab);
}

} // namespace
} // namespace kalimor
