#pragma once

// The zoom of a ZoomableReader (ZoomableReader.qml): a factor and an offset
// such that a content point c is drawn at offset + c × scale, changed one
// wheel step at a time about the pointer while Cmd or Ctrl is held.
//
// Whether the modifier is held is read from each pointer event's own
// modifiers, never from the last key event the application saw: a key
// released while another window had the focus never reaches us, and a flag
// kept from key events would then block the content for good. For the same
// reason the flag is dropped whenever the application or the reader's window
// stops being active.

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace kalimor {

class ZoomState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(QPointF offset READ offset NOTIFY offsetChanged)
    // Above normal size: only then does a double click reset the zoom.
    Q_PROPERTY(bool zoomed READ zoomed NOTIFY scaleChanged)
    Q_PROPERTY(qreal maxScale READ maxScale WRITE setMaxScale NOTIFY maxScaleChanged)
    // Cmd (Meta) or Ctrl came with the last pointer event: the content takes
    // no pointer input meanwhile.
    Q_PROPERTY(bool modifierHeld READ modifierHeld NOTIFY modifierHeldChanged)
    // Bound to the reader window's activity; false drops the modifier.
    Q_PROPERTY(bool windowActive READ windowActive WRITE setWindowActive NOTIFY windowActiveChanged)

public:
    static constexpr qreal kStepFactor = 1.12;
    static constexpr qreal kDefaultMaxScale = 4.0;

    explicit ZoomState(QObject* parent = nullptr);

    qreal scale() const { return scale_; }
    QPointF offset() const { return offset_; }
    bool zoomed() const { return scale_ > 1.0; }
    qreal maxScale() const { return maxScale_; }
    // Values below normal size (or not numbers) are ignored.
    void setMaxScale(qreal maxScale);
    bool modifierHeld() const { return modifierHeld_; }
    bool windowActive() const { return windowActive_; }
    void setWindowActive(bool active);

    // A wheel event at `position` (reader coordinates) with Qt's angle delta
    // and its keyboard modifiers. With Cmd or Ctrl it is one zoom step: in
    // when the wheel turns toward the content's start (a positive vertical
    // angle), out otherwise, a purely horizontal turn included. Returns
    // whether the reader took the event; without the modifier it is left to
    // the content, which scrolls.
    Q_INVOKABLE bool wheel(QPointF position, QPoint angleDelta, int modifiers);
    // A press with these modifiers: true when the reader swallows it because
    // Cmd or Ctrl is held, false when it goes on to the content.
    Q_INVOKABLE bool takesPress(int modifiers);
    // A pointer move while the content is blocked, to notice a released key.
    Q_INVOKABLE void pointerMoved(int modifiers);
    // Back to normal size and no offset, at once; nothing when already there.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void scaleChanged();
    void offsetChanged();
    void maxScaleChanged();
    void modifierHeldChanged();
    void windowActiveChanged();

private:
    void readModifiers(int modifiers);
    void setModifierHeld(bool held);
    void setZoom(qreal scale, QPointF offset);

    qreal scale_ = 1.0;
    QPointF offset_;
    qreal maxScale_ = kDefaultMaxScale;
    bool modifierHeld_ = false;
    bool windowActive_ = true;
};

} // namespace kalimor
