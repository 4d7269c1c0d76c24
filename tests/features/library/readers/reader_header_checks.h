#pragma once

// What both readers' headers must hold at any width: the title clear of
// every control, every control inside the column, and what the row had no
// room for reachable, and working, from the overflow menu.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "app/features/library/readers/reader_header_fit.h"
#include "app/state/providers.h"
#include "tests/support/content_views.h"

namespace kalimor::test {

inline QRectF sceneBox(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Every shown item under `item` with a size; its own box and all below it.
inline void collectShownBoxes(QQuickItem* item, QList<QQuickItem*>& out)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->width() > 0 && item->height() > 0)
        out.append(item);
    for (QQuickItem* child : item->childItems())
        collectShownBoxes(child, out);
}

inline void clickAt(QQuickWindow* window, QQuickItem* item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    QTest::qWait(250);
}

// The controls of the row that must stay clear of the title.
inline const QStringList kHeaderControls = {QStringLiteral("headerFontSize"), QStringLiteral("headerTools"),
                                            QStringLiteral("headerOverflow")};

// The header named `headerName` in a window as wide as the column, its
// title named `titleName` and its search field `searchName`.
inline void expectHeaderFits(QQuickWindow* window, QQuickItem* root, const QString& headerName,
                             const QString& titleName, const QString& searchName)
{
    const QList<QQuickItem*> headers = shownItems(root, headerName);
    ASSERT_EQ(headers.size(), 1);
    const QRectF column(0, 0, window->width(), window->height());
    QList<QQuickItem*> boxes;
    collectShownBoxes(headers[0], boxes);
    for (QQuickItem* box : boxes) {
        const QRectF r = sceneBox(box);
        EXPECT_GE(r.left(), column.left() - 0.5) << box->objectName().toStdString() << " leaves the column";
        EXPECT_LE(r.right(), column.right() + 0.5) << box->objectName().toStdString() << " leaves the column";
    }

    const QList<QQuickItem*> titles = shownItems(headers[0], titleName);
    ASSERT_EQ(titles.size(), 1);
    const QRectF title = sceneBox(titles[0]);
    QStringList controls = kHeaderControls;
    controls << searchName;
    for (const QString& name : controls)
        for (QQuickItem* control : shownItems(headers[0], name))
            EXPECT_LE(title.right(), sceneBox(control).left() + 0.5) << name.toStdString() << " over the title";
    // The title is elided only once all else has given way.
    const bool allGone = shownItems(headers[0], QStringLiteral("headerFontSize")).isEmpty();
    if (!allGone) {
        EXPECT_GE(titles[0]->width() + 0.5, std::min(titles[0]->implicitWidth(), kHeaderTitleRoom))
            << "the title is cut while tools still stand";
    }
    EXPECT_GE(titles[0]->width(), std::min(titles[0]->implicitWidth(), kHeaderSearchMinWidth));
}

// When the row holds no font size: the overflow menu opens inside the
// column, holds the font size and the pen tools, and both act.
inline void expectOverflowHoldsTools(QQuickWindow* window, QQuickItem* root, const QString& headerName,
                                     Providers& providers)
{
    const QList<QQuickItem*> headers = shownItems(root, headerName);
    ASSERT_EQ(headers.size(), 1);
    ASSERT_TRUE(shownItems(headers[0], QStringLiteral("headerFontSize")).isEmpty());
    ASSERT_TRUE(shownItems(headers[0], QStringLiteral("headerTools")).isEmpty());
    const QList<QQuickItem*> more = shownItems(headers[0], QStringLiteral("headerOverflow"));
    ASSERT_EQ(more.size(), 1);
    clickAt(window, more[0]);

    QObject* menu = more[0]->findChild<QObject*>(QStringLiteral("headerOverflowMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->property("opened").toBool());
    auto* content = qvariant_cast<QQuickItem*>(menu->property("contentItem"));
    ASSERT_NE(content, nullptr);
    const QRectF column(0, 0, window->width(), window->height());
    EXPECT_TRUE(column.contains(sceneBox(content))) << "the menu leaves the column";
    const QList<QQuickItem*> fontSize = shownItems(content, QStringLiteral("overflowFontSize"));
    const QList<QQuickItem*> tools = shownItems(content, QStringLiteral("overflowTools"));
    ASSERT_EQ(fontSize.size(), 1);
    ASSERT_EQ(tools.size(), 1);

    const double scale = providers.quran.fontScaleProvider.get();
    QQuickItem* larger = findItem(fontSize[0], QStringLiteral("larger"));
    ASSERT_NE(larger, nullptr);
    clickAt(window, larger);
    EXPECT_GT(providers.quran.fontScaleProvider.get(), scale) << "the menu's A+ does nothing";
    EXPECT_TRUE(menu->property("opened").toBool()) << "a step of the size closes the menu";

    providers.workspace.annotationToolProvider.set(std::nullopt);
    QQuickItem* gold = findItem(tools[0], QStringLiteral("gold"));
    ASSERT_NE(gold, nullptr);
    clickAt(window, gold);
    EXPECT_TRUE(gold->property("active").toBool()) << "the menu's pen does not take";
    EXPECT_TRUE(providers.workspace.annotationToolProvider.get().has_value());

    // The button again puts the menu away.
    clickAt(window, more[0]);
    EXPECT_FALSE(menu->property("opened").toBool());
}

} // namespace kalimor::test
