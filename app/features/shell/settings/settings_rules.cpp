/*
 * Pure functions that turn stored settings and account data into display values, and slider
 * positions back into a scale. They keep no state, so each result depends on the arguments and the
 * localized strings alone.
 */
#include "app/features/shell/settings/settings_rules.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/l10n/strings.h"

namespace kalimor {

namespace {

struct Language {
    const char* code;
    QString (*caption)();
};

constexpr Language kShownLanguages[] = {{"de", &S::langGerman}, {"en", &S::langEnglish}, {"es", &S::langSpanish}};

} // namespace

QList<TranslationLine> translationLines(const std::vector<TranslationInfo>& listed, const QStringList& selected)
{
    QList<TranslationLine> lines;
    // Languages form the outer loop, so their order wins over the input's: en A, de B, en C gives
    // the German caption, B, the English caption, A, C.
    for (const Language& language : kShownLanguages) {
        const QLatin1String code(language.code);
        bool captioned = false;
        for (const TranslationInfo& t : listed) {
            if (t.lang != code)
                continue;
            if (!captioned) {
                lines.append({true, code, language.caption(), false});
                captioned = true;
            }
            lines.append({false, t.key, t.name, selected.contains(t.key)});
        }
    }
    return lines;
}

QString scalePercent(double scale)
{
    // Rounds rather than truncates, since 1.15 * 100 falls just below 115 in binary and would read
    // "114 %".
    return QString::number(std::lround(scale * 100)) + QStringLiteral(" %");
}

double sliderPosition(double scale)
{
    return std::clamp(scale, kSliderMinScale, kSliderMaxScale);
}

double scaleFromSlider(double position)
{
    // Both bounds have two decimals, so rounding after the clamp can't leave the range.
    return std::round(std::clamp(position, kSliderMinScale, kSliderMaxScale) * 100) / 100;
}

QString avatarLetter(const std::optional<QString>& name)
{
    if (!name || name->isEmpty())
        return QStringLiteral("?");
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, *name);
    const qsizetype end = graphemes.toNextBoundary();
    // Falls back to the whole name if no boundary is found.
    return name->left(end > 0 ? end : name->size()).toUpper();
}

QString accountTitle(const std::optional<QString>& name)
{
    return name ? *name : S::guestName();
}

} // namespace kalimor
