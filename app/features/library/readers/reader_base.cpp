/*
 * Runs what the readers share: loading a book, following the reading place, jumping, flashing and
 * walking through search matches. refresh() loads a book through the subclass's loadItems, then a
 * waiting jump request or else the saved position sets the first move. Moves pass through move(),
 * which hands them to the scroller, or keeps the newest until there is one, and holds the place
 * until the layout settles. In the other direction the scroller's reports reach onVisibleItems,
 * which updates the current group and feeds the throttle that saves the position. Reports are
 * ignored while a move is still waiting to be carried out.
 */
#include "app/features/library/readers/reader_base.h"

#include <QCoreApplication>

#include "app/core/edge.h"
#include "app/core/reading_fold.h"
#include "app/data/repo.h"
#include "app/state/quran_providers.h"
#include "app/l10n/strings.h"
#include "app/state/user_data.h"
#include "app/ui/screen/user_write.h"

namespace kalimor {

// ---- Pure rules ----------------------------------------------------------------

QString readingPositionKey(qint64 bookId)
{
    return QStringLiteral("book:%1").arg(bookId);
}

// Picks the item with the smallest leading edge among those with enough left in view, so the
// report need not be sorted. An item all but scrolled off at the top is passed over, and the next
// one counts as the place being read.
std::optional<int> topItemIndex(const QList<VisibleItem>& report)
{
    const VisibleItem* top = nullptr;
    for (const VisibleItem& item : report) {
        if (item.trailing <= kTopItemMinTrailing)
            continue;
        if (!top || item.leading < top->leading)
            top = &item;
    }
    return top ? std::optional<int>(top->index) : std::nullopt;
}

std::optional<int> restorablePosition(std::optional<int> saved, int itemCount)
{
    // Position 0 needs no move, since a list starts there, and one past the end can remain from a
    // longer list. With 10 items, 1 to 9 are restored, 0 and 10 are not.
    if (!saved || *saved <= 0 || *saved >= itemCount)
        return std::nullopt;
    return saved;
}

// Yields nothing for another book, or when the request lacks the id of this reader's kind, such as
// a section request reaching a hadith reader.
std::optional<qint64> ReaderJumpFilter::ownId(const BookScrollTarget& request) const
{
    if (request.bookId != bookId_)
        return std::nullopt;
    const std::optional<int>& id = kind_ == ReaderTargetKind::section ? request.sectionId : request.hadithId;
    return id ? std::optional<qint64>(*id) : std::nullopt;
}

std::optional<qint64> ReaderJumpFilter::atCreation(const std::optional<BookScrollTarget>& request)
{
    if (!request)
        return std::nullopt;
    const std::optional<qint64> id = ownId(*request);
    // Only a request meant for this reader is marked as handled. onRequest then skips the same
    // `seq` if the cell reports it again.
    if (id)
        handledSeq_ = request->seq;
    return id;
}

std::optional<qint64> ReaderJumpFilter::onRequest(const std::optional<BookScrollTarget>& request)
{
    // Compares `seq`, not the target, so asking for the same hadith again under a new `seq` jumps
    // again.
    if (!request || request->seq == handledSeq_)
        return std::nullopt;
    const std::optional<qint64> id = ownId(*request);
    if (id)
        handledSeq_ = request->seq;
    return id;
}

void SearchWalk::reset(QList<int> matches)
{
    matches_ = std::move(matches);
    current_ = 0;
}

std::optional<int> SearchWalk::go(int i)
{
    if (matches_.isEmpty())
        return std::nullopt;
    const int n = count();
    // Wraps in both directions. In C++ the remainder keeps the sign, hence the added n: with 5
    // matches, -1 gives -1, then 4, while 5 gives 0.
    current_ = ((i % n) + n) % n;
    return matches_[current_];
}

SearchNeedle searchNeedle(const QString& text)
{
    const QString trimmed = text.trimmed();
    return {trimmed, foldForReading(trimmed)};
}

QString tocNumber(int oneBased)
{
    return QStringLiteral("%1").arg(oneBased, 2, 10, QLatin1Char('0'));
}

PositionThrottle::PositionThrottle(Save save, QObject* parent) : QObject(parent), save_(std::move(save))
{
    timer_.setSingleShot(true);
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &PositionThrottle::save);
}

