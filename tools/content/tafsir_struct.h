#pragma once

// The structure of a commentary text whose lines can be told apart: Arabic
// quotation lines, headings and running text, as the blocks of `text_struct`.

#include <QString>

#include <optional>

namespace kalimor::content {

// Whether a line counts as Arabic: more code points of U+0600..U+06FF than
// ASCII letters (the same test the tafsir page uses to style plain text).
bool isArabicLine(const QString& line);

// {"blocks": [{"t": "h"|"ar"|"p", "x": line}, ...]} for a text of several lines
// with a heading or with both Arabic and other lines; nothing for a text
// without such structure (one paragraph, or lines of one kind only).
std::optional<QString> tafsirStructJson(const QString& text);

// The text without the printed edition's inline page markers ("< 1-597 >").
QString withoutPageMarkers(const QString& text);

// The text with the escaped quotes of a source that was escaped twice made
// plain again: `\"` becomes `"`. Only for such a source: any other backslash
// is the text's own and stays.
QString withoutQuoteEscapes(const QString& text);

} // namespace kalimor::content
