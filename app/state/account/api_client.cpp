/*
 * Sends JSON requests to the account server and turns their end into one Outcome, holding either a
 * JSON object or an exception. postJson and getJson both go through send, which checks the
 * address, builds the request and sets limits on time and size. A limit that is hit only marks the
 * reply and aborts it, so it arrives at the same finished handler as a normal end. There outcomeOf
 * looks at the transport first, then decodes the body and judges the status. A request refused
 * before sending reports through failLater instead.
 */
#include "app/state/account/api_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <stdexcept>

#include "app/core/json_text.h"
#include "app/platform/loopback.h"

namespace kalimor {

namespace {

const QString kNoConnection = QStringLiteral("Keine Verbindung zum Server.");
const QString kConnectionFailed = QStringLiteral("Verbindung zum Server fehlgeschlagen.");

// The failures of the connection itself, as far as Qt tells them apart.
bool isConnectionFailure(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    // Timeouts and TLS failures land here, and outcomeOf then gives the more general
    // kConnectionFailed text.
    default:
        return false;
    }
}

// Qt numbers the failures of the transport (connection, TLS, redirects, proxy)
// below 200; the others it derives from an HTTP status, and then the response
// itself is what counts.
bool isStatusError(QNetworkReply::NetworkError e)
{
    // NoError is 0 and needs its own test. ContentNotFoundError (203) counts as a status error,
    // HostNotFoundError (3) does not.
    return e == QNetworkReply::NoError || static_cast<int>(e) >= 200;
}

struct ContentType {
    QString mime;
    QString charset;
};

// For example, `Application/JSON; Charset="utf-8"` gives the mime "application/json" and the
// charset "utf-8". An empty header leaves both empty, and of several charset parameters the last
// one counts.
ContentType parseContentType(const QString& header)
{
    ContentType result;
    const QStringList parts = header.split(u';');
    result.mime = parts.value(0).trimmed().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString param = parts.at(i).trimmed();
        const qsizetype eq = param.indexOf(u'=');
        if (eq < 0 || param.left(eq).trimmed().compare(QStringLiteral("charset"), Qt::CaseInsensitive) != 0)
            continue;
        QString value = param.mid(eq + 1).trimmed();
        // The size test keeps a lone quote mark from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        result.charset = value;
    }
    return result;
}

bool isJsonMime(const QString& mime)
{
    // The suffix covers types such as application/problem+json. The comparison is case-sensitive
    // and relies on parseContentType having lowered the text.
    return mime == QLatin1String("application/json") || mime.endsWith(QLatin1String("+json"));
}

} // namespace

// what_ is made from toString(), which reads the other three fields, so the class must declare it
// after them.
ApiException::ApiException(QString error, QString message, std::optional<int> status)
    : error_(std::move(error)), message_(std::move(message)), status_(status), what_(toString().toUtf8())
{
}

QString ApiException::toString() const
{
    return QStringLiteral("ApiException(%1, %2): %3")
        .arg(error_, status_ ? QString::number(*status_) : QStringLiteral("null"), message_);
}

// Gives a text for a value of whichever JSON type, so a field of an unexpected type can still be
// shown; null and missing give an empty text.
QString jsonText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers print without exponent or fraction, 409.0 as "409". The bound is 2^53, up
        // to which a double holds every integer exactly, and it also keeps the cast within qint64.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9007199254740992.0)
            return QString::number(static_cast<qint64>(d));
        // Uses the fewest digits that read back as the same double, so 0.1 stays "0.1".
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QString();
}

// A missing name or e-mail becomes an empty text, not an error.
AuthUser AuthUser::fromJson(const QJsonObject& json)
{
    // "id" is part of the answer but nothing here needs it.
    return AuthUser{jsonText(json.value(QLatin1String("name"))), jsonText(json.value(QLatin1String("email")))};
}

