/*
 * Runs the searches of a scope and turns their outcome into the flat list of rows the screen
 * shows. runSearch collects full-text pages through fullTextHits and addPage, then adds the gloss
 * words; exceptions from the searches end there as flags on the outcome. buildSearchRows reads the
 * finished outcome and groups its hits under headers. Its rows refer back by index, so they are
 * valid only together with the outcome they were built from. SearchRowList exposes those rows to
 * QML by role.
 */
#include "app/features/library/search/search_results.h"

#include <QRegularExpression>

#include <algorithm>
#include <exception>
#include <set>

#include "app/core/edge.h"
#include "app/l10n/strings.h"
#include "app/theme/category_colors.h"

namespace kalimor {

namespace {

void append(std::vector<SearchHit>& into, std::vector<SearchHit>&& hits)
{
    into.insert(into.end(), std::make_move_iterator(hits.begin()), std::make_move_iterator(hits.end()));
}

void addPage(SearchOutcome& outcome, const char* kind, Repo::SearchPage&& page)
{
    outcome.totalByKind[QString::fromLatin1(kind)] = page.total;
    // Totals by book are added up, not assigned, because hadith and section pages both write into
    // this map and may name the same book. The total by kind can be assigned, as each kind is
    // searched once per run.
    for (const auto& [book, n] : page.totalByBook)
        outcome.totalByBook[book] += n;
    append(outcome.hits, std::move(page.hits));
}

// Appends the pages in a fixed order that shows later: buildSearchRows orders book groups by first
// hit, so titles with hadith hits come before those with section hits alone. Exceptions pass
// through to runSearch.
void fullTextHits(SearchOutcome& outcome, Repo& repo, const FullTextQuery& match, SearchScope scope)
{
    if (scopeSearches(scope, SearchSource::ayahs))
        addPage(outcome, "ayah", repo.findAyahs(match));
    if (scopeSearches(scope, SearchSource::translations))
        addPage(outcome, "translation", repo.findTranslations(match));
    if (scopeSearches(scope, SearchSource::hadiths))
        addPage(outcome, "hadith", repo.findHadiths(match, kSearchHadithLimit));
    if (scopeSearches(scope, SearchSource::sections))
        addPage(outcome, "section", repo.findSections(match, kSearchSectionLimit));
}

QColor slugColor(const char* slug)
{
    return categoryColor(QString::fromLatin1(slug)).value_or(fallbackCategoryColor());
}

// A snippet on the tile's two lines: each line break (a CR LF pair counts
// as one) becomes a blank.
QString oneLine(const QString& text)
{
    // The CR LF alternative must come first. With the character class first, a CR LF pair would
    // match twice and leave two blanks instead of one.
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    QString line = text;
    return line.replace(breaks, QStringLiteral(" "));
}

QString headerTitle(const QString& group, qsizetype count, int total)
{
    return group + QStringLiteral(" · ") + S::shownOfTotal(int(count), total);
}

// Builds the base of a row key from the kind and the ids, with a dash for each absent one. A verse
// hit for 2:255 without book, hadith or section ids gives ayah:2:255:-:-:-. Translations of one
// verse can share this text, which is why uniqueKey is applied on top.
QString hitIdentity(const SearchHit& hit)
{
    const auto number = [](const auto& value) { return value ? QString::number(*value) : QStringLiteral("-"); };
    return hit.kind + QLatin1Char(':') + number(hit.surah) + QLatin1Char(':') + number(hit.ayah) + QLatin1Char(':')
           + number(hit.bookId) + QLatin1Char(':') + number(hit.hadithId) + QLatin1Char(':') + number(hit.sectionId);
}

} // namespace

SearchOutcome runSearch(Repo& repo, const QString& trimmed, SearchScope scope, bool exact)
{
    SearchOutcome outcome;
    if (!isSearchableQuery(trimmed))
        return outcome;
    try {
        fullTextHits(outcome, repo, matchExpression(trimmed, exact), scope);
    } catch (const Repo::SearchQueryError&) {
        // An earlier search of the same run may already have added its page, so the outcome is
        // replaced as a whole rather than only flagged. Transient stays false, which lets the
        // caller keep this result: the same expression would be rejected again.
        outcome = SearchOutcome{};
        outcome.failed = true;
        return outcome;
    } catch (const std::exception& e) {
        logEdgeFailure("runSearch", &e);
        outcome = SearchOutcome{};
        outcome.failed = outcome.transient = true;
        return outcome;
    }
    if (!scopeSearches(scope, SearchSource::wordGlosses))
        return outcome;
    // The gloss search takes the text as typed: neither the exact switch
    // nor the quoting applies, and its double quotes stay in the pattern.
    try {
        outcome.words = repo.searchWordGlosses(trimmed);
    } catch (const std::exception& e) {
        logEdgeFailure("runSearch", &e);
        outcome.words.clear();
        // The full-text hits stay in the outcome although it is marked as failed, so a failed
        // outcome can still have rows to show.
        outcome.failed = outcome.transient = true;
    }
    return outcome;
}

// Adds the words to the full total of each kind that has at least one hit. With 120 hadiths shown
// of 1566, 3 verses of 3 and 2 words, the result is 1566 + 3 + 2 = 1571.
int SearchOutcome::total() const
{
    int n = static_cast<int>(words.size());
    std::map<QString, int> shownByKind;
    for (const SearchHit& h : hits)
        ++shownByKind[h.kind];
    for (const auto& [kind, shown] : shownByKind) {
        const auto it = totalByKind.find(kind);
        // The larger number wins, so a missing or too small total never reports fewer rows than
        // are shown.
        n += std::max(shown, it == totalByKind.end() ? 0 : it->second);
    }
    return n;
}

SearchHitStyle searchHitStyle(const QString& kind)
{
    if (kind == QLatin1String("ayah"))
        return {QStringLiteral("menu_book"), S::searchGroupQuran(), slugColor("quran")};
    if (kind == QLatin1String("translation"))
        return {QStringLiteral("translate"), S::searchGroupTranslations(), slugColor("tafsir")};
    if (kind == QLatin1String("hadith"))
        return {QStringLiteral("format_quote"), QString(), slugColor("hadith")};
    // Also the fallback: a kind that matches none of the strings above gets the section style.
    return {QStringLiteral("auto_stories"), QString(), slugColor("sirah")};
}

QList<SearchRow> buildSearchRows(const SearchOutcome& outcome)
{
    QList<SearchRow> rows;
    // Keys are made unique by counting repeats: one verse found in two
    // translations gives two hits that look alike.
    QHash<QString, int> seen;
    const auto uniqueKey = [&](const QString& base) {
        // The first use of a base keeps it unchanged and later ones get a counter: base, base#1,
        // base#2. The numbering follows row order, so a repeated hit's key depends on its place
        // among its likes.
        const int n = seen[base]++;
        return n == 0 ? base : base + QLatin1Char('#') + QString::number(n);
    };
    const auto header = [&](const QString& title, qsizetype count, int total) {
        SearchRow row;
        row.type = SearchRow::Type::header;
        row.title = headerTitle(title, count, total);
        row.key = uniqueKey(QStringLiteral("header:") + title);
        rows.append(row);
    };
    const auto hitRow = [&](int index, bool inGroup) {
        const SearchHit& hit = outcome.hits[static_cast<size_t>(index)];
        SearchRow row;
        row.type = SearchRow::Type::hit;
        row.key = uniqueKey(hitIdentity(hit));
        row.title = hit.title;
        row.text = oneLine(hit.snippet);
        row.inGroup = inGroup;
        row.index = index;
        row.style = searchHitStyle(hit.kind);
        rows.append(row);
    };

    const int hitCount = static_cast<int>(outcome.hits.size());
    for (const auto& [kind, group] : {std::pair{QStringLiteral("ayah"), S::searchGroupQuran()},
                                      std::pair{QStringLiteral("translation"), S::searchGroupTranslations()}}) {
        QList<int> members;
        for (int i = 0; i < hitCount; ++i) {
            if (outcome.hits[static_cast<size_t>(i)].kind == kind)
                members.append(i);
        }
        // A group without hits gets no header, even if a total is recorded for its kind.
        if (members.isEmpty())
            continue;
        const auto total = outcome.totalByKind.find(kind);
        header(group, members.size(), total == outcome.totalByKind.end() ? 0 : total->second);
        for (int i : members)
            hitRow(i, false);
    }

    // Book groups by title, in the order of each title's first hit.
    QList<QString> titles;
    // The hash has no useful order of its own, so the titles list beside it records when each
    // title first occurred.
    QHash<QString, QList<int>> byTitle;
    // A group's total: the rows of each of its books (a collection and a
    // book may share a title).
    QHash<QString, int> totalByTitle;
    std::set<qint64> counted;
    for (int i = 0; i < hitCount; ++i) {
        const SearchHit& hit = outcome.hits[static_cast<size_t>(i)];
        if (hit.kind != QLatin1String("hadith") && hit.kind != QLatin1String("section"))
            continue;
        if (!byTitle.contains(hit.title))
            titles.append(hit.title);
        byTitle[hit.title].append(i);
        // The set lets each book add its total once, however many of its hits are listed. If a
        // book with total 300 has 120 hits here and a second book of the same title has total 5,
        // the group's total is 305. A hit without a book id adds nothing.
        if (hit.bookId && counted.insert(*hit.bookId).second) {
            const auto total = outcome.totalByBook.find(*hit.bookId);
            totalByTitle[hit.title] += total == outcome.totalByBook.end() ? 0 : total->second;
        }
    }
    for (const QString& title : titles) {
        const QList<int>& members = byTitle[title];
        // Only the shown header is in upper case, while grouping uses the exact title. Titles that
        // differ in case alone stay separate groups, and uniqueKey keeps their equal header keys
        // apart.
        header(title.toUpper(), members.size(), totalByTitle.value(title));
        for (int i : members)
            hitRow(i, true);
    }

    if (!outcome.words.empty()) {
        header(S::searchGroupWords(), static_cast<qsizetype>(outcome.words.size()), 0);
        for (int i = 0; i < static_cast<int>(outcome.words.size()); ++i) {
            const QuranWord& w = outcome.words[static_cast<size_t>(i)];
            SearchRow row;
            row.type = SearchRow::Type::word;
            const QString reference = QString::number(w.surah) + QLatin1Char(':') + QString::number(w.ayah);
            // The position is part of the key because several words of one verse can match.
            row.key = uniqueKey(QStringLiteral("word:") + reference + QLatin1Char(':') + QString::number(w.pos));
            row.title = reference;
            // Falls back from German to English to empty text. Only an absent gloss triggers the
            // fallback; a German gloss that is present but empty is used as it is.
            row.text = w.glossDe.value_or(w.glossEn.value_or(QString()));
            row.textAr = w.textAr;
            row.index = i;
            rows.append(row);
        }
    }
    return rows;
}

QHash<int, QByteArray> SearchRowList::roleNames() const
{
    return {{RowTypeRole, "rowType"}, {TitleRole, "title"},     {TextRole, "text"},           {TextArRole, "textAr"},
            {InGroupRole, "inGroup"}, {IconRole, "icon"},       {KindLabelRole, "kindLabel"}, {TintRole, "tint"}};
}

// Fields that a row type does not use come back with their defaults: a header has an empty icon
// and label and an invalid colour as its tint.
QVariant SearchRowList::roleData(const SearchRow& row, int role) const
{
    switch (role) {
    case RowTypeRole:
        switch (row.type) {
        case SearchRow::Type::header:
            return QStringLiteral("header");
        case SearchRow::Type::hit:
            return QStringLiteral("hit");
        case SearchRow::Type::word:
            return QStringLiteral("word");
        }
        return {};
    case TitleRole:
        return row.title;
    case TextRole:
        return row.text;
    case TextArRole:
        return row.textAr;
    case InGroupRole:
        return row.inGroup;
    case IconRole:
        return row.style.icon;
    case KindLabelRole:
        return row.style.label;
    case TintRole:
        return row.style.tint;
    default:
        return {};
    }
}

} // namespace kalimor
