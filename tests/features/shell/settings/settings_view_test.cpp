// The shortcut help and the settings dialog on the shipped content: opened
// through their openers as the shell opens them, driven by clicks, and kept
// as pictures in light and dark in the build tree's renders/settings/.
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/features/shell/settings/settings_dialog.h"
#include "app/features/shell/settings/shortcuts_help.h"
#include "app/features/account/startup/bootstrap.h"
#include "app/state/account/account.h"
#include "app/state/providers.h"
#include "app/theme/contrast.h"
#include "app/theme/theme.h"
#include "app/ui/screen/screen_context.h"
#include "tests/support/content_views.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

// Each test gets its own app, QML engine, window and page. The tests change state through the
// app's providers and look at the dialogs through the window, so both ends of a binding can be
// compared.
class SettingsViewTest : public ::testing::Test {
protected:
    // A skip or a fatal failure here keeps the test body from running, but TearDown still runs. It
    // therefore has to cope with members that were not yet set.
    void SetUp() override
    {
        if (!test::hasShippedContent())
            GTEST_SKIP() << "the content is not built";
        app_ = test::openShippedContent();
        ASSERT_NE(app_, nullptr) << "the databases did not open";
        // QImage::save creates no directories, so the target has to exist before the first grab.
        QDir().mkpath(renderDir());

        engine_ = std::make_unique<QQmlEngine>();
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent host(engine_.get());
        // A page behind the dialogs, so that the dim shows over something.
        host.setData("import QtQuick\nimport Kalimor\nimport Kalimor.Shell\nimport Kalimor.Account\n"
                     "Rectangle { id: page; color: Theme.colors.background\n"
                     " function help() { ShortcutsHelp.show(page) }\n"
                     " function settings() { AppSettings.show(page) }\n"
                     " PlainText { x: 40; y: 24; text: Strings.quranTitle; font: Theme.text.headlineMedium.font;"
                     " color: Theme.colors.text } }",
                     QUrl());
        // create() hands the object to the caller, and view_ takes it over. A page that fails to
        // build leaves view_ null, and the next line then prints the component's errors.
        view_.reset(qobject_cast<QQuickItem*>(host.create()));
        ASSERT_TRUE(view_) << host.errorString().toStdString();
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(1000, 760);
        // This sets the visual parent, not the QObject owner. The page still belongs to view_ and
        // is not deleted with the window.
        view_->setParentItem(window_->contentItem());
        // An item does not take its parent's size by itself. Without this the page would be zero
        // by zero and paint no background behind the dialogs.
        view_->setSize(window_->size());
        window_->show();
        // Mouse events and grabs need a window that is really on screen, so the tests start after
        // it is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    // The order runs from the user to the used: the page goes before its window, QML objects
    // before their engine, and the app with its providers last, since bindings may read them until
    // then.
    void TearDown() override
    {
        view_.reset();
        window_.reset();
        engine_.reset();
        app_.reset();
    }

    static QString renderDir() { return QStringLiteral(KALIMOR_RENDER_DIR "/settings"); }

    // The references returned by these helpers point into app_ and end with it.
    QuranProviders& quran() { return app_->providers().quran; }
    TabsNotifier& tabs() { return app_->providers().workspace.tabsProvider; }
    AccountNotifier& account()
    {
        AccountNotifier* notifier = app_->root().screenContext().account();
        EXPECT_NE(notifier, nullptr);
        return *notifier;
    }

    void setTheme(const char* name)
    {
        app_->theme().setAppTheme(QString::fromLatin1(name));
        // Theme colours change over an animation. Waiting for its end gives pictures and colour
        // checks the final values instead of a blend of two themes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app_->theme().isAnimating(); }, 3000));
    }

    // The dialogs the openers made, owned by the page they were opened from.
    QList<QObject*> dialogs() const
    {
        // These are the page's QObject children, not its visual ones. A dialog is recognised by
        // having an "opened" property, whatever its state, so one that is closed but not yet
        // deleted is still counted.
        QList<QObject*> found;
        for (QObject* child : view_->children()) {
            if (child->metaObject()->indexOfProperty("opened") >= 0)
                found.append(child);
        }
        return found;
    }

    // Opens a dialog through the page's function and waits until it stands.
    QObject* open(const char* function)
    {
        QMetaObject::invokeMethod(view_.get(), function);
        QObject* dialog = nullptr;
        const bool opened = QTest::qWaitFor(
            [&] {
                // The list is read afresh on each poll, and exactly one dialog must be there.
                // After a previous dialog was closed this also waits until it has left the page,
                // so a test must close one before opening the next.
                const QList<QObject*> shown = dialogs();
                dialog = shown.size() == 1 ? shown.first() : nullptr;
                // A Qt Quick Controls popup reports opened once its enter transition has ended, so
                // clicks that follow meet a dialog at its final place.
                return dialog && dialog->property("opened").toBool();
            },
            2000);
        EXPECT_TRUE(opened) << function;
        return opened ? dialog : nullptr;
    }

    // The QPointer turns null when the dialog is deleted, so a dialog that destroys itself on
    // closing counts as closed just like one that merely hides. A raw pointer would dangle here.
    static bool waitClosed(const QPointer<QObject>& dialog)
    {
        return QTest::qWaitFor([&] { return !dialog || !dialog->property("visible").toBool(); }, 2000);
    }

    void click(const QString& name)
    {
        // The search starts at the window's content item and not at the page, because popups are
        // shown in the window's overlay.
        QQuickItem* item = test::findItem(window_->contentItem(), name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        // The click goes to the item's centre in window coordinates. The item must therefore lie
        // in view: nothing here scrolls to it first.
        QTest::mouseClick(window_.get(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    void grab(const QString& name)
    {
        // The pointer away from the card, so that nothing shows its hover.
        QTest::mouseMove(window_.get(), QPoint(6, window_->height() - 6));
        // Gives hover effects and other short transitions time to run out after the pointer has
        // moved.
        QTest::qWait(250);
        const QImage image = window_->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QDir(renderDir()).filePath(name + QStringLiteral(".png"))));
    }

    // Members are destroyed in reverse order of declaration, which is the same order TearDown
    // uses. Keep app_ first and view_ last.
    std::unique_ptr<test::TestApp> app_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQuickItem> view_;
};

TEST_F(SettingsViewTest, HandbookOpensOnceAndOnlyActivatesAnOpenOne)
{
    // The tabs the workspace starts with are not fixed here, so the checks count from this number.
    const int before = static_cast<int>(tabs().get().tabs.size());

    // No handbook tab yet: the button closes the help and opens one.
    QPointer<QObject> help = open("help");
    ASSERT_TRUE(help);
    // A second request while it is open opens nothing more.
    QMetaObject::invokeMethod(view_.get(), "help");
    EXPECT_EQ(dialogs().size(), 1);
    click(QStringLiteral("openHandbook"));
    EXPECT_TRUE(waitClosed(help));
    ASSERT_EQ(tabs().get().tabs.size(), before + 1);
    // A copy, so that its id can still be compared after further tabs have been opened.
    const WorkspaceTab handbook = tabs().get().active();
    EXPECT_EQ(handbook.kind, TabKind::handbuch);
    EXPECT_EQ(handbook.title, QStringLiteral("Handbuch"));

    // Another tab in front; the button brings the handbook back, adding none.
    test::openQuranTab(app_->providers().workspace, 2);
    // Makes sure that the Quran tab really took the front. Otherwise the last check would pass
    // even if the button did nothing.
    ASSERT_NE(tabs().get().activeId, handbook.id);
    help = open("help");
    ASSERT_TRUE(help);
    click(QStringLiteral("openHandbook"));
    EXPECT_TRUE(waitClosed(help));
    // Two more than at the start: the handbook from the first click and the Quran tab. A second
    // handbook would make it three.
    EXPECT_EQ(tabs().get().tabs.size(), before + 2);
    EXPECT_EQ(tabs().get().activeId, handbook.id);
}

TEST_F(SettingsViewTest, ShowingAScaleOutsideTheSliderLeavesItStored)
{
    // Above the slider's upper end of 1.4, and set before the dialog is built, so that the slider
    // has to clamp it while being set up.
    quran().fontScaleProvider.set(1.6);
    QObject* dialog = open("settings");
    ASSERT_NE(dialog, nullptr);
    // Leaves time for a write that a slider might send on its own after being clamped. Checking at
    // once could miss it.
    QTest::qWait(100);
    EXPECT_EQ(quran().fontScaleProvider.get(), 1.6);
    QQuickItem* percent = test::findItem(window_->contentItem(), QStringLiteral("scalePercent"));
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(percent->property("text").toString(), QStringLiteral("160 %"));
    QQuickItem* slider = test::findItem(window_->contentItem(), QStringLiteral("fontScaleSlider"));
    ASSERT_NE(slider, nullptr);
    // The handle stands at its end while the label beside it shows the stored 160 %, so the two
    // read different values on purpose.
    EXPECT_DOUBLE_EQ(slider->property("value").toDouble(), 1.4);

    // A press at the slider's left end is a move by the user: it writes.
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, slider->mapToScene(QPointF(2, slider->height() / 2)).toPoint());
    // Exact comparison works because the written value is rounded to two decimals and held to the
    // range, which at the left end gives 0.85.
    ASSERT_TRUE(QTest::qWaitFor([&] { return quran().fontScaleProvider.get() == 0.85; }, 1000))
        << quran().fontScaleProvider.get();
    EXPECT_EQ(percent->property("text").toString(), QStringLiteral("85 %"));
}

TEST_F(SettingsViewTest, ClickingTranslationsFollowsTheToggleRule)
{
    // Starts from a single selected key, the case in which the toggle rule refuses to remove it.
    quran().selectedTranslationsProvider.set({QStringLiteral("en_sahih")});
    QObject* dialog = open("settings");
    ASSERT_NE(dialog, nullptr);
    auto* state = dialog->property("settings").value<SettingsDialogState*>();
    ASSERT_NE(state, nullptr);
    // Guards the clicks below against a list that came up nearly empty.
    ASSERT_GT(state->translations()->count(), 2);

    // The only selected one refuses to go, and its box stays ticked.
    click(QStringLiteral("translation_en_sahih"));
    // The value should not change, so there is nothing to wait for. The pause lets a late write
    // show up before the check.
    QTest::qWait(50);
    EXPECT_EQ(quran().selectedTranslationsProvider.get(), QStringList{QStringLiteral("en_sahih")});
    // A German translation stands before the English ones in the shipped list.
    click(QStringLiteral("translation_de_morvaken"));
    // Read straight after the click without polling, so the selection has to be written while the
    // click is being handled. The new key stands first although it was chosen last.
    EXPECT_EQ(quran().selectedTranslationsProvider.get(),
              (QStringList{QStringLiteral("de_morvaken"), QStringLiteral("en_sahih")}));
    // The same click that was refused above now succeeds, because de_morvaken remains selected.
    click(QStringLiteral("translation_en_sahih"));
    EXPECT_EQ(quran().selectedTranslationsProvider.get(), QStringList{QStringLiteral("de_morvaken")});
}

TEST_F(SettingsViewTest, SigningOutResetsTheAccountAndCloses)
{
    account().signIn(QStringLiteral("amina@example.org"), QStringLiteral("amina"));
    // Signing in alone is not enough for this test: onboarding is finished too, so that the
    // bootstrap comes up on the shell page checked below.
    account().finishOnboarding(std::nullopt);
    // What the program's root view starts; it then follows the account.
    app_->bootstrap().start();
    ASSERT_EQ(app_->bootstrap().page(), Bootstrap::Shell);
    QPointer<QObject> dialog = open("settings");
    ASSERT_TRUE(dialog);
    QQuickItem* letter = test::findItem(window_->contentItem(), QStringLiteral("avatarLetter"));
    ASSERT_NE(letter, nullptr);
    // The account is called "amina"; the card shows its first letter in upper case.
    EXPECT_EQ(letter->property("text").toString(), QStringLiteral("A"));

    click(QStringLiteral("signOut"));
    EXPECT_TRUE(waitClosed(dialog));
    // Compared with the whole reset state, so a field left over from the old account would fail
    // the test.
    EXPECT_EQ(account().current(), AccountState::reset());
    // The root view follows the page: the first-run flow replaces the shell.
    EXPECT_EQ(app_->bootstrap().page(), Bootstrap::Onboarding);
}

TEST_F(SettingsViewTest, RendersBothDialogsLightAndDark)
{
    account().signIn(QStringLiteral("amina.rahman@example.org"), QStringLiteral("Amina Rahman"));
    // Three pictures for each of two themes make six files, such as help-light.png and
    // settings-scrolled-dark.png.
    for (const char* theme : {"light", "dark"}) {
        setTheme(theme);
        const QString suffix = QLatin1Char('-') + QString::fromLatin1(theme);
        QPointer<QObject> help = open("help");
        ASSERT_TRUE(help);
        grab(QStringLiteral("help") + suffix);
        QMetaObject::invokeMethod(help, "close");
        // open() accepts just one dialog on the page, so the help has to be gone before the
        // settings are asked for.
        ASSERT_TRUE(waitClosed(help));

        QPointer<QObject> settings = open("settings");
        ASSERT_TRUE(settings);
        grab(QStringLiteral("settings") + suffix);
        // The lower half: word audio and the translations.
        QQuickItem* flick = test::findItem(window_->contentItem(), QStringLiteral("settingsScroller"));
        ASSERT_NE(flick, nullptr);
        // Content height minus visible height is the furthest scroll position: 1200 of content in
        // a view of 500 gives 700, which puts the last row at the lower edge.
        flick->setProperty("contentY", flick->property("contentHeight").toDouble() - flick->height());
        grab(QStringLiteral("settings-scrolled") + suffix);
        QMetaObject::invokeMethod(settings, "close");
        ASSERT_TRUE(waitClosed(settings));
    }
}

// The word-audio switch, off, must stand out from the dialog's surface in
// every theme: its track's outline and its handle are all that show it.
TEST_F(SettingsViewTest, TheSwitchOffStandsOutFromTheDialog)
{
    // Set before the dialog opens, so that the switch is built in its off state and no change of
    // state is animating.
    app_->providers().quran.wordAudioEnabledProvider.set(false);
    for (const char* theme : {"light", "sepia", "dark"}) {
        // Adds the theme's name to failures inside the loop, which would otherwise look alike for
        // all three.
        SCOPED_TRACE(theme);
        setTheme(theme);
        QPointer<QObject> settings = open("settings");
        ASSERT_TRUE(settings);
        QQuickItem* toggle = test::findItem(window_->contentItem(), QStringLiteral("wordAudioSwitch"));
        ASSERT_NE(toggle, nullptr);
        // The colours below mean something only for the off state, so that is made sure first.
        ASSERT_FALSE(toggle->property("checked").toBool());
        auto* track = qvariant_cast<QQuickItem*>(toggle->property("indicator"));
        ASSERT_NE(track, nullptr);
        // The handle is taken to be the track's first child item. Adding another child before it
        // would make this test measure the wrong one.
        ASSERT_FALSE(track->childItems().isEmpty());
        // Read after setTheme has waited for the animation, so this is the theme's final surface
        // colour.
        const QColor surface = app_->theme().roles().surface;
        const QObject* border = qvariant_cast<QObject*>(track->property("border"));
        ASSERT_NE(border, nullptr);
        // A line of no width is invisible whatever its colour, so the contrast check alone would
        // not be enough.
        EXPECT_GE(border->property("width").toDouble(), 1.0);
        const QColor outline = border->property("color").value<QColor>();
        const QColor handle = track->childItems().first()->property("color").value<QColor>();
        // Outline and handle are each measured against the dialog's surface, not against each
        // other, and both have to reach the minimum.
        EXPECT_GE(contrastRatio(outline, surface), kMinControlContrast) << outline.name().toStdString();
        EXPECT_GE(contrastRatio(handle, surface), kMinControlContrast) << handle.name().toStdString();
        QQuickItem* flick = test::findItem(window_->contentItem(), QStringLiteral("settingsScroller"));
        ASSERT_NE(flick, nullptr);
        // Scrolled for the picture alone; the checks above read properties and do not depend on
        // what is in view.
        flick->setProperty("contentY", flick->property("contentHeight").toDouble() - flick->height());
        grab(QStringLiteral("settings-switch-off-") + QString::fromLatin1(theme));
        QMetaObject::invokeMethod(settings, "close");
        ASSERT_TRUE(waitClosed(settings));
    }
}

// The shell's F1 and its settings function, as the top bar calls them.
TEST(ShellDialogs, F1OpensTheHelpOnceAndEscClosesIt)
{
    if (!test::hasShippedContent())
        GTEST_SKIP() << "the content is not built";
    // Declared before the view so that it is destroyed after it: the shell's QML works on this
    // app's state.
    std::unique_ptr<test::TestApp> app = test::openShippedContent();
    ASSERT_NE(app, nullptr);
    test::ShownView view;
    QString error;
    ASSERT_TRUE(view.show(QStringLiteral("Shell/workspace/AppShell.qml"), {}, QSize(1200, 800),
                          app->theme().colors().background, &error))
        << error.toStdString();
    QQuickItem* shell = view.item();
    // QML types get a generated suffix on their class name, such as _QMLTYPE_12, so the comparison
    // is by prefix. Hidden dialogs are left out, so one that is closed but not yet deleted does
    // not count.
    const auto shown = [shell](const char* type) {
        QList<QObject*> found;
        for (QObject* child : shell->children()) {
            if (QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String(type))
                && child->property("visible").toBool())
                found.append(child);
        }
        return found;
    };

    // The key goes to the window and not to an item, so it takes the route of a real key press
    // through focus and shortcuts.
    QTest::keyClick(view.window(), Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("ShortcutsHelpDialog").size() == 1; }, 2000));
    // Lets the opening finish, so that the second F1 meets a dialog that already stands.
    QTest::qWait(250);
    QTest::keyClick(view.window(), Qt::Key_F1);
    // A second dialog would need a moment to appear; without the pause the count could be right
    // merely because it was taken too early.
    QTest::qWait(50);
    EXPECT_EQ(shown("ShortcutsHelpDialog").size(), 1);
    QTest::keyClick(view.window(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("ShortcutsHelpDialog").isEmpty(); }, 2000));

    QMetaObject::invokeMethod(shell, "openSettings");
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("SettingsDialog").size() == 1; }, 2000));
    // Esc is sent after the opening has had time to finish, as for the help above.
    QTest::qWait(250);
    QTest::keyClick(view.window(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("SettingsDialog").isEmpty(); }, 2000));
}

} // namespace
} // namespace kalimor
