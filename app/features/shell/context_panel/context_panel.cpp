/*
 * Holds the panel's current page and whether the first page shows a verse, and passes search and
 * notes on to the workspace's tabs. A page change travels two ways: a tab click sets page_ first
 * and the cell follows when the view has settled, while an outside write to the cell reaches page_
 * through the watch. setPage ignores an equal page, which ends the loop between the two.
 */
#include "app/features/shell/context_panel/context_panel.h"

#include <algorithm>
#include <cmath>

#include "app/core/edge.h"
#include "app/l10n/strings.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

namespace {

// Fewer characters would match nearly everything.
constexpr int kMinSearchLength = 2;

} // namespace

ContextPanelState::ContextPanelState(QObject* parent) : ScreenController(parent) {}

int ContextPanelState::clampPage(int page)
{
    // For example, -1 becomes 0 and 7 becomes 3.
    return std::clamp(page, 0, kPageCount - 1);
}

QStringList ContextPanelState::pageTitles()
{
    return {S::panelResources(), S::panelParallel(), S::panelNotes(), S::search()};
}

void ContextPanelState::setPage(int page)
{
    if (page == page_)
        return;
    page_ = page;
    Q_EMIT pageChanged();
}

void ContextPanelState::selectPage(int page)
{
    setPage(clampPage(page));
}

void ContextPanelState::viewMovedTo(qreal position)
{
    // page_ is already the target while the view slides. Going from 0 to 3 passes 1.0 and 2.0, but
    // neither is within the tolerance of 3, so pages on the way are not written.
    if (!context() || std::abs(position - page_) > 1e-6)
        return;
    atEdgeVoid("ContextPanelState::viewMovedTo", [this] {
        Cell<int>& cell = context()->workspace().rightPanelTabProvider;
        // The clamped value is compared, so a cell holding 7 is left alone while page 3 shows.
        if (clampPage(cell.get()) != page_)
            cell.set(page_);
    });
}

void ContextPanelState::openNotes()
{
    if (!context())
        return;
    atEdgeVoid("ContextPanelState::openNotes", [this] { context()->workspace().tabsProvider.openNotes(); });
}

bool ContextPanelState::search(const QString& text)
{
    const QString query = text.trimmed();
    // The length is taken after trimming: " a " counts as one character and opens nothing.
    if (!context() || query.size() < kMinSearchLength)
        return false;
    return atEdgeVoid("ContextPanelState::search", [&] { context()->workspace().tabsProvider.openSearch(query); });
}

void ContextPanelState::refresh()
{
    updateShowsVerse();
}

void ContextPanelState::watchContext(ScreenContext& ctx)
{
    WorkspaceProviders& workspace = ctx.workspace();
    // A new panel (docked, or in the drawer) starts on the cell's page.
    page_ = clampPage(workspace.rightPanelTabProvider.get());
    // Sent without comparing, unlike in setPage, so the view is told its starting page even when
    // that is still 0.
    Q_EMIT pageChanged();
    watch(workspace.rightPanelTabProvider, "ContextPanelState::setPage", [this](const int&, const int& next) {
        // From outside (a word picked in the reader) or our own settled
        // write, which finds the page already there.
        setPage(clampPage(next));
    });
    // The result depends on both the verse and the active tab's kind, so a change of either cell
    // has to recompute it.
    const auto update = [this] { updateShowsVerse(); };
    watch(workspace.contextAyahProvider, "ContextPanelState::updateShowsVerse", update);
    watch(workspace.tabsProvider.cell(), "ContextPanelState::updateShowsVerse", update);
}

void ContextPanelState::updateShowsVerse()
{
    // Stays false without a context, which leaves the surah overview showing.
    bool shows = false;
    if (context()) {
        const WorkspaceProviders& workspace = context()->workspace();
        const std::optional<VerseRef>& verse = workspace.contextAyahProvider.get();
        // A verse from a damaged saved workspace shows the overview instead.
        shows = verse && isPlausibleVerse(verse->surah, verse->ayah)
                && workspace.tabsProvider.get().active().kind == TabKind::quran;
    }
    if (shows == showsVerse_)
        return;
    showsVerse_ = shows;
    Q_EMIT showsVerseChanged();
}

} // namespace kalimor
