#pragma once

// How stored markings land on a passage, without any view: markings are tied
// to a passage only by their text, so they are found again by searching for
// their snippets, and the rules for overlaps and repeats live here where a
// test can reach them. Also the small pure rules of the marking menus.

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <vector>

#include "app/data/models.h"

namespace kalimor {

// One run of a piece of text: plain (`marking` -1) or covered by the marking
// at that index of the list the runs were made from. A marked run whose
// marking carries a note is followed by the note icon.
struct MarkRun {
    QString text;
    int marking = -1;

    bool operator==(const MarkRun&) const = default;
};

// Splits `text` into runs. From the current place, every marking's snippet is
// searched exactly (case, white space and diacritics as they stand); the one
// found earliest wins, on an equal start the one first in `markings` (the
// oldest, as the repository lists them), whatever its length. The search
// goes on after the end of the winner, so every occurrence is marked, left
// to right, and no text is marked twice. A snippet that does not occur is
// not drawn. Empty snippets are skipped.
std::vector<MarkRun> spansFor(const QString& text, const std::vector<Annotation>& markings);

// The text of a selection as the passage holds it: the note icons (each one
// object-replacement character in the laid-out text) removed and the
// document's paragraph and line separators turned back into line breaks, so
// that a selection across an icon or a paragraph end can still be found in
// the passage. Then trimmed.
QString selectionSubject(const QString& selected);

// The word around the character at `index` of a laid-out text (with its
// object-replacement characters), by the word boundaries of the text,
// without the icons and trimmed; empty on white space, on an icon, or for an
// index outside the text.
QString wordAround(const QString& plain, int index);

// The first token of a subject: the text before its first run of white space.
QString firstToken(const QString& subject);

// Where the right-click menu opens for a pointer at `pointer` in a window of
// `window`: the menu's box is kept 8 logical pixels inside the window.
QPointF menuOrigin(QPointF pointer, QSizeF window);

inline constexpr double kMenuWidth = 240;
inline constexpr double kMenuHeight = 320;
inline constexpr double kMenuMargin = 8;

} // namespace kalimor
