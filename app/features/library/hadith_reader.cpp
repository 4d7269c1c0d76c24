/*
 * Presents one hadith collection as a flat list of rows, with search, jumps and a remembered
 * reading position. Loading builds a layout, and row numbers into it are the common currency:
 * search hits, division headers, the saved position and scroll targets all use them. After a load
 * the list opens at a requested hadith or else at the saved row; later requests arrive through a
 * listener. Scrolling updates the current division and starts a delayed save, which must be
 * written out before another book replaces the loaded one.
 */
#include "app/features/library/hadith_reader.h"

#include <algorithm>

#include <QCoreApplication>

#include "app/core/edge.h"
#include "app/data/doc_keys.h"
#include "app/data/repo.h"
#include "app/state/quran_providers.h"
#include "app/state/user_data.h"

namespace kalimor {

HadithReaderScreenState::HadithReaderScreenState(QObject* parent)
    : ScreenController(parent), items_(this), divisions_(this)
{
    flashTimer_.setSingleShot(true);
    flashTimer_.setInterval(kFlashMs);
    // The timer is started again by each jump to a hadith, so the highlight lasts its full time
    // from the latest jump.
    connect(&flashTimer_, &QTimer::timeout, this, [this] { setFlash(std::nullopt); });
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(kSaveMs);
    connect(&saveTimer_, &QTimer::timeout, this, [this] { savePosition(); });
    // The screens outlive the event loop's end: a pending save is written
    // while the databases are still open.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { flushPosition(); });
}

HadithReaderScreenState::~HadithReaderScreenState()
{
    // A save still waiting on its timer would be lost with the object.
    flushPosition();
}

void HadithReaderScreenState::setBookId(int bookId)
{
    if (bookId_ == bookId)
        return;
    bookId_ = bookId;
    Q_EMIT bookIdChanged();
    requestRefresh();
}

void HadithReaderScreenState::setScroller(IndexScrollController* scroller)
{
    if (scroller_ == scroller)
        return;
    // Removes every connection from the old scroller to this object, so its scrolling can no
    // longer change the position.
    if (scroller_)
        disconnect(scroller_, nullptr, this, nullptr);
    scroller_ = scroller;
    if (scroller_)
        connect(scroller_, &IndexScrollController::visibleItemsChanged, this, [this] { onScroll(); });
    Q_EMIT scrollerChanged();
}

// Empty fields are left out before joining, so a book with only a source shows no stray separator.
QString HadithReaderScreenState::byline() const
{
    if (!book_)
        return {};
    QStringList parts;
    if (!book_->author.isEmpty())
        parts.append(book_->author);
    if (!book_->source.isEmpty())
        parts.append(book_->source);
    return parts.join(QStringLiteral(" · "));
}

double HadithReaderScreenState::fontScale() const
{
    return context() ? context()->quran().fontScaleProvider.get() : 1.0;
}

// The result is a row of the whole list, not a count of hadiths; rows that hold none are passed
// over.
std::optional<int> HadithReaderScreenState::indexOfHadith(qint64 hadithId) const
{
    for (std::size_t i = 0; i < layout_.items.size(); ++i) {
        const HadithItem& item = layout_.items[i];
        if (item.hadith && item.hadith->id == hadithId)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

void HadithReaderScreenState::refresh()
{
    ScreenContext* ctx = context();
    // Listeners are set up once per context, although refresh() can run many times. Clearing the
    // links lets go of the former context's jump requests.
    if (listening_ != ctx) {
        listening_ = ctx;
        links_.clear();
        ctx->quran().fontScaleProvider.onChanged(this, [this] { Q_EMIT fontScaleChanged(); });
        // Runs inside the writer's `set`: nothing may escape.
        links_.push_back(ctx->workspace().bookScrollTargetProvider.listen(
            [this](const std::optional<BookScrollTarget>&, const std::optional<BookScrollTarget>& next) {
                atEdgeVoid("HadithReaderScreenState: jump request", [&] { onRequest(next); });
            }));
        // The scale may differ from the 1.0 reported while there was no context.
        Q_EMIT fontScaleChanged();
    }
    if (!hasRepo() || bookId_ <= 0 || loadedBookId_ == bookId_)
        return;
    // Has to come before load(): the save uses the loaded book's id and the current top row. Once
    // load() has changed the id, the old book's row would be stored under the new book.
    flushPosition();
    load();
}

void HadithReaderScreenState::load()
{
    Repo& repo = context()->repo();
    loadedBookId_ = bookId_;
    book_.reset();
    for (const Book& b : repo.books()) {
        if (b.id == bookId_) {
            book_ = b;
            break;
        }
    }
    const std::vector<QString> divisions = repo.hadithDivisions(bookId_);
    std::vector<std::vector<Hadith>> perDivision;
    std::vector<Hadith> undivided;
    // An undivided collection is read with one query, a divided one with one query per division.
    // In the second case the entries of perDivision line up with those of divisions.
    if (isUndivided(divisions)) {
        undivided = repo.hadiths(bookId_);
    } else {
        perDivision.reserve(divisions.size());
        for (const QString& d : divisions)
            perDivision.push_back(repo.hadiths(bookId_, d));
    }
    layout_ = buildHadithLayout(divisions, perDivision, undivided);
    // Lower-cased once per load: the search runs on every keystroke.
    searchTexts_.clear();
    searchTexts_.reserve(layout_.items.size());
    // Entry i belongs to row i, including rows without a hadith. The search depends on this
    // pairing to turn hits into rows.
    for (const HadithItem& item : layout_.items)
        searchTexts_.push_back(searchTextOf(item, layout_.divisions));

    items_.setRecords(hadithRows(layout_));
    QList<DivisionEntry> entries;
    for (std::size_t i = 0; i < layout_.divisions.size(); ++i)
        entries.append({static_cast<int>(i), divisionLabel(layout_.divisions[i])});
    divisions_.setRecords(entries);
    // Announced before the opening jump, when the rows and divisions are already in place.
    Q_EMIT loaded();
    openAtStart();
}

void HadithReaderScreenState::openAtStart()
{
    const std::optional<BookScrollTarget>& request = context()->workspace().bookScrollTargetProvider.get();
    if (request && request->bookId == bookId_ && request->hadithId) {
        // Acted on whatever its number: it may be left from an earlier jump
        // into this collection. A hadith not in the list still keeps the
        // saved position from being restored.
        handledSeq_ = request->seq;
        goToHadith(*request->hadithId, false);
        return;
    }
    const std::optional<int> saved = context()->repo().readingPosition(docKey::book(bookId_));
    // Row 0 is where the list starts anyway, and a row past the end no longer exists. With 40
    // rows, 1 to 39 are restored and 40 is ignored.
    if (!saved || *saved <= 0 || *saved >= static_cast<int>(layout_.items.size()))
        return;
    // Set at once, so the division is right before the list reports its first scroll.
    setCurrentDivision(layout_.items[static_cast<std::size_t>(*saved)].divisionIndex);
    // The controller holds the jump until the list has laid out.
    moveTo(*saved, 0, 0, false);
}

void HadithReaderScreenState::onRequest(const std::optional<BookScrollTarget>& next)
{
    // The sequence number keeps a request from being carried out twice, for instance one already
    // used on opening. While the requested book is not loaded yet the request is left alone;
    // openAtStart() reads it from the provider after the load.
    if (!next || next->seq == handledSeq_ || next->bookId != bookId_ || loadedBookId_ != bookId_)
        return;
    // A request for a section is the book reader's; its number is not taken.
    if (!next->hadithId)
        return;
    handledSeq_ = next->seq;
    goToHadith(*next->hadithId, true);
}

void HadithReaderScreenState::onScroll()
{
    if (!scroller_)
        return;
    const QList<VisibleItem>& visible = scroller_->visibleItems();
    const VisibleItem* top = nullptr;
    for (const VisibleItem& v : visible) {
        // Skips rows that have already left at the top and indexes the layout does not have, which
        // would read outside it. Among the rest the smallest leading edge wins, whatever order
        // they come in: of rows spanning -0.5 to 0.4 and 0.4 to 0.9, the first is the top one as
        // long as 0.4 is beyond kTopEdge.
        if (v.trailing <= kTopEdge || v.index < 0 || static_cast<std::size_t>(v.index) >= layout_.items.size())
            continue;
        if (!top || v.leading < top->leading)
            top = &v;
    }
    if (!top)
        return;
    setCurrentDivision(layout_.items[static_cast<std::size_t>(top->index)].divisionIndex);
    topIndex_ = top->index;
    // A running timer is not restarted, so steady scrolling still saves once per interval instead
    // of waiting for a pause. The row is read when the timer fires, so the latest one is written.
    if (!saveTimer_.isActive())
        saveTimer_.start();
}

void HadithReaderScreenState::savePosition()
{
    if (!context() || loadedBookId_ <= 0)
        return;
    // The loaded id is used, not the requested one: after setBookId() the two differ until the new
    // book is loaded, and the row belongs to the loaded one.
    const int bookId = loadedBookId_;
    const int position = topIndex_;
    atEdgeVoid("HadithReaderScreenState::savePosition",
               [&] { context()->userData().saveReadingPosition(docKey::book(bookId), position); });
}

void HadithReaderScreenState::flushPosition()
{
    // The running timer is the only sign that a save is pending. Stopping it first keeps the same
    // position from being written a second time.
    if (!saveTimer_.isActive())
        return;
    saveTimer_.stop();
    savePosition();
}

void HadithReaderScreenState::setCurrentDivision(int division)
{
    if (currentDivision_ == division)
        return;
    currentDivision_ = division;
    Q_EMIT currentDivisionChanged();
}

void HadithReaderScreenState::setFlash(std::optional<qint64> hadithId)
{
    // Jumping again to the highlighted hadith sends no signal and only extends its time.
    if (flashHadithId_ == hadithId)
        return;
    flashHadithId_ = hadithId;
    Q_EMIT flashChanged();
}

// The duration counts only for an animated move; a plain jump ignores it.
void HadithReaderScreenState::moveTo(int index, double alignment, int durationMs, bool animate)
{
    if (!scroller_)
        return;
    if (animate)
        scroller_->scrollTo(index, alignment, durationMs);
    else
        scroller_->jumpTo(index, alignment);
}

void HadithReaderScreenState::goToHadith(qint64 hadithId, bool animate)
{
    const std::optional<int> index = indexOfHadith(hadithId);
    // An unknown hadith changes nothing, so the division and any running highlight stay as they
    // are.
    if (!index)
        return;
    atEdgeVoid("HadithReaderScreenState::goToHadith", [&] {
        setCurrentDivision(layout_.items[static_cast<std::size_t>(*index)].divisionIndex);
        setFlash(hadithId);
        flashTimer_.start();
        moveTo(*index, kJumpAlignment, kJumpScrollMs, animate);
    });
}

void HadithReaderScreenState::goToDivision(int divisionIndex)
{
    if (divisionIndex < 0 || static_cast<std::size_t>(divisionIndex) >= layout_.divisionHeaders.size())
        return;
    // Checked before the division is set; otherwise the current division would change while the
    // list stayed where it was.
    if (!scroller_ || !scroller_->isAttached())
        return;
    atEdgeVoid("HadithReaderScreenState::goToDivision", [&] {
        setCurrentDivision(divisionIndex);
        // Unlike a chapter of a book, a division leaves a running flash on.
        moveTo(layout_.divisionHeaders[static_cast<std::size_t>(divisionIndex)], 0, kDivisionScrollMs, true);
    });
}

void HadithReaderScreenState::openSharh(int index)
{
    // The index is a row of the list, so it can also point at a row without a hadith, which is
    // turned away below.
    if (!isForty() || index < 0 || static_cast<std::size_t>(index) >= layout_.items.size())
        return;
    const HadithItem& item = layout_.items[static_cast<std::size_t>(index)];
    if (!item.hadith)
        return;
    sharh_ = item.hadith;
    Q_EMIT sharhChanged();
}

void HadithReaderScreenState::closeSharh()
{
    if (!sharh_)
        return;
    sharh_.reset();
    Q_EMIT sharhChanged();
}

void HadithReaderScreenState::runSearch(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QString lowered = trimmed.toLower();
    std::vector<int> found;
    // Blank text skips the scan and so clears the earlier hits.
    if (!trimmed.isEmpty()) {
        for (std::size_t i = 0; i < searchTexts_.size(); ++i) {
            // Only rows with a hadith become hits, which is why gotoMatch() can read the id
            // without a check.
            if (layout_.items[i].hadith && hadithMatches(searchTexts_[i], trimmed, lowered))
                found.push_back(static_cast<int>(i));
        }
    }
    matches_ = std::move(found);
    matchIndex_ = 0;
    Q_EMIT matchesChanged();
    // With hits, matchesChanged goes out a second time from gotoMatch(). Without any, the list
    // keeps its place.
    if (!matches_.empty())
        gotoMatch(0);
}

void HadithReaderScreenState::gotoMatch(int matchIndex)
{
    if (matches_.empty())
        return;
    const int n = static_cast<int>(matches_.size());
    // Wraps around at both ends. The remainder of a negative number is negative in C++, hence the
    // added n: with 5 hits, -1 becomes 4, 5 becomes 0 and 7 becomes 2.
    matchIndex_ = ((matchIndex % n) + n) % n;
    Q_EMIT matchesChanged();
    const HadithItem& item = layout_.items[static_cast<std::size_t>(matches_[static_cast<std::size_t>(matchIndex_)])];
    goToHadith(item.hadith->id, true);
}

} // namespace kalimor
