#pragma once

// The library tree's rows: one flat list for the tree's one ListView (section
// headers, category headers, the Quran block, leaves, gaps, the divider, the
// message of an empty filter result) and the Quran block's own list of surah
// leaves. `treeRows` builds them from the lists the tree read once and from
// what changes while it is shown (the filter, the open blocks, the active
// tab); the record list applies each new list row by row, so opening a block
// or typing a letter reports the rows that changed and never resets the view.

#include <QList>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "app/data/models.h"
#include "app/state/workspace_providers.h"
#include "app/core/record_list_model.h"

namespace kalimor {

enum class TreeRowKind { section, category, quranBlock, leaf, surah, space, gap, divider, message };
QString treeRowKindName(TreeRowKind kind);

// What a click on a leaf opens.
enum class LeafTarget { none, surah, tafsir, book, roots, notes, handbuch };

struct TreeRow {
    TreeRowKind kind = TreeRowKind::leaf;
    QString key;
    // The section label in capitals, the category's German name, the
    // leaf's title, the surah's German name, or the message.
    QString title;
    QString subtitle;
    QString badge;
    QString icon;
    bool iconFilled = true;
    // A header's category, or the block a row belongs to ("" outside blocks).
    QString slug;
    int count = 0;
    // A header: its block is open. Any other row: it is drawn at full height
    // (false for the rows of a closed block, which stay in the list).
    bool expanded = true;
    bool active = false;
    int number = 0; // a surah leaf's surah
    QString nameAr;

    LeafTarget target = LeafTarget::none;
    qint64 bookId = 0;
    bool hadith = false; // a book leaf of a hadith collection
    QString tafsirKey;

    bool operator==(const TreeRow&) const = default;
};

// What the tree read from the repository when the databases were ready.
struct TreeContent {
    std::vector<Category> categories;
    std::vector<Book> books;
    std::vector<Surah> surahs;
    std::vector<TafsirInfo> tafsirs;
};

// What decides the rows besides the content.
struct TreeInputs {
    QString filter; // as typed
    QSet<QString> expanded;
    WorkspaceTab active;
};

// The Quran header counts the surahs of the whole Quran, not the rows the
// table happens to hold.
inline constexpr int kQuranSurahCount = 114;

// The three groups of the full tree, by category slug.
enum class TreeGroup { study, library, sources };
TreeGroup treeGroupOf(const QString& slug);

// The flat rows: the full tree for a blank filter, the matching surahs,
// commentaries and books otherwise (or the message when none matches).
QList<TreeRow> treeRows(const TreeContent& content, const TreeInputs& inputs);
// The surah leaves of the Quran block, in number order.
QList<TreeRow> quranBlockRows(const TreeContent& content, const WorkspaceTab& active);

// Roles: rowKind ("section", "category", "quranBlock", "leaf", "surah",
// "space", "gap", "divider", "message"), title, subtitle, badge (empty for
// none), icon (empty for none), iconFilled, slug, countLabel (a header's
// count, else empty), expanded, shown (drawn at full height: a header always,
// another row while `expanded`), indented (a row inside a block), active,
// number, nameAr.
class LibraryTreeRows : public RecordList<TreeRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tree's rows come from the library tree")
public:
    enum Role {
        RowKindRole = Qt::UserRole + 1,
        TitleRole,
        SubtitleRole,
        BadgeRole,
        IconRole,
        IconFilledRole,
        SlugRole,
        CountLabelRole,
        ExpandedRole,
        ShownRole,
        IndentedRole,
        ActiveRole,
        NumberRole,
        NameArRole
    };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const TreeRow& row, int role) const override;
    QString keyOf(const TreeRow& row) const override { return row.key; }
};

// One entry of the translations menu.
struct TreeTranslation {
    QString key;
    QString name;
    bool checked = false;
    bool operator==(const TreeTranslation&) const = default;
};

// Roles: key, name, ticked (the key is in the selection).
class TreeTranslationList : public RecordList<TreeTranslation> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The translations menu's entries come from the library tree")
public:
    enum Role { KeyRole = Qt::UserRole + 1, NameRole, CheckedRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const TreeTranslation& entry, int role) const override;
    QString keyOf(const TreeTranslation& entry) const override { return entry.key; }
};

} // namespace kalimor
