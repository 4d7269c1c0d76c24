#pragma once

// What the library's readers share (the book reader and the hadith reader):
// one flat list of items addressed by index, shown by a ListView that an
// IndexScrollController drives; the reading position, saved throttled under
// "book:" + id; the filter of the book jump requests; and the walk through
// the matches of the in-document search. The pure rules come first, each
// testable on its own; ReaderScreenBase puts them together for a screen and
// leaves to each reader what differs: its items, its match rule, the id its
// requests carry, and whether a jump to a group header ends a flash.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

#include "app/core/cell.h"
#include "app/data/models.h"
#include "app/state/workspace_providers.h"
#include "app/ui/list/index_scroll_controller.h"
#include "app/ui/screen/screen_controller.h"
#include "app/ui/toast_host.h"

namespace kalimor {

class Repo;

// ---- Pure rules ------------------------------------------------------------

// The document key of a book's or a collection's reading position.
QString readingPositionKey(qint64 bookId);

// An item counts for the top only when more than this fraction of the view's
// height of it lies below the view's top edge.
inline constexpr double kTopItemMinTrailing = 0.02;

// The index of the item at the top of the view: among the reported items
// whose trailing edge lies beyond kTopItemMinTrailing, the one with the
// smallest leading edge; on equal edges the one reported first. None for an
// empty report or when no item qualifies.
std::optional<int> topItemIndex(const QList<VisibleItem>& report);

// A stored position worth restoring: present, above 0 (0 is where a list
// starts anyway) and an index of the list.
std::optional<int> restorablePosition(std::optional<int> saved, int itemCount);

// The id a reader's jump requests carry.
enum class ReaderTargetKind { section, hadith };

// Which book jump requests a reader acts on. Only requests for its own book
// that carry its kind of id count. When the reader is created it acts on the
// request already in the cell, whatever its number (the cell is never
// cleared, so a book opened again goes back to the last place asked for);
// afterwards only on a request whose number differs from the last one it
// acted on. A request without the reader's id is ignored and its number not
// recorded.
class ReaderJumpFilter {
public:
    ReaderJumpFilter() = default;
    ReaderJumpFilter(qint64 bookId, ReaderTargetKind kind) : bookId_(bookId), kind_(kind) {}

    // The id to go to for the request present at creation.
    std::optional<qint64> atCreation(const std::optional<BookScrollTarget>& request);
    // The id to go to for a later value of the cell.
    std::optional<qint64> onRequest(const std::optional<BookScrollTarget>& request);
    // The number of the last request acted on; -1 before the first.
    int handledSeq() const { return handledSeq_; }

private:
    std::optional<qint64> ownId(const BookScrollTarget& request) const;

    qint64 bookId_ = 0;
    ReaderTargetKind kind_ = ReaderTargetKind::section;
    int handledSeq_ = -1;
};

// The matches of an in-document search (item indices in list order) and the
// current one. Going to any whole number takes it modulo the count, never
// negative, so stepping past either end wraps around.
class SearchWalk {
public:
    // A new search: the first match becomes current.
    void reset(QList<int> matches);
    // Makes match `i` (wrapped) current and gives its item; none without matches.
    std::optional<int> go(int i);
    std::optional<int> next() { return go(current_ + 1); }
    std::optional<int> previous() { return go(current_ - 1); }

    const QList<int>& matches() const { return matches_; }
    int count() const { return static_cast<int>(matches_.size()); }
    int current() const { return current_; }
    // 1-based, as the search field shows it; 0 without matches.
    int position() const { return matches_.isEmpty() ? 0 : current_ + 1; }

private:
    QList<int> matches_;
    int current_ = 0;
};

// The search text as a reader tests it: trimmed as typed, and trimmed and
// folded for reading (app/core/reading_fold.h), the form a reader looks for
// in its texts folded the same way. A needle of marks alone folds to nothing
// and matches nothing.
struct SearchNeedle {
    QString asTyped;
    QString folded;
    bool isEmpty() const { return folded.isEmpty(); }
};
SearchNeedle searchNeedle(const QString& text);

// A table of contents' number: 1-based, at least two digits ("01", "10", "100").
QString tocNumber(int oneBased);

// Saves a list's top item at most once per interval while it moves: the
// first change after a save starts the timer, later changes only replace
// the index, and the save writes the index current when the time is up. Not a
// delay that restarts with every change.
class PositionThrottle : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 1200;
    using Save = std::function<void(int index)>;

    explicit PositionThrottle(Save save, QObject* parent = nullptr);

