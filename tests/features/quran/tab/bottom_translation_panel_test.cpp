// The bottom translation panel over the fixture databases: when it shows,
// that hiding it for another reason keeps it open for later, one entry per
// selected translation with a text (under its document key), its badge, the
// close button and the text size at a font scale.
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/data/repo.h"
#include "app/features/quran/tab/bottom_translation_panel.h"
#include "app/state/providers.h"
#include "app/ui/screen/screen_context.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

class BottomTranslationPanelTest : public ::testing::Test {
protected:
    // `openDatabases` false leaves the app without a Repo, as while it starts.
    void open(bool openDatabases = true)
    {
        test::FixtureAppOptions options;
        options.openDatabases = openDatabases;
        ASSERT_TRUE(fixture_.open({}, options));
        panel_ = std::make_unique<BottomTranslationPanelState>();
        panel_->classBegin();
        panel_->setContext(&fixture_.context());
        panel_->componentComplete();
    }

    test::TestApp& app() { return fixture_.app(); }
    QuranProviders& quran() { return app().providers().quran; }
    WorkspaceProviders& workspace() { return app().providers().workspace; }
    Repo& repo() { return fixture_.context().repo(); }

    QStringList entryKeys() const
    {
        QStringList keys;
        for (const PanelTranslation& e : panel_->entries()->records())
            keys.append(e.docKey);
        return keys;
    }

    test::FixtureApp fixture_;
    std::unique_ptr<BottomTranslationPanelState> panel_;
};

TEST_F(BottomTranslationPanelTest, ShowsOnlyInTheArabicLayoutWithAContextVerseOpenAndARepo)
{
    open();
    struct Case {
        MushafLayout layout;
        bool verse;
        bool openFlag;
        bool shown;
    };
    const Case cases[] = {
        {MushafLayout::arabic, true, true, true},
        {MushafLayout::arabic, false, true, false},
        {MushafLayout::arabic, true, false, false},
        {MushafLayout::arabic, false, false, false},
        {MushafLayout::translation, true, true, false},
        {MushafLayout::wordByWord, true, true, false},
        {MushafLayout::wordByWordTranslation, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << mushafLayoutName(c.layout).toStdString() << " verse " << c.verse
                                        << " open " << c.openFlag);
        quran().mushafLayoutProvider.set(c.layout);
        workspace().contextAyahProvider.set(c.verse ? std::optional<VerseRef>(VerseRef{1, 2}) : std::nullopt);
        workspace().bottomTranslationOpenProvider.set(c.openFlag);
        EXPECT_EQ(panel_->shown(), c.shown);
    }

    // Another layout hides it and leaves it open: back in the arabic layout
    // with the verse still set it shows again.
    quran().mushafLayoutProvider.set(MushafLayout::arabic);
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    workspace().bottomTranslationOpenProvider.set(true);
    quran().mushafLayoutProvider.set(MushafLayout::translation);
    EXPECT_FALSE(panel_->shown());
    EXPECT_TRUE(workspace().bottomTranslationOpenProvider.get());
    quran().mushafLayoutProvider.set(MushafLayout::arabic);
    EXPECT_TRUE(panel_->shown());
    // Hidden, it keeps what it showed, so that it folds away with it.
    workspace().contextAyahProvider.set(std::nullopt);
    EXPECT_FALSE(panel_->shown());
    EXPECT_EQ(panel_->badge(), QStringLiteral("Die Kuh 2:255"));
    EXPECT_FALSE(panel_->entries()->records().isEmpty());

    // The close button shuts it until the reader opens it again.
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    QSignalSpy shown(panel_.get(), &BottomTranslationPanelState::shownChanged);
    panel_->close();
    EXPECT_FALSE(workspace().bottomTranslationOpenProvider.get());
    EXPECT_FALSE(panel_->shown());
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(BottomTranslationPanelTest, WithoutARepoItStaysHiddenUntilTheDatabasesOpen)
{
    open(false);
    quran().mushafLayoutProvider.set(MushafLayout::arabic);
    workspace().contextAyahProvider.set(VerseRef{1, 1});
    workspace().bottomTranslationOpenProvider.set(true);
    EXPECT_FALSE(panel_->shown());
    EXPECT_EQ(panel_->entries()->count(), 0);

    app().providers().data.watchDb();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel_->shown(); }, 10000));
    EXPECT_EQ(panel_->badge(), QStringLiteral("Die Eröffnende 1:1"));
    EXPECT_EQ(panel_->entries()->count(), 2);
}

TEST_F(BottomTranslationPanelTest, OneEntryPerSelectedTranslationWithAText)
{
    open();
    quran().mushafLayoutProvider.set(MushafLayout::arabic);
    workspace().bottomTranslationOpenProvider.set(true);
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    quran().selectedTranslationsProvider.set(
        {QStringLiteral("en_sahih"), QStringLiteral("tr_empty"), QStringLiteral("de_morvaken")});

    // In the chosen order, the one without a text left out; names from the
    // list of translations, texts and keys of this verse.
    ASSERT_TRUE(panel_->shown());
    EXPECT_EQ(panel_->badge(), QStringLiteral("Die Kuh 2:255"));
    const QList<PanelTranslation>& entries = panel_->entries()->records();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name, QStringLiteral("Saheeh International"));
    EXPECT_EQ(entries[0].text, *repo().translationText(QStringLiteral("en_sahih"), 2, 255));
    EXPECT_EQ(entries[1].name, QStringLiteral("Morvaken"));
    EXPECT_EQ(entries[1].text, *repo().translationText(QStringLiteral("de_morvaken"), 2, 255));
    EXPECT_EQ(entryKeys(), (QStringList{QStringLiteral("trans:en_sahih:2:255"), QStringLiteral("trans:de_morvaken:2:255")}));

    // Another verse reads anew.
    workspace().contextAyahProvider.set(VerseRef{1, 7});
    EXPECT_EQ(panel_->badge(), QStringLiteral("Die Eröffnende 1:7"));
    EXPECT_EQ(entryKeys(), (QStringList{QStringLiteral("trans:en_sahih:1:7"), QStringLiteral("trans:de_morvaken:1:7")}));

    // No selected translation with a text, or none selected: the header row only.
    for (const QStringList& keys : {QStringList{QStringLiteral("tr_empty")}, QStringList{}}) {
        SCOPED_TRACE(keys.join(u',').toStdString());
        quran().selectedTranslationsProvider.set(keys);
        EXPECT_TRUE(panel_->shown());
        EXPECT_EQ(panel_->entries()->count(), 0);
        EXPECT_EQ(panel_->badge(), QStringLiteral("Die Eröffnende 1:7"));
    }
    // A key chosen twice shows once.
    quran().selectedTranslationsProvider.set({QStringLiteral("de_morvaken"), QStringLiteral("de_morvaken")});
    EXPECT_EQ(entryKeys(), (QStringList{QStringLiteral("trans:de_morvaken:1:7")}));
}

TEST_F(BottomTranslationPanelTest, TheTextSizeFollowsTheFontScale)
{
    open();
    EXPECT_DOUBLE_EQ(panel_->textPixelSize(), 15);
    QSignalSpy size(panel_.get(), &BottomTranslationPanelState::textPixelSizeChanged);
    quran().fontScaleProvider.set(1.2);
    EXPECT_DOUBLE_EQ(panel_->textPixelSize(), 18);
    EXPECT_EQ(size.size(), 1);
}

} // namespace
} // namespace kalimor
