// The first-run flow: its step rule, the sign-in form's checks and outcomes,
// the preferences' writes, and how each step looks at the brand panel's
// breakpoint in the light and the dark theme.
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/features/account/onboarding/onboarding_flow.h"
#include "app/state/account/account.h"
#include "app/state/account/api_client.h"
#include "app/state/providers.h"
#include "app/theme/fonts.h"
#include "app/core/asset_paths.h"
#include "app/theme/theme.h"
#include "tests/support/fixture_app.h"
#include "tests/support/render.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

// A root's options with `saved` stored, as an earlier run left its account.
test::TestAppOptions withAccount(const std::optional<AccountState>& saved)
{
    test::TestAppOptions options;
    // No value leaves the key out of the store altogether, which is how the tests stand for a
    // first installation. Storing AccountState::firstStart() is a different input, since a record
    // then exists and has to be read.
    if (saved)
        options.storedPreferences.append({AccountState::kPreferenceKey, saved->toJsonText()});
    return options;
}

std::unique_ptr<test::TestApp> appWithAccount(const std::optional<AccountState>& saved)
{
    // Handed out by pointer so that a test can declare it first and the flow or form after it. The
    // later object is then destroyed first, while the context it was given still exists.
    return std::make_unique<test::TestApp>(withAccount(saved));
}

