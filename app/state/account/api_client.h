#pragma once

// The account server's JSON client: one request with its headers, bearer token
// and time limit, the decoding of the answer, and every failure turned into an
// ApiException whose message the user can read.

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <chrono>
#include <exception>
#include <optional>

#include "app/core/export.h"
#include "app/state/account/outcome.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace kalimor {

// A failure the user may meet while signing in: a short code, a German
// sentence meant for the user, and the HTTP status when a response arrived.
class KALIMOR_APP_EXPORT ApiException : public std::exception {
public:
    ApiException(QString error, QString message, std::optional<int> status = std::nullopt);

    const QString& error() const { return error_; }
    const QString& message() const { return message_; }
    std::optional<int> status() const { return status_; }

    // "ApiException(<error>, <status or null>): <message>"
    QString toString() const;
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString error_;
    QString message_;
    std::optional<int> status_;
    QByteArray what_;
};

// The user as the server reports it; empty texts where the server gave none.
struct KALIMOR_APP_EXPORT AuthUser {
    QString name;
    QString email;

    static AuthUser fromJson(const QJsonObject& json);
    bool operator==(const AuthUser&) const = default;
};

// The text form of a JSON value: texts as they are, numbers in decimal
// (whole numbers without a fraction), true/false, compact JSON for arrays and
// objects, and the empty text for null or a missing member.
KALIMOR_APP_EXPORT QString jsonText(const QJsonValue& value);

// Decodes a response body by the character set its Content-Type names (JSON
// without one is UTF-8, anything else without one ISO-8859-1). Bytes that are
// not valid in that set, or a set we cannot decode, throw std::runtime_error.
// Text that is empty, not JSON or not a JSON object gives the empty object.
KALIMOR_APP_EXPORT QJsonObject decodeResponseBody(const QByteArray& body, const QString& contentType);

// The German sentence for an HTTP status the server gave no message for.
KALIMOR_APP_EXPORT QString statusMessage(int status);

class KALIMOR_APP_EXPORT ApiClient : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDefaultTimeLimit{20000};
    // Bodies beyond this are not a sign-in answer; the request fails instead
    // of filling memory.
    static constexpr qint64 kMaxBodyBytes = 4 * 1024 * 1024;

    // `baseUrl` carries scheme, host and any path prefix, without a trailing
    // slash; `client` is shared and outlives this object.
    ApiClient(QString baseUrl, QNetworkAccessManager& client, QObject* parent = nullptr);

    const QString& baseUrl() const { return baseUrl_; }
    QNetworkAccessManager& client() const { return client_; }

    // The limit for the whole response, head and body alike.
    void setTimeLimit(std::chrono::milliseconds limit) { timeLimit_ = limit; }
    std::chrono::milliseconds timeLimit() const { return timeLimit_; }

    void postJson(const QString& path, const QJsonObject& body, const std::optional<QString>& token,
                  Done<QJsonObject> done);
    void getJson(const QString& path, const QString& token, Done<QJsonObject> done);

private:
    void send(const QByteArray& method, const QString& path, const std::optional<QString>& token,
              const std::optional<QJsonObject>& body, Done<QJsonObject> done);
    void finish(QNetworkReply* reply, const Done<QJsonObject>& done);
    static Outcome<QJsonObject> outcomeOf(QNetworkReply* reply);
    void failLater(std::exception_ptr error, Done<QJsonObject> done);

    QString baseUrl_;
    QNetworkAccessManager& client_;
    std::chrono::milliseconds timeLimit_ = kDefaultTimeLimit;
};

} // namespace kalimor