// A running timer is not restarted, so during a long scroll the place is still saved at each
// interval instead of only once the scroll ends. The save takes the newest index noted.
void PositionThrottle::note(int index)
{
    top_ = index;
    if (!timer_.isActive())
        timer_.start();
}

void PositionThrottle::flush()
{
    // The timer runs exactly while a noted index is unsaved, so an idle timer means there is
    // nothing to write.
    if (!timer_.isActive())
        return;
    timer_.stop();
    save();
}

void PositionThrottle::save()
{
    if (save_)
        save_(top_);
}

// ---- The screens' base ----------------------------------------------------------

ReaderScreenBase::ReaderScreenBase(ReaderTargetKind kind, QObject* parent)
    : ScreenController(parent), kind_(kind), throttle_([this](int index) { savePosition(index); })
{
    flashTimer_.setSingleShot(true);
    flashTimer_.setInterval(kFlashMs);
    // The timer dies with the screen, so a removed reader clears nothing.
    connect(&flashTimer_, &QTimer::timeout, this, [this] { setFlash(std::nullopt); });
    // Unlike the flash timer this one repeats, until holdTick() or a teardown stops it.
    holdTimer_.setInterval(kHoldTickMs);
    connect(&holdTimer_, &QTimer::timeout, this, &ReaderScreenBase::holdTick);
    // Quitting tears the views down late or not at all: write now.
    if (QCoreApplication* app = QCoreApplication::instance())
        quitLink_ = connect(app, &QCoreApplication::aboutToQuit, this, [this] { throttle_.flush(); });
}

ReaderScreenBase::~ReaderScreenBase()
{
    holdTimer_.stop();
    flashTimer_.stop();
    // Must happen in the destructor's body, while the members savePosition() reads still exist.
    // unload() could not stand in for it: it calls clearItems(), and the subclass that implements
    // it is already destroyed.
    throttle_.flush();
    dropWatches();
    disconnect(reportLink_);
}

void ReaderScreenBase::setBookId(int bookId)
{
    if (bookId_ == bookId)
        return;
    // The place in the old book is kept under its own key.
    throttle_.flush();
    bookId_ = bookId;
    Q_EMIT bookIdChanged();
    requestRefresh();
}

void ReaderScreenBase::setToast(ToastHost* toast)
{
    if (toast_ == toast)
        return;
    toast_ = toast;
    Q_EMIT toastChanged();
}

void ReaderScreenBase::setScroller(IndexScrollController* scroller)
{
    if (scroller_ == scroller)
        return;
    disconnect(reportLink_);
    scroller_ = scroller;
    if (scroller_) {
        reportLink_ = connect(scroller_, &IndexScrollController::visibleItemsChanged, this,
                              [this] { onVisibleItems(scroller_->visibleItems()); });
    }
    Q_EMIT scrollerChanged();
    if (!scroller_)
        return;
    // The exchange empties `waitingMove_` before move() runs; were it still set, isListInPlace()
    // would turn away any report the move sets off.
    if (waitingMove_)
        move(*std::exchange(waitingMove_, std::nullopt));
    // A list laid out before it was handed over has reported already.
    if (!scroller_->visibleItems().isEmpty())
        onVisibleItems(scroller_->visibleItems());
}

double ReaderScreenBase::fontScale() const
{
    return context() ? context()->quran().fontScaleProvider.get() : 1.0;
}

void ReaderScreenBase::refresh()
{
    if (!hasRepo()) {
        // The databases are being reopened: read the book again once they are.
        if (loadedFor_)
            stale_ = true;
        return;
    }
    // Loading again would drop the flash, the search and the current place, so a refresh for the
    // book already shown does nothing unless the databases were reopened.
    if (loadedFor_ == bookId_ && !stale_)
        return;
    load();
}

void ReaderScreenBase::watchContext(ScreenContext& ctx)
{
    watch(ctx.workspace().bookScrollTargetProvider, "ReaderScreenBase: jump request",
          [this](const std::optional<BookScrollTarget>&, const std::optional<BookScrollTarget>& next) {
              // Before the first load the request is left unhandled in the cell, where load()
              // picks it up through atCreation().
              if (!loadedFor_)
                  return;
              if (const std::optional<qint64> id = filter_.onRequest(next))
                  goToTarget(*id, true);
          });
    watch(ctx.quran().fontScaleProvider, "ReaderScreenBase: font scale", [this] { Q_EMIT fontScaleChanged(); });
    // Without a context fontScale() answers 1.0, so the view has to read it again now, even if the
    // provider never changes.
    Q_EMIT fontScaleChanged();
}

