// Start-up: the start values the saved workspace gives, the account and
// update objects of a build without server addresses, and the home view's
// choice of page.
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/state/providers.h"
#include "app/state/account/account.h"
#include "app/state/account/account_provider.h"
#include "app/features/account/startup/bootstrap.h"
#include "app/features/account/startup/start_up.h"
#include "app/data/user_db_recovery.h"
#include "app/app_root.h"
#include "app/main.h"
#include "app/platform/appcast_update_service.h"
#include "tests/state/account/await_outcome.h"
#include "tests/fixtures/fixture_builder.h"
#include "tests/fixtures/user_db_damage.h"
#include "tests/support/fake_services.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/test_app.h"

using namespace kalimor;
using namespace kalimor::test;

namespace {

// A registry with an in-memory preference store, as the host would fill it.
struct Registry {
    ServiceRegistry services;
    // Both pointers are borrowed: the objects belong to `services`, so they hold for as long as
    // this registry does.
    MemoryPreferenceStore* prefs = nullptr;
    RecordingUpdateService* updates = nullptr;

    Registry()
    {
        auto u = std::make_unique<RecordingUpdateService>();
        // The plain pointer is taken before the move, because the unique_ptr is null afterwards.
        // The same goes for the store below.
        updates = u.get();
        services.registerUpdateService(std::move(u));
        auto p = std::make_unique<MemoryPreferenceStore>();
        prefs = p.get();
        services.registerPreferences(std::move(p));
    }
};

std::unique_ptr<Providers> startWith(Registry& registry, const std::optional<QString>& workspace,
                                     const QString& apiBase = QString())
{
    // The record has to be in the store before the providers are made, since the start values are
    // read from it then. Without a value the key stays absent, which is not the same as an empty
    // record.
    if (workspace)
        registry.prefs->setString(QStringLiteral("workspace.v1"), *workspace);
    return startProviders(registry.services, ProviderPaths{QString(), QString()},
                          StartUpSettings{apiBase, QStringLiteral("KalimorTest-startup"), AudioHosts{}});
}

} // namespace

TEST(StartValues, RecitationHostsReachTheContainer)
{
    Registry registry;
    // Called directly because startWith() passes empty audio hosts, and this test is about hosts
    // that are set.
    const auto p = startProviders(registry.services, ProviderPaths{QString(), QString()},
                                  StartUpSettings{QString(), QStringLiteral("KalimorTest-startup"),
                                                  AudioHosts{QStringLiteral("https://verses.example"),
                                                             QStringLiteral("https://words.example")}});
    EXPECT_EQ(p->audioHosts.verseBase, QStringLiteral("https://verses.example"));
    EXPECT_EQ(p->audioHosts.wordBase, QStringLiteral("https://words.example"));
    // Surah and verse are each filled up to three digits and joined, so surah 2, verse 1 becomes
    // 002001. The host contributes just the front of the address.
    EXPECT_EQ(ayahAudioUrl(p->audioHosts, 2, 1).toString(),
              QStringLiteral("https://verses.example/data/Tilawen_128kbps/002001.mp3"));
}

TEST(StartValues, NoSavedWorkspaceGivesEveryDefault)
{
    Registry registry;
    const auto p = startWith(registry, std::nullopt);
    // The means of saving is there from the first start on. What is missing without a record is
    // the restored state, and the two cells must not be confused.
    EXPECT_TRUE(p->persistence.persistenceProvider.get().has_value());
    EXPECT_FALSE(p->persistence.restoredStateProvider.get().has_value());
    EXPECT_EQ(p->appThemeProvider.get(), AppTheme::dark);
    EXPECT_EQ(p->quran.quranScriptProvider.get(), QuranScript::uthmani);
    EXPECT_EQ(p->quran.mushafLayoutProvider.get(), MushafLayout::arabic);
    EXPECT_EQ(p->quran.fontScaleProvider.get(), 1.0);
    EXPECT_TRUE(p->quran.wordAudioEnabledProvider.get());
    EXPECT_EQ(p->quran.selectedTranslationsProvider.get(),
              (QStringList{QStringLiteral("de_morvaken"), QStringLiteral("en_sahih")}));
    EXPECT_EQ(p->quran.tafsirKeyProvider.get(), QStringLiteral("sundrel_en"));
    EXPECT_EQ(p->workspace.leftPaneWidthProvider.get(), 248.0);
    EXPECT_EQ(p->workspace.rightPaneWidthProvider.get(), 360.0);
    EXPECT_EQ(p->workspace.contextModeProvider.get(), ContextMode::analyse);
    EXPECT_EQ(p->workspace.contextAyahProvider.get(), std::nullopt);
    const TabsState& tabs = p->workspace.tabsProvider.get();
    // An assertion, as the next lines index the list. The single pinned tab is the library that
    // the app opens with.
    ASSERT_EQ(tabs.tabs.size(), 1);
    EXPECT_TRUE(tabs.tabs[0].pinned);
    EXPECT_EQ(tabs.tabs[0].kind, TabKind::library);
    // The account exists only once read, and then signs in locally.
    EXPECT_TRUE(p->accountProvider.isOverridden());
    // The order matters: fetching the notifier on the next line creates the account, after which
    // this check could no longer hold.
    EXPECT_FALSE(p->accountProvider.isCreated());
    EXPECT_EQ(p->accountProvider.notifier().current(), AccountState::firstStart());
}

