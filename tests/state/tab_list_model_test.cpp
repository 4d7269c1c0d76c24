/*
 * Checks how workspace state reaches QML, through a list model and a set of wrapper objects. The
 * model receives the tab list with the active index, matches tabs to its rows by id, and reports
 * inserted, removed and changed rows, so views keep their untouched rows. The wrappers check
 * input, write the cells, and take their signals from the cells, so a write made elsewhere is
 * announced too. The last test registers wrappers as QML singletons and drives them from a small
 * QML object.
 */
#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

#include "app/state/qml/tab_list_model.h"
#include "app/state/qml/panes_qml.h"
#include "app/state/qml/selection_qml.h"
#include "app/state/qml/split_columns_qml.h"
#include "app/state/qml/tabs_qml.h"

using namespace kalimor;

namespace {

// Members are constructed in the order they are declared below, whatever the initialiser list
// says. The workspace needs quran, the Tabs object needs the workspace, and the tester and spies
// need its model, so the declarations must not be reordered.
struct Fixture {
    Fixture()
        : workspace(quran, {}, [] { return qint64(7); })
        , object(workspace)
        , tester(object.model(), QAbstractItemModelTester::FailureReportingMode::Fatal)
        , inserted(object.model(), &QAbstractItemModel::rowsInserted)
        , removed(object.model(), &QAbstractItemModel::rowsRemoved)
        , changed(object.model(), &QAbstractItemModel::dataChanged)
        , reset(object.model(), &QAbstractItemModel::modelReset)
    {
    }
    // The reset spy is left out on purpose of its check: cleared here, it could no longer show at
    // the end that no step in the whole test caused a reset.
    void clearSpies()
    {
        inserted.clear();
        removed.clear();
        changed.clear();
    }
    QString role(int row, int r) { return object.model()->data(object.model()->index(row), r).toString(); }
    bool active(int row) { return object.model()->data(object.model()->index(row), TabListModel::ActiveRole).toBool(); }
    // Flattens the dataChanged signals into row numbers. The first two arguments are the corners
    // of an inclusive range, so a signal from row 1 to row 3 yields 1, 2, 3. A row signalled twice
    // appears twice, which makes redundant signals fail the comparison.
    QList<int> changedRows()
    {
        QList<int> rows;
        for (const auto& args : changed) {
            const auto from = args.at(0).value<QModelIndex>();
            const auto to = args.at(1).value<QModelIndex>();
            for (int r = from.row(); r <= to.row(); ++r)
                rows.append(r);
        }
        return rows;
    }

    QuranProviders quran;
    WorkspaceProviders workspace;
    Tabs object;
    QAbstractItemModelTester tester;
    QSignalSpy inserted, removed, changed, reset;
};

} // namespace

TEST(TabListModel, ReportsRowChangesNeverAReset)
{
    Fixture f;
    TabsNotifier& tabs = f.workspace.tabsProvider;
    // A fresh workspace already holds one active tab, so the first tab opened below lands in row
    // 1.
    ASSERT_EQ(f.object.model()->rowCount(), 1);
    EXPECT_TRUE(f.active(0));

    // Append: one inserted row at the end; the old active row and the new one change.
    tabs.openQuran(2, QStringLiteral("Al-Baqara"), 255);
    ASSERT_EQ(f.inserted.size(), 1);
    // The arguments of rowsInserted are parent, first and last, so 1 in both places means a single
    // new row at index 1.
    EXPECT_EQ(f.inserted[0].at(1).toInt(), 1);
    EXPECT_EQ(f.inserted[0].at(2).toInt(), 1);
    EXPECT_EQ(f.changedRows(), (QList<int>{0, 1}));
    EXPECT_FALSE(f.active(0));
    EXPECT_TRUE(f.active(1));
    EXPECT_EQ(f.role(1, TabListModel::KindRole), QStringLiteral("quran"));
    EXPECT_EQ(f.object.model()->data(f.object.model()->index(1), TabListModel::SurahRole).toInt(), 2);
    EXPECT_EQ(f.object.activeKind(), QStringLiteral("quran"));

    // The strip now holds the initial tab, the Quran tab, notes and roots in rows 0 to 3, with row
    // 3 active. Activating row 1 therefore flips the flags of rows 1 and 3.
    tabs.openNotes();
    tabs.openRoots();
    f.clearSpies();

    // Activate: only the two rows whose flag flips.
    tabs.activate(f.workspace.tabsProvider.get().tabs[1].id);
    EXPECT_TRUE(f.inserted.isEmpty());
    EXPECT_TRUE(f.removed.isEmpty());
    EXPECT_EQ(f.changedRows(), (QList<int>{1, 3}));

    // A field change in place: one changed row, no structure change.
    f.clearSpies();
    // The tab keeps its id while its surah and title change, so it is matched to its existing row
    // instead of being removed and inserted.
    tabs.setSurahOnActive(3, QStringLiteral("Al-Imran"));
    EXPECT_TRUE(f.inserted.isEmpty());
    EXPECT_TRUE(f.removed.isEmpty());
    EXPECT_EQ(f.changedRows(), (QList<int>{1}));
    EXPECT_EQ(f.role(1, TabListModel::TitleRole), QStringLiteral("Al-Imran"));

    // Close the active tab in the middle: one removed row; the last tab becomes active.
    f.clearSpies();
    QSignalSpy activeIndex(&f.object, &Tabs::activeIndexChanged);
    // Roots moves up from row 3 to row 2 and takes over the active flag, so row 2 is the changed
    // one and the active index goes from 1 to 2 in a single signal.
    tabs.close(f.workspace.tabsProvider.get().tabs[1].id);
    ASSERT_EQ(f.removed.size(), 1);
    EXPECT_EQ(f.removed[0].at(1).toInt(), 1);
    EXPECT_EQ(f.removed[0].at(2).toInt(), 1);
    EXPECT_EQ(f.changedRows(), (QList<int>{2}));
    EXPECT_TRUE(f.active(2));
    EXPECT_EQ(activeIndex.size(), 1);
    EXPECT_EQ(f.object.activeIndex(), 2);

    // Close of an inactive tab before the active one: the active row moves, no data change.
    f.clearSpies();
    // This closes notes, which sits before the active roots tab. Roots moves from row 2 to row 1
    // with its flag still true; the removal already tells views about the shift, so a data change
    // would be redundant.
    tabs.close(f.workspace.tabsProvider.get().tabs[1].id);
    EXPECT_EQ(f.removed.size(), 1);
    EXPECT_TRUE(f.changedRows().isEmpty());
    EXPECT_TRUE(f.active(1));

    EXPECT_TRUE(f.reset.isEmpty());
}

