// What the reader's blocks show: the tint of a verse (recited before context
// before highlight), the split of an arabic block around the selected word's
// strip, the word text and gloss by script and language, the translations in
// the chosen order, and the highlights and translations read once and again
// only when their cell moves.
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/data/repo.h"
#include "app/features/quran/reader/mushaf_content.h"
#include "app/state/providers.h"
#include "app/ui/screen/screen_context.h"
#include "app/theme/kalimor_colors.h"
#include "app/theme/theme.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

TEST(AyahBackground, FirstMatchWins)
{
    const std::map<int, QString> highlights = {{3, QStringLiteral("blue")}, {4, QStringLiteral("emerald")},
                                               {5, QStringLiteral("rose")}};
    const VerseRef v3{2, 3};
    const VerseRef v4{2, 4};
    const VerseRef other{3, 3};
    struct Case {
        const char* name;
        int ayah;
        std::optional<VerseRef> context;
        std::optional<VerseRef> playing;
        std::optional<QColor> expected;
    };
    const Brightness b = Brightness::light;
    const QColor glow = KalimorColors::selectionGlow(b);
    const QColor contextTint = withOpacity(KalimorColors::gold(b), 0.10);
    const Case cases[] = {
        {"recited, context and highlighted: the glow", 3, v3, v3, glow},
        {"context and highlighted: the context tint", 3, v3, std::nullopt, contextTint},
        {"highlighted only: its colour", 4, std::nullopt, std::nullopt,
         withOpacity(KalimorColors::annotation(QStringLiteral("emerald"), b), 0.16)},
        {"recited in another verse: its own highlight", 5, std::nullopt, v4,
         withOpacity(KalimorColors::annotation(QStringLiteral("rose"), b), 0.16)},
        {"the same verse number in another surah is not it", 6, other, other, std::nullopt},
        {"nothing", 6, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ayahBackground(b, 2, c.ayah, c.context, c.playing, highlights), c.expected);
    }
    // The tints follow the brightness.
    EXPECT_EQ(ayahBackground(Brightness::dark, 2, 3, std::nullopt, v3, highlights),
              KalimorColors::selectionGlow(Brightness::dark));
}

TEST(ArabicBlockParts, SplitAroundTheSelectedWordsStrip)
{
    const QList<int> block = {9, 10, 11, 12, 13, 14, 15, 16};
    auto word = [](int surah, int ayah) {
        QuranWord w;
        w.surah = surah;
        w.ayah = ayah;
        w.pos = 2;
        return std::optional<QuranWord>(w);
    };
    struct Case {
        const char* name;
        std::optional<QuranWord> selected;
        QList<BlockPart> parts;
    };
    const Case cases[] = {
        {"no selection", std::nullopt, {{false, block}}},
        {"in the third verse", word(2, 11), {{false, {9, 10, 11}}, {true, {11}}, {false, {12, 13, 14, 15, 16}}}},
        {"in the last verse", word(2, 16), {{false, block}, {true, {16}}}},
        {"in the first verse", word(2, 9), {{false, {9}}, {true, {9}}, {false, {10, 11, 12, 13, 14, 15, 16}}}},
        {"in another block", word(2, 17), {{false, block}}},
        {"in another surah", word(3, 11), {{false, block}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(arabicBlockParts(2, block, c.selected), c.parts);
    }
    EXPECT_TRUE(arabicBlockParts(2, {}, word(2, 1)).isEmpty());
}

TEST(WordLooks, TextByScriptAndGlossByLanguage)
{
    QuranWord w;
    w.textAr = QStringLiteral("ar");
    w.textIndopak = QStringLiteral("ip");
    EXPECT_EQ(wordText(w, QuranScript::indopak), QStringLiteral("ip"));
    EXPECT_EQ(wordText(w, QuranScript::uthmani), QStringLiteral("ar"));
    EXPECT_EQ(wordText(w, QuranScript::amiri), QStringLiteral("ar"));
    w.textIndopak.reset();
    EXPECT_EQ(wordText(w, QuranScript::indopak), QStringLiteral("ar"));

    struct Case {
        std::optional<QString> de;
        std::optional<QString> en;
        QString lang;
        QString gloss;
    };
    const Case cases[] = {
        {QStringLiteral("Herr"), QStringLiteral("lord"), QStringLiteral("de"), QStringLiteral("Herr")},
        {QStringLiteral("Herr"), QStringLiteral("lord"), QStringLiteral("en"), QStringLiteral("lord")},
        {std::nullopt, QStringLiteral("lord"), QStringLiteral("de"), QStringLiteral("lord")},
        {QStringLiteral("Herr"), std::nullopt, QStringLiteral("en"), QStringLiteral("Herr")},
        {QString(), QStringLiteral("lord"), QStringLiteral("de"), QStringLiteral("lord")},
        {std::nullopt, std::nullopt, QStringLiteral("de"), QString()},
    };
    for (const Case& c : cases) {
        QuranWord g;
        g.glossDe = c.de;
        g.glossEn = c.en;
        EXPECT_EQ(wordGloss(g, c.lang), c.gloss) << c.lang.toStdString() << " " << c.gloss.toStdString();
    }
}

class MushafContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.open());
        ScreenContext& context = fixture_.context();
        content_ = std::make_unique<MushafContent>(context.repo(), quran(), workspace(), &context.theme());
    }

    QuranProviders& quran() { return fixture_.app().providers().quran; }
    WorkspaceProviders& workspace() { return fixture_.app().providers().workspace; }
    Repo& repo() { return fixture_.context().repo(); }

    test::FixtureApp fixture_;
    std::unique_ptr<MushafContent> content_;
};

