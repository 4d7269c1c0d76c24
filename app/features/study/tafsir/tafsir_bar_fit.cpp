/*
 * Derives the bar's layout from measured widths in a pure function, which every width setter
 * reruns through one shared path that signals a new layout only when it differs.
 */
#include "app/features/study/tafsir/tafsir_bar_fit.h"

namespace kalimor {

TafsirBarLayout fitTafsirBar(const TafsirBarWidths& w)
{
    TafsirBarLayout out;
    out.wide = w.bar >= kTafsirBarWideFrom;
    if (out.wide) {
        out.twoRows = w.bar < kTafsirWideTitleRoom + w.wideTools;
        return out;
    }
    // With bar 600, nav 150, annotation 100, icon 40 and label 80, 236 is left for the title. The
    // label would cut that to 156, below 180, so only the label goes.
    const double beside = w.bar - kTafsirBarFrame - w.nav - kTafsirNarrowToolGaps - w.annotation - w.toolsIcon;
    if (beside - w.toolsLabel >= kTafsirTitleMinWidth)
        return out;
    if (beside >= kTafsirTitleMinWidth) {
        out.toolsLabelShown = false;
        return out;
    }
    // On their own line the tools have the bar's whole width, label and all.
    out.twoRows = true;
    return out;
}

void TafsirBarFit::set(double& field, double value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT inputsChanged();
    const TafsirBarLayout next = fitTafsirBar(
        {barWidth_, navWidth_, wideToolsWidth_, annotationWidth_, toolsIconWidth_, toolsLabelWidth_});
    if (next == layout_)
        return;
    layout_ = next;
    Q_EMIT layoutChanged();
}

} // namespace kalimor
