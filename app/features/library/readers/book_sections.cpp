/*
 * Decides how a section is shown and prepares the small texts and sizes its view needs. The
 * functions keep no state: each result depends on the arguments alone.
 */
#include "app/features/library/readers/book_sections.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>

namespace kalimor {

SectionViewKind sectionViewKind(const Section& section)
{
    // Tested first, so a profile section that is also bilingual still shows as a profile.
    if (section.anchorKind == QLatin1String("profile"))
        return SectionViewKind::profile;
    if (section.isBilingual())
        return SectionViewKind::bilingual;
    return SectionViewKind::plain;
}

QString sectionViewKindName(SectionViewKind kind)
{
    switch (kind) {
    case SectionViewKind::profile: return QStringLiteral("profile");
    case SectionViewKind::bilingual: return QStringLiteral("bilingual");
    case SectionViewKind::plain: return QStringLiteral("section");
    }
    // Reached only by a value outside the enum.
    return QStringLiteral("section");
}

QList<ProfileRow> parseProfile(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return {};
    QList<ProfileRow> rows;
    for (const QJsonValue& value : doc.array()) {
        // One bad row discards the rows already gathered, so a profile is shown whole or without
        // rows.
        if (!value.isArray())
            return {};
        const QJsonArray fields = value.toArray();
        if (fields.isEmpty())
            return {};
        QStringList texts;
        for (const QJsonValue& field : fields) {
            if (!field.isString())
                return {};
            texts.append(field.toString());
        }
        // value() gives an empty string past the end, so [["A","B","C"],["D"]] makes two rows, the
        // second with a label only.
        rows.append({texts.value(0), texts.value(1), texts.value(2)});
    }
    return rows;
}

SectionTextSizes sectionTextSizes(bool arabicBook, double fontScale)
{
    SectionTextSizes s;
    // Only the heading and running text depend on the book's language. At scale 1.2 a book that is
    // not Arabic gets 21.6 and 18.6.
    s.heading = (arabicBook ? 21.0 : 18.0) * fontScale;
    s.content = (arabicBook ? 19.0 : 15.5) * fontScale;
    s.bilingualArabic = 21.0 * fontScale;
    s.translation = 15.0 * fontScale;
    return s;
}

QString bookBadgeLetter(const std::optional<QString>& titleAr)
{
    if (!titleAr || titleAr->isEmpty())
        return QStringLiteral("·");
    // The title is not empty here, so this is exactly one unit.
    return titleAr->left(1);
}

QString bookAuthorLine(const Book& book)
{
    QStringList parts{book.author};
    if (book.authorDates && !book.authorDates->isEmpty())
        parts.append(*book.authorDates);
    parts.append(book.source);
    return parts.join(QStringLiteral(" · "));
}

} // namespace kalimor
