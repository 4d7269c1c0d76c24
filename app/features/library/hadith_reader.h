#pragma once

// The hadith reader's C++ side: one collection as one continuous list of
// division headers and hadiths, the table of divisions following the
// reading, the in-collection search, the jump to a requested hadith with a
// flash that fades in and out in place, and, in the forty-hadith
// collection, the commentary panel of one hadith. The view is
// HadithReaderScreen.qml beside this file.

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

#include "app/core/cell.h"
#include "app/data/models.h"
#include "app/features/library/hadith_divisions.h"
#include "app/features/library/hadith_items.h"
#include "app/state/workspace_providers.h"
#include "app/ui/list/index_scroll_controller.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

class HadithReaderScreenState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int bookId READ bookId WRITE setBookId NOTIFY bookIdChanged)
    Q_PROPERTY(kalimor::IndexScrollController* scroller READ scroller WRITE setScroller NOTIFY scrollerChanged)
    Q_PROPERTY(kalimor::HadithItemList* items READ items CONSTANT)
    Q_PROPERTY(kalimor::HadithDivisionList* divisions READ divisions CONSTANT)

    Q_PROPERTY(QString title READ title NOTIFY loaded)
    // The author and the source, joined by " · ".
    Q_PROPERTY(QString byline READ byline NOTIFY loaded)
    Q_PROPERTY(QString titleAr READ titleAr NOTIFY loaded)
    Q_PROPERTY(QString category READ category NOTIFY loaded)
    // The table of divisions stands: more than one division.
    Q_PROPERTY(bool showDivisionTable READ showDivisionTable NOTIFY loaded)
    // The forty-hadith collection: every hadith offers its commentary.
    Q_PROPERTY(bool isForty READ isForty NOTIFY loaded)

    Q_PROPERTY(int currentDivision READ currentDivision NOTIFY currentDivisionChanged)
    // The hadith flashing after a jump; 0 for none.
    Q_PROPERTY(qint64 flashHadithId READ flashHadithId NOTIFY flashChanged)
    // The hadith whose commentary is open; 0 for none.
    Q_PROPERTY(qint64 sharhHadithId READ sharhHadithId NOTIFY sharhChanged)
    Q_PROPERTY(int sharhHadithNo READ sharhHadithNo NOTIFY sharhChanged)
    Q_PROPERTY(double fontScale READ fontScale NOTIFY fontScaleChanged)

    Q_PROPERTY(int matchCount READ matchCount NOTIFY matchesChanged)
    // 1-based; 0 without matches.
    Q_PROPERTY(int matchPosition READ matchPosition NOTIFY matchesChanged)

public:
    static constexpr int kJumpScrollMs = 380;
    static constexpr double kJumpAlignment = 0.08;
    static constexpr int kDivisionScrollMs = 420;
    static constexpr int kFlashMs = 2400;
    static constexpr const char* kFortySlug = "tedrin40";
    static constexpr int kSaveMs = 1200;
    // An item counts as the top one only while more than this fraction of
    // the view's height of it lies below the top edge.
    static constexpr double kTopEdge = 0.02;

    explicit HadithReaderScreenState(QObject* parent = nullptr);
    ~HadithReaderScreenState() override;

    int bookId() const { return bookId_; }
    void setBookId(int bookId);
    IndexScrollController* scroller() const { return scroller_; }
    void setScroller(IndexScrollController* scroller);
    HadithItemList* items() { return &items_; }
    HadithDivisionList* divisions() { return &divisions_; }

    QString title() const { return book_ ? book_->title : QString(); }
    QString byline() const;
    QString titleAr() const { return book_ ? book_->titleAr.value_or(QString()) : QString(); }
    QString category() const { return book_ ? book_->category : QString(); }
    bool showDivisionTable() const { return layout_.divisions.size() > 1; }
    bool isForty() const { return book_ && book_->slug == QLatin1String(kFortySlug); }
    int currentDivision() const { return currentDivision_; }
    qint64 flashHadithId() const { return flashHadithId_.value_or(0); }
    qint64 sharhHadithId() const { return sharh_ ? sharh_->id : 0; }
    int sharhHadithNo() const { return sharh_ ? sharh_->hadithNo : 0; }
    double fontScale() const;
    int matchCount() const { return static_cast<int>(matches_.size()); }
    int matchPosition() const { return matches_.empty() ? 0 : matchIndex_ + 1; }

    const HadithLayout& layout() const { return layout_; }
    const std::vector<int>& matches() const { return matches_; }
    int topIndex() const { return topIndex_; }
    bool savePending() const { return saveTimer_.isActive(); }
    int handledSeq() const { return handledSeq_; }
    // The item index of a hadith in the list, if it is there.
    std::optional<int> indexOfHadith(qint64 hadithId) const;

    // A click in the table of divisions: scrolls the header to the top; a
    // running flash goes on.
    Q_INVOKABLE void goToDivision(int divisionIndex);
    // Scrolls to the hadith (8 % below the top) and flashes it; nothing for
    // a hadith not in the list.
    Q_INVOKABLE void goToHadith(qint64 hadithId, bool animate = true);
    // The commentary button of the hadith at item `index` (forty only).
    Q_INVOKABLE void openSharh(int index);
    Q_INVOKABLE void closeSharh();
    // Every change of the search field's text.
    Q_INVOKABLE void runSearch(const QString& text);
    Q_INVOKABLE void gotoMatch(int matchIndex);
    Q_INVOKABLE void nextMatch() { gotoMatch(matchIndex_ + 1); }
    Q_INVOKABLE void previousMatch() { gotoMatch(matchIndex_ - 1); }

Q_SIGNALS:
    void bookIdChanged();
    void scrollerChanged();
    void loaded();
    void currentDivisionChanged();
    void flashChanged();
    void sharhChanged();
    void fontScaleChanged();
    void matchesChanged();

protected:
    void refresh() override;

private:
    void load();
    // The request in the cell at creation, else the saved position.
    void openAtStart();
    void onRequest(const std::optional<BookScrollTarget>& next);
    void onScroll();
    void savePosition();
    void flushPosition();
    void setCurrentDivision(int division);
    void setFlash(std::optional<qint64> hadithId);
    void moveTo(int index, double alignment, int durationMs, bool animate);

    int bookId_ = 0;
    QPointer<IndexScrollController> scroller_;
    std::optional<Book> book_;
    int loadedBookId_ = 0;
    HadithLayout layout_;
    std::vector<HadithSearchText> searchTexts_;
    HadithItemList items_;
    HadithDivisionList divisions_;
    int currentDivision_ = 0;
    std::optional<qint64> flashHadithId_;
    QTimer flashTimer_;
    std::optional<Hadith> sharh_;
    std::vector<int> matches_;
    int matchIndex_ = 0;
    int handledSeq_ = -1;
    int topIndex_ = 0;
    QTimer saveTimer_;
    QPointer<ScreenContext> listening_;
    std::vector<Subscription> links_;
};

} // namespace kalimor
