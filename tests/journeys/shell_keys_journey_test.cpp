// The shell's plain keys (the arrows, H, N) and Ctrl+K on a fresh start and
// after each dialog has closed, however it was closed.
#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

#include <functional>

#include "tests/journeys/journey.h"
#include "tests/support/content_views.h"

namespace kalimor::test {
namespace {

// Checks that the shell gets its keyboard input back after a popup or a text field has had it. The
// fixture starts the program and opens the Quran reader; the test then sends an arrow key and
// reads the breadcrumb to see whether the key arrived. A table of dialogs runs on one Journey, so
// the selected verse and the stored data carry over from row to row. Each row has to leave its
// dialog closed, because the checks after it send their keys to the shell.
class ShellKeysJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip or a failed ASSERT_TRUE in SetUp also keeps the test body from running.
        if (!hasShippedContent())
            GTEST_SKIP() << "the content databases are not built";
        ASSERT_TRUE(journey.start());
        ASSERT_TRUE(journey.walkFirstRun());
        // The result is held back until the snapshot is taken: a failed ASSERT_TRUE returns at
        // once and would leave no picture.
        const bool crumb = journey.openQuranFromHome();
        journey.snapshot(QStringLiteral("shell-fresh"));
        ASSERT_TRUE(crumb);
    }

    // The verse the breadcrumb shows ("Vers 3" gives 3; none gives 0).
    int shownVerse() const
    {
        QQuickItem* chip = journey.shown(QStringLiteral("crumbVerse"));
        const QString label = chip ? chip->property("label").toString() : QString();
        // Takes the second space-separated field; an empty label or a field that is no number
        // converts to 0.
        return label.section(u' ', 1, 1).toInt();
    }

    // An arrow moves the selected verse by one, as the breadcrumb shows: →
    // low in the surah, ← from its fourth verse on, so that the verse never
    // runs into the end of the short first surah.
    bool arrowMovesTheVerse()
    {
        const int before = shownVerse();
        // Verse 3 steps to 4 and 4 back to 3, so repeated calls end up alternating between the
        // two.
        const int step = before >= 4 ? -1 : 1;
        journey.key(step > 0 ? Qt::Key_Right : Qt::Key_Left);
        return Journey::waitFor([&] { return shownVerse() == before + step; }, 2000);
    }

    Journey journey;
};