TEST_F(MushafContentTest, TranslationsInTheChosenOrderReadAgainOnlyWhenTheChoiceChanges)
{
    quran().selectedTranslationsProvider.set({QStringLiteral("en_sahih"), QStringLiteral("tr_empty"),
                                              QStringLiteral("de_morvaken")});
    const QList<TranslationBlock> blocks = content_->translationBlocks(1, 1);
    // The key without a text is left out; the names come from the list.
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[0].text, *repo().translationText(QStringLiteral("en_sahih"), 1, 1));
    EXPECT_EQ(blocks[1].text, *repo().translationText(QStringLiteral("de_morvaken"), 1, 1));
    EXPECT_NE(blocks[0].name, QStringLiteral("en_sahih"));

    // A changed choice is read anew and tells the blocks.
    QSignalSpy changed(content_.get(), &MushafContent::changed);
    quran().selectedTranslationsProvider.set({QStringLiteral("de_morvaken")});
    EXPECT_EQ(changed.size(), 1);
    const QList<TranslationBlock> now = content_->translationBlocks(1, 1);
    ASSERT_EQ(now.size(), 1);
    EXPECT_EQ(now[0].text, blocks[1].text);
    quran().selectedTranslationsProvider.set({QStringLiteral("tr_empty")});
    EXPECT_TRUE(content_->translationBlocks(1, 1).isEmpty());
}

TEST_F(MushafContentTest, HighlightsAreReadOncePerSurahAndAgainWhenTheCounterMoves)
{
    EXPECT_FALSE(content_->ayahBg(1, 3).has_value());
    // Written behind the cache's back: the tint stays as it was read ...
    repo().toggleHighlight(1, 3);
    EXPECT_FALSE(content_->ayahBg(1, 3).has_value());
    // ... until the counter the writers bump moves.
    QSignalSpy changed(content_.get(), &MushafContent::changed);
    workspace().highlightTickProvider.bump();
    EXPECT_EQ(changed.size(), 1);
    const Brightness b = content_->dark() ? Brightness::dark : Brightness::light;
    EXPECT_EQ(content_->ayahBg(1, 3), withOpacity(KalimorColors::annotation(QStringLiteral("emerald"), b), 0.16));
    // The running text carries the tint on every word of the verse.
    for (const FlowWord& w : content_->flowWords(1, {2, 3})) {
        if (w.ayah == 3)
            EXPECT_EQ(w.background, *content_->ayahBg(1, 3));
        else
            EXPECT_FALSE(w.background.isValid());
    }
}

TEST_F(MushafContentTest, ABlockReadsTheWordsOfItsOwnVersesNotTheWholeSurah)
{
    for (const int surah : {1, 2}) {
        SCOPED_TRACE(surah);
        std::vector<std::pair<int, int>> expected;
        for (const int ayah : {2, 3})
            for (const QuranWord& w : repo().words(surah, ayah))
                expected.emplace_back(ayah, w.pos);
        std::vector<std::pair<int, int>> shown;
        for (const FlowWord& w : content_->flowWords(surah, {2, 3}))
            shown.emplace_back(w.ayah, w.pos);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(content_->verseWords(surah, 3).size(), repo().words(surah, 3).size());
    }
    // Nothing here made the repository read a whole surah.
    EXPECT_TRUE(repo().cachedSurahs().empty());
    // Verses outside any surah have no words.
    EXPECT_TRUE(content_->verseWords(0, 1).empty());
    EXPECT_TRUE(content_->verseWords(1, 0).empty());
    EXPECT_TRUE(content_->flowWords(115, {1}).isEmpty());
}

