/*
 * Translates button names from the view into tools and back, and tints the buttons. tap() only
 * writes the next tool to the selection; the active button changes in updateActiveSlot(), which
 * runs on the selection's annotationToolChanged signal. A tool chosen elsewhere therefore reaches
 * the button by the same path as a tap.
 */
#include "app/features/reading/annotation_toolbar/annotation_toolbar_controller.h"

#include <QtGlobal>

#include "app/features/reading/annotation_toolbar/annotation_tools.h"
#include "app/theme/app_colors.h"
#include "app/theme/kalimor_colors.h"

namespace kalimor {

AnnotationToolbarController::AnnotationToolbarController(QObject* parent) : QObject(parent) {}

void AnnotationToolbarController::setSelection(Selection* selection)
{
    if (selection_ == selection)
        return;
    // The old link has to go first, or tool changes in the former selection would still reach this
    // toolbar.
    disconnect(toolLink_);
    selection_ = selection;
    if (selection_) {
        toolLink_ = connect(selection_, &Selection::annotationToolChanged, this,
                            &AnnotationToolbarController::updateActiveSlot);
    }
    Q_EMIT selectionChanged();
    // The new selection may hold another tool, or be null, which empties the active slot.
    updateActiveSlot();
}

std::optional<MarkingTool> AnnotationToolbarController::currentTool() const
{
    return selection_ ? selection_->annotationTool() : std::nullopt;
}

void AnnotationToolbarController::tap(const QString& slot)
{
    const std::optional<AnnotationSlot> chosen = annotationSlotFromName(slot);
    if (!chosen) {
        qWarning("AnnotationToolbarController: no button named %s", qPrintable(slot));
        return;
    }
    if (!selection_)
        return;
    // With the gold pen in force, a tap on "gold" yields no tool and clears it, while a tap on
    // "blue" yields the blue highlighter.
    const std::optional<MarkingTool> next = toolAfterTap(*chosen, currentTool());
    if (next)
        selection_->setAnnotationTool(*next);
    else
        selection_->clearAnnotationTool();
}

QString AnnotationToolbarController::tooltip(const QString& slot) const
{
    const std::optional<AnnotationSlot> s = annotationSlotFromName(slot);
    return s ? annotationSlotTooltip(*s) : QString();
}

QColor AnnotationToolbarController::slotFill(const QColor& gold, bool active) const
{
    return withOpacity(gold, active ? kActiveFillOpacity : 0.0);
}

QColor AnnotationToolbarController::slotBorder(const QColor& gold, bool active) const
{
    return withOpacity(gold, active ? kActiveBorderOpacity : 0.0);
}

QColor AnnotationToolbarController::penColor(const QString& slot, bool dark) const
{
    const std::optional<AnnotationSlot> s = annotationSlotFromName(slot);
    if (!s)
        return QColor(Qt::transparent);
    const std::optional<MarkingTool>& tool = annotationSlotInfo(*s).tool;
    // Underline, note and eraser carry a tool too, so having one is not enough to make a button a
    // pen.
    if (!tool || tool->kind != MarkingKind::highlight)
        return QColor(Qt::transparent);
    return withOpacity(KalimorColors::annotation(tool->color, dark ? Brightness::dark : Brightness::light),
                       kPenOpacity);
}

void AnnotationToolbarController::updateActiveSlot()
{
    QString next;
    if (selection_) {
        const std::optional<AnnotationSlot> slot = kalimor::activeSlot(currentTool());
        if (slot)
            next = annotationSlotName(*slot);
    }
    // Going from a gold underline to a blue one keeps "underline" active and emits nothing.
    if (next == activeSlot_)
        return;
    activeSlot_ = next;
    Q_EMIT activeSlotChanged();
}

} // namespace kalimor
