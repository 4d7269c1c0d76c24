#pragma once

// The kinds and colours of the reader's markings, and their names as the
// markings store them and the views pass them. A stored marking keeps the
// name it was written with; code that acts on it reads it through these.

#include <QString>
#include <QStringView>

#include <optional>

namespace kalimor {

// What a marking tool does. Highlight, underline and strikethrough are stored
// as a marking's kind; a note is stored as a highlight with a note, and the
// eraser removes markings: those two are tools only.
enum class MarkingKind { highlight, underline, strikethrough, note, eraser };

// The colours the markings are written in.
enum class MarkingColor { gold, emerald, blue, rose };

// "highlight", "underline", "strikethrough", "note", "eraser".
QString markingKindName(MarkingKind kind);
// None for any other name.
std::optional<MarkingKind> markingKindFromName(QStringView name);

// "gold", "emerald", "blue", "rose".
QString markingColorName(MarkingColor color);
// An unknown name is gold, as it is drawn.
MarkingColor markingColorFromName(QStringView name);

// The kinds that draw a line under or through the text instead of a tint.
bool isLineMarking(MarkingKind kind);

} // namespace kalimor
