// The first start on a fresh home, walked with the keyboard and with the
// mouse; after a sign-out, the whole first-run flow with the keyboard, and
// the preferences step's choices across a normal quit.
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/journeys/journey.h"
#include "tests/support/content_views.h"

namespace kalimor::test {
namespace {

// Whether the keyboard is on the control showing `label`, with its focus
// frame drawn.
bool focusFrameOn(const Journey& j, const QString& label)
{
    QQuickItem* focus = j.focusItem();
    if (!focus || focus->property("text").toString() != label)
        return false;
    for (QQuickItem* frame : j.allShown(QStringLiteral("focusFrame"))) {
        for (QQuickItem* i = frame; i; i = i->parentItem()) {
            if (i == focus)
                return true;
        }
    }
    return false;
}

// Tab until the control showing `label` holds the keyboard with its frame.
bool tabTo(Journey& j, const QString& label)
{
    for (int i = 0; i < 12; ++i) {
        if (focusFrameOn(j, label))
            return true;
        j.key(Qt::Key_Tab);
    }
    return focusFrameOn(j, label);
}

class FirstRunJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!hasShippedContent())
            GTEST_SKIP() << "the content databases are not built";
        ASSERT_TRUE(journey.start());
        const bool accountStep = journey.waitText(QStringLiteral("Melde dich mit deiner E-Mail-Adresse an."), 30000);
        journey.snapshot(QStringLiteral("first-run-account"));
        ASSERT_TRUE(accountStep);
        journey.pause(300);
    }

    Journey journey;
};

TEST_F(FirstRunJourney, TypingTheAddressAtOnceSignsIn)
{
    Journey& j = journey;
    // The e-mail field holds the keyboard as the step appears: what is typed
    // at once replaces the pre-filled demo address.
    j.type(QStringLiteral("leser@beispiel.de"));
    EXPECT_TRUE(j.waitText(QStringLiteral("leser@beispiel.de"), 2000)) << "typed text went nowhere: " << j.describeFocus();
    j.key(Qt::Key_Tab);
    j.type(QStringLiteral("geheim123"));
    j.key(Qt::Key_Return);
    ASSERT_TRUE(j.waitShown(QStringLiteral("tabArea"), 20000));
    EXPECT_TRUE(j.preferenceText().contains(QStringLiteral("leser@beispiel.de")));
}

TEST_F(FirstRunJourney, TheMouseSignsIn)
{
    Journey& j = journey;
    QQuickItem* email = j.shownText(QStringLiteral("demo@kalimor.app"));
    ASSERT_NE(email, nullptr);
    j.click(email);
    j.key(Qt::Key_A, Qt::ControlModifier);
    j.type(QStringLiteral("maus@beispiel.de"));
    ASSERT_TRUE(j.clickText(QStringLiteral("Anmelden")));
    ASSERT_TRUE(j.waitShown(QStringLiteral("tabArea"), 20000));
    EXPECT_TRUE(j.preferenceText().contains(QStringLiteral("maus@beispiel.de")));
}

