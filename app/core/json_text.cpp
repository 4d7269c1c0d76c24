/*
 * Converts between JSON values and text through QJsonDocument.
 */
#include "app/core/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace kalimor {

QString jsonScalarText(const QJsonValue& value)
{
    // The scalar travels inside an array and the brackets are cut off: 5 becomes [5], three bytes,
    // and mid(1, 1) leaves 5.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

std::optional<QJsonObject> jsonObjectFromText(const QString& text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Valid JSON such as [1] also yields nothing.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

} // namespace kalimor
