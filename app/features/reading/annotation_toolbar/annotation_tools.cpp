/*
 * Holds the table of toolbar buttons and derives from it the lookups by name, the tool after a tap
 * and the button that shows a tool. A tap runs through toolAfterTap() to toggledTool(); the
 * display runs through activeSlot(), which asks isSlotActive() button by button. The tool in force
 * is passed in, so nothing here changes between calls.
 */
#include "app/features/reading/annotation_toolbar/annotation_tools.h"

#include "app/l10n/strings.h"

namespace kalimor {

const std::array<AnnotationSlotInfo, 9>& annotationSlots()
{
    // Underline, strikethrough, note and eraser are written in gold; the
    // colour of the last two is never used.
    static const std::array<AnnotationSlotInfo, 9> row = {{
        {AnnotationSlot::selection, "selection", std::nullopt},
        {AnnotationSlot::goldPen, "gold", MarkingTool{MarkingColor::gold, MarkingKind::highlight}},
        {AnnotationSlot::emeraldPen, "emerald", MarkingTool{MarkingColor::emerald, MarkingKind::highlight}},
        {AnnotationSlot::bluePen, "blue", MarkingTool{MarkingColor::blue, MarkingKind::highlight}},
        {AnnotationSlot::rosePen, "rose", MarkingTool{MarkingColor::rose, MarkingKind::highlight}},
        {AnnotationSlot::underline, "underline", MarkingTool{MarkingColor::gold, MarkingKind::underline}},
        {AnnotationSlot::strikethrough, "strikethrough", MarkingTool{MarkingColor::gold, MarkingKind::strikethrough}},
        {AnnotationSlot::note, "note", MarkingTool{MarkingColor::gold, MarkingKind::note}},
        {AnnotationSlot::eraser, "eraser", MarkingTool{MarkingColor::gold, MarkingKind::eraser}},
    }};
    return row;
}

// Uses the enum value as the index, so the table must keep the order of AnnotationSlot: bluePen
// has the value 3 and must be the fourth entry.
const AnnotationSlotInfo& annotationSlotInfo(AnnotationSlot slot)
{
    return annotationSlots()[static_cast<std::size_t>(slot)];
}

// The match is exact, including case: "gold" is found, "Gold" gives nullopt.
std::optional<AnnotationSlot> annotationSlotFromName(const QString& name)
{
    for (const AnnotationSlotInfo& info : annotationSlots()) {
        if (name == QLatin1String(info.name))
            return info.slot;
    }
    return std::nullopt;
}

QString annotationSlotName(AnnotationSlot slot)
{
    return QString::fromLatin1(annotationSlotInfo(slot).name);
}

QString annotationSlotTooltip(AnnotationSlot slot)
{
    // Without a default case, a compiler can point out a new button that has no tooltip yet.
    switch (slot) {
    case AnnotationSlot::selection:
        return S::toolSelection();
    case AnnotationSlot::goldPen:
    case AnnotationSlot::emeraldPen:
    case AnnotationSlot::bluePen:
    case AnnotationSlot::rosePen:
        return S::toolHighlight();
    case AnnotationSlot::underline:
        return S::toolUnderline();
    case AnnotationSlot::strikethrough:
        return S::toolStrikethrough();
    case AnnotationSlot::note:
        return S::toolNote();
    case AnnotationSlot::eraser:
        return S::toolEraser();
    }
    return {};
}

std::optional<MarkingTool> toggledTool(const std::optional<MarkingTool>& current, const MarkingTool& chosen)
{
    if (current && current->kind == chosen.kind && current->color == chosen.color)
        return std::nullopt;
    return chosen;
}

std::optional<MarkingTool> toolAfterTap(AnnotationSlot slot, const std::optional<MarkingTool>& current)
{
    const std::optional<MarkingTool>& chosen = annotationSlotInfo(slot).tool;
    if (!chosen)
        return std::nullopt;
    // The colour counts here: with a blue underline in force, a tap on the underline button, whose
    // own tool is gold, switches to gold, and a second tap clears it.
    return toggledTool(current, *chosen);
}

// A blue underline still lights the underline button, but a rose highlight does not light the gold
// pen.
bool isSlotActive(AnnotationSlot slot, const std::optional<MarkingTool>& current)
{
    const std::optional<MarkingTool>& own = annotationSlotInfo(slot).tool;
    if (!own)
        return !current.has_value();
    if (!current || current->kind != own->kind)
        return false;
    // Only the pens tell their tools apart by colour.
    return own->kind != MarkingKind::highlight || current->color == own->color;
}

std::optional<AnnotationSlot> activeSlot(const std::optional<MarkingTool>& current)
{
    // The order of the search does not matter for the result: the pens differ in colour, the other
    // buttons in kind, so no two match the same tool.
    for (const AnnotationSlotInfo& info : annotationSlots()) {
        if (isSlotActive(info.slot, current))
            return info.slot;
    }
    return std::nullopt;
}

} // namespace kalimor
