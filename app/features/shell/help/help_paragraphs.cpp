/*
 * Lays a handbook chapter out as a flat list of page rows: a heading per section, then its body
 * split into text, list items and gaps. Where a text is really Arabic, each Latin run in it is
 * wrapped in directional isolates, so that its words and the signs around it keep their order in a
 * right-to-left line. helpPageRows() builds the rows without keys; HelpPageRows::show() adds the
 * keys before the model takes them.
 */
#include "app/features/shell/help/help_paragraphs.h"

#include <algorithm>

namespace kalimor {

namespace {

const QString kBullet = QStringLiteral("\u2022 ");

constexpr double kBelowHeading = 10;
constexpr double kBelowBullet = 7;
constexpr double kBelowSection = 30;

constexpr char16_t kLeftToRightIsolate = u'\u2066';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';

// Where a Latin run must end: right-to-left script (its letters, its
// vowel signs and digits, its comma and full stop), a line break, and the
// directional controls, so that a run already marked is never nested.
bool endsLatinRun(char32_t c)
{
    // The ranges are needed beside the direction test below because many signs of the script are
    // not right-to-left by themselves: the Arabic comma U+060C counts as a separator and the vowel
    // sign U+064E as a non-spacing mark.
    if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFEFF) || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069))
        return true;
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirB: return true;
    default: return false;
    }
}

// Signs at a run's ends that belong to the sentence around it.
bool outsideLatinRun(char32_t c)
{
    static const QString kSentenceSigns = QStringLiteral("«»()[]{}\"'„“”‚‘’.,;:!?\u200E\u200F");
    // The bound comes before the cast, which would otherwise cut a larger code point down to an
    // unrelated sign: U+1002E would become a full stop.
    return QChar::isSpace(c) || (c <= 0xFFFF && kSentenceSigns.contains(QChar(static_cast<char16_t>(c))));
}

bool isLatinLetter(char32_t c)
{
    // U+200E has left-to-right direction itself, so without this exception an invisible mark alone
    // would count as Latin text.
    return c != 0x200E && QChar::direction(c) == QChar::DirL;
}

} // namespace

QString isolateLatinRuns(const QString& text)
{
    // Works on whole code points, so a character stored as a surrogate pair is judged once and no
    // isolate can land between its halves.
    const QList<uint> points = text.toUcs4();
    QList<uint> out;
    out.reserve(points.size() + 8);
    qsizetype i = 0;
    while (i < points.size()) {
        if (endsLatinRun(points[i])) {
            out.append(points[i++]);
            continue;
        }
        // The stretch from i to end is the candidate and first to last is what gets wrapped.
        // Between two Arabic words, " (Tab 1) " is trimmed at both ends to "Tab 1"; the brackets
        // and blanks stay outside and follow the Arabic sentence.
        qsizetype end = i;
        while (end < points.size() && !endsLatinRun(points[end]))
            ++end;
        qsizetype first = i;
        qsizetype last = end;
        while (first < last && outsideLatinRun(points[first]))
            ++first;
        while (last > first && outsideLatinRun(points[last - 1]))
            --last;
        // A stretch of digits or signs alone has no Latin letter and is copied unchanged. The same
        // holds when trimming leaves nothing, as the range is then empty.
        const bool latin = std::any_of(points.begin() + first, points.begin() + last, isLatinLetter);
        for (qsizetype k = i; k < end; ++k) {
            // The opening control goes before the first character and the closing one after the
            // last, so a run of a single letter receives both in the same pass.
            if (latin && k == first)
                out.append(kLeftToRightIsolate);
            out.append(points[k]);
            if (latin && k == last - 1)
                out.append(kPopDirectionalIsolate);
        }
        // The character at i did not end a run, so end lies beyond it and the loop moves forward
        // each time.
        i = end;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(out.constData()), out.size());
}

QString helpShownText(const HelpText& text, const QString& language)
{
    // A German text standing in for a missing Arabic one is a left-to-right
    // line of its own and needs no isolates.
    const QString shown = text.in(language);
    return helpLanguage(language) == QLatin1String("ar") && text.has(language) ? isolateLatinRuns(shown) : shown;
}

QList<HelpParagraph> helpParagraphs(const QString& body)
{
    QList<HelpParagraph> out;
    // Splitting keeps empty parts: an empty body gives one gap, and a line break at the very end
    // gives a last gap.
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
    // Lines are isolated after the split, so that a list item's "• " stays
    // at its line's start.
    const bool arabic = helpLanguage(language) == QLatin1String("ar");
    QList<HelpPageRow> rows;
    for (const HelpSection& section : chapter.sections) {
        // Decided for each section's body, since one section may have Arabic text while the next
        // falls back to German.
        const bool isolate = arabic && section.body.has(language);
        const auto shown = [isolate](const QString& line) { return isolate ? isolateLatinRuns(line) : line; };
        rows.append({HelpPageRow::Kind::heading, helpShownText(section.title, language), kBelowHeading, {}});
        for (const HelpParagraph& p : helpParagraphs(section.body.in(language))) {
            switch (p.kind) {
            case HelpParagraphKind::gap: rows.append({HelpPageRow::Kind::gap, {}, 0, {}}); break;
            case HelpParagraphKind::bullet:
                rows.append({HelpPageRow::Kind::bullet, shown(p.text), kBelowBullet, {}});
                break;
            case HelpParagraphKind::text: rows.append({HelpPageRow::Kind::text, shown(p.text), 0, {}}); break;
            }
        }
        // The heading added above guarantees a last row. The section's space is added to the row's
        // own: a closing list item ends with 7 + 30 = 37, a closing text line with 30.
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
    // The index keeps rows with equal content apart, such as the gaps of a page. For page "x" the
    // keys run "x:0", "x:1" and so on, so the same page shown again is matched by position while
    // another page brings new keys.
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