// "Überspringen" with a few saved tabs (a hadith collection, the Quran, a
// tafsir): the very next frame shows that the workspace is on its way, and
// the workspace follows, rather than the flow standing frozen while every
// tab's screen is built.
TEST_F(FirstRunJourney, SkippingTheLastStepAnswersInTheNextFrame)
{
    Journey& j = journey;
    ASSERT_TRUE(j.walkFirstRun());
    j.pause(300);
    ASSERT_TRUE(j.clickText(QStringLiteral("Sahih al-Bukhari")));
    ASSERT_TRUE(j.waitShown(QStringLiteral("hadithList"), 15000));
    for (QQuickItem* pill : j.allShown(QStringLiteral("tabPill"))) {
        if (pill->property("title").toString() == QStringLiteral("Bibliothek"))
            j.click(pill);
    }
    ASSERT_TRUE(j.openQuranFromHome());
    j.pause(300);
    ASSERT_TRUE(j.clickNamed(QStringLiteral("tafsirButton")));
    ASSERT_TRUE(j.waitShown(QStringLiteral("tafsirList"), 15000));
    j.pause(500);

    ASSERT_TRUE(j.signOut());
    j.pause(300);
    ASSERT_TRUE(j.clickText(QStringLiteral("Los geht's")));
    ASSERT_TRUE(j.waitText(QStringLiteral("So findest du dich zurecht")));
    j.pause(300);
    ASSERT_TRUE(j.clickText(QStringLiteral("Weiter")));
    ASSERT_TRUE(j.waitText(QStringLiteral("Melde dich mit deiner E-Mail-Adresse an.")));
    j.pause(300);
    j.key(Qt::Key_Return);
    ASSERT_TRUE(j.waitText(QStringLiteral("Ganz nach deinem Geschmack")));
    j.pause(300);
    ASSERT_TRUE(j.revealText(QStringLiteral("Überspringen"), QPointF(j.window().width() * 0.6, j.window().height() / 2.0)));
    QQuickItem* skip = j.shownText(QStringLiteral("Überspringen"));
    ASSERT_NE(skip, nullptr);

    // What the first frame after the click shows. This set-up renders on the
    // GUI thread, so the scene can be read as each frame goes out.
    const QString busy = QStringLiteral("Arbeitsbereich wird geöffnet …");
    bool clicked = false;
    bool framed = false;
    bool busyFirst = false;
    bool shellFirst = false;
    qint64 firstFrameMs = -1;
    QElapsedTimer sinceClick;
    const QMetaObject::Connection watch = QObject::connect(
        &j.window(), &QQuickWindow::frameSwapped, &j.window(),
        [&] {
            if (!clicked || framed)
                return;
            framed = true;
            firstFrameMs = sinceClick.elapsed();
            busyFirst = j.shownText(busy) != nullptr;
            shellFirst = j.shown(QStringLiteral("tabArea")) != nullptr;
        },
        Qt::DirectConnection);
    // Pressed and let go by hand: the button acts on the release, and the
    // frames before it still show the flow.
    const QPoint centre = skip->mapToScene(QPointF(skip->width() / 2, skip->height() / 2)).toPoint();
    QTest::mouseMove(&j.window(), centre);
    QTest::mousePress(&j.window(), Qt::LeftButton, Qt::NoModifier, centre);
    clicked = true;
    sinceClick.start();
    QTest::mouseRelease(&j.window(), Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_TRUE(Journey::waitFor([&] { return framed; }, 20000));
    ASSERT_TRUE(j.waitShown(QStringLiteral("tabArea"), 30000));
    QObject::disconnect(watch);
    EXPECT_TRUE(busyFirst) << "the first frame after the click showed " << (shellFirst ? "the shell" : "neither")
                           << ", " << firstFrameMs << " ms after it";
    EXPECT_EQ(j.shownText(busy), nullptr) << "the busy state outlived the workspace";
    EXPECT_EQ(j.shownText(QStringLiteral("Ganz nach deinem Geschmack")), nullptr);
}

// After a sign-out the flow runs from its welcome step: every button is
// reached with Tab, shows its frame and takes Return or Space; Sepia,
// "Groß" and another translation survive a normal quit.
TEST_F(FirstRunJourney, AfterASignOutTheKeyboardWalksEveryStep)
{
    Journey& j = journey;
    ASSERT_TRUE(j.walkFirstRun());
    j.pause(300);
    ASSERT_TRUE(j.signOut());
    j.pause(300);

    ASSERT_TRUE(tabTo(j, QStringLiteral("Los geht's"))) << j.describeFocus();
    j.snapshot(QStringLiteral("first-run-welcome-focus"));
    j.key(Qt::Key_Return);
    ASSERT_TRUE(j.waitText(QStringLiteral("So findest du dich zurecht")));
    j.pause(300);
    ASSERT_TRUE(tabTo(j, QStringLiteral("Weiter"))) << j.describeFocus();
    j.key(Qt::Key_Space);
    ASSERT_TRUE(j.waitText(QStringLiteral("Melde dich mit deiner E-Mail-Adresse an.")));
    j.pause(300);
    j.type(QStringLiteral("wieder@beispiel.de"));
    EXPECT_TRUE(j.waitText(QStringLiteral("wieder@beispiel.de"), 2000)) << j.describeFocus();
    j.key(Qt::Key_Tab);
    j.type(QStringLiteral("geheim123"));
    j.key(Qt::Key_Return);
    ASSERT_TRUE(j.waitText(QStringLiteral("Ganz nach deinem Geschmack")));
    j.pause(300);

    // The choices, by mouse, in the page's order; from the last one, Tab
    // reaches the page's button.
    const QPointF middle(j.window().width() * 0.6, j.window().height() / 2.0);
    ASSERT_TRUE(j.revealText(QStringLiteral("Sepia"), middle));
    ASSERT_TRUE(j.clickText(QStringLiteral("Sepia")));
    const QJsonArray before = j.storedWorkspace().value(QStringLiteral("translations")).toArray();
    ASSERT_TRUE(j.revealText(QStringLiteral("Übersetzung"), middle));
    QQuickItem* chip = nullptr;
    for (QQuickItem* c : j.allShown(QStringLiteral("translationChip"))) {
        if (!c->property("picked").toBool()) {
            chip = c;
            break;
        }
    }
    ASSERT_NE(chip, nullptr) << "no translation left to choose";
    j.click(chip);
    ASSERT_TRUE(j.revealText(QStringLiteral("Groß"), middle));
    ASSERT_TRUE(j.clickText(QStringLiteral("Groß")));
    j.snapshot(QStringLiteral("first-run-preferences"));
    ASSERT_TRUE(tabTo(j, QStringLiteral("Kalimor öffnen"))) << j.describeFocus();
    j.snapshot(QStringLiteral("first-run-preferences-focus"));
    j.key(Qt::Key_Return);
    ASSERT_TRUE(j.waitShown(QStringLiteral("tabArea"), 20000));
    j.pause(300);
    j.quit();

    const QJsonObject stored = j.storedWorkspace();
    EXPECT_EQ(stored.value(QStringLiteral("theme")).toString(), QStringLiteral("sepia"));
    EXPECT_DOUBLE_EQ(stored.value(QStringLiteral("fontScale")).toDouble(), 1.2);
    EXPECT_NE(stored.value(QStringLiteral("translations")).toArray(), before);

    // The next start opens the shell at once, with the choices in place.
    ASSERT_TRUE(j.start());
    ASSERT_TRUE(j.waitShown(QStringLiteral("tabArea"), 30000));
    EXPECT_EQ(j.shownText(QStringLiteral("Los geht's")), nullptr);
    ASSERT_TRUE(j.clickNamed(QStringLiteral("accountAvatar")));
    ASSERT_TRUE(j.waitShown(QStringLiteral("scalePercent"), 5000));
    EXPECT_EQ(j.shown(QStringLiteral("scalePercent"))->property("text").toString(), QStringLiteral("120 %"));
    bool sepiaSelected = false;
    for (QQuickItem* i = j.shownText(QStringLiteral("Sepia")); i && !sepiaSelected; i = i->parentItem())
        sepiaSelected = i->property("selected").toBool();
    EXPECT_TRUE(sepiaSelected) << "the settings do not show Sepia chosen";
}

} // namespace
} // namespace kalimor::test
