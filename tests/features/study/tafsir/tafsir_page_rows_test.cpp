// TafsirPageRows: the header row stays in front of the entries, and every
// change of the entries reaches the list shifted by one row.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>

#include <gtest/gtest.h>

#include "app/features/study/tafsir/tafsir_page_rows.h"

namespace kalimor {
namespace {

QString displayAt(const TafsirPageRows& rows, int row)
{
    return rows.data(rows.index(row), Qt::DisplayRole).toString();
}

// The role's number is looked up by its name, so the test does not depend on which number the
// model picked. For an unknown name key() would give 0, which is Qt::DisplayRole.
bool isHeaderAt(const TafsirPageRows& rows, int row)
{
    return rows.data(rows.index(row), rows.roleNames().key("isHeader")).toBool();
}

TEST(TafsirPageRowsTest, HeaderAloneWithoutEntries)
{
    TafsirPageRows rows;
    // The tester checks the model's signals and indexes after each change and aborts the program
    // at the first breach of the model contract.
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(rows.rowCount(), 1);
    EXPECT_TRUE(isHeaderAt(rows, 0));

    QStringListModel empty;
    // An attached source without rows must look the same as no source at all: the header alone.
    rows.setSource(&empty);
    EXPECT_EQ(rows.rowCount(), 1);
}

TEST(TafsirPageRowsTest, EntriesFollowTheHeader)
{
    QStringListModel entries({QStringLiteral("a"), QStringLiteral("b")});
    TafsirPageRows rows;
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows.setSource(&entries);

    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_TRUE(isHeaderAt(rows, 0));
    EXPECT_TRUE(displayAt(rows, 0).isEmpty());
    EXPECT_FALSE(isHeaderAt(rows, 1));
    EXPECT_EQ(displayAt(rows, 1), QStringLiteral("a"));
    EXPECT_EQ(displayAt(rows, 2), QStringLiteral("b"));
    // The source's own role names stay, beside the header flag.
    EXPECT_TRUE(rows.roleNames().values().contains("display"));
}

// Inserts, removals and changes arrive one row further down.
TEST(TafsirPageRowsTest, ChangesAreShiftedByOneRow)
{
    QStringListModel entries({QStringLiteral("a"), QStringLiteral("b")});
    TafsirPageRows rows;
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows.setSource(&entries);
    // The spies are connected after setSource, so that whatever attaching the source emits is not
    // counted.
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);

    // Source row 1 is list row 2. The signal's arguments are the parent, the first row and the
    // last row, hence the indexes 1 and 2 below.
    entries.insertRows(1, 1);
    entries.setData(entries.index(1), QStringLiteral("new"));
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    ASSERT_GE(changed.size(), 1);
    EXPECT_EQ(changed.last()[0].value<QModelIndex>().row(), 2);
    EXPECT_EQ(displayAt(rows, 2), QStringLiteral("new"));

    // The source now holds a, new, b. Dropping its row 0 removes list row 1 and leaves the header,
    // new and b.
    entries.removeRows(0, 1);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(displayAt(rows, 1), QStringLiteral("new"));
    EXPECT_TRUE(reset.isEmpty());

    // Replacing the whole string list resets the source model, and that has to arrive as one
    // reset. Until here there was none, so the earlier changes went through as single row signals.
    entries.setStringList({QStringLiteral("x")});
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(displayAt(rows, 1), QStringLiteral("x"));
}

} // namespace
} // namespace kalimor
