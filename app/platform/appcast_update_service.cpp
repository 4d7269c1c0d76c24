/*
 * Polls an appcast feed and tells listeners when it names a version above the running one. A
 * change of feed or interval passes through one rescheduling step, which keeps the timer running
 * only for a usable address and a positive interval. Each tick, or a direct call, starts at most
 * one request at a time; the finished reply is parsed into a highest version and handed to a
 * single closing step that updates the state and emits the signals. A failed request and an
 * unreadable feed both arrive there as an empty result.
 */
#include "app/platform/appcast_update_service.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "app/platform/loopback.h"

namespace kalimor {

namespace {

// Takes the leading digits of each dotted part: "1.4-beta.7" gives 1 and 4 and stops there, so it
// compares equal to "1.4". A part without leading digits counts as 0.
QList<int> versionNumbers(const QString& text)
{
    QList<int> numbers;
    for (const QString& part : text.trimmed().split(u'.')) {
        qsizetype digits = 0;
        while (digits < part.size() && part.at(digits).isDigit())
            ++digits;
        numbers.append(part.left(digits).toInt());
        if (digits < part.size())
            break; // "2-beta" ends the comparable part
    }
    return numbers;
}

std::optional<QString> versionInTitle(const QString& title)
{
    static const QRegularExpression pattern(QStringLiteral("\\d+(\\.\\d+)*"));
    // The first run of digits wins: "Version 2.4.1 (310)" gives "2.4.1".
    const QRegularExpressionMatch m = pattern.match(title);
    return m.hasMatch() ? std::optional<QString>(m.captured(0)) : std::nullopt;
}

} // namespace

QString appVersion()
{
    return QStringLiteral(KALIMOR_APP_VERSION);
}

QString updateBaseUrl()
{
    return QString::fromUtf8(KALIMOR_UPDATE_BASE_URL);
}

QUrl appcastFeedUrl(const QString& baseUrl)
{
    const QString base = baseUrl.trimmed();
    if (base.isEmpty())
        return QUrl();
    // Strict parsing makes a malformed base an invalid address, which feedUsable() then refuses.
    return QUrl(base + QStringLiteral("/downloads/macos/appcast.xml"), QUrl::StrictMode);
}

int compareVersions(const QString& a, const QString& b)
{
    const QList<int> x = versionNumbers(a);
    const QList<int> y = versionNumbers(b);
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        // The shorter list is padded with zeros: for "1.2" against "1.2.1" the third round
        // compares 0 with 1 and returns -1.
        const int l = x.value(i, 0);
        const int r = y.value(i, 0);
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

std::optional<QString> newestAppcastVersion(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    std::optional<QString> newest;
    bool sawChannel = false;

    struct Item {
        std::optional<QString> shortVersion, version, title;
    };
    // Set only between an item's start and end tags, so the channel's own title is never taken for
    // a version.
    std::optional<Item> item;
    // The first non-blank value fills a slot; later ones in the same item are ignored.
    auto take = [](std::optional<QString>& slot, const QString& value) {
        if (!slot && !value.trimmed().isEmpty())
            slot = value.trimmed();
    };

    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            const bool namespaced = !reader.namespaceUri().isEmpty();
            if (name == u"channel") {
                sawChannel = true;
            } else if (name == u"item") {
                item = Item{};
            } else if (item && name == u"enclosure") {
                for (const QXmlStreamAttribute& attr : reader.attributes()) {
                    if (attr.namespaceUri().isEmpty())
                        continue;
                    if (attr.name() == u"shortVersionString")
                        take(item->shortVersion, attr.value().toString());
                    else if (attr.name() == u"version")
                        take(item->version, attr.value().toString());
                }
            } else if (item && namespaced && name == u"shortVersionString") {
                take(item->shortVersion, reader.readElementText());
            } else if (item && namespaced && name == u"version") {
                take(item->version, reader.readElementText());
            } else if (item && !namespaced && name == u"title") {
                take(item->title, reader.readElementText());
            }
        } else if (reader.isEndElement() && reader.name() == u"item" && item) {
            std::optional<QString> v = item->shortVersion ? item->shortVersion : item->version;
            if (!v && item->title)
                v = versionInTitle(*item->title);
            // Compares across all items, so the feed's order does not matter.
            if (v && (!newest || compareVersions(*v, *newest) > 0))
                newest = v;
            item.reset();
        }
    }
    // A parse error also ends the loop, so versions found before it are dropped: a feed cut off
    // halfway counts as unreadable.
    if (reader.hasError() || !sawChannel)
        return std::nullopt;
    return newest;
}

AppcastUpdateService::AppcastUpdateService(QString currentVersion, QObject* parent)
    : QObject(parent), currentVersion_(std::move(currentVersion))
{
    connect(&schedule_, &QTimer::timeout, this, &AppcastUpdateService::checkForUpdatesInBackground);
}

AppcastUpdateService::~AppcastUpdateService() = default;

bool AppcastUpdateService::feedUsable() const
{
    if (!feed_.isValid() || feed_.host().isEmpty())
        return false;
    // What the feed says decides what the user is told to install: it must
    // come over HTTPS (plain HTTP only from this machine).
    return isHttpsOrLoopbackHttp(feed_);
}

void AppcastUpdateService::setFeedUrl(const QUrl& feed)
{
    feed_ = feed;
    reschedule();
}

void AppcastUpdateService::setScheduledCheckInterval(int seconds)
{
    intervalSeconds_ = seconds;
    reschedule();
}

void AppcastUpdateService::reschedule()
{
    // Starting a running timer begins the full interval anew.
    if (feedUsable() && intervalSeconds_ > 0)
        schedule_.start(std::chrono::seconds(intervalSeconds_));
    else
        schedule_.stop();
}

void AppcastUpdateService::checkForUpdatesInBackground()
{
    // A call during a running check is dropped and emits no checkFinished of its own.
    if (!feedUsable() || checking_)
        return;
    checking_ = true;
    if (!http_)
        http_ = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest request(feed_);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(static_cast<int>(timeLimit_.count()));
    QNetworkReply* reply = http_->get(request);

    // The transfer timeout starts over whenever data arrives; this timer bounds the whole request,
    // so a trickling server cannot hold checking_ forever. As the reply's child it goes with it.
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    limit->start(timeLimit_);
    // Nothing is read before the end, so bytesAvailable() is the body received so far. Aborting
    // also emits finished, which closes the check as failed.
    connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > kMaxFeedBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The redirect policy blocks HTTPS to HTTP, but a loopback HTTP feed may still redirect to
        // plain HTTP elsewhere, so the final address is tested too.
        const bool redirectedToPlainHttp = reply->url().scheme().toLower() != QLatin1String("https")
                                           && !isLoopbackHost(reply->url().host());
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299 || redirectedToPlainHttp) {
            finishCheck(std::nullopt);
            return;
        }
        finishCheck(newestAppcastVersion(reply->readAll()));
    });
}

void AppcastUpdateService::finishCheck(std::optional<QString> newest)
{
    // Cleared before the signals, so a listener may start the next check from its handler.
    checking_ = false;
    // An unreadable feed leaves what the last good check found.
    if (newest) {
        const bool available = compareVersions(*newest, currentVersion_) > 0;
        const QString latest = *newest;
        if (available != updateAvailable_ || latest != latestVersion_) {
            updateAvailable_ = available;
            latestVersion_ = latest;
            Q_EMIT updateAvailableChanged();
        }
    }
    Q_EMIT checkFinished(newest.has_value());
}
} // namespace kalimor
