#pragma once

// The i'rab of one Quran word: its part-of-speech tag and morphological
// feature text (the words table's pos_tag and features) turned into short
// display labels (German part of speech, Turkish terms of Arabic grammar)
// and a one-line summary. Pure: no state, no database, never fails; marks
// it does not know are ignored.

#include <QString>
#include <QStringList>

#include <optional>

namespace kalimor {

struct IrabInfo {
    // Part of speech, then tense, verb form, case, voice, person-gender-number
    // and the article label, each only when present; may be empty.
    QStringList labels;
    // The part of speech in lower case and the first tense or case label,
    // joined by " · "; may be empty.
    QString summary;

    bool operator==(const IrabInfo&) const = default;
};

// A missing tag adds no part-of-speech label; a missing feature text counts
// as empty. Callers pass a word's two fields unchanged.
IrabInfo parseIrab(const std::optional<QString>& posTag, const std::optional<QString>& features);

} // namespace kalimor
