// The token store and the repository against the real Secret Service (the
// test command starts a private one) and a real HTTP server on loopback.
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QUuid>

#include <gtest/gtest.h>

#include "app/state/account/auth_repository.h"
#include "app/state/account/secret_store.h"
#include "tests/state/account/await_outcome.h"
#include "tests/state/account/loopback_http_server.h"

using namespace kalimor;
using namespace kalimor::test;

namespace {

// A new name on each call keeps tests apart: the keyring outlives a test, so with a fixed name a
// leftover token could turn up in RestoreWithoutATokenSendsNothing.
QString freshService()
{
    return QStringLiteral("KalimorTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// There are two layers here: value() unwraps the outcome of the read, and the optional inside it
// tells a stored token from none.
std::optional<QString> storedToken(TokenStore& tokens)
{
    return awaitOutcome<std::optional<QString>>([&](auto done) { tokens.token(done); }).value();
}

// This returns void because a fatal gtest assertion needs it. A failed ASSERT leaves this helper
// but not the calling test, which runs on.
void storeToken(TokenStore& tokens, const QString& token)
{
    ASSERT_TRUE(awaitOutcome<Nothing>([&](auto done) { tokens.save(token, done); }).ok())
        << "no Secret Service answered; run under: dbus-run-session -- bash scripts/with-keyring.sh ...";
}

// Member order matters: each object is built from ones declared above it and destroyed before
// them. gtest makes a new fixture for each test, so the request list and the service name start
// fresh.
struct RepositoryFixture : ::testing::Test {
    QNetworkAccessManager http;
    LoopbackHttpServer server;
    SecretStore secrets{freshService()};
    TokenStore tokens{secrets};
    // The server already listens when its constructor returns, so its port is known here.
    // Declaring it below this member would break that.
    ApiClient api{server.baseUrl(), http};
    AuthRepository repository{api, tokens};

    // Removes the entry from the keyring, which outlives this process's objects. The outcome is
    // dropped, so a failed clear does not fail the test.
    void TearDown() override
    {
        awaitOutcome<Nothing>([&](auto done) { tokens.clear(done); });
    }
    // Client and server share this thread. The wait inside awaitOutcome runs the event loop that
    // lets the server read the request and call its handler.
    Outcome<AuthUser> login()
    {
        return awaitOutcome<AuthUser>([&](auto done) {
            repository.login(QStringLiteral("a@b.de"), QStringLiteral("pw"), done);
        });
    }
};

} // namespace

TEST(TokenStore, RoundTripThroughTheSecretService)
{
    SecretStore secrets(freshService());
    TokenStore tokens(secrets);
    EXPECT_EQ(storedToken(tokens), std::nullopt);
    // The non-ASCII letter shows that the text encoding survives the trip in both directions.
    storeToken(tokens, QStringLiteral("tok-ä-1"));
    EXPECT_EQ(storedToken(tokens), QStringLiteral("tok-ä-1"));

    // Another store object over the same service sees it: it survives restarts.
    SecretStore again(secrets.service());
    TokenStore reopened(again);
    EXPECT_EQ(storedToken(reopened), QStringLiteral("tok-ä-1"));

    // The reopened store has already read the first token. Reading tok-2 through it shows that a
    // save replaces the entry and that the store does not go on serving its earlier read.
    storeToken(tokens, QStringLiteral("tok-2"));
    EXPECT_EQ(storedToken(reopened), QStringLiteral("tok-2"));
    ASSERT_TRUE(awaitOutcome<Nothing>([&](auto done) { tokens.clear(done); }).ok());
    EXPECT_EQ(storedToken(reopened), std::nullopt);
    // Clearing what is gone still succeeds.
    EXPECT_TRUE(awaitOutcome<Nothing>([&](auto done) { tokens.clear(done); }).ok());
}

// Each case logs in over the token the previous one left. The expected tokens all differ, so a
// login that stored nothing would be caught by the stale value.
TEST_F(RepositoryFixture, LoginStoresTheTokenInItsTextForm)
{
    struct Case {
        const char* name;
        QByteArray body;
        QString token;
        AuthUser user;
    };
    const Case cases[] = {
        {"text token and user", R"({"token":"abc","user":{"id":1,"name":"Ayşe","email":"a@b.de"}})",
         QStringLiteral("abc"), {QStringLiteral("Ayşe"), QStringLiteral("a@b.de")}},
        {"numeric token", R"({"token":12345,"user":{"name":"N"}})", QStringLiteral("12345"), {QStringLiteral("N"), {}}},
        {"no user", R"({"token":"t"})", QStringLiteral("t"), {}},
        {"null user", R"({"token":"t2","user":null})", QStringLiteral("t2"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler refers to the loop's case instead of copying it. That holds because login()
        // returns after the answer, within the same round.
        server.setHandler([&](const HttpRequest&) { return HttpResponse::json(200, c.body); });
        const auto user = login();
        ASSERT_TRUE(user.ok());
        EXPECT_EQ(user.value(), c.user);
        EXPECT_EQ(storedToken(tokens), c.token);
    }
    // This is the last case's request; every round sends the same credentials.
    const HttpRequest& sent = server.requests().last();
    EXPECT_EQ(sent.path, "/auth/login");
    // Comparing parsed objects ignores key order and spacing, but an extra or missing key still
    // fails.
    EXPECT_EQ(QJsonDocument::fromJson(sent.body).object(),
              (QJsonObject{{"email", QStringLiteral("a@b.de")}, {"password", QStringLiteral("pw")}}));
}

// An empty body, an empty token and a null token must all end in the same error, although the
// server reports success each time.
TEST_F(RepositoryFixture, LoginWithoutATokenFailsAndStoresNothing)
{
    for (const QByteArray& body : {QByteArray(), QByteArray(R"({"token":""})"), QByteArray(R"({"token":null})")}) {
        SCOPED_TRACE(body.constData());
        server.setHandler([&](const HttpRequest&) {
            // The bodiless case is sent as 204, the other two as 200.
            HttpResponse r = HttpResponse::json(body.isEmpty() ? 204 : 200, body);
            return r;
        });
        const auto e = apiErrorOf(login());
        // apiErrorOf gives nullopt for a success as well, so this one check proves both that the
        // login failed and that it failed with an ApiException.
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->error(), QStringLiteral("bad_response"));
        EXPECT_EQ(e->message(), QStringLiteral("Server hat kein Token geliefert."));
        // The error carries no HTTP status, even though the server did answer: the fault lies in
        // the content of a 2xx reply.
        EXPECT_EQ(e->status(), std::nullopt);
        EXPECT_EQ(storedToken(tokens), std::nullopt);
    }
}

TEST_F(RepositoryFixture, AUserThatIsNoObjectIsATypeFailureAndKeepsTheToken)
{
    server.setHandler([](const HttpRequest&) { return HttpResponse::json(200, R"({"token":"kept","user":"Ali"})"); });
    // The token in this reply is usable and only the user has the wrong type. The login fails, yet
    // the token stays stored.
    const auto outcome = login();
    ASSERT_FALSE(outcome.ok());
    // nullopt could also mean success, which the assertion above has ruled out. What remains is a
    // failure of another type than ApiException.
    EXPECT_FALSE(apiErrorOf(outcome).has_value());
    EXPECT_EQ(storedToken(tokens), QStringLiteral("kept"));
}

TEST_F(RepositoryFixture, RestoreWithoutATokenSendsNothing)
{
    // Having no token counts as a successful restore with no user, not as an error.
    const auto restored = awaitOutcome<std::optional<AuthUser>>([&](auto done) { repository.restore(done); });
    ASSERT_TRUE(restored.ok());
    EXPECT_EQ(restored.value(), std::nullopt);
    EXPECT_TRUE(server.requests().isEmpty());
}

// A 401 says the token itself is refused, so restore succeeds with no user and drops it. After a
// 500 or 403 it fails and keeps the token for another try.
TEST_F(RepositoryFixture, RestoreForgetsTheTokenOnlyOn401)
{
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        bool failed;
        std::optional<AuthUser> user;
        bool tokenKept;
    };
    const Case cases[] = {
        {"accepted", 200, R"({"user":{"name":"Ali","email":"ali@x.de"}})", false,
         AuthUser{QStringLiteral("Ali"), QStringLiteral("ali@x.de")}, true},
        {"refused with 401", 401, "{}", false, std::nullopt, false},
        {"server error", 500, "{}", true, std::nullopt, true},
        {"forbidden", 403, "{}", true, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored anew in each round, because the 401 case removes it and the cases after it need
        // one.
        storeToken(tokens, QStringLiteral("tok"));
        server.setHandler([&](const HttpRequest&) { return HttpResponse::json(c.status, c.body); });
        const auto restored = awaitOutcome<std::optional<AuthUser>>([&](auto done) { repository.restore(done); });
        EXPECT_EQ(restored.ok(), !c.failed);
        if (restored.ok()) {
            EXPECT_EQ(restored.value(), c.user);
        } else {
            EXPECT_EQ(apiErrorOf(restored)->status(), c.status);
        }
        EXPECT_EQ(storedToken(tokens).has_value(), c.tokenKept);
        EXPECT_EQ(server.requests().last().method, "GET");
        // The server keeps header names in lower case, so the lookup must use lower case too.
        EXPECT_EQ(server.requests().last().headers.value("authorization"), "Bearer tok");
    }
}

TEST_F(RepositoryFixture, LogoutForgetsTheTokenBeforeTheServerHearsOfIt)
{
    // Login gets its token at once, while the logout request is held open so that the test can
    // look at the store in between.
    server.setHandler([](const HttpRequest& r) {
        if (r.path == "/auth/logout")
            return HttpResponse::of(HttpResponse::Mode::hold);
        return HttpResponse::json(200, R"({"token":"live"})");
    });
    ASSERT_TRUE(login().ok());
    bool finished = false;
    // awaitOutcome would block until the logout is done, and here the answer must still be
    // pending. The flag turns true only for a successful outcome.
    repository.logout([&](Outcome<Nothing> o) { finished = o.ok(); });
    // A held request has been read in full, so from here on the logout has certainly reached the
    // server.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    // The logout is on the wire and unanswered: the stored token is gone already.
    EXPECT_EQ(storedToken(tokens), std::nullopt);
    const HttpRequest& sent = server.requests().last();
    EXPECT_EQ(sent.headers.value("authorization"), "Bearer live");
    EXPECT_EQ(QJsonDocument::fromJson(sent.body).object(), QJsonObject{});
    server.release(HttpResponse::json(500, "{}"));
    ASSERT_TRUE(waitUntil([&] { return finished; })); // a failed logout still completes
}

TEST_F(RepositoryFixture, LogoutUsesTheStoredTokenWhenThisRunHoldsNone)
{
    // The token goes straight into the store without a login, so the repository has to read it
    // back from there for the Authorization header.
    storeToken(tokens, QStringLiteral("from-last-run"));
    // No handler is set, so the server gives its default 200 with an empty object.
    ASSERT_TRUE(awaitOutcome<Nothing>([&](auto done) { repository.logout(done); }).ok());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].headers.value("authorization"), "Bearer from-last-run");
    EXPECT_EQ(storedToken(tokens), std::nullopt);
}

TEST_F(RepositoryFixture, LogoutWithoutAnyTokenSendsNothing)
{
    // With no token there is nothing to revoke, and logout still reports success.
    ASSERT_TRUE(awaitOutcome<Nothing>([&](auto done) { repository.logout(done); }).ok());
    EXPECT_TRUE(server.requests().isEmpty());
}