void ReaderScreenBase::unload()
{
    // Comes first because savePosition() needs `loadedFor_`, which is cleared at the end. The
    // fields below are reset without signals; load() sends those when the new state stands.
    throttle_.flush();
    flashTimer_.stop();
    flash_.reset();
    currentGroup_.reset();
    walk_.reset({});
    waitingMove_.reset();
    holding_.reset();
    holdTimer_.stop();
    clearItems();
    book_.reset();
    loadedFor_.reset();
}

void ReaderScreenBase::load()
{
    unload();
    stale_ = false;
    Repo& repo = context()->repo();
    // Set even if no book is found, so that refresh() does not repeat the lookup for the same id.
    loadedFor_ = bookId_;
    book_ = bookId_ > 0 ? repo.bookById(bookId_) : std::nullopt;
    if (book_)
        loadItems(repo, *book_);
    currentGroup_ = firstGroup();
    filter_ = ReaderJumpFilter(bookId_, kind_);
    // Sent only after the items, the group and the filter are in place, since listeners read them
    // back at once.
    Q_EMIT bookChanged();
    Q_EMIT currentGroupChanged();
    Q_EMIT flashChanged();
    Q_EMIT searchChanged();
    if (!book_)
        return;

    // A request waiting in the cell beats the saved position, also when its
    // target is not in the list.
    if (const std::optional<qint64> id = filter_.atCreation(context()->workspace().bookScrollTargetProvider.get())) {
        goToTarget(*id, false);
        return;
    }
    if (const std::optional<int> p = restorablePosition(repo.readingPosition(positionKey()), itemCount())) {
        // Set here directly, because reports from the list are ignored until the move has been
        // carried out.
        setCurrentGroup(groupOfItem(*p));
        move({*p, 0.0, 0});
    }
}

bool ReaderScreenBase::isListInPlace() const
{
    // A move can wait in two places: here while there is no scroller, or inside the scroller as
    // its pending request.
    return !waitingMove_ && !(scroller_ && scroller_->pendingRequest());
}

void ReaderScreenBase::onVisibleItems(const QList<VisibleItem>& report)
{
    // Until the list has carried out the move asked of it (the restore of
    // the stored place above all), it reports where it was laid out first,
    // at item 0, and a list in a tab not yet shown stays there: no place the
    // user reached, so neither the top nor the saved place follow it.
    // A move that waited for its tab to be shown is held from now on.
    if (holding_ && !holdTimer_.isActive() && scroller_ && !scroller_->pendingRequest()) {
        // Both clocks start afresh, so the time the tab spent hidden does not count towards the
        // limit of the hold.
        holdSince_.start();
        stillSince_.invalidate();
        holdTimer_.start();
    }
    if (!loadedFor_ || !isListInPlace())
        return;
    const std::optional<int> top = topItemIndex(report);
    if (!top || *top < 0 || *top >= itemCount())
        return;
    setCurrentGroup(groupOfItem(*top));
    // Compared before note() overwrites the old top.
    const bool moved = throttle_.top() != *top;
    throttle_.note(*top);
    if (moved)
        Q_EMIT topIndexChanged();
}

void ReaderScreenBase::goToTarget(qint64 id, bool animate)
{
    const std::optional<int> item = itemOfTarget(id);
    if (!item)
        return;
    setCurrentGroup(groupOfItem(*item));
    setFlash(id);
    move({*item, kJumpAlignment, animate ? kJumpScrollMs : 0});
    // Restarts a running timer, so a second jump to the same target, for which setFlash() sends no
    // signal, still gets its full time.
    flashTimer_.start();
}

void ReaderScreenBase::goToGroup(qint64 group)
{
    const std::optional<int> header = headerOfGroup(group);
    // Unlike goToTarget(), a group jump is dropped rather than kept waiting when no attached list
    // can carry it out.
    if (!header || !scroller_ || !scroller_->isAttached())
        return;
    setCurrentGroup(group);
    if (groupJumpEndsFlash()) {
        flashTimer_.stop();
        setFlash(std::nullopt);
    }
    move({*header, 0.0, kGroupScrollMs});
}

