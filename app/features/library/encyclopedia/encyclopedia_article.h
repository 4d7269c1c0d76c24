#pragma once

// The rules of an encyclopedia article: its facts (from the first profile
// section), its division into parts by heading, the texts and document keys
// of a part's sections, the width from which the side column stands beside
// the article, and which part counts as the one being read. Pure functions;
// EncyclopediaViewState puts them together for the view.

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

#include "app/data/models.h"

namespace kalimor {

// One fact of an article's profile: label, Arabic value, German value; each
// possibly empty, never absent.
struct EncyclopediaFact {
    QString label;
    QString valueAr;
    QString valueDe;
    bool operator==(const EncyclopediaFact&) const = default;
};

// The facts of a profile record: a JSON array of arrays, each turned into
// label, Arabic value and German value (missing ones empty, further items
// ignored). A string item is taken as it is, any other item in its written
// form (a number in decimal; true, false, null as those words). Text that is
// not such an array, or any element that is not an array or is empty, gives
// no facts at all: one malformed row discards the whole record.
QList<EncyclopediaFact> parseFacts(const QString& json);

// The facts of an article: those of its first profile section; none without one.
QList<EncyclopediaFact> articleFacts(const std::vector<Section>& sections);

// One part of an article: its title and its sections in order.
struct EncyclopediaPart {
    QString title;
    std::vector<Section> sections;
};

// The article's sections (all chapters, in order) divided into parts. Profile
// sections are left out. A section whose trimmed heading is not empty opens a
// part under that heading; one without a heading joins the part before it,
// and when there is none yet opens the part "Übersicht".
std::vector<EncyclopediaPart> articleParts(const std::vector<Section>& sections);

// The document key of one side of a section ("enc:7:123:ar", "enc:7:123:de").
QString encyclopediaDocKey(qint64 bookId, qint64 sectionId, QStringView lang);

// What a part shows of one section: the trimmed Arabic text when it is not
// blank, the trimmed German text when it is not empty, each with its key, and
// whether the gap between the two stands (both are shown).
struct EncyclopediaSectionText {
    qint64 sectionId = 0;
    QString arabic;
    QString german;
    QString arabicKey;
    QString germanKey;
    bool gap = false;
    bool operator==(const EncyclopediaSectionText&) const = default;
};
EncyclopediaSectionText encyclopediaSectionText(qint64 bookId, const Section& section);

// From this available width on (inclusive) the side column stands beside the
// article; below it, it follows the last part in the article list.
inline constexpr double kEncyclopediaTwoColumnWidth = 940;
inline constexpr double kEncyclopediaSideColumnWidth = 336;
inline bool isTwoColumnWidth(double width) { return width >= kEncyclopediaTwoColumnWidth; }

// A part becomes the one being read once its block's top edge has reached
// this line, in logical pixels below the window's top.
inline constexpr double kActivePartLine = 160;

// The active part: the last part whose block is laid out and whose top edge
// (in window coordinates) is at most `line`; 0 when there is none. `tops`
// holds one entry per part, none for a block that is not laid out.
int activePartIndex(const std::vector<std::optional<double>>& tops, double line = kActivePartLine);

} // namespace kalimor
