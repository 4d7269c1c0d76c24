#include "app/features/quran/reader/mushaf_view.h"

#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "app/data/repo.h"
#include "app/features/quran/reader/flow_text_item.h"
#include "app/state/audio_controller.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

namespace {

// Where verse `ayah` of `surah` starts in `block`'s coordinates: the top of
// the line its first word opens, in the running text below `item` that
// shows it; none when no running text there shows it.
std::optional<double> verseTopIn(QQuickItem* block, QQuickItem* item, int surah, int ayah)
{
    if (auto* flow = qobject_cast<FlowTextItem*>(item)) {
        const FlowTextLayout* layout = flow->flowLayout();
        if (flow->basmala() || flow->surah() != surah || !flow->ayahs().contains(ayah) || !layout)
            return std::nullopt;
        for (const FlowSegment& segment : layout->segments()) {
            if (segment.ayah != ayah)
                continue;
            const std::optional<QRectF> box = layout->firstBox(segment.start, segment.end);
            if (!box)
                return std::nullopt;
            return flow->mapToItem(block, box->topLeft() + flow->paragraphOrigin()).y();
        }
        return std::nullopt;
    }
    for (QQuickItem* child : item->childItems()) {
        if (const std::optional<double> top = verseTopIn(block, child, surah, ayah))
            return top;
    }
    return std::nullopt;
}

} // namespace

MushafViewState::MushafViewState(QObject* parent) : ScreenController(parent), model_(this)
{
    landingTimer_.setInterval(kLandingFrameMs);
    connect(&landingTimer_, &QTimer::timeout, this, &MushafViewState::holdLanding);
}

MushafViewState::~MushafViewState() = default;

void MushafViewState::setSurah(int surah)
{
    if (!isValidSurah(surah) || surah_ == surah)
        return;
    surah_ = surah;
    Q_EMIT surahChanged();
}

void MushafViewState::setTabId(const QString& tabId)
{
    if (tabId_ == tabId)
        return;
    tabId_ = tabId;
    Q_EMIT tabIdChanged();
}

void MushafViewState::setScroller(IndexScrollController* scroller)
{
    if (scroller_ == scroller)
        return;
    disconnect(scrollerLink_);
    disconnect(scrollEndLink_);
    endLanding();
    if (scroller_)
        scroller_->setPointInItem({});
    scroller_ = scroller;
    if (scroller_) {
        // The verse being landed, not its block's top edge, is what the
        // scroller places.
        scroller_->setPointInItem([self = QPointer<MushafViewState>(this)](int index, QQuickItem* item) {
            return self ? self->landingPoint(index, item) : 0.0;
        });
        scrollerLink_ = connect(scroller_, &IndexScrollController::visibleItemsChanged, this,
                                [this] { onScroll(scroller_->visibleItems()); });
        // The end of an animated scroll measures the verse at once, not a
        // frame later.
        scrollEndLink_ =
            connect(scroller_, &IndexScrollController::scrollFinished, this, &MushafViewState::holdLanding);
    }
    Q_EMIT scrollerChanged();
    if (scroller_ && waitingJump_) {
        const Jump jump = *std::exchange(waitingJump_, std::nullopt);
        scrollToAyah(jump.surah, jump.ayah, jump.animate);
    }
}

bool MushafViewState::isShown() const
{
    if (!context() || tabId_.isEmpty())
        return false;
    WorkspaceProviders& workspace = context()->workspace();
    if (workspace.tabsProvider.get().active().id == tabId_)
        return true;
    const QList<WorkspaceTab>& splits = workspace.splitTabsProvider.get();
    return std::any_of(splits.begin(), splits.end(), [this](const WorkspaceTab& tab) { return tab.id == tabId_; });
}

void MushafViewState::refresh()
{
    if (!hasRepo())
        return;
    // Read at every build; the items are remade only for another layout or
    // while there are none (an empty surah list is tried again next time).
    const std::vector<Surah> surahs = context()->repo().surahs();
    const MushafLayout layout = context()->quran().mushafLayoutProvider.get();
    if (items_.builtLayout() != layout || items_.items().isEmpty())
        rebuild(surahs, layout);
    if (!started_ && !items_.items().isEmpty())
        start();
}

