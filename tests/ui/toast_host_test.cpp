// The one toast of a window: replacement, expiry and its parameters.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "app/ui/toast_host.h"

namespace kalimor {
namespace {

// The defaults can be read before any toast was shown. A remaining time of -1 means that no toast
// is up; it cannot be mistaken for a clock that has just run down to 0.
TEST(ToastHost, StartsHiddenWithTheDefaults)
{
    const ToastHost host;
    EXPECT_FALSE(host.isVisible());
    EXPECT_TRUE(host.text().isEmpty());
    EXPECT_EQ(host.width(), 260);
    EXPECT_EQ(host.duration(), 1400);
    EXPECT_EQ(host.remainingMs(), -1);
}

TEST(ToastHost, ShowTakesWidthAndDurationWithDefaultsForNonsense)
{
    struct Case {
        int width;
        int duration;
        int expectedWidth;
        int expectedDuration;
    };
    // Width and duration fall back separately: {0, 3000} gets the default width but keeps its 3000
    // ms. Only zero and negative values are replaced, so 1 is kept and there is no larger minimum.
    const Case cases[] = {
        {260, 1400, 260, 1400},
        {320, 5000, 320, 5000},
        {1, 1, 1, 1},
        {0, 3000, 260, 3000},
        {-40, 3000, 260, 3000},
        {300, 0, 300, 1400},
        {300, -1, 300, 1400},
    };
    for (const Case& c : cases) {
        ToastHost host;
        host.show(QStringLiteral("Vers kopiert"), c.width, c.duration);
        EXPECT_TRUE(host.isVisible());
        EXPECT_EQ(host.text(), QStringLiteral("Vers kopiert"));
        EXPECT_EQ(host.width(), c.expectedWidth) << c.width;
        EXPECT_EQ(host.duration(), c.expectedDuration) << c.duration;
        // Allows 200 ms for the time that passes between show() and this check. In the row with 1
        // ms the bound is -199, so there only the upper bound says anything.
        EXPECT_GT(host.remainingMs(), c.expectedDuration - 200) << c.duration;
        EXPECT_LE(host.remainingMs(), c.expectedDuration) << c.duration;
    }

    ToastHost host;
    host.show(QStringLiteral("Notiz gespeichert"));
    EXPECT_EQ(host.width(), ToastHost::kDefaultWidth);
    EXPECT_EQ(host.duration(), ToastHost::kDefaultDurationMs);
}

TEST(ToastHost, HidesItselfOnceItsTimeIsUpAndKeepsTheText)
{
    ToastHost host;
    QSignalSpy visible(&host, &ToastHost::visibleChanged);
    host.show(QStringLiteral("Vers kopiert"), 260, 40);
    // show() has to signal before it returns. This change must be counted before the wait, so that
    // the one waited for is the hiding.
    ASSERT_EQ(visible.count(), 1);
    // The wait ends with the signal, soon after the 40 ms; 5000 is only the limit for a slow
    // machine.
    ASSERT_TRUE(visible.wait(5000));
    EXPECT_FALSE(host.isVisible());
    EXPECT_EQ(host.remainingMs(), -1);
    // The view fades the last text out.
    EXPECT_EQ(host.text(), QStringLiteral("Vers kopiert"));
}

TEST(ToastHost, ANewToastReplacesTheShownOneAndRestartsTheClock)
{
    ToastHost host;
    QSignalSpy visible(&host, &ToastHost::visibleChanged);
    QSignalSpy text(&host, &ToastHost::textChanged);
    QSignalSpy width(&host, &ToastHost::widthChanged);

    host.show(QStringLiteral("Vers kopiert"), 260, 1000);
    QTest::qWait(300);
    host.show(QStringLiteral("Lesezeichen gesetzt"), 320, 1000);

    EXPECT_TRUE(host.isVisible());
    EXPECT_EQ(host.text(), QStringLiteral("Lesezeichen gesetzt"));
    EXPECT_EQ(host.width(), 320);
    // Without a restart at most 700 ms would be left.
    EXPECT_GT(host.remainingMs(), 900);
    // It stayed shown throughout: one change to visible, none back.
    EXPECT_EQ(visible.count(), 1);
    // From empty to the first text, then to the second.
    EXPECT_EQ(text.count(), 2);
    // The first toast asks for 260, the width a new host already has, so only the step to 320
    // signals.
    EXPECT_EQ(width.count(), 1);

    // The same toast again only restarts the clock.
    QTest::qWait(300);
    host.show(QStringLiteral("Lesezeichen gesetzt"), 320, 1000);
    EXPECT_GT(host.remainingMs(), 900);
    EXPECT_EQ(text.count(), 2);
    EXPECT_EQ(width.count(), 1);
}

TEST(ToastHost, AnEmptyTextOrHideTakesTheToastAway)
{
    // Both ways must end in the same state. The 5000 ms keep expiry from hiding the toast first.
    for (const bool byEmptyText : {true, false}) {
        ToastHost host;
        host.show(QStringLiteral("Vers kopiert"), 260, 5000);
        if (byEmptyText)
            host.show(QString());
        else
            host.hide();
        EXPECT_FALSE(host.isVisible()) << byEmptyText;
        EXPECT_EQ(host.remainingMs(), -1) << byEmptyText;
        EXPECT_EQ(host.text(), QStringLiteral("Vers kopiert")) << byEmptyText;
    }
}

TEST(ToastHost, AnErrorStaysAsLongAsItsTextNeedsAndNeverUnderSixSeconds)
{
    struct Case {
        qsizetype characters;
        int atLeastMs;
        int atMostMs;
    };
    // The lower bounds ask for 60 ms a character: 150 give 9000 and 300 give 18000. At that rate
    // 20 characters would get 1200, so the floor of 6000 applies, and 5000 would get 300000, so
    // the cap of 30000 does.
    const Case cases[] = {
        {0, 6000, 6000},
        {20, 6000, 6000},
        // A full failure with a path: read at about 150 words a minute.
        {150, 9000, 12000},
        {300, 18000, 22000},
        // No text pins the toast for minutes.
        {5000, 30000, 30000},
    };
    for (const Case& c : cases) {
        const int ms = ToastHost::errorDurationMs(QString(c.characters, QLatin1Char('x')));
        EXPECT_GE(ms, c.atLeastMs) << c.characters;
        EXPECT_LE(ms, c.atMostMs) << c.characters;
    }
    // Longer texts never get less time.
    int previous = 0;
    for (int n = 0; n <= 600; n += 7) {
        const int ms = ToastHost::errorDurationMs(QString(n, QLatin1Char('x')));
        // Equal times are allowed, because the floor and the cap are flat stretches.
        EXPECT_GE(ms, previous) << n;
        previous = ms;
    }
}

TEST(ToastHost, AnErrorOutlastsASuccessAndASuccessAfterItIsShortAgain)
{
    ToastHost host;
    QSignalSpy error(&host, &ToastHost::errorChanged);
    const QString failure = QStringLiteral("Export fehlgeschlagen: Kein Speicherplatz mehr frei.");
    host.showError(failure, 440);
    EXPECT_TRUE(host.isVisible());
    EXPECT_TRUE(host.isError());
    EXPECT_EQ(error.count(), 1);
    EXPECT_EQ(host.icon(), QStringLiteral("error"));
    EXPECT_EQ(host.width(), 440);
    // No duration is passed to showError(); it comes from the text alone.
    EXPECT_EQ(host.duration(), ToastHost::errorDurationMs(failure));
    EXPECT_GE(host.duration(), 6000);

    // Past a success toast's whole time it is still there, with most of its
    // time left.
    QTest::qWait(ToastHost::kDefaultDurationMs + 200);
    EXPECT_TRUE(host.isVisible());
    // After 1600 ms about 4400 of at least 6000 are left. The check asks for more than 3900, which
    // leaves 500 ms for a wait that overruns.
    EXPECT_GT(host.remainingMs(), 6000 - ToastHost::kDefaultDurationMs - 700);

    // Replaces the error while it is still up: flag, icon and long duration must all go, or a
    // success would look like a failure.
    host.show(QStringLiteral("Gespeichert: /tmp/x.md"), 440);
    EXPECT_FALSE(host.isError());
    EXPECT_EQ(error.count(), 2);
    EXPECT_TRUE(host.icon().isEmpty());
    EXPECT_EQ(host.duration(), ToastHost::kDefaultDurationMs);
    EXPECT_LE(host.remainingMs(), ToastHost::kDefaultDurationMs);
}

} // namespace
} // namespace kalimor
