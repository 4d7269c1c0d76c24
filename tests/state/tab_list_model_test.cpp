#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

#include "app/state/qml/tab_list_model.h"
#include "app/state/qml/workspace_qml.h"

using namespace kalimor;

namespace {

struct Fixture {
    Fixture()
        : workspace(quran, {}, [] { return qint64(7); })
        , object(workspace)
        , tester(object.tabs(), QAbstractItemModelTester::FailureReportingMode::Fatal)
        , inserted(object.tabs(), &QAbstractItemModel::rowsInserted)
        , removed(object.tabs(), &QAbstractItemModel::rowsRemoved)
        , changed(object.tabs(), &QAbstractItemModel::dataChanged)
        , reset(object.tabs(), &QAbstractItemModel::modelReset)
    {
    }
    void clearSpies()
    {
        inserted.clear();
        removed.clear();
        changed.clear();
    }
    QString role(int row, int r) { return object.tabs()->data(object.tabs()->index(row), r).toString(); }
    bool active(int row) { return object.tabs()->data(object.tabs()->index(row), TabListModel::ActiveRole).toBool(); }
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
    Workspace object;
    QAbstractItemModelTester tester;
    QSignalSpy inserted, removed, changed, reset;
};

} // namespace

TEST(TabListModel, ReportsRowChangesNeverAReset)
{
    Fixture f;
    TabsNotifier& tabs = f.workspace.tabsProvider;
    ASSERT_EQ(f.object.tabs()->rowCount(), 1);
    EXPECT_TRUE(f.active(0));

    // Append: one inserted row at the end; the old active row and the new one change.
    tabs.openQuran(2, QStringLiteral("Al-Baqara"), 255);
    ASSERT_EQ(f.inserted.size(), 1);
    EXPECT_EQ(f.inserted[0].at(1).toInt(), 1);
    EXPECT_EQ(f.inserted[0].at(2).toInt(), 1);
    EXPECT_EQ(f.changedRows(), (QList<int>{0, 1}));
    EXPECT_FALSE(f.active(0));
    EXPECT_TRUE(f.active(1));
    EXPECT_EQ(f.role(1, TabListModel::KindRole), QStringLiteral("quran"));
    EXPECT_EQ(f.object.tabs()->data(f.object.tabs()->index(1), TabListModel::SurahRole).toInt(), 2);
    EXPECT_EQ(f.object.activeKind(), QStringLiteral("quran"));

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
    tabs.setSurahOnActive(3, QStringLiteral("Al-Imran"));
    EXPECT_TRUE(f.inserted.isEmpty());
    EXPECT_TRUE(f.removed.isEmpty());
    EXPECT_EQ(f.changedRows(), (QList<int>{1}));
    EXPECT_EQ(f.role(1, TabListModel::TitleRole), QStringLiteral("Al-Imran"));

    // Close the active tab in the middle: one removed row; the last tab becomes active.
    f.clearSpies();
    QSignalSpy activeIndex(&f.object, &Workspace::activeIndexChanged);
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
    model.setTabs({tab("a"), tab("x"), tab("b"), tab("x")}, 1);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(count.size(), 1);

    // Both "x" rows go, a new one arrives between the two survivors.
    model.setTabs({tab("a"), tab("n"), tab("b")}, 2);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(removed.size(), 2);
    EXPECT_EQ(inserted.size(), 2);
    EXPECT_EQ(model.data(model.index(1), TabListModel::TabIdRole).toString(), QStringLiteral("n"));
    EXPECT_TRUE(model.data(model.index(2), TabListModel::ActiveRole).toBool());

    // Reordering is a removal and an insertion of the moved tab.
    inserted.clear();
    removed.clear();
    model.setTabs({tab("b"), tab("a"), tab("n")}, -1);
    QStringList ids;
    for (int r = 0; r < model.rowCount(); ++r)
        ids.append(model.data(model.index(r), TabListModel::TabIdRole).toString());
    EXPECT_EQ(ids, (QStringList{"b", "a", "n"}));
    EXPECT_FALSE(model.data(model.index(0), TabListModel::ActiveRole).toBool());
    EXPECT_TRUE(reset.isEmpty());

    EXPECT_EQ(model.roleNames().value(TabListModel::TafsirKeyRole), QByteArray("tafsirKey"));
    EXPECT_EQ(model.roleNames().value(TabListModel::TabIdRole), QByteArray("tabId"));
}

