// The word card's and the word strip's C++ states over the fixture
// databases: the card finds its word and reads its root's count, shows
// nothing half-set or for an unknown word, and its two actions close the
// card first and then write the cells in their order; the strip follows the
// selected word and its close button clears it.
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/data/repo.h"
#include "app/features/quran/word_card/inline_word_strip.h"
#include "app/features/quran/word_card/word_signature.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"
#include "app/ui/screen/screen_context.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

class WordCardStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.open());
    }

    ScreenContext& context() { return fixture_.context(); }
    test::TestApp& app() { return fixture_.app(); }
    QuranProviders& quran() { return app().providers().quran; }
    WorkspaceProviders& workspace() { return app().providers().workspace; }

    // A card on the word, made as QML makes it: inputs first, then complete.
    std::unique_ptr<WordSignatureState> card(int surah, int ayah, int pos)
    {
        auto c = std::make_unique<WordSignatureState>();
        c->classBegin();
        c->setContext(&context());
        c->setSurah(surah);
        c->setAyah(ayah);
        c->setPos(pos);
        c->componentComplete();
        return c;
    }

    test::FixtureApp fixture_;
};

TEST_F(WordCardStateTest, TheCardShowsItsWordWithTheRootsCount)
{
    const auto c = card(1, 1, 3);
    ASSERT_TRUE(c->opens());
    const WordSummary w = c->word();
    EXPECT_EQ(w.textAr, context().repo().words(1, 1).at(2).textAr);
    EXPECT_EQ(w.gloss, QStringLiteral("des Allerbarmers,"));
    EXPECT_EQ(w.rootSpaced, QStringLiteral("ر ح م"));
    EXPECT_EQ(w.count, context().repo().rootCount(QStringLiteral("rHm")));
    EXPECT_GT(w.count, 0);
    EXPECT_TRUE(w.showCount);

    // A rootless word with glosses opens without count.
    const auto rootless = card(1, 5, 1);
    ASSERT_TRUE(rootless->opens());
    EXPECT_EQ(rootless->word().count, 0);
    EXPECT_FALSE(rootless->word().showAllForms);
}

TEST_F(WordCardStateTest, HalfSetOrUnknownShowsNothing)
{
    WordSignatureState bare;
    EXPECT_FALSE(bare.opens());
    bare.openDictionary(); // no context, no word: nothing happens, nothing throws
    bare.openRootStudy();

    struct Case {
        int surah, ayah, pos;
    };
    for (const Case k : {Case{0, 0, 0}, Case{1, 1, 99}, Case{1, 99, 1}, Case{115, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << k.surah << ":" << k.ayah << ":" << k.pos);
        EXPECT_FALSE(card(k.surah, k.ayah, k.pos)->opens());
    }
    // Set later, the word is found then.
    auto late = card(0, 0, 0);
    late->setSurah(1);
    late->setAyah(2);
    late->setPos(1);
    EXPECT_TRUE(late->opens());
}

TEST_F(WordCardStateTest, TheDictionaryClosesTheCardThenWritesTheCellsInOrder)
{
    // Another verse is the context verse, the panel closed on another tab.
    workspace().contextAyahProvider.set(VerseRef{2, 3});
    workspace().contextCollapsedProvider.set(true);
    workspace().rightPanelTabProvider.set(2);
    workspace().lexiconOpenProvider.set(false);
    quran().selectedWordProvider.set(std::nullopt);

    const auto c = card(1, 2, 3);
    ASSERT_TRUE(c->opens());
    QStringList order;
    QObject::connect(c.get(), &WordSignatureState::closeRequested, [&] { order.append(QStringLiteral("close")); });
    std::vector<Subscription> links;
    links.push_back(quran().selectedWordProvider.listen([&](const auto&, const auto&) { order.append("word"); }));
    links.push_back(workspace().contextAyahProvider.listen([&](const auto&, const auto&) { order.append("verse"); }));
    links.push_back(workspace().lexiconOpenProvider.listen([&](const auto&, const auto&) { order.append("lexicon"); }));
    links.push_back(
        workspace().contextCollapsedProvider.listen([&](const auto&, const auto&) { order.append("collapsed"); }));
    links.push_back(workspace().rightPanelTabProvider.listen([&](const auto&, const auto&) { order.append("tab"); }));

    c->openDictionary();
    EXPECT_EQ(order, (QStringList{"close", "word", "verse", "lexicon", "collapsed", "tab"}));
    ASSERT_TRUE(quran().selectedWordProvider.get().has_value());
    EXPECT_EQ(quran().selectedWordProvider.get()->pos, 3);
    EXPECT_EQ(quran().selectedWordProvider.get()->ayah, 2);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 2}));
    EXPECT_TRUE(workspace().lexiconOpenProvider.get());
    EXPECT_FALSE(workspace().contextCollapsedProvider.get());
    EXPECT_EQ(workspace().rightPanelTabProvider.get(), 0);
}