QJsonObject decodeResponseBody(const QByteArray& body, const QString& contentType)
{
    const ContentType type = parseContentType(contentType);
    QString charset = type.charset;
    // A header without a charset is read by type: JSON as UTF-8, anything else, such as a plain
    // HTML error page, as ISO-8859-1.
    if (charset.isEmpty())
        charset = isJsonMime(type.mime) ? QStringLiteral("UTF-8") : QStringLiteral("ISO-8859-1");

    // Stateless makes a character cut off at the end of the body an error; otherwise the decoder
    // would hold it back for a next piece that never comes.
    QStringDecoder decoder(charset.toLatin1().constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        throw std::runtime_error("response uses an unsupported character set: " + charset.toStdString());
    // decode() returns a proxy and the conversion to QString does the work, so hasError() means
    // something only after this line.
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        throw std::runtime_error("response body is not valid " + charset.toStdString());

    if (text.trimmed().isEmpty())
        return {};
    // A body that is not a JSON object counts as an empty one, like a blank body; for a failed
    // request the message then comes from the status.
    return jsonObjectFromText(text).value_or(QJsonObject());
}

QString statusMessage(int status)
{
    switch (status) {
    case 400:
    case 422: return QStringLiteral("Bitte überprüfe deine Eingaben.");
    case 401: return QStringLiteral("E-Mail oder Passwort ist falsch.");
    case 403: return QStringLiteral("Zugriff verweigert.");
    case 409: return QStringLiteral("Diese E-Mail ist bereits registriert.");
    case 429: return QStringLiteral("Zu viele Versuche. Bitte kurz warten.");
    default: break;
    }
    // So 503 gives the server error text and an unlisted 404 the general one.
    return status >= 500 ? QStringLiteral("Serverfehler. Bitte später erneut versuchen.")
                         : QStringLiteral("Etwas ist schiefgelaufen.");
}

ApiClient::ApiClient(QString baseUrl, QNetworkAccessManager& client, QObject* parent)
    : QObject(parent), baseUrl_(std::move(baseUrl)), client_(client)
{
}

void ApiClient::postJson(const QString& path, const QJsonObject& body, const std::optional<QString>& token,
                         Done<QJsonObject> done)
{
    send("POST", path, token, body, std::move(done));
}

void ApiClient::getJson(const QString& path, const QString& token, Done<QJsonObject> done)
{
    send("GET", path, token, std::nullopt, std::move(done));
}

// With the client as context, `done` is not called if the client is destroyed before the timer
// fires.
void ApiClient::failLater(std::exception_ptr error, Done<QJsonObject> done)
{
    // Callers always hear back from the event loop, never from inside the call.
    QTimer::singleShot(0, this, [error, done = std::move(done)] { done(Outcome<QJsonObject>::failure(error)); });
}

void ApiClient::send(const QByteArray& method, const QString& path, const std::optional<QString>& token,
                     const std::optional<QJsonObject>& body, Done<QJsonObject> done)
{
    // The two parts are joined as they are, so the slash between them must come from one of them.
    // The host is tested separately because a relative address like "server/login" is a valid QUrl
    // without a host.
    const QUrl url(baseUrl_ + path, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        failLater(std::make_exception_ptr(std::invalid_argument("account server address cannot be parsed")),
                  std::move(done));
        return;
    }
    if (!isHttpsOrLoopbackHttp(url)) {
        // Refused before any connection: the password would travel in clear.
        failLater(std::make_exception_ptr(ApiException(QStringLiteral("insecure_address"),
                                                       QStringLiteral("Die Serveradresse ist nicht sicher: nur HTTPS "
                                                                      "ist erlaubt."))),
                  std::move(done));
        return;
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Accept", "application/json");
    if (token)
        request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    // A redirect may not carry the password or the token to another origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // One redirect more ends in a transport error, which outcomeOf reports as a failed connection.
    request.setMaximumRedirectsAllowed(5);
    // Answers come from the server each time and are not kept in a cache, as they hold account
    // data.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    const QByteArray payload = body ? QJsonDocument(*body).toJson(QJsonDocument::Compact) : QByteArray();
    QNetworkReply* reply = body ? client_.sendCustomRequest(request, method, payload)
                                : client_.sendCustomRequest(request, method);

    // One limit for the whole exchange: a server that stalls in the body must
    // not hold the sign-in forever.
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    // The mark must be set before abort(), because abort() makes the reply emit finished and
    // outcomeOf reads the mark there. The timer is a child of the reply and goes away with it.
    connect(limit, &QTimer::timeout, reply, [reply] {
        reply->setProperty("kalimorFailure", QStringLiteral("timeout"));
        reply->abort();
    });
    limit->start(timeLimit_);
    connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        // Nothing reads from the reply before it has finished, so the unread bytes are the whole
        // body so far. A body of exactly kMaxBodyBytes still passes.
        if (reply->bytesAvailable() > kMaxBodyBytes) {
            reply->setProperty("kalimorFailure", QStringLiteral("too_large"));
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] {
        // Deleted later because this runs inside the reply's own signal and finish() still reads
        // from it.
        reply->deleteLater();
        finish(reply, done);
    });
}

void ApiClient::finish(QNetworkReply* reply, const Done<QJsonObject>& done)
{
    done(outcomeOf(reply));
}

Outcome<QJsonObject> ApiClient::outcomeOf(QNetworkReply* reply)
{
    // Everything that goes wrong is thrown and caught in this one function, so an undecodable body
    // becomes a failed Outcome too, even with status 200.
    try {
        const QNetworkReply::NetworkError netError = reply->error();
        const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const bool abandoned = reply->property("kalimorFailure").isValid();
        // A status alone proves little: a connection dropped in the middle of the body already has
        // its 200, but its error, RemoteHostClosedError (2), lies below 200. Only the presence of
        // the mark counts here, not its text.
        if (abandoned || !statusAttr.isValid() || !isStatusError(netError)) {
            const bool noConnection = !abandoned && isConnectionFailure(netError);
            throw ApiException(QStringLiteral("network"), noConnection ? kNoConnection : kConnectionFailed);
        }
        const int status = statusAttr.toInt();
        const QJsonObject object =
            decodeResponseBody(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString());
        if (status >= 200 && status <= 299)
            return Outcome<QJsonObject>::success(object);
        // The server's own fields win, and each is replaced separately when missing or null. A 404
        // with an empty body becomes "http_404" with the general message.
        const QJsonValue error = object.value(QLatin1String("error"));
        const QJsonValue message = object.value(QLatin1String("message"));
        const bool hasError = !error.isUndefined() && !error.isNull();
        const bool hasMessage = !message.isUndefined() && !message.isNull();
        throw ApiException(hasError ? jsonText(error) : QStringLiteral("http_%1").arg(status),
                           hasMessage ? jsonText(message) : statusMessage(status), status);
    } catch (...) {
        return Outcome<QJsonObject>::caught();
    }
}

} // namespace kalimor
