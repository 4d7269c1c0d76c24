#pragma once

// The Quran reader's C++ side: the item list and its model, where the reader
// opens, how it reacts to jump requests and to the recited verse, and how it
// reports the item at its top. The items are drawn by MushafView.qml beside
// this file; the ListView is driven through an IndexScrollController.
//
// A reader lives as long as its tab, also while the tab is hidden. It acts on
// requests and reports its position only while it is shown: while its tab is
// the active tab or stands in a split column. That is read from the tab model
// at the moment of the request, not from the view's visibility, which follows
// only at the next frame: `openQuran` activates the Quran tab and writes its
// request in one call, and that request must not be lost.

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include "app/core/cell.h"
#include "app/features/quran/reader/mushaf_content.h"
#include "app/features/quran/reader/mushaf_items.h"
#include "app/ui/list/index_scroll_controller.h"
#include "app/ui/screen/screen_controller.h"

namespace kalimor {

class MushafViewState : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The surah at whose header the reader opens; read only when it starts.
    Q_PROPERTY(int surah READ surah WRITE setSurah NOTIFY surahChanged)
    // The id of the tab the reader belongs to.
    Q_PROPERTY(QString tabId READ tabId WRITE setTabId NOTIFY tabIdChanged)
    Q_PROPERTY(kalimor::IndexScrollController* scroller READ scroller WRITE setScroller NOTIFY scrollerChanged)
    Q_PROPERTY(kalimor::MushafItemModel* items READ items CONSTANT)
    // What the blocks show; there once the databases are open.
    Q_PROPERTY(kalimor::MushafContent* content READ content NOTIFY contentChanged)

public:
    // Where a jumped-to verse stands: its top edge (the top of the line its
    // first word opens, in a block of several verses) at this fraction of
    // the viewport (verse 1: the header at the very top).
    static constexpr double kJumpAlignment = 0.06;
    static constexpr int kJumpScrollMs = 420;
    // After a jump (also the one that keeps the top across a layout switch)
    // the verse or surah header is held at its place, measured once a frame,
    // while the rows made on the way and above it take their heights and the
    // bottom panel opens: until it stood still this long (a busy machine
    // spaces out the frames in which those rows are laid out), at most
    // kLandingMaxMs, or until the user moves the list.
    static constexpr int kLandingFrameMs = 16;
    static constexpr int kLandingStillMs = 600;
    // ... and for at least this many drawn frames: on a busy machine one
    // frame can take longer than the time above, and the bottom panel that
    // the jump opens shrinks the list only in the frames after the jump.
    static constexpr int kLandingStillFrames = 4;
    static constexpr int kLandingMaxMs = 5000;
    // The recited verse is brought back to this fraction when it left the view.
    static constexpr double kFollowAlignment = 0.12;
    static constexpr int kFollowScrollMs = 380;
    // Tolerance at either end of the viewport for "wholly in view".
    static constexpr double kInViewTolerance = 0.02;
    // An item of which at most this top fraction of the viewport shows does
    // not count as visible.
    static constexpr double kTopVisibleMin = 0.02;

    explicit MushafViewState(QObject* parent = nullptr);
    ~MushafViewState() override;

    int surah() const { return surah_; }
    void setSurah(int surah);
    QString tabId() const { return tabId_; }
    void setTabId(const QString& tabId);
    IndexScrollController* scroller() const { return scroller_; }
    void setScroller(IndexScrollController* scroller);
    MushafItemModel* items() { return &model_; }
    MushafContent* content() const { return content_.get(); }

    const MushafItems& itemList() const { return items_; }
    Q_INVOKABLE int indexFor(int surah, int ayah) const { return items_.indexFor(surah, ayah); }
    // Brings the verse's item to the top region: animated, or as a jump.
    void scrollToAyah(int surah, int ayah, bool animate);
    // Keeps the recited verse in view.
    void followAudio(int surah, int ayah);
    // Takes a report of the items in view (the scroller's, on every change)
    // and writes the reading position when the topmost item changed.
    void onScroll(const QList<VisibleItem>& visible);

    // Its tab is the active tab or a split column, now.
    bool isShown() const;
    int reportedSurah() const { return reportedSurah_; }
    // The verse's item showed more than a sliver in the last report of the
    // items in view.
    bool showsVerse(int surah, int ayah) const;
    std::optional<VerseRef> reportedTop() const { return reportedTop_; }

Q_SIGNALS:
    void surahChanged();
    void tabIdChanged();
    void scrollerChanged();
    void contentChanged();

protected:
    void refresh() override;

private:
    void start();
    void rebuild(const std::vector<Surah>& surahs, MushafLayout layout);
    void onJumpRequest(const std::optional<QuranScrollTarget>& previous,
                       const std::optional<QuranScrollTarget>& next);
    // The cell writes of a jump, before the scroll.
    void writeJumpCells(const QuranScrollTarget& target);
    // Where the verse being landed starts below the top edge of its item,
    // while the view has the item built; 0 for a header, for a verse its
    // item shows alone, and when no landing is under way.
    double landingPoint(int index, QQuickItem* item) const;
    // One measurement of the verse being landed, and its correction.
    void holdLanding();
    // Counts one measurement at which the landed verse stood still; ends
    // the landing once it has stood still long enough.
    void landingStill();
    void endLanding();

    int surah_ = 1;
    QString tabId_;
    QPointer<IndexScrollController> scroller_;
    QMetaObject::Connection scrollerLink_;
    QMetaObject::Connection scrollEndLink_;
    MushafItems items_;
    MushafItemModel model_;
    std::unique_ptr<MushafContent> content_;
    int reportedSurah_ = -1;
    std::optional<VerseRef> reportedTop_;
    QList<VisibleItem> lastReport_;
    // A scroll asked for before the scroller was given.
    struct Jump {
        int surah;
        int ayah;
        bool animate;
    };
    std::optional<Jump> waitingJump_;
    // The verse held at its place after a jump.
    struct Landing {
        int index;
        int surah;
        int ayah;
        // Where its start stands, as a fraction of the viewport's height.
        double alignment;
        QElapsedTimer since;
        // Since when it has stood at its place; invalid while it moves.
        QElapsedTimer still;
        // The frames drawn since then.
        int stillFrames = 0;
    };
    std::optional<Landing> landing_;
    QTimer landingTimer_;
    QMetaObject::Connection landingFrames_;
    bool started_ = false;
    // Counts jumps, so that the top kept across a layout switch does not
    // override a jump asked for after the switch.
    int jumpGeneration_ = 0;
    Subscription jumpLink_;
    Subscription audioLink_;
    Subscription layoutLink_;
};

} // namespace kalimor
