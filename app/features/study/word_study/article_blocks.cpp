/*
 * Turns stored JSON blocks into checked display records, divides them at a fold heading and
 * converts finished records into maps for QML. layoutArticle finds the fold on the raw JSON, then
 * hands each side to shownBlocks, which calls articleBlock per block and leaves out those that
 * yield none. The small readers at the top return nullopt for a wrong JSON type, kept apart from
 * an empty text or list, and articleBlock passes that on as a rejected block.
 * articleBlockToVariant is a separate step that relies on the padding articleBlock gave to tables.
 * No state is kept between calls.
 */
#include "app/features/study/word_study/article_blocks.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <utility>

#include "app/core/arabic_script.h"

namespace kalimor {

namespace {

// Read in both directions, so a new type needs a row here to be recognised and named. The 9 must
// equal the number of rows: a larger count would compile and pad with a null name under h1, which
// an empty name would then match.
constexpr std::array<std::pair<ArticleBlockType, const char*>, 9> kTypeNames{{
    {ArticleBlockType::h1, "h1"},
    {ArticleBlockType::h2, "h2"},
    {ArticleBlockType::p, "p"},
    {ArticleBlockType::ul, "ul"},
    {ArticleBlockType::kv, "kv"},
    {ArticleBlockType::table, "table"},
    {ArticleBlockType::ex, "ex"},
    {ArticleBlockType::q, "q"},
    {ArticleBlockType::prose, "prose"},
}};

ArticleText shown(const QString& text)
{
    return {text, isArabicText(text)};
}

// A required text member.
std::optional<QString> requiredText(const QJsonObject& block, QLatin1String key)
{
    // A missing key gives an undefined value, so it fails the same test as null or a number. An
    // empty text passes, so a heading with an empty "x" is kept.
    const QJsonValue v = block.value(key);
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

// An optional text member: missing and null are absent (the empty text);
// anything but a text makes the block malformed.
std::optional<QString> optionalText(const QJsonObject& block, QLatin1String key)
{
    const QJsonValue v = block.value(key);
    if (v.isUndefined() || v.isNull())
        return QString();
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

// A list whose every entry is a text.
std::optional<QStringList> textList(const QJsonValue& value)
{
    // A missing list fails here, while an empty array gives an empty list: a ul block with no
    // items is still a block.
    if (!value.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue& entry : value.toArray()) {
        if (!entry.isString())
            return std::nullopt;
        out.append(entry.toString());
    }
    return out;
}

// A list whose every entry is a list of texts.
std::optional<QList<QStringList>> textRows(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    QList<QStringList> out;
    for (const QJsonValue& entry : value.toArray()) {
        std::optional<QStringList> row = textList(entry);
        // One bad row rejects the whole list: [["a","b"],["c",3]] gives none, not its first row.
        if (!row)
            return std::nullopt;
        out.append(std::move(*row));
    }
    return out;
}

// `columns` must be at least the number of texts, because longer rows are not cut. With columns 3,
// a row of one text gets two empty cells that are not marked Arabic.
QList<ArticleText> shownCells(const QStringList& texts, qsizetype columns)
{
    QList<ArticleText> out;
    out.reserve(columns);
    for (const QString& t : texts)
        out.append(shown(t));
    // Short rows are filled up so that the grid's columns line up.
    while (out.size() < columns)
        out.append(ArticleText{});
    return out;
}

// Works on unchecked JSON, since the fold is looked for before the blocks are converted; hence its
// own type tests.
bool isFoldHeading(const QJsonObject& block)
{
    const QJsonValue t = block.value(QLatin1String("t"));
    const QJsonValue x = block.value(QLatin1String("x"));
    return t.isString() && t.toString() == QLatin1String("h1") && x.isString()
           && x.toString().startsWith(QLatin1String("Vertiefung"), Qt::CaseSensitive);
}

// Covers `from` up to but not including `to`. Rejected blocks leave no placeholder, so positions
// in the result need not match those in `blocks`.
QList<ArticleBlock> shownBlocks(const QList<QJsonObject>& blocks, qsizetype from, qsizetype to)
{
    QList<ArticleBlock> out;
    for (qsizetype i = from; i < to; ++i) {
        if (std::optional<ArticleBlock> b = articleBlock(blocks[i]))
            out.append(std::move(*b));
    }
    return out;
}

QVariantMap textVariant(const ArticleText& t)
{
    return {{QStringLiteral("text"), t.text}, {QStringLiteral("arabic"), t.arabic}};
}

} // namespace

std::optional<ArticleBlockType> articleBlockTypeFromName(const QString& name)
{
    for (const auto& [type, text] : kTypeNames) {
        if (name == QLatin1String(text))
            return type;
    }
    return std::nullopt;
}

QString articleBlockTypeName(ArticleBlockType type)
{
    for (const auto& [t, text] : kTypeNames) {
        if (t == type)
            return QString::fromLatin1(text);
    }
    return {};
}

std::optional<ArticleBlock> articleBlock(const QJsonObject& json)
{
    const QJsonValue t = json.value(QLatin1String("t"));
    if (!t.isString())
        return std::nullopt;
    const std::optional<ArticleBlockType> type = articleBlockTypeFromName(t.toString());
    if (!type)
        return std::nullopt;

    ArticleBlock block;
    block.type = *type;
    // Each case either fills its members or returns none, so a half-filled block never leaves this
    // function. Without a default label, compilers can warn about a type that has no case.
    switch (*type) {
    case ArticleBlockType::h1:
    case ArticleBlockType::h2:
    case ArticleBlockType::p: {
        const std::optional<QString> x = requiredText(json, QLatin1String("x"));
        if (!x)
            return std::nullopt;
        block.text = *x;
        break;
    }
    case ArticleBlockType::prose: {
        const std::optional<QString> x = requiredText(json, QLatin1String("x"));
        if (!x)
            return std::nullopt;
        block.lines = proseLines(*x);
        break;
    }
    case ArticleBlockType::ul: {
        std::optional<QStringList> items = textList(json.value(QLatin1String("items")));
        if (!items)
            return std::nullopt;
        block.items = std::move(*items);
        break;
    }
    case ArticleBlockType::kv: {
        const std::optional<QList<QStringList>> rows = textRows(json.value(QLatin1String("rows")));
        if (!rows)
            return std::nullopt;
        for (const QStringList& row : *rows) {
            // A single short row drops the whole block, and this check must come before row[1] is
            // read. Cells after the second are ignored.
            if (row.size() < 2)
                return std::nullopt;
            block.pairs.append({row[0], shown(row[1])});
        }
        break;
    }
    case ArticleBlockType::table: {
        const std::optional<QStringList> head = textList(json.value(QLatin1String("head")));
        const std::optional<QList<QStringList>> rows = textRows(json.value(QLatin1String("rows")));
        if (!head || !rows)
            return std::nullopt;
        // The widest of head and rows sets the width: a head of 2 with rows of 3 and 1 gives 3, so
        // the head gains one empty cell and the last row two.
        qsizetype columns = head->size();
        for (const QStringList& row : *rows)
            columns = std::max(columns, row.size());
        // Reached when the head is empty and there are no rows or only empty ones.
        if (columns == 0)
            return std::nullopt;
        // The head is padded as well, because articleBlockToVariant takes the column count from
        // its length.
        block.head = shownCells(*head, columns);
        for (const QStringList& row : *rows)
            block.rows.append(shownCells(row, columns));
        break;
    }
    case ArticleBlockType::ex:
    case ArticleBlockType::q: {
        const std::optional<QString> ar = optionalText(json, QLatin1String("ar"));
        const std::optional<QString> tr = optionalText(json, QLatin1String("tr"));
        const std::optional<QString> de = optionalText(json, QLatin1String("de"));
        // An example has no reference; a stray one is neither shown nor checked.
        const std::optional<QString> ref =
            *type == ArticleBlockType::q ? optionalText(json, QLatin1String("ref")) : QString();
        // Absent members hold an empty text here, so only a member of the wrong type fails: "de":
        // 7 drops the block, a missing "de" does not.
        if (!ar || !tr || !de || !ref)
            return std::nullopt;
        // An empty box says nothing.
        if (ar->isEmpty() && tr->isEmpty() && de->isEmpty() && ref->isEmpty())
            return std::nullopt;
        block.ar = *ar;
        block.tr = *tr;
        block.de = *de;
        block.ref = *ref;
        break;
    }
    }
    return block;
}

QList<ArticleProseLine> proseLines(const QString& text)
{
    QList<ArticleProseLine> out;
    // The split keeps empty parts, so "a\n\nb" becomes a, a gap, b, and an empty text becomes one
    // gap. Trimming only decides what is a gap; other lines keep their spaces.
    for (const QString& line : text.split(u'\n')) {
        if (line.trimmed().isEmpty())
            out.append(ArticleProseLine{true, {}});
        else
            out.append(ArticleProseLine{false, shown(line)});
    }
    return out;
}

ArticleLayout layoutArticle(const QList<QJsonObject>& blocks)
{
    ArticleLayout layout;
    const auto fold = std::find_if(blocks.begin(), blocks.end(), isFoldHeading);
    // Without a fold this equals the block count, so the head takes everything. With five blocks
    // and the fold at index 2, the head covers 0 and 1 and the tail 3 and 4.
    const qsizetype at = fold - blocks.begin();
    layout.head = shownBlocks(blocks, 0, at);
    // Must come before `fold` is dereferenced below, as it may be the end iterator.
    if (fold == blocks.end())
        return layout;
    layout.tail = shownBlocks(blocks, at + 1, blocks.size());
    // The title is set only with a tail that shows something, which keeps it in step with
    // hasFold().
    if (!layout.tail.isEmpty())
        layout.foldTitle = fold->value(QLatin1String("x")).toString();
    return layout;
}

// Every key is present for every type, with empty values where the type has none.
QVariantMap articleBlockToVariant(const ArticleBlock& block)
{
    QVariantList pairs;
    for (const ArticleKvRow& row : block.pairs) {
        pairs.append(QVariantMap{{QStringLiteral("key"), row.key},
                                 {QStringLiteral("value"), row.value.text},
                                 {QStringLiteral("arabic"), row.value.arabic}});
    }
    QVariantList head;
    for (const ArticleText& cell : block.head)
        head.append(textVariant(cell));
    QVariantList rows;
    for (const QList<ArticleText>& row : block.rows) {
        QVariantList cells;
        for (const ArticleText& cell : row)
            cells.append(textVariant(cell));
        // The QVariant wrapper keeps the row nested; appending the list itself would pick the
        // overload that adds its cells one by one.
        rows.append(QVariant(cells));
    }
    // The table as one grid, the head row first: QML lays a grid out from
    // one flat list of cells.
    QVariantList cells;
    // Cells go row by row, so with 2 columns and 3 rows the list has 8 cells, the first 2 from the
    // head. This only lines up because every row was padded to the same width.
    for (const ArticleText& cell : block.head) {
        QVariantMap v = textVariant(cell);
        v.insert(QStringLiteral("head"), true);
        cells.append(v);
    }
    for (const QList<ArticleText>& row : block.rows) {
        for (const ArticleText& cell : row) {
            QVariantMap v = textVariant(cell);
            v.insert(QStringLiteral("head"), false);
            cells.append(v);
        }
    }
    QVariantList lines;
    for (const ArticleProseLine& line : block.lines) {
        lines.append(QVariantMap{{QStringLiteral("gap"), line.gap},
                                 {QStringLiteral("text"), line.line.text},
                                 {QStringLiteral("arabic"), line.line.arabic}});
    }
    return {
        {QStringLiteral("type"), articleBlockTypeName(block.type)},
        {QStringLiteral("text"), block.text},
        {QStringLiteral("items"), block.items},
        {QStringLiteral("pairs"), pairs},
        {QStringLiteral("head"), head},
        {QStringLiteral("rows"), rows},
        {QStringLiteral("columns"), static_cast<int>(block.head.size())},
        {QStringLiteral("cells"), cells},
        {QStringLiteral("ar"), block.ar},
        {QStringLiteral("tr"), block.tr},
        {QStringLiteral("de"), block.de},
        {QStringLiteral("ref"), block.ref},
        {QStringLiteral("lines"), lines},
    };
}

} // namespace kalimor
