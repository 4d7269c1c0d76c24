/*
 * Connects the workspace cells to QML in both directions. The constructor fills the two tab models
 * and registers a listener per cell; a listener emits the matching NOTIFY signal, after updating a
 * model where one depends on the cell. Calls from QML are checked or converted here and written to
 * a provider, and the visible change returns through that provider's listener. Getters read the
 * cells directly, except for the active tab's id, index and kind, which are cached so that
 * syncTabs() can tell which of them changed.
 */
#include "app/state/qml/workspace_qml.h"

#include <QDebug>

namespace kalimor {

namespace {

// Turns the plain ints that QML passes into optionals: 7 stays 7, while 0 and negative numbers
// become "none".
std::optional<int> idOrNone(int id)
{
    return id > 0 ? std::optional<int>(id) : std::nullopt;
}

// The caller's name in `what` goes into the warning, so a rejected call from QML can be traced in
// the log. Callers must return on false.
bool acceptSurah(int surah, const char* what)
{
    if (isValidSurah(surah))
        return true;
    qWarning().noquote() << what << "ignored: no surah" << surah;
    return false;
}

// Checks both numbers, so callers that require a verse need no separate acceptSurah(). The verse
// limit is the same for all surahs: 1:200 passes, 2:287 does not.
bool acceptVerse(int surah, int ayah, const char* what)
{
    if (isPlausibleVerse(surah, ayah))
        return true;
    qWarning().noquote() << what << "ignored: no verse" << surah << ":" << ayah;
    return false;
}

} // namespace

// Both models are members with this object as parent. Members are destroyed before the QObject
// base, and each takes itself off the parent's child list, so the base does not delete them a
// second time.
Workspace::Workspace(WorkspaceProviders& workspace, QObject* parent)
    : QObject(parent), w_(workspace), tabs_(this), splitTabs_(this)
{
    // Fills the models with the current state before the listeners are registered, since those run
    // only on later changes. Signals emitted here reach nobody yet.
    syncTabs();
    splitTabs_.setTabs(w_.splitTabsProvider.get(), -1);
    w_.tabsProvider.cell().onChanged(this, [this] { syncTabs(); });
    w_.splitTabsProvider.onChanged(this, [this] {
        // The model is updated before the signal, so a handler that reads splitCount finds the
        // matching rows in splitTabs. The -1 keeps split lists without an active row.
        splitTabs_.setTabs(w_.splitTabsProvider.get(), -1);
        Q_EMIT splitTabsChanged();
    });
    w_.splitFlexProvider.onChanged(this, [this] { Q_EMIT splitFlexChanged(); });
    w_.leftPaneWidthProvider.onChanged(this, [this] { Q_EMIT leftPaneWidthChanged(); });
    w_.rightPaneWidthProvider.onChanged(this, [this] { Q_EMIT rightPaneWidthChanged(); });
    w_.contextModeProvider.onChanged(this, [this] { Q_EMIT contextModeChanged(); });
    w_.contextAyahProvider.onChanged(this, [this] { Q_EMIT contextAyahChanged(); });
    w_.contextCollapsedProvider.onChanged(this, [this] { Q_EMIT contextCollapsedChanged(); });
    w_.bottomTranslationOpenProvider.onChanged(this, [this] { Q_EMIT bottomTranslationOpenChanged(); });
    w_.rightPanelTabProvider.onChanged(this, [this] { Q_EMIT rightPanelTabChanged(); });
    w_.lexiconOpenProvider.onChanged(this, [this] { Q_EMIT lexiconOpenChanged(); });
    w_.tafsirSectionOpenProvider.onChanged(this, [this] { Q_EMIT tafsirSectionOpenChanged(); });
    w_.occurrencesOpenProvider.onChanged(this, [this] { Q_EMIT occurrencesOpenChanged(); });
    w_.leftPaneCollapsedProvider.onChanged(this, [this] { Q_EMIT leftPaneCollapsedChanged(); });
    w_.leftDrawerOpenProvider.onChanged(this, [this] { Q_EMIT leftDrawerOpenChanged(); });
    w_.rightDrawerOpenProvider.onChanged(this, [this] { Q_EMIT rightDrawerOpenChanged(); });
    w_.zenModeProvider.onChanged(this, [this] { Q_EMIT zenModeChanged(); });
    w_.annotationToolProvider.onChanged(this, [this] { Q_EMIT annotationToolChanged(); });
    w_.notesTickProvider.onChanged(this, [this] { Q_EMIT notesTickChanged(); });
    w_.bookmarkTickProvider.onChanged(this, [this] { Q_EMIT bookmarkTickChanged(); });
    w_.highlightTickProvider.onChanged(this, [this] { Q_EMIT highlightTickChanged(); });
    w_.marksTickProvider.onChanged(this, [this] { Q_EMIT marksTickChanged(); });
}

// Runs once from the constructor and then on each change of the tab cell. Rows come first, then
// the signals for id, index and kind, each only if its value differs. Closing a tab to the left of
// the active one, for example, moves the index from 2 to 1 but leaves id and kind silent.
void Workspace::syncTabs()
{
    const TabsState& state = w_.tabsProvider.get();
    const int index = state.activeIndex();
    tabs_.setTabs(state.tabs, index);
    // Id and kind are taken as copies before the first signal, so a handler that changes the tabs
    // cannot alter the values this run still compares.
    const QString id = state.activeId;
    const QString kind = tabKindName(state.active().kind);
    if (id != activeId_) {
        activeId_ = id;
        Q_EMIT activeIdChanged();
    }
    if (index != activeIndex_) {
        activeIndex_ = index;
        Q_EMIT activeIndexChanged();
    }
    if (kind != activeKind_) {
        activeKind_ = kind;
        Q_EMIT activeKindChanged();
    }
}

// Counts the cell and not splitTabs_, which catches up only when the listener runs.
int Workspace::splitCount() const
{
    return static_cast<int>(w_.splitTabsProvider.get().size());
}

QList<qreal> Workspace::splitFlex() const
{
    return w_.splitFlexProvider.get();
}

void Workspace::setSplitFlex(const QList<qreal>& flex)
{
    // Widths are relative shares; a list that does not fit the columns, or a
    // share that is not positive, would give a column no room.
    if (flex.size() != splitCount() + 1)
        return;
    for (qreal f : flex) {
        // Written as a negated comparison so that NaN is refused as well: NaN > 0 is false, while
        // NaN <= 0 would be false too and let it through.
        if (!(f > 0))
            return;
    }
    w_.splitFlexProvider.set(flex);
}

QString Workspace::contextMode() const
{
    return contextModeName(w_.contextModeProvider.get());
}

// A name that matches no mode leaves the current mode in place, without a warning.
void Workspace::setContextMode(const QString& name)
{
    if (const auto mode = contextModeFromName(name))
        w_.contextModeProvider.set(*mode);
}

// Surah numbers start at 1, so 0 can stand for "no verse selected".
int Workspace::contextSurah() const
{
    const auto& v = w_.contextAyahProvider.get();
    return v ? v->surah : 0;
}

int Workspace::contextAyah() const
{
    const auto& v = w_.contextAyahProvider.get();
    return v ? v->ayah : 0;
}

// Accepts 0 to 3; another number leaves the open panel tab as it is.
void Workspace::setRightPanelTab(int tab)
{
    if (tab >= 0 && tab <= 3)
        w_.rightPanelTabProvider.set(tab);
}

QString Workspace::annotationToolColor() const
{
    const auto& t = w_.annotationToolProvider.get();
    return t ? t->color : QString();
}

QString Workspace::annotationToolKind() const
{
    const auto& t = w_.annotationToolProvider.get();
    return t ? t->kind : QString();
}

// Surah and verse are stored as one value, so QML hears a single contextAyahChanged and never
// reads the new surah with the old verse.
void Workspace::setContextVerse(int surah, int ayah)
{
    if (acceptVerse(surah, ayah, "context verse"))
        w_.contextAyahProvider.set(VerseRef{surah, ayah});
}

void Workspace::clearContextVerse()
{
    w_.contextAyahProvider.set(std::nullopt);
}

// Colour and kind are stored as given. A tool with an empty colour still counts as active, so
// hasAnnotationTool is what tells it from no tool.
void Workspace::setAnnotationTool(const QString& color, const QString& kind)
{
    w_.annotationToolProvider.set(MarkingTool{color, kind});
}

void Workspace::clearAnnotationTool()
{
    w_.annotationToolProvider.set(std::nullopt);
}

void Workspace::openQuran(int surah, const QString& title, int ayah)
{
    if (acceptVerse(surah, ayah, "openQuran"))
        w_.tabsProvider.openQuran(surah, title, ayah);
}

void Workspace::openBook(int bookId, const QString& title, bool hadithCollection, int hadithId, int sectionId)
{
    w_.tabsProvider.openBook(bookId, title, hadithCollection, idOrNone(hadithId), idOrNone(sectionId));
}

// (2, 0) opens the surah with no verse, (2, 255) opens that verse, and (2, 300) is dropped with a
// warning. The surah is checked first because verse 0 skips the second check.
void Workspace::openTafsir(const QString& tafsirKey, const QString& title, int surah, int ayah)
{
    if (!acceptSurah(surah, "openTafsir"))
        return;
    if (ayah != 0 && !acceptVerse(surah, ayah, "openTafsir"))
        return;
    w_.tabsProvider.openTafsir(tafsirKey, title, surah, idOrNone(ayah));
}

// Unlike openTafsir(), this needs a verse: 0 is refused.
void Workspace::openTafsirSplit(const QString& tafsirKey, const QString& title, int surah, int ayah)
{
    if (acceptVerse(surah, ayah, "openTafsirSplit"))
        w_.tabsProvider.openTafsirSplit(tafsirKey, title, surah, ayah);
}

void Workspace::openSearch(const QString& query)
{
    w_.tabsProvider.openSearch(query);
}

// An empty root, which is also the default argument, is passed on as "none" and not as an empty
// text.
void Workspace::openWordStudy(const QString& query, const QString& rootBw)
{
    w_.tabsProvider.openWordStudy(query, rootBw.isEmpty() ? std::nullopt : std::optional<QString>(rootBw));
}

void Workspace::openRootStudy(const QString& rootBw, const QString& label)
{
    w_.tabsProvider.openRootStudy(rootBw, label);
}

void Workspace::openRoots()
{
    w_.tabsProvider.openRoots();
}

void Workspace::openLibrary()
{
    w_.tabsProvider.openLibrary();
}

void Workspace::openNotes()
{
    w_.tabsProvider.openNotes();
}

void Workspace::openHandbuch()
{
    w_.tabsProvider.openHandbuch();
}

void Workspace::activate(const QString& tabId)
{
    w_.tabsProvider.activate(tabId);
}

void Workspace::close(const QString& tabId)
{
    w_.tabsProvider.close(tabId);
}

// Looks the tab up by id among the strip's tabs; an id that is not there does nothing.
void Workspace::addSplitColumn(const QString& tabId)
{
    for (const WorkspaceTab& t : w_.tabsProvider.get().tabs) {
        if (t.id == tabId) {
            // The kalimor:: prefix is needed because the member of the same name hides the free
            // function. Returning right after the call also means the loop does not go on over a
            // list the call may have changed.
            kalimor::addSplitColumn(w_, t);
            return;
        }
    }
}

// The index is passed on unchecked to the free function, which is qualified for the same reason as
// in addSplitColumn().
void Workspace::removeSplitColumn(int index)
{
    kalimor::removeSplitColumn(w_, index);
}

void Workspace::closeSplitColumns()
{
    kalimor::closeSplitColumns(w_);
}

} // namespace kalimor
