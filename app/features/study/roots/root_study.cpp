/*
 * Shows one root with its word forms and its occurrences, the latter narrowed by a text filter.
 * refresh() builds a table of rows once per root and repo and shares it with the occurrence list,
 * which holds only the indexes of the rows that match. A change of the filter therefore recomputes
 * indexes and reads nothing from the repo. Opening an occurrence passes its verse and word on to
 * the shared workspace and Quran cells.
 */
#include "app/features/study/roots/root_study.h"

#include "app/core/edge.h"
#include "app/features/study/roots/root_letters.h"
#include "app/l10n/strings.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

RootStudyRow RootStudyRow::make(const QuranWord& word, const Surah* surah)
{
    RootStudyRow row;
    row.word = word;
    row.surahKnown = surah != nullptr;
    row.reference = QString::number(word.surah) + QLatin1Char(':') + QString::number(word.ayah);
    row.surahName = surah ? surah->nameDe : QString();
    row.gloss = word.glossDe.value_or(word.glossEn.value_or(QString()));
    // The lower-case copies are made once here, so that each change of the filter costs only
    // substring tests.
    row.glossDeLower = word.glossDe.value_or(QString()).toLower();
    row.translitLower = word.translit.value_or(QString()).toLower();
    row.surahNameLower = row.surahName.toLower();
    return row;
}

// The filter must already be in lower case, as setFilter() makes it; a capital letter would never
// match the lowered fields. An empty filter keeps every row.
bool RootStudyRow::matches(const QString& filter) const
{
    // Plain substring tests: "2:25" also keeps 2:250 and 12:25.
    return filter.isEmpty() || glossDeLower.contains(filter) || translitLower.contains(filter)
           || surahNameLower.contains(filter) || reference.contains(filter);
}

QHash<int, QByteArray> RootStudyOccurrenceList::roleNames() const
{
    return {{ReferenceRole, "reference"}, {SurahNameRole, "surahName"}, {GlossRole, "gloss"}, {TextArRole, "textAr"}};
}

const RootStudyRow* RootStudyOccurrenceList::at(int row) const
{
    if (row < 0 || row >= count())
        return nullptr;
    // Goes from the visible row to the full table: if the filter keeps rows 0, 4 and 7, visible
    // row 1 is entry 4 of all_. The pointer is good only while all_ keeps that table alive, so do
    // not hold it across a show().
    return &(*all_)[std::size_t(shown_[std::size_t(row)])];
}

QVariant RootStudyOccurrenceList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // at() can return null, but the index check above has already turned away rows out of range.
    const RootStudyRow& row = *at(index.row());
    switch (role) {
    case ReferenceRole:
        return row.reference;
    case SurahNameRole:
        return row.surahName;
    case GlossRole:
        return row.gloss;
    case TextArRole:
        return row.word.textAr;
    default:
        return {};
    }
}

