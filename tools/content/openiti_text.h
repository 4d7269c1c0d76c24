#pragma once

// OpenITI mARkdown read as a flat list of headings and paragraphs: the
// metadata header dropped; "### |" (and "### ||") headings; "# " paragraphs
// with their "~~" continuation lines; page markers (PageV01P123) and
// milestones (ms123) stripped, and HTML span tags removed. A page break in the
// printed edition often falls inside a paragraph, and the digital text then
// starts a new "# " paragraph after the marker: such a paragraph is joined to
// the one before unless that one ended a sentence.

#include <QString>

#include <vector>

namespace kalimor::content {

struct MarkdownBlock {
    enum class Kind { heading, paragraph } kind;
    int level = 0; // headings: the number of bars (1 for "### |", 2 for "### ||")
    QString text;
    // Paragraphs: the text stands inside a <span class="matn"> (the hadith
    // itself, in a commentary that quotes it before explaining it).
    bool matn = false;
};

std::vector<MarkdownBlock> parseOpenItiMarkdown(const QString& document);

// The text with page markers, milestones and HTML tags removed and blanks
// collapsed.
QString cleanOpenItiText(const QString& text);

} // namespace kalimor::content
