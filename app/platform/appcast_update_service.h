#pragma once

// The automatic-update service of the desktop build: it reads an appcast feed
// (RSS whose items name a version) over HTTPS at start and then on a schedule,
// and reports whether a newer version than this one is listed. It never
// downloads or runs anything; installing stays with the user.

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

#include "app/platform/services.h"

class QNetworkAccessManager;

namespace kalimor {

// The version of this build.
QString appVersion();

// The update server's base address of this build; blank means no checks.
QString updateBaseUrl();

// The feed address for a base address: the base followed by the appcast
// path, or an empty address (checking off) for a blank base.
QUrl appcastFeedUrl(const QString& baseUrl);

// Compares dotted version texts by their numbers ("1.10" > "1.9", "1.2" ==
// "1.2.0"); <0, 0 or >0.
int compareVersions(const QString& a, const QString& b);

// The highest version the feed lists, or nullopt when it lists none or is not
// a readable feed. An item's version is its short version string, else its
// version (as enclosure attributes or elements), else the version in its title.
std::optional<QString> newestAppcastVersion(const QByteArray& xml);

class AppcastUpdateService final : public QObject, public UpdateService {
    Q_OBJECT
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateAvailableChanged)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY updateAvailableChanged)
public:
    static constexpr std::chrono::milliseconds kDefaultTimeLimit{30000};
    static constexpr qint64 kMaxFeedBytes = 1024 * 1024;

    explicit AppcastUpdateService(QString currentVersion = appVersion(), QObject* parent = nullptr);
    ~AppcastUpdateService() override;

    // An empty address turns checking off.
    void setFeedUrl(const QUrl& feed) override;
    void setScheduledCheckInterval(int seconds) override;
    void checkForUpdatesInBackground() override;

    void setTimeLimit(std::chrono::milliseconds limit) { timeLimit_ = limit; }

    const QUrl& feedUrl() const { return feed_; }
    int scheduledCheckInterval() const { return intervalSeconds_; }
    bool isScheduled() const { return schedule_.isActive(); }
    bool hasNetwork() const { return http_ != nullptr; }
    bool updateAvailable() const { return updateAvailable_; }
    // The newest version the last readable feed listed.
    QString latestVersion() const { return latestVersion_; }

Q_SIGNALS:
    void updateAvailableChanged();
    // After every check, whether it could read the feed.
    void checkFinished(bool succeeded);

private:
    bool feedUsable() const;
    void reschedule();
    void finishCheck(std::optional<QString> newest);

    QString currentVersion_;
    QUrl feed_;
    int intervalSeconds_ = 0;
    QTimer schedule_;
    std::chrono::milliseconds timeLimit_ = kDefaultTimeLimit;
    std::unique_ptr<QNetworkAccessManager> http_; // made at the first check
    bool checking_ = false;
    bool updateAvailable_ = false;
    QString latestVersion_;
};

} // namespace kalimor
