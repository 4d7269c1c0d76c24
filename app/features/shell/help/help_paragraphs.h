#pragma once

// How a handbook body becomes views, and the page's rows as one list model.
//
// A body is split at every "\n". A line that is empty or only white space is
// a gap; a line that starts with "• " (tested before any trimming, so an
// indented bullet stays text) is a list item without those two characters;
// every other line is shown exactly as it stands, blanks and all.

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/features/shell/help/help_content.h"
#include "app/core/record_list_model.h"

namespace kalimor {

enum class HelpParagraphKind { text, bullet, gap };

struct HelpParagraph {
    HelpParagraphKind kind = HelpParagraphKind::text;
    QString text; // empty for a gap
    bool operator==(const HelpParagraph&) const = default;
};

QList<HelpParagraph> helpParagraphs(const QString& body);

// `text` with every run of Latin script (a path, a key, a German interface
// word, with the blanks and signs between its words) wrapped in a
// left-to-right isolate, U+2066 ... U+2069. Inside a right-to-left line the
// bidi algorithm would otherwise resolve the neutral signs of such a run
// (the slashes and the dot of "~/.local/share", the blank of "Exakte
// Phrase") by the Arabic around it and scramble the run's order. Brackets,
// quotation marks, blanks and sentence signs at a run's ends stay outside
// it: they belong to the Arabic sentence. A stretch without a Latin letter
// (a verse reference "2:255") is left as it is.
QString isolateLatinRuns(const QString& text);

// `text` in `language` as the page shows it: the German where that has no
// text of its own, and an Arabic text with its Latin runs isolated.
QString helpShownText(const HelpText& text, const QString& language);

// One row of a chapter's page below its ornament: a section title or one
// line of a section's body.
struct HelpPageRow {
    enum class Kind { heading, text, bullet, gap };
    Kind kind = Kind::text;
    QString text;
    // Room below the row: 10 under a title, 7 under a list item, 30 more
    // after the last row of a section.
    double spaceBelow = 0;
    // Names the row across reloads: its page and position (set by the model).
    QString key;
    bool operator==(const HelpPageRow&) const = default;
};

// Every section of `chapter` in `language` (German where that has no text),
// as helpShownText gives it.
QList<HelpPageRow> helpPageRows(const HelpChapter& chapter, const QString& language);

// The rows of the page shown. A new page replaces every row (the rows are
// keyed by chapter, language and position).
//
// Roles:
//   text       the title or the line (empty for a gap)
//   heading    a section title
//   bullet     a list item, drawn after a small diamond
//   gap        an empty line: 10 px of room
//   line       any other line, shown as it stands
//   spaceBelow room under the row, in px
class HelpPageRows : public RecordList<HelpPageRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The handbook's rows come from its screen")

public:
    enum Role { TextRole = Qt::UserRole + 1, HeadingRole, BulletRole, GapRole, LineRole, SpaceBelowRole };

    using RecordList::RecordList;

    QHash<int, QByteArray> roleNames() const override;
    // The rows of a page; `page` names it in the keys.
    void show(const QString& page, const QList<HelpPageRow>& rows);

protected:
    QVariant roleData(const HelpPageRow& row, int role) const override;
    QString keyOf(const HelpPageRow& row) const override { return row.key; }
};

} // namespace kalimor