TEST(StartValues, SavedFieldsAndTheirFallbacks)
{
    struct Case {
        const char* name;
        QString record;
        // Runs on the finished providers, so a case states just the cells its record is about.
        std::function<void(const Providers&)> check;
    };
    // Fields are judged one by one: a missing or unusable field falls back to its own default and
    // leaves the others alone. A verse reference, for instance, needs a list of exactly two
    // entries, so [2] and [2,255,1] both give none, as does the text "2:255".
    const Case cases[] = {
        {"empty tab list starts with the home tab", R"({"tabs":[],"activeId":"q1"})",
         [](const Providers& p) {
             // The record still names "q1" as the active tab, although there is no such tab to
             // restore. The list must not stay empty, so the pinned tab is put in.
             ASSERT_EQ(p.workspace.tabsProvider.get().tabs.size(), 1);
             EXPECT_TRUE(p.workspace.tabsProvider.get().tabs[0].pinned);
         }},
        {"tabs with no record-shaped entry", R"({"tabs":["a",3,null]})",
         [](const Providers& p) { EXPECT_EQ(p.workspace.tabsProvider.get().tabs.size(), 1); }},
        {"restored tabs and active id",
         R"({"tabs":[{"id":"home","kind":"library","title":"Bibliothek","pinned":true},{"id":"q1","kind":"quran","title":"Al-Fatiha","surah":1}],"activeId":"q1"})",
         [](const Providers& p) {
             const TabsState& s = p.workspace.tabsProvider.get();
             // Here the saved active id belongs to one of the restored tabs and is taken over.
             ASSERT_EQ(s.tabs.size(), 2);
             EXPECT_EQ(s.tabs[1].kind, TabKind::quran);
             EXPECT_EQ(s.activeId, QStringLiteral("q1"));
         }},
        {"ctxAyah [2, 255]", R"({"ctxAyah":[2,255]})",
         [](const Providers& p) { EXPECT_EQ(p.workspace.contextAyahProvider.get(), (VerseRef{2, 255})); }},
        {"ctxAyah [2]", R"({"ctxAyah":[2]})",
         [](const Providers& p) { EXPECT_EQ(p.workspace.contextAyahProvider.get(), std::nullopt); }},
        {"ctxAyah [2, 255, 1]", R"({"ctxAyah":[2,255,1]})",
         [](const Providers& p) { EXPECT_EQ(p.workspace.contextAyahProvider.get(), std::nullopt); }},
        {"ctxAyah as a text", R"({"ctxAyah":"2:255"})",
         [](const Providers& p) { EXPECT_EQ(p.workspace.contextAyahProvider.get(), std::nullopt); }},
        {"fontScale 1 and leftW 300", R"({"fontScale":1,"leftW":300,"rightW":410.5})",
         [](const Providers& p) {
             // The scale is saved as a whole JSON number and must still be read as 1.0. The widths
             // differ from the defaults of 248 and 360, which shows that they come from the
             // record.
             EXPECT_EQ(p.quran.fontScaleProvider.get(), 1.0);
             EXPECT_EQ(p.workspace.leftPaneWidthProvider.get(), 300.0);
             EXPECT_EQ(p.workspace.rightPaneWidthProvider.get(), 410.5);
         }},
        {"unknown ctxMode", R"({"ctxMode":"lexicon"})",
         [](const Providers& p) { EXPECT_EQ(p.workspace.contextModeProvider.get(), ContextMode::analyse); }},
        {"known ctxMode", R"({"ctxMode":"tafsir"})",
         [](const Providers& p) { EXPECT_EQ(p.workspace.contextModeProvider.get(), ContextMode::tafsir); }},
        {"theme Dark", R"({"theme":"Dark"})",
         [](const Providers& p) { EXPECT_EQ(p.appThemeProvider.get(), AppTheme::dark); }},
        {"theme sepia", R"({"theme":"sepia"})",
         [](const Providers& p) { EXPECT_EQ(p.appThemeProvider.get(), AppTheme::sepia); }},
        {"reading preferences",
         R"({"script":"indopak","layout":"wordByWord","wordAudio":false,"translations":["en_sahih"],"tafsirKey":"muyassar_ar"})",
         [](const Providers& p) {
             // Each value in this record differs from the default listed in the test before, so a
             // field that was not read would show up here.
             EXPECT_EQ(p.quran.quranScriptProvider.get(), QuranScript::indopak);
             EXPECT_EQ(p.quran.mushafLayoutProvider.get(), MushafLayout::wordByWord);
             EXPECT_FALSE(p.quran.wordAudioEnabledProvider.get());
             EXPECT_EQ(p.quran.selectedTranslationsProvider.get(), QStringList{QStringLiteral("en_sahih")});
             EXPECT_EQ(p.quran.tafsirKeyProvider.get(), QStringLiteral("muyassar_ar"));
         }},
        {"not JSON gives the defaults and no restored record", "{nope",
         [](const Providers& p) {
             // Text that cannot be parsed counts as no record at all, so nothing is reported as
             // restored.
             EXPECT_FALSE(p.persistence.restoredStateProvider.get().has_value());
             EXPECT_EQ(p.appThemeProvider.get(), AppTheme::dark);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A registry for each case, so that no record is left in the store for the next one.
        Registry registry;
        const auto p = startWith(registry, c.record);
        c.check(*p);
        // Start values are given, not written: nothing was saved back.
        EXPECT_EQ(registry.prefs->getString(QStringLiteral("workspace.v1")), c.record);
    }
}

TEST(StartUp, BlankAddressesMakeNoNetworkObjects)
{
    Registry registry;
    // Three blanks count as no address. A test for an empty text alone would take them for a
    // server and build the network objects.
    const auto p = startWith(registry, std::nullopt, QStringLiteral("   "));
    Account& account = p->accountProvider.account();
    EXPECT_FALSE(account.hasServer());
    EXPECT_EQ(account.http(), nullptr);
    EXPECT_EQ(account.api(), nullptr);

    // The update service is configured all the same, with checking off.
    configureUpdates(*registry.updates, QStringLiteral(" "));
    // A blank base gives an empty feed, yet the interval is set and one check is asked for. It is
    // left to the service to do nothing with an empty feed.
    EXPECT_TRUE(registry.updates->feed.isEmpty());
    EXPECT_EQ(registry.updates->interval, 3600);
    EXPECT_EQ(registry.updates->checks, 1);
    // The recording service above just notes the calls. The real one shows their effect: with an
    // empty feed it creates no network object and schedules nothing.
    AppcastUpdateService real;
    configureUpdates(real, QString());
    // Lets the event loop run for a moment, so that work put off to a later turn would have
    // happened before the two checks.
    spinFor(20);
    EXPECT_FALSE(real.hasNetwork());
    EXPECT_FALSE(real.isScheduled());

    configureUpdates(*registry.updates, QStringLiteral("https://updates.example.org"));
    // The base carries no path of its own. The path of the feed is added to it when the service is
    // configured.
    EXPECT_EQ(registry.updates->feed, QUrl(QStringLiteral("https://updates.example.org/downloads/macos/appcast.xml")));

    Registry withServer;
    const auto q = startWith(withServer, std::nullopt, QStringLiteral("https://accounts.example.org"));
    // The counterpart to the blank address: the same start with a real one does give the account a
    // server.
    EXPECT_TRUE(q->accountProvider.account().hasServer());
}

namespace {

// The test composition root over the fixture content databases.
struct HomeFixture : ::testing::Test {
    // Declared before the app, so it is destroyed after it. The folder is then removed when the
    // app no longer uses the databases inside.
    QTemporaryDir assets;
    std::unique_ptr<TestApp> app;

    void startApp(const std::optional<AccountState>& saved, bool withDatabases = true,
                  const QString& supportDir = QString())
    {
        // Without the databases the assets folder stays empty, and opening the content fails. The
        // test of the error page relies on this.
        if (withDatabases)
            FixtureDbs::build(assets.filePath(QStringLiteral("db")));
        TestAppOptions options;
        options.assetsDir = assets.path();
        options.supportDir = supportDir;
        if (saved)
            options.storedPreferences.append({QStringLiteral("account.v1"), saved->toJsonText()});
        app = std::make_unique<TestApp>(options);
    }
    Bootstrap::Page settledPage(Bootstrap& bootstrap)
    {
        // The result of the wait is not checked: if the time runs out, the page is still Splash,
        // and the caller's comparison fails with that value.
        waitUntil([&] { return bootstrap.page() != Bootstrap::Splash; });
        return bootstrap.page();
    }
};

AccountState account(bool onboardingDone, bool signedIn)
{
    // The two flags are what the choice of page depends on, so the other fields are the same in
    // all the saved states.
    return AccountState{onboardingDone, signedIn, std::nullopt, std::nullopt, QStringLiteral("de")};
}

} // namespace

TEST_F(HomeFixture, ChoosesTheShellOnlyWhenSignedInAndOnboarded)
{
    struct Case {
        const char* name;
        std::optional<AccountState> saved;
        Bootstrap::Page page;
    };
    const Case cases[] = {
        {"fresh installation", std::nullopt, Bootstrap::Onboarding},
        {"signed in, onboarding not done", account(false, true), Bootstrap::Onboarding},
        {"onboarded, not signed in", account(true, false), Bootstrap::Onboarding},
        {"signed in and onboarded", account(true, true), Bootstrap::Shell},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // startApp() replaces the old app only after building the databases and the new app.
        // Without this reset the old one would still be alive while its databases are written
        // again in the same folder.
        app.reset();
        startApp(c.saved);
        // Local to the loop body, so it is gone before the next pass destroys the providers it
        // works on.
        Bootstrap bootstrap(app->providers());
        // Making the object opens nothing. The page stays on the splash until start() is called.
        EXPECT_EQ(bootstrap.page(), Bootstrap::Splash);
        bootstrap.start();
        EXPECT_EQ(settledPage(bootstrap), c.page);
        EXPECT_TRUE(bootstrap.errorText().isEmpty());
    }
}

TEST_F(HomeFixture, FollowsTheAccountForTheLifeOfTheProcess)
{
    startApp(account(true, true));
    Bootstrap bootstrap(app->providers());
    bootstrap.start();
    ASSERT_EQ(settledPage(bootstrap), Bootstrap::Shell);
    // After the splash the shell comes directly.
    EXPECT_FALSE(bootstrap.openingShell());

    AccountNotifier& notifier = app->providers().accountProvider.notifier();
    // The page needs both flags. Signing out clears them, signing in sets one, which still leaves
    // the onboarding, and finishing the onboarding sets the other, which brings the shell. Each
    // page is checked without waiting, so it must change within the call itself.
    notifier.resetAll(); // "Abmelden"
    EXPECT_EQ(bootstrap.page(), Bootstrap::Onboarding);
    notifier.signIn(QStringLiteral("a@b.de"), QStringLiteral("a"));
    EXPECT_EQ(bootstrap.page(), Bootstrap::Onboarding);
    notifier.finishOnboarding(QStringLiteral("ar"));
    EXPECT_EQ(bootstrap.page(), Bootstrap::Shell);
    // The shell that follows the flow is announced by the busy page first;
    // with no view to draw it, it is built all the same.
    EXPECT_TRUE(bootstrap.openingShell());
    // The page already says Shell while the opening is still announced, so the end of the
    // announcement is waited for separately.
    EXPECT_TRUE(waitUntil([&] { return !bootstrap.openingShell(); }));
    EXPECT_EQ(bootstrap.page(), Bootstrap::Shell);
}

TEST_F(HomeFixture, AFailedOpeningShowsItsErrorForGood)
{
    startApp(account(true, true), /*withDatabases=*/false);
    Bootstrap bootstrap(app->providers());
    QList<Bootstrap::Page> seen;
    // Connected before start(), so that a page shown for just a moment on the way to the error is
    // recorded too.
    QObject::connect(&bootstrap, &Bootstrap::pageChanged, [&] { seen.append(bootstrap.page()); });
    bootstrap.start();
    ASSERT_EQ(settledPage(bootstrap), Bootstrap::DatabaseError);
    const QStringList lines = bootstrap.errorText().split(u'\n');
    // An assertion because two lines are indexed below: the first is the fixed heading, the second
    // must name the file that is missing.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Datenbank konnte nicht geladen werden:"));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("quran.db"))) << lines[1].toStdString();

    // Neither the account nor a second start brings anything else back.
    AccountNotifier& notifier = app->providers().accountProvider.notifier();
    // These are the same account changes that lead to the shell in the test before. After a failed
    // opening there is no data for a shell to show, so the page must ignore them.
    notifier.resetAll();
    notifier.signIn(QStringLiteral("a@b.de"), QStringLiteral("a"));
    notifier.finishOnboarding();
    bootstrap.start();
    spinFor(50);
    EXPECT_EQ(bootstrap.page(), Bootstrap::DatabaseError);
    // One entry means that the error came directly after the splash and that nothing afterwards
    // sent a page change.
    EXPECT_EQ(seen, QList<Bootstrap::Page>{Bootstrap::DatabaseError});
}

TEST_F(HomeFixture, ADamagedUserDbWaitsForTheChoiceThenCarriesWhatCanBeRead)
{
    QTemporaryDir support;
    const QString userDb = userDbPathIn(support.path());
    // The database file is written by the test itself, before the app has had a chance to create
    // its folder.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userDb).path()));
    fillUserDb(userDb, 600);
    // Returns how many notes were lost with the damaged page. The expected counts below are worked
    // out from it as 600 - lost, so they do not depend on how many notes fit on a page.
    const int lost = damageMiddleNotesPage(userDb);
    // Kept from before the start, as the measure for both the copy and the untouched original.
    const QByteArray damaged = fileBytes(userDb);

    startApp(account(true, true), true, support.path());
    Bootstrap bootstrap(app->providers());
    QSignalSpy pages(&bootstrap, &Bootstrap::pageChanged);
    bootstrap.start();
    // Found before anything opens, and the copy made at once.
    ASSERT_EQ(bootstrap.page(), Bootstrap::UserDbDamaged);
    const QString copy = bootstrap.damagedCopyPath();
    EXPECT_EQ(QFileInfo(copy).absolutePath(), QFileInfo(userDb).absolutePath());
    EXPECT_EQ(fileBytes(copy), damaged);
    EXPECT_FALSE(bootstrap.recovered());

    // Until the user chooses, nothing opens and nothing is replaced; going on
    // without a choice does nothing.
    bootstrap.continueStart();
    spinFor(100);
    EXPECT_EQ(bootstrap.page(), Bootstrap::UserDbDamaged);
    // Not even the content databases may be open while the choice is pending, although they are
    // sound.
    EXPECT_FALSE(app->providers().data.dbProvider.get().hasData());
    EXPECT_EQ(fileBytes(userDb), damaged);
    // The one change is that from the splash to the damage page, so continueStart() caused no
    // other.
    EXPECT_EQ(pages.count(), 1);

    bootstrap.startWithNewDatabase();
    EXPECT_TRUE(bootstrap.recovered());
    EXPECT_EQ(bootstrap.page(), Bootstrap::UserDbDamaged) << "the page says what was carried first";
    // The markings, bookmarks and reading positions lie outside the damaged page and must all
    // arrive. The notes are short by those on it.
    EXPECT_EQ(bootstrap.salvageSummary(),
              QStringLiteral("Übernommen: %1 Notizen, 12 Markierungen, 7 Lesezeichen und 5 Lesepositionen.")
                  .arg(600 - lost));
    bootstrap.startWithNewDatabase(); // a second click carries nothing twice
    // The copy must still equal the damaged original after the salvage, as it is what remains of
    // the notes that could not be carried over.
    EXPECT_EQ(fileBytes(copy), damaged);

    // The same call that did nothing before the choice now goes on to the opening.
    bootstrap.continueStart();
    ASSERT_EQ(settledPage(bootstrap), Bootstrap::Shell);
    Repo& repo = app->providers().data.repoProvider.get();
    // The limit of 1000 lies above the 600 notes written, so it cannot cut the count short.
    EXPECT_EQ(repo.notes(1000).size(), size_t(600 - lost));
    EXPECT_TRUE(bootstrap.errorText().isEmpty());
    // The next start finds a sound file and makes no further copy.
    EXPECT_EQ(findUserDbDamage(userDb), std::nullopt);
}

TEST_F(HomeFixture, AUserDbThatCannotBeOpenedIsExplainedInGerman)
{
    QTemporaryDir support;
    const QString userDb = userDbPathIn(support.path());
    // A folder where the file should be: no rights or damage to speak of.
    ASSERT_TRUE(QDir().mkpath(userDb));
    // The content databases are present, so the failure can come from the user database alone.
    startApp(account(true, true), true, support.path());
    Bootstrap bootstrap(app->providers());
    bootstrap.start();
    // Not the damage page: there is no file whose content could be carried over, so offering a new
    // database would make no sense.
    ASSERT_EQ(settledPage(bootstrap), Bootstrap::DatabaseError);
    EXPECT_EQ(bootstrap.errorText(),
              QStringLiteral("Datenbank konnte nicht geladen werden:\n"
                             "Die Datenbank mit deinen Notizen („%1“) kann nicht geöffnet werden.\n"
                             "Die Datei lässt sich nicht lesen oder schreiben.")
                  .arg(userDb));
    // The pattern matches the name given to a damaged file's copy. None may appear, as nothing
    // here was found to be damaged.
    EXPECT_TRUE(QDir(QFileInfo(userDb).path()).entryList({QStringLiteral("*beschaedigt*")}).isEmpty());
}

TEST_F(HomeFixture, ASoundUserDbStartsWithoutACopy)
{
    QTemporaryDir support;
    const QString userDb = userDbPathIn(support.path());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userDb).path()));
    fillUserDb(userDb, 40);
    startApp(account(true, true), true, support.path());
    Bootstrap bootstrap(app->providers());
    bootstrap.start();
    ASSERT_EQ(settledPage(bootstrap), Bootstrap::Shell);
    // Counting the notes shows that the existing file was opened and not replaced by an empty one.
    EXPECT_EQ(app->providers().data.repoProvider.get().notes(1000).size(), size_t(40));
    EXPECT_EQ(QDir(QFileInfo(userDb).path()).entryList({QStringLiteral("*beschaedigt*")}), QStringList());
}

