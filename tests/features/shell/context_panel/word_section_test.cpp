// The context panel's word section over the fixture databases: which of
// its parts a word shows, the count of its root, the lists built only while
// open and kept open for the next word, and the order in which a tapped
// occurrence writes the cells.
#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

#include "app/features/shell/context_panel/word_section.h"
#include "app/data/irab.h"
#include "tests/features/shell/context_panel/panel_fixture.h"

namespace kalimor {
namespace {

// Each test builds the section state first and selects a word afterwards, so what is checked is
// how the section follows the shared selection, not what it reads when it is made. The tests then
// compare the section with the repository, the workspace cells and the tabs, which the section
// reads and writes too.
class WordSectionTest : public test::PanelTest {
protected:
    // Writes the shared cell directly and runs no event loop, so the section must already give the
    // new word's values when the next line reads them.
    void select(const QuranWord& word) { quran().selectedWordProvider.set(word); }

    // All words built here share the place 2:2:1 and the same text. Cases that follow each other
    // therefore differ only in the optional fields, and a section that compared words by place
    // alone would keep showing the previous one. Tags, features and transliteration stay at their
    // defaults, which is why the cases expect none.
    static QuranWord made(std::optional<QString> rootAr, std::optional<QString> rootBw, std::optional<QString> lemma,
                          std::optional<QString> glossDe, std::optional<QString> glossEn)
    {
        QuranWord w;
        w.surah = 2;
        w.ayah = 2;
        w.pos = 1;
        w.textAr = QStringLiteral("ذَٰلِكَ");
        w.rootAr = std::move(rootAr);
        w.rootBw = std::move(rootBw);
        w.lemmaAr = std::move(lemma);
        w.glossDe = std::move(glossDe);
        w.glossEn = std::move(glossEn);
        return w;
    }
};

TEST_F(WordSectionTest, WhatAWordShows)
{
    const auto section = make<ContextPanelWordState>();
    EXPECT_FALSE(section->hasWord());
    const QString rootAr = QStringLiteral("رحم"), rootBw = QStringLiteral("rHm"), lemma = QStringLiteral("رَحِيم");
    const QString de = QStringLiteral("barmherzig"), en = QStringLiteral("merciful");
    // The two root fields act separately: rootStudy follows the Buckwalter root, rootLetters the
    // Arabic one, so either can be there without the other.
    struct Case {
        const char* name;
        QuranWord word;
        bool rootStudy;
        QString rootLetters;
        QString lemma;
        QString meaning;
    };
    // The root "رحم" is expected letter by letter with spaces between, as "ر ح م". The meaning is
    // the German gloss, then the English one, then empty; a German gloss of two spaces counts as
    // missing and gives "merciful".
    const Case cases[] = {
        {"root and lemma", made(rootAr, rootBw, lemma, de, en), true, QStringLiteral("ر ح م"), lemma, de},
        {"lemma only", made(std::nullopt, std::nullopt, lemma, de, en), false, QString(), lemma, de},
        {"a Buckwalter root alone", made(std::nullopt, rootBw, std::nullopt, de, en), true, QString(), QString(), de},
        {"an Arabic root alone", made(rootAr, std::nullopt, std::nullopt, de, en), false, QStringLiteral("ر ح م"),
         QString(), de},
        {"English gloss only", made(rootAr, rootBw, lemma, std::nullopt, en), true, QStringLiteral("ر ح م"), lemma, en},
        {"blank German gloss", made(rootAr, rootBw, lemma, QStringLiteral("  "), en), true, QStringLiteral("ر ح م"),
         lemma, en},
        {"no gloss", made(rootAr, rootBw, lemma, std::nullopt, std::nullopt), true, QStringLiteral("ر ح م"), lemma,
         QString()},
    };
    // One section goes through all the cases, so a value left over from the case before fails the
    // next one, for instance root letters that stay when the root is gone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select(c.word);
        ASSERT_TRUE(section->hasWord());
        EXPECT_EQ(section->textAr(), c.word.textAr);
        EXPECT_EQ(section->hasRootStudy(), c.rootStudy);
        EXPECT_EQ(section->rootLetters(), c.rootLetters);
        EXPECT_EQ(section->lemma(), c.lemma);
        EXPECT_EQ(section->meaning(), c.meaning);
        // Without a Buckwalter root the count is not asked for.
        EXPECT_EQ(section->rootCount(), c.rootStudy ? repo().rootCount(rootBw) : 0);
        // None of these has an i'rab or a transliteration.
        EXPECT_TRUE(section->irabLabels().isEmpty());
        EXPECT_TRUE(section->translit().isEmpty());
    }

