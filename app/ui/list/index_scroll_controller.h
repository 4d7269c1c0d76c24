#pragma once

// Drives a QML ListView by item index: jumps and animated scrolls that put an
// item's top edge at a fraction of the viewport's height, and the report of
// the items in view. Written once for every index-addressed reader (the Quran
// reader, the tafsir tab, the book and hadith readers).
//
// A ListView of items of different heights only estimates where an item it
// has not laid out lies, so nothing here trusts an estimate: a jump lets the
// view lay out the target first (positionViewAtIndex) and then moves by the
// item's real position; an animated scroll to a far target jumps there, and
// every scroll ends by measuring the item and correcting.
//
// The view is reached through its QML interface only (properties and
// invokables of ListView), so no private Qt header is needed.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include <QQuickItem>

namespace kalimor {

// One item in view: its index and its leading and trailing edge as fractions
// of the viewport's height (0 the top edge, 1 the bottom edge; values outside
// 0..1 lie outside the viewport).
struct VisibleItem {
    int index = -1;
    double leading = 0;
    double trailing = 0;
    bool operator==(const VisibleItem&) const = default;
};

class IndexScrollController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The ListView to drive; set from QML.
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    // The view exists, is shown in a window and has laid out its items.
    Q_PROPERTY(bool attached READ isAttached NOTIFY attachedChanged)

public:
    // A scroll request kept until the view is attached.
    struct Request {
        int index = 0;
        double alignment = 0;
        bool animated = false;
        int durationMs = 0;
        bool operator==(const Request&) const = default;
    };

    // The point of item `index` that a jump or scroll places, in pixels below
    // the item's top edge, read from the item the view has built.
    using PointInItem = std::function<double(int index, QQuickItem* item)>;

    // A target farther than this many viewport heights is jumped to.
    static constexpr double kFarViewports = 3.0;
    // How often a request waiting for attachment is tried again (one frame).
    static constexpr int kRetryMs = 16;

    explicit IndexScrollController(QObject* parent = nullptr);
    ~IndexScrollController() override;

    QQuickItem* view() const { return view_; }
    void setView(QQuickItem* view);
    bool isAttached() const;

    // Item `index`'s top edge at `alignment` × the viewport's height, held
    // within the content's bounds (the last items cannot rise above the end).
    Q_INVOKABLE void jumpTo(int index, double alignment);
    // The same place, reached by an animation of `durationMs`.
    Q_INVOKABLE void scrollTo(int index, double alignment, int durationMs);

    // Makes jumps, scrolls and settles place that point of an item rather
    // than its top edge: a reader whose target lies inside an item (a verse
    // in a block of several) reaches it in one move once the item is built.
    // Unset: the top edge.
    void setPointInItem(PointInItem point) { pointInItem_ = std::move(point); }

    // The items in view, top to bottom, as of the last layout or scroll.
    const QList<VisibleItem>& visibleItems() const { return visible_; }
    // The top edge of item `index` in the window's coordinates while the view
    // has it built (in view or near it); none otherwise.
    std::optional<double> builtItemTop(int index) const;
    // Item `index` while the view has it built; null otherwise. For a reader
    // that places a point inside an item rather than the item's top edge.
    QQuickItem* builtItem(int index) const { return itemAt(index); }
    // The user drags or flicks the view (a wheel flicks it too).
    bool isMovedByUser() const;
    // Puts item `index` back at `alignment` when the items around it have
    // changed height since it was placed (rows above settle after a jump);
    // true when it stood there already, false when it had to move or is not
    // laid out. Does nothing while a request waits or a scroll animates.
    bool settle(int index, double alignment);
    // The request still waiting for the view, if any (a newer one replaces it).
    const std::optional<Request>& pendingRequest() const { return pending_; }
    bool isAnimating() const { return animation_.state() == QAbstractAnimation::Running; }

Q_SIGNALS:
    void viewChanged();
    void attachedChanged();
    void visibleItemsChanged();
    // An animated scroll has ended and its target was corrected into place.
    void scrollFinished();

private Q_SLOTS:
    void onViewGeometry();

private:
    void request(const Request& request);
    void tryPending();
    void carryOut(const Request& request);
    void place(int index, double alignment);
    // Moves the view until item `index` stands at `alignment`; false when the
    // item is not laid out.
    bool correct(int index, double alignment);
    void updateReport();
    void updateAttached();
    // The content position that puts item `index`'s point at `alignment`,
    // held within the content's bounds.
    double targetFor(int index, QQuickItem* item, double alignment) const;

    int itemCount() const;
    QQuickItem* itemAt(int index) const;
    int indexAtContentY(double y) const;
    int seedIndex() const;
    double contentY() const;
    void setContentY(double y);
    double viewportHeight() const;
    double minContentY() const;
    double maxContentY() const;

    QPointer<QQuickItem> view_;
    QList<QMetaObject::Connection> links_;
    QList<VisibleItem> visible_;
    std::optional<Request> pending_;
    QTimer retry_;
    QVariantAnimation animation_;
    Request animating_;
    PointInItem pointInItem_;
    bool attached_ = false;
};

} // namespace kalimor