TEST(TabListModel, RowsAreMatchedByIdInOrderAndRepeatedIdsAreHandled)
{
    TabListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy count(&model, &TabListModel::countChanged);

    auto tab = [](const char* id) {
        WorkspaceTab t;
        t.id = QString::fromLatin1(id);
        t.title = t.id;
        return t;
    };
    // The first fill adds four rows, yet countChanged fires once for the call and not once per
    // row.
    model.setTabs({tab("a"), tab("x"), tab("b"), tab("x")}, 1);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(count.size(), 1);

    // Both "x" rows go, a new one arrives between the two survivors.
    model.setTabs({tab("a"), tab("n"), tab("b")}, 2);
    ASSERT_EQ(model.rowCount(), 3);
    // The two "x" rows were at 1 and 3 with "b" between them, so they cannot go in one contiguous
    // removal.
    EXPECT_EQ(removed.size(), 2);
    // The spy has not been cleared since the first fill, which counts as one insertion; the
    // arrival of "n" is the second.
    EXPECT_EQ(inserted.size(), 2);
    EXPECT_EQ(model.data(model.index(1), TabListModel::TabIdRole).toString(), QStringLiteral("n"));
    EXPECT_TRUE(model.data(model.index(2), TabListModel::ActiveRole).toBool());

    // Reordering is a removal and an insertion of the moved tab.
    inserted.clear();
    removed.clear();
    // An active index of -1 matches no row, so no tab is active afterwards.
    model.setTabs({tab("b"), tab("a"), tab("n")}, -1);
    QStringList ids;
    for (int r = 0; r < model.rowCount(); ++r)
        ids.append(model.data(model.index(r), TabListModel::TabIdRole).toString());
    EXPECT_EQ(ids, (QStringList{"b", "a", "n"}));
    EXPECT_FALSE(model.data(model.index(0), TabListModel::ActiveRole).toBool());
    EXPECT_TRUE(reset.isEmpty());

    // QML delegates look roles up by these names, so a rename breaks them without a C++ compile
    // error. Plain id has a special meaning in QML, so the role is called tabId.
    EXPECT_EQ(model.roleNames().value(TabListModel::TafsirKeyRole), QByteArray("tafsirKey"));
    EXPECT_EQ(model.roleNames().value(TabListModel::TabIdRole), QByteArray("tabId"));
}