TEST_F(MushafContentTest, TheSelectedWordAndTheBasmala)
{
    const std::vector<QuranWord> words = content_->verseWords(1, 1);
    ASSERT_GE(words.size(), 2);
    EXPECT_EQ(content_->selectedPosIn(1, 1), -1);
    content_->chooseBasmalaWord(words[1].pos);
    EXPECT_EQ(quran().selectedWordProvider.get()->pos, words[1].pos);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 1}));
    EXPECT_FALSE(workspace().contextCollapsedProvider.get());
    EXPECT_EQ(content_->selectedPosIn(1, 1), words[1].pos);
    EXPECT_EQ(content_->selectedPosIn(1, 2), -1);
    // The chosen word is tinted in the basmala and selected in the text of 1:1.
    const QList<FlowWord> basmala = content_->basmalaWords();
    ASSERT_EQ(basmala.size(), qsizetype(words.size()));
    for (const FlowWord& w : basmala)
        EXPECT_EQ(w.background.isValid(), w.pos == words[1].pos);
    int selected = 0;
    for (const FlowWord& w : content_->flowWords(1, {1, 2}))
        selected += w.selected;
    EXPECT_EQ(selected, 1);
    // A position 1:1 does not have changes nothing.
    content_->chooseBasmalaWord(99);
    EXPECT_EQ(quran().selectedWordProvider.get()->pos, words[1].pos);
}

TEST_F(MushafContentTest, StyleFollowsScriptAndFontScale)
{
    struct Case {
        QuranScript script;
        QString family;
        qreal pixels;
        qreal lineHeight;
        qreal basmala;
    };
    for (const Case& c : {Case{QuranScript::uthmani, QStringLiteral("UthmanicHafs"), 26, 2.05, 24},
                          Case{QuranScript::indopak, QStringLiteral("IndoPak"), 29, 1.95, 26},
                          Case{QuranScript::amiri, QStringLiteral("Amiri"), 27, 2.05, 24}}) {
        quran().quranScriptProvider.set(c.script);
        quran().fontScaleProvider.set(1.5);
        const ReaderStyle& s = content_->style();
        EXPECT_EQ(s.arabicFamily, c.family);
        EXPECT_DOUBLE_EQ(s.arabicPixelSize, c.pixels * 1.5);
        EXPECT_DOUBLE_EQ(s.arabicLineHeight, c.lineHeight);
        EXPECT_DOUBLE_EQ(s.basmalaPixelSize, c.basmala * 1.5);
    }
}

TEST_F(MushafContentTest, ChoosingAVerseAndAWord)
{
    QList<QList<int>> spoken;
    content_->setWordPlayer([&](int s, int a, int p) { spoken.append({s, a, p}); });
    const std::vector<QuranWord> words = content_->verseWords(1, 2);
    ASSERT_GE(words.size(), 2);

    // A word: selected, its verse the context verse, the panel open on its
    // first tab, spoken; the bottom panel is left as it is.
    workspace().contextCollapsedProvider.set(true);
    workspace().rightPanelTabProvider.set(2);
    content_->selectWord(1, 2, words[1].pos);
    EXPECT_EQ(quran().selectedWordProvider.get()->pos, words[1].pos);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 2}));
    EXPECT_FALSE(workspace().contextCollapsedProvider.get());
    EXPECT_EQ(workspace().rightPanelTabProvider.get(), 0);
    EXPECT_FALSE(workspace().bottomTranslationOpenProvider.get());
    EXPECT_EQ(spoken, (QList<QList<int>>{{1, 2, words[1].pos}}));

    // The rosette of the context verse keeps the word; in the arabic layout
    // the bottom panel opens.
    quran().mushafLayoutProvider.set(MushafLayout::arabic);
    content_->selectAyah(1, 2);
    EXPECT_TRUE(quran().selectedWordProvider.get().has_value());
    EXPECT_TRUE(workspace().bottomTranslationOpenProvider.get());

    // The same word again: the selection is cleared, nothing else changes.
    workspace().rightPanelTabProvider.set(1);
    content_->selectWord(1, 2, words[1].pos);
    EXPECT_FALSE(quran().selectedWordProvider.get().has_value());
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 2}));
    EXPECT_EQ(workspace().rightPanelTabProvider.get(), 1);
    EXPECT_EQ(spoken.size(), 1);

    // Word audio off: the word is chosen but not spoken.
    quran().wordAudioEnabledProvider.set(false);
    content_->selectWord(1, 2, words[0].pos);
    EXPECT_EQ(quran().selectedWordProvider.get()->pos, words[0].pos);
    EXPECT_EQ(spoken.size(), 1);

    // Another verse's rosette drops the word; in the translation layout the
    // bottom panel stays shut.
    workspace().bottomTranslationOpenProvider.set(false);
    quran().mushafLayoutProvider.set(MushafLayout::translation);
    content_->selectAyah(1, 3);
    EXPECT_FALSE(quran().selectedWordProvider.get().has_value());
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 3}));
    EXPECT_FALSE(workspace().bottomTranslationOpenProvider.get());

    // A position the verse does not have chooses nothing.
    content_->selectWord(1, 3, 99);
    EXPECT_FALSE(quran().selectedWordProvider.get().has_value());
}

} // namespace
} // namespace kalimor
