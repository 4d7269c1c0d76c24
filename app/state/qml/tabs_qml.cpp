/*
 * Publishes the tab state to QML and passes QML calls back to the tab provider. A change in the
 * provider's cell runs sync(), which updates the list model first and then signals the active id,
 * index and kind that differ from the cached ones. The openers do not touch the model: they check
 * or convert their numbers, call the provider, and the result comes back through the cell's
 * listener.
 */
#include "app/state/qml/tabs_qml.h"

#include "app/state/qml/qml_input.h"

namespace kalimor {

Tabs::Tabs(WorkspaceProviders& workspace, QObject* parent) : QObject(parent), w_(workspace), model_(this)
{
    sync();
    w_.tabsProvider.cell().onChanged(this, [this] { sync(); });
}

// The model is brought up to date before the first signal, so a handler of activeIdChanged already
// finds the new rows. The cached fields serve as the last published values: switching between two
// "quran" tabs signals id and index but not kind.
void Tabs::sync()
{
    const TabsState& state = w_.tabsProvider.get();
    const int index = state.activeIndex();
    model_.setTabs(state.tabs, index);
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

void Tabs::openQuran(int surah, const QString& title, int ayah)
{
    if (acceptVerse(surah, ayah, "openQuran"))
        w_.tabsProvider.openQuran(surah, title, ayah);
}

void Tabs::openBook(int bookId, const QString& title, bool hadithCollection, int hadithId, int sectionId)
{
    w_.tabsProvider.openBook(bookId, title, hadithCollection, idOrNone(hadithId), idOrNone(sectionId));
}

// Verse 0 means the surah without a verse, so the surah needs its own check: (115, 0) would
// otherwise get past the verse check, which 0 skips.
void Tabs::openTafsir(const QString& tafsirKey, const QString& title, int surah, int ayah)
{
    if (!acceptSurah(surah, "openTafsir"))
        return;
    if (ayah != 0 && !acceptVerse(surah, ayah, "openTafsir"))
        return;
    w_.tabsProvider.openTafsir(tafsirKey, title, surah, idOrNone(ayah));
}

void Tabs::openTafsirSplit(const QString& tafsirKey, const QString& title, int surah, int ayah)
{
    if (acceptVerse(surah, ayah, "openTafsirSplit"))
        w_.tabsProvider.openTafsirSplit(tafsirKey, title, surah, ayah);
}

void Tabs::openSearch(const QString& query)
{
    w_.tabsProvider.openSearch(query);
}

void Tabs::openWordStudy(const QString& query, const QString& rootBw)
{
    w_.tabsProvider.openWordStudy(query, rootBw.isEmpty() ? std::nullopt : std::optional<QString>(rootBw));
}

void Tabs::openRootStudy(const QString& rootBw, const QString& label)
{
    w_.tabsProvider.openRootStudy(rootBw, label);
}

void Tabs::openRoots()
{
    w_.tabsProvider.openRoots();
}

void Tabs::openLibrary()
{
    w_.tabsProvider.openLibrary();
}

void Tabs::openNotes()
{
    w_.tabsProvider.openNotes();
}

void Tabs::openHandbuch()
{
    w_.tabsProvider.openHandbuch();
}

void Tabs::activate(const QString& tabId)
{
    w_.tabsProvider.activate(tabId);
}

void Tabs::close(const QString& tabId)
{
    w_.tabsProvider.close(tabId);
}

} // namespace kalimor