void RootStudyOccurrenceList::show(std::shared_ptr<const std::vector<RootStudyRow>> all, const QString& filter)
{
    std::vector<int> shown;
    if (all) {
        shown.reserve(all->size());
        for (std::size_t i = 0; i < all->size(); ++i) {
            if ((*all)[i].matches(filter))
                shown.push_back(int(i));
        }
    }
    // The tables are compared by pointer, not by content. Typing one more letter that leaves the
    // same rows standing causes no model reset, while a newly built table always does.
    if (all == all_ && shown == shown_)
        return;
    // Taken before the swap: a filter that replaces three rows by three others resets the model
    // but sends no countChanged().
    const int before = count();
    beginResetModel();
    all_ = std::move(all);
    shown_ = std::move(shown);
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

QHash<int, QByteArray> RootFamilyList::roleNames() const
{
    return {{LemmaRole, "lemma"}, {GlossRole, "gloss"}, {CountLabelRole, "countLabel"}};
}

QVariant RootFamilyList::roleData(const Repo::LexiconLine& line, int role) const
{
    switch (role) {
    case LemmaRole:
        return line.lemma;
    case GlossRole:
        // German gloss first, then the English one, then a dash, so that a word form without
        // either still has something in its place.
        return line.glossDe.value_or(line.glossEn.value_or(QStringLiteral("—")));
    case CountLabelRole:
        return QString::number(line.count) + QStringLiteral("× ");
    default:
        return {};
    }
}

bool RootFamilyList::sameContent(const Repo::LexiconLine& a, const Repo::LexiconLine& b) const
{
    return a.lemma == b.lemma && a.glossDe == b.glossDe && a.glossEn == b.glossEn && a.count == b.count;
}

RootStudyScreenState::RootStudyScreenState(QObject* parent)
    : ScreenController(parent), family_(this), occurrences_(this)
{
}

void RootStudyScreenState::setRoot(const QString& root)
{
    if (root_ == root)
        return;
    root_ = root;
    Q_EMIT rootChanged();
    // The filter is kept when the root changes; refresh() applies it to the new rows.
    requestRefresh();
}

QString RootStudyScreenState::rootLetters() const
{
    return spacedRootLetters(rootAr_, QStringLiteral("  "));
}

QString RootStudyScreenState::countsLabel() const
{
    return QString::number(occurrenceCount()) + QLatin1Char(' ') + S::rootStudyOccurrences() + QStringLiteral(" · ")
           + QString::number(familyCount()) + QLatin1Char(' ') + S::rootStudyWordForms();
}

void RootStudyScreenState::setFilter(const QString& text)
{
    // Typing " Kitab " gives "kitab", so blanks at the ends and capitals alone neither signal nor
    // filter again.
    const QString filter = text.trimmed().toLower();
    if (filter_ == filter)
        return;
    filter_ = filter;
    Q_EMIT filterChanged();
    atEdgeVoid("RootStudyScreenState::setFilter", [&] { occurrences_.show(rows_, filter_); });
}

void RootStudyScreenState::refresh()
{
    if (!hasRepo()) {
        // Root and repo are forgotten along with the rows, so the next refresh with a repo builds
        // the table anew.
        rows_.reset();
        rowsRoot_.clear();
        rowsRepo_ = nullptr;
        rootAr_.clear();
        family_.setRecords({});
        occurrences_.show(nullptr, filter_);
        Q_EMIT loaded();
        return;
    }
    Repo* repo = &context()->repo();
    reads_.setRepo(repo);
    // All three conditions matter: the same root in another repo needs new rows, and so does
    // another root in the same repo. Otherwise the table is reused, and show() can recognise it by
    // its pointer.
    if (!rows_ || rowsRoot_ != root_ || rowsRepo_ != repo) {
        auto rows = std::make_shared<std::vector<RootStudyRow>>();
        const std::span<const QuranWord> words = reads_.wordsByRoot(root_, kOccurrenceLimit);
        rows->reserve(words.size());
        for (const QuranWord& w : words)
            rows->push_back(RootStudyRow::make(w, reads_.surah(w.surah)));
        rows_ = std::move(rows);
        rowsRoot_ = root_;
        rowsRepo_ = repo;
    }
    // The Arabic spelling comes from the first occurrence; a root without occurrences leaves it
    // empty.
    rootAr_ = rows_->empty() ? QString() : rows_->front().word.rootAr.value_or(QString());
    const std::vector<Repo::LexiconLine>& lexicon = reads_.lexiconForRoot(root_);
    family_.setRecords(QList<Repo::LexiconLine>(lexicon.begin(), lexicon.end()));
    occurrences_.show(rows_, filter_);
    Q_EMIT loaded();
}

void RootStudyScreenState::openOccurrence(int row)
{
    const RootStudyRow* occurrence = occurrences_.at(row);
    if (!context() || !occurrence || !isPlausibleVerse(occurrence->word.surah, occurrence->word.ayah))
        return;
    // A copy, because the pointer reaches into the list's table, which could be replaced if the
    // calls below lead to a refresh.
    const RootStudyRow picked = *occurrence;
    atEdgeVoid("RootStudyScreenState::openOccurrence", [&] {
        const int surah = picked.word.surah;
        WorkspaceProviders& workspace = context()->workspace();
        // A surah the table lacks has no name for a tab; the verse and the
        // word still become the context.
        if (picked.surahKnown)
            workspace.tabsProvider.openQuran(surah, picked.surahName);
        workspace.contextAyahProvider.set(VerseRef{surah, picked.word.ayah});
        context()->quran().selectedWordProvider.set(picked.word);
    });
}

} // namespace kalimor
