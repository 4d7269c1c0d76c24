#pragma once

// A word article's blocks as the word study shows them: each stored JSON
// block checked and turned into a display record, and the article cut at its
// "Vertiefung" heading into the part always shown and the part behind the
// fold. Pure functions; ArticleBlocksState gives them to ArticleBlocks.qml.
//
// The blocks come from the dictionary database, built by our own content
// tools, but a block that does not have the keys its type needs (or has them
// with another JSON type) is dropped rather than shown half: a heading
// without its text or a table with a row of numbers says nothing useful.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kalimor {

enum class ArticleBlockType { h1, h2, p, ul, kv, table, ex, q, prose };
// The stored type names "h1" ... "prose"; none for any other.
std::optional<ArticleBlockType> articleBlockTypeFromName(const QString& name);
QString articleBlockTypeName(ArticleBlockType type);

// A text with the script it is shown in (Arabic by the shared Arabic-text
// test, `isArabicText`).
struct ArticleText {
    QString text;
    bool arabic = false;
    bool operator==(const ArticleText&) const = default;
};

// One row of a key-value table; the key is always shown as Latin.
struct ArticleKvRow {
    QString key;
    ArticleText value;
    bool operator==(const ArticleKvRow&) const = default;
};

// One line of free text: a blank line is a gap, any other shown as written.
struct ArticleProseLine {
    bool gap = false;
    ArticleText line;
    bool operator==(const ArticleProseLine&) const = default;
};

// A checked block. Only the members of its type are filled.
struct ArticleBlock {
    ArticleBlockType type = ArticleBlockType::p;
    QString text;                   // h1, h2, p
    QStringList items;              // ul
    QList<ArticleKvRow> pairs;      // kv
    QList<ArticleText> head;        // table
    QList<QList<ArticleText>> rows; // table, each as long as the widest row or the head
    // ex and q: the lines present and not empty, else empty; ref only for q.
    QString ar;
    QString tr;
    QString de;
    QString ref;
    QList<ArticleProseLine> lines; // prose

    bool operator==(const ArticleBlock&) const = default;
};

// The article cut at its fold.
struct ArticleLayout {
    // Shown in order: every block, or those before the fold heading.
    QList<ArticleBlock> head;
    // The fold heading's text; empty when there is no fold bar.
    QString foldTitle;
    // Shown while the fold is open, after the bar.
    QList<ArticleBlock> tail;
    bool hasFold() const { return !tail.isEmpty(); }

    bool operator==(const ArticleLayout&) const = default;
};

// The display record of one stored block; none for a block of an unknown
// type or one whose keys are missing or of the wrong JSON type.
std::optional<ArticleBlock> articleBlock(const QJsonObject& block);

// The lines of a prose text, split at each line break.
QList<ArticleProseLine> proseLines(const QString& text);

// The fold is the first "h1" whose "x" starts with "Vertiefung" (case
// matters). Without it every block is in `head`. With it, the blocks before
// it are the head and the blocks after it the tail; a fold whose tail shows
// nothing (the heading alone, or only dropped blocks after it) shows no bar
// and none of its blocks.
ArticleLayout layoutArticle(const QList<QJsonObject>& blocks);

// A display record as QML reads it: {type, text, items, pairs: [{key, value,
// arabic}], head: [{text, arabic}], rows: [[{text, arabic}]], columns, cells:
// [{text, arabic, head}] (head and rows as one grid), ar, tr, de, ref, lines:
// [{gap, text, arabic}]}.
QVariantMap articleBlockToVariant(const ArticleBlock& block);

} // namespace kalimor
