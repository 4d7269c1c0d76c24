#pragma once

// The search tab's C++ side: the field's text, the committed query that the
// searches run on (the field's text 350 ms after the last keystroke, at
// once on Enter or an example chip), the scope and the exact-phrase switch,
// the status line and the rows of the results. The results of each query,
// scope and switch are kept for the life of the tab, so coming back to an
// earlier combination searches nothing. The view is SearchScreen.qml beside
// this file; the tab's stored query fills the field when the tab is made.

#include <QHash>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <memory>

#include "app/features/library/search/search_query.h"
#include "app/features/library/search/search_results.h"
#include "app/core/record_list_model.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

// One chip of a row: a scope or an example query.
struct SearchChip {
    QString key;
    QString label;
    QString icon;
    bool selected = false;
    bool operator==(const SearchChip&) const = default;
};

// Roles: key (the scope key, or an example's text), label, icon, selected.
class SearchChipList : public RecordList<SearchChip> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The chips come from the search screen")
public:
    enum Role { KeyRole = Qt::UserRole + 1, LabelRole, IconRole, SelectedRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const SearchChip& chip, int role) const override;
    QString keyOf(const SearchChip& chip) const override { return chip.key; }
};

class SearchScreenState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The tab's stored query: the field's text and the committed query when
    // the tab is made.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // The field's text as typed.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // What the searches run on.
    Q_PROPERTY(QString committedQuery READ committedQuery NOTIFY committedQueryChanged)
    Q_PROPERTY(QString scope READ scope NOTIFY scopeChanged)
    Q_PROPERTY(bool exact READ exact NOTIFY exactChanged)
    Q_PROPERTY(QString status READ status NOTIFY resultsChanged)
    // Which of the three bodies shows: the start screen (the trimmed query
    // is shorter than two characters), the results, or "no hits".
    Q_PROPERTY(bool showStart READ showStart NOTIFY resultsChanged)
    Q_PROPERTY(bool showResults READ showResults NOTIFY resultsChanged)
    Q_PROPERTY(bool showNoResults READ showNoResults NOTIFY resultsChanged)
    Q_PROPERTY(QString noResultsTitle READ noResultsTitle NOTIFY resultsChanged)
    Q_PROPERTY(kalimor::SearchRowList* rows READ rows CONSTANT)
    Q_PROPERTY(kalimor::SearchChipList* scopes READ scopes CONSTANT)
    Q_PROPERTY(kalimor::SearchChipList* examples READ examples CONSTANT)

public:
    static constexpr int kDebounceMs = 350;
    // Results kept per tab; the oldest go first beyond this.
    static constexpr int kKeptResults = 64;
    // How much of the query the status line and the "no hits" notice echo:
    // a pasted page would otherwise fill the screen with itself.
    static constexpr int kEchoedQueryChars = 60;

    explicit SearchScreenState(QObject* parent = nullptr);

    QString query() const { return query_; }
    void setQuery(const QString& query);
    QString text() const { return text_; }
    QString committedQuery() const { return committed_; }
    QString scope() const { return searchScopeKey(scope_); }
    bool exact() const { return exact_; }
    QString status() const;
    bool showStart() const;
    bool showResults() const;
    bool showNoResults() const;
    QString noResultsTitle() const;
    SearchRowList* rows() { return &rows_; }
    SearchChipList* scopes() { return &scopes_; }
    SearchChipList* examples() { return &examples_; }
    // The outcome shown (empty before the first search).
    const SearchOutcome& outcome() const;
    // Whether a keystroke waits for the pause to end.
    bool pending() const { return debounce_.isActive(); }
    const QTimer& debounceTimer() const { return debounce_; }
    // How many times a search ran (each query, scope and switch once).
    int searchesRun() const { return searchesRun_; }

    // A keystroke: the field holds `text`; it is searched once the field
    // has been still for 350 ms.
    Q_INVOKABLE void edit(const QString& text);
    // Enter: searches the field's text now.
    Q_INVOKABLE void submit(const QString& text);
    // An example chip: its text goes into the field and is searched now.
    Q_INVOKABLE void chooseExample(const QString& text);
    // An unknown key changes nothing; the current one stays chosen.
    Q_INVOKABLE void setScope(const QString& key);
    Q_INVOKABLE void setExact(bool exact);
    // Opens the hit or word of that row; a header or a row out of range
    // does nothing.
    Q_INVOKABLE void open(int row);

Q_SIGNALS:
    void queryChanged();
    void textChanged();
    void committedQueryChanged();
    void scopeChanged();
    void exactChanged();
    void resultsChanged();

protected:
    void refresh() override;

private:
    void setText(const QString& text);
    void commit(const QString& text);
    QString trimmed() const { return committed_.trimmed(); }
    std::shared_ptr<const SearchOutcome> outcomeFor(const QString& trimmed);
    void updateScopeChips();

    QString query_;
    QString text_;
    QString committed_;
    SearchScope scope_ = SearchScope::all;
    bool exact_ = false;
    QTimer debounce_;

    Repo* searchedRepo_ = nullptr;
    QHash<QString, std::shared_ptr<const SearchOutcome>> kept_;
    std::deque<QString> keptOrder_;
    std::shared_ptr<const SearchOutcome> shown_;
    int searchesRun_ = 0;

    SearchRowList rows_;
    SearchChipList scopes_;
    SearchChipList examples_;
};

} // namespace kalimor