TEST(WorkspaceObject, NotifiesOncePerFactAndChecksInput)
{
    QuranProviders quran;
    WorkspaceProviders workspace(quran);
    Workspace object(workspace);
    QSignalSpy ctx(&object, &Workspace::contextAyahChanged);
    QSignalSpy collapsed(&object, &Workspace::contextCollapsedChanged);
    QSignalSpy width(&object, &Workspace::leftPaneWidthChanged);
    QSignalSpy flex(&object, &Workspace::splitFlexChanged);
    QSignalSpy splits(&object, &Workspace::splitTabsChanged);

    object.setContextVerse(2, 255);
    object.setContextVerse(2, 255); // equal: no second notification
    object.setContextVerse(115, 1); // no such surah
    EXPECT_EQ(ctx.size(), 1);
    EXPECT_EQ(object.contextSurah(), 2);
    EXPECT_EQ(object.contextAyah(), 255);
    object.clearContextVerse();
    EXPECT_EQ(ctx.size(), 2);
    EXPECT_FALSE(object.hasContextAyah());

    object.setLeftPaneWidth(300);
    object.setLeftPaneWidth(300);
    EXPECT_EQ(width.size(), 1);

    // An opener that collapses the panel notifies through the cell, wherever the write came from.
    object.openWordStudy(QStringLiteral("kitab"));
    EXPECT_EQ(collapsed.size(), 1);
    EXPECT_TRUE(object.contextCollapsed());

    // Out-of-range jumps are refused at the boundary.
    const auto before = quran.quranScrollTargetProvider.get();
    object.openQuran(0, QStringLiteral("?"));
    object.openQuran(2, QStringLiteral("?"), 300);
    EXPECT_EQ(quran.quranScrollTargetProvider.get(), before);

    object.addSplitColumn(workspace.tabsProvider.get().tabs[0].id);
    object.addSplitColumn(QStringLiteral("no such tab"));
    EXPECT_EQ(object.splitCount(), 1);
    EXPECT_EQ(splits.size(), 1);
    EXPECT_EQ(object.splitTabs()->rowCount(), 1);
    object.setSplitFlex({2.0, 1.0});
    object.setSplitFlex({1.0});       // does not fit two columns' worth of widths
    object.setSplitFlex({1.0, -1.0}); // a column with no room
    EXPECT_EQ(object.splitFlex(), (QList<qreal>{2.0, 1.0}));
    object.closeSplitColumns();
    EXPECT_EQ(object.splitCount(), 0);
    EXPECT_EQ(object.splitFlex(), QList<qreal>{1.0});
    EXPECT_EQ(flex.size(), 3); // add, the accepted set, close

    object.setContextMode(QStringLiteral("lugat"));
    object.setContextMode(QStringLiteral("nonsense"));
    EXPECT_EQ(workspace.contextModeProvider.get(), ContextMode::lugat);
    object.setRightPanelTab(4);
    EXPECT_EQ(object.rightPanelTab(), 0);
}

TEST(WorkspaceObject, IsTheQmlSingleton)
{
    QuranProviders quran;
    WorkspaceProviders workspace(quran);
    Workspace object(workspace);
    QmlPreset<Workspace>::set(&object);
    workspace.tabsProvider.openNotes();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Kalimor
        QtObject {
            property int count: Workspace.tabs.count
            property string kind: Workspace.activeKind
            function openLibrary() { Workspace.openLibrary() }
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    EXPECT_EQ(root->property("count").toInt(), 2);
    EXPECT_EQ(root->property("kind").toString(), QStringLiteral("notes"));
    QMetaObject::invokeMethod(root.get(), "openLibrary");
    EXPECT_EQ(root->property("kind").toString(), QStringLiteral("library"));
    root.reset();
    QmlPreset<Workspace>::set(nullptr);
}
