#pragma once

// The search screen's results: one run of the searches of a scope over the
// repository, and the rows the screen lists for it (group headers, hit
// tiles, word tiles) in their order.

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>
#include <vector>

#include "app/data/models.h"
#include "app/data/repo.h"
#include "app/features/library/search/search_query.h"
#include "app/core/record_list_model.h"

namespace kalimor {

// Caps of the two searches whose limit the screen gives.
inline constexpr int kSearchHadithLimit = 120;
inline constexpr int kSearchSectionLimit = 120;

struct SearchOutcome {
    std::vector<SearchHit> hits;
    std::vector<QuranWord> words;
    // How many rows answer in all, by kind of hit ("ayah", ...), and for the
    // library kinds by book: the limits show only the first of them.
    std::map<QString, int> totalByKind;
    std::map<qint64, int> totalByBook;
    // A search failed: the status line says "Ungültige Suchanfrage.".
    bool failed = false;
    // The failure was not the engine rejecting the expression (a database
    // error): the same search may succeed later, so it is not kept.
    bool transient = false;

    int count() const { return static_cast<int>(hits.size() + words.size()); }
    // Every row that answers, shown or not.
    int total() const;
};

// Runs the searches of `scope` for the trimmed query, in the order Quran
// text, translations, hadiths, sections, then the word glosses. A full-text
// failure leaves no hits at all; a failure of the word search keeps the
// full-text hits and drops only the words. A query under two characters
// searches nothing. Never throws.
SearchOutcome runSearch(Repo& repo, const QString& trimmed, SearchScope scope, bool exact);

// How a tile shows a kind of full-text hit.
struct SearchHitStyle {
    QString icon;
    QString label; // empty for hadith and section hits
    QColor tint;
};
SearchHitStyle searchHitStyle(const QString& kind);

struct SearchRow {
    enum class Type { header, hit, word };
    Type type = Type::header;
    // Unique in one list (a verse may come from several translations).
    QString key;
    // header: "KORAN · 3" (or "KORAN · 40 von 1.566"); hit: the hit's title; word: "2:255".
    QString title;
    // hit: the snippet on one line; word: the gloss.
    QString text;
    // word: the Arabic word.
    QString textAr;
    // hit: whether it stands in a book's group (no label line).
    bool inGroup = false;
    // The hit or word this row opens (none for a header).
    int index = -1;
    SearchHitStyle style;

    bool operator==(const SearchRow& o) const
    {
        return type == o.type && key == o.key && title == o.title && text == o.text && textAr == o.textAr
               && inGroup == o.inGroup && index == o.index && style.icon == o.style.icon
               && style.label == o.style.label && style.tint == o.style.tint;
    }
};

// The rows of an outcome: "KORAN", then "ÜBERSETZUNG", then the hadith and
// section hits by book title in the order each title first occurs (a
// collection and a book of one title share a group), then "WÖRTER". A hit
// row's `index` points into `outcome.hits`, a word row's into
// `outcome.words`.
QList<SearchRow> buildSearchRows(const SearchOutcome& outcome);

// Roles: rowType ("header", "hit" or "word"), title, text, textAr, inGroup,
// icon, kindLabel, tint. See SearchRow for what each holds per type.
class SearchRowList : public RecordList<SearchRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rows come from the search screen")
public:
    enum Role {
        RowTypeRole = Qt::UserRole + 1,
        TitleRole,
        TextRole,
        TextArRole,
        InGroupRole,
        IconRole,
        KindLabelRole,
        TintRole,
    };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const SearchRow& row, int role) const override;
    QString keyOf(const SearchRow& row) const override { return row.key; }
};

} // namespace kalimor
