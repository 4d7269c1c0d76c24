/*
 * Keeps the tab strip and the split columns as plain values in cells: an operation copies the
 * list, edits the copy and stores it whole, so listeners get a complete state. The typed openers
 * describe their tab as a builder and pass it to one common method, which either focuses a tab
 * with the same focus key or appends a new one; jump requests are written after that. Strip tabs
 * and tafsir columns draw their ids from one counter. Columns and their widths live in two cells
 * that must stay in step, with one more width than columns.
 */
#include "app/state/workspace_providers.h"

#include <QDateTime>

#include <array>
#include <utility>

namespace kalimor {

namespace {

// The reverse lookup by name searches only this list, so a new kind must be added here as well as
// to the name switch, or its stored name is not recognised.
constexpr std::array kTabKinds = {TabKind::library, TabKind::quran,  TabKind::book,     TabKind::hadith,
                                  TabKind::search,  TabKind::roots,  TabKind::notes,    TabKind::tafsir,
                                  TabKind::rootStudy, TabKind::wordStudy, TabKind::handbuch};

const QString kHomeId = QStringLiteral("home");
const QString kLibraryTitle = QStringLiteral("Bibliothek");

// The start-up tab is pinned; the one that refills an emptied strip is not. Both carry the same
// fixed id.
WorkspaceTab homeTab(bool pinned)
{
    WorkspaceTab tab;
    tab.id = kHomeId;
    tab.kind = TabKind::library;
    tab.title = kLibraryTitle;
    tab.pinned = pinned;
    return tab;
}

// Restored tabs win over the home tab. The id counter then starts one above their number, so three
// restored tabs make it 4; with nothing to restore it stays as the caller initialised it.
TabsState buildState(const StartTabs& start, int& counter)
{
    if (start.initialTabs && !start.initialTabs->isEmpty()) {
        const QList<WorkspaceTab>& tabs = *start.initialTabs;
        counter = static_cast<int>(tabs.size()) + 1;
        // Stays the first tab when the saved active id is absent or matches no restored tab.
        QString activeId = tabs.front().id;
        if (start.initialActiveId) {
            for (const WorkspaceTab& t : tabs) {
                if (t.id == *start.initialActiveId) {
                    activeId = t.id;
                    break;
                }
            }
        }
        return {tabs, activeId};
    }
    return {{homeTab(true)}, kHomeId};
}

QString number(const std::optional<int>& n)
{
    return n ? QString::number(*n) : QString();
}

// Appends a column and keeps one width per column plus the main column's;
// widths that drifted out of step start over at equal shares. The widths grow
// first, so that a view building the new column when the column list changes
// already finds its share.
void appendSplit(Cell<QList<WorkspaceTab>>& splitTabs, Cell<QList<double>>& splitFlex, const WorkspaceTab& tab)
{
    const qsizetype oldCount = splitTabs.get().size();
    QList<WorkspaceTab> tabs = splitTabs.get();
    tabs.append(tab);
    QList<double> flex = splitFlex.get();
    // With two columns standing, three widths are expected. If only two are found, all become {1,
    // 1, 1}, and the append below makes {1, 1, 1, 1} for three columns and the main one.
    if (flex.size() != oldCount + 1)
        flex = QList<double>(oldCount + 1, 1.0);
    flex.append(1.0);
    splitFlex.set(std::move(flex));
    splitTabs.set(std::move(tabs));
}

// The tafsir tab as both the strip and a split column open it.
auto tafsirTabBuilder(const QString& tafsirKey, const QString& title, int surah)
{
    // Key and title are captured by reference, so the builder must be used while the caller's
    // arguments still exist. Both openers call it before they return; do not store it.
    return [&tafsirKey, &title, surah](const QString& id) {
        WorkspaceTab t;
        t.id = id;
        t.kind = TabKind::tafsir;
        t.title = title;
        t.surah = surah;
        t.tafsirKey = tafsirKey;
        return t;
    };
}

} // namespace

// These strings are the stored form. Changing one makes names saved earlier unreadable to the
// lookup below.
QString tabKindName(TabKind kind)
{
    switch (kind) {
    case TabKind::library: return QStringLiteral("library");
    case TabKind::quran: return QStringLiteral("quran");
    case TabKind::book: return QStringLiteral("book");
    case TabKind::hadith: return QStringLiteral("hadith");
    case TabKind::search: return QStringLiteral("search");
    case TabKind::roots: return QStringLiteral("roots");
    case TabKind::notes: return QStringLiteral("notes");
    case TabKind::tafsir: return QStringLiteral("tafsir");
    case TabKind::rootStudy: return QStringLiteral("rootStudy");
    case TabKind::wordStudy: return QStringLiteral("wordStudy");
    case TabKind::handbuch: return QStringLiteral("handbuch");
    }
    return QStringLiteral("library");
}

// The match is exact, including case; an unknown name gives nothing, and the caller decides what
// that means.
std::optional<TabKind> tabKindFromName(const QString& name)
{
    for (TabKind k : kTabKinds) {
        if (tabKindName(k) == name)
            return k;
    }
    return std::nullopt;
}

WorkspaceTab WorkspaceTab::copyWith(int newSurah, QString newTitle, std::optional<QString> newTafsirKey) const
{
    WorkspaceTab copy = *this;
    copy.surah = newSurah;
    copy.title = std::move(newTitle);
    // An absent key means "keep the present one", so this method cannot clear a tafsir key.
    if (newTafsirKey)
        copy.tafsirKey = std::move(newTafsirKey);
    return copy;
}

int TabsState::activeIndex() const
{
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        if (tabs[i].id == activeId)
            return static_cast<int>(i);
    }
    return 0;
}