void MushafViewState::rebuild(const std::vector<Surah>& surahs, MushafLayout layout)
{
    const qsizetype oldCount = items_.items().size();
    const std::optional<VerseRef> top = reportedTop_;
    items_.build(surahs, layout);
    model_.setRecords(items_.items());
    // The verse that was at the top stays there, in its item of the new
    // layout, once the view has taken the new rows.
    // A jump asked for in between goes first.
    if (oldCount != 0 && top) {
        const int generation = ++jumpGeneration_;
        QTimer::singleShot(0, this, [this, top, generation] {
            if (generation == jumpGeneration_)
                scrollToAyah(top->surah, top->ayah, false);
        });
    }
}

void MushafViewState::start()
{
    started_ = true;
    QuranProviders& quran = context()->quran();
    content_ = std::make_unique<MushafContent>(context()->repo(), quran, context()->workspace(), &context()->theme());
    ScreenContext* screen = context();
    content_->setWordPlayer([screen](int surah, int ayah, int pos) { screen->audio().playWord(surah, ayah, pos); });
    Q_EMIT contentChanged();
    layoutLink_ = quran.mushafLayoutProvider.listen([this](MushafLayout, MushafLayout) { requestRefresh(); });
    jumpLink_ = quran.quranScrollTargetProvider.listen(
        [this](const std::optional<QuranScrollTarget>& previous, const std::optional<QuranScrollTarget>& next) {
            onJumpRequest(previous, next);
        });
    audioLink_ = quran.playingAyahProvider.listen(
        [this](const std::optional<VerseRef>& previous, const std::optional<VerseRef>& next) {
            if (next && next != previous && isShown())
                followAudio(next->surah, next->ayah);
        });
    // A tab opened by a jump request opens at the requested verse; any other
    // at its surah's header. Only a shown reader writes the shared cells.
    if (const std::optional<QuranScrollTarget>& request = quran.quranScrollTargetProvider.get()) {
        if (isShown())
            writeJumpCells(*request);
        scrollToAyah(request->surah, request->ayah, false);
        return;
    }
    if (isShown()) {
        reportedSurah_ = surah_;
        quran.currentSurahProvider.set(surah_);
    }
    scrollToAyah(surah_, 1, false);
}

void MushafViewState::onJumpRequest(const std::optional<QuranScrollTarget>& previous,
                                    const std::optional<QuranScrollTarget>& next)
{
    if (!isNewJumpRequest(previous, next) || !isShown())
        return;
    // A layout switched in the same turn is taken first, so that the verse
    // is looked up among the items of the layout now chosen.
    if (hasRepo() && items_.builtLayout() != context()->quran().mushafLayoutProvider.get())
        refresh();
    ++jumpGeneration_;
    writeJumpCells(*next);
    scrollToAyah(next->surah, next->ayah, true);
}

void MushafViewState::writeJumpCells(const QuranScrollTarget& target)
{
    QuranProviders& quran = context()->quran();
    WorkspaceProviders& workspace = context()->workspace();
    reportedSurah_ = target.surah;
    quran.currentSurahProvider.set(target.surah);
    // The tab takes the surah now: with the surah reported here, the scroll
    // report will not, and the tab's surah is what the workspace restores
    // and what the verse stepping walks. Only a Quran tab is renamed; for
    // any other tab this call would open one.
    TabsNotifier& tabs = workspace.tabsProvider;
    const WorkspaceTab& active = tabs.get().active();
    if (const Surah* surah = items_.surah(target.surah);
        surah && active.kind == TabKind::quran && (active.surah != target.surah || active.title != surah->nameDe))
        tabs.setSurahOnActive(target.surah, surah->nameDe);
    workspace.contextAyahProvider.set(VerseRef{target.surah, target.ayah});
    quran.selectedWordProvider.set(std::nullopt);
    workspace.contextCollapsedProvider.set(false);
    if (quran.mushafLayoutProvider.get() == MushafLayout::arabic)
        workspace.bottomTranslationOpenProvider.set(true);
}

void MushafViewState::scrollToAyah(int surah, int ayah, bool animate)
{
    if (!scroller_) {
        waitingJump_ = Jump{surah, ayah, animate};
        return;
    }
    // The scroller itself retries, frame by frame, until its view is laid out.
    endLanding();
    const int index = items_.indexFor(surah, ayah);
    // Verse 1 is its surah's header, whose top edge is the place itself. Any
    // other verse may stand lower in its block than the block's top edge:
    // the scroller asks for the verse's offset (pointInItem) as soon as the
    // view has made the block, so a far jump makes one move to the place.
    const double alignment = ayah > 1 ? kJumpAlignment : 0.0;
    // It is held there: rows above it are made with estimated heights and
    // push it down once they are laid out.
    landing_ = Landing{index, surah, ayah, alignment, {}, {}, 0};
    landing_->since.start();
    landingTimer_.start();
    if (QQuickWindow* window = scroller_->view() ? scroller_->view()->window() : nullptr) {
        landingFrames_ = connect(window, &QQuickWindow::afterAnimating, this, [this] {
            if (landing_ && landing_->still.isValid())
                ++landing_->stillFrames;
        });
    }
    if (animate)
        scroller_->scrollTo(index, alignment, kJumpScrollMs);
    else
        scroller_->jumpTo(index, alignment);
    // A jump (also a far animated one) has made the item: check it before
    // the frame is drawn.
    if (landing_)
        holdLanding();
}

