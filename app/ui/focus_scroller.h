#pragma once

// Keeps the control that holds the keyboard in view: when the focus moves
// (by Tab) to an item inside `flickable`'s content, the flickable scrolls by
// the least amount that shows the item with a margin. A focus frame off the
// screen tells the user nothing.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

namespace kalimor {

// The content offset that shows the span [top, bottom) (content coordinates)
// in a view of `viewHeight` scrolled to `offset`, with `margin` around it,
// within [0, maxOffset]. The offset unchanged when the span is in view.
double offsetShowing(double offset, double viewHeight, double top, double bottom, double margin, double maxOffset);

class FocusScroller : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
public:
    explicit FocusScroller(QObject* parent = nullptr);

    QQuickItem* flickable() const { return flickable_; }
    void setFlickable(QQuickItem* flickable);

Q_SIGNALS:
    void flickableChanged();

private:
    void watch(QQuickWindow* window);
    void reveal();

    QPointer<QQuickItem> flickable_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection windowLink_;
    QMetaObject::Connection focusLink_;
};

} // namespace kalimor
