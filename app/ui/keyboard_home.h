#pragma once

// Where the keyboard goes back to. A page's plain keys (the shell's arrows,
// H and N) reach it only while the focus lies inside it; Qt hands the focus
// to the window's bare content item when a popup closes, and a click on
// something that takes no focus leaves it in the text field the user had
// left. Either way those keys would stay dead until the user found a field
// and left it with Esc.
//
// A KeyboardHome watches its `item`'s window and gives the keyboard back to
// the item when the focus lands outside both the item and every popup (a
// dialog, a menu or the palette closed), and when a click lands outside the
// text field that holds the keyboard on something that takes none. It acts
// only while the window is active, so that a focus kept across a switch to
// another window is left alone.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

namespace kalimor {

// Whether `item` is an editable text or lies inside one.
bool isEditableText(const QQuickItem* item);

class KeyboardHome : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
public:
    explicit KeyboardHome(QObject* parent = nullptr);
    ~KeyboardHome() override;

    QQuickItem* item() const { return item_; }
    void setItem(QQuickItem* item);

Q_SIGNALS:
    void itemChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);
    void onFocusMoved();
    void afterPress(QPointF scenePos, QPointer<QQuickItem> focusBefore);
    // Whether the focus is somewhere the item's keys cannot reach and no
    // popup holds it.
    bool lostFocus(const QQuickItem* focus) const;
    void takeBack(Qt::FocusReason reason);

    QPointer<QQuickItem> item_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection windowLink_;
    QMetaObject::Connection focusLink_;
    bool checkQueued_ = false;
};

} // namespace kalimor