double MushafViewState::landingPoint(int index, QQuickItem* item) const
{
    if (!landing_ || landing_->index != index || landing_->ayah <= 1 || !item)
        return 0.0;
    return verseTopIn(item, item, landing_->surah, landing_->ayah).value_or(0.0);
}

void MushafViewState::holdLanding()
{
    if (!landing_ || !scroller_) {
        endLanding();
        return;
    }
    // The user's own scroll wins; a landing that never settles gives up.
    if (scroller_->isMovedByUser() || landing_->since.elapsed() > kLandingMaxMs) {
        endLanding();
        return;
    }
    // An animated scroll measures and corrects at its end.
    if (scroller_->isAnimating() || !scroller_->isAttached())
        return;
    // The scroller measures the verse (or the header's top edge) and puts it
    // back where the rows around it have moved it; at the content's end it
    // stands as near as the end lets it.
    if (scroller_->settle(landing_->index, landing_->alignment))
        landingStill();
    else
        landing_->still.invalidate();
}

void MushafViewState::landingStill()
{
    if (!landing_->still.isValid()) {
        landing_->still.start();
        landing_->stillFrames = 0;
    } else if (landing_->still.elapsed() >= kLandingStillMs && landing_->stillFrames >= kLandingStillFrames) {
        endLanding();
    }
}

void MushafViewState::endLanding()
{
    landing_.reset();
    landingTimer_.stop();
    disconnect(landingFrames_);
}

void MushafViewState::followAudio(int surah, int ayah)
{
    const int index = items_.indexFor(surah, std::max(ayah, 1));
    const bool inView = std::any_of(lastReport_.begin(), lastReport_.end(), [index](const VisibleItem& v) {
        return v.index == index && v.leading >= -kInViewTolerance && v.trailing <= 1 + kInViewTolerance;
    });
    if (inView)
        return;
    // Without a laid-out view the follow is dropped, not retried.
    if (scroller_ && scroller_->isAttached()) {
        endLanding();
        scroller_->scrollTo(index, kFollowAlignment, kFollowScrollMs);
    }
}

bool MushafViewState::showsVerse(int surah, int ayah) const
{
    if (!items_.surah(surah))
        return false;
    const int index = items_.indexFor(surah, ayah);
    return std::any_of(lastReport_.begin(), lastReport_.end(), [index](const VisibleItem& v) {
               return v.index == index && v.trailing > kTopVisibleMin && v.leading < 1 - kTopVisibleMin;
           });
}

void MushafViewState::onScroll(const QList<VisibleItem>& visible)
{
    lastReport_ = visible;
    if (!context() || !isShown() || visible.isEmpty() || items_.items().isEmpty())
        return;
    // The topmost visible item: the smallest leading edge among the items of
    // which more than a sliver shows; the first met on a tie.
    const VisibleItem* top = nullptr;
    for (const VisibleItem& item : visible) {
        if (item.trailing > kTopVisibleMin && (!top || item.leading < top->leading))
            top = &item;
    }
    if (!top || top->index < 0 || top->index >= items_.items().size())
        return;
    const MushafItem& item = items_.items()[top->index];
    const int s = item.surah.id;
    const int a = item.isHeader || item.ayahs.isEmpty() ? 1 : item.ayahs.first();
    QuranProviders& quran = context()->quran();
    if (s != reportedSurah_) {
        reportedSurah_ = s;
        quran.currentSurahProvider.set(s);
        TabsNotifier& tabs = context()->workspace().tabsProvider;
        if (tabs.get().active().kind == TabKind::quran)
            tabs.setSurahOnActive(s, item.surah.nameDe);
    }
    const VerseRef pair{s, a};
    if (reportedTop_ != pair) {
        reportedTop_ = pair;
        quran.currentAyahProvider.set(pair);
    }
}

} // namespace kalimor
