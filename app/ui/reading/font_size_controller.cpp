/*
 * Steps and labels the font scale held in the context's cell. No copy is kept here: reads go to
 * the cell, and its change signal, linked in listen(), comes back as scaleChanged.
 */
#include "app/ui/reading/font_size_controller.h"

#include <algorithm>
#include <cmath>

#include "app/core/edge.h"
#include "app/state/quran_providers.h"

namespace kalimor {

double fontSizeControlScale(double scale)
{
    const double held = std::clamp(scale, kFontSizeControlMin, kFontSizeControlMax);
    // Adding 0.1 to 1.1 gives slightly more than 1.2, which rounds to 120 hundredths and so to
    // 1.2.
    return std::round(held * 100.0) / 100.0;
}

QString fontScaleLabel(double scale)
{
    return QString::number(std::lround(scale * 100.0)) + u'%';
}

FontSizeController::FontSizeController(QObject* parent) : ScreenController(parent)
{
    connect(this, &ScreenController::contextChanged, this, &FontSizeController::listen);
}

double FontSizeController::scale() const
{
    return context() ? context()->quran().fontScaleProvider.get() : 1.0;
}

void FontSizeController::setScale(double scale)
{
    // std::clamp would let NaN through to the cell.
    if (!context() || !std::isfinite(scale))
        return;
    atEdgeVoid("FontSizeController::setScale",
               [&] { context()->quran().fontScaleProvider.set(fontSizeControlScale(scale)); });
}

void FontSizeController::smaller()
{
    if (canShrink())
        setScale(scale() - kFontSizeControlStep);
}

void FontSizeController::larger()
{
    if (canGrow())
        setScale(scale() + kFontSizeControlStep);
}

void FontSizeController::resetScale()
{
    setScale(1.0);
}

void FontSizeController::listen()
{
    // Drops the previous context's link, so that its cell no longer triggers this controller.
    disconnect(scaleLink_);
    if (ScreenContext* ctx = context())
        scaleLink_ = connect(ctx->quran().fontScaleProvider.signal(), &CellSignal::changed, this,
                             &FontSizeController::scaleChanged);
    Q_EMIT scaleChanged();
}

} // namespace kalimor
