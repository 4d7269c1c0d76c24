// The root study's C++ side over the fixture databases (with a few ktb
// words added): the header's root and counts, the family, the filter over
// German gloss, transliteration, surah name and reference (never the
// English gloss), an unknown root, and where a click on an occurrence leads,
// with and without the surah in the table.
#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "app/features/study/roots/root_study.h"
#include "app/state/providers.h"
#include "tests/features/study/roots/roots_fixture.h"

namespace kalimor {
namespace {

QStringList shownReferences(const RootStudyOccurrenceList& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out.append(list.data(list.index(i), RootStudyOccurrenceList::ReferenceRole).toString());
    return out;
}

class RootStudyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.open());
        screen_ = std::make_unique<RootStudyScreenState>();
        occurrencesTester_ = std::make_unique<QAbstractItemModelTester>(screen_->occurrences());
        familyTester_ = std::make_unique<QAbstractItemModelTester>(screen_->family());
    }

    // The screen with its inputs set as QML would, the root before the context.
    void open(const QString& root)
    {
        screen_->setRoot(root);
        screen_->setContext(&fixture_.context());
    }

    QuranProviders& quran() { return fixture_.app().providers().quran; }
    WorkspaceProviders& workspace() { return fixture_.app().providers().workspace; }

    test::RootsFixture fixture_;
    std::unique_ptr<RootStudyScreenState> screen_;
    std::unique_ptr<QAbstractItemModelTester> occurrencesTester_;
    std::unique_ptr<QAbstractItemModelTester> familyTester_;
};

TEST_F(RootStudyTest, TheHeaderShowsTheRootAndCountsThatNoFilterChanges)
{
    open(QStringLiteral("ktb"));
    EXPECT_EQ(screen_->rootAr(), QStringLiteral("كتب"));
    EXPECT_EQ(screen_->rootLetters(), QStringLiteral("ك  ت  ب"));
    EXPECT_EQ(screen_->occurrenceCount(), 7);
    // 2:2 and 2:250 share their lemma; the other words have one each.
    EXPECT_EQ(screen_->familyCount(), 6);
    EXPECT_EQ(screen_->countsLabel(), QStringLiteral("7 Vorkommen · 6 Wortformen"));
    screen_->setFilter(QStringLiteral("2:25"));
    EXPECT_EQ(screen_->countsLabel(), QStringLiteral("7 Vorkommen · 6 Wortformen"));

    // The family's gloss: German, else English.
    QStringList glosses;
    const RootFamilyList& family = *screen_->family();
    for (int i = 0; i < family.count(); ++i)
        glosses.append(family.data(family.index(i), RootFamilyList::GlossRole).toString());
    EXPECT_TRUE(glosses.contains(QStringLiteral("the Scripture")));
    EXPECT_TRUE(glosses.contains(QStringLiteral("schreibt")));
    EXPECT_EQ(family.data(family.index(0), RootFamilyList::CountLabelRole).toString(), QStringLiteral("2× "));
}

