// The index-scroll controller on a real ListView in an offscreen window, over
// a C++ model of 300 rows whose heights vary from 20 to 400 px: jumps and
// animated scrolls land the item's top edge at the alignment (held within the
// content at its ends), the report of visible items matches the items' real
// geometry, and a request made before the view is laid out is carried out
// once it is.
#include <QAbstractListModel>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/ui/list/index_scroll_controller.h"

namespace kalimor {
namespace {

constexpr int kRows = 300;
constexpr int kViewportHeight = 600;

// Heights from 20 to 400 px in an irregular order, so that no estimate from
// an average lands on an item.
int rowHeight(int row)
{
    return 20 + (row * 7919 + 13) % 381;
}

class HeightsModel : public QAbstractListModel {
public:
    enum Role { HeightRole = Qt::UserRole + 1 };
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kRows; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == HeightRole && index.isValid() ? QVariant(rowHeight(index.row())) : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override { return {{HeightRole, "rowHeight"}}; }
};

// Where item `row` starts in the content and where the content ends, from
// the model alone.
double contentStart(int row)
{
    double y = 0;
    for (int i = 0; i < row; ++i)
        y += rowHeight(i);
    return y;
}

// Where the item's top edge must stand (px below the viewport's top) after a
// jump to `row` at `alignment`: at the alignment, unless the content's ends
// hold the view back.
double expectedTop(int row, double alignment)
{
    const double total = contentStart(kRows);
    const double wanted = contentStart(row) - alignment * kViewportHeight;
    const double contentY = std::clamp(wanted, 0.0, total - kViewportHeight);
    return contentStart(row) - contentY;
}

const char* kListQml = R"(
import QtQuick
ListView {
    width: 400
    height: 600
    delegate: Rectangle {
        required property int rowHeight
        width: ListView.view.width
        height: rowHeight
        color: "#dddddd"
        border.color: "black"
    }
}
)";

class IndexScrollTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(400, kViewportHeight);
    }

    // Creates the list in the window; `show` puts the window on screen.
    void createList(bool show)
    {
        QQmlComponent component(&engine_);
        component.setData(kListQml, QUrl());
        ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
        list_.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model_)}})));
        ASSERT_TRUE(list_);
        list_->setParentItem(window_->contentItem());
        if (show) {
            window_->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        }
    }

    QQuickItem* item(int row) const
    {
        QQuickItem* found = nullptr;
        QMetaObject::invokeMethod(list_.get(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, row));
        return found;
    }
    double contentY() const { return list_->property("contentY").toDouble(); }
    // The item's top edge, px below the viewport's top; NaN when not laid out.
    double topOf(int row) const
    {
        QQuickItem* it = item(row);
        return it ? it->y() - contentY() : std::nan("");
    }

    QQmlEngine engine_;
    HeightsModel model_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQuickItem> list_;
    IndexScrollController scroll_;
};

// The rows a test jumps to: near the start, the middle, far ones both ways,
// and the last rows, which the end of the content holds back.
const int kTargets[] = {5, 150, 2, 290, 40, 299, 298, 0, 170, 1, 297, 100};

TEST_F(IndexScrollTest, JumpsPutTheItemTopAtTheAlignment)
{
    createList(true);
    scroll_.setView(list_.get());
    ASSERT_TRUE(scroll_.isAttached());
    double worst = 0;
    for (double alignment : {0.06, 0.0, 0.12}) {
        for (int row : kTargets) {
            SCOPED_TRACE(testing::Message() << "row " << row << " alignment " << alignment);
            scroll_.jumpTo(row, alignment);
            const double top = topOf(row);
            ASSERT_FALSE(std::isnan(top));
            EXPECT_NEAR(top, expectedTop(row, alignment), 1.0);
            worst = std::max(worst, std::abs(top - expectedTop(row, alignment)));
        }
    }
    // The end: the last item's bottom edge on the viewport's bottom edge.
    scroll_.jumpTo(kRows - 1, 0.06);
    EXPECT_NEAR(topOf(kRows - 1) + rowHeight(kRows - 1), kViewportHeight, 1.0);
    std::printf("jump alignment: worst deviation %.3f px\n", worst);
}

