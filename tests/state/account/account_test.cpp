// The account state: its stored record, local sign-in (no password check, no
// protected storage), the QML-facing sign-in, and the server sign-in's
// interplay with the background restore.
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

#include "app/state/account/account.h"
#include "app/state/account/account_provider.h"
#include "app/state/account/auth_repository.h"
#include "app/state/account/secret_store.h"
#include "tests/state/account/await_outcome.h"
#include "tests/state/account/loopback_http_server.h"
#include "tests/support/memory_preferences.h"

using namespace kalimor;
using namespace kalimor::test;

namespace {

// Every call returns a new name, so entries written under it can't collide with those of another
// test or of an earlier run. Code that has to reach the same entries twice must keep the result,
// as ServerFixture does in its service member.
QString freshService()
{
    return QStringLiteral("KalimorTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The default language "de" is also what a record without a usable prefLang falls back to, so the
// cases below name a language only where it differs from that.
AccountState state(bool onboardingDone, bool signedIn, std::optional<QString> name = std::nullopt,
                   std::optional<QString> email = std::nullopt, QString prefLang = QStringLiteral("de"))
{
    return AccountState{onboardingDone, signedIn, std::move(name), std::move(email), std::move(prefLang)};
}

// A missing record or malformed text ends up as an empty object, whose members read as empty text
// or false. No call here fails on a bad record.
QJsonObject storedRecord(const MemoryPreferenceStore& prefs)
{
    return QJsonDocument::fromJson(prefs.getString(QStringLiteral("account.v1")).value_or(QString()).toUtf8()).object();
}

// Goes through the overload with a callback and waits for its outcome. The overload without a
// callback reports through signals instead and is covered by the FromQml tests.
Outcome<Nothing> submit(AccountNotifier& account, const QString& email, const QString& password)
{
    return awaitOutcome<Nothing>([&](auto done) { account.submitAuth(email, password, done); });
}

} // namespace

TEST(AccountState, LoadInitialReadsTheRecordOrFallsBack)
{
    struct Case {
        const char* name;
        std::optional<QString> record;
        AccountState expected;
    };
    // A missing record and an unreadable one differ: the first gives onboardingDone true, the
    // second false. One member of the wrong type discards the whole record, so
    // {"signedIn":true,"name":5} ends signed out although signedIn itself was fine. Null or absent
    // members only take their own default, and unknown members such as "extra" are ignored.
    const Case cases[] = {
        {"no record: first start", std::nullopt, state(true, false)},
        {"not JSON", QStringLiteral("{oops"), state(false, false)},
        {"a JSON array", QStringLiteral("[true]"), state(false, false)},
        {"signedIn as the text true", QStringLiteral(R"({"signedIn":"true"})"), state(false, false)},
        {"a number for the name", QStringLiteral(R"({"signedIn":true,"name":5})"), state(false, false)},
        {"only signedIn true", QStringLiteral(R"({"signedIn":true})"), state(false, true)},
        {"nulls take defaults", QStringLiteral(R"({"onboardingDone":null,"prefLang":null,"extra":[1]})"),
         state(false, false)},
        {"full record", QStringLiteral(R"({"onboardingDone":true,"signedIn":true,"name":"Ali","email":"ali@x.de","prefLang":"ar"})"),
         state(true, true, QStringLiteral("Ali"), QStringLiteral("ali@x.de"), QStringLiteral("ar"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPreferenceStore prefs;
        // Without a record the key stays unset, which is a different case from a key holding empty
        // text.
        if (c.record)
            prefs.setString(QStringLiteral("account.v1"), *c.record);
        // The record has to be read by the time the constructor returns, because current() is
        // compared with no event loop run in between.
        AccountNotifier account(prefs, nullptr, nullptr);
        EXPECT_EQ(account.current(), c.expected);
    }
}

TEST(AccountState, RecordIsWrittenWithItsMembersInOrder)
{
    // The raw text is compared, since QJsonObject sorts its keys and a parsed comparison would
    // accept any order. Sorted output would begin with "email", while the record has to begin with
    // "onboardingDone". Absent values are written as null and not left out.
    EXPECT_EQ(state(true, false).toJsonText(),
              QStringLiteral(R"({"onboardingDone":true,"signedIn":false,"name":null,"email":null,"prefLang":"de"})"));
    EXPECT_EQ(state(false, true, QStringLiteral("A \"b\""), QStringLiteral("a@b.de"), QStringLiteral("es")).toJsonText(),
              QStringLiteral(R"({"onboardingDone":false,"signedIn":true,"name":"A \"b\"","email":"a@b.de","prefLang":"es"})"));
    // copyWith keeps what it is not given.
    const AccountState s = state(true, true, QStringLiteral("n"), QStringLiteral("e"));
    // The std::nullopt in first place keeps onboardingDone at true, while the explicit false
    // replaces signedIn. Name and email are not passed at all and stay "n" and "e".
    EXPECT_EQ(s.copyWith(std::nullopt, false), state(true, false, QStringLiteral("n"), QStringLiteral("e")));
}

// The LocalSignIn tests also run on a bus without a Secret Service (see
// tests.cmake): local sign-in must never need one.
TEST(LocalSignIn, AnyPasswordSignsInWithTheTrimmedEmailAndItsName)
{
    struct Case {
        const char* name;
        QString typed;
        QString password;
        QString email;
        QString userName;
    };
    const Case cases[] = {
        {"blanks around", QStringLiteral("  ayse.k@example.org \t"), QStringLiteral("geheim-1"),
         QStringLiteral("ayse.k@example.org"), QStringLiteral("ayse.k")},
        {"no @", QStringLiteral(" justaname "), QStringLiteral("abcd"), QStringLiteral("justaname"),
         QStringLiteral("justaname")},
        {"two @", QStringLiteral("a@b@c.de"), QStringLiteral("    "), QStringLiteral("a@b@c.de"), QStringLiteral("a")},
        {"a blank before the @", QStringLiteral("ali @x.de"), QStringLiteral("pässwört"), QStringLiteral("ali @x.de"),
         QStringLiteral("ali")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPreferenceStore prefs;
        Account account(prefs, QString(), freshService());
        ASSERT_FALSE(account.hasServer());
        // Nothing of the protected storage exists, so nothing can touch it.
        EXPECT_EQ(account.secrets(), nullptr);
        EXPECT_EQ(account.tokens(), nullptr);

        ASSERT_TRUE(submit(account.notifier(), c.typed, c.password).ok());
        EXPECT_EQ(account.notifier().current(), state(true, true, c.userName, c.email));
        EXPECT_EQ(storedRecord(prefs).value("email").toString(), c.email);
        EXPECT_EQ(storedRecord(prefs).value("name").toString(), c.userName);
        // Searching the raw text finds the password under whatever member it might be stored. This
        // works because no case uses a password that is also part of its email or name, and the
        // record is written without spacing in which the four blanks could appear.
        EXPECT_FALSE(prefs.getString(QStringLiteral("account.v1"))->contains(c.password));
    }
}

TEST(LocalSignIn, TheSameEmailSignsInAgainWithAnotherPassword)
{
    // The store outlives both accounts and is the only thing they share, since each gets its own
    // service name. Whatever the restarted account knows must therefore come from here.
    MemoryPreferenceStore prefs;
    {
        Account first(prefs, QString(), freshService());
        ASSERT_TRUE(submit(first.notifier(), QStringLiteral("ali@x.de"), QStringLiteral("richtig")).ok());
        // The account has to be signed out first, otherwise the next submit could not show that a
        // different password signs in again.
        first.notifier().resetAll();
        ASSERT_FALSE(first.notifier().current().signedIn);
        ASSERT_TRUE(submit(first.notifier(), QStringLiteral(" ALI@x.de "), QStringLiteral("ganz anders")).ok());
        // Outer blanks are dropped but capitals stay as typed, so the email is not folded to lower
        // case.
        EXPECT_EQ(first.notifier().current().email, QStringLiteral("ALI@x.de"));
        first.notifier().resetAll();
    }
    // A new start remembers no password either.
    Account restarted(prefs, QString(), freshService());
    ASSERT_TRUE(submit(restarted.notifier(), QStringLiteral("ali@x.de"), QStringLiteral("vergessen")).ok());
    // onboardingDone is false here, unlike in the other local tests. They start without a record,
    // which counts as onboarding done, whereas resetAll has written false and signing in does not
    // change that member.
    EXPECT_EQ(restarted.notifier().current(), state(false, true, QStringLiteral("ali"), QStringLiteral("ali@x.de")));
}

TEST(LocalSignIn, FromQmlReportsSuccessThroughSignals)
{
    MemoryPreferenceStore prefs;
    Account account(prefs, QString(), freshService());
    AccountNotifier& notifier = account.notifier();
    QSignalSpy succeeded(&notifier, &AccountNotifier::authSucceeded);
    QSignalSpy failed(&notifier, &AccountNotifier::authFailed);
    QSignalSpy busy(&notifier, &AccountNotifier::busyChanged);

    // As QML calls it: through the meta-object.
    ASSERT_TRUE(QMetaObject::invokeMethod(&notifier, "submitAuth", Q_ARG(QString, QStringLiteral(" nur@hier.de ")),
                                          Q_ARG(QString, QStringLiteral("1234"))));
    // Nothing runs the event loop between the call and these checks, so local sign-in has to
    // finish inside submitAuth. busyChanged comes twice, once for on and once for off, and
    // authSucceeded once.
    EXPECT_EQ(succeeded.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(busy.count(), 2);
    EXPECT_FALSE(notifier.busy());
    EXPECT_EQ(notifier.current(), state(true, true, QStringLiteral("nur"), QStringLiteral("nur@hier.de")));
}

TEST(AccountNotifier, FinishOnboardingSetPrefLangAndResetAll)
{
    MemoryPreferenceStore prefs;
    // The language is "en" and not the default "de", so that falling back to the default would be
    // noticed when finishOnboarding gets an empty text.
    prefs.setString(QStringLiteral("account.v1"),
                    state(false, true, QStringLiteral("Ali"), QStringLiteral("ali@x.de"), QStringLiteral("en")).toJsonText());
    AccountNotifier account(prefs, nullptr, nullptr);
    QSignalSpy changed(&account, &AccountNotifier::changed);

    // From QML an empty text means no language: the one chosen stays.
    ASSERT_TRUE(QMetaObject::invokeMethod(&account, "finishOnboarding", Q_ARG(QString, QString())));
    EXPECT_EQ(account.current(), state(true, true, QStringLiteral("Ali"), QStringLiteral("ali@x.de"), QStringLiteral("en")));
    ASSERT_TRUE(QMetaObject::invokeMethod(&account, "finishOnboarding", Q_ARG(QString, QStringLiteral("ar"))));
    EXPECT_EQ(account.current().prefLang, QStringLiteral("ar"));
    // The C++ overload takes an optional, and std::nullopt means the same as the empty text from
    // QML. Onboarding is already done at this point, so the call changes nothing.
    account.finishOnboarding(std::nullopt);
    EXPECT_EQ(account.current().prefLang, QStringLiteral("ar"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&account, "setPrefLang", Q_ARG(QString, QStringLiteral("es"))));
    EXPECT_EQ(storedRecord(prefs).value("prefLang").toString(), QStringLiteral("es"));
    // Four calls give three signals: the first sets onboardingDone, the second changes "en" to
    // "ar", the third leaves the state as it was and stays silent, and setPrefLang changes "ar" to
    // "es".
    EXPECT_EQ(changed.count(), 3);

    account.resetAll();
    EXPECT_EQ(account.current(), AccountState::reset());
    // resetAll writes a full record and does not remove the key. The difference counts at the next
    // start: a missing record would be read as onboarding done, while this one brings onboarding
    // back.
    EXPECT_EQ(prefs.getString(QStringLiteral("account.v1")),
              QStringLiteral(R"({"onboardingDone":false,"signedIn":false,"name":null,"email":null,"prefLang":"de"})"));
    // A new start reads what was written.
    AccountNotifier restarted(prefs, nullptr, nullptr);
    EXPECT_EQ(restarted.current(), AccountState::reset());
}

TEST(AccountProvider, ReadingItWithoutTheStartUpValueFails)
{
    AccountProvider provider;
    // The message is part of what is checked, so the exception is caught by hand. If notifier()
    // returned normally, FAIL would record the failure and leave the test.
    try {
        provider.notifier();
        FAIL() << "expected a failure";
    } catch (const NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "accountProvider main içinde override edilmeli");
    }
}

TEST(AccountProvider, BlankAddressMeansLocalSignInWithoutNetworkObjects)
{
    MemoryPreferenceStore prefs;
    // A null text, blanks, and tabs with line breaks must all count as no address, so the address
    // has to be trimmed before it is tested for being empty.
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\t\n")}) {
        Account account(prefs, blank, freshService());
        EXPECT_FALSE(account.hasServer());
        EXPECT_EQ(account.http(), nullptr);
        EXPECT_EQ(account.api(), nullptr);
        EXPECT_EQ(account.tokens(), nullptr);
        EXPECT_EQ(account.secrets(), nullptr);
        EXPECT_FALSE(account.notifier().hasServer());
    }
    // The same trimming applies to a real address: the blanks around it must not reach the base
    // URL, where they would end up in front of and inside each request address.
    Account server(prefs, QStringLiteral(" https://accounts.example.org/v1 "), freshService());
    EXPECT_TRUE(server.hasServer());
    ASSERT_NE(server.api(), nullptr);
    EXPECT_EQ(server.api()->baseUrl(), QStringLiteral("https://accounts.example.org/v1"));
    ASSERT_NE(server.secrets(), nullptr);
    EXPECT_NE(server.tokens(), nullptr);
}

namespace {

// The account with a server: the loopback server, a private service name in
// the real Secret Service, and the objects start-up would make.
struct ServerFixture : ::testing::Test {
    MemoryPreferenceStore prefs;
    LoopbackHttpServer server;
    QString service = freshService();
    // Stays null until start(), because the background restore begins when the account is made. A
    // test has to put the record, the stored token and, where the first reply matters, the handler
    // in place before that.
    std::unique_ptr<Account> account;
    // A second way to the same entries, independent of the account: it can store a token before
    // the account exists and read what the account really left behind. Members are initialised in
    // the order of declaration, so service must come before probe, and probe before probeTokens.
    SecretStore probe{service};
    TokenStore probeTokens{probe};

    void TearDown() override
    {
        // The account goes first, so that it can't store anything after the clearing. The clearing
        // itself is needed because the entries live in the real Secret Service and would outlast
        // the test process.
        account.reset();
        awaitOutcome<Nothing>([&](auto done) { probeTokens.clear(done); });
    }
    void start() { account = std::make_unique<Account>(prefs, server.baseUrl(), service); }
    AccountNotifier& notifier() { return account->notifier(); }
    void storeToken(const QString& token)
    {
        // ASSERT macros leave the enclosing function with a plain return, so this helper has to
        // return void.
        ASSERT_TRUE(awaitOutcome<Nothing>([&](auto done) { probeTokens.save(token, done); }).ok());
    }
    std::optional<QString> storedToken()
    {
        // An empty optional is a successful answer and means that no token is stored, which is not
        // the same as a failed read.
        return awaitOutcome<std::optional<QString>>([&](auto done) { probeTokens.token(done); }).value();
    }
    // Counts since the server was made, with an exact match on the path. A test that starts
    // several accounts has to compare with an earlier count, as RestoreAtStartSignsInOrOut does.
    qsizetype requestsTo(const QByteArray& path) const
    {
        qsizetype n = 0;
        for (const HttpRequest& r : server.requests())
            n += r.path == path;
        return n;
    }
};

} // namespace

TEST_F(ServerFixture, ServerSignInTakesTheUserAsGiven)
{
    server.setHandler([](const HttpRequest&) {
        return HttpResponse::json(200, R"({"token":"t1","user":{"id":9,"name":" Ali ","email":"ALI@x.de"}})");
    });
    start();
    const auto outcome =
        awaitOutcome<Nothing>([&](auto done) { notifier().submitAuth(QStringLiteral("  ali@x.de "), QStringLiteral(" pw "), done); });
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(notifier().current(), state(true, true, QStringLiteral(" Ali "), QStringLiteral("ALI@x.de")));
    const QJsonObject sent = QJsonDocument::fromJson(server.requests().last().body).object();
    EXPECT_EQ(sent.value("email").toString(), QStringLiteral("ali@x.de"));
    EXPECT_EQ(sent.value("password").toString(), QStringLiteral(" pw ")); // untouched
    EXPECT_EQ(storedToken(), QStringLiteral("t1"));
    // The token belongs in the secret store alone. The preferences must not contain it under any
    // member.
    EXPECT_FALSE(prefs.getString(QStringLiteral("account.v1"))->contains(QStringLiteral("t1")));
}

TEST_F(ServerFixture, AFailedServerLoginChangesNothing)
{
    server.setHandler([](const HttpRequest&) { return HttpResponse::json(401, "{}"); });
    start();
    const AccountState before = notifier().current();
    // Comparing the state alone would miss a write of the same values, so the number of writes is
    // compared as well.
    const int writes = prefs.writes;
    const auto e = apiErrorOf(awaitOutcome<Nothing>([&](auto done) {
        notifier().submitAuth(QStringLiteral("a@b.de"), QStringLiteral("x"), done);
    }));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->message(), QStringLiteral("E-Mail oder Passwort ist falsch."));
    EXPECT_EQ(notifier().current(), before);
    EXPECT_EQ(prefs.writes, writes);
    EXPECT_EQ(storedToken(), std::nullopt);
}

TEST_F(ServerFixture, RestoreAtStartSignsInOrOut)
{
    struct Case {
        const char* name;
        bool recordSignedIn;
        int status;
        bool signedInAfter;
    };
    // Only a clear refusal signs out. With 500 the server has said nothing about the token, so the
    // user stays signed in. In the first row the record says signed out and the accepted token
    // overrules it.
    const Case cases[] = {
        {"accepted token signs in", false, 200, true},
        {"refused token signs out", true, 401, false},
        {"server error keeps the state", true, 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rounds share one store and one service name, so record and token are set again each
        // time. Both must be there before start(), which sets off the restore.
        prefs.setString(QStringLiteral("account.v1"), state(true, c.recordSignedIn).toJsonText());
        storeToken(QStringLiteral("tok"));
        server.setHandler([&](const HttpRequest&) {
            // The body holds a valid user for each status, so the status alone has to decide: the
            // user sent with a 401 or 500 must not be taken over.
            return HttpResponse::json(c.status, R"({"user":{"name":"Restored","email":"r@x.de"}})");
        });
        const qsizetype before = requestsTo("/auth/me");
        start();
        ASSERT_TRUE(waitUntil([&] { return requestsTo("/auth/me") == before + 1; }));
        // The reply may take a while on a busy machine: wait for the state
        // the case expects, then make sure it stays.
        waitUntil([&] { return notifier().current().signedIn == c.signedInAfter; });
        // In the 500 case the wait above ends at once, because the record already says signed in.
        // This pause gives a mistaken sign-out the time to show.
        spinFor(100);
        EXPECT_EQ(notifier().current().signedIn, c.signedInAfter);
        if (c.status == 200) {
            EXPECT_EQ(notifier().current().name, QStringLiteral("Restored"));
        }
        // The account has to be gone before the next round rewrites the record and token it works
        // on, and before the handler's reference to c ends with the loop.
        account.reset();
    }
}

TEST_F(ServerFixture, ALateRestoreAfterResetAllIsIgnored)
{
    prefs.setString(QStringLiteral("account.v1"),
                    state(true, true, QStringLiteral("Ali"), QStringLiteral("ali@x.de")).toJsonText());
    storeToken(QStringLiteral("old"));
    server.setHandler([](const HttpRequest& r) {
        // The restore request is held open while other paths are answered at once, so the logout
        // can finish while the restore is still waiting.
        if (r.path == "/auth/me")
            return HttpResponse::of(HttpResponse::Mode::hold);
        return HttpResponse::json(200, "{}");
    });
    start();
    // Without this wait resetAll could run before the restore request has reached the server, and
    // there would be no late reply to test.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));

    notifier().resetAll();
    // The state is checked before any waiting: resetAll signs out at once and does not depend on
    // the server's answer to the logout.
    EXPECT_EQ(notifier().current(), AccountState::reset());
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/auth/logout") == 1; }));
    EXPECT_EQ(storedToken(), std::nullopt);

    // The server now accepts the old token: too late to count.
    server.release(HttpResponse::json(200, R"({"user":{"name":"Ali","email":"ali@x.de"}})"));
    // That nothing happens can't be waited for, so the reply gets a fixed time to arrive and be
    // handled before the state is checked again.
    spinFor(200);
    EXPECT_EQ(notifier().current(), AccountState::reset());
    EXPECT_EQ(storedRecord(prefs).value("signedIn").toBool(), false);
    EXPECT_EQ(storedToken(), std::nullopt);
}

TEST_F(ServerFixture, ALateRefusedRestoreKeepsTheTokenOfANewSignIn)
{
    prefs.setString(QStringLiteral("account.v1"), state(true, true).toJsonText());
    storeToken(QStringLiteral("old"));
    server.setHandler([](const HttpRequest& r) {
        if (r.path == "/auth/me")
            return HttpResponse::of(HttpResponse::Mode::hold);
        return HttpResponse::json(200, R"({"token":"new","user":{"name":"Neu","email":"neu@x.de"}})");
    });
    start();
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    // The new sign-in overtakes the held restore, so the stored token changes from "old" to "new"
    // while a request with "old" is still open.
    ASSERT_TRUE(awaitOutcome<Nothing>([&](auto done) {
                    notifier().submitAuth(QStringLiteral("neu@x.de"), QStringLiteral("pw"), done);
                }).ok());
    EXPECT_EQ(storedToken(), QStringLiteral("new"));

    // This refusal is about "old". Acting on it now would delete "new" and sign out the user who
    // has just signed in.
    server.release(HttpResponse::json(401, "{}"));
    spinFor(200);
    EXPECT_EQ(storedToken(), QStringLiteral("new"));
    EXPECT_EQ(notifier().current(), state(true, true, QStringLiteral("Neu"), QStringLiteral("neu@x.de")));
}

TEST_F(ServerFixture, FromQmlAFailureCarriesItsMessage)
{
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        QString message;
    };
    // A status of 200 is not enough for success: without a token, or with 5 in place of a user
    // object, the sign-in still ends in authFailed. In the last row the text is general and does
    // not name the cause.
    const Case cases[] = {
        {"refused: the server's message unchanged", 401, "{}", QStringLiteral("E-Mail oder Passwort ist falsch.")},
        {"no token: a server answer too", 200, R"({"user":{"name":"A"}})",
         QStringLiteral("Server hat kein Token geliefert.")},
        {"a user that is no object: a general message", 200, R"({"token":"t","user":5})",
         QStringLiteral("Etwas ist schiefgelaufen.")},
    };
    // One account serves all rounds. Each of them fails and leaves it signed out and not busy, so
    // nothing has to be reset in between.
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setHandler([&](const HttpRequest&) { return HttpResponse::json(c.status, c.body); });
        QSignalSpy succeeded(&notifier(), &AccountNotifier::authSucceeded);
        QSignalSpy failed(&notifier(), &AccountNotifier::authFailed);
        notifier().submitAuth(QStringLiteral("a@b.de"), QStringLiteral("geheim"));
        // The call returns before the reply is handled, so busy must already be on here. It has to
        // be off again once authFailed has arrived.
        EXPECT_TRUE(notifier().busy());
        ASSERT_TRUE(waitUntil([&] { return !failed.isEmpty(); }));
        EXPECT_EQ(failed.takeFirst().at(0).toString(), c.message);
        EXPECT_EQ(succeeded.count(), 0);
        EXPECT_FALSE(notifier().busy());
        EXPECT_FALSE(notifier().current().signedIn);
    }
}

TEST_F(ServerFixture, FromQmlASecondSubmitWhileOneRunsIsIgnored)
{
    server.setHandler([](const HttpRequest& r) {
        if (r.path == "/auth/login")
            return HttpResponse::of(HttpResponse::Mode::hold);
        return HttpResponse::json(401, "{}");
    });
    start();
    QSignalSpy succeeded(&notifier(), &AccountNotifier::authSucceeded);
    QSignalSpy failed(&notifier(), &AccountNotifier::authFailed);
    QSignalSpy busy(&notifier(), &AccountNotifier::busyChanged);
    notifier().submitAuth(QStringLiteral("erst@x.de"), QStringLiteral("pw-1"));
    // The first login must have reached the server before the second submit, so that the two
    // really overlap.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    EXPECT_TRUE(notifier().busy());

    notifier().submitAuth(QStringLiteral("zweit@x.de"), QStringLiteral("pw-2"));
    spinFor(100);
    EXPECT_EQ(requestsTo("/auth/login"), 1);
    // The ignored submit leaves no trace: no second request, and busyChanged still stands at the
    // one signal from the first submit. The second signal comes when the held login is answered.
    EXPECT_EQ(busy.count(), 1);

    server.release(HttpResponse::json(200, R"({"token":"t1","user":{"name":"Erst","email":"erst@x.de"}})"));
    ASSERT_TRUE(waitUntil([&] { return !succeeded.isEmpty(); }));
    EXPECT_EQ(succeeded.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_FALSE(notifier().busy());
    EXPECT_EQ(busy.count(), 2);
    EXPECT_EQ(notifier().current().email, QStringLiteral("erst@x.de"));
    EXPECT_EQ(storedToken(), QStringLiteral("t1"));
}