void ReaderScreenBase::runSearch(const QString& text)
{
    atEdgeVoid("ReaderScreenBase::runSearch", [&] {
        const SearchNeedle needle = searchNeedle(text);
        walk_.reset(needle.isEmpty() || !loadedFor_ ? QList<int>{} : matchingItems(needle));
        Q_EMIT searchChanged();
        if (walk_.count() > 0)
            gotoMatch(0);
    });
}

void ReaderScreenBase::gotoMatch(int i)
{
    atEdgeVoid("ReaderScreenBase::gotoMatch", [&] {
        const std::optional<int> item = walk_.go(i);
        if (!item)
            return;
        Q_EMIT searchChanged();
        if (const std::optional<qint64> id = targetOfItem(*item))
            goToTarget(*id, true);
    });
}

void ReaderScreenBase::move(const Move& m)
{
    // Replaces a move still being held, so the newest always wins. Without a scroller the hold
    // timer stays off; setScroller() calls move() again and starts it then.
    holding_ = m;
    holdSince_.start();
    stillSince_.invalidate();
    if (!scroller_) {
        waitingMove_ = m;
        return;
    }
    holdTimer_.start();
    // A controller not attached yet keeps the newest move until it is.
    if (m.durationMs > 0)
        scroller_->scrollTo(m.index, m.alignment, m.durationMs);
    else
        scroller_->jumpTo(m.index, m.alignment);
}

// Keeps the list at the place asked for while row heights may still change around it. Each tick
// calls settle() again, and the hold ends when the place has stayed put for kHoldStillMs, when the
// user scrolls, or at the latest tick that finds kHoldMaxMs used up.
void ReaderScreenBase::holdTick()
{
    if (!holding_ || !scroller_) {
        holdTimer_.stop();
        return;
    }
    // A list in a tab not shown keeps the request: the hold goes on once the
    // tab comes to the front (see onVisibleItems).
    if (scroller_->pendingRequest()) {
        holdTimer_.stop();
        return;
    }
    // The user's own scroll ends it at once.
    if (scroller_->isMovedByUser()) {
        holding_.reset();
        holdTimer_.stop();
        return;
    }
    // An animated scroll is left to finish: settling now would cut it short. The time limit is not
    // tested meanwhile, though its clock runs on.
    if (scroller_->isAnimating())
        return;
    // One failed settle() voids the quiet time gathered so far, so only an unbroken run of
    // successes counts.
    if (!scroller_->settle(holding_->index, holding_->alignment))
        stillSince_.invalidate();
    else if (!stillSince_.isValid())
        stillSince_.start();
    if ((stillSince_.isValid() && stillSince_.elapsed() >= kHoldStillMs) || holdSince_.elapsed() >= kHoldMaxMs) {
        holding_.reset();
        holdTimer_.stop();
    }
}

void ReaderScreenBase::setCurrentGroup(std::optional<qint64> group)
{
    if (currentGroup_ == group)
        return;
    currentGroup_ = group;
    Q_EMIT currentGroupChanged();
}

void ReaderScreenBase::setFlash(std::optional<qint64> id)
{
    if (flash_ == id)
        return;
    flash_ = id;
    Q_EMIT flashChanged();
}

void ReaderScreenBase::savePosition(int index)
{
    if (!hasRepo() || !loadedFor_)
        return;
    // Uses the book that is loaded, not `bookId_`, which setBookId() changes before the reload:
    // the flush in unload() still writes the old book's place under the old key.
    const QString key = readingPositionKey(*loadedFor_);
    // The destructor gets here too, through flush(), and an exception leaving a destructor would
    // end the program; a failed save is therefore caught and reported here.
    try {
        context()->userData().saveReadingPosition(key, index);
    } catch (const std::exception& e) {
        // Each failure is logged; the user is told at the first of the run.
        ToastHost* told = toast_ && context()->firstReadingPositionFailure() ? toast_.data() : nullptr;
        reportWriteFailure("ReaderScreenBase: reading position", told, S::readingPositionNotSaved(), &e);
    } catch (...) {
        logEdgeFailure("ReaderScreenBase: reading position", nullptr);
    }
}

} // namespace kalimor