    // Closing clears the selection cell itself, not just the section's view of it, so other
    // readers of that cell lose the word as well.
    section->close();
    EXPECT_EQ(quran().selectedWordProvider.get(), std::nullopt);
    EXPECT_FALSE(section->hasWord());
}

TEST_F(WordSectionTest, AWordOfTheQuranWithItsIrabCountAndArticle)
{
    const auto section = make<ContextPanelWordState>();
    // "ٱلرَّحْمَٰنِ" of 1:1, and "ٱلْحَمْدُ" of 1:2, whose lemma has an article.
    const QuranWord rahman = wordAt(1, 1, 3);
    select(rahman);
    EXPECT_EQ(section->translit(), QStringLiteral("l-raḥmāni"));
    // The expected labels come from the parser itself: this checks that the word's tag and
    // features reach it. The next line rules out a match of two empty lists.
    EXPECT_EQ(section->irabLabels(), parseIrab(rahman.posTag, rahman.features).labels);
    EXPECT_FALSE(section->irabLabels().isEmpty());
    const int count = repo().rootCount(QStringLiteral("rHm"));
    // A word without a root counts 0, so a real count is needed before the comparison below says
    // anything.
    ASSERT_GT(count, 1);
    EXPECT_EQ(section->rootCount(), count);
    EXPECT_EQ(section->occurrencesLabel(), QString::number(count) + QStringLiteral(" VORKOMMEN"));
    EXPECT_FALSE(section->hasArticle());
    EXPECT_EQ(section->studyTitle(), QStringLiteral("Wort-Analyse"));
    EXPECT_EQ(section->studySubtitle(), QStringLiteral("Wurzel · Lexikon · Vorkommen"));

    select(wordAt(1, 2, 1));
    EXPECT_TRUE(section->hasArticle());
    EXPECT_EQ(section->studyTitle(), QStringLiteral("Ausführliche Wort-Analyse"));
    EXPECT_EQ(section->studySubtitle(), QStringLiteral("Artikel · Wurzel · Lexikon · Vorkommen"));
    EXPECT_EQ(section->lexiconLabel(), QStringLiteral("WURZELFAMILIE (LEXIKON)"));
}

TEST_F(WordSectionTest, TheListsAreBuiltOnlyWhileOpenAndStayOpenForTheNextWord)
{
    const auto section = make<ContextPanelWordState>();
    // Both testers are attached while the models are still empty, so they watch every insertion,
    // removal and change below. In Fatal mode an inconsistent model aborts the run instead of only
    // logging.
    QAbstractItemModelTester rowsTester(section->occurrences(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester familyTester(section->family(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    select(wordAt(1, 1, 3));
    // The word has a root with occurrences, yet nothing is loaded while the lists are closed.
    EXPECT_EQ(section->occurrences()->count(), 0);
    EXPECT_EQ(section->family()->count(), 0);

    // The open state lives in a workspace cell, not in the section. That is how it outlasts a
    // change of word, and why another test can open the list by setting the cell.
    section->toggleOccurrences();
    EXPECT_TRUE(workspace().occurrencesOpenProvider.get());
    EXPECT_TRUE(section->occurrencesOpen());
    const QList<WordOccurrence>& rows = section->occurrences()->records();
    // Every occurrence, as many as the root's count.
    ASSERT_EQ(rows.size(), section->rootCount());
    int selectedRows = 0;
    for (const WordOccurrence& row : rows) {
        if (row.selected) {
            ++selectedRows;
            // Surah, verse and position packed into one number: 1 * 10000 + 1 * 100 + 3 = 10103,
            // the selected word 1:1:3.
            EXPECT_EQ(row.word.surah * 10000 + row.word.ayah * 100 + row.word.pos, 10103);
        }
    }
    // The tint marks one word, not each row of its verse or root.
    EXPECT_EQ(selectedRows, 1);
    EXPECT_EQ(section->occurrences()->data(section->occurrences()->index(0), WordOccurrenceList::ReferenceRole),
              QStringLiteral("1:1"));
    EXPECT_EQ(section->occurrences()->data(section->occurrences()->index(0), WordOccurrenceList::SurahNameRole),
              QStringLiteral("Die Eröffnende"));

    section->toggleLexicon();
    EXPECT_TRUE(section->lexiconOpen());
    const auto lexicon = repo().lexiconForRoot(QStringLiteral("rHm"));
    // The family list has one row for each lexicon entry of the root, and its first row is the
    // lexicon's first entry.
    ASSERT_EQ(section->family()->count(), int(lexicon.size()));
    EXPECT_EQ(section->family()->records().first().lemma, lexicon.front().lemma);

    // Another word of the same root: the lists stay open, only the tint moves.
    QSignalSpy changed(section->occurrences(), &QAbstractItemModel::dataChanged);
    QSignalSpy removed(section->occurrences(), &QAbstractItemModel::rowsRemoved);
    select(wordAt(1, 3, 2));
    // One change for the row that loses the tint and one for the row that gains it. With no rows
    // removed, the list was not rebuilt.
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(removed.size(), 0);

    // A word of another root: its own rows, the lists still open.
    select(wordAt(1, 2, 1));
    EXPECT_TRUE(section->occurrencesOpen());
    // The count follows the new root, so rows of the former root may not remain.
    EXPECT_EQ(section->occurrences()->count(), repo().rootCount(QStringLiteral("Hmd")));
    EXPECT_GT(section->family()->count(), 0);

    // A word without a root has no lists.
    QuranWord bare = wordAt(1, 2, 1);
    // Only the Buckwalter root is dropped; place and text equal those of the word selected before.
    // The lists must empty because of the root alone.
    bare.rootBw.reset();
    select(bare);
    EXPECT_EQ(section->occurrences()->count(), 0);
    EXPECT_EQ(section->family()->count(), 0);

    // These toggles end in closed only if both lists were still open, so they also show that a
    // word without a root leaves the open state alone.
    section->toggleOccurrences();
    section->toggleLexicon();
    EXPECT_FALSE(section->occurrencesOpen());
    EXPECT_FALSE(section->lexiconOpen());
}

TEST_F(WordSectionTest, ATappedOccurrenceWritesTheTabThenTheVerseThenTheWord)
{
    const auto section = make<ContextPanelWordState>();
    // The tap needs an active Quran tab to move; its surah and title are compared below.
    tabs().openQuran(1, QStringLiteral("Die Eröffnende"));
    workspace().contextAyahProvider.set(VerseRef{1, 1});
    select(wordAt(1, 1, 2)); // "Alh", which stands in other surahs too
    workspace().occurrencesOpenProvider.set(true);

    // Declared before the subscriptions that write to it, so it outlives them. They are made after
    // the setup, which keeps the setup's own writes out of the list.
    QStringList writes;
    const Subscription t = tabs().cell().listen([&](const auto&, const auto&) { writes.append(QStringLiteral("tab")); });
    const Subscription v =
        workspace().contextAyahProvider.listen([&](const auto&, const auto&) { writes.append(QStringLiteral("verse")); });
    const Subscription w =
        quran().selectedWordProvider.listen([&](const auto&, const auto&) { writes.append(QStringLiteral("word")); });
    // Kept to show below that the tap leaves the scroll target as it was.
    const auto scroll = quran().quranScrollTargetProvider.get();

    // The row of a verse in another surah.
    const QList<WordOccurrence>& rows = section->occurrences()->records();
    int row = -1;
    // Stops at the first row outside surah 1, since the tab only changes when the surah does.
    for (int i = 0; i < rows.size() && row < 0; ++i) {
        if (rows[i].word.surah != 1)
            row = i;
    }
    ASSERT_GE(row, 0) << "the fixture's root has no occurrence outside surah 1";
    // A copy, because the tap changes the selection and with it the records that the reference
    // looks into.
    const QuranWord target = rows[row].word;
    section->openOccurrence(row);
    // Comparing the whole list checks the order and also that each cell reported just one change.
    EXPECT_EQ(writes, (QStringList{QStringLiteral("tab"), QStringLiteral("verse"), QStringLiteral("word")}));
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{target.surah, target.ayah}));
    ASSERT_TRUE(quran().selectedWordProvider.get().has_value());
    EXPECT_EQ(quran().selectedWordProvider.get()->surah, target.surah);
    EXPECT_EQ(quran().selectedWordProvider.get()->pos, target.pos);
    // The active Quran tab now shows that surah under its German name.
    EXPECT_EQ(tabs().get().active().surah, target.surah);
    QString nameDe;
    for (const Surah& surah : repo().surahs()) {
        if (surah.id == target.surah)
            nameDe = surah.nameDe;
    }
    // An empty name would make the title comparisons here and at the end of the test meaningless.
    ASSERT_FALSE(nameDe.isEmpty());
    EXPECT_EQ(tabs().get().active().title, nameDe);
    EXPECT_EQ(quran().quranScrollTargetProvider.get(), scroll);
    // The tapped row is now the tinted one.
    EXPECT_TRUE(section->occurrences()->records()[row].selected);

    // An occurrence in a surah the content lacks (113 of the fixture):
    // the verse and the word move, the tab keeps its surah and title.
    select(wordAt(113, 1, 1));
    ASSERT_GT(section->occurrences()->count(), 0);
    EXPECT_TRUE(section->occurrences()->records()[1].surahName.isEmpty());
    // Drops the "word" entry that the selection just above added, so only the tap's writes are
    // compared.
    writes.clear();
    section->openOccurrence(1);
    EXPECT_EQ(writes, (QStringList{QStringLiteral("verse"), QStringLiteral("word")}));
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{113, 2}));
    EXPECT_EQ(tabs().get().active().surah, target.surah);
    EXPECT_EQ(tabs().get().active().title, nameDe);
}

TEST_F(WordSectionTest, TheWordStudyAndRootStudyTabs)
{
    const auto section = make<ContextPanelWordState>();
    const QuranWord rahman = wordAt(1, 1, 3);
    select(rahman);
    section->openWordStudy();
    // A copy of the tab, since opening the root study below makes another one active.
    const WorkspaceTab study = tabs().get().active();
    EXPECT_EQ(study.kind, TabKind::wordStudy);
    EXPECT_EQ(study.query, rahman.lemmaAr);
    EXPECT_EQ(study.rootBw, QStringLiteral("rHm"));
    // Opening the study also collapses the context panel.
    EXPECT_TRUE(workspace().contextCollapsedProvider.get());

    section->openRootStudy();
    EXPECT_EQ(tabs().get().active().kind, TabKind::rootStudy);
    EXPECT_EQ(tabs().get().active().rootBw, QStringLiteral("rHm"));
    // The title uses the Arabic root, while the tab carries the Buckwalter one.
    EXPECT_EQ(tabs().get().active().title, QStringLiteral("Wurzel رحم"));

    // Without a lemma the word itself is studied; without a root, none is given.
    QuranWord plain = rahman;
    plain.lemmaAr.reset();
    plain.rootBw.reset();
    plain.rootAr.reset();
    select(plain);
    section->openWordStudy();
    EXPECT_EQ(tabs().get().active().query, rahman.textAr);
    EXPECT_EQ(tabs().get().active().rootBw, std::nullopt);
    // Taken after the word study has opened, so the unchanged count shows that a root study
    // without a root opens no tab.
    const int count = int(tabs().get().tabs.size());
    section->openRootStudy();
    EXPECT_EQ(tabs().get().tabs.size(), count);
}

} // namespace
} // namespace kalimor