    // The list's top item is now `index`.
    void note(int index);
    // A pending save is written at once.
    void flush();
    // A pending save is dropped.
    void cancel() { timer_.stop(); }

    bool isPending() const { return timer_.isActive(); }
    int top() const { return top_; }

private:
    void save();

    Save save_;
    QTimer timer_;
    int top_ = 0;
};

// ---- The screens' base -----------------------------------------------------

// A reader of one book of the library (`bookId`), created by the tab content
// and alive while its tab is open, shown or not. It loads its book once its
// context is ready; then it listens to the book jump requests, to the list's
// visible items and to the font scale; a pending position is saved when it
// goes and when the program quits. Moves wait for the list controller when
// it is not given or not attached yet, so a reader restored into a hidden tab
// finds its place when it is first shown.
class ReaderScreenBase : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A reader is created as the book or the hadith reader")
    Q_PROPERTY(int bookId READ bookId WRITE setBookId NOTIFY bookIdChanged)
    Q_PROPERTY(kalimor::IndexScrollController* scroller READ scroller WRITE setScroller NOTIFY scrollerChanged)
    // Where a reading position the database refused is told, once a run;
    // none shows nothing.
    Q_PROPERTY(kalimor::ToastHost* toast READ toast WRITE setToast NOTIFY toastChanged)

    // The book, once loaded; "" and false before.
    Q_PROPERTY(bool loaded READ loaded NOTIFY bookChanged)
    Q_PROPERTY(QString title READ title NOTIFY bookChanged)
    Q_PROPERTY(QString titleAr READ titleAr NOTIFY bookChanged)
    Q_PROPERTY(QString author READ author NOTIFY bookChanged)
    Q_PROPERTY(QString source READ source NOTIFY bookChanged)
    Q_PROPERTY(QString category READ category NOTIFY bookChanged)
    Q_PROPERTY(bool isArabic READ isArabic NOTIFY bookChanged)
    Q_PROPERTY(bool isSample READ isSample NOTIFY bookChanged)

    Q_PROPERTY(double fontScale READ fontScale NOTIFY fontScaleChanged)
    // The group (chapter id, division index) the table of contents marks; -1 for none.
    Q_PROPERTY(int currentGroup READ currentGroup NOTIFY currentGroupChanged)
    // The section or hadith that flashes after a jump; -1 for none.
    Q_PROPERTY(int flashId READ flashId NOTIFY flashChanged)
    // The index of the item at the top of the view.
    Q_PROPERTY(int topIndex READ topIndex NOTIFY topIndexChanged)
    Q_PROPERTY(int matchCount READ matchCount NOTIFY searchChanged)
    // 1-based; 0 without matches.
    Q_PROPERTY(int matchPosition READ matchPosition NOTIFY searchChanged)

public:
    static constexpr double kJumpAlignment = 0.08;
    static constexpr int kJumpScrollMs = 380;
    static constexpr int kGroupScrollMs = 420;
    static constexpr int kFlashMs = 2400;
    // A move is held in place once a frame until it has stood still for
    // kHoldStillMs (the rows around it are built and laid out on later
    // frames, which a busy machine spaces out), for at most kHoldMaxMs.
    static constexpr int kHoldTickMs = 16;
    static constexpr int kHoldStillMs = 600;
    static constexpr int kHoldMaxMs = 5000;

    explicit ReaderScreenBase(ReaderTargetKind kind, QObject* parent = nullptr);
    ~ReaderScreenBase() override;

    int bookId() const { return bookId_; }
    void setBookId(int bookId);
    IndexScrollController* scroller() const { return scroller_; }
    void setScroller(IndexScrollController* scroller);
    ToastHost* toast() const { return toast_; }
    void setToast(ToastHost* toast);

    bool loaded() const { return book_.has_value(); }
    const std::optional<Book>& book() const { return book_; }
    QString title() const { return book_ ? book_->title : QString(); }
    QString titleAr() const { return book_ ? book_->titleAr.value_or(QString()) : QString(); }
    QString author() const { return book_ ? book_->author : QString(); }
    QString source() const { return book_ ? book_->source : QString(); }
    QString category() const { return book_ ? book_->category : QString(); }
    bool isArabic() const { return book_ && book_->lang == QLatin1String("ar"); }
    bool isSample() const { return book_ && book_->isSample; }

    double fontScale() const;
    int currentGroup() const { return currentGroup_ ? int(*currentGroup_) : -1; }
    std::optional<qint64> currentGroupId() const { return currentGroup_; }
    int flashId() const { return flash_ ? int(*flash_) : -1; }
    std::optional<qint64> flashTarget() const { return flash_; }
    int topIndex() const { return throttle_.top(); }
    int matchCount() const { return walk_.count(); }
    int matchPosition() const { return walk_.position(); }
    const SearchWalk& searchWalk() const { return walk_; }
    const ReaderJumpFilter& jumpFilter() const { return filter_; }
    bool isSavePending() const { return throttle_.isPending(); }
    // No move of this reader waits, for the controller or inside it: the
    // list stands where the reader sent it.
    bool isListInPlace() const;
    QString positionKey() const { return readingPositionKey(bookId_); }

    // The search field's text changed: matches anew, and the list goes to
    // the first one.
    Q_INVOKABLE void runSearch(const QString& text);
    // Match `i`, wrapped around; it is scrolled to and flashes.
    Q_INVOKABLE void gotoMatch(int i);
    Q_INVOKABLE void nextMatch() { gotoMatch(walk_.current() + 1); }
    Q_INVOKABLE void previousMatch() { gotoMatch(walk_.current() - 1); }

    // The list reported its visible items (the controller's signal; public
    // for tests that feed a report of their own).
    void onVisibleItems(const QList<VisibleItem>& report);

