/*
 * Turns the handbook's JSON into chapter records and picks the text for a language. Parsing is
 * strict and goes from the document down to the single text: each helper is given the place it
 * reads, and the first fault ends the whole parse with an exception that names it. helpChapters()
 * runs this once on the compiled-in resource, inside atEdge().
 */
#include "app/features/shell/help/help_content.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <stdexcept>

#include "app/core/edge.h"

namespace kalimor {

namespace {

const QString kResource = QStringLiteral(":/kalimor/help/help_content.json");

// The place grows on the way down: a faulty Turkish title in the second chapter is reported as
// "handbook content, chapter 2 title.tr: " followed by the fault.
[[noreturn]] void fail(const QString& where, const QString& what)
{
    throw std::runtime_error((QStringLiteral("handbook content, ") + where + QStringLiteral(": ") + what)
                                 .toStdString());
}

// A text given either as a string or as an array of lines.
QString textOf(const QJsonValue& value, const QString& where)
{
    // A missing language is no error at this level and reads as empty; helpTextOf() decides which
    // language must be there.
    if (value.isUndefined() || value.isNull())
        return {};
    if (value.isString())
        return value.toString();
    if (!value.isArray())
        fail(where, QStringLiteral("neither a text nor a list of lines"));
    QStringList lines;
    for (const QJsonValue& line : value.toArray()) {
        if (!line.isString())
            fail(where, QStringLiteral("a line that is not a text"));
        lines.append(line.toString());
    }
    // Empty lines survive the join: the list "a", "", "b" becomes "a\n\nb", whose middle line
    // later separates two paragraphs.
    return lines.join(QLatin1Char('\n'));
}

HelpText helpTextOf(const QJsonValue& value, const QString& where)
{
    if (!value.isObject())
        fail(where, QStringLiteral("not a map of languages"));
    const QJsonObject map = value.toObject();
    HelpText text{textOf(map.value(QLatin1String("de")), where + QStringLiteral(".de")),
                  textOf(map.value(QLatin1String("tr")), where + QStringLiteral(".tr")),
                  textOf(map.value(QLatin1String("ar")), where + QStringLiteral(".ar"))};
    // The German text is every other language's fallback.
    if (text.de.trimmed().isEmpty())
        fail(where, QStringLiteral("no German text"));
    return text;
}

} // namespace

QString helpLanguage(const QString& code)
{
    // The match is exact, so "TR" or "tr-TR" also reads as German.
    for (const char* known : kHelpLanguages) {
        if (code == QLatin1String(known))
            return code;
    }
    return QStringLiteral("de");
}

QString HelpText::in(const QString& language) const
{
    const QString code = helpLanguage(language);
    if (code == QLatin1String("tr") && !tr.isEmpty())
        return tr;
    if (code == QLatin1String("ar") && !ar.isEmpty())
        return ar;
    return de;
}

// Takes the code as it stands, unlike in(): for "fr", in() gives the German text while this
// answers false.
bool HelpText::has(const QString& language) const
{
    if (language == QLatin1String("de"))
        return !de.isEmpty();
    if (language == QLatin1String("tr"))
        return !tr.isEmpty();
    if (language == QLatin1String("ar"))
        return !ar.isEmpty();
    return false;
}

QList<HelpChapter> parseHelpChapters(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("offset %1").arg(error.offset), error.errorString());
    // A document whose top level is a list yields an empty object here and so ends in the same
    // failure as a missing "chapters".
    const QJsonValue chaptersValue = doc.object().value(QLatin1String("chapters"));
    if (!chaptersValue.isArray())
        fail(QStringLiteral("top"), QStringLiteral("no list \"chapters\""));

    QList<HelpChapter> chapters;
    const QJsonArray list = chaptersValue.toArray();
    for (qsizetype c = 0; c < list.size(); ++c) {
        const QString where = QStringLiteral("chapter %1").arg(c + 1);
        // An entry that is no object turns into an empty one and is reported just below as having
        // no id or icon. Places count from one, so index 0 is "chapter 1".
        const QJsonObject object = list.at(c).toObject();
        HelpChapter chapter;
        chapter.id = object.value(QLatin1String("id")).toString();
        chapter.icon = object.value(QLatin1String("icon")).toString();
        if (chapter.id.isEmpty() || chapter.icon.isEmpty())
            fail(where, QStringLiteral("no id or icon"));
        chapter.title = helpTextOf(object.value(QLatin1String("title")), where + QStringLiteral(" title"));
        // A "sections" value that is missing or is no list becomes an empty array, which the next
        // check rejects.
        const QJsonArray sections = object.value(QLatin1String("sections")).toArray();
        if (sections.isEmpty())
            fail(where, QStringLiteral("no sections"));
        for (qsizetype s = 0; s < sections.size(); ++s) {
            const QString at = where + QStringLiteral(" section %1").arg(s + 1);
            const QJsonObject section = sections.at(s).toObject();
            chapter.sections.append({helpTextOf(section.value(QLatin1String("title")), at + QStringLiteral(" title")),
                                     helpTextOf(section.value(QLatin1String("body")), at + QStringLiteral(" body"))});
        }
        chapters.append(std::move(chapter));
    }
    return chapters;
}

const QList<HelpChapter>& helpChapters()
{
    // A local static is initialised once, even when several threads arrive together. Whatever the
    // first call yields is kept for the rest of the run, including an empty list after a failed
    // read.
    static const QList<HelpChapter> chapters = [] {
        return atEdge("helpChapters", [] {
            QFile file(kResource);
            if (!file.open(QIODevice::ReadOnly))
                fail(kResource, file.errorString());
            return parseHelpChapters(file.readAll());
        });
    }();
    return chapters;
}

} // namespace kalimor