TEST_F(IndexScrollTest, JumpsAndScrollsPlaceThePointInsideTheItem)
{
    createList(true);
    scroll_.setView(list_.get());
    ASSERT_TRUE(scroll_.isAttached());
    // The point is read from the built item: three quarters down the target,
    // the top edge of every other item.
    int target = -1;
    int asked = 0;
    scroll_.setPointInItem([&](int index, QQuickItem* item) {
        ++asked;
        return index == target ? 0.75 * item->height() : 0.0;
    });
    auto expectedPointTop = [](int row, double alignment) {
        const double total = contentStart(kRows);
        const double point = contentStart(row) + 0.75 * rowHeight(row);
        const double contentY = std::clamp(point - alignment * kViewportHeight, 0.0, total - kViewportHeight);
        return point - contentY;
    };
    for (const bool animated : {false, true}) {
        for (int row : {150, 2, 290, 299, 151, 0}) {
            SCOPED_TRACE(testing::Message() << "row " << row << (animated ? " animated" : " jumped"));
            target = row;
            asked = 0;
            QSignalSpy finished(&scroll_, &IndexScrollController::scrollFinished);
            if (animated) {
                scroll_.scrollTo(row, 0.06, 120);
                ASSERT_TRUE(finished.size() == 1 || finished.wait(2000));
            } else {
                scroll_.jumpTo(row, 0.06);
            }
            EXPECT_GT(asked, 0);
            const double top = topOf(row);
            ASSERT_FALSE(std::isnan(top));
            EXPECT_NEAR(top + 0.75 * rowHeight(row), expectedPointTop(row, 0.06), 1.0);
            // Standing there, a settle does not move the view.
            EXPECT_TRUE(scroll_.settle(row, 0.06));
        }
    }
    // Unset, the top edge is placed again.
    scroll_.setPointInItem({});
    scroll_.jumpTo(150, 0.06);
    EXPECT_NEAR(topOf(150), expectedTop(150, 0.06), 1.0);
}

TEST_F(IndexScrollTest, AnimatedScrollsLandExactly)
{
    createList(true);
    scroll_.setView(list_.get());
    ASSERT_TRUE(scroll_.isAttached());
    QSignalSpy finished(&scroll_, &IndexScrollController::scrollFinished);
    double worst = 0;
    // Near and far, down and up, and into the end of the content.
    for (int row : {3, 9, 220, 60, 299, 0, 150}) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        finished.clear();
        scroll_.scrollTo(row, 0.06, 120);
        EXPECT_TRUE(scroll_.isAnimating() || finished.size() == 1);
        ASSERT_TRUE(finished.size() == 1 || finished.wait(2000));
        const double top = topOf(row);
        ASSERT_FALSE(std::isnan(top));
        EXPECT_NEAR(top, expectedTop(row, 0.06), 1.0);
        worst = std::max(worst, std::abs(top - expectedTop(row, 0.06)));
    }
    std::printf("scroll alignment: worst deviation %.3f px\n", worst);
}

TEST_F(IndexScrollTest, ReportsTheItemsInViewWithTheirEdges)
{
    createList(true);
    QSignalSpy reported(&scroll_, &IndexScrollController::visibleItemsChanged);
    scroll_.setView(list_.get());
    // The first layout is reported without any scroll.
    EXPECT_GE(reported.size(), 1);
    for (int row : {0, 150, 299, 77}) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        scroll_.jumpTo(row, 0.3);
        const QList<VisibleItem>& visible = scroll_.visibleItems();
        ASSERT_FALSE(visible.isEmpty());
        // Every item that overlaps the viewport, in order, none left out.
        const double top = contentY();
        const double offset = item(visible.first().index)->y() - contentStart(visible.first().index);
        QList<int> expected;
        for (int i = 0; i < kRows; ++i) {
            const double start = contentStart(i) + offset - top;
            if (start < kViewportHeight && start + rowHeight(i) > 0)
                expected.append(i);
        }
        QList<int> indices;
        for (const VisibleItem& v : visible) {
            indices.append(v.index);
            QQuickItem* it = item(v.index);
            ASSERT_TRUE(it);
            EXPECT_NEAR(v.leading * kViewportHeight, it->y() - top, 0.01);
            EXPECT_NEAR(v.trailing * kViewportHeight, it->y() + it->height() - top, 0.01);
        }
        EXPECT_EQ(indices, expected);
        EXPECT_TRUE(std::any_of(visible.begin(), visible.end(), [&](const VisibleItem& v) { return v.index == row; }));
    }
    // A scroll by hand is reported too.
    reported.clear();
    list_->setProperty("contentY", contentY() + 37);
    EXPECT_EQ(reported.size(), 1);
    EXPECT_NEAR(scroll_.visibleItems().first().leading * kViewportHeight, topOf(scroll_.visibleItems().first().index),
                0.01);
}

TEST_F(IndexScrollTest, CarriesOutARequestMadeBeforeTheViewIsLaidOut)
{
    struct Case {
        const char* name;
        bool animated;
    };
    for (const Case& c : {Case{"jump", false}, Case{"scroll", true}}) {
        SCOPED_TRACE(c.name);
        IndexScrollController scroll;
        // No view at all, then a view in a window not yet shown.
        if (c.animated)
            scroll.scrollTo(200, 0.06, 100);
        else
            scroll.jumpTo(200, 0.06);
        EXPECT_FALSE(scroll.isAttached());
        ASSERT_TRUE(scroll.pendingRequest().has_value());
        EXPECT_EQ(scroll.pendingRequest()->index, 200);
        createList(false);
        window_->hide();
        list_->setVisible(false);
        scroll.setView(list_.get());
        EXPECT_FALSE(scroll.isAttached());
        EXPECT_TRUE(scroll.pendingRequest().has_value());
        list_->setVisible(true);
        window_->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !scroll.pendingRequest() && !scroll.isAnimating(); }, 3000));
        EXPECT_NEAR(topOf(200), expectedTop(200, 0.06), 1.0);
        list_.reset();
    }
}

} // namespace
} // namespace kalimor
