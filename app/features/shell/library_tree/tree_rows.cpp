/*
 * Builds the flat list of rows that stands for the library tree, out of the lists read earlier and
 * three inputs: the filter, the open slugs and the active tab. treeRows chooses between two forms:
 * the full tree, made of sections, category blocks and fixed leaves, or a flat list of the surahs,
 * tafsirs and books that match the filter. Both forms share the makers of tafsir and book leaves,
 * so such a leaf has the same key, target and active test in either. Nothing is kept between
 * calls, so a change of input means building again. The model classes at the end translate a row's
 * fields into roles.
 */
#include "app/features/shell/library_tree/tree_rows.h"

#include "app/l10n/strings.h"
#include "app/theme/category_names.h"

namespace kalimor {

// These strings are what the view receives as "rowKind", so a renamed one must be changed there
// too. The switch has no default, which lets a compiler that warns about unhandled enumerators
// point here when a kind is added.
QString treeRowKindName(TreeRowKind kind)
{
    switch (kind) {
    case TreeRowKind::section:
        return QStringLiteral("section");
    case TreeRowKind::category:
        return QStringLiteral("category");
    case TreeRowKind::quranBlock:
        return QStringLiteral("quranBlock");
    case TreeRowKind::leaf:
        return QStringLiteral("leaf");
    case TreeRowKind::surah:
        return QStringLiteral("surah");
    case TreeRowKind::space:
        return QStringLiteral("space");
    case TreeRowKind::gap:
        return QStringLiteral("gap");
    case TreeRowKind::divider:
        return QStringLiteral("divider");
    case TreeRowKind::message:
        return QStringLiteral("message");
    }
    return {};
}

TreeGroup treeGroupOf(const QString& slug)
{
    if (slug == QLatin1String("quran") || slug == QLatin1String("tafsir"))
        return TreeGroup::study;
    if (slug == QLatin1String("hadith") || slug == QLatin1String("encyclopedia"))
        return TreeGroup::sources;
    // Any other slug lands in the library group, so a category with a new slug still appears in
    // the tree without a change here.
    return TreeGroup::library;
}

namespace {

// The key must be unique within one list, hence the prefixes its callers use: "category:hadith"
// and "space:hadith" share a slug and stay apart. Fields not set here keep the defaults of
// TreeRow.
TreeRow plainRow(TreeRowKind kind, QString key)
{
    TreeRow row;
    row.kind = kind;
    row.key = std::move(key);
    return row;
}

// The key comes from a fixed word and not from the label, so it stays the same when the label's
// wording changes.
TreeRow sectionRow(const QString& key, const QString& label)
{
    TreeRow row = plainRow(TreeRowKind::section, QStringLiteral("section:") + key);
    row.title = label.toUpper();
    return row;
}

TreeRow surahLeaf(const Surah& surah, const WorkspaceTab& active)
{
    TreeRow row = plainRow(TreeRowKind::surah, QStringLiteral("surah:") + QString::number(surah.id));
    row.title = surah.nameDe;
    row.nameAr = surah.nameAr;
    row.number = surah.id;
    row.target = LeafTarget::surah;
    row.active = active.kind == TabKind::quran && active.surah == surah.id;
    return row;
}

TreeRow tafsirLeaf(const TafsirInfo& tafsir, const WorkspaceTab& active)
{
    TreeRow row = plainRow(TreeRowKind::leaf, QStringLiteral("tafsir:") + tafsir.key);
    row.title = tafsir.title;
    row.subtitle = tafsir.author;
    row.target = LeafTarget::tafsir;
    row.tafsirKey = tafsir.key;
    row.active = active.kind == TabKind::tafsir && active.tafsirKey == tafsir.key;
    return row;
}

TreeRow bookLeaf(const Book& book, const WorkspaceTab& active)
{
    TreeRow row = plainRow(TreeRowKind::leaf, QStringLiteral("book:") + QString::number(book.id));
    row.title = book.title;
    row.subtitle = book.author;
    if (book.isSample)
        row.badge = S::treeSampleBadge();
    row.target = LeafTarget::book;
    row.bookId = book.id;
    row.hadith = book.isHadithCollection();
    // Both tab kinds are tested because a book may be open as either. The tab's bookId is checked
    // before it is dereferenced: a tab without one marks no book.
    row.active = (active.kind == TabKind::book || active.kind == TabKind::hadith) && active.bookId
                 && *active.bookId == book.id;
    return row;
}

TreeRow fixedLeaf(LeafTarget target, TabKind kind, const QString& key, const QString& title,
                  const QString& subtitle, const QString& icon, const WorkspaceTab& active)
{
    TreeRow row = plainRow(TreeRowKind::leaf, QStringLiteral("fixed:") + key);
    row.title = title;
    row.subtitle = subtitle;
    row.icon = icon;
    row.iconFilled = false;
    row.target = target;
    // The kind alone decides, since these leaves have no id to compare.
    row.active = active.kind == kind;
    return row;
}

// A category block: its header, its leaves (kept while closed, drawn at no
// height) and 2 px of space.
void appendBlock(QList<TreeRow>& rows, const Category& category, const TreeContent& content,
                 const TreeInputs& inputs)
{
    const QString& slug = category.slug;
    const bool expanded = inputs.expanded.contains(slug);
    TreeRow header = plainRow(TreeRowKind::category, QStringLiteral("category:") + slug);
    header.title = categoryTitle(slug, category.nameDe);
    const CategoryIcon icon = categoryIcon(slug);
    header.icon = icon.name;
    header.iconFilled = icon.filled;
    header.slug = slug;
    header.expanded = expanded;

    QList<TreeRow> leaves;
    if (slug == QLatin1String("quran")) {
        // The count is the constant and not the size of the list read. The block adds a single row
        // that stands for all surahs; the surahs themselves come from quranBlockRows as a list of
        // their own.
        header.count = kQuranSurahCount;
        leaves.append(plainRow(TreeRowKind::quranBlock, QStringLiteral("quranBlock")));
    } else if (slug == QLatin1String("tafsir")) {
        header.count = static_cast<int>(content.tafsirs.size());
        for (const TafsirInfo& tafsir : content.tafsirs)
            leaves.append(tafsirLeaf(tafsir, inputs.active));
    } else {
        // Each category goes through all books and keeps their order. A book whose category has no
        // entry in content.categories gets no leaf in the full tree, though the filter can still
        // find it.
        for (const Book& book : content.books) {
            if (book.category == slug)
                leaves.append(bookLeaf(book, inputs.active));
        }
        header.count = static_cast<int>(leaves.size());
    }
    rows.append(header);
    // The leaves take over the block's slug and state, which ShownRole and IndentedRole read
    // later. A closed category with 3 books still gives 5 rows: the header, 3 leaves with expanded
    // false, and the space.
    for (TreeRow& leaf : leaves) {
        leaf.slug = slug;
        leaf.expanded = expanded;
        rows.append(leaf);
    }
    rows.append(plainRow(TreeRowKind::space, QStringLiteral("space:") + slug));
}

void appendGroup(QList<TreeRow>& rows, TreeGroup group, const TreeContent& content, const TreeInputs& inputs)
{
    // Within a group the blocks follow the order of content.categories. A group without categories
    // adds nothing, and its section title then stands alone.
    for (const Category& category : content.categories) {
        if (treeGroupOf(category.slug) == group)
            appendBlock(rows, category, content, inputs);
    }
}

// The order of the appends is the order of the rows. Section titles, fixed leaves, gaps and the
// divider are there whatever the content holds; only the blocks between them depend on it.
QList<TreeRow> fullTree(const TreeContent& content, const TreeInputs& inputs)
{
    const WorkspaceTab& active = inputs.active;
    QList<TreeRow> rows;
    rows.append(sectionRow(QStringLiteral("study"), S::treeMyStudy()));
    appendGroup(rows, TreeGroup::study, content, inputs);
    rows.append(fixedLeaf(LeafTarget::roots, TabKind::roots, QStringLiteral("roots"), S::rootAnalysis(),
                          S::rootAnalysisSub(), QStringLiteral("account_tree"), active));
    rows.append(fixedLeaf(LeafTarget::notes, TabKind::notes, QStringLiteral("notes"), S::treeNotes(),
                          S::treeNotesSub(), QStringLiteral("edit_note"), active));
    rows.append(plainRow(TreeRowKind::gap, QStringLiteral("gap:library")));
    rows.append(sectionRow(QStringLiteral("library"), S::treeMyLibrary()));
    appendGroup(rows, TreeGroup::library, content, inputs);
    rows.append(plainRow(TreeRowKind::gap, QStringLiteral("gap:sources")));
    rows.append(sectionRow(QStringLiteral("sources"), S::treeSources()));
    appendGroup(rows, TreeGroup::sources, content, inputs);
    rows.append(plainRow(TreeRowKind::gap, QStringLiteral("gap:end")));
    rows.append(plainRow(TreeRowKind::divider, QStringLiteral("divider")));
    // Placed after the divider, so the handbook belongs to no section.
    rows.append(fixedLeaf(LeafTarget::handbuch, TabKind::handbuch, QStringLiteral("handbuch"), S::treeHandbook(),
                          S::treeHandbookSub(), QStringLiteral("import_contacts"), active));
    return rows;
}

// A plain substring test: Latin fields in lower case against `lower`,
// Arabic fields as stored against `typed`; no folding of marks.
QList<TreeRow> filterResults(const TreeContent& content, const QString& typed, const WorkspaceTab& active)
{
    const QString lower = typed.toLower();
    // Lowers the field as well, so case does not matter on either side: "BAQ" becomes "baq" and is
    // found in "Al-Baqara".
    const auto has = [&](const QString& field) { return field.toLower().contains(lower); };
    QList<TreeRow> rows;
    // Hits come as surahs, then tafsirs, then books, each in its stored order. The tests of one
    // item are joined by "or", so an item that matches in several fields still gives one row. Open
    // or closed blocks play no part.
    for (const Surah& surah : content.surahs) {
        if (has(surah.nameDe) || has(surah.nameTranslit) || surah.nameAr.contains(typed))
            rows.append(surahLeaf(surah, active));
    }
    for (const TafsirInfo& tafsir : content.tafsirs) {
        if (has(tafsir.title) || has(tafsir.author))
            rows.append(tafsirLeaf(tafsir, active));
    }
    for (const Book& book : content.books) {
        // The Arabic title is optional and is tested for presence before it is searched.
        if (has(book.title) || has(book.author) || (book.titleAr && book.titleAr->contains(typed)))
            rows.append(bookLeaf(book, active));
    }
    // Without a hit the list holds one message row that names the search text, so the result is
    // never empty.
    if (rows.isEmpty()) {
        TreeRow message = plainRow(TreeRowKind::message, QStringLiteral("message"));
        message.title = S::treeNoHits().arg(typed);
        rows.append(message);
    }
    return rows;
}

} // namespace

QList<TreeRow> treeRows(const TreeContent& content, const TreeInputs& inputs)
{
    // Blanks at the ends do not count: a filter of spaces alone shows the full tree, and " nur "
    // searches for "nur". The cell itself keeps the text as typed.
    const QString typed = inputs.filter.trimmed();
    return typed.isEmpty() ? fullTree(content, inputs) : filterResults(content, typed, inputs.active);
}

// Ignores the filter and lists every surah. The keys are those the filter results use, such as
// "surah:2", which does not clash because these rows go into a separate model.
QList<TreeRow> quranBlockRows(const TreeContent& content, const WorkspaceTab& active)
{
    QList<TreeRow> rows;
    rows.reserve(static_cast<qsizetype>(content.surahs.size()));
    for (const Surah& surah : content.surahs)
        rows.append(surahLeaf(surah, active));
    return rows;
}

QHash<int, QByteArray> LibraryTreeRows::roleNames() const
{
    // The view's delegates bind to these names, so they have to agree with the QML.
    return {{RowKindRole, "rowKind"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {BadgeRole, "badge"},
            {IconRole, "icon"},
            {IconFilledRole, "iconFilled"},
            {SlugRole, "slug"},
            {CountLabelRole, "countLabel"},
            {ExpandedRole, "expanded"},
            {ShownRole, "shown"},
            {IndentedRole, "indented"},
            {ActiveRole, "active"},
            {NumberRole, "number"},
            {NameArRole, "nameAr"}};
}

QVariant LibraryTreeRows::roleData(const TreeRow& row, int role) const
{
    switch (role) {
    case RowKindRole:
        return treeRowKindName(row.kind);
    case TitleRole:
        return row.title;
    case SubtitleRole:
        return row.subtitle;
    case BadgeRole:
        return row.badge;
    case IconRole:
        return row.icon;
    case IconFilledRole:
        return row.iconFilled;
    case SlugRole:
        return row.slug;
    case CountLabelRole:
        // A string, so that other kinds give an empty text instead of a 0; a category without
        // books does show "0".
        return row.kind == TreeRowKind::category ? QString::number(row.count) : QString();
    case ExpandedRole:
        return row.expanded;
    case ShownRole:
        // A header stays visible when its block is closed, otherwise it could not be clicked open
        // again. A leaf inside a block follows the state appendBlock copied onto it.
        return row.kind == TreeRowKind::category || row.expanded;
    case IndentedRole:
        // Only appendBlock sets a slug, on the header and its leaves, so a slug on any other kind
        // than a header means the row lies inside a block. The same book among the filter results
        // has none and is not indented.
        return row.kind != TreeRowKind::category && !row.slug.isEmpty();
    case ActiveRole:
        return row.active;
    case NumberRole:
        return row.number;
    case NameArRole:
        return row.nameAr;
    default:
        return {};
    }
}

QHash<int, QByteArray> TreeTranslationList::roleNames() const
{
    // The view sees CheckedRole under the name "ticked", which differs from the name of the field
    // behind it.
    return {{KeyRole, "key"}, {NameRole, "name"}, {CheckedRole, "ticked"}};
}

QVariant TreeTranslationList::roleData(const TreeTranslation& entry, int role) const
{
    switch (role) {
    case KeyRole:
        return entry.key;
    case NameRole:
        return entry.name;
    case CheckedRole:
        return entry.checked;
    default:
        return {};
    }
}

} // namespace kalimor