TEST_F(HomeFixture, TheShownShellKeepsTheSavedWorkspaceCurrent)
{
    startApp(account(true, true));
    // Saving is tied to the same store that the test reads below. Otherwise the write it waits for
    // would not be seen there.
    app->providers().persistence.persistenceProvider.set(Persistence(app->preferences()));
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setSource(QUrl(QString::fromLatin1(rootViewUrl())));
    ASSERT_EQ(view.status(), QQuickView::Ready);
    // The app's own object and not a new one, because the root view is driven by it.
    Bootstrap& bootstrap = app->bootstrap();
    ASSERT_EQ(settledPage(bootstrap), Bootstrap::Shell);
    // The listeners are attached when the shell is shown. Changing a cell earlier could go
    // unnoticed, so the full count is waited for first.
    ASSERT_TRUE(waitUntil([&] { return persistenceListenerCount(app->providers()) == 13; }));

    // Written once the cells have been still for the quiet time.
    app->providers().workspace.contextAyahProvider.set(VerseRef{2, 255});
    // Reads the store anew at each call, as the wait below asks again and again. Before the first
    // save there is no record, which counts as empty text.
    const auto saved = [&] { return app->preferences().getString(QStringLiteral("workspace.v1")).value_or(QString()); };
    EXPECT_TRUE(waitUntil([&] { return saved().contains(QStringLiteral("\"ctxAyah\":[2,255]")); }))
        << saved().toStdString();

    // Signing out takes the shell down and its listeners with it.
    app->providers().accountProvider.notifier().resetAll();
    // The shell may be destroyed in a later turn of the event loop, so the count is waited for.
    // Listeners left behind would go on saving for a workspace that is no longer shown.
    ASSERT_TRUE(waitUntil([&] { return persistenceListenerCount(app->providers()) == 0; }));
    EXPECT_EQ(bootstrap.page(), Bootstrap::Onboarding);
}

TEST(AppMain, ConfiguresUpdatesAndTheLocaleBeforeTheView)
{
    Registry registry;
    QQuickView view;
    // The root is declared after the registry and the view, so it is destroyed before both of
    // them.
    const std::unique_ptr<AppRoot> root = appMain(view, registry.services);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(registry.updates->interval, 3600);
    EXPECT_EQ(registry.updates->checks, 1);
    // Compared with the address derived from the build's own base, so the test holds whether or
    // not a build has one.
    EXPECT_EQ(registry.updates->feed, appcastFeedUrl(updateBaseUrl()));
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
    EXPECT_EQ(view.engine()->uiLanguage(), QStringLiteral("en_US"));
    // The view has loaded its QML by the time appMain() returns, so what was configured above was
    // in place without further waiting.
    ASSERT_NE(view.rootObject(), nullptr);
    // Nothing was written at start: start values are not saves.
    EXPECT_EQ(registry.prefs->writes, 0);
}
