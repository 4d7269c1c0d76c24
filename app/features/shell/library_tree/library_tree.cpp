/*
 * Keeps the library pane's lists in step with the filter, the open blocks, the active tab and the
 * chosen translations. refresh fills content_ and listed_ through load; from then on a change in a
 * watched cell rebuilds the affected lists from these copies. A click arrives as a row index, is
 * resolved to a row and opens a tab through the shared tabs notifier, whose watcher rebuilds the
 * rows with the new active mark. The two rebuild methods return at once while the lists are unread
 * or there is no context.
 */
#include "app/features/shell/library_tree/library_tree.h"

#include <limits>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/platform/reduced_motion.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"
#include "app/ui/translation_choice.h"

namespace kalimor {

// The motion setting is read once here; its property is CONSTANT, so a later change on the desktop
// does not reach this object.
LibraryTreeState::LibraryTreeState(QObject* parent)
    : ScreenController(parent),
      rows_(this),
      quranSurahs_(this),
      translations_(this),
      reducedMotion_(desktopPrefersReducedMotion())
{
}

QString LibraryTreeState::filterText() const
{
    return context() ? context()->workspace().treeFilterProvider.get() : QString();
}

void LibraryTreeState::setFilter(const QString& text)
{
    if (!context())
        return;
    atEdgeVoid("LibraryTreeState::setFilter", [&] { context()->workspace().treeFilterProvider.set(text); });
}

void LibraryTreeState::toggleCategory(const QString& slug)
{
    if (!context() || slug.isEmpty())
        return;
    atEdgeVoid("LibraryTreeState::toggleCategory", [&] {
        Cell<QSet<QString>>& cell = context()->workspace().expandedProvider;
        QSet<QString> next = cell.get();
        // QSet::remove reports whether the slug was there, so one call both tests for an open
        // block and closes it. The change is made on a copy and handed to the cell as a whole new
        // set.
        if (!next.remove(slug))
            next.insert(slug);
        cell.set(next);
    });
}

void LibraryTreeState::activate(int row)
{
    if (row < 0 || row >= rows_.count())
        return;
    // A copy: opening a tab rebuilds the rows, which frees the one clicked.
    const TreeRow clicked = rows_.records().at(row);
    open(clicked);
}

void LibraryTreeState::activateSurah(int row)
{
    if (row < 0 || row >= quranSurahs_.count())
        return;
    // Copied for the same reason as in activate: rebuildRows replaces this list too.
    const TreeRow clicked = quranSurahs_.records().at(row);
    open(clicked);
}

void LibraryTreeState::open(const TreeRow& row)
{
    if (!context())
        return;
    atEdgeVoid("LibraryTreeState::open", [&] {
        TabsNotifier& tabs = context()->workspace().tabsProvider;
        switch (row.target) {
        case LeafTarget::none:
            break;
        case LeafTarget::surah:
            if (row.number >= 1 && row.number <= kQuranSurahCount)
                tabs.openQuran(row.number, row.title, 1);
            break;
        case LeafTarget::tafsir: {
            // At the selected verse's surah, the first when none is selected.
            const std::optional<VerseRef>& verse = context()->workspace().contextAyahProvider.get();
            // A surah number outside 1 to kQuranSurahCount also falls back to 1, so the tab's
            // title and its target always use the same valid number.
            const int surah = verse && verse->surah >= 1 && verse->surah <= kQuranSurahCount ? verse->surah : 1;
            tabs.openTafsir(row.tafsirKey, shortTafsirTitle(row.title) + QStringLiteral(" · ") + surahName(surah), surah);
            break;
        }
        case LeafTarget::book:
            // The upper bound keeps the cast to int from turning a larger id into a different one.
            if (row.bookId > 0 && row.bookId <= std::numeric_limits<int>::max())
                tabs.openBook(static_cast<int>(row.bookId), row.title, row.hadith);
            break;
        case LeafTarget::roots:
            tabs.openRoots();
            break;
        case LeafTarget::notes:
            tabs.openNotes();
            break;
        case LeafTarget::handbuch:
            tabs.openHandbuch();
            break;
        }
    });
}

QString LibraryTreeState::surahName(int surah) const
{
    // By number rather than by position: a table with gaps still names the
    // right surah.
    for (const Surah& s : content_.surahs) {
        if (s.id == surah)
            return s.nameDe;
    }
    // Reached when the table has no such surah; the text then carries the number instead of a
    // name.
    return S::navSurahFallback().arg(surah);
}

bool LibraryTreeState::toggleTranslation(const QString& key, bool ticked)
{
    if (!context() || key.isEmpty())
        return false;
    return atEdge("LibraryTreeState::toggleTranslation", [&] {
        Cell<QStringList>& cell = context()->quran().selectedTranslationsProvider;
        cell.set(toggledTranslations(cell.get(), key, ticked, listed_));
        // Read back from the cell, not taken from `ticked`, because toggledTranslations can keep a
        // key that was to be cleared. The caller learns the state that really holds.
        return cell.get().contains(key);
    });
}

void LibraryTreeState::watchContext(ScreenContext& ctx)
{
    WorkspaceProviders& workspace = ctx.workspace();
    watch(workspace.treeFilterProvider, "LibraryTreeState filter", [this] {
        Q_EMIT filterTextChanged();
        rebuildRows();
    });
    watch(workspace.expandedProvider, "LibraryTreeState blocks", [this] { rebuildRows(); });
    watch(workspace.tabsProvider.cell(), "LibraryTreeState tabs", [this] { rebuildRows(); });
    watch(ctx.quran().selectedTranslationsProvider, "LibraryTreeState translations",
          [this] { rebuildTranslations(); });
    // filterText() is empty until there is a context, so a field bound to it has to read again
    // now.
    Q_EMIT filterTextChanged();
}

void LibraryTreeState::load()
{
    Repo& repo = context()->repo();
    // Collected in a local first, with loaded_ set last: if a read throws, content_ keeps its old
    // value and loaded_ stays false, which is what lets refresh try again.
    TreeContent content;
    content.categories = repo.categories();
    content.books = repo.books();
    content.surahs = repo.surahs();
    content.tafsirs = repo.tafsirs();
    listed_ = listedTranslations(repo.translations());
    content_ = std::move(content);
    loaded_ = true;
}

void LibraryTreeState::refresh()
{
    // A read that fails is tried again at the next refresh.
    if (!loaded_ && hasRepo())
        load();
    rebuildRows();
    rebuildTranslations();
}

void LibraryTreeState::rebuildRows()
{
    // Cells may change before the lists are read. Nothing is lost by returning, since refresh
    // calls both rebuilds after load.
    if (!loaded_ || !context())
        return;
    const WorkspaceProviders& workspace = context()->workspace();
    const WorkspaceTab& active = workspace.tabsProvider.get().active();
    rows_.setRecords(treeRows(content_, {workspace.treeFilterProvider.get(), workspace.expandedProvider.get(), active}));
    quranSurahs_.setRecords(quranBlockRows(content_, active));
}

void LibraryTreeState::rebuildTranslations()
{
    if (!loaded_ || !context())
        return;
    const QStringList& selected = context()->quran().selectedTranslationsProvider.get();
    QList<TreeTranslation> entries;
    // The menu keeps the order of listed_, whatever order the keys were selected in.
    for (const TranslationInfo& t : listed_)
        entries.append({t.key, t.name, selected.contains(t.key)});
    translations_.setRecords(entries);
}

} // namespace kalimor
