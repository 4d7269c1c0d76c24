/*
 * Divides an article's sections into profile facts and titled parts. `isProfile` decides which way
 * a section goes: `articleFacts` parses the first profile section, while `articleParts` drops them
 * all and groups the rest by heading. For a section within a part, `encyclopediaSectionText`
 * prepares both languages with their document keys, and `activePartIndex` picks a part from the
 * measured positions. Nothing is kept between calls.
 */
#include "app/features/library/encyclopedia/encyclopedia_article.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include "app/l10n/strings.h"

namespace kalimor {

namespace {

bool isProfile(const Section& section)
{
    return section.anchorKind == QLatin1String("profile");
}

// A profile item as text: a string as it is, anything else as JSON writes
// it (7 stays "7", 2.5 stays "2.5", true "true", null "null"). Objects and
// arrays, which no row should hold, come out as compact JSON.
QString itemText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Double: {
        // Written inside a one-item array, then taken from between the brackets.
        const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // A JSON document holds an array or an object at its top, hence the wrapping: 2.5 is
        // written as `[2.5]`, and dropping the first and last byte leaves 2.5.
        return QString::fromUtf8(json.mid(1, json.size() - 2));
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Undefined: break;
    }
    return {};
}

} // namespace

QList<EncyclopediaFact> parseFacts(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    // Empty text fails to parse as well, so a blank profile ends here without facts.
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return {};
    QList<EncyclopediaFact> facts;
    for (const QJsonValue& element : doc.array()) {
        if (!element.isArray())
            return {};
        const QJsonArray items = element.toArray();
        if (items.isEmpty())
            return {};
        EncyclopediaFact fact;
        fact.label = itemText(items.at(0));
        if (items.size() >= 2)
            fact.valueAr = itemText(items.at(1));
        if (items.size() >= 3)
            fact.valueDe = itemText(items.at(2));
        facts.append(fact);
    }
    return facts;
}

QList<EncyclopediaFact> articleFacts(const std::vector<Section>& sections)
{
    for (const Section& section : sections) {
        // The search stops at the first profile even when its record is malformed and yields
        // nothing; a later profile is not tried instead.
        if (isProfile(section))
            return parseFacts(section.content);
    }
    return {};
}

std::vector<EncyclopediaPart> articleParts(const std::vector<Section>& sections)
{
    std::vector<EncyclopediaPart> parts;
    for (const Section& section : sections) {
        if (isProfile(section))
            continue;
        // A missing heading and one of blanks only are treated alike.
        const QString heading = section.heading.value_or(QString()).trimmed();
        if (!heading.isEmpty())
            parts.push_back({heading, {}});
        else if (parts.empty())
            parts.push_back({S::encOverview(), {}});
        // One of the branches above, or an earlier section, has made sure that a part exists.
        // Headings are not merged: sections headed none, "A", none, "A" give three parts, the
        // overview with the first, "A" with the second and third, and another "A" with the fourth.
        parts.back().sections.push_back(section);
    }
    return parts;
}

QString encyclopediaDocKey(qint64 bookId, qint64 sectionId, QStringView lang)
{
    // Built from ids and language alone, so a section keeps its key when its text changes.
    return QStringLiteral("enc:%1:%2:").arg(bookId).arg(sectionId).append(lang);
}

EncyclopediaSectionText encyclopediaSectionText(qint64 bookId, const Section& section)
{
    EncyclopediaSectionText text;
    text.sectionId = section.id;
    text.arabic = section.contentAr.value_or(QString()).trimmed();
    text.german = section.content.trimmed();
    // A side without text keeps an empty key, so key and text are either both set or both empty.
    if (!text.arabic.isEmpty())
        text.arabicKey = encyclopediaDocKey(bookId, section.id, u"ar");
    if (!text.german.isEmpty())
        text.germanKey = encyclopediaDocKey(bookId, section.id, u"de");
    text.gap = !text.arabic.isEmpty() && !text.german.isEmpty();
    return text;
}

int activePartIndex(const std::vector<std::optional<double>>& tops, double line)
{
    int candidate = 0;
    // Runs to the end because an entry without a position may stand between two that have one.
    // With a line of 160, tops of -300, none, 120 and 400 give index 2. An empty list also gives
    // 0, which is then not a valid index.
    for (size_t i = 0; i < tops.size(); ++i) {
        if (tops[i] && *tops[i] <= line)
            candidate = static_cast<int>(i);
    }
    return candidate;
}

} // namespace kalimor
