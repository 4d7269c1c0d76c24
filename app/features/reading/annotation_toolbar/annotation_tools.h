#pragma once

// The buttons of the annotation toolbar and the two rules behind them: which
// tool a tap leaves in force, and which button shows the tool in force.
// Pure functions over the marking tool, so that the toolbar's behaviour is
// the same in every reader that shows one and needs no window to check.

#include <QString>

#include <array>
#include <optional>

#include "app/state/workspace_providers.h"

namespace kalimor {

// The buttons, left to right.
enum class AnnotationSlot { selection, goldPen, emeraldPen, bluePen, rosePen, underline, strikethrough, note, eraser };

struct AnnotationSlotInfo {
    AnnotationSlot slot;
    // How the view names the button ("selection", "gold", ..., "eraser").
    const char* name;
    // The tool a tap chooses; none for the selection button.
    std::optional<MarkingTool> tool;
};

// Every button, in the order of the row.
const std::array<AnnotationSlotInfo, 9>& annotationSlots();
const AnnotationSlotInfo& annotationSlotInfo(AnnotationSlot slot);
std::optional<AnnotationSlot> annotationSlotFromName(const QString& name);
QString annotationSlotName(AnnotationSlot slot);
QString annotationSlotTooltip(AnnotationSlot slot);

// Choosing `chosen` while `current` is in force: the same kind in the same
// colour puts the pen down, anything else switches to `chosen` in one step.
std::optional<MarkingTool> toggledTool(const std::optional<MarkingTool>& current, const MarkingTool& chosen);

// The tool in force after a tap on `slot`. The selection button clears the
// tool outright instead of toggling.
std::optional<MarkingTool> toolAfterTap(AnnotationSlot slot, const std::optional<MarkingTool>& current);

// Whether `slot` shows `current` as its own: a pen by kind and colour,
// underline and strikethrough by kind alone (their other colours come from
// the marking menu), note and eraser by kind, the selection button when no
// tool is set.
bool isSlotActive(AnnotationSlot slot, const std::optional<MarkingTool>& current);

// The one button that shows `current`; none would mean a tool without a
// button of its own, which the kinds and colours of a tool do not allow.
std::optional<AnnotationSlot> activeSlot(const std::optional<MarkingTool>& current);

} // namespace kalimor