TEST(StateWrappers, NotifyOncePerFactAndCheckInput)
{
    QuranProviders quran;
    WorkspaceProviders workspace(quran);
    Tabs tabs(workspace);
    SplitColumns split(workspace);
    Panes panes(workspace);
    Selection selection(workspace);
    QSignalSpy ctx(&selection, &Selection::contextAyahChanged);
    QSignalSpy collapsed(&panes, &Panes::contextCollapsedChanged);
    QSignalSpy width(&panes, &Panes::leftPaneWidthChanged);
    QSignalSpy zen(&panes, &Panes::zenModeChanged);
    QSignalSpy flex(&split, &SplitColumns::flexChanged);
    QSignalSpy columns(&split, &SplitColumns::columnsChanged);

    selection.setContextVerse(2, 255);
    selection.setContextVerse(2, 255); // equal: no second notification
    selection.setContextVerse(115, 1); // no such surah
    EXPECT_EQ(ctx.size(), 1);
    EXPECT_EQ(selection.contextSurah(), 2);
    EXPECT_EQ(selection.contextAyah(), 255);
    selection.clearContextVerse();
    // Clearing is a change of its own and brings the second notification; the refused surah 115
    // brought none.
    EXPECT_EQ(ctx.size(), 2);
    EXPECT_FALSE(selection.hasContextAyah());

    // A one-line cell property: the setter writes the cell, the cell drives
    // the signal, also for a write that did not come through the wrapper.
    panes.setLeftPaneWidth(300);
    panes.setLeftPaneWidth(300);
    EXPECT_EQ(width.size(), 1);
    EXPECT_EQ(workspace.leftPaneWidthProvider.get(), 300);
    workspace.zenModeProvider.set(true);
    EXPECT_EQ(zen.size(), 1);
    EXPECT_TRUE(panes.zenMode());
    EXPECT_TRUE(panes.property("zenMode").toBool());
    // setProperty returns true for a declared property that accepts the value. An undeclared name
    // would become a dynamic property and return false, so this also proves the declaration.
    EXPECT_TRUE(panes.setProperty("zenMode", false));
    EXPECT_FALSE(workspace.zenModeProvider.get());

    // An opener that collapses the panel notifies through the cell, wherever the write came from.
    tabs.openWordStudy(QStringLiteral("kitab"));
    EXPECT_EQ(collapsed.size(), 1);
    EXPECT_TRUE(panes.contextCollapsed());

    // Out-of-range jumps are refused at the boundary.
    const auto before = quran.quranScrollTargetProvider.get();
    tabs.openQuran(0, QStringLiteral("?"));
    tabs.openQuran(2, QStringLiteral("?"), 300);
    EXPECT_EQ(quran.quranScrollTargetProvider.get(), before);

    // Columns are added by the id of an open tab. The unknown id on the next line finds none, so
    // neither the count nor the signal moves.
    split.add(workspace.tabsProvider.get().tabs[0].id);
    split.add(QStringLiteral("no such tab"));
    EXPECT_EQ(split.count(), 1);
    EXPECT_EQ(columns.size(), 1);
    EXPECT_EQ(split.model()->rowCount(), 1);
    split.setFlex({2.0, 1.0});
    split.setFlex({1.0});       // does not fit two columns' worth of widths
    split.setFlex({1.0, -1.0}); // a column with no room
    EXPECT_EQ(split.flex(), (QList<qreal>{2.0, 1.0}));
    split.closeAll();
    EXPECT_EQ(split.count(), 0);
    EXPECT_EQ(split.flex(), QList<qreal>{1.0});
    // The widths go from {1.0} to {1.0, 1.0} with the add, to {2.0, 1.0} with the accepted set,
    // and back to {1.0} on closing. The two refused sets emit nothing.
    EXPECT_EQ(flex.size(), 3); // add, the accepted set, close

    panes.setContextMode(QStringLiteral("lugat"));
    panes.setContextMode(QStringLiteral("nonsense"));
    EXPECT_EQ(workspace.contextModeProvider.get(), ContextMode::lugat);
    panes.setRightPanelTab(4);
    EXPECT_EQ(panes.rightPanelTab(), 0);
}

TEST(StateWrappers, AreTheQmlSingletons)
{
    QuranProviders quran;
    WorkspaceProviders workspace(quran);
    Tabs tabs(workspace);
    Panes panes(workspace);
    // The QML below refers to Tabs and Panes by name, so the instances are registered before the
    // component is created. They are also declared before the engine, which is therefore destroyed
    // ahead of them.
    QmlPreset<Tabs>::set(&tabs);
    QmlPreset<Panes>::set(&panes);
    workspace.tabsProvider.openNotes();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Kalimor
        QtObject {
            property int count: Tabs.model.count
            property string kind: Tabs.activeKind
            property bool zen: Panes.zenMode
            function openLibrary() { Tabs.openLibrary() }
            function enterZen() { Panes.zenMode = true }
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    // The lines below dereference root, so the test stops here if creation failed, and the
    // component's error text says why.
    ASSERT_TRUE(root) << component.errorString().toStdString();
    // The initial tab and the notes tab make 2. Both were there before the engine, so the bindings
    // start from current state and do not depend on a later signal.
    EXPECT_EQ(root->property("count").toInt(), 2);
    EXPECT_EQ(root->property("kind").toString(), QStringLiteral("notes"));
    QMetaObject::invokeMethod(root.get(), "openLibrary");
    EXPECT_EQ(root->property("kind").toString(), QStringLiteral("library"));
    QMetaObject::invokeMethod(root.get(), "enterZen");
    EXPECT_TRUE(workspace.zenModeProvider.get());
    EXPECT_TRUE(root->property("zen").toBool());
    // The QML object whose bindings read the wrappers goes first. The presets are then cleared
    // while both wrappers still exist, so no pointer to these locals remains for a later test.
    root.reset();
    QmlPreset<Panes>::set(nullptr);
    QmlPreset<Tabs>::set(nullptr);
}
