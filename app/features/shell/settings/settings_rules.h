#pragma once

// The rules of the settings dialog, apart from any view: which translations
// it lists and under which caption, how ticking one changes the selection,
// how the font scale reads and what the slider writes, and how the account
// card names its owner.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "app/data/models.h"
#include "app/ui/translation_choice.h"

namespace kalimor {

// The slider's range; other writers (the zoom keys) allow a wider one.
inline constexpr double kSliderMinScale = 0.85;
inline constexpr double kSliderMaxScale = 1.4;

// One line of the translations section: a language caption or a translation.
struct TranslationLine {
    bool caption = false;
    // The translation's key; the language code for a caption.
    QString key;
    QString text;
    bool checked = false;
    bool operator==(const TranslationLine&) const = default;
};

// German, English, then Spanish, each with its caption and its translations in
// the listed order; a language without any gets no caption, any other
// language is not shown.
QList<TranslationLine> translationLines(const std::vector<TranslationInfo>& listed, const QStringList& selected);

// "100 %": the scale in whole per cent, also outside the slider's range.
QString scalePercent(double scale);
// Where the slider's handle stands for a stored scale: held to its range,
// which only changes the picture, never the stored value.
double sliderPosition(double scale);
// What a slider position stores: held to the range, to two decimals, so that
// the steps of 0.05 are stored as such and not as 1.1500000000000001.
double scaleFromSlider(double position);

// The avatar's letter: the first user-perceived character of the name in
// capitals (a letter with its combining marks), "?" for no name or an empty one.
QString avatarLetter(const std::optional<QString>& name);
// The name line: the name, "Gast" without a name, an empty line for an empty one.
QString accountTitle(const std::optional<QString>& name);

} // namespace kalimor
