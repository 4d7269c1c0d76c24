// Tabs opened one after another from the library tree, until
// the strip overflows: each new tab's entry ends up wholly inside the visible
// strip, also when its entry is laid out and widened (bold as the active one)
// only after the tab became active.
#include <QQuickItem>
#include <QRectF>

#include <gtest/gtest.h>

#include <functional>

#include "tests/journeys/journey.h"
#include "tests/support/content_views.h"

namespace kalimor::test {
namespace {

QRectF sceneRect(QQuickItem *item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The active entry of the strip, or null.
QQuickItem *activePill(const Journey &j) {
  for (QQuickItem *pill : j.allShown(QStringLiteral("tabPill"))) {
    if (pill->property("active").toBool())
      return pill;
  }
  return nullptr;
}

// Whether the active entry, titled `title`, lies wholly inside the visible
// strip.
bool activeWhollyShown(const Journey &j, const QString &title) {
  QQuickItem *strip = j.shown(QStringLiteral("tabStrip"));
  QQuickItem *pill = activePill(j);
  if (!strip || !pill || pill->property("title").toString() != title)
    return false;
  const QRectF seen = sceneRect(strip);
  const QRectF entry = sceneRect(pill);
  return entry.left() >= seen.left() - 0.5 &&
         entry.right() <= seen.right() + 0.5;
}

std::string describeActive(const Journey &j) {
  QQuickItem *strip = j.shown(QStringLiteral("tabStrip"));
  QQuickItem *pill = activePill(j);
  if (!strip || !pill)
    return "no strip or no active entry";
  const QRectF seen = sceneRect(strip);
  const QRectF entry = sceneRect(pill);
  return pill->property("title").toString().toStdString() + " spans " +
         std::to_string(entry.left()) + ".." + std::to_string(entry.right()) +
         ", the strip shows " + std::to_string(seen.left()) + ".." +
         std::to_string(seen.right());
}

struct Opening {
  const char *how;
  // The title of the tab it opens.
  QString title;
  std::function<bool(Journey &)> open;
};

TEST(TabStripJourney, EveryNewTabIsWhollyInsideTheStrip) {
  if (!hasShippedContent())
    GTEST_SKIP() << "the content databases are not built";
  Journey j;
  ASSERT_TRUE(j.start());
  ASSERT_TRUE(j.walkFirstRun());
  j.pause(500);

  const auto tree = [](const QString &text) {
    return [text](Journey &jj) { return jj.clickText(text); };
  };
  const Opening openings[] = {
      {"a collection", QStringLiteral("Sahih al-Bukhari"),
       tree(QStringLiteral("Sahih al-Bukhari"))},
      {"a second collection", QStringLiteral("Sahih Muslim"),
       tree(QStringLiteral("Sahih Muslim"))},
      {"the root analysis", QStringLiteral("Wurzel-Analyse"),
       tree(QStringLiteral("Wurzel-Analyse"))},
      {"a third collection", QStringLiteral("Sunan Abi Dawud"),
       tree(QStringLiteral("Sunan Abi Dawud"))},
      {"the notes", QStringLiteral("Notizen"),
       tree(QStringLiteral("Eigene Anmerkungen"))},
      {"a fourth collection", QStringLiteral("Jami' al-Tirmidhi"),
       tree(QStringLiteral("Jami' al-Tirmidhi"))},
      {"a sixth collection", QStringLiteral("Sunan Ibn Majah"),
       tree(QStringLiteral("Sunan Ibn Majah"))},
      {"a fifth collection", QStringLiteral("Sunan al-Nasa'i"),
       tree(QStringLiteral("Sunan al-Nasa'i"))},
  };
  bool overflowed = false;
  for (const Opening &o : openings) {
    SCOPED_TRACE(o.how);
    ASSERT_TRUE(o.open(j)) << "could not open " << o.title.toStdString();
    ASSERT_TRUE(Journey::waitFor(
        [&] {
          QQuickItem *pill = activePill(j);
          return pill && pill->property("title").toString() == o.title;
        },
        5000))
        << describeActive(j);
    // Long enough for the scroll's animation; then it must have stopped there.
    j.pause(600);
    ASSERT_TRUE(j.waitSettled(QStringLiteral("tabStrip")));
    EXPECT_TRUE(activeWhollyShown(j, o.title)) << describeActive(j);
    QQuickItem *strip = j.shown(QStringLiteral("tabStrip"));
    overflowed = overflowed ||
                 strip->property("contentWidth").toDouble() > strip->width();
    j.snapshot(QStringLiteral("tab-strip-") + QString::number(&o - openings));
  }
  EXPECT_TRUE(overflowed)
      << "the strip never overflowed: the journey shows nothing";
}

} // namespace
} // namespace kalimor::test
