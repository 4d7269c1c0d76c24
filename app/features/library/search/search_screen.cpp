/*
 * Holds the state of the search tab and decides when a search runs. Typed text waits in text_
 * until the debounce timer, submit or setQuery passes it to commit; a changed query, scope or
 * exact switch then calls requestRefresh. refresh takes an outcome from outcomeFor, which reuses
 * kept results where it can, rebuilds the rows and emits resultsChanged. The status and the three
 * body flags are computed on demand from the committed query, the shown outcome and the rows. open
 * leads from a row back to its hit or word.
 */
#include "app/features/library/search/search_screen.h"

#include "app/core/edge.h"
#include "app/core/text_bound.h"
#include "app/features/library/search/search_open.h"
#include "app/l10n/strings.h"

namespace kalimor {

namespace {

// A static object, because outcome() returns a reference that must stay valid after the call.
const SearchOutcome& emptyOutcome()
{
    static const SearchOutcome empty;
    return empty;
}

// Joins scope key, switch and query with line breaks: scope all, switch off and the query Geduld
// give the lines alle, 0 and Geduld.
QString keptKey(const QString& trimmed, SearchScope scope, bool exact)
{
    // The query goes last: it may hold any character, the two before it
    // cannot hold the separator.
    return searchScopeKey(scope) + QLatin1Char('\n') + (exact ? QLatin1Char('1') : QLatin1Char('0'))
           + QLatin1Char('\n') + trimmed;
}

QList<SearchChip> exampleChips()
{
    return {
        {QStringLiteral("Barmherzigkeit"), QStringLiteral("Barmherzigkeit"), QStringLiteral("favorite"), false},
        {QStringLiteral("Geduld"), QStringLiteral("Geduld"), QStringLiteral("spa"), false},
        {QStringLiteral("2:255"), QStringLiteral("2:255"), QStringLiteral("menu_book"), false},
        {QStringLiteral("Licht"), QStringLiteral("Licht"), QStringLiteral("light_mode"), false},
        {QStringLiteral("Dankbarkeit"), QStringLiteral("Dankbarkeit"), QStringLiteral("volunteer_activism"), false},
    };
}

} // namespace

QHash<int, QByteArray> SearchChipList::roleNames() const
{
    return {{KeyRole, "key"}, {LabelRole, "label"}, {IconRole, "icon"}, {SelectedRole, "selected"}};
}

QVariant SearchChipList::roleData(const SearchChip& chip, int role) const
{
    switch (role) {
    case KeyRole:
        return chip.key;
    case LabelRole:
        return chip.label;
    case IconRole:
        return chip.icon;
    case SelectedRole:
        return chip.selected;
    default:
        return {};
    }
}

SearchScreenState::SearchScreenState(QObject* parent)
    : ScreenController(parent), rows_(this), scopes_(this), examples_(this)
{
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    // Reads text_ when the timer fires, so the latest text is committed and not the one that
    // started the timer.
    connect(&debounce_, &QTimer::timeout, this, [this] { commit(text_); });
    updateScopeChips();
    examples_.setRecords(exampleChips());
}

void SearchScreenState::setQuery(const QString& query)
{
    // Compared with the stored query, not the field: setting the same query again leaves text
    // typed since then untouched.
    if (query_ == query)
        return;
    query_ = query;
    Q_EMIT queryChanged();
    debounce_.stop();
    setText(query);
    commit(query);
}

const SearchOutcome& SearchScreenState::outcome() const
{
    return shown_ ? *shown_ : emptyOutcome();
}

QString SearchScreenState::status() const
{
    // Checked first, since a failed outcome may still hold hits whose count would otherwise hide
    // the failure.
    if (outcome().failed)
        return S::invalidQuery();
    const QString q = trimmed();
    if (isSearchableQuery(q))
        return S::resultsOf(outcome().count(), outcome().total(), boundedText(q, kEchoedQueryChars));
    return S::minTwoChars();
}

bool SearchScreenState::showStart() const
{
    return !isSearchableQuery(trimmed());
}

bool SearchScreenState::showResults() const
{
    return !showStart() && rows_.count() > 0;
}

// Together with showStart and showResults exactly one of the three is true. A failed search
// without rows also lands here, with status() naming the failure.
bool SearchScreenState::showNoResults() const
{
    return !showStart() && rows_.count() == 0;
}

QString SearchScreenState::noResultsTitle() const
{
    return S::searchNoHits(boundedText(trimmed(), kEchoedQueryChars));
}

void SearchScreenState::setText(const QString& text)
{
    if (text_ == text)
        return;
    text_ = text;
    Q_EMIT textChanged();
}

void SearchScreenState::edit(const QString& text)
{
    setText(text);
    // Starting a running timer restarts it: keystrokes at 0, 200 and 400 ms lead to one commit at
    // about 750 ms.
    debounce_.start();
}

void SearchScreenState::submit(const QString& text)
{
    debounce_.stop();
    setText(text);
    commit(text);
}

void SearchScreenState::chooseExample(const QString& text)
{
    submit(text);
}

void SearchScreenState::commit(const QString& text)
{
    // Compares the untrimmed text, so an added trailing blank still causes a refresh. outcomeFor
    // then gets the same trimmed query and can answer from the kept results.
    if (committed_ == text)
        return;
    committed_ = text;
    Q_EMIT committedQueryChanged();
    requestRefresh();
}

void SearchScreenState::setScope(const QString& key)
{
    const std::optional<SearchScope> scope = searchScopeFromKey(key);
    if (!scope || *scope == scope_)
        return;
    scope_ = *scope;
    updateScopeChips();
    Q_EMIT scopeChanged();
    requestRefresh();
}

void SearchScreenState::setExact(bool exact)
{
    if (exact_ == exact)
        return;
    exact_ = exact;
    Q_EMIT exactChanged();
    requestRefresh();
}

void SearchScreenState::updateScopeChips()
{
    QList<SearchChip> chips;
    for (SearchScope scope : kSearchScopes)
        chips.append({searchScopeKey(scope), searchScopeLabel(scope), QString(), scope == scope_});
    scopes_.setRecords(chips);
}

// Needs a repository, which refresh checks before calling. kept_ and keptOrder_ hold the same keys
// and must change together, or eviction would remove the wrong entries.
std::shared_ptr<const SearchOutcome> SearchScreenState::outcomeFor(const QString& q)
{
    Repo* repo = &context()->repo();
    if (repo != searchedRepo_) {
        // Another set of databases: nothing kept answers for it.
        kept_.clear();
        keptOrder_.clear();
        searchedRepo_ = repo;
    }
    const QString key = keptKey(q, scope_, exact_);
    if (const auto it = kept_.constFind(key); it != kept_.constEnd())
        return *it;
    ++searchesRun_;
    auto outcome = std::make_shared<const SearchOutcome>(runSearch(*repo, q, scope_, exact_));
    // Returned for display but not kept, so asking for the same combination again runs a new
    // search.
    if (outcome->transient)
        return outcome;
    // Drops the entry that was inserted first; reusing a result does not move it back in the
    // queue. With 64 kept, the 65th new key removes the first.
    if (static_cast<int>(keptOrder_.size()) >= kKeptResults) {
        kept_.remove(keptOrder_.front());
        keptOrder_.pop_front();
    }
    kept_.insert(key, outcome);
    keptOrder_.push_back(key);
    return outcome;
}

void SearchScreenState::refresh()
{
    const QString q = trimmed();
    std::shared_ptr<const SearchOutcome> next;
    if (hasRepo() && isSearchableQuery(q))
        next = outcomeFor(q);
    // Must precede building the rows, because outcome() reads shown_. Without a repository or with
    // a too short query it becomes null, which clears the list.
    shown_ = std::move(next);
    rows_.setRecords(buildSearchRows(outcome()));
    Q_EMIT resultsChanged();
}

void SearchScreenState::open(int row)
{
    if (!hasRepo() || row < 0 || row >= rows_.count())
        return;
    // Held by value: opening a tab rebuilds views, and nothing here may
    // hang on rows that might change meanwhile.
    const SearchRow r = rows_.records().at(row);
    // This copy keeps the outcome alive if a refresh replaces shown_ while the tab opens.
    const std::shared_ptr<const SearchOutcome> held = shown_;
    const SearchOutcome& shown = held ? *held : emptyOutcome();
    atEdgeVoid("SearchScreenState::open", [&] {
        Repo& repo = context()->repo();
        // Type and index are both checked against the held outcome. A header matches neither
        // branch, so it opens nothing.
        if (r.type == SearchRow::Type::hit && r.index >= 0 && r.index < static_cast<int>(shown.hits.size())) {
            openSearchHit(shown.hits[static_cast<size_t>(r.index)], repo, context()->workspace());
        } else if (r.type == SearchRow::Type::word && r.index >= 0
                   && r.index < static_cast<int>(shown.words.size())) {
            openWordHit(shown.words[static_cast<size_t>(r.index)], repo, context()->workspace(), context()->quran());
        }
    });
}

} // namespace kalimor