Q_SIGNALS:
    void bookIdChanged();
    void scrollerChanged();
    void toastChanged();
    void bookChanged();
    void fontScaleChanged();
    void currentGroupChanged();
    void flashChanged();
    void topIndexChanged();
    void searchChanged();

protected:
    void refresh() override;
    void watchContext(ScreenContext& ctx) override;
    bool watchesWaitForRepo() const override { return true; }

    // ---- What each reader provides -----------------------------------------

    // Builds the reader's items for `book` (texts for the search included).
    virtual void loadItems(Repo& repo, const Book& book) = 0;
    virtual void clearItems() = 0;
    virtual int itemCount() const = 0;
    // The group of item `index` (its chapter id, its division index).
    virtual qint64 groupOfItem(int index) const = 0;
    // The group marked before anything was scrolled; none for an empty book.
    virtual std::optional<qint64> firstGroup() const = 0;
    // The first item that shows section or hadith `id`.
    virtual std::optional<int> itemOfTarget(qint64 id) const = 0;
    // The section or hadith that item `index` shows; none for a header.
    virtual std::optional<qint64> targetOfItem(int index) const = 0;
    // The header item of a group.
    virtual std::optional<int> headerOfGroup(qint64 group) const = 0;
    // The items that match, in list order; never called with an empty needle.
    virtual QList<int> matchingItems(const SearchNeedle& needle) const = 0;
    // Whether a jump to a group header ends a running flash.
    virtual bool groupJumpEndsFlash() const = 0;

    // ---- The moves, for the readers' own invokables -------------------------

    // Scrolls (or jumps) to the item of `id` at kJumpAlignment, marks its
    // group and makes it flash for kFlashMs; nothing when no item shows it.
    void goToTarget(qint64 id, bool animate);
    // Scrolls the group's header to the top; nothing when the group has no
    // header or the list is not attached.
    void goToGroup(qint64 group);

private:
    struct Move {
        int index = 0;
        double alignment = 0;
        int durationMs = 0; // 0: a jump
    };

    void load();
    void unload();
    void move(const Move& m);
    void holdTick();
    void setCurrentGroup(std::optional<qint64> group);
    void setFlash(std::optional<qint64> id);
    void savePosition(int index);

    const ReaderTargetKind kind_;
    int bookId_ = 0;
    QPointer<IndexScrollController> scroller_;
    QPointer<ToastHost> toast_;
    QMetaObject::Connection reportLink_;

    std::optional<Book> book_;
    // The book the items were loaded for; the databases closed since then.
    std::optional<int> loadedFor_;
    bool stale_ = false;

    std::optional<qint64> currentGroup_;
    std::optional<qint64> flash_;
    QTimer flashTimer_;
    ReaderJumpFilter filter_;
    SearchWalk walk_;
    PositionThrottle throttle_;
    // A move asked for before the list controller was given.
    std::optional<Move> waitingMove_;
    // The last move, held in place for a while after it landed: the rows
    // above it settle their heights only once they are built, and would push
    // the reader's place down the screen.
    std::optional<Move> holding_;
    QTimer holdTimer_;
    QElapsedTimer holdSince_;
    QElapsedTimer stillSince_;

    QMetaObject::Connection quitLink_;
};

} // namespace kalimor
