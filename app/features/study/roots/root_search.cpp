/*
 * Turns two shared cells, the query and the picked root, into the two lists and the count of the
 * root search. The setters write only to the cells; the watchers set up in watchContext() then
 * request a refresh, and refresh() rebuilds both lists from the cells and emits changed(). Data
 * therefore flows one way, and a write to the cells from elsewhere updates this screen as well.
 * Root matches are cached per trimmed query for as long as the repo stays the same.
 */
#include "app/features/study/roots/root_search.h"

#include "app/core/edge.h"
#include "app/features/study/roots/root_letters.h"
#include "app/l10n/strings.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

QHash<int, QByteArray> RootResultList::roleNames() const
{
    return {{RootBwRole, "rootBw"}, {LettersRole, "letters"}, {CountLabelRole, "countLabel"}, {PickedRole, "picked"}};
}

QVariant RootResultList::roleData(const RootResult& result, int role) const
{
    switch (role) {
    case RootBwRole:
        return result.hit.rootBw;
    case LettersRole:
        return spacedRootLetters(result.hit.rootAr, QStringLiteral(" "));
    case CountLabelRole:
        return QString::number(result.hit.count) + QStringLiteral("×");
    case PickedRole:
        return result.picked;
    default:
        return {};
    }
}

QHash<int, QByteArray> RootOccurrenceList::roleNames() const
{
    return {{ReferenceRole, "reference"}, {SurahNameRole, "surahName"}, {TextArRole, "textAr"}};
}

QVariant RootOccurrenceList::roleData(const RootOccurrence& occurrence, int role) const
{
    switch (role) {
    case ReferenceRole:
        return QString::number(occurrence.surah) + QLatin1Char(':') + QString::number(occurrence.ayah);
    case SurahNameRole:
        return occurrence.surahName;
    case TextArRole:
        return occurrence.textAr;
    default:
        return {};
    }
}

QString RootOccurrenceList::keyOf(const RootOccurrence& o) const
{
    // The word position belongs in the key because a root can occur twice in one verse: words 3
    // and 7 of 2:255 give "2:255:3" and "2:255:7", where the reference alone would give the same
    // key for both.
    return QString::number(o.surah) + QLatin1Char(':') + QString::number(o.ayah) + QLatin1Char(':')
           + QString::number(o.pos);
}

RootSearchScreenState::RootSearchScreenState(QObject* parent)
    : ScreenController(parent), results_(this), occurrences_(this)
{
}

QString RootSearchScreenState::query() const
{
    return context() ? context()->quran().rootQueryProvider.get() : QString();
}

bool RootSearchScreenState::showResults() const
{
    return !query().trimmed().isEmpty();
}

bool RootSearchScreenState::hasPick() const
{
    return context() && context()->quran().selectedRootProvider.get().has_value();
}

QString RootSearchScreenState::selectedRoot() const
{
    // Reads as an empty string without a pick; hasPick() tells whether there is one.
    return context() ? context()->quran().selectedRootProvider.get().value_or(QString()) : QString();
}

QString RootSearchScreenState::occurrencesHeading() const
{
    return S::rootOccurrences(occurrenceCount_);
}

QString RootSearchScreenState::moreOccurrencesHint() const
{
    const int shown = shownOccurrenceCount();
    // With 412 occurrences the list stops at 300 and the hint appears; with exactly 300 both
    // numbers are equal and it stays empty.
    return shown < occurrenceCount_ ? S::rootOccurrencesShown(shown, occurrenceCount_) : QString();
}

QStringList RootSearchScreenState::exampleRoots()
{
    return {QStringLiteral("كتب"), QStringLiteral("سلم"), QStringLiteral("رحم"), QStringLiteral("علم"),
            QStringLiteral("قرأ")};
}

void RootSearchScreenState::setQuery(const QString& text)
{
    QString query = text;
    // Only U+0020: "ك ت ب" searches "كتب"; other white space is trimmed
    // at the ends when the search runs.
    query.remove(QLatin1Char(' '));
    setSearch(query);
}

void RootSearchScreenState::chooseExample(const QString& root)
{
    setSearch(root);
}

