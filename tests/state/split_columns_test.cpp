/*
 * Tests the workspace cells, above all the split view, whose state lies in two parallel lists: the
 * columns and their widths. Width 0 belongs to the area beside the columns and column i uses width
 * i + 1, so a matching width list is one longer than the column list. The lists are separate cells
 * and listeners run after each write, which makes the order of the two writes part of the
 * contract. The remaining tests cover the tafsir split with its fallback, the change counters and
 * the start values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/state/workspace_providers.h"

using namespace kalimor;

namespace {

WorkspaceTab column(const char* id)
{
    WorkspaceTab t;
    t.id = QString::fromLatin1(id);
    t.kind = TabKind::book;
    t.title = t.id;
    return t;
}

// Reduces the columns to their ids in order, so one comparison covers both content and sequence.
QStringList columnIds(const WorkspaceProviders& w)
{
    QStringList out;
    for (const WorkspaceTab& t : w.splitTabsProvider.get())
        out.append(t.id);
    return out;
}

} // namespace

TEST(SplitColumns, AddAndRemove)
{
    struct Case {
        const char* name;
        QStringList columns;       // split columns before
        QList<double> flex;        // widths before
        std::function<void(WorkspaceProviders&)> act;
        // Both lists are stated for every case, because a refused action has to leave the widths
        // as untouched as the columns.
        QStringList expectColumns;
        QList<double> expectFlex;
    };
    // With one column, {2.0, 0.5} is in step, so an add appends 1.0. With two columns, {1.0} is
    // not, so all four widths become 1.0. Three columns are the limit. Removing index 0 takes out
    // width 1 and turns {3.0, 2.0, 1.0} into {3.0, 1.0}; if that width does not exist, the column
    // goes and the widths stay. An index equal to the column count is already out of range.
    const Case cases[] = {
        {"first column", {}, {1.0}, [](WorkspaceProviders& w) { addSplitColumn(w, column("n")); }, {"n"}, {1.0, 1.0}},
        {"widths kept when in step", {"a"}, {2.0, 0.5}, [](WorkspaceProviders& w) { addSplitColumn(w, column("n")); },
         {"a", "n"}, {2.0, 0.5, 1.0}},
        {"drifted widths reset", {"a", "b"}, {1.0}, [](WorkspaceProviders& w) { addSplitColumn(w, column("n")); },
         {"a", "b", "n"}, {1.0, 1.0, 1.0, 1.0}},
        {"a fourth add does nothing", {"a", "b", "c"}, {1.5, 1.0, 0.7, 2.0},
         [](WorkspaceProviders& w) { addSplitColumn(w, column("n")); }, {"a", "b", "c"}, {1.5, 1.0, 0.7, 2.0}},
        {"remove the only column", {"a"}, {1.2, 0.8}, [](WorkspaceProviders& w) { removeSplitColumn(w, 0); }, {},
         {1.0}},
        {"remove the first of two drops the second width", {"a", "b"}, {3.0, 2.0, 1.0},
         [](WorkspaceProviders& w) { removeSplitColumn(w, 0); }, {"b"}, {3.0, 1.0}},
        {"index 3 with two columns", {"a", "b"}, {3.0, 2.0, 1.0},
         [](WorkspaceProviders& w) { removeSplitColumn(w, 3); }, {"a", "b"}, {3.0, 2.0, 1.0}},
        {"index 2 with two columns", {"a", "b"}, {3.0, 2.0, 1.0},
         [](WorkspaceProviders& w) { removeSplitColumn(w, 2); }, {"a", "b"}, {3.0, 2.0, 1.0}},
        {"negative index", {"a"}, {1.0, 1.0}, [](WorkspaceProviders& w) { removeSplitColumn(w, -1); }, {"a"},
         {1.0, 1.0}},
        {"remove with a short width list", {"a", "b"}, {1.0},
         [](WorkspaceProviders& w) { removeSplitColumn(w, 1); }, {"a"}, {1.0}},
        {"close all", {"a", "b"}, {1.0, 2.0, 3.0}, [](WorkspaceProviders& w) { closeSplitColumns(w); }, {}, {1.0}},
    };
    for (const Case& c : cases) {
        // All cases share the same two expectations, so the name is what tells a failing case
        // apart.
        SCOPED_TRACE(c.name);
        // The workspace is built on the reader state and writes jump targets into it, so quran is
        // declared first and outlives w.
        QuranProviders quran;
        WorkspaceProviders w(quran);
        QList<WorkspaceTab> before;
        // The temporary byte array lives until the end of the full expression, long enough for
        // column() to copy the text into a QString.
        for (const QString& id : c.columns)
            before.append(column(id.toLatin1().constData()));
        // The cells are set directly instead of through the add function, which allows a start
        // with lists that do not match, such as two columns and one width.
        w.splitTabsProvider.set(before);
        w.splitFlexProvider.set(c.flex);
        c.act(w);
        EXPECT_EQ(columnIds(w), c.expectColumns);
        // Widths are carried over or set to 1.0 and not calculated, so comparing the doubles
        // exactly is sound.
        EXPECT_EQ(w.splitFlexProvider.get(), c.expectFlex);
    }
}

// A view builds a column when the column list changes and reads its share
// of the width then: no listener of either cell may see a column without one.
TEST(SplitColumns, EveryColumnHasItsWidthWhenEitherCellIsHeard)
{
    struct Case {
        const char* name;
        QList<double> flex; // widths before, beside the one column "a"
        std::function<void(WorkspaceProviders&)> act;
        // The cells in the order their listeners ran. Exact equality also demands that each action
        // notifies once per cell.
        std::vector<std::string> order;
        qsizetype flexSizeWhenColumnsHeard;
    };
    const auto addColumn = [](WorkspaceProviders& w) { addSplitColumn(w, column("n")); };
    const auto tafsirSplit = [](WorkspaceProviders& w) {
        // This path starts at the tab notifier and not at addSplitColumn, yet it has to keep the
        // same order of writes.
        w.tabsProvider.openTafsirSplit(QStringLiteral("saadi"), QStringLiteral("Saadi"), 2, 255);
    };
    // Growing writes the widths first: with "a" and {2.0, 0.5} the width list reaches 3 before the
    // second column is announced. Shrinking writes the columns first, so the listener still finds
    // the 2 old widths. Swapping the writes in an add with matching widths would announce two
    // columns while there are just two widths, one too few.
    const Case cases[] = {
        {"add", {2.0, 0.5}, addColumn, {"flex", "tabs"}, 3},
        {"add with drifted widths", {1.0}, addColumn, {"flex", "tabs"}, 3},
        {"tafsir split", {2.0, 0.5}, tafsirSplit, {"flex", "tabs"}, 3},
        {"remove", {2.0, 0.5}, [](WorkspaceProviders& w) { removeSplitColumn(w, 0); }, {"tabs", "flex"}, 2},
        {"close all", {2.0, 0.5}, [](WorkspaceProviders& w) { closeSplitColumns(w); }, {"tabs", "flex"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuranProviders quran;
        WorkspaceProviders w(quran);
        w.splitTabsProvider.set({column("a")});
        w.splitFlexProvider.set(c.flex);
        std::vector<std::string> order;
        // The value -1 cannot be a size, so a column notification that fails to arrive does not
        // pass as an expected count.
        qsizetype flexSizeWhenColumnsHeard = -1;
        // Listening starts after the setup writes. Otherwise they would appear in order, and the
        // drifted start, one column with one width, would break the check inside the listener.
        auto s1 = w.splitTabsProvider.listen([&](const auto&, const QList<WorkspaceTab>& next) {
            flexSizeWhenColumnsHeard = w.splitFlexProvider.get().size();
            EXPECT_GE(flexSizeWhenColumnsHeard, next.size() + 1);
            order.push_back("tabs");
        });
        auto s2 = w.splitFlexProvider.listen([&](const auto&, const QList<double>& next) {
            // This reads the columns as they stand at that moment: the old list during an add, the
            // already shortened one during a removal. A surplus width is accepted here, a missing
            // one is not.
            EXPECT_GE(next.size(), w.splitTabsProvider.get().size() + 1);
            order.push_back("flex");
        });
        c.act(w);
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(flexSizeWhenColumnsHeard, c.flexSizeWhenColumnsHeard);
        // Once the action is over no surplus is left, so the sizes must match exactly.
        EXPECT_EQ(w.splitFlexProvider.get().size(), w.splitTabsProvider.get().size() + 1);
    }
}

TEST(SplitColumns, TafsirSplitOpensAColumnOrFallsBackToANormalTab)
{
    QuranProviders quran;
    // The injected function returns a constant 5, which makes the generated id predictable: it
    // appears in tab5_0.
    WorkspaceProviders w(quran, {}, [] { return qint64(5); });
    w.tabsProvider.openTafsirSplit(QStringLiteral("saadi"), QStringLiteral("Saadi"), 2, 255);
    ASSERT_EQ(w.splitTabsProvider.get().size(), 1);
    // This reference points into the cell's list, so its checks come before the addSplitColumn
    // calls below change that list.
    const WorkspaceTab& t = w.splitTabsProvider.get().front();
    EXPECT_EQ(t.id, QStringLiteral("tab5_0"));
    EXPECT_EQ(t.kind, TabKind::tafsir);
    EXPECT_EQ(t.surah, 2);
    EXPECT_EQ(t.tafsirKey, QStringLiteral("saadi"));
    EXPECT_FALSE(t.pinned);
    EXPECT_EQ(w.tabsProvider.get().tabs.size(), 1) << "a split tafsir is not in the strip";
    EXPECT_EQ(w.splitFlexProvider.get(), (QList<double>{1.0, 1.0}));
    EXPECT_EQ(quran.tafsirScrollTargetProvider.get(), (TafsirScrollTarget{255, 1, 2, QStringLiteral("saadi")}));
    EXPECT_FALSE(w.contextCollapsedProvider.get());

    // Two more columns bring the split to its limit of three, which forces the next call into the
    // fallback.
    addSplitColumn(w, column("b"));
    addSplitColumn(w, column("c"));
    std::vector<int> seqs;
    // The dereference of next holds because both writes heard here are requests; a clearing of the
    // cell would not carry a value.
    auto sub = quran.tafsirScrollTargetProvider.listen(
        [&](const auto&, const std::optional<TafsirScrollTarget>& next) { seqs.push_back(next->seq); });
    // No column is free, so the tafsir becomes the active tab in the strip, and unlike the split
    // route this collapses the context panel. The target already had number 1, so the two requests
    // of this one call are numbered 2 and 3.
    w.tabsProvider.openTafsirSplit(QStringLiteral("saadi"), QStringLiteral("Saadi"), 3, 4);
    EXPECT_EQ(w.splitTabsProvider.get().size(), 3);
    ASSERT_EQ(w.tabsProvider.get().tabs.size(), 2);
    EXPECT_EQ(w.tabsProvider.get().active().kind, TabKind::tafsir);
    EXPECT_EQ(w.tabsProvider.get().active().surah, 3);
    EXPECT_TRUE(w.contextCollapsedProvider.get());
    EXPECT_EQ(seqs, (std::vector<int>{2, 3})) << "the fallback's request, then the split's own";
}

TEST(ChangeCounters, BumpAddsOneAndEachCounterIsSeparate)
{
    QuranProviders quran;
    WorkspaceProviders w(quran);
    int heard = 0;
    // The count itself carries no content; a listener learns just that something changed. The
    // notes bump below must not be heard here, hence 2 and not 3.
    auto sub = w.marksTickProvider.listen([&](int prev, int next) {
        EXPECT_EQ(next, prev + 1);
        ++heard;
    });
    w.marksTickProvider.bump();
    w.marksTickProvider.bump();
    w.notesTickProvider.bump();
    EXPECT_EQ(w.marksTickProvider.get(), 2);
    EXPECT_EQ(w.notesTickProvider.get(), 1);
    EXPECT_EQ(w.bookmarkTickProvider.get(), 0);
    EXPECT_EQ(w.highlightTickProvider.get(), 0);
    EXPECT_EQ(heard, 2);
}

TEST(WorkspaceCells, DefaultsAndStartValues)
{
    QuranProviders quran;
    const WorkspaceProviders fresh(quran);
    EXPECT_DOUBLE_EQ(fresh.leftPaneWidthProvider.get(), 248.0);
    EXPECT_DOUBLE_EQ(fresh.rightPaneWidthProvider.get(), 360.0);
    EXPECT_EQ(fresh.contextModeProvider.get(), ContextMode::analyse);
    EXPECT_FALSE(fresh.contextAyahProvider.get());
    EXPECT_EQ(fresh.rightPanelTabProvider.get(), 0);
    // The list holds pointers so that the loop reads the cells inside fresh rather than copies.
    for (const Cell<bool>* flag :
         {&fresh.contextCollapsedProvider, &fresh.bottomTranslationOpenProvider, &fresh.lexiconOpenProvider,
          &fresh.tafsirSectionOpenProvider, &fresh.occurrencesOpenProvider, &fresh.leftPaneCollapsedProvider,
          &fresh.leftDrawerOpenProvider, &fresh.rightDrawerOpenProvider, &fresh.zenModeProvider})
        EXPECT_FALSE(flag->get());
    EXPECT_FALSE(fresh.annotationToolProvider.get());
    EXPECT_FALSE(fresh.bookScrollTargetProvider.get());
    EXPECT_TRUE(fresh.splitTabsProvider.get().isEmpty());
    // A single width is the matching list for zero columns.
    EXPECT_EQ(fresh.splitFlexProvider.get(), QList<double>{1.0});

    WorkspaceStart start;
    start.leftPaneWidth = 300.0;
    start.rightPaneWidth = 420.5;
    start.contextMode = ContextMode::lugat;
    start.contextAyah = VerseRef{2, 255};
    const WorkspaceProviders restored(quran, start);
    EXPECT_DOUBLE_EQ(restored.leftPaneWidthProvider.get(), 300.0);
    EXPECT_DOUBLE_EQ(restored.rightPaneWidthProvider.get(), 420.5);
    EXPECT_EQ(restored.contextModeProvider.get(), ContextMode::lugat);
    EXPECT_EQ(restored.contextAyahProvider.get(), (VerseRef{2, 255}));
}
