#pragma once

// The C++ side of AnnotationToolbar.qml: it reads the tool in force from the
// selection, says which button shows it, and turns a tap into the next tool.
// It keeps no tool of its own, so every toolbar on screen shows the same
// active button.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "app/state/qml/selection_qml.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

class AnnotationToolbarController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Where the tool lives (the `Selection` singleton in the view). Without
    // one no button is active and taps write nothing.
    Q_PROPERTY(kalimor::Selection* selection READ selection WRITE setSelection NOTIFY selectionChanged)
    // The name of the button that shows the tool in force ("selection",
    // "gold", ..., "eraser"), or "" when none does.
    Q_PROPERTY(QString activeSlot READ activeSlot NOTIFY activeSlotChanged)

public:
    // How long a button's background and border take to follow a change.
    static constexpr int kColorAnimationMs = 110;
    // The active button's tints: the gold accent at these opacities.
    static constexpr double kActiveFillOpacity = 0.18;
    static constexpr double kActiveBorderOpacity = 0.55;
    static constexpr double kPenOpacity = 0.9;

    explicit AnnotationToolbarController(QObject* parent = nullptr);

    Selection* selection() const { return selection_; }
    void setSelection(Selection* selection);
    QString activeSlot() const { return activeSlot_; }

    // A tap on the button `slot`; an unknown name does nothing.
    Q_INVOKABLE void tap(const QString& slot);
    Q_INVOKABLE QString tooltip(const QString& slot) const;

    // A button's background and border for the gold accent `gold`. Inactive
    // they are the gold made fully transparent, so that the change animates
    // as a fade of the gold rather than through some other colour.
    Q_INVOKABLE QColor slotFill(const QColor& gold, bool active) const;
    Q_INVOKABLE QColor slotBorder(const QColor& gold, bool active) const;
    Q_INVOKABLE int colorAnimationMs() const { return kColorAnimationMs; }
    // A pen's dot: the marking colour of the pen `slot` for the brightness,
    // slightly translucent; transparent for a button that is no pen.
    Q_INVOKABLE QColor penColor(const QString& slot, bool dark) const;

    // The tool in force as the selection holds it.
    std::optional<MarkingTool> currentTool() const;

Q_SIGNALS:
    void selectionChanged();
    void activeSlotChanged();

private:
    void updateActiveSlot();

    QPointer<Selection> selection_;
    QMetaObject::Connection toolLink_;
    QString activeSlot_;
};

} // namespace kalimor
