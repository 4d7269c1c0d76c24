// Ctrl+K, "2:255", Return: the verse on screen in a tab titled for its
// surah, H stores its highlight, and a restart opens the same place.
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QRectF>
#include <QQuickView>

#include <gtest/gtest.h>

#include "tests/journeys/journey.h"
#include "tests/support/content_views.h"

namespace kalimor::test {
namespace {

QString crumbLabel(const Journey& j)
{
    QQuickItem* chip = j.shown(QStringLiteral("crumbVerse"));
    return chip ? chip->property("label").toString() : QString();
}

// The title of the Quran reader's pill in the tab strip.
QString quranTabTitle(const Journey& j)
{
    for (QQuickItem* pill : j.allShown(QStringLiteral("tabPill"))) {
        if (pill->property("kind").toString() == QStringLiteral("quran"))
            return pill->property("title").toString();
    }
    return {};
}

// The saved tab of the Quran reader: its surah, or 0.
int savedQuranSurah(const Journey& j)
{
    const QJsonArray tabs = j.storedWorkspace().value(QStringLiteral("tabs")).toArray();
    for (const QJsonValue& t : tabs) {
        const QJsonObject tab = t.toObject();
        if (tab.value(QStringLiteral("kind")).toString() == QStringLiteral("quran"))
            return tab.value(QStringLiteral("surah")).toInt();
    }
    return 0;
}

TEST(PaletteJumpJourney, TheVerseIsShownHighlightedAndRestored)
{
    if (!hasShippedContent())
        GTEST_SKIP() << "the content databases are not built";
    Journey j;
    ASSERT_TRUE(j.start());
    ASSERT_TRUE(j.walkFirstRun());
    ASSERT_TRUE(j.openQuranFromHome());
    j.pause(500);

    j.key(Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(j.waitShown(QStringLiteral("paletteField"), 3000));
    j.type(QStringLiteral("2:255"));
    ASSERT_TRUE(j.waitText(QStringLiteral("Zum Vers springen"), 3000));
    j.key(Qt::Key_Return);

    // The tab takes the surah's name; the breadcrumb the verse.
    EXPECT_TRUE(Journey::waitFor([&] { return quranTabTitle(j) == QStringLiteral("Die Kuh"); }, 5000))
        << "the tab kept the old surah's title: " << quranTabTitle(j).toStdString();
    EXPECT_TRUE(Journey::waitFor([&] { return crumbLabel(j) == QStringLiteral("Vers 255"); }, 3000))
        << crumbLabel(j).toStdString();
    // The verse's first line on screen: inside the reader, clear of the
    // bottom panel that the jump opened, near the reader's top.
    EXPECT_TRUE(Journey::waitFor(
        [&] {
            QQuickItem* list = j.shown(QStringLiteral("mushafList"));
            QQuickItem* panel = j.shown(QStringLiteral("bottomTranslationPanel"));
            const std::optional<QRectF> verse = shownVerseStart(j.window().contentItem(), 2, 255);
            if (!list || !verse)
                return false;
            const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
            const qreal bottom = panel ? panel->mapToScene(QPointF(0, 0)).y() : view.bottom();
            return verse->top() >= view.top() && verse->bottom() <= bottom
                   && verse->top() <= view.top() + 0.25 * view.height();
        },
        5000))
        << "2:255 is not on screen above the bottom panel";
    j.snapshot(QStringLiteral("palette-jump-2-255"));
    j.pause(800);

    // → steps within the new surah.
    j.key(Qt::Key_Right);
    EXPECT_TRUE(Journey::waitFor([&] { return crumbLabel(j) == QStringLiteral("Vers 256"); }, 3000))
        << crumbLabel(j).toStdString();
    j.key(Qt::Key_Left);
    ASSERT_TRUE(Journey::waitFor([&] { return crumbLabel(j) == QStringLiteral("Vers 255"); }, 3000));

    j.key(Qt::Key_H);
    EXPECT_TRUE(j.waitText(QStringLiteral("Vers hervorgehoben"), 3000));
    EXPECT_EQ(j.userDbNumber(QStringLiteral("SELECT COUNT(*) FROM highlights WHERE surah = 2 AND ayah = 255")), 1);

    j.quit();
    EXPECT_EQ(savedQuranSurah(j), 2);

    ASSERT_TRUE(j.start());
    ASSERT_TRUE(j.waitShown(QStringLiteral("crumbVerse"), 30000));
    EXPECT_TRUE(Journey::waitFor([&] { return quranTabTitle(j) == QStringLiteral("Die Kuh"); }, 5000))
        << quranTabTitle(j).toStdString();
    EXPECT_TRUE(Journey::waitFor([&] { return crumbLabel(j) == QStringLiteral("Vers 255"); }, 5000))
        << crumbLabel(j).toStdString();
}

} // namespace
} // namespace kalimor::test
