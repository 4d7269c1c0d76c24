#include "app/ui/keyboard_home.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTimer>

namespace kalimor {

bool isEditableText(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        if (i->inherits("QQuickTextInput") || i->inherits("QQuickTextEdit"))
            return !i->property("readOnly").toBool();
    }
    return false;
}

namespace {

// Popups live in the window's overlay, a child of its content item.
bool insidePopup(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        if (i->inherits("QQuickOverlay"))
            return true;
    }
    return false;
}

} // namespace

KeyboardHome::KeyboardHome(QObject* parent) : QObject(parent) {}

KeyboardHome::~KeyboardHome()
{
    if (window_)
        window_->removeEventFilter(this);
}

void KeyboardHome::setItem(QQuickItem* item)
{
    if (item_ == item)
        return;
    QObject::disconnect(windowLink_);
    item_ = item;
    if (item_)
        windowLink_ = connect(item_, &QQuickItem::windowChanged, this, [this](QQuickWindow* w) { watch(w); });
    watch(item_ ? item_->window() : nullptr);
    Q_EMIT itemChanged();
}

void KeyboardHome::watch(QQuickWindow* window)
{
    if (window_ == window)
        return;
    QObject::disconnect(focusLink_);
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (!window_)
        return;
    window_->installEventFilter(this);
    focusLink_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this, &KeyboardHome::onFocusMoved);
    // Also once the window becomes active, for a focus lost before.
    connect(window_, &QWindow::activeChanged, this, &KeyboardHome::onFocusMoved, Qt::UniqueConnection);
}

bool KeyboardHome::lostFocus(const QQuickItem* focus) const
{
    if (!item_ || !item_->isVisible())
        return false;
    if (focus && (focus == item_ || item_->isAncestorOf(focus)))
        return false;
    return !(focus && insidePopup(focus));
}

void KeyboardHome::takeBack(Qt::FocusReason reason)
{
    if (item_ && window_ && window_->isActive())
        item_->forceActiveFocus(reason);
}

void KeyboardHome::onFocusMoved()
{
    // Judged once the focus has settled: a popup that closes moves it more
    // than once, and the next popup may be taking it.
    if (checkQueued_)
        return;
    checkQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        checkQueued_ = false;
        if (window_ && window_->isActive() && lostFocus(window_->activeFocusItem()))
            takeBack(Qt::PopupFocusReason);
    });
}

bool KeyboardHome::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        QPointer<QQuickItem> focus = window_->activeFocusItem();
        if (focus && isEditableText(focus)) {
            const QPointF scenePos = press->scenePosition();
            // After the press has been delivered: whatever took the focus
            // then has it.
            QTimer::singleShot(0, this, [this, scenePos, focus] { afterPress(scenePos, focus); });
        }
    }
    return false;
}

void KeyboardHome::afterPress(QPointF scenePos, QPointer<QQuickItem> focusBefore)
{
    if (!window_ || !focusBefore || window_->activeFocusItem() != focusBefore)
        return;
    // Only a field of the item itself: a popup's field is the popup's.
    if (!item_ || !item_->isAncestorOf(focusBefore) || insidePopup(focusBefore))
        return;
    // A click into the field (or the control around it) keeps it.
    const QQuickItem* field = focusBefore;
    for (const QQuickItem* i = focusBefore->parentItem(); i && i != item_; i = i->parentItem()) {
        if (i->inherits("QQuickControl")) {
            field = i;
            break;
        }
    }
    const QPointF local = field->mapFromScene(scenePos);
    if (field->contains(local))
        return;
    takeBack(Qt::MouseFocusReason);
}

} // namespace kalimor
