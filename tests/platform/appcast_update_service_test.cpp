#include <QSignalSpy>

#include <gtest/gtest.h>

#include "app/platform/appcast_update_service.h"
#include "tests/state/account/await_outcome.h"
#include "tests/state/account/loopback_http_server.h"

using namespace kalimor;
using namespace kalimor::test;

namespace {

QByteArray feed(const QByteArray& items)
{
    return R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:u="http://example.org/xml-namespaces/updates">
<channel><title>Kalimor</title>)" + items + "</channel></rss>";
}

} // namespace

TEST(Appcast, FindsTheNewestListedVersion)
{
    struct Case {
        const char* name;
        QByteArray xml;
        std::optional<QString> newest;
    };
    const Case cases[] = {
        {"enclosure short version wins over version",
         feed(R"(<item><title>x</title><enclosure url="https://e/a.zip" u:version="412" u:shortVersionString="1.4.0"/></item>)"),
         QStringLiteral("1.4.0")},
        {"enclosure version alone", feed(R"(<item><enclosure url="https://e/a.zip" u:version="0.3"/></item>)"),
         QStringLiteral("0.3")},
        {"version elements", feed(R"(<item><u:version>7</u:version><u:shortVersionString>2.1</u:shortVersionString></item>)"),
         QStringLiteral("2.1")},
        {"title only", feed("<item><title>Kalimor 1.10.2 ist da</title></item>"), QStringLiteral("1.10.2")},
        {"highest of several, not the first",
         feed("<item><title>1.9</title></item><item><title>1.10</title></item><item><title>1.2</title></item>"),
         QStringLiteral("1.10")},
        {"an un-namespaced version attribute is not one", feed(R"(<item><enclosure version="9.9"/></item>)"), std::nullopt},
        {"no items", feed(""), std::nullopt},
        {"not XML", "<html><body>oops", std::nullopt},
        {"XML but no feed", "<note><item><title>5.0</title></item></note>", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(newestAppcastVersion(c.xml), c.newest);
    }
}

TEST(Appcast, ComparesVersionsByTheirNumbers)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {{"1.10", "1.9", 1}, {"1.2", "1.2.0", 0}, {"0.1.0", "0.1.1", -1},
                          {"2", "10", -1},    {"1.3-beta", "1.3", 0}, {"", "0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int r = compareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
    }
}

TEST(Appcast, FeedAddressComesFromTheBaseAddress)
{
    EXPECT_EQ(appcastFeedUrl(QStringLiteral(" https://updates.example.org ")),
              QUrl(QStringLiteral("https://updates.example.org/downloads/macos/appcast.xml")));
    EXPECT_TRUE(appcastFeedUrl(QStringLiteral("  ")).isEmpty());
    EXPECT_TRUE(appcastFeedUrl(QString()).isEmpty());
}

TEST(AppcastUpdateService, WithoutAUsableFeedNothingIsChecked)
{
    for (const QUrl& url : {QUrl(), QUrl(QStringLiteral("http://updates.example.org/appcast.xml")),
                            QUrl(QStringLiteral("file:///tmp/appcast.xml"))}) {
        SCOPED_TRACE(url.toString().toStdString());
        AppcastUpdateService service(QStringLiteral("1.0"));
        QSignalSpy finished(&service, &AppcastUpdateService::checkFinished);
        service.setFeedUrl(url);
        service.setScheduledCheckInterval(3600);
        service.checkForUpdatesInBackground();
        spinFor(50);
        EXPECT_FALSE(service.isScheduled());
        EXPECT_FALSE(service.hasNetwork());
        EXPECT_EQ(finished.count(), 0);
    }
}

TEST(AppcastUpdateService, ReportsANewerVersionAndNeverDownloadsIt)
{
    QByteArray body;
    int status = 200;
    LoopbackHttpServer server([&](const HttpRequest&) {
        HttpResponse r = HttpResponse::json(status, body);
        r.headers = {{"Content-Type", "application/rss+xml"}};
        return r;
    });
    AppcastUpdateService service(QStringLiteral("1.2.0"));
    service.setTimeLimit(std::chrono::milliseconds(2000));
    QSignalSpy changed(&service, &AppcastUpdateService::updateAvailableChanged);
    QSignalSpy finished(&service, &AppcastUpdateService::checkFinished);
    service.setFeedUrl(QUrl(server.baseUrl() + QStringLiteral("/downloads/macos/appcast.xml")));
    service.setScheduledCheckInterval(3600);
    EXPECT_TRUE(service.isScheduled());
    EXPECT_FALSE(service.hasNetwork()); // nothing made before the first check

    struct Step {
        const char* name;
        int status;
        QByteArray body;
        bool succeeded;
        bool available;
        QString latest;
    };
    const Step steps[] = {
        {"same version", 200, feed(R"(<item><enclosure url="https://e/k.zip" u:shortVersionString="1.2"/></item>)"), true,
         false, QStringLiteral("1.2")},
        {"newer version", 200, feed(R"(<item><enclosure url="http://127.0.0.1:1/k.zip" u:shortVersionString="1.3.1"/></item>)"),
         true, true, QStringLiteral("1.3.1")},
        {"server error keeps the last finding", 503, "", false, true, QStringLiteral("1.3.1")},
        {"unreadable feed keeps it too", 200, "garbage", false, true, QStringLiteral("1.3.1")},
        {"older listed again", 200, feed("<item><title>1.0</title></item>"), true, false, QStringLiteral("1.0")},
    };
    int checks = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        status = s.status;
        body = s.body;
        service.checkForUpdatesInBackground();
        ASSERT_TRUE(waitUntil([&] { return finished.count() == checks + 1; }));
        ++checks;
        EXPECT_EQ(finished.last().at(0).toBool(), s.succeeded);
        EXPECT_EQ(service.updateAvailable(), s.available);
        EXPECT_EQ(service.latestVersion(), s.latest);
    }
    EXPECT_EQ(changed.count(), 3); // 1.2, then 1.3.1 available, then 1.0
    ASSERT_EQ(server.requests().size(), checks);
    for (const HttpRequest& r : server.requests()) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.path, "/downloads/macos/appcast.xml");
    }
}

TEST(AppcastUpdateService, AFeedThatNeverAnswersEndsTheCheck)
{
    LoopbackHttpServer server([](const HttpRequest&) { return HttpResponse::of(HttpResponse::Mode::neverAnswer); });
    AppcastUpdateService service(QStringLiteral("1.0"));
    service.setTimeLimit(std::chrono::milliseconds(200));
    QSignalSpy finished(&service, &AppcastUpdateService::checkFinished);
    service.setFeedUrl(QUrl(server.baseUrl() + QStringLiteral("/appcast.xml")));
    service.checkForUpdatesInBackground();
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }, 5000));
    EXPECT_FALSE(finished.last().at(0).toBool());
    EXPECT_FALSE(service.updateAvailable());
}
