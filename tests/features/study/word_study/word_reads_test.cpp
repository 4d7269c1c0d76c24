// The screens' read cache gives the answers of the Repo it stands in front
// of, and a shorter list never stands in for a longer one.
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/data/repo.h"
#include "app/features/study/word_study/word_reads.h"
#include "app/ui/screen/screen_context.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

// Compares WordReads with direct reads of the same Repo, which comes from fixture databases opened
// anew for each test. A WordReads gives empty answers until setRepo() is called, so the tests set
// the repo before they expect data. What was asked earlier matters, since a list already read may
// serve a later call.
class WordReadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.open());
    }

    Repo& repo() { return fixture_.context().repo(); }

    test::FixtureApp fixture_;
};

TEST_F(WordReadsTest, AnswersAsTheRepoDoes)
{
    WordReads reads;
    reads.setRepo(&repo());
    const QString root = QStringLiteral("rHm");
    const auto direct = repo().wordsByRoot(root, 100000);
    ASSERT_FALSE(direct.empty());
    const auto cached = reads.wordsByRoot(root, 100000);
    // Must stop on a difference, because the loop indexes both lists by the size of the direct
    // one.
    ASSERT_EQ(cached.size(), direct.size());
    for (std::size_t i = 0; i < direct.size(); ++i) {
        EXPECT_EQ(cached[i].surah, direct[i].surah);
        EXPECT_EQ(cached[i].ayah, direct[i].ayah);
        EXPECT_EQ(cached[i].pos, direct[i].pos);
    }
    EXPECT_EQ(reads.rootCount(root), repo().rootCount(root));
    EXPECT_EQ(reads.lexiconForRoot(root).size(), repo().lexiconForRoot(root).size());
    ASSERT_NE(reads.surah(2), nullptr);
    EXPECT_EQ(reads.surah(2)->nameDe, QStringLiteral("Die Kuh"));
    // An unknown surah number gives a null pointer, so callers have to check before reading a
    // name.
    EXPECT_EQ(reads.surah(999), nullptr);
}

TEST_F(WordReadsTest, AShorterLimitIsAPrefixAndALongerOneReadsAgain)
{
    WordReads reads;
    reads.setRepo(&repo());
    const QString root = QStringLiteral("rHm");
    const auto all = repo().wordsByRoot(root, 100000);
    // With fewer than three words, the limit of 2 below would not cut anything.
    ASSERT_GE(all.size(), std::size_t(3));
    // Read short first: the longer ask must not be answered from the cut list.
    EXPECT_EQ(reads.wordsByRoot(root, 2).size(), std::size_t(2));
    EXPECT_EQ(reads.wordsByRoot(root, 100000).size(), all.size());
    const auto first = reads.wordsByRoot(root, 1);
    ASSERT_EQ(first.size(), std::size_t(1));
    EXPECT_EQ(first[0].ayah, all[0].ayah);
    EXPECT_EQ(first[0].pos, all[0].pos);
    // Zero means no rows; it does not stand for "no limit".
    EXPECT_TRUE(reads.wordsByRoot(root, 0).empty());
}

TEST_F(WordReadsTest, AnUnknownRootOrNoRepoGivesNothing)
{
    WordReads reads;
    // No repo is set yet: the calls must answer empty and not reach for one.
    EXPECT_TRUE(reads.wordsByRoot(QStringLiteral("rHm"), 10).empty());
    EXPECT_EQ(reads.rootCount(QStringLiteral("rHm")), 0);
    EXPECT_FALSE(reads.lookupWord(QStringLiteral("x")).has_value());
    // The same object works once it has a repo, so the empty answers below come from the unknown
    // root.
    reads.setRepo(&repo());
    EXPECT_TRUE(reads.wordsByRoot(QStringLiteral("qqqq"), 10).empty());
    EXPECT_EQ(reads.rootCount(QStringLiteral("qqqq")), 0);
    EXPECT_TRUE(reads.lexiconForRoot(QStringLiteral("qqqq")).empty());
}

} // namespace
} // namespace kalimor