void RootSearchScreenState::setSearch(const QString& query)
{
    if (!context())
        return;
    atEdgeVoid("RootSearchScreenState::setSearch", [&] {
        // The pick goes first, so that the new query never stands beside a root picked under the
        // old one.
        QuranProviders& quran = context()->quran();
        // Each write rebuilds the screen; the second one finds the roots of
        // the query already read.
        quran.selectedRootProvider.set(std::nullopt);
        quran.rootQueryProvider.set(query);
    });
}

void RootSearchScreenState::pick(const QString& rootBw)
{
    if (!context())
        return;
    atEdgeVoid("RootSearchScreenState::pick",
               [&] { context()->quran().selectedRootProvider.set(std::optional<QString>(rootBw)); });
}

void RootSearchScreenState::openOccurrence(int row)
{
    if (!context() || row < 0 || row >= occurrences_.count())
        return;
    // A copy, so that the record stays valid even if opening the tab leads to a refresh that
    // replaces the list.
    const RootOccurrence o = occurrences_.records().at(row);
    if (!isPlausibleVerse(o.surah, o.ayah))
        return;
    atEdgeVoid("RootSearchScreenState::openOccurrence", [&] {
        WorkspaceProviders& workspace = context()->workspace();
        // A surah without a known name still opens, with its number as the tab title, such as "2".
        const QString title = o.surahName.isEmpty() ? QString::number(o.surah) : o.surahName;
        workspace.tabsProvider.openQuran(o.surah, title);
        workspace.contextAyahProvider.set(VerseRef{o.surah, o.ayah});
    });
}

void RootSearchScreenState::watchContext(ScreenContext& ctx)
{
    // The cells are shared with every root-analysis screen.
    watch(ctx.quran().rootQueryProvider, "RootSearchScreenState", [this] { requestRefresh(); });
    watch(ctx.quran().selectedRootProvider, "RootSearchScreenState", [this] { requestRefresh(); });
}

const std::vector<Repo::RootHit>& RootSearchScreenState::hitsFor(const QString& trimmed)
{
    // A query without matches is kept too, as an empty vector, and is not asked again. The
    // reference returned points into the hash, so use it before the next insert or clear.
    auto it = hits_.find(trimmed);
    if (it == hits_.end())
        it = hits_.insert(trimmed, context()->repo().searchRoots(trimmed));
    return *it;
}

void RootSearchScreenState::refresh()
{
    QList<RootResult> results;
    QList<RootOccurrence> occurrences;
    int count = 0;
    if (hasRepo()) {
        Repo* repo = &context()->repo();
        // The comparison has to come before setRepo(): afterwards the old repo is no longer known,
        // and matches from it would be served for the new one.
        if (reads_.repo() != repo)
            hits_.clear();
        reads_.setRepo(repo);
        const QuranProviders& quran = context()->quran();
        const std::optional<QString>& picked = quran.selectedRootProvider.get();
        const QString trimmed = quran.rootQueryProvider.get().trimmed();
        if (!trimmed.isEmpty()) {
            for (const Repo::RootHit& hit : hitsFor(trimmed))
                results.append({hit, picked && *picked == hit.rootBw});
        }
        // The occurrences depend on the pick alone, so they are filled even when the query is
        // empty or its matches do not include the picked root.
        if (picked) {
            for (const QuranWord& w : reads_.wordsByRoot(*picked, kOccurrenceLimit)) {
                const Surah* surah = reads_.surah(w.surah);
                occurrences.append({w.surah, w.ayah, w.pos, w.textAr, surah ? surah->nameDe : QString()});
            }
            // Asked for separately because the rows above end at kOccurrenceLimit and cannot give
            // the full number.
            count = reads_.rootCount(*picked);
        }
    }
    // Both lists and the count are in place before changed() goes out, since the heading and the
    // hint are computed from them when read. Without a repo this same path empties the screen.
    results_.setRecords(results);
    occurrences_.setRecords(occurrences);
    occurrenceCount_ = count;
    Q_EMIT changed();
}

} // namespace kalimor
