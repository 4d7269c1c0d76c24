/*
 * Drives the tafsir page: loads one commentary's entries for one surah, filters them into rows and
 * moves the list to a verse on request. A refresh rereads the lists, but loads entries only for
 * the first page, a changed key or surah, or reopened databases. Watched providers bring verse
 * requests, which end in doJumpTo: directly for the loaded surah, or after a switch through
 * pendingAyah_, which afterSwitch picks up once control is back in the event loop. Item indexes
 * count the page header as 0, so entry k is item k + 1.
 */
#include "app/features/study/tafsir/tafsir_tab.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVariantMap>

#include <algorithm>

#include "app/core/edge.h"
#include "app/core/reading_fold.h"
#include "app/data/repo.h"
#include "app/features/quran/tab/quran_header.h"
#include "app/state/audio_controller.h"
#include "app/state/user_data.h"
#include "app/state/workspace_providers.h"
#include "app/ui/screen/user_write.h"
#include "app/l10n/strings.h"

namespace kalimor {

TafsirTabScreenState::TafsirTabScreenState(QObject* parent) : ScreenController(parent), rows_(this)
{
    highlightTimer_.setSingleShot(true);
    highlightTimer_.setInterval(kHighlightMs);
    // The timer dies with the screen, so a removed screen clears nothing.
    connect(&highlightTimer_, &QTimer::timeout, this, [this] {
        // The highlight is stored in the rows themselves, so clearing it takes a rebuild.
        highlightAyah_.reset();
        rebuildRows();
    });
}

TafsirTabScreenState::~TafsirTabScreenState() = default;

// No refresh is requested: the entries depend on the key and the surah, and the id only tells
// setTab which tab to rewrite.
void TafsirTabScreenState::setTabId(const QString& tabId)
{
    if (tabId_ == tabId)
        return;
    tabId_ = tabId;
    Q_EMIT tabIdChanged();
}

void TafsirTabScreenState::setTafsirKey(const QString& key)
{
    if (tafsirKey_ == key)
        return;
    tafsirKey_ = key;
    Q_EMIT tafsirKeyChanged();
    requestRefresh();
}

void TafsirTabScreenState::setSurah(int surah)
{
    if (!isValidSurah(surah) || surah_ == surah)
        return;
    surah_ = surah;
    Q_EMIT surahChanged();
    requestRefresh();
}

// Takes key and surah together. Both fields are written before either signal goes out, so a
// listener reads a matching pair, and one refresh is requested for both. An invalid surah is
// ignored while a new key beside it still counts.
void TafsirTabScreenState::setInputs(const QString& key, int surah)
{
    const bool keyChanged = tafsirKey_ != key;
    const bool surahChanged_ = isValidSurah(surah) && surah_ != surah;
    if (!keyChanged && !surahChanged_)
        return;
    tafsirKey_ = key;
    if (surahChanged_)
        surah_ = surah;
    if (keyChanged)
        Q_EMIT tafsirKeyChanged();
    if (surahChanged_)
        Q_EMIT surahChanged();
    requestRefresh();
}

void TafsirTabScreenState::setScroller(IndexScrollController* scroller)
{
    if (scroller_ == scroller)
        return;
    scroller_ = scroller;
    Q_EMIT scrollerChanged();
    // The waiting index is taken out before it is used, so a controller set later does not repeat
    // the scroll.
    if (scroller_ && waitingScroll_)
        scrollToItem(*std::exchange(waitingScroll_, std::nullopt));
}

void TafsirTabScreenState::setToast(ToastHost* toast)
{
    if (toast_ == toast)
        return;
    toast_ = toast;
    Q_EMIT toastChanged();
}

QString TafsirTabScreenState::emptyText() const
{
    if (rows_.count() > 0)
        return {};
    // No rows without a filter means the page has no commentary; with one, the message names the
    // filter that matched nothing.
    return filter_.isEmpty() ? S::noTafsirForVerse() : S::tafsirNoMatches().arg(filter_);
}

QVariantList TafsirTabScreenState::tafsirs() const
{
    QVariantList out;
    for (const TafsirInfo& t : tafsirList_) {
        out.append(QVariantMap{{QStringLiteral("key"), t.key},
                               {QStringLiteral("title"), t.title},
                               {QStringLiteral("shortTitle"), shortTafsirTitle(t.title)},
                               {QStringLiteral("current"), t.key == shown_.key}});
    }
    return out;
}

QVariantList TafsirTabScreenState::surahList() const
{
    QVariantList out;
    for (const Surah& s : surahs_)
        out.append(QVariantMap{{QStringLiteral("number"), s.id}, {QStringLiteral("nameDe"), s.nameDe}});
    return out;
}

double TafsirTabScreenState::fontScale() const
{
    return context() ? context()->quran().fontScaleProvider.get() : 1.0;
}

void TafsirTabScreenState::refresh()
{
    if (!hasRepo()) {
        // The databases are being reopened: read the page again once they are.
        stale_ = true;
        return;
    }
    // The lists come first because rebuildRows, also when load calls it, puts shown_.key into each
    // row.
    readLists();
    const bool first = !loadedKey_.has_value();
    const bool switched = !first && (*loadedKey_ != tafsirKey_ || loadedSurah_ != surah_);
    // A reload caused by stale_ alone replaces the entries but neither takes an opening request
    // nor scrolls, so reopened databases do not move the reader.
    if (first || switched || stale_) {
        stale_ = false;
        load();
        if (first)
            actOnOpeningRequest();
        else if (switched)
            afterSwitch();
    } else {
        // The entries are still the right ones, but shown_ may have changed with the lists, and
        // the rows carry its key.
        rebuildRows();
    }
    Q_EMIT changed();
}

void TafsirTabScreenState::watchContext(ScreenContext& ctx)
{
    QuranProviders& quran = ctx.quran();
    WorkspaceProviders& workspace = ctx.workspace();
    watch(quran.tafsirScrollTargetProvider, "TafsirTabScreenState: scroll target",
          [this](const std::optional<TafsirScrollTarget>& previous, const std::optional<TafsirScrollTarget>& next) {
              // Only a page with the requested commentary reacts. The request may name another
              // surah, in which case goTo switches the page.
              if (!isNewJumpRequest(previous, next) || next->tafsirKey != tafsirKey_)
                  return;
              // Marks the request as taken, so that a screen opened later does not act on it again
              // in actOnOpeningRequest.
              context()->quran().tafsirScrollHandledSeq = next->seq;
              goTo(next->surah, next->ayah);
          });
    watch(workspace.contextAyahProvider, "TafsirTabScreenState: context verse",
          [this](const std::optional<VerseRef>& previous, const std::optional<VerseRef>& next) {
              if (next == previous || !follow_ || !next)
                  return;
              goTo(next->surah, next->ayah);
          });
    watch(quran.tafsirVerseSyncProvider, "TafsirTabScreenState: verse sync",
          [this](const std::optional<TafsirVerseSync>& previous, const std::optional<TafsirVerseSync>& next) {
              // Unlike the context verse, a sync request moves the page even when follow_ is off.
              if (!isNewJumpRequest(previous, next))
                  return;
              goTo(next->surah, next->ayah);
          });
    watch(quran.currentAyahProvider, "TafsirTabScreenState: reading position",
          [this](const std::optional<VerseRef>& previous, const std::optional<VerseRef>& next) {
              // Scrolling the reader moves the page only within its own surah.
              if (!follow_ || !next || next == previous || next->surah != surah_)
                  return;
              doJumpTo(next->ayah);
          });
    // fontScale() reads the provider on each call and keeps no copy, so a signal is all that is
    // needed.
    watch(quran.fontScaleProvider, "TafsirTabScreenState: font scale", [this] { Q_EMIT changed(); });
}

void TafsirTabScreenState::readLists()
{
    Repo& repo = context()->repo();
    surahs_ = repo.surahs();
    tafsirList_ = repo.tafsirs();
    const TafsirInfo* shown = tafsirByKey(tafsirKey_);
    if (!shown && !tafsirList_.empty())
        shown = &tafsirList_.front();
    // Copied, because the pointer leads into tafsirList_, which the next call replaces; the surah
    // record below is copied for the same reason.
    shown_ = shown ? *shown : TafsirInfo{};
    const Surah* record = surahById(surah_);
    surahRecord_ = record ? std::optional<Surah>(*record) : std::nullopt;
}

void TafsirTabScreenState::load()
{
    // The entries are looked up under the screen's own key, also when the
    // header shows the first commentary for an unknown one.
    QList<std::shared_ptr<const TafsirEntry>> loaded;
    // The new page is gathered in a local list, so if a read throws, loaded_ and the key and surah
    // it belongs to stay as they were.
    for (TafsirEntry& e : loadTafsirEntries(context()->repo(), tafsirKey_, surah_, ayahCount()))
        loaded.append(std::make_shared<const TafsirEntry>(std::move(e)));
    loaded_ = std::move(loaded);
    // The folded texts pair with loaded_ by index and would match the wrong entries after a change
    // of page.
    folded_.clear();
    loadedKey_ = tafsirKey_;
    loadedSurah_ = surah_;
    // The highlight is only a verse number; left in place, it would mark the same number in the
    // new page.
    highlightTimer_.stop();
    highlightAyah_.reset();
    rebuildRows();
}

// Builds the visible rows from loaded_, the filter and the highlight. It must run after a change
// to any of these, since the rows hold copies of the flags.
void TafsirTabScreenState::rebuildRows()
{
    QList<std::shared_ptr<const TafsirEntry>> visible;
    if (filter_.isEmpty()) {
        visible = loaded_;
    } else {
        // Folding every text is put off until the first filter and then kept until load clears it,
        // so further keystrokes only search.
        if (folded_.empty()) {
            folded_.reserve(loaded_.size());
            for (const auto& e : loaded_)
                folded_.push_back(foldForReading(e->tafsirText));
        }
        const QString needle = foldForReading(filter_);
        // A filter can fold to nothing. Every text contains the empty string, so without this
        // check such a filter would show all entries instead of none.
        for (qsizetype i = 0; !needle.isEmpty() && i < loaded_.size(); ++i) {
            if (folded_[i].contains(needle))
                visible.append(loaded_[i]);
        }
    }
    QList<TafsirEntryRow> rows;
    rows.reserve(visible.size());
    for (qsizetype i = 0; i < visible.size(); ++i) {
        const int ayah = visible[i]->ayah;
        // An unset highlight equals no verse. isLast follows the filtered list: if 3 of 200
        // entries match, the third one is the last.
        rows.append({visible[i], shown_.key, surah_, highlightAyah_ == ayah, i == visible.size() - 1});
    }
    rows_.setRecords(rows);
}

void TafsirTabScreenState::actOnOpeningRequest()
{
    // The opener of a tab with a verse writes its request before the new
    // screen listens; the first screen of that key and surah to open takes it.
    QuranProviders& quran = context()->quran();
    const std::optional<TafsirScrollTarget>& request = quran.tafsirScrollTargetProvider.get();
    // The surah must match too, since this path jumps directly and cannot switch the page. A
    // request already handled by another screen is left alone.
    if (!request || request->tafsirKey != tafsirKey_ || request->surah != surah_
        || request->seq == quran.tafsirScrollHandledSeq)
        return;
    quran.tafsirScrollHandledSeq = request->seq;
    doJumpTo(request->ayah);
}

void TafsirTabScreenState::afterSwitch()
{
    // After the view has taken the new rows: the verse that asked for the
    // switch, else the top of the new page.
    const int generation = ++switchGeneration_;
    // A zero timer runs when control returns to the event loop. With this screen as its context it
    // is dropped if the screen is destroyed first.
    QTimer::singleShot(0, this, [this, generation] {
        // A later switch or a jump has raised the counter; scrolling to the top now would undo it.
        if (generation != switchGeneration_)
            return;
        if (const std::optional<int> pending = std::exchange(pendingAyah_, std::nullopt)) {
            atEdgeVoid("TafsirTabScreenState: pending verse", [&] { doJumpTo(*pending); });
            return;
        }
        if (scroller_)
            scroller_->jumpTo(0, 0);
        else
            waitingScroll_.reset();
    });
}

void TafsirTabScreenState::goTo(int surah, int ayah)
{
    if (!isValidSurah(surah))
        return;
    // Before the first load there are no entries to search, so even a verse of the same surah
    // takes the longer way.
    if (surah == surah_ && loadedKey_) {
        doJumpTo(ayah);
        return;
    }
    // Stored before setTab, whose setInputs requests the refresh that leads to afterSwitch, where
    // the verse is read.
    pendingAyah_ = ayah;
    setTab(surah, std::nullopt);
}

void TafsirTabScreenState::jumpTo(int ayah)
{
    if (!hasRepo())
        return;
    atEdgeVoid("TafsirTabScreenState::jumpTo", [&] { doJumpTo(ayah); });
}

// Clears the filter, finds the entry for the verse, scrolls to it and highlights it for a while.
// It works on the loaded page, so the verse must belong to surah_; goTo handles other surahs.
void TafsirTabScreenState::doJumpTo(int ayah)
{
    // A jump cancels a scroll to the top still waiting from a switch.
    ++switchGeneration_;
    pendingAyah_.reset();
    // The whole list is back in the model before an index of it is used.
    if (!filter_.isEmpty() || !filterText_.isEmpty()) {
        // Both forms are cleared: a field holding only blanks has an empty filter_ but still shows
        // text.
        filterText_.clear();
        filter_.clear();
        rebuildRows();
        Q_EMIT changed();
    }
    if (loaded_.isEmpty())
        return;
    // A verse inside a commented group is found at the verse that holds the
    // group's text.
    const std::optional<int> textVerse = context()->repo().tafsirTextVerse(tafsirKey_, surah_, ayah);
    // With entries at verses 1, 5 and 9 and verse 5 holding the text for 6, a jump to 6 gives k =
    // 1. If no holder is found, the first entry at or after the verse is taken, here 9, and past
    // the end, say for 12, the last entry. As loaded_ is not empty, k is valid in the end.
    qsizetype k = -1;
    if (textVerse) {
        for (qsizetype i = 0; i < loaded_.size() && k < 0; ++i)
            if (loaded_[i]->ayah == *textVerse)
                k = i;
    }
    for (qsizetype i = 0; i < loaded_.size() && k < 0; ++i)
        if (loaded_[i]->ayah >= ayah)
            k = i;
    if (k < 0)
        k = loaded_.size() - 1;
    // One more than the entry's index, because item 0 is the page header.
    scrollToItem(static_cast<int>(k) + 1);
    // Stopped and started again so that a second jump gets the full time instead of the rest of
    // the first one's.
    highlightTimer_.stop();
    highlightAyah_ = loaded_[k]->ayah;
    rebuildRows();
    highlightTimer_.start();
}

void TafsirTabScreenState::scrollToItem(int index)
{
    // The controller itself waits until its view is laid out.
    if (!scroller_) {
        // One index is kept, so of several jumps before the view exists the latest wins.
        waitingScroll_ = index;
        return;
    }
    scroller_->scrollTo(index, kJumpAlignment, kJumpScrollMs);
}

// Moves the page to another surah, commentary or both; an argument left out keeps its current
// value. The workspace tab is rewritten first, then the screen's own inputs, and an unknown surah
// changes nothing.
void TafsirTabScreenState::setTab(std::optional<int> surah, std::optional<QString> tafsirKey)
{
    const QString key = tafsirKey.value_or(tafsirKey_);
    const int s = surah.value_or(surah_);
    const TafsirInfo* tafsir = tafsirByKey(key);
    // The fallback serves the title only; the tab and the screen still get the key as asked for.
    if (!tafsir && !tafsirList_.empty())
        tafsir = &tafsirList_.front();
    const Surah* record = surahById(s);
    if (!record)
        return;
    const QString title =
        (tafsir ? shortTafsirTitle(tafsir->title) : QString()) + QStringLiteral(" · ") + record->nameDe;
    WorkspaceProviders& workspace = context()->workspace();
    const QList<WorkspaceTab>& tabs = workspace.tabsProvider.get().tabs;
    const auto sameId = [this](const WorkspaceTab& t) { return t.id == tabId_; };
    if (!tabId_.isEmpty() && std::any_of(tabs.begin(), tabs.end(), sameId)) {
        workspace.tabsProvider.updateTafsirTab(tabId_, s, key, title);
    } else if (!tabId_.isEmpty()) {
        // A split column's tab is not in the strip; it is rewritten in place.
        QList<WorkspaceTab> splits = workspace.splitTabsProvider.get();
        const auto at = std::find_if(splits.begin(), splits.end(), sameId);
        if (at != splits.end()) {
            *at = at->copyWith(s, title, key);
            workspace.splitTabsProvider.set(std::move(splits));
        }
    }
    // The shell gives the screen its tab's new values; a screen without a tab
    // (or whose shell has not yet done so) takes them itself.
    setInputs(key, s);
}

// The pointer leads into tafsirList_ and is valid until readLists replaces that list; surahById
// has the same limit with surahs_.
const TafsirInfo* TafsirTabScreenState::tafsirByKey(const QString& key) const
{
    const auto at = std::find_if(tafsirList_.begin(), tafsirList_.end(),
                                 [&key](const TafsirInfo& t) { return t.key == key; });
    return at == tafsirList_.end() ? nullptr : &*at;
}

const Surah* TafsirTabScreenState::surahById(int id) const
{
    const auto at = std::find_if(surahs_.begin(), surahs_.end(), [id](const Surah& s) { return s.id == id; });
    return at == surahs_.end() ? nullptr : &*at;
}

// Matches the exact verse: one that shares the commentary of an earlier verse has no entry of its
// own and gives null.
const TafsirEntry* TafsirTabScreenState::entryFor(int ayah) const
{
    for (const auto& e : loaded_)
        if (e->ayah == ayah)
            return e.get();
    return nullptr;
}

void TafsirTabScreenState::setFilterText(const QString& text)
{
    if (filterText_ == text)
        return;
    filterText_ = text;
    const QString trimmed = text.trimmed();
    // Typing a blank after "nur" changes the field's text but not the filter, so the rows are not
    // rebuilt.
    if (trimmed != filter_) {
        filter_ = trimmed;
        atEdgeVoid("TafsirTabScreenState::setFilterText", [this] { rebuildRows(); });
    }
    Q_EMIT changed();
}

void TafsirTabScreenState::toggleFollow()
{
    // Turning it on does not move the page; the next change of verse does.
    follow_ = !follow_;
    Q_EMIT changed();
}

void TafsirTabScreenState::chooseSurah(int surah)
{
    if (!hasRepo() || !surahById(surah))
        return;
    atEdgeVoid("TafsirTabScreenState::chooseSurah", [&] { setTab(surah, std::nullopt); });
}

void TafsirTabScreenState::chooseTafsir(const QString& key)
{
    // Compared with the page's own key, so under an unknown key the commentary shown as a fallback
    // can still be chosen.
    if (!hasRepo() || key == tafsirKey_ || !tafsirByKey(key))
        return;
    atEdgeVoid("TafsirTabScreenState::chooseTafsir", [&] { setTab(std::nullopt, key); });
}

void TafsirTabScreenState::compareWith(const QString& key)
{
    const TafsirInfo* tafsir = hasRepo() ? tafsirByKey(key) : nullptr;
    if (!tafsir || !surahRecord_)
        return;
    const std::optional<VerseRef>& selected = context()->workspace().contextAyahProvider.get();
    // The comparison opens at the context verse if it lies in this surah, otherwise at verse 1.
    const int ayah = selected && selected->surah == surah_ ? selected->ayah : 1;
    const QString title = shortTafsirTitle(tafsir->title) + QStringLiteral(" · ") + surahRecord_->nameDe;
    // Key and title are copies, since tafsir points into tafsirList_, which a refresh set off by
    // the workspace change could replace.
    const QString tafsirKey = tafsir->key;
    atEdgeVoid("TafsirTabScreenState::compareWith", [&] {
        context()->workspace().tabsProvider.openTafsirSplit(tafsirKey, title, surah_, ayah);
    });
}

void TafsirTabScreenState::fontSmaller()
{
    if (!context())
        return;
    Cell<double>& scale = context()->quran().fontScaleProvider;
    // Clamping after the step keeps the scale in range, so at the limit a further tap leaves the
    // value as it is.
    scale.set(std::clamp(scale.get() - kFontStep, kMinFontScale, kMaxFontScale));
}

void TafsirTabScreenState::fontLarger()
{
    if (!context())
        return;
    Cell<double>& scale = context()->quran().fontScaleProvider;
    scale.set(std::clamp(scale.get() + kFontStep, kMinFontScale, kMaxFontScale));
}

void TafsirTabScreenState::chipTapped(int ayah)
{
    if (!context() || !isPlausibleVerse(surah_, ayah))
        return;
    // Copied so that both providers get the same surah even if a listener changes surah_ between
    // the two calls.
    const int surah = surah_;
    atEdgeVoid("TafsirTabScreenState::chipTapped", [&] {
        context()->workspace().contextAyahProvider.set(VerseRef{surah, ayah});
        // The context verse alone would not be enough: a page ignores it when it is unchanged or
        // follow_ is off, while a sync request reaches it in both cases.
        context()->quran().tafsirVerseSyncProvider.request({ayah, 0, surah});
    });
}

// Runs the menu action named by value for one verse of the page. An unknown name does nothing, and
// an implausible verse is turned away before any action starts.
void TafsirTabScreenState::entryAction(const QString& value, int ayah)
{
    if (!hasRepo() || !isPlausibleVerse(surah_, ayah))
        return;
    const int surah = surah_;
    atEdgeVoid("TafsirTabScreenState::entryAction", [&] {
        WorkspaceProviders& workspace = context()->workspace();
        if (value == QLatin1String("mushaf")) {
            workspace.tabsProvider.openQuran(surah, surahNameDe(), ayah);
            workspace.contextAyahProvider.set(VerseRef{surah, ayah});
        } else if (value == QLatin1String("translation")) {
            workspace.contextAyahProvider.set(VerseRef{surah, ayah});
            workspace.contextCollapsedProvider.set(false);
        } else if (value == QLatin1String("recite")) {
            context()->audio().playSurah(surah, ayah);
        } else if (value == QLatin1String("highlight")) {
            // The write goes through writeOrReport with the toast host and a message for a
            // highlight that could not be saved.
            writeOrReport("TafsirTabScreenState::entryAction", toast_, S::highlightNotSaved(),
                          [&] { context()->userData().toggleHighlight(surah, ayah); });
        } else if (value == QLatin1String("copy")) {
            const std::optional<QString> text = context()->repo().ayahText(surah, ayah);
            // A verse without a text leaves the clipboard as it was.
            if (text)
                if (QClipboard* clipboard = QGuiApplication::clipboard())
                    clipboard->setText(*text);
        } else if (value == QLatin1String("copyTafsir")) {
            // Always the plain text, also for an entry shown from its blocks.
            if (const TafsirEntry* entry = entryFor(ayah))
                if (QClipboard* clipboard = QGuiApplication::clipboard())
                    clipboard->setText(entry->tafsirText);
        }
    });
}

} // namespace kalimor