TEST_F(RootStudyTest, TheFilterIsASubstringTestOverGlossTransliterationSurahAndReference)
{
    open(QStringLiteral("ktb"));
    struct Case {
        const char* typed;
        QStringList shown;
    };
    const QStringList all = {"2:2", "2:25", "2:26", "2:30", "2:250", "2:259", "12:25"};
    const Case cases[] = {
        {"", all},
        // A plain substring test of the reference.
        {"2:25", {"2:25", "2:250", "2:259", "12:25"}},
        // Trimmed and lower-cased, against the lower-cased German gloss.
        {" Barmherzig ", {"2:26"}},
        // The English gloss is never searched ...
        {"scripture", {}},
        {"merciful", {}},
        // ... but the English-only word is found by its transliteration and
        // its reference.
        {"al-kit", {"2:30"}},
        {"2:30", {"2:30"}},
        // The German surah name, lower-cased; surah 12 has none.
        {"DIE KUH", {"2:2", "2:25", "2:26", "2:30", "2:250", "2:259"}},
        {"schrift", {"2:250"}},
        {"   ", all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        screen_->setFilter(QString::fromUtf8(c.typed));
        EXPECT_EQ(screen_->filter(), QString::fromUtf8(c.typed).trimmed().toLower());
        EXPECT_EQ(shownReferences(*screen_->occurrences()), c.shown);
    }
}

TEST_F(RootStudyTest, ARowShowsTheGermanGlossElseTheEnglishAndTheSurahName)
{
    open(QStringLiteral("ktb"));
    const RootStudyOccurrenceList& list = *screen_->occurrences();
    struct Case {
        int row;
        const char* gloss;
        const char* surahName;
    };
    const Case cases[] = {{1, "wurde vorgeschrieben", "Die Kuh"}, {3, "the Scripture", "Die Kuh"}, {6, "ein Schreiben", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const QModelIndex at = list.index(c.row);
        EXPECT_EQ(at.data(RootStudyOccurrenceList::GlossRole).toString(), QString::fromUtf8(c.gloss));
        EXPECT_EQ(at.data(RootStudyOccurrenceList::SurahNameRole).toString(), QString::fromUtf8(c.surahName));
        EXPECT_FALSE(at.data(RootStudyOccurrenceList::TextArRole).toString().isEmpty());
    }
}

TEST_F(RootStudyTest, AnUnknownRootShowsAnEmptyBoxZeroCountsAndEmptyLists)
{
    open(QStringLiteral("qqq"));
    EXPECT_EQ(screen_->rootAr(), QString());
    EXPECT_EQ(screen_->rootLetters(), QString());
    EXPECT_EQ(screen_->countsLabel(), QStringLiteral("0 Vorkommen · 0 Wortformen"));
    EXPECT_EQ(screen_->family()->count(), 0);
    EXPECT_EQ(screen_->occurrences()->count(), 0);
    screen_->setFilter(QStringLiteral("2:25"));
    EXPECT_EQ(screen_->occurrences()->count(), 0);
    screen_->openOccurrence(0);
    EXPECT_FALSE(workspace().contextAyahProvider.get().has_value());
}

TEST_F(RootStudyTest, AnotherRootReplacesEverythingAndKeepsTheFilter)
{
    open(QStringLiteral("ktb"));
    screen_->setFilter(QStringLiteral("barmherz"));
    EXPECT_EQ(shownReferences(*screen_->occurrences()), QStringList{QStringLiteral("2:26")});
    screen_->setRoot(QStringLiteral("rHm"));
    EXPECT_EQ(screen_->rootAr(), QStringLiteral("رحم"));
    EXPECT_EQ(screen_->occurrenceCount(), 4);
    EXPECT_EQ(shownReferences(*screen_->occurrences()), (QStringList{"1:1", "1:3"}));
}

TEST_F(RootStudyTest, AnOccurrenceOpensItsSurahWhenKnownAndAlwaysSetsVerseAndWord)
{
    open(QStringLiteral("ktb"));
    struct Case {
        const char* filter;
        bool opensTab;
        VerseRef verse;
        int pos;
    };
    const Case cases[] = {{"2:250", true, {2, 250}, 2}, {"12:25", false, {12, 25}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // A library tab in front, so that a quran tab opened or activated shows.
        workspace().tabsProvider.openLibrary();
        const TabsState before = workspace().tabsProvider.get();
        const auto targetBefore = quran().quranScrollTargetProvider.get();
        screen_->setFilter(QString::fromUtf8(c.filter));
        ASSERT_EQ(screen_->occurrences()->count(), 1);
        screen_->openOccurrence(0);
        const TabsState& after = workspace().tabsProvider.get();
        if (c.opensTab) {
            EXPECT_EQ(after.active().kind, TabKind::quran);
            const auto& target = quran().quranScrollTargetProvider.get();
            ASSERT_TRUE(target.has_value());
            EXPECT_EQ(target->surah, c.verse.surah);
            EXPECT_EQ(target->ayah, 1);
        } else {
            EXPECT_EQ(after.activeId, before.activeId);
            EXPECT_EQ(after.tabs.size(), before.tabs.size());
            EXPECT_EQ(quran().quranScrollTargetProvider.get(), targetBefore);
        }
        EXPECT_EQ(workspace().contextAyahProvider.get(), std::optional<VerseRef>(c.verse));
        const std::optional<QuranWord>& word = quran().selectedWordProvider.get();
        ASSERT_TRUE(word.has_value());
        EXPECT_EQ(word->surah, c.verse.surah);
        EXPECT_EQ(word->ayah, c.verse.ayah);
        EXPECT_EQ(word->pos, c.pos);
        EXPECT_EQ(word->rootBw, std::optional<QString>(QStringLiteral("ktb")));
    }
}

TEST_F(RootStudyTest, AScreenWithoutContextOrRootIsEmptyAndSafe)
{
    RootStudyScreenState bare;
    bare.setFilter(QStringLiteral("x"));
    bare.openOccurrence(0);
    EXPECT_EQ(bare.occurrenceCount(), 0);
    EXPECT_EQ(bare.countsLabel(), QStringLiteral("0 Vorkommen · 0 Wortformen"));
    bare.setContext(&fixture_.context());
    EXPECT_EQ(bare.occurrences()->count(), 0);
    bare.setRoot(QStringLiteral("ktb"));
    // The filter typed before the root applies to it.
    EXPECT_EQ(bare.occurrenceCount(), 7);
    EXPECT_EQ(bare.occurrences()->count(), 0);
}

} // namespace
} // namespace kalimor
