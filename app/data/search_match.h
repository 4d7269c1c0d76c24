#pragma once

// What a text typed into a search asks the full-text engine. Every word is
// quoted, so the user's text never reaches the engine as operators. A word
// of Arabic letters is asked for loosely (ى/ي, ة/ه and the hamza seats
// folded) and with the particles written joined to it (الصبر finds بالصبر),
// and the rows that hold it as typed come first: the name علي is not lost
// among the many على.

#include <QString>

#include <utility>

namespace kalimor {

struct FullTextQuery {
    // Every row that answers.
    QString match;
    // The rows that answer with the words as typed; shown before the others.
    // Empty when it would ask the same as `match`.
    QString preferred;

    FullTextQuery() = default;
    // A bare expression, asked as it stands.
    FullTextQuery(QString expression)
        : match(std::move(expression))
    {
    } // NOLINT: implicit by design
    FullTextQuery(QString expression, QString preferredExpression)
        : match(std::move(expression))
        , preferred(std::move(preferredExpression))
    {
    }

    bool isEmpty() const { return match.isEmpty(); }
    bool operator==(const FullTextQuery&) const = default;
};

// The query for a text: with `phrase` its words as one phrase in their order,
// else every word must occur, in any order. With `prefix` the last word also
// matches longer words it begins (for a search while typing). Double quotes
// and control characters in the text are removed; a text with no word left
// gives an empty query, which matches nothing and which the engine rejects.
FullTextQuery fullTextQuery(const QString& text, bool phrase, bool prefix = false);

} // namespace kalimor
