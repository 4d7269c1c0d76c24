/*
 * Sends real HTTP requests from ApiClient to a server on the loopback address and checks both what
 * arrives there and what the caller gets back. A test sets the server's handler, sends through
 * post() or the client itself, and waits for an Outcome. That outcome holds a decoded object, an
 * ApiException that apiErrorOf can extract, or another error for which apiErrorOf gives nothing.
 * Tests of refused or unreachable addresses leave the server out, and the last test checks the
 * text form of JSON values without any network.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

#include "app/state/account/api_client.h"
#include "tests/state/account/await_outcome.h"
#include "tests/state/account/loopback_http_server.h"

using namespace kalimor;
using namespace kalimor::test;

namespace {

struct ClientFixture : ::testing::Test {
    QNetworkAccessManager http;
    LoopbackHttpServer server;

    // The std::nullopt stands for the bearer token, so these requests go out without an
    // Authorization header. The default path matters in the redirect test, where it selects the
    // redirect that must not be followed.
    Outcome<QJsonObject> post(ApiClient& api, const QString& path = QStringLiteral("/auth/login"))
    {
        return awaitOutcome<QJsonObject>([&](auto done) {
            api.postJson(path, QJsonObject{{QStringLiteral("email"), QStringLiteral("a@b.de")}}, std::nullopt, done);
        });
    }
};

// The first fields describe the reply to send, while error and message are what the ApiException
// must then hold.
struct StatusCase {
    const char* name;
    int status;
    QByteArray contentType;
    QByteArray body;
    QString error;
    QString message;
};

} // namespace

TEST_F(ClientFixture, FailureStatusesBecomeApiExceptions)
{
    // The error is taken from the body if it is there, otherwise it is built from the status, as
    // in "http_401". A message in the body wins over the built-in text. Bodies that are no JSON
    // object count as having neither. In the 503 row the number 7 becomes the text "7", and the
    // null message counts as absent, so the text for server errors is used.
    const StatusCase cases[] = {
        {"401 with only a message", 401, "application/json", R"({"message":"Konto gesperrt."})", "http_401",
         "Konto gesperrt."},
        {"500 with an HTML page", 500, "text/html", "<html><body>Oops</body></html>", "http_500",
         "Serverfehler. Bitte später erneut versuchen."},
        {"409 with an error code only", 409, "application/json", R"({"error":"email_taken"})", "email_taken",
         "Diese E-Mail ist bereits registriert."},
        {"422 with an empty object", 422, "application/json", "{}", "http_422", "Bitte überprüfe deine Eingaben."},
        {"400 with an array", 400, "application/json", "[1,2]", "http_400", "Bitte überprüfe deine Eingaben."},
        {"401 without a body", 401, "application/json", "", "http_401", "E-Mail oder Passwort ist falsch."},
        {"403", 403, "application/json", "", "http_403", "Zugriff verweigert."},
        {"429", 429, "application/json", "", "http_429", "Zu viele Versuche. Bitte kurz warten."},
        {"418 below 500", 418, "text/plain", "teapot", "http_418", "Etwas ist schiefgelaufen."},
        {"503 with numbers in the fields", 503, "application/json", R"({"error":7,"message":null})", "7",
         "Serverfehler. Bitte später erneut versuchen."},
    };
    ApiClient api(server.baseUrl(), http);
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        server.setHandler([&](const HttpRequest&) {
            HttpResponse r = HttpResponse::json(c.status, c.body);
            // Replaces the headers that json() has set, so that the reply carries only the content
            // type of the case.
            r.headers = {{"Content-Type", c.contentType}};
            return r;
        });
        const auto outcome = post(api);
        const auto e = apiErrorOf(outcome);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->error(), c.error);
        EXPECT_EQ(e->message(), c.message);
        EXPECT_EQ(e->status(), c.status);
    }
}

TEST_F(ClientFixture, SuccessBodiesAreDecodedByTheirCharacterSet)
{
    struct Case {
        const char* name;
        int status;
        QByteArray contentType;
        QByteArray body;
        QJsonObject expected;
    };
    // A successful reply whose body is no JSON object gives an empty object and not an error. The
    // same kind of text is read differently by type: bytes c5 9f are one "ş" in UTF-8, while the
    // single byte fc is "ü" in Latin-1. The first literal is split before its "e", because a hex
    // escape would otherwise take that letter as a further digit.
    const Case cases[] = {
        {"204 empty", 204, "application/json", "", {}},
        {"an array", 200, "application/json", "[1]", {}},
        {"not JSON", 200, "application/json", "hello", {}},
        {"JSON without charset is UTF-8", 200, "application/json", "{\"n\":\"Ay\xc5\x9f" "e\"}",
         {{"n", QStringLiteral("Ayşe")}}},
        {"text without charset is Latin-1", 200, "text/plain", "{\"n\":\"J\xfcrgen\"}", {{"n", QStringLiteral("Jürgen")}}},
        {"a named charset", 200, "application/json; charset=\"ISO-8859-1\"", "{\"n\":\"\xe4\"}",
         {{"n", QStringLiteral("ä")}}},
    };
    ApiClient api(server.baseUrl(), http);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setHandler([&](const HttpRequest&) {
            HttpResponse r = HttpResponse::json(c.status, c.body);
            r.reason = c.status == 204 ? "No Content" : "OK";
            r.headers = {{"Content-Type", c.contentType}};
            return r;
        });
        const auto outcome = post(api);
        ASSERT_TRUE(outcome.ok());
        EXPECT_EQ(outcome.value(), c.expected);
    }
}

TEST_F(ClientFixture, UndecodableBodyIsNotAnApiException)
{
    // The bytes ff and fe occur in no valid UTF-8 text. Unlike the plain "hello" above, which
    // decodes but is not JSON, this body makes the call fail.
    server.setHandler([](const HttpRequest&) { return HttpResponse::json(200, "{\"n\":\"\xff\xfe\"}"); });
    ApiClient api(server.baseUrl(), http);
    const auto outcome = post(api);
    ASSERT_FALSE(outcome.ok());
    EXPECT_FALSE(apiErrorOf(outcome).has_value());
}

TEST_F(ClientFixture, RequestsCarryTheirHeadersAndBody)
{
    // The base address has a path of its own, which must stay in front of the request path: "/api"
    // and "/auth/me" give "/api/auth/me".
    ApiClient api(server.baseUrl() + QStringLiteral("/api"), http);
    ASSERT_TRUE(awaitOutcome<QJsonObject>([&](auto done) {
                    api.getJson(QStringLiteral("/auth/me"), QStringLiteral("tok-1"), done);
                }).ok());
    ASSERT_TRUE(awaitOutcome<QJsonObject>([&](auto done) {
                    api.postJson(QStringLiteral("/auth/login"),
                                 QJsonObject{{QStringLiteral("email"), QStringLiteral("ümit@x.de")},
                                             {QStringLiteral("password"), QStringLiteral(" p ")}},
                                 std::nullopt, done);
                }).ok());
    // The second request starts only after the outcome of the first, so index 0 is surely the GET
    // and index 1 the POST.
    ASSERT_EQ(server.requests().size(), 2);

    const HttpRequest& get = server.requests()[0];
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.path, "/api/auth/me");
    EXPECT_EQ(get.headers.value("content-type"), "application/json");
    EXPECT_EQ(get.headers.value("accept"), "application/json");
    EXPECT_EQ(get.headers.value("authorization"), "Bearer tok-1");
    EXPECT_TRUE(get.body.isEmpty());

    const HttpRequest& login = server.requests()[1];
    EXPECT_EQ(login.method, "POST");
    EXPECT_EQ(login.path, "/api/auth/login");
    EXPECT_EQ(login.headers.value("content-type"), "application/json");
    EXPECT_FALSE(login.headers.contains("authorization"));
    const QJsonObject sent = QJsonDocument::fromJson(login.body).object();
    EXPECT_EQ(sent.value("email").toString(), QStringLiteral("ümit@x.de"));
    EXPECT_EQ(sent.value("password").toString(), QStringLiteral(" p "));
}

TEST_F(ClientFixture, ClosedPortMeansNoConnection)
{
    // Listening on port 0 lets the system pick a free port. The probe closes at the end of the
    // inner block, which must happen before the request, so that nothing is listening there any
    // more.
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    ApiClient api(QStringLiteral("http://127.0.0.1:%1").arg(port), http);
    const auto e = apiErrorOf(post(api));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->error(), QStringLiteral("network"));
    EXPECT_EQ(e->message(), QStringLiteral("Keine Verbindung zum Server."));
    // No reply came, so there is no status, and toString() shows it as null.
    EXPECT_EQ(e->status(), std::nullopt);
    EXPECT_EQ(e->toString(), QStringLiteral("ApiException(network, null): Keine Verbindung zum Server."));
}

TEST_F(ClientFixture, TheTimeLimitCoversHeadAndBody)
{
    // A limit that ended with the arrival of the head would pass the first mode and hang in the
    // second, where the head comes but the body never completes.
    for (const auto mode : {HttpResponse::Mode::neverAnswer, HttpResponse::Mode::stallInBody}) {
        SCOPED_TRACE(mode == HttpResponse::Mode::neverAnswer ? "no head" : "stalled body");
        server.setHandler([mode](const HttpRequest&) { return HttpResponse::of(mode); });
        ApiClient api(server.baseUrl(), http);
        api.setTimeLimit(std::chrono::milliseconds(300));
        QElapsedTimer clock;
        clock.start();
        const auto e = apiErrorOf(post(api));
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->error(), QStringLiteral("network"));
        EXPECT_EQ(e->message(), QStringLiteral("Verbindung zum Server fehlgeschlagen."));
        EXPECT_EQ(e->status(), std::nullopt);
        // The bound is far above the 300 ms limit, so a busy machine doesn't fail the test, yet a
        // request without any limit would.
        EXPECT_LT(clock.elapsed(), 5000);
    }
}

TEST_F(ClientFixture, PlainHttpIsRefusedForAnyHostButThisMachine)
{
    // The manager emits finished for failed requests too, so a count of zero shows that the
    // refusal came before the network was used.
    QSignalSpy started(&http, &QNetworkAccessManager::finished);
    // The last entry points to this machine and is refused all the same, so the exception for
    // local hosts covers http only.
    for (const char* base : {"http://example.org", "http://192.0.2.7:8080/api", "ftp://127.0.0.1"}) {
        SCOPED_TRACE(base);
        ApiClient api(QString::fromLatin1(base), http);
        const auto e = apiErrorOf(post(api));
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->error(), QStringLiteral("insecure_address"));
        EXPECT_EQ(e->status(), std::nullopt);
    }
    EXPECT_EQ(started.count(), 0); // no request was ever made
}

TEST_F(ClientFixture, UnparsableAddressIsAFormatError)
{
    // The blank inside the host name makes the address invalid. That is reported as
    // std::invalid_argument and not as an ApiException, and value() throws it when the failed
    // outcome is read.
    ApiClient api(QStringLiteral("https://exa mple.org"), http);
    const auto outcome = post(api);
    ASSERT_FALSE(outcome.ok());
    EXPECT_FALSE(apiErrorOf(outcome).has_value());
    EXPECT_THROW(outcome.value(), std::invalid_argument);
}

TEST_F(ClientFixture, RedirectsStayOnTheSameOrigin)
{
    // Both servers run on the same host and differ only in their port, which is enough to make
    // them different origins.
    LoopbackHttpServer elsewhere;
    server.setHandler([&](const HttpRequest& r) {
        HttpResponse moved;
        // A 307 keeps the method and the body, so following it to another origin would send the
        // login data there.
        moved.status = 307;
        moved.reason = "Temporary Redirect";
        if (r.path == "/auth/login")
            moved.headers = {{"Location", (elsewhere.baseUrl() + QStringLiteral("/auth/login")).toLatin1()}};
        else if (r.path == "/auth/here")
            moved.headers = {{"Location", "/auth/there"}};
        else
            return HttpResponse::json(200, R"({"ok":true})");
        return moved;
    });
    ApiClient api(server.baseUrl(), http);

    // The relative target "/auth/there" stays on the same server, whose handler answers that path
    // with 200.
    const auto followed = post(api, QStringLiteral("/auth/here"));
    ASSERT_TRUE(followed.ok());
    EXPECT_EQ(followed.value().value("ok").toBool(), true);

    const auto e = apiErrorOf(post(api));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->message(), QStringLiteral("Verbindung zum Server fehlgeschlagen."));
    EXPECT_TRUE(elsewhere.requests().isEmpty()); // the password never went there
}

TEST(JsonText, GivesTheTextFormOfEveryJsonValue)
{
    // Text comes out without quotes, and null becomes empty text instead of the word "null".
    // Arrays are written as compact JSON, in which the text inside keeps its quotes.
    EXPECT_EQ(jsonText(QJsonValue(12345)), QStringLiteral("12345"));
    EXPECT_EQ(jsonText(QJsonValue(1.5)), QStringLiteral("1.5"));
    EXPECT_EQ(jsonText(QJsonValue(true)), QStringLiteral("true"));
    EXPECT_EQ(jsonText(QJsonValue(QStringLiteral("x"))), QStringLiteral("x"));
    EXPECT_EQ(jsonText(QJsonValue(QJsonValue::Null)), QString());
    EXPECT_EQ(jsonText(QJsonValue(QJsonArray{1, QStringLiteral("a")})), QStringLiteral("[1,\"a\"]"));
    // The same conversion serves the user's fields: the number 42 becomes the name "42", and a
    // missing email becomes empty text.
    EXPECT_EQ(AuthUser::fromJson(QJsonObject{{"id", 3}, {"name", 42}}), (AuthUser{QStringLiteral("42"), QString()}));
}