// Relies on the strip never being empty: the index falls back to 0 for an unknown active id, and
// that tab must exist.
const WorkspaceTab& TabsState::active() const
{
    return tabs[activeIndex()];
}

// The counter is declared before the state in the class, so its initial 0 is in place before
// building the state writes to it. Swapping the two members would let that 0 overwrite the
// computed start value.
TabsNotifier::TabsNotifier(Links links, const StartTabs& start, Clock now)
    : links_(links)
    , now_(now ? std::move(now) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
    , state_(buildState(start, counter_))
{
}

// The key decides what counts as already open. The Quran key leaves out the surah, so one reader
// tab serves all surahs, while a tafsir is told apart by key and surah. Book and hadith share a
// prefix, so the same book id focuses the same tab under either kind. A search key contains the
// tab's own id and therefore matches no other tab.
QString TabsNotifier::focusKey(const WorkspaceTab& tab)
{
    switch (tab.kind) {
    case TabKind::library: return QStringLiteral("home");
    case TabKind::quran: return QStringLiteral("quran");
    case TabKind::book:
    case TabKind::hadith: return QStringLiteral("book:") + number(tab.bookId);
    case TabKind::tafsir: return QStringLiteral("tafsir:") + tab.tafsirKey.value_or(QString()) + QLatin1Char(':') + number(tab.surah);
    case TabKind::rootStudy: return QStringLiteral("root:") + tab.rootBw.value_or(QString());
    case TabKind::wordStudy: return QStringLiteral("word:") + tab.query.value_or(QString());
    case TabKind::roots: return QStringLiteral("roots");
    case TabKind::notes: return QStringLiteral("notes");
    case TabKind::handbuch: return QStringLiteral("handbuch");
    case TabKind::search: return QStringLiteral("search:") + tab.id;
    }
    return tab.id;
}

// The counter separates ids made within the same millisecond: at clock value 1000 and counter 4
// the results are "tab1000_4" and then "tab1000_5".
QString TabsNotifier::newId()
{
    const QString id = QStringLiteral("tab%1_%2").arg(now_()).arg(counter_);
    ++counter_;
    return id;
}

void TabsNotifier::open(const Builder& builder, bool focusExisting)
{
    const TabsState& current = state_.get();
    if (focusExisting) {
        // The key of the tab this would open; it does not depend on the id.
        const QString key = focusKey(builder(QString()));
        for (const WorkspaceTab& t : current.tabs) {
            if (focusKey(t) == key) {
                // Only the active id changes. The tab found keeps its own title and fields, and
                // the one built for comparison is dropped.
                state_.set(TabsState{current.tabs, t.id});
                return;
            }
        }
    }
    // The id is drawn only once no open tab matched, so focusing does not use up a counter value.
    WorkspaceTab tab = builder(newId());
    QList<WorkspaceTab> tabs = current.tabs;
    // Copied before the tab is moved into the list, since the new state needs it as the active id.
    const QString id = tab.id;
    tabs.append(std::move(tab));
    state_.set(TabsState{std::move(tabs), id});
}

void TabsNotifier::openQuran(int surah, const QString& title, int ayah)
{
    open(
        [&](const QString& id) {
            WorkspaceTab t;
            t.id = id;
            t.kind = TabKind::quran;
            t.title = title;
            t.surah = surah;
            return t;
        },
        true);
    // The fields are verse, sequence number, surah; the 0 is replaced by the request itself. When
    // a reader tab is already open, the surah asked for travels only in this request, as that tab
    // is not rewritten.
    links_.quranScrollTarget.request({ayah, 0, surah});
}

void TabsNotifier::openBook(int bookId, const QString& title, bool isHadithCollection, std::optional<int> hadithId,
                            std::optional<int> sectionId)
{
    open(
        [&](const QString& id) {
            WorkspaceTab t;
            t.id = id;
            t.kind = isHadithCollection ? TabKind::hadith : TabKind::book;
            t.title = title;
            t.bookId = bookId;
            return t;
        },
        true);
    // Without a hadith or section nothing is requested, and the cell keeps whatever request it
    // held.
    if (hadithId || sectionId)
        links_.bookScrollTarget.request({bookId, hadithId, sectionId, 0});
}

void TabsNotifier::openTafsir(const QString& tafsirKey, const QString& title, int surah, std::optional<int> ayah)
{
    open(tafsirTabBuilder(tafsirKey, title, surah), true);
    links_.contextCollapsed.set(true);
    if (ayah)
        links_.tafsirScrollTarget.request({*ayah, 0, surah, tafsirKey});
}

// Passes false for focusing, so the same query searched twice gives two tabs.
void TabsNotifier::openSearch(const QString& query)
{
    open(
        [&](const QString& id) {
            WorkspaceTab t;
            t.id = id;
            t.kind = TabKind::search;
            t.title = QStringLiteral("Suche: ") + query;
            t.query = query;
            return t;
        },
        false);
}

// The focus key holds the query alone, so the root passed here takes effect only when a new tab is
// made.
void TabsNotifier::openWordStudy(const QString& query, std::optional<QString> rootBw)
{
    open(
        [&](const QString& id) {
            WorkspaceTab t;
            t.id = id;
            t.kind = TabKind::wordStudy;
            t.title = QStringLiteral("Wort: ") + query;
            t.query = query;
            t.rootBw = rootBw;
            return t;
        },
        true);
    links_.contextCollapsed.set(true);
}

void TabsNotifier::openRootStudy(const QString& rootBw, const QString& label)
{
    open(
        [&](const QString& id) {
            WorkspaceTab t;
            t.id = id;
            t.kind = TabKind::rootStudy;
            t.title = QStringLiteral("Wurzel ") + label;
            t.rootBw = rootBw;
            return t;
        },
        true);
    links_.contextCollapsed.set(true);
}

namespace {
TabsNotifier::Builder simpleTab(TabKind kind, QString title)
{
    // The title is moved into the builder, not referenced, because the builder outlives this
    // function's parameter.
    return [kind, title = std::move(title)](const QString& id) {
        WorkspaceTab t;
        t.id = id;
        t.kind = kind;
        t.title = title;
        return t;
    };
}
} // namespace

void TabsNotifier::openRoots()
{
    open(simpleTab(TabKind::roots, QStringLiteral("Wurzel-Analyse")), true);
}

// Library tabs share the home tab's focus key, so this normally returns to the home tab. A library
// tab made here gets a generated id and is not pinned.
void TabsNotifier::openLibrary()
{
    open(simpleTab(TabKind::library, kLibraryTitle), true);
}

void TabsNotifier::openNotes()
{
    open(simpleTab(TabKind::notes, QStringLiteral("Notizen")), true);
}

void TabsNotifier::openHandbuch()
{
    open(simpleTab(TabKind::handbuch, QStringLiteral("Handbuch")), true);
}

// The tab is found by id, not by being active. An id that matches none leaves the tabs as they
// are, yet the state is stored and listeners are still told.
void TabsNotifier::updateTafsirTab(const QString& id, int surah, const QString& tafsirKey, const QString& title)
{
    const TabsState& current = state_.get();
    QList<WorkspaceTab> tabs = current.tabs;
    for (WorkspaceTab& t : tabs) {
        if (t.id == id)
            t = t.copyWith(surah, title, tafsirKey);
    }
    state_.set(TabsState{std::move(tabs), current.activeId});
}

// A Quran tab in front is changed in place and no jump is requested. From any other kind of tab
// this goes through the normal opener, which does request a jump, to verse 1.
void TabsNotifier::setSurahOnActive(int surah, const QString& title)
{
    const TabsState& current = state_.get();
    const int index = current.activeIndex();
    if (current.tabs[index].kind == TabKind::quran) {
        QList<WorkspaceTab> tabs = current.tabs;
        tabs[index] = tabs[index].copyWith(surah, title);
        state_.set(TabsState{std::move(tabs), current.activeId});
        return;
    }
    openQuran(surah, title, 1);
}

void TabsNotifier::close(const QString& id)
{
    const TabsState& current = state_.get();
    QList<WorkspaceTab> tabs;
    tabs.reserve(current.tabs.size());
    for (const WorkspaceTab& t : current.tabs) {
        if (t.id != id || t.pinned)
            tabs.append(t);
    }
    // Equal sizes mean that nothing was removed, because the id is unknown or the tab is pinned;
    // listeners then hear nothing.
    if (tabs.size() == current.tabs.size())
        return;
    // Keeps the strip from becoming empty, which the lookup of the active tab depends on.
    if (tabs.isEmpty())
        tabs.append(homeTab(false));
    // Closing the active tab moves to the last tab, not to a neighbour: with A, B, C, D and A
    // active, closing A activates D. Closing another tab leaves the active one alone.
    const QString activeId = id == current.activeId ? tabs.back().id : current.activeId;
    state_.set(TabsState{std::move(tabs), activeId});
}

// The id is not checked; with an unknown one the state's lookup falls back to the first tab.
void TabsNotifier::activate(const QString& id)
{
    state_.set(TabsState{state_.get().tabs, id});
}

// At the column limit the builder is not called and no id is drawn; the fallback does all the
// work. Focus keys are not compared here, so the same tafsir can stand in two columns.
void TabsNotifier::openInSplit(const Builder& builder, const std::function<void()>& fallback)
{
    if (links_.splitTabs.get().size() >= kMaxSplitColumns) {
        fallback();
        return;
    }
    appendSplit(links_.splitTabs, links_.splitFlex, builder(newId()));
}

void TabsNotifier::openTafsirSplit(const QString& tafsirKey, const QString& title, int surah, int ayah)
{
    openInSplit(
        tafsirTabBuilder(tafsirKey, title, surah),
        [&] { openTafsir(tafsirKey, title, surah, ayah); });
    // Written after the column exists. On the fallback path the normal opener has already
    // requested the same verse, so the sequence number rises by two there and by one otherwise.
    links_.tafsirScrollTarget.request({ayah, 0, surah, tafsirKey});
}

// The tab model keeps references to these cells, so they must be declared before it in the class,
// and the Quran cells must outlive this object.
WorkspaceProviders::WorkspaceProviders(QuranProviders& quran, const WorkspaceStart& start, TabsNotifier::Clock now)
    : tabsProvider(TabsNotifier::Links{contextCollapsedProvider, bookScrollTargetProvider, splitTabsProvider,
                                       splitFlexProvider, quran.quranScrollTargetProvider,
                                       quran.tafsirScrollTargetProvider},
                   start.tabs, std::move(now))
{
    // Start values are stored before anyone can listen, so no listener hears them.
    if (start.leftPaneWidth)
        leftPaneWidthProvider.set(*start.leftPaneWidth);
    // Neither pane width is clamped here; the value is stored as it was handed in.
    if (start.rightPaneWidth)
        rightPaneWidthProvider.set(*start.rightPaneWidth);
    if (start.contextMode)
        contextModeProvider.set(*start.contextMode);
    if (start.contextAyah)
        contextAyahProvider.set(*start.contextAyah);
}

// The tab goes in unchanged, with the id it already has, and the strip is not touched, so one id
// may stand in both places.
void addSplitColumn(WorkspaceProviders& workspace, const WorkspaceTab& tab)
{
    if (workspace.splitTabsProvider.get().size() >= kMaxSplitColumns)
        return;
    appendSplit(workspace.splitTabsProvider, workspace.splitFlexProvider, tab);
}

void removeSplitColumn(WorkspaceProviders& workspace, int index)
{
    QList<WorkspaceTab> tabs = workspace.splitTabsProvider.get();
    if (index < 0 || index >= tabs.size())
        return;
    tabs.removeAt(index);
    QList<double> flex = workspace.splitFlexProvider.get();
    // Width 0 belongs to the main column, hence the shift by one: removing column 0 from {1, 2, 3}
    // leaves {1, 3}. The check covers a width list that is too short.
    if (index + 1 < flex.size())
        flex.removeAt(index + 1);
    // With no column left the main column's share returns to 1, whatever it was before.
    if (tabs.isEmpty())
        flex = {1.0};
    // The column goes before its width, so no listener of either cell sees a
    // column without one.
    workspace.splitTabsProvider.set(std::move(tabs));
    workspace.splitFlexProvider.set(std::move(flex));
}

void closeSplitColumns(WorkspaceProviders& workspace)
{
    // Columns before widths, in the same order as when a single one is removed.
    workspace.splitTabsProvider.set({});
    workspace.splitFlexProvider.set({1.0});
}

} // namespace kalimor