TEST_F(ShellKeysJourney, TheKeysWorkAfterEveryDialog)
{
    Journey& j = journey;
    EXPECT_TRUE(arrowMovesTheVerse()) << "on a fresh start";
    EXPECT_TRUE(arrowMovesTheVerse());
    // Starting from verse 1, the two steps above lead to 3; ← must then show 2, and H stores 1:2.
    const int verse = shownVerse();
    j.key(Qt::Key_Left);
    EXPECT_TRUE(Journey::waitFor([&] { return shownVerse() == verse - 1; }, 2000));

    // H highlights the selected verse: a toast and a stored row.
    j.key(Qt::Key_H);
    EXPECT_TRUE(j.waitText(QStringLiteral("Vers hervorgehoben"), 3000));
    // Read once, without waiting, so the row has to be there by the time the toast shows.
    EXPECT_EQ(j.userDbNumber(QStringLiteral("SELECT COUNT(*) FROM highlights WHERE surah = 1 AND ayah = %1")
                                 .arg(verse - 1)),
              1);

    // openAndClose returns false as soon as a step fails; the name labels the trace, the messages
    // and the snapshot.
    struct Dialog {
        const char* name;
        std::function<bool(Journey&)> openAndClose;
    };
    const auto paletteOpens = [](Journey& jj) {
        jj.key(Qt::Key_K, Qt::ControlModifier);
        return jj.waitShown(QStringLiteral("paletteField"), 3000);
    };
    const auto paletteGone = [](Journey& jj) {
        return Journey::waitFor([&] { return jj.shown(QStringLiteral("paletteField")) == nullptr; }, 3000);
    };
    const Dialog dialogs[] = {
        {"the palette, Esc",
         [&](Journey& jj) {
             if (!paletteOpens(jj))
                 return false;
             jj.key(Qt::Key_Escape);
             return paletteGone(jj);
         }},
        {"the palette, Enter on a jump",
         [&](Journey& jj) {
             if (!paletteOpens(jj))
                 return false;
             // The jump itself changes the selected verse, so the arrow check afterwards starts
             // from the verse shown then.
             jj.type(QStringLiteral("1:3"));
             if (!jj.waitText(QStringLiteral("Zum Vers springen"), 3000))
                 return false;
             jj.key(Qt::Key_Return);
             return paletteGone(jj);
         }},
        {"the palette, a click outside",
         [&](Journey& jj) {
             if (!paletteOpens(jj))
                 return false;
             jj.pause(250);
             jj.clickAt(QPointF(40, jj.window().height() - 40));
             return paletteGone(jj);
         }},
        {"the shortcut help, Esc",
         [](Journey& jj) {
             jj.key(Qt::Key_F1);
             if (!jj.waitShown(QStringLiteral("openHandbook"), 3000))
                 return false;
             jj.pause(250);
             jj.key(Qt::Key_Escape);
             return Journey::waitFor([&] { return jj.shown(QStringLiteral("openHandbook")) == nullptr; }, 3000);
         }},
        {"the settings, their close button",
         [](Journey& jj) {
             if (!jj.clickNamed(QStringLiteral("accountAvatar")) || !jj.waitShown(QStringLiteral("closeSettings"), 3000))
                 return false;
             jj.pause(250);
             jj.clickNamed(QStringLiteral("closeSettings"));
             return Journey::waitFor([&] { return jj.shown(QStringLiteral("closeSettings")) == nullptr; }, 3000);
         }},
        {"a click into the tree's filter field, then one beside it",
         [](Journey& jj) {
             if (!jj.clickNamed(QStringLiteral("treeFilterField")))
                 return false;
             // Without the focus in the field first, the click beside it would have nothing to
             // take the keyboard from.
             if (!Journey::waitFor([&] { return jj.focusItem() && jj.focusItem()->objectName() == QStringLiteral("treeFilterField"); }, 2000))
                 return false;
             // The reader's margin: no text, nothing that takes the keyboard.
             QQuickItem* list = jj.shown(QStringLiteral("mushafList"));
             if (!list)
                 return false;
             // Nothing closes here that could be waited for; the arrow check in the loop decides
             // whether the keyboard came back.
             jj.clickAt(list->mapToScene(QPointF(12, list->height() / 2)));
             return true;
         }},
        {"the quick note, saved",
         [](Journey& jj) {
             jj.key(Qt::Key_N);
             if (!jj.waitShown(QStringLiteral("saveButton"), 3000))
                 return false;
             jj.pause(250);
             // Typed without a click into the editor, so this also needs the note to take the
             // focus when it opens.
             jj.type(QStringLiteral("Gedanke"));
             jj.clickNamed(QStringLiteral("saveButton"));
             return Journey::waitFor([&] { return jj.shown(QStringLiteral("saveButton")) == nullptr; }, 3000);
         }},
        {"the quick note, Esc",
         [](Journey& jj) {
             jj.key(Qt::Key_N);
             if (!jj.waitShown(QStringLiteral("saveButton"), 3000))
                 return false;
             jj.pause(250);
             jj.key(Qt::Key_Escape);
             return Journey::waitFor([&] { return jj.shown(QStringLiteral("saveButton")) == nullptr; }, 3000);
         }},
    };
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        const bool closed = dialog.openAndClose(j);
        if (!closed) {
            // Taken before the assertion below, which ends the test and with it the remaining
            // rows.
            j.snapshot(QStringLiteral("shell-keys-") + QString::fromUtf8(dialog.name));
        }
        ASSERT_TRUE(closed) << "the dialog did not open and close";
        // arrowMovesTheVerse reads its starting verse at once, so a breadcrumb still changing
        // after a jump would upset its comparison.
        j.pause(100);
        EXPECT_TRUE(arrowMovesTheVerse()) << "the arrows are dead after " << dialog.name << "; " << j.describeFocus();
        j.key(Qt::Key_K, Qt::ControlModifier);
        EXPECT_TRUE(j.waitShown(QStringLiteral("paletteField"), 3000)) << "Ctrl+K is dead after " << dialog.name;
        // The palette opened for this check has to go again, or the next row would start with it
        // in front.
        j.key(Qt::Key_Escape);
        j.waitFor([&] { return j.shown(QStringLiteral("paletteField")) == nullptr; }, 3000);
        j.pause(300);
    }
    // The saved quick note is stored.
    EXPECT_EQ(j.userDbNumber(QStringLiteral("SELECT COUNT(*) FROM notes WHERE text = 'Gedanke'")), 1);
}

} // namespace
} // namespace kalimor::test
