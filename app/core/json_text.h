#pragma once

// JSON as text, for records stored or sent as strings.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace kalimor {

// One scalar (string, number, bool, null) as compact JSON text, with
// QJsonDocument's escaping and number formatting. For records whose key
// order is written by hand, since QJsonObject sorts its keys.
QString jsonScalarText(const QJsonValue& value);

// The object that `text` holds; nothing when it is not JSON or not an object.
std::optional<QJsonObject> jsonObjectFromText(const QString& text);

} // namespace kalimor