TEST_F(WordCardStateTest, AllFormsClosesTheCardThenOpensTheRootStudy)
{
    const auto c = card(1, 1, 3);
    QSignalSpy closed(c.get(), &WordSignatureState::closeRequested);
    int tabsAtClose = -1;
    QObject::connect(c.get(), &WordSignatureState::closeRequested,
                     [&] { tabsAtClose = int(workspace().tabsProvider.get().tabs.size()); });
    const int before = int(workspace().tabsProvider.get().tabs.size());
    c->openRootStudy();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(tabsAtClose, before); // closed before the tab opened
    const TabsState& tabs = workspace().tabsProvider.get();
    ASSERT_EQ(int(tabs.tabs.size()), before + 1);
    const WorkspaceTab& tab = tabs.tabs.back();
    EXPECT_EQ(tab.kind, TabKind::rootStudy);
    EXPECT_EQ(tab.rootBw, QStringLiteral("rHm"));
    EXPECT_EQ(tab.title, QStringLiteral("Wurzel رحم"));
    EXPECT_EQ(tabs.activeId, tab.id);

    // A rootless word: the card closes, no tab opens.
    const auto rootless = card(1, 5, 1);
    QSignalSpy rootlessClosed(rootless.get(), &WordSignatureState::closeRequested);
    rootless->openRootStudy();
    EXPECT_EQ(rootlessClosed.count(), 1);
    EXPECT_EQ(int(workspace().tabsProvider.get().tabs.size()), before + 1);
}

TEST_F(WordCardStateTest, TheStripFollowsTheSelectedWordAndClearsIt)
{
    InlineWordStripState strip;
    strip.setContext(&context());
    EXPECT_FALSE(strip.hasWord());
    EXPECT_TRUE(strip.entranceKey().isEmpty());

    QSignalSpy changed(&strip, &InlineWordStripState::wordChanged);
    const std::vector<QuranWord> words = context().repo().words(1, 2);
    ASSERT_GE(words.size(), 3u);
    quran().selectedWordProvider.set(words[0]);
    EXPECT_TRUE(strip.hasWord());
    EXPECT_EQ(strip.entranceKey(), QStringLiteral("1:2:1"));
    EXPECT_EQ(strip.word().rootSpaced, QStringLiteral("ح م د"));
    // Another word of the same verse is a new key: the entrance plays again.
    quran().selectedWordProvider.set(words[2]);
    EXPECT_EQ(strip.entranceKey(), QStringLiteral("1:2:3"));
    EXPECT_EQ(changed.count(), 2);
    // The same word again is no change.
    quran().selectedWordProvider.set(words[2]);
    EXPECT_EQ(changed.count(), 2);

    strip.clear();
    EXPECT_FALSE(quran().selectedWordProvider.get().has_value());
    EXPECT_FALSE(strip.hasWord());
}

} // namespace
} // namespace kalimor
