/*
 * Flattens a help chapter into rows for a list. `helpParagraphs` sorts the lines of a section body
 * into gaps, bullets and text; `helpPageRows` puts a heading before them and sets the spacing;
 * `HelpPageRows` keys the finished rows and hands them out by role.
 */
#include "app/features/help/help_paragraphs.h"

namespace kalimor {

namespace {

// The space belongs to the marker: a line with the bullet sign but no space after it counts as
// text.
const QString kBullet = QStringLiteral("\u2022 ");

constexpr double kBelowHeading = 10;
constexpr double kBelowBullet = 7;
constexpr double kBelowSection = 30;

} // namespace

QList<HelpParagraph> helpParagraphs(const QString& body)
{
    QList<HelpParagraph> out;
    // Empty pieces are kept, so "a\n\nb" gives text, gap, text, and an empty body still gives one
    // gap. The bullet test sees the untrimmed line, which makes an indented bullet plain text.
    for (const QString& line : body.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            out.append({HelpParagraphKind::gap, {}});
        else if (line.startsWith(kBullet))
            out.append({HelpParagraphKind::bullet, line.mid(kBullet.size())});
        else
            out.append({HelpParagraphKind::text, line});
    }
    return out;
}

QList<HelpPageRow> helpPageRows(const HelpChapter& chapter, const QString& language)
{
    QList<HelpPageRow> rows;
    for (const HelpSection& section : chapter.sections) {
        rows.append({HelpPageRow::Kind::heading, section.title.in(language), kBelowHeading, {}});
        for (const HelpParagraph& p : helpParagraphs(section.body.in(language))) {
            switch (p.kind) {
            case HelpParagraphKind::gap: rows.append({HelpPageRow::Kind::gap, {}, 0, {}}); break;
            case HelpParagraphKind::bullet: rows.append({HelpPageRow::Kind::bullet, p.text, kBelowBullet, {}}); break;
            case HelpParagraphKind::text: rows.append({HelpPageRow::Kind::text, p.text, 0, {}}); break;
            }
        }
        // Added to the row's own spacing, not put in its place: a section ending in a bullet gets
        // 7 + 30 = 37. The heading appended above guarantees that a last row exists.
        rows.last().spaceBelow += kBelowSection;
    }
    return rows;
}

QHash<int, QByteArray> HelpPageRows::roleNames() const
{
    return {{TextRole, "text"},
            {HeadingRole, "heading"},
            {BulletRole, "bullet"},
            {GapRole, "gap"},
            {LineRole, "line"},
            {SpaceBelowRole, "spaceBelow"}};
}

void HelpPageRows::show(const QString& page, const QList<HelpPageRow>& rows)
{
    QList<HelpPageRow> keyed = rows;
    // Keys are positional, such as "intro:0" and "intro:1": unique within a page, but a row
    // inserted in the middle shifts the key of each row after it.
    for (qsizetype i = 0; i < keyed.size(); ++i)
        keyed[i].key = page + QLatin1Char(':') + QString::number(i);
    setRecords(keyed);
}

QVariant HelpPageRows::roleData(const HelpPageRow& row, int role) const
{
    switch (role) {
    case TextRole: return row.text;
    case HeadingRole: return row.kind == HelpPageRow::Kind::heading;
    case BulletRole: return row.kind == HelpPageRow::Kind::bullet;
    case GapRole: return row.kind == HelpPageRow::Kind::gap;
    case LineRole: return row.kind == HelpPageRow::Kind::text;
    case SpaceBelowRole: return row.spaceBelow;
    default: return {};
    }
}

} // namespace kalimor
