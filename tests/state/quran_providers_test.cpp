/*
 * Tests the reader's state cells: defaults and start values, the text names of the enums, jump
 * requests, the visit history and the verse bounds. A jump stores a numbered target in a cell, the
 * cell hands its listeners the replaced and the new value, and isNewJumpRequest compares the two
 * numbers to decide whether to act. goToAyah feeds both the scroll target and the history, so one
 * call can be checked in both places. Each test builds its own state, so numbering starts from an
 * empty cell.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/state/quran_providers.h"

using namespace kalimor;

TEST(QuranProviders, DefaultsAndStartValues)
{
    const QuranProviders fresh;
    EXPECT_EQ(fresh.currentSurahProvider.get(), 1);
    EXPECT_FALSE(fresh.currentAyahProvider.get());
    EXPECT_FALSE(fresh.selectedWordProvider.get());
    EXPECT_FALSE(fresh.playingAyahProvider.get());
    EXPECT_EQ(fresh.mushafLayoutProvider.get(), MushafLayout::arabic);
    EXPECT_EQ(fresh.quranScriptProvider.get(), QuranScript::uthmani);
    EXPECT_DOUBLE_EQ(fresh.fontScaleProvider.get(), 1.0);
    EXPECT_EQ(fresh.selectedTranslationsProvider.get(),
              (QStringList{QStringLiteral("de_morvaken"), QStringLiteral("en_sahih")}));
    EXPECT_EQ(fresh.tafsirKeyProvider.get(), QStringLiteral("sundrel_en"));
    EXPECT_TRUE(fresh.wordAudioEnabledProvider.get());
    EXPECT_EQ(fresh.glossLangProvider.get(), QStringLiteral("de"));
    // The target cells start empty, and numbering depends on it: the first request into an empty
    // cell gets number 1.
    EXPECT_FALSE(fresh.quranScrollTargetProvider.get());
    EXPECT_FALSE(fresh.tafsirScrollTargetProvider.get());
    EXPECT_FALSE(fresh.tafsirVerseSyncProvider.get());
    EXPECT_TRUE(fresh.navHistoryProvider.get().isEmpty());

    // Each value set here differs from its default, so a start field that the constructor ignored
    // would show up as a failure.
    QuranStart start;
    start.script = QuranScript::indopak;
    start.layout = MushafLayout::wordByWordTranslation;
    start.fontScale = 1.4;
    start.wordAudioEnabled = false;
    start.translations = QStringList{QStringLiteral("en_sahih")};
    start.tafsirKey = QStringLiteral("muyassar");
    const QuranProviders restored(start);
    EXPECT_EQ(restored.quranScriptProvider.get(), QuranScript::indopak);
    EXPECT_EQ(restored.mushafLayoutProvider.get(), MushafLayout::wordByWordTranslation);
    EXPECT_DOUBLE_EQ(restored.fontScaleProvider.get(), 1.4);
    EXPECT_FALSE(restored.wordAudioEnabledProvider.get());
    EXPECT_EQ(restored.selectedTranslationsProvider.get(), QStringList{QStringLiteral("en_sahih")});
    EXPECT_EQ(restored.tafsirKeyProvider.get(), QStringLiteral("muyassar"));
}

TEST(QuranProviders, StoredNamesRoundTripAndAreExact)
{
    // The FromName functions return an optional. A name that one direction writes and the other
    // does not accept gives an empty result, which is unequal to every enum value.
    for (auto l : {MushafLayout::arabic, MushafLayout::translation, MushafLayout::wordByWord,
                   MushafLayout::wordByWordTranslation})
        EXPECT_EQ(mushafLayoutFromName(mushafLayoutName(l)), l);
    for (auto s : {QuranScript::uthmani, QuranScript::indopak, QuranScript::amiri})
        EXPECT_EQ(quranScriptFromName(quranScriptName(s)), s);
    for (auto m : {ContextMode::analyse, ContextMode::tafsir, ContextMode::lugat, ContextMode::notes})
        EXPECT_EQ(contextModeFromName(contextModeName(m)), m);
    // The round trips above would still pass if a name changed in both directions at once, so one
    // spelling is pinned as a literal.
    EXPECT_EQ(mushafLayoutName(MushafLayout::wordByWordTranslation), QStringLiteral("wordByWordTranslation"));
    // Lookup neither folds case nor trims: a capital letter, a trailing space and a similar word
    // each give no value, and the caller has to handle that.
    EXPECT_FALSE(mushafLayoutFromName(QStringLiteral("Arabic")));
    EXPECT_FALSE(quranScriptFromName(QStringLiteral("uthmani ")));
    EXPECT_FALSE(contextModeFromName(QStringLiteral("analysis")));
}

TEST(JumpRequests, TwoWritersNumberOneThenTwoAndARepeatedJumpFiresAgain)
{
    QuranProviders quran;
    // A reader acts on every new request whose number differs from the replaced one.
    std::vector<QuranScrollTarget> acted;
    // The callback writes to acted through a reference. Locals are destroyed in reverse order, so
    // the handle declared here goes before the vector.
    auto reader = quran.quranScrollTargetProvider.listen(
        [&](const std::optional<QuranScrollTarget>& prev, const std::optional<QuranScrollTarget>& next) {
            // The dereference relies on the rule returning false for an absent next, which the
            // NewRequestRule cases pin down.
            if (isNewJumpRequest(prev, next))
                acted.push_back(*next);
        });

    goToAyah(quran, 2, 255);                                    // the navigator
    quran.quranScrollTargetProvider.request({255, 99, 2});      // the breadcrumb, same place; its seq is ignored
    goToAyah(quran, 2, 255);

    ASSERT_EQ(acted.size(), 3u);
    // The fields are ayah, seq, surah, so {255, 1, 2} is verse 2:255 with number 1. VerseRef puts
    // the surah first, which makes the two easy to mix up.
    EXPECT_EQ(acted[0], (QuranScrollTarget{255, 1, 2}));
    EXPECT_EQ(acted[1], (QuranScrollTarget{255, 2, 2}));
    EXPECT_EQ(acted[2], (QuranScrollTarget{255, 3, 2}));
    // Visiting the same verse twice keeps it once, first.
    EXPECT_EQ(quran.navHistoryProvider.get(), QList<VerseRef>{(VerseRef{2, 255})});

    // Clearing the cell is not a request; the next one after that starts at 1 again.
    quran.quranScrollTargetProvider.set(std::nullopt);
    EXPECT_EQ(acted.size(), 3u);
    goToAyah(quran, 1, 1);
    // Number 1 was already used before the clearing, yet this jump acts: the replaced value is
    // absent and counts as -1, and 1 differs from -1.
    EXPECT_EQ(acted.back(), (QuranScrollTarget{1, 1, 1}));
}

TEST(JumpRequests, EachCellCountsOnItsOwn)
{
    QuranProviders quran;
    // The cell replaces the 0 given as seq. The second, identical request therefore ends at 2,
    // while the first request in the verse sync cell gets 1.
    quran.tafsirScrollTargetProvider.request({7, 0, 1, QStringLiteral("muyassar")});
    quran.tafsirScrollTargetProvider.request({7, 0, 1, QStringLiteral("muyassar")});
    quran.tafsirVerseSyncProvider.request({3, 0, 2});
    EXPECT_EQ(quran.tafsirScrollTargetProvider.get()->seq, 2);
    EXPECT_EQ(quran.tafsirScrollTargetProvider.get()->tafsirKey, QStringLiteral("muyassar"));
    EXPECT_EQ(quran.tafsirVerseSyncProvider.get(), (TafsirVerseSync{3, 1, 2}));
    EXPECT_FALSE(quran.quranScrollTargetProvider.get());
}

TEST(JumpRequests, NewRequestRule)
{
    using T = std::optional<QuranScrollTarget>;
    struct Case {
        T previous, next;
        bool acts;
    };
    // The rule looks at the number and not at the verse. In the third row the target moves from
    // 1:1 to 9:9 but keeps number 4, so a reader ignores it; a writer that stores a target without
    // a new number is not heard as a jump.
    const Case cases[] = {
        {std::nullopt, QuranScrollTarget{1, 1, 1}, true},
        {QuranScrollTarget{1, 1, 1}, QuranScrollTarget{1, 2, 1}, true},
        {QuranScrollTarget{1, 4, 1}, QuranScrollTarget{9, 4, 9}, false}, // same number: not new
        {QuranScrollTarget{1, 1, 1}, std::nullopt, false},
        {std::nullopt, QuranScrollTarget{1, -1, 1}, false}, // an absent previous counts as -1
    };
    for (const Case& c : cases)
        EXPECT_EQ(isNewJumpRequest(c.previous, c.next), c.acts);
}

TEST(NavHistory, KeepsThirtyMostRecentAndMovesARevisitToTheFront)
{
    NavHistory history;
    for (int ayah = 1; ayah <= 31; ++ayah)
        history.push(2, ayah);
    // This reference is read before the next push and not after it; the later checks call get()
    // again.
    const QList<VerseRef>& list = history.get();
    ASSERT_EQ(list.size(), 30);
    EXPECT_EQ(list.front(), (VerseRef{2, 31}));
    EXPECT_EQ(list.back(), (VerseRef{2, 2})); // 2:1, the oldest, fell off

    history.push(2, 10);
    // A revisit moves the entry instead of adding one: 2:10 goes to the front, 2:31 slips to
    // second place, and since the length stays at 30 nothing falls off the back.
    ASSERT_EQ(history.get().size(), 30);
    EXPECT_EQ(history.get().front(), (VerseRef{2, 10}));
    EXPECT_EQ(history.get()[1], (VerseRef{2, 31}));
    EXPECT_EQ(history.get().count(VerseRef{2, 10}), 1);
    EXPECT_EQ(history.get().back(), (VerseRef{2, 2}));

    // Pushing the oldest entry of a full list keeps every other entry.
    history.push(2, 2);
    // Here the revisited verse is also the next one due to fall off. 2:2 moves from last to first,
    // which leaves 2:3 at the back and the length at 30.
    EXPECT_EQ(history.get().size(), 30);
    EXPECT_EQ(history.get().front(), (VerseRef{2, 2}));
    EXPECT_EQ(history.get().back(), (VerseRef{2, 3}));
}

TEST(Verses, PlausibilityBounds)
{
    // The pairs sit on both sides of each limit: surahs 1 and 114 pass while 0 and 115 fail, and
    // in surah 2 ayah 286 passes while 0 and 287 fail.
    EXPECT_TRUE(isPlausibleVerse(1, 1));
    EXPECT_TRUE(isPlausibleVerse(114, 6));
    EXPECT_TRUE(isPlausibleVerse(2, 286));
    EXPECT_FALSE(isPlausibleVerse(0, 1));
    EXPECT_FALSE(isPlausibleVerse(115, 1));
    EXPECT_FALSE(isPlausibleVerse(2, 0));
    EXPECT_FALSE(isPlausibleVerse(2, 287));
}