TEST(OnboardingFlowState, StartsAtTheAccountStepOnlyWhenOnboardingIsDone)
{
    // Steps count from 0 in the order welcome, tour, account, prefs. An empty store makes the
    // account AccountState::firstStart(), the same state the third case stores outright, so both
    // open at step 2. The state after a sign-out goes through the whole flow from 0.
    struct Case {
        const char* name;
        std::optional<AccountState> saved;
        int start;
    };
    const Case cases[] = {
        {"first installation", std::nullopt, 2},
        {"after a sign-out", AccountState::reset(), 0},
        {"onboarded, signed out", AccountState::firstStart(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto app = appWithAccount(c.saved);
        OnboardingFlowState flow;
        EXPECT_EQ(flow.step(), 0); // no context yet: nothing read
        flow.setContext(&app->root().screenContext());
        EXPECT_EQ(flow.step(), c.start);
        // Read once: a later change of the account does not move the flow.
        app->providers().accountProvider.notifier().finishOnboarding();
        // Taking the context away and giving it back is the occasion for a second read. In the
        // sign-out case the account is now onboarded, so reading it again would move the flow from
        // 0 to 2.
        flow.setContext(nullptr);
        flow.setContext(&app->root().screenContext());
        EXPECT_EQ(flow.step(), c.start);
    }
}

TEST(OnboardingFlowState, AdvancesToTheLastStepAndStaysThere)
{
    // The reset account starts the flow at 0, so the calls below walk its full range.
    auto app = appWithAccount(AccountState::reset());
    OnboardingFlowState flow;
    flow.setContext(&app->root().screenContext());
    // The spy is made after setContext(), so that a step change caused by the context is not
    // counted among those of next().
    QSignalSpy changed(&flow, &OnboardingFlowState::stepChanged);
    for (int i = 0; i < 5; ++i)
        flow.next();
    // Five calls from step 0 give 1, 2, 3 and then twice nothing. The calls at the end send no
    // signal either, hence three signals and not five.
    EXPECT_EQ(flow.step(), 3);
    EXPECT_EQ(changed.size(), 3);
}

TEST(OnboardingFlowState, ShowsTheBrandPanelFrom880Pixels)
{
    EXPECT_TRUE(OnboardingFlowState::brandPanelFits(880));
    EXPECT_TRUE(OnboardingFlowState::brandPanelFits(1512));
    EXPECT_FALSE(OnboardingFlowState::brandPanelFits(879));
    // A width between the two whole pixels keeps the comparison free of rounding: 879.5 rounded
    // would be 880 and would let the panel in.
    EXPECT_FALSE(OnboardingFlowState::brandPanelFits(879.5));
}

TEST(SignInForm, ChecksTheEmailBeforeThePassword)
{
    const QString badEmail = QStringLiteral("Bitte gib eine gültige E-Mail-Adresse ein.");
    const QString shortPassword = QStringLiteral("Das Passwort ist zu kurz (mind. 4 Zeichen).");
    struct Case {
        const char* email;
        const char* password;
        // No value means that the input may be sent. Otherwise it holds a single message, as the
        // check ends at the first fault it finds.
        std::optional<QString> problem;
    };
    // The e-mail rule asks for the two characters anywhere and in any order, so it is far looser
    // than a real address check. The password rule counts characters as typed: three are refused,
    // four pass, whatever they are.
    const Case cases[] = {
        {"user@example", "secret", badEmail},     // "@" without "."
        {"user.example.com", "secret", badEmail}, // "." without "@"
        {"", "", badEmail},                       // both wrong: only the e-mail message
        {"a.b@c", "secret", std::nullopt},        // the point before the "@"
        {"@.", "abcd", std::nullopt},             // the two characters are all there is
        {"u@x.de", "abc", shortPassword},
        {"u@x.de", "    ", std::nullopt},         // four blanks count
        {"u@x.de", "abcd", std::nullopt},
    };
    for (const Case& c : cases) {
        // The label joins both inputs because several cases share the same address and differ in
        // the password alone.
        SCOPED_TRACE(std::string(c.email) + " / " + c.password);
        EXPECT_EQ(signInProblem(QString::fromUtf8(c.email), QString::fromUtf8(c.password)), c.problem);
    }
}

// A form whose sending is held by the test, to answer it at will.
struct HeldSubmit {
    int calls = 0;
    QString email;
    QString password;
    // The form's completion callback, empty until the form has sent something. Calling it plays
    // the part of the answer.
    Done<Nothing> pending;
    // The returned function keeps a pointer to this object, so the object must stay in place and
    // outlive the form's use of it. The tests declare it before the form for that reason.
    AccountStepForm::Submit submit()
    {
        return [this](const QString& e, const QString& p, Done<Nothing> done) {
            ++calls;
            email = e;
            password = p;
            // The callback is kept instead of called, which leaves the form busy for as long as
            // the test wants.
            pending = std::move(done);
        };
    }
};

TEST(SignInForm, ShowsEachOutcomeAndIgnoresASecondSubmitWhileBusy)
{
    struct Case {
        const char* name;
        std::function<Outcome<Nothing>()> answer;
        bool advanced;
        QString message;
    };
    // A success advances and shows no text. An ApiException shows the message it carries, while
    // any other exception is replaced by one general sentence, so "keychain locked" does not reach
    // the reader of the form.
    const Case cases[] = {
        {"success", [] { return Outcome<Nothing>::success({}); }, true, QString()},
        {"server refuses",
         [] {
             return Outcome<Nothing>::failure(std::make_exception_ptr(ApiException(
                 QStringLiteral("unauthorized"), QStringLiteral("E-Mail oder Passwort ist falsch."), 401)));
         },
         false, QStringLiteral("E-Mail oder Passwort ist falsch.")},
        {"anything else",
         [] { return Outcome<Nothing>::failure(std::make_exception_ptr(std::runtime_error("keychain locked"))); },
         false, QStringLiteral("Etwas ist schiefgelaufen.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldSubmit held;
        // Empty settings leave both fields blank, so what is sent below comes from the setters
        // alone.
        AccountStepForm form(SignInSettings{});
        form.setSubmit(held.submit());
        QSignalSpy advanced(&form, &AccountStepForm::advanced);
        form.setEmail(QStringLiteral("  leser@example.org "));
        // With its blanks this password has five characters and passes the minimum of four. If the
        // form trimmed it as it trims the address, "pw1" would have three and nothing would be
        // sent.
        form.setPassword(QStringLiteral(" pw1 "));
        form.submit();
        // `pending` is filled once the form has sent. Stopping here on failure keeps the test from
        // calling an empty callback further down.
        ASSERT_TRUE(form.busy());
        EXPECT_EQ(held.email, QStringLiteral("leser@example.org")); // trimmed
        EXPECT_EQ(held.password, QStringLiteral(" pw1 "));          // as typed
        form.submit(); // busy: ignored
        EXPECT_EQ(held.calls, 1);

        // The answer is given by a direct call, so the form's new state can be checked on the next
        // lines without running the event loop.
        held.pending(c.answer());
        // Busy ends after a failure as well as after a success, which is what lets the user
        // correct the input and send again.
        EXPECT_FALSE(form.busy());
        EXPECT_EQ(advanced.size(), c.advanced ? 1 : 0);
        EXPECT_EQ(form.errorMessage(), c.message);
    }
}

TEST(SignInForm, AValidationMessageSendsNothingAndStaysUntilTheNextSubmit)
{
    HeldSubmit held;
    AccountStepForm form(SignInSettings{});
    form.setSubmit(held.submit());
    // This address has a point but no "@", and the password is still empty. Both checks would
    // fail, and the e-mail message is the one expected.
    form.setEmail(QStringLiteral("kein-at.de"));
    form.submit();
    // The checks run before the submit function is called, so a refused input neither reaches it
    // nor makes the form busy.
    EXPECT_EQ(held.calls, 0);
    EXPECT_FALSE(form.busy());
    EXPECT_EQ(form.errorMessage(), QStringLiteral("Bitte gib eine gültige E-Mail-Adresse ein."));
    form.setEmail(QStringLiteral("a@b.de")); // editing keeps the message
    EXPECT_FALSE(form.errorMessage().isEmpty());
    form.setPassword(QStringLiteral("abcd"));
    form.submit();
    // The second submission has been sent but not answered here. The old message is therefore
    // cleared when sending begins and does not wait for the outcome.
    EXPECT_TRUE(form.errorMessage().isEmpty());
    EXPECT_EQ(held.calls, 1);
}

TEST(SignInForm, PrefillsFromTheSettingsAndShowsTheHintOnlyWithADemoAccount)
{
    AccountStepForm demo(SignInSettings{QStringLiteral("demo@x.de"), QStringLiteral("kvas7093"), QStringLiteral("n@x.de")});
    EXPECT_EQ(demo.email(), QStringLiteral("demo@x.de"));
    EXPECT_EQ(demo.password(), QStringLiteral("kvas7093"));
    // The hint goes with the demo values: the same form made from empty settings below has blank
    // fields and no hint.
    EXPECT_TRUE(demo.demoHintVisible());
    AccountStepForm empty(SignInSettings{});
    EXPECT_TRUE(empty.email().isEmpty());
    EXPECT_TRUE(empty.password().isEmpty());
    EXPECT_FALSE(empty.demoHintVisible());
}

TEST(SignInForm, SignsInLocallyThroughTheAccount)
{
    auto app = appWithAccount(std::nullopt);
    AccountStepForm form(SignInSettings{});
    // No submit function is set in this test, so the form takes its own way through the context to
    // the account.
    form.setContext(&app->root().screenContext());
    EXPECT_EQ(form.footnote(), QStringLiteral("Deine Daten bleiben nur auf diesem Gerät."));
    QSignalSpy advanced(&form, &AccountStepForm::advanced);
    form.setEmail(QStringLiteral(" maryam.k@example.org"));
    form.setPassword(QStringLiteral("1234"));
    form.submit();
    // The sign-in may finish in a later turn of the event loop. The wait ends as soon as the form
    // is no longer busy, and five seconds is just the limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.busy(); }, 5000));
    EXPECT_TRUE(form.errorMessage().isEmpty()) << form.errorMessage().toStdString();
    EXPECT_EQ(advanced.size(), 1);
    const AccountState& state = app->providers().accountProvider.notifier().current();
    EXPECT_TRUE(state.signedIn);
    // The display name is derived from the address: the part before the "@", taken after the
    // leading blank was trimmed.
    EXPECT_EQ(state.name, QStringLiteral("maryam.k"));
    EXPECT_EQ(state.email, QStringLiteral("maryam.k@example.org"));
}

TEST(PrefsStep, TranslationTapsAndTheFontChipTolerance)
{
    struct Reorder {
        QStringList previous;
        QString key;
        QStringList next;
    };
    // The tapped key moves to the front, the others keep their order, and no key appears twice:
    // de_a, en_b, es_c with a tap on es_c becomes es_c, de_a, en_b. A key that was not in the list
    // is added at the front, and tapping the first one changes nothing.
    const Reorder reorders[] = {
        {{}, QStringLiteral("en_sahih"), {QStringLiteral("en_sahih")}},
        {{QStringLiteral("de_a"), QStringLiteral("en_b")}, QStringLiteral("de_a"), {QStringLiteral("de_a"), QStringLiteral("en_b")}},
        {{QStringLiteral("de_a"), QStringLiteral("en_b"), QStringLiteral("es_c")}, QStringLiteral("es_c"),
         {QStringLiteral("es_c"), QStringLiteral("de_a"), QStringLiteral("en_b")}},
        {{QStringLiteral("de_a")}, QStringLiteral("tr_x"), {QStringLiteral("tr_x"), QStringLiteral("de_a")}},
    };
    for (const Reorder& r : reorders)
        EXPECT_EQ(translationsWithFirst(r.previous, r.key), r.next);

    // The match allows a small difference, for scales that come back slightly off after being
    // stored or computed. A distance of 0.0005 still matches, 0.05 does not, so a scale of 1.05
    // belongs neither to the 1.0 chip nor to the 1.2 chip.
    EXPECT_TRUE(fontScaleMatches(1.0005, 1.0));
    EXPECT_FALSE(fontScaleMatches(1.05, 1.0));
    EXPECT_FALSE(fontScaleMatches(1.05, 1.2));
    EXPECT_TRUE(fontScaleMatches(1.2, 1.2));
}

QStringList selectedKeys(const PrefChoiceModel& model)
{
    // A list instead of a single key, so that a test also notices two selected choices or none at
    // all.
    QStringList keys;
    for (const PrefChoice& c : model.records()) {
        if (c.selected)
            keys.append(c.key);
    }
    return keys;
}

TEST(PrefsStep, EveryTapWritesItsCellAndTheChoicesFollowTheCells)
{
    auto app = appWithAccount(AccountState::reset());
    Providers& p = app->providers();
    PrefsStepChoices prefs;
    prefs.setContext(&app->root().screenContext());

    // Nothing has been tapped yet, so these are the start values of the cells. A font chip's key
    // is the number written as text, "1" for 1.0.
    EXPECT_EQ(selectedKeys(*prefs.languages()), QStringList{QStringLiteral("de")});
    EXPECT_EQ(selectedKeys(*prefs.themes()), QStringList{QStringLiteral("dark")});
    EXPECT_EQ(selectedKeys(*prefs.fontSizes()), QStringList{QStringLiteral("1")});

    prefs.chooseScript(QStringLiteral("indopak"));
    prefs.chooseLayout(QStringLiteral("wordByWord"));
    prefs.chooseFontSize(QStringLiteral("1.4"));
    prefs.chooseTafsir(QStringLiteral("muyassar"));
    prefs.chooseLanguage(QStringLiteral("es"));
    // Read from the providers and not from the models, which shows that each tap reached the cell
    // behind it. The key "1.4" has to arrive as the number 1.4.
    EXPECT_EQ(p.quran.quranScriptProvider.get(), QuranScript::indopak);
    EXPECT_EQ(p.quran.mushafLayoutProvider.get(), MushafLayout::wordByWord);
    EXPECT_EQ(p.quran.fontScaleProvider.get(), 1.4);
    EXPECT_EQ(p.quran.tafsirKeyProvider.get(), QStringLiteral("muyassar"));
    // The language is kept in the account's state, unlike the reading settings above, which have
    // cells of their own.
    EXPECT_EQ(p.accountProvider.notifier().current().prefLang, QStringLiteral("es"));
    EXPECT_EQ(selectedKeys(*prefs.scripts()), QStringList{QStringLiteral("indopak")});
    EXPECT_EQ(selectedKeys(*prefs.languages()), QStringList{QStringLiteral("es")});

    // A scale written elsewhere selects no chip; "system" selects no tile.
    p.quran.fontScaleProvider.set(1.05);
    p.appThemeProvider.set(AppTheme::system);
    // Both values were written past `prefs`, and nothing was called on it since. The models have
    // to notice such changes by themselves.
    EXPECT_TRUE(selectedKeys(*prefs.fontSizes()).isEmpty());
    EXPECT_TRUE(selectedKeys(*prefs.themes()).isEmpty());
}

TEST(PrefsStep, BothClosingButtonsFinishAndKeepTheChoices)
{
    {
        // Each button gets an app of its own, so the finished state left by the first cannot make
        // the second pass.
        auto app = appWithAccount(AccountState::reset());
        PrefsStepChoices prefs;
        prefs.setContext(&app->root().screenContext());
        prefs.chooseLanguage(QStringLiteral("ar"));
        prefs.chooseTheme(QStringLiteral("sepia"));
        prefs.finish();
        const AccountState& s = app->providers().accountProvider.notifier().current();
        EXPECT_TRUE(s.onboardingDone);
        EXPECT_EQ(s.prefLang, QStringLiteral("ar"));
        EXPECT_EQ(app->providers().appThemeProvider.get(), AppTheme::sepia);
    }
    {
        auto app = appWithAccount(AccountState::reset());
        PrefsStepChoices prefs;
        prefs.setContext(&app->root().screenContext());
        prefs.chooseTheme(QStringLiteral("light"));
        // Skipping does not undo the theme, because a tap writes its cell at once and does not
        // wait for the closing button. The language was not tapped here and stays at "de".
        prefs.skip();
        const AccountState& s = app->providers().accountProvider.notifier().current();
        EXPECT_TRUE(s.onboardingDone);
        EXPECT_EQ(s.prefLang, QStringLiteral("de"));
        EXPECT_EQ(app->providers().appThemeProvider.get(), AppTheme::light);
        // Stored at once.
        EXPECT_TRUE(app->preferences().getString(AccountState::kPreferenceKey)->contains(QStringLiteral("\"onboardingDone\":true")));
    }
}

// The sign-in form from the keyboard alone: the e-mail field has the focus,
// Tab reaches the password, Enter there signs in.
TEST(OnboardingViews, TheAccountStepWorksFromTheKeyboard)
{
    auto app = appWithAccount(std::nullopt); // a first installation: the account step
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Kalimor/Account/onboarding/OnboardingFlow.qml")));
    QQuickWindow window;
    window.resize(1000, 800);
    // In the window before it completes, as the root view's page is.
    std::unique_ptr<QObject> object(component.beginCreate(engine.rootContext()));
    // A QML error leaves the object null. The component's error text then says which line failed,
    // and the test stops before using it.
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(object.get());
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(1000, 800));
    // Creation is split in two so that the item already has its window and size when its
    // completion handlers run. With a plain create() they would run on an item that is in no
    // window yet.
    component.completeCreate();
    window.show();
    // Key events go to the item with active focus, and there is one only while the window is
    // active. Without the wait that follows, the first keys could be lost.
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* form = object->findChild<AccountStepForm*>();
    ASSERT_TRUE(form);

    // Sends one key click for each character, converted to Latin-1, so the text must not hold
    // characters outside that set.
    auto type = [&](const QString& text) {
        for (QChar c : text)
            QTest::keyClick(&window, c.toLatin1());
    };
    // The focused field is recognised by its text: it is the e-mail field when it shows the form's
    // address. The wait below also asks for an address that is not empty, since without focus this
    // returns an empty text and two empty texts would match at once.
    auto focusedText = [&] { return window.activeFocusItem() ? window.activeFocusItem()->property("text").toString() : QString(); };
    // The step comes in with its transition; then the e-mail field has the keyboard.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->email().isEmpty() && focusedText() == form->email(); }, 2000))
        << (window.activeFocusItem() ? window.activeFocusItem()->metaObject()->className() : "none");
    // Replace the pre-filled address by typing.
    QTest::keySequence(&window, QKeySequence::SelectAll);
    type(QStringLiteral("leser@example.org"));
    EXPECT_EQ(form->email(), QStringLiteral("leser@example.org"));
    QTest::keyClick(&window, Qt::Key_Tab);
    // The password field may be pre-filled like the e-mail field. Selecting its content first
    // makes the typed text replace it instead of joining it.
    QTest::keySequence(&window, QKeySequence::SelectAll);
    type(QStringLiteral("geheim"));
    EXPECT_EQ(form->password(), QStringLiteral("geheim"));
    QTest::keyClick(&window, Qt::Key_Return);
    // Return only starts the sign-in, so the test waits for the account itself to report it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->providers().accountProvider.notifier().current().signedIn; }, 3000));
    EXPECT_EQ(app->providers().accountProvider.notifier().current().email, QStringLiteral("leser@example.org"));
}

// Each step rendered at the breakpoint and one pixel below it, light and
// dark, into the build tree's render folder.
TEST(OnboardingViews, RenderEveryStepAtTheBreakpoint)
{
    test::FixtureApp fixture;
    test::FixtureAppOptions options;
    // Starting from the reset account puts the flow at step 0. From any later start the four
    // pictures would get the wrong names.
    options.app = withAccount(AccountState::reset());
    ASSERT_TRUE(fixture.open({}, options));
    test::TestApp& app = fixture.app();
    registerFonts(defaultAssetsDir() + QStringLiteral("/fonts"));

    const QString outDir = QStringLiteral(KALIMOR_RENDER_DIR "/onboarding");
    // Saving an image does not create folders. mkpath() makes the missing ones and also succeeds
    // when the folder is already there from an earlier run.
    QDir().mkpath(outDir);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Indexed by the flow's step, so the order here must follow the order of the steps.
    const char* stepNames[] = {"welcome", "tour", "account", "prefs"};
    for (AppTheme theme : {AppTheme::light, AppTheme::dark}) {
        app.providers().appThemeProvider.set(theme);
        // A change of theme is animated. Pictures taken before it has ended would show colours
        // between the two themes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app.theme().isAnimating(); }, 2000));
        for (int width : {880, 879}) {
            QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Kalimor/Account/onboarding/OnboardingFlow.qml")));
            // The flow only moves forward, so each width and theme needs a fresh object to begin
            // at the first step again.
            std::unique_ptr<QObject> object(component.create());
            ASSERT_TRUE(object) << component.errorString().toStdString();
            auto* item = qobject_cast<QQuickItem*>(object.get());
            auto* flow = object->findChild<OnboardingFlowState*>();
            ASSERT_TRUE(flow);
            QQuickWindow window;
            window.resize(width, 900);
            item->setParentItem(window.contentItem());
            item->setSize(QSizeF(width, 900));
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            for (int step = 0; step < 4; ++step) {
                if (step > 0)
                    flow->next();
                QTest::qWait(320); // the 200 ms transition, settled
                const QImage image = window.grabWindow();
                const QString path = QStringLiteral("%1/%2-%3-%4.png")
                                         .arg(outDir, QString::fromLatin1(stepNames[step]),
                                              appThemeName(theme), QString::number(width));
                ASSERT_TRUE(image.save(path)) << path.toStdString();
                EXPECT_FALSE(test::isFlat(image));
                // The brand panel's dark gradient fills the left edge only at 880.
                const QColor left = image.pixelColor(5, 450);
                // The pixel sampled lies 5 from the left edge. At 880 it must be dark in the light
                // theme too, where the panel's gradient shows. At 879 the theme decides how dark
                // the page is, so the check there is that the pixel differs from one fixed colour.
                if (width == 880)
                    EXPECT_LT(left.lightness(), 60) << path.toStdString();
                else
                    EXPECT_NE(left, QColor(0x22, 0x1C, 0x15)) << path.toStdString();
            }
            // The window is declared after the object and would be destroyed before it at the end
            // of the pass. The reset takes the item down while its window still exists.
            object.reset();
        }
    }
}

} // namespace
} // namespace kalimor
